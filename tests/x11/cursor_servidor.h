// The pointer the X server shows, read through a connection of its own
// (the XFixes extension), so that a test sees what is on the screen and not
// what the program believes it set. No X type leaves this pair of files:
// the X headers' macros clash with Qt's.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

// One cursor image of the server: its size, hot spot and ARGB pixels.
struct ImagemCursor {
    int largura = 0, altura = 0, xQuente = 0, yQuente = 0;
    std::vector<uint32_t> pixels;
    bool operator==(const ImagemCursor&) const = default;
    bool operator<(const ImagemCursor& o) const { return pixels < o.pixels; }
};

class ConexaoX {
public:
    ConexaoX();  // the display of $DISPLAY
    ~ConexaoX();
    ConexaoX(const ConexaoX&) = delete;
    ConexaoX& operator=(const ConexaoX&) = delete;
    // An X server answered and it has the XFixes extension.
    bool valida() const;
    // The cursor image on the screen now.
    ImagemCursor cursorMostrado();

private:
    struct Dados;
    std::unique_ptr<Dados> dados_;
};

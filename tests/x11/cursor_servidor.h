// The pointer the X server shows, read through a connection of its own
// (the XFixes extension), so that a test sees what is on the screen and not
// what the program believes it set. No X type leaves this pair of files:
// the X headers' macros clash with Qt's.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// One cursor image of the server: its size, hot spot and ARGB pixels.
struct ImagemCursor {
    int largura = 0, altura = 0, xQuente = 0, yQuente = 0;
    std::vector<uint32_t> pixels;
    bool operator==(const ImagemCursor&) const = default;
    bool operator<(const ImagemCursor& o) const { return pixels < o.pixels; }
};

// One change of the pointer on screen, as the server announced it: the
// server's number of the cursor shown from then on and, when it was still
// the one shown as the test read it, its image. Every cursor object of the
// server has its own number, so two changes to the same object share it.
struct TrocaCursor {
    unsigned long serie = 0;
    std::optional<ImagemCursor> imagem;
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
    // From now on the server tells this connection every change of the
    // pointer shown, however brief: a look every few milliseconds misses a
    // picture shown between two requests sent together, an event does not.
    void observarTrocas();
    // The next change announced, waiting at most the given time.
    std::optional<TrocaCursor> proximaTroca(int milissegundos);

    // The screen's size, and the rectangle of every window mapped on it that
    // the window manager places (the root's children that are not
    // override-redirect: a window manager's frames where one runs).
    void tamanhoTela(int& largura, int& altura);
    // Where the pointer stands on the screen now; false without a server.
    bool posicaoPonteiro(int& x, int& y);
    struct JanelaX {
        int x = 0, y = 0, largura = 0, altura = 0;
    };
    std::vector<JanelaX> janelasMostradas();

private:
    struct Dados;
    std::unique_ptr<Dados> dados_;
};

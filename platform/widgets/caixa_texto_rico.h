// A box of coloured text over a rich-text document (TextoRico): the document
// stays the truth; the box shows its text, colours and selection when told,
// and a user's edit of an editable box goes into it. Read-only, the caret
// still moves and selects. Keys, characters, mouse presses and double clicks
// go to the owner first.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/texto_rico.h"

namespace plataforma {

class CaixaTextoRico {
public:
    // The box shows `documento`, which outlives the box.
    explicit CaixaTextoRico(TextoRico& documento);
    ~CaixaTextoRico();
    CaixaTextoRico(const CaixaTextoRico&) = delete;
    CaixaTextoRico& operator=(const CaixaTextoRico&) = delete;

    // The document into the box (text, colours, selection); its selection
    // alone; the box's caret and selection back into the document.
    void carregarDocumento();
    void mostrarSelecao();
    void lerSelecao();
    void definirBloqueada(bool bloqueada);
    bool bloqueada() const;
    // Fixed-pitch font, no wrapping of long lines.
    void definirFonteFixa();
    void definirLarguraMinima(int pixels);

    // A key pressed (classic codes, the arrows included; + and - 187 and
    // 189, on the numeric pad 107 and 109; shift 1 Shift, 2 Ctrl): true
    // swallows it. Then its character: the one to insert, 0 to swallow it.
    std::function<bool(int codigo, int shift)> aoTecla;
    std::function<int(int caractere)> aoCaractere;
    // A mouse button pressed and a double click (the document's selection
    // already read back).
    std::function<void(int botao, int shift)> aoMouse;
    std::function<void()> aoDuploClique;

    // Events through the toolkit's road, for drivers: a key with the text it
    // types, a double click at a byte of the document, a button press.
    void simularTecla(int codigo, int shift, const std::string& caractere);
    void simularDuploClique(int32_t byte);
    void simularMouse(int botao, int shift);
    void* widget();

private:
    struct Dados;
    std::unique_ptr<Dados> dados_;
};

}  // namespace plataforma

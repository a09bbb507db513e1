// The small companion window of the simulations: a caption, the program's
// icon, the list of tools and a row of fixed pictures (the stop marks),
// built of the platform's form, list and labels.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/widgets/controles.h"
#include "platform/widgets/formulario.h"

class JanelaListaFerramentas {
public:
    JanelaListaFerramentas();
    ~JanelaListaFerramentas();
    JanelaListaFerramentas(const JanelaListaFerramentas&) = delete;
    JanelaListaFerramentas& operator=(const JanelaListaFerramentas&) = delete;

    void definirTitulo(const std::string& titulo);
    std::string titulo() const;
    // The list's entries, one a line (none leaves it empty).
    void definirLista(const std::vector<std::string>& linhas);
    int contarLista() const;
    std::string itemLista(int indice) const;  // "" beyond the list
    // A picture of the row (RGB pixels, row by row, red in the low byte;
    // a negative pixel is transparent). Pictures keep the order they first came in.
    void definirImagem(int indice, int largura, int altura, const std::vector<int32_t>& pixels);
    int contarImagens() const;

    // Shown modally until its close box (modal wait of kind "lista"); the
    // close hides it.
    void mostrarModal();
    bool visivel() const;
    bool temIcone() const;
    // The close box as the user would press it, for tests.
    void simularFechar();

private:
    // The controls before the form: the form, destroyed first, takes their
    // widgets with it.
    plataforma::ListaItens lista_;
    std::map<int, std::unique_ptr<plataforma::Rotulo>> figuras_;
    plataforma::Formulario janela_;
    int linhaFiguras_ = 0;
};

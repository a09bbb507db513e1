// The stores' change journal: what the stores changed since the last
// publication (kind, number, made, changed or removed, and the document-tree
// node it gives or takes), and the figures a statement shows without storing
// them, handed once to the observers the wiring registers.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "model/elemento.h"

// Alteracao::tipo of the objects that are not elements: the kinds the
// profile and set tables have in the number searches, and the dimensions'.
inline constexpr int8_t alteracaoPerfil = 6;
inline constexpr int8_t alteracaoConjunto = 7;
inline constexpr int8_t alteracaoCota = 9;
// Alteracao::tipo of a figure shown and not stored (a text's outline drawn
// as a preview): its number is its place in Publicacao::figuras.
inline constexpr int8_t alteracaoFigura = 12;

// What a change did to its object.
enum class Mudanca : uint8_t { feito, alterado, removido };

// What a change does to its object's node in the document tree.
enum class NoDaAlteracao : uint8_t {
    nenhum,           // no node (a temporary element)
    objeto,           // a stored object's node under its group: Tag "g" and the line
    linhaTecnologia,  // a cutting line's node under "tec" or its tool's node, linked to its line
    camada,           // a layer's node "layerN" under "layer" (when the tree has that branch), linked to line 0
    camadaAtual,      // the current layer's node linked to its line and checked
    ramoLigado,       // a node checked with its children, grandchildren and ancestors up to "geo"/"tec"
    ramoDesligado,    // a node unchecked with its children and grandchildren
};

// One change, as the store made it.
struct Alteracao {
    Mudanca mudanca = Mudanca::feito;
    NoDaAlteracao no = NoDaAlteracao::nenhum;
    int8_t tipo = 0;          // 1 point, 2 line, 3 circle, or alteracaoPerfil/Conjunto/Cota/Figura; 0 a node alone
    bool desenhar = false;    // a made or changed object the store asks the view to draw
    bool emExecucao = false;  // made during a program run (the display buttons are left alone)
    int32_t numero = 0;       // the object's number in its table; 0 for a node alone
    int32_t linha = 0;        // the defining line, the node's link
    std::string grupo;        // the node's parent key
    std::string chave;        // the node's key
    std::string texto;        // the node's text
    std::string definicao;    // the construction code the icon follows; a cutting line's icon itself
};

// What one publication hands every observer: the changes in the order they
// were made, whether the whole drawing is drawn right after (so single
// objects need not be), whether a statement keeps the tree hidden, and the
// elements of the figures among the changes.
struct Publicacao {
    std::span<const Alteracao> alteracoes;
    bool redesenhoInteiro = false;
    bool arvoreOculta = false;
    std::span<const Elemento> figuras;
};

using ObservadorAlteracoes = void (*)(const Publicacao&);
// Whether an observer would do anything with a change made now (a tree or a
// window to show it in, a surface to draw it on).
using AtencaoObservador = bool (*)();

// Observers are called in the order they were registered; registering one
// again registers it once, with the attention test given last. An observer
// without an attention test always attends. Forgetting them also drops what
// is pending.
void observarAlteracoes(ObservadorAlteracoes observador, AtencaoObservador atento = nullptr);
void esquecerObservadoresAlteracoes();

// Whether some observer attends now. While none does (a run without
// windows, a benchmark, a tool), no change is recorded at all: the stores ask
// first and build no record that nobody would read.
bool alteracoesObservadas();

// Records a change (nothing while no observer attends). Outside a line (see
// AdiamentoPublicacao) it is published at once, as a store called by a
// window or a test expects.
void anotarAlteracao(Alteracao&& alteracao);

// Records an element a statement shows and does not store (nothing while no
// observer attends), as a change of kind alteracaoFigura among the others:
// the drawing draws it once at the publication, the tree passes it over.
void anotarFiguraMostrada(const Elemento& elemento);

// Hands the pending changes to the observers and empties the journal; with
// nothing pending and no change of the tree's hidden state nobody is called.
// Changes recorded while the observers run are published in the same call.
void publicarAlteracoes(bool redesenhoInteiro = false);
size_t alteracoesPendentes();

// While one lives (a line being executed), changes wait for a publication;
// when the last one goes, what is left is published, unless an exception is
// passing (the next publication takes it).
class AdiamentoPublicacao {
public:
    AdiamentoPublicacao();
    ~AdiamentoPublicacao();
    AdiamentoPublicacao(const AdiamentoPublicacao&) = delete;
    AdiamentoPublicacao& operator=(const AdiamentoPublicacao&) = delete;

private:
    int excecoes_;
};

// While one lives (a statement that stores many objects) the document tree
// is kept hidden; the observers learn it at once, and of its end at once.
class EscopoArvoreOculta {
public:
    EscopoArvoreOculta();
    ~EscopoArvoreOculta();
    EscopoArvoreOculta(const EscopoArvoreOculta&) = delete;
    EscopoArvoreOculta& operator=(const EscopoArvoreOculta&) = delete;
};

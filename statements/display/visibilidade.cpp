// Visibility and selectability of the drawn objects.
#include "statements/display/visibilidade.h"

#include <string>
#include <string_view>

#include "kernel/geometry/arvore_elementos.h"
#include "statements/display/arvore_documento.h"
#include "model/documento.h"
#include "model/opcoes_cores.h"

bool selecaoDeFerramenta = false;

namespace {

// The check of the tree node keyed `chave`. Without a document tree there is
// nothing to uncheck, so every node reads as checked; with one, a missing
// node reads as not found.
enum class No { marcado, desmarcado, ausente };
No estadoNo(std::string_view chave) {
    plataforma::Arvore* arvore = arvoreDocumento;
    if (!arvore) return No::marcado;
    const int no = arvore->localizar(chave);
    if (no < 0) return No::ausente;
    return arvore->marcado(no) ? No::marcado : No::desmarcado;
}

// A tool's own pick keeps objects of the other layers out of reach while the
// inactive-layer option is on.
bool excluidoPelaFerramenta(int32_t layer) {
    return opcoesCores.layersInativos && layer != documentoAtual.numeroLayerAtual && selecaoDeFerramenta;
}

}  // namespace

bool noArvoreMarcado(const std::string& chave) { return estadoNo(chave) == No::marcado; }

bool layerNaMascara(int32_t mascara, int32_t layer) {
    return layer >= 0 && layer < 32 && ((static_cast<uint32_t>(mascara) >> layer) & 1u) != 0;
}

bool testarElementoVisivel(const Elemento& e) { return testarElementoVisivel(e, estadoNo("geo") == No::marcado); }

bool testarElementoVisivel(const Elemento& e, bool geoMarcado) {
    // Asked for every element of a redraw: the element's node is looked up
    // once for both its group's check and its own (the same answers as
    // `pai` and `estadoNo`).
    if (plataforma::Arvore* arvore = arvoreDocumento) {
        if (!geoMarcado) return false;
        const int no = arvore->localizar(e.nome);
        if (no < 0) return false;
        const int p = arvore->pai(no);
        if (p < 0 || !arvore->marcado(p)) return false;
        if (!arvore->marcado(no)) return false;
    }
    if (e.numero == 0) return false;
    return layerNaMascara(documentoAtual.layersVisiveis, e.layer);
}

bool testarElementoSelecionavel(const Elemento& e) {
    if (!testarElementoVisivel(e)) return false;
    if (!layerNaMascara(documentoAtual.layersSelecionaveis, e.layer)) return false;
    return !excluidoPelaFerramenta(e.layer);
}

bool testarPerfilVisivel(const Perfil& p) {
    if (p.marca < 0) return false;
    if (estadoNo("geo") != No::marcado) return false;
    // The profile's node carries its key (PF5); its name is often just "PF".
    if (estadoNo(p.chave) != No::marcado) return false;
    return layerNaMascara(documentoAtual.layersVisiveis, p.layer);
}

bool testarPerfilSelecionavel(const Perfil& p) { return testarPerfilVisivel(p) && !excluidoPelaFerramenta(p.layer); }

bool testarConjuntoVisivel(const ConjuntoPontos& c) {
    if (c.nome.empty() || c.marca < 0) return false;
    if (estadoNo("geo") != No::marcado) return false;
    // A named set without a node counts as shown.
    if (estadoNo(c.nome) == No::desmarcado) return false;
    return layerNaMascara(documentoAtual.layersVisiveis, c.layer);
}

bool testarConjuntoSelecionavel(const ConjuntoPontos& c) {
    return testarConjuntoVisivel(c) && !excluidoPelaFerramenta(c.layer);
}

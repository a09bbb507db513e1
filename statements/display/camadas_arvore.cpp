// The refresh of the layer nodes and the first free layer.
#include "statements/display/camadas_arvore.h"

#include <string>

#include "kernel/geometry/arvore_elementos.h"
#include "statements/display/arvore_documento.h"
#include "model/documento.h"
#include "statements/display/visibilidade.h"

int32_t obterPrimeiroLayerLivre() {
    for (int32_t n = 1; n <= numLayers; ++n)
        if (!layerNaMascara(documentoAtual.layersUsados, n)) return n;
    return 15;
}

void atualizarCamadasNaArvore(int32_t k) {
    Documento& d = documentoAtual;
    // A k outside 0 to 15, such as -1, leaves the current layer as it is, so a caller can ask for
    // the refresh alone.
    if (k >= 0 && k <= 15) d.numeroLayerAtual = k;
    plataforma::Arvore* arvore = arvoreDocumento;
    if (!arvore) return;
    for (int32_t n = 0; n <= numLayers; ++n) {
        const int no = arvore->localizar("layer" + std::to_string(n));
        if (no < 0) continue;
        const bool usado = layerNaMascara(d.layersUsados, n);
        const bool atual = n == d.numeroLayerAtual;
        std::string imagem = atual ? "layerAtual" : "layer";
        // The selectable mask decides the image only of a used layer that is not the current one:
        // "layerUsado" when it can be selected, "layerDXF" when not. An empty layer shows "layer",
        // or "layerAtual" when current.
        if (usado) imagem = atual ? "layerUsadoAtual" : (layerNaMascara(d.layersSelecionaveis, n) ? "layerUsado" : "layerDXF");
        arvore->definirImagem(no, imagem);
        arvore->definirMarcado(no, layerNaMascara(d.layersVisiveis, n));
    }
}

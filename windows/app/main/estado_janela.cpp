// The main window's state.
#include "windows/app/main/estado_janela.h"

#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "model/documento.h"
#include "windows/view/camadas_esboco.h"

EstadoJanela& estadoJanela() {
    static EstadoJanela janela;
    return janela;
}

void zerarArvoreDocumento(plataforma::Arvore& arvore) {
    arvore.limpar();
    arvore.adicionar("", "geo", "GEO", "geo");
    arvore.adicionar("geo", "p", "P", "p");
    arvore.adicionar("geo", "l", "L", "l");
    arvore.adicionar("geo", "c", "C", "c");
    arvore.adicionar("geo", "pf", palavraChave(kw::ELEM_PF), "pf");
    arvore.adicionar("geo", "cnj", palavraChave(kw::ELEM_CONJ), "cnj");
    arvore.adicionar("geo", "d", palavraChave(kw::COTA_DIM), "d");
    arvore.adicionar("geo", "v", "VAR", "var");
    arvore.adicionar("geo", "layer", palavraChave(kw::ELEM_PAG), "lay");
    // The branch holds layers 0 and 1 again, and the count says so: a count
    // left from the last program would keep the next program's layer
    // statements from making their nodes.
    numLayers = 1;
    for (int n = 0; n <= 1; ++n) {
        const int no = arvore.adicionar("layer", "layer" + std::to_string(n), std::to_string(n), "layer");
        arvore.definirVinculo(no, {plataforma::TipoNo::linhaGeometria, 0});
        arvore.definirMarcado(no, (documentoAtual.layersVisiveis >> n) & 1);
    }
    arvore.definirImagem(arvore.localizar("layer0"), "layerUsadoAtual");
    arvore.adicionar("", "tec", "TEC", "tec");
}

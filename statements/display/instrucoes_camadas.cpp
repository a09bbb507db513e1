// The layer statements of the display: current layer, visible layers and the
// layer origin, whose transform is the kernel's.
#include "statements/display/instrucoes_camadas.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "kernel/geometry/arvore_elementos.h"
#include "kernel/geometry/elementos.h"
#include "kernel/profiles/transformacoes_desenho.h"
#include "language/interpretador.h"
#include "language/parametros.h"
#include "language/servicos_janelas.h"
#include "model/angulos.h"
#include "model/documento.h"
#include "statements/display/servicos_vista.h"
#include "texts/erros.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"

namespace {
constexpr CodigoMensagem erroSintaxe{113};
constexpr CodigoMensagem erroPontoInexistente{86};
}  // namespace

int32_t numLayers = 1;

CodigoMensagem executarComandoLayerAtual(const LinhaPrograma& linha) {
    const double valor = linha.token(1).valor;
    // The range is tested before rounding, so 15.4 is refused, not taken as 15. The negated form
    // also refuses a value that is not a number.
    if (!(valor >= 0 && valor <= 15)) {
        reportarErro(erroSintaxe, linha.texto, linha.token(1).texto, "", true);
        return erroSintaxe;
    }
    return definirLayerAtual(static_cast<int32_t>(std::nearbyint(valor)));
}

int32_t definirLayerAtual(int32_t n) {
    Documento& d = documentoAtual;
    if (n < 0) return 0;
    // Layers 16 to 31 have a bit in the mask and become visible, but the next test stops them from
    // becoming current or getting a node. The unsigned shift keeps bit 31 well defined.
    if (n < 32) d.layersVisiveis |= static_cast<int32_t>(1u << n);
    if (n >= 16) return 0;
    d.numeroLayerAtual = n;
    layerDaUltimaLinha = n;
    // Nodes are added without gaps up to one past n, so an unused layer follows the current one in
    // the tree. From numLayers 1, choosing layer 4 adds nodes 2, 3, 4 and 5; choosing layer 2
    // afterwards adds none, as the count does not go down here.
    for (int32_t k = numLayers + 1; k <= std::min(n + 1, 15); ++k) {
        numLayers = k;
        adicionarNoLayer(k);
    }
    // This must follow the loop above: the tree's observer takes the changes in order and only
    // looks this node up, so a node not yet added would be left without its link and check.
    anotarCamadaAtual(n, interpretador.numeroLinhaAtual);
    chaveUltimoNo = "layer" + std::to_string(n);
    return 0;
}

void adicionarNoLayer(int32_t n) {
    anotarNoCamada(n);
}

// The mask is built from zero, so a layer not named is hidden even if it is the current one.
// Layers 1 and 3 give 2 + 8 = 10. Arguments with other names are passed over without a message.
int32_t definirLayersVisiveis(const LinhaPrograma& linha) {
    const std::string& layer = palavraChave(kw::ELEM_PAG);
    int32_t mascara = 0;
    for (int32_t k = 2; k <= linha.tokensEmUso; ++k) {
        const Token& token = linha.token(k);
        if (token.nome != layer) continue;
        const double n = std::nearbyint(token.valor);
        // Only layers 0 to 15 have a bit; anything else names no layer.
        if (n >= 0 && n <= 15) mascara |= 1 << static_cast<int>(n);
    }
    documentoAtual.layersVisiveis = mascara;
    redesenharEsboco();
    return 0;
}

int32_t executarOPAG(const LinhaPrograma& linha) {
    const double n = std::nearbyint(linha.token(1).valor);
    // These defaults stand for missing arguments: without P the layer turns about the origin where
    // it lies, and without A it is only moved. A repeated argument replaces the earlier one.
    double px = 0, py = 0, angulo = 0;
    // Every argument is accepted before anything moves.
    for (int32_t k = 2; k <= linha.tokensEmUso; ++k) {
        Token token = linha.token(k);
        if (token.nome == palavraChave(kw::DXF_P)) {
            int32_t coluna = 3;
            if (!validarParametro(token, coluna, kw::linha(kw::DXF), false)) return 1;
            // The number is rounded to the nearest whole one before the lookup, and an element of
            // type 0 is taken as no such point.
            const Elemento ponto = obterElementoPLC(1, static_cast<int32_t>(std::nearbyint(token.valor)), true);
            if (ponto.tipo == 0) {
                reportarErro(erroPontoInexistente, linha.texto, token.texto, "", true);
                return 1;
            }
            px = ponto.x;
            py = ponto.y;
        } else if (token.nome == palavraChave(kw::DXF_A)) {
            int32_t coluna = 4;
            if (!validarParametro(token, coluna, kw::linha(kw::DXF), false)) return 1;
            // The angle is typed in degrees and the kernel is given radians, so 90 becomes half of
            // piSistema.
            angulo = token.valor / 180 * piSistema;
        } else {
            reportarErro(erroSintaxe, linha.texto, token.texto, "", true);
            return 1;
        }
    }
    transformarCamada(n, angulo, px, py);
    enquadrarEsboco();
    redesenharEsboco();
    return 0;
}

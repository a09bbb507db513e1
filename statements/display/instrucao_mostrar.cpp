// The show/hide statement and zoom to extents.
#include "statements/display/instrucao_mostrar.h"

#include <cmath>

#include "kernel/geometry/arvore_elementos.h"
#include "kernel/geometry/servicos_geometria.h"
#include "model/documento.h"
#include "model/linha_corrente.h"
#include "model/parametros_sistema.h"
#include "model/vistas.h"
#include "statements/display/servicos_vista.h"
#include "vocabulary/palavras_chave.h"

namespace {

constexpr double ausente = 999999;
constexpr int32_t ultimoLayer = 15;

// The switch goes through the change journal instead of touching the tree here, so the order of
// the calls below is the order in which branches change.
void ligar(const std::string& chave, bool valor) {
    anotarRamo(chave, valor);
}

// The kind's display button and menu check follow the kind.
void marcarBotao(const char* no, bool valor) {
    if (servicosGeometria::checarRDS) servicosGeometria::checarRDS(no, valor);
}

// The framed area into the current view (no sketch: no view to fit).
void ampliarJanela(double x1, double y1, double x2, double y2) {
    if (servicosGeometria::Esboco* esboco = servicosGeometria::esboco) esboco->ampliarJanela(x1, y1, x2, y2);
}

}  // namespace

// The answer is "" for a number below 1 or beyond the table, which callers take as nothing to
// switch. Profiles carry their key in a field of its own; for the other kinds the name serves as
// the key.
std::string chaveObjetoMostrado(size_t k, int32_t n) {
    const Documento& d = documentoAtual;
    if (n < 1) return "";
    const auto u = static_cast<size_t>(n);
    auto nomeEm = [u](const auto& tabela) -> std::string { return u < tabela.size() ? tabela[u].nome : ""; };
    switch (k) {
        case 0: return nomeEm(d.tabelaPontos);
        case 1: return nomeEm(d.tabelaLinhas);
        case 2: return nomeEm(d.tabelaCirculos);
        case 3: return u < d.tabelaPerfis.size() ? d.tabelaPerfis[u].chave : "";
        case 4: return nomeEm(d.tabelaConjuntos);
        default: return nomeEm(d.tabelaCotas);
    }
}

int32_t contarObjetosMostrados(size_t k) {
    const Documento& d = documentoAtual;
    switch (k) {
        case 0: return d.numPontos;
        case 1: return d.numLinhas;
        case 2: return d.numCirculos;
        case 3: return d.maiorNumeroPerfil;
        case 4: return d.maiorNumeroConjunto;
        default: return d.maiorNumeroCota;
    }
}

int32_t executarComandoMostrar(const LinhaPrograma& linha) {
    // This test comes before anything is changed, so a run that keeps the view also keeps its
    // layer mask and branches. Outside a run the flag has no effect here.
    if (linhaCorrente.executandoPrograma && manterVista) return 0;
    chaveUltimoNo.clear();
    const Vista& vista = vistaEmUso();
    const double proporcao = proporcaoDoEsboco();
    double cx = vista.centroX, cy = vista.centroY;
    // The frame starts from the view in use, so a statement without XC, YC, LARG or ALT keeps its
    // centre. The height is then derived from the width to match the window's proportions.
    double w = vista.largura > 0 ? vista.largura : vista.altura * proporcao;
    double h = w / proporcao;
    Documento& d = documentoAtual;
    // With -1 every bit is set and all layers show. The same value tells the loop below that no
    // numbered layer has narrowed the mask yet.
    d.layersVisiveis = -1;
    std::array<bool, tiposMostrados.size()> nomeado{};
    const ParametrosSistema& p = parametrosSistema;
    for (int32_t i = 2; i <= linha.tokensEmUso; ++i) {
        const Token& token = linha.token(i);
        const double valor = token.valor;
        // The comparison is negated so that a value that is not a number also counts as absent, as
        // does anything from 999998 up.
        const bool semNumero = !(valor < ausente - 1);
        const double n = semNumero ? ausente : std::nearbyint(valor);
        auto medida = [&valor, semNumero]() { return semNumero ? 0.0 : valor; };
        if (ehPalavraChave(token, kw::ELEM_PAG)) {
            // The first layer argument clears the full mask and later ones add their bits: layers
            // 2 and 5 give 4 + 32 = 36. A layer argument without a number fills the mask again.
            if (d.layersVisiveis == -1) d.layersVisiveis = 0;
            if (semNumero) {
                ligar("layer", true);
                d.layersVisiveis = -1;
            } else if (n >= 0 && n <= ultimoLayer) {
                ligar("layer" + std::to_string(static_cast<int32_t>(n)), true);
                d.layersVisiveis |= 1 << static_cast<int32_t>(n);
            }
            continue;
        }
        bool tipoAchado = false;
        for (size_t k = 0; k < tiposMostrados.size(); ++k) {
            if (!ehPalavraChave(token, tiposMostrados[k].palavra)) continue;
            tipoAchado = true;
            marcarBotao(tiposMostrados[k].no, true);
            if (semNumero || n > contarObjetosMostrados(k)) {
                ligar(tiposMostrados[k].no, true);
            } else {
                // The whole branch goes off only at the first mention of the kind, and before the
                // object goes on, since switching a branch also switches its children. For P 3, P
                // 7 the points are hidden once, then 3 and 7 are shown. After a plain P, a further
                // P 3 hides nothing.
                if (!nomeado[k]) ligar(tiposMostrados[k].no, false);
                const std::string chave = chaveObjetoMostrado(k, static_cast<int32_t>(n));
                if (!chave.empty()) ligar(chave, true);
            }
            nomeado[k] = true;
            break;
        }
        if (tipoAchado) continue;
        if (ehPalavraChave(token, kw::ZOOM_XC)) {
            cx = medida() * p.fatorUnidade;
        } else if (ehPalavraChave(token, kw::ZOOM_YC)) {
            // Only Y takes the radius/diameter factor: with factors 0.5 and 1, a typed 40 puts the
            // centre at 20.
            cy = medida() * p.fatorRaioDiametro * p.fatorUnidade;
        } else if (ehPalavraChave(token, kw::ZOOM_LARG)) {
            // Width and height each recompute the other side, so the last one given wins. With a
            // proportion of 1.5, a height of 100 gives a width of 150.
            w = medida() * p.fatorUnidade;
            h = w / proporcao;
        } else if (ehPalavraChave(token, kw::ZOOM_ALT)) {
            h = medida() * p.fatorUnidade;
            w = h * proporcao;
        }
    }
    // This waits until all arguments are read, because only then is it known which kinds were left
    // out. A statement with nothing but framing arguments therefore hides all six kinds.
    for (size_t k = 0; k < tiposMostrados.size(); ++k) {
        if (nomeado[k]) continue;
        marcarBotao(tiposMostrados[k].no, false);
        ligar(tiposMostrados[k].no, false);
    }
    // The frame is passed as two opposite corners: a centre X of 10 and a width of 150 run from
    // -65 to 85.
    ampliarJanela(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2);
    if (!linhaCorrente.executandoPrograma) redesenharEsboco();
    return 0;
}

CodigoMensagem executarEnquadrar(const LinhaPrograma&) {
    enquadrarEsboco();
    redesenharEsboco();
    return 0;
}

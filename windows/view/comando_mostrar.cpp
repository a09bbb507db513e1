// The show/hide statement and the saved view.
#include "windows/view/comando_mostrar.h"

#include <utility>
#include <array>
#include <cmath>
#include <string>

#include "kernel/geometry/arvore_elementos.h"
#include "windows/view/arvore_documento.h"
#include "kernel/geometry/formatacao.h"
#include "kernel/geometry/servicos_geometria.h"
#include "language/intervalos.h"
#include "language/interpretador.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "model/documento.h"
#include "model/parametros_sistema.h"
#include "model/vistas.h"
#include "windows/editor/execucao_programa.h"
#include "windows/view/camadas_esboco.h"
#include "windows/view/caneta.h"
#include "windows/view/redesenho.h"
#include "windows/view/selecao.h"
#include "windows/view/zoom.h"

namespace {

constexpr double ausente = 999999;
constexpr ModoLinha modoGravar = ModoLinha::gravarComando;
constexpr int32_t ultimoLayer = 15;

// The six kinds of object the statement shows or hides: the tree node of the
// kind and the argument keyword that names it.
struct Tipo {
    const char* no;
    kw::Celula palavra;
};
constexpr std::array<Tipo, 6> tipos = {{{"p", kw::ELEM_P},
                                        {"l", kw::ELEM_L},
                                        {"c", kw::ELEM_C},
                                        {"pf", kw::ELEM_PF},
                                        {"cnj", kw::ELEM_CONJ},
                                        {"d", kw::DES_DIM}}};

// The tree key of object n of kind k ("" when the table has no such entry).
std::string chaveObjeto(size_t k, int32_t n) {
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

// The number of objects of kind k (the highest number in use).
int32_t contarObjetos(size_t k) {
    const Documento& d = documentoAtual;
    switch (k) {
        case 0: return d.numPontos;
        case 1: return d.numLinhas;
        case 2: return d.numCirculos;
        case 3: return d.numPerfis;
        case 4: return d.numConjuntos;
        default: return d.numCotas;
    }
}

void ligar(const std::string& chave, bool valor) {
    if (plataforma::Arvore* arvore = arvoreDocumento) ligarNosArvore(*arvore, chave, valor);
}

// The kind's display button and menu check follow the kind.
void marcarBotao(const char* no, bool valor) {
    if (servicosGeometria::checarRDS) servicosGeometria::checarRDS(no, valor);
}

// Width over height of the sketch's drawing area (4:3 without one).
double proporcaoSuperficie() {
    if (contextoDesenho.superficie && contextoDesenho.superficie->largura() > 0 && contextoDesenho.superficie->altura() > 0)
        return static_cast<double>(contextoDesenho.superficie->largura()) / contextoDesenho.superficie->altura();
    return 4.0 / 3.0;
}

bool noMarcado(const plataforma::Arvore& arvore, const std::string& chave, bool& existe) {
    const int no = arvore.localizar(chave);
    existe = no >= 0;
    return existe && arvore.marcado(no);
}

}  // namespace

int32_t executarComandoMostrar(const LinhaPrograma& linha) {
    if (linhaCorrente.executandoPrograma && manterVista) return 0;
    chaveUltimoNo.clear();
    const Vista& vista = vistaEmUso();
    const double proporcao = proporcaoSuperficie();
    double cx = vista.centroX, cy = vista.centroY;
    double w = vista.largura > 0 ? vista.largura : vista.altura * proporcao;
    double h = w / proporcao;
    Documento& d = documentoAtual;
    d.layersVisiveis = -1;
    std::array<bool, tipos.size()> nomeado{};
    const ParametrosSistema& p = parametrosSistema;
    for (int32_t i = 2; i <= linha.numTokens; ++i) {
        const Token& token = linha.token(i);
        const double valor = token.valor;
        const bool semNumero = !(valor < ausente - 1);
        const double n = semNumero ? ausente : std::nearbyint(valor);
        auto medida = [&valor, semNumero]() { return semNumero ? 0.0 : valor; };
        if (ehPalavraChave(token, kw::ELEM_PAG)) {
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
        for (size_t k = 0; k < tipos.size(); ++k) {
            if (!ehPalavraChave(token, tipos[k].palavra)) continue;
            tipoAchado = true;
            marcarBotao(tipos[k].no, true);
            if (semNumero || n > contarObjetos(k)) {
                ligar(tipos[k].no, true);
            } else {
                if (!nomeado[k]) ligar(tipos[k].no, false);
                const std::string chave = chaveObjeto(k, static_cast<int32_t>(n));
                if (!chave.empty()) ligar(chave, true);
            }
            nomeado[k] = true;
            break;
        }
        if (tipoAchado) continue;
        if (ehPalavraChave(token, kw::ZOOM_XC)) {
            cx = medida() * p.fatorUnidade;
        } else if (ehPalavraChave(token, kw::ZOOM_YC)) {
            cy = medida() * p.fatorRaioDiametro * p.fatorUnidade;
        } else if (ehPalavraChave(token, kw::ZOOM_LARG)) {
            w = medida() * p.fatorUnidade;
            h = w / proporcao;
        } else if (ehPalavraChave(token, kw::ZOOM_ALT)) {
            h = medida() * p.fatorUnidade;
            w = h * proporcao;
        }
    }
    for (size_t k = 0; k < tipos.size(); ++k) {
        if (nomeado[k]) continue;
        marcarBotao(tipos[k].no, false);
        ligar(tipos[k].no, false);
    }
    ampliarJanela(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2);
    if (!linhaCorrente.executandoPrograma) redesenhar();
    return 0;
}

void arquivarVistaAtual() {
    plataforma::Arvore* arvore = arvoreDocumento;
    std::string texto = palavraChave(kw::DES);
    const Documento& d = documentoAtual;
    // One kind: its objects by name when some are hidden, else the bare
    // keyword. A node the tree lacks is passed over.
    auto acrescentarTipo = [&](const std::string& noTipo, const std::string& palavra, auto&& objetos) {
        bool existe = false;
        if (arvore && !noMarcado(*arvore, noTipo, existe)) return;
        std::string lista;
        bool parcial = false;
        objetos([&](const std::string& chave, const std::string& nome) {
            bool marcado = true;
            if (arvore) marcado = noMarcado(*arvore, chave, existe);
            if (arvore && !existe) return;
            if (marcado) lista += ", " + nome;
            else parcial = true;
        });
        texto += parcial ? lista : ", " + palavra;
    };
    for (size_t k = 0; k < tipos.size(); ++k) {
        acrescentarTipo(tipos[k].no, palavraChave(tipos[k].palavra), [&](auto&& visitar) {
            const int32_t total = contarObjetos(k);
            if (k == 3) {
                // Only the numbers the profile table holds.
                for (const auto [n, p] : std::as_const(d.tabelaPerfis).faixa(1, total)) {
                    if (p.numElementos <= 0) continue;
                    const std::string chave = chaveObjeto(k, n);
                    if (!chave.empty()) visitar(chave, chave);
                }
                return;
            }
            for (int32_t n = 1; n <= total; ++n) {
                const auto u = static_cast<size_t>(n);
                if (k <= 2) {
                    const auto& tabela = k == 0 ? d.tabelaPontos : k == 1 ? d.tabelaLinhas : d.tabelaCirculos;
                    if (u >= tabela.size() || tabela[u].numero < 1) continue;
                } else if (k == 4) {
                    if (u >= d.tabelaConjuntos.size() || d.tabelaConjuntos[u].numPontos <= 0) continue;
                }
                const std::string chave = chaveObjeto(k, n);
                if (!chave.empty()) visitar(chave, chave);
            }
        });
    }
    // Every layer node, the last one included, so that a stored view keeps
    // each layer shown.
    const std::string pag = palavraChave(kw::ELEM_PAG);
    acrescentarTipo("layer", pag, [&](auto&& visitar) {
        for (int32_t n = 0; n <= numLayers; ++n) visitar("layer" + std::to_string(n), pag + std::to_string(n));
    });
    const Vista& v = vistaEmUso();
    texto += ", " + palavraChave(kw::ZOOM_XC) + formatarComprimento(arredondarXNaGrade(v.centroX));
    texto += ", " + palavraChave(kw::ZOOM_YC) + formatarCoordenadaY(arredondarYNaGrade(v.centroY));
    texto += ", " + palavraChave(kw::ZOOM_LARG) + formatarComprimento(arredondarXNaGrade(v.largura / 1.2));
    normalizarLinha(texto);
    executarLinha(texto, modoGravar);
}

// The dispatcher of the standard shapes, the shared routines that append to a
// profile under construction, and what the shape dialogs share: the name rule
// of composed statements, the answer arrays of stored lines, the link statement.
#include "statements/profiles/formas_padrao.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "model/angulos.h"
#include "kernel/geometry/elementos.h"
#include "kernel/nucleo/nucleo.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "kernel/nucleo/tolerancias.h"
#include "kernel/profiles/perfis.h"
#include "vocabulary/celulas_palavras.h"
#include "language/despacho.h"
#include "language/funcoes_formula.h"
#include "language/linha.h"
#include "vocabulary/palavras_chave.h"
#include "statements/profiles/comando_pf.h"
#include "statements/profiles/formas_circulares.h"
#include "statements/profiles/formas_curvas.h"
#include "statements/profiles/formas_pontos.h"
#include "statements/profiles/formas_elipse.h"
#include "statements/profiles/formas_espiral.h"
#include "statements/profiles/formas_internas.h"
#include "statements/profiles/formas_poligono.h"
#include "statements/profiles/formas_texto.h"
#include "statements/profiles/repeticao.h"
#include "statements/profiles/secoes_catalogo.h"
#include "statements/profiles/instrucoes_curtas.h"
#include "texts/erros.h"
#include "texts/codigo_mensagem.h"

namespace formas {

CodigoMensagem lerArgumentosForma(LinhaPrograma& linha, const std::vector<CampoArgumento>& campos,
                           std::function<bool(Token&, kw::Celula)> validar, bool comItensVazios) {
    RegrasArgumentos regras;
    if (!comItensVazios)
        regras.antes = [](Token& t) -> std::optional<int32_t> {
            if (t.texto.empty() && t.nome.empty()) return 0;
            return std::nullopt;
        };
    regras.validar = std::move(validar);
    regras.desconhecido = [&linha](const Token& t) { return falhar(mensagemErroSintaxe, linha.texto, t.texto); };
    return lerArgumentos(linha, campos, regras);
}

CodigoMensagem lerMedidasForma(LinhaPrograma& linha, int32_t primeiro, const std::vector<CampoArgumento>& campos) {
    RegrasArgumentos regras;
    regras.primeiro = primeiro;
    regras.antes = [&campos](Token& t) -> std::optional<int32_t> {
        if (t.texto.empty() && t.nome.empty()) return 0;
        const bool daTabela = std::any_of(campos.begin(), campos.end(),
                                          [&t](const CampoArgumento& c) { return ehPalavraChave(t, c.celula); });
        if (daTabela && t.valor == valorAusente && !ehPalavraChave(t, kw::ELEM_P)) return 0;
        return std::nullopt;
    };
    // A word the shape does not know is refused, as every shape refuses it.
    regras.desconhecido = [&linha](const Token& t) { return falhar(mensagemErroSintaxe, linha.texto, t.texto); };
    return lerArgumentos(linha, campos, regras);
}

std::function<CodigoMensagem(Token&)> valorEm(double& campo) {
    return [&campo](Token& t) {
        campo = t.valor;
        return 0;
    };
}

std::function<CodigoMensagem(Token&)> absolutoEm(double& campo) {
    return [&campo](Token& t) {
        campo = std::fabs(t.valor);
        return 0;
    };
}

std::function<CodigoMensagem(Token&)> anguloEm(double& campo) {
    return [&campo](Token& t) {
        campo = t.valor / 180 * piSistema;
        return 0;
    };
}

std::function<CodigoMensagem(Token&)> pontoEm(Elemento& campo, bool* marcado) {
    return [&campo, marcado](Token& t) -> CodigoMensagem {
        const Elemento p = obterElementoPLC(tipoPonto, inteiro(t.valor), false);
        if (p.tipo == tipoVazio) return falhar(mensagemPontoInexistente, t.texto, "");
        campo = p;
        if (marcado) *marcado = true;
        return 0;
    };
}

CodigoMensagem falhar(CodigoMensagem mensagem, const std::string& a, const std::string& b) {
    reportarErro(mensagem, a, b, "", true);
    return 1;
}

double anguloOrigemAtual() {
    const auto& tabela = documentoAtual.tabelaOrigens;
    const int32_t i = documentoAtual.origemAtual;
    if (i < 0 || static_cast<size_t>(i) >= tabela.size()) return 0;
    return tabela[static_cast<size_t>(i)].inicio;
}

namespace {

// The area a closed profile's elements enclose, read in element order (the
// builders append in the order of travel): the polygon of their ends and, for
// each arc, the segment between its chord and itself, counted the way the
// arc turns. Exact, however small the shape.
double areaEmOrdem(const Perfil& perfil) {
    double area = 0;
    for (int32_t i = 0, n = emUso(perfil); i < n; ++i) {
        Elemento e = perfil.elementos[static_cast<size_t>(i)];
        double x1, y1, x2, y2;
        obterCoordenadasDoElemento(1, e, x1, y1);
        obterCoordenadasDoElemento(2, e, x2, y2);
        area += (x1 * y2 - x2 * y1) / 2;
        if (e.tipo != tipoCirculo) continue;
        normalizarAngulosArco(e);
        double varredura = std::fabs(e.fim - e.inicio);
        if (varredura == 0) varredura = doisPiSistema;  // equal angles: the whole circle
        const double segmento = e.raio * e.raio / 2 * (varredura - std::sin(varredura));
        area += e.raio < 0 ? -segmento : segmento;
    }
    return area;
}

// Whether a shape's sizes leave it nothing to cut: a closed shape whose mean
// width (twice its area over its perimeter) is within the geometric
// tolerance, as a rectangle of height 0 or 1e-320, or an open one of no
// length. A measure that is not a number is no size either.
bool semMedidaUtil(const Perfil& perfil) {
    const int32_t n = emUso(perfil);
    if (n == 0) return true;
    const double perimetro = calcularPerimetroDoPerfil(perfil);
    double sx, sy, ex, ey;
    obterCoordenadasDoElemento(1, perfil.elementos[0], sx, sy);
    obterCoordenadasDoElemento(2, perfil.elementos[static_cast<size_t>(n - 1)], ex, ey);
    const bool fechado = std::hypot(ex - sx, ey - sy) < distanciaEncadeamento;
    if (!fechado) return !(perimetro > toleranciaGeometrica);
    const double larguraMedia = 2 * std::fabs(areaEmOrdem(perfil)) / perimetro;
    return !(larguraMedia > toleranciaGeometrica);
}

}  // namespace

CodigoMensagem guardarForma(int32_t numero, Perfil& perfil, const std::string& nome, const std::string& textoLinha) {
    // Refused values fail the statement also where nothing is numbered (PF0).
    if (!aceitarValoresDoPerfil(perfil)) return 1;
    if (semMedidaUtil(perfil)) return falhar(mensagemValoresImpossiveis, textoLinha, "");
    const int32_t guardado = guardarPerfil(numero, perfil, nome);
    // A number the store refused was reported there; the statement fails.
    if (numero >= 1 && guardado == 0) return 1;
    return 0;
}

void aplicarRegraDoNome(std::vector<std::string>& respostas) {
    if (respostas.size() < 21) respostas.resize(21);
    if (!respostas[20].empty())
        respostas[0] = palavraChave(kw::ELEM_PF) + "0";
    else if (respostas[0].empty())
        respostas[0] = gerarNomeAutomaticoElemento(6);
}

namespace {
// Up to 15 significant digits with a leading blank when not negative.
std::string coordenadaEditada(double v) {
    char texto[40];
    std::snprintf(texto, sizeof texto, "%.15G", v);
    return v < 0 ? std::string(texto) : " " + std::string(texto);
}
}  // namespace

std::vector<std::string> lerRespostasForma(const std::string& texto, const std::vector<CampoForma>& campos,
                                           int32_t indicePonto, bool pontoXY) {
    LinhaPrograma linha;
    linha.texto = texto;
    if (analisarLinha(linha, false) != 0) return {};
    std::vector<std::string> r(21);
    r[0] = linha.token(1).texto;
    double x = 0, y = 0;
    bool temXY = false;
    for (int32_t k = 3; k <= linha.tokensEmUso; ++k) {
        const Token& t = linha.token(k);
        for (const CampoForma& c : campos)
            if (ehPalavraChave(t, c.celula)) r[static_cast<size_t>(c.indice)] = t.sufixo;
        if (ehPalavraChave(t, kw::ELEM_P)) r[static_cast<size_t>(indicePonto)] = t.texto;
        if (pontoXY && ehPalavraChave(t, kw::PONTO_X)) x = t.valor, temXY = true;
        if (pontoXY && ehPalavraChave(t, kw::PONTO_Y)) y = t.valor, temXY = true;
    }
    if (temXY) {
        if (x == valorAusente) x = 0;
        if (y == valorAusente) y = 0;
        r[static_cast<size_t>(indicePonto)] = "(" + coordenadaEditada(x) + ", " + coordenadaEditada(y) + ")";
    }
    if (linha.token(1).valor == 0) r[20] = "#";
    return r;
}

}  // namespace formas

using namespace formas;

CodigoMensagem acrescentarRetaTangente(const Elemento& e1, const Elemento& e2, Perfil& perfil) {
    Elemento reta;
    const CodigoMensagem codigo = criarRetaTangenteDoisCirculos(e1, e2, reta);
    if (codigo != 0) return codigo;
    anexarElemento(perfil, reta);
    return 0;
}

CodigoMensagem acrescentarArcoPorCentro(const Elemento& centro, const Elemento& inicio, const Elemento& fim,
                                 Perfil& perfil) {
    Elemento arco = centro;
    arco.tipo = tipoCirculo;
    arco.raio = calcularDistanciaEntrePontos(centro, inicio);
    ajustarLimiteDoElemento(1, arco, inicio);
    ajustarLimiteDoElemento(2, arco, fim);
    normalizarAngulosArco(arco);
    if (std::fabs(arco.fim - arco.inicio) > piSistema) {
        arco.raio = -arco.raio;
        normalizarAngulosArco(arco);
    }
    arco.definicao.clear();
    anexarElemento(perfil, arco);
    return 0;
}

CodigoMensagem acrescentarArcoTresPontos(const Elemento& a, const Elemento& b, const Elemento& c, Perfil& perfil) {
    Elemento arco;
    const CodigoMensagem codigo = criarCirculoPorTresPontos(a, b, c, arco);
    if (codigo != 0) return codigo;
    arco.tipo = tipoCirculo;
    ajustarLimiteDoElemento(1, arco, a);
    ajustarLimiteDoElemento(2, arco, c);
    normalizarAngulosArco(arco);
    anexarElemento(perfil, arco);
    return 0;
}

namespace {

CodigoMensagem despacharForma(LinhaPrograma& linha) {
    const Token& forma = linha.token(2);
    auto eh = [&](kw::Celula c) { return ehPalavraChave(forma, c); };
    if (eh(kw::FORMA_RET) || eh(kw::PFRET)) return executarPFRET(linha);
    if (eh(kw::OBL) || eh(kw::FORMA_CIR)) return executarPFCIR(linha);
    if (eh(kw::POLIG)) return executarPOLIGONO(linha);
    if (eh(kw::FORMA_ESP)) return executarESPIRAL(linha);
    if (eh(kw::ELIP)) return executarElipse(linha);
    // POLILINE is the profile through points in its polyline form.
    if (eh(kw::POLILINE)) return criarPerfilPorPontos(linha);
    if (eh(kw::FORMA_CCT)) return executarCCT(linha, 0);
    if (eh(kw::POLIARC)) return executarCCT(linha, 2);
    if (eh(kw::SPLINE)) return executarCCT(linha, 3);
    if (eh(kw::CHAVETA)) return executarPFCHAV(linha);
    if (eh(kw::MEIALUA) || eh(kw::FORMA_SETOR)) return executarMeiaLua(linha);
    if (eh(kw::OBLCIR)) return executarOBLCIR(linha);
    if (eh(kw::PARABOLA)) return criarPerfilParabola(linha);
    if (eh(kw::CAME)) return executarPFCAME(linha);
    if (eh(kw::TSINT)) return executarTSINT(linha);
    if (eh(kw::FORMA_PFI) || eh(kw::PFT) || eh(kw::PFL)) return executarPfCat(linha);
    if (eh(kw::CIL)) return executarCIL(linha);
    if (eh(kw::FORMA_REP))
        return definirRepeticaoPerfil(linha);
    if (eh(kw::PFTXT)) return executarPFTXT(linha);
    return falhar(mensagemErroSintaxe, linha.texto, forma.texto);
}

}  // namespace

CodigoMensagem executarFormaPadrao(LinhaPrograma& linha) {
    const uint64_t antes = errosReportados;
    const CodigoMensagem resultado = despacharForma(linha);
    // A builder that cannot make its edges from the sizes given (an edge of
    // no length where one must be, a tangent that does not exist) hands back
    // its code alone: the statement names the impossible values.
    if (resultado != 0 && errosReportados == antes) return falhar(mensagemValoresImpossiveis, linha.texto, "");
    return resultado;
}

std::string comporLinhaCONCPF(const std::string& perfis, bool fechar, bool segundaIntersecao,
                              bool cancelarOriginais) {
    std::string texto = gerarNomeAutomaticoElemento(6);
    if (fechar) texto += ", " + palavraChave(kw::PFF);
    std::string lista;
    for (char c : perfis) {
        lista += c;
        if (c == ',' && segundaIntersecao) lista += " " + palavraChave(kw::PFEL_SI) + ",";
    }
    texto += ", " + lista;
    if (cancelarOriginais) texto += ", " + palavraChave(kw::CANC);
    return texto;
}


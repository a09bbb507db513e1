// The apply statement expanded into repetition lines, and the deletion of
// nesting placements.
#include "statements/nesting/aplicacao.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "kernel/geometry/conjuntos.h"
#include "kernel/geometry/elementos.h"
#include "kernel/geometry/formatacao.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "language/interpretador.h"
#include "language/linha.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "model/documento.h"
#include "statements/nesting/banco_perfis.h"
#include "statements/nesting/colisoes.h"
#include "statements/nesting/colocacao_interativa.h"
#include "statements/nesting/repeticao.h"
#include "statements/technology/estado_cl.h"
#include "kernel/profiles/offset.h"
#include "kernel/profiles/transformacoes.h"
#include "kernel/profiles/perfis.h"
#include "texts/erros.h"
#include "texts/codigo_mensagem.h"

namespace {

constexpr CodigoMensagem erroSemPosicao{2204, 4};

size_t em(int32_t i) { return static_cast<size_t>(i); }

// A value as the language writes it back: its shortest decimal form.
std::string numeroCurto(double valor) { return formatarNumero(valor, "...9.."); }

// The profile number a member's key names after its leading PF word; 0 when
// it names none.
int32_t numeroDaChave(const std::string& chave) {
    const std::string pf = palavraChave(kw::ELEM_PF);
    if (chave.compare(0, pf.size(), pf) != 0) return 0;
    const std::string resto = chave.substr(pf.size());
    if (resto.empty() || resto.size() > 9 || resto.find_first_not_of("0123456789") != std::string::npos) return 0;
    return std::stoi(resto);
}

// The words that end a line's destinations and start its objects.
bool ehOpcao(const Token& t) {
    static constexpr kw::Celula opcoes[] = {kw::NEST_SCA, kw::BANPF_A,  kw::BANPF_AI, kw::BANPF_DX, kw::BANPF_DY,
                                            kw::NEST_NX,  kw::NEST_NY,  kw::NEST_DA,  kw::NEST_AP,  kw::BANPF_RP,
                                            kw::NEST_MRG, kw::NEST_NR,  kw::HACH_EX,  kw::HACH_EY,  kw::CANC};
    return std::any_of(std::begin(opcoes), std::end(opcoes), [&t](kw::Celula c) { return ehPalavraChave(t, c); });
}

double valorOu(double v, double seAusente) { return v == valorAusente ? seAusente : v; }

// The apply parameters an option word sets: scale, angle (radians) and
// mirror factors. False for a word that is no option.
bool lerOpcao(const Token& t, double& escala, double& angulo, int32_t& espelhoX, int32_t& espelhoY) {
    if (!ehOpcao(t)) return false;
    if (ehPalavraChave(t, kw::NEST_SCA)) escala = valorOu(t.valor, 1);
    else if (ehPalavraChave(t, kw::BANPF_A)) angulo = valorOu(t.valor, 0) / 180 * piSistema;
    else if (ehPalavraChave(t, kw::HACH_EX)) espelhoX = -1;
    else if (ehPalavraChave(t, kw::HACH_EY)) espelhoY = -1;
    return true;
}

// Appends one element to the composite, with an unnamed auxiliary beside it.
void acrescentar(Perfil& composto, const Elemento& e) {
    composto.elementos.resize(em(composto.elementosAtivos));
    composto.auxiliares.resize(em(composto.elementosAtivos));
    composto.elementos.push_back(e);
    composto.auxiliares.emplace_back();
    ++composto.elementosAtivos;
}

}  // namespace

EstadoAplicacao estadoAplicacao;
int32_t preencherChapaAplicacao = 0;
Perfil perfilEmMovimento;

void lerOpcoesAplicarPerfil(Perfil& composto, const Elemento& referencia, const LinhaPrograma& linha,
                            double offset, bool girar, bool soFechados) {
    const Documento& d = documentoAtual;
    double escala = 1, angulo = 0;
    int32_t espelhoX = 1, espelhoY = 1;
    bool opcoes = false;
    composto = Perfil{};
    composto.elementosAtivos = 0;
    // The runs of the profiles, reversed back to their own sense after a
    // single mirror.
    struct Trecho {
        int32_t inicio, fim, flags;
    };
    std::vector<Trecho> trechos;
    for (int32_t k = 2; k <= linha.tokensEmUso; ++k) {
        const Token& t = linha.token(k);
        auto eh = [&t](kw::Celula c) { return ehPalavraChave(t, c); };
        if (lerOpcao(t, escala, angulo, espelhoX, espelhoY)) {
            opcoes = true;
            continue;
        }
        if (!opcoes || !(std::fabs(t.valor) <= limiteElementos)) continue;
        const int32_t n = static_cast<int32_t>(std::fabs(arredondarParaPar(t.valor)));
        const int32_t tipo = eh(kw::ELEM_P) ? tipoPonto : eh(kw::ELEM_L) ? tipoReta : eh(kw::ELEM_C) ? tipoCirculo : 0;
        if (tipo != 0) {
            if (n > maiorNumeroDeElementos(tipo)) continue;
            const Elemento e = obterElementoPLC(tipo, n, false);
            if (e.tipo == tipo) acrescentar(composto, e);
        } else if (eh(kw::ELEM_PF)) {
            if (!existePerfil(n)) continue;
            Perfil copia = std::as_const(d.tabelaPerfis)[em(n)];
            copia.elementosAtivos = std::min<int32_t>(copia.elementosAtivos, static_cast<int32_t>(copia.elementos.size()));
            // A profile named negative is cut clockwise. A single mirror's
            // turn of the sense is undone for every profile below, so the
            // sense is set here as the profile stands, before any mirror:
            // weighing the area by the mirrors as well would undo the turn
            // twice and leave a mirrored copy anticlockwise.
            if (t.valor < 0 && calcularAreaPerfil(copia) > 0) inverterSentidoPerfil(copia);
            if (offset != 0 && (!soFechados || testarPerfilFechado(copia))) {
                Perfil paralelo;
                // True when the profile cannot be offset: it is left out.
                if (calcularPerfilParalelo(copia, offset, paralelo, false)) continue;
                paralelo.flags = copia.flags;
                paralelo.auxiliaresAtivos = 0;
                paralelo.ordem = copia.ordem;
                paralelo.chave = copia.chave;
                copia = paralelo;
            }
            const int32_t inicio = composto.elementosAtivos;
            const int32_t auxiliares = std::min<int32_t>(copia.auxiliaresAtivos, static_cast<int32_t>(copia.auxiliares.size()));
            for (int32_t i = 0; i < copia.elementosAtivos; ++i) {
                Elemento e = copia.elementos[em(i)];
                e.nome = copia.chave;
                e.definicao = formatarNumero(copia.ordem, "...9..");
                acrescentar(composto, e);
                if (i < auxiliares) {
                    Elemento a = copia.auxiliares[em(i)];
                    a.nome = std::to_string(copia.flags);
                    composto.auxiliares[em(composto.elementosAtivos - 1)] = a;
                }
            }
            if ((copia.flags & 3) != 0) composto.auxiliaresAtivos = composto.elementosAtivos;
            trechos.push_back({inicio, composto.elementosAtivos, copia.flags});
        } else if (eh(kw::ELEM_CONJ)) {
            if (!existeConjunto(n)) continue;
            const ConjuntoPontos& c = d.tabelaConjuntos[em(n)];
            for (int32_t i = 0; i < c.numPontos && em(i) < c.pontos.size(); ++i) {
                Elemento p = c.pontos[em(i)];
                p.nome = c.nome;
                acrescentar(composto, p);
            }
        }
    }
    composto.xReferencia = referencia.x;
    composto.yReferencia = referencia.y;
    const int32_t auxiliares = composto.auxiliaresAtivos;
    // Every auxiliary beside an element goes with it, whatever the count the
    // composite ends with.
    composto.auxiliaresAtivos = composto.elementosAtivos;
    transformarPerfil(composto, girar ? angulo : 0, 0, 0, escala, espelhoX, espelhoY);
    composto.auxiliaresAtivos = auxiliares;
    // One mirror turns each contour's sense round: each profile is taken
    // back on its own, so that the objects keep their order.
    if (espelhoX * espelhoY < 0)
        for (const Trecho& r : trechos) {
            Perfil trecho;
            trecho.elementos.assign(composto.elementos.begin() + r.inicio, composto.elementos.begin() + r.fim);
            trecho.auxiliares.assign(composto.auxiliares.begin() + r.inicio, composto.auxiliares.begin() + r.fim);
            trecho.elementosAtivos = trecho.auxiliaresAtivos = r.fim - r.inicio;
            trecho.flags = r.flags | 1;  // the auxiliaries beside the elements turn with them
            inverterSentidoPerfil(trecho);
            std::copy(trecho.elementos.begin(), trecho.elementos.end(), composto.elementos.begin() + r.inicio);
            std::copy(trecho.auxiliares.begin(), trecho.auxiliares.end(), composto.auxiliares.begin() + r.inicio);
        }
    calcularCaixaPerfil(composto);
}

void separarSubperfis(GeometriaPeca& peca, const Perfil& composto) {
    const std::string pf = palavraChave(kw::ELEM_PF);
    peca.numPerfis = 0;
    peca.perfis.assign(1, Perfil{});
    const int32_t n = std::min<int32_t>(composto.elementosAtivos, static_cast<int32_t>(composto.elementos.size()));
    for (int32_t i = 0; i < n;) {
        const std::string& rotulo = composto.elementos[em(i)].nome;
        if (rotulo.compare(0, pf.size(), pf) != 0) {
            ++i;
            continue;
        }
        Perfil sub;
        sub.elementos.clear();
        int32_t j = i;
        while (j < n && composto.elementos[em(j)].nome == rotulo) sub.elementos.push_back(composto.elementos[em(j++)]);
        sub.elementosAtivos = j - i;
        sub.ordem = static_cast<float>(std::atof(composto.elementos[em(i)].definicao.str().c_str()));
        peca.perfis.push_back(std::move(sub));
        ++peca.numPerfis;
        i = j;
    }
    peca.x = composto.xReferencia;
    peca.y = composto.yReferencia;
}

void atualizarPecaEncaixe() {
    const EstadoAplicacao& e = estadoAplicacao;
    perfilEmMovimento = e.perfilAplicado;
    perfilEmMovimento.zBase = perfilEmMovimento.zTopo;
    const double xr = perfilEmMovimento.xReferencia, yr = perfilEmMovimento.yReferencia;
    perfilEmMovimento.xReferencia = perfilEmMovimento.yReferencia = 0;
    transformarPerfil(perfilEmMovimento, e.anguloAplicacao, 0, 0, e.escalaAplicacao, e.espelharXAplicacao,
                      e.espelharYAplicacao);
    perfilEmMovimento.xReferencia = xr;
    perfilEmMovimento.yReferencia = yr;
    atualizarCaixasPerfil(perfilEmMovimento);
    // While a part is nested by hand the collision tests see the same outline.
    if (encaixeInterativoAtivo) {
        separarSubperfis(pecaEncaixeAtual, perfilEmMovimento);
        reconstruirContornosPeca(pecaEncaixeAtual, 1, 0);
    }
}

void prepararGeometriaAplicada(const std::string& texto) {
    if (texto.empty()) return;
    LinhaPrograma linha;
    linha.texto = texto;
    if (analisarLinha(linha, true) != 0) return;
    EstadoAplicacao& e = estadoAplicacao;
    const Token& t1 = linha.token(1);
    e.palavraAplicacao = t1.nome;
    const auto comeca = [&t1](kw::Celula c) {
        const std::string& p = palavraChave(c);
        return !p.empty() && t1.nome.compare(0, p.size(), p) == 0;
    };
    bool noCentro = false;
    const bool catalogo = comeca(kw::PFCAT);
    if (comeca(kw::NEST)) {
        e.textoAplicacao = linha.token(2).texto;
        noCentro = true;
    } else if (catalogo) {
        const std::string& t = linha.token(2).texto;
        e.textoAplicacao = t.size() >= 2 ? t.substr(1, t.size() - 2) : "";
    } else if (comeca(kw::APL)) {
        e.textoAplicacao.clear();
        noCentro = true;
    } else if (comeca(kw::ELEM_PF)) {
        e.textoAplicacao = linha.token(2).texto;
    }
    e.espelharXAplicacao = e.espelharYAplicacao = 1;
    e.escalaAplicacao = 1;
    e.anguloAplicacao = 0;
    // The parameters are the apply state's; the objects are gathered as
    // they stand, about the origin.
    std::string objetos, absolutos;
    bool opcoes = false;
    for (int32_t k = 2; k <= linha.tokensEmUso; ++k) {
        const Token& t = linha.token(k);
        auto eh = [&t](kw::Celula c) { return ehPalavraChave(t, c); };
        if (lerOpcao(t, e.escalaAplicacao, e.anguloAplicacao, e.espelharXAplicacao, e.espelharYAplicacao)) {
            opcoes = true;
        } else if (opcoes && (eh(kw::ELEM_P) || eh(kw::ELEM_L) || eh(kw::ELEM_C) || eh(kw::ELEM_PF) ||
                              eh(kw::ELEM_CONJ))) {
            objetos += ", " + t.texto;
            // A profile named negative is gathered as it is stored: only the
            // repetition itself takes it reversed.
            absolutos += "," + t.nome + numeroCurto(std::fabs(t.valor));
        }
    }
    // The composite itself: the objects untransformed, each profile by its
    // absolute number, with the collision margin's parallel for a closed one.
    LinhaPrograma soObjetos;
    soObjetos.texto = palavraChave(kw::NEST) + "," + palavraChave(kw::NEST_SCA) + "1" + absolutos;
    Perfil composto;
    // The outline hanging on the cursor is the one the collision test sees:
    // each closed profile grown by the sheet's distance between parts.
    const double margem = distanciaEntrePecasDaChapa();
    if (analisarLinha(soObjetos, true) == 0) lerOpcoesAplicarPerfil(composto, Elemento{}, soObjetos, margem, true, true);
    if (catalogo) {
        tipoDeBanco = 0;
        Perfil doBanco;
        if (procurarPerfilNoBanco(e.textoAplicacao, doBanco)) composto = doBanco;
    }
    composto.xReferencia = composto.yReferencia = 0;
    if (noCentro && composto.elementosAtivos > 0) {
        const Elemento centro = calcularCentroDoPerfil(composto);
        composto.xReferencia = centro.x;
        composto.yReferencia = centro.y;
        transformarPerfil(composto, 0, 0, 0, 1, 1, 1);
        composto.xReferencia = composto.yReferencia = 0;
    }
    calcularCaixaPerfil(composto);
    composto.nome = objetos.size() >= 2 ? objetos.substr(2) : "";
    e.perfilAplicado = composto;
    atualizarPecaEncaixe();
    apagarElementosDaLinha(0);
}

void esvaziarGeometriaAplicada() { perfilEmMovimento = Perfil{}; }

CodigoMensagem montarComandoAplicarPerfil(LinhaPrograma& linha) {
    const Documento& d = documentoAtual;
    const Token& t2 = linha.token(2);
    const std::string objeto = t2.nome + numeroCurto(t2.valor);
    std::vector<std::string> posicoes;
    std::string escala, extra;
    double anguloInicial = 0, passo = 0;
    for (int32_t k = 3; k <= linha.tokensEmUso; ++k) {
        const Token& t = linha.token(k);
        auto eh = [&t](kw::Celula c) { return ehPalavraChave(t, c); };
        if (eh(kw::ELEM_P)) {
            const Elemento p = obterElementoPLC(tipoPonto, arredondarInteiroLimitado(t.valor), true);
            if (p.tipo != tipoPonto) return 1;
            posicoes.push_back(p.nome.empty() ? formatarPontoDoElemento(p) : p.nome.str());
        } else if (eh(kw::ELEM_CONJ)) {
            const int32_t n = arredondarInteiroLimitado(t.valor);
            if (!existeConjunto(n)) {
                reportarErro(1, linha.texto, t.texto, "", true);
                return 1;
            }
            const ConjuntoPontos& c = d.tabelaConjuntos[em(n)];
            for (int32_t i = 0; i < c.numPontos && em(i) < c.pontos.size(); ++i)
                posicoes.push_back(formatarPontoDoElemento(c.pontos[em(i)]));
        } else if (eh(kw::NEST_SCA)) {
            escala += "," + palavraChave(kw::NEST_SCA) + t.sufixo;
        } else if (eh(kw::BANPF_A)) {
            anguloInicial = t.valor == valorAusente ? 0 : t.valor;
        } else if (eh(kw::BANPF_AI)) {
            passo = t.valor == valorAusente ? 0 : t.valor;
        } else if (eh(kw::ELEM_PF)) {
            extra += "," + palavraChave(kw::ELEM_PF) + numeroCurto(t.valor);
        }
    }
    // A statement with nowhere to place its object would do nothing and
    // still succeed.
    if (posicoes.empty()) {
        reportarErro(erroSemPosicao, linha.texto, "", "", true);
        return 1;
    }
    if (escala.empty()) escala = "," + palavraChave(kw::NEST_SCA) + "1";
    for (size_t k = 0; k < posicoes.size(); ++k) {
        const double angulo = anguloInicial + static_cast<double>(k) * passo;
        // The object stands before the options, where the repetition takes
        // no object: it is named again after them, so that the copy is made
        // with the object's own origin at the position.
        const std::string repeticao = palavraChave(kw::REPGEO) + "," + objeto + "," + posicoes[k] + escala + "," +
                                      palavraChave(kw::BANPF_A) + formatarNumero(angulo, "...3..") + "," + objeto +
                                      extra;
        if (const CodigoMensagem r = executarLinhaComposta(repeticao, ModoLinha::executar); r != 0) return r;
    }
    return 0;
}

void retirarPerfilDaColocacao(const Perfil& perfil) {
    Documento& d = documentoAtual;
    const int32_t p = perfil.indiceColocacao;
    if (p >= 1 && p <= d.numEncaixes() && em(p) < d.pecasEncaixadas.size()) {
        GeometriaPeca& g = d.pecasEncaixadas[em(p)];
        for (int32_t c = 1; c <= g.numPerfis && em(c) < g.perfis.size(); ++c) {
            if (g.perfis[em(c)].chave != perfil.chave) continue;
            g.perfis.erase(g.perfis.begin() + c);
            if (em(c) < g.poligonos.size()) g.poligonos.erase(g.poligonos.begin() + c);
            --g.numPerfis;
            reconstruirContornosPeca(g, 1, 0);
            break;
        }
    }
    const int32_t peca = static_cast<int32_t>(perfil.ordem);
    if (peca > 0 && static_cast<float>(peca) == perfil.ordem && peca <= d.numPecas() && em(peca) < d.tabelaPecas.size())
        d.tabelaPecas[em(peca)].colocadas = contarCopiasNaChapa(peca);
}

void cancelarColocacao(int32_t numero) {
    Documento& d = documentoAtual;
    if (numero < 1 || numero > d.numEncaixes() || em(numero) >= d.pecasEncaixadas.size()) return;
    // Each deletion takes its profile out of this very list: the members
    // are read before the first one goes.
    std::vector<int32_t> perfis;
    const GeometriaPeca& g = d.pecasEncaixadas[em(numero)];
    for (int32_t c = 1; c <= g.numPerfis && em(c) < g.perfis.size(); ++c)
        if (const int32_t n = numeroDaChave(g.perfis[em(c)].chave)) perfis.push_back(n);
    for (int32_t n : perfis) cancelarPerfil(n);
    GeometriaPeca& vazia = d.pecasEncaixadas[em(numero)];
    vazia.numPerfis = 0;
    vazia.perfis.resize(1);
    vazia.poligonos.resize(1);
}

CodigoMensagem executarAPLICA(LinhaPrograma& linha) {
    const std::string& sup = palavraChave(kw::SUP);
    if (!sup.empty() && linha.token(2).nome == sup) return 0;
    return montarComandoAplicarPerfil(linha);
}

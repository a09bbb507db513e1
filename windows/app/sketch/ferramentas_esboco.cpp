// The sketch toolbar's construction tools: points, lines and circles from
// picks. Every tool is a loop of picks, one statement composed from keyword
// cells, references and typed texts, executed in store mode, until cancel.
#include "windows/app/sketch/ferramentas_esboco.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "windows/app/calculator/calculadora.h"
#include "windows/app/dialogs/dialogo_parametros.h"
#include "windows/app/main/janela_principal.h"
#include "windows/app/main/selecao_janela.h"
#include "windows/app/main/tabela_comandos.h"
#include "windows/app/sketch/previa_cursor.h"
#include "windows/view/previa_forma.h"
#include "model/angulos.h"
#include "kernel/geometry/elementos.h"
#include "kernel/geometry/formatacao.h"
#include "statements/geometry/entrada_pontos.h"
#include "statements/geometry/instrucoes_geometria.h"
#include "statements/geometry/operacoes_elementos.h"
#include "kernel/nucleo/nucleo_construcoes.h"
#include "kernel/nucleo/nucleo_intersecoes.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "kernel/nucleo/nucleo_projecoes.h"
#include "kernel/nucleo/nucleo_testes.h"
#include "kernel/geometry/servicos_geometria.h"
#include "language/expressoes.h"
#include "language/funcoes_formula.h"
#include "language/interpretador.h"
#include "model/parametros_sistema.h"
#include "platform/widgets/caixas.h"
#include "texts/erros.h"
#include "texts/listas.h"
#include "vocabulary/palavras_chave.h"
#include "windows/view/ferramentas_vista.h"
#include "drawing/redesenho.h"
#include "windows/view/selecao.h"
#include "statements/display/visibilidade.h"
#include "texts/codigo_mensagem.h"
#include "language/leitura_valores.h"
#include "windows/app/main/estado_janela.h"

namespace {

// Messages of the tools.
constexpr CodigoMensagem mensagemRetasParalelas{22};
constexpr CodigoMensagem mensagemSemIntersecao{23};
constexpr CodigoMensagem mensagemTangenciaImpossivel{27};
constexpr CodigoMensagem mensagemFecharPolilinha{48};
constexpr CodigoMensagem mensagemRaioAusente{93};
constexpr CodigoMensagem mensagemValorAusente{114};


// A pick kept for after the next one: the record and its reference text.
struct Escolha {
    Elemento e;
    std::string ref;
};

// One pick of the kinds in `mascara`; the result of the pick request.
int32_t pedir(EstadoJanela& estado, int32_t mascara, ModoPrevia modo, Escolha* copia = nullptr) {
    const int32_t r = pedirSelecao(estado, mascara, modo);
    if (copia) *copia = {elementoAtual, referenciaSelecionada};
    return r;
}

Escolha atual() { return {elementoAtual, referenciaSelecionada}; }

void armazenar(const std::string& texto) {
    executarLinha(texto, ModoLinha::gravar);
    referenciaSelecionada.clear();
}

// The tool flag the sketch's pick rules read, set for the tool's whole run.
struct FerramentaEmCurso {
    FerramentaEmCurso() { selecaoDeFerramenta = true; }
    ~FerramentaEmCurso() { selecaoDeFerramenta = false; }
    FerramentaEmCurso(const FerramentaEmCurso&) = delete;
    FerramentaEmCurso& operator=(const FerramentaEmCurso&) = delete;
};

double distancia(const Elemento& a, const Elemento& b) { return std::hypot(a.x - b.x, a.y - b.y); }
// A typed value through the calculator: false when cancelled; `texto`
// keeps what was typed, since statements carry the text, not the number.
// OK on an empty line is a missing value, not a cancel: said, and asked
// again. A line that does not evaluate was reported by the evaluator.
bool pedirTexto(kw::Celula palavra, std::string& texto, double& valor) {
    while (true) {
        valor = pedirValorCalculadora("", palavraChave(palavra), &texto);
        if (std::fabs(valor) < valorAusente && !texto.empty()) return true;
        if (!texto.empty() || calculadoraCancelada()) return false;
        reportarErro(palavra == kw::CIRC_R ? mensagemRaioAusente : mensagemValorAusente, "", "", "", true);
    }
}

void construirPonto(EstadoJanela& estado) {
    while (true) {
        estado.interacao.estadoSelecao = 0;
        if (pedir(estado, 129, ModoPrevia::nenhuma) < 0) return;
        armazenar(gerarNomeAutomaticoElemento(tipoPonto) + ", " + referenciaSelecionada);
    }
}

void construirPontoIntermediario(EstadoJanela& estado) {
    while (true) {
        Escolha a;
        if (pedir(estado, 129, ModoPrevia::nenhuma, &a) < 1) return;
        if (pedir(estado, 129, ModoPrevia::nenhuma) < 1) return;
        armazenar(gerarNomeAutomaticoElemento(tipoPonto) + ", " + a.ref + ", " + referenciaSelecionada);
    }
}

void construirPontoIntersecao(EstadoJanela& estado) {
    while (true) {
        Escolha a, b;
        if (pedir(estado, 6, ModoPrevia::nenhuma, &a) < 1) return;
        if (pedir(estado, 6, ModoPrevia::nenhuma, &b) < 1) return;
        Elemento s1, s2;
        int32_t mascara = 0;
        double tol = 0;
        const int32_t n = calcularIntersecaoDeElementos(a.e, b.e, s1, s2, mascara, tol, true);
        if (n == 0) {
            const bool retas = a.e.tipo == tipoReta && b.e.tipo == tipoReta;
            reportarErro(retas ? mensagemRetasParalelas : mensagemSemIntersecao, a.ref, b.ref, "", true);
            referenciaSelecionada.clear();
            continue;
        }
        std::string texto = gerarNomeAutomaticoElemento(tipoPonto) + ", ";
        // The point statement takes its second solution by a leading "-":
        // on the line when the first element is one, else on the second.
        if (n > 1 && distancia(s1, cursorElementos[0]) < distancia(s2, cursorElementos[0]))
            texto += a.ref + ", " + b.ref;
        else if (a.e.tipo == tipoReta)
            texto += "-" + a.ref + ", " + b.ref;
        else
            texto += a.ref + ", -" + b.ref;
        armazenar(texto);
    }
}

void construirPontoProjetado(EstadoJanela& estado) {
    Escolha p;
    if (pedir(estado, 1, ModoPrevia::nenhuma, &p) < 1) return;
    while (true) {
        if (pedir(estado, 6, ModoPrevia::nenhuma) < 1) return;
        armazenar(gerarNomeAutomaticoElemento(tipoPonto) + ", " + p.ref + ", " + referenciaSelecionada);
    }
}

void construirLinha(EstadoJanela& estado) {
    while (true) {
        estado.interacao.estadoSelecao = 0;
        Escolha a, b;
        if (pedir(estado, 133, ModoPrevia::nenhuma, &a) < 0) return;
        if (pedir(estado, 133, ModoPrevia::reta, &b) < 0) return;
        std::string texto = gerarNomeAutomaticoElemento(tipoReta);
        // Shift at the second click takes the circle's other side.
        texto += (a.e.tipo == tipoCirculo && (estado.interacao.teclasModificadoras & 1)) ? ", -" + a.ref : ", " + a.ref;
        const double lado = calcularAnguloEntreTresPontos(b.e, a.e, cursorElementos[0]) * sinal(b.e.raio);
        texto += (lado < 0 && b.e.tipo == tipoCirculo) ? ", -" + b.ref : ", " + b.ref;
        // Ctrl at the click: the line at the stepped angle of the preview,
        // on a circle at the crossing nearer the cursor.
        if ((estado.interacao.teclasModificadoras & 2) && !textoAnguloPrevia.empty()) {
            texto += ", " + textoAnguloPrevia;
            if (b.e.tipo == tipoCirculo) {
                Elemento s1, s2;
                int32_t m = 0;
                double tol = 0;
                if (calcularIntersecaoDeElementos(elementoEmConstrucao, b.e, s1, s2, m, tol, true) > 1 &&
                    distancia(s2, cursorElementos[0]) < distancia(s1, cursorElementos[0]))
                    texto += ", " + palavraChave(kw::CIRC_SI);
            }
        }
        armazenar(texto);
    }
}

void construirBissetriz(EstadoJanela& estado) {
    while (true) {
        Escolha l[2];
        Elemento f[2];
        // A click on empty space starts the pair again.
        int32_t r = 1;
        for (int i = 0; i < 2 && r > 0; ++i) {
            r = pedir(estado, 2, ModoPrevia::nenhuma, &l[i]);
            projetarPontoNoElemento(cursorElementos[1], l[i].e, f[i]);
        }
        if (r < 0) return;
        if (r == 0) {
            referenciaSelecionada.clear();
            continue;
        }
        const Escolha &l1 = l[0], &l2 = l[1];
        const Elemento &f1 = f[0], &f2 = f[1];
        std::string s1, s2;
        Elemento x, x2;
        int32_t mascara = 0;
        double tol = 0;
        if (calcularIntersecaoDeElementos(l1.e, l2.e, x, x2, mascara, tol, true) > 0) {
            if (calcularDistanciaNoElemento(l1.e, x, f1) < 0) s1 = "-";
            if (calcularDistanciaNoElemento(l2.e, x, f2) < 0) s2 = "-";
        }
        armazenar(gerarNomeAutomaticoElemento(tipoReta) + ", " + s1 + l1.ref + ", " + s2 + l2.ref);
    }
}

void construirParalelaDistancia(EstadoJanela& estado) {
    std::string t;
    double valor = 0;
    if (!pedirTexto(kw::PONTO_D, t, valor)) return;
    while (true) {
        if (pedir(estado, 6, ModoPrevia::nenhuma) < 1) return;
        const Escolha e = atual();
        double d = 0;
        testarPontoNoElemento(0, cursorElementos[0], e.e, d);
        std::string rt = t;
        ajustarSinalReferencia(rt, d > 0 ? 1 : -1);
        const int32_t tipo = e.e.tipo == tipoReta ? tipoReta : tipoCirculo;
        armazenar(gerarNomeAutomaticoElemento(tipo) + ", " + e.ref + ", " + palavraChave(kw::PONTO_D) + rt);
    }
}

void construirCirculoCentroRaio(EstadoJanela& estado) {
    std::string t;
    double valor = 0;
    if (!pedirTexto(kw::CIRC_R, t, valor)) return;
    const std::string raio = palavraChave(kw::CIRC_R) + t;
    // The circle of the typed radius follows the cursor by its centre.
    Elemento circulo;
    circulo.tipo = tipoCirculo;
    circulo.raio = std::fabs(valor) * parametrosSistema.fatorUnidade;
    circulo.fim = doisPiSistema;
    while (true) {
        perfilEmDefinicao = Perfil{};
        perfilEmDefinicao.elementos.assign(1, circulo);
        perfilEmDefinicao.elementosAtivos = 1;
        const int32_t r = pedir(estado, 129, ModoPrevia::elementoEmDefinicao);
        perfilEmDefinicao = Perfil{};
        previaAtiva = 0;
        if (r < 0) return;
        armazenar(gerarNomeAutomaticoElemento(tipoCirculo) + ", " + referenciaSelecionada + ", " + raio);
    }
}

void construirCirculoCentroTangente(EstadoJanela& estado) {
    while (true) {
        Escolha c, k;
        if (pedir(estado, 129, ModoPrevia::nenhuma, &c) < 0) return;
        if (pedir(estado, 135, ModoPrevia::circulo, &k) < 0) return;
        std::string texto = gerarNomeAutomaticoElemento(tipoCirculo) + ", " + c.ref + ", ";
        if (k.e.tipo == tipoCirculo) {
            // The two tangencies lie where the line through both centres
            // meets the picked circle: the one on the picked centre's side
            // or the opposite one; the click's side chooses, whether the
            // centre is outside the circle or inside it.
            const double d = distancia(c.e, k.e);
            bool oposta = false;
            if (d > 0) {
                Elemento perto, longe;
                perto.x = k.e.x + std::fabs(k.e.raio) * (c.e.x - k.e.x) / d;
                perto.y = k.e.y + std::fabs(k.e.raio) * (c.e.y - k.e.y) / d;
                longe.x = 2 * k.e.x - perto.x;
                longe.y = 2 * k.e.y - perto.y;
                oposta = distancia(longe, cursorElementos[0]) < distancia(perto, cursorElementos[0]);
            }
            if (oposta ? k.e.raio > 0 : k.e.raio < 0) texto += "-";
        }
        armazenar(texto + k.ref);
    }
}



void construirPontoDigitado(EstadoJanela& estado, EntradaCoordenadas entrada) {
    // The typed point is registered as the pick; its reference stays for
    // the next tool, as a pick's does.
    while (digitarCoordenadas(entrada)) {
        executarLinha(gerarNomeAutomaticoElemento(tipoPonto) + ", " + referenciaSelecionada, ModoLinha::gravar);
        cursorElementos[0].tipo = 0;
    }
}

std::string alternar(const std::string& s) { return s.empty() ? "-" : ""; }

// Each fillet circle is written by two sets of signs: one runs the arc from
// its tangency on `a` to that on `b` round the corner and keeps the sides
// away from it, the other the long way round, keeping the stubs at the
// corner. True when `k` (limited by the search at its two tangencies) is
// the long way: its middle lies farther from the corner it rounds (the
// elements' meeting nearest its centre) than the opposite point of the
// circle. Elements that do not meet have no corner: the shorter arc.
bool arcoPeloOutroLado(const Elemento& k, const Elemento& a, const Elemento& b) {
    const Elemento meio = obterPontoNaFracaoDoElemento(k, 0.5);
    Elemento oposto;
    oposto.x = 2 * k.x - meio.x;
    oposto.y = 2 * k.y - meio.y;
    Elemento s1, s2;
    int32_t mascara = 0;
    double tol = 0;
    const int32_t n = calcularIntersecaoDeElementos(a, b, s1, s2, mascara, tol, true, false, true);
    if (n == 0) return std::fabs(k.fim - k.inicio) > piSistema;
    const Elemento& canto = n > 1 && distancia(s2, k) < distancia(s1, k) ? s2 : s1;
    return distancia(oposto, canto) < distancia(meio, canto);
}

// Whether the fillet `k` leaves a piece of element `e`: its tangency on `e`
// (the arc's start for the first element, its end for the second) must lie
// ahead of `e`'s start when `e` keeps its start, behind its end otherwise.
// A whole circle keeps an arc wherever it is cut.
bool ladoMantido(const Elemento& e, const Elemento& k, int32_t extremoDoArco, bool mantemInicio) {
    if (e.tipo == tipoCirculo && testarCirculoCompleto(e)) return true;
    Elemento tangencia, inicio, fim;
    obterPontoDoElemento(extremoDoArco, k, tangencia);
    obterPontoDoElemento(1, e, inicio);
    obterPontoDoElemento(2, e, fim);
    const double resto = mantemInicio ? calcularDistanciaNoElemento(e, inicio, tangencia)
                                      : calcularDistanciaNoElemento(e, tangencia, fim);
    return resto > 0.001;
}

// The circle of a typed radius tangent to two picks; as a fillet (lines and
// circles only) it is marked as a concordance. Of the circles the signs can
// select, the one whose tangency points lie nearest the two clicks is written.
void construirCirculoBitangente(EstadoJanela& estado, bool concordancia) {
    std::string t;
    double valor = 0;
    if (!pedirTexto(kw::CIRC_R, t, valor)) return;
    const double raio = std::fabs(valor) * parametrosSistema.fatorUnidade;
    const int32_t mascara = concordancia ? 6 : 7;
    while (true) {
        Escolha e1, e2;
        const int32_t r1 = pedir(estado, mascara, ModoPrevia::nenhuma, &e1);
        if (r1 < 0) return;
        if (r1 == 0) {
            referenciaSelecionada.clear();
            continue;
        }
        Elemento f1, f2;
        projetarPontoNoElemento(cursorElementos[1], e1.e, f1);
        int32_t r2 = 0;
        while ((r2 = pedir(estado, mascara, ModoPrevia::nenhuma, &e2)) == 0) {
        }
        if (r2 < 0) return;
        if (!testarElementosDiferentes(e1.e, e2.e, true, 0.001)) {
            referenciaSelecionada.clear();
            continue;
        }
        projetarPontoNoElemento(cursorElementos[1], e2.e, f2);
        double melhor = valorAusente;
        std::string s1, s2;
        int sinalRaio = 1;
        Elemento k;
        Elemento a = e1.e, b = e2.e;
        const auto tentar = [&](double r, const char* sa, const char* sb, int sr) {
            Elemento c;
            if (criarCirculoTangenteDoisElementos(a, b, c, r, 1) != 0) return;
            Elemento pe;
            const double d = std::fabs(projetarPontoNoElemento(f1, c, pe)) + std::fabs(projetarPontoNoElemento(f2, c, pe));
            if (d < melhor) {
                melhor = d;
                s1 = sa;
                s2 = sb;
                sinalRaio = sr;
                k = c;
            }
        };
        tentar(raio, "", "", 1);
        if (a.tipo != tipoPonto || b.tipo != tipoPonto) tentar(-raio, "", "", -1);
        if (b.tipo != tipoPonto) {
            inverterElemento(b);
            tentar(raio, "", "-", 1);
            tentar(-raio, "", "-", -1);
        }
        if (a.tipo != tipoPonto) {
            inverterElemento(a);
            b = e2.e;
            tentar(raio, "-", "", 1);
            tentar(-raio, "-", "", -1);
            if (b.tipo != tipoPonto) {
                inverterElemento(b);
                tentar(raio, "-", "-", 1);
                tentar(-raio, "-", "-", -1);
            }
        }
        if (melhor >= valorAusente) {
            reportarErro(mensagemTangenciaImpossivel, "", "", "", true);
            referenciaSelecionada.clear();
            continue;
        }
        if (concordancia && arcoPeloOutroLado(k, e1.e, e2.e)) {
            sinalRaio = -sinalRaio;
            s1 = alternar(s1);
            s2 = alternar(s2);
        }
        // The fillet keeps each picked side from its tangency point on: a
        // tangency at or beyond that side's far end leaves nothing to keep.
        if (concordancia && !(ladoMantido(e1.e, k, 1, s1.empty()) && ladoMantido(e2.e, k, 2, !s2.empty()))) {
            reportarErro(mensagemTangenciaImpossivel, e1.ref, e2.ref, "", true);
            referenciaSelecionada.clear();
            continue;
        }
        std::string rt = t;
        ajustarSinalReferencia(rt, sinalRaio);
        std::string texto = gerarNomeAutomaticoElemento(tipoCirculo) + "," + s1 + e1.ref + "," + s2 + e2.ref + "," +
                            palavraChave(kw::CIRC_R) + rt;
        if (concordancia) texto += ", " + palavraChave(kw::CIRC_CC);
        armazenar(texto);
    }
}

// The picks so far shown emphasised.
void realcar(const Escolha* escolhas, int n) {
    perfilRealcado = Perfil{};
    for (int i = 0; i < n; ++i) perfilRealcado.elementos.push_back(escolhas[i].e);
    perfilRealcado.elementos.emplace_back();
    perfilRealcado.elementosAtivos = n;
    perfilRealcado.marca = 1;
    realceAtivo = 1;
    atualizarTela();
}

// The arc or circle tangent to three picks; the circle through the three
// clicks tells which side of each picked circle, and its centre goes along
// as the hint among the solutions.
void construirCirculoTritangente(EstadoJanela& estado, bool arco) {
    while (true) {
        Escolha e[3];
        Elemento c[3];
        const ModoPrevia modos[3] = {ModoPrevia::nenhuma, ModoPrevia::reta, ModoPrevia::arcoTresPontos};
        for (int i = 0; i < 3; ++i) {
            if (pedir(estado, 135, modos[i], &e[i]) < 0) return;
            c[i] = cursorElementos[0];
            realcar(e, i + 1);
        }
        Elemento k;
        criarCirculoPorTresPontos(c[0], c[1], c[2], k);
        std::string s[3];
        for (int i = 0; i < 3; ++i) {
            if (e[i].e.tipo != tipoCirculo) continue;
            Elemento pe;
            projetarPontoNoElemento(k, e[i].e, pe);
            Elemento oposto;
            oposto.x = 2 * e[i].e.x - pe.x;
            oposto.y = 2 * e[i].e.y - pe.y;
            if (distancia(c[i], oposto) < distancia(c[i], pe)) s[i] = "-";
        }
        Elemento centro;
        centro.tipo = tipoPonto;
        centro.x = k.x;
        centro.y = k.y;
        const std::string nome =
            palavraChave(arco ? kw::ELEM_A : kw::ELEM_C) + formatarNumero(obterPrimeiroIndiceLivre(tipoCirculo), "...0..");
        const std::string texto = nome + "," + s[0] + e[0].ref + "," + s[1] + e[1].ref + "," + s[2] + e[2].ref + ", " +
                                  formatarPontoDoElemento(centro, -1);
        executarLinha(texto, ModoLinha::gravar);
        perfilRealcado.elementosAtivos = 0;
        referenciaSelecionada.clear();
    }
}

// Chained lines from point to point; Shift at a click makes that point the
// middle of an arc to the next one. Each piece starts at the end of the last.
void construirPolilinha(EstadoJanela& estado) {
    estado.interacao.estadoSelecao = 0;
    Escolha p;
    if (pedir(estado, 129, ModoPrevia::nenhuma, &p) < 0) return;
    std::string inicio, nome;
    while (true) {
        Escolha q;
        if (pedir(estado, 129, ModoPrevia::reta, &q) < 0) break;
        std::string texto;
        if (estado.interacao.teclasModificadoras & 1) {
            Escolha fim;
            if (pedir(estado, 129, ModoPrevia::arcoTresPontos, &fim) < 0) break;
            // The arc takes the circle table's next number under the arc word.
            nome = gerarNomeAutomaticoElemento(tipoCirculo);
            texto = palavraChave(kw::ELEM_A) + nome.substr(palavraChave(kw::ELEM_C).size()) + ", " + p.ref + ", " + q.ref + ", " + fim.ref;
            q = fim;
        } else {
            nome = gerarNomeAutomaticoElemento(tipoReta);
            texto = nome + ", " + p.ref + ", " + q.ref;
            if ((estado.interacao.teclasModificadoras & 2) && !textoAnguloPrevia.empty()) {
                // The stepped line of the preview: its end is the pick now.
                texto += ", " + textoAnguloPrevia;
                Elemento fim;
                obterPontoDoElemento(2, elementoEmConstrucao, fim);
                fim.tipo = tipoPonto;
                registrarSelecao(fim, formatarPontoDoElemento(fim, -1));
                q = atual();
            }
        }
        executarLinha(texto, ModoLinha::gravar);
        p = {q.e, "(pe, " + nome + ")"};
        if (inicio.empty()) inicio = "(pi, " + nome + ")";
        referenciaSelecionada.clear();
    }
    // Only a polyline of more than one piece is offered to be closed.
    if (inicio.empty() || inicio == "(pi, " + nome + ")") return;
    const Elemento a = resolverExpressaoElemento(inicio), b = resolverExpressaoElemento(p.ref);
    if (a.tipo == tipoVazio || b.tipo == tipoVazio || distancia(a, b) <= 0.001) return;
    if (plataforma::mostrarCaixa(obterMensagemGeral(mensagemFecharPolilinha), plataforma::Botoes::simNao,
                                 plataforma::Icone::pergunta, "Orvane") == plataforma::respostaSim)
        executarLinha(gerarNomeAutomaticoElemento(tipoReta) + ", " + p.ref + ", " + inicio, ModoLinha::gravar);
}

// A chamfer between two lines by two sides, or a side and an angle; one
// click at a corner takes both lines there.
void construirChanfro(EstadoJanela& estado) {
    std::string chave = "LCH", mascara;
    std::vector<std::string> respostas(33);
    if (!mostrarDialogoParametros(estado, chave, respostas, 0, mascara)) return;
    const std::string lado1 = respostas[1], lado2 = respostas[2], angulo = respostas[3];
    const std::string palavraD = palavraChave(kw::PONTO_D);
    std::string d1, d2;
    bool porAngulo = false;
    if (!lado1.empty()) d1 = palavraD + lado1;
    if (!lado2.empty()) d2 = palavraD + lado2;
    else if (!angulo.empty()) porAngulo = true;
    else d2 = d1;
    // A bad side is reported once, here; the statement carries the texts.
    for (std::string lado : {lado1, lado2})
        if (!lado.empty()) avaliarExpressao(lado, true);
    const auto candidato = [&estado](size_t i) -> Escolha {
        if (i < estado.selecao.listaSelecao.size()) return {estado.selecao.listaSelecao[i], estado.selecao.listaSelecao[i].nome};
        return atual();
    };
    while (true) {
        if (pedir(estado, 2, ModoPrevia::nenhuma) < 0) return;
        const Escolha l1 = candidato(0);
        const bool umaSo = numListaSelecao(estado.selecao) < 2;
        const Escolha l2Canto = candidato(1);
        Elemento f1, f2;
        projetarPontoNoElemento(cursorElementos[0], l1.e, f1);
        Escolha l2 = l2Canto;
        if (umaSo) {
            int32_t r = 0;
            while ((r = pedir(estado, 2, ModoPrevia::nenhuma)) == 0) {
            }
            if (r < 0) return;
            l2 = candidato(0);
        }
        Elemento x, x2;
        int32_t m = 0;
        double tol = 0;
        if (testarElementosDiferentes(l1.e, l2.e, true, 0.001) &&
            calcularIntersecaoDeElementos(l1.e, l2.e, x, x2, m, tol, true) > 0) {
            projetarPontoNoElemento(cursorElementos[0], l2.e, f2);
            std::string texto = gerarNomeAutomaticoElemento(tipoReta) + ", " + obterSinalDoSentido(l1.e, f1, x) +
                                l1.ref + ", " + d1 + ", " + obterSinalDoSentido(l2.e, x, f2) + l2.ref;
            if (porAngulo)
                texto += ", " + palavraChave(kw::PONTO_A) + (obterSentidoTresPontos(f1, x, f2) < 0 ? "-" : "") + angulo;
            else
                texto += ", " + d2;
            perfilRealcado.elementosAtivos = 0;
            executarLinha(texto, ModoLinha::gravar);
        }
        referenciaSelecionada.clear();
    }
}

// Parallels to a picked element: through a point or tangent to a circle,
// again and again for the same element.
void construirParalelaTangente(EstadoJanela& estado) {
    Escolha e;
    if (pedir(estado, 135, ModoPrevia::nenhuma, &e) < 1) return;
    while (true) {
        Escolha n;
        int32_t r = 0;
        if (e.e.tipo == tipoPonto) {
            cursorElementos[1] = e.e;
            r = pedir(estado, 135, ModoPrevia::nenhuma, &n);
        } else if (e.e.tipo == tipoCirculo) {
            cursorElementos[1] = e.e;
            r = pedir(estado, 135, ModoPrevia::circulo, &n);
        } else {
            r = pedir(estado, 133, ModoPrevia::perfilArrastado, &n);
        }
        if (r < 0) return;
        const int32_t tipo = e.e.tipo == tipoPonto ? tipoPonto : e.e.tipo == tipoCirculo ? tipoCirculo : tipoReta;
        std::string texto = gerarNomeAutomaticoElemento(tipo);
        texto += tipo == tipoCirculo ? ", (pc," + e.ref + ")" : ", " + e.ref;
        std::string s;
        if (n.e.tipo == tipoCirculo) {
            // Which side of the circle: where its centre lies from the
            // element, against where the click on it does.
            Elemento pe;
            const double d1 = projetarPontoNoElemento(n.e, e.e, pe);
            const double d2 = projetarPontoNoElemento(cursorElementos[1], e.e, pe);
            if (d1 > d2 ? n.e.raio > 0 : n.e.raio < 0) s = "-";
        }
        texto += ", " + s + n.ref;
        if (tipo == tipoCirculo) texto += ", A" + formatarAngulo(e.e.inicio, -1) + ", A" + formatarAngulo(e.e.fim, -1);
        armazenar(texto);
    }
}

bool geometriaEstendidaLigada() {
    if (!janelaPrincipalExiste()) return false;
    plataforma::BarraFerramentas& barra = janelaPrincipal().tb(21);
    const int i = barra.indice("r13");
    return i && barra.valor(i);
}

// Where a limit pick meets the auxiliary line: a point is itself; of two
// crossings on a circle the one nearer `clique` is marked as the second
// (`marcador`); an element the line misses gives its end nearer `extremo`,
// its reference wrapped as that end point.
Elemento limitarAoExtremo(Escolha& e, const Elemento& auxiliar, const Elemento& clique, const Elemento& extremo,
                 std::string& marcador, bool inicio) {
    marcador.clear();
    if (e.e.tipo == tipoPonto) return e.e;
    const std::string si = ", " + palavraChave(kw::CIRC_SI);
    Elemento s1, s2;
    int32_t m = 0;
    double tol = 0;
    const int32_t n = calcularIntersecaoDeElementos(e.e, auxiliar, s1, s2, m, tol, false);
    const bool primeira = n > 0 && (m & mascaraS1EmA), segunda = n > 1 && (m & mascaraS2EmA);
    const bool circulo = e.e.tipo == tipoCirculo;
    if (primeira && segunda) {
        if (circulo && distancia(s2, clique) < distancia(s1, clique)) {
            marcador = si;
            return inicio ? s2 : s1;
        }
        return s1;
    }
    if (segunda) {
        if (circulo) marcador = si;
        return circulo && inicio ? s2 : s1;
    }
    if (primeira) return s1;
    Elemento pi, pe;
    obterPontoDoElemento(1, e.e, pi);
    obterPontoDoElemento(2, e.e, pe);
    if (distancia(pe, extremo) < distancia(pi, extremo)) {
        e.ref = "(pe," + e.ref + ")";
        return pe;
    }
    e.ref = "(pi," + e.ref + ")";
    return pi;
}

// Reversing the line swaps the order of a circle's two crossings along
// it; a point or a line has one crossing, and a marker after it would make
// the statement fail.
void alternarMarcador(std::string& m, const Elemento& limite) {
    if (limite.tipo == tipoCirculo) m = m.empty() ? ", " + palavraChave(kw::CIRC_SI) : "";
}

// A line parallel to the X axis (or the Y axis) at a typed coordinate,
// limited by two picks unless extended geometry is shown.
void construirLinhaEixo(EstadoJanela& estado, bool eixoY) {
    estado.interacao.estadoSelecao = 0;
    while (true) {
        std::string t;
        double valor = 0;
        if (!pedirTexto(eixoY ? kw::PONTO_X : kw::PONTO_Y, t, valor)) return;
        std::string b = palavraChave(eixoY ? kw::PONTO_LY : kw::PONTO_LX) + ", " + palavraChave(eixoY ? kw::PONTO_X : kw::PONTO_Y) + t;
        if (geometriaEstendidaLigada()) {
            armazenar(gerarNomeAutomaticoElemento(tipoReta) + ", " + b);
            continue;
        }
        // A cancelled limit stores nothing: a line without its limit is not
        // what the user was building.
        Escolha e1, e2;
        if (pedir(estado, 135, ModoPrevia::nenhuma, &e1) < 0) {
            referenciaSelecionada.clear();
            continue;
        }
        const double c = eixoY ? valor * parametrosSistema.fatorUnidade
                               : valor * parametrosSistema.fatorRaioDiametro * parametrosSistema.fatorUnidade;
        Elemento p, q, auxiliar;
        p.tipo = q.tipo = tipoPonto;
        p.x = eixoY ? c : 0;
        p.y = eixoY ? 0 : c;
        q.x = eixoY ? c : 1;
        q.y = eixoY ? 1 : c;
        criarRetaPorDoisPontos(p, q, auxiliar);
        std::string m1, m2;
        const Elemento inicio = limitarAoExtremo(e1, auxiliar, cursorElementos[1], cursorElementos[1], m1, true);
        cursorElementos[1] = inicio;
        // The line from its first limit follows the cursor to its end.
        elementoEmConstrucao = auxiliar;
        ajustarLimiteDoElemento(1, elementoEmConstrucao, inicio);
        ajustarLimiteDoElemento(2, elementoEmConstrucao, inicio);
        if (pedir(estado, 135, ModoPrevia::fimDaReta, &e2) < 0) {
            referenciaSelecionada.clear();
            continue;
        }
        const Elemento fim = limitarAoExtremo(e2, auxiliar, cursorElementos[1], cursorElementos[0], m2, false);
        const bool invertida = eixoY ? inicio.y > fim.y : inicio.x > fim.x;
        if (invertida) {
            b = "-" + b;
            if (!eixoY && e1.e.tipo == tipoCirculo) {
                alternarMarcador(m1, e1.e);
                alternarMarcador(m2, e2.e);
            }
        }
        if (invertida && e2.e.tipo == tipoCirculo) {
            alternarMarcador(m1, e1.e);
            alternarMarcador(m2, e2.e);
        }
        armazenar(gerarNomeAutomaticoElemento(tipoReta) + ", " + b + ", " + e1.ref + m1 + ", " + e2.ref + m2);
    }
}

// The angle of the entry boxes: box 1 in degrees, plus the direction of
// the line box 2 names when it names one.
double anguloDasCaixas() {
    double angulo = lerAngulo(valoresDialogoMA[1]);
    if (!valoresDialogoMA[2].empty()) {
        const Elemento base = resolverExpressaoElemento(valoresDialogoMA[2]);
        angulo += calcularAnguloDoVetor(base.y, base.x);
    }
    return angulo;
}

// The auxiliary line from the pick at the boxes' angle; a circle clicked
// beyond its own radius from that line is run the other way, so that the
// tangent lies on the side of the click.
Elemento retaAuxiliar(Escolha& e) {
    Elemento auxiliar, pe;
    criarRetaPorPontoEAngulo(e.e, anguloDasCaixas(), 100, auxiliar);
    if (e.e.tipo == tipoCirculo &&
        std::fabs(e.e.raio) < std::fabs(projetarPontoNoElemento(cursorElementos[1], auxiliar, pe))) {
        inverterElemento(e.e);
        e.ref = "-" + e.ref;
        criarRetaPorPontoEAngulo(e.e, anguloDasCaixas(), 100, auxiliar);
        cursorElementos[1] = e.e;
    }
    return auxiliar;
}

// The limit, its second-crossing marker when the crossing nearer the
// cursor is the second, and the boxes' angle.
std::string textoLimiteAngulo(const Escolha& limite, const Elemento& auxiliar) {
    std::string texto = ", " + limite.ref;
    Elemento s1, s2;
    int32_t m = 0;
    double tol = 0;
    if (calcularIntersecaoDeElementos(auxiliar, limite.e, s1, s2, m, tol, true) > 1 &&
        distancia(s2, cursorElementos[0]) < distancia(s1, cursorElementos[0]))
        texto += ", " + palavraChave(kw::CIRC_SI);
    texto += ", A" + valoresDialogoMA[1];
    if (!valoresDialogoMA[2].empty()) texto += "," + valoresDialogoMA[2];
    return texto;
}

// A line from a point or tangent to a circle at an angle to a reference
// line, 90 degrees unless the entry boxes are changed, up to a picked limit.
void construirPerpendicular(EstadoJanela& estado) {
    while (true) {
        Escolha l;
        if (pedir(estado, 2, ModoPrevia::nenhuma, &l) < 1) return;
        valoresDialogoMA = {"", "90", l.ref};
        Escolha e;
        if (pedir(estado, 133, ModoPrevia::nenhuma, &e) < 0) return;
        const Elemento auxiliar = retaAuxiliar(e);
        const std::string texto = gerarNomeAutomaticoElemento(tipoReta) + ", " + e.ref;
        Escolha limite;
        if (pedir(estado, 135, ModoPrevia::polar, &limite) >= 0)
            executarLinha(texto + textoLimiteAngulo(limite, auxiliar), ModoLinha::gravar);
        referenciaSelecionada.clear();
    }
}

// A line from a point or tangent to a circle at a typed angle: of a typed
// length, up to a picked end, or up to a picked limit.
void construirLinhaTangenteAngulo(EstadoJanela& estado) {
    valoresDialogoMA = {"", "", ""};
    if (!pedirParametrosLMA()) return;
    while (true) {
        const bool ambos = !valoresDialogoMA[0].empty() && !valoresDialogoMA[1].empty();
        Escolha e;
        if (pedir(estado, 133, ambos ? ModoPrevia::perfilArrastado : ModoPrevia::nenhuma, &e) < 1) return;
        const Elemento auxiliar = retaAuxiliar(e);
        std::string texto = gerarNomeAutomaticoElemento(tipoReta) + ", " + e.ref;
        const std::string comprimento = valoresDialogoMA[0], angulo = valoresDialogoMA[1];
        Escolha fim;
        if (!comprimento.empty() && !angulo.empty()) {
            texto += ", A" + angulo;
            if (!valoresDialogoMA[2].empty()) texto += "," + valoresDialogoMA[2];
            executarLinha(texto + ", D" + comprimento, ModoLinha::gravar);
        } else if (!comprimento.empty()) {
            if (pedir(estado, 129, ModoPrevia::polar, &fim) >= 0)
                executarLinha(texto + ", " + fim.ref + ", D" + comprimento, ModoLinha::gravar);
        } else if (pedir(estado, 135, ModoPrevia::polar, &fim) >= 0) {
            executarLinha(texto + textoLimiteAngulo(fim, auxiliar), ModoLinha::gravar);
        }
        referenciaSelecionada.clear();
    }
}

}  // namespace

void executarBotaoCroqui(EstadoJanela& estado, const std::string& chave) {
    using Ferramenta = void (*)(EstadoJanela&);
    struct Entrada {
        const char* chave;
        Ferramenta ferramenta;
    };
    static const Entrada tabela[] = {
        {"r1", construirPonto},
        {"r2", construirPontoIntermediario},
        {"r3", construirPontoIntersecao},
        {"r25", construirPontoProjetado},
        {"r20", construirBissetriz},
        {"r10", construirLinha},
        {"r7", construirParalelaDistancia},
        {"r14", construirCirculoCentroRaio},
        {"r15", construirCirculoCentroTangente},
        {"r16", construirArcoComplementar},
        {"r18", construirPolilinha},
        {"r6", construirChanfro},
        {"r8", construirParalelaTangente},
        {"r22", construirPerpendicular},
        {"r9", construirLinhaTangenteAngulo},
    };
    for (const Entrada& e : tabela) {
        if (chave != e.chave) continue;
        FerramentaEmCurso emCurso;
        e.ferramenta(estado);
        referenciaSelecionada.clear();
        return;
    }
    const struct {
        const char* chave;
        void (*ferramenta)(EstadoJanela&, bool);
        bool argumento;
    } comArgumento[] = {{"r13", construirCirculoTritangente, true},
                        {"r11", construirCirculoBitangente, true},
                        {"r12", construirCirculoBitangente, false},
                        {"r21", construirCirculoTritangente, false},
                        {"r4", construirLinhaEixo, false},
                        {"r5", construirLinhaEixo, true}};
    for (const auto& e : comArgumento) {
        if (chave != e.chave) continue;
        FerramentaEmCurso emCurso;
        e.ferramenta(estado, e.argumento);
        referenciaSelecionada.clear();
        return;
    }
    if (chave == "r19") {
        FerramentaEmCurso emCurso;
        construirPontoDigitado(estado, EntradaCoordenadas::cartesianas);
        return;
    }
    if (chave == "r17") mostrarConfiguracao();
}

void mostrarMenuCroqui(EstadoJanela& estado, char tecla) {
    if (!janelaPrincipalExiste()) return;
    // The rows of the key's table; "P" also leads on to the profile
    // commands and to the standard shapes, each from its own table.
    const int32_t n = mostrarMenuParametro(tecla == 'P' ? "PONTO" : tecla == 'L' ? "LINHA" : "ARCO");
    if (n <= 0) return;
    JanelaPrincipal& j = janelaPrincipal();
    if (tecla == 'P' && (n == 98 || n == 99)) {
        const int32_t m = mostrarMenuParametro(n == 98 ? "PF" : "PFC");
        if (m > 0) j.executarFuncaoDoBotao(n == 98 ? 2 : 3, "r" + std::to_string(m));
        return;
    }
    executarBotaoCroqui(estado, "r" + std::to_string(n));
}

// The complementary arc of each picked arc, until a pick gives nothing. A
// whole circle has none: its complement would be the same circle again.
void construirArcoComplementar(EstadoJanela& estado) {
    while (true) {
        if (pedir(estado, 4, ModoPrevia::nenhuma) < 1) return;
        if (elementoAtual.tipo == tipoCirculo && testarCirculoCompleto(elementoAtual)) {
            reportarErro(CodigoMensagem{3870}, "", "", "", true);
            continue;
        }
        // A profile's arc is the profile's: no circle of the drawing to
        // redefine.
        if (referenciaSelecionada.rfind("(e", 0) == 0) {
            reportarErro(CodigoMensagem{3871}, "", "", "", true);
            continue;
        }
        const std::string ref = referenciaSelecionada;
        armazenar(ref + ", " + ref + ", " + palavraChave(kw::CIRC_COMP));
    }
}

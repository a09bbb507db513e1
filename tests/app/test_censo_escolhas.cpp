// The pick tools through the real window, driven by seeded picks on
// generated figures after every way the tool before them ended: the profile
// definition (picks on elements the chain holds already), Delete (what it
// deletes is what its own picks show), and the nesting bank's placements
// (at and near copies already placed). Every stored line is measured here
// by the test's own reading of the elements: the shoelace area, runs of one
// element back over another, the rectangles of the placed copies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <functional>
#include <list>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/janela_teste.h"
#include "drawing/caneta.h"
#include "drawing/exibicao.h"
#include "drawing/redesenho.h"
#include "drawing/transformacoes.h"
#include "model/documento.h"
#include "model/vistas.h"
#include "platform/widgets/superficie.h"
#include "statements/nesting/aplicacao.h"
#include "statements/nesting/colisoes.h"
#include "statements/display/visibilidade.h"
#include "statements/technology/estado_cl.h"
#include "texts/listas.h"
#include "windows/app/banks/encaixe_interativo.h"
#include "windows/app/banks/visualizador_banco.h"
#include "windows/app/banks/janela_banco.h"

namespace {

namespace roteiro = plataforma::roteiro;
using Evento = plataforma::SuperficieImagem::EventoMouse;

// ------------------------------------------------------------ own geometry

struct Ponto2 {
    double x, y;
};
struct Segmento {
    Ponto2 a, b;
};

// A stored line read from its record: its direction (sin, cos) in x and y,
// its signed distance from the origin in the radius, the abscissas of its
// ends along the direction in the limits.
Segmento lerReta(const Elemento& e) {
    const auto ponto = [&e](double t) { return Ponto2{e.raio * e.x + t * e.y, -e.raio * e.y + t * e.x}; };
    return {ponto(e.inicio), ponto(e.fim)};
}

// The segments of a stored profile of lines; false (and a failure) when it
// holds anything else.
bool segmentosDe(const Perfil& p, std::vector<Segmento>& s) {
    s.clear();
    for (int32_t i = 0; i < p.elementosAtivos; ++i) {
        const Elemento& e = p.elementos[static_cast<size_t>(i)];
        if (e.tipo != 2) {
            ADD_FAILURE() << "element of kind " << e.tipo;
            return false;
        }
        s.push_back(lerReta(e));
    }
    return true;
}

double comprimento(const Segmento& s) { return std::hypot(s.b.x - s.a.x, s.b.y - s.a.y); }

// Signed distance of p from the carrier of s.
double distanciaAoSuporte(const Segmento& s, const Ponto2& p) {
    const double l = comprimento(s);
    return ((s.b.x - s.a.x) * (p.y - s.a.y) - (s.b.y - s.a.y) * (p.x - s.a.x)) / l;
}

// Whether two segments lie on one carrier over a common stretch longer than
// `t`.
bool sobrepostos(const Segmento& s, const Segmento& u, double t = 1e-6) {
    if (comprimento(s) < t || comprimento(u) < t) return false;
    if (std::fabs(distanciaAoSuporte(s, u.a)) > t || std::fabs(distanciaAoSuporte(s, u.b)) > t) return false;
    const double l = comprimento(s);
    const double dx = (s.b.x - s.a.x) / l, dy = (s.b.y - s.a.y) / l;
    const auto abscissa = [&](const Ponto2& p) { return (p.x - s.a.x) * dx + (p.y - s.a.y) * dy; };
    const double u1 = std::min(abscissa(u.a), abscissa(u.b)), u2 = std::max(abscissa(u.a), abscissa(u.b));
    return std::min(l, u2) - std::max(0.0, u1) > t;
}

double areaShoelace(const std::vector<Segmento>& s) {
    double a = 0;
    for (const Segmento& e : s) a += (e.a.x * e.b.y - e.b.x * e.a.y) / 2;
    return a;
}

bool fechadoPorSi(const std::vector<Segmento>& s) {
    if (s.empty()) return false;
    for (size_t i = 0; i + 1 < s.size(); ++i)
        if (std::hypot(s[i].b.x - s[i + 1].a.x, s[i].b.y - s[i + 1].a.y) > 1e-6) return false;
    return std::hypot(s.back().b.x - s.front().a.x, s.back().b.y - s.front().a.y) <= 1e-6;
}

// What is wrong with a stored profile of lines, "" when nothing: an element
// of no length, two elements over one stretch, a closed outline of no area.
std::string defeitoDoPerfil(const Perfil& p) {
    std::vector<Segmento> s;
    if (!segmentosDe(p, s)) return "not lines";
    if (s.empty()) return "";
    for (size_t i = 0; i < s.size(); ++i) {
        if (comprimento(s[i]) < 1e-6) return "element " + std::to_string(i + 1) + " has no length";
        for (size_t k = i + 1; k < s.size(); ++k)
            if (sobrepostos(s[i], s[k]) || sobrepostos(s[k], s[i]))
                return "elements " + std::to_string(i + 1) + " and " + std::to_string(k + 1) + " run over each other";
    }
    if (fechadoPorSi(s) && std::fabs(areaShoelace(s)) < 1e-6) return "closed with no area";
    return "";
}

// The number of a stored "PFn, ..." line; 0 for any other.
int numeroDoPerfil(const std::string& linha) {
    int n = 0;
    char resto = 0;
    if (std::sscanf(linha.c_str(), "PF%d%c", &n, &resto) == 2 && resto == ',') return n;
    return 0;
}

// Whether `texto` names object `nome` as a word of its own (L1 is not
// named by L12).
bool nomeiaObjeto(const std::string& texto, const std::string& nome) {
    for (size_t p = texto.find(nome); p != std::string::npos; p = texto.find(nome, p + 1)) {
        const size_t fim = p + nome.size();
        const bool antes = p == 0 || !std::isalnum(static_cast<unsigned char>(texto[p - 1]));
        const bool depois = fim == texto.size() || !std::isalnum(static_cast<unsigned char>(texto[fim]));
        if (antes && depois) return true;
    }
    return false;
}

std::vector<std::string> caixasDoRoteiro() {
    std::vector<std::string> t;
    for (const auto& r : roteiro::registros())
        if (r.tipo == "caixa") t.push_back(r.texto);
    return t;
}

// The segments of profile 1 when the run stored it as the one new line
// `linha`, sound (no element of no length, none over another) and of
// `elementos` lines; empty, with a failure, otherwise.
std::vector<Segmento> perfilGuardadoComo(const std::vector<std::string>& antes, const std::vector<std::string>& depois,
                                         const std::string& linha, size_t elementos) {
    std::vector<Segmento> s;
    if (depois.size() != antes.size() + 1) {
        ADD_FAILURE() << "no one new line; boxes " << ::testing::PrintToString(caixasDoRoteiro());
        return {};
    }
    EXPECT_EQ(depois.back(), linha);
    const Perfil& p = documentoAtual.tabelaPerfis.at(1);
    EXPECT_EQ(defeitoDoPerfil(p), "");
    if (!segmentosDe(p, s) || s.size() != elementos) {
        ADD_FAILURE() << s.size() << " elements, not " << elementos;
        return {};
    }
    return s;
}

// ------------------------------------------------------------ figures

// A figure of lines: its corners and whether it closes; each side drawn
// either way, its ends as points of their own.
struct Figura {
    std::vector<Ponto2> cantos;
    bool fechada = true;
    std::vector<bool> invertida;
    size_t lados() const { return fechada ? cantos.size() : cantos.size() - 1; }
    Ponto2 ponto(size_t lado, double f) const {
        const Ponto2& a = cantos[lado];
        const Ponto2& b = cantos[(lado + 1) % cantos.size()];
        return {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f};
    }
    std::string programa() const {
        std::string t;
        char linha[160];
        for (size_t i = 0; i < cantos.size(); ++i) {
            std::snprintf(linha, sizeof linha, "P%zu = X%.6f, Y%.6f\r\n", i + 1, cantos[i].x, cantos[i].y);
            t += linha;
        }
        for (size_t i = 0; i < lados(); ++i) {
            size_t a = i + 1, b = (i + 1) % cantos.size() + 1;
            if (invertida[i]) std::swap(a, b);
            std::snprintf(linha, sizeof linha, "L%zu = P%zu, P%zu\r\n", i + 1, a, b);
            t += linha;
        }
        return t;
    }
};

// Three to six corners round (0, 0), 8 to 13 away, in turn order and not
// too close in angle: a convex-ish outline whose sides are long enough to
// pick away from their ends at a tenth of a unit per pixel.
Figura gerarFigura(std::mt19937& gerador) {
    std::uniform_int_distribution<int> quantos(3, 6);
    std::uniform_real_distribution<double> u(0, 1);
    Figura f;
    const int n = quantos(gerador);
    const double passo = 2 * std::acos(-1.0) / n, inicio = u(gerador) * passo;
    for (int k = 0; k < n; ++k) {
        const double a = inicio + passo * (k + 0.3 * (u(gerador) - 0.5));
        const double r = 8 + 5 * u(gerador);
        f.cantos.push_back({r * std::cos(a), r * std::sin(a)});
    }
    f.fechada = u(gerador) < 0.6;
    for (size_t i = 0; i < f.lados(); ++i) f.invertida.push_back(u(gerador) < 0.5);
    return f;
}

// ------------------------------------------------------------ the window

class CensoEscolhasTeste : public JanelaTeste {
protected:
    void SetUp() override {
        estadoCorte.margemColisao = 0;
        JanelaTeste::SetUp();
        zerarSelecaoEVistas();
    }
    void TearDown() override {
        zerarSelecaoEVistas();
        estadoAplicacao = EstadoAplicacao{};
        definirControleColisao(false);
        estadoCorte.margemColisao = 0;
        JanelaTeste::TearDown();
    }
    JanelaPrincipal& abrir(const std::string& programa, double x = 0, double y = 0) {
        JanelaPrincipal& j = iniciar(escreverPrograma("censo.kvc", programa));
        ajustarVistaDeTeste(x, y);
        roteiro::limpar();
        responderComoUsuario();
        return j;
    }
    static void fechar() {
        encerrarJanela();
        limparEditorPrograma();
        zerarSelecaoEVistas();
    }
    static void tecla(JanelaPrincipal& j, int grupo, const char* chave) {
        plataforma::BarraFerramentas& barra = j.tb(grupo);
        barra.definirVisivel(true);
        const int i = barra.indice(chave);
        ASSERT_GT(i, 0) << chave;
        j.tbButtonClick(grupo, i);
    }
    static void passoEsc(JanelaPrincipal& j) {
        roteiro::acrescentar({"selecao", 0, "", [&j] { j.janela.superficie().simularTecla(27, 0); }});
    }
    // The confirm button pressed while a pick waits, the pointer first
    // resting at (x, y) on the sketch or, without it, leaving the sketch
    // straight for the button.
    static void passoOk(JanelaPrincipal& j, const Ponto2* pousar = nullptr) {
        Ponto2 p{0, 0};
        const bool mover = pousar != nullptr;
        if (mover) p = *pousar;
        roteiro::acrescentar({"selecao", 0, "", [&j, p, mover] {
                                  if (mover)
                                      j.janela.superficie().simularMouse(Evento::mover, 0, 0, converterXParaTela(p.x),
                                                                         converterYParaTela(p.y));
                                  j.janela.botaoOk().clicar();
                              }});
    }
};

// The ways the tool before ended, each run on the idle window of a figure
// whose side 1 runs from corner 1 to corner 2.
struct FimAnterior {
    const char* nome;
    std::function<void(JanelaPrincipal&, const Figura&)> fazer;
};

std::vector<FimAnterior> finsAnteriores() {
    const auto esc = [](JanelaPrincipal& j) {
        roteiro::acrescentar({"selecao", 0, "", [&j] { j.janela.superficie().simularTecla(27, 0); }});
    };
    const auto barra = [](JanelaPrincipal& j, int grupo, const char* chave) {
        // The definition waits for picks until OK ends it: a pick it asks
        // beyond the script is answered so.
        if (grupo == 2) {
            roteiro::responderSempre("selecao", {"selecao", 0, "", [&j] { j.janela.botaoOk().clicar(); }});
            roteiro::responderSempre("menu", {"menu", 1, "", nullptr});
        }
        plataforma::BarraFerramentas& b = j.tb(grupo);
        b.definirVisivel(true);
        j.tbButtonClick(grupo, b.indice(chave));
    };
    std::vector<FimAnterior> fins = {
        {"nothing before", [](JanelaPrincipal&, const Figura&) {}},
        {"undo", [barra](JanelaPrincipal& j, const Figura&) { barra(j, 10, "r2"); }},
        // The definition's first pick at a corner: the corner's point and
        // both sides under the cursor, a choice list left with Esc, then Esc.
        {"choice list left with Esc in Define profile",
         [esc, barra](JanelaPrincipal& j, const Figura& f) {
             const Ponto2 c = f.cantos[1];
             roteiro::acrescentar({"selecao", 0, "", [&j, c] { clicarNoEsboco(j, c.x, c.y); }});
             roteiro::acrescentar({"escolha", 0, "", nullptr});
             esc(j);
             barra(j, 2, "r1");
         }},
        {"a pick on nothing, then Esc in Define profile",
         [esc, barra](JanelaPrincipal& j, const Figura&) {
             passoCliqueNoEsboco(j, 0, 0);
             esc(j);
             barra(j, 2, "r1");
         }},
        {"a chain ended with OK in Define profile",
         [barra](JanelaPrincipal& j, const Figura& f) {
             const Ponto2 p = f.ponto(0, 0.4);
             passoCliqueNoEsboco(j, p.x, p.y);
             roteiro::acrescentar({"selecao", 0, "", [&j] { j.janela.botaoOk().clicar(); }});
             roteiro::acrescentar({"selecao", 0, "", [&j] { j.janela.botaoOk().clicar(); }});
             barra(j, 2, "r1");
         }},
    };
    for (const char* chave : {"r1", "r5", "r6", "r7", "r8"}) {
        fins.push_back({"Esc in the modify tool", [esc, barra, chave](JanelaPrincipal& j, const Figura&) {
                            esc(j);
                            esc(j);
                            barra(j, 10, chave);
                        }});
        fins.push_back({"right button in the modify tool", [barra, chave](JanelaPrincipal& j, const Figura&) {
                            for (int k = 0; k < 2; ++k)
                                roteiro::acrescentar({"selecao", 0, "", [&j] { clicarNoEsboco(j, 0, 0, 2); }});
                            barra(j, 10, chave);
                        }});
    }
    return fins;
}

// ------------------------------------------------------------ Define profile

// The figure of three sides L1 (0,0)-(100,0), L2 (100,0)-(100,60) and L3
// (100,60)-(0,60): one pick on L1 chains all three; a pick on L2 below its
// middle would take it again backwards, and the chain back along L1 after
// it, and the run would read a closed profile of no area. The chain ends at
// L2 instead: OK stores L1 and L2.
TEST_F(CensoEscolhasTeste, APickOnAnElementTheChainHoldsEndsTheChainThere) {
    JanelaPrincipal& j = abrir(
        "P1 = X0, Y0\r\nP2 = X100, Y0\r\nP3 = X100, Y60\r\nP4 = X0, Y60\r\nL1 = P1, P2\r\nL2 = P2, P3\r\nL3 = P3, P4\r\n",
        50, 30);
    Vista& v = vistas[0];
    v.altura = static_cast<float>(0.25 * v.alturaPixels);
    redesenhar();
    roteiro::responderSempre("escolha", {"escolha", 1, "", nullptr});
    const std::vector<std::string> antes = textosDoPrograma();
    passoCliqueNoEsboco(j, 20, 0);
    passoCliqueNoEsboco(j, 100, 10);
    passoOk(j);
    passoOk(j);
    tecla(j, 2, "r1");
    EXPECT_TRUE(roteiro::vazio());
    const std::vector<Segmento> s = perfilGuardadoComo(antes, textosDoPrograma(), "PF1, L1, L2", 2);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_NEAR(comprimento(s[0]) + comprimento(s[1]), 160, 1e-9);
}

// Seeded picks on generated outlines, open and closed, among them picks on
// sides the chain already holds, ended by OK; after every way the tool
// before ended. Whatever the picks, no stored profile has an element of no
// length, two elements over one stretch, or a closed outline of no area.
TEST_F(CensoEscolhasTeste, DefineProfileStoresNoProfileThatRunsBackOverItself) {
    std::mt19937 gerador(20261217);
    std::uniform_real_distribution<double> u(0, 1);
    const std::vector<FimAnterior> fins = finsAnteriores();
    int armazenados = 0, retomadas = 0;
    for (int caso = 0; caso < 16; ++caso) {
        const Figura f = gerarFigura(gerador);
        const FimAnterior& fim = fins[static_cast<size_t>(caso) % fins.size()];
        // The picks: a side, then up to three more, any side, the chain's own among them.
        std::vector<std::pair<size_t, double>> picks;
        std::uniform_int_distribution<size_t> lado(0, f.lados() - 1);
        const int n = 2 + static_cast<int>(u(gerador) * 3);
        for (int k = 0; k < n; ++k) picks.push_back({lado(gerador), 0.25 + 0.5 * u(gerador)});
        std::string descricao = std::string(fim.nome) + "; picks";
        for (const auto& [l, t] : picks) descricao += " L" + std::to_string(l + 1) + "@" + std::to_string(t);
        SCOPED_TRACE(descricao + "\n" + f.programa());
        JanelaPrincipal& j = abrir(f.programa());
        fim.fazer(j, f);
        roteiro::limpar();
        responderComoUsuario();
        roteiro::responderSempre("escolha", {"escolha", 1, "", nullptr});
        roteiro::responderSempre("selecao", {"selecao", 0, "", [&j] { j.janela.botaoOk().clicar(); }});
        // A pick that finds nothing opens the command's menu: End.
        roteiro::responderSempre("menu", {"menu", 1, "", nullptr});
        ASSERT_FALSE(estadoJanela().selecao.selecaoEmCurso);
        const size_t antes = textosDoPrograma().size();
        std::set<size_t> tomados;
        for (const auto& [l, t] : picks) {
            if (tomados.count(l)) ++retomadas;
            tomados.insert(l);
            const Ponto2 p = f.ponto(l, t);
            passoCliqueNoEsboco(j, p.x, p.y);
        }
        tecla(j, 2, "r1");
        const std::vector<std::string> linhas = textosDoPrograma();
        for (size_t k = antes; k < linhas.size(); ++k) {
            const int numero = numeroDoPerfil(linhas[k]);
            if (numero < 1) continue;
            ++armazenados;
            SCOPED_TRACE(linhas[k]);
            EXPECT_EQ(defeitoDoPerfil(documentoAtual.tabelaPerfis.at(static_cast<size_t>(numero))), "");
        }
        fechar();
    }
    EXPECT_GT(armazenados, 8);
    EXPECT_GT(retomadas, 4);
}

// A pick on the empty middle of a square, where the coordinate origin lies
// and the axes cross: nothing else lies there, so the pick takes the origin
// as a point, the absolute zero as well as an origin the program defines
// there. As the first pick, after every way a pick request ends (Esc then
// End, OK), the chain of that one point is refused as no outline: nothing is
// stored, and a box says it is impossible. After a side it is the first pick
// of the next profile: one pick on a side of the square runs the automatic
// continuation round it and back to the start, which closes and stores the
// profile with the closing keyword before the pick on the origin comes; the
// profile of the origin alone is refused in turn.
TEST_F(CensoEscolhasTeste, APickOnTheOriginInDefineProfileStoresNoProfileOfOnePoint) {
    const char* const quadrado =
        "P1 = X-20, Y-20\r\nP2 = X20, Y-20\r\nP3 = X20, Y20\r\nP4 = X-20, Y20\r\n"
        "L1 = P1, P2\r\nL2 = P2, P3\r\nL3 = P3, P4\r\nL4 = P4, P1\r\n";
    struct Caso {
        const char* nome;
        bool origemDefinida;
        std::function<void(JanelaPrincipal&)> escolhas;
        bool fechaSozinho = false;
    };
    // What the program held when the pick on the origin came.
    std::vector<std::string> aoClicarNaOrigem;
    const std::vector<Caso> casos = {
        {"the first pick, then OK", false, [](JanelaPrincipal& j) { passoCliqueNoEsboco(j, 0, 0); }},
        {"the first pick, then Esc", false,
         [](JanelaPrincipal& j) {
             passoCliqueNoEsboco(j, 0, 0);
             passoEsc(j);
         }},
        {"a pick after a side that closes the square by itself", false,
         [&aoClicarNaOrigem](JanelaPrincipal& j) {
             passoCliqueNoEsboco(j, 5, -20);
             roteiro::acrescentar({"selecao", 0, "", [&j, &aoClicarNaOrigem] {
                                       aoClicarNaOrigem = textosDoPrograma();
                                       clicarNoEsboco(j, 0, 0);
                                   }});
         },
         true},
        {"a defined origin, then Esc", true,
         [](JanelaPrincipal& j) {
             passoCliqueNoEsboco(j, 0, 0);
             passoEsc(j);
         }},
        {"a defined origin, then OK", true,
         [](JanelaPrincipal& j) {
             passoCliqueNoEsboco(j, 0, 0);
             passoOk(j);
         }},
    };
    const std::string impossivel = obterMensagemGeral(65);
    ASSERT_FALSE(impossivel.empty());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        JanelaPrincipal& j = abrir(std::string(c.origemDefinida ? "O1 = X0, Y0\r\nO0\r\n" : "") + quadrado);
        // Whatever else is asked: End in the menu, OK to a pick.
        roteiro::responderSempre("menu", {"menu", 1, "", nullptr});
        roteiro::responderSempre("selecao", {"selecao", 0, "", [&j] { j.janela.botaoOk().clicar(); }});
        const std::vector<std::string> antes = textosDoPrograma();
        c.escolhas(j);
        tecla(j, 2, "r1");
        EXPECT_TRUE(roteiro::vazio());
        const std::vector<std::string> caixas = caixasDoRoteiro();
        const std::vector<std::string> depois = textosDoPrograma();
        for (const std::string& linha : depois) EXPECT_EQ(linha.find("(0, 0)"), std::string::npos) << linha;
        // The chain the pick on the origin began is refused, and the user is
        // told so.
        const bool recusado = std::any_of(caixas.begin(), caixas.end(), [&](const std::string& t) {
            return t.find(impossivel) != std::string::npos;
        });
        EXPECT_TRUE(recusado) << ::testing::PrintToString(caixas);
        if (!c.fechaSozinho) {
            EXPECT_EQ(depois, antes);
            for (int32_t n = 1; n <= documentoAtual.maiorNumeroPerfil; ++n)
                EXPECT_EQ(documentoAtual.tabelaPerfis.at(static_cast<size_t>(n)).elementosAtivos, 0) << "PF" << n;
        } else {
            // The pick on L1 nearer P2 takes it reversed; the chain runs
            // P2, P1, P4, P3 and back to P2: -L1, -L4, -L3, -L2, closed.
            // It was stored before the pick on the origin, which added nothing.
            EXPECT_EQ(aoClicarNaOrigem, depois);
            const std::vector<Segmento> s = perfilGuardadoComo(antes, depois, "PF1, PFC, -L1, -L4, TO, -L2", 4);
            ASSERT_EQ(s.size(), 4u);
            EXPECT_TRUE(fechadoPorSi(s));
            EXPECT_NEAR(areaShoelace(s), -1600, 1e-6);
            const Ponto2 cantos[] = {{20, -20}, {-20, -20}, {-20, 20}, {20, 20}};
            for (size_t k = 0; k < 4; ++k) {
                EXPECT_NEAR(s[k].a.x, cantos[k].x, 1e-6) << k;
                EXPECT_NEAR(s[k].a.y, cantos[k].y, 1e-6) << k;
            }
            for (int32_t n = 2; n <= documentoAtual.maiorNumeroPerfil; ++n)
                EXPECT_EQ(documentoAtual.tabelaPerfis.at(static_cast<size_t>(n)).elementosAtivos, 0) << "PF" << n;
        }
        EXPECT_FALSE(estadoJanela().selecao.selecaoEmCurso);
        fechar();
    }
}

// ------------------------------------------------------------ Delete

// After every way the tool before ended, Delete's seeded picks (a side
// picked twice leaves the list again) and OK: the question names exactly
// the sides the test's own list holds, which are those the sketch shows
// picked, and Yes deletes them; with none, OK says nothing is picked and
// nothing is stored. The pointer rests on the drawing's empty middle at OK,
// or leaves the sketch straight from the last pick.
TEST_F(CensoEscolhasTeste, DeleteActsOnlyOnWhatItsOwnPicksShow) {
    std::mt19937 gerador(1712);
    std::uniform_real_distribution<double> u(0, 1);
    const std::vector<FimAnterior> fins = finsAnteriores();
    const std::string nadaEscolhido = obterMensagemGeral(3860);
    ASSERT_FALSE(nadaEscolhido.empty());
    int vazias = 0, apagadas = 0;
    for (size_t caso = 0; caso < fins.size() + 6; ++caso) {
        const Figura f = gerarFigura(gerador);
        const FimAnterior& fim = fins[caso % fins.size()];
        std::uniform_int_distribution<size_t> lado(0, f.lados() - 1);
        const int n = static_cast<int>(u(gerador) * 4);
        std::vector<std::pair<size_t, double>> picks;
        for (int k = 0; k < n; ++k) picks.push_back({lado(gerador), 0.25 + 0.5 * u(gerador)});
        const bool pousarNoMeio = caso % 2 == 0;
        std::string descricao = std::string(fim.nome) + (pousarNoMeio ? "; OK from the middle" : "; OK at once");
        for (const auto& [l, t] : picks) descricao += " L" + std::to_string(l + 1);
        SCOPED_TRACE(descricao);
        JanelaPrincipal& j = abrir(f.programa());
        fim.fazer(j, f);
        roteiro::limpar();
        responderComoUsuario();
        // A pick where a profile runs along the side lists both: the side
        // is the first row.
        roteiro::responderSempre("escolha", {"escolha", 1, "", nullptr});
        ASSERT_FALSE(estadoJanela().selecao.selecaoEmCurso);
        const std::vector<std::string> antes = textosDoPrograma();
        std::vector<std::string> lista;  // the test's own list
        for (const auto& [l, t] : picks) {
            const std::string nome = "L" + std::to_string(l + 1);
            const auto achado = std::find(lista.begin(), lista.end(), nome);
            if (achado != lista.end()) lista.erase(achado);
            else lista.push_back(nome);
            const Ponto2 p = f.ponto(l, t);
            passoCliqueNoEsboco(j, p.x, p.y);
        }
        std::set<std::string> mostrados;
        const Ponto2 meio{0, 0};
        roteiro::acrescentar({"selecao", 0, "", [&j, &mostrados, pousarNoMeio, meio] {
                                  if (pousarNoMeio)
                                      j.janela.superficie().simularMouse(Evento::mover, 0, 0, converterXParaTela(meio.x),
                                                                         converterYParaTela(meio.y));
                                  if (realceAtivo)
                                      for (int32_t k = 0; k < perfilRealcado.elementosAtivos; ++k)
                                          mostrados.insert(perfilRealcado.elementos[static_cast<size_t>(k)].nome.str());
                                  j.janela.botaoOk().clicar();
                              }});
        roteiro::acrescentar({"caixa", plataforma::respostaSim, "", nullptr});
        passoEsc(j);
        tecla(j, 10, "r8");
        EXPECT_TRUE(roteiro::vazio());
        EXPECT_EQ(mostrados, std::set<std::string>(lista.begin(), lista.end()));
        const std::vector<std::string> caixas = caixasDoRoteiro();
        ASSERT_EQ(caixas.size(), 1u) << ::testing::PrintToString(caixas);
        std::vector<std::string> esperadas = antes;
        if (lista.empty()) {
            ++vazias;
            EXPECT_NE(caixas[0].find(nadaEscolhido), std::string::npos) << caixas[0];
        } else {
            ++apagadas;
            std::string del = "DEL, ";
            for (size_t k = 0; k < lista.size(); ++k) del += (k ? ", " : "") + lista[k];
            // The question names what is deleted and nothing else.
            for (size_t l = 0; l < f.lados(); ++l) {
                const std::string nome = "L" + std::to_string(l + 1);
                EXPECT_EQ(nomeiaObjeto(caixas[0], nome), std::find(lista.begin(), lista.end(), nome) != lista.end())
                    << nome << ": " << caixas[0];
            }
            esperadas.push_back(del);
        }
        EXPECT_EQ(textosDoPrograma(), esperadas);
        fechar();
    }
    EXPECT_GT(vazias, 3);
    EXPECT_GT(apagadas, 3);
}

// ------------------------------------------------------------ nesting

// A part 50 by 30 about its centre on a sheet 300 by 200 with a distance of
// 5 between parts, placed from the nesting bank at (146, 99) and then once
// more at a seeded or given offset from there (turned by a quarter first in
// some cases, which lays the copies crosswise). No two stored copies share
// any of their inside, by the rectangles read from their elements; a copy
// refused is said in a box and stores nothing; a copy clear of the first
// by more than the distance between parts is placed.
TEST_F(CensoEscolhasTeste, NestingNeverPlacesACopyOverAnother) {
    struct Caso {
        double dx, dy;
        bool girar;
    };
    std::vector<Caso> casos = {{0, 0, false},  {0, 0, true},   {10, 0, false}, {0, 7, false},
                               {-25, 15, false}, {50, 0, false}, {0, -30, false}, {62, 0, false},
                               {0, -45, false}, {5, 3, true},   {-80, 0, true}};
    std::mt19937 gerador(99538);
    std::uniform_real_distribution<double> u(-70, 70);
    for (int k = 0; k < 6; ++k) casos.push_back({u(gerador), u(gerador) * 0.6, k % 3 == 0});
    const char* const programa =
        "PF1, PFRET, B50, H30, X-100, Y-100\r\nPRT1, PF1, NP5\r\nBLANK, W300, H200, DP5\r\n";
    int recusadas = 0, colocadas = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << "offset " << c.dx << ", " << c.dy << (c.girar ? " turned" : ""));
        estadoAplicacao = EstadoAplicacao{};
        definirControleColisao(false);
        JanelaPrincipal& j = iniciar(escreverPrograma("encaixe.kvc", programa));
        plataforma::processarEventos();
        Vista& v = vistas[0];
        v.centroX = 150;
        v.centroY = 100;
        v.altura = 250;
        redesenhar();
        // The nesting bank remembers the turn each entry was placed with:
        // every case starts unturned, and none leaves a turn behind.
        visualizadorBanco().esquecerEstado();
        roteiro::limpar();
        responderComoUsuario();
        roteiro::acrescentar({"visualizador", 0, "", [] {
                                  visualizadorBanco().janela().clicarCelula(0);
                                  visualizadorBanco().janela().clicarBotao("ok");
                                  visualizadorBanco().janela().clicarBotao("esc");
                              }});
        passoCliqueNoEsboco(j, 146, 99);
        roteiro::acrescentar({"selecao", 0, "", [&j, c] {
                                  if (c.girar) j.janela.superficie().simularTecla(12, 0);
                                  clicarNoEsboco(j, 146 + c.dx, 99 + c.dy);
                              }});
        // Esc ends the placing (a refused copy ends it at once).
        roteiro::responderSempre("selecao", {"selecao", 0, "", [&j] { j.janela.superficie().simularTecla(27, 0); }});
        const size_t antes = textosDoPrograma().size();
        tecla(j, 14, "r4");
        EXPECT_TRUE(roteiro::vazio());
        // The copies stored, each by the box of its elements.
        struct Retangulo {
            double x0, y0, x1, y1;
        };
        std::vector<Retangulo> copias;
        const std::vector<std::string> linhas = textosDoPrograma();
        for (size_t k = antes; k < linhas.size(); ++k)
            if (linhas[k].rfind("APL", 0) == 0) {
                // The copy is the profile the placement named "APLn".
                const std::string nome = linhas[k].substr(0, linhas[k].find(','));
                for (int32_t n = 1; n <= documentoAtual.maiorNumeroPerfil; ++n) {
                    const Perfil& p = documentoAtual.tabelaPerfis.at(static_cast<size_t>(n));
                    if (p.elementosAtivos < 1 || p.nome != nome) continue;
                    std::vector<Segmento> s;
                    ASSERT_TRUE(segmentosDe(p, s));
                    Retangulo r{1e300, 1e300, -1e300, -1e300};
                    for (const Segmento& e : s)
                        for (const Ponto2& q : {e.a, e.b})
                            r = {std::min(r.x0, q.x), std::min(r.y0, q.y), std::max(r.x1, q.x), std::max(r.y1, q.y)};
                    EXPECT_NEAR(std::fabs(areaShoelace(s)), 1500, 1e-6);
                    copias.push_back(r);
                }
            }
        ASSERT_GE(copias.size(), 1u) << ::testing::PrintToString(linhas);
        ASSERT_LE(copias.size(), 2u);
        for (size_t a = 0; a < copias.size(); ++a)
            for (size_t b = a + 1; b < copias.size(); ++b) {
                const double w = std::min(copias[a].x1, copias[b].x1) - std::max(copias[a].x0, copias[b].x0);
                const double h = std::min(copias[a].y1, copias[b].y1) - std::max(copias[a].y0, copias[b].y0);
                EXPECT_FALSE(w > 1e-6 && h > 1e-6) << "copies overlap by " << w << " x " << h;
            }
        if (copias.size() == 1) {
            ++recusadas;
            EXPECT_EQ(caixasDoRoteiro().size(), 1u) << ::testing::PrintToString(caixasDoRoteiro());
            // Clear of the first copy by more than the distance between parts:
            // nothing stood in the way.
            bool livre = true;
            for (const bool girada : {c.girar}) {
                const double largura = girada ? 30 : 50, altura = girada ? 50 : 30;
                const double folgaX = std::fabs(c.dx) - (50 + largura) / 2, folgaY = std::fabs(c.dy) - (30 + altura) / 2;
                const bool dentroDaChapa = 146 + c.dx - largura / 2 > 0 && 146 + c.dx + largura / 2 < 300 &&
                                           99 + c.dy - altura / 2 > 0 && 99 + c.dy + altura / 2 < 200;
                livre = livre && std::max(folgaX, folgaY) > 6 && dentroDaChapa;
            }
            EXPECT_FALSE(livre)
                << "a free place was refused: " << ::testing::PrintToString(caixasDoRoteiro());
        } else {
            ++colocadas;
        }
        visualizadorBanco().esquecerEstado();
        encerrarJanela();
        zerarSelecaoEVistas();
    }
    EXPECT_GT(recusadas, 4);
    EXPECT_GT(colocadas, 4);
}

// ------------------------------------------------------------ modify tools

// A line or an arc as the test reads it from its record: a line's ends, or
// an arc's centre, radius and angles (its points run from the start angle
// to the end angle, as the record's middle is their mean).
struct Traco {
    bool arco = false;
    Ponto2 a{0, 0}, b{0, 0};
    Ponto2 c{0, 0};
    double r = 0, t0 = 0, t1 = 0;
    double comprimento() const { return arco ? r * std::fabs(t1 - t0) : std::hypot(b.x - a.x, b.y - a.y); }
    Ponto2 em(double f) const {
        if (!arco) return {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f};
        const double t = t0 + (t1 - t0) * f;
        return {c.x + r * std::cos(t), c.y + r * std::sin(t)};
    }
    double distancia(const Ponto2& p) const {
        if (!arco) {
            const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
            const double u = l2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0) : 0;
            return std::hypot(a.x + u * dx - p.x, a.y + u * dy - p.y);
        }
        const double doisPi = 2 * std::acos(-1.0);
        const double varrido = std::fabs(t1 - t0);
        double s = std::atan2(p.y - c.y, p.x - c.x) - t0;
        if (t1 < t0) s = -s;
        s = std::fmod(std::fmod(s, doisPi) + doisPi, doisPi);
        if (s <= varrido + 1e-12 || varrido >= doisPi - 1e-12) return std::fabs(std::hypot(p.x - c.x, p.y - c.y) - r);
        const Ponto2 i = em(0), f = em(1);
        return std::min(std::hypot(p.x - i.x, p.y - i.y), std::hypot(p.x - f.x, p.y - f.y));
    }
    // Whether `outro` lies on this one's carrier (the same unbounded line,
    // or the same circle).
    bool mesmoSuporte(const Traco& outro) const {
        if (arco != outro.arco) return false;
        if (arco) return std::hypot(c.x - outro.c.x, c.y - outro.c.y) < 1e-6 && std::fabs(r - outro.r) < 1e-6;
        const Segmento s{a, b};
        return comprimento() > 1e-9 && std::fabs(distanciaAoSuporte(s, outro.a)) < 1e-6 &&
               std::fabs(distanciaAoSuporte(s, outro.b)) < 1e-6;
    }
};

Traco lerTraco(const Elemento& e) {
    Traco t;
    if (e.tipo == tipoCirculo) {
        t.arco = true;
        t.c = {e.x, e.y};
        t.r = std::fabs(e.raio);
        t.t0 = e.inicio;
        t.t1 = e.fim;
    } else {
        const Segmento s = lerReta(e);
        t.a = s.a;
        t.b = s.b;
    }
    return t;
}

// The live lines, circles and points of the sketch by name, as records.
using Esboco = std::map<std::string, Elemento>;
Esboco lerEsboco() {
    Esboco m;
    const Documento& d = documentoAtual;
    const auto ler = [&m](const TabelaElementos& t, int32_t ultimo, const char* letra, int32_t tipo) {
        for (int32_t i = 1; i <= ultimo && i < static_cast<int32_t>(t.size()); ++i) {
            const Elemento& e = t[static_cast<size_t>(i)];
            // A temporary point (a reference written in parentheses) is
            // the interpreter's, not the drawing's.
            if (e.tipo == tipo && e.numero != 0 && e.marca >= 0) m[letra + std::to_string(i)] = e;
        }
    };
    ler(d.tabelaPontos, d.numPontos, "P", tipoPonto);
    ler(d.tabelaLinhas, d.numLinhas, "L", tipoReta);
    ler(d.tabelaCirculos, d.numCirculos, "C", tipoCirculo);
    return m;
}

bool mesmoElemento(const Elemento& a, const Elemento& b) {
    const auto igual = [](double u, double v) { return std::fabs(u - v) <= 1e-9; };
    return a.tipo == b.tipo && igual(a.x, b.x) && igual(a.y, b.y) && igual(a.raio, b.raio) && igual(a.inicio, b.inicio) &&
           igual(a.fim, b.fim);
}

// The distance from p to a live element of the sketch.
double distanciaAoElemento(const Elemento& e, const Ponto2& p) {
    if (e.tipo == tipoPonto) return std::hypot(p.x - e.x, p.y - e.y);
    return lerTraco(e).distancia(p);
}

// The figure the modify tools work on: a generated outline, a chord across
// it, a circle or an arc about its middle, the middle of every line as a
// point of its own, and two points on the circle.
struct FiguraModificar {
    Figura f;
    std::string programa;
    std::vector<std::string> elementos;       // the lines and the circle
    std::map<std::string, std::vector<std::string>> pontosDe;  // points on each element
    std::vector<std::string> pontos;          // every point
};

FiguraModificar gerarFiguraModificar(std::mt19937& gerador) {
    std::uniform_real_distribution<double> u(0, 1);
    FiguraModificar m;
    m.f = gerarFigura(gerador);
    const Figura& f = m.f;
    m.programa = f.programa();
    char linha[200];
    size_t np = f.cantos.size(), nl = f.lados();
    const auto ponto = [&](Ponto2 p) {
        ++np;
        std::snprintf(linha, sizeof linha, "P%zu = X%.6f, Y%.6f\r\n", np, p.x, p.y);
        m.programa += linha;
        m.pontos.push_back("P" + std::to_string(np));
        return m.pontos.back();
    };
    for (size_t i = 0; i < f.cantos.size(); ++i) m.pontos.push_back("P" + std::to_string(i + 1));
    for (size_t i = 0; i < nl; ++i) {
        const std::string nome = "L" + std::to_string(i + 1);
        m.elementos.push_back(nome);
        m.pontosDe[nome] = {"P" + std::to_string(i + 1), "P" + std::to_string((i + 1) % f.cantos.size() + 1)};
    }
    const double pi = std::acos(-1.0);
    // Nothing within 1.5 of (0, 0), where the tools before click on nothing.
    const double fi = u(gerador) * pi, desvio = (u(gerador) < 0.5 ? -1 : 1) * (1.5 + 2 * u(gerador));
    const Ponto2 meio{-desvio * std::sin(fi), desvio * std::cos(fi)};
    const std::string a = ponto({meio.x - 20 * std::cos(fi), meio.y - 20 * std::sin(fi)});
    const std::string b = ponto({meio.x + 20 * std::cos(fi), meio.y + 20 * std::sin(fi)});
    const std::string corda = "L" + std::to_string(++nl);
    std::snprintf(linha, sizeof linha, "%s = %s, %s\r\n", corda.c_str(), a.c_str(), b.c_str());
    m.programa += linha;
    m.elementos.push_back(corda);
    m.pontosDe[corda] = {a, b};
    // The middle of every line, a point of its own.
    for (size_t i = 0; i < f.lados(); ++i) m.pontosDe["L" + std::to_string(i + 1)].push_back(ponto(f.ponto(i, 0.5)));
    m.pontosDe[corda].push_back(ponto(meio));
    // The circle about a point near the middle, or an arc of it through
    // three points.
    const double giro = 2 * pi * u(gerador), afastamento = 2 + 1.5 * u(gerador);
    const Ponto2 c{afastamento * std::cos(giro), afastamento * std::sin(giro)};
    const double r = 5 + 3 * u(gerador);
    const std::string centro = ponto(c);
    const auto noCirculo = [&](double t) { return Ponto2{c.x + r * std::cos(t), c.y + r * std::sin(t)}; };
    const double t0 = 2 * pi * u(gerador);
    if (u(gerador) < 0.5) {
        std::snprintf(linha, sizeof linha, "C1 = %s, R%.6f\r\n", centro.c_str(), r);
        m.programa += linha;
        m.pontosDe["C1"] = {ponto(noCirculo(t0)), ponto(noCirculo(t0 + 2.2))};
    } else {
        const double volta = 2.5 + 2.5 * u(gerador);
        const std::string i = ponto(noCirculo(t0)), e = ponto(noCirculo(t0 + volta));
        const Ponto2 q = noCirculo(t0 + volta / 2);
        std::snprintf(linha, sizeof linha, "A1, %s, (%.6f, %.6f), %s\r\n", i.c_str(), q.x, q.y, e.c_str());
        m.programa += linha;
        m.pontosDe["C1"] = {i, e, ponto(noCirculo(t0 + volta / 3))};
    }
    m.elementos.push_back("C1");
    // A rectangle and a round profile of their own above the figure: their
    // sides are elements of the profiles, no lines or circles of the
    // drawing.
    m.programa += "PF9, PFRET, B6, H3, X0, Y26.5\r\nPF8, CIR, D4, X-10, Y26.5\r\n";
    m.elementos.push_back("PF9");
    m.elementos.push_back("PF8");
    return m;
}

// One pick of a modify tool: the element (or point) named, at a fraction
// along what is left of it when the pick is made.
struct EscolhaModificar {
    std::string nome;
    double f = 0.5;
};

// What one action of a tool (one pick, a pair, or an element and its
// points) met and left: the sketch before it, the clicks and what lay
// within the pick tolerance of each.
struct Acao {
    std::string ferramenta;  // the palette key
    std::vector<EscolhaModificar> escolhas;
    std::vector<Ponto2> cliques;
    std::vector<std::set<std::string>> sobCursor;
    Esboco antes;
    size_t linhasAntes = 0, caixasAntes = 0;
    bool medida = false;
};

// The place of a pick: on the named element at its fraction, moved along
// it while another element lies within 1.5 of the place (the pick
// tolerance is 1 at the test's scale); a point at its place.
Ponto2 lugarDaEscolha(const Esboco& esboco, const EscolhaModificar& e) {
    if (e.nome.rfind("PF", 0) == 0) {
        // A side of the profile, read from its record.
        const Perfil* achado = nullptr;
        for (const auto [i, perfil] : std::as_const(documentoAtual.tabelaPerfis).faixa(1, documentoAtual.maiorNumeroPerfil))
            if ("PF" + std::to_string(i) == e.nome) achado = &perfil;
        if (!achado || achado->elementosAtivos < 1) return {0, 40};
        const Perfil& p = *achado;
        const int32_t k = std::min(p.elementosAtivos - 1, static_cast<int32_t>(e.f * p.elementosAtivos));
        const Elemento& el = p.elementos[static_cast<size_t>(k)];
        return el.tipo == tipoPonto ? Ponto2{el.x, el.y} : lerTraco(el).em(0.5);
    }
    const auto achado = esboco.find(e.nome);
    if (achado == esboco.end()) return {0, 40};  // gone: a click on nothing
    const Elemento& el = achado->second;
    if (el.tipo == tipoPonto) return {el.x, el.y};
    const Traco t = lerTraco(el);
    std::vector<double> fracoes;
    for (int k = 0; k <= 16; ++k) fracoes.push_back(0.1 + 0.05 * k);
    std::stable_sort(fracoes.begin(), fracoes.end(),
                     [&e](double a, double b) { return std::fabs(a - e.f) < std::fabs(b - e.f); });
    for (const double f : fracoes) {
        const Ponto2 p = t.em(f);
        bool livre = true;
        for (const auto& [nome, outro] : esboco)
            if (nome != e.nome && distanciaAoElemento(outro, p) < (outro.tipo == tipoPonto ? 0.8 : 1.5)) livre = false;
        if (livre) return p;
    }
    return t.em(e.f);
}

std::set<std::string> sobOCursor(const Esboco& esboco, const Ponto2& p) {
    std::set<std::string> s;
    for (const auto& [nome, e] : esboco)
        if (distanciaAoElemento(e, p) < 1.0) s.insert(nome);
    // The profiles' sides too: a pick on them is a pick on something.
    for (const auto [i, perfil] : std::as_const(documentoAtual.tabelaPerfis).faixa(1, documentoAtual.maiorNumeroPerfil))
        for (int32_t k = 0; k < perfil.elementosAtivos; ++k) {
            const Elemento& e = perfil.elementos[static_cast<size_t>(k)];
            if ((e.tipo == tipoReta || e.tipo == tipoCirculo) && lerTraco(e).distancia(p) < 1.0)
                s.insert("PF" + std::to_string(i));
        }
    return s;
}

// What is wrong with one action, "" when nothing: measured by the test's
// own reading of the sketch before and after it.
std::string defeitoDaAcao(const Acao& a, const Esboco& depois, size_t linhasDepois, size_t caixasDepois) {
    std::set<std::string> alvos;
    for (const auto& s : a.sobCursor) alvos.insert(s.begin(), s.end());
    bool mudou = false;
    std::vector<std::string> novos, mudados;
    for (const auto& [nome, e] : a.antes) {
        const auto d = depois.find(nome);
        if (d != depois.end() && mesmoElemento(e, d->second)) continue;
        mudou = true;
        if (!alvos.count(nome)) return nome + " changed but was not picked";
        if (d != depois.end()) mudados.push_back(nome);
    }
    for (const auto& [nome, e] : depois) {
        if (a.antes.count(nome)) continue;
        mudou = true;
        novos.push_back(nome);
        bool deUmAlvo = false;
        for (const std::string& alvo : alvos) {
            const auto o = a.antes.find(alvo);
            if (o != a.antes.end() && o->second.tipo != tipoPonto && e.tipo != tipoPonto &&
                lerTraco(o->second).mesmoSuporte(lerTraco(e)))
                deUmAlvo = true;
        }
        if (!deUmAlvo) return nome + " is new and no piece of what was picked";
    }
    for (const auto* lista : {&novos, &mudados})
        for (const std::string& nome : *lista) {
            const Elemento& e = depois.at(nome);
            if (e.tipo != tipoPonto && !(lerTraco(e).comprimento() > 1e-6)) return nome + " has no length";
        }
    const std::string& ferramenta = a.ferramenta;
    if (!mudou) {
        if (linhasDepois != a.linhasAntes) return "a line was stored that changed nothing";
        // Every pick on something, and nothing done: the user is told why.
        bool todos = !a.sobCursor.empty();
        for (const auto& s : a.sobCursor) todos = todos && !s.empty();
        if (ferramenta == "r5") todos = todos && a.sobCursor.size() > 1;
        if (ferramenta == "r6" || ferramenta == "r7") todos = todos && a.sobCursor.size() == 2;
        if (todos && caixasDepois == a.caixasAntes) return "nothing done and nothing said";
        return "";
    }
    if (linhasDepois == a.linhasAntes) return "changed without a stored line";
    // The piece kept or taken holds the pick.
    const auto cobre = [&](const Ponto2& p, const std::string& nomeOriginal) {
        const Traco o = lerTraco(a.antes.at(nomeOriginal));
        for (const auto& [nome, e] : depois)
            if (e.tipo != tipoPonto && (nome == nomeOriginal || !a.antes.count(nome)) &&
                lerTraco(e).mesmoSuporte(o) && lerTraco(e).distancia(p) < 1e-6)
                return true;
        return false;
    };
    // The element a click took: the one named, when no other line, circle
    // or profile lay under the cursor with it.
    const auto nomeDoClique = [&](size_t k) -> std::string {
        const std::string& n = a.escolhas[k].nome;
        const size_t tracos = static_cast<size_t>(std::count_if(
            a.sobCursor[k].begin(), a.sobCursor[k].end(), [](const std::string& x) { return x[0] != 'P' || x[1] == 'F'; }));
        return tracos == 1 && a.sobCursor[k].count(n) && a.antes.count(n) && a.antes.at(n).tipo != tipoPonto ? n : "";
    };
    if (ferramenta == "r1") {
        const std::string n = nomeDoClique(0);
        if (!n.empty() && cobre(a.cliques[0], n)) return "the picked piece of " + n + " is still there";
    } else if (ferramenta == "r6" || ferramenta == "r7") {
        for (size_t k = 0; k < (ferramenta == "r7" ? 2u : 1u) && k < a.cliques.size(); ++k) {
            const std::string n = nomeDoClique(k);
            if (!n.empty() && !cobre(a.cliques[k], n)) return "the picked side of " + n + " is gone";
        }
    } else if (ferramenta == "r5") {
        const std::string n = nomeDoClique(0);
        if (!n.empty()) {
            const Traco o = lerTraco(a.antes.at(n));
            double soma = 0;
            for (const auto& [nome, e] : depois)
                if (e.tipo != tipoPonto && (nome == n || !a.antes.count(nome)) && lerTraco(e).mesmoSuporte(o))
                    soma += lerTraco(e).comprimento();
            if (std::fabs(soma - o.comprimento()) > 1e-6)
                return "the pieces of " + n + " are " + std::to_string(soma) + " long, not " +
                       std::to_string(o.comprimento());
        }
    }
    return "";
}

// The actions of one tool on the figure, seeded: picks on any element, and
// among them picks on an element the tool took already (the same element
// again, an element as its own limit or partner, a point twice).
std::vector<Acao> acoesDaFerramenta(const std::string& chave, const FiguraModificar& m, std::mt19937& gerador) {
    std::uniform_real_distribution<double> u(0, 1);
    const auto qualquer = [&](const std::vector<std::string>& v) {
        return v[std::min(v.size() - 1, static_cast<size_t>(u(gerador) * static_cast<double>(v.size())))];
    };
    // A fraction away from the middle (where the line's own point is) and
    // from the ends.
    const auto fracao = [&] { return u(gerador) < 0.5 ? 0.15 + 0.22 * u(gerador) : 0.63 + 0.22 * u(gerador); };
    std::vector<Acao> acoes;
    const int n = 1 + static_cast<int>(u(gerador) * (chave == "r5" ? 1 : 3));
    std::string anterior;
    for (int k = 0; k < n; ++k) {
        Acao a;
        a.ferramenta = chave;
        std::string e = chave == "r14" ? (u(gerador) < 0.8 ? "C1" : "PF8") : qualquer(m.elementos);
        if (!anterior.empty() && u(gerador) < 0.4) e = anterior;
        anterior = e;
        a.escolhas.push_back({e, fracao()});
        if (chave == "r6" || chave == "r7") {
            std::string outro = qualquer(m.elementos);
            const double sorte = u(gerador);
            if (sorte < 0.3) outro = e;
            else if (chave == "r6" && sorte < 0.55) outro = qualquer(m.pontos);
            a.escolhas.push_back({outro, fracao()});
        } else if (chave == "r5" && e.rfind("PF", 0) != 0) {
            // (A profile's side is refused at once, and the split ends.)
            // Its own points (ends and middle), a point off it, one twice.
            const auto deles = m.pontosDe.find(e);
            const std::vector<std::string>& seus = deles != m.pontosDe.end() ? deles->second : m.pontos;
            const int q = 1 + static_cast<int>(u(gerador) * 3);
            for (int i = 0; i < q; ++i) {
                std::string p = u(gerador) < 0.75 ? qualquer(seus) : qualquer(m.pontos);
                if (i > 0 && u(gerador) < 0.3) p = a.escolhas.back().nome;
                a.escolhas.push_back({p, 0});
            }
        }
        acoes.push_back(a);
    }
    return acoes;
}

// Each modify tool that picks (cancel to intersection, split, extend, join,
// the complementary arc) driven by seeded picks on generated figures, one
// tool after another in turn, the first after every way the tool before
// ended, each left by Esc or the right button. Every action is measured by
// the test's own reading of the sketch: nothing changes that was not
// picked, every new element is a piece of a picked one, no element is left
// without length, a line stored changes something, a refusal after picks on
// elements says so, and the piece picked is the one taken or kept.
TEST_F(CensoEscolhasTeste, TheModifyToolsChangeOnlyWhatWasPickedAndLeaveNoElementWithoutLength) {
    std::mt19937 gerador(1812);
    const std::vector<FimAnterior> fins = finsAnteriores();
    const std::vector<std::string> ferramentas = {"r1", "r5", "r6", "r7", "r14"};
    std::map<std::string, std::pair<int, int>> contagem;  // tool: actions, faulty
    for (size_t caso = 0; caso < fins.size(); ++caso) {
        const FiguraModificar m = gerarFiguraModificar(gerador);
        const FimAnterior& fim = fins[caso % fins.size()];
        SCOPED_TRACE(std::string(fim.nome) + "\n" + m.programa);
        JanelaPrincipal& j = abrir(m.programa);
        // The chord or the circle may lie near the definition's picks.
        roteiro::responderSempre("escolha", {"escolha", 1, "", nullptr});
        fim.fazer(j, m.f);
        roteiro::limpar();
        responderComoUsuario();
        roteiro::responderSempre("escolha", {"escolha", 1, "", nullptr});
        roteiro::responderSempre("menu", {"menu", 1, "", nullptr});
        // A pick asked beyond the script is left.
        roteiro::responderSempre("selecao", {"selecao", 0, "", [&j] { j.janela.superficie().simularTecla(27, 0); }});
        ASSERT_FALSE(estadoJanela().selecao.selecaoEmCurso);
        // The candidates' list a tool before pressed for itself is released
        // with it: the picks below ask no choice the user did not ask for.
        {
            plataforma::BarraFerramentas& captura = j.tb(8);
            EXPECT_FALSE(captura.valor(captura.indice("r30")));
        }
        // Every tool's actions live to the end of the case: a pick the
        // script holds for a tool that ended early still finds them.
        std::list<std::vector<Acao>> todas;
        for (size_t t = 0; t < ferramentas.size(); ++t) {
            const std::string& chave = ferramentas[(t + caso) % ferramentas.size()];
            std::vector<Acao>& acoes = todas.emplace_back(acoesDaFerramenta(chave, m, gerador));
            for (size_t k = 0; k < acoes.size(); ++k)
                for (size_t i = 0; i < acoes[k].escolhas.size(); ++i)
                    roteiro::acrescentar({"selecao", 0, "", [&j, &acoes, k, i] {
                                              Acao& a = acoes[k];
                                              const Esboco agora = lerEsboco();
                                              if (i == 0) {
                                                  a.antes = agora;
                                                  a.linhasAntes = textosDoPrograma().size();
                                                  a.caixasAntes = caixasDoRoteiro().size();
                                                  a.medida = true;
                                              }
                                              // An element the tool took away is
                                              // replaced by a live one of its kind.
                                              std::string& nome = a.escolhas[i].nome;
                                              if (nome.rfind("PF", 0) != 0 && !agora.count(nome))
                                                  for (const auto& [outro, e] : agora)
                                                      if (outro[0] == nome[0]) {
                                                          nome = outro;
                                                          break;
                                                      }
                                              const Ponto2 p = lugarDaEscolha(agora, a.escolhas[i]);
                                              a.cliques.push_back(p);
                                              a.sobCursor.push_back(sobOCursor(agora, p));
                                              clicarNoEsboco(j, p.x, p.y);
                                          }});
            // Left by Esc or the right button; a split refused at its first
            // pick (a profile's side) has ended by itself.
            const bool direito = (caso + t) % 2 == 1;
            if (chave != "r5" || acoes[0].escolhas[0].nome.rfind("PF", 0) != 0)
                roteiro::acrescentar({"selecao", 0, "", [&j, direito] {
                                          if (direito) clicarNoEsboco(j, 0, 40, 2);
                                          else j.janela.superficie().simularTecla(27, 0);
                                      }});
            tecla(j, 10, chave.c_str());
            EXPECT_TRUE(roteiro::vazio()) << chave << " ended before its picks";
            ASSERT_FALSE(selecaoDeFerramenta) << chave;
            const Esboco depois = lerEsboco();
            const size_t linhas = textosDoPrograma().size(), caixas = caixasDoRoteiro().size();
            for (size_t k = 0; k < acoes.size(); ++k) {
                const Acao& a = acoes[k];
                if (!a.medida) continue;
                const bool ultima = k + 1 == acoes.size() || !acoes[k + 1].medida;
                const std::string defeito =
                    ultima ? defeitoDaAcao(a, depois, linhas, caixas)
                           : defeitoDaAcao(a, acoes[k + 1].antes, acoes[k + 1].linhasAntes, acoes[k + 1].caixasAntes);
                std::string picks;
                for (size_t i = 0; i < a.escolhas.size(); ++i)
                    picks += " " + a.escolhas[i].nome + "@" + std::to_string(a.escolhas[i].f);
                ++contagem[chave].first;
                if (!defeito.empty()) ++contagem[chave].second;
                EXPECT_EQ(defeito, "") << chave << picks << "\n" << ::testing::PrintToString(textosDoPrograma());
            }
        }
        fechar();
    }
    for (const auto& [chave, n] : contagem) std::printf("%s: %d of %d actions faulty\n", chave.c_str(), n.second, n.first);
}

}  // namespace

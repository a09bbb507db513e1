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
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/janela_teste.h"
#include "drawing/redesenho.h"
#include "drawing/transformacoes.h"
#include "model/documento.h"
#include "model/vistas.h"
#include "platform/widgets/superficie.h"
#include "statements/nesting/aplicacao.h"
#include "statements/nesting/colisoes.h"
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
    const std::vector<std::string> depois = textosDoPrograma();
    ASSERT_EQ(depois.size(), antes.size() + 1) << ::testing::PrintToString(caixasDoRoteiro());
    EXPECT_EQ(depois.back(), "PF1, L1, L2");
    const Perfil& p = documentoAtual.tabelaPerfis.at(1);
    EXPECT_EQ(defeitoDoPerfil(p), "");
    std::vector<Segmento> s;
    ASSERT_TRUE(segmentosDe(p, s));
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
// (the pick finds it as a point when nothing else is near), then every way
// a pick request ends: Esc (End in the command's menu that follows), OK,
// the right button (End again where the menu opens). A profile of that one
// point is no outline: none is stored, the sketch's profiles stay as they
// were, and a box says the profile is impossible.
TEST_F(CensoEscolhasTeste, APickOnNothingInDefineProfileStoresNoProfile) {
    const char* const programa =
        "P1 = X-20, Y-20\r\nP2 = X20, Y-20\r\nP3 = X20, Y20\r\nP4 = X-20, Y20\r\n"
        "L1 = P1, P2\r\nL2 = P2, P3\r\nL3 = P3, P4\r\nL4 = P4, P1\r\n";
    struct Caso {
        const char* nome;
        std::function<void(JanelaPrincipal&)> fim;
    };
    const std::vector<Caso> casos = {
        {"Esc, then End", [](JanelaPrincipal& j) { passoEsc(j); }},
        {"OK", [](JanelaPrincipal& j) { passoOk(j); }},
        {"OK with the pointer on the empty middle", [](JanelaPrincipal& j) {
             const Ponto2 meio{0, 0};
             passoOk(j, &meio);
         }},
        {"the right button", [](JanelaPrincipal& j) { passoCliqueNoEsboco(j, 0, 0, 2); }},
        {"a second pick on nothing, then Esc", [](JanelaPrincipal& j) {
             passoCliqueNoEsboco(j, 5, 5);
             passoEsc(j);
         }},
    };
    const std::string impossivel = obterMensagemGeral(65);
    ASSERT_FALSE(impossivel.empty());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        JanelaPrincipal& j = abrir(programa);
        // Whatever else is asked: End in the menu, OK to a pick.
        roteiro::responderSempre("menu", {"menu", 1, "", nullptr});
        roteiro::responderSempre("selecao", {"selecao", 0, "", [&j] { j.janela.botaoOk().clicar(); }});
        const std::vector<std::string> antes = textosDoPrograma();
        passoCliqueNoEsboco(j, 0, 0);
        c.fim(j);
        tecla(j, 2, "r1");
        const std::vector<std::string> caixas = caixasDoRoteiro();
        EXPECT_EQ(textosDoPrograma(), antes) << ::testing::PrintToString(caixas);
        // The chain the pick began is refused, and the user is told so.
        EXPECT_TRUE(std::any_of(caixas.begin(), caixas.end(),
                                [&](const std::string& t) { return t.find(impossivel) != std::string::npos; }))
            << ::testing::PrintToString(caixas);
        for (int32_t n = 1; n <= documentoAtual.maiorNumeroPerfil; ++n)
            EXPECT_EQ(documentoAtual.tabelaPerfis.at(static_cast<size_t>(n)).elementosAtivos, 0) << "PF" << n;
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

}  // namespace

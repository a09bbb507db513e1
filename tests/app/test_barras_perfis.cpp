// The dialog commands of the Profiles bar and the profile-operations bar
// through the real window: each key's dialog answered as a user would, the
// statement stored in the program, and the profile or point it made measured
// here by independent formulas; stored entry and addition lines reopened in
// their dialogs from the modify palette.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/janela_teste.h"
#include "app/medidas_perfis_teste.h"
#include "kernel/geometry/conjuntos.h"
#include "kernel/geometry/elementos.h"
#include "kernel/nucleo/nucleo.h"
#include "kernel/profiles/perfis.h"
#include "language/interpretador.h"
#include "model/angulos.h"
#include "model/documento.h"
#include "platform/widgets/cursor.h"
#include "windows/app/dialogs/painel_parametros.h"
#include "statements/technology/estado_cl.h"
#include "windows/app/sketch/dialogos_perfis.h"
#include "drawing/transformacoes.h"

namespace {

namespace roteiro = plataforma::roteiro;

// PF21 a 20 by 10 rectangle at the origin, PF22 a 6 by 4 one inside it
// (centred at (6, 5));
// PF20 an open zigzag (0,0)-(5,5)-(10,0).
const char* const programaBase =
    "P1, X0, Y0\r\nP2, X3, Y3\r\nP3, X5, Y5\r\nP4, X10, Y0\r\n"
    "PF21, PFRET, B20, H10, A0, P1\r\nPF22, PFRET, B6, H4, A0, P2\r\n"
    "L1 = P1, P3\r\nL2 = P3, P4\r\nPF20, L1, L2\r\n";

class BarrasPerfisTeste : public JanelaTeste {
protected:
    void SetUp() override {
        JanelaTeste::SetUp();
        zerarSelecaoEVistas();
        respostasEntradaPerfil.assign(21, "");
    }
    void TearDown() override {
        respostasEntradaPerfil.assign(21, "");
        zerarSelecaoEVistas();
        JanelaTeste::TearDown();
    }
    static std::vector<std::string> linhasDoPrograma() { return linhasDoEditor(); }
};

// The largest radius among an entry's arcs; 0 without an entry arc.
double raioDaEntrada(const Perfil& p) {
    double r = 0;
    for (int32_t i = 0; i < p.elementosAtivos; ++i) {
        const Elemento& e = p.elementos[static_cast<size_t>(i)];
        if (deEntrada(e) && e.tipo == tipoCirculo) r = std::fmax(r, std::fabs(e.raio));
    }
    return r;
}
int32_t elementosDeEntrada(const Perfil& p) {
    int32_t n = 0;
    for (int32_t i = 0; i < p.elementosAtivos; ++i) n += deEntrada(p.elementos[static_cast<size_t>(i)]) ? 1 : 0;
    return n;
}
const Perfil& perfil(int32_t n) { return documentoAtual.tabelaPerfis.at(static_cast<size_t>(n)); }
const Elemento& ponto(int32_t n) { return documentoAtual.tabelaPontos.at(static_cast<size_t>(n)); }
int32_t retasEmUso() {
    int32_t n = 0;
    for (const Elemento& e : documentoAtual.tabelaLinhas)
        if (e.numero != 0 && e.tipo == tipoReta) ++n;
    return n;
}

// The stop marks of a profile: point elements numbered -1, in order.
std::vector<std::pair<double, double>> marcasDeParada(const Perfil& p) {
    std::vector<std::pair<double, double>> r;
    for (int32_t i = 0; i < p.elementosAtivos; ++i) {
        const Elemento& e = p.elementos[static_cast<size_t>(i)];
        if (e.tipo == tipoPonto && e.numero == -1) r.emplace_back(e.x, e.y);
    }
    return r;
}

// Every end of the elements (and the middle of every arc) set against the
// ellipse centred at (cx, cy) with half axes a along x and b along y: 0 when
// all lie on it within 1e-3, else the largest miss of (x/a)^2 + (y/b)^2 from 1
// (the statement's lines carry the axes and the displacement to a few
// thousandths of a millimetre).
double maiorDesvioDaElipse(const std::vector<Elemento>& elementos, int32_t n, double cx, double cy, double a,
                           double b) {
    double pior = 0;
    const auto medir = [&](double x, double y) {
        const double u = (x - cx) / a, v = (y - cy) / b;
        pior = std::fmax(pior, std::fabs(u * u + v * v - 1));
    };
    for (int32_t i = 0; i < n; ++i) {
        const Elemento& e = elementos[static_cast<size_t>(i)];
        if (e.tipo == tipoPonto) continue;
        double x1, y1, x2, y2;
        extremos(e, x1, y1, x2, y2);
        medir(x1, y1);
        medir(x2, y2);
    }
    return pior < 1e-3 ? 0.0 : pior;
}

struct CasoBarra {
    int grupo;
    const char* chave;
    std::string prefixo;  // program lines added before the bar's key is pressed
    // The dialogs answered in turn: displayed row (from 1) and typed text;
    // a row typed "#" is ticked by a click. An empty dialog list opens none.
    std::vector<std::vector<std::pair<int, std::string>>> dialogos;
    bool dialogoDeNovo;  // the command asks again after its statement: ESC
    std::vector<const char*> escolhidos;  // profiles picked in the tree, then ESC
    std::vector<std::string> linhas;      // stored, in order
    std::function<void()> verificar;
    bool umaEscolha = false;  // the command picks once: no ESC after the picks
};

// A row typed "#" is ticked by a click; "cor:N" is a colour row, clicked and
// answered in the colour dialog with the colour value N.
// With ORVANE_CAPTURA_DIR set the filled dialog is saved as `captura`.
void responderDialogo(const std::vector<std::pair<int, std::string>>& celulas, const std::string& captura = "") {
    roteiro::acrescentar({"parametros", 0, "", [celulas, captura] {
                              PainelParametros& p = painelParametros();
                              for (const auto& [linha, texto] : celulas) {
                                  if (texto == "#" || texto.rfind("cor:", 0) == 0) p.clicar(linha - 1);
                                  else p.digitar(linha - 1, texto);
                              }
                              if (const char* pasta = std::getenv("ORVANE_CAPTURA_DIR"); pasta && !captura.empty())
                                  p.salvarPng(std::string(pasta) + "/" + captura);
                              p.pressionarOk();
                          }});
    for (const auto& [linha, texto] : celulas)
        if (texto.rfind("cor:", 0) == 0) roteiro::acrescentar({"cor", plataforma::respostaOk, texto.substr(4), nullptr});
}

void executarCasos(BarrasPerfisTeste& teste, const std::vector<CasoBarra>& casos,
                   const std::function<JanelaPrincipal&(const std::string&)>& abrir,
                   const std::function<std::vector<std::string>()>& linhasDoPrograma) {
    (void)teste;
    for (const CasoBarra& caso : casos) {
        SCOPED_TRACE(std::string(caso.chave) + " of bar " + std::to_string(caso.grupo));
        JanelaPrincipal& j = abrir(caso.prefixo);
        ajustarVistaDeTeste(10, 5);
        const size_t antes = linhasDoPrograma().size();
        roteiro::limpar();
        responderComoUsuario();
        for (const auto& d : caso.dialogos)
            responderDialogo(d, "painel_" + std::to_string(caso.grupo) + "_" + caso.chave + ".png");
        for (const char* no : caso.escolhidos)
            roteiro::acrescentar({"selecao", 0, "", [&j, no] {
                                      plataforma::Arvore& arvore = estadoJanela().TreeView1;
                                      j.janela.arvore().clicarNo(arvore.localizar(no));
                                  }});
        if (!caso.escolhidos.empty() && !caso.umaEscolha)
            roteiro::acrescentar({"selecao", 0, "", [&j] { j.janela.superficie().simularTecla(27, 0); }});
        if (caso.dialogoDeNovo) roteiro::acrescentar({"parametros", 0, "", [] { painelParametros().pressionarEsc(); }});
        plataforma::BarraFerramentas& barra = j.tb(caso.grupo);
        barra.definirVisivel(true);
        const int botao = barra.indice(caso.chave);
        ASSERT_GT(botao, 0);
        barra.clicar(botao);
        EXPECT_TRUE(roteiro::vazio());
        for (const auto& r : roteiro::registros()) EXPECT_NE(r.tipo, "caixa") << r.texto;
        EXPECT_EQ(ultimoErro.numeroErro, 0) << ultimoErro.textoErro1;
        const std::vector<std::string> linhas = linhasDoPrograma();
        if (linhas.size() == antes + caso.linhas.size())
            EXPECT_EQ(std::vector<std::string>(linhas.begin() + static_cast<long>(antes), linhas.end()), caso.linhas);
        else
            ADD_FAILURE() << "stored " << linhas.size() - antes << " lines, last: " << linhas.back();
        if (caso.verificar) caso.verificar();
        encerrarJanela();
    }
}

// Every key of the Profiles bar that opens a dialog: Scale, Fillet, Chamfer,
// Entry and Profile angle.
TEST_F(BarrasPerfisTeste, ProfilesBarKeysStoreTheirStatements) {
    const double pi = piSistema;
    const std::vector<CasoBarra> casos = {
        {2, "r2", "", {{{1, "PF21"}, {3, "2"}, {4, "2"}}}, false, {}, {"PFSCA, PF21, XSCA2, YSCA2"},
         [] {
             EXPECT_NEAR(areaDe(perfil(21)), 800, 1e-6);
             EXPECT_NEAR(perimetroDe(perfil(21)), 120, 1e-6);
         }},
        // The holes keep their size and move with the scaled outline.
        {2, "r2", "", {{{1, "PF21"}, {3, "2"}, {4, "2"}, {6, "PF22"}}}, false, {},
         {"PFSCA, PF21, XSCA2, YSCA2, REPF22"},
         [] {
             EXPECT_NEAR(areaDe(perfil(22)), 24, 1e-6);
             double x1, y1, x2, y2;
             extremos(perfil(22).elementos[0], x1, y1, x2, y2);
             // Its centre (6, 5) goes to (12, 10): the bottom side starts at (9, 8).
             EXPECT_NEAR(std::fmin(x1, x2), 9, 1e-6);
             EXPECT_NEAR(std::fmin(y1, y2), 8, 1e-6);
         }},
        {2, "r7", "", {{{1, "2"}}}, false, {"PF21"}, {"PF21, RE2"},
         [pi] { EXPECT_NEAR(areaDe(perfil(21)), 200 - (4 - pi) * 4, 1e-6); }},
        // A displacement alone names the inner radius as 0.
        {2, "r7", "", {{{1, "2"}, {3, "0.5"}}}, false, {"PF21"}, {"PF21, RE2, RI0, D0.5"}, nullptr},
        {2, "r8", "", {{{1, "1"}}}, false, {"PF21", "PF22"}, {"PF21, CH, D1, D1", "PF22, CH, D1, D1"},
         [] {
             EXPECT_NEAR(areaDe(perfil(21)), 200 - 4 * 0.5, 1e-6);
             EXPECT_NEAR(areaDe(perfil(22)), 24 - 4 * 0.5, 1e-6);
         }},
        {2, "r8", "", {{{1, "2"}, {2, "1"}}}, false, {"PF21"}, {"PF21, CH, D2, D1"},
         [] { EXPECT_NEAR(areaDe(perfil(21)), 200 - 4 * 1, 1e-6); }},
        // First use: drop and "Cancel" ticked, the side left open.
        {2, "r9", "", {{{5, "PF21"}, {10, "3"}}}, true, {}, {"PF21, DROP, PF21, R3"},
         [] {
             EXPECT_NEAR(areaDe(perfil(21)), 200, 1e-6);
             EXPECT_NEAR(raioDaEntrada(perfil(21)), 3, 1e-9);
         }},
        // Without "Cancel" the entry goes to a new profile.
        {2, "r9", "", {{{4, "#"}, {5, "PF21"}, {10, "3"}, {14, "#"}}}, true, {}, {"PF1, ARC, PF21, R3"},
         [] {
             ASSERT_TRUE(existePerfil(1));
             EXPECT_NEAR(areaDe(perfil(1)), 200, 1e-6);
             EXPECT_NEAR(raioDaEntrada(perfil(1)), 3, 1e-9);
         }},
        {2, "r16", "BLANK, W1000, H500, DP5\r\n", {{{1, "PF21"}, {2, "E1, A10"}}}, false, {},
         {"ANGPF21, PF21, E1, A10"},
         [pi] {
             const Perfil& p = perfil(21);
             ASSERT_EQ(p.auxiliaresAtivos, p.elementosAtivos);
             // The first side's copy on the other face lies 5 tan 10° away.
             EXPECT_NEAR(std::fabs(p.auxiliares[0].raio - p.elementos[0].raio), 5 * std::tan(pi / 18), 1e-9);
         }},
        // "Create inferior profile" ticked: the other face becomes profile 1
        // (the first free number), every side moved 5 tan 10° at the lower face.
        {2, "r16", "BLANK, W1000, H500, DP5\r\n", {{{1, "PF21"}, {2, "E1, A10"}, {3, "#"}}}, false, {},
         {"ANGPF21, PF21, E1, A10, PFI"},
         [pi] {
             ASSERT_TRUE(existePerfil(1));
             const double d = 5 * std::tan(pi / 18), area = areaDe(perfil(1));
             EXPECT_TRUE(std::fabs(area - (20 + 2 * d) * (10 + 2 * d)) < 1e-6 ||
                         std::fabs(area - (20 - 2 * d) * (10 - 2 * d)) < 1e-6)
                 << area;
             EXPECT_EQ(perfil(1).zTopo, -5);
             EXPECT_EQ(perimetroDe(perfil(21)), 60);
         }},
        // Stop points: the bottom side of PF21 split at P9 (10, 0) by a
        // point marked -1; the outline keeps its length.
        {2, "r18", "P9, X10, Y0\r\n", {{{1, "PF21"}, {2, "P9"}}}, false, {}, {"STOP, PF21, P9"},
         [] {
             const Perfil& p = perfil(21);
             EXPECT_EQ(aparar(p.nome), "PFSTOP");
             EXPECT_EQ(p.elementosAtivos, 6);
             EXPECT_EQ(marcasDeParada(p), (std::vector<std::pair<double, double>>{{10, 0}}));
             EXPECT_NEAR(perimetroDe(p), 60, 1e-9);
         }},
        // Synchronism points: the line x = 5 crosses PF21 at (5, 0) and
        // (5, 10); the profile starts and ends at the first one met.
        {2, "r14", "P8, X5, Y-5\r\nP9, X5, Y15\r\nL9 = P8, P9\r\n", {{{1, "PF21"}, {5, "L9"}}}, false, {},
         {"PFCP, PF21, L9, CP"},
         [] {
             const Perfil& p = perfil(21);
             ASSERT_GE(p.elementosAtivos, 2);
             const Elemento& a = p.elementos[0];
             const Elemento& b = p.elementos[static_cast<size_t>(p.elementosAtivos) - 1];
             ASSERT_EQ(a.tipo, tipoPonto);
             ASSERT_EQ(b.tipo, tipoPonto);
             EXPECT_EQ(std::make_pair(a.x, a.y), std::make_pair(b.x, b.y));
             int32_t pontos = 0;
             for (int32_t i = 0; i < p.elementosAtivos; ++i) {
                 const Elemento& e = p.elementos[static_cast<size_t>(i)];
                 if (e.tipo != tipoPonto) continue;
                 ++pontos;
                 EXPECT_NEAR(e.x, 5, 1e-9);
                 EXPECT_TRUE(std::fabs(e.y) < 1e-9 || std::fabs(e.y - 10) < 1e-9) << e.y;
             }
             EXPECT_EQ(pontos, 3);
             EXPECT_NEAR(perimetroDe(p), 60, 1e-9);
         }},
        // Two profiles by elements ("Point to point" unticked, "By
        // elements" ticked): the new profile 1 holds PF21's sides over
        // PF22's.
        {2, "r15", "", {{{1, "PF21"}, {2, "PF22"}, {3, "#"}, {4, "#"}}}, false, {}, {"TWOPF1, EE, PF21, PF22"},
         [] {
             ASSERT_TRUE(existePerfil(1));
             const Perfil& p = perfil(1);
             EXPECT_EQ(p.elementosAtivos, 4);
             EXPECT_EQ(p.auxiliaresAtivos, 4);
             EXPECT_EQ(p.flags, 2);
             EXPECT_NEAR(perimetroDe(p), 60, 1e-9);
             Perfil inferior;
             inferior.elementos = p.auxiliares;
             inferior.elementosAtivos = p.auxiliaresAtivos;
             EXPECT_NEAR(perimetroDe(inferior), 20, 1e-9);
         }},
        // The cylinder inclined 30 degrees through a sheet 5 thick: its mouth
        // an ellipse of axes D / cos 30 along the guidance and D across,
        // centred on the point; its bottom the same ellipse moved 5 tan 30
        // along the guidance.
        {2, "r17", "BLANK, W1000, H500, DP5\r\n", {{{1, "(40, 5)"}, {2, "6"}, {3, "0"}, {4, "30"}}}, false, {},
         {"PF1,CIL, (40, 5), D6, OA0, IA30"},
         [pi] {
             ASSERT_TRUE(existePerfil(1));
             const Perfil& p = perfil(1);
             const double b = 6 / std::cos(pi / 6), c = 5 * std::tan(pi / 6);
             EXPECT_EQ(maiorDesvioDaElipse(p.elementos, p.elementosAtivos, 40, 5, b / 2, 3), 0.0);
             ASSERT_GT(p.auxiliaresAtivos, 0);
             EXPECT_EQ(maiorDesvioDaElipse(p.auxiliares, p.auxiliaresAtivos, 40 + c, 5, b / 2, 3), 0.0);
         }},
        // Adjust: one statement per picked profile, the outline unchanged.
        {2, "r5", "", {}, false, {"PF21", "PF22"}, {"ADJUST, PF21", "ADJUST, PF22"},
         [] {
             EXPECT_NEAR(areaDe(perfil(21)), 200, 1e-9);
             EXPECT_NEAR(areaDe(perfil(22)), 24, 1e-9);
         }},
    };
    executarCasos(*this, casos,
                  [this](const std::string& prefixo) -> JanelaPrincipal& {
                      return iniciar(escreverPrograma("barra2.kvc", prefixo + programaBase));
                  },
                  [] { return linhasDoPrograma(); });
}

// Fillet profile through the sketch: the radius, a click on the outline's
// edge stores the statement for that profile, and the command then ends with
// the confirm button or Enter (nothing picked), or Esc, storing nothing more.
// The filleted corners measured: four quarter circles of radius 2 take
// (4 - pi) * 4 off the area.
TEST_F(BarrasPerfisTeste, FilletProfileByAClickEndsWithOkOrEnter) {
    const double pi = piSistema;
    enum Fim { botaoOk, enter, esc };
    for (const Fim fim : {botaoOk, enter, esc}) {
        SCOPED_TRACE(fim);
        JanelaPrincipal& j = iniciar(escreverPrograma("filete.kvc", programaBase));
        ajustarVistaDeTeste(10, 5);
        const size_t antes = linhasDoPrograma().size();
        roteiro::limpar();
        responderComoUsuario();
        passoPainel({{1, "2"}}, true);
        // The bottom edge of PF21 (the inner rectangle is above it).
        passoCliqueNoEsboco(j, 15, 0);
        roteiro::acrescentar({"selecao", 0, "", [&j, fim] {
                                  if (fim == botaoOk) j.janela.botaoOk().clicar();
                                  else j.janela.superficie().simularTecla(fim == enter ? 13 : 27, 0);
                              }});
        plataforma::BarraFerramentas& barra = j.tb(2);
        barra.definirVisivel(true);
        barra.clicar(barra.indice("r7"));
        EXPECT_TRUE(roteiro::vazio());
        EXPECT_EQ(ultimoErro.numeroErro, 0) << ultimoErro.textoErro1;
        const std::vector<std::string> linhas = linhasDoPrograma();
        EXPECT_EQ(std::vector<std::string>(linhas.begin() + static_cast<long>(antes), linhas.end()),
                  std::vector<std::string>{"PF21, RE2"});
        EXPECT_NEAR(areaDe(perfil(21)), 200 - (4 - pi) * 4, 1e-6);
        EXPECT_NEAR(areaDe(perfil(22)), 24, 1e-9);
        if (const char* pasta = std::getenv("ORVANE_CAPTURA_DIR"))
            j.janela.gravarCaptura(std::string(pasta) + "/filete.png");
        encerrarJanela();
        limparEditorPrograma();
    }
}

// The Profiles menu's new rows reach their commands through the menu: each
// item opens its dialog (cancelled here) and stores nothing.
TEST_F(BarrasPerfisTeste, ProfilesMenuRowsOpenTheirDialogs) {
    const struct {
        int32_t linha;
        const char* legenda;   // the item's English caption
        const char* primeira;  // first row of the dialog it opens
    } casos[] = {
        {14, "Synchronize two profiles", "Profile 1"},
        {15, "Two profiles", "Profile on XY plan"},
        {17, "Cylinder", "Point"},
        {18, "Stop points", "Profiles"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.legenda);
        JanelaPrincipal& j = iniciar(escreverPrograma("menu2.kvc", std::string("BLANK, W1000, H500, DP5\r\n") +
                                                                     programaBase));
        const size_t antes = linhasDoPrograma().size();
        roteiro::limpar();
        responderComoUsuario();
        std::string primeira;
        roteiro::acrescentar({"parametros", 0, "", [&primeira] {
                                  const std::string r = painelParametros().linha(0).rotulo;
                                  primeira = aparar(r.substr(0, r.find('\t')));
                                  painelParametros().pressionarEsc();
                              }});
        if (const char* pasta = std::getenv("ORVANE_CAPTURA_DIR")) {
            j.mostrarBarraAtual(2);
            j.janela.gravarCaptura(std::string(pasta) + "/barra_perfis.png");
        }
        const int32_t item = j.itemMenuDaLinha("PF", caso.linha);
        ASSERT_NE(item, 0);
        EXPECT_EQ(j.janela.legendaMenu(item), caso.legenda);
        j.menuEscolhido(item);
        EXPECT_TRUE(roteiro::vazio());
        EXPECT_EQ(primeira, caso.primeira);
        EXPECT_EQ(linhasDoPrograma().size(), antes);
        EXPECT_EQ(ultimoErro.numeroErro, 0) << ultimoErro.textoErro1;
        encerrarJanela();
    }
}

// A statement of the stop-point or two-profile dialog that fails says why,
// stores nothing and brings its dialog back with what was typed (the mode
// the two-profile statement used ticked), until ESC.
TEST_F(BarrasPerfisTeste, FailedStatementsBringTheirDialogsBack) {
    const struct {
        const char* chave;
        std::vector<std::pair<int, std::string>> celulas;
        const char* mensagem;
        std::vector<std::string> deNovo;  // the rows as the dialog comes back; "#" a ticked row
    } casos[] = {
        {"r18", {{1, "PF99"}, {2, "P1"}}, "Profile not defined.", {"PF99", "P1"}},
        // PF21 has four sides, PF20 two: not by elements.
        {"r15", {{1, "PF21"}, {2, "PF20"}, {3, "#"}, {4, "#"}}, "Profiles with different number of elements",
         {"PF21", "PF20", "", "#"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.chave);
        JanelaPrincipal& j = iniciar(escreverPrograma("falha.kvc", programaBase));
        const size_t antes = linhasDoPrograma().size();
        roteiro::limpar();
        responderComoUsuario();
        responderDialogo(caso.celulas);
        std::vector<std::string> deNovo;
        roteiro::acrescentar({"parametros", 0, "", [&deNovo] {
                                  PainelParametros& p = painelParametros();
                                  for (int i = 0; i < p.contar(); ++i)
                                      deNovo.push_back(p.linha(i).marcada ? "#" : p.linha(i).valor);
                                  p.pressionarEsc();
                              }});
        plataforma::BarraFerramentas& barra = j.tb(2);
        barra.definirVisivel(true);
        barra.clicar(barra.indice(caso.chave));
        EXPECT_TRUE(roteiro::vazio());
        ASSERT_FALSE(caixasMostradas().empty());
        EXPECT_NE(caixasMostradas().front().find(caso.mensagem), std::string::npos) << caixasMostradas().front();
        EXPECT_EQ(deNovo, caso.deNovo);
        EXPECT_EQ(linhasDoPrograma().size(), antes);
        encerrarJanela();
    }
}

// An adjust line has no dialog: Redefine edits it as text, and nothing
// changes when that is cancelled.
TEST_F(BarrasPerfisTeste, AdjustLinesAreEditedAsText) {
    const struct {
        const char* linha;
        const char* mostrado;  // the kind of window Redefine shows
    } casos[] = {
        {"ADJUST, PF21", "texto"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.linha);
        JanelaPrincipal& j = iniciar(escreverPrograma("sem.kvc", std::string(programaBase) + caso.linha + "\r\n"));
        const std::vector<std::string> antes = linhasDoPrograma();
        roteiro::limpar();
        responderComoUsuario();
        roteiro::responderSempre("texto", {"texto", plataforma::respostaCancelar, "", nullptr});
        plataforma::BarraFerramentas& paleta = j.tb(10);
        paleta.definirVisivel(true);
        paleta.clicar(paleta.indice("r4"));
        std::vector<std::string> tipos;
        for (const auto& r : roteiro::registros()) tipos.push_back(r.tipo);
        EXPECT_EQ(tipos, std::vector<std::string>{caso.mostrado});
        if (std::string(caso.mostrado) == "caixa") {
            ASSERT_FALSE(caixasMostradas().empty());
            EXPECT_NE(caixasMostradas().front().find("Instruction not enabled."), std::string::npos);
        }
        EXPECT_EQ(linhasDoPrograma(), antes);
        encerrarJanela();
    }
}

// A line that has no dialog (an origin) is not edited by Redefine: nothing
// is shown, the program stays as it was and runs again.
TEST_F(BarrasPerfisTeste, RedefineLeavesALineWithoutADialogAsItIs) {
    JanelaPrincipal& j = iniciar(escreverPrograma("origem.kvc", std::string(programaBase) + "O1 = X10, Y10\r\n"));
    const std::vector<std::string> antes = linhasDoPrograma();
    roteiro::limpar();
    responderComoUsuario();
    plataforma::BarraFerramentas& paleta = j.tb(10);
    paleta.definirVisivel(true);
    paleta.clicar(paleta.indice("r4"));
    EXPECT_TRUE(roteiro::registros().empty());
    EXPECT_EQ(linhasDoPrograma(), antes);
    EXPECT_EQ(documentoAtual.origemAtual, 1);
}

// The area test (the Profiles bar's "r99"): while it waits the pointer is
// "forbidden" over a part definition (not over its hole) and the pencil
// elsewhere; a click ends
// it without storing a line or picking anything.
TEST_F(BarrasPerfisTeste, AreaTestFollowsThePointerUntilAClick) {
    JanelaPrincipal& j = iniciar(escreverPrograma("areas.kvc", std::string(programaBase) + "PRT1, PF21, PF22, NP1\r\n"));
    ajustarVistaDeTeste(10, 5);
    const size_t antes = linhasDoPrograma().size();
    roteiro::limpar();
    responderComoUsuario();
    using Evento = plataforma::SuperficieImagem::EventoMouse;
    std::vector<plataforma::Cursor> vistos;
    roteiro::acrescentar({"selecao", 0, "", [&j, &vistos] {
                              plataforma::SuperficieImagem& area = j.janela.superficie();
                              // (1, 1): inside PF21; (6, 5): in its hole PF22;
                              // (30, 20): beside the part.
                              for (const auto& [x, y] : {std::pair{1.0, 1.0}, {6.0, 5.0}, {30.0, 20.0}, {1.0, 1.0}}) {
                                  area.simularMouse(Evento::mover, 0, 0, converterXParaTela(x), converterYParaTela(y));
                                  vistos.push_back(plataforma::cursorAtual());
                              }
                              if (const char* pasta = std::getenv("ORVANE_CAPTURA_DIR"))
                                  j.janela.gravarCaptura(std::string(pasta) + "/teste_areas.png");
                              const double px = converterXParaTela(30), py = converterYParaTela(20);
                              area.simularMouse(Evento::pressionar, 1, 0, px, py);
                              area.simularMouse(Evento::soltar, 1, 0, px, py);
                          }});
    plataforma::BarraFerramentas& barra = j.tb(2);
    barra.definirVisivel(true);
    barra.clicar(barra.indice("r99"));
    EXPECT_TRUE(roteiro::vazio());
    using C = plataforma::Cursor;
    EXPECT_EQ(vistos, (std::vector<C>{C::vedado, C::lapis, C::lapis, C::vedado}));
    EXPECT_EQ(plataforma::cursorAtual(), C::lapis);
    EXPECT_EQ(linhasDoPrograma().size(), antes);
    EXPECT_EQ(ultimoErro.numeroErro, 0) << ultimoErro.textoErro1;
    encerrarJanela();
}

// Every key of the profile-operations bar that opens a dialog or picks:
// Attributes, Linked repetition, the barycentres and Disassemble.
TEST_F(BarrasPerfisTeste, OperationsBarKeysStoreTheirStatements) {
    const std::vector<CasoBarra> casos = {
        {5, "r7", "", {{{1, "PF21"}, {2, "-1"}, {3, "-6"}, {4, "cor:255"}}}, false, {},
         {"PFATT, PF21, ZTOP-1, ZBOT-6, COLOR255"},
         [] {
             EXPECT_EQ(perfil(21).zTopo, -1);
             EXPECT_EQ(perfil(21).zBase, -6);
             EXPECT_EQ(perfil(21).cor, 255);
         }},
        {5, "r9", "", {{{1, "PF20"}, {3, "3"}, {5, "10"}}}, false, {}, {"PF1,(0, 0),PF20,RP3,DX10"},
         [] {
             ASSERT_TRUE(existePerfil(1));
             EXPECT_NEAR(perimetroDe(perfil(1)), 6 * std::sqrt(50.0), 1e-6);
             double x1, y1, x2, y2;
             extremos(perfil(1).elementos[static_cast<size_t>(perfil(1).elementosAtivos) - 1], x1, y1, x2, y2);
             EXPECT_NEAR(x2, 30, 1e-6);
             EXPECT_NEAR(y2, 0, 1e-6);
         }},
        // The area of the rectangle less the inner one: the centroid moves
        // away from the hole, (200*10 - 24*6)/176 in x.
        {5, "r11", "", {{{1, "PF21"}, {2, "PF22"}}}, false, {}, {"P5, BCA, PF21, PFI22"},
         [] {
             EXPECT_NEAR(ponto(5).x, (200.0 * 10 - 24 * 6) / 176, 1e-6);
             EXPECT_NEAR(ponto(5).y, (200.0 * 5 - 24 * 5) / 176, 1e-6);
         }},
        {5, "r12", "", {{{1, "PF21"}}}, false, {}, {"P5, BCP, PF21"},
         [] {
             EXPECT_NEAR(ponto(5).x, 10, 1e-6);
             EXPECT_NEAR(ponto(5).y, 5, 1e-6);
         }},
        {5, "r13", "", {}, false, {"PF21"}, {"PF0, PF21, DEL"},
         [] {
             EXPECT_FALSE(existePerfil(21));
             EXPECT_EQ(retasEmUso(), 2 + 4);
         },
         true},
    };
    executarCasos(*this, casos,
                  [this](const std::string& prefixo) -> JanelaPrincipal& {
                      return iniciar(escreverPrograma("barra5.kvc", prefixo + programaBase));
                  },
                  [] { return linhasDoPrograma(); });
}

// Redefine (the modify palette's) opens the dialog of a stored addition,
// entry, repetition, cylinder, stop-point, synchronism, two-profile or set line with the line's values; the confirmed dialog rewrites the line
// in place, its comment kept, and the program runs with it.
TEST_F(BarrasPerfisTeste, StoredLinesReopenTheirDialogs) {
    struct Caso {
        const char* linha;
        std::vector<std::string> mostrado;  // grid values as the dialog opens
        std::vector<std::pair<int, std::string>> celulas;  // displayed row (from 1), text; "#" a click
        const char* resultado;
        std::function<void()> verificar;
    };
    const Caso casos[] = {
        {"PF21, SUM, PF21, PF22 'union", {"PF21, PF22", ""}, {{2, "#"}}, "PF21, SUM, PF21, PF22, DEL 'union",
         [] {
             EXPECT_NEAR(areaDe(perfil(21)), 200, 1e-6);
             EXPECT_FALSE(existePerfil(22));
         }},
        // A turned operand shows in the list, and the offset the dialog does
        // not show stays: confirmed unchanged, the line is as it was.
        {"P6, X15, Y5\r\nPF23, PFRET, B10, H10, A0, P6\r\nPF5, SUM, PF21, PFI23, OFF2", {"PF21, PFI23", ""}, {},
         "PF5, SUM, PF21, PFI23, OFF2", [] { EXPECT_TRUE(existePerfil(5)); }},
        // The side comes back as internal; the radius typed again.
        {"PF1, DROP, PF21, R3 'entry", {"#", "", "", "", "PF21", "", "", "", "", "3", "", "#", "", ""}, {{10, "4"}},
         "PF1, DROP, PF21, R4, INT 'entry", [] { EXPECT_NEAR(raioDaEntrada(perfil(1)), 4, 1e-9); }},
        // The result replacing its first profile comes back as "Cancel".
        {"PF21, LINE, PF21, R3, EXT", {"", "", "#", "", "PF21", "", "", "", "", "3", "", "", "#", "#"}, {},
         "PF21, LINE, PF21, R3, EXT", [] { EXPECT_GT(elementosDeEntrada(perfil(21)), 0); }},
        // A repetition, in the element-list form and in the REP form: the
        // line keeps its number and its form.
        {"PF5,(0,0),PF20,RP3,DX10", {"PF20", "(0,0)", "3", "", "10", "", ""}, {{3, "4"}}, "PF5, (0, 0), PF20, RP4, DX10",
         [] {
             EXPECT_NEAR(perimetroDe(perfil(5)), 8 * std::sqrt(50.0), 1e-6);
             double x1, y1, x2, y2;
             extremos(perfil(5).elementos[static_cast<size_t>(perfil(5).elementosAtivos) - 1], x1, y1, x2, y2);
             EXPECT_NEAR(x2, 40, 1e-6);
         }},
        {"PF9, REP, PF20, RP2, X10 'teeth", {"PF20", "(0,0)", "2", "", "10", "", ""}, {},
         "PF9, REP, (0, 0), PF20, RP2, DX10 'teeth",
         [] {
             EXPECT_EQ(aparar(perfil(9).nome), "REP");
             EXPECT_NEAR(perimetroDe(perfil(9)), 4 * std::sqrt(50.0), 1e-6);
         }},
        // A cylinder upright through the sheet: its mouth a circle of the
        // diameter typed again.
        {"BLANK, W1000, H500, DP5\r\nPF30,CIL, (40, 5), D6, OA0, IA0 'hole", {"(40,5)", "6", "0", "0", ""},
         {{2, "8"}}, "PF30, CIL, (40, 5), D8, OA0, IA0 'hole",
         [] { EXPECT_NEAR(areaDe(perfil(30)), piSistema * 16, 1e-6); }},
        // A stop-point line: its profiles and points come back; a second
        // point typed marks the top side too.
        {"P9, X10, Y0\r\nP10, X10, Y10\r\nSTOP, PF21, P9 'stops", {"PF21", "P9"}, {{2, "P9, P10"}},
         "STOP, PF21, P9, P10 'stops",
         [] { EXPECT_EQ(marcasDeParada(perfil(21)).size(), 2u); }},
        // A synchronism line: the profile, the line and the removal switch
        // come back; ticking it adds the removal.
        {"P8, X5, Y-5\r\nP9, X5, Y15\r\nL9 = P8, P9\r\nPFCP, PF21, L9", {"PF21", "", "", "", "L9", ""}, {{6, "#"}},
         "PFCP, PF21, L9, CP", [] { EXPECT_EQ(aparar(perfil(21).nome), "PFCP"); }},
        // A two-profile line keeps its number; by elements comes back ticked.
        {"TWOPF5, EE, PF21, PF22", {"PF21", "PF22", "", "#"}, {{2, "PF21"}}, "TWOPF5, EE, PF21, PF21",
         [] {
             ASSERT_TRUE(existePerfil(5));
             Perfil inferior;
             inferior.elementos = perfil(5).auxiliares;
             inferior.elementosAtivos = perfil(5).auxiliaresAtivos;
             EXPECT_NEAR(perimetroDe(inferior), 60, 1e-9);
         }},
        {"SET1 = LIN, (0, 0), NP3, A, D5 'row", {"(0,0)", "3", "", "5", "", ""}, {{2, "4"}},
         "SET1=LIN, (0, 0), NP4, A, D5 'row",
         [] {
             ASSERT_NE(pontosDoConjunto(1), nullptr);
             EXPECT_EQ(pontosDoConjunto(1)->size(), 4u);
             EXPECT_EQ(pontosDoConjunto(1)->back().x, 15);
         }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.linha);
        JanelaPrincipal& j = iniciar(escreverPrograma("editar.kvc", std::string(programaBase) + caso.linha + "\r\n"));
        roteiro::limpar();
        responderComoUsuario();
        std::vector<std::string> mostrado;
        roteiro::acrescentar({"parametros", 0, "", [&] {
                                  PainelParametros& p = painelParametros();
                                  for (int i = 0; i < p.contar(); ++i)
                                      mostrado.push_back(p.linha(i).marcada ? "#" : p.linha(i).valor);
                                  for (const auto& [linha, texto] : caso.celulas) {
                                      if (texto == "#") p.clicar(linha - 1);
                                      else p.digitar(linha - 1, texto);
                                  }
                                  p.pressionarOk();
                              }});
        plataforma::BarraFerramentas& paleta = j.tb(10);
        paleta.definirVisivel(true);
        paleta.clicar(paleta.indice("r4"));
        EXPECT_TRUE(roteiro::vazio());
        EXPECT_EQ(mostrado, caso.mostrado);
        EXPECT_EQ(linhasDoPrograma().back(), caso.resultado);
        EXPECT_EQ(ultimoErro.numeroErro, 0) << ultimoErro.textoErro1;
        caso.verificar();
        encerrarJanela();
    }
}

// Profile angle without a sheet thickness: the message says so, the part
// statement's dialogs (the sheet, then its tool) come first; when they do not
// succeed the command ends without the angle dialog; when they do, their
// statements are stored and the angle dialog follows.
TEST_F(BarrasPerfisTeste, ProfileAngleAsksForThePartStatementWithoutAThickness) {
    using Celulas = std::vector<std::pair<int, std::string>>;
    const Celulas chapa = {{1, "4"}, {2, "1000"}, {3, "500"}}, ferramenta = {{2, "0.1"}};
    struct Caso {
        std::vector<Celulas> dialogos;     // answered in turn; the next one shown is cancelled
        std::vector<std::string> rotulos;  // first row of each dialog shown
        std::vector<std::string> linhas;   // stored, in order
        bool angulado;
    };
    const Caso casos[] = {
        {{}, {"Thickness"}, {}, false},
        {{chapa}, {"Thickness", "Tecnology"}, {"BLANK, DP 4, W 1000, H 500"}, false},
        {{chapa, ferramenta, {{1, "PF21"}, {2, "E1, A10"}}},
         {"Thickness", "Tecnology", "Profiles"},
         {"BLANK, DP 4, W 1000, H 500", "TOOL = LASER , D 0.2", "ANGPF21, PF21, E1, A10"},
         true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.dialogos.size());
        JanelaPrincipal& j = iniciar(escreverPrograma("angulo.kvc", programaBase));
        const size_t antes = linhasDoPrograma().size();
        roteiro::limpar();
        responderComoUsuario();
        std::vector<std::string> rotulos;
        const auto anotar = [&rotulos] {
            const std::string r = painelParametros().linha(0).rotulo;
            rotulos.push_back(aparar(r.substr(0, r.find('\t'))));
        };
        for (const Celulas& d : caso.dialogos)
            roteiro::acrescentar({"parametros", 0, "", [d, anotar] {
                                      anotar();
                                      PainelParametros& p = painelParametros();
                                      for (const auto& [linha, texto] : d) p.digitar(linha - 1, texto);
                                      p.pressionarOk();
                                  }});
        if (!caso.angulado)
            roteiro::acrescentar({"parametros", 0, "", [anotar] {
                                      anotar();
                                      painelParametros().pressionarEsc();
                                  }});
        plataforma::BarraFerramentas& barra = j.tb(2);
        barra.definirVisivel(true);
        barra.clicar(barra.indice("r16"));
        EXPECT_TRUE(roteiro::vazio());
        EXPECT_EQ(rotulos, caso.rotulos);
        ASSERT_FALSE(caixasMostradas().empty());
        EXPECT_NE(caixasMostradas().front().find("Part thickness missing."), std::string::npos)
            << caixasMostradas().front();
        const std::vector<std::string> linhas = linhasDoPrograma();
        EXPECT_EQ(std::vector<std::string>(linhas.begin() + static_cast<long>(antes), linhas.end()), caso.linhas);
        EXPECT_EQ(perfil(21).elementos[0].marcaTrabalho == '+', caso.angulado);
        encerrarJanela();
    }
}

}  // namespace

// The parameter dialog through the real window: a set command's button opens
// the panel, the values typed into its cells become the stored statement and
// the drawn set; cancel, required rows, refused values and the rows' display.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <utility>

#include "windows/app/calculator/calculadora.h"
#include "windows/app/sketch/comando_hachura.h"
#include "windows/app/sketch/comandos_macro.h"
#include "windows/app/sketch/dialogos_perfis.h"
#include "windows/app/dialogs/dialogo_parametros.h"
#include "wiring/inicio.h"
#include "windows/app/main/estado_janela.h"
#include "windows/app/main/janela_principal.h"
#include "windows/app/main/tabela_comandos.h"
#include "windows/editor/editor_programa.h"
#include "windows/editor/janela_texto.h"
#include "language/interpretador.h"
#include "kernel/geometry/conjuntos.h"
#include "model/documento.h"
#include "model/selecao.h"
#include "platform/widgets/aplicacao.h"
#include "platform/widgets/caixas.h"
#include "platform/widgets/cursor.h"
#include "platform/widgets/formulario.h"
#include "windows/app/calculator/janela_calculadora.h"
#include "windows/app/dialogs/painel_parametros.h"
#include "windows/app/dialogs/janela_painel.h"
#include "windows/app/dialogs/dialogos_valores.h"
#include "platform/widgets/janela_ajuda.h"
#include "platform/widgets/area_transferencia.h"
#include "platform/roteiro.h"
#include "support/ambiente_teste.h"
#include "app/apoio_janela.h"
#include "texts/erros.h"
#include "texts/ini_sistema.h"
#include "platform/arquivos.h"
#include "texts/listas.h"
#include "texts/texto.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "drawing/transformacoes.h"
#include "wiring/inicializacao.h"
#include "support/codigos_teste.h"
#include "platform/widgets/superficie.h"

namespace {

namespace roteiro = plataforma::roteiro;
using Pontos = std::vector<std::pair<double, double>>;

class DialogoParametrosTeste : public ::testing::Test {
protected:
    void SetUp() override {
        roteiro::limpar();
        roteiro::responderSempre("caixa", {"caixa", plataforma::respostaOk, "", nullptr});
        roteiro::responderSempre("editor", {"editor", passoEditorFechar, "", nullptr});
        instalacao_ = std::make_unique<InstalacaoTeste>(2);
        iniciarArquivoSistema();
        atributoConjuntoLembrado = false;
        painelSomenteInformacao = false;
        programa_ = pasta_ / "conjuntos.kvc";
        escreverArquivo(programa_, "");
        iniciarJanelas(programa_);
    }
    void TearDown() override {
        destruirJanelaPrincipal();
        estadoJanela().TreeView1.limpar();
        roteiro::limpar();
        limparErro("");
        instalacao_.reset();
    }

    JanelaPrincipal& j() { return janelaPrincipal(); }
    // The command table's first section made of these rows (row 0 its
    // opening row), its row index rebuilt, for a test's dialog to show.
    void secaoDeTeste(std::vector<ItemSecao> itens, std::string figura = "") {
        SecaoComandos& s = tabelaComandos.secoes[0];
        s = SecaoComandos{};
        s.figura = std::move(figura);
        s.itens = std::move(itens);
        refazerPosicaoDoIndice(s);
    }
    void clicarConjunto(const std::string& chave) { clicar(4, chave); }
    void clicar(int32_t grupo, const std::string& chave) {
        plataforma::BarraFerramentas& barra = j().tb(grupo);
        barra.definirVisivel(true);
        const int botao = barra.indice(chave);
        ASSERT_GT(botao, 0) << chave;
        barra.clicar(botao);
    }
    // A step that types `valores` (grid row, text) into the panel's cells and
    // presses OK (`ok`) or ESC.
    static void passo(std::vector<std::pair<int, std::string>> valores, bool ok) {
        roteiro::acrescentar({"parametros", 0, "", [valores, ok] {
                                  PainelParametros& p = painelParametros();
                                  for (const auto& [linha, texto] : valores) p.digitar(linha, texto);
                                  ok ? p.pressionarOk() : p.pressionarEsc();
                              }});
    }
    // The panel's first row (a pick row) given the objects `nomes`, each
    // picked in the document tree while the pick waits, then OK.
    void escolherNaArvore(const std::vector<std::string>& nomes) {
        roteiro::acrescentar({"parametros", 0, "", [] {
                                  painelParametros().clicar(0);
                                  painelParametros().pressionarOk();
                              }});
        for (const std::string& nome : nomes)
            roteiro::acrescentar({"selecao", 0, "", [this, nome] {
                                      plataforma::Arvore& arvore = estadoJanela().TreeView1;
                                      j().janela.arvore().clicarNo(arvore.localizar(nome));
                                  }});
        roteiro::acrescentar({"selecao", 0, "", [this] { j().janela.superficie().simularTecla(27, 0); }});
    }
    static std::vector<roteiro::Registro> mostrados(const std::string& tipo) {
        std::vector<roteiro::Registro> r;
        for (const auto& registro : roteiro::registros())
            if (registro.tipo == tipo) r.push_back(registro);
        return r;
    }
    static Pontos pontosOrdenados(int32_t n) {
        Pontos p;
        if (const auto* pontos = ::pontosDoConjunto(n))
            for (const Elemento& e : *pontos) p.emplace_back(e.x, e.y);
        std::sort(p.begin(), p.end());
        return p;
    }

    PastaTemporaria pasta_;
    std::unique_ptr<InstalacaoTeste> instalacao_;
    std::string programa_;
};

// Each command, its typed cells and the exact line stored; the points are
// computed here from the geometry of the pattern, not by the generator.
TEST_F(DialogoParametrosTeste, TypedValuesBecomeTheStoredStatementAndTheDrawnSet) {
    struct Caso {
        std::string chave;
        std::vector<std::pair<int, std::string>> valores;
        std::string instrucao;
        Pontos pontos;
    };
    const double r = 10;
    const Caso casos[] = {
        {"r1", {{0, "(10, 20)"}, {1, "4"}, {3, "15"}}, "SET1 = LIN, (10, 20), NP4, A, D15",
         {{10, 20}, {25, 20}, {40, 20}, {55, 20}}},
        {"r4", {{1, "4"}, {2, "0"}, {4, "90"}, {5, "10"}}, "SET2 = CIR, (0, 0), NP4, SA0, IA90, R10",
         {{-r, 0}, {0, -r}, {0, r}, {r, 0}}},
        {"r5", {{1, " 30 "}, {2, "30"}, {3, "20"}}, "SET3 = RET, (0, 0), A30, B30, H20", {}},
        {"r6", {{1, "3"}, {2, "5"}, {3, "0"}, {4, "2"}, {5, "7"}, {6, "90"}},
         "SET4 = MAT, (0, 0), NB3, DB5, AB0, NH2, DH7, AH90",
         {{0, 0}, {0, 7}, {5, 0}, {5, 7}, {10, 0}, {10, 7}}},
    };
    // The rectangle turned by 30 degrees about its first corner.
    const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
    Pontos retangulo{{0, 0}, {30 * c, 30 * s}, {30 * c - 20 * s, 30 * s + 20 * c}, {-20 * s, 20 * c}};
    std::sort(retangulo.begin(), retangulo.end());

    int32_t numero = 0;
    for (const Caso& caso : casos) {
        ++numero;
        roteiro::limpar();
        roteiro::responderSempre("caixa", {"caixa", plataforma::respostaOk, "", nullptr});
        passo(caso.valores, true);
        clicarConjunto(caso.chave);
        EXPECT_TRUE(roteiro::vazio()) << caso.chave;
        EXPECT_TRUE(mostrados("caixa").empty()) << caso.chave;
        const auto& programa = documentoAtual.programa;
        ASSERT_GE(programa.ultimaLinha, 1) << caso.chave;
        EXPECT_EQ(programa.linhas[static_cast<size_t>(programa.ultimaLinha)].texto, caso.instrucao);
        EXPECT_NE(lerArquivo(programa_).find(caso.instrucao + "\r\n"), std::string::npos) << caso.chave;
        const Pontos esperados = caso.pontos.empty() ? retangulo : caso.pontos;
        const Pontos obtidos = pontosOrdenados(numero);
        ASSERT_EQ(obtidos.size(), esperados.size()) << caso.instrucao;
        for (size_t i = 0; i < obtidos.size(); ++i) {
            EXPECT_NEAR(obtidos[i].first, esperados[i].first, 1e-9) << caso.instrucao << " point " << i;
            EXPECT_NEAR(obtidos[i].second, esperados[i].second, 1e-9) << caso.instrucao << " point " << i;
        }
        EXPECT_TRUE(estadoJanela().TreeView1.existe(documentoAtual.tabelaConjuntos[static_cast<size_t>(numero)].nome))
            << caso.chave;
        // Drawn: the sketch holds the set's colour where its first point lies.
        plataforma::processarEventos();
        plataforma::SuperficieRaster* sup = j().j0(0);
        ASSERT_NE(sup, nullptr);
        const ConjuntoPontos& conjunto = documentoAtual.tabelaConjuntos[static_cast<size_t>(numero)];
        const int px = converterXParaTela(conjunto.pontos[0].x), py = converterYParaTela(conjunto.pontos[0].y);
        bool achou = false;
        for (int dy = -4; dy <= 4 && !achou; ++dy)
            for (int dx = -4; dx <= 4 && !achou; ++dx) achou = sup->corPixel(px + dx, py + dy) == conjunto.cor;
        EXPECT_TRUE(achou) << caso.instrucao;
    }
    if (const char* pasta = std::getenv("ORVANE_CAPTURA_DIR")) {
        roteiro::limpar();
        roteiro::acrescentar({"parametros", 0, "", [pasta] {
                                  PainelParametros& p = painelParametros();
                                  p.digitar(1, "6");
                                  p.salvarPng(std::string(pasta) + "/painel_parametros.png");
                                  p.pressionarEsc();
                              }});
        clicarConjunto("r4");
        j().janela.gravarCaptura(std::string(pasta) + "/conjuntos.png");
    }
}

// ESC leaves the program, the sets and the message boxes as they were.
// The islands of a hatching or of an inverted profile, given as a list of
// profiles: each becomes an island reference once, whatever case it was
// typed in; one typed as an island already stays as it was.
TEST_F(DialogoParametrosTeste, ProfilesListedAsIslandsBecomeIslandsOnce) {
    const std::string pf = palavraChave(kw::ELEM_PF), pfi = palavraChave(kw::DEP_PFI);
    ASSERT_EQ(pfi.rfind(pf, 0), 0u);
    const std::vector<std::pair<std::string, std::string>> casos = {
        {pf + "2, " + pf + "3", pfi + "2, " + pfi + "3"},
        {pfi + "3", pfi + "3"},
        {pfi + "3, " + pf + "4", pfi + "3, " + pfi + "4"},
        {maiusculas(pf) == pf ? "pf5,  " + pfi + "6" : pf + "5,  " + pfi + "6", pfi + "5,  " + pfi + "6"},
        {" " + pf + "-7", " " + pfi + "-7"},
    };
    for (const auto& [de, para] : casos) {
        std::string texto = de;
        trocarPFporPFI(texto);
        EXPECT_EQ(texto, para) << de;
    }
}

TEST_F(DialogoParametrosTeste, CancelStoresNothingAndSaysNothing) {
    const int32_t linhasAntes = documentoAtual.programa.ultimaLinha;
    passo({{1, "5"}, {3, "10"}}, false);
    clicarConjunto("r1");
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(documentoAtual.programa.ultimaLinha, linhasAntes);
    EXPECT_EQ(lerArquivo(programa_), "");
    EXPECT_FALSE(existeConjunto(1));
    EXPECT_TRUE(mostrados("caixa").empty());
}

// OK with a required row empty, or with every row of a required group empty,
// keeps the panel open on that row; the values typed so far stay.
TEST_F(DialogoParametrosTeste, OkWithARequiredRowEmptyKeepsThePanelOpen) {
    struct Caso {
        std::string chave;
        std::vector<std::pair<int, std::string>> primeiro;
        int linhaFaltando;
        std::string mostrado;  // a row of the panel shown again
        std::vector<std::pair<int, std::string>> segundo;
        std::string instrucao;
    };
    const Caso casos[] = {
        {"r1", {{1, "3"}}, 3, "Point number   \t3", {{3, "2.5"}}, "SET1 = LIN, (0, 0), NP3, A, D2.5"},
        // End angle and increment: one of the two.
        {"r4", {{1, "4"}, {2, "0"}, {5, "10"}}, 3, "Radius   \t10", {{3, "270"}},
         "SET2 = CIR, (0, 0), NP4, SA0, EA270, R10"},
    };
    for (const Caso& caso : casos) {
        roteiro::limpar();
        int linhaAtual = -1;
        roteiro::acrescentar({"parametros", 0, "", [&linhaAtual, &caso] {
                                  PainelParametros& p = painelParametros();
                                  for (const auto& [linha, texto] : caso.primeiro) p.digitar(linha, texto);
                                  p.pressionarOk();
                                  linhaAtual = p.linhaAtual();
                              }});
        passo(caso.segundo, true);
        clicarConjunto(caso.chave);
        EXPECT_TRUE(roteiro::vazio()) << caso.chave;
        EXPECT_EQ(linhaAtual, caso.linhaFaltando) << caso.chave;
        const auto paineis = mostrados("parametros");
        ASSERT_EQ(paineis.size(), 2u) << caso.chave;
        EXPECT_NE(paineis[1].texto.find(caso.mostrado), std::string::npos) << paineis[1].texto;
        const auto& programa = documentoAtual.programa;
        EXPECT_EQ(programa.linhas[static_cast<size_t>(programa.ultimaLinha)].texto, caso.instrucao);
    }
    EXPECT_EQ(pontosOrdenados(1), (Pontos{{0, 0}, {2.5, 0}, {5, 0}}));
}

// A value the statement refuses shows the message, and the panel comes back
// with the values typed; nothing is stored until a statement succeeds.
TEST_F(DialogoParametrosTeste, RefusedValuesShowTheirMessageAndThePanelAgain) {
    struct Caso {
        std::string chave;
        std::vector<std::pair<int, std::string>> valores;
        float mensagem;
        std::string mostrado;  // a row of the panel shown again
    };
    const Caso casos[] = {
        // No number of points.
        {"r1", {{1, "0"}, {3, "5"}}, 120.2f, "Distance   \t5"},
    };
    for (const Caso& caso : casos) {
        roteiro::limpar();
        roteiro::responderSempre("caixa", {"caixa", plataforma::respostaOk, "", nullptr});
        if (caso.valores.empty()) {
            roteiro::acrescentar({"parametros", 0, "", [] {
                                      painelParametros().acionar(0);
                                      painelParametros().pressionarEsc();
                                  }});
        } else {
            passo(caso.valores, true);
            passo({}, false);
        }
        clicarConjunto(caso.chave);
        EXPECT_TRUE(roteiro::vazio()) << caso.chave;
        const auto caixas = mostrados("caixa");
        ASSERT_FALSE(caixas.empty()) << caso.chave;
        EXPECT_NE(caixas[0].texto.find(obterMensagemGeral(codigoDeTeste(caso.mensagem))), std::string::npos) << caixas[0].texto;
        const auto paineis = mostrados("parametros");
        ASSERT_FALSE(paineis.empty());
        EXPECT_NE(paineis.back().texto.find(caso.mostrado), std::string::npos) << paineis.back().texto;
        EXPECT_EQ(documentoAtual.programa.ultimaLinha, 0) << caso.chave;
        EXPECT_FALSE(existeConjunto(1)) << caso.chave;
    }
}

// A number row is edited on the calculator's tab of the same panel (double
// click on its label): the transfer writes the expression into the row and
// gives the rows' tab back; ESC there comes back and keeps the typed value.
TEST_F(DialogoParametrosTeste, NumberRowIsEditedInTheCalculator) {
    plataforma::BarraFerramentas& exibicao = j().tb(21);
    exibicao.definirValor(exibicao.indice("r12"), true);  // the grid point under the click
    j().lerBotoesExibicao();
    std::string legenda, linhaInicial, transferido, aposEsc;
    std::vector<int> abas;
    roteiro::acrescentar({"parametros", 0, "", [&] {
                              PainelParametros& p = painelParametros();
                              abas.push_back(p.abaAtual());
                              p.acionar(0);
                              p.digitar(3, "5");
                              p.acionar(1);
                              abas.push_back(p.abaAtual());
                              legenda = p.legendaAba(PainelParametros::abaCalculadora);
                              if (const char* pasta = std::getenv("ORVANE_CAPTURA_DIR"))
                                  EXPECT_TRUE(p.salvarPng(std::string(pasta) + "/calculadora_sobre_parametros.png"));
                              janelaCalculadora().digitar("2+1");
                              janelaCalculadora().pressionar(5);
                              abas.push_back(p.abaAtual());
                              transferido = p.linha(1).valor;
                              // Row 3 on the calculator: its value comes whole and selected.
                              p.acionar(3);
                              abas.push_back(p.abaAtual());
                              linhaInicial = janelaCalculadora().texto().substr(
                                  static_cast<size_t>(janelaCalculadora().posicaoCursor()),
                                  static_cast<size_t>(janelaCalculadora().comprimentoSelecao()));
                              janelaCalculadora().digitar("7");
                              p.pressionarEsc();
                              abas.push_back(p.abaAtual());
                              aposEsc = p.linha(3).valor;
                              p.pressionarOk();
                          }});
    roteiro::acrescentar({"selecao", 0, "", [this] {
                              plataforma::SuperficieImagem& area = j().janela.superficie();
                              const double x = converterXParaTela(20), y = converterYParaTela(30);
                              area.simularMouse(plataforma::SuperficieImagem::EventoMouse::mover, 0, 0, x, y);
                              area.simularMouse(plataforma::SuperficieImagem::EventoMouse::pressionar, 1, 0, x, y);
                              area.simularMouse(plataforma::SuperficieImagem::EventoMouse::soltar, 1, 0, x, y);
                          }});
    clicarConjunto("r1");
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_FALSE(legenda.empty());
    const int linhas = PainelParametros::abaParametros, calculadora = PainelParametros::abaCalculadora;
    EXPECT_EQ(abas, (std::vector<int>{linhas, calculadora, linhas, calculadora, linhas}));
    EXPECT_EQ(transferido, "(2+1)");
    EXPECT_EQ(linhaInicial, "5");
    EXPECT_EQ(aposEsc, "5");
    EXPECT_EQ(modoCalculadora(), "");
    const Programa& programa = documentoAtual.programa;
    ASSERT_GT(programa.ultimaLinha, 0);
    EXPECT_EQ(programa.linhas[static_cast<size_t>(programa.ultimaLinha)].texto, "SET1 = LIN, (20, 30), NP(2+1), A, D5");
    ASSERT_TRUE(existeConjunto(1));
    EXPECT_EQ(documentoAtual.tabelaConjuntos[1].numPontos, 3);
}

// A point row takes its value from a pick on the sketch: a click on empty
// sketch with the grid shown gives the grid point; Esc leaves the value.
TEST_F(DialogoParametrosTeste, PointRowIsPickedOnTheSketch) {
    plataforma::BarraFerramentas& exibicao = j().tb(21);
    exibicao.definirValor(exibicao.indice("r12"), true);
    j().lerBotoesExibicao();
    plataforma::SuperficieImagem& area = j().janela.superficie();
    struct Caso {
        bool clique;
        const char* instrucao;
    };
    for (const Caso& c : {Caso{true, "SET1 = LIN, (20, 30), NP3, A, D5"}, Caso{false, "SET2 = LIN, (0, 0), NP3, A, D5"}}) {
        roteiro::acrescentar({"parametros", 0, "", [] {
                                  PainelParametros& p = painelParametros();
                                  p.acionar(0);
                                  p.digitar(1, "3");
                                  p.digitar(3, "5");
                                  p.pressionarOk();
                              }});
        roteiro::acrescentar({"selecao", 0, "", [&area, c] {
                                  if (!c.clique) return area.simularTecla(27, 0);
                                  const double x = converterXParaTela(21.3), y = converterYParaTela(28.9);
                                  area.simularMouse(plataforma::SuperficieImagem::EventoMouse::mover, 0, 0, x, y);
                                  area.simularMouse(plataforma::SuperficieImagem::EventoMouse::pressionar, 1, 0, x, y);
                                  area.simularMouse(plataforma::SuperficieImagem::EventoMouse::soltar, 1, 0, x, y);
                              }});
        clicarConjunto("r1");
        EXPECT_TRUE(roteiro::vazio());
        const Programa& programa = documentoAtual.programa;
        EXPECT_EQ(programa.linhas[static_cast<size_t>(programa.ultimaLinha)].texto, c.instrucao);
    }
    EXPECT_TRUE(mostrados("caixa").empty());
}

// Remove points asks for picks on the sketch: the click on a point of the
// new set leaves it out of the stored statement, and Esc ends the picks.
TEST_F(DialogoParametrosTeste, RemovePointsArePickedOnTheSketch) {
    passo({{1, "3"}, {3, "5"}, {5, "x"}}, true);
    plataforma::SuperficieImagem& area = j().janela.superficie();
    roteiro::acrescentar({"selecao", 0, "", [&area] {
                              const double x = converterXParaTela(5), y = converterYParaTela(0);
                              area.simularMouse(plataforma::SuperficieImagem::EventoMouse::mover, 0, 0, x, y);
                              area.simularMouse(plataforma::SuperficieImagem::EventoMouse::pressionar, 1, 0, x, y);
                              area.simularMouse(plataforma::SuperficieImagem::EventoMouse::soltar, 1, 0, x, y);
                          }});
    roteiro::acrescentar({"selecao", 0, "", [&area] { area.simularTecla(27, 0); }});
    clicarConjunto("r1");
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_TRUE(mostrados("caixa").empty());
    ASSERT_EQ(documentoAtual.programa.ultimaLinha, 1);
    EXPECT_EQ(documentoAtual.programa.linhas[1].texto, "SET1=LIN, (0, 0), NP3, A, D5, OUT2");
    EXPECT_EQ(pontosOrdenados(1), (Pontos{{0, 0}, {10, 0}}));
}

// The macro menu's commands: the typed answers and the statement stored, or
// nothing stored (and the message said) when there is nothing to run.
TEST_F(DialogoParametrosTeste, MacroMenuCommandsStoreTheirStatement) {
    struct Caso {
        std::string chave;
        bool dialogo;
        std::vector<std::pair<int, std::string>> valores;
        std::string instrucao;  // "" nothing stored
        float mensagem;         // 0 no box
    };
    const Caso casos[] = {
        {"r3", true, {{0, "I"}, {1, "1"}, {2, "10"}, {3, "1"}}, "FOR, I1 , TO10, STEP1", 0},
        {"r4", false, {}, "NEXT", 0},
        {"r5", true, {{0, "(1>0)"}}, "IF(1>0)", 0},
        {"r6", false, {}, "ELSE", 0},
        {"r7", false, {}, "ENDIF", 0},
        {"r12", true, {{0, "(10, 5)"}, {1, "30"}}, "OLAYER0, (10, 5), A30", 0},
        {"r12", true, {}, "", 0},  // both answers empty: nothing to run
    };
    for (const Caso& caso : casos) {
        roteiro::limpar();
        roteiro::responderSempre("caixa", {"caixa", plataforma::respostaOk, "", nullptr});
        if (caso.dialogo) passo(caso.valores, true);
        const std::string arquivoAntes = lerArquivo(programa_);
        clicar(6, caso.chave);
        EXPECT_TRUE(roteiro::vazio()) << caso.chave;
        const auto caixas = mostrados("caixa");
        if (caso.mensagem == 0) {
            EXPECT_TRUE(caixas.empty()) << caso.chave << (caixas.empty() ? "" : caixas[0].texto);
        } else {
            ASSERT_EQ(caixas.size(), 1u) << caso.chave;
            EXPECT_NE(caixas[0].texto.find(obterMensagemGeral(codigoDeTeste(caso.mensagem))), std::string::npos) << caixas[0].texto;
        }
        const auto& programa = documentoAtual.programa;
        EXPECT_EQ(lerArquivo(programa_), arquivoAntes + (caso.instrucao.empty() ? "" : caso.instrucao + "\r\n"))
            << caso.chave;
        if (!caso.instrucao.empty())
            EXPECT_EQ(programa.linhas[static_cast<size_t>(programa.ultimaLinha)].texto, caso.instrucao);
    }
    EXPECT_NE(lerArquivo(programa_).find("FOR, I1 , TO10, STEP1\r\nNEXT\r\nIF(1>0)\r\nELSE\r\nENDIF\r\n"),
              std::string::npos);
}

// The For dialog's control variable is typed: Enter or a click on its row
// opens nothing and says nothing, and the typed name is the loop's variable.
TEST_F(DialogoParametrosTeste, TheForDialogsControlVariableIsTyped) {
    roteiro::limpar();
    roteiro::acrescentar({"parametros", 0, "", [] {
                              PainelParametros& p = painelParametros();
                              p.acionar(0);
                              p.clicar(0);
                              for (const auto& [linha, texto] :
                                   std::vector<std::pair<int, std::string>>{{0, "K"}, {1, "2"}, {2, "6"}, {3, "2"}})
                                  p.digitar(linha, texto);
                              p.pressionarOk();
                          }});
    clicar(6, "r3");
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_TRUE(roteiro::registros().size() == 1u && roteiro::registros()[0].tipo == "parametros");
    const auto& programa = documentoAtual.programa;
    ASSERT_GE(programa.ultimaLinha, 1);
    EXPECT_EQ(programa.linhas[static_cast<size_t>(programa.ultimaLinha)].texto, "FOR, K2 , TO6, STEP2");
}

// "Edit macro": the chosen macro file shown in the text window; a change
// made there is written back after the user says Yes, and nothing is
// written when the text was left as it was or the user says No.
TEST_F(DialogoParametrosTeste, EditMacroShowsTheFileAndSavesItWhenChanged) {
    const std::string pasta = plataforma::caminhoNativo(diretoriosSistema[6]);
    std::filesystem::create_directories(pasta);
    const std::string macro = pasta + "/EDIT.MAC";
    const std::string original = "Title\r\n>\r\nP1, X1, Y1\r\n";
    struct Caso {
        bool muda;
        int resposta;  // to the save question
        bool gravado;
    };
    for (const Caso caso : {Caso{true, plataforma::respostaSim, true}, Caso{true, plataforma::respostaNao, false},
                            Caso{false, plataforma::respostaSim, false}}) {
        escreverArquivo(macro, original);
        roteiro::limpar();
        roteiro::responderSempre("caixa", {"caixa", caso.resposta, "", nullptr});
        roteiro::acrescentar({"arquivo", plataforma::respostaOk, macro, nullptr});
        std::string mostrado;
        roteiro::acrescentar({"texto", plataforma::respostaOk, "", [&] {
                                  mostrado = janelaDeTexto().rtb.texto();
                                  if (caso.muda) janelaDeTexto().rtb.definirTexto("Title\r\n>\r\nP1, X2, Y2\r\n");
                              }});
        clicar(6, "r2");
        EXPECT_TRUE(roteiro::vazio());
        EXPECT_NE(mostrado.find("P1, X1, Y1"), std::string::npos) << mostrado;
        EXPECT_EQ(janelaDeTexto().Caption, "Orvane - " + macro);
        EXPECT_EQ(mostrados("caixa").size(), caso.muda ? 1u : 0u);
        const std::string depois = lerArquivo(macro);
        EXPECT_EQ(depois.find("X2, Y2") != std::string::npos, caso.gravado) << depois;
        // The plain-text file stays plain text.
        EXPECT_EQ(depois.rfind("{\\rtf", 0), std::string::npos) << depois;
    }
}

// "Create external program.": the picked geometry written as its own
// program (a profile's elements and a set's points, numbered from 1 by
// kind); an existing file is replaced only after Yes, a No asks for another
// name.
TEST_F(DialogoParametrosTeste, CreateExternalProgramWritesThePickedGeometry) {
    for (const char* l : {"P1 = X0, Y0", "P2 = X10, Y0", "PF3, PFRET, B10, H5, A0, P1", "C4 = X50, Y0, R5",
                          "SET2 = LIN, (0, 20), NP2, A, D5"})
        ASSERT_EQ(executarLinha(l, ModoLinha::executar), 0) << l;
    const std::string prog = plataforma::caminhoNativo(diretoriosSistema[1]);
    std::filesystem::create_directories(prog);
    const std::string existente = prog + "/OLD.kvc", novo = prog + "/NEW.kvc";
    escreverArquivo(existente, "old\r\n");
    roteiro::limpar();
    escolherNaArvore({"PF3", "C4", "SET2", "P2"});
    roteiro::acrescentar({"arquivoComum", plataforma::respostaOk, existente, nullptr});
    roteiro::acrescentar({"caixa", plataforma::respostaNao, "", nullptr});
    roteiro::acrescentar({"arquivoComum", plataforma::respostaOk, novo, nullptr});
    clicar(6, "r14");
    EXPECT_TRUE(roteiro::vazio());
    const auto caixas = mostrados("caixa");
    ASSERT_EQ(caixas.size(), 1u);
    EXPECT_NE(caixas[0].texto.find(obterMensagemGeral(1202)), std::string::npos) << caixas[0].texto;
    EXPECT_EQ(lerArquivo(existente), "old\r\n");
    const std::string texto = lerArquivo(novo);
    // Four sides, a circle, the set's two points and the point, in order.
    const std::vector<std::string> inicios = {"L1, ", "L2, ", "L3, ", "L4, ", "C1, ", "P1, ", "P2, ", "P3, "};
    size_t de = 0;
    for (const std::string& inicio : inicios) {
        ASSERT_EQ(texto.compare(de, inicio.size(), inicio), 0) << "[" << texto << "]";
        de = texto.find("\r\n", de);
        ASSERT_NE(de, std::string::npos) << texto;
        de += 2;
    }
    EXPECT_EQ(de, texto.size());
    EXPECT_NE(texto.find("P1, (0,20)\r\n"), std::string::npos) << texto;
    EXPECT_NE(texto.find("P3, (10,0)\r\n"), std::string::npos) << texto;
    // Nothing joins the program.
    EXPECT_EQ(lerArquivo(programa_), "");
    // Yes replaces the file named.
    roteiro::limpar();
    escolherNaArvore({"P1"});
    roteiro::acrescentar({"arquivoComum", plataforma::respostaOk, existente, nullptr});
    roteiro::acrescentar({"caixa", plataforma::respostaSim, "", nullptr});
    clicar(6, "r14");
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(lerArquivo(existente), "P1, (0,0)\r\n");
}

// "Sort by diameter" of the Sum set: the picked centres of whole circles of
// one diameter go into one set each, the rest into one more.
TEST_F(DialogoParametrosTeste, SumSetSortedByDiameterStoresOneSetPerDiameter) {
    for (const char* l : {"C1 = X0, Y0, R5", "C2 = X20, Y0, R3", "C3 = X40, Y0, R5", "P9 = X7, Y7"})
        ASSERT_EQ(executarLinha(l, ModoLinha::gravar), 0) << l;
    const std::string antes = lerArquivo(programa_);
    roteiro::limpar();
    roteiro::responderSempre("caixa", {"caixa", plataforma::respostaOk, "", nullptr});
    roteiro::acrescentar({"parametros", 0, "", [] {
                              PainelParametros& p = painelParametros();
                              p.digitar(0, "(pc,C1), (pc,C2), (pc,C3), P9");
                              p.clicar(1);
                              p.pressionarOk();
                          }});
    clicarConjunto("r7");
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_TRUE(mostrados("caixa").empty()) << mostrados("caixa")[0].texto;
    EXPECT_EQ(lerArquivo(programa_), antes + "SET1 = SUM, (pc,C1), (pc,C3), SEPC\r\nSET2 = SUM, (pc,C2), SEPC\r\n"
                                             "SET3 = SUM, P9\r\n");
    EXPECT_EQ(pontosOrdenados(1), (Pontos{{0, 0}, {40, 0}}));
    EXPECT_EQ(::documentoAtual.tabelaConjuntos[1].raioFuro, 5);
    EXPECT_EQ(pontosOrdenados(2), (Pontos{{20, 0}}));
    EXPECT_EQ(pontosOrdenados(3), (Pontos{{7, 7}}));
}

// A macro's declared parameters make the panel's rows; the answers compose
// the MACRO statement, which runs and is stored after the macro's title; the
// panel asks again until it is cancelled.
TEST_F(DialogoParametrosTeste, MacroParametersAreAskedAndTheStatementStored) {
    const std::string pasta = plataforma::caminhoNativo(diretoriosSistema[6]);
    std::filesystem::create_directories(pasta);
    escreverArquivo(pasta + "/PAR.MAC", "Point pair\r\n#N=1 'number of the point\r\nD = 10 'distance\r\n>\r\nP(N), X(D), Y0\r\n");
    roteiro::limpar();
    roteiro::responderSempre("caixa", {"caixa", plataforma::respostaOk, "", nullptr});
    roteiro::acrescentar({"arquivo", plataforma::respostaOk, pasta + "/PAR.MAC", nullptr});
    passo({{0, "3"}, {1, "25"}}, true);
    passo({}, false);
    clicar(6, "r1");
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_TRUE(mostrados("caixa").empty());
    const auto paineis = mostrados("parametros");
    ASSERT_EQ(paineis.size(), 2u);
    EXPECT_EQ(paineis[0].texto, "N   \t1\nD     \t10");
    // The second showing starts from the last answers.
    EXPECT_EQ(paineis[1].texto, "N   \t3\nD     \t25");
    EXPECT_EQ(lerArquivo(programa_), "'Point pair\r\nMACRO = PAR.MAC, N(3), D(25)\r\n");
    ASSERT_GE(documentoAtual.tabelaPontos.size(), 4u);
    EXPECT_EQ(documentoAtual.tabelaPontos[3].x, 25);
    EXPECT_EQ(documentoAtual.tabelaPontos[3].y, 0);
}

// Rows that exclude each other: a value in one disables its partner, and
// clearing it enables the partner again.
TEST_F(DialogoParametrosTeste, ExclusiveRowsFollowTheirPartners) {
    struct Caso {
        int linha;  // grid row typed into
        std::string texto;
        std::vector<bool> desabilitadas;  // grid rows 3 (end angle) and 4 (increment) afterwards
    };
    const Caso casos[] = {
        {3, "270", {false, true}},
        {3, "", {false, false}},
        {4, "15", {true, false}},
    };
    roteiro::acrescentar({"parametros", 0, "", [&casos] {
                              PainelParametros& p = painelParametros();
                              for (const Caso& c : casos) {
                                  p.digitar(c.linha, c.texto);
                                  EXPECT_EQ(p.linha(3).desabilitada, c.desabilitadas[0]) << c.texto;
                                  EXPECT_EQ(p.linha(4).desabilitada, c.desabilitadas[1]) << c.texto;
                              }
                              p.pressionarEsc();
                          }});
    std::vector<std::string> respostas(11);
    std::string chave = "cnjcir", mascara;
    EXPECT_FALSE(mostrarDialogoParametros(estadoJanela(), chave, respostas, 0, mascara));
    EXPECT_TRUE(roteiro::vazio());
}

// The rows of a table a caller builds: labels, disabled rows, the kinds that
// show something else than their value, and the answers handed back.
TEST_F(DialogoParametrosTeste, RowsShowTheirKindAndTheAnswersComeBack) {
    secaoDeTeste({{0, "Title", "", 0, 0, ""},        {1, "Base", "1F", 0, 0, ""},
                  {2, "Angle", " F", 0, 0, ""},      {-3, "Fixed", " F", 0, 0, ""},
                  {4, "Left\\Right", " \\", 0, 0, ""}, {5, "Flag", "  ", 0, 0, ""},
                  {20, "Colour", " k", 0, 0, ""},    {6, "Masked", " F", 0, 0, ""},
                  {7, "Text", " @", 0, 0, ""},       {8, "Program", " 1", 0, 0, ""}});
    struct Linha {
        std::string rotulo, valor;
        bool negrito, desabilitada, marcada;
    };
    const Linha esperadas[] = {
        {"Base   ", " 12 ", true, false, false},       {"Angle     ", "", false, false, false},
        {"Fixed     ", "7", false, true, false},        {"Left\\Right     ", "Right     ", false, false, false},
        {"Flag     ", ".", false, false, true},         {"Colour     ", "255", false, false, false},
        {"Masked     ", "", false, true, false},       {"Text     ", "", false, false, false},
        {"Program     ", "", false, false, false},
    };
    std::vector<std::string> respostas(21);
    respostas[1] = " 12 ", respostas[3] = "7", respostas[4] = "1", respostas[5] = "x", respostas[20] = "255";
    std::vector<PainelParametros::Linha> vistas;
    roteiro::acrescentar({"parametros", 0, "", [&vistas] {
                              PainelParametros& p = painelParametros();
                              for (int i = 0; i < p.contar(); ++i) vistas.push_back(p.linha(i));
                              p.clicar(3);  // the two-choice row toggles back
                              p.clicar(4);  // the flag clears
                              p.digitar(1, "  45 ");
                              p.clicar(5);   // black is kept as 1
                              p.acionar(7);  // the free text from the input box
                              p.acionar(8);  // a file name, quoted
                              p.pressionarOk();
                          }});
    roteiro::acrescentar({"cor", plataforma::respostaOk, "0", nullptr});
    roteiro::acrescentar({"entrada", plataforma::respostaOk, "Hello", nullptr});
    roteiro::acrescentar({"arquivo", plataforma::respostaOk, "/tmp/a.kvc", nullptr});
    std::string chave, mascara = "12345/";
    EXPECT_TRUE(mostrarDialogoParametros(estadoJanela(), chave, respostas, 0, mascara));
    ASSERT_EQ(vistas.size(), 9u);
    for (size_t i = 0; i < vistas.size(); ++i) {
        EXPECT_EQ(vistas[i].rotulo, esperadas[i].rotulo) << i;
        EXPECT_EQ(vistas[i].valor, esperadas[i].valor) << i;
        EXPECT_EQ(vistas[i].negrito, esperadas[i].negrito) << i;
        EXPECT_EQ(vistas[i].desabilitada, esperadas[i].desabilitada) << i;
        EXPECT_EQ(vistas[i].marcada, esperadas[i].marcada) << i;
    }
    EXPECT_EQ(vistas[5].corValor, 255);
    const std::vector<std::string> confirmadas{"", "12", "45", "7", "0", "", "", "Hello", "\"/tmp/a.kvc\"", "", "",
                                               "", "", "", "", "", "", "", "", "", "1"};
    EXPECT_EQ(respostas, confirmadas);

    // Cancel: slots 1 to the row count emptied, slot 1 ESC, slot 20 kept.
    roteiro::acrescentar({"parametros", 0, "", nullptr});
    mascara.clear();
    EXPECT_FALSE(mostrarDialogoParametros(estadoJanela(), chave, respostas, 0, mascara));
    std::vector<std::string> canceladas(21);
    canceladas[1] = "\x1b", canceladas[20] = "1";
    EXPECT_EQ(respostas, canceladas);

    // Information mode: every row disabled, OK refused, the mask all slashes.
    painelSomenteInformacao = true;
    roteiro::acrescentar({"parametros", 0, "", [] {
                              PainelParametros& p = painelParametros();
                              for (int i = 0; i < p.contar(); ++i) EXPECT_TRUE(p.linha(i).desabilitada) << i;
                              p.pressionarOk();
                              EXPECT_TRUE(painelParametros().visivel());
                              p.pressionarEsc();
                          }});
    EXPECT_FALSE(mostrarDialogoParametros(estadoJanela(), chave, respostas, 0, mascara));
    EXPECT_EQ(mascara, std::string(50, '/'));
    painelSomenteInformacao = false;
    tabelaComandos.secoes[0] = SecaoComandos{};

    // A key that names no table is refused with a message.
    roteiro::limpar();
    roteiro::responderSempre("caixa", {"caixa", plataforma::respostaOk, "", nullptr});
    std::string semTabela = "nenhuma";
    EXPECT_FALSE(mostrarDialogoParametros(estadoJanela(), semTabela, respostas, 0, mascara));
    EXPECT_EQ(semTabela, "NENHUMA");
    EXPECT_EQ(mostrados("caixa").size(), 1u);
    EXPECT_EQ(localizarLinhaSecao("cnjlin", "r10"), 5);
    EXPECT_EQ(localizarLinhaSecao("CNJLIN", "r99"), 0);
}

// A row's pick, and the notable points a row offers for its picks, run on the
// window state the dialog is handed: the window's own is neither waited on
// nor marked, and the offered points go when the row's picks end.
// A row that takes a list of objects: OK on the sketch with nothing picked
// says so and the picks wait on; the line then clicked and confirmed is the
// row's value.
TEST_F(DialogoParametrosTeste, AListRowConfirmedWithNothingPickedSaysSoAndWaits) {
    using Evento = plataforma::SuperficieImagem::EventoMouse;
    ASSERT_EQ(executarLinha("L1 = X0, Y0, X10, Y0", ModoLinha::gravarComando), 0);
    ajustarVistaDeTeste(5, 5);
    secaoDeTeste({{0, "Title", "", 0, 0, ""}, {1, "Lines", " L", 0, 0, ""}});
    const auto ok = [this] {
        j().janela.superficie().simularMouse(Evento::mover, 0, 0, converterXParaTela(5), converterYParaTela(5));
        j().janela.botaoOk().clicar();
    };
    roteiro::acrescentar({"parametros", 0, "", [] {
                              painelParametros().acionar(0);
                              painelParametros().pressionarOk();
                          }});
    roteiro::acrescentar({"selecao", 0, "", ok});
    roteiro::acrescentar({"caixa", plataforma::respostaOk, "", nullptr});
    bool esperou = false;
    roteiro::acrescentar({"selecao", 0, "", [this, &esperou] {
                              esperou = true;
                              clicarNoEsboco(j(), 5, 0);
                          }});
    roteiro::acrescentar({"selecao", 0, "", ok});
    std::vector<std::string> respostas(2);
    std::string chave, mascara;
    EXPECT_TRUE(mostrarDialogoParametros(estadoJanela(), chave, respostas, 0, mascara));
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_TRUE(esperou);
    EXPECT_EQ(respostas[1], "L1");
    const std::vector<roteiro::Registro> caixas = mostrados("caixa");
    EXPECT_EQ(caixas.size(), 1u);
    if (!caixas.empty()) EXPECT_NE(caixas[0].texto.find(obterMensagemGeral(CodigoMensagem{3865})), std::string::npos);
    EXPECT_FALSE(estadoJanela().selecao.selecaoEmCurso);
    tabelaComandos.secoes[0] = SecaoComandos{};
}

TEST_F(DialogoParametrosTeste, RowPicksWorkOnTheStateTheDialogIsHanded) {
    struct Caso {
        const char* tipo;  // the row's type code: a line pick, the notable points
        bool pick;         // the step picks line 1 (else it ends the picks with ESC)
        const char* valor;
    };
    const Caso casos[] = {{" l", true, "L1"}, {" n", false, ""}};
    EstadoJanela& janela = estadoJanela();
    for (const Caso& c : casos) {
        secaoDeTeste({{0, "Title", "", 0, 0, ""}, {1, "Object", c.tipo, 0, 0, ""}});
        EstadoJanela proprio;
        roteiro::acrescentar({"parametros", 0, "", [] {
                                  painelParametros().acionar(0);
                                  painelParametros().pressionarOk();
                              }});
        roteiro::acrescentar({"selecao", 0, "", [&proprio, &janela, &c] {
                                  EXPECT_TRUE(proprio.selecao.selecaoEmCurso) << c.tipo;
                                  EXPECT_FALSE(janela.selecao.selecaoEmCurso) << c.tipo;
                                  EXPECT_EQ(proprio.selecao.pontosNotaveisDoChamador, !c.pick) << c.tipo;
                                  EXPECT_FALSE(janela.selecao.pontosNotaveisDoChamador) << c.tipo;
                                  if (c.pick) {
                                      elementoAtual.tipo = 2;
                                      referenciaSelecionada = "L1";
                                  }
                                  proprio.interacao.estadoSelecao = c.pick ? 1 : 2;
                              }});
        std::vector<std::string> respostas(2);
        std::string chave, mascara;
        EXPECT_TRUE(mostrarDialogoParametros(proprio, chave, respostas, 0, mascara)) << c.tipo;
        EXPECT_TRUE(roteiro::vazio()) << c.tipo;
        EXPECT_EQ(respostas[1], c.valor) << c.tipo;
        EXPECT_FALSE(proprio.selecao.selecaoEmCurso) << c.tipo;
        EXPECT_FALSE(proprio.selecao.pontosNotaveisDoChamador) << c.tipo;
        EXPECT_EQ(janela.interacao.estadoSelecao, 0) << c.tipo;
        elementoAtual = Elemento{};
        referenciaSelecionada.clear();
    }
    tabelaComandos.secoes[0] = SecaoComandos{};
}

}  // namespace

// The section picture of a table: found in the install folder's HELP folder
// (a PNG of the same name stands in for a metafile), one marker per row at the
// row's place, shown when its x is above 0; the pointer over a row or a
// marker marks both in yellow; a marker's click edits its row; "?" hides the
// picture; F1 opens the manual at the table's help item; the sketch's
// controls are off while the dialog is open.
TEST_F(DialogoParametrosTeste, TheSectionPictureShowsRowMarkers) {
    secaoDeTeste({{0, "Title", "", 0, 0, ""},
                  {1, "Base", "1F", 35, 97, "Base length."},
                  {2, "Count", " I", 0, 0, "Hidden marker."},
                  {3, "Name", " @", 160, 103, "Free text."}}, " figura.wmf");
    const std::string ajuda = diretoriosSistema[7];
    std::filesystem::create_directories(ajuda);
    std::filesystem::copy_file(std::string(ORVANE_TEST_DATA) + "/esboco/cotas.png", ajuda + "/figura.png");
    struct Marca {
        bool visivel;
        std::string legenda;
        int x, y;
    };
    std::vector<Marca> marcas;
    std::vector<int> realcados;
    bool controlesLigados = true, ajudaVisivel = false, figuraDepois = true;
    std::string manual;
    roteiro::acrescentar({"parametros", 0, "", [&] {
                              PainelParametros& p = painelParametros();
                              plataforma::BarraFerramentas& grupos = j().tb(0);
                              controlesLigados = grupos.habilitado(grupos.indice("r1"));
                              for (int n = 1; n <= p.contarMarcadores(); ++n)
                                  marcas.push_back({p.marcadorVisivel(n), p.legendaMarcador(n), p.esquerdaMarcador(n),
                                                    p.topoMarcador(n)});
                              ajudaVisivel = p.ajudaVisivel() && p.figuraVisivel();
                              p.passarLinha(2);
                              // The picture and its marked row, for a look.
                              if (const char* pasta = std::getenv("ORVANE_CAPTURA_DIR"))
                                  EXPECT_TRUE(p.salvarPng(std::string(pasta) + "/figura_secao.png"));
                              realcados.push_back(p.realcado());
                              realcados.push_back(p.linhaAtual());
                              p.eventoMarcador(1, 1, 0, 3, 3);  // the pointer over marker 1
                              realcados.push_back(p.realcado());
                              p.eventoFigura(1, 0, 200, 200);  // over the picture, off the markers
                              realcados.push_back(p.realcado());
                              p.eventoMarcador(3, 3, 1, 2, 2);  // a click on marker 3: the input box
                              p.pressionarF1();
                              manual = plataforma::JanelaAjuda::instancia().textoVisivel();
                              p.pressionarAjuda();
                              figuraDepois = p.figuraVisivel();
                              p.digitar(0, "7");
                              p.pressionarOk();
                          }});
    roteiro::acrescentar({"entrada", plataforma::respostaOk, "Plate", nullptr});
    std::vector<std::string> respostas(4);
    std::string chave, mascara;
    // The help item of a keyed table; section 0 has none, so the key is given.
    EXPECT_TRUE(mostrarDialogoParametros(estadoJanela(), chave, respostas, 0, mascara));
    EXPECT_FALSE(controlesLigados);
    EXPECT_TRUE(j().tb(0).habilitado(j().tb(0).indice("r1")));
    ASSERT_EQ(marcas.size(), 3u);
    EXPECT_TRUE(marcas[0].visivel);
    EXPECT_EQ(marcas[0].legenda, " 1 ");
    EXPECT_EQ(std::make_pair(marcas[0].x, marcas[0].y), std::make_pair(35, 97));
    EXPECT_FALSE(marcas[1].visivel);
    EXPECT_TRUE(marcas[2].visivel);
    EXPECT_EQ(std::make_pair(marcas[2].x, marcas[2].y), std::make_pair(160, 103));
    EXPECT_TRUE(ajudaVisivel);
    EXPECT_EQ(realcados, (std::vector<int>{3, 2, 1, 0}));
    EXPECT_FALSE(figuraDepois);
    EXPECT_EQ(caminhoFiguraDialogo, ajuda + "/figura.png");
    EXPECT_EQ(respostas[1], "7");
    EXPECT_EQ(respostas[3], "Plate");
    EXPECT_FALSE(manual.empty());
    EXPECT_EQ(painelParametros().contarMarcadores(), 0);

    // The picture missing: no markers, no "?" and no path.
    std::filesystem::remove(ajuda + "/figura.png");
    int contados = -1;
    roteiro::acrescentar({"parametros", 0, "", [&contados, &ajudaVisivel] {
                              contados = painelParametros().contarMarcadores();
                              ajudaVisivel = painelParametros().ajudaVisivel();
                              painelParametros().pressionarOk();
                          }});
    EXPECT_TRUE(mostrarDialogoParametros(estadoJanela(), chave, respostas, 0, mascara));
    EXPECT_EQ(contados, 0);
    EXPECT_FALSE(ajudaVisivel);
    EXPECT_EQ(caminhoFiguraDialogo, "");
}

// F1 in a keyed dialog opens the manual at the help item the dialog help
// index gives its key (the rectangle's table: item 83, the standard shapes).
TEST_F(DialogoParametrosTeste, F1OpensTheManualAtTheTablesHelpItem) {
    std::string visto;
    int32_t item = -1;
    roteiro::acrescentar({"parametros", 0, "", [&visto, &item] {
                              item = itemAjudaDialogo;
                              painelParametros().pressionarF1();
                              visto = plataforma::JanelaAjuda::instancia().textoVisivel();
                              painelParametros().pressionarEsc();
                          }});
    std::vector<std::string> respostas(20);
    std::string chave = "pfret", mascara;
    EXPECT_FALSE(mostrarDialogoParametros(estadoJanela(), chave, respostas, 0, mascara));
    plataforma::JanelaAjuda::instancia().fechar();
    EXPECT_EQ(item, 83);
    EXPECT_EQ(visto.rfind("Standard shapes", 0), 0u) << visto;
}

// The marker-placement mode: a right click in the picture's top-left corner
// turns it on (the caption goes), a marker dragged shows its new left and top
// in the caption and leaves them in the clipboard; the second right click
// gives the caption back. A right click on OK cancels the panel.
TEST_F(DialogoParametrosTeste, MarkersAreDraggedInThePlacementModeAndRightOkCancels) {
    secaoDeTeste({{0, "Title", "", 0, 0, ""}, {1, "Base", " F", 35, 97, ""}}, "figura.png");
    const std::string ajuda = diretoriosSistema[7];
    std::filesystem::create_directories(ajuda);
    std::filesystem::copy_file(std::string(ORVANE_TEST_DATA) + "/esboco/cotas.png", ajuda + "/figura.png");
    std::vector<std::string> legendas;
    std::string area;
    roteiro::acrescentar({"parametros", 0, "", [&legendas, &area] {
                              PainelParametros& p = painelParametros();
                              legendas.push_back(p.legendaJanela());
                              p.eventoFigura(0, 2, 3, 4);
                              legendas.push_back(p.legendaJanela());
                              p.eventoMarcador(1, 0, 1, 5, 6);   // taken at (5, 6) inside it
                              legendas.push_back(p.legendaJanela());
                              p.eventoMarcador(1, 1, 1, 15, 1);  // dragged 10 right, 5 up
                              legendas.push_back(p.legendaJanela());
                              p.eventoMarcador(1, 2, 1, 15, 1);
                              area = plataforma::textoDaAreaTransferencia();
                              p.eventoFigura(0, 2, 3, 4);
                              legendas.push_back(p.legendaJanela());
                              p.pressionarOkDireito();
                          }});
    std::vector<std::string> respostas(2);
    std::string chave, mascara;
    EXPECT_FALSE(mostrarDialogoParametros(estadoJanela(), chave, respostas, 0, mascara));
    EXPECT_FALSE(modoPosicionarRotulos);
    EXPECT_EQ(respostas[1], "\x1b");
    EXPECT_EQ(legendas, (std::vector<std::string>{"Orvane", "", "35, 97", "45, 92", "Orvane"}));
    EXPECT_EQ(area, "45, 92");
}

// The nesting dialog's Parameters row opens the application table on the
// nested page, over the same answers: its values come back in their own
// slots and the row shows its tick on the main page.
TEST_F(DialogoParametrosTeste, TheNestingParametersRowOpensTheApplicationTable) {
    std::vector<std::string> titulos;
    bool marcada = false;
    roteiro::acrescentar({"parametros", 0, "", [&titulos, &marcada] {
                              PainelParametros& p = painelParametros();
                              p.clicar(3);
                              for (int i = 0; i < p.contar(); ++i) titulos.push_back(aparar(p.linha(i).rotulo));
                              p.digitar(0, "2");
                              p.digitar(1, "90");
                              p.clicar(5);  // Mirror X
                              p.pressionarOk();
                              marcada = p.linha(3).marcada;
                              p.pressionarOk();
                          }});
    std::vector<std::string> respostas(41);
    respostas[1] = "PF1";
    std::string chave = "NEST", mascara;
    ASSERT_TRUE(mostrarDialogoParametros(estadoJanela(), chave, respostas, 0, mascara));
    EXPECT_EQ(titulos, (std::vector<std::string>{"Scale", "Angle", "Angular pitch", "X pitch", "Y pitch", "Mirror X",
                                                 "Mirror Y", "Expand", "Margin", "Tolerance", "No PF"}));
    EXPECT_TRUE(marcada);
    EXPECT_EQ(respostas[1], "PF1");
    EXPECT_EQ(respostas[31], "2");
    EXPECT_EQ(respostas[32], "90");
    EXPECT_EQ(respostas[33], "#");
    EXPECT_EQ(respostas[3], "#");
}

// The sub-table opens on a tab of its own beside the main page, named by its
// title; a number row of it goes to the calculator's tab, whose OK transfers
// into that row and comes back to the sub-table; the main page's tab leaves
// the sub-table with its values kept and its row ticked.
TEST_F(DialogoParametrosTeste, TheSubTableHasATabOfItsOwnAndTheCalculatorReturnsToIt) {
    using P = PainelParametros;
    std::vector<int> abas, paginas;
    std::string titulo, legendaPrevia, linhaPrincipal0;
    bool marcada = false;
    int rotulosPrincipais = 0;
    roteiro::acrescentar({"parametros", 0, "", [&] {
                              P& p = painelParametros();
                              rotulosPrincipais = p.contar();
                              linhaPrincipal0 = p.linha(0).rotulo;
                              p.definirLinhaAtual(3);  // the sub-table row names its table before it opens
                              legendaPrevia = p.legendaAba(P::abaAninhada);
                              p.clicar(3);
                              abas.push_back(p.abaAtual());
                              paginas.push_back(p.pagina());
                              titulo = p.legendaAba(P::abaAninhada);
                              p.acionar(1);  // Angle, a number
                              abas.push_back(p.abaAtual());
                              janelaCalculadora().digitar("45*2");
                              p.pressionarOk();  // on the calculator's tab: the transfer
                              abas.push_back(p.abaAtual());
                              if (const char* pasta = std::getenv("ORVANE_CAPTURA_DIR"))
                                  EXPECT_TRUE(p.salvarPng(std::string(pasta) + "/subtabela_aba.png"));
                              p.definirAbaAtual(P::abaParametros);  // by hand: the sub-table is left
                              abas.push_back(p.abaAtual());
                              paginas.push_back(p.pagina());
                              marcada = p.linha(3).marcada;
                              // The main page kept its own rows all along.
                              EXPECT_EQ(p.contar(), rotulosPrincipais);
                              EXPECT_EQ(p.linha(0).rotulo, linhaPrincipal0);
                              EXPECT_FALSE(p.abaHabilitada(P::abaAninhada));
                              p.pressionarOk();
                          }});
    std::vector<std::string> respostas(41);
    respostas[1] = "PF1";
    std::string chave = "NEST", mascara;
    ASSERT_TRUE(mostrarDialogoParametros(estadoJanela(), chave, respostas, 0, mascara));
    EXPECT_TRUE(roteiro::vazio());
    for (const auto& caixa : mostrados("caixa")) ADD_FAILURE() << caixa.texto;
    EXPECT_FALSE(titulo.empty());
    EXPECT_EQ(legendaPrevia, titulo);
    EXPECT_EQ(abas, (std::vector<int>{P::abaAninhada, P::abaCalculadora, P::abaAninhada, P::abaParametros}));
    EXPECT_EQ(paginas, (std::vector<int>{1, 0}));
    EXPECT_TRUE(marcada);
    EXPECT_EQ(respostas[32], "(45*2)");
    EXPECT_EQ(respostas[3], "#");
}

// The general tables' rows with a dialog or a pick of their own: a font row
// takes the font dialog's face and sets its bold and italic rows; a part row
// takes the part of the profile picked (a profile of no part leaves it).
TEST_F(DialogoParametrosTeste, FontAndPartRowsTakeTheirValues) {
    ASSERT_EQ(executarLinha("P1 = X0, Y0", ModoLinha::gravar), 0);
    ASSERT_EQ(executarLinha("PF1, PFRET, B100, H50, P1", ModoLinha::gravar), 0);
    ASSERT_EQ(executarLinha("P2 = X300, Y0", ModoLinha::gravar), 0);
    ASSERT_EQ(executarLinha("PF2, PFRET, B20, H20, P2", ModoLinha::gravar), 0);
    ASSERT_EQ(executarLinha("PRT1, PF1, NP2", ModoLinha::gravar), 0);
    secaoDeTeste({{0, "Title", "", 0, 0, ""},   {8, "Font", " X", 0, 0, ""}, {9, "Bold", "  ", 0, 0, ""},
                  {10, "Italic", "  ", 0, 0, ""}, {4, "Group", " W", 0, 0, ""}, {5, "Other", " W", 0, 0, ""}});
    roteiro::acrescentar({"parametros", 0, "", [this] {
                              PainelParametros& p = painelParametros();
                              p.acionar(0);
                              p.acionar(3);
                              p.acionar(4);
                              p.pressionarOk();
                          }});
    roteiro::acrescentar({"fonte", plataforma::respostaOk, "DejaVu Sans;12;1;0", nullptr});
    roteiro::acrescentar({"selecao", 0, "", [this] {
                              j().janela.arvore().clicarNo(estadoJanela().TreeView1.localizar("PF1"));
                          }});
    roteiro::acrescentar({"selecao", 0, "", [this] {
                              j().janela.arvore().clicarNo(estadoJanela().TreeView1.localizar("PF2"));
                          }});
    std::vector<std::string> respostas(11);
    respostas[10] = "#";
    respostas[5] = "PC9";
    std::string chave, mascara;
    EXPECT_TRUE(mostrarDialogoParametros(estadoJanela(), chave, respostas, 0, mascara));
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(respostas[8], "DejaVu Sans");
    EXPECT_EQ(respostas[9], "#");
    EXPECT_EQ(respostas[10], "");
    EXPECT_EQ(respostas[4], documentoAtual.tabelaPecas.at(1).nome);
    EXPECT_EQ(respostas[5], "PC9");

    // A cancelled font dialog leaves the three rows as they were.
    roteiro::acrescentar({"parametros", 0, "", [] {
                              painelParametros().acionar(0);
                              painelParametros().pressionarOk();
                          }});
    roteiro::acrescentar({"fonte", plataforma::respostaCancelar, "", nullptr});
    EXPECT_TRUE(mostrarDialogoParametros(estadoJanela(), chave, respostas, 0, mascara));
    EXPECT_EQ(respostas[8], "DejaVu Sans");
    EXPECT_EQ(respostas[9], "#");
}

// The pointer stands on ESC while the panel shows; while the sketch is
// picked on, and after the panel closed, it is where it stood before the
// panel opened.
TEST_F(DialogoParametrosTeste, ThePointerStandsOnEscWhileThePanelShows) {
    secaoDeTeste({{0, "Title", "", 0, 0, ""}, {1, "Point", " p", 0, 0, ""}});
    const plataforma::PontoTela antes{301, 207};
    plataforma::definirPosicaoPonteiroTela(antes);
    std::vector<std::pair<int, int>> vistos;
    std::pair<int, int> noEsc{-1, -1};
    const auto ver = [&vistos] {
        const plataforma::PontoTela p = plataforma::posicaoPonteiroTela();
        vistos.emplace_back(p.x, p.y);
    };
    roteiro::acrescentar({"parametros", 0, "", [&] {
                              const plataforma::PontoTela e = plataforma::pontoNaTela(painelParametros().controleEsc(), 35, 10);
                              noEsc = {e.x, e.y};
                              ver();
                              painelParametros().acionar(0);
                              painelParametros().pressionarEsc();
                          }});
    roteiro::acrescentar({"selecao", 0, "", [&] {
                              ver();
                              j().janela.superficie().simularTecla(27, 0);
                          }});
    std::vector<std::string> respostas(3);
    std::string chave, mascara;
    EXPECT_FALSE(mostrarDialogoParametros(estadoJanela(), chave, respostas, 0, mascara));
    EXPECT_TRUE(roteiro::vazio());
    ver();
    const std::pair<int, int> fora{antes.x, antes.y};
    ASSERT_NE(noEsc, fora);
    EXPECT_EQ(vistos, (std::vector<std::pair<int, int>>{noEsc, fora, fora}));
}

// Keys as the hand types them on the shown panel: Enter after a typed value
// goes on to the next row, and a point typed bare in a point row ("90,40")
// is taken as the bracketed point the statement reads; other texts in that
// row are left as typed.
TEST_F(DialogoParametrosTeste, EnterAfterATypedValueGoesToTheNextRowAndABarePointIsTaken) {
    secaoDeTeste({{0, "Title", "", 0, 0, ""},
                  {1, "Name", " @", 0, 0, ""},
                  {2, "(Point)", " p", 0, 0, ""},
                  {3, "Note", " @", 0, 0, ""}});
    const struct {
        const char* digitado;
        const char* resposta;
    } casos[] = {
        {"90,40", "(90, 40)"},       {" 90 , -40.5 ", "(90, -40.5)"}, {"(90, 40)", "(90, 40)"},
        {"P3", "P3"},                {"1,2,3", "1,2,3"},              {"A+1,(B*2)", "(A+1, (B*2))"},
        {"90,", "90,"},
    };
    for (const auto& c : casos) {
        std::vector<int> linhas;
        roteiro::acrescentar({"parametros", 0, "", [&] {
                                  JanelaPainel::instancia().mostrarSeOculta();
                                  PainelParametros& p = painelParametros();
                                  p.definirLinhaAtual(0);
                                  p.teclarTexto("bolt");
                                  p.teclar(13);
                                  linhas.push_back(p.linhaAtual());
                                  p.teclarTexto(c.digitado);
                                  p.teclar(13);
                                  linhas.push_back(p.linhaAtual());
                                  p.pressionarOk();
                              }});
        std::vector<std::string> respostas(4);
        std::string chave, mascara;
        EXPECT_TRUE(mostrarDialogoParametros(estadoJanela(), chave, respostas, 0, mascara)) << c.digitado;
        EXPECT_TRUE(roteiro::vazio());
        EXPECT_EQ(linhas, (std::vector<int>{1, 2})) << c.digitado;
        EXPECT_EQ(respostas[1], "bolt");
        EXPECT_EQ(respostas[2], c.resposta) << c.digitado;
    }
    tabelaComandos.secoes[0] = SecaoComandos{};
}

// The panel's first showing of a session is laid out as every later one:
// the rows' grid holds every row (not a strip of a few pixels), the rows'
// page, both columns of it, stands whole in the shown window, and the
// window has the size a second showing of the same rows gets.
TEST_F(DialogoParametrosTeste, TheFirstShowingHasTheSizeOfEveryLaterOne) {
    std::vector<ItemSecao> itens{{0, "Title", "", 0, 0, ""}};
    for (int i = 1; i <= 8; ++i) itens.push_back({static_cast<int16_t>(i), "Row " + std::to_string(i), " @", 0, 0, ""});
    secaoDeTeste(itens);
    const std::string captura = (std::filesystem::temp_directory_path() / "painel_primeiro.png").string();
    std::vector<std::pair<int, int>> tamanhos;
    for (int vez = 0; vez < 2; ++vez) {
        roteiro::acrescentar({"parametros", 0, "", [&] {
                                  JanelaPainel& janela = JanelaPainel::instancia();
                                  janela.mostrarSeOculta();
                                  plataforma::processarEventos();
                                  EXPECT_TRUE(janela.capturar(captura));
                                  int x = 0, y = 0, l = 0, a = 0;
                                  janela.janela.posicao(x, y, l, a);
                                  tamanhos.emplace_back(l, a);
                                  void* pagina = janela.paginaParametros.widget();
                                  const plataforma::RetanguloTela vista = plataforma::parteVisivelNaTela(pagina);
                                  EXPECT_EQ(vista, plataforma::retanguloNaTela(pagina));
                                  EXPECT_GE(vista.largura, 400);
                                  EXPECT_GE(vista.altura, 8 * 16);
                                  // No tab shows without a caption.
                                  for (int aba = 0; aba < 4; ++aba)
                                      if (painelParametros().abaMostrada(aba)) {
                                          EXPECT_FALSE(painelParametros().legendaAba(aba).empty()) << aba;
                                          EXPECT_TRUE(painelParametros().legendaAbaInteira(aba))
                                              << aba << " " << painelParametros().legendaAba(aba);
                                      }
                                  EXPECT_TRUE(painelParametros().abaMostrada(PainelParametros::abaParametros));
                                  painelParametros().pressionarEsc();
                              }});
        std::vector<std::string> respostas(9);
        std::string chave, mascara;
        EXPECT_FALSE(mostrarDialogoParametros(estadoJanela(), chave, respostas, 0, mascara));
        JanelaPainel::instancia().janela.esconder();
    }
    ASSERT_EQ(tamanhos.size(), 2u);
    EXPECT_EQ(tamanhos[0], tamanhos[1]);
    // Two columns of 200 pixels and eight rows of text, each at least a
    // line of the panel's font high.
    EXPECT_GE(tamanhos[0].first, 400);
    EXPECT_GE(tamanhos[0].second, 8 * 16);
    std::filesystem::remove(captura);
    tabelaComandos.secoes[0] = SecaoComandos{};
}

// A tab's caption follows the current row; when the panel was left on a row
// of a short name and opens again on one of a long name, the tab is as wide
// as the long one, never the short one's width with the caption cut.
TEST_F(DialogoParametrosTeste, ATabCaptionChangedWhileHiddenIsShownWhole) {
    secaoDeTeste({{0, "Title", "", 0, 0, ""},
                  {1, "Thickness of the sheet", "1F", 0, 0, ""},
                  {2, "W", "1F", 0, 0, ""}});
    std::vector<std::string> vistas;
    for (int vez = 0; vez < 2; ++vez) {
        roteiro::acrescentar({"parametros", 0, "", [&, vez] {
                                  JanelaPainel::instancia().mostrarSeOculta();
                                  plataforma::processarEventos();
                                  PainelParametros& p = painelParametros();
                                  for (int aba = 0; aba < 4; ++aba)
                                      if (p.abaMostrada(aba)) {
                                          vistas.push_back(p.legendaAba(aba));
                                          EXPECT_TRUE(p.legendaAbaInteira(aba)) << vez << " " << p.legendaAba(aba);
                                      }
                                  // The first time the hand leaves it on the short row.
                                  if (vez == 0) {
                                      p.teclarTexto("5");
                                      p.teclar(13);
                                      plataforma::processarEventos();
                                  }
                                  p.pressionarEsc();
                              }});
        std::vector<std::string> respostas(3);
        std::string chave, mascara;
        EXPECT_FALSE(mostrarDialogoParametros(estadoJanela(), chave, respostas, 0, mascara));
        JanelaPainel::instancia().janela.esconder();
    }
    EXPECT_NE(std::find(vistas.begin(), vistas.end(), "Thickness of the sheet"), vistas.end())
        << ::testing::PrintToString(vistas);
    tabelaComandos.secoes[0] = SecaoComandos{};
}

// The overlay editor of the rows, driven by keys as the hand presses them on
// the shown panel: each keystroke is committed at once; Up and Down pass
// over disabled rows but stop at the first and the last; a character on a
// flag toggles it; Enter on a number row opens the calculator under its
// label; Escape in the overlay cancels the panel. The panel shows at the
// top-left corner of the drawing area.
TEST_F(DialogoParametrosTeste, TheOverlayEditorCommitsEveryKeystrokeAndHandlesItsKeys) {
    secaoDeTeste({{0, "Title", "", 0, 0, ""},  {1, "Base", "1F", 0, 0, ""},  {-2, "Fixed", " F", 0, 0, ""},
                  {3, "Flag", "  ", 0, 0, ""}, {4, "Count", " I", 0, 0, ""}, {-5, "Last", " F", 0, 0, ""}});
    struct Passo {
        const char* descricao;
        std::function<void(PainelParametros&)> mao;
        int linha;            // the current row afterwards
        std::string text3;    // what the overlay shows
        bool aberto;          // the overlay open over the cell
        size_t slot;          // a working value to look at...
        std::string valor;    // ...and what it holds
    };
    const std::vector<Passo> passos = {
        {"first row current", [](PainelParametros& p) { p.definirLinhaAtual(0); }, 0, "", true, 1, ""},
        {"a digit", [](PainelParametros& p) { p.teclarTexto("1"); }, 0, "1", true, 1, "1"},
        {"two more", [](PainelParametros& p) { p.teclarTexto("25"); }, 0, "125", true, 1, "125"},
        {"backspace", [](PainelParametros& p) { p.teclar(8); }, 0, "12", true, 1, "12"},
        {"down over the disabled row", [](PainelParametros& p) { p.teclar(40); }, 2, "", false, 1, "12"},
        {"a letter on the flag sets it", [](PainelParametros& p) { p.teclarTexto("x"); }, 2, "#", false, 3, "#"},
        {"up over the disabled row", [](PainelParametros& p) { p.teclar(38); }, 0, "12", true, 3, "#"},
        {"up on the first row stays", [](PainelParametros& p) { p.teclar(38); }, 0, "12", true, 1, "12"},
        {"down, down", [](PainelParametros& p) { p.teclar(40); p.teclar(40); }, 3, "", true, 4, ""},
        {"typed in the count", [](PainelParametros& p) { p.teclarTexto("7"); }, 3, "7", true, 4, "7"},
        {"down ends on the last, disabled", [](PainelParametros& p) { p.teclar(40); }, 4, "", false, 4, "7"},
        {"down on the last stays", [](PainelParametros& p) { p.teclar(40); }, 4, "", false, 4, "7"},
        {"up to the count", [](PainelParametros& p) { p.teclar(38); }, 3, "7", true, 4, "7"},
    };
    int xPainel = -1, yPainel = -1;
    int abaDepoisEnter = -1;
    std::string legendaCalculadora;
    roteiro::acrescentar({"parametros", 0, "", [&] {
                              JanelaPainel& janela = JanelaPainel::instancia();
                              janela.mostrarSeOculta();
                              int w = 0, h = 0;
                              janela.janela.posicao(xPainel, yPainel, w, h);
                              PainelParametros& p = painelParametros();
                              for (const Passo& passo : passos) {
                                  passo.mao(p);
                                  EXPECT_EQ(p.linhaAtual(), passo.linha) << passo.descricao;
                                  EXPECT_EQ(p.text3(0), passo.text3) << passo.descricao;
                                  EXPECT_EQ(p.text3Aberto(0), passo.aberto) << passo.descricao;
                                  EXPECT_EQ(valoresParametros.at(passo.slot), passo.valor) << passo.descricao;
                              }
                              EXPECT_TRUE(p.linha(2).marcada);
                              // Enter on the first row: the calculator edits it.
                              p.teclar(38);
                              p.teclar(38);
                              ASSERT_EQ(p.linhaAtual(), 0);
                              p.teclar(13);
                              abaDepoisEnter = p.abaAtual();
                              legendaCalculadora = p.legendaAba(PainelParametros::abaCalculadora);
                              p.pressionarEsc();  // back to the rows, the panel stays
                              EXPECT_EQ(p.abaAtual(), PainelParametros::abaParametros);
                              ASSERT_TRUE(p.text3Aberto(0));
                              p.teclar(27);  // Escape in the overlay cancels
                              EXPECT_FALSE(p.visivel());
                          }});
    std::vector<std::string> respostas(6);
    std::string chave, mascara;
    EXPECT_FALSE(mostrarDialogoParametros(estadoJanela(), chave, respostas, 0, mascara));
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(abaDepoisEnter, PainelParametros::abaCalculadora);
    EXPECT_EQ(legendaCalculadora, "Base");
    const AreaNaTela area = areaTrabalho();
    ASSERT_GT(area.largura, 0);
    // The window's frame stands on the corner; its inside a border further.
    EXPECT_NEAR(xPainel, area.x, 8);
    EXPECT_NEAR(yPainel, area.y, 8);
    EXPECT_EQ(respostas[1], "\x1b");
    tabelaComandos.secoes[0] = SecaoComandos{};
}

// A number the dialog cannot use is refused as soon as the hand leaves its
// row or presses OK, before any pick, with a message naming the row and the
// value; the hand stays on the row with the value as typed, and nothing is
// handed back until every number reads. A bracketed expression counts.
TEST_F(DialogoParametrosTeste, ANumberThatDoesNotReadIsRefusedWhenItsRowIsLeft) {
    secaoDeTeste({{0, "Title", "", 0, 0, ""},
                  {1, "Base", "1F", 0, 0, ""},
                  {2, "Count", " I", 0, 0, ""},
                  {3, "Point", " p", 0, 0, ""}});
    struct Passo {
        const char* descricao;
        std::function<void(PainelParametros&)> mao;
        int linha;         // the current row afterwards
        size_t caixas;     // the boxes shown so far
        bool aberto;       // the panel still open
    };
    const std::vector<Passo> passos = {
        {"a word typed", [](PainelParametros& p) { p.teclarTexto("x"); }, 0, 0, true},
        {"down: refused", [](PainelParametros& p) { p.teclar(40); }, 0, 1, true},
        {"a pick row clicked: refused, no pick", [](PainelParametros& p) { p.clicar(2); }, 0, 2, true},
        {"OK: refused", [](PainelParametros& p) { p.pressionarOk(); }, 0, 3, true},
        {"mended", [](PainelParametros& p) { p.teclar(8); p.teclarTexto("1e3"); p.teclar(40); }, 1, 3, true},
        {"two numbers for one", [](PainelParametros& p) { p.teclarTexto("2,5"); p.pressionarOk(); }, 1, 4, true},
        {"an expression", [](PainelParametros& p) { for (int i = 0; i < 3; ++i) p.teclar(8); p.teclarTexto("(2+1)"); },
         1, 4, true},
        {"OK", [](PainelParametros& p) { p.pressionarOk(); }, 1, 4, false},
    };
    roteiro::acrescentar({"parametros", 0, "", [&] {
                              JanelaPainel::instancia().mostrarSeOculta();
                              PainelParametros& p = painelParametros();
                              p.definirLinhaAtual(0);
                              for (const Passo& passo : passos) {
                                  passo.mao(p);
                                  EXPECT_EQ(p.linhaAtual(), passo.linha) << passo.descricao;
                                  EXPECT_EQ(mostrados("caixa").size(), passo.caixas) << passo.descricao;
                                  EXPECT_EQ(p.visivel(), passo.aberto) << passo.descricao;
                              }
                          }});
    std::vector<std::string> respostas(4);
    std::string chave, mascara;
    EXPECT_TRUE(mostrarDialogoParametros(estadoJanela(), chave, respostas, 0, mascara));
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(respostas[1], "1e3");
    EXPECT_EQ(respostas[2], "(2+1)");
    const auto caixas = mostrados("caixa");
    ASSERT_EQ(caixas.size(), 4u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NE(caixas[i].texto.find(obterMensagemGeral(113)), std::string::npos) << caixas[i].texto;
        EXPECT_NE(caixas[i].texto.find("Base: x"), std::string::npos) << caixas[i].texto;
    }
    EXPECT_NE(caixas[3].texto.find(obterMensagemGeral(113)), std::string::npos) << caixas[3].texto;
    EXPECT_NE(caixas[3].texto.find("Count: 2,5"), std::string::npos) << caixas[3].texto;
    tabelaComandos.secoes[0] = SecaoComandos{};
}

// The main window's OK and LIST buttons are off while a parameter dialog is
// open and come back as they were before it, whether it was confirmed or
// cancelled.
TEST_F(DialogoParametrosTeste, TheSketchButtonsComeBackAsTheyWereWhenTheDialogCloses) {
    secaoDeTeste({{0, "Title", "", 0, 0, ""}, {1, "Value", " F", 0, 0, ""}});
    struct Caso {
        bool ok, listar, confirmar;
    };
    for (const Caso c : {Caso{true, true, true}, Caso{true, true, false}, Caso{true, false, true},
                         Caso{false, true, false}, Caso{false, false, true}}) {
        j().janela.botaoOk().definirHabilitado(c.ok);
        j().janela.botaoListar().definirHabilitado(c.listar);
        bool okDurante = true, listarDurante = true;
        roteiro::acrescentar({"parametros", 0, "", [&] {
                                  okDurante = j().janela.botaoOk().habilitado();
                                  listarDurante = j().janela.botaoListar().habilitado();
                                  c.confirmar ? painelParametros().pressionarOk() : painelParametros().pressionarEsc();
                              }});
        std::vector<std::string> respostas(2);
        std::string chave, mascara;
        EXPECT_EQ(mostrarDialogoParametros(estadoJanela(), chave, respostas, 0, mascara), c.confirmar);
        EXPECT_FALSE(okDurante);
        EXPECT_FALSE(listarDurante);
        EXPECT_EQ(j().janela.botaoOk().habilitado(), c.ok) << c.ok << c.listar << c.confirmar;
        EXPECT_EQ(j().janela.botaoListar().habilitado(), c.listar) << c.ok << c.listar << c.confirmar;
    }
    tabelaComandos.secoes[0] = SecaoComandos{};
}

// A number row opens the calculator's tab, which is wider than the rows; once
// the rows are back (by ESC, by the transfer, or a second time), the panel is
// as wide as before the calculator was opened, with no empty room right of
// the grid.
TEST_F(DialogoParametrosTeste, ThePanelGoesBackToItsWidthWhenTheCalculatorIsLeft) {
    secaoDeTeste({{0, "Title", "", 0, 0, ""}, {1, "Base", " F", 0, 0, ""}, {2, "Text", " @", 0, 0, ""}});
    // The width the window is laid out at (its picture lays it out first).
    const std::string captura = (std::filesystem::temp_directory_path() / "painel_largura.png").string();
    const auto largura = [&captura] {
        plataforma::processarEventos();
        EXPECT_TRUE(JanelaPainel::instancia().capturar(captura));
        int x = 0, y = 0, l = 0, a = 0;
        JanelaPainel::instancia().janela.posicao(x, y, l, a);
        return l;
    };
    int antes = 0, naCalculadora = 0;
    std::vector<int> depois;
    roteiro::acrescentar({"parametros", 0, "", [&] {
                              PainelParametros& p = painelParametros();
                              antes = largura();
                              if (const char* pasta = std::getenv("ORVANE_CAPTURA_DIR"))
                                  EXPECT_TRUE(p.salvarPng(std::string(pasta) + "/painel_antes.png"));
                              p.acionar(0);
                              EXPECT_EQ(p.abaAtual(), PainelParametros::abaCalculadora);
                              naCalculadora = largura();
                              if (const char* pasta = std::getenv("ORVANE_CAPTURA_DIR"))
                                  EXPECT_TRUE(p.salvarPng(std::string(pasta) + "/painel_na_calculadora.png"));
                              p.pressionarEsc();  // back to the rows, value kept
                              depois.push_back(largura());
                              p.acionar(0);
                              janelaCalculadora().digitar("2+1");
                              p.pressionarOk();  // the transfer, back to the rows
                              depois.push_back(largura());
                              if (const char* pasta = std::getenv("ORVANE_CAPTURA_DIR"))
                                  EXPECT_TRUE(p.salvarPng(std::string(pasta) + "/painel_apos_calculadora.png"));
                              p.pressionarOk();
                          }});
    std::vector<std::string> respostas(3);
    std::string chave, mascara;
    EXPECT_TRUE(mostrarDialogoParametros(estadoJanela(), chave, respostas, 0, mascara));
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(respostas[1], "(2+1)");
    EXPECT_GT(antes, 0);
    EXPECT_GT(naCalculadora, antes);  // the keys are wider than these rows
    // The next showing of the panel, for the same rows, is as wide again.
    roteiro::acrescentar({"parametros", 0, "", [&] {
                              depois.push_back(largura());
                              if (const char* pasta = std::getenv("ORVANE_CAPTURA_DIR"))
                                  EXPECT_TRUE(painelParametros().salvarPng(std::string(pasta) + "/painel_mostrado_de_novo.png"));
                              painelParametros().pressionarEsc();
                          }});
    EXPECT_FALSE(mostrarDialogoParametros(estadoJanela(), chave, respostas, 0, mascara));
    EXPECT_EQ(depois, (std::vector<int>{antes, antes, antes})) << naCalculadora;
    std::filesystem::remove(captura);
    tabelaComandos.secoes[0] = SecaoComandos{};
}

// The file rows of every file kind: the file dialog's name comes back
// quoted, in the row and in the answers; a cancel leaves the row as it was.
TEST_F(DialogoParametrosTeste, EveryFileKindTakesTheNameChosenQuoted) {
    for (const char tipo : {'1', '2', '3', '4', '5'}) {
        SCOPED_TRACE(std::string(1, tipo));
        secaoDeTeste({{0, "Title", "", 0, 0, ""}, {1, "File", std::string(" ") + tipo, 0, 0, ""},
                      {2, "Kept", std::string(" ") + tipo, 0, 0, ""}});
        std::string naLinha, mantida;
        roteiro::acrescentar({"parametros", 0, "", [&] {
                                  PainelParametros& p = painelParametros();
                                  p.acionar(0);
                                  p.acionar(1);
                                  naLinha = p.linha(0).valor;
                                  mantida = p.linha(1).valor;
                                  p.pressionarOk();
                              }});
        roteiro::acrescentar({"arquivo", plataforma::respostaOk, "/tmp/peca.dxf", nullptr});
        roteiro::acrescentar({"arquivo", 0, "", nullptr});
        std::vector<std::string> respostas(3);
        respostas[2] = "\"antes.kvc\"";
        std::string chave, mascara;
        EXPECT_TRUE(mostrarDialogoParametros(estadoJanela(), chave, respostas, 0, mascara));
        EXPECT_TRUE(roteiro::vazio());
        EXPECT_EQ(naLinha, "\"/tmp/peca.dxf\"");
        EXPECT_EQ(mantida, "\"antes.kvc\"");
        EXPECT_EQ(respostas[1], "\"/tmp/peca.dxf\"");
        EXPECT_EQ(respostas[2], "\"antes.kvc\"");
        ASSERT_GT(valoresParametros.size(), 2u);
        EXPECT_EQ(valoresParametros[1], "\"/tmp/peca.dxf\"");
    }
    tabelaComandos.secoes[0] = SecaoComandos{};
}

// The attribute screens fill their empty rows from the profile or set their
// first row names, when it is typed as when it is handed in; a row holding a
// value keeps it, and a name of nothing stored fills nothing. A profile's
// height of 0 stays empty; a set's attributes show whatever they are, its
// colour as a swatch.
TEST_F(DialogoParametrosTeste, AttributeScreensFillTheirEmptyRowsFromTheNamedObject) {
    for (const char* l : {"P1 = X0, Y0", "PF1, PFRET, B20, H10, P1", "PFATT, PF1, ZTOP5, ZBOT-2, COLOR128",
                          "PF2, PFRET, B20, H10, P1", "PFATT, PF2, ZBOT-3, COLOR65280",
                          "SET1 = CIR, X50, Y50, NP4, SA0, IA90, R20", "ATT, SET1, ZTOP0, D5, DREC8, COLOR255"})
        ASSERT_EQ(executarLinha(l, ModoLinha::gravar), 0) << l;
    ASSERT_DOUBLE_EQ(documentoAtual.tabelaConjuntos[1].raioFuro, 2.5);
    ASSERT_DOUBLE_EQ(documentoAtual.tabelaConjuntos[1].raioRebaixo, 4);
    struct Caso {
        bool perfil;
        std::string nomeDado;                               // the name handed to a set's dialog
        std::vector<std::pair<int, std::string>> digitados;  // typed, in order (grid rows)
        std::vector<std::string> esperados;                 // the rows' values afterwards
        int32_t cor;                                        // the colour row's swatch (-1 not looked at)
    };
    const Caso casos[] = {
        {true, "", {{0, "PF1"}}, {"PF1", "5", "-2", "128"}, 128},
        {true, "", {{1, "7"}, {0, "pf1"}}, {"pf1", "7", "-2", "128"}, 128},
        {true, "", {{0, "PF2, PF1"}}, {"PF2, PF1", "", "-3", "65280"}, 65280},
        {true, "", {{0, "PF9"}}, {"PF9", "", "", ""}, -1},
        {false, "SET1", {}, {"SET1", "0", "0", "*", "255", "5", "8"}, 255},
        {false, "", {{5, "12"}, {0, "SET1"}}, {"SET1", "0", "0", "*", "255", "12", "8"}, 255},
        {false, "", {{0, "SET7"}}, {"SET7", "", "", "*", "", "", ""}, -1},
    };
    const auto pedirConjunto = servicosConjuntos::pedirConjunto;
    servicosConjuntos::pedirConjunto = [] { return std::string(); };
    for (const Caso& c : casos) {
        roteiro::limpar();
        roteiro::acrescentar({"parametros", 0, "", [&c] {
                                  PainelParametros& p = painelParametros();
                                  const std::string base = p.linha(3).valor;
                                  for (const auto& [linha, texto] : c.digitados) p.digitar(linha, texto);
                                  const int rowCor = c.perfil ? 3 : 4;
                                  ASSERT_EQ(p.contar(), static_cast<int>(c.esperados.size())) << c.digitados.size();
                                  for (int i = 0; i < p.contar(); ++i)
                                      EXPECT_EQ(p.linha(i).valor, c.esperados[static_cast<size_t>(i)] == "*"
                                                                      ? base
                                                                      : c.esperados[static_cast<size_t>(i)])
                                          << c.esperados[0] << " row " << i;
                                  if (c.cor >= 0) EXPECT_EQ(p.linha(rowCor).corValor, c.cor) << c.esperados[0];
                                  if (const char* pasta = std::getenv("ORVANE_CAPTURA_DIR"))
                                      p.salvarPng(std::string(pasta) + "/atributos_" + c.esperados[0].substr(0, 4) + ".png");
                                  p.pressionarEsc();
                              }});
        const int32_t linhas = documentoAtual.programa.ultimaLinha;
        if (c.perfil) montarComandoATRPF(estadoJanela());
        else editarAtributosConjunto(c.nomeDado);
        EXPECT_TRUE(roteiro::vazio()) << c.esperados[0];
        EXPECT_EQ(documentoAtual.programa.ultimaLinha, linhas) << c.esperados[0];
    }
    servicosConjuntos::pedirConjunto = pedirConjunto;
}

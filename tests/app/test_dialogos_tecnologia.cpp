// The technology menu's bars through the real window: the values typed into
// the parameter panel or the input box become the exact stored statements and
// their tree nodes; cancel stores nothing; refused values say why.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <utility>

#include "windows/app/dialogo_parametros.h"
#include "windows/app/dialogos_tecnologia.h"
#include "wiring/inicio.h"
#include "windows/app/janela_principal.h"
#include "windows/app/janela_tramela.h"
#include "windows/app/tabela_comandos.h"
#include "windows/editor/editor_programa.h"
#include "language/interpretador.h"
#include "model/documento.h"
#include "platform/arquivos.h"
#include "platform/caixas.h"
#include "platform/painel_parametros.h"
#include "platform/roteiro.h"
#include "support/ambiente_teste.h"

#include "apoio_janela.h"
#include "texts/erros.h"
#include "texts/ini_sistema.h"
#include "texts/listas.h"
#include "wiring/inicializacao.h"

namespace {

namespace roteiro = plataforma::roteiro;
using Valores = std::vector<std::pair<int, std::string>>;

// A profile to cut.
const char* const programaPerfil = "P1 = X100, Y100\r\nPF1, PFRET, B100, H50, P1\r\n";

class DialogosTecnologiaTeste : public ::testing::Test {
protected:
    void SetUp() override {
        recomecarRoteiro();
        instalacao_ = std::make_unique<InstalacaoTeste>(idioma_);
        iniciarArquivoSistema();
        painelSomenteInformacao = false;
        programa_ = pasta_ / "tecnologia.kvc";
        escreverArquivo(programa_, programaPerfil);
        iniciarJanelas(programa_);
    }
    void TearDown() override {
        encerrarJanela();
        instalacao_.reset();
    }
    // A fresh script whose user answers every box OK.
    static void recomecarRoteiro() {
        roteiro::limpar();
        responderComoUsuario();
    }

    void clicar(int32_t grupo, const std::string& chave) {
        plataforma::BarraFerramentas& barra = janelaTramela().tb(grupo);
        barra.definirVisivel(true);
        const int botao = barra.indice(chave);
        ASSERT_GT(botao, 0) << grupo << " " << chave;
        barra.clicar(botao);
    }
    // A panel step: types `valores` (grid row, text), then OK or ESC.
    static void painel(Valores valores, bool ok) {
        roteiro::acrescentar({"parametros", 0, "", [valores, ok] {
                                  plataforma::PainelParametros& p = painelParametros();
                                  for (const auto& [linha, texto] : valores) p.digitar(linha, texto);
                                  ok ? p.pressionarOk() : p.pressionarEsc();
                              }});
    }
    // The technology choice before a sheet, confirmed or cancelled as it shows.
    static void escolhaTecnologia(bool ok) {
        roteiro::acrescentar({"abas", ok ? 1 : 0, "", nullptr});
    }
    static void entrada(const std::string& texto, bool ok) {
        roteiro::acrescentar({"entrada", ok ? plataforma::respostaOk : plataforma::respostaCancelar, texto, nullptr});
    }
    static std::vector<roteiro::Registro> mostrados(const std::string& tipo) {
        std::vector<roteiro::Registro> r;
        for (const auto& registro : roteiro::registros())
            if (registro.tipo == tipo) r.push_back(registro);
        return r;
    }
    // The lines the program file gained after the program it was opened with.
    std::vector<std::string> novasLinhas() const {
        const std::string texto = lerArquivo(programa_);
        const std::string inicio = programaPerfil;
        EXPECT_EQ(texto.compare(0, inicio.size(), inicio), 0) << texto;
        std::vector<std::string> r;
        for (size_t i = inicio.size(); i < texto.size();) {
            const size_t fim = std::min(texto.find("\r\n", i), texto.size());
            r.push_back(texto.substr(i, fim - i));
            i = fim + 2;
        }
        return r;
    }

    PastaTemporaria pasta_;
    std::unique_ptr<InstalacaoTeste> instalacao_;
    std::string programa_;
    int idioma_ = 2;  // English
};

class DialogosTecnologiaPortuguesTeste : public DialogosTecnologiaTeste {
protected:
    void SetUp() override {
        idioma_ = 0;
        DialogosTecnologiaTeste::SetUp();
    }
};

// A whole job composed from the bars, each press with its typed values and
// the lines it adds to the program; every technology line gets its node.
TEST_F(DialogosTecnologiaTeste, TypedValuesBecomeTheStoredStatements) {
    struct Caso {
        int32_t grupo;
        std::string chave;
        std::function<void()> passos;
        std::string inicio;  // what the program gains at its start
        std::string fim;     // and at its end
    };
    const Caso casos[] = {
        // The identification heads the program, with a blank line after it.
        {30, "r1", [] { entrada("MYJOB", true); }, "ID = MYJOB\r\n\r\n", ""},
        // The sheet, then the tool's dialog at once; the view's refresh that
        // follows is no line of the program.
        {30, "r2",
         [] {
             escolhaTecnologia(true);
             painel({{0, "2"}, {1, "1000"}, {2, "500"}, {5, "0"}, {6, "10"}, {7, "1"}, {8, "5"}}, true);
             painel({{0, "LASER"}, {1, "0.2"}, {2, "3000"}, {3, "1500"}}, true);
         },
         "", "BLANK, DP 2, W 1000, H 500, M 10, Q 1, DBP 5\r\nTOOL = LASER , D 0.4, FR 3000, POT 1500\r\n"},
        {30, "r3", [] { painel({{0, "1"}, {6, "1"}}, true); }, "", "PDEF 1, FLAG 1\r\n"},
        {30, "r5", [] { painel({{0, "2500"}}, true); }, "", "FR 2500\r\n"},
        {30, "r7", [] { painel({{0, "8"}}, true); }, "", "M 8\r\n"},
        {30, "r8", [] { entrada("G40", true); }, "", "EXT = G40\r\n"},
        {31, "r7", [] { painel({{0, "X10"}, {1, "Y5"}}, true); }, "", "GIR, X10, Y5\r\n"},
        // A cut with the dialog's defaults but for the profile typed: offset
        // and lead-in radius half the tool's diameter; the cut stores its
        // entry statement on the way.
        {31, "r1", [] { painel({{0, "pf1"}}, true); }, "",
         "'=======\r\nEP1, (100,99.6), PF1, R0.2, OFF0.2\r\nCUT1 = PF1, OPT0, CC1, OFF 0.2, RGT, ARC0.2\r\n'=======\r\n"},
    };
    std::string inicio, fim;
    for (const Caso& caso : casos) {
        caso.passos();
        clicar(caso.grupo, caso.chave);
        EXPECT_TRUE(roteiro::vazio()) << caso.chave;
        for (const auto& caixa : mostrados("caixa")) ADD_FAILURE() << caso.chave << ": " << caixa.texto;
        inicio = caso.inicio + inicio;
        fim += caso.fim;
        EXPECT_EQ(lerArquivo(programa_), inicio + programaPerfil + fim) << caso.grupo << " " << caso.chave;
        recomecarRoteiro();
    }
    // Every technology line the language ran has its node in the tree:
    // identification, sheet, tool, standard, feed, M function, extra word,
    // movement, cut.
    for (int n = 1; n <= 9; ++n) EXPECT_TRUE(tramela().TreeView1.existe("t" + std::to_string(n))) << n;
}

// The statements take the keywords of the language in use.
TEST_F(DialogosTecnologiaPortuguesTeste, StatementsTakeTheLanguagesKeywords) {
    painel({{0, "LASER"}, {1, "0.2"}, {2, "3000"}, {3, "1500"}}, true);
    clicar(30, "r4");
    painel({{0, "2500"}}, true);
    clicar(30, "r5");
    painel({{0, "1"}, {6, "1"}}, true);
    clicar(30, "r3");
    painel({{0, "X10"}, {1, "Y5"}, {2, "2000"}}, true);
    clicar(31, "r8");
    EXPECT_TRUE(roteiro::vazio());
    for (const auto& caixa : mostrados("caixa")) ADD_FAILURE() << caixa.texto;
    EXPECT_EQ(novasLinhas(), (std::vector<std::string>{"FERR = LASER , DIAM 0.4, AV 3000, POT 1500", "AV 2500",
                                                       "PDEF 1, UEL 1", "MOVTI, X10, Y5, AV2000"}));
}

// Rows that exclude each other: after each value typed, the rows shown
// disabled (by row number). A sheet takes sizes or a profile; a cut takes
// profiles or all of them, and its times only when it pierces.
TEST_F(DialogosTecnologiaTeste, TechnologyRowsExcludeEachOther) {
    struct Passo {
        int linha;
        std::string texto;
        std::vector<int> desabilitadas;
    };
    struct Caso {
        int32_t grupo;
        std::string chave;
        std::vector<Passo> passos;
    };
    const Caso casos[] = {
        {30, "r2",
         {{-1, "", {4}},
          {1, "", {4}},
          {2, "", {}},
          {1, "500", {4}},
          {1, "", {}},
          // A profile holds every row but the last ones while it is there.
          {3, "PF1", {1, 2, 3, 4, 6, 7, 8}},
          {1, "900", {1, 2, 3, 4, 6, 7, 8}}}},
        {31, "r1",
         {{-1, "", {6, 10, 11}},
          {0, "PF1", {6, 10, 11, 12}},
          {0, "", {6, 10, 11}},
          {1, ".", {1, 6, 10, 11}},
          {9, ".", {1, 6}},
          {9, "", {1, 6, 10, 11}}}},
    };
    ASSERT_EQ(executarLinha("TOOL, D2, LASER", -1), 0);
    for (const Caso& caso : casos) {
        std::vector<std::vector<int>> vistas;
        if (caso.chave == "r2" && caso.grupo == 30) escolhaTecnologia(true);
        roteiro::acrescentar({"parametros", 0, "", [&caso, &vistas] {
                                  plataforma::PainelParametros& p = painelParametros();
                                  for (const Passo& passo : caso.passos) {
                                      if (passo.linha >= 0) p.digitar(passo.linha, passo.texto);
                                      std::vector<int> d;
                                      const SecaoComandos& t = tabelaComandos.secoes.at(
                                          static_cast<size_t>(tabelaComandos.indiceTabelaComandos));
                                      for (int r = 0; r < p.contar(); ++r)
                                          if (p.linha(r).desabilitada)
                                              d.push_back(std::abs(t.itens.at(static_cast<size_t>(r + 1)).indice));
                                      std::sort(d.begin(), d.end());
                                      vistas.push_back(d);
                                  }
                                  p.pressionarEsc();
                              }});
        clicar(caso.grupo, caso.chave);
        EXPECT_TRUE(roteiro::vazio()) << caso.chave;
        ASSERT_EQ(vistas.size(), caso.passos.size()) << caso.chave;
        for (size_t i = 0; i < vistas.size(); ++i)
            EXPECT_EQ(vistas[i], caso.passos[i].desabilitadas) << caso.chave << " step " << i;
    }
}

// ESC in the panel, or a cancelled input box, stores nothing and says nothing.
TEST_F(DialogosTecnologiaTeste, CancelStoresNothing) {
    struct Caso {
        int32_t grupo;
        std::string chave;
        std::function<void()> passos;
    };
    const Caso casos[] = {
        {30, "r1", [] { entrada("MYJOB", false); }},
        {30, "r2", [] { escolhaTecnologia(true), painel({{0, "2"}}, false); }},
        // A cancelled technology choice asks for no sheet.
        {30, "r2", [] { escolhaTecnologia(false); }},
        {30, "r4", [] { painel({{1, "0.2"}}, false); }},
        {30, "r5", [] { painel({{0, "2500"}}, false); }},
        {30, "r6", [] { entrada("", true); }},
        {30, "r7", [] { painel({{0, "8"}}, false); }},
    };
    for (const Caso& caso : casos) {
        caso.passos();
        clicar(caso.grupo, caso.chave);
        EXPECT_TRUE(roteiro::vazio()) << caso.chave;
        EXPECT_TRUE(mostrados("caixa").empty()) << caso.chave;
        EXPECT_TRUE(novasLinhas().empty()) << caso.chave;
        EXPECT_EQ(lerArquivo(programa_), programaPerfil) << caso.chave;
    }
}

// A refusal shows its message; the panel comes back with the values kept
// (ESC then ends it) and nothing is stored.
TEST_F(DialogosTecnologiaTeste, RefusedValuesSayWhy) {
    // A cut before any tool: the tool's dialog first, whose cancel ends it.
    painel({}, false);
    clicar(31, "r1");
    EXPECT_TRUE(roteiro::vazio());
    auto caixas = mostrados("caixa");
    ASSERT_EQ(caixas.size(), 1u);
    EXPECT_NE(caixas[0].texto.find(obterMensagemCorte(19)), std::string::npos) << caixas[0].texto;
    ASSERT_EQ(mostrados("parametros").size(), 1u);
    EXPECT_NE(mostrados("parametros")[0].texto.find("Kerf"), std::string::npos);
    EXPECT_TRUE(novasLinhas().empty());

    // Values the statement refuses: its message naming the line, then the
    // panel again with the value kept (ESC ends it).
    struct Caso {
        std::string chave;
        Valores valores;
        std::string instrucao, mostrado;
    };
    const Caso casos[] = {
        {"r4", {{1, "-0.2"}}, "TOOL = LASER , D -0.4", "Kerf   \t-0.2"},
        {"r5", {{0, "-3"}}, "FR -3", "Feed rate     \t-3"},
        {"r7", {{0, "-1"}}, "M -1", "Function M     \t-1"},
    };
    for (const Caso& caso : casos) {
        recomecarRoteiro();
        painel(caso.valores, true);
        painel({}, false);
        clicar(30, caso.chave);
        EXPECT_TRUE(roteiro::vazio()) << caso.chave;
        caixas = mostrados("caixa");
        ASSERT_FALSE(caixas.empty()) << caso.chave;
        EXPECT_NE(caixas[0].texto.find(caso.instrucao), std::string::npos) << caixas[0].texto;
        const auto paineis = mostrados("parametros");
        ASSERT_EQ(paineis.size(), 2u) << caso.chave;
        EXPECT_NE(paineis[1].texto.find(caso.mostrado), std::string::npos) << paineis[1].texto;
        EXPECT_TRUE(novasLinhas().empty()) << caso.chave;
    }

    // A second sheet: message 600 and no dialog.
    recomecarRoteiro();
    ASSERT_EQ(executarLinha("BLANK, W1000, H500, DP5", -1), 0);
    const size_t linhas = novasLinhas().size();
    clicar(30, "r2");
    EXPECT_TRUE(roteiro::vazio());
    caixas = mostrados("caixa");
    ASSERT_EQ(caixas.size(), 1u);
    EXPECT_NE(caixas[0].texto.find(obterMensagemCorte(600)), std::string::npos) << caixas[0].texto;
    EXPECT_TRUE(mostrados("parametros").empty());
    EXPECT_EQ(novasLinhas().size(), linhas);

    // A cut origin once the sheet has written cutting data: message 140,
    // and the panel again until ESC.
    ASSERT_EQ(executarLinha("TOOL, D2, LASER", -1), 0);
    const size_t comFerramenta = novasLinhas().size();
    recomecarRoteiro();
    painel({{0, "P1"}}, true);
    painel({}, false);
    clicar(30, "r9");
    EXPECT_TRUE(roteiro::vazio());
    caixas = mostrados("caixa");
    ASSERT_FALSE(caixas.empty());
    EXPECT_NE(caixas[0].texto.find(obterMensagemCorte(140)), std::string::npos) << caixas[0].texto;
    EXPECT_EQ(novasLinhas().size(), comFerramenta);
}

}  // namespace

// The technology menu's bars through the real window: the values typed into
// the parameter panel or the input box become the exact stored statements and
// their tree nodes; cancel stores nothing; refused values say why.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "windows/app/dialogs/dialogo_parametros.h"
#include "windows/app/technology/dialogos_tecnologia.h"
#include "wiring/inicio.h"
#include "windows/app/main/estado_janela.h"
#include "windows/app/main/janela_principal.h"
#include "windows/app/main/tabela_comandos.h"
#include "windows/app/banks/visualizador_banco.h"
#include "windows/editor/arquivo_banco.h"
#include "windows/app/technology/aba_tecnologia.h"
#include "windows/app/banks/janela_banco.h"
#include "kernel/profiles/perfis.h"
#include "statements/settings/tabela_maquinas.h"
#include "texts/texto.h"
#include "statements/nesting/banco_perfis.h"
#include "statements/technology/arquivos_trabalho.h"
#include "statements/technology/estado_cl.h"
#include "windows/editor/editor_programa.h"
#include "windows/editor/execucao_programa.h"
#include "windows/editor/janela_texto.h"
#include "windows/editor/texto_programa.h"
#include "language/interpretador.h"
#include "model/documento.h"
#include "platform/arquivos.h"
#include "platform/widgets/caixas.h"
#include "windows/app/dialogs/painel_parametros.h"
#include "platform/roteiro.h"
#include "support/ambiente_teste.h"

#include "apoio_janela.h"
#include "texts/erros.h"
#include "texts/ini_sistema.h"
#include "texts/listas.h"
#include "wiring/inicializacao.h"
#include "windows/app/technology/editor_celula.h"
#include "vocabulary/palavras_tecnologia.h"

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
        visualizadorBanco().esquecerEstado();
        for (BancoPerfis& s : bancoSlots) limparBanco(s);
        tipoDeBanco = bancoCatalogo;
        definirMaquinasPadrao();
        sobraDeChapa.clear();
        instalacao_.reset();
    }
    // A fresh script whose user answers every box OK.
    static void recomecarRoteiro() {
        roteiro::limpar();
        responderComoUsuario();
    }

    // A press of a bar's button as the user's hand gives it: the bar shown,
    // the button on. A button its command turned off takes no press, on the
    // screen as here, so a script that waits on what it would open fails here
    // and names it, rather than later with its steps left over.
    void clicar(int32_t grupo, const std::string& chave) {
        plataforma::BarraFerramentas& barra = janelaPrincipal().tb(grupo);
        barra.definirVisivel(true);
        const int botao = barra.indice(chave);
        ASSERT_GT(botao, 0) << grupo << " " << chave;
        ASSERT_TRUE(barra.habilitadoNaTela(botao)) << "button " << chave << " of bar " << grupo << " is off";
        barra.clicar(botao);
    }
    // A panel step: types `valores` (grid row, text), then OK or ESC.
    static void painel(Valores valores, bool ok) {
        roteiro::acrescentar({"parametros", 0, "", [valores, ok] {
                                  PainelParametros& p = painelParametros();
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

    // The cutting table's selection: machine 0, "Steel", thickness 2 with
    // kerf 0.2, lead-in radius 1, margin 5, quadrant 1, 3 between parts.
    static void umaTecnologia() {
        Maquina& m = tabelaCorte.tabelaMaquinas[0];
        m.materiaisEmUso = 1;
        m.materiais.assign(1, Material{});
        Material& material = m.materiais[0];
        material.nome = "Steel";
        Espessura e;
        e.espessura = 2;
        e.offset = 0.2;
        e.raioEntrada = 1;
        e.margemChapa = 5;
        e.quadrante = 1;
        e.distanciaPecas = 3;
        material.espessuras = {e};
        material.espessurasEmUso = 1;
        tabelaCorte.maquinaAtual = tabelaCorte.materialAtual = tabelaCorte.espessuraAtual = 0;
    }
    // The sheet's outline (not its margin), with its box; empty when the
    // sheet statement left none.
    static Perfil contornoDaChapa() {
        EXPECT_EQ(estadoCorte.chapaDefinida, 1);
        if (estadoCorte.contornosChapa.size() < 2) {
            ADD_FAILURE() << "no sheet outline";
            return {};
        }
        Perfil contorno = estadoCorte.contornosChapa[1];
        calcularCaixaPerfil(contorno);
        return contorno;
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
    for (int n = 1; n <= 9; ++n) EXPECT_TRUE(estadoJanela().TreeView1.existe("t" + std::to_string(n))) << n;
}

// The tool's dialog proposes the kerf, feed and power of the sheet's
// thickness row, however the sheet was made: a typed sheet statement takes
// the material's row of its thickness as the sheet dialog's choice does; a
// thickness the material has no row of leaves the row selected.
TEST_F(DialogosTecnologiaTeste, TheToolDialogProposesTheRowOfTheSheetsThickness) {
    struct Caso {
        const char* chapa;      // the typed sheet statement ("" none)
        int32_t selecionada;    // the row selected in the cutting table
        const char* ferramenta; // the tool line OK stores
    };
    const Caso casos[] = {
        {"BLANK, DP3, W1000, H500", 0, "TOOL = LASER , D 0.5, FR 3000, POT 2000"},
        {"BLANK, DP 1, W1000, H500", 1, "TOOL = LASER , D 0.2, FR 20000, POT 1000"},
        {"BLANK, DP2, W1000, H500", 1, "TOOL = LASER , D 0.5, FR 3000, POT 2000"},
        {"", 0, "TOOL = LASER , D 0.2, FR 20000, POT 1000"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.chapa);
        encerrarJanela();
        escreverArquivo(programa_, programaPerfil);
        iniciarJanelas(programa_);
        recomecarRoteiro();
        Maquina& m = tabelaCorte.tabelaMaquinas[0];
        m.materiaisEmUso = 1;
        m.materiais.assign(1, Material{});
        Material& material = m.materiais[0];
        material.nome = "Steel";
        Espessura fina, grossa;
        fina.espessura = 1;
        fina.offset = 0.1;
        fina.avanco = 20000;
        fina.potencia = 1000;
        grossa.espessura = 3;
        grossa.offset = 0.25;
        grossa.avanco = 3000;
        grossa.potencia = 2000;
        material.espessuras = {fina, grossa};
        material.espessurasEmUso = 2;
        tabelaCorte.maquinaAtual = tabelaCorte.materialAtual = 0;
        tabelaCorte.espessuraAtual = c.selecionada;
        if (*c.chapa) ASSERT_EQ(executarLinha(c.chapa, ModoLinha::gravar), 0);
        painel({}, true);
        clicar(30, "r4");
        EXPECT_TRUE(roteiro::vazio());
        for (const auto& caixa : mostrados("caixa")) ADD_FAILURE() << caixa.texto;
        const std::vector<std::string> linhas = novasLinhas();
        ASSERT_FALSE(linhas.empty());
        EXPECT_EQ(linhas.back(), c.ferramenta);
    }
}

// One Undo after a cut takes back what the cut stored: its separators, the
// cut statement and the entry points it wrote, none left behind; Redo puts
// the same lines back, and the entry points are the cut's again.
TEST_F(DialogosTecnologiaTeste, OneUndoTakesTheCutBackWithItsEntryPoints) {
    for (const char* linha : {"PF2, PFRET, B40, H30, X300, Y100", "BLANK, DP2, W1000, H500", "TOOL = LASER , D 0.4"})
        ASSERT_EQ(executarLinha(linha, ModoLinha::gravar), 0) << linha;
    const std::string antes = lerArquivo(programa_);
    painel({{0, "pf1,pf2"}}, true);
    clicar(31, "r1");
    EXPECT_TRUE(roteiro::vazio());
    const std::string cortado = lerArquivo(programa_);
    ASSERT_EQ(cortado.compare(0, antes.size(), antes), 0);
    const std::string cortadas = cortado.substr(antes.size());
    EXPECT_EQ(cortadas.rfind("'=======\r\nEP1, ", 0), 0u) << cortadas;
    EXPECT_NE(cortadas.find("\r\nEP2, "), std::string::npos) << cortadas;
    EXPECT_NE(cortadas.find("\r\nCUT1 = PF1, PF2"), std::string::npos) << cortadas;
    clicar(10, "r2");
    EXPECT_EQ(lerArquivo(programa_), antes);
    EXPECT_EQ(documentoAtual.numPontosEntrada(), 0);
    for (const auto& caixa : mostrados("caixa")) ADD_FAILURE() << caixa.texto;
    clicar(10, "r3");
    EXPECT_EQ(lerArquivo(programa_), cortado);
    EXPECT_EQ(documentoAtual.numPontosEntrada(), 2);
    // A second Undo after a line of its own takes that line alone.
    ASSERT_EQ(executarLinha("P9 = X1, Y1", ModoLinha::gravar), 0);
    clicar(10, "r2");
    EXPECT_EQ(lerArquivo(programa_), cortado);
    for (const auto& caixa : mostrados("caixa")) ADD_FAILURE() << caixa.texto;
}

// A cut typed at the statement line has no separators: one Undo still takes
// it back with the entry points it recorded (stored right before it) and
// leaves every line before it, the user's own entry point (given at a
// point, naming no profile) among them. Redo puts the cut back with the same
// entry points, none recorded twice. A line of its own after the cut is
// undone alone. The same cut typed into the program and run stores no entry
// point: one Undo takes the cut, and the program is as before.
TEST_F(DialogosTecnologiaTeste, OneUndoTakesATypedCutBackWithItsEntryPoints) {
    for (const char* linha : {"PF2, PFRET, B40, H30, X300, Y100", "BLANK, DP2, W1000, H500", "TOOL = LASER , D 0.4",
                              "EP9, (50,50)"})
        ASSERT_EQ(executarLinha(linha, ModoLinha::gravar), 0) << linha;
    const std::string antes = lerArquivo(programa_);
    const std::string corte = "CUT1 = PF1, PF2, OFF0.2, RGT";
    // The entry points a cut recorded (naming their profile) after `antes`.
    const auto entradas = [&antes](const std::string& texto) {
        size_t n = 0;
        for (size_t p = texto.find("\r\nEP", antes.size() - 2); p != std::string::npos; p = texto.find("\r\nEP", p + 1))
            n += texto.find(", PF", p) < texto.find("\r\n", p + 2);
        return n;
    };

    janelaPrincipal().janela.caixaTeclado().digitarEConfirmar(corte);
    const std::string digitado = lerArquivo(programa_);
    ASSERT_EQ(digitado.rfind(antes, 0), 0u) << digitado;
    EXPECT_EQ(entradas(digitado), 2u) << digitado;
    EXPECT_TRUE(digitado.ends_with("\r\n" + corte + "\r\n")) << digitado;
    const int32_t pontos = documentoAtual.numPontosEntrada();
    clicar(10, "r2");
    EXPECT_EQ(lerArquivo(programa_), antes);
    clicar(10, "r3");
    EXPECT_EQ(lerArquivo(programa_), digitado);
    EXPECT_EQ(documentoAtual.numPontosEntrada(), pontos);
    // A line of its own after the cut goes alone.
    ASSERT_EQ(executarLinha("P9 = X1, Y1", ModoLinha::gravar), 0);
    clicar(10, "r2");
    EXPECT_EQ(lerArquivo(programa_), digitado);
    clicar(10, "r2");
    EXPECT_EQ(lerArquivo(programa_), antes);
    EXPECT_NE(lerArquivo(programa_).find("\r\nEP9, (50,50)\r\n"), std::string::npos);

    // Typed into the program and run.
    acrescentarLinhaPrograma(corte);
    ASSERT_EQ(executarPrograma(0, true), 0);
    const std::string executado = lerArquivo(programa_);
    EXPECT_EQ(executado, antes + corte + "\r\n");
    clicar(10, "r2");
    EXPECT_EQ(lerArquivo(programa_), antes);
    for (const auto& caixa : mostrados("caixa")) ADD_FAILURE() << caixa.texto;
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
    ASSERT_EQ(executarLinha("TOOL, D2, LASER", ModoLinha::gravar), 0);
    for (const Caso& caso : casos) {
        std::vector<std::vector<int>> vistas;
        if (caso.chave == "r2" && caso.grupo == 30) escolhaTecnologia(true);
        roteiro::acrescentar({"parametros", 0, "", [&caso, &vistas] {
                                  PainelParametros& p = painelParametros();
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
    ASSERT_EQ(executarLinha("BLANK, W1000, H500, DP5", ModoLinha::gravar), 0);
    const size_t linhas = novasLinhas().size();
    clicar(30, "r2");
    EXPECT_TRUE(roteiro::vazio());
    caixas = mostrados("caixa");
    ASSERT_EQ(caixas.size(), 1u);
    EXPECT_NE(caixas[0].texto.find(obterMensagemCorte(600)), std::string::npos) << caixas[0].texto;
    EXPECT_TRUE(mostrados("parametros").empty());
    EXPECT_EQ(novasLinhas().size(), linhas);

    // A cut origin after the sheet and the tool, before any motion: taken
    // at once and stored, the sheet's and the tool's records being no motion.
    ASSERT_EQ(executarLinha("TOOL, D2, LASER", ModoLinha::gravar), 0);
    const size_t comFerramenta = novasLinhas().size();
    recomecarRoteiro();
    painel({{0, "P1"}}, true);
    clicar(30, "r9");
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_TRUE(mostrados("caixa").empty());
    EXPECT_EQ(novasLinhas().size(), comFerramenta + 1);

    // A second cut origin. The kept one turns the command off on the bar and
    // on the menu, so no panel opens for it; the statement the panel composed,
    // given again in the command line, is refused with message 141 quoting it,
    // and nothing is stored.
    JanelaPrincipal& j = janelaPrincipal();
    plataforma::BarraFerramentas& barra = j.tb(30);
    const int botaoOrigem = barra.indice("r9");
    ASSERT_GT(botaoOrigem, 0);
    EXPECT_FALSE(barra.habilitadoNaTela(botaoOrigem));
    const int32_t itemOrigem = j.itemMenuDaLinha("PTEC", 9);
    ASSERT_GT(itemOrigem, 0);
    EXPECT_FALSE(j.janela.menuHabilitadoNaTela(itemOrigem));
    recomecarRoteiro();
    barra.clicar(botaoOrigem);
    EXPECT_TRUE(mostrados("parametros").empty());
    const std::string origem = novasLinhas().back();
    ASSERT_EQ(origem.rfind(obterPalavraTecnologia(kwt::ORCOR), 0), 0u) << origem;
    executarLinha(origem, ModoLinha::gravar);
    caixas = mostrados("caixa");
    ASSERT_EQ(caixas.size(), 1u);
    EXPECT_NE(caixas[0].texto.find(obterMensagemCorte(141) + "\n" + origem), std::string::npos) << caixas[0].texto;
    EXPECT_EQ(novasLinhas().size(), comFerramenta + 1);
}


// The cut panel's sub-tables open on the same answers: the continuous cut
// stores its entry point before the statement, a loop radius and a minimal
// angle are kept as typed when their value is above 0.
TEST_F(DialogosTecnologiaTeste, SubTablesGiveTheContinuousCutAndTheLoopValues) {
    ASSERT_EQ(executarLinha("TOOL, D2, LASER", ModoLinha::gravar), 0);
    ASSERT_EQ(executarLinha("P9 = X50, Y60", ModoLinha::gravar), 0);
    const size_t antes = novasLinhas().size();
    std::vector<std::string> titulos;
    roteiro::acrescentar({"parametros", 0, "", [&titulos] {
                              PainelParametros& p = painelParametros();
                              p.digitar(0, "pf1");
                              // Cutting strategy: the continuous cut from P9.
                              p.clicar(3);
                              titulos.push_back(p.linha(6).rotulo);
                              p.digitar(6, "P9");
                              p.pressionarOk();
                              // Corners: a loop radius and a minimal angle.
                              titulos.push_back(p.linha(4).rotulo);
                              p.clicar(4);
                              titulos.push_back(p.linha(3).rotulo);
                              p.digitar(3, "(2+1)");
                              p.digitar(4, "2*3");
                              p.pressionarOk();
                              titulos.push_back(p.linha(0).rotulo);
                              p.pressionarOk();
                          }});
    clicar(31, "r1");
    EXPECT_TRUE(roteiro::vazio());
    for (const auto& caixa : mostrados("caixa")) ADD_FAILURE() << caixa.texto;
    ASSERT_EQ(titulos.size(), 4u);
    EXPECT_EQ(aparar(titulos[0]), "Continuous cut");
    EXPECT_EQ(aparar(titulos[1]), "Corners =>");
    EXPECT_EQ(aparar(titulos[2]), "Radius");
    EXPECT_EQ(aparar(titulos[3]), "Profile");
    const auto linhas = novasLinhas();
    EXPECT_EQ(std::vector<std::string>(linhas.begin() + static_cast<long>(antes), linhas.end()),
              (std::vector<std::string>{"'=======", "EP1, P9",
                                        "CUT1 = PF1, CCUT, EP1, CC1, CR(2+1), CA(2*3), OFF 1, RGT, ARC1",
                                        "'======="}));
    // The entry point is P9 itself.
    ASSERT_GE(documentoAtual.numPontosEntrada(), 1);
}

// The Start table chooses the lead-in: a straight line of length 4 replaces
// the default arc, the nested row shows its tick again on the main page, and
// the composed statement is the one whose ISO program the end-to-end golden
// (kvc-run corte_entrada_dialogo) holds: a 4 mm line into the kerf path.
TEST_F(DialogosTecnologiaTeste, TheStartTableSetsTheLeadInOfTheComposedCut) {
    ASSERT_EQ(executarLinha("TOOL, D2, LASER", ModoLinha::gravar), 0);
    const size_t antes = novasLinhas().size();
    std::vector<std::string> vistos;
    roteiro::acrescentar({"parametros", 0, "", [&vistos] {
                              PainelParametros& p = painelParametros();
                              p.digitar(0, "PF1");
                              p.clicar(2);  // Start =>
                              vistos.push_back(p.linha(3).rotulo);
                              p.clicar(3);  // Straight line: the arc of its group goes
                              vistos.push_back(p.linha(0).marcada ? "arc" : "no arc");
                              p.digitar(4, "4");
                              // The nested page as it shows, for a look.
                              if (const char* pasta = std::getenv("ORVANE_CAPTURA_DIR"))
                                  EXPECT_TRUE(p.salvarPng(std::string(pasta) + "/tabela_inicio.png"));
                              p.pressionarOk();
                              vistos.push_back(p.linha(2).marcada ? "start ticked" : "start empty");
                              p.pressionarOk();
                          }});
    clicar(31, "r1");
    EXPECT_TRUE(roteiro::vazio());
    for (const auto& caixa : mostrados("caixa")) ADD_FAILURE() << caixa.texto;
    EXPECT_EQ(vistos, (std::vector<std::string>{"Straight line   ", "no arc", "start ticked"}));
    const auto linhas = novasLinhas();
    // The cut writes its chosen entry back before the statement is stored.
    ASSERT_EQ(linhas.size(), antes + 4) << ::testing::PrintToString(linhas);
    EXPECT_EQ(linhas[antes + 1], "EP1, (100,95), PF1, R4, OFF1");
    const std::string corte = linhas[antes + 2];
    EXPECT_EQ(corte, "CUT1 = PF1, OPT0, CC1, OFF 1, RGT, LINE4");
    // The golden program cuts with exactly this statement.
    const std::string golden = lerArquivo(std::string(ORVANE_TEST_DATA) + "/kvc-run/corte_entrada_dialogo.kvc");
    EXPECT_NE(golden.find("\n" + corte + "\n"), std::string::npos) << golden;
}

// A loop radius whose value is not above 0, or an expression the evaluator
// refuses (it says why), is left out; ESC on a sub-table keeps the values
// it found.
TEST_F(DialogosTecnologiaTeste, LoopValuesNotAbove0AreLeftOutAndEscKeepsTheSubTable) {
    ASSERT_EQ(executarLinha("TOOL, D2, LASER", ModoLinha::gravar), 0);
    const size_t antes = novasLinhas().size();
    roteiro::acrescentar({"parametros", 0, "", [] {
                              PainelParametros& p = painelParametros();
                              p.digitar(0, "PF1");
                              p.clicar(4);
                              p.digitar(3, "(2-2)");
                              p.digitar(4, "(2+1");
                              // An expression that does not close is refused on
                              // OK, and the hand stays on it to mend it.
                              p.pressionarOk();
                              EXPECT_EQ(p.linhaAtual(), 4);
                              p.digitar(4, "");
                              p.pressionarOk();
                              // Least X chosen, then abandoned by ESC.
                              p.clicar(3);
                              p.clicar(1);
                              p.pressionarEsc();
                              p.pressionarOk();
                          }});
    clicar(31, "r1");
    EXPECT_TRUE(roteiro::vazio());
    const auto caixas = mostrados("caixa");
    ASSERT_EQ(caixas.size(), 1u);
    EXPECT_NE(caixas[0].texto.find(obterMensagemGeral(137)), std::string::npos) << caixas[0].texto;
    const auto linhas = novasLinhas();
    ASSERT_EQ(linhas.size(), antes + 4);
    EXPECT_EQ(linhas[antes], "'=======");
    EXPECT_EQ(linhas[antes + 2], "CUT1 = PF1, OPT0, CC1, OFF 1, RGT, ARC1");
    EXPECT_EQ(linhas[antes + 3], "'=======");
}

// A refused cut statement leaves both separators; the panel comes back.
TEST_F(DialogosTecnologiaTeste, ARefusedCutLeavesBothSeparators) {
    ASSERT_EQ(executarLinha("TOOL, D2, LASER", ModoLinha::gravar), 0);
    const size_t antes = novasLinhas().size();
    painel({{0, "PF7"}}, true);
    painel({}, false);
    clicar(31, "r1");
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_FALSE(mostrados("caixa").empty());
    EXPECT_EQ(mostrados("parametros").size(), 2u);
    const auto linhas = novasLinhas();
    EXPECT_EQ(std::vector<std::string>(linhas.begin() + static_cast<long>(antes), linhas.end()),
              (std::vector<std::string>{"'=======", "'======="}));
}

// A continuous cut stores its entry point on a line of its own before the
// cut: the cut's tree node names the cut's line, so that the tree's OK opens
// the cut's panel again (the entry point line has none), both for the cut
// just composed and after a whole run of the program.
TEST_F(DialogosTecnologiaTeste, TheCutsNodeNamesTheCutsOwnLine) {
    ASSERT_EQ(executarLinha("TOOL, D2, LASER", ModoLinha::gravar), 0);
    ASSERT_EQ(executarLinha("P9 = X50, Y60", ModoLinha::gravar), 0);
    roteiro::acrescentar({"parametros", 0, "", [] {
                              PainelParametros& p = painelParametros();
                              p.digitar(0, "pf1");
                              p.clicar(3);
                              p.digitar(6, "P9");
                              p.pressionarOk();
                              p.pressionarOk();
                          }});
    clicar(31, "r1");
    EXPECT_TRUE(roteiro::vazio());
    for (const auto& caixa : mostrados("caixa")) ADD_FAILURE() << caixa.texto;
    const auto linhaDoNo = [](const std::string& inicio) {
        plataforma::Arvore& arvore = estadoJanela().TreeView1;
        for (int k = 1; k <= 20; ++k) {
            const int no = arvore.localizar("t" + std::to_string(k));
            if (no >= 0 && arvore.texto(no).rfind(inicio, 0) == 0) return std::make_pair(no, arvore.tag(no));
        }
        return std::make_pair(-1, std::string());
    };
    const auto numeroDaLinha = [](const std::string& inicio) {
        const Programa& p = documentoAtual.programa;
        for (int32_t i = 1; i <= p.ultimaLinha; ++i)
            if (p.linhas[static_cast<size_t>(i)].texto.rfind(inicio, 0) == 0) return i;
        return 0;
    };
    for (const bool rodado : {false, true}) {
        SCOPED_TRACE(rodado ? "after a run" : "as composed");
        if (rodado) ASSERT_EQ(executarPrograma(-1, false), 0);
        const auto [no, tag] = linhaDoNo("CUT1");
        ASSERT_GE(no, 0);
        EXPECT_EQ(tag, "t" + std::to_string(numeroDaLinha("CUT1")));
        // The tree's OK on the node opens the cut's own panel, with its profile.
        recomecarRoteiro();
        std::string perfil;
        roteiro::acrescentar({"parametros", 0, "", [&perfil] {
                                  perfil = painelParametros().linha(0).valor;
                                  painelParametros().pressionarEsc();
                              }});
        janelaPrincipal().janela.arvore().clicarNo(no);
        janelaPrincipal().ok1Click();
        EXPECT_TRUE(roteiro::vazio());
        EXPECT_EQ(perfil, "PF1");
    }
}

// "All profiles" in the cut panel composes a cut of ALL: it cuts the profile
// on the sheet and names, in one box, the one it leaves out for sticking out
// of the sheet; the statement is stored.
TEST_F(DialogosTecnologiaTeste, AllProfilesNamesTheProfileOutsideTheSheet) {
    for (const char* linha : {"BLANK, W1000, H500, DP5", "TOOL, D2, LASER", "P2 = X950, Y100", "PF2, PFRET, B100, H50, P2"})
        ASSERT_EQ(executarLinha(linha, ModoLinha::gravar), 0) << linha;
    const size_t antes = novasLinhas().size();
    painel({{1, "."}}, true);
    clicar(31, "r1");
    EXPECT_TRUE(roteiro::vazio());
    const auto caixas = mostrados("caixa");
    ASSERT_EQ(caixas.size(), 1u);
    EXPECT_EQ(caixas[0].texto, "Profiles not cut:\noutside the sheet: PF2");
    const auto linhas = novasLinhas();
    ASSERT_GT(linhas.size(), antes);
    EXPECT_NE(std::find_if(linhas.begin() + static_cast<long>(antes), linhas.end(),
                           [](const std::string& l) { return l.rfind("CUT1 = ALL, ", 0) == 0; }),
              linhas.end());
    EXPECT_EQ(documentoAtual.tabelaPerfis[1].marcaTecnologia, 1);
    EXPECT_EQ(documentoAtual.tabelaPerfis[2].marcaTecnologia, 0);
}

// The cut panel's post-processor row lists the programs of the POS folder
// (any case of ".EXE", other files left out) by name, upper-cased, without the
// extension; the one chosen fills the row and runs after the cut. Without a
// program there the list does not open, the row stays as it was and the main
// window's post-processor command is disabled.
TEST_F(DialogosTecnologiaTeste, ThePostProcessorRowListsTheProgramsOfThePosFolder) {
    ASSERT_EQ(executarLinha("TOOL, D2, LASER", ModoLinha::gravar), 0);
    const std::filesystem::path pos = plataforma::caminhoNativo(diretoriosSistema[9]);
    std::filesystem::create_directories(pos);
    struct Caso {
        std::vector<const char*> arquivos;  // the POS folder
        int escolha;                        // the list's answer; 0 when no list shows
        std::string menu, valor;            // the list's rows, the row's value after it
        bool comandoHabilitado;
    };
    const Caso casos[] = {
        {{"zeta.exe", "Alfa.EXE", "notes.txt"}, 2, "ALFA\nZETA\n", "ZETA", true},
        {{"zeta.exe", "Alfa.EXE"}, 0, "ALFA\nZETA\n", "OLD", true},  // the list closed without a choice
        {{"notes.txt"}, -1, "", "OLD", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor + " " + std::to_string(c.escolha));
        recomecarRoteiro();
        std::filesystem::remove_all(pos);
        std::filesystem::create_directories(pos);
        for (const char* nome : c.arquivos) escreverArquivo((pos / nome).string(), "#!/bin/sh\n");
        estadoCorte.comandoPosProcessadorHabilitado = true;
        const size_t antes = novasLinhas().size();
        std::string valor;
        roteiro::acrescentar({"parametros", 0, "", [&valor] {
                                  PainelParametros& p = painelParametros();
                                  int linha = -1;
                                  for (int i = 0; i < p.contar(); ++i)
                                      if (aparar(p.linha(i).rotulo) == "Posprocessar") linha = i;
                                  ASSERT_GE(linha, 0);
                                  p.digitar(0, "PF1");
                                  p.digitar(linha, "OLD");
                                  p.acionar(linha);
                                  valor = p.linha(linha).valor;
                                  p.pressionarEsc();
                              }});
        if (c.escolha >= 0) roteiro::acrescentar({"menu", c.escolha, "", nullptr});
        clicar(31, "r1");
        EXPECT_TRUE(roteiro::vazio());
        for (const auto& caixa : mostrados("caixa")) ADD_FAILURE() << caixa.texto;
        const auto menus = mostrados("menu");
        if (c.menu.empty()) {
            EXPECT_TRUE(menus.empty());
        } else {
            ASSERT_EQ(menus.size(), 1u);
            EXPECT_EQ(menus[0].texto, c.menu);
        }
        EXPECT_EQ(valor, c.valor);
        EXPECT_EQ(estadoCorte.comandoPosProcessadorHabilitado, c.comandoHabilitado);
        // The panel was left by Esc: nothing stored.
        EXPECT_EQ(novasLinhas().size(), antes);
    }
    estadoCorte.comandoPosProcessadorHabilitado = true;
}

// The mark key composes the marking statement: its kind, the profiles, the
// offset and the side.
TEST_F(DialogosTecnologiaTeste, TheMarkKeyStoresTheMarkingStatement) {
    ASSERT_EQ(executarLinha("TOOL, D2, LASER", ModoLinha::gravar), 0);
    const size_t antes = novasLinhas().size();
    // Nothing to mark asks again; then pneumatic marking of PF1.
    painel({}, true);
    painel({{1, "."}, {2, "pf1"}, {4, "0.1"}}, true);
    clicar(31, "r2");
    EXPECT_TRUE(roteiro::vazio());
    for (const auto& caixa : mostrados("caixa")) ADD_FAILURE() << caixa.texto;
    EXPECT_EQ(mostrados("parametros").size(), 2u);
    const auto linhas = novasLinhas();
    EXPECT_EQ(std::vector<std::string>(linhas.begin() + static_cast<long>(antes), linhas.end()),
              (std::vector<std::string>{"TRACE =  PNEU, PF1, OFF 0.1, RGT"}));
    EXPECT_EQ(documentoAtual.tabelaPerfis[1].marcaTecnologia, 2);
}

TEST_F(DialogosTecnologiaPortuguesTeste, TheMarkKeyTakesTheLanguagesKeywords) {
    ASSERT_EQ(executarLinha("FERR, DIAM2, LASER", ModoLinha::gravar), 0);
    const size_t antes = novasLinhas().size();
    painel({{0, "."}, {3, "."}, {8, ""}}, true);
    clicar(31, "r2");
    EXPECT_TRUE(roteiro::vazio());
    for (const auto& caixa : mostrados("caixa")) ADD_FAILURE() << caixa.texto;
    const auto linhas = novasLinhas();
    EXPECT_EQ(std::vector<std::string>(linhas.begin() + static_cast<long>(antes), linhas.end()),
              (std::vector<std::string>{"MARCA =  OXI, TODOS, DIR"}));
}

// The cell editor's pick of a cut in the document tree waits on and answers
// in the window state it is handed: a state of the test's own takes the
// wait, its tree gives the statement, and the window's own records stay as
// they were, whether the pick answers or is cancelled.
TEST_F(DialogosTecnologiaTeste, ATreePickOfACellWorksOnTheStateItIsHanded) {
    const struct {
        int32_t resposta;  // the pick's answer: 1 a node, 2 Esc
        const char* valor;
    } casos[] = {{1, "7"}, {2, "3"}};
    EstadoJanela& janela = estadoJanela();
    janela.selecao.mascaraTiposSelecao = 0x55;
    janela.interacao.estadoSelecao = 0;
    for (const auto& c : casos) {
        EstadoJanela proprio;
        proprio.TreeView1.adicionar("", "t7", obterPalavraTecnologia(kwt::CORTE) + "7, PF1");
        roteiro::acrescentar({"selecao", 0, "", [&proprio, &janela, &c] {
                                  EXPECT_TRUE(proprio.selecao.selecaoEmCurso);
                                  EXPECT_FALSE(janela.selecao.selecaoEmCurso);
                                  proprio.TreeView1.selecionar(proprio.TreeView1.localizar("t7"));
                                  proprio.interacao.estadoSelecao = c.resposta;
                              }});
        std::string valor = "3";
        ASSERT_TRUE(editarCelulaParametro(proprio, 'U', "", "", valor));
        EXPECT_TRUE(roteiro::vazio());
        EXPECT_EQ(valor, c.valor) << c.resposta;
        EXPECT_FALSE(proprio.selecao.selecaoEmCurso);
        EXPECT_EQ(proprio.interacao.estadoSelecao, c.resposta == 2 ? 0 : 1);
        EXPECT_FALSE(janela.selecao.selecaoEmCurso);
        EXPECT_EQ(janela.selecao.mascaraTiposSelecao, 0x55);
        EXPECT_EQ(janela.interacao.estadoSelecao, 0);
    }
    janela.selecao.mascaraTiposSelecao = 0;
}

// A drawn profile chosen in the technology choice is the sheet: its sizes
// are the profile's box, the statement names it, and the sheet's outline is
// the profile where it is drawn.
TEST_F(DialogosTecnologiaTeste, ASheetFromADrawnProfile) {
    umaTecnologia();
    roteiro::acrescentar({"abas", 0, "", [] { botaoUsarPerfil().clicar(); }});
    roteiro::acrescentar({"selecao", 0, "", [] {
                              janelaPrincipal().janela.arvore().clicarNo(estadoJanela().TreeView1.localizar("PF1"));
                          }});
    std::vector<std::string> mostradas;
    roteiro::acrescentar({"parametros", 0, "", [&mostradas] {
                              PainelParametros& p = painelParametros();
                              for (int r = 0; r < 4; ++r) mostradas.push_back(p.linha(r).valor);
                              p.pressionarOk();
                          }});
    painel({{1, "0.2"}}, true);
    clicar(30, "r2");
    EXPECT_TRUE(roteiro::vazio());
    for (const auto& caixa : mostrados("caixa")) ADD_FAILURE() << caixa.texto;
    ASSERT_EQ(mostradas.size(), 4u);
    EXPECT_EQ(mostradas[1], "100");
    EXPECT_EQ(mostradas[2], "50");
    EXPECT_EQ(mostradas[3], "PF1");
    const auto linhas = novasLinhas();
    // The zoom that shows the new sheet runs without being stored.
    ASSERT_EQ(linhas.size(), 2u);
    EXPECT_EQ(linhas[0], "BLANK, PF \"PF1\", Steel, DP 2, W 100, H 50, R 1, M 5, Q 1, DBP 3");
    EXPECT_EQ(linhas[1].rfind("TOOL = ", 0), 0u) << linhas[1];
    // PF1 is the rectangle (100, 100)-(200, 150).
    const Perfil contorno = contornoDaChapa();
    EXPECT_NEAR(contorno.xMin, 100, 1e-9);
    EXPECT_NEAR(contorno.yMin, 100, 1e-9);
    EXPECT_NEAR(contorno.xMax, 200, 1e-9);
    EXPECT_NEAR(contorno.yMax, 150, 1e-9);
}

// A remnant chosen in the remnant bank is the sheet: its bank is named
// first, its technology (thickness 3 of its label) and its outline (a disc
// of radius 50, so 100 by 100) make the statement.
TEST_F(DialogosTecnologiaTeste, ASheetFromAStoredRemnant) {
    umaTecnologia();
    ASSERT_TRUE(gravarBancoDeSobras());
    roteiro::acrescentar({"abas", 0, "", [] { botaoSobras().clicar(); }});
    roteiro::acrescentar({"banco", 0, "", [] { escolhaArquivoBanco().duploClique(0); }});
    roteiro::acrescentar({"visualizador", 0, "", [] {
                              visualizadorBanco().janela().clicarCelula(0);
                              visualizadorBanco().janela().clicarBotao("ok");
                          }});
    painel({}, true);
    painel({{1, "0.2"}}, true);
    clicar(30, "r2");
    EXPECT_TRUE(roteiro::vazio());
    for (const auto& caixa : mostrados("caixa")) ADD_FAILURE() << caixa.texto;
    const auto linhas = novasLinhas();
    ASSERT_EQ(linhas.size(), 3u);
    EXPECT_EQ(maiusculas(linhas[0]), "BANPF = \"CHAPAS.BLK\"");
    EXPECT_EQ(linhas[1], "BLANK, PF \"Disc\", Steel, DP 3, W 100, H 100, R 1, M 5, Q 1, DBP 3");
    EXPECT_EQ(linhas[2].rfind("TOOL = ", 0), 0u) << linhas[2];
    const Perfil contorno = contornoDaChapa();
    EXPECT_NEAR(contorno.xMax - contorno.xMin, 100, 1e-6);
    EXPECT_NEAR(contorno.yMax - contorno.yMin, 100, 1e-6);
    // A run of the program finds the remnant again through its bank.
    EXPECT_EQ(executarPrograma(-1, false), 0);
    EXPECT_EQ(estadoCorte.chapaDefinida, 1);
}

// The tree's Edit on a stored technology statement: its dialog shows the
// statement's values, the line is rewritten in place (its comment kept) and
// the program runs again; a cancel leaves the line as it was.
TEST_F(DialogosTecnologiaTeste, EditOnATechnologyNodeRewritesItsLine) {
    // The process statement "3" names the cut by its number, which it keeps.
    for (const char* linha : {"BLANK, W1000, H500, DP5", "TOOL = PLASMA , D 0.4, FR 3000",
                              "CUT3 = PF1, OPT-1, CC2, CR3, OFF 0.5, RGT, ARC2 ' outer", "3", "ID = MYJOB"})
        ASSERT_EQ(executarLinha(linha, ModoLinha::gravar), 0) << linha;
    const auto numeroDaLinha = [](const std::string& inicio) {
        const Programa& p = documentoAtual.programa;
        for (int32_t i = 1; i <= p.ultimaLinha; ++i)
            if (p.linhas[static_cast<size_t>(i)].texto.rfind(inicio, 0) == 0) return i;
        return 0;
    };
    const auto editar = [](const std::string& inicio) {
        plataforma::Arvore& arvore = estadoJanela().TreeView1;
        for (int k = 1; k <= 20; ++k) {
            const int no = arvore.localizar("t" + std::to_string(k));
            if (no < 0 || arvore.texto(no).rfind(inicio, 0) != 0) continue;
            janelaPrincipal().janela.arvore().clicarNo(no);
            janelaPrincipal().ok1Click();
            return true;
        }
        return false;
    };
    // The cut: the strategy, corners and lead-in come back; the offset is changed.
    std::vector<std::string> valores;
    roteiro::acrescentar({"parametros", 0, "", [&valores] {
                              PainelParametros& p = painelParametros();
                              valores = {p.linha(0).valor, p.linha(5).valor, aparar(p.linha(8).valor)};
                              p.clicar(3);
                              valores.push_back(p.linha(1).marcada ? "least X" : "");
                              p.pressionarOk();
                              p.clicar(4);
                              valores.push_back(p.linha(1).marcada ? "loop" : "");
                              valores.push_back(p.linha(3).valor);
                              p.pressionarOk();
                              p.digitar(5, "0.6");
                              p.pressionarOk();
                          }});
    ASSERT_TRUE(editar("CUT3"));
    EXPECT_TRUE(roteiro::vazio());
    for (const auto& caixa : mostrados("caixa")) ADD_FAILURE() << caixa.texto;
    EXPECT_EQ(valores, (std::vector<std::string>{"PF1", "0.5", "Right", "least X", "loop", "3"}));
    const int32_t corte = numeroDaLinha("CUT3");
    ASSERT_GT(corte, 0);
    EXPECT_EQ(documentoAtual.programa.linhas[static_cast<size_t>(corte)].texto,
              "CUT3 = PF1, OPT-1, CC2, CR3, OFF 0.6, RGT, ARC2 ' outer");
    EXPECT_NE(lerArquivo(programa_).find("CUT3 = PF1, OPT-1, CC2, CR3, OFF 0.6, RGT, ARC2 ' outer\r\n"),
              std::string::npos);

    // The tool: its process and feed come back; the feed is changed.
    recomecarRoteiro();
    painel({{2, "2000"}}, true);
    ASSERT_TRUE(editar("TOOL"));
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_NE(lerArquivo(programa_).find("\r\nTOOL = PLASMA , D 0.4, FR 2000\r\n"), std::string::npos);

    // The identification in its input box, shown with the stored name.
    recomecarRoteiro();
    entrada("NEWJOB", true);
    ASSERT_TRUE(editar("ID"));
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(mostrados("entrada").size(), 1u);
    EXPECT_EQ(lerArquivo(programa_).rfind("ID = NEWJOB\r\n", 0), 0u);

    // The sheet with its own values; a cancel changes nothing.
    recomecarRoteiro();
    const std::string antes = lerArquivo(programa_);
    painel({}, false);
    ASSERT_TRUE(editar("BLANK"));
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(lerArquivo(programa_), antes);
    recomecarRoteiro();
    painel({{0, "6"}}, true);
    ASSERT_TRUE(editar("BLANK"));
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_NE(lerArquivo(programa_).find("\r\nBLANK, DP 6, W 1000, H 500\r\n"), std::string::npos);
    EXPECT_FALSE(redefinicaoEmCurso);
}

// A re-edited cut takes the first number no other cut of the program uses
// (its own free again), as a new cut does, never a later cut's; a statement
// without a dialog of its own is left as it is and the program runs again,
// without a box.
TEST_F(DialogosTecnologiaTeste, AReEditedCutTakesTheFirstFreeNumber) {
    for (const char* linha : {"BLANK, W1000, H500, DP5", "TOOL = PLASMA , D 0.4, FR 3000", "CUT4 = PF1, RGT",
                              "CUT1 = PF1, LFT"})
        ASSERT_EQ(executarLinha(linha, ModoLinha::gravar), 0) << linha;
    const auto linhasDeCorte = [] {
        std::vector<std::string> cortes;
        const Programa& p = documentoAtual.programa;
        for (int32_t i = 1; i <= p.ultimaLinha; ++i) {
            const std::string& t = p.linhas[static_cast<size_t>(i)].texto;
            if (t.rfind("CUT", 0) == 0) cortes.push_back(t.substr(0, t.find(' ')));
        }
        return cortes;
    };
    const struct {
        const char* acrescentada;  // a line stored before the edit
        const char* editado;
        std::vector<std::string> depois;
    } passos[] = {
        // 4 becomes 2: 1 is the later cut's.
        {"", "CUT4", {"CUT2", "CUT1"}},
        // Its own number is free for it again.
        {"", "CUT2", {"CUT2", "CUT1"}},
        {"CUT5 = PF1, RGT", "CUT5", {"CUT2", "CUT1", "CUT3"}},
    };
    for (const auto& passo : passos) {
        SCOPED_TRACE(passo.editado);
        recomecarRoteiro();
        if (*passo.acrescentada) ASSERT_EQ(executarLinha(passo.acrescentada, ModoLinha::gravar), 0);
        // The edit of the cut's line, as the tree's OK gives it (the node's
        // link names the line).
        int32_t linha = 0;
        const Programa& programa = documentoAtual.programa;
        for (int32_t i = 1; i <= programa.ultimaLinha && linha == 0; ++i)
            if (programa.linhas[static_cast<size_t>(i)].texto.rfind(std::string(passo.editado) + " ", 0) == 0)
                linha = i;
        ASSERT_GT(linha, 0);
        painel({}, true);
        confirmarDialogoTecnologia(estadoJanela(), linha);
        EXPECT_TRUE(roteiro::vazio());
        for (const auto& caixa : mostrados("caixa")) ADD_FAILURE() << caixa.texto;
        EXPECT_EQ(linhasDeCorte(), passo.depois);
    }
    // The entry-point line a cut stored has no dialog: its edit leaves the
    // program as it is and runs it again, without a box.
    recomecarRoteiro();
    const Programa& programa = documentoAtual.programa;
    int32_t entrada = 0;
    for (int32_t i = 1; i <= programa.ultimaLinha && entrada == 0; ++i)
        if (programa.linhas[static_cast<size_t>(i)].texto.rfind("EP", 0) == 0) entrada = i;
    ASSERT_GT(entrada, 0);
    const std::string antes = lerArquivo(programa_);
    confirmarDialogoTecnologia(estadoJanela(), entrada);
    EXPECT_TRUE(roteiro::registros().empty());
    EXPECT_EQ(lerArquivo(programa_), antes);
    EXPECT_FALSE(redefinicaoEmCurso);
}

// A technology repetition has its node; the tree's OK opens its own dialog
// with the statement's count and steps, and the typed values become the
// line, its comment kept. A form the dialog cannot hold (absolute
// positions) is edited as its text.
TEST_F(DialogosTecnologiaPortuguesTeste, EditOnARepetitionNodeOpensItsDialog) {
    for (const char* linha : {"CHAPA, COMP300, LARG200, ESP3", "FERR, DIAM0.8, AV900, OXI", "RTEC, NREP3, X 100 ' tres",
                              "MOVTRA, P1, AV500", "FRTEC", "RTEC, AN2, X10, Y0, X20, Y0", "MOVTRA, P1, AV500", "FRTEC"})
        ASSERT_EQ(executarLinha(linha, ModoLinha::gravar), 0) << linha;
    // The node of the program line that begins with `inicio` (its Tag is
    // "t" and the line's number).
    const auto editar = [](const std::string& inicio) {
        const Programa& p = documentoAtual.programa;
        int32_t n = 0;
        for (int32_t i = 1; i <= p.ultimaLinha && n == 0; ++i)
            if (p.linhas[static_cast<size_t>(i)].texto.rfind(inicio, 0) == 0) n = i;
        plataforma::Arvore& arvore = estadoJanela().TreeView1;
        for (int k = 1; k <= 20 && n > 0; ++k) {
            const int no = arvore.localizar("t" + std::to_string(k));
            if (no < 0 || arvore.tag(no) != "t" + std::to_string(n)) continue;
            EXPECT_EQ(arvore.texto(no).rfind("RTEC", 0), 0u) << arvore.texto(no);
            janelaPrincipal().janela.arvore().clicarNo(no);
            janelaPrincipal().ok1Click();
            return true;
        }
        return false;
    };
    struct Caso {
        Valores valores;
        std::string esperada;
    };
    std::vector<std::string> rotulos, valores;
    const std::vector<Caso> casos = {
        // Every row filled, each with its word in the composed line.
        {{{0, "4"}, {1, "120"}, {2, "-50"}, {3, "2"}, {4, "1.5"}}, "RTEC, NREP4, X 120, Y -50, ATE 2, TAQUE 1.5 ' tres"},
        // Rows left empty are left out.
        {{{0, "2"}, {1, ""}, {2, "30"}, {3, ""}, {4, ""}}, "RTEC, NREP2, Y 30 ' tres"},
    };
    std::string atual = "RTEC, NREP3, X 100";
    for (const Caso& caso : casos) {
        recomecarRoteiro();
        roteiro::acrescentar({"parametros", 0, "", [&rotulos, &valores, caso] {
                                  PainelParametros& p = painelParametros();
                                  rotulos.clear();
                                  valores.clear();
                                  for (int i = 0; i < p.contar(); ++i) {
                                      rotulos.push_back(aparar(p.linha(i).rotulo));
                                      valores.push_back(p.linha(i).valor);
                                  }
                                  for (const auto& [linha, texto] : caso.valores) p.digitar(linha, texto);
                                  p.pressionarOk();
                              }});
        ASSERT_TRUE(editar(atual));
        EXPECT_TRUE(roteiro::vazio());
        for (const auto& caixa : mostrados("caixa")) ADD_FAILURE() << caixa.texto;
        EXPECT_EQ(rotulos, (std::vector<std::string>{"Repetições", "Passo X", "Passo Y", "Até", "Aquecimento"}));
        const std::vector<std::string> linhas = novasLinhas();
        ASSERT_EQ(linhas.size(), 8u);
        EXPECT_EQ(linhas[2], caso.esperada);
        atual = caso.esperada.substr(0, caso.esperada.find(" '"));
    }
    // The second dialog showed what the first one wrote.
    EXPECT_EQ(valores, (std::vector<std::string>{"4", "120", "-50", "2", "1.5"}));
    // The program still runs: three then two repeats of the same move.
    EXPECT_EQ(executarPrograma(-1, false), 0);

    // Absolute positions: the line's text, cancelled, changes nothing.
    recomecarRoteiro();
    const std::string arquivo = lerArquivo(programa_);
    std::string mostrado;
    roteiro::acrescentar({"texto", plataforma::respostaCancelar, "", [&mostrado] { mostrado = janelaDeTexto().rtb.texto(); }});
    ASSERT_TRUE(editar("RTEC, AN2"));
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_NE(mostrado.find("RTEC, AN2, X10, Y0, X20, Y0"), std::string::npos) << mostrado;
    EXPECT_EQ(lerArquivo(programa_), arquivo);
    EXPECT_FALSE(redefinicaoEmCurso);
}

// A circle of points whose end angle is left blank, with no step, says
// why (message 45) and asks again; nothing is stored.
TEST_F(DialogosTecnologiaTeste, ACircleOfPointsWithoutEndAngleOrStepSays45) {
    painel({{1, "5"}, {2, "0"}, {3, "  "}, {5, "10"}}, true);
    painel({}, false);
    clicar(4, "r4");
    EXPECT_TRUE(roteiro::vazio());
    const auto caixas = mostrados("caixa");
    ASSERT_EQ(caixas.size(), 1u);
    EXPECT_NE(caixas[0].texto.find(obterMensagemGeral(45)), std::string::npos) << caixas[0].texto;
    EXPECT_TRUE(novasLinhas().empty());
}

}  // namespace

namespace {

// Every node of the document tree below `no` (-1 the top), depth first.
void nosDaArvore(const plataforma::Arvore& arvore, int no, std::vector<int>& nos) {
    for (int filho : arvore.filhos(no)) {
        nos.push_back(filho);
        nosDaArvore(arvore, filho, nos);
    }
}
int noComTexto(const std::string& inicio) {
    std::vector<int> nos;
    nosDaArvore(estadoJanela().TreeView1, -1, nos);
    for (int no : nos)
        if (estadoJanela().TreeView1.texto(no).rfind(inicio, 0) == 0) return no;
    return -1;
}

}  // namespace

// Each technology row kind opens its own editor and writes back what the
// user chose there: row kind -> editor -> value. The pick rows wait on the
// sketch or the tree; a tree node that is not a cut keeps the wait going.
TEST_F(DialogosTecnologiaTeste, EachTechnologyRowKindOpensItsEditorAndWritesItsValue) {
    ASSERT_EQ(executarLinha("TOOL, D2, LASER", ModoLinha::gravar), 0);
    ASSERT_EQ(executarLinha("CUT4 = PF1, OFF1", ModoLinha::gravar), 0);
    ASSERT_TRUE(gravarBancoDeSobras());
    const std::string pos = diretoriosSistema[9];
    std::filesystem::create_directories(pos);
    for (const char* nome : {"laser.exe", "Plasma.EXE", "notes.txt"}) escreverArquivo(pos + "/" + nome, "#!/bin/sh\n");
    const auto padroes = estadoCorte.tabelaFerramentas;
    const auto angulos = estadoCorte.anguloPDEF;
    estadoCorte.tabelaFerramentas[2] = estadoCorte.anguloPDEF[2] = 30;
    estadoCorte.tabelaFerramentas[4] = estadoCorte.anguloPDEF[4] = 999999;
    zerarSelecaoEVistas();
    ajustarVistaDeTeste(150, 125);

    SecaoComandos& s = tabelaComandos.secoes[0];
    s = SecaoComandos{};
    s.itens = {{0, "Title", "", 0, 0, ""},    {1, "Profile", " w", 0, 0, ""}, {2, "Note", " &", 0, 0, ""},
               {3, "Bank", " v", 0, 0, ""},   {4, "Post", " J", 0, 0, ""},    {5, "Standard", " H", 0, 0, ""},
               {6, "Cut", " U", 0, 0, ""},    {7, "Element", " K", 0, 0, ""}, {8, "Outline", " B", 0, 0, ""}};
    refazerPosicaoDoIndice(s);
    JanelaPrincipal& j = janelaPrincipal();
    // One showing of the panel: each row's editor in turn, then OK.
    roteiro::acrescentar({"parametros", 0, "", [] {
                              PainelParametros& p = painelParametros();
                              for (int r = 1; r <= 7; ++r) p.acionar(r);
                              p.pressionarOk();
                          }});
    roteiro::acrescentar({"entrada", plataforma::respostaOk, "Left side first", nullptr});
    roteiro::acrescentar({"banco", 0, "", [] { escolhaArquivoBanco().duploClique(0); }});
    roteiro::acrescentar({"menu", 2, "", nullptr});
    roteiro::acrescentar({"escolha", 1, "Standard. 4", nullptr});
    // The cut row: a profile's node first (no cut: the wait goes on), then the cut's.
    roteiro::acrescentar({"selecao", 0, "", [&j] { j.janela.arvore().clicarNo(noComTexto("PF1")); }});
    roteiro::acrescentar({"selecao", 0, "", [&j] { j.janela.arvore().clicarNo(noComTexto("CUT4")); }});
    // The element row: the rectangle's top side; the outline row: the profile.
    passoCliqueNoEsboco(j, 150, 150);
    passoCliqueNoEsboco(j, 200, 125);

    std::vector<std::string> respostas(9);
    respostas[1] = "PF1";
    std::string chave, mascara;
    EXPECT_TRUE(mostrarDialogoParametros(estadoJanela(), chave, respostas, 1, mascara));
    estadoCorte.tabelaFerramentas = padroes;
    estadoCorte.anguloPDEF = angulos;
    EXPECT_TRUE(roteiro::vazio());
    for (const auto& caixa : mostrados("caixa")) ADD_FAILURE() << caixa.texto;
    // The post-processors offered, upper case without their extension; the
    // standards defined, each with its angle when it has one.
    const auto menus = mostrados("menu");
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0].texto, "PLASMA\nLASER\n");
    const auto listas = mostrados("escolha");
    ASSERT_EQ(listas.size(), 1u);
    EXPECT_NE(listas[0].texto.find("Standard. 2 - A30"), std::string::npos) << listas[0].texto;
    EXPECT_NE(listas[0].texto.find("Standard. 4"), std::string::npos) << listas[0].texto;
    EXPECT_EQ(listas[0].texto.find("Standard. 1"), std::string::npos) << listas[0].texto;
    struct Caso {
        size_t slot;
        const char* valor;
    };
    for (const Caso& c : {Caso{2, "Left side first"}, Caso{3, "chapas.blk"}, Caso{4, "LASER"}, Caso{5, "4"},
                          Caso{6, "4"}, Caso{7, "3"}, Caso{8, "PF1"}})
        EXPECT_EQ(respostas[c.slot], c.valor) << c.slot;
}

// Redefinition through the real window: the palette's redefine key and the
// tree's OK button reopen the table of a line with its values, the program
// file gets the new line and everything built on the object follows; the
// arc editors compose their statements from their tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <iomanip>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "windows/app/dialogs/dialogo_configuracao.h"
#include "windows/app/dialogs/dialogo_parametros.h"
#include "windows/app/sketch/ferramentas_esboco_arcos.h"
#include "app/janela_teste.h"
#include "windows/editor/execucao_programa.h"
#include "windows/editor/editor_programa.h"
#include "windows/editor/janela_texto.h"
#include "model/documento.h"
#include "platform/widgets/janela_abas.h"
#include "windows/app/dialogs/painel_parametros.h"
#include "texts/listas.h"
#include "statements/display/visibilidade.h"

namespace {

namespace roteiro = plataforma::roteiro;

class RedefinicaoTeste : public JanelaTeste {
protected:
    void TearDown() override {
        selecaoDeFerramenta = false;
        redefinicaoEmCurso = false;
        JanelaTeste::TearDown();
    }
    JanelaPrincipal& abrir(const std::string& texto) {
        caminho_ = escreverPrograma("redefinir.kvc", texto);
        return iniciar(caminho_);
    }
    static void botao(JanelaPrincipal& j, const std::string& chave) {
        plataforma::BarraFerramentas& barra = j.tb(10);
        const int i = barra.indice(chave);
        ASSERT_GT(i, 0) << chave;
        j.tbButtonClick(10, i);
    }
    // The redefinition from the tree's Edit on node `no`, or from the redefine key.
    static void redefinir(JanelaPrincipal& j, bool pelaArvore, const std::string& no) {
        if (pelaArvore) {
            selecionar(no);
            j.ok1Click();
        } else {
            botao(j, "r4");
        }
    }
    static void selecionar(const std::string& chave) {
        plataforma::Arvore& arvore = estadoJanela().TreeView1;
        const int no = arvore.localizar(chave);
        ASSERT_GE(no, 0) << chave;
        arvore.selecionar(no);
    }
    // The program file as an outside reader finds it, its lines without ends.
    std::vector<std::string> linhasDoArquivo() const {
        std::ifstream f(caminho_, std::ios::binary);
        const std::string texto((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        std::vector<std::string> linhas;
        std::string linha;
        std::istringstream in(texto);
        while (std::getline(in, linha)) {
            if (!linha.empty() && linha.back() == '\r') linha.pop_back();
            if (!linha.empty()) linhas.push_back(linha);
        }
        return linhas;
    }
    static void flagsLivres() {
        EXPECT_FALSE(redefinicaoEmCurso);
        EXPECT_FALSE(selecaoDeFerramenta);
    }
    // The distance from (cx, cy) to the line record's support, from its two
    // ends (a line keeps its direction, signed distance and end abscissas).
    static double distanciaAoSuporte(const Elemento& e, double cx, double cy) {
        const double ax = e.raio * e.x + e.inicio * e.y, ay = -e.raio * e.y + e.inicio * e.x;
        const double bx = e.raio * e.x + e.fim * e.y, by = -e.raio * e.y + e.fim * e.x;
        return std::fabs((bx - ax) * (cy - ay) - (by - ay) * (cx - ax)) / std::hypot(bx - ax, by - ay);
    }
    std::string caminho_;
};

const char* const programa =
    "P1, X10, Y20\r\nP2, X50, Y20\r\nL1, P1, P2\r\nC1, P2, R5\r\nL2, P1, C1\r\nP3 = X10, Y20 'corner\r\n\r\n\r\n";

// The redefine key takes the last statement, past the empty lines: the
// point's table shows its coordinates; OK rewrites the line in the file and
// moves the point; ESC leaves line, file and geometry as they were.
TEST_F(RedefinicaoTeste, RedefineKeyRewritesTheLastStatement) {
    struct Caso {
        const char* nome;
        bool ok;
        const char* linha;
        double x;
    };
    const Caso casos[] = {
        {"ok", true, "P3, X15, Y20 'corner", 15},
        {"esc", false, "P3 = X10, Y20 'corner", 10},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        JanelaPrincipal& j = abrir(programa);
        roteiro::limpar();
        std::vector<std::string> vistos;
        passoPainel({{1, "15"}}, c.ok, [&vistos] {
            vistos = {valoresParametros.at(0), valoresParametros.at(1), valoresParametros.at(2)};
        });
        botao(j, "r4");
        EXPECT_TRUE(roteiro::vazio());
        EXPECT_EQ(vistos, (std::vector<std::string>{"P3", "10", "20"}));
        const std::vector<std::string> arquivo = linhasDoArquivo();
        ASSERT_EQ(arquivo.size(), 6u);
        EXPECT_EQ(arquivo[5], c.linha);
        EXPECT_EQ(arquivo[4], "L2, P1, C1");
        const Elemento& p3 = documentoAtual.tabelaPontos.at(3);
        EXPECT_EQ(p3.x, c.x);
        EXPECT_EQ(p3.y, 20);
        // The whole program ran again: the objects after line 1 are there.
        EXPECT_EQ(documentoAtual.tabelaCirculos.at(1).raio, 5);
        EXPECT_TRUE(caixasMostradas().empty());
        flagsLivres();
        encerrarJanela();
    }
}

// OK on the tree's circle node: its table shows centre and radius; the new
// radius is stored and the tangent line built on the circle follows it.
TEST_F(RedefinicaoTeste, TreeOkRedefinesTheCircleAndWhatIsBuiltOnIt) {
    JanelaPrincipal& j = abrir(programa);
    roteiro::limpar();
    std::vector<std::string> vistos;
    passoPainel({{2, "8"}}, true, [&vistos] { vistos = {valoresParametros.at(1), valoresParametros.at(2)}; });
    selecionar("C1");
    j.ok1Click();
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(vistos, (std::vector<std::string>{"P2", "5"}));
    EXPECT_EQ(linhasDoArquivo().at(3), "C1, P2, R8");
    const Elemento& c1 = documentoAtual.tabelaCirculos.at(1);
    EXPECT_EQ(std::fabs(c1.raio), 8);
    const Elemento& l2 = documentoAtual.tabelaLinhas.at(2);
    EXPECT_NEAR(distanciaAoSuporte(l2, 50, 20), 8, 1e-9) << std::setprecision(17) << distanciaAoSuporte(l2, 50, 20);
    EXPECT_TRUE(caixasMostradas().empty());
    flagsLivres();
}

// Each circle's dialog is headed as an arc's, never as a point's.
TEST_F(RedefinicaoTeste, ACirclesDialogIsHeadedAsAnArc) {
    for (const char* linha : {"C1 = X5, Y5, R3", "C1, P1, R3"}) {
        SCOPED_TRACE(linha);
        JanelaPrincipal& j = abrir(std::string("P1, X0, Y0\r\n") + linha + "\r\n");
        roteiro::limpar();
        responderComoUsuario();
        std::string legenda;
        passoPainel({}, false, [&legenda] { legenda = painelParametros().legendaPagina(); });
        botao(j, "r4");
        EXPECT_TRUE(roteiro::vazio());
        EXPECT_EQ(legenda.find("Point"), std::string::npos) << legenda;
        EXPECT_NE(maiusculas(legenda).find("ARC"), std::string::npos) << legenda;
        encerrarJanela();
    }
}

// A circle text that fails when tried is not written: the failure is said,
// the line comes back as text, and cancelling leaves it as it was.
TEST_F(RedefinicaoTeste, RefusedTextIsNotWritten) {
    JanelaPrincipal& j = abrir(programa);
    roteiro::limpar();
    passoPainel({{1, "P9"}}, true);
    roteiro::responderCaixa(plataforma::respostaOk);
    roteiro::acrescentar({"texto", plataforma::respostaCancelar, {}, nullptr});
    selecionar("C1");
    j.ok1Click();
    EXPECT_TRUE(roteiro::vazio());
    // One box names the word that failed; the line redefined is offered
    // for editing.
    const std::vector<std::string> caixas = caixasMostradas();
    ASSERT_EQ(caixas.size(), 1u);
    EXPECT_NE(caixas[0].find("P9"), std::string::npos) << caixas[0];
    EXPECT_EQ(linhasDoArquivo().at(3), "C1, P2, R5");
    EXPECT_EQ(documentoAtual.tabelaCirculos.at(1).raio, 5);
    flagsLivres();
}

// A statement continued on the next line is joined, edited whole and the
// continuation leaves the file; the line follows the new end point.
TEST_F(RedefinicaoTeste, ContinuedStatementIsJoined) {
    JanelaPrincipal& j = abrir("P1, X10, Y20\r\nP2, X50, Y20\r\nP3, X30, Y60\r\nL1, P1, +\r\nP2 'joined\r\n");
    ASSERT_EQ(documentoAtual.tabelaLinhas.size() > 1, true);
    roteiro::limpar();
    std::vector<std::string> vistos;
    passoPainel({{2, "P3"}}, true, [&vistos] { vistos = {valoresParametros.at(1), valoresParametros.at(2)}; });
    selecionar("L1");
    j.ok1Click();
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(vistos, (std::vector<std::string>{"P1", "P2"}));
    EXPECT_EQ(linhasDoArquivo(),
              (std::vector<std::string>{"P1, X10, Y20", "P2, X50, Y20", "P3, X30, Y60", "L1, P1, P3 'joined"}));
    const Elemento& l1 = documentoAtual.tabelaLinhas.at(1);
    EXPECT_NEAR(distanciaAoSuporte(l1, 30, 60), 0, 1e-9);
    EXPECT_NEAR(distanciaAoSuporte(l1, 10, 20), 0, 1e-9);
    flagsLivres();
}

// Kind and root nodes open the settings on their tab ("tec" on the tab
// shown last); a layer node makes its layer current; an empty program
// makes the redefine key do nothing.
TEST_F(RedefinicaoTeste, KindLayerNodesAndEmptyProgram) {
    JanelaPrincipal& j = abrir(programa);
    janelaConfiguracao().definirAbaAtual(2);
    struct Caso {
        const char* chave;
        int aba;
    };
    for (const Caso& c : {Caso{"l", 3}, Caso{"geo", 0}, Caso{"d", 1}, Caso{"layer", 4}, Caso{"tec", 4}}) {
        SCOPED_TRACE(c.chave);
        roteiro::limpar();
        int aba = -1;
        roteiro::acrescentar({"abas", 0, "", [&aba] { aba = janelaConfiguracao().abaAtual(); }});
        selecionar(c.chave);
        j.ok1Click();
        EXPECT_TRUE(roteiro::vazio());
        EXPECT_EQ(aba, c.aba);
        flagsLivres();
    }
    roteiro::limpar();
    selecionar("layer1");
    j.ok1Click();
    EXPECT_EQ(documentoAtual.numeroLayerAtual, 1);
    EXPECT_TRUE(roteiro::vazio());
    encerrarJanela();

    JanelaPrincipal& vazio = abrir("\r\n\r\n");
    roteiro::limpar();
    botao(vazio, "r4");
    EXPECT_TRUE(roteiro::registros().empty());
    flagsLivres();
}

// The arc editors: the table's answers composed in order, optional parts
// left out when empty; a cancelled table or an empty required answer leaves
// the text as it was.
TEST_F(RedefinicaoTeste, ArcEditorsComposeTheirStatements) {
    abrir(programa);
    using Editor = bool (*)(EstadoJanela&, std::vector<std::string>&, std::string&);
    struct Caso {
        const char* nome;
        Editor editor;
        std::vector<std::string> respostas;
        std::vector<std::pair<int, std::string>> digitados;
        bool ok;
        const char* texto;  // "" when the editor refuses
    };
    const Caso casos[] = {
        {"CCD without angles", montarArcoCCD, {"C4", "C3", "5"}, {}, true, "C4, C3, D5"},
        {"CCD both angles", montarArcoCCD, {"C4", "C3", "5"}, {{3, "10"}, {4, "80"}}, true, "C4, C3, D5, A10, A80"},
        {"CXYR end angle only", montarArcoCXYR, {"A2", "1", "2", "3"}, {{5, "90"}}, true, "A2, X1, Y2, R3, A90"},
        {"CPR start angle", montarArcoCPR, {"C2", "P1", "4"}, {{3, "30"}}, true, "C2, P1, R4, A30"},
        {"CEER concordance", montarArcoCEER, {"C2", "L1", "L2", "6", "CC"}, {}, true, "C2, L1, L2, R6, CC"},
        {"CEEE keeps the hint", montarArcoCEEE, {"C2", "L1", "L2", "P1", "(1,2)"}, {}, true,
         "C2, L1, L2, P1, (1,2)"},
        {"CPE", montarArcoCPE, {"A3", "P1", "L1"}, {{4, "45"}}, true, "A3, P1, L1, A45"},
        {"cancelled", montarArcoCPR, {"C2", "P1", "4"}, {}, false, ""},
        {"required emptied", montarArcoCCD, {"C4", "C3", "5"}, {{1, ""}}, true, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        roteiro::limpar();
        passoPainel(c.digitados, c.ok);
        // The panel itself keeps a required row: ESC then ends it.
        if (c.ok && !*c.texto) passoPainel({}, false);
        std::vector<std::string> respostas = c.respostas;
        std::string texto = "unchanged";
        const bool feito = c.editor(estadoJanela(), respostas, texto);
        EXPECT_TRUE(roteiro::vazio());
        EXPECT_EQ(feito, *c.texto != 0);
        EXPECT_EQ(texto, *c.texto ? c.texto : "unchanged");
    }
}

// A program that stops at a line the edit does not reach: the edit of a
// profile is stored or not, the program runs once more, and one box says
// where it stops and whether the edit is in the program; the edit is never
// asked for again. The profile is reached from the tree when the failing
// line follows it, and by the redefine key (the last line) when the failing
// line comes first and the run never builds the profile.
TEST_F(RedefinicaoTeste, AProgramStoppingElsewhereSaysSoOnceAfterAnEdit) {
    const std::string lados =
        "L1 = X0, Y0, X20, Y0\r\nL2 = X20, Y0, X20, Y10\r\nL3 = X20, Y10, X0, Y10\r\nL4 = X0, Y10, X0, Y0\r\n";
    const std::string falha = "L9, P77, P78\r\n";
    const std::string perfil = "PF1, PFC, L1, TO, L4\r\n";
    struct Caso {
        const char* nome;
        std::string programa;
        bool pelaArvore;
        bool confirmar;
        int linhaParada;
    };
    const Caso casos[] = {
        {"failing line after the profile, edit stored", lados + perfil + falha, true, true, 6},
        {"failing line after the profile, edit cancelled", lados + perfil + falha, true, false, 6},
        {"failing line before the profile, edit stored", lados + falha + perfil, false, true, 5},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The program fails as it opens: its box is answered.
        roteiro::limpar();
        responderComoUsuario();
        JanelaPrincipal& j = abrir(c.programa);
        roteiro::limpar();
        responderComoUsuario();
        const std::string editado = "PF1, L1, TO, L4";
        roteiro::acrescentar({"texto", c.confirmar ? plataforma::respostaOk : plataforma::respostaCancelar, "",
                              [&editado] { janelaDeTexto().rtb.definirTexto(editado); }});
        redefinir(j, c.pelaArvore, "PF1");
        EXPECT_TRUE(roteiro::vazio());
        const std::vector<std::string> caixas = caixasMostradas();
        ASSERT_EQ(caixas.size(), 1u);
        EXPECT_NE(caixas[0].find(obterMensagemGeral(CodigoMensagem{485, 1}) + " " + std::to_string(c.linhaParada) +
                                 "."),
                  std::string::npos)
            << caixas[0];
        EXPECT_NE(caixas[0].find(obterMensagemGeral(CodigoMensagem{485, c.confirmar ? 2 : 3})), std::string::npos)
            << caixas[0];
        const std::vector<std::string> arquivo = linhasDoArquivo();
        const bool temEditado = std::find(arquivo.begin(), arquivo.end(), editado) != arquivo.end();
        EXPECT_EQ(temEditado, c.confirmar);
        EXPECT_EQ(arquivo.size(), 6u);
        flagsLivres();
        encerrarJanela();
    }
}

// What the user has of a program: its file's bytes, the editor's text, the
// profiles and lines drawn (their element counts and boxes) and the tree's
// nodes as they read.
struct Instantaneo {
    std::string arquivo, editor;
    std::vector<std::string> desenho, arvore;
    static Instantaneo tirar(const std::string& caminho) {
        Instantaneo i;
        std::ifstream f(caminho, std::ios::binary);
        i.arquivo.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
        i.editor = editorPrograma().rtb.texto();
        const Documento& d = documentoAtual;
        for (int32_t k = 1; k <= d.maiorNumeroPerfil && static_cast<size_t>(k) < d.tabelaPerfis.size(); ++k) {
            const Perfil& p = d.tabelaPerfis[static_cast<size_t>(k)];
            std::ostringstream o;
            o << "PF" << k << " " << p.elementosAtivos << " " << p.xMin << " " << p.yMin << " " << p.xMax << " " << p.yMax;
            i.desenho.push_back(o.str());
        }
        for (size_t k = 1; k < d.tabelaLinhas.size(); ++k)
            if (d.tabelaLinhas[k].tipo != 0) i.desenho.push_back("L" + std::to_string(k));
        const plataforma::Arvore& arvore = estadoJanela().TreeView1;
        for (int no = 0; no < arvore.contar(); ++no) i.arvore.push_back(arvore.chave(no) + "|" + arvore.texto(no));
        return i;
    }
};

// A line edited as its text, rewritten to a statement the run refuses, then
// given up (ESC on the text coming back): file, editor, drawing and tree
// are as they were before the edit, from the tree's Edit and from the
// redefine key, also for a statement continued on a second line; the one
// box said is the refusal, which names the word.
TEST_F(RedefinicaoTeste, AnEditGivenUpAfterARefusedRewriteLeavesTheProgramAsItWas) {
    const std::string lados =
        "L1 = X0, Y0, X90, Y0\r\nL2 = X90, Y0, X90, Y40\r\nL3 = X90, Y40, X0, Y40\r\nL4 = X0, Y40, X0, Y0\r\n";
    struct Caso {
        const char* nome;
        std::string programa;
        bool pelaArvore;
    };
    const Caso casos[] = {
        {"tree's Edit", lados + "PF1, PFC, L1, TO, L4 ' my comment\r\nP9, X5, Y5\r\n", true},
        {"redefine key", lados + "PF1, PFC, L1, TO, L4 ' my comment\r\n", false},
        {"continued statement", lados + "PF1, PFC, L1, +\r\n  TO, L4 ' my comment\r\nP9, X5, Y5\r\n", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        JanelaPrincipal& j = abrir(c.programa);
        ASSERT_EQ(documentoAtual.maiorNumeroPerfil, 1);
        const Instantaneo antes = Instantaneo::tirar(caminho_);
        roteiro::limpar();
        responderComoUsuario();
        std::vector<std::string> oferecidos;
        roteiro::acrescentar({"texto", plataforma::respostaOk, "", [&oferecidos] {
                                  oferecidos.push_back(janelaDeTexto().rtb.texto());
                                  janelaDeTexto().rtb.definirTexto("Bzz");
                              }});
        // What an outside reader finds in the file while the refusal's box
        // is up: a crash or a kill then must not leave the refused line.
        std::string arquivoDuranteCaixa = "no box";
        roteiro::acrescentar({"caixa", plataforma::respostaOk, "", [this, &arquivoDuranteCaixa] {
                                  std::ifstream f(caminho_, std::ios::binary);
                                  arquivoDuranteCaixa.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
                              }});
        roteiro::acrescentar({"texto", plataforma::respostaCancelar, "",
                              [&oferecidos] { oferecidos.push_back(janelaDeTexto().rtb.texto()); }});
        redefinir(j, c.pelaArvore, "PF1");
        EXPECT_TRUE(roteiro::vazio());
        // (A continued statement is joined in the file before the edit.)
        EXPECT_EQ(arquivoDuranteCaixa.find("Bzz"), std::string::npos) << arquivoDuranteCaixa;
        if (c.programa.find('+') == std::string::npos) EXPECT_EQ(arquivoDuranteCaixa, antes.arquivo);
        ASSERT_EQ(oferecidos.size(), 2u);
        EXPECT_NE(oferecidos[0].find("L1"), std::string::npos) << oferecidos[0];
        EXPECT_EQ(oferecidos[1], "Bzz");
        const std::vector<std::string> caixas = caixasMostradas();
        ASSERT_EQ(caixas.size(), 1u);
        EXPECT_NE(caixas[0].find("Bzz"), std::string::npos) << caixas[0];
        const Instantaneo depois = Instantaneo::tirar(caminho_);
        EXPECT_EQ(depois.arquivo, antes.arquivo);
        EXPECT_EQ(depois.editor, antes.editor);
        EXPECT_EQ(depois.desenho, antes.desenho);
        EXPECT_EQ(depois.arvore, antes.arvore);
        EXPECT_FALSE(depois.desenho.empty());
        flagsLivres();
        encerrarJanela();
    }
}

// A statement typed in the text window after a refusal is written with
// the line's comment once.
TEST_F(RedefinicaoTeste, AStatementTypedAfterARefusalKeepsOneComment) {
    struct Caso {
        const char* nome;
        const char* segundo;  // typed in the text window that comes back
        const char* linha;    // the program line written
    };
    const Caso casos[] = {
        {"a shape", "PF1, CIR, D20, X5, Y5", "PF1, CIR, D20, X5, Y5 ' my comment"},
        {"a chain again", "PF1, PFC, L2, TO, L3, L1", "PF1, PFC, L2, TO, L3, L1 ' my comment"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A triangle: a profile closed round no area is no profile.
        JanelaPrincipal& j = abrir("L1 = X0, Y0, X90, Y0\r\nL2 = X90, Y0, X0, Y60\r\nL3 = X0, Y60, X0, Y0\r\n"
                                   "PF1, PFC, L1, TO, L3 ' my comment\r\n");
        roteiro::limpar();
        responderComoUsuario();
        std::vector<std::string> oferecidos;
        roteiro::acrescentar({"texto", plataforma::respostaOk, "", [] { janelaDeTexto().rtb.definirTexto("Bzz"); }});
        roteiro::acrescentar({"texto", plataforma::respostaOk, "", [&oferecidos, &c] {
                                  oferecidos.push_back(janelaDeTexto().rtb.texto());
                                  janelaDeTexto().rtb.definirTexto(c.segundo);
                              }});
        redefinir(j, false, "");
        EXPECT_TRUE(roteiro::vazio());
        EXPECT_EQ(oferecidos, std::vector<std::string>{"Bzz"});
        EXPECT_EQ(caixasMostradas().size(), 1u);
        const std::vector<std::string> arquivo = linhasDoArquivo();
        ASSERT_EQ(arquivo.size(), 4u);
        EXPECT_EQ(arquivo[3], c.linha);
        flagsLivres();
        encerrarJanela();
    }
}

// A statement that leaves its angle out keeps it out when its dialog, which
// shows the angle as 0, is confirmed with another value changed; an angle
// typed in the dialog is written.
TEST_F(RedefinicaoTeste, ARedefinitionAddsNoAngleTheLineLeftOut) {
    struct Caso {
        const char* linha;
        int linhaTabela;
        const char* digitado;
        const char* escrita;
    };
    const Caso casos[] = {
        {"PF7, PFRET, B40, H20, X5, Y5", 2, "30", "PF7, PFRET, B40, H30, X5, Y5"},
        {"PF7, ELIP, B60, H80, P1", 1, "50", "PF7, ELIP, B50, H80, P1"},
        {"PF7, PFRET, B40, H20, X5, Y5", 3, "15", "PF7, PFRET, B40, H20, A15, X5, Y5"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linha);
        JanelaPrincipal& j = abrir(std::string("P1, X0, Y0\r\n") + c.linha + "\r\n");
        roteiro::limpar();
        responderComoUsuario();
        passoPainel({{c.linhaTabela, c.digitado}}, true);
        botao(j, "r4");
        EXPECT_TRUE(roteiro::vazio());
        EXPECT_TRUE(caixasMostradas().empty());
        const std::vector<std::string> arquivo = linhasDoArquivo();
        ASSERT_EQ(arquivo.size(), 2u);
        EXPECT_EQ(arquivo[1], c.escrita);
        flagsLivres();
        encerrarJanela();
    }
}

// A value the statement refuses brings its dialog back with what was typed,
// not with the stored line; the refusal's box quotes the statement tried,
// where the refused value stands, and the file keeps its line meanwhile.
TEST_F(RedefinicaoTeste, ARefusedValueComesBackAsTyped) {
    struct Caso {
        const char* linha;
        int linhaTabela;
        const char* digitado;
        const char* velho;  // the stored value the box must not quote
    };
    const Caso casos[] = {
        {"PF7, PFRET, B100, H50, A0, P1 'plate", 1, "1e300", "B100"},
        {"PF7, PFRET, B100, H50, A0, P1", 2, "0", "H50"},
        {"PF7, CIR, D20, P1", 1, "1e300", "D20"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linha);
        JanelaPrincipal& j = abrir(std::string("P1, X0, Y0\r\n") + c.linha + "\r\n");
        const std::vector<std::string> antes = linhasDoArquivo();
        roteiro::limpar();
        responderComoUsuario();
        std::vector<std::string> vistos;
        std::vector<std::string> arquivoDuranteCaixa;
        passoPainel({{c.linhaTabela, c.digitado}}, true);
        roteiro::acrescentar({"caixa", plataforma::respostaOk, "",
                              [this, &arquivoDuranteCaixa] { arquivoDuranteCaixa = linhasDoArquivo(); }});
        passoPainel({}, false, [&vistos, &c] {
            vistos.push_back(painelParametros().linha(c.linhaTabela - 1).valor);
        });
        botao(j, "r4");
        EXPECT_TRUE(roteiro::vazio());
        EXPECT_EQ(vistos, std::vector<std::string>{c.digitado});
        const std::vector<std::string> caixas = caixasMostradas();
        ASSERT_EQ(caixas.size(), 1u);
        EXPECT_NE(caixas[0].find(c.digitado), std::string::npos) << caixas[0];
        EXPECT_EQ(caixas[0].find(c.velho), std::string::npos) << caixas[0];
        EXPECT_NE(caixas[0].rfind(": ", 0), 0u) << caixas[0];
        EXPECT_EQ(arquivoDuranteCaixa, antes);
        EXPECT_EQ(linhasDoArquivo(), antes);
        flagsLivres();
        encerrarJanela();
    }
}

// A re-edit keeps the line's position and every word its dialog does not
// show: the circle's X and Y words show as its point and stay as written
// while the point is left; OK without a change gives the line back as it
// was, from the redefine key and from the tree alike; a set placed by X and
// Y opens at that point. A line the dialog cannot hold whole (two diameters)
// is edited as its text.
TEST_F(RedefinicaoTeste, AReeditKeepsWhatTheDialogDoesNotShow) {
    struct Caso {
        const char* nome;
        const char* programa;
        const char* no;  // the tree node, or "" for the redefine key
        std::vector<std::pair<int, std::string>> digitados;
        int linhaPonto;          // the dialog's point row; 0: the line goes to the text window
        const char* pontoVisto;  // what it shows
        const char* linha;       // the line stored
        double x, y;             // the profile's (or the set's first point's) place afterwards
    };
    const Caso casos[] = {
        {"circle, OK unchanged", "PF1, CIR, D20, X50, Y50\r\n", "", {}, 2, "(50, 50)", "PF1, CIR, D20, X50, Y50", 50, 50},
        {"circle, diameter changed", "PF1, CIR, D20, X50, Y50\r\n", "", {{1, "30"}}, 2, "(50, 50)",
         "PF1, CIR, D30, X50, Y50", 50, 50},
        {"circle, point changed", "PF1, CIR, D20, X50, Y50\r\n", "", {{2, "(60, 40)"}}, 2, "(50, 50)",
         "PF1, CIR, D20, (60, 40)", 60, 40},
        {"circle from the tree", "PF4, CIR, D8, X105, Y15\r\n", "PF4", {}, 2, "(105, 15)", "PF4, CIR, D8, X105, Y15",
         105, 15},
        {"circle with a word of no row", "PF1, CIR, D20, B10, X5, Y5 'slot\r\n", "", {{1, "30"}}, 2, "(5, 5)",
         "PF1, CIR, D30, X5, Y5, B10 'slot", 5, 5},
        {"set about X and Y", "SET1 = CIR, X250, Y50, NP4, SA0, IA90, R10\r\n", "", {{6, "20"}}, 1, "(250, 50)",
         "SET1=CIR, X250, Y50, NP4, SA0, IA90, R20", 270, 50},
        {"two diameters", "PF1, CIR, D20, D30, X50, Y50\r\n", "", {}, 0, "", "PF1, CIR, D20, D30, X50, Y50", 50, 50},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        JanelaPrincipal& j = abrir(c.programa);
        roteiro::limpar();
        std::string visto = "none";
        if (c.linhaPonto > 0) {
            passoPainel(c.digitados, true, [&visto, &c] { visto = valoresParametros.at(static_cast<size_t>(c.linhaPonto)); });
        } else {
            roteiro::acrescentar({"texto", plataforma::respostaOk, "",
                                  [&visto] { visto = janelaDeTexto().rtb.texto(); }});
        }
        redefinir(j, *c.no != 0, c.no);
        EXPECT_TRUE(roteiro::vazio());
        EXPECT_TRUE(caixasMostradas().empty());
        if (c.linhaPonto > 0) EXPECT_EQ(visto, c.pontoVisto);
        else EXPECT_NE(visto.find("D30"), std::string::npos) << visto;
        const std::vector<std::string> arquivo = linhasDoArquivo();
        ASSERT_EQ(arquivo.size(), 1u);
        EXPECT_EQ(arquivo[0], c.linha);
        if (std::string(c.programa).rfind("SET", 0) == 0) {
            ASSERT_GE(documentoAtual.tabelaConjuntos.size(), 2u);
            const ConjuntoPontos& cj = documentoAtual.tabelaConjuntos[1];
            ASSERT_FALSE(cj.pontos.empty());
            EXPECT_NEAR(cj.pontos[0].x, c.x, 1e-9);
            EXPECT_NEAR(cj.pontos[0].y, c.y, 1e-9);
        } else {
            // The profile's box, from its element ends and arc extremes.
            const size_t n = lerNumeroInicial(arquivo[0].substr(2)) > 0 ? static_cast<size_t>(lerNumeroInicial(arquivo[0].substr(2))) : 0;
            const Perfil& p = documentoAtual.tabelaPerfis.at(n);
            ASSERT_GT(p.elementosAtivos, 0);
            double xMin = 1e300, xMax = -1e300, yMin = 1e300, yMax = -1e300;
            for (int32_t i = 0; i < p.elementosAtivos; ++i) {
                const Elemento& e = p.elementos[static_cast<size_t>(i)];
                xMin = std::min(xMin, e.xMin), xMax = std::max(xMax, e.xMax);
                yMin = std::min(yMin, e.yMin), yMax = std::max(yMax, e.yMax);
            }
            EXPECT_NEAR((xMin + xMax) / 2, c.x, 1e-6);
            EXPECT_NEAR((yMin + yMax) / 2, c.y, 1e-6);
        }
        flagsLivres();
        encerrarJanela();
    }
}

// Undo after a redefinition gives the line back as it was before the edit
// (the program keeps its lines), and Redo puts the edit back; after that
// Undo takes the last line again.
TEST_F(RedefinicaoTeste, UndoGivesBackTheLineAsItWasBeforeTheEdit) {
    JanelaPrincipal& j = abrir("P1, X0, Y0\r\nPF1, CIR, D20, X50, Y50\r\nP2, X5, Y5\r\n");
    roteiro::limpar();
    passoPainel({{1, "30"}}, true);
    selecionar("PF1");
    j.ok1Click();
    EXPECT_TRUE(roteiro::vazio());
    const std::vector<std::string> editado{"P1, X0, Y0", "PF1, CIR, D30, X50, Y50", "P2, X5, Y5"};
    const std::vector<std::string> original{"P1, X0, Y0", "PF1, CIR, D20, X50, Y50", "P2, X5, Y5"};
    EXPECT_EQ(linhasDoArquivo(), editado);
    const auto largura = [] {
        const Perfil& p = documentoAtual.tabelaPerfis.at(1);
        double xMin = 1e300, xMax = -1e300;
        for (int32_t i = 0; i < p.elementosAtivos; ++i) {
            xMin = std::min(xMin, p.elementos[static_cast<size_t>(i)].xMin);
            xMax = std::max(xMax, p.elementos[static_cast<size_t>(i)].xMax);
        }
        return xMax - xMin;
    };
    EXPECT_NEAR(largura(), 30, 1e-6);
    // Undo and redo from the modify palette, and undo by Backspace on the sketch.
    botao(j, "r2");
    EXPECT_EQ(linhasDoArquivo(), original);
    EXPECT_NEAR(largura(), 20, 1e-6);
    botao(j, "r3");
    EXPECT_EQ(linhasDoArquivo(), editado);
    EXPECT_NEAR(largura(), 30, 1e-6);
    j.janela.superficie().simularTecla(8, 0);
    EXPECT_EQ(linhasDoArquivo(), original);
    botao(j, "r2");
    EXPECT_EQ(linhasDoArquivo(), (std::vector<std::string>{"P1, X0, Y0", "PF1, CIR, D20, X50, Y50"}));
    EXPECT_TRUE(caixasMostradas().empty());
}

}  // namespace

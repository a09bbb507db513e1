// The bank-file chooser: extension completion, type-ahead, OK and the
// overwrite question over a temporary bank folder.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "windows/editor/arquivo_banco.h"
#include "platform/widgets/caixas.h"
#include "platform/roteiro.h"
#include "support/ambiente_teste.h"
#include "support/janelas_teste.h"
#include "texts/ini_sistema.h"
#include "texts/listas.h"

using namespace plataforma;

namespace {

class ArquivoBanco : public ::testing::Test {
protected:
    void SetUp() override {
        idioma = 2;
        carregarMensagensIngles();
        pastaAntes = diretoriosSistema[5];
        diretoriosSistema[5] = pasta.caminho();
        for (const char* nome : {"ABX.kgf", "AB.kgf", "ABC.KGF", "n.nst"}) escreverArquivo(pasta / nome, "x");
        EscolhaArquivoBanco& b = escolhaArquivoBanco();
        b.FileName = "antes";
        b.aceito = false;
        b.pattern = "*.*";
        roteiro::limpar();
    }
    void TearDown() override {
        roteiro::ativar();  // a failed unscripted case must not leave real windows to later ones
        diretoriosSistema[5] = pastaAntes;
        EXPECT_TRUE(roteiro::vazio());
        roteiro::limpar();
    }
    // Shows the chooser with the user's actions; answers the boxes in order.
    bool mostrar(bool salvar, int tipo, std::function<void(EscolhaArquivoBanco&)> acoes, std::vector<int> respostas = {}) {
        roteiro::acrescentar({"banco", 0, "", [acoes] { acoes(escolhaArquivoBanco()); }});
        for (const int r : respostas) roteiro::responderCaixa(r);
        return salvar ? escolhaArquivoBanco().showSave(tipo) : escolhaArquivoBanco().ShowOpen(tipo);
    }
    PastaTemporaria pasta;
    std::string pastaAntes;
};

TEST_F(ArquivoBanco, CompletionAndTypeAhead) {
    const struct {
        std::string digitado, caixa;
    } casos[] = {{"abc.", "abc.kgf"}, {"abc.x", "abc.kgf"}, {".abc", ""}, {"abc", "abc"}, {"a.b.c", "a.kgf"}};
    for (const auto& c : casos) EXPECT_EQ(completarNomeBanco(c.digitado, "*.kgf"), c.caixa) << c.digitado;
    EXPECT_EQ(padraoDoBanco(-1), "*.nst");
    EXPECT_EQ(padraoDoBanco(4), "*.dsp");
    EXPECT_EQ(padraoDoBanco(5), "*.blk");
    EXPECT_EQ(padraoDoBanco(2), "");

    bool visto = false;
    EXPECT_FALSE(mostrar(false, 0, [&](EscolhaArquivoBanco& b) {
        EXPECT_EQ(b.File, (std::vector<std::string>{"AB.kgf", "ABC.KGF", "ABX.kgf"}));
        b.File = {"ABX.kgf", "AB.kgf"};  // the list order of the rule's example
        b.digitar("ab");
        EXPECT_EQ(b.ListIndex, 0);
        b.digitar("abz");
        EXPECT_EQ(b.ListIndex, -1);
        visto = true;
    }));
    EXPECT_TRUE(visto);
    EXPECT_FALSE(escolhaArquivoBanco().aceito);
    EXPECT_EQ(escolhaArquivoBanco().FileName, "antes");
    EXPECT_EQ(escolhaArquivoBanco().Caption, "Open.");
}

TEST_F(ArquivoBanco, OkRules) {
    // A click writes the extension as the pattern has it; opening returns it.
    EXPECT_TRUE(mostrar(false, 0, [](EscolhaArquivoBanco& b) {
        b.clicarItem(1);
        EXPECT_EQ(b.Text, "ABC.kgf");
        EXPECT_EQ(b.ListIndex, 1);
        b.okClick();
    }));
    EXPECT_EQ(escolhaArquivoBanco().FileName, "ABC.kgf");
    // Opening a typed name that is no file does nothing; the dialog stays.
    EXPECT_FALSE(mostrar(false, 0, [](EscolhaArquivoBanco& b) {
        b.digitar("AB");
        b.okClick();
        EXPECT_TRUE(b.Visible);
        b.escClick();
    }));
    // Saving a new name without a dot returns it as typed.
    EXPECT_TRUE(mostrar(true, 0, [](EscolhaArquivoBanco& b) {
        b.digitar("novo");
        b.okClick();
    }));
    EXPECT_EQ(escolhaArquivoBanco().FileName, "novo");
    EXPECT_EQ(escolhaArquivoBanco().Caption, "Save");
    // Saving over a listed file asks: No stays, Yes accepts; Cancel returns False.
    const std::string pergunta = "A file exists.\n\"AB.kgf\",\nDo you want to overwrite it ?";
    EXPECT_TRUE(mostrar(true, 0, [](EscolhaArquivoBanco& b) {
        b.duploClique(0);
        EXPECT_TRUE(b.Visible);
        b.okClick();
    }, {respostaNao, respostaSim}));
    EXPECT_EQ(escolhaArquivoBanco().FileName, "AB.kgf");
    EXPECT_FALSE(mostrar(true, 0, [](EscolhaArquivoBanco& b) {
        b.digitar("AB.");
        b.okClick();
    }, {respostaCancelar}));
    EXPECT_EQ(escolhaArquivoBanco().FileName, "AB.kgf");
    int perguntas = 0;
    for (const auto& r : roteiro::registros()) perguntas += r.tipo == "caixa" && r.texto == pergunta;
    EXPECT_EQ(perguntas, 3);
    // Another kind keeps the pattern the caller set.
    escolhaArquivoBanco().pattern = "*.nst";
    EXPECT_FALSE(mostrar(false, 2, [](EscolhaArquivoBanco& b) {
        EXPECT_EQ(b.File, std::vector<std::string>{"n.nst"});
    }));
}

// Without the script the chooser shows its window: typing completes the
// extension in the name box, OK follows the chooser's rules, ESC cancels.
TEST_F(ArquivoBanco, UnscriptedChooserShowsTheWindow) {
    roteiro::desativar();
    auto digitarEOk = [](QDialog& janela, const std::string& texto) {
        auto* nome = janela.findChild<QLineEdit*>("nome");
        nome->clear();
        for (const char c : texto) {
            QKeyEvent tecla(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(c)));
            QApplication::sendEvent(nome, &tecla);
        }
        janela.findChild<QPushButton*>("ok")->click();
    };
    std::vector<std::string> vistos;
    quandoAbrir("dialogoArquivos", [&](QDialog& janela) {
        auto* lista = janela.findChild<QListWidget*>("arquivos");
        vistos.push_back(std::to_string(lista->count()));
        digitarEOk(janela, "abc.");
        vistos.push_back(janela.findChild<QLineEdit*>("nome")->text().toStdString());
    });
    EXPECT_TRUE(escolhaArquivoBanco().ShowOpen(0));
    EXPECT_EQ(vistos, (std::vector<std::string>{"3", "abc.kgf"}));
    EXPECT_EQ(escolhaArquivoBanco().FileName, "abc.kgf");

    quandoAbrir("dialogoArquivos", [&](QDialog& janela) { digitarEOk(janela, "novo.x"); });
    EXPECT_TRUE(escolhaArquivoBanco().showSave(0));
    EXPECT_EQ(escolhaArquivoBanco().FileName, "novo.kgf");

    quandoAbrir("dialogoArquivos", [](QDialog& janela) { janela.findChild<QPushButton*>("esc")->click(); });
    EXPECT_FALSE(escolhaArquivoBanco().ShowOpen(0));
    EXPECT_FALSE(escolhaArquivoBanco().aceito);
}

}  // namespace

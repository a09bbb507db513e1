// The file dialog's rules as tables over a temporary folder tree: listing,
// type-ahead, refused characters, the start selection, OK, and the start
// folder climbing of each kind.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <filesystem>

#include "windows/editor/arquivos_sistema.h"
#include "windows/editor/regras_arquivos.h"
#include "platform/widgets/caixas.h"
#include "platform/roteiro.h"
#include "support/ambiente_teste.h"
#include "support/janelas_teste.h"
#include "texts/ini_sistema.h"
#include "texts/mensagens_editor.h"

using namespace plataforma;

namespace {

class RegrasArquivos : public ::testing::Test {
protected:
    void SetUp() override {
        prog = pasta / "PROG";
        std::filesystem::create_directories(prog + "/sub");
        std::filesystem::create_directories(prog + "/vazia/funda");
        for (const char* nome : {"Pa1.kvc", "PA2.kvc", "b.txt"}) escreverArquivo(prog + "/" + nome, "x");
        roteiro::limpar();
    }
    void TearDown() override {
        roteiro::ativar();  // a failed unscripted case must not leave real windows to later ones
        EXPECT_TRUE(roteiro::vazio());
        roteiro::limpar();
    }
    PastaTemporaria pasta;
    std::string prog;
};

TEST_F(RegrasArquivos, ListingAndTypeAhead) {
    EXPECT_EQ(listarArquivosDaPasta(prog, "*.*"), (std::vector<std::string>{"b.txt", "Pa1.kvc", "PA2.kvc"}));
    EXPECT_EQ(listarArquivosDaPasta(prog, "*.KVC"), (std::vector<std::string>{"Pa1.kvc", "PA2.kvc"}));
    EXPECT_EQ(listarArquivosDaPasta(prog, "*.dxf;*.txt"), (std::vector<std::string>{"b.txt"}));
    EXPECT_EQ(listarArquivosDaPasta(prog + "/nada", "*.*"), std::vector<std::string>{});

    const std::vector<std::string> lista = listarArquivosDaPasta(prog, "*.*");
    const struct {
        std::string digitado;
        int32_t indice;
    } casos[] = {
        {"pa", 1}, {"PA2", 2}, {"px", -1}, {"", -1}, {"  b ", 0}, {prog + "/pa2", 2}, {prog + "/", -1},
    };
    for (const auto& c : casos) EXPECT_EQ(indiceDigitacao(lista, c.digitado, prog, ""), c.indice) << c.digitado;
    EXPECT_EQ(indiceDigitacao({"a.kvc"}, "/a", "/", ""), 0);  // a root keeps no separator to drop
}

TEST_F(RegrasArquivos, RefusedCharacters) {
    const struct {
        std::string texto;
        int32_t caret;
        char c;
        bool aceito;
    } casos[] = {
        {"ab", 2, 'c', true},     {"ab", 2, '*', false},    {"ab", 2, '?', false},     {"ab", 2, '<', false},
        {"ab", 2, '>', false},    {"ab", 2, '|', false},    {"ab", 2, '"', false},
        // "/" is the separator here; names and folders may hold several dots.
        {"", 0, '/', true},       {"/tmp", 4, '/', true},   {"/tmp/", 5, '/', false},  {"/", 1, '/', true},
        {"ab", 2, '.', true},     {"a.b", 3, '.', true},    {"a.b", 0, '.', true},     {"/home/", 6, '.', true},
        {"a\\", 2, '.', true},
        {"C", 1, ':', true},      {"", 0, ':', false},      {"ab", 2, ':', false},     {"\\", 1, '\\', true},
        {"a\\", 2, '\\', false}, {"ab", 2, '\\', true},   {"a/", 2, '\\', false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(aceitaCaractereNome(c.texto, c.caret, c.c), c.aceito) << c.texto << " + " << c.c;
}

TEST_F(RegrasArquivos, StartSelectionAndReservedNames) {
    const struct {
        std::string texto;
        PedidoArquivo modo;
        int32_t inicio, tamanho;
    } casos[] = {
        {"/p/PART.kvc", PedidoArquivo::salvar, 3, 4},
        {"/p/PART.kvc", PedidoArquivo::abrir, 3, 8},
        {"/p/NEW", PedidoArquivo::salvar, 3, 3},
        {"C:\\P\\A.b.kvc", PedidoArquivo::salvar, 5, 3},
        {"NAME", PedidoArquivo::abrir, 0, 4},
        // A folder alone is selected whole: a typed path replaces it.
        {"/home/user/dxf/", PedidoArquivo::abrir, 0, 15},
        {"/home/user/dxf/", PedidoArquivo::salvar, 0, 15},
    };
    for (const auto& c : casos) {
        const SelecaoNome s = selecaoNomeInicial(c.texto, c.modo);
        EXPECT_EQ(s.inicio, c.inicio) << c.texto;
        EXPECT_EQ(s.tamanho, c.tamanho) << c.texto;
    }
    EXPECT_TRUE(nomeReservado("C:\\DATA\\FALCON"));
    EXPECT_TRUE(nomeReservado("C:\\DATA\\con"));
    EXPECT_FALSE(nomeReservado("C:\\DATA\\CONE"));
}

TEST_F(RegrasArquivos, OkRules) {
    const struct {
        const char* nome;
        PedidoArquivo modo;
        std::string texto, selecionado;
        DecisaoOk decisao;
        std::string resultado;
    } casos[] = {
        {"a folder request accepts", PedidoArquivo::pasta, prog, "", DecisaoOk::aceitar, prog},
        {"reserved name", PedidoArquivo::salvar, prog + "/FALCON", "", DecisaoOk::nomeReservado, prog + "/FALCON"},
        {"a folder where a file is expected", PedidoArquivo::abrir, prog + "/sub", "", DecisaoOk::nada, prog + "/sub"},
        {"save keeps a name without extension", PedidoArquivo::salvar, prog + "/NEW", "", DecisaoOk::aceitar,
         prog + "/NEW"},
        {"open an existing file", PedidoArquivo::abrir, prog + "/Pa1.kvc", "", DecisaoOk::aceitar, prog + "/Pa1.kvc"},
        {"open in another letter case", PedidoArquivo::abrir, prog + "/pa1.KVC", "", DecisaoOk::aceitar,
         prog + "/pa1.KVC"},
        {"open a missing name takes the type-ahead's file", PedidoArquivo::abrir, prog + "/Pa", "Pa1.kvc",
         DecisaoOk::reescrever, prog + "/Pa1.kvc"},
        // Nothing to rewrite it to: the text stays and the user is told.
        {"open a missing name with nothing selected", PedidoArquivo::abrir, prog + "/zz", "", DecisaoOk::naoEncontrado,
         prog + "/zz"},
        // A bare name is a file of the listed folder.
        {"open a bare name of the listed folder", PedidoArquivo::abrir, "b.txt", "", DecisaoOk::aceitar,
         prog + "/b.txt"},
        {"save a bare name into the listed folder", PedidoArquivo::salvar, "novo.kvc", "", DecisaoOk::aceitar,
         prog + "/novo.kvc"},
    };
    for (const auto& c : casos) {
        const ResultadoOk r = decidirOk(c.modo, c.texto, prog, c.selecionado);
        EXPECT_EQ(r.decisao, c.decisao) << c.nome;
        EXPECT_EQ(r.texto, c.resultado) << c.nome;
    }
}

// The start path is native, and it climbs only from folders that are not
// there: an existing empty folder is a good place to save into.
TEST_F(RegrasArquivos, StartFolderClimbsFromMissingFolders) {
    const struct {
        const char* nome;
        std::string pastaPrograma;
        std::string inicio;
    } casos[] = {
        {"existing folder with files", prog, prog + "/X.kvc"},
        {"missing folders", prog + "/gone/deeper", prog + "/X.kvc"},
        {"an empty folder stays", prog + "/vazia/funda", prog + "/vazia/funda/X.kvc"},
        {"a folder given in the Windows style", prog + "\\sub", prog + "/sub/X.kvc"},
    };
    ArquivosSessao& f = arquivosSessao();
    const std::string pastaAntes = diretorioPROG, nomeAntes = f.nomePROG;
    for (const auto& c : casos) {
        diretorioPROG = c.pastaPrograma;
        f.nomePROG = "/elsewhere/X.kvc";
        roteiro::acrescentar({"arquivo", respostaCancelar, "", nullptr});
        f.ShowOpen("1");
        EXPECT_FALSE(f.aceito) << c.nome;
        // ESC leaves the start path that activation built.
        EXPECT_EQ(f.nomeDoFile, c.inicio) << c.nome;
    }
    diretorioPROG = pastaAntes;
    f.nomePROG = nomeAntes;
}

// Without the script the request shows the real window: OK runs the rules on
// the name box, ESC cancels, and the answer lands where callers read it.
TEST_F(RegrasArquivos, UnscriptedRequestShowsTheWindow) {
    ArquivosSessao& f = arquivosSessao();
    const std::string pastaAntes = diretorioPROG, nomeAntes = f.nomePROG;
    diretorioPROG = prog;
    f.nomePROG = prog + "/X.kvc";
    iniciarMensagensEditor(2);  // the box's words, as the program loads them at start
    roteiro::desativar();
    auto ok = [](QDialog& janela, const std::string& texto) {
        janela.findChild<QLineEdit*>("nome")->setText(QString::fromStdString(texto));
        janela.findChild<QPushButton*>("ok")->click();
    };
    std::vector<std::string> vistos;
    quandoAbrir("dialogoArquivos", [&](QDialog& janela) {
        auto* nome = janela.findChild<QLineEdit*>("nome");
        vistos.push_back(nome->text().toStdString());
        // Open: not a file and nothing like it in the list: said, the text stays.
        roteiro::ativar();
        roteiro::acrescentar({"caixa", respostaOk, "", nullptr});
        ok(janela, prog + "/gone.kvc");
        roteiro::desativar();
        vistos.push_back(roteiro::registros().empty() ? "" : roteiro::registros().back().texto);
        vistos.push_back(nome->text().toStdString());
        vistos.push_back(janela.isVisible() ? "open" : "closed");
        ok(janela, prog + "/pa1.KVC");  // any letter case finds the file
    });
    f.ShowOpen("1");
    EXPECT_EQ(vistos, (std::vector<std::string>{prog + "/X.kvc", prog + "/gone.kvc\nFile not found",
                                                prog + "/gone.kvc", "open"}));
    EXPECT_TRUE(f.aceito);
    EXPECT_EQ(f.nomeDoFile, prog + "/pa1.KVC");

    // The format box shows and sets the program file's form.
    const bool rtfAntes = f.tipoDoArquivo == 0;
    f.clicarRtf(true);
    quandoAbrir("dialogoArquivos", [&](QDialog& janela) {
        auto* caixa = janela.findChild<QCheckBox*>("caixa");
        vistos = {caixa->isVisible() ? "shown" : "hidden", caixa->text().toStdString()};
        caixa->click();
        vistos.push_back(caixa->text().toStdString());
        ok(janela, prog + "/novo.kvc");
    });
    f.showSave("1");
    EXPECT_TRUE(f.aceito);
    EXPECT_EQ(f.nomeDoFile, prog + "/novo.kvc");
    EXPECT_EQ(vistos, (std::vector<std::string>{"shown", "RTF", "TXT"}));
    EXPECT_EQ(f.tipoDoArquivo, 1);
    f.clicarRtf(rtfAntes);

    quandoAbrir("dialogoArquivos", [](QDialog& janela) { janela.findChild<QPushButton*>("esc")->click(); });
    f.showSave("1");
    EXPECT_FALSE(f.aceito);

    roteiro::ativar();
    diretorioPROG = pastaAntes;
    f.nomePROG = nomeAntes;
}

// The lists follow the folder part of the name box as it is typed: a folder,
// or a missing entry of one, moves them; anything else leaves them.
TEST_F(RegrasArquivos, ListsFollowTheNameBox) {
    ArquivosSessao& f = arquivosSessao();
    const std::string pastaAntes = f.pastaAtual;
    escreverArquivo(prog + "/sub/s1.kvc", "x");
    const struct {
        std::string texto;
        std::string pasta;
    } casos[] = {
        {"", ""},
        {"abc", ""},
        {prog + "/sub/", prog + "/sub"},
        {prog + "\\SUB\\s", prog + "\\SUB"},
        {prog + "/nada/", prog},
        {prog + "/nada/mais/", ""},
        {prog + "/Pa1.kvc/", ""},
    };
    for (const auto& c : casos) EXPECT_EQ(f.pastaSeguidaPeloNome(c.texto), c.pasta) << c.texto;
    f.pastaAtual = pastaAntes;

    // In the window, key by key.
    const std::string progAntes = diretorioPROG, nomeAntes = f.nomePROG;
    diretorioPROG = prog;
    f.nomePROG = prog + "/X.kvc";
    roteiro::desativar();
    std::vector<std::string> vistos;
    quandoAbrir("dialogoArquivos", [&](QDialog& janela) {
        auto* nome = janela.findChild<QLineEdit*>("nome");
        auto* arquivos = janela.findChild<QListWidget*>("arquivos");
        auto* pasta = janela.findChild<QLineEdit*>("pasta");
        auto digitar = [&](const std::string& texto) {
            for (const QChar c : QString::fromStdString(texto)) {
                QKeyEvent tecla(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
                QCoreApplication::sendEvent(nome, &tecla);
            }
            std::string lista;
            for (int i = 0; i < arquivos->count(); ++i)
                lista += (arquivos->item(i)->isSelected() ? "*" : "") + arquivos->item(i)->text().toStdString() + " ";
            const std::string p = pasta->text().toStdString();
            vistos.push_back(p.substr(p.find_last_of("\\/") + 1) + ": " + lista +
                             (nome->cursorPosition() == nome->text().size() ? "" : " caret moved"));
        };
        nome->setText(QString::fromStdString(prog));
        digitar("\\sub\\");
        digitar("s");
        nome->setText(QString::fromStdString(prog));
        digitar("\\nada\\p");
        // A Linux path typed key by key: every "/" and every dot is taken.
        nome->setText("");
        digitar(prog + "/sub/");
        digitar("s1.v2.kvc");
        vistos.push_back(nome->text().toStdString());
        janela.findChild<QPushButton*>("esc")->click();
    });
    f.ShowOpen("1");
    EXPECT_EQ(vistos, (std::vector<std::string>{"sub: s1.kvc ", "sub: *s1.kvc ", "PROG: b.txt Pa1.kvc PA2.kvc ",
                                                "sub: s1.kvc ", "sub: s1.kvc ", prog + "/sub/s1.v2.kvc"}));
    EXPECT_FALSE(f.aceito);
    roteiro::ativar();
    diretorioPROG = progAntes;
    f.nomePROG = nomeAntes;
    f.pastaAtual = pastaAntes;
}

// Typed by the user key by key: the box opens with its text selected every
// time, a path typed over it replaces it whole (its leading "/" kept, also
// after Ctrl+A), and Enter in the box acts as OK.
TEST_F(RegrasArquivos, ATypedAbsolutePathReplacesTheBoxAndEnterOpensIt) {
    const std::string outra = pasta / "dxf";
    std::filesystem::create_directories(outra);
    escreverArquivo(outra + "/t-part.dxf", "0\nEOF\n");
    ArquivosSessao& f = arquivosSessao();
    const std::string progAntes = diretorioPROG, nomeAntes = f.nomePROG;
    diretorioPROG = prog;
    roteiro::desativar();
    const auto tecla = [](QLineEdit* caixa, int codigo, Qt::KeyboardModifiers mod, const QString& texto) {
        QKeyEvent baixo(QEvent::KeyPress, codigo, mod, texto);
        QCoreApplication::sendEvent(caixa, &baixo);
        QKeyEvent cima(QEvent::KeyRelease, codigo, mod, texto);
        QCoreApplication::sendEvent(caixa, &cima);
    };
    const auto digitar = [&](QLineEdit* caixa, const std::string& texto) {
        for (const QChar c : QString::fromStdString(texto)) tecla(caixa, 0, Qt::NoModifier, QString(c));
    };
    const struct {
        const char* nome;
        std::string inicial;  // the program name the request starts from
        bool ctrlA;           // the user selects all first
        std::string selecionado;
    } casos[] = {
        {"a folder alone, typed over", prog + "/", false, prog + "/"},
        {"a name, Ctrl+A then typed", prog + "/Pa1.kvc", true, "Pa1.kvc"},
        {"a name, typed over twice in a row", prog + "/Pa1.kvc", true, "Pa1.kvc"},
    };
    for (const auto& c : casos) {
        f.nomePROG = c.inicial;
        std::string selecionado, escrito;
        size_t caixas = 0;
        quandoAbrir("dialogoArquivos", [&](QDialog& janela) {
            auto* nome = janela.findChild<QLineEdit*>("nome");
            QCoreApplication::processEvents();
            selecionado = nome->selectedText().toStdString();
            if (c.ctrlA) tecla(nome, Qt::Key_A, Qt::ControlModifier, QString(QChar(1)));
            digitar(nome, outra + "/t-part.dxf");
            escrito = nome->text().toStdString();
            // A box the Enter might raise is answered by the script, and a
            // dialog that did not take Enter is closed, so that the case fails
            // on what it saw instead of waiting.
            roteiro::ativar();
            roteiro::responderSempre("caixa", {"caixa", respostaOk, "", nullptr});
            tecla(nome, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            caixas = roteiro::registros().size();
            roteiro::limpar();
            roteiro::desativar();
            if (janela.isVisible()) janela.findChild<QPushButton*>("esc")->click();
        });
        f.ShowOpen("1");
        EXPECT_EQ(selecionado, c.selecionado) << c.nome;
        EXPECT_EQ(escrito, outra + "/t-part.dxf") << c.nome;
        EXPECT_TRUE(f.aceito) << c.nome;
        EXPECT_EQ(f.nomeDoFile, outra + "/t-part.dxf") << c.nome;
        EXPECT_EQ(caixas, 0u) << c.nome;
    }
    roteiro::ativar();
    diretorioPROG = progAntes;
    f.nomePROG = nomeAntes;
}

// A folder typed in the folder box (or chosen in the folder list) and Enter
// takes the lists there and leaves the dialog open, the name box showing that
// folder: the file named before is never accepted by that Enter. The title
// says what is asked.
TEST_F(RegrasArquivos, EnterInTheFolderBoxOrListOpensTheFolder) {
    // The dialog's title is in the session's language: English here.
    struct Ingles {
        int32_t antes = idioma;
        Ingles() { idioma = 2; }
        ~Ingles() { idioma = antes; }
    } ingles;
    escreverArquivo(prog + "/sub/s1.kvc", "x");
    ArquivosSessao& f = arquivosSessao();
    const std::string progAntes = diretorioPROG, nomeAntes = f.nomePROG;
    diretorioPROG = prog;
    roteiro::desativar();
    const auto tecla = [](QWidget* alvo, int codigo, const QString& texto) {
        QKeyEvent baixo(QEvent::KeyPress, codigo, Qt::NoModifier, texto);
        QCoreApplication::sendEvent(alvo, &baixo);
        QKeyEvent cima(QEvent::KeyRelease, codigo, Qt::NoModifier, texto);
        QCoreApplication::sendEvent(alvo, &cima);
    };
    for (const bool pelaLista : {false, true}) {
        SCOPED_TRACE(pelaLista ? "folder list" : "folder box");
        f.nomePROG = prog + "/Pa1.kvc";
        std::string titulo, nomeDepois, pastaDepois, arquivosDepois;
        bool abertaDepois = false;
        quandoAbrir("dialogoArquivos", [&](QDialog& janela) {
            titulo = janela.windowTitle().toStdString();
            auto* nome = janela.findChild<QLineEdit*>("nome");
            auto* pasta = janela.findChild<QLineEdit*>("pasta");
            auto* pastas = janela.findChild<QListWidget*>("pastas");
            auto* arquivos = janela.findChild<QListWidget*>("arquivos");
            if (pelaLista) {
                pastas->setFocus();
                const auto achados = pastas->findItems("sub", Qt::MatchExactly);
                ASSERT_EQ(achados.size(), 1);
                pastas->setCurrentItem(achados[0]);
                tecla(pastas, Qt::Key_Return, QStringLiteral("\r"));
            } else {
                pasta->setFocus();
                pasta->selectAll();
                for (const QChar c : QString::fromStdString(prog + "/sub")) tecla(pasta, 0, QString(c));
                tecla(pasta, Qt::Key_Return, QStringLiteral("\r"));
            }
            QCoreApplication::processEvents();
            abertaDepois = janela.isVisible();
            nomeDepois = nome->text().toStdString();
            pastaDepois = pasta->text().toStdString();
            for (int i = 0; i < arquivos->count(); ++i) arquivosDepois += arquivos->item(i)->text().toStdString() + " ";
            if (janela.isVisible()) tecla(nome, Qt::Key_Escape, QStringLiteral("\x1b"));
            if (janela.isVisible()) janela.findChild<QPushButton*>("esc")->click();
        });
        f.ShowOpen("1");
        EXPECT_EQ(titulo, "Open: ");
        EXPECT_TRUE(abertaDepois);
        EXPECT_FALSE(f.aceito);
        EXPECT_EQ(pastaDepois, prog + "/sub");
        EXPECT_EQ(nomeDepois, prog + "/sub/");
        EXPECT_EQ(arquivosDepois, "s1.kvc ");
    }
    roteiro::ativar();
    diretorioPROG = progAntes;
    f.nomePROG = nomeAntes;
}

}  // namespace

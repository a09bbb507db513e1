// The file dialog's window shown for real on the offscreen platform: its lists
// come from its owner, the name box asks before taking a character, and OK and
// ESC reach the owner while the window is modal.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "platform/widgets/dialogo_arquivos.h"
#include "support/janelas_teste.h"

using namespace plataforma;

namespace {

void digitar(QLineEdit& caixa, char c) {
    QKeyEvent tecla(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(c)));
    QApplication::sendEvent(&caixa, &tecla);
}

TEST(DialogoArquivos, ListsTypesAndAnswersWhileModal) {
    DialogoArquivos dialogo;
    std::vector<std::string> pedidos;
    dialogo.listar = [&](const std::string& pasta, const std::string& padrao) {
        pedidos.push_back(pasta + "|" + padrao);
        return padrao == "*.kvc" ? std::vector<std::string>{"a.kvc", "b.kvc"}
                                 : std::vector<std::string>{"a.kvc", "b.kvc", "c.txt"};
    };
    dialogo.aceitaCaractere = [](const std::string&, int32_t, char c) { return c != '*'; };
    dialogo.indiceDigitado = [](const std::vector<std::string>& arquivos, const std::string& texto,
                                const std::string&) {
        for (size_t i = 0; i < arquivos.size(); ++i)
            if (!texto.empty() && arquivos[i].rfind(texto, 0) == 0) return static_cast<int32_t>(i);
        return -1;
    };
    std::string aceito;
    int oks = 0, escs = 0;
    dialogo.aoOk = [&] {
        ++oks;
        aceito = dialogo.nome() + "|" + dialogo.selecionado();
        dialogo.fechar();
    };
    dialogo.aoEsc = [&] {
        ++escs;
        dialogo.fechar();
    };
    dialogo.definir({"Open: ", "/nowhere", {"*.kvc", "*.*"}, "x", 0, 1, true});
    EXPECT_EQ(pedidos, (std::vector<std::string>{"/nowhere|*.kvc"}));

    std::vector<std::string> vistos;
    quandoAbrir("dialogoArquivos", [&](QDialog& janela) {
        auto* nome = janela.findChild<QLineEdit*>("nome");
        auto* arquivos = janela.findChild<QListWidget*>("arquivos");
        vistos.push_back(janela.windowTitle().toStdString());
        vistos.push_back(std::to_string(arquivos->count()));
        janela.findChild<QComboBox*>("filtros")->setCurrentIndex(1);  // relists with "*.*"
        vistos.push_back(std::to_string(arquivos->count()));
        nome->clear();
        for (char c : std::string("b*")) digitar(*nome, c);  // "*" is refused
        vistos.push_back(nome->text().toStdString());
        janela.findChild<QPushButton*>("ok")->click();
    });
    dialogo.mostrarModal();
    EXPECT_EQ(vistos, (std::vector<std::string>{"Open: ", "2", "3", "b"}));
    EXPECT_EQ(aceito, "b|b.kvc");  // the typed text selected its file
    EXPECT_EQ(pedidos.back(), "/nowhere|*.*");

    // ESC and the close box both cancel.
    quandoAbrir("dialogoArquivos", [](QDialog& janela) { janela.findChild<QPushButton*>("esc")->click(); });
    dialogo.mostrarModal();
    quandoAbrir("dialogoArquivos", [](QDialog& janela) { janela.close(); });
    dialogo.mostrarModal();
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(escs, 2);
    EXPECT_FALSE(dialogo.aberto());
}

}  // namespace

// Enter in the name box confirms once a press: the key's repeats (a key held,
// or its release lost) do not confirm again the window that opened, so no
// window opens and closes round and round; a press after them does.
TEST(DialogoArquivos, EnterConfirmsOncePerPress) {
    DialogoArquivos dialogo;
    int oks = 0;
    dialogo.aoOk = [&] { ++oks; };
    dialogo.aoEsc = [&] { dialogo.fechar(); };
    dialogo.definir({"Open: ", "/nowhere", {"*.*"}, "/nowhere/a.dxf", 0, 0, true});
    quandoAbrir("dialogoArquivos", [&](QDialog& janela) {
        auto* nome = janela.findChild<QLineEdit*>("nome");
        const auto enter = [nome](bool repetida) {
            QKeyEvent tecla(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), repetida);
            QApplication::sendEvent(nome, &tecla);
        };
        enter(false);
        for (int i = 0; i < 5; ++i) enter(true);
        EXPECT_EQ(oks, 1);
        enter(false);
        EXPECT_EQ(oks, 2);
        janela.findChild<QPushButton*>("esc")->click();
    });
    dialogo.mostrarModal();
    EXPECT_EQ(oks, 2);
}

// Qt's own texts (the standard buttons of the program's message boxes, the
// colour dialog, the context menu of a text box) follow the language handed
// to the application, and go back to English when it changes back.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QFile>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <memory>
#include <set>
#include <string>

#include "platform/interacao.h"
#include "platform/roteiro.h"
#include "platform/widgets/aplicacao.h"
#include "platform/widgets/caixas.h"

using namespace plataforma;

namespace {

bool traducaoInstalada(const char* arquivo) {
    return QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/" + arquivo);
}

// The captions of a text box's context menu, without their shortcuts.
std::set<std::string> legendasMenuTexto() {
    QLineEdit caixa;
    std::unique_ptr<QMenu> menu(caixa.createStandardContextMenu());
    std::set<std::string> legendas;
    for (QAction* acao : menu->actions())
        if (!acao->isSeparator()) legendas.insert(acao->text().section('\t', 0, 0).toStdString());
    return legendas;
}

std::set<std::string> legendasBotoes(const QWidget& janela) {
    std::set<std::string> legendas;
    for (const QAbstractButton* botao : janela.findChildren<QAbstractButton*>())
        if (!botao->text().isEmpty()) legendas.insert(botao->text().toStdString());
    return legendas;
}

// The buttons of the program's own Yes/No/Cancel box as it shows itself,
// read and then closed while it waits.
std::set<std::string> legendasCaixaSimNaoCancelar() {
    roteiro::limpar();
    roteiro::desativar();
    std::set<std::string> legendas;
    QTimer::singleShot(20, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* caixa = qobject_cast<QMessageBox*>(w); caixa && caixa->isVisible()) {
                legendas = legendasBotoes(*caixa);
                caixa->button(QMessageBox::Cancel)->click();
            }
    });
    const int resposta = mostrarCaixa("?", Botoes::simNaoCancelar, Icone::pergunta, "Orvane");
    roteiro::ativar();
    EXPECT_EQ(resposta, respostaCancelar);
    return legendas;
}

class TextosQt : public ::testing::Test {
protected:
    void TearDown() override { traduzirTextosQt("en_US"); }
};

struct CasoIdioma {
    const char* local;
    const char* arquivo;  // Qt's translation that serves the locale
    // Expected captions, as Qt's translators wrote them.
    const char* desfazer;
    const char* colar;
    const char* sim;
    const char* cancelar;
    const char* corDaTela;
};

const CasoIdioma casos[] = {
    {"pt_BR", "qtbase_pt_BR.qm", "&Desfazer", "C&olar", "&Sim", "Cancelar", "&Selecionar cor na tela"},
    {"it_IT", "qtbase_it.qm", "Ann&ulla", "&Incolla", "&S\xC3\xAC", "Annulla", "&Preleva un colore dallo schermo"},
    {"es_ES", "qtbase_es.qm", "&Deshacer", "&Pegar", "&S\xC3\xAD", "Cancelar", "Tomar un color de la &pantalla"},
};

TEST_F(TextosQt, QtDialogsMenusAndBoxButtonsSpeakTheLanguageGiven) {
    for (const CasoIdioma& caso : casos)
        if (!traducaoInstalada(caso.arquivo))
            GTEST_SKIP() << "Qt's translation " << caso.arquivo << " is not installed (package qt6-translations-l10n)";
    for (const CasoIdioma& caso : casos) {
        SCOPED_TRACE(caso.local);
        ASSERT_TRUE(traduzirTextosQt(caso.local));
        const std::set<std::string> menu = legendasMenuTexto();
        EXPECT_TRUE(menu.count(caso.desfazer)) << "context menu lacks " << caso.desfazer;
        EXPECT_TRUE(menu.count(caso.colar)) << "context menu lacks " << caso.colar;
        EXPECT_FALSE(menu.count("&Undo"));

        const std::set<std::string> caixa = legendasCaixaSimNaoCancelar();
        EXPECT_TRUE(caixa.count(caso.sim)) << "message box lacks " << caso.sim;
        EXPECT_TRUE(caixa.count(caso.cancelar)) << "message box lacks " << caso.cancelar;
        EXPECT_FALSE(caixa.count("Cancel"));

        QColorDialog cor;
        const std::set<std::string> dialogo = legendasBotoes(cor);
        EXPECT_TRUE(dialogo.count(caso.corDaTela)) << "colour dialog lacks " << caso.corDaTela;
        EXPECT_TRUE(dialogo.count(caso.cancelar)) << "colour dialog lacks " << caso.cancelar;
    }
}

// A later language replaces the earlier one whole, English included.
TEST_F(TextosQt, ALaterLanguageReplacesTheEarlierOne) {
    if (!traducaoInstalada("qtbase_pt_BR.qm") || !traducaoInstalada("qtbase_it.qm"))
        GTEST_SKIP() << "Qt's Portuguese or Italian translations are not installed (package qt6-translations-l10n)";
    ASSERT_TRUE(traduzirTextosQt("pt_BR"));
    ASSERT_TRUE(traduzirTextosQt("it_IT"));
    std::set<std::string> menu = legendasMenuTexto();
    EXPECT_TRUE(menu.count("Ann&ulla"));
    EXPECT_FALSE(menu.count("&Desfazer"));
    traduzirTextosQt("en_US");
    menu = legendasMenuTexto();
    EXPECT_TRUE(menu.count("&Undo"));
    EXPECT_TRUE(menu.count("&Paste"));
}

// A language Qt has no translation for leaves Qt's English, and says so
// only to the caller.
TEST_F(TextosQt, ALanguageWithoutTranslationsLeavesEnglish) {
    if (traducaoInstalada("qtbase_pt_BR.qm")) ASSERT_TRUE(traduzirTextosQt("pt_BR"));
    EXPECT_FALSE(traduzirTextosQt("xx_YY"));
    const std::set<std::string> menu = legendasMenuTexto();
    EXPECT_TRUE(menu.count("&Undo"));
    EXPECT_TRUE(menu.count("&Paste"));
}

}  // namespace

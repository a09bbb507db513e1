// The parameter panel's one window, which the calculator shares: four tabs
// (0 the calculator's keys, 1 the variables grid, 2 the parameter rows, 3 the
// rows of a sub-table opened from a row of tab 2), the
// section picture beside them and one OK and one ESC under them. Whoever is
// open answers the buttons and the variables grid: the calculator while it
// runs (also over a parameter dialog that called it), else the parameter
// page. Internal to platform/.
#pragma once
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/dialogo_interno.h"

namespace plataforma {

// A button that also reports a right click.
class BotaoDireitoQt : public QPushButton {
public:
    std::function<void()> direito;
    using QPushButton::QPushButton;

protected:
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::RightButton && direito) {
            direito();
            return;
        }
        QPushButton::mousePressEvent(e);
    }
};

class JanelaPainel {
public:
    static constexpr int abaCalculadora = 0, abaVariaveis = 1, abaParametros = 2, abaAninhada = 3;

    // What each owner does with the shared buttons, keys and grid.
    struct Dono {
        std::function<void()> ok, esc, okDireito, f1;
        std::function<void(int linha, int coluna)> variavel;
        std::function<void(int nova, int anterior)> aba;  // the tab shown changed (by hand or by code)
    };
    Dono calculadora, parametros;
    bool calculadoraAberta = false;  // the calculator answers while it runs

    DialogoQt janela;
    QTabWidget* abas = new QTabWidget;
    QWidget* paginaCalculadora = new QWidget;
    QTableWidget* grade = new QTableWidget;
    QWidget* paginaParametros = new QWidget;
    QWidget* paginaAninhada = new QWidget;
    int abaAnterior = abaParametros;  // the tab shown before the last change
    QHBoxLayout* botoes = new QHBoxLayout;
    QHBoxLayout* lado = new QHBoxLayout;  // the tabs and what stands beside them
    BotaoDireitoQt* ok = new BotaoDireitoQt(QStringLiteral("OK"));
    QPushButton* esc = new QPushButton(QStringLiteral("ESC"));
    QPushButton* ajuda = new QPushButton(QStringLiteral("?"));  // the parameter page's picture

    static JanelaPainel& instancia() {
        static JanelaPainel* unica = new JanelaPainel;
        return *unica;
    }

    const Dono& dono() const { return calculadoraAberta ? calculadora : parametros; }

    void definirVariaveis(const std::vector<std::vector<std::string>>& celulas, const std::string& legendaVariaveis) {
        abas->setTabText(abaVariaveis, QString::fromStdString(legendaVariaveis));
        int colunas = 2;
        for (const auto& l : celulas) colunas = std::max(colunas, static_cast<int>(l.size()));
        grade->clearContents();
        grade->setRowCount(std::max(2, static_cast<int>(celulas.size())));
        grade->setColumnCount(colunas);
        for (size_t l = 0; l < celulas.size(); ++l)
            for (size_t c = 0; c < celulas[l].size(); ++c) {
                auto* item = new QTableWidgetItem(QString::fromStdString(celulas[l][c]));
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                if (l == 0) item->setBackground(grade->palette().button());
                grade->setItem(static_cast<int>(l), static_cast<int>(c), item);
            }
    }
    std::string textoVariavel(int l, int c) const {
        const QTableWidgetItem* i = grade->item(l, c);
        return i ? i->text().toStdString() : std::string();
    }
    void clicarVariavel(int l, int c) {
        if (l >= 0 && c >= 0 && l < grade->rowCount() && c < grade->columnCount()) grade->setCurrentCell(l, c);
        if (dono().variavel) dono().variavel(l, c);
    }
    // The window's picture as it is laid out, whole: a window that has not
    // been shown yet takes the size its pages ask for (a screen too small
    // for it does not cut the picture).
    bool capturar(const std::string& arquivo) {
        // The layouts learn of a changed page through posted requests, which
        // a window never shown does not process: every size is asked afresh.
        for (QWidget* w : janela.findChildren<QWidget*>()) w->updateGeometry();
        for (QLayout* l : janela.findChildren<QLayout*>()) l->invalidate();
        if (QLayout* l = janela.layout()) {
            l->invalidate();
            l->activate();
        }
        janela.resize(janela.size().expandedTo(janela.sizeHint()).expandedTo(janela.minimumSizeHint()));
        return janela.grab().save(QString::fromStdString(arquivo), "PNG");
    }
    // A tab that is disabled is not shown.
    void mostrar(int aba) {
        if (aba >= 0 && aba < abas->count() && abas->isTabEnabled(aba)) abas->setCurrentIndex(aba);
    }

private:
    int abaAtualConhecida = abaCalculadora;

    JanelaPainel() {
        abas->addTab(paginaCalculadora, QString());
        abas->addTab(grade, QString());
        abas->addTab(paginaParametros, QString());
        abas->addTab(paginaAninhada, QString());
        abas->setTabEnabled(abaAninhada, false);
        QObject::connect(abas, &QTabWidget::currentChanged, [this](int nova) {
            const int anterior = abaAtualConhecida;
            abaAtualConhecida = nova;
            abaAnterior = anterior;
            if (dono().aba) dono().aba(nova, anterior);
        });
        grade->horizontalHeader()->setVisible(false);
        grade->verticalHeader()->setVisible(false);
        grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grade->setSelectionMode(QAbstractItemView::SingleSelection);
        QObject::connect(grade, &QTableWidget::cellClicked, [this](int l, int c) {
            if (dono().variavel) dono().variavel(l, c);
        });
        auto* coluna = new QVBoxLayout;
        janela.setLayout(lado);
        lado->addLayout(coluna);
        coluna->addWidget(abas);
        botoes->addWidget(ajuda);
        ajuda->hide();
        ajuda->setAutoDefault(false);
        botoes->addStretch();
        botoes->addWidget(ok);
        botoes->addWidget(esc);
        coluna->addLayout(botoes);
        ok->setAutoDefault(false);
        esc->setAutoDefault(false);
        QObject::connect(ok, &QPushButton::clicked, [this] {
            if (dono().ok) dono().ok();
        });
        QObject::connect(esc, &QPushButton::clicked, [this] {
            if (dono().esc) dono().esc();
        });
        ok->direito = [this] {
            if (dono().okDireito) dono().okDireito();
        };
        janela.pedirFechar = [this] {
            if (dono().esc) dono().esc();
        };
        auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), &janela);
        f1->setContext(Qt::WindowShortcut);
        QObject::connect(f1, &QShortcut::activated, [this] {
            if (dono().f1) dono().f1();
        });
        definirVariaveis({}, "");
    }
};

}  // namespace plataforma

// The variables page that the calculator and the parameter panel show beside
// their own page: two tabs, the second a read-only grid of the variables
// whose clicked cell goes to the owner. Internal to platform/.
#pragma once
#include <QHeaderView>
#include <QTabWidget>
#include <QTableWidget>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace plataforma {

// Wraps a page supplied by the caller in a tab widget and refills a text grid beside it on each
// definir call. Cell clicks, from the user or from clicar, leave through clicou, which may stay
// empty. The constructor's connection keeps this object's address, so the object must stay in
// place while the grid can emit clicks.
class AbaVariaveis {
public:
    QTabWidget* abas = new QTabWidget;
    QTableWidget* grade = new QTableWidget;
    std::function<void(int linha, int coluna)> clicou;

    // `pagina` becomes tab 0; the variables grid tab 1.
    explicit AbaVariaveis(QWidget* pagina) {
        abas->addTab(pagina, QString());
        abas->addTab(grade, QString());
        grade->horizontalHeader()->setVisible(false);
        grade->verticalHeader()->setVisible(false);
        grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grade->setSelectionMode(QAbstractItemView::SingleSelection);
        QObject::connect(grade, &QTableWidget::cellClicked, [this](int l, int c) {
            if (clicou) clicou(l, c);
        });
        definir({}, "", "");
    }

    void definir(const std::vector<std::vector<std::string>>& celulas, const std::string& legendaPagina,
                 const std::string& legendaVariaveis) {
        abas->setTabText(0, QString::fromStdString(legendaPagina));
        abas->setTabText(1, QString::fromStdString(legendaVariaveis));
        int colunas = 2;
        // Rows may differ in length, so the widest one sets the column count, never below 2: rows
        // of 3 and 1 cells give a 2 by 3 grid whose unfilled cells have no item.
        for (const auto& l : celulas) colunas = std::max(colunas, static_cast<int>(l.size()));
        // Deletes the old items first; resizing alone would keep old text in cells that the new
        // rows leave unfilled.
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
    void habilitar(bool habilitada) { abas->setTabEnabled(1, habilitada); }
    bool habilitada() const { return abas->isTabEnabled(1); }
    int atual() const { return abas->currentIndex(); }
    void mostrar(int aba) {
        if (aba == 0 || (aba == 1 && habilitada())) abas->setCurrentIndex(aba);
    }
    std::string texto(int l, int c) const {
        // Null for an unfilled cell or a position outside the grid; both read as empty text.
        const QTableWidgetItem* i = grade->item(l, c);
        return i ? i->text().toStdString() : std::string();
    }
    void clicar(int l, int c) {
        // setCurrentCell does not emit cellClicked, so clicou is called directly below, even for a
        // position outside the grid.
        if (l >= 0 && c >= 0 && l < grade->rowCount() && c < grade->columnCount()) grade->setCurrentCell(l, c);
        if (clicou) clicou(l, c);
    }
};

}  // namespace plataforma

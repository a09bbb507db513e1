// Qt implementation of the parameter panel's window: a grid of label and
// value rows under a page title, with OK and ESC.
#include "platform/painel_parametros.h"

#include <QBrush>
#include <algorithm>
#include <QColor>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/aba_variaveis.h"
#include "platform/dialogo_interno.h"
#include "platform/roteiro.h"

namespace plataforma {

namespace {

QColor corDoValor(int32_t cor) { return QColor(cor & 0xFF, (cor >> 8) & 0xFF, (cor >> 16) & 0xFF); }

// The grid: Enter on a row asks for its action (the label's double click),
// so that the keyboard reaches every row the mouse does.
class GradeQt : public QTableWidget {
public:
    std::function<void(int linha)> enter;
    bool editando() const { return state() == QAbstractItemView::EditingState; }

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && state() != QAbstractItemView::EditingState &&
            currentRow() >= 0) {
            if (enter) enter(currentRow());
            return;
        }
        QTableWidget::keyPressEvent(e);
    }
};

}  // namespace

struct PainelParametros::Dados {
    DialogoQt janela;
    QLabel* legenda = new QLabel;
    GradeQt* grade = new GradeQt;
    AbaVariaveis variaveis{grade};
    QPushButton* ok = new QPushButton(QStringLiteral("OK"));
    QPushButton* esc = new QPushButton(QStringLiteral("ESC"));
    std::string nome;
    std::vector<Linha> linhas;
    bool bloquear = false;  // the grid is being written by code
    bool aberto = false;    // between mostrarModal and fechar
    bool respondeu = false; // OK or ESC was pressed during a scripted step

    void mostrarLinha(int i) {
        const Linha& l = linhas[static_cast<size_t>(i)];
        bloquear = true;
        // The row's cells are rewritten in place: a cell being edited keeps its editor.
        QTableWidgetItem* rotulo = grade->item(i, 0);
        QTableWidgetItem* valor = grade->item(i, 1);
        if (!rotulo) grade->setItem(i, 0, rotulo = new QTableWidgetItem);
        if (!valor) grade->setItem(i, 1, valor = new QTableWidgetItem);
        rotulo->setText(QString::fromStdString(l.rotulo));
        valor->setText(QString::fromStdString(l.marcada ? std::string("\u2714") : l.valor));
        QFont fonte = grade->font();
        fonte.setBold(l.negrito);
        rotulo->setFont(fonte);
        rotulo->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        valor->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        const QColor texto = l.desabilitada ? QColor(128, 128, 128) : QColor(0, 0, 0);
        rotulo->setForeground(texto);
        rotulo->setBackground(grade->palette().button());
        valor->setForeground(texto);
        if (l.corValor >= 0) {
            valor->setForeground(corDoValor(l.corValor));
            valor->setBackground(corDoValor(l.corValor));
        } else {
            valor->setBackground(QBrush());
        }
        rotulo->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        Qt::ItemFlags bandeiras = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (l.digitavel && !l.desabilitada) bandeiras |= Qt::ItemIsEditable;
        valor->setFlags(bandeiras);
        rotulo->setToolTip(QString::fromStdString(l.dica));
        valor->setToolTip(QString::fromStdString(l.dica));
        bloquear = false;
    }
};

PainelParametros::PainelParametros() : dados_(std::make_unique<Dados>()) {
    Dados& d = *dados_;
    auto* coluna = new QVBoxLayout(&d.janela);
    QFont titulo = d.legenda->font();
    titulo.setBold(true);
    d.legenda->setFont(titulo);
    coluna->addWidget(d.legenda);
    coluna->addWidget(d.variaveis.abas);
    d.variaveis.clicou = [this](int l, int c) {
        if (aoClicarVariavel) aoClicarVariavel(l, c);
    };
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(d.ok);
    botoes->addWidget(d.esc);
    coluna->addLayout(botoes);
    d.grade->setColumnCount(2);
    d.grade->horizontalHeader()->hide();
    d.grade->verticalHeader()->hide();
    d.grade->setColumnWidth(0, 200);
    d.grade->setColumnWidth(1, 200);
    d.grade->setSelectionMode(QAbstractItemView::SingleSelection);
    d.grade->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked |
                             QAbstractItemView::AnyKeyPressed);
    // The value being edited shows on yellow, as the panel's overlay editor.
    d.grade->setStyleSheet(QStringLiteral("QTableWidget QLineEdit { background: yellow; color: black; }"
                                          "QTableWidget::item:selected { background: yellow; color: black; }"));
    d.ok->setAutoDefault(false);
    d.esc->setAutoDefault(false);

    QObject::connect(d.grade, &QTableWidget::itemChanged, [this](QTableWidgetItem* item) {
        Dados& e = *dados_;
        if (e.bloquear || item->column() != 1) return;
        const int i = item->row();
        if (i < 0 || i >= static_cast<int>(e.linhas.size())) return;
        e.linhas[static_cast<size_t>(i)].valor = item->text().toStdString();
        if (aoDigitar) aoDigitar(i, e.linhas[static_cast<size_t>(i)].valor);
    });
    QObject::connect(d.grade, &QTableWidget::cellClicked, [this](int i, int coluna) {
        if (coluna == 1) clicar(i);
    });
    QObject::connect(d.grade, &QTableWidget::cellDoubleClicked, [this](int i, int coluna) {
        if (coluna == 0) acionar(i);
    });
    d.grade->enter = [this](int i) {
        const Linha& l = dados_->linhas[static_cast<size_t>(i)];
        if (l.digitavel) acionar(i);
        else clicar(i);
    };
    QObject::connect(d.ok, &QPushButton::clicked, [this] { pressionarOk(); });
    QObject::connect(d.esc, &QPushButton::clicked, [this] { pressionarEsc(); });
    d.janela.pedirFechar = [this] { pressionarEsc(); };
}

PainelParametros::~PainelParametros() = default;

void PainelParametros::definir(const std::string& nome, const std::string& legenda, const std::vector<Linha>& linhas) {
    Dados& d = *dados_;
    d.nome = nome;
    d.linhas = linhas;
    d.legenda->setText(QString::fromStdString(legenda));
    d.bloquear = true;
    d.grade->clearContents();
    d.grade->setRowCount(static_cast<int>(linhas.size()));
    d.bloquear = false;
    for (int i = 0; i < static_cast<int>(linhas.size()); ++i) d.mostrarLinha(i);
    int altura = 2 * d.grade->frameWidth() + 2;
    for (int i = 0; i < d.grade->rowCount(); ++i) altura += d.grade->rowHeight(i);
    d.grade->setMinimumHeight(std::min(altura, 600));
    d.grade->setMinimumWidth(d.grade->columnWidth(0) + d.grade->columnWidth(1) + 4);
}

void PainelParametros::definirLinha(int linha, const Linha& dados) {
    if (linha < 0 || linha >= contar()) return;
    dados_->linhas[static_cast<size_t>(linha)] = dados;
    dados_->mostrarLinha(linha);
}

int PainelParametros::contar() const { return static_cast<int>(dados_->linhas.size()); }

const PainelParametros::Linha& PainelParametros::linha(int linha) const {
    return dados_->linhas.at(static_cast<size_t>(linha));
}

int PainelParametros::linhaAtual() const { return dados_->grade->currentRow(); }

void PainelParametros::definirLinhaAtual(int linha) {
    if (linha < 0 || linha >= contar()) return;
    Dados& d = *dados_;
    d.bloquear = true;
    d.grade->setCurrentCell(linha, 1);
    d.bloquear = false;
    if (d.aberto && d.janela.isVisible() && d.grade->item(linha, 1) &&
        (d.grade->item(linha, 1)->flags() & Qt::ItemIsEditable))
        d.grade->editItem(d.grade->item(linha, 1));
}

void PainelParametros::definirOkHabilitado(bool habilitado) { dados_->ok->setEnabled(habilitado); }

void PainelParametros::digitar(int linha, const std::string& texto) {
    if (linha < 0 || linha >= contar()) return;
    const Linha& l = dados_->linhas[static_cast<size_t>(linha)];
    if (l.desabilitada) return;
    if (!l.digitavel) {
        // A key on a row that is not typed acts as a click.
        clicar(linha);
        return;
    }
    // Through the cell, as a keystroke would: the change reaches aoDigitar.
    if (QTableWidgetItem* item = dados_->grade->item(linha, 1)) item->setText(QString::fromStdString(texto));
}

void PainelParametros::clicar(int linha) {
    if (linha < 0 || linha >= contar()) return;
    const Linha& l = dados_->linhas[static_cast<size_t>(linha)];
    dados_->grade->setCurrentCell(linha, 1);
    if (l.desabilitada || l.digitavel) return;
    if (aoClicar) aoClicar(linha);
}

void PainelParametros::acionar(int linha) {
    if (linha < 0 || linha >= contar() || dados_->linhas[static_cast<size_t>(linha)].desabilitada) return;
    if (aoAcao) aoAcao(linha);
}

void PainelParametros::definirVariaveis(const std::vector<std::vector<std::string>>& celulas, const std::string& legendaPagina,
                              const std::string& legendaVariaveis) {
    dados_->variaveis.definir(celulas, legendaPagina, legendaVariaveis);
}
void PainelParametros::definirAbaVariaveisHabilitada(bool habilitada) { dados_->variaveis.habilitar(habilitada); }
bool PainelParametros::abaVariaveisHabilitada() const { return dados_->variaveis.habilitada(); }
int PainelParametros::abaAtual() const { return dados_->variaveis.atual(); }
void PainelParametros::definirAbaAtual(int aba) { dados_->variaveis.mostrar(aba); }
std::string PainelParametros::textoVariavel(int linha, int coluna) const { return dados_->variaveis.texto(linha, coluna); }
void PainelParametros::clicarVariavel(int linha, int coluna) { dados_->variaveis.clicar(linha, coluna); }

void PainelParametros::pressionarOk() {
    dados_->respondeu = true;
    if (dados_->ok->isEnabled() && aoOk) aoOk();
}

void PainelParametros::pressionarEsc() {
    dados_->respondeu = true;
    if (aoEsc) aoEsc();
}

void PainelParametros::mostrarModal() {
    Dados& d = *dados_;
    if (roteiro::ativo()) {
        roteiro::Registro registro;
        registro.tipo = "parametros";
        registro.titulo = d.nome;
        for (const Linha& l : d.linhas) {
            if (!registro.texto.empty()) registro.texto += "\n";
            registro.texto += l.rotulo + "\t" + (l.marcada ? std::string(".") : l.valor);
        }
        // The step's action runs inside consumir, while the panel counts as open.
        d.aberto = true;
        d.respondeu = false;
        const roteiro::Passo passo = roteiro::consumir("parametros", registro);
        if (!passo.texto.empty() && aoTextoRoteiro) aoTextoRoteiro(passo.texto);
        if (!d.respondeu) {
            if (passo.resposta != 0) pressionarOk();
            else pressionarEsc();
        }
        d.aberto = false;
        return;
    }
    d.aberto = true;
    d.janela.adjustSize();
    d.grade->setFocus();
    d.janela.exec();
    d.aberto = false;
}

void PainelParametros::fechar() {
    Dados& d = *dados_;
    if (d.grade->editando()) d.grade->setFocus();
    d.aberto = false;
    if (d.janela.isVisible()) d.janela.accept();
}

bool PainelParametros::visivel() const { return dados_->aberto; }

bool PainelParametros::salvarPng(const std::string& caminho) {
    Dados& d = *dados_;
    d.janela.adjustSize();
    return d.janela.grab().save(QString::fromStdString(caminho), "PNG");
}

}  // namespace plataforma

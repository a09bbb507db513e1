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
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/janela_painel.h"
#include "platform/roteiro.h"

namespace plataforma {

namespace {

// The colour is packed with red in the low byte, green in the next and blue in the third: 255
// gives pure red and 0xFF0000 pure blue. A negative value means no colour, and mostrarLinha
// filters it out before calling here.
QColor corDoValor(int32_t cor) { return QColor(cor & 0xFF, (cor >> 8) & 0xFF, (cor >> 16) & 0xFF); }

// The grid: Enter on a row asks for its action (the label's double click),
// so that the keyboard reaches every row the mouse does.
class GradeQt : public QTableWidget {
public:
    std::function<void(int linha)> enter;
    std::function<void(int linha)> passou;
    // state() is protected in Qt's item view, so the subclass exposes the one answer fechar needs.
    bool editando() const { return state() == QAbstractItemView::EditingState; }

protected:
    void mouseMoveEvent(QMouseEvent* e) override {
        // The table handles the move first, so its own mouse behaviour is kept. rowAt gives -1
        // below the last row, and that -1 is passed on as it is.
        QTableWidget::mouseMoveEvent(e);
        if (passou) passou(rowAt(static_cast<int>(e->position().y())));
    }
    void keyPressEvent(QKeyEvent* e) override {
        // While a cell is being edited, Enter goes to the table's own handling. currentRow() is -1
        // when there is no current cell, so the callback gets a real row.
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && state() != QAbstractItemView::EditingState &&
            currentRow() >= 0) {
            if (enter) enter(currentRow());
            return;
        }
        QTableWidget::keyPressEvent(e);
    }
};

// Left wins when both buttons are held. 0 stands for no button and also for others, such as the
// middle one.
int botaoDe(Qt::MouseButtons b) { return (b & Qt::LeftButton) ? 1 : (b & Qt::RightButton) ? 2 : 0; }

// A label that reports the mouse: the section picture and its row markers.
class RotuloMouse : public QLabel {
public:
    std::function<void(int tipo, int botao, int x, int y)> evento;  // 0 down, 1 move, 2 up, 3 click
    // Without tracking, Qt sends moves only while a button is held; with it, evento also hears
    // plain hovering, as type 1 with button 0.
    explicit RotuloMouse(QWidget* pai = nullptr) : QLabel(pai) { setMouseTracking(true); }

protected:
    void mousePressEvent(QMouseEvent* e) override {
        // The base handler is not called, so the event stays accepted and does not go on to the
        // parent. A press on a marker is therefore not reported a second time by the picture under
        // it.
        if (evento) evento(0, botaoDe(e->button()), static_cast<int>(e->position().x()), static_cast<int>(e->position().y()));
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        // A move carries no button of its own in button(), so the held ones are read from
        // buttons().
        if (evento) evento(1, botaoDe(e->buttons()), static_cast<int>(e->position().x()), static_cast<int>(e->position().y()));
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        const int x = static_cast<int>(e->position().x()), y = static_cast<int>(e->position().y());
        if (!evento) return;
        evento(2, botaoDe(e->button()), x, y);
        // A click is a left release still inside the label, reported after the release itself. On
        // a label 20 wide, a release at x = 25 after a drag sends type 2 but no type 3.
        if (e->button() == Qt::LeftButton && rect().contains(x, y)) evento(3, 1, x, y);
    }
};

}  // namespace

// The state behind the panel. The window, its tabs and its buttons belong to the shared
// JanelaPainel; the rows in linhas are the real data and the grid is drawn from them. painel has
// to stay the first member, because janela, ok and ajuda are initialised from it.
struct PainelParametros::Dados {
    JanelaPainel& painel = JanelaPainel::instancia();
    DialogoQt& janela = painel.janela;
    // The two pages of rows: 0 the main page on tab 2, 1 the nested page on tab 3.
    struct Pagina {
        // Created without a parent; the constructor's layouts hand the label and the grid over to
        // their tab page.
        QLabel* legenda = new QLabel;
        GradeQt* grade = new GradeQt;
        std::string nome;
        std::vector<Linha> linhas;
    };
    Pagina paginas[2];
    int kp = 0;  // the page the rows' calls address
    // Row calls go through here, so the same row number means a different row after definirPagina.
    Pagina& pg() { return paginas[kp]; }
    const Pagina& pg() const { return paginas[kp]; }
    BotaoDireitoQt* ok = painel.ok;
    QPushButton* ajuda = painel.ajuda;
    RotuloMouse* figura = new RotuloMouse;
    std::vector<RotuloMouse*> marcadores;  // marker n at n - 1, children of the picture
    // Counted from 1, with 0 for none: marker n goes with row n - 1 of the main page.
    int realcado = 0;
    // Kept apart from the widget, whose own isVisible() would also depend on the window being on
    // screen.
    bool figuraVisivel = false;
    // Markers are numbered from 1; a number outside the list gives a null pointer, which the
    // callers test.
    RotuloMouse* marcador(int n) const {
        return n >= 1 && n <= static_cast<int>(marcadores.size()) ? marcadores[static_cast<size_t>(n - 1)] : nullptr;
    }
    // While it is true the itemChanged handler ignores changes. It does not nest: mostrarLinha
    // leaves it false, so a caller that needs it afterwards has to set it again.
    bool bloquear = false;  // the grid is being written by code
    bool aberto = false;    // between mostrarModal and fechar
    // Tells mostrarModal not to press OK or ESC a second time.
    bool respondeu = false; // OK or ESC was pressed during a scripted step

    // Draws row i of the addressed page from linhas into its two cells, creating the cells when
    // definir has just cleared them. The caller must have checked that i is in range.
    void mostrarLinha(int i) {
        Pagina& p = pg();
        const Linha& l = p.linhas[static_cast<size_t>(i)];
        GradeQt* grade = p.grade;
        // The calls below raise itemChanged. Unblocked, the handler would take the drawn text for
        // typing and store it, so a marked row would have its valor replaced by the tick.
        bloquear = true;
        // The row's cells are rewritten in place: a cell being edited keeps its editor.
        QTableWidgetItem* rotulo = grade->item(i, 0);
        QTableWidgetItem* valor = grade->item(i, 1);
        if (!rotulo) grade->setItem(i, 0, rotulo = new QTableWidgetItem);
        if (!valor) grade->setItem(i, 1, valor = new QTableWidgetItem);
        rotulo->setText(QString::fromStdString(l.rotulo));
        // A marked row shows the tick in place of its value; valor itself stays untouched in
        // linhas.
        valor->setText(QString::fromStdString(l.marcada ? std::string("\u2714") : l.valor));
        QFont fonte = grade->font();
        fonte.setBold(l.negrito);
        rotulo->setFont(fonte);
        rotulo->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        valor->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        const QColor texto = l.desabilitada ? QColor(128, 128, 128) : QColor(0, 0, 0);
        rotulo->setForeground(texto);
        // The markers belong to the main page.
        const bool amarelo = kp == 0 && i == realcado - 1;
        // With realcado at 3, the label of row index 2 turns yellow; the other labels keep the
        // button colour of the palette.
        rotulo->setBackground(amarelo ? QBrush(QColor(255, 255, 0)) : grade->palette().button());
        valor->setForeground(texto);
        if (l.corValor >= 0) {
            // Text and background get the same colour, so the cell looks like a plain swatch and
            // its text cannot be read.
            valor->setForeground(corDoValor(l.corValor));
            valor->setBackground(corDoValor(l.corValor));
        } else {
            // Removes the swatch that an earlier content of the row may have left, since the cells
            // are reused.
            valor->setBackground(QBrush());
        }
        rotulo->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        // A disabled row stays enabled and selectable for Qt and merely looks grey; clicar,
        // acionar and digitar are what refuse to act on it. Only a typed row that is not disabled
        // lets an editor open.
        Qt::ItemFlags bandeiras = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (l.digitavel && !l.desabilitada) bandeiras |= Qt::ItemIsEditable;
        valor->setFlags(bandeiras);
        rotulo->setToolTip(QString::fromStdString(l.dica));
        valor->setToolTip(QString::fromStdString(l.dica));
        bloquear = false;
    }
};

// Connects the panel to the shared window. Handlers test the public callbacks when they fire, not
// here, so the owner may set them after construction and may leave some empty.
PainelParametros::PainelParametros() : dados_(std::make_unique<Dados>()) {
    Dados& d = *dados_;
    d.painel.lado->addWidget(d.figura, 0, Qt::AlignTop);
    d.figura->hide();
    d.figura->evento = [this](int tipo, int botao, int x, int y) { eventoFigura(tipo, botao, x, y); };
    JanelaPainel::Dono& dono = d.painel.parametros;
    dono.ok = [this] { pressionarOk(); };
    dono.esc = [this] { pressionarEsc(); };
    dono.okDireito = [this] { pressionarOkDireito(); };
    dono.f1 = [this] { pressionarF1(); };
    dono.variavel = [this](int l, int c) {
        if (aoClicarVariavel) aoClicarVariavel(l, c);
    };
    dono.aba = [this](int nova, int anterior) {
        if (aoMudarAba) aoMudarAba(nova, anterior);
    };
    // Both pages are built alike. Each handler captures its own k and compares it with kp, which
    // keeps the page not being addressed silent.
    for (int k = 0; k < 2; ++k) {
        Dados::Pagina& pagina = d.paginas[k];
        QFont titulo = pagina.legenda->font();
        titulo.setBold(true);
        pagina.legenda->setFont(titulo);
        auto* coluna = new QVBoxLayout(k == 0 ? d.painel.paginaParametros : d.painel.paginaAninhada);
        coluna->addWidget(pagina.legenda);
        coluna->addWidget(pagina.grade);
        GradeQt* grade = pagina.grade;
        grade->setColumnCount(2);
        grade->horizontalHeader()->hide();
        grade->verticalHeader()->hide();
        grade->setColumnWidth(0, 200);
        grade->setColumnWidth(1, 200);
        grade->setSelectionMode(QAbstractItemView::SingleSelection);
        // With CurrentChanged, just moving onto an editable value cell opens its editor, so the
        // user can type at once.
        grade->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked |
                               QAbstractItemView::AnyKeyPressed);
        // The value being edited shows on yellow, as the panel's overlay editor.
        grade->setStyleSheet(QStringLiteral("QTableWidget QLineEdit { background: yellow; color: black; }"
                                            "QTableWidget::item:selected { background: yellow; color: black; }"));
        // Only the page the rows' calls address answers the hand.
        QObject::connect(grade, &QTableWidget::itemChanged, [this, k](QTableWidgetItem* item) {
            Dados& e = *dados_;
            if (e.bloquear || e.kp != k || item->column() != 1) return;
            const int i = item->row();
            if (i < 0 || i >= static_cast<int>(e.pg().linhas.size())) return;
            // The new text is stored before aoDigitar runs, so the callback already reads it
            // through linha(i). A callback that answers with definirLinha does not loop, because
            // mostrarLinha blocks the signal.
            e.pg().linhas[static_cast<size_t>(i)].valor = item->text().toStdString();
            if (aoDigitar) aoDigitar(i, e.pg().linhas[static_cast<size_t>(i)].valor);
        });
        QObject::connect(grade, &QTableWidget::cellClicked, [this, k](int i, int coluna) {
            if (dados_->kp == k && coluna == 1) clicar(i);
        });
        QObject::connect(grade, &QTableWidget::cellDoubleClicked, [this, k](int i, int coluna) {
            if (dados_->kp == k && coluna == 0) acionar(i);
        });
        QObject::connect(grade, &QTableWidget::currentCellChanged, [this, k](int i, int, int, int) {
            Dados& e = *dados_;
            // bloquear is not tested here: moving the current cell from code reports the row too.
            // The index is -1 when the grid loses its current cell.
            if (e.kp == k && i >= 0 && i < static_cast<int>(e.pg().linhas.size()) && aoEntrarLinha) aoEntrarLinha(i);
        });
        grade->enter = [this, k](int i) {
            if (dados_->kp != k) return;
            // i comes from the grid, whose row count definir keeps equal to the size of linhas.
            const Linha& l = dados_->pg().linhas[static_cast<size_t>(i)];
            // On a typed row a click has nothing to trigger, so Enter asks for the action; on the
            // others it acts as a click on the value.
            if (l.digitavel) acionar(i);
            else clicar(i);
        };
        grade->setMouseTracking(true);
        grade->passou = [this, k](int linha) {
            if (dados_->kp == k) passarLinha(linha);
        };
    }
    QObject::connect(d.ajuda, &QPushButton::clicked, [this] { pressionarAjuda(); });
}

// Defined here because unique_ptr needs the complete Dados to destroy it, and only this file has
// it.
PainelParametros::~PainelParametros() = default;

// Replaces the whole content of the addressed page. linhas is stored before the grid is touched,
// since mostrarLinha and the grid's handlers read from it.
void PainelParametros::definir(const std::string& nome, const std::string& legenda, const std::vector<Linha>& linhas) {
    Dados& d = *dados_;
    d.pg().nome = nome;
    d.pg().linhas = linhas;
    d.pg().legenda->setText(QString::fromStdString(legenda));
    d.bloquear = true;
    // Drops the old cells, so that mostrarLinha builds new ones and nothing of the former rows
    // remains.
    d.pg().grade->clearContents();
    d.pg().grade->setRowCount(static_cast<int>(linhas.size()));
    d.bloquear = false;
    for (int i = 0; i < static_cast<int>(linhas.size()); ++i) d.mostrarLinha(i);
    // The grid asks for the height of all its rows, up to 600. Ten rows of 30 with a frame of 1
    // give 2 + 2 + 300 = 304; thirty rows would give 904, so they get 600 and scroll.
    int altura = 2 * d.pg().grade->frameWidth() + 2;
    for (int i = 0; i < d.pg().grade->rowCount(); ++i) altura += d.pg().grade->rowHeight(i);
    d.pg().grade->setMinimumHeight(std::min(altura, 600));
    d.pg().grade->setMinimumWidth(d.pg().grade->columnWidth(0) + d.pg().grade->columnWidth(1) + 4);
}

// Redraws a single row without rebuilding the grid; a row outside the page is ignored.
void PainelParametros::definirLinha(int linha, const Linha& dados) {
    if (linha < 0 || linha >= contar()) return;
    dados_->pg().linhas[static_cast<size_t>(linha)] = dados;
    dados_->mostrarLinha(linha);
}

int PainelParametros::contar() const { return static_cast<int>(dados_->pg().linhas.size()); }

const PainelParametros::Linha& PainelParametros::linha(int linha) const {
    // Unlike the setters, a bad index throws std::out_of_range; a negative one becomes a huge
    // size_t and throws as well. The reference points into linhas, so it must not be kept across a
    // definir.
    return dados_->pg().linhas.at(static_cast<size_t>(linha));
}

int PainelParametros::linhaAtual() const { return dados_->pg().grade->currentRow(); }

void PainelParametros::definirLinhaAtual(int linha) {
    if (linha < 0 || linha >= contar()) return;
    Dados& d = *dados_;
    d.bloquear = true;
    d.pg().grade->setCurrentCell(linha, 1);
    d.bloquear = false;
    // The editor is opened only in a window that is really on screen: during a scripted step
    // aberto is true too, but there may be no window. The flag check leaves out rows that are
    // disabled or not typed.
    if (d.aberto && d.janela.isVisible() && d.pg().grade->item(linha, 1) &&
        (d.pg().grade->item(linha, 1)->flags() & Qt::ItemIsEditable))
        d.pg().grade->editItem(d.pg().grade->item(linha, 1));
}

void PainelParametros::definirPagina(int kp) {
    // Changes which page the row calls address, not the tab on display; other values are ignored.
    if (kp == 0 || kp == 1) dados_->kp = kp;
}
int PainelParametros::pagina() const { return dados_->kp; }

void PainelParametros::definirAbaHabilitada(int aba, bool habilitada) {
    if (aba >= 0 && aba < dados_->painel.abas->count()) dados_->painel.abas->setTabEnabled(aba, habilitada);
}
void PainelParametros::definirLegendaAba(int aba, const std::string& legenda) {
    if (aba >= 0 && aba < dados_->painel.abas->count())
        dados_->painel.abas->setTabText(aba, QString::fromStdString(legenda));
}
int PainelParametros::abaAnterior() const { return dados_->painel.abaAnterior; }

void PainelParametros::definirOkHabilitado(bool habilitado) { dados_->ok->setEnabled(habilitado); }

void PainelParametros::digitar(int linha, const std::string& texto) {
    if (linha < 0 || linha >= contar()) return;
    const Linha& l = dados_->pg().linhas[static_cast<size_t>(linha)];
    // Tested before the click below, so a key on a disabled row does not even move the current
    // cell.
    if (l.desabilitada) return;
    if (!l.digitavel) {
        // A key on a row that is not typed acts as a click.
        clicar(linha);
        return;
    }
    // Through the cell, as a keystroke would: the change reaches aoDigitar.
    if (QTableWidgetItem* item = dados_->pg().grade->item(linha, 1)) item->setText(QString::fromStdString(texto));
}

void PainelParametros::clicar(int linha) {
    if (linha < 0 || linha >= contar()) return;
    const Linha& l = dados_->pg().linhas[static_cast<size_t>(linha)];
    // The row becomes current even when it is disabled or typed, and this may call aoEntrarLinha
    // before aoClicar. Only the click itself is withheld from such rows.
    dados_->pg().grade->setCurrentCell(linha, 1);
    if (l.desabilitada || l.digitavel) return;
    if (aoClicar) aoClicar(linha);
}

void PainelParametros::acionar(int linha) {
    // Typed or not, a row can have an action; only a disabled or nonexistent one is refused.
    if (linha < 0 || linha >= contar() || dados_->pg().linhas[static_cast<size_t>(linha)].desabilitada) return;
    if (aoAcao) aoAcao(linha);
}

void PainelParametros::definirVariaveis(const std::vector<std::vector<std::string>>& celulas,
                                        const std::string& legendaPagina, const std::string& legendaVariaveis) {
    // This caption goes to the main page's tab even while the nested page is the one addressed.
    dados_->painel.abas->setTabText(JanelaPainel::abaParametros, QString::fromStdString(legendaPagina));
    dados_->painel.definirVariaveis(celulas, legendaVariaveis);
}
void PainelParametros::definirAbaVariaveisHabilitada(bool habilitada) {
    dados_->painel.abas->setTabEnabled(JanelaPainel::abaVariaveis, habilitada);
}
bool PainelParametros::abaVariaveisHabilitada() const {
    return dados_->painel.abas->isTabEnabled(JanelaPainel::abaVariaveis);
}
int PainelParametros::abaAtual() const { return dados_->painel.abas->currentIndex(); }
void PainelParametros::definirAbaAtual(int aba) { dados_->painel.mostrar(aba); }
bool PainelParametros::abaHabilitada(int aba) const { return dados_->painel.abas->isTabEnabled(aba); }
std::string PainelParametros::legendaAba(int aba) const { return dados_->painel.abas->tabText(aba).toStdString(); }
std::string PainelParametros::textoVariavel(int linha, int coluna) const { return dados_->painel.textoVariavel(linha, coluna); }
void PainelParametros::clicarVariavel(int linha, int coluna) {
    Dados& d = *dados_;
    // The check covers only the move of the current cell; a position outside the grid is still
    // reported to aoClicarVariavel.
    if (linha >= 0 && coluna >= 0 && linha < d.painel.grade->rowCount() && coluna < d.painel.grade->columnCount())
        d.painel.grade->setCurrentCell(linha, coluna);
    if (aoClicarVariavel) aoClicarVariavel(linha, coluna);
}

void PainelParametros::pressionarOk() {
    // Set even when OK is disabled: the press counts as the answer, and mostrarModal does not
    // follow it with another. The window is not closed here; fechar does that.
    dados_->respondeu = true;
    if (dados_->ok->isEnabled() && aoOk) aoOk();
}

void PainelParametros::pressionarEsc() {
    dados_->respondeu = true;
    if (aoEsc) aoEsc();
}

void PainelParametros::mostrarModal() {
    Dados& d = *dados_;
    // The rows' page shows; the calculator's page only while its tab is
    // enabled (a number row sends the user there).
    QTabWidget& abas = *d.painel.abas;
    d.painel.calculadoraAberta = false;
    // The nested page's tab comes right after the main one, so kp is added as an offset.
    const int pagina = JanelaPainel::abaParametros + d.kp;
    // Enabled before the test below, so that a switch lands on a usable tab. A current tab that is
    // enabled stays in front.
    abas.setTabEnabled(pagina, true);
    if (!abas.isTabEnabled(abas.currentIndex())) abas.setCurrentIndex(pagina);
    if (roteiro::ativo()) {
        roteiro::Registro registro;
        registro.tipo = "parametros";
        registro.titulo = d.pg().nome;
        for (const Linha& l : d.pg().linhas) {
            // One line per row, label and value split by a tab, with "." for a marked row: a row
            // "A" with value 12 followed by a marked "B" gives "A", tab, "12", newline, "B", tab,
            // ".".
            if (!registro.texto.empty()) registro.texto += "\n";
            registro.texto += l.rotulo + "\t" + (l.marcada ? std::string(".") : l.valor);
        }
        // The step's action runs inside consumir, while the panel counts as open.
        d.aberto = true;
        d.respondeu = false;
        const roteiro::Passo passo = roteiro::consumir("parametros", registro);
        if (!passo.texto.empty() && aoTextoRoteiro) aoTextoRoteiro(passo.texto);
        // If the step's action or the text callback has already pressed OK or ESC, the step's own
        // answer is skipped; otherwise nonzero means OK and zero ESC.
        if (!d.respondeu) {
            if (passo.resposta != 0) pressionarOk();
            else pressionarEsc();
        }
        d.aberto = false;
        return;
    }
    d.aberto = true;
    d.janela.adjustSize();
    d.pg().grade->setFocus();
    // Blocks until the dialog closes; the callbacks run inside this call. aberto is cleared
    // afterwards as well, for a dialog that closes without going through fechar.
    d.janela.exec();
    d.aberto = false;
}

void PainelParametros::fechar() {
    Dados& d = *dados_;
    // Taking the focus from the open editor makes Qt commit its text, so the last value typed
    // reaches linhas and aoDigitar before the window goes away.
    if (d.pg().grade->editando()) d.pg().grade->setFocus();
    d.aberto = false;
    if (d.janela.isVisible()) d.janela.accept();
}

// True during a scripted step too, whether or not a window is on screen.
bool PainelParametros::visivel() const { return dados_->aberto; }

bool PainelParametros::salvarPng(const std::string& caminho) { return dados_->painel.capturar(caminho); }

bool PainelParametros::carregarFigura(const std::string& caminho) {
    QPixmap imagem;
    // On an empty path or a failed load the picture shown before stays in place.
    if (caminho.empty() || !imagem.load(QString::fromStdString(caminho))) return false;
    dados_->figura->setPixmap(imagem);
    // The label takes exactly the picture's size, so marker positions and mouse coordinates are
    // both measured from the picture's top left corner.
    dados_->figura->setFixedSize(imagem.size());
    return true;
}

void PainelParametros::definirMarcadores(const std::vector<Marcador>& marcadores) {
    limparMarcadores();
    Dados& d = *dados_;
    for (size_t i = 0; i < marcadores.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        auto* m = new RotuloMouse(d.figura);
        m->setText(QStringLiteral(" %1 ").arg(n));
        // Without its own background the label would not paint the Window colour that realcar
        // sets.
        m->setAutoFillBackground(true);
        m->setFrameShape(QFrame::Box);
        m->adjustSize();
        m->move(marcadores[i].x, marcadores[i].y);
        m->setToolTip(QString::fromStdString(marcadores[i].dica));
        // A marker whose x is 0 or less is created hidden but keeps its number: with x of 10, 0
        // and 30, the second is hidden and the third still reads 3.
        m->setVisible(marcadores[i].x > 0);
        // n is captured by value, and the x and y passed on are relative to the marker, not to the
        // picture.
        m->evento = [this, n](int tipo, int botao, int x, int y) { eventoMarcador(n, tipo, botao, x, y); };
        d.marcadores.push_back(m);
    }
}

void PainelParametros::limparMarcadores() {
    Dados& d = *dados_;
    for (RotuloMouse* m : d.marcadores) delete m;
    d.marcadores.clear();
    d.realcado = 0;
}

int PainelParametros::contarMarcadores() const { return static_cast<int>(dados_->marcadores.size()); }

bool PainelParametros::marcadorVisivel(int n) const {
    const RotuloMouse* m = dados_->marcador(n);
    // isHidden() looks at the marker's own state, so the answer holds even while the picture or
    // the window is not shown.
    return m && !m->isHidden();
}
std::string PainelParametros::legendaMarcador(int n) const {
    const RotuloMouse* m = dados_->marcador(n);
    return m ? m->text().toStdString() : std::string();
}
int PainelParametros::esquerdaMarcador(int n) const {
    const RotuloMouse* m = dados_->marcador(n);
    return m ? m->x() : 0;
}
int PainelParametros::topoMarcador(int n) const {
    const RotuloMouse* m = dados_->marcador(n);
    return m ? m->y() : 0;
}
void PainelParametros::moverMarcador(int n, int esquerda, int topo) {
    if (n >= 1 && n <= contarMarcadores()) dados_->marcadores[static_cast<size_t>(n - 1)]->move(esquerda, topo);
}

void PainelParametros::realcar(int n) {
    Dados& d = *dados_;
    const int antes = d.realcado;
    // A number above the count of markers is kept: no marker turns yellow, but a row with that
    // number still does.
    d.realcado = n >= 1 ? n : 0;
    for (size_t i = 0; i < d.marcadores.size(); ++i) {
        QPalette cores = d.marcadores[i]->palette();
        const bool amarelo = static_cast<int>(i) + 1 == d.realcado;
        cores.setColor(QPalette::Window, amarelo ? QColor(255, 255, 0) : d.figura->palette().color(QPalette::Window));
        d.marcadores[i]->setPalette(cores);
    }
    // While the nested page is addressed, contar() and mostrarLinha would reach its rows, so the
    // main page's rows are left alone.
    if (d.kp != 0) return;
    // realcado already holds the new number, so the old row is redrawn without yellow. Going from
    // 2 to 5, row index 1 loses the colour and index 4 gains it.
    if (antes >= 1 && antes <= contar()) d.mostrarLinha(antes - 1);
    if (d.realcado >= 1 && d.realcado <= contar()) {
        d.mostrarLinha(d.realcado - 1);
        d.bloquear = true;
        d.pg().grade->setCurrentCell(d.realcado - 1, 1);
        d.bloquear = false;
    }
}
int PainelParametros::realcado() const { return dados_->realcado; }

void PainelParametros::definirFiguraVisivel(bool visivel) {
    dados_->figuraVisivel = visivel;
    dados_->figura->setVisible(visivel);
    dados_->janela.adjustSize();
}
bool PainelParametros::figuraVisivel() const { return dados_->figuraVisivel; }
void PainelParametros::definirAjudaVisivel(bool visivel) { dados_->ajuda->setVisible(visivel); }
bool PainelParametros::ajudaVisivel() const { return !dados_->ajuda->isHidden(); }
void PainelParametros::definirLegendaJanela(const std::string& legenda) {
    dados_->janela.setWindowTitle(QString::fromStdString(legenda));
}
std::string PainelParametros::legendaJanela() const { return dados_->janela.windowTitle().toStdString(); }

void PainelParametros::eventoMarcador(int n, int tipo, int botao, int x, int y) {
    if (n < 1 || n > contarMarcadores()) return;
    // Type 3 would fall to aoMarcadorSolto here, which is why it is tested first below. A left
    // click on a marker thus calls aoMarcadorSolto and then aoClicarMarcador.
    const auto& f = tipo == 0 ? aoMarcadorPressionado : tipo == 1 ? aoMarcadorMovido : aoMarcadorSolto;
    if (tipo == 3) {
        if (aoClicarMarcador) aoClicarMarcador(n);
    } else if (f) {
        f(n, botao, x, y);
    }
}
void PainelParametros::eventoFigura(int tipo, int botao, int x, int y) {
    const auto& f = tipo == 0 ? aoFiguraPressionada : aoFiguraMovida;
    // The picture reports only presses and moves; releases and clicks, for which f would be
    // aoFiguraMovida, are dropped.
    if ((tipo == 0 || tipo == 1) && f) f(botao, x, y);
}
void PainelParametros::passarLinha(int linha) {
    // linha is -1 when the mouse is below the last row, so the callback must expect it.
    if (aoPassarLinha) aoPassarLinha(linha);
}
void PainelParametros::pressionarAjuda() {
    // The test matters for calls made from code, since a hidden button cannot be clicked.
    if (!dados_->ajuda->isHidden() && aoAjuda) aoAjuda();
}
void PainelParametros::pressionarF1() {
    if (aoF1) aoF1();
}
void PainelParametros::pressionarOkDireito() {
    // Like F1 and help, this leaves respondeu alone: it is no answer to the panel, and a scripted
    // step still goes on to its OK or ESC.
    if (aoOkDireito) aoOkDireito();
}

}  // namespace plataforma

// Qt implementation of the small modal value windows: the three value boxes,
// the choice list, the picture-button row and the cell grid.
#include "platform/dialogos_valores.h"

#include <QBrush>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QEventLoop>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "platform/dialogo_interno.h"
#include "platform/roteiro.h"
#include "platform/teclas_qt.h"

namespace plataforma {

namespace {

// Runs small modal windows that leave their decisions to callbacks set by the owner. User events
// and calls from code lead to the same callbacks, and the wait in mostrarModal lasts until the
// window's closing method is called. Each mostrarModal first marks the window open, then either
// consumes one step of the active test script and returns, or shows the window and runs an event
// loop. Window positions and sizes cross the interface in twips, 15 to a pixel, with the fraction
// dropped: 100 twips are 6 pixels, which read back as 90.
int px(int twips) { return twips / 15; }

// The keys the owners act on, in the codes the windows use.
int codigoTecla(int tecla) {
    switch (tecla) {
    case Qt::Key_Return:
    // Return and the keypad's Enter are one key to the owners.
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_Up: return 38;
    case Qt::Key_Down: return 40;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Delete: return 46;
    case Qt::Key_F1: return 112;
    // 0 marks a key outside the list. The callers test for it and let such a key go its ordinary
    // way.
    default: return 0;
    }
}

// Hands the keys listed above and right-button presses of a widget to
// callbacks; everything else goes its ordinary way.
class Filtro : public QObject {
public:
    std::function<bool(int codigo)> tecla;  // true: taken
    std::function<void()> direito;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyPress && tecla) {
            const int codigo = codigoTecla(static_cast<QKeyEvent*>(e)->key());
            // Returning true ends the event here, so the widget never sees the key. When the
            // callback declines, the widget acts on the key as usual, as Backspace in a text box
            // must.
            if (codigo != 0 && tecla(codigo)) return true;
        } else if (e->type() == QEvent::MouseButtonPress && direito &&
                   static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
            direito();
            return true;
        }
        return QObject::eventFilter(o, e);
    }
};

// The activation a window reports each time it is shown, and its hiding.
class DialogoAtivavel : public DialogoQt {
public:
    // Runs on each show, not once per modal wait: a window hidden and shown again by its owner
    // reports its activation again.
    std::function<void()> ativou;
    std::function<void()> desativou;

protected:
    void showEvent(QShowEvent* e) override {
        DialogoQt::showEvent(e);
        if (ativou) ativou();
    }
    void hideEvent(QHideEvent* e) override {
        DialogoQt::hideEvent(e);
        if (desativou) desativou();
    }
};

// The pointer kept on a window's ESC button while the window shows.
struct PonteiroNoEsc {
    // Stays false until definirPonteiroNoEsc is called, and until then `mover` leaves the pointer
    // alone. `dx` and `dy` are pixels from the button's top left corner.
    bool ativo = false;
    int dx = 0, dy = 0;
    QPoint salvo;
    bool movido = false;

    void mover(QWidget* esc) {
        if (!ativo || !esc) return;
        // The old position must be read before the pointer jumps, or `devolver` would put it back
        // on the button.
        salvo = QCursor::pos();
        movido = true;
        QCursor::setPos(esc->mapToGlobal(QPoint(dx, dy)));
    }
    void devolver() {
        // A hide with no earlier move must not drag the pointer to an old position. Clearing the
        // flag makes sure one move is given back only once.
        if (!movido) return;
        movido = false;
        QCursor::setPos(salvo);
    }
};

// The modal wait shared by the windows: shown until `fechar`.
struct Espera {
    // Points at the loop on the stack of `executar` and is null outside it, so a call to `fechar`
    // at another time does not touch a loop that is gone.
    QEventLoop* laco = nullptr;
    // Set by mostrarModal before the window shows and cleared by `fechar`. It tells whether the
    // showing still goes on, which visibility cannot, since an open window may be hidden for a
    // while.
    bool aberta = false;

    // Uses its own event loop instead of QDialog::exec, which would return as soon as the dialog
    // is hidden. This way an owner can hide the window, show it again and still be in the same
    // wait.
    void executar(QDialog& janela) {
        QEventLoop espera;
        laco = &espera;
        janela.adjustSize();
        // Modality has to be set before the window is shown to take effect.
        janela.setModal(true);
        janela.show();
        // Showing the window runs the activation callback, which may already have called `fechar`.
        // Quitting a loop that has not started has no effect on a later exec, so without this test
        // the wait would go on with nobody left to end it.
        if (aberta) espera.exec();
        laco = nullptr;
        janela.hide();
    }
    // Only asks the loop to stop. `executar` hides the window and returns after the callback now
    // running has finished.
    void fechar() {
        aberta = false;
        if (laco) laco->quit();
    }
};

// Red sits in the low byte: 0xFF8000 becomes red 0, green 128 and blue 255.
QColor corQt(int32_t cor) { return QColor(cor & 0xFF, (cor >> 8) & 0xFF, (cor >> 16) & 0xFF); }

}  // namespace

PontoTela posicaoPonteiroTela() {
    const QPoint p = QCursor::pos();
    return {p.x(), p.y()};
}

void definirPosicaoPonteiroTela(const PontoTela& ponto) { QCursor::setPos(ponto.x, ponto.y); }

// ---- JanelaValores ----

struct JanelaValores::Dados {
    // The window owns the widgets behind the raw pointers below: once they are in its layout they
    // are its children and are deleted with it.
    DialogoAtivavel janela;
    std::array<QLineEdit*, 3> caixas{};
    std::array<QPushButton*, 3> botoes{};
    // One filter per widget, since each callback holds its own row number and only the buttons
    // also report the right mouse button.
    std::array<Filtro, 3> filtrosCaixa, filtrosBotao;
    QPushButton* ok = new QPushButton(QStringLiteral("OK"));
    QPushButton* esc = new QPushButton(QStringLiteral("ESC"));
    Espera espera;
    bool roteiro = false;  // a scripted showing: nothing is shown
};

// Widget signals go to the pressionar methods, which code can call as well. The lambdas keep
// `this`, so the object must stay where it was built. They test the owner's callbacks when they
// run, so these may be set after construction.
JanelaValores::JanelaValores() : dados_(std::make_unique<Dados>()) {
    Dados& d = *dados_;
    auto* grade = new QGridLayout(&d.janela);
    for (int i = 0; i < 3; ++i) {
        d.botoes[static_cast<size_t>(i)] = new QPushButton;
        d.caixas[static_cast<size_t>(i)] = new QLineEdit;
        QPushButton* b = d.botoes[static_cast<size_t>(i)];
        QLineEdit* c = d.caixas[static_cast<size_t>(i)];
        // Enter clicks an auto-default button in a QDialog. Here Enter belongs to the owner's key
        // handler.
        b->setAutoDefault(false);
        grade->addWidget(b, i, 0);
        grade->addWidget(c, i, 1);
        QObject::connect(b, &QPushButton::clicked, [this, i] { pressionarBotao(i); });
        for (Filtro* f : {&d.filtrosCaixa[static_cast<size_t>(i)], &d.filtrosBotao[static_cast<size_t>(i)]}) {
            f->tecla = [this, i](int codigo) {
                // Backspace, Delete and F1 are refused, so they still edit the text or go their
                // ordinary way. The six accepted keys never reach the widget, even with no handler
                // set. Escape in a row is therefore reported as key 27 and not as the ESC button.
                if (codigo != 13 && codigo != 27 && codigo != 33 && codigo != 34 && codigo != 38 && codigo != 40)
                    return false;
                pressionarTecla(i, codigo);
                return true;
            };
        }
        d.filtrosBotao[static_cast<size_t>(i)].direito = [this, i] { pressionarBotaoDireito(i); };
        c->installEventFilter(&d.filtrosCaixa[static_cast<size_t>(i)]);
        b->installEventFilter(&d.filtrosBotao[static_cast<size_t>(i)]);
    }
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(d.ok);
    botoes->addWidget(d.esc);
    grade->addLayout(botoes, 3, 0, 1, 2);
    d.ok->setAutoDefault(false);
    d.esc->setAutoDefault(false);
    QObject::connect(d.ok, &QPushButton::clicked, [this] { pressionarOk(); });
    QObject::connect(d.esc, &QPushButton::clicked, [this] { pressionarEsc(); });
    // The close box counts as the ESC button, and so does Escape pressed where no filter takes it,
    // for example on the OK button.
    d.janela.pedirFechar = [this] { pressionarEsc(); };
    d.janela.ativou = [this] {
        if (aoAtivar) aoAtivar();
    };
}

// Defaulted here, where Dados is complete, because unique_ptr needs the full type to delete it.
JanelaValores::~JanelaValores() = default;

void JanelaValores::definirLegendaJanela(const std::string& legenda) {
    dados_->janela.setWindowTitle(QString::fromStdString(legenda));
}
std::string JanelaValores::valor(int i) const {
    return i >= 0 && i < 3 ? dados_->caixas[static_cast<size_t>(i)]->text().toStdString() : std::string();
}
void JanelaValores::definirValor(int i, const std::string& texto, bool cursorNoFim) {
    if (i < 0 || i >= 3) return;
    QLineEdit* c = dados_->caixas[static_cast<size_t>(i)];
    c->setText(QString::fromStdString(texto));
    // The position counts the characters of the Qt string, not the UTF-8 bytes of `texto`, which
    // are more when there are accents.
    c->setCursorPosition(cursorNoFim ? static_cast<int>(c->text().size()) : 0);
}
std::string JanelaValores::legenda(int i) const {
    return i >= 0 && i < 3 ? dados_->botoes[static_cast<size_t>(i)]->text().toStdString() : std::string();
}
void JanelaValores::definirLegenda(int i, const std::string& legenda) {
    if (i >= 0 && i < 3) dados_->botoes[static_cast<size_t>(i)]->setText(QString::fromStdString(legenda));
}
// The button and its box are switched together, which is why `habilitado` can ask the box alone.
void JanelaValores::definirHabilitado(int i, bool habilitado) {
    if (i < 0 || i >= 3) return;
    dados_->botoes[static_cast<size_t>(i)]->setEnabled(habilitado);
    dados_->caixas[static_cast<size_t>(i)]->setEnabled(habilitado);
}
bool JanelaValores::habilitado(int i) const {
    return i >= 0 && i < 3 && dados_->caixas[static_cast<size_t>(i)]->isEnabled();
}
void JanelaValores::focar(int i) {
    if (i < 0 || i >= 3) return;
    Dados& d = *dados_;
    QLineEdit* c = d.caixas[static_cast<size_t>(i)];
    c->setFocus();
    // Offscreen and scripted windows have no focus of their own: the box is
    // remembered as the focused one all the same.
    d.janela.setProperty("caixaFocada", i);
}
// Gives the last row accepted by `focar`, even if the user has moved to another box since, and -1
// before the first call.
int JanelaValores::caixaFocada() const {
    const QVariant v = dados_->janela.property("caixaFocada");
    return v.isValid() ? v.toInt() : -1;
}

void JanelaValores::posicionar(const PosicaoJanela& posicao) { dados_->janela.move(px(posicao.esquerda), px(posicao.topo)); }
// Multiplies whole pixels back, so the result is a multiple of 15 and can be up to 14 twips short
// of the value given to `posicionar`.
PosicaoJanela JanelaValores::posicao() const { return {dados_->janela.x() * 15, dados_->janela.y() * 15}; }
int JanelaValores::largura() const { return dados_->janela.width() * 15; }
int JanelaValores::altura() const { return dados_->janela.height() * 15; }

// A disabled button is ignored here too, so a call from code cannot do what a click could not. The
// right-button and key methods pass their row on without this check.
void JanelaValores::pressionarBotao(int i) {
    if (i >= 0 && i < 3 && dados_->botoes[static_cast<size_t>(i)]->isEnabled() && aoBotao) aoBotao(i);
}
void JanelaValores::pressionarBotaoDireito(int i) {
    if (aoBotaoDireito) aoBotaoDireito(i);
}
void JanelaValores::pressionarTecla(int i, int codigo) {
    if (aoTecla) aoTecla(i, codigo);
}
void JanelaValores::pressionarOk() {
    if (aoOk) aoOk();
}
void JanelaValores::pressionarEsc() {
    if (aoEsc) aoEsc();
}

void JanelaValores::mostrarModal() {
    Dados& d = *dados_;
    d.espera.aberta = true;
    // Settles the layout before either path, so an activation handler that reads `largura` or
    // `altura` gets the laid-out size in a scripted run too.
    d.janela.adjustSize();
    if (roteiro::ativo()) {
        d.roteiro = true;
        // A scripted run shows no window, so no show event reports the activation and it is
        // reported by hand. It comes before the record is filled, which lets captions set by the
        // handler be recorded.
        if (aoAtivar) aoAtivar();
        roteiro::Registro registro;
        registro.tipo = "xy";
        registro.titulo = d.janela.windowTitle().toStdString();
        registro.texto = legenda(0) + "\n" + legenda(1) + "\n" + legenda(2);
        const roteiro::Passo passo = roteiro::consumir("xy", registro);
        // The activation handler may have closed the window already. The step is consumed all the
        // same, but its texts and answer are then dropped.
        if (d.espera.aberta) {
            if (!passo.texto.empty()) {
                const std::vector<std::string> textos = roteiro::linhasDoTexto(passo.texto);
                // Texts go to the boxes from the first down. With two texts the third box keeps
                // its value, and texts after the third are ignored.
                for (size_t i = 0; i < 3 && i < textos.size(); ++i) definirValor(static_cast<int>(i), textos[i]);
            }
            if (passo.resposta != 0) pressionarOk();
            else pressionarEsc();
        }
        // A scripted showing ends after one answer, even if the handler did not call `fechar`, as
        // when it refuses a value.
        d.espera.aberta = false;
        d.roteiro = false;
        return;
    }
    d.espera.executar(d.janela);
}
void JanelaValores::fechar() {
    dados_->espera.fechar();
    // While the loop exists `executar` does the hiding. With no loop, nobody else would.
    if (!dados_->espera.laco) dados_->janela.hide();
}
// Takes the window off the screen without ending the wait: `aberta` stays true and `reexibir` can
// bring it back. In a scripted run there is no window to hide.
void JanelaValores::ocultar() {
    if (!dados_->roteiro) dados_->janela.hide();
}
// Does nothing once the window has been closed. Otherwise both branches lead to the activation
// callback: the real show through the show event, the scripted one by a direct call.
void JanelaValores::reexibir() {
    Dados& d = *dados_;
    if (!d.espera.aberta) return;
    if (d.roteiro) {
        if (aoAtivar) aoAtivar();
    } else {
        d.janela.show();
    }
}
bool JanelaValores::aberta() const { return dados_->espera.aberta; }

// ---- JanelaEscolha ----

struct JanelaEscolha::Dados {
    DialogoAtivavel janela;
    PonteiroNoEsc ponteiro;
    QComboBox* lista = new QComboBox;
    Filtro filtro;
    QPushButton* ok = new QPushButton(QStringLiteral("OK"));
    QPushButton* esc = new QPushButton(QStringLiteral("ESC"));
    Espera espera;
};

JanelaEscolha::JanelaEscolha() : dados_(std::make_unique<Dados>()) {
    Dados& d = *dados_;
    auto* coluna = new QVBoxLayout(&d.janela);
    // The text field is editable, so `texto` may return something that is not in the list.
    d.lista->setEditable(true);
    d.lista->setMinimumWidth(240);
    coluna->addWidget(d.lista);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(d.ok);
    botoes->addWidget(d.esc);
    coluna->addLayout(botoes);
    d.ok->setAutoDefault(false);
    d.esc->setAutoDefault(false);
    d.filtro.tecla = [this](int codigo) {
        // Only Enter and Escape are taken. The arrows and page keys must stay with the list, which
        // uses them to move its choice.
        if (codigo != 13 && codigo != 27) return false;
        pressionarTecla(codigo);
        return true;
    };
    d.lista->installEventFilter(&d.filtro);
    // The pointer goes to the ESC button on each show and comes back on each hide. This window has
    // no activation callback for its owner.
    d.janela.ativou = [this] { dados_->ponteiro.mover(dados_->esc); };
    d.janela.desativou = [this] { dados_->ponteiro.devolver(); };
    // The inner text field is watched as well as the list, so the two keys are caught whichever of
    // them receives the event. The first to take a key stops it, so it is not reported twice.
    if (d.lista->lineEdit()) d.lista->lineEdit()->installEventFilter(&d.filtro);
    QObject::connect(d.ok, &QPushButton::clicked, [this] { pressionarOk(); });
    QObject::connect(d.esc, &QPushButton::clicked, [this] { pressionarEsc(); });
    d.janela.pedirFechar = [this] { pressionarEsc(); };
}

JanelaEscolha::~JanelaEscolha() = default;

void JanelaEscolha::definirLegendaJanela(const std::string& legenda) {
    dados_->janela.setWindowTitle(QString::fromStdString(legenda));
}
std::string JanelaEscolha::legendaJanela() const { return dados_->janela.windowTitle().toStdString(); }
void JanelaEscolha::limpar() { dados_->lista->clear(); }
void JanelaEscolha::acrescentar(const std::string& item) { dados_->lista->addItem(QString::fromStdString(item)); }
std::vector<std::string> JanelaEscolha::itens() const {
    std::vector<std::string> r;
    for (int i = 0; i < dados_->lista->count(); ++i) r.push_back(dados_->lista->itemText(i).toStdString());
    return r;
}
std::string JanelaEscolha::texto() const { return dados_->lista->currentText().toStdString(); }
void JanelaEscolha::definirTexto(const std::string& texto) {
    // The choice is dropped first because changing the index also rewrites the text field; in the
    // other order the new text would be wiped.
    dados_->lista->setCurrentIndex(-1);
    dados_->lista->setEditText(QString::fromStdString(texto));
}
// Choosing an item also puts its text in the field, so `texto` returns it. An index out of range
// leaves both as they were.
void JanelaEscolha::escolher(int indice) {
    if (indice >= 0 && indice < dados_->lista->count()) dados_->lista->setCurrentIndex(indice);
}
void JanelaEscolha::posicionar(const PosicaoJanela& posicao) { dados_->janela.move(px(posicao.esquerda), px(posicao.topo)); }
// Call this before the window shows: the whole structure is replaced, which forgets a saved
// pointer position and the pending return to it.
void JanelaEscolha::definirPonteiroNoEsc(int dx, int dy) { dados_->ponteiro = {true, dx, dy, QPoint(), false}; }

void JanelaEscolha::pressionarTecla(int codigo) {
    if (aoTecla) aoTecla(codigo);
}
void JanelaEscolha::pressionarOk() {
    if (aoOk) aoOk();
}
void JanelaEscolha::pressionarEsc() {
    if (aoEsc) aoEsc();
}

void JanelaEscolha::mostrarModal() {
    Dados& d = *dados_;
    d.espera.aberta = true;
    if (roteiro::ativo()) {
        roteiro::Registro registro;
        registro.tipo = "escolha";
        registro.titulo = legendaJanela();
        for (const std::string& item : itens()) registro.texto += (registro.texto.empty() ? "" : "\n") + item;
        const roteiro::Passo passo = roteiro::consumir("escolha", registro);
        if (d.espera.aberta) {
            // The step's text replaces the field as if typed and need not match an item. An empty
            // one keeps what the owner had set.
            if (!passo.texto.empty()) definirTexto(passo.texto);
            if (passo.resposta != 0) pressionarOk();
            else pressionarEsc();
        }
        d.espera.aberta = false;
        return;
    }
    d.lista->setFocus();
    d.espera.executar(d.janela);
}
void JanelaEscolha::fechar() { dados_->espera.fechar(); }
bool JanelaEscolha::aberta() const { return dados_->espera.aberta; }

// ---- JanelaBotoesImagem ----

struct JanelaBotoesImagem::Dados {
    DialogoAtivavel janela;
    std::vector<QToolButton*> botoes;
    std::vector<std::unique_ptr<Filtro>> filtros;
    // The state of each button as the owner sees it: 1 is pressed, 2 is greyed and other values
    // look released. The widget's checked flag only mirrors it.
    std::vector<int> valores;
    QPushButton* esc = new QPushButton(QStringLiteral("ESC"));
    Espera espera;
};

JanelaBotoesImagem::JanelaBotoesImagem(int quantidade) : dados_(std::make_unique<Dados>()) {
    Dados& d = *dados_;
    auto* coluna = new QVBoxLayout(&d.janela);
    auto* grade = new QGridLayout;
    coluna->addLayout(grade);
    // A negative count gives no buttons, here and in the loop below.
    d.valores.assign(static_cast<size_t>(std::max(0, quantidade)), 0);
    for (int i = 0; i < quantidade; ++i) {
        auto* b = new QToolButton;
        b->setCheckable(true);
        b->setMinimumSize(72, 48);
        // Five buttons to a row: button 7 goes to row 1, column 2.
        grade->addWidget(b, i / 5, i % 5);
        // The button reports the release itself; its own toggling is the owner's.
        QObject::connect(b, &QToolButton::clicked, [this, i, b] {
            // A checkable button has toggled itself before this signal arrives. Its look is put
            // back from the stored value first, so the owner's handler starts from the state it
            // knows and changes it with definirValor if it wants to.
            b->setChecked(valor(i) == 1);
            soltarSobre(i);
        });
        // Filters are held by pointer because a QObject cannot be moved when the vector grows.
        // They must live as long as the buttons, as Qt does not take ownership of an event filter.
        auto filtro = std::make_unique<Filtro>();
        filtro->tecla = [this, i](int codigo) {
            // Enter has its own callback and is not treated as a click. Escape on a button goes
            // straight to the ESC handling.
            if (codigo == 13) enterEm(i);
            else if (codigo == 27) pressionarEsc();
            else return false;
            return true;
        };
        b->installEventFilter(filtro.get());
        d.filtros.push_back(std::move(filtro));
        d.botoes.push_back(b);
    }
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(d.esc);
    coluna->addLayout(botoes);
    d.esc->setAutoDefault(false);
    QObject::connect(d.esc, &QPushButton::clicked, [this] { pressionarEsc(); });
    d.janela.pedirFechar = [this] { pressionarEsc(); };
    d.janela.ativou = [this] {
        if (aoAtivar) aoAtivar();
    };
}

JanelaBotoesImagem::~JanelaBotoesImagem() = default;

int JanelaBotoesImagem::quantidade() const { return static_cast<int>(dados_->botoes.size()); }
void JanelaBotoesImagem::definirLegendaJanela(const std::string& legenda) {
    dados_->janela.setWindowTitle(QString::fromStdString(legenda));
}
void JanelaBotoesImagem::definirBotao(int i, const std::string& legenda, const std::string& dica) {
    if (i < 0 || i >= quantidade()) return;
    QToolButton* b = dados_->botoes[static_cast<size_t>(i)];
    b->setText(QString::fromStdString(legenda));
    b->setToolTip(QString::fromStdString(dica));
}
std::string JanelaBotoesImagem::dica(int i) const {
    return i >= 0 && i < quantidade() ? dados_->botoes[static_cast<size_t>(i)]->toolTip().toStdString() : std::string();
}
int JanelaBotoesImagem::valor(int i) const {
    return i >= 0 && i < quantidade() ? dados_->valores[static_cast<size_t>(i)] : 0;
}
void JanelaBotoesImagem::definirValor(int i, int valor) {
    if (i < 0 || i >= quantidade()) return;
    Dados& d = *dados_;
    d.valores[static_cast<size_t>(i)] = valor;
    QToolButton* b = d.botoes[static_cast<size_t>(i)];
    // Only 1 checks the button, so going from 1 to 2 releases it as well as greying it.
    b->setChecked(valor == 1);
    // The greyed state shows the button half-toned but still pressable.
    b->setStyleSheet(valor == 2 ? QStringLiteral("color: gray") : QString());
}

void JanelaBotoesImagem::soltarSobre(int i) {
    if (aoSoltar) aoSoltar(i);
}
void JanelaBotoesImagem::enterEm(int i) {
    if (aoEnter) aoEnter(i);
}
void JanelaBotoesImagem::pressionarEsc() {
    if (aoEsc) aoEsc();
}

void JanelaBotoesImagem::mostrarModal() {
    Dados& d = *dados_;
    d.espera.aberta = true;
    if (roteiro::ativo()) {
        if (aoAtivar) aoAtivar();
        roteiro::Registro registro;
        registro.tipo = "botoes";
        registro.titulo = d.janela.windowTitle().toStdString();
        // The tips are recorded and not the captions, one line per button, after the activation
        // handler has had its chance to set them.
        for (int i = 0; i < quantidade(); ++i) registro.texto += (i ? "\n" : "") + dica(i);
        const roteiro::Passo passo = roteiro::consumir("botoes", registro);
        if (d.espera.aberta) {
            // Answers count from 1 while buttons count from 0: with five buttons, answer 3
            // releases button 2. Answers 0 and 6 both mean ESC.
            if (passo.resposta >= 1 && passo.resposta <= quantidade()) soltarSobre(passo.resposta - 1);
            else pressionarEsc();
        }
        d.espera.aberta = false;
        return;
    }
    d.espera.executar(d.janela);
}
void JanelaBotoesImagem::fechar() { dados_->espera.fechar(); }
bool JanelaBotoesImagem::aberta() const { return dados_->espera.aberta; }

// ---- JanelaPaleta ----

struct JanelaPaleta::Dados {
    DialogoAtivavel janela;
    std::vector<QToolButton*> botoes;
    Espera espera;
};

JanelaPaleta::JanelaPaleta(int quantidade) : dados_(std::make_unique<Dados>()) {
    Dados& d = *dados_;
    // The customise hint turns off the default title bar buttons, so that only the title and the
    // close box asked for here remain.
    d.janela.setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* linha = new QHBoxLayout(&d.janela);
    linha->setContentsMargins(2, 2, 2, 2);
    linha->setSpacing(1);
    for (int i = 0; i < std::max(0, quantidade); ++i) {
        auto* b = new QToolButton;
        b->setIconSize(QSize(24, 24));
        b->setAutoRaise(true);
        linha->addWidget(b);
        QObject::connect(b, &QToolButton::clicked, [this, i] { clicarBotao(i); });
        d.botoes.push_back(b);
    }
    // Ties the window's size to its buttons: it follows the layout and the user cannot stretch it.
    linha->setSizeConstraint(QLayout::SetFixedSize);
    // The close box only tells the owner. The palette stays open until the owner calls `ocultar`.
    d.janela.pedirFechar = [this] { pressionarFechar(); };
    d.janela.ativou = [this] {
        if (aoAtivar) aoAtivar();
    };
    d.janela.desativou = [this] {
        if (aoDesativar) aoDesativar();
    };
}

JanelaPaleta::~JanelaPaleta() = default;

int JanelaPaleta::quantidade() const { return static_cast<int>(dados_->botoes.size()); }
void JanelaPaleta::definirLegendaJanela(const std::string& legenda) {
    dados_->janela.setWindowTitle(QString::fromStdString(legenda));
}
std::string JanelaPaleta::legendaJanela() const { return dados_->janela.windowTitle().toStdString(); }
void JanelaPaleta::definirBotao(int i, int largura, int altura, const std::vector<int32_t>& pixels,
                                const std::string& dica) {
    if (i < 0 || i >= quantidade()) return;
    QToolButton* b = dados_->botoes[static_cast<size_t>(i)];
    b->setToolTip(QString::fromStdString(dica));
    // The tip is already set at this point, so a picture that is empty or has too few pixels loses
    // only the icon. The sizes are widened before multiplying so the product does not overflow an
    // int.
    if (largura <= 0 || altura <= 0 || pixels.size() < static_cast<size_t>(largura) * static_cast<size_t>(altura))
        return;
    QImage imagem(largura, altura, QImage::Format_RGB32);
    for (int y = 0; y < altura; ++y)
        for (int x = 0; x < largura; ++x) {
            // Pixels run row by row from the top: in a picture 24 wide, x 3 and y 2 are at index
            // 51.
            const int32_t p = pixels[static_cast<size_t>(y) * static_cast<size_t>(largura) + static_cast<size_t>(x)];
            // The source keeps red in the low byte, while qRgb builds Qt's order. The high byte is
            // ignored, so there is no transparency here, unlike the pictures of the key pad.
            imagem.setPixel(x, y, qRgb(p & 0xFF, (p >> 8) & 0xFF, (p >> 16) & 0xFF));
        }
    b->setIcon(QIcon(QPixmap::fromImage(imagem)));
}
std::string JanelaPaleta::dica(int i) const {
    return i >= 0 && i < quantidade() ? dados_->botoes[static_cast<size_t>(i)]->toolTip().toStdString() : std::string();
}
void JanelaPaleta::posicionar(const PosicaoJanela& posicao) { dados_->janela.move(px(posicao.esquerda), px(posicao.topo)); }
PosicaoJanela JanelaPaleta::posicao() const { return {dados_->janela.x() * 15, dados_->janela.y() * 15}; }

void JanelaPaleta::clicarBotao(int i) {
    if (i >= 0 && i < quantidade() && aoBotao) aoBotao(i);
}
void JanelaPaleta::pressionarFechar() {
    if (aoFechar) aoFechar();
}

void JanelaPaleta::mostrarModal() {
    Dados& d = *dados_;
    d.espera.aberta = true;
    if (roteiro::ativo()) {
        if (aoAtivar) aoAtivar();
        roteiro::Registro registro;
        registro.tipo = "paleta";
        registro.titulo = legendaJanela();
        for (int i = 0; i < quantidade(); ++i) registro.texto += (i ? "\n" : "") + dica(i);
        const roteiro::Passo passo = roteiro::consumir("paleta", registro);
        if (d.espera.aberta) {
            // Answers count from 1, so answer 1 clicks button 0. An answer outside the buttons
            // acts as the close box.
            if (passo.resposta >= 1 && passo.resposta <= quantidade()) clicarBotao(passo.resposta - 1);
            else pressionarFechar();
        }
        d.espera.aberta = false;
        // With no window there is no hide event, so the end of the showing is reported by hand. In
        // a real run the hide in `executar` does it.
        if (aoDesativar) aoDesativar();
        return;
    }
    d.espera.executar(d.janela);
}
// Ends the modal wait, unlike the method of the same name in JanelaValores, which only takes the
// window off the screen.
void JanelaPaleta::ocultar() { dados_->espera.fechar(); }
bool JanelaPaleta::aberta() const { return dados_->espera.aberta; }

// ---- JanelaTecladoEncaixe ----

namespace {

// A key of the pad: presses and releases of any button reach the owner;
// its checked state is the owner's (kept in `valores`).
class TeclaPad : public QToolButton {
public:
    std::function<void(int botao, int shift, int x, int y)> pressionar;
    std::function<void()> soltar;
    std::function<void(int codigo, int shift)> tecla;

protected:
    void mousePressEvent(QMouseEvent* e) override {
        // Positions inside the key go to the owner in twips: pixel 5 is reported as 75.
        if (pressionar)
            pressionar(botaoMouse(e->button()), bitsShift(e->modifiers()), static_cast<int>(e->position().x()) * 15,
                       static_cast<int>(e->position().y()) * 15);
        // The base class is not called, so Qt neither toggles the key nor sends a click. Only the
        // pressed look is set by hand.
        setDown(true);
    }
    // Any button counts, and so does a release after the pointer has left the key, since the
    // position is not looked at.
    void mouseReleaseEvent(QMouseEvent*) override {
        setDown(false);
        if (soltar) soltar();
    }
    void keyPressEvent(QKeyEvent* e) override {
        // The base class is left out here too, so Space does not press the key and Escape does not
        // travel on to the dialog. The owner gets both as key codes.
        if (tecla) tecla(codigoTeclaArea(e->key(), e->modifiers()), bitsShift(e->modifiers()));
    }
};

}  // namespace

struct JanelaTecladoEncaixe::Dados {
    DialogoAtivavel janela;
    std::vector<TeclaPad*> teclas;
    std::vector<bool> valores;
    QLineEdit* ajuda = new QLineEdit;
    Espera espera;
    // In twips, as the owner gave it, while `altura` is in pixels. Convert before mixing them.
    int largura = 0;
    int altura = 0;

    void mostrarValor(int i) {
        TeclaPad* t = teclas[static_cast<size_t>(i)];
        t->setCheckable(true);
        t->setChecked(valores[static_cast<size_t>(i)]);
    }
};

JanelaTecladoEncaixe::JanelaTecladoEncaixe(int quantidade) : dados_(std::make_unique<Dados>()) {
    Dados& d = *dados_;
    d.janela.setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    for (int i = 0; i < std::max(0, quantidade); ++i) {
        auto* t = new TeclaPad;
        // There is no layout: the keys are plain children of the window, deleted with it, and stay
        // unplaced until definirTecla gives them a position.
        t->setParent(&d.janela);
        t->setCheckable(true);
        t->pressionar = [this, i](int botao, int shift, int x, int y) {
            if (aoPressionar) aoPressionar(i, botao, shift, x, y);
        };
        t->soltar = [this, i] {
            Dados& dd = *dados_;
            // The value flips before the owner is told, so `valor` already returns the new state
            // in aoSoltar. An owner that wants another state sets it there with definirValor.
            dd.valores[static_cast<size_t>(i)] = !dd.valores[static_cast<size_t>(i)];
            dd.mostrarValor(i);
            if (aoSoltar) aoSoltar(i);
        };
        t->tecla = [this, i](int codigo, int shift) {
            if (aoTecla) aoTecla(i, codigo, shift);
        };
        d.teclas.push_back(t);
        d.valores.push_back(false);
    }
    d.ajuda->setParent(&d.janela);
    d.ajuda->setReadOnly(true);
    // Unlike the other windows, the pad closes itself on its close box without asking. The owner
    // learns of it through aoDesativar.
    d.janela.pedirFechar = [this] { ocultar(); };
    d.janela.ativou = [this] {
        if (aoAtivar) aoAtivar();
    };
    d.janela.desativou = [this] {
        if (aoDesativar) aoDesativar();
    };
}

JanelaTecladoEncaixe::~JanelaTecladoEncaixe() = default;

int JanelaTecladoEncaixe::quantidade() const { return static_cast<int>(dados_->teclas.size()); }
void JanelaTecladoEncaixe::definirLegendaJanela(const std::string& legenda) {
    dados_->janela.setWindowTitle(QString::fromStdString(legenda));
}
std::string JanelaTecladoEncaixe::legendaJanela() const { return dados_->janela.windowTitle().toStdString(); }
void JanelaTecladoEncaixe::definirTecla(int i, int esquerda, int topo, int largura, int altura,
                                        const std::string& legenda) {
    if (i < 0 || i >= quantidade()) return;
    Dados& d = *dados_;
    TeclaPad* t = d.teclas[static_cast<size_t>(i)];
    t->setGeometry(px(esquerda), px(topo), px(largura), px(altura));
    t->setText(QString::fromStdString(legenda));
    // Keeps the lowest bottom edge seen so far: a key at 600 twips with height 450 needs 70
    // pixels. It never shrinks, and definirLargura takes the window's height from it.
    d.altura = std::max(d.altura, px(topo + altura));
}
void JanelaTecladoEncaixe::definirImagemTecla(int i, const Bitmap& imagem) {
    if (i < 0 || i >= quantidade() || imagem.largura <= 0 || imagem.altura <= 0 ||
        imagem.pixels.size() < static_cast<size_t>(imagem.largura) * static_cast<size_t>(imagem.altura))
        return;
    // An alpha channel is needed because a negative pixel stands for transparent.
    QImage q(imagem.largura, imagem.altura, QImage::Format_ARGB32);
    for (int y = 0; y < imagem.altura; ++y)
        for (int x = 0; x < imagem.largura; ++x) {
            const int32_t c = imagem.pixels[static_cast<size_t>(y) * static_cast<size_t>(imagem.largura) +
                                            static_cast<size_t>(x)];
            q.setPixel(x, y, c < 0 ? qRgba(0, 0, 0, 0) : qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
        }
    TeclaPad* t = dados_->teclas[static_cast<size_t>(i)];
    t->setIcon(QIcon(QPixmap::fromImage(q)));
    t->setIconSize(QSize(imagem.largura, imagem.altura));
    // The picture hides the caption but does not erase it, so legendaTecla still returns it.
    t->setToolButtonStyle(Qt::ToolButtonIconOnly);
}
bool JanelaTecladoEncaixe::temImagemTecla(int i) const {
    return i >= 0 && i < quantidade() && !dados_->teclas[static_cast<size_t>(i)]->icon().isNull();
}
std::string JanelaTecladoEncaixe::legendaTecla(int i) const {
    return i >= 0 && i < quantidade() ? dados_->teclas[static_cast<size_t>(i)]->text().toStdString() : std::string();
}
// `x` and `y` are pixels inside the key, not twips as in the press callback. A key that does not
// exist gives the point 0, 0.
PontoTela JanelaTecladoEncaixe::pontoDaTecla(int i, int x, int y) const {
    if (i < 0 || i >= quantidade()) return {};
    const QPoint p = dados_->teclas[static_cast<size_t>(i)]->mapToGlobal(QPoint(x, y));
    return {p.x(), p.y()};
}
void JanelaTecladoEncaixe::definirDica(int i, const std::string& dica) {
    if (i >= 0 && i < quantidade()) dados_->teclas[static_cast<size_t>(i)]->setToolTip(QString::fromStdString(dica));
}
std::string JanelaTecladoEncaixe::dica(int i) const {
    return i >= 0 && i < quantidade() ? dados_->teclas[static_cast<size_t>(i)]->toolTip().toStdString() : std::string();
}
bool JanelaTecladoEncaixe::valor(int i) const {
    return i >= 0 && i < quantidade() && dados_->valores[static_cast<size_t>(i)];
}
// Changes the state and the look without calling the owner, so it can be used inside aoSoltar
// without starting a new round.
void JanelaTecladoEncaixe::definirValor(int i, bool ligado) {
    if (i < 0 || i >= quantidade()) return;
    dados_->valores[static_cast<size_t>(i)] = ligado;
    dados_->mostrarValor(i);
}
void JanelaTecladoEncaixe::definirAjuda(int esquerda, int topo, int largura, int altura, const std::string& texto) {
    Dados& d = *dados_;
    d.ajuda->setGeometry(px(esquerda), px(topo), px(largura), px(altura));
    d.ajuda->setText(QString::fromStdString(texto));
    // Shows the start of a text too long for the box, as setText leaves the cursor at the end.
    d.ajuda->setCursorPosition(0);
}
std::string JanelaTecladoEncaixe::ajuda() const { return dados_->ajuda->text().toStdString(); }
// Call it after the keys and the help box are placed: the height comes from the keys and the
// visibility from the help box. A box at pixel 100 and 200 wide appears from 4500 twips on.
void JanelaTecladoEncaixe::definirLargura(int twips) {
    Dados& d = *dados_;
    d.largura = twips;
    d.janela.setFixedSize(px(twips), std::max(d.altura, 1));
    // The help box shows only when the pad is wide enough to hold it.
    d.ajuda->setVisible(d.ajuda->x() + d.ajuda->width() <= px(twips));
}
int JanelaTecladoEncaixe::largura() const { return dados_->largura; }
void JanelaTecladoEncaixe::posicionar(const PosicaoJanela& posicao) {
    dados_->janela.move(px(posicao.esquerda), px(posicao.topo));
}

void JanelaTecladoEncaixe::clicar(int i, int shift) {
    if (i < 0 || i >= quantidade()) return;
    TeclaPad* t = dados_->teclas[static_cast<size_t>(i)];
    const QPointF ponto(5, 5);
    // The release is queued before the press is sent. If the press handler runs an event loop of
    // its own, the release can arrive inside it; queued afterwards, it would come only when that
    // handler had returned. Qt deletes the posted event, so it must be allocated with new.
    QCoreApplication::postEvent(t, new QMouseEvent(QEvent::MouseButtonRelease, ponto, t->mapToGlobal(ponto),
                                                   Qt::LeftButton, Qt::NoButton, modificadores(shift)));
    QMouseEvent pressionar(QEvent::MouseButtonPress, ponto, t->mapToGlobal(ponto), Qt::LeftButton, Qt::LeftButton,
                           modificadores(shift));
    QCoreApplication::sendEvent(t, &pressionar);
    // The release is delivered now unless the owner's handler already pumped it.
    QCoreApplication::sendPostedEvents(t, QEvent::MouseButtonRelease);
}
// Calls the owner directly, without a key event, so `codigo` is passed as given and the focus does
// not matter.
void JanelaTecladoEncaixe::pressionarTecla(int i, int codigo, int shift) {
    if (i >= 0 && i < quantidade() && aoTecla) aoTecla(i, codigo, shift);
}

void JanelaTecladoEncaixe::mostrarModal() {
    Dados& d = *dados_;
    d.espera.aberta = true;
    if (roteiro::ativo()) {
        d.janela.setFixedSize(px(std::max(d.largura, 15)), std::max(d.altura, 1));
        // The pad is really shown in a scripted run, so the activation and the hiding are reported
        // by the window's own events. The step's answer is not used: the pad closes once the step
        // is consumed.
        d.janela.show();
        roteiro::Registro registro;
        registro.tipo = "teclado";
        registro.titulo = legendaJanela();
        for (int i = 0; i < quantidade(); ++i) registro.texto += (i ? "\n" : "") + dica(i);
        roteiro::consumir("teclado", registro);
        d.espera.aberta = false;
        d.janela.hide();
        return;
    }
    d.espera.executar(d.janela);
}
void JanelaTecladoEncaixe::ocultar() {
    dados_->espera.fechar();
    // Hides at once instead of waiting for the loop to end. The later hide in `executar` finds the
    // window already hidden and reports nothing more.
    dados_->janela.hide();
}
bool JanelaTecladoEncaixe::aberta() const { return dados_->espera.aberta; }
// Draws the window into a picture even when it is not on the screen. False means the file could
// not be written.
bool JanelaTecladoEncaixe::gravarImagem(const std::string& arquivo) {
    return dados_->janela.grab().save(QString::fromStdString(arquivo), "PNG");
}

// ---- JanelaGrade ----

namespace {

// The grid hands characters and keys to its owner, double clicks and the
// pointer's row too.
class TabelaQt : public QTableWidget {
public:
    std::function<void(int caractere)> caractere;
    std::function<bool(int codigo)> tecla;
    std::function<void()> duplo;
    std::function<void(int linha)> sobre;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        const int codigo = codigoTecla(e->key());
        // Enter and Escape are not offered to the owner's key callback but left to the table and
        // the dialog. A key the owner declines goes on to the tests below.
        if (codigo != 0 && codigo != 13 && codigo != 27 && tecla && tecla(codigo)) return;
        const QString t = e->text();
        // Control characters are left out. Letters and spaces go to the owner instead of starting
        // the table's own search by typed text.
        if (t.size() == 1 && t[0].unicode() >= 32 && t[0].unicode() < 256 && caractere) {
            caractere(t[0].unicode());
            return;
        }
        QTableWidget::keyPressEvent(e);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        // The table handles the click first, so the current cell is settled when the owner is
        // told.
        QTableWidget::mouseDoubleClickEvent(e);
        if (duplo) duplo();
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        QTableWidget::mouseMoveEvent(e);
        // Below the last row `rowAt` gives -1, and the owner gets that as the row.
        if (sobre) sobre(rowAt(static_cast<int>(e->position().y())));
    }
};

}  // namespace

struct JanelaGrade::Dados {
    DialogoAtivavel janela;
    PonteiroNoEsc ponteiro;
    TabelaQt* tabela = new TabelaQt;
    QPushButton* ok = new QPushButton(QStringLiteral("OK"));
    QPushButton* esc = new QPushButton(QStringLiteral("ESC"));
    Espera espera;
    bool roteiro = false;
    bool bloquear = false;  // the current cell is being set by code

    // Cells start with no item, so one is made at the first write and the table then owns it. The
    // caller checks the range.
    QTableWidgetItem* item(int l, int c) {
        QTableWidgetItem* i = tabela->item(l, c);
        if (!i) {
            i = new QTableWidgetItem;
            i->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            tabela->setItem(l, c, i);
        }
        return i;
    }
};

JanelaGrade::JanelaGrade() : dados_(std::make_unique<Dados>()) {
    Dados& d = *dados_;
    auto* coluna = new QVBoxLayout(&d.janela);
    d.tabela->horizontalHeader()->setVisible(false);
    d.tabela->verticalHeader()->setVisible(false);
    // The table never edits by itself: typed characters go to aoCaractere and the owner writes the
    // result with definirTexto.
    d.tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
    d.tabela->setSelectionMode(QAbstractItemView::SingleSelection);
    // Without tracking, Qt reports pointer moves only while a button is held.
    d.tabela->setMouseTracking(true);
    d.tabela->setMinimumSize(420, 240);
    coluna->addWidget(d.tabela);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(d.ok);
    botoes->addWidget(d.esc);
    coluna->addLayout(botoes);
    d.ok->setAutoDefault(false);
    d.esc->setAutoDefault(false);
    QObject::connect(d.ok, &QPushButton::clicked, [this] { pressionarOk(); });
    QObject::connect(d.esc, &QPushButton::clicked, [this] { pressionarEsc(); });
    d.janela.pedirFechar = [this] { pressionarEsc(); };
    d.janela.ativou = [this] {
        // The owner runs first because it may move the window or set the pointer's offset. The ESC
        // button's place on the screen is read after that.
        if (aoAtivar) aoAtivar();
        dados_->ponteiro.mover(dados_->esc);
    };
    d.janela.desativou = [this] { dados_->ponteiro.devolver(); };
    d.tabela->caractere = [this](int c) {
        if (aoCaractere) aoCaractere(c);
    };
    // With no handler the key counts as not taken, so the arrows still move the current cell.
    d.tabela->tecla = [this](int codigo) { return aoTecla && aoTecla(codigo); };
    d.tabela->duplo = [this] {
        if (aoDuploClique) aoDuploClique();
    };
    d.tabela->sobre = [this](int linha) {
        if (aoMoverSobre) aoMoverSobre(linha);
    };
    QObject::connect(d.tabela, &QTableWidget::currentCellChanged, [this](int l, int c, int, int) {
        // Row -1 means that no cell is current, as in an emptied table, and is not reported as an
        // entry. Moves by definirCelulaAtual are reported like the user's own.
        if (!dados_->bloquear && aoEntrarCelula && l >= 0) aoEntrarCelula(l, c);
    });
    QObject::connect(d.tabela, &QTableWidget::cellClicked, [this](int, int) {
        if (aoClicar) aoClicar();
    });
}

JanelaGrade::~JanelaGrade() = default;

void JanelaGrade::definirLegendaJanela(const std::string& legenda) {
    dados_->janela.setWindowTitle(QString::fromStdString(legenda));
}
int JanelaGrade::linhas() const { return dados_->tabela->rowCount(); }
int JanelaGrade::colunas() const { return dados_->tabela->columnCount(); }
void JanelaGrade::definirTamanho(int linhas, int colunas) {
    Dados& d = *dados_;
    // Removing rows or columns can make Qt choose another current cell. The flag keeps that from
    // reaching the owner as a cell entered by the user.
    d.bloquear = true;
    d.tabela->setRowCount(std::max(0, linhas));
    d.tabela->setColumnCount(std::max(0, colunas));
    d.bloquear = false;
}
// Keeps the size and the items and removes only text and background, so corFundo gives -1 again
// for each cell.
void JanelaGrade::limpar() {
    QTableWidget& t = *dados_->tabela;
    for (int l = 0; l < t.rowCount(); ++l)
        for (int c = 0; c < t.columnCount(); ++c)
            if (QTableWidgetItem* i = t.item(l, c)) {
                i->setText(QString());
                i->setBackground(QBrush());
            }
}
std::string JanelaGrade::texto(int linha, int coluna) const {
    // The table returns null both for a cell never written and for one outside its range, so both
    // read as empty text.
    const QTableWidgetItem* i = dados_->tabela->item(linha, coluna);
    return i ? i->text().toStdString() : std::string();
}
void JanelaGrade::definirTexto(int linha, int coluna, const std::string& texto) {
    if (linha < 0 || coluna < 0 || linha >= linhas() || coluna >= colunas()) return;
    dados_->item(linha, coluna)->setText(QString::fromStdString(texto));
}
int32_t JanelaGrade::corFundo(int linha, int coluna) const {
    const QTableWidgetItem* i = dados_->tabela->item(linha, coluna);
    // An item with no brush would otherwise report some colour. -1 means no background, and
    // definirCorFundo takes a negative value the same way.
    if (!i || i->background().style() == Qt::NoBrush) return -1;
    const QColor c = i->background().color();
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}
void JanelaGrade::definirCorFundo(int linha, int coluna, int32_t cor) {
    if (linha < 0 || coluna < 0 || linha >= linhas() || coluna >= colunas()) return;
    dados_->item(linha, coluna)->setBackground(cor < 0 ? QBrush() : QBrush(corQt(cor)));
}
int JanelaGrade::linhaAtual() const { return dados_->tabela->currentRow(); }
int JanelaGrade::colunaAtual() const { return dados_->tabela->currentColumn(); }
void JanelaGrade::definirCelulaAtual(int linha, int coluna) {
    if (linha < 0 || coluna < 0 || linha >= linhas() || coluna >= colunas()) return;
    dados_->tabela->setCurrentCell(linha, coluna);
}
int JanelaGrade::linhaTopo() const {
    const int r = dados_->tabela->rowAt(0);
    // An empty table has no row at the top and gives 0.
    return r < 0 ? 0 : r;
}
void JanelaGrade::posicionar(const PosicaoJanela& posicao) { dados_->janela.move(px(posicao.esquerda), px(posicao.topo)); }
void JanelaGrade::definirPonteiroNoEsc(int dx, int dy) { dados_->ponteiro = {true, dx, dy, QPoint(), false}; }

void JanelaGrade::duploClique(int linha, int coluna) {
    // The cell is entered first, as a real click would do, so its entry callback runs before the
    // double click's. An invalid cell keeps the current one, and the double click is still
    // reported.
    definirCelulaAtual(linha, coluna);
    if (aoDuploClique) aoDuploClique();
}
void JanelaGrade::digitar(int linha, int coluna, const std::string& caracteres) {
    definirCelulaAtual(linha, coluna);
    // Each byte counts as one character. Reading it as unsigned gives 231 for 0xE7, in the range
    // the keyboard path reports, and not a negative number.
    for (unsigned char c : caracteres)
        if (aoCaractere) aoCaractere(c);
}
bool JanelaGrade::pressionarTecla(int linha, int coluna, int codigo) {
    definirCelulaAtual(linha, coluna);
    return aoTecla && aoTecla(codigo);
}
void JanelaGrade::clicar(int linha, int coluna) {
    definirCelulaAtual(linha, coluna);
    if (aoClicar) aoClicar();
}
void JanelaGrade::moverSobre(int linha) {
    if (aoMoverSobre) aoMoverSobre(linha);
}
void JanelaGrade::pressionarOk() {
    if (aoOk) aoOk();
}
void JanelaGrade::pressionarEsc() {
    if (aoEsc) aoEsc();
}

void JanelaGrade::mostrarModal() {
    Dados& d = *dados_;
    d.espera.aberta = true;
    if (roteiro::ativo()) {
        d.roteiro = true;
        if (aoAtivar) aoAtivar();
        roteiro::Registro registro;
        registro.tipo = "grade";
        registro.titulo = d.janela.windowTitle().toStdString();
        for (int l = 0; l < linhas(); ++l) {
            if (l) registro.texto += "\n";
            // The record holds the grid after the activation handler has filled it: tabs between
            // cells and line breaks between rows, so two rows of two read a, tab, b, line break,
            // c, tab, d.
            for (int c = 0; c < colunas(); ++c) registro.texto += (c ? "\t" : "") + texto(l, c);
        }
        const roteiro::Passo passo = roteiro::consumir("grade", registro);
        if (d.espera.aberta) {
            // The script can only accept or leave the grid. A step's text is not used here.
            if (passo.resposta != 0) pressionarOk();
            else pressionarEsc();
        }
        d.espera.aberta = false;
        d.roteiro = false;
        return;
    }
    d.espera.executar(d.janela);
}
void JanelaGrade::fechar() { dados_->espera.fechar(); }
void JanelaGrade::ocultar() {
    // The wait goes on while the window is hidden. The hide event also gives the pointer back, if
    // it had been moved to the ESC button.
    if (!dados_->roteiro) dados_->janela.hide();
}
void JanelaGrade::reexibir() {
    Dados& d = *dados_;
    // After `fechar` the window must not come back, even if the handler that closed it goes on to
    // call this.
    if (!d.espera.aberta) return;
    if (d.roteiro) {
        if (aoAtivar) aoAtivar();
    } else {
        d.janela.show();
    }
}
bool JanelaGrade::aberta() const { return dados_->espera.aberta; }

}  // namespace plataforma

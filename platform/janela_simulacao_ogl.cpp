// Qt implementation of the 3D simulation's companion window.
#include "platform/janela_simulacao_ogl.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

#include "platform/posicoes_texto.h"
#include "platform/teclas_qt.h"

namespace plataforma {

namespace {

// Runs a simulation's companion window: a text box over a TextoRico document, a grid of read-outs,
// a speed bar, a check box, a progress bar and a timer. The document is the master copy:
// carregarDocumento() fills the box from it and mostrarSelecao() copies its selection, while the
// textChanged handler and lerSelecao() carry the user's edits and selection back. The document
// counts bytes and the box counts its own positions, so selections are converted on the way. The
// ajustando flag marks changes made by code, so that they are not reported as the user's.
QString qs(const std::string& s) { return QString::fromStdString(s); }

class WidgetJanelaOGL : public QWidget {
public:
    std::function<void()> fechar;

protected:
    void closeEvent(QCloseEvent* e) override {
        // The request is only reported; the window stays open until esconder() hides it.
        e->ignore();
        if (fechar) fechar();
    }
};

// A key is offered in two stages: first as a code to tecla, which can consume it, then as a
// character to caractere, which can replace or swallow it. What is left is inserted only if the
// box is not blocked.
class CaixaTextoISO : public QTextEdit {
public:
    std::function<bool(int, int)> tecla;
    std::function<int(int)> caractere;
    std::function<void(int, int)> mouse;
    std::function<void()> duploClique;
    bool bloqueada = true;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        int codigo = codigoTeclaCompleto(e->key());
        // Qt has one key value for both plus keys; the keypad modifier decides between 107 and
        // 187, and likewise between 109 and 189 for minus.
        if (e->key() == Qt::Key_Plus) codigo = (e->modifiers() & Qt::KeypadModifier) ? 107 : 187;
        if (e->key() == Qt::Key_Minus) codigo = (e->modifiers() & Qt::KeypadModifier) ? 109 : 189;
        const int shift = bitsShift(e->modifiers()) & 3;
        // When tecla returns true the key is finished, and no character follows from it.
        if (codigo && tecla && tecla(codigo, shift)) return;
        const QString t = e->text();
        // Only a text of exactly one UTF-16 unit counts as a character; an empty or longer one
        // gives 0. Both Enter keys are set to 13 whatever text they carry.
        int c = t.size() == 1 ? t[0].unicode() : 0;
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) c = 13;
        if (c == 0 || c == 27) {
            // Moves of the caret and the like, in the editable box only.
            if (!bloqueada) QTextEdit::keyPressEvent(e);
            return;
        }
        if (caractere) c = caractere(c);
        // The filter above is asked even when the box is blocked, so its owner still hears of the
        // character. The block has to be tested here because insertPlainText also works on a
        // read-only box.
        if (c == 0 || bloqueada) return;
        if (c == 13) {
            insertPlainText(QStringLiteral("\n"));
        } else if (c == 8) {
            // The original event is passed on so that QTextEdit does the deleting, of a selection
            // as well as of a single character.
            QTextEdit::keyPressEvent(e);
        } else {
            // Inserts what the filter returned, not what was typed: if it turns 97 into 65, an "a"
            // is entered as "A".
            insertPlainText(QString(QChar(c)));
        }
    }
    void mousePressEvent(QMouseEvent* e) override {
        // The base class goes first so that the caret has already moved when the hook reads the
        // selection.
        QTextEdit::mousePressEvent(e);
        if (mouse) mouse(botaoMouse(e->button()), bitsShift(e->modifiers()) & 3);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        // The base class first selects the word under the pointer, and the hook then finds that
        // selection.
        QTextEdit::mouseDoubleClickEvent(e);
        if (duploClique) duploClique();
    }
};

}  // namespace

struct JanelaSimulacaoOGL::Dados {
    // Not owned: the handlers use it on each edit and click, so the document must outlive this
    // window.
    TextoRico* documento = nullptr;
    BarraFerramentas barra;
    WidgetJanelaOGL* janela = new WidgetJanelaOGL;
    CaixaTextoISO* caixa = new CaixaTextoISO;
    QWidget* controles = new QWidget;
    QWidget* lugarBarra = nullptr;
    std::array<QLabel*, 11> leituras{};
    QProgressBar* progresso = new QProgressBar;
    QScrollBar* velocidade = new QScrollBar(Qt::Horizontal);
    QCheckBox* lento = new QCheckBox(QStringLiteral("F3"));
    QTimer* temporizador = new QTimer;
    bool cheia = false;
    // Set while code changes the box, the speed or the check box; their change handlers then
    // return without reporting.
    bool ajustando = false;
    ~Dados() {
        // The timer has no parent, so unlike the widgets laid out in janela it must be deleted by
        // hand.
        delete temporizador;
        delete janela;
    }
};

JanelaSimulacaoOGL::JanelaSimulacaoOGL(TextoRico& documento) : dados_(std::make_unique<Dados>()) {
    Dados& d = *dados_;
    d.documento = &documento;
    d.janela->setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
    auto* coluna = new QVBoxLayout(d.janela);
    coluna->setContentsMargins(2, 2, 2, 2);
    coluna->setSpacing(2);
    // The bar in two rows across the top (its rows live in a box of their own).
    d.lugarBarra = new QWidget;
    auto* lb = new QVBoxLayout(d.lugarBarra);
    lb->setContentsMargins(0, 0, 0, 0);
    static_cast<QWidget*>(d.barra.widget())->setFocusPolicy(Qt::NoFocus);
    d.barra.definirVertical(false);
    d.barra.tornarFlutuante(d.lugarBarra);
    // The children include the layout itself, which the cast skips. The widgets found already
    // belong to lugarBarra, so addWidget does not alter the list being walked.
    for (QObject* o : d.lugarBarra->children())
        if (auto* w = qobject_cast<QWidget*>(o)) lb->addWidget(w);
    coluna->addWidget(d.lugarBarra);
    auto* fileira = new QHBoxLayout;
    coluna->addLayout(fileira, 1);
    QFont fixa("Monospace");
    fixa.setStyleHint(QFont::TypeWriter);
    d.caixa->setFont(fixa);
    d.caixa->setLineWrapMode(QTextEdit::NoWrap);
    d.caixa->setMinimumWidth(260);
    // Without a history the box cannot step back to text from before a reload.
    d.caixa->setUndoRedoEnabled(false);
    fileira->addWidget(d.caixa, 1);
    auto* grade = new QGridLayout(d.controles);
    grade->setContentsMargins(2, 0, 2, 0);
    // The position in this list is the index that definirLeitura() and leitura() take. Indices 4
    // to 6 share the one G caption, which is why 5 and 6 have no title.
    const char* titulos[11] = {"X", "Y", "Z", "C", "G", "", "", "M", "F", "S", "N"};
    for (int i = 0; i < 11; ++i) {
        d.leituras[static_cast<size_t>(i)] = new QLabel;
        d.leituras[static_cast<size_t>(i)]->setMinimumWidth(i < 4 ? 80 : 44);
        d.leituras[static_cast<size_t>(i)]->setFrameShape(QFrame::Panel);
        d.leituras[static_cast<size_t>(i)]->setFrameShadow(QFrame::Sunken);
    }
    for (int i = 0; i < 4; ++i) {
        grade->addWidget(new QLabel(titulos[i]), i, 0);
        grade->addWidget(d.leituras[static_cast<size_t>(i)], i, 1);
    }
    grade->addWidget(new QLabel(QStringLiteral("G")), 0, 2);
    auto* gs = new QHBoxLayout;
    for (int i = 4; i < 7; ++i) gs->addWidget(d.leituras[static_cast<size_t>(i)]);
    grade->addLayout(gs, 0, 3);
    for (int i = 7; i < 10; ++i) {
        // Row i - 6 puts indices 7 to 9 in rows 1 to 3, under the G row.
        grade->addWidget(new QLabel(titulos[i]), i - 6, 2);
        grade->addWidget(d.leituras[static_cast<size_t>(i)], i - 6, 3);
    }
    grade->addWidget(new QLabel(QStringLiteral("N")), 4, 2);
    grade->addWidget(d.leituras[10], 4, 3);
    d.progresso->setRange(0, 100);
    d.progresso->hide();
    grade->addWidget(d.progresso, 5, 2, 1, 2);
    d.velocidade->setMinimumWidth(120);
    d.velocidade->setFocusPolicy(Qt::StrongFocus);
    grade->addWidget(d.velocidade, 4, 0, 1, 2);
    grade->addWidget(d.lento, 5, 0, 1, 2);
    fileira->addWidget(d.controles);
    QObject::connect(d.velocidade, &QScrollBar::valueChanged, d.janela, [this](int v) {
        if (!dados_->ajustando && aoMudarVelocidade) aoMudarVelocidade(v);
    });
    QObject::connect(d.lento, &QCheckBox::toggled, d.janela, [this](bool v) {
        if (!dados_->ajustando && aoMudarLento) aoMudarLento(v);
    });
    QObject::connect(d.temporizador, &QTimer::timeout, d.janela, [this] {
        if (aoTemporizador) aoTemporizador();
    });
    d.janela->fechar = [this] {
        if (aoPedirFechar) aoPedirFechar();
    };
    // Without a callback this yields false, so the key goes on to be handled as a character.
    d.caixa->tecla = [this](int codigo, int shift) { return aoTeclaCaixa && aoTeclaCaixa(codigo, shift); };
    d.caixa->caractere = [this](int c) { return aoCaractereCaixa ? aoCaractereCaixa(c) : c; };
    d.caixa->mouse = [this](int botao, int shift) {
        // The document gets the new selection before the callback runs, so the callback can read
        // the clicked place from it.
        lerSelecao();
        if (aoMouseCaixa) aoMouseCaixa(botao, shift);
    };
    d.caixa->duploClique = [this] {
        lerSelecao();
        if (aoDuploCliqueCaixa) aoDuploCliqueCaixa();
    };
    QObject::connect(d.caixa, &QTextEdit::textChanged, d.janela, [this] {
        Dados& dd = *dados_;
        // Text loaded by carregarDocumento() also fires this signal and must not be written back.
        if (dd.ajustando || dd.caixa->isReadOnly()) return;
        // A user's edit of the editable box goes into the document.
        QString t = dd.caixa->toPlainText();
        // The box separates lines with a single line feed, while the document is given CR LF:
        // "a\nb" is stored as "a\r\nb".
        t.replace(QChar(u'\n'), QStringLiteral("\r\n"));
        dd.ajustando = true;
        dd.documento->definirTexto(t.toStdString());
        dd.ajustando = false;
        // Must follow definirTexto, because the byte positions are worked out against the
        // document's new text.
        lerSelecao();
    });
    d.janela->resize(900, 260);
}

JanelaSimulacaoOGL::~JanelaSimulacaoOGL() = default;

BarraFerramentas& JanelaSimulacaoOGL::barra() { return dados_->barra; }

void JanelaSimulacaoOGL::definirTitulo(const std::string& titulo) { dados_->janela->setWindowTitle(qs(titulo)); }
std::string JanelaSimulacaoOGL::titulo() const { return dados_->janela->windowTitle().toStdString(); }

void JanelaSimulacaoOGL::mostrar(int x, int y, int largura) {
    QWidget* j = dados_->janela;
    // The buttons shared out afresh over the two rows.
    dados_->barra.definirLinhas(1);
    dados_->barra.definirLinhas(2);
    dados_->barra.definirVisivel(true);
    j->move(x, y);
    // largura is a lower bound: 500 with a minimum of 620 gives 620. The height is left as it was,
    // 260 at first.
    j->resize(std::max(largura, j->minimumSizeHint().width()), j->height());
    j->show();
    j->raise();
}
void JanelaSimulacaoOGL::esconder() {
    // A hidden window gets no more ticks; mostrar() does not restart the timer, so the owner must
    // call ligarTemporizador() again.
    desligarTemporizador();
    dados_->janela->hide();
}
bool JanelaSimulacaoOGL::visivel() const { return dados_->janela->isVisible(); }
void JanelaSimulacaoOGL::posicao(int& x, int& y, int& largura, int& altura) const {
    const QWidget* j = dados_->janela;
    x = j->x();
    y = j->y();
    largura = j->width();
    altura = j->height();
}

void JanelaSimulacaoOGL::carregarDocumento() {
    Dados& d = *dados_;
    const TextoRico& doc = *d.documento;
    const std::string& t = doc.texto();
    // Without the flag, clear() and each insertion would fire textChanged, and an editable box
    // would overwrite the document with partial text while t still refers to it.
    d.ajustando = true;
    d.caixa->clear();
    QTextCursor c(d.caixa->document());
    size_t i = 0;
    // The text in runs of one colour.
    while (i < t.size()) {
        // The colour of a character is the caret's colour after it.
        const uint32_t cor = doc.corEm(static_cast<int32_t>(i) + 1);
        // Extends the run while the colour holds: with five characters, the first two in one
        // colour and the rest in another, the runs are 0 to 2 and 2 to 5, end excluded.
        size_t j = i + 1;
        while (j < t.size() && doc.corEm(static_cast<int32_t>(j) + 1) == cor) ++j;
        QTextCharFormat f;
        // Red is in the lowest byte, so 0x0000FF is pure red and 0xFF0000 pure blue.
        f.setForeground(QColor(cor & 0xFF, (cor >> 8) & 0xFF, (cor >> 16) & 0xFF));
        c.insertText(qs(posicoes::textoSemCr(t.substr(i, j - i))), f);
        i = j;
    }
    d.ajustando = false;
    // Clearing the box lost its selection, so it is set again from the document.
    mostrarSelecao();
}

void JanelaSimulacaoOGL::mostrarSelecao() {
    Dados& d = *dados_;
    const TextoRico& doc = *d.documento;
    d.ajustando = true;
    QTextCursor c = d.caixa->textCursor();
    c.setPosition(posicoes::posicaoNoWidget(doc.texto(), doc.selStart()));
    // The first setPosition moves both anchor and caret; this one leaves the anchor behind, which
    // makes the selection. A start of 4 and a length of 3 select from byte 4 to byte 7, with the
    // caret at the end.
    c.setPosition(posicoes::posicaoNoWidget(doc.texto(), doc.selStart() + doc.selLength()), QTextCursor::KeepAnchor);
    d.caixa->setTextCursor(c);
    d.caixa->ensureCursorVisible();
    d.ajustando = false;
}

void JanelaSimulacaoOGL::lerSelecao() {
    Dados& d = *dados_;
    TextoRico& doc = *d.documento;
    const QTextCursor c = d.caixa->textCursor();
    // selectionStart is never after selectionEnd, whichever way the user dragged, so the direction
    // of the drag is not kept in the document.
    const int32_t a = posicoes::byteDoWidget(doc.texto(), c.selectionStart());
    const int32_t b = posicoes::byteDoWidget(doc.texto(), c.selectionEnd());
    doc.definirSelStart(a);
    doc.definirSelLength(b - a);
}

void JanelaSimulacaoOGL::definirBloqueada(bool bloqueada) {
    // Two locks are needed: this flag stops the characters that keyPressEvent inserts itself, and
    // read-only stops QTextEdit's own editing, such as pasting.
    dados_->caixa->bloqueada = bloqueada;
    // Must come before the interaction flags, because setReadOnly replaces them with its own
    // choice.
    dados_->caixa->setReadOnly(bloqueada);
    // The caret stays visible and movable when read-only.
    dados_->caixa->setTextInteractionFlags(bloqueada ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                                     : Qt::TextEditorInteraction);
}

void JanelaSimulacaoOGL::definirCaixaCheia(bool cheia) {
    Dados& d = *dados_;
    d.cheia = cheia;
    // With the bar and the controls hidden, the layout gives the whole window to the text box.
    d.lugarBarra->setVisible(!cheia);
    d.controles->setVisible(!cheia);
}
bool JanelaSimulacaoOGL::caixaCheia() const { return dados_->cheia; }

void JanelaSimulacaoOGL::simularTeclaCaixa(int codigo, int shift, const std::string& caractere) {
    int chave = chaveDoCodigo(codigo);
    Qt::KeyboardModifiers mod = modificadores(shift);
    if (codigo == 107 || codigo == 187) chave = Qt::Key_Plus;
    if (codigo == 109 || codigo == 189) chave = Qt::Key_Minus;
    // Only the keypad modifier lets keyPressEvent tell 107 from 187 and 109 from 189.
    if (codigo == 107 || codigo == 109) mod |= Qt::KeypadModifier;
    // Qt's letter keys have the values of the capitals, so "a" without a known code becomes 65,
    // the A key. The event is sent even if the key stays 0, so the text still arrives.
    if (!chave && caractere.size() == 1) chave = QChar(caractere[0]).toUpper().unicode();
    QKeyEvent e(QEvent::KeyPress, chave, mod, qs(caractere));
    QApplication::sendEvent(dados_->caixa, &e);
}

void JanelaSimulacaoOGL::simularDuploCliqueCaixa(int32_t byte) {
    Dados& d = *dados_;
    QTextCursor c = d.caixa->textCursor();
    c.setPosition(posicoes::posicaoNoWidget(d.documento->texto(), byte));
    d.caixa->setTextCursor(c);
    const QRect r = d.caixa->cursorRect(c);
    const QPointF p(r.center());
    // QTextEdit receives its mouse events through the viewport, and cursorRect is in the
    // viewport's coordinates, so the event goes there.
    QWidget* vp = d.caixa->viewport();
    QMouseEvent e(QEvent::MouseButtonDblClick, p, vp->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(vp, &e);
}

void JanelaSimulacaoOGL::simularMouseCaixa(int botao, int shift) {
    QWidget* vp = dados_->caixa->viewport();
    // A fixed spot near the top left corner: a left press moves the caret there, and lerSelecao()
    // stores that in the document.
    const QPointF p(5, 5);
    QMouseEvent e(QEvent::MouseButtonPress, p, vp->mapToGlobal(p), botaoQt(botao), botaoQt(botao),
                  modificadores(shift));
    QApplication::sendEvent(vp, &e);
    // The release ends the press, so that the box is not left in a drag. No button is held any
    // more, hence NoButton.
    QMouseEvent s(QEvent::MouseButtonRelease, p, vp->mapToGlobal(p), botaoQt(botao), Qt::NoButton,
                  modificadores(shift));
    QApplication::sendEvent(vp, &s);
}

void JanelaSimulacaoOGL::definirLeitura(int indice, const std::string& texto) {
    if (indice >= 0 && indice < 11) dados_->leituras[static_cast<size_t>(indice)]->setText(qs(texto));
}
std::string JanelaSimulacaoOGL::leitura(int indice) const {
    // An index outside 0 to 10 reads as empty text, just as definirLeitura() ignores it.
    if (indice < 0 || indice >= 11) return "";
    return dados_->leituras[static_cast<size_t>(indice)]->text().toStdString();
}

void JanelaSimulacaoOGL::definirProgresso(int percentual) {
    QProgressBar* p = dados_->progresso;
    // A negative percentage hides the bar but keeps its value, so progresso() still returns the
    // last one shown. Anything above 100 is shown as 100.
    if (percentual < 0) {
        p->hide();
        return;
    }
    p->setValue(std::clamp(percentual, 0, 100));
    p->show();
}
int JanelaSimulacaoOGL::progresso() const { return dados_->progresso->value(); }
// isVisible also depends on the parents, so this is false while the window is hidden or the box
// fills it, even after definirProgresso(50).
bool JanelaSimulacaoOGL::progressoVisivel() const { return dados_->progresso->isVisible(); }

void JanelaSimulacaoOGL::definirVelocidade(int valor, int minimo, int maximo) {
    Dados& d = *dados_;
    d.ajustando = true;
    // The range goes first because setValue cuts to the current one: with 0 to 10 still set, 50
    // would be stored as 10. setRange can itself move the value, so the flag is already on.
    d.velocidade->setRange(minimo, maximo);
    d.velocidade->setValue(valor);
    d.ajustando = false;
}
int JanelaSimulacaoOGL::velocidade() const { return dados_->velocidade->value(); }

void JanelaSimulacaoOGL::definirLento(bool lento) {
    dados_->ajustando = true;
    dados_->lento->setChecked(lento);
    dados_->ajustando = false;
}
bool JanelaSimulacaoOGL::lento() const { return dados_->lento->isChecked(); }
void JanelaSimulacaoOGL::darFocoVelocidade() { dados_->velocidade->setFocus(); }

void JanelaSimulacaoOGL::ligarTemporizador(int milissegundos) {
    // An interval of 0 would fire on every pass of the event loop, so at least 1 ms is used.
    // Calling this while the timer runs restarts it with the new interval.
    dados_->temporizador->start(std::max(milissegundos, 1));
}
void JanelaSimulacaoOGL::desligarTemporizador() { dados_->temporizador->stop(); }
bool JanelaSimulacaoOGL::temporizadorLigado() const { return dados_->temporizador->isActive(); }

bool JanelaSimulacaoOGL::gravarCaptura(const std::string& arquivo) const {
    // grab() draws the widget into an image, so this works on a hidden window too. The result is
    // false if the file cannot be written.
    return dados_->janela->grab().save(qs(arquivo), "PNG");
}

}  // namespace plataforma

// Qt implementation of the box of coloured text over a rich-text document.
#include "platform/widgets/caixa_texto_rico.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTextCursor>
#include <QTextEdit>

#include "platform/widgets/posicoes_texto.h"
#include "platform/widgets/teclas_qt.h"

namespace plataforma {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

// The text widget hands its keys and clicks to four callbacks, which the box fills in its
// constructor and empties in its destructor. Each may be empty and is tested before the call.
class WidgetTextoRico : public QTextEdit {
public:
    std::function<bool(int, int)> tecla;
    std::function<int(int)> caractere;
    std::function<void(int, int)> mouse;
    std::function<void()> duploClique;
    bool bloqueada = true;

protected:
    // A key passes two stages. `tecla` gets its code first and may consume it by answering true;
    // otherwise `caractere` gets the character and may change it or drop it. Only what is left
    // reaches the text, and only in an unlocked box.
    void keyPressEvent(QKeyEvent* e) override {
        int codigo = codigoTeclaCompleto(e->key());
        // Qt gives the keypad's plus and minus the same key values as the main ones, so the keypad
        // modifier decides between the two codes.
        if (e->key() == Qt::Key_Plus) codigo = (e->modifiers() & Qt::KeypadModifier) ? 107 : 187;
        if (e->key() == Qt::Key_Minus) codigo = (e->modifiers() & Qt::KeypadModifier) ? 109 : 189;
        const int shift = bitsShift(e->modifiers()) & 3;
        if (codigo && tecla && tecla(codigo, shift)) return;
        const QString t = e->text();
        // Text of any length other than one UTF-16 unit counts as no character.
        int c = t.size() == 1 ? t[0].unicode() : 0;
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) c = 13;
        if (c == 0 || c == 27) {
            // Moves of the caret and the like, in the editable box only.
            if (!bloqueada) QTextEdit::keyPressEvent(e);
            return;
        }
        // Asked even while the box is locked, so the listener still hears the character; an answer
        // of 0 drops it.
        if (caractere) c = caractere(c);
        if (c == 0 || bloqueada) return;
        if (c == 13) {
            insertPlainText(QStringLiteral("\n"));
        } else if (c == 8) {
            // Backspace has to delete, not insert, so the base class handles it.
            QTextEdit::keyPressEvent(e);
        } else {
            insertPlainText(QString(QChar(c)));
        }
    }
    // The base class goes first: it moves the caret, and the callback then reads the new position.
    void mousePressEvent(QMouseEvent* e) override {
        QTextEdit::mousePressEvent(e);
        if (mouse) mouse(botaoMouse(e->button()), bitsShift(e->modifiers()) & 3);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        QTextEdit::mouseDoubleClickEvent(e);
        if (duploClique) duploClique();
    }
};

}  // namespace

struct CaixaTextoRico::Dados {
    // Not owned: the box keeps only the address, so the document must outlive its use here.
    TextoRico* documento = nullptr;
    // Becomes null by itself when Qt destroys the widget, for instance along with its parent;
    // hence the null checks in the methods.
    QPointer<WidgetTextoRico> widget;
    // True while the box itself changes the widget or the document, so that the `textChanged`
    // handler does not take that change for a user's edit.
    bool ajustando = false;
};

CaixaTextoRico::CaixaTextoRico(TextoRico& documento) : dados_(std::make_unique<Dados>()) {
    Dados& d = *dados_;
    d.documento = &documento;
    auto* w = new WidgetTextoRico;
    w->setUndoRedoEnabled(false);
    d.widget = w;
    // These lambdas look at the box's own callbacks at the time of the event, so those can be set
    // or replaced after construction. They capture `this`, which the destructor has to undo.
    w->tecla = [this](int codigo, int shift) { return aoTecla && aoTecla(codigo, shift); };
    w->caractere = [this](int c) { return aoCaractere ? aoCaractere(c) : c; };
    // The selection is copied into the document first, so that `aoMouse` finds it up to date
    // there.
    w->mouse = [this](int botao, int shift) {
        lerSelecao();
        if (aoMouse) aoMouse(botao, shift);
    };
    w->duploClique = [this] {
        lerSelecao();
        if (aoDuploClique) aoDuploClique();
    };
    QObject::connect(w, &QTextEdit::textChanged, [this] {
        Dados& dd = *dados_;
        if (dd.ajustando || !dd.widget || dd.widget->isReadOnly()) return;
        // A user's edit of the editable box goes into the document.
        QString t = dd.widget->toPlainText();
        // The widget separates lines by "\n" and the document by "\r\n": "a\nb" is stored as
        // "a\r\nb", one byte longer.
        t.replace(QChar(u'\n'), QStringLiteral("\r\n"));
        dd.ajustando = true;
        dd.documento->definirTexto(t.toStdString());
        dd.ajustando = false;
        // Read only after the new text is stored, because the positions are converted against the
        // document's text.
        lerSelecao();
    });
    definirBloqueada(true);
}

// A widget with a parent is left to that parent and may outlive the box, so the connections and
// callbacks that capture `this` are cut first. Without a parent nobody else would delete it, so it
// is deleted here.
CaixaTextoRico::~CaixaTextoRico() {
    if (WidgetTextoRico* w = dados_->widget) {
        QObject::disconnect(w, nullptr, nullptr, nullptr);
        w->tecla = nullptr;
        w->caractere = nullptr;
        w->mouse = nullptr;
        w->duploClique = nullptr;
        if (!w->parent()) delete w;
    }
}

void CaixaTextoRico::carregarDocumento() {
    Dados& d = *dados_;
    if (!d.widget) return;
    const TextoRico& doc = *d.documento;
    const std::string& t = doc.texto();
    // Clearing and inserting both emit `textChanged`; without this mark the half-built text would
    // be written back over the document being read.
    d.ajustando = true;
    d.widget->clear();
    QTextCursor c(d.widget->document());
    size_t i = 0;
    // The text in runs of one colour.
    while (i < t.size()) {
        // The colour of a character is the caret's colour after it.
        const uint32_t cor = doc.corEm(static_cast<int32_t>(i) + 1);
        // The run grows while the colour stays the same: for three one-byte characters coloured
        // red, red, blue, j stops at 2, so the first two go in together and the third in a run of
        // its own.
        size_t j = i + 1;
        while (j < t.size() && doc.corEm(static_cast<int32_t>(j) + 1) == cor) ++j;
        QTextCharFormat f;
        // Red sits in the low byte: 0xFF8000 gives red 0, green 128, blue 255.
        f.setForeground(QColor(cor & 0xFF, (cor >> 8) & 0xFF, (cor >> 16) & 0xFF));
        c.insertText(qs(posicoes::textoSemCr(t.substr(i, j - i))), f);
        i = j;
    }
    d.ajustando = false;
    // Rebuilding moved the widget's caret, so the document's selection is put back once the text
    // is whole.
    mostrarSelecao();
}

void CaixaTextoRico::mostrarSelecao() {
    Dados& d = *dados_;
    if (!d.widget) return;
    const TextoRico& doc = *d.documento;
    d.ajustando = true;
    QTextCursor c = d.widget->textCursor();
    // The first call sets the anchor and the second moves only the caret, so the caret ends at the
    // selection's end. Positions are converted because the two sides count differently: "é" is two
    // bytes in UTF-8 but one position in the widget.
    c.setPosition(posicoes::posicaoNoWidget(doc.texto(), doc.selStart()));
    c.setPosition(posicoes::posicaoNoWidget(doc.texto(), doc.selStart() + doc.selLength()), QTextCursor::KeepAnchor);
    d.widget->setTextCursor(c);
    d.widget->ensureCursorVisible();
    d.ajustando = false;
}

void CaixaTextoRico::lerSelecao() {
    Dados& d = *dados_;
    if (!d.widget) return;
    TextoRico& doc = *d.documento;
    const QTextCursor c = d.widget->textCursor();
    const int32_t a = posicoes::byteDoWidget(doc.texto(), c.selectionStart());
    // Both ends are converted before subtracting, so the length is in the document's units, not
    // the widget's.
    const int32_t b = posicoes::byteDoWidget(doc.texto(), c.selectionEnd());
    doc.definirSelStart(a);
    doc.definirSelLength(b - a);
}

void CaixaTextoRico::definirBloqueada(bool bloqueada) {
    WidgetTextoRico* w = dados_->widget;
    if (!w) return;
    w->bloqueada = bloqueada;
    // `setReadOnly` chooses interaction flags of its own, so the flags below must be set after it.
    w->setReadOnly(bloqueada);
    // The caret stays visible and movable when read-only.
    w->setTextInteractionFlags(bloqueada ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                         : Qt::TextEditorInteraction);
}
// Once the widget is gone the box counts as locked.
bool CaixaTextoRico::bloqueada() const { return !dados_->widget || dados_->widget->bloqueada; }

void CaixaTextoRico::definirFonteFixa() {
    if (!dados_->widget) return;
    QFont fixa("Monospace");
    // The hint lets Qt choose another typewriter font where none is called "Monospace".
    fixa.setStyleHint(QFont::TypeWriter);
    dados_->widget->setFont(fixa);
    dados_->widget->setLineWrapMode(QTextEdit::NoWrap);
}
void CaixaTextoRico::definirLarguraMinima(int pixels) {
    if (dados_->widget) dados_->widget->setMinimumWidth(pixels);
}

// The event is delivered before this returns, through the same `keyPressEvent` as a real key.
void CaixaTextoRico::simularTecla(int codigo, int shift, const std::string& caractere) {
    if (!dados_->widget) return;
    int chave = chaveDoCodigo(codigo);
    Qt::KeyboardModifiers mod = modificadores(shift);
    // The reverse of the mapping in `keyPressEvent`: 107 becomes plus with the keypad modifier and
    // is read back as 107, while 187 goes without the modifier.
    if (codigo == 107 || codigo == 187) chave = Qt::Key_Plus;
    if (codigo == 109 || codigo == 189) chave = Qt::Key_Minus;
    if (codigo == 107 || codigo == 109) mod |= Qt::KeypadModifier;
    // A code without a Qt key falls back on its character in upper case, since Qt's letter keys
    // have those values: "a" gives 65, `Qt::Key_A`.
    if (!chave && caractere.size() == 1) chave = QChar(caractere[0]).toUpper().unicode();
    QKeyEvent e(QEvent::KeyPress, chave, mod, qs(caractere));
    QApplication::sendEvent(dados_->widget, &e);
}

void CaixaTextoRico::simularDuploClique(int32_t byte) {
    Dados& d = *dados_;
    if (!d.widget) return;
    QTextCursor c = d.widget->textCursor();
    c.setPosition(posicoes::posicaoNoWidget(d.documento->texto(), byte));
    d.widget->setTextCursor(c);
    // The rectangle is in the viewport's coordinates, so the event is sent to the viewport and not
    // to the widget itself.
    const QRect r = d.widget->cursorRect(c);
    const QPointF p(r.center());
    QWidget* vp = d.widget->viewport();
    QMouseEvent e(QEvent::MouseButtonDblClick, p, vp->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(vp, &e);
}

void CaixaTextoRico::simularMouse(int botao, int shift) {
    if (!dados_->widget) return;
    QWidget* vp = dados_->widget->viewport();
    const QPointF p(5, 5);
    QMouseEvent e(QEvent::MouseButtonPress, p, vp->mapToGlobal(p), botaoQt(botao), botaoQt(botao),
                  modificadores(shift));
    QApplication::sendEvent(vp, &e);
    // The release ends the press, so the widget is not left in the middle of a drag; no button is
    // held any more, hence `Qt::NoButton`.
    QMouseEvent s(QEvent::MouseButtonRelease, p, vp->mapToGlobal(p), botaoQt(botao), Qt::NoButton,
                  modificadores(shift));
    QApplication::sendEvent(vp, &s);
}

// Null once the widget has been destroyed.
void* CaixaTextoRico::widget() { return dados_->widget.data(); }

}  // namespace plataforma

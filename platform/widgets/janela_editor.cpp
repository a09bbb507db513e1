// Qt implementation of the program editor's window.
#include "platform/widgets/janela_editor.h"

#include "platform/widgets/dialogo_interno.h"
#include "platform/widgets/posicoes_texto.h"
#include "platform/widgets/teclas_qt.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QDate>
#include <QFontMetricsF>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

namespace plataforma {

namespace {

using namespace posicoes;

// Builds the program editor's window and keeps a text widget and a TextoRico in step. A key press
// first copies the widget's selection into the document, then runs the handlers, pushes colours
// and selection back, and only then reaches the widget. The edit that follows returns to the
// document through the contentsChange signal. Document offsets count bytes while widget positions
// count UTF-16 units, so offsets are converted at each crossing. The sincronizando flag keeps text
// and colours pushed from the document from being mirrored back into it.
QColor corQt(uint32_t cor) { return QColor(cor & 0xFF, (cor >> 8) & 0xFF, (cor >> 16) & 0xFF); }

// The text widget with a hook on each side of Qt's own handling: one before a key is processed,
// one after the mouse is released.
class AreaTexto : public QPlainTextEdit {
public:
    std::function<void(QKeyEvent*)> antesDaTecla;
    std::function<void()> soltouMouse;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (antesDaTecla) antesDaTecla(e);
        // Runs after the hook, so the character goes in at the selection and with the format the
        // hook left.
        QPlainTextEdit::keyPressEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        // The base class goes first so that the selection is final when the hook reads it.
        QPlainTextEdit::mouseReleaseEvent(e);
        if (soltouMouse) soltouMouse();
    }
};

// The logo: the sheet with its cut circle and the torch's path, as the
// program's icon draws them.
class Logo : public QWidget {
public:
    std::function<void()> clicou;
    Logo() { setFixedSize(128, 128); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The drawing uses a 64 by 64 grid. At the fixed 128 pixels one unit is two pixels, so the
        // circle's radius of 11 becomes 22.
        p.scale(width() / 64.0, height() / 64.0);
        p.setPen(QPen(QColor(0x28, 0x34, 0x46), 2));
        p.setBrush(QColor(0x96, 0xa2, 0xb2));
        p.drawRoundedRect(QRectF(6, 10, 52, 44), 4, 4);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0xff, 0xc8, 0x00), 4));
        p.drawEllipse(QPointF(26, 32), 11, 11);
        p.setPen(QPen(QColor(0xdc, 0x28, 0x1e), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(42, 20), QPointF(52, 44));
    }
    void mousePressEvent(QMouseEvent*) override {
        if (clicou) clicou();
    }
};

// Turns the title bar's close into a request that pedirFechar answers.
class JanelaQt : public QMainWindow {
public:
    std::function<void()> pedirFechar;

protected:
    void closeEvent(QCloseEvent* e) override {
        // An ignored close leaves the window on the screen; whoever answers the request has to
        // hide it.
        e->ignore();
        if (pedirFechar) pedirFechar();
    }
};

}  // namespace

struct JanelaEditor::Dados {
    // Not owned: the document must outlive the window's use of it.
    TextoRico* documento = nullptr;
    JanelaQt janela;
    AreaTexto* texto = nullptr;
    // Panel numbers start at 1 and this array at 0, so panel 3 is paineis[2].
    RotuloClicavel* paineis[6] = {};
    // Page 0 is the text and page 1 the about panel.
    QStackedWidget* pilha = nullptr;
    QWidget* sobre = nullptr;
    Logo* logo = nullptr;
    std::vector<RotuloClicavel*> linhasSobre;
    QVBoxLayout* layoutSobre = nullptr;
    QTimer relogio;
    // Menu actions by the id that adicionarMenu returned.
    std::map<int, QAction*> itens;
    // Starts at 1 because a parent of 0 means the menu bar itself.
    int proximoItem = 1;
    // The nested loop that mostrarModal runs and fecharModal ends.
    QEventLoop laco;
    bool sincronizando = false;  // the widget is being set from the document
    QLocale localRelogio;        // the conventions of the time and date panels
};

JanelaEditor::JanelaEditor(TextoRico& documento) : dados_(std::make_unique<Dados>()) {
    Dados& d = *dados_;
    d.documento = &documento;
    d.texto = new AreaTexto;
    d.texto->setLineWrapMode(QPlainTextEdit::NoWrap);
    d.texto->setFont(QFont(QStringLiteral("Monospace"), 10));
    // The text and, in its place while it is hidden, the about panel with
    // the logo centred above its lines.
    d.pilha = new QStackedWidget;
    // The order of the two addWidget calls fixes the page numbers that textoVisivel and
    // definirTextoVisivel use.
    d.pilha->addWidget(d.texto);
    d.sobre = new QWidget;
    d.layoutSobre = new QVBoxLayout(d.sobre);
    d.layoutSobre->addStretch(1);
    d.logo = new Logo;
    d.logo->clicou = [this] { clicarLogo(); };
    d.layoutSobre->addWidget(d.logo, 0, Qt::AlignHCenter);
    // With a stretch on both sides the logo and its lines stay in the vertical middle.
    d.layoutSobre->addStretch(1);
    d.pilha->addWidget(d.sobre);
    d.janela.setCentralWidget(d.pilha);
    for (int i = 0; i < 6; ++i) {
        RotuloClicavel* painel = d.paineis[i] = new RotuloClicavel;
        painel->setMinimumWidth(70);
        painel->clicou = [this, i] { clicarPainel(i + 1); };
        d.janela.statusBar()->addPermanentWidget(painel);
    }
    // The time and date panels run by themselves.
    marcarHora();
    QObject::connect(&d.relogio, &QTimer::timeout, [this] { marcarHora(); });
    d.relogio.start(1000);
    d.janela.resize(900, 600);
    // With a handler set, closing is wholly its decision, and it must call fecharModal itself to
    // end a modal wait.
    d.janela.pedirFechar = [this] {
        if (aoPedirFechar) aoPedirFechar();
        else fecharModal();
    };
    // The order matters here: the handlers need the widget's current selection, and the widget
    // needs what the handlers changed before it inserts the key.
    d.texto->antesDaTecla = [this](QKeyEvent* e) {
        Dados& dd = *dados_;
        // The caret may have moved by mouse or arrows since the last key.
        lerSelecao();
        // Letters and digits arrive as characters; the handlers want the other keys.
        const int codigo = codigoTecla(e->key());
        // Codes from '0' (48) to 'Z' (90), Enter (13) and space (32) are held back. So 65 is not
        // sent to aoTecla, while 46 and 0x70 are.
        const bool comando = codigo && (codigo < '0' || codigo > 'Z') && codigo != 13 && codigo != 32;
        if (aoTecla && comando) aoTecla(codigo, bitsShift(e->modifiers()));
        const QString texto = e->text();
        // Only single printable ASCII characters, 32 to 126, reach aoDigitar. An accented letter
        // skips it but is still inserted by the widget.
        if (aoDigitar && texto.size() == 1 && texto[0].unicode() >= 32 && texto[0].unicode() < 127)
            aoDigitar(static_cast<char>(texto[0].unicode()));
        // What the handlers recoloured lies on the caret's line.
        atualizarCoresDaLinha(dd.documento->selStart());
        // A handler may have moved the document's selection, and the widget is about to type at
        // it.
        mostrarSelecao();
        QTextCharFormat formato;
        formato.setForeground(corQt(dd.documento->selColor()));
        // Comes last because moving the cursor in mostrarSelecao drops a format that is waiting
        // for the next character.
        dd.texto->setCurrentCharFormat(formato);
    };
    d.texto->soltouMouse = [this] {
        lerSelecao();
        if (aoSoltarMouse) aoSoltarMouse();
    };
    // Mirrors a widget edit into the document. The document still holds the old text here, so the
    // removed range is mapped through it, while the inserted text is read from the widget. Typing
    // "b" over three selected ASCII letters at position 5 arrives as pos 5, removed 3, added 1,
    // and bytes 5 to 8 are replaced.
    QObject::connect(d.texto->document(), &QTextDocument::contentsChange, [this](int pos, int removidos, int novos) {
        Dados& dd = *dados_;
        if (dd.sincronizando || (removidos == 0 && novos == 0)) return;
        TextoRico& doc = *dd.documento;
        const int32_t inicio = byteDoWidget(doc.texto(), pos);
        const int32_t fim = byteDoWidget(doc.texto(), pos + removidos);
        QTextCursor cursor(dd.texto->document());
        cursor.setPosition(pos);
        cursor.setPosition(pos + novos, QTextCursor::KeepAnchor);
        const std::string inserido = textoDoWidget(cursor.selectedText());
        // Qt reports a change of format as equal counts removed and added, so equal text means
        // that nothing was edited.
        if (removidos == novos && doc.texto().compare(inicio, fim - inicio, inserido) == 0) return;  // format only
        // Keep the typing colour the key handlers chose for this very place.
        if (doc.selStart() != inicio || doc.selLength() != fim - inicio) {
            // An undo, for example, can change a place away from the document's selection, so the
            // selection is moved onto the replaced range first.
            doc.definirSelStart(inicio);
            doc.definirSelLength(fim - inicio);
        }
        doc.definirSelText(inserido);
    });
}

// Defined here because unique_ptr needs the complete Dados to delete it.
JanelaEditor::~JanelaEditor() = default;

std::string JanelaEditor::titulo() const { return dados_->janela.windowTitle().toStdString(); }
void JanelaEditor::definirTitulo(const std::string& titulo) {
    dados_->janela.setWindowTitle(QString::fromStdString(titulo));
}
// Sets the size without the frame, while largura and altura include it; they can therefore answer
// more than was set.
void JanelaEditor::definirGeometria(int largura, int altura) { dados_->janela.resize(largura, altura); }
void JanelaEditor::posicionar(int x, int y) { dados_->janela.move(x, y); }
int JanelaEditor::largura() const { return dados_->janela.frameGeometry().width(); }
int JanelaEditor::altura() const { return dados_->janela.frameGeometry().height(); }
int JanelaEditor::esquerda() const { return dados_->janela.frameGeometry().x(); }
int JanelaEditor::topo() const { return dados_->janela.frameGeometry().y(); }

void JanelaEditor::mostrar() {
    dados_->janela.show();
    dados_->texto->setFocus();
}

// Returns only after fecharModal has run, from the close box, a menu or another handler.
void JanelaEditor::mostrarModal() {
    Dados& d = *dados_;
    d.janela.setWindowModality(Qt::ApplicationModal);
    d.janela.show();
    d.texto->setFocus();
    d.laco.exec();
}

// Also serves a window opened with mostrar: quitting a loop that is not running has no effect.
void JanelaEditor::fecharModal() {
    dados_->janela.hide();
    dados_->laco.quit();
}

bool JanelaEditor::visivel() const { return dados_->janela.isVisible(); }

// Adds an entry under `pai`, or to the menu bar when it is 0, and returns its id. A first title
// gets 1, and an item added under it with pai 1 gets 2. The parent must be an id returned earlier,
// since at() throws for an unknown one.
int JanelaEditor::adicionarMenu(int pai, const std::string& legenda) {
    Dados& d = *dados_;
    const int id = d.proximoItem++;
    auto* acao = new QAction(QString::fromStdString(legenda), &d.janela);
    // The legend "-" makes a separator line.
    if (legenda == "-") acao->setSeparator(true);
    QObject::connect(acao, &QAction::triggered, [this, id] {
        if (aoEscolherMenu) aoEscolherMenu(id);
    });
    d.itens[id] = acao;
    if (pai == 0) {
        d.janela.menuBar()->addAction(acao);
    } else {
        QAction* titulo = d.itens.at(pai);
        QMenu* menu = titulo->menu();
        // The submenu is made with the first child, so aoAbrirMenu is connected once per title
        // however many items follow.
        if (!menu) {
            menu = new QMenu(&d.janela);
            titulo->setMenu(menu);
            QObject::connect(menu, &QMenu::aboutToShow, [this, pai] {
                if (aoAbrirMenu) aoAbrirMenu(pai);
            });
        }
        menu->addAction(acao);
    }
    return id;
}

void JanelaEditor::definirLegendaMenu(int item, const std::string& legenda) {
    dados_->itens.at(item)->setText(QString::fromStdString(legenda));
}
void JanelaEditor::definirMenuVisivel(int item, bool visivel) { dados_->itens.at(item)->setVisible(visivel); }
void JanelaEditor::definirMenuHabilitado(int item, bool habilitado) {
    dados_->itens.at(item)->setEnabled(habilitado);
}
bool JanelaEditor::menuHabilitado(int item) const { return dados_->itens.at(item)->isEnabled(); }
// Acts as a user's choice would: a disabled or hidden item does nothing.
void JanelaEditor::escolherMenu(int item) {
    QAction* acao = dados_->itens.at(item);
    if (acao->isEnabled() && acao->isVisible()) acao->trigger();
}

void JanelaEditor::definirTextoStatus(int painel, const std::string& texto) {
    // Panels 3 and 4 are left out because marcarHora rewrites them every second. Numbers outside 1
    // to 6 are ignored.
    if (painel >= 1 && painel <= 6 && painel != 3 && painel != 4)
        dados_->paineis[painel - 1]->setText(QString::fromStdString(texto));
}
void JanelaEditor::definirDicaStatus(int painel, const std::string& dica) {
    if (painel >= 1 && painel <= 6) dados_->paineis[painel - 1]->setToolTip(QString::fromStdString(dica));
}
std::string JanelaEditor::dicaStatus(int painel) const {
    return painel >= 1 && painel <= 6 ? dados_->paineis[painel - 1]->toolTip().toStdString() : std::string();
}
void JanelaEditor::clicarPainel(int painel) {
    if (aoClicarPainel && painel >= 1 && painel <= 6) aoClicarPainel(painel);
}

void JanelaEditor::definirSobre(const std::vector<std::string>& linhas) {
    Dados& d = *dados_;
    // Deleting a widget also takes it out of the layout, so the position computed next counts no
    // old lines.
    for (RotuloClicavel* r : d.linhasSobre) delete r;
    d.linhasSobre.clear();
    // Under the logo, before the closing stretch.
    int posicao = d.layoutSobre->indexOf(d.logo) + 1;
    for (const auto& linha : linhas) {
        auto* r = new RotuloClicavel;
        r->setText(QString::fromStdString(linha));
        r->setAlignment(Qt::AlignHCenter);
        r->clicou = [this] { clicarLogo(); };
        // The logo is item 1 of the layout, after the opening stretch, so the lines go in at 2, 3
        // and on, in the given order.
        d.layoutSobre->insertWidget(posicao++, r);
        d.linhasSobre.push_back(r);
    }
    // The first line serves as a heading, bold and twice the size. An empty list leaves just the
    // logo.
    if (!d.linhasSobre.empty()) {
        QFont grande = d.linhasSobre.front()->font();
        grande.setPointSizeF(grande.pointSizeF() * 2);
        grande.setBold(true);
        d.linhasSobre.front()->setFont(grande);
    }
}
std::vector<std::string> JanelaEditor::linhasSobre() const {
    std::vector<std::string> linhas;
    for (const RotuloClicavel* r : dados_->linhasSobre) linhas.push_back(r->text().toStdString());
    return linhas;
}
bool JanelaEditor::textoVisivel() const { return dados_->pilha->currentIndex() == 0; }
void JanelaEditor::clicarLogo() {
    if (aoClicarSobre) aoClicarSobre();
}
// Called by the constructor, by the timer and when the locale changes.
void JanelaEditor::marcarHora() {
    Dados& d = *dados_;
    d.paineis[2]->setText(d.localRelogio.toString(QTime::currentTime(), QLocale::ShortFormat));
    d.paineis[3]->setText(d.localRelogio.toString(QDate::currentDate(), QLocale::ShortFormat));
}

void JanelaEditor::definirLocalRelogio(const std::string& local) {
    dados_->localRelogio = local.empty() ? QLocale::system() : QLocale(QString::fromStdString(local));
    marcarHora();
}

std::string JanelaEditor::textoStatus(int painel) const {
    return painel >= 1 && painel <= 6 ? dados_->paineis[painel - 1]->text().toStdString() : std::string();
}

// Replaces the widget's whole content with the document's: font first, then text, colours and
// selection. It also empties the undo history, so an undo cannot bring back the text shown before.
void JanelaEditor::carregarDocumento() {
    Dados& d = *dados_;
    const TextoRico& doc = *d.documento;
    // Without the flag, setPlainText would be mirrored back as an edit of the document being
    // loaded.
    d.sincronizando = true;
    QTextDocument* qdoc = d.texto->document();
    qdoc->setUndoRedoEnabled(false);
    const std::string& t = doc.texto();
    // The widget's text has no CR before its line feeds, and the counting below skips the same
    // CRs.
    const std::string semCr = textoSemCr(t);
    QFont fonte(QString::fromStdString(doc.fonte.nome));
    // If the named font is missing, Qt looks for a typewriter-like one.
    fonte.setStyleHint(QFont::TypeWriter);
    fonte.setPointSizeF(doc.fonte.tamanho);
    fonte.setBold(doc.fonte.negrito);
    fonte.setItalic(doc.fonte.italico);
    if (d.texto->font() != fonte) d.texto->setFont(fonte);
    d.texto->setPlainText(QString::fromStdString(semCr));
    // Only coloured runs need a format: a plain text loads as fast as text.
    QTextCursor cursor(qdoc);
    cursor.beginEditBlock();
    int32_t posicao = 0;
    // Without colours the index starts at the end and the loop never runs.
    for (size_t i = doc.temCores() ? 0 : t.size(); i < t.size();) {
        // corEm counts characters from 1, the index from 0.
        const uint32_t cor = doc.corEm(static_cast<int32_t>(i) + 1);
        size_t j = i;
        int32_t caracteres = 0;
        while (j < t.size() && doc.corEm(static_cast<int32_t>(j) + 1) == cor) {
            const auto c = static_cast<unsigned char>(t[j]);
            // Counts UTF-16 units: continuation bytes add nothing, a four-byte sequence adds two
            // (a surrogate pair), other characters one. So "é" followed by CR LF is four bytes but
            // two widget positions.
            if (!(c == '\r' && j + 1 < t.size() && t[j + 1] == '\n') && (c & 0xC0) != 0x80) caracteres += c >= 0xF0 ? 2 : 1;
            ++j;
        }
        // Colour 0 needs no format on freshly set text.
        if (cor != 0) {
            cursor.setPosition(posicao);
            cursor.setPosition(posicao + caracteres, QTextCursor::KeepAnchor);
            QTextCharFormat formato;
            formato.setForeground(corQt(cor));
            cursor.mergeCharFormat(formato);
        }
        posicao += caracteres;
        i = j;
    }
    cursor.endEditBlock();
    qdoc->setUndoRedoEnabled(true);
    // Lowered only after endEditBlock, since Qt may hold the change signal back until the block
    // closes.
    d.sincronizando = false;
    // setPlainText put the caret at the start; the document's selection is restored.
    mostrarSelecao();
}

// Recolours one line character by character. It runs on each key press, so it leaves the rest of
// the text alone.
void JanelaEditor::atualizarCoresDaLinha(int32_t posicao) {
    Dados& d = *dados_;
    const TextoRico& doc = *d.documento;
    const std::string& t = doc.texto();
    const auto p = static_cast<size_t>(std::clamp<int32_t>(posicao, 0, static_cast<int32_t>(t.size())));
    // The search starts before p, so a caret on a line feed belongs to the line it ends: in
    // "ab\ncd", 2 gives bytes 0 to 2 and 3 gives bytes 3 to 5. At 0 the subtraction would wrap
    // round and search the whole text.
    const size_t lfAntes = p == 0 ? std::string::npos : t.rfind('\n', p - 1);
    const size_t inicio = lfAntes == std::string::npos ? 0 : lfAntes + 1;
    size_t fim = t.find('\n', p);
    if (fim == std::string::npos) fim = t.size();
    d.sincronizando = true;
    QTextCursor cursor(d.texto->document());
    int32_t pos = posicaoNoWidget(t, static_cast<int32_t>(inicio));
    for (size_t i = inicio; i < fim; ++i) {
        const auto c = static_cast<unsigned char>(t[i]);
        // A CR of a CR LF pair and UTF-8 continuation bytes have no position in the widget.
        if ((c == '\r' && i + 1 < t.size() && t[i + 1] == '\n') || (c & 0xC0) == 0x80) continue;
        const int n = c >= 0xF0 ? 2 : 1;
        cursor.setPosition(pos);
        cursor.setPosition(pos + n, QTextCursor::KeepAnchor);
        QTextCharFormat formato;
        // Colour 0 is written too, unlike in carregarDocumento, because a character may be losing
        // an earlier colour.
        formato.setForeground(corQt(doc.corEm(static_cast<int32_t>(i) + 1)));
        cursor.mergeCharFormat(formato);
        pos += n;
    }
    d.sincronizando = false;
}

// The caret lands at the selection's end, whichever way the user had dragged it.
void JanelaEditor::mostrarSelecao() {
    Dados& d = *dados_;
    const TextoRico& doc = *d.documento;
    const int32_t a = posicaoNoWidget(doc.texto(), doc.selStart());
    const int32_t b = posicaoNoWidget(doc.texto(), doc.selStart() + doc.selLength());
    QTextCursor cursor = d.texto->textCursor();
    cursor.setPosition(a);
    cursor.setPosition(b, QTextCursor::KeepAnchor);
    d.texto->setTextCursor(cursor);
}

void JanelaEditor::lerSelecao() {
    Dados& d = *dados_;
    TextoRico& doc = *d.documento;
    const QTextCursor cursor = d.texto->textCursor();
    // selectionStart is never after selectionEnd, even for a selection made backwards, so the
    // length cannot be negative.
    const int32_t a = byteDoWidget(doc.texto(), cursor.selectionStart());
    const int32_t b = byteDoWidget(doc.texto(), cursor.selectionEnd());
    // Unchanged: the typing colour chosen at the caret stays.
    if (doc.selStart() == a && doc.selLength() == b - a) return;
    doc.definirSelStart(a);
    doc.definirSelLength(b - a);
}

// Undo, cut and paste reach the document through contentsChange, like typing. Other numbers do
// nothing.
void JanelaEditor::editar(int acao) {
    AreaTexto* t = dados_->texto;
    switch (acao) {
        case 0: t->undo(); break;
        case 1: t->cut(); break;
        case 2: t->copy(); break;
        case 3: t->paste(); break;
        default: break;
    }
}

void JanelaEditor::darFocoAoTexto() { dados_->texto->setFocus(); }
void JanelaEditor::definirTabulacao(const std::string& amostra) {
    AreaTexto* t = dados_->texto;
    // Measured in the font set at this moment, so call it again after carregarDocumento changes
    // the font. A sample 32.8 pixels wide gives stops every 33.
    t->setTabStopDistance(std::round(QFontMetricsF(t->font()).horizontalAdvance(QString::fromStdString(amostra))));
}

void JanelaEditor::definirTextoVisivel(bool visivel) { dados_->pilha->setCurrentIndex(visivel ? 0 : 1); }

// Sends one key event per UTF-16 unit, with text but no key code. sendEvent returns after the
// handlers and the widget are done.
void JanelaEditor::digitar(const std::string& texto) {
    for (const QChar c : QString::fromStdString(texto)) {
        QKeyEvent pressionar(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(dados_->texto, &pressionar);
    }
}

void JanelaEditor::pressionarTecla(int codigo, int shift) {
    int chave = 0;
    // Codes 0x70 to 0x87 run from F1 to F24, so 0x72 is F3. A code not listed here is sent as key
    // 0.
    if (codigo >= 0x70 && codigo <= 0x87) chave = Qt::Key_F1 + (codigo - 0x70);
    else if (codigo == 8) chave = Qt::Key_Backspace;
    else if (codigo == 46) chave = Qt::Key_Delete;
    else if (codigo == 27) chave = Qt::Key_Escape;
    // The mask adds 1 for Shift, 2 for Control and 4 for Alt; 3 is Shift with Control.
    Qt::KeyboardModifiers m;
    if (shift & 1) m |= Qt::ShiftModifier;
    if (shift & 2) m |= Qt::ControlModifier;
    if (shift & 4) m |= Qt::AltModifier;
    // The event carries no text, so aoTecla may run but aoDigitar does not.
    QKeyEvent pressionar(QEvent::KeyPress, chave, m);
    QCoreApplication::sendEvent(dados_->texto, &pressionar);
}

bool JanelaEditor::gravarCaptura(const std::string& arquivo) const {
    return dados_->janela.grab().save(QString::fromStdString(arquivo), "PNG");
}

}  // namespace plataforma

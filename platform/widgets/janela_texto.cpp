// Qt implementation of the text window.
#include "platform/widgets/janela_texto.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/widgets/dialogo_interno.h"
#include "platform/widgets/posicoes_texto.h"
#include "platform/widgets/teclas_qt.h"

namespace plataforma {

namespace {

using namespace posicoes;

// Shows a TextoRico in a plain text editor inside a modal dialog and hands the commands to its
// owner. Menu items, the colour swatch and a request to close all go through escolher, which drops
// commands that the present configuration hides and then runs the owner's callback; F3 in the text
// has its own callback. The text travels in two steps: carregarDocumento puts the document into
// the editor, and lerDocumento brings edits and selection back, so the document is not up to date
// until the latter is called. The last loaded text is kept to tell whether the user changed
// anything.
class AreaTexto : public QPlainTextEdit {
public:
    std::function<void(int shift)> f3;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_F3) {
            if (f3) f3(bitsShift(e->modifiers()));
            // F3 stops here even when no callback is set; other keys go on to the editor.
            return;
        }
        QPlainTextEdit::keyPressEvent(e);
    }
};

QString qs(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

struct JanelaTexto::Dados {
    // Not owned: the document passed to the constructor must outlive the window.
    TextoRico* documento = nullptr;
    DialogoQt janela;
    // The widgets made here have no parent yet; the layouts in the constructor place them under
    // the dialog, which then deletes them.
    QMenuBar* menu = new QMenuBar;
    QAction* esc = nullptr;
    QAction* ok = nullptr;
    QMenu* arquivo = nullptr;
    QAction* abrir = nullptr;
    QAction* salvar = nullptr;
    QAction* salvarListagem = nullptr;
    QWidget* atributos = new QWidget;
    RotuloClicavel* amostra = new RotuloClicavel;
    QLabel* legendaCor2 = new QLabel;
    QLineEdit* altura = new QLineEdit;
    QLabel* legendaAltura = new QLabel;
    AreaTexto* texto = new AreaTexto;
    // Red is in the lowest byte, then green, then blue.
    uint32_t cor = 0;
    std::string carregado;  // the widget's text as last loaded, in document form
    bool aberto = false;
};

JanelaTexto::JanelaTexto(TextoRico& documento) : dados_(std::make_unique<Dados>()) {
    Dados& d = *dados_;
    d.documento = &documento;
    d.janela.setObjectName(QStringLiteral("janelaTexto"));
    // Left only through ESC or OK: no close, maximise or minimise button.
    d.janela.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    d.janela.setSizeGripEnabled(true);
    auto* coluna = new QVBoxLayout(&d.janela);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    coluna->setMenuBar(d.menu);
    d.esc = d.menu->addAction(QStringLiteral("ESC"));
    d.ok = d.menu->addAction(QStringLiteral("OK"));
    d.arquivo = d.menu->addMenu(QStringLiteral("File"));
    d.abrir = d.arquivo->addAction(QStringLiteral("Open"));
    d.salvar = d.arquivo->addAction(QStringLiteral("Save"));
    d.salvarListagem = d.menu->addAction(QStringLiteral("Save"));
    // Object names let the widgets and actions be found by name through Qt's object tree.
    for (auto [objeto, nome] : {std::pair<QObject*, const char*>{d.esc, "esc"}, {d.ok, "ok"}, {d.abrir, "abrir"},
                                {d.salvar, "salvar"}, {d.salvarListagem, "salvarListagem"}, {d.amostra, "amostra"},
                                {d.altura, "altura"}, {d.texto, "texto"}})
        objeto->setObjectName(QString::fromLatin1(nome));
    // The actions go through escolher instead of calling the callbacks directly, so the visibility
    // rules hold for every command route.
    QObject::connect(d.esc, &QAction::triggered, [this] { escolher(1); });
    QObject::connect(d.ok, &QAction::triggered, [this] { escolher(2); });
    QObject::connect(d.abrir, &QAction::triggered, [this] { escolher(3); });
    QObject::connect(d.salvar, &QAction::triggered, [this] { escolher(4); });
    QObject::connect(d.salvarListagem, &QAction::triggered, [this] { escolher(6); });
    // The attribute row: swatch, its label, the height box, its label; as
    // high as the swatch.
    auto* linha = new QHBoxLayout(d.atributos);
    linha->setContentsMargins(0, 0, 0, 0);
    d.amostra->setFixedHeight(21);
    d.amostra->setAutoFillBackground(true);
    d.amostra->setAlignment(Qt::AlignCenter);
    d.amostra->clicou = [this] { escolher(5); };
    d.altura->setFixedHeight(21);
    d.altura->setMaximumWidth(80);
    linha->addWidget(d.amostra);
    linha->addWidget(d.legendaCor2);
    linha->addWidget(d.altura);
    linha->addWidget(d.legendaAltura);
    linha->addStretch(1);
    coluna->addWidget(d.atributos);
    // The stretch of 1 gives the text area all the spare height when the window is resized.
    coluna->addWidget(d.texto, 1);
    d.texto->setLineWrapMode(QPlainTextEdit::NoWrap);
    d.texto->setFont(QFont(QStringLiteral("Sans Serif"), 10));
    d.texto->f3 = [this](int shift) {
        if (aoF3) aoF3(shift);
    };
    // A request to close counts as ESC, so the owner decides whether the window goes.
    d.janela.pedirFechar = [this] { escolher(1); };
    d.janela.resize(640, 400);
}

JanelaTexto::~JanelaTexto() = default;

// May be called again for another mode: captions, visibility and the read-only state are all set
// anew, so nothing of these is left from the mode before. The visibility set here is also what
// escolher tests.
void JanelaTexto::configurar(const Configuracao& c) {
    Dados& d = *dados_;
    d.janela.setWindowTitle(qs(c.titulo));
    d.esc->setText(qs(c.legendaEsc));
    d.ok->setText(qs(c.legendaOk));
    d.ok->setVisible(c.okVisivel);
    d.arquivo->setTitle(qs(c.legendaArquivo));
    d.arquivo->menuAction()->setVisible(c.menuArquivoVisivel);
    d.abrir->setText(qs(c.legendaAbrir));
    d.salvar->setText(qs(c.legendaSalvar));
    d.salvarListagem->setText(qs(c.legendaSalvarListagem));
    d.salvarListagem->setVisible(!c.legendaSalvarListagem.empty());
    d.texto->setReadOnly(c.somenteLeitura);
    d.atributos->setVisible(!c.legendaCor.empty());
    d.amostra->setText(qs(c.legendaCor));
    // Square, or as wide as its caption needs.
    d.amostra->setFixedWidth(std::max(21, d.amostra->fontMetrics().horizontalAdvance(d.amostra->text()) + 8));
    d.legendaCor2->setText(qs(c.legendaCor2));
    d.legendaAltura->setText(qs(c.legendaAltura));
    // Both sizes must be positive, otherwise the window keeps its place and size.
    if (c.largura > 0 && c.altura > 0) d.janela.setGeometry(c.x, c.y, c.largura, c.altura);
}

void JanelaTexto::carregarDocumento() {
    Dados& d = *dados_;
    const std::string& t = d.documento->texto();
    QSignalBlocker bloqueio(d.texto);
    d.texto->setPlainText(qs(textoSemCr(t)));
    // Kept in the document's form, with CR LF, because lerDocumento compares after converting the
    // editor's text to that form.
    d.carregado = t;
    // Must follow setPlainText, which resets the cursor.
    mostrarSelecao();
}

void JanelaTexto::lerDocumento() {
    Dados& d = *dados_;
    TextoRico& doc = *d.documento;
    // Lines are CR LF in the document.
    QString linhas = d.texto->toPlainText();
    // The editor gives bare line feeds: "a\nb" becomes "a\r\nb".
    linhas.replace(QChar(u'\n'), QStringLiteral("\r\n"));
    const std::string agora = linhas.toStdString();
    // An untouched text is not written back, nor is one edited into what the document already
    // holds.
    if (agora != d.carregado && agora != doc.texto()) doc.definirTexto(agora);
    // Taken from the document and not from `agora`, so the next comparison starts from what the
    // document really holds.
    d.carregado = doc.texto();
    const QTextCursor cursor = d.texto->textCursor();
    // Positions differ between the two sides: in "a\r\nb" the b is at 2 in the editor but at 3 in
    // the document. The conversion therefore needs the document's new text and must come after the
    // update above.
    const int32_t a = byteDoWidget(doc.texto(), cursor.selectionStart());
    const int32_t b = byteDoWidget(doc.texto(), cursor.selectionEnd());
    doc.definirSelStart(a);
    // The start is never beyond the end, whichever way the user dragged, so the length is not
    // negative; the direction of the selection is lost.
    doc.definirSelLength(b - a);
}

void JanelaTexto::mostrarSelecao() {
    Dados& d = *dados_;
    const TextoRico& doc = *d.documento;
    QTextCursor cursor = d.texto->textCursor();
    // The first call sets the anchor and the second moves only the caret, so the caret ends up at
    // the end of the selection.
    cursor.setPosition(posicaoNoWidget(doc.texto(), doc.selStart()));
    cursor.setPosition(posicaoNoWidget(doc.texto(), doc.selStart() + doc.selLength()), QTextCursor::KeepAnchor);
    d.texto->setTextCursor(cursor);
    d.texto->ensureCursorVisible();
}

void JanelaTexto::definirAltura(const std::string& texto) { dados_->altura->setText(qs(texto)); }
std::string JanelaTexto::altura() const { return dados_->altura->text().toStdString(); }

void JanelaTexto::definirCor(uint32_t cor) {
    Dados& d = *dados_;
    d.cor = cor;
    QPalette paleta = d.amostra->palette();
    // For example 0xFF8000 gives red 0, green 128 and blue 255. The top byte does not affect the
    // swatch, but cor() still returns it.
    const QColor fundo(cor & 0xFF, (cor >> 8) & 0xFF, (cor >> 16) & 0xFF);
    paleta.setColor(QPalette::Window, fundo);
    // Keeps the caption readable: white on a dark colour such as black, black on a light one such
    // as white.
    paleta.setColor(QPalette::WindowText, fundo.lightness() < 128 ? Qt::white : Qt::black);
    d.amostra->setPalette(paleta);
}
uint32_t JanelaTexto::cor() const { return dados_->cor; }

void JanelaTexto::escolher(int comando) {
    // Stays null for a hidden or unknown command. Pointing at the callback instead of copying it
    // lets one test at the end cover both that and a callback the owner never set.
    const std::function<void()>* acao = nullptr;
    switch (comando) {
        case 1: acao = &aoEsc; break;
        case 2: acao = dados_->ok->isVisible() ? &aoOk : nullptr; break;
        case 3:
        case 4: acao = dados_->arquivo->menuAction()->isVisible() ? (comando == 3 ? &aoAbrir : &aoSalvar) : nullptr; break;
        // The row is a widget, so isVisible is also false while the window itself is not showing.
        // The menu commands test an action's own flag, which does not depend on that.
        case 5: acao = dados_->atributos->isVisible() ? &aoClicarCor : nullptr; break;
        case 6: acao = dados_->salvarListagem->isVisible() ? &aoSalvarListagem : nullptr; break;
        default: break;
    }
    if (acao && *acao) (*acao)();
}

void JanelaTexto::mostrarModal() {
    Dados& d = *dados_;
    d.aberto = true;
    // Done before exec, which blocks; the text area then has the keyboard when the window appears.
    d.texto->setFocus();
    d.janela.exec();
    d.aberto = false;
}

void JanelaTexto::definirTitulo(const std::string& titulo) { dados_->janela.setWindowTitle(qs(titulo)); }

void JanelaTexto::fechar() {
    // Ends the event loop in exec, after which mostrarModal clears the open flag.
    dados_->janela.done(0);
}

bool JanelaTexto::aberto() const { return dados_->aberto; }

bool JanelaTexto::gravarCaptura(const std::string& arquivo) const {
    // Renders the dialog's contents, without the title bar; false when the file cannot be written.
    return dados_->janela.grab().save(qs(arquivo), "PNG");
}

}  // namespace plataforma

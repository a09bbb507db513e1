// The set-up plan window on Qt widgets, placed as its design gives it
// (twips, 15 to a pixel).
#include "platform/widgets/janela_plano.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>

#include "platform/widgets/aplicacao.h"
#include "platform/widgets/dialogo_interno.h"
#include "platform/widgets/superficie_interna.h"

namespace plataforma {

namespace {

// Builds the set-up plan dialog and passes what happens in it to its owner through callbacks. The
// constructor creates the widgets inside one fixed-size dialog and connects each signal to a
// lambda that looks at the owner's callback when the event comes, so callbacks may be set or
// changed after construction. The widgets and the picture's surface are kept in one private
// record, which the getters and setters reach by index. A showing lasts as long as the record's
// open flag: mostrar sets it and waits, and fechar clears it. The methods near the end act as the
// user would, so that the same callbacks run.
constexpr int twipsPorPixel = 15;
// Each value is divided on its own as an integer, so a place that is not a multiple of 15 loses
// its fraction. A box of 4575 by 285 twips becomes 305 by 19 pixels.
QRect lugar(int esquerda, int topo, int largura, int altura) {
    return QRect(esquerda / twipsPorPixel, topo / twipsPorPixel, largura / twipsPorPixel, altura / twipsPorPixel);
}
QString qs(const std::string& s) { return QString::fromStdString(s); }

// The close box and Escape go to the owner: the first as the close box,
// the second as the ESC button.
class DialogoPlano : public QDialog {
public:
    std::function<void()> aoFecharCaixa, aoEscape;

protected:
    void closeEvent(QCloseEvent* e) override {
        // Refusing the event keeps the dialog on screen; the owner decides whether it closes. The
        // base handler is not called because it would go through reject and so report an Escape.
        e->ignore();
        if (aoFecharCaixa) aoFecharCaixa();
    }
    // QDialog calls this for the Escape key. Without the base call the dialog stays open until the
    // owner acts.
    void reject() override {
        if (aoEscape) aoEscape();
    }
};

// The picture box: shows a raster surface, white around it, and reports a
// click.
class CaixaImagem : public QFrame {
public:
    // Not owned: the surface belongs to the window's record.
    SuperficieRaster* superficie = nullptr;
    std::function<void()> clicou;
    explicit CaixaImagem(QWidget* pai) : QFrame(pai) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(1);
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void mousePressEvent(QMouseEvent* e) override {
        // The base handler runs first and the callback last, since the owner's code may do
        // anything, hiding the window included.
        QFrame::mousePressEvent(e);
        if (e->button() == Qt::LeftButton && clicou) clicou();
    }
    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        const QRect dentro = contentsRect();
        p.fillRect(dentro, Qt::white);
        if (superficie) p.drawImage(dentro.topLeft(), AcessoSuperficie::imagemMostrada(*superficie));
        // The painter must end here, because the base class opens its own on the same widget, and
        // only one may be active at a time. The base then draws the frame line.
        p.end();
        QFrame::paintEvent(e);
    }
};

// One description box with its label, in twips inside the left frame. The box and label numbers
// are separate because they drift apart: box 7 stands in another frame, so box 8 carries label 7
// and box 12 carries label 11.
struct Campo {
    int caixa;
    int rotulo;
    int topo, altura;
    int esquerda = 120, largura = 4575;
    bool variasLinhas = false, rolagem = false;
};
// The description boxes, top to bottom (the tab order), with their labels.
const Campo campos[] = {
    {0, 0, 450, 285},
    {1, 1, 960, 285},
    {2, 2, 1470, 285},
    {11, 10, 1980, 285},
    {3, 3, 2490, 285, 120, 2835},
    {4, 4, 2490, 285, 3000, 1695},
    {5, 5, 3000, 285, 120, 4575, true, false},
    {12, 11, 3510, 765, 120, 4575, true, true},
    {6, 6, 4500, 765, 120, 4575, true, true},
    {8, 7, 5490, 285},
    {9, 8, 6000, 285},
    {10, 9, 6510, 765, 120, 4575, true, true},
};

}  // namespace

// The widget pointers do not own: the widgets are children of the dialog, directly or through a
// frame, and die with it. The surface is declared after the dialog and is therefore destroyed
// before it.
struct JanelaPlano::Dados {
    DialogoPlano dialogo;
    QPushButton* esc = nullptr;
    QPushButton* ok = nullptr;
    // Indexed 1 to 3, as the owner numbers the frames; slot 0 stays null.
    QGroupBox* quadros[4]{};
    QWidget* caixas[numCaixas]{};
    RotuloClicavel* rotulos[numRotulos]{};
    QCheckBox* calibres[numCalibres]{};
    CaixaImagem* imagem = nullptr;
    std::unique_ptr<SuperficieRaster> superficie;
    bool aberta = false;

    // Gives null when the box is a multi-line one. Callers try this first and take area()
    // otherwise, so each box must be one of the two kinds.
    QLineEdit* linha(int i) const { return dynamic_cast<QLineEdit*>(caixas[i]); }
    QPlainTextEdit* area(int i) const { return dynamic_cast<QPlainTextEdit*>(caixas[i]); }
};

JanelaPlano::JanelaPlano() : dados_(std::make_unique<Dados>()) {
    Dados& d = *dados_;
    QDialog& j = d.dialogo;
    j.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    j.setWindowModality(Qt::ApplicationModal);
    QFont fonte = j.font();
    // A size in pixels, not points, keeps the text in step with the pixel layout whatever the
    // screen's resolution setting.
    fonte.setPixelSize(11);
    j.setFont(fonte);
    // 657 by 520 pixels.
    j.setFixedSize(9855 / twipsPorPixel, 7800 / twipsPorPixel);
    d.dialogo.aoFecharCaixa = [this] {
        if (aoFecharCaixa) aoFecharCaixa();
    };
    d.dialogo.aoEscape = [this] {
        if (aoEsc) aoEsc();
    };

    d.esc = new QPushButton(&j);
    d.esc->setGeometry(lugar(60, 0, 4815, 285));
    d.ok = new QPushButton(&j);
    d.ok->setGeometry(lugar(4980, 0, 4815, 285));
    // Push buttons in a QDialog are auto-default, so Enter in a text box would press one of them.
    // This turns that off for both.
    d.esc->setAutoDefault(false);
    d.ok->setAutoDefault(false);
    QObject::connect(d.esc, &QPushButton::clicked, [this] {
        if (aoEsc) aoEsc();
    });
    QObject::connect(d.ok, &QPushButton::clicked, [this] {
        if (aoOk) aoOk();
    });
    d.quadros[1] = new QGroupBox(&j);
    d.quadros[1]->setGeometry(lugar(60, 300, 4815, 7425));
    d.quadros[2] = new QGroupBox(&j);
    d.quadros[2]->setGeometry(lugar(4980, 300, 4815, 2325));
    d.quadros[3] = new QGroupBox(&j);
    d.quadros[3]->setGeometry(lugar(4980, 2640, 4815, 5085));

    QWidget* anterior = d.ok;
    QWidget::setTabOrder(d.esc, d.ok);
    // Creates one box, stores it under its number and links it into the tab order after the
    // previous one. The order of the calls is thus the tab order, and `anterior` has to move on
    // with each widget.
    const auto criarCaixa = [&](QWidget* pai, int i, const QRect& r, bool variasLinhas, bool rolagem) {
        QWidget* w = nullptr;
        if (variasLinhas) {
            auto* area = new QPlainTextEdit(pai);
            area->setVerticalScrollBarPolicy(rolagem ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
            // Tab would otherwise be typed into the text and the keyboard could not leave the box.
            area->setTabChangesFocus(true);
            QObject::connect(area, &QPlainTextEdit::textChanged, [this, i] {
                if (aoMudarTexto) aoMudarTexto(i);
            });
            w = area;
        } else {
            auto* linha = new QLineEdit(pai);
            QObject::connect(linha, &QLineEdit::textChanged, [this, i] {
                if (aoMudarTexto) aoMudarTexto(i);
            });
            w = linha;
        }
        w->setGeometry(r);
        d.caixas[i] = w;
        QWidget::setTabOrder(anterior, w);
        anterior = w;
    };
    for (const Campo& c : campos) {
        criarCaixa(d.quadros[1], c.caixa, lugar(c.esquerda, c.topo, c.largura, c.altura), c.variasLinhas, c.rolagem);
        auto* rotulo = new RotuloClicavel;
        rotulo->setParent(d.quadros[1]);
        // The label fills the 210 twips (14 pixels) right above its box: for the first box, at
        // 450, it starts at 240, which is pixel 16.
        rotulo->setGeometry(lugar(c.esquerda, c.topo - 210, c.largura, 210));
        const int r = c.rotulo;
        rotulo->clicou = [this, r] {
            if (aoClicarRotulo) aoClicarRotulo(r);
        };
        d.rotulos[r] = rotulo;
    }
    for (int k = 0; k < numCalibres; ++k) {
        auto* caixa = new QCheckBox(d.quadros[2]);
        // Rows start every 300 twips, at pixels 20, 40, 60 and 80. The last ends at 1455 twips,
        // just above the explanation box at 1500.
        caixa->setGeometry(lugar(120, 300 + 300 * k, 4575, 255));
        // The clicked signal comes from a user's click or from click(), not from setChecked.
        QObject::connect(caixa, &QCheckBox::clicked, [this, k] {
            if (aoClicarCalibre) aoClicarCalibre(k);
        });
        d.calibres[k] = caixa;
    }
    // The instruments' explanation comes after the check boxes in the tab
    // order, as it stands below them.
    QWidget* ultimaDescricao = anterior;
    anterior = ultimaDescricao;
    for (QCheckBox* c : d.calibres) {
        QWidget::setTabOrder(anterior, c);
        anterior = c;
    }
    // Box 7 is made last so that it follows the check boxes in the tab order; `anterior` holds the
    // last of them by now.
    criarCaixa(d.quadros[2], 7, lugar(120, 1500, 4575, 705), true, true);
    d.imagem = new CaixaImagem(d.quadros[3]);
    // The inner picture is 4575 twips square; the frame's line lies around it.
    d.imagem->setGeometry(QRect(120 / twipsPorPixel - 1, 360 / twipsPorPixel - 1, 4575 / twipsPorPixel + 2,
                                4575 / twipsPorPixel + 2));
    QWidget::setTabOrder(anterior, d.imagem);
    d.superficie = std::make_unique<SuperficieRaster>(4575 / twipsPorPixel, 4575 / twipsPorPixel);
    d.superficie->preencherForma(0, 0, d.superficie->largura(), d.superficie->altura(), false, 0xFFFFFF);
    d.superficie->atualizar();
    d.imagem->superficie = d.superficie.get();
    CaixaImagem* caixaImagem = d.imagem;
    // Set after the first fill. It holds the bare widget pointer, so it must not run once the
    // widget is gone.
    d.superficie->aoMudarTela = [caixaImagem] { caixaImagem->update(); };
    d.imagem->clicou = [this] {
        if (aoClicarImagem) aoClicarImagem();
    };
}

JanelaPlano::~JanelaPlano() {
    // Cuts the link from surface to picture box before the members are destroyed.
    if (dados_->superficie) dados_->superficie->aoMudarTela = nullptr;
}

void JanelaPlano::definirTitulo(const std::string& titulo) { dados_->dialogo.setWindowTitle(qs(titulo)); }
void JanelaPlano::definirLegendasBotoes(const std::string& esc, const std::string& ok) {
    dados_->esc->setText(qs(esc));
    dados_->ok->setText(qs(ok));
}
void JanelaPlano::definirLegendaQuadro(int quadro, const std::string& legenda) {
    // Numbers out of range are ignored, here and in the other setters.
    if (quadro >= 1 && quadro <= 3) dados_->quadros[quadro]->setTitle(qs(legenda));
}
void JanelaPlano::definirLegendaRotulo(int rotulo, const std::string& legenda) {
    if (rotulo >= 0 && rotulo < numRotulos) dados_->rotulos[rotulo]->setText(qs(legenda));
}
std::string JanelaPlano::legendaRotulo(int rotulo) const {
    return rotulo >= 0 && rotulo < numRotulos ? dados_->rotulos[rotulo]->text().toStdString() : std::string();
}
void JanelaPlano::definirLegendaCalibre(int calibre, const std::string& legenda) {
    if (calibre >= 0 && calibre < numCalibres) dados_->calibres[calibre]->setText(qs(legenda));
}

// An unknown number gives the same empty string as an empty box. Lines of a multi-line box are
// separated by a single line feed.
std::string JanelaPlano::texto(int caixa) const {
    if (caixa < 0 || caixa >= numCaixas) return "";
    if (QLineEdit* l = dados_->linha(caixa)) return l->text().toStdString();
    return dados_->area(caixa)->toPlainText().toStdString();
}
void JanelaPlano::definirTexto(int caixa, const std::string& texto) {
    if (caixa < 0 || caixa >= numCaixas) return;
    // Keeps textChanged from reaching aoMudarTexto, which would otherwise take the owner's own
    // text for the user's typing. The block ends with the method.
    QSignalBlocker bloqueio(dados_->caixas[caixa]);
    if (QLineEdit* l = dados_->linha(caixa)) l->setText(qs(texto));
    else dados_->area(caixa)->setPlainText(qs(texto));
}
bool JanelaPlano::calibre(int k) const { return k >= 0 && k < numCalibres && dados_->calibres[k]->isChecked(); }
void JanelaPlano::definirCalibre(int k, bool marcado) {
    if (k < 0 || k >= numCalibres) return;
    QSignalBlocker bloqueio(dados_->calibres[k]);
    dados_->calibres[k]->setChecked(marcado);
}
int JanelaPlano::caixaComFoco() const {
    // This is the dialog's own focus child, which is remembered even while another window is
    // active.
    const QWidget* foco = dados_->dialogo.focusWidget();
    for (int i = 0; i < numCaixas; ++i)
        if (foco && foco == dados_->caixas[i]) return i;
    return -1;
}
int JanelaPlano::calibreComFoco() const {
    const QWidget* foco = dados_->dialogo.focusWidget();
    for (int k = 0; k < numCalibres; ++k)
        if (foco && foco == dados_->calibres[k]) return k;
    return -1;
}
void JanelaPlano::focarCaixa(int caixa) {
    if (caixa >= 0 && caixa < numCaixas) dados_->caixas[caixa]->setFocus(Qt::OtherFocusReason);
}

SuperficieRaster& JanelaPlano::imagem() { return *dados_->superficie; }
int JanelaPlano::larguraImagem() const { return dados_->superficie->largura(); }
int JanelaPlano::alturaImagem() const { return dados_->superficie->altura(); }
bool JanelaPlano::imagemEmPng(std::string& bytes) const {
    QByteArray dados;
    QBuffer buffer(&dados);
    if (!buffer.open(QIODevice::WriteOnly) ||
        !AcessoSuperficie::imagemMostrada(*dados_->superficie).save(&buffer, "PNG"))
        return false;
    // The length is passed explicitly because PNG data contains zero bytes. On failure `bytes` is
    // left as it was.
    bytes.assign(dados.constData(), static_cast<size_t>(dados.size()));
    return true;
}

void JanelaPlano::mostrar() {
    Dados& d = *dados_;
    // Set before the window shows: reexibir calls aoAtivar, and if the owner calls fechar from
    // there, setting the flag later would undo it and the wait would not end.
    d.aberta = true;
    reexibir();
    esperarModal("plano", "the set-up plan window was left open", [this] { return !dados_->aberta; });
    // Repeats what fechar does, so that the window is shut whichever way the wait ended.
    d.aberta = false;
    d.dialogo.hide();
}
void JanelaPlano::fechar() {
    // The wait in mostrar tests this flag; hiding alone would not end it.
    dados_->aberta = false;
    dados_->dialogo.hide();
}
bool JanelaPlano::aberta() const { return dados_->aberta; }
// The open flag stays true, so mostrar goes on waiting; aberta and visivel differ meanwhile.
void JanelaPlano::ocultar() { dados_->dialogo.hide(); }
void JanelaPlano::reexibir() {
    Dados& d = *dados_;
    // Centred on the screen.
    if (const QScreen* tela = QGuiApplication::primaryScreen()) {
        const QRect r = tela->availableGeometry();
        // Half the size is 328 by 260. On a free area of 1920 by 1080 at the origin the centre is
        // (959, 539), so the window goes to (631, 279).
        d.dialogo.move(r.center() - QPoint(d.dialogo.width() / 2, d.dialogo.height() / 2));
    }
    d.dialogo.show();
    d.dialogo.activateWindow();
    // Called from here and not from a window event, so it runs once for each showing or reshowing,
    // not when the user merely switches back.
    if (aoAtivar) aoAtivar();
}
bool JanelaPlano::visivel() const { return dados_->dialogo.isVisible(); }
bool JanelaPlano::gravarCaptura(const std::string& arquivo) const {
    return dados_->dialogo.grab().save(qs(arquivo), "PNG");
}

// Signals are not blocked here, unlike in definirTexto, so aoMudarTexto runs as for real typing.
// With everything selected, the insertion replaces the old text, and an empty text just deletes
// the selection.
void JanelaPlano::digitar(int caixa, const std::string& texto) {
    if (caixa < 0 || caixa >= numCaixas) return;
    Dados& d = *dados_;
    d.caixas[caixa]->setFocus(Qt::OtherFocusReason);
    if (QLineEdit* l = d.linha(caixa)) {
        l->selectAll();
        if (texto.empty()) l->del();
        else l->insert(qs(texto));
    } else {
        QPlainTextEdit* a = d.area(caixa);
        a->selectAll();
        // textCursor() returns a copy, but its edits act on the document itself.
        if (texto.empty()) a->textCursor().removeSelectedText();
        else a->insertPlainText(qs(texto));
    }
}
void JanelaPlano::clicarRotulo(int rotulo) {
    if (rotulo < 0 || rotulo >= numRotulos) return;
    QWidget* r = dados_->rotulos[rotulo];
    const QPointF meio = QRectF(r->rect()).center();
    QMouseEvent pressiona(QEvent::MouseButtonPress, meio, r->mapToGlobal(meio), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
    // sendEvent delivers at once, so the label has handled the press when this returns.
    QApplication::sendEvent(r, &pressiona);
}
void JanelaPlano::clicarCalibre(int k) {
    if (k < 0 || k >= numCalibres) return;
    // click() does not move the focus as a mouse would, so it is set first; calibreComFoco can
    // then already answer k inside the callback.
    dados_->calibres[k]->setFocus(Qt::MouseFocusReason);
    dados_->calibres[k]->click();
}
void JanelaPlano::clicarImagem() {
    QWidget* w = dados_->imagem;
    const QPointF meio = QRectF(w->rect()).center();
    QMouseEvent pressiona(QEvent::MouseButtonPress, meio, w->mapToGlobal(meio), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
    // Only a press is sent, since the picture box reports its click on the press.
    QApplication::sendEvent(w, &pressiona);
}
void JanelaPlano::clicarOk() { dados_->ok->click(); }
void JanelaPlano::clicarEsc() { dados_->esc->click(); }
// Goes through the dialog's closeEvent, so the owner is told and the window itself stays.
void JanelaPlano::fecharPelaCaixa() { dados_->dialogo.close(); }

}  // namespace plataforma

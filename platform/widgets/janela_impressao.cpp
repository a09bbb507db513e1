// The print window on Qt widgets: the page's thumbnail above its controls.
#include "platform/widgets/janela_impressao.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <map>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "platform/widgets/aplicacao.h"
#include "platform/widgets/superficie_interna.h"

namespace plataforma {

namespace {

// The thumbnail: a reduced copy of the page drawn elsewhere, filling its
// whole box (which has the page's proportions).
class MiniaturaPagina : public QWidget {
public:
    // Null until copiarMiniatura fills it, and again after usarPagina changes the page.
    QImage copia;
    // Receives the event, the buttons (1 left, 2 right), Shift as 0 or 1, and the position in the
    // thumbnail's own pixels.
    std::function<void(JanelaImpressao::EventoMouse, int, int, double, double)> aoMouse;
    explicit MiniaturaPagina(QWidget* pai) : QWidget(pai) {}

protected:
    void mousePressEvent(QMouseEvent* e) override { avisar(JanelaImpressao::EventoMouse::pressionar, e); }
    // Qt sends moves only while a button is held, since mouse tracking is not turned on.
    void mouseMoveEvent(QMouseEvent* e) override { avisar(JanelaImpressao::EventoMouse::mover, e); }
    void mouseReleaseEvent(QMouseEvent* e) override { avisar(JanelaImpressao::EventoMouse::soltar, e); }
    void avisar(JanelaImpressao::EventoMouse evento, QMouseEvent* e) {
        if (!aoMouse) return;
        // A press or release names the one button that changed, but a move has none and gives the
        // buttons held. With left held, pressing right reports 2 and the moves after it report 3.
        const Qt::MouseButtons botoes = evento == JanelaImpressao::EventoMouse::mover ? e->buttons() : Qt::MouseButtons(e->button());
        int botao = 0;
        if (botoes & Qt::LeftButton) botao |= 1;
        if (botoes & Qt::RightButton) botao |= 2;
        const int shift = (e->modifiers() & Qt::ShiftModifier) ? 1 : 0;
        aoMouse(evento, botao, shift, e->position().x(), e->position().y());
    }

    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // Plain grey shows until there is a copy of the page.
        p.fillRect(rect(), QColor(128, 128, 128));
        if (copia.isNull()) return;
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // Stretches the copy over the whole box, whatever size it was made at.
        p.drawImage(rect(), copia);
    }
};

// Closing by the close box is Return.
class DialogoImpressao : public QDialog {
public:
    std::function<void()> aoFechar;
    using QDialog::QDialog;

protected:
    void closeEvent(QCloseEvent* evento) override {
        // The dialog does not close itself: aoFechar leads to clicarRetornar, which tells the
        // owner and then hides it.
        evento->ignore();
        if (aoFechar) aoFechar();
    }
};

// The width of the thumbnail, pixels.
constexpr int larguraMiniaturaPixels = 160;

}  // namespace

// The widgets belong to the dialog through Qt's parents, so the pointers hold as long as it does
// and are not deleted by hand.
struct JanelaImpressao::Dados {
    DialogoImpressao dialogo;
    MiniaturaPagina* miniatura = nullptr;
    QLabel* rotuloPan = nullptr;
    QLabel* rotuloZoom = nullptr;
    QScrollBar* rolagemH = nullptr;
    QScrollBar* rolagemV = nullptr;
    QLabel* rotuloEscala = nullptr;
    QLineEdit* escala = nullptr;
    QRadioButton* retrato = nullptr;
    QRadioButton* paisagem = nullptr;
    // In reading order: 0 top left, 1 top right, 2 bottom left, 3 bottom right.
    QCheckBox* cantos[4]{};
    QLabel* rotuloAltura = nullptr;
    QLineEdit* altura = nullptr;
    QCheckBox* negrito = nullptr;
    QCheckBox* italico = nullptr;
    QGridLayout* gradeTipos = nullptr;
    // The check box and width field of each type, by the type's number.
    std::map<int, std::pair<QCheckBox*, QLineEdit*>> tipos;
    QCheckBox* fax = nullptr;
    QLabel* rotuloCor = nullptr;
    QPushButton* cor = nullptr;
    QPushButton* editar = nullptr;
    QPushButton* configurar = nullptr;
    QPushButton* imprimir = nullptr;
    QPushButton* retornar = nullptr;
    // Not owned, and null while no page is in use.
    SuperficieRaster* paginaExterna = nullptr;
    // mostrar waits for this to turn false.
    bool aberta = false;
};

// Built on the first call, which must come after the application object exists because widgets are
// made.
JanelaImpressao& JanelaImpressao::instancia() {
    static JanelaImpressao janela;
    return janela;
}

JanelaImpressao::JanelaImpressao() : dados_(std::make_unique<Dados>()) {
    Dados& d = *dados_;
    d.dialogo.setObjectName(QStringLiteral("janelaImpressao"));
    // One column of controls: the page itself lies on the main window's
    // drawing area, so nothing stands at the column's left.
    auto* lado = new QVBoxLayout(&d.dialogo);
    // The thumbnail of the page, where the mouse pans and zooms, with the
    // scroll bars that show where the page's centre lies: the vertical one
    // at its right, the horizontal one below; the three centred together.
    d.miniatura = new MiniaturaPagina(&d.dialogo);
    // A starting size of 160 by 226 pixels (integer division); usarPagina replaces it with the
    // real page's proportions.
    d.miniatura->setFixedSize(larguraMiniaturaPixels, larguraMiniaturaPixels * 297 / 210);
    d.miniatura->setCursor(Qt::SizeAllCursor);
    d.rolagemV = new QScrollBar(Qt::Vertical, &d.dialogo);
    d.rolagemH = new QScrollBar(Qt::Horizontal, &d.dialogo);
    for (QScrollBar* b : {d.rolagemH, d.rolagemV}) {
        b->setRange(0, 100);
        // Both bars share one callback without arguments, so its handler reads the two positions
        // itself.
        QObject::connect(b, &QScrollBar::valueChanged, [this] {
            if (aoRolar) aoRolar();
        });
    }
    d.miniatura->setObjectName(QStringLiteral("miniaturaImpressao"));
    d.rolagemV->setObjectName(QStringLiteral("rolagemVerticalImpressao"));
    d.rolagemH->setObjectName(QStringLiteral("rolagemHorizontalImpressao"));
    auto* areaMiniatura = new QGridLayout;
    areaMiniatura->setSpacing(0);
    areaMiniatura->addWidget(d.miniatura, 0, 0);
    areaMiniatura->addWidget(d.rolagemV, 0, 1);
    areaMiniatura->addWidget(d.rolagemH, 1, 0);
    auto* linhaMiniatura = new QHBoxLayout;
    linhaMiniatura->addStretch(1);
    linhaMiniatura->addLayout(areaMiniatura);
    linhaMiniatura->addStretch(1);
    lado->addLayout(linhaMiniatura);
    d.rotuloPan = new QLabel(&d.dialogo);
    d.rotuloZoom = new QLabel(&d.dialogo);
    lado->addWidget(d.rotuloPan);
    lado->addWidget(d.rotuloZoom);
    d.rotuloEscala = new QLabel(&d.dialogo);
    d.escala = new QLineEdit("1", &d.dialogo);
    lado->addWidget(d.rotuloEscala);
    lado->addWidget(d.escala);
    // The orientation buttons carry pictures of the page, not words.
    d.retrato = new QRadioButton(QString::fromUtf8("\u25AF"), &d.dialogo);
    d.paisagem = new QRadioButton(QString::fromUtf8("\u25AD"), &d.dialogo);
    // Radio buttons under one parent exclude each other, so checking one clears the other.
    d.retrato->setChecked(true);
    lado->addWidget(d.retrato);
    lado->addWidget(d.paisagem);
    // The corner boxes placed like the corners they stand for.
    auto* grade = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        d.cantos[i] = new QCheckBox(&d.dialogo);
        // Row i / 2 and column i % 2: corner 2 goes to row 1, column 0.
        grade->addWidget(d.cantos[i], i / 2, i % 2);
        // The signal is clicked, not toggled, so the setChecked calls in definirCanto do not come
        // back here.
        QObject::connect(d.cantos[i], &QCheckBox::clicked, [this, i] { clicarCanto(i); });
    }
    // The same corner that canto answers when no box is checked.
    d.cantos[3]->setChecked(true);
    lado->addLayout(grade);
    d.rotuloAltura = new QLabel(&d.dialogo);
    d.altura = new QLineEdit(&d.dialogo);
    d.negrito = new QCheckBox(&d.dialogo);
    d.italico = new QCheckBox(&d.dialogo);
    lado->addWidget(d.rotuloAltura);
    lado->addWidget(d.altura);
    lado->addWidget(d.negrito);
    lado->addWidget(d.italico);
    auto* linhaCor = new QHBoxLayout;
    d.rotuloCor = new QLabel(&d.dialogo);
    d.cor = new QPushButton(&d.dialogo);
    d.cor->setFixedWidth(32);
    d.editar = new QPushButton(&d.dialogo);
    linhaCor->addWidget(d.rotuloCor);
    linhaCor->addWidget(d.cor);
    linhaCor->addWidget(d.editar);
    lado->addLayout(linhaCor);
    QObject::connect(d.cor, &QPushButton::clicked, [this] { clicarCor(); });
    QObject::connect(d.editar, &QPushButton::clicked, [this] { clicarEditar(); });
    d.gradeTipos = new QGridLayout;
    lado->addLayout(d.gradeTipos);
    d.fax = new QCheckBox(&d.dialogo);
    lado->addWidget(d.fax);
    lado->addStretch(1);
    // The callback is looked up at each event, so the owner may set or change it after
    // construction.
    d.miniatura->aoMouse = [this](EventoMouse evento, int botao, int shift, double x, double y) {
        if (aoMouse) aoMouse(evento, botao, shift, x, y);
    };
    d.configurar = new QPushButton(&d.dialogo);
    lado->addWidget(d.configurar);
    QObject::connect(d.configurar, &QPushButton::clicked, [this] { clicarConfigurar(); });
    d.imprimir = new QPushButton(&d.dialogo);
    d.retornar = new QPushButton(&d.dialogo);
    d.retornar->setObjectName(QStringLiteral("retornarImpressao"));
    lado->addWidget(d.imprimir);
    lado->addWidget(d.retornar);

    // textChanged also fires for changes made by code, which is why definirTextoEscala blocks it
    // and digitarEscala does not.
    QObject::connect(d.escala, &QLineEdit::textChanged, [this] {
        if (aoMudarEscala) aoMudarEscala();
    });
    QObject::connect(d.altura, &QLineEdit::textChanged, [this] {
        if (aoMudarLegenda) aoMudarLegenda();
    });
    // clicked comes from the user only, so definirPaisagem can set the buttons without a
    // notification.
    QObject::connect(d.retrato, &QRadioButton::clicked, [this] { escolherPaisagem(false); });
    QObject::connect(d.paisagem, &QRadioButton::clicked, [this] { escolherPaisagem(true); });
    QObject::connect(d.negrito, &QCheckBox::clicked, [this] {
        if (aoMudarLegenda) aoMudarLegenda();
    });
    QObject::connect(d.italico, &QCheckBox::clicked, [this] {
        if (aoMudarLegenda) aoMudarLegenda();
    });
    QObject::connect(d.imprimir, &QPushButton::clicked, [this] { clicarImprimir(); });
    QObject::connect(d.retornar, &QPushButton::clicked, [this] { clicarRetornar(); });
    d.dialogo.aoFechar = [this] { clicarRetornar(); };
    // Enter in a box confirms what it holds: it presses no button (the
    // first button of the window would take it as its own, and the colour
    // dialog would open over a scale being typed).
    for (QPushButton* b : d.dialogo.findChildren<QPushButton*>()) b->setAutoDefault(false);
    d.escala->setObjectName(QStringLiteral("escalaImpressao"));
    // Comes with Enter or when the field loses the focus, while aoMudarEscala runs on each change
    // of the text.
    QObject::connect(d.escala, &QLineEdit::editingFinished, [this] {
        if (aoConfirmarEscala) aoConfirmarEscala();
    });
}

JanelaImpressao::~JanelaImpressao() = default;

void JanelaImpressao::definirLegendas(const std::string& titulo, const std::string& escala,
                                      const std::string& imprimir, const std::string& retornar,
                                      const std::string& alturaTexto) {
    Dados& d = *dados_;
    d.dialogo.setWindowTitle(QString::fromStdString(titulo));
    d.rotuloEscala->setText(QString::fromStdString(escala));
    d.imprimir->setText(QString::fromStdString(imprimir));
    d.retornar->setText(QString::fromStdString(retornar));
    d.rotuloAltura->setText(QString::fromStdString(alturaTexto));
}

void JanelaImpressao::definirLegendasEstilo(const std::string& negrito, const std::string& italico) {
    dados_->negrito->setText(QString::fromStdString(negrito));
    dados_->italico->setText(QString::fromStdString(italico));
}

// Builds one row per type, once: after a call that added rows, later calls do nothing. An empty
// list adds none, so a later call can still build them.
void JanelaImpressao::definirTipos(const std::vector<TipoImpressao>& tipos) {
    Dados& d = *dados_;
    if (!d.tipos.empty()) return;
    int linha = 0;
    for (const TipoImpressao& t : tipos) {
        auto* caixa = new QCheckBox(QString::fromStdString(t.legenda), &d.dialogo);
        auto* largura = new QLineEdit(QString::fromStdString(t.largura), &d.dialogo);
        largura->setMaximumWidth(40);
        caixa->setToolTip(QString::fromStdString(t.dica));
        largura->setToolTip(QString::fromStdString(t.dica));
        // Only the box follows `habilitado`; the width field stays editable.
        caixa->setEnabled(t.habilitado);
        d.gradeTipos->addWidget(caixa, linha, 0);
        d.gradeTipos->addWidget(largura, linha, 1);
        ++linha;
        // Copied because `t` refers to the caller's list, which may be gone when the click comes.
        const int numero = t.numero;
        QObject::connect(caixa, &QCheckBox::clicked, [this, numero] {
            if (aoClicarTipo) aoClicarTipo(numero);
        });
        // Numbers must be distinct, since the map keeps one pair for each.
        d.tipos[numero] = {caixa, largura};
    }
}
bool JanelaImpressao::temTipos() const { return !dados_->tipos.empty(); }
// An unknown number answers false, the same as an unchecked box.
bool JanelaImpressao::marcadoTipo(int numero) const {
    auto t = dados_->tipos.find(numero);
    return t != dados_->tipos.end() && t->second.first->isChecked();
}
// Does not call aoClicarTipo; clicarTipo is the way to act as the user.
void JanelaImpressao::definirMarcadoTipo(int numero, bool marcado) {
    auto t = dados_->tipos.find(numero);
    if (t != dados_->tipos.end()) t->second.first->setChecked(marcado);
}
// Empty for an unknown number as well as for an empty field.
std::string JanelaImpressao::larguraTipo(int numero) const {
    auto t = dados_->tipos.find(numero);
    return t == dados_->tipos.end() ? "" : t->second.second->text().toStdString();
}
void JanelaImpressao::definirLarguraTipo(int numero, const std::string& largura) {
    auto t = dados_->tipos.find(numero);
    if (t != dados_->tipos.end()) t->second.second->setText(QString::fromStdString(largura));
}
bool JanelaImpressao::fax() const { return dados_->fax->isChecked(); }
void JanelaImpressao::definirLegendasPosicao(const std::string& retrato, const std::string& paisagem,
                                             const std::array<std::string, 4>& cantos) {
    Dados& d = *dados_;
    // The page's picture stays before the word, so the choice reads at a glance.
    d.retrato->setText(QString::fromUtf8("\u25AF ") + QString::fromStdString(retrato));
    d.paisagem->setText(QString::fromUtf8("\u25AD ") + QString::fromStdString(paisagem));
    for (int i = 0; i < 4; ++i) d.cantos[i]->setText(QString::fromStdString(cantos[static_cast<size_t>(i)]));
}
std::string JanelaImpressao::legendaOrientacao(bool paisagem) const {
    return (paisagem ? dados_->paisagem : dados_->retrato)->text().toStdString();
}
std::string JanelaImpressao::legendaCanto(int canto) const {
    return canto >= 0 && canto < 4 ? dados_->cantos[canto]->text().toStdString() : "";
}
void JanelaImpressao::definirLegendaFax(const std::string& legenda) {
    dados_->fax->setText(QString::fromStdString(legenda));
}
void JanelaImpressao::definirCorAmostra(int32_t cor) {
    // Red is in the low byte: 0x0000FF gives the style "#ff0000".
    const QColor c(cor & 0xFF, (cor >> 8) & 0xFF, (cor >> 16) & 0xFF);
    dados_->cor->setStyleSheet(QString("background-color: %1").arg(c.name()));
}
void JanelaImpressao::definirLegendasLegenda(const std::string& cor, const std::string& editar) {
    dados_->rotuloCor->setText(QString::fromStdString(cor));
    dados_->editar->setText(QString::fromStdString(editar));
}
void JanelaImpressao::definirLegendaConfigurar(const std::string& legenda) {
    dados_->configurar->setText(QString::fromStdString(legenda));
}
void JanelaImpressao::clicarConfigurar() {
    if (aoConfigurar) aoConfigurar();
}
void JanelaImpressao::clicarCor() {
    if (aoCor) aoCor();
}
void JanelaImpressao::clicarEditar() {
    if (aoEditar) aoEditar();
}

// click() toggles the box and emits clicked, so aoClicarTipo runs as for the user. Unknown and
// disabled types are ignored.
void JanelaImpressao::clicarTipo(int numero) {
    auto t = dados_->tipos.find(numero);
    if (t == dados_->tipos.end() || !t->second.first->isEnabled()) return;
    t->second.first->click();
}
// Notifies nobody; the choice is read through fax when needed.
void JanelaImpressao::marcarFax(bool marcado) { dados_->fax->setChecked(marcado); }

namespace {
// Declared ahead of its use; the body is in the later unnamed namespace, which is the same one
// within this file.
void enviarMouse(QWidget* w, JanelaImpressao::EventoMouse evento, int botao, int shift, double x, double y);
}

// Sends a real Qt event to the thumbnail, so the same handlers run as for the user's mouse.
void JanelaImpressao::simularMouseMiniatura(EventoMouse evento, int botao, int shift, double x, double y) {
    enviarMouse(dados_->miniatura, evento, botao, shift, x, y);
}

void JanelaImpressao::definirLegendasMiniatura(const std::string& pan, const std::string& zoom) {
    dados_->rotuloPan->setText(QString::fromStdString(pan));
    dados_->rotuloZoom->setText(QString::fromStdString(zoom));
}
int JanelaImpressao::larguraMiniatura() const { return dados_->miniatura->width(); }
int JanelaImpressao::alturaMiniatura() const { return dados_->miniatura->height(); }
// Copies the thumbnail as shown, or returns an empty image when no page has been copied yet.
Imagem JanelaImpressao::imagemMiniatura() const {
    Imagem r;
    const Dados& d = *dados_;
    if (d.miniatura->copia.isNull()) return r;
    // This format makes each pixel one 32-bit value, which the cast below relies on.
    const QImage reduzida = d.miniatura->copia.convertToFormat(QImage::Format_ARGB32);
    r.largura = reduzida.width();
    r.altura = reduzida.height();
    r.pixels.resize(static_cast<size_t>(r.largura) * static_cast<size_t>(r.altura));
    for (int y = 0; y < r.altura; ++y) {
        const auto* linha = reinterpret_cast<const uint32_t*>(reduzida.constScanLine(y));
        // Rows are packed one after another: at a width of 160, row 2 starts at pixel 320.
        std::copy(linha, linha + r.largura, r.pixels.begin() + static_cast<ptrdiff_t>(y) * r.largura);
    }
    return r;
}
void JanelaImpressao::definirRolagem(int horizontal, int vertical) {
    // Showing a position must not look like the user scrolling, so aoRolar stays quiet for both
    // bars.
    QSignalBlocker h(dados_->rolagemH), v(dados_->rolagemV);
    dados_->rolagemH->setValue(horizontal);
    dados_->rolagemV->setValue(vertical);
}
int JanelaImpressao::rolagemHorizontal() const { return dados_->rolagemH->value(); }
int JanelaImpressao::rolagemVertical() const { return dados_->rolagemV->value(); }
// Signals are left on, so aoRolar runs if the value changes. Qt clamps it to 0 to 100, so 150 on a
// bar at 100 does nothing.
void JanelaImpressao::rolarHorizontal(int valor) { dados_->rolagemH->setValue(valor); }
void JanelaImpressao::rolarVertical(int valor) { dados_->rolagemV->setValue(valor); }

namespace {
void enviarMouse(QWidget* w, JanelaImpressao::EventoMouse evento, int botao, int shift, double x, double y) {
    using EventoMouse = JanelaImpressao::EventoMouse;
    const QPointF local(x, y);
    const QPointF global = w->mapToGlobal(local);
    // Only one button is sent; left wins when both bits are set.
    const Qt::MouseButton qual = (botao & 1) ? Qt::LeftButton : (botao & 2) ? Qt::RightButton : Qt::NoButton;
    QEvent::Type tipo = QEvent::MouseMove;
    // The starting values describe a move: no button changed, one possibly held. A press names the
    // button in both places, and a release leaves none held.
    Qt::MouseButton botaoEvento = Qt::NoButton;
    Qt::MouseButtons seguros = qual;
    if (evento == EventoMouse::pressionar) {
        tipo = QEvent::MouseButtonPress;
        botaoEvento = qual;
    } else if (evento == EventoMouse::soltar) {
        tipo = QEvent::MouseButtonRelease;
        botaoEvento = qual;
        seguros = Qt::NoButton;
    }
    QMouseEvent e(tipo, local, global, botaoEvento, seguros, (shift & 1) ? Qt::ShiftModifier : Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}
}  // namespace

SuperficieRaster* JanelaImpressao::pagina() { return dados_->paginaExterna; }

// Points the thumbnail at another page, or at none when null. The page is not owned and must live
// until it is replaced here. A page of 2000 by 1000 gives a thumbnail of 160 by 80; the lower
// limits of 1 avoid a division by zero and a box without height.
void JanelaImpressao::usarPagina(SuperficieRaster* pagina) {
    Dados& d = *dados_;
    d.paginaExterna = pagina;
    // The old page's copy would be wrong for the new one; the box stays grey until copiarMiniatura
    // runs.
    d.miniatura->copia = QImage();
    // The thumbnail takes the page's proportions at its fixed width.
    if (pagina)
        d.miniatura->setFixedSize(larguraMiniaturaPixels,
                                  std::max(1, larguraMiniaturaPixels * std::max(1, pagina->altura()) /
                                                  std::max(1, pagina->largura())));
    d.miniatura->update();
    // Fits the dialog to the thumbnail's new height.
    d.dialogo.adjustSize();
}

// Takes a snapshot, so it has to be called again whenever the page is redrawn. Without a page it
// does nothing.
void JanelaImpressao::copiarMiniatura() {
    Dados& d = *dados_;
    if (!d.paginaExterna) return;
    // The whole page reduced onto the whole thumbnail.
    d.miniatura->copia = AcessoSuperficie::imagemMostrada(*d.paginaExterna)
                             .scaled(d.miniatura->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    d.miniatura->update();
}

void JanelaImpressao::posicionar(int x, int y) { dados_->dialogo.move(x, y); }

std::string JanelaImpressao::textoEscala() const { return dados_->escala->text().toStdString(); }
void JanelaImpressao::definirTextoEscala(const std::string& texto) {
    // Text set by code must not reach aoMudarEscala as if it had been typed.
    QSignalBlocker bloqueio(dados_->escala);
    dados_->escala->setText(QString::fromStdString(texto));
}
bool JanelaImpressao::paisagem() const { return dados_->paisagem->isChecked(); }
void JanelaImpressao::definirPaisagem(bool paisagem) {
    (paisagem ? dados_->paisagem : dados_->retrato)->setChecked(true);
}
// Answers the first checked corner, or 3 when none is.
int JanelaImpressao::canto() const {
    for (int i = 0; i < 4; ++i)
        if (dados_->cantos[i]->isChecked()) return i;
    return 3;
}
void JanelaImpressao::definirCanto(int canto) {
    // Setting all four keeps at most one checked. A number outside 0 to 3 clears them all, and
    // canto then answers 3.
    for (int i = 0; i < 4; ++i) dados_->cantos[i]->setChecked(i == canto);
}
std::string JanelaImpressao::textoAltura() const { return dados_->altura->text().toStdString(); }
void JanelaImpressao::definirTextoAltura(const std::string& texto) {
    // Keeps aoMudarLegenda from running for text the program itself puts in.
    QSignalBlocker bloqueio(dados_->altura);
    dados_->altura->setText(QString::fromStdString(texto));
}
bool JanelaImpressao::negrito() const { return dados_->negrito->isChecked(); }
bool JanelaImpressao::italico() const { return dados_->italico->isChecked(); }

// Blocks until the window is closed. The flag is raised before the wait because the wait's
// condition reads it.
void JanelaImpressao::mostrar() {
    Dados& d = *dados_;
    d.aberta = true;
    d.dialogo.setWindowModality(Qt::ApplicationModal);
    d.dialogo.show();
    esperarModal("impressao", "the print window was left open", [this] { return !dados_->aberta; });
    // Repeats what fechar does, so the window is closed whichever way the wait ends.
    d.dialogo.hide();
    d.aberta = false;
}

bool JanelaImpressao::gravarCaptura(const std::string& arquivo) {
    return dados_->dialogo.grab().save(QString::fromStdString(arquivo), "PNG");
}

// Lowering the flag is what ends the wait in mostrar. A second call changes nothing.
void JanelaImpressao::fechar() {
    dados_->aberta = false;
    dados_->dialogo.hide();
}

bool JanelaImpressao::aberta() const { return dados_->aberta; }

// Sets the text with signals on, so aoMudarEscala runs as for typing. aoConfirmarEscala does not,
// since setText finishes no editing.
void JanelaImpressao::digitarEscala(const std::string& texto) { dados_->escala->setText(QString::fromStdString(texto)); }
void JanelaImpressao::digitarAltura(const std::string& texto) { dados_->altura->setText(QString::fromStdString(texto)); }
// Shared by the buttons' clicks and by code. The callback runs even if the orientation was already
// the chosen one.
void JanelaImpressao::escolherPaisagem(bool paisagem) {
    definirPaisagem(paisagem);
    if (aoMudarOrientacao) aoMudarOrientacao();
}
void JanelaImpressao::clicarCanto(int canto) {
    // definirCanto would uncheck every box for such a number.
    if (canto < 0 || canto > 3) return;
    // A click on the checked box leaves it checked.
    definirCanto(canto);
    if (aoMudarLegenda) aoMudarLegenda();
}
void JanelaImpressao::marcarNegrito(bool marcado) {
    // setChecked emits no clicked signal, so the callback is called by hand below.
    dados_->negrito->setChecked(marcado);
    if (aoMudarLegenda) aoMudarLegenda();
}
void JanelaImpressao::marcarItalico(bool marcado) {
    dados_->italico->setChecked(marcado);
    if (aoMudarLegenda) aoMudarLegenda();
}
void JanelaImpressao::clicarImprimir() {
    Dados& d = *dados_;
    // Keeps the controls from being used, and a second print from starting, if the handler lets
    // events run while it prints.
    d.dialogo.setEnabled(false);
    if (aoImprimir) aoImprimir();
    d.dialogo.setEnabled(true);
}
// Goes through closeEvent, and so ends in clicarRetornar.
void JanelaImpressao::fecharPelaCaixa() { dados_->dialogo.close(); }

void JanelaImpressao::clicarRetornar() {
    // The owner is told first, while the window is still open; fechar then releases mostrar.
    if (aoRetornar) aoRetornar();
    fechar();
}

}  // namespace plataforma

// Qt implementation of the cutting simulation's control window.
#include "platform/janela_simulacao.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QSlider>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "platform/teclas_qt.h"

namespace plataforma {

namespace {

// Builds and drives a modal control window with a tool bar, a speed slider, text read-outs and a
// progress bar, and turns what the user does there into callbacks. Key presses and close requests
// enter through the widget's event handlers, pass through its two hooks and come out at aoTecla
// and aoPedirFechar. The Qt widgets themselves hold the state: the setters write into them and the
// getters read it back. The simular methods send real Qt events, so they take the same path as the
// user's input.
QString qs(const std::string& s) { return QString::fromStdString(s); }

class WidgetSimulacao : public QWidget {
public:
    std::function<void(int)> tecla;
    std::function<void()> fechar;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        // Qt gives both plus keys the same key value, so only the keypad modifier tells them
        // apart; the main one falls through to codigoTecla. 0 stands for a key without a code,
        // which is dropped below.
        int codigo = 0;
        // The numeric pad's + and - have codes of their own.
        if (e->key() == Qt::Key_Plus && (e->modifiers() & Qt::KeypadModifier)) codigo = 107;
        else if (e->key() == Qt::Key_Minus && (e->modifiers() & Qt::KeypadModifier)) codigo = 109;
        else codigo = codigoTecla(e->key());
        if (codigo && tecla) tecla(codigo);
    }
    void closeEvent(QCloseEvent* e) override {
        // An ignored close event leaves the window open, so it stays until the owner, told through
        // the hook, calls esconder().
        e->ignore();
        if (fechar) fechar();
    }
};

}  // namespace

// The widgets are created without a parent; the constructor's layouts make them children of
// janela, so deleting janela deletes them too.
struct JanelaSimulacao::Dados {
    BarraFerramentas barra;
    WidgetSimulacao* janela = new WidgetSimulacao;
    QSlider* slider = new QSlider(Qt::Horizontal);
    QLabel* velocidade = new QLabel;
    QLabel* linhaISO = new QLabel;
    QLabel* posicao = new QLabel;
    QLabel* tempo = new QLabel;
    QProgressBar* progresso = new QProgressBar;
    bool ajustando = false;  // a value set from code reports nothing
    ~Dados() { delete janela; }
};

// The handlers capture this, so the object must stay at one address while the window lives. They
// look the callbacks up when they fire, so an owner may set them after construction.
JanelaSimulacao::JanelaSimulacao() : dados_(std::make_unique<Dados>()) {
    Dados& d = *dados_;
    d.janela->setWindowFlags(Qt::Window);
    // Shown modally: while it runs, the other windows take no input.
    d.janela->setWindowModality(Qt::ApplicationModal);
    d.janela->setFocusPolicy(Qt::StrongFocus);
    auto* coluna = new QVBoxLayout(d.janela);
    coluna->setContentsMargins(4, 2, 4, 2);
    auto* fileira = new QHBoxLayout;
    auto* barra = static_cast<QWidget*>(d.barra.widget());
    barra->setParent(d.janela);
    // Neither the bar nor the slider takes the focus, so the keys, arrows included, reach the
    // window's own keyPressEvent.
    barra->setFocusPolicy(Qt::NoFocus);
    fileira->addWidget(barra);
    d.slider->setRange(1, 8);
    d.slider->setPageStep(1);
    d.slider->setFixedWidth(120);
    d.slider->setFocusPolicy(Qt::NoFocus);
    d.slider->setTickPosition(QSlider::TicksBelow);
    fileira->addWidget(d.slider);
    d.velocidade->setMinimumWidth(16);
    fileira->addWidget(d.velocidade);
    fileira->addStretch(1);
    d.posicao->setMinimumWidth(220);
    fileira->addWidget(d.posicao);
    d.tempo->setMinimumWidth(70);
    fileira->addWidget(d.tempo);
    d.progresso->setRange(0, 1000);
    d.progresso->setTextVisible(false);
    d.progresso->setFixedWidth(160);
    fileira->addWidget(d.progresso);
    coluna->addLayout(fileira);
    QFont fixa("Monospace");
    fixa.setStyleHint(QFont::TypeWriter);
    d.linhaISO->setFont(fixa);
    coluna->addWidget(d.linhaISO);
    QObject::connect(d.slider, &QSlider::valueChanged, d.janela, [this](int v) {
        dados_->velocidade->setText(QString::number(v));
        if (!dados_->ajustando && aoMudarVelocidade) aoMudarVelocidade(v);
    });
    d.janela->tecla = [this](int codigo) {
        if (aoTecla) aoTecla(codigo);
    };
    d.janela->fechar = [this] {
        if (aoPedirFechar) aoPedirFechar();
    };
    definirVelocidade(4);
}

// Defined here because unique_ptr needs the complete Dados to delete it.
JanelaSimulacao::~JanelaSimulacao() = default;

BarraFerramentas& JanelaSimulacao::barra() { return dados_->barra; }

void JanelaSimulacao::definirTitulo(const std::string& titulo) { dados_->janela->setWindowTitle(qs(titulo)); }
std::string JanelaSimulacao::titulo() const { return dados_->janela->windowTitle().toStdString(); }

void JanelaSimulacao::mostrar(int x, int y, int largura) {
    QWidget* j = dados_->janela;
    // Every visible switch in one row, never folded behind an overflow mark.
    auto* barra = static_cast<QWidget*>(dados_->barra.widget());
    barra->adjustSize();
    barra->setMinimumWidth(barra->sizeHint().width());
    j->move(x, y);
    // largura is only a lower bound: 300 with a hint of 640 gives 640. The hint is read after the
    // bar's minimum width is set, so it counts the whole bar.
    j->resize(std::max(largura, j->sizeHint().width()), j->sizeHint().height());
    j->show();
    j->raise();
    j->activateWindow();
    j->setFocus();
}

void JanelaSimulacao::esconder() { dados_->janela->hide(); }
bool JanelaSimulacao::visivel() const { return dados_->janela->isVisible(); }

void JanelaSimulacao::definirVelocidade(int velocidade) {
    // setValue runs the valueChanged handler before it returns, and the flag keeps that from
    // calling aoMudarVelocidade. A speed of 12 ends up as 8, and 0 as 1.
    dados_->ajustando = true;
    dados_->slider->setValue(std::clamp(velocidade, 1, 8));
    dados_->velocidade->setText(QString::number(dados_->slider->value()));
    dados_->ajustando = false;
}
int JanelaSimulacao::velocidade() const { return dados_->slider->value(); }

void JanelaSimulacao::definirLinhaISO(const std::string& texto) { dados_->linhaISO->setText(qs(texto)); }
std::string JanelaSimulacao::linhaISO() const { return dados_->linhaISO->text().toStdString(); }

void JanelaSimulacao::definirPosicao(const std::string& x, const std::string& y) {
    dados_->posicao->setText(qs("X " + x + "   Y " + y));
}

void JanelaSimulacao::definirTempo(const std::string& texto, double fracao) {
    dados_->tempo->setText(qs(texto));
    // std::clamp lets a NaN through and lround has no defined result for it, so a non-finite
    // fraction, infinity included, shows an empty bar. Otherwise 0.3456 becomes 346 of 1000.
    const double f = std::isfinite(fracao) ? std::clamp(fracao, 0.0, 1.0) : 0.0;
    dados_->progresso->setValue(static_cast<int>(std::lround(f * 1000)));
}
std::string JanelaSimulacao::tempo() const { return dados_->tempo->text().toStdString(); }

void JanelaSimulacao::simularTecla(int codigo) {
    int chave = chaveDoCodigo(codigo);
    Qt::KeyboardModifiers mod = Qt::NoModifier;
    // With the keypad modifier keyPressEvent turns these two keys back into 107 and 109.
    if (codigo == 107) chave = Qt::Key_Plus, mod = Qt::KeypadModifier;
    if (codigo == 109) chave = Qt::Key_Minus, mod = Qt::KeypadModifier;
    if (!chave) return;
    QKeyEvent evento(QEvent::KeyPress, chave, mod);
    // sendEvent delivers at once, so aoTecla has already run on return and the event can live on
    // the stack.
    QApplication::sendEvent(dados_->janela, &evento);
}

void JanelaSimulacao::simularPedidoFechar() {
    QCloseEvent evento;
    QApplication::sendEvent(dados_->janela, &evento);
}

bool JanelaSimulacao::gravarCaptura(const std::string& arquivo) const {
    return dados_->janela->grab().save(qs(arquivo), "PNG");
}

}  // namespace plataforma

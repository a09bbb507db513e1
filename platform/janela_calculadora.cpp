// Qt implementation of the calculator's window: the expression line over a
// grid of keys placed in twips, with OK and ESC.
#include "platform/janela_calculadora.h"

#include <QEventLoop>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <map>

#include "platform/janela_painel.h"
#include "platform/roteiro.h"

namespace plataforma {

namespace {

// Twips to pixels at 96 dots per inch.
int px(int twips) { return twips / 15; }

// The line hands Enter, Esc and F1 to its owner instead of acting on them.
class LinhaQt : public QLineEdit {
public:
    // Gets 13 for either Enter key, 27 for Esc and 112 for F1. The key is swallowed even while
    // this is empty.
    std::function<void(int codigo)> tecla;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        const int codigo = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter ? 13
                           : e->key() == Qt::Key_Escape                             ? 27
                           : e->key() == Qt::Key_F1                                 ? 112
                                                                                    : 0;
        // Returning without the base call keeps the event accepted. Passed on, an Esc the line
        // does not use would climb to the panel's dialog and could dismiss it behind the
        // calculator's back.
        if (codigo != 0) {
            if (tecla) tecla(codigo);
            return;
        }
        QLineEdit::keyPressEvent(e);
    }
};

}  // namespace

struct JanelaCalculadora::Dados {
    // One panel is shared with the parameter dialogs, so whatever the calculator changes on it
    // must be put back.
    JanelaPainel& painel = JanelaPainel::instancia();
    // Created without a parent. The constructor's layout hands the label, the line and the key
    // grid to the calculator page, which then owns them.
    QLabel* legenda = new QLabel;
    LinhaQt* linha = new LinhaQt;
    QWidget* teclado = new QWidget;
    std::map<int, QPushButton*> teclas;
    // Points at a local of mostrarModal and is set only while that call is waiting; null means
    // there is no loop to quit.
    QEventLoop* espera = nullptr;
    bool aberta = false;
    bool variaveisHabilitadas = false;
    std::string legendaPagina;  // tab 0's caption when the caller gives none

    // The panel's tabs as the calculator found them, put back when it ends.
    struct Abas {
        bool habilitada[4] = {true, true, true, true};
        QString legenda[4];
        int atual = 0;
        bool ajuda = false;
        bool ok = true;
        bool sobrePainel = false;  // the panel was showing: the calculator is a page of it
    };
    Abas antes;

    // Saves the panel's state before touching it. Pair each call with one fecharPagina: a second
    // call in between would overwrite the saved state with the calculator's own.
    void abrirPagina() {
        QTabWidget& abas = *painel.abas;
        for (int i = 0; i < 4; ++i) {
            antes.habilitada[i] = abas.isTabEnabled(i);
            antes.legenda[i] = abas.tabText(i);
        }
        antes.atual = abas.currentIndex();
        // isHidden reads the button's own flag. isVisible would also be false whenever the panel's
        // window is not showing, and the button would then stay hidden afterwards.
        antes.ajuda = !painel.ajuda->isHidden();
        antes.ok = painel.ok->isEnabled();
        painel.ok->setEnabled(true);
        // Must be read before mostrarModal shows the window, since it decides there whether to
        // show the panel and, at the end, whether to hide it.
        antes.sobrePainel = painel.janela.isVisible();
        painel.ajuda->hide();
        // The calculator answers the buttons and the tab changes from here on.
        painel.calculadoraAberta = true;
        // The calculator's tab is enabled and made current before the others are disabled, because
        // Qt moves the selection by itself when the current tab is disabled.
        abas.setTabEnabled(JanelaPainel::abaCalculadora, true);
        abas.setCurrentIndex(JanelaPainel::abaCalculadora);
        abas.setTabEnabled(JanelaPainel::abaVariaveis, variaveisHabilitadas);
        abas.setTabEnabled(JanelaPainel::abaParametros, false);
        abas.setTabEnabled(JanelaPainel::abaAninhada, false);
        const std::string l = legenda->text().toStdString();
        abas.setTabText(JanelaPainel::abaCalculadora, QString::fromStdString(l.empty() ? legendaPagina : l));
        // The parameter page, out of sight, takes no room.
        painel.paginaParametros->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        painel.paginaAninhada->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    }
    void fecharPagina() {
        QTabWidget& abas = *painel.abas;
        painel.paginaParametros->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        painel.paginaAninhada->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        // Enabling every tab first lets the old one be selected whatever its state; the saved
        // states go back only after that, so disabling the calculator's tab no longer shifts the
        // selection.
        for (int i = 0; i < 4; ++i) abas.setTabEnabled(i, true);
        abas.setCurrentIndex(antes.atual);
        for (int i = 0; i < 4; ++i) {
            abas.setTabEnabled(i, antes.habilitada[i]);
            abas.setTabText(i, antes.legenda[i]);
        }
        painel.calculadoraAberta = false;
        painel.ajuda->setVisible(antes.ajuda);
        painel.ok->setEnabled(antes.ok);
    }
};

// Builds the page and routes the panel's buttons and the line's keys to the same methods that
// callers can use directly. The ao... handlers are looked up at each event, so they may be set or
// replaced later.
JanelaCalculadora::JanelaCalculadora() : dados_(std::make_unique<Dados>()) {
    Dados& d = *dados_;
    auto* coluna = new QVBoxLayout(d.painel.paginaCalculadora);
    coluna->addWidget(d.legenda);
    coluna->addWidget(d.linha);
    coluna->addWidget(d.teclado);
    coluna->addStretch();
    d.painel.calculadora.ok = [this] { pressionarOk(); };
    d.painel.calculadora.esc = [this] { pressionarEsc(); };
    d.painel.calculadora.okDireito = [this] { pressionarEsc(); };
    d.painel.calculadora.f1 = [this] { teclaLinha(112); };
    d.painel.calculadora.variavel = [this](int l, int c) {
        if (aoClicarVariavel) aoClicarVariavel(l, c);
    };
    d.linha->tecla = [this](int codigo) { teclaLinha(codigo); };
    // textChanged also fires for changes made by definirTexto and digitar, so aoMudar hears those
    // as well as typing.
    QObject::connect(d.linha, &QLineEdit::textChanged, [this](const QString& t) {
        if (aoMudar) aoMudar(t.toStdString());
    });
}

JanelaCalculadora::~JanelaCalculadora() = default;

// Replaces the whole grid in two passes: the first finds the common scale, the second creates and
// places the buttons. Ids are expected to be distinct, as the map tracks one button for each.
void JanelaCalculadora::definirTeclas(const std::vector<Tecla>& teclas) {
    Dados& d = *dados_;
    for (auto& [id, b] : d.teclas) delete b;
    d.teclas.clear();
    // The keys keep their places relative to each other, all enlarged by the
    // one factor that lets the widest caption of any key show whole in this
    // font: a key too narrow for its caption would cut it ("cgec" for
    // "cgeco").
    double escala = 1;
    for (const Tecla& t : teclas) {
        // A throwaway button with the same style sheet as the real keys gives the font they will
        // be drawn in.
        QPushButton medida(QString::fromStdString(t.legenda));
        medida.setStyleSheet(QStringLiteral("padding: 1px"));
        const QFontMetrics metrica = medida.fontMetrics();
        const int precisaLargura = metrica.horizontalAdvance(medida.text()) + 8;
        const int precisaAltura = metrica.height() + 6;
        // For example, a key of 300 twips is 20 pixels wide; a caption of 34 pixels needs 42, so
        // the scale becomes at least 2.1. Starting from 1 means keys never shrink, and the test
        // avoids dividing by zero for sizes under 15 twips.
        if (px(t.largura) > 0) escala = std::max(escala, static_cast<double>(precisaLargura) / px(t.largura));
        if (px(t.altura) > 0) escala = std::max(escala, static_cast<double>(precisaAltura) / px(t.altura));
    }
    const auto emPixels = [escala](int twips) { return static_cast<int>(std::lround(px(twips) * escala)); };
    int largura = 0, altura = 0;
    for (const Tecla& t : teclas) {
        auto* b = new QPushButton(QString::fromStdString(t.legenda), d.teclado);
        b->setStyleSheet(QStringLiteral("padding: 1px"));
        b->setGeometry(emPixels(t.esquerda), emPixels(t.topo), emPixels(t.largura), emPixels(t.altura));
        b->setToolTip(QString::fromStdString(t.dica));
        // A click must not take the focus from the line, where the cursor and the selection show
        // where the key's text goes.
        b->setFocusPolicy(Qt::NoFocus);
        // Buttons in a dialog are auto-default in Qt, which would let Enter press one of the keys.
        b->setAutoDefault(false);
        // Copied because the lambda outlives the loop's reference to the key.
        const int id = t.id;
        QObject::connect(b, &QPushButton::clicked, [this, id] { pressionar(id); });
        d.teclas[id] = b;
        // The farthest right and bottom edges set the grid's size, so the keys may come in any
        // order.
        largura = std::max(largura, emPixels(t.esquerda + t.largura));
        altura = std::max(altura, emPixels(t.topo + t.altura));
    }
    d.teclado->setFixedSize(largura + 8, altura + 8);
}

// Checks the result of definirTeclas with a smaller margin than the 8 pixels used there, so
// rounding alone does not report a key. A 30-pixel caption on a 33-pixel key is reported, since 34
// exceeds 33.
std::vector<std::string> JanelaCalculadora::legendasCortadas() const {
    std::vector<std::string> cortadas;
    for (const auto& [id, b] : dados_->teclas) {
        const QFontMetrics metrica = b->fontMetrics();
        if (metrica.horizontalAdvance(b->text()) + 4 > b->width() || metrica.height() > b->height())
            cortadas.push_back(b->text().toStdString());
    }
    return cortadas;
}

bool JanelaCalculadora::gravarCaptura(const std::string& arquivo) const {
    return dados_->painel.capturar(arquivo);
}

void JanelaCalculadora::definirLegenda(const std::string& legenda) {
    Dados& d = *dados_;
    d.legenda->setText(QString::fromStdString(legenda));
    // While closed, the tab is not the calculator's to rename; abrirPagina applies the caption on
    // opening.
    if (d.aberta)
        d.painel.abas->setTabText(JanelaPainel::abaCalculadora,
                                  QString::fromStdString(legenda.empty() ? d.legendaPagina : legenda));
}
std::string JanelaCalculadora::legenda() const { return dados_->legenda->text().toStdString(); }

void JanelaCalculadora::definirTexto(const std::string& texto) { dados_->linha->setText(QString::fromStdString(texto)); }
std::string JanelaCalculadora::texto() const { return dados_->linha->text().toStdString(); }

// With a selection, Qt's cursor may stand at its end, so the start is returned instead: with 3
// characters selected from position 1, the result is 1, not 4. comprimentoSelecao gives the rest
// of the pair.
int JanelaCalculadora::cursor() const {
    const QLineEdit& l = *dados_->linha;
    return l.hasSelectedText() ? l.selectionStart() : l.cursorPosition();
}
int JanelaCalculadora::comprimentoSelecao() const { return static_cast<int>(dados_->linha->selectedText().size()); }

void JanelaCalculadora::definirCursor(int posicao, int comprimentoSelecao) {
    QLineEdit& l = *dados_->linha;
    const int n = static_cast<int>(l.text().size());
    // Out-of-range values are pulled in, position first, since the length is limited by what
    // follows it. In a text of 5, position 3 with length 10 selects 2 characters.
    posicao = std::clamp(posicao, 0, n);
    comprimentoSelecao = std::clamp(comprimentoSelecao, 0, n - posicao);
    if (comprimentoSelecao > 0) l.setSelection(posicao, comprimentoSelecao);
    else {
        l.deselect();
        l.setCursorPosition(posicao);
    }
    if (dados_->aberta && dados_->painel.janela.isVisible()) l.setFocus();
}

void JanelaCalculadora::definirVariaveis(const std::vector<std::vector<std::string>>& celulas,
                                         const std::string& legendaPagina, const std::string& legendaVariaveis) {
    // Kept for the next opening or the next definirLegenda; an open tab is not renamed here.
    dados_->legendaPagina = legendaPagina;
    dados_->painel.definirVariaveis(celulas, legendaVariaveis);
}
void JanelaCalculadora::definirAbaVariaveisHabilitada(bool habilitada) {
    Dados& d = *dados_;
    // Remembered even while closed, because abrirPagina reads it to set the tab.
    d.variaveisHabilitadas = habilitada;
    if (d.aberta) d.painel.abas->setTabEnabled(JanelaPainel::abaVariaveis, habilitada);
}
bool JanelaCalculadora::abaVariaveisHabilitada() const { return dados_->variaveisHabilitadas; }
int JanelaCalculadora::abaAtual() const { return dados_->aberta ? dados_->painel.abas->currentIndex() : 0; }
void JanelaCalculadora::definirAbaAtual(int aba) {
    // Only the calculator's own pages, and only while it shows.
    if (dados_->aberta && (aba == JanelaPainel::abaCalculadora || aba == JanelaPainel::abaVariaveis))
        dados_->painel.mostrar(aba);
}
std::string JanelaCalculadora::textoVariavel(int linha, int coluna) const { return dados_->painel.textoVariavel(linha, coluna); }
void JanelaCalculadora::clicarVariavel(int linha, int coluna) {
    Dados& d = *dados_;
    // Only an existing cell becomes current, but the handler below gets the coordinates in either
    // case.
    if (linha >= 0 && coluna >= 0 && linha < d.painel.grade->rowCount() && coluna < d.painel.grade->columnCount())
        d.painel.grade->setCurrentCell(linha, coluna);
    if (aoClicarVariavel) aoClicarVariavel(linha, coluna);
}

void JanelaCalculadora::pressionar(int id) {
    if (aoTecla) aoTecla(id);
}
// Inserts at the cursor and replaces any selection, as typing would.
void JanelaCalculadora::digitar(const std::string& texto) { dados_->linha->insert(QString::fromStdString(texto)); }
void JanelaCalculadora::teclaLinha(int codigo) {
    if (aoTeclaLinha) aoTeclaLinha(codigo);
}
void JanelaCalculadora::pressionarOk() {
    if (aoOk) aoOk();
}
void JanelaCalculadora::pressionarEsc() {
    if (aoEsc) aoEsc();
}

// Returns only once the calculator has ended. aberta is set before the page opens so that a
// handler running meanwhile can already call fechar.
void JanelaCalculadora::mostrarModal() {
    Dados& d = *dados_;
    d.aberta = true;
    d.abrirPagina();
    // Under a script there is no window or event loop: one step is consumed and its answer goes
    // through the same OK or Esc path as a user's.
    if (roteiro::ativo()) {
        roteiro::Registro registro;
        registro.tipo = "calculadora";
        registro.titulo = legenda();
        registro.texto = texto();
        const roteiro::Passo passo = roteiro::consumir("calculadora", registro);
        if (d.aberta) {
            // Text wins over the number, and a number of 0 counts as no answer: empty text with 7
            // enters "7", empty text with 0 presses Esc.
            const std::string resposta =
                !passo.texto.empty() ? passo.texto : passo.resposta != 0 ? std::to_string(passo.resposta) : std::string();
            if (!resposta.empty()) {
                definirTexto(resposta);
                // The size is in bytes and may exceed the character count; definirCursor clamps it
                // to the end of the text.
                definirCursor(static_cast<int>(resposta.size()));
                pressionarOk();
            } else {
                pressionarEsc();
            }
        }
        d.aberta = false;
        d.fecharPagina();
        return;
    }
    QEventLoop espera;
    // Published before the window shows, so that fechar can reach the loop from any handler.
    d.espera = &espera;
    if (!d.antes.sobrePainel) {
        d.painel.janela.adjustSize();
        d.painel.janela.setModal(true);
        d.painel.janela.show();
    }
    d.linha->setFocus();
    // A quit before exec has no effect in Qt, so if fechar has already run, entering the loop
    // would wait for an end that had passed.
    if (d.aberta) espera.exec();
    d.espera = nullptr;
    d.aberta = false;
    d.fecharPagina();
    // Over a parameter dialog the panel goes on showing its rows.
    if (!d.antes.sobrePainel) d.painel.janela.hide();
}

// Only ends the wait; mostrarModal puts the tabs back once the loop returns. Outside a wait it
// just clears the flag.
void JanelaCalculadora::fechar() {
    Dados& d = *dados_;
    d.aberta = false;
    if (d.espera) d.espera->quit();
}

// Hiding does not end mostrarModal, which waits on its own loop and not on the dialog; reexibir
// brings the window back.
void JanelaCalculadora::ocultar() {
    if (!roteiro::ativo()) dados_->painel.janela.hide();
}
void JanelaCalculadora::reexibir() {
    Dados& d = *dados_;
    if (d.aberta && !roteiro::ativo()) {
        d.painel.janela.show();
        d.linha->setFocus();
    }
}
bool JanelaCalculadora::aberta() const { return dados_->aberta; }

bool JanelaCalculadora::salvarPng(const std::string& caminho) {
    return dados_->painel.capturar(caminho);
}

}  // namespace plataforma

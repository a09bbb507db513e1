// Qt implementation of the bank viewer's window: tool bar with the page box,
// six picture cells placed in twips, their name labels and total controls.
#include "platform/janela_banco.h"

#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>
#include <array>
#include <map>

#include "platform/dialogo_interno.h"
#include "platform/roteiro.h"
#include "platform/superficie.h"
#include "platform/superficie_interna.h"
#include "platform/teclas_qt.h"

namespace plataforma {

namespace {

// Builds a modal window with a tool bar and a fixed grid of cells, each with a name, a total box
// and a second label, placed in twips at 15 to a pixel. Qt events are turned into calls of the
// clicar and tecla methods, which apply the visibility and index rules and then run the owner's
// callbacks. Widgets and recorded state sit together in Dados. mostrarModal blocks in an event
// loop until fechar quits it, or takes one step from the script when one is active.
int px(int twips) { return twips / 15; }

// Red is in the lowest byte, so 0x0000FF is pure red; the highest byte is ignored.
QColor corQt(int32_t cor) { return QColor(cor & 0xFF, (cor >> 8) & 0xFF, (cor >> 16) & 0xFF); }

// One cell: paints its surface's shown image and reports clicks and keys.
class CelulaQt : public QWidget {
public:
    // Not owned: the surface belongs to Dados. While it is null only the focus frame is painted.
    SuperficieRaster* superficie = nullptr;
    std::function<void()> clique, duplo;
    std::function<void(QKeyEvent*)> tecla;

    // A plain widget takes no keyboard focus; with this policy a click or Tab gives it, and keys
    // then arrive.
    CelulaQt() { setFocusPolicy(Qt::StrongFocus); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (superficie) p.drawImage(0, 0, AcessoSuperficie::imagemMostrada(*superficie));
        if (hasFocus()) {
            p.setPen(QPen(Qt::DotLine));
            // A one-pixel pen draws the right and bottom edges just outside the rectangle given,
            // so it is made one smaller to stay inside the cell.
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && clique) clique();
    }
    // Qt delivers the second press of a double click here and not as a press, so a double click
    // runs `clique` once and then `duplo` once.
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && duplo) duplo();
    }
    void keyPressEvent(QKeyEvent* e) override {
        // The base class is not called, so the event stays accepted and keys such as Esc do not
        // travel on to the dialog.
        if (tecla) tecla(e);
    }
};

class CaixaTotalQt : public QLineEdit {
public:
    std::function<void()> clique;

protected:
    void mousePressEvent(QMouseEvent* e) override {
        // The line edit handles the press first, so its cursor is already placed when the callback
        // runs.
        QLineEdit::mousePressEvent(e);
        if (clique) clique();
    }
};

struct Botao {
    std::string dica;
    bool visivel = true;
    bool habilitado = true;
    QAction* acao = nullptr;
};

}  // namespace

// The window is declared first and so destroyed last, after the surfaces. The raw widget pointers
// are not deleted here: Qt deletes children with their parent.
struct JanelaBanco::Dados {
    DialogoQt janela;
    QToolBar* barra = new QToolBar;
    QLineEdit* pagina = new QLineEdit(QStringLiteral("1"));
    QAction* acaoPagina = nullptr;
    std::vector<std::string> ordem;
    std::map<std::string, Botao> botoes;
    QWidget* area = new QWidget;
    std::array<std::unique_ptr<SuperficieRaster>, numCelulas> superficies;
    std::array<CelulaQt*, numCelulas> celulas{};
    std::array<QLabel*, numCelulas> nomes{};
    // Colours are kept as given, because a QColor would not return the unused high byte.
    std::array<int32_t, numCelulas> coresCelula{};
    std::array<CaixaTotalQt*, numCelulas> totais{};
    std::array<RotuloClicavel*, numCelulas> aplicados{};
    // Kept apart from the widgets because Qt reports a child as not visible while its window is
    // not shown.
    std::array<bool, numCelulas> totalVisivel{}, aplicadoVisivel{};
    std::array<int32_t, numCelulas> coresTotal{}, coresAplicado{};
    // The loop of the innermost mostrarModal, null when none is waiting.
    QEventLoop* espera = nullptr;
    bool aberta = false;
    bool oculta = false;
};

JanelaBanco::JanelaBanco() : dados_(std::make_unique<Dados>()) {
    Dados& d = *dados_;
    d.janela.setWindowTitle(QStringLiteral("Orvane"));
    auto* coluna = new QVBoxLayout(&d.janela);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->addWidget(d.barra);
    coluna->addWidget(d.area);
    // 497 by 382 pixels: 7455 / 15, and 6330 / 15 less 40.
    d.area->setFixedSize(px(7455), px(6330) - 40);
    d.pagina->setFixedWidth(px(345) + 10);
    // Runs for typing and for setText alike, so definirPagina with a new text also reaches
    // aoMudarPagina.
    QObject::connect(d.pagina, &QLineEdit::textChanged, [this] {
        if (aoMudarPagina) aoMudarPagina();
    });
    // Positions in twips of the cells, the total boxes and the total labels,
    // measured from the window's client area below the tool bar (930 and 3810
    // are the cells' tops in the client area, whose first 630 twips the bar takes).
    constexpr int deslocamento = 600;
    // With the offset taken off, the cells' tops fall at (930 - 600) / 15 = 22 and (3810 - 600) /
    // 15 = 214 pixels. The upper total boxes start at 2 and are 19 high, so they end just above
    // the cells.
    constexpr int cel[numCelulas][2] = {{60, 930}, {2490, 930}, {4950, 930}, {30, 3810}, {2490, 3810}, {4950, 3810}};
    constexpr int tot[numCelulas][2] = {{60, 630}, {2520, 630}, {4980, 630}, {30, 3540}, {2490, 3510}, {4950, 3510}};
    constexpr int apl[numCelulas][2] = {{1290, 630}, {3750, 630}, {6210, 630},
                                        {1260, 3540}, {3720, 3510}, {6180, 3510}};
    for (int i = 0; i < numCelulas; ++i) {
        // Surface and cell have the same pixel size, so the image is painted without scaling.
        d.superficies[static_cast<size_t>(i)] = std::make_unique<SuperficieRaster>(px(2445), px(2450));
        auto* c = new CelulaQt;
        c->setParent(d.area);
        c->setGeometry(px(cel[i][0]), px(cel[i][1] - deslocamento), px(2445), px(2450));
        c->superficie = d.superficies[static_cast<size_t>(i)].get();
        // update only schedules a repaint, so many changes in a row can be painted once.
        c->superficie->aoMudarTela = [c] { c->update(); };
        c->clique = [this, i] { clicarCelula(i); };
        c->duplo = [this, i] { duploCliqueCelula(i); };
        c->tecla = [this, i](QKeyEvent* e) {
            const QString t = e->text();
            // Only a single printable ASCII character counts: "a" gives 97, while Enter, an
            // accented letter or an empty text gives 0 and reports the key code alone.
            const int caractere = t.size() == 1 && t[0].unicode() >= 32 && t[0].unicode() < 127 ? t[0].unicode() : 0;
            teclaCelula(i, codigoTeclaCompleto(e->key()), caractere);
        };
        d.celulas[static_cast<size_t>(i)] = c;
        auto* nome = new QLabel(c);
        nome->setGeometry(0, 0, px(2400), px(195) + 2);
        // The name lies over the cell; without this attribute it would take the clicks made on it.
        nome->setAttribute(Qt::WA_TransparentForMouseEvents);
        d.nomes[static_cast<size_t>(i)] = nome;
        d.coresCelula[static_cast<size_t>(i)] = 0xF0F0F0;

        auto* t = new CaixaTotalQt;
        t->setParent(d.area);
        // Users cannot edit the total, but their clicks still arrive.
        t->setReadOnly(true);
        t->setText(QStringLiteral("0"));
        t->setGeometry(px(tot[i][0]), px(tot[i][1] - deslocamento), px(1198), px(285));
        t->clique = [this, i] { clicarTotal(i); };
        d.totais[static_cast<size_t>(i)] = t;
        auto* a = new RotuloClicavel;
        a->setParent(d.area);
        a->setText(QStringLiteral("0"));
        // A label does not paint its background by default; this makes the colour set by
        // definirCorAplicado show.
        a->setAutoFillBackground(true);
        a->setGeometry(px(apl[i][0]), px(apl[i][1] - deslocamento), px(1200), px(285));
        a->clicou = [this, i] { clicarAplicado(i); };
        d.aplicados[static_cast<size_t>(i)] = a;
        d.totalVisivel[static_cast<size_t>(i)] = d.aplicadoVisivel[static_cast<size_t>(i)] = true;
        d.coresTotal[static_cast<size_t>(i)] = d.coresAplicado[static_cast<size_t>(i)] = 0xF0F0F0;
    }
    d.janela.pedirFechar = [this] { fecharPelaCaixa(); };
}

JanelaBanco::~JanelaBanco() {
    // The surfaces are destroyed before the window; with the callback removed, none can ask a cell
    // to repaint during teardown.
    for (auto& s : dados_->superficies)
        if (s) s->aoMudarTela = nullptr;
}

void JanelaBanco::definirLegenda(const std::string& legenda) {
    dados_->janela.setWindowTitle(QString::fromStdString(legenda));
}
std::string JanelaBanco::legenda() const { return dados_->janela.windowTitle().toStdString(); }

void JanelaBanco::definirBotoes(const std::vector<std::pair<std::string, std::string>>& botoes) {
    Dados& d = *dados_;
    d.barra->clear();
    d.botoes.clear();
    d.ordem.clear();
    // The page box is a single widget, reused in each new bar, so its text and the connection made
    // in the constructor survive the rebuild.
    d.pagina->setParent(nullptr);
    for (const auto& [chave, dica] : botoes) {
        d.ordem.push_back(chave);
        // A new entry starts visible and enabled, so earlier settings are lost when the bar is
        // rebuilt. Keys should be unique: a repeated one shares one entry, and the setters reach
        // only its last action.
        Botao& b = d.botoes[chave];
        b.dica = dica;
        if (chave == "pagina") {
            b.acao = d.barra->addWidget(d.pagina);
            continue;
        }
        // The button's caption is its key: the pictures of the bar are not ours.
        b.acao = d.barra->addAction(QString::fromStdString(chave));
        b.acao->setToolTip(QString::fromStdString(dica));
        // The connection outlives the caller's list, so the lambda keeps its own copy of the key.
        const std::string k = chave;
        QObject::connect(b.acao, &QAction::triggered, [this, k] { clicarBotao(k); });
    }
}

void JanelaBanco::definirDica(const std::string& chave, const std::string& dica) {
    auto it = dados_->botoes.find(chave);
    // An unknown key is ignored here and in the other setters; the getters answer it with an empty
    // text or false.
    if (it == dados_->botoes.end()) return;
    it->second.dica = dica;
    if (it->second.acao) it->second.acao->setToolTip(QString::fromStdString(dica));
}
std::string JanelaBanco::dica(const std::string& chave) const {
    auto it = dados_->botoes.find(chave);
    return it == dados_->botoes.end() ? "" : it->second.dica;
}
void JanelaBanco::definirBotaoVisivel(const std::string& chave, bool visivel) {
    auto it = dados_->botoes.find(chave);
    if (it == dados_->botoes.end()) return;
    it->second.visivel = visivel;
    if (it->second.acao) it->second.acao->setVisible(visivel);
}
bool JanelaBanco::botaoVisivel(const std::string& chave) const {
    auto it = dados_->botoes.find(chave);
    return it != dados_->botoes.end() && it->second.visivel;
}
void JanelaBanco::definirBotaoHabilitado(const std::string& chave, bool habilitado) {
    auto it = dados_->botoes.find(chave);
    if (it == dados_->botoes.end()) return;
    it->second.habilitado = habilitado;
    if (it->second.acao) it->second.acao->setEnabled(habilitado);
}
bool JanelaBanco::botaoHabilitado(const std::string& chave) const {
    auto it = dados_->botoes.find(chave);
    return it != dados_->botoes.end() && it->second.habilitado;
}

void JanelaBanco::definirPagina(const std::string& texto) {
    // An equal text is not set again, since setText would move the cursor of someone typing in the
    // box.
    if (dados_->pagina->text().toStdString() != texto) dados_->pagina->setText(QString::fromStdString(texto));
}
std::string JanelaBanco::pagina() const { return dados_->pagina->text().toStdString(); }

namespace {
// Out-of-range numbers are clamped to the nearest cell instead of failing: with six cells, -1
// becomes 0 and 6 becomes 5.
size_t indice(int i) { return static_cast<size_t>(i < 0 ? 0 : i >= JanelaBanco::numCelulas ? JanelaBanco::numCelulas - 1 : i); }
}  // namespace

SuperficieRaster& JanelaBanco::celula(int i) { return *dados_->superficies[indice(i)]; }
void JanelaBanco::definirCorCelula(int i, int32_t cor) {
    dados_->coresCelula[indice(i)] = cor;
    QPalette p = dados_->celulas[indice(i)]->palette();
    p.setColor(QPalette::Window, corQt(cor));
    dados_->celulas[indice(i)]->setPalette(p);
}
int32_t JanelaBanco::corCelula(int i) const { return dados_->coresCelula[indice(i)]; }
void JanelaBanco::definirDicaCelula(int i, const std::string& dica) {
    dados_->celulas[indice(i)]->setToolTip(QString::fromStdString(dica));
}
std::string JanelaBanco::dicaCelula(int i) const { return dados_->celulas[indice(i)]->toolTip().toStdString(); }
void JanelaBanco::definirNomeCelula(int i, const std::string& nome) {
    dados_->nomes[indice(i)]->setText(QString::fromStdString(nome));
}
std::string JanelaBanco::nomeCelula(int i) const { return dados_->nomes[indice(i)]->text().toStdString(); }

void JanelaBanco::definirTotal(int i, const std::string& texto) {
    dados_->totais[indice(i)]->setText(QString::fromStdString(texto));
}
std::string JanelaBanco::total(int i) const { return dados_->totais[indice(i)]->text().toStdString(); }
void JanelaBanco::definirTotalVisivel(int i, bool visivel) {
    dados_->totalVisivel[indice(i)] = visivel;
    dados_->totais[indice(i)]->setVisible(visivel);
}
bool JanelaBanco::totalVisivel(int i) const { return dados_->totalVisivel[indice(i)]; }
void JanelaBanco::definirCorTotal(int i, int32_t cor) {
    dados_->coresTotal[indice(i)] = cor;
    QPalette p = dados_->totais[indice(i)]->palette();
    // A line edit paints its background with the Base colour, whereas the label in
    // definirCorAplicado uses Window.
    p.setColor(QPalette::Base, corQt(cor));
    dados_->totais[indice(i)]->setPalette(p);
}
int32_t JanelaBanco::corTotal(int i) const { return dados_->coresTotal[indice(i)]; }
void JanelaBanco::definirDicaTotal(int i, const std::string& dica) {
    dados_->totais[indice(i)]->setToolTip(QString::fromStdString(dica));
}
void JanelaBanco::definirAplicado(int i, const std::string& texto) {
    dados_->aplicados[indice(i)]->setText(QString::fromStdString(texto));
}
std::string JanelaBanco::aplicado(int i) const { return dados_->aplicados[indice(i)]->text().toStdString(); }
void JanelaBanco::definirAplicadoVisivel(int i, bool visivel) {
    dados_->aplicadoVisivel[indice(i)] = visivel;
    dados_->aplicados[indice(i)]->setVisible(visivel);
}
bool JanelaBanco::aplicadoVisivel(int i) const { return dados_->aplicadoVisivel[indice(i)]; }
void JanelaBanco::definirCorAplicado(int i, int32_t cor) {
    dados_->coresAplicado[indice(i)] = cor;
    QPalette p = dados_->aplicados[indice(i)]->palette();
    p.setColor(QPalette::Window, corQt(cor));
    dados_->aplicados[indice(i)]->setPalette(p);
}
int32_t JanelaBanco::corAplicado(int i) const { return dados_->coresAplicado[indice(i)]; }
void JanelaBanco::definirDicaAplicado(int i, const std::string& dica) {
    dados_->aplicados[indice(i)]->setToolTip(QString::fromStdString(dica));
}

void JanelaBanco::clicarBotao(const std::string& chave) {
    // Calls made from code obey the same limits as the mouse: a hidden, disabled or unknown button
    // does nothing.
    if (!botaoVisivel(chave) || !botaoHabilitado(chave)) return;
    if (aoBotao) aoBotao(chave);
}
void JanelaBanco::digitarPagina(const std::string& texto) { dados_->pagina->setText(QString::fromStdString(texto)); }
void JanelaBanco::clicarCelula(int i) {
    if (aoClicarCelula) aoClicarCelula(static_cast<int>(indice(i)));
}
void JanelaBanco::duploCliqueCelula(int i) {
    if (aoDuploClique) aoDuploClique(static_cast<int>(indice(i)));
}
void JanelaBanco::teclaCelula(int i, int codigo, int caractere) {
    // One key press can report twice, first the key code and then the character; a 0 in either
    // leaves that report out.
    if (codigo != 0 && aoTecla) aoTecla(static_cast<int>(indice(i)), codigo);
    if (caractere != 0 && aoCaractere) aoCaractere(static_cast<int>(indice(i)), caractere);
}
void JanelaBanco::clicarTotal(int i) {
    // Visibility is taken from the recorded flag, so this also works while the window itself is
    // not shown.
    if (totalVisivel(i) && aoClicarTotal) aoClicarTotal(static_cast<int>(indice(i)));
}
void JanelaBanco::clicarAplicado(int i) {
    if (aplicadoVisivel(i) && aoClicarAplicado) aoClicarAplicado(static_cast<int>(indice(i)));
}
// Closing is left to the callback, which has to call fechar to end mostrarModal.
void JanelaBanco::fecharPelaCaixa() {
    if (aoFechar) aoFechar();
}

void JanelaBanco::mostrarModal() {
    Dados& d = *dados_;
    d.aberta = true;
    d.oculta = false;
    // Runs before the window is shown, so the owner can fill it. The callback may already call
    // fechar, which is why `aberta` is tested again below.
    if (aoAtivar) aoAtivar();
    if (roteiro::ativo()) {
        roteiro::Registro registro;
        registro.tipo = "visualizador";
        registro.titulo = legenda();
        const roteiro::Passo passo = roteiro::consumir("visualizador", registro);
        // The step's action plays the user's part and may close the viewer itself.
        if (passo.acao && d.aberta) passo.acao();
        // A step that leaves the viewer open leaves it by the close box.
        if (d.aberta) fecharPelaCaixa();
        // Set even if the callback did not call fechar, so a scripted viewer always ends closed.
        d.aberta = false;
        return;
    }
    QEventLoop espera;
    // Kept so that a nested call can put the outer loop back when its own ends.
    QEventLoop* anterior = d.espera;
    d.espera = &espera;
    d.janela.adjustSize();
    d.janela.setModal(true);
    d.janela.show();
    // A quit sent before exec has no effect, so a viewer closed already must not enter the loop,
    // or it would wait on.
    if (d.aberta) espera.exec();
    d.espera = anterior;
    d.janela.hide();
}

// The flag is cleared even when no loop is waiting; that is how mostrarModal notices a close that
// came before its loop or during a script step.
void JanelaBanco::fechar() {
    Dados& d = *dados_;
    d.aberta = false;
    if (d.espera) d.espera->quit();
}
bool JanelaBanco::aberta() const { return dados_->aberta && !dados_->oculta; }

// Only hides: the loop of mostrarModal goes on waiting and `aberta` stays set in Dados, though
// aberta() answers false until reexibir.
void JanelaBanco::ocultar() {
    dados_->oculta = true;
    if (!roteiro::ativo()) dados_->janela.hide();
}
void JanelaBanco::reexibir() {
    Dados& d = *dados_;
    // A viewer closed in the meantime is not brought back.
    if (!d.aberta) return;
    d.oculta = false;
    if (!roteiro::ativo()) d.janela.show();
    // The owner is told again, as at the first showing, so it can refresh what changed while the
    // window was hidden.
    if (aoAtivar) aoAtivar();
}

bool JanelaBanco::salvarPng(const std::string& caminho) {
    Dados& d = *dados_;
    // The window may never have been shown, so it is given its size before grab renders it. The
    // result is false when the file cannot be written.
    d.janela.adjustSize();
    return d.janela.grab().save(QString::fromStdString(caminho), "PNG");
}

}  // namespace plataforma

// Qt implementation of the window of tabs: a button row over a tab control
// whose pages hold caption and field rows.
#include "platform/widgets/janela_abas.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QFormLayout>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/widgets/dialogo_interno.h"
#include "platform/roteiro.h"

namespace plataforma {

namespace {

// Takes the bytes as UTF-8, which is also what the toStdString calls in the change handlers
// produce, so text survives the trip to a control and back.
QString qt(const std::string& texto) { return QString::fromStdString(texto); }

// Red sits in the low byte and blue in the third; the top byte is ignored. For example 0x00FF8000
// gives red 0x00, green 0x80 and blue 0xFF, so "rgb(0,128,255)".
QString estiloDaCor(int32_t cor) {
    return QStringLiteral("background-color: rgb(%1,%2,%3); border: 1px solid black;")
        .arg(cor & 0xFF)
        .arg((cor >> 8) & 0xFF)
        .arg((cor >> 16) & 0xFF);
}

// Hands a double click on the control it watches to its owner.
class FiltroDuploClique : public QObject {
public:
    // The callers pass the watched control as `pai`, so Qt deletes the filter together with the
    // control and it needs no owner of its own.
    FiltroDuploClique(QObject* pai, std::function<void()> acao) : QObject(pai), acao_(std::move(acao)) {}

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::MouseButtonDblClick) {
            acao_();
            // Returning true ends the event here, so a text box does not also select the word
            // under the pointer.
            return true;
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    std::function<void()> acao_;
};

// Hands Up and Down in the text box it watches to its owner first; a key the
// owner takes goes no further.
class FiltroSetas : public QObject {
public:
    FiltroSetas(QObject* pai, std::function<bool(int codigo)> acao) : QObject(pai), acao_(std::move(acao)) {}

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent*>(evento)->key();
            // 0 stands for any other key, which skips the owner and takes the normal path below.
            const int codigo = tecla == Qt::Key_Up ? 38 : tecla == Qt::Key_Down ? 40 : 0;
            if (codigo != 0 && acao_(codigo)) return true;
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    std::function<bool(int codigo)> acao_;
};

}  // namespace

// Three sets of vectors run in parallel: botoes by button number; paginas, ultimasLinhas,
// dicasAbas and abasVisiveis by tab number; campos, controles, legendas and camposVisiveis by
// field number. Whoever adds a button, tab or field must append to the whole set. The raw pointers
// own nothing: once in the layouts the widgets belong to `janela`.
struct JanelaAbas::Dados {
    DialogoQt janela;
    QHBoxLayout* linhaBotoes = new QHBoxLayout;
    QTabWidget* abas = new QTabWidget;
    std::vector<QPushButton*> botoes;
    std::vector<QFormLayout*> paginas;
    std::vector<QHBoxLayout*> ultimasLinhas;  // per tab: the row of its last field
    std::vector<std::string> dicasAbas;
    std::vector<Campo> campos;
    std::vector<QWidget*> controles;
    std::vector<QWidget*> legendas;  // per field: its caption (null for none)
    std::vector<bool> camposVisiveis;
    std::vector<bool> abasVisiveis;
    std::string nome;
    // A plain flag, not a counter: mostrarCampo leaves it false on return, so a blocked stretch of
    // code that calls it is no longer blocked afterwards.
    bool bloquear = false;  // controls are being written by code
    bool aberto = false;
    // It is not reset when the focus moves on, so it tells what code asked for, not where the
    // cursor is.
    int focado = -1;        // the field focarCampo named last
    int x = 0, y = 0;  // where the window was last placed

    // Copies the stored field into its control, the reverse of what the change handlers do.
    // `bloquear` makes those handlers return at once, so the owner gets no report and the stored
    // value is not overwritten by what the control makes of it.
    void mostrarCampo(int i) {
        const Campo& c = campos[static_cast<size_t>(i)];
        QWidget* w = controles[static_cast<size_t>(i)];
        bloquear = true;
        switch (c.tipo) {
            case Tipo::texto: static_cast<QLineEdit*>(w)->setText(qt(c.valor)); break;
            case Tipo::marca: static_cast<QCheckBox*>(w)->setChecked(c.marcado); break;
            case Tipo::cor: w->setStyleSheet(estiloDaCor(c.cor)); break;
            case Tipo::lista: {
                // A text that is no entry selects none.
                auto* lista = static_cast<QComboBox*>(w);
                // findText gives -1 for an unknown text, which clears the selection; valor still
                // keeps that text because the handler is blocked.
                lista->setCurrentIndex(lista->findText(qt(c.valor)));
                break;
            }
            case Tipo::rotulo: static_cast<QLabel*>(w)->setText(qt(c.valor)); break;
        }
        bloquear = false;
    }
};

JanelaAbas::JanelaAbas() : dados_(std::make_unique<Dados>()) {
    Dados& d = *dados_;
    auto* coluna = new QVBoxLayout(&d.janela);
    d.linhaBotoes->setSpacing(1);
    coluna->addLayout(d.linhaBotoes);
    coluna->addWidget(d.abas);
    d.janela.setMinimumWidth(640);
    // The tool tip follows the tab even while `bloquear` is set; only the report to the owner is
    // held back. The range check matters during definirAbas, where the first tab becomes current
    // before its hint is stored.
    QObject::connect(d.abas, &QTabWidget::currentChanged, [this](int aba) {
        Dados& e = *dados_;
        if (aba >= 0 && aba < static_cast<int>(e.dicasAbas.size()))
            e.abas->setToolTip(qt(e.dicasAbas[static_cast<size_t>(aba)]));
        if (!e.bloquear && aoTrocarAba) aoTrocarAba(aba);
    });
    d.janela.pedirFechar = [this] { pressionar(0); };
}

JanelaAbas::~JanelaAbas() = default;

void JanelaAbas::definirTitulo(const std::string& nome, const std::string& legenda) {
    dados_->nome = nome;
    dados_->janela.setWindowTitle(qt(legenda));
}

void JanelaAbas::definirBotoes(const std::vector<std::pair<std::string, std::string>>& botoes) {
    Dados& d = *dados_;
    for (size_t k = 0; k < botoes.size(); ++k) {
        auto* b = new QPushButton(qt(botoes[k].first));
        b->setToolTip(qt(botoes[k].second));
        // Push buttons in a dialog are auto-default unless told otherwise, and Enter in a text box
        // would then press one of them.
        b->setAutoDefault(false);
        // The position in this call is the number reported to aoBotao; it equals the index in
        // `botoes` when the row is filled by one call.
        const int botao = static_cast<int>(k);
        QObject::connect(b, &QPushButton::clicked, [this, botao] { pressionar(botao); });
        d.linhaBotoes->addWidget(b);
        d.botoes.push_back(b);
    }
}

void JanelaAbas::definirAbas(const std::vector<std::pair<std::string, std::string>>& abas) {
    Dados& d = *dados_;
    d.bloquear = true;
    for (const auto& [legenda, dica] : abas) {
        auto* pagina = new QWidget;
        auto* forma = new QFormLayout(pagina);
        // Adding the first tab makes it current and emits currentChanged, hence the block around
        // the loop.
        d.abas->addTab(pagina, qt(legenda));
        d.paginas.push_back(forma);
        d.ultimasLinhas.push_back(nullptr);
        d.dicasAbas.push_back(dica);
        d.abasVisiveis.push_back(true);
    }
    d.bloquear = false;
    // The signal for tab 0 came before its hint was in dicasAbas, so its tool tip has to be set
    // here.
    if (!d.dicasAbas.empty()) d.abas->setToolTip(qt(d.dicasAbas[0]));
}

// Builds the control for the kind of field, wires it to the owner, places it on the tab and then
// stores it. The number is the index the field is about to get; fields are never removed, so the
// handlers can capture it for good. The tab must already exist: `at` throws for a bad tab before
// any widget is made.
int JanelaAbas::acrescentarCampo(const Campo& campo) {
    Dados& d = *dados_;
    const int numero = static_cast<int>(d.campos.size());
    QFormLayout* forma = d.paginas.at(static_cast<size_t>(campo.aba));
    QWidget* w = nullptr;
    switch (campo.tipo) {
        case Tipo::texto: {
            auto* t = new QLineEdit;
            // textChanged, unlike textEdited, also fires for setText; digitar relies on that to be
            // reported like typing. The new text is stored before aoAlterar runs, so the owner can
            // read it through campo().
            QObject::connect(t, &QLineEdit::textChanged, [this, numero](const QString& texto) {
                if (dados_->bloquear) return;
                dados_->campos[static_cast<size_t>(numero)].valor = texto.toStdString();
                if (aoAlterar) aoAlterar(numero);
            });
            w = t;
            break;
        }
        case Tipo::marca: {
            auto* m = new QCheckBox(qt(campo.legenda));
            QObject::connect(m, &QCheckBox::toggled, [this, numero](bool marcado) {
                if (dados_->bloquear) return;
                dados_->campos[static_cast<size_t>(numero)].marcado = marcado;
                if (aoAlterar) aoAlterar(numero);
            });
            w = m;
            break;
        }
        case Tipo::cor: {
            auto* r = new RotuloClicavel;
            r->setFixedSize(120, 20);
            r->clicou = [this, numero] { clicar(numero); };
            w = r;
            break;
        }
        case Tipo::lista: {
            auto* l = new QComboBox;
            for (const std::string& item : campo.itens) l->addItem(qt(item));
            // Connected only after the entries are in: the first addItem selects itself and would
            // run the handler while campos has no element `numero` yet.
            QObject::connect(l, &QComboBox::currentTextChanged, [this, numero](const QString& texto) {
                if (dados_->bloquear) return;
                dados_->campos[static_cast<size_t>(numero)].valor = texto.toStdString();
                if (aoAlterar) aoAlterar(numero);
            });
            w = l;
            break;
        }
        case Tipo::rotulo: {
            auto* r = new RotuloClicavel;
            r->clicou = [this, numero] { clicar(numero); };
            w = r;
            break;
        }
    }
    w->setToolTip(qt(campo.dica));
    if (campo.tipo == Tipo::texto || campo.tipo == Tipo::rotulo)
        w->installEventFilter(new FiltroDuploClique(w, [this, numero] { duploClique(numero); }));
    if (campo.tipo == Tipo::texto)
        w->installEventFilter(new FiltroSetas(w, [this, numero](int codigo) { return teclaCampo(numero, codigo); }));
    // A reference to the tab's slot, so the assignments below change what the next field with
    // aoLado will join.
    QHBoxLayout*& ultima = d.ultimasLinhas.at(static_cast<size_t>(campo.aba));
    QWidget* legendaCampo = nullptr;
    // Without a row to join, a field with aoLado falls through and gets a row of its own.
    if (campo.aoLado && ultima) {
        w->setFixedWidth(60);
        // The last item of a row is the stretch or spacing added below, so the control goes just
        // before it. A row of [box, spacing] has count 2, the new control enters at 1 and gives
        // [box, new, spacing]; the next one enters at 2.
        ultima->insertWidget(ultima->count() - 1, w);
    } else if (campo.tipo == Tipo::marca) {
        forma->addRow(w);
        // A check box takes the whole row without a horizontal layout, so there is nothing for a
        // following aoLado field to join.
        ultima = nullptr;
    } else {
        auto* legenda = new RotuloClicavel;
        legenda->setText(qt(campo.legenda));
        legenda->setToolTip(qt(campo.dica));
        if (campo.tipo == Tipo::rotulo) legenda->clicou = [this, numero] { clicar(numero); };
        auto* linha = new QWidget;
        ultima = new QHBoxLayout(linha);
        ultima->setContentsMargins(0, 0, 0, 0);
        ultima->addWidget(w);
        // The stretch keeps a swatch or caption at the left. The zero spacing has no visible
        // effect but supplies the trailing item that the insertion above counts on.
        if (campo.tipo == Tipo::cor || campo.tipo == Tipo::rotulo) ultima->addStretch();
        else ultima->addSpacing(0);
        forma->addRow(legenda, linha);
        legendaCampo = legenda;
    }
    d.campos.push_back(campo);
    d.controles.push_back(w);
    d.legendas.push_back(legendaCampo);
    d.camposVisiveis.push_back(true);
    // Must come after the pushes, since mostrarCampo looks up both the field and its control by
    // number.
    d.mostrarCampo(numero);
    return numero;
}

// The pointer must have been converted from a QWidget*, because the cast back from void* adjusts
// nothing. The control gets no field number and so is absent from contarCampos and from the
// script's record.
void JanelaAbas::acrescentarControle(int aba, void* controle, const std::string& legenda, const std::string& dica) {
    Dados& d = *dados_;
    auto* w = static_cast<QWidget*>(controle);
    if (!w) return;
    QFormLayout* forma = d.paginas.at(static_cast<size_t>(aba));
    if (!dica.empty()) w->setToolTip(qt(dica));
    if (legenda.empty()) {
        forma->addRow(w);
    } else {
        auto* rotulo = new QLabel(qt(legenda));
        rotulo->setToolTip(qt(dica));
        forma->addRow(rotulo, w);
    }
    // A later aoLado field must not join the row above this control.
    d.ultimasLinhas.at(static_cast<size_t>(aba)) = nullptr;
}

void JanelaAbas::definirAbaVisivel(int aba, bool visivel) {
    Dados& d = *dados_;
    if (aba < 0 || aba >= static_cast<int>(d.abasVisiveis.size())) return;
    d.abasVisiveis[static_cast<size_t>(aba)] = visivel;
    // Hiding the current tab makes Qt choose another one. The block keeps that from reaching
    // aoTrocarAba, though abaAtual does change.
    d.bloquear = true;
    d.abas->setTabVisible(aba, visivel);
    d.bloquear = false;
}
bool JanelaAbas::abaVisivel(int aba) const {
    const Dados& d = *dados_;
    return aba >= 0 && aba < static_cast<int>(d.abasVisiveis.size()) && d.abasVisiveis[static_cast<size_t>(aba)];
}
void JanelaAbas::definirBotaoVisivel(int botao, bool visivel) {
    Dados& d = *dados_;
    if (botao >= 0 && botao < static_cast<int>(d.botoes.size())) d.botoes[static_cast<size_t>(botao)]->setVisible(visivel);
}
bool JanelaAbas::botaoVisivel(int botao) const {
    const Dados& d = *dados_;
    // isHidden reflects only the button's own setting; isVisible would be false for all buttons
    // until the window itself is on screen.
    return botao >= 0 && botao < static_cast<int>(d.botoes.size()) &&
           !d.botoes[static_cast<size_t>(botao)]->isHidden();
}
void JanelaAbas::definirCampoVisivel(int numero, bool visivel) {
    Dados& d = *dados_;
    if (numero < 0 || numero >= contarCampos()) return;
    d.camposVisiveis[static_cast<size_t>(numero)] = visivel;
    d.controles[static_cast<size_t>(numero)]->setVisible(visivel);
    // Null for a check box and for a field placed beside another.
    if (QWidget* legenda = d.legendas[static_cast<size_t>(numero)]) legenda->setVisible(visivel);
}
// Tells the field's own setting only; a field on a hidden tab can still answer true.
bool JanelaAbas::campoVisivel(int numero) const {
    return numero >= 0 && numero < contarCampos() && dados_->camposVisiveis[static_cast<size_t>(numero)];
}

int JanelaAbas::contarCampos() const { return static_cast<int>(dados_->campos.size()); }

// Throws for a number out of range, unlike the setters, which ignore it. The reference points into
// a vector, so do not keep it across acrescentarCampo.
const JanelaAbas::Campo& JanelaAbas::campo(int numero) const { return dados_->campos.at(static_cast<size_t>(numero)); }

void JanelaAbas::definirValor(int numero, const std::string& valor) {
    if (numero < 0 || numero >= contarCampos()) return;
    dados_->campos[static_cast<size_t>(numero)].valor = valor;
    dados_->mostrarCampo(numero);
}

void JanelaAbas::definirMarcado(int numero, bool marcado) {
    if (numero < 0 || numero >= contarCampos()) return;
    dados_->campos[static_cast<size_t>(numero)].marcado = marcado;
    dados_->mostrarCampo(numero);
}

void JanelaAbas::definirCor(int numero, int32_t cor) {
    if (numero < 0 || numero >= contarCampos()) return;
    dados_->campos[static_cast<size_t>(numero)].cor = cor;
    dados_->mostrarCampo(numero);
}

void JanelaAbas::definirItens(int numero, const std::vector<std::string>& itens) {
    // The range test has to come first, as campo() throws on a bad number.
    if (numero < 0 || numero >= contarCampos() || campo(numero).tipo != Tipo::lista) return;
    Dados& d = *dados_;
    d.campos[static_cast<size_t>(numero)].itens = itens;
    auto* lista = static_cast<QComboBox*>(d.controles[static_cast<size_t>(numero)]);
    // Clearing and refilling moves the selection, and unblocked handlers would overwrite valor.
    // With valor "B" and entries "A", "B", the refill leaves "A" selected and mostrarCampo then
    // goes back to "B".
    d.bloquear = true;
    lista->clear();
    for (const std::string& item : itens) lista->addItem(qt(item));
    d.bloquear = false;
    // Called after the block is lifted because it sets and clears the same flag itself.
    d.mostrarCampo(numero);
}

void JanelaAbas::definirDestaque(int numero, bool destaque) {
    if (numero < 0 || numero >= contarCampos()) return;
    Dados& d = *dados_;
    d.campos[static_cast<size_t>(numero)].destaque = destaque;
    QWidget* w = d.controles[static_cast<size_t>(numero)];
    // Starting from the control's own palette keeps its other colours, while the two new ones come
    // from the application's palette, so repeated calls do not build on each other.
    QPalette paleta = w->palette();
    const QPalette padrao = QApplication::palette();
    paleta.setColor(QPalette::Base, padrao.color(destaque ? QPalette::Light : QPalette::Button));
    paleta.setColor(QPalette::Button, padrao.color(destaque ? QPalette::Light : QPalette::Button));
    w->setPalette(paleta);
}

void JanelaAbas::definirFonte(int numero, const std::string& face, bool negrito, bool italico) {
    if (numero < 0 || numero >= contarCampos()) return;
    QWidget* w = dados_->controles[static_cast<size_t>(numero)];
    QFont fonte = w->font();
    // An empty face keeps the current family; bold and italic are set either way.
    if (!face.empty()) fonte.setFamily(qt(face));
    fonte.setBold(negrito);
    fonte.setItalic(italico);
    w->setFont(fonte);
}

int JanelaAbas::abaAtual() const { return dados_->abas->currentIndex(); }

void JanelaAbas::definirAbaAtual(int aba) {
    dados_->bloquear = true;
    dados_->abas->setCurrentIndex(aba);
    dados_->bloquear = false;
}

// A text equal to the current one emits no signal and is not reported; nor is a list text that
// matches no entry, which leaves the selection as it was.
void JanelaAbas::digitar(int numero, const std::string& texto) {
    if (numero < 0 || numero >= contarCampos()) return;
    const Campo& c = dados_->campos[static_cast<size_t>(numero)];
    QWidget* w = dados_->controles[static_cast<size_t>(numero)];
    // Through the control, as a keystroke would: the change reaches aoAlterar.
    if (c.tipo == Tipo::texto) static_cast<QLineEdit*>(w)->setText(qt(texto));
    else if (c.tipo == Tipo::lista) static_cast<QComboBox*>(w)->setCurrentText(qt(texto));
}

void JanelaAbas::alternar(int numero) {
    if (numero < 0 || numero >= contarCampos() || dados_->campos[static_cast<size_t>(numero)].tipo != Tipo::marca)
        return;
    // Goes through the control so that the toggled handler stores the new state and then tells the
    // owner.
    static_cast<QCheckBox*>(dados_->controles[static_cast<size_t>(numero)])->click();
}

void JanelaAbas::clicar(int numero) {
    if (numero < 0 || numero >= contarCampos()) return;
    if (aoClicar) aoClicar(numero);
}

void JanelaAbas::duploClique(int numero) {
    if (numero < 0 || numero >= contarCampos()) return;
    if (aoDuploClique) aoDuploClique(numero);
}

bool JanelaAbas::teclaCampo(int numero, int codigo) {
    // False when the owner set no callback, which lets FiltroSetas pass the key on to the text
    // box.
    return numero >= 0 && numero < contarCampos() && aoTeclaCampo && aoTeclaCampo(numero, codigo);
}

void JanelaAbas::focarCampo(int numero) {
    Dados& d = *dados_;
    if (numero < 0 || numero >= contarCampos() || d.campos[static_cast<size_t>(numero)].tipo != Tipo::texto) return;
    d.focado = numero;
    auto* t = static_cast<QLineEdit*>(d.controles[static_cast<size_t>(numero)]);
    t->setFocus();
    t->selectAll();
}

int JanelaAbas::campoFocado() const { return dados_->focado; }

bool JanelaAbas::textoSelecionado(int numero) const {
    const Dados& d = *dados_;
    if (numero < 0 || numero >= contarCampos() || d.campos[static_cast<size_t>(numero)].tipo != Tipo::texto) return false;
    const auto* t = static_cast<const QLineEdit*>(d.controles[static_cast<size_t>(numero)]);
    // An empty text box counts as selected, since both strings are empty.
    return t->selectedText() == t->text();
}

// Buttons, the close request and the script's answer all meet here. Nothing is closed by this
// call; an owner that wants the window gone calls fechar from aoBotao.
void JanelaAbas::pressionar(int botao) {
    if (aoBotao) aoBotao(botao);
}

// Unlike definirAbaAtual it leaves `bloquear` alone, so aoTrocarAba hears of the change; choosing
// the tab already current emits nothing.
void JanelaAbas::escolherAba(int aba) { dados_->abas->setCurrentIndex(aba); }

// Either plays one script step without showing the window, or runs the dialog's own event loop
// until it ends. `aberto` is true for the duration of both and is how fechar reports back to the
// script path.
void JanelaAbas::mostrarModal() {
    Dados& d = *dados_;
    d.aberto = true;
    if (roteiro::ativo()) {
        roteiro::Registro registro;
        registro.tipo = "abas";
        registro.titulo = d.nome;
        registro.texto = "tabs\t";
        // A blank goes before a number unless the text still ends in the tab character. With tabs
        // 0 and 2 shown and 1 hidden the line is "tabs", a tab character, then "0 2".
        for (size_t a = 0; a < d.abasVisiveis.size(); ++a)
            if (d.abasVisiveis[a]) registro.texto += (registro.texto.back() == '\t' ? "" : " ") + std::to_string(a);
        for (size_t i = 0; i < d.campos.size(); ++i) {
            const Campo& c = d.campos[i];
            // The tab index needs no check here, because acrescentarCampo has already refused
            // fields on tabs that do not exist.
            if (!d.camposVisiveis[i] || !d.abasVisiveis[static_cast<size_t>(c.aba)]) continue;
            registro.texto += "\n";
            std::string valor = c.valor;
            if (c.tipo == Tipo::marca) valor = c.marcado ? "1" : "0";
            if (c.tipo == Tipo::cor) valor = std::to_string(c.cor);
            registro.texto += c.legenda + "\t" + valor;
        }
        const roteiro::Passo passo = roteiro::consumir("abas", registro);
        // If the step's action called fechar, `aberto` is already false and no button is pressed
        // on top of it.
        if (d.aberto) pressionar(passo.resposta != 0 ? 1 : 0);
        d.aberto = false;
        return;
    }
    // Tabs, buttons and fields may have been shown or hidden since the last showing, so the size
    // is worked out again.
    d.janela.adjustSize();
    d.janela.exec();
    d.aberto = false;
}

void JanelaAbas::fechar() {
    Dados& d = *dados_;
    d.aberto = false;
    // Under the script the window is never on screen, so clearing `aberto` is the whole effect;
    // otherwise accept ends the exec in mostrarModal.
    if (d.janela.isVisible()) d.janela.accept();
}

bool JanelaAbas::visivel() const { return dados_->aberto; }

void JanelaAbas::mover(int x, int y) {
    Dados& d = *dados_;
    // Stored apart from the widget, so posicao returns the last values given here whether or not
    // the window has been shown.
    d.x = x;
    d.y = y;
    d.janela.move(x, y);
}

void JanelaAbas::posicao(int& x, int& y) const {
    x = dados_->x;
    y = dados_->y;
}

bool JanelaAbas::salvarPng(const std::string& caminho) {
    Dados& d = *dados_;
    d.janela.adjustSize();
    // grab renders the widget into a pixmap, so the window need not be on screen. The result is
    // false when the file cannot be written.
    return d.janela.grab().save(QString::fromStdString(caminho), "PNG");
}

}  // namespace plataforma

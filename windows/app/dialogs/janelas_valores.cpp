// The small modal value windows laid out of platform controls: the three
// value boxes, the choice list, the picture-button row and the cell grid, and
// the one way they show modally and close.
#include "windows/app/dialogs/janelas_valores.h"

#include <algorithm>

#include "platform/roteiro.h"
#include "platform/widgets/teclado.h"

namespace roteiro = plataforma::roteiro;

namespace {

// Four window classes hold platform widgets and forward clicks and keys to callbacks set by the
// owner; they share ExibicaoModal for the modal showing and its end. A window's mostrarModal fills
// a Modo with callbacks, and ExibicaoModal either shows the form and waits or, under a script,
// shows nothing and passes one script step to modo.responder. Both ways lead to the same pressing
// methods, so the owner's handlers run alike. OK and ESC do not close a window here: the owner's
// handler has to call fechar. Positions go in and out in twips, at 15 to the pixel.
int px(int twips) { return twips / 15; }

// Turns an index into size_t for the arrays; callers check the range first, as a negative i would
// become a huge index.
size_t k(int i) { return static_cast<size_t>(i); }

}  // namespace

// ---- The pointer on ESC

void PonteiroNoEsc::definir(int dx, int dy) {
    ativo_ = true;
    dx_ = dx;
    dy_ = dy;
    movido_ = false;
}
void PonteiroNoEsc::mover(void* esc) {
    // Does nothing unless definir was called, so windows that never ask for it leave the pointer
    // alone.
    if (!ativo_ || !esc) return;
    // The old position is read before the move, otherwise devolver would bring the pointer back to
    // ESC.
    salvo_ = plataforma::posicaoPonteiroTela();
    movido_ = true;
    plataforma::definirPosicaoPonteiroTela(plataforma::pontoNaTela(esc, dx_, dy_));
}
void PonteiroNoEsc::devolver() {
    if (!movido_) return;
    // Clearing the flag makes a second call do nothing: the pointer is put back once per move.
    movido_ = false;
    plataforma::definirPosicaoPonteiroTela(salvo_);
}

// ---- The showing

void ExibicaoModal::mostrarModal(const Modo& modo) {
    // Set before anything runs, because a handler called from ativar may already close the window,
    // and the test before responder relies on it.
    aberta_ = true;
    if (roteiro::ativo()) {
        roteiro_ = true;
        // No form appears under a script, so its aoMostrar does not run and the activation is
        // called by hand; it comes before the record, whose text may depend on it.
        if (modo.ativar) modo.ativar();
        roteiro::Registro registro;
        registro.tipo = modo.tipo;
        registro.titulo = janela_.titulo();
        registro.texto = modo.textoRegistrado();
        const roteiro::Passo passo = roteiro::consumir(modo.tipo, registro);
        // If ativar has already closed the window, the step is still consumed but its answer is
        // dropped.
        if (aberta_) modo.responder(passo.resposta, passo.texto);
        // The scripted showing ends after one answer, even if the owner's handler did not call
        // fechar.
        aberta_ = false;
        roteiro_ = false;
        return;
    }
    // Focus and sizing for the screen belong to a form that is shown, so the scripted path above
    // leaves preparar out.
    if (modo.preparar) modo.preparar();
    janela_.mostrarModal(modo.tipo, modo.descricao());
    aberta_ = false;
}
void ExibicaoModal::fechar() {
    // The flag falls first, so code that runs while the form closes already sees the window as
    // closed.
    aberta_ = false;
    janela_.fechar();
}
void ExibicaoModal::ocultar() {
    // aberta_ stays true while hidden, which is what lets reexibir bring the window back.
    if (!roteiro_) janela_.esconder();
}
void ExibicaoModal::reexibir(const std::function<void()>& ativar) {
    // A window closed while it was hidden stays closed.
    if (!aberta_) return;
    if (roteiro_) {
        // On screen the form's aoMostrar leads to the owner's activation; a scripted window has no
        // such event, so it is called here.
        if (ativar) ativar();
    } else {
        janela_.mostrar();
    }
}
bool ExibicaoModal::gravarImagem(const std::string& arquivo) const { return janela_.gravarCaptura(arquivo); }

// ---- JanelaValores

JanelaValores::JanelaValores() {
    grade_.definirMargens(0, 0, 0, 0);
    for (int i = 0; i < 3; ++i) {
        botoes_[k(i)] = std::make_unique<plataforma::Botao>("");
        plataforma::Botao& b = *botoes_[k(i)];
        plataforma::CaixaTexto& c = caixas_[k(i)];
        grade_.colocar(b.widget(), i, 0);
        grade_.colocar(c.widget(), i, 1);
        // Tab goes from box to box: the buttons beside them are for the
        // mouse, and a value typed after Tab lands in the next box.
        b.definirParadaTab(false);
        // The handlers capture this and the row number i, so the window must stay at its address
        // while its widgets live.
        b.aoClicar = [this, i] { pressionarBotao(i); };
        b.aoClicarDireito = [this, i] { pressionarBotaoDireito(i); };
        // The keys that move between the boxes and end the window are the
        // owner's, in the boxes and on the buttons alike.
        const auto tecla = [this, i](int codigo, int) {
            // Other codes return false and stay with the box, so ordinary typing is not taken from
            // it.
            if (codigo != 13 && codigo != 27 && codigo != 33 && codigo != 34 && codigo != 38 && codigo != 40)
                return false;
            pressionarTecla(i, codigo);
            return true;
        };
        b.aoTecla = tecla;
        c.aoTecla = tecla;
    }
    const int linhaValores = janela_.adicionarLinha();
    janela_.adicionar(linhaValores, grade_.widget());
    const int linhaBotoes = janela_.adicionarLinha();
    janela_.adicionarEspaco(linhaBotoes);
    janela_.adicionar(linhaBotoes, ok_.widget());
    janela_.adicionar(linhaBotoes, esc_.widget());
    ok_.aoClicar = [this] { pressionarOk(); };
    esc_.aoClicar = [this] { pressionarEsc(); };
    janela_.definirModal(true);
    // A request to close the window counts as ESC, so the owner's handler decides there too.
    janela_.aoPedirFechar = [this] { pressionarEsc(); };
    janela_.aoMostrar = [this] {
        if (aoAtivar) aoAtivar();
    };
}

JanelaValores::~JanelaValores() = default;

void JanelaValores::definirLegendaJanela(const std::string& legenda) { janela_.definirTitulo(legenda); }
std::string JanelaValores::valor(int i) const {
    return i >= 0 && i < 3 ? caixas_[k(i)].texto() : std::string();
}
void JanelaValores::definirValor(int i, const std::string& texto, bool cursorNoFim) {
    if (i < 0 || i >= 3) return;
    plataforma::CaixaTexto& c = caixas_[k(i)];
    c.definirTexto(texto);
    c.definirPosicaoCursor(cursorNoFim ? static_cast<int>(c.texto().size()) : 0);
}
std::string JanelaValores::legenda(int i) const { return i >= 0 && i < 3 ? botoes_[k(i)]->legenda() : std::string(); }
void JanelaValores::definirLegenda(int i, const std::string& legenda) {
    if (i >= 0 && i < 3) botoes_[k(i)]->definirLegenda(legenda);
}
void JanelaValores::definirHabilitado(int i, bool habilitado) {
    if (i < 0 || i >= 3) return;
    // Button and box change together, so habilitado needs to ask only the box while
    // pressionarBotao asks the button.
    botoes_[k(i)]->definirHabilitado(habilitado);
    caixas_[k(i)].definirHabilitada(habilitado);
}
void JanelaValores::definirIndicativo(int i, const std::string& texto) {
    if (i >= 0 && i < 3) caixas_[k(i)].definirTextoIndicativo(texto);
}
std::string JanelaValores::indicativo(int i) const {
    return i >= 0 && i < 3 ? caixas_[k(i)].textoIndicativo() : std::string();
}
bool JanelaValores::habilitado(int i) const { return i >= 0 && i < 3 && caixas_[k(i)].habilitada(); }
void JanelaValores::focar(int i) {
    if (i < 0 || i >= 3) return;
    caixas_[k(i)].darFoco();
    // Offscreen and scripted windows have no focus of their own: the box is
    // remembered as the focused one all the same.
    caixaFocada_ = i;
}
int JanelaValores::caixaFocada() const { return caixaFocada_; }

void JanelaValores::posicionar(const PosicaoJanela& posicao) { janela_.mover(px(posicao.esquerda), px(posicao.topo)); }
PosicaoJanela JanelaValores::posicao() const {
    int x = 0, y = 0, l = 0, a = 0;
    janela_.posicao(x, y, l, a);
    // The inverse of px, which drops fractions: 1510 twips move the window to pixel 100, and 1500
    // is read back.
    return {x * 15, y * 15};
}
int JanelaValores::largura() const {
    int x = 0, y = 0, l = 0, a = 0;
    janela_.posicao(x, y, l, a);
    return l * 15;
}
int JanelaValores::altura() const {
    int x = 0, y = 0, l = 0, a = 0;
    janela_.posicao(x, y, l, a);
    return a * 15;
}

void JanelaValores::pressionarBotao(int i) {
    // A disabled button's press is dropped here, whatever called this method.
    if (i >= 0 && i < 3 && botoes_[k(i)]->habilitado() && aoBotao) aoBotao(i);
}
void JanelaValores::pressionarBotaoDireito(int i) {
    if (aoBotaoDireito) aoBotaoDireito(i);
}
void JanelaValores::pressionarTecla(int i, int codigo) {
    // The callbacks are optional; an empty std::function would throw if called, hence the test in
    // this and the other pressing methods.
    if (aoTecla) aoTecla(i, codigo);
}
void JanelaValores::pressionarOk() {
    if (aoOk) aoOk();
}
void JanelaValores::pressionarEsc() {
    if (aoEsc) aoEsc();
}

void JanelaValores::mostrarModal() {
    // Sized also under the script, where its size is read.
    janela_.ajustarTamanho();
    ExibicaoModal::Modo modo;
    modo.tipo = "xy";
    modo.ativar = [this] {
        if (aoAtivar) aoAtivar();
    };
    // The script's record of this window is its three button captions, one per line, empty ones
    // included.
    modo.textoRegistrado = [this] { return legenda(0) + "\n" + legenda(1) + "\n" + legenda(2); };
    modo.responder = [this](int resposta, const std::string& texto) {
        if (!texto.empty()) {
            // Lines fill the boxes in order before OK or ESC is pressed, so the owner reads the
            // new values: two lines set boxes 0 and 1 and leave box 2 as it was; a fourth line is
            // ignored.
            const std::vector<std::string> textos = roteiro::linhasDoTexto(texto);
            for (size_t i = 0; i < 3 && i < textos.size(); ++i) definirValor(static_cast<int>(i), textos[i]);
        }
        if (resposta != 0) pressionarOk();
        else pressionarEsc();
    };
    modo.descricao = [this] { return "Values: " + legenda(0) + ", " + legenda(1) + ", " + legenda(2); };
    exibicao_.mostrarModal(modo);
}
void JanelaValores::fechar() { exibicao_.fechar(); }
void JanelaValores::ocultar() { exibicao_.ocultar(); }
void JanelaValores::reexibir() { exibicao_.reexibir(aoAtivar); }
bool JanelaValores::aberta() const { return exibicao_.aberta(); }
bool JanelaValores::gravarImagem(const std::string& arquivo) const { return exibicao_.gravarImagem(arquivo); }

// ---- JanelaEscolha

JanelaEscolha::JanelaEscolha() {
    lista_.definirLarguraMinima(240);
    const int linhaLista = janela_.adicionarLinha();
    janela_.adicionar(linhaLista, lista_.widget());
    const int linhaBotoes = janela_.adicionarLinha();
    janela_.adicionarEspaco(linhaBotoes);
    janela_.adicionar(linhaBotoes, ok_.widget());
    janela_.adicionar(linhaBotoes, esc_.widget());
    lista_.aoTecla = [this](int codigo, int) {
        // Only these two codes go to the owner; the rest stay with the list, which needs them for
        // choosing and typing.
        if (codigo != 13 && codigo != 27) return false;
        pressionarTecla(codigo);
        return true;
    };
    ok_.aoClicar = [this] { pressionarOk(); };
    esc_.aoClicar = [this] { pressionarEsc(); };
    janela_.definirModal(true);
    janela_.aoPedirFechar = [this] { pressionarEsc(); };
    // Once definirPonteiroNoEsc has been called, the pointer goes to ESC on showing and returns on
    // hiding; the two events have to stay paired.
    janela_.aoMostrar = [this] { ponteiro_.mover(esc_.widget()); };
    janela_.aoEsconder = [this] { ponteiro_.devolver(); };
}

JanelaEscolha::~JanelaEscolha() = default;

void JanelaEscolha::definirLegendaJanela(const std::string& legenda) { janela_.definirTitulo(legenda); }
std::string JanelaEscolha::legendaJanela() const { return janela_.titulo(); }
void JanelaEscolha::limpar() { lista_.limpar(); }
void JanelaEscolha::acrescentar(const std::string& item) { lista_.acrescentar(item); }
std::vector<std::string> JanelaEscolha::itens() const { return lista_.itens(); }
std::string JanelaEscolha::texto() const { return lista_.texto(); }
void JanelaEscolha::definirTexto(const std::string& texto) { lista_.definirTexto(texto); }
void JanelaEscolha::escolher(int indice) { lista_.escolher(indice); }
void JanelaEscolha::posicionar(const PosicaoJanela& posicao) { janela_.mover(px(posicao.esquerda), px(posicao.topo)); }
void JanelaEscolha::definirPonteiroNoEsc(int dx, int dy) { ponteiro_.definir(dx, dy); }

void JanelaEscolha::pressionarTecla(int codigo) {
    if (aoTecla) aoTecla(codigo);
}
void JanelaEscolha::pressionarOk() {
    if (aoOk) aoOk();
}
void JanelaEscolha::pressionarEsc() {
    if (aoEsc) aoEsc();
}

// No ativar is set: this window has no activation callback, and ExibicaoModal skips an empty one.
void JanelaEscolha::mostrarModal() {
    ExibicaoModal::Modo modo;
    modo.tipo = "escolha";
    modo.textoRegistrado = [this] {
        std::string texto;
        // Items are joined by line breaks, with none at the end: "A" and "B" give two lines.
        for (const std::string& item : itens()) texto += (texto.empty() ? "" : "\n") + item;
        return texto;
    };
    modo.responder = [this](int resposta, const std::string& texto) {
        // The text is set before the button is pressed, because the owner's OK handler may read it
        // through texto(); an empty text keeps the present choice.
        if (!texto.empty()) definirTexto(texto);
        if (resposta != 0) pressionarOk();
        else pressionarEsc();
    };
    modo.preparar = [this] {
        // The text shown first is selected: a value typed replaces it.
        lista_.darFoco();
        lista_.selecionarTudo();
        janela_.ajustarTamanho();
    };
    modo.descricao = [this] { return "Choice: " + legendaJanela(); };
    exibicao_.mostrarModal(modo);
}
void JanelaEscolha::fechar() { exibicao_.fechar(); }
bool JanelaEscolha::aberta() const { return exibicao_.aberta(); }
bool JanelaEscolha::gravarImagem(const std::string& arquivo) const { return exibicao_.gravarImagem(arquivo); }

// ---- JanelaBotoesImagem

JanelaBotoesImagem::JanelaBotoesImagem(int quantidade) {
    grade_.definirMargens(0, 0, 0, 0);
    for (int i = 0; i < quantidade; ++i) {
        auto b = std::make_unique<plataforma::BotaoFerramenta>();
        b->definirLigado(false);
        b->definirTamanhoMinimo(72, 48);
        // Five buttons to a row: button 7 goes to row 1, column 2, both counted from 0.
        grade_.colocar(b->widget(), i / 5, i % 5);
        // The button reports the release itself; its own toggling is the owner's.
        b->aoClicar = [this, i] { soltarSobre(i); };
        b->aoTecla = [this, i](int codigo, int) {
            // Enter is reported through aoEnter instead of aoSoltar, so the owner can tell it from
            // a click.
            if (codigo == plataforma::teclaEnter) enterEm(i);
            else if (codigo == plataforma::teclaEsc) pressionarEsc();
            else return false;
            return true;
        };
        botoes_.push_back(std::move(b));
        valores_.push_back(0);
    }
    const int linhaBotoes = janela_.adicionarLinha();
    janela_.adicionar(linhaBotoes, grade_.widget());
    const int linhaEsc = janela_.adicionarLinha();
    janela_.adicionarEspaco(linhaEsc);
    janela_.adicionar(linhaEsc, esc_.widget());
    esc_.aoClicar = [this] { pressionarEsc(); };
    janela_.definirModal(true);
    janela_.aoPedirFechar = [this] { pressionarEsc(); };
    janela_.aoMostrar = [this] {
        if (aoAtivar) aoAtivar();
    };
}

JanelaBotoesImagem::~JanelaBotoesImagem() = default;

int JanelaBotoesImagem::quantidade() const { return static_cast<int>(botoes_.size()); }
void JanelaBotoesImagem::definirLegendaJanela(const std::string& legenda) { janela_.definirTitulo(legenda); }
void JanelaBotoesImagem::definirBotao(int i, const std::string& legenda, const std::string& dica) {
    if (i < 0 || i >= quantidade()) return;
    botoes_[k(i)]->definirTexto(legenda);
    botoes_[k(i)]->definirDica(dica);
}
std::string JanelaBotoesImagem::dica(int i) const {
    return i >= 0 && i < quantidade() ? botoes_[k(i)]->dica() : std::string();
}
int JanelaBotoesImagem::valor(int i) const { return i >= 0 && i < quantidade() ? valores_[k(i)] : 0; }
void JanelaBotoesImagem::definirValor(int i, int valor) {
    if (i < 0 || i >= quantidade()) return;
    // The number is kept as given, and the look follows it: 1 shows the button on, 2 shows it
    // greyed, and another number shows neither.
    valores_[k(i)] = valor;
    botoes_[k(i)]->definirLigado(valor == 1);
    // The greyed state shows the button half-toned but still pressable.
    botoes_[k(i)]->definirAcinzentado(valor == 2);
}

// Leaves the button's value as it is; the stored state changes only when definirValor is called.
void JanelaBotoesImagem::soltarSobre(int i) {
    if (aoSoltar) aoSoltar(i);
}
void JanelaBotoesImagem::enterEm(int i) {
    if (aoEnter) aoEnter(i);
}
void JanelaBotoesImagem::pressionarEsc() {
    if (aoEsc) aoEsc();
}

void JanelaBotoesImagem::mostrarModal() {
    ExibicaoModal::Modo modo;
    modo.tipo = "botoes";
    modo.ativar = [this] {
        if (aoAtivar) aoAtivar();
    };
    modo.textoRegistrado = [this] {
        std::string texto;
        // The hints stand for the pictures in the script's record, one line per button.
        for (int i = 0; i < quantidade(); ++i) texto += (i ? "\n" : "") + dica(i);
        return texto;
    };
    modo.responder = [this](int resposta, const std::string&) {
        // Answers count from 1: 3 releases button 2, while 0 or a number above the button count
        // ends as ESC.
        if (resposta >= 1 && resposta <= quantidade()) soltarSobre(resposta - 1);
        else pressionarEsc();
    };
    modo.preparar = [this] { janela_.ajustarTamanho(); };
    modo.descricao = [this] { return "Picture buttons: " + janela_.titulo(); };
    exibicao_.mostrarModal(modo);
}
void JanelaBotoesImagem::fechar() { exibicao_.fechar(); }
bool JanelaBotoesImagem::aberta() const { return exibicao_.aberta(); }
bool JanelaBotoesImagem::gravarImagem(const std::string& arquivo) const { return exibicao_.gravarImagem(arquivo); }

// ---- JanelaGrade

JanelaGrade::JanelaGrade() {
    tabela_.definirTamanhoMinimo(420, 240);
    const int linhaTabela = janela_.adicionarLinha();
    janela_.adicionar(linhaTabela, tabela_.widget(), 1);
    const int linhaBotoes = janela_.adicionarLinha();
    janela_.adicionarEspaco(linhaBotoes);
    janela_.adicionar(linhaBotoes, ok_.widget());
    janela_.adicionar(linhaBotoes, esc_.widget());
    ok_.aoClicar = [this] { pressionarOk(); };
    esc_.aoClicar = [this] { pressionarEsc(); };
    janela_.definirModal(true);
    janela_.aoPedirFechar = [this] { pressionarEsc(); };
    janela_.aoMostrar = [this] {
        // The owner's activation comes first because it may move the window, as ativar of the
        // variables window does; the pointer is then placed from the final position of ESC.
        if (aoAtivar) aoAtivar();
        ponteiro_.mover(esc_.widget());
    };
    janela_.aoEsconder = [this] { ponteiro_.devolver(); };
    tabela_.aoCaractere = [this](int c) {
        if (aoCaractere) aoCaractere(c);
    };
    // The keys the owner may take; Enter and Esc end the window.
    tabela_.aoTecla = [this](int codigo, int) {
        switch (codigo) {
        case 8: case 33: case 34: case 38: case 40: case 46: case 112:
            // The owner's result is passed on, and without an owner's handler the answer is false;
            // codes outside this list are not offered to the owner.
            return aoTecla && aoTecla(codigo);
        default:
            return false;
        }
    };
    tabela_.aoDuploClique = [this] {
        if (aoDuploClique) aoDuploClique();
    };
    tabela_.aoMoverSobre = [this](int linha) {
        if (aoMoverSobre) aoMoverSobre(linha);
    };
    tabela_.aoMudarCelula = [this](int l, int c) {
        if (aoEntrarCelula) aoEntrarCelula(l, c);
    };
    // Row and column are dropped: the owner reads the current cell through linhaAtual and
    // colunaAtual.
    tabela_.aoClicar = [this](int, int) {
        if (aoClicar) aoClicar();
    };
}

JanelaGrade::~JanelaGrade() {
    // The grid goes with the form, after this window's owner may be gone.
    tabela_.aoMudarCelula = nullptr;
    tabela_.aoClicar = nullptr;
}

void JanelaGrade::definirLegendaJanela(const std::string& legenda) { janela_.definirTitulo(legenda); }
int JanelaGrade::linhas() const { return tabela_.linhas(); }
int JanelaGrade::colunas() const { return tabela_.colunas(); }
void JanelaGrade::definirTamanho(int linhas, int colunas) { tabela_.definirTamanho(linhas, colunas); }
void JanelaGrade::limpar() { tabela_.limpar(); }
std::string JanelaGrade::texto(int linha, int coluna) const { return tabela_.texto(linha, coluna); }
void JanelaGrade::definirTexto(int linha, int coluna, const std::string& texto) {
    tabela_.definirTexto(linha, coluna, texto);
}
int32_t JanelaGrade::corFundo(int linha, int coluna) const { return tabela_.corFundo(linha, coluna); }
void JanelaGrade::definirCorFundo(int linha, int coluna, int32_t cor) { tabela_.definirCorFundo(linha, coluna, cor); }
int JanelaGrade::linhaAtual() const { return tabela_.linhaAtual(); }
int JanelaGrade::colunaAtual() const { return tabela_.colunaAtual(); }
void JanelaGrade::definirCelulaAtual(int linha, int coluna) { tabela_.definirCelulaAtual(linha, coluna); }
int JanelaGrade::linhaTopo() const { return tabela_.linhaTopo(); }
void JanelaGrade::posicionar(const PosicaoJanela& posicao) { janela_.mover(px(posicao.esquerda), px(posicao.topo)); }
void JanelaGrade::definirPonteiroNoEsc(int dx, int dy) { ponteiro_.definir(dx, dy); }

void JanelaGrade::duploClique(int linha, int coluna) {
    // The cell is made current first, since handlers such as duploClique of the variables window
    // read it from the grid rather than as arguments.
    definirCelulaAtual(linha, coluna);
    if (aoDuploClique) aoDuploClique();
}
void JanelaGrade::digitar(int linha, int coluna, const std::string& caracteres) {
    definirCelulaAtual(linha, coluna);
    // unsigned char keeps bytes from 128 up positive. The cell is set once, so if the handler
    // moves the current cell, the characters that follow go to the new one.
    for (unsigned char c : caracteres)
        if (aoCaractere) aoCaractere(c);
}
bool JanelaGrade::pressionarTecla(int linha, int coluna, int codigo) {
    definirCelulaAtual(linha, coluna);
    return aoTecla && aoTecla(codigo);
}
void JanelaGrade::clicar(int linha, int coluna) {
    definirCelulaAtual(linha, coluna);
    if (aoClicar) aoClicar();
}
void JanelaGrade::moverSobre(int linha) {
    if (aoMoverSobre) aoMoverSobre(linha);
}
void JanelaGrade::pressionarOk() {
    if (aoOk) aoOk();
}
void JanelaGrade::pressionarEsc() {
    if (aoEsc) aoEsc();
}

void JanelaGrade::mostrarModal() {
    ExibicaoModal::Modo modo;
    modo.tipo = "grade";
    modo.ativar = [this] {
        if (aoAtivar) aoAtivar();
    };
    modo.textoRegistrado = [this] {
        std::string registro;
        for (int l = 0; l < linhas(); ++l) {
            // Cells are parted by tabs and rows by line breaks, so the record shows the grid as it
            // stands after ativar.
            if (l) registro += "\n";
            for (int c = 0; c < colunas(); ++c) registro += (c ? "\t" : "") + texto(l, c);
        }
        return registro;
    };
    modo.responder = [this](int resposta, const std::string&) {
        // The step's text is not used: a script step can only press OK, with any nonzero answer,
        // or ESC here.
        if (resposta != 0) pressionarOk();
        else pressionarEsc();
    };
    modo.preparar = [this] { janela_.ajustarTamanho(); };
    modo.descricao = [this] { return "Grid: " + janela_.titulo(); };
    exibicao_.mostrarModal(modo);
}
void JanelaGrade::fechar() { exibicao_.fechar(); }
void JanelaGrade::ocultar() { exibicao_.ocultar(); }
void JanelaGrade::reexibir() { exibicao_.reexibir(aoAtivar); }
bool JanelaGrade::aberta() const { return exibicao_.aberta(); }
bool JanelaGrade::gravarImagem(const std::string& arquivo) const { return exibicao_.gravarImagem(arquivo); }

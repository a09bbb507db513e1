// The bank viewer's window laid out of platform controls: the command bar
// with the page box, six picture cells placed in twips, their name labels
// and total controls.
#include "windows/app/banks/janela_banco.h"

#include "platform/roteiro.h"
#include "platform/widgets/superficie.h"

namespace {

// Builds the bank viewer's window and passes its events on. Platform controls call lambdas set in
// the constructor; these go through the public hand-simulating methods, which call the owner's
// callbacks if assigned, so real input and drivers share one path. Setters write to the control
// and, for colours and visibility, also to arrays that the getters read. Two flags, aberta_ and
// oculta_, track showing: mostrarModal sets the first, fechar clears it, and ocultar and reexibir
// toggle the second in between.
int px(int twips) { return twips / 15; }

// Clamps instead of failing: -1 gives 0 and 9 gives 5. The array accessors go through it, and the
// callbacks receive the clamped number, so an owner gets 0 to 5 whatever a driver passed.
size_t indice(int i) {
    return static_cast<size_t>(i < 0 ? 0 : i >= JanelaBanco::numCelulas ? JanelaBanco::numCelulas - 1 : i);
}

constexpr int32_t corPadrao = 0xF0F0F0;

}  // namespace

JanelaBanco::JanelaBanco() {
    janela_.definirTitulo("Orvane");
    janela_.definirModal(true);
    janela_.definirMargens(0, 0, 0, 0);
    const int linhaBarra = janela_.adicionarLinha();
    janela_.adicionar(linhaBarra, barra_.widget(), 1);
    const int linhaArea = janela_.adicionarLinha();
    janela_.adicionar(linhaArea, area_.widget());
    // 7455 twips give 497 pixels and 6330 give 422, less 40 is 382. The rightmost cell ends at 330
    // + 163 = 493 and the lower row at 214 + 163 = 377, so both fit.
    area_.definirTamanhoFixo(px(7455), px(6330) - 40);
    pagina_.definirTexto("1");
    pagina_.definirLarguraFixa(px(345) + 10);
    // The owner's callback is looked up when the event happens, not captured here, so it can be
    // assigned or replaced after construction.
    pagina_.aoMudar = [this] {
        if (aoMudarPagina) aoMudarPagina();
    };
    barra_.aoClicar = [this](const std::string& chave) {
        if (aoBotao) aoBotao(chave);
    };
    // Positions in twips of the cells, the total boxes and the total labels,
    // measured from the window's client area below the tool bar (930 and 3810
    // are the cells' tops in the client area, whose first 630 twips the bar takes).
    constexpr int deslocamento = 600;
    // Pairs are left and top. Cell 0 has its top at 930 - 600 = 330 twips, pixel 22; its total box
    // starts at 30 twips, pixel 2, and is 19 pixels high, ending at 21, just above the cell.
    constexpr int cel[numCelulas][2] = {{60, 930}, {2490, 930}, {4950, 930}, {30, 3810}, {2490, 3810}, {4950, 3810}};
    constexpr int tot[numCelulas][2] = {{60, 630}, {2520, 630}, {4980, 630}, {30, 3540}, {2490, 3510}, {4950, 3510}};
    constexpr int apl[numCelulas][2] = {{1290, 630}, {3750, 630}, {6210, 630},
                                        {1260, 3540}, {3720, 3510}, {6180, 3510}};
    for (int i = 0; i < numCelulas; ++i) {
        const size_t k = static_cast<size_t>(i);
        superficies_[k] = std::make_unique<plataforma::SuperficieRaster>(px(2445), px(2450));
        plataforma::SuperficieImagem& c = celulas_[k];
        area_.colocar(c.widget(), px(cel[i][0]), px(cel[i][1] - deslocamento), px(2445), px(2450));
        c.mostrarSuperficie(superficies_[k].get());
        c.definirMarcaFoco(true);
        c.definirCorFundo(corPadrao);
        c.aoMouse = [this, i](plataforma::SuperficieImagem::EventoMouse evento, int botao, int, double, double) {
            // Other buttons are dropped here, for presses and double clicks alike.
            if (botao != 1) return;
            if (evento == plataforma::SuperficieImagem::EventoMouse::pressionar) clicarCelula(i);
            else if (evento == plataforma::SuperficieImagem::EventoMouse::duploClique) duploCliqueCelula(i);
        };
        // Key code and character arrive as separate events; the zero passed for the missing half
        // keeps teclaCelula from firing the other callback.
        c.aoTecla = [this, i](int codigo, int) { teclaCelula(i, codigo, 0); };
        c.aoCaractere = [this, i](int caractere) { teclaCelula(i, 0, caractere); };
        plataforma::Rotulo& nome = nomes_[k];
        area_.colocarSobre(c.widget(), nome.widget(), 0, 0, px(2400), px(195) + 2);
        // The label lies over the top of the picture, 160 by 15 pixels; without this, clicks on
        // the name would not reach the cell.
        nome.definirTransparenteAoMouse(true);
        coresCelula_[k] = corPadrao;

        plataforma::CaixaTexto& t = totais_[k];
        t.definirSomenteLeitura(true);
        t.definirTexto("0");
        area_.colocar(t.widget(), px(tot[i][0]), px(tot[i][1] - deslocamento), px(1198), px(285));
        t.aoClicar = [this, i] { clicarTotal(i); };
        plataforma::Rotulo& a = aplicados_[k];
        a.definirTexto("0");
        a.definirCorFundo(corPadrao);
        area_.colocar(a.widget(), px(apl[i][0]), px(apl[i][1] - deslocamento), px(1200), px(285));
        a.aoClicar = [this, i] { clicarAplicado(i); };
        // The flags start as false in the class, and clicarTotal and clicarAplicado ignore hidden
        // controls, so without this line clicks would be lost until the owner set the visibility.
        totalVisivel_[k] = aplicadoVisivel_[k] = true;
        coresTotal_[k] = coresAplicado_[k] = corPadrao;
    }
    janela_.aoPedirFechar = [this] { fecharPelaCaixa(); };
}

JanelaBanco::~JanelaBanco() {
    // Detaches the surfaces while both sides still exist, so no cell keeps a pointer to a surface
    // during the destruction of the members.
    for (plataforma::SuperficieImagem& c : celulas_) c.mostrarSuperficie(nullptr);
}

void JanelaBanco::definirLegenda(const std::string& legenda) { janela_.definirTitulo(legenda); }
std::string JanelaBanco::legenda() const { return janela_.titulo(); }

// Replaces the whole bar: the old buttons are cleared first, while the page box is the same member
// control added again.
void JanelaBanco::definirBotoes(const std::vector<std::pair<std::string, std::string>>& botoes) {
    barra_.limpar();
    for (const auto& [chave, dica] : botoes) {
        if (chave == "pagina") {
            barra_.adicionarControle(chave, pagina_.widget());
            barra_.definirDica(chave, dica);
            continue;
        }
        // The bar has no pictures of its own: the button says what it does
        // in the words of its tip, never an internal key.
        std::string legenda = dica;
        while (!legenda.empty() && (legenda.back() == '.' || legenda.back() == ' ')) legenda.pop_back();
        // A tip "Abrir. " becomes the caption "Abrir"; a tip of only dots and spaces trims to
        // nothing and the key is shown. The tip itself stays untrimmed.
        barra_.adicionarBotao(chave, legenda.empty() ? chave : legenda, dica);
    }
}

void JanelaBanco::definirDica(const std::string& chave, const std::string& dica) { barra_.definirDica(chave, dica); }
std::string JanelaBanco::dica(const std::string& chave) const { return barra_.dica(chave); }
std::string JanelaBanco::legendaBotao(const std::string& chave) const { return barra_.legenda(chave); }
void JanelaBanco::definirBotaoVisivel(const std::string& chave, bool visivel) { barra_.definirVisivel(chave, visivel); }
bool JanelaBanco::botaoVisivel(const std::string& chave) const { return barra_.visivel(chave); }
void JanelaBanco::definirBotaoHabilitado(const std::string& chave, bool habilitado) {
    barra_.definirHabilitado(chave, habilitado);
}
bool JanelaBanco::botaoHabilitado(const std::string& chave) const { return barra_.habilitado(chave); }

void JanelaBanco::definirPagina(const std::string& texto) {
    // Writing the text already shown stops here, so an owner that sets the same page from within
    // aoMudarPagina does not touch the box again.
    if (pagina_.texto() != texto) pagina_.definirTexto(texto);
}
std::string JanelaBanco::pagina() const { return pagina_.texto(); }

// The surfaces are created once in the constructor and never replaced, so the reference holds for
// the window's lifetime.
plataforma::SuperficieRaster& JanelaBanco::celula(int i) { return *superficies_[indice(i)]; }
void JanelaBanco::definirCorCelula(int i, int32_t cor) {
    coresCelula_[indice(i)] = cor;
    celulas_[indice(i)].definirCorFundo(cor);
}
int32_t JanelaBanco::corCelula(int i) const { return coresCelula_[indice(i)]; }
void JanelaBanco::definirDicaCelula(int i, const std::string& dica) { celulas_[indice(i)].definirDica(dica); }
std::string JanelaBanco::dicaCelula(int i) const { return celulas_[indice(i)].dica(); }
void JanelaBanco::definirNomeCelula(int i, const std::string& nome) { nomes_[indice(i)].definirTexto(nome); }
std::string JanelaBanco::nomeCelula(int i) const { return nomes_[indice(i)].texto(); }

void JanelaBanco::definirTotal(int i, const std::string& texto) { totais_[indice(i)].definirTexto(texto); }
std::string JanelaBanco::total(int i) const { return totais_[indice(i)].texto(); }
void JanelaBanco::definirTotalVisivel(int i, bool visivel) {
    // This flag, not the control, answers totalVisivel and decides whether clicarTotal reports a
    // click.
    totalVisivel_[indice(i)] = visivel;
    totais_[indice(i)].definirVisivel(visivel);
}
bool JanelaBanco::totalVisivel(int i) const { return totalVisivel_[indice(i)]; }
void JanelaBanco::definirCorTotal(int i, int32_t cor) {
    coresTotal_[indice(i)] = cor;
    totais_[indice(i)].definirCorFundo(cor);
}
int32_t JanelaBanco::corTotal(int i) const { return coresTotal_[indice(i)]; }
void JanelaBanco::definirDicaTotal(int i, const std::string& dica) { totais_[indice(i)].definirDica(dica); }
void JanelaBanco::definirAplicado(int i, const std::string& texto) { aplicados_[indice(i)].definirTexto(texto); }
std::string JanelaBanco::aplicado(int i) const { return aplicados_[indice(i)].texto(); }
void JanelaBanco::definirAplicadoVisivel(int i, bool visivel) {
    aplicadoVisivel_[indice(i)] = visivel;
    aplicados_[indice(i)].definirVisivel(visivel);
}
bool JanelaBanco::aplicadoVisivel(int i) const { return aplicadoVisivel_[indice(i)]; }
void JanelaBanco::definirCorAplicado(int i, int32_t cor) {
    coresAplicado_[indice(i)] = cor;
    aplicados_[indice(i)].definirCorFundo(cor);
}
int32_t JanelaBanco::corAplicado(int i) const { return coresAplicado_[indice(i)]; }
void JanelaBanco::definirDicaAplicado(int i, const std::string& dica) { aplicados_[indice(i)].definirDica(dica); }

void JanelaBanco::clicarBotao(const std::string& chave) { barra_.clicar(chave); }
void JanelaBanco::digitarPagina(const std::string& texto) { pagina_.digitar(texto); }
void JanelaBanco::clicarCelula(int i) {
    if (aoClicarCelula) aoClicarCelula(static_cast<int>(indice(i)));
}
void JanelaBanco::duploCliqueCelula(int i) {
    if (aoDuploClique) aoDuploClique(static_cast<int>(indice(i)));
}
// Zero means absent. A driver passing both parts in one call gets the key reported first, then the
// character.
void JanelaBanco::teclaCelula(int i, int codigo, int caractere) {
    if (codigo != 0 && aoTecla) aoTecla(static_cast<int>(indice(i)), codigo);
    if (caractere != 0 && aoCaractere) aoCaractere(static_cast<int>(indice(i)), caractere);
}
void JanelaBanco::clicarTotal(int i) {
    if (totalVisivel(i) && aoClicarTotal) aoClicarTotal(static_cast<int>(indice(i)));
}
void JanelaBanco::clicarAplicado(int i) {
    if (aplicadoVisivel(i) && aoClicarAplicado) aoClicarAplicado(static_cast<int>(indice(i)));
}
// Only tells the owner; ending the display is left to its call of fechar.
void JanelaBanco::fecharPelaCaixa() {
    if (aoFechar) aoFechar();
}

void JanelaBanco::mostrarModal() {
    namespace roteiro = plataforma::roteiro;
    // Both flags are set before aoAtivar, so the owner's handler already sees aberta() as true and
    // may call fechar.
    aberta_ = true;
    oculta_ = false;
    if (aoAtivar) aoAtivar();
    if (roteiro::ativo()) {
        roteiro::Registro registro;
        registro.tipo = "visualizador";
        registro.titulo = legenda();
        const roteiro::Passo passo = roteiro::consumir("visualizador", registro);
        // The action is skipped if aoAtivar already closed the viewer.
        if (passo.acao && aberta_) passo.acao();
        // A step that leaves the viewer open leaves it by the close box.
        if (aberta_) fecharPelaCaixa();
        // Ends the scripted showing even when the owner's close handler did not call fechar.
        aberta_ = false;
        return;
    }
    // If aoAtivar called fechar, the modal display must not start, since that close request has
    // already passed.
    if (!aberta_) return;
    janela_.ajustarTamanho();
    janela_.mostrarModal("visualizador", legenda());
    aberta_ = false;
}

void JanelaBanco::fechar() {
    aberta_ = false;
    janela_.fechar();
}
// A hidden viewer counts as not open here, though its modal showing goes on; mostrarModal
// therefore tests aberta_ directly.
bool JanelaBanco::aberta() const { return aberta_ && !oculta_; }

void JanelaBanco::ocultar() {
    oculta_ = true;
    // Under the script no real window was shown, so only the flag changes.
    if (!plataforma::roteiro::ativo()) janela_.esconder();
}
void JanelaBanco::reexibir() {
    // A viewer closed while hidden stays closed: after ocultar and fechar this does nothing, and
    // oculta_ is reset by the next mostrarModal.
    if (!aberta_) return;
    oculta_ = false;
    if (!plataforma::roteiro::ativo()) janela_.mostrar();
    if (aoAtivar) aoAtivar();
}

bool JanelaBanco::salvarPng(const std::string& caminho) {
    // The scripted mostrarModal returns before its own sizing, so the layout is settled here
    // before the capture.
    janela_.ajustarTamanho();
    return janela_.gravarCaptura(caminho);
}

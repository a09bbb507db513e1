// The parameter panel's rows on the panel's window, made of the platform's
// cell grids, captions and picture with marks: a grid of label and value
// rows under a page title on each of the two row pages, with OK and ESC.
#include "windows/app/dialogs/painel_parametros.h"

#include <algorithm>

#include "platform/widgets/aplicacao.h"
#include "platform/widgets/controles_paginas.h"
#include "platform/widgets/formulario.h"
#include "platform/roteiro.h"
#include "platform/widgets/teclado.h"
#include "windows/app/dialogs/janela_painel.h"

namespace {

constexpr int32_t preto = 0x000000, cinza = 0x808080, amarelo = 0x00FFFF;  // 0x00BBGGRR
// The tick of a set flag or a filled sub-table, in the value cell.
const char* const tic = "\u2714";

}  // namespace

struct PainelParametros::Dados {
    JanelaPainel& painel = JanelaPainel::instancia();
    // The two pages of rows: 0 the main page on tab 2, 1 the nested page on tab 3.
    struct Pagina {
        plataforma::Rotulo legenda;
        plataforma::GradeCelulas gridParm;
        std::string nome;
        std::vector<Linha> linhas;
    };
    Pagina paginas[2];
    int kp = 0;  // the page the rows' calls address
    Pagina& pg() { return paginas[kp]; }
    const Pagina& pg() const { return paginas[kp]; }
    int realcado = 0;
    bool figuraVisivel = false;
    bool aberto = false;     // between mostrarModal and fechar
    bool respondeu = false;  // OK or ESC was pressed during a scripted step
    // Set while a key of the overlay editor is handled and while the panel
    // writes a cell under the overlay itself: a change seen meanwhile is
    // not the hand's typing and is not handed on.
    bool teclaEmCurso = false;
    // A value was typed on the current row since it became current: Enter
    // then takes the user on to the next row, as after any typed entry.
    bool digitouNaLinha = false;

    void mostrarLinha(int i) {
        Pagina& p = pg();
        const Linha& l = p.linhas[static_cast<size_t>(i)];
        const int32_t texto = l.desabilitada ? cinza : preto;
        plataforma::GradeCelulas::Celula rotulo;
        rotulo.texto = l.rotulo;
        rotulo.dica = l.dica;
        rotulo.negrito = l.negrito;
        rotulo.alinharDireita = true;
        rotulo.corTexto = texto;
        // The markers belong to the main page.
        rotulo.corFundo = kp == 0 && i == realcado - 1 ? amarelo : plataforma::GradeCelulas::corFaceBotao;
        plataforma::GradeCelulas::Celula valor;
        valor.texto = l.marcada ? std::string(tic) : l.valor;
        valor.dica = l.dica;
        valor.corTexto = l.corValor >= 0 ? l.corValor : texto;
        valor.corFundo = l.corValor >= 0 ? l.corValor : plataforma::GradeCelulas::corPadrao;
        valor.editavel = l.digitavel && !l.desabilitada;
        const bool antes = teclaEmCurso;
        teclaEmCurso = true;
        p.gridParm.definirCelula(i, 0, rotulo);
        p.gridParm.definirCelula(i, 1, valor);
        teclaEmCurso = antes;
    }

    // Up (-1) or Down (+1) from row `r`: the next row that is not disabled,
    // stopping at the first or the last row even when that one is.
    void moverLinha(int r, int passo) {
        const int n = static_cast<int>(pg().linhas.size());
        int alvo = r;
        do {
            alvo += passo;
        } while (alvo > 0 && alvo < n - 1 && pg().linhas[static_cast<size_t>(alvo)].desabilitada);
        // At the first or last row the row stays, its overlay open again.
        if (alvo < 0 || alvo >= n) alvo = r;
        pg().gridParm.definirCelulaAtual(alvo, 1);
        // The owner may have refused the value of the row left and kept
        // the hand there, with its own overlay open.
        if (aberto && pg().gridParm.linhaAtual() == alvo) pg().gridParm.editarCelula(alvo, 1);
    }
};

PainelParametros::PainelParametros() : dados_(std::make_unique<Dados>()) {
    Dados& d = *dados_;
    d.painel.pic.aoMouseFigura = [this](int evento, int botao, int x, int y) { eventoFigura(evento, botao, x, y); };
    d.painel.pic.aoMouseMarca = [this](int indice, int evento, int botao, int x, int y) {
        eventoMarcador(indice + 1, evento, botao, x, y);
    };
    JanelaPainel::Dono& dono = d.painel.parametros;
    dono.ok = [this] { pressionarOk(); };
    dono.esc = [this] { pressionarEsc(); };
    dono.okDireito = [this] { pressionarOkDireito(); };
    dono.f1 = [this] { pressionarF1(); };
    dono.variavel = [this](int l, int c) {
        if (aoClicarVariavel) aoClicarVariavel(l, c);
    };
    dono.aba = [this](int nova, int anterior) {
        if (aoMudarAba) aoMudarAba(nova, anterior);
    };
    for (int k = 0; k < 2; ++k) {
        Dados::Pagina& pagina = d.paginas[k];
        pagina.legenda.definirNegrito(true);
        plataforma::Grupo& grupo = k == 0 ? d.painel.paginaParametros : d.painel.paginaAninhada;
        grupo.colocar(pagina.legenda.widget(), 0, 0);
        grupo.colocar(pagina.gridParm.widget(), 1, 0);
        grupo.definirEsticaLinha(1, 1);
        plataforma::GradeCelulas& grade = pagina.gridParm;
        grade.redimensionar(0, 2);
        grade.definirLarguraColuna(0, 200);
        grade.definirLarguraColuna(1, 200);
        grade.definirEdicaoDireta(true);
        // The overlay editor `text3` of the page: what is typed is
        // committed at every keystroke; its own keys come here.
        grade.definirEditorSobreposto(true);
        grade.aoTeclaEditor = [this, k](int i, int tecla) {
            Dados& e = *dados_;
            if (e.kp != k || i < 0 || i >= contar()) return;
            e.teclaEmCurso = true;
            if (tecla == plataforma::teclaEnter) {
                e.teclaEmCurso = false;
                if (e.digitouNaLinha && i + 1 < contar()) {
                    // After a typed value Enter goes on to the next row.
                    e.digitouNaLinha = false;
                    e.moverLinha(i, 1);
                } else if (e.pg().linhas[static_cast<size_t>(i)].digitavel) {
                    // Nothing typed: Enter opens the row's editor as a
                    // click on its label does.
                    acionar(i);
                } else {
                    clicar(i);
                }
            } else if (tecla == plataforma::teclaEsc) {
                e.teclaEmCurso = false;
                pressionarEsc();
            } else if (tecla == 38 || tecla == 40) {
                e.moverLinha(i, tecla == 38 ? -1 : 1);
            }
            e.teclaEmCurso = false;
        };
        // Typing on a row whose value is not typed acts as a click.
        grade.aoCaractereSemEditor = [this, k](int i) {
            if (dados_->kp == k) clicar(i);
        };
        // The value being edited shows on yellow, as the panel's overlay editor.
        grade.definirCorEdicao(amarelo);
        grade.definirSeguirPonteiro(true);
        // Only the page the rows' calls address answers the hand.
        grade.aoEditar = [this, k](int i, int coluna, const std::string& texto) {
            Dados& e = *dados_;
            if (e.teclaEmCurso || e.kp != k || coluna != 1 || i < 0 || i >= static_cast<int>(e.pg().linhas.size()))
                return;
            e.pg().linhas[static_cast<size_t>(i)].valor = texto;
            e.digitouNaLinha = true;
            if (aoDigitar) aoDigitar(i, texto);
        };
        grade.aoClicar = [this, k](int i, int coluna) {
            if (dados_->kp == k && coluna == 1) clicar(i);
        };
        grade.aoDuploClique = [this, k](int i, int coluna) {
            // A row the hand could not go to (the owner refused the value
            // of the row it left) does not act.
            if (dados_->kp == k && coluna == 0 && linhaAtual() == i) acionar(i);
        };
        grade.aoMudarCelula = [this, k](int i, int) {
            Dados& e = *dados_;
            e.digitouNaLinha = false;
            if (e.kp == k && i >= 0 && i < static_cast<int>(e.pg().linhas.size()) && aoEntrarLinha) aoEntrarLinha(i);
        };
        // Enter on a row asks for its action (the label's double click), so
        // that the keyboard reaches every row the mouse does.
        grade.aoEnter = [this, k](int i) {
            if (dados_->kp != k || i < 0 || i >= contar()) return;
            if (dados_->pg().linhas[static_cast<size_t>(i)].digitavel) acionar(i);
            else clicar(i);
        };
        grade.aoPassar = [this, k](int linha) {
            if (dados_->kp == k) passarLinha(linha);
        };
    }
    d.painel.ajuda.aoClicar = [this] { pressionarAjuda(); };
}

PainelParametros::~PainelParametros() = default;

void PainelParametros::definir(const std::string& nome, const std::string& legenda, const std::vector<Linha>& linhas) {
    Dados& d = *dados_;
    d.pg().nome = nome;
    d.pg().linhas = linhas;
    d.pg().legenda.definirTexto(legenda);
    d.pg().gridParm.redimensionar(static_cast<int>(linhas.size()), 2);
    for (int i = 0; i < static_cast<int>(linhas.size()); ++i) d.mostrarLinha(i);
    d.pg().gridParm.ajustarTamanhoMinimo(600);
}

void PainelParametros::definirLinha(int linha, const Linha& dados) {
    if (linha < 0 || linha >= contar()) return;
    dados_->pg().linhas[static_cast<size_t>(linha)] = dados;
    dados_->mostrarLinha(linha);
}

int PainelParametros::contar() const { return static_cast<int>(dados_->pg().linhas.size()); }

const PainelParametros::Linha& PainelParametros::linha(int linha) const {
    return dados_->pg().linhas.at(static_cast<size_t>(linha));
}

int PainelParametros::linhaAtual() const { return dados_->pg().gridParm.linhaAtual(); }

void PainelParametros::definirLinhaAtual(int linha) {
    if (linha < 0 || linha >= contar()) return;
    Dados& d = *dados_;
    d.pg().gridParm.definirCelulaAtual(linha, 1);
    if (d.aberto && linhaAtual() == linha) d.pg().gridParm.editarCelula(linha, 1);
}

void PainelParametros::definirPagina(int kp) {
    if (kp == 0 || kp == 1) dados_->kp = kp;
}
int PainelParametros::pagina() const { return dados_->kp; }

void PainelParametros::definirAbaHabilitada(int aba, bool habilitada) {
    dados_->painel.abas.definirHabilitada(aba, habilitada);
}
void PainelParametros::definirLegendaAba(int aba, const std::string& legenda) {
    dados_->painel.abas.definirLegenda(aba, legenda);
}
int PainelParametros::abaAnterior() const { return dados_->painel.abas.abaAnterior(); }

void PainelParametros::definirOkHabilitado(bool habilitado) { dados_->painel.ok.definirHabilitado(habilitado); }

void PainelParametros::digitar(int linha, const std::string& texto) {
    if (linha < 0 || linha >= contar()) return;
    const Linha& l = dados_->pg().linhas[static_cast<size_t>(linha)];
    if (l.desabilitada) return;
    if (!l.digitavel) {
        // A key on a row that is not typed acts as a click.
        clicar(linha);
        return;
    }
    // Through the cell, as a keystroke would: the change reaches aoDigitar.
    dados_->pg().gridParm.digitar(linha, 1, texto);
}

void PainelParametros::clicar(int linha) {
    if (linha < 0 || linha >= contar()) return;
    dados_->pg().gridParm.definirCelulaAtual(linha, 1);
    // The owner refused the value of the row left: the hand stays there.
    if (linhaAtual() != linha) return;
    const Linha& l = dados_->pg().linhas[static_cast<size_t>(linha)];
    if (l.desabilitada || l.digitavel) return;
    if (aoClicar) aoClicar(linha);
}

void PainelParametros::acionar(int linha) {
    if (linha < 0 || linha >= contar() || dados_->pg().linhas[static_cast<size_t>(linha)].desabilitada) return;
    if (aoAcao) aoAcao(linha);
}

void PainelParametros::definirVariaveis(const std::vector<std::vector<std::string>>& celulas,
                                        const std::string& legendaPagina, const std::string& legendaVariaveis) {
    dados_->painel.abas.definirLegenda(JanelaPainel::abaParametros, legendaPagina);
    dados_->painel.definirVariaveis(celulas, legendaVariaveis);
}
void PainelParametros::definirAbaVariaveisHabilitada(bool habilitada) {
    dados_->painel.abas.definirHabilitada(JanelaPainel::abaVariaveis, habilitada);
}
bool PainelParametros::abaVariaveisHabilitada() const {
    return dados_->painel.abas.habilitada(JanelaPainel::abaVariaveis);
}
int PainelParametros::abaAtual() const { return dados_->painel.abas.atual(); }
void PainelParametros::definirAbaAtual(int aba) { dados_->painel.mostrar(aba); }
bool PainelParametros::abaHabilitada(int aba) const { return dados_->painel.abas.habilitada(aba); }
std::string PainelParametros::legendaAba(int aba) const { return dados_->painel.abas.legenda(aba); }
bool PainelParametros::abaMostrada(int aba) const { return dados_->painel.abas.mostrada(aba); }
bool PainelParametros::legendaAbaInteira(int aba) const { return dados_->painel.abas.legendaInteira(aba); }
std::string PainelParametros::textoVariavel(int linha, int coluna) const {
    return dados_->painel.textoVariavel(linha, coluna);
}
void PainelParametros::clicarVariavel(int linha, int coluna) {
    dados_->painel.grade.definirCelulaAtual(linha, coluna);
    if (aoClicarVariavel) aoClicarVariavel(linha, coluna);
}

void PainelParametros::pressionarOk() {
    dados_->respondeu = true;
    if (dados_->painel.ok.habilitado() && aoOk) aoOk();
}

void PainelParametros::pressionarEsc() {
    dados_->respondeu = true;
    if (aoEsc) aoEsc();
}

void PainelParametros::mostrarModal() {
    Dados& d = *dados_;
    // The rows' page shows; the calculator's page only while its tab is
    // enabled (a number row sends the user there).
    plataforma::ConjuntoAbas& abas = d.painel.abas;
    d.painel.calculadoraAberta = false;
    const int pagina = JanelaPainel::abaParametros + d.kp;
    abas.definirHabilitada(pagina, true);
    if (!abas.habilitada(abas.atual())) abas.definirAtual(pagina);
    if (plataforma::roteiro::ativo()) {
        plataforma::roteiro::Registro registro;
        registro.tipo = "parametros";
        registro.titulo = d.pg().nome;
        for (const Linha& l : d.pg().linhas) {
            if (!registro.texto.empty()) registro.texto += "\n";
            registro.texto += l.rotulo + "\t" + (l.marcada ? std::string(".") : l.valor);
        }
        // The step's action runs inside consumir, while the panel counts as open.
        d.aberto = true;
        d.respondeu = false;
        if (aoAtivar) aoAtivar();
        const plataforma::roteiro::Passo passo = plataforma::roteiro::consumir("parametros", registro);
        if (!passo.texto.empty() && aoTextoRoteiro) aoTextoRoteiro(passo.texto);
        if (!d.respondeu) {
            if (passo.resposta != 0) pressionarOk();
            else pressionarEsc();
        }
        d.aberto = false;
        if (aoDesativar) aoDesativar();
        return;
    }
    d.aberto = true;
    d.painel.mostrarSeOculta();
    d.pg().gridParm.darFoco();
    if (aoAtivar) aoAtivar();
    plataforma::esperarModal("parametros", d.pg().nome, [&d] { return !d.aberto; });
    d.aberto = false;
    if (aoDesativar) aoDesativar();
}

void* PainelParametros::controleEsc() { return dados_->painel.esc.widget(); }

std::string PainelParametros::text3(int kp) const {
    const Dados::Pagina& p = dados_->paginas[kp == 1 ? 1 : 0];
    if (p.gridParm.editando()) return p.gridParm.textoEditor();
    const int r = p.gridParm.linhaAtual();
    if (r < 0 || r >= static_cast<int>(p.linhas.size())) return "";
    const Linha& l = p.linhas[static_cast<size_t>(r)];
    return l.marcada ? "#" : l.valor;
}
bool PainelParametros::text3Aberto(int kp) const { return dados_->paginas[kp == 1 ? 1 : 0].gridParm.editando(); }
void PainelParametros::teclarTexto(const std::string& texto) { dados_->pg().gridParm.teclarTexto(texto); }
void PainelParametros::teclar(int tecla) { dados_->pg().gridParm.teclar(tecla); }

void PainelParametros::fechar() {
    Dados& d = *dados_;
    d.pg().gridParm.encerrarEdicao();
    // Stepping aside for a pick gives the pointer back at once.
    if (d.aberto && aoDesativar) aoDesativar();
    d.aberto = false;
    d.painel.janela.esconder();
}

bool PainelParametros::visivel() const { return dados_->aberto; }

bool PainelParametros::salvarPng(const std::string& caminho) { return dados_->painel.capturar(caminho); }

bool PainelParametros::carregarFigura(const std::string& caminho) { return dados_->painel.pic.carregar(caminho); }

void PainelParametros::definirMarcadores(const std::vector<Marcador>& marcadores) {
    std::vector<plataforma::FiguraMarcada::Marca> marcas;
    for (size_t i = 0; i < marcadores.size(); ++i) {
        plataforma::FiguraMarcada::Marca m;
        m.texto = " " + std::to_string(i + 1) + " ";
        m.x = marcadores[i].x;
        m.y = marcadores[i].y;
        m.dica = marcadores[i].dica;
        m.visivel = marcadores[i].x > 0;
        marcas.push_back(m);
    }
    dados_->painel.pic.definirMarcas(marcas);
    dados_->realcado = 0;
}

void PainelParametros::limparMarcadores() {
    dados_->painel.pic.limparMarcas();
    dados_->realcado = 0;
}

int PainelParametros::contarMarcadores() const { return dados_->painel.pic.contarMarcas(); }
bool PainelParametros::marcadorVisivel(int n) const { return dados_->painel.pic.marcaVisivel(n - 1); }
std::string PainelParametros::legendaMarcador(int n) const { return dados_->painel.pic.textoMarca(n - 1); }
int PainelParametros::esquerdaMarcador(int n) const { return dados_->painel.pic.esquerdaMarca(n - 1); }
int PainelParametros::topoMarcador(int n) const { return dados_->painel.pic.topoMarca(n - 1); }
void PainelParametros::moverMarcador(int n, int esquerda, int topo) {
    dados_->painel.pic.moverMarca(n - 1, esquerda, topo);
}

void PainelParametros::realcar(int n) {
    Dados& d = *dados_;
    const int antes = d.realcado;
    d.realcado = n >= 1 ? n : 0;
    for (int i = 0; i < contarMarcadores(); ++i) d.painel.pic.definirCorMarca(i, i + 1 == d.realcado ? amarelo : -1);
    if (d.kp != 0) return;
    if (antes >= 1 && antes <= contar()) d.mostrarLinha(antes - 1);
    if (d.realcado >= 1 && d.realcado <= contar()) {
        d.mostrarLinha(d.realcado - 1);
        d.pg().gridParm.definirCelulaAtual(d.realcado - 1, 1);
    }
}
int PainelParametros::realcado() const { return dados_->realcado; }

void PainelParametros::definirFiguraVisivel(bool visivel) {
    dados_->figuraVisivel = visivel;
    dados_->painel.pic.definirVisivel(visivel);
    dados_->painel.janela.ajustarTamanho();
}
bool PainelParametros::figuraVisivel() const { return dados_->figuraVisivel; }
void PainelParametros::definirAjudaVisivel(bool visivel) { dados_->painel.ajuda.definirVisivel(visivel); }
bool PainelParametros::ajudaVisivel() const { return dados_->painel.ajuda.visivel(); }
void PainelParametros::definirLegendaJanela(const std::string& legenda) { dados_->painel.janela.definirTitulo(legenda); }
std::string PainelParametros::legendaJanela() const { return dados_->painel.janela.titulo(); }
std::string PainelParametros::legendaPagina() const { return dados_->pg().legenda.texto(); }

void PainelParametros::eventoMarcador(int n, int tipo, int botao, int x, int y) {
    if (n < 1 || n > contarMarcadores()) return;
    const auto& f = tipo == 0 ? aoMarcadorPressionado : tipo == 1 ? aoMarcadorMovido : aoMarcadorSolto;
    if (tipo == 3) {
        if (aoClicarMarcador) aoClicarMarcador(n);
    } else if (f) {
        f(n, botao, x, y);
    }
}
void PainelParametros::eventoFigura(int tipo, int botao, int x, int y) {
    const auto& f = tipo == 0 ? aoFiguraPressionada : aoFiguraMovida;
    if ((tipo == 0 || tipo == 1) && f) f(botao, x, y);
}
void PainelParametros::passarLinha(int linha) {
    if (aoPassarLinha) aoPassarLinha(linha);
}
void PainelParametros::pressionarAjuda() {
    if (dados_->painel.ajuda.visivel() && aoAjuda) aoAjuda();
}
void PainelParametros::pressionarF1() {
    if (aoF1) aoF1();
}
void PainelParametros::pressionarOkDireito() {
    if (aoOkDireito) aoOkDireito();
}

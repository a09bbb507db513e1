// The bank viewer's behaviour: layout per bank kind, activation, paging,
// picking, keys, the tool bar's commands and the confirmation of each kind,
// and the bank commands that ask the user (new, open, include, delete, rename).
#include "windows/app/banks/visualizador_banco.h"

#include "windows/app/banks/encaixe_interativo.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "windows/app/banks/informacao_encaixe_janela.h"
#include "windows/app/dialogs/dialogo_parametros.h"
#include "windows/app/main/janela_principal.h"
#include "platform/widgets/controles.h"
#include "windows/app/main/selecao_janela.h"
#include "windows/editor/arquivo_banco.h"
#include "windows/editor/execucao_programa.h"
#include "windows/editor/regras_arquivos.h"
#include "windows/editor/texto_programa.h"
#include "kernel/geometry/elementos.h"
#include "statements/geometry/entrada_pontos.h"
#include "language/funcoes_formula.h"
#include "language/interpretador.h"
#include "language/linha.h"
#include "language/utilitarios_linha.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "model/documento.h"
#include "statements/nesting/aplicacao.h"
#include "statements/nesting/banco_perfis.h"
#include "statements/nesting/biblioteca_antiga.h"
#include "statements/nesting/parametros_aplicacao.h"
#include "kernel/geometry/formatacao.h"
#include "model/angulos.h"
#include "model/parametros_sistema.h"
#include "statements/nesting/colisoes.h"
#include "platform/arquivos.h"
#include "platform/widgets/caixas.h"
#include "platform/widgets/dialogos_comuns.h"
#include "windows/app/banks/janela_banco.h"
#include "platform/widgets/superficie.h"
#include "platform/widgets/teclado.h"
#include "statements/technology/estado_cl.h"
#include "texts/marcas_mensagem.h"
#include "texts/erros.h"
#include "texts/ini_sistema.h"
#include "texts/listas.h"
#include "texts/texto.h"
#include "windows/view/miniaturas_banco.h"
#include "drawing/redesenho.h"
#include "texts/codigo_mensagem.h"

namespace {

// One modal window shows a bank six entries at a time, and tipoDeBanco says which slot it shows:
// the catalogue, the sheet remnants or the parts to nest. The show methods set the type and
// buttons and run the window, and activation then reloads the counts, page and selection. Clicks
// and arrow keys end in picClick, which sets the selected entry that OK and the tool bar act on.
// Work that needs the window closed is left in depois_, which mostrar runs after the modal loop.
// The bank commands at the end mostly use the slot of tipoDeBanco, so it must be set before them.
constexpr CodigoMensagem mensagemNomeExistente{831};
constexpr CodigoMensagem mensagemParametrosChapa{833};
constexpr CodigoMensagem mensagemArquivoNaoApagado{718, 1};
constexpr CodigoMensagem mensagemTotalColocado{2204};
constexpr CodigoMensagem mensagemColocando{3845};
// Stands for no selection: an entry is chosen while selecionado is below it. It also bounds the
// totals a user can enter.
constexpr int32_t nenhum = 999999;
constexpr int32_t corBotao = 0xF0F0F0;  // the system's button face
constexpr int32_t corBranca = 0xFFFFFF;
// Red lies in the low byte, so 0x0000FF is red and 0x00FFFF yellow.
constexpr int32_t corVerde = 0x00FF00, corAmarela = 0x00FFFF, corVermelha = 0x0000FF;

// The tool bar: keys in order and the message of each tool tip (0 none).
constexpr std::pair<const char*, int> botoesBarra[] = {
    {"esc", 819},      {"ok", 820},        {"mais", 828},    {"pagina", 0},  {"menos", 830},
    {"novo", 821},     {"abrir", 822},     {"salvar", 823},  {"incluir", 824}, {"aplicar", 825}, {"cancelar", 826},
    {"nome", 827},     {"info", 940},      {"totais", 945},  {"criarPeças", 946}};

// The leading number of a text, as the page box reads it: blanks skipped,
// an optional sign, digits and one decimal point; 0 when there is none.
double valorDoTexto(const std::string& texto) {
    size_t i = 0;
    while (i < texto.size() && std::isspace(static_cast<unsigned char>(texto[i]))) ++i;
    size_t fim = i;
    if (fim < texto.size() && (texto[fim] == '-' || texto[fim] == '+')) ++fim;
    // A second point ends the number: "1.2.3" reads as 1.2 and "-3.5x" as -3.5. A sign or a point
    // without digits gives 0.
    bool digitos = false, ponto = false;
    for (; fim < texto.size(); ++fim) {
        const char c = texto[fim];
        if (std::isdigit(static_cast<unsigned char>(c))) digitos = true;
        else if (c == '.' && !ponto) ponto = true;
        else break;
    }
    if (!digitos) return 0;
    // A run of digits too large for a double makes stod throw, and the text then counts as 0.
    try {
        return std::stod(texto.substr(i, fim - i));
    } catch (...) {
        return 0;
    }
}
int32_t inteiroDoTexto(const std::string& texto) {
    // Halves go to the even neighbour in the default rounding mode ("2.5" gives 2, "3.5" gives 4).
    // The limits of two thousand million keep the conversion to 32 bits defined.
    const double v = std::nearbyint(valorDoTexto(texto));
    return v > 2e9 ? 2000000000 : v < -2e9 ? -2000000000 : static_cast<int32_t>(v);
}

bool existeArquivoSobras() {
    return !listarArquivosDaPasta(diretoriosSistema[5], "*.blk").empty();
}

std::string tituloBanco() { return std::string(tituloSistema) + ": " + obterMensagemGeral(818); }


}  // namespace

// A part's programmed total rewritten into its statement in the program.
void alterarQuantidadePeca(int32_t peca, int32_t quantidade) {
    Documento& d = documentoAtual;
    if (peca < 0 || peca >= static_cast<int32_t>(d.tabelaPecas.size())) return;
    Peca& p = d.tabelaPecas[static_cast<size_t>(peca)];
    // The table is changed first, so the new total holds even when the part has no statement line
    // to rewrite.
    p.quantidade = quantidade;
    const Programa& programa = d.programa;
    // Program lines count from 1. A part whose line lies outside the program keeps its new total
    // in the table alone.
    if (p.linha < 1 || p.linha > programa.ultimaLinha || static_cast<size_t>(p.linha) >= programa.linhas.size()) return;
    std::string texto = textoComQuantidade(programa.linhas[static_cast<size_t>(p.linha)].texto, quantidade);
    substituirLinhaNoEditor(p.linha, texto, false);
}

VisualizadorBanco& visualizadorBanco() {
    static VisualizadorBanco janela;
    return janela;
}

JanelaBanco& VisualizadorBanco::janela() {
    // Kept until the process ends: its widgets must not outlive the
    // application object in a destructor at exit.
    static JanelaBanco* j = new JanelaBanco;
    return *j;
}

VisualizadorBanco::VisualizadorBanco() {
    JanelaBanco& j = janela();
    std::vector<std::pair<std::string, std::string>> botoes;
    // The keys given here are the strings tbButtonClick compares with, so a key renamed in one
    // place must be renamed in the other. A message number of 0 gives an empty tip.
    for (const auto& [chave, mensagem] : botoesBarra)
        botoes.emplace_back(chave, mensagem ? obterMensagemGeral(static_cast<int32_t>(mensagem)) : std::string());
    j.definirBotoes(botoes);
    j.definirLegenda(obterMensagemGeral(0));
    for (int i = 0; i < JanelaBanco::numCelulas; ++i) {
        j.definirDicaTotal(i, obterMensagemGeral(2101));
        j.definirDicaAplicado(i, obterMensagemGeral(2102));
    }
    j.aoBotao = [this](const std::string& chave) { tbButtonClick(chave); };
    j.aoMudarPagina = [this] { npagChange(); };
    j.aoClicarCelula = [this](int i) { picClick(i); };
    // The double click acts on the entry already selected, not on the index it is given.
    j.aoDuploClique = [this](int) { executarOK(); };
    j.aoTecla = [this](int i, int codigo) { picKeyDown(i, codigo); };
    j.aoCaractere = [this](int i, int c) { picKeyPress(i, c); };
    j.aoClicarTotal = [this](int i) { txtTotalClick(i); };
    j.aoClicarAplicado = [this](int i) { lblAplClick(i); };
    j.aoFechar = [this] { formQueryUnload(); };
    j.aoAtivar = [this] { formActivate(); };
}

void VisualizadorBanco::esquecerEstado() {
    // The flag keeps the new page text from starting npagChange, which would draw a bank while the
    // state is being emptied.
    mudandoPagina_ = true;
    janela().definirPagina("1");
    mudandoPagina_ = false;
    celulaAtual_ = 0;
    Pagina = 0;
    selecionado = nenhum;
    nomeEscolhido.clear();
    angulosEntradas_.assign(1, 0.0);
    quantidadesGuardadas_.clear();
    totaisGuardados_ = totaisAlterados_ = false;
    depois_ = nullptr;
}

int32_t VisualizadorBanco::numeroDePerfisNoBanco() const { return std::max(0, slotDoBanco(tipoDeBanco).numEntradas()); }

std::string VisualizadorBanco::mostrar() {
    depois_ = nullptr;
    janela().mostrarModal();
    if (depois_) {
        // The action is moved out before it runs, because it may open the viewer again: the nested
        // mostrar clears depois_, which would otherwise destroy the function still running.
        auto seguinte = std::move(depois_);
        depois_ = nullptr;
        return seguinte();
    }
    return nomeEscolhido;
}

std::string VisualizadorBanco::showBanco() {
    tipoDeBanco = bancoCatalogo;
    tipoShow = 0;
    setarMostraPf();
    nPerfis = numeroDePerfisNoBanco();
    return mostrar();
}

std::string VisualizadorBanco::showChapas() {
    JanelaBanco& j = janela();
    j.definirBotaoVisivel("novo", true);
    j.definirBotaoVisivel("abrir", true);
    tipoDeBanco = bancoSobras;
    // With remnant files present one has to be chosen first, and a cancelled choice ends the
    // command without showing the window. With none, the viewer opens at once so that a new bank
    // can be made.
    if (existeArquivoSobras()) {
        if (!abrirArquivoBanco()) return "";
        nPerfis = numeroDePerfisNoBanco();
    }
    tipoShow = 0;
    setarMostraPf();
    return mostrar();
}

std::string VisualizadorBanco::showNesting() {
    tipoDeBanco = bancoEncaixe;
    // Any value but 0 puts setarMostraPf in nesting mode: the file buttons go and the information
    // and totals buttons appear.
    tipoShow = -1;
    setarMostraPf();
    // The nesting bank is built before the entries are counted, since the angle list is sized from
    // that count.
    montarBancoNesting();
    nPerfis = numeroDePerfisNoBanco();
    // Resizing keeps the angles of entries that were there before and gives new ones 0.
    angulosEntradas_.resize(static_cast<size_t>(nPerfis) + 1, 0.0);
    // The sheet's summary stands in the main window's information grid
    // while the parts are picked.
    preencherInfoEncaixe();
    mostrarTotaisPagina();
    const std::string tag = mostrar();
    // The viewer gone, the main window's information grid is emptied for
    // what comes next, in its usual column widths.
    if (janelaPrincipalExiste()) {
        plataforma::Grade& grade = janelaPrincipal().janela.grade();
        // The widths are twips turned into pixels at 15 to one: 400 gives 26 and 1800 gives 120.
        grade.definirLarguraColuna(0, 400 / 15);
        grade.definirLarguraColuna(1, 1800 / 15);
        grade.limpar();
    }
    return tag;
}

void VisualizadorBanco::setarMostraPf() {
    JanelaBanco& j = janela();
    // Totals start hidden for each bank; mostrarTotaisPagina shows them again for the filled cells
    // of the nesting bank.
    for (int i = 0; i < JanelaBanco::numCelulas; ++i) {
        j.definirTotalVisivel(i, false);
        j.definirAplicadoVisivel(i, false);
    }
    j.definirBotaoVisivel("totais", false);
    j.definirBotaoVisivel("info", false);
    const bool banco = tipoShow == 0;
    for (const char* chave : {"novo", "abrir", "salvar", "nome", "cancelar"}) j.definirBotaoVisivel(chave, banco);
    j.definirBotaoVisivel("incluir", banco && tipoDeBanco != bancoSobras);
    if (banco) j.definirBotaoVisivel("aplicar", tipoDeBanco != bancoSobras);
    if (!banco) {
        j.definirBotaoVisivel("info", true);
        j.definirBotaoVisivel("totais", true);
    }
    if (tipoDeBanco == bancoCatalogo) {
        BancoPerfis& slot = slotDoBanco(bancoCatalogo);
        // A catalogue slot without a file name gets the default bank and reads it here. Once it
        // has a name it is left as it is.
        if (slot.nomeArquivo.empty()) {
            slot.nomeArquivo = "BAN_PF_P.kgf";
            lerArquivoBanco(slot);
        }
        nPerfis = numeroDePerfisNoBanco();
    }
}

// Runs on each activation and again after commands that change the bank, so counts, page and
// selection follow the slot's present contents.
void VisualizadorBanco::formActivate() {
    JanelaBanco& j = janela();
    Pagina = 0;
    nomeEscolhido.clear();
    selecionado = nenhum;
    for (int i = 0; i < JanelaBanco::numCelulas; ++i) j.definirCorCelula(i, corBotao);
    // Counted before npagChange, which limits the page by it.
    nPerfis = numeroDePerfisNoBanco();
    angulosEntradas_.resize(static_cast<size_t>(nPerfis) + 1, 0.0);
    // Seven entries give 6 / 6 = 1 and enable the key; six give 0 and disable it.
    j.definirBotaoHabilitado("mais", (nPerfis - 1) / 6 > 0);
    // Takes the page from the page box, so the reset of Pagina above does not lose the page the
    // box shows.
    npagChange();
    picClick(celulaAtual_);
    // Comes after the page is settled, because it stores the totals of the six entries on that
    // page.
    guardarTotaisPagina();
}

void VisualizadorBanco::npagChange() {
    // Stops the round started by the corrected number written back below.
    if (mudandoPagina_) return;
    JanelaBanco& j = janela();
    // The box counts from 1 and Pagina from 0. Text that is no number reads as 0 and so leads to
    // the first page.
    Pagina = std::max(0, inteiroDoTexto(j.pagina()) - 1);
    j.definirBotaoHabilitado("menos", Pagina > 0);
    // Twelve entries end on page index 1 and thirteen on 2. An empty bank gives 0, because -1 / 6
    // drops its fraction.
    const int32_t ultima = (nPerfis - 1) / 6;
    if (Pagina > ultima) Pagina = ultima;
    j.definirBotaoHabilitado("mais", Pagina < ultima);
    // The corrected number goes into the box without a second round of the
    // same work.
    mudandoPagina_ = true;
    j.definirPagina(std::to_string(Pagina + 1));
    mudandoPagina_ = false;
    limparDestaqueCelulas();
    desenharBancoDePerfis();
    if (tipoDeBanco == bancoEncaixe) mostrarTotaisPagina();
}

int32_t VisualizadorBanco::numeroDaPagina() const { return inteiroDoTexto(const_cast<VisualizadorBanco*>(this)->janela().pagina()); }

// The step goes through the page box, so npagChange does the limiting: a step past the last page
// is corrected there.
void VisualizadorBanco::mudarPagina(int32_t delta) { janela().definirPagina(std::to_string(numeroDaPagina() + delta)); }

void VisualizadorBanco::limparDestaqueCelulas() {
    JanelaBanco& j = janela();
    for (int i = 0; i < JanelaBanco::numCelulas; ++i) {
        j.definirCorCelula(i, corBotao);
        j.definirCorTotal(i, corBotao);
    }
}

void VisualizadorBanco::picClick(int32_t indice) {
    JanelaBanco& j = janela();
    indice = std::clamp(indice, 0, 5);
    limparDestaqueCelulas();
    // Cell 3 of page index 2 is entry 15.
    const int32_t entrada = Pagina * 6 + indice;
    const BancoPerfis& slot = slotDoBanco(tipoDeBanco);
    // A cell past the last entry selects nothing, yet it still becomes the current cell for the
    // arrow keys.
    if (entrada < nPerfis) {
        selecionado = entrada;
        j.definirCorCelula(indice, corBranca);
        const std::string nome =
            entrada < static_cast<int32_t>(slot.nomes.size()) ? aparar(slot.nomes[static_cast<size_t>(entrada)]) : "";
        if (tipoDeBanco == bancoCatalogo) {
            nomeEscolhido = nome;
        } else if (tipoDeBanco == bancoEncaixe) {
            nomeEscolhido = nome;
            j.definirCorTotal(indice, corBranca);
            j.definirDica("esc", "SAIR");
            j.definirDica("ok", "APLICAR");
        } else if (tipoDeBanco == bancoSobras) {
            if (entrada < static_cast<int32_t>(slot.nomes.size())) nomeEscolhido = nome;
            // The drawing writes the plain names into the cells, so the remnant's data has to be
            // put in afterwards or it would be overwritten.
            if (janela().aberta()) desenharBancoDePerfis();
            mostrarParametrosDaSobra(selecionado);
            // The arrow keys move from the cell clicked in this bank too.
            celulaAtual_ = static_cast<int16_t>(indice);
            return;
        }
    } else {
        selecionado = nenhum;
    }
    if (janela().aberta()) desenharBancoDePerfis();
    celulaAtual_ = static_cast<int16_t>(indice);
}

void VisualizadorBanco::picKeyDown(int32_t /*indice*/, int32_t codigo) {
    const int32_t n = numeroDaPagina();
    // The last page counted from 1, like the page box: thirteen entries give 3.
    const int32_t ultimaPagina = (nPerfis - 1) / 6 + 1;
    int32_t celula = celulaAtual_;
    switch (codigo) {
        case plataforma::teclaEnter: tbButtonClick("ok"); return;
        case plataforma::teclaEsc: tbButtonClick("esc"); return;
        // 37 and 38 are the left and up arrows; both go one entry back.
        case 37:
        case 38:
            // Going back from cell 0 lands on cell 5 of the previous page; on the first page it
            // stays at cell 0.
            if (--celula < 0) {
                if (n > 1) {
                    celula = 5;
                    celulaAtual_ = 5;
                    janela().definirPagina(std::to_string(n - 1));
                } else {
                    celula = 0;
                }
            }
            break;
        // 39 and 40 are the right and down arrows; both go one entry forward.
        case 39:
        case 40:
            // Going past cell 5 of page 2 lands on cell 0 of page 3, and on the last page it stays
            // at cell 5.
            if (++celula > 5) {
                if (n < ultimaPagina) {
                    celula = 0;
                    celulaAtual_ = 0;
                    janela().definirPagina(std::to_string(n + 1));
                } else {
                    celula = 5;
                }
            }
            break;
        default: return;
    }
    // Runs after the page change, since picClick works out the entry from the new Pagina.
    picClick(celula);
}

void VisualizadorBanco::picKeyPress(int32_t /*indice*/, int32_t caractere) {
    const char c = static_cast<char>(std::toupper(caractere));
    // Upper and lower case are alike here, and another character leaves the viewer untouched.
    const int32_t modo = c == 'I' ? 1 : c == 'M' ? 0 : c == 'D' ? 2 : c == 'R' ? 3 : -1;
    if (modo < 0) return;
    // The nesting edit runs on the sketch with the viewer closed; the nesting
    // bank comes back afterwards with what it changed.
    janela().fechar();
    // mostrar picks this up once the modal loop has ended. Its result is that of the reopened
    // nesting viewer, so the original caller gets the final choice.
    depois_ = [this, modo] {
        int32_t m = modo;
        // A key on this window, built on first use: nothing hands it the one state.
        encaixarPerfilDoBanco(estadoJanela(), m);
        return showNesting();
    };
}

void VisualizadorBanco::tbButtonClick(const std::string& chave) {
    // A button on this window, built on first use: nothing hands it the one state.
    EstadoJanela& estado = estadoJanela();
    JanelaBanco& j = janela();
    const bool escolhido = selecionado < nenhum;
    if (chave == "esc") {
        // An empty name is what the caller receives for a cancelled choice.
        nomeEscolhido.clear();
        totaisGuardados_ = false;
        j.fechar();
        // Edited totals are already in the program's text; one run here brings the document up to
        // date for all of them together.
        if (totaisAlterados_) {
            executarPrograma(-1, true);
            totaisAlterados_ = false;
        }
    } else if (chave == "ok") {
        // Dropping the flag lets the next activation store the totals afresh, as the starting
        // point for a later restore.
        totaisGuardados_ = false;
        // The run comes before executarOK, so that the check for copies still available sees the
        // edited totals.
        if (totaisAlterados_) {
            executarPrograma(-1, true);
            totaisAlterados_ = false;
        }
        executarOK();
    } else if (chave == "novo") {
        criarNovoBanco();
        // Activation is repeated because the slot may now hold other entries, and the old page and
        // selection may not fit them.
        if (j.aberta()) formActivate();
    } else if (chave == "abrir") {
        abrirArquivoBanco();
        if (j.aberta()) formActivate();
    } else if (chave == "salvar") {
        salvarBancoComo();
        if (j.aberta()) formActivate();
    } else if (chave == "incluir") {
        incluirPerfilNoBanco(estado);
    } else if (chave == "aplicar") {
        // The entry's own angle is the one the dialog shows and keeps. A
        // catalogued profile is applied with the whole apply table (scale,
        // expand, no profile); a part of the nesting bank with the nesting one.
        if (escolhido) {
            const size_t k = static_cast<size_t>(selecionado);
            if (k < angulosEntradas_.size()) estadoAplicacao.anguloAplicacao = angulosEntradas_[k];
            editarParametrosAplicacao(estado, tipoDeBanco == bancoCatalogo ? "BANCO1" : "NEST1");
            if (k < angulosEntradas_.size()) angulosEntradas_[k] = estadoAplicacao.anguloAplicacao;
        }
    } else if (chave == "cancelar") {
        if (escolhido) {
            excluirPerfilDoBanco(selecionado);
            selecionado = nenhum;
            if (j.aberta()) formActivate();
        }
    } else if (chave == "nome") {
        if (escolhido) {
            renomearPerfilDoBanco(selecionado);
            if (j.aberta()) formActivate();
        }
    } else if (chave == "mais") {
        mudarPagina(1);
    } else if (chave == "menos") {
        mudarPagina(-1);
    } else if (chave == "totais") {
        restaurarTotais();
    } else if (chave == "info") {
        mostrarInfoEncaixe();
    } else if (chave == "criarPeças") {
        // The new parts reach the viewer by closing and reopening it, since showNesting is where
        // the nesting bank is built.
        criarPecas();
        j.fechar();
        depois_ = [this] { return showNesting(); };
    }
}

void VisualizadorBanco::executarOK() {
    // Besides the no-selection value this refuses an index that no longer fits the bank, for
    // instance after entries went.
    if (selecionado >= nenhum || selecionado < 0 || selecionado >= nPerfis) return;
    // An OK on this window, built on first use: nothing hands it the one state.
    EstadoJanela& estado = estadoJanela();
    if (tipoDeBanco == bancoCatalogo) {
        aplicarPerfilDoBanco(estado, selecionado);
    } else if (tipoDeBanco == bancoEncaixe) {
        const BancoPerfis& slot = slotDoBanco(bancoEncaixe);
        // In the nesting bank the profile's ordem holds the number of its part in the document's
        // table.
        const int32_t peca = static_cast<int32_t>(slot.perfis[static_cast<size_t>(selecionado)].ordem);
        // A part with no copy left to place is reported and the viewer stays open.
        if (!testarPecaDisponivel(peca)) {
            reportarErro(mensagemTotalColocado, "", "", "", true);
            return;
        }
        // The part is placed on the sketch with the viewer hidden; the entry
        // keeps the angle it was last placed at.
        const size_t k = static_cast<size_t>(selecionado);
        if (k < angulosEntradas_.size()) estadoAplicacao.anguloAplicacao = angulosEntradas_[k];
        JanelaBanco& j = janela();
        // Hidden rather than closed, so the page and the selection are still there when reexibir
        // brings the window back.
        j.ocultar();
        habilitarTecladoEncaixe(true);
        // With the bank hidden, the status bar says what the sketch waits for
        // and how to come back.
        const std::string aviso = preencherMarcas(obterMensagemGeral(mensagemColocando), {nomeEscolhido});
        if (janelaPrincipalExiste()) janelaPrincipal().janela.definirTextoStatus(1, aviso);
        selecionarPecaNesting(estado, selecionado, slot);
        // The text is cleared only while it is still this notice, so a message written meanwhile
        // by something else stays.
        if (janelaPrincipalExiste() && janelaPrincipal().janela.textoStatus(1) == aviso)
            janelaPrincipal().janela.definirTextoStatus(1, "");
        if (k < angulosEntradas_.size()) angulosEntradas_[k] = estadoAplicacao.anguloAplicacao;
        habilitarTecladoEncaixe(false);
        j.reexibir();
    } else if (tipoDeBanco == bancoSobras) {
        janela().fechar();
    }
}

void VisualizadorBanco::formQueryUnload() {
    nomeEscolhido.clear();
    totaisGuardados_ = false;
    janela().fechar();
}

void VisualizadorBanco::desenharBancoDePerfis() {
    JanelaBanco& j = janela();
    const BancoPerfis& slot = slotDoBanco(tipoDeBanco);
    std::array<CelulaMiniatura, 6> celulas;
    // Each drawing surface is paired with its cell's colour as it stands now, so highlights must
    // be set before this is called, as picClick does.
    for (int i = 0; i < 6; ++i) celulas[static_cast<size_t>(i)] = {&j.celula(i), j.corCelula(i)};
    const std::array<std::string, 6> nomes = desenharPaginaBanco(slot, tipoDeBanco, Pagina, celulas);
    for (int i = 0; i < 6; ++i) {
        j.definirDicaCelula(i, nomes[static_cast<size_t>(i)]);
        j.definirNomeCelula(i, nomes[static_cast<size_t>(i)]);
        // Cells past the end of the nesting bank lose their totals, which a fuller page may have
        // left visible.
        if (Pagina * 6 + i >= slot.numEntradas() && tipoDeBanco == bancoEncaixe) {
            j.definirTotalVisivel(i, false);
            j.definirAplicadoVisivel(i, false);
        }
    }
    if (tipoDeBanco == bancoEncaixe) j.definirLegenda("Nesting");
    else if (tipoDeBanco == 4) j.definirLegenda(" ");
    else j.definirLegenda(removerDiretorioDoNome(slot.nomeArquivo));
}

void VisualizadorBanco::montarBancoNesting() { montarBancoEncaixe(slotDoBanco(bancoEncaixe)); }

void VisualizadorBanco::criarPecas() {
    const Documento& d = documentoAtual;
    std::string lista;
    for (const auto [i, p] : d.tabelaPerfis.faixa(1, d.maiorNumeroPerfil)) {
        // Left out are profiles without elements, those named BLANK in whatever case, and those
        // whose ordem is not 0.
        if (p.elementosAtivos <= 0 || maiusculas(aparar(p.nome)) == "BLANK" || p.ordem != 0) continue;
        lista += "," + palavraChave(kw::ELEM_PF) + std::to_string(i);
    }
    // Each name was added with a comma in front, so the first comma is taken off.
    if (!lista.empty()) lista.erase(0, 1);
    montarPecaDePerfis(lista, 0);
    descarregarFilaLinhas();
}

void VisualizadorBanco::mostrarParametrosDaSobra(int32_t k) {
    const BancoPerfis& slot = slotDoBanco(bancoSobras);
    if (k < 0 || k >= slot.numEntradas() || k >= static_cast<int32_t>(slot.perfis.size())) return;
    std::vector<std::string> partes;
    std::string separadores;
    separarPartesLinha(slot.perfis[static_cast<size_t>(k)].nome, partes, separadores);
    // The text below uses parts 1 to 3; padding to four makes a shorter name show blanks instead
    // of reading past the end.
    partes.resize(std::max<size_t>(partes.size(), 4));
    // Entry 14 on page index 2 is cell 2. An entry of another page has no cell and is skipped.
    const int32_t celula = k - Pagina * 6;
    if (celula < 0 || celula > 5) return;
    janela().definirNomeCelula(celula, aparar(partes[2]) + "\n" + aparar(partes[1]) + ": d = " + aparar(partes[3]));
}

void VisualizadorBanco::mostrarTotaisPagina() {
    JanelaBanco& j = janela();
    const BancoPerfis& slot = slotDoBanco(bancoEncaixe);
    const Documento& d = documentoAtual;
    for (int k = 0; k < 6; ++k) {
        const int32_t e = Pagina * 6 + k;
        if (e >= slot.numEntradas()) continue;
        j.definirTotalVisivel(k, true);
        j.definirAplicadoVisivel(k, true);
        const int32_t p = static_cast<int32_t>(slot.perfis[static_cast<size_t>(e)].ordem);
        // An entry tied to no part, or to one past the table, keeps whatever text its boxes had.
        if (p == 0 || p >= static_cast<int32_t>(d.tabelaPecas.size())) continue;
        const Peca& peca = d.tabelaPecas[static_cast<size_t>(p)];
        j.definirTotal(k, std::to_string(peca.quantidade));
        // The number shown comes from contarCopiasNaChapa, while the colour below follows the
        // part's own colocadas, so the two need not agree.
        j.definirAplicado(k, std::to_string(contarCopiasNaChapa(p)));
        // A total of 0 leaves the colour as it was. With a total of 10, nine placed copies are
        // green, ten yellow and eleven red.
        if (peca.quantidade != 0) {
            int32_t cor = corVerde;
            if (peca.colocadas == peca.quantidade) cor = corAmarela;
            if (peca.colocadas > peca.quantidade) cor = corVermelha;
            j.definirCorAplicado(k, cor);
        }
    }
}

void VisualizadorBanco::guardarTotaisPagina() {
    // Activation comes back after several commands; without this test the stored totals would be
    // replaced by edited ones. The flag is dropped by cancel, OK and closing.
    if (totaisGuardados_) return;
    totaisAlterados_ = false;
    totaisGuardados_ = true;
    quantidadesGuardadas_.clear();
    if (tipoDeBanco != bancoEncaixe) return;
    const BancoPerfis& slot = slotDoBanco(bancoEncaixe);
    const Documento& d = documentoAtual;
    for (int k = 0; k < 6; ++k) {
        const int32_t e = Pagina * 6 + k;
        if (e >= slot.numEntradas()) break;
        const int32_t p = static_cast<int32_t>(slot.perfis[static_cast<size_t>(e)].ordem);
        if (p == 0 || p >= static_cast<int32_t>(d.tabelaPecas.size())) continue;
        // Keyed by part number rather than cell, so a restore finds the total wherever the part
        // stands on the page.
        quantidadesGuardadas_[p] = d.tabelaPecas[static_cast<size_t>(p)].quantidade;
    }
}

void VisualizadorBanco::restaurarTotais() {
    const BancoPerfis& slot = slotDoBanco(bancoEncaixe);
    for (int k = 0; k < 6; ++k) {
        const int32_t e = Pagina * 6 + k;
        if (e >= slot.numEntradas()) break;
        const int32_t p = static_cast<int32_t>(slot.perfis[static_cast<size_t>(e)].ordem);
        const auto guardada = quantidadesGuardadas_.find(p);
        // An entry with no stored total is left as it is.
        if (p == 0 || guardada == quantidadesGuardadas_.end()) continue;
        alterarQuantidadePeca(p, guardada->second);
    }
    mostrarTotaisPagina();
    totaisAlterados_ = false;
}

void VisualizadorBanco::txtTotalClick(int32_t indice) {
    const int32_t e = Pagina * 6 + indice;
    if (tipoDeBanco != bancoEncaixe || e >= nPerfis) return;
    picClick(indice);
    JanelaBanco& j = janela();
    const double valor = pedirValorCalculadora(j.total(indice), j.legenda());
    // Written as negated comparisons so that a value that is not a number is refused too. Accepted
    // are values from -0.5, which rounds to 0, to just under 999999.
    if (!(valor < nenhum) || !(valor >= -0.5)) return;
    const int32_t n = static_cast<int32_t>(std::nearbyint(valor));
    if (n < 0) return;
    j.definirTotal(indice, std::to_string(n));
    const BancoPerfis& slot = slotDoBanco(bancoEncaixe);
    alterarQuantidadePeca(static_cast<int32_t>(slot.perfis[static_cast<size_t>(e)].ordem), n);
    // The program is not run for each edit; cancel or OK does it once when this is set.
    totaisAlterados_ = true;
}

void VisualizadorBanco::lblAplClick(int32_t indice) {
    // Clicking the placed count selects its cell, as a click on the picture does; an empty cell is
    // ignored.
    if (Pagina * 6 + indice < nPerfis) picClick(indice);
}

// ---- The bank commands ------------------------------------------------------

bool criarBancoComNome(const std::string& caminho) {
    if (plataforma::existeArquivo(caminho)) {
        const int r = plataforma::mostrarCaixa(
            obterMensagemGeral(704) + "\n\"" + caminho + "\",\n" + obterMensagemGeral(705),
            plataforma::Botoes::simNaoCancelar, plataforma::Icone::pergunta, tituloSistema);
        // No and cancel both leave the existing file and the slot untouched.
        if (r != plataforma::respostaSim) return false;
    }
    BancoPerfis& slot = slotDoBanco(tipoDeBanco);
    // The writer takes no bank as argument and saves the current slot, so the slot must be emptied
    // first. This copy brings the old bank back when the write fails.
    BancoPerfis anterior = slot;
    limparBanco(slot);
    escolhaArquivoBanco().FileName.clear();
    slot.nomeArquivo = removerDiretorioDoNome(caminho);
    // A bank that cannot be written is not shown as made.
    if (salvarBancoAtual()) return true;
    slot = std::move(anterior);
    return false;
}

void criarNovoBanco() {
    std::string resposta;
    if (!plataforma::mostrarEntrada(obterMensagemGeral(821), tituloBanco(), "", resposta)) return;
    if (aparar(resposta).empty()) return;
    std::string caminho = aparar(resposta);
    // The extension goes on before criarBancoComNome, so the question about an existing file
    // concerns the final name.
    colocarExtensaoBanco(caminho);
    criarBancoComNome(caminho);
}

bool abrirArquivoBanco() {
    EscolhaArquivoBanco& dialogo = escolhaArquivoBanco();
    // Only a cancelled choice gives false; a file that could not be read still gives true, with
    // the old bank left in place.
    if (!dialogo.ShowOpen(tipoDeBanco)) return false;
    visualizadorBanco().janela().definirLegenda(dialogo.FileName);
    // Types other than nesting and remnants fall back to the catalogue. This comes before the slot
    // is taken, so the file goes into the right one.
    if (tipoDeBanco != bancoEncaixe && tipoDeBanco != bancoSobras) tipoDeBanco = bancoCatalogo;
    BancoPerfis& slot = slotDoBanco(tipoDeBanco);
    const std::string anterior = slot.nomeArquivo;
    const bool carregado = slot.carregado;
    slot.nomeArquivo = removerDiretorioDoNome(dialogo.FileName);
    slot.carregado = false;
    // A file that cannot be read leaves the slot under its old name: what is
    // written next goes to the file the entries came from.
    if (lerArquivoBanco(slot)) {
        slot.nomeArquivo = anterior;
        slot.carregado = carregado;
    }
    return true;
}

void salvarBancoComo() {
    EscolhaArquivoBanco& dialogo = escolhaArquivoBanco();
    if (!dialogo.showSave(tipoDeBanco)) return;
    BancoPerfis& slot = slotDoBanco(tipoDeBanco);
    const std::string anterior = slot.nomeArquivo;
    // The slot is renamed before writing because the writer is given no name of its own.
    slot.nomeArquivo = removerDiretorioDoNome(dialogo.FileName);
    // A bank that cannot be written (said by the writer) stays under the
    // name it came from.
    if (!salvarBancoAtual()) {
        slot.nomeArquivo = anterior;
        return;
    }
    visualizadorBanco().janela().definirLegenda(dialogo.FileName);
}

void incluirPerfilNoBanco(EstadoJanela& estado) {
    VisualizadorBanco& visualizador = visualizadorBanco();
    JanelaBanco& j = visualizador.janela();
    BancoPerfis& slot = slotDoBanco(tipoDeBanco);
    j.ocultar();
    // Kept outside the loop, so the dialog comes back with the user's answers after a name already
    // taken.
    std::vector<std::string> respostas(33);
    while (true) {
        std::string chave = "BANCO0", mascara;
        if (!mostrarDialogoParametros(estado, chave, respostas, 0, mascara)) {
            // A cancelled dialog ends the command and the viewer with it.
            visualizador.nomeEscolhido.clear();
            j.fechar();
            return;
        }
        // Answer 2 is the entry's name; a result of 0 or more means the bank has it already.
        if (procurarNomeNaLista(respostas[2], slot) >= 0) {
            reportarErro(mensagemNomeExistente, aparar(respostas[2]), "", "", true);
            continue;
        }
        incluirPerfilNoSlot(slot, respostas[2], respostas[1], respostas[3]);
        break;
    }
    j.reexibir();
}

void excluirPerfilDoBanco(int32_t indice) {
    BancoPerfis& slot = slotDoBanco(tipoDeBanco);
    // The names are checked as well as the entry count, since the question below quotes the name.
    if (indice < 0 || indice >= slot.numEntradas() || indice >= static_cast<int32_t>(slot.nomes.size())) return;
    const int r = plataforma::mostrarCaixa(
        obterMensagemGeral(600) + "\n\"" + aparar(slot.nomes[static_cast<size_t>(indice)]) + "\"",
        plataforma::Botoes::simNao, plataforma::Icone::pergunta, tituloSistema);
    if (r != plataforma::respostaSim) return;
    excluirEntradaDoSlot(indice, slot);
}

void renomearPerfilDoBanco(int32_t indice) {
    BancoPerfis& slot = slotDoBanco(tipoDeBanco);
    if (indice < 0 || indice >= slot.numEntradas() || indice >= static_cast<int32_t>(slot.nomes.size())) return;
    while (true) {
        std::string resposta;
        if (!plataforma::mostrarEntrada(obterMensagemGeral(827), tituloBanco(),
                                        aparar(slot.nomes[static_cast<size_t>(indice)]), resposta))
            return;
        resposta = aparar(resposta);
        // A blank answer ends the command like a cancel, while a name already in the bank asks
        // again.
        if (resposta.empty()) return;
        if (procurarNomeNaLista(resposta, slot) >= 0) {
            reportarErro(mensagemNomeExistente, resposta, "", "", true);
            continue;
        }
        renomearEntradaDoSlot(indice, resposta, slot);
        return;
    }
}

bool editarParametrosAplicacao(EstadoJanela& estado, const std::string& chave) {
    std::vector<std::string> respostas(slotsParametrosAplicacao);
    preencherRespostasAplicacao(respostas);
    std::string tabela = chave, mascara;
    // A cancel returns before the answers are read back, so the shared apply parameters stay as
    // they were.
    if (!mostrarDialogoParametros(estado, tabela, respostas, 0, mascara)) return false;
    lerRespostasAplicacao(respostas);
    return true;
}

void aplicarPerfilDoBanco(EstadoJanela& estado, int32_t indice) {
    BancoPerfis& slot = slotDoBanco(bancoCatalogo);
    if (indice < 0 || indice >= slot.numEntradas() || indice >= static_cast<int32_t>(slot.nomes.size())) return;
    EstadoAplicacao& e = estadoAplicacao;
    // 999999 marks an angular step not yet set. The system's step is in degrees and becomes
    // radians: 15 / 180 * pi is about 0.262.
    if (e.passoAnguloAplicacao == 999999) e.passoAnguloAplicacao = parametrosSistema.passoAngular / 180 * piSistema;
    // A scale or mirror factor of 0 means unset and becomes 1. The mirrors carry their meaning in
    // the sign, a negative one writing the mirror option below.
    if (e.escalaAplicacao == 0) e.escalaAplicacao = 1;
    if (e.espelharXAplicacao == 0) e.espelharXAplicacao = 1;
    if (e.espelharYAplicacao == 0) e.espelharYAplicacao = 1;
    JanelaBanco& j = visualizadorBanco().janela();
    const std::string nome = aparar(slot.nomes[static_cast<size_t>(indice)]);
    // The options every placement carries, in the statement's order.
    std::string opcoes;
    // Values left at their default write nothing, so a plain placement holds just the name and the
    // position.
    if (e.escalaAplicacao != 1) opcoes += ", " + palavraChave(kw::NEST_SCA) + escreverEscalaAplicacao(e.escalaAplicacao);
    if (e.anguloAplicacao != 0) opcoes += ", " + palavraChave(kw::BANPF_A) + formatarAngulo(e.anguloAplicacao);
    if (e.espelharXAplicacao < 0) opcoes += ", " + palavraChave(kw::HACH_EX);
    if (e.espelharYAplicacao < 0) opcoes += ", " + palavraChave(kw::HACH_EY);
    const bool expandir = e.expandirAplicacao != 0;
    if (expandir) opcoes += ", " + palavraChave(kw::EXP);
    j.ocultar();
    // The entry hangs on the cursor, turned, scaled and mirrored as it will be placed.
    const EstadoAplicacao guardado = e;
    e.perfilAplicado = transformarPerfilCatalogo(slot.perfis[static_cast<size_t>(indice)], 0, 1, 1, 1);
    atualizarPecaEncaixe();
    copiaMovelAtiva = 1;
    while (true) {
        int32_t mascara = 161;
        // A new copy: every stored profile is an obstacle to it.
        if (pedirPosicaoComPerfil(estado, mascara, "") < 0 || referenciaSelecionada.empty()) break;
        const std::string posicao = referenciaSelecionada;
        // The bank statement is written only when another bank is in force, so a series of copies
        // from one bank gets it once. The stored name is upper case, and so is the comparison.
        if (maiusculas(slot.nomeArquivo) != arquivoBancoPerfis) {
            executarLinha(palavraChave(kw::BANPF) + " = \"" + slot.nomeArquivo + "\"", ModoLinha::gravar);
            arquivoBancoPerfis = maiusculas(slot.nomeArquivo);
        }
        // Asked for again with each copy, because the statement stored before may have used up the
        // previous number. 0 is written when no profile is to be made.
        const std::string numero =
            guardado.naoGerarPfAplicacao != 0 ? "0" : std::to_string(obterUltimoIndiceUsado(6));
        const std::string linha =
            palavraChave(kw::PFCAT) + numero + " = \"" + nome + "\", " + posicao + opcoes;
        // The explode form stores the statements it writes, not itself.
        executarLinha(linha, expandir ? ModoLinha::executar : ModoLinha::gravar);
        // Cleared so that the next pick, if cancelled, is not taken for this position again.
        referenciaSelecionada.clear();
    }
    referenciaSelecionada.clear();
    // The moving copy is switched off and emptied before the redraw, so it is not drawn once more.
    copiaMovelAtiva = 0;
    perfilEmMovimento = Perfil{};
    estadoAplicacao.perfilAplicado = guardado.perfilAplicado;
    redesenhar();
    j.reexibir();
}

void mostrarBancoPerfis() {
    // Libraries of the older form left in the DB folder become profile banks first.
    importarBibliotecasPendentes();
    visualizadorBanco().showBanco();
}

void mostrarBancoChapas() {
    tipoDeBanco = bancoSobras;
    // The file pattern is set before the viewer opens, as showChapas may ask for a file at once.
    escolhaArquivoBanco().pattern = "*.blk";
    visualizadorBanco().showChapas();
}

void apagarArquivoSobras() {
    tipoDeBanco = bancoSobras;
    EscolhaArquivoBanco& dialogo = escolhaArquivoBanco();
    dialogo.pattern = "*.blk";
    // The choice also loads the file into the remnant slot; a cancel ends the command with nothing
    // deleted.
    if (!abrirArquivoBanco()) return;
    // Only a file of the DB folder is ever deleted: the name loses any folder.
    const std::string nome = removerDiretorioDoNome(dialogo.FileName);
    // A blank name is refused before the question, since it would point at no file.
    if (aparar(nome).empty() || !confirmarApagarArquivo(nome)) return;
    if (!plataforma::removerArquivo(caminhoBanco(nome))) reportarErro(mensagemArquivoNaoApagado, nome, "", "", true);
}

void mostrarBancoNesting() {
    // Without a sheet there is nothing to nest on: say so.
    if (estadoCorte.espessuraChapa == 0) {
        reportarErro(mensagemParametrosChapa, "", "", "", true);
        return;
    }
    // The apply parameters through the nesting dialog's answers and back,
    // which puts a default in every one still unset (a scale of 0, no
    // angular step); nothing hangs on the cursor from an earlier command.
    std::vector<std::string> respostas(slotsParametrosAplicacao);
    preencherRespostasAplicacao(respostas);
    // Reading the answers back changes the shared apply parameters, so this precedes the viewer,
    // whose OK and apply key use them.
    lerRespostasAplicacao(respostas);
    perfilEmMovimento = Perfil{};
    visualizadorBanco().showNesting();
}

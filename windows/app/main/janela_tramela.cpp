// The main window on the desktop: building its menus and bars from the
// command tables, the dispatch, the File menu, the document tree and the
// keyboard statement box.
#include "windows/app/main/janela_tramela.h"

#include "language/interrupcao.h"
#include "platform/janela_simulacao_ogl.h"
#include "platform/vista_opengl.h"
#include "windows/app/simulation/simulacao_ogl.h"
#include "windows/view/cena_ogl.h"
#include "windows/view/transformacoes.h"
#include "windows/app/main/pos_processamento.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>

#include "windows/app/main/barra_imagem.h"
#include "windows/app/sketch/comando_alivio.h"
#include "windows/app/sketch/comando_hachura.h"
#include "windows/app/sketch/comandos_perfis.h"
#include "windows/app/sketch/menu_formas.h"
#include "windows/app/sketch/comandos_macro.h"
#include "windows/app/sketch/ferramentas_esboco.h"
#include "windows/app/printing/imagem_exportada.h"
#include "windows/app/printing/impressao_desenho.h"
#include "windows/app/main/info_elemento.h"
#include "windows/app/main/janela_principal.h"
#include "windows/app/sketch/cotas_janela.h"
#include "windows/app/sketch/modificar_janela.h"
#include "windows/app/sketch/multipla_escolha.h"
#include "windows/app/sketch/pontos_entrada_janela.h"
#include "windows/app/main/selecao_janela.h"
#include "windows/app/banks/visualizador_banco.h"
#include "windows/app/main/tabela_comandos.h"
#include "windows/editor/arquivos_sistema.h"
#include "windows/editor/editor_programa.h"
#include "kernel/geometry/arvore_elementos.h"
#include "kernel/geometry/conjuntos.h"
#include "kernel/geometry/formatacao.h"
#include "statements/geometry/instrucoes_geometria.h"
#include "statements/profiles/inversao.h"
#include "kernel/geometry/servicos_geometria.h"
#include "vocabulary/celulas_palavras.h"
#include "windows/editor/execucao_programa.h"
#include "language/interpretador.h"
#include "vocabulary/palavras_chave.h"
#include "language/provisorios.h"
#include "language/sistema.h"
#include "windows/editor/texto_programa.h"
#include "statements/exchange/conversao_dwg.h"
#include "statements/exchange/exportacao.h"
#include "platform/controles.h"
#include "platform/arquivos.h"
#include "platform/caixas.h"
#include "platform/inicio_programa.h"
#include "platform/janela_ajuda.h"
#include "platform/processos.h"
#include "platform/teclado.h"
#include "model/parametros_sistema.h"
#include "windows/app/main/ambiente.h"
#include "windows/app/technology/aba_tecnologia.h"
#include "windows/app/dialogs/dialogo_configuracao.h"
#include "windows/app/technology/dialogos_tecnologia.h"
#include "statements/settings/tabela_maquinas.h"
#include "model/documento.h"
#include "texts/erros.h"
#include "texts/ini_sistema.h"
#include "texts/mensagens_editor.h"
#include "statements/technology/arquivos_trabalho.h"
#include "statements/technology/executor_tecnologia.h"
#include "texts/texto.h"
#include "windows/view/caneta.h"
#include "windows/view/exibicao.h"
#include "windows/view/imagem_fundo.h"
#include "windows/view/ferramentas_vista.h"
#include "windows/view/percursos_vista.h"
#include "windows/view/comando_mostrar.h"
#include "windows/view/redesenho.h"
#include "windows/view/transformacoes.h"
#include "windows/view/zoom.h"

std::string leitorManuais = "/usr/bin/xdg-open";

namespace {

constexpr float mensagemNaoHabilitada = 37;
constexpr float mensagemArquivoInexistente = 744;
constexpr float mensagemPecaAplicada = 1900;
constexpr float mensagemAcessoArquivo = 606;  // "Path/File access error."
constexpr const char* passouAbertura = "ja passou";

// The tree keys that have a display button, and that button's key.
struct ChaveExibicao {
    const char* arvore;
    const char* botao;
};
constexpr ChaveExibicao chavesExibicao[] = {{"p", "r1"},     {"l", "r2"},    {"c", "r3"},   {"pf", "r4"},
                                            {"cnj", "r5"},   {"d", "r6"},    {"eixos", "r7"}, {"hach", "r10"},
                                            {"geo", "r20"},  {"tec", "r21"}};

std::string botaoDaChave(const std::string& chave) {
    for (const auto& c : chavesExibicao)
        if (chave == c.arvore) return c.botao;
    return "";
}
std::string chaveDoBotao(const std::string& botao) {
    for (const auto& c : chavesExibicao)
        if (botao == c.botao) return c.arvore;
    return "";
}

// The sections that become tool bars, and their group.
struct SecaoBarra {
    const char* secao;
    int32_t grupo;
};
constexpr SecaoBarra secoesBarras[] = {{"LEFT", 0},  {"EGEO", 1},  {"PF", 2},    {"PFC", 3},   {"CONJ", 4},
                                       {"OPF", 5},   {"MACRO", 6}, {"COTAS", 7}, {"PROC", 8},  {"EDTGEO", 10},
                                       {"ARQ", 11},  {"FIM", 11},  {"NEST0", 14}, {"VD", 20},  {"RDS", 21},
                                       {"BMP", 22},  {"PTEC", 30}, {"ETEC", 31}, {"SIMU", 33}, {"TEC", 33}};

// Where each menu section hangs: a top-level title (TOP row) or a row of
// another section's menu.
struct SecaoMenu {
    const char* secao;
    const char* paiSecao;  // "TOP" or the section of the head item
    int32_t linhaPai;
};
constexpr SecaoMenu secoesMenus[] = {
    {"ARQ", "TOP", 1},   {"FIM", "TOP", 1},   {"ARQISO", "TOP", 9}, {"SIST", "TOP", 2}, {"RDS", "TOP", 3},
    {"G1", "TOP", 4},    {"TEC", "TOP", 5},   {"MACRO", "TOP", 6},  {"COTAS", "TOP", 7}, {"DXF2", "TOP", 8},
    {"EGEO", "G1", 1},   {"EDTGEO", "G1", 2}, {"PF", "G1", 3},      {"PFC", "G1", 4},    {"OPF", "G1", 5},
    {"CONJ", "G1", 7},   {"NEST0", "G1", 9},  {"PTEC", "TEC", 1},   {"ETEC", "TEC", 2},  {"SIMU", "TEC", 4}};

// The drawing-exchange items of the external-geometry menu. The imports
// compose their statement from the dialog's answer and run it as a typed line,
// so that it is stored in the program; the export writes at once. A cancelled
// dialog ends the command without a word.
bool trocaDesenho(int32_t numero) {
    FrmFiles& arquivos = frmFiles();
    if (numero == 1 || numero == 6) {
        arquivos.ShowOpen(numero == 1 ? "3" : "5");
        if (arquivos.Tag != "OK" || arquivos.nomeDoFile.empty()) return true;
        std::string nome = arquivos.nomeDoFile;
        if (numero == 6) {
            arquivos.nomeISO = nome;
            executarLinha(palavraChave(kw::ISOPF) + " \"" + nome + "\"", -1);
            return true;
        }
        arquivos.nomeDXF = nome;
        const size_t ponto = plataforma::posicaoExtensao(nome);
        std::string extensao = ponto == std::string::npos ? "" : nome.substr(ponto);
        for (char& c : extensao) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (extensao == ".DWG") {
            // The converter reports its own failure; its answer comes quoted.
            if (!converterDWG(nome)) return true;
        } else {
            nome = "\"" + nome + "\"";
        }
        // As the import dialog's defaults: read at every run, without
        // dimensions and texts.
        executarLinha(palavraChave(kw::DXF) + ", " + nome + ", " + palavraChave(kw::NCT), -1);
        return true;
    }
    if (numero == 2 || numero == 3) {
        // The DXF export writes every visible profile of the current layer and
        // every visible line and circle; the drawing-program export (CADIN)
        // every visible profile of the current layer.
        // No to the overwrite question asks for another name.
        for (;;) {
            arquivos.showSave("3");
            if (arquivos.Tag != "OK" || arquivos.nomeDoFile.empty()) return true;
            const int32_t resultado =
                numero == 2 ? exportarDesenhoDXF(arquivos.nomeDoFile) : exportarCADIN(arquivos.nomeDoFile, "T");
            if (resultado != 7) return true;
        }
    }
    return false;
}

bool nomeSimples(const std::string& nome) {
    return !nome.empty() && std::all_of(nome.begin(), nome.end(), [](unsigned char c) { return std::isalnum(c); });
}

std::unique_ptr<JanelaTramela>& instancia() {
    static std::unique_ptr<JanelaTramela> janela;
    return janela;
}

}  // namespace

void JanelaTramela::pressionarMostrarImagemFundo() {
    if (const int i = tb(22).indice("r5")) tb(22).definirValor(i, true);
}

void JanelaTramela::pressionarBotaoExibicao(const std::string& chaveBotao) {
    const int i = tb(21).indice(chaveBotao);
    if (i) tb(21).definirValor(i, true);
    const int item = itemMenuDaLinha("RDS", static_cast<int32_t>(lerValorAposNome(chaveBotao)));
    if (item) janela.definirMenuMarcado(item, true);
    // The drawing follows the switch at once.
    lerBotoesExibicao();
}

JanelaTramela& janelaTramela() {
    if (!instancia()) instancia() = std::make_unique<JanelaTramela>();
    return *instancia();
}
bool janelaTramelaExiste() { return instancia() != nullptr; }
void destruirJanelaTramela() {
    if (!instancia()) return;
    hospedeiroOGL = nullptr;
    tramela().montarTreeView = nullptr;
    tramela().aoMudarEstado = nullptr;
    ligacaoComandos = LigacaoComandos{};
    // The sketch draws nowhere once its surface goes with the window.
    if (superficieDesenho && superficieDesenho == instancia()->superficieEsboco()) superficieDesenho = nullptr;
    instancia()->janela.superficie().mostrarSuperficie(nullptr);
    instancia().reset();
}

JanelaTramela::JanelaTramela() : janela(tramela().TreeView1) {
    janela.definirTitulo(tituloSistema);
    // The docked bars first, so that they take their places.
    janela.barra(0, plataforma::EncaixeBarra::esquerda);
    janela.barra(8, plataforma::EncaixeBarra::esquerda);
    janela.barra(20, plataforma::EncaixeBarra::topo);
    for (int32_t v : indicesBarras) {
        plataforma::BarraFerramentas& barra = janela.barra(v);
        barra.aoClicar = [this, v](int botao) { tbButtonClick(v, botao); };
        barra.aoSoltarMouse = [this](int botaoMouse) {
            if (botaoMouse == 2) esconderBarraAtual();
        };
    }
    // Hover along the group bar switches the open group bar.
    janela.barra(0).aoPassar = [this](int botao) {
        Tramela& estado = tramela();
        if (botao < 0) {
            // The pointer left the group bar.
            abertaPorPassagem_ = 0;
            return;
        }
        if (botao == 0 || estado.barrAtual <= 0 || !tb(estado.barrAtual).visivel()) return;
        const std::string chave = tb(0).chave(botao);
        if (chave == "r10") return;
        const int32_t n = static_cast<int32_t>(lerValorAposNome(chave));
        if (n < 1 || !janela.existeBarra(n)) return;
        if (n != estado.barrAtual) {
            tb(estado.barrAtual).definirVisivel(false);
            tb(estado.barrAtual).Tag.clear();
            estado.barrAtual = n;
            abertaPorPassagem_ = n;
        }
        tb(n).definirVisivel(true);
        tb(n).Tag = "v";
    };
    janela.barra(20).definirVertical(false);

    janela.aoEscolherMenu = [this](int item) { menuEscolhido(item); };
    janela.aoAbrirMenu = [this](int) { esconderBarraAtual(); };
    janela.aoPedirFechar = [this] { fimClick(); };
    janela.aoRedimensionar = [this] { formResize(); };
    plataforma::SuperficieImagem& area = janela.superficie();
    area.aoRedimensionar = [this](int largura, int altura) { redimensionarEsboco(largura, altura); };
    area.aoMouse = [this](plataforma::SuperficieImagem::EventoMouse evento, int botao, int shift, double x,
                          double y) { mouseEsboco(evento, botao, shift, x, y); };
    area.aoRoda = [this](double passos, int, double x, double y) { rodaEsboco(passos, x, y); };
    area.aoTecla = [this](int codigo, int shift) { j0KeyDown(codigo, shift); };
    area.aoCaractere = [this](int caractere) { j0KeyPress(caractere); };
    area.aoSoltarTecla = [this](int codigo, int shift) { j0KeyUp(codigo, shift); };
    // The 3D view: its picture from the scene, its mouse and keys here.
    plataforma::VistaOpenGL& ogl = janela.vistaOpenGL();
    hospedeiroOGL = &ogl;
    ogl.montarQuadro = [](int largura, int altura) { return quadroCenaOGL(largura, altura); };
    ogl.aoRedimensionar = [](int largura, int altura) {
        if (largura > 0 && altura > 0) aspectoControle3D = static_cast<double>(largura) / altura;
    };
    ogl.aoMouse = [this](plataforma::SuperficieImagem::EventoMouse evento, int botao, int shift, double x, double y) {
        if (evento == plataforma::SuperficieImagem::EventoMouse::pressionar) oglMouseDown(botao, shift, x, y);
        else if (evento == plataforma::SuperficieImagem::EventoMouse::mover) oglMouseMove(botao, shift, x, y);
    };
    ogl.aoRoda = [](double passos, int, double, double) { processarAtalhoOGL(passos > 0 ? "Z" : "X", 0); };
    ogl.aoCaractere = [this](int caractere) { j0KeyPress(caractere); };

    plataforma::VistaArvore& arvore = janela.arvore();
    arvore.aoMarcar = [this](int no) { treeNodeCheck(no); };
    arvore.aoClicar = [this](int no) { treeNodeClick(no); };
    arvore.aoClicarDireito = [this](int no) { treeNodeRightClick(no); };
    arvore.aoTecla = [this](int codigo, int, int caractere) {
        // "c" centres the view on the selected node's object.
        if (caractere == 'c' || caractere == 'C') {
            if (centrarVistaPorNome(tramela().TreeView1.texto(tramela().TreeView1.selecionado()))) redesenharEsboco();
            return true;
        }
        return treeKeyDown(codigo);
    };
    arvore.aoPressionarMouse = [this](int) {
        ultimoCliqueNoCroqui = false;
        esconderBarraAtual();
    };
    janela.caixaTeclado().aoTecla = [this](int codigo, int) { txtTecladoKeyDown(codigo); };
    plataforma::Grade& grade = janela.grade();
    grade.aoClicar = [this](int linha, int coluna) { infoGridClick(linha, coluna); };
    grade.aoPressionarMouse = [this] { esconderBarraAtual(); };
    grade.aoMoverMouse = [this] { ultimoCliqueNoCroqui = false; };
    grade.aoTecla = [](int codigo, int) {
        if (codigo == 112) abrirManual(1, "");
    };
    plataforma::BarraRolagem& navegador = janela.barraRolagem();
    navegador.aoMudar = [this] { hScroll1Change(); };
    navegador.aoTecla = [this](int codigo, int) { hScroll1KeyDown(codigo); };
    navegador.aoCaractere = [this](int caractere) { hScroll1KeyPress(caractere); };
    janela.botaoListar().aoClicar = [this] { listarClick(); };
    janela.botaoOk().aoClicar = [this] { ok1Click(); };

    // The new-session reset: the tree rebuilt, the information grid cleared
    // and the browser hidden, since the objects they named are gone.
    tramela().montarTreeView = [this] {
        montarTreeView();
        janela.grade().Tag.clear();
        janela.grade().limpar();
        janela.barraRolagem().definirVisivel(false);
    };
    tramela().aoMudarEstado = [this](int32_t estado) { janela.definirEstado(estado); };
    ligarTabelaComandos();
}

// ---------------------------------------------------------------- command tables

void JanelaTramela::ligarTabelaComandos() {
    ligacaoComandos.inicioGeral = [this] {
        janela.limparMenu(0);
        titulos_.clear();
        submenus_.clear();
        itensPorLinha_.clear();
        linhaDoItem_.clear();
        itensRecentes_.fill(0);
        separadorRecentes_ = itemFim_ = itemAjuda_ = 0;
        for (int32_t v : indicesBarras) tb(v).limpar();
    };
    // Built once both tables are in, from the whole table: a menu may hang
    // under a row of a section that comes later in the rows.
    ligacaoComandos.fimCorte = [this] {
        for (int32_t s = 1; s <= tabelaComandos.numSecoes && s < static_cast<int32_t>(tabelaComandos.secoes.size());
             ++s) {
            const SecaoComandos& secao = tabelaComandos.secoes[static_cast<size_t>(s)];
            if (secao.chave != "TOP") continue;
            for (int32_t p = 1; p <= secao.numItens && p < static_cast<int32_t>(secao.itens.size()); ++p) {
                const ItemSecao& item = secao.itens[static_cast<size_t>(p)];
                const int id = janela.adicionarMenu(0, item.rotulo, "r" + std::to_string(std::abs(item.indice)));
                titulos_[std::to_string(std::abs(item.indice))] = id;
                // The ISO-file menu stays hidden.
                if (std::abs(item.indice) == 9) janela.definirMenuVisivel(id, false);
            }
        }
        // Menus in the order of their parents, so that every head exists.
        for (const SecaoMenu& m : secoesMenus) {
            const int32_t s = localizarTabelaParametros(m.secao);
            if (s == 0) continue;
            const SecaoComandos& secao = tabelaComandos.secoes[static_cast<size_t>(s)];
            for (int32_t p = 1; p <= secao.numItens && p < static_cast<int32_t>(secao.itens.size()); ++p)
                itemDaTabela(secao, p, false);
        }
        for (const SecaoBarra& b : secoesBarras) {
            const int32_t s = localizarTabelaParametros(b.secao);
            if (s == 0) continue;
            const SecaoComandos& secao = tabelaComandos.secoes[static_cast<size_t>(s)];
            for (int32_t p = 1; p <= secao.numItens && p < static_cast<int32_t>(secao.itens.size()); ++p) {
                const ItemSecao& item = secao.itens[static_cast<size_t>(p)];
                if (item.indice == 0 || aparar(item.rotulo) == "*") continue;
                // Of the technology rows only the output commands 15 to 20
                // sit on the simulation bar.
                if (secao.chave == "TEC" && (std::abs(item.indice) < 15 || std::abs(item.indice) > 20)) continue;
                const std::string chave = "r" + std::to_string(std::abs(item.indice));
                plataforma::BarraFerramentas& barra = tb(b.grupo);
                if (barra.indice(chave)) continue;
                // The snap switches have pictures only; without them their
                // hints name them.
                const bool semLegenda = b.grupo == 8 && aparar(item.rotulo).empty();
                const int i = barra.adicionar(chave, semLegenda ? aparar(item.dica) : item.rotulo, item.dica);
                if (item.indice < 0) barra.definirHabilitado(i, false);
            }
        }
        // The technology banks have no command in this edition.
        if (const int i = tb(0).indice("r32")) tb(0).definirBotaoVisivel(i, false);
        // The tool drawn at the cursor belongs to the view bar but is not offered.
        if (const int i = tb(20).indice("r14")) tb(20).definirBotaoVisivel(i, false);
        // The help title.
        if (const int32_t s = localizarTabelaParametros("HELP")) {
            const SecaoComandos& secao = tabelaComandos.secoes[static_cast<size_t>(s)];
            if (secao.numItens >= 1) {
                // One command on the menu bar: it opens the manual at once.
                itemAjuda_ = janela.adicionarComandoTopo(secao.itens[1].rotulo, "r1");
                linhaDoItem_[itemAjuda_] = {"HELP", 1};
                janela.definirMenuVisivel(itemAjuda_, secao.itens[1].indice > 0);
            }
        }
        // The File menu's exit, then the recent files.
        const int32_t arquivos = titulos_.count("1") ? titulos_["1"] : 0;
        if (arquivos) {
            separadorRecentes_ = janela.adicionarMenu(arquivos, "-");
            for (int i = 1; i <= 8; ++i) {
                itensRecentes_[static_cast<size_t>(i)] = janela.adicionarMenu(arquivos, "", "");
                janela.definirMenuVisivel(itensRecentes_[static_cast<size_t>(i)], false);
            }
            janela.definirMenuVisivel(separadorRecentes_, false);
        }
        definirEstadoBotoesConfig();
        lerBotoesExibicao();
        // The NC output commands as the cutting state has them.
        mostrarComandosSaidaNC(comandosSaidaNCHabilitados, comandoPosProcessadorHabilitado);
    };
}

int32_t JanelaTramela::paiDoMenu(const std::string& secao) {
    for (const SecaoMenu& m : secoesMenus) {
        if (secao != m.secao) continue;
        if (std::string(m.paiSecao) == "TOP") {
            auto achado = titulos_.find(std::to_string(m.linhaPai));
            return achado == titulos_.end() ? 0 : achado->second;
        }
        return itemMenuDaLinha(m.paiSecao, m.linhaPai);
    }
    return 0;
}

void JanelaTramela::itemDaTabela(const SecaoComandos& secao, int32_t posicao, bool) {
    const int32_t pai = paiDoMenu(secao.chave);
    if (pai == 0) return;
    const ItemSecao& item = secao.itens[static_cast<size_t>(posicao)];
    const std::string rotulo = aparar(item.rotulo);
    if (item.indice == 0 && rotulo != "-") return;
    const int32_t numero = std::abs(item.indice);
    const int id = janela.adicionarMenu(pai, rotulo == "-" ? "-" : item.rotulo,
                                        item.indice == 0 ? "" : "r" + std::to_string(numero));
    if (id == 0) return;
    if (item.indice < 0) janela.definirMenuHabilitado(id, false);
    if (rotulo == "*") janela.definirMenuVisivel(id, false);
    if (item.indice != 0) {
        itensPorLinha_[secao.chave][numero] = id;
        linhaDoItem_[id] = {secao.chave, numero};
    }
    if (secao.chave == "FIM") itemFim_ = id;
}

int32_t JanelaTramela::itemMenuDaLinha(const std::string& secao, int32_t numero) const {
    auto s = itensPorLinha_.find(secao);
    if (s == itensPorLinha_.end()) return 0;
    auto i = s->second.find(numero);
    return i == s->second.end() ? 0 : i->second;
}

void JanelaTramela::mostrarComandosSaidaNC(bool comandos, bool posProcessador) {
    // The menu rows and the post-processing bar's buttons share their keys.
    auto mostrar = [this](const char* secao, int32_t linha, bool ligado) {
        if (const int item = itemMenuDaLinha(secao, linha)) janela.definirMenuHabilitado(item, ligado);
        if (!janela.existeBarra(33)) return;
        plataforma::BarraFerramentas& barra = tb(33);
        if (const int botao = barra.indice("r" + std::to_string(linha))) barra.definirHabilitado(botao, ligado);
    };
    for (int32_t linha : {1, 2}) mostrar("SIMU", linha, comandos);
    for (int32_t linha : {15, 16, 17, 18, 19}) mostrar("TEC", linha, comandos);
    mostrar("TEC", 20, posProcessador);
}

int32_t JanelaTramela::grupoDaSecao(const std::string& secao, int32_t numero) const {
    for (const SecaoBarra& b : secoesBarras)
        if (secao == b.secao) return b.grupo;
    return -1;
}

void JanelaTramela::definirEstadoBotoesConfig() {
    struct Estado {
        int32_t grupo;
        const char* chave;
        bool pressionado;
        const char* secaoMenu;
    };
    static constexpr Estado estados[] = {{5, "r8", true, "OPF"},   {21, "r7", true, "RDS"}, {21, "r14", true, "RDS"},
                                         {21, "r19", true, "RDS"}, {22, "r5", false, ""},   {22, "r6", false, ""}};
    for (const Estado& e : estados) {
        plataforma::BarraFerramentas& barra = tb(e.grupo);
        const int i = barra.indice(e.chave);
        if (i == 0) continue;
        barra.definirValor(i, e.pressionado);
        if (e.grupo == 5) barra.definirTagBotao(i, "naocancelar");
        if (*e.secaoMenu) {
            const int item = itemMenuDaLinha(e.secaoMenu, static_cast<int32_t>(lerValorAposNome(e.chave)));
            if (item) janela.definirMenuMarcado(item, e.pressionado);
        }
    }
}

void JanelaTramela::lerBotoesExibicao() {
    const auto pressionado = [this](int32_t grupo, const char* chave, bool semBotao) {
        plataforma::BarraFerramentas& barra = tb(grupo);
        const int i = barra.indice(chave);
        return i ? barra.valor(i) : semBotao;
    };
    // A bar without the button (no command table yet) keeps the sketch's own
    // starting state.
    BotoesExibicao& b = botoesExibicao;
    b.eixos = pressionado(21, "r7", b.eixos);
    b.hachuras = pressionado(21, "r10", b.hachuras);
    b.grade = pressionado(21, "r12", b.grade);
    b.geometriaEstendida = pressionado(21, "r13", b.geometriaEstendida);
    b.sentidoPerfil = pressionado(21, "r16", b.sentidoPerfil);
    b.perfilTecnologia = pressionado(21, "r18", b.perfilTecnologia);
    b.detalhes = pressionado(21, "r19", b.detalhes);
    b.extremidades = pressionado(20, "r13", b.extremidades);
    botoesImagemFundo.mostrar = pressionado(22, "r5", botoesImagemFundo.mostrar);
    botoesImagemFundo.negativo = pressionado(22, "r6", botoesImagemFundo.negativo);
}

// ---------------------------------------------------------------- start-up

void JanelaTramela::prepararSuperficie() {
    // The sketch draws on the drawing area from here on.
    prepararSuperficieEsboco(janela.superficie().largura(), janela.superficie().altura());
    superficieDesenho = superficieEsboco_.get();
}

void JanelaTramela::prepararVisual(const std::string& linhaComando) {
    janela.superficie().definirCorFundo(parametrosSistema.coresSistema[0]);
    atualizarTitulo();
    arquivoLinhaComando = linhaComando;
    // The snap bar shows only while a pick waits, in the group bar's place.
    for (int32_t v : indicesBarras) tb(v).definirVisivel(v == 0 || v == 20);
    // The information grid: a fifth of the panel for the names, the rest for
    // the values.
    plataforma::Grade& grade = janela.grade();
    grade.definirLarguraColuna(0, 50);
    grade.definirLarguraColuna(1, 150);
    grade.definirLarguraColuna(2, 50);
    atualizarMenuRecentes();
}

void JanelaTramela::entregarInicio() {
    if (!tagAbertura.empty()) return;
    janela.mostrar(true);
    formResize();
    if (!arquivoLinhaComando.empty()) {
        std::string nome = arquivoLinhaComando;
        // A quoted name (a path with blanks) loses its first and last character.
        if (nome.size() >= 2 && nome.front() == '"') nome = nome.substr(1, nome.size() - 2);
        if (frmEditor().abrirArquivo(nome) == 0 && frmEditor().Tag == tagAbriuAgora) {
            arquivoLinhaComando.clear();
            executarDoEditor(false);
        }
    } else {
        arquivoClick("r1");
    }
    tagAbertura = passouAbertura;
    atualizarAposComando();
}

// ---------------------------------------------------------------- bars and dispatch

void JanelaTramela::mostrarBarraAtual(int32_t n) {
    const bool shift = plataforma::teclaPressionada(plataforma::teclaShift);
    for (int32_t v : indicesBarras) {
        plataforma::BarraFerramentas& barra = tb(v);
        if (n == 0) {
            if (barra.visivel() && v != 20 && v != 8) {
                barra.Tag = "v";
                barra.definirVisivel(false);
            } else if (!barra.visivel()) {
                barra.Tag.clear();
            }
        } else if (n < 0) {
            if (barra.Tag == "v") barra.definirVisivel(true);
        } else if (!shift && v != 20 && v != 8 && v != 13 && v != 0 && v != n) {
            barra.definirVisivel(false);
            barra.Tag.clear();
        }
    }
    if (n > 0 && janela.existeBarra(n)) {
        plataforma::BarraFerramentas& barra = tb(n);
        barra.definirVisivel(!barra.visivel());
        barra.Tag = barra.visivel() ? "v" : "";
    }
}

void JanelaTramela::esconderBarraAtual() {
    const int32_t atual = tramela().barrAtual;
    if (atual > 0 && atual != 20 && atual != 8 && atual != 0 && janela.existeBarra(atual))
        tb(atual).definirVisivel(false);
    tb(10).definirVisivel(false);
}

void JanelaTramela::tbButtonClick(int32_t grupo, int32_t botao) {
    plataforma::BarraFerramentas& barra = tb(grupo);
    const std::string chave = barra.chave(botao);
    if (!(grupo == 0 && chave == "r10")) tb(10).definirVisivel(false);
    if (grupo == 8) {
        // The snap bar's buttons are switches for the next pick.
        auxiliarButtonClick(*this, botao);
        return;
    }
    if (grupo != 20) {
        // A command of another bar ends the view tool that was running.
        if (estadoFerramenta != 0) cancelarFerramentaVista();
        for (int i = 1; i <= tb(20).contar() - 3; ++i) tb(20).definirValor(i, false);
    }
    if (grupo != 0) {
        const bool soltar = executarFuncaoDoBotao(grupo, chave);
        if (soltar) {
            if (const int i = barra.indice(chave)) barra.definirValor(i, false);
        }
    } else if (chave == "r10") {
        // The modify-geometry palette opens or closes.
        tb(10).definirVisivel(!tb(10).visivel());
        barra.definirValor(botao, false);
    } else {
        const int32_t n = static_cast<int32_t>(lerValorAposNome(chave));
        if (n > 0) tramela().barrAtual = n;
        const bool abertaAgora = n > 0 && n == abertaPorPassagem_ && janela.existeBarra(n) && tb(n).visivel();
        abertaPorPassagem_ = 0;
        if (!abertaAgora) mostrarBarraAtual(tramela().barrAtual);
        if (tb(tramela().barrAtual).visivel()) tb(tramela().barrAtual).darFoco();
        barra.definirValor(botao, false);
    }
    if (grupo == 1) tb(1).definirVisivel(true);
    atualizarAposComando();
}

bool JanelaTramela::executarFuncaoDoBotao(int32_t grupo, const std::string& chave) {
    plataforma::BarraFerramentas& barra = tb(grupo);
    const int botao = barra.indice(chave);
    const std::string dica = barra.dica(botao);
    if (grupo != 20) {
        barra.definirVisivel(false);
        janela.definirTextoStatus(1, dica);
    }
    bool soltar = true;
    switch (grupo) {
        case 11:
            if (chave == "r99") fimClick();
            else arquivoClick(chave);
            break;
        case 20:
            esconderBarraAtual();
            // The view commands keep their buttons as they need.
            executarBotaoVista(chave);
            return false;
        case 21: {
            const bool pressionado = barra.valor(botao);
            alternarVisualizacao(chave, pressionado ? 1 : 0);
            // The menu follows the button as the command left it.
            const int item = itemMenuDaLinha("RDS", static_cast<int32_t>(lerValorAposNome(chave)));
            if (item) janela.definirMenuMarcado(item, barra.valor(botao));
            soltar = false;
            break;
        }
        case 22:
            if (!executarBotaoImagem(chave)) {
                reportarErro(mensagemNaoHabilitada, dica, "", "", true);
                break;
            }
            // The display switches keep their state; the sketch shows it and
            // any picture just read.
            soltar = !(chave == "r5" || chave == "r6");
            lerBotoesExibicao();
            redesenharEsboco();
            break;
        case 30:
            executarBotaoTecnologia(chave);
            break;
        case 31:
            if (!executarBotaoCorte(chave)) reportarErro(mensagemNaoHabilitada, dica, "", "", true);
            break;
        case 32:
            // The technology banks' buttons have no command.
            break;
        case 33:
            executarBotaoPosProcessamento(chave);
            break;
        case 4:
            executarBotaoConjunto(chave);
            break;
        case 5:
            if (chave == "r6") {
                montarComandoHACH();
                redesenharEsboco();
            } else if (chave == "r8") {
                // "Cancel original profiles" is a switch the profile
                // operations read; the menu's check follows it.
                if (const int item = itemMenuDaLinha("OPF", 8)) janela.definirMenuMarcado(item, barra.valor(botao));
                soltar = false;
            } else if (chave == "r10" || chave == "r1" || chave == "r3" || chave == "r5") {
                // The originals go while "Cancel original profiles" is pressed.
                const int i = barra.indice("r8");
                const bool cancelar = i != 0 && barra.valor(i);
                if (chave == "r10") pedirParametrosCONCPF(cancelar);
                else combinarPerfisSelecionados(chave == "r1" ? 0 : chave == "r3" ? 1 : 2, cancelar);
                redesenharEsboco();
            } else {
                reportarErro(mensagemNaoHabilitada, dica, "", "", true);
            }
            break;
        case 6:
            executarComandoMacro(chave);
            break;
        case 10:
            executarBotaoModificar(*this, chave);
            redesenharEsboco();
            break;
        case 1:
            executarBotaoCroqui(chave);
            break;
        case 7:
            if (!executarBotaoCota(*this, chave)) reportarErro(mensagemNaoHabilitada, dica, "", "", true);
            break;
        case 3:
            executarMenuFormas(chave);
            redesenharEsboco();
            break;
        case 2:
            if (chave == "r10") {
                mostrarBancoPerfis();
            } else if (chave == "r3") {
                montarComandoPFOFF();
                redesenharEsboco();
            } else if (chave == "r4") {
                montarComandoPFALI();
            } else if (chave == "r6") {
                inverterPerfisSelecionados();
                redesenharEsboco();
            } else {
                reportarErro(mensagemNaoHabilitada, dica, "", "", true);
            }
            break;
        case 14:
            if (chave == "r1") mostrarBancoChapas();
            else if (chave == "r4") mostrarBancoNesting();
            else if (chave == "r5") girarSobra(1);
            else if (chave == "r6") girarSobra(0);
            else if (chave == "r7") moverPontosEntrada();
            else reportarErro(mensagemNaoHabilitada, dica, "", "", true);
            break;
        default:
            // Subsystems whose commands are not built yet say so; a command
            // never passes as done when nothing ran.
            reportarErro(mensagemNaoHabilitada, dica, "", "", true);
            break;
    }
    // The repeated parametric part keeps its button pressed.
    if (grupo == 14 && chave == "r15") soltar = false;
    if (soltar) {
        if (botao) barra.definirValor(botao, false);
    }
    for (int painel = 1; painel <= 3; ++painel) janela.definirTextoStatus(painel, "");
    return soltar;
}

void JanelaTramela::menuEscolhido(int32_t item) {
    auto achado = linhaDoItem_.find(item);
    if (achado == linhaDoItem_.end()) {
        for (int i = 1; i <= 8; ++i)
            if (itensRecentes_[static_cast<size_t>(i)] == item) mnuRecentFileClick(i);
        return;
    }
    const auto& [secao, numero] = achado->second;
    const std::string chave = "r" + std::to_string(numero);
    if (secao == "FIM") {
        fimClick();
    } else if (secao == "ARQ") {
        arquivoClick(chave);
    } else if (secao == "HELP") {
        abrirManual(1, "");
    } else if (secao == "SIST") {
        if (numero == 1) executarPrograma(0, true);
        else if (numero == 2) mostrarConfiguracao();
        else if (numero == 3) mostrarImpressao();
        else reportarErro(mensagemNaoHabilitada, janela.legendaMenu(item), "", "", true);
    } else if (secao == "G1" && numero == 6) {
        mostrarBancoPerfis();
    } else if (secao == "DXF2" && trocaDesenho(numero)) {
        redesenharEsboco();
    } else if (secao == "OPF" && numero == 8) {
        plataforma::BarraFerramentas& barra = tb(5);
        if (const int i = barra.indice(chave)) {
            barra.definirValor(i, !janela.menuMarcado(item));
            executarFuncaoDoBotao(5, chave);
        }
    } else if (secao == "RDS") {
        plataforma::BarraFerramentas& barra = tb(21);
        if (const int i = barra.indice(chave)) {
            barra.definirValor(i, !janela.menuMarcado(item));
            executarFuncaoDoBotao(21, chave);
        }
    } else if (const int32_t grupo = grupoDaSecao(secao, numero); grupo > 0 && tb(grupo).indice(chave)) {
        executarFuncaoDoBotao(grupo, chave);
    } else if (!janela.itensMenu(item).empty()) {
        // A sub-menu head.
    } else {
        reportarErro(mensagemNaoHabilitada, janela.legendaMenu(item), "", "", true);
    }
    atualizarAposComando();
}

void JanelaTramela::dimensionarBarrasFerramentas() {
    // A group bar wider than the drawing area over which it opens takes more
    // rows: as many as its labelled buttons need to stay within the area.
    const int disponivel = janela.superficie().largura();
    for (int32_t v : indicesBarras) {
        if (v == 0 || v == 20 || v == 8) continue;
        plataforma::BarraFerramentas& barra = tb(v);
        // The modify palette is a compact block of four rows of four.
        const int primeira = v == 10 ? 4 : 1;
        barra.definirLinhas(primeira);
        const int largura = barra.largura();
        if (disponivel <= 0 || largura <= disponivel) continue;
        int linhas = primeira + 1;
        for (; linhas < 8; ++linhas) {
            barra.definirLinhas(linhas);
            if (barra.largura() <= disponivel) break;
        }
        barra.definirLinhas(linhas);
    }
}

void JanelaTramela::formResize() {
    if (esconderAbertura) esconderAbertura();
    if (janela.estado() != 1) {
        dimensionarBarrasFerramentas();
        // Every group bar sits beside its group button and is closed.
        plataforma::BarraFerramentas& grupos = tb(0);
        for (int i = 1; i <= grupos.contar(); ++i) {
            const int32_t k = static_cast<int32_t>(lerValorAposNome(grupos.chave(i)));
            if (k == 0 || !janela.existeBarra(k) || k == 20 || k == 8) continue;
            tb(k).mover(2, grupos.topoBotao(i) - grupos.topoBotao(1));
            tb(k).definirVisivel(false);
        }
        // The sketch goes back to its starting window.
        ampliarJanela(-160, -120, 160, 120);
        mostrarTree(0);
        if (superficieDesenho && superficieDesenho == superficieEsboco_.get()) redesenhar();
    }
}

// ---------------------------------------------------------------- File menu and exit

void JanelaTramela::atualizarTitulo() { janela.definirTitulo(std::string(tituloSistema) + " - " + frmFiles().nomePROG); }

void JanelaTramela::arquivoClick(const std::string& chave) {
    janela.definirHabilitada(false);
    FrmEditor& editor = frmEditor();
    if (chave == "r1") {
        interpretador.unidadeRegistrada = false;
        // Only an untitled program asks: a program the user named is saved.
        const std::string nome = frmFiles().nomePROG;
        bool seguir = true;
        bool descartar = false;
        if (ehNomeSemNome(nome) && documentoAtual.programa.numLinhas > 0) {
            const int resposta = plataforma::mostrarCaixa(
                obterMensagemEditor(1) + "\n\"" + nome + "\"\n" + obterMensagemEditor(2),
                plataforma::Botoes::simNaoCancelar, plataforma::Icone::pergunta, tituloSistema);
            if (resposta == plataforma::respostaCancelar) seguir = false;
            else if (resposta == plataforma::respostaSim) abrirArquivoPrograma(1);
            else descartar = true;
        }
        if (seguir && !tagAbertura.empty()) {
            // No discards the untitled program: its file goes (a read-only one
            // stays). The new program takes an untitled name whose file holds
            // nothing, so no other program's lines are ever replaced.
            if (descartar && !plataforma::somenteLeitura(nome)) plataforma::removerArquivo(nome);
            editor.novoArquivo();
            numLinhasDesfeitas = 0;
            executarDoEditor(false);
        }
        // "Show at beginning": the technology of the new program, then its
        // sheet statement; a cancelled sheet asks for the technology again.
        while (seguir && mostrarTecnologiaNoInicio != 0) {
            botaoUsarPerfil().definirHabilitado(false);
            showTecnologia();
            if (etiquetaConfiguracao != "ok" || montarComandoPeca()) break;
        }
        redesenharEsboco();
    } else if (chave == "r2") {
        interpretador.unidadeRegistrada = false;
        std::string nome;
        editor.abrirArquivo(nome);
        if (editor.Tag == tagAbriuAgora || editor.modificado) executarDoEditor(false);
    } else if (chave == "r4") {
        abrirArquivoPrograma(1);
    } else if (chave == "r6") {
        janela.definirHabilitada(true);
        int32_t modo = 0;
        exportarImagem(modo);
    } else if (chave == "r5") {
        janela.definirHabilitada(true);
        editor.modificado = false;
        sincronizarEditor();
        if (editor.modificado) executarDoEditor(editor.Tag != tagAbriuAgora);
    } else {
        janela.definirHabilitada(true);
        reportarErro(mensagemNaoHabilitada, tb(11).dica(tb(11).indice(chave)), "", "", true);
    }
    atualizarTitulo();
    janela.definirHabilitada(true);
}

void JanelaTramela::fimClick() {
    // The end statement finishes the cutting output; the window then ends
    // the program, also while the cutting language that would end it is not
    // there. Inside a program called by MACRO the window stays.
    if (encerrando_) return;
    if (interpretador.executandoSubprograma) {
        executarFIM();
        return;
    }
    encerrando_ = true;
    executarFIM();
    plataforma::sairDoLaco(0);
}

void JanelaTramela::atualizarMenuRecentes() {
    atualizarMenuArquivosRecentes();
    const Tramela& estado = tramela();
    for (int i = 1; i <= 8; ++i) {
        const int item = itensRecentes_[static_cast<size_t>(i)];
        if (!item) continue;
        janela.definirMenuVisivel(item, estado.mnuRecentFile[static_cast<size_t>(i)].Visible);
        janela.definirLegendaMenu(item, estado.mnuRecentFile[static_cast<size_t>(i)].Caption);
    }
    if (separadorRecentes_) janela.definirMenuVisivel(separadorRecentes_, estado.s2.Visible);
}

void JanelaTramela::mnuRecentFileClick(int32_t indice) {
    atualizarMenuRecentes();
    if (indice < 1 || indice > 8) return;
    const std::string legenda = tramela().mnuRecentFile[static_cast<size_t>(indice)].Caption;
    const std::string nome = aparar(legenda.size() > 4 ? legenda.substr(4) : std::string());
    if (nome.empty() || !plataforma::existeArquivo(nome)) {
        reportarErro(mensagemArquivoInexistente, nome, "", "", true);
        return;
    }
    std::string aberto = nome;
    if (frmEditor().abrirArquivo(aberto) == 0 && frmEditor().Tag == tagAbriuAgora) {
        atualizarTitulo();
        executarDoEditor(false);
    }
    atualizarAposComando();
}

// ---------------------------------------------------------------- document tree

void JanelaTramela::zerarTreeView() {
    plataforma::Arvore& arvore = tramela().TreeView1;
    servicosGeometria::arvoreDocumento = &arvore;
    arvore.definirVisivel(false);
    zerarArvoreDocumento(arvore);
    arvore.definirVisivel(true);
}

void JanelaTramela::montarTreeView() {
    zerarTreeView();
    const auto acrescentar = [](const std::vector<Elemento>& tabela, const char* grupo) {
        for (size_t i = 1; i < tabela.size(); ++i) {
            const Elemento& e = tabela[i];
            if (e.tipo != 0 && e.marca >= 0 && !e.nome.empty()) classificarNoArvore(grupo, e.nome, e.definicao, "");
        }
    };
    acrescentar(documentoAtual.tabelaPontos, "p");
    acrescentar(documentoAtual.tabelaLinhas, "l");
    acrescentar(documentoAtual.tabelaCirculos, "c");
}

void JanelaTramela::checarRDS(const std::string& chave, bool marcado) {
    plataforma::Arvore& arvore = tramela().TreeView1;
    const int no = arvore.localizar(chave);
    if (chave != "hach" && chave != "eixos" && no >= 0) arvore.definirMarcado(no, marcado);
    const std::string botao = botaoDaChave(chave);
    if (chave == "layer") documentoAtual.layersVisiveis = marcado ? -1 : 0;
    if (chave.rfind("layer", 0) == 0) {
        const int32_t n = static_cast<int32_t>(lerNumeroInicial(chave.substr(5)));
        if (n >= 0 && n < 31) {
            if (!((documentoAtual.layersUsados >> n) & 1)) {
                const int noLayer = arvore.localizar("layer" + std::to_string(n));
                if (noLayer >= 0) arvore.definirMarcado(noLayer, false);
                if (no >= 0 && chave == "layer") arvore.definirMarcado(no, false);
            } else {
                if (marcado) documentoAtual.layersVisiveis |= (1 << n);
                else documentoAtual.layersVisiveis &= ~(1 << n);
                if (servicosEsboco::atualizarArvoreLayers) servicosEsboco::atualizarArvoreLayers(-1);
            }
        }
    }
    if (!botao.empty()) {
        if (const int i = tb(21).indice(botao)) tb(21).definirValor(i, marcado);
        if (const int item = itemMenuDaLinha("RDS", static_cast<int32_t>(lerValorAposNome(botao))))
            janela.definirMenuMarcado(item, marcado);
    }
}

void JanelaTramela::ligarNodes(const std::string& chave, bool valor) {
    ligarNosArvore(tramela().TreeView1, chave, valor);
}

void JanelaTramela::treeNodeCheck(int no) {
    plataforma::Arvore& arvore = tramela().TreeView1;
    const std::string chave = arvore.chave(no);
    const bool marcado = arvore.marcado(no);
    checarRDS(chave, marcado);
    if (chave != "geo" && chave != "tec" && marcado && arvore.pai(no) >= 0) arvore.definirMarcado(arvore.pai(no), true);
    redesenharEsboco();
}

bool JanelaTramela::treeKeyDown(int codigo) {
    plataforma::Arvore& arvore = tramela().TreeView1;
    const int no = arvore.selecionado();
    if (no < 0) return false;
    const std::string texto = arvore.texto(no);
    if (texto == "GEO" || texto == "TEC") return codigo == 46 || codigo == 112;
    if (codigo == 112) {
        abrirManual(1, "");
        return true;
    }
    if (codigo != 46) return false;
    // The statement is built from the node's own key only: a key is a plain
    // name (letters and digits), so nothing else can reach the interpreter.
    const std::string chave = arvore.chave(no);
    const std::string grupo = arvore.chave(arvore.pai(no));
    std::string nome;
    if (grupo == "p" || grupo == "l" || grupo == "c" || grupo == "cnj" || grupo == "d") {
        nome = chave;
    } else if (grupo == "pf") {
        const int32_t n = static_cast<int32_t>(lerValorAposNome(chave));
        const auto& perfis = documentoAtual.tabelaPerfis;
        if (n >= 1 && n < static_cast<int32_t>(perfis.size()) && perfis[static_cast<size_t>(n)].ordem != 0) {
            reportarErro(mensagemPecaAplicada, "", chave, "", true);
            return true;
        }
        nome = chave;
    } else if (grupo == "layer" && chave.size() > 5) {
        nome = palavraChave(kw::ELEM_PAG) + chave.substr(5);
    }
    if (!nomeSimples(nome)) return true;
    if (executarLinha(palavraChave(kw::DEL) + ", " + nome, -1) == 0) {
        // The emphasis the node's click put on its objects goes with them:
        // drawn over the sketch it would keep the deleted objects in sight.
        perfilRealcado.numElementos = 0;
        perfilRealcado.flags = 0;
        realceAtivo = 0;
        atualizarTela();
    }
    atualizarAposComando();
    return true;
}

void JanelaTramela::mostrarTree(int32_t modo) {
    if (modo == -1) {
        janela.mostrarPainelDireito(false);
    } else if (modo == 0) {
        const int i = tb(21).indice("r14");
        janela.mostrarPainelDireito(i != 0 && tb(21).valor(i));
    } else if (modo == 1) {
        janela.mostrarPainelDireito(true);
    }
}

void JanelaTramela::alternarVisualizacao(const std::string& chave, int32_t valor) {
    if (chave == "r14") {
        mostrarTree(valor ? 1 : -1);
    } else if (chave == "r15") {
        // The display state stored as a show statement; the button springs
        // back.
        plataforma::BarraFerramentas& barra = tb(21);
        const int botao = barra.indice(chave);
        if (botao) barra.definirValor(botao, false);
        arquivarVistaAtual();
    } else if (chave == "r22") {
        plataforma::CaixaLinha& caixa = janela.caixaTeclado();
        caixa.definirVisivel(valor != 0);
        tramela().txtTeclado.Visible = valor != 0;
        if (valor) caixa.darFoco();
    } else if (const std::string grupo = chaveDoBotao(chave); !grupo.empty()) {
        plataforma::Arvore& arvore = tramela().TreeView1;
        if (const int no = arvore.localizar(grupo); no >= 0) arvore.definirMarcado(no, valor != 0);
    }
    lerBotoesExibicao();
    redesenharEsboco();
}

void JanelaTramela::listarClick() {
    // The editor opens at the statement of the selected node.
    plataforma::Arvore& arvore = tramela().TreeView1;
    FrmEditor& editor = frmEditor();
    const std::string tag = arvore.tag(arvore.selecionado());
    if (!tag.empty()) {
        const int32_t n = static_cast<int32_t>(lerNumeroInicial(tag.substr(1)));
        const Programa& programa = documentoAtual.programa;
        if (n >= 1 && n <= programa.numLinhas && n < static_cast<int32_t>(programa.linhas.size())) {
            editor.ultimaPosicao = programa.linhas[static_cast<size_t>(n)].posicaoEditor - 1;
            editor.ultimoEvidenciado = static_cast<int32_t>(programa.linhas[static_cast<size_t>(n)].texto.size());
        } else if (n == 0) {
            editor.ultimaPosicao = 0;
            editor.ultimoEvidenciado = 0;
        }
    }
    editor.modificado = false;
    sincronizarEditor();
    if (editor.modificado) executarPrograma(-1, true);
    atualizarAposComando();
}

// ---------------------------------------------------------------- keyboard box

void JanelaTramela::txtTecladoKeyDown(int codigo) {
    if (codigo != 13) return;
    plataforma::CaixaLinha& caixa = janela.caixaTeclado();
    const std::string linha = caixa.texto();
    executarLinha(linha, -1);
    caixa.definirTexto("");
    atualizarAposComando();
}

// ---------------------------------------------------------------- drawing area

void JanelaTramela::redesenharEsboco() {
    plataforma::SuperficieImagem& area = janela.superficie();
    area.definirCorFundo(parametrosSistema.coresSistema[0]);
    prepararSuperficieEsboco(area.largura(), area.altura());
    if (!superficieDesenho) superficieDesenho = superficieEsboco_.get();
    redesenhar();
    janela.arvore().atualizar();
}

bool JanelaTramela::prepararSuperficieEsboco(int largura, int altura) {
    // A surface is never empty, so that the view always has proportions.
    largura = std::max(largura, 1);
    altura = std::max(altura, 1);
    if (superficieEsboco_ && superficieEsboco_->largura() == largura && superficieEsboco_->altura() == altura)
        return false;
    auto nova = std::make_unique<plataforma::SuperficieRaster>(largura, altura);
    // The new surface takes the old one's place, also as the surface drawn
    // on, unless another window is drawing elsewhere just now.
    if (!superficieDesenho || superficieDesenho == superficieEsboco_.get()) superficieDesenho = nova.get();
    janela.superficie().mostrarSuperficie(nova.get());
    superficieEsboco_ = std::move(nova);
    return true;
}

void JanelaTramela::redimensionarEsboco(int largura, int altura) {
    if (!prepararSuperficieEsboco(largura, altura)) return;
    if (superficieDesenho == superficieEsboco_.get()) redesenhar();
}

void JanelaTramela::mouseEsboco(plataforma::SuperficieImagem::EventoMouse evento, int botao, int shift, double x,
                                double y) {
    using Evento = plataforma::SuperficieImagem::EventoMouse;
    if (superficieDesenho != superficieEsboco_.get() || !superficieDesenho) return;
    switch (evento) {
        case Evento::pressionar: j0MouseDown(botao, shift, x, y); break;
        case Evento::mover: j0MouseMove(botao, shift, x, y); break;
        case Evento::soltar: j0MouseUp(botao, shift, x, y); break;
        case Evento::duploClique: break;
    }
}

void JanelaTramela::rodaEsboco(double passos, double x, double y) {
    if (superficieDesenho != superficieEsboco_.get() || !superficieDesenho || interpretador.executandoPrograma)
        return;
    // Each notch away from the user shows the drawing a quarter larger.
    ampliarNoPixel(std::pow(0.8, passos), x, y);
    redesenhar();
}

void JanelaTramela::atualizarAposComando() {
    janela.arvore().atualizar();
    atualizarTitulo();
    atualizarMenuRecentes();
}

// ---------------------------------------------------------------- manuals

std::vector<std::string> locaisDoManual() {
    // A copy in the installation's HELP folder first, so that a shop may keep
    // its own notes there; then the one installed with the program (beside
    // the program's folder, as the build tree has it too).
    const std::string programa = plataforma::pastaDoPrograma();
    std::vector<std::string> locais;
    if (!diretoriosSistema[7].empty()) locais.push_back(plataforma::juntarCaminho(diretoriosSistema[7], "manual.html"));
    locais.push_back(programa + "/../share/orvane/help/manual.html");
    locais.push_back(programa + "/share/orvane/help/manual.html");
    return locais;
}

void abrirManual(int32_t pagina, const std::string& nome) {
    if (nome.empty()) {
        // The program's own manual, in its window beside the drawing.
        const std::vector<std::string> locais = locaisDoManual();
        for (const std::string& local : locais) {
            if (!plataforma::existeArquivo(local)) continue;
            std::string motivo;
            if (!plataforma::JanelaAjuda::instancia().abrir(local, motivo))
                reportarErro(mensagemAcessoArquivo, local, motivo, "", true);
            return;
        }
        reportarErro(mensagemArquivoInexistente, locais[1], "", "", true);
        return;
    }
    const std::string& arquivo = nome;
    const std::string nativo = plataforma::caminhoNativo(arquivo);
    if (!plataforma::existeArquivo(nativo)) {
        reportarErro(mensagemArquivoInexistente, nativo, "", "", true);
        return;
    }
    // The reader gets the file as one argument, whatever blanks its path
    // holds; no shell sees it. The page is the reader's business. It is not
    // waited for and stays open after this program ends.
    (void)pagina;
    std::string motivo;
    if (!plataforma::iniciarProcessoIndependente(leitorManuais, {nativo}, motivo))
        reportarErro(mensagemAcessoArquivo, leitorManuais, motivo, "", true);
}

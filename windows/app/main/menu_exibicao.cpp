// The main window's display menu and switches, the document tree with its
// keys and list button, and the keyboard statement box.
#include "windows/app/main/janela_principal.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/geometry/arvore_elementos.h"
#include "statements/display/arvore_documento.h"
#include "statements/technology/estado_cl.h"
#include "kernel/geometry/formatacao.h"
#include "kernel/geometry/servicos_geometria.h"
#include "language/interpretador.h"
#include "language/servicos_janelas.h"
#include "model/documento.h"
#include "texts/erros.h"
#include "texts/texto.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "windows/app/main/estado_janela.h"
#include "platform/widgets/teclado.h"
#include "windows/editor/editor_programa.h"
#include "windows/editor/execucao_programa.h"
#include "windows/view/comando_mostrar.h"
#include "drawing/exibicao.h"
#include "drawing/imagem_fundo.h"
#include "drawing/redesenho.h"
#include "texts/codigo_mensagem.h"
#include "language/leitura_valores.h"

namespace {

constexpr CodigoMensagem mensagemPecaAplicada{1900};

struct ChaveExibicao {
    std::string_view arvore;
    const char* botao;
    // The button's number ("r4" is 4): its row of the "RDS" menu section.
    constexpr int32_t linhaMenu() const {
        int32_t n = 0;
        for (const char* c = botao + 1; *c != '\0'; ++c) n = n * 10 + (*c - '0');
        return n;
    }
};
constexpr ChaveExibicao chavesExibicao[] = {{"p", "r1"},     {"l", "r2"},    {"c", "r3"},     {"pf", "r4"},
                                            {"cnj", "r5"},   {"d", "r6"},    {"eixos", "r7"}, {"hach", "r10"},
                                            {"geo", "r20"},  {"tec", "r21"}};
static_assert(chavesExibicao[7].linhaMenu() == 10 && chavesExibicao[9].linhaMenu() == 21);

// The display switch of a tree key; null when the key has none.
const ChaveExibicao* exibicaoDaChave(std::string_view chave) {
    for (const auto& c : chavesExibicao)
        if (chave == c.arvore) return &c;
    return nullptr;
}
// The display bar's button of a display key (0 none). Its place is kept
// from the last search and used while the bar is the same and that place
// still holds the key (the bar's keys are unique), so the switch of every
// stored object does not search the bar.
int botaoExibicao(const plataforma::BarraFerramentas& barra, const ChaveExibicao& exibicao) {
    struct Guardado {
        const plataforma::BarraFerramentas* barra = nullptr;
        int botao = 0;
    };
    static std::array<Guardado, std::size(chavesExibicao)> guardados;
    Guardado& g = guardados[static_cast<size_t>(&exibicao - chavesExibicao)];
    if (g.barra == &barra && g.botao > 0 && barra.chave(g.botao) == exibicao.botao) return g.botao;
    g.barra = &barra;
    g.botao = barra.indice(exibicao.botao);
    return g.botao;
}

std::string chaveDoBotao(const std::string& botao) {
    for (const auto& c : chavesExibicao)
        if (botao == c.botao) return std::string(c.arvore);
    return "";
}

bool nomeSimples(const std::string& nome) {
    return !nome.empty() && std::all_of(nome.begin(), nome.end(), [](unsigned char c) { return std::isalnum(c); });
}

}  // namespace

void JanelaPrincipal::pressionarMostrarImagemFundo() {
    if (const int i = tb(22).indice("r5")) tb(22).definirValor(i, true);
}

void JanelaPrincipal::marcarBotaoExibicao(const std::string& chaveBotao) {
    const int i = tb(21).indice(chaveBotao);
    if (i) tb(21).definirValor(i, true);
    const int item = itemMenuDaLinha("RDS", static_cast<int32_t>(lerValorAposNome(chaveBotao)));
    if (item) janela.definirMenuMarcado(item, true);
    // The drawing follows the switch at once.
    lerBotoesExibicao();
}

void JanelaPrincipal::lerBotoesExibicao() {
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
// ---------------------------------------------------------------- document tree

void JanelaPrincipal::zerarTreeView() {
    // Changes still waiting in the journal belong to the tree being emptied.
    publicarAlteracoes();
    plataforma::Arvore& arvore = estadoProprio.TreeView1;
    arvoreDocumento = &arvore;
    arvore.definirVisivel(false);
    zerarArvoreDocumento(arvore);
    arvore.definirVisivel(true);
}

void JanelaPrincipal::montarTreeView() {
    zerarTreeView();
    const auto acrescentar = [](const TabelaElementos& tabela, const char* grupo) {
        for (size_t i = 1; i < tabela.size(); ++i) {
            const Elemento& e = tabela[i];
            if (e.tipo != 0 && e.marca >= 0 && !e.nome.empty()) classificarNoArvore(grupo, e.nome, e.definicao, "");
        }
    };
    acrescentar(documentoAtual.tabelaPontos, "p");
    acrescentar(documentoAtual.tabelaLinhas, "l");
    acrescentar(documentoAtual.tabelaCirculos, "c");
}

void JanelaPrincipal::marcarExibicaoNaArvore(const std::string& chave, bool marcado) {
    plataforma::Arvore& arvore = estadoProprio.TreeView1;
    const int no = arvore.localizar(chave);
    if (chave != "hach" && chave != "eixos" && no >= 0) arvore.definirMarcado(no, marcado);
    // Asked for every object a run stores (its own key and "geo"): the
    // switch is found in the table, not by reading its name.
    const ChaveExibicao* exibicao = exibicaoDaChave(chave);
    if (chave == "layer") documentoAtual.layersVisiveis = marcado ? -1 : 0;
    if (chave.starts_with("layer")) {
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
    if (exibicao) {
        plataforma::BarraFerramentas& barra = tb(21);
        if (const int i = botaoExibicao(barra, *exibicao)) barra.definirValor(i, marcado);
        if (const int item = itemMenuExibicao(exibicao->linhaMenu())) janela.definirMenuMarcado(item, marcado);
    }
}

void JanelaPrincipal::ligarNodes(const std::string& chave, bool valor) {
    ligarNosArvore(estadoProprio.TreeView1, chave, valor);
}

void JanelaPrincipal::treeNodeCheck(int no) {
    plataforma::Arvore& arvore = estadoProprio.TreeView1;
    const std::string chave = arvore.chave(no);
    const bool marcado = arvore.marcado(no);
    marcarExibicaoNaArvore(chave, marcado);
    if (chave != "geo" && chave != "tec" && marcado && arvore.pai(no) >= 0) arvore.definirMarcado(arvore.pai(no), true);
    redesenharEsboco();
}

bool JanelaPrincipal::treeKeyDown(int codigo) {
    plataforma::Arvore& arvore = estadoProprio.TreeView1;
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
    if (executarLinha(palavraChave(kw::DEL) + ", " + nome, ModoLinha::gravar) == 0) {
        // The emphasis the node's click put on its objects goes with them:
        // drawn over the sketch it would keep the deleted objects in sight.
        perfilRealcado.elementosAtivos = 0;
        perfilRealcado.flags = 0;
        realceAtivo = 0;
        atualizarTela();
    }
    atualizarAposComando();
    return true;
}

void JanelaPrincipal::mostrarTree(PainelArvore painel) {
    if (painel == PainelArvore::esconder) {
        janela.mostrarPainelDireito(false);
    } else if (painel == PainelArvore::comoBotao) {
        const int i = tb(21).indice("r14");
        janela.mostrarPainelDireito(i != 0 && tb(21).valor(i));
    } else {
        janela.mostrarPainelDireito(true);
    }
}

void JanelaPrincipal::alternarVisualizacao(const std::string& chave, int32_t valor) {
    if (chave == "r14") {
        mostrarTree(valor ? PainelArvore::mostrar : PainelArvore::esconder);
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
        estadoProprio.txtTeclado.Visible = valor != 0;
        if (valor) caixa.darFoco();
    } else if (const std::string grupo = chaveDoBotao(chave); !grupo.empty()) {
        plataforma::Arvore& arvore = estadoProprio.TreeView1;
        if (const int no = arvore.localizar(grupo); no >= 0) arvore.definirMarcado(no, valor != 0);
    }
    lerBotoesExibicao();
    redesenharEsboco();
}

void JanelaPrincipal::listarClick() {
    // The editor opens at the statement of the selected node.
    plataforma::Arvore& arvore = estadoProprio.TreeView1;
    EditorPrograma& editor = editorPrograma();
    const plataforma::VinculoNo vinculo = arvore.vinculo(arvore.selecionado());
    if (vinculo.tipo != plataforma::TipoNo::nenhum) {
        // The technology branch stands for no line: the editor opens at the start.
        const int64_t n = vinculo.linha;
        const Programa& programa = documentoAtual.programa;
        if (n >= 1 && n <= programa.ultimaLinha && n < static_cast<int64_t>(programa.linhas.size())) {
            editor.ultimaPosicao = programa.posicao(static_cast<size_t>(n)) - 1;
            editor.ultimoEvidenciado = static_cast<int32_t>(programa.linhas[static_cast<size_t>(n)].texto.size());
        } else if (n == 0) {
            editor.ultimaPosicao = 0;
            editor.ultimoEvidenciado = 0;
        }
    }
    editor.modificado = false;
    sincronizarEditor();
    if (editor.modificado) executarPrograma(-1, true);
    else selecionarTreeView2();
    atualizarAposComando();
}

void JanelaPrincipal::selecionarTreeView(const std::string& chave) {
    plataforma::Arvore& arvore = estadoProprio.TreeView1;
    const int no = arvore.localizar(chave);
    if (no < 0) return;
    arvore.selecionar(no);
    arvore.garantirVisivel(no);
    janela.arvore().atualizar();
}

void JanelaPrincipal::selecionarTreeView2() {
    const plataforma::TextoRico& rtb = editorPrograma().rtb;
    const std::string& texto = rtb.texto();
    const size_t inicio = static_cast<size_t>(std::clamp<int32_t>(rtb.selStart(), 0, static_cast<int32_t>(texto.size())));
    std::string procurado;
    if (rtb.selLength() >= 1) {
        procurado = texto.substr(inicio, static_cast<size_t>(rtb.selLength()));
    } else {
        const size_t fim = texto.find_first_of("\r\n", inicio);
        procurado = texto.substr(inicio, fim == std::string::npos ? std::string::npos : fim - inicio);
    }
    procurado = aparar(procurado);
    if (procurado.empty()) return;
    const Programa& p = documentoAtual.programa;
    const int32_t n = std::min<int32_t>(p.ultimaLinha, static_cast<int32_t>(p.linhas.size()) - 1);
    std::string chave, ultimaComTexto;
    for (int32_t i = 1; i <= n; ++i) {
        const RegistroLinha& linha = p.linhas[static_cast<size_t>(i)];
        if (linha.texto.find(procurado) == std::string::npos) continue;
        ultimaComTexto = linha.chaveNo;
        std::string compacta = linha.texto;
        removerEspacos(compacta);
        if (compacta.empty() || compacta[0] == '\'') continue;
        // The statement's name: before "=", else before ",", else all of it.
        size_t corte = compacta.find('=');
        if (corte == std::string::npos) corte = compacta.find(',');
        const std::string nome = compacta.substr(0, corte);
        if (procurado.find(nome) != std::string::npos) chave = linha.chaveNo;
    }
    if (chave.empty()) chave = ultimaComTexto;
    if (!chave.empty()) selecionarTreeView(chave);
}

// ---------------------------------------------------------------- keyboard box

namespace {

// What the sketch draws of the sheet: its outlines' elements, as numbers.
std::vector<double> desenhoDaChapa() {
    std::vector<double> r{static_cast<double>(estadoCorte.contornosChapa.size())};
    for (const Perfil& p : estadoCorte.contornosChapa) {
        r.push_back(p.elementosAtivos);
        for (int32_t k = 0; k < p.elementosAtivos && k < static_cast<int32_t>(p.elementos.size()); ++k) {
            const Elemento& e = p.elementos[static_cast<size_t>(k)];
            r.insert(r.end(), {static_cast<double>(e.tipo), e.x, e.y, e.raio, e.inicio, e.fim});
        }
    }
    return r;
}

}  // namespace


void JanelaPrincipal::txtTecladoKeyDown(int codigo) {
    // The box keeps the keys while it shows: Esc there cancels a waiting
    // pick as it does on the sketch.
    if (codigo == plataforma::teclaEsc && estadoProprio.interacao.estadoSelecao == -1) {
        estadoProprio.interacao.estadoSelecao = 2;
        return;
    }
    if (codigo != 13) return;
    plataforma::CaixaLinha& caixa = janela.caixaTeclado();
    const std::string linha = caixa.texto();
    const std::vector<double> chapaAntes = desenhoDaChapa();
    executarLinha(linha, ModoLinha::gravar);
    caixa.definirTexto("");
    // A typed statement draws the elements it stores; the sheet is no
    // element, so a sheet it set or changed is drawn by a redraw of the view.
    if (desenhoDaChapa() != chapaAntes) redesenhar();
    atualizarAposComando();
}

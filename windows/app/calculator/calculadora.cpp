// The calculator's rules on its window: what each key writes into the line,
// evaluation and transfer through the expression evaluator, the ten-step
// history, and the information keys that pick on the sketch.
#include "windows/app/calculator/calculadora.h"

#include <array>
#include <cctype>
#include <vector>

#include "windows/app/main/janela_principal.h"
#include "windows/app/dialogs/dialogo_parametros.h"
#include "windows/app/dialogs/janela_variaveis.h"
#include "windows/app/main/selecao_janela.h"
#include "windows/app/main/selecao_lista.h"
#include "kernel/geometry/formatacao.h"
#include "statements/geometry/entrada_pontos.h"
#include "language/expressoes.h"
#include "language/funcoes_formula.h"
#include "model/documento.h"
#include "windows/app/calculator/janela_calculadora.h"
#include "platform/widgets/teclado.h"
#include "platform/roteiro.h"
#include "texts/erros.h"
#include "texts/listas.h"
#include "windows/view/ferramentas_vista.h"
#include "drawing/redesenho.h"
#include "texts/codigo_mensagem.h"
#include "windows/app/main/estado_janela.h"
#include "windows/view/temporarios.h"

namespace {

struct EstadoCalculadora {
    std::string modo;                      // "cal", "calinfo", "" closed
    std::string resultado;                 // "" open, "-1" taken, "0" cancelled
    std::array<std::string, 10> historico; // position 9 the current line
    std::vector<std::vector<std::string>> variaveis;  // the variables page's cells
    int32_t maiorIndice = 0;               // largest value count - 1
    bool desfazendo = false;
    bool escrevendo = false;               // the line is being written by code
};
EstadoCalculadora estado;
bool cancelada = true;  // how the last showing ended

struct TeclaTexto {
    const char* tag;
    const char* legenda;
    int dica;  // general message, 0 none
};

// Digit and operator keys: the key inserts its text.
const std::array<TeclaTexto, 23> ff = {{
    {">", ">", 350}, {"<", "<", 351}, {"=", "=", 352}, {"PI", "PI", 353}, {"(", "(", 354}, {")", ")", 355},
    {"7", "7", 0},   {"4", "4", 0},   {"1", "1", 0},   {"8", "8", 0},     {"5", "5", 0},   {"2", "2", 0},
    {"9", "9", 0},   {"6", "6", 0},   {"3", "3", 0},   {"0", "0", 0},     {".", ".", 0},   {"^", "^", 360},
    {"-", "-", 361}, {"+", "+", 362}, {"/", "/", 363}, {"*", "*", 364},   {":", ":", 365},
}};

// Function keys: the key inserts its text and a closing parenthesis.
const std::array<TeclaTexto, 12> teclasDeFuncao = {{
    {"SQR(", "SQR", 370}, {"INT(", "INT", 371}, {"ABS(", "ABS", 372}, {"SGN(", "SGN", 373},
    {"SIN(", "SIN", 374}, {"ASN(", "ASN", 375}, {"COS(", "COS", 376}, {"ACS(", "ACS", 377},
    {"TAN(", "TAN", 378}, {"ATN(", "ATN", 379}, {"mil(", "mm", 380},  {"pol(", "\"", 381},
}};

// Command keys 0 to 25 (6 and 10 have no button): caption and tool tip;
// 11 to 25 are the information keys, whose caption is their tag.
struct TeclaComando {
    const char* legenda;
    int dica;
};
const std::array<TeclaComando, 26> teclasComando = {{
    {"CALC", 390}, {"|<<", 391}, {">>|", 392}, {"<<", 393},   {">>", 394},   {"=>", 395},  {"", 0},
    {"UNDO", 397}, {"<<", 398},  {"CLEAR", 399}, {"", 0},     {"al", 451},   {"cl", 452},  {"app", 453},
    {"all", 454},  {"r", 455},   {"d", 456},   {"ds", 457},   {"xp", 458},   {"yp", 459},  {"cpf", 460},
    {"dx", 461},   {"dy", 462},  {"apf", 463}, {"cgeo", 464}, {"appp", 465},
}};

std::string tagInformacao(int indice) { return teclasComando[static_cast<size_t>(indice)].legenda; }

std::string dica(int numero) { return numero ? obterMensagemGeral(static_cast<int32_t>(numero)) : std::string(); }

// The layout: columns and rows in twips, each row's keys from left to right.
std::vector<JanelaCalculadora::Tecla> teclasCalculadora() {
    constexpr std::array<int, 13> colunas = {120, 870, 1620, 2040, 2460, 2880, 3300, 3720, 4140, 4560, 4980, 5400, 5820};
    const int F = teclaFuncao, D = teclaDigito;
    const std::array<std::array<int, 13>, 4> linhas = {{
        {F + 0, F + 1, D + 0, D + 3, 1, D + 6, D + 9, D + 12, D + 17, D + 20, 11, 16, 21},
        {F + 2, F + 3, D + 1, D + 4, 2, D + 7, D + 10, D + 13, D + 18, D + 21, 12, 17, 22},
        {F + 4, F + 5, D + 2, D + 5, 3, D + 8, D + 11, D + 14, D + 19, D + 22, 13, 18, 23},
        {F + 6, F + 7, F + 10, F + 11, 4, D + 15, D + 16, 8, 9, -1, 14, 19, 24},
    }};
    std::vector<JanelaCalculadora::Tecla> teclas;
    const auto acrescentar = [&teclas](int id, int esquerda, int topo, int largura) {
        JanelaCalculadora::Tecla t;
        t.id = id;
        if (id >= teclaFuncao) {
            const TeclaTexto& k = teclasDeFuncao[static_cast<size_t>(id - teclaFuncao)];
            t.legenda = k.legenda;
            t.dica = dica(k.dica);
        } else if (id >= teclaDigito) {
            const TeclaTexto& k = ff[static_cast<size_t>(id - teclaDigito)];
            t.legenda = k.legenda;
            t.dica = dica(k.dica);
        } else {
            t.legenda = teclasComando[static_cast<size_t>(id)].legenda;
            t.dica = dica(teclasComando[static_cast<size_t>(id)].dica);
        }
        t.esquerda = esquerda;
        t.topo = topo;
        t.largura = largura;
        teclas.push_back(t);
    };
    for (size_t r = 0; r < linhas.size(); ++r)
        for (size_t c = 0; c < colunas.size(); ++c) {
            const int id = linhas[r][c];
            if (id < 0) continue;
            const bool larga = c < 2 && id >= teclaFuncao;
            acrescentar(id, colunas[c], 30 + static_cast<int>(r) * 360, id == 9 ? 825 : larga ? 735 : 405);
        }
    const int topo = 30 + 4 * 360;
    acrescentar(F + 8, 120, topo, 735);
    acrescentar(F + 9, 870, topo, 735);
    acrescentar(0, 1620, topo, 1245);
    acrescentar(5, 2880, topo, 1245);
    acrescentar(7, 4140, topo, 825);
    acrescentar(15, 4980, topo, 405);
    acrescentar(20, 5400, topo, 405);
    acrescentar(25, 5820, topo, 405);
    return teclas;
}

JanelaCalculadora& j() { return janelaCalculadora(); }

// The line becomes `texto` with the caret at `cursor`.
void escrever(const std::string& texto, size_t cursor) {
    j().definirTexto(texto);
    j().definirCursor(static_cast<int>(cursor));
}

// Replaces the selection (or nothing, at the caret) by `inserido`; the caret
// goes after it less `recuo`.
void inserirNoCursor(const std::string& inserido, bool substituirSelecao, const std::string& depois = "") {
    const std::string s = j().texto();
    const size_t p = std::min(static_cast<size_t>(j().posicaoCursor()), s.size());
    const size_t l = substituirSelecao ? static_cast<size_t>(j().comprimentoSelecao()) : 0;
    escrever(s.substr(0, p) + inserido + depois + s.substr(std::min(s.size(), p + l)), p + inserido.size());
}

void encerrarCalculadora(EstadoJanela& estadoDaJanela, const std::string& resultado) {
    estado.resultado = resultado;
    numElementosRealcados = 0;
    estadoDaJanela.interacao.estadoSelecao = 0;
    j().fechar();
}

void avaliarLinhaCalculadora() {
    std::string e = "(" + j().texto() + ")";
    if (avaliarExpressao(e, true) == 0) escrever(e, e.size());
}

void transferir(EstadoJanela& estadoDaJanela) {
    std::string s = j().texto();
    if (!s.empty() && !(s.front() == '(' && s.back() == ')') && !verificarNumero(s)) s = "(" + s + ")";
    escrever(s, s.size());
    std::string e = s;
    const bool avaliou = avaliarExpressao(e, true) == 0;
    // Inside a parameter dialog the expression goes to its row, and the
    // calculator's tab gives the rows back; the panel stays open.
    if (estado.modo == "par") {
        if (avaliou && objetoIndex != 0) {
            escrever(s, s.size());
            definirTextoObjetoAtual(s);
            voltarAbaParametros(abaAntesCalculadora);
        }
        return;
    }
    encerrarCalculadora(estadoDaJanela, "-1");
}

void aoMudarLinhaCalculadora(const std::string& texto) {
    if (estado.desfazendo) return;
    for (size_t i = 0; i + 1 < estado.historico.size(); ++i) estado.historico[i] = estado.historico[i + 1];
    estado.historico.back() = texto;
}

// A digit or operator key replaces the selection by its text; a function
// key puts its text and a closing parenthesis at the caret, the caret
// between them.
void ffClick(int indice) { inserirNoCursor(ff[static_cast<size_t>(indice)].tag, true); }
void fClick(int indice) { inserirNoCursor(teclasDeFuncao[static_cast<size_t>(indice)].tag, false, ")"); }

void ligarJanela(JanelaCalculadora& janela, EstadoJanela& estadoDaJanela) {
    janela.definirTeclas(teclasCalculadora());
    janela.aoTecla = [&estadoDaJanela](int id) {
        if (id >= teclaFuncao) fClick(id - teclaFuncao);
        else if (id >= teclaDigito) ffClick(id - teclaDigito);
        else clicarTeclaCalculadora(estadoDaJanela, id);
    };
    janela.aoMudar = aoMudarLinhaCalculadora;
    janela.aoTeclaLinha = [&estadoDaJanela](int codigo) {
        if (codigo == plataforma::teclaEnter) clicarTeclaCalculadora(estadoDaJanela, estado.modo == "cal" || estado.modo == "par" ? 5 : 0);
        else if (codigo == plataforma::teclaEsc) clicarTeclaCalculadora(estadoDaJanela, 10);
        else if (codigo == plataforma::teclaF1) abrirManual(1, "");
    };
    janela.aoOk = [&estadoDaJanela] {
        if (estado.modo == "calinfo") {
            avaliarLinhaCalculadora();
            encerrarCalculadora(estadoDaJanela, "-1");
        } else {
            transferir(estadoDaJanela);
        }
    };
    janela.aoEsc = [&estadoDaJanela] { encerrarCalculadora(estadoDaJanela, "0"); };
    // A variable clicked on the variables page goes into the line at the
    // caret, in place of the selection; the keys show again.
    janela.aoClicarVariavel = [](int linha, int coluna) {
        const std::string t = referenciaDaVariavel(estado.variaveis, estado.maiorIndice, linha, coluna);
        if (t.empty()) return;
        inserirNoCursor(t, true);
        j().definirAbaAtual(0);
        j().definirCursor(j().posicaoCursor());
    };
}

}  // namespace

JanelaCalculadora& janelaCalculadora() {
    static JanelaCalculadora* janela = [] {
        auto* nova = new JanelaCalculadora;
        // Built on first use, with nothing at hand: the calculator serves the
        // one window state, which its keys and its pick hand on.
        ligarJanela(*nova, estadoJanela());
        return nova;
    }();
    return *janela;
}

const std::string& modoCalculadora() { return estado.modo; }
void definirModoCalculadora(const std::string& modo) { estado.modo = modo; }

void carregarLinhaCalculadora(const std::string& texto) {
    j().definirTexto(texto);
    j().definirCursor(0, static_cast<int>(texto.size()));
}

void inserirNaLinhaCalculadora(const std::string& texto) { inserirNoCursor(texto, true); }

void definirLegendaCalculadora(const std::string& legenda) { j().definirLegenda(legenda); }

std::string showCalculadora(std::string& texto) {
    JanelaCalculadora& janela = j();
    const std::string legendaAntes = janela.legenda();
    // A calculator asked for during a parameter dialog gives the dialog its
    // mode back when it ends.
    const std::string modoAntes = estado.modo;
    if (texto == "INFO") {
        janela.definirLegenda("INFO");
        texto.clear();
        estado.modo = "calinfo";
    } else {
        estado.modo = "cal";
    }
    estado.resultado.clear();
    // The variables as the program left them, each time the calculator opens.
    estado.maiorIndice = carregarListaVariaveis(estado.variaveis);
    janela.definirVariaveis(estado.variaveis, obterMensagemGeral(950), obterMensagemGeral(951));
    janela.definirAbaVariaveisHabilitada(documentoAtual.numVariaveis() > 0);
    janela.definirAbaAtual(0);
    janela.definirTexto(texto);
    janela.definirCursor(0, static_cast<int>(texto.size()));
    janela.mostrarModal();
    texto = janela.texto();
    const std::string resultado = estado.resultado != "0" ? texto : std::string();
    cancelada = estado.resultado != "-1";
    estado.resultado.clear();
    estado.modo = modoAntes == "par" ? modoAntes : std::string();
    janela.definirLegenda(legendaAntes);
    return resultado;
}

bool calculadoraCancelada() {
    // Read once: a later question the calculator never showed (no window to
    // ask in) counts as cancelled, not as the OK of an older one.
    const bool foi = cancelada;
    cancelada = true;
    return foi;
}

void execUndo() {
    estado.desfazendo = true;
    for (size_t i = estado.historico.size() - 1; i >= 1; --i) estado.historico[i] = estado.historico[i - 1];
    escrever(estado.historico.back(), estado.historico.back().size());
    estado.desfazendo = false;
}

void clicarTeclaCalculadora(EstadoJanela& estadoDaJanela, int indice) {
    if (estado.modo == "calinfo" && indice == 5) indice = 0;
    const std::string s = j().texto();
    const size_t p = std::min(static_cast<size_t>(j().posicaoCursor()), s.size());
    const size_t l = static_cast<size_t>(j().comprimentoSelecao());
    switch (indice) {
    case 0: avaliarLinhaCalculadora(); break;
    case 1: j().definirCursor(0); break;
    case 2: j().definirCursor(static_cast<int>(s.size())); break;
    case 3:
        if (p >= 1) j().definirCursor(static_cast<int>(p - 1));
        break;
    case 4:
        if (p < s.size()) j().definirCursor(static_cast<int>(p + 1));
        break;
    case 5: transferir(estadoDaJanela); break;
    case 7: execUndo(); break;
    case 8:
        if (l > 0) escrever(s.substr(0, p) + s.substr(p + l), p);
        else if (p >= 1) escrever(s.substr(0, p - 1) + s.substr(p), p - 1);
        break;
    case 9:
        if (l > 0) escrever(s.substr(0, p) + s.substr(p + l), p);
        else escrever("", 0);
        break;
    case 10:
        if (estado.modo == "par") voltarAbaParametros(abaAntesCalculadora);
        else if (estado.modo == "calinfo" && !s.empty()) escrever("", 0);
        else encerrarCalculadora(estadoDaJanela, "0");
        break;
    default:
        if (indice >= 11 && indice <= 25) processarTecla(estadoDaJanela, tagInformacao(indice));
        break;
    }
}

void processarTecla(EstadoJanela& estadoDaJanela, const std::string& tag) {
    std::string maiusculo = tag;
    for (char& c : maiusculo) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    j().ocultar();
    const auto pick = [&estadoDaJanela](int32_t mascara) { return pedirSelecao(estadoDaJanela, mascara, ModoPrevia::nenhuma); };
    std::string r;
    int32_t n = 0;
    if (maiusculo == "DS" || maiusculo == "DX" || maiusculo == "DY" || maiusculo == "APP" || maiusculo == "ALL") {
        const int32_t mascara = maiusculo == "ALL" ? 2 : maiusculo == "APP" ? 129 : 135;
        n = pick(mascara);
        r = referenciaSelecionada;
        if (n > 0) {
            n = pick(mascara);
            if (n > 0) r += ", " + referenciaSelecionada;
        }
    } else if (maiusculo == "APPP") {
        n = pick(129);
        if (n > 0) {
            r = referenciaSelecionada;
            n = pick(129);
            if (n > 0) {
                r += ", " + referenciaSelecionada;
                n = pick(129);
                if (n > 0) r += ", " + referenciaSelecionada;
                else {
                    // Without a third point the origin is the pivot.
                    r = "(0, 0)," + r;
                    n = 1;
                }
            }
        }
    } else if (maiusculo == "CGEO") {
        // Lines, arcs and profiles picked into one list (with the snap bar's
        // chain and window keys); a cancel inserts nothing.
        capturarListaParaAgir(estadoDaJanela, 22, r, ModoPrevia::nenhuma, mensagemNadaNaLista);
        n = r.empty() ? 0 : 1;
    } else {
        const int32_t mascara = maiusculo == "AL" || maiusculo == "CL"   ? 6
                                : maiusculo == "R" || maiusculo == "D"   ? 4
                                : maiusculo == "XP" || maiusculo == "YP" ? 129
                                                                         : 16;
        n = pick(mascara);
        r = referenciaSelecionada;
    }
    j().reexibir();
    inserirNoCursor(n > 0 ? "(" + tag + ", " + r + ")" : std::string(), true);
    numElementosRealcados = 0;
    referenciaSelecionada.clear();
    apagarTemporarios();
}


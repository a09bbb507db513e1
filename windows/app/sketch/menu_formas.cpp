// The standard shapes of the shapes menu and bar: one table names, for each
// key, how its picks give the dialog's first values, its line builder (the
// dialog and the statement) and the reading of a stored line back into the
// dialog. Each shape has its named menu entry and line builder; the picks,
// the dialog and the re-edit are done once for all of them.
#include "windows/app/sketch/menu_formas.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "windows/app/dialogs/dialogo_parametros.h"
#include "windows/app/main/selecao_janela.h"
#include "kernel/geometry/formatacao.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "language/interpretador.h"
#include "model/angulos.h"
#include "model/documento.h"
#include "model/parametros_sistema.h"
#include "statements/geometry/entrada_pontos.h"
#include "statements/profiles/formas_circulares.h"
#include "statements/profiles/formas_curvas.h"
#include "statements/profiles/formas_elipse.h"
#include "statements/profiles/formas_espiral.h"
#include "statements/profiles/formas_padrao.h"
#include "statements/profiles/formas_poligono.h"
#include "statements/profiles/formas_pontos.h"
#include "statements/profiles/formas_texto.h"
#include "statements/profiles/secoes_catalogo.h"
#include "texts/texto.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "windows/view/previa_forma.h"

namespace {

// Mask of the picks that place a shape: points and notable points.
constexpr int32_t mascaraPontos = 129;
constexpr int32_t numRespostas = 22;

// What the two picks of a placed shape give: the reference of the first,
// and the second's offset from it along and across the shape's angle.
struct Escolhas {
    std::string referencia;
    double dx = 0, dy = 0, angulo = 0;
};

using Respostas = std::vector<std::string>;

std::string comprimento(double v) { return formatarComprimento(v); }

struct Forma {
    const char* chave;                      // the menu and bar key
    kw::Celula palavra, outraPalavra;       // the keywords of its lines
    ModoPrevia modo;                        // what follows the cursor at the second pick; nenhuma: no picks
    void (*padroes)(Respostas&, const Escolhas&);  // the dialog's first values
    // The line builder: the dialog (unless already shown), then the statement.
    bool (*montar)(Respostas&, std::string&, bool mostrado);
    Respostas (*ler)(const std::string&);   // a stored line's answers
};

// The dialog of section `secao` (unless already shown), then the statement
// composed from its answers; false when the dialog was cancelled.
bool montarComSecao(const char* secao, std::string (*compor)(Respostas&), Respostas& r, std::string& texto,
                    bool mostrado) {
    if (r.size() < numRespostas) r.resize(numRespostas);
    if (!mostrado) {
        std::string nomeSecao = secao, mascara;
        if (!mostrarDialogoParametros(nomeSecao, r, 0, mascara)) return false;
        if (r.size() < numRespostas) r.resize(numRespostas);
    }
    texto = compor(r);
    return true;
}

// The text shape's own dialog and statement (its entry adds the check of
// an empty text).
bool montarSecaoPFTXT(Respostas& r, std::string& texto, bool mostrado) {
    return montarComSecao("PFTXT", comporLinhaPFTXT, r, texto, mostrado);
}

void padroesRetanguloCanto(Respostas& r, const Escolhas& e) {
    r[1] = comprimento(e.dx);
    r[2] = comprimento(e.dy);
    r[3] = formatarAngulo(e.angulo);
    r[4] = e.referencia;
}
void padroesRetanguloCentro(Respostas& r, const Escolhas& e) {
    r[1] = comprimento(2 * e.dx);
    r[2] = comprimento(2 * e.dy);
    r[3] = formatarAngulo(e.angulo);
    r[4] = e.referencia;
}
void padroesSecao(Respostas& r, const Escolhas& e) {
    r[1] = formatarComprimento(e.dx, 3);
    r[2] = formatarComprimento(e.dy, 3);
    r[3] = comprimento(e.dx / 4);
    r[4] = comprimento(e.dy / 4);
    r[7] = formatarAngulo(e.angulo);
    r[8] = e.referencia;
}
void padroesCirculo(Respostas& r, const Escolhas& e) {
    r[1] = comprimento(2 * std::fabs(e.dx));
    r[2] = e.referencia;
}
void padroesOblongo(Respostas& r, const Escolhas& e) {
    double lx = 2 * std::fabs(e.dx), ly = 2 * std::fabs(e.dy), angulo = e.angulo;
    // The straight part lies along the longer side.
    if (lx < ly) {
        std::swap(lx, ly);
        angulo += meioPiSistema;
    }
    r[1] = comprimento(lx - ly);
    r[2] = formatarCoordenadaY(ly);
    r[3] = formatarAngulo(angulo);
    r[4] = e.referencia;
}
void padroesElipse(Respostas& r, const Escolhas& e) {
    r[1] = comprimento(2 * std::fabs(e.dx));
    r[2] = comprimento(2 * std::fabs(e.dy));
    r[3] = formatarAngulo(e.angulo);
    r[4] = e.referencia;
}
void padroesChaveta(Respostas& r, const Escolhas& e) {
    const double largura = 2 * std::fabs(e.dy);
    r[1] = comprimento(2 * largura);
    r[2] = comprimento(std::fabs(e.dx) - largura);
    r[3] = comprimento(largura);
    r[4].clear();
    r[5].clear();
    r[6] = formatarAngulo(e.angulo + (e.dx < 0 ? piSistema : 0));
    r[7] = e.referencia;
}
// The half moon and the sector: the chord across the picked corner.
void padroesMeiaLua(Respostas& r, const Escolhas& e, bool setor) {
    const double s = std::hypot(e.dx, e.dy);
    const bool positivo = e.dx * e.dy > 0;
    double angulo = e.angulo + (e.dx < 0 ? piSistema : 0);
    if (e.dx * e.dy < 0) angulo -= meioPiSistema;
    r[1] = comprimento(2 * s);
    if (setor) r[2] = comprimento(2 * (positivo ? std::fabs(e.dx) : std::fabs(e.dy)));
    else r[2] = comprimento(s + (positivo ? std::fabs(e.dx) : std::fabs(e.dy)));
    r[3].clear();
    r[4] = formatarAngulo(angulo);
    r[5] = e.referencia;
    r[6] = palavraChave(setor ? kw::FORMA_SETOR : kw::MEIALUA);
}
void padroesOblongoCircular(Respostas& r, const Escolhas& e) {
    const double s = std::hypot(e.dx, e.dy);
    const double largura = s / 2;
    r[1] = comprimento(s - largura / 2);
    r[2] = comprimento(largura);
    r[3] = formatarAngulo(calcularAnguloDoVetor(e.dx, e.dy));
    r[4] = formatarAngulo(e.angulo);
    r[5] = e.referencia;
}
void padroesParabola(Respostas& r, const Escolhas& e) {
    r[1] = comprimento(e.dx);
    r[2] = comprimento(e.dy);
    r[3] = formatarAngulo(e.angulo);
    r[4] = e.referencia;
    r[5] = "16";
}
// The shapes without picks start from the drawing's origin.
void padroesPoligono(Respostas& r, const Escolhas&) {
    if (r[3].empty()) r[3] = "(0, 0)";
    if (r[4].empty()) r[4] = "0";
}
void padroesEspiral(Respostas& r, const Escolhas&) {
    if (r[6].empty()) r[6] = "(0, 0)";
}
void padroesCame(Respostas& r, const Escolhas&) {
    if (r[5].empty()) r[5] = "(0, 0)";
}
void padroesCurva(Respostas& r, const Escolhas&) {
    // The curve of tangent circles is the form offered first.
    if (r[2].empty() && r[3].empty() && r[4].empty() && r[6].empty()) r[2] = "#";
}
void padroesTexto(Respostas& r, const Escolhas&) {
    if (r[8].empty()) r[8] = parametrosSistema.fonteTexto.nome;
}

const Forma formasPadrao[] = {
    {"r1", kw::PFRET, kw::PFRET, ModoPrevia::formaRetangulo, padroesRetanguloCanto,
     [](Respostas& r, std::string& t, bool m) { return montarLinhaPFRET(r, t, m, 1); }, lerRespostasPFRET},
    {"r14", kw::FORMA_RET, kw::FORMA_RET, ModoPrevia::formaRetanguloCentro, padroesRetanguloCentro,
     [](Respostas& r, std::string& t, bool m) { return montarLinhaPFRET(r, t, m, 13); }, lerRespostasPFRET},
    {"r2", kw::FORMA_CIR, kw::FORMA_CIR, ModoPrevia::formaCirculo, padroesCirculo, montarLinhaPFCIR, lerRespostasPFCIR},
    {"r3", kw::OBL, kw::OBL, ModoPrevia::formaOblongo, padroesOblongo, montarLinhaPFOBL, lerRespostasPFOBL},
    {"r4", kw::ELIP, kw::ELIP, ModoPrevia::formaElipse, padroesElipse, montarLinhaElipse, lerRespostasELIPSE},
    {"r5", kw::POLIG, kw::POLIG, ModoPrevia::nenhuma, padroesPoligono, montarLinhaPOLIGONO, lerRespostasPOLIGONO},
    {"r6", kw::CHAVETA, kw::CHAVETA, ModoPrevia::formaChaveta, padroesChaveta, montarLinhaPFCHAV, lerRespostasPFCHAV},
    {"r7", kw::MEIALUA, kw::MEIALUA, ModoPrevia::formaMeiaLua,
     [](Respostas& r, const Escolhas& e) { padroesMeiaLua(r, e, false); },
     [](Respostas& r, std::string& t, bool m) { return montarLinhaMeiaLua(r, t, m, 7); }, lerRespostasMeiaLua},
    {"r8", kw::FORMA_SETOR, kw::FORMA_SETOR, ModoPrevia::formaSetor,
     [](Respostas& r, const Escolhas& e) { padroesMeiaLua(r, e, true); },
     [](Respostas& r, std::string& t, bool m) { return montarLinhaMeiaLua(r, t, m, 8); }, lerRespostasMeiaLua},
    {"r9", kw::OBLCIR, kw::OBLCIR, ModoPrevia::formaOblongoCircular, padroesOblongoCircular, montarLinhaOBLCIR,
     lerRespostasOBLCIR},
    {"r10", kw::FORMA_PFI, kw::FORMA_PFI, ModoPrevia::formaSecaoI, padroesSecao,
     [](Respostas& r, std::string& t, bool m) { return montarLinhaPfCat(r, t, m, 5); }, lerRespostasPfCat},
    {"r11", kw::PFT, kw::PFT, ModoPrevia::formaSecaoT, padroesSecao,
     [](Respostas& r, std::string& t, bool m) { return montarLinhaPfCat(r, t, m, 6); }, lerRespostasPfCat},
    {"r12", kw::PFL, kw::PFL, ModoPrevia::formaSecaoL, padroesSecao,
     [](Respostas& r, std::string& t, bool m) { return montarLinhaPfCat(r, t, m, 7); }, lerRespostasPfCat},
    {"r13", kw::PARABOLA, kw::PARABOLA, ModoPrevia::formaRetangulo, padroesParabola, montarLinhaPARAB,
     lerRespostasPARABOLA},
    {"r15", kw::FORMA_ESP, kw::FORMA_ESP, ModoPrevia::nenhuma, padroesEspiral, montarLinhaESPIRAL, lerRespostasESPIRAL},
    {"r16", kw::TSINT, kw::TSINT, ModoPrevia::nenhuma, padroesEspiral, montarLinhaTSINT, lerRespostasTSINT},
    {"r17", kw::FORMA_CCT, kw::POLILINE, ModoPrevia::nenhuma, padroesCurva, montarLinhaCCT, lerRespostasCCT},
    {"r18", kw::PFTXT, kw::PFTXT, ModoPrevia::nenhuma, padroesTexto, montarSecaoPFTXT, lerRespostasPFTXT},
    {"r19", kw::CAME, kw::CAME, ModoPrevia::nenhuma, padroesCame, montarLinhaPFCAME, lerRespostasPFCAME},
};

const Forma* formaDaChave(const std::string& chave) {
    for (const Forma& f : formasPadrao)
        if (chave == f.chave) return &f;
    return nullptr;
}

// The shape of a stored statement: its second word; the curve's other forms
// (multiarc, spline) open the curve's dialog too.
const Forma* formaDaLinha(const std::string& instrucao) {
    LinhaPrograma linha;
    linha.texto = instrucao;
    if (analisarLinha(linha, false) != 0 || linha.tokensEmUso < 2) return nullptr;
    if (!ehPalavraChave(linha.token(1), kw::ELEM_PF)) return nullptr;
    const Token& t = linha.token(2);
    if (ehPalavraChave(t, kw::POLIARC) || ehPalavraChave(t, kw::SPLINE)) return formaDaChave("r17");
    for (const Forma& f : formasPadrao)
        if (ehPalavraChave(t, f.palavra) || ehPalavraChave(t, f.outraPalavra)) return &f;
    return nullptr;
}

// The shape's line builder with its dialog shown.
bool montarLinhaForma(const Forma& forma, Respostas& r, std::string& texto) { return forma.montar(r, texto, false); }

}  // namespace

// ----------------------------------------------------------------- the line builders

bool montarLinhaPFRET(std::vector<std::string>& r, std::string& texto, bool mostrado, int32_t variante) {
    if (variante == 13) return montarComSecao("PFRET2", [](Respostas& a) { return comporLinhaPFRET(a, 13); }, r, texto, mostrado);
    return montarComSecao("PFRET", [](Respostas& a) { return comporLinhaPFRET(a, 1); }, r, texto, mostrado);
}
bool montarLinhaPFCIR(std::vector<std::string>& r, std::string& texto, bool mostrado) {
    return montarComSecao("PFCIR", comporLinhaPFCIR, r, texto, mostrado);
}
bool montarLinhaPFOBL(std::vector<std::string>& r, std::string& texto, bool mostrado) {
    return montarComSecao("PFOBL", comporLinhaPFOBL, r, texto, mostrado);
}
bool montarLinhaElipse(std::vector<std::string>& r, std::string& texto, bool mostrado) {
    return montarComSecao("ELIPSE", comporLinhaElipse, r, texto, mostrado);
}
bool montarLinhaPOLIGONO(std::vector<std::string>& r, std::string& texto, bool mostrado) {
    return montarComSecao("POLIGONO", comporLinhaPOLIGONO, r, texto, mostrado);
}
bool montarLinhaPFCHAV(std::vector<std::string>& r, std::string& texto, bool mostrado) {
    return montarComSecao("PFCHAV", comporLinhaPFCHAV, r, texto, mostrado);
}
bool montarLinhaMeiaLua(std::vector<std::string>& r, std::string& texto, bool mostrado, int32_t variante) {
    return montarComSecao(variante == 8 ? "SETOR" : "MEIALUA", comporLinhaMeiaLua, r, texto, mostrado);
}
bool montarLinhaOBLCIR(std::vector<std::string>& r, std::string& texto, bool mostrado) {
    return montarComSecao("OBLCIR", comporLinhaOBLCIR, r, texto, mostrado);
}
bool montarLinhaPARAB(std::vector<std::string>& r, std::string& texto, bool mostrado) {
    return montarComSecao("PARAB", comporLinhaPARABOLA, r, texto, mostrado);
}
bool montarLinhaESPIRAL(std::vector<std::string>& r, std::string& texto, bool mostrado) {
    return montarComSecao("ESPIRAL", comporLinhaESPIRAL, r, texto, mostrado);
}
bool montarLinhaTSINT(std::vector<std::string>& r, std::string& texto, bool mostrado) {
    return montarComSecao("TSINT", comporLinhaTSINT, r, texto, mostrado);
}
bool montarLinhaCCT(std::vector<std::string>& r, std::string& texto, bool mostrado) {
    return montarComSecao("CCT", comporLinhaCCT, r, texto, mostrado);
}
bool montarLinhaPFCAME(std::vector<std::string>& r, std::string& texto, bool mostrado) {
    return montarComSecao("PFCAME", comporLinhaPFCAME, r, texto, mostrado);
}

bool montarLinhaPfCat(std::vector<std::string>& respostas, std::string& texto, bool mostrado, int32_t coluna) {
    if (coluna < 5 || coluna > 7) return false;
    if (respostas.size() < numRespostas) respostas.resize(numRespostas);
    if (!mostrado) {
        std::string secao = coluna == 5 ? "PFCATI" : coluna == 6 ? "PFCATT" : "PFCATL", mascara;
        if (!mostrarDialogoParametros(secao, respostas, 0, mascara)) return false;
        if (respostas.size() < numRespostas) respostas.resize(numRespostas);
    }
    texto = comporLinhaPfCat(respostas, coluna);
    return true;
}

namespace {

// The point of a pick: its reference, or the position where nothing was hit.
std::string referenciaDaEscolha(int32_t resultado) {
    if (resultado == 1 && !referenciaSelecionada.empty()) return referenciaSelecionada;
    return formatarPontoDoElemento(elementoAtual);
}

// The answers kept from one use of a shape to the next (the options and
// the values typed last).
Respostas& respostasDe(const Forma& forma) {
    static std::vector<Respostas> guardadas(std::size(formasPadrao), Respostas(numRespostas));
    return guardadas[static_cast<size_t>(&forma - formasPadrao)];
}

CodigoMensagem colocarForma(const Forma& forma) {
    Respostas& r = respostasDe(forma);
    CodigoMensagem resultado = 0;
    if (forma.modo == ModoPrevia::nenhuma) {
        r[0].clear();
        forma.padroes(r, Escolhas{});
        std::string texto;
        if (montarLinhaForma(forma, r, texto)) resultado = executarLinha(texto, ModoLinha::gravar);
        return resultado;
    }
    for (;;) {
        int32_t mascara = mascaraPontos;
        const int32_t primeira = pedirSelecao(estadoJanela(), mascara, ModoPrevia::nenhuma);
        if (primeira < 0) break;
        Escolhas e;
        e.referencia = referenciaDaEscolha(primeira);
        Elemento inicio = elementoAtual;
        mascara = mascaraPontos;
        iniciarPreviaForma(inicio);
        const int32_t segunda = pedirSelecao(estadoJanela(), mascara, forma.modo);
        // Shift moved the base point while the shape followed the cursor.
        if (baseDaFormaMovida()) {
            inicio = primeiraEscolhaDaForma();
            e.referencia = inicio.nome;
        }
        encerrarPreviaForma();
        if (segunda < 0) {
            resultado = 1;
            break;
        }
        // The offset along and across the shape's angle (which the preview
        // may have turned) in the frame of the origin in force.
        e.angulo = anguloForma;
        double giro = e.angulo;
        const Documento& d = documentoAtual;
        if (d.origemAtual >= 0 && static_cast<size_t>(d.origemAtual) < d.tabelaOrigens.size())
            giro += d.tabelaOrigens[static_cast<size_t>(d.origemAtual)].inicio;
        const double x = elementoAtual.x - inicio.x, y = elementoAtual.y - inicio.y;
        e.dx = x * std::cos(giro) + y * std::sin(giro);
        e.dy = y * std::cos(giro) - x * std::sin(giro);
        r[0].clear();
        forma.padroes(r, e);
        std::string texto;
        if (montarLinhaForma(forma, r, texto)) resultado = executarLinha(texto, ModoLinha::gravar);
        referenciaSelecionada.clear();
    }
    return resultado;
}

}  // namespace

// ----------------------------------------------------------------- the text shape

bool montarLinhaPFTXT(std::vector<std::string>& respostas, std::string& texto) {
    const Forma& forma = *formaDaChave("r18");
    if (respostas.size() < numRespostas) respostas.resize(numRespostas);
    forma.padroes(respostas, Escolhas{});
    if (!montarLinhaForma(forma, respostas, texto)) return false;
    // Without characters there is nothing to outline: no statement.
    if (aparar(respostas[1]).empty()) {
        texto.clear();
        return false;
    }
    return true;
}

CodigoMensagem pedirFormaPFTXT() {
    Respostas& r = respostasDe(*formaDaChave("r18"));
    r[0].clear();
    std::string texto;
    return montarLinhaPFTXT(r, texto) ? executarLinha(texto, ModoLinha::gravar) : 0;
}

bool editarLinhaPFTXT(const std::string& instrucao, std::string& novo) {
    Respostas r = lerRespostasPFTXT(instrucao);
    if (r.empty()) return false;
    if (r.size() < numRespostas) r.resize(numRespostas);
    if (r[20] == "#") r[0].clear();
    return montarLinhaPFTXT(r, novo);
}

// ----------------------------------------------------------------- the menu

// The menu entries of the shapes: the picks (for the shapes placed on the
// sketch), the dialog and the statement, with the shape's own builder.
CodigoMensagem pedirFormaDoisPontos(int32_t variante) {
    const char* chave = variante == 1    ? "r1"
                        : variante == 13 ? "r14"
                        : variante == 10 ? "r10"
                        : variante == 11 ? "r11"
                        : variante == 12 ? "r12"
                                         : nullptr;
    return chave ? colocarForma(*formaDaChave(chave)) : 0;
}
CodigoMensagem pedirFormaPFCIR() { return colocarForma(*formaDaChave("r2")); }
CodigoMensagem pedirFormaPFOBL() { return colocarForma(*formaDaChave("r3")); }
CodigoMensagem pedirFormaElipse() { return colocarForma(*formaDaChave("r4")); }
CodigoMensagem pedirFormaPOLIGONO() { return colocarForma(*formaDaChave("r5")); }
CodigoMensagem pedirFormaPFCHAV() { return colocarForma(*formaDaChave("r6")); }
CodigoMensagem pedirFormaMeiaLua(int32_t variante) {
    if (variante != 7 && variante != 8) return 0;
    return colocarForma(*formaDaChave(variante == 7 ? "r7" : "r8"));
}
CodigoMensagem pedirFormaOBLCIR() { return colocarForma(*formaDaChave("r9")); }
CodigoMensagem pedirParametrosPARAB() { return colocarForma(*formaDaChave("r13")); }
CodigoMensagem pedirFormaESPIRAL() { return colocarForma(*formaDaChave("r15")); }
CodigoMensagem pedirFormaTSINT() { return colocarForma(*formaDaChave("r16")); }
CodigoMensagem pedirFormaCCT() { return colocarForma(*formaDaChave("r17")); }
CodigoMensagem pedirFormaPFCAME() { return colocarForma(*formaDaChave("r19")); }

CodigoMensagem executarMenuFormas(const std::string& chave) {
    using Entrada = CodigoMensagem (*)();
    static const std::pair<const char*, Entrada> entradas[] = {
        {"r1", [] { return pedirFormaDoisPontos(1); }},   {"r14", [] { return pedirFormaDoisPontos(13); }},
        {"r10", [] { return pedirFormaDoisPontos(10); }}, {"r11", [] { return pedirFormaDoisPontos(11); }},
        {"r12", [] { return pedirFormaDoisPontos(12); }}, {"r2", pedirFormaPFCIR},
        {"r3", pedirFormaPFOBL},                          {"r4", pedirFormaElipse},
        {"r5", pedirFormaPOLIGONO},                       {"r6", pedirFormaPFCHAV},
        {"r7", [] { return pedirFormaMeiaLua(7); }},      {"r8", [] { return pedirFormaMeiaLua(8); }},
        {"r9", pedirFormaOBLCIR},                         {"r13", pedirParametrosPARAB},
        {"r15", pedirFormaESPIRAL},                       {"r16", pedirFormaTSINT},
        {"r17", pedirFormaCCT},                           {"r18", pedirFormaPFTXT},
        {"r19", pedirFormaPFCAME},
    };
    anguloForma = 0;
    for (const auto& [chaveEntrada, entrada] : entradas)
        if (chave == chaveEntrada) return entrada();
    return 0;
}

bool ehLinhaDeForma(const std::string& instrucao) { return formaDaLinha(instrucao) != nullptr; }

namespace {

// The dialog of the shape of line `instrucao` opened with the line's values,
// when the line is of one of the shapes of `chaves` (every shape when empty).
bool editarComForma(const std::string& instrucao, std::string& novo, std::initializer_list<const char*> chaves) {
    const Forma* forma = formaDaLinha(instrucao);
    if (!forma) return false;
    if (chaves.size() > 0 &&
        std::none_of(chaves.begin(), chaves.end(), [&](const char* c) { return std::string(c) == forma->chave; }))
        return false;
    if (forma == formaDaChave("r18")) return editarLinhaPFTXT(instrucao, novo);
    Respostas r = forma->ler(instrucao);
    if (r.empty()) return false;
    if (r.size() < numRespostas) r.resize(numRespostas);
    // A line whose name is PF0 takes a number of its own when the check
    // "Do not generate PF" is cleared.
    if (r[20] == "#") r[0].clear();
    return montarLinhaForma(*forma, r, novo);
}

}  // namespace

bool editarLinhaPFRET(const std::string& instrucao, std::string& novo) { return editarComForma(instrucao, novo, {"r1", "r14"}); }
bool editarLinhaPFCIR(const std::string& instrucao, std::string& novo) { return editarComForma(instrucao, novo, {"r2"}); }
bool editarLinhaPFOBL(const std::string& instrucao, std::string& novo) { return editarComForma(instrucao, novo, {"r3"}); }
bool editarLinhaELIPSE(const std::string& instrucao, std::string& novo) { return editarComForma(instrucao, novo, {"r4"}); }
bool editarLinhaPOLIGONO(const std::string& instrucao, std::string& novo) { return editarComForma(instrucao, novo, {"r5"}); }
bool editarLinhaPFCHAV(const std::string& instrucao, std::string& novo) { return editarComForma(instrucao, novo, {"r6"}); }
bool editarLinhaPARAB(const std::string& instrucao, std::string& novo) { return editarComForma(instrucao, novo, {"r13"}); }
bool editarLinhaESPIRAL(const std::string& instrucao, std::string& novo) { return editarComForma(instrucao, novo, {"r15"}); }
bool editarLinhaTSINT(const std::string& instrucao, std::string& novo) { return editarComForma(instrucao, novo, {"r16"}); }
bool editarLinhaCCT(const std::string& instrucao, std::string& novo) { return editarComForma(instrucao, novo, {"r17"}); }

bool editarLinhaForma(const std::string& instrucao, std::string& novo) {
    // Each statement goes to its own edit entry; the shapes without one
    // (half moon, sector, circular slot, the catalogue sections, the text and
    // the cam) open their dialogs the same way.
    using Editor = bool (*)(const std::string&, std::string&);
    static const std::pair<const char*, Editor> entradas[] = {
        {"r1", editarLinhaPFRET},     {"r14", editarLinhaPFRET},   {"r2", editarLinhaPFCIR},
        {"r3", editarLinhaPFOBL},     {"r4", editarLinhaELIPSE},   {"r5", editarLinhaPOLIGONO},
        {"r6", editarLinhaPFCHAV},    {"r13", editarLinhaPARAB},   {"r15", editarLinhaESPIRAL},
        {"r16", editarLinhaTSINT},    {"r17", editarLinhaCCT},
    };
    const Forma* forma = formaDaLinha(instrucao);
    if (!forma) return false;
    for (const auto& [chave, editor] : entradas)
        if (std::string(chave) == forma->chave) return editor(instrucao, novo);
    return editarComForma(instrucao, novo, {});
}

void pedirParametrosCONCPF(bool cancelarOriginais) {
    std::vector<std::string> r(4);
    for (;;) {
        std::string secao = "CONCPF", mascara;
        if (!mostrarDialogoParametros(secao, r, 0, mascara)) return;
        const std::string texto = comporLinhaCONCPF(r[1], !r[2].empty(), !r[3].empty(), cancelarOriginais);
        if (executarLinha(texto, ModoLinha::gravar) == 0) return;
    }
}

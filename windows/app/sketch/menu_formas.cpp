// The standard shapes of the shapes menu and bar: one table names, for each
// key, how its picks give the dialog's first values, its line builder (the
// dialog and the statement) and the reading of a stored line back into the
// dialog. Each shape has its named menu entry and line builder; the picks,
// the dialog and the re-edit are done once for all of them.
#include "windows/app/sketch/menu_formas.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "windows/app/dialogs/dialogo_parametros.h"
#include "windows/app/main/selecao_janela.h"
#include "kernel/geometry/formatacao.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "language/interpretador.h"
#include "language/linha.h"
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
    bool (*montar)(EstadoJanela&, Respostas&, std::string&, bool mostrado);
    Respostas (*ler)(const std::string&);   // a stored line's answers
};

// The dialog of section `secao` (unless already shown), then the statement
// composed from its answers; false when the dialog was cancelled.
bool montarComSecao(EstadoJanela& estado, const char* secao, std::string (*compor)(Respostas&), Respostas& r, std::string& texto,
                    bool mostrado) {
    if (r.size() < numRespostas) r.resize(numRespostas);
    if (!mostrado) {
        std::string nomeSecao = secao, mascara;
        if (!mostrarDialogoParametros(estado, nomeSecao, r, 0, mascara)) return false;
        if (r.size() < numRespostas) r.resize(numRespostas);
    }
    texto = compor(r);
    return true;
}

// The text shape's own dialog and statement (its entry adds the check of
// an empty text).
bool montarSecaoPFTXT(EstadoJanela& estado, Respostas& r, std::string& texto, bool mostrado) {
    return montarComSecao(estado, "PFTXT", comporLinhaPFTXT, r, texto, mostrado);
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
     [](EstadoJanela& estado, Respostas& r, std::string& t, bool m) { return montarLinhaPFRET(estado, r, t, m, 1); }, lerRespostasPFRET},
    {"r14", kw::FORMA_RET, kw::FORMA_RET, ModoPrevia::formaRetanguloCentro, padroesRetanguloCentro,
     [](EstadoJanela& estado, Respostas& r, std::string& t, bool m) { return montarLinhaPFRET(estado, r, t, m, 13); }, lerRespostasPFRET},
    {"r2", kw::FORMA_CIR, kw::FORMA_CIR, ModoPrevia::formaCirculo, padroesCirculo, montarLinhaPFCIR, lerRespostasPFCIR},
    {"r3", kw::OBL, kw::OBL, ModoPrevia::formaOblongo, padroesOblongo, montarLinhaPFOBL, lerRespostasPFOBL},
    {"r4", kw::ELIP, kw::ELIP, ModoPrevia::formaElipse, padroesElipse, montarLinhaElipse, lerRespostasELIPSE},
    {"r5", kw::POLIG, kw::POLIG, ModoPrevia::nenhuma, padroesPoligono, montarLinhaPOLIGONO, lerRespostasPOLIGONO},
    {"r6", kw::CHAVETA, kw::CHAVETA, ModoPrevia::formaChaveta, padroesChaveta, montarLinhaPFCHAV, lerRespostasPFCHAV},
    {"r7", kw::MEIALUA, kw::MEIALUA, ModoPrevia::formaMeiaLua,
     [](Respostas& r, const Escolhas& e) { padroesMeiaLua(r, e, false); },
     [](EstadoJanela& estado, Respostas& r, std::string& t, bool m) { return montarLinhaMeiaLua(estado, r, t, m, 7); }, lerRespostasMeiaLua},
    {"r8", kw::FORMA_SETOR, kw::FORMA_SETOR, ModoPrevia::formaSetor,
     [](Respostas& r, const Escolhas& e) { padroesMeiaLua(r, e, true); },
     [](EstadoJanela& estado, Respostas& r, std::string& t, bool m) { return montarLinhaMeiaLua(estado, r, t, m, 8); }, lerRespostasMeiaLua},
    {"r9", kw::OBLCIR, kw::OBLCIR, ModoPrevia::formaOblongoCircular, padroesOblongoCircular, montarLinhaOBLCIR,
     lerRespostasOBLCIR},
    {"r10", kw::FORMA_PFI, kw::FORMA_PFI, ModoPrevia::formaSecaoI, padroesSecao,
     [](EstadoJanela& estado, Respostas& r, std::string& t, bool m) { return montarLinhaPfCat(estado, r, t, m, 5); }, lerRespostasPfCat},
    {"r11", kw::PFT, kw::PFT, ModoPrevia::formaSecaoT, padroesSecao,
     [](EstadoJanela& estado, Respostas& r, std::string& t, bool m) { return montarLinhaPfCat(estado, r, t, m, 6); }, lerRespostasPfCat},
    {"r12", kw::PFL, kw::PFL, ModoPrevia::formaSecaoL, padroesSecao,
     [](EstadoJanela& estado, Respostas& r, std::string& t, bool m) { return montarLinhaPfCat(estado, r, t, m, 7); }, lerRespostasPfCat},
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
bool montarLinhaForma(EstadoJanela& estado, const Forma& forma, Respostas& r, std::string& texto) { return forma.montar(estado, r, texto, false); }

}  // namespace

// ----------------------------------------------------------------- the line builders

bool montarLinhaPFRET(EstadoJanela& estado, std::vector<std::string>& r, std::string& texto, bool mostrado, int32_t variante) {
    if (variante == 13) return montarComSecao(estado, "PFRET2", [](Respostas& a) { return comporLinhaPFRET(a, 13); }, r, texto, mostrado);
    return montarComSecao(estado, "PFRET", [](Respostas& a) { return comporLinhaPFRET(a, 1); }, r, texto, mostrado);
}
bool montarLinhaPFCIR(EstadoJanela& estado, std::vector<std::string>& r, std::string& texto, bool mostrado) {
    return montarComSecao(estado, "PFCIR", comporLinhaPFCIR, r, texto, mostrado);
}
bool montarLinhaPFOBL(EstadoJanela& estado, std::vector<std::string>& r, std::string& texto, bool mostrado) {
    return montarComSecao(estado, "PFOBL", comporLinhaPFOBL, r, texto, mostrado);
}
bool montarLinhaElipse(EstadoJanela& estado, std::vector<std::string>& r, std::string& texto, bool mostrado) {
    return montarComSecao(estado, "ELIPSE", comporLinhaElipse, r, texto, mostrado);
}
bool montarLinhaPOLIGONO(EstadoJanela& estado, std::vector<std::string>& r, std::string& texto, bool mostrado) {
    return montarComSecao(estado, "POLIGONO", comporLinhaPOLIGONO, r, texto, mostrado);
}
bool montarLinhaPFCHAV(EstadoJanela& estado, std::vector<std::string>& r, std::string& texto, bool mostrado) {
    return montarComSecao(estado, "PFCHAV", comporLinhaPFCHAV, r, texto, mostrado);
}
bool montarLinhaMeiaLua(EstadoJanela& estado, std::vector<std::string>& r, std::string& texto, bool mostrado, int32_t variante) {
    return montarComSecao(estado, variante == 8 ? "SETOR" : "MEIALUA", comporLinhaMeiaLua, r, texto, mostrado);
}
bool montarLinhaOBLCIR(EstadoJanela& estado, std::vector<std::string>& r, std::string& texto, bool mostrado) {
    return montarComSecao(estado, "OBLCIR", comporLinhaOBLCIR, r, texto, mostrado);
}
bool montarLinhaPARAB(EstadoJanela& estado, std::vector<std::string>& r, std::string& texto, bool mostrado) {
    return montarComSecao(estado, "PARAB", comporLinhaPARABOLA, r, texto, mostrado);
}
bool montarLinhaESPIRAL(EstadoJanela& estado, std::vector<std::string>& r, std::string& texto, bool mostrado) {
    return montarComSecao(estado, "ESPIRAL", comporLinhaESPIRAL, r, texto, mostrado);
}
bool montarLinhaTSINT(EstadoJanela& estado, std::vector<std::string>& r, std::string& texto, bool mostrado) {
    return montarComSecao(estado, "TSINT", comporLinhaTSINT, r, texto, mostrado);
}
bool montarLinhaCCT(EstadoJanela& estado, std::vector<std::string>& r, std::string& texto, bool mostrado) {
    return montarComSecao(estado, "CCT", comporLinhaCCT, r, texto, mostrado);
}
bool montarLinhaPFCAME(EstadoJanela& estado, std::vector<std::string>& r, std::string& texto, bool mostrado) {
    return montarComSecao(estado, "PFCAME", comporLinhaPFCAME, r, texto, mostrado);
}

bool montarLinhaPfCat(EstadoJanela& estado, std::vector<std::string>& respostas, std::string& texto, bool mostrado, int32_t coluna) {
    if (coluna < 5 || coluna > 7) return false;
    if (respostas.size() < numRespostas) respostas.resize(numRespostas);
    if (!mostrado) {
        std::string secao = coluna == 5 ? "PFCATI" : coluna == 6 ? "PFCATT" : "PFCATL", mascara;
        if (!mostrarDialogoParametros(estado, secao, respostas, 0, mascara)) return false;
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

CodigoMensagem colocarForma(EstadoJanela& estado, const Forma& forma) {
    Respostas& r = respostasDe(forma);
    CodigoMensagem resultado = 0;
    if (forma.modo == ModoPrevia::nenhuma) {
        r[0].clear();
        forma.padroes(r, Escolhas{});
        std::string texto;
        if (montarLinhaForma(estado, forma, r, texto)) resultado = executarLinha(texto, ModoLinha::gravar);
        return resultado;
    }
    for (;;) {
        int32_t mascara = mascaraPontos;
        const int32_t primeira = pedirSelecao(estado, mascara, ModoPrevia::nenhuma);
        if (primeira < 0) break;
        Escolhas e;
        e.referencia = referenciaDaEscolha(primeira);
        Elemento inicio = elementoAtual;
        mascara = mascaraPontos;
        iniciarPreviaForma(inicio);
        const int32_t segunda = pedirSelecao(estado, mascara, forma.modo);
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
        if (montarLinhaForma(estado, forma, r, texto)) resultado = executarLinha(texto, ModoLinha::gravar);
        referenciaSelecionada.clear();
    }
    return resultado;
}

}  // namespace

// ----------------------------------------------------------------- the text shape

bool montarLinhaPFTXT(EstadoJanela& estado, std::vector<std::string>& respostas, std::string& texto) {
    const Forma& forma = *formaDaChave("r18");
    if (respostas.size() < numRespostas) respostas.resize(numRespostas);
    forma.padroes(respostas, Escolhas{});
    if (!montarLinhaForma(estado, forma, respostas, texto)) return false;
    // Without characters there is nothing to outline: no statement.
    if (aparar(respostas[1]).empty()) {
        texto.clear();
        return false;
    }
    return true;
}

CodigoMensagem pedirFormaPFTXT(EstadoJanela& estado) {
    Respostas& r = respostasDe(*formaDaChave("r18"));
    r[0].clear();
    std::string texto;
    return montarLinhaPFTXT(estado, r, texto) ? executarLinha(texto, ModoLinha::gravar) : 0;
}


// ----------------------------------------------------------------- the menu

// The menu entries of the shapes: the picks (for the shapes placed on the
// sketch), the dialog and the statement, with the shape's own builder.
CodigoMensagem pedirFormaDoisPontos(EstadoJanela& estado, int32_t variante) {
    const char* chave = variante == 1    ? "r1"
                        : variante == 13 ? "r14"
                        : variante == 10 ? "r10"
                        : variante == 11 ? "r11"
                        : variante == 12 ? "r12"
                                         : nullptr;
    return chave ? colocarForma(estado, *formaDaChave(chave)) : 0;
}
CodigoMensagem pedirFormaPFCIR(EstadoJanela& estado) { return colocarForma(estado, *formaDaChave("r2")); }
CodigoMensagem pedirFormaPFOBL(EstadoJanela& estado) { return colocarForma(estado, *formaDaChave("r3")); }
CodigoMensagem pedirFormaElipse(EstadoJanela& estado) { return colocarForma(estado, *formaDaChave("r4")); }
CodigoMensagem pedirFormaPOLIGONO(EstadoJanela& estado) { return colocarForma(estado, *formaDaChave("r5")); }
CodigoMensagem pedirFormaPFCHAV(EstadoJanela& estado) { return colocarForma(estado, *formaDaChave("r6")); }
CodigoMensagem pedirFormaMeiaLua(EstadoJanela& estado, int32_t variante) {
    if (variante != 7 && variante != 8) return 0;
    return colocarForma(estado, *formaDaChave(variante == 7 ? "r7" : "r8"));
}
CodigoMensagem pedirFormaOBLCIR(EstadoJanela& estado) { return colocarForma(estado, *formaDaChave("r9")); }
CodigoMensagem pedirParametrosPARAB(EstadoJanela& estado) { return colocarForma(estado, *formaDaChave("r13")); }
CodigoMensagem pedirFormaESPIRAL(EstadoJanela& estado) { return colocarForma(estado, *formaDaChave("r15")); }
CodigoMensagem pedirFormaTSINT(EstadoJanela& estado) { return colocarForma(estado, *formaDaChave("r16")); }
CodigoMensagem pedirFormaCCT(EstadoJanela& estado) { return colocarForma(estado, *formaDaChave("r17")); }
CodigoMensagem pedirFormaPFCAME(EstadoJanela& estado) { return colocarForma(estado, *formaDaChave("r19")); }

CodigoMensagem executarMenuFormas(EstadoJanela& estado, const std::string& chave) {
    using Entrada = CodigoMensagem (*)(EstadoJanela&);
    static const std::pair<const char*, Entrada> entradas[] = {
        {"r1", [](EstadoJanela& estado) { return pedirFormaDoisPontos(estado, 1); }},   {"r14", [](EstadoJanela& estado) { return pedirFormaDoisPontos(estado, 13); }},
        {"r10", [](EstadoJanela& estado) { return pedirFormaDoisPontos(estado, 10); }}, {"r11", [](EstadoJanela& estado) { return pedirFormaDoisPontos(estado, 11); }},
        {"r12", [](EstadoJanela& estado) { return pedirFormaDoisPontos(estado, 12); }}, {"r2", pedirFormaPFCIR},
        {"r3", pedirFormaPFOBL},                          {"r4", pedirFormaElipse},
        {"r5", pedirFormaPOLIGONO},                       {"r6", pedirFormaPFCHAV},
        {"r7", [](EstadoJanela& estado) { return pedirFormaMeiaLua(estado, 7); }},      {"r8", [](EstadoJanela& estado) { return pedirFormaMeiaLua(estado, 8); }},
        {"r9", pedirFormaOBLCIR},                         {"r13", pedirParametrosPARAB},
        {"r15", pedirFormaESPIRAL},                       {"r16", pedirFormaTSINT},
        {"r17", pedirFormaCCT},                           {"r18", pedirFormaPFTXT},
        {"r19", pedirFormaPFCAME},
    };
    anguloForma = 0;
    for (const auto& [chaveEntrada, entrada] : entradas)
        if (chave == chaveEntrada) return entrada(estado);
    return 0;
}

bool ehLinhaDeForma(const std::string& instrucao) { return formaDaLinha(instrucao) != nullptr; }

namespace {

// The arguments of a statement as written (its parts after the name and the
// shape's keyword), trimmed.
std::vector<std::string> argumentosEscritos(const std::string& instrucao) {
    std::vector<std::string> partes;
    std::string separadores;
    separarPartesLinha(instrucao, partes, separadores);
    std::vector<std::string> argumentos;
    for (size_t k = 2; k < partes.size(); ++k)
        if (std::string p = aparar(partes[k]); !p.empty()) argumentos.push_back(std::move(p));
    return argumentos;
}

// The keyword of an argument as written: its leading letters in capitals.
std::string palavraDoArgumento(const std::string& argumento) {
    size_t n = 0;
    while (n < argumento.size() && std::isalpha(static_cast<unsigned char>(argumento[n]))) ++n;
    return maiusculas(argumento.substr(0, n));
}

// How a shape's dialog shows a stored line: the rows its reader fills, the
// point row, and the words of the line no row shows, which a re-edit writes
// back as they were.
struct LeituraForma {
    Respostas respostas;
    size_t indicePonto = 0;          // the point row; 0 when the shape has none
    std::string pontoMostrado;       // the point row made from the line's X and Y words
    std::string pontoEscrito;        // those words as written
    std::vector<std::string> restantes;
    bool representavel = true;       // false: the dialog would lose or change part of the line
};

// What the reader filled (`r`) from the line's head followed by one
// argument, beyond what it fills from the head alone (`base`): the rows that
// show that argument.
std::vector<size_t> linhasDoArgumento(const Respostas& r, const Respostas& base) {
    std::vector<size_t> linhas;
    for (size_t i = 1; i < r.size() && i < 20; ++i)
        if (!r[i].empty() && (i >= base.size() || r[i] != base[i])) linhas.push_back(i);
    return linhas;
}

// Whether `valor` is `item` or holds it as one of its comma-separated items.
bool contemItem(const std::string& valor, const std::string& item) {
    if (aparar(valor) == aparar(item)) return true;
    size_t de = 0;
    while (de <= valor.size()) {
        size_t ate = valor.find(',', de);
        if (ate == std::string::npos) ate = valor.size();
        if (aparar(valor.substr(de, ate - de)) == aparar(item)) return true;
        de = ate + 1;
    }
    return false;
}

LeituraForma lerLinhaForma(const Forma& forma, const std::string& instrucao) {
    LeituraForma l;
    l.respostas = forma.ler(instrucao);
    if (l.respostas.empty()) {
        l.representavel = false;
        return l;
    }
    if (l.respostas.size() < numRespostas) l.respostas.resize(numRespostas);
    std::vector<std::string> partes;
    std::string separadores;
    separarPartesLinha(instrucao, partes, separadores);
    if (partes.size() < 2) {
        l.representavel = false;
        return l;
    }
    const std::string cabeca = palavraChave(kw::ELEM_PF) + "1, " + aparar(partes[1]);
    const Respostas base = forma.ler(cabeca);
    const std::string pontoProva = palavraChave(kw::ELEM_P) + "1";
    const Respostas comPontoProva = forma.ler(cabeca + ", " + pontoProva);
    for (size_t i : linhasDoArgumento(comPontoProva, base))
        if (comPontoProva[i] == pontoProva) l.indicePonto = i;
    std::string x, y;
    bool comPonto = false;
    const std::string palavraX = palavraChave(kw::PONTO_X), palavraY = palavraChave(kw::PONTO_Y);
    for (const std::string& argumento : argumentosEscritos(instrucao)) {
        // The X and Y words place a shape that has a point row, whether its
        // reader takes them (a rectangle) or not (a circle): both show as
        // that row, together, below.
        const std::string palavra = palavraDoArgumento(argumento);
        if (l.indicePonto != 0 && palavra == palavraX && x.empty()) {
            x = argumento;
            continue;
        }
        if (l.indicePonto != 0 && palavra == palavraY && y.empty()) {
            y = argumento;
            continue;
        }
        const Respostas sozinho = forma.ler(cabeca + ", " + argumento);
        const std::vector<size_t> linhas = linhasDoArgumento(sozinho, base);
        for (size_t i : linhas) {
            // The row shows what the word alone gives it, or holds it as one
            // item of its list: a second word for a row of one value (D10,
            // D20) would be lost.
            if (!contemItem(l.respostas[i], sozinho[i])) l.representavel = false;
            if (i == l.indicePonto) comPonto = true;
        }
        if (!linhas.empty()) continue;
        l.restantes.push_back(argumento);
    }
    if (!x.empty() && !y.empty()) {
        // The position the X and Y words give shows in the point row; a
        // point named beside them as well is more than the row can hold.
        if (comPonto) l.representavel = false;
        const size_t nx = palavraChave(kw::PONTO_X).size(), ny = palavraChave(kw::PONTO_Y).size();
        l.pontoMostrado = "(" + aparar(x.substr(nx)) + ", " + aparar(y.substr(ny)) + ")";
        l.pontoEscrito = x + ", " + y;
        l.respostas[l.indicePonto] = l.pontoMostrado;
    } else if (!x.empty() || !y.empty()) {
        // One of the two alone is no point the row can show.
        l.representavel = false;
    }
    return l;
}

// The dialog of the shape of line `instrucao` opened with the line's values,
// when the line is of one of the shapes of `chaves` (every shape when empty).
// Confirmed unchanged, the line comes back as it was written; changed, the
// words no row shows are written back after the composed statement.
bool editarComForma(EstadoJanela& estado, const std::string& instrucao, std::string& novo, std::initializer_list<const char*> chaves) {
    const Forma* forma = formaDaLinha(instrucao);
    if (!forma) return false;
    if (chaves.size() > 0 &&
        std::none_of(chaves.begin(), chaves.end(), [&](const char* c) { return std::string(c) == forma->chave; }))
        return false;
    LeituraForma leitura = lerLinhaForma(*forma, instrucao);
    if (leitura.respostas.empty()) return false;
    Respostas& r = leitura.respostas;
    // A line whose name is PF0 takes a number of its own when the check
    // "Do not generate PF" is cleared.
    if (r[20] == "#") r[0].clear();
    const bool texto = forma == formaDaChave("r18");
    if (texto) forma->padroes(r, Escolhas{});
    Respostas semMudanca = r;
    if (!(texto ? montarLinhaPFTXT(estado, r, novo) : montarLinhaForma(estado, *forma, r, novo))) return false;
    std::string comoEstava;
    forma->montar(estado, semMudanca, comoEstava, true);
    if (novo == comoEstava) {
        novo = instrucao;
        return true;
    }
    if (leitura.indicePonto != 0 && !leitura.pontoMostrado.empty() && r[leitura.indicePonto] == leitura.pontoMostrado) {
        r[leitura.indicePonto] = leitura.pontoEscrito;
        forma->montar(estado, r, novo, true);
    }
    for (const std::string& palavra : leitura.restantes) novo += ", " + palavra;
    return true;
}

}  // namespace

bool editarLinhaPFRET(EstadoJanela& estado, const std::string& instrucao, std::string& novo) { return editarComForma(estado, instrucao, novo, {"r1", "r14"}); }
bool editarLinhaPFCIR(EstadoJanela& estado, const std::string& instrucao, std::string& novo) { return editarComForma(estado, instrucao, novo, {"r2"}); }
bool editarLinhaPFOBL(EstadoJanela& estado, const std::string& instrucao, std::string& novo) { return editarComForma(estado, instrucao, novo, {"r3"}); }
bool editarLinhaELIPSE(EstadoJanela& estado, const std::string& instrucao, std::string& novo) { return editarComForma(estado, instrucao, novo, {"r4"}); }
bool editarLinhaPOLIGONO(EstadoJanela& estado, const std::string& instrucao, std::string& novo) { return editarComForma(estado, instrucao, novo, {"r5"}); }
bool editarLinhaPFCHAV(EstadoJanela& estado, const std::string& instrucao, std::string& novo) { return editarComForma(estado, instrucao, novo, {"r6"}); }
bool editarLinhaPARAB(EstadoJanela& estado, const std::string& instrucao, std::string& novo) { return editarComForma(estado, instrucao, novo, {"r13"}); }
bool editarLinhaESPIRAL(EstadoJanela& estado, const std::string& instrucao, std::string& novo) { return editarComForma(estado, instrucao, novo, {"r15"}); }
bool editarLinhaTSINT(EstadoJanela& estado, const std::string& instrucao, std::string& novo) { return editarComForma(estado, instrucao, novo, {"r16"}); }
bool editarLinhaCCT(EstadoJanela& estado, const std::string& instrucao, std::string& novo) { return editarComForma(estado, instrucao, novo, {"r17"}); }

bool editarLinhaPFTXT(EstadoJanela& estado, const std::string& instrucao, std::string& novo) { return editarComForma(estado, instrucao, novo, {"r18"}); }

bool linhaDeFormaRepresentavel(const std::string& instrucao) {
    const Forma* forma = formaDaLinha(instrucao);
    return forma && lerLinhaForma(*forma, instrucao).representavel;
}

bool editarLinhaForma(EstadoJanela& estado, const std::string& instrucao, std::string& novo) {
    // Each statement goes to its own edit entry; the shapes without one
    // (half moon, sector, circular slot, the catalogue sections, the text and
    // the cam) open their dialogs the same way.
    using Editor = bool (*)(EstadoJanela&, const std::string&, std::string&);
    static const std::pair<const char*, Editor> entradas[] = {
        {"r1", editarLinhaPFRET},     {"r14", editarLinhaPFRET},   {"r2", editarLinhaPFCIR},
        {"r3", editarLinhaPFOBL},     {"r4", editarLinhaELIPSE},   {"r5", editarLinhaPOLIGONO},
        {"r6", editarLinhaPFCHAV},    {"r13", editarLinhaPARAB},   {"r15", editarLinhaESPIRAL},
        {"r16", editarLinhaTSINT},    {"r17", editarLinhaCCT},
    };
    const Forma* forma = formaDaLinha(instrucao);
    if (!forma) return false;
    for (const auto& [chave, editor] : entradas)
        if (std::string(chave) == forma->chave) return editor(estado, instrucao, novo);
    return editarComForma(estado, instrucao, novo, {});
}

void pedirParametrosCONCPF(EstadoJanela& estado, bool cancelarOriginais) {
    std::vector<std::string> r(4);
    for (;;) {
        std::string secao = "CONCPF", mascara;
        if (!mostrarDialogoParametros(estado, secao, r, 0, mascara)) return;
        const std::string texto = comporLinhaCONCPF(r[1], !r[2].empty(), !r[3].empty(), cancelarOriginais);
        if (executarLinha(texto, ModoLinha::gravar) == 0) return;
    }
}

// Typed point entry and pick registration.
#include "statements/geometry/entrada_pontos.h"

#include <cmath>

#include "kernel/geometry/elementos.h"
#include "kernel/geometry/formatacao.h"
#include "vocabulary/celulas_palavras.h"
#include "language/expressoes.h"
#include "language/funcoes_formula.h"
#include "vocabulary/palavras_chave.h"
#include "platform/interacao.h"
#include "model/documento.h"
#include "texts/caixa_erro.h"
#include "texts/erros.h"
#include "texts/texto.h"
#include "language/leitura_valores.h"

// Turns typed coordinates into a registered pick and fills the boxes of the numeric dialog. Dialog
// answers come from a connected hook or, without one, from the platform's interaction object.
// Typed text is checked box by box, assembled into a single point expression and evaluated; the
// name that comes back is looked up in the point table before registrarSelecao updates the shared
// pick state. The parameter panel takes the same hook-or-platform route, and its LMA screen copies
// three answers into valoresDialogoMA.
std::array<std::string, 3> valoresDialogoMA;

namespace servicosEntrada {
// Each hook is tested before its call, because calling an empty std::function throws
// std::bad_function_call.
std::function<void(DialogoXY&)> mostrarDialogoXY;
std::function<bool(const std::string&, std::vector<std::string>&)> perguntarParametros;
std::function<void(bool)> habilitarBotoesDigitacao;
std::function<double(double)> ajustarXNaGrade;
std::function<double(double)> ajustarYNaGrade;
std::function<void()> limparTemporarios;
}  // namespace servicosEntrada

namespace {

using namespace servicosEntrada;

constexpr CodigoMensagem mensagemNaoNumero{3701};

// Scales, rounds and scales back: with casasDecimais at 3, 1.23456 becomes 1234.56, then 1235,
// then 1.235. Halves go away from zero.
double arredondarDecimais(double v) {
    const double escala = std::pow(10.0, casasDecimais);
    return std::round(v * escala) / escala;
}

void mostrarXY(DialogoXY& dialogo) {
    if (mostrarDialogoXY) {
        mostrarDialogoXY(dialogo);
        return;
    }
    const plataforma::RespostaDialogo resposta = plataforma::interacao().dialogo(
        "xy", "", dialogo.tecla[0] + "\n" + dialogo.tecla[1] + "\n" + dialogo.tecla[2]);
    // Returning here leaves tagOk unset, which digitarCoordenadas treats as a cancel.
    if (!resposta.respondido) return;
    const std::vector<std::string> textos = resposta.linhas();
    for (size_t i = 0; i < dialogo.valor.size() && i < textos.size(); ++i) dialogo.valor[i] = textos[i];
    if (resposta.botao != 0) dialogo.tagOk = "ok";
}

bool mostrarParametros(const std::string& chave, std::vector<std::string>& respostas) {
    if (perguntarParametros) return perguntarParametros(chave, respostas);
    const plataforma::RespostaDialogo resposta = plataforma::interacao().dialogo("parametros", chave, "");
    if (!resposta.respondido || resposta.botao == 0) return false;
    const std::vector<std::string> textos = resposta.linhas();
    // Answers shift up by one, so respostas[0] is left untouched. The vector is not grown: surplus
    // lines are dropped, and slots without a line keep their pre-filled value.
    for (size_t i = 0; i < textos.size() && i + 1 < respostas.size(); ++i) respostas[i + 1] = aparar(textos[i]);
    return true;
}

void apagar() {
    if (limparTemporarios) limparTemporarios();
}

}  // namespace

void registrarSelecao(const Elemento& e, const std::string& referencia) {
    elementoAtual = e;
    referenciaSelecionada = referencia;
    // Measured from the previous pick, so this must come before the loop below overwrites
    // cursorElementos.
    const double dx = e.x - cursorElementos[1].x, dy = e.y - cursorElementos[1].y;
    const double a = anguloForma;
    // Rotates the displacement by -anguloForma into the form's own axes: at 90 degrees, dx = 0 and
    // dy = 5 give u = 5 and v = 0.
    const double u = dx * std::cos(a) + dy * std::sin(a);
    const double v = dy * std::cos(a) - dx * std::sin(a);
    deslocamentoFormaX = ajustarXNaGrade ? ajustarXNaGrade(u) : arredondarDecimais(u);
    deslocamentoFormaY = ajustarYNaGrade ? ajustarYNaGrade(v) : arredondarDecimais(v);
    // Both slots receive the new point, so the next pick's displacement starts from here. Their
    // nome becomes the reference text instead of the element's own name.
    for (int i = 0; i < 2; ++i) {
        cursorElementos[static_cast<size_t>(i)] = e;
        cursorElementos[static_cast<size_t>(i)].nome = referencia;
    }
}

bool digitarCoordenadas(EntradaCoordenadas entrada) {
    DialogoXY dialogo;
    const bool cartesiano = entrada == EntradaCoordenadas::cartesianas;
    dialogo.tecla[0] = palavraChave(cartesiano ? kw::PONTO_X : kw::PONTO_M);
    dialogo.tecla[1] = palavraChave(cartesiano ? kw::PONTO_Y : kw::PONTO_A);
    dialogo.tecla[2] = palavraChave(kw::PONTO_P);
    // An empty number is 0: the empty boxes say so.
    dialogo.vazio[0] = dialogo.vazio[1] = "0";
    if (habilitarBotoesDigitacao) habilitarBotoesDigitacao(false);
    mostrarXY(dialogo);
    // Enabled again before the result is examined, so that no return below leaves the buttons
    // disabled.
    if (habilitarBotoesDigitacao) habilitarBotoesDigitacao(true);
    if (dialogo.tagOk != "ok") {
        apagar();
        return false;
    }
    const std::string a1 = aparar(dialogo.valor[0]);
    const std::string a2 = aparar(dialogo.valor[1]);
    const std::string base = aparar(dialogo.valor[2]);
    // A coordinate box holds a number or an expression of one. A plain word
    // (no group, list or index: those are references and queries, which say
    // themselves why they fail) that gives no number is refused as what it
    // is, not as a missing element.
    for (size_t i = 0; i < 2; ++i) {
        const std::string& valor = i == 0 ? a1 : a2;
        if (valor.empty() || valor.find_first_of("(),[]") != std::string::npos) continue;
        std::string numero = "(" + valor + ")";
        CodigoMensagem resultado = 0;
        {
            // Lives only for this block, so the suspension has ended when reportarErro runs below.
            const SuspensaoCaixasDeErro semCaixas;
            resultado = avaliarExpressao(numero, false);
        }
        if (resultado != 0 || !verificarNumero(aparar(numero))) {
            reportarErro(mensagemNaoNumero, valor, "", dialogo.tecla[i], true);
            apagar();
            return false;
        }
    }

    std::string t;
    if (a1.find(',') != std::string::npos && ehReferenciaDePonto(a1)) {
        // a point reference typed or pasted into the first box
        if (cartesiano && a2.empty()) t = a1;
    } else if (!(a1.empty() && a2.empty() && !base.empty())) {
        // (a base point with both boxes empty is taken as it is)
        const std::string v1 = a1.empty() ? "0" : a1;
        const std::string v2 = a2.empty() ? "0" : a2;
        // Cartesian 10 with an empty second box gives "10,0"; polar entry puts each caption before
        // its value, as in "M50,A30" for captions M and A.
        t = cartesiano ? v1 + "," + v2 : dialogo.tecla[0] + v1 + "," + dialogo.tecla[1] + v2;
    }
    if (!t.empty()) t = "(" + t + ")";
    // With base P3, "(10,0)" becomes "(pr,P3,(10,0))"; a base alone is evaluated as typed.
    if (!base.empty()) t = t.empty() ? base : "(pr," + base + "," + t + ")";

    // Copied before avaliarExpressao replaces t with its result, so the pick keeps the expression
    // as entered.
    const std::string referencia = t;
    bool registrado = false;
    if (!t.empty() && avaliarExpressao(t, true) == 0) {
        const std::string nome = maiusculas(aparar(t));
        const std::string& palavraPonto = palavraChave(kw::ELEM_P);
        const std::string resto = nome.size() > palavraPonto.size() ? nome.substr(palavraPonto.size()) : "";
        // "P12" yields 12 when the point keyword is P; a result of another form yields 0, which
        // the range test below rejects. That test also precedes the narrowing to int32_t.
        const long n = !palavraPonto.empty() && nome.rfind(palavraPonto, 0) == 0 && verificarNumero(resto)
                           ? arredondarParaPar(lerValorDecimal(resto))
                           : 0;
        // The result must name a point of the table, not merely look like
        // one: a deleted point is refused like a missing one.
        const Elemento ponto = n >= 1 && n <= limiteElementos ? obterElementoPLC(tipoPonto, static_cast<int32_t>(n), false)
                                                              : Elemento{};
        if (ponto.tipo != tipoVazio) {
            registrarSelecao(ponto, referencia);
            registrado = true;
        }
    }
    apagar();
    return registrado;
}

bool pedirParametros(const std::string& chave, std::vector<std::string>& respostas) {
    return mostrarParametros(chave, respostas);
}

bool pedirParametrosLMA() {
    std::vector<std::string> respostas(8);
    if (!mostrarParametros("LMA", respostas)) return false;
    // Answers 1 to 3 go to boxes 0 to 2 and later ones are ignored. A cancelled screen has already
    // returned, leaving the earlier values in place.
    for (size_t i = 0; i < valoresDialogoMA.size(); ++i) valoresDialogoMA[i] = respostas[i + 1];
    return true;
}

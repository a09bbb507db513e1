// The apply parameters written into and read back from their parameter
// tables' answers.
#include "statements/nesting/parametros_aplicacao.h"

#include <cmath>

#include "kernel/geometry/formatacao.h"
#include "model/angulos.h"
#include "model/parametros_sistema.h"
#include "statements/nesting/aplicacao.h"
#include "statements/technology/estado_cl.h"
#include "language/leitura_valores.h"

namespace {

// Doubles as two marks: guardarSeLido takes it as "answer not evaluated", and
// preencherRespostasAplicacao takes it as "angle step not set yet".
constexpr double naoLido = 999999;

// Both functions index the answers with these numbers. The highest, 42, lies below
// slotsParametrosAplicacao (51), so after the resize the direct r[n] writes stay in bounds.
enum Slot : size_t {
    sNaoGerarPf = 30, sEscala = 31, sAngulo = 32, sEspelharX = 33, sEspelharY = 34, sExpandir = 35, sMargem = 36,
    sPassoAngulo = 37, sPassoX = 38, sPassoY = 39, sTolerancia = 40, sMoverAplicar = 41, sPreencherChapa = 42
};

// The settings' angle step, radians, and X grid step, millimetres.
double passoAnguloConfiguracao() { return parametrosSistema.passoAngular / 180 * piSistema; }
// The X and Y steps both fall back on this one value.
double passoGradeConfiguracao() { return parametrosSistema.passoGradeX * parametrosSistema.fatorUnidade; }

// A slot past the end reads as empty text, so a short answer array counts as blank fields. The
// static string keeps the returned reference valid.
const std::string& slot(const std::vector<std::string>& r, size_t n) {
    static const std::string vazio;
    return n < r.size() ? r[n] : vazio;
}

// A flag slot: "#" set, "" clear; the parameter becomes -1 or its "off" value.
void marcar(std::vector<std::string>& r, size_t n, int32_t& parametro, int32_t desligado) {
    // With an "off" value of 0 any nonzero parameter counts as set; with 1, as for the mirrors,
    // only a negative one does. So expand 1 becomes -1 and "#", while mirror 1 stays 1 and "", and
    // mirror 0 becomes 1.
    const bool ligado = parametro < 0 || (desligado == 0 && parametro != 0);
    parametro = ligado ? -1 : desligado;
    r[n] = ligado ? "#" : "";
}

// A value read from an answer: kept as it was when the answer does not evaluate.
void guardarSeLido(double& parametro, double lido) {
    if (lido != naoLido) parametro = lido;
}

}  // namespace

std::string escreverEscalaAplicacao(double escala) { return formatarNumero(escala, "...3.."); }

// Defaults and normalised flags go into the shared state as well as the text, so they hold even
// when the answers are never read back.
void preencherRespostasAplicacao(std::vector<std::string>& r) {
    if (r.size() < slotsParametrosAplicacao) r.resize(slotsParametrosAplicacao);
    EstadoAplicacao& e = estadoAplicacao;
    if (e.escalaAplicacao == 0) e.escalaAplicacao = 1;
    r[sEscala] = escreverEscalaAplicacao(e.escalaAplicacao);
    r[sAngulo] = formatarAngulo(e.anguloAplicacao);
    marcar(r, sEspelharX, e.espelharXAplicacao, 1);
    marcar(r, sEspelharY, e.espelharYAplicacao, 1);
    marcar(r, sExpandir, e.expandirAplicacao, 0);
    // Zero means unset here, so a margin stored as 0 from a blank answer returns as the sheet's
    // margin at the next fill.
    if (estadoCorte.margemColisao == 0) estadoCorte.margemColisao = estadoCorte.margemPadraoChapa;
    r[sMargem] = formatarComprimento(estadoCorte.margemColisao, 3);
    r[sTolerancia] = formatarComprimento(e.toleranciaColisao, 3);
    // Tested against the mark and not 0, so an angle step of 0 is kept, unlike the X and Y steps.
    if (e.passoAnguloAplicacao == naoLido) e.passoAnguloAplicacao = passoAnguloConfiguracao();
    r[sPassoAngulo] = formatarAngulo(e.passoAnguloAplicacao);
    if (e.passoXAplicacao == 0) e.passoXAplicacao = passoGradeConfiguracao();
    r[sPassoX] = formatarComprimento(e.passoXAplicacao);
    if (e.passoYAplicacao == 0) e.passoYAplicacao = passoGradeConfiguracao();
    r[sPassoY] = formatarComprimento(e.passoYAplicacao);
    marcar(r, sNaoGerarPf, e.naoGerarPfAplicacao, 0);
    // Any nonzero mode is written as "1", so a mode of 2 would read back as 1.
    r[sMoverAplicar] = e.modoMoverAplicar != 0 ? "1" : "0";
}

void lerRespostasAplicacao(const std::vector<std::string>& r) {
    EstadoAplicacao& e = estadoAplicacao;
    // Typed "10+5" is passed on as "(10+5)". The callers test for blank text first, so "()" is
    // never evaluated.
    const auto entre = [](const std::string& t) { return "(" + t + ")"; };
    guardarSeLido(e.escalaAplicacao, avaliarNumero(slot(r, sEscala)));
    guardarSeLido(e.anguloAplicacao, lerAngulo(slot(r, sAngulo)));
    e.espelharXAplicacao = slot(r, sEspelharX).empty() ? 1 : -1;
    e.espelharYAplicacao = slot(r, sEspelharY).empty() ? 1 : -1;
    e.expandirAplicacao = slot(r, sExpandir).empty() ? 0 : -1;
    if (slot(r, sMargem).empty()) estadoCorte.margemColisao = 0;
    else guardarSeLido(estadoCorte.margemColisao, lerComprimento(slot(r, sMargem)));
    if (slot(r, sPassoAngulo).empty()) e.passoAnguloAplicacao = passoAnguloConfiguracao();
    else guardarSeLido(e.passoAnguloAplicacao, lerAngulo(slot(r, sPassoAngulo)));
    if (slot(r, sPassoX).empty()) e.passoXAplicacao = passoGradeConfiguracao();
    else guardarSeLido(e.passoXAplicacao, lerComprimento(entre(slot(r, sPassoX))));
    if (slot(r, sPassoY).empty()) e.passoYAplicacao = passoGradeConfiguracao();
    else guardarSeLido(e.passoYAplicacao, lerComprimento(entre(slot(r, sPassoY))));
    // A blank tolerance keeps the previous value, whereas a blank margin becomes 0 and blank steps
    // return to the settings.
    if (!slot(r, sTolerancia).empty()) guardarSeLido(e.toleranciaColisao, lerComprimento(entre(slot(r, sTolerancia))));
    e.naoGerarPfAplicacao = slot(r, sNaoGerarPf).empty() ? 0 : -1;
    e.modoMoverAplicar = static_cast<int32_t>(std::lround(lerValorDecimal(slot(r, sMoverAplicar))));
    // Slot 42 is only read: preencherRespostasAplicacao does not write it.
    preencherChapaAplicacao = slot(r, sPreencherChapa).empty() ? 0 : -1;
}

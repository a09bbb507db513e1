// The stop key and the progress display.
#include "language/interrupcao.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "kernel/geometry/formatacao.h"
#include "language/interpretador.h"
#include "model/linha_corrente.h"
#include "platform/interacao.h"
#include "texts/erros.h"
#include "texts/listas.h"

EstadoParada estadoParada;
bool perguntandoInterrupcao = false;
bool progressoTravado = false;
int32_t progressoTotal = 0;
int32_t progressoAtual = 0;

bool testarTeclaInterrupcao() { return plataforma::interacao().teclaParada(); }

bool perguntarInterrupcao() {
    // The busy-cursor timer and the progress calls may both poll while the
    // question is shown.
    if (perguntandoInterrupcao) return false;
    perguntandoInterrupcao = true;
    bool parar = false;
    if (testarTeclaInterrupcao()) {
        // Without windows nobody answers, and the run goes on.
        const int resposta = plataforma::interacao().pergunta(obterMensagemGeral(1501), plataforma::Botoes::simNao, tituloSistema,
                                                             plataforma::respostaNao);
        if (resposta == plataforma::respostaSim) {
            plataforma::interacao().definirCursor(plataforma::Cursor::lapis);
            estadoParada.abortado = true;
            atualizarProgresso(0, 0, false);
            parar = true;
        } else {
            estadoParada.abortado = false;
        }
    }
    perguntandoInterrupcao = false;
    return parar;
}

void verificarInterrupcao() {
    if (!linhaCorrente.executandoPrograma && !interpretador.executandoLinha) return;
    if (estadoParada.adiada) {
        estadoParada.adiada = false;
        throw ErroInterrupcao();
    }
    if (perguntarInterrupcao()) throw ErroInterrupcao();
}

void verificarInterrupcaoAdiada() {
    if (linhaCorrente.executandoPrograma && perguntarInterrupcao()) estadoParada.adiada = true;
}

namespace {

// The percentage text of the progress display. A run updates the display at
// every line, and formatting the text each time cost more than a short
// statement; the text is the value rounded to tenths, so it is kept while the
// value stays clear of a half-way point of the same tenth.
const std::string& textoPercentual(double porcento) {
    static std::string texto;
    static double decimosDoTexto = std::nan("");  // the rounded tenths `texto` shows; NaN none
    const double decimos = porcento * 10;
    const double arredondado = std::floor(decimos + 0.5);
    const bool longeDaMetade = std::fabs(decimos - arredondado) < 0.4999;
    if (longeDaMetade && arredondado == decimosDoTexto) return texto;
    texto = formatarNumero(porcento, "...1..") + " %";
    decimosDoTexto = longeDaMetade ? arredondado : std::nan("");
    return texto;
}

}  // namespace

bool atualizarProgresso(int32_t atual, int32_t total, bool travar) {
    plataforma::Interacao& usuario = plataforma::interacao();
    // While the 3D simulation window is shown, its own bar takes the display's place.
    if (servicosProgresso::barraSimulacaoOGL) {
        const int32_t percentual =
            total < 1 ? -1 : static_cast<int32_t>(std::clamp<int64_t>(int64_t{atual} * 100 / total, 0, 100));
        if (servicosProgresso::barraSimulacaoOGL(percentual)) {
            if (total < 1) progressoTravado = false;
            verificarInterrupcao();
            return estadoParada.abortado;
        }
    }
    if (total < 1) {
        progressoTravado = false;
        usuario.limparProgresso();
    } else if (travar || !progressoTravado) {
        progressoTravado = travar;
        usuario.mostrarProgresso();
        if (total >= atual) {
            const double fracao = static_cast<double>(atual) / total;
            usuario.desenharProgresso(textoPercentual(fracao * 100), fracao);
        }
    }
    verificarInterrupcao();
    return estadoParada.abortado;
}

namespace servicosProgresso {
std::function<bool(int32_t)> barraSimulacaoOGL;
}  // namespace servicosProgresso

bool iniciarProgresso(int32_t n) {
    plataforma::Interacao& usuario = plataforma::interacao();
    if (n < 0) {
        progressoTotal = 0;
        progressoAtual = 0;
    } else if (n >= 1) {
        usuario.mostrarProgresso();
        progressoTotal = n;
        progressoAtual = 0;
        usuario.limparProgresso();
    } else if (progressoTotal >= progressoAtual) {
        ++progressoAtual;
        // The picture is 100 units wide, so the percentage is the filled width.
        const double porcento = progressoTotal > 0 ? static_cast<double>(progressoAtual) / progressoTotal * 100 : 0;
        usuario.desenharProgresso(formatarNumero(porcento, ".2.10.") + " %", porcento / 100);
    }
    return estadoParada.abortado;
}

void ocultarProgresso() { atualizarProgresso(0, 0, false); }

void devolverCursor() {
    plataforma::interacao().definirCursor(linhaCorrente.executandoPrograma ? plataforma::Cursor::ocupado
                                                                           : plataforma::Cursor::lapis);
}

void liberarProgresso() {
    progressoTravado = false;
    verificarInterrupcao();
}

// The cut statement: the prepared element range of a profile finished with
// the cutting-head tilt angles, or a smooth curve sampled through a point
// set, and the cut record that points at the range.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <iterator>
#include <vector>

#include "kernel/nucleo/nucleo_pontos.h"
#include "kernel/nucleo/vetor_plano.h"
#include "language/interpretador.h"
#include "language/parametros.h"
#include "model/angulos.h"
#include "platform/arquivos_numerados.h"
#include "statements/technology/arquivos_trabalho.h"
#include "statements/technology/estado_cl.h"
#include "statements/technology/interpretador_cl.h"
#include "statements/technology/mensagens_tecnologia.h"
#include "vocabulary/celulas_tecnologia.h"
#include "texts/erros.h"
#include "texts/texto.h"

namespace {

// Turns a cut statement into one cut record that names a range of prepared records.
// executarCorteCL reads the words into the shared estadoCorte, resolves the reference and then
// takes one of two paths. A profile goes through prepararElementosCorte, which copies its records
// to the end of the element file with tilt angles, and a point set goes through
// gerarCurvaConjunto, which appends sampled curve points to CONJUNTO. Both paths leave the new
// range in primeiroRegistroContorno and ultimoRegistroContorno, replacing the source range, and
// report failure through falhaCurvaConjunto.
constexpr double pi = piSistema;
// Marks a value the statement did not give. It is compared exactly, which works because 999999 has
// an exact form in both float and double.
constexpr double ausente = 999999;


// The tilt of the cutting head for a displacement component between the top
// and the bottom contour, in degrees within (-180, 180].
float anguloInclinacao(double componente) {
    // Elements whose lower contour lies right under the upper one (a zero
    // component of either sign, nearly every element of a cut) tilt the head
    // alike: the last tilts are kept with the bits they were worked out from
    // and given again for the same bits.
    struct Lembrada {
        uint64_t espessura = 0, componente = 0, tolerancias[3] = {};
        float angulo = 0;
        // Keeps a slot that was never filled from matching a key whose bits are all zero.
        bool valida = false;
    };
    thread_local Lembrada lembradas[4];
    thread_local size_t proxima = 0;
    const Tolerancias tolerancias = toleranciasEmVigor();
    const uint64_t espessura = std::bit_cast<uint64_t>(estadoCorte.espessuraChapa);
    // Comparing bits keeps +0.0 and -0.0 apart, so each takes its own slot and gets back exactly
    // the result worked out for it.
    const uint64_t bits = std::bit_cast<uint64_t>(componente);
    const uint64_t t[3] = {std::bit_cast<uint64_t>(tolerancias.calculo), std::bit_cast<uint64_t>(tolerancias.geometrica),
                           std::bit_cast<uint64_t>(tolerancias.sistema)};
    for (const Lembrada& l : lembradas)
        if (l.valida && l.componente == bits && l.espessura == espessura && l.tolerancias[0] == t[0] &&
            l.tolerancias[1] == t[1] && l.tolerancias[2] == t[2])
            return l.angulo;
    double a = calcularAnguloDoVetor(estadoCorte.espessuraChapa, componente, tolerancias);
    // Angles above half a turn become negative: 350 degrees comes out as -10.
    if (a > pi) a -= 2 * pi;
    Lembrada& nova = lembradas[proxima];
    // The slots are refilled in turn, so a fifth distinct key replaces the oldest entry, however
    // recently it was read.
    proxima = (proxima + 1) % std::size(lembradas);
    nova = {espessura, bits, {t[0], t[1], t[2]}, static_cast<float>(a * 180 / pi), true};
    return nova.angulo;
}

// A range of the element file cut the other way: the 8-character text of
// its first record moves to its last, and the bevel angles change sign (the
// elements themselves are read backwards by the cut).
bool inverterPerfilNoArquivo(int32_t primeiro, int32_t ultimo) {
    RegistroElementoPRF3 a, b;
    if (!lerRegistroPRF3(arquivoPRF3, primeiro, a) || !lerRegistroPRF3(arquivoPRF3, ultimo, b)) return false;
    std::copy(std::begin(a.texto8), std::end(a.texto8), std::begin(b.texto8));
    std::fill(std::begin(a.texto8), std::end(a.texto8), ' ');
    // The last record is written second on purpose: in a range of one record both copies go to the
    // same place, and the copy holding the text must be the one that stays.
    if (!gravarRegistroPRF3(arquivoPRF3, primeiro, a) || !gravarRegistroPRF3(arquivoPRF3, ultimo, b)) return false;
    // Each record is read again here, so the text just moved is kept. The loop counts upwards and
    // needs primeiro <= ultimo.
    for (int32_t r = primeiro; r <= ultimo; ++r) {
        RegistroElementoPRF3 e;
        if (!lerRegistroPRF3(arquivoPRF3, r, e)) return false;
        // Zero has no sign to change, and the absent marker must stay recognisable, which -999999
        // would not be.
        if (e.valorExtra == 0 || e.valorExtra == 999999.0f) continue;
        e.valorExtra = -e.valorExtra;
        if (!gravarRegistroPRF3(arquivoPRF3, r, e)) return false;
    }
    return true;
}

// Copies the prepared range of a profile after the last range, with the tilt
// angles at each element's end; the first record carries the cut's marks and
// repetitions as it is written (no second write). False after a read or
// write failure.
bool prepararElementosCorte() {
    // The source bounds are saved first because primeiroRegistroContorno and
    // ultimoRegistroContorno are about to describe the copy.
    estadoCorte.registroInicioCorte = estadoCorte.primeiroRegistroContorno;
    estadoCorte.registroFimCorte = estadoCorte.ultimoRegistroContorno;
    // A zero bound means there is no range to copy. This is not a failure: executarCorteCL answers
    // naoAplicavel when the first record is zero.
    if (estadoCorte.registroInicioCorte == 0 || estadoCorte.registroFimCorte == 0) return true;
    estadoCorte.registroAtualPRF3 = estadoCorte.proximoRegistroPRF3;
    estadoCorte.primeiroRegistroContorno = estadoCorte.registroAtualPRF3;
    // A range given backwards is read downwards but still written upwards: 12 to 9 reads 12, 11,
    // 10, 9 into four consecutive new records.
    const int32_t passo = estadoCorte.registroInicioCorte <= estadoCorte.registroFimCorte ? 1 : -1;
    Vetor tangente;
    for (int32_t r = estadoCorte.registroInicioCorte;; r += passo) {
        RegistroElementoPRF3 e;
        if (!lerRegistroPRF3(arquivoPRF3, r, e)) return false;
        const Vetor fimA{e.fimA[0], e.fimA[1]};
        if (e.tipoA == 2) {
            tangente = fimA - Vetor{e.inicioA[0], e.inicioA[1]};
        } else if (e.tipoA == 3) {
            const double sinal = e.geometriaA[2] < 0 ? -1 : 1;
            // The radius at the end point turned a quarter left, and reversed for a negative
            // radius. With centre (0, 0), end (10, 0) and a positive radius the tangent is (0,
            // 10).
            tangente = sinal * Vetor{-(fimA.y - e.geometriaA[1]), fimA.x - e.geometriaA[0]};
        }
        if (e.tipoA < 2) {
            e.anguloNormal = e.anguloTangencial = 0;
        } else {
            // How far the lower contour's end lies from the upper one's. It is split below into a
            // part along the travel and a part across it, positive to the right. With tangent (10,
            // 0) and offset (1, -2), tangencial is 1 and normal is 2. A tangent of no length gives
            // 0 for both instead of a division by zero.
            const Vetor desvio = Vetor{e.fimB[0], e.fimB[1]} - fimA;
            const double t = comprimento(tangente);
            const double tangencial = t > 0 ? (desvio.x * tangente.x + desvio.y * tangente.y) / t : 0;
            const double normal = t > 0 ? (desvio.x * tangente.y - desvio.y * tangente.x) / t : 0;
            e.anguloNormal = anguloInclinacao(normal);
            e.anguloTangencial = anguloInclinacao(tangencial);
        }
        if (r == estadoCorte.registroInicioCorte) {
            e.marcaTecnologia = static_cast<int16_t>(estadoCorte.marcaTecnologiaContorno);
            // 'N' when registroCL[3] was not given, otherwise the side. registroCL[1] already
            // holds the signed code set by executarCorteCL, so only its sign is tested.
            e.compensacao = estadoCorte.registroCL[3] == ausente ? 'N' : (estadoCorte.registroCL[1] >= 0 ? 'D' : 'E');
            // The repetitions belong to the profile's first prepared element.
            e.repeticao = static_cast<int16_t>(estadoCorte.repeticaoContorno[0]);
            e.repeticoes = static_cast<int16_t>(estadoCorte.repeticaoContorno[1]);
            estadoCorte.pontoMarcadorCorte = {e.fimA[0], e.fimA[1]};
        }
        if (!gravarRegistroPRF3(arquivoPRF3, estadoCorte.registroAtualPRF3, e)) return false;
        ++estadoCorte.registroAtualPRF3;
        // Tested after the write, so the last record is included and the same loop serves both
        // directions.
        if (r == estadoCorte.registroFimCorte) break;
    }
    estadoCorte.ultimoRegistroContorno = estadoCorte.registroAtualPRF3 - 1;
    estadoCorte.proximoRegistroPRF3 = estadoCorte.registroAtualPRF3;
    estadoCorte.falhaCurvaConjunto = 0;
    estadoErroTecnologia.subCodigoErroTecnologia = 0;
    return true;
}

// A smooth curve through the points of the resolved set range, sampled
// within the tolerance and offset by deslocamentoCorteCL, appended to
// CONJUNTO as the prepared range.
void gerarCurvaConjunto() {
    const double tolerancia = estadoCorte.parametrosInstrucaoCL[6] == ausente ? 0.025 : estadoCorte.parametrosInstrucaoCL[6];
    const int32_t m = std::abs(estadoCorte.registroInicioCorte - estadoCorte.registroFimCorte);
    // m counts chords, so 4 to 126 points are accepted: records 10 to 13 give m = 3. The end
    // chords built below need at least two real ones.
    if (m < 3 || m > 125) {
        estadoCorte.falhaCurvaConjunto = 1;
        mostrarErroTecnologia(48, linhaCorrente.linhaAtual.texto, "");
        return;
    }
    std::vector<Vetor> p;
    const int32_t passo = estadoCorte.registroInicioCorte <= estadoCorte.registroFimCorte ? 1 : -1;
    for (int32_t r = estadoCorte.registroInicioCorte;; r += passo) {
        Vetor v;
        if (!lerPontoConjunto(r, v.x, v.y)) {
            estadoCorte.falhaCurvaConjunto = 1;
            return;
        }
        p.push_back(v);
        if (r == estadoCorte.registroFimCorte) break;
    }
    const int32_t n = static_cast<int32_t>(p.size());
    const bool fechada = std::fabs(p[0].x - p.back().x) + std::fabs(p[0].y - p.back().y) < 0.0001;
    // Chords d[i + 2] from point i to i + 1, with two more at each end.
    const int32_t cordas = n - 1;
    std::vector<Vetor> d(static_cast<size_t>(cordas + 4));
    for (int32_t i = 0; i < cordas; ++i)
        d[static_cast<size_t>(i + 2)] = p[static_cast<size_t>(i + 1)] - p[static_cast<size_t>(i)];
    auto corda = [&d](int32_t i) -> Vetor& { return d[static_cast<size_t>(i + 2)]; };
    // On a closed curve the extra chords wrap round, so the first and last points get matching
    // tangents. On an open one they continue the trend of the end chords: (4, 0) followed by (6,
    // 0) gives (2, 0) and then (0, 0) before the start.
    if (fechada) {
        corda(-1) = corda(cordas - 1);
        corda(-2) = corda(cordas - 2);
        corda(cordas) = corda(0);
        corda(cordas + 1) = corda(1);
    } else {
        corda(-1) = 2 * corda(0) - corda(1);
        corda(-2) = 2 * corda(-1) - corda(0);
        corda(cordas) = 2 * corda(cordas - 1) - corda(cordas - 2);
        corda(cordas + 1) = 2 * corda(cordas) - corda(cordas - 1);
    }
    std::vector<Vetor> t(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        const Vetor anterior = corda(i - 1), seguinte = corda(i);
        // Each neighbouring chord is weighted by the turn on the opposite side of the point. Where
        // the two chords before the point are in line, w2 is 0 and the tangent follows them, so
        // straight stretches stay straight.
        double w1 = std::fabs(cruzado(seguinte, corda(i + 1)));
        double w2 = std::fabs(cruzado(corda(i - 2), anterior));
        // With no turn on either side both weights vanish and would leave no direction, so the
        // chord lengths serve instead: chords (2, 0) and (0, 2) give (4, 4), a 45 degree tangent.
        if (w1 == 0 && w2 == 0) {
            w1 = comprimento(anterior);
            w2 = comprimento(seguinte);
        }
        Vetor v = w1 * anterior + w2 * seguinte;
        const double c = comprimento(v);
        if (c > 0) v = (1 / c) * v;
        t[static_cast<size_t>(i)] = v;
    }

    std::vector<Vetor> saida;
    bool abandonados = false;
    Vetor anteriorCurva, anteriorDeslocado;
    auto escrever = [&](Vetor ponto, Vetor derivada) {
        const double c = comprimento(derivada);
        Vetor deslocado = ponto;
        // A positive offset moves the point to the left of travel: derivative (5, 0) and offset 2
        // add (0, 2).
        if (c > 0) deslocado = ponto + (estadoCorte.deslocamentoCorteCL / c) * Vetor{-derivada.y, derivada.x};
        if (!saida.empty()) {
            const double passoCurva = ponto.x - anteriorCurva.x, passoDeslocado = deslocado.x - anteriorDeslocado.x;
            // A sample is dropped when its offset steps back in x while the curve steps forward,
            // as when the curve goes from 10 to 11 and the offset from 10.5 to 10.2. The
            // remembered pair is left alone, so the next sample is compared with the last one
            // kept.
            if ((passoCurva > 0 && passoDeslocado < 0) || (passoCurva < 0 && passoDeslocado > 0)) {
                abandonados = true;
                return;
            }
        }
        anteriorCurva = ponto;
        anteriorDeslocado = deslocado;
        saida.push_back(deslocado);
    };
    for (int32_t s = 0; s < cordas; ++s) {
        const Vetor p0 = p[static_cast<size_t>(s)], dd = corda(s);
        const double r = comprimento(dd);
        const Vetor t0 = t[static_cast<size_t>(s)], t1 = t[static_cast<size_t>(s + 1)];
        // Coefficients of a cubic that leaves p0 along t0 and arrives along t1, both scaled by the
        // chord length r. a3 takes what remains of the chord, so the curve ends on the next point.
        const Vetor a1 = r * t0;
        const Vetor a2 = 3 * dd - r * (2 * t0 + t1);
        const Vetor a3 = dd - a1 - a2;
        auto curva = [&](double u) { return p0 + u * (a1 + u * (a2 + u * a3)); };
        auto derivada = [&](double u) { return a1 + u * (2 * a2 + 3 * u * a3); };
        // Only the first span writes its start; the start of each later span is the end already
        // written by the one before.
        if (s == 0) escrever(curva(0), derivada(0));
        double u0 = 0;
        while (u0 < 1) {
            double h = 1;
            double u1 = std::min(u0 + h, 1.0);
            // Starts with the whole rest of the span and halves the step until the chord's middle
            // lies within the tolerance of the curve: from 0 it tries 1, 0.5, 0.25. The lower
            // limit on h ends the search even when the tolerance is never met.
            while (h > 1e-6) {
                u1 = std::min(u0 + h, 1.0);
                const Vetor meio = 0.5 * (curva(u0) + curva(u1));
                if (comprimento(meio - curva((u0 + u1) / 2)) <= tolerancia) break;
                h /= 2;
            }
            escrever(curva(u1), derivada(u1));
            u0 = u1;
        }
    }
    if (abandonados) mostrarAvisoTecnologia(49, linhaCorrente.linhaAtual.texto);
    // From here the range counts records of CONJUNTO, not of the element file.
    estadoCorte.primeiroRegistroContorno = estadoCorte.proximoRegistroConjunto;
    for (const Vetor& v : saida) {
        std::string texto = formatarNumeroCampoFixo(v.x) + formatarNumeroCampoFixo(v.y);
        texto.resize(tamanhoRegistroCL, ' ');
        if (!plataforma::gravarRegistroNumerado(arquivoCONJUNTO, estadoCorte.proximoRegistroConjunto, texto)) {
            reportarErro(606, caminhoArquivoTrabalho("CONJUNTO"), "", "", true);
            estadoCorte.falhaCurvaConjunto = 1;
            return;
        }
        ++estadoCorte.proximoRegistroConjunto;
    }
    estadoCorte.ultimoRegistroContorno = estadoCorte.proximoRegistroConjunto - 1;
    estadoCorte.falhaCurvaConjunto = 0;
}

}  // namespace

// Sets retornoCL on every way out: falha after an error, naoAplicavel when there is nothing to
// cut, feito once the record is written.
void executarCorteCL(ArgumentosCL& argumentos) {
    // estadoCorte outlives the statement, so the defaults are set again before any word is read.
    estadoCorte.parametrosInstrucaoCL[6] = ausente;
    estadoCorte.registroCL[1] = -1;
    estadoCorte.registroCL[2] = 0;
    estadoCorte.registroCL[3] = ausente;
    estadoCorte.registroCL[4] = 0;
    estadoCorte.registroCL[5] = ausente;
    estadoCorte.deslocamentoCorteCL = 0;
    int32_t tipoReferencia = 0;
    int32_t numero = 0;
    for (int32_t i = 2; i <= argumentos.num; ++i) {
        int32_t slot = 0;
        localizarPalavraTecnologia(argumentos, kwt::grupoCorte, i, argumentos.nomes[static_cast<size_t>(i)], slot, 1);
        const double v = argumentos.valores[static_cast<size_t>(i)];
        if (slot == 0) {
            // The loop goes on after an unknown word, so the others are still examined; the error
            // test after the loop stops the statement.
            mostrarErroTecnologia(8, linhaCorrente.linhaAtual.texto, argumentos.textos[static_cast<size_t>(i)]);
        } else if (slot == 1) {
            estadoCorte.registroCL[1] = -1;
        } else if (slot == 2) {
            estadoCorte.registroCL[1] = 1;
        } else if (slot == 3 || slot == 4) {
            tipoReferencia = slot == 3 ? 1 : 2;
            // Values of 1e9 or more in size, and NaN, become 0 because converting them to int32_t
            // could overflow.
            numero = std::fabs(v) < 1e9 ? static_cast<int32_t>(arredondarParaPar(v)) : 0;
            estadoCorte.registroCL[6] = v;
            estadoCorte.argumentoPerfilPRI = i;
        } else if (slot <= 19) {
            // Slots 5 to 19 land in registroCL[2] to registroCL[16]; slot 7 fills registroCL[4],
            // the offset distance used below.
            estadoCorte.registroCL[static_cast<size_t>(slot - 3)] = v;
        }
    }
    if (estadoErroTecnologia.erroTecnologia != 0) {
        estadoCorte.retornoCL = RetornoCL::falha;
        return;
    }
    if (tipoReferencia == 1 && numero < 0 && estadoCorte.primeiroRegistroContorno > 0) {
        // A profile of two contours cut backwards.
        RegistroElementoPRF3 primeiro;
        if (!lerRegistroPRF3(arquivoPRF3, estadoCorte.primeiroRegistroContorno, primeiro) ||
            (primeiro.flags == 1 && !inverterPerfilNoArquivo(estadoCorte.primeiroRegistroContorno, estadoCorte.ultimoRegistroContorno))) {
            estadoCorte.retornoCL = RetornoCL::falha;
            return;
        }
    }
    if (!resolverReferenciaEntidade(numero, tipoReferencia == 2 ? 7 : 6)) {
        estadoCorte.retornoCL = RetornoCL::falha;
        return;
    }
    const double lado = estadoCorte.registroCL[1] < 0 ? -1 : 1;
    estadoCorte.deslocamentoCorteCL = estadoCorte.registroCL[4] * lado;
    // The sign keeps the side and the fraction the kind of reference: 1.1 for a profile, 1.2 for a
    // point set, so a set cut on the negative side gives -1.2. It must be set before
    // prepararElementosCorte, which reads the sign.
    estadoCorte.registroCL[1] = lado * (1 + 0.1 * tipoReferencia);
    if (tipoReferencia == 2) {
        gerarCurvaConjunto();
    } else if (!prepararElementosCorte()) {
        estadoCorte.falhaCurvaConjunto = 1;
    }
    if (estadoCorte.falhaCurvaConjunto != 0 || estadoErroTecnologia.erroTecnologia != 0) {
        estadoCorte.retornoCL = RetornoCL::falha;
        return;
    }
    if (estadoCorte.primeiroRegistroContorno == 0) {
        estadoCorte.retornoCL = RetornoCL::naoAplicavel;
        return;
    }
    // Replaces the offset distance with the first record of the range, so deslocamentoCorteCL has
    // to be taken from registroCL[4] before this point.
    estadoCorte.registroCL[4] = estadoCorte.primeiroRegistroContorno;
    estadoCorte.registroCL[5] = estadoCorte.ultimoRegistroContorno;
    estadoCorte.codigoRegistroCL = 1;
    estadoCorte.quantidadeRegistrosCL = 1;
    gravarRegistroCL(RegistroCL::dados);
    estadoCorte.proximoRegistroPRF3 = estadoCorte.registroAtualPRF3;
    estadoCorte.retornoCL = RetornoCL::feito;
}

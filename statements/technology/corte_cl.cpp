// The cut statement: the prepared element range of a profile finished with
// the cutting-head tilt angles, or a smooth curve sampled through a point
// set, and the cut record that points at the range.
#include <algorithm>
#include <cmath>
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

constexpr double pi = piSistema;
constexpr double ausente = 999999;


// The tilt of the cutting head for a displacement component between the top
// and the bottom contour, in degrees within (-180, 180].
float anguloInclinacao(double componente) {
    double a = calcularAnguloDoVetor(espessuraChapa, componente);
    if (a > pi) a -= 2 * pi;
    return static_cast<float>(a * 180 / pi);
}

// A range of the element file cut the other way: the 8-character text of
// its first record moves to its last, and the bevel angles change sign (the
// elements themselves are read backwards by the cut).
bool inverterPerfilNoArquivo(int32_t primeiro, int32_t ultimo) {
    RegistroElementoPRF3 a, b;
    if (!lerRegistroPRF3(arquivoPRF3, primeiro, a) || !lerRegistroPRF3(arquivoPRF3, ultimo, b)) return false;
    std::copy(std::begin(a.texto8), std::end(a.texto8), std::begin(b.texto8));
    std::fill(std::begin(a.texto8), std::end(a.texto8), ' ');
    if (!gravarRegistroPRF3(arquivoPRF3, primeiro, a) || !gravarRegistroPRF3(arquivoPRF3, ultimo, b)) return false;
    for (int32_t r = primeiro; r <= ultimo; ++r) {
        RegistroElementoPRF3 e;
        if (!lerRegistroPRF3(arquivoPRF3, r, e)) return false;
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
    registroInicioCorte = primeiroRegistroContorno;
    registroFimCorte = ultimoRegistroContorno;
    if (registroInicioCorte == 0 || registroFimCorte == 0) return true;
    registroAtualPRF3 = proximoRegistroPRF3;
    primeiroRegistroContorno = registroAtualPRF3;
    const int32_t passo = registroInicioCorte <= registroFimCorte ? 1 : -1;
    Vetor tangente;
    for (int32_t r = registroInicioCorte;; r += passo) {
        RegistroElementoPRF3 e;
        if (!lerRegistroPRF3(arquivoPRF3, r, e)) return false;
        const Vetor fimA{e.fimA[0], e.fimA[1]};
        if (e.tipoA == 2) {
            tangente = fimA - Vetor{e.inicioA[0], e.inicioA[1]};
        } else if (e.tipoA == 3) {
            const double sinal = e.geometriaA[2] < 0 ? -1 : 1;
            tangente = sinal * Vetor{-(fimA.y - e.geometriaA[1]), fimA.x - e.geometriaA[0]};
        }
        if (e.tipoA < 2) {
            e.anguloNormal = e.anguloTangencial = 0;
        } else {
            const Vetor desvio = Vetor{e.fimB[0], e.fimB[1]} - fimA;
            const double t = comprimento(tangente);
            const double tangencial = t > 0 ? (desvio.x * tangente.x + desvio.y * tangente.y) / t : 0;
            const double normal = t > 0 ? (desvio.x * tangente.y - desvio.y * tangente.x) / t : 0;
            e.anguloNormal = anguloInclinacao(normal);
            e.anguloTangencial = anguloInclinacao(tangencial);
        }
        if (r == registroInicioCorte) {
            e.marcaTecnologia = static_cast<int16_t>(marcaTecnologiaContorno);
            e.compensacao = registroCL[3] == ausente ? 'N' : (registroCL[1] >= 0 ? 'D' : 'E');
            // The repetitions belong to the profile's first prepared element.
            e.repeticao = static_cast<int16_t>(repeticaoContorno[0]);
            e.repeticoes = static_cast<int16_t>(repeticaoContorno[1]);
            pontoMarcadorCorte = {e.fimA[0], e.fimA[1]};
        }
        if (!gravarRegistroPRF3(arquivoPRF3, registroAtualPRF3, e)) return false;
        ++registroAtualPRF3;
        if (r == registroFimCorte) break;
    }
    ultimoRegistroContorno = registroAtualPRF3 - 1;
    proximoRegistroPRF3 = registroAtualPRF3;
    falhaCurvaConjunto = 0;
    subCodigoErroTecnologia = 0;
    return true;
}

// A smooth curve through the points of the resolved set range, sampled
// within the tolerance and offset by deslocamentoCorteCL, appended to
// CONJUNTO as the prepared range.
void gerarCurvaConjunto() {
    const double tolerancia = parametrosInstrucaoCL[6] == ausente ? 0.025 : parametrosInstrucaoCL[6];
    const int32_t m = std::abs(registroInicioCorte - registroFimCorte);
    if (m < 3 || m > 125) {
        falhaCurvaConjunto = 1;
        mostrarErroTecnologia(48, interpretador.linhaAtual.texto, "");
        return;
    }
    std::vector<Vetor> p;
    const int32_t passo = registroInicioCorte <= registroFimCorte ? 1 : -1;
    for (int32_t r = registroInicioCorte;; r += passo) {
        Vetor v;
        if (!lerPontoConjunto(r, v.x, v.y)) {
            falhaCurvaConjunto = 1;
            return;
        }
        p.push_back(v);
        if (r == registroFimCorte) break;
    }
    const int32_t n = static_cast<int32_t>(p.size());
    const bool fechada = std::fabs(p[0].x - p.back().x) + std::fabs(p[0].y - p.back().y) < 0.0001;
    // Chords d[i + 2] from point i to i + 1, with two more at each end.
    const int32_t cordas = n - 1;
    std::vector<Vetor> d(static_cast<size_t>(cordas + 4));
    for (int32_t i = 0; i < cordas; ++i)
        d[static_cast<size_t>(i + 2)] = p[static_cast<size_t>(i + 1)] - p[static_cast<size_t>(i)];
    auto corda = [&d](int32_t i) -> Vetor& { return d[static_cast<size_t>(i + 2)]; };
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
        double w1 = std::fabs(cruzado(seguinte, corda(i + 1)));
        double w2 = std::fabs(cruzado(corda(i - 2), anterior));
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
        if (c > 0) deslocado = ponto + (deslocamentoCorteCL / c) * Vetor{-derivada.y, derivada.x};
        if (!saida.empty()) {
            const double passoCurva = ponto.x - anteriorCurva.x, passoDeslocado = deslocado.x - anteriorDeslocado.x;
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
        const Vetor a1 = r * t0;
        const Vetor a2 = 3 * dd - r * (2 * t0 + t1);
        const Vetor a3 = dd - a1 - a2;
        auto curva = [&](double u) { return p0 + u * (a1 + u * (a2 + u * a3)); };
        auto derivada = [&](double u) { return a1 + u * (2 * a2 + 3 * u * a3); };
        if (s == 0) escrever(curva(0), derivada(0));
        double u0 = 0;
        while (u0 < 1) {
            double h = 1;
            double u1 = std::min(u0 + h, 1.0);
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
    if (abandonados) mostrarAvisoTecnologia(49, interpretador.linhaAtual.texto);
    primeiroRegistroContorno = proximoRegistroConjunto;
    for (const Vetor& v : saida) {
        std::string texto = formatarNumeroCampoFixo(v.x) + formatarNumeroCampoFixo(v.y);
        texto.resize(tamanhoRegistroCL, ' ');
        if (!plataforma::gravarRegistroNumerado(arquivoCONJUNTO, proximoRegistroConjunto, texto)) {
            reportarErro(606, caminhoArquivoTrabalho("CONJUNTO"), "", "", true);
            falhaCurvaConjunto = 1;
            return;
        }
        ++proximoRegistroConjunto;
    }
    ultimoRegistroContorno = proximoRegistroConjunto - 1;
    falhaCurvaConjunto = 0;
}

}  // namespace

void executarCorteCL() {
    parametrosInstrucaoCL[6] = ausente;
    registroCL[1] = -1;
    registroCL[2] = 0;
    registroCL[3] = ausente;
    registroCL[4] = 0;
    registroCL[5] = ausente;
    deslocamentoCorteCL = 0;
    int32_t tipoReferencia = 0;
    int32_t numero = 0;
    for (int32_t i = 2; i <= numArgumentosCL; ++i) {
        int32_t slot = 0;
        localizarPalavraTecnologia(kwt::grupoCorte, i, nomesArgumentosCL[static_cast<size_t>(i)], slot, 1);
        const double v = valoresArgumentosCL[static_cast<size_t>(i)];
        if (slot == 0) {
            mostrarErroTecnologia(8, interpretador.linhaAtual.texto, textosArgumentosCL[static_cast<size_t>(i)]);
        } else if (slot == 1) {
            registroCL[1] = -1;
        } else if (slot == 2) {
            registroCL[1] = 1;
        } else if (slot == 3 || slot == 4) {
            tipoReferencia = slot == 3 ? 1 : 2;
            numero = std::fabs(v) < 1e9 ? static_cast<int32_t>(arredondarParaPar(v)) : 0;
            registroCL[6] = v;
            argumentoPerfilPRI = i;
        } else if (slot <= 19) {
            registroCL[static_cast<size_t>(slot - 3)] = v;
        }
    }
    if (erroTecnologia != 0) {
        retornoCL = retornoFalha;
        return;
    }
    if (tipoReferencia == 1 && numero < 0 && primeiroRegistroContorno > 0) {
        // A profile of two contours cut backwards.
        RegistroElementoPRF3 primeiro;
        if (!lerRegistroPRF3(arquivoPRF3, primeiroRegistroContorno, primeiro) ||
            (primeiro.flags == 1 && !inverterPerfilNoArquivo(primeiroRegistroContorno, ultimoRegistroContorno))) {
            retornoCL = retornoFalha;
            return;
        }
    }
    if (!resolverReferenciaEntidade(numero, tipoReferencia == 2 ? 7 : 6)) {
        retornoCL = retornoFalha;
        return;
    }
    const double lado = registroCL[1] < 0 ? -1 : 1;
    deslocamentoCorteCL = registroCL[4] * lado;
    registroCL[1] = lado * (1 + 0.1 * tipoReferencia);
    if (tipoReferencia == 2) {
        gerarCurvaConjunto();
    } else if (!prepararElementosCorte()) {
        falhaCurvaConjunto = 1;
    }
    if (falhaCurvaConjunto != 0 || erroTecnologia != 0) {
        retornoCL = retornoFalha;
        return;
    }
    if (primeiroRegistroContorno == 0) {
        retornoCL = retornoNaoAplicavel;
        return;
    }
    registroCL[4] = primeiroRegistroContorno;
    registroCL[5] = ultimoRegistroContorno;
    codigoRegistroCL = 1;
    quantidadeRegistrosCL = 1;
    gravarRegistroCL(modoRegistroDados);
    proximoRegistroPRF3 = registroAtualPRF3;
    retornoCL = retornoFeito;
}

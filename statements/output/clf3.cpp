// The text CL file CLF3: the binary CL stream read record by record, its tool
// records keyed by sheet block, priority, process and diameter, sorted, and
// written as 256-character records with block, station and technology
// records wherever those change; and the finishing records of TEF3.
#include "statements/output/fim_cl.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/arquivos.h"
#include "platform/arquivos_numerados.h"
#include "statements/technology/arquivos_trabalho.h"
#include "statements/technology/estado_cl.h"
#include "statements/technology/interpretador_cl.h"
#include "texts/erros.h"
#include "texts/texto.h"
#include "texts/codigo_mensagem.h"

namespace {

constexpr CodigoMensagem erroAcessoArquivo{606};
constexpr double ausente = 999999;
constexpr size_t tamanhoRegistroCLF3 = 256;
// The conversion keeps at most this many tool records and technologies.
constexpr size_t limiteEntradas = 200;

constexpr int tipoChapa = 100;
constexpr int tipoFerramenta = 18;
constexpr size_t cargaChapa = 52;
constexpr size_t cargaFerramenta = 227;
constexpr size_t cargaOutro = 20;

struct Entrada {
    double chave = 0;
    int32_t referencia = 0;
    int32_t registroTEF3 = 0;
    int lado = 0;
    int estacao = 0;
    std::array<double, 13> valores{};  // 1..12 as read
};

// A field that reads as no finite number ("nan", "inf", 1E999) reads as 0.
double campo(const std::string& carga, size_t inicio) {
    const double v = lerCampoFixo(carga.substr(inicio, 16));
    return std::isfinite(v) ? v : 0;
}
int byteEm(const std::string& carga, size_t i) { return static_cast<unsigned char>(carga[i]); }
// Whole numbers from fields, held inside the 32-bit range.
int32_t inteiro(double v) { return arredondarInteiroLimitado(v); }

std::string registroCLF3(std::string texto) {
    texto.resize(tamanhoRegistroCLF3, '*');
    return texto;
}

std::string realSimples(double v) { return formatarSimplesCampoFixo(static_cast<float>(v)); }

// The tool records of the stream with their keys, and the last sheet
// record's values A, B and C. A record cut short by the end of the stream is
// not converted.
std::vector<Entrada> lerFluxo(const std::string& fluxo, std::array<double, 3>& chapa) {
    std::vector<Entrada> entradas;
    int bloco = 0, tipoBloco = 0;
    chapa = {0, 0, 0};
    size_t p = 0;
    // A record starts at every position but the last byte.
    while (p + 1 < fluxo.size()) {
        const int tipo = static_cast<unsigned char>(fluxo[p]);
        const size_t carga = tipo == tipoChapa ? cargaChapa : tipo == tipoFerramenta ? cargaFerramenta : cargaOutro;
        if (p + 1 + carga > fluxo.size()) break;
        const std::string r = fluxo.substr(p + 1, carga);
        p += 1 + carga;
        if (tipo == tipoChapa) {
            bloco = byteEm(r, 0);
            tipoBloco = byteEm(r, 2);
            chapa = {campo(r, 3), campo(r, 19), campo(r, 35)};
        } else if (tipo == tipoFerramenta && entradas.size() < limiteEntradas) {
            Entrada e;
            e.referencia = inteiro(campo(r, 0));
            const int prioridade = byteEm(r, 16);
            e.registroTEF3 = inteiro(campo(r, 17));
            e.lado = byteEm(r, 33);
            e.estacao = byteEm(r, 34);
            for (size_t k = 1; k <= 12; ++k) e.valores[k] = campo(r, 35 + 16 * (k - 1));
            const double parteBloco = tipoBloco == 1 ? bloco + e.estacao : bloco;
            e.chave = parteBloco * 1e14 + prioridade * 1e10 + e.valores[3] * 1e8 + e.valores[1] * 1e5;
            // A key past the range of numbers cannot be sorted: not converted.
            if (std::isfinite(e.chave)) entradas.push_back(e);
        }
    }
    return entradas;
}

// process code x 1000 + DIAM (three decimals) from the key.
double valorTecnologia(double chave) {
    double t = std::floor(chave / 100) / 1000;
    return t - std::floor(t / 100000) * 100000;
}

std::string converterFluxo(const std::string& fluxo) {
    std::array<double, 3> chapa{};
    std::vector<Entrada> entradas = lerFluxo(fluxo, chapa);
    // Equal keys keep the order in which they were read.
    std::stable_sort(entradas.begin(), entradas.end(),
                     [](const Entrada& a, const Entrada& b) { return a.chave < b.chave; });
    std::string saida;
    std::vector<double> tecnologias;
    double chaveAnterior = 0, tecnologiaAnterior = 0;
    double blocoAnterior = 10;
    int estacaoAtual = 0;
    for (const Entrada& e : entradas) {
        const std::string referencia = formatarInteiroCampoFixo(e.referencia);
        const double blocoIndice = std::floor(e.chave / 1e14) + 1;
        if (e.chave != chaveAnterior && blocoIndice != blocoAnterior) {
            saida += registroCLF3(byteCL(6) + byteCL(0) + referencia +
                                  formatarInteiroCampoFixo(inteiro(blocoIndice - 1)) +
                                  formatarInteiroCampoFixo(0) + formatarNumeroCampoFixo(chapa[0]) +
                                  formatarNumeroCampoFixo(chapa[1]) + formatarNumeroCampoFixo(chapa[2]));
            blocoAnterior = blocoIndice;
        }
        chaveAnterior = e.chave;
        if (e.estacao != estacaoAtual) {
            saida += registroCLF3(byteCL(6) + byteCL(1) + referencia + formatarInteiroCampoFixo(e.estacao));
            estacaoAtual = e.estacao;
        }
        const double t = valorTecnologia(e.chave);
        if (t != tecnologiaAnterior) {
            auto achada = std::find(tecnologias.begin(), tecnologias.end(), t);
            if (achada == tecnologias.end() && tecnologias.size() < limiteEntradas) {
                tecnologias.push_back(t);
                achada = tecnologias.end() - 1;
            }
            if (achada != tecnologias.end()) {
                const double processo = std::floor(t / 1000);
                const auto& v = e.valores;
                std::string r = byteCL(26) + byteCL(2) + referencia +
                                formatarInteiroCampoFixo(static_cast<int32_t>(achada - tecnologias.begin()) + 1) +
                                formatarInteiroCampoFixo(inteiro(processo)) +
                                realSimples(t - 1000 * processo) + realSimples(v[6]) +
                                realSimples(v[4] >= ausente ? 0 : v[4]) + realSimples(v[5] >= ausente ? 0 : v[5]) +
                                byteCL(v[11] != 0 ? 13 : 3);
                // The three settings go as one step: one outside a byte drops all three.
                const long a = arredondarParaPar(v[7]), b = arredondarParaPar(v[8]), c = arredondarParaPar(v[9]);
                if (a >= 0 && a <= 255 && b >= 0 && b <= 255 && c >= 0 && c <= 255)
                    r += byteCL(static_cast<int32_t>(a)) + byteCL(static_cast<int32_t>(b)) +
                         byteCL(static_cast<int32_t>(c));
                r += realSimples(v[10]) + realSimples(v[12]);
                saida += registroCLF3(r);
            }
            tecnologiaAnterior = t;
        }
        saida += registroCLF3(byteCL(7) + byteCL(4) + referencia + formatarInteiroCampoFixo(e.registroTEF3) +
                              byteCL(e.lado));
    }
    return saida;
}

bool gravarTEF3(int32_t registro, std::string texto) {
    texto.resize(tamanhoRegistroCL, ' ');
    if (plataforma::gravarRegistroNumerado(arquivoTEF3, registro, texto)) return true;
    reportarErro(erroAcessoArquivo, caminhoArquivoTrabalho("TEF3"), "", "", true);
    return false;
}

}  // namespace

// The header text in 128-character slices from record 1 (one blank record
// for an empty header). The header itself is kept whole, so that a later
// close writes it again in full.
bool gravarCabecalhoTEF3() {
    const size_t fatias = std::max<size_t>(1, (estadoCorte.cabecalhoCL.size() + tamanhoRegistroCL - 1) / tamanhoRegistroCL);
    for (size_t k = 0; k < fatias; ++k) {
        const std::string fatia = k * tamanhoRegistroCL < estadoCorte.cabecalhoCL.size()
                                      ? estadoCorte.cabecalhoCL.substr(k * tamanhoRegistroCL, tamanhoRegistroCL)
                                      : std::string();
        if (!gravarTEF3(static_cast<int32_t>(k) + 1, fatia)) return false;
    }
    return true;
}

bool finalizarArquivosCL(FechoCL quando) {
    // TEF3 needs no copy of its records: the flush below puts its held
    // records on the disk for the readers that follow.
    if (quando == FechoCL::meioDaSessao) {
        // The provisional end record, where the next CL record will go.
        estadoCorte.codigoRegistroCL = 13;
        if (estadoCorte.proximoRegistroCL >= 1 && !gravarTEF3(estadoCorte.proximoRegistroCL, registroDadosCL())) return false;
        if (!gravarCabecalhoTEF3()) return false;
    }
    if (!fecharOuAvisar(arquivoCLFN) || !descarregarOuAvisar()) return false;
    std::string fluxo;
    const std::string fonte = caminhoArquivoTrabalho(quando == FechoCL::meioDaSessao ? "CLFTMP" : "CLFN");
    // A missing stream reads as an empty one.
    if (plataforma::existeArquivo(fonte) && !plataforma::lerArquivoBytes(fonte, fluxo)) {
        reportarErro(erroAcessoArquivo, fonte, "", "", true);
        return false;
    }
    const std::string destino = caminhoArquivoTrabalho("CLF3");
    if (plataforma::gravarArquivoAtomico(destino, converterFluxo(fluxo))) return true;
    reportarErro(erroAcessoArquivo, destino, "", "", true);
    return false;
}

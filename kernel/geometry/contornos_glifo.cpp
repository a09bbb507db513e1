// Glyph outlines: the reader of the native outline layout and the conversion
// of its lines and quadratic splines into lines and arcs.
#include "kernel/geometry/contornos_glifo.h"

#include <cmath>
#include <limits>

#include "kernel/geometry/fontes_texto.h"
#include "kernel/geometry/elementos.h"
#include "kernel/nucleo/nucleo_construcoes.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "kernel/nucleo/nucleo_testes.h"
#include "platform/codificacao.h"
#include "platform/fontes_glifos.h"
#include "kernel/profiles/perfis.h"

namespace {

// An arc flatter than this radius is drawn as its chord.
constexpr double raioMaximoArco = 10000;

// The size is compared by subtraction, once posicao is known not to be past the end, so the test
// cannot wrap. After a failure posicao is size + 1, which makes later reads fail too: a caller may
// read several fields and test posicao once.
bool cabe(std::span<const uint8_t> buffer, size_t& posicao, size_t bytes) {
    if (posicao > buffer.size() || buffer.size() - posicao < bytes) {
        posicao = buffer.size() + 1;
        return false;
    }
    return true;
}

}  // namespace

uint32_t lerWordDoBuffer(std::span<const uint8_t> buffer, size_t& posicao) {
    if (!cabe(buffer, posicao, 2)) return 0;
    const uint32_t v = buffer[posicao] + 256u * buffer[posicao + 1];
    posicao += 2;
    return v;
}

uint32_t lerLongDoBuffer(std::span<const uint8_t> buffer, size_t& posicao) {
    if (!cabe(buffer, posicao, 4)) return 0;
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v |= static_cast<uint32_t>(buffer[posicao + i]) << (8 * i);
    posicao += 4;
    return v;
}

double lerFixoDoBuffer(std::span<const uint8_t> buffer, size_t& posicao) {
    // The unsigned value is divided first and its sign restored afterwards: raw 0xFFFF8000 gives
    // 65535.5, and subtracting 65536 gives -0.5.
    double v = lerLongDoBuffer(buffer, posicao) / 65536.0;
    if (v >= 32768) v -= 65536;
    return v;
}

int32_t converterParaFixo(double v) {
    const double f = std::trunc(v * 65536);
    // The range is tested before the cast, which is undefined for a value that does not fit.
    // Written negated, the test also catches NaN, which gives the minimum. 1.5 gives 98304, while
    // 40000 would need 2621440000 and gives the maximum.
    if (!(f >= std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    if (!(f <= std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(f);
}

int32_t lerContornosDoBuffer(std::span<const uint8_t> buffer, std::vector<ContornoGlifo>& contornos,
                             int32_t& total) {
    contornos.clear();
    total = 0;
    // Records collect here and are moved to the caller's list only at the end, so each early
    // return leaves contornos empty and total 0.
    std::vector<ContornoGlifo> lidos;
    auto ponto = [&](size_t& p) {
        PontoContorno pt;
        pt.x = lerFixoDoBuffer(buffer, p);
        pt.y = lerFixoDoBuffer(buffer, p);
        return pt;
    };
    size_t posicao = 0;
    while (posicao < buffer.size()) {
        const size_t inicio = posicao;
        ContornoGlifo c;
        const uint32_t tamanho = lerLongDoBuffer(buffer, posicao);
        lerLongDoBuffer(buffer, posicao);  // the contour type: not used
        c.tipo = 0;
        c.pontos.push_back(ponto(posicao));
        // A contour shorter than its own header, or longer than the outline,
        // is a broken outline: reading on would leave the buffer.
        if (posicao > buffer.size() || tamanho < posicao - inicio || tamanho > buffer.size() - inicio) return 1;
        c.quantidade = static_cast<int32_t>(tamanho);
        lidos.push_back(std::move(c));
        // The size counts from the contour's own first byte, its 16-byte header included: a
        // contour with one polyline of two points takes 16 + 4 + 16 = 36 bytes.
        const size_t fim = inicio + tamanho;
        while (posicao < fim) {
            ContornoGlifo r;
            r.tipo = static_cast<int32_t>(lerWordDoBuffer(buffer, posicao));
            r.quantidade = static_cast<int32_t>(lerWordDoBuffer(buffer, posicao));
            // Kind 0 marks a contour start in the list, so a curve record carrying it would later
            // be taken for one.
            if (posicao > fim || r.tipo == 0) return 1;
            // Each point takes 8 bytes. Checking the whole run against the contour's end first
            // keeps the loop from reading into the next contour.
            if (fim - posicao < 8 * static_cast<size_t>(r.quantidade)) return 1;
            for (int32_t k = 0; k < r.quantidade; ++k) r.pontos.push_back(ponto(posicao));
            lidos.push_back(std::move(r));
        }
    }
    total = static_cast<int32_t>(lidos.size());
    // The negative kind makes the conversion close the last contour and then leave its outer loop.
    // An empty buffer yields this record alone, with total 0 and result 0.
    ContornoGlifo fecho;
    fecho.tipo = -1;
    lidos.push_back(fecho);
    contornos = std::move(lidos);
    return 0;
}

int32_t lerContornoGlifo(const FonteCriada& feita, const std::string& texto, std::vector<ContornoGlifo>& contornos,
                         int32_t& total) {
    contornos.clear();
    total = 0;
    if (texto.empty() || !feita.existe) return 1;
    const std::string ansi = plataforma::utf8ParaCp1252(texto);
    std::vector<uint8_t> bytes;
    if (!plataforma::obterContornoGlifoNativo(feita.descricao, static_cast<uint8_t>(ansi[0]), bytes)) return 1;
    return lerContornosDoBuffer(bytes, contornos, total);
}

void converterContornosEmGeometria(const std::vector<ContornoGlifo>& contornos, double fator, double angulo,
                                   const Elemento& origem, DestinoContornos destino, Perfil& perfil) {
    auto transformar = [&](const PontoContorno& p) {
        Elemento e = criarPontoXY(fator * p.x, fator * p.y);
        girarTransladarPonto(e, angulo, origem);
        return e;
    };
    bool algumGuardado = false;
    auto emitir = [&](const Elemento& e) {
        // elementosAtivos is both the count and the next free position, so a negative count has to
        // become 0 before it serves as an index. The vector only grows; an entry beyond the count
        // is overwritten.
        if (perfil.elementosAtivos < 0) perfil.elementosAtivos = 0;
        const size_t n = static_cast<size_t>(perfil.elementosAtivos);
        if (perfil.elementos.size() <= n) perfil.elementos.resize(n + 1);
        perfil.elementos[n] = e;
        ++perfil.elementosAtivos;
        algumGuardado = true;
    };
    auto reta = [&](const Elemento& a, const Elemento& b) {
        Elemento r;
        if (criarRetaTangenteDoisCirculos(a, b, r) == 0) emitir(r);
    };
    auto arco = [&](const Elemento& p0, const Elemento& p1, const Elemento& p2) {
        Elemento c;
        if (criarCirculoPorTresPontos(p0, p1, p2, c) != 0 || std::fabs(c.raio) > raioMaximoArco) {
            reta(p0, p2);
            return;
        }
        c.tipo = tipoCirculo;
        ajustarLimiteDoElemento(1, c, p0);
        ajustarLimiteDoElemento(2, c, p2);
        normalizarAngulosArco(c);
        emitir(c);
    };
    const size_t n = contornos.size();
    size_t i = 0;
    while (i < n && contornos[i].tipo >= 0) {
        if (contornos[i].tipo != 0 || contornos[i].pontos.empty()) break;  // not a contour start
        Elemento a = transformar(contornos[i].pontos[0]);
        const Elemento s = a;
        ++i;
        while (true) {
            if (i >= n || contornos[i].tipo <= 0) {
                // i is not advanced here, so the outer loop sees the record that ended this
                // contour. If the curves already came back to the start, both points are equal and
                // no line is added.
                reta(a, s);
                break;
            }
            const ContornoGlifo& r = contornos[i];
            if (r.tipo == 1) {
                for (const PontoContorno& p : r.pontos) {
                    const Elemento b = transformar(p);
                    reta(a, b);
                    a = b;
                }
            } else {
                const size_t m = r.pontos.size();
                // The last point ends the curve and the others are control points, so m points
                // make m - 1 pieces. Between two controls the curve passes through their midpoint:
                // with controls (10,0) and (20,10) the first piece ends at (15,5).
                for (size_t j = 0; j + 1 < m; ++j) {
                    const Elemento b = transformar(r.pontos[j]);
                    Elemento c = transformar(r.pontos[j + 1]);
                    if (j + 2 < m) c = calcularPontoMedio(b, c);
                    auto q = [&](int sextos) { return calcularPontoCurvaQuadratica(sextos / 6.0, a, b, c); };
                    arco(a, q(1), q(2));
                    arco(q(2), q(3), q(4));
                    arco(q(4), q(5), c);
                    // The start moves on only after the three arcs, because q reads a, b and c by
                    // reference.
                    a = c;
                }
            }
            ++i;
        }
    }
    // The reversal also covers elements the profile held before the call, so it is skipped when
    // nothing was added and their order stays as it was.
    if (algumGuardado && destino == DestinoContornos::perfil) inverterSentidoPerfil(perfil);
}

int32_t converterTextoEmGeometria(const FonteCriada& feita, const std::string& texto, const Fonte& fonte,
                                  double angulo, const Elemento& origem, DestinoContornos destino, Perfil& perfil,
                                  double escala) {
    std::vector<ContornoGlifo> contornos;
    int32_t total = 0;
    const int32_t codigo = lerContornoGlifo(feita, texto, contornos, total);
    if (codigo != 0) return codigo;
    converterContornosEmGeometria(contornos, fonte.altura * escala, angulo, origem, destino, perfil);
    return 0;
}

// Generated profiles through the compact form and the element boxes: many
// records of every kind (lines, arcs of both senses and full circles,
// points, odd kinds), boxes their geometry gives and boxes it does not,
// texts kept inside and in blocks, marks, heights and links, each read back
// bit for bit; and the box of each element checked against one reckoned
// here from its ends and the quadrant points its sweep passes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "apoio_perfis.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "kernel/profiles/perfil_compacto.h"

namespace {

// Every bit of a record and of its elements, field after field (the
// padding of the record left out): two profiles are the same when these are.
class Assinatura {
public:
    void duplo(double v) { inteiro(std::bit_cast<uint64_t>(v)); }
    void inteiro(uint64_t v) { s_.append(reinterpret_cast<const char*>(&v), sizeof v); }
    void texto(std::string_view t) {
        inteiro(t.size());
        s_.append(t);
    }
    void elemento(const Elemento& e) {
        for (double v : {e.x, e.y, e.raio, e.inicio, e.fim, e.z(), e.zFim(), e.valorAuxiliar(), e.xMin, e.xMax,
                         e.yMin, e.yMax})
            duplo(v);
        for (int64_t v : {int64_t{e.tipo}, int64_t{e.layer}, int64_t{e.marcaTrabalho}, int64_t{e.marcaEntrada},
                          int64_t{e.numero}, int64_t{e.linhaOrigem}, int64_t{e.marca}})
            inteiro(static_cast<uint64_t>(v));
        texto(e.nome.vista());
        texto(e.definicao.vista());
    }
    std::string perfil(const Perfil& p) {
        s_.clear();
        for (double v : {p.xReferencia, p.yReferencia, p.zTopo, p.zBase, p.xMin, p.yMin, p.xMax, p.yMax,
                         p.anguloHachura, p.passoHachura, p.anguloColocacao, p.xColocacao, p.yColocacao})
            duplo(v);
        for (int64_t v : {int64_t{p.linhaOrigem}, int64_t{p.cor}, int64_t{p.marca}, int64_t{p.layer},
                          int64_t{p.elementosAtivos}, int64_t{p.auxiliaresAtivos}, int64_t{p.tipoHachura},
                          int64_t{p.corHachura}, int64_t{p.flags}, int64_t{p.indiceColocacao}, int64_t{p.reservado},
                          int64_t{p.nivel}, int64_t{p.marcaTecnologia}})
            inteiro(static_cast<uint64_t>(v));
        inteiro(std::bit_cast<uint32_t>(p.ordem));
        texto(p.chave);
        texto(p.nome);
        for (const auto* lista : {&p.elementos, &p.auxiliares}) {
            inteiro(lista->size());
            for (const Elemento& e : *lista) elemento(e);
        }
        return s_;
    }

private:
    std::string s_;
};

class Gerador {
public:
    explicit Gerador(uint32_t semente) : g_(semente) {}
    int32_t entre(int32_t de, int32_t ate) { return std::uniform_int_distribution<int32_t>(de, ate)(g_); }
    double real(double de, double ate) { return std::uniform_real_distribution<double>(de, ate)(g_); }
    bool chance(int em) { return entre(0, em - 1) == 0; }

    // A double of a drawing, or now and then one of the rare values.
    double duplo() {
        switch (entre(0, 11)) {
            case 0: return -0.0;
            case 1: return 0.0;
            case 2: return std::bit_cast<double>(uint64_t{0x7ff8000000000042});
            case 3: return std::numeric_limits<double>::infinity();
            case 4: return 1.0;
            default: return real(-500, 500);
        }
    }
    std::string texto() {
        switch (entre(0, 5)) {
            case 0: case 1: return "";
            case 2: return "L" + std::to_string(entre(0, 9999));
            case 3: return "P1234567";  // eight bytes, kept inside
            case 4: return std::string("a\0b", 3);
            default: return "(e" + std::to_string(entre(1, 99)) + ",PF" + std::to_string(entre(1, 999999)) + ") longer";
        }
    }
    char marca() { return chance(3) ? static_cast<char>(entre(-128, 127)) : '\0'; }

    Elemento elemento() {
        Elemento e;
        const int32_t tipos[] = {tipoReta, tipoReta, 4, tipoCirculo, tipoCirculo, tipoCirculo, tipoPonto, 81, 0, -7};
        e.tipo = tipos[entre(0, 9)];
        if (e.tipo == tipoReta || e.tipo == 4) {
            const int32_t tipo = e.tipo;
            e = reta(real(-100, 100), real(-100, 100), real(-100, 100), real(-100, 100));
            e.tipo = tipo;
        } else if (e.tipo == tipoCirculo) {
            // Ends on the quadrants, on whole degrees and anywhere, past a
            // turn and below zero; full circles too.
            auto angulo = [&] {
                switch (entre(0, 2)) {
                    case 0: return 90.0 * entre(-8, 8);
                    case 1: return static_cast<double>(entre(-720, 720));
                    default: return real(-1000, 1000);
                }
            };
            const double a1 = angulo();
            const double a2 = chance(8) ? a1 : angulo();
            e = arco(real(-50, 50), real(-50, 50), (chance(2) ? -1 : 1) * real(0.001, 40), a1, a2);
        } else {
            e.x = duplo();
            e.y = duplo();
            e.raio = duplo();
            e.inicio = duplo();
            e.fim = duplo();
        }
        // Most boxes as the store leaves them, some not the geometry's.
        calcularCaixaElemento(e);
        switch (entre(0, 7)) {
            case 0: e.xMax = std::nextafter(e.xMax, 1e9); break;
            case 1: e.yMin = duplo(); break;
            case 2: e.xMin = e.xMax = e.yMin = e.yMax = 0; break;
            default: break;
        }
        e.numero = chance(2) ? entre(-3, 3) : entre(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
        e.linhaOrigem = entre(-2, 40);
        e.marca = entre(-2, 40);
        e.layer = entre(0, 15);
        e.marcaTrabalho = marca();
        e.marcaEntrada = marca();
        if (chance(5)) e.definirZ(duplo());
        if (chance(5)) e.definirZFim(duplo());
        if (chance(5)) e.definirValorAuxiliar(duplo());
        e.nome = texto();
        e.definicao = texto();
        return e;
    }

    Perfil perfil() {
        Perfil p;
        p.elementos.resize(static_cast<size_t>(entre(0, 30)));
        for (Elemento& e : p.elementos) e = elemento();
        p.auxiliares.resize(static_cast<size_t>(entre(0, 3)));
        for (Elemento& e : p.auxiliares) e = elemento();
        p.elementosAtivos = chance(6) ? entre(-2, 40) : static_cast<int32_t>(p.elementos.size());
        p.auxiliaresAtivos = static_cast<int32_t>(p.auxiliares.size());
        if (chance(2)) calcularCaixaPerfil(p);
        for (double* v : {&p.xReferencia, &p.yReferencia, &p.zTopo, &p.zBase, &p.anguloHachura, &p.passoHachura,
                          &p.anguloColocacao, &p.xColocacao, &p.yColocacao})
            if (chance(3)) *v = duplo();
        for (int32_t* v : {&p.linhaOrigem, &p.cor, &p.marca, &p.layer, &p.tipoHachura, &p.corHachura, &p.flags,
                           &p.indiceColocacao})
            if (chance(3)) *v = entre(-5, 1 << 24);
        if (chance(3)) p.reservado = static_cast<int16_t>(entre(-32768, 32767));
        if (chance(3)) p.nivel = static_cast<uint8_t>(entre(0, 255));
        if (chance(3)) p.marcaTecnologia = static_cast<uint8_t>(entre(0, 255));
        if (chance(3)) p.ordem = static_cast<float>(real(-10, 10));
        p.chave = texto();
        p.nome = texto();
        return p;
    }

private:
    std::mt19937 g_;
};

TEST(PerfisCompactosGerados, GiveBackEveryGeneratedProfileBitForBit) {
    Gerador gerador(20261216);
    std::vector<Perfil> originais;
    PerfisCompactos compactos;
    for (int k = 0; k < 3000; ++k) {
        originais.push_back(gerador.perfil());
        ASSERT_EQ(compactos.guardar(originais.back()), static_cast<size_t>(k));
    }
    Assinatura esperada, lida;
    for (size_t k = 0; k < originais.size(); ++k) {
        const std::string a = lida.perfil(compactos.perfil(k)), b = esperada.perfil(originais[k]);
        const auto [onde, _] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
        ASSERT_EQ(a.size(), b.size()) << "profile " << k;
        ASSERT_TRUE(a == b) << "profile " << k << " differs from its byte " << (onde - a.begin()) << " on";
    }
}

// The box of an element as it is reckoned here, on a whole copy of the
// record: its ends, and for an arc each quadrant point on its sweep once
// its angles are normalised (equal angles: a full circle). False for the
// kinds that keep their box.
bool caixaContadaAqui(const Elemento& e, std::array<double, 4>& caixa) {
    std::vector<std::array<double, 2>> pontos;
    if (e.tipo == tipoPonto || e.tipo == 81) {
        pontos.push_back({e.x, e.y});
    } else if ((e.tipo >= 2 && e.tipo <= 4) || e.tipo > 80) {
        for (int32_t qual : {1, 2}) {
            std::array<double, 2> p;
            obterCoordenadasDoElemento(qual, e, p[0], p[1]);
            pontos.push_back(p);
        }
        if (e.tipo == tipoCirculo) {
            Elemento copia = e;
            normalizarAngulosArco(copia);
            const double varredura = std::fabs(copia.fim - copia.inicio);
            const double r = std::fabs(copia.raio);
            const std::array<double, 3> quadrantes[] = {
                {0, 1, 0}, {meioPiSistema, 0, 1}, {piSistema, -1, 0}, {-meioPiSistema, 0, -1}};
            for (const auto& q : quadrantes) {
                double passado = std::fmod(copia.raio >= 0 ? q[0] - copia.inicio : copia.inicio - q[0], doisPiSistema);
                if (passado < 0) passado += doisPiSistema;
                const bool naVarredura = varredura == 0 || varredura >= doisPiSistema ||
                                         passado <= varredura + 1e-12 || passado >= doisPiSistema - 1e-12;
                if (naVarredura) pontos.push_back({copia.x + r * q[1], copia.y + r * q[2]});
            }
        }
    }
    if (pontos.empty()) return false;
    caixa = {pontos[0][0], pontos[0][0], pontos[0][1], pontos[0][1]};
    for (const auto& p : pontos) {
        caixa[0] = std::min(caixa[0], p[0]);
        caixa[1] = std::max(caixa[1], p[0]);
        caixa[2] = std::min(caixa[2], p[1]);
        caixa[3] = std::max(caixa[3], p[1]);
    }
    return true;
}

TEST(PerfisCompactosGerados, ElementBoxesAreTheirEndsAndQuadrantPoints) {
    Gerador gerador(7);
    int arcos = 0;
    for (int k = 0; k < 20000; ++k) {
        Elemento e = gerador.elemento();
        e.xMin = 1, e.xMax = 2, e.yMin = 3, e.yMax = 4;  // kept by the kinds without a box of their own
        std::array<double, 4> esperada{1, 2, 3, 4};
        caixaContadaAqui(e, esperada);
        CaixaElemento lida{1, 2, 3, 4};
        const bool propria = caixaDaGeometria(e, lida);
        calcularCaixaElemento(e);
        using Bits = std::array<uint64_t, 4>;
        const Bits calculada = std::bit_cast<Bits>(std::array<double, 4>{e.xMin, e.xMax, e.yMin, e.yMax});
        const Bits semCopia = std::bit_cast<Bits>(std::array<double, 4>{lida.xMin, lida.xMax, lida.yMin, lida.yMax});
        ASSERT_EQ(calculada, std::bit_cast<Bits>(esperada)) << "element " << k << " kind " << e.tipo;
        ASSERT_EQ(semCopia, std::bit_cast<Bits>(esperada)) << "element " << k;
        ASSERT_EQ(propria, e.tipo == tipoPonto || e.tipo == 81 || (e.tipo >= 2 && e.tipo <= 4) || e.tipo > 80);
        arcos += e.tipo == tipoCirculo;
    }
    EXPECT_GT(arcos, 4000);
}

}  // namespace

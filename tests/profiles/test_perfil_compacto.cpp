// The compact form of a waiting profile: every field of the record and of its
// elements read back bit for bit, whatever it holds, in under half the bytes
// of the records for the lines and arcs a cut keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "apoio_perfis.h"
#include "kernel/profiles/perfil_compacto.h"
#include "kernel/profiles/perfis.h"

namespace {

bool mesmosBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Each field compared on its own (bits for the doubles, so that -0 and a NaN
// count), with the name of the first that differs.
std::string diferenca(const Elemento& a, const Elemento& b) {
    const char* nomes[] = {"x", "y", "raio", "inicio", "fim", "z", "zFim", "valorAuxiliar", "xMin", "xMax", "yMin", "yMax"};
    const double da[] = {a.x, a.y, a.raio, a.inicio, a.fim, a.z(), a.zFim(), a.valorAuxiliar(), a.xMin, a.xMax, a.yMin, a.yMax};
    const double db[] = {b.x, b.y, b.raio, b.inicio, b.fim, b.z(), b.zFim(), b.valorAuxiliar(), b.xMin, b.xMax, b.yMin, b.yMax};
    for (size_t i = 0; i < std::size(nomes); ++i)
        if (!mesmosBits(da[i], db[i])) return nomes[i];
    if (a.tipo != b.tipo || a.numero != b.numero || a.linhaOrigem != b.linhaOrigem || a.marca != b.marca ||
        a.layer != b.layer)
        return "inteiros";
    if (a.marcaTrabalho != b.marcaTrabalho || a.marcaEntrada != b.marcaEntrada) return "marcas";
    if (a.nome.str() != b.nome.str() || a.definicao.str() != b.definicao.str()) return "textos";
    return "";
}

std::string diferenca(const Perfil& a, const Perfil& b) {
    const std::pair<const char*, double Perfil::*> duplos[] = {
        {"xReferencia", &Perfil::xReferencia}, {"yReferencia", &Perfil::yReferencia}, {"zTopo", &Perfil::zTopo},
        {"zBase", &Perfil::zBase}, {"xMin", &Perfil::xMin}, {"yMin", &Perfil::yMin}, {"xMax", &Perfil::xMax},
        {"yMax", &Perfil::yMax}, {"anguloHachura", &Perfil::anguloHachura}, {"passoHachura", &Perfil::passoHachura},
        {"anguloColocacao", &Perfil::anguloColocacao}, {"xColocacao", &Perfil::xColocacao},
        {"yColocacao", &Perfil::yColocacao}};
    for (const auto& [nome, campo] : duplos)
        if (!mesmosBits(a.*campo, b.*campo)) return nome;
    if (a.linhaOrigem != b.linhaOrigem || a.cor != b.cor || a.marca != b.marca || a.layer != b.layer ||
        a.elementosAtivos != b.elementosAtivos || a.auxiliaresAtivos != b.auxiliaresAtivos || a.tipoHachura != b.tipoHachura ||
        a.corHachura != b.corHachura || a.flags != b.flags || a.indiceColocacao != b.indiceColocacao ||
        a.reservado != b.reservado || a.nivel != b.nivel || a.marcaTecnologia != b.marcaTecnologia)
        return "inteiros";
    if (std::memcmp(&a.ordem, &b.ordem, sizeof a.ordem) != 0) return "ordem";
    if (a.chave != b.chave || a.nome != b.nome) return "textos";
    for (auto lista : {&Perfil::elementos, &Perfil::auxiliares}) {
        if ((a.*lista).size() != (b.*lista).size()) return "tamanho de lista";
        for (size_t i = 0; i < (a.*lista).size(); ++i)
            if (const std::string d = diferenca((a.*lista)[i], (b.*lista)[i]); !d.empty())
                return "elemento " + std::to_string(i) + ": " + d;
    }
    return "";
}

// A plate of lines with a rounded corner, chained and boxed as the store
// leaves a profile.
Perfil placaArredondada() {
    Perfil p;
    p.elementos = {reta(0, 0, 20, 0), reta(20, 0, 20, 10), arco(18, 10, 2, 0, 90), reta(18, 12, 0, 12),
                   reta(0, 12, 0, 0)};
    p.elementosAtivos = 5;
    encadearElementosPerfil(p, distanciaEncadeamento);
    atualizarCaixasPerfil(p);
    for (Elemento& e : p.elementos) e.definicao = e.tipo == tipoReta ? "LPP" : "CPR";
    return p;
}

struct Caso {
    const char* nome;
    std::function<Perfil()> montar;
};

const Caso casos[] = {
    {"a new record", [] { return Perfil{}; }},
    {"a stored plate of lines and an arc", placaArredondada},
    {"boxes that are not their geometry's", [] {
         Perfil p = placaArredondada();
         p.elementos[1].xMax += 1e-12;
         p.elementos[2].yMin = -0.0;
         p.elementos[3].xMin = std::numeric_limits<double>::quiet_NaN();
         return p;
     }},
    {"every field of every record set", [] {
         Perfil p = placaArredondada();
         Elemento& e = p.elementos[0];
         e.numero = std::numeric_limits<int32_t>::min();
         e.linhaOrigem = -1;
         e.marca = std::numeric_limits<int32_t>::max();
         e.layer = 15;
         e.marcaTrabalho = '1';
         e.marcaEntrada = 'G';
         e.definirZ(-0.0);
         e.definirZFim(5);
         e.definirValorAuxiliar(std::numeric_limits<double>::infinity());
         e.nome = "(e1,PF1000000) longer than a text kept inside";
         e.definicao = std::string("a\0b", 3);
         p.elementos[4].tipo = -7;
         p.linhaOrigem = 12;
         p.cor = 0x00ff00;
         p.marca = -3;
         p.layer = 7;
         p.xReferencia = 1.5;
         p.yReferencia = -2.5;
         p.zTopo = 3;
         p.zBase = -5;
         p.tipoHachura = 2;
         p.corHachura = 9;
         p.anguloHachura = 0;
         p.passoHachura = -0.0;
         p.auxiliares = {reta(1, 1, 2, 2), pontoPerfil(3, 4)};
         p.auxiliaresAtivos = 2;
         p.chave = "PF12345678901234567890";
         p.nome = "BLANK";
         p.flags = 3;
         p.nivel = 255;
         p.marcaTecnologia = 255;
         p.reservado = std::numeric_limits<int16_t>::min();
         p.ordem = 2.1f;
         p.indiceColocacao = 40000;
         p.anguloColocacao = piSistema;
         p.xColocacao = 1e300;
         p.yColocacao = -1e-300;
         return p;
     }},
    {"doubles met again near and far, in other fields and records", [] {
         // Forty elements whose doubles come from a pool of 44 (more than
         // the places kept), among them -0, a NaN with a payload and the
         // profile's own reference point, so that some come back from near,
         // some from places since taken and some within one element.
         Perfil p;
         p.xReferencia = 7.25;
         p.yReferencia = 7.25;
         std::vector<double> pool;
         for (int k = 0; k < 42; ++k) pool.push_back(1.0 / (k + 3));
         pool.push_back(-0.0);
         pool.push_back(std::bit_cast<double>(uint64_t{0x7ff8000000000123}));
         pool[5] = 7.25;
         for (int k = 0; k < 40; ++k) {
             Elemento e;
             e.tipo = tipoReta;
             double* campos[] = {&e.x, &e.y, &e.raio, &e.inicio, &e.fim, &e.xMin, &e.xMax, &e.yMin, &e.yMax};
             for (size_t c = 0; c < std::size(campos); ++c) *campos[c] = pool[(k * 7 + c * (k % 3 + 1)) % pool.size()];
             e.definirZ(pool[k % pool.size()]);
             p.elementos.push_back(e);
         }
         p.elementosAtivos = 40;
         return p;
     }},
    {"lists longer and shorter than their counts", [] {
         Perfil p = placaArredondada();
         p.elementos.resize(9);
         p.elementosAtivos = -1;
         p.auxiliares.clear();
         return p;
     }},
};

// Kept alone in a holder of its own and read back.
Perfil idaEVolta(const Perfil& p) {
    PerfisCompactos compactos;
    return compactos.perfil(compactos.guardar(p));
}

TEST(PerfisCompactos, GiveBackEveryFieldBitForBit) {
    for (const Caso& caso : casos) {
        const Perfil original = caso.montar();
        PerfisCompactos compactos;
        const size_t i = compactos.guardar(original);
        EXPECT_EQ(diferenca(compactos.perfil(i), original), "") << caso.nome;
        // Read twice, the same.
        EXPECT_EQ(diferenca(compactos.perfil(i), original), "") << caso.nome;
    }
}

// What a cut keeps of each path: two fifths of the records' bytes or less for
// lines and arcs (the record alone is 272 bytes, each element 136).
TEST(PerfisCompactos, KeepAStoredPathInTwoFifthsOfItsRecords) {
    Perfil p = placaArredondada();
    for (int k = 0; k < 15; ++k) p.elementos.push_back(reta(k, 12, k + 1, 12.5));
    p.elementosAtivos = static_cast<int32_t>(p.elementos.size());
    atualizarCaixasPerfil(p);
    const size_t registros = sizeof(Perfil) + (p.elementos.size() + p.auxiliares.size()) * sizeof(Elemento);
    PerfisCompactos compactos;
    const size_t i = compactos.guardar(p);
    EXPECT_LE(compactos.tamanho(i) * 5, registros * 2) << compactos.tamanho(i) << " of " << registros;
    EXPECT_EQ(diferenca(compactos.perfil(i), p), "");
}

// Many copies of every size side by side, new records among them and
// profiles longer than a whole block: each read back as it went in, in any
// order, after all were kept (the writing of one never reaches into
// another's bytes, and a new block leaves the earlier copies where they are).
TEST(PerfisCompactos, GiveBackManyCopiesOfEverySizeBitForBit) {
    std::vector<Perfil> originais;
    for (int k = 0; k < 3000; ++k) {
        Perfil p = casos[k % std::size(casos)].montar();
        // From none to hundreds of extra elements, a few far beyond a block.
        const int extras = k % 97 == 0 ? 600 + k / 10 : k % 13;
        for (int e = 0; e < extras; ++e) p.elementos.push_back(reta(e, k, e + 1, k + 0.5 * e));
        p.linhaOrigem = k;
        originais.push_back(std::move(p));
    }
    PerfisCompactos compactos;
    size_t bytes = 0;
    for (size_t k = 0; k < originais.size(); ++k) {
        ASSERT_EQ(compactos.guardar(originais[k]), k);
        bytes += compactos.tamanho(k);
    }
    ASSERT_EQ(compactos.quantos(), originais.size());
    // Several blocks were needed.
    ASSERT_GT(bytes, size_t{4} << 16);
    for (size_t k = originais.size(); k-- > 0;)
        ASSERT_EQ(diferenca(compactos.perfil(k), originais[k]), "") << "copy " << k;
    // A copy's size is its own: the same profile kept again takes as many bytes.
    for (size_t k : {size_t{0}, size_t{97}, size_t{1000}})
        EXPECT_EQ(compactos.tamanho(compactos.guardar(originais[k])), compactos.tamanho(k)) << k;
}

// Read in the order they were written and let go behind the reading: the
// copies not yet let go still read back whole, the holder keeps taking new
// ones, and a copy let go refuses to be read rather than read freed bytes.
TEST(PerfisCompactos, LetGoOfTheCopiesReadAndKeepTheOthers) {
    std::vector<Perfil> originais;
    for (int k = 0; k < 2000; ++k) {
        Perfil p = placaArredondada();
        for (int e = 0; e < k % 29; ++e) p.elementos.push_back(reta(e, k, e + 1, k + 0.25 * e));
        p.linhaOrigem = k;
        originais.push_back(std::move(p));
    }
    PerfisCompactos compactos;
    for (const Perfil& p : originais) compactos.guardar(p);
    for (size_t k = 0; k < originais.size(); k += 7) {
        ASSERT_EQ(diferenca(compactos.perfil(k), originais[k]), "") << "copy " << k;
        compactos.soltarAntesDe(k + 1);
    }
    // The first block was let go long ago; the last copy is still whole.
    EXPECT_THROW(compactos.perfil(0), std::out_of_range);
    EXPECT_EQ(diferenca(compactos.perfil(originais.size() - 1), originais.back()), "");
    // Every copy let go: the holder takes and gives back new copies.
    compactos.soltarAntesDe(compactos.quantos());
    EXPECT_THROW(compactos.perfil(originais.size() - 1), std::out_of_range);
    const size_t i = compactos.guardar(originais[5]);
    EXPECT_EQ(i, originais.size());
    EXPECT_EQ(diferenca(compactos.perfil(i), originais[5]), "");
    EXPECT_THROW(compactos.perfil(i + 1), std::out_of_range);
}

// A double met again among the last ones written takes a byte, not eight:
// a path whose elements' boxes share their corners with the next element's
// (boxes that are not their geometry's, as an offset leaves them) is smaller
// than the same path with every corner its own by six bytes a shared corner
// at least (its place and one more byte of the mask that names it, instead
// of eight).
TEST(PerfisCompactos, KeepADoubleMetAgainInOneByte) {
    auto caminho = [](double afastamento) {
        Perfil p;
        for (int k = 0; k < 20; ++k) {
            Elemento e = reta(k, 0, k + 1, 0);
            e.xMin = k + 0.5 + afastamento * k;
            e.xMax = k + 1.5;
            e.yMin = e.yMax = 0;
            p.elementos.push_back(e);
        }
        p.elementosAtivos = 20;
        return p;
    };
    PerfisCompactos compactos;
    const Perfil partilhados = caminho(0), proprios = caminho(1e-9);
    const size_t a = compactos.guardar(partilhados), b = compactos.guardar(proprios);
    EXPECT_GE(compactos.tamanho(b), compactos.tamanho(a) + 19 * 6) << compactos.tamanho(a) << " " << compactos.tamanho(b);
    EXPECT_EQ(diferenca(compactos.perfil(a), partilhados), "");
    EXPECT_EQ(diferenca(compactos.perfil(b), proprios), "");
}

// A new holder holds nothing; a new record (no fields, no elements) kept
// among others is a copy of its own and comes back as a new record.
TEST(PerfisCompactos, KeepNewRecordsAmongOthers) {
    PerfisCompactos compactos;
    EXPECT_EQ(compactos.quantos(), 0u);
    const Perfil placa = placaArredondada();
    EXPECT_EQ(compactos.guardar(Perfil{}), 0u);
    EXPECT_EQ(compactos.guardar(placa), 1u);
    EXPECT_EQ(compactos.guardar(Perfil{}), 2u);
    EXPECT_GT(compactos.tamanho(0), 0u);
    EXPECT_LT(compactos.tamanho(0), compactos.tamanho(1));
    EXPECT_EQ(diferenca(compactos.perfil(0), Perfil{}), "");
    EXPECT_EQ(diferenca(compactos.perfil(1), placa), "");
    EXPECT_EQ(diferenca(compactos.perfil(2), Perfil{}), "");
}

// The three values that are zero for nearly every element (the heights and
// the auxiliary value) ride with every copy of the record: a copy, an
// assignment over a record with and without values of its own, a move, a
// list that grows, a profile's copy, its compact form and the profile store;
// set back to zero they read zero, and a copy of that clears a record's own.
class ValoresRaros : public AmbientePerfis {};

TEST_F(ValoresRaros, SurviveEveryCopyAndReadZeroOnceCleared) {
    struct Valores {
        double z, zFim, auxiliar;
    };
    const Valores casos[] = {{1.5, -2.25, 7}, {0, 0, -0.0}, {0, 3e-300, 0}, {4, 0, 0}, {0, 0, 0}};
    for (const Valores& v : casos) {
        SCOPED_TRACE(std::to_string(v.z) + " " + std::to_string(v.zFim) + " " + std::to_string(v.auxiliar));
        Elemento e = reta(0, 0, 10, 0);
        e.definirZ(v.z);
        e.definirZFim(v.zFim);
        e.definirValorAuxiliar(v.auxiliar);
        auto iguais = [&](const Elemento& c) {
            return mesmosBits(c.z(), v.z) && mesmosBits(c.zFim(), v.zFim) && mesmosBits(c.valorAuxiliar(), v.auxiliar);
        };
        ASSERT_TRUE(iguais(e));
        const Elemento copia(e);
        Elemento comValores = reta(1, 1, 2, 2), semValores = reta(1, 1, 2, 2);
        comValores.definirZ(9);
        comValores.definirValorAuxiliar(-9);
        comValores = e;
        semValores = e;
        Elemento proprio = e;
        proprio = *&proprio;
        Elemento movido(std::move(proprio));
        EXPECT_TRUE(iguais(copia) && iguais(comValores) && iguais(semValores) && iguais(movido));
        EXPECT_TRUE(iguais(e)) << "the original changed by being copied";

        std::vector<Elemento> lista;
        for (int i = 0; i < 100; ++i) lista.push_back(e);  // grows through several moves
        EXPECT_TRUE(std::all_of(lista.begin(), lista.end(), iguais));

        Perfil p = placaArredondada();
        p.elementos[2] = e;
        p.auxiliares = {e};
        p.auxiliaresAtivos = 1;
        const Perfil outro = p;
        EXPECT_TRUE(iguais(outro.elementos[2]) && iguais(outro.auxiliares[0]));
        EXPECT_EQ(diferenca(idaEVolta(p), p), "");
        Perfil guardado = p;
        ASSERT_EQ(guardarPerfil(1, guardado, ""), 1);
        EXPECT_TRUE(iguais(perfil(1).elementos[2]));

        // Cleared one by one: zero, and so is every copy made after.
        e.definirZ(0);
        e.definirZFim(0);
        e.definirValorAuxiliar(0);
        comValores = e;
        for (const Elemento* c : {&e, &comValores, &lista.emplace_back(e)})
            EXPECT_TRUE(mesmosBits(c->z(), 0) && mesmosBits(c->zFim(), 0) && mesmosBits(c->valorAuxiliar(), 0));
        EXPECT_TRUE(iguais(copia)) << "a copy changed with its original";
    }
}

}  // namespace

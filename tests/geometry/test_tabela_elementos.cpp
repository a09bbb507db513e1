// The block storage of the element tables, checked against a plain vector
// driven by the same random operations, and the records staying in place
// while the table grows.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "model/tabela_elementos.h"

namespace {

Elemento marcado(int32_t k) {
    Elemento e;
    e.tipo = tipoPonto;
    e.numero = k;
    e.x = k * 0.5;
    e.nome = "P" + std::to_string(k);
    return e;
}

void esperarIguais(const TabelaElementos& t, const std::vector<Elemento>& v, const std::string& passo) {
    ASSERT_EQ(t.size(), v.size()) << passo;
    for (size_t i = 0; i < v.size(); ++i) {
        ASSERT_EQ(t[i].numero, v[i].numero) << passo << " at " << i;
        ASSERT_EQ(t[i].x, v[i].x) << passo << " at " << i;
        ASSERT_EQ(t[i].nome, v[i].nome) << passo << " at " << i;
    }
    size_t contados = 0;
    for (const Elemento& e : t) {
        ASSERT_EQ(e.numero, v[contados].numero) << passo;
        ++contados;
    }
    ASSERT_EQ(contados, v.size()) << passo;
}

// Every operation the tables use, at sizes across the block boundaries (16,
// 32, ..., 4096, then every 4096), gives what a vector gives: growing finds
// the new records as given, shrinking and growing again finds empty ones,
// a copy is independent of its original.
TEST(TabelaElementos, BehavesAsAVectorAcrossBlockBoundaries) {
    std::mt19937 aleatorio(7);
    const std::vector<size_t> tamanhos = {0, 1, 15, 16, 17, 31, 32, 33, 2047, 2048, 2049, 4095, 4096, 4097, 8191, 8192, 12289, 20000};
    TabelaElementos t(1);
    std::vector<Elemento> v(1);
    int32_t proximo = 1;
    for (int passo = 0; passo < 300; ++passo) {
        const std::string nome = "step " + std::to_string(passo);
        switch (aleatorio() % 6) {
            case 0: {
                const size_t n = tamanhos[aleatorio() % tamanhos.size()];
                t.resize(n);
                v.resize(n);
                break;
            }
            case 1: {
                const size_t n = tamanhos[aleatorio() % tamanhos.size()];
                const Elemento e = marcado(proximo++);
                t.resize(n, e);
                v.resize(n, e);
                break;
            }
            case 2:
                for (int k = 0; k < 40; ++k) {
                    const Elemento e = marcado(proximo++);
                    t.push_back(e);
                    v.push_back(e);
                }
                break;
            case 3:
                if (!v.empty()) {
                    const size_t i = aleatorio() % v.size();
                    t[i] = v[i] = marcado(proximo++);
                    t.at(i).x += 1;
                    v.at(i).x += 1;
                }
                break;
            case 4: {
                TabelaElementos copia = t;
                if (!v.empty()) copia[v.size() / 2].numero = -1;  // the original keeps its own
                esperarIguais(t, v, nome + " (copy)");
                if (!v.empty()) copia[v.size() / 2] = v[v.size() / 2];
                TabelaElementos movida = std::move(copia);
                t = movida;
                break;
            }
            default:
                crescerTabela(t, v.size() + 1025);
                v.resize(v.size() + 1025);
                break;
        }
        esperarIguais(t, v, nome);
    }
    EXPECT_THROW(t.at(t.size()), std::out_of_range);
}

// A record's place never changes while the table grows: a reference taken
// before a million records are added still names the same record.
TEST(TabelaElementos, ARecordStaysInPlaceWhileTheTableGrows) {
    TabelaElementos t(1);
    crescerTabela(t, 13);
    t[12] = marcado(12);
    const Elemento* antes = &t[12];
    for (size_t n = 100; n <= 1'000'000; n *= 10) crescerTabela(t, n + 1025);
    EXPECT_EQ(&t[12], antes);
    EXPECT_EQ(t[12].nome, "P12");
    // Shrinking gives the whole blocks past the end back.
    t.resize(2);
    EXPECT_LE(t.capacity(), TabelaElementos::primeiroBloco);
}

}  // namespace

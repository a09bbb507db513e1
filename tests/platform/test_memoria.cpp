// Fresh memory made ready in one step: the pages asked for keep every byte
// already written, whatever the range's alignment and size.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/memoria.h"

TEST(Memoria, PreparedPagesKeepEveryByteWhateverTheRange) {
    constexpr size_t tamanho = 5 * 4096 + 123;
    auto bytes = std::make_unique<uint8_t[]>(tamanho + 64);
    for (size_t i = 0; i < tamanho + 64; ++i) bytes[i] = static_cast<uint8_t>(i * 131 + 7);
    struct Caso {
        size_t de, quantos;
    };
    // Whole pages and none, unaligned starts and ends, a range shorter than
    // a page, the whole block.
    for (const Caso c : {Caso{0, tamanho}, Caso{1, tamanho - 1}, Caso{100, 10}, Caso{4000, 200}, Caso{7, 3 * 4096},
                         Caso{0, 0}, Caso{tamanho, 64}}) {
        plataforma::prepararPaginas(bytes.get() + c.de, c.quantos);
        for (size_t i = 0; i < tamanho + 64; ++i)
            ASSERT_EQ(bytes[i], static_cast<uint8_t>(i * 131 + 7)) << c.de << "+" << c.quantos << " at " << i;
    }
    plataforma::prepararPaginas(nullptr, 4096);  // nothing to ask for
    // Fresh memory asked for, then written and read as any other.
    std::vector<uint8_t> nova(1 << 16);
    plataforma::prepararPaginas(nova.data(), nova.size());
    for (size_t i = 0; i < nova.size(); ++i) ASSERT_EQ(nova[i], 0) << i;
}

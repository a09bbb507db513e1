// Fresh memory made ready in one step: the pages asked for keep every byte
// already written, whatever the range's alignment and size.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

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

// A table reserved ready holds what it held, has the room asked for, and,
// where the system made its pages ready, every whole page of that room is
// resident before anything is written into it (read from the system's own
// account of the pages, not from ours).
TEST(Memoria, ReservedReadyKeepsTheTableAndItsRoomIsResident) {
    std::vector<double> v = {1.5, -2.25, 3};
    plataforma::reservarPreparado(v, 3);  // room enough: left as it is
    EXPECT_EQ(v, (std::vector<double>{1.5, -2.25, 3}));
    constexpr size_t quantidade = 1 << 20;  // 8 MiB: fresh pages of its own
    plataforma::reservarPreparado(v, quantidade);
    ASSERT_GE(v.capacity(), quantidade);
    EXPECT_EQ(v, (std::vector<double>{1.5, -2.25, 3}));
    const auto pagina = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    // Every page the fresh room runs into, the partial ones at its ends too.
    const auto de = reinterpret_cast<uintptr_t>(v.data() + v.size()) & ~(pagina - 1);
    const auto ate = (reinterpret_cast<uintptr_t>(v.data() + v.capacity()) + pagina - 1) & ~(pagina - 1);
    ASSERT_GT(ate, de);
    std::vector<unsigned char> residentes((ate - de) / pagina);
    ASSERT_EQ(mincore(reinterpret_cast<void*>(de), ate - de, residentes.data()), 0);
    size_t fora = 0;
    for (const unsigned char r : residentes) fora += (r & 1) ? 0 : 1;
    // Only a system that cannot make pages ready at all may leave them out.
    if (fora > 0 && !plataforma::prepararPaginas(reinterpret_cast<void*>(de), ate - de))
        GTEST_SKIP() << "this system cannot make pages ready ahead";
    EXPECT_EQ(fora, 0u) << "of " << residentes.size() << " pages";
}

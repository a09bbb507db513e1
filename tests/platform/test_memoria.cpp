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

// The pages of [inicio, fim) (the partial ones at its ends too) that are not
// resident, as the system counts them, not as we do.
size_t paginasFora(const void* inicio, const void* fim) {
    const auto pagina = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto de = reinterpret_cast<uintptr_t>(inicio) & ~(pagina - 1);
    const auto ate = (reinterpret_cast<uintptr_t>(fim) + pagina - 1) & ~(pagina - 1);
    std::vector<unsigned char> residentes((ate - de) / pagina);
    if (mincore(reinterpret_cast<void*>(de), ate - de, residentes.data()) != 0) return residentes.size() + 1;
    size_t fora = 0;
    for (const unsigned char r : residentes) fora += (r & 1) ? 0 : 1;
    return fora;
}

// Whether this system makes pages ready on request at all (asked on a
// fresh page of its own).
bool sistemaPreparaPaginas() {
    const long pagina = sysconf(_SC_PAGESIZE);
    std::vector<char> teste(static_cast<size_t>(4 * pagina));
    return plataforma::prepararPaginas(teste.data() + pagina, static_cast<size_t>(pagina));
}

// A table reserved ready holds what it held, has the room asked for, and,
// where the system made its pages ready, every whole page of that room is
// resident before anything is written into it (read from the system's own
// account of the pages, not from ours).
TEST(Memoria, ReservedReadyKeepsTheTableAndItsRoomIsResident) {
    std::vector<double> v = {1.5, -2.25, 3};
    plataforma::reservarPreparado(v, 3);  // room enough: left as it is
    EXPECT_EQ(v, (std::vector<double>{1.5, -2.25, 3}));
    // 40 MiB: beyond the largest block the allocator would take back from
    // memory already used, so the pages are fresh.
    constexpr size_t quantidade = size_t{5} << 20;
    plataforma::reservarPreparado(v, quantidade);
    ASSERT_GE(v.capacity(), quantidade);
    EXPECT_EQ(v, (std::vector<double>{1.5, -2.25, 3}));
    // Only a system that cannot make pages ready at all may leave them out.
    if (!sistemaPreparaPaginas()) GTEST_SKIP() << "this system cannot make pages ready ahead";
    EXPECT_EQ(paginasFora(v.data() + v.size(), v.data() + v.capacity()), 0u);
}

// A text grown through its preparation holds, after each growth, exactly
// what a plain string grown the same way holds: short and long pieces,
// growth past the stretch made ready, a text replaced from outside between
// growths (whose room then counts as ready only up to its end), and one
// cut back and grown again. The room ahead of the text is resident.
TEST(Memoria, PreparedTextGrowsAsAPlainStringAndItsRoomAheadIsResident) {
    plataforma::PreparoTexto preparo;
    std::string texto, plano;
    uint32_t semente = 12345;
    auto pedaco = [&](size_t n) {
        std::string p(n, ' ');
        for (char& c : p) c = static_cast<char>('a' + (semente = semente * 1103515245u + 12345u) % 26);
        return p;
    };
    for (int passo = 0; passo < 4000; ++passo) {
        const size_t n = passo % 97 == 0 ? 70000 : 1 + passo % 300;
        const std::string p = pedaco(n);
        preparo.antesDeCrescer(texto, texto.size() + p.size());
        texto += p;
        plano += p;
        if (passo == 1500) {
            // Replaced whole from outside, then grown again.
            texto = std::string(200000, 'z');
            plano = texto;
        }
        if (passo == 2500) {
            texto.resize(1000);
            plano.resize(1000);
        }
        ASSERT_EQ(texto, plano) << "step " << passo;
    }
    // A growth into fresh room (40 MiB, beyond the largest block the
    // allocator would take back from memory already used) has that room
    // resident before it is written.
    plataforma::PreparoTexto fresco;
    std::string grande(size_t{1} << 16, 'x');
    const size_t alvo = size_t{40} << 20;
    fresco.antesDeCrescer(grande, alvo);
    ASSERT_GE(grande.capacity(), alvo);
    EXPECT_EQ(grande, std::string(size_t{1} << 16, 'x'));
    if (!sistemaPreparaPaginas()) GTEST_SKIP() << "this system cannot make pages ready ahead";
    EXPECT_EQ(paginasFora(grande.data() + grande.size(), grande.data() + alvo), 0u);
}

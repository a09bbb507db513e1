// Numbered random files under long generated walks: records written and read
// at the end, at a second place, back and forth between the two and anywhere
// at all, each read checked against a plain copy of the file's bytes kept by
// the test, and the file on the disk compared with it at every flush and at
// the close.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>

#include "platform/arquivos_numerados.h"
#include "support/ambiente_teste.h"

using namespace plataforma;

namespace {

class ArquivosNumeradosGerados : public ::testing::Test {
protected:
    void TearDown() override { fecharArquivoNumerado(4); }
    PastaTemporaria pasta;
};

// The file as the records written leave it: zero bytes in every gap.
struct Modelo {
    int32_t tamanho;
    std::string bytes;
    void gravar(int32_t registro, const std::string& dados) {
        const size_t inicio = static_cast<size_t>(registro - 1) * static_cast<size_t>(tamanho);
        if (bytes.size() < inicio + static_cast<size_t>(tamanho)) bytes.resize(inicio + static_cast<size_t>(tamanho), '\0');
        std::string r = dados.substr(0, static_cast<size_t>(tamanho));
        r.resize(static_cast<size_t>(tamanho), '\0');
        bytes.replace(inicio, static_cast<size_t>(tamanho), r);
    }
    int32_t registros() const { return static_cast<int32_t>(bytes.size() / static_cast<size_t>(tamanho)); }
    std::string registro(int32_t r) const {
        return bytes.substr(static_cast<size_t>(r - 1) * static_cast<size_t>(tamanho), static_cast<size_t>(tamanho));
    }
};

// Record lengths that divide a block of the files and that do not, one
// record to a block and records larger than a block; the longest gap left
// between appended records.
struct Caso {
    int32_t tamanho;
    int passos;
    int32_t lacuna;
};
constexpr Caso casos[] = {{256, 12000, 300}, {100, 12000, 300}, {7, 20000, 3000},
                          {4096, 3000, 20},  {16385, 600, 4},   {40000, 300, 3}};

TEST_F(ArquivosNumeradosGerados, EveryRecordReadsBackAsAPlainCopyOfTheFileHoldsIt) {
    for (const Caso& caso : casos) {
        SCOPED_TRACE("records of " + std::to_string(caso.tamanho));
        const std::string caminho = pasta / ("G" + std::to_string(caso.tamanho));
        ASSERT_TRUE(abrirArquivoNumerado(4, caminho, AcessoArquivo::aleatorio, caso.tamanho));
        Modelo modelo{caso.tamanho, {}};
        std::mt19937 gerador(static_cast<uint32_t>(caso.tamanho));
        auto sorteio = [&](int32_t de, int32_t ate) { return std::uniform_int_distribution<int32_t>(de, ate)(gerador); };
        int32_t fim = 0;           // the last record appended
        int32_t leitura = 1;       // where the second place reads on
        std::string lido;
        for (int passo = 0; passo < caso.passos; ++passo) {
            // Records whose bytes differ from one write to the next, some
            // shorter than the record (padded with zeros).
            std::string dados = std::to_string(passo) + ":" +
                                std::string(static_cast<size_t>(sorteio(0, caso.tamanho)), static_cast<char>('a' + passo % 26));
            int32_t registro = 0;
            switch (sorteio(0, 9)) {
                case 0: case 1: case 2: case 3:  // appended at the end, now and then past a gap
                    registro = fim += sorteio(0, 40) == 0 ? sorteio(2, caso.lacuna) : 1;
                    break;
                case 4: case 5: case 6:  // read at the second place, which moves on
                    if (fim == 0) continue;
                    leitura = leitura >= fim ? 1 : std::min(fim, leitura + sorteio(0, 2));
                    ASSERT_TRUE(lerRegistroNumerado(4, leitura, lido)) << "step " << passo << " record " << leitura;
                    ASSERT_EQ(lido, modelo.registro(leitura)) << "step " << passo << " record " << leitura;
                    continue;
                case 7:  // rewritten at the second place
                    registro = leitura;
                    break;
                case 8: {  // read anywhere, inside the file or past its end
                    const int32_t r = sorteio(1, fim + 3);
                    const bool existe = r <= modelo.registros();
                    ASSERT_EQ(lerRegistroNumerado(4, r, lido), existe) << "step " << passo << " record " << r;
                    ASSERT_EQ(lido, existe ? modelo.registro(r) : std::string()) << "step " << passo << " record " << r;
                    continue;
                }
                default:  // written anywhere, now and then after a flush
                    registro = sorteio(1, fim + 2);
                    if (sorteio(0, 30) == 0) {
                        ASSERT_TRUE(descarregarArquivosNumerados());
                        ASSERT_EQ(lerArquivo(caminho), modelo.bytes) << "step " << passo;
                    }
                    break;
            }
            ASSERT_TRUE(gravarRegistroNumerado(4, registro, dados)) << "step " << passo << " record " << registro;
            modelo.gravar(registro, dados);
            fim = std::max(fim, registro);
        }
        EXPECT_EQ(contarRegistrosNumerados(4), modelo.registros());
        // The whole file read in order, then the disk's bytes after the close.
        for (int32_t r = 1; r <= modelo.registros(); ++r) {
            ASSERT_TRUE(lerRegistroNumerado(4, r, lido)) << r;
            ASSERT_EQ(lido, modelo.registro(r)) << r;
        }
        EXPECT_TRUE(fecharArquivoNumerado(4));
        EXPECT_EQ(lerArquivo(caminho), modelo.bytes);
    }
}

}  // namespace

// Numbered binary files: records by number, byte streams, exact bytes, reads
// that never pass the end, records held in blocks, write failures that
// surface, free numbers, closing on every way out, and the room on the disk.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>

#include "platform/arquivos_numerados.h"
#include "support/ambiente_teste.h"

using namespace plataforma;

class ArquivosNumerados : public ::testing::Test {
protected:
    void TearDown() override {
        for (int32_t n : {1, 2, 3, 7}) fecharArquivoNumerado(n);
    }
    PastaTemporaria pasta;
};

TEST_F(ArquivosNumerados, RecordsByNumberKeepEveryByteAndTheFileKeepsItsRecords) {
    std::string todos;
    for (int b = 0; b < 256; ++b) todos += static_cast<char>(b);
    const std::string caminho = pasta / "R";
    ASSERT_TRUE(abrirArquivoNumerado(2, caminho, AcessoArquivo::aleatorio, 256));
    EXPECT_TRUE(gravarRegistroNumerado(2, 3, todos));
    EXPECT_TRUE(gravarRegistroNumerado(2, 1, "ab"));  // padded with zero bytes
    EXPECT_EQ(contarRegistrosNumerados(2), 3);
    std::string lido;
    ASSERT_TRUE(lerRegistroNumerado(2, 3, lido));
    EXPECT_EQ(lido, todos);
    ASSERT_TRUE(lerRegistroNumerado(2, 2, lido));  // the gap reads as zeros
    EXPECT_EQ(lido, std::string(256, '\0'));
    EXPECT_FALSE(lerRegistroNumerado(2, 4, lido));  // past the end: nothing
    EXPECT_TRUE(lido.empty());
    EXPECT_FALSE(lerRegistroNumerado(2, 0, lido));

    // Reopening keeps the records; the file as bytes is the records in order.
    ASSERT_TRUE(abrirArquivoNumerado(2, caminho, AcessoArquivo::aleatorio, 256));
    EXPECT_EQ(contarRegistrosNumerados(2), 3);
    fecharArquivoNumerado(2);
    const std::string bytes = lerArquivo(caminho);
    ASSERT_EQ(bytes.size(), 768u);
    EXPECT_EQ(bytes.substr(0, 3), std::string("ab\0", 3));
    EXPECT_EQ(bytes.substr(512), todos);
}

// A record written under one number is in the file at once: another number
// open on the same file, and a reader from outside, see it before any close,
// and a record rewritten in place is read back new by both.
TEST_F(ArquivosNumerados, AWrittenRecordIsSeenAtOnceByEveryReader) {
    const std::string caminho = pasta / "V";
    ASSERT_TRUE(abrirArquivoNumerado(1, caminho, AcessoArquivo::aleatorio, 8));
    ASSERT_TRUE(abrirArquivoNumerado(7, caminho, AcessoArquivo::aleatorio, 8));
    std::string lido;
    for (const std::string& dados : {std::string("first"), std::string("second!!"), std::string("3")}) {
        ASSERT_TRUE(gravarRegistroNumerado(1, 2, dados));
        std::string esperado = dados;
        esperado.resize(8, '\0');
        ASSERT_TRUE(lerRegistroNumerado(7, 2, lido));
        EXPECT_EQ(lido, esperado);
        EXPECT_EQ(contarRegistrosNumerados(7), 2);
        EXPECT_EQ(lerArquivo(caminho), std::string(8, '\0') + esperado);
    }
    // Written through the other number, read back through the first.
    ASSERT_TRUE(gravarRegistroNumerado(7, 3, "z"));
    ASSERT_TRUE(lerRegistroNumerado(1, 3, lido));
    EXPECT_EQ(lido, std::string("z") + std::string(7, '\0'));
    EXPECT_EQ(contarRegistrosNumerados(1), 3);
}

TEST_F(ArquivosNumerados, AShortFileNeverYieldsAPartialRecord) {
    const std::string caminho = pasta / "S";
    escreverArquivo(caminho, std::string(300, 'x'));
    ASSERT_TRUE(abrirArquivoNumerado(3, caminho, AcessoArquivo::aleatorio, 256));
    std::string lido;
    EXPECT_TRUE(lerRegistroNumerado(3, 1, lido));
    EXPECT_FALSE(lerRegistroNumerado(3, 2, lido));  // 44 bytes only
    EXPECT_TRUE(lido.empty());
    EXPECT_EQ(contarRegistrosNumerados(3), 1);
}

TEST_F(ArquivosNumerados, StreamOutputEmptiesTheFileAndAppendsExactBytes) {
    const std::string caminho = pasta / "C";
    escreverArquivo(caminho, "old contents");
    ASSERT_TRUE(abrirArquivoNumerado(1, caminho, AcessoArquivo::saida));
    EXPECT_TRUE(gravarBytesNumerados(1, std::string("\x64\x00\xff", 3)));
    EXPECT_TRUE(gravarBytesNumerados(1, "\x1a\n"));
    EXPECT_FALSE(gravarRegistroNumerado(1, 1, "x"));  // not a record file
    fecharArquivoNumerado(1);
    EXPECT_EQ(lerArquivo(caminho), std::string("\x64\x00\xff\x1a\n", 5));
    EXPECT_FALSE(gravarBytesNumerados(1, "x"));  // closed

    // Appending keeps what the file holds; a missing file is created.
    ASSERT_TRUE(abrirArquivoNumerado(1, caminho, AcessoArquivo::acrescimo));
    EXPECT_TRUE(gravarBytesNumerados(1, "AB"));
    EXPECT_FALSE(gravarRegistroNumerado(1, 1, "x"));
    fecharArquivoNumerado(1);
    EXPECT_EQ(lerArquivo(caminho), std::string("\x64\x00\xff\x1a\nAB", 7));
    ASSERT_TRUE(abrirArquivoNumerado(1, pasta / "N", AcessoArquivo::acrescimo));
    EXPECT_TRUE(gravarBytesNumerados(1, "x"));
    fecharArquivoNumerado(1);
    EXPECT_EQ(lerArquivo(pasta / "N"), "x");
}

TEST_F(ArquivosNumerados, AppendingKeepsTheStreamAndCreatesAMissingFile) {
    const std::string caminho = pasta / "C";
    escreverArquivo(caminho, "old");
    ASSERT_TRUE(abrirArquivoNumerado(1, caminho, AcessoArquivo::acrescimo));
    EXPECT_TRUE(gravarBytesNumerados(1, std::string("\x00+", 2)));
    EXPECT_FALSE(gravarRegistroNumerado(1, 1, "x"));
    fecharArquivoNumerado(1);
    EXPECT_EQ(lerArquivo(caminho), std::string("old\x00+", 5));
    ASSERT_TRUE(abrirArquivoNumerado(1, pasta / "novo", AcessoArquivo::acrescimo));
    EXPECT_TRUE(gravarBytesNumerados(1, "n"));
    fecharArquivoNumerado(1);
    EXPECT_EQ(lerArquivo(pasta / "novo"), "n");
}

TEST_F(ArquivosNumerados, FreeNumbersAndClosingOnEveryWayOut) {
    ASSERT_TRUE(abrirArquivoNumerado(1, pasta / "A", AcessoArquivo::saida));
    ASSERT_TRUE(abrirArquivoNumerado(2, pasta / "B", AcessoArquivo::saida));
    EXPECT_EQ(numeroArquivoLivre(), 3);
    try {
        ArquivoNumeradoTemporario temporario(pasta / "T", AcessoArquivo::aleatorio, 128);
        ASSERT_TRUE(temporario.aberto());
        EXPECT_EQ(temporario.numero(), 3);
        EXPECT_TRUE(arquivoNumeradoAberto(3));
        throw std::runtime_error("stop key");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(arquivoNumeradoAberto(3));
    EXPECT_EQ(numeroArquivoLivre(), 3);
    // A number outside the table, a missing folder or a random file without a
    // record length opens nothing.
    EXPECT_FALSE(abrirArquivoNumerado(0, pasta / "X", AcessoArquivo::saida));
    EXPECT_FALSE(abrirArquivoNumerado(maiorNumeroArquivo + 1, pasta / "X", AcessoArquivo::saida));
    EXPECT_FALSE(abrirArquivoNumerado(7, pasta / "no/such/folder/X", AcessoArquivo::saida));
    EXPECT_FALSE(abrirArquivoNumerado(7, pasta / "X", AcessoArquivo::aleatorio, 0));
    EXPECT_FALSE(arquivoNumeradoAberto(7));
}

// Records written in any order across many blocks, with gaps past the end
// and rewrites in place, read back through their number before any flush
// and then from the disk, against the file as a plain byte model.
TEST_F(ArquivosNumerados, RecordsHeldInBlocksReadBackAsTheFileWillHoldThem) {
    constexpr int32_t tamanho = 100;  // a record length that does not divide a block
    const std::string caminho = pasta / "B";
    escreverArquivo(caminho, std::string(250, 'p'));  // two whole records and a half
    std::string modelo = std::string(250, 'p');
    ASSERT_TRUE(abrirArquivoNumerado(1, caminho, AcessoArquivo::aleatorio, tamanho));
    auto gravar = [&](int32_t registro, const std::string& dados) {
        ASSERT_TRUE(gravarRegistroNumerado(1, registro, dados)) << registro;
        const size_t inicio = static_cast<size_t>(registro - 1) * tamanho;
        if (modelo.size() < inicio + tamanho) modelo.resize(inicio + tamanho, '\0');
        std::string registroModelo = dados.substr(0, tamanho);
        registroModelo.resize(tamanho, '\0');
        modelo.replace(inicio, tamanho, registroModelo);
    };
    for (int32_t r : {5, 1, 2000, 700, 656, 655, 3, 2000, 1400, 6})
        gravar(r, "r" + std::to_string(r) + std::string(static_cast<size_t>(r % 150), 'x'));
    for (int32_t r = 1; r <= 2100; r += 7) gravar(r, std::to_string(r * 31));
    std::string lido;
    char registro[tamanho];
    for (int32_t r = 1; r <= 2000; ++r) {
        ASSERT_TRUE(lerRegistroNumerado(1, r, lido)) << r;
        ASSERT_EQ(lido, modelo.substr(static_cast<size_t>(r - 1) * tamanho, tamanho)) << r;
        // Read straight into a buffer the same bytes come out.
        ASSERT_TRUE(lerRegistroNumerado(1, r, registro, sizeof registro)) << r;
        ASSERT_EQ(std::string(registro, sizeof registro), lido) << r;
    }
    EXPECT_EQ(contarRegistrosNumerados(1), static_cast<int64_t>(modelo.size() / tamanho));
    EXPECT_FALSE(lerRegistroNumerado(1, static_cast<int32_t>(modelo.size() / tamanho) + 1, lido));
    EXPECT_TRUE(fecharArquivoNumerado(1));
    EXPECT_EQ(lerArquivo(caminho), modelo);
}

// The cut's pattern on a file far larger than the blocks held: records
// appended one after another while earlier ones are read back and some
// rewritten, and a stretch skipped (zeros between); then the whole file read
// in order. The blocks written back together in runs and read ahead
// together leave and give exactly the bytes of a record-by-record file.
TEST_F(ArquivosNumerados, AppendedRunsWrittenBackTogetherKeepEveryRecord) {
    constexpr int32_t tamanho = 256;
    const std::string caminho = pasta / "A";
    ASSERT_TRUE(abrirArquivoNumerado(1, caminho, AcessoArquivo::aleatorio, tamanho));
    std::string modelo;
    auto gravar = [&](int32_t registro, const std::string& dados) {
        ASSERT_TRUE(gravarRegistroNumerado(1, registro, dados)) << registro;
        const size_t inicio = static_cast<size_t>(registro - 1) * tamanho;
        if (modelo.size() < inicio + tamanho) modelo.resize(inicio + tamanho, '\0');
        std::string r = dados;
        r.resize(tamanho, '\0');
        modelo.replace(inicio, tamanho, r);
    };
    std::string lido;
    int32_t proximo = 1;
    for (int32_t passo = 0; passo < 6000; ++passo) {
        // Whole records (no zero padding), so that a byte lost anywhere shows.
        std::string dados = "a" + std::to_string(passo);
        dados.resize(tamanho, static_cast<char>('A' + passo % 26));
        gravar(proximo, dados);
        proximo += passo == 3000 ? 500 : 1;  // a gap the disk fills with zeros
        if (passo % 3 == 0) {
            const int32_t antigo = 1 + (passo * 7919) % proximo;
            ASSERT_TRUE(lerRegistroNumerado(1, antigo, lido)) << antigo;
            ASSERT_EQ(lido, modelo.substr(static_cast<size_t>(antigo - 1) * tamanho, tamanho)) << antigo;
        }
        if (passo % 97 == 0) gravar(1 + (passo * 31) % proximo, "re" + std::to_string(passo));
    }
    ASSERT_TRUE(descarregarArquivosNumerados());
    EXPECT_EQ(lerArquivo(caminho), modelo);
    // Read again in order from the disk (the blocks that follow come in the
    // same call, up to the file's short end), rewriting some on the way.
    for (int32_t r = 1; r < proximo; r += 13) {
        ASSERT_TRUE(lerRegistroNumerado(1, r, lido)) << r;
        ASSERT_EQ(lido, modelo.substr(static_cast<size_t>(r - 1) * tamanho, tamanho)) << r;
        if (r % 5 == 0 && r + 70 < proximo) gravar(r + 70, "ahead" + std::to_string(r));
    }
    gravar(proximo + 40, "last");
    EXPECT_TRUE(fecharArquivoNumerado(1));
    EXPECT_EQ(lerArquivo(caminho), modelo);
    // Opened again with another record length, in the memory the closed
    // file's blocks gave back: the same bytes, in records of 100.
    ASSERT_TRUE(abrirArquivoNumerado(2, caminho, AcessoArquivo::aleatorio, 100));
    for (int32_t r = 1; static_cast<size_t>(r) * 100 <= modelo.size(); r += 3) {
        ASSERT_TRUE(lerRegistroNumerado(2, r, lido)) << r;
        ASSERT_EQ(lido, modelo.substr(static_cast<size_t>(r - 1) * 100, 100)) << r;
    }
    EXPECT_TRUE(fecharArquivoNumerado(2));
}

// A write that cannot reach the disk is never lost in silence: the flush
// names the file, and every later write and the close fail too.
TEST_F(ArquivosNumerados, AFullDiskFailsTheFlushTheNextWritesAndTheClose) {
    if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
    struct Caso {
        AcessoArquivo acesso;
        int32_t tamanhoRegistro;
    };
    for (const Caso& caso : {Caso{AcessoArquivo::aleatorio, 128}, Caso{AcessoArquivo::saida, 0}}) {
        ASSERT_TRUE(abrirArquivoNumerado(3, "/dev/full", caso.acesso, caso.tamanhoRegistro));
        auto gravar = [&] {
            return caso.acesso == AcessoArquivo::aleatorio ? gravarRegistroNumerado(3, 1, "x") : gravarBytesNumerados(3, "x");
        };
        EXPECT_TRUE(gravar());  // held in memory
        EXPECT_TRUE(arquivoNumeradoSemFalha(3));
        std::string falho;
        EXPECT_FALSE(descarregarArquivosNumerados(&falho));
        EXPECT_EQ(falho, "/dev/full");
        EXPECT_FALSE(arquivoNumeradoSemFalha(3));
        EXPECT_FALSE(gravar());
        EXPECT_EQ(caminhoArquivoNumerado(3), "/dev/full");
        EXPECT_FALSE(fecharArquivoNumerado(3));
        EXPECT_FALSE(arquivoNumeradoAberto(3));
        EXPECT_FALSE(arquivoNumeradoSemFalha(3));
        EXPECT_TRUE(descarregarArquivosNumerados());  // the failure went with the file
    }
}

// A second number opened on a file whose records are still held sees them,
// and once it closes the first holds its blocks again, still exact.
TEST_F(ArquivosNumerados, ASecondNumberOnAFileSeesTheHeldRecords) {
    const std::string caminho = pasta / "D";
    ASSERT_TRUE(abrirArquivoNumerado(1, caminho, AcessoArquivo::aleatorio, 16));
    ASSERT_TRUE(gravarRegistroNumerado(1, 2, "held"));
    ASSERT_TRUE(abrirArquivoNumerado(2, caminho, AcessoArquivo::aleatorio, 16));
    std::string lido;
    ASSERT_TRUE(lerRegistroNumerado(2, 2, lido));
    EXPECT_EQ(lido, "held" + std::string(12, '\0'));
    ASSERT_TRUE(gravarRegistroNumerado(2, 1, "other"));
    EXPECT_TRUE(fecharArquivoNumerado(2));
    ASSERT_TRUE(gravarRegistroNumerado(1, 3, "again"));
    ASSERT_TRUE(lerRegistroNumerado(1, 1, lido));
    EXPECT_EQ(lido, "other" + std::string(11, '\0'));
    EXPECT_TRUE(fecharArquivoNumerado(1));
    EXPECT_EQ(lerArquivo(caminho), "other" + std::string(11, '\0') + "held" + std::string(12, '\0') + "again" +
                                       std::string(11, '\0'));
}

// A record read into a caller's buffer: exactly the record or nothing, the
// buffer untouched on every refusal, whether the record is held in a block,
// lies on the disk only, or the file is open under two numbers.
TEST_F(ArquivosNumerados, ARecordReadIntoABufferIsWholeOrNothing) {
    const std::string caminho = pasta / "L";
    escreverArquivo(caminho, "disk-rec" + std::string("tail"));  // one whole record of 8 and a half
    ASSERT_TRUE(abrirArquivoNumerado(1, caminho, AcessoArquivo::aleatorio, 8));
    ASSERT_TRUE(gravarRegistroNumerado(1, 3, "held"));  // the gap (record 2) reads as zeros
    ASSERT_TRUE(abrirArquivoNumerado(2, pasta / "O", AcessoArquivo::saida));
    struct Caso {
        int32_t numero, registro;
        size_t tamanho;
        bool lido;
        std::string esperado;
    };
    const Caso casos[] = {
        {1, 1, 8, true, "disk-rec"},
        {1, 2, 8, true, std::string("tail") + std::string(4, '\0')},
        {1, 3, 8, true, "held" + std::string(4, '\0')},
        {1, 4, 8, false, ""},   // past the end
        {1, 0, 8, false, ""},   // no record 0
        {1, 1, 7, false, ""},   // a buffer shorter than the record
        {1, 1, 9, false, ""},   // or longer
        {2, 1, 8, false, ""},   // a stream has no records
        {5, 1, 8, false, ""},   // nothing open
    };
    auto verificar = [&](const char* quando) {
        for (const Caso& caso : casos) {
            char buffer[9];
            std::fill(std::begin(buffer), std::end(buffer), '#');
            EXPECT_EQ(lerRegistroNumerado(caso.numero, caso.registro, buffer, caso.tamanho), caso.lido)
                << quando << " " << caso.numero << "/" << caso.registro << "/" << caso.tamanho;
            const std::string visto(buffer, caso.lido ? caso.tamanho : sizeof buffer);
            EXPECT_EQ(visto, caso.lido ? caso.esperado : std::string(sizeof buffer, '#'))
                << quando << " " << caso.numero << "/" << caso.registro << "/" << caso.tamanho;
        }
    };
    verificar("held");
    // The same file under a second number: reads go to the disk.
    ASSERT_TRUE(abrirArquivoNumerado(7, caminho, AcessoArquivo::aleatorio, 8));
    verificar("shared");
}

namespace {

// The bytes this process has read through read calls so far (the kernel's
// count, whatever layer asked).
int64_t bytesLidosPeloProcesso() {
    std::ifstream io("/proc/self/io");
    std::string nome;
    int64_t valor = 0;
    while (io >> nome >> valor)
        if (nome == "rchar:") return valor;
    return -1;
}

}  // namespace

// A work file read in order while its end grows (a cut reads each profile's
// records and appends three times as many) reads each of its blocks from the
// disk once: the blocks read ahead are not given up for the places of blocks
// already written back. Grown past its room in memory, the file takes room
// on the disk ahead of its end; once closed it holds its records exactly and
// no room past its end.
TEST_F(ArquivosNumerados, AFileReadWhileItGrowsReadsEachBlockOnceAndKeepsNoRoomPastItsEnd) {
    constexpr int32_t tamanho = 256, lidos = 16500;
    const std::string caminho = pasta / "G";
    ASSERT_TRUE(abrirArquivoNumerado(1, caminho, AcessoArquivo::aleatorio, tamanho));
    std::string modelo;
    auto gravar = [&](int32_t registro) {
        std::string dados = std::to_string(registro);
        dados.resize(tamanho, static_cast<char>('a' + registro % 26));
        ASSERT_TRUE(gravarRegistroNumerado(1, registro, dados)) << registro;
        ASSERT_EQ(modelo.size(), static_cast<size_t>(registro - 1) * tamanho);
        modelo += dados;
    };
    int32_t proximo = 1;
    while (proximo <= lidos) gravar(proximo++);
    ASSERT_TRUE(descarregarArquivosNumerados());
    const int64_t antes = bytesLidosPeloProcesso();
    if (antes < 0) GTEST_SKIP() << "no read count";
    std::string lido;
    for (int32_t r = 1; r <= lidos; ++r) {
        ASSERT_TRUE(lerRegistroNumerado(1, r, lido)) << r;
        ASSERT_EQ(lido, modelo.substr(static_cast<size_t>(r - 1) * tamanho, tamanho)) << r;
        for (int k = 0; k < 3; ++k) gravar(proximo++);
    }
    const int64_t lidosDoDisco = bytesLidosPeloProcesso() - antes;
    EXPECT_GE(lidosDoDisco, int64_t{lidos} * tamanho);
    // Past the records read, the last blocks read ahead (eight at most) and
    // the count's own file: a block read twice per few read would pass it.
    EXPECT_LE(lidosDoDisco, int64_t{lidos} * tamanho + 8 * 16 * 1024 + 4096);
    EXPECT_TRUE(fecharArquivoNumerado(1));
    EXPECT_EQ(lerArquivo(caminho), modelo);
    struct stat estado {};
    ASSERT_EQ(stat(caminho.c_str(), &estado), 0);
    EXPECT_EQ(estado.st_size, static_cast<off_t>(modelo.size()));
    // The room it holds on the disk: its own bytes, not a stretch past them.
    EXPECT_LT(static_cast<int64_t>(estado.st_blocks) * 512, static_cast<int64_t>(modelo.size()) + 1024 * 1024);
}

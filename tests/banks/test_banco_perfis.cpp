// Bank files and slots: the bytes of a written bank read by a reader of this
// test, round trips, damaged files, geometry included as an entry, and the
// bank statement through the interpreter.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>
#include <cstring>
#include <limits>

#include "kernel/geometry/elementos.h"
#include "language/interpretador.h"
#include "model/documento.h"
#include "statements/nesting/banco_perfis.h"
#include "support/sistema_teste.h"
#include "texts/texto.h"
#include "support/codigos_teste.h"

namespace {

// The two heights and the auxiliary value are the same for each element made here, so a remnant
// file can be checked for 1.5, -2.25 and 7 without more arguments.
Elemento elemento(int32_t tipo, double x, double y, double raio, double inicio, double fim, const std::string& nome) {
    Elemento e;
    e.tipo = tipo;
    e.x = x;
    e.y = y;
    e.raio = raio;
    e.inicio = inicio;
    e.fim = fim;
    e.definirZ(1.5);
    e.definirZFim(-2.25);
    e.definirValorAuxiliar(7);
    e.nome = nome;
    return e;
}

// Two entries: "Flange" of a point, a line and an arc, and an empty "vazio".
BancoPerfis bancoDeDois(const std::string& rotulo = "W=10") {
    BancoPerfis b;
    // The lists hold one record more than the bank has entries. The blank third name is that
    // spare, so numEntradas() gives 2 here.
    b.nomes = {ajustarNomeBanco("Flange"), ajustarNomeBanco("vazio"), ajustarNomeBanco("")};
    Perfil p;
    p.cor = 255;
    p.xReferencia = 1.25;
    p.yReferencia = -3.5;
    p.zTopo = 10;
    p.zBase = -1;
    p.auxiliaresAtivos = 2;
    p.tipoHachura = 3;
    p.corHachura = 9;
    p.anguloHachura = 0.1;
    p.passoHachura = 4;
    p.nome = rotulo;
    // The closing blank element is a spare too. With elementosAtivos at 3 it stays out of the
    // file, which the exact sizes in the layout test confirm.
    p.elementos = {elemento(1, 5, 6, 0, 0, 0, "P9"), elemento(2, 0, 1, 0, 0, 100, "PF3"),
                   elemento(3, 50, 50, 25, 0, 3.14159, "C2"), Elemento{}};
    p.elementosAtivos = 3;
    b.perfis = {p, Perfil{}, Perfil{}};
    b.perfis[1].elementosAtivos = 0;
    b.perfis[1].nome = "";
    return b;
}

// The reader of this test: fields at the offsets of the file layout.
struct Bytes {
    // A reference, not a copy, so the string must outlive the reader. A temporary given in braces,
    // as in Bytes b{ler(...)}, lives as long as b because this is an aggregate; a constructor
    // taking the string would end that.
    const std::string& s;
    int32_t inteiro(size_t o) const {
        int32_t v;
        // memcpy reads at offsets that need not be aligned, and takes the bytes in the order of
        // the machine. Nothing checks the range: the caller must know that o + 4 lies inside the
        // string.
        std::memcpy(&v, s.data() + o, 4);
        return v;
    }
    double real(size_t o) const {
        double v;
        std::memcpy(&v, s.data() + o, 8);
        return v;
    }
    std::string texto(size_t o, size_t n) const { return s.substr(o, n); }
};

// resize pads a short text with blanks and would cut a longer one, so the result has exactly n
// bytes, like a text field of the file.
std::string preenchido(const std::string& t, size_t n) {
    std::string s = t;
    s.resize(n, ' ');
    return s;
}

// The bank slots and tipoDeBanco are globals that outlive a test. They are reset both before and
// after the body, so that a bank left by one test cannot satisfy the checks of the next.
class Bancos : public ::testing::Test {
protected:
    void SetUp() override {
        sistema = std::make_unique<SistemaTeste>(2);
        for (BancoPerfis& s : bancoSlots) limparBanco(s);
        tipoDeBanco = bancoCatalogo;
        // Every error box is answered OK; the test reads the error recorded.
        plataforma::roteiro::limpar();
        plataforma::roteiro::responderSempre("caixa", {"caixa", 1, {}, {}});
    }
    void TearDown() override {
        for (BancoPerfis& s : bancoSlots) limparBanco(s);
        tipoDeBanco = bancoCatalogo;
        sistema.reset();
    }
    std::string arquivoDB(const std::string& nome) const { return sistema->arquivoNaPasta(5, nome); }
    // ASSERT_TRUE needs a function returning void and leaves just this helper: after a failed
    // write the calling test goes on, already marked as failed.
    void escrever(const std::string& nome, const std::string& bytes) const {
        ASSERT_TRUE(plataforma::gravarArquivoAtomico(arquivoDB(nome), bytes));
    }
    // EXPECT_TRUE because an ASSERT cannot be used in a function that returns a value. A failed
    // read is reported and the caller still gets a string.
    std::string ler(const std::string& nome) const {
        std::string s;
        EXPECT_TRUE(plataforma::lerArquivoBytes(arquivoDB(nome), s));
        return s;
    }
    std::unique_ptr<SistemaTeste> sistema;
};

TEST_F(Bancos, ProfileAndRemnantFilesHoldTheLayoutByteForByte) {
    for (const int32_t tipo : {bancoCatalogo, bancoSobras}) {
        SCOPED_TRACE(tipo);
        const bool sobra = tipo == bancoSobras;
        const std::string f = codificarBanco(bancoDeDois(), tipo);
        // Header 64 and count 4 make 68. A catalogue entry takes 128 + 4 bytes plus 108 per
        // element: 68 + (132 + 3 * 108) + 132 = 656. A remnant entry adds a 128-byte label and 24
        // bytes per element: 68 + (260 + 3 * 132) + 260 = 984.
        ASSERT_EQ(f.size(), sobra ? 984u : 656u);
        const Bytes b{f};
        EXPECT_EQ(b.texto(0, 64), preenchido("Banco_de_perfis_Orvane", 64));
        EXPECT_EQ(b.inteiro(64), 2);
        // o runs through the first entry: it starts at the name, then passes the fixed fields, the
        // label where there is one, and the element count.
        size_t o = 68;
        EXPECT_EQ(b.texto(o, 64), preenchido("Flange", 64));
        EXPECT_EQ(b.inteiro(o + 64), 255);
        EXPECT_EQ(b.real(o + 68), 1.25);
        EXPECT_EQ(b.real(o + 76), -3.5);
        EXPECT_EQ(b.real(o + 84), 10);
        EXPECT_EQ(b.real(o + 92), -1);
        EXPECT_EQ(b.inteiro(o + 100), 2);
        EXPECT_EQ(b.inteiro(o + 104), 3);
        EXPECT_EQ(b.inteiro(o + 108), 9);
        EXPECT_EQ(b.real(o + 112), 0.1);
        EXPECT_EQ(b.real(o + 120), 4);
        o += 128;
        if (sobra) {
            EXPECT_EQ(b.texto(o, 128), preenchido("W=10", 128));
            o += 128;
        }
        EXPECT_EQ(b.inteiro(o), 3);
        o += 4;
        // The arc, third element.
        const size_t e3 = o + 2 * (sobra ? 132 : 108);
        // An element is its kind (4 bytes), x, y, radius, start and end (5 * 8) and a 64-byte
        // name: 108 in all. Remnants put two heights and the auxiliary value before the name,
        // which moves it from offset 44 to 68.
        EXPECT_EQ(b.inteiro(e3), 3);
        EXPECT_EQ(b.real(e3 + 4), 50);
        EXPECT_EQ(b.real(e3 + 20), 25);
        EXPECT_EQ(b.real(e3 + 36), 3.14159);
        if (sobra) {
            EXPECT_EQ(b.real(e3 + 44), 1.5);
            EXPECT_EQ(b.real(e3 + 52), -2.25);
            EXPECT_EQ(b.real(e3 + 60), 7);
        }
        EXPECT_EQ(b.texto(e3 + (sobra ? 68 : 44), 64), preenchido("C2", 64));
        // The second entry starts right behind the arc, which shows that the spare fourth element
        // of the first entry left no bytes.
        const size_t segunda = e3 + (sobra ? 132 : 108);
        EXPECT_EQ(b.texto(segunda, 64), preenchido("vazio", 64));
        // The empty entry still has its full fixed part, and the label in a remnant file; its
        // element count of 0 is the end of the file.
        EXPECT_EQ(b.inteiro(segunda + (sobra ? 256 : 128)), 0);
    }
}

TEST_F(Bancos, WrittenBankReadsBackRenumberedAndCut) {
    tipoDeBanco = bancoSobras;
    BancoPerfis& slot = slotDoBanco(bancoSobras);
    // 140 characters against a label field of 128, and below a name of 70 against 64. The name is
    // assigned without ajustarNomeBanco, so the cut has to come from writing and reading.
    slot = bancoDeDois(std::string(140, 'r'));
    slot.nomes[1] = std::string(70, 'n');
    slot.nomeArquivo = "sobras.blk";
    ASSERT_TRUE(gravarArquivoBanco(slot));
    limparBanco(slot);
    // The file name is set again after the clearing, so the read does not depend on limparBanco
    // keeping it.
    slot.nomeArquivo = "sobras.blk";
    // The two file routines answer in opposite senses: gravarArquivoBanco returns true on success,
    // lerArquivoBanco returns true on failure.
    ASSERT_FALSE(lerArquivoBanco(slot));
    EXPECT_TRUE(slot.carregado);
    ASSERT_EQ(slot.numEntradas(), 2);
    EXPECT_EQ(slot.nomes[1], std::string(64, 'n'));
    const Perfil& p = slot.perfis[0];
    EXPECT_EQ(p.nome, std::string(128, 'r'));
    EXPECT_EQ(p.cor, 255);
    EXPECT_EQ(p.passoHachura, 4);
    ASSERT_EQ(p.elementosAtivos, 3);
    // The number has no field in the element record, so the reader has to give it out. Point, line
    // and arc are each the first of their kind.
    EXPECT_EQ(p.elementos[0].numero, 1);  // each kind counts from 1
    EXPECT_EQ(p.elementos[1].numero, 1);
    EXPECT_EQ(p.elementos[2].numero, 1);
    EXPECT_EQ(p.elementos[2].nome, "C2");
    EXPECT_EQ(p.elementos[2].zFim(), -2.25);
    EXPECT_EQ(slot.perfis[1].elementosAtivos, 0);
    // Case and outer blanks do not count, but the whole name must match: "Flang" does not find
    // "Flange".
    EXPECT_EQ(procurarNomeNaLista("  FLANGE ", slot), 0);
    EXPECT_EQ(procurarNomeNaLista("Flang", slot), -1);

    // The entry deleted last leaves a bank of no entries on disk.
    ASSERT_TRUE(excluirEntradaDoSlot(0, slot));
    // Index 0 again, because the deletion moved the second entry down to the first place.
    ASSERT_TRUE(excluirEntradaDoSlot(0, slot));
    EXPECT_EQ(slot.numEntradas(), 0);
    // Header and count alone: 64 + 4. The deletion rewrote the file itself; nothing here calls
    // gravarArquivoBanco after it.
    EXPECT_EQ(ler("sobras.blk").size(), 68u);
    EXPECT_FALSE(excluirEntradaDoSlot(0, slot));
}

TEST_F(Bancos, RenameRefusesANameInTheBankItsOwnIncluded) {
    BancoPerfis& slot = slotDoBanco(bancoCatalogo);
    slot = bancoDeDois();
    slot.nomeArquivo = "b.kgf";
    EXPECT_FALSE(renomearEntradaDoSlot(0, " flange ", slot));
    EXPECT_EQ(ultimoErro.numeroErro, 831);
    // The new name is trimmed and then padded to the field width in memory. The rename also writes
    // the bank, since no earlier step of this test creates b.kgf.
    ASSERT_TRUE(renomearEntradaDoSlot(0, " Disco ", slot));
    EXPECT_EQ(slot.nomes[0], ajustarNomeBanco("Disco"));
    EXPECT_EQ(Bytes{ler("b.kgf")}.texto(68, 64), preenchido("Disco", 64));
}

// Each damaged file is refused with message 2203 and the slot keeps the
// bank it held.
TEST_F(Bancos, DamagedFilesAreRefusedAndTheSlotKept) {
    const std::string bom = codificarBanco(bancoDeDois(), bancoCatalogo);
    // Both helpers patch one field in a copy of a good file, so a refusal can come from that field
    // alone.
    const auto comInteiro = [&](size_t o, int32_t v) {
        std::string s = bom;
        std::memcpy(s.data() + o, &v, 4);
        return s;
    };
    const auto comReal = [&](size_t o, double v) {
        std::string s = bom;
        std::memcpy(s.data() + o, &v, 8);
        return s;
    };
    // Catalogue offsets: the first entry starts at 68 and its fixed part takes 128, so its element
    // count is at 196 and its first element, beginning with the kind, at 200.
    const size_t m1 = 68 + 128, e1 = m1 + 4;
    // The counts are chosen to break a careless size check: 0x40000000 elements of 108 bytes are
    // 27 * 2^32 bytes, which wraps to 0 in 32-bit arithmetic and would seem to fit.
    const struct {
        const char* caso;
        std::string bytes;
    } casos[] = {
        {"empty", ""},
        {"header only", bom.substr(0, 64)},
        {"header in other case", "banco" + bom.substr(5)},
        {"cut in the first entry", bom.substr(0, 100)},
        {"cut in an element", bom.substr(0, e1 + 50)},
        {"cut before the second entry", bom.substr(0, bom.size() - 10)},
        {"negative count", comInteiro(64, -1)},
        {"huge count", comInteiro(64, 0x7fffffff)},
        {"huge element count", comInteiro(m1, 0x40000000)},
        {"negative element count", comInteiro(m1, -5)},
        {"unknown element kind", comInteiro(e1, 9)},
        // Kinds whose low byte is a known kind (1 and 3): refused, not cut.
        {"element kind past one byte", comInteiro(e1, 257)},
        {"negative element kind past one byte", comInteiro(e1, -253)},
        {"element value not a number", comReal(e1 + 4, std::numeric_limits<double>::quiet_NaN())},
        {"reference not a number", comReal(68 + 68, std::numeric_limits<double>::infinity())},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        escrever("ruim.kgf", c.bytes);
        BancoPerfis& slot = slotDoBanco(bancoCatalogo);
        // The slot is filled anew for each case, so the two entries found after the refusal are
        // the ones put here and not a leftover of the case before.
        slot = bancoDeDois();
        slot.nomeArquivo = "ruim.kgf";
        // Clears the error of the previous case; without it an old 2203 would pass for a new one.
        limparErro("");
        EXPECT_TRUE(lerArquivoBanco(slot));
        EXPECT_EQ(ultimoErro.numeroErro, 2203);
        EXPECT_EQ(slot.numEntradas(), 2);
        EXPECT_EQ(slot.perfis[0].elementosAtivos, 3);
        EXPECT_FALSE(slot.carregado);
    }
    // The message names the kind as the file holds it.
    {
        BancoPerfis lido;
        std::string motivo;
        // Decoding works on bytes and a bank of its own, with no slot or file, and hands the
        // reason back as text.
        EXPECT_EQ(decodificarBanco(comInteiro(e1, 257), bancoCatalogo, lido, motivo), LeituraBanco::danificado);
        EXPECT_NE(motivo.find("unknown kind 257"), std::string::npos) << motivo;
    }
    // Trailing bytes are no damage.
    escrever("cauda.kgf", bom + "xyz");
    BancoPerfis& slot = slotDoBanco(bancoCatalogo);
    // Emptied first, so that the two entries counted below must come from the file.
    limparBanco(slot);
    slot.nomeArquivo = "cauda.kgf";
    EXPECT_FALSE(lerArquivoBanco(slot));
    EXPECT_EQ(slot.numEntradas(), 2);
}

// Adds a drawing to the empty system: a rectangle from (200,100) to (300,150) as lines L1 to L4,
// and profile PF3 over them. The expected boxes of the tests below follow from these coordinates.
class Inclusao : public Bancos {
protected:
    // The base set-up must come first, since the statements need the system it creates. A failed
    // ASSERT in SetUp keeps the test body from running.
    void SetUp() override {
        Bancos::SetUp();
        for (const char* linha : {"P1 = X200, Y100", "P2 = X300, Y100", "P3 = X300, Y150", "P4 = X200, Y150",
                                  "L1 = P1, P2", "L2 = P2, P3", "L3 = P3, P4", "L4 = P4, P1", "PF3, L1, L2, L3, L4"})
            ASSERT_EQ(executarLinha(linha, ModoLinha::executar), 0) << linha;
        // The table is indexed by profile number, so PF3 is at 3. Colour and heights get distinct
        // values that can be recognised later in the stored elements.
        Perfil& pf = documentoAtual.tabelaPerfis.at(3);
        pf.cor = 12;
        pf.zTopo = 4;
        pf.zBase = -6;
        // Including an entry also writes the bank, so the slot needs a file name before the first
        // inclusion.
        slotDoBanco(bancoCatalogo).nomeArquivo = "cat.kgf";
    }
};

TEST_F(Inclusao, GeometryIsStoredAroundItsReferencePoint) {
    // Without a reference the centre of the box is used: (250,125) turns x 200..300 into -50..50.
    // P1 at (200,100) gives 0..100, and P3 at (300,150) gives -100..0.
    const struct {
        const char* geometria;
        const char* referencia;
        double xMin, yMin, xMax, yMax;
    } casos[] = {
        {"L1, L2, L3, L4", "", -50, -25, 50, 25},
        {"L1, L2, L3, L4", "P1", 0, 0, 100, 50},
        {"PF3", "P3", -100, -50, 0, 0},
    };
    BancoPerfis& slot = slotDoBanco(bancoCatalogo);
    int32_t n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.geometria + std::string(" / ") + c.referencia);
        // The names e0, e1 and e2 must differ, as a name already in the bank is refused.
        ASSERT_TRUE(incluirPerfilNoSlot(slot, "e" + std::to_string(n), c.geometria, c.referencia));
        ++n;
        // Read back from the file, boxes recomputed by the reader.
        BancoPerfis lido;
        std::string motivo;
        ASSERT_EQ(decodificarBanco(ler("cat.kgf"), bancoCatalogo, lido, motivo), LeituraBanco::lido) << motivo;
        ASSERT_EQ(lido.numEntradas(), n);
        const Perfil& p = lido.perfis[static_cast<size_t>(n - 1)];
        EXPECT_NEAR(p.xMin, c.xMin, 1e-9);
        EXPECT_NEAR(p.yMin, c.yMin, 1e-9);
        EXPECT_NEAR(p.xMax, c.xMax, 1e-9);
        EXPECT_NEAR(p.yMax, c.yMax, 1e-9);
        EXPECT_EQ(p.elementosAtivos, 4);
    }
    // The profile's elements carry its name, heights and colour.
    const Perfil& pf = slot.perfis[2];
    // The third case included PF3, so the values set in SetUp come back: colour 12, top 4 and base
    // -6. The elements take the colour as their auxiliary value.
    EXPECT_EQ(pf.cor, 12);
    for (int32_t i = 0; i < 4; ++i) {
        const Elemento& e = pf.elementos[static_cast<size_t>(i)];
        EXPECT_EQ(e.nome, "PF3");
        EXPECT_EQ(e.z(), 4);
        EXPECT_EQ(e.zFim(), -6);
        EXPECT_EQ(e.valorAuxiliar(), 12);
    }
    // The temporary string is kept alive by the brace initialisation; see Bytes.
    const Bytes b{ler("cat.kgf")};
    EXPECT_EQ(b.inteiro(64), 3);
    EXPECT_EQ(b.texto(68, 64), preenchido("e0", 64));
}

TEST_F(Inclusao, RefusalsAddNothingAndWriteNothing) {
    BancoPerfis& slot = slotDoBanco(bancoCatalogo);
    ASSERT_TRUE(incluirPerfilNoSlot(slot, "Rect", "L1, L2, L3, L4", ""));
    // The whole file is kept as bytes, so a refusal that rewrote the bank with any difference
    // would show.
    const std::string antes = ler("cat.kgf");
    const struct {
        const char* nome;
        const char* geometria;
        float mensagem;
    } casos[] = {
        {" rect ", "L1", 831},   // the name already there, case and blanks aside
        {"novo", "", 1},         // nothing named
        {"novo", "PF99", 1},     // no such profile
        {"novo", "CONJ4", 1},    // no such set
        {"", "L1", 1},           // no name
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome + std::string(" / ") + c.geometria);
        limparErro("");
        EXPECT_FALSE(incluirPerfilNoSlot(slot, c.nome, c.geometria, ""));
        EXPECT_EQ(ultimoErro.numeroErro, codigoDeTeste(c.mensagem));
        EXPECT_EQ(slot.numEntradas(), 1);
        EXPECT_EQ(ler("cat.kgf"), antes);
    }
}

// The number of entries is the lists' own: after each change it is the count
// the file gives and the names the file holds, with the spare record kept.
TEST_F(Inclusao, TheEntryCountFollowsTheFileThroughEveryChange) {
    BancoPerfis& slot = slotDoBanco(bancoCatalogo);
    auto conferir = [&](const char* passo, std::vector<std::string> nomes) {
        SCOPED_TRACE(passo);
        const std::string arquivo = ler("cat.kgf");
        const Bytes b{arquivo};
        // An ASSERT inside the lambda leaves the lambda and not the test; it guards the loop
        // below, which indexes the list by the expected names.
        ASSERT_EQ(slot.numEntradas(), static_cast<int32_t>(nomes.size()));
        EXPECT_EQ(b.inteiro(64), slot.numEntradas());
        EXPECT_EQ(slot.perfis.size(), nomes.size() + 1);
        EXPECT_EQ(slot.nomes.size(), nomes.size() + 1);
        for (size_t i = 0; i < nomes.size(); ++i) EXPECT_EQ(aparar(slot.nomes[i]), nomes[i]) << i;
        // The first entry's name follows the header and the count.
        if (!nomes.empty()) EXPECT_EQ(b.texto(68, 64), preenchido(nomes[0], 64));
    };
    ASSERT_TRUE(incluirPerfilNoSlot(slot, "a", "L1, L2, L3, L4", ""));
    conferir("included", {"a"});
    ASSERT_TRUE(incluirPerfilNoSlot(slot, "b", "PF3", "P3"));
    conferir("included again", {"a", "b"});
    ASSERT_TRUE(excluirEntradaDoSlot(0, slot));
    conferir("deleted", {"b"});
    // A file that cannot be written takes the entry back out of memory.
    slot.nomeArquivo.clear();
    // With no file name the write fails after the entry was added, so the inclusion must undo its
    // own change to both lists.
    EXPECT_FALSE(incluirPerfilNoSlot(slot, "c", "PF3", ""));
    // The name is restored because conferir compares the slot with cat.kgf, which must still hold
    // the last bank written.
    slot.nomeArquivo = "cat.kgf";
    conferir("not written", {"b"});
    limparBanco(slot);
    EXPECT_EQ(slot.numEntradas(), 0);
    slot.nomeArquivo = "cat.kgf";
    ASSERT_FALSE(lerArquivoBanco(slot));
    conferir("read again", {"b"});
}

TEST_F(Bancos, BankStatementLoadsFromTheDbFolder) {
    escrever("b.kgf", codificarBanco(bancoDeDois(), bancoCatalogo));
    // The folder in the statement is dropped: the file lies in the test's DB folder, not in
    // C:\dados, and is still found.
    ASSERT_EQ(executarLinha("BANPF = \"C:\\dados\\b.kgf\"", ModoLinha::executar), 0);
    EXPECT_EQ(tipoDeBanco, bancoCatalogo);
    EXPECT_EQ(slotDoBanco(bancoCatalogo).numEntradas(), 2);
    EXPECT_EQ(arquivoBancoPerfis, "B.KGF");
    Perfil p;
    EXPECT_TRUE(procurarPerfilNoBanco("flange", p));
    EXPECT_EQ(p.elementosAtivos, 3);

    // A missing file and a wrong extension both give 610, and both leave the loaded bank and its
    // recorded name as they were.
    EXPECT_NE(executarLinha("BANPF = \"falta.kgf\"", ModoLinha::executar), 0);
    EXPECT_EQ(ultimoErro.numeroErro, 610);
    EXPECT_NE(executarLinha("BANPF = \"b.txt\"", ModoLinha::executar), 0);
    EXPECT_EQ(ultimoErro.numeroErro, 610);
    EXPECT_EQ(slotDoBanco(bancoCatalogo).numEntradas(), 2);
    EXPECT_EQ(arquivoBancoPerfis, "B.KGF");
}

// The apply statement over an entry included from the drawing: the copies
// land where asked, and refusals create nothing.
TEST_F(Inclusao, ApplyStatementPlacesCopiesAndRefusesCleanly) {
    BancoPerfis& slot = slotDoBanco(bancoCatalogo);
    ASSERT_TRUE(incluirPerfilNoSlot(slot, "Placa", "PF3", "P1"));  // box (0,0)-(100,50)
    ASSERT_EQ(executarLinha("P9 = X1000, Y2000", ModoLinha::executar), 0);
    // The stored box is 100 by 50. SCA2 doubles it to 200 by 100 from P9. A90 swaps the sides to
    // 50 by 100, and turn and mirror together leave it on the positive side of P9: x 1000..1050, y
    // 2000..2100.
    const struct {
        const char* linha;
        int32_t resultado;
        float mensagem;
        double xMin, yMin, xMax, yMax;  // box of the first profile created
    } casos[] = {
        {"PFCAT20 = \"placa\"", 0, 0, 0, 0, 100, 50},                    // no point: the origin
        {"PFCAT21 = \" PLACA \", P9, SCA2", 0, 0, 1000, 2000, 1200, 2100},
        {"PFCAT22 = placa, P9, A90, MY", 0, 0, 1000, 2000, 1050, 2100},
        {"PFCAT23 = placa, P77", 1, 86, 0, 0, 0, 0},
        {"PFCAT24 = outra, P9", 611, 611, 0, 0, 0, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linha);
        limparErro("");
        // The highest profile number stands for "nothing created": a refused statement must leave
        // it unchanged.
        const int32_t antes = documentoAtual.maiorNumeroPerfil;
        EXPECT_EQ(executarLinha(c.linha, ModoLinha::executar), c.resultado);
        EXPECT_EQ(ultimoErro.numeroErro, codigoDeTeste(c.mensagem));
        if (c.resultado != 0) {
            EXPECT_EQ(documentoAtual.maiorNumeroPerfil, antes);
            continue;
        }
        // The profile number comes from the row: row i must hold the statement PFCAT20 + i. A row
        // inserted or moved without renumbering would check the wrong profile.
        const int32_t n = 20 + static_cast<int32_t>(&c - casos);
        ASSERT_GE(documentoAtual.maiorNumeroPerfil, n);
        const Perfil& p = documentoAtual.tabelaPerfis.at(static_cast<size_t>(n));
        EXPECT_EQ(p.elementosAtivos, 4);
        EXPECT_NEAR(p.xMin, c.xMin, 1e-9);
        EXPECT_NEAR(p.yMin, c.yMin, 1e-9);
        EXPECT_NEAR(p.xMax, c.xMax, 1e-9);
        EXPECT_NEAR(p.yMax, c.yMax, 1e-9);
    }
    // The explode form writes the copy as statements: a profile at the first
    // free number over the written lines, at P9.
    limparErro("");
    // Asked before the statement runs, because the statement takes this number and the answer
    // would then be another one.
    const int32_t livre = obterPrimeiroIndiceLivre(6);
    ASSERT_EQ(executarLinha("PFCAT25 = placa, P9, EXP", ModoLinha::executar), 0);
    ASSERT_GE(documentoAtual.tabelaPerfis.size(), static_cast<size_t>(livre) + 1);
    const Perfil& escrito = documentoAtual.tabelaPerfis.at(static_cast<size_t>(livre));
    EXPECT_EQ(escrito.elementosAtivos, 4);
    EXPECT_NEAR(escrito.xMin, 1000, 1e-9);
    EXPECT_NEAR(escrito.yMin, 2000, 1e-9);
    EXPECT_NEAR(escrito.xMax, 1100, 1e-9);
    EXPECT_NEAR(escrito.yMax, 2050, 1e-9);
}

}  // namespace

namespace {

TEST_F(Bancos, BankFileNamesTakeTheFolderAndExtensionOfTheirKind) {
    const struct {
        int32_t tipo;
        const char* nome;
        const char* arquivo;
    } casos[] = {
        {bancoCatalogo, "C:\\dados\\perfis.velho.txt", "perfis.kgf"},
        {bancoSobras, "chapas", "chapas.blk"},
        {bancoEncaixe, "d:lote 3.nst", "lote 3.nst"},
        {4, "gabaritos.dsp", "gabaritos.dsp"},
    };
    for (const auto& c : casos) {
        // The extension follows the global bank kind, not an argument, so it is set before each
        // call; TearDown puts the catalogue kind back.
        tipoDeBanco = c.tipo;
        std::string nome = c.nome;
        // The name is changed in place as well as returned. Folder or drive is cut off, and the
        // extension from the first dot on: "perfis.velho.txt" becomes "perfis.kgf".
        const std::string caminho = colocarExtensaoBanco(nome);
        EXPECT_EQ(caminho, caminhoBanco(c.arquivo)) << c.nome;
        EXPECT_EQ(nome, caminho) << c.nome;
        EXPECT_EQ(removerDiretorioDoNome(caminho), c.arquivo) << c.nome;
    }
}

TEST(QuantidadePeca, TheTotalIsWrittenAfterNpOrAppended) {
    // The number after NP is replaced where it stands, even with more text behind it or with more
    // digits than before. Without NP the total is added at the end, and a total of 0 is written
    // too.
    const struct {
        const char* texto;
        int32_t quantidade;
        const char* esperado;
    } casos[] = {
        {"PRT1, PF1, NP3, PF2", 5, "PRT1, PF1, NP5, PF2"},
        {"PRT1, PF1, NP3", 12, "PRT1, PF1, NP12"},
        {"PRT2, PF4", 0, "PRT2, PF4, NP0"},
    };
    SistemaTeste sistema;
    for (const auto& c : casos) EXPECT_EQ(textoComQuantidade(c.texto, c.quantidade), c.esperado) << c.texto;
}

TEST_F(Inclusao, TheNestingBankHoldsOnePartPerEntryAboutItsCentre) {
    // PRT1 has the rectangle and a circle as its hole; PRT2 has a quantity but no profile.
    for (const char* linha : {"C1 = X250, Y125, R10", "PF4, C1", "PRT1, PF3, PF4, NP3", "PRT2, NP2"})
        ASSERT_EQ(executarLinha(linha, ModoLinha::executar), 0) << linha;
    BancoPerfis& slot = slotDoBanco(bancoEncaixe);
    montarBancoEncaixe(slot);
    // The part without profiles has no entry.
    ASSERT_EQ(slot.numEntradas(), 1);
    EXPECT_EQ(aparar(slot.nomes[0]), "PRT1");
    const Perfil& p = slot.perfis[0];
    // The rectangle (200..300, 100..150) and its hole, centred on the origin.
    EXPECT_EQ(p.elementosAtivos, 4 + documentoAtual.tabelaPerfis.at(4).elementosAtivos);
    EXPECT_NEAR(p.xMin, -50, 1e-9);
    EXPECT_NEAR(p.yMin, -25, 1e-9);
    EXPECT_NEAR(p.xMax, 50, 1e-9);
    EXPECT_NEAR(p.yMax, 25, 1e-9);
    // The hole keeps its place in the part: about the middle.
    EXPECT_NEAR(p.elementos[4].x, documentoAtual.tabelaPerfis.at(4).elementos[0].x - 250, 1e-9);
    // The centre of the part, (250,125), is taken from both profiles alike. Centring each profile
    // by itself would lose the position of the hole within the plate.
    EXPECT_NEAR(p.elementos[4].y, documentoAtual.tabelaPerfis.at(4).elementos[0].y - 125, 1e-9);
    EXPECT_EQ(p.marca, 3);
    EXPECT_EQ(p.ordem, 1);
    // Built again, the slot is not doubled.
    montarBancoEncaixe(slot);
    EXPECT_EQ(slot.numEntradas(), 1);
}

}  // namespace

// Look-up by name in a bank slot, against a plain reading of the list (blanks
// and case ignored, the first entry of a name wins), through every change of
// the list: names written in place, entries renamed, deleted and added, the
// whole list replaced.
TEST_F(Bancos, LookUpByNameFollowsEveryChangeOfTheList) {
    BancoPerfis& slot = slotDoBanco(bancoSobras);
    tipoDeBanco = bancoSobras;
    // Rename and delete write the bank to disk, so the slot needs a file name although this test
    // never reads the file.
    slot.nomeArquivo = "nomes.blk";
    // The reference answer: a plain scan that keeps no state between calls, so it cannot go stale
    // when the list changes.
    auto porLeitura = [&slot](const std::string& nome) {
        std::string procurado = aparar(nome);
        std::transform(procurado.begin(), procurado.end(), procurado.begin(), ::toupper);
        // numEntradas() leaves out the spare record, so the empty question does not match its
        // blank name and gives -1.
        for (int32_t i = 0; i < slot.numEntradas(); ++i) {
            std::string s = aparar(slot.nomes[static_cast<size_t>(i)]);
            std::transform(s.begin(), s.end(), s.begin(), ::toupper);
            if (s == procurado) return i;
        }
        return -1;
    };
    const std::vector<std::string> perguntas = {"a1", " A1 ", "B2", "b3", "C", "dup", "novo", "zz", "", "A2"};
    auto conferir = [&](const char* passo) {
        SCOPED_TRACE(passo);
        for (const std::string& p : perguntas) EXPECT_EQ(procurarNomeNaLista(p, slot), porLeitura(p)) << p;
    };
    // Starts from the spare record alone, an empty bank. The entries are then inserted before it,
    // so that it stays last.
    slot.nomes.assign(1, std::string(64, ' '));
    slot.perfis.assign(1, Perfil{});
    for (const char* nome : {"A1", "b2", "Dup", "B3", "DUP", "c"}) {
        slot.nomes.insert(slot.nomes.end() - 1, ajustarNomeBanco(nome));
        slot.perfis.insert(slot.perfis.end() - 1, Perfil{});
    }
    conferir("filled");
    EXPECT_EQ(procurarNomeNaLista("dup", slot), 2);
    // No bank routine sees this change. A look-up that remembered positions would still find "a1"
    // at 0 and miss "A2".
    slot.nomes[0] = ajustarNomeBanco("A2");  // in place, behind the routines' back
    conferir("written in place");
    ASSERT_TRUE(renomearEntradaDoSlot(5, "novo", slot));
    conferir("renamed");
    // Removes "Dup" at 2, and the rest move down: A2, b2, B3, DUP, novo. The second entry of that
    // name, once at 4, is now the first match, at 3.
    ASSERT_TRUE(excluirEntradaDoSlot(2, slot));
    conferir("deleted");
    EXPECT_EQ(procurarNomeNaLista("DUP", slot), 3);
    // The last entry leaves the lists behind the routines' back.
    slot.nomes.erase(slot.nomes.end() - 2);
    // end() - 1 is the spare, so end() - 2 is the last real entry, "novo". Both lists must lose
    // the same position to stay in step.
    slot.perfis.erase(slot.perfis.end() - 2);
    conferir("count lowered");
    // The new list holds two entries and the spare, so a remembered position beyond 1 would now be
    // out of range.
    slot.nomes = {ajustarNomeBanco("zz"), ajustarNomeBanco("C"), std::string(64, ' ')};
    slot.perfis.assign(3, Perfil{});
    conferir("replaced");
    // A slot that is not one of the bank slots is read the same way.
    const BancoPerfis copia = slot;
    EXPECT_EQ(procurarNomeNaLista("c", copia), 1);
}

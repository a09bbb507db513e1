// The work files: the set-up's files and records (against golden bytes
// written from the record layouts), the number fields, PRF3 ranges and
// records, and reads of damaged work files.
#include <unistd.h>

#include <bit>
#include <cstdio>
#include <cmath>
#include <functional>
#include <numbers>
#include <sstream>
#include <string_view>
#include <utility>

#include "apoio_tecnologia.h"
#include "kernel/geometry/elementos.h"
#include "kernel/geometry/formatacao.h"
#include "platform/arquivos.h"
#include "platform/arquivos_numerados.h"
#include "kernel/profiles/perfis.h"
#include "model/parametros_sistema.h"
#include "statements/settings/arquivo_maquinas.h"
#include "statements/settings/tabela_maquinas.h"
#include "statements/technology/arquivos_trabalho.h"
#include "statements/technology/executor_tecnologia.h"
#include "model/documento.h"
#include "wiring/nova_sessao.h"

using apoio::campo;

class ArquivosTrabalho : public TecnologiaTeste {};

TEST_F(ArquivosTrabalho, NumberFieldsAreSixteenCharactersLeftAligned) {
    struct Caso {
        double valor;
        std::string texto;
    };
    for (const Caso& c : std::vector<Caso>{{2.5, "2.5"},
                                           {3, "3"},
                                           {-0.25, "-0.25"},
                                           {1.0 / 3, "0.33333333"},
                                           {999999, "999999"},
                                           {1.5, "1.5"},
                                           {0, "0"},
                                           {-12345678.12345678, "-12345678.123456"}})
        EXPECT_EQ(formatarNumeroCampoFixo(c.valor), campo(c.texto)) << c.valor;
    EXPECT_EQ(formatarSimplesCampoFixo(0.5f), campo("0.5"));
    EXPECT_EQ(formatarInteiroCampoFixo(0), campo(" 0"));
    EXPECT_EQ(formatarInteiroCampoFixo(12), campo(" 12"));
    EXPECT_EQ(formatarInteiroCampo16(-12), campo("-12"));
    // Whole fields, alone and appended, against the sign's blank and the
    // decimal digits written independently.
    for (int32_t v : {0, 1, -1, 9, -10, 123456789, 2147483647, -2147483647 - 1}) {
        char esperado[17];
        std::snprintf(esperado, sizeof esperado, v >= 0 ? " %-15d" : "%-16d", v);
        EXPECT_EQ(formatarInteiroCampoFixo(v), esperado) << v;
        std::string junto = "x";
        acrescentarInteiroCampoFixo(junto, v);
        EXPECT_EQ(junto, std::string("x") + esperado) << v;
    }
}

// The field as the general number formatter writes it (eight decimals, a
// leading point given its zero, cut and padded to 16): the record fields must
// keep this text bit for bit, however they are built.
std::string campoPeloFormatador(double valor) {
    std::string texto = formatarNumero(valor, "...8..");
    if (!texto.empty() && texto[0] == '.') texto.insert(0, "0");
    else if (texto.rfind("-.", 0) == 0) texto.insert(1, "0");
    texto.resize(16, ' ');
    return texto;
}

TEST_F(ArquivosTrabalho, NumberFieldsMatchTheGeneralFormatterOnAwkwardValues) {
    std::vector<double> valores = {0.0, -0.0, 1, -1, 0.5, 0.125, 1.0 / 3, -2.0 / 3, 0.1 + 0.2, 1e-8, 5e-9, 4.9999999e-9,
                                   -5e-9, -4e-9, -1e-10, 0.999999995, 0.999999994999, 9.999999995, -99999999.999999995,
                                   0.000000015, 0.000000025, 1.000000005, 2.675e-7, 123456.123456785, 1e15, 1e16,
                                   1.2345678901234567e17, 1e21, -1e22, 1.7976931348623157e308, 4.9406564584124654e-324,
                                   2.2250738585072014e-308, -12345678.12345678, 99999999.99999999, 999999999999999.9,
                                   0.30000000000000004, 1234.5678999999999, std::nan(""), INFINITY, -INFINITY};
    // Each decimal boundary at the eighth place and at the fifteenth digit,
    // either side, and a sweep of values with random bits.
    for (int e = -12; e <= 17; ++e) {
        const double p = std::pow(10.0, e);
        for (double f : {0.5, 0.95, 1.0, 4.5, 9.5, 9.999999995, 1.23456789012345})
            for (double v : {f * p, std::nextafter(f * p, 0.0), std::nextafter(f * p, 1e300)})
                for (double s : {1.0, -1.0}) valores.push_back(s * v);
    }
    uint64_t estado = 0x9E3779B97F4A7C15ull;
    for (int k = 0; k < 20000; ++k) {
        estado = estado * 6364136223846793005ull + 1442695040888963407ull;
        const double bits = std::bit_cast<double>(estado);
        valores.push_back(bits);
        valores.push_back(static_cast<double>(static_cast<int64_t>(estado >> 20)) / 1e8);
        valores.push_back(static_cast<double>(static_cast<float>(static_cast<double>(estado >> 40) / 4096.0)));
    }
    // Whole values, which are written without a text of the double: every
    // magnitude up to and past fifteen digits, and the edges round 1e15.
    for (double v : {999999999999999.0, 1e15 - 2, 1e15 + 2, 9007199254740992.0, 9007199254740993.0, 1e14, 1e14 + 1,
                     100.0, 999999.0, 1e6})
        for (double s : {1.0, -1.0}) valores.push_back(s * v);
    for (int k = 0; k < 20000; ++k) {
        estado = estado * 6364136223846793005ull + 1442695040888963407ull;
        const double inteiro = static_cast<double>(estado >> (k % 48 + 1));  // up to 63 bits, down to 16
        valores.push_back(k % 2 ? -inteiro : inteiro);
    }
    for (double v : valores) {
        ASSERT_EQ(formatarNumeroCampoFixo(v), campoPeloFormatador(v)) << std::hexfloat << v;
        std::string junto = "ab";
        acrescentarNumeroCampoFixo(junto, v);
        ASSERT_EQ(junto, "ab" + campoPeloFormatador(v)) << std::hexfloat << v;
    }
}

// Values written again and again, in turns of every length and order (a
// cut writes a contour's start twice and the same side in every record):
// each field stays the general formatter's text of its own value, never
// another's, also for values that differ in one bit or only in sign.
TEST_F(ArquivosTrabalho, NumberFieldsWrittenInTurnsKeepTheirOwnText) {
    std::vector<double> base = {1.1, -1.1, 1.1 + 1e-8, 1.1 - 1e-8, 1.1 + 1e-12, 30.5, 1.0 / 3, std::nextafter(1.0 / 3, 1.0),
                                2.0 / 3, -0.5, 12.000000005, 12.000000015, 0.1 + 0.2, 0.3};
    uint64_t estado = 12345;
    for (int k = 0; k < 40; ++k) {
        estado = estado * 6364136223846793005ull + 1442695040888963407ull;
        base.push_back(static_cast<double>(static_cast<int64_t>(estado >> 24)) / 1e6);
    }
    for (size_t turno : {1u, 2u, 3u, 4u, 5u, 7u, 9u, 13u}) {
        for (int k = 0; k < 2000; ++k) {
            estado = estado * 6364136223846793005ull + 1442695040888963407ull;
            // Mostly within the turn, sometimes a value from anywhere.
            const size_t i = (estado >> 60) == 0 ? (estado >> 8) % base.size() : (estado >> 8) % turno;
            const double v = base[i];
            std::string junto = "c";
            acrescentarNumeroCampoFixo(junto, v);
            ASSERT_EQ(junto, "c" + campoPeloFormatador(v)) << turno << " " << std::hexfloat << v;
        }
    }
}

TEST_F(ArquivosTrabalho, SetUpWritesTheParameterSetSlotsAndTheStreamRecord) {
    const std::string conjunto = golden("tef3_conjunto_inicial.bin");
    ASSERT_EQ(conjunto.size(), 6u * 128);
    for (int32_t k = 1; k <= 50; ++k)
        for (int32_t j = 0; j < 6; ++j)
            ASSERT_EQ(tef3(7 * k - 1 + j), conjunto.substr(static_cast<size_t>(j) * 128, 128)) << k << " " << j;
    // Record 6 as the bytes say; record 12 (7k + 5) and records 1 to 5 are not
    // written by the set-up.
    EXPECT_EQ(tef3(6).substr(0, 34), apoio::bytes({100, 255}) + " 0" + std::string(14, ' ') + "999999" +
                                         std::string(10, ' '));
    EXPECT_EQ(tef3(12), std::string(128, '\0'));
    EXPECT_EQ(tef3(1), std::string(128, '\0'));
    EXPECT_EQ(arquivo("CLFN"), golden("clfn_inicial.bin"));
    EXPECT_EQ(arquivo("CLFN").size(), 53u);
    EXPECT_EQ(arquivo("PRF3.2"), std::string(256, '\0'));
    EXPECT_TRUE(plataforma::existeArquivo(sistema->arquivoNaPasta(3, "MSET")));
    EXPECT_EQ(estadoCorte.inicioProximoCicloCL, 355);
    for (int32_t k = 1; k <= 50; ++k) EXPECT_EQ(estadoCorte.tabelaFerramentas[static_cast<size_t>(k)], 1e9);
}

TEST_F(ArquivosTrabalho, SetUpTwiceEqualsOnceWithOnePRF32Handle) {
    const std::string tef = arquivo("TEF3"), clfn = arquivo("CLFN");
    const int32_t numero = estadoCorte.numeroArquivoPRF32;
    cl("PDEF3, A45");
    iniciarArquivosTrabalho();
    iniciarArquivosTrabalho();
    EXPECT_EQ(estadoCorte.numeroArquivoPRF32, numero);
    EXPECT_EQ(arquivo("CLFN"), clfn);
    // The slots of set 3 are written again; the sixth of them keeps the old text.
    EXPECT_EQ(arquivo("TEF3").substr(0, 19 * 128), tef.substr(0, 19 * 128));
    EXPECT_EQ(estadoCorte.tabelaFerramentas[3], 1e9);
    EXPECT_EQ(estadoCorte.numListaPDEF(), 0);
    int32_t abertos = 0;
    for (int32_t n = 1; n <= plataforma::maiorNumeroArquivo; ++n) abertos += plataforma::arquivoNumeradoAberto(n);
    EXPECT_EQ(abertos, 6);  // PRF3, CONJUNTO, TEF3, CLFN, MSET, PRF3.2
}

// The set-up ends by reading the machine file again, so a run starts from
// the file and not from edits left unsaved; where there is no machine folder
// (nothing started the system) the table stays as it is and no file is
// looked for in the folder the process runs in.
TEST_F(ArquivosTrabalho, TheSetUpReadsTheMachineFileAgain) {
    const TabelaMaquinas antes = tabelaCorte;
    tabelaCorte.tabelaMaquinas[0].nome = "Plasma 1";
    const std::string nomeGravado = tabelaCorte.tabelaMaquinas[0].nome;
    ASSERT_TRUE(gravarMaquinas());
    tabelaCorte.tabelaMaquinas[0].nome = "unsaved edit";
    iniciarArquivosTrabalho();
    EXPECT_EQ(tabelaCorte.tabelaMaquinas[0].nome, nomeGravado);

    const std::string pastaMaquinas = diretoriosSistema[5];
    diretoriosSistema[5].clear();
    const std::string noDiretorioDoProcesso = arquivoMaquinas();
    ASSERT_TRUE(plataforma::gravarArquivoAtomico(noDiretorioDoProcesso, lerArquivo(pastaMaquinas + "/" + noDiretorioDoProcesso)));
    tabelaCorte.tabelaMaquinas[0].nome = "kept";
    iniciarArquivosTrabalho();
    EXPECT_EQ(tabelaCorte.tabelaMaquinas[0].nome, "kept");
    std::remove(noDiretorioDoProcesso.c_str());
    diretoriosSistema[5] = pastaMaquinas;
    tabelaCorte = antes;
}

TEST_F(ArquivosTrabalho, InchesGiveAGridOfOne) {
    parametrosSistema.passoGradeX = 0;
    parametrosSistema.fatorUnidade = 25.4;
    iniciarArquivosTrabalho();
    EXPECT_EQ(parametrosSistema.passoGradeX, 1);
    EXPECT_EQ(parametrosSistema.passoGradeY, 1);
    parametrosSistema.passoGradeX = 0;
    parametrosSistema.fatorUnidade = 1;
    iniciarArquivosTrabalho();
    EXPECT_EQ(parametrosSistema.passoGradeX, 10);
}

namespace {

Elemento reta(double x1, double y1, double x2, double y2, int32_t numero) {
    // The element layout of a line: sine, cosine, signed distance along
    // (sin, -cos), start and end abscissae along (cos, sin).
    Elemento e;
    e.tipo = 2;
    e.numero = numero;
    const double comprimento = std::hypot(x2 - x1, y2 - y1);
    e.x = (y2 - y1) / comprimento;
    e.y = (x2 - x1) / comprimento;
    e.raio = x1 * e.x - y1 * e.y;
    e.inicio = x1 * e.y + y1 * e.x;
    e.fim = x2 * e.y + y2 * e.x;
    return e;
}

Perfil retangulo() {
    Perfil p;
    p.elementos = {reta(0, 0, 100, 0, 1), reta(100, 0, 100, 50, 2), reta(100, 50, 0, 50, -3), reta(0, 50, 0, 0, 4)};
    p.elementosAtivos = 4;
    p.zTopo = 0;
    p.zBase = -3;
    return p;
}

Perfil meioDisco() {
    Perfil p;
    Elemento arco;
    arco.tipo = 3;
    arco.numero = 8;
    arco.raio = 10;
    arco.fim = std::numbers::pi;
    arco.marcaEntrada = 'G';
    arco.definirValorAuxiliar(0.5);
    Elemento diametro = reta(-10, 0, 10, 0, 7);
    diametro.raio = 0;  // through the origin (not the -0 the formula gives)
    p.elementos = {diametro, arco};
    p.elementosAtivos = 2;
    p.flags = 1;
    p.zTopo = p.zBase = 2;
    return p;
}

}  // namespace

TEST_F(ArquivosTrabalho, ProfilesAreAppendedToPRF3WithTheirRanges) {
    documentoAtual.maiorNumeroPerfil = 3;
    gravarRegistrosPerfil(2, retangulo(), 1);
    estadoCorte.espessuraChapa = 5;
    gravarRegistrosPerfil(2, meioDisco(), 2);
    const std::string prf3 = arquivo("PRF3");
    ASSERT_EQ(prf3.size(), 6u * 256);
    EXPECT_EQ(prf3.substr(0, 1024), golden("prf3_retangulo.bin"));
    EXPECT_EQ(prf3.substr(1024), golden("prf3_arco.bin"));
    EXPECT_EQ(estadoCorte.registrosPerfisPRF3[1], (std::array<int32_t, 2>{1, 4}));
    EXPECT_EQ(estadoCorte.registrosPerfisPRF3[2], (std::array<int32_t, 2>{5, 6}));

    // Stored again, a profile gets a new range after the last one; the old
    // records stay. An empty profile gets (n, n - 1); numbers above the table
    // or 999999 write nothing.
    gravarRegistrosPerfil(2, retangulo(), 1);
    EXPECT_EQ(estadoCorte.registrosPerfisPRF3[1], (std::array<int32_t, 2>{7, 10}));
    EXPECT_EQ(estadoCorte.registrosPerfisPRF3[2], (std::array<int32_t, 2>{5, 6}));
    EXPECT_EQ(arquivo("PRF3").substr(6 * 256), golden("prf3_retangulo.bin"));
    gravarRegistrosPerfil(2, Perfil{}, 3);
    EXPECT_EQ(estadoCorte.registrosPerfisPRF3[3], (std::array<int32_t, 2>{11, 10}));
    gravarRegistrosPerfil(2, retangulo(), 4);
    gravarRegistrosPerfil(2, retangulo(), 999999);
    EXPECT_EQ(estadoCorte.proximoRegistroPRF3, 11);
    EXPECT_EQ(estadoCorte.ultimoPerfilPRF3, 3);

    // Through another file number PRF3 is opened for the call and closed.
    gravarRegistrosPerfil(9, meioDisco(), 2);
    EXPECT_FALSE(plataforma::arquivoNumeradoAberto(9));
    EXPECT_EQ(estadoCorte.registrosPerfisPRF3[2], (std::array<int32_t, 2>{11, 12}));
    EXPECT_EQ(arquivo("PRF3").substr(10 * 256), golden("prf3_arco.bin"));
}

TEST_F(ArquivosTrabalho, TheProfileStoreWritesPRF3) {
    ASSERT_EQ(executarLinha("P1 = X0, Y0", ModoLinha::executar), 0);
    ASSERT_EQ(executarLinha("P2 = X10, Y0", ModoLinha::executar), 0);
    ASSERT_EQ(executarLinha("P3 = X10, Y10", ModoLinha::executar), 0);
    ASSERT_EQ(executarLinha("PF1 = POL, P1, P2, P3, P1", ModoLinha::executar), 0);
    ASSERT_GE(estadoCorte.ultimoPerfilPRF3, 1);
    const auto faixa = estadoCorte.registrosPerfisPRF3[1];
    EXPECT_EQ(faixa[0], 1);
    EXPECT_EQ(faixa[1], documentoAtual.tabelaPerfis[1].elementosAtivos);
    RegistroElementoPRF3 r;
    ASSERT_TRUE(lerRegistroPRF3(arquivoPRF3, faixa[0], r));
    EXPECT_EQ(r.tipoA, documentoAtual.tabelaPerfis[1].elementos[0].tipo);
}

TEST_F(ArquivosTrabalho, AShortWorkFileFailsWithAMessageAndNoStaleBytes) {
    documentoAtual.maiorNumeroPerfil = 1;
    gravarRegistrosPerfil(2, retangulo(), 1);
    RegistroElementoPRF3 r;
    ASSERT_TRUE(lerRegistroPRF3(arquivoPRF3, 4, r));
    const size_t antes = caixas();
    EXPECT_FALSE(lerRegistroPRF3(arquivoPRF3, 5, r));
    EXPECT_EQ(r.tipoA, 0);  // nothing of record 4 is left in it
    EXPECT_EQ(caixas(), antes + 1);
    EXPECT_EQ(ultimoErro.numeroErro, 2203);
    EXPECT_EQ(estadoErroTecnologia.erroTecnologia, 1);

    // A CONJUNTO record the file does not hold.
    double x = 7, y = 7;
    EXPECT_FALSE(lerPontoConjunto(40, x, y));
    EXPECT_EQ(ultimoErro.numeroErro, 2203);
}

// A range held in memory reads as the file does: records inside it come
// back as the file holds them (checked against the file read by its path),
// a record written inside it is read back as written, records outside it
// come from the file, the holder gets its buffer back at the end; a nested
// range gives the outer one back; once the file has failed, a read inside
// the range fails as the file's read does.
TEST_F(ArquivosTrabalho, ARangeHeldInMemoryReadsAsTheFile) {
    documentoAtual.maiorNumeroPerfil = 2;
    gravarRegistrosPerfil(arquivoPRF3, retangulo(), 1);
    gravarRegistrosPerfil(arquivoPRF3, meioDisco(), 2);
    std::vector<RegistroElementoPRF3> faixa(4);
    for (int32_t r = 1; r <= 4; ++r) ASSERT_TRUE(lerRegistroPRF3(arquivoPRF3, r, faixa[static_cast<size_t>(r - 1)]));
    auto bytes = [](const RegistroElementoPRF3& r) { return std::string(reinterpret_cast<const char*>(&r), sizeof r); };
    auto lido = [](int32_t registro) {
        RegistroElementoPRF3 r;
        EXPECT_TRUE(lerRegistroPRF3(arquivoPRF3, registro, r)) << registro;
        return r;
    };
    {
        FaixaPRF3NaMemoria guarda(arquivoPRF3, 1, faixa);
        EXPECT_TRUE(faixa.empty());  // taken over for the scope
        RegistroElementoPRF3 mudado = lido(3);
        mudado.repeticao = 7;
        mudado.texto8[0] = 'Q';
        ASSERT_TRUE(gravarRegistroPRF3(arquivoPRF3, 3, mudado));
        EXPECT_EQ(bytes(lido(3)), bytes(mudado));
        {
            std::vector<RegistroElementoPRF3> outra(1, mudado);
            outra[0].repeticao = 9;  // not the file's bytes: only a read from it shows 9
            FaixaPRF3NaMemoria interna(arquivoPRF3, 6, outra);
            EXPECT_EQ(lido(6).repeticao, 9);
        }
        EXPECT_EQ(bytes(lido(3)), bytes(mudado));
        // In the range and past it, and the inner range given up.
        ASSERT_TRUE(descarregarOuAvisar());
        const std::string prf3 = arquivo("PRF3");
        ASSERT_EQ(prf3.size(), 6u * 256);
        for (int32_t r = 1; r <= 6; ++r)
            EXPECT_EQ(bytes(lido(r)), prf3.substr(static_cast<size_t>(r - 1) * 256, 256)) << r;
    }
    ASSERT_EQ(faixa.size(), 4u);  // handed back, with the write in it
    EXPECT_EQ(faixa[2].repeticao, 7);

    if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
    ASSERT_TRUE(plataforma::abrirArquivoNumerado(arquivoPRF3, "/dev/full", plataforma::AcessoArquivo::aleatorio,
                                                 tamanhoRegistroPRF3));
    ASSERT_TRUE(gravarRegistroPRF3(arquivoPRF3, 1, faixa[0]));
    FaixaPRF3NaMemoria guarda(arquivoPRF3, 1, faixa);
    EXPECT_FALSE(descarregarOuAvisar());
    RegistroElementoPRF3 r;
    EXPECT_FALSE(lerRegistroPRF3(arquivoPRF3, 1, r));
    EXPECT_EQ(ultimoErro.numeroErro, 2203);
    EXPECT_EQ(r.tipoA, 0);
}

// Records that cannot reach the disk (a full disk) fail the flush and then
// the close of their work file, each with the file-access message naming it.
TEST_F(ArquivosTrabalho, AWriteBackThatFailsIsReportedWithTheFile) {
    if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
    ASSERT_TRUE(plataforma::abrirArquivoNumerado(arquivoPRF3, "/dev/full", plataforma::AcessoArquivo::aleatorio,
                                                 tamanhoRegistroPRF3));
    documentoAtual.maiorNumeroPerfil = 1;
    gravarRegistrosPerfil(arquivoPRF3, retangulo(), 1);
    const std::function<bool()> passos[] = {[] { return descarregarOuAvisar(); },
                                            [] { return fecharOuAvisar(arquivoPRF3); }};
    for (const auto& passo : passos) {
        const size_t antes = caixas();
        estadoErroTecnologia.erroTecnologia = 0;
        EXPECT_FALSE(passo());
        EXPECT_EQ(caixas(), antes + 1);
        EXPECT_EQ(ultimoErro.numeroErro, 606);
        EXPECT_NE(ultimaCaixa().find("/dev/full"), std::string::npos) << ultimaCaixa();
        EXPECT_EQ(estadoErroTecnologia.erroTecnologia, 1);
    }
    EXPECT_FALSE(plataforma::arquivoNumeradoAberto(arquivoPRF3));
    EXPECT_TRUE(descarregarOuAvisar());
}

// The three set work files, against records written from their layouts.
TEST_F(ArquivosTrabalho, SetsAreWrittenToCONJUNTORecordConjAndMSET) {
    Documento& d = documentoAtual;
    auto definir = [&d](int32_t n, const std::vector<std::pair<double, double>>& pontos) {
        if (d.tabelaConjuntos.size() <= static_cast<size_t>(n)) d.tabelaConjuntos.resize(static_cast<size_t>(n) + 1);
        ConjuntoPontos& c = d.tabelaConjuntos[static_cast<size_t>(n)];
        c.pontos.clear();
        for (const auto& [x, y] : pontos) c.pontos.push_back(criarPontoXY(x, y));
        c.numPontos = static_cast<int32_t>(pontos.size());
        d.maiorNumeroConjunto = std::max(d.maiorNumeroConjunto, n);
    };
    auto registro = [this](const char* nome, size_t tamanho, int32_t r) {
        const std::string todo = arquivo(nome);
        return r * tamanho <= todo.size() ? todo.substr((r - 1) * tamanho, tamanho) : std::string();
    };
    auto faixa = [](int32_t a, int32_t b) {
        std::string t = campo(" " + std::to_string(a)) + campo(" " + std::to_string(b));
        t.resize(64, ' ');
        return t;
    };
    definir(1, {{1.5, -2}, {3, 4}});
    ConjuntoPontos& c1 = d.tabelaConjuntos[1];
    c1.tipoPadrao = 2;
    c1.quantidadePadrao1 = 3;
    c1.quantidadePadrao2 = -4;
    c1.xPadrao = 10;
    c1.yPadrao = 20.5;
    c1.parametroPadrao1 = 1;
    c1.parametroPadrao2 = 2;
    c1.parametroPadrao3 = 3;
    c1.parametroPadrao4 = -1234567.12345678;  // a full field: its last character is lost
    gravarRegistrosConjunto(1);
    definir(2, {});
    gravarRegistrosConjunto(2);
    // The first set after the head area; an empty set names an empty range.
    EXPECT_EQ(registro("CONJUNTO", 128, 5), apoio::registro(campo("1.5") + campo("-2")));
    EXPECT_EQ(registro("CONJUNTO", 128, 6), apoio::registro(campo("3") + campo("4")));
    EXPECT_EQ(registro("RecordConj", 64, 1), faixa(5, 6));
    EXPECT_EQ(registro("RecordConj", 64, 2), faixa(7, 6));
    EXPECT_EQ(registro("MSET", 128, 1), apoio::bytes({2}) + campo(" 3") + campo("-4") + campo("10") + campo("20.5") +
                                            campo("1") + campo("2") + campo("3") + campo("-1234567.1234567").substr(0, 15));
    EXPECT_EQ(estadoCorte.maximosTrabalhoCL[7], 2);
    double x = 0, y = 0;
    ASSERT_TRUE(lerPontoConjunto(5, x, y));
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(1.5, -2.0));
    // Set 1 again: new records behind set 2's range.
    definir(1, {{7, 8}});
    gravarRegistrosConjunto(1);
    EXPECT_EQ(registro("RecordConj", 64, 1), faixa(7, 7));
    EXPECT_EQ(estadoCorte.registrosConjuntos[1], (std::array<int32_t, 2>{7, 7}));
    // The highest set removed: the index reaches past the table, nothing is written.
    d.maiorNumeroConjunto = 1;
    const std::string conjunto = arquivo("CONJUNTO");
    gravarRegistrosConjunto(1);
    EXPECT_EQ(arquivo("CONJUNTO"), conjunto);
    EXPECT_EQ(estadoCorte.registrosConjuntos[1], (std::array<int32_t, 2>{7, 7}));
    // A new session starts the points and ranges again; MSET keeps its records.
    iniciarArquivosTrabalho();
    EXPECT_EQ(arquivo("CONJUNTO"), "");
    EXPECT_FALSE(plataforma::existeArquivo(sistema->arquivoNaPasta(3, "RecordConj")));
    EXPECT_EQ(registro("MSET", 128, 1).substr(0, 1), apoio::bytes({2}));
    EXPECT_EQ(estadoCorte.registrosConjuntos.size(), 1u);
    EXPECT_EQ(caixas(), 0u);
}

namespace {

// Everything a stored profile leaves behind that a reader can see: the
// table's counts, whether it holds the entry, the polygon table's size, the
// temporaries' list, the layers used and the PRF3 records with their range.
std::string deixadoPeloGuardar(int32_t n, const std::string& prf3) {
    const Documento& d = documentoAtual;
    std::ostringstream s;
    s << n << " maior " << d.maiorNumeroPerfil << " perfis " << d.tabelaPerfis.size() << "/"
      << d.tabelaPerfis.guardadas() << " poligonos " << d.tabelaPoligonosPerfis.size() << "/"
      << d.tabelaPoligonosPerfis.guardadas() << " temporarios " << d.numeracao[tipoPerfil].temporarios.size()
      << " camadas " << d.layersUsados << " prf3 " << estadoCorte.proximoRegistroPRF3 << " entrada "
      << (n >= 1 && d.tabelaPerfis.guardada(static_cast<size_t>(n)));
    if (n >= 1 && static_cast<size_t>(n) < estadoCorte.registrosPerfisPRF3.size())
        s << " faixa " << estadoCorte.registrosPerfisPRF3[static_cast<size_t>(n)][0] << " "
          << estadoCorte.registrosPerfisPRF3[static_cast<size_t>(n)][1];
    s << " bytes " << prf3.size() << "\n" << prf3;
    return s.str();
}

}  // namespace

// A working copy stored for its records alone leaves what a copy stored
// whole and then let go leaves: the same number, records, range and table
// counts, and no entry, for a table of profiles and places; the record
// handed over is left empty.
TEST_F(ArquivosTrabalho, AProfileStoredForItsRecordsLeavesWhatAStoredAndDroppedOneLeaves) {
    auto nomeado = [] {
        Perfil p = retangulo();
        p.elementos[0].nome = "L7";
        p.elementos[2].nome = "aux";
        p.nome = "PFX";
        return p;
    };
    auto hachurado = [] {
        Perfil p = retangulo();
        p.tipoHachura = 1;
        p.passoHachura = 7;
        return p;
    };
    auto temporario = [] {
        Perfil p = retangulo();
        p.marca = marcaTemporaria;
        p.marcaTecnologia = 255;
        p.layer = 3;
        return p;
    };
    auto semAltura = [] {
        Perfil p = meioDisco();
        p.zTopo = p.zBase = 0;  // takes the sheet's thickness below
        return p;
    };
    struct Caso {
        const char* nome;
        std::function<Perfil()> perfil;
        int32_t numero;
        bool ocupado;  // a profile is stored under number 1 first
    };
    const Caso casos[] = {
        {"rectangle", retangulo, 1, false},
        {"half disc with its own auxiliary list", meioDisco, 2, false},
        {"no heights", semAltura, 2, false},
        {"named elements, one auxiliary", nomeado, 5, false},
        {"over a stored profile", retangulo, 1, true},
        {"first free number", temporario, 999999, true},
        {"hatched", hachurado, 3, false},
        {"empty", [] { return Perfil{}; }, 4, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        std::string deixado[2];
        for (const bool soRegistros : {false, true}) {
            TearDown();
            SetUp();
            estadoCorte.espessuraChapa = 4;
            Perfil antes = meioDisco();
            if (caso.ocupado) ASSERT_EQ(guardarPerfil(1, antes, "PF"), 1);
            Perfil p = caso.perfil();
            int32_t n = 0;
            if (soRegistros) {
                n = guardarPerfilParaArquivo(caso.numero, std::move(p), p.nome);
                if (n > 0) EXPECT_TRUE(p.elementos.empty());
            } else {
                n = guardarPerfil(caso.numero, p, p.nome);
                if (n > 0) {
                    documentoAtual.tabelaPerfis.apagar(static_cast<size_t>(n));
                    documentoAtual.tabelaPoligonosPerfis.apagar(static_cast<size_t>(n));
                }
            }
            if (caso.perfil().elementosAtivos > 0) EXPECT_GE(n, 1);
            deixado[soRegistros] = deixadoPeloGuardar(n, arquivo("PRF3"));
        }
        EXPECT_EQ(deixado[0], deixado[1]);
    }
}

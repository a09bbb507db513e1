// CADIN and DXF export: the file layouts' edge cases, the overwrite question
// and the atomic save, the round trip through the DXF statement, and the
// exported file read by an independent DXF reader (ezdxf).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "statements/exchange/exportacao.h"
#include "kernel/geometry/elementos.h"
#include "model/angulos.h"
#include "geometry/construtores_nucleo.h"
#include "kernel/nucleo/nucleo_construcoes.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "language/interpretador.h"
#include "platform/arquivos.h"
#include "platform/widgets/caixas.h"
#include "platform/roteiro.h"
#include "kernel/profiles/perfis.h"
#include "model/parametros_sistema.h"
#include "support/ambiente_teste.h"
#include "support/sistema_teste.h"
#include "statements/technology/mensagens_tecnologia.h"
#include "model/documento.h"

namespace {

using teste_nucleo::arco;
using teste_nucleo::ponto;
using teste_nucleo::reta;

// Stores a profile of these elements under `numero` on `layer`.
void guardar(int32_t numero, std::vector<Elemento> elementos, int32_t layer = 0) {
    Perfil p;
    // The count is taken before the next line moves the vector away; read after the move, it could
    // no longer be relied on.
    p.elementosAtivos = static_cast<int32_t>(elementos.size());
    p.elementos = std::move(elementos);
    p.layer = layer;
    ASSERT_EQ(guardarPerfil(numero, p, ""), numero);
    // The layer is written straight into the stored entry, so the cases below have the profile on
    // this layer whatever the store itself does with it. A failed ASSERT above leaves this helper
    // alone; the calling test runs on.
    documentoAtual.tabelaPerfis[static_cast<size_t>(numero)].layer = layer;
}

// The entities of a DXF text as "KIND v1 v2 ...", read pair by pair.
std::vector<std::string> entidadesDXF(const std::string& texto) {
    std::vector<std::string> linhas = plataforma::separarLinhas(texto);
    std::vector<std::string> r;
    for (size_t k = 0; k + 1 < linhas.size(); k += 2) {
        // std::stoi skips the blanks that pad a code, so "   0" and " 10" read as 0 and 10; a line
        // that is no number throws and fails the test.
        const int codigo = std::stoi(linhas[k]);
        if (codigo == 0) r.push_back(linhas[k + 1]);
        else if (codigo >= 10 && !r.empty()) r.back() += " " + linhas[k + 1];
    }
    return r;
}

// Holds a test system and a temporary folder for each test, and puts the globals the tests change
// back to their neutral values.
class Exportacao : public ::testing::Test {
protected:
    SistemaTeste sistema{2};
    PastaTemporaria pasta;
    void SetUp() override { estadoErroTecnologia.subCodigoErroTecnologia = 0; }
    // Runs even after a fatal assertion, so a unit of 25.4 left by a case that stopped early
    // cannot scale the numbers of the next test.
    void TearDown() override {
        parametrosSistema.fatorUnidade = 1;
        estadoErroTecnologia.subCodigoErroTecnologia = 0;
    }
};

// One edge case: what the drawing holds, the request, the entities written.
struct CasoExportacao {
    const char* nome;
    // Runs once the case has its own system and the unit is back at 1, so it may change both the
    // drawing and the unit.
    std::function<void()> preparar;
    // Filled by position: the first text names profiles and the second text loose elements. In the
    // cases here the first flag takes the visible profiles without naming them, and the last one
    // takes the loose elements.
    PedidoExportacaoDXF pedido;
    // Listed without the leading SECTION, which the loop adds. ENDSEC and EOF are spelled out in
    // each case because one of them expects neither.
    std::vector<std::string> entidades;
};

TEST_F(Exportacao, EdgeCasesOfTheDxfFile) {
    const std::vector<CasoExportacao> casos = {
        {"inch unit divides by 25.4",
         [] {
             // Lengths are divided and angles are not: the end (25.4, 50.8) becomes (1, 2) and the
             // radius 12.7 becomes 0.5, while the quarter turn stays 0 to 90. The leading point of
             // the profile gives no entity.
             parametrosSistema.fatorUnidade = 25.4;
             guardar(1, {ponto(0, 0), reta(0, 0, 25.4, 50.8), arco(25.4, 0, 12.7, 0, meioPiSistema)});
         },
         {"PF1", false, "", false},
         {"LINE 0 0 1 2", "ARC 1 0 0.5 0 90", "ENDSEC", "EOF"}},
        {"clockwise arc written counter-clockwise",
         [] { guardar(1, {arco(0, 0, -10, meioPiSistema, 0)}); },
         {"PF1", false, "", false},
         {"ARC 0 0 10 0 90", "ENDSEC", "EOF"}},
        {"full circle: a profile of one whole turn and the circle it came from are one CIRCLE",
         [] {
             // The same circle reaches the export by two ways, as an arc of 0 to one whole turn in
             // PF1 and as C1, so the single CIRCLE shows that repeats are found across profiles
             // and loose elements. Its two angles are written as well, hence the 0 360.
             guardar(1, {arco(5, 5, 2, 0, doisPiSistema)});
             ASSERT_EQ(executarLinha("C1 = X5, Y5, R2", ModoLinha::executar), 0);
         },
         {"PF1", false, "C1", false},
         {"CIRCLE 5 5 2 0 360", "ENDSEC", "EOF"}},
        {"a line followed by a point name is written once",
         [] {
             // P1 has to exist so that the request can name it after L1; a point adds no entity of
             // its own.
             ASSERT_EQ(executarLinha("P1 = X1, Y1", ModoLinha::executar), 0);
             ASSERT_EQ(executarLinha("L1 = X0, Y0, X3, Y4", ModoLinha::executar), 0);
         },
         {"", false, "L1, P1", false},
         {"LINE 0 0 3 4", "ENDSEC", "EOF"}},
        {"a profile on another layer: skipped by the flag, written when named",
         [] {
             guardar(1, {reta(0, 0, 1, 0)});
             guardar(2, {reta(0, 0, 2, 0)}, 3);
         },
         {"", true, "", false},
         {"LINE 0 0 1 0", "ENDSEC", "EOF"}},
        {"named hidden profile",
         [] { guardar(2, {reta(0, 0, 2, 0)}, 3); },
         {"PF2", false, "", false},
         {"LINE 0 0 2 0", "ENDSEC", "EOF"}},
        {"a named profile without elements ends the file without its trailer",
         [] { guardar(1, {reta(0, 0, 1, 0)}); },
         {"PF1, PF7", true, "", false},
         {"LINE 0 0 1 0"}},
    };
    for (const CasoExportacao& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Each case gets its own system, so that profile 1 or L1 of one case does not turn up in
        // the output of the next.
        SistemaTeste novo{2};
        estadoErroTecnologia.subCodigoErroTecnologia = 0;
        parametrosSistema.fatorUnidade = 1;
        caso.preparar();
        const std::string texto = textoExportacaoDXF(caso.pedido);
        // rfind from position 0 compares only the start of the text. The opening codes are padded
        // to four characters, unlike the three of the codes that follow, so the header is checked
        // as raw text.
        EXPECT_EQ(texto.rfind("   0\r\nSECTION\r\n   2\r\nENTITIES\r\n", 0), 0u);
        std::vector<std::string> esperado = {"SECTION"};
        esperado.insert(esperado.end(), caso.entidades.begin(), caso.entidades.end());
        EXPECT_EQ(entidadesDXF(texto), esperado);
        parametrosSistema.fatorUnidade = 1;
    }
}

// Many entities at one place, each stored as a loose line or circle and
// again within the tolerance (the second copy reversed or split), and a
// line far out: the export writes each drawn thing once, whatever meets at
// one point or shares one circle, and keeps pieces that only overlap.
TEST_F(Exportacao, WritesEachThingOnceWhereManyMeetAtOnePlace) {
    // Takes the element by value, gives it the first free number of its type and stores it outside
    // any profile.
    const auto solto = [](Elemento e) {
        e.marca = obterPrimeiroIndiceLivre(e.tipo);
        ASSERT_GT(guardarElemento(e, false), 0);
    };
    // The blank after the kind makes the match cover the whole word, so an entity counts only if
    // its kind is exactly `tipo` and it carries values.
    const auto contar = [](const std::string& texto, const std::string& tipo) {
        int n = 0;
        for (const std::string& e : entidadesDXF(texto)) n += e.rfind(tipo + " ", 0) == 0;
        return n;
    };
    const double tol = toleranciaGeometrica;
    // At 2e8 neighbouring doubles lie about 3e-8 apart, so the same shapes are compared with far
    // coarser coordinates than near 0.
    for (const double x0 : {0.0, 2e8}) {
        SCOPED_TRACE(x0);
        SistemaTeste novo{2};
        // A star of 360 lines through (x0 + 3, 4), each drawn again the
        // other way round, its ends moved by a third of the tolerance.
        constexpr int linhas = 360;
        for (int k = 0; k < linhas; ++k) {
            // Directions run from 0.25 to 179.75 degrees in steps of half a degree. Half a turn is
            // enough, as a line turned by 180 degrees is itself again, and the added 0.5 keeps
            // every line off the exact horizontal and vertical.
            const double a = piSistema * (k + 0.5) / linhas, c = std::cos(a) * 50, s = std::sin(a) * 50;
            solto(reta(x0 + 3 - c, 4 - s, x0 + 3 + c, 4 + s));
            solto(reta(x0 + 3 + c + tol / 3, 4 + s, x0 + 3 - c, 4 - s - tol / 3));
        }
        // A circle of 240 arcs, one both ways (a clockwise copy), and a
        // piece inside each of the arcs over 0 degrees; two arcs that only
        // overlap; a whole circle with an arc on it.
        constexpr int arcos = 240;
        // 1.5 degrees per arc. With the start at 0.3 rad, arc 228 is the one that crosses the
        // whole turn, and the later ones have both ends beyond it.
        const double passo = doisPiSistema / arcos;
        for (int k = 0; k < arcos; ++k) {
            const double de = 0.3 + passo * k;
            solto(arco(x0 + 100, 7, 20, de, de + passo));
            // A negative radius means clockwise, so the ends are swapped to cover the same
            // stretch; the centre is off by a third of the tolerance.
            solto(arco(x0 + 100, 7 + tol / 3, -20, de + passo, de));
            // From a quarter to a half of the arc just stored, so it adds nothing to the drawing
            // and must not be written.
            solto(arco(x0 + 100, 7, 20, de + passo / 4, de + passo / 2));
        }
        // 0 to 1.0 and 0.5 to 1.5 share a stretch, but neither holds the other, so both stay in
        // the file.
        solto(arco(x0 + 300, 0, 5, 0, 1.0));
        solto(arco(x0 + 300, 0, 5, 0.5, 1.5));
        solto(arco(x0 + 400, 0, 5, 0, doisPiSistema));
        // 6.0 to 7.0 rad passes the whole turn at about 6.283, yet lies on the full circle above
        // and is left out.
        solto(arco(x0 + 400, 0, 5, 6.0, 7.0));
        const std::string texto = textoExportacaoDXF({"", false, "", true});
        EXPECT_EQ(contar(texto, "LINE"), linhas);
        // 720 pieces on the ring come down to 240, plus the two overlapping arcs. Arcs that meet
        // end to end are not joined, so the closed ring adds no CIRCLE.
        EXPECT_EQ(contar(texto, "ARC"), arcos + 2);
        EXPECT_EQ(contar(texto, "CIRCLE"), 1);
    }
    // A line out at 2e8, alone, is written as it is.
    SistemaTeste novo{2};
    // Also checks that a large coordinate is written with all its digits, not with an exponent.
    ASSERT_EQ(executarLinha("L1 = X0, Y0, X200000000, Y0", ModoLinha::executar), 0);
    EXPECT_EQ(entidadesDXF(textoExportacaoDXF({"", false, "L1", false})),
              (std::vector<std::string>{"SECTION", "LINE 0 0 200000000 0", "ENDSEC", "EOF"}));
}

TEST_F(Exportacao, CadinRecordsAndExactDxfLayout) {
    // Only two of the four elements are written in either format: the opening point and the arc of
    // radius 0.00005 leave no record. The clockwise arc from -90 to 90 comes out with radius 5 and
    // its ends swapped, 90 to -90, and the -90 is not turned into 270.
    guardar(1, {ponto(0, 0), reta(0, 0, 10, 0), arco(10, 5, -5, -piSistema / 2, piSistema / 2),
                arco(0, 0, 0.00005, 0, 1)});
    EXPECT_EQ(textoCADIN("T"), "351,0,0,10,0,0,0;\r\n361,10,5,90,-90,5,0,0;\r\n");
    EXPECT_EQ(textoExportacaoDXF({"PF1", false, "", false}),
              "   0\r\nSECTION\r\n   2\r\nENTITIES\r\n"
              "  0\r\nLINE\r\n  8\r\nQor\r\n  6\r\nCONTINUOUS\r\n 10\r\n0\r\n 20\r\n0\r\n 11\r\n10\r\n 21\r\n0\r\n"
              "  0\r\nARC\r\n  8\r\nQor\r\n  6\r\nCONTINUOUS\r\n 10\r\n10\r\n 20\r\n5\r\n 40\r\n5\r\n 50\r\n90\r\n"
              " 51\r\n-90\r\n  0\r\nENDSEC\r\n  0\r\nEOF\r\n");
}

TEST_F(Exportacao, CadinWithoutVisibleProfileSaysSoAndWritesNothing) {
    guardar(1, {reta(0, 0, 1, 0)}, 2);
    // The answer is queued before the call because the message box opens inside the export.
    plataforma::roteiro::responderCaixa(1);
    const std::string arquivo = pasta / "saida.txt";
    EXPECT_EQ(exportarCADIN(arquivo, "T"), 61);
    EXPECT_FALSE(plataforma::existeArquivo(arquivo));
    // A name without "." gets ".DXF", with CADIN content.
    guardar(2, {reta(0, 0, 1, 0)});
    EXPECT_EQ(exportarCADIN(pasta / "saida", "T"), 0);
    std::string texto;
    ASSERT_TRUE(plataforma::lerArquivoBytes(pasta / "saida.DXF", texto));
    EXPECT_EQ(texto, "351,0,0,1,0,0,0;\r\n");
}

TEST_F(Exportacao, OverwriteQuestionAndFailedWriteKeepTheOldFile) {
    guardar(1, {reta(0, 0, 1, 0)});
    const std::string arquivo = pasta / "OUTPUT.DXF";
    std::ofstream(arquivo, std::ios::binary) << "old";
    auto conteudo = [&] {
        std::string t;
        plataforma::lerArquivoBytes(arquivo, t);
        return t;
    };
    // Answering no is handed back as the export's own result, which lets a caller tell it from 0
    // for a written file and from an error number.
    plataforma::roteiro::responderCaixa(plataforma::respostaNao);
    EXPECT_EQ(exportarDXF(arquivo, {"PF1", false, "", false}), plataforma::respostaNao);
    EXPECT_EQ(conteudo(), "old");
    ASSERT_FALSE(plataforma::roteiro::registros().empty());
    EXPECT_EQ(plataforma::roteiro::registros().back().texto, "File existent, do I overwrite it ?");
    plataforma::roteiro::responderCaixa(plataforma::respostaSim);
    EXPECT_EQ(exportarDXF(arquivo, {"PF1", false, "", false}), 0);
    EXPECT_NE(conteudo().find("LINE"), std::string::npos);
    // A read-only file is never changed: the failure is reported.
    std::ofstream(pasta / "fixo.dxf", std::ios::binary) << "fixed";
    std::filesystem::permissions(pasta / "fixo.dxf", std::filesystem::perms::owner_read);
    // Two boxes are expected, so two answers are queued in order: yes to the overwrite question,
    // then one for the error message that follows the failed write.
    plataforma::roteiro::responderCaixa(plataforma::respostaSim);
    plataforma::roteiro::responderCaixa(1);
    EXPECT_EQ(exportarDXF(pasta / "fixo.dxf", {"PF1", false, "", false}), 2202);
    std::string fixo;
    plataforma::lerArquivoBytes(pasta / "fixo.dxf", fixo);
    EXPECT_EQ(fixo, "fixed");
    std::filesystem::permissions(pasta / "fixo.dxf", std::filesystem::perms::owner_all);
}

// The profiles of a program, exported and read back through the DXF
// statement and by ezdxf.
class IdaEVolta : public Exportacao {
protected:
    void SetUp() override {
        Exportacao::SetUp();
        // The line ends at (41.123456789, 2), where the first arc begins at -90 degrees below its
        // centre. The second arc is clockwise, and the many decimals show how well the written
        // numbers keep their value.
        guardar(1, {ponto(1, 2), reta(1, 2, 41.123456789, 2), arco(41.123456789, 12, 10, -piSistema / 2, 0.3),
                    arco(-7, 3, -4.5, 2.5, 1.25)});
        guardar(2, {arco(100, -50, 12.25, 0, doisPiSistema)});
    }
    // The coordinates pass through decimal text and the angles through degrees, so values are
    // compared within 1e-6 and not for equality.
    static void esperarPerto(double a, double b) { EXPECT_NEAR(a, b, 1e-6); }
};

TEST_F(IdaEVolta, ThroughTheDxfStatement) {
    // Copies, not references: the new system set up below replaces the drawing these profiles
    // belong to.
    const Perfil p1 = documentoAtual.tabelaPerfis[1];
    const Perfil p2 = documentoAtual.tabelaPerfis[2];
    const std::string arquivo = pasta / "ida.dxf";
    ASSERT_EQ(exportarDXF(arquivo, {"PF1, PF2", false, "", false}), 0);
    SistemaTeste novo{2};
    ASSERT_EQ(executarLinha("DXF, \"" + arquivo + "\"", ModoLinha::executar), 0);
    const Documento& d = documentoAtual;
    ASSERT_EQ(d.numLinhas, 1);
    // The two partial arcs and the whole turn all come back as circle elements, while the point of
    // PF1 was not exported.
    ASSERT_EQ(d.numCirculos, 3);
    const Elemento& r = d.tabelaLinhas[1];
    Elemento a, b, ea, eb;
    obterPontoDoElemento(1, r, a);
    obterPontoDoElemento(2, r, b);
    obterPontoDoElemento(1, p1.elementos[1], ea);
    obterPontoDoElemento(2, p1.elementos[1], eb);
    esperarPerto(a.x, ea.x), esperarPerto(a.y, ea.y), esperarPerto(b.x, eb.x), esperarPerto(b.y, eb.y);
    // Arcs come back counter-clockwise: a clockwise one with its ends swapped.
    const std::vector<Elemento> originais = {p1.elementos[2], p1.elementos[3], p2.elementos[0]};
    for (size_t k = 0; k < originais.size(); ++k) {
        const Elemento& o = originais[k];
        const Elemento& c = d.tabelaCirculos[k + 1];
        esperarPerto(c.x, o.x), esperarPerto(c.y, o.y), esperarPerto(c.raio, std::fabs(o.raio));
        // The clockwise arc of radius -4.5 from 2.5 to 1.25 is expected back as radius 4.5 from
        // 1.25 to 2.5.
        const double inicio = o.raio > 0 ? o.inicio : o.fim, fim = o.raio > 0 ? o.fim : o.inicio;
        // Angles that differ by whole turns count as equal: -90 and 270 degrees are 360 apart, and
        // the remainder of that is 0.
        const auto mesmoAngulo = [](double x, double y) {
            EXPECT_NEAR(std::remainder(x - y, doisPiSistema), 0, 1e-6) << x << " " << y;
        };
        mesmoAngulo(c.inicio, inicio);
        mesmoAngulo(c.fim, fim);
    }
}

TEST_F(IdaEVolta, ReadByEzdxf) {
    // The system's interpreter is tried first because the Debian package installs ezdxf for that
    // one; another python3 found on the path may not see it.
    const char* python = std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
    if (std::system((std::string(python) + " -c 'import ezdxf' 2>/dev/null").c_str()) != 0)
        GTEST_SKIP() << "python3 with ezdxf (Debian package python3-ezdxf) is not installed";
    const std::string arquivo = pasta / "ezdxf.dxf";
    ASSERT_EQ(exportarDXF(arquivo, {"PF1, PF2", false, "", false}), 0);
    const std::string script = pasta / "ler.py";
    // The stream is a temporary, closed at the end of this statement, so the script is complete on
    // disk before Python starts. repr prints enough digits to give back the same double.
    std::ofstream(script) << "import sys, ezdxf\n"
                             "doc = ezdxf.readfile(sys.argv[1])\n"
                             "for e in doc.modelspace():\n"
                             "    t = e.dxftype()\n"
                             "    if t == 'LINE':\n"
                             "        print(t, e.dxf.layer, repr(e.dxf.start.x), repr(e.dxf.start.y), "
                             "repr(e.dxf.end.x), repr(e.dxf.end.y))\n"
                             "    elif t == 'CIRCLE':\n"
                             "        print(t, e.dxf.layer, repr(e.dxf.center.x), repr(e.dxf.center.y), "
                             "repr(e.dxf.radius))\n"
                             "    else:\n"
                             "        print(t, e.dxf.layer, repr(e.dxf.center.x), repr(e.dxf.center.y), "
                             "repr(e.dxf.radius), repr(e.dxf.start_angle), repr(e.dxf.end_angle))\n";
    const std::string saida = pasta / "ezdxf.txt";
    // The quotes keep paths with blanks in one piece. An exception in ezdxf ends Python with a
    // non-zero status, so a file it cannot read fails here.
    ASSERT_EQ(std::system((std::string(python) + " '" + script + "' '" + arquivo + "' > '" + saida + "'").c_str()), 0);
    std::ifstream leitura(saida);
    std::vector<std::vector<std::string>> lidas;
    // Each output line becomes one row: kind, layer, then the numbers from column 2 on.
    for (std::string linha; std::getline(leitura, linha);) {
        std::istringstream campos(linha);
        std::vector<std::string> c;
        for (std::string s; campos >> s;) c.push_back(s);
        lidas.push_back(c);
    }
    // One line, two arcs and one circle. It must stop the test, since the rows below are indexed
    // without a check.
    ASSERT_EQ(lidas.size(), 4u);
    const auto v = [&](size_t e, size_t k) { return std::stod(lidas[e][k]); };
    EXPECT_EQ(lidas[0][0], "LINE");
    EXPECT_EQ(lidas[0][1], "Qor");
    esperarPerto(v(0, 2), 1), esperarPerto(v(0, 3), 2), esperarPerto(v(0, 4), 41.123456789), esperarPerto(v(0, 5), 2);
    // Independent expectations: degrees of the ends, counter-clockwise.
    const double g = 180 / piSistema;
    // Worked out by hand and not taken from the stored elements. The clockwise arc from 2.5 to
    // 1.25 rad is expected as about 71.6 to 143.2 degrees.
    const std::vector<std::vector<double>> arcos = {{41.123456789, 12, 10, -90, 0.3 * g},
                                                    {-7, 3, 4.5, 1.25 * g, 2.5 * g}};
    for (size_t k = 0; k < arcos.size(); ++k) {
        EXPECT_EQ(lidas[k + 1][0], "ARC");
        for (size_t c = 0; c < 5; ++c) esperarPerto(v(k + 1, c + 2), arcos[k][c]);
    }
    // The profile of one whole turn is a circle.
    ASSERT_EQ(lidas[3].size(), 5u);
    EXPECT_EQ(lidas[3][0], "CIRCLE");
    esperarPerto(v(3, 2), 100), esperarPerto(v(3, 3), -50), esperarPerto(v(3, 4), 12.25);
}

}  // namespace

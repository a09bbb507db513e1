// The profile table: chaining, boxes, numbering, names, colours, the store's
// side effects, loose elements, and the statements that now see profiles.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "apoio_perfis.h"
#include "wiring/nova_sessao.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "language/consultas_geometricas.h"
#include "language/funcoes_formula.h"
#include "kernel/profiles/poligonos.h"

namespace {

// The start point of element i of a profile.
std::pair<double, double> inicioDe(const Perfil& p, int i) {
    double x, y;
    obterCoordenadasDoElemento(1, p.elementos.at(static_cast<size_t>(i)), x, y);
    return {std::round(x * 1000) / 1000, std::round(y * 1000) / 1000};
}

// Every link is answered by the link at its other end.
void esperarLigacoesCoerentes(const Perfil& p) {
    for (int32_t i = 0; i < p.elementosAtivos; ++i) {
        const Elemento& e = p.elementos[static_cast<size_t>(i)];
        if (e.marca >= 0) EXPECT_EQ(p.elementos[static_cast<size_t>(e.marca)].linhaOrigem, i) << i;
        if (e.linhaOrigem >= 0) EXPECT_EQ(p.elementos[static_cast<size_t>(e.linhaOrigem)].marca, i) << i;
    }
}

}  // namespace

TEST_F(AmbientePerfis, ChainingFollowsTheEndsWhateverTheListOrder) {
    // A counter-clockwise square listed top, left, bottom, right.
    Perfil p = perfilDe({reta(10, 10, 0, 10), reta(0, 10, 0, 0), reta(0, 0, 10, 0), reta(10, 0, 10, 10)});
    encadearElementosPerfil(p, 0.1);
    const std::vector<std::pair<int32_t, int32_t>> ligacoes = {{3, 1}, {0, 2}, {1, 3}, {2, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(p.elementos[static_cast<size_t>(i)].linhaOrigem, ligacoes[static_cast<size_t>(i)].first) << i;
        EXPECT_EQ(p.elementos[static_cast<size_t>(i)].marca, ligacoes[static_cast<size_t>(i)].second) << i;
    }
    EXPECT_TRUE(testarPerfilFechado(p));
}

TEST_F(AmbientePerfis, ChainingReversesAnUnmatchedElementAndKeepsLinksCoherent) {
    // The first line runs against the path: its end meets the second's end.
    Perfil p = perfilDe({reta(20, 0, 10, 0), reta(0, 0, 10, 0), reta(20, 0, 30, 0)});
    for (int32_t i = 0; i < 3; ++i) p.elementos[static_cast<size_t>(i)].numero = 7 + i;
    encadearElementosPerfil(p, 0.1);
    // Taken reversed: its number changes sign and its ends swap; the others
    // keep both.
    EXPECT_EQ(p.elementos[0].numero, -7);
    EXPECT_EQ(p.elementos[1].numero, 8);
    EXPECT_EQ(p.elementos[2].numero, 9);
    EXPECT_EQ(inicioDe(p, 0), std::make_pair(10.0, 0.0));
    EXPECT_EQ(inicioDe(p, 1), std::make_pair(0.0, 0.0));
    EXPECT_EQ(p.elementos[0].linhaOrigem, 1);
    EXPECT_EQ(p.elementos[1].marca, 0);
    esperarLigacoesCoerentes(p);
    EXPECT_FALSE(testarPerfilFechado(p));

    // An element with a successor that gets reversed leaves that successor
    // without a predecessor instead of a one-sided link.
    Perfil q = perfilDe({reta(0, 0, 5, 5), reta(5, 5, 9, 0), reta(-3, 4, 5, 5)});
    encadearElementosPerfil(q, 0.1);
    esperarLigacoesCoerentes(q);
}

TEST_F(AmbientePerfis, EndsAreJoinedOnlyBelowTheDistance) {
    struct Caso { double folga; bool ligado; };
    for (const Caso c : {Caso{0.0999, true}, Caso{0.1, false}, Caso{0, true}}) {
        // The gap is measured from 0 so that it is exactly the distance.
        Perfil p = perfilDe({reta(-10, 0, 0, 0), reta(c.folga, 0, 10, 0)});
        encadearElementosPerfil(p, 0.1);
        EXPECT_EQ(p.elementos[0].marca == 1, c.ligado) << c.folga;
        Perfil triangulo = perfilDe({reta(0, 0, 10, 0), reta(10, 0, 0, 10), reta(0, 10, 0, c.folga)});
        EXPECT_EQ(testarPerfilFechado(triangulo), c.ligado) << c.folga;
    }
}

// Gaps in every direction at the limit, at half of it and where the larger
// difference alone stays below it while the distance does not: each pair is
// joined exactly when the distance between the ends, as the chaining reads
// them, falls below the limit.
TEST_F(AmbientePerfis, EndsAreJoinedExactlyWhenTheirDistanceIsBelowTheLimit) {
    std::mt19937_64 gerador(57);
    std::uniform_real_distribution<double> angulo(0, 2 * std::numbers::pi), desvio(-1, 1);
    int32_t ligados = 0, casos = 0;
    for (const double raio : {0.1, 0.05, 0.1 / std::sqrt(2.0), 0.0999, 0.1001})
        for (const double escala : {1e-3, 1e-9, 1e-15})
            for (int k = 0; k < 200; ++k) {
                const double a = angulo(gerador), r = raio * (1 + escala * desvio(gerador));
                const double x = 7 + r * std::cos(a), y = 3 + r * std::sin(a);
                Perfil p = perfilDe({reta(-3, 3, 7, 3), reta(x, y, x + 4 * std::cos(a), y + 4 * std::sin(a))});
                double fx, fy, ix, iy;
                obterCoordenadasDoElemento(2, p.elementos[0], fx, fy);
                obterCoordenadasDoElemento(1, p.elementos[1], ix, iy);
                const bool esperado = std::hypot(ix - fx, iy - fy) < 0.1;
                encadearElementosPerfil(p, 0.1);
                EXPECT_EQ(p.elementos[0].marca == 1, esperado) << raio << " " << a << " " << r;
                ligados += esperado;
                ++casos;
            }
    // Both answers occur near every border.
    EXPECT_GT(ligados, casos / 4);
    EXPECT_LT(ligados, 3 * casos / 4);
}

namespace {

// The fields the chaining reads or writes, of each element, bit for bit.
void esperarMesmoEncadeamento(const Perfil& a, const Perfil& b, const std::string& caso) {
    ASSERT_EQ(a.elementos.size(), b.elementos.size()) << caso;
    auto bits = [](double v) { return std::bit_cast<uint64_t>(v); };
    for (size_t i = 0; i < a.elementos.size(); ++i) {
        const Elemento &e = a.elementos[i], &f = b.elementos[i];
        EXPECT_EQ(e.tipo, f.tipo) << caso << " " << i;
        EXPECT_EQ(e.numero, f.numero) << caso << " " << i;
        EXPECT_EQ(e.linhaOrigem, f.linhaOrigem) << caso << " " << i;
        EXPECT_EQ(e.marca, f.marca) << caso << " " << i;
        for (const auto campo : {&Elemento::x, &Elemento::y, &Elemento::raio, &Elemento::inicio, &Elemento::fim})
            EXPECT_EQ(bits(e.*campo), bits(f.*campo)) << caso << " " << i;
    }
}

// The chaining of a profile by a thread of its own: nothing chained before
// in this thread can answer for it.
Perfil encadeadoNumFioNovo(const Perfil& p, double distancia) {
    Perfil r = p;
    std::thread fio([&r, distancia] { encadearElementosPerfil(r, distancia); });
    fio.join();
    return r;
}

}  // namespace

// A profile chained again, unchanged or changed in one number, chained at
// another distance, or after others, gets what a chaining that has seen
// nothing before gives: links, turned elements and numbers, bit for bit.
TEST_F(AmbientePerfis, ChainingAgainGivesWhatAFirstChainingGives) {
    std::mt19937_64 gerador(58);
    std::uniform_real_distribution<double> folga(0, 0.12), unidade(0, 1);
    struct Forma { const char* nome; bool baralhar, virar, fechar; };
    const Forma formas[] = {{"closed in order", false, false, true},
                            {"closed, shuffled", true, false, true},
                            {"closed, some turned", true, true, true},
                            {"open, some turned", true, true, false}};
    for (const Forma& forma : formas)
        for (int k = 0; k < 40; ++k) {
            // A polygon with arcs for some sides, its joints opened by gaps
            // on both sides of the limit.
            const int lados = 1 + static_cast<int>(unidade(gerador) * 9);
            std::vector<Elemento> elementos;
            for (int i = 0; i < lados; ++i) {
                const double a0 = 2 * std::numbers::pi * i / lados, a1 = 2 * std::numbers::pi * (i + 1) / lados;
                const double g = (i + 1 == lados && !forma.fechar) ? 1.0 : folga(gerador);
                if (lados == 1 || unidade(gerador) < 0.4) {
                    elementos.push_back(arco(0, 0, 10, a0 * 180 / std::numbers::pi, (a1 - g / 10) * 180 / std::numbers::pi));
                } else {
                    elementos.push_back(reta(10 * std::cos(a0), 10 * std::sin(a0), 10 * std::cos(a1) + g,
                                             10 * std::sin(a1)));
                }
                elementos.back().numero = i + 1;
                if (forma.virar && unidade(gerador) < 0.3) inverterElemento(elementos.back());
            }
            if (forma.baralhar) std::shuffle(elementos.begin(), elementos.end(), gerador);
            const Perfil p = perfilDe(elementos);
            const std::string caso = std::string(forma.nome) + " " + std::to_string(k);
            const Perfil referencia = encadeadoNumFioNovo(p, 0.1);
            for (int vez = 0; vez < 2; ++vez) {
                Perfil q = p;
                encadearElementosPerfil(q, 0.1);
                esperarMesmoEncadeamento(q, referencia, caso + " time " + std::to_string(vez));
            }
            Perfil outra = p;
            encadearElementosPerfil(outra, 0.05);
            esperarMesmoEncadeamento(outra, encadeadoNumFioNovo(p, 0.05), caso + " at 0.05");
            // A far element listed last meets nothing and turns nothing, and
            // the others are searched in the same cyclic order: their links
            // stay as they were, whichever way they were found.
            std::vector<Elemento> comLonge = p.elementos;
            comLonge.push_back(reta(1e4, 1e4, 1e4 + 1, 1e4));
            Perfil longe = perfilDe(comLonge);
            encadearElementosPerfil(longe, 0.1);
            EXPECT_EQ(longe.elementos.back().linhaOrigem, -1) << caso;
            EXPECT_EQ(longe.elementos.back().marca, -2) << caso;
            longe.elementos.pop_back();
            esperarMesmoEncadeamento(longe, referencia, caso + " with a far element");
            Perfil denovo = referencia;
            encadearElementosPerfil(denovo, 0.1);
            esperarMesmoEncadeamento(denovo, encadeadoNumFioNovo(referencia, 0.1), caso + " chained again");
            // One end moved by the least step a number can take, and one
            // moved off its joint: each is a new profile to the chaining.
            for (const double passo : {0.0, 0.5}) {
                Perfil mudada = referencia;
                Elemento& e = mudada.elementos[static_cast<size_t>(k) % mudada.elementos.size()];
                e.fim = passo == 0 ? std::nextafter(e.fim, 1e300) : e.fim + passo;
                const Perfil esperada = encadeadoNumFioNovo(mudada, 0.1);
                encadearElementosPerfil(mudada, 0.1);
                esperarMesmoEncadeamento(mudada, esperada, caso + " moved " + std::to_string(passo));
                esperarLigacoesCoerentes(mudada);
            }
        }
}

TEST_F(AmbientePerfis, BoxesCountOnlyTheQuadrantPointsAnArcPasses) {
    struct Caso { Elemento arco; double xMin, yMin, xMax, yMax; };
    const double r2 = 10 / std::sqrt(2.0);
    const Caso casos[] = {
        {arco(0, 0, 10, 0, 90), 0, 0, 10, 10},
        {arco(0, 0, 10, 45, 135), -r2, r2, r2, 10},
        {arco(0, 0, -10, 90, 0), 0, 0, 10, 10},            // clockwise quarter
        {arco(0, 0, 10, 315, 45), r2, -r2, 10, r2},         // crossing angle 0
        {arco(1, 1, 5, 0, 360), -4, -4, 6, 6},              // full circle
    };
    for (const Caso& c : casos) {
        Perfil p = perfilDe({c.arco});
        calcularCaixaPerfil(p);
        EXPECT_NEAR(p.xMin, c.xMin, 1e-9);
        EXPECT_NEAR(p.yMin, c.yMin, 1e-9);
        EXPECT_NEAR(p.xMax, c.xMax, 1e-9);
        EXPECT_NEAR(p.yMax, c.yMax, 1e-9);
    }
    Perfil vazio;
    calcularCaixaPerfil(vazio);
    EXPECT_EQ(vazio.xMin, 999999);
    EXPECT_EQ(vazio.xMax, -999999);
}

TEST_F(AmbientePerfis, StoringNumbersNamesDrawsAndRecordsTheProfile) {
    documentoAtual.numeroLayerAtual = 3;
    Perfil p = quadrado(0, 0, 10);
    p.elementos[2].nome = "aux";
    // A name too long to be kept inside the record.
    p.elementos[0].nome = "(e9,PF123456)";
    EXPECT_EQ(guardarPerfil(7, p, ""), 7);
    const Perfil& g = perfil(7);
    EXPECT_EQ(g.nome, "PF");
    EXPECT_EQ(g.chave, "PF7");
    EXPECT_EQ(g.elementos[0].nome, "(e1,PF7)");
    EXPECT_EQ(g.elementos[1].nome, "(e2,PF7)");
    EXPECT_EQ(g.elementos[2].nome, "aux");
    EXPECT_EQ(g.elementos[3].nome, "(e4,PF7)");
    // The caller's record keeps its names, and so does the auxiliary list,
    // copied from it.
    EXPECT_EQ(p.elementos[0].nome, "(e9,PF123456)");
    EXPECT_EQ(p.elementos[2].nome, "aux");
    EXPECT_EQ(g.auxiliares[0].nome, "(e9,PF123456)");
    EXPECT_EQ(g.layer, 3);
    EXPECT_EQ(documentoAtual.layersUsados & (1 << 3), 1 << 3);
    EXPECT_EQ(documentoAtual.maiorNumeroPerfil, 7);
    EXPECT_EQ(g.auxiliaresAtivos, 4);  // the auxiliary list is a copy
    EXPECT_EQ(g.elementos.size(), 4u);
    EXPECT_EQ(esboco.perfis, std::vector<int32_t>{7});
    EXPECT_GE(arvore.localizar("PF7"), 0);
    EXPECT_EQ(linhaCorrente.corLinhaEditor, corRGB(0, 0, 160));
    EXPECT_EQ(documentoAtual.tabelaPoligonosPerfis.at(7).numPontos, 8);
    // Z: both 0 become 0 and minus the sheet thickness; given values stay.
    EXPECT_EQ(g.zBase, 0);
    servicosConjuntos::espessuraChapa = [] { return 3.0; };
    EXPECT_EQ(guardarPerfil(8, p, "X"), 8);
    EXPECT_EQ(perfil(8).zBase, -3);
    Perfil z = quadrado(0, 0, 5);
    z.zBase = -5;
    guardarPerfil(9, z, "");
    EXPECT_EQ(perfil(9).zTopo, 0);
    EXPECT_EQ(perfil(9).zBase, -5);
    // A table entry stored under another number: the table grows under it,
    // and the entry keeps its names.
    EXPECT_EQ(guardarPerfil(70, documentoAtual.tabelaPerfis[7], ""), 70);
    EXPECT_EQ(perfil(7).elementos[0].nome, "(e1,PF7)");
    EXPECT_EQ(perfil(70).elementos[0].nome, "(e1,PF70)");
    EXPECT_EQ(perfil(70).elementos[2].nome, "aux");
    EXPECT_EQ(perfil(70).elementos[3].nome, "(e4,PF70)");
}

TEST_F(AmbientePerfis, FirstFreeNumberAndTableGrowth) {
    for (int i = 1; i <= 3; ++i) {
        Perfil p = quadrado(i * 20, 0, 10);
        EXPECT_EQ(guardarPerfil(999999, p, ""), i);
    }
    cancelarPerfil(2);
    Perfil p = quadrado(0, 0, 1);
    EXPECT_EQ(guardarPerfil(999999, p, ""), 2);
    EXPECT_EQ(guardarPerfil(999999, p, ""), 4);

    documentoAtual = Documento{};
    EXPECT_EQ(guardarPerfil(40, p, ""), 40);
    EXPECT_EQ(documentoAtual.maiorNumeroPerfil, 40);
    EXPECT_EQ(documentoAtual.tabelaPerfis.size(), 73u);
    EXPECT_EQ(documentoAtual.tabelaPoligonosPerfis.size(), 73u);
    EXPECT_EQ(obterPrimeiroIndiceLivre(tipoPerfil), 1);
    EXPECT_EQ(obterUltimoIndiceUsado(tipoPerfil), 41);
}

// A profile under any number the language takes is held alone: the table
// keeps one entry for it whatever the number, and numbering, finding, the
// walks in number order, deleting and the first free number behave as for
// profile 1. Numbers past the limit store nothing.
TEST_F(AmbientePerfis, AnyNumberHoldsOneEntryAndBehavesAsTheLowest) {
    for (const int32_t n : {1, 2, 1000, 999998, 1000000}) {
        SCOPED_TRACE(n);
        documentoAtual = Documento{};
        esboco.perfis.clear();
        Perfil p = quadrado(0, 0, 10);
        ASSERT_EQ(guardarPerfil(n, p, ""), n);
        EXPECT_EQ(documentoAtual.tabelaPerfis.guardadas(), 1u);
        EXPECT_EQ(documentoAtual.tabelaPoligonosPerfis.guardadas(), 1u);
        EXPECT_EQ(documentoAtual.maiorNumeroPerfil, n);
        EXPECT_EQ(documentoAtual.tabelaPerfis.size(), static_cast<size_t>(n) + 33);
        EXPECT_TRUE(existePerfil(n));
        EXPECT_FALSE(existePerfil(n - 1));
        EXPECT_FALSE(existePerfil(n + 1));
        EXPECT_EQ(perfil(n).chave, "PF" + std::to_string(n));
        EXPECT_EQ(perfil(n).elementos[3].nome, "(e4,PF" + std::to_string(n) + ")");
        EXPECT_EQ(documentoAtual.tabelaPoligonosPerfis.at(static_cast<size_t>(n)).numPontos, 8);
        EXPECT_EQ(esboco.perfis, std::vector<int32_t>{n});
        EXPECT_EQ(obterUltimoIndiceUsado(tipoPerfil), n + 1);
        const int32_t livre = n == 1 ? 2 : 1;
        EXPECT_EQ(obterPrimeiroIndiceLivre(tipoPerfil), livre);
        // A second profile takes the first free number; the walks meet both
        // in number order.
        Perfil q = quadrado(20, 0, 10);
        ASSERT_EQ(guardarPerfil(999999, q, ""), livre);
        std::vector<int32_t> ordem;
        for (const auto [k, guardado] : std::as_const(documentoAtual.tabelaPerfis).presentes()) ordem.push_back(k);
        EXPECT_EQ(ordem, (std::vector<int32_t>{std::min(n, livre), std::max(n, livre)}));
        // Deleted, the number is free again and the highest used falls back.
        ASSERT_EQ(executar("DEL, PF" + std::to_string(n)), 0);
        EXPECT_FALSE(existePerfil(n));
        EXPECT_LT(arvore.localizar("PF" + std::to_string(n)), 0);
        EXPECT_EQ(obterUltimoIndiceUsado(tipoPerfil), livre + 1);
        if (n < livre) EXPECT_EQ(obterPrimeiroIndiceLivre(tipoPerfil), n);
        // Stored again under the same number, it is found as before.
        Perfil r = quadrado(0, 0, 5);
        ASSERT_EQ(guardarPerfil(n, r, ""), n);
        EXPECT_DOUBLE_EQ(perfil(n).xMax, 5);
    }
    // Past the limit, and far past it, nothing is stored and the table
    // stays empty.
    for (const int32_t n : {1000001, std::numeric_limits<int32_t>::max()}) {
        documentoAtual = Documento{};
        Perfil p = quadrado(0, 0, 10);
        plataforma::roteiro::responderCaixa(1);
        EXPECT_EQ(guardarPerfil(n, p, ""), 0) << n;
        EXPECT_EQ(ultimoErro.numeroErro, 2) << n;
        EXPECT_EQ(documentoAtual.tabelaPerfis.guardadas(), 0u) << n;
        EXPECT_EQ(documentoAtual.maiorNumeroPerfil, 0) << n;
    }
}

TEST_F(AmbientePerfis, StoringATableEntryWhileTheTableGrowsCopiesItFirst) {
    Perfil p = quadrado(0, 0, 10);
    guardarPerfil(1, p, "A");
    // The entry itself is the caller's record: growing the table moves it.
    EXPECT_EQ(guardarPerfil(500, documentoAtual.tabelaPerfis[1], "B"), 500);
    EXPECT_EQ(perfil(500).elementosAtivos, 4);
    EXPECT_EQ(perfil(500).elementos[0].nome, "(e1,PF500)");
    EXPECT_DOUBLE_EQ(perfil(500).xMax, 10);
}

TEST_F(AmbientePerfis, ColourFollowsClosureAndTurningSense) {
    const int32_t antiHorario = parametrosSistema.coresSistema[4];
    const int32_t horario = parametrosSistema.coresSistema[1];
    struct Caso { Perfil p; int32_t cor; };
    Perfil aberto = perfilDe({reta(0, 0, 10, 0), reta(10, 0, 10, 10)});
    const Caso casos[] = {
        {quadrado(0, 0, 10), antiHorario},
        {quadrado(0, 0, 10, true), horario},
        {aberto, antiHorario},
        {perfilDe({arco(0, 0, 5, 0, 360)}), antiHorario},
        {perfilDe({arco(0, 0, -5, 0, -360)}), horario},
    };
    int32_t n = 1;
    for (Caso c : casos) {
        c.p.cor = 12345;  // the caller's colour is overridden
        ASSERT_EQ(guardarPerfil(n, c.p, ""), n);
        EXPECT_EQ(perfil(n).cor, c.cor) << n;
        ++n;
    }
}

TEST_F(AmbientePerfis, NothingIsStoredForAnEmptyProfileOrAHugeNumber) {
    Perfil vazio;
    EXPECT_EQ(guardarPerfil(1, vazio, ""), 0);
    EXPECT_EQ(documentoAtual.maiorNumeroPerfil, 0);
    EXPECT_TRUE(esboco.perfis.empty());

    Perfil p = quadrado(0, 0, 10);
    plataforma::roteiro::responderCaixa(1);
    EXPECT_EQ(guardarPerfil(2000000000, p, ""), 0);
    EXPECT_EQ(ultimoErro.numeroErro, 2);
    EXPECT_EQ(documentoAtual.maiorNumeroPerfil, 0);
    EXPECT_EQ(documentoAtual.tabelaPerfis.size(), 1u);
}

TEST_F(AmbientePerfis, NumberZeroStoresTheElementsAsLooseElements) {
    Perfil p = perfilDe({reta(0, 0, 10, 0), reta(10, 0, 10, 0.0001), arco(10, 5, 5, -90, 90), pontoPerfil(3, 3)});
    EXPECT_EQ(guardarPerfil(0, p, ""), 0);
    EXPECT_EQ(documentoAtual.maiorNumeroPerfil, 0);
    EXPECT_EQ(documentoAtual.numLinhas, 1);  // the null line is left out
    EXPECT_EQ(documentoAtual.numCirculos, 1);
    EXPECT_EQ(documentoAtual.numPontos, 1);
    EXPECT_DOUBLE_EQ(documentoAtual.tabelaCirculos[1].raio, 5);
}

TEST_F(AmbientePerfis, NegativeNumberWritesStatements) {
    Perfil p = perfilDe({reta(0, 0, 10, 0), arco(10, 5, 5, -90, 90)});
    EXPECT_EQ(guardarPerfil(-1, p, ""), 0);
    // P1 (0,0), P2 (10,0), L1; the arc starts where the line ended: P3 its
    // end, P4 its middle, A1.
    EXPECT_EQ(documentoAtual.numLinhas, 1);
    EXPECT_EQ(documentoAtual.numCirculos, 1);
    EXPECT_EQ(documentoAtual.numPontos, 4);
    EXPECT_NEAR(documentoAtual.tabelaPontos[4].x, 15, 1e-9);
    EXPECT_NEAR(documentoAtual.tabelaCirculos[1].raio, 5, 1e-9);
}

TEST_F(AmbientePerfis, ElementReferencesAreRead) {
    struct Caso { const char* texto; int32_t elemento, perfil; };
    const Caso casos[] = {
        {"(e3,PF12)", 3, 12}, {"L5", -1, -1}, {"(e 3, PF 12)", 3, 12}, {"(E1,PF5)", 1, 5},
        {"(e3", -1, -1}, {"(e99999999999,PF1)", -1, 1},
    };
    for (const Caso& c : casos) {
        int32_t e = 0, p = 0;
        lerReferenciaPerfilElemento(c.texto, e, p);
        EXPECT_EQ(e, c.elemento) << c.texto;
        EXPECT_EQ(p, c.perfil) << c.texto;
    }
}

TEST_F(AmbientePerfis, SharedOperations) {
    Perfil a = quadrado(0, 0, 10);
    Perfil b = perfilDe({arco(5, 5, 2, 0, 360)});
    copiarElementosParaAuxiliares(a);
    juntarElementosPerfis(a, b);
    EXPECT_EQ(a.elementosAtivos, 5);
    EXPECT_EQ(a.auxiliaresAtivos, 4);  // b had none
    juntarElementosPerfis(a, a);    // joining a list to itself doubles it
    EXPECT_EQ(a.elementosAtivos, 10);
    EXPECT_EQ(a.auxiliaresAtivos, 8);

    EXPECT_EQ(indiceElementoPerfil(3, perfilDe({pontoPerfil(0, 0), reta(0, 0, 1, 0)})), 2);
    EXPECT_EQ(indiceElementoPerfil(3, quadrado(0, 0, 1)), 1);

    EXPECT_FALSE(existePerfil(0));
    EXPECT_FALSE(existePerfil(1));
    EXPECT_FALSE(existePerfil(-1));
    Perfil p = quadrado(0, 0, 1);
    guardarPerfil(1, p, "");
    EXPECT_TRUE(existePerfil(1));
    EXPECT_FALSE(existePerfil(2));
}

TEST_F(AmbientePerfis, DegenerateProfilesGiveNoNaN) {
    const Perfil casos[] = {
        perfilDe({reta(1, 1, 1, 1)}),
        perfilDe({pontoPerfil(2, 2)}),
        perfilDe({arco(0, 0, 5, 30, 30)}),
        perfilDe({arco(0, 0, 0, 0, 360)}),
        perfilDe({reta(0, 0, 0, 0), reta(0, 0, 0, 0), reta(0, 0, 0, 0)}),
        perfilDe({Elemento{}}),
    };
    int32_t n = 1;
    for (Perfil p : casos) {
        ASSERT_EQ(guardarPerfil(n, p, ""), n);
        const Perfil& g = perfil(n);
        for (double v : {g.xMin, g.yMin, g.xMax, g.yMax, calcularAreaPerfil(g), calcularPerimetroDoPerfil(g),
                         calcularAreaSemEncadear(g)})
            EXPECT_TRUE(std::isfinite(v)) << n;
        for (const auto& ponto : documentoAtual.tabelaPoligonosPerfis.at(static_cast<size_t>(n)).pontos)
            EXPECT_TRUE(std::isfinite(ponto[0]) && std::isfinite(ponto[1])) << n;
        const Elemento c = calcularBaricentroPerimetro(g);
        EXPECT_TRUE(c.tipo == tipoVazio || (std::isfinite(c.x) && std::isfinite(c.y))) << n;
        ++n;
    }
    // A full circle stored with equal angles is closed, with area 0.
    Perfil circulo = perfilDe({arco(0, 0, 5, 30, 30)});
    EXPECT_TRUE(testarPerfilFechado(circulo));
    EXPECT_EQ(calcularAreaPerfil(circulo), 0);
}

TEST_F(AmbientePerfis, QueriesAndStatementsSeeStoredProfiles) {
    Perfil p = quadrado(0, 0, 10);
    guardarPerfil(1, p, "");
    Perfil q = quadrado(20, 0, 10, true);
    guardarPerfil(2, q, "");
    ASSERT_EQ(executar("P1 = X(APF,PF1), Y(CPF,PF1)"), 0);
    EXPECT_NEAR(documentoAtual.tabelaPontos[1].x, 100, 1e-9);
    EXPECT_NEAR(documentoAtual.tabelaPontos[1].y, 40, 1e-9);
    ASSERT_EQ(executar("P2 = X(APF,PF2), Y0"), 0);
    EXPECT_NEAR(documentoAtual.tabelaPontos[2].x, -100, 1e-9);
    // Centres of area and of perimeter.
    ASSERT_EQ(executar("P3 = BCA, PF1"), 0);
    EXPECT_NEAR(documentoAtual.tabelaPontos[3].x, 5, 1e-9);
    EXPECT_NEAR(documentoAtual.tabelaPontos[3].y, 5, 1e-9);
    ASSERT_EQ(executar("P4 = BCP, PF1, PF2"), 0);
    EXPECT_NEAR(documentoAtual.tabelaPontos[4].x, 15, 1e-9);
    // An element of a profile by its reference.
    std::string texto = "(E2,PF1)";
    Elemento registro;
    ASSERT_EQ(responderConsultaGeometrica(texto, false, registro, false), 0);
    ASSERT_EQ(texto.substr(0, 1), "L");
    // Lengths of whole profiles and of their elements.
    std::string lista = "PF1, (e2,PF2)";
    EXPECT_NEAR(calcularComprimentoLista(lista), 50, 1e-9);
    // A missing profile still fails.
    plataforma::roteiro::responderCaixa(1);
    EXPECT_NE(executar("P5 = BCA, PF3"), 0);
}

TEST_F(AmbientePerfis, DeleteAndMirrorStatementsReachProfiles) {
    Perfil p = quadrado(0, 0, 10);
    guardarPerfil(1, p, "");
    for (const char* linha : {"P1 = X0, Y0", "P2 = X0, Y10", "L1 = P1, P2", "MIRROR, L1, PF1"})
        ASSERT_EQ(executar(linha), 0) << linha;
    ASSERT_TRUE(existePerfil(2));
    EXPECT_EQ(perfil(2).nome, "PFESP");
    EXPECT_NEAR(perfil(2).xMin, -10, 1e-9);
    EXPECT_LT(calcularAreaPerfil(perfil(2)), 0);  // the reflection turns the sense
    EXPECT_EQ(perfil(2).cor, parametrosSistema.coresSistema[1]);
    ASSERT_EQ(executar("DEL, PF1"), 0);
    EXPECT_FALSE(existePerfil(1));
    EXPECT_LT(arvore.localizar("PF1"), 0);
    EXPECT_EQ(obterPrimeiroIndiceLivre(tipoPerfil), 1);
}

TEST_F(AmbientePerfis, TheResetLeavesOneEmptyEntry) {
    Perfil p = quadrado(0, 0, 10);
    guardarPerfil(50, p, "");
    limparDocumento(documentoAtual);
    ASSERT_EQ(documentoAtual.tabelaPerfis.size(), 1u);
    EXPECT_EQ(documentoAtual.tabelaPerfis[0].elementosAtivos, 0);
    EXPECT_EQ(documentoAtual.tabelaPerfis[0].elementos.size(), 1u);
    EXPECT_EQ(documentoAtual.tabelaPoligonosPerfis.size(), 1u);
    EXPECT_EQ(documentoAtual.maiorNumeroPerfil, 0);
    EXPECT_EQ(obterPrimeiroIndiceLivre(tipoPerfil), 1);
}

TEST_F(AmbientePerfis, ProfilesOfOneMarkAreDeletedTogether) {
    Perfil a = quadrado(0, 0, 10);
    a.marca = marcaTemporaria;
    Perfil b = quadrado(20, 0, 10);
    guardarPerfil(1, b, "");
    guardarPerfil(2, a, "");
    EXPECT_EQ(esboco.perfis, std::vector<int32_t>{1});  // a temporary profile is not drawn
    EXPECT_LT(arvore.localizar("PF2"), 0);
    apagarElementosDaLinha(0);
    EXPECT_TRUE(existePerfil(1));
    EXPECT_FALSE(existePerfil(2));
    EXPECT_EQ(documentoAtual.maiorNumeroPerfil, 1);
}

TEST_F(AmbientePerfis, StatementsAcceptOnlyExistingProfiles) {
    Perfil p = quadrado(0, 0, 10);
    guardarPerfil(1, p, "");
    ASSERT_EQ(executar("P1 = BCA, PF1"), 0);
    plataforma::roteiro::responderCaixa(1);
    EXPECT_NE(executar("P2 = BCA, PF2"), 0);
    cancelarPerfil(1);
    plataforma::roteiro::responderCaixa(1);
    EXPECT_NE(executar("P2 = BCA, PF1"), 0);
}

// Deleting a layer through the statement takes its profiles, sets and
// dimensions and nothing of other layers; a dimension kept keeps its number.
TEST_F(AmbientePerfis, DelOfALayerTakesItsProfilesSetsAndDimensions) {
    for (const char* linha : {"P1 = X0, Y0", "P2 = X10, Y0", "L1 = P1, P2", "PF1, L1", "SET1 = LIN, X0, Y0, NP2, A0, D5",
                              "LAYER 3", "PF2, L1", "SET2 = LIN, X0, Y9, NP2, A0, D5", "PF3, L1", "LAYER 0"})
        ASSERT_EQ(executar(linha), 0) << linha;
    Documento& d = documentoAtual;
    d.maiorNumeroCota = 3;
    d.tabelaCotas.resize(4);
    for (int i = 1; i <= 3; ++i) d.tabelaCotas[static_cast<size_t>(i)].nome = "DIM" + std::to_string(i);
    d.tabelaCotas[1].layer = 3;
    d.tabelaCotas[2].layer = 0;
    d.tabelaCotas[3].layer = 3;
    ASSERT_EQ(executar("DEL, LAYER 3"), 0);
    EXPECT_TRUE(existePerfil(1));
    EXPECT_FALSE(existePerfil(2));
    EXPECT_FALSE(existePerfil(3));
    EXPECT_TRUE(existeConjunto(1));
    EXPECT_FALSE(existeConjunto(2));
    // DIM1 and DIM3 are gone; DIM2 stays where its name says.
    ASSERT_EQ(d.maiorNumeroCota, 2);
    EXPECT_TRUE(d.tabelaCotas.at(1).nome.empty());
    EXPECT_EQ(d.tabelaCotas.at(2).nome, "DIM2");
    EXPECT_EQ(d.tabelaCotas.at(2).layer, 0);
    EXPECT_EQ(d.layersUsados & (1 << 3), 0);
    EXPECT_EQ(d.numPontos, 2);  // the points were on layer 0
}

// Stop marks put in many at once must give, bit for bit, the profile that
// putting them in one by one gives: the one-by-one splitting (every point
// searching the whole, growing list) is kept here as the yardstick, and both
// run on rectangles, rounded and turned rectangles, L shapes and angled
// profiles with many random points on, near and off their outlines.
#include <cmath>
#include <cstring>
#include <utility>
#include <random>
#include <string>
#include <vector>

#include "apoio_perfis.h"
#include "kernel/nucleo/nucleo.h"
#include "kernel/nucleo/nucleo_construcoes.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "kernel/nucleo/nucleo_projecoes.h"
#include "kernel/profiles/lado_perfil.h"
#include "kernel/profiles/pecas_elemento.h"
#include "kernel/profiles/perfis.h"
#include "statements/profiles/pontos_parada.h"

namespace {

// Runs a reference split and inserirPontosParada on two working copies of one stored profile with
// the same points, then compares the active elements and auxiliaries field by field.
// inserirUmPonto chooses the element and the foot of the point on it, and dividirUmaVez rewrites
// each list, so element k and auxiliary k must stay paired through every split. The sort tests
// check ordenarPontosNoElemento against ordenarPorTrocas in the same way, with numero as the
// identity of each point. All generators have fixed seeds, so a failing case can be run again. The
// constant is the length below which a piece is dropped.
constexpr double minimo = 0.001;

// Equal counts are what let one index address both lists; the flag bits alone are not enough. With
// flags 4 the mask gives 0 and the answer is false, whatever the counts.
bool comAuxiliar(const Perfil& p) { return (p.flags & 3) != 0 && p.auxiliaresAtivos == p.elementosAtivos; }

// Replaces element k by the piece before pe, a mark, and the piece after it, leaving out the
// pieces not wanted. Needs k below quantidade. With 4 elements, k = 1 and both pieces kept, the
// pieces land at 1 and 3, the mark at 2, and quantidade becomes 6.
void dividirUmaVez(std::vector<Elemento>& lista, int32_t& quantidade, size_t k, const Elemento& pe, bool antes,
                   bool depois) {
    // Both pieces start as full copies, so they keep the element's other fields; only the end of
    // the first (limit 2) and the start of the second (limit 1) move to pe.
    Elemento primeiro = lista[k], segundo = lista[k];
    ajustarLimiteDoElemento(2, primeiro, pe, true);
    ajustarLimiteDoElemento(1, segundo, pe, true);
    Elemento marca = criarPontoXYZ(pe.x, pe.y, 0);
    marca.numero = -1;
    std::vector<Elemento> pecas;
    if (antes) pecas.push_back(primeiro);
    pecas.push_back(marca);
    if (depois) pecas.push_back(segundo);
    // The vector may hold spare entries past the active count. They are cut first, because the new
    // count is taken from the vector's size.
    lista.resize(static_cast<size_t>(quantidade));
    lista.erase(lista.begin() + static_cast<std::ptrdiff_t>(k));
    lista.insert(lista.begin() + static_cast<std::ptrdiff_t>(k), pecas.begin(), pecas.end());
    quantidade = static_cast<int32_t>(lista.size());
}

// Returns true only when the profile was split. Every refusal returns before the first
// dividirUmaVez call, so neither list is half changed.
bool inserirUmPonto(Perfil& perfil, const Elemento& ponto) {
    if (perfil.elementosAtivos < 1) return false;
    bool noContorno = true;
    double distancia = 0;
    if (!calcularLadoPontoPerfil(ponto, perfil, noContorno, 0, distancia)) return false;
    Elemento q = ponto;
    int32_t k = -1;
    // Searches the list as it stands now, with the pieces and marks of earlier points in it, so
    // the order of the points affects the result.
    if (procurarElementoMaisProximo(q, perfil, k, valorAusente, -1) >= valorAusente) return false;
    if (k < 0 || k >= perfil.elementosAtivos) return false;
    // A profile that already begins with a mark takes no second one there: with the mark at (0,
    // 0), a point at (0.0005, 0) is refused. Only the first element is compared this way.
    const Elemento& inicio = perfil.elementos[0];
    if (inicio.tipo == tipoPonto && std::hypot(inicio.x - ponto.x, inicio.y - ponto.y) < minimo) return false;
    const size_t i = static_cast<size_t>(k);
    // A nearest element without length, such as an earlier mark, cannot be divided.
    if (!elementoComComprimento(perfil.elementos[i])) return false;
    Elemento pe;
    projetarPontoNoElemento(ponto, perfil.elementos[i], pe);
    Elemento antes = perfil.elementos[i], depois = perfil.elementos[i];
    ajustarLimiteDoElemento(2, antes, pe, true);
    ajustarLimiteDoElemento(1, depois, pe, true);
    const bool ficaAntes = calcularComprimentoDoElemento(antes) >= minimo;
    const bool ficaDepois = calcularComprimentoDoElemento(depois) > minimo;
    // The auxiliary goes first because the fraction is measured on the still undivided
    // elementos[i], which the split below replaces.
    if (comAuxiliar(perfil)) {
        Elemento auxiliar = perfil.auxiliares[i];
        Elemento origem;
        obterPontoDoElemento(1, auxiliar, origem);
        const double fracao = calcularFracaoNoElemento(perfil.elementos[i], pe);
        const double comprimento = calcularComprimentoDoElemento(auxiliar);
        // The auxiliary is cut at the same fraction, not at the same distance: a foot at 25 of 100
        // gives 0.25, which on an auxiliary 90 long is 22.5 from its start.
        const Elemento g = calcularPontoADistanciaNoElemento(auxiliar, origem, fracao * comprimento);
        // The keep flags come from the main element even if the auxiliary's pieces have other
        // lengths. Both lists therefore grow by the same number and comAuxiliar still holds for
        // the next point.
        dividirUmaVez(perfil.auxiliares, perfil.auxiliaresAtivos, i, g, ficaAntes, ficaDepois);
    }
    dividirUmaVez(perfil.elementos, perfil.elementosAtivos, i, pe, ficaAntes, ficaDepois);
    return true;
}

// The working copy the statement splits: the elements, and the auxiliary
// list when it is the profile's own geometry.
Perfil copiaDeTrabalho(const Perfil& guardado) {
    Perfil w;
    w.elementosAtivos = guardado.elementosAtivos;
    w.elementos.assign(guardado.elementos.begin(), guardado.elementos.begin() + guardado.elementosAtivos);
    if (comAuxiliar(guardado)) {
        w.auxiliaresAtivos = guardado.auxiliaresAtivos;
        w.auxiliares.assign(guardado.auxiliares.begin(), guardado.auxiliares.begin() + guardado.auxiliaresAtivos);
    }
    // comAuxiliar reads the flags at each insertion; without them the reference would leave the
    // auxiliaries undivided.
    w.flags = guardado.flags;
    return w;
}

// Comparing bytes tells 0.0 from -0.0, which == would accept as equal, and lets identical NaN
// values match.
bool mesmosBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The first difference between two lists, or an empty text.
std::string diferenca(const std::vector<Elemento>& a, int32_t na, const std::vector<Elemento>& b, int32_t nb) {
    // Unequal counts end the comparison here, so the loop can index both lists by the same i.
    if (na != nb) return "counts " + std::to_string(na) + " and " + std::to_string(nb);
    for (int32_t i = 0; i < na; ++i) {
        const Elemento& x = a[static_cast<size_t>(i)];
        const Elemento& y = b[static_cast<size_t>(i)];
        const bool iguais = x.tipo == y.tipo && x.numero == y.numero && x.marca == y.marca &&
                            x.linhaOrigem == y.linhaOrigem && x.marcaEntrada == y.marcaEntrada && mesmosBits(x.x, y.x) &&
                            mesmosBits(x.y, y.y) && mesmosBits(x.raio, y.raio) && mesmosBits(x.inicio, y.inicio) &&
                            mesmosBits(x.fim, y.fim) && mesmosBits(x.z(), y.z()) && mesmosBits(x.valorAuxiliar(), y.valorAuxiliar());
        if (!iguais) return "element " + std::to_string(i);
    }
    return "";
}

// Points on the outline (ends, middles, random fractions, repeated), just
// inside and outside it, and anywhere in and round its box.
std::vector<Elemento> pontosAoAcaso(const Perfil& p, uint32_t semente, int32_t quantidade) {
    std::mt19937 gerador(semente);
    std::uniform_real_distribution<double> unidade(0, 1);
    // The box is computed on a copy because p is const and the result is stored in the profile
    // itself.
    Perfil medida = p;
    calcularCaixaPerfil(medida);
    const double caixa[4] = {medida.xMin, medida.yMin, medida.xMax, medida.yMax};
    std::vector<Elemento> r;
    for (int32_t i = 0; i < quantidade; ++i) {
        const Elemento& e = p.elementos[gerador() % static_cast<uint32_t>(p.elementosAtivos)];
        // Kinds 0 to 6 have special handling below; 7 keeps the plain random fraction. The number
        // of draws differs by kind, so changing one case shifts all the points after it.
        const int32_t forma = static_cast<int32_t>(gerador() % 8);
        double t = unidade(gerador);
        if (forma == 0) t = 0;
        if (forma == 1) t = 1;
        // Rounds to eighths, so that separate draws often meet in the same place: 0.3 becomes 2.4,
        // then 2, then 0.25.
        if (forma == 2) t = std::round(t * 8) / 8;
        Elemento q = obterPontoNaFracaoDoElemento(e, t);
        if (forma == 3 || forma == 4) {
            // The shift is at most half the step each way: 0.00005, well under minimo, or 0.025,
            // well over it.
            const double passo = forma == 3 ? 1e-4 : 0.05;
            q.x += (unidade(gerador) - 0.5) * passo;
            q.y += (unidade(gerador) - 0.5) * passo;
        }
        if (forma == 5) {
            q.x = caixa[0] - 5 + (caixa[2] - caixa[0] + 10) * unidade(gerador);
            q.y = caixa[1] - 5 + (caixa[3] - caixa[1] + 10) * unidade(gerador);
        }
        // An exact repeat of an earlier point; while the list is empty the point keeps its own
        // place.
        if (forma == 6 && !r.empty()) q = r[gerador() % r.size()];
        r.push_back(criarPontoXY(q.x, q.y));
    }
    return r;
}

// Sorting by exchanging neighbours of equal key, as points along an element
// were sorted before: the yardstick for the sort of many points.
void ordenarPorTrocas(std::vector<Elemento>& pontos, const Elemento& elemento) {
    // An insertion sort: point i + 1 moves back until a neighbour stops it.
    for (size_t i = 0; i + 1 < pontos.size(); ++i)
        for (size_t j = i + 1; j-- > 0;) {
            // A different key is a wall, so each run of equal keys is sorted by itself. With keys
            // 0, 0, 1, 0 the last point never passes the third.
            if (pontos[j].inicio != pontos[j + 1].inicio) break;
            // Only a strictly negative distance exchanges two points, so coincident ones keep
            // their order.
            if (!(calcularDistanciaNoElemento(elemento, pontos[j], pontos[j + 1]) < 0)) break;
            std::swap(pontos[j], pontos[j + 1]);
        }
}

class PontosParadaLote : public AmbientePerfis {};

TEST_F(PontosParadaLote, ManyStopsAtOnceGiveTheProfileOneByOneGives) {
    const std::vector<std::vector<const char*>> formas = {
        {"PF1, PFRET, B100, H60, X0, Y0"},
        {"PF1, PFRET, B-80, H50, X3, Y-7"},
        {"PF1, PFRET, B100, H50, A27, X10, Y5, R10"},
        {"PF1, PFRET, B20, H50, R10, A30, X0, Y0"},
        {"P1 = X0, Y0", "PF1, PFL, B100, H200, LB10, LH15, RE3, RI6, A30, P1"},
        {"PF1, PFRET, B20, H10, X0, Y0", "PFATT, PF1, ZTOP0, ZBOT-10", "ANGPF, PF1, E1, A10"},
        {"PF1, PFRET, B40, H30, A-15, X0, Y0, R5", "PFATT, PF1, ZTOP0, ZBOT-10", "ANGPF, PF1, E2, A10"},
    };
    int32_t marcados = 0;
    for (size_t f = 0; f < formas.size(); ++f) {
        // Each shape starts from an empty document, so nothing defined for the one before can
        // reach it.
        documentoAtual = Documento{};
        iniciarTabelaOrigens();
        for (const char* l : formas[f]) ASSERT_EQ(executar(l), 0) << l;
        const Perfil& guardado = perfil(1);
        ASSERT_GT(guardado.elementosAtivos, 0) << f;
        // The shapes of three statements must yield paired auxiliaries; otherwise the auxiliary
        // comparison below could pass without testing any split.
        if (formas[f].size() > 2) ASSERT_TRUE(comAuxiliar(guardado)) << f;
        for (uint32_t semente = 1; semente <= 12; ++semente) {
            // The factor 97 exceeds the number of shapes, so no two runs share a seed: they go
            // from 97 to 1170.
            const std::vector<Elemento> pontos = pontosAoAcaso(guardado, semente * 97 + f, 40);
            Perfil umAUm = copiaDeTrabalho(guardado);
            bool algum = false;
            // The call stands left of ||, so every point is inserted even after algum is true.
            for (const Elemento& p : pontos) algum = inserirUmPonto(umAUm, p) || algum;
            Perfil lote = copiaDeTrabalho(guardado);
            EXPECT_EQ(inserirPontosParada(lote, pontos), algum) << f << " " << semente;
            EXPECT_EQ(diferenca(umAUm.elementos, umAUm.elementosAtivos, lote.elementos, lote.elementosAtivos), "")
                << "shape " << f << " seed " << semente;
            EXPECT_EQ(diferenca(umAUm.auxiliares, umAUm.auxiliaresAtivos, lote.auxiliares, lote.auxiliaresAtivos), "")
                << "auxiliary, shape " << f << " seed " << semente;
            // Counts net growth: 2 for a split inside an element, 1 at its end. The runs try 7 x
            // 12 x 40 = 3360 points.
            marcados += umAUm.elementosAtivos - guardado.elementosAtivos;
        }
    }
    // The cases do split: most of the points on the outlines made marks.
    EXPECT_GT(marcados, 1000);
}

TEST_F(PontosParadaLote, PointsAlongALineSortAsNeighbourExchangesDid) {
    std::mt19937 gerador(7);
    std::uniform_real_distribution<double> unidade(-50, 50);
    for (const double angulo : {0.0, 0.3, 0.7854, 1.5708, 2.5, -1.2}) {
        Elemento reta;
        ASSERT_EQ(criarRetaPorPontoEAngulo(criarPontoXY(1, 2), angulo, 100, reta), 0);
        reta.tipo = tipoReta;
        std::vector<Elemento> pontos;
        for (int32_t i = 0; i < 300; ++i) {
            Elemento p = obterPontoNaFracaoDoElemento(reta, (unidade(gerador) + 50) / 100);
            // Copied points tie exactly, which shows whether the sort keeps their order; numero is
            // set afterwards, so the copies can still be told apart.
            if (i % 5 == 0 && !pontos.empty()) p = pontos[gerador() % pontos.size()];
            p.tipo = tipoPonto;
            p.numero = i;
            // Runs of equal keys split by a few other keys.
            p.inicio = i % 37 == 0 ? 1 : 0;
            pontos.push_back(p);
        }
        std::vector<Elemento> esperado = pontos;
        ordenarPorTrocas(esperado, reta);
        ordenarPontosNoElemento(pontos, static_cast<int32_t>(pontos.size()), reta, 0, true);
        for (size_t i = 0; i < pontos.size(); ++i) ASSERT_EQ(pontos[i].numero, esperado[i].numero) << angulo << " " << i;
    }
}

// Arcs of both senses, short, near half a turn, long, near a whole turn and
// whole: points on the arc, off its circle, beyond its ends, repeated, at its
// ends and its middle, in runs of equal keys; the order is the exchange's.
TEST_F(PontosParadaLote, PointsAlongAnArcSortAsNeighbourExchangesDid) {
    std::mt19937 gerador(11);
    std::uniform_real_distribution<double> unidade(0, 1);
    struct Caso {
        double raio, inicio, fim;
    };
    // Apart from the whole turns, each arc is paired with one of opposite radius sign and
    // exchanged limits, such as 20 from 0.3 to 0.8 and -20 from 0.8 to 0.3.
    const std::vector<Caso> arcos = {{20, 0.3, 0.8},   {-20, 0.8, 0.3},  {15, 1.0, 4.1},  {-15, 4.1, 1.0},
                                     {30, 2.0, 7.5},   {-30, 7.5, 2.0},  {10, -0.2, 5.9}, {-10, 5.9, -0.2},
                                     {25, 0, 6.28318530717958},          {-25, 0, 6.28318530717958},
                                     {12, 5.5, 0.4},   {-12, 0.4, 5.5}};
    // Which points a list holds: on the arc only, or with every awkward kind.
    for (const bool limpa : {true, false}) {
        for (const Caso& c : arcos) {
            Elemento arco;
            arco.tipo = tipoCirculo;
            arco.x = 3;
            arco.y = -4;
            arco.raio = c.raio;
            arco.inicio = c.inicio;
            arco.fim = c.fim;
            // The normalized copy only supplies the ends and the middle; both sorts receive arco
            // with its angles as given.
            Elemento normal = arco;
            normalizarAngulosArco(normal);
            Elemento inicio, meio, fim;
            obterPontoDoElemento(1, normal, inicio);
            obterPontoDoElemento(3, normal, meio);
            obterPontoDoElemento(2, normal, fim);
            std::vector<Elemento> pontos;
            for (int32_t i = 0; i < 400; ++i) {
                Elemento p = obterPontoNaFracaoDoElemento(arco, unidade(gerador));
                if (!limpa) {
                    // Remainders 0 and 7 to 10 stay ordinary points on the arc, mixed among the
                    // awkward ones.
                    const int32_t tipo = i % 11;
                    if (tipo == 1 && !pontos.empty()) p = pontos[gerador() % pontos.size()];
                    if (tipo == 2) p = inicio;
                    if (tipo == 3) p = fim;
                    if (tipo == 4) p = meio;
                    if (tipo == 5) {  // off the circle, on the same radius
                        // Scales the distance from the centre by 0.5 to 1.5 and leaves the angle
                        // as it was.
                        const double k = 0.5 + unidade(gerador);
                        p.x = arco.x + (p.x - arco.x) * k;
                        p.y = arco.y + (p.y - arco.y) * k;
                    }
                    if (tipo == 6) {  // anywhere round the circle, the gap too
                        // A range of 7 is a little more than a full turn (about 6.283), so every
                        // direction can occur.
                        const double a = 7 * unidade(gerador);
                        p.x = arco.x + std::fabs(arco.raio) * std::cos(a);
                        p.y = arco.y + std::fabs(arco.raio) * std::sin(a);
                    }
                }
                p.tipo = tipoPonto;
                p.numero = i;
                // The plain lists form one run of 400 equal keys; in the others, 8 points with key
                // 1 break the runs.
                p.inicio = limpa ? 0 : (i % 53 == 0 ? 1 : 0);
                pontos.push_back(p);
            }
            std::vector<Elemento> esperado = pontos;
            ordenarPorTrocas(esperado, arco);
            ordenarPontosNoElemento(pontos, static_cast<int32_t>(pontos.size()), arco, 0, true);
            for (size_t i = 0; i < pontos.size(); ++i) {
                ASSERT_EQ(pontos[i].numero, esperado[i].numero) << c.raio << " " << c.inicio << " " << i;
                ASSERT_EQ(std::memcmp(&pontos[i].x, &esperado[i].x, sizeof(double)), 0);
            }
        }
    }
}

}  // namespace

// A plate with holes cut with its kerf gives the same cut wherever it lies:
// seeded plates with round, square, slot and polygon holes are drawn near
// the origin and shifted far off, and the shifted cut, moved back, is the
// near one: the same profiles cut or named, the same paths in the work
// files, and the same ISO program as read here by a reader of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "apoio_tecnologia.h"
#include "platform/encerramento.h"
#include "statements/output/leitor_iso.h"
#include "statements/output/linhas_iso.h"

namespace corte_longe_teste {

constexpr double pi = 3.14159265358979323846;

// ---- The drawing: a plate of cells, a hole in each. ----

enum class Forma { redondo, quadrado, rasgo, poligono };

struct Furo {
    Forma forma;
    double x, y;       // the centre
    double tamanho;    // diameter, side, slot length, polygon diameter
    double largura;    // the slot's width
    double angulo;     // degrees
    int lados;         // the polygon's
};

struct Chapa {
    double largura, altura, kerf;
    std::vector<Furo> furos;
};

double milesimos(double v) { return std::round(v * 1000) / 1000; }

// Sizes from 2 to 50 mm, every form; a hole whose kerf path would vanish
// is kept clearly so (or clearly not), never on the edge, so that the near
// and the far cut must decide alike.
Chapa sortearChapa(std::mt19937& g) {
    auto u = [&g](double a, double b) { return std::uniform_real_distribution<double>(a, b)(g); };
    Chapa c;
    c.kerf = std::round(u(0.2, 2.0) * 100) / 100;
    const int colunas = 2 + static_cast<int>(g() % 3), linhas = 1 + static_cast<int>(g() % 2);
    constexpr double celula = 60;
    c.largura = colunas * celula + 20;
    c.altura = linhas * celula + 20;
    for (int i = 0; i < colunas; ++i)
        for (int j = 0; j < linhas; ++j) {
            Furo f{};
            f.forma = static_cast<Forma>(g() % 4);
            f.x = milesimos(10 + celula * (i + 0.5) + u(-2, 2));
            f.y = milesimos(10 + celula * (j + 0.5) + u(-2, 2));
            f.angulo = milesimos(u(0, 90));
            f.lados = 3 + static_cast<int>(g() % 6);
            // Each hole fits in a circle of diameter 50 about its centre.
            switch (f.forma) {
                case Forma::redondo: f.tamanho = u(2, 50); break;
                case Forma::quadrado: f.tamanho = u(2, 35); break;
                case Forma::rasgo:
                    f.tamanho = u(4, 50);
                    f.largura = milesimos(u(2, f.tamanho / 2));
                    break;
                case Forma::poligono: f.tamanho = u(2, 25); break;
            }
            f.tamanho = milesimos(f.tamanho);
            const double menor = f.forma == Forma::rasgo ? f.largura : f.tamanho;
            if (std::fabs(menor - 2 * c.kerf) < 0.1 || std::fabs(menor - c.kerf) < 0.1) {
                if (f.forma == Forma::rasgo) f.largura += 0.25;
                else f.tamanho += 0.25;
            }
            c.furos.push_back(f);
        }
    return c;
}

// The program lines of the plate with every coordinate shifted by (dx, dy),
// on a sheet round it, cut with its kerf.
std::vector<std::string> programa(const Chapa& c, double dx, double dy) {
    std::vector<std::string> linhas;
    char t[256];
    std::vector<int> pontos;
    auto ponto = [&](int n, double x, double y) {
        std::snprintf(t, sizeof t, "P%d = X%.6f, Y%.6f", n, x + dx, y + dy);
        linhas.emplace_back(t);
        pontos.push_back(n);
    };
    ponto(1, 0, 0);
    std::snprintf(t, sizeof t, "PF1, PFRET, B%.3f, H%.3f, P1", c.largura, c.altura);
    linhas.emplace_back(t);
    int n = 2;
    for (const Furo& f : c.furos) {
        const double a = f.angulo * pi / 180, ca = std::cos(a), sa = std::sin(a);
        // A rectangle's corner from which it turns, so that its middle is
        // the hole's centre.
        auto canto = [&](double b, double h) { ponto(n, f.x - (ca * b - sa * h) / 2, f.y - (sa * b + ca * h) / 2); };
        switch (f.forma) {
            case Forma::redondo:
                std::snprintf(t, sizeof t, "PF%d, CIR, D%.3f, X%.6f, Y%.6f", n, f.tamanho, f.x + dx, f.y + dy);
                break;
            case Forma::quadrado:
                canto(f.tamanho, f.tamanho);
                std::snprintf(t, sizeof t, "PF%d, PFRET, B%.3f, H%.3f, P%d, A%.3f", n, f.tamanho, f.tamanho, n, f.angulo);
                break;
            case Forma::rasgo:
                canto(f.tamanho, f.largura);
                std::snprintf(t, sizeof t, "PF%d, PFRET, B%.3f, H%.3f, R%.4f, P%d, A%.3f", n, f.tamanho, f.largura,
                              f.largura / 2, n, f.angulo);
                break;
            case Forma::poligono:
                ponto(n, f.x, f.y);
                std::snprintf(t, sizeof t, "PF%d, POLIG, D%.3f, NL%d, P%d, A%.3f", n, f.tamanho, f.lados, n, f.angulo);
                break;
        }
        linhas.emplace_back(t);
        ++n;
    }
    ponto(n, -40, -40);
    std::snprintf(t, sizeof t, "PF%d, PFRET, B%.3f, H%.3f, P%d", n, c.largura + 80, c.altura + 80, n);
    linhas.emplace_back(t);
    linhas.push_back("BLANK, PF" + std::to_string(n) + ", DP5");
    std::snprintf(t, sizeof t, "TOOL, D%.2f, LASER", c.kerf);
    linhas.emplace_back(t);
    // The cuts are ordered from the start of the last profile cut before
    // (the machine's zero at first): a small square by the sheet's corner,
    // cut first, starts the order at the same place of the drawing.
    ++n;
    ponto(n, -30, -30);
    std::snprintf(t, sizeof t, "PF%d, PFRET, B3, H3, P%d", n, n);
    linhas.emplace_back(t);
    // The points the shapes were placed by are deleted: a point drawn on a
    // contour's corner is an entry hint equally near its two sides, which
    // far off the rounding of the coordinates tells apart.
    for (int k : pontos) linhas.push_back("DEL, P" + std::to_string(k));
    std::snprintf(t, sizeof t, "CUT1 = PF%d, OFF%.3f, RGT", n, c.kerf / 2);
    linhas.emplace_back(t);
    std::snprintf(t, sizeof t, "CUT1 = ALL, OFF%.3f, RGT", c.kerf / 2);
    linhas.emplace_back(t);
    return linhas;
}

// ---- The ISO program as read here: each block's words, the coordinates
// moved back by the shift. ----

struct Bloco {
    std::string texto;                   // the line as written
    std::string outras;                  // its words but N, X, Y, I, J, in order
    std::map<char, double> coordenadas;  // X, Y, I, J as written, moved back
};

// Words are a letter and a signed decimal number ("X-.5", "G01"); a comment
// in brackets and the tool line are kept whole.
std::vector<Bloco> lerISO(const std::string& iso, double dx, double dy) {
    std::vector<Bloco> blocos;
    std::istringstream s(iso);
    for (std::string linha; std::getline(s, linha);) {
        if (!linha.empty() && linha.back() == '\r') linha.pop_back();
        Bloco b;
        b.texto = linha;
        if (linha.empty() || linha[0] == '(' || linha.rfind("TOOLNAME", 0) == 0) {
            b.outras = linha;
            blocos.push_back(b);
            continue;
        }
        // The set-up blocks' X and Y (plane, work offset) are no drawing's.
        const bool desenho = linha.find("G17") == std::string::npos && linha.find("G54") == std::string::npos;
        size_t i = 0;
        while (i < linha.size()) {
            if (linha[i] == ' ') {
                ++i;
                continue;
            }
            if (linha[i] == '(') {
                b.outras += linha.substr(i);
                break;
            }
            const char letra = linha[i++];
            size_t fim = i;
            while (fim < linha.size() && (std::isdigit(static_cast<unsigned char>(linha[fim])) || linha[fim] == '.' ||
                                          linha[fim] == '-' || linha[fim] == '+'))
                ++fim;
            const std::string numero = linha.substr(i, fim - i);
            i = fim;
            if (letra == 'N') continue;
            if (desenho && (letra == 'X' || letra == 'Y' || letra == 'I' || letra == 'J')) {
                const double v = numero.empty() ? 0 : std::strtod(numero.c_str(), nullptr);
                b.coordenadas[letra] = v - (letra == 'X' || letra == 'I' ? dx : dy);
            } else {
                b.outras += std::string(1, letra) + numero + " ";
            }
        }
        blocos.push_back(b);
    }
    // The first cut's blocks (the small square's, from the machine's zero)
    // up to the second cut's comment are left out.
    const auto corte = [&blocos](size_t de) {
        while (de < blocos.size() && blocos[de].texto.rfind("(Cut", 0) != 0) ++de;
        return de;
    };
    const size_t primeiro = corte(0), segundo = corte(primeiro + 1);
    EXPECT_LT(segundo, blocos.size());
    if (segundo < blocos.size()) blocos.erase(blocos.begin() + static_cast<std::ptrdiff_t>(primeiro), blocos.begin() + static_cast<std::ptrdiff_t>(segundo));
    return blocos;
}

// ---- One run: the cut as the work files and the ISO program give it. ----

struct Elem {
    int tipo;
    double ini[2], fim[2], p[3];
};
struct Corte {
    double perfil;  // the copy cut (value 6)
    double v1, v2;
    std::vector<Elem> caminho;
};
struct Resultado {
    std::vector<std::string> caixas;  // every box the cut showed, in order
    std::vector<Corte> cortes;
    std::vector<std::pair<double, double>> movimentos;  // the rapids' ends, moved back
    std::string iso;                                    // the program END wrote
    CodigoMensagem erroFim;
    std::string palavraFim;
};

class CorteLonge : public TecnologiaTeste {
protected:
    void TearDown() override {
        limparLinhasISO();
        limparLeituraISO();
        TecnologiaTeste::TearDown();
    }

    Resultado cortar(const Chapa& c, double dx, double dy) {
        iniciar(2);
        Resultado r;
        for (const std::string& linha : programa(c, dx, dy)) {
            limparErro("");
            EXPECT_EQ(executarLinha(linha, ModoLinha::executar), 0) << linha;
        }
        for (const std::string& registro : registros(1)) {
            Corte corte{std::stod(registro.substr(18, 16)), valor(registro, 1), valor(registro, 2), {}};
            for (RegistroElementoPRF3& e : caminho(registro)) {
                Elem m{e.tipoA, {e.inicioA[0] - dx, e.inicioA[1] - dy}, {e.fimA[0] - dx, e.fimA[1] - dy}, {}};
                if (e.tipoA == 3) m.p[0] = e.geometriaA[0] - dx, m.p[1] = e.geometriaA[1] - dy, m.p[2] = e.geometriaA[2];
                corte.caminho.push_back(m);
            }
            r.cortes.push_back(corte);
        }
        for (const std::string& registro : registros(4)) r.movimentos.emplace_back(valor(registro, 1) - dx, valor(registro, 2) - dy);
        // The first cut, the small square, is entered from the machine's
        // zero, which the shift moves: its path and its pierce and end
        // points are left out.
        EXPECT_GE(r.cortes.size(), 1u);
        EXPECT_GE(r.movimentos.size(), 2u);
        if (r.cortes.size() < 1 || r.movimentos.size() < 2) return r;
        r.cortes.erase(r.cortes.begin());
        r.movimentos.erase(r.movimentos.begin(), r.movimentos.begin() + 2);
        for (const auto& registro : plataforma::roteiro::registros())
            if (registro.tipo == "caixa") r.caixas.push_back(registro.texto);
        limparErro("");
        try {
            executarLinha("END", ModoLinha::executar);
        } catch (const plataforma::ProgramaEncerrado&) {
        }
        r.erroFim = ultimoErro.numeroErro;
        r.palavraFim = ultimoErro.textoErro2;
        r.iso = arquivo("EDM.ISO");
        return r;
    }
};

// The far cut moved back is the near one: within 1e-6 in the work files,
// within the last written decimal (0.00001) in the program.
void compararCortes(const Resultado& longe, const Resultado& perto) {
    EXPECT_EQ(longe.caixas, perto.caixas);
    ASSERT_EQ(longe.cortes.size(), perto.cortes.size());
    for (size_t k = 0; k < perto.cortes.size(); ++k) {
        const Corte &a = longe.cortes[k], &b = perto.cortes[k];
        EXPECT_EQ(a.perfil, b.perfil) << "cut " << k;
        EXPECT_EQ(a.v1, b.v1) << "cut " << k;
        EXPECT_EQ(a.v2, b.v2) << "cut " << k;
        ASSERT_EQ(a.caminho.size(), b.caminho.size()) << "cut " << k;
        for (size_t e = 0; e < b.caminho.size(); ++e) {
            const Elem &x = a.caminho[e], &y = b.caminho[e];
            SCOPED_TRACE(::testing::Message() << "cut " << k << " element " << e);
            EXPECT_EQ(x.tipo, y.tipo);
            for (int i = 0; i < 2; ++i) {
                EXPECT_NEAR(x.ini[i], y.ini[i], 1e-6);
                EXPECT_NEAR(x.fim[i], y.fim[i], 1e-6);
            }
            if (y.tipo == 3)
                for (int i = 0; i < 3; ++i) EXPECT_NEAR(x.p[i], y.p[i], 1e-6);
        }
    }
    ASSERT_EQ(longe.movimentos.size(), perto.movimentos.size());
    for (size_t k = 0; k < perto.movimentos.size(); ++k) {
        EXPECT_NEAR(longe.movimentos[k].first, perto.movimentos[k].first, 1e-6) << "move " << k;
        EXPECT_NEAR(longe.movimentos[k].second, perto.movimentos[k].second, 1e-6) << "move " << k;
    }
}

void compararISO(const std::vector<Bloco>& longe, const std::vector<Bloco>& perto) {
    ASSERT_EQ(longe.size(), perto.size());
    for (size_t k = 0; k < perto.size(); ++k) {
        SCOPED_TRACE(::testing::Message() << "block " << perto[k].texto << " | " << longe[k].texto);
        EXPECT_EQ(longe[k].outras, perto[k].outras);
        ASSERT_EQ(longe[k].coordenadas.size(), perto[k].coordenadas.size());
        for (const auto& [letra, v] : perto[k].coordenadas) {
            ASSERT_TRUE(longe[k].coordenadas.count(letra)) << letra;
            // Each side rounds to the fifth decimal on its own.
            EXPECT_NEAR(longe[k].coordenadas.at(letra), v, 1.0001e-5) << letra;
        }
    }
}



TEST_F(CorteLonge, APlateWithHolesIsCutAlikeWhereverItLies) {
    std::mt19937 gerador(20261217);
    // The program writes coordinates with five integer digits: shifts
    // that keep the plate within them are compared in the program too.
    const std::vector<std::pair<double, double>> noPrograma = {{1234.5, -2345.25}, {-99000, 98500.125}, {98700, -99100}};
    const std::vector<std::pair<double, double>> soNosArquivos = {
        {1e6, -1e6},   {-1e7, -3e6},       {1e7, 1e7},       {-3e7, 5e6},         {3e7, -3e7},
        {-3e7, -3e7},  {3e7, 3e7},         {-123456.75, 7e6}, {2.5e7 + 0.125, -8e5}};
    for (int caso = 0; caso < 10; ++caso) {
        const Chapa chapa = sortearChapa(gerador);
        SCOPED_TRACE(::testing::Message() << "case " << caso << " kerf " << chapa.kerf);
        const Resultado perto = cortar(chapa, 0, 0);
        ASSERT_EQ(perto.erroFim, 0) << perto.palavraFim;
        ASSERT_FALSE(perto.cortes.empty());
        const std::vector<Bloco> isoPerto = lerISO(perto.iso, 0, 0);
        std::vector<std::pair<double, double>> deslocamentos = noPrograma;
        deslocamentos.insert(deslocamentos.end(), soNosArquivos.begin(), soNosArquivos.end());
        // And one drawn at random, up to 3e7 either way on each axis.
        std::uniform_real_distribution<double> expoente(3, std::log10(3e7));
        auto sorteado = [&] { return (gerador() % 2 ? 1 : -1) * std::round(std::pow(10, expoente(gerador)) * 8) / 8; };
        deslocamentos.emplace_back(sorteado(), sorteado());
        for (const auto& [dx, dy] : deslocamentos) {
            SCOPED_TRACE(::testing::Message() << std::fixed << "shift " << dx << ", " << dy);
            const Resultado longe = cortar(chapa, dx, dy);
            compararCortes(longe, perto);
            // Every coordinate of the cut lies on the sheet, 40 round the
            // plate.
            const bool cabe = std::max(std::fabs(dx - 40), std::fabs(dx + chapa.largura + 40)) < 99999 &&
                              std::max(std::fabs(dy - 40), std::fabs(dy + chapa.altura + 40)) < 99999;
            if (cabe) {
                EXPECT_EQ(longe.erroFim, 0) << longe.palavraFim;
                compararISO(lerISO(longe.iso, dx, dy), isoPerto);
            } else {
                // Beyond its digits the program is not written, and the
                // word it cannot hold is named.
                EXPECT_EQ(longe.erroFim, (CodigoMensagem{51, 1}));
                ASSERT_FALSE(longe.palavraFim.empty());
                EXPECT_NE(std::string("XYIJ").find(longe.palavraFim[0]), std::string::npos) << longe.palavraFim;
            }
        }
    }
}

}  // namespace corte_longe_teste

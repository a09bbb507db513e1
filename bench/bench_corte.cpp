// The cutting road's cost: a sheet, N rectangles stored through the profile
// store (each appended to the element work file PRF3) and N cut statements
// in one cycle (each copying its range and writing its CL record), then the
// CL output closed as the end statement closes it (the end statement itself
// would end the benchmark's process); and the entry search's measure of
// drawing points against an outline of many sides, alone.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <numbers>
#include <vector>
#include <string>

#include "apoio_bench.h"
#include "bench/ambiente_bench.h"
#include "windows/editor/editor_programa.h"
#include "language/interpretador.h"
#include "language/parametros.h"
#include "statements/output/fim_cl.h"
#include "kernel/profiles/geometria_entrada.h"
#include "kernel/profiles/offset.h"
#include "kernel/profiles/perfis.h"
#include "kernel/geometry/elementos.h"
#include "kernel/nucleo/nucleo_construcoes.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "statements/technology/estado_cl.h"
#include "statements/technology/executor_tecnologia.h"
#include "statements/technology/interpretador_cl.h"
#include "model/documento.h"
#include "wiring/nova_sessao.h"
#include "statements/technology/mensagens_tecnologia.h"
#include "statements/technology/ordem_corte.h"
#include "texts/erros.h"

#ifdef ORVANE_COM_CLIPPER
#include <clipper.hpp>
#endif

namespace {

Elemento reta(double x1, double y1, double x2, double y2) {
    Elemento e;
    e.tipo = tipoReta;
    const double c = std::hypot(x2 - x1, y2 - y1);
    e.x = (y2 - y1) / c;
    e.y = (x2 - x1) / c;
    e.raio = x1 * e.x - y1 * e.y;
    e.inicio = x1 * e.y + y1 * e.x;
    e.fim = x2 * e.y + y2 * e.x;
    return e;
}

Perfil retangulo(double x, double y) {
    Perfil p;
    p.elementos = {reta(x, y, x + 20, y), reta(x + 20, y, x + 20, y + 10), reta(x + 20, y + 10, x, y + 10),
                   reta(x, y + 10, x, y)};
    p.elementosAtivos = 4;
    return p;
}

void executar(const std::string& texto) {
    LinhaPrograma linha;
    linha.texto = texto;
    linhaCorrente.linhaAtual = linha;
    executarTecnologia(linha);
}

void BM_CorteDeRetangulos(benchmark::State& estado) {
    static ambiente_bench::Instalacao instalacao("corte", "");
    const int32_t quantidade = static_cast<int32_t>(estado.range(0));
    for (auto _ : estado) {
        estado.PauseTiming();
        iniciarNovaSessao();
        estado.ResumeTiming();
        executar("BLANK, W5000, H5000, DP5");
        for (int32_t k = 1; k <= quantidade; ++k) {
            Perfil p = retangulo(25.0 * (k % 200), 15.0 * (k / 200));
            guardarPerfil(k, p, "PF");
        }
        executar("TOOL, D1.5, FR2000");
        for (int32_t k = 1; k <= quantidade; ++k) {
            // As the contour generator leaves it: the profile's own range.
            estadoCorte.primeiroRegistroContorno = estadoCorte.registrosPerfisPRF3[static_cast<size_t>(k)][0];
            estadoCorte.ultimoRegistroContorno = estadoCorte.registrosPerfisPRF3[static_cast<size_t>(k)][1];
            interpretador.comandoAtual = "CUT, PF" + std::to_string(k);
            ArgumentosCL argumentos = analisarLinhaTecnologia(interpretador.comandoAtual);
            executarComandoCL(argumentos);
        }
        encerrarSaidaCL();
        benchmark::DoNotOptimize(estadoCorte.proximoRegistroCL);
        if (estadoCorte.retornoCL != RetornoCL::feito) estado.SkipWithError("the run failed");
    }
    estado.SetComplexityN(quantidade);
}
BENCHMARK(BM_CorteDeRetangulos)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

// A part of 20 lines: a 20 x 12 plate whose top edge steps 17 times.
Perfil peca(double x, double y) {
    std::vector<std::array<double, 2>> v = {{x, y}, {x + 20, y}, {x + 20, y + 12}};
    for (int k = 1; k <= 16; ++k) v.push_back({x + 20 - 20.0 * k / 17, y + (k % 2 ? 11 : 12)});
    v.push_back({x, y + 12});
    return poligonoBench(v);
}

// One typed cut statement over the parts `montar` stores on a sheet (from an
// empty program each run), after the tool statement; timed alone. The parts
// are as many as the benchmark's argument, or `pecas` when it is given.
template <typename Montar>
void cortarPecas(benchmark::State& estado, const char* ferramenta, const char* corte, Montar montar, int32_t pecas = 0) {
    const int32_t quantidade = pecas > 0 ? pecas : static_cast<int32_t>(estado.range(0));
    for (auto _ : estado) {
        estado.PauseTiming();
        iniciarNovaSessao();
        // Each run starts from an empty program.
        editorPrograma().rtb.definirTexto("");
        executar("BLANK, W5000, H5000, DP5");
        for (int32_t k = 0; k < quantidade; ++k) montar(k, 30.0 * (k % 100), 20.0 * (k / 100));
        executar(ferramenta);
        estado.ResumeTiming();
        // As typed: stored in the program, with the entry statement each
        // profile writes back.
        const MedidaTrecho medida;
        const CodigoMensagem resultado = executarLinha(corte, ModoLinha::gravarComando);
        estado.PauseTiming();
        double pico = 0, usuario = 0, sistema = 0;
        medida.terminar(pico, usuario, sistema);
        const double falhas = medida.falhasDePagina();
        const double falhasReais = medida.falhasNoPrograma();
        // Memory the cut holds at its peak beyond the stores it starts
        // from, per part, the share of its time spent in the system and
        // the page faults it took (with and without the pages made ready on
        // request).
        estado.counters["bytes_por_peca"] = pico / quantidade;
        estado.counters["sistema_pct"] = usuario + sistema > 0 ? 100 * sistema / (usuario + sistema) : 0;
        estado.counters["falhas_pagina"] = falhas;
        estado.counters["falhas_reais"] = falhasReais;
        if (resultado != 0 || estadoErroTecnologia.erroTecnologia != 0) estado.SkipWithError("the cut failed");
        encerrarSaidaCL();
        estado.ResumeTiming();
    }
    estado.SetComplexityN(estado.range(0));
}

// A part of peca() numbered 2k + 1 with a 4-line hole `largura` x `altura`
// numbered 2k + 2, 5 from its left edge and 2 above its bottom.
void pecaComFuroDe(int32_t k, double x, double y, double largura, double altura) {
    Perfil p = peca(x, y);
    guardarPerfil(2 * k + 1, p, "PF");
    Perfil furo = poligonoBench(
        {{x + 5, y + 2}, {x + 5 + largura, y + 2}, {x + 5 + largura, y + 2 + altura}, {x + 5, y + 2 + altura}});
    guardarPerfil(2 * k + 2, furo, "PF");
}

// N parts of 20 elements, each with a square hole, on one sheet, cut by one
// typed statement that takes them all, nearest first, with the kerf on the
// right: the cut order (contour levels and placement), per contour its
// working copy, entry and CL statements, and the program file saved.
// 20 x 10 would not fit: a hole cut inside with room for its lead (8 x 6,
// its kerf path 6 x 4).
void pecaComFuro(int32_t k, double x, double y) { pecaComFuroDe(k, x, y, 8, 6); }

void BM_CorteDePecasComKerf(benchmark::State& estado) {
    static ambiente_bench::Instalacao instalacao("corte_pecas", "");
    cortarPecas(estado, "TOOL, D2, LASER", "CUT1 = ALL, OFF1, RGT", pecaComFuro);
}
BENCHMARK(BM_CorteDePecasComKerf)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same parts with a 4 x 4 hole: its kerf path (2 x 2) leaves the lead
// no room, so every part's hole is cut without it and named in the one
// warning of the statement. Naming a part should cost the same however many
// were named before it.
void pecaComFuroSemLead(int32_t k, double x, double y) { pecaComFuroDe(k, x, y, 4, 4); }

void BM_CorteDePecasAvisadas(benchmark::State& estado) {
    static ambiente_bench::Instalacao instalacao("corte_pecas_avisadas", "");
    // The warning box is answered as the user would.
    plataforma::roteiro::responderSempre("caixa", {"caixa", 1, "", {}});
    cortarPecas(estado, "TOOL, D2, LASER", "CUT1 = ALL, OFF1, RGT", pecaComFuroSemLead);
}
BENCHMARK(BM_CorteDePecasAvisadas)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same cut with piercing: the approach move of every contour looks for
// the entry points near its start, among one written back per contour.
void BM_CorteDePecasComFuracao(benchmark::State& estado) {
    static ambiente_bench::Instalacao instalacao("corte_pecas_furacao", "");
    cortarPecas(estado, "TOOL, D2, LASER", "CUT1 = ALL, OFF1, RGT, DRIL1, TAQUE1", pecaComFuro);
}
BENCHMARK(BM_CorteDePecasComFuracao)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The kerf offsets of BM_CorteDePecasComKerf's outlines alone, as the cut
// makes them (sharp corners; each part outwards and its hole inwards): the
// share of the whole cut that the offset takes, beside Clipper's below.
void BM_KerfDasPecas(benchmark::State& estado) {
    const int32_t quantidade = static_cast<int32_t>(estado.range(0));
    std::vector<Perfil> contornos, furos;
    for (int32_t k = 0; k < quantidade; ++k) {
        const double x = 30.0 * (k % 100), y = 20.0 * (k / 100);
        contornos.push_back(peca(x, y));
        furos.push_back(poligonoBench({{x + 5, y + 2}, {x + 13, y + 2}, {x + 13, y + 8}, {x + 5, y + 8}}));
    }
    std::vector<Perfil> lacos;
    for (auto _ : estado) {
        size_t elementos = 0;
        for (int32_t k = 0; k < quantidade; ++k) {
            for (auto [lista, delta] : {std::pair{&contornos, 1.0}, std::pair{&furos, -1.0}}) {
                if (calcularLacosParalelos((*lista)[static_cast<size_t>(k)], delta, lacos, true)) {
                    estado.SkipWithError("an offset was impossible");
                    return;
                }
                for (const Perfil& l : lacos) elementos += static_cast<size_t>(l.elementosAtivos);
            }
        }
        benchmark::DoNotOptimize(elementos);
    }
    estado.SetComplexityN(quantidade);
}
BENCHMARK(BM_KerfDasPecas)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

#ifdef ORVANE_COM_CLIPPER
// The same outlines as BM_CorteDePecasComKerf offset by Clipper alone (the
// kerf of 1 with sharp corners, each part outwards and its hole inwards): the
// yardstick the whole cut is measured against.
void BM_KerfDasPecasClipper(benchmark::State& estado) {
    constexpr double escala = 1e6;
    const int32_t quantidade = static_cast<int32_t>(estado.range(0));
    auto caminho = [](const Perfil& p) {
        ClipperLib::Path c;
        for (int32_t i = 0; i < p.elementosAtivos; ++i) {
            Elemento inicio;
            obterPontoDoElemento(1, p.elementos[static_cast<size_t>(i)], inicio);
            c.push_back({static_cast<ClipperLib::cInt>(std::llround(inicio.x * escala)),
                         static_cast<ClipperLib::cInt>(std::llround(inicio.y * escala))});
        }
        return c;
    };
    std::vector<ClipperLib::Path> contornos, furos;
    for (int32_t k = 0; k < quantidade; ++k) {
        const double x = 30.0 * (k % 100), y = 20.0 * (k / 100);
        contornos.push_back(caminho(peca(x, y)));
        furos.push_back(caminho(poligonoBench({{x + 5, y + 2}, {x + 13, y + 2}, {x + 13, y + 8}, {x + 5, y + 8}})));
    }
    for (auto _ : estado) {
        size_t vertices = 0;
        for (int32_t k = 0; k < quantidade; ++k) {
            for (auto [lista, delta] : {std::pair{&contornos, 1.0}, std::pair{&furos, -1.0}}) {
                ClipperLib::ClipperOffset offset(1e9);
                offset.AddPath((*lista)[static_cast<size_t>(k)], ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
                ClipperLib::Paths resultado;
                offset.Execute(resultado, delta * escala);
                for (const auto& r : resultado) vertices += r.size();
            }
        }
        benchmark::DoNotOptimize(vertices);
    }
    estado.SetComplexityN(quantidade);
}
BENCHMARK(BM_KerfDasPecasClipper)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
#endif

// One plate stored under a high number (N), cut by ALL: the walks over the
// profiles, the working copy above the highest number and the CL index of
// the profiles' ranges cost what the one plate costs, at N and 10N.
void BM_CorteDeUmaPecaDeNumeroAlto(benchmark::State& estado) {
    static ambiente_bench::Instalacao instalacao("corte_numero_alto", "");
    const int32_t numero = static_cast<int32_t>(estado.range(0));
    cortarPecas(
        estado, "TOOL, D2, LASER", "CUT1 = ALL, OFF1, RGT",
        [numero](int32_t, double x, double y) {
            Perfil p = poligonoBench({{x, y}, {x + 20, y}, {x + 20, y + 10}, {x, y + 10}});
            guardarPerfil(numero, p, "PF");
        },
        1);
}
BENCHMARK(BM_CorteDeUmaPecaDeNumeroAlto)->Arg(99998)->Arg(999998)->Unit(benchmark::kMillisecond)->Iterations(5);

// N 20 x 12 plates, each with a keyhole in its top edge (a neck 1 wide into
// a chamber 3 x 2), cut by one statement with a kerf wider than their necks:
// each kerf path parts into the outline and the chamber, two contours with
// their own entries (a lead of 0.2, which has room in a chamber).
void BM_CorteDePecasComFechadura(benchmark::State& estado) {
    static ambiente_bench::Instalacao instalacao("corte_fechaduras", "");
    cortarPecas(estado, "TOOL, D1.2, PLASMA", "CUT1 = ALL, OFF0.6, RGT, LINE0.2", [](int32_t k, double x, double y) {
        Perfil p = poligonoBench({{x, y}, {x + 20, y}, {x + 20, y + 12}, {x + 10.5, y + 12}, {x + 10.5, y + 10},
                                  {x + 11.5, y + 10}, {x + 11.5, y + 8}, {x + 8.5, y + 8}, {x + 8.5, y + 10},
                                  {x + 9.5, y + 10}, {x + 9.5, y + 12}, {x, y + 12}});
        guardarPerfil(k + 1, p, "PF");
    });
}
BENCHMARK(BM_CorteDePecasComFechadura)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

// N plates 28 x 18, each side drawn as 25 short lines, on a grid of 30 by
// 20: neighbours 2 apart, cut by one statement with a kerf and lead-ins.
// Every lead is measured against the outline pieces of the neighbours near
// it, which should cost the same for every part however many there are.
void BM_CorteComFolgaEntreVizinhas(benchmark::State& estado) {
    static ambiente_bench::Instalacao instalacao("corte_vizinhas", "");
    cortarPecas(estado, "TOOL, D1.2, PLASMA", "CUT1 = ALL, OFF0.6, RGT, LINE0.5", [](int32_t k, double x, double y) {
        constexpr int pedacos = 25;
        const std::array<std::array<double, 2>, 4> cantos = {{{x, y}, {x + 28, y}, {x + 28, y + 18}, {x, y + 18}}};
        std::vector<std::array<double, 2>> v;
        for (size_t c = 0; c < cantos.size(); ++c) {
            const auto& a = cantos[c];
            const auto& b = cantos[(c + 1) % cantos.size()];
            for (int j = 0; j < pedacos; ++j)
                v.push_back({a[0] + (b[0] - a[0]) * j / pedacos, a[1] + (b[1] - a[1]) * j / pedacos});
        }
        Perfil p = poligonoBench(v);
        guardarPerfil(k + 1, p, "PF");
    });
}
BENCHMARK(BM_CorteComFolgaEntreVizinhas)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);

// N plates 24 x 16 in rows on a grid of 30 by 20, each with four square
// holes, and beside every tenth plate a small piece 0.5 off its edge (the
// kerf 1.2): every kerf path is measured against the outlines near it, the plates
// whose hole cannot keep clear are left out with their holes, and the rest
// is cut. Each part should cost the same however many there are.
void BM_CorteComFolgaDePlacasComFuros(benchmark::State& estado) {
    static ambiente_bench::Instalacao instalacao("corte_folga_furos", "");
    // The box naming the profiles left out is answered as the user would.
    plataforma::roteiro::responderSempre("caixa", {"caixa", 1, "", {}});
    cortarPecas(estado, "TOOL, D1.2, PLASMA", "CUT1 = ALL, OFF0.6, RGT", [](int32_t k, double x, double y) {
        const auto quadrado = [](double x0, double y0, double l) {
            return poligonoBench({{x0, y0}, {x0 + l, y0}, {x0 + l, y0 + l}, {x0, y0 + l}});
        };
        Perfil placa = poligonoBench({{x, y}, {x + 24, y}, {x + 24, y + 16}, {x, y + 16}});
        guardarPerfil(6 * k + 1, placa, "PF");
        for (int f = 0; f < 4; ++f) {
            Perfil furo = quadrado(x + 2 + 5.5 * f, y + 5, 4);
            guardarPerfil(6 * k + 2 + f, furo, "PF");
        }
        if (k % 10 == 0) {
            Perfil perto = quadrado(x + 24.5, y + 6, 3);
            guardarPerfil(6 * k + 6, perto, "PF");
        }
    });
}
BENCHMARK(BM_CorteComFolgaDePlacasComFuros)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);

// N parts of 20 elements, each with a drawing point 0.5 beside its left
// edge, cut by one typed statement that takes them all: each profile's entry
// looks for the stored entry of its profile and for the drawing points near
// its contour, which should cost the same for every profile however many
// there are.
void BM_CorteComPontosDeEntrada(benchmark::State& estado) {
    static ambiente_bench::Instalacao instalacao("corte_pontos", "");
    cortarPecas(estado, "TOOL, D2, LASER", "CUT1 = ALL", [](int32_t k, double x, double y) {
        Perfil p = peca(x, y);
        guardarPerfil(k + 1, p, "PF");
        Elemento ponto = criarPontoXYZ(x - 0.5, y + 6, 0);
        guardarPonto(ponto, false);
    });
}
BENCHMARK(BM_CorteComPontosDeEntrada)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The corners of a regular polygon of n sides round (cx, cy).
std::vector<std::array<double, 2>> verticesRegulares(double cx, double cy, double raio, int32_t n) {
    std::vector<std::array<double, 2>> v;
    v.reserve(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        const double a = 2 * std::numbers::pi * i / n;
        v.push_back({cx + raio * std::cos(a), cy + raio * std::sin(a)});
    }
    return v;
}

// A drawing point at each place.
void guardarPontosDesenho(const std::vector<std::array<double, 2>>& lugares) {
    for (const auto& a : lugares) {
        Elemento ponto = criarPontoXYZ(a[0], a[1], 0);
        guardarPonto(ponto, false);
    }
}

// A disc drawn as a regular polygon of N short sides with a hole of N/10
// sides, cut with a kerf: the entry path of each contour is checked against
// the contour it runs along, which should cost in proportion to the sides.
void BM_CorteDePoligonoComFuro(benchmark::State& estado) {
    static ambiente_bench::Instalacao instalacao("corte_poligono_furo", "");
    const int32_t lados = static_cast<int32_t>(estado.range(0));
    cortarPecas(
        estado, "TOOL, D0.2, PLASMA", "CUT1 = -PF2, PF1, OFF0.1, RGT",
        [&](int32_t, double x, double y) {
            Perfil disco = poligonoBench(verticesRegulares(x + 100, y + 100, 50, lados));
            guardarPerfil(1, disco, "PF");
            Perfil furo = poligonoBench(verticesRegulares(x + 100, y + 100, 20, lados / 10));
            guardarPerfil(2, furo, "PF");
        },
        1);
}
BENCHMARK(BM_CorteDePoligonoComFuro)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);

// A disc drawn as a regular polygon of N short sides whose ends miss each
// other (each side ends 0.005 beside the next one's start, as drawn pieces
// joined within the joining tolerance), with a hole of N/10 sides 1 from
// its outline, cut with a kerf and corner loops: the hole's level is judged
// against the disc's polygon (every point of it lies near the disc's
// outline, where a profile with arcs is asked itself) and each loop is
// measured against the outlines, which should cost in proportion to the
// sides.
void BM_CorteDePlacaDePecasSoltasComLacos(benchmark::State& estado) {
    static ambiente_bench::Instalacao instalacao("corte_pecas_soltas", "");
    const int32_t lados = static_cast<int32_t>(estado.range(0));
    cortarPecas(
        estado, "TOOL, D0.2, PLASMA", "CUT1 = ALL, OFF0.1, RGT, CC2",
        [&](int32_t, double x, double y) {
            const std::vector<std::array<double, 2>> v = verticesRegulares(x + 100, y + 100, 50, lados);
            Perfil disco;
            disco.elementos.clear();
            for (size_t k = 0; k < v.size(); ++k) {
                const auto& a = v[k];
                const auto& b = v[(k + 1) % v.size()];
                const double l = std::hypot(b[0] - a[0], b[1] - a[1]);
                disco.elementos.push_back(
                    retaBench(a[0], a[1], b[0] - 0.005 * (b[1] - a[1]) / l, b[1] + 0.005 * (b[0] - a[0]) / l));
            }
            disco.elementosAtivos = static_cast<int32_t>(disco.elementos.size());
            guardarPerfil(1, disco, "PF");
            Perfil furo = poligonoBench(verticesRegulares(x + 100, y + 100, 49, lados / 10));
            guardarPerfil(2, furo, "PF");
        },
        1);
}
BENCHMARK(BM_CorteDePlacaDePecasSoltasComLacos)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(1);

// A slot 1.5 wide and 30 long in a plate, its long sides drawn as N short
// lines each with a drawing point at every joint, cut inside with a kerf and
// a drop lead: the point beside the slot's end draws the entry there, whose
// lead has no room, and the places along the side are tried until one has.
// Each lead is checked against the elements near it, so the cost should grow
// with the sides, not with their square.
void BM_CorteDeRasgoComLadosPartidos(benchmark::State& estado) {
    static ambiente_bench::Instalacao instalacao("corte_rasgo", "");
    const int32_t pedacos = static_cast<int32_t>(estado.range(0));
    cortarPecas(
        estado, "TOOL, D0.2, PLASMA", "CUT1 = -PF2, PF1, RGT, DROP1",
        [&](int32_t, double x, double y) {
            Perfil placa = poligonoBench({{x, y}, {x + 40, y}, {x + 40, y + 8}, {x, y + 8}});
            guardarPerfil(1, placa, "PF");
            std::vector<std::array<double, 2>> v;
            for (int32_t k = 0; k <= pedacos; ++k) v.push_back({x + 5 + 30.0 * k / pedacos, y + 3.25});
            for (int32_t k = 0; k <= pedacos; ++k) v.push_back({x + 35 - 30.0 * k / pedacos, y + 4.75});
            Perfil rasgo = poligonoBench(v);
            guardarPerfil(2, rasgo, "PF");
            guardarPontosDesenho(v);
        },
        1);
}
BENCHMARK(BM_CorteDeRasgoComLadosPartidos)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

// A disc of radius 100 drawn as a regular polygon of N sides with a drawing
// point at each of its corners, cut outside with a kerf: the offset outline
// passes beside every point, and each point is measured against the sides
// near it for the entry, so the cost should grow with the sides.
void BM_CorteDePoligonoComPontos(benchmark::State& estado) {
    static ambiente_bench::Instalacao instalacao("corte_poligono_pontos", "");
    const int32_t lados = static_cast<int32_t>(estado.range(0));
    cortarPecas(
        estado, "TOOL, D0.2, PLASMA", "CUT1 = PF1, OFF0.1, RGT",
        [&](int32_t, double x, double y) {
            const std::vector<std::array<double, 2>> v = verticesRegulares(x + 150, y + 150, 100, lados);
            Perfil disco = poligonoBench(v);
            guardarPerfil(1, disco, "PF");
            guardarPontosDesenho(v);
        },
        1);
}
BENCHMARK(BM_CorteDePoligonoComPontos)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The entry search's measure of drawing points against the sides near them,
// alone: a disc of radius 100 drawn as N sides, measured from N points 0.2
// outside its corners as the entry search reads its hints (nearest start,
// then nearest element, within 3 lead lengths and nearer than the best so
// far). The points lie farther from the outline, in sides, the shorter its
// sides, which the search must not pay for.
void BM_LadosProximosDoPoligono(benchmark::State& estado) {
    const int32_t lados = static_cast<int32_t>(estado.range(0));
    const Perfil contorno = poligonoBench(verticesRegulares(0, 0, 100, lados));
    std::vector<Elemento> pontos;
    for (const auto& [x, y] : verticesRegulares(0, 0, 100.2, lados)) pontos.push_back(criarPontoXYZ(x, y, 0));
    double melhor = 0;
    for (auto _ : estado) {
        LadosProximos perto(contorno, contorno.elementosAtivos);
        melhor = valorAusente;
        for (int32_t passo = 0; passo < 2; ++passo)
            for (const Elemento& q : pontos) {
                int32_t i = 0;
                const double alcance = std::min(3.0, melhor);
                const double d = passo == 0 ? perto.inicioMaisProximo(q, alcance, i)
                                            : perto.elementoMaisProximo(q, alcance, i);
                if (d < valorAusente && std::fabs(d) <= 3 && std::fabs(d) < melhor) melhor = std::fabs(d);
            }
        benchmark::DoNotOptimize(melhor);
    }
    estado.counters["elementos"] = contorno.elementosAtivos;
    estado.SetComplexityN(lados);
}
BENCHMARK(BM_LadosProximosDoPoligono)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

// N 20 x 12 plates pocketed by one typed statement that takes them all
// (passes 1.5 apart with a tool of 2): per profile the pocket path and the
// contour road that cuts it.
void BM_EsvaziamentoDePecas(benchmark::State& estado) {
    static ambiente_bench::Instalacao instalacao("esvaziamento", "");
    cortarPecas(estado, "TOOL, D2, LASER", "POCK1 = ALL", [](int32_t k, double x, double y) {
        Perfil p = poligonoBench({{x, y}, {x + 20, y}, {x + 20, y + 12}, {x, y + 12}});
        guardarPerfil(k + 1, p, "PF");
    });
}
BENCHMARK(BM_EsvaziamentoDePecas)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same plates pocketed from a tool radius inside them: every pocket's
// passes, links and lead measured against the outlines round it, which the
// statement files once for all of them.
void BM_EsvaziamentoDePecasComOffset(benchmark::State& estado) {
    static ambiente_bench::Instalacao instalacao("esvaziamento_offset", "");
    cortarPecas(estado, "TOOL, D2, LASER", "POCK1 = ALL, OFF1", [](int32_t k, double x, double y) {
        Perfil p = poligonoBench({{x, y}, {x + 20, y}, {x + 20, y + 12}, {x, y + 12}});
        guardarPerfil(k + 1, p, "PF");
    });
}
BENCHMARK(BM_EsvaziamentoDePecasComOffset)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

// One round pocket of radius 50 drawn as a polygon of N sides, cleared with
// a tool of 10 from a tool radius inside it: seven passes of about N elements
// each, every one the offset of the one outside it, joined into one path.
void BM_EsvaziamentoDePoligono(benchmark::State& estado) {
    static ambiente_bench::Instalacao instalacao("esvaziamento_poligono", "");
    const int32_t lados = static_cast<int32_t>(estado.range(0));
    cortarPecas(
        estado, "TOOL, D10, LASER", "POCK1 = PF1, OFF5",
        [lados](int32_t, double, double) {
            std::vector<std::array<double, 2>> vertices;
            for (int32_t k = 0; k < lados; ++k) {
                const double a = 2 * std::numbers::pi * k / lados;
                vertices.push_back({500 + 50 * std::cos(a), 500 + 50 * std::sin(a)});
            }
            Perfil p = poligonoBench(vertices);
            guardarPerfil(1, p, "PF");
        },
        1);
}
BENCHMARK(BM_EsvaziamentoDePoligono)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);

// N 20 x 12 plates in rows, each with a square hole, cut as one chain from
// an entry point: the holes' cut, the bridges and the chain's cut.
void BM_CorteEmCadeia(benchmark::State& estado) {
    static ambiente_bench::Instalacao instalacao("cadeia", "");
    const int32_t quantidade = static_cast<int32_t>(estado.range(0));
    const std::string corte = "CUT1 = EP1, CCUT, PF1, TO, PF" + std::to_string(2 * quantidade);
    cortarPecas(estado, "TOOL, D2, LASER", corte.c_str(), [quantidade](int32_t k, double x, double y) {
        Perfil p = poligonoBench({{x, y}, {x + 20, y}, {x + 20, y + 12}, {x, y + 12}});
        guardarPerfil(2 * k + 1, p, "PF");
        Perfil furo = poligonoBench({{x + 5, y + 2}, {x + 9, y + 2}, {x + 9, y + 6}, {x + 5, y + 6}});
        guardarPerfil(2 * k + 2, furo, "PF");
        if (k + 1 == quantidade) {
            executarLinha("P1 = X-10, Y-10", ModoLinha::executar);
            executarLinha("EP1, P1, PF1, R2, OFF0", ModoLinha::executar);
        }
    });
}
BENCHMARK(BM_CorteEmCadeia)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

// N 20 x 12 plates cut as one chain with a kerf of 2, each with a 4 x 4 part
// the statement does not list 2.5 beside it in the gap to the next plate:
// every path, link and bridge measured against the outlines near it, filed
// once for the statement.
void BM_CorteEmCadeiaComVizinhas(benchmark::State& estado) {
    static ambiente_bench::Instalacao instalacao("cadeia_vizinhas", "");
    const int32_t quantidade = static_cast<int32_t>(estado.range(0));
    std::string corte = "CUT1 = EP1, OFF1, CCUT";
    for (int32_t k = 0; k < quantidade; ++k) corte += ", PF" + std::to_string(2 * k + 1);
    cortarPecas(estado, "TOOL, D2, LASER", corte.c_str(), [quantidade](int32_t k, double x, double y) {
        Perfil p = poligonoBench({{x, y}, {x + 20, y}, {x + 20, y + 12}, {x, y + 12}});
        guardarPerfil(2 * k + 1, p, "PF");
        Perfil vizinha = poligonoBench({{x + 22.5, y + 8}, {x + 26.5, y + 8}, {x + 26.5, y + 12}, {x + 22.5, y + 12}});
        guardarPerfil(2 * k + 2, vizinha, "PF");
        if (k + 1 == quantidade) {
            executarLinha("P1 = X-10, Y-10", ModoLinha::executar);
            executarLinha("EP1, P1, PF1, R2, OFF0", ModoLinha::executar);
        }
    });
}
BENCHMARK(BM_CorteEmCadeiaComVizinhas)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

// N 20 x 12 plates with a keyhole in their top edge (a neck 1 wide into a
// chamber 3 x 2), cut as one chain with a kerf wider than their necks: each
// chamber is cut on its own with its own entry (a lead of 0.2, which has
// room in it) before the chain.
void BM_CorteEmCadeiaComFechaduras(benchmark::State& estado) {
    static ambiente_bench::Instalacao instalacao("cadeia_fechaduras", "");
    const int32_t quantidade = static_cast<int32_t>(estado.range(0));
    std::string corte = "CUT1 = EP1, OFF0.6, LINE0.2, CCUT";
    for (int32_t k = 1; k <= quantidade; ++k) corte += ", PF" + std::to_string(k);
    cortarPecas(estado, "TOOL, D1.2, PLASMA", corte.c_str(), [quantidade](int32_t k, double x, double y) {
        Perfil p = poligonoBench({{x, y}, {x + 20, y}, {x + 20, y + 12}, {x + 10.5, y + 12}, {x + 10.5, y + 10},
                                  {x + 11.5, y + 10}, {x + 11.5, y + 8}, {x + 8.5, y + 8}, {x + 8.5, y + 10},
                                  {x + 9.5, y + 10}, {x + 9.5, y + 12}, {x, y + 12}});
        guardarPerfil(k + 1, p, "PF");
        if (k + 1 == quantidade) {
            executarLinha("P1 = X-10, Y-10", ModoLinha::executar);
            executarLinha("EP1, P1, PF1, R2, OFF0", ModoLinha::executar);
        }
    });
}
BENCHMARK(BM_CorteEmCadeiaComFechaduras)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);

// A coordinate as CAD programs write it: 4 decimals.
double quatroDecimais(double v) { return std::round(v * 1e4) / 1e4; }

// One cut with a kerf of the outlines `montar` stores (once a run); a
// warning of the cut (a slot too narrow for its lead) is answered.
template <typename Montar>
void cortarDesenho(benchmark::State& estado, Montar montar) {
    plataforma::roteiro::responderSempre("caixa", {"caixa", 1, "", {}});
    cortarPecas(estado, "TOOL, D0.2, LASER", "CUT1 = ALL, OFF0.1, RGT", [&](int32_t, double, double) { montar(); }, 1);
}

// N nested outlines of 64 sides about one centre, 2 apart, each wobbling a
// little as the contour lines of a map do, stored and cut with a kerf: every
// outline's box holds the boxes of all those inside it, so which outline
// holds which must be asked of what lies near each outline, not of the
// boxes.
void BM_CorteDeContornosAninhados(benchmark::State& estado) {
    static ambiente_bench::Instalacao instalacao("corte_aninhados", "");
    const auto n = static_cast<int32_t>(estado.range(0));
    cortarDesenho(estado, [&] {
        for (int32_t k = 0; k < n; ++k) {
            std::vector<std::array<double, 2>> v;
            for (int32_t j = 0; j < 64; ++j) {
                const double a = 2 * std::numbers::pi * j / 64;
                const double r = 5 + 2.0 * k + 0.4 * std::sin(9 * a + k);
                v.push_back({quatroDecimais(2500 + r * std::cos(a)), quatroDecimais(2500 + r * std::sin(a))});
            }
            Perfil p = poligonoBench(v);
            guardarPerfil(k + 1, p, "PF");
        }
    });
}
BENCHMARK(BM_CorteDeContornosAninhados)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

// A square plate with N slots 0.5 wide at 45 degrees, 2 apart, each ending 2
// inside the plate's outline, cut with a kerf: long diagonal holes whose
// boxes all overlap each other and the plate's.
void BM_CorteDeRasgosDiagonaisNaPlaca(benchmark::State& estado) {
    static ambiente_bench::Instalacao instalacao("corte_rasgos_diagonais", "");
    const auto n = static_cast<int32_t>(estado.range(0));
    cortarDesenho(estado, [&] {
        const double l = 2.0 * n / std::numbers::sqrt2 + 10, o = 100;
        const auto q = [o](double x, double y) {
            return std::array<double, 2>{quatroDecimais(o + x), quatroDecimais(o + y)};
        };
        Perfil placa = poligonoBench({q(0, 0), q(l, 0), q(l, l), q(0, l)});
        guardarPerfil(1, placa, "PF");
        int32_t numero = 1;
        const double d = 0.25 / std::numbers::sqrt2;
        for (int32_t k = 1; k <= n; ++k) {
            // The slot along x - y = c inside the square.
            const double c = -l + 2 * l * k / (n + 1);
            const double x0 = std::max(0.0, c) + 2, x1 = std::min(l, l + c) - 2;
            if (!(x1 > x0 + 1)) continue;
            Perfil rasgo = poligonoBench(
                {q(x0 + d, x0 - c - d), q(x1 + d, x1 - c - d), q(x1 - d, x1 - c + d), q(x0 - d, x0 - c + d)});
            guardarPerfil(++numero, rasgo, "PF");
        }
    });
}
BENCHMARK(BM_CorteDeRasgosDiagonaisNaPlaca)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The cut order alone on N separate squares in rows of 100, nearest first
// (0) and least X (-1), from the origin: the levels and the placement steps.
void BM_OrdemDeCorte(benchmark::State& estado) {
    static ambiente_bench::Instalacao instalacao("ordem", "");
    const int32_t quantidade = static_cast<int32_t>(estado.range(0));
    const double estrategia = static_cast<double>(estado.range(1));
    iniciarNovaSessao();
    for (int32_t k = 1; k <= quantidade; ++k) {
        // Scattered a little, so that columns and distances do not all tie.
        const double x = 30.0 * (k % 100) + (k * 7919 % 13), y = 20.0 * (k / 100) + (k * 104729 % 7);
        Perfil p = retangulo(x, y);
        guardarPerfil(k, p, "PF");
    }
    for (auto _ : estado) {
        estado.PauseTiming();
        ListaContornosCorte lista;
        for (int32_t k = 1; k <= quantidade; ++k) {
            ContornoCorte c;
            c.perfil = k;
            lista.contornos.push_back(c);
        }
        lista.quantidade = quantidade;
        estado.ResumeTiming();
        prepararContornosCorte(lista);
        Elemento inicio;
        int32_t primeiro = 0, ultimo = 0;
        ordenarContornosCorte(lista, inicio, estrategia, false, primeiro, ultimo);
        benchmark::DoNotOptimize(lista.contornos.data());
    }
    estado.SetComplexityN(quantidade);
}
BENCHMARK(BM_OrdemDeCorte)
    ->Args({1000, 0})
    ->Args({10000, 0})
    ->Args({1000, -1})
    ->Args({10000, -1})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return ambiente_bench::principal(argc, argv); }

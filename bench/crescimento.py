#!/usr/bin/env python3
"""Growth table of the list statements: each case's benchmark run at n and 10n
under callgrind, its instruction count less the program's own start-up, and
the growth per x10 (linear work gives about x10; above x12 the case is marked;
a pair of sizes not ten apart is scaled to x10).

Instruction counts do not depend on the machine's load, as wall time does.
Each benchmark runs one iteration (--benchmark_min_time=0 for those that do
not fix their own count).

    bench/crescimento.py [--build build] [--casos REGEX] [--saida FILE.md]

Cases whose 10n run takes many minutes under callgrind are marked "longo" and
left out unless --longos is given.
"""
import argparse
import math
import os
import re
import subprocess
import sys
import tempfile

# (case, benchmark binary, benchmark name, n argument, 10n argument, long run)
# An argument is the text after "NAME/" in the benchmark's own name.
CASOS = [
    ("Booleans: slotted circles united", "bench_booleanas_hachura", "BM_UniaoCirculosComRanhura", "100", "1000", False),
    ("Booleans: Clipper, the same circles at once", "bench_booleanas_hachura", "BM_UniaoCirculosComRanhuraClipper", "100", "1000", False),
    ("Booleans: squares in a row", "bench_booleanas_hachura", "BM_UniaoQuadradosEmFila", "100", "1000", False),
    ("Hatching with islands", "bench_booleanas_hachura", "BM_HachuraComIlhas", "300", "3000", False),
    ("Hatching a sheet that grows with its holes", "bench_booleanas_hachura", "BM_HachuraFurosEmGrade", "1000", "10000", False),
    ("Hatching a sheet that grows with its holes, 10,000 and 100,000", "bench_booleanas_hachura", "BM_HachuraFurosEmGrade", "10000", "100000", True),
    ("Hatching the growing sheet with an offset", "bench_booleanas_hachura", "BM_HachuraFurosEmGradeComOffset", "1000", "10000", False),
    ("Offset of one outline of n elements", "bench_offset", "BM_OffsetEngrenagem", "10000", "100000", False),
    ("Offset parting into n loops", "bench_offset", "BM_OffsetEmLacos", "1000", "10000", False),
    ("Offset of a circle of n short sides", "bench_offset", "BM_OffsetPoligonoRegular", "10000", "100000", False),
    ("NESTAPL at n set points", "bench_encaixe", "BM_ColocarNosPontosDeUmConjunto", "1000", "10000", False),
    ("n APL statements", "bench_encaixe", "BM_AplicacoesUmaAUma", "1000", "10000", False),
    ("Repeat grid of n copies (RAPL)", "bench_encaixe", "BM_RepetirEmGrade", "100", "1000", False),
    ("Cutting with ALL, parts with holes and kerf", "bench_corte", "BM_CorteDePecasComKerf", "200", "2000", False),
    ("Cutting with ALL, 2,000 and 20,000 parts", "bench_corte", "BM_CorteDePecasComKerf", "2000", "20000", True),
    ("Cutting with ALL and piercing, 2,000 and 20,000 parts", "bench_corte", "BM_CorteDePecasComFuracao", "2000", "20000", True),
    ("Cutting with ALL, every part warned (no room for its hole's lead)", "bench_corte", "BM_CorteDePecasAvisadas", "2000", "20000", True),
    ("Clipper: kerf offsets of the same parts", "bench_corte", "BM_KerfDasPecasClipper", "2000", "20000", False),
    ("Cut order, nearest first", "bench_corte", "BM_OrdemDeCorte", "1000/0", "10000/0", False),
    ("Cut order, least X", "bench_corte", "BM_OrdemDeCorte", "1000/-1", "10000/-1", False),
    ("Cutting with entry points", "bench_corte", "BM_CorteComPontosDeEntrada", "500", "5000", False),
    ("Cutting n nested outlines of 64 sides, 2 apart (the cut alone)", "bench_corte", "BM_CorteDeContornosAninhados", "100", "1000", False),
    ("Cutting a plate with n long diagonal slots (the cut alone)", "bench_corte", "BM_CorteDeRasgosDiagonaisNaPlaca", "100", "1000", False),
    ("Cutting a plate of pieces that miss, a hole near its outline, corner loops", "bench_corte", "BM_CorteDePlacaDePecasSoltasComLacos", "500", "5000", False),
    ("Cutting a polygon drawn from its points, with kerf", "bench_corte", "BM_CorteDePoligonoComPontos", "1000", "10000", False),
    ("Entry search: points measured against the sides near them", "bench_corte", "BM_LadosProximosDoPoligono", "1000", "10000", False),
    ("PRF3 records (n rectangles stored and cut)", "bench_corte", "BM_CorteDeRetangulos", "1000", "10000", False),
    ("DEL of a list", "bench_listas", "BM_ApagarLista", "10000", "100000", False),
    ("DEL one by one", "bench_listas", "BM_ApagarUmAUm", "10000", "100000", False),
    ("CLIP0 at program level", "bench_listas", "BM_Clip0NoPrograma", "5000", "50000", False),
    ("Bank look-up PFCAT", "bench_banco", "BM_PerfilDoBancoPorNome", "5000", "50000", False),
    ("Dimension table per line", "bench_listas", "BM_CotasELinhas", "4000", "40000", False),
    ("STOP of n points", "bench_listas", "BM_PontosDeParada", "300", "3000", False),
    ("PFCP of n lines", "bench_listas", "BM_PontosDeSincronismo", "300", "3000", False),
    ("PFCP of n lines on arcs", "bench_listas", "BM_PontosDeSincronismoNoArco", "300", "3000", False),
    ("Element tables to 1M", "bench_elementos", "BM_GuardarPontosERetas", "100000", "1000000", False),
    ("Program of 100k statements, in process", "bench_geometria_programa", "BM_ProgramaGeometria", "10000", "100000", False),
    ("Program of 1M statements, in process", "bench_geometria_programa", "BM_ProgramaGeometria", "100000", "1000000", True),
    ("Memory per element (stores)", "bench_armazens", "BM_BytesPorElemento", "600000", "1000000", True),
    ("Document tree of n nodes", "bench_armazens", "BM_BytesPorNoArvore", "100000", "1000000", True),
    ("Box index filing n line slots", "bench_armazens", "BM_BytesIndicePorSlot", "100000", "1000000", True),
    ("ISO translation", "bench_dxf", "BM_TraduzirISO", "100000", "1000000", False),
    ("ISO import", "bench_dxf", "BM_ImportarISO", "100000", "1000000", True),
    ("ISO read-back", "bench_leitor_iso", "BM_LeituraISO", "100000", "1000000", False),
    ("GPF: a drawing of segments shorter than the joining tolerance", "bench_gpf_segmentos_curtos", "BM_GPFSegmentosCurtos", "400", "4000", False),
    ("GPF: plates with holes, each outline its own profile", "bench_perfis_dxf", "BM_PerfisDeDesenhoImportado", "50", "500", False),
    ("GPF: wavy outlines of 250 short sides each", "bench_perfis_dxf", "BM_PerfisDeDesenhoAchatado", "20", "200", False),
    ("GPF: one open zigzag chained from its middle", "bench_perfis_dxf", "BM_PerfisDeOutlineAberto", "500", "5000", False),
    ("GPF: pairs of crossing squares, every outline named", "bench_perfis_dxf", "BM_PerfisDeContornosCruzados", "250", "2500", False),
    ("GPF and cut: one plate with n holes (circles and hexagons)", "bench_perfis_dxf", "BM_PlacaComFurosCortada", "200", "2000", False),
    ("GPF and cut: long diagonal parts beside squares whose lines miss", "bench_perfis_dxf", "BM_DiagonaisCortadasJuntoDeQuadradosSoltos", "100", "1000", False),
    ("GPF and cut: plates of lines split by dividers, every line missing, parts in and beside them, U shapes on parts' sides", "bench_perfis_dxf", "BM_PlacasDeLinhasSoltasComDivisoria", "200", "2000", False),
    ("GPF: square plates in rows sharing their sides' carriers", "bench_perfis_dxf", "BM_PerfisDePecasAlinhadas", "500", "5000", False),
    ("GPF: squares sharing their sides, each drawn whole", "bench_perfis_dxf", "BM_PerfisDeQuadradosEncostados", "250", "2500", False),
    ("GPF: rows of squares split by dividers drawn once", "bench_perfis_dxf", "BM_PerfisDeFilasComDivisorias", "250", "2500", False),
    ("GPF: a hatching exploded into slanted lines", "bench_perfis_dxf", "BM_PerfisDeHachuraExplodida", "400", "4000", False),
    ("GPF: lines drawn over each other", "bench_perfis_dxf", "BM_PerfisDeLinhasRepetidas", "1000", "10000", False),
    ("GPF: lines drawn from one point", "bench_perfis_dxf", "BM_PerfisDeLinhasDeUmPonto", "400", "4000", False),
    ("GPF: lines drawn through one point, in a random order", "bench_perfis_dxf", "BM_PerfisDeLinhasCruzadasNumPonto", "1000", "10000", False),
    ("GPF: lines drawn through one point, 2,000 and 20,000", "bench_perfis_dxf", "BM_PerfisDeLinhasCruzadasNumPonto", "2000", "20000", True),
    ("GPF: ten bundles of lines through their points", "bench_perfis_dxf", "BM_PerfisDeFeixesCruzados", "1000", "10000", False),
    ("GPF: ten bundles of lines through their points beside a hatching", "bench_perfis_dxf", "BM_PerfisDeFeixesComHachura", "1000", "10000", False),
    ("GPF: ten bundles beside a hatching, centred on its lines' carriers", "bench_perfis_dxf", "BM_PerfisDeFeixesEmLinhaComHachura", "1000", "10000", False),
    ("GPF: spokes from one point, random order, coordinates in full", "bench_raios_estrelas", "BM_RaiosDeUmPontoGPF", "1000/0", "10000/0", False),
    ("GPF: spokes from one point, random order, six decimals", "bench_raios_estrelas", "BM_RaiosDeUmPontoGPF", "1000/6", "10000/6", False),
    ("GPF: spokes from one point, random order, four decimals", "bench_raios_estrelas", "BM_RaiosDeUmPontoGPF", "1000/4", "10000/4", False),
    ("GPF: lines through one point, six decimals", "bench_raios_estrelas", "BM_EstrelaCruzadaGPF", "1000/6", "10000/6", False),
    ("GPF: lines through one point, four decimals", "bench_raios_estrelas", "BM_EstrelaCruzadaGPF", "1000/4", "10000/4", False),
    ("CLIP4: lines through one point, six decimals", "bench_raios_estrelas", "BM_EstrelaCruzadaCLIP4", "1000/6", "10000/6", False),
    ("CLIP4: lines through one point, four decimals", "bench_raios_estrelas", "BM_EstrelaCruzadaCLIP4", "1000/4", "10000/4", False),
    ("PF2, PF1, RPn: a closed outline repeated", "bench_raios_estrelas", "BM_RepeticaoPerfilFechado", "1000", "10000", False),
    ("PF2, PF1, RPn, A60: a closed outline repeated turning, then cut", "bench_raios_estrelas", "BM_RepeticaoRodadaCortada", "100", "1000", True),
    ("Cutting plates whose neighbours come near every lead", "bench_corte", "BM_CorteComFolgaEntreVizinhas", "200", "2000", False),
    ("GPF and cut: a topographic map, n nested contours of 2,000 points", "bench_contencao", "BM_MapaTopograficoCortado", "4/2000", "40/2000", False),
    ("GPF and cut: a topographic map, n nested contours of 500 points", "bench_contencao", "BM_MapaTopograficoCortado", "5/500", "50/500", False),
    ("GPF and cut: a topographic map, 10 nested contours of m points", "bench_contencao", "BM_MapaTopograficoDeMPontosCortado", "200/10", "2000/10", False),
    ("GPF and cut: n nested contours of 100 points", "bench_contencao", "BM_ContornosAninhadosCortados", "10/100", "100/100", False),
    ("GPF and cut: 10 nested contours of m points", "bench_contencao", "BM_ContornosDeMPontosCortados", "100/10", "1000/10", False),
    ("GPF and cut: n holes of 64 points in an outline of 4,096 sides", "bench_contencao", "BM_FurosNaPlacaCortados", "50/64/1", "500/64/1", False),
    ("GPF and cut: a plate with n holes of 8 points", "bench_contencao", "BM_FurosNaPlacaCortados", "50/8/0", "500/8/0", False),
    ("GPF and cut: a plate with n holes of 64 points", "bench_contencao", "BM_FurosNaPlacaCortados", "50/64/0", "500/64/0", False),
    ("GPF and cut: a plate with n holes of 512 points", "bench_contencao", "BM_FurosNaPlacaCortados", "50/512/0", "500/512/0", True),
    ("GPF and cut: a spiral of n concentric rings", "bench_contencao", "BM_EspiraisDeAneisCortadas", "20", "200", False),
    ("GPF and cut: diagonal hatching slots inside a plate", "bench_contencao", "BM_HachuraDiagonalNaPlacaCortada", "100", "1000", False),
    ("GPF: concentric 64-gons (nested boxes)", "bench_perfis_dxf", "BM_PerfisDePoligonosConcentricos", "100", "1000", False),
    ("GPF: concentric circles", "bench_perfis_dxf", "BM_PerfisDeCirculosConcentricos", "100", "1000", False),
    ("GPF: thin strips along the diagonal, 1 apart", "bench_perfis_dxf", "BM_PerfisDeFaixasDiagonais", "100", "1000", False),
    ("GPF: a hatching of 45-degree lines 0.25 apart", "bench_perfis_dxf", "BM_PerfisDeHachuraDiagonal", "200", "2000", False),
    ("GPF: lines through one point, four decimals, 500 and 5,000", "bench_perfis_dxf", "BM_PerfisDeEstrelaArredondada", "500/4", "5000/4", False),
    ("GPF: lines through one point, six decimals, 500 and 5,000", "bench_perfis_dxf", "BM_PerfisDeEstrelaArredondada", "500/6", "5000/6", False),
    ("GPF: a plate with holes of 512 points", "bench_perfis_dxf", "BM_PerfisDePlacaComFurosDe512Pontos", "50", "500", False),
    ("GPF: a pie of wedges whose tips miss each other within the tolerance", "bench_perfis_dxf", "BM_PerfisDeLequeArredondado", "200", "2000", False),
    ("GPF: long diagonal slots", "bench_perfis_dxf", "BM_PerfisDeRasgosDiagonais", "100", "1000", False),
    ("GPF: long diagonal slots inside a plate", "bench_perfis_dxf", "BM_PerfisDeRasgosDiagonaisNaPlaca", "100", "1000", False),
    ("GPF: n nested contours of 100 points", "bench_contencao", "BM_ContornosAninhadosImportados", "10/100", "100/100", False),
    ("GPF: 10 nested contours of m points", "bench_contencao", "BM_ContornosDeMPontosImportados", "100/10", "1000/10", False),
    ("GPF: a spiral of n concentric rings", "bench_contencao", "BM_EspiraisDeAneisImportadas", "20", "200", False),
    ("DXF export: a star of lines through one point", "bench_dxf", "BM_ExportarDXFNumLugar", "1000/0", "10000/0", False),
    ("DXF export: a circle drawn as n arcs", "bench_dxf", "BM_ExportarDXFNumLugar", "1000/1", "10000/1", False),
    ("Metafile picture: circles and arcs kept whole", "bench_imagem_vetorial", "BM_MetarquivoArcos", "1000/0", "10000/0", False),
    ("Metafile picture: a tilted view's arcs of ellipses", "bench_imagem_vetorial", "BM_MetarquivoArcos", "1000/40", "10000/40", False),
    ("Printed page to PDF: circles and arcs as curves", "bench_imagem_vetorial", "BM_PaginaImpressaArcos", "1000", "10000", False),
]


def instrucoes(binario, filtro, fixo):
    with tempfile.TemporaryDirectory() as pasta:
        saida = os.path.join(pasta, "cg.out")
        comando = ["valgrind", "--tool=callgrind", "--callgrind-out-file=" + saida, binario,
                   "--benchmark_filter=" + filtro]
        if not fixo:
            comando.append("--benchmark_min_time=0")
        # The benchmarks link the window layer; without a display they must
        # still start, or the count is only the failed start-up's.
        ambiente = dict(os.environ)
        ambiente.setdefault("QT_QPA_PLATFORM", "offscreen")
        r = subprocess.run(comando, capture_output=True, text=True, env=ambiente)
        if r.returncode != 0:
            raise RuntimeError("the benchmark did not run: " + " ".join(comando) + "\n" + r.stderr[-2000:])
        achado = re.search(r"Collected : (\d+)", r.stderr)
        if not achado:
            raise RuntimeError("no count from " + " ".join(comando) + "\n" + r.stderr[-2000:])
        if filtro != "^$" and "Failed to match" in r.stdout + r.stderr:
            raise RuntimeError("no benchmark matches " + filtro)
        if "error_occurred" in r.stdout or "ERROR OCCURRED" in r.stdout:
            raise RuntimeError("the benchmark failed: " + filtro + "\n" + r.stdout[-2000:])
        return int(achado.group(1))


def iteracoes_fixas(fonte, nome):
    """Whether the benchmark fixes its own iteration count."""
    try:
        texto = open(fonte).read()
    except OSError:
        return False
    m = re.search(r"BENCHMARK\(" + re.escape(nome) + r"\)([^;]*);", texto)
    return bool(m and "Iterations(" in m.group(1))


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--build", default="build")
    ap.add_argument("--casos", default="", help="only the cases whose benchmark or case name matches")
    ap.add_argument("--longos", action="store_true", help="also the cases marked long")
    ap.add_argument("--saida", default="", help="also write the table to this file")
    a = ap.parse_args()
    raiz = os.path.dirname(os.path.abspath(__file__))
    base = {}
    linhas = ["| case | benchmark | n | 10n | instructions n | instructions 10n | growth | status |",
              "|---|---|---|---|---|---|---|---|"]
    print("\n".join(linhas), flush=True)
    for caso, binario, nome, n, n10, longo in CASOS:
        if a.casos and not re.search(a.casos, caso + " " + nome):
            continue
        caminho = os.path.join(a.build, "bench", binario)
        if longo and not a.longos:
            linha = f"| {caso} | {nome} | {n} | {n10} | | | | long, not run (--longos) |"
        elif not os.path.exists(caminho):
            linha = f"| {caso} | {nome} | {n} | {n10} | | | | no {binario} built |"
        else:
            try:
                if caminho not in base:
                    base[caminho] = instrucoes(caminho, "^$", False)
                fixo = iteracoes_fixas(os.path.join(raiz, binario + ".cpp"), nome)
                i1 = instrucoes(caminho, "^" + nome + "/" + n + "(/|$)", fixo) - base[caminho]
                i10 = instrucoes(caminho, "^" + nome + "/" + n10 + "(/|$)", fixo) - base[caminho]
                # Growth per x10 of the input, for a pair whose sizes are
                # not ten apart too.
                passo = int(n10.split("/")[0]) / int(n.split("/")[0])
                g = (i10 / i1) ** (1 / math.log10(passo)) if i1 > 0 and i10 > 0 else float("inf")
                estado = "linear" if g <= 12 else "OVER x12"
                linha = f"| {caso} | {nome} | {n} | {n10} | {i1:,} | {i10:,} | x{g:.1f} | {estado} |"
            except RuntimeError as e:
                linha = f"| {caso} | {nome} | {n} | {n10} | | | | failed: {str(e).splitlines()[0]} |"
        print(linha, flush=True)
        linhas.append(linha)
    if a.saida:
        with open(a.saida, "w") as f:
            f.write("\n".join(linhas) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())

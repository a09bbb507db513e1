#!/usr/bin/env python3
"""Writes drawings whose outlines nest, as users draw them, with the program
that imports and cuts them, for timing the release driver (tests/kvc-run) and
comparing its ISO output from one build to another.

    bench/desenhos_aninhados.py mapa  PASTA [--n 40] [--m 2000] [--casas 4]
    bench/desenhos_aninhados.py placa PASTA [--n 500] [--m 512] [--casas 6]

"mapa": a topographic map, n nested wobbly contour lines of m points each,
closed LWPOLYLINEs 3 apart. "placa": a rectangular plate with n round holes
of m points each in a grid. Each writes NAME.dxf and NAME.kvc into PASTA
(NAME is "mapa_N_M" or "placa_N_M"); the program imports the drawing with
its profiles and cuts every outline with a kerf:

    kvc-run --iso out.iso PASTA/NAME.kvc
"""
import argparse
import math
import os
import sys

CORTE = "TOOL, D0.2, LASER\r\nCUT1 = ALL, OFF0.1, RGT\r\n"


def par(saida, codigo, valor):
    saida.append(f"{codigo}\r\n{valor}\r\n")


def polilinha(saida, pontos, casas):
    par(saida, 0, "LWPOLYLINE")
    par(saida, 8, "0")
    par(saida, 90, str(len(pontos)))
    par(saida, 70, "1")
    for x, y in pontos:
        par(saida, 10, f"{x:.{casas}f}")
        par(saida, 20, f"{y:.{casas}f}")


def mapa(n, m, casas):
    saida = []
    par(saida, 0, "SECTION")
    par(saida, 2, "ENTITIES")
    for k in range(n):
        r, fase = 10 + 3 * k, 0.3 * k
        pontos = []
        for j in range(m):
            a = 2 * math.pi * j / m
            raio = r + 0.6 * math.sin(9 * a + fase) + 0.3 * math.sin(23 * a)
            pontos.append((500 + raio * math.cos(a), 400 + raio * math.sin(a)))
        polilinha(saida, pontos, casas)
    par(saida, 0, "ENDSEC")
    par(saida, 0, "EOF")
    return "".join(saida)


def placa(n, m, casas):
    colunas = max(1, math.ceil(math.sqrt(n)))
    linhas = (n + colunas - 1) // colunas
    largura, altura = 10.0 * colunas + 10, 10.0 * linhas + 10
    saida = []
    par(saida, 0, "SECTION")
    par(saida, 2, "ENTITIES")
    polilinha(saida, [(0, 0), (largura, 0), (largura, altura), (0, altura)], casas)
    for k in range(n):
        x, y = 10.0 + 10.0 * (k % colunas), 10.0 + 10.0 * (k // colunas)
        polilinha(saida, [(x + 3 * math.cos(2 * math.pi * j / m), y + 3 * math.sin(2 * math.pi * j / m))
                          for j in range(m)], casas)
    par(saida, 0, "ENDSEC")
    par(saida, 0, "EOF")
    return "".join(saida)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("tipo", choices=["mapa", "placa"])
    ap.add_argument("pasta")
    ap.add_argument("--n", type=int)
    ap.add_argument("--m", type=int)
    ap.add_argument("--casas", type=int)
    a = ap.parse_args()
    if a.tipo == "mapa":
        n, m, casas = a.n or 40, a.m or 2000, a.casas or 4
        texto = mapa(n, m, casas)
    else:
        n, m, casas = a.n or 500, a.m or 512, a.casas or 6
        texto = placa(n, m, casas)
    nome = f"{a.tipo}_{n}_{m}"
    os.makedirs(a.pasta, exist_ok=True)
    with open(os.path.join(a.pasta, nome + ".dxf"), "w", newline="") as f:
        f.write(texto)
    with open(os.path.join(a.pasta, nome + ".kvc"), "w", newline="") as f:
        f.write(f'DXF, "{nome}.dxf", NDT, GPF\r\n' + CORTE + "END\r\n")
    print(os.path.join(a.pasta, nome + ".kvc"))
    return 0


if __name__ == "__main__":
    sys.exit(main())

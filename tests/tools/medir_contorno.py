#!/usr/bin/env python3
"""Measures the outlines a program leaves against a shape worked out by hand.

Runs kvc-run on a program with --dxf (and the arguments of NAME.args), reads
the closed outlines of the DXF file it wrote and checks them against the shape
NAME.contorno describes (JSON), by plain distance formulas written here,
independently of the program's own geometry:

  {"distancia": d, "lacos": n, "tolerancia": t,
   "formas": [{"retangulo": [x0, y0, x1, y1]}, {"circulo": [cx, cy, r]}, ...]}

The shape is the union of the forms. Every outline is sampled densely and each
sample must lie outside the shape at distance d (within t); the outlines must be
n, and the area they enclose must be that of the points within d of the shape
(counted on a fine grid), so that no part of the grown shape is left out.
Exit status 0 when every check holds; the failures are printed.
"""
import json
import math
import os
import shlex
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from medir_percurso import ler_dxf, segmentos_de_laco  # noqa: E402

PASSO = 0.005


def distancia_retangulo(f, x, y):
    """Signed distance from a rectangle: negative inside."""
    x0, y0, x1, y1 = f
    dx = max(x0 - x, 0.0, x - x1)
    dy = max(y0 - y, 0.0, y - y1)
    if dx > 0 or dy > 0:
        return math.hypot(dx, dy)
    return -min(x - x0, x1 - x, y - y0, y1 - y)


def distancia_forma(formas, x, y):
    """Distance from the union of the forms (exact outside it)."""
    melhor = math.inf
    for forma in formas:
        if 'retangulo' in forma:
            d = distancia_retangulo(forma['retangulo'], x, y)
        else:
            cx, cy, r = forma['circulo']
            d = math.hypot(x - cx, y - cy) - r
        melhor = min(melhor, d)
    return melhor


def amostras(seg):
    if seg[0] == 'L':
        (x0, y0), (x1, y1) = seg[1], seg[2]
        n = max(1, int(math.hypot(x1 - x0, y1 - y0) / PASSO))
        return [(x0 + (x1 - x0) * k / n, y0 + (y1 - y0) * k / n) for k in range(n + 1)]
    _, (cx, cy), r, a0, varredura = seg
    n = max(1, int(abs(varredura) * r / PASSO))
    return [(cx + r * math.cos(a0 + varredura * k / n), cy + r * math.sin(a0 + varredura * k / n))
            for k in range(n + 1)]


def area(pontos):
    return abs(sum(pontos[i][0] * pontos[i - 1][1] - pontos[i - 1][0] * pontos[i][1]
                   for i in range(len(pontos)))) / 2


def main():
    if len(sys.argv) != 3:
        raise SystemExit('usage: medir_contorno.py KVC-RUN PROGRAM.kvc')
    ferramenta, programa = sys.argv[1], sys.argv[2]
    base = os.path.splitext(programa)[0]
    with open(base + '.contorno') as f:
        caso = json.load(f)
    extras = []
    if os.path.exists(base + '.args'):
        with open(base + '.args') as f:
            extras = shlex.split(f.readline())
    with tempfile.TemporaryDirectory() as pasta:
        dxf = os.path.join(pasta, 'saida.dxf')
        subprocess.run([ferramenta, '--dxf', dxf] + extras + [programa], check=False,
                       stdout=subprocess.DEVNULL)
        if not os.path.exists(dxf):
            raise SystemExit('the run wrote no DXF file')
        lacos = ler_dxf(dxf)
    formas, d = caso['formas'], caso['distancia']
    tolerancia = caso.get('tolerancia', 0.002)
    falhas = []
    if len(lacos) != caso['lacos']:
        falhas.append(f'{len(lacos)} outlines, {caso["lacos"]} expected')
    area_lacos = 0.0
    for n, laco in enumerate(lacos):
        pontos = []
        for seg in segmentos_de_laco(laco):
            pontos.extend(amostras(seg))
        pior = max(pontos, key=lambda p: abs(distancia_forma(formas, *p) - d))
        erro = distancia_forma(formas, *pior) - d
        if abs(erro) > tolerancia:
            falhas.append(f'outline {n}: ({pior[0]:.4f}, {pior[1]:.4f}) lies {d + erro:.4f} from the shape, not {d}')
        area_lacos += area(pontos)
    # The points within d of the shape, counted on a grid over its box.
    x0 = min(f['retangulo'][0] if 'retangulo' in f else f['circulo'][0] - f['circulo'][2] for f in formas) - d - 1
    y0 = min(f['retangulo'][1] if 'retangulo' in f else f['circulo'][1] - f['circulo'][2] for f in formas) - d - 1
    x1 = max(f['retangulo'][2] if 'retangulo' in f else f['circulo'][0] + f['circulo'][2] for f in formas) + d + 1
    y1 = max(f['retangulo'][3] if 'retangulo' in f else f['circulo'][1] + f['circulo'][2] for f in formas) + d + 1
    passo = 0.04
    dentro = 0
    nx, ny = int((x1 - x0) / passo), int((y1 - y0) / passo)
    for i in range(nx):
        x = x0 + (i + 0.5) * passo
        for j in range(ny):
            if distancia_forma(formas, x, y0 + (j + 0.5) * passo) <= d:
                dentro += 1
    esperada = dentro * passo * passo
    if abs(area_lacos - esperada) > 0.005 * esperada:
        falhas.append(f'the outlines enclose {area_lacos:.3f}, the grown shape {esperada:.3f}')
    for falha in falhas:
        print(falha)
    print(f'{len(lacos)} outlines, area {area_lacos:.3f} (grid {esperada:.3f})')
    return 1 if falhas else 0


if __name__ == '__main__':
    sys.exit(main())

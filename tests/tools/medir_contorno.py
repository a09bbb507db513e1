#!/usr/bin/env python3
"""Measures the outlines a program leaves against a shape worked out by hand.

Runs kvc-run on a program with --dxf (and the arguments of NAME.args), reads
the LINEs and ARCs of the DXF file it wrote (by a reader of its own), chains
them into closed outlines and checks them against the shape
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

PASSO = 0.005
JUNTA = 1e-4           # how near two ends must be to join


def ler_entidades(caminho):
    """The LINEs and ARCs of a DXF file as point lists along each entity
    (an ARC runs anticlockwise from its start angle to its end angle)."""
    with open(caminho, encoding='utf-8', errors='replace') as f:
        linhas = [l.strip() for l in f.read().splitlines()]
    pares = list(zip(linhas[0::2], linhas[1::2]))
    trechos = []
    i = 0
    while i < len(pares):
        codigo, valor = pares[i]
        i += 1
        if codigo != '0' or valor not in ('LINE', 'ARC'):
            continue
        g = {}
        while i < len(pares) and pares[i][0] != '0':
            g[pares[i][0]] = pares[i][1]
            i += 1
        if valor == 'LINE':
            x0, y0, x1, y1 = (float(g[c]) for c in ('10', '20', '11', '21'))
            n = max(1, int(math.hypot(x1 - x0, y1 - y0) / PASSO))
            trechos.append([(x0 + (x1 - x0) * k / n, y0 + (y1 - y0) * k / n) for k in range(n + 1)])
        else:
            cx, cy, r = float(g['10']), float(g['20']), float(g['40'])
            a0, a1 = math.radians(float(g['50'])), math.radians(float(g['51']))
            varredura = (a1 - a0) % (2 * math.pi) or 2 * math.pi
            n = max(1, int(varredura * r / PASSO))
            trechos.append([(cx + r * math.cos(a0 + varredura * k / n), cy + r * math.sin(a0 + varredura * k / n))
                            for k in range(n + 1)])
    return trechos


def juntar(trechos):
    """The entities chained end to start (either way round) into closed
    outlines, each a point list; an end that meets nothing leaves an open one."""
    restantes = list(trechos)
    lacos, abertos = [], 0
    while restantes:
        laco = list(restantes.pop(0))
        while True:
            fim = laco[-1]
            if math.dist(fim, laco[0]) < JUNTA and len(laco) > 2:
                lacos.append(laco)
                break
            for k, t in enumerate(restantes):
                if math.dist(fim, t[0]) < JUNTA:
                    laco.extend(t[1:])
                    break
                if math.dist(fim, t[-1]) < JUNTA:
                    laco.extend(reversed(t[:-1]))
                    break
            else:
                abertos += 1
                break
            restantes.pop(k)
    return lacos, abertos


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
        lacos, abertos = juntar(ler_entidades(dxf))
    formas, d = caso['formas'], caso['distancia']
    tolerancia = caso.get('tolerancia', 0.002)
    falhas = []
    if len(lacos) != caso['lacos'] or abertos:
        falhas.append(f'{len(lacos)} closed outlines and {abertos} open, {caso["lacos"]} closed expected')
    area_lacos = 0.0
    for n, pontos in enumerate(lacos):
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

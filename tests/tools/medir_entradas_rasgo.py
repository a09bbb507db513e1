#!/usr/bin/env python3
"""Measures the leads of narrow slots whose long sides are drawn as many short
lines, over a table of cases: sides in 1, 10, 100 and 1,000 lines, square and
round ends, every lead kind, lead lengths that fit the slot and one that does
not, the slot as a hole in a plate and as a part of its own, cut with a kerf.

Each case is drawn (points and lines, or a DXF polyline with a point at each
vertex) and cut by kvc-run;
its ISO program is followed like a machine follows it and measured against
the drawing by medir_percurso's own formulas (independent of the program's
geometry):

  - no sample of any cut, leads included, comes nearer an outline than
    kerf/2 - 0.001, and none lies in the material;
  - each lead is as long as asked: the pierce point lies the lead's length
    from the place where the path reaches the cut contour (a straight lead's
    length, an arc's or a drop's radius); a slot's lead that is shorter was
    reported ("Lead too long for the contour"), the plate's never is.

usage: medir_entradas_rasgo.py KVC-RUN
"""
import math
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import medir_percurso as mp  # noqa: E402

mp.PASSO = 0.02
KERF = 0.2
LARGURA, COMPRIMENTO = 1.5, 30.0
CENTRO = (20.0, 4.0)
PLACA = [(0.0, 0.0, 0.0), (40.0, 0.0, 0.0), (40.0, 8.0, 0.0), (0.0, 8.0, 0.0)]
AVISO = 'Lead too long for the contour'


def rasgo(pedacos, redondo):
    """The slot's outline, counter-clockwise, as (x, y, bulge) vertices: the
    long sides split into `pedacos` lines, the ends square or half circles."""
    cx, cy = CENTRO
    r = LARGURA / 2
    recuo = r if redondo else 0.0
    x0, x1 = cx - COMPRIMENTO / 2 + recuo, cx + COMPRIMENTO / 2 - recuo
    curva = 1.0 if redondo else 0.0
    baixo = [(x0 + (x1 - x0) * k / pedacos, cy - r, curva if k == pedacos else 0.0) for k in range(pedacos + 1)]
    cima = [(x1 - (x1 - x0) * k / pedacos, cy + r, curva if k == pedacos else 0.0) for k in range(pedacos + 1)]
    return baixo + cima


def dxf(laco):
    linhas = ['0', 'SECTION', '2', 'ENTITIES', '0', 'LWPOLYLINE', '8', '0', '90', str(len(laco)), '70', '1']
    for x, y, b in laco:
        linhas += ['10', repr(x), '20', repr(y)] + (['42', repr(b)] if b else [])
    return '\n'.join(linhas + ['0', 'ENDSEC', '0', 'EOF']) + '\n'


def programa(laco, furo, tipo, comprimento, pasta):
    """The slot as profile 1 and the plate as profile 2, and their cut. A
    slot with square ends is drawn as points and lines; one with round ends
    is read from a DXF polyline, with a drawing point at every vertex as the
    lines' points would leave them (the points near the contour are where a
    cut looks for its entry first)."""
    linhas = []
    n = len(laco)
    if any(b for _, _, b in laco):
        with open(os.path.join(pasta, 'rasgo.dxf'), 'w') as f:
            f.write(dxf(laco))
        linhas.append('DXF, "rasgo.dxf", NDT, GPF')
    for i, (x, y, _) in enumerate(laco, 1):
        linhas.append(f'P{i} = X{x!r}, Y{y!r}')
    if not any(b for _, _, b in laco):
        for i in range(n):
            linhas.append(f'L{i + 1} = P{i + 1}, P{(i + 1) % n + 1}')
        linhas.append('PF1, ' + ', '.join(f'L{i + 1}' for i in range(n)))
    if furo:
        linhas.append(f'P{n + 1} = X{PLACA[0][0]!r}, Y{PLACA[0][1]!r}')
        linhas.append(f'PF2, PFRET, B{PLACA[1][0] - PLACA[0][0]!r}, H{PLACA[2][1] - PLACA[0][1]!r}, P{n + 1}')
    alvo = '-PF1, PF2' if furo else 'PF1'
    linhas += ['BLANK, W1000, H500, DP5', f'TOOL, D{KERF!r}, PLASMA',
               f'CUT1 = {alvo}, OFF{KERF / 2!r}, RGT, {tipo}{comprimento!r}', 'END']
    return '\n'.join(linhas) + '\n'


def cortes_do_iso(caminho):
    """The cuts as sample lists, each with its pierce point first."""
    movimentos = mp.ler_iso(caminho)
    return mp.contornos(movimentos)


def comprimento_lead(desenho, corte):
    """How far the pierce point lies from the place where the path first
    reaches the cut contour (within kerf/2 of an outline)."""
    x0, y0 = corte[0]
    for x, y in corte:
        if desenho.distancia(x, y) <= KERF / 2 + 0.001:
            return math.hypot(x - x0, y - y0)
    return math.inf


def medir_caso(ferramenta, pasta, pedacos, redondo, tipo, comprimento, furo):
    laco = rasgo(pedacos, redondo)
    lacos = [laco] + ([PLACA] if furo else [])
    entrada = os.path.join(pasta, 'rasgo.kvc')
    with open(entrada, 'w') as f:
        f.write(programa(laco, furo, tipo, comprimento, pasta))
    iso = os.path.join(pasta, 'rasgo.iso')
    if os.path.exists(iso):
        os.remove(iso)
    saida = subprocess.run([ferramenta, '--iso', iso, entrada], capture_output=True, text=True)
    if not os.path.exists(iso):
        return ['the run wrote no ISO program: ' + saida.stdout[-300:]]
    desenho = mp.Desenho(lacos, (), KERF / 2)
    cortes = cortes_do_iso(iso)
    distancias = [[desenho.distancia(x, y) for x, y in c] for c in cortes]
    falhas = mp.medir(desenho, cortes, distancias, KERF / 2, len(lacos))
    # An arc or drop lead-out ends beside the contour, not on it.
    if tipo in ('ARC', 'DROP'):
        falhas = [f for f in falhas if 'does not close' not in f]
    avisado = any(AVISO in linha and 'PF1' in linha for linha in saida.stdout.splitlines())
    # The hole is cut first, then the plate.
    for k, corte in enumerate(cortes):
        e_rasgo = k == 0
        lead = comprimento_lead(desenho, corte)
        if lead < comprimento - 0.002 and not (e_rasgo and avisado):
            quem = 'the slot' if e_rasgo else 'the plate'
            falhas.append(f"{quem}'s lead is {lead:.4f} long, {comprimento} asked, and nothing was said")
    if avisado and cortes and comprimento_lead(desenho, cortes[0]) >= comprimento - 0.002:
        falhas.append('the slot was reported too narrow for its lead, yet got it whole')
    return falhas


def main():
    if len(sys.argv) != 2:
        raise SystemExit('usage: medir_entradas_rasgo.py KVC-RUN')
    ferramenta = sys.argv[1]
    casos = []
    for pedacos in (1, 10, 100, 1000):
        for redondo in (False, True):
            for tipo in ('LINE', 'ARC', 'DROP', 'HALFDROP'):
                # Lengths that fit across the slot's kerf path (1.3 wide) and
                # one that fits nowhere across it; outside, a long one.
                for comprimento in (0.5, 1.2, 3):
                    casos.append((pedacos, redondo, tipo, comprimento, True))
                casos.append((pedacos, redondo, tipo, 3, False))
    falhas = 0
    with tempfile.TemporaryDirectory() as pasta:
        for caso in casos:
            pedacos, redondo, tipo, comprimento, furo = caso
            nome = (f'{pedacos} pieces, {"round" if redondo else "square"} ends, {tipo}{comprimento}, '
                    f'{"hole" if furo else "part"}')
            for f in medir_caso(ferramenta, pasta, *caso)[:3]:
                print(f'FAIL {nome}: {f}')
                falhas += 1
    print(f'{len(casos)} cases, {falhas} failures')
    sys.exit(1 if falhas else 0)


if __name__ == '__main__':
    main()

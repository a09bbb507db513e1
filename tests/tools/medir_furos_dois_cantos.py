#!/usr/bin/env python3
"""Cuts plates whose holes have two corners (a half disc, a D-shaped shaft
hole, a circular segment of any sweep, a lens of two arcs) and measures every
cutting move exactly against every outline.

usage: medir_furos_dois_cantos.py KVC-RUN [SEED] [CASES]

Each case is a plate with four holes of one shape, each drawn as a closed
polyline from another of its two corners or the other way round, and, now and
then, a hole of the shape too small for the kerf. Radii 3 to 10, kerfs 0.2 to
1. The drawing is written as a DXF file, imported and cut (`DXF, "NAME.dxf",
NDT, GPF`, a tool of the kerf, `CUT1 = ALL, OFF k/2, RGT`), and the ISO
program read back (the measures of medir_folga_vizinhos.py):

  - no cutting move comes nearer than kerf/2 - 0.002 to any outline;
  - every hole whose largest inscribed circle (worked out here: half the
    height of a segment, half the sum of a lens's two heights) is wider than
    the kerf by a margin is gone round, and the plate never cut without it;
    every hole narrower than the kerf is not gone round, and is named.

Exit status 0 when every case holds; the failures are printed with counts.
"""
import math
import os
import random
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import medir_folga_vizinhos as fv  # noqa: E402


def altura(r, varredura):
    """The height of the circular segment of an arc of radius r and sweep
    (degrees) over its chord."""
    return r * (1 - math.cos(math.radians(varredura) / 2))


def varreduras(g, tipo):
    """The sweeps (degrees, counter-clockwise positive) of the two sides."""
    if tipo == 'half disc':
        return 180.0, 0.0
    if tipo == 'D':
        return 300.0, 0.0
    if tipo == 'segment':
        return g.uniform(20, 340), 0.0
    return g.uniform(30, 180), g.uniform(30, 180)


def furo(cx, cy, r, v1, v2, giro):
    """A hole about (cx, cy) whose first side is an arc of radius r: its two
    corners and its inscribed radius."""
    meia = r * math.sin(math.radians(v1) / 2)
    ux, uy = math.cos(giro), math.sin(giro)
    a, b = (cx - meia * ux, cy - meia * uy), (cx + meia * ux, cy + meia * uy)
    inscrito = altura(r, v1) / 2
    if v2:
        r2 = meia / math.sin(math.radians(v2) / 2)
        inscrito = (altura(r, v1) + altura(r2, v2)) / 2
    return a, b, inscrito


def polilinha(a, b, v1, v2, inicio, inverso):
    """The closed polyline of the hole from corner `inicio`, either way."""
    lados = [(a, -v2), (b, -v1)] if inverso else [(a, v1), (b, v2)]
    lados = lados[inicio:] + lados[:inicio]
    return [(p[0], p[1], math.tan(math.radians(v) / 4)) for p, v in lados]


def caso(g):
    kerf = g.uniform(0.2, 1.0)
    tipo = g.choice(['half disc', 'D', 'segment', 'lens'])
    contornos = [[(0, 0, 0), (120, 0, 0), (120, 40, 0), (0, 40, 0)]]
    inscritos = []
    for k, (inicio, inverso) in enumerate([(0, False), (1, False), (0, True), (1, True)]):
        v1, v2 = varreduras(g, tipo)
        giro = g.uniform(0, 2 * math.pi)
        r = g.uniform(3, 10)
        if k == 3 and g.random() < 0.4:
            # Now and then a hole of the shape narrower than the kerf.
            r *= 0.4 * kerf / furo(0, 0, r, v1, v2, giro)[2]
        a, b, ins = furo(15 + 30 * k, 20, r, v1, v2, giro)
        contornos.append(polilinha(a, b, v1, v2, inicio, inverso))
        inscritos.append(ins)
    return tipo, kerf, contornos, inscritos


def main():
    argumentos = fv.ler_argumentos(__doc__)
    if argumentos is None:
        return 2
    ferramenta, semente, casos = argumentos
    g = random.Random(semente)
    falhas = []
    conta = {'perto': 0, 'sem_nome': 0, 'placa_sem_furo': 0, 'demais': 0, 'furo_recusado': 0,
             'furo_estreito_cortado': 0}
    with tempfile.TemporaryDirectory() as pasta:
        for i in range(casos):
            tipo, kerf, contornos, inscritos = caso(g)
            descricao = f'{tipo} plate {i} (kerf {kerf:.3f})'
            # The holes a path fits in must be cut with the plate; the
            # plate is cut round a hole too narrow for the kerf, which is
            # named instead.
            largos = [k for k, ins in enumerate(inscritos) if ins > 1.03 * kerf / 2 + 0.02]
            r = fv.medir(ferramenta, pasta, contornos, kerf, descricao, falhas, conta,
                         furos=[(k + 1, 0) for k in largos])
            if not r:
                continue
            cortados = r[2]
            for k, ins in enumerate(inscritos):
                if k in largos and k + 1 not in cortados:
                    conta['furo_recusado'] += 1
                    falhas.append(f'{descricao}: hole {k + 1} (inscribed radius {ins:.4f}) not cut')
                if ins < kerf / 2 and k + 1 in cortados:
                    conta['furo_estreito_cortado'] += 1
                    falhas.append(f'{descricao}: hole {k + 1} (inscribed radius {ins:.4f}) cut')
    return fv.relatar({'furos': conta}, falhas)


if __name__ == '__main__':
    sys.exit(main())

#!/usr/bin/env python3
"""Cuts slots whose round ends meet their sides nearly in line, and circles
drawn as arcs of nearly one centre, each with a hole of the same kind inside,
and measures the ISO program against the true drawn outlines.

usage: medir_quase_tangentes.py KVC-RUN [raios]

Drawings made here (python3-ezdxf), at widths of 0.4 to 40 mm:

  - a slot as a closed LWPOLYLINE whose ends are segments of bulge b from
    -0.99 to -1 (and +b drawn the other way): at -0.998 the arc meets the
    sides 0.057 degrees off their line; a slot of half the size inside it;
  - a circle drawn as two to six ARCs whose centres part by 0 to 0.001 of
    the diameter (their ends on the circle, each arc through its two ends),
    a circle of half the size inside it;
  - a circle of radius 0.05 to 10 split anywhere into two arcs whose centres
    part by 1e-6 to 1e-3, sharing their two ends (ARCs, and closed
    LWPOLYLINEs of two bulges drawn either way round); the same inside.
    With `raios` also the second ARC of a radius of its own whose ends miss
    the first's by up to twice that (some are still left out, as having no
    path round them, at radii 0.05 and 0.4).

Each drawing is imported and cut (`DXF, "NAME.dxf", NDT, GPF`, a tool of the
kerf, `CUT1 = ALL, OFF k/2, RGT`) with kerfs from a hundredth of the hole's
width to 0.8 of it: every outline is cut (none named as one the kerf leaves
no path round) and no cutting move comes nearer to any outline than
kerf/2 - 0.0015.

Exit status 0 when every case holds; failures are printed with counts.
"""
import math
import os
import random
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import medir_bojos as mb  # noqa: E402

BOJOS = [-1.0, -0.9999, -0.9995, -0.999, -0.998, -0.995, -0.99]
LARGURAS = [0.4, 4.0, 40.0]
DESVIOS = [0.0, 1e-6, 1e-5, 1e-4, 2e-4, 5e-4, 1e-3]
RAIOS_DOIS = [0.05, 0.4, 4.0, 10.0]
PARTES = [10.0, 90.0, 180.0, 250.0, 350.0]
AFASTAMENTOS = [1e-6, 1e-5, 1e-4, 3e-4, 8e-4, 1e-3]


def rasgo(x, y, comprimento, largura, b, sentido):
    """A slot from (x, y): its sides `comprimento` long, its ends of bulge b
    (clockwise for a negative b), run the other way round for `sentido` -1."""
    v = [(x, y + largura, 0.0), (x + comprimento, y + largura, b), (x + comprimento, y, 0.0), (x, y, b)]
    if sentido < 0:
        # The same outline run back: each segment's bulge goes with it, negated.
        n = len(v)
        v = [(v[(n - i) % n][0], v[(n - i) % n][1], -v[(n - i - 1) % n][2]) for i in range(n)]
    return v


def dxf_rasgos(lacos, caminho):
    mb.dxf_lw(lacos, caminho)


def arcos_de_circulo(cx, cy, raio, n, desvio, sorteio):
    """A circle as n arcs: ends on the circle a little off (`desvio` of the
    diameter), each arc through its ends with a centre parting from the
    circle's by up to that much. (entities, outline pieces)"""
    giro = sorteio.uniform(0, 2 * math.pi)
    cantos = []
    for i in range(n):
        a = giro + 2 * math.pi * i / n
        r = raio * (1 + 2 * desvio * sorteio.uniform(-1, 1))
        cantos.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    entidades, pecas = [], []
    for i in range(n):
        p, q = cantos[i], cantos[(i + 1) % n]
        # The centre on the chord's bisector, moved off the circle's centre
        # by up to the deviation.
        mx, my = (p[0] + q[0]) / 2, (p[1] + q[1]) / 2
        c = math.hypot(q[0] - p[0], q[1] - p[1])
        ux, uy = -(q[1] - p[1]) / c, (q[0] - p[0]) / c   # towards the centre (counter-clockwise)
        h = (cx - mx) * ux + (cy - my) * uy + 2 * raio * desvio * sorteio.uniform(-1, 1)
        ox, oy = mx + h * ux, my + h * uy
        rr = math.hypot(p[0] - ox, p[1] - oy)
        a1, a2 = math.atan2(p[1] - oy, p[0] - ox), math.atan2(q[1] - oy, q[0] - ox)
        entidades += ['0', 'ARC', '8', '0', '10', repr(ox), '20', repr(oy), '30', '0.0', '40', repr(rr),
                      '50', repr(math.degrees(a1)), '51', repr(math.degrees(a2))]
        varredura = (a2 - a1) % (2 * math.pi)
        pecas.append(('A', ox, oy, rr, a1, a1 + varredura))
    return entidades, pecas


def dois_arcos(cx, cy, raio, parte, afastamento, forma, sorteio):
    """A circle as two arcs, the first about (cx, cy) from a random angle
    through `parte` degrees, the second back to its start about a centre
    `afastamento` away: through the first's ends (forma 'juntas'), or of a
    radius of its own with its ends where its circle meets the rays to the
    first's ends ('raios'). (first, second) as (centre x, y, radius, start,
    sweep counter-clockwise)."""
    giro = sorteio.uniform(0, 2 * math.pi)
    fim = giro + math.radians(parte)
    p = (cx + raio * math.cos(giro), cy + raio * math.sin(giro))
    q = (cx + raio * math.cos(fim), cy + raio * math.sin(fim))
    if forma == 'juntas':
        # Along the chord's bisector, so that the circle still runs through both ends.
        meio = (giro + fim) / 2
        ox, oy = cx + afastamento * math.cos(meio), cy + afastamento * math.sin(meio)
        rr = math.hypot(p[0] - ox, p[1] - oy)
    else:
        angulo = sorteio.uniform(0, 2 * math.pi)
        ox, oy = cx + afastamento * math.cos(angulo), cy + afastamento * math.sin(angulo)
        rr = raio + afastamento * sorteio.uniform(-1, 1)
    a1 = math.atan2(q[1] - oy, q[0] - ox)
    a2 = math.atan2(p[1] - oy, p[0] - ox)
    return (cx, cy, raio, giro, math.radians(parte)), (ox, oy, rr, a1, (a2 - a1) % (2 * math.pi))


def entidades_arco(arco):
    ox, oy, rr, a, varre = arco
    return ['0', 'ARC', '8', '0', '10', repr(ox), '20', repr(oy), '30', '0.0', '40', repr(rr),
            '50', repr(math.degrees(a)), '51', repr(math.degrees(a + varre))]


def laco_de_arcos(arcos, sentido):
    """Two arcs that share their ends as a closed polyline of two bulges,
    run the other way round for `sentido` -1."""
    v = []
    for ox, oy, rr, a, varre in arcos:
        v.append((ox + rr * math.cos(a), oy + rr * math.sin(a), math.tan(varre / 4)))
    if sentido < 0:
        v = [(v[1][0], v[1][1], -v[0][2]), (v[0][0], v[0][1], -v[1][2])]
    return v


def circulos_de_dois_arcos(ferramenta, pasta, caminho, sorteio, falhas, conta):
    """Circles split anywhere into two arcs of nearly one centre, each with
    one of half its size inside: the drawings cut. The number of drawings."""
    casos = 0
    formas = ('juntas', 'laco', 'laco-inverso') + (('raios',) if 'raios' in sys.argv[2:] else ())
    for raio in RAIOS_DOIS:
        # At 0.8 a hole of radius 0.025 is left out even when drawn as one
        # circle: the smallest circles are cut up to 0.4.
        for fracao in (0.01, 0.1, 0.4) + ((0.8,) if raio > 0.1 else ()):
            kerf = round(fracao * raio / 2, 6)
            for forma in formas:
                entidades, lacos, contornos = [], [], []
                for i, afastamento in enumerate(AFASTAMENTOS):
                    for j, parte in enumerate(PARTES):
                        for r in (raio, raio / 2):
                            # Off the axes: the ISO program writes a centre
                            # within 0.001 of an axis on it.
                            cx, cy = (i * len(PARTES) + j) * 3 * raio, 1.5 * raio
                            arcos = dois_arcos(cx, cy, r, parte, afastamento, 'raios' if forma == 'raios' else
                                               'juntas', sorteio)
                            if forma in ('juntas', 'raios'):
                                for arco in arcos:
                                    entidades += entidades_arco(arco)
                                contornos.append([('A', ox, oy, rr, a, a + varre) for ox, oy, rr, a, varre in arcos])
                            else:
                                laco = laco_de_arcos(arcos, -1 if forma == 'laco-inverso' else 1)
                                lacos.append(laco)
                                contornos.append(mb.pecas_do_laco(laco))
                if entidades:
                    mb.dxf_arcos(entidades, caminho)
                else:
                    mb.dxf_lw(lacos, caminho)
                casos += 1
                mb.medir(ferramenta, pasta, contornos, kerf,
                         f'circles of two arcs ({forma}) radius {raio} kerf {kerf}', falhas, conta)
    return casos


def main():
    lidos = mb.argumentos(__doc__)
    if lidos is None:
        return 2
    ferramenta, falhas, conta = lidos
    casos = 0
    sorteio = random.Random(20261218)
    with tempfile.TemporaryDirectory() as pasta:
        caminho = os.path.join(pasta, 'caso.dxf')
        for w in LARGURAS:
            for fracao in (0.01, 0.1, 0.4, 0.8):
                kerf = round(fracao * w / 2, 6)   # of the hole's width
                for sentido in (1, -1):
                    lacos = []
                    for i, b in enumerate(BOJOS):
                        x = i * 4 * w
                        lacos.append(rasgo(x, 0, 2 * w, w, b, sentido))
                        lacos.append(rasgo(x + w / 4, w / 4, w, w / 2, b, -sentido))
                    mb.dxf_lw(lacos, caminho)
                    casos += 1
                    mb.medir(ferramenta, pasta, [mb.pecas_do_laco(l) for l in lacos], kerf,
                             f'slots width {w} kerf {kerf} way {sentido}', falhas, conta)
                for n in (2, 3, 4, 6):
                    entidades, contornos = [], []
                    for i, desvio in enumerate(DESVIOS):
                        for raio in (w, w / 2):
                            e, p = arcos_de_circulo(i * 3 * w, 0, raio, n, desvio, sorteio)
                            entidades += e
                            contornos.append(p)
                    mb.dxf_arcos(entidades, caminho)
                    casos += 1
                    mb.medir(ferramenta, pasta, contornos, kerf, f'circles of {n} arcs width {w} kerf {kerf}',
                             falhas, conta)
        casos += circulos_de_dois_arcos(ferramenta, pasta, caminho, random.Random(20261219), falhas, conta)
    return mb.relatar(casos, conta, falhas)


if __name__ == '__main__':
    sys.exit(main())

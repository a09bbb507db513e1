#!/usr/bin/env python3
"""Cuts seeded drawings of curvy outlines side by side with fine kerfs and
measures every ISO move against the true drawn curves.

usage: medir_curvas_kerf.py KVC-RUN [SEED] [CASES] [gaps | gaps-named | cusps | tangent-cusps]

Each case is two or three closed outlines in a row, each a neighbour of the
one before at a gap a little above the kerf (1.05 to 1.6 kerfs, measured
here on the true curves), of these kinds:

  - a wavy outline drawn as one LWPOLYLINE of 50 to 500 short sides;
  - a closed SPLINE (a wrapped uniform cubic, its knots written out);
  - an ELLIPSE (a whole one, any ratio and turn);
  - spline art: a closed outline made of 4 to 12 open SPLINEs end to end;
  - with "gaps": spline art whose pieces start up to 0.009 off where the one
    before ends, and wavy outlines of 50 to 500 LINEs whose ends miss by up
    to 0.009 (within the joining distance, 0.01).

The kerf is drawn from 0.01 to 0.1. The drawing is written with ezdxf,
imported and cut (`DXF, "NAME.dxf", NDT, GPF`, a tool of the kerf,
`CUT1 = ALL, OFF k/2, RGT`); the ISO program is read back and:

  - every outline is gone round by a contour (none left out or named);
  - no cutting move comes nearer to any outline than kerf/2 - 0.001 (the
    ISO's last digit), each outline being its true curve sampled here
    (ezdxf's own spline evaluation, the ellipse's equation) within 2e-6.

With "cusps" each case is instead one S-shaped logo drawn as one closed
SPLINE whose two tips are cusp nodes (a control point written three times,
the tips pointing out), or with "tangent-cusps" as two open SPLINEs from
tip to tip whose sides leave each tip along one tangent (true cusps), of
any size from 0.4 to 15, turned any way, drawn either way from any node,
cut once as a part and once as a hole in a plate,
with kerfs from a hundredth of its width to just under it (the width: twice
the radius of the largest circle inside it, found here on a grid). Both
must be cut (the region kerf/2 outside, or inside, is never empty), every
move kerf/2 from the true curve as above, and the hole's contour wholly
inside the logo, the part's wholly outside.

Exit status 0 when every case holds; failures are printed with counts.
With "gaps-named" the gaps cases are drawn and an outline left out and
named is no failure, unless it is named as crossing another (the outlines
lie more than a kerf apart): only that, a move too near, or an outline not cut without a
word, is.
"""
import bisect
import math
import os
import random
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import medir_folga_vizinhos as fv  # noqa: E402

TOLERANCIA = 0.001
DESVIO = 2e-6
VOLTA = 2 * math.pi


# --- The true curves as fine polylines ----------------------------------------

def amostrar_parametrica(f, t0, t1, desvio=DESVIO):
    """Points of f from t0 to t1, halving each step until the curve's
    middle lies within `desvio` of the chord."""
    pontos = [f(t0)]
    pilha = [(t1, f(t1))]
    ta, pa = t0, pontos[0]
    while pilha:
        tb, pb = pilha[-1]
        tm = (ta + tb) / 2
        pm = f(tm)
        if tb - ta > 1e-9 and (distancia_ponto_segmento(pm, pa, pb) > desvio or tb - ta > (t1 - t0) / 64):
            pilha.append((tm, pm))
            continue
        pilha.pop()
        pontos.append(pb)
        ta, pa = tb, pb
    return pontos


def de_boor(nos, controles, x, grau=3):
    """The point of the B-spline at parameter x (de Boor's algorithm)."""
    k = bisect.bisect_right(nos, x) - 1
    k = max(grau, min(k, len(controles) - 1))
    d = [list(controles[j + k - grau]) for j in range(grau + 1)]
    for r in range(1, grau + 1):
        for j in range(grau, r - 1, -1):
            i = j + k - grau
            den = nos[i + grau + 1 - r] - nos[i]
            a = 0.0 if den == 0 else (x - nos[i]) / den
            d[j][0] = (1 - a) * d[j - 1][0] + a * d[j][0]
            d[j][1] = (1 - a) * d[j - 1][1] + a * d[j][1]
    return (d[grau][0], d[grau][1])


def nos_presos(n, grau=3):
    """Clamped uniform knots of n control points."""
    meio = n - grau - 1
    return [0.0] * (grau + 1) + [float(i) for i in range(1, meio + 1)] + [float(meio + 1)] * (grau + 1)


def distancia_ponto_segmento(p, a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    c2 = dx * dx + dy * dy
    t = 0.0 if c2 == 0 else max(0.0, min(1.0, ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / c2))
    return math.hypot(p[0] - a[0] - t * dx, p[1] - a[1] - t * dy)


def ondulado(g, raio):
    k1, k2 = g.randint(3, 9), g.randint(5, 17)
    a1, a2 = g.uniform(0.05, 0.25), g.uniform(0.0, 0.08)
    f1, f2 = g.uniform(0, VOLTA), g.uniform(0, VOLTA)
    return lambda t: raio * (1 + a1 * math.sin(k1 * t + f1) + a2 * math.sin(k2 * t + f2))


class Contorno:
    """An outline: its DXF entities (added by `desenhar(msp, dx)`) and its
    true curve as a closed list of points, both about (0, 0)."""

    def __init__(self, tipo, desenhar, pontos):
        self.tipo, self.desenhar, self.pontos = tipo, desenhar, pontos


def poli(g):
    raio = g.uniform(3, 15)
    rho = ondulado(g, raio)
    n = g.randint(50, 500)
    vs = [(rho(VOLTA * i / n) * math.cos(VOLTA * i / n), rho(VOLTA * i / n) * math.sin(VOLTA * i / n))
          for i in range(n)]
    vs = [(round(x, 5), round(y, 5)) for x, y in vs]
    return Contorno(f'polyline of {n}', lambda msp, dx: msp.add_lwpolyline([(x + dx, y) for x, y in vs], close=True),
                    vs + [vs[0]])


def spline_fechada(g):
    raio = g.uniform(3, 15)
    rho = ondulado(g, raio)
    n = g.randint(8, 40)
    cps = [(rho(VOLTA * i / n) * math.cos(VOLTA * i / n), rho(VOLTA * i / n) * math.sin(VOLTA * i / n))
           for i in range(n)]
    cps = [(round(x, 5), round(y, 5)) for x, y in cps]
    return spline_envolvida(cps, f'closed spline of {n}')


def spline_envolvida(cps, tipo):
    """The closed outline of a wrapped uniform cubic SPLINE of the control
    points (the first three written again at the end, its knots written
    out)."""
    envolvidos = cps + cps[:3]
    nos = [float(i) for i in range(len(envolvidos) + 4)]

    def desenhar(msp, dx):
        s = msp.add_spline(dxfattribs={'flags': 8})
        s.control_points = [(x + dx, y, 0) for x, y in envolvidos]
        s.knots = nos
        s.dxf.degree = 3
    pts = amostrar_parametrica(lambda t: de_boor(nos, envolvidos, t), 3.0, float(len(envolvidos)))
    pts[-1] = pts[0]
    return Contorno(tipo, desenhar, pts)


def elipse(g):
    a = g.uniform(3, 15)
    razao = g.uniform(0.15, 1.0)
    giro = g.uniform(0, VOLTA)
    c, s = math.cos(giro), math.sin(giro)

    def ponto(t):
        u, v = a * math.cos(t), a * razao * math.sin(t)
        return (u * c - v * s, u * s + v * c)

    def desenhar(msp, dx):
        msp.add_ellipse((dx, 0, 0), major_axis=(a * c, a * s, 0), ratio=razao, start_param=0, end_param=VOLTA)
    pts = amostrar_parametrica(ponto, 0.0, VOLTA)
    pts[-1] = pts[0]
    return Contorno(f'ellipse ratio {razao:.2f}', desenhar, pts)


def desenhar_splines(grupos, nos):
    """What draws one open cubic SPLINE of the knots per group of control
    points, moved by dx."""
    def desenhar(msp, dx):
        for grupo in grupos:
            s = msp.add_spline(dxfattribs={'flags': 8})
            s.control_points = [(x + dx, y, 0) for x, y in grupo]
            s.knots = nos
            s.dxf.degree = 3
    return desenhar


def arte(g):
    """Open clamped cubic splines end to end round a wavy outline."""
    raio = g.uniform(4, 15)
    rho = ondulado(g, raio)
    pecas = g.randint(4, 12)
    por_peca = g.randint(4, 7)
    total = pecas * (por_peca - 1)
    cps = []
    for i in range(total):
        t = VOLTA * i / total
        r = rho(t) * (1 + g.uniform(-0.05, 0.05))
        cps.append((round(r * math.cos(t), 5), round(r * math.sin(t), 5)))
    # As drawn by hand or by other programs, a piece may start a little
    # off where the one before ends (within the joining distance).
    folga = g.choice([0.0, 0.0, 0.003, 0.009]) if COM_FOLGAS else 0.0
    grupos = []
    for k in range(pecas):
        grupo = [cps[(k * (por_peca - 1) + j) % total] for j in range(por_peca)]
        a = g.uniform(0, VOLTA)
        grupo[0] = (grupo[0][0] + folga * math.cos(a), grupo[0][1] + folga * math.sin(a))
        grupos.append(grupo)
    nos = nos_presos(por_peca)
    desenhar = desenhar_splines(grupos, nos)
    pts = []
    for grupo in grupos:
        parte = amostrar_parametrica(lambda t, c=grupo: de_boor(nos, c, t), 0.0, nos[-1])
        # The gap between pieces is no part of the drawing: a break in the
        # point list (None) keeps it out of the measure.
        pts += parte + [None]
    return Contorno(f'spline art of {pecas} (gaps {folga})', desenhar, pts)


def retalhos(g):
    """A wavy outline of 50 to 500 LINEs, each starting up to 0.009 off where
    the one before ends."""
    raio = g.uniform(3, 15)
    rho = ondulado(g, raio)
    n = g.randint(50, 500)
    folga = g.choice([0.001, 0.005, 0.009])
    vs = [(rho(VOLTA * i / n) * math.cos(VOLTA * i / n), rho(VOLTA * i / n) * math.sin(VOLTA * i / n))
          for i in range(n)]
    linhas = []
    for i in range(n):
        a = g.uniform(0, VOLTA)
        d = g.uniform(0, folga)
        p = (round(vs[i][0] + d * math.cos(a), 5), round(vs[i][1] + d * math.sin(a), 5))
        q = vs[(i + 1) % n]
        linhas.append((p, (round(q[0], 5), round(q[1], 5))))

    def desenhar(msp, dx):
        for p, q in linhas:
            msp.add_line((p[0] + dx, p[1]), (q[0] + dx, q[1]))
    pts = []
    for p, q in linhas:
        pts += [p, q, None]
    return Contorno(f'{n} lines (gaps to {folga})', desenhar, pts)


# --- Distances on a grid -------------------------------------------------------

class Grade:
    """The segments of the true outlines in square cells."""

    def __init__(self, lado):
        self.lado = lado
        self.celulas = {}

    def chaves(self, x0, y0, x1, y1):
        for i in range(math.floor(x0 / self.lado), math.floor(x1 / self.lado) + 1):
            for j in range(math.floor(y0 / self.lado), math.floor(y1 / self.lado) + 1):
                yield i, j

    def inserir(self, seg, k):
        x0, y0, x1, y1 = min(seg[1], seg[3]), min(seg[2], seg[4]), max(seg[1], seg[3]), max(seg[2], seg[4])
        for c in self.chaves(x0, y0, x1, y1):
            self.celulas.setdefault(c, []).append((seg, k))

    def vizinhas(self, peca, folga):
        """The cells within folga of the piece: round points along it, half
        a cell apart."""
        if peca[0] == 'L':
            n = max(1, int(math.hypot(peca[3] - peca[1], peca[4] - peca[2]) / (self.lado / 2)) + 1)
            pontos = [(peca[1] + (peca[3] - peca[1]) * k / n, peca[2] + (peca[4] - peca[2]) * k / n)
                      for k in range(n + 1)]
        else:
            _, cx, cy, r, a1, a2 = peca
            n = max(1, int(r * (a2 - a1) / (self.lado / 2)) + 1)
            pontos = [(cx + r * math.cos(a1 + (a2 - a1) * k / n), cy + r * math.sin(a1 + (a2 - a1) * k / n))
                      for k in range(n + 1)]
        m = folga + self.lado / 2
        chaves = set()
        for x, y in pontos:
            chaves.update(self.chaves(x - m, y - m, x + m, y + m))
        return chaves

    def menor(self, peca, folga):
        """The least distance from the piece to a segment within `folga`
        of it, and the outline of that segment."""
        b = fv.caixa([peca])
        vistos = set()
        menor, onde = math.inf, None
        for c in self.vizinhas(peca, folga):
            for seg, k in self.celulas.get(c, ()):
                if id(seg) in vistos:
                    continue
                vistos.add(id(seg))
                if min(seg[1], seg[3]) > b[2] + folga or max(seg[1], seg[3]) < b[0] - folga or \
                        min(seg[2], seg[4]) > b[3] + folga or max(seg[2], seg[4]) < b[1] - folga:
                    continue
                d = fv.distancia_pecas(peca, seg)
                if d < menor:
                    menor, onde = d, k
        return menor, onde


def distancia_polilinhas(a, b, alcance=1.0):
    """Least distance between two point lists as polylines, where it is
    below `alcance` (else at least that): only the sides of each within
    alcance of the other's box are measured."""
    def caixa_pts(pts):
        xs, ys = [p[0] for p in pts if p], [p[1] for p in pts if p]
        return min(xs) - alcance, min(ys) - alcance, max(xs) + alcance, max(ys) + alcance

    def lados(pts, c):
        return [('L', p[0], p[1], q[0], q[1]) for p, q in zip(pts, pts[1:]) if p is not None and q is not None and
                max(p[0], q[0]) >= c[0] and min(p[0], q[0]) <= c[2] and max(p[1], q[1]) >= c[1] and
                min(p[1], q[1]) <= c[3]]
    la, lb = lados(a, caixa_pts(b)), lados(b, caixa_pts(a))
    grade = Grade(0.25)
    for seg in lb:
        grade.inserir(seg, 0)
    menor = alcance
    for seg in la:
        d, _ = grade.menor(seg, menor)
        menor = min(menor, d)
    return menor


def afastar(fixo, movel, lacuna):
    """The x shift that puts `movel` (moving in from the right) `lacuna`
    from `fixo`: from the boxes touching, each step moves by what the gap
    lacks (the gap changes no faster than the shift, so the steps close on
    it from one side)."""
    fixo, movel = [p for p in fixo], [p for p in movel]
    s = max(p[0] for p in fixo if p) - min(p[0] for p in movel if p)
    # First on every eighth point, to come within reach.
    grosso_f, grosso_m = fixo[::8] + fixo[-1:], movel[::8] + movel[-1:]
    for _ in range(200):
        d = distancia_polilinhas(grosso_f, [p and (p[0] + s, p[1]) for p in grosso_m], 2.0)
        if abs(d - lacuna) < 0.2:
            break
        s += lacuna - d
    # Then on the whole curves, by secant steps (the slope of the gap
    # against the shift is the cosine of the way the gap opens).
    alcance = 4 * lacuna
    anterior = None
    for _ in range(60):
        d = distancia_polilinhas(fixo, [p and (p[0] + s, p[1]) for p in movel], alcance)
        if abs(d - lacuna) < 1e-6:
            break
        inclinacao = 1.0
        if anterior and anterior[0] != s and 0 < d < alcance and 0 < anterior[1] < alcance:
            inclinacao = min(1.0, max(0.05, (d - anterior[1]) / (s - anterior[0])))
        anterior = (s, d)
        s += (lacuna - d) / inclinacao
    return s


# --- A case ---------------------------------------------------------------------

FORMAS = [poli, spline_fechada, elipse, arte]
# Pieces whose ends miss each other by up to the joining distance: asked for
# with the word "gaps" after the count of cases.
COM_FOLGAS = False


# The logos of the cusps' cases are two splines with true cusps: asked for
# with the word "tangent-cusps" after the count of cases.
TANGENTES = False

# The cases whose outlines, as placed, cross one another (judged here).
CRUZADOS = set()


def contornos_cruzam(contornos, deslocamentos):
    """Whether any two outlines as placed have corners both inside and
    outside each other (the tool's own points, misses left closed)."""
    poligonos = [[(p[0] + dx, p[1]) for p in c.pontos if p] for c, dx in zip(contornos, deslocamentos)]
    for a in range(len(poligonos)):
        for b in range(len(poligonos)):
            if a == b:
                continue
            lados = {fv.dentro_poligono(poligonos[b], p[0], p[1]) for p in poligonos[a][::2]}
            if len(lados) == 2:
                return True
    return False


def caso(g, ferramenta, pasta, i, falhas, conta):
    import ezdxf
    kerf = round(g.choice([0.01, 0.02, 0.04, 0.04, 0.06, 0.1]) * g.uniform(0.9, 1.1), 4)
    n = g.randint(2, 3)
    contornos = [g.choice(FORMAS)(g) for _ in range(n)]
    deslocamentos = [0.0]
    lacunas = []
    for k in range(1, n):
        lacuna = kerf * g.uniform(1.05, 1.6)
        anterior = [p and (p[0] + deslocamentos[-1], p[1]) for p in contornos[k - 1].pontos]
        deslocamentos.append(afastar(anterior, contornos[k].pontos, lacuna))
        lacunas.append(lacuna)
    doc = ezdxf.new('R2010')
    msp = doc.modelspace()
    for c, dx in zip(contornos, deslocamentos):
        c.desenhar(msp, dx)
    doc.saveas(os.path.join(pasta, 'caso.dxf'))
    descricao = (f'case {i} (kerf {kerf}, ' + ', '.join(c.tipo for c in contornos) +
                 f', gaps {", ".join(f"{x:.4f}" for x in lacunas)})')
    if COM_FOLGAS and contornos_cruzam(contornos, deslocamentos):
        # The placement reached a neighbour across the one before it: these
        # outlines do cross, and naming them so is true.
        CRUZADOS.add(descricao)
    cortes = fv.cortar_e_contar(ferramenta, pasta, kerf, n, descricao, falhas, conta)
    if cortes is None:
        return
    folga = kerf / 2
    grade = Grade(max(0.25, 4 * kerf))
    for k, (c, dx) in enumerate(zip(contornos, deslocamentos)):
        for p, q in zip(c.pontos, c.pontos[1:]):
            if p is not None and q is not None:
                grade.inserir(('L', p[0] + dx, p[1], q[0] + dx, q[1]), k)
    menor, onde, mov = math.inf, None, None
    for corte in cortes:
        for p, _ in corte:
            d, k = grade.menor(p, folga)
            if d < menor:
                menor, onde, mov = d, k, p
    if menor < folga - TOLERANCIA:
        conta['perto'] += 1
        falhas.append(f'{descricao}: a cutting move comes {menor:.5f} from outline {onde} (kerf/2 {folga}): '
                      f'{tuple(round(v, 4) for v in mov[1:])}')


def logo_s(g):
    """An S-shaped logo: a wrapped uniform cubic SPLINE whose control points
    lie on an S, the two tips written three times (cusp nodes)."""
    tamanho = g.choice([0.4, 1.0, 3.0, 8.0, 15.0]) * g.uniform(0.9, 1.1)
    n = g.choice([12, 16, 24])
    giro = g.uniform(0, VOLTA)
    c, s = math.cos(giro), math.sin(giro)
    cps = []
    for k in range(n):
        t = VOLTA * k / n
        x = 0.5 * math.cos(t)
        y = 0.15 * math.sin(t) ** 3 + 0.12 * math.sin(VOLTA * x)
        u, v = x * tamanho, y * tamanho
        ponto = (round(u * c - v * s, 5), round(u * s + v * c, 5))
        cps += [ponto] * (3 if k in (0, n // 2) else 1)
    # Any node first, either way round.
    inicio = g.randrange(len(cps))
    cps = cps[inicio:] + cps[:inicio]
    if g.random() < 0.5:
        cps.reverse()
    return spline_envolvida(cps, f'S logo of {tamanho:.2f} ({n} nodes)')


def logo_s_tangente(g):
    """An S-shaped logo of two open clamped cubic SPLINEs from tip to tip,
    the upper side and the lower one back, whose first and last legs at each
    tip lie on one line: the sides leave the tip along one tangent (a true
    cusp pointing out, as a drawing program's smooth halves meet)."""
    tamanho = g.choice([0.4, 1.0, 3.0, 8.0, 15.0]) * g.uniform(0.9, 1.1)
    n = g.choice([6, 8, 12])
    giro = g.uniform(0, VOLTA)
    c, s = math.cos(giro), math.sin(giro)

    def ponto(x, y):
        u, v = x * tamanho, y * tamanho
        return (round(u * c - v * s, 5), round(u * s + v * c, 5))

    def eixo(x):
        return 0.12 * math.sin(VOLTA * x)
    # Both sides' first legs run from the tip along the axis' tangent there,
    # half way to the sides' first points (a leg running past them would
    # fold the side back on itself into a hairpin finer than the joining
    # tolerance, a feature of its own).
    inclinacao = 0.12 * VOLTA * math.cos(VOLTA * 0.5)
    norma = math.hypot(1, inclinacao)
    perna = min(0.06, 0.5 * (0.5 - 0.5 * math.cos(math.pi / n)) * norma)
    a, b = ponto(0.5, eixo(0.5)), ponto(-0.5, eixo(-0.5))
    a1 = ponto(0.5 - perna / norma, eixo(0.5) - perna * inclinacao / norma)
    b1 = ponto(-0.5 + perna / norma, eixo(-0.5) + perna * inclinacao / norma)
    lados = []
    for sinal in (1, -1):
        meio = []
        for k in range(1, n):
            t = math.pi * k / n
            x = 0.5 * math.cos(t)
            meio.append(ponto(x, sinal * 0.15 * math.sin(t) ** 3 + eixo(x)))
        lado = [a, a1] + meio + [b1, b]
        lados.append(lado if sinal > 0 else lado[::-1])
    # Any tip first, either way round.
    if g.random() < 0.5:
        lados = [lados[1], lados[0]]
    if g.random() < 0.5:
        lados = [lado[::-1] for lado in reversed(lados)]
    nos = nos_presos(n + 3)
    desenhar = desenhar_splines(lados, nos)
    pts = []
    for lado in lados:
        parte = amostrar_parametrica(lambda t, c=lado: de_boor(nos, c, t), 0.0, nos[-1])
        pts += parte if not pts else parte[1:]
    pts[-1] = pts[0]
    return Contorno(f'S logo of two splines of {tamanho:.2f} ({n} nodes)', desenhar, pts)


def raio_inscrito(pts):
    """The radius of the largest circle inside the closed point list, to a
    fraction of a percent: a grid, then finer grids about the best point
    (the logo's widest place lies well inside it, clear of the tips)."""
    poligono = pts[:-1]
    lados = [('L', p[0], p[1], q[0], q[1]) for p, q in zip(pts, pts[1:])]
    x0, y0, x1, y1 = fv.caixa(lados)
    melhor, centro = 0.0, ((x0 + x1) / 2, (y0 + y1) / 2)
    passo, meio = max(x1 - x0, y1 - y0) / 40, 20
    for _ in range(8):
        cx, cy = centro
        for i in range(-meio, meio + 1):
            for j in range(-meio, meio + 1):
                x, y = cx + i * passo, cy + j * passo
                if not fv.dentro_poligono(poligono, x, y):
                    continue
                d = min(distancia_ponto_segmento((x, y), (a[1], a[2]), (a[3], a[4])) for a in lados)
                if d > melhor:
                    melhor, centro = d, (x, y)
        passo, meio = passo / 4, 5
    return melhor


def caso_cuspides(g, ferramenta, pasta, i, falhas, conta):
    import ezdxf
    logo = (logo_s_tangente if TANGENTES else logo_s)(g)
    raio = raio_inscrito(logo.pontos)
    kerf = round(2 * raio * g.choice([0.01, 0.1, 0.3, 0.6, 0.9, 0.96]), 4)
    x0, y0, x1, y1 = fv.caixa([('L', p[0], p[1], q[0], q[1]) for p, q in zip(logo.pontos, logo.pontos[1:])])
    margem = 2 + 2 * kerf
    placa = [(x0 - margem, y0 - margem), (x1 + margem, y0 - margem), (x1 + margem, y1 + margem),
             (x0 - margem, y1 + margem)]
    for furo in (False, True):
        doc = ezdxf.new('R2010')
        msp = doc.modelspace()
        logo.desenhar(msp, 0.0)
        if furo:
            msp.add_lwpolyline(placa, close=True)
        doc.saveas(os.path.join(pasta, 'caso.dxf'))
        descricao = f'case {i} ({logo.tipo} as a {"hole" if furo else "part"}, kerf {kerf}, width {2 * raio:.4f})'
        # A hole's path must be made where the region kerf/2 inside keeps a
        # circle of 0.02 (an area above the least the kernel measures) and 3%
        # of kerf/2; nearer its reach a refusal, named, is no failure.
        refugo = []
        cortes = fv.cortar_e_contar(ferramenta, pasta, kerf, 2 if furo else 1, descricao, refugo, conta)
        if furo and not (kerf / 2 <= 0.97 * raio and raio - kerf / 2 >= 0.02) and \
                any(fv.Textos.estreito in f for f in refugo):
            resto = [f for f in refugo if fv.Textos.estreito not in f and 'contours' not in f]
            conta['deixados'] -= len(refugo) - len(resto)
            conta['recusados'] = conta.get('recusados', 0) + 1
            refugo = resto
        falhas += refugo
        if cortes is None:
            continue
        folga = kerf / 2
        grade = Grade(max(0.25, 4 * kerf))
        for p, q in zip(logo.pontos, logo.pontos[1:]):
            grade.inserir(('L', p[0], p[1], q[0], q[1]), 0)
        if furo:
            for p, q in zip(placa, placa[1:] + placa[:1]):
                grade.inserir(('L', p[0], p[1], q[0], q[1]), 1)
        poligono = logo.pontos[:-1]
        menor, mov = math.inf, None
        for corte in cortes:
            # The logo's contour is the one whose first move lies nearest
            # the logo (the plate lies more than a kerf away).
            do_logo = grade.menor(corte[0][0], 2 * folga + 0.01)[1] == 0
            for p, ponto in corte:
                d, _ = grade.menor(p, folga)
                if d < menor:
                    menor, mov = d, p
                if do_logo and fv.dentro_poligono(poligono, *ponto) != furo:
                    conta['perto'] += 1
                    falhas.append(f'{descricao}: the contour runs {"outside" if furo else "inside"} the logo at '
                                  f'{tuple(round(v, 4) for v in ponto)}')
                    break
        if menor < folga - TOLERANCIA:
            conta['perto'] += 1
            falhas.append(f'{descricao}: a cutting move comes {menor:.5f} from an outline (kerf/2 {folga}): '
                          f'{tuple(round(v, 4) for v in mov[1:])}')


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    ferramenta = sys.argv[1]
    semente = int(sys.argv[2]) if len(sys.argv) > 2 else 20261217
    casos = int(sys.argv[3]) if len(sys.argv) > 3 else 24
    nomeados = len(sys.argv) > 4 and sys.argv[4] == 'gaps-named'
    if len(sys.argv) > 4 and sys.argv[4] in ('gaps', 'gaps-named'):
        global COM_FOLGAS
        COM_FOLGAS = True
        FORMAS.append(retalhos)
    g = random.Random(semente)
    falhas = []
    conta = {'sem_iso': 0, 'deixados': 0, 'perto': 0}
    cuspides = len(sys.argv) > 4 and sys.argv[4] in ('cusps', 'tangent-cusps')
    if cuspides and sys.argv[4] == 'tangent-cusps':
        global TANGENTES
        TANGENTES = True
    with tempfile.TemporaryDirectory() as pasta:
        for i in range(casos):
            (caso_cuspides if cuspides else caso)(g, ferramenta, pasta, i, falhas, conta)
    if nomeados:
        # Outlines left out and named are a refusal the user reads; only a
        # move too near, an outline gone without a word, or a reason that is
        # false fails: the outlines of a case are placed more than a kerf (and
        # more than the joining tolerance) apart, and where a placement
        # reached across a neighbour, they are judged here as crossing.
        nomeou = {f.split(':')[0] for f in falhas if 'left out' in f or 'no ISO program' in f}
        falhas = [f for f in falhas if 'cutting move' in f or
                  ('crosses or overlaps' in f and f.split(':')[0] not in CRUZADOS) or
                  (f.endswith('contours') and f.split(':')[0] not in nomeou)]
    print(f'{casos} cases,', ' '.join(f'{k}={v}' for k, v in conta.items()))
    for f in falhas[:40]:
        print('FAIL', f)
    print(f'{len(falhas)} failures')
    return 1 if falhas else 0


if __name__ == '__main__':
    sys.exit(main())

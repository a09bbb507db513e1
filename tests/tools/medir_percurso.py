#!/usr/bin/env python3
"""Measures the tool path of an ISO program against the drawing it cuts.

Runs kvc-run on a program with --iso, reads the ISO program it wrote and
follows the tool like a machine: G0 moves are rapid, G1/G2/G3 cut (arcs with
the absolute centre in I and J, full circles when the end is the start).
Every cutting move is sampled densely and each sample is measured against the
drawing's outline by plain distance formulas written here, independently of
the program's own geometry:

  - no sample comes closer to any outline element than kerf/2 - 0.001;
  - no sample lies in the material (inside a part's outline and outside its
    holes): parts are cut outside, holes inside;
  - every contour that lies inside a part is cut before a contour that goes
    round that part, and every part is gone round by some contour;
  - each contour ends on its own path (it is closed), and there are as many
    contours as the case says.

A case that gives "exata" (a tolerance) asks more of every contour: from the
first sample that comes to kerf/2 from the outline (the end of the lead-in) to
its end, every sample lies at kerf/2 within that tolerance, as a tool path
does that goes round its outline at the kerf exactly (the outlines of such a
case have no corners for the path to turn round).

A pocket case ("esvaziar": the step between passes) reads its outlines as
pockets cleared out of a plate: the material lies outside them, the path is
one contour that ends on an earlier point of its own (its outermost pass
closes), no contour goes round a part, and the cleared pocket is sampled on
a grid: no point of it that a tool of radius kerf/2 can reach lies farther
than kerf/2 + step/2 from the path, so no uncut island is wider than the
step.

The drawing comes from NAME.percurso (JSON) beside the program:
  {"folga": kerf/2, "contornos": n, "esvaziar": step,
   "lacos": [[[x, y, bulge], ...], ...]          closed outlines, as polylines
   "elipses": [{"centro": [x, y], "eixos": [a, b], closed outlines of an elliptic
                "giro": angle, "de": t0, "ate": t1}]  arc from parameter t0 on to t1
                                                 (through 0 when t1 < t0) and the
                                                 chord back to its start,
   "poligonos": [[cx, cy, r, n, a0], ...]        and/or regular polygons: n vertices
                                                 at radius r from (cx, cy), the
                                                 first at a0 degrees
   "exata": tolerance,                           every contour at kerf/2 after its lead,
   "dxf": "NAME.dxf"}                            and/or the closed LWPOLYLINEs and
                                                 the CIRCLEs of a DXF file
Outlines are sorted into parts and holes by containment. Exit status 0 when
every check holds; the first failures are printed.
"""
import heapq
import json
import math
import os
import subprocess
import sys
import tempfile

PASSO = 0.005          # sampling step along the tool path, mm
TOLERANCIA = 0.001     # what the path may come nearer than kerf/2


# --- The drawing -----------------------------------------------------------

def segmentos_de_laco(vertices):
    """Closed polyline [(x, y, bulge)] -> segments ('L', p, q) or
    ('A', centre, r, a0, sweep) with a signed sweep (positive CCW)."""
    segs = []
    n = len(vertices)
    for i in range(n):
        x0, y0, b = vertices[i]
        x1, y1, _ = vertices[(i + 1) % n]
        if abs(b) < 1e-12:
            segs.append(('L', (x0, y0), (x1, y1)))
            continue
        theta = 4 * math.atan(b)               # included angle, signed
        corda = math.hypot(x1 - x0, y1 - y0)
        r = corda / (2 * math.sin(abs(theta) / 2))
        mx, my = (x0 + x1) / 2, (y0 + y1) / 2
        # Distance from the chord's middle to the centre, on the left of
        # the chord for a positive bulge below a half turn (negative beyond).
        h = r * math.cos(abs(theta) / 2)
        ux, uy = (x1 - x0) / corda, (y1 - y0) / corda
        lado = 1 if b > 0 else -1
        cx, cy = mx - lado * uy * h, my + lado * ux * h
        a0 = math.atan2(y0 - cy, x0 - cx)
        segs.append(('A', (cx, cy), r, a0, theta))
    return segs


def ler_dxf(caminho):
    """The closed LWPOLYLINEs of a DXF file as vertex lists with bulges, and
    its CIRCLEs as two half circles."""
    with open(caminho, encoding='utf-8', errors='replace') as f:
        linhas = [l.strip() for l in f.read().splitlines()]
    pares = list(zip(linhas[0::2], linhas[1::2]))
    lacos = []
    i = 0
    while i < len(pares):
        codigo, valor = pares[i]
        if codigo == '0' and valor in ('LWPOLYLINE', 'CIRCLE'):
            vertices = []
            fechado = False
            circulo = {}
            i += 1
            while i < len(pares) and pares[i][0] != '0':
                c, v = pares[i]
                if valor == 'CIRCLE':
                    circulo[c] = float(v) if c in ('10', '20', '40') else v
                elif c == '70':
                    fechado = int(v) & 1 == 1
                elif c == '10':
                    vertices.append([float(v), 0.0, 0.0])
                elif c == '20':
                    vertices[-1][1] = float(v)
                elif c == '42':
                    vertices[-1][2] = float(v)
                i += 1
            if valor == 'CIRCLE':
                x, y, r = circulo['10'], circulo['20'], circulo['40']
                lacos.append([(x + r, y, 1.0), (x - r, y, 1.0)])
                continue
            if not fechado:
                raise SystemExit(f'{caminho}: an open polyline is no outline')
            lacos.append([tuple(v) for v in vertices])
            continue
        i += 1
    return lacos


def laco_de_elipse(e):
    """An elliptic arc and its closing chord as segments: ('E', centre, a, b,
    turn, t0, sweep) followed by ('L', end, start)."""
    t0, t1 = e['de'], e['ate']
    while t1 <= t0:
        t1 += 2 * math.pi
    seg = ('E', tuple(e['centro']), e['eixos'][0], e['eixos'][1], e['giro'], t0, t1 - t0)
    return [seg, ('L', ponto_na_elipse(seg, t1), ponto_na_elipse(seg, t0))]


def ponto_na_elipse(seg, t):
    _, (cx, cy), a, b, giro, _, _ = seg
    u, v = a * math.cos(t), b * math.sin(t)
    return (cx + u * math.cos(giro) - v * math.sin(giro), cy + u * math.sin(giro) + v * math.cos(giro))


def tangente_na_elipse(seg, t):
    _, _, a, b, giro, _, _ = seg
    u, v = -a * math.sin(t), b * math.cos(t)
    return (u * math.cos(giro) - v * math.sin(giro), u * math.sin(giro) + v * math.cos(giro))


def distancia_elipse(seg, x, y):
    """The distance to the elliptic arc: the nearest of 64 samples, refined by
    Newton's method on the tangent's product with the offset, kept on the arc."""
    t0, varredura = seg[5], seg[6]
    melhor = min((t0 + varredura * k / 64 for k in range(65)),
                 key=lambda t: math.hypot(ponto_na_elipse(seg, t)[0] - x, ponto_na_elipse(seg, t)[1] - y))
    t = melhor
    for _ in range(8):
        px, py = ponto_na_elipse(seg, t)
        tx, ty = tangente_na_elipse(seg, t)
        _, _, a, b, giro, _, _ = seg
        u, v = -a * math.cos(t), -b * math.sin(t)
        sx, sy = u * math.cos(giro) - v * math.sin(giro), u * math.sin(giro) + v * math.cos(giro)
        f = (px - x) * tx + (py - y) * ty
        df = tx * tx + ty * ty + (px - x) * sx + (py - y) * sy
        if df == 0:
            break
        t = min(max(t - f / df, t0), t0 + varredura)
    px, py = ponto_na_elipse(seg, t)
    return math.hypot(px - x, py - y)


def ponto_no_arco(seg, a):
    _, (cx, cy), r, _, _ = seg
    return cx + r * math.cos(a), cy + r * math.sin(a)


def angulo_no_arco(seg, x, y):
    """Whether the direction of (x, y) from the centre lies in the sweep."""
    _, (cx, cy), _, a0, varredura = seg
    a = math.atan2(y - cy, x - cx)
    d = (a - a0) % (2 * math.pi)
    if varredura < 0:
        d = (a0 - a) % (2 * math.pi)
    return d <= abs(varredura) + 1e-12


def distancia_segmento(seg, x, y):
    if seg[0] == 'E':
        return distancia_elipse(seg, x, y)
    if seg[0] == 'L':
        (x0, y0), (x1, y1) = seg[1], seg[2]
        dx, dy = x1 - x0, y1 - y0
        comp2 = dx * dx + dy * dy
        t = 0 if comp2 == 0 else max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / comp2))
        return math.hypot(x - (x0 + t * dx), y - (y0 + t * dy))
    _, (cx, cy), r, a0, varredura = seg
    if angulo_no_arco(seg, x, y):
        return abs(math.hypot(x - cx, y - cy) - r)
    p = ponto_no_arco(seg, a0)
    q = ponto_no_arco(seg, a0 + varredura)
    return min(math.hypot(x - p[0], y - p[1]), math.hypot(x - q[0], y - q[1]))


def poligono(segs, corda=0.002):
    """The outline as a polygon whose chords leave arcs by less than `corda`."""
    pts = []
    for s in segs:
        if s[0] == 'L':
            pts.append(s[1])
            continue
        if s[0] == 'E':
            # Chords of 0.2 or less: within corda of a curve whose least
            # radius of curvature is above 2.5.
            passos = max(64, int(comprimento_segmento(s) / 0.2))
            pts.extend(ponto_na_elipse(s, s[5] + s[6] * k / passos) for k in range(passos))
            continue
        _, _, r, a0, varredura = s
        passos = max(2, int(abs(varredura) / (2 * math.acos(max(-1.0, 1 - corda / r)))) + 1)
        for k in range(passos):
            pts.append(ponto_no_arco(s, a0 + varredura * k / passos))
    return pts


def giro_aresta(x0, y0, x1, y1, x, y):
    """What the edge from (x0, y0) to (x1, y1) adds to the winding number
    round (x, y): +1 crossing the point's rightward ray upwards, -1
    downwards."""
    if y0 <= y:
        if y1 > y and (x1 - x0) * (y - y0) - (x - x0) * (y1 - y0) > 0:
            return 1
    elif y1 <= y and (x1 - x0) * (y - y0) - (x - x0) * (y1 - y0) < 0:
        return -1
    return 0


class Faixas:
    """A closed polygon with its edges sorted into horizontal bands: the
    winding number round a point walks only the edges whose height range
    meets the point's band (every edge the point's ray can cross), so that
    outlines and paths of many thousand edges are measured in time."""

    def __init__(self, pol):
        self.pol = pol
        n = len(pol)
        ys = [p[1] for p in pol]
        self.y0 = min(ys)
        self.altura = max((max(ys) - self.y0) / max(1, n // 8), 1e-9)
        self.faixas = {}
        for i in range(n):
            a, b = pol[i][1], pol[(i + 1) % n][1]
            for f in range(self.faixa(min(a, b)), self.faixa(max(a, b)) + 1):
                self.faixas.setdefault(f, []).append(i)

    def faixa(self, y):
        return math.floor((y - self.y0) / self.altura)

    def giros(self, x, y):
        pol = self.pol
        n = len(pol)
        return sum(giro_aresta(*pol[i], *pol[(i + 1) % n], x, y) for i in self.faixas.get(self.faixa(y), ()))


def caixa_segmento(seg):
    if seg[0] == 'L':
        (x0, y0), (x1, y1) = seg[1], seg[2]
        return min(x0, x1), min(y0, y1), max(x0, x1), max(y0, y1)
    if seg[0] == 'E':
        _, (cx, cy), a, b, _, _, _ = seg
        r = max(a, b)
        return cx - r, cy - r, cx + r, cy + r
    _, (cx, cy), r, _, _ = seg
    return cx - r, cy - r, cx + r, cy + r


def pedacos_segmento(seg, lado):
    """Boxes that together hold every point of a line or arc element, each
    about `lado` long, so that a long element is filed only in the cells it
    runs through (a short arc of a large circle, or a long line across the
    drawing, would otherwise fill a box of hundreds of cells). An arc's
    piece is the box of its ends widened by its sagitta: the piece leaves its
    chord by no more than that. An ellipse is one box."""
    if seg[0] == 'L':
        (x0, y0), (x1, y1) = seg[1], seg[2]
        n = max(1, int(math.hypot(x1 - x0, y1 - y0) / lado))
        pts = [(x0 + (x1 - x0) * k / n, y0 + (y1 - y0) * k / n) for k in range(n + 1)]
        folga = 0.0
    elif seg[0] == 'A':
        _, _, r, a0, varredura = seg
        n = max(1, int(abs(varredura) * r / lado))
        pts = [ponto_no_arco(seg, a0 + varredura * k / n) for k in range(n + 1)]
        folga = r * (1 - math.cos(min(math.pi, abs(varredura) / n / 2)))
    else:
        return [caixa_segmento(seg)]
    return [(min(p[0], q[0]) - folga, min(p[1], q[1]) - folga, max(p[0], q[0]) + folga, max(p[1], q[1]) + folga)
            for p, q in zip(pts, pts[1:])]


class IndiceSegmentos:
    """The outline elements in square cells of side `lado`, and the cells in
    coarser grids above them (each cell holding four of the grid below), so
    that the nearest element to a point is found by walking the cells in the
    order of their distance from it, down from the coarsest grid, until no
    cell left can hold an element nearer than the nearest found: the answer
    is the distance to the nearest element, as a walk over all of them gives,
    and a point far from every outline costs a few cells per grid, not every
    cell of the square round it. An element is filed in the cells of its
    pieces' boxes (`pedacos_segmento`), so every point of it lies in a cell
    it is filed in; an element whose box spans too many cells (a large
    ellipse) is measured for every point."""

    def __init__(self, segs, lado):
        self.segs = segs
        self.lado = lado
        self.celulas = {}
        self.grandes = []
        for k, s in enumerate(segs):
            cels = set()
            for x0, y0, x1, y1 in pedacos_segmento(s, lado):
                c0, c1 = math.floor(x0 / lado), math.floor(x1 / lado)
                l0, l1 = math.floor(y0 / lado), math.floor(y1 / lado)
                if (c1 - c0 + 1) * (l1 - l0 + 1) > 64:
                    cels = None
                    break
                cels.update((c, l) for c in range(c0, c1 + 1) for l in range(l0, l1 + 1))
            if cels is None:
                self.grandes.append(k)
                continue
            for cel in cels:
                self.celulas.setdefault(cel, []).append(k)
        # The occupied cells of each grid, the finest first, up to a grid of
        # a few cells.
        self.niveis = [set(self.celulas)]
        while len(self.niveis[-1]) > 4 and len(self.niveis) < 60:
            self.niveis.append({(c >> 1, l >> 1) for c, l in self.niveis[-1]})

    def distancia(self, x, y):
        segs, lado = self.segs, self.lado
        vistos = set(self.grandes)
        # The cells round the point first: a point near an outline (most
        # samples of a cut) is answered from them when what they give is
        # nearer than any cell outside them can be, and otherwise every
        # coarser cell farther than what they give is passed over.
        c0, l0 = math.floor(x / lado), math.floor(y / lado)
        for c in range(c0 - 2, c0 + 3):
            for l in range(l0 - 2, l0 + 3):
                vistos.update(self.celulas.get((c, l), ()))
        perto = min((distancia_segmento(segs[k], x, y) for k in vistos), default=math.inf)
        fora = min(x - (c0 - 2) * lado, (c0 + 3) * lado - x, y - (l0 - 2) * lado, (l0 + 3) * lado - y)
        if perto <= fora:
            return perto
        fila = []
        topo = len(self.niveis) - 1
        for c, l in self.niveis[topo]:
            fila.append((self.alcance_celula(topo, c, l, x, y), topo, c, l))
        heapq.heapify(fila)
        while fila:
            minimo, nivel, c, l = heapq.heappop(fila)
            if minimo >= perto:
                break
            if nivel == 0:
                for k in self.celulas[(c, l)]:
                    if k not in vistos:
                        vistos.add(k)
                        perto = min(perto, distancia_segmento(segs[k], x, y))
                continue
            abaixo = self.niveis[nivel - 1]
            for dc in (0, 1):
                for dl in (0, 1):
                    filho = (2 * c + dc, 2 * l + dl)
                    if filho in abaixo:
                        d = self.alcance_celula(nivel - 1, *filho, x, y)
                        if d < perto:
                            heapq.heappush(fila, (d, nivel - 1, *filho))
        return perto

    def alcance_celula(self, nivel, c, l, x, y):
        """How near (x, y) anything in the cell of that grid can be."""
        lado = self.lado * (1 << nivel)
        dx = max(c * lado - x, 0.0, x - (c + 1) * lado)
        dy = max(l * lado - y, 0.0, y - (l + 1) * lado)
        return math.hypot(dx, dy)


class Desenho:
    def __init__(self, lacos, elipses=(), folga=1.0, bolsoes=False):
        self.bolsoes = bolsoes
        self.segs = [segmentos_de_laco(l) for l in lacos] + [laco_de_elipse(e) for e in elipses]
        self.pols = [poligono(s) for s in self.segs]
        self.faixas = [Faixas(p) for p in self.pols]
        self.todos = [s for segs in self.segs for s in segs]
        self.indice = IndiceSegmentos(self.todos, max(folga, 0.05))
        # Depth: how many other outlines hold the first vertex of one. Even
        # depths are parts, odd depths their holes.
        n = len(self.pols)
        self.profundidade = [sum(1 for j in range(n) if j != i and self.faixas[j].giros(*self.pols[i][0]) != 0)
                             for i in range(n)]
        self.pecas = [i for i in range(n) if self.profundidade[i] % 2 == 0]

    def distancia(self, x, y):
        return self.indice.distancia(x, y)

    def no_material(self, x, y):
        dentro = sum(1 for f in self.faixas if f.giros(x, y) != 0)
        if self.bolsoes:
            return dentro == 0
        return dentro % 2 == 1


def poligono_regular(cx, cy, r, n, a0):
    """The vertices of a regular polygon, without bulges."""
    n = int(n)
    return [(cx + r * math.cos(math.radians(a0) + 2 * math.pi * k / n),
             cy + r * math.sin(math.radians(a0) + 2 * math.pi * k / n), 0.0) for k in range(n)]


# --- The ISO program -------------------------------------------------------

def palavras(bloco):
    r = []
    i = 0
    while i < len(bloco):
        c = bloco[i]
        if c.isalpha():
            j = i + 1
            while j < len(bloco) and (bloco[j].isdigit() or bloco[j] in '.-+'):
                j += 1
            r.append((c.upper(), bloco[i + 1:j]))
            i = j
        else:
            i += 1
    return r


def ler_iso(caminho):
    """Moves of the program: ('rapido', p, q) or ('corte', kind, p, q, centre)."""
    movimentos = []
    modo = 0
    x = y = None
    with open(caminho, encoding='latin-1') as f:
        for linha in f:
            linha = linha.strip()
            if not linha or linha[0] in '(@%' or linha.startswith('TOOLNAME'):
                continue
            ws = palavras(linha)
            gs = [float(v) for c, v in ws if c == 'G' and v]
            valores = {c: float(v) for c, v in ws if c in 'XYIJ' and v not in ('', '-', '.')}
            for g in gs:
                if g in (0, 1, 2, 3):
                    modo = int(g)
            if 'X' not in valores and 'Y' not in valores:
                continue
            nx = valores.get('X', x)
            ny = valores.get('Y', y)
            if 92 in gs or x is None:
                x, y = nx, ny
                continue
            if modo == 0:
                movimentos.append(('rapido', (x, y), (nx, ny)))
            else:
                movimentos.append(('corte', modo, (x, y), (nx, ny), (valores.get('I'), valores.get('J'))))
            x, y = nx, ny
    return movimentos


def amostras(mov):
    _, modo, (x0, y0), (x1, y1), (cx, cy) = mov
    if modo == 1:
        comp = math.hypot(x1 - x0, y1 - y0)
        n = max(1, int(comp / PASSO) + 1)
        return [(x0 + (x1 - x0) * k / n, y0 + (y1 - y0) * k / n) for k in range(n + 1)]
    r = math.hypot(x0 - cx, y0 - cy)
    a0 = math.atan2(y0 - cy, x0 - cx)
    a1 = math.atan2(y1 - cy, x1 - cx)
    if modo == 3:
        varredura = (a1 - a0) % (2 * math.pi)
    else:
        varredura = -((a0 - a1) % (2 * math.pi))
    if abs(varredura) < 1e-12:
        varredura = 2 * math.pi if modo == 3 else -2 * math.pi
    n = max(2, int(abs(varredura) * r / PASSO) + 1)
    return [(cx + r * math.cos(a0 + varredura * k / n), cy + r * math.sin(a0 + varredura * k / n))
            for k in range(n + 1)]


def contornos(movimentos):
    """The cuts between rapids, each as its list of samples."""
    lista = []
    atual = None
    for m in movimentos:
        if m[0] == 'rapido':
            atual = None
            continue
        if atual is None:
            atual = []
            lista.append(atual)
        atual.extend(amostras(m))
    return lista


# --- The checks ------------------------------------------------------------

def medir(desenho, cortes, distancias, folga, esperados):
    """The checks of a cut: distance, side, closure, holes before parts.
    `distancias`: of every sample of every cut from the outline."""
    falhas = []
    if esperados is not None and len(cortes) != esperados:
        falhas.append(f'{len(cortes)} contours cut, {esperados} expected')
    for k, (c, dc) in enumerate(zip(cortes, distancias), 1):
        perto = min((d, x, y) for d, (x, y) in zip(dc, c))
        if perto[0] < folga - TOLERANCIA:
            falhas.append(f'contour {k} comes within {perto[0]:.6f} of the outline at ({perto[1]:.4f}, {perto[2]:.4f}); '
                          f'kerf/2 is {folga}')
        # Every 0.1 mm: a path that keeps kerf/2 from every outline can only
        # be in the material along whole stretches.
        dentro = [(x, y) for x, y in c[::20] if desenho.no_material(x, y)]
        if dentro:
            falhas.append(f'contour {k}: {len(dentro)} of {len(c[::20])} samples in the material, first at '
                          f'({dentro[0][0]:.4f}, {dentro[0][1]:.4f})')
        fim = c[-1]
        # A pocket path ends where its outermost pass began, anywhere before
        # its last millimetre; a plain contour on its lead or the first half
        # of its way round. The way round starts where the lead brings the
        # path to kerf/2: a lead longer than the contour (a default lead in a
        # drawing of small parts) does not count in its halves.
        if desenho.bolsoes:
            antes = c[:max(1, len(c) - int(1 / PASSO))]
        else:
            inicio = next((i for i, d in enumerate(dc) if abs(d - folga) <= TOLERANCIA), 0)
            antes = c[:max(1, inicio + (len(c) - inicio) // 2)]
        if min(math.hypot(fim[0] - x, fim[1] - y) for x, y in antes) > 0.01:
            falhas.append(f'contour {k} does not close: it ends at ({fim[0]:.4f}, {fim[1]:.4f})')
    if desenho.bolsoes:
        return falhas
    # Holes before their part: a contour inside a part's outline comes before
    # the contours that go round the whole part.
    faixas_cortes = [Faixas(c) for c in cortes]
    for p in desenho.pecas:
        pol = desenho.pols[p]
        em_volta = [k for k, f in enumerate(faixas_cortes)
                    if all(f.giros(x, y) != 0 for x, y in pol[::max(1, len(pol) // 64)])]
        dentro = [k for k, c in enumerate(cortes)
                  if k not in em_volta and all(desenho.faixas[p].giros(x, y) != 0 for x, y in c[::50])]
        if not em_volta:
            falhas.append(f'no contour goes round the part of outline {p + 1}')
            continue
        for k in dentro:
            if k > min(em_volta):
                falhas.append(f'contour {k + 1} inside the part of outline {p + 1} is cut after its outline '
                              f'(contour {min(em_volta) + 1})')
    return falhas


def fora_da_folga(cortes, distancias, folga, tolerancia):
    """The contours that stray from kerf/2 after their lead-in: for each, the
    largest departure and where, or that it never comes to kerf/2."""
    falhas = []
    for k, (c, dc) in enumerate(zip(cortes, distancias), 1):
        inicio = next((i for i, d in enumerate(dc) if abs(d - folga) <= tolerancia), None)
        if inicio is None:
            falhas.append(f'contour {k} never comes to kerf/2 from the outline')
            continue
        desvio, i = max((abs(d - folga), i) for i, d in enumerate(dc) if i >= inicio)
        if desvio > tolerancia:
            falhas.append(f'contour {k} strays {desvio:.3g} from kerf/2 at ({c[i][0]:.6f}, {c[i][1]:.6f}) '
                          f'(sample {i - inicio} of {len(dc) - inicio} after its lead)')
    return falhas


def normal_fora(desenho, seg, t):
    """A point of the outline element at parameter t and its unit normal
    pointing out of the material."""
    if seg[0] == 'L':
        (x0, y0), (x1, y1) = seg[1], seg[2]
        c = math.hypot(x1 - x0, y1 - y0)
        x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
        nx, ny = (y1 - y0) / c, -(x1 - x0) / c
    elif seg[0] == 'E':
        p = seg[5] + seg[6] * t
        x, y = ponto_na_elipse(seg, p)
        tx, ty = tangente_na_elipse(seg, p)
        c = math.hypot(tx, ty)
        nx, ny = ty / c, -tx / c
    else:
        _, (cx, cy), r, a0, varredura = seg
        a = a0 + varredura * t
        x, y = cx + r * math.cos(a), cy + r * math.sin(a)
        nx, ny = math.cos(a), math.sin(a)
    if desenho.no_material(x + 1e-4 * nx, y + 1e-4 * ny):
        nx, ny = -nx, -ny
    return x, y, nx, ny


def comprimento_segmento(seg):
    if seg[0] == 'E':
        n = 1024
        pts = [ponto_na_elipse(seg, seg[5] + seg[6] * k / n) for k in range(n + 1)]
        return sum(math.hypot(pts[k + 1][0] - pts[k][0], pts[k + 1][1] - pts[k][1]) for k in range(n))
    if seg[0] == 'L':
        return math.hypot(seg[2][0] - seg[1][0], seg[2][1] - seg[1][1])
    return abs(seg[2] * seg[4])


def cobertura(desenho, cortes, folga):
    """Outline points a disc of radius kerf/2 can touch from the scrap side
    that the path leaves farther than kerf/2 (plus the sampling)."""
    # The path every 0.02 mm in cells of 1 mm.
    grade = {}
    for c in cortes:
        for x, y in c[::4]:
            grade.setdefault((math.floor(x), math.floor(y)), []).append((x, y))
    faltas = []
    for seg in desenho.todos:
        n = max(1, int(comprimento_segmento(seg) / 0.25))
        for k in range(1, n):
            x, y, nx, ny = normal_fora(desenho, seg, k / n)
            cx, cy = x + folga * nx, y + folga * ny
            if desenho.no_material(cx, cy) or desenho.distancia(cx, cy) < folga - 1e-6:
                continue  # no tool of that width reaches this point
            perto = float('inf')
            alcance = folga + 0.1
            for gx in range(math.floor(x - alcance), math.floor(x + alcance) + 1):
                for gy in range(math.floor(y - alcance), math.floor(y + alcance) + 1):
                    for px, py in grade.get((gx, gy), ()):
                        perto = min(perto, math.hypot(px - x, py - y))
            if perto > folga + 8 * PASSO + TOLERANCIA:
                faltas.append((x, y, perto))
    return faltas


def ilhas(desenho, cortes, folga, passo):
    """Points of the pockets, on a grid of 0.25 mm, that a tool of radius
    `folga` can reach and that lie farther than folga + passo / 2 from the
    path: each is in an uncut island wider than the step."""
    grade = {}
    for c in cortes:
        for x, y in c[::10]:
            grade.setdefault((math.floor(x / 2), math.floor(y / 2)), []).append((x, y))
    alcance = folga + passo / 2 + 0.05
    faltas = []
    for pol in desenho.pols:
        xs, ys = [p[0] for p in pol], [p[1] for p in pol]
        x = min(xs)
        while x <= max(xs):
            y = min(ys)
            while y <= max(ys):
                if not desenho.no_material(x, y) and desenho.distancia(x, y) >= folga:
                    perto = float('inf')
                    for gx in range(math.floor((x - alcance) / 2), math.floor((x + alcance) / 2) + 1):
                        for gy in range(math.floor((y - alcance) / 2), math.floor((y + alcance) / 2) + 1):
                            for px, py in grade.get((gx, gy), ()):
                                perto = min(perto, math.hypot(px - x, py - y))
                    if perto > folga + passo / 2 + 0.06:
                        faltas.append((x, y, perto))
                y += 0.25
            x += 0.25
    return faltas


def main():
    if len(sys.argv) != 3:
        raise SystemExit('usage: medir_percurso.py KVC-RUN PROGRAM.kvc')
    ferramenta, programa = sys.argv[1], sys.argv[2]
    base = os.path.splitext(programa)[0]
    with open(base + '.percurso', encoding='utf-8') as f:
        caso = json.load(f)
    lacos = [[tuple(v) for v in l] for l in caso.get('lacos', [])]
    lacos += [poligono_regular(*p) for p in caso.get('poligonos', [])]
    if 'dxf' in caso:
        lacos += ler_dxf(os.path.join(os.path.dirname(programa), caso['dxf']))
    passo = caso.get('esvaziar')
    desenho = Desenho(lacos, caso.get('elipses', []), caso['folga'], passo is not None)
    with tempfile.TemporaryDirectory() as pasta:
        iso = os.path.join(pasta, 'corte.iso')
        saida = subprocess.run([ferramenta, '--iso', iso, programa], capture_output=True, text=True)
        if not os.path.exists(iso):
            print(saida.stdout)
            raise SystemExit('the run wrote no ISO program')
        movimentos = ler_iso(iso)
    cortes = contornos(movimentos)
    distancias = [[desenho.distancia(x, y) for x, y in c] for c in cortes]
    falhas = medir(desenho, cortes, distancias, caso['folga'], caso.get('contornos'))
    if 'exata' in caso:
        falhas += fora_da_folga(cortes, distancias, caso['folga'], caso['exata'])
    for x, y, perto in cobertura(desenho, cortes, caso['folga'])[:5]:
        falhas.append(f'the outline at ({x:.4f}, {y:.4f}) is left: the path passes {perto:.4f} from it')
    if passo is not None:
        for x, y, perto in ilhas(desenho, cortes, caso['folga'], passo)[:5]:
            falhas.append(f'the pocket keeps an island at ({x:.4f}, {y:.4f}): the path passes {perto:.4f} from it')
    comprimento = sum(math.hypot(c[i + 1][0] - c[i][0], c[i + 1][1] - c[i][1])
                      for c in cortes for i in range(len(c) - 1))
    print(f'{len(cortes)} contours, {comprimento:.3f} mm cut, nearest approach '
          f'{min(d for dc in distancias for d in dc):.6f} (kerf/2 {caso["folga"]})')
    for f in falhas[:20]:
        print('FAIL', f)
    sys.exit(1 if falhas else 0)


if __name__ == '__main__':
    main()

#!/usr/bin/env python3
"""Imports seeded drawings of closed outlines that share sides or corners and
measures the profiles the import makes and the cut that follows.

usage: medir_lados_comuns.py KVC-RUN [SEED] [CASES]

The drawings are made here: pairs and rows of rectangles, regular polygons
and rounded shapes (a side bowed into the next part, slots with round ends)
that share a whole side, part of a side or only a corner; each outline drawn
whole, as a closed LWPOLYLINE or as separate LINEs and ARCs, either way
round, the whole drawing turned and shifted; and parts whose shared side is
drawn once (a rectangle or polygon with dividers, as separate lines). A
lone square far off is drawn beside each, so that the cut writes a program.
Each is imported and cut (`DXF, "NAME.dxf", NDT, GPF`, a tool of the kerf,
`CUT1 = ALL, OFF k/2, RGT`), and checked from outside:

  - the profiles are as many as the outlines drawn (the lone square one of
    them), and each profile matches one drawn outline: their boxes agree and
    the profile's area, worked out here from its listed lines and arcs, is
    the drawn outline's (shoelace and circular segments of this file);
  - the box of profiles not cut names every profile of the group as closer
    to the outline beside it than the kerf allows;
  - the ISO program (read by the reader of medir_percurso.py) cuts the lone
    square and nothing else: no cutting move comes within the kerf of any
    outline of the group.

Forks: a closed outline (a rectangle or a regular polygon, started at any
corner, either way round) with a divider or a T whose ends lie in the middle
of a side, a square drawn in its corner, or a line going on from a corner;
every reason the import gives is the fork ("it forks"), never loose ends, a
crossing or the profile statement's own complaint, and no cutting move comes
nearer than kerf/2 to a closed outline.

Exit status 0 when every case holds; the failures are printed with counts.
"""
import math
import os
import random
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import medir_folga_vizinhos as fv  # noqa: E402

VOLTA = 2 * math.pi
NAO_CORTADOS = 'Profiles not cut'
PERTO = 'closer to the outline beside it than the kerf allows'


# --- Outlines: closed lists of (x, y, bulge), anticlockwise ------------------

def area_laco(laco):
    """Shoelace over the chords plus each bulge's circular segment."""
    area = 0.0
    n = len(laco)
    for i in range(n):
        x0, y0, b = laco[i]
        x1, y1, _ = laco[(i + 1) % n]
        area += (x0 * y1 - x1 * y0) / 2
        if b:
            theta = 4 * math.atan(b)
            corda = math.hypot(x1 - x0, y1 - y0)
            r = corda / (2 * math.sin(abs(theta) / 2))
            area += math.copysign(r * r / 2 * (abs(theta) - math.sin(abs(theta))), theta)
    return area


def caixa_arco(cx, cy, r, a0, varredura):
    """Exact box of an arc from angle a0 over a signed sweep: its ends and
    the quarter points it passes."""
    pontos = [a0, a0 + varredura]
    inicio, fim = (a0, a0 + varredura) if varredura > 0 else (a0 + varredura, a0)
    k = math.ceil(inicio / (math.pi / 2))
    while k * math.pi / 2 <= fim:
        pontos.append(k * math.pi / 2)
        k += 1
    xs = [cx + r * math.cos(a) for a in pontos]
    ys = [cy + r * math.sin(a) for a in pontos]
    return min(xs), min(ys), max(xs), max(ys)


def juntar_caixas(caixas):
    return (min(c[0] for c in caixas), min(c[1] for c in caixas), max(c[2] for c in caixas),
            max(c[3] for c in caixas))


def caixa_laco(laco):
    caixas = []
    for seg in fv.mp.segmentos_de_laco(laco):
        if seg[0] == 'L':
            (x0, y0), (x1, y1) = seg[1], seg[2]
            caixas.append((min(x0, x1), min(y0, y1), max(x0, x1), max(y0, y1)))
        else:
            _, (cx, cy), r, a0, varredura = seg
            caixas.append(caixa_arco(cx, cy, r, a0, varredura))
    return juntar_caixas(caixas)


def retangulo(x, y, w, h):
    return [(x, y, 0), (x + w, y, 0), (x + w, y + h, 0), (x, y + h, 0)]


def poligono(pontos):
    return [(x, y, 0) for x, y in pontos]


def regular_sobre(p, q, n):
    """The regular n-gon with side p->q, lying left of it (anticlockwise)."""
    (x0, y0), (x1, y1) = p, q
    pontos = [(x0, y0), (x1, y1)]
    for _ in range(n - 2):
        (ax, ay), (bx, by) = pontos[-2], pontos[-1]
        dx, dy = bx - ax, by - ay
        a = VOLTA / n
        pontos.append((bx + dx * math.cos(a) - dy * math.sin(a), by + dx * math.sin(a) + dy * math.cos(a)))
    return poligono(pontos)


def girar(laco, ang, dx, dy):
    c, s = math.cos(ang), math.sin(ang)
    return [(x * c - y * s + dx, x * s + y * c + dy, b) for x, y, b in laco]


def inverter(laco):
    """The same outline drawn the other way round."""
    n = len(laco)
    return [(laco[(n - i) % n][0], laco[(n - i) % n][1], -laco[(n - i - 1) % n][2]) for i in range(n)]


# --- The cases: lists of outlines (anticlockwise), and shared-once drawings --

def caso_retangulos(g):
    """A pair or row of rectangles: whole, partial or corner contact."""
    modo = g.choice(['inteiro', 'inteiro', 'parcial', 'desviado', 'canto'])
    n = g.randint(2, 4) if modo == 'inteiro' else 2
    lacos, x = [], 0.0
    h = g.uniform(4, 12)
    for k in range(n):
        w = g.uniform(3, 12)
        if k == 0 or modo == 'inteiro':
            lacos.append(retangulo(x, 0, w, h))
        elif modo == 'parcial':
            # Its bottom or top in line with the other's (a corner shared
            # too), or clear of both corners.
            h2 = g.uniform(0.2, 0.8) * h
            y0 = g.choice([0.0, h - h2, g.uniform(0.1 * h, 0.9 * h - h2) if h2 < 0.7 * h else (h - h2) / 2])
            lacos.append(retangulo(x, y0, w, h2))
        elif modo == 'desviado':
            lacos.append(retangulo(x, g.uniform(0.2, 0.8) * h * g.choice([-1, 1]), w, h))
        else:
            lacos.append(retangulo(x, h, w, g.uniform(3, 12)))
        x += w
    return f'rectangles {modo} x{n}', lacos


def caso_poligonos(g):
    """A regular polygon and another built on one of its sides (a whole
    side), or on part of it, or touching it at a corner."""
    n = g.randint(3, 8)
    a = regular_sobre((0, 0), (g.uniform(4, 10), 0), n)
    i = g.randrange(n)
    (x0, y0, _), (x1, y1, _) = a[i], a[(i + 1) % n]
    m = g.randint(3, 8)
    modo = g.choice(['inteiro', 'inteiro', 'parcial', 'canto'])
    if modo == 'inteiro':
        b = regular_sobre((x1, y1), (x0, y0), m)
    elif modo == 'parcial':
        t0, t1 = sorted(g.uniform(0.05, 0.95) for _ in range(2))
        if t1 - t0 < 0.1:
            t0, t1 = 0.1, 0.9
        p = (x0 + (x1 - x0) * t0, y0 + (y1 - y0) * t0)
        q = (x0 + (x1 - x0) * t1, y0 + (y1 - y0) * t1)
        b = regular_sobre(q, p, m)
    else:
        # The polygon turned half a turn about one of its corners touches
        # it there only (it is convex).
        b = [(2 * x0 - x, 2 * y0 - y, 0) for x, y, _ in a]
    return f'polygons {n}/{m} {modo}', [a, b]


def caso_curvos(g):
    """Rounded shapes: a side bowed into the next part, which takes the same
    arc hollow; or slots with round ends stacked on a straight side."""
    if g.random() < 0.5:
        w, h = g.uniform(4, 10), g.uniform(4, 10)
        bojo = g.uniform(0.1, 0.6) * g.choice([-1, 1])
        a = [(0, 0, 0), (w, 0, bojo), (w, h, 0), (0, h, 0)]
        w2 = g.uniform(4, 10)
        b = [(w, 0, 0), (w + w2, 0, 0), (w + w2, h, 0), (w, h, -bojo)]
        if bojo > 0:
            b = [(w, 0, 0), (w + max(w2, 2 * h), 0, 0), (w + max(w2, 2 * h), h, 0), (w, h, -bojo)]
        return 'bowed side', [a, b]
    w, r = g.uniform(3, 10), g.uniform(1, 4)
    lacos = []
    for k in range(g.randint(2, 3)):
        y = 2 * r * k
        lacos.append([(0, y, 0), (w, y, 1), (w, y + 2 * r, 0), (0, y + 2 * r, 1)])
    return 'slots', lacos


def caso_divididos(g):
    """Parts whose shared sides are drawn once: a rectangle with dividers, or
    a polygon with the one built on its side, as separate lines."""
    if g.random() < 0.5:
        n, h = g.randint(2, 4), g.uniform(4, 12)
        xs = [0.0]
        for _ in range(n):
            xs.append(xs[-1] + g.uniform(3, 12))
        lacos = [retangulo(xs[k], 0, xs[k + 1] - xs[k], h) for k in range(n)]
        linhas = [((xs[k], 0), (xs[k + 1], 0)) for k in range(n)] + \
                 [((xs[k + 1], h), (xs[k], h)) for k in range(n)] + [((x, 0), (x, h)) for x in xs]
        return f'rectangle with {n - 1} dividers', lacos, linhas
    n, m = g.randint(3, 8), g.randint(3, 8)
    a = regular_sobre((0, 0), (g.uniform(4, 10), 0), n)
    (x0, y0, _), (x1, y1, _) = a[0], a[1]
    b = regular_sobre((x1, y1), (x0, y0), m)
    lados = lambda laco: [((laco[i][0], laco[i][1]), (laco[(i + 1) % len(laco)][0], laco[(i + 1) % len(laco)][1]))
                          for i in range(len(laco))]
    # b's first side is a's first side drawn back: drawn once, as a's.
    linhas = lados(a) + lados(b)[1:]
    return f'polygons {n}/{m} side drawn once', [a, b], linhas


# --- DXF ---------------------------------------------------------------------

def entidades_laco(laco, g):
    """A closed outline as one LWPOLYLINE, or as LINEs and ARCs in a shuffled
    order, each drawn either way (an ARC always runs anticlockwise)."""
    if g.random() < 0.5:
        e = ['0', 'LWPOLYLINE', '8', '0', '90', str(len(laco)), '70', '1']
        for x, y, b in laco:
            e += ['10', repr(x), '20', repr(y)] + (['42', repr(b)] if b else [])
        return [e]
    ents = []
    for seg in fv.mp.segmentos_de_laco(laco):
        if seg[0] == 'L':
            p, q = seg[1], seg[2]
            if g.random() < 0.5:
                p, q = q, p
            ents.append(linha(p, q))
            continue
        _, (cx, cy), r, a0, varredura = seg
        inicio = a0 if varredura > 0 else a0 + varredura
        ents.append(['0', 'ARC', '8', '0', '10', repr(cx), '20', repr(cy), '40', repr(r),
                     '50', repr(math.degrees(inicio)), '51', repr(math.degrees(inicio + abs(varredura)))])
    g.shuffle(ents)
    return ents


def linha(p, q):
    return ['0', 'LINE', '8', '0', '10', repr(p[0]), '20', repr(p[1]), '11', repr(q[0]), '21', repr(q[1])]


def escrever_dxf(caminho, entidades):
    linhas = ['0', 'SECTION', '2', 'ENTITIES']
    for e in entidades:
        linhas += e
    with open(caminho, 'w') as f:
        f.write('\n'.join(linhas + ['0', 'ENDSEC', '0', 'EOF']) + '\n')


# --- The run and its readings ------------------------------------------------

def perfis_listados(saida):
    """The profiles kvc-run lists: name -> list of pieces (as medir_folga_vizinhos
    takes them) from their lines and arcs (signed radius: negative clockwise)."""
    perfis, atual = {}, None
    numero = r'(-?[0-9.eE+-]+|nan|-?inf)'
    for l in saida.splitlines():
        m = re.match(r'^(PF\d+) elements \d+', l)
        if m:
            atual = perfis.setdefault(m.group(1), [])
            continue
        m = re.match(r'^\s+\(e\d+,(PF\d+)\) number -?\d+ line from ' + ' '.join([numero] * 2) + ' to ' +
                     ' '.join([numero] * 2), l)
        if m:
            x0, y0, x1, y1 = map(float, m.groups()[1:])
            perfis[m.group(1)].append(('L', x0, y0, x1, y1))
            continue
        m = re.match(r'^\s+\(e\d+,(PF\d+)\) number -?\d+ arc centre ' + ' '.join([numero] * 2) + ' r ' + numero +
                     ' from ' + ' '.join([numero] * 2) + ' to ' + ' '.join([numero] * 2), l)
        if m:
            cx, cy, r, x0, y0, x1, y1 = map(float, m.groups()[1:])
            perfis[m.group(1)].append(('A', cx, cy, r, x0, y0, x1, y1))
    return perfis


def area_perfil(pecas):
    area = 0.0
    for p in pecas:
        if p[0] == 'L':
            _, x0, y0, x1, y1 = p
            area += (x0 * y1 - x1 * y0) / 2
            continue
        _, cx, cy, r, x0, y0, x1, y1 = p
        area += (x0 * y1 - x1 * y0) / 2
        a0, a1 = math.atan2(y0 - cy, x0 - cx), math.atan2(y1 - cy, x1 - cx)
        varredura = (a1 - a0) % VOLTA if r > 0 else -((a0 - a1) % VOLTA)
        if abs(varredura) < 1e-12:
            varredura = math.copysign(VOLTA, r)
        area += math.copysign(r * r / 2 * (abs(varredura) - math.sin(abs(varredura))), varredura)
    return area


def caixa_perfil(pecas):
    caixas = []
    for p in pecas:
        if p[0] == 'L':
            caixas.append((min(p[1], p[3]), min(p[2], p[4]), max(p[1], p[3]), max(p[2], p[4])))
            continue
        _, cx, cy, r, x0, y0, x1, y1 = p
        a0, a1 = math.atan2(y0 - cy, x0 - cx), math.atan2(y1 - cy, x1 - cx)
        varredura = (a1 - a0) % VOLTA if r > 0 else -((a0 - a1) % VOLTA)
        caixas.append(caixa_arco(cx, cy, abs(r), a0, varredura))
    return juntar_caixas(caixas)


def medir_caso(ferramenta, pasta, descricao, lacos, entidades, kerf, falhas, contagem, divisores=0):
    """`divisores`: how many sides shared by two parts are drawn once; then
    the drawing reads as one outline with lines in it, as a flat pattern
    with its bend lines does: one profile round the group, cut, each divider
    named by the import."""
    # The lone square, far off, so that the cut writes a program.
    sozinho = retangulo(200, 200, 10, 10)
    escrever_dxf(os.path.join(pasta, 'caso.dxf'), entidades + entidades_laco(sozinho, random.Random(0)))
    execucao, iso, caixas = fv.importar_e_cortar(ferramenta, pasta, kerf)
    saida = execucao.stdout
    # What each profile must be: a drawn outline's box and area (the group's
    # as one outline where its dividers are drawn once).
    if divisores:
        esperados = [(juntar_caixas([caixa_laco(l) for l in lacos]), sum(abs(area_laco(l)) for l in lacos))]
    else:
        esperados = [(caixa_laco(l), abs(area_laco(l))) for l in lacos]
    esperados.append((caixa_laco(sozinho), abs(area_laco(sozinho))))
    perfis = perfis_listados(saida)
    if len(perfis) != len(esperados):
        contagem['perfis'] += 1
        falhas.append(f'{descricao}: {len(esperados)} outlines expected, {len(perfis)} profiles; '
                      + ' | '.join(caixas.splitlines()[:3]))
        return
    # Each profile matched to the outline with its box.
    por_laco = {}
    for nome, pecas in perfis.items():
        cp = caixa_perfil(pecas)
        desvio = lambda k: max(abs(a - b) for a, b in zip(cp, esperados[k][0]))
        k = min(range(len(esperados)), key=desvio)
        if desvio(k) > 1e-4 or k in por_laco:
            contagem['caixa'] += 1
            falhas.append(f'{descricao}: {nome} box {cp} is no drawn outline\'s')
            return
        por_laco[k] = nome
        esperada, medida = esperados[k][1], abs(area_perfil(pecas))
        if abs(esperada - medida) > 1e-6 * max(1.0, esperada):
            contagem['area'] += 1
            falhas.append(f'{descricao}: {nome} area {medida:.9f}, its outline {esperada:.9f}')
    sozinho_pf = por_laco[len(esperados) - 1]
    if not os.path.exists(iso):
        contagem['iso'] += 1
        falhas.append(f'{descricao}: no ISO program written')
        return
    cortes = fv.pecas_iso(iso)
    if divisores:
        # Each divider named by the import, the outline round the group cut.
        nomeados = len(re.findall(r'^L\d+, 1: ', caixas, re.M))
        if nomeados != divisores or NAO_CORTADOS in caixas:
            contagem['nomes'] += 1
            falhas.append(f'{descricao}: {divisores} dividers, {nomeados} named; ' + ' | '.join(caixas.splitlines()[:3]))
        if len(cortes) != 2:
            contagem['corte'] += 1
            falhas.append(f'{descricao}: {len(cortes)} contours cut, the group\'s outline and the lone square expected')
        return
    # The group named as too close, the lone square cut, nothing round the group.
    linha_perto = next((l for l in caixas.splitlines() if l.startswith(PERTO)), '')
    nomeados = set(re.findall(r'(PF\d+)(?: \([^)]*\))?(?:,|$)', linha_perto.split(':', 1)[-1]))
    grupo = {por_laco[k] for k in range(len(lacos))}
    if NAO_CORTADOS not in caixas or not grupo <= nomeados or sozinho_pf in nomeados:
        contagem['nomes'] += 1
        falhas.append(f'{descricao}: named too close {sorted(nomeados)}, the group {sorted(grupo)}')
    pecas_grupo = [fv.pecas_de(l) for l in lacos]
    for corte in cortes:
        for p, _ in corte:
            d = min(fv.distancia_pecas(p, q) for outline in pecas_grupo for q in outline)
            if d < kerf:
                contagem['corte'] += 1
                falhas.append(f'{descricao}: a cutting move comes {d:.4f} from the group')
                return
    if len(cortes) != 1:
        contagem['corte'] += 1
        falhas.append(f'{descricao}: {len(cortes)} contours cut, the lone square\'s only expected')


# --- Forks: every outline named gives the fork as its reason ---------------

BIFURCA = 'it forks'
# Reasons no drawing of this group may be given: a chain that stops at a
# fork is not loose at its ends, crosses nothing, and a statement's own
# complaint about the way it was taken is no reason the user can mend.
FALSOS = ('its ends do not meet', 'crosses', 'Element direction', 'itself')


def caso_bifurcado(g):
    """A closed outline with a fork: a divider whose ends (or one end) lie in
    the middle of a side, a square drawn in the plate's corner, a line going
    on from a corner outwards or inwards, a T of two lines (its bar across
    the outline, its stem from the middle of a side to the bar's middle).
    The outlines (drawn whole) and the extra lines (drawn once)."""
    modo = g.choice(['divisor', 'divisor_canto', 'quadrado_canto', 'esporao', 'esporao_dentro', 'te'])
    n = g.choice([4, 4, 5, 6, 8]) if modo not in ('divisor', 'divisor_canto', 'quadrado_canto') else 4
    if n == 4:
        w, h = g.uniform(10, 40), g.uniform(10, 40)
        laco = retangulo(0, 0, w, h)
    else:
        laco = regular_sobre((0, 0), (g.uniform(8, 20), 0), n)
    pts = [(x, y) for x, y, _ in laco]
    ponto = lambda i, t: (pts[i][0] + t * (pts[(i + 1) % len(pts)][0] - pts[i][0]),
                          pts[i][1] + t * (pts[(i + 1) % len(pts)][1] - pts[i][1]))
    lacos, linhas = [laco], []
    if modo == 'divisor':
        # From the middle of the bottom to the middle of the top.
        linhas.append((ponto(0, g.uniform(0.2, 0.8)), ponto(2, g.uniform(0.2, 0.8))))
    elif modo == 'divisor_canto':
        # From a corner to the middle of a side that does not hold it.
        linhas.append((pts[0], ponto(g.choice([1, 2]), g.uniform(0.2, 0.8))))
    elif modo == 'quadrado_canto':
        lado = g.uniform(0.2, 0.7) * min(w, h)
        lacos.append(retangulo(0, 0, lado, lado))
    elif modo in ('esporao', 'esporao_dentro'):
        i = g.randrange(len(pts))
        cx, cy = sum(p[0] for p in pts) / len(pts), sum(p[1] for p in pts) / len(pts)
        dx, dy = pts[i][0] - cx, pts[i][1] - cy
        k = g.uniform(0.2, 0.6) * (1 if modo == 'esporao' else -1)
        linhas.append((pts[i], (pts[i][0] + k * dx, pts[i][1] + k * dy)))
    else:
        # A line from inside to the middle of a side, and one across it.
        i = g.randrange(len(pts))
        p = ponto(i, g.uniform(0.3, 0.7))
        cx, cy = sum(q[0] for q in pts) / len(pts), sum(q[1] for q in pts) / len(pts)
        m = ((p[0] + cx) / 2, (p[1] + cy) / 2)
        # The bar across the outline through m, square to the stem, from
        # side to side (the outline is convex).
        vx, vy = p[1] - m[1], m[0] - p[0]
        ts = []
        for k in range(len(pts)):
            (ax, ay), (bx, by) = pts[k], pts[(k + 1) % len(pts)]
            den = vx * (by - ay) - vy * (bx - ax)
            if abs(den) < 1e-12:
                continue
            t = ((ax - m[0]) * (by - ay) - (ay - m[1]) * (bx - ax)) / den
            u = ((ax - m[0]) * vy - (ay - m[1]) * vx) / den
            if 0 <= u <= 1:
                ts.append(t)
        linhas += [(p, m), ((m[0] + min(ts) * vx, m[1] + min(ts) * vy), (m[0] + max(ts) * vx, m[1] + max(ts) * vy))]
    return modo, lacos, linhas


def medir_bifurcado(ferramenta, pasta, g, i, falhas, conta):
    modo, lacos, linhas = caso_bifurcado(g)
    ang, dx, dy = g.uniform(0, VOLTA), g.uniform(-50, 50), g.uniform(-50, 50)
    c, s = math.cos(ang), math.sin(ang)
    mover = lambda p: (p[0] * c - p[1] * s + dx, p[0] * s + p[1] * c + dy)
    lacos = [girar(l, ang, dx, dy) for l in lacos]
    entidades = []
    for laco in lacos:
        # Started at any corner, either way round.
        k = g.randrange(len(laco))
        laco = laco[k:] + laco[:k]
        entidades += entidades_laco(laco if g.random() < 0.5 else inverter(laco), g)
    entidades += [linha(*(mover(p) for p in (l if g.random() < 0.5 else l[::-1]))) for l in linhas]
    g.shuffle(entidades)
    kerf = g.choice([0.2, 0.5, 1.0])
    sozinho = retangulo(200, 200, 10, 10)
    escrever_dxf(os.path.join(pasta, 'caso.dxf'), entidades + entidades_laco(sozinho, random.Random(0)))
    execucao, iso, caixas = fv.importar_e_cortar(ferramenta, pasta, kerf)
    descricao = f'fork {i} ({modo}, kerf {kerf})'
    conta['casos'] += 1
    razoes = re.findall(r'^[LC]\d+, \d+: (.*)$', caixas, re.M)
    errados = [r for r in razoes if any(f in r for f in FALSOS)]
    if errados or not razoes and NAO_CORTADOS not in caixas and len(fv.pecas_iso(iso) if os.path.exists(iso) else []) > 2:
        conta['razao'] += 1
        falhas.append(f'{descricao}: named {razoes}')
    # Nothing cut into: every move keeps kerf/2 from every closed outline
    # (the loose lines are marks, no material's edge).
    pecas = [q for l in lacos for q in fv.pecas_de(l)]
    for corte in (fv.pecas_iso(iso) if os.path.exists(iso) else []):
        for p, _ in corte:
            d = min(fv.distancia_pecas(p, q) for q in pecas)
            if d < kerf / 2 - 0.002:
                conta['perto'] += 1
                falhas.append(f'{descricao}: a cutting move comes {d:.4f} from an outline')
                break


def main():
    argumentos = fv.ler_argumentos(__doc__)
    if argumentos is None:
        return 2
    ferramenta, semente, casos = argumentos
    g = random.Random(semente)
    falhas = []
    contagens = {}
    with tempfile.TemporaryDirectory() as pasta:
        for tipo, fazer in (('rectangles', caso_retangulos), ('polygons', caso_poligonos), ('rounded', caso_curvos),
                            ('drawn once', caso_divididos)):
            conta = contagens.setdefault(tipo, {'perfis': 0, 'caixa': 0, 'area': 0, 'nomes': 0, 'iso': 0, 'corte': 0})
            for i in range(casos):
                feito = fazer(g)
                nome, lacos = feito[0], feito[1]
                ang, dx, dy = g.uniform(0, VOLTA), g.uniform(-50, 50), g.uniform(-50, 50)
                lacos = [girar(l, ang, dx, dy) for l in lacos]
                if len(feito) > 2:
                    c, s = math.cos(ang), math.sin(ang)
                    mover = lambda p: (p[0] * c - p[1] * s + dx, p[0] * s + p[1] * c + dy)
                    entidades = [linha(*(mover(p) for p in (l if g.random() < 0.5 else l[::-1]))) for l in feito[2]]
                    g.shuffle(entidades)
                    forma = 'lines'
                else:
                    entidades, forma = [], 'mixed'
                    for laco in lacos:
                        entidades += entidades_laco(laco if g.random() < 0.5 else inverter(laco), g)
                kerf = g.choice([0.2, 0.5, 1.0])
                medir_caso(ferramenta, pasta, f'{tipo} {i} ({nome}, {forma}, kerf {kerf})', lacos, entidades, kerf,
                           falhas, conta, divisores=len(lacos) - 1 if len(feito) > 2 else 0)
        conta = contagens.setdefault('forks', {'casos': 0, 'razao': 0, 'perto': 0})
        for i in range(casos):
            medir_bifurcado(ferramenta, pasta, g, i, falhas, conta)
    return fv.relatar(contagens, falhas)


if __name__ == '__main__':
    sys.exit(main())

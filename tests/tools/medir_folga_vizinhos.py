#!/usr/bin/env python3
"""Cuts seeded drawings of outlines lying close together and measures every
cutting move exactly against every closed outline of the drawing.

usage: medir_folga_vizinhos.py KVC-RUN [SEED] [CASES]

The drawings are made here: pairs of outlines side by side and nests (an
outline in a hole of a plate) of every kind (rectangles, circles, slots with
round ends, regular polygons, closed curves drawn as many short lines), at
gaps from 0 to twice the kerf; a plate that a circle crosses (which the
import leaves out) with holes in it and a part beside it; plates with holes
too narrow for the kerf beside holes too small for a lead. Each is written as
a DXF file, imported and cut (`DXF, "NAME.dxf", NDT, GPF`, a tool of the
kerf, `CUT1 = ALL, OFF k/2, RGT`), and the ISO program read back:

  - every cutting move (lines, arcs, leads, overburn) is measured against
    every closed outline by exact least distances (line or arc to line or
    arc, formulas of this file): none comes nearer than kerf/2 - 0.002 (the
    ISO program's numbers are rounded);
  - every outline is either gone round by a contour (the one whose path ends
    nearest it), named in the box of profiles not cut, or named by the import
    as left out; a plate is never cut without its hole;
  - outlines of a pair farther apart than the kerf (and a little) are both
    cut; every hole too narrow for the kerf is named.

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
import medir_percurso as mp  # noqa: E402

TOLERANCIA = 0.002
VOLTA = 2 * math.pi


# --- Exact geometry: a piece is ('L', x0, y0, x1, y1) or ('A', cx, cy, r, a1, a2),
# an arc anticlockwise from a1 to a2 (a2 - a1 in (0, 2 pi]).

def no_arco(p, a):
    u = (a - p[4]) % VOLTA
    return u <= p[5] - p[4] + 1e-12 or u >= VOLTA - 1e-12


def pontas(p):
    if p[0] == 'L':
        return [(p[1], p[2]), (p[3], p[4])]
    return [(p[1] + p[3] * math.cos(a), p[2] + p[3] * math.sin(a)) for a in (p[4], p[5])]


def ponto_peca(p, x, y):
    if p[0] == 'L':
        dx, dy = p[3] - p[1], p[4] - p[2]
        c2 = dx * dx + dy * dy
        t = 0.0 if c2 == 0 else max(0.0, min(1.0, ((x - p[1]) * dx + (y - p[2]) * dy) / c2))
        return math.hypot(x - p[1] - t * dx, y - p[2] - t * dy)
    dx, dy = x - p[1], y - p[2]
    if (dx or dy) and no_arco(p, math.atan2(dy, dx)):
        return abs(math.hypot(dx, dy) - p[3])
    return min(math.hypot(x - a, y - b) for a, b in pontas(p))


def dentro_poligono(pontos, x, y):
    """Even-odd test of (x, y) against the closed polygon of `pontos`."""
    impar = False
    for (x0, y0), (x1, y1) in zip(pontos, pontos[1:] + pontos[:1]):
        if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
            impar = not impar
    return impar


def lado(ax, ay, bx, by, cx, cy):
    return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax)


def cruzam_retas(a, b):
    d1, d2 = lado(b[1], b[2], b[3], b[4], a[1], a[2]), lado(b[1], b[2], b[3], b[4], a[3], a[4])
    d3, d4 = lado(a[1], a[2], a[3], a[4], b[1], b[2]), lado(a[1], a[2], a[3], a[4], b[3], b[4])
    return d1 * d2 < 0 and d3 * d4 < 0


def pontos_circulo_reta(c, s):
    """Where the segment s meets the circle of arc c, as points."""
    dx, dy = s[3] - s[1], s[4] - s[2]
    ox, oy = s[1] - c[1], s[2] - c[2]
    a = dx * dx + dy * dy
    if a == 0:
        return []
    b = 2 * (ox * dx + oy * dy)
    k = ox * ox + oy * oy - c[3] * c[3]
    disc = b * b - 4 * a * k
    if disc < 0:
        return []
    r = math.sqrt(disc)
    return [(s[1] + t * dx, s[2] + t * dy) for t in ((-b - r) / (2 * a), (-b + r) / (2 * a)) if 0 <= t <= 1]


def distancia_pecas(a, b):
    d = min([ponto_peca(b, x, y) for x, y in pontas(a)] + [ponto_peca(a, x, y) for x, y in pontas(b)])
    if a[0] == 'L' and b[0] == 'L':
        return 0.0 if cruzam_retas(a, b) else d
    if a[0] == 'L':
        a, b = b, a
    if b[0] == 'L':
        # a is the arc: the foot of its centre on the segment, and crossings.
        dx, dy = b[3] - b[1], b[4] - b[2]
        c2 = dx * dx + dy * dy
        t = 0.0 if c2 == 0 else max(0.0, min(1.0, ((a[1] - b[1]) * dx + (a[2] - b[2]) * dy) / c2))
        fx, fy = b[1] + t * dx, b[2] + t * dy
        h = math.hypot(fx - a[1], fy - a[2])
        if h > 0 and no_arco(a, math.atan2(fy - a[2], fx - a[1])):
            d = min(d, abs(h - a[3]))
        for x, y in pontos_circulo_reta(a, b):
            if no_arco(a, math.atan2(y - a[2], x - a[1])):
                return 0.0
        return d
    dx, dy = b[1] - a[1], b[2] - a[2]
    dc = math.hypot(dx, dy)
    if dc == 0:
        if any(no_arco(b, u) for u in (a[4], a[5])) or any(no_arco(a, u) for u in (b[4], b[5])):
            d = min(d, abs(a[3] - b[3]))
        return d
    th = math.atan2(dy, dx)
    for ua in (th, th + math.pi):
        for ub in (th, th + math.pi):
            if no_arco(a, ua) and no_arco(b, ub):
                d = min(d, math.hypot(a[1] + a[3] * math.cos(ua) - b[1] - b[3] * math.cos(ub),
                                      a[2] + a[3] * math.sin(ua) - b[2] - b[3] * math.sin(ub)))
    if abs(a[3] - b[3]) <= dc <= a[3] + b[3]:
        meia = math.acos(max(-1.0, min(1.0, (a[3] ** 2 - b[3] ** 2 + dc * dc) / (2 * dc * a[3]))))
        for ua in (th - meia, th + meia):
            x, y = a[1] + a[3] * math.cos(ua), a[2] + a[3] * math.sin(ua)
            if no_arco(a, ua) and no_arco(b, math.atan2(y - b[2], x - b[1])):
                return 0.0
    return d


def caixa(pecas):
    xs, ys = [], []
    for p in pecas:
        if p[0] == 'L':
            xs += [p[1], p[3]]
            ys += [p[2], p[4]]
        else:
            xs += [p[1] - p[3], p[1] + p[3]]
            ys += [p[2] - p[3], p[2] + p[3]]
    return min(xs), min(ys), max(xs), max(ys)


def distancia_contornos(a, b):
    return min(distancia_pecas(p, q) for p in a for q in b)


# --- Outlines: closed lists of (x, y, bulge), or ('C', cx, cy, r) -----------

def pecas_de(contorno):
    if contorno[0] == 'C':
        _, cx, cy, r = contorno
        return [('A', cx, cy, r, 0.0, VOLTA)]
    pecas = []
    for seg in mp.segmentos_de_laco(contorno):
        if seg[0] == 'L':
            (x0, y0), (x1, y1) = seg[1], seg[2]
            pecas.append(('L', x0, y0, x1, y1))
            continue
        _, (cx, cy), r, a0, varredura = seg
        inicio = a0 if varredura > 0 else a0 + varredura
        pecas.append(('A', cx, cy, r, inicio, inicio + abs(varredura)))
    return pecas


def mover(contorno, dx, dy, escala=1.0):
    if contorno[0] == 'C':
        return ('C', contorno[1] * escala + dx, contorno[2] * escala + dy, contorno[3] * escala)
    return [(x * escala + dx, y * escala + dy, b) for x, y, b in contorno]


def forma(g, tamanho):
    """An outline of a random kind about `tamanho` across, round (0, 0)."""
    tipo = g.choice(['retangulo', 'circulo', 'rasgo', 'poligono', 'curva'])
    if tipo == 'retangulo':
        w, h = tamanho * g.uniform(0.5, 1), tamanho * g.uniform(0.5, 1)
        return tipo, [(-w / 2, -h / 2, 0), (w / 2, -h / 2, 0), (w / 2, h / 2, 0), (-w / 2, h / 2, 0)]
    if tipo == 'circulo':
        return tipo, ('C', 0.0, 0.0, tamanho * g.uniform(0.25, 0.5))
    if tipo == 'rasgo':
        w, r = tamanho * g.uniform(0.3, 0.6), tamanho * g.uniform(0.1, 0.25)
        return tipo, [(-w / 2, -r, 0), (w / 2, -r, 1), (w / 2, r, 0), (-w / 2, r, 1)]
    if tipo == 'poligono':
        n, a0 = g.randint(3, 9), g.uniform(0, VOLTA)
        r = tamanho * g.uniform(0.3, 0.5)
        return tipo, [(r * math.cos(a0 + VOLTA * k / n), r * math.sin(a0 + VOLTA * k / n), 0) for k in range(n)]
    k, amp, fase = g.randint(2, 5), g.uniform(0.05, 0.2), g.uniform(0, VOLTA)
    r = tamanho * 0.4
    pontos = []
    for i in range(160):
        t = VOLTA * i / 160
        rr = r * (1 + amp * math.sin(k * t + fase))
        pontos.append((rr * math.cos(t), rr * math.sin(t), 0))
    return tipo, pontos


def ajustar(medir, alvo, lo, hi):
    """The parameter between lo and hi where medir (decreasing) gives alvo."""
    for _ in range(60):
        meio = (lo + hi) / 2
        if medir(meio) > alvo:
            lo = meio
        else:
            hi = meio
    return (lo + hi) / 2


# --- The drawing as DXF, its cut, its ISO ------------------------------------

def dxf(contornos):
    linhas = ['0', 'SECTION', '2', 'ENTITIES']
    for c in contornos:
        if c[0] == 'C':
            linhas += ['0', 'CIRCLE', '8', '0', '10', repr(c[1]), '20', repr(c[2]), '40', repr(c[3])]
            continue
        linhas += ['0', 'LWPOLYLINE', '8', '0', '90', str(len(c)), '70', '1']
        for x, y, b in c:
            linhas += ['10', repr(x), '20', repr(y)] + (['42', repr(b)] if b else [])
    return '\n'.join(linhas + ['0', 'ENDSEC', '0', 'EOF']) + '\n'


def pecas_iso(caminho):
    """The cutting moves as pieces, and the cuts between rapids as lists of them."""
    cortes, atual = [], None
    for m in mp.ler_iso(caminho):
        if m[0] == 'rapido':
            atual = None
            continue
        _, modo, (x0, y0), (x1, y1), (cx, cy) = m
        if modo == 1:
            p = ('L', x0, y0, x1, y1)
        else:
            r = math.hypot(x0 - cx, y0 - cy)
            a0, a1 = math.atan2(y0 - cy, x0 - cx), math.atan2(y1 - cy, x1 - cx)
            if modo == 2:
                a0, a1 = a1, a0
            varredura = (a1 - a0) % VOLTA
            if varredura < 1e-9:
                varredura = VOLTA
            p = ('A', cx, cy, r, a0, a0 + varredura)
        if atual is None:
            atual = []
            cortes.append(atual)
        atual.append((p, (x1, y1)))
    return cortes


def importar_e_cortar(ferramenta, pasta, kerf):
    """Imports caso.dxf of the folder and cuts all it makes with the kerf:
    the run's output, the ISO program's path (there only where the run wrote
    it) and the boxes the run showed, one line each, their lines apart."""
    programa = os.path.join(pasta, 'caso.kvc')
    with open(programa, 'w') as f:
        f.write('\n'.join(['DXF, "caso.dxf", NDT, GPF', f'TOOL, D{kerf!r}, LASER',
                           f'CUT1 = ALL, OFF{kerf / 2!r}, RGT', 'END']) + '\n')
    iso = os.path.join(pasta, 'caso.iso')
    if os.path.exists(iso):
        os.remove(iso)
    saida = subprocess.run([ferramenta, '--iso', iso, programa], capture_output=True, text=True, timeout=120)
    caixas = '\n'.join(l[4:].replace('\\n', '\n') for l in saida.stdout.splitlines() if l.startswith('BOX '))
    return saida, iso, caixas


def cortar_e_contar(ferramenta, pasta, kerf, n, descricao, falhas, conta):
    """Imports caso.dxf of the folder and cuts it with the kerf; counts and
    names a run that wrote no ISO program, outlines left out and fewer than
    `n` contours cut. The contours of the ISO program, or None without one."""
    saida, iso, caixas = importar_e_cortar(ferramenta, pasta, kerf)
    if not os.path.exists(iso):
        conta['sem_iso'] += 1
        falhas.append(f'{descricao}: no ISO program written: {caixas[-300:]} {saida.stdout[-300:]}')
        return None
    if Textos.nao_cortados in caixas or Textos.importacao in caixas:
        conta['deixados'] += 1
        falhas.append(f'{descricao}: outlines left out: {caixas[:300]}')
    cortes = pecas_iso(iso)
    if len(cortes) < n:
        conta['deixados'] += 1
        falhas.append(f'{descricao}: {n} outlines, {len(cortes)} contours')
    return cortes


def cortar(ferramenta, pasta, contornos, kerf):
    with open(os.path.join(pasta, 'caso.dxf'), 'w') as f:
        f.write(dxf(contornos))
    saida, iso, caixas = importar_e_cortar(ferramenta, pasta, kerf)
    # A cut whose every profile was left out fails, naming them all, and
    # writes no ISO program.
    if os.path.exists(iso):
        return pecas_iso(iso), caixas
    nomeados = Textos.nao_cortados in caixas or Textos.importacao in caixas
    return ([] if nomeados else None), caixas + saida.stdout[-300:]


class Textos:
    """The reasons' texts as the English box gives them."""
    nao_cortados = 'Profiles not cut'
    importacao = 'Outlines of the drawing left out'
    estreito = 'the kerf leaves no path round it'
    perto = 'closer to the outline beside it than the kerf allows'


def medir(ferramenta, pasta, contornos, kerf, descricao, falhas, contagem, perto_esperado=None, furos=()):
    """Cuts the drawing and checks it; `furos`: (hole, plate) indices. The
    run's output, the profiles named not cut and the outlines gone round."""
    cortes, saida = cortar(ferramenta, pasta, contornos, kerf)
    if cortes is None:
        falhas.append(f'{descricao}: no ISO program written: {saida[-300:]}')
        return
    pecas = [pecas_de(c) for c in contornos]
    caixas = [caixa(p) for p in pecas]
    folga = kerf / 2
    menor = math.inf
    for corte in cortes:
        for p, _ in corte:
            cp = caixa([p])
            for k, outline in enumerate(pecas):
                b = caixas[k]
                if cp[0] > b[2] + folga or b[0] > cp[2] + folga or cp[1] > b[3] + folga or b[1] > cp[3] + folga:
                    continue
                menor = min(menor, min(distancia_pecas(p, q) for q in outline))
    if menor < folga - TOLERANCIA:
        contagem['perto'] += 1
        falhas.append(f'{descricao}: a cutting move comes {menor:.4f} from an outline (kerf/2 {folga})')
    # The outline each contour goes round: the one its last point lies kerf/2 from.
    cortados = set()
    for corte in cortes:
        x, y = corte[-1][1]
        d = [min(ponto_peca(q, x, y) for q in outline) for outline in pecas]
        cortados.add(min(range(len(pecas)), key=lambda k: abs(d[k] - folga)))
    nomeados = sorted({n for n, _ in re.findall(r'(PF\d+)(?: \(([^)]*)\))?', bloco_nao_cortados(saida))})
    deixados_importacao = len(re.findall(r'^L\d+, \d+: |^C\d+, \d+: ', saida, re.M))
    if len(cortados) + len(nomeados) + deixados_importacao < len(contornos):
        contagem['sem_nome'] += 1
        falhas.append(f'{descricao}: {len(contornos)} outlines, {len(cortados)} cut, {len(nomeados)} named '
                      f'not cut, {deixados_importacao} left by the import')
    for furo, placa in furos:
        if furo not in cortados and placa in cortados:
            contagem['placa_sem_furo'] += 1
            falhas.append(f'{descricao}: the plate is cut without its hole')
    if perto_esperado is False and nomeados:
        contagem['demais'] += 1
        falhas.append(f'{descricao}: outlines farther apart than the kerf left out: {nomeados}')
    return saida, nomeados, cortados


def bloco_nao_cortados(saida):
    """The lines of the box of profiles not cut."""
    linhas = saida.splitlines()
    for i, l in enumerate(linhas):
        if Textos.nao_cortados in l:
            fim = i + 1
            while fim < len(linhas) and re.match(r'^[a-z][^:]*: PF', linhas[fim]):
                fim += 1
            return '\n'.join(linhas[i:fim])
    return ''


def caso_par(g, kerf):
    _, a = forma(g, 10)
    _, b = forma(g, 10)
    lacuna = g.choice([0.0, 0.0, g.uniform(0, 2 * kerf), g.uniform(0, 2 * kerf), g.uniform(0, 2 * kerf)])
    pa = pecas_de(a)
    # B moves in from the right, its centre from A's right edge (where they
    # cross) outwards: the gap grows as it goes.
    medir_x = lambda x: -distancia_contornos(pa, pecas_de(mover(b, x, 0)))
    x = ajustar(medir_x, -lacuna, caixa(pa)[2], 40)
    return [a, mover(b, x, 0)], lacuna


def caso_ninho(g, kerf):
    """A plate with a hole and an outline in the hole, `lacuna` from it."""
    _, furo = forma(g, 20)
    _, dentro = forma(g, 8)
    lacuna = g.choice([0.0, g.uniform(0, 2 * kerf), g.uniform(0, 2 * kerf)])
    pf = pecas_de(furo)
    dx, dy = g.uniform(-1, 1), g.uniform(-1, 1)
    # The inner outline grows from a point until it is lacuna from the hole.
    s = ajustar(lambda s: distancia_contornos(pf, pecas_de(mover(dentro, dx * s, dy * s, s))), lacuna, 0.01, 3)
    placa = [(-20, -20, 0), (20, -20, 0), (20, 20, 0), (-20, 20, 0)]
    return [placa, furo, mover(dentro, dx * s, dy * s, s)], lacuna


def caso_importacao(g, kerf):
    """A plate crossed by a circle (both left out by the import) with two
    rectangular holes, and a part beside it a little more than the kerf off."""
    placa = [(0, 0, 0), (30, 0, 0), (30, 20, 0), (0, 20, 0)]
    furos = [[(4, 4, 0), (12, 4, 0), (12, 12, 0), (4, 12, 0)], [(16, 6, 0), (26, 6, 0), (26, 14, 0), (16, 14, 0)]]
    circulo = ('C', 30.0, g.uniform(3, 17), 2.0)
    lacuna = kerf * g.uniform(1.05, 1.6)
    vizinho = [(-lacuna - 8, 2, 0), (-lacuna, 2, 0), (-lacuna, 18, 0), (-lacuna - 8, 18, 0)]
    return [placa] + furos + [circulo, vizinho]


def caso_furos_pequenos(g, kerf):
    """A plate with holes narrower than the kerf beside small holes."""
    placa = [(0, 0, 0), (60, 0, 0), (60, 30, 0), (0, 30, 0)]
    contornos = [placa]
    estreitos = g.randint(1, 4)
    for k in range(estreitos):
        contornos.append(('C', 6.0 + 8 * k, 8.0, kerf * g.uniform(0.15, 0.45)))
    for k in range(g.randint(1, 4)):
        contornos.append(('C', 6.0 + 8 * k, 22.0, kerf * g.uniform(0.6, 0.9)))
    return contornos, estreitos


def ler_argumentos(uso):
    """The tool, the seed and the count of cases from the command line, or
    None (with the usage printed) where the tool is missing."""
    if len(sys.argv) < 2:
        print(uso)
        return None
    semente = int(sys.argv[2]) if len(sys.argv) > 2 else 20261217
    casos = int(sys.argv[3]) if len(sys.argv) > 3 else 40
    return sys.argv[1], semente, casos


def relatar(contagens, falhas):
    """Prints each group's counts and the first failures; the exit status."""
    for nome, c in contagens.items():
        print(nome, ' '.join(f'{k}={v}' for k, v in c.items()))
    for f in falhas[:40]:
        print('FAIL', f)
    print(f'{len(falhas)} failures')
    return 1 if falhas else 0


def main():
    argumentos = ler_argumentos(__doc__)
    if argumentos is None:
        return 2
    ferramenta, semente, casos = argumentos
    g = random.Random(semente)
    falhas = []
    contagens = {}
    with tempfile.TemporaryDirectory() as pasta:
        conta = contagens.setdefault('pares', {'perto': 0, 'sem_nome': 0, 'placa_sem_furo': 0, 'demais': 0})
        for i in range(casos):
            kerf = g.choice([0.5, 1.0, 2.0])
            contornos, lacuna = caso_par(g, kerf)
            medir(ferramenta, pasta, contornos, kerf, f'pair {i} (gap {lacuna:.3f}, kerf {kerf})', falhas, conta,
                  perto_esperado=False if lacuna > 1.05 * kerf else None)
        conta = contagens.setdefault('ninhos', {'perto': 0, 'sem_nome': 0, 'placa_sem_furo': 0, 'demais': 0})
        for i in range(casos):
            kerf = g.choice([0.5, 1.0, 2.0])
            contornos, lacuna = caso_ninho(g, kerf)
            medir(ferramenta, pasta, contornos, kerf, f'nest {i} (gap {lacuna:.3f}, kerf {kerf})', falhas, conta,
                  furos=[(1, 0)])
        conta = contagens.setdefault('importacao', {'perto': 0, 'sem_nome': 0, 'placa_sem_furo': 0, 'demais': 0,
                                                    'furos_cortados': 0})
        for i in range(max(4, casos // 8)):
            kerf = g.choice([0.5, 1.0])
            contornos = caso_importacao(g, kerf)
            r = medir(ferramenta, pasta, contornos, kerf, f'left-out plate {i} (kerf {kerf})', falhas, conta)
            if r and len(r[1]) < 2:
                conta['furos_cortados'] += 1
                falhas.append(f'left-out plate {i}: its holes are not both named: {r[1]}')
        conta = contagens.setdefault('furos_pequenos', {'perto': 0, 'sem_nome': 0, 'placa_sem_furo': 0,
                                                        'demais': 0, 'estreitos_calados': 0})
        for i in range(max(4, casos // 8)):
            kerf = g.choice([1.0, 2.0])
            contornos, estreitos = caso_furos_pequenos(g, kerf)
            r = medir(ferramenta, pasta, contornos, kerf, f'small holes {i} (kerf {kerf})', falhas, conta)
            if r:
                linha = [l for l in r[0].splitlines() if l.startswith(Textos.estreito)]
                achados = len(re.findall(r'PF\d+', linha[0])) if linha else 0
                if achados != estreitos:
                    conta['estreitos_calados'] += 1
                    falhas.append(f'small holes {i}: {estreitos} holes narrower than the kerf, {achados} named')
    return relatar(contagens, falhas)


if __name__ == '__main__':
    sys.exit(main())

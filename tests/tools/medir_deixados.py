#!/usr/bin/env python3
"""Cuts seeded drawings beside and round outlines that the import leaves out,
and cuts of all that find nothing on the sheet, and measures them from
outside.

usage: medir_deixados.py KVC-RUN touching|near|sides|dividers|margin [SEED] [CASES]

touching: a plate (a rectangle or a regular polygon) and a hole polygon
inside it that touches it: a vertex on the plate's corner, a vertex on a
side, a side along part of a side, a side along a side from a corner; each
outline drawn as one LWPOLYLINE or as LINEs, started at any corner, either
way round, the pair turned and shifted, a lone square far off. Imported and
cut (`DXF, "NAME.dxf", NDT, GPF`, `CUT1 = ALL, OFF k/2, RGT`):

  - no cutting move comes nearer than kerf/2 to a drawn outline (exact least
    distances, the formulas of medir_folga_vizinhos.py);
  - no point of a contour lies in the material (inside an odd number of the
    outlines as drawn): a hole is never cut as a part where its plate is
    left out;
  - the hole is gone round or named (by the import or by the cut).

near: a plate and an outline the import leaves out beside it or inside it,
at a gap from 0 (its side on the plate's) to the kerf (and a little beyond
it, where the plate must be cut): a square of LINEs whose ends
miss each other by 0.009 to 0.03 (by
0.01 and less the import joins them), or whose ends meet with a spur going
on from a corner (a fork). No cutting move comes nearer than kerf/2 to any
drawn piece, the left-out ones included; the plate is cut or named; a plate
whose left-out outline lies inside it is not cut without it.

sides: as near, the outline left out a U of three LINEs whose legs end on
the plate's side (at most 0.01 off it) and whose corners miss by 0.0101 to
0.02, beside the plate or inside it: what the clean-up leaves of a square
whose side it merged into the plate's.

dividers: a plate of LINEs split by one or two dividers into cells, every
line stopping short of its corners, its ends 0.021 to 0.03 apart there
(the import leaves them all out),
its sides broken where a divider meets them, so that three lines end at
each such corner; a part beside it nearer than the kerf allows and one in
a cell, a centre mark across a divider; apart, a plate with a centre
mark in its hole. No cutting
move comes nearer than kerf/2 to any drawn piece, none lies in the
material (each cell); the part in a cell is not cut (the plate left out is
material round it); the plate with the centre mark in its hole is cut
with its hole.

margin: a sheet (`BLANK, W600, H300, DP5, M10`) and plates reaching into its
margin by 0.001 to 5, or lying over its edge, alone or with a part on the
sheet, and plates drawn as LINEs along the sheet's edges whose ends miss
sideways by up to 0.009. Every plate on the sheet within the geometric
tolerance is cut; a cut that takes nothing fails and names every plate it
left out, with its reason.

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
import medir_folga_cadeia as fc  # noqa: E402
import medir_lados_comuns as lc  # noqa: E402

TOLERANCIA = 0.002
VOLTA = 2 * math.pi


def desenhar(g, lacos):
    """The closed outlines as DXF entities, each started at any corner and
    either way round, as one LWPOLYLINE or as LINEs."""
    entidades = []
    for laco in lacos:
        k = g.randrange(len(laco))
        laco = laco[k:] + laco[:k]
        entidades += lc.entidades_laco(laco if g.random() < 0.5 else lc.inverter(laco), g)
    return entidades


def medir_cortes(cortes, pecas, materiais, kerf, descricao, falhas, conta):
    """Clearance of every move from every drawn piece, and no contour point
    in the material of the closed outlines `materiais`."""
    menor = fc.menor_distancia(cortes, pecas, kerf / 2)
    if menor < kerf / 2 - TOLERANCIA:
        conta['perto'] += 1
        falhas.append(f'{descricao}: a cutting move comes {menor:.4f} from a drawn outline (kerf/2 {kerf / 2})')
    for corte in cortes:
        pontos = [p for q, _ in corte for p in fc.pontos_do_contorno([q], 4)]
        if any(fc.material(materiais, x, y) for x, y in pontos):
            conta['no_material'] += 1
            falhas.append(f'{descricao}: a contour runs in the material')
            break


def rodeado(cortes, pecas, folga):
    """Whether a cutting move runs kerf/2 (and a little) from the middle of
    every piece: the outline was gone round, outside or inside (a hole's
    path keeps its sharp corners farther than kerf/2 from the corners)."""
    movimentos = [p for corte in cortes for p, _ in corte]
    for q in pecas:
        if q[0] == 'L':
            x, y = (q[1] + q[3]) / 2, (q[2] + q[4]) / 2
        else:
            a = (q[4] + q[5]) / 2
            x, y = q[1] + q[3] * math.cos(a), q[2] + q[3] * math.sin(a)
        if min((fv.ponto_peca(p, x, y) for p in movimentos), default=math.inf) > folga + 0.01:
            return False
    return True


def cortar_desenho(ferramenta, pasta, entidades, kerf, descricao, falhas, conta, embaralhar=None):
    """Writes the entities (in an order shuffled by `embaralhar`, a random
    generator, where given) with a lone square far off (so that the cut has
    something to write), imports and cuts them: the contours and the boxes,
    or None (counted) where no ISO program was written."""
    if embaralhar:
        embaralhar.shuffle(entidades)
    sozinho = lc.retangulo(200, 200, 10, 10)
    lc.escrever_dxf(os.path.join(pasta, 'caso.dxf'), entidades + lc.entidades_laco(sozinho, random.Random(0)))
    _, iso, caixas = fv.importar_e_cortar(ferramenta, pasta, kerf)
    conta['casos'] += 1
    cortes = fv.pecas_iso(iso) if os.path.exists(iso) else []
    if not cortes:
        conta['sem_iso'] += 1
        falhas.append(f'{descricao}: no ISO program written: {caixas[-300:]}')
        return None
    return cortes, caixas, sozinho


def nomeados_na_importacao(caixas):
    return len(re.findall(r'(?:^|\n)[LC]\d+, \d+: ', caixas))


# --- touching ----------------------------------------------------------------

def caso_tocando(g):
    """A plate and a hole inside it touching it, both anticlockwise."""
    modo = g.choice(['canto', 'canto', 'lado', 'ao_longo', 'canto_lado'])
    if g.random() < 0.7:
        w, h = g.uniform(10, 40), g.uniform(10, 40)
        placa = lc.retangulo(0, 0, w, h)
    else:
        placa = lc.regular_sobre((0, 0), (g.uniform(10, 25), 0), g.randint(5, 8))
    pts = [(x, y) for x, y, _ in placa]
    # The plate's corner at (0, 0) with its sides along +x and at angle `abre`.
    abre = math.atan2(pts[-1][1], pts[-1][0])
    tamanho = min(math.hypot(*pts[1]), math.hypot(*pts[-1])) * g.uniform(0.15, 0.3)
    n = g.randint(3, 6)
    if modo == 'canto':
        angs = sorted(g.uniform(0.1, abre - 0.1) for _ in range(n - 1))
        furo = [(0.0, 0.0)] + [(tamanho * g.uniform(0.5, 1) * math.cos(a), tamanho * g.uniform(0.5, 1) * math.sin(a))
                              for a in angs]
    elif modo == 'lado':
        x0 = pts[1][0] * g.uniform(0.35, 0.65)
        angs = sorted(g.uniform(0.2, math.pi - 0.2) for _ in range(n - 1))
        furo = [(x0, 0.0)] + [(x0 + tamanho * g.uniform(0.5, 1) * math.cos(a), tamanho * g.uniform(0.5, 1) * math.sin(a))
                             for a in angs]
    elif modo == 'ao_longo':
        x0 = pts[1][0] * g.uniform(0.3, 0.5)
        x1 = x0 + tamanho
        furo = [(x0, 0.0), (x1, 0.0)] + [(x1 - tamanho * k / (n - 1), tamanho * g.uniform(0.4, 1))
                                       for k in range(1, n - 1)]
    else:
        lado = tamanho * g.uniform(0.5, 1)
        furo = [(0.0, 0.0), (lado, 0.0), (lado, lado * g.uniform(0.5, 1)), (0.0, lado * g.uniform(0.5, 1))]
    return modo, placa, lc.poligono(furo)


def medir_tocando(ferramenta, pasta, g, i, falhas, conta):
    modo, placa, furo = caso_tocando(g)
    ang, dx, dy = g.uniform(0, VOLTA), g.uniform(-50, 50), g.uniform(-50, 50)
    placa, furo = lc.girar(placa, ang, dx, dy), lc.girar(furo, ang, dx, dy)
    kerf = g.choice([0.2, 0.5, 1.0])
    descricao = f'touching {i} ({modo}, kerf {kerf})'
    feito = cortar_desenho(ferramenta, pasta, desenhar(g, [placa, furo]), kerf, descricao, falhas, conta)
    if feito is None:
        return
    cortes, caixas, sozinho = feito
    contornos = [placa, furo, sozinho]
    pecas = [fv.pecas_de(c) for c in contornos]
    medir_cortes(cortes, pecas, contornos, kerf, descricao, falhas, conta)
    # The hole is cut where a contour runs wholly inside it (its notches
    # narrower than the kerf are not gone round).
    dentro_do_furo = any(all(fc.dentro(furo, x, y) for q, _ in corte for x, y in fc.pontos_do_contorno([q], 2))
                         for corte in cortes)
    if not dentro_do_furo and not rodeado(cortes, pecas[1], kerf / 2) and \
            fv.Textos.nao_cortados not in caixas and nomeados_na_importacao(caixas) == 0:
        conta['sem_nome'] += 1
        falhas.append(f'{descricao}: the hole is neither cut nor named: {caixas[-300:]}')


# --- near ----------------------------------------------------------------------

def linhas_com_folgas(pontos, folga, g):
    """The closed polygon as LINEs each drawn either way, whose ends miss the
    next one's start by `folga` (each side stopped short or moved aside)."""
    linhas = []
    n = len(pontos)
    for k in range(n):
        (x0, y0), (x1, y1) = pontos[k], pontos[(k + 1) % n]
        c = math.hypot(x1 - x0, y1 - y0)
        ux, uy = (x1 - x0) / c, (y1 - y0) / c
        if g.random() < 0.5:
            x1, y1 = x1 - folga * ux, y1 - folga * uy
        else:
            x1, y1 = x1 - folga * uy, y1 + folga * ux
        linhas.append(((x0, y0), (x1, y1)))
    return linhas


def caso_perto(g, kerf, formas):
    """A plate, the left-out outline's lines, its polygon and where it lies."""
    w, h = g.uniform(15, 40), g.uniform(15, 40)
    placa = lc.retangulo(0, 0, w, h)
    lado = g.uniform(3, 8)
    onde = g.choice(['beside', 'beside', 'inside'])
    forma = g.choice(formas)
    # From 0 (the square's side on the plate's) through the joining
    # tolerance, where the clean-up merges the two sides, to beyond the kerf.
    lacuna = g.choice([0.0, g.uniform(0, 0.01), 0.01, g.uniform(0.01, 0.02), 0.02, g.uniform(0.02, kerf),
                       g.uniform(0.02, kerf), g.uniform(1.1, 1.5) * kerf])
    if onde == 'beside':
        x0, y0 = w + lacuna, g.uniform(0, h - lado)
    else:
        x0, y0 = w - lacuna - lado, g.uniform(lado, h - 2 * lado)
    quadrado = [(x0, y0), (x0 + lado, y0), (x0 + lado, y0 + lado), (x0, y0 + lado)]
    if forma == 'u':
        # The legs end on the plate's side (up to the joining tolerance off
        # it), the corners missing.
        lacuna = g.choice([0.0, g.uniform(0, 0.01), 0.01])
        x0 = w + lacuna if onde == 'beside' else w - lacuna - lado
        quadrado = [(x0, y0), (x0 + lado, y0), (x0 + lado, y0 + lado), (x0, y0 + lado)]
        folga = g.choice([0.0101, g.uniform(0.0101, 0.02), 0.02])
        linhas = linhas_com_folgas(quadrado, folga, g)
        # Drawn from the plate's side round to it again.
        del linhas[3 if onde == 'beside' else 1]
    elif forma == 'misses':
        folga = g.choice([0.009, 0.0101, g.uniform(0.0101, 0.03), 0.03])
        linhas = linhas_com_folgas(quadrado, folga, g)
    else:
        folga = 0.0
        linhas = [(quadrado[k], quadrado[(k + 1) % 4]) for k in range(4)]
        # A spur from the far corner, away from the plate's side.
        linhas.append((quadrado[2], (quadrado[2][0] + lado / 3, quadrado[2][1] + lado / 3)))
    return placa, quadrado, linhas, onde, forma, folga, lacuna


def medir_perto(ferramenta, pasta, g, i, falhas, conta, formas=('misses', 'misses', 'misses', 'spur')):
    kerf = g.choice([0.5, 1.0, 2.0])
    placa, quadrado, linhas, onde, forma, folga, lacuna = caso_perto(g, kerf, formas)
    ang, dx, dy = g.uniform(0, VOLTA), g.uniform(-50, 50), g.uniform(-50, 50)
    c, s = math.cos(ang), math.sin(ang)
    mover = lambda p: (p[0] * c - p[1] * s + dx, p[0] * s + p[1] * c + dy)
    placa = lc.girar(placa, ang, dx, dy)
    quadrado = [mover(p) for p in quadrado]
    linhas = [tuple(mover(p) for p in (l if g.random() < 0.5 else l[::-1])) for l in linhas]
    entidades = desenhar(g, [placa]) + [lc.linha(p, q) for p, q in linhas]
    descricao = f'near {i} ({forma} {folga:.4f} {onde}, gap {lacuna:.3f}, kerf {kerf})'
    feito = cortar_desenho(ferramenta, pasta, entidades, kerf, descricao, falhas, conta, g)
    if feito is None:
        return
    cortes, caixas, sozinho = feito
    pecas_placa = fv.pecas_de(placa)
    # The spur is a loose line (a mark), which a path may cross.
    pecas_linhas = [('L', p[0], p[1], q[0], q[1]) for p, q in linhas[:4 if forma != 'u' else 3]]
    pecas = [pecas_placa, pecas_linhas, fv.pecas_de(sozinho)]
    medir_cortes(cortes, pecas, [placa, lc.poligono(quadrado), sozinho], kerf, descricao, falhas, conta)
    placa_cortada = rodeado(cortes, pecas_placa, kerf / 2)
    if not placa_cortada and fv.Textos.nao_cortados not in caixas and fv.Textos.importacao not in caixas:
        conta['sem_nome'] += 1
        falhas.append(f'{descricao}: the plate is neither cut nor named: {caixas[-300:]}')
    # Lines moved aside by the miss and joined by the import move the
    # square's path by up to the miss.
    quadrado_cortado = rodeado(cortes, fv.pecas_de(lc.poligono(quadrado)), kerf / 2 + folga)
    if onde == 'inside' and placa_cortada and not quadrado_cortado:
        conta['placa_sem_furo'] += 1
        falhas.append(f'{descricao}: the plate is cut without the outline inside it')
    if onde == 'beside' and lacuna > 1.05 * kerf and not placa_cortada:
        conta['demais'] += 1
        falhas.append(f'{descricao}: the plate, farther than the kerf from it, is not cut: {caixas[-300:]}')


# --- dividers ------------------------------------------------------------------

def caso_divisorias(g):
    """A plate of LINEs split by one or two dividers, every line missing the
    next by more than the joining tolerance (so the import leaves them all
    out), the plate's sides broken where a divider meets them: the plate's
    cells as polygons and the lines. A part lies beside the plate, nearer
    than the kerf allows, another in one of its cells."""
    w, h = g.uniform(20, 40), g.uniform(15, 30)
    xd = w * g.uniform(0.3, 0.7)
    dois = g.random() < 0.5
    yd = h * g.uniform(0.3, 0.7)
    # The corners where lines meet, and the lines between them.
    baixo = [(0.0, 0.0), (xd, 0.0), (w, 0.0)]
    direita = [(w, 0.0)] + ([(w, yd)] if dois else []) + [(w, h)]
    cima = [(w, h), (xd, h), (0.0, h)]
    esquerda = [(0.0, h), (0.0, 0.0)]
    pontos = baixo[:-1] + direita[:-1] + cima[:-1] + esquerda[:-1]
    segmentos = [(pontos[k], pontos[(k + 1) % len(pontos)]) for k in range(len(pontos))]
    segmentos.append(((xd, 0.0), (xd, yd)) if dois else ((xd, 0.0), (xd, h)))
    if dois:
        segmentos += [((xd, yd), (xd, h)), ((xd, yd), (w, yd))]
        celulas = [[(0, 0), (xd, 0), (xd, yd), (xd, h), (0, h)], [(xd, 0), (w, 0), (w, yd), (xd, yd)],
                   [(xd, yd), (w, yd), (w, h), (xd, h)]]
    else:
        celulas = [[(0, 0), (xd, 0), (xd, h), (0, h)], [(xd, 0), (w, 0), (w, h), (xd, h)]]
    folga = g.choice([0.021, g.uniform(0.021, 0.03), 0.03])
    linhas = []
    for p, q in segmentos:
        c = math.hypot(q[0] - p[0], q[1] - p[1])
        ux, uy = (q[0] - p[0]) / c, (q[1] - p[1]) / c
        # Each end stopped short of its corner by half the miss.
        p, q = (p[0] + folga / 2 * ux, p[1] + folga / 2 * uy), (q[0] - folga / 2 * ux, q[1] - folga / 2 * uy)
        linhas.append((p, q) if g.random() < 0.5 else (q, p))
    return linhas, celulas, folga, (w, h, xd)


def medir_divisorias(ferramenta, pasta, g, i, falhas, conta):
    kerf = g.choice([0.5, 1.0, 2.0])
    linhas, celulas, folga, (w, h, xd) = caso_divisorias(g)
    lacuna = g.uniform(0.05, kerf / 2 - 0.05)
    lado = g.uniform(2, 4)
    fora = lc.retangulo(w + lacuna, h / 2 - lado / 2, lado, lado)
    dentro = lc.retangulo(xd / 2 - lado / 4, h / 4, lado / 2, lado / 2)
    # Centre marks, loose lines that close nothing and block nothing: one
    # across the divider of the plate, one in the hole of a plate of its
    # own, which is cut with its hole.
    r = g.uniform(2, 4)
    placa2 = lc.retangulo(0, -40, 20, 20)
    furo = lc.regular_sobre((10 - r / 2, -30 - r), (10 + r / 2, -30 - r), 8)
    ym = h * g.uniform(0.1, 0.2)
    marca = [((xd - 1, ym), (xd + 1, ym)), ((xd, ym - 1), (xd, ym + 1)),
             ((10 - 0.6 * r, -30), (10 + 0.6 * r, -30)), ((10, -30 - 0.6 * r), (10, -30 + 0.6 * r))]
    ang, dx, dy = g.uniform(0, VOLTA), g.uniform(-50, 50), g.uniform(-50, 50)
    c, s = math.cos(ang), math.sin(ang)
    mover = lambda p: (p[0] * c - p[1] * s + dx, p[0] * s + p[1] * c + dy)
    linhas = [tuple(mover(p) for p in l) for l in linhas]
    marca = [tuple(mover(p) for p in l) for l in marca]
    celulas = [lc.girar(lc.poligono(cel), ang, dx, dy) for cel in celulas]
    fora, dentro, placa2, furo = (lc.girar(x, ang, dx, dy) for x in (fora, dentro, placa2, furo))
    entidades = [lc.linha(p, q) for p, q in linhas + marca] + desenhar(g, [fora, dentro, placa2, furo])
    descricao = f'dividers {i} ({len(celulas) - 1} dividers, misses {folga:.4f}, kerf {kerf})'
    feito = cortar_desenho(ferramenta, pasta, entidades, kerf, descricao, falhas, conta, g)
    if feito is None:
        return
    cortes, caixas, sozinho = feito
    pecas_linhas = [('L', p[0], p[1], q[0], q[1]) for p, q in linhas]
    pecas = [pecas_linhas, fv.pecas_de(fora), fv.pecas_de(dentro), fv.pecas_de(placa2), fv.pecas_de(furo),
             fv.pecas_de(sozinho)]
    # The material: each cell of the plate, the part beside it, the plate of
    # its own less its hole (even-odd), the lone square.
    medir_cortes(cortes, pecas, celulas + [fora, placa2, furo, sozinho], kerf, descricao, falhas, conta)
    if rodeado(cortes, fv.pecas_de(dentro), kerf / 2):
        conta['na_celula'] += 1
        falhas.append(f'{descricao}: the part in a cell of the plate left out is cut')
    if not (rodeado(cortes, fv.pecas_de(placa2), kerf / 2) and rodeado(cortes, fv.pecas_de(furo), kerf / 2)):
        conta['marca'] += 1
        falhas.append(f'{descricao}: the plate whose hole holds a centre mark is not cut: {caixas[-300:]}')


# --- margin --------------------------------------------------------------------

def caso_margem(g):
    """The plates (as lists of LINEs) and, for each, whether it lies on the
    sheet (within the geometric tolerance)."""
    modo = g.choice(['margin', 'margin', 'outside', 'edge', 'edge', 'with_part'])
    w, h = g.uniform(20, 60), g.uniform(20, 60)
    placas = []
    if modo in ('margin', 'with_part'):
        e = g.choice([0.001, 0.01, 0.5, 5.0])
        lado = g.choice(['x0', 'y0', 'x1', 'y1'])
        x0 = {'x0': -e, 'x1': 600 - w + e}.get(lado, g.uniform(20, 300))
        y0 = {'y0': -e, 'y1': 300 - h + e}.get(lado, g.uniform(20, 200))
        placas.append((x0, y0, False))
        if modo == 'with_part':
            placas.append((g.uniform(100, 400), g.uniform(100, 200), True))
    elif modo == 'outside':
        for _ in range(g.randint(1, 3)):
            placas.append((g.uniform(-w - 20, -w / 2), g.uniform(-20, 200), False))
    else:
        lado = g.choice(['x0', 'y0', 'x1', 'y1'])
        x0 = {'x0': 0.0, 'x1': 600 - w}.get(lado, g.uniform(20, 300))
        y0 = {'y0': 0.0, 'y1': 300 - h}.get(lado, g.uniform(20, 200))
        placas.append((x0, y0, True))
    linhas = []
    for x0, y0, _ in placas:
        pontos = [(x0, y0), (x0 + w, y0), (x0 + w, y0 + h), (x0, y0 + h)]
        if modo == 'edge':
            # Ends that miss sideways (square to the side) by up to 0.009,
            # the side on the sheet's edge drawn exactly on it.
            folga = g.uniform(0.001, 0.009)
            for k in range(4):
                p, q = pontos[k], pontos[(k + 1) % 4]
                if g.random() < 0.5:
                    ux, uy = (q[0] - p[0]) / math.hypot(q[0] - p[0], q[1] - p[1]), \
                        (q[1] - p[1]) / math.hypot(q[0] - p[0], q[1] - p[1])
                    # The end moved to the inside of the plate (left of
                    # the anticlockwise side), so it stays on the sheet.
                    q = (q[0] - folga * uy, q[1] + folga * ux)
                linhas.append((p, q) if g.random() < 0.5 else (q, p))
        else:
            linhas += [(pontos[k], pontos[(k + 1) % 4]) for k in range(4)]
    return modo, placas, linhas


def medir_margem(ferramenta, pasta, g, i, falhas, conta):
    modo, placas, linhas = caso_margem(g)
    lc.escrever_dxf(os.path.join(pasta, 'caso.dxf'), [lc.linha(p, q) for p, q in linhas])
    programa = os.path.join(pasta, 'caso.kvc')
    with open(programa, 'w') as f:
        f.write('\n'.join(['DXF, "caso.dxf", NDT, GPF', 'BLANK, W600, H300, DP5, M10', 'TOOL, D1, LASER',
                           'CUT1 = ALL, OFF0.5, RGT', 'END']) + '\n')
    iso = os.path.join(pasta, 'caso.iso')
    if os.path.exists(iso):
        os.remove(iso)
    saida = subprocess.run([ferramenta, '--iso', iso, programa], capture_output=True, text=True, timeout=120).stdout
    caixas = '\n'.join(l[4:].replace('\\n', '\n') for l in saida.splitlines() if l.startswith('BOX '))
    descricao = f'margin {i} ({modo})'
    conta['casos'] += 1
    perfis = len(re.findall(r'^PF\d+ elements', saida, re.M))
    cortados = len(fv.pecas_iso(iso)) if os.path.exists(iso) else 0
    nao_cortados = fc.bloco_nao_cortados_de(caixas)
    nomeados = len(re.findall(r'PF\d+', nao_cortados))
    na_chapa = sum(1 for *_, dentro in placas if dentro)
    if cortados < na_chapa:
        conta['nao_cortado'] += 1
        falhas.append(f'{descricao}: {na_chapa} plates on the sheet, {cortados} cut: {caixas[-300:]}')
    if cortados + nomeados < perfis:
        conta['sem_nome'] += 1
        falhas.append(f'{descricao}: {perfis} profiles, {cortados} cut, {nomeados} named: {caixas[-300:]}')


def main():
    if len(sys.argv) < 3 or sys.argv[2] not in ('touching', 'near', 'sides', 'dividers', 'margin'):
        print(__doc__)
        return 2
    ferramenta, modo = sys.argv[1], sys.argv[2]
    semente = int(sys.argv[3]) if len(sys.argv) > 3 else 20261218
    casos = int(sys.argv[4]) if len(sys.argv) > 4 else 40
    g = random.Random(semente)
    falhas = []
    medir, chaves = {
        'touching': (medir_tocando, ['casos', 'sem_iso', 'perto', 'no_material', 'sem_nome']),
        'near': (medir_perto, ['casos', 'sem_iso', 'perto', 'no_material', 'sem_nome', 'placa_sem_furo', 'demais']),
        'sides': (lambda *a: medir_perto(*a, formas=('u',)),
                  ['casos', 'sem_iso', 'perto', 'no_material', 'sem_nome', 'placa_sem_furo', 'demais']),
        'dividers': (medir_divisorias, ['casos', 'sem_iso', 'perto', 'no_material', 'na_celula', 'marca']),
        'margin': (medir_margem, ['casos', 'nao_cortado', 'sem_nome']),
    }[modo]
    conta = dict.fromkeys(chaves, 0)
    with tempfile.TemporaryDirectory() as pasta:
        for i in range(casos):
            medir(ferramenta, pasta, g, i, falhas, conta)
    return fv.relatar({modo: conta}, [f.replace('\n', ' | ') for f in falhas])


if __name__ == '__main__':
    sys.exit(main())

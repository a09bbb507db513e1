#!/usr/bin/env python3
"""Cuts seeded chains and pockets with foreign outlines close by and measures
every cutting move exactly against every closed outline of the drawing.

usage: medir_folga_cadeia.py KVC-RUN chain|chaingaps|pocket|cross|overlap|fingers|corners [SEED] [CASES]

chain: two to four parts of every kind (rectangles, circles, slots, regular
polygons, closed curves of many short lines) in a row, some with a hole, are
cut as one chain (`CUT1 = PF.., EP1, OFFk/2, CCUT`, the parts and holes
listed); an outline the statement does not list lies beside or between
them, or inside a part's hole, or a plate round the last parts of the
row, at a gap from 0 to twice the kerf. The ISO
program is read back and

  - every cutting move (the chain's links and its way in from the entry
    point, the parts' paths, the holes' cuts and their leads) is measured
    against every closed outline by exact least distances (the formulas of
    medir_folga_vizinhos.py): none comes nearer than kerf/2 - 0.002;
  - every listed outline is either gone round (every piece of it has a
    cutting move within kerf/2 and a little) or named in the box of
    profiles not cut; a part is never cut without its hole;
  - an outline gone round is gone round on the scrap's side: outside a part
    (also one lying in the hole of a plate no one lists), inside a hole.

chaingaps: the chains above, each part drawn of straight sides (a
rectangle, a polygon, a closed curve of many short lines) drawn now and
then as LINEs whose ends miss each other by 0 to just under the joining
tolerance (one side runs on past the corner, stops short of it or misses
it sideways), the lines in any order and either way. Measured as above,
against the pieces as drawn: the chain's path round such a part keeps
kerf/2 from its own pieces too, or the part is named.

pocket: a pocketed outline with an outline it does not name inside it
(an island) or beside it, at a gap from 0 to twice the offset
(`POCK1 = PF.., OFFh`, a tool of 2h). Every move of the pocket keeps h from
every other outline; a pocket refused for it names the island, and one with
only a neighbour outside is cut (unless refused for a pass that vanishes or
splits, which mills nothing).

cross: two closed outlines of every kind (polygons of 3 to 12 sides, closed
curves of 50 to 400 short lines, circles, rounded rectangles), turned and
shifted so that they cross through sides, exactly at a corner of one or of
both, or nearly tangent but crossing; and pairs that only touch, lie apart
or one inside the other; and a flattened circle whose pieces cross a
polygon's side nearer their corners than the joining tolerance. Whether they
cross is judged here: the points of one outline reach farther than the
geometric tolerance (0.0001) both inside and outside the other, measured
exactly against the other's lines and arcs (as in overlap below); an
overlap however thin crosses. Outlines that cross are both named by the import
("L.., n: ...") and neither becomes a profile; outlines that neither cross
nor come within a hair of crossing both become profiles (save two that
only share a corner, a fork of one drawn outline, counted apart). Among
them a polygon and a circle through two of its corners, exactly or a hair
off (crossing beside the corners), a circle touching a polygon's corner from
outside, and a polygon turned half a turn about one of its corners (the two
share the corner from outside: two profiles, nothing named).

overlap: two outlines whose interiors overlap by 0 to 0.05 (rectangles
along a side or corner into corner, a polygon's corner, a circle or a
slot's round end into a side, two circles, a slot's round end into a
circle), each polyline started at any
corner and either way round, the pair turned and shifted, with a lone square
far off, now and then a hole in one of the pair; imported and cut
(`CUT1 = ALL, OFF k/2, RGT`). No cutting move
comes nearer than kerf/2 to an outline; no point of the path lies in the
material (inside an odd number of the outlines as drawn: a part cut inside
out, as a hole, would); both outlines of the pair are named (by the import
or the cut) and neither is gone round. A pair whose interiors overlap by
more than the geometric tolerance (0.0001; judged here, by how far the points
of either reach both inside the other and outside it, even-odd against the
exact lines and arcs) is named by the import for both outlines as crossing
or overlapping ("it crosses or overlaps another outline"); one that only
touches is named so for neither.

fingers: a finger-jointed panel (tabs out or slots in along each side) drawn
as LINEs, each corner's ends apart by 0 to just under the joining
tolerance (one side runs on past the corner, stops short of it or passes
it sideways), at scales from 0.05 to 10 (the misses do not scale), the
lines in any order and either way, with one to three holes (circles,
circles of 2 to 4 ARCs, polygons, slots, half discs as a polyline or as
an ARC and a LINE) started at any corner either way round; turned,
shifted, imported and cut (`CUT1 = ALL, OFF k/2, RGT`, kerfs up to a fifth
of a finger). No point of any move lies in the material (even-odd over
the outlines as drawn, each miss closed by its chord: a hole cut as a
part, or a part as a hole, would), none comes nearer than kerf/2 to a
drawn piece, and every outline is cut or named. The panel always leaves
room for the path (its gaps are four kerfs across at least): one left out
as one the kerf leaves no path round is a failure, unless the environment's
FINGERS_REFUSED_AT_MOST lets that many pass.

corners: an outline with corners of one kind (an L, a sector, a star, a
U, a triangle, a rectangle bitten by an arc, a drop) as a hole in a plate
or as a part, started at any corner either way round and turned, cut with
corner loops (`CUT1 = ALL, OFF k/2, RGT, CC2|CC3|CC5`, now and then with a
loop radius CR and a least angle CA) at kerfs from a fiftieth of its
narrowest width to just under it: no move nearer than kerf/2 to an
outline (a loop into the far side of a narrow hole, or past a hole's
corner, would be), none in the material, every outline cut or named.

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

TOLERANCIA = 0.002


class Textos:
    """The English box's texts the checks read."""
    impossivel = 'Emptying impossible'
    nao_cortados_en = 'Profiles not cut'
    sem_laco = 'Corner loops left out'
    cruza = 'it crosses or overlaps another outline'


TOLERANCIA_GEOMETRICA = 0.0001


def executar(ferramenta, pasta, linhas, iso=None):
    programa = os.path.join(pasta, 'caso.kvc')
    with open(programa, 'w') as f:
        f.write('\n'.join(linhas + ['END']) + '\n')
    args = [ferramenta] + (['--iso', iso] if iso else []) + [programa]
    if iso and os.path.exists(iso):
        os.remove(iso)
    return subprocess.run(args, capture_output=True, text=True, timeout=120).stdout


def numeros_dos_perfis(ferramenta, pasta, contornos, texto=None, junto=0.01):
    """The profile number the import gives each outline, matched by its box
    (within `junto` all told); the drawing written is `texto`, or the
    outlines as polylines and circles."""
    with open(os.path.join(pasta, 'caso.dxf'), 'w') as f:
        f.write(texto if texto is not None else fv.dxf(contornos))
    saida = executar(ferramenta, pasta, ['DXF, "caso.dxf", NDT, GPF'])
    caixas = {}
    for m in re.finditer(r'^PF(\d+) name \S+ closed area \S+ box (\S+) (\S+) (\S+) (\S+)$', saida, re.M):
        caixas[int(m.group(1))] = tuple(float(v) for v in m.groups()[1:])
    numeros = []
    for c in contornos:
        b = fv.caixa(fv.pecas_de(c))
        perto = min(caixas.items(), key=lambda kv: sum(abs(x - y) for x, y in zip(kv[1], b)), default=None)
        if perto is None or sum(abs(x - y) for x, y in zip(perto[1], b)) > junto:
            numeros.append(None)
        else:
            numeros.append(perto[0])
    return numeros


def menor_distancia(cortes, pecas, folga, fora=()):
    """The least distance of a cutting move to an outline not in `fora`."""
    caixas = [fv.caixa(p) for p in pecas]
    menor = math.inf
    for corte in cortes:
        for p, _ in corte:
            cp = fv.caixa([p])
            for k, outline in enumerate(pecas):
                if k in fora:
                    continue
                b = caixas[k]
                if cp[0] > b[2] + folga or b[0] > cp[2] + folga or cp[1] > b[3] + folga or b[1] > cp[3] + folga:
                    continue
                menor = min(menor, min(fv.distancia_pecas(p, q) for q in outline))
    return menor


def contornado(cortes, outline, folga):
    """Whether every piece of the outline has a cutting move within kerf/2
    (and a little) of its ends and middle: the outline was gone round."""
    movimentos = [p for corte in cortes for p, _ in corte]
    for q in outline:
        if q[0] == 'L':
            amostras = [(q[1], q[2]), ((q[1] + q[3]) / 2, (q[2] + q[4]) / 2), (q[3], q[4])]
        else:
            amostras = [(q[1] + q[3] * math.cos(a), q[2] + q[3] * math.sin(a))
                        for a in (q[4], (q[4] + q[5]) / 2, q[5])]
        for x, y in amostras:
            if min((fv.ponto_peca(p, x, y) for p in movimentos), default=math.inf) > folga + 0.01:
                return False
    return True


def lado_errado(cortes, contorno, outline, folga, dentro_esperado):
    """Whether a cutting move that runs kerf/2 from the outline (its middle
    that far) lies on the other side of it than expected."""
    for corte in cortes:
        for p, _ in corte:
            if p[0] == 'L':
                x, y = (p[1] + p[3]) / 2, (p[2] + p[4]) / 2
            else:
                a = (p[4] + p[5]) / 2
                x, y = p[1] + p[3] * math.cos(a), p[2] + p[3] * math.sin(a)
            if abs(min(fv.ponto_peca(q, x, y) for q in outline) - folga) < 0.005 and \
                    dentro(contorno, x, y) != dentro_esperado:
                return True
    return False


# --- Chains -------------------------------------------------------------------

def dentro(contorno, x, y):
    """Whether (x, y) lies inside the outline (its pieces as a fine polygon)."""
    pontos = []
    for q in fv.pecas_de(contorno):
        if q[0] == 'L':
            pontos.append((q[1], q[2]))
        else:
            pontos += [(q[1] + q[3] * math.cos(q[4] + (q[5] - q[4]) * k / 32),
                        q[2] + q[3] * math.sin(q[4] + (q[5] - q[4]) * k / 32)) for k in range(32)]
    return fv.dentro_poligono(pontos, x, y)


def afastar(fixo, movel, lacuna, dx, dy, lo, hi):
    """`movel` (round the point `fixo` is drawn round) moved along (dx, dy)
    out of `fixo`, by the amount that leaves it `lacuna` from it: its centre
    starts where the ray leaves `fixo` (the two cross there) and the gap grows
    as it goes on."""
    pf = fv.pecas_de(fixo)
    cx, cy = movel[1:3] if movel[0] == 'C' else (sum(p[0] for p in movel) / len(movel),
                                                  sum(p[1] for p in movel) / len(movel))
    lo = fv.ajustar(lambda t: 1.0 if dentro(fixo, cx + dx * t, cy + dy * t) else -1.0, 0.0, lo, hi)
    t = fv.ajustar(lambda t: -fv.distancia_contornos(pf, fv.pecas_de(fv.mover(movel, dx * t, dy * t))), -lacuna, lo, hi)
    return fv.mover(movel, dx * t, dy * t)


def caso_cadeia(g, kerf):
    """Parts in a row (some with a hole), and the outlines no one lists.
    Gives the outlines, the indices listed, (hole, part) pairs and the gap."""
    partes, furos = [], []
    x = 0.0
    quantas = g.randint(2, 4)
    # A plate no one lists round the parts from `moldura` on, the room for
    # its wall left before them.
    moldura = g.randint(1, quantas - 1) if g.random() < 0.25 else None
    for i in range(quantas):
        if i == moldura:
            x += 12
        tipo, forma = fv.forma(g, 10)
        if g.random() < 0.35:
            forma = [(-5, -5, 0), (5, -5, 0), (5, 5, 0), (-5, 5, 0)] if g.random() < 0.5 else ('C', 0.0, 0.0, 5.0)
            furos.append((len(partes), ('C', 0.0, 0.0, g.uniform(2.0, 3.0))))
        caixa = fv.caixa(fv.pecas_de(forma))
        x += -caixa[0]
        partes.append((x, forma))
        x += caixa[2] + g.uniform(2 * kerf + 1, 7)
    contornos = [fv.mover(f, px, 0) for px, f in partes]
    listados = list(range(len(contornos)))
    pares = []
    for parte, furo in furos:
        pares.append((len(contornos), parte))
        listados.append(len(contornos))
        contornos.append(fv.mover(furo, partes[parte][0], 0))
    lacuna = g.choice([0.0, g.uniform(0, 2 * kerf), g.uniform(0, 2 * kerf), g.uniform(0, 2 * kerf)])
    if moldura is not None:
        # The parts from `moldura` on lie in the plate's hole, `lacuna` from
        # its sides (at 0 a rectangular part would be the hole itself, and
        # nearer than the joining tolerance the import takes the hole apart).
        lacuna = max(lacuna, 0.02)
        x0, y0, x1, y1 = fv.caixa([q for c in contornos[moldura:quantas] for q in fv.pecas_de(c)])
        furo = [(x0 - lacuna, y0 - lacuna, 0), (x1 + lacuna, y0 - lacuna, 0), (x1 + lacuna, y1 + lacuna, 0),
                (x0 - lacuna, y1 + lacuna, 0)]
        placa = [(x0 - 6, y0 - 6, 0), (x1 + 6, y0 - 6, 0), (x1 + 6, y1 + 6, 0), (x0 - 6, y1 + 6, 0)]
        contornos += [placa, furo]
        return contornos, listados, pares, lacuna
    if furos and g.random() < 0.4:
        # An outline no one lists in a part's hole, grown from a point
        # until it is `lacuna` from the hole.
        furo = contornos[pares[0][0]]
        _, dentro = fv.forma(g, 2)
        pf = fv.pecas_de(furo)
        s = fv.ajustar(lambda s: fv.distancia_contornos(pf, fv.pecas_de(fv.mover(dentro, furo[1], furo[2], s))),
                       lacuna, 0.01, 3)
        contornos.append(fv.mover(dentro, furo[1], furo[2], s))
        return contornos, listados, pares, lacuna
    # A foreign part beside a listed one, in a direction that leaves it clear
    # of the others: between two parts of the row, above or below one.
    for _ in range(30):
        _, estranho = fv.forma(g, g.uniform(1.5, 4))
        alvo = g.randrange(len(partes))
        angulo = g.choice([0.0, math.pi, math.pi / 2, -math.pi / 2, g.uniform(0, 2 * math.pi)])
        dx, dy = math.cos(angulo), math.sin(angulo)
        cx, cy = partes[alvo][0], 0.0
        colocado = afastar(contornos[alvo], fv.mover(estranho, cx, cy), lacuna, dx, dy, 0, 30)
        pc = fv.pecas_de(colocado)
        if all(fv.distancia_contornos(pc, fv.pecas_de(c)) > lacuna - 1e-6 for c in contornos):
            contornos.append(colocado)
            break
    return contornos, listados, pares, lacuna


def dxf_com_linhas(contornos, linhas):
    """The outlines as polylines and circles, and LINEs."""
    texto = fv.dxf(contornos).split('\n0\nENDSEC')[0]
    for (x0, y0), (x1, y1) in linhas:
        texto += '\n' + '\n'.join(['0', 'LINE', '8', '0', '10', repr(x0), '20', repr(y0), '11', repr(x1), '21', repr(y1)])
    return texto + '\n0\nENDSEC\n0\nEOF\n'


def medir_cadeia(ferramenta, pasta, g, i, falhas, conta, soltas=False):
    kerf = g.choice([0.5, 1.0, 2.0])
    contornos, listados, pares, lacuna = caso_cadeia(g, kerf)
    descricao = f'chain {i} (gap {lacuna:.3f}, kerf {kerf})'
    texto, desenhadas = None, {}
    if soltas:
        # The parts of straight sides drawn as LINEs whose ends miss.
        furos = {f for f, _ in pares}
        inteiros, linhas = [], []
        for k, c in enumerate(contornos):
            if k in listados and k not in furos and c[0] != 'C' and all(b == 0 for *_, b in c) and g.random() < 0.7:
                soltas_k, _ = linhas_soltas(g, [(x, y) for x, y, _ in c], 1.0)
                desenhadas[k] = [('L', a[0], a[1], b[0], b[1]) for a, b in soltas_k]
                linhas += soltas_k
            else:
                inteiros.append(c)
        texto = dxf_com_linhas(inteiros, linhas)
        descricao += f' ({len(desenhadas)} parts of lines that miss)'
    numeros = numeros_dos_perfis(ferramenta, pasta, contornos, texto, 0.05 if soltas else 0.01)
    # Outlines that touch are left out by the import (and named by it): the
    # cut keeps clear of them all the same, and lists the others.
    listados = [k for k in listados if numeros[k] is not None]
    if not listados:
        return
    pecas = [desenhadas.get(k) or fv.pecas_de(c) for k, c in enumerate(contornos)]
    xmin = min(fv.caixa(p)[0] for p in pecas)
    iso = os.path.join(pasta, 'caso.iso')
    nomes = ', '.join(f'PF{numeros[k]}' for k in listados)
    saida = executar(ferramenta, pasta, ['DXF, "caso.dxf", NDT, GPF', f'TOOL, D{kerf!r}, LASER',
                                         f'P999 = X{xmin - 15!r}, Y0.3', f'EP1, P999, PF{numeros[listados[0]]}, R2, OFF0',
                                         f'CUT1 = {nomes}, EP1, OFF{kerf / 2!r}, CCUT'], iso)
    caixas = '\n'.join(l[4:].replace('\\n', '\n') for l in saida.splitlines() if l.startswith('BOX '))
    nomeados = {int(n) for n in re.findall(r'PF(\d+)', caixas)}
    cortes = fv.pecas_iso(iso) if os.path.exists(iso) else []
    if not cortes and not nomeados:
        falhas.append(f'{descricao}: no ISO program and nothing named: {saida[-300:]}')
        return
    folga = kerf / 2
    menor = menor_distancia(cortes, pecas, folga)
    if menor < folga - TOLERANCIA:
        conta['perto'] += 1
        falhas.append(f'{descricao}: a cutting move comes {menor:.4f} from an outline (kerf/2 {folga})')
    # Round a part whose lines miss, the path stands off a drawn end by up
    # to the miss more than kerf/2.
    cortados = {k for k in listados if contornado(cortes, pecas[k], folga + (TOLERANCIA_JUNCAO if k in desenhadas else 0))}
    for k in listados:
        if k not in cortados and numeros[k] not in nomeados:
            conta['sem_nome'] += 1
            falhas.append(f'{descricao}: PF{numeros[k]} is neither cut nor named')
    # Each listed outline is gone round on the scrap's side: outside a part,
    # inside a hole.
    furos = {f for f, _ in pares}
    for k in cortados:
        if lado_errado(cortes, contornos[k], pecas[k], folga, dentro_esperado=k in furos):
            conta['lado'] += 1
            falhas.append(f'{descricao}: PF{numeros[k]} is cut on the side of its material')
    for furo, parte in pares:
        if parte in cortados and furo not in cortados and numeros[parte] is not None:
            conta['placa_sem_furo'] += 1
            falhas.append(f'{descricao}: PF{numeros[parte]} is cut without its hole')


# --- Pockets ------------------------------------------------------------------

def medir_bolsao(ferramenta, pasta, g, i, falhas, conta):
    h = g.choice([0.5, 1.0, 2.0])
    _, bolsao = fv.forma(g, 20)
    _, outro = fv.forma(g, 4)
    lacuna = g.choice([0.0, g.uniform(0, 2 * h), g.uniform(0, 2 * h)])
    dentro = g.random() < 0.6
    pb = fv.pecas_de(bolsao)
    if dentro:
        dx, dy = g.uniform(-1, 1), g.uniform(-1, 1)
        s = fv.ajustar(lambda s: fv.distancia_contornos(pb, fv.pecas_de(fv.mover(outro, dx * s, dy * s, s))),
                       lacuna, 0.01, 3)
        outro = fv.mover(outro, dx * s, dy * s, s)
    else:
        # Outside and clear of it (at a gap of 0 the two would cross, and the
        # passes reach an outline that crosses into the pocket).
        lacuna = max(lacuna, 0.001)
        angulo = g.uniform(0, 2 * math.pi)
        outro = afastar(bolsao, outro, lacuna, math.cos(angulo), math.sin(angulo), 0, 40)
    contornos = [bolsao, outro]
    descricao = f'pocket {i} ({"island" if dentro else "neighbour"}, gap {lacuna:.3f}, half-width {h})'
    numeros = numeros_dos_perfis(ferramenta, pasta, contornos)
    # Outlines that touch are both left out by the import, which names them.
    if any(n is None for n in numeros):
        return
    iso = os.path.join(pasta, 'caso.iso')
    saida = executar(ferramenta, pasta, ['DXF, "caso.dxf", NDT, GPF', f'TOOL, D{2 * h!r}, LASER',
                                         f'POCK1 = PF{numeros[0]}, OFF{h!r}'], iso)
    caixas = '\n'.join(l[4:].replace('\\n', '\n') for l in saida.splitlines() if l.startswith('BOX '))
    cortes = fv.pecas_iso(iso) if os.path.exists(iso) else []
    menor = menor_distancia(cortes, [fv.pecas_de(c) for c in contornos], h, fora=(0,))
    if menor < h - TOLERANCIA:
        conta['perto'] += 1
        falhas.append(f'{descricao}: a pass comes {menor:.4f} from the other outline (half-width {h})')
    # A pocket refused for a pass that vanishes or splits mills nothing.
    impossivel = not cortes and Textos.impossivel in caixas
    # An island the passes keep clear of is no fault (a pocket whose inner
    # passes vanish clears a ring); one refused is named.
    if dentro and not cortes and not impossivel and f'PF{numeros[1]}' not in caixas:
        conta['sem_nome'] += 1
        falhas.append(f'{descricao}: the island PF{numeros[1]} is not named')
    if not dentro and not cortes and not impossivel:
        conta['recusado'] += 1
        falhas.append(f'{descricao}: the pocket beside its neighbour was not cut: {caixas[-200:]}')


# --- Crossing outlines ---------------------------------------------------------

CRUZA = 0.02  # twice the joining tolerance: deeper than that is a crossing


def outline_cruzado(g):
    """A closed outline of a random kind about 10 across, round (0, 0)."""
    tipo = g.choice(['poligono', 'curva', 'circulo', 'arredondado'])
    if tipo == 'circulo':
        return ('C', 0.0, 0.0, g.uniform(2.5, 5))
    if tipo == 'arredondado':
        w, h = g.uniform(4, 10), g.uniform(4, 10)
        r = g.uniform(0.3, min(w, h) / 2 - 0.2)
        b = math.tan(math.pi / 8)
        x, y = w / 2, h / 2
        return [(-x + r, -y, 0), (x - r, -y, b), (x, -y + r, 0), (x, y - r, b), (x - r, y, 0), (-x + r, y, b),
                (-x, y - r, 0), (-x, -y + r, b)]
    n = g.randint(3, 12) if tipo == 'poligono' else g.randint(50, 400)
    a0, r = g.uniform(0, fv.VOLTA), g.uniform(2.5, 5)
    k, amp = g.randint(2, 5), (0 if tipo == 'poligono' else g.uniform(0.05, 0.25))
    return [(r * (1 + amp * math.sin(k * t)) * math.cos(t), r * (1 + amp * math.sin(k * t)) * math.sin(t), 0)
            for t in (a0 + fv.VOLTA * i / n for i in range(n))]


def girar(contorno, angulo, cx=0.0, cy=0.0):
    c, s = math.cos(angulo), math.sin(angulo)
    if contorno[0] == 'C':
        x, y = contorno[1] - cx, contorno[2] - cy
        return ('C', cx + c * x - s * y, cy + s * x + c * y, contorno[3])
    return [(cx + c * (x - cx) - s * (y - cy), cy + s * (x - cx) + c * (y - cy), b) for x, y, b in contorno]


def pontos_do_contorno(pecas, por_peca):
    """Points along every piece, its ends among them."""
    pontos = []
    for q in pecas:
        for k in range(por_peca):
            t = k / por_peca
            if q[0] == 'L':
                pontos.append((q[1] + t * (q[3] - q[1]), q[2] + t * (q[4] - q[2])))
            else:
                a = q[4] + t * (q[5] - q[4])
                pontos.append((q[1] + q[3] * math.cos(a), q[2] + q[3] * math.sin(a)))
    return pontos


def cantos(contorno):
    if contorno[0] == 'C':
        return [(contorno[1] + contorno[3], contorno[2])]
    return [(x, y) for x, y, _ in contorno]


def caso_cruzado(g):
    """Two outlines placed so that they cross or touch as the case's way says."""
    modo = g.choice(['lados', 'canto', 'cantos', 'tangente', 'toca', 'longe', 'dentro', 'junto', 'junto',
                     'circulo_cantos', 'circulo_cantos', 'tangente_canto', 'canto_fora'])
    if modo == 'junto':
        return modo, *caso_junto(g)
    if modo in ('circulo_cantos', 'tangente_canto', 'canto_fora'):
        return modo, *caso_quinas(g, modo)
    a, b = outline_cruzado(g), outline_cruzado(g)
    a = girar(a, g.uniform(0, fv.VOLTA))
    if modo in ('canto', 'cantos', 'lados'):
        # A corner of b (or a point of it) put on a corner of a, or on a
        # point along a side of a, b turned about it.
        if modo == 'cantos':
            px, py = g.choice(cantos(a))
        else:
            pecas = fv.pecas_de(a)
            q = g.choice(pecas)
            t = g.choice([0.5, g.uniform(0.1, 0.9)])
            px, py = pontos_do_contorno([q], 1)[0] if q[0] == 'A' and t < 0 else (
                (q[1] + t * (q[3] - q[1]), q[2] + t * (q[4] - q[2])) if q[0] == 'L'
                else (q[1] + q[3] * math.cos(q[4] + t * (q[5] - q[4])), q[2] + q[3] * math.sin(q[4] + t * (q[5] - q[4]))))
        qx, qy = g.choice(cantos(b)) if modo != 'lados' else (g.uniform(-2, 2), g.uniform(-2, 2))
        b = girar(fv.mover(b, px - qx, py - qy), g.uniform(0, fv.VOLTA), px, py)
        if modo == 'cantos' or modo == 'canto':
            # Exactly on the corner: the turn leaves the corner's coordinates
            # as they were (to the last bit they are computed again).
            pass
        return modo, a, b
    # b pushed in along a direction until it touches a, then on by a little
    # (nearly tangent, crossing) or kept there (touching), or farther out;
    # or grown inside a.
    pa = fv.pecas_de(a)
    angulo = g.uniform(0, fv.VOLTA)
    dx, dy = math.cos(angulo), math.sin(angulo)
    if modo == 'dentro':
        s = fv.ajustar(lambda s: fv.distancia_contornos(pa, fv.pecas_de(fv.mover(b, 0, 0, s))), g.uniform(0.05, 1), 0.01, 3)
        return modo, a, fv.mover(b, 0, 0, s)
    lacuna = {'tangente': 0.0, 'toca': 0.0, 'longe': g.uniform(0.05, 2)}[modo]
    t = fv.ajustar(lambda t: -fv.distancia_contornos(pa, fv.pecas_de(fv.mover(b, dx * t, dy * t))), -lacuna, 0, 30)
    if modo == 'tangente':
        t -= g.uniform(3 * CRUZA, 0.3)
    return modo, a, fv.mover(b, dx * t, dy * t)


def caso_quinas(g, modo):
    """A polygon (a rectangle or a regular polygon of 3 to 8 sides, started
    at any corner, either way round) and an outline meeting it at corners:
    a circle through two of its corners, exactly or a hair off (its radius
    0.001 to 0.009 more or less: crossing beside the corners); a circle
    touching one corner from outside (its centre out along the corner's
    bisector, the corner on it); the polygon turned half a turn about one of
    its corners (the two share that corner from outside)."""
    if g.random() < 0.4:
        w, h = g.uniform(3, 10), g.uniform(3, 10)
        a = [(-w / 2, -h / 2, 0), (w / 2, -h / 2, 0), (w / 2, h / 2, 0), (-w / 2, h / 2, 0)]
    else:
        n, r = g.randint(3, 8), g.uniform(2.5, 5)
        a0 = g.uniform(0, fv.VOLTA)
        a = [(r * math.cos(a0 + fv.VOLTA * k / n), r * math.sin(a0 + fv.VOLTA * k / n), 0) for k in range(n)]
    k = g.randrange(len(a))
    a = a[k:] + a[:k]
    if g.random() < 0.5:
        a = a[::-1]
    n = len(a)
    if modo == 'circulo_cantos':
        i = g.randrange(n)
        j = (i + g.choice([1, 1, 2] if n > 3 else [1])) % n
        (x0, y0, _), (x1, y1, _) = a[i], a[j]
        mx, my = (x0 + x1) / 2, (y0 + y1) / 2
        corda = math.hypot(x1 - x0, y1 - y0)
        nx, ny = -(y1 - y0) / corda, (x1 - x0) / corda
        t = g.choice([0.0, g.uniform(-2, 2) * corda])
        cx, cy = mx + t * nx, my + t * ny
        raio = math.hypot(x0 - cx, y0 - cy)
        if g.random() < 0.3:
            raio += g.choice([-1, 1]) * g.uniform(0.001, 0.009)
        b = ('C', cx, cy, raio)
    elif modo == 'tangente_canto':
        i = g.randrange(n)
        (xa, ya, _), (x0, y0, _), (xb, yb, _) = a[i - 1], a[i], a[(i + 1) % n]
        cx, cy = sum(p[0] for p in a) / n, sum(p[1] for p in a) / n
        dx, dy = x0 - cx, y0 - cy
        d = math.hypot(dx, dy)
        raio = g.uniform(0.5, 5)
        b = ('C', x0 + raio * dx / d, y0 + raio * dy / d, raio)
    else:
        x0, y0, _ = a[g.randrange(n)]
        b = [(2 * x0 - x, 2 * y0 - y, 0) for x, y, _ in a]
    giro, dx, dy = g.uniform(0, fv.VOLTA), g.uniform(-50, 50), g.uniform(-50, 50)
    par = [fv.mover(girar(c, giro), dx, dy) for c in (a, b)]
    if g.random() < 0.5:
        par.reverse()
    return par


def caso_junto(g):
    """A flattened circle (a regular polygon of 50 to 400 sides) across a side
    of a polygon, its corner m on the side's normal reaching past the side
    just so far that the circle crosses the side beside corner m and its
    mirror (nearer either than the joining tolerance) and nowhere else."""
    n, r = g.randint(50, 400), g.uniform(2.5, 6)
    passo = fv.VOLTA / n
    # Deep enough past the side to be told from a touch (r (m passo)^2 / 2
    # from 2 CRUZA to 18 CRUZA).
    primeiro = int(math.sqrt(4 * CRUZA * 2 / r) / passo) + 1
    m = g.randint(primeiro, 3 * primeiro)
    # The side crosses piece m (from corner m to m + 1) this far from corner m.
    junto = g.uniform(0.001, 0.009)
    alem = junto * math.sin((m + 0.5) * passo)
    fundo = r * (1 - math.cos(m * passo)) + alem
    lados = g.randint(3, 12)
    # The crossings well inside the side, far from its corners (outlines
    # whose corners lie within the joining tolerance of each other are
    # one drawn outline forking there, not weighed here).
    corda = 2 * r * math.sin((m + 1) * passo)
    rp = max(g.uniform(4, 8), (corda + 1) / (2 * math.sin(math.pi / lados)))
    poligono = [(rp * math.cos(fv.VOLTA * k / lados), rp * math.sin(fv.VOLTA * k / lados), 0) for k in range(lados)]
    # The side from corner 0 to corner 1: its middle and outward normal.
    meio = fv.VOLTA / (2 * lados)
    h = rp * math.cos(meio)
    cx, cy = (h + r - fundo) * math.cos(meio), (h + r - fundo) * math.sin(meio)
    para_dentro = meio + math.pi
    circulo = [(cx + r * math.cos(para_dentro + passo * k), cy + r * math.sin(para_dentro + passo * k), 0)
               for k in range(n)]
    giro, dx, dy = g.uniform(0, fv.VOLTA), g.uniform(-50, 50), g.uniform(-50, 50)
    par = [fv.mover(girar(c, giro), dx, dy) for c in (poligono, circulo)]
    if g.random() < 0.5:
        par.reverse()
    return par


def medir_cruzados(ferramenta, pasta, g, i, falhas, conta):
    modo, a, b = caso_cruzado(g)
    deslocar = (g.uniform(-500, 500), g.uniform(-500, 500))
    a, b = fv.mover(a, *deslocar), fv.mover(b, *deslocar)
    # Judged by how far either reaches both inside the other and outside
    # it: an overlap past the geometric tolerance crosses, however thin
    # (points of one taken too sparsely to fall in a thin overlap with the
    # other once judged such a pair apart).
    profundidade = profundidade_sobreposta(a, b)
    cruzam = profundidade > 1.5 * TOLERANCIA_GEOMETRICA
    separados = profundidade < 0.5 * TOLERANCIA_GEOMETRICA
    if not cruzam and not separados:
        conta['incertos'] += 1
        return
    # Two outlines that only share a corner are one drawn outline forking
    # there, which the import takes apart by its faces or names as a fork:
    # not a crossing, and not weighed here.
    if not cruzam and modo == 'cantos':
        conta['canto_comum'] += 1
        return
    kind = lambda c: 'circle' if c[0] == 'C' else f'{len(c)} corners'
    descricao = f'cross {i} ({modo}, {kind(a)} and {kind(b)}, {"crossing" if cruzam else "apart"})'
    with open(os.path.join(pasta, 'caso.dxf'), 'w') as f:
        f.write(fv.dxf([a, b]))
    saida = executar(ferramenta, pasta, ['DXF, "caso.dxf", NDT, GPF'])
    perfis = int(re.search(r'^PROFILES (\d+)$', saida, re.M).group(1))
    deixados = len(re.findall(r'(?:^|\\n)[LC]\d+, \d+: ', saida))
    conta['cruzados' if cruzam else 'separados'] += 1
    if cruzam and (perfis or deixados < 2):
        conta['cruzados_aceitos'] += 1
        falhas.append(f'{descricao}: {perfis} profiles made, {deixados} outlines named')
    if not cruzam and (perfis != 2 or deixados):
        conta['separados_deixados'] += 1
        falhas.append(f'{descricao}: {perfis} profiles made, {deixados} outlines named')


# --- Outlines overlapping by a sliver ------------------------------------------

def girar_inicio(contorno, g):
    """The same outline started at a vertex of the draw's choice, either way
    round (circles as they are)."""
    if contorno[0] == 'C':
        return contorno
    k = g.randrange(len(contorno))
    c = contorno[k:] + contorno[:k]
    if g.random() < 0.5:
        n = len(c)
        c = [(c[(n - i) % n][0], c[(n - i) % n][1], -c[(n - i - 1) % n][2]) for i in range(n)]
    return c


def caso_sobreposto(g):
    """Two outlines whose interiors overlap by `d` (0 to 0.05, thinly just
    past the geometric tolerance and below it): rectangles side by side
    along a side, corner into corner, a corner of a polygon into a side, a
    circle or a slot's round end into a side, two circles, a slot's round
    end into a circle; each polyline started at any vertex, either way
    round, the pair turned and shifted. Gives the way, the outlines and d."""
    modo = g.choice(['lado', 'canto', 'quina', 'circulo', 'rasgo', 'circulos', 'rasgo_circulo'])
    d = g.choice([0.0, g.uniform(0, 0.00005), g.uniform(0.00015, 0.001), g.uniform(0.001, 0.01),
                  g.uniform(0.001, 0.01), g.uniform(0.01, 0.05)])
    w, h = g.uniform(8, 30), g.uniform(8, 30)
    a = [(0.0, 0.0, 0), (w, 0.0, 0), (w, h, 0), (0.0, h, 0)]
    if modo == 'lado':
        w2, h2 = g.uniform(8, 30), g.uniform(8, 30)
        y = g.choice([0.0, g.uniform(-h2 + 1, h - 1)])
        b = [(w - d, y, 0), (w - d + w2, y, 0), (w - d + w2, y + h2, 0), (w - d, y + h2, 0)]
    elif modo == 'canto':
        w2, h2 = g.uniform(8, 30), g.uniform(8, 30)
        b = [(w - d, h - d, 0), (w - d + w2, h - d, 0), (w - d + w2, h - d + h2, 0), (w - d, h - d + h2, 0)]
    elif modo == 'quina':
        # A corner of a regular polygon (3 to 8 sides) into the right side.
        n = g.randint(3, 8)
        r = g.uniform(4, 10)
        y = g.uniform(r, h - r) if h > 2 * r else h / 2
        b = [(w - d + r + r * math.cos(math.pi + fv.VOLTA * k / n), y + r * math.sin(math.pi + fv.VOLTA * k / n), 0)
             for k in range(n)]
    elif modo == 'circulo':
        r = g.uniform(2, 8)
        b = ('C', w + r - d, g.uniform(0, h), r)
    elif modo == 'rasgo':
        # A slot lying along x, its round end into the right side.
        c, r = g.uniform(4, 12), g.uniform(1, 4)
        y = g.uniform(r, h - r) if h > 2 * r else h / 2
        x0 = w - d + r
        b = [(x0, y + r, 1), (x0, y - r, 0), (x0 + c, y - r, 1), (x0 + c, y + r, 0)]
    elif modo == 'rasgo_circulo':
        # A slot along x, its round end into a circle on its axis.
        c, r, rc = g.uniform(4, 12), g.uniform(1, 4), g.uniform(3, 10)
        a = ('C', 0.0, 0.0, rc)
        x0 = rc - d + r
        b = [(x0, r, 1), (x0, -r, 0), (x0 + c, -r, 1), (x0 + c, r, 0)]
    else:
        r1 = g.uniform(2, 8)
        r2 = g.uniform(2, 8)
        a = ('C', 0.0, 0.0, r1)
        angulo = g.uniform(0, fv.VOLTA)
        b = ('C', (r1 + r2 - d) * math.cos(angulo), (r1 + r2 - d) * math.sin(angulo), r2)
    giro, dx, dy = g.uniform(0, fv.VOLTA), g.uniform(-300, 300), g.uniform(-300, 300)
    par = [fv.mover(girar(girar_inicio(c, g), giro), dx, dy) for c in (a, b)]
    if g.random() < 0.5:
        par.reverse()
    return modo, par, d


def dentro_exato(pecas, x, y):
    """Whether (x, y) lies inside the closed outline of the pieces: a ray
    in a direction no drawing favours, its crossings with the exact lines
    and arcs counted (a point on the outline gives either answer)."""
    ux, uy = math.cos(0.3771), math.sin(0.3771)
    impar = False
    for q in pecas:
        if q[0] == 'L':
            ex, ey = q[3] - q[1], q[4] - q[2]
            den = ux * ey - uy * ex
            if den == 0:
                continue
            wx, wy = q[1] - x, q[2] - y
            t, u = (wx * ey - wy * ex) / den, (wx * uy - wy * ux) / den
            if t > 0 and 0 <= u < 1:
                impar = not impar
            continue
        ox, oy = x - q[1], y - q[2]
        b, c = ox * ux + oy * uy, ox * ox + oy * oy - q[3] * q[3]
        disc = b * b - c
        if disc <= 0:
            continue
        for t in (-b - math.sqrt(disc), -b + math.sqrt(disc)):
            if t > 0 and (q[5] - q[4] >= fv.VOLTA - 1e-12 or
                          (math.atan2(oy + t * uy, ox + t * ux) - q[4]) % fv.VOLTA < q[5] - q[4]):
                impar = not impar
    return impar


def profundidade_sobreposta(a, b, perto=0.06):
    """How far the pair overlaps, judged here: of either outline, the least
    of how far its points reach inside the other and outside it; the
    greater of the two. Outlines that only touch, or lie one inside the
    other, give 0. Points of a piece within `perto` of the other outline's
    pieces are taken every 0.01 along lines and 2048 a turn along arcs, and
    measured exactly against the pieces near them; the pieces farther off
    give their ends and middles, which lie `perto` or more from it."""
    def amostras(q, densa):
        if q[0] == 'L':
            n = max(2, int(math.ceil(math.hypot(q[3] - q[1], q[4] - q[2]) / 0.01))) if densa else 2
            return [(q[1] + (q[3] - q[1]) * k / n, q[2] + (q[4] - q[2]) * k / n) for k in range(n + 1)]
        n = max(8, int(2048 * (q[5] - q[4]) / fv.VOLTA)) if densa else 2
        return [(q[1] + q[3] * math.cos(q[4] + (q[5] - q[4]) * k / n),
                 q[2] + q[3] * math.sin(q[4] + (q[5] - q[4]) * k / n)) for k in range(n + 1)]

    def alcance(px, py):
        caixas = [fv.caixa([q]) for q in py]
        dentro_max = fora_max = 0.0
        for q in px:
            cq = fv.caixa([q])
            vizinhas = [r for r, c in zip(py, caixas) if not (cq[0] > c[2] + perto or c[0] > cq[2] + perto or
                                                                cq[1] > c[3] + perto or c[1] > cq[3] + perto)]
            for x, y in amostras(q, bool(vizinhas)):
                d = min((fv.ponto_peca(r, x, y) for r in vizinhas), default=perto)
                d = perto if d > perto else d
                if d < 0.5 * TOLERANCIA_GEOMETRICA:
                    continue
                if dentro_exato(py, x, y):
                    dentro_max = max(dentro_max, d)
                else:
                    fora_max = max(fora_max, d)
        return min(dentro_max, fora_max)

    pa, pb = fv.pecas_de(a), fv.pecas_de(b)
    return max(alcance(pa, pb), alcance(pb, pa))


def material(contornos, x, y):
    """Whether (x, y) lies in the drawing's material: inside an odd number of
    its outlines (exactly, against their lines and arcs, whichever way each
    arc runs)."""
    return sum(dentro_exato(fv.pecas_de(c), x, y) for c in contornos) % 2 == 1


def medir_folga_e_material(cortes, pecas, contornos, folga, descricao, falhas, conta, por_peca=4):
    """No move nearer than kerf/2 to the pieces, and no point of any move in
    the material (even-odd over the outlines as drawn, however near or far
    the outlines it passes): a part cut inside out, as a hole, or a hole as
    a part would run in it."""
    menor = menor_distancia(cortes, pecas, folga)
    if menor < folga - TOLERANCIA:
        conta['perto'] += 1
        falhas.append(f'{descricao}: a cutting move comes {menor:.4f} from an outline (kerf/2 {folga})')
    for corte in cortes:
        pontos = [p for q, _ in corte for p in pontos_do_contorno([q], por_peca)]
        dentro_material = [(x, y) for x, y in pontos if material(contornos, x, y)]
        if dentro_material:
            conta['no_material'] += 1
            fundo, x, y = max((min(fv.ponto_peca(q, x, y) for c in contornos for q in fv.pecas_de(c)), x, y)
                              for x, y in dentro_material)
            falhas.append(f'{descricao}: a contour runs in the material, {fundo:.5f} deep at ({x:.5f}, {y:.5f})')
            return


def medir_sobrepostos(ferramenta, pasta, g, i, falhas, conta):
    kerf = g.choice([0.5, 1.0, 2.0])
    modo, par, d = caso_sobreposto(g)
    # A lone square far off, so that the cut has something to write; now
    # and then a hole in an outline of the pair, which the cut must not cut
    # as a part (its kerf in the plate's material) when the import leaves
    # the plate out.
    cx, cy = fv.caixa(fv.pecas_de(par[0]))[2] + 80, 0.0
    sozinho = [(cx, cy, 0), (cx + 10, cy, 0), (cx + 10, cy + 10, 0), (cx, cy + 10, 0)]
    furos = []
    if g.random() < 0.3:
        dono = par[g.randrange(2)]
        mx, my = (dono[1], dono[2]) if dono[0] == 'C' else (sum(p[0] for p in dono) / len(dono),
                                                             sum(p[1] for p in dono) / len(dono))
        folga_furo = min(fv.ponto_peca(q, mx, my) for q in fv.pecas_de(dono))
        furos = [('C', mx, my, 0.4 * folga_furo)]
    contornos = par + furos + [sozinho]
    descricao = f'overlap {i} ({modo}, overlap {d:.5f}, kerf {kerf})'
    cortes, caixas = fv.cortar(ferramenta, pasta, contornos, kerf)
    conta['casos'] += 1
    # Interiors that overlap by more than the geometric tolerance (judged
    # here, with a margin either way) cross: the import names both outlines
    # so; outlines that only touch are each a profile, named by the cut.
    profundidade = profundidade_sobreposta(*par)
    cruzam = len(re.findall(r'(?:^|\n)[LC]\d+, \d+: ' + re.escape(Textos.cruza), caixas))
    if profundidade > 1.5 * TOLERANCIA_GEOMETRICA:
        conta['sobrepostos'] += 1
        if cruzam != 2:
            conta['sobreposto_sem_cruzar'] += 1
            falhas.append(f'{descricao}: overlapping by {profundidade:.5f}, {cruzam} of the pair named as '
                          f'crossing: {caixas[-300:]}')
    elif profundidade < 0.5 * TOLERANCIA_GEOMETRICA:
        conta['tocam'] += 1
        if cruzam:
            conta['tocam_cruzando'] += 1
            falhas.append(f'{descricao}: touching (overlap {profundidade:.6f}), named as crossing')
    if cortes is None:
        conta['sem_iso'] += 1
        falhas.append(f'{descricao}: no ISO program written: {caixas[-300:]}')
        return
    pecas = [fv.pecas_de(c) for c in contornos]
    folga = kerf / 2
    medir_folga_e_material(cortes, pecas, contornos, folga, descricao, falhas, conta)
    # Both outlines of an overlapping or touching pair named, by the import
    # or by the cut: neither may be cut. The import may chain the two into
    # one outline (their shared stretch merged), named once with more
    # elements than either has.
    elementos = max(len(c) if c[0] != 'C' else 1 for c in par)
    nomeados = len(re.findall(r'PF\d+', bloco_nao_cortados_de(caixas))) + \
        sum(2 if int(n) > elementos else 1 for n in re.findall(r'(?:^|\n)[LC]\d+, (\d+): ', caixas))
    if nomeados < 2:
        conta['sem_nome'] += 1
        falhas.append(f'{descricao}: {nomeados} of the pair named: {caixas[-300:]}')
    for k in (0, 1):
        if contornado(cortes, pecas[k], folga):
            conta['cortado'] += 1
            falhas.append(f'{descricao}: outline {k} of the pair is cut')


def contornos_cortados(cortes, pecas, folga):
    """The outlines the contours go round: each contour's, the one its last
    point lies nearest kerf/2 from."""
    cortados = set()
    for corte in cortes:
        x, y = corte[-1][1]
        d = [min(fv.ponto_peca(q, x, y) for q in outline) for outline in pecas]
        cortados.add(min(range(len(pecas)), key=lambda k: abs(d[k] - folga)))
    return cortados



def cortados_ou_nomeados(cortes, pecas, folga, nomeados, caixas, descricao, falhas, conta):
    """Every outline gone round by a contour, unless the run named some."""
    cortados = contornos_cortados(cortes, pecas, folga)
    faltam = [k for k in range(len(pecas)) if k not in cortados]
    if faltam and not nomeados:
        conta['sem_nome'] += 1
        falhas.append(f'{descricao}: outline {faltam[0]} neither cut nor named: {caixas[-200:]}')

# --- Finger-jointed panels of LINEs whose sides overrun their corners --------

TOLERANCIA_JUNCAO = 0.00985  # just inside the joining tolerance (0.01)


def painel_dedos(g):
    """A panel's outline with fingers (tabs out or slots in) along each side,
    as a counter-clockwise vertex list about (0, 0), at unit scale: fingers
    of 4 to 8 long and 2 to 4 deep; and the panel's inner box (clear of the
    fingers), where its holes go."""
    w, h = g.uniform(40, 80), g.uniform(30, 60)
    f, t = g.uniform(4, 8), g.uniform(2, 4)
    cantos = [(0.0, 0.0), (w, 0.0), (w, h), (0.0, h)]
    pontos = []
    for k in range(4):
        (x0, y0), (x1, y1) = cantos[k], cantos[(k + 1) % 4]
        comprimento = math.hypot(x1 - x0, y1 - y0)
        ux, uy = (x1 - x0) / comprimento, (y1 - y0) / comprimento
        nx, ny = uy, -ux  # outward of a counter-clockwise outline
        tipo = g.choice(['fora', 'dentro', 'fora', 'dentro', 'liso'])
        pontos.append((x0, y0))
        if tipo == 'liso':
            continue
        n = max(3, int(comprimento / f) | 1)  # odd: a finger never at a corner
        passo = comprimento / n
        sinal = 1 if tipo == 'fora' else -1
        for i in range(1, n - 1, 2):
            a, b = i * passo, (i + 1) * passo
            for s0, s1 in ((a, 0), (a, t * sinal), (b, t * sinal), (b, 0)):
                pontos.append((x0 + ux * s0 + nx * s1, y0 + uy * s0 + ny * s1))
    return pontos, (t + 1, t + 1, w - t - 1, h - t - 1)


def linhas_soltas(g, pontos, escala):
    """The outline as LINEs, each corner's ends apart by 0 to the joining
    tolerance: one of the two sides there runs on past it, stops short of it
    or misses it sideways. Every line drawn from any end, in any order."""
    n = len(pontos)
    linhas = [[list(pontos[i]), list(pontos[(i + 1) % n])] for i in range(n)]
    modo_geral = g.choice(['passa', 'curta', 'ao_lado', 'mista'])
    for i in range(n):
        modo = g.choice(['passa', 'curta', 'ao_lado', 'junta']) if modo_geral == 'mista' else modo_geral
        e = g.choice([0.0, g.uniform(0, TOLERANCIA_JUNCAO), TOLERANCIA_JUNCAO, TOLERANCIA_JUNCAO])
        if modo == 'junta' or e == 0:
            continue
        # The side ending at corner i + 1 or the side starting there.
        if g.random() < 0.5:
            linha, ponta, outra = linhas[i], 1, 0
        else:
            linha, ponta, outra = linhas[(i + 1) % n], 0, 1
        p, q = linha[ponta], linha[outra]
        c = math.hypot(p[0] - q[0], p[1] - q[1])
        ux, uy = (p[0] - q[0]) / c, (p[1] - q[1]) / c
        if modo == 'passa':
            d = (ux * e, uy * e)
        elif modo == 'curta':
            d = (-ux * e, -uy * e)
        else:
            lado = g.choice([1, -1])
            d = (-uy * e * lado, ux * e * lado)
        linha[ponta] = [p[0] + d[0] / escala, p[1] + d[1] / escala]
    saida = [(a, b) if g.random() < 0.5 else (b, a) for a, b in linhas]
    g.shuffle(saida)
    # The outline as drawn, each miss closed by its chord: the lines' ends
    # in the outline's order.
    desenhado = [tuple(p) for linha in linhas for p in linha]
    return saida, desenhado


def furo_dedos(g, caixa, tamanho):
    """A hole of some kind about `tamanho` across, inside `caixa`: its
    outline (for the measure) and how it is drawn (kind, data)."""
    tipo = g.choice(['circulo', 'poligono', 'rasgo', 'arcos', 'meia_lua'])
    x = g.uniform(caixa[0] + tamanho, caixa[2] - tamanho)
    y = g.uniform(caixa[1] + tamanho, caixa[3] - tamanho)
    r = tamanho / 2
    if tipo == 'circulo':
        c = ('C', x, y, r)
        return c, ('CIRCLE', c)
    if tipo == 'arcos':
        # A circle drawn as 2 to 4 ARCs.
        cortes = sorted(g.uniform(0, 360) for _ in range(g.randint(2, 4)))
        return ('C', x, y, r), ('ARCS', x, y, r, cortes)
    if tipo == 'poligono':
        n, a0 = g.randint(3, 8), g.uniform(0, fv.VOLTA)
        c = [(x + r * math.cos(a0 + fv.VOLTA * k / n), y + r * math.sin(a0 + fv.VOLTA * k / n), 0) for k in range(n)]
    elif tipo == 'rasgo':
        w, rr = r * g.uniform(0.6, 1.2), r * g.uniform(0.3, 0.5)
        c = [(x - w / 2, y - rr, 0), (x + w / 2, y - rr, 1), (x + w / 2, y + rr, 0), (x - w / 2, y + rr, 1)]
        c = girar(c, g.uniform(0, fv.VOLTA), x, y)
    else:
        # A D: a half circle and its diameter.
        c = girar([(x - r, y, 1), (x + r, y, 0)], g.uniform(0, fv.VOLTA), x, y)
    c = girar_inicio(c, g)
    if tipo == 'meia_lua' and g.random() < 0.5:
        return c, ('PIECES', c)
    return c, ('LWPOLYLINE', c)


def dxf_dedos(linhas, furos):
    saida = ['0', 'SECTION', '2', 'ENTITIES']
    for (x0, y0), (x1, y1) in linhas:
        saida += ['0', 'LINE', '8', '0', '10', repr(x0), '20', repr(y0), '11', repr(x1), '21', repr(y1)]
    for _, (tipo, *dados) in furos:
        if tipo == 'CIRCLE':
            c = dados[0]
            saida += ['0', 'CIRCLE', '8', '0', '10', repr(c[1]), '20', repr(c[2]), '40', repr(c[3])]
        elif tipo == 'ARCS':
            x, y, r, cortes = dados
            for a, b in zip(cortes, cortes[1:] + [cortes[0] + 360]):
                saida += ['0', 'ARC', '8', '0', '10', repr(x), '20', repr(y), '40', repr(r), '50', repr(a),
                          '51', repr(b % 360)]
        elif tipo == 'PIECES':
            # Each piece of the outline an entity of its own.
            for q in fv.pecas_de(dados[0]):
                if q[0] == 'L':
                    saida += ['0', 'LINE', '8', '0', '10', repr(q[1]), '20', repr(q[2]), '11', repr(q[3]),
                              '21', repr(q[4])]
                else:
                    saida += ['0', 'ARC', '8', '0', '10', repr(q[1]), '20', repr(q[2]), '40', repr(q[3]),
                              '50', repr(math.degrees(q[4]) % 360), '51', repr(math.degrees(q[5]) % 360)]
        else:
            c = dados[0]
            saida += ['0', 'LWPOLYLINE', '8', '0', '90', str(len(c)), '70', '1']
            for x, y, b in c:
                saida += ['10', repr(x), '20', repr(y)] + (['42', repr(b)] if b else [])
    return '\n'.join(saida + ['0', 'ENDSEC', '0', 'EOF']) + '\n'


# The panels refused as ones the kerf leaves no path round, for main to
# weigh against the most the run allows.
recusados = []


def medir_dedos(ferramenta, pasta, g, i, falhas, conta):
    pontos, caixa = painel_dedos(g)
    # Scales from 0.05 to 10, evenly on a log scale: at the small ones the
    # misses (which do not scale) are a good part of a finger.
    escala = math.exp(g.uniform(math.log(0.05), math.log(10)))
    if g.random() < 0.3:
        escala = g.choice([0.05, 0.06, 0.1])
    linhas, desenhado = linhas_soltas(g, pontos, escala)
    furos = []
    largura = min(caixa[2] - caixa[0], caixa[3] - caixa[1])
    for _ in range(g.randint(1, 3)):
        tamanho = largura * g.uniform(0.1, 0.3)
        furo = furo_dedos(g, caixa, tamanho)
        if all(fv.distancia_contornos(fv.pecas_de(furo[0]), fv.pecas_de(f[0])) > 2 for f in furos):
            furos.append(furo)
    # Everything at the scale, turned and shifted.
    giro, dx, dy = g.uniform(0, fv.VOLTA), g.uniform(-100, 100), g.uniform(-100, 100)
    c, s = math.cos(giro), math.sin(giro)

    def pt(x, y):
        return (x * escala * c - y * escala * s + dx, x * escala * s + y * escala * c + dy)
    linhas = [(pt(*a), pt(*b)) for a, b in linhas]
    # The panel's material: its outline as drawn, the misses closed by
    # their chords.
    painel = [pt(x, y) + (0,) for x, y in desenhado]

    def colocar(contorno):
        if contorno[0] == 'C':
            x, y = pt(contorno[1], contorno[2])
            return ('C', x, y, contorno[3] * escala)
        return [pt(x, y) + (b,) for x, y, b in contorno]

    def colocar_desenho(desenho):
        tipo, *dados = desenho
        if tipo == 'ARCS':
            x, y, r, cortes = dados
            x, y = pt(x, y)
            return (tipo, x, y, r * escala, [a + math.degrees(giro) for a in cortes])
        return (tipo, colocar(dados[0]))
    furos = [(colocar(f), colocar_desenho(d)) for f, d in furos]
    # The finger's width at the scale bounds the kerf.
    dedo = escala * 4
    kerf = round(dedo * g.uniform(0.02, 0.2), 4)
    if g.random() < 0.3:
        kerf = round(min(0.05, dedo * 0.2), 4)
    kerf = max(kerf, 0.004)
    descricao = (f'fingers {i} (scale {escala:.3f}, kerf {kerf}, holes ' +
                 ', '.join(d[0] for _, d in furos) + ')')
    with open(os.path.join(pasta, 'caso.dxf'), 'w') as f:
        f.write(dxf_dedos(linhas, furos))
    saida, iso, caixas = fv.importar_e_cortar(ferramenta, pasta, kerf)
    conta['casos'] += 1
    contornos = [painel] + [f for f, _ in furos]
    pecas_desenho = [[('L', a[0], a[1], b[0], b[1]) for a, b in linhas]] + [fv.pecas_de(f) for f, _ in furos]
    if not os.path.exists(iso):
        conta['sem_iso'] += 1
        falhas.append(f'{descricao}: no ISO program written: {caixas[-300:]}')
        return
    cortes = fv.pecas_iso(iso)
    folga = kerf / 2
    medir_folga_e_material(cortes, pecas_desenho, contornos, folga, descricao, falhas, conta)
    nomeados = Textos.nao_cortados_en in caixas or fv.Textos.importacao in caixas
    cortados_ou_nomeados(cortes, pecas_desenho, folga, nomeados, caixas, descricao, falhas, conta)
    if nomeados:
        conta['nomeados'] += 1
        if fv.Textos.estreito in caixas:
            conta['sem_percurso'] += 1
    # Every gap between fingers and every finger is at least four kerfs
    # across (0.8 of `dedo` and more, the kerf at most a fifth of it), and
    # the misses (under 0.01 each side) take less than the gap's half at
    # the finest scale: the region half the kerf outside the panel is never
    # empty, and a panel left out as one the kerf leaves no path round is a
    # refusal that should not be.
    if fv.Textos.estreito in caixas and 0 not in contornos_cortados(cortes, pecas_desenho, folga):
        conta['painel_sem_percurso'] += 1
        recusados.append(f'{descricao}: the panel is left out as one the kerf leaves no path round')
        if os.environ.get('MOSTRAR_NOMEADOS'):
            print(descricao, caixas.replace('\n', ' | '))


# --- Corner loops -------------------------------------------------------------

def forma_com_cantos(g):
    """An outline with corners of some kind about (0, 0), a few tens across:
    its kind, its vertices (x, y, bulge) and the width of its narrowest
    stretch (an arm, a slice's tip, a star's point)."""
    tipo = g.choice(['L', 'setor', 'estrela', 'entalhe', 'triangulo', 'mordida', 'gota'])
    w = g.uniform(4, 12)
    if tipo == 'L':
        a, b = w * g.uniform(2, 4), w * g.uniform(2, 4)
        return tipo, [(0, 0, 0), (a, 0, 0), (a, w, 0), (w, w, 0), (w, b, 0), (0, b, 0)], w
    if tipo == 'setor':
        r, fi = g.uniform(10, 25), math.radians(g.uniform(20, 300))
        return tipo, [(0, 0, 0), (r, 0, math.tan(fi / 4)), (r * math.cos(fi), r * math.sin(fi), 0)], \
            min(r, 2 * r * math.sin(min(fi, math.pi) / 2))
    if tipo == 'estrela':
        n, r2 = g.randint(3, 7), g.uniform(10, 20)
        r1 = r2 * g.uniform(0.3, 0.7)
        pontos = []
        for k in range(2 * n):
            r = r2 if k % 2 == 0 else r1
            pontos.append((r * math.cos(math.pi * k / n), r * math.sin(math.pi * k / n), 0))
        return tipo, pontos, 2 * r1 * math.sin(math.pi / n)
    if tipo == 'entalhe':
        # A U: a rectangle with a slot cut into one side.
        a, b = w * g.uniform(3, 5), w * g.uniform(2, 4)
        f = w * g.uniform(0.5, 1.5)
        x0 = (a - w) / 2
        return tipo, [(0, 0, 0), (a, 0, 0), (a, b, 0), (x0 + w, b, 0), (x0 + w, b - f, 0), (x0, b - f, 0),
                      (x0, b, 0), (0, b, 0)], w
    if tipo == 'triangulo':
        a, b = g.uniform(10, 25), g.uniform(10, 25)
        fi = math.radians(g.uniform(15, 150))
        return tipo, [(0, 0, 0), (a, 0, 0), (b * math.cos(fi), b * math.sin(fi), 0)], \
            min(a, b) * math.sin(min(fi, math.pi - fi) / 2)
    if tipo == 'mordida':
        # A rectangle whose side is bitten into by an arc: concave corners
        # between lines and an arc.
        a, b = g.uniform(15, 30), g.uniform(10, 25)
        fundo = g.uniform(0.2, 0.8) * min(1.0, 1.4 * b / a)
        return tipo, [(0, 0, 0), (a, 0, 0), (a, b, -fundo), (0, b, 0)], b - fundo * a / 2
    # A drop: a round end and two sides meeting at a sharp tip.
    r, comprimento = g.uniform(4, 10), g.uniform(12, 25)
    fi = math.asin(r / comprimento)
    tx, ty = r * math.sin(fi), r * math.cos(fi)
    bojo = math.tan((math.pi + 2 * fi) / 4)
    return tipo, [(comprimento, 0, 0), (tx, ty, bojo), (tx, -ty, 0)], r


def medir_cantos(ferramenta, pasta, g, i, falhas, conta):
    tipo, forma, largura = forma_com_cantos(g)
    como = g.choice(['furo', 'peca'])
    forma = girar(girar_inicio(forma, g), g.uniform(0, fv.VOLTA))
    x0, y0, x1, y1 = fv.caixa(fv.pecas_de(forma))
    kerf = round(largura * g.choice([g.uniform(0.02, 0.3), g.uniform(0.3, 0.8), g.uniform(0.8, 0.99)]), 4)
    if como == 'furo':
        margem = max(5, 3 * kerf)
        placa = [(x0 - margem, y0 - margem, 0), (x1 + margem, y0 - margem, 0), (x1 + margem, y1 + margem, 0),
                 (x0 - margem, y1 + margem, 0)]
        contornos = [placa, forma]
    else:
        contornos = [forma]
    cc = g.choice([2, 2, 3, 5])
    opcoes = f'CC{cc}'
    if g.random() < 0.5:
        opcoes += f', CR{round(kerf * g.uniform(0.1, 2), 4)!r}'
    if g.random() < 0.3:
        opcoes += f', CA{g.choice([10, 30, 60, 90])}'
    descricao = f'corners {i} ({tipo} as a {"hole" if como == "furo" else "part"}, kerf {kerf}, {opcoes})'
    with open(os.path.join(pasta, 'caso.dxf'), 'w') as f:
        f.write(fv.dxf(contornos))
    iso = os.path.join(pasta, 'caso.iso')
    saida = executar(ferramenta, pasta, ['DXF, "caso.dxf", NDT, GPF', f'TOOL, D{kerf!r}, LASER',
                                         f'CUT1 = ALL, OFF{kerf / 2!r}, RGT, {opcoes}'], iso)
    caixas = '\n'.join(l[4:].replace('\\n', '\n') for l in saida.splitlines() if l.startswith('BOX '))
    conta['casos'] += 1
    if Textos.sem_laco in caixas:
        conta['sem_laco'] += 1
    if not os.path.exists(iso):
        if Textos.nao_cortados_en not in caixas:
            conta['sem_iso'] += 1
            falhas.append(f'{descricao}: no ISO program and nothing named: {caixas[-300:]} {saida[-300:]}')
        return
    cortes = fv.pecas_iso(iso)
    pecas = [fv.pecas_de(c) for c in contornos]
    folga = kerf / 2
    medir_folga_e_material(cortes, pecas, contornos, folga, descricao, falhas, conta, 8)
    cortados_ou_nomeados(cortes, pecas, folga, Textos.nao_cortados_en in caixas, caixas, descricao, falhas, conta)


def bloco_nao_cortados_de(caixas):
    linhas = caixas.splitlines()
    for k, l in enumerate(linhas):
        if fv.Textos.nao_cortados in l:
            fim = k + 1
            while fim < len(linhas) and re.match(r'^[a-z][^:]*: PF', linhas[fim]):
                fim += 1
            return '\n'.join(linhas[k:fim])
    return ''


def main():
    if len(sys.argv) < 3 or sys.argv[2] not in ('chain', 'chaingaps', 'pocket', 'cross', 'overlap', 'fingers',
                                                'corners'):
        print(__doc__)
        return 2
    ferramenta, modo = sys.argv[1], sys.argv[2]
    semente = int(sys.argv[3]) if len(sys.argv) > 3 else 20261217
    casos = int(sys.argv[4]) if len(sys.argv) > 4 else 40
    g = random.Random(semente)
    falhas = []
    conta = {'perto': 0, 'sem_nome': 0, 'placa_sem_furo': 0, 'lado': 0, 'recusado': 0}
    if modo == 'cross':
        conta = {'cruzados': 0, 'separados': 0, 'incertos': 0, 'canto_comum': 0, 'cruzados_aceitos': 0,
                 'separados_deixados': 0}
    if modo == 'overlap':
        conta = {'casos': 0, 'sobrepostos': 0, 'tocam': 0, 'sem_iso': 0, 'perto': 0, 'no_material': 0, 'sem_nome': 0,
                 'cortado': 0, 'sobreposto_sem_cruzar': 0, 'tocam_cruzando': 0}
    if modo == 'fingers':
        conta = {'casos': 0, 'sem_iso': 0, 'perto': 0, 'no_material': 0, 'sem_nome': 0, 'nomeados': 0,
                 'sem_percurso': 0, 'painel_sem_percurso': 0}
    if modo == 'corners':
        conta = {'casos': 0, 'sem_iso': 0, 'perto': 0, 'no_material': 0, 'sem_nome': 0, 'sem_laco': 0}
    # DEPURAR=N keeps case N's files in the working directory.
    depurar = int(os.environ.get('DEPURAR', '-1'))
    with tempfile.TemporaryDirectory() as temporaria:
        for i in range(casos):
            pasta = os.getcwd() if i == depurar else temporaria
            {'chain': medir_cadeia, 'chaingaps': lambda *a: medir_cadeia(*a, soltas=True),
             'pocket': medir_bolsao, 'cross': medir_cruzados,
             'overlap': medir_sobrepostos, 'fingers': medir_dedos, 'corners': medir_cantos}[modo](
                ferramenta, pasta, g, i, falhas, conta)
    # fingers: the most panels the run lets be refused (FINGERS_REFUSED_AT_MOST,
    # 0 unless set), each above it a failure.
    permitidos = int(os.environ.get('FINGERS_REFUSED_AT_MOST', '0'))
    if len(recusados) > permitidos:
        falhas += recusados
    return fv.relatar({modo: conta}, falhas)


if __name__ == '__main__':
    sys.exit(main())

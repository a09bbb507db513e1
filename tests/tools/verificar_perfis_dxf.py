#!/usr/bin/env python3
"""Checks the profiles a program makes of an imported drawing against the drawing.

Usage: verificar_perfis_dxf.py KVC_RUN PROGRAM.kvc

PROGRAM.dxf (beside the program) is read by ezdxf, an independent reader; its
LINEs and ARCs are chained here by their end points into closed loops and open
chains, and each loop's area is worked out exactly (shoelace over the vertices
plus the circular segments of the arcs). The program is run by kvc-run and the
profiles it lists are checked: one profile for every closed loop and none for
an open chain, each open chain named with its element count in the one box
the run shows about the outlines it left out; each profile closed (every element starts where the one before
ends, the last ends where the first starts), turning anticlockwise, with the
loop's element count and area, and every element's ends and middle lying on
an entity of the drawing.
Exit status 0 when every check holds; the failures are printed.
"""
import math
import subprocess
import sys

import ezdxf

JUNTA = 1e-6    # ends this near are the same point
SOBRE = 1e-6    # a point this near an entity lies on it
AREA = 2e-3     # relative: the program measures arcs by chords


def trechos_do_desenho(caminho):
    """Each entity as (start, end, bulge data) in its own direction: a line
    ('l', a, b) or an anticlockwise arc ('a', a, b, centre, r, a0, a1)."""
    trechos = []
    for e in ezdxf.readfile(caminho).modelspace():
        if e.dxftype() == 'LINE':
            a, b = e.dxf.start, e.dxf.end
            trechos.append(('l', (a.x, a.y), (b.x, b.y)))
        elif e.dxftype() == 'ARC':
            c, r = e.dxf.center, e.dxf.radius
            a0, a1 = math.radians(e.dxf.start_angle), math.radians(e.dxf.end_angle)
            while a1 <= a0:
                a1 += 2 * math.pi
            p = (c.x + r * math.cos(a0), c.y + r * math.sin(a0))
            q = (c.x + r * math.cos(a1), c.y + r * math.sin(a1))
            trechos.append(('a', p, q, (c.x, c.y), r, a0, a1))
    return trechos


def perto(p, q, t=JUNTA):
    return math.hypot(p[0] - q[0], p[1] - q[1]) <= t


def cadeias(trechos):
    """Loops and open chains of the entities joined end to end, each a list of
    (entity, reversed) in order."""
    livres = list(range(len(trechos)))
    resultado = []
    while livres:
        cadeia = [(livres.pop(0), False)]
        fechada = False
        while True:
            i, inv = cadeia[-1]
            fim = trechos[i][1] if inv else trechos[i][2]
            inicio = trechos[cadeia[0][0]][2] if cadeia[0][1] else trechos[cadeia[0][0]][1]
            if len(cadeia) > 1 and perto(fim, inicio):
                fechada = True
                break
            seguinte = None
            for k in livres:
                if perto(trechos[k][1], fim):
                    seguinte = (k, False)
                elif perto(trechos[k][2], fim):
                    seguinte = (k, True)
                if seguinte:
                    break
            if not seguinte:
                break
            livres.remove(seguinte[0])
            cadeia.append(seguinte)
        resultado.append((fechada, cadeia))
    return resultado


def area_do_laco(trechos, cadeia):
    """Signed area: shoelace over the ends plus each arc's circular segment,
    with the sign of its travel."""
    s = 0.0
    for i, inv in cadeia:
        t = trechos[i]
        a, b = (t[2], t[1]) if inv else (t[1], t[2])
        s += a[0] * b[1] - b[0] * a[1]
    s /= 2
    for i, inv in cadeia:
        t = trechos[i]
        if t[0] == 'a':
            r, varrido = t[4], t[6] - t[5]
            segmento = r * r / 2 * (varrido - math.sin(varrido))
            s += -segmento if inv else segmento
    return s


def sobre_o_desenho(trechos, p):
    for t in trechos:
        if t[0] == 'l':
            (ax, ay), (bx, by) = t[1], t[2]
            dx, dy = bx - ax, by - ay
            u = ((p[0] - ax) * dx + (p[1] - ay) * dy) / (dx * dx + dy * dy)
            if -1e-9 <= u <= 1 + 1e-9 and math.hypot(ax + u * dx - p[0], ay + u * dy - p[1]) <= SOBRE:
                return True
        else:
            (cx, cy), r, a0, a1 = t[3], t[4], t[5], t[6]
            if abs(math.hypot(p[0] - cx, p[1] - cy) - r) > SOBRE:
                continue
            a = math.atan2(p[1] - cy, p[0] - cx)
            while a < a0 - 1e-9:
                a += 2 * math.pi
            if a <= a1 + 1e-9:
                return True
    return False


def perfis_do_programa(kvc_run, programa):
    """The profiles kvc-run lists: name -> list of elements, each
    ('line', start, end) or ('arc', start, end, centre, r)."""
    saida = subprocess.run([kvc_run, programa], capture_output=True, text=True)
    # Status 2: the run showed a box, which may only be the one naming the
    # chains left out (checked against the drawing's open chains).
    if saida.returncode not in (0, 2):
        print(saida.stdout + saida.stderr)
        sys.exit(f"kvc-run ended with status {saida.returncode}")
    caixas = [l for l in saida.stdout.splitlines() if l.startswith('BOX ')]
    perfis, atual, dentro = {}, None, False
    for linha in saida.stdout.splitlines():
        if linha.startswith('PROFILES'):
            dentro = True
            continue
        if linha.startswith('SETS'):
            break
        if not dentro:
            continue
        campos = linha.split()
        if not linha.startswith('  ') and len(campos) >= 3 and campos[1] == 'elements':
            atual = campos[0]
            perfis[atual] = []
        elif linha.startswith('  ') and atual:
            if campos[3] == 'line':
                f = campos.index('from')
                perfis[atual].append(('line', (float(campos[f + 1]), float(campos[f + 2])),
                                      (float(campos[f + 4]), float(campos[f + 5]))))
            elif campos[3] == 'arc':
                c = campos.index('centre')
                f = campos.index('from')
                perfis[atual].append(('arc', (float(campos[f + 1]), float(campos[f + 2])),
                                      (float(campos[f + 4]), float(campos[f + 5])),
                                      (float(campos[c + 1]), float(campos[c + 2])), float(campos[c + 4])))
    return perfis, caixas


def varrido(e):
    """The signed angle an arc element sweeps (anticlockwise positive)."""
    a, b, c, r = e[1], e[2], e[3], e[4]
    a0 = math.atan2(a[1] - c[1], a[0] - c[0])
    a1 = math.atan2(b[1] - c[1], b[0] - c[0])
    return (a1 - a0) % (2 * math.pi) if r > 0 else -((a0 - a1) % (2 * math.pi))


def meio_do_elemento(e):
    if e[0] == 'line':
        return ((e[1][0] + e[2][0]) / 2, (e[1][1] + e[2][1]) / 2)
    c, r = e[3], abs(e[4])
    m = math.atan2(e[1][1] - c[1], e[1][0] - c[0]) + varrido(e) / 2
    return (c[0] + r * math.cos(m), c[1] + r * math.sin(m))


def area_do_perfil(elementos):
    s = 0.0
    for e in elementos:
        a, b = e[1], e[2]
        s += (a[0] * b[1] - b[0] * a[1]) / 2
        if e[0] == 'arc':
            v = varrido(e)
            s += math.copysign(e[4] ** 2 / 2 * (abs(v) - math.sin(abs(v))), v)
    return s


def main():
    kvc_run, programa = sys.argv[1], sys.argv[2]
    desenho = programa[:-4] + '.dxf'
    trechos = trechos_do_desenho(desenho)
    todas = cadeias(trechos)
    lacos = [c for fechada, c in todas if fechada]
    abertas = [c for fechada, c in todas if not fechada]
    perfis, caixas = perfis_do_programa(kvc_run, programa)
    falhas = []
    # Every open chain is named, with its element count, in the one box
    # about the outlines left out; a drawing of loops alone shows no box.
    if not abertas and caixas:
        falhas.append(f"boxes shown for a drawing of closed loops: {caixas}")
    if abertas:
        if len(caixas) != 1:
            falhas.append(f"{len(caixas)} boxes where one names the open chains")
        else:
            nomeadas = caixas[0].split('\\n')[1:]
            if sorted(int(l.split(', ')[1].split(':')[0]) for l in nomeadas) != sorted(len(c) for c in abertas):
                falhas.append(f"open chains of {sorted(len(c) for c in abertas)} elements named as {nomeadas}")
    if len(perfis) != len(lacos):
        falhas.append(f"{len(perfis)} profiles for {len(lacos)} closed loops of the drawing")
    usados = set()
    for nome, elementos in perfis.items():
        n = len(elementos)
        for k, e in enumerate(elementos):
            seguinte = elementos[(k + 1) % n]
            if not perto(e[2], seguinte[1], 1e-6):
                falhas.append(f"{nome}: element {k + 1} ends at {e[2]}, element {(k + 1) % n + 1} starts at {seguinte[1]}")
            for p in (e[1], e[2], meio_do_elemento(e)):
                if not sobre_o_desenho(trechos, p):
                    falhas.append(f"{nome}: element {k + 1} point {p} is off the drawing")
        area = area_do_perfil(elementos)
        if area <= 0:
            falhas.append(f"{nome}: area {area} does not turn anticlockwise")
        par = None
        for i, laco in enumerate(lacos):
            if i in usados or len(laco) != n:
                continue
            esperado = abs(area_do_laco(trechos, laco))
            if abs(abs(area) - esperado) <= AREA * esperado:
                par = i
                break
        if par is None:
            falhas.append(f"{nome}: {n} elements, area {area}: no loop of the drawing matches")
        else:
            usados.add(par)
    for f in falhas:
        print(f)
    return 1 if falhas else 0


if __name__ == '__main__':
    sys.exit(main())

#!/usr/bin/env python3
"""Cuts real drawings of other programs and measures the tool paths.

usage: medir_desenhos_reais.py KVC-RUN CASES-FILE

Each line of the cases file (beside the drawings; '#' starts a comment) names
a drawing, the kerf it is cut with, the closed outlines it holds, what the cut
gives today and whether that waits on a mend elsewhere:

    NAME.dxf  KERF  OUTLINES  CONTOURS-TODAY  ok
    NAME.dxf  KERF  OUTLINES  CONTOURS-TODAY  waits:WHAT (or why not ok)

The drawing is read by ezdxf, an independent reader: its LINEs, ARCs,
CIRCLEs, LWPOLYLINEs and POLYLINEs exactly (arcs as bulges), or, in a plane
tilted from the drawing's, carried into the world by ezdxf and seen from
above as fine chords, its ELLIPSEs and
SPLINEs as fine chords (within 0.0002), the entities of its block references
as ezdxf places them; everything is chained here by its end points (0.01
apart at most, the joining tolerance) into closed outlines. A program made for
it (`DXF, "NAME.dxf", NDT, GPF`, a tool of the kerf, `CUT1 = ALL, OFF k/2,
RGT`, END) is run by kvc-run, and its ISO program is followed and measured
against those outlines by medir_percurso's own formulas:

  - OUTLINES is the number of closed outlines the reader finds (the profiles
    the import must make), checked here;
  - an "ok" case is measured whole: one contour per outline, every sample of
    every contour at least kerf/2 - 0.001 from every outline and none in the
    material, holes before the parts that hold them, every contour closed,
    and every outline gone round;
  - a case that waits on another mend (outlines left out by the chaining or
    read off the curve today), or whose outlines cannot all be cut as drawn
    (outlines that cross each other), must still end and cut CONTOURS-TODAY
    contours: a change of that number fails it, so that the table is brought
    up to date and the case measured whole when it can be.

Exit status 0 when every case holds; each case's outcome is printed.
"""
import collections
import math
import os
import subprocess
import sys
import tempfile

import ezdxf
import ezdxf.path

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import medir_percurso as mp  # noqa: E402

# Drawings a metre across are followed every 0.02 mm (a path of lines and
# arcs comes no nearer between two samples than the samples' spacing lets it).
PASSO = 0.02
mp.PASSO = PASSO

JUNTA = 0.01        # ends this near join (the import's joining tolerance)
CORDA = 0.0002      # how far the chords of an ellipse or a spline leave it
TEMPO = 300         # seconds a run may take


# --- The drawing, read by ezdxf ----------------------------------------------

def pedaco_arco(c, r, a0, a1):
    """An anticlockwise arc from angle a0 to a1 (degrees) as vertices with
    bulges: a whole turn in two halves."""
    varredura = (a1 - a0) % 360
    if varredura < 1e-9:
        varredura = 360
    partes = 2 if varredura > 180 else 1
    passo = math.radians(varredura) / partes
    pontos = []
    for k in range(partes + 1):
        a = math.radians(a0) + passo * k
        pontos.append([c[0] + r * math.cos(a), c[1] + r * math.sin(a), math.tan(passo / 4) if k < partes else 0.0])
    return pontos


def polilinha(v, fechada, espelho, pedacos):
    """A polyline's vertices as one piece, closed back to its first vertex."""
    if espelho:
        v = [[-x, y, -b] for x, y, b in v]
    if fechada and v:
        v.append([v[0][0], v[0][1], 0.0])
    if len(v) > 1:
        v[-1][2] = 0.0
        pedacos.append(v)


def pedacos_da_entidade(e, pedacos):
    """Appends the entity's pieces: lists of [x, y, bulge] vertices, each
    bulge for the span to the next vertex."""
    tipo = e.dxftype()
    espelho = False
    if e.dxf.hasattr('extrusion'):
        z = e.dxf.extrusion
        espelho = z[2] < 0
        # A plane tilted from the drawing's: ezdxf carries the entity into
        # the world (its object coordinate system), seen here from above.
        if (z[0] != 0 or z[1] != 0) and tipo in ('LWPOLYLINE', 'POLYLINE', 'ARC', 'CIRCLE'):
            if tipo == 'POLYLINE' and not e.is_2d_polyline:
                return
            v = [[p[0], p[1], 0.0] for p in ezdxf.path.make_path(e).flattening(CORDA)]
            if len(v) > 1:
                pedacos.append(v)
            return
    if tipo == 'LINE':
        a, b = e.dxf.start, e.dxf.end
        pedacos.append([[a[0], a[1], 0.0], [b[0], b[1], 0.0]])
    elif tipo in ('ARC', 'CIRCLE'):
        c, r = e.dxf.center, e.dxf.radius
        if not r > 0:
            return
        a0, a1 = (e.dxf.start_angle, e.dxf.end_angle) if tipo == 'ARC' else (0.0, 360.0)
        p = pedaco_arco(c, r, a0, a1)
        if espelho:
            p = [[-x, y, -b] for x, y, b in p]
        pedacos.append(p)
    elif tipo == 'LWPOLYLINE':
        polilinha([[x, y, b] for x, y, _, _, b in e.get_points('xyseb')], e.closed, espelho, pedacos)
    elif tipo == 'POLYLINE' and e.is_2d_polyline:
        polilinha([[p.dxf.location[0], p.dxf.location[1], p.dxf.bulge] for p in e.vertices], e.is_closed,
                  espelho, pedacos)
    elif tipo in ('ELLIPSE', 'SPLINE'):
        v = [[p[0], p[1], 0.0] for p in e.flattening(CORDA)]
        if len(v) > 1:
            pedacos.append(v)
    elif tipo == 'INSERT':
        for filho in e.virtual_entities():
            pedacos_da_entidade(filho, pedacos)


def sem_largura(laco):
    """True when the outline's vertices lie on one straight line and no span
    is bulged: the chain goes there and back and encloses nothing (a
    crossing outline whose lobes cancel out still has width)."""
    if any(b for _, _, b in laco):
        return False
    x0, y0, _ = laco[0]
    x1, y1, _ = max(laco, key=lambda v: math.hypot(v[0] - x0, v[1] - y0))
    d = math.hypot(x1 - x0, y1 - y0)
    if d == 0:
        return True
    return all(abs((x1 - x0) * (y - y0) - (y1 - y0) * (x - x0)) / d <= JUNTA for x, y, _ in laco)


def vai_e_volta(laco):
    """True when the outline goes somewhere and comes back over the same
    spans: each span is walked once each way (a marker drawn as an open
    polyline and drawn again over itself on another layer, chained end to
    end). Its area is nothing; no tool can cut round it."""
    n = len(laco)

    def ponto(v):
        return round(v[0] / JUNTA), round(v[1] / JUNTA)

    vaos = collections.Counter()
    for k in range(n):
        a, b = laco[k], laco[(k + 1) % n]
        vaos[(ponto(a), ponto(b), round(a[2], 6))] += 1
    return all(vaos[(q, p, -b if b else 0.0)] == m for (p, q, b), m in vaos.items())


def lacos_do_desenho(caminho):
    """The closed outlines of the drawing, each a list of (x, y, bulge)
    vertices, and the number of open chains."""
    pedacos = []
    for e in ezdxf.readfile(caminho).modelspace():
        pedacos_da_entidade(e, pedacos)
    # The ends, filed by cells of the joining tolerance.
    def chave(p):
        return (math.floor(p[0] / JUNTA), math.floor(p[1] / JUNTA))
    celulas = {}
    for i, p in enumerate(pedacos):
        for lado, q in ((0, p[0]), (1, p[-1])):
            celulas.setdefault(chave(q), []).append((i, lado))

    def vizinhos(i, lado):
        q = pedacos[i][0 if lado == 0 else -1]
        cx, cy = chave(q)
        achados = []
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                for j, l in celulas.get((cx + dx, cy + dy), ()):
                    if (j, l) == (i, lado):
                        continue
                    r = pedacos[j][0 if l == 0 else -1]
                    if math.hypot(r[0] - q[0], r[1] - q[1]) <= JUNTA:
                        achados.append((j, l))
        return achados

    usados = [False] * len(pedacos)
    lacos, abertos = [], 0
    for i, p in enumerate(pedacos):
        if usados[i]:
            continue
        if math.hypot(p[0][0] - p[-1][0], p[0][1] - p[-1][1]) <= JUNTA and len(p) > 2:
            usados[i] = True
            lacos.append([tuple(v) for v in p[:-1]])
            continue
        # Walk from the piece's end while exactly one other end meets it.
        cadeia = [list(v) for v in p]
        usados[i] = True
        atual, lado = i, 1
        fechado = False
        while True:
            outros = vizinhos(atual, lado)
            if len(outros) != 1:
                break
            j, l = outros[0]
            if j == i:
                fechado = True
                break
            if usados[j]:
                break
            usados[j] = True
            orig = pedacos[j]
            # Met at its end, a piece is walked backwards: each span's bulge
            # goes to its other end, turned.
            seguinte = orig if l == 0 else [[orig[k][0], orig[k][1], -orig[k - 1][2] if k > 0 else 0.0]
                                            for k in range(len(orig) - 1, -1, -1)]
            cadeia[-1][2] = seguinte[0][2]
            cadeia.extend([list(v) for v in seguinte[1:]])
            atual, lado = j, 1 - l
        if fechado:
            lacos.append([tuple(v) for v in cadeia[:-1]])
        else:
            abertos += 1
    # A chain that goes somewhere and comes back the same way (a polyline of
    # two vertices flagged closed, a polyline and its copy walked back over
    # it) encloses nothing: it is no outline. An outline drawn twice over
    # (the same vertices, either way round) is one outline: the import keeps
    # one of the copies.
    unicos, vistos = [], set()
    for laco in lacos:
        chave_laco = frozenset((round(x, 6), round(y, 6), round(abs(b), 9)) for x, y, b in laco)
        if not sem_largura(laco) and not vai_e_volta(laco) and chave_laco not in vistos:
            vistos.add(chave_laco)
            unicos.append(laco)
    return unicos, abertos


# --- The cut ----------------------------------------------------------------

def programa(nome, kerf):
    return '\n'.join([f'DXF, "{nome}", NDT, GPF', f'TOOL, D{kerf!r}, LASER',
                      f'CUT1 = ALL, OFF{kerf / 2!r}, RGT', 'END']) + '\n'


def medir_caso(ferramenta, pasta_dados, nome, kerf, esperados, hoje, estado):
    lacos, abertos = lacos_do_desenho(os.path.join(pasta_dados, nome))
    falhas = []
    if len(lacos) != esperados:
        falhas.append(f'the reader finds {len(lacos)} closed outlines, the table says {esperados}')
    folga = kerf / 2
    with tempfile.TemporaryDirectory() as pasta:
        entrada = os.path.join(pasta, 'corte.kvc')
        os.symlink(os.path.join(pasta_dados, nome), os.path.join(pasta, nome))
        with open(entrada, 'w') as f:
            f.write(programa(nome, kerf))
        iso = os.path.join(pasta, 'corte.iso')
        try:
            saida = subprocess.run([ferramenta, '--iso', iso, entrada], capture_output=True, text=True,
                                   timeout=TEMPO)
        except subprocess.TimeoutExpired:
            return [f'the run did not end in {TEMPO} s'], 0
        # A path is followed finely enough that a lead crossing an outline
        # has a sample nearer to it than kerf/2 (drawn in metres, a kerf of
        # 0.005 is crossed between two samples 0.02 apart).
        mp.PASSO = min(PASSO, kerf / 5)
        cortes = mp.contornos(mp.ler_iso(iso)) if os.path.exists(iso) else []
    if estado != 'ok':
        if len(cortes) != hoje:
            falhas.append(f'{len(cortes)} contours cut where {hoje} were cut before the awaited mend '
                          f'({estado}): measure the case whole and bring the table up to date')
        return falhas, len(cortes)
    if not cortes:
        return falhas + ['no contour was cut: ' + saida.stdout[-300:]], 0
    desenho = mp.Desenho(lacos, (), folga)
    distancias = [[desenho.distancia(x, y) for x, y in c] for c in cortes]
    falhas += mp.medir(desenho, cortes, distancias, folga, esperados)
    for x, y, perto in mp.cobertura(desenho, cortes, folga)[:5]:
        falhas.append(f'the outline at ({x:.4f}, {y:.4f}) is left: the path passes {perto:.4f} from it')
    return falhas, len(cortes)


def main():
    if len(sys.argv) != 3:
        raise SystemExit('usage: medir_desenhos_reais.py KVC-RUN CASES-FILE')
    ferramenta, casos = sys.argv[1], sys.argv[2]
    pasta = os.path.dirname(os.path.abspath(casos))
    falhou = False
    with open(casos, encoding='utf-8') as f:
        linhas = [l.split('#')[0].split() for l in f]
    for campos in linhas:
        if not campos:
            continue
        nome, kerf, esperados, hoje, estado = campos[0], float(campos[1]), int(campos[2]), int(campos[3]), campos[4]
        falhas, cortados = medir_caso(ferramenta, pasta, nome, kerf, esperados, hoje, estado)
        print(f'{nome}: {esperados} outlines, {cortados} contours cut ({estado})', flush=True)
        for falha in falhas[:10]:
            print('  FAIL', falha)
        falhou = falhou or bool(falhas)
    sys.exit(1 if falhou else 0)


if __name__ == '__main__':
    main()

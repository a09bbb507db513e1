#!/usr/bin/env python3
"""Cuts closed outlines whose sides bow by bulges from 1e-12 to 1 and
measures the ISO program against the true drawn arcs.

usage: medir_bojos.py KVC-RUN

Drawings made here, one per chord length (0.1 to 1000 mm), bulge sign and
entity kind:

  - squares whose bottom side is a polyline segment of bulge b (b from
    1e-12 to 1 in log steps), written as LWPOLYLINEs (ezdxf) or as old
    POLYLINE/VERTEX/SEQEND entities (by hand);
  - outlines of two segments: the chord of bulge b and a half circle back;
  - squares drawn with LINEs whose bottom side is an ARC of huge radius and
    tiny sweep (its rise from the chord from 1e-6 to 1e-2, the radius within
    what a DXF number may hold).

Each drawing is imported and cut (`DXF, "NAME.dxf", NDT, GPF`, a tool of the
kerf, `CUT1 = ALL, OFF k/2, RGT`), and the ISO program read back:

  - the program is written and every outline is gone round by a contour
    (none is left out or named as open);
  - every arc of the program has a centre as far from its start as from its
    end (a centre the program could write);
  - no cutting move comes nearer to any outline than kerf/2 - 0.0015, the
    outlines' bowed sides measured as the true arc of their bulge, sampled
    here where its radius is too large for exact formulas.

Exit status 0 when every case holds; failures are printed with counts.
"""
import math
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import medir_folga_vizinhos as fv  # noqa: E402

TOLERANCIA = 0.0015
CORDAS = [0.1, 1.0, 10.0, 100.0, 1000.0]
BOJOS = [1e-12, 1e-10, 1e-8, 1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 0.1, 1.0]
FLECHAS_ARCO = [1e-6, 1e-5, 3e-5, 1e-4, 1e-3, 1e-2]


def kerf_da_corda(c):
    return 0.2 if c >= 10 else (0.05 if c >= 1 else 0.01)


# --- The true outline as pieces ('L', ...) and ('A', ...) ------------------

def pontos_do_bojo(p, q, b):
    """Points along the arc of bulge b from p to q (p and q included), as
    many as keep each chord within 1e-7 of the arc, by formulas that hold
    for any bulge: the rise above the chord at each angle."""
    c = math.hypot(q[0] - p[0], q[1] - p[1])
    phi = 4 * math.atan(abs(b))
    flecha = c / 2 * math.tan(phi / 4)
    n = max(1, min(4000, int(math.ceil(math.sqrt(flecha / 1e-7) / 2))))
    ux, uy = (q[0] - p[0]) / c, (q[1] - p[1]) / c
    # The bulge's side: a positive bulge turns counter-clockwise, the arc on
    # the right of the chord.
    nx, ny = (uy, -ux) if b > 0 else (-uy, ux)
    meio = phi / 2
    raio = c / (2 * math.sin(meio)) if meio > 0 else math.inf
    pontos = []
    for k in range(n + 1):
        a = meio - phi * k / n          # angle from the arc's middle, meio to -meio
        if raio == math.inf:
            x, h = c * k / n, 0.0
        else:
            x = c / 2 - raio * math.sin(a)
            h = 2 * raio * math.sin((meio + a) / 2) * math.sin((meio - a) / 2)
        pontos.append((p[0] + ux * x + nx * h, p[1] + uy * x + ny * h))
    pontos[-1] = q
    return pontos


def pecas_do_laco(vertices):
    """A closed polyline [(x, y, bulge)] as pieces: lines, exact arcs where
    the radius is small enough for them, else the arc sampled."""
    pecas = []
    n = len(vertices)
    for i in range(n):
        x0, y0, b = vertices[i]
        x1, y1, _ = vertices[(i + 1) % n]
        c = math.hypot(x1 - x0, y1 - y0)
        if b == 0:
            pecas.append(('L', x0, y0, x1, y1))
            continue
        raio = c / (2 * math.sin(2 * math.atan(abs(b))))
        if raio < 1e5:
            pecas += fv.pecas_de([(x0, y0, b), (x1, y1, 0)])[:1]
            continue
        pts = pontos_do_bojo((x0, y0), (x1, y1), b)
        pecas += [('L', a[0], a[1], d[0], d[1]) for a, d in zip(pts, pts[1:])]
    return pecas


# --- The drawings ------------------------------------------------------------

def lacos(c, sinal):
    """The outlines of one chord and sign: a square per bulge, its bottom
    side bowed, and a chord-and-half-circle outline per bulge."""
    r = []
    for i, b in enumerate(BOJOS):
        x = i * 2.5 * c
        r.append([(x, 0.0, sinal * b), (x + c, 0.0, 0), (x + c, c, 0), (x, c, 0)])
        # Chord of bulge b, half circle back (up, so a negative bulge bows
        # into it: short of the half circle itself).
        if b < 1:
            r.append([(x, 3 * c, sinal * b), (x + c, 3 * c, 1.0)])
    return r


def dxf_lw(lacos_, caminho):
    import ezdxf
    doc = ezdxf.new('R2010')
    msp = doc.modelspace()
    for laco in lacos_:
        msp.add_lwpolyline([(x, y, 0, 0, b) for x, y, b in laco], format='xyseb', close=True)
    doc.saveas(caminho)


def dxf_antigo(lacos_, caminho):
    linhas = ['0', 'SECTION', '2', 'ENTITIES']
    for laco in lacos_:
        linhas += ['0', 'POLYLINE', '8', '0', '66', '1', '10', '0.0', '20', '0.0', '30', '0.0', '70', '1']
        for x, y, b in laco:
            linhas += ['0', 'VERTEX', '8', '0', '10', repr(x), '20', repr(y), '30', '0.0'] + \
                      (['42', repr(b)] if b else [])
        linhas += ['0', 'SEQEND', '8', '0']
    with open(caminho, 'w') as f:
        f.write('\n'.join(linhas + ['0', 'ENDSEC', '0', 'EOF']) + '\n')


def arcos(c, sinal):
    """Squares of LINEs whose bottom side is an ARC rising `f` from its
    chord: (entities text, outline pieces) for each rise whose radius a DXF
    number holds."""
    entidades, contornos = [], []
    for i, f in enumerate(FLECHAS_ARCO):
        raio = (c * c / 4 + f * f) / (2 * f)
        if raio > 9e8:
            continue
        x = i * 2.5 * c
        # The arc bows down (out of the square) for sinal > 0, up otherwise.
        cx = x + c / 2
        cy = raio - f if sinal > 0 else -(raio - f)
        meio = math.asin(min(1.0, c / 2 / raio))
        base = -math.pi / 2 if sinal > 0 else math.pi / 2
        a1, a2 = (base - meio, base + meio) if sinal > 0 else (base - meio, base + meio)
        # The ends as the drawing's own arc gives them.
        p = (cx + raio * math.cos(a1), cy + raio * math.sin(a1))
        q = (cx + raio * math.cos(a2), cy + raio * math.sin(a2))
        if sinal < 0:
            p, q = q, p
        lados = [(q, (q[0], c)), ((q[0], c), (p[0], c)), ((p[0], c), p)]
        entidades += ['0', 'ARC', '8', '0', '10', repr(cx), '20', repr(cy), '30', '0.0', '40', repr(raio),
                      '50', repr(math.degrees(a1)), '51', repr(math.degrees(a2))]
        for a, b in lados:
            entidades += ['0', 'LINE', '8', '0', '10', repr(a[0]), '20', repr(a[1]), '30', '0.0',
                          '11', repr(b[0]), '21', repr(b[1]), '31', '0.0']
        h = sinal * f
        bojo = 2 * h / c   # the bulge of that rise: 2 f / chord, the arc from p to q
        contornos.append(pecas_do_laco([(p[0], p[1], bojo), (q[0], q[1], 0), (q[0], c, 0), (p[0], c, 0)]))
    return entidades, contornos


def dxf_arcos(entidades, caminho):
    with open(caminho, 'w') as f:
        f.write('\n'.join(['0', 'SECTION', '2', 'ENTITIES'] + entidades + ['0', 'ENDSEC', '0', 'EOF']) + '\n')


# --- The cut and its measure -------------------------------------------------

def medir(ferramenta, pasta, contornos, kerf, descricao, falhas, conta):
    cortes = fv.cortar_e_contar(ferramenta, pasta, kerf, len(contornos), descricao, falhas, conta)
    if cortes is None:
        return
    for corte in cortes:
        for p, fim in corte:
            if p[0] == 'A':
                inicio = (p[1] + p[3] * math.cos(p[4]), p[2] + p[3] * math.sin(p[4]))
                r_fim = math.hypot(fim[0] - p[1], fim[1] - p[2])
                if not (abs(r_fim - p[3]) <= 0.002 and p[3] < 1e7):
                    conta['centro'] += 1
                    falhas.append(f'{descricao}: an arc of radius {p[3]:.6g} from {inicio} ends {r_fim:.6g} '
                                  'from its centre')
    folga = kerf / 2
    caixas_c = [fv.caixa(c) for c in contornos]
    menor, onde = math.inf, None
    for corte in cortes:
        for p, _ in corte:
            cp = fv.caixa([p])
            for k, outline in enumerate(contornos):
                b = caixas_c[k]
                if cp[0] > b[2] + folga or b[0] > cp[2] + folga or cp[1] > b[3] + folga or b[1] > cp[3] + folga:
                    continue
                d = min(fv.distancia_pecas(p, q) for q in outline)
                if d < menor:
                    menor, onde = d, k
    if menor < folga - TOLERANCIA:
        conta['perto'] += 1
        falhas.append(f'{descricao}: a cutting move comes {menor:.5f} from outline {onde} (kerf/2 {folga})')


def relatar(casos, conta, falhas):
    """Prints the counts and the first failures; the exit status."""
    print(f'{casos} drawings,', ' '.join(f'{k}={v}' for k, v in conta.items()))
    for f in falhas[:40]:
        print('FAIL', f)
    print(f'{len(falhas)} failures')
    return 1 if falhas else 0


def argumentos(uso):
    """The tool the command line names, with empty failures and counts; None
    (the usage `uso` printed) without one."""
    if len(sys.argv) < 2:
        print(uso)
        return None
    return sys.argv[1], [], {'sem_iso': 0, 'deixados': 0, 'centro': 0, 'perto': 0}


def main():
    lidos = argumentos(__doc__)
    if lidos is None:
        return 2
    ferramenta, falhas, conta = lidos
    casos = 0
    with tempfile.TemporaryDirectory() as pasta:
        caminho = os.path.join(pasta, 'caso.dxf')
        for c in CORDAS:
            kerf = kerf_da_corda(c)
            for sinal in (1, -1):
                ls = lacos(c, sinal)
                pecas = [pecas_do_laco(l) for l in ls]
                for nome, escrever in (('LWPOLYLINE', dxf_lw), ('POLYLINE', dxf_antigo)):
                    escrever(ls, caminho)
                    casos += 1
                    medir(ferramenta, pasta, pecas, kerf, f'{nome} chord {c} sign {sinal}', falhas, conta)
                entidades, contornos = arcos(c, sinal)
                if contornos:
                    dxf_arcos(entidades, caminho)
                    casos += 1
                    medir(ferramenta, pasta, contornos, kerf, f'ARC chord {c} sign {sinal}', falhas, conta)
    return relatar(casos, conta, falhas)


if __name__ == '__main__':
    sys.exit(main())

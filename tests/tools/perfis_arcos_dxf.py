#!/usr/bin/env python3
"""Profiles of arcs and lines in the DXF export, read back by ezdxf (a reader
that shares no code with the program).

    perfis_arcos_dxf.py KVC_RUN

Seeded drawings of convex outlines with rounded corners, turned to every
angle (so corner arcs run across 0 degrees), built as programs build them:
the lines and arcs stored first, with coordinates of six decimals as files
write them, then a profile of them in either direction ("PFn = C3, L1, C4,
L2, ..."). Some elements are stored a second time another way: a line with
its ends swapped, an arc clockwise from its end, an angle a whole turn away.
kvc-run writes the drawing with --dxf. In the file every entity must be
written once (no entity drawing only points of another), and every drawn
element must be in it: each entity lies on the drawing and each element of
the drawing is covered by the entities. Exit status 0 when all holds, 1
otherwise.
"""
import math
import random
import subprocess
import sys
import tempfile
from pathlib import Path

import ezdxf

TOLERANCIA = 1e-4
AMOSTRAS = 24


def numero(v):
    return f"{v:.6f}".rstrip("0").rstrip(".")


def gerar(semente):
    """A program and the elements it draws: ("L", x1, y1, x2, y2) and
    ("A", cx, cy, r, from, sweep) counter-clockwise, angles in degrees."""
    aleatorio = random.Random(semente)
    linhas, desenho = [], []
    n_l = n_c = n_pf = 0
    for _ in range(aleatorio.randint(1, 3)):
        cx, cy = aleatorio.uniform(-400, 400), aleatorio.uniform(-400, 400)
        lados = aleatorio.randint(3, 6)
        giro = aleatorio.uniform(0, 360)
        tamanho = aleatorio.uniform(5, 150)
        # A convex polygon: corners at growing angles round a circle.
        angulos = sorted(aleatorio.uniform(0, 360) for _ in range(lados))
        angulos = [a for k, a in enumerate(angulos) if k == 0 or a - angulos[k - 1] > 20]
        if len(angulos) < 3 or angulos[0] + 360 - angulos[-1] < 20:
            angulos = [k * 360 / lados for k in range(lados)]
        cantos = [(cx + tamanho * math.cos(math.radians(a + giro)), cy + tamanho * math.sin(math.radians(a + giro)))
                  for a in angulos]
        r = aleatorio.uniform(0.5, tamanho / 4)
        # The polygon grown by r: each side moved out, each corner an arc.
        normais = []
        for k, (a, b) in enumerate(zip(cantos, cantos[1:] + cantos[:1])):
            d = math.dist(a, b)
            normais.append(((b[1] - a[1]) / d, -(b[0] - a[0]) / d))
        elementos = []  # in counter-clockwise order: arc at corner k, then side k
        for k, (qx, qy) in enumerate(cantos):
            n0, n1 = normais[k - 1], normais[k]
            de = math.degrees(math.atan2(n0[1], n0[0]))
            ate = math.degrees(math.atan2(n1[1], n1[0]))
            varre = (ate - de) % 360
            elementos.append(("A", qx, qy, r, de, varre))
            b = cantos[(k + 1) % len(cantos)]
            elementos.append(("L", qx + r * n1[0], qy + r * n1[1], b[0] + r * n1[0], b[1] + r * n1[1]))
        horario = aleatorio.random() < 0.5
        nomes = []
        for e in elementos:
            # Angles a whole turn away now and then: -65 or 295 draw the same.
            volta = aleatorio.choice([0, 0, 360, -360])
            if e[0] == "A":
                n_c += 1
                _, x, y, raio, de, varre = e
                if horario:
                    texto = f"X{numero(x)}, Y{numero(y)}, R{numero(-raio)}, A{numero(de + varre + volta)}, A{numero(de + volta)}"
                else:
                    texto = f"X{numero(x)}, Y{numero(y)}, R{numero(raio)}, A{numero(de + volta)}, A{numero(de + varre + volta)}"
                linhas.append(f"C{n_c} = {texto}")
                nomes.append(f"C{n_c}")
                if aleatorio.random() < 0.3:
                    # The same arc again, the other way round.
                    n_c += 1
                    outro = volta - 360 if volta >= 0 else volta + 360
                    if horario:
                        texto = f"X{numero(x)}, Y{numero(y)}, R{numero(raio)}, A{numero(de + outro)}, A{numero(de + varre + outro)}"
                    else:
                        texto = f"X{numero(x)}, Y{numero(y)}, R{numero(-raio)}, A{numero(de + varre + outro)}, A{numero(de + outro)}"
                    linhas.append(f"C{n_c} = {texto}")
            else:
                n_l += 1
                _, x1, y1, x2, y2 = e
                if horario:
                    x1, y1, x2, y2 = x2, y2, x1, y1
                linhas.append(f"L{n_l} = X{numero(x1)}, Y{numero(y1)}, X{numero(x2)}, Y{numero(y2)}")
                nomes.append(f"L{n_l}")
                if aleatorio.random() < 0.3:
                    # The same line again, its ends swapped.
                    n_l += 1
                    linhas.append(f"L{n_l} = X{numero(x2)}, Y{numero(y2)}, X{numero(x1)}, Y{numero(y1)}")
        if horario:
            nomes.reverse()
        # The profile starts at any of its elements.
        inicio = aleatorio.randrange(len(nomes))
        nomes = nomes[inicio:] + nomes[:inicio]
        n_pf += 1
        linhas.append(f"PF{n_pf} = " + ", ".join(nomes))
        desenho.extend(elementos)
    return "\r\n".join(linhas) + "\r\n", desenho


def pontos(e):
    """Points along an element of the drawing or an entity read back."""
    if e[0] == "L":
        _, x1, y1, x2, y2 = e
        return [(x1 + (x2 - x1) * t / AMOSTRAS, y1 + (y2 - y1) * t / AMOSTRAS) for t in range(AMOSTRAS + 1)]
    _, cx, cy, r, de, varre = e
    return [(cx + r * math.cos(math.radians(de + varre * t / AMOSTRAS)),
             cy + r * math.sin(math.radians(de + varre * t / AMOSTRAS))) for t in range(AMOSTRAS + 1)]


def distancia(p, e):
    """From a point to an element."""
    if e[0] == "L":
        _, x1, y1, x2, y2 = e
        dx, dy = x2 - x1, y2 - y1
        comprimento = dx * dx + dy * dy
        t = 0 if comprimento == 0 else max(0, min(1, ((p[0] - x1) * dx + (p[1] - y1) * dy) / comprimento))
        return math.dist(p, (x1 + t * dx, y1 + t * dy))
    _, cx, cy, r, de, varre = e
    angulo = math.degrees(math.atan2(p[1] - cy, p[0] - cx))
    if (angulo - de) % 360 <= varre + 1e-9:
        return abs(math.dist(p, (cx, cy)) - r)
    return min(math.dist(p, q) for q in (pontos(e)[0], pontos(e)[-1]))


def lida(entidade):
    d = entidade.dxf
    t = entidade.dxftype()
    if t == "LINE":
        return ("L", d.start.x, d.start.y, d.end.x, d.end.y)
    if t == "ARC":
        return ("A", d.center.x, d.center.y, d.radius, d.start_angle, (d.end_angle - d.start_angle) % 360 or 360)
    if t == "CIRCLE":
        return ("A", d.center.x, d.center.y, d.radius, 0, 360)
    return None


def sobre(a, b):
    """Every point of a within the tolerance of b."""
    return all(distancia(p, b) <= TOLERANCIA for p in pontos(a))


def verificar(caminho, desenho):
    falhas = []
    doc = ezdxf.readfile(caminho)
    entidades = []
    for e in doc.modelspace():
        x = lida(e)
        if x is None:
            falhas.append(f"unexpected entity {e.dxftype()}")
        else:
            entidades.append(x)
    for i, a in enumerate(entidades):
        for j, b in enumerate(entidades):
            if i != j and sobre(a, b) and (i < j or not sobre(b, a)):
                falhas.append(f"entity {i + 1} {a} drawn again by entity {j + 1} {b}")
    for e in entidades:
        if not any(sobre(e, d) for d in desenho):
            falhas.append(f"entity {e} is not on the drawing")
    for d in desenho:
        for p in pontos(d):
            if not any(distancia(p, e) <= TOLERANCIA for e in entidades):
                falhas.append(f"element {d} missing at {p}")
                break
    return falhas


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    kvc_run = sys.argv[1]
    erros = 0
    desenhos = 24
    with tempfile.TemporaryDirectory() as pasta:
        for semente in range(desenhos):
            programa, desenho = gerar(semente)
            kvc = Path(pasta) / f"p{semente}.kvc"
            dxf = Path(pasta) / f"p{semente}.dxf"
            kvc.write_bytes(programa.encode())
            r = subprocess.run([kvc_run, "--dxf", str(dxf), str(kvc)], capture_output=True, text=True)
            if r.returncode != 0 or not dxf.exists():
                print(f"seed {semente}: kvc-run failed ({r.returncode}): {r.stderr.strip()}\n{programa}")
                erros += 1
                continue
            falhas = verificar(str(dxf), desenho)
            if falhas:
                erros += 1
                print(f"seed {semente}:\n{programa}  " + "\n  ".join(falhas[:8]))
    print(f"{desenhos - erros} of {desenhos} drawings hold")
    return 1 if erros else 0


if __name__ == "__main__":
    sys.exit(main())

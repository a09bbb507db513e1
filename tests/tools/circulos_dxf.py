#!/usr/bin/env python3
"""Whole-circle profiles in the DXF export, read back by ezdxf (a reader that
shares no code with the program).

    circulos_dxf.py KVC_RUN

Seeded drawings of circles made every way a program makes them (the CIR
shape, a profile of a circle of the circle table, that circle kept beside
it, in either sense) mixed with rectangles and slots, of many sizes and
places, are run by kvc-run with --dxf. In the file each whole circle must
be drawn once: one CIRCLE, or arcs of that circle that meet end to end and
turn once together; no LINE may be shorter than 1e-4; no entity may be
written twice. Exit status 0 when all holds, 1 otherwise.
"""
import math
import random
import subprocess
import sys
import tempfile
from pathlib import Path

import ezdxf

TOLERANCIA = 1e-6


def gerar(semente):
    """A program and the circles its drawing must show once each."""
    aleatorio = random.Random(semente)
    linhas, circulos = [], []
    pf = c = p = 0
    for _ in range(aleatorio.randint(1, 6)):
        forma = aleatorio.choice(["cir", "pfc", "pfc_inv", "so_circulo", "ret", "slot"])
        x = round(aleatorio.uniform(-500, 500), 3)
        y = round(aleatorio.uniform(-500, 500), 3)
        r = round(aleatorio.choice([aleatorio.uniform(0.05, 1), aleatorio.uniform(1, 50), aleatorio.uniform(50, 900)]), 4)
        if forma == "cir":
            pf += 1
            p += 1
            linhas.append(f"P{p} = X{x}, Y{y}")
            linhas.append(f"PF{pf}, CIR, D{2 * r}, P{p}")
            circulos.append((x, y, r))
        elif forma in ("pfc", "pfc_inv"):
            c += 1
            pf += 1
            linhas.append(f"C{c} = X{x}, Y{y}, R{r if forma == 'pfc' else -r}")
            linhas.append(f"PF{pf} = PFC, C{c}")
            circulos.append((x, y, r))
        elif forma == "so_circulo":
            c += 1
            linhas.append(f"C{c} = X{x}, Y{y}, R{r}")
            circulos.append((x, y, r))
        elif forma == "ret":
            pf += 1
            p += 1
            linhas.append(f"P{p} = X{x}, Y{y}")
            linhas.append(f"PF{pf}, PFRET, B{2 * r}, H{r}, P{p}")
        else:
            pf += 1
            p += 1
            linhas.append(f"P{p} = X{x}, Y{y}")
            linhas.append(f"PF{pf}, SLOT, B{r}, D{3 * r}, A{aleatorio.choice([0, 30, 90])}, P{p}")
    return "\r\n".join(linhas) + "\r\n", circulos


def assinatura(e):
    d = e.dxf
    t = e.dxftype()
    if t == "LINE":
        a, b = (d.start.x, d.start.y), (d.end.x, d.end.y)
        return ("LINE",) + tuple(round(v, 5) for v in (min(a, b) + max(a, b)))
    if t == "ARC":
        return ("ARC", round(d.center.x, 5), round(d.center.y, 5), round(d.radius, 5),
                round(d.start_angle % 360, 4), round(d.end_angle % 360, 4))
    if t == "CIRCLE":
        return ("CIRCLE", round(d.center.x, 5), round(d.center.y, 5), round(d.radius, 5))
    return (t,)


def no_circulo(e, cx, cy, r):
    d = e.dxf
    return math.hypot(d.center.x - cx, d.center.y - cy) <= 1e-4 and abs(d.radius - r) <= 1e-4


def ponta(d, angulo):
    a = math.radians(angulo)
    return d.center.x + d.radius * math.cos(a), d.center.y + d.radius * math.sin(a)


def arcos_fecham(arcos):
    """Arcs of one circle that meet end to end and turn once together."""
    total = sum((a.dxf.end_angle - a.dxf.start_angle) % 360 or 360 for a in arcos)
    if abs(total - 360) > 1e-4:
        return False
    for a in arcos:
        fim = ponta(a.dxf, a.dxf.end_angle)
        if not any(math.dist(fim, ponta(b.dxf, b.dxf.start_angle)) <= 1e-6 for b in arcos):
            return False
    return True


def verificar(caminho, circulos):
    falhas = []
    doc = ezdxf.readfile(caminho)
    entidades = list(doc.modelspace())
    vistas = {}
    for e in entidades:
        s = assinatura(e)
        vistas[s] = vistas.get(s, 0) + 1
        if e.dxftype() == "LINE" and math.dist(e.dxf.start, e.dxf.end) < 1e-4:
            falhas.append(f"a LINE of length {math.dist(e.dxf.start, e.dxf.end):.3g}")
    for s, n in vistas.items():
        if n > 1:
            falhas.append(f"{s} written {n} times")
    # Circles at one place with one radius are one circle of the drawing.
    for cx, cy, r in set(circulos):
        inteiros = [e for e in entidades if e.dxftype() == "CIRCLE" and no_circulo(e, cx, cy, r)]
        arcos = [e for e in entidades if e.dxftype() == "ARC" and no_circulo(e, cx, cy, r)]
        if len(inteiros) == 1 and not arcos:
            continue
        if not inteiros and arcos and arcos_fecham(arcos):
            continue
        falhas.append(f"circle ({cx}, {cy}) r {r}: {len(inteiros)} CIRCLE, {len(arcos)} ARC")
    return falhas


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    kvc_run = sys.argv[1]
    erros = 0
    with tempfile.TemporaryDirectory() as pasta:
        for semente in range(60):
            programa, circulos = gerar(semente)
            kvc = Path(pasta) / f"c{semente}.kvc"
            dxf = Path(pasta) / f"c{semente}.dxf"
            kvc.write_bytes(programa.encode())
            r = subprocess.run([kvc_run, "--dxf", str(dxf), str(kvc)], capture_output=True, text=True)
            if r.returncode != 0 or not dxf.exists():
                print(f"seed {semente}: kvc-run failed ({r.returncode}): {r.stderr.strip()}\n{programa}")
                erros += 1
                continue
            falhas = verificar(str(dxf), circulos)
            if falhas:
                erros += 1
                print(f"seed {semente}:\n{programa}  " + "\n  ".join(falhas))
    print(f"{60 - erros} of 60 drawings hold")
    return 1 if erros else 0


if __name__ == "__main__":
    sys.exit(main())

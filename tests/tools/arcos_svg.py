#!/usr/bin/env python3
"""Reads the circles and circular arcs of an SVG picture with the standard XML
parser and prints one line each, in the picture's coordinates (y down):

  circle CX CY R
  arc CX CY R X0 Y0 X1 Y1 SENSE
  ellipse CX CY RX RY ROTATION X0 Y0 X1 Y1 SENSE

SENSE is "ccw" or "cw" as the arc turns on the screen; ROTATION is the
angle of the RX axis in degrees, turning from +x towards +y; numbers are
written to read back as the same double. An arc's centre is worked out from
its end points, radii, rotation and flags by the endpoint-to-centre
conversion the SVG format defines for its arc command; an arc whose radii
are equal is a circle's. Translations and uniform scales on the groups around
are applied; a turned, stretched or mirrored transform is refused.

usage: arcos_svg.py PICTURE.svg
"""
import math
import re
import sys
import xml.etree.ElementTree as ET

NS = "{http://www.w3.org/2000/svg}"


def centro_do_arco(x1, y1, rx, ry, rotacao, grande, sentido, x2, y2):
    """Centre, radii (grown when too small to reach), start angle and sweep
    (of the ellipse's own parameter, in the picture's coordinates, where a
    positive sweep turns from +x towards +y) of an elliptical arc given SVG's
    way, the rotation in degrees."""
    fi = math.radians(rotacao)
    c, s = math.cos(fi), math.sin(fi)
    dx, dy = (x1 - x2) / 2, (y1 - y2) / 2
    xl, yl = c * dx + s * dy, -s * dx + c * dy
    lam = (xl * xl) / (rx * rx) + (yl * yl) / (ry * ry) if rx and ry else float("inf")
    if lam > 1:
        rx *= math.sqrt(lam)
        ry *= math.sqrt(lam)
    num = rx * rx * ry * ry - rx * rx * yl * yl - ry * ry * xl * xl
    den = rx * rx * yl * yl + ry * ry * xl * xl
    coef = math.sqrt(max(0.0, num / den)) if den else 0.0
    if grande == sentido:
        coef = -coef
    cxl, cyl = coef * rx * yl / ry, -coef * ry * xl / rx
    cx, cy = c * cxl - s * cyl + (x1 + x2) / 2, s * cxl + c * cyl + (y1 + y2) / 2

    def angulo(ux, uy, vx, vy):
        return math.atan2(ux * vy - uy * vx, ux * vx + uy * vy)

    ax, ay = (xl - cxl) / rx, (yl - cyl) / ry
    bx, by = (-xl - cxl) / rx, (-yl - cyl) / ry
    t1 = angulo(1, 0, ax, ay)
    dt = angulo(ax, ay, bx, by)
    if not sentido and dt > 0:
        dt -= 2 * math.pi
    elif sentido and dt < 0:
        dt += 2 * math.pi
    return cx, cy, rx, ry, t1, dt


def multiplicar(a, b):
    return (a[0] * b[0] + a[2] * b[1], a[1] * b[0] + a[3] * b[1],
            a[0] * b[2] + a[2] * b[3], a[1] * b[2] + a[3] * b[3],
            a[0] * b[4] + a[2] * b[5] + a[4], a[1] * b[4] + a[3] * b[5] + a[5])


def transformacao(texto):
    m = (1, 0, 0, 1, 0, 0)
    for nome, args in re.findall(r"(\w+)\s*\(([^)]*)\)", texto or ""):
        v = [float(x) for x in re.split(r"[\s,]+", args.strip()) if x]
        if nome == "matrix":
            t = tuple(v)
        elif nome == "translate":
            t = (1, 0, 0, 1, v[0], v[1] if len(v) > 1 else 0)
        elif nome == "scale":
            t = (v[0], 0, 0, v[1] if len(v) > 1 else v[0], 0, 0)
        else:
            sys.exit("transform %s not read here" % nome)
        m = multiplicar(m, t)
    return m


def comandos_do_caminho(d):
    """Each command of a path with absolute ends: (letter in upper case,
    (x0, y0), (x1, y1), its numbers); a closing is "Z" back to the start."""
    fichas = re.findall(r"[A-Za-z]|-?\d*\.?\d+(?:[eE][-+]?\d+)?", d)
    tamanhos = {"M": 2, "L": 2, "H": 1, "V": 1, "C": 6, "Q": 4, "S": 4, "T": 2, "A": 7}
    x = y = 0.0
    inicio = (0.0, 0.0)
    cmd = None
    i = 0
    while i < len(fichas):
        f = fichas[i]
        if f.isalpha():
            cmd = f
            i += 1
            if cmd in "Zz":
                yield "Z", (x, y), inicio, []
                x, y = inicio
            continue
        c = cmd.upper()
        relativo = cmd.islower()
        v = [float(t) for t in fichas[i:i + tamanhos[c]]]
        i += tamanhos[c]
        ax, ay = x, y
        bx, by = (ax, ay) if relativo else (0.0, 0.0)
        if c == "H":
            x = v[0] + bx
        elif c == "V":
            y = v[0] + by
        else:
            x, y = v[-2] + bx, v[-1] + by
        if c == "M":
            inicio = (x, y)
            cmd = "l" if relativo else "L"
        yield c, (ax, ay), (x, y), v


def arcos_do_caminho(d):
    """The elliptical arcs of a path: (x0, y0, rx, ry, rotation, large,
    sweep, x1, y1) with absolute ends."""
    arcos = []
    for c, a, b, v in comandos_do_caminho(d):
        if c == "A":
            arcos.append((a[0], a[1], v[0], v[1], v[2], bool(v[3]), bool(v[4]), b[0], b[1]))
    return arcos


def percorrer(no, m, saida):
    m = multiplicar(m, transformacao(no.get("transform")))
    tag = no.tag.replace(NS, "")
    escala = math.sqrt(abs(m[0] * m[3] - m[1] * m[2]))
    if abs(m[1]) > 1e-12 or abs(m[2]) > 1e-12 or abs(m[0] - m[3]) > 1e-12 or m[0] <= 0:
        sys.exit("a turned, stretched or mirrored transform is not read here")

    def aplicar(x, y):
        return m[0] * x + m[2] * y + m[4], m[1] * x + m[3] * y + m[5]

    if tag == "circle":
        cx, cy = aplicar(float(no.get("cx", 0)), float(no.get("cy", 0)))
        saida.append("circle %r %r %r" % (cx, cy, float(no.get("r")) * escala))
    elif tag == "path":
        for x0, y0, rx, ry, rot, grande, sentido, x1, y1 in arcos_do_caminho(no.get("d", "")):
            cx, cy, rx, ry, _, dt = centro_do_arco(x0, y0, rx, ry, rot, grande, sentido, x1, y1)
            (cx, cy), (ax, ay), (bx, by) = aplicar(cx, cy), aplicar(x0, y0), aplicar(x1, y1)
            # y down: a positive sweep turns clockwise as seen.
            volta = "cw" if dt > 0 else "ccw"
            if rx == ry:
                saida.append("arc %r %r %r %r %r %r %r %s" % (cx, cy, rx * escala, ax, ay, bx, by, volta))
            else:
                saida.append("ellipse %r %r %r %r %r %r %r %r %r %s" %
                             (cx, cy, rx * escala, ry * escala, rot, ax, ay, bx, by, volta))
    for filho in no:
        percorrer(filho, m, saida)


def main():
    raiz = ET.parse(sys.argv[1]).getroot()
    if raiz.tag != NS + "svg":
        sys.exit("the root is not an SVG element: " + raiz.tag)
    saida = []
    percorrer(raiz, (1, 0, 0, 1, 0, 0), saida)
    print("\n".join(saida))


if __name__ == "__main__":
    main()

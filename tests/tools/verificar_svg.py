#!/usr/bin/env python3
"""Reads an SVG picture with the standard XML parser and checks it against a
bitmap of the same window: the picture has the given pixel size, draws
strokes (lines, and circles and arcs followed along their curve), and every
vertex of its strokes lies on the drawing the bitmap shows (within a pixel
or two); the bitmap's drawn pixels are each near a stroke.

usage: verificar_svg.py PICTURE.svg WINDOW.bmp WIDTH HEIGHT
"""
import math
import re
import struct
import sys
import xml.etree.ElementTree as ET

from arcos_svg import centro_do_arco, comandos_do_caminho, multiplicar, transformacao

NS = "{http://www.w3.org/2000/svg}"


def ler_bmp(caminho):
    dados = open(caminho, "rb").read()
    if dados[:2] != b"BM":
        sys.exit("not a bitmap: " + caminho)
    inicio = struct.unpack_from("<I", dados, 10)[0]
    largura, altura = struct.unpack_from("<ii", dados, 18)
    bits = struct.unpack_from("<H", dados, 28)[0]
    if bits not in (24, 32):
        sys.exit("bitmap depth %d not read here" % bits)
    passo = ((largura * bits + 31) // 32) * 4
    de_baixo = altura > 0
    altura = abs(altura)
    cores = {}
    for y in range(altura):
        linha = inicio + (altura - 1 - y if de_baixo else y) * passo
        for x in range(largura):
            cores[(x, y)] = dados[linha + x * bits // 8: linha + x * bits // 8 + 3]
    # The drawing is every pixel not of the background (the commonest colour).
    contagem = {}
    for c in cores.values():
        contagem[c] = contagem.get(c, 0) + 1
    fundo = max(contagem, key=contagem.get)
    return largura, altura, {p for p, c in cores.items() if c != fundo}


def pedacos_do_arco(cx, cy, r, t1, dt):
    """A circular arc as short strokes (at most a quarter pixel off)."""
    n = max(1, int(math.ceil(abs(dt) / (2 * math.acos(max(-1.0, 1 - 0.25 / r))))) if r > 0.25 else 1)
    p = [(cx + r * math.cos(t1 + dt * k / n), cy + r * math.sin(t1 + dt * k / n)) for k in range(n + 1)]
    return list(zip(p, p[1:]))


def pontos_do_caminho(d):
    """The vertices and strokes of a path (a circular arc by its points along
    it)."""
    pontos, tracos = [], []
    for c, a, b, v in comandos_do_caminho(d):
        if c == "M":
            pontos.append(b)
        elif c == "A":
            pedacos = pedacos_do_arco(*centro_do_arco(a[0], a[1], v[0], bool(v[3]), bool(v[4]), b[0], b[1]))
            tracos += pedacos
            pontos += [q for _, q in pedacos]
        else:
            tracos.append((a, b))
            if c != "Z":
                pontos.append(b)
    return pontos, tracos


def percorrer(no, m, tracos, textos, traco="none"):
    m = multiplicar(m, transformacao(no.get("transform")))
    tag = no.tag.replace(NS, "")
    traco = no.get("stroke") or traco  # inherited from the groups around
    riscado = traco != "none"
    aplicar = lambda p: (m[0] * p[0] + m[2] * p[1] + m[4], m[1] * p[0] + m[3] * p[1] + m[5])
    if tag == "path" and riscado:
        _, t = pontos_do_caminho(no.get("d", ""))
        tracos += [(aplicar(a), aplicar(b)) for a, b in t]
    elif tag == "circle" and riscado:
        r = float(no.get("r", 0))
        tracos += [(aplicar(a), aplicar(b)) for a, b in
                   pedacos_do_arco(float(no.get("cx", 0)), float(no.get("cy", 0)), r, 0, 2 * math.pi)]
    elif tag in ("polyline", "polygon") and riscado:
        v = [float(x) for x in re.split(r"[\s,]+", no.get("points", "").strip()) if x]
        p = [aplicar((v[k], v[k + 1])) for k in range(0, len(v) - 1, 2)]
        tracos += list(zip(p, p[1:]))
    elif tag == "text" and (no.text or "").strip():
        # Where a text's glyphs may lie: its box in its own coordinates,
        # through the transform (texts along an axis are turned), padded.
        fs = float(no.get("font-size", 10))
        x, y = float(no.get("x", 0)), float(no.get("y", 0))
        cantos = [aplicar(c) for c in ((x, y - 1.3 * fs), (x + 0.8 * fs * len(no.text.strip()), y - 1.3 * fs),
                                       (x, y + 0.3 * fs), (x + 0.8 * fs * len(no.text.strip()), y + 0.3 * fs))]
        textos.append((min(c[0] for c in cantos) - 2, min(c[1] for c in cantos) - 2,
                       max(c[0] for c in cantos) + 2, max(c[1] for c in cantos) + 2))
    elif tag == "line" and riscado:
        a = (float(no.get("x1", 0)), float(no.get("y1", 0)))
        b = (float(no.get("x2", 0)), float(no.get("y2", 0)))
        tracos.append((aplicar(a), aplicar(b)))
    for filho in no:
        percorrer(filho, m, tracos, textos, traco)


def distancia_ao_traco(p, a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    l2 = dx * dx + dy * dy
    t = 0 if l2 == 0 else max(0, min(1, ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / l2))
    return math.hypot(p[0] - a[0] - t * dx, p[1] - a[1] - t * dy)


def main():
    svg, bmp, largura, altura = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
    raiz = ET.parse(svg).getroot()
    if raiz.tag != NS + "svg":
        sys.exit("the root is not an SVG element: " + raiz.tag)
    vb = [float(x) for x in re.split(r"[\s,]+", raiz.get("viewBox", "").strip()) if x]
    if vb != [0, 0, largura, altura]:
        sys.exit("viewBox %s, not 0 0 %d %d" % (raiz.get("viewBox"), largura, altura))
    tracos, textos = [], []
    percorrer(raiz, (1, 0, 0, 1, 0, 0), tracos, textos)
    # The frame of the page (the white background) is not a stroke of the drawing.
    tracos = [t for t in tracos if math.hypot(t[1][0] - t[0][0], t[1][1] - t[0][1]) > 0]
    if not tracos:
        sys.exit("no strokes in the picture")
    lb, ab, escuros = ler_bmp(bmp)
    if (lb, abs(ab)) != (largura, altura):
        sys.exit("bitmap %dx%d, not %dx%d" % (lb, ab, largura, altura))
    # Every stroke's vertices (inside the window) on the bitmap's drawing.
    fora = 0
    vertices = 0
    for a, b in tracos:
        for p in (a, b):
            if not (1 <= p[0] < largura - 1 and 1 <= p[1] < altura - 1):
                continue
            vertices += 1
            x, y = int(round(p[0])), int(round(p[1]))
            if not any((x + i, y + j) in escuros for i in range(-2, 3) for j in range(-2, 3)):
                fora += 1
    if vertices == 0 or fora > vertices * 0.02:
        sys.exit("%d of %d vertices are not on the bitmap's drawing" % (fora, vertices))
    # Every drawn pixel of the bitmap near a stroke, or inside a text's box.
    def de_texto(p):
        return any(x0 <= p[0] <= x1 and y0 <= p[1] <= y1 for x0, y0, x1, y1 in textos)
    # The strokes filed by the cells of 8 pixels their boxes (grown by the
    # distance asked) touch: a pixel is measured against its cell's only.
    celulas = {}
    for a, b in tracos:
        x0, x1 = sorted((a[0], b[0]))
        y0, y1 = sorted((a[1], b[1]))
        if x1 < -3 or y1 < -3 or x0 > largura + 3 or y0 > altura + 3:
            continue
        for i in range(int(max(x0, -3) - 3) // 8, int(min(x1, largura + 3) + 3) // 8 + 1):
            for j in range(int(max(y0, -3) - 3) // 8, int(min(y1, altura + 3) + 3) // 8 + 1):
                celulas.setdefault((i, j), []).append((a, b))
    longe = [p for p in escuros
             if not de_texto(p) and min((distancia_ao_traco(p, a, b) for a, b in celulas.get((p[0] // 8, p[1] // 8), [])),
                                        default=99) > 2.5]
    if len(longe) > len(escuros) * 0.02:
        sys.exit("%d of %d drawn pixels are far from every stroke, e.g. %s" % (len(longe), len(escuros), longe[:5]))
    print("ok: %d strokes, %d vertices, %d drawn pixels" % (len(tracos), vertices, len(escuros)))


if __name__ == "__main__":
    main()

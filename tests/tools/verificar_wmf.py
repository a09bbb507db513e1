#!/usr/bin/env python3
"""Reads a placeable metafile with the independent reader ler_wmf.py and
checks it against a bitmap of the same window: the metafile's window has the
given pixel size, it draws strokes (lines, chains, and circles and arcs
followed along their curve), and every vertex of its strokes lies on the
drawing the bitmap shows (within a pixel or two); the bitmap's drawn pixels
are each near a stroke or inside a text's box.

usage: verificar_wmf.py PICTURE.wmf WINDOW.bmp WIDTH HEIGHT
"""
import math
import struct
import sys

from ler_wmf import ler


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


def tracos_e_textos(linhas):
    """The strokes of the reader's lines, and the boxes where texts' glyphs
    may lie."""
    tracos, textos = [], []
    for linha in linhas:
        c = linha.split(" ")
        if c[0] == "line":
            x0, y0, x1, y1 = map(float, c[1:5])
            tracos.append(((x0, y0), (x1, y1)))
        elif c[0] == "polyline":
            n = int(c[2])
            p = [(float(c[3 + 2 * k]), float(c[4 + 2 * k])) for k in range(n)]
            tracos += list(zip(p, p[1:]))
        elif c[0] == "circle":
            cx, cy, r = map(float, c[1:4])
            tracos += pedacos_do_arco(cx, cy, r, 0, 2 * math.pi)
        elif c[0] == "arc":
            cx, cy, r, x0, y0, x1, y1 = map(float, c[1:8])
            # Counter-clockwise as seen: the angle falls in y-down terms.
            t0, t1 = math.atan2(y0 - cy, x0 - cx), math.atan2(y1 - cy, x1 - cx)
            dt = t1 - t0
            while dt >= 0:
                dt -= 2 * math.pi
            tracos += pedacos_do_arco(cx, cy, r, t0, dt)
        elif c[0] == "text":
            x, y, _, h, esc = map(int, c[1:6])
            texto = linha.split(" ", 7)[7]
            fs = abs(h) or 10
            a = math.radians(esc / 10)
            ux, uy = math.cos(a), -math.sin(a)
            vx, vy = -uy, ux
            w = 0.8 * fs * len(texto)
            cantos = [(x + ux * i + vx * j, y + uy * i + vy * j) for i in (0, w) for j in (-1.3 * fs, 1.3 * fs)]
            textos.append((min(q[0] for q in cantos) - 2, min(q[1] for q in cantos) - 2,
                           max(q[0] for q in cantos) + 2, max(q[1] for q in cantos) + 2))
    return tracos, textos


def distancia_ao_traco(p, a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    l2 = dx * dx + dy * dy
    t = 0 if l2 == 0 else max(0, min(1, ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / l2))
    return math.hypot(p[0] - a[0] - t * dx, p[1] - a[1] - t * dy)


def main():
    wmf, bmp, largura, altura = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
    linhas = ler(wmf)
    janela = [l for l in linhas if l.startswith("window ")][0].split(" ")
    if (int(janela[1]), int(janela[2])) != (largura, altura):
        sys.exit("window %s x %s, not %d x %d" % (janela[1], janela[2], largura, altura))
    tracos, textos = tracos_e_textos(linhas)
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

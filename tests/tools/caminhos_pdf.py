#!/usr/bin/env python3
"""Reads the stroked paths of the first page of a PDF file with nothing but
the standard library (zlib for compressed streams) and prints one line per
stroked subpath:

  path LINES CUBICS X0 Y0 X1 Y1 ...

LINES and CUBICS count its straight and cubic Bezier pieces; the numbers after
them are points along it in millimetres from the page's top left corner, y
down: the start, each straight piece's end, and each cubic piece at eight
even steps of its parameter. The page's content stream is interpreted with
its graphics state (q, Q, cm), so the points are where they lie on paper.

usage: caminhos_pdf.py FILE.pdf
"""
import re
import sys
import zlib

MM = 25.4 / 72


def objetos(dados):
    """Every indirect object: number -> (dictionary text, stream bytes or None)."""
    saida = {}
    for m in re.finditer(rb"(\d+)\s+0\s+obj\b", dados):
        inicio = m.end()
        fim = dados.find(b"endobj", inicio)
        corpo = dados[inicio:fim]
        fluxo = None
        s = re.search(rb"stream\r?\n", corpo)
        if s:
            dicionario = corpo[:s.start()]
            bruto = corpo[s.end():]
            bruto = bruto[:bruto.rfind(b"endstream")]
            comprimento = re.search(rb"/Length\s+(\d+)(\s+0\s+R)?", dicionario)
            if comprimento and not comprimento.group(2):
                bruto = bruto[:int(comprimento.group(1))]
            fluxo = zlib.decompress(bruto) if b"/FlateDecode" in dicionario else bruto
        else:
            dicionario = corpo
        saida[int(m.group(1))] = (dicionario, fluxo)
    return saida


def referencias(texto, chave):
    m = re.search(rb"/" + chave + rb"\s*(\[[^\]]*\]|\d+\s+0\s+R)", texto)
    if not m:
        return []
    return [int(n) for n in re.findall(rb"(\d+)\s+0\s+R", m.group(1))]


def primeira_pagina(objs):
    for numero, (dicionario, _) in sorted(objs.items()):
        if re.search(rb"/Type\s*/Page\b", dicionario):
            return dicionario
    sys.exit("no page in the file")


def fichas(conteudo):
    """Numbers as floats, operators as str; names, strings, arrays and
    dictionaries are passed over as one opaque token each."""
    i, n = 0, len(conteudo)
    while i < n:
        c = conteudo[i:i + 1]
        if c in b" \t\r\n\f\x00":
            i += 1
        elif c == b"%":
            while i < n and conteudo[i:i + 1] not in b"\r\n":
                i += 1
        elif c == b"(":
            profundidade = 0
            while i < n:
                d = conteudo[i:i + 1]
                if d == b"\\":
                    i += 2
                    continue
                profundidade += d == b"("
                profundidade -= d == b")"
                i += 1
                if profundidade == 0:
                    break
            yield None
        elif c in b"[]{}" or conteudo[i:i + 2] in (b"<<", b">>"):
            i += 2 if conteudo[i:i + 2] in (b"<<", b">>") else 1
            yield None
        elif c == b"<":
            i = conteudo.index(b">", i) + 1
            yield None
        elif c == b"/":
            m = re.match(rb"/[^\s/\[\]()<>{}%]*", conteudo[i:])
            i += m.end()
            yield None
        else:
            m = re.match(rb"[-+]?(\d+\.?\d*|\.\d+)", conteudo[i:])
            if m:
                i += m.end()
                yield float(m.group(0))
            else:
                m = re.match(rb"[^\s/\[\]()<>{}%]+", conteudo[i:])
                i += m.end()
                yield m.group(0).decode("latin-1")


def multiplicar(a, b):
    """a then b, PDF's row-vector matrices [a b c d e f]."""
    return (a[0] * b[0] + a[1] * b[2], a[0] * b[1] + a[1] * b[3],
            a[2] * b[0] + a[3] * b[2], a[2] * b[1] + a[3] * b[3],
            a[4] * b[0] + a[5] * b[2] + b[4], a[4] * b[1] + a[5] * b[3] + b[5])


def caminhos(conteudo, altura):
    ctm = (1, 0, 0, 1, 0, 0)
    pilha = []
    numeros = []
    subcaminhos = []   # of the path being built: [lines, cubics, points]
    atual = None
    ponto = (0.0, 0.0)
    saida = []

    def aplicar(x, y):
        return (ctm[0] * x + ctm[2] * y + ctm[4], ctm[1] * x + ctm[3] * y + ctm[5])

    def papel(p):
        return (p[0] * MM, (altura - p[1]) * MM)

    for f in fichas(conteudo):
        if isinstance(f, float):
            numeros.append(f)
            continue
        if f is None:
            numeros = []
            continue
        v = numeros
        numeros = []
        if f == "q":
            pilha.append(ctm)
        elif f == "Q":
            ctm = pilha.pop() if pilha else ctm
        elif f == "cm" and len(v) >= 6:
            ctm = multiplicar(tuple(v[-6:]), ctm)
        elif f == "m" and len(v) >= 2:
            ponto = aplicar(*v[-2:])
            atual = [0, 0, [papel(ponto)]]
            subcaminhos.append(atual)
        elif f == "l" and len(v) >= 2 and atual is not None:
            ponto = aplicar(*v[-2:])
            atual[0] += 1
            atual[2].append(papel(ponto))
        elif f in ("c", "v", "y") and atual is not None:
            if f == "c":
                p1, p2, p3 = aplicar(*v[-6:-4]), aplicar(*v[-4:-2]), aplicar(*v[-2:])
            elif f == "v":
                p1, p2, p3 = ponto, aplicar(*v[-4:-2]), aplicar(*v[-2:])
            else:
                p1, p2 = aplicar(*v[-4:-2]), aplicar(*v[-2:])
                p3 = p2
            p0 = ponto
            for k in range(1, 9):
                t = k / 8
                u = 1 - t
                x = u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0]
                y = u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1]
                atual[2].append(papel((x, y)))
            atual[1] += 1
            ponto = p3
        elif f == "re" and len(v) >= 4:
            x, y, w, h = v[-4:]
            cantos = [aplicar(x, y), aplicar(x + w, y), aplicar(x + w, y + h), aplicar(x, y + h), aplicar(x, y)]
            subcaminhos.append([4, 0, [papel(p) for p in cantos]])
            atual = None
        elif f in ("h",):
            pass
        elif f in ("S", "s", "B", "B*", "b", "b*"):
            saida.extend(subcaminhos)
            subcaminhos, atual = [], None
        elif f in ("f", "F", "f*", "n", "W", "W*"):
            if f != "W" and f != "W*":
                subcaminhos, atual = [], None
    return saida


def main():
    dados = open(sys.argv[1], "rb").read()
    objs = objetos(dados)
    pagina = primeira_pagina(objs)
    caixa = re.search(rb"/MediaBox\s*\[\s*([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)", pagina)
    if not caixa:
        sys.exit("the page has no media box")
    altura = float(caixa.group(4))
    conteudo = b"\n".join(objs[n][1] or b"" for n in referencias(pagina, b"Contents") if n in objs)
    for linhas, cubicas, pontos in caminhos(conteudo, altura):
        print("path %d %d %s" % (linhas, cubicas, " ".join("%r %r" % p for p in pontos)))


if __name__ == "__main__":
    main()

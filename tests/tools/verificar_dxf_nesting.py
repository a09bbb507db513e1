#!/usr/bin/env python3
"""Reads the drawing file handed to the nesting program with ezdxf's own tag
reader (which shares no code with the program) and checks it.

    verificar_dxf_nesting.py Koskar.dxf EXPECTED

The file must open with the header section's name line and the entities
section, hold only POLYLINE / VERTEX / SEQEND entities, and end with ENDSEC
and EOF. Every polyline must start and end at the same vertex, with no two
consecutive vertices 0.01 or less apart in between. EXPECTED holds one line
per polyline, in order:

    LAYER XMIN YMIN XMAX YMAX AREA

the box of its vertices (within 0.01) and the signed area the vertices
enclose by the shoelace formula (within 1). Exit status 0 when all holds.
"""
import math
import sys

from ezdxf.lldxf.tagger import ascii_tags_loader


def falhar(texto):
    print(texto)
    sys.exit(1)


def main():
    with open(sys.argv[1], encoding="utf-8") as arquivo:
        tags = [(t.code, t.value.strip()) for t in ascii_tags_loader(arquivo)]
    if [c for c, _ in tags[:5]] != [0, 2, 8, 0, 2] or [v for _, v in tags[:5]][0:2] != ["SECTION", "HEADER"]:
        falhar(f"header: {tags[:5]}")
    if tags[3:5] != [(0, "SECTION"), (2, "ENTITIES")]:
        falhar(f"entities section: {tags[3:5]}")
    if not tags[2][1].endswith(".pnv"):
        falhar(f"drawing name: {tags[2][1]}")
    if tags[-2:] != [(0, "ENDSEC"), (0, "EOF")]:
        falhar(f"end: {tags[-2:]}")
    polilinhas = []
    atual = None
    k = 5
    corpo = tags[5:-2]
    i = 0
    while i < len(corpo):
        codigo, valor = corpo[i]
        if codigo != 0:
            falhar(f"tag out of place: {corpo[i]}")
        if valor == "POLYLINE":
            if corpo[i + 1][0] != 8:
                falhar("polyline without layer")
            atual = (corpo[i + 1][1], [])
            i += 2
        elif valor == "VERTEX":
            if atual is None or corpo[i + 1][0] != 10 or corpo[i + 2][0] != 20:
                falhar(f"vertex: {corpo[i:i + 3]}")
            atual[1].append((float(corpo[i + 1][1]), float(corpo[i + 2][1])))
            i += 3
        elif valor == "SEQEND":
            polilinhas.append(atual)
            atual = None
            i += 1
        else:
            falhar(f"entity {valor}")
    esperadas = []
    with open(sys.argv[2], encoding="utf-8") as arquivo:
        for linha in arquivo:
            partes = linha.split("#", 1)[0].split()
            if partes:
                esperadas.append((partes[0], [float(v) for v in partes[1:]]))
    if len(esperadas) != len(polilinhas):
        falhar(f"{len(polilinhas)} polylines, {len(esperadas)} expected")
    for (camada, pontos), (camada_esperada, valores) in zip(polilinhas, esperadas):
        if camada != camada_esperada:
            falhar(f"layer {camada}, expected {camada_esperada}")
        if len(pontos) < 4 or math.dist(pontos[0], pontos[-1]) > 1e-9:
            falhar(f"{camada}: not closed on its first vertex")
        for a, b in zip(pontos, pontos[1:]):
            if math.dist(a, b) <= 0.01:
                falhar(f"{camada}: repeated vertex {b}")
        xs = [p[0] for p in pontos]
        ys = [p[1] for p in pontos]
        caixa = [min(xs), min(ys), max(xs), max(ys)]
        area = sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(pontos, pontos[1:])) / 2
        for lido, esperado in zip(caixa, valores[:4]):
            if abs(lido - esperado) > 0.01:
                falhar(f"{camada}: box {caixa}, expected {valores[:4]}")
        if abs(area - valores[4]) > 1:
            falhar(f"{camada}: area {area}, expected {valores[4]}")
    return 0


if __name__ == "__main__":
    sys.exit(main())

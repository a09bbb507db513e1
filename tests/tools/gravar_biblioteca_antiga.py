#!/usr/bin/env python3
"""Writes an old profile library (index file NAME.IPF, points file NAME.PPF)
from the byte layout alone, with Python's struct module.

    gravar_biblioteca_antiga.py FOLDER NAME VARIANT

Index records are 24 bytes: a 20-byte name padded with blanks, the first
point record and the count of records after it (little-endian int16).
Record 1 is the header: its first-point field is the number of records.
Point records are 42 bytes: the element kind (int16) and five Doubles: the
three geometry values of the element (for a line: the sine and the cosine of
its direction and its signed distance from the origin; for an arc: its
centre and signed radius), then the end point.

The library "normal": SQUARE (a 100 x 100 square from (0, 0) whose first
record is the closing line, then a hole of radius 10 at (50, 50)), DISC (a
circle of radius 25 at the origin), SQUARE again (a circle of radius 5).
The variants spoil it: "cabecalho1" (the header says 1), "ppf-curto" (the
points file cut inside its last record), "indice-curto" (the header counts
records the index file does not hold), "tipo-errado" (a point record of kind
7), "sem-ppf" (no points file), "nan" (a coordinate that is no number).
"""
import math
import os
import struct
import sys


def reta(x1, y1, x2, y2):
    a = math.atan2(y2 - y1, x2 - x1)
    s, c = math.sin(a), math.cos(a)
    return (2, s, c, x1 * s - y1 * c, x2, y2)


def arco(xc, yc, r, xf, yf):
    return (3, xc, yc, r, xf, yf)


def main():
    pasta, nome, variante = sys.argv[1], sys.argv[2], sys.argv[3]
    pontos = [
        reta(0, 100, 0, 0),      # 1: the first record, read twice
        reta(0, 0, 100, 0),      # 2
        reta(100, 0, 100, 100),  # 3
        reta(100, 100, 0, 100),  # 4
        reta(0, 100, 0, 0),      # 5
        arco(50, 50, -10, 60, 50),  # 6: the hole
        arco(0, 0, 25, 25, 0),   # 7: the disc
        arco(0, 0, 5, 5, 0),     # 8: the second square's circle
    ]
    indice = [("SQUARE", 1, 4), ("SQUARE", 6, 0), ("DISC", 7, 0), ("SQUARE", 8, 0)]
    cabecalho = len(indice) + 1
    if variante == "cabecalho1":
        cabecalho = 1
    elif variante == "indice-curto":
        cabecalho = len(indice) + 3
    elif variante == "tipo-errado":
        pontos[6] = (7,) + pontos[6][1:]
    elif variante == "nan":
        pontos[2] = pontos[2][:4] + (float("nan"), 100.0)
    bytes_indice = struct.pack("<20shh", b" " * 20, cabecalho, 0)
    for n, primeiro, quantos in indice:
        bytes_indice += struct.pack("<20shh", n.ljust(20).encode("cp1252"), primeiro, quantos)
    bytes_pontos = b"".join(struct.pack("<h5d", *p) for p in pontos)
    assert len(bytes_indice) == 24 * (len(indice) + 1) and len(bytes_pontos) == 42 * len(pontos)
    if variante == "ppf-curto":
        bytes_pontos = bytes_pontos[:-10]
    with open(os.path.join(pasta, nome + ".IPF"), "wb") as f:
        f.write(bytes_indice)
    if variante != "sem-ppf":
        with open(os.path.join(pasta, nome + ".PPF"), "wb") as f:
            f.write(bytes_pontos)
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
# Writes the golden byte files of the cutting work files from their record
# layouts, independently of the program's own writers. Run it here once; the
# files it writes are committed.
import math
import struct


def campo(texto):
    """A 16-character field: the text left-aligned and blank-padded."""
    return texto.ljust(16)[:16].encode("ascii")


def registro_texto(b, tamanho=128):
    return b.ljust(tamanho, b" ")[:tamanho]


# TEF3 after the set-up: per parameter set the record 7k-1, four records of
# six zero fields and one record of one zero field.
zero = campo("0")
primeiro = bytes([100, 255]) + campo(" 0") + campo("999999") + zero * 4
meio = bytes([100, 255]) + zero * 6
ultimo = bytes([100, 255]) + zero
with open("tef3_conjunto_inicial.bin", "wb") as f:
    f.write(registro_texto(primeiro) + registro_texto(meio) * 4 + registro_texto(ultimo))

# CLFN: the set-up record, then the sheet record of
# "CHAPA,COMP1000,LARG500,ESP5" (sheet 0, kind 1, table 2).
with open("clfn_inicial.bin", "wb") as f:
    f.write(bytes([100, 1, 2, 2]) + zero * 3 + bytes([50]))
with open("clfn_chapa.bin", "wb") as f:
    f.write(bytes([100, 0, 1, 2]) + campo("5") + campo("5") + campo("-5") + bytes([50]))


def prf3(tipo, numero, geometria, inicio, fim, extra, flags, marca, ztopo, zbase):
    elemento = struct.pack("<5d", *geometria) + struct.pack("<2d", *inicio) + struct.pack("<2d", *fim)
    r = struct.pack("<4h", tipo, tipo, numero, numero) + elemento + elemento
    r += struct.pack("<f", extra) + bytes(14) + bytes(8) + bytes(6)
    r += struct.pack("<h", flags) + bytes(4) + marca + bytes(2)
    r += struct.pack("<ff", ztopo, zbase) + bytes(55)
    assert len(r) == 256
    return r


# A rectangle 100 x 50 from the origin, counter-clockwise, lines 1..4 (the
# third one used reversed), Z top 0 and Z base -3.
lados = [((0, 0), (100, 0), 1), ((100, 0), (100, 50), 2), ((100, 50), (0, 50), -3), ((0, 50), (0, 0), 4)]
with open("prf3_retangulo.bin", "wb") as f:
    for (x1, y1), (x2, y2), numero in lados:
        comprimento = math.hypot(x2 - x1, y2 - y1)
        seno, cosseno = (y2 - y1) / comprimento, (x2 - x1) / comprimento
        # Point of the line: distance d along (sin, -cos) plus abscissa t along (cos, sin).
        distancia = x1 * seno - y1 * cosseno
        t1, t2 = x1 * cosseno + y1 * seno, x2 * cosseno + y2 * seno
        inicio = (distancia * seno + t1 * cosseno, -distancia * cosseno + t1 * seno)
        fim = (distancia * seno + t2 * cosseno, -distancia * cosseno + t2 * seno)
        f.write(prf3(2, numero, (seno, cosseno, distancia, t1, t2), inicio, fim, 0.0, 0, b"\0", 0.0, -3.0))

# A half disc of radius 10: the diameter from (-10, 0) to (10, 0), then the
# arc back over the top; flags 1, the arc an entry element ("G") with an
# extra value of 0.5; Z top and base both 2 with a sheet 5 thick (base -3).
with open("prf3_arco.bin", "wb") as f:
    seno, cosseno, distancia, t1, t2 = 0.0, 1.0, 0.0, -10.0, 10.0
    inicio = (distancia * seno + t1 * cosseno, -distancia * cosseno + t1 * seno)
    fim = (distancia * seno + t2 * cosseno, -distancia * cosseno + t2 * seno)
    f.write(prf3(2, 7, (seno, cosseno, distancia, t1, t2), inicio, fim, 0.0, 1, b"\0", 2.0, -3.0))
    inicio = (10 * math.cos(0.0), 10 * math.sin(0.0))
    fim = (10 * math.cos(math.pi), 10 * math.sin(math.pi))
    f.write(prf3(3, 8, (0.0, 0.0, 10.0, 0.0, math.pi), inicio, fim, 0.5, 1, b"G", 2.0, -3.0))

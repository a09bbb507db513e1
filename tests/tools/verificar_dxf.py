#!/usr/bin/env python3
"""Reads a DXF file the program exported with ezdxf, a reader that shares no
code with the program, and checks its entities against a list written by hand.

    verificar_dxf.py EXPORTED.dxf EXPECTED.entidades

The list holds one entity a line, in the order the file must give them
(blank lines and lines from '#' on are left out):

    LINE x1 y1 x2 y2
    ARC cx cy r start_angle end_angle      (degrees, counter-clockwise)
    CIRCLE cx cy r

Lengths must agree within 1e-6, angles within 1e-6 degrees (a whole turn
apart counts as the same angle); every entity must lie on layer "Qor"; the
reader's audit must find no error. Exit status 0 when all holds, 1 otherwise.
"""
import math
import sys

import ezdxf

TOLERANCIA = 1e-6


def ler_esperadas(caminho):
    entidades = []
    with open(caminho, encoding="utf-8") as arquivo:
        for numero, linha in enumerate(arquivo, 1):
            linha = linha.split("#", 1)[0].split()
            if not linha:
                continue
            tipo, valores = linha[0], [float(v) for v in linha[1:]]
            tamanho = {"LINE": 4, "ARC": 5, "CIRCLE": 3}.get(tipo)
            if tamanho is None or len(valores) != tamanho:
                raise SystemExit(f"{caminho}:{numero}: cannot read '{' '.join(linha)}'")
            entidades.append((tipo, valores))
    return entidades


def valores_lidos(entidade):
    d = entidade.dxf
    tipo = entidade.dxftype()
    if tipo == "LINE":
        return [d.start.x, d.start.y, d.end.x, d.end.y]
    if tipo == "ARC":
        return [d.center.x, d.center.y, d.radius, d.start_angle, d.end_angle]
    if tipo == "CIRCLE":
        return [d.center.x, d.center.y, d.radius]
    return []


def mesmo_angulo(a, b):
    diferenca = math.remainder(a - b, 360.0)
    return abs(diferenca) <= TOLERANCIA


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    documento = ezdxf.readfile(sys.argv[1])
    falhas = []
    auditoria = documento.audit()
    if auditoria.has_errors:
        falhas.append(f"audit: {len(auditoria.errors)} errors")
    lidas = list(documento.modelspace())
    esperadas = ler_esperadas(sys.argv[2])
    if len(lidas) != len(esperadas):
        falhas.append(f"{len(lidas)} entities read, {len(esperadas)} expected")
    for indice, (entidade, (tipo, valores)) in enumerate(zip(lidas, esperadas), 1):
        if entidade.dxftype() != tipo:
            falhas.append(f"entity {indice}: {entidade.dxftype()}, expected {tipo}")
            continue
        if entidade.dxf.layer != "Qor":
            falhas.append(f"entity {indice}: layer {entidade.dxf.layer}")
        lidos = valores_lidos(entidade)
        for k, (lido, esperado) in enumerate(zip(lidos, valores)):
            angulo = tipo == "ARC" and k >= 3
            certo = mesmo_angulo(lido, esperado) if angulo else abs(lido - esperado) <= TOLERANCIA
            if not certo:
                falhas.append(f"entity {indice} {tipo} value {k + 1}: {lido!r}, expected {esperado!r}")
    for falha in falhas:
        print(falha)
    return 1 if falhas else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Writes the generated program of point, line and circle statements that the
in-process benchmark runs (bench/programa_geometria.h, the same text), for
measuring the whole test driver on a big program:

    bench/programa_geometria.py 1000000 > /tmp/geo.kvc
    /usr/bin/time -v build/tests/kvc-run /tmp/geo.kvc > /dev/null

40% points, 35% lines, 25% circles, over several construction codes each.
"""
import sys


# Each family's construction codes, chosen by the statement's place in its
# run of twenty; `p` is the last point's number, x and y the varying values.
PONTOS = (
    lambda p, x, y: f"X{x}, Y{y}",
    lambda p, x, y: f"M{x}.5, A{y}",
    lambda p, x, y: f"X1, Y2, P{p - 1}",
    lambda p, x, y: f"P{p - 1}, P{p - 3}",
)
RETAS = (
    lambda p, x, y: f"P{p}, A{y}, D{x}.5",
    lambda p, x, y: f"LX, Y{y}",
    lambda p, x, y: f"P{p - 1}, P{p - 2}",
)
CIRCULOS = (
    lambda p, x, y: ("C", f"P{p}, R{x}.5"),
    lambda p, x, y: ("A", f"X{x}, Y{y}, R10, A0, A90"),
    lambda p, x, y: ("C", f"P{p}, P{p - 1}, P{p - 2}"),
)


def gerar(quantidade):
    contas = {"P": 0, "L": 0, "C": 0}
    linhas = []
    for i in range(quantidade):
        tipo = i % 20
        x, y = str(i % 997), str((i * 7) % 991)
        if tipo < 8 or contas["P"] < 4:
            familia, nome, formas = "P", "P", PONTOS
        elif tipo < 15 or contas["L"] < 2:
            familia, nome, formas = "L", "L", RETAS
        else:
            familia, nome, formas = "C", None, CIRCULOS
        contas[familia] += 1
        forma = formas[tipo % len(formas)](contas["P"], x, y)
        if nome is None:
            nome, forma = forma
        linhas.append(f"{nome}{contas[familia]} = {forma}")
    return "".join(t + "\r\n" for t in linhas)


def main():
    if len(sys.argv) != 2 or not sys.argv[1].isdigit() or int(sys.argv[1]) < 1:
        sys.exit("usage: programa_geometria.py STATEMENTS")
    sys.stdout.buffer.write(gerar(int(sys.argv[1])).encode("ascii"))


if __name__ == "__main__":
    main()

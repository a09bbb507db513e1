#!/usr/bin/env python3
"""Writes the generated program of point, line and circle statements that the
in-process benchmark runs (bench/programa_geometria.h, the same text), for
measuring the whole test driver on a big program:

    bench/programa_geometria.py 1000000 > /tmp/geo.kvc
    /usr/bin/time -v build/tests/kvc-run /tmp/geo.kvc > /dev/null

40% points, 35% lines, 25% circles, over several construction codes each.
"""
import sys


def gerar(quantidade):
    p = l = c = 0
    linhas = []
    for i in range(quantidade):
        tipo = i % 20
        x, y = str(i % 997), str((i * 7) % 991)
        if tipo < 8 or p < 4:
            p += 1
            n = str(p)
            forma = tipo % 4
            if forma == 0:
                linhas.append(f"P{n} = X{x}, Y{y}")
            elif forma == 1:
                linhas.append(f"P{n} = M{x}.5, A{y}")
            elif forma == 2:
                linhas.append(f"P{n} = X1, Y2, P{p - 1}")
            else:
                linhas.append(f"P{n} = P{p - 1}, P{p - 3}")
        elif tipo < 15 or l < 2:
            l += 1
            n = str(l)
            forma = tipo % 3
            if forma == 0:
                linhas.append(f"L{n} = P{p}, A{y}, D{x}.5")
            elif forma == 1:
                linhas.append(f"L{n} = LX, Y{y}")
            else:
                linhas.append(f"L{n} = P{p - 1}, P{p - 2}")
        else:
            c += 1
            n = str(c)
            forma = tipo % 3
            if forma == 0:
                linhas.append(f"C{n} = P{p}, R{x}.5")
            elif forma == 1:
                linhas.append(f"A{n} = X{x}, Y{y}, R10, A0, A90")
            else:
                linhas.append(f"C{n} = P{p}, P{p - 1}, P{p - 2}")
    return "".join(t + "\r\n" for t in linhas)


def main():
    if len(sys.argv) != 2 or not sys.argv[1].isdigit() or int(sys.argv[1]) < 1:
        sys.exit("usage: programa_geometria.py STATEMENTS")
    sys.stdout.buffer.write(gerar(int(sys.argv[1])).encode("ascii"))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes a program that cuts N small parts with a hole in one statement, for
measuring the whole test driver on a cut of many parts:

    bench/programa_corte_pecas.py 20000 > /tmp/pecas.kvc
    /usr/bin/time -v build/tests/kvc-run /tmp/pecas.kvc > /dev/null

Each part is a 20 x 12 plate with rounded corners (four lines and four arcs)
and an 8 x 6 hole, in rows of 100 on one sheet; the cut takes them all,
nearest first, with the kerf on the right.
"""
import sys


def main():
    if len(sys.argv) != 2 or not sys.argv[1].isdigit() or int(sys.argv[1]) < 1:
        sys.exit("usage: programa_corte_pecas.py PARTS")
    pecas = int(sys.argv[1])
    linhas = ["BLANK, W5000, H5000, DP5"]
    for k in range(pecas):
        x, y = 30 * (k % 100), 20 * (k // 100)
        linhas.append(f"PF{2 * k + 1}, PFRET, B20, H12, R2, X{x}, Y{y}")
        linhas.append(f"PF{2 * k + 2}, PFRET, B8, H6, X{x + 5}, Y{y + 2}")
    linhas += ["TOOL, D2, LASER", "CUT1 = ALL, OFF1, RGT"]
    sys.stdout.write("\n".join(linhas) + "\n")


if __name__ == "__main__":
    main()

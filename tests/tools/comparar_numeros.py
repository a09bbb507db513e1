#!/usr/bin/env python3
# Checks that regenerated golden files differ from their committed versions
# only in numbers that moved by less than a bound: same lines, same text.
"""Usage: comparar_numeros.py [--base REV] [--limite 0.0002] FILE...

Each FILE is compared with its version at REV (default HEAD, read through
git). The lines must pair one to one; in each pair the text between numbers
must be identical and every number may move by less than the bound. Prints
every offending line and exits 1 when any is found; prints the largest move.
Run it from the top of the worktree after ORVANE_ATUALIZAR_GOLDEN=1 has
rewritten the goldens. Listings of digests (tests/data/bytes-cl) always show
as changed text: the files they digest must be compared instead.
"""
import argparse
import re
import subprocess
import sys

NUMERO = re.compile(r'[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?')


def partes(linha):
    """The text between numbers and the numbers of one line."""
    textos, numeros, fim = [], [], 0
    for m in NUMERO.finditer(linha):
        textos.append(linha[fim:m.start()])
        numeros.append(float(m.group()))
        fim = m.end()
    textos.append(linha[fim:])
    return textos, numeros


def comparar(antigo, novo, limite):
    """The offending line pairs and the largest move of a number."""
    erros, maior = [], 0.0
    la, ln = antigo.splitlines(), novo.splitlines()
    if len(la) != len(ln):
        return [f'{len(la)} lines became {len(ln)}'], maior
    for i, (a, n) in enumerate(zip(la, ln), 1):
        if a == n:
            continue
        ta, na = partes(a)
        tn, nn = partes(n)
        if ta != tn or len(na) != len(nn):
            erros.append(f'line {i}: text changed\n  - {a}\n  + {n}')
            continue
        for x, y in zip(na, nn):
            maior = max(maior, abs(x - y))
            if abs(x - y) >= limite:
                erros.append(f'line {i}: {x!r} -> {y!r}\n  - {a}\n  + {n}')
    return erros, maior


def main():
    p = argparse.ArgumentParser()
    p.add_argument('--base', default='HEAD')
    p.add_argument('--limite', type=float, default=0.0002)
    p.add_argument('arquivos', nargs='+')
    args = p.parse_args()
    falhou, maior = False, 0.0
    for nome in args.arquivos:
        antigo = subprocess.run(['git', 'show', f'{args.base}:./{nome}'], capture_output=True,
                                check=True).stdout.decode('latin-1')
        with open(nome, 'rb') as f:
            novo = f.read().decode('latin-1')
        erros, m = comparar(antigo, novo, args.limite)
        maior = max(maior, m)
        print(f'{nome}: {"OK" if not erros else "DIFFERS"} (largest move {m:.3g})')
        for e in erros:
            print('  ' + e)
        falhou |= bool(erros)
    print(f'largest move over all files: {maior:.3g}')
    return 1 if falhou else 0


if __name__ == '__main__':
    sys.exit(main())

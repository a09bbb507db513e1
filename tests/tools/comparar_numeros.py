#!/usr/bin/env python3
# Checks that regenerated golden files differ from their committed versions
# only in numbers that moved by less than a bound: same lines, same text.
"""Usage: comparar_numeros.py [--base REV | --antigos DIR] [--limite 0.0002] [--iso] FILE...

Each FILE is compared with its version at REV (default HEAD, read through
git), or with the file of the same name in DIR. The lines must pair one to
one; in each pair the text between numbers must be identical and every number
may move by less than the bound. Prints every offending line and exits 1 when
any is found; prints the largest move. Run it from the top of the worktree
after ORVANE_ATUALIZAR_GOLDEN=1 has rewritten the goldens. Listings of digests
(tests/data/bytes-cl) always show as changed text: the files they digest must
be compared instead.

ISO programs (--iso, or a name ending in .edm or .iso) are compared block by
block without their block numbers, and a block of the old program may have
vanished when it moved the tool nowhere: a G00/G01 to the position the blocks
before it wrote, or a G02/G03 ending there that the new program does not
have. The words such a block carried besides its coordinates (a motion code,
M08, M09, head angles) may ride on the next block. Every vanished block is
listed.
"""
import argparse
import os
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


# --- ISO programs ------------------------------------------------------------

PALAVRA = re.compile(r'([A-Z])([-+]?(?:\d+\.?\d*|\.\d+)?)')
COORDENADAS = set('XYIJ')
ORDEM_COLUNAS = 'NGXYIJUVABPQWKTMHDZ'


def palavras_bloco(linha):
    """The words of a block without its block number, or None for a line that
    is no plain block (a comment, the tool line, a text)."""
    if not linha or linha[0] in '(@%' or linha.startswith('TOOLNAME') or ' @' in linha:
        return None
    corpo = re.sub(r'^N\d+ ?', '', linha)
    ws = corpo.split()
    if not all(PALAVRA.fullmatch(w) for w in ws):
        return None
    return [(w[0], w[1:]) for w in ws]


def valor(texto):
    return float(texto) if texto not in ('', '-', '+', '.') else 0.0


def texto_bloco(linha):
    """The line without its block number, for the lines that are no plain block."""
    return re.sub(r'^N\d+ ?', '', linha)


def comparar_palavras(pa, pn, limite):
    """The largest move between two word lists with the same letters and the
    same values outside X, Y, I, J; None when they differ otherwise."""
    if [l for l, _ in pa] != [l for l, _ in pn]:
        return None
    maior = 0.0
    for (l, a), (_, n) in zip(pa, pn):
        if l in COORDENADAS:
            maior = max(maior, abs(valor(a) - valor(n)))
        elif valor(a) != valor(n):
            return None
    return maior


def comparar_iso(antigo, novo, limite):
    """Block by block, letting the old program's blocks that go nowhere vanish."""
    erros, maior, sumidos = [], 0.0, []
    la, ln = antigo.splitlines(), novo.splitlines()
    i = j = 0
    x = y = None
    modo = None
    carona = []  # the words of vanished blocks that may ride on the next one
    while i < len(la):
        a = la[i]
        pa = palavras_bloco(a)
        # Where the old program stands before this block.
        antes = (x, y)
        if pa is not None:
            gs = [valor(v) for l, v in pa if l == 'G']
            for g in gs:
                if g in (0, 1, 2, 3, 92):
                    modo = g
            xs = [v for l, v in pa if l == 'X']
            ys = [v for l, v in pa if l == 'Y']
            if xs:
                x = valor(xs[0])
            if ys:
                y = valor(ys[0])
        n = ln[j] if j < len(ln) else None
        pn = palavras_bloco(n) if n is not None else None
        # The old block with the riders of the blocks that vanished before it.
        com_carona = None
        if pa is not None:
            letras = {l for l, _ in pa}
            com_carona = sorted(pa + [w for w in carona if w[0] not in letras],
                                key=lambda w: ORDEM_COLUNAS.index(w[0]) if w[0] in ORDEM_COLUNAS else 99)
        if pa is not None and pn is not None:
            m = comparar_palavras(com_carona, pn, limite)
            if m is None and carona:
                m = comparar_palavras(pa, pn, limite)
            if m is not None and m < limite:
                maior = max(maior, m)
                carona = []
                i += 1
                j += 1
                continue
        elif pa is None and n is not None and texto_bloco(a) == texto_bloco(n):
            i += 1
            j += 1
            continue
        movimento = pa is not None and modo in (0, 1, 2, 3) and any(l in 'XY' for l, _ in pa)
        if movimento and antes == (x, y) and None not in antes:
            sumidos.append(f'line {i + 1}: {a}')
            carona += [w for w in pa if w[0] not in COORDENADAS and w[0] != 'N']
            i += 1
            continue
        erros.append(f'old line {i + 1}, new line {j + 1}: differs\n  - {a}\n  + {n}')
        return erros, maior, sumidos
    if j < len(ln):
        erros.append(f'the new program has {len(ln) - j} more lines, from line {j + 1}: {ln[j]}')
    return erros, maior, sumidos


def main():
    p = argparse.ArgumentParser()
    p.add_argument('--base', default='HEAD')
    p.add_argument('--antigos', help='a folder holding the old version of each file under its name')
    p.add_argument('--limite', type=float, default=0.0002)
    p.add_argument('--iso', action='store_true', help='compare every file as an ISO program')
    p.add_argument('arquivos', nargs='+')
    args = p.parse_args()
    falhou, maior = False, 0.0
    for nome in args.arquivos:
        if args.antigos:
            with open(os.path.join(args.antigos, os.path.basename(nome)), 'rb') as f:
                antigo = f.read().decode('latin-1')
        else:
            antigo = subprocess.run(['git', 'show', f'{args.base}:./{nome}'], capture_output=True,
                                    check=True).stdout.decode('latin-1')
        with open(nome, 'rb') as f:
            novo = f.read().decode('latin-1')
        sumidos = []
        if args.iso or nome.lower().endswith(('.edm', '.iso')):
            erros, m, sumidos = comparar_iso(antigo, novo, args.limite)
        else:
            erros, m = comparar(antigo, novo, args.limite)
        maior = max(maior, m)
        vazios = f', {len(sumidos)} blocks going nowhere vanished' if sumidos else ''
        print(f'{nome}: {"OK" if not erros else "DIFFERS"} (largest move {m:.3g}{vazios})')
        for e in sumidos:
            print('  vanished ' + e)
        for e in erros:
            print('  ' + e)
        falhou |= bool(erros)
    print(f'largest move over all files: {maior:.3g}')
    return 1 if falhou else 0


if __name__ == '__main__':
    sys.exit(main())

#!/usr/bin/env python3
"""Compares the bytes of the CL work files a cutting program leaves.

Usage: comparar_bytes_cl.py KVC-RUN NAME.bytes PROGRAM.kvc [kvc-run options]

Runs kvc-run with --cl on the program and compares every file it left in the
CLF folder (TEF3, CLFN, PRF3, CONJUNTO, CLF3, the ISO program ...) with the
listing NAME.bytes: one line per file, "FILE SIZE SHA256", in name order.
External post-processors read these files, so a change of one byte in any of
them is a fault unless it was meant; the listing was taken from the bytes of
a trusted run. With ORVANE_ATUALIZAR_GOLDEN=1 the listing is written instead.
Exit status 0 when every file matches; the differences are printed.
"""
import hashlib
import os
import subprocess
import sys
import tempfile


def listar(pasta):
    linhas = []
    for nome in sorted(os.listdir(pasta)):
        caminho = os.path.join(pasta, nome)
        if not os.path.isfile(caminho):
            continue
        with open(caminho, 'rb') as f:
            dados = f.read()
        linhas.append('%s %d %s' % (nome, len(dados), hashlib.sha256(dados).hexdigest()))
    return linhas


def main():
    if len(sys.argv) < 4:
        print(__doc__)
        return 2
    ferramenta, esperado, programa = sys.argv[1:4]
    opcoes = sys.argv[4:]
    with tempfile.TemporaryDirectory() as pasta:
        saida = os.path.join(pasta, 'clf')
        r = subprocess.run([ferramenta, '--cl', saida] + opcoes + [programa],
                           stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        if r.returncode == 4 or not os.path.isdir(saida):
            print('kvc-run did not run: status %d\n%s' % (r.returncode, r.stderr))
            return 1
        obtido = listar(saida)
    if os.environ.get('ORVANE_ATUALIZAR_GOLDEN') == '1':
        with open(esperado, 'w') as f:
            f.write('\n'.join(obtido) + '\n')
        return 0
    with open(esperado) as f:
        previsto = [l.strip() for l in f if l.strip()]
    if obtido == previsto:
        return 0
    antes = {l.split()[0]: l for l in previsto}
    depois = {l.split()[0]: l for l in obtido}
    for nome in sorted(set(antes) | set(depois)):
        if antes.get(nome) != depois.get(nome):
            print('%s: expected %s, got %s' % (nome, antes.get(nome, 'no file'), depois.get(nome, 'no file')))
    return 1


if __name__ == '__main__':
    sys.exit(main())

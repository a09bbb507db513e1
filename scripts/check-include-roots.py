#!/usr/bin/env python3
"""Checks that the compiler itself keeps the floors: a file compiled with the
compile line of a floor's sources (each distinct line the build's
compile_commands.json gives the product's sources) must fail to include a
header of every floor above that floor, the compiler naming the header as not
found, and must compile including a header of its own floor (so a line that
fails for another cause proves nothing and fails the check).
The floors and their folders are read from scripts/layers.txt.
Usage: check-include-roots.py COMPILE_COMMANDS.json [ROOT]
"""
import json
import os
import shlex
import subprocess
import sys
import tempfile


def andares(raiz):
    """The floors bottom up, each a (name, [folders]) pair."""
    lista = []
    with open(os.path.join(raiz, 'scripts', 'layers.txt'), encoding='utf-8') as f:
        for linha in f:
            linha = linha.strip()
            if not linha or linha.startswith('#') or ':' not in linha:
                continue
            nome, pastas = linha.split(':', 1)
            lista.append((nome.strip(), pastas.split()))
    return lista


def andar_de(caminho, pastas_andar):
    """The floor of a path: the one whose folder holds it most closely."""
    melhor, comprimento = None, -1
    for i, pastas in enumerate(pastas_andar):
        for p in pastas:
            if (caminho + '/').startswith(p + '/') and len(p) > comprimento:
                melhor, comprimento = i, len(p)
    return melhor


def cabecalho_do_andar(raiz, i, pastas_andar):
    """The first header (in name order) that lies on floor i."""
    for p in pastas_andar[i]:
        for base, dirs, arquivos in sorted(os.walk(os.path.join(raiz, p))):
            dirs.sort()
            for a in sorted(arquivos):
                if a.endswith('.h'):
                    rel = os.path.relpath(os.path.join(base, a), raiz)
                    if andar_de(rel, pastas_andar) == i:
                        return rel
    return None


def linha_sem_fonte(entrada):
    """The compile line of an entry without its source, output and
    dependency-file arguments."""
    args = entrada.get('arguments') or shlex.split(entrada['command'])
    fonte = os.path.abspath(os.path.join(entrada['directory'], entrada['file']))
    saida = []
    pular = 0
    for a in args:
        if pular:
            pular -= 1
            continue
        if a in ('-o', '-MT', '-MF', '-MQ'):
            pular = 1
            continue
        if a in ('-c', '-MD', '-MMD') or os.path.abspath(os.path.join(entrada['directory'], a)) == fonte:
            continue
        saida.append(a)
    return saida


def compilar(linha, diretorio, cabecalho, pasta_sonda):
    sonda = os.path.join(pasta_sonda, 'sonda.cpp')
    with open(sonda, 'w', encoding='utf-8') as f:
        f.write('#include "%s"\n' % cabecalho)
    r = subprocess.run(linha + ['-fsyntax-only', sonda], cwd=diretorio, capture_output=True, text=True)
    return r.returncode, r.stderr


def main():
    if len(sys.argv) < 2:
        sys.exit('usage: check-include-roots.py COMPILE_COMMANDS.json [ROOT]')
    raiz = os.path.abspath(sys.argv[2] if len(sys.argv) > 2 else os.path.join(os.path.dirname(__file__), '..'))
    lista = andares(raiz)
    nomes = [n for n, _ in lista]
    pastas_andar = [p for _, p in lista]
    with open(sys.argv[1], encoding='utf-8') as f:
        entradas = json.load(f)

    # each distinct compile line of each floor's sources, with one source as its witness
    linhas = {}
    for e in entradas:
        rel = os.path.relpath(os.path.abspath(os.path.join(e['directory'], e['file'])), raiz)
        i = andar_de(rel, pastas_andar)
        if rel.startswith('..') or i is None:
            continue
        linha = linha_sem_fonte(e)
        linhas.setdefault((i, tuple(linha)), (rel, e['directory']))
    if not linhas:
        sys.exit('check-include-roots: no source of a floor in ' + sys.argv[1])

    cabecalhos = [cabecalho_do_andar(raiz, i, pastas_andar) for i in range(len(lista))]
    faltas = []
    with tempfile.TemporaryDirectory() as pasta_sonda:
        for (i, linha), (fonte, diretorio) in sorted(linhas.items(), key=lambda x: (x[0][0], x[1][0])):
            proprio = cabecalhos[i]
            codigo, erro = compilar(list(linha), diretorio, proprio, pasta_sonda)
            if codigo != 0:
                faltas.append('%s (as %s): its own floor\'s %s does not compile:\n%s' % (nomes[i], fonte, proprio, erro[:2000]))
                continue
            recusados = []
            for j in range(i + 1, len(lista)):
                acima = cabecalhos[j]
                if acima is None:
                    continue
                codigo, erro = compilar(list(linha), diretorio, acima, pasta_sonda)
                if codigo == 0:
                    faltas.append('%s (as %s): includes %s of the floor above "%s"' % (nomes[i], fonte, acima, nomes[j]))
                elif acima not in erro or 'No such file' not in erro:
                    faltas.append('%s (as %s): %s failed, but not as a header not found:\n%s' % (nomes[i], fonte, acima, erro[:2000]))
                else:
                    recusados.append(acima)
            print('%s (as %s): includes %s; refuses %s' % (nomes[i], fonte, proprio, ', '.join(recusados) or 'nothing (top floor)'))
    for f in faltas:
        print('check-include-roots: ' + f, file=sys.stderr)
    sys.exit(1 if faltas else 0)


if __name__ == '__main__':
    main()

#!/usr/bin/env python3
"""Fails on a keyword cell named by number in the program's sources, and on
a named cell whose comment does not give the words its table holds there.

Keyword cells are named (kw::Celula for the main table, kwt::Celula for the
cutting language's groups); a number written where a cell is meant hides which
word the code wants and breaks silently when a table changes. The table
tests under tests/ may probe raw cells and are not read. Usage:
check-cells.py SOURCE_ROOT
"""
import os
import re
import sys

PASTAS = ("vocabulary", "model", "kernel", "language", "statements", "windows", "wiring", "texts", "platform")
PADROES = [
    # a row or column written as a number
    re.compile(r"\b(?:palavraChave|celulaPalavraChave|ehPalavraChave)\(\s*\d+\s*,"),
    re.compile(r"\b(?:palavraChave|celulaPalavraChave|ehPalavraChave)\([^(),]+,\s*\d+\s*\)"),
    re.compile(r"\behPalavraChave\([^(),]+,\s*\d+\s*,"),
    re.compile(r"\bkwt?::(?:celula|naLinhaDe|noGrupoDe)\(\s*\d+\s*,"),
    # a row written as a number where a statement's arguments are checked
    re.compile(r"\bvalidarParametro\([^(),]+,[^(),]+,\s*\d+\s*,"),
    re.compile(r"\blocalizarColunaDaPalavra\([^(),]+,\s*\d+\s*,"),
    # a cutting group or slot written as a number
    re.compile(r"\b(?:localizarPalavraTecnologia|validarParametroTecnologia)\(\s*\d+\s*,"),
    re.compile(r"\bgrupoPalavrasCL\s*=\s*\d+\s*;"),
]


def achados(raiz):
    for pasta in PASTAS:
        for base, _, arquivos in os.walk(os.path.join(raiz, pasta)):
            for nome in sorted(arquivos):
                if not nome.endswith((".cpp", ".h")):
                    continue
                caminho = os.path.join(base, nome)
                with open(caminho, encoding="utf-8", errors="replace") as f:
                    for numero, linha in enumerate(f, 1):
                        codigo = linha.split("//", 1)[0]
                        if any(p.search(codigo) for p in PADROES):
                            yield f"{os.path.relpath(caminho, raiz)}:{numero}: {linha.strip()}"


def ler(raiz, caminho):
    with open(os.path.join(raiz, caminho), encoding="utf-8") as f:
        return f.read()


def palavrasPrincipais(raiz):
    """(row, column) -> (Portuguese, English) of the main keyword table."""
    texto = ler(raiz, "vocabulary/palavras_chave.cpp")
    tabela = {}
    for m in re.finditer(r'\{(\d+),\s*"([^"]*)",\s*"([^"]*)",\s*"([^"]*)"\}', texto):
        pt = [w.strip() for w in m.group(2).split(",")][:-1]
        en = [w.strip() for w in m.group(3).split(",")][:-1]
        for c, (a, b) in enumerate(zip(pt, en), 1):
            tabela[(int(m.group(1)), c)] = (a.upper(), b.upper())
    return tabela


def palavrasCorte(raiz):
    """(group, slot) -> (Portuguese, English) of the cutting keyword groups."""
    texto = ler(raiz, "vocabulary/palavras_tecnologia.cpp")
    tabela = {}
    for m in re.finditer(r'\{(\d+),\s*"([^"]*)",\s*"([^"]*)",\s*"([^"]*)"', texto):
        pt = m.group(2).strip("_").split("__")
        en = m.group(4).strip("_").split("__")
        for n, (a, b) in enumerate(zip(pt, en), 1):
            tabela[(int(m.group(1)), n)] = (a[:8], b[:8])
    return tabela


def nomesErrados(raiz, cabecalho, tabela, divisor):
    """Enumerators whose comment names other words than their cell holds."""
    for m in re.finditer(r"^\s+(\w+) = (\d+),\s*// (\S+)(?: / (\S+))?", ler(raiz, cabecalho), re.M):
        nome, valor, pt, en = m.group(1), int(m.group(2)), m.group(3), m.group(4) or m.group(3)
        celula = (valor // divisor, valor % divisor)
        if tabela.get(celula) != (pt.upper()[:8] if divisor == 1000 else pt.upper(), en.upper()[:8] if divisor == 1000 else en.upper()):
            yield f"{cabecalho}: {nome} = {valor} says {pt} / {en}, the table holds {tabela.get(celula)}"


def main():
    raiz = sys.argv[1] if len(sys.argv) > 1 else "."
    lista = list(achados(raiz))
    lista += nomesErrados(raiz, "vocabulary/celulas_palavras.h", palavrasPrincipais(raiz), 100)
    lista += nomesErrados(raiz, "vocabulary/celulas_tecnologia.h", palavrasCorte(raiz), 1000)
    for a in lista:
        print(a)
    if lista:
        print(f"{len(lista)} keyword cell(s) named by number or misnamed: use a kw:: or kwt:: name",
              file=sys.stderr)
        return 1
    print("every keyword cell is named")
    return 0


if __name__ == "__main__":
    sys.exit(main())

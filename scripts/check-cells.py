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

sys.dont_write_bytecode = True
from fonte_cpp import sem_comentarios  # noqa: E402

PASTAS = ("vocabulary", "model", "kernel", "language", "statements", "drawing", "windows", "wiring", "texts", "platform")
# The look-ups that take a cell as numbers (a row and a column, a group and a
# slot), and the names of our own helpers over them ("palavra", "palavraCorte"):
# a literal number in either place is a numbered cell.
CHAMADA_NUMERADA = r"\b\w*[Pp]alavra\w*\(\s*\d+\s*,\s*\d+\s*[,)]"
PADROES = [
    # a row or column written as a number (also spread over lines)
    re.compile(r"\b(?:palavraChave|celulaPalavraChave|ehPalavraChave)\(\s*\d+\s*,"),
    re.compile(r"\b(?:palavraChave|celulaPalavraChave|ehPalavraChave)\([^(),]+,\s*\d+\s*\)"),
    re.compile(r"\behPalavraChave\([^(),]+,\s*\d+\s*,"),
    re.compile(r"\bkwt?::(?:celula|naLinhaDe|noGrupoDe)\(\s*\d+\s*,"),
    re.compile(CHAMADA_NUMERADA),
    # a row written as a number where a statement's arguments are checked
    re.compile(r"\bvalidarParametro\([^(),]+,[^(),]+,\s*\d+\s*,"),
    re.compile(r"\blocalizarColunaDaPalavra\([^(),]+,\s*\d+\s*,"),
    # a cutting group or slot written as a number
    re.compile(r"\b(?:localizarPalavraTecnologia|validarParametroTecnologia)\(\s*\d+\s*,"),
    re.compile(r"\bgrupoPalavrasCL\s*=\s*\d+\s*;"),
]
# A look-up handed a cell as two values at run time (not through a kw:: or
# kwt:: name): the values may come from a table of numbered cells.
CONSULTA_POR_VALORES = re.compile(
    r"\b(?:palavraChave|celulaPalavraChave)\(\s*(?!kwt?::)[^(),]+,[^()]+\)"
    r"|\behPalavraChave\([^(),]+,\s*(?!kwt?::)[^(),]+,[^()]+\)"
    r"|\bkwt?::(?:celula|naLinhaDe|noGrupoDe)\(\s*(?!kwt?::)[^(),]+,"
    r"|\b(?!palavraChave\()palavra\w*\(\s*[\w.\[\]]+\s*,\s*[\w.\[\]]+\s*\)")
# One entry of a table written as numbers, {row, column} (more fields may
# follow), as a table's element or a record's value: after "{", "," or "=".
PAR_NUMERADO = re.compile(r"(?<=[{,=])\s*\{\s*\d+\s*,\s*\d+\s*[,}]")


def declaracao(texto, posicao):
    """The statement that holds `posicao`: back to the last ';' outside the
    brackets it opens into, or to the file's start."""
    nivel = 0
    i = posicao - 1
    while i >= 0:
        c = texto[i]
        if c in ")}]":
            nivel += 1
        elif c in "({[" and nivel > 0:
            nivel -= 1
        elif c == ";" and nivel == 0:
            break
        i -= 1
    return texto[i + 1:posicao]


def achados(raiz):
    for pasta in PASTAS:
        for base, _, arquivos in os.walk(os.path.join(raiz, pasta)):
            for nome in sorted(arquivos):
                if not nome.endswith((".cpp", ".h")):
                    continue
                caminho = os.path.join(base, nome)
                with open(caminho, encoding="utf-8", errors="replace") as f:
                    original = f.read()
                codigo = sem_comentarios(original)
                linhas = original.splitlines()
                vistos = set()

                def achado(posicao, motivo=""):
                    numero = codigo.count("\n", 0, posicao) + 1
                    if numero in vistos:
                        return None
                    vistos.add(numero)
                    texto = linhas[numero - 1].strip() if numero <= len(linhas) else ""
                    return f"{os.path.relpath(caminho, raiz)}:{numero}: {texto}{motivo}"

                for padrao in PADROES:
                    for m in padrao.finditer(codigo):
                        a = achado(m.start())
                        if a:
                            yield a
                # A table of numbered cells feeding a look-up: the file hands
                # cells to a look-up as values and writes pairs of numbers
                # outside any table of message codes.
                if pasta != "vocabulary" and CONSULTA_POR_VALORES.search(codigo):
                    for m in PAR_NUMERADO.finditer(codigo):
                        chave = m.start() + len(m.group(0)) - len(m.group(0).lstrip())
                        if "CodigoMensagem" in declaracao(codigo, chave):
                            continue
                        a = achado(chave, "  (a table of numbered cells)")
                        if a:
                            yield a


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

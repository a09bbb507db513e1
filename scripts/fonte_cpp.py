"""Reading C++ sources as text for the tree checks (check-cells.py,
check-hooks.py): one way to blank comments and literals, so that the checks
see only code and a match's line is the source's."""
import re


def sem_comentarios(texto):
    """The source with comments and the contents of string, raw-string and
    character literals blanked, line breaks kept. A quote after a letter or
    digit is a digit separator (20'000), not a literal."""
    saida = []
    i, n = 0, len(texto)
    while i < n:
        c = texto[i]
        if texto.startswith("//", i):
            fim = texto.find("\n", i)
            fim = n if fim < 0 else fim
            saida.append(" " * (fim - i))
            i = fim
        elif texto.startswith("/*", i):
            fim = texto.find("*/", i + 2)
            fim = n if fim < 0 else fim + 2
            saida.append(re.sub(r"[^\n]", " ", texto[i:fim]))
            i = fim
        elif c == "R" and texto.startswith('R"', i) and (i == 0 or not (texto[i - 1].isalnum() or texto[i - 1] == "_")):
            abre = texto.find("(", i)
            delim = texto[i + 2:abre]
            fim = texto.find(")" + delim + '"', abre)
            fim = n if fim < 0 else fim + len(delim) + 2
            saida.append('""' + re.sub(r"[^\n]", " ", texto[i + 2:fim]))
            i = fim
        elif c == "'" and i > 0 and texto[i - 1].isalnum():
            saida.append(c)
            i += 1
        elif c in "\"'":
            j = i + 1
            while j < n and texto[j] != c and texto[j] != "\n":
                j += 2 if texto[j] == "\\" else 1
            saida.append(c + " " * (min(j, n) - i - 1) + (c if j < n else ""))
            i = j + 1
        else:
            saida.append(c)
            i += 1
    return "".join(saida)

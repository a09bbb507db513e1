#!/usr/bin/env python3
# Lines that must be refused: each is run as the last line of a small program
# (a bank loaded, a point, a sub-program beside it) and must fail that line
# with its message, leaving every table the driver lists as the program
# without the line leaves it.
#   recusas_kvc_run.py KVC_RUN DATA_FOLDER
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

BASE = 'BANPF = "catalogo.kgf"\r\nP1 = X200, Y100\r\n[A] = 1\r\nPF1, PFRET, B20, H10, P1\r\n'

# (line, message): a variable line without "=" or ",", and counts or numbers
# beyond their range.
CASOS = [
    ("[K]", 113),
    ("[X", 113),
    ("[", 113),
    ("[K", 113),
    ('PFCAT2147483648 = "placa", P1', 2),
    ('PFCAT1e308 = "placa", P1', 2),
    ('PFCAT-1 = "placa", P1', 2),
    ('PFCAT1000001 = "placa", P1', 2),
    # The entry's profile numbered from 1000000 at two points: the second
    # copy's would be beyond the table.
    ('PFCAT1000000 = "placa", P1, P1', 2),
    ("EXEC, PECA, RP2147483648, DX1", 51),
    ("EXEC, PECA, RP1e308, DX1", 51),
    # Counts and numbers that would be rounded or do nothing, and scales of
    # nothing: each statement refuses them with the type message of its
    # argument (the listing rounds 120.2 to 120 and 120.8 to 121; the box
    # names which).
    ("EXEC, PECA, RP-1", 120, "integer > 0"),
    ("EXEC, PECA, RP0", 120, "integer > 0"),
    ("EXEC, PECA, RP2.5", 120, "integer > 0"),
    ("EXEC, PECA, RP, DX1", 120, "integer > 0"),
    ("EXEC, PECA, P0.6", 120, "integer <> 0"),
    ('PFCAT-0.4 = "placa", P1', 120, "integer >= 0"),
    ('PFCAT2.5 = "placa", P1', 120, "integer >= 0"),
    ('PFCAT1 = "placa", P1.4', 120, "integer > 0"),
    ('PFCAT1 = "placa", P1, SCA0', 121, "<> 0"),
    ('PFCAT1 = "placa", P1, SCA', 121, "<> 0"),
    ("NEST, P1, P1, SCA0, PF1", 121, "<> 0"),
    ("NEST, P1, P1, SCA, PF1", 121, "<> 0"),
    ("NEST, P1, P1, RP2.5, PF1", 120, "integer > 0"),
    ("PUT, PF1, P1, SCA0", 121, "<> 0"),
    ("PF2, PUT, PF1, PROFC0", 121, "<> 0"),
    ("PFSCA, PF1, XSCA0, YSCA2", 121, "must be <> 0.\\nPFSCA, PF1, XSCA0, YSCA2\\n\\nXSCA0"),
    ("PFSCA, PF1, XSCA2, YSCA", 121, "<> 0"),
    # The number of the object a statement defines: one rule, a point's.
    ("PF2.5, PFRET, B20, H10, P1", 120, "be integer."),
    # A cylinder hole has no form as loose elements: it takes no negative number.
    ("PF-1, CIL, P1, D10, OA0, IA30", 2, "\\n\\nPF-1"),
    ("PF-2147483649, PFRET, B20, H10, P1", 51),
    ("PF-1e20, PFRET, B20, H10, P1", 51),
    ("O2.5 = X1, Y1, A0", 120, "integer <> 0"),
    ("O0 = X1, Y1, A0", 120, "integer <> 0"),
    ("O-1 = X1, Y1, A0", 2),
    ("O2.5", 120, "be integer."),
    ("O-1", 2),
    # A loop whose start, end or step no count holds would run until stopped.
    ("FOR, I1, 1e308\r\nNEXT", 51, "\\n\\n1e308"),
    ("FOR, I1, 2147483648\r\nNEXT", 51),
    ("FOR, I1, 1e20\r\nNEXT", 51),
    ("FOR, I1, 9223372036854775808\r\nNEXT", 51),
    ("FOR, I-1e20, 1\r\nNEXT", 51),
    ("FOR, I1, 10, 1e300\r\nNEXT", 51),
    # A shape the statement cannot make names the statement.
    ("PF5, POLIG, D100, NL2, P1, A0", 111, "impossible\\nPF5, POLIG, D100, NL2, P1, A0"),
    ("PF5, POLIG, L0, NL5, P1", 111, "impossible\\nPF5, POLIG, L0, NL5, P1"),
    # The refused argument is quoted as written, not as its number is written again.
    ("PF3000000000, PFRET, B20, H10, P1", 51, "\\n\\nPF3000000000"),
    # A whole number beyond the highest profile number is named as written,
    # never as the number it would be held at.
    ("PF2147483647, PFRET, B20, H10, P1", 2, "Definition error.\\nPF2147483647, PFRET, B20, H10, P1\\n\\nPF2147483647"),
    ("PF1000001, PFRET, B20, H10, P1", 2, "\\n\\nPF1000001"),
    # A count above 999999 (the marker of no value) is beyond the range the
    # language reads a count in, not a count that is not above 0.
    ("SET1 = LIN, X0, Y0, NP1e9, A0, D10", 51, "Values impossible.\\nSET1 = LIN, X0, Y0, NP1e9, A0, D10\\n\\nNP1e9"),
    ("SET1 = LIN, X0, Y0, NP0, A0, D10", 120, "integer > 0"),
    # A tolerance without a value: the marker of no value would become the
    # tolerance of every later geometric test.
    ("SYS, TOL", 113, "Syntax error.\\nSYS, TOL\\n\\nTOL"),
    # The number of a placement no table holds: refused as written, never
    # held at the largest number it would round to.
    ("NEST2147483648, P1, P1, PF1", 2, "\\n\\nNEST2147483648"),
    ("NEST1e300, P1, P1, PF1", 2, "\\n\\nNEST1e300"),
    ("REPGEO2147483648, P1, P1, PF1", 2, "\\n\\nREPGEO2147483648"),
    ("NEST-2147483649, P1, P1, PF1", 2),
    ("CUT1e300 = ALL, OFF1", 2, "\\n\\nCUT1e300"),
    ("CUT2147483648 = PF1, OFF1", 2),
    # A bank statement that names no bank file loads nothing and says so.
    ('BANPF = "b.txt"', 610, "Profile data bank not found.\\nb.txt\\n\\nbank files are .kgf or .blk"),
]


def executar(kvc_run, pasta, texto):
    programa = pasta / "recusa.kvc"
    programa.write_bytes(texto.encode("latin-1"))
    r = subprocess.run([kvc_run, str(programa)], capture_output=True, timeout=120)
    return r.returncode, r.stdout.decode("utf-8", "replace"), r.stderr.decode("utf-8", "replace")


def tabelas(saida):
    # What the run left, without the lines that tell how it ended.
    return [l for l in saida.splitlines() if not l.startswith(("RESULT ", "FAILED ", "BOX "))]


def main():
    kvc_run, dados = str(Path(sys.argv[1]).resolve()), Path(sys.argv[2]).resolve()
    falhas = []
    with tempfile.TemporaryDirectory(prefix="recusas-") as temporaria:
        pasta = Path(temporaria)
        shutil.copytree(dados / "banco_aplicar.db", pasta / "recusa.db")
        shutil.copytree(dados / "exec_pontos.prog", pasta / "recusa.prog")
        rc, base, erros = executar(kvc_run, pasta, BASE)
        if rc != 0 or "RESULT 0" not in base:
            print(f"the program without a refused line: exit {rc}\n{base[:400]}{erros[-400:]}")
            return 1
        linhas = BASE.count("\n") + 1
        for linha, mensagem, *texto in CASOS:
            rc, saida, erros = executar(kvc_run, pasta, BASE + linha + "\r\n")
            falhou = f"FAILED line {linhas} message {mensagem}:"
            caixas = [l for l in saida.splitlines() if l.startswith("BOX ")]
            if texto and not any(texto[0] in c for c in caixas):
                falhas.append(f"{linha!r}: no box says {texto[0]!r}: {caixas[:3]}")
            if rc != 1 or not any(l.startswith(falhou) for l in saida.splitlines()):
                relato = [l for l in saida.splitlines() if l.startswith(("RESULT", "FAILED"))]
                falhas.append(f"{linha!r}: exit {rc}, expected '{falhou}', got {relato} {erros.strip()[-300:]!r}")
            elif tabelas(saida) != tabelas(base):
                diferentes = [l for l in tabelas(saida) if l not in tabelas(base)][:5]
                falhas.append(f"{linha!r}: the tables changed: {diferentes}")
    for falha in falhas:
        print(falha)
    return 1 if falhas else 0


if __name__ == "__main__":
    sys.exit(main())

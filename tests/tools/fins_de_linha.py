#!/usr/bin/env python3
# The line ends of the files a run reads: each program is run by kvc-run with
# every text file it reads (the program, the sub-programs of EXEC, the macro
# files, an ISO program read back as geometry) written with LF, CR LF, CR and
# LF CR line ends; every run must print the same tables as the LF one, and the
# LF run must have built something (the table counts named for it).
#   fins_de_linha.py KVC_RUN PROGRAM.kvc:COUNT_LINE[:COUNT_LINE...] ...
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

FINS = {"LF": "\n", "CRLF": "\r\n", "CR": "\r", "LFCR": "\n\r"}
TEXTOS = {".kvc", ".iso", ".mac", ""}


def linhas(texto):
    """The lines of a text, whatever ends it was written with."""
    return re.split(r"\r\n|\n\r|\r|\n", texto)


def com_fins(origem, destino, fim):
    if origem.is_dir():
        destino.mkdir()
        for filho in origem.iterdir():
            com_fins(filho, destino / filho.name, fim)
        return
    if origem.suffix.lower() not in TEXTOS:
        shutil.copy(origem, destino)
        return
    texto = origem.read_bytes().decode("latin-1")
    partes = linhas(texto)
    final = partes[-1] == ""
    if final:
        partes.pop()
    destino.write_bytes((fim.join(partes) + (fim if final else "")).encode("latin-1"))


def executar(kvc_run, programa, fim):
    with tempfile.TemporaryDirectory(prefix="fins-") as temporaria:
        pasta = Path(temporaria)
        for arquivo in programa.parent.glob(programa.stem + ".*"):
            if arquivo.suffix in (".esperado", ".status"):
                continue
            com_fins(arquivo, pasta / arquivo.name, fim)
        r = subprocess.run([kvc_run, str(pasta / programa.name)], capture_output=True, timeout=120)
        return r.returncode, r.stdout.decode("utf-8", "replace")


def main():
    kvc_run = sys.argv[1]
    falhas = 0
    for argumento in sys.argv[2:]:
        nome, *contagens = argumento.split(":")
        programa = Path(nome)
        rc, referencia = executar(kvc_run, programa, FINS["LF"])
        if rc != 0 or "RESULT 0" not in referencia:
            print(f"{programa.name} LF: exit {rc}\n{referencia}")
            falhas += 1
            continue
        for contagem in contagens:
            m = re.search(rf"^{contagem} (\d+)", referencia, re.M)
            if not m or int(m.group(1)) == 0:
                print(f"{programa.name} LF: no {contagem}")
                falhas += 1
        for rotulo, fim in FINS.items():
            if rotulo == "LF":
                continue
            rc, saida = executar(kvc_run, programa, fim)
            if rc != 0 or saida != referencia:
                print(f"{programa.name} {rotulo}: exit {rc}, tables differ from LF's")
                for a, b in zip(referencia.splitlines(), saida.splitlines()):
                    if a != b:
                        print(f"  LF: {a}\n  {rotulo}: {b}")
                        break
                falhas += 1
    return 1 if falhas else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
# Mutation fuzzing of the command language and the files it reads: runs the
# end-to-end driver (kvc-run, built with the sanitizers) on mutated copies of
# the golden and example programs and of the drawings and NC programs beside
# them. Run by hand or nightly, never in CI's time:
#
#   bash scripts/fuzz-programas.sh [--minutes N] [--seed S] [--saida DIR]
#
# Each run is classed by what it ended with: a sanitizer report, a crash or
# an abort, a time-out, a failure that names no message ("message 0"), a
# failure with a message, or a clean end. Every case that is not a clean end
# or a failure with a message is kept in the output folder with the files that
# reproduce it; the figures are printed at the end.
import argparse
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

RAIZ = Path(__file__).resolve().parent.parent

# Values that stress the numbers a statement takes.
EXTREMOS = ["0", "-1", "1e308", "-1e308", "1e-320", "1e200", "999999", "-999999", "2147483648",
            "1000000", "0.0000001", "1e20", "-0", "65536", "32768"]
FINS_DE_LINHA = ["\n", "\r\n", "\r", "\n\r"]
PALAVRAS = ["PF", "P", "L", "C", "CONJ", "EXEC", "MACRO", "REP", "FREP", "SE", "FSE", "ISOPF", "PFDXF",
            "DEL", "END", "CUT", "NEST", "PFRET", "RET", "CIR", "OBL", "ELIP", "POLIG", "PFI", "PFT", "PFL",
            "CHAVETA", "MEIALUA", "SETOR", "OBLCIR", "PARABOLA", "ESP", "TSINT", "CCT", "PFTXT"]
NUMERO = re.compile(r"-?\d+(\.\d+)?([eE][-+]?\d+)?")


def sementes():
    """The programs with their companion files (drawing, NC program, folders)."""
    lista = []
    for pasta in ("tests/data", "examples"):
        for programa in sorted((RAIZ / pasta).rglob("*.kvc")):
            lista.append(programa)
    return lista


def mutar_numero(texto, rnd):
    achados = list(NUMERO.finditer(texto))
    if not achados:
        return texto
    m = rnd.choice(achados)
    return texto[:m.start()] + rnd.choice(EXTREMOS) + texto[m.end():]


def mutar_programa(texto, rnd):
    """Grammar-aware mutations: numbers, items, lines, nesting, line ends."""
    linhas = texto.splitlines() or [""]
    for _ in range(rnd.randint(1, 4)):
        i = rnd.randrange(len(linhas))
        escolha = rnd.randrange(10)
        if escolha <= 2:
            linhas[i] = mutar_numero(linhas[i], rnd)
        elif escolha == 3:
            itens = linhas[i].split(",")
            if len(itens) > 1:
                del itens[rnd.randrange(len(itens))]
            linhas[i] = ",".join(itens)
        elif escolha == 4:
            itens = linhas[i].split(",")
            itens.insert(rnd.randrange(len(itens) + 1), " " + rnd.choice(PALAVRAS) + rnd.choice(EXTREMOS))
            linhas[i] = ",".join(itens)
        elif escolha == 5:
            linhas.insert(i, linhas[rnd.randrange(len(linhas))])
        elif escolha == 6 and len(linhas) > 1:
            del linhas[i]
        elif escolha == 7:
            j = rnd.randrange(len(linhas))
            linhas[i], linhas[j] = linhas[j], linhas[i]
        elif escolha == 8:
            profundidade = rnd.choice([10, 1000, 20000])
            linhas[i] = linhas[i] + ", X" + "(" * profundidade + "1" + ")" * profundidade
        else:
            linhas[i] = linhas[i] + ", " + "A" * rnd.choice([300, 100000])
    fim = rnd.choice(FINS_DE_LINHA)
    return fim.join(linhas) + (fim if rnd.random() < 0.7 else "")


def mutar_bytes(dados, rnd):
    """Byte and field mutations of a drawing or an NC program."""
    dados = bytearray(dados)
    if not dados:
        return bytes(dados)
    for _ in range(rnd.randint(1, 8)):
        escolha = rnd.randrange(5)
        i = rnd.randrange(len(dados))
        if escolha == 0:
            dados[i] ^= 1 << rnd.randrange(8)
        elif escolha == 1:
            del dados[i:i + rnd.randint(1, 64)]
        elif escolha == 2:
            dados = dados[:i]
        elif escolha == 3:
            texto = dados.decode("latin-1")
            texto = mutar_numero(texto[i:], rnd)
            dados = bytearray(dados[:i] + texto.encode("latin-1"))
        else:
            fim = rnd.choice(FINS_DE_LINHA).encode()
            dados = bytearray(dados.replace(b"\r\n", b"\n").replace(b"\n", fim))
        if not dados:
            break
    return bytes(dados)


def preparar(semente, pasta, rnd):
    """The mutated program with its companions under the same name."""
    nome = semente.stem
    texto = semente.read_bytes().decode("utf-8", errors="replace")
    destino = pasta / semente.name
    mutado = rnd.random() < 0.85
    destino.write_bytes((mutar_programa(texto, rnd) if mutado else texto).encode("utf-8"))
    for companheiro in semente.parent.glob(nome + ".*"):
        if companheiro == semente or companheiro.suffix in (".saida", ".entidades"):
            continue
        alvo = pasta / companheiro.name
        if companheiro.is_dir():
            shutil.copytree(companheiro, alvo)
        elif companheiro.suffix.lower() in (".dxf", ".iso") and (not mutado or rnd.random() < 0.5):
            alvo.write_bytes(mutar_bytes(companheiro.read_bytes(), rnd))
        else:
            shutil.copy(companheiro, alvo)
    return destino


def classificar(rc, saida, erros):
    if "ERROR: AddressSanitizer" in erros or "ERROR: LeakSanitizer" in erros or "runtime error:" in erros:
        return "sanitizer"
    if rc is None:
        return "timeout"
    if rc < 0 or rc >= 128:
        return "crash"
    if re.search(r"^FAILED line \d+ message 0:", saida, re.M):
        return "message0"
    if rc == 1:
        return "failed"
    return "ok"


def main():
    argumentos = argparse.ArgumentParser(description=__doc__)
    argumentos.add_argument("--kvc-run", default=str(RAIZ / "build-asan/tests/kvc-run"))
    argumentos.add_argument("--minutes", type=float, default=15)
    argumentos.add_argument("--seed", type=int, default=int(time.time()))
    argumentos.add_argument("--timeout", type=float, default=60)
    argumentos.add_argument("--saida", default=str(RAIZ / "build-asan/fuzz"))
    a = argumentos.parse_args()
    rnd = random.Random(a.seed)
    lista = sementes()
    achados = Path(a.saida)
    achados.mkdir(parents=True, exist_ok=True)
    contagem = {}
    inicio = time.time()
    execucoes = 0
    ambiente = dict(os.environ, ASAN_OPTIONS="detect_leaks=1:abort_on_error=0",
                    UBSAN_OPTIONS="print_stacktrace=1", QT_QPA_PLATFORM="offscreen")
    print(f"fuzz: seed {a.seed}, {len(lista)} programs, {a.minutes} minutes", flush=True)
    while time.time() - inicio < a.minutes * 60:
        semente = lista[rnd.randrange(len(lista))]
        with tempfile.TemporaryDirectory(prefix="fuzz-") as temporaria:
            pasta = Path(temporaria)
            programa = preparar(semente, pasta, rnd)
            try:
                r = subprocess.run([a.kvc_run, programa.name], cwd=pasta, capture_output=True,
                                   timeout=a.timeout, env=ambiente)
                rc, saida, erros = r.returncode, r.stdout.decode("utf-8", "replace"), r.stderr.decode("utf-8", "replace")
            except subprocess.TimeoutExpired:
                rc, saida, erros = None, "", ""
            classe = classificar(rc, saida, erros)
            contagem[classe] = contagem.get(classe, 0) + 1
            execucoes += 1
            if classe in ("sanitizer", "crash", "timeout", "message0"):
                caso = achados / f"{classe}-{execucoes:06d}-{semente.stem}"
                shutil.copytree(pasta, caso)
                (caso / "stdout.txt").write_text(saida)
                (caso / "stderr.txt").write_text(erros)
                print(f"fuzz: {classe} in {caso}", flush=True)
        if execucoes % 100 == 0:
            print(f"fuzz: {execucoes} runs, {contagem}", flush=True)
    duracao = time.time() - inicio
    print(f"fuzz: {execucoes} runs in {duracao:.0f} s ({execucoes / max(duracao, 1):.2f}/s), seed {a.seed}")
    for classe in sorted(contagem):
        print(f"  {classe}: {contagem[classe]}")
    return 1 if any(contagem.get(c) for c in ("sanitizer", "crash", "message0")) else 0


if __name__ == "__main__":
    sys.exit(main())

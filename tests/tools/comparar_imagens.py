#!/usr/bin/env python3
"""Runs every end-to-end program of a folder through two builds of the test
driver that draws (kvc-imagem --png; kvc-run links no window and draws
nothing) and compares the pictures pixel for pixel, so that a change meant to
keep the drawing as it was can be shown to keep it.

    comparar_imagens.py KVC_IMAGEM_A KVC_IMAGEM_B FOLDER [--size WxH] [--jobs N]

Prints one line per program whose pictures differ (with the count of pixels
that differ) and a summary; exits 1 when any picture differs or one build
drew a picture the other did not. The PNG files are decoded here (8-bit
grey, RGB or RGBA, not interlaced: what the driver writes), so no imaging
library is needed.
"""
import argparse
import concurrent.futures
import os
import struct
import subprocess
import sys
import tempfile
import zlib


def ler_png(caminho):
    """(width, height, rows of bytes, bytes per pixel) of a PNG file."""
    with open(caminho, "rb") as f:
        dados = f.read()
    if dados[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{caminho}: not a PNG file")
    pos, largura, altura, profundidade, cor, entrelacado = 8, 0, 0, 0, 0, 0
    comprimido = b""
    while pos < len(dados):
        (tamanho,) = struct.unpack(">I", dados[pos:pos + 4])
        tipo = dados[pos + 4:pos + 8]
        corpo = dados[pos + 8:pos + 8 + tamanho]
        pos += 12 + tamanho
        if tipo == b"IHDR":
            largura, altura, profundidade, cor, _, _, entrelacado = struct.unpack(">IIBBBBB", corpo)
        elif tipo == b"IDAT":
            comprimido += corpo
        elif tipo == b"IEND":
            break
    canais = {0: 1, 2: 3, 4: 2, 6: 4}.get(cor)
    if profundidade != 8 or canais is None or entrelacado:
        raise ValueError(f"{caminho}: PNG kind not read here (depth {profundidade}, colour {cor})")
    bpp = canais
    bruto = zlib.decompress(comprimido)
    passo = largura * bpp
    linhas, anterior, p = [], bytearray(passo), 0
    for _ in range(altura):
        filtro = bruto[p]
        linha = bytearray(bruto[p + 1:p + 1 + passo])
        p += 1 + passo
        for i in range(passo):
            a = linha[i - bpp] if i >= bpp else 0
            b = anterior[i]
            c = anterior[i - bpp] if i >= bpp else 0
            if filtro == 1:
                linha[i] = (linha[i] + a) & 255
            elif filtro == 2:
                linha[i] = (linha[i] + b) & 255
            elif filtro == 3:
                linha[i] = (linha[i] + (a + b) // 2) & 255
            elif filtro == 4:
                pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
                pr = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                linha[i] = (linha[i] + pr) & 255
        linhas.append(bytes(linha))
        anterior = linha
    return largura, altura, linhas, bpp


def pixels_diferentes(a, b):
    la, aa, linhas_a, bpp_a = ler_png(a)
    lb, ab, linhas_b, bpp_b = ler_png(b)
    if (la, aa, bpp_a) != (lb, ab, bpp_b):
        return -1
    n = 0
    for ra, rb in zip(linhas_a, linhas_b):
        if ra == rb:
            continue
        for k in range(la):
            if ra[k * bpp_a:(k + 1) * bpp_a] != rb[k * bpp_b:(k + 1) * bpp_b]:
                n += 1
    return n


def desenhar(kvc_run, programa, png, tamanho):
    if os.path.exists(png):
        os.remove(png)
    subprocess.run([kvc_run, "--png", png, "--size", tamanho, programa],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=600)
    return os.path.exists(png)


def comparar(args, pasta_saida, programa):
    nome = os.path.splitext(os.path.basename(programa))[0]
    pa = os.path.join(pasta_saida, nome + ".a.png")
    pb = os.path.join(pasta_saida, nome + ".b.png")
    ta = desenhar(args.kvc_run_a, programa, pa, args.size)
    tb = desenhar(args.kvc_run_b, programa, pb, args.size)
    if not ta and not tb:
        return nome, None
    if ta != tb:
        return nome, "drawn by one build only"
    with open(pa, "rb") as fa, open(pb, "rb") as fb:
        if fa.read() == fb.read():
            return nome, 0
    n = pixels_diferentes(pa, pb)
    return nome, "sizes differ" if n < 0 else n


def main():
    p = argparse.ArgumentParser()
    p.add_argument("kvc_run_a")
    p.add_argument("kvc_run_b")
    p.add_argument("pasta")
    p.add_argument("--size", default="800x600")
    p.add_argument("--jobs", type=int, default=2)
    args = p.parse_args()
    programas = sorted(os.path.join(args.pasta, f) for f in os.listdir(args.pasta) if f.endswith(".kvc"))
    falhas = iguais = sem = 0
    with tempfile.TemporaryDirectory() as pasta_saida:
        with concurrent.futures.ThreadPoolExecutor(args.jobs) as ex:
            for nome, r in ex.map(lambda prog: comparar(args, pasta_saida, prog), programas):
                if r is None:
                    sem += 1
                elif r == 0:
                    iguais += 1
                else:
                    falhas += 1
                    print(f"{nome}: {r}" + (" pixels differ" if isinstance(r, int) else ""))
    print(f"{len(programas)} programs: {iguais} pictures identical, {falhas} differ, {sem} drew none")
    return 1 if falhas else 0


if __name__ == "__main__":
    sys.exit(main())

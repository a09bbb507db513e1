#!/usr/bin/env python3
"""Reads a placeable Windows metafile as the format defines it and prints
what it draws, one line each, in the metafile's logical units (y down):

  bounds LEFT TOP RIGHT BOTTOM INCH
  window WIDTH HEIGHT MAPMODE
  objects COUNT
  line X0 Y0 X1 Y1 COLOR STYLE WIDTH
  circle CX CY R COLOR
  arc CX CY R X0 Y0 X1 Y1 ccw COLOR
  polyline COLOR N X Y X Y ...
  polygon PENCOLOR BRUSH N X Y ...       (BRUSH a colour, or "hollow")
  shape rect|ellipse LEFT TOP RIGHT BOTTOM BRUSH
  text X Y ALIGN HEIGHT ESCAPEMENT COLOR TEXT
  picture X Y WIDTH HEIGHT ROP HEADERSIZE BITCOUNT DIBWIDTH DIBHEIGHT
  pixels COUNT RRGGBB RRGGBB ...         (the picture's pixels, rows from the top)

COLOR is the colour reference in decimal (red in the low byte). The file is
refused (exit status 1, with the reason) when its placeable key or checksum is
wrong, its header's size or largest record disagree with its records, a
record runs past the file or is shorter than a record can be, the end record
is missing or is not the file's end, or an object is selected or deleted that
was never made, or a bitmap record's bitmap has a header of no known size,
a bit count of none the format has, a size other than its source rectangle,
or fewer bytes than its rows need. Arcs are drawn counter-clockwise as the metafile defines:
from the ray through the start point to the ray through the end point,
around the centre of their box; an arc whose rays meet is the whole circle,
and the ends printed are the points of the circle on those rays.

usage: ler_wmf.py PICTURE.wmf
"""
import math
import struct
import sys


def recusar(motivo):
    sys.exit("not a valid metafile: " + motivo)


def s16(v):
    return v - 0x10000 if v >= 0x8000 else v


def imagem_esticada(dados, inicio, par):
    """A StretchDIB record: its destination, raster operation and bitmap,
    the bitmap's header checked and its pixels decoded (24 bits a pixel)."""
    if len(par) < 11 + 20:
        recusar("a bitmap record of %d words" % len(par))
    rop = par[0] | par[1] << 16
    alto_fonte, largo_fonte = s16(par[3]), s16(par[4])
    alto, largo, y, x = s16(par[7]), s16(par[8]), s16(par[9]), s16(par[10])
    dib = inicio + 2 * 11
    fim = inicio + 2 * len(par)
    tamanho, = struct.unpack_from("<I", dados, dib)
    if tamanho not in (12, 40, 52, 56, 108, 124) or dib + tamanho > fim:
        recusar("a bitmap header of %d bytes" % tamanho)
    if tamanho == 12:
        dib_largo, dib_alto, planos, bits = struct.unpack_from("<HHHH", dados, dib + 4)
    else:
        dib_largo, dib_alto, planos, bits = struct.unpack_from("<iiHH", dados, dib + 4)
    if planos != 1 or bits not in (1, 4, 8, 16, 24, 32):
        recusar("a bitmap of %d planes, %d bits a pixel" % (planos, bits))
    if dib_largo != largo_fonte or abs(dib_alto) != alto_fonte:
        recusar("a bitmap of %d x %d for a source of %d x %d" % (dib_largo, dib_alto, largo_fonte, alto_fonte))
    passo = ((dib_largo * bits + 31) // 32) * 4
    cores = 0
    if bits <= 8:
        cores = struct.unpack_from("<I", dados, dib + 32)[0] if tamanho >= 40 else 0
        cores = (cores or 1 << bits) * (3 if tamanho == 12 else 4)
    pixels_inicio = dib + tamanho + cores
    if pixels_inicio + passo * abs(dib_alto) > fim:
        recusar("a bitmap of %d rows of %d bytes in %d bytes" % (abs(dib_alto), passo, fim - pixels_inicio))
    linhas = [("picture %d %d %d %d %08X %d %d %d %d" % (x, y, largo, alto, rop, tamanho, bits, dib_largo, dib_alto))]
    if bits == 24:
        valores = []
        for linha in range(abs(dib_alto)):
            fonte = abs(dib_alto) - 1 - linha if dib_alto > 0 else linha
            base = pixels_inicio + fonte * passo
            for coluna in range(dib_largo):
                b, g, r = dados[base + 3 * coluna:base + 3 * coluna + 3]
                valores.append("%02X%02X%02X" % (r, g, b))
        linhas.append("pixels %d %s" % (len(valores), " ".join(valores)))
    return linhas


def ler(caminho):
    dados = open(caminho, "rb").read()
    if len(dados) < 22 + 18:
        recusar("too short")
    chave, = struct.unpack_from("<I", dados, 0)
    if chave != 0x9AC6CDD7:
        recusar("placeable key %08X" % chave)
    palavras = struct.unpack_from("<10H", dados, 0)
    soma = 0
    for w in palavras:
        soma ^= w
    if soma != struct.unpack_from("<H", dados, 20)[0]:
        recusar("checksum %04X, the words give %04X" % (struct.unpack_from("<H", dados, 20)[0], soma))
    esquerda, topo, direita, base = [s16(w) for w in palavras[3:7]]
    polegada = palavras[7]
    saida = ["bounds %d %d %d %d %d" % (esquerda, topo, direita, base, polegada)]
    tipo, cabecalho, versao = struct.unpack_from("<HHH", dados, 22)
    tamanho, = struct.unpack_from("<I", dados, 28)
    objetos, = struct.unpack_from("<H", dados, 32)
    maior, = struct.unpack_from("<I", dados, 34)
    if tipo not in (1, 2) or cabecalho != 9 or versao not in (0x0100, 0x0300):
        recusar("header type %d size %d version %04X" % (tipo, cabecalho, versao))
    if (len(dados) - 22) % 2 or tamanho != (len(dados) - 22) // 2:
        recusar("header size %d words, the file holds %d bytes after the placeable header" % (tamanho, len(dados) - 22))
    saida.append("objects %d" % objetos)
    tabela = [None] * objetos
    caneta = (0, 0, 1)      # colour, style, width of the default pen
    pincel = ("solid", 0xFFFFFF)
    fonte = (12, 0)
    cor_texto = 0
    alinhamento = 0
    posicao = (0, 0)
    janela = [0, 0]
    mapeamento = 1
    maior_lido = 0
    p = 22 + 18
    fim = False
    while p < len(dados):
        if p + 6 > len(dados):
            recusar("a record header past the end")
        n, funcao = struct.unpack_from("<IH", dados, p)
        if n < 3 or p + 2 * n > len(dados):
            recusar("record of %d words at %d" % (n, p))
        maior_lido = max(maior_lido, n)
        par = struct.unpack_from("<%dH" % (n - 3), dados, p + 6)
        p += 2 * n
        if funcao == 0:
            fim = True
            if p != len(dados):
                recusar("bytes after the end record")
            break
        if funcao == 0x020C:
            janela = [s16(par[1]), s16(par[0])]
        elif funcao == 0x0103:
            mapeamento = par[0]
        elif funcao in (0x02FA, 0x02FB, 0x02FC, 0x00F7, 0x0142, 0x06FF, 0x01F9):
            if None not in tabela:
                recusar("object table of %d full" % objetos)
            k = tabela.index(None)
            if funcao == 0x02FA:
                tabela[k] = ("pen", par[3] | par[4] << 16, par[0], par[1])
            elif funcao == 0x02FC:
                tabela[k] = ("brush", par[0], par[1] | par[2] << 16)
            elif funcao == 0x02FB:
                tabela[k] = ("font", s16(par[0]), s16(par[2]))
            else:
                tabela[k] = ("other",)
        elif funcao == 0x012D:
            k = par[0]
            if k >= objetos or tabela[k] is None:
                recusar("object %d selected, never made" % k)
            o = tabela[k]
            if o[0] == "pen":
                caneta = (o[1], o[2], o[3])
            elif o[0] == "brush":
                pincel = ("hollow", 0) if o[1] == 1 else ("solid", o[2])
            elif o[0] == "font":
                fonte = (o[1], o[2])
        elif funcao == 0x01F0:
            k = par[0]
            if k >= objetos or tabela[k] is None:
                recusar("object %d deleted, never made" % k)
            tabela[k] = None
        elif funcao == 0x0209:
            cor_texto = par[0] | par[1] << 16
        elif funcao == 0x012E:
            alinhamento = par[0]
        elif funcao == 0x0214:
            posicao = (s16(par[1]), s16(par[0]))
        elif funcao == 0x0213:
            destino = (s16(par[1]), s16(par[0]))
            if caneta[1] != 5:
                saida.append("line %d %d %d %d %d %d %d" % (posicao + destino + caneta))
            posicao = destino
        elif funcao in (0x0325, 0x0324):
            k = par[0]
            if len(par) < 1 + 2 * k:
                recusar("a polyline of %d points in %d words" % (k, len(par)))
            pts = " ".join("%d %d" % (s16(par[1 + 2 * i]), s16(par[2 + 2 * i])) for i in range(k))
            if funcao == 0x0325:
                if caneta[1] != 5:
                    saida.append("polyline %d %d %s" % (caneta[0], k, pts))
            else:
                b = "hollow" if pincel[0] == "hollow" else str(pincel[1])
                saida.append("polygon %d %s %d %s" % (caneta[0], b, k, pts))
        elif funcao in (0x041B, 0x0418):
            b = "hollow" if pincel[0] == "hollow" else str(pincel[1])
            saida.append("shape %s %d %d %d %d %s" % ("rect" if funcao == 0x041B else "ellipse", s16(par[3]), s16(par[2]),
                                                      s16(par[1]), s16(par[0]), b))
        elif funcao == 0x0817:
            ye, xe, ys, xs, b, r, t, l = [s16(v) for v in par[:8]]
            cx, cy = (l + r) / 2, (t + b) / 2
            raio = (r - l) / 2
            if abs((b - t) - (r - l)) > 1e-9:
                recusar("an arc of an ellipse %d x %d" % (r - l, b - t))
            a0 = math.atan2(ys - cy, xs - cx)
            a1 = math.atan2(ye - cy, xe - cx)
            if caneta[1] == 5:
                continue
            if abs(a0 - a1) < 1e-12:
                saida.append("circle %r %r %r %d" % (cx, cy, raio, caneta[0]))
            else:
                saida.append("arc %r %r %r %r %r %r %r ccw %d" % (cx, cy, raio, cx + raio * math.cos(a0),
                                                                 cy + raio * math.sin(a0), cx + raio * math.cos(a1),
                                                                 cy + raio * math.sin(a1), caneta[0]))
        elif funcao == 0x0521:
            k = par[0]
            texto = struct.pack("<%dH" % ((k + 1) // 2), *par[1:1 + (k + 1) // 2])[:k].decode("cp1252")
            y, x = s16(par[1 + (k + 1) // 2]), s16(par[2 + (k + 1) // 2])
            saida.append("text %d %d %d %d %d %d %s" % (x, y, alinhamento, fonte[0], fonte[1], cor_texto, texto))
        elif funcao == 0x0F43:
            saida.extend(imagem_esticada(dados, p - 2 * n + 6, par))
    if not fim:
        recusar("no end record")
    if maior != maior_lido:
        recusar("largest record %d words, the records' largest is %d" % (maior, maior_lido))
    saida.insert(1, "window %d %d %d" % (janela[0], janela[1], mapeamento))
    return saida


if __name__ == "__main__":
    print("\n".join(ler(sys.argv[1])))

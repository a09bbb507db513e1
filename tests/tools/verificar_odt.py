#!/usr/bin/env python3
"""Reads an OpenDocument text with Python's own zip and XML readers, apart
from the program's code, and checks it against the expectations given:

  verificar_odt.py FILE [--celula LABEL=VALUE]... [--sem TEXT]... [--tem TEXT]...
                        [--imagem WIDTHxHEIGHT | --sem-imagem]

--celula: a table row whose first cell's text is LABEL has VALUE as its
second cell's text (a line break inside a cell reads as "\\n", as the
escape in VALUE does). --sem: TEXT occurs nowhere in the document's text.
--tem: TEXT occurs in it. --imagem: one picture is embedded, listed in the
manifest, a PNG of that size in pixels. --sem-imagem: no picture at all.
Also checked always: "mimetype" is the first file, stored, and names an
ODF text; content.xml and the manifest are well-formed XML.
Exit 0 when every check holds; otherwise the failures on standard error."""
import struct
import sys
import xml.etree.ElementTree as ET
import zipfile

NS = {
    "office": "urn:oasis:names:tc:opendocument:xmlns:office:1.0",
    "text": "urn:oasis:names:tc:opendocument:xmlns:text:1.0",
    "table": "urn:oasis:names:tc:opendocument:xmlns:table:1.0",
    "draw": "urn:oasis:names:tc:opendocument:xmlns:drawing:1.0",
    "xlink": "http://www.w3.org/1999/xlink",
    "manifest": "urn:oasis:names:tc:opendocument:xmlns:manifest:1.0",
}
T = "{%s}" % NS["text"]


def texto(elemento):
    """The text of an element as a reader sees it: spaces, tabs and line
    breaks expanded, paragraphs joined by line breaks."""
    partes = []

    def andar(e, primeiro_paragrafo=[True]):
        if e.tag in (T + "p", T + "h"):
            if partes and not primeiro_paragrafo[0]:
                partes.append("\n")
            primeiro_paragrafo[0] = False
        if e.text and e.tag != T + "s":
            partes.append(e.text)
        for filho in e:
            if filho.tag == T + "s":
                partes.append(" " * int(filho.get(T + "c", "1")))
            elif filho.tag == T + "tab":
                partes.append("\t")
            elif filho.tag == T + "line-break":
                partes.append("\n")
            else:
                andar(filho, primeiro_paragrafo)
            if filho.tail:
                partes.append(filho.tail)

    andar(elemento, [True])
    return "".join(partes)


def main():
    args = sys.argv[1:]
    if not args:
        print(__doc__, file=sys.stderr)
        return 2
    caminho = args.pop(0)
    falhas = []
    with zipfile.ZipFile(caminho) as z:
        infos = z.infolist()
        if not infos or infos[0].filename != "mimetype":
            falhas.append("mimetype is not the first file")
        elif infos[0].compress_type != zipfile.ZIP_STORED:
            falhas.append("mimetype is compressed")
        elif z.read("mimetype") != b"application/vnd.oasis.opendocument.text":
            falhas.append("mimetype names %r" % z.read("mimetype"))
        conteudo = ET.fromstring(z.read("content.xml"))
        manifesto = ET.fromstring(z.read("META-INF/manifest.xml"))
        corpo = conteudo.find("office:body", NS)
        todo = texto(corpo)
        celulas = {}
        for linha in corpo.iter("{%s}table-row" % NS["table"]):
            cs = linha.findall("table:table-cell", NS)
            if len(cs) >= 2:
                celulas[texto(cs[0])] = texto(cs[1])
        imagens = [i.get("{%s}href" % NS["xlink"]) for i in corpo.iter("{%s}image" % NS["draw"])]
        listados = {e.get("{%s}full-path" % NS["manifest"]) for e in manifesto}
        while args:
            opcao = args.pop(0)
            if opcao == "--celula":
                rotulo, valor = args.pop(0).split("=", 1)
                valor = valor.replace("\\n", "\n")
                if celulas.get(rotulo) != valor:
                    falhas.append("cell %r holds %r, expected %r" % (rotulo, celulas.get(rotulo), valor))
            elif opcao == "--sem":
                t = args.pop(0)
                if t in todo:
                    falhas.append("%r is still in the text" % t)
            elif opcao == "--tem":
                t = args.pop(0).replace("\\n", "\n")
                if t not in todo:
                    falhas.append("%r is not in the text" % t)
            elif opcao == "--sem-imagem":
                if imagens:
                    falhas.append("pictures found: %r" % imagens)
            elif opcao == "--imagem":
                largura, altura = (int(v) for v in args.pop(0).split("x"))
                if len(imagens) != 1:
                    falhas.append("%d pictures, expected 1" % len(imagens))
                    continue
                nome = imagens[0]
                if nome not in listados:
                    falhas.append("%s is not in the manifest" % nome)
                dados = z.read(nome)
                if dados[:8] != b"\x89PNG\r\n\x1a\n":
                    falhas.append("%s is no PNG" % nome)
                    continue
                w, h = struct.unpack(">II", dados[16:24])
                if (w, h) != (largura, altura):
                    falhas.append("%s is %dx%d, expected %dx%d" % (nome, w, h, largura, altura))
            else:
                falhas.append("unknown option %s" % opcao)
    for f in falhas:
        print(f, file=sys.stderr)
    return 1 if falhas else 0


if __name__ == "__main__":
    sys.exit(main())

// A placeable metafile as an independent reader (tests/tools/ler_wmf.py)
// finds it: its header, and the lines, circles, arcs, chains and texts it
// draws, in its own units (y down).
#pragma once
#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/leitor_externo.h"

struct MetarquivoLido {
    int esquerda = 0, topo = 0, direita = 0, base = 0, polegada = 0;
    int largura = 0, altura = 0, mapeamento = 0, objetos = 0;
    struct Linha {
        int x0, y0, x1, y1;
        int32_t cor;
        int estilo, espessura;
    };
    // A circle has no ends; an arc runs counter-clockwise as seen, from
    // (x0, y0) to (x1, y1), both on the circle.
    struct Arco {
        bool circulo;
        double cx, cy, raio, x0, y0, x1, y1;
        int32_t cor;
    };
    struct Texto {
        int x, y, alinhamento, altura, escape;
        int32_t cor;
        std::string texto;
    };
    std::vector<Linha> linhas;
    std::vector<Arco> arcos;
    std::vector<std::vector<std::pair<int, int>>> polilinhas;
    std::vector<Texto> textos;
    // A bitmap record: where it lands, its raster operation, its bitmap's
    // header size, bits a pixel and size, and its pixels (RGB with red in
    // the high byte, rows from the top; only of a 24-bit bitmap).
    struct Imagem {
        int x = 0, y = 0, largura = 0, altura = 0;
        uint32_t operacao = 0;
        int cabecalho = 0, bits = 0, larguraDib = 0, alturaDib = 0;
        std::vector<uint32_t> pixels;
    };
    std::vector<Imagem> figuras;
    int poligonos = 0, formas = 0, imagens = 0;
};

// False, with the reader's words in `erro`, when the file is not a valid
// metafile or a line could not be read.
inline bool lerMetarquivo(const std::string& arquivo, MetarquivoLido& m, std::string& erro) {
    m = MetarquivoLido{};
    return lerLinhasDoLeitor("ler_wmf.py", arquivo, erro, [&](std::istringstream& campos) {
        std::string tipo;
        campos >> tipo;
        if (tipo == "bounds") {
            campos >> m.esquerda >> m.topo >> m.direita >> m.base >> m.polegada;
        } else if (tipo == "window") {
            campos >> m.largura >> m.altura >> m.mapeamento;
        } else if (tipo == "objects") {
            campos >> m.objetos;
        } else if (tipo == "line") {
            MetarquivoLido::Linha l{};
            campos >> l.x0 >> l.y0 >> l.x1 >> l.y1 >> l.cor >> l.estilo >> l.espessura;
            m.linhas.push_back(l);
        } else if (tipo == "circle" || tipo == "arc") {
            MetarquivoLido::Arco a{};
            a.circulo = tipo == "circle";
            campos >> a.cx >> a.cy >> a.raio;
            std::string sentido;
            if (!a.circulo) campos >> a.x0 >> a.y0 >> a.x1 >> a.y1 >> sentido;
            campos >> a.cor;
            m.arcos.push_back(a);
        } else if (tipo == "polyline") {
            int32_t cor = 0;
            int n = 0;
            campos >> cor >> n;
            std::vector<std::pair<int, int>> p(static_cast<size_t>(std::max(n, 0)));
            for (auto& [x, y] : p) campos >> x >> y;
            m.polilinhas.push_back(p);
        } else if (tipo == "text") {
            MetarquivoLido::Texto t{};
            campos >> t.x >> t.y >> t.alinhamento >> t.altura >> t.escape >> t.cor;
            campos.get();
            std::getline(campos, t.texto);
            m.textos.push_back(t);
            return true;
        } else if (tipo == "polygon") {
            ++m.poligonos;
            return true;
        } else if (tipo == "shape") {
            ++m.formas;
            return true;
        } else if (tipo == "picture") {
            ++m.imagens;
            MetarquivoLido::Imagem f;
            campos >> f.x >> f.y >> f.largura >> f.altura >> std::hex >> f.operacao >> std::dec >> f.cabecalho >>
                f.bits >> f.larguraDib >> f.alturaDib;
            m.figuras.push_back(f);
        } else if (tipo == "pixels") {
            size_t n = 0;
            campos >> n;
            if (m.figuras.empty()) return false;
            std::vector<uint32_t>& pixels = m.figuras.back().pixels;
            pixels.resize(n);
            campos >> std::hex;
            for (uint32_t& v : pixels) campos >> v;
        } else {
            return false;
        }
        return !campos.fail();
    });
}

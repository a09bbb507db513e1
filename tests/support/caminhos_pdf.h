// The stroked paths of a PDF page as an independent reader
// (tests/tools/caminhos_pdf.py) finds them, in millimetres of paper.
#pragma once
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/leitor_externo.h"

// One stroked subpath: how many straight and cubic pieces it has, and points
// along it from its start (millimetres from the page's top left, y down).
struct CaminhoPdf {
    int retas = 0, cubicas = 0;
    std::vector<std::pair<double, double>> pontos;
};

// The paths of the first page in drawing order; false, with the reader's
// words in `erro`, when it could not read them.
inline bool lerCaminhosPdf(const std::string& pdf, std::vector<CaminhoPdf>& caminhos, std::string& erro) {
    return lerLinhasDoLeitor("caminhos_pdf.py", pdf, erro, [&](std::istringstream& campos) {
        std::string tipo;
        CaminhoPdf c;
        campos >> tipo >> c.retas >> c.cubicas;
        if (!campos || tipo != "path") return false;
        for (double x, y; campos >> x >> y;) c.pontos.emplace_back(x, y);
        caminhos.push_back(std::move(c));
        return true;
    });
}

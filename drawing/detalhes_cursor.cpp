// Which detail view a sketch point falls in: the inset circle (negative
// number) or the region it magnifies (positive), by the display state.
#include "drawing/detalhes_cursor.h"

#include <cmath>

#include "model/documento.h"
#include "model/selecao.h"
#include "drawing/exibicao.h"
#include "drawing/grade.h"
#include "drawing/transformacoes.h"

int32_t detalheNoPonto(double x, double y) {
    if (!botoesExibicao.detalhes || desenhoNaJanelaPrincipal[1]) return 0;
    const Documento& d = documentoAtual;
    for (int32_t n = 1; n <= d.numDetalhes() && n < static_cast<int32_t>(d.detalhes.size()); ++n) {
        const Detalhe& v = d.detalhes[static_cast<size_t>(n)];
        const double r = std::fabs(v.circulo.raio);
        if (std::hypot(x - v.circulo.x, y - v.circulo.y) - r < toleranciaSelecao) return -n;
        // A view of scale 0 has no region to be in.
        if (v.ampliacao == 0) continue;
        if (std::hypot(x - v.ponto.x, y - v.ponto.y) <= std::fabs(r / v.ampliacao))
            return detalheSobCursor != 0 ? -n : n;
    }
    return 0;
}


int32_t detalheNoCursor() {
    if (!botoesExibicao.detalhes) return 0;
    return detalheNoPonto(cursorElementos[0].x, cursorElementos[0].y);
}

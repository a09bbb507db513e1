// The whole-drawing and whole-layer transforms of the stored records.
#include "kernel/profiles/transformacoes_desenho.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "kernel/geometry/conjuntos.h"
#include "kernel/geometry/indice_elementos.h"
#include "kernel/profiles/perfis.h"
#include "kernel/profiles/poligonos.h"
#include "kernel/profiles/transformacoes.h"
#include "model/documento.h"

namespace {

// Applies `mudar` to every point, line and circle record of the document and
// brings the derived boxes and polygons up to date.
template <typename Mudar>
void transformarDocumento(Mudar mudar) {
    auto mudarElemento = [&mudar](Elemento& e) {
        if (e.tipo >= tipoPonto && e.tipo <= tipoCirculo) mudar(e);
    };
    // The count is held between 0 and the list's size, so a count of 12 on 8 elements changes 8
    // and a negative one changes none.
    auto lista = [&mudarElemento](std::vector<Elemento>& elementos, int32_t quantidade) {
        const int32_t n = std::clamp<int32_t>(quantidade, 0, static_cast<int32_t>(elementos.size()));
        for (int32_t i = 0; i < n; ++i) mudarElemento(elementos[static_cast<size_t>(i)]);
    };
    Documento& d = documentoAtual;
    for (auto* tabela : {&d.tabelaPontos, &d.tabelaLinhas, &d.tabelaCirculos})
        for (size_t i = 1; i < tabela->size(); ++i) mudarElemento((*tabela)[i]);
    // The index was filed from the old positions, so it must be dropped once the tables have
    // moved.
    indiceElementos::esquecer();
    for (auto [k, p] : d.tabelaPerfis.faixa(1, static_cast<int64_t>(d.tabelaPerfis.size()))) {
        if (p.elementosAtivos == 0 && p.auxiliaresAtivos == 0) continue;
        // A negative count still moves its elements by magnitude (-5 moves five), but the check
        // below then leaves that profile's boxes and polygon alone.
        lista(p.elementos, std::abs(p.elementosAtivos));
        lista(p.auxiliares, p.auxiliaresAtivos);
        if (p.elementosAtivos <= 0) continue;
        atualizarCaixasPerfil(p);
        // The polygon is rebuilt from the stored profile, so this has to follow the change of its
        // elements.
        calcularPoligonoPerfil(static_cast<int32_t>(k));
    }
    for (size_t k = 1; k < d.tabelaConjuntos.size(); ++k) {
        ConjuntoPontos& c = d.tabelaConjuntos[k];
        if (c.numPontos <= 0) continue;
        lista(c.pontos, c.numPontos);
        calcularCaixaConjunto(static_cast<int32_t>(k));
    }
    for (size_t k = 1; k < d.tabelaCotas.size(); ++k) {
        Cota& c = d.tabelaCotas[k];
        if (c.nome.empty()) continue;
        mudarElemento(c.elemento1);
        mudarElemento(c.elemento2);
    }
    for (size_t k = 1; k < d.pontosEntrada.size(); ++k) mudarElemento(d.pontosEntrada[k].ponto);
}

}  // namespace

// The new origin goes in as the reference point, which is subtracted: with (10, 5), a point at
// (12, 5) ends at (2, 0).
void moverOrigemDesenho(double dx, double dy) {
    transformarDocumento([dx, dy](Elemento& e) { transformarElemento(e, 0, dx, dy, 0, 0, 1, 1, 1, 1); });
}

void girarDesenho(double angulo) {
    transformarDocumento([angulo](Elemento& e) { transformarElemento(e, angulo, 0, 0, 0, 0, 1, 1, 1, 1); });
}

// Equal factors on both axes keep circles circular: a factor of 2 takes radius 5 to sqrt(2 * 2) *
// 5 = 10.
void escalarDesenho(double fator) {
    transformarDocumento([fator](Elemento& e) { transformarElemento(e, 0, 0, 0, 0, 0, fator, fator, 1, 1); });
}

// The shift comes before the turn: with (px, py) = (10, 0) and a quarter turn, (12, 0) becomes (2,
// 0) and then (0, 2).
void transformarCamada(double camada, double angulo, double px, double py) {
    // Comparing as doubles keeps a fractional code such as 2.5 from being cut down to layer 2.
    auto daCamada = [camada](int32_t layer) { return static_cast<double>(layer) == camada; };
    auto transformar = [&](Elemento& e) { transformarElemento(e, angulo, px, py, 0, 0, 1, 1, 1, 1); };
    Documento& d = documentoAtual;
    // Slots whose number is 0 are passed over, whatever layer they carry.
    for (auto* tabela : {&d.tabelaPontos, &d.tabelaLinhas, &d.tabelaCirculos})
        for (size_t i = 1; i < tabela->size(); ++i)
            if (Elemento& e = (*tabela)[i]; e.numero != 0 && daCamada(e.layer)) transformar(e);
    indiceElementos::esquecer();
    // Numbers of the profiles whose elements moved; only these need a new polygon, made after the
    // boxes are refreshed.
    std::vector<int32_t> movidos;
    for (auto [k, p] : d.tabelaPerfis.faixa(1, static_cast<int64_t>(d.tabelaPerfis.size()))) {
        if (!daCamada(p.layer)) continue;
        for (int32_t i = 0; i < p.elementosAtivos && i < static_cast<int32_t>(p.elementos.size()); ++i)
            transformar(p.elementos[static_cast<size_t>(i)]);
        if (p.elementosAtivos > 0) movidos.push_back(static_cast<int32_t>(k));
    }
    for (auto [k, p] : d.tabelaPerfis.faixa(1, static_cast<int64_t>(d.tabelaPerfis.size())))
        if (p.elementosAtivos > 0) atualizarCaixasPerfil(p);
    // The containment tests (the cut's holes, the nesting) read the
    // polygons: a moved profile's polygon goes with it.
    for (const int32_t k : movidos) calcularPoligonoPerfil(k);
    for (size_t k = 1; k < d.tabelaConjuntos.size(); ++k) {
        ConjuntoPontos& c = d.tabelaConjuntos[k];
        if (daCamada(c.layer))
            for (int32_t i = 0; i < c.numPontos && i < static_cast<int32_t>(c.pontos.size()); ++i)
                transformar(c.pontos[static_cast<size_t>(i)]);
    }
    // Sets on every layer get their box again here, up to the highest set number or the table's
    // end, whichever comes first; a set without points keeps the box it has.
    for (int32_t k = 1; k <= d.maiorNumeroConjunto && k < static_cast<int32_t>(d.tabelaConjuntos.size()); ++k)
        if (d.tabelaConjuntos[static_cast<size_t>(k)].numPontos > 0) calcularCaixaConjunto(k);
}

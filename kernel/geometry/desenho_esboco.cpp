// What the kernel hands the sketch to draw (see desenho_esboco.h).
#include "kernel/geometry/desenho_esboco.h"

#include <unordered_set>
#include <utility>

#include "kernel/geometry/elementos.h"
#include "kernel/profiles/perfis.h"
#include "model/documento.h"
#include "model/parametros_sistema.h"

namespace servicosGeometria {

void desenharPublicacao(const Publicacao& publicacao, Esboco& esboco) {
    if (publicacao.redesenhoInteiro) return;
    const Documento& d = documentoAtual;
    // The objects other than elements already drawn, by kind and number: a
    // line that changes one twice draws it once, as it ends.
    std::unordered_set<int64_t> desenhados;
    for (const Alteracao& a : publicacao.alteracoes) {
        if (!a.desenhar || a.mudanca == Mudanca::removido) continue;
        if (a.tipo == alteracaoFigura) {
            // A figure has no slot and no colour of its own: an arc in the
            // circles' colour, anything else in the lines'.
            if (a.numero >= 0 && static_cast<size_t>(a.numero) < publicacao.figuras.size()) {
                const Elemento& e = publicacao.figuras[static_cast<size_t>(a.numero)];
                esboco.desenharElemento(e, parametrosSistema.coresSistema[e.tipo == tipoCirculo ? 3 : 2]);
            }
            continue;
        }
        if (a.tipo >= tipoPonto && a.tipo <= tipoCirculo) {
            // A slot freed or taken again later in the line is not drawn as it was.
            const Elemento* e = elementoDaTabela(a.tipo, a.numero);
            if (e && e->numero == a.numero)
                esboco.desenharElemento(*e, parametrosSistema.coresSistema[static_cast<size_t>(a.tipo)]);
            continue;
        }
        if (a.numero < 1 || !desenhados.insert(int64_t{a.tipo} << 32 | a.numero).second) continue;
        const size_t n = static_cast<size_t>(a.numero);
        if (a.tipo == alteracaoPerfil) {
            if (n < d.tabelaPerfis.size() && d.tabelaPerfis[n].elementosAtivos > 0) esboco.desenharPerfil(a.numero);
        } else if (a.tipo == alteracaoConjunto) {
            if (n < d.tabelaConjuntos.size() && d.tabelaConjuntos[n].numPontos > 0) esboco.desenharConjunto(a.numero);
        } else if (a.tipo == alteracaoCota) {
            if (n < d.tabelaCotas.size() && !d.tabelaCotas[n].nome.empty()) esboco.desenharCota(a.numero);
        }
    }
}

}  // namespace servicosGeometria

namespace {

void desenharDaMarca(int32_t marca, servicosGeometria::Esboco& esboco) {
    const Documento& d = documentoAtual;
    for (int32_t tipo = tipoPonto; tipo <= tipoCirculo; ++tipo)
        for (int32_t i = maiorNumeroDeElementos(tipo); i >= 1; --i)
            if (const Elemento* e = elementoDaTabela(tipo, i); e && e->marca == marca) esboco.desenharElemento(*e, 0);
    for (const int32_t i : perfisGuardadosDecrescentes()) {
        const Perfil& p = d.tabelaPerfis[static_cast<size_t>(i)];
        if (p.marca == marca && p.elementosAtivos > 0) esboco.desenharPerfil(i);
    }
    const int32_t conjuntos =
        std::min<int32_t>(d.maiorNumeroConjunto, static_cast<int32_t>(d.tabelaConjuntos.size()) - 1);
    for (int32_t i = conjuntos; i >= 1; --i)
        if (d.tabelaConjuntos[static_cast<size_t>(i)].marca == marca) esboco.desenharConjunto(i);
    // A stored dimension never carries the temporary mark.
    if (marca == marcaTemporaria) return;
    for (int32_t i = 1; i <= d.maiorNumeroCota && i < static_cast<int32_t>(d.tabelaCotas.size()); ++i) {
        const Cota& c = d.tabelaCotas[static_cast<size_t>(i)];
        if (c.marca == marca && !c.nome.empty()) esboco.desenharCota(i);
    }
}

}  // namespace

void desenharGeometriaDaLinha(int32_t marcaDada) {
    if (servicosGeometria::Esboco* esboco = servicosGeometria::esboco)
        desenharDaMarca(marcaDada == 0 ? marcaTemporaria : marcaDada, *esboco);
}

void enquadrarGeometriaDaLinha(int32_t marca) {
    servicosGeometria::Esboco* esboco = servicosGeometria::esboco;
    if (!esboco) return;  // no view to fit
    esboco->iniciarLimites();
    esboco->definirCalculandoLimites(true);
    desenharGeometriaDaLinha(marca);
    double xMin, yMin, xMax, yMax;
    esboco->obterLimites(xMin, yMin, xMax, yMax);
    if (xMin == valorAusente)
        esboco->ampliarJanela(-160, -120, 160, 120);
    else
        esboco->ampliarJanela(xMin, yMin, xMax, yMax);
    esboco->definirCalculandoLimites(false);
    desenharGeometriaDaLinha(marca);
}

// A test's document tree and sketch: made the main window's tree and the
// stores' sketch, and given each published line's nodes and drawings by the
// stores' change journal, as the wiring does at start-up.
#pragma once
#include "kernel/geometry/desenho_esboco.h"
#include "kernel/geometry/diario_alteracoes.h"
#include "kernel/geometry/servicos_geometria.h"
#include "statements/display/arvore_documento.h"

inline void usarArvoreDocumento(plataforma::Arvore* arvore) {
    arvoreDocumento = arvore;
    if (arvore) observarAlteracoes(aplicarAlteracoesNaArvore);
}

// The view's drawing observer over the test's sketch.
inline void desenharNoEsbocoDoTeste(const Publicacao& publicacao) {
    if (servicosGeometria::esboco) servicosGeometria::desenharPublicacao(publicacao, *servicosGeometria::esboco);
}

inline void usarEsbocoDoTeste(servicosGeometria::Esboco* esboco) {
    servicosGeometria::esboco = esboco;
    if (esboco) observarAlteracoes(desenharNoEsbocoDoTeste);
}

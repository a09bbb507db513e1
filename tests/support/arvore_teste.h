// A test's document tree: made the main window's tree and given its nodes by
// the stores' change journal, as the wiring does at start-up.
#pragma once
#include "kernel/geometry/diario_alteracoes.h"
#include "windows/view/arvore_documento.h"

inline void usarArvoreDocumento(plataforma::Arvore* arvore) {
    arvoreDocumento = arvore;
    if (arvore) observarAlteracoes(aplicarAlteracoesNaArvore);
}

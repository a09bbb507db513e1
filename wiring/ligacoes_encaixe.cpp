// The nesting statements' connections: the profile store's notice of a
// deleted profile.
#include "wiring/ligacoes_encaixe.h"

#include "statements/nesting/aplicacao.h"
#include "statements/nesting/repeticao.h"
#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <optional>
#include <string>
#include <vector>
#include "kernel/geometry/conjuntos.h"
#include "kernel/geometry/elementos.h"
#include "kernel/geometry/formatacao.h"
#include "kernel/nucleo/nucleo_construcoes.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "kernel/profiles/perfis.h"
#include "language/argumentos.h"
#include "language/interpretador.h"
#include "language/linha.h"
#include "model/documento.h"
#include "statements/geometry/operacoes_elementos.h"
#include "statements/nesting/banco_perfis.h"
#include "statements/nesting/colisoes.h"
#include "kernel/profiles/offset.h"
#include "statements/profiles/pecas.h"
#include "kernel/profiles/transformacoes.h"
#include "statements/technology/estado_cl.h"
#include "texts/erros.h"
#include "texts/texto.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"

// Puts retirarPerfilDaColocacao behind the profile store's aoCancelarPerfil hook. No placement is
// touched at this point: the assignment just stores the function, and its work is done when the
// hook is called. Calling this again leaves the same connection.
void ligarAplicacao() {
    // The function itself is assigned, with no wrapper between, so its parameters and the hook's
    // must stay compatible when either one changes.
    servicosPerfis::aoCancelarPerfil = retirarPerfilDaColocacao;
}

// The technology's connections: the profile and set stores write their cutting
// records through it.
#include "wiring/ligacoes_tecnologia.h"

#include "statements/technology/arquivos_trabalho.h"
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include "kernel/geometry/conjuntos.h"
#include "kernel/geometry/formatacao.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "kernel/profiles/perfis.h"
#include "language/interpretador.h"
#include "language/parametros.h"
#include "model/documento.h"
#include "model/parametros_sistema.h"
#include "platform/arquivos.h"
#include "platform/arquivos_numerados.h"
#include "statements/settings/arquivo_configuracao.h"
#include "statements/technology/contorno_cl.h"
#include "statements/technology/corte_cadeia.h"
#include "statements/technology/estado_cl.h"
#include "statements/technology/esvaziamento.h"
#include "statements/technology/executor_tecnologia.h"
#include "texts/erros.h"
#include "texts/ini_sistema.h"

// Connects the store hooks to the cutting records and to the cutting state. Two hooks write
// records and two answer from estadoCorte, which is read when they are called, so later changes to
// it are seen.
void ligarTecnologia() {
    servicosPerfis::gravarPerfilPRF3 = [](const Perfil& perfil, int32_t numero) {
        // The work file is named here because the hook's caller passes just the profile and its
        // number.
        gravarRegistrosPerfil(arquivoPRF3, perfil, numero);
    };
    servicosConjuntos::gravarConjuntoArquivo = [](int32_t numero) { gravarRegistrosConjunto(numero); };
    servicosConjuntos::primeiroRegistroConjunto = [](int32_t numero) {
        // The range test guards the index. With 5 rows, number 4 gives the first value of row 4,
        // while 0, 5 and -1 give 0.
        return numero >= 1 && static_cast<size_t>(numero) < estadoCorte.registrosConjuntos.size()
                   ? estadoCorte.registrosConjuntos[static_cast<size_t>(numero)][0]
                   : 0;
    };
    servicosConjuntos::espessuraChapa = [] { return estadoCorte.espessuraChapa; };
}

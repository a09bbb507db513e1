// The profile statements' connections: the hooks the profile store waits for.
#include "wiring/ligacoes_perfis.h"

#include "statements/profiles/dois_perfis.h"
#include "statements/profiles/formas_padrao.h"
#include "statements/profiles/instrucoes_curtas.h"
#include "statements/profiles/inversao.h"
#include "statements/profiles/copia_perfil.h"
#include "statements/profiles/operacoes_perfis.h"
#include "statements/profiles/pontos_parada.h"
#include "statements/profiles/pontos_perfis.h"
#include "kernel/profiles/transformacoes.h"
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <deque>
#include <string>
#include <vector>
#include "kernel/geometry/conjuntos.h"
#include "kernel/geometry/elementos.h"
#include "kernel/geometry/formatacao.h"
#include "kernel/nucleo/nucleo.h"
#include "kernel/nucleo/nucleo_construcoes.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "kernel/nucleo/nucleo_projecoes.h"
#include "kernel/nucleo/nucleo_testes.h"
#include "kernel/nucleo/tolerancias.h"
#include "kernel/profiles/ajuste_arcos.h"
#include "kernel/profiles/contencao.h"
#include "kernel/profiles/limpeza.h"
#include "kernel/profiles/niveis_contornos.h"
#include "kernel/profiles/pecas_elemento.h"
#include "kernel/profiles/perfis.h"
#include "kernel/profiles/pontos_intersecao.h"
#include "language/consultas_geometricas.h"
#include "language/funcoes_formula.h"
#include "language/interpretador.h"
#include "language/interrupcao.h"
#include "language/linha.h"
#include "language/parametros.h"
#include "language/servicos_janelas.h"
#include "model/angulos.h"
#include "model/documento.h"
#include "model/parametros_sistema.h"
#include "statements/geometry/entrada_pontos.h"
#include "statements/nesting/aplicacao.h"
#include "statements/profiles/atributos.h"
#include "statements/profiles/booleanas.h"
#include "statements/profiles/cantos.h"
#include "statements/profiles/comando_pf.h"
#include "statements/profiles/entradas.h"
#include "statements/profiles/escala.h"
#include "statements/profiles/formas_circulares.h"
#include "statements/profiles/formas_curvas.h"
#include "statements/profiles/formas_elipse.h"
#include "statements/profiles/formas_espiral.h"
#include "statements/profiles/formas_internas.h"
#include "statements/profiles/formas_poligono.h"
#include "statements/profiles/formas_pontos.h"
#include "statements/profiles/formas_texto.h"
#include "statements/profiles/hachura.h"
#include "kernel/profiles/offset.h"
#include "statements/profiles/perfis_angulados.h"
#include "statements/profiles/repeticao.h"
#include "statements/profiles/secoes_catalogo.h"
#include "statements/settings/arquivo_configuracao.h"
#include "texts/erros.h"
#include "texts/texto.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "vocabulary/palavras_tecnologia.h"

// Installs the hook through which hatch lines are worked out for a profile known by its number.
// The hook looks the number up in the current document's profile table and hands the entry found
// there to calcularLinhasHachura. Installing it computes nothing and needs no profile to exist
// yet, since the table is read at each call.
void ligarOperacoesPerfis() {
    // The hook returns nothing, so a number without a table entry is passed over silently and the
    // caller gets no sign of it.
    servicosPerfis::gerarLinhasHachura = [](int32_t numero) {
        // Taken by reference, so the calculation is given the document's own entry and not one in
        // a copied table. It is fetched anew in each call because a session reset replaces the
        // document's contents, and with them the table's size.
        auto& tabela = documentoAtual.tabelaPerfis;
        // Entry 0 is refused, and the last valid number is the size less one: with 4 entries, 1 to
        // 3 pass while 0, 4 and -1 do nothing. An empty table lets no number through. The test
        // must come before the cast to size_t, which would turn a negative number into a huge
        // index.
        if (numero >= 1 && numero < static_cast<int32_t>(tabela.size()))
            calcularLinhasHachura(tabela[static_cast<size_t>(numero)]);
    };
}

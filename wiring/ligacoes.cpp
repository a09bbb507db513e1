// The connections of the stores' and statements' hooks to the language, and
// of the set and profile tables to expressions, queries and the PF command.
#include "wiring/ligacoes.h"
#include "wiring/ligacoes_perfis.h"
#include "wiring/ligacoes_encaixe.h"

#include <cmath>

#include "statements/exchange/cotas.h"
#include "statements/exchange/detalhes.h"
#include "statements/profiles/dois_perfis.h"
#include "statements/profiles/instrucoes_curtas.h"
#include "statements/profiles/pontos_entrada.h"
#include "statements/profiles/pontos_parada.h"
#include "statements/profiles/pontos_perfis.h"
#include "kernel/geometry/conjuntos.h"
#include "statements/geometry/operacoes_elementos.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "statements/geometry/instrucoes_geometria.h"
#include "language/consultas_geometricas.h"
#include "statements/profiles/formas_padrao.h"
#include "statements/language/camadas.h"
#include "statements/profiles/inversao.h"
#include "statements/profiles/operacoes_perfis.h"
#include "statements/profiles/pecas.h"
#include "kernel/profiles/transformacoes.h"
#include "statements/nesting/aplicacao.h"
#include "model/parametros_sistema.h"
#include "kernel/geometry/servicos_geometria.h"
#include "language/variaveis.h"
#include "windows/editor/execucao_programa.h"
#include "windows/editor/texto_programa.h"
#include "model/documento.h"
#include "kernel/profiles/perfis.h"
#include "language/funcoes_formula.h"
#include "language/interpretador.h"
#include "vocabulary/celulas_palavras.h"
#include "language/interrupcao.h"
#include "vocabulary/palavras_chave.h"
#include "language/parametros.h"
#include "language/servicos_linha.h"


void ligarLinguagemAGeometria() {
    // The variables window writes edited values back into their bracket
    // lines of the program and runs it again.
    namespace sv = servicosVariaveis;
    sv::textoLinhaPrograma = [](int32_t numero) {
        const Programa& programa = documentoAtual.programa;
        if (numero < 1 || numero > programa.numLinhas || static_cast<size_t>(numero) >= programa.linhas.size())
            return std::string();
        return programa.linhas[static_cast<size_t>(numero)].texto.str();
    };
    sv::substituirLinhaDoPrograma = [](int32_t numero, const std::string& texto) {
        std::string novo = texto;
        substituirLinhaNoEditor(numero, novo, true);
    };
    sv::executarPrograma = [] { executarPrograma(-1, true); };
    // The set table joins the searches by mark and the references of
    // expressions.
    ligarConjuntos();
    // The profile table joins them too, with the queries and the centre
    // statements that read profiles.
    ligarPerfis();
    // Dimensions: deletion by number and by mark, their copy to a layer.
    ligarCotas();
    ligarPecas();
    // The apply statement's expansion and the placements' deletion.
    ligarAplicacao();
    // Offsets, AJUSTAR, meeting points, junction arcs and containment.
    ligarOperacoesPerfis();
    servicosConsultas::criarPontoPorInstrucao = [](LinhaPrograma& linha, std::string& nome, bool mostrarErros) {
        return definirPonto(linha, nome, mostrarErros);
    };
    servicosPerfis::progresso = [](int32_t atual, int32_t total) { return atualizarProgresso(atual, total, false); };
    servicosPerfis::verificarInterrupcao = [] { verificarInterrupcao(); };
    servicosPerfis::executarInstrucao = [](const std::string& texto, int32_t modo) { executarLinha(texto, modoDaLinha(modo)); };
}

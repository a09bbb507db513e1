// The language's answers to the geometry's service hooks.
#include "language/ligacoes.h"

#include <cmath>

#include "exchange/detalhes.h"
#include "geometry/conjuntos.h"
#include "geometry/servicos_geometria.h"
#include "geometry/variaveis.h"
#include "language/execucao_programa.h"
#include "language/texto_programa.h"
#include "texts/documento.h"
#include "profiles/perfis.h"
#include "language/interpretador.h"
#include "language/palavras_chave.h"
#include "language/parametros.h"
#include "language/servicos_linha.h"

void ligarLinguagemAGeometria() {
    namespace sg = servicosGeometria;
    sg::palavraChave = [](int32_t linha, int32_t coluna) { return palavraChave(linha, coluna); };
    sg::linhaDefinicao = [] { return interpretador.linhaDefinicao; };
    sg::textoLinhaAtual = [] { return interpretador.linhaAtual.texto; };
    sg::executandoPrograma = [] { return interpretador.executandoPrograma; };
    sg::avaliarExpressao = [](std::string& texto) {
        return static_cast<int32_t>(std::lround(avaliarExpressao(texto, true)));
    };
    sg::tamanhoIdentificador = [](const std::string& texto) { return calcularTamanhoIdentificador(texto); };
    sg::validarParametro = [](sg::Argumento& argumento, int32_t coluna, int32_t linha) {
        Token token;
        token.nome = argumento.prefixo;
        token.valor = argumento.valor;
        token.texto = argumento.texto;
        const bool aceito = validarParametro(token, coluna, linha, false);
        argumento.valor = token.valor;
        return aceito;
    };
    // The variables window writes edited values back into their bracket
    // lines of the program and runs it again.
    namespace sv = servicosVariaveis;
    sv::textoLinhaPrograma = [](int32_t numero) {
        const Programa& programa = documentoAtual.programa;
        if (numero < 1 || numero > programa.numLinhas || static_cast<size_t>(numero) >= programa.linhas.size())
            return std::string();
        return programa.linhas[static_cast<size_t>(numero)].texto;
    };
    sv::substituirLinhaNoEditor = [](int32_t numero, const std::string& texto) {
        std::string novo = texto;
        substituirLinhaNoEditor(numero, novo, true);
    };
    sv::executarPrograma = [] { executarPrograma(-1, true); };
    // The set table joins the searches by mark and the references of
    // expressions.
    ligarConjuntos();
    // The profile table joins them too, with the queries, the centre
    // statements and the delete and mirror statements that read profiles.
    ligarPerfis();
    // Detail views are deleted by number like the other objects.
    ligarDetalhes();
}

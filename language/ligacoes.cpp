// The language's answers to the geometry's service hooks.
#include "language/ligacoes.h"

#include <cmath>

#include "geometry/conjuntos.h"
#include "geometry/servicos_geometria.h"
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
    // The set table joins the searches by mark and the references of
    // expressions.
    ligarConjuntos();
    // The profile table joins them too, with the queries, the centre
    // statements and the delete and mirror statements that read profiles.
    ligarPerfis();
}

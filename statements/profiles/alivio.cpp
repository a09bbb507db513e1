// The corner relief statement.
#include "statements/profiles/alivio.h"

#include <cmath>
#include <string>
#include <vector>

#include "kernel/geometry/formatacao.h"
#include "kernel/nucleo/nucleo.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "language/interpretador.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "model/angulos.h"
#include "model/documento.h"
#include "model/parametros_sistema.h"
#include "kernel/profiles/apoio_operacoes.h"
#include "kernel/profiles/limpeza.h"
#include "kernel/profiles/perfis.h"
#include "texts/erros.h"
#include "texts/codigo_mensagem.h"

namespace {

constexpr CodigoMensagem erroElementoInexistente{1};
constexpr CodigoMensagem erroDefinicao{2};
constexpr CodigoMensagem erroPerfilAberto{42};
constexpr double ausente = 999999;
constexpr ModoLinha modoSemGravar = ModoLinha::executar;
constexpr int32_t casas = 9;

std::string pf(int32_t n) { return palavraChave(kw::ELEM_PF) + std::to_string(n); }

// The relief circle of one corner as a circle profile under the first free
// number, which is returned (0 when there is no corner or the statement
// failed; `falha` then holds its code).
int32_t aliviarCanto(const Elemento& e, const Elemento& f, double s, double raio, double folga, CodigoMensagem& falha) {
    const double theta = calcularAnguloEntreElementos(e, f);
    if (std::fabs(theta) <= 0.001) return 0;
    const double rho = s * std::fabs((raio - folga) * std::sin((piSistema - theta) / 2));
    Elemento tangente;
    if (rho == 0 || criarCirculoTangenteDoisElementos(e, f, tangente, rho, 1) != 0) return 0;
    Elemento fim;
    obterPontoDoElemento(2, e, fim);
    const double angulo = theta / 2 + calcularAnguloTangenteNoPonto(e, fim) + piSistema / 2;
    const int32_t c = obterPrimeiroPerfilLivre();
    // Written with enough digits that the circle stands where it was found.
    const std::string texto = pf(c) + "," + palavraChave(kw::FORMA_CIR) + "," + palavraChave(kw::CIL_D) +
                              formatarComprimento(2 * raio, casas) + "," + palavraChave(kw::ENT_A) +
                              formatarAngulo(angulo, casas) + ",(" + formatarComprimento(tangente.x, casas) + "," +
                              formatarComprimento(tangente.y, casas) + ")";
    falha = executarLinhaComposta(texto, modoSemGravar);
    return falha == 0 && existePerfil(c) ? c : 0;
}

// The relief of one profile: its circles (kept in `circulos` for the clean-up)
// and the union. 0, or the failure code after it was reported.
CodigoMensagem aliviarPerfil(LinhaPrograma& linha, int32_t n, double raio, double folga, bool cancelar,
                      std::vector<int32_t>& circulos) {
    if (!existePerfil(n) || n < 1) {
        reportarErro(erroElementoInexistente, linha.texto, pf(n), "", true);
        return 1;
    }
    Perfil p = std::as_const(documentoAtual.tabelaPerfis)[static_cast<size_t>(n)];
    removerPontosPerfil(p);
    if (!testarPerfilFechado(p)) {
        reportarErro(erroPerfilAberto, linha.texto, pf(n), "", true);
        return 1;
    }
    const double s = calcularAreaPerfil(p) < 0 ? -1 : 1;
    const size_t primeiro = circulos.size();
    const int32_t total = emUso(p);
    // The corner of element i is its joint with its successor; the walk ends
    // back at element 0 (or where a chain ends).
    for (int32_t i = 0, passos = 0; passos < total; ++passos) {
        const int32_t j = p.elementos[static_cast<size_t>(i)].marca;
        if (j < 0 || j >= total) break;
        CodigoMensagem falha;
        const int32_t c = aliviarCanto(p.elementos[static_cast<size_t>(i)], p.elementos[static_cast<size_t>(j)], s,
                                       raio, folga, falha);
        if (falha != 0) return falha;
        if (c != 0) circulos.push_back(c);
        if (j < 1) break;
        i = j;
    }
    if (circulos.size() == primeiro) {
        reportarErro(erroDefinicao, linha.texto, pf(n), "", true);
        return erroDefinicao;
    }
    const int32_t resultado = cancelar ? n : obterPrimeiroPerfilLivre();
    std::string uniao = pf(resultado) + "," + palavraChave(kw::PFOP_SOMA) + "," + pf(n);
    for (size_t k = primeiro; k < circulos.size(); ++k) uniao += "," + pf(circulos[k]);
    const CodigoMensagem falha = executarLinhaComposta(uniao, modoSemGravar);
    if (falha != 0) return falha;
    // The settings' relief offset grows the result outwards: to the right of
    // an anticlockwise outline, to the left of a clockwise one.
    const double offset = parametrosSistema.offsetAlivio;
    if (!(offset > 0) || !existePerfil(resultado)) return 0;
    const double sentido = calcularAreaPerfil(documentoAtual.tabelaPerfis[static_cast<size_t>(resultado)]) < 0 ? -1 : 1;
    const std::string paralelo = pf(resultado) + "," + palavraChave(kw::PFOP_OFFSET) +
                                 formatarComprimento(sentido * offset, 3) + "," + pf(resultado) + ", " +
                                 palavraChave(kw::NA);
    return executarLinhaComposta(paralelo, modoSemGravar);
}

}  // namespace

CodigoMensagem executarALIVIO(LinhaPrograma& linha) {
    const double raio = std::fabs(linha.token(1).valor);
    double folga = 0;
    bool cancelar = false;
    std::vector<int32_t> perfis;
    for (int32_t k = 2; k <= linha.tokensEmUso; ++k) {
        const Token& t = linha.token(k);
        if (ehPalavraChave(t, kw::ELEM_PF)) perfis.push_back(static_cast<int32_t>(std::nearbyint(t.valor)));
        else if (ehPalavraChave(t, kw::PFOP_OFFSET)) folga = t.valor < ausente ? std::fabs(t.valor) : 0;
        else if (ehPalavraChave(t, kw::CANC)) cancelar = true;
    }
    // A relief needs a circle that reaches beyond the corner from inside it.
    if (!(raio > 0) || !(raio < ausente) || !(folga < raio)) {
        reportarErro(erroDefinicao, linha.texto, linha.token(1).texto, "", true);
        return erroDefinicao;
    }
    std::vector<int32_t> circulos;
    CodigoMensagem resultado;
    for (int32_t n : perfis) {
        resultado = aliviarPerfil(linha, n, raio, folga, cancelar, circulos);
        if (resultado != 0) break;
    }
    // The relief circles are working profiles only.
    for (int32_t c : circulos) cancelarPerfil(c);
    return resultado;
}

// The placement statements the interactive nesting composes and runs, the
// margin it keeps and the grid it proposes.
#include "statements/nesting/colocacao_interativa.h"
#include "statements/settings/tabela_maquinas.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "kernel/geometry/formatacao.h"
#include "language/interpretador.h"
#include "language/intervalos.h"
#include "model/documento.h"
#include "statements/nesting/aplicacao.h"
#include "statements/technology/estado_cl.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"

namespace {

// Composes the text of a placement statement from the shared estadoAplicacao, runs it, and works
// out the gap between parts and the step and count of a repeat grid. executarColocacaoPeca first
// adds the position to the document's list, then has montarComandoColocacao build the line and
// hands it to the interpreter, taking the position back out if that fails. The margin functions
// read estadoCorte and the thickness table, falling back to the next source when one holds no
// value.
constexpr double ausente = 999999;
constexpr ModoLinha modoGravar = ModoLinha::gravarComando;

// Whether `palavra` begins with the keyword of cell `c` (any case).
bool comecaCom(const std::string& palavra, kw::Celula c) {
    const std::string& p = palavraChave(c);
    if (p.empty() || palavra.size() < p.size()) return false;
    for (size_t i = 0; i < p.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(palavra[i])) != std::toupper(static_cast<unsigned char>(p[i])))
            return false;
    return true;
}

// The whole columns of `passo` that fit from half a step before `inicio` up
// to `fim`; none for a step that is not positive, at most a million.
int32_t quantasCabem(double fim, double inicio, double passo) {
    if (!(passo > 0)) return 0;
    // With fim 1000, inicio 60 and passo 110.5 this is 995.25 / 110.5, truncated to 9. The cap
    // below comes before the cast because a tiny step could give a number no int32_t holds.
    const double n = std::trunc((fim - (inicio - passo / 2)) / passo);
    if (!(n > 0)) return 0;
    return static_cast<int32_t>(std::min(n, 1e6));
}

}  // namespace

double distanciaEntrePecasDaChapa() {
    const double m = estadoCorte.margemColisao;
    if (m != 0 && m != ausente) return m;
    if (estadoCorte.chapaDefinida > 0)
        if (const Espessura* e = espessuraParaChapa(estadoCorte.espessuraChapa))
            if (e->distanciaPecas > 0) return e->distanciaPecas;
    return 0;
}

double margemEncaixeInterativo(bool comReserva) {
    double m = distanciaEntrePecasDaChapa();
    if (m == 0) m = estadoCorte.margemPadraoChapa;
    // margemPadraoChapa may itself hold ausente, so it becomes 0 here, before the test that puts
    // the reserve of 1 in place.
    if (m == ausente) m = 0;
    if (m == 0 && comReserva) m = 1.0;
    return m;
}

std::string montarComandoColocacao(int32_t numero) {
    const EstadoAplicacao& e = estadoAplicacao;
    const std::string& palavra = e.palavraAplicacao;
    std::string t = palavra;
    const bool catalogo = comecaCom(palavra, kw::PFCAT);
    const bool grade = comecaCom(palavra, kw::RAPL);
    if (catalogo) {
        t += ", \"" + e.textoAplicacao + "\"";
    } else if (comecaCom(palavra, kw::APL) || comecaCom(palavra, kw::MOV) || grade) {
        t += " " + std::to_string(numero == 0 ? documentoAtual.ultimoNumeroAplicacao + 1 : numero);
    } else {
        t += ", " + e.textoAplicacao;
    }
    t += ", " + e.posicaoAplicacao;
    if (!grade) {
        t += ", " + palavraChave(kw::BANPF_A) + formatarAngulo(e.anguloAplicacao);
        if (e.escalaAplicacao != 1) t += ", " + palavraChave(kw::NEST_SCA) + formatarNumero(e.escalaAplicacao, "...3..");
        if (e.espelharXAplicacao < 0) t += ", " + palavraChave(kw::HACH_EX);
        if (e.espelharYAplicacao < 0) t += ", " + palavraChave(kw::HACH_EY);
    } else {
        // Nothing is put between the position and this text, so textoAplicacao has to bring its
        // own separator.
        t += e.textoAplicacao;
    }
    if (!catalogo) t += ", " + e.perfilAplicado.nome;
    return t;
}

int32_t executarColocacaoPeca(double x, double y) {
    Documento& d = documentoAtual;
    EstadoAplicacao& e = estadoAplicacao;
    const size_t k = d.posicoesColocacoes.size();
    d.posicoesColocacoes.push_back(
        {static_cast<float>(x), static_cast<float>(y), static_cast<float>(e.anguloAplicacao)});
    // The new word carries k + 1, the place of the position just added, and it stays in
    // estadoAplicacao after the call.
    if (!comecaCom(e.palavraAplicacao, kw::APL) && !comecaCom(e.palavraAplicacao, kw::MOV) &&
        !comecaCom(e.palavraAplicacao, kw::RAPL))
        e.palavraAplicacao = palavraChave(kw::NEST) + std::to_string(k + 1);
    std::string texto = montarComandoColocacao(0);
    normalizarLinha(texto);
    if (executarLinha(texto, modoGravar) == 0) return 0;
    if (d.posicoesColocacoes.size() > k) d.posicoesColocacoes.resize(k);
    return 1;
}

GradeEncaixe proporGradeEncaixe(double xMin, double yMin, double xMax, double yMax, double m, double px, double py,
                                double xMaxChapa, double yMaxChapa) {
    GradeEncaixe g;
    // The box has m on both sides, so a part 100 wide with m = 10 gives 120 - 9.5 = 110.5:
    // neighbours stay 10.5 apart, slightly more than the margin.
    g.dx = (xMax - xMin) - 0.95 * m;
    g.nx = quantasCabem(xMaxChapa, px, g.dx);
    g.dy = (yMax - yMin) - 0.95 * m;
    g.ny = quantasCabem(yMaxChapa, py, g.dy);
    // Two counts of a million multiply to 1e12, so the product is taken in 64 bits before it is
    // capped.
    g.np = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(g.nx) * g.ny, 1000000));
    return g;
}

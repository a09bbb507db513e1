// RETLIN, PFUNI, PFINT and CIL: each composes the profile statement it stands for
// and runs it without storing, so the stored program keeps the short form.
#include "statements/profiles/instrucoes_curtas.h"

#include <utility>
#include <algorithm>
#include <string>
#include <vector>

#include <cmath>

#include "model/angulos.h"
#include "kernel/geometry/conjuntos.h"
#include "kernel/geometry/elementos.h"
#include "kernel/geometry/formatacao.h"
#include "kernel/nucleo/nucleo.h"
#include "language/funcoes_formula.h"
#include "kernel/geometry/formatacao.h"
#include "kernel/nucleo/nucleo.h"
#include "vocabulary/celulas_palavras.h"
#include "language/despacho.h"
#include "language/interpretador.h"
#include "vocabulary/palavras_chave.h"
#include "model/parametros_sistema.h"
#include "model/documento.h"
#include "texts/erros.h"
#include "texts/texto.h"
#include "kernel/profiles/perfis.h"
#include "texts/codigo_mensagem.h"

namespace {

// ", " and the whole text of every argument from token `primeiro` on.
std::string argumentos(const LinhaPrograma& linha, int32_t primeiro) {
    std::string texto;
    // Without arguments from `primeiro` on the loop does not run and the result is empty, so a
    // composed line ends at its keyword.
    for (int32_t k = primeiro; k <= linha.tokensEmUso; ++k) texto += "," + linha.token(k).texto;
    return texto;
}

}  // namespace

// Token 1 is the statement's own word, so the arguments start at token 2 and pass on unchanged.
// The result is that of the composed line.
CodigoMensagem executarRETLIN(LinhaPrograma& linha) {
    return executarLinha("PF0," + palavraChave(kw::PFRET) + argumentos(linha, 2), ModoLinha::executar);
}

// Composes a PFOP_SOMA line under the last used profile index and hands the operands on as
// written. `numerarAposUltimo` has to be set before executarLinha, since it must be in force while
// that line runs.
CodigoMensagem executarPFUNI(LinhaPrograma& linha) {
    const std::string texto = "PF" + std::to_string(obterUltimoIndiceUsado(tipoPerfil)) + "," +
                              palavraChave(kw::PFOP_SOMA) + argumentos(linha, 2);
    interpretador.numerarAposUltimo = true;
    return executarLinha(texto, ModoLinha::executar);
}

// Sorts the arguments into options and operands, wherever they stand in the line, then folds the
// operands pairwise into one automatically named result. With PF9 as the result and PF1, PF2, PF3
// as operands, the first line combines -PF1 with -PF2 into PF9 and the second -PF9 with -PF3 into
// PF9 again.
CodigoMensagem executarPFINT(LinhaPrograma& linha) {
    // Taken once, before any line runs: every line must write to the same name, and a name asked
    // for later could differ.
    const std::string resultado = gerarNomeAutomaticoElemento(tipoPerfil);
    std::string opcoes;
    std::vector<std::string> perfis;
    for (int32_t k = 2; k <= linha.tokensEmUso; ++k) {
        const Token& t = linha.token(k);
        if (ehPalavraChave(t, kw::CANC) || ehPalavraChave(t, kw::NA))
            opcoes += "," + palavraChave(ehPalavraChave(t, kw::NA) ? kw::NA : kw::CANC);
        else if (ehPalavraChave(t, kw::PFOP_OFFSET))
            opcoes += "," + palavraChave(kw::PFOP_OFFSET) + formatarNumero(t.valor, "...9..");
        else
            perfis.push_back(t.texto);
    }
    // Two profiles at least: the first line intersects them, each further
    // one the result with the next.
    const std::string soma = "," + palavraChave(kw::PFOP_SOMA) + ",-";
    // With fewer than two operands the line is still composed and run, and the code it returns
    // becomes the statement's result.
    if (perfis.size() < 2) return executarLinha(resultado + soma + (perfis.empty() ? "" : perfis[0]) + opcoes, ModoLinha::executar);
    CodigoMensagem r = executarLinha(resultado + soma + perfis[0] + ",-" + perfis[1] + opcoes, ModoLinha::executar);
    // The options are repeated on every line, and the first failing line ends the fold with its
    // code.
    for (size_t k = 2; k < perfis.size() && r == 0; ++k)
        r = executarLinha(resultado + soma + resultado + ",-" + perfis[k] + opcoes, ModoLinha::executar);
    return r;
}

// Cuts an inclined round hole through the sheet: an ellipse for the mouth on one face, a copy
// shifted to where the axis leaves the other face, and both combined into profile n. The lines run
// one after another, each building on what the last one stored; from the first profile line on, a
// failure goes through `desfazer`.
CodigoMensagem executarCIL(LinhaPrograma& linha) {
    auto falhar = [&](CodigoMensagem mensagem, const std::string& texto) {
        reportarErro(mensagem, linha.texto, texto, "", true);
        return 1;
    };
    // A service that is not set counts as thickness 0, which is refused with 64.
    const double t = servicosConjuntos::espessuraChapa ? servicosConjuntos::espessuraChapa() : 0;
    if (t == 0) return falhar(64, "");
    std::string ponto;
    int32_t numeroPonto = 0;
    // `valorAusente` tells a value that was not given from a zero; only the radius may be left
    // out, and 0 then means no rounding.
    double diametro = valorAusente, guia = valorAusente, inclinacao = valorAusente, raio = 0;
    for (int32_t k = 3; k <= linha.tokensEmUso; ++k) {
        const Token& a = linha.token(k);
        if (ehPalavraChave(a, kw::ELEM_P)) {
            // The text is kept for the composed lines, the number for looking up the centre. A
            // text that does not start with P is turned into a point further down.
            ponto = a.texto;
            numeroPonto = arredondarInteiroLimitado(a.valor);
        } else if (ehPalavraChave(a, kw::CIL_D)) {
            diametro = a.valor;
        } else if (ehPalavraChave(a, kw::CIL_AO)) {
            guia = a.valor;
        } else if (ehPalavraChave(a, kw::CIL_AI)) {
            inclinacao = a.valor;
        } else if (ehPalavraChave(a, kw::CIL_R)) {
            raio = a.valor == valorAusente ? 0 : std::fabs(a.valor);
        } else {
            return falhar(113, a.texto);
        }
    }
    if (ponto.empty() || diametro == valorAusente || guia == valorAusente || inclinacao == valorAusente)
        return falhar(114, "");
    const double alfa = inclinacao / 180 * piSistema, beta = guia / 180 * piSistema;
    // A hole lying in the sheet (90 degrees) has no mouth to cut.
    if (!(std::cos(alfa) > 1e-9)) return falhar(51, linha.token(1).texto);
    diametro *= parametrosSistema.fatorUnidade;
    raio *= parametrosSistema.fatorUnidade;
    // `c` is how far the axis moves sideways across the thickness, `b` the long axis of the
    // ellipse. With t = 10, a diameter of 20 and 60 degrees, c is about 17.32 and b is 40; at 0
    // degrees c is 0 and b equals the diameter.
    const double c = t * std::tan(alfa), b = diametro / std::cos(alfa);
    const int32_t n = arredondarInteiroLimitado(linha.token(1).valor);
    const bool existia = existePerfil(n);
    // Copied before the first line runs, because the ellipse line overwrites profile n.
    const Perfil anterior = existia ? documentoAtual.tabelaPerfis[static_cast<size_t>(n)] : Perfil{};
    std::string criado;
    int32_t copia = 0, numeroCriado = 0;
    // Nothing of the hole stays when one of its lines fails.
    const int32_t numPerfisAntes = documentoAtual.maiorNumeroPerfil, numPontosAntes = documentoAtual.numPontos;
    // Captures by reference, so it sees how far the work had come: `copia` and `numeroCriado` are
    // still 0 when their step was not reached.
    auto desfazer = [&](CodigoMensagem r) {
        const auto erro = ultimoErro;
        if (copia != 0 && copia != n && existePerfil(copia)) cancelarPerfil(copia);
        if (existia) documentoAtual.tabelaPerfis[static_cast<size_t>(n)] = anterior;
        else if (existePerfil(n)) cancelarPerfil(n);
        if (numeroCriado > 0 && numeroCriado < static_cast<int32_t>(documentoAtual.tabelaPontos.size()))
            liberarElemento(tipoPonto, documentoAtual.tabelaPontos[static_cast<size_t>(numeroCriado)]);
        // The highest number goes back only when no profile is left above the old one; lowering it
        // otherwise would leave a live profile beyond the count.
        bool livres = true;
        for (const auto [i, p] :
             std::as_const(documentoAtual.tabelaPerfis).faixa(numPerfisAntes + 1, documentoAtual.maiorNumeroPerfil))
            livres = livres && !existePerfil(i);
        if (livres) documentoAtual.maiorNumeroPerfil = numPerfisAntes;
        // Points the later lines made of coordinates go as well.
        for (int32_t i = documentoAtual.numPontos; i > numPontosAntes; --i)
            if (i < static_cast<int32_t>(documentoAtual.tabelaPontos.size()))
                liberarElemento(tipoPonto, documentoAtual.tabelaPontos[static_cast<size_t>(i)]);
        // The minimum keeps the count from being raised if it already fell below the old one.
        documentoAtual.numPontos = std::min(documentoAtual.numPontos, numPontosAntes);
        // The failing line's report stands, not that of the clean-up.
        ultimoErro = erro;
        return r;
    };
    if (ponto[0] != 'P' && ponto[0] != 'p') {
        criado = gerarNomeAutomaticoElemento(tipoPonto);
        // Skips the one-letter prefix of the generated name: "P12" gives 12.
        numeroPonto = std::atoi(criado.c_str() + 1);
        if (const CodigoMensagem r = executarLinha(criado + ", " + ponto, ModoLinha::executar); r != 0) return r;
        // Set only once the point's line has succeeded, so `desfazer` never releases a point that
        // was not made.
        numeroCriado = numeroPonto;
        ponto = criado;
    }
    const Elemento centro = obterElementoPLC(tipoPonto, numeroPonto, false);
    const std::string pf = linha.token(1).texto;
    std::vector<std::string> linhas = {pf + ", " + palavraChave(kw::ELIP) + ", B" + formatarComprimento(b, -1) + ", H" +
                                       formatarComprimento(diametro, -1) + ", " + palavraChave(kw::ENT_A) +
                                       formatarAngulo(beta, -1) + ", " + ponto};
    // The rounding reads profile n and writes it back, so it must follow the ellipse and come
    // before the copy, which then has the rounded outline as well.
    if (raio > 0)
        linhas.push_back(pf + ", " + palavraChave(kw::GOTA) + ", " + pf + ", " + palavraChave(kw::PFENT_A) +
                         formatarAngulo(beta, -1) + ", " + palavraChave(kw::PFENT_R) + formatarNumero(raio, "...3..") +
                         ", " + palavraChave(kw::DEP_INT));
    for (const std::string& texto : linhas)
        if (const CodigoMensagem r = executarLinha(texto, ModoLinha::executar); r != 0) return desfazer(r);
    // The copy at the bottom face takes the first free number after the mouth.
    copia = obterPrimeiroPerfilLivre();
    // The NEST line does not name the profile it makes. The name has to be asked for after the
    // mouth is stored and before NEST runs, or it would not be the copy's.
    const std::string nomeCopia = gerarNomeAutomaticoElemento(tipoPerfil);
    // The centre moved by `c` along the guide angle: from (0, 0) with c = 10 and 90 degrees it is
    // (0, 10).
    const Elemento fundo = criarPontoXYZ(centro.x + c * std::cos(beta), centro.y + c * std::sin(beta), 0);
    // The order matters: NEST lays the copy from the centre to `fundo`, the next line combines
    // mouth and copy into n, and only then may the copy be deleted.
    linhas = {palavraChave(kw::NEST) + ", " + ponto + ", " + formatarPontoDoElemento(fundo) + ", " +
                  palavraChave(kw::ENT_A) + "0, " + pf + ", " + ponto,
              palavraChave(kw::PFOP_DPF) + std::to_string(n) + ", " + palavraChave(kw::DEP_EXT) + ", " + pf + ", " +
                  nomeCopia,
              palavraChave(kw::DEL) + ", " + nomeCopia};
    for (const std::string& texto : linhas)
        if (const CodigoMensagem r = executarLinha(texto, ModoLinha::executar); r != 0) return desfazer(r);
    return 0;
}


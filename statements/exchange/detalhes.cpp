// Detail views: the DET statement and the deletion of a view.
#include "statements/exchange/detalhes.h"

#include <cmath>

#include "model/angulos.h"
#include "vocabulary/celulas_palavras.h"
#include "language/interpretador.h"
#include "vocabulary/palavras_chave.h"
#include "model/parametros_sistema.h"
#include "model/documento.h"
#include "texts/erros.h"
#include "texts/codigo_mensagem.h"

namespace {
constexpr CodigoMensagem mensagemPontoInexistente{86};
constexpr CodigoMensagem mensagemFaltamParametros{114};
constexpr CodigoMensagem mensagemParametroInvalido{3};  // "Excess of parameters.": a word DET does not take

// Rebuilds the names from position in the table, so a view's name and its index agree after a
// removal. Views count from 1; entry 0 is left alone.
void renomear(Documento& d) {
    for (int32_t k = 1; k <= d.numDetalhes(); ++k)
        d.detalhes[static_cast<size_t>(k)].nome = palavraChave(kw::DET) + std::to_string(k);
}
}  // namespace

// The order of the P words gives their role: the first is the centre, the second the placement,
// and a further one replaces the placement. The document changes only after every check has
// passed.
CodigoMensagem executarDET(LinhaPrograma& linha) {
    Documento& d = documentoAtual;
    const Elemento* centro = nullptr;
    const Elemento* colocacao = nullptr;
    double raio = 0, escala = 0;
    bool temRaio = false, temEscala = false;
    for (int32_t k = 2; k <= linha.tokensEmUso; ++k) {
        const Token& token = linha.token(k);
        if (ehPalavraChave(token, kw::ELEM_P)) {
            const double n = std::fabs(token.valor);
            const Elemento* ponto = nullptr;
            // The range is tested on the double before it becomes an index. The sign was dropped
            // above, so P-3 reads as P3; P2.5 and a NaN fail here.
            if (n >= 1 && n < static_cast<double>(d.tabelaPontos.size()) && n == std::floor(n)) {
                const Elemento& e = d.tabelaPontos[static_cast<size_t>(n)];
                if (e.numero > 0) ponto = &e;
            }
            if (!ponto) {
                reportarErro(mensagemPontoInexistente, linha.texto, token.texto, "", true);
                return mensagemPontoInexistente;
            }
            (centro ? colocacao : centro) = ponto;
        } else if (ehPalavraChave(token, kw::CIRC_R) && token.valor != valorAusente && std::isfinite(token.valor)) {
            // Only the radius is converted from the current unit; the scale is a plain ratio.
            raio = std::fabs(token.valor) * parametrosSistema.fatorUnidade;
            temRaio = true;
        } else if (ehPalavraChave(token, kw::DET_ESC) && token.valor != valorAusente && std::isfinite(token.valor)) {
            escala = std::fabs(token.valor);
            temEscala = true;
        } else {
            // An R or ESC without a finite value also lands here, not among the missing arguments.
            reportarErro(mensagemParametroInvalido, linha.texto, token.texto, "", true);
            return mensagemParametroInvalido;
        }
    }
    // A view without its region, placement or scale could only be drawn as
    // nothing (the region's radius divides by the scale).
    if (!centro || !colocacao || !temRaio || !temEscala || raio <= 0 || escala <= 0) {
        // R0 and ESC0 count as missing.
        reportarErro(mensagemFaltamParametros, linha.texto, "", "", true);
        return mensagemFaltamParametros;
    }
    Detalhe detalhe;
    // The copy supplies the inset's position; type, radius and angles are then overwritten to make
    // a full circle.
    detalhe.circulo = *colocacao;
    detalhe.circulo.tipo = tipoCirculo;
    // R10 with ESC2, at a unit factor of 1, stores 20; dividing by the stored scale gives the
    // region's 10 back.
    detalhe.circulo.raio = raio * escala;
    detalhe.circulo.inicio = 0;
    detalhe.circulo.fim = doisPiSistema;
    detalhe.ponto = *centro;
    detalhe.ampliacao = escala;
    detalhe.linhaOrigem = linhaCorrente.linhaDefinicao;
    d.detalhes.push_back(detalhe);
    // Named after the insertion, so the count already includes the new view.
    d.detalhes.back().nome = palavraChave(kw::DET) + std::to_string(d.numDetalhes());
    return 0;
}

void cancelarDetalhe(int32_t numero) {
    Documento& d = documentoAtual;
    if (numero < 1 || numero > d.numDetalhes() || numero >= static_cast<int32_t>(d.detalhes.size())) return;
    // With three views, deleting 2 moves DET3 into its place, and renaming makes it DET2.
    d.detalhes.erase(d.detalhes.begin() + numero);
    renomear(d);
}



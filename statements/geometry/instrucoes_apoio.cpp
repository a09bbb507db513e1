// Construction codes, the element fetch and the helpers shared by the geometry
// statement handlers.
#include "statements/geometry/instrucoes_apoio.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "model/angulos.h"
#include "kernel/geometry/elementos.h"
#include "statements/geometry/instrucoes_geometria.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "kernel/geometry/origens.h"
#include "kernel/geometry/servicos_geometria.h"
#include "vocabulary/celulas_palavras.h"
#include "language/despacho.h"
#include "language/interpretador.h"
#include "vocabulary/palavras_chave.h"
#include "language/parametros.h"
#include "model/parametros_sistema.h"
#include "model/documento.h"
#include "texts/erros.h"
#include "texts/texto.h"
#include "language/servicos_janelas.h"
#include "texts/codigo_mensagem.h"

namespace {
constexpr CodigoMensagem erroSintaxe{113};
constexpr CodigoMensagem erroDefinicao{2};
constexpr CodigoMensagem erroElementoInexistente{1};
}  // namespace

namespace {

// The cells a construction code's word may name: for each word, the first
// column naming it in each of the point, circle and shared rows, in that
// order. Filed by the word's first letter once, and again whenever the
// keyword table is built again (another keyword language), so a word is
// compared with the few words of its letter, not with the three rows.
struct PalavraConstrucao {
    std::string palavra;
    std::vector<std::pair<int32_t, int32_t>> celulas;  // (row, column)
};

const PalavraConstrucao* celulasConstrucao(const std::string& nome) {
    static std::array<std::vector<PalavraConstrucao>, 256> porLetra;
    static std::optional<uint64_t> geracaoArquivada;
    if (geracaoArquivada != geracaoPalavrasChave()) {
        for (auto& palavras : porLetra) palavras.clear();
        for (int32_t linhaTabela : {kw::linha(kw::PONTO_P), kw::linha(kw::CIRC_R), kw::linha(kw::BD)}) {
            for (int32_t coluna = 1; coluna <= ultimaColunaPalavras; ++coluna) {
                const std::string& chave = palavraChave(linhaTabela, coluna);
                if (chave.empty()) continue;
                std::vector<PalavraConstrucao>& palavras = porLetra[static_cast<unsigned char>(chave[0])];
                auto achada = std::find_if(palavras.begin(), palavras.end(),
                                           [&chave](const PalavraConstrucao& p) { return p.palavra == chave; });
                if (achada == palavras.end()) achada = palavras.insert(palavras.end(), {chave, {}});
                // Only the first column of a row counts for a word.
                if (achada->celulas.empty() || achada->celulas.back().first != linhaTabela)
                    achada->celulas.emplace_back(linhaTabela, coluna);
            }
        }
        geracaoArquivada = geracaoPalavrasChave();
    }
    if (nome.empty()) return nullptr;
    for (const PalavraConstrucao& p : porLetra[static_cast<unsigned char>(nome[0])])
        if (p.palavra == nome) return &p;
    return nullptr;
}

}  // namespace

std::string montarCodigoConstrucao(LinhaPrograma& linha) {
    std::string codigo;
    for (int32_t k = 1; k <= linha.tokensEmUso && k < static_cast<int32_t>(linha.tokens.size()); ++k) {
        Token& token = linha.tokens[static_cast<size_t>(k)];
        bool aceito = false;
        // A word refused in one row is tried in the next that names it.
        if (const PalavraConstrucao* palavra = celulasConstrucao(token.nome)) {
            for (const auto& [linhaTabela, coluna] : palavra->celulas) {
                // Existence is not tested here: the name token names the
                // element being defined, and the handlers fetch references
                // themselves with their own message.
                int32_t c = coluna;
                aceito = validarParametro(token, c, linhaTabela, true);
                if (aceito) break;
            }
        }
        if (!aceito) {
            reportarErro(erroSintaxe, token.nome, "", "", false);
            return "";
        }
        codigo += token.nome;
    }
    return codigo;
}

namespace instrucoes {

double valor(const LinhaPrograma& linha, int32_t k) { return linha.token(k).valor; }

int32_t numero(const LinhaPrograma& linha, int32_t k) {
    const double v = linha.token(k).valor;
    if (!std::isfinite(v) || std::fabs(v) >= valorAusente) return 0;
    return static_cast<int32_t>(arredondarParaPar(v));
}

int32_t marcaDoNome(const LinhaPrograma& linha) {
    const double v = linha.token(1).valor;
    if (v == valorAusente) return static_cast<int32_t>(valorAusente);
    if (!std::isfinite(v) || std::fabs(v) > 2147483647.0) return -1;
    return static_cast<int32_t>(arredondarParaPar(v));
}

double valorOuZero(const LinhaPrograma& linha, int32_t k) {
    const double v = linha.token(k).valor;
    return v == valorAusente || v == -valorAusente ? 0.0 : v;
}

int32_t tipoDaPalavra(const std::string& nome) {
    for (int32_t c = 1; c <= 3; ++c)
        if (!nome.empty() && nome == palavraChave(kw::naLinhaDe(kw::PONTO_P, c))) return c;
    return 0;
}

bool ehPalavra(const LinhaPrograma& linha, int32_t k, kw::Celula celula) {
    const std::string& chave = palavraChave(celula);
    return !chave.empty() && linha.token(k).nome == chave;
}

double anguloOrigem() {
    const Documento& d = documentoAtual;
    const size_t i = static_cast<size_t>(d.origemAtual);
    return i < d.tabelaOrigens.size() ? d.tabelaOrigens[i].inicio : 0.0;
}

Elemento pontoNaOrigem(double x, double y) {
    return transformarPonto(x, y * parametrosSistema.fatorRaioDiametro);
}

double radianos(double graus) { return graus / 180 * piSistema; }

double anguloNaOrigem(double graus) { return radianos(graus) + anguloOrigem(); }

void relatar(CodigoMensagem numero, const std::string& textoB) {
    reportarErro(numero, linhaCorrente.linhaAtual.texto, textoB, "", true);
}

CodigoMensagem guardar(Elemento& e, int32_t marca, const std::string& definicao, bool manterDefinicao,
                       std::string& nomeGerado, bool manterLinha) {
    e.marca = marca;
    if (!manterDefinicao || e.definicao.empty()) e.definicao = definicao;
    if (!manterLinha) e.linhaOrigem = linhaCorrente.linhaDefinicao;
    int32_t n = 0;
    switch (e.tipo) {
        case tipoPonto: n = guardarPonto(e, true); break;
        case tipoReta: n = guardarReta(e, true); break;
        case tipoCirculo: n = guardarCirculo(e, false, true); break;
        default: break;
    }
    if (n == 0) return erroDefinicao;
    nomeGerado = e.nome;
    return 0;
}

}  // namespace instrucoes

void mostrarConfiguracao() {
    constexpr CodigoMensagem mensagemNaoHabilitada{37};
    if (!servicosGeometria::janelaParametros) {
        reportarErro(mensagemNaoHabilitada, "", "", "", true);
        return;
    }
    servicosGeometria::janelaParametros();
    if (servicosEsboco::redesenhar) servicosEsboco::redesenhar();
}

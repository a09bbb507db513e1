// The PC/PRT and SOBRA statements (parts and the sheet remnant) and the GR
// statement (numbered texts).
#include "statements/profiles/pecas.h"

#include <algorithm>
#include <random>

#include "kernel/geometry/elementos.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "kernel/geometry/servicos_geometria.h"
#include "vocabulary/celulas_palavras.h"
#include "language/intervalos.h"
#include "language/interpretador.h"
#include "vocabulary/palavras_chave.h"
#include "language/parametros.h"
#include "statements/profiles/inversao.h"
#include "kernel/profiles/niveis_contornos.h"
#include "kernel/profiles/perfis.h"
#include "statements/nesting/colisoes.h"
#include "model/documento.h"
#include "texts/erros.h"
#include "texts/texto.h"
#include "texts/codigo_mensagem.h"

namespace {

constexpr CodigoMensagem erroPerfilInexistente{1};
constexpr CodigoMensagem erroForaDosLimites{2};

// The text after the first comma (all of it without one).
std::string aposPrimeiraVirgula(const std::string& texto) {
    // The search ignores quotes, so a comma inside a quoted text counts as well. The blank after
    // the comma stays: "PC 3, PF 1" gives " PF 1".
    const size_t virgula = texto.find(',');
    return virgula == std::string::npos ? texto : texto.substr(virgula + 1);
}

// Blanks and tabs removed outside double quotes; a "'" outside quotes starts
// a comment, which is dropped.
std::string semBrancos(const std::string& texto) {
    std::string resultado;
    bool aspas = false;
    for (char c : texto) {
        // The quote state flips before the two tests below, and the quotes themselves are kept. PF
        // 1, "a b" 'x becomes PF1,"a b": the inner blank stays, the others go, and the apostrophe
        // ends the text. An unclosed quote keeps everything up to the end.
        if (c == '"') aspas = !aspas;
        if (!aspas && c == '\'') break;
        if (!aspas && (c == ' ' || c == '\t')) continue;
        resultado += c;
    }
    return resultado;
}

int32_t corAleatoria() {
    // Seeded once per run and kept between calls, so successive parts continue one sequence. The
    // mask keeps the low 24 bits, a value from 0 to 16777215.
    static std::mt19937 gerador{std::random_device{}()};
    return static_cast<int32_t>(gerador() & 0xFFFFFF);
}

// Returns the message number itself, so a caller can report and leave in one statement.
CodigoMensagem falhar(CodigoMensagem mensagem, const LinhaPrograma& linha, const std::string& textoB) {
    reportarErro(mensagem, linha.texto, textoB, "", true);
    return mensagem;
}

// The whole number of the statement's first keyword, checked against its
// argument type; -1 when it was rejected (and reported) or lies outside
// 0..limitePecas.
int32_t numeroDoComando(LinhaPrograma& linha) {
    Token primeiro = linha.token(1);
    if (localizarColunaDaPalavra(primeiro, kw::linha(kw::GR), true) == 0) return -1;
    // A keyword without a number stands for entry 0. The range is tested on the double, before the
    // conversion, so a huge value can't overflow the integer.
    const double valor = primeiro.valor == valorAusente ? 0 : primeiro.valor;
    if (valor < 0 || valor > limitePecas) {
        falhar(erroForaDosLimites, linha, primeiro.texto);
        return -1;
    }
    return static_cast<int32_t>(arredondarParaPar(valor));
}

}  // namespace

CodigoMensagem definirTextoNumerado(LinhaPrograma& linha) {
    const int32_t n = numeroDoComando(linha);
    // The -1 doesn't tell why the number was refused; the reason is read from the last recorded
    // error, with message 2 when none is recorded.
    if (n < 0) return ultimoErro.numeroErro ? ultimoErro.numeroErro : erroForaDosLimites;
    Documento& d = documentoAtual;
    std::string texto = aposPrimeiraVirgula(linha.texto);
    normalizarLinha(texto);
    // The table only grows: with 3 entries and n = 5 it becomes 6 long, which makes index 5 valid.
    // A text already stored under n is replaced.
    if (static_cast<int32_t>(d.tabelaTextos.size()) <= n) d.tabelaTextos.resize(static_cast<size_t>(n) + 1);
    d.tabelaTextos[static_cast<size_t>(n)].texto = aparar(texto);
    return 0;
}

// Works in two passes: the first collects profiles, count and description and may return with an
// error, the second writes the part, its geometry and its contour levels. A new argument that can
// fail belongs in the first pass, or a refused statement would leave a half-changed part.
CodigoMensagem definirPecaOuSobra(LinhaPrograma& linha) {
    const int32_t n = numeroDoComando(linha);
    if (n < 0) return ultimoErro.numeroErro ? ultimoErro.numeroErro : erroForaDosLimites;
    Documento& d = documentoAtual;
    const std::string& pf = palavraChave(kw::ELEM_PF);
    const std::string& np = palavraChave(kw::GRUPO_NP);

    // Every argument is checked before anything is changed.
    std::vector<int32_t> perfis;
    // Stays -1 when the line gives no count, and the part then keeps the quantity it had; an
    // explicit 0 is stored.
    int32_t quantidade = -1;
    std::string descricao;
    bool temDescricao = false;
    for (int32_t k = 2; k <= linha.tokensEmUso; ++k) {
        Token token = linha.token(k);
        if (!temDescricao && !token.texto.empty() && token.texto[0] == '"') {
            descricao = token.texto;
            temDescricao = true;
        }
        // The test for an empty keyword prevents a token without a name from matching it.
        if (!pf.empty() && token.nome == pf) {
            const double v = token.valor;
            // Values outside the range become 0 before any conversion and are then reported as a
            // missing profile.
            const int32_t p = v >= 1 && v < limiteElementos ? static_cast<int32_t>(arredondarParaPar(v)) : 0;
            if (p < 1 || !existePerfil(p)) return falhar(erroPerfilInexistente, linha, token.texto);
            perfis.push_back(p);
        } else if (!np.empty() && token.nome == np) {
            if (localizarColunaDaPalavra(token, kw::linha(kw::GR), true) == 0) return ultimoErro.numeroErro;
            if (token.valor > limitePecas * 1000.0) return falhar(erroForaDosLimites, linha, token.texto);
            quantidade = static_cast<int32_t>(arredondarParaPar(token.valor));
        }
    }

    if (static_cast<int32_t>(d.tabelaPecas.size()) <= n) d.tabelaPecas.resize(static_cast<size_t>(n) + 1);
    // Taken after the resize, which may move the entries.
    Peca& peca = d.tabelaPecas[static_cast<size_t>(n)];
    peca.texto = semBrancos(aposPrimeiraVirgula(linha.texto));
    peca.cor = corAleatoria();
    const std::string& sobra = palavraChave(kw::SOBRA);
    peca.nome = !sobra.empty() && linha.token(1).nome == sobra ? sobra : palavraChave(kw::GRUPO_PC) + std::to_string(n);
    peca.linha = interpretador.numeroLinhaAtual;
    peca.descricao = descricao;
    if (quantidade >= 0) peca.quantidade = quantidade;

    GeometriaPeca& geometria = d.geometriasPecas.emplace_back();

    // The profile list keeps its entries at 1..count, as the contour levels read it.
    int32_t& contagem = peca.numItens[listaPerfisPeca];
    std::vector<int32_t>& lista = peca.itens[listaPerfisPeca];
    // Slot 0 is a filler. With a count of 0 the list gets length 1 and the first profile lands at
    // index 1; with 2 profiles already listed, the next one goes to index 3. Length and count must
    // advance together.
    lista.resize(static_cast<size_t>(contagem) + 1);
    for (int32_t p : perfis) {
        lista.push_back(p);
        ++contagem;
        Perfil& guardado = d.tabelaPerfis[static_cast<size_t>(p)];
        guardado.ordem = static_cast<float>(n);
        // Only the copy may be reversed; the stored profile keeps its direction and just receives
        // the part number in ordem.
        Perfil copia = guardado;
        const double area = calcularAreaPerfil(copia);
        const bool primeiro = geometria.numPerfis == 0;
        // The first profile must have positive signed area and the following ones negative. Areas
        // -50 and 20 in that order are both reversed, while an area of 0 is left alone.
        if ((primeiro && area < 0) || (!primeiro && area > 0)) inverterSentidoPerfil(copia);
        geometria.perfis.push_back(std::move(copia));
        ++geometria.numPerfis;
    }
    // Both calls need the complete set of profiles, so they follow the loop.
    reconstruirContornosPeca(geometria, 1, 0);
    calcularNiveisPerfisPeca(lista, contagem, true, n);
    return 0;
}

// Gives the lowest number from 1 up whose item counts are all zero, so a part with only a
// description counts as free. With 3 parts and the second empty it returns 2; with all of them
// filled it returns 4.
int32_t obterPrimeiraPecaLivre() {
    const Documento& d = documentoAtual;
    const int32_t fim = std::min<int32_t>(d.numPecas(), static_cast<int32_t>(d.tabelaPecas.size()) - 1);
    for (int32_t i = 1; i <= fim; ++i) {
        const auto& contagens = d.tabelaPecas[static_cast<size_t>(i)].numItens;
        if (std::all_of(contagens.begin(), contagens.end(), [](int32_t c) { return c == 0; })) return i;
    }
    return d.numPecas() + 1;
}

void ligarPecas() {
    constexpr int32_t tipoPeca = 8;
    auto& tabelas = servicosGeometria::tabelasPorMarca;
    // Removing an earlier entry of this type first lets the function run repeatedly and still
    // leave a single one.
    tabelas.erase(std::remove_if(tabelas.begin(), tabelas.end(),
                                 [](const servicosGeometria::TabelaPorMarca& t) { return t.tipo == tipoPeca; }),
                  tabelas.end());
    // Parts carry no registration mark: they only join the number search.
    tabelas.push_back({tipoPeca, obterPrimeiraPecaLivre, nullptr, nullptr});
}

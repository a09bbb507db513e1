// Entry points: the PE statement and the statement written for a new choice.
#include "statements/profiles/pontos_entrada.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "model/angulos.h"
#include "kernel/geometry/elementos.h"
#include "kernel/geometry/formatacao.h"
#include "kernel/nucleo/nucleo.h"
#include "kernel/nucleo/nucleo_construcoes.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "kernel/nucleo/nucleo_projecoes.h"
#include "kernel/nucleo/nucleo_testes.h"
#include "kernel/nucleo/tolerancias.h"
#include "vocabulary/celulas_palavras.h"
#include "language/despacho.h"
#include "language/funcoes_formula.h"
#include "language/interpretador.h"
#include "language/publicacao_linhas.h"
#include "language/servicos_janelas.h"
#include "vocabulary/palavras_chave.h"
#include "kernel/profiles/pecas_elemento.h"
#include "kernel/profiles/perfis.h"
#include "model/documento.h"
#include "texts/erros.h"
#include "texts/texto.h"
#include "texts/codigo_mensagem.h"

namespace {

// Stores entry points in the document's table from a PE statement, and composes, rewrites and runs
// such statements as text. A newly chosen entry does not go into the table directly:
// construirEntradaPerfil hands it to escreverInstrucaoPE, which builds a statement, runs it and
// publishes it only on success. New numbers follow the table's highest one, so a statement has to
// be run before the next is composed. A separate pass over the program text ties stored entries
// back to their lines.
constexpr CodigoMensagem mensagemElementoInexistente{1};
constexpr CodigoMensagem mensagemPerfilInexistente{61};
constexpr CodigoMensagem mensagemErroSintaxe{113};

// Turns an argument left out into 0, which for the profile means that none is named and no
// existence check is made.
double valorOuZero(double v) { return v == valorAusente ? 0 : v; }

}  // namespace

// The number, the point and the profile are checked before the table is enlarged, so a rejected
// statement leaves no empty slots behind. Number 0 is accepted.
CodigoMensagem definirPontoEntrada(LinhaPrograma& linha) {
    auto falhar = [&](CodigoMensagem mensagem, const std::string& texto) {
        reportarErro(mensagem, linha.texto, texto, "", true);
        return 1;
    };
    const double valor = linha.token(1).valor;
    if (valor == valorAusente || !(valor >= 0) || valor > limiteElementos || valor != std::floor(valor))
        return falhar(mensagemErroSintaxe, linha.token(1).texto);
    // The cast is exact: NaN fails the >= 0 test, and values above limiteElementos or with a
    // fraction, such as 2.5, have been turned away.
    const int32_t n = static_cast<int32_t>(valor);
    const Token& tp = linha.token(2);
    Elemento p = obterElementoPLC(tipoPonto, arredondarInteiroLimitado(tp.valor), false);
    if (p.tipo != tipoPonto) return falhar(mensagemElementoInexistente, tp.texto);
    const Token& tf = linha.token(3);
    const int32_t perfil = arredondarInteiroLimitado(valorOuZero(tf.valor));
    if (perfil != 0 && !existePerfil(perfil)) return falhar(mensagemPerfilInexistente, tf.texto);
    Documento& d = documentoAtual;
    // The number is used directly as the index, hence n + 1: storing 5 in a shorter table makes
    // slots 0 to 5, and those added below 5 hold default values.
    if (n > d.numPontosEntrada()) d.pontosEntrada.resize(static_cast<size_t>(n) + 1);
    PontoEntrada& e = d.pontosEntrada[static_cast<size_t>(n)];
    e.ponto = std::move(p);
    e.ponto.nome = linha.token(1).nomeDigitado + std::to_string(n);
    e.perfil = perfil;
    e.comprimento = valorOuZero(linha.token(4).valor);
    e.offset = valorOuZero(linha.token(5).valor);
    e.linha = interpretador.numeroLinhaAtual;
    return 0;
}

// Goes through the lines in ascending order and overwrites, so when two statements carry the same
// number the later line is kept.
void associarLinhasPontosEntrada() {
    Documento& d = documentoAtual;
    const std::string pe = palavraChave(kw::PE);
    const Programa& programa = d.programa;
    for (int32_t i = 1; i <= programa.ultimaLinha && static_cast<size_t>(i) < programa.linhas.size(); ++i) {
        const std::string& texto = programa.linhas[static_cast<size_t>(i)].texto;
        size_t k = texto.find_first_not_of(" \t");
        if (k == std::string::npos) continue;
        size_t fim = k;
        while (fim < texto.size() && std::isalpha(static_cast<unsigned char>(texto[fim]))) ++fim;
        std::string nome = texto.substr(k, fim - k);
        for (char& c : nome) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (nome != pe) continue;
        size_t digitos = fim;
        while (digitos < texto.size() && std::isdigit(static_cast<unsigned char>(texto[digitos]))) ++digitos;
        // The limit of 9 digits keeps std::stoll from overflowing on a long run of digits.
        if (digitos == fim || digitos - fim > 9) continue;
        const int64_t n = std::stoll(texto.substr(fim, digitos - fim));
        if (n >= 0 && n <= d.numPontosEntrada()) d.pontosEntrada[static_cast<size_t>(n)].linha = i;
    }
}

std::string comporPontoEntrada(const Elemento& p, int32_t perfil, double comprimento, double offset) {
    // Written into one text in turn: a cut writes one of these per profile.
    static const std::string mascara = "...3..";
    std::string texto;
    texto.reserve(80);
    texto += palavraChave(kw::PE);
    // With 4 as the highest number in use the text begins with the keyword and 5.
    texto += std::to_string(documentoAtual.numPontosEntrada() + 1);
    texto += ", ";
    texto += descreverElemento(p, -1);
    if (perfil != 0) {
        texto += ", PF";
        texto += std::to_string(perfil);
        texto += ", R";
        texto += formatarNumero(comprimento, mascara);
        texto += ", ";
        texto += palavraChave(kw::PFOP_OFFSET);
        texto += formatarNumero(offset, mascara);
    }
    return texto;
}

// Example: "PE1, (10,20), PF2" with the point "P5" gives "PE1, P5, PF2". The comma inside the
// parentheses is met at level 1 and skipped; the one before PF2 is at level 0 and starts the part
// that is kept.
std::string reescreverPontoEntrada(const std::string& texto, const std::string& ponto, bool resto) {
    const size_t primeira = texto.find(',');
    if (primeira == std::string::npos) return texto + ", " + ponto;
    std::string novo = texto.substr(0, primeira + 1) + " " + ponto;
    if (!resto) return novo;
    // The old point: up to the next comma outside parentheses.
    int32_t nivel = 0;
    for (size_t i = primeira + 1; i < texto.size(); ++i) {
        const char c = texto[i];
        if (c == '(') ++nivel;
        else if (c == ')' && nivel > 0) --nivel;
        else if (c == ',' && nivel == 0) return novo + texto.substr(i);
    }
    return novo;
}

// The text is composed once and used for both steps: composed again after a successful run, it
// would carry the next number.
void escreverInstrucaoPE(const Elemento& p, int32_t perfil, double comprimento, double offset) {
    const std::string texto = comporPontoEntrada(p, perfil, comprimento, offset);
    if (executarLinha(texto, ModoLinha::executar) == 0) publicarLinhaGravada(texto);
}

EntradaFeita construirEntradaPerfil(Perfil& perfil, double comprimento, double offset, int32_t numero, int32_t lado,
                                    int32_t tipo, bool vizinhos) {
    std::optional<Elemento> entradaNova;
    const EntradaFeita feita = calcularPontoEntrada(perfil, comprimento, numero, lado, tipo, vizinhos, entradaNova);
    // The offset plays no part in the calculation above; it only goes into the written statement.
    if (entradaNova) escreverInstrucaoPE(*entradaNova, numero, comprimento, offset);
    return feita;
}

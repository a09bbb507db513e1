// The block stack and the control statements: counted loops (REP/FREP) and
// conditional blocks (SE/SENAO/FSE).
#include "language/controle.h"

#include <algorithm>
#include <cmath>

#include "kernel/geometry/formatacao.h"
#include "language/variaveis.h"
#include "vocabulary/celulas_palavras.h"
#include "language/exec.h"
#include "language/expressoes.h"
#include "language/interpretador.h"
#include "language/interrupcao.h"
#include "language/parametros.h"
#include "vocabulary/palavras_chave.h"
#include "model/documento.h"
#include "texts/erros.h"
#include "texts/texto.h"
#include "texts/codigo_mensagem.h"

std::vector<BlocoControle> pilhaBlocos(1);
int32_t profundidadeBlocos = 0;
int32_t profundidadeSaltoSE = 0;

void reiniciarPilhaBlocos() {
    pilhaBlocos.assign(1, BlocoControle{});
    profundidadeBlocos = 0;
}

bool blocoAtualInativo() {
    // A depth the stack does not reach counts as the base: active.
    if (profundidadeBlocos < 0 || profundidadeBlocos >= static_cast<int32_t>(pilhaBlocos.size())) return false;
    return !pilhaBlocos[static_cast<size_t>(profundidadeBlocos)].ativo;
}

namespace {

constexpr CodigoMensagem mensagemForNextInexistente{13};
constexpr CodigoMensagem mensagemCondicionalAberta{16};
constexpr CodigoMensagem mensagemRepeticaoAberta{17};
constexpr CodigoMensagem mensagemCondicionalInexistente{18};
constexpr CodigoMensagem mensagemIncrementoNulo{14};
constexpr CodigoMensagem mensagemParametrosAusentes{114};
constexpr CodigoMensagem mensagemVariavelDeLacoExterno{17, 1};

bool ehPalavra(const std::string& nome, kw::Celula celula) {
    const std::string& chave = palavraChave(celula);
    return !chave.empty() && nome == chave;
}

// The stack is kept as profundidadeBlocos + 1 entries; a depth that does not
// match the array (set by hand) is brought back to it before any change.
void ajustarPilha() {
    if (profundidadeBlocos < 0) profundidadeBlocos = 0;
    if (pilhaBlocos.empty()) pilhaBlocos.assign(1, BlocoControle{});
    pilhaBlocos.resize(static_cast<size_t>(profundidadeBlocos) + 1);
}

BlocoControle& blocoAtual() {
    ajustarPilha();
    return pilhaBlocos.back();
}

// The entry below the innermost (the base when the innermost is the base).
const BlocoControle& blocoAnterior() {
    ajustarPilha();
    return pilhaBlocos.size() >= 2 ? pilhaBlocos[pilhaBlocos.size() - 2] : pilhaBlocos.front();
}

BlocoControle& empilhar(int32_t tipo) {
    ajustarPilha();
    ++profundidadeBlocos;
    pilhaBlocos.emplace_back();
    pilhaBlocos.back().tipo = tipo;
    return pilhaBlocos.back();
}

void desempilhar() {
    ajustarPilha();
    if (profundidadeBlocos == 0) return;
    --profundidadeBlocos;
    pilhaBlocos.pop_back();
}

// Drops the entry at `nivel` and every entry above it.
void desempilharAte(int32_t nivel) {
    ajustarPilha();
    if (nivel < 1 || nivel > profundidadeBlocos) return;
    profundidadeBlocos = nivel - 1;
    pilhaBlocos.resize(static_cast<size_t>(nivel));
}

int32_t falhar(CodigoMensagem mensagem, const std::string& palavra = "") {
    reportarErro(mensagem, linhaCorrente.linhaAtual.texto, palavra, "", true);
    atualizarProgresso(0, 0, false);
    return 1;
}

int32_t concluir() {
    atualizarProgresso(0, 0, false);
    return 0;
}

// Assigns the loop variable; false when the assignment failed (reported).
bool atribuir(const std::string& variavel, const std::string& valor) {
    std::string linha = "[" + variavel + "]=" + valor;
    return executarColchete(linha);
}

int32_t abrirLaco(LinhaPrograma& linha) {
    const Token inicio = linha.token(2);
    const Token fim = linha.token(3);
    // An end field left out or left empty is a missing value: its absent
    // marker read as the end would run the body up to 999999 times.
    if (linha.tokensEmUso < 3 || aparar(fim.texto).empty()) return falhar(mensagemParametrosAusentes);
    // A start, end or step beyond what a count holds would run the body
    // until stopped (the step lost against the variable's size).
    for (int32_t k = 2; k <= std::min(linha.tokensEmUso, 4); ++k)
        if (!validarGrandezaDeContagem(linha.tokens[static_cast<size_t>(k)])) {
            atualizarProgresso(0, 0, false);
            return 1;
        }
    double passo = linha.token(4).valor;
    if (passo == 0) {
        const double diferenca = fim.valor - inicio.valor;
        passo = diferenca > 0 ? 1 : diferenca < 0 ? -1 : 1;
        if (linha.tokens.size() > 4) linha.tokens[4].valor = passo;
    }
    // A loop inside a loop of the same variable would set that variable back
    // on every pass of the outer one, which then never reaches its end.
    ajustarPilha();
    for (const BlocoControle& aberto : pilhaBlocos)
        if (aberto.tipo == blocoLaco && aberto.variavel == inicio.nomeDigitado)
            return falhar(mensagemVariavelDeLacoExterno, inicio.nomeDigitado);
    BlocoControle& laco = empilhar(blocoLaco);
    laco.posicaoInicio = interpretador.executandoEXEC[0] ? posicaoTextoEXEC : interpretador.numeroLinhaAtual;
    laco.variavel = inicio.nomeDigitado;
    laco.valorFinal = fim.valor;
    laco.incremento = passo;
    // In a run an empty range skips the body up to the closing line; typed or
    // composed line by line, the body always runs once as it is entered.
    laco.ativo = true;
    if (linhaCorrente.executandoPrograma)
        laco.ativo = passo > 0 ? inicio.valor <= fim.valor : inicio.valor >= fim.valor;
    atribuir(laco.variavel, inicio.sufixo);  // a failure has been reported; the loop goes on
    return concluir();
}

// The current value of the loop variable (0 when it cannot be read; the
// failure has then been reported).
double valorDaVariavel(const std::string& variavel) {
    std::string texto = variavel;
    if (substituirVariaveis(texto) != 0) return 0;
    return lerValorDecimal(texto);
}

int32_t fecharLaco() {
    const int32_t tipo = blocoAtual().tipo;
    if (tipo == blocoCondicional) return falhar(mensagemCondicionalAberta);
    if (tipo != blocoLaco) return falhar(mensagemForNextInexistente);

    const int32_t linhaFechamento = interpretador.numeroLinhaAtual;
    // The loop is read at its own level: a body that leaves a block open
    // must not make that block taken for the loop on the next pass.
    const int32_t nivel = profundidadeBlocos;
    for (;;) {
        ajustarPilha();
        if (nivel > profundidadeBlocos) return concluir();  // a body statement closed it
        const BlocoControle laco = pilhaBlocos[static_cast<size_t>(nivel)];
        const double atual = valorDaVariavel(laco.variavel);
        const double v = atual + laco.incremento;
        // The one stop point of the repetition, once per pass.
        if (perguntarInterrupcao()) {
            desempilharAte(nivel);
            return concluir();
        }
        // A variable that cannot take the next value would repeat the same
        // pass for ever: the loop ends with the failure.
        if (!atribuir(laco.variavel, "(" + formatarNumero(v, "...5..") + ")")) {
            desempilharAte(nivel);
            atualizarProgresso(0, 0, false);
            return 1;
        }
        // A step too small for the variable's magnitude (or for the digits
        // it is written with) leaves it where it was: the loop would never
        // reach its end.
        if (valorDaVariavel(laco.variavel) == atual) {
            desempilharAte(nivel);
            return falhar(mensagemIncrementoNulo);
        }
        const bool continua = laco.incremento > 0 ? v <= laco.valorFinal : v >= laco.valorFinal;
        if (!continua) {
            interpretador.executandoEXEC[1] = interpretador.executandoEXEC[0];
            desempilharAte(nivel);
            return concluir();
        }
        if (interpretador.executandoEXEC[0]) {
            // The sub-program's reader goes back to the statement after the
            // opening and meets this closing line again.
            posicaoTextoEXEC = laco.posicaoInicio;
            interpretador.executandoEXEC[1] = false;
            return 0;
        }
        // The next pass: the lines between the opening and the closing line,
        // "+" continuations joined, each statement executed without storing.
        std::string instrucao;
        for (int32_t i = laco.posicaoInicio + 1; i <= linhaFechamento - 1; ++i) {
            const Programa& programa = documentoAtual.programa;
            // A statement of the body may shorten the store: never read past it.
            if (i < 0 || i > programa.ultimaLinha || i >= static_cast<int32_t>(programa.linhas.size())) break;
            interpretador.numeroLinhaAtual = i;
            instrucao += programa.linhas[static_cast<size_t>(i)].texto;
            std::string aparada = aparar(instrucao);
            if (!aparada.empty() && aparada.back() == '+') {
                aparada.pop_back();
                instrucao = aparada;
                continue;
            }
            const CodigoMensagem resultado = executarLinha(instrucao, ModoLinha::executar);
            instrucao.clear();
            if (resultado != 0) return 1;
        }
        interpretador.numeroLinhaAtual = linhaFechamento;
    }
}

int32_t abrirCondicional(const LinhaPrograma& linha) {
    const bool verdadeira = linha.token(1).valor != 0;
    const bool ativoAcima = blocoAtual().ativo;
    BlocoControle& bloco = empilhar(blocoCondicional);
    bloco.ativo = verdadeira && ativoAcima;
    return concluir();
}

int32_t alternativa() {
    BlocoControle& bloco = blocoAtual();
    if (bloco.tipo == blocoLaco) return falhar(mensagemRepeticaoAberta);
    if (bloco.tipo != blocoCondicional) return falhar(mensagemCondicionalInexistente);
    bloco.ativo = blocoAnterior().ativo && !bloco.ativo;
    return concluir();
}

int32_t fecharCondicional() {
    const BlocoControle& bloco = blocoAtual();
    if (bloco.tipo == blocoLaco) return falhar(mensagemRepeticaoAberta);
    if (bloco.tipo != blocoCondicional) return falhar(mensagemCondicionalInexistente);
    desempilhar();
    return concluir();
}

}  // namespace

int32_t executarControleMacro(LinhaPrograma& linha) {
    const std::string nome = linha.token(1).nome;
    if (ehPalavra(nome, kw::CTRL_REP)) return abrirLaco(linha);
    if (ehPalavra(nome, kw::FREP)) return fecharLaco();
    if (ehPalavra(nome, kw::SE)) return abrirCondicional(linha);
    if (ehPalavra(nome, kw::SENAO)) return alternativa();
    if (ehPalavra(nome, kw::FSE)) return fecharCondicional();
    return 0;
}

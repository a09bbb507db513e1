// The EXEC statement and the renumbering of the element references of its
// sub-program.
#include "language/exec.h"

#include <cctype>
#include <cmath>

#include "model/angulos.h"
#include "kernel/geometry/formatacao.h"
#include "vocabulary/celulas_palavras.h"
#include "language/controle.h"
#include "language/interpretador.h"
#include "language/interrupcao.h"
#include "language/linha.h"
#include "language/parametros.h"
#include "vocabulary/palavras_chave.h"
#include "platform/arquivos.h"
#include "platform/texto_rico.h"
#include "model/documento.h"
#include "texts/erros.h"
#include "texts/caixa_erro.h"
#include "texts/ini_sistema.h"
#include "texts/texto.h"
#include "texts/codigo_mensagem.h"

int32_t posicaoTextoEXEC = 0;
std::array<int32_t, 11> contagensAntesEXEC{};
int32_t nivelEXEC = 0;
std::vector<std::string> pilhaEXEC;
int32_t profundidadeChamadas = 0;

bool admitirChamadaAninhada(const std::string& texto, const std::string& arquivo) {
    if (profundidadeChamadas < profundidadeMaximaChamadas) return true;
    reportarErro(mensagemProfundidadeChamadas, texto, arquivo, "", true);
    return false;
}

namespace {

constexpr CodigoMensagem mensagemPontoInexistente{86};
constexpr CodigoMensagem mensagemConjuntoInexistente{91};
constexpr CodigoMensagem erroSintaxe{113};
constexpr CodigoMensagem mensagemArquivoInexistente{744};
constexpr CodigoMensagem mensagemRecursao{910};

// The nesting state an EXEC statement changes, given back on every way out
// (a failure on the arguments, the end, an error raised inside): the caller's
// flags, read position and counts, and this statement's entry of pilhaEXEC.
// An inner statement that fails therefore leaves the renumbering of the
// outer one in force.
class NivelEXEC {
public:
    NivelEXEC()
        : flags_(interpretador.executandoEXEC), posicao_(posicaoTextoEXEC), contagens_(contagensAntesEXEC) {}
    NivelEXEC(const NivelEXEC&) = delete;
    NivelEXEC& operator=(const NivelEXEC&) = delete;
    ~NivelEXEC() {
        if (empilhado_) {
            if (nivelEXEC > 0) --nivelEXEC;
            if (!pilhaEXEC.empty()) pilhaEXEC.pop_back();
            --profundidadeChamadas;
        }
        interpretador.executandoEXEC = flags_;
        posicaoTextoEXEC = posicao_;
        contagensAntesEXEC = contagens_;
    }
    void empilhar(const std::string& nome) {
        pilhaEXEC.push_back(nome);
        ++nivelEXEC;
        ++profundidadeChamadas;
        empilhado_ = true;
    }

private:
    std::array<bool, 2> flags_;
    int32_t posicao_;
    std::array<int32_t, 11> contagens_;
    bool empilhado_ = false;
};

// The arguments of one EXEC statement.
struct Argumentos {
    std::vector<Elemento> colocacoes;
    double angulo = 0;
    double anguloIncremento = 0;
    double passoX = 0;
    double passoY = 0;
    long repeticoes = 1;
};

// A whole number from a token value; values far outside any table give -1.
long numeroInteiro(double valor) {
    if (!std::isfinite(valor) || std::fabs(valor) > 2147483647.0) return -1;
    return arredondarParaPar(valor);
}

// Reads tokens 3 onward; false after a reported failure.
bool lerArgumentos(const LinhaPrograma& linha, Argumentos& argumentos) {
    const Documento& d = documentoAtual;
    for (int32_t k = 3; k <= linha.tokensEmUso; ++k) {
        Token token = linha.token(k);
        // A point, a set and a count are whole numbers of their kind: one
        // that would be rounded (P1.5, RP2.5), a count of nothing (RP0, RP-1)
        // and one beyond any whole number are refused, never run as another.
        // A point or set is first looked for, so that one no table holds is
        // named as missing.
        const auto inteiro = [&token](kw::Celula celula) { return validarArgumento(token, celula); };
        if (ehPalavraChave(token.nome, kw::BANPF_RP) && !inteiro(kw::BANPF_RP)) return false;
        if (ehPalavraChave(token.nome, kw::ELEM_P)) {
            // The point must exist: a number from the program text indexes the table.
            const long n = numeroInteiro(token.valor);
            if (n < 1 || n > d.numPontos || static_cast<size_t>(n) >= d.tabelaPontos.size() ||
                d.tabelaPontos[static_cast<size_t>(n)].numero == 0) {
                reportarErro(mensagemPontoInexistente, linha.texto, token.texto, "", true);
                return false;
            }
            if (!inteiro(kw::ELEM_P)) return false;
            argumentos.colocacoes.push_back(d.tabelaPontos[static_cast<size_t>(n)]);
        } else if (ehPalavraChave(token.nome, kw::ELEM_CONJ)) {
            const long n = numeroInteiro(token.valor);
            if (n < 1 || n > d.maiorNumeroConjunto || static_cast<size_t>(n) >= d.tabelaConjuntos.size() ||
                d.tabelaConjuntos[static_cast<size_t>(n)].numPontos <= 0) {
                reportarErro(mensagemConjuntoInexistente, linha.texto, token.texto, "", true);
                return false;
            }
            if (!inteiro(kw::ELEM_CONJ)) return false;
            const ConjuntoPontos& conjunto = d.tabelaConjuntos[static_cast<size_t>(n)];
            const size_t total = std::min(static_cast<size_t>(conjunto.numPontos), conjunto.pontos.size());
            for (size_t i = 0; i < total; ++i) argumentos.colocacoes.push_back(conjunto.pontos[i]);
        } else if (ehPalavraChave(token.nome, kw::BANPF_A)) {
            argumentos.angulo = token.valor;
        } else if (ehPalavraChave(token.nome, kw::BANPF_AI)) {
            argumentos.anguloIncremento = token.valor;
        } else if (ehPalavraChave(token.nome, kw::BANPF_DX)) {
            argumentos.passoX = token.valor;
        } else if (ehPalavraChave(token.nome, kw::BANPF_DY)) {
            argumentos.passoY = token.valor;
        } else if (ehPalavraChave(token.nome, kw::BANPF_RP)) {
            argumentos.repeticoes = numeroInteiro(token.valor);
        } else {
            reportarErro(erroSintaxe, linha.texto, token.nome, "", true);
            return false;
        }
    }
    return true;
}

// The sub-program's text: rich text, or plain text when it is not RTF. 0, or
// the load error.
int lerSubprograma(const std::string& nome, std::string& texto) {
    plataforma::TextoRico leitor;
    int erro = leitor.carregarArquivo(nome, plataforma::formatoRtf);
    if (erro == plataforma::erroFormatoInvalido) erro = leitor.carregarArquivo(nome, plataforma::formatoTexto);
    if (erro == 0) texto = leitor.texto();
    return erro;
}

// Reads the sub-program from its first piece and executes its statements,
// until its end, a "/*" line, a failing statement (which ends only this pass)
// or a confirmed stop (false).
bool executarPassagem(const std::string& texto) {
    // The statement goes on after a failing pass: the next pass's failure is
    // one of its own and shows its box.
    novaLinhaParaCaixaDeErro();
    posicaoTextoEXEC = 1;
    std::string instrucao;
    const int32_t fimDoTexto = static_cast<int32_t>(texto.size()) + 1;
    // The loop closing may send the reader back, even from the last piece.
    while (posicaoTextoEXEC >= 1 && posicaoTextoEXEC <= fimDoTexto) {
        const size_t inicio = static_cast<size_t>(posicaoTextoEXEC - 1);
        std::string peca;
        const plataforma::FimDeLinha fim = plataforma::localizarFimDeLinha(texto, inicio);
        if (fim.proxima != std::string::npos) {
            peca = texto.substr(inicio, fim.fim - inicio);
            posicaoTextoEXEC = static_cast<int32_t>(fim.proxima) + 1;
        } else if (const size_t separador = texto.find(';', inicio); separador != std::string::npos) {
            // ";" separates statements here only on the last line; on the
            // other lines the interpreter splits them.
            peca = texto.substr(inicio, separador - inicio);
            posicaoTextoEXEC = static_cast<int32_t>(separador) + 2;
        } else {
            peca = texto.substr(inicio);
            posicaoTextoEXEC = fimDoTexto + 1;
        }
        instrucao += peca;
        removerEspacos(instrucao);
        if (instrucao.rfind("/*", 0) == 0) break;
        if (!instrucao.empty() && instrucao.back() == '+') {
            instrucao.pop_back();
            continue;
        }
        if (instrucao.empty()) continue;
        // The objects the statement makes belong to the EXEC statement's line.
        linhaCorrente.linhaDefinicao = interpretador.numeroLinhaAtual;
        if (perguntarInterrupcao()) return false;
        if (executarLinha(instrucao, ModoLinha::executar) != 0) break;
        instrucao.clear();
    }
    return true;
}

// Runs every pass; false after a confirmed stop.
bool executarPassagens(const LinhaPrograma& linha, const Argumentos& argumentos, const std::string& texto) {
    Documento& d = documentoAtual;
    const bool colocado = linha.tokensEmUso > 2;
    const int32_t origensAntes = d.maiorNumeroOrigem;
    const std::string origemAntes = palavraChave(kw::O) + std::to_string(d.origemAtual);
    std::vector<Elemento> colocacoes = argumentos.colocacoes;
    if (colocacoes.empty()) colocacoes.emplace_back();  // one pass in place

    for (const Elemento& ponto : colocacoes) {
        for (long j = 0; j < argumentos.repeticoes; ++j) {
            if (colocado) {
                const size_t atual = static_cast<size_t>(d.origemAtual);
                const double a = atual < d.tabelaOrigens.size() ? d.tabelaOrigens[atual].inicio : 0.0;
                const double x0 = d.tabelaOrigens[0].x + ponto.x;
                const double y0 = d.tabelaOrigens[0].y + ponto.y;
                const double jj = static_cast<double>(j);
                const double x = jj * argumentos.passoX * std::cos(a) + x0 - jj * argumentos.passoY * std::sin(a);
                const double y = jj * argumentos.passoY * std::cos(a) + y0 + jj * argumentos.passoX * std::sin(a);
                const double angulo =
                    a / piSistema * 180 + argumentos.angulo + jj * argumentos.anguloIncremento;
                executarLinha(palavraChave(kw::O) + std::to_string(d.maiorNumeroOrigem + 1) + "," +
                                  palavraChave(kw::PONTO_X) + formatarComprimento(x) + "," + palavraChave(kw::PONTO_Y) +
                                  formatarComprimento(y) + "," + palavraChave(kw::PONTO_A) +
                                  formatarNumero(angulo, "...3.."),
                              ModoLinha::executar);
            }
            contagensAntesEXEC[1] = d.numPontos;
            contagensAntesEXEC[2] = d.numLinhas;
            contagensAntesEXEC[3] = d.numCirculos;
            contagensAntesEXEC[6] = d.maiorNumeroPerfil;
            contagensAntesEXEC[7] = d.maiorNumeroConjunto;

            // Blocks a pass leaves open (a statement failed inside a loop)
            // hold positions of this text: they end with the pass.
            const int32_t blocosAntes = profundidadeBlocos;
            const int32_t saltoAntes = profundidadeSaltoSE;
            const bool continuar = executarPassagem(texto);
            if (profundidadeBlocos > blocosAntes && blocosAntes >= 0) {
                profundidadeBlocos = blocosAntes;
                pilhaBlocos.resize(static_cast<size_t>(blocosAntes) + 1);
            }
            profundidadeSaltoSE = saltoAntes;

            if (colocado) {
                d.maiorNumeroOrigem = origensAntes;
                executarLinha(origemAntes, ModoLinha::executar);
            }
            if (!continuar) return false;
        }
    }
    return true;
}

// The statement's work; sets `interrompido` on a confirmed stop.
int32_t executar(LinhaPrograma& linha, bool& interrompido) {
    const Token& arquivo = linha.token(2);
    std::string nome = arquivo.texto;
    if (!nome.empty() && nome[0] == '"') {
        const std::string& citado = arquivo.nome;
        nome = citado.size() >= 2 ? citado.substr(1, citado.size() - 2) : std::string();
    }
    // A bare name (no folder in either style) is a program of the PROG folder.
    if (!nome.empty() && nome.find_first_of("\\/") == std::string::npos)
        nome = plataforma::juntarCaminho(diretoriosSistema[1], nome);
    if (nome.empty()) return 0;
    if (!plataforma::existeArquivo(nome)) {
        reportarErro(mensagemArquivoInexistente, linhaCorrente.linhaAtual.texto, nome, "", true);
        return 1;
    }

    NivelEXEC nivel;
    interpretador.executandoEXEC = {true, true};
    Argumentos argumentos;
    if (!lerArgumentos(linha, argumentos)) return 1;

    const std::string nomeMaiusculo = maiusculas(nome);
    for (const std::string& emCurso : pilhaEXEC) {
        if (emCurso == nomeMaiusculo) {
            reportarErro(mensagemRecursao, nome, "", "", true);
            return 1;
        }
    }
    if (!admitirChamadaAninhada(linhaCorrente.linhaAtual.texto, nome)) return 1;
    nivel.empilhar(nomeMaiusculo);

    // Each statement keeps its own copy of its text, so a nested one never
    // replaces what this one reads.
    std::string texto;
    if (lerSubprograma(nome, texto) != 0) {
        reportarErro(mensagemArquivoInexistente, linhaCorrente.linhaAtual.texto, nome, "", true);
        return 1;
    }
    if (!executarPassagens(linha, argumentos, texto)) {
        interrompido = true;
        return 1;
    }
    return 0;
}

}  // namespace

int32_t executarEXEC(LinhaPrograma& linha) {
    // The sub-program's statements replace the line record the interpreter
    // stores after this statement: it is given back whole (its text is the
    // whole line, so statements before this one on the line are kept).
    const LinhaPrograma emExecucao = interpretador.linhaEmExecucao;
    bool interrompido = false;
    const int32_t resultado = executar(linha, interrompido);
    interpretador.linhaEmExecucao = emExecucao;
    // A confirmed stop fails the statement as the stop key fails any: the
    // interpreter records it (number 1) once the nesting state is back.
    if (interrompido) throw ErroInterrupcao();
    atualizarProgresso(0, 0, false);
    return resultado;
}

void traduzirNumeroElemento(std::string& texto, const std::string& parte, int32_t k) {
    const size_t s = !parte.empty() && parte[0] == '-' ? 1 : 0;
    const std::string nome = maiusculas(parte);
    // Longer prefixes before the shorter ones that begin them; each with the
    // entry of contagensAntesEXEC that shifts its numbers.
    struct Prefixo {
        kw::Celula celula;
        int32_t contagem;
    };
    static const Prefixo prefixos[] = {{kw::PINIP, 1},     {kw::PFINP, 1}, {kw::PINI, 1},    {kw::PFIN, 1},
                                       {kw::ELEM_CONJ, 7}, {kw::SUP, 8},   {kw::DEP_PFI, 6}, {kw::ELEM_PF, 6}};
    size_t tamanho = 0;
    int32_t contagem = 0;
    for (const Prefixo& p : prefixos) {
        const std::string& chave = palavraChave(p.celula);
        if (!chave.empty() && nome.compare(s, chave.size(), chave) == 0) {
            tamanho = chave.size();
            contagem = p.contagem;
            break;
        }
    }
    if (tamanho == 0 && s < nome.size()) {
        switch (nome[s]) {
            case 'P': contagem = 1; break;
            case 'L': contagem = 2; break;
            case 'C': contagem = 3; break;
            case 'A': contagem = k == 1 ? 3 : 0; break;
            default: break;
        }
        if (contagem != 0) tamanho = 1;
    }
    if (tamanho == 0) return;

    const size_t inicio = s + tamanho;
    size_t fim = inicio;
    while (fim < texto.size() && std::isdigit(static_cast<unsigned char>(texto[fim]))) ++fim;
    // No number, or one no table could hold: the reference stays as written.
    if (fim == inicio || fim - inicio > 15) return;
    const long long n = std::stoll(texto.substr(inicio, fim - inicio));
    const long long deslocado = n + contagensAntesEXEC[static_cast<size_t>(contagem)];
    texto = texto.substr(0, inicio) + std::to_string(deslocado) + texto.substr(fim);
}

// The line interpreter: one line of the command language split into
// statements, each tokenized and dispatched by its first word, and in store
// mode the line appended to the program.
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <string_view>
#include <vector>

#include "kernel/geometry/arvore_elementos.h"
#include "kernel/geometry/diario_alteracoes.h"
#include "kernel/geometry/elementos.h"
#include "language/variaveis.h"
#include "vocabulary/celulas_palavras.h"
#include "language/buffers_reutilizados.h"
#include "language/controle.h"
#include "language/despacho.h"
#include "language/interpretador.h"
#include "language/interrupcao.h"
#include "language/linha.h"
#include "language/linhas_em_lote.h"
#include "language/publicacao_linhas.h"
#include "vocabulary/palavras_chave.h"
#include "language/servicos_janelas.h"
#include "language/servicos_linha.h"
#include "language/sistema.h"
#include "language/utilitarios_linha.h"
#include "platform/interacao.h"
#include "model/parametros_sistema.h"
#include "model/documento.h"
#include "texts/erros.h"
#include "texts/caixa_erro.h"
#include "texts/texto.h"

namespace {

// The line store entry `indice`, grown to hold it; the index comes from the
// store's own count, so only a corrupt count could make it negative.
RegistroLinha* entradaDoPrograma(int32_t indice, bool crescer) {
    std::vector<RegistroLinha>& tabela = documentoAtual.programa.linhas;
    if (indice < 0) return nullptr;
    if (static_cast<size_t>(indice) >= tabela.size()) {
        if (!crescer) return nullptr;
        tabela.resize(static_cast<size_t>(indice) + 1);
    }
    return &tabela[static_cast<size_t>(indice)];
}

// The next line number in store mode: the objects a statement creates record it.
void numerarLinhaSeguinte() {
    interpretador.numeroLinhaAtual = documentoAtual.programa.ultimaLinha + 1;
    linhaCorrente.linhaDefinicao = interpretador.numeroLinhaAtual;
    entradaDoPrograma(interpretador.numeroLinhaAtual, true);
}

// The first character of `texto` that is not a blank or a tab is `c`.
bool comecaAparadoCom(std::string_view texto, char c) {
    // Asked four times of every statement: a plain loop, no search call.
    for (const char letra : texto)
        if (letra != ' ' && letra != '\t') return letra == c;
    return false;
}

// The trimmed text of positions de..fim-1, written into `saida`.
void atribuirAparado(std::string& saida, const std::string& texto, size_t de, size_t fim) {
    while (de < fim && (texto[de] == ' ' || texto[de] == '\t')) ++de;
    while (fim > de && (texto[fim - 1] == ' ' || texto[fim - 1] == '\t')) --fim;
    saida.assign(texto, de, fim - de);
}

// A line record as a new one is but for its text, keeping the room its texts
// and tokens took; each statement writes its text over the last one's
// (esvaziar) before the text is read.
// Its tokens stay in place, none of them valid (tokensEmUso 0): the tokenizer
// empties every one before it reads the next statement into them, and the
// record is copied without them (copiarSemTokens) until then.
void esvaziarMenosTexto(LinhaPrograma& linha) {
    linha.estado = 0;
    linha.tokensEmUso = 0;
    linha.chaveNo.clear();
    linha.posicaoEditor = 0;
}

// The record made ready for the statement `texto`.
void esvaziar(LinhaPrograma& linha, std::string_view texto) {
    esvaziarMenosTexto(linha);
    linha.texto = texto;
}

// `destino` made the copy of a record not yet tokenized (as esvaziar left it
// with its text): its tokens emptied, its texts written into the room it has.
void copiarSemTokens(LinhaPrograma& destino, const LinhaPrograma& origem) {
    destino.estado = origem.estado;
    destino.tokensEmUso = origem.tokensEmUso;
    destino.chaveNo = origem.chaveNo;
    destino.texto = origem.texto;
    destino.tokens.clear();
    destino.posicaoEditor = origem.posicaoEditor;
}

// Lines being executed, the outer first: a statement may run lines of its own.
int32_t profundidadeLinhas = 0;

// How a call ends besides the ordinary end of the line.
using Fim = FimLinha;

struct Execucao {
    const std::string& linha;
    ModoLinha modo;
    bool redesenhoCompleto = false;
    Fim fim = Fim::linha;

    bool modoGravacao() const { return modo != ModoLinha::executar; }
    bool gravandoForaDeExecucao() const { return modoGravacao() && !linhaCorrente.executandoPrograma; }

    // Statements of an inactive block are skipped; only the block keywords
    // still count, so that nesting is followed and the block can end.
    CodigoMensagem saltarInstrucao(LinhaPrograma& local, const std::string& s) {
        const std::string palavra = extrairTextoDaLinha(s, 1, true);
        if (ehPalavraChave(palavra, kw::SE) || ehPalavraChave(palavra, kw::CTRL_REP)) {
            ++profundidadeSaltoSE;
            return 0;
        }
        const bool fecho = ehPalavraChave(palavra, kw::FSE) || ehPalavraChave(palavra, kw::FREP);
        if (!fecho && !ehPalavraChave(palavra, kw::SENAO)) return 0;
        if (profundidadeSaltoSE == 0) {
            CodigoMensagem resultado = analisarLinha(local, true);
            if (resultado == 0) resultado = executarControleMacro(local);
            return resultado;
        }
        if (fecho) --profundidadeSaltoSE;
        return 0;
    }

    // The statement table decides by the first word; the words it does not
    // know go to the cutting technology.
    CodigoMensagem despachar(LinhaPrograma& local) {
        const RegraInstrucao* regra = regraDaPalavra(local.token(1).nome);
        if (!regra) return executarOutrasPalavras(local, modo);
        if (regra->redesenhoCompleto) redesenhoCompleto = true;
        const CodigoMensagem resultado = executarRegra(*regra, local, modo);
        if (regra->fim != Fim::linha) fim = regra->fim;
        return resultado;
    }

    // Steps of one statement; the result of the statement.
    CodigoMensagem executarInstrucao(LinhaPrograma& local, std::string& s) {
        // A comment: nothing is executed; its marker may start or read the
        // stopwatch or record that a separator was stored.
        if (comecaAparadoCom(s, '\'')) {
            interpretador.linhaEmExecucao.texto = linha;
            const std::string marcador = s.substr(0, 2);
            if (marcador == "'<") {
                if (servicosEsboco::iniciarCronometro) servicosEsboco::iniciarCronometro();
            } else if (marcador == "'>") {
                if (servicosEsboco::mostrarTempoDecorrido) servicosEsboco::mostrarTempoDecorrido();
            } else if (marcador == "'-" && modoGravacao()) {
                interpretador.separadorGravado = true;
            }
            return 0;
        }

        // The layer statement stored before a line made on another layer.
        if (gravandoForaDeExecucao() && documentoAtual.numeroLayerAtual != layerDaUltimaLinha) {
            numerarLinhaSeguinte();
            local.texto = palavraChave(kw::ELEM_PAG) + std::to_string(documentoAtual.numeroLayerAtual);
            if (analisarLinha(local, true) == 0) executarInstrucaoRegistrada(kw::ELEM_PAG, local, modo);
            interpretador.linhaEmExecucao = local;
            publicarLinhaGravada(local.texto);
        }

        linhaCorrente.corLinhaEditor = 0;
        if (comecaAparadoCom(s, '*')) s = aparar(s).substr(1);
        if (comecaAparadoCom(s, '/')) {
            interpretador.instrucaoBarrada = true;
            s = aparar(s).substr(1);
        } else if (modoGravacao() || interpretador.executandoEXEC[0]) {
            interpretador.instrucaoBarrada = false;
        }

        esvaziar(local, s);
        limparErro(s);
        estadoErroTecnologia.subCodigoErroTecnologia = 0;

        if (gravandoForaDeExecucao()) {
            // Trailing empty lines of the store are dropped.
            Programa& programa = documentoAtual.programa;
            while (programa.ultimaLinha > 0) {
                const RegistroLinha* ultima = entradaDoPrograma(programa.ultimaLinha, false);
                if (ultima && !ultima->texto.empty()) break;
                --programa.ultimaLinha;
            }
            numerarLinhaSeguinte();
        }

        if (modoGravacao() && !interpretador.executandoSubprograma) interpretador.instrucaoEmExecucao = s;
        if (modoGravacao()) copiarSemTokens(linhaCorrente.linhaAtual, local);
        if (modoGravacao() || interpretador.executandoEXEC[0] || interpretador.executandoSubprograma) {
            copiarSemTokens(interpretador.linhaEmExecucao, local);
            interpretador.linhaEmExecucao.texto = linha;
        }

        if (blocoAtualInativo()) return saltarInstrucao(local, s);

        // During a run a stored line whose tokens are still valid is not
        // tokenized again (unless it holds an expression to evaluate).
        const LinhaPrograma* guardada =
            linhaCorrente.executandoPrograma && modoGravacao() && interpretador.numeroLinhaAtual >= 0
                ? documentoAtual.programa.analise(static_cast<size_t>(interpretador.numeroLinhaAtual))
                : nullptr;
        if (guardada && s.find('(') == std::string::npos) {
            local = *guardada;
        } else if (const int32_t resultado = analisarLinha(local, true); resultado != 0) {
            return resultado;
        }

        // A bracket line: its first character but blanks and tabs is "[".
        if (comecaAparadoCom(local.texto, '[')) {
            std::string colchete = local.texto;
            return executarColchete(colchete) ? 0 : -1;
        }
        if (local.tokensEmUso < 1) return 0;
        return despachar(local);
    }

    // A whole redraw follows a line that succeeds (in a run only in step mode).
    bool redesenhoInteiroAFrente(CodigoMensagem resultado) const {
        if (resultado != 0 || !redesenhoCompleto || !servicosEsboco::redesenhar) return false;
        if (linhaCorrente.executandoPrograma) return interpretador.modoPasso;
        return modoGravacao() && redesenharAposLinha;
    }

    // The work after the last statement of a line that ran to its end.
    void encerrarLinha(CodigoMensagem resultado) {
        const bool substituida = std::exchange(interpretador.linhaSubstituida, false);
        if (modoGravacao() || interpretador.executandoEXEC[1]) apagarElementosDaLinha(0);
        // What the line stored, a failing one too, reaches the observers (the
        // tree, the drawing) once, before the window refreshes; a whole redraw
        // after it draws each object, so the publication draws none.
        publicarAlteracoes(redesenhoInteiroAFrente(resultado));
        if (resultado == 0) {
            if (linhaCorrente.executandoPrograma) {
                if (interpretador.modoPasso && redesenhoCompleto && servicosEsboco::redesenhar)
                    servicosEsboco::redesenhar();
            } else if (modoGravacao()) {
                // A program in inches states its unit before its first line.
                if (!interpretador.unidadeRegistrada && parametrosSistema.fatorUnidade == 25.4)
                    publicarLinhaGravada(palavraChave(kw::SIST) + ", " + palavraChave(kw::DES_POL));
                if (!substituida) publicarLinhaGravada(interpretador.linhaEmExecucao.texto);
                if (redesenharAposLinha) {
                    const int32_t layer = documentoAtual.numeroLayerAtual;
                    if (layer >= 0 && layer < 32) documentoAtual.layersVisiveis |= 1 << layer;
                    if (servicosEsboco::atualizarArvoreLayers) servicosEsboco::atualizarArvoreLayers(-1);
                    if (redesenhoCompleto) {
                        if (servicosEsboco::redesenhar) servicosEsboco::redesenhar();
                    } else if (servicosEsboco::atualizarSuperficie) {
                        servicosEsboco::atualizarSuperficie();
                    }
                }
            }
            interpretador.unidadeRegistrada = true;
            if (modoGravacao())
                if (RegistroLinha* entrada = entradaDoPrograma(interpretador.numeroLinhaAtual, false))
                    entrada->chaveNo = chaveUltimoNo;
        }
        devolverCursor();
        if (servicosJanelas::focarTeclado) servicosJanelas::focarTeclado();
        // An Esc pressed during the line must not count later.
        plataforma::interacao().esquecerEsc();
        interpretador.executandoLinha = false;
        interpretador.comandoAtual.clear();
        // Inside a run, or inside a statement that runs lines of its own, the
        // pump waits a few milliseconds between calls; a line of its own lets
        // the window catch up at once.
        if (linhaCorrente.executandoPrograma || profundidadeLinhas > 1 || LinhasEmLote::ativas > 0)
            plataforma::interacao().processarEventos(true);
        else plataforma::interacao().processarEventos(false);
        // A run shows its own progress from line to line and hides it at
        // its end.
        if (linhaCorrente.executandoPrograma) liberarProgresso();
        else ocultarProgresso();
    }

    CodigoMensagem executar() {
        interpretador.linhaSubstituida = false;
        verificarInterrupcao();
        if (linha.empty()) {
            fim = Fim::imediato;
            return 0;
        }
        escreverLog(linha);
        // A statement that would be stored into a read-only program is
        // refused before it changes anything: the drawing never holds what
        // the program file does not.
        if (gravandoForaDeExecucao() && SomenteLeituraVerificada::ativas == 0 && servicosJanelas::recusarGravacaoSomenteLeitura &&
            servicosJanelas::recusarGravacaoSomenteLeitura()) {
            encerrarLinha(607);
            return 607;
        }
        // The statements are taken from the line by position, so that a line
        // of many statements costs its length, not its length squared.
        const size_t n = linha.size();
        DivisorInstrucoes divisor(linha);
        BufferReutilizado<LinhaPrograma> bufferLocal;
        LinhaPrograma& local = *bufferLocal;
        esvaziarMenosTexto(local);
        // The tokens of a huge line are not kept for the next one.
        struct Devolver {
            LinhaPrograma& linha;
            ~Devolver() {
                devolverSeGrande(linha.tokens);
                devolverSeGrande(linha.texto);
            }
        } devolver{local};
        BufferReutilizado<std::string> bufferInstrucao;
        std::string& s = *bufferInstrucao;
        size_t inicio = 0;
        CodigoMensagem resultado;
        for (;;) {
            const size_t p = divisor.fimDaInstrucao(inicio);
            size_t proximo = n;
            if (p != std::string::npos) {
                atribuirAparado(s, linha, inicio, p);
                proximo = linha.find_first_not_of(" \t", p + 1);
                if (proximo == std::string::npos) proximo = n;
            } else {
                // The line as passed when it is one statement, else the trimmed rest.
                if (inicio == 0) s = linha;
                else atribuirAparado(s, linha, inicio, n);
            }
            resultado = executarInstrucao(local, s);
            if (fim != Fim::linha) return 0;
            if (resultado != 0 || proximo >= n) break;
            inicio = proximo;
        }
        encerrarLinha(resultado);
        return resultado;
    }
};

}  // namespace

CodigoMensagem executarLinha(const std::string& linha, ModoLinha modo) {
    interpretador.executandoLinha = true;
    const EscopoCaixaDeErro umaCaixa;
    struct Profundidade {
        Profundidade() { ++profundidadeLinhas; }
        ~Profundidade() {
            --profundidadeLinhas;
            interpretador.numerarAposUltimo = false;
        }
    } profundidade;
    // The stores' changes wait for the end of the line (see encerrarLinha);
    // a line that ends otherwise publishes them as it leaves.
    const AdiamentoPublicacao adiamento;
    Execucao execucao{linha, modo};
    // A stored line and every line its statements store with it (the entry
    // statements of a cut, one per profile) reach the program file in one
    // save, after the line itself.
    std::optional<GrupoDeGravacao> gravacao;
    if (execucao.gravandoForaDeExecucao()) gravacao.emplace();
    try {
        const CodigoMensagem resultado = execucao.executar();
        if (execucao.fim == Fim::imediato) {
            interpretador.instrucaoBarrada = false;
            interpretador.comandoAtual.clear();
        }
        if (execucao.fim != Fim::linha) interpretador.executandoLinha = false;
        return resultado;
    } catch (const ErroInterrupcao&) {
        // A confirmed stop fails the current line: number 1, the text of the
        // line. During a run that is the stored line being executed; outside a
        // run the store holds no text for it yet, so the line as passed
        // stands for it.
        const RegistroLinha* entrada =
            linhaCorrente.executandoPrograma ? entradaDoPrograma(interpretador.numeroLinhaAtual, false) : nullptr;
        ultimoErro.numeroErro = 1;
        ultimoErro.textoErro1 = entrada ? entrada->texto.str() : linha;
        interpretador.executandoLinha = false;
        interpretador.instrucaoBarrada = false;
        interpretador.comandoAtual.clear();
        return 1;
    } catch (...) {
        interpretador.executandoLinha = false;
        throw;
    }
}

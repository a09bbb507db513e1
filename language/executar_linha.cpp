// The line interpreter: one line of the command language split into
// statements, each tokenized and dispatched by its first word, and in store
// mode the line appended to the program.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "kernel/geometry/arvore_elementos.h"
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

// A typed line joins the program text through the editor, when there is one.
void acrescentarLinha(const std::string& linha) {
    if (servicosJanelas::acrescentarLinhaPrograma) servicosJanelas::acrescentarLinhaPrograma(linha);
}


// What a dispatch row does besides calling a handler.
enum class Acao { manipulador, ptemp, tron, troff, encerrar, sucesso, sist, processo };

struct Regra {
    const char* palavraFixa;                 // a word of both languages, or nullptr
    std::vector<kw::Celula> celulas;             // keyword cells of the current language
    Acao acao;
    ManipuladorInstrucao ManipuladoresInstrucao::*manipulador;
    bool redesenhoCompleto;
    // The statement's own routine where it succeeds doing nothing.
    CodigoMensagem (*vazia)(LinhaPrograma&) = nullptr;
};

// SUP / SUR: a cutting statement that asks for nothing; it succeeds.
CodigoMensagem executarFuncaoTecnologiaVazia(LinhaPrograma&) { return 0; }
// TESTE: the place where the NC output may hand over its text; nothing is
// done with it, and the statement succeeds.
CodigoMensagem tratarObjetoTexto(LinhaPrograma&) { return 0; }

using M = ManipuladoresInstrucao;

// The dispatch table, in its order: the first row whose word matches decides.
const std::vector<Regra>& tabelaDespacho() {
    static const std::vector<Regra> regras = {
        {"PTEMP", {}, Acao::ptemp, nullptr, false},
        {"TRON", {}, Acao::tron, nullptr, false},
        {"TROFF", {}, Acao::troff, nullptr, false},
        {"VER", {}, Acao::encerrar, nullptr, false},
        {nullptr, {kw::DXF}, Acao::manipulador, &M::executarComandoDXF, false},
        {nullptr, {kw::OPAG}, Acao::manipulador, &M::executarOPAG, false},
        // A first token without a name is the process statement of the
        // cutting language ("5, A"), or a syntax error there when it has no
        // number: it goes to the technology with the words no row names.
        {nullptr, {kw::MOVER}, Acao::manipulador, &M::executarComandoMudarLayer, false},
        {nullptr, {kw::COPIAR}, Acao::manipulador, &M::executarComandoCopiar, false},
        {nullptr, {kw::CLIP_CH}, Acao::manipulador, &M::executarCH, true},
        {nullptr, {kw::ALIVIO}, Acao::manipulador, &M::executarALIVIO, false},
        {nullptr, {kw::ANGPF}, Acao::manipulador, &M::executarComandoAngPf, true},
        {nullptr, {kw::PFDXF}, Acao::manipulador, &M::lerPerfilDXF, false},
        {nullptr, {kw::VISU}, Acao::manipulador, &M::definirLayersVisiveis, false},
        {nullptr, {kw::PFESC}, Acao::manipulador, &M::executarPFESC, false},
        {nullptr, {kw::VOT}, Acao::manipulador, &M::enquadrarTudo, false},
        {nullptr, {kw::HACH}, Acao::manipulador, &M::executarHachura, true},
        {nullptr, {kw::RETLIN}, Acao::manipulador, &M::executarRETLIN, false},
        {nullptr, {kw::PFUNI}, Acao::manipulador, &M::executarPFUNI, false},
        {nullptr, {kw::PFINT}, Acao::manipulador, &M::executarPFINT, false},
        {nullptr, {kw::TEXTO_TXT}, Acao::manipulador, &M::interpretarComandoCota, false},
        {nullptr, {kw::COTA_DIM}, Acao::manipulador, &M::interpretarComandoCota, false},
        {nullptr, {kw::PFATR, kw::ATR}, Acao::manipulador, &M::executarPFATR, true},
        {nullptr, {kw::BMP}, Acao::manipulador, &M::carregarImagemFundo, false},
        {nullptr, {kw::OBMP}, Acao::manipulador, &M::executarOBMP, false},
        {nullptr, {kw::ZERO}, Acao::manipulador, &M::executarZERO, false},
        {nullptr, {kw::WBMP}, Acao::manipulador, &M::executarWBMP, false},
        {nullptr, {kw::ABMP}, Acao::manipulador, &M::executarABMP, false},
        {nullptr, {kw::ELEM_PAG}, Acao::manipulador, &M::executarComandoLayerAtual, false},
        {nullptr, {kw::DET}, Acao::manipulador, &M::executarDET, false},
        {nullptr, {kw::ELEM_P}, Acao::manipulador, &M::definirPonto, false},
        {nullptr, {kw::PE}, Acao::manipulador, &M::definirPontoEntrada, false},
        {nullptr, {kw::ELEM_L}, Acao::manipulador, &M::definirReta, false},
        {nullptr, {kw::ELEM_C, kw::ELEM_A}, Acao::manipulador, &M::definirCirculo, false},
        {nullptr, {kw::O}, Acao::manipulador, &M::definirOrigem, false},
        {nullptr, {kw::ELEM_PF, kw::INV}, Acao::manipulador, &M::executarComandoPF, false},
        {nullptr, {kw::AJUSTAR}, Acao::manipulador, &M::executarAJUSTAR, false},
        {nullptr, {kw::GR}, Acao::manipulador, &M::definirTextoNumerado, false},
        {nullptr, {kw::GRUPO_PC, kw::SOBRA}, Acao::manipulador, &M::definirPecaOuSobra, false},
        {nullptr, {kw::RODARSOBRA, kw::REBATERSOBRA}, Acao::manipulador, &M::rodarRebaterSobra, false},
        {nullptr, {kw::ELEM_CONJ}, Acao::manipulador, &M::executarCONJ, true},
        {nullptr, {kw::CLIP, kw::CANC, kw::ESPEL, kw::DEL}, Acao::manipulador, &M::operarElementos, true},
        {nullptr, {kw::SUP}, Acao::sucesso, nullptr, false, executarFuncaoTecnologiaVazia},
        {nullptr, {kw::PCPF}, Acao::manipulador, &M::executarPCPF, false},
        {nullptr, {kw::STOP}, Acao::manipulador, &M::executarPFSTOP, false},
        {"DPF", {kw::PFOP_DPF}, Acao::manipulador, &M::executarDoisPerfis, false},
        {nullptr, {kw::SIST}, Acao::sist, nullptr, false},
        {nullptr, {kw::EXEC}, Acao::manipulador, &M::executarEXEC, false},
        {nullptr, {kw::APLICA}, Acao::manipulador, &M::executarAPLICA, false},
        {nullptr, {kw::REPGEO, kw::NEST, kw::NESTAPL}, Acao::manipulador, &M::repetirEncaixarPecas, false},
        {nullptr, {kw::APL, kw::MOV, kw::RAPL}, Acao::manipulador, &M::aplicarPecaChapa, false},
        {nullptr, {kw::DES, kw::ZOOM}, Acao::manipulador, &M::executarComandoMostrar, false},
        {nullptr, {kw::BANPF}, Acao::manipulador, &M::carregarBancoPorComando, false},
        {nullptr, {kw::PFCAT}, Acao::manipulador, &M::executarComandoAplicarPerfil, false},
        {nullptr, {kw::MACRO_MACRO}, Acao::manipulador, &M::executarProgramaExterno, false},
        {nullptr, {kw::CTRL_REP, kw::FREP, kw::SE, kw::SENAO, kw::FSE}, Acao::manipulador,
         &M::executarControleMacro, false},
        {nullptr, {kw::PROC}, Acao::processo, &M::lerItemProcesso, false},
        {"TESTE", {}, Acao::sucesso, nullptr, false, tratarObjetoTexto},
    };
    return regras;
}

// The row of the dispatch table that decides for a first word (the first row
// naming it), or -1 when none does. The words of every row are filed once,
// and again whenever the keyword table is built again (another keyword
// language), so a statement costs one look-up, not a test of every row above
// its own.
int32_t regraDaPalavra(const std::string& palavra) {
    static std::unordered_map<std::string, int32_t> primeiraRegra;
    static std::optional<uint64_t> geracaoArquivada;
    if (geracaoArquivada != geracaoPalavrasChave()) {
        primeiraRegra.clear();
        const std::vector<Regra>& regras = tabelaDespacho();
        for (size_t i = 0; i < regras.size(); ++i) {
            const int32_t indice = static_cast<int32_t>(i);
            if (regras[i].palavraFixa) primeiraRegra.emplace(regras[i].palavraFixa, indice);
            // An undefined cell names no word: a nameless word never takes its row.
            for (const kw::Celula celula : regras[i].celulas)
                if (const std::string& nome = palavraChave(celula); !nome.empty()) primeiraRegra.emplace(nome, indice);
        }
        geracaoArquivada = geracaoPalavrasChave();
    }
    const auto achada = primeiraRegra.find(palavra);
    return achada == primeiraRegra.end() ? -1 : achada->second;
}

CodigoMensagem chamar(const ManipuladorInstrucao& manipulador, LinhaPrograma& linha, ModoLinha modo) {
    if (!manipulador) return instrucaoNaoDisponivel(linha);
    return manipulador(linha, static_cast<int32_t>(modo));
}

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
    interpretador.numeroLinhaAtual = documentoAtual.programa.numLinhas + 1;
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
// Its tokens stay in place, none of them valid (numTokens 0): the tokenizer
// empties every one before it reads the next statement into them, and the
// record is copied without them (copiarSemTokens) until then.
void esvaziarMenosTexto(LinhaPrograma& linha) {
    linha.estado = 0;
    linha.numTokens = 0;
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
    destino.numTokens = origem.numTokens;
    destino.chaveNo = origem.chaveNo;
    destino.texto = origem.texto;
    destino.tokens.clear();
    destino.posicaoEditor = origem.posicaoEditor;
}

// Lines being executed, the outer first: a statement may run lines of its own.
int32_t profundidadeLinhas = 0;

// How a call ends besides the ordinary end of the line.
enum class Fim { linha, imediato, tron };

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
            if (resultado == 0) resultado = chamar(manipuladores.executarControleMacro, local, modo);
            return resultado;
        }
        if (fecho) --profundidadeSaltoSE;
        return 0;
    }

    CodigoMensagem despachar(LinhaPrograma& local) {
        if (const int32_t indice = regraDaPalavra(local.token(1).nome); indice >= 0) {
            const Regra& regra = tabelaDespacho()[static_cast<size_t>(indice)];
            if (regra.redesenhoCompleto) redesenhoCompleto = true;
            switch (regra.acao) {
                case Acao::ptemp:
                    manterPontosTemporarios = -1;
                    return 0;
                case Acao::tron:
                    logAtivo = true;
                    escreverLog("===> TRON: " + horaDoDia());
                    fim = Fim::tron;
                    return 0;
                case Acao::troff:
                    escreverLog("===> TROFF: " + horaDoDia());
                    logAtivo = false;
                    fim = Fim::tron;
                    return 0;
                case Acao::encerrar:
                    fim = Fim::imediato;
                    return 0;
                case Acao::sucesso:
                    return regra.vazia ? regra.vazia(local) : 0;
                case Acao::sist: {
                    const CodigoMensagem resultado = executarSIST(local);
                    interpretador.unidadeRegistrada = true;
                    return resultado;
                }
                case Acao::processo:
                case Acao::manipulador:
                    return chamar(manipuladores.*regra.manipulador, local, modo);
            }
        }
        return chamar(manipuladores.executarTecnologia, local, modo);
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
            if (analisarLinha(local, true) == 0) chamar(manipuladores.executarComandoLayerAtual, local, modo);
            interpretador.linhaEmExecucao = local;
            acrescentarLinha(local.texto);
        }

        interpretador.corLinhaEditor = 0;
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
            while (programa.numLinhas > 0) {
                const RegistroLinha* ultima = entradaDoPrograma(programa.numLinhas, false);
                if (ultima && !ultima->texto.empty()) break;
                --programa.numLinhas;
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
        if (local.numTokens < 1) return 0;
        return despachar(local);
    }

    // The work after the last statement of a line that ran to its end.
    void encerrarLinha(CodigoMensagem resultado) {
        if (modoGravacao() || interpretador.executandoEXEC[1]) apagarElementosDaLinha(0);
        if (resultado == 0) {
            if (linhaCorrente.executandoPrograma) {
                if (interpretador.modoPasso && redesenhoCompleto && servicosEsboco::redesenhar)
                    servicosEsboco::redesenhar();
            } else if (modoGravacao()) {
                // A program in inches states its unit before its first line.
                if (!interpretador.unidadeRegistrada && parametrosSistema.fatorUnidade == 25.4)
                    acrescentarLinha(palavraChave(kw::SIST) + ", " + palavraChave(kw::DES_POL));
                acrescentarLinha(interpretador.linhaEmExecucao.texto);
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
        plataforma::interacao().definirCursor(plataforma::Cursor::lapis);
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
        verificarInterrupcao();
        if (linha.empty()) {
            fim = Fim::imediato;
            return 0;
        }
        escreverLog(linha);
        // A statement that would be stored into a read-only program is
        // refused before it changes anything: the drawing never holds what
        // the program file does not.
        if (gravandoForaDeExecucao() && SomenteLeituraVerificada::ativas == 0 && servicosJanelas::recusarSomenteLeitura &&
            servicosJanelas::recusarSomenteLeitura()) {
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

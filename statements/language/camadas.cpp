// The layer move and copy statements (see camadas.h).
#include "statements/language/camadas.h"

#include <string>
#include <vector>

#include "kernel/geometry/arvore_elementos.h"
#include "kernel/geometry/conjuntos.h"
#include "kernel/geometry/diario_alteracoes.h"
#include "kernel/geometry/elementos.h"
#include "kernel/profiles/perfis.h"
#include "statements/geometry/entrada_pontos.h"
#include "vocabulary/celulas_palavras.h"
#include "language/interpretador.h"
#include "language/interrupcao.h"
#include "vocabulary/palavras_chave.h"
#include "language/servicos_janelas.h"
#include "language/sistema.h"
#include "platform/interacao.h"
#include "model/documento.h"
#include "texts/erros.h"
#include "statements/exchange/cotas.h"
#include "texts/listas.h"
#include "texts/texto.h"
#include "texts/codigo_mensagem.h"

namespace {

// One profile as these statements see it.
struct DadosPerfil {
    int32_t layer = 0;
    std::string nome;       // PF and the number unless one was given
    std::string definicao;  // construction code, "PF" unless one was given
};

// Reads profile `numero` (1 to maiorNumeroPerfil); false when it is not in use.
bool lerPerfil(int32_t numero, DadosPerfil& dados) {
    if (numero < 1 || !existePerfil(numero)) return false;
    const Perfil& p = std::as_const(documentoAtual.tabelaPerfis)[static_cast<size_t>(numero)];
    dados.layer = p.layer;
    dados.nome = p.chave.empty() ? palavraChave(kw::ELEM_PF) + std::to_string(numero) : p.chave;
    dados.definicao = p.nome.empty() ? "PF" : p.nome;
    return true;
}

constexpr CodigoMensagem erroElementoInexistente{1};
constexpr CodigoMensagem erroSintaxe{113};
constexpr CodigoMensagem mensagemArquivoDXF{904};
constexpr int32_t ultimoLayer = 15;
constexpr int32_t tipoPerfil = 6;
constexpr ModoLinha modoGravacao = ModoLinha::gravarComando;

// The kinds of object a parameter may name.
enum class Tipo { nenhum, layer, ponto, reta, circulo, perfil, conjunto };

Tipo tipoDoParametro(const Token& token) {
    if (ehPalavraChave(token, kw::ELEM_PAG)) return Tipo::layer;
    if (ehPalavraChave(token, kw::ELEM_P)) return Tipo::ponto;
    if (ehPalavraChave(token, kw::ELEM_L)) return Tipo::reta;
    if (ehPalavraChave(token, kw::ELEM_C)) return Tipo::circulo;
    if (ehPalavraChave(token, kw::ELEM_PF)) return Tipo::perfil;
    if (ehPalavraChave(token, kw::ELEM_CONJ)) return Tipo::conjunto;
    return Tipo::nenhum;
}

TabelaElementos* tabelaDoTipo(Tipo tipo, int32_t& maior) {
    Documento& d = documentoAtual;
    switch (tipo) {
        case Tipo::ponto: maior = d.numPontos; return &d.tabelaPontos;
        case Tipo::reta: maior = d.numLinhas; return &d.tabelaLinhas;
        case Tipo::circulo: maior = d.numCirculos; return &d.tabelaCirculos;
        default: maior = 0; return nullptr;
    }
}

int32_t falhar(CodigoMensagem mensagem, const LinhaPrograma& linha, const Token& token) {
    reportarErro(mensagem, linha.texto, token.texto, "", true);
    return 1;
}

// The layer the statement gives or copies to: the last layer parameter, 0
// when there is none. Every layer parameter must name a layer of 0 to 15 (the
// bits of the layer masks): -1 after reporting one that does not.
int32_t layerDestino(const LinhaPrograma& linha) {
    int32_t destino = 0;
    for (int32_t k = 2; k <= linha.tokensEmUso; ++k) {
        const Token& token = linha.token(k);
        if (tipoDoParametro(token) != Tipo::layer) continue;
        if (!(token.valor >= 0 && token.valor <= ultimoLayer)) {
            falhar(erroSintaxe, linha, token);
            return -1;
        }
        destino = static_cast<int32_t>(arredondarParaPar(token.valor));
    }
    return destino;
}

// An object a parameter names, resolved and checked.
struct Referencia {
    Tipo tipo = Tipo::nenhum;
    int32_t numero = 0;
    Elemento* elemento = nullptr;             // points, lines, circles
    ConjuntoPontos* conjunto = nullptr;       // sets
    DadosPerfil perfil;                       // profiles
    int32_t layer = 0;
};

// Resolves an object parameter. The number must be above 0 and not above the
// highest number of its kind, and rounded it must name an object in use:
// otherwise message 1 (false after the report).
bool resolver(const LinhaPrograma& linha, const Token& token, Tipo tipo, Referencia& ref) {
    ref = Referencia{};
    ref.tipo = tipo;
    auto recusar = [&](CodigoMensagem mensagem) {
        falhar(mensagem, linha, token);
        return false;
    };
    int32_t maior = 0;
    TabelaElementos* tabela = tabelaDoTipo(tipo, maior);
    if (tipo == Tipo::perfil) maior = documentoAtual.maiorNumeroPerfil;
    if (tipo == Tipo::conjunto) maior = documentoAtual.maiorNumeroConjunto;
    // Checked before the rounding: a value far outside the table must not
    // reach the conversion to a whole number.
    if (!(token.valor > 0 && token.valor <= maior)) return recusar(erroElementoInexistente);
    ref.numero = static_cast<int32_t>(arredondarParaPar(token.valor));
    // A value below one half rounds to 0, which is no object.
    if (ref.numero < 1) return recusar(erroElementoInexistente);
    const size_t n = static_cast<size_t>(ref.numero);
    if (tabela) {
        if (n >= tabela->size() || (*tabela)[n].numero == 0) return recusar(erroElementoInexistente);
        ref.elemento = &(*tabela)[n];
        ref.layer = ref.elemento->layer;
        return true;
    }
    if (tipo == Tipo::conjunto) {
        if (!existeConjunto(ref.numero) || n >= documentoAtual.tabelaConjuntos.size())
            return recusar(erroElementoInexistente);
        ref.conjunto = &documentoAtual.tabelaConjuntos[n];
        ref.layer = ref.conjunto->layer;
        return true;
    }
    if (!lerPerfil(ref.numero, ref.perfil)) return recusar(erroElementoInexistente);
    ref.layer = ref.perfil.layer;
    return true;
}

void marcarLayerUsado(int32_t layer) {
    if (layer >= 0 && layer <= ultimoLayer) documentoAtual.layersUsados |= 1 << layer;
}

void redesenhar() {
    if (servicosEsboco::redesenhar) servicosEsboco::redesenhar();
}

}  // namespace

// Executes a line a statement composed (the copy, an import). The nested
// call runs inside the composing statement's own call of the interpreter: the
// interpreter state that belongs to the composing statement (its text, to be
// stored after it, its line number and the running flag) is given back
// afterwards; lines stored by the nested call come before the composing
// statement's own line. A stop confirmed during the nested line stops the
// whole statement.
CodigoMensagem executarLinhaComposta(const std::string& texto, ModoLinha modo) {
    const LinhaPrograma atual = linhaCorrente.linhaAtual;
    const LinhaPrograma emExecucao = interpretador.linhaEmExecucao;
    const std::string instrucao = interpretador.instrucaoEmExecucao;
    const int32_t numero = interpretador.numeroLinhaAtual;
    const int32_t definicao = linhaCorrente.linhaDefinicao;
    const bool barrada = interpretador.instrucaoBarrada;
    const int32_t linhasAntes = documentoAtual.programa.ultimaLinha;
    const bool abortadoAntes = estadoParada.abortado;
    const CodigoMensagem resultado = executarLinha(texto, modo);
    linhaCorrente.linhaAtual = atual;
    interpretador.linhaEmExecucao = emExecucao;
    interpretador.instrucaoEmExecucao = instrucao;
    interpretador.instrucaoBarrada = barrada;
    interpretador.executandoLinha = true;
    Programa& programa = documentoAtual.programa;
    if (!linhaCorrente.executandoPrograma && programa.ultimaLinha != linhasAntes) {
        interpretador.numeroLinhaAtual = programa.ultimaLinha + 1;
        if (static_cast<int32_t>(programa.linhas.size()) <= interpretador.numeroLinhaAtual)
            programa.linhas.resize(static_cast<size_t>(interpretador.numeroLinhaAtual) + 1);
        linhaCorrente.linhaDefinicao = interpretador.numeroLinhaAtual;
    } else {
        interpretador.numeroLinhaAtual = numero;
        linhaCorrente.linhaDefinicao = definicao;
    }
    if (!abortadoAntes && estadoParada.abortado) throw ErroInterrupcao();
    return resultado;
}

namespace {

// The state the copy statement changes for its duration and gives back on
// every exit, a stop included: the tree's visibility, the refresh after each
// stored line and the pencil cursor.
class EstadoDaCopia {
public:
    EstadoDaCopia() = default;
    ~EstadoDaCopia() {
        redesenharAposLinha = true;
        devolverCursor();
    }
    EstadoDaCopia(const EstadoDaCopia&) = delete;
    EstadoDaCopia& operator=(const EstadoDaCopia&) = delete;

private:
    EscopoArvoreOculta arvoreOculta_;
};

// The bit of `layer` in a mask; none for a layer outside the mask.
bool bitDoLayer(int32_t mascara, int32_t layer) {
    return layer >= 0 && layer < 32 && ((static_cast<uint32_t>(mascara) >> layer) & 1u) != 0;
}

// The statement that copies one object onto the current layer.
std::string instrucaoDeCopia(const Referencia& ref, bool porDefinicao) {
    switch (ref.tipo) {
        case Tipo::ponto:
        case Tipo::reta:
        case Tipo::circulo:
            if (porDefinicao) return montarDefinicaoElemento(*ref.elemento, false);
            return gerarNomeAutomaticoElemento(ref.elemento->tipo) + ", " + ref.elemento->nome;
        case Tipo::perfil: {
            const std::string nome = gerarNomeAutomaticoElemento(tipoPerfil);
            return nome + ", " + (porDefinicao ? ref.perfil.definicao : ref.perfil.nome);
        }
        case Tipo::conjunto:
            // The set statement takes no set as a whole, and a set's code
            // names only its generator, without the values that made it: the
            // union of the one set copies its points in either case.
            return gerarNomeAutomaticoElemento(tipoConjunto) + ", " + palavraChave(kw::CONJ_SOMA) + ", " +
                   ref.conjunto->nome;
        default:
            return "";
    }
}

}  // namespace

int32_t executarComandoMudarLayer(LinhaPrograma& linha) {
    const int32_t destino = layerDestino(linha);
    if (destino < 0) return 1;
    for (int32_t k = 2; k <= linha.tokensEmUso; ++k) {
        const Token& token = linha.token(k);
        const Tipo tipo = tipoDoParametro(token);
        if (tipo == Tipo::layer) continue;
        if (tipo == Tipo::nenhum) return falhar(erroSintaxe, linha, token);
        Referencia ref;
        if (!resolver(linha, token, tipo, ref)) return 1;
        if (ref.elemento) ref.elemento->layer = destino;
        else if (ref.conjunto) ref.conjunto->layer = destino;
        else mudarLayerPerfil(ref.numero, destino);
    }
    marcarLayerUsado(destino);
    redesenhar();
    return 0;
}

int32_t executarComandoCopiar(LinhaPrograma& linha) {
    EstadoDaCopia estado;
    const int32_t destino = layerDestino(linha);
    if (destino < 0) return 1;
    Documento& d = documentoAtual;
    const int32_t naoSelecionaveis = ~d.layersSelecionaveis;
    // The program records which imported file the copies come from.
    if (d.layersSelecionaveis != -1)
        executarLinhaComposta("'" + obterMensagemGeral(mensagemArquivoDXF) + " " +
                                  (servicosJanelas::nomeDesenho ? servicosJanelas::nomeDesenho() : std::string()),
                              modoGravacao);
    if (ehPalavraChave(linha.token(2), kw::TUDO)) return copiarTudoParaPagina();

    redesenharAposLinha = false;
    plataforma::interacao().definirCursor(plataforma::Cursor::ocupado);
    for (int32_t k = 2; k <= linha.tokensEmUso; ++k) {
        atualizarProgresso(k, linha.tokensEmUso, false);
        const Token& token = linha.token(k);
        const Tipo tipo = tipoDoParametro(token);
        if (tipo == Tipo::layer) continue;
        if (tipo == Tipo::nenhum) return falhar(erroSintaxe, linha, token);
        Referencia ref;
        if (!resolver(linha, token, tipo, ref)) return 1;
        if (ref.layer == d.numeroLayerAtual) continue;
        const bool porDefinicao = bitDoLayer(naoSelecionaveis, ref.layer);
        const std::string instrucao = instrucaoDeCopia(ref, porDefinicao);
        // A line or arc too short to define copies to nothing.
        if (instrucao.empty()) continue;
        executarLinhaComposta(instrucao, porDefinicao ? modoGravacao : ModoLinha::executar);
        plataforma::interacao().definirCursor(plataforma::Cursor::ocupado);
    }
    marcarLayerUsado(destino);
    redesenhar();
    atualizarProgresso(0, 0, false);
    return 0;
}

int32_t copiarTudoParaPagina() {
    Documento& d = documentoAtual;
    if (d.layersSelecionaveis == -1) return 0;
    const uint32_t mascara = ~static_cast<uint32_t>(d.layersSelecionaveis);
    // Only an element whose layer is the single non-pickable layer belongs.
    auto pertence = [mascara](int32_t layer) { return layer >= 0 && layer < 32 && (1u << layer) == mascara; };

    redesenharAposLinha = false;
    plataforma::interacao().definirCursor(plataforma::Cursor::ocupado);
    // The bounds are fixed before the copies are made: when the current layer
    // is the imported one, each copy would belong to the copy again.
    const int32_t pontos = std::min<int32_t>(d.numPontos, static_cast<int32_t>(d.tabelaPontos.size()) - 1);
    const int32_t retas = std::min<int32_t>(d.numLinhas, static_cast<int32_t>(d.tabelaLinhas.size()) - 1);
    const int32_t circulos = std::min<int32_t>(d.numCirculos, static_cast<int32_t>(d.tabelaCirculos.size()) - 1);
    const int32_t cotas = std::min<int32_t>(d.maiorNumeroCota, static_cast<int32_t>(d.tabelaCotas.size()) - 1);
    const int32_t total = pontos + retas + circulos + cotas;
    int32_t contados = 0;

    struct Grupo {
        TabelaElementos* tabela;
        int32_t maior;
        bool soImportados;
    };
    for (const Grupo& grupo : {Grupo{&d.tabelaPontos, pontos, true}, Grupo{&d.tabelaLinhas, retas, false},
                               Grupo{&d.tabelaCirculos, circulos, false}}) {
        // The copies take the lowest numbers no ordinary element holds, in
        // the drawing's order. A drawing read for the copy sits in the
        // lowest free slots as temporaries, which go once it is copied:
        // their slots count as free once their element was copied (the
        // copy of slot i may take slot i itself), so that a drawing expanded
        // into an empty program is numbered from 1.
        int32_t ultimo = 0;
        const auto numeroLivre = [&](int32_t copiado) {
            for (int32_t k = ultimo + 1;; ++k) {
                if (k >= static_cast<int32_t>(grupo.tabela->size())) return k;
                const Elemento& ocupante = (*grupo.tabela)[static_cast<size_t>(k)];
                if (ocupante.numero == 0) return k;
                if (ocupante.marca == marcaManterNumero && pertence(ocupante.layer) && k <= copiado) return k;
            }
        };
        for (int32_t i = 1; i <= grupo.maior; ++i) {
            atualizarProgresso(++contados, total, false);
            // Read afresh: the copies may have grown the table.
            Elemento e = (*grupo.tabela)[static_cast<size_t>(i)];
            if (e.numero == 0 || !pertence(e.layer)) continue;
            if (grupo.soImportados && e.definicao != "pDXF") continue;
            e.marca = numeroLivre(i);
            const std::string instrucao = montarDefinicaoElemento(e, true);
            if (instrucao.empty()) continue;
            executarLinhaComposta(instrucao, modoGravacao);
            ultimo = e.marca;
        }
    }
    for (int32_t i = 1; i <= cotas; ++i) {
        atualizarProgresso(++contados, total, false);
        if (static_cast<size_t>(i) >= d.tabelaCotas.size() || !pertence(d.tabelaCotas[static_cast<size_t>(i)].layer))
            continue;
        const std::string instrucao = instrucaoCotaPorCoordenadas(i);
        if (!instrucao.empty()) executarLinhaComposta(instrucao, modoGravacao);
    }
    devolverCursor();
    redesenhar();
    redesenharAposLinha = true;
    atualizarProgresso(0, 0, false);
    return 0;
}

void copiarGeometriaDXF(int16_t& tudo) {
    std::string selecao;
    if (tudo != 0) {
        selecao = palavraChave(kw::TUDO);
    } else {
        Documento& d = documentoAtual;
        const int32_t mantida = d.layersSelecionaveis;
        d.layersSelecionaveis = -1;
        std::vector<std::string> respostas(2);
        const bool confirmado = pedirParametros("DXF5", respostas);
        d.layersSelecionaveis = mantida;
        if (!confirmado) return;
        selecao = respostas[1];
    }
    executarLinha(palavraChave(kw::COPIAR) + ", " + selecao, ModoLinha::executar);
}

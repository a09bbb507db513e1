// The statement table: its rows in match order, the handlers the statement
// families register, the interpreter's own statements, and the look-up of a
// line's first word.
#include "language/despacho.h"

#include <cstdint>
#include <optional>
#include <unordered_map>

#include "kernel/geometry/elementos.h"
#include "language/controle.h"
#include "language/exec.h"
#include "language/interpretador.h"
#include "language/macro.h"
#include "language/sistema.h"
#include "texts/erros.h"
#include "vocabulary/palavras_chave.h"

namespace {

constexpr CodigoMensagem mensagemNaoHabilitada{37};

// ---- The interpreter's own statements.

// PTEMP: the temporary points stay after the line.
CodigoMensagem manterTemporarios(LinhaPrograma&, ModoLinha) {
    manterPontosTemporarios = -1;
    return 0;
}
// TRON / TROFF: the execution log on or off, each marked with the time.
CodigoMensagem ligarLog(LinhaPrograma&, ModoLinha) {
    logAtivo = true;
    escreverLog("===> TRON: " + horaDoDia());
    return 0;
}
CodigoMensagem desligarLog(LinhaPrograma&, ModoLinha) {
    escreverLog("===> TROFF: " + horaDoDia());
    logAtivo = false;
    return 0;
}
// VER, SUP, TESTE: nothing to do, and they succeed. SUP is a cutting statement
// that asks for nothing; TESTE the place where the NC output may hand over its
// text, of which nothing is done; VER ends its line (the row says so).
CodigoMensagem nadaAFazer(LinhaPrograma&, ModoLinha) { return 0; }
// SIST: the program has stated its unit once it ran, whatever it said.
CodigoMensagem sistema(LinhaPrograma& linha, ModoLinha) {
    const CodigoMensagem resultado = executarSIST(linha);
    interpretador.unidadeRegistrada = true;
    return resultado;
}
CodigoMensagem exec(LinhaPrograma& linha, ModoLinha) { return executarEXEC(linha); }
CodigoMensagem macro(LinhaPrograma& linha, ModoLinha) { return executarProgramaExterno(linha); }
CodigoMensagem controle(LinhaPrograma& linha, ModoLinha) { return executarControleMacro(linha); }

// ---- The rows.

constexpr bool redesenha = true;

RegraInstrucao propria(const char* palavra, CodigoMensagem (*rotina)(LinhaPrograma&, ModoLinha),
                       FimLinha fim = FimLinha::linha) {
    return {palavra, {}, false, fim, rotina};
}
RegraInstrucao propria(kw::Celula chave, std::initializer_list<kw::Celula> outras,
                       CodigoMensagem (*rotina)(LinhaPrograma&, ModoLinha)) {
    RegraInstrucao regra{nullptr, {chave}, false, FimLinha::linha, rotina};
    regra.celulas.insert(regra.celulas.end(), outras);
    return regra;
}
RegraInstrucao registrada(kw::Celula chave, std::initializer_list<kw::Celula> outras = {}, bool redesenho = false,
                          const char* palavra = nullptr) {
    RegraInstrucao regra{palavra, {chave}, redesenho, FimLinha::linha, nullptr};
    regra.celulas.insert(regra.celulas.end(), outras);
    return regra;
}

// The table, in its order: the first row whose word matches decides. A first
// token without a name is the process statement of the cutting language
// ("5, A"), or a syntax error there when it has no number: it goes to the
// technology with the words no row names.
const std::vector<RegraInstrucao>& regras() {
    static const std::vector<RegraInstrucao> tabela = {
        propria("PTEMP", manterTemporarios),
        propria("TRON", ligarLog, FimLinha::tron),
        propria("TROFF", desligarLog, FimLinha::tron),
        propria("VER", nadaAFazer, FimLinha::imediato),
        registrada(kw::DXF),
        registrada(kw::OPAG),
        registrada(kw::MOVER),
        registrada(kw::COPIAR),
        registrada(kw::CLIP_CH, {}, redesenha),
        registrada(kw::ALIVIO),
        registrada(kw::ANGPF, {}, redesenha),
        registrada(kw::PFDXF),
        registrada(kw::VISU),
        registrada(kw::PFESC),
        registrada(kw::VOT),
        registrada(kw::HACH, {}, redesenha),
        registrada(kw::RETLIN),
        registrada(kw::PFUNI),
        registrada(kw::PFINT),
        registrada(kw::TEXTO_TXT, {kw::COTA_DIM}),
        registrada(kw::PFATR, {kw::ATR}, redesenha),
        registrada(kw::BMP),
        registrada(kw::OBMP),
        registrada(kw::ZERO),
        registrada(kw::WBMP),
        registrada(kw::ABMP),
        registrada(kw::ELEM_PAG),
        registrada(kw::DET),
        registrada(kw::ELEM_P),
        registrada(kw::PE),
        registrada(kw::ELEM_L),
        registrada(kw::ELEM_C, {kw::ELEM_A}),
        registrada(kw::O),
        registrada(kw::ELEM_PF, {kw::INV}),
        registrada(kw::AJUSTAR),
        registrada(kw::GR),
        registrada(kw::GRUPO_PC, {kw::SOBRA}),
        registrada(kw::RODARSOBRA, {kw::REBATERSOBRA}),
        registrada(kw::ELEM_CONJ, {}, redesenha),
        registrada(kw::CLIP, {kw::CANC, kw::ESPEL, kw::DEL}, redesenha),
        propria(kw::SUP, {}, nadaAFazer),
        registrada(kw::PCPF),
        registrada(kw::STOP),
        registrada(kw::PFOP_DPF, {}, false, "DPF"),
        propria(kw::SIST, {}, sistema),
        propria(kw::EXEC, {}, exec),
        registrada(kw::APLICA),
        registrada(kw::REPGEO, {kw::NEST, kw::NESTAPL}),
        registrada(kw::APL, {kw::MOV, kw::RAPL}),
        registrada(kw::DES, {kw::ZOOM}),
        registrada(kw::BANPF),
        registrada(kw::PFCAT),
        propria(kw::MACRO_MACRO, {}, macro),
        // Also run for the block keywords met inside a skipped block.
        propria(kw::CTRL_REP, {kw::FREP, kw::SE, kw::SENAO, kw::FSE}, controle),
        registrada(kw::PROC),
        propria("TESTE", nadaAFazer),
    };
    return tabela;
}

// The registered handlers, one slot per row (empty for the own rows), and the
// technology's.
std::vector<ManipuladorInstrucao>& registrados() {
    static std::vector<ManipuladorInstrucao> manipuladores(regras().size());
    return manipuladores;
}
ManipuladorInstrucao& outrasPalavras() {
    static ManipuladorInstrucao manipulador;
    return manipulador;
}

// The row a family registers under `chave`, or -1.
int32_t linhaDaChave(kw::Celula chave) {
    const std::vector<RegraInstrucao>& tabela = regras();
    for (size_t i = 0; i < tabela.size(); ++i)
        if (!tabela[i].propria && !tabela[i].celulas.empty() && tabela[i].celulas.front() == chave)
            return static_cast<int32_t>(i);
    return -1;
}

CodigoMensagem chamar(const ManipuladorInstrucao& manipulador, LinhaPrograma& linha, ModoLinha modo) {
    if (!manipulador) return instrucaoNaoDisponivel(linha);
    return manipulador(linha, modo);
}

}  // namespace

bool registrarInstrucao(kw::Celula chave, ManipuladorInstrucao manipulador) {
    const int32_t linha = linhaDaChave(chave);
    if (linha < 0) return false;
    registrados()[static_cast<size_t>(linha)] = std::move(manipulador);
    return true;
}

const ManipuladorInstrucao& manipuladorRegistrado(kw::Celula chave) {
    static const ManipuladorInstrucao nenhum;
    const int32_t linha = linhaDaChave(chave);
    return linha < 0 ? nenhum : registrados()[static_cast<size_t>(linha)];
}

void registrarOutrasPalavras(ManipuladorInstrucao manipulador) { outrasPalavras() = std::move(manipulador); }

const ManipuladorInstrucao& manipuladorDasOutrasPalavras() { return outrasPalavras(); }

void esvaziarTabelaInstrucoes() {
    for (ManipuladorInstrucao& manipulador : registrados()) manipulador = nullptr;
    outrasPalavras() = nullptr;
}

CodigoMensagem instrucaoNaoDisponivel(const LinhaPrograma& linha) {
    reportarErro(mensagemNaoHabilitada, linha.texto, linha.token(1).nome, "", true);
    return mensagemNaoHabilitada;
}

// The words of every row are filed once, and again whenever the keyword table
// is built again (another keyword language), so a statement costs one look-up,
// not a test of every row above its own.
const RegraInstrucao* regraDaPalavra(const std::string& palavra) {
    static std::unordered_map<std::string, size_t> primeiraRegra;
    static std::optional<uint64_t> geracaoArquivada;
    const std::vector<RegraInstrucao>& tabela = regras();
    if (geracaoArquivada != geracaoPalavrasChave()) {
        primeiraRegra.clear();
        for (size_t i = 0; i < tabela.size(); ++i) {
            if (tabela[i].palavraFixa) primeiraRegra.emplace(tabela[i].palavraFixa, i);
            // An undefined cell names no word: a nameless word never takes its row.
            for (const kw::Celula celula : tabela[i].celulas)
                if (const std::string& nome = palavraChave(celula); !nome.empty()) primeiraRegra.emplace(nome, i);
        }
        geracaoArquivada = geracaoPalavrasChave();
    }
    const auto achada = primeiraRegra.find(palavra);
    return achada == primeiraRegra.end() ? nullptr : &tabela[achada->second];
}

CodigoMensagem executarRegra(const RegraInstrucao& regra, LinhaPrograma& linha, ModoLinha modo) {
    if (regra.propria) return regra.propria(linha, modo);
    const std::vector<RegraInstrucao>& tabela = regras();
    return chamar(registrados()[static_cast<size_t>(&regra - tabela.data())], linha, modo);
}

CodigoMensagem executarInstrucaoRegistrada(kw::Celula chave, LinhaPrograma& linha, ModoLinha modo) {
    return chamar(manipuladorRegistrado(chave), linha, modo);
}

CodigoMensagem executarOutrasPalavras(LinhaPrograma& linha, ModoLinha modo) {
    return chamar(outrasPalavras(), linha, modo);
}

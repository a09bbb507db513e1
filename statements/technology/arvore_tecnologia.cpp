// The document tree's nodes of the cutting statements, chosen by the
// statement word from the table of tree groups.
#include "statements/technology/arvore_tecnologia.h"

#include <cstdint>

#include "kernel/geometry/arvore_elementos.h"
#include "language/interpretador.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "vocabulary/palavras_tecnologia.h"
#include "statements/exchange/importacao_iso.h"
#include "statements/technology/estado_cl.h"
#include "statements/technology/executor_tecnologia.h"

namespace {

// One statement word, in the order the words are compared, with its icon
// and where its node hangs.
struct GrupoNo {
    kwt::Celula celula;
    bool sobFerramenta;  // under the last tool's node, else under "tec"
    const char* icone;
};

constexpr GrupoNo gruposNo[] = {
    {kwt::ID, false, "id"},         {kwt::CHAPA, false, "peca"},    {kwt::PDEF, false, "face"},
    {kwt::FERR, false, "fio"},      {kwt::AV, false, "av"},         {kwt::BM, false, "bm"},
    {kwt::M, false, "m"},           {kwt::CE, false, "ce"},         {kwt::MOVTRA, true, "movT"},
    {kwt::MOVRAP, true, "movR"},    {kwt::MOVTI, true, "movTi"},    {kwt::MOVRI, true, "movRi"},
    {kwt::CORTE, true, "cortar"},   {kwt::ESVA, true, "esvaziar"},  {kwt::RESERVADA_SAIDA, true, "cortafio"},
    // A technology repetition gets its node too, so that the tree can
    // reopen its dialog.
    {kwt::RTEC, true, "rtec"},
};

const GrupoNo* grupoDaPalavra(const std::string& palavra) {
    for (const GrupoNo& g : gruposNo) {
        const std::string w = obterPalavraTecnologia(g.celula);
        if (!w.empty() && w == palavra) return &g;
    }
    return nullptr;
}

bool temArgumento(const LinhaPrograma& linha, const std::string& nome) {
    for (int32_t i = 2; i <= linha.tokensEmUso; ++i)
        if (linha.token(i).nome == nome) return true;
    return false;
}

}  // namespace

void obterIconeLinhaTecnologia(const std::string& palavra, const std::string& texto, bool comNo) {
    ++estadoCorte.contadorInstrucoesTecnologia;
    const std::string chave = "t" + std::to_string(estadoCorte.contadorInstrucoesTecnologia);
    const GrupoNo* grupo = grupoDaPalavra(palavra);
    if (!grupo) return;
    const std::string pai = grupo->sobFerramenta ? estadoCorte.chaveNoFerramenta : std::string("tec");
    if (grupo->celula == kwt::FERR) estadoCorte.chaveNoFerramenta = chave;
    if (!comNo) return;
    // A cut or move before any tool has nowhere to hang.
    if (pai.empty()) return;
    const std::string icone = interpretador.instrucaoBarrada ? "barrado" : grupo->icone;
    // The tree adds it when the journal is published; a key already in the
    // tree (or a parent gone) then leaves the tree as it was.
    classificarNoLinhaTecnologia(pai, chave, texto, icone, interpretador.numeroLinhaAtual);
    chaveUltimoNo = chave;
}

CodigoMensagem executarLinhaTecnologia(LinhaPrograma& linha, ModoLinha modo) {
    // The ISO import's statement is a word of the cutting language but needs
    // none of it; a switched-off import is not run, but is numbered below
    // like any other line.
    if (ehPalavraChave(linha.token(1), kw::ISOPF) && !interpretador.instrucaoBarrada) return converterISOemGeometria(linha);
    const std::string palavra = linha.token(1).nome;
    const std::string texto = linha.token(1).texto;
    const bool barrada = interpretador.instrucaoBarrada;
    const bool subprograma = interpretador.executandoSubprograma;
    const bool cadeia = estadoCorte.profundidadeLinhas == 0 && temArgumento(linha, obterPalavraTecnologia(kwt::CCONT));
    // A chain line's node waits for the first of its cuts.
    if (estadoCorte.profundidadeLinhas == 0) estadoCorte.noDaCadeiaPendente = cadeia ? texto : std::string();
    CodigoMensagem resultado;
    {
        struct Profundidade {
            Profundidade() { ++estadoCorte.profundidadeLinhas; }
            ~Profundidade() { --estadoCorte.profundidadeLinhas; }
        } profundidade;
        resultado = executarTecnologia(linha);
    }
    if (resultado != 0) return resultado;
    if (!barrada) {
        if (palavra.empty() || cadeia || palavra == obterPalavraTecnologia(kwt::EXECPOS)) return 0;
        if (ehPalavraChave(palavra, kw::FIM) && !subprograma) return 0;
    }
    obterIconeLinhaTecnologia(palavra, texto);
    return 0;
}

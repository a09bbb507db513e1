// The arc and circle definition editors: the table of a construction code
// shown with the statement's parts, and the statement composed again.
#include "windows/app/sketch/ferramentas_esboco_arcos.h"

#include <initializer_list>

#include "windows/app/dialogs/dialogo_parametros.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"

namespace {

// Room for every part a statement may have, so that answers past the table's
// rows (a solution hint the caller keeps) come back as they went in.
constexpr size_t respostasMinimas = 33;

// Shows table `tabela`; true when confirmed with the answers `obrigatorias`
// all given.
bool pedirTabela(EstadoJanela& estado, const char* tabela, std::vector<std::string>& respostas, std::initializer_list<size_t> obrigatorias) {
    if (respostas.size() < respostasMinimas) respostas.resize(respostasMinimas);
    std::string chave = tabela;
    std::string mascara;
    if (!mostrarDialogoParametros(estado, chave, respostas, 0, mascara)) return false;
    for (size_t k : obrigatorias)
        if (respostas[k].empty()) return false;
    return true;
}

// Appends `prefixo` and answer k when the answer is given.
void opcional(std::string& texto, const std::string& prefixo, const std::vector<std::string>& r, size_t k) {
    if (!r[k].empty()) texto += prefixo + r[k];
}

}  // namespace

bool montarArcoCCD(EstadoJanela& estado, std::vector<std::string>& r, std::string& texto) {
    if (!pedirTabela(estado, "CCD", r, {1, 2})) return false;
    std::string novo = r[0] + ", " + r[1] + ", D" + r[2];
    opcional(novo, ", A", r, 3);
    opcional(novo, ", A", r, 4);
    texto = novo;
    return true;
}

bool montarArcoCXYR(EstadoJanela& estado, std::vector<std::string>& r, std::string& texto) {
    if (!pedirTabela(estado, "CXYR", r, {1, 2, 3})) return false;
    std::string novo = r[0] + ", X" + r[1] + ", Y" + r[2] + ", R" + r[3];
    opcional(novo, ", A", r, 4);
    opcional(novo, ", A", r, 5);
    texto = novo;
    return true;
}

bool montarArcoCPR(EstadoJanela& estado, std::vector<std::string>& r, std::string& texto) {
    if (!pedirTabela(estado, "CPR", r, {1, 2})) return false;
    std::string novo = r[0] + ", " + r[1] + ", R" + r[2];
    opcional(novo, ", A", r, 3);
    opcional(novo, ", A", r, 4);
    texto = novo;
    return true;
}

bool montarArcoCEER(EstadoJanela& estado, std::vector<std::string>& r, std::string& texto) {
    if (!pedirTabela(estado, "CEER", r, {1, 2, 3})) return false;
    std::string novo = r[0] + ", " + r[1] + ", " + r[2] + ", R" + r[3];
    // The concordance row is a mark: whatever it holds, the keyword is written.
    if (!r[4].empty()) novo += ", " + palavraChave(kw::CIRC_CC);
    texto = novo;
    return true;
}

bool montarArcoCEEE(EstadoJanela& estado, std::vector<std::string>& r, std::string& texto) {
    if (!pedirTabela(estado, "CEEE", r, {1, 2, 3})) return false;
    std::string novo = r[0] + ", " + r[1] + ", " + r[2] + ", " + r[3];
    opcional(novo, ", ", r, 4);
    texto = novo;
    return true;
}

bool montarArcoCPE(EstadoJanela& estado, std::vector<std::string>& r, std::string& texto) {
    if (!pedirTabela(estado, "CPE", r, {1, 2})) return false;
    std::string novo = r[0] + ", " + r[1] + ", " + r[2];
    opcional(novo, ", A", r, 3);
    opcional(novo, ", A", r, 4);
    texto = novo;
    return true;
}

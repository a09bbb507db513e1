// The test script of modal interaction.
#include "platform/roteiro.h"

#include <cstdio>
#include <cstdlib>
#include <map>

namespace plataforma::roteiro {
namespace {
// Steps are taken from the front of one queue, standing answers are the fallback by kind, and each
// request is logged. This flag is only reported by `ativo`: `consumir` never checks it, and
// switching it leaves the rest untouched.
bool roteiroAtivo = false;
std::deque<Passo> passos;
std::vector<Registro> vistos;
std::map<std::string, Passo> respostasPermanentes;
}  // namespace

void ativar() { roteiroAtivo = true; }
void desativar() { roteiroAtivo = false; }
bool ativo() { return roteiroAtivo; }

void acrescentar(Passo passo) { passos.push_back(std::move(passo)); }
void responderCaixa(int resposta) { acrescentar(Passo{"caixa", resposta, {}, {}}); }

void responderSempre(const std::string& tipo, Passo passo) {
    // The key wins over whatever kind the step carried; a second call for the same kind replaces
    // the first.
    passo.tipo = tipo;
    respostasPermanentes[tipo] = std::move(passo);
}

void limpar() {
    passos.clear();
    respostasPermanentes.clear();
    vistos.clear();
}

bool vazio() { return passos.empty(); }

// A live view: later calls to `consumir` extend it and `limpar` empties it.
const std::vector<Registro>& registros() { return vistos; }

Passo consumir(const std::string& tipo, const Registro& registro) {
    vistos.push_back(registro);
    // Only the front counts: with "entrada", "caixa" queued, a request for "caixa" takes the
    // standing answer and leaves both steps waiting.
    if (passos.empty() || passos.front().tipo != tipo) {
        if (auto permanente = respostasPermanentes.find(tipo); permanente != respostasPermanentes.end()) {
            // Copied, so the answer stays for later windows and survives an action that calls
            // `limpar`.
            Passo passo = permanente->second;
            if (passo.acao) passo.acao();
            return passo;
        }
        std::fprintf(stderr,
                     "\n*** unscripted modal window \"%s\" (expected step: %s)\n"
                     "*** title: %s\n*** text: %s\n",
                     tipo.c_str(), passos.empty() ? "none" : passos.front().tipo.c_str(),
                     registro.titulo.c_str(), registro.texto.c_str());
        std::fflush(stderr);
        std::abort();
    }
    // Removed before its action runs, so a modal window opened by that action meets the following
    // step.
    Passo passo = std::move(passos.front());
    passos.pop_front();
    if (passo.acao) passo.acao();
    return passo;
}

int caixa(const std::string& titulo, const std::string& texto, int icone, int botoes) {
    return consumir("caixa", {"caixa", titulo, texto, icone, botoes}).resposta;
}

std::vector<std::string> linhasDoTexto(const std::string& texto) {
    std::vector<std::string> linhas;
    size_t inicio = 0;
    while (true) {
        const size_t fim = texto.find('\n', inicio);
        // "a\n\nb" gives "a", "", "b"; a trailing newline adds a final empty text, and empty input
        // gives one empty text.
        linhas.push_back(texto.substr(inicio, fim == std::string::npos ? std::string::npos : fim - inicio));
        if (fim == std::string::npos) break;
        inicio = fim + 1;
    }
    return linhas;
}

}  // namespace plataforma::roteiro

// The test script of modal interaction.
#include "platform/roteiro.h"

#include <cstdio>
#include <cstdlib>

namespace plataforma::roteiro {
namespace {
bool roteiroAtivo = false;
std::deque<Passo> passos;
std::vector<Registro> vistos;
}  // namespace

void ativar() { roteiroAtivo = true; }
void desativar() { roteiroAtivo = false; }
bool ativo() { return roteiroAtivo; }

void acrescentar(Passo passo) { passos.push_back(std::move(passo)); }
void responderCaixa(int resposta) { acrescentar(Passo{"caixa", resposta, {}, {}}); }

void limpar() {
    passos.clear();
    vistos.clear();
}

bool vazio() { return passos.empty(); }

const std::vector<Registro>& registros() { return vistos; }

Passo consumir(const std::string& tipo, const Registro& registro) {
    vistos.push_back(registro);
    if (passos.empty() || passos.front().tipo != tipo) {
        std::fprintf(stderr,
                     "\n*** unscripted modal window \"%s\" (expected step: %s)\n"
                     "*** title: %s\n*** text: %s\n",
                     tipo.c_str(), passos.empty() ? "none" : passos.front().tipo.c_str(),
                     registro.titulo.c_str(), registro.texto.c_str());
        std::fflush(stderr);
        std::abort();
    }
    Passo passo = std::move(passos.front());
    passos.pop_front();
    if (passo.acao) passo.acao();
    return passo;
}

}  // namespace plataforma::roteiro

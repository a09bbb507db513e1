// The stores' change journal (see diario_alteracoes.h).
#include "kernel/geometry/diario_alteracoes.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

namespace {

struct Observador {
    ObservadorAlteracoes chamar;
    AtencaoObservador atento;  // null: always
};

// pendentes and figuras go together: a pending figure's number is its position in figuras, so both
// are swapped or cleared in the same step.
struct Diario {
    std::vector<Alteracao> pendentes;
    std::vector<Alteracao> emPublicacao;  // kept for its room between publications
    std::vector<Elemento> figuras;        // the elements of the pending figures
    std::vector<Elemento> figurasEmPublicacao;
    std::vector<Observador> observadores;
    int adiamentos = 0;
    int ocultacoes = 0;
    bool ocultaPublicada = false;  // the hidden state the observers last learnt
    bool publicando = false;
};

Diario& diario() {
    static Diario d;
    return d;
}

}  // namespace

void observarAlteracoes(ObservadorAlteracoes observador, AtencaoObservador atento) {
    if (!observador) return;
    Diario& d = diario();
    const auto achado = std::find_if(d.observadores.begin(), d.observadores.end(),
                                     [observador](const Observador& o) { return o.chamar == observador; });
    if (achado != d.observadores.end()) achado->atento = atento;
    else d.observadores.push_back({observador, atento});
}

bool alteracoesObservadas() {
    for (const Observador& o : diario().observadores)
        if (!o.atento || o.atento()) return true;
    return false;
}

// The deferral and hiding counts stay, since scopes still open will count them down. Taking the
// current hidden state as published keeps it from causing a publication by itself.
void esquecerObservadoresAlteracoes() {
    Diario& d = diario();
    d.observadores.clear();
    d.pendentes.clear();
    d.figuras.clear();
    d.ocultaPublicada = d.ocultacoes > 0;
}

void anotarAlteracao(Alteracao&& alteracao) {
    if (!alteracoesObservadas()) return;
    Diario& d = diario();
    d.pendentes.push_back(std::move(alteracao));
    if (d.adiamentos == 0) publicarAlteracoes();
}

void anotarFiguraMostrada(const Elemento& elemento) {
    // Tested before the figure is stored; otherwise, with nobody listening, it would stay in
    // figuras without a change that refers to it.
    if (!alteracoesObservadas()) return;
    Diario& d = diario();
    Alteracao a;
    a.tipo = alteracaoFigura;
    a.desenhar = true;
    a.numero = static_cast<int32_t>(d.figuras.size());
    d.figuras.push_back(elemento);
    anotarAlteracao(std::move(a));
}

size_t alteracoesPendentes() { return diario().pendentes.size(); }

void publicarAlteracoes(bool redesenhoInteiro) {
    Diario& d = diario();
    // An observer that makes a change of its own (none does today) finds it
    // in the loop below, not in a publication inside this one.
    if (d.publicando) return;
    d.publicando = true;
    // Runs on return and also when an observer throws; publicando left true would make every later
    // call return at once.
    struct Fim {
        Diario& d;
        ~Fim() {
            d.emPublicacao.clear();
            d.figurasEmPublicacao.clear();
            d.publicando = false;
        }
    } fim{d};
    for (;;) {
        const bool oculta = d.ocultacoes > 0;
        if (d.pendentes.empty() && oculta == d.ocultaPublicada) return;
        d.emPublicacao.clear();
        d.figurasEmPublicacao.clear();
        // After the swap, a change noted by an observer lands in pendentes, away from the list
        // being read, and the loop publishes it in another pass.
        std::swap(d.pendentes, d.emPublicacao);
        std::swap(d.figuras, d.figurasEmPublicacao);
        d.ocultaPublicada = oculta;
        const Publicacao publicacao{d.emPublicacao, redesenhoInteiro, oculta, d.figurasEmPublicacao};
        for (const Observador& observador : d.observadores) observador.chamar(publicacao);
    }
}

AdiamentoPublicacao::AdiamentoPublicacao() : excecoes_(std::uncaught_exceptions()) { ++diario().adiamentos; }

AdiamentoPublicacao::~AdiamentoPublicacao() {
    Diario& d = diario();
    --d.adiamentos;
    // Only the outermost deferral publishes. An exception count different from the one at
    // construction means the scope is being left by unwinding: the changes then stay pending for a
    // later publication.
    if (d.adiamentos == 0 && std::uncaught_exceptions() == excecoes_) publicarAlteracoes();
}

// Publishes at once, even within a deferral. Going from 0 to 1 changes the hidden state, so
// observers are called even with no change pending; a nested scope leaves that state alone and
// passes on only what is pending.
EscopoArvoreOculta::EscopoArvoreOculta() {
    ++diario().ocultacoes;
    publicarAlteracoes();
}

EscopoArvoreOculta::~EscopoArvoreOculta() {
    --diario().ocultacoes;
    publicarAlteracoes();
}

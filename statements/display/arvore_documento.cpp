// The document tree: its fixed nodes, and its nodes from the stores' change
// journal.
#include "statements/display/arvore_documento.h"

#include "kernel/geometry/arvore_elementos.h"
#include "kernel/geometry/servicos_geometria.h"
#include "statements/display/instrucoes_camadas.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "model/documento.h"

plataforma::Arvore* arvoreDocumento = nullptr;
plataforma::Arvore* arvoreDaJanela = nullptr;

namespace {

// The node of one stored object and the display switches of its key.
void marcarNoObjeto(plataforma::Arvore* arvore, const Alteracao& a) {
    using namespace servicosGeometria;
    // The switches take texts; "geo" is the same for every object.
    static const std::string geo = "geo";
    const auto checar = [&a] {
        if (!checarRDS) return;
        checarRDS(a.chave, true);
        checarRDS(geo, true);
    };
    if (arvore) {
        // An add that fails (the key is already there) leaves the tree as it
        // was; the node of that key then takes the remaining steps.
        int no = arvore->adicionar(a.grupo, a.chave, a.texto, escolherIconeNo(a.grupo, a.definicao));
        if (no < 0) no = arvore->localizar(a.chave);
        if (no >= 0) {
            arvore->definirVinculo(no, {plataforma::TipoNo::linhaGeometria, a.linha});
            arvore->definirMarcado(no, true);
            const int pai = arvore->pai(no);
            if (pai >= 0) {
                arvore->definirMarcado(pai, true);
                const int avo = arvore->pai(pai);
                if (avo >= 0) arvore->definirMarcado(avo, true);
            }
        }
        checar();
        if (no >= 0 && arvore->visivel()) {
            arvore->selecionar(no);
            arvore->garantirVisivel(no);
        }
    } else {
        checar();
    }
}

// A stored object's node, then, for an object stored outside a program run,
// its group's display button pressed and its branch switched on.
void classificarNo(plataforma::Arvore* arvore, const Alteracao& a) {
    using namespace servicosGeometria;
    // Without a tree and without the display switches there is no node to
    // make (a program run without its window).
    if (arvore || checarRDS) marcarNoObjeto(arvore, a);
    if (a.emExecucao) return;
    const std::string botao = botaoDoGrupo(a.grupo);
    if (botao.empty()) return;
    if (pressionarBotaoExibicao) pressionarBotaoExibicao(botao);
    if (arvoreDaJanela) ligarNosArvore(*arvoreDaJanela, a.texto, true);
}

// A cutting line's node: linked to its line, the node and its ancestors up
// to three levels checked, so that the new line is seen at once.
void marcarNoLinhaTecnologia(plataforma::Arvore* arvore, const Alteracao& a) {
    if (!arvore) return;
    const int no = arvore->adicionar(a.grupo, a.chave, a.texto, a.definicao);
    if (no < 0) return;
    arvore->definirVinculo(no, {plataforma::TipoNo::linhaTecnologia, a.linha});
    int atual = no;
    for (int nivel = 0; nivel < 4 && atual >= 0; ++nivel) {
        arvore->definirMarcado(atual, true);
        atual = arvore->pai(atual);
    }
}

// Whether a statement's scope hid the tree, and what it showed before.
bool ocultadaPorInstrucao = false;
bool visivelAntes = false;

void acompanharOcultacao(plataforma::Arvore* arvore, bool oculta) {
    if (oculta == ocultadaPorInstrucao) return;
    ocultadaPorInstrucao = oculta;
    if (!arvore) return;
    if (oculta) {
        visivelAntes = arvore->visivel();
        arvore->definirVisivel(false);
    } else {
        arvore->definirVisivel(visivelAntes);
    }
}

}  // namespace

void aplicarAlteracoesNaArvore(const Publicacao& publicacao) {
    plataforma::Arvore* arvore = arvoreDocumento;
    for (const Alteracao& a : publicacao.alteracoes) {
        switch (a.no) {
            case NoDaAlteracao::nenhum: break;
            case NoDaAlteracao::objeto:
                if (a.mudanca == Mudanca::removido) {
                    if (arvore) arvore->remover(a.chave);
                } else {
                    classificarNo(arvore, a);
                }
                break;
            case NoDaAlteracao::linhaTecnologia: marcarNoLinhaTecnologia(arvore, a); break;
            case NoDaAlteracao::camada:
                if (arvore && arvore->existe(a.grupo)) {
                    const int no = arvore->adicionar(a.grupo, a.chave, a.texto, a.definicao);
                    if (no >= 0) arvore->definirVinculo(no, {plataforma::TipoNo::linhaGeometria, 0});
                }
                break;
            case NoDaAlteracao::camadaAtual:
                if (arvore) {
                    const int no = arvore->localizar(a.chave);
                    if (no >= 0) {
                        arvore->definirVinculo(no, {plataforma::TipoNo::linhaGeometria, a.linha});
                        arvore->definirMarcado(no, true);
                    }
                }
                break;
            case NoDaAlteracao::ramoLigado:
            case NoDaAlteracao::ramoDesligado:
                if (arvore) ligarNosArvore(*arvore, a.chave, a.no == NoDaAlteracao::ramoLigado);
                break;
        }
    }
    // After the changes: those made before a statement hid the tree select
    // their nodes, those made while it was hidden do not.
    acompanharOcultacao(arvore, publicacao.arvoreOculta);
}

void ligarNosArvore(plataforma::Arvore& arvore, const std::string& chave, bool valor) {
    const int no = arvore.localizar(chave);
    if (no < 0) return;
    arvore.definirMarcado(no, valor);
    if (valor) {
        for (int atual = no; atual >= 0;) {
            const std::string k = arvore.chave(atual);
            const int pai = arvore.pai(atual);
            if (k == "geo" || k == "tec" || pai < 0) break;
            arvore.definirMarcado(pai, true);
            atual = pai;
        }
    }
    for (int filho : arvore.filhos(no)) {
        arvore.definirMarcado(filho, valor);
        for (int neto : arvore.filhos(filho)) arvore.definirMarcado(neto, valor);
    }
}

void zerarArvoreDocumento(plataforma::Arvore& arvore) {
    arvore.limpar();
    arvore.adicionar("", "geo", "GEO", "geo");
    arvore.adicionar("geo", "p", "P", "p");
    arvore.adicionar("geo", "l", "L", "l");
    arvore.adicionar("geo", "c", "C", "c");
    arvore.adicionar("geo", "pf", palavraChave(kw::ELEM_PF), "pf");
    arvore.adicionar("geo", "cnj", palavraChave(kw::ELEM_CONJ), "cnj");
    arvore.adicionar("geo", "d", palavraChave(kw::COTA_DIM), "d");
    arvore.adicionar("geo", "v", "VAR", "var");
    arvore.adicionar("geo", "layer", palavraChave(kw::ELEM_PAG), "lay");
    // The branch holds layers 0 and 1 again, and the count says so: a count
    // left from the last program would keep the next program's layer
    // statements from making their nodes.
    numLayers = 1;
    for (int n = 0; n <= 1; ++n) {
        const int no = arvore.adicionar("layer", "layer" + std::to_string(n), std::to_string(n), "layer");
        arvore.definirVinculo(no, {plataforma::TipoNo::linhaGeometria, 0});
        arvore.definirMarcado(no, (documentoAtual.layersVisiveis >> n) & 1);
    }
    arvore.definirImagem(arvore.localizar("layer0"), "layerUsadoAtual");
    arvore.adicionar("", "tec", "TEC", "tec");
}

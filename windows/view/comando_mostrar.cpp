// The saved view: the show statement written from the tree and the view.
#include "windows/view/comando_mostrar.h"

#include <utility>
#include <string>

#include "kernel/geometry/arvore_elementos.h"
#include "statements/display/arvore_documento.h"
#include "kernel/geometry/formatacao.h"
#include "language/interpretador.h"
#include "language/intervalos.h"
#include "model/documento.h"
#include "model/vistas.h"
#include "statements/display/instrucao_mostrar.h"
#include "vocabulary/palavras_chave.h"
#include "statements/display/camadas_arvore.h"
#include "windows/view/selecao.h"

namespace {

constexpr ModoLinha modoGravar = ModoLinha::gravarComando;

// A missing node and an unchecked one both return false; only `existe` tells them apart, so a
// caller that treats them differently must read it.
bool noMarcado(const plataforma::Arvore& arvore, const std::string& chave, bool& existe) {
    const int no = arvore.localizar(chave);
    existe = no >= 0;
    return existe && arvore.marcado(no);
}

}  // namespace

// Without a tree nothing counts as hidden, and each kind is written as its bare keyword.
void arquivarVistaAtual() {
    plataforma::Arvore* arvore = arvoreDocumento;
    std::string texto = palavraChave(kw::DES);
    const Documento& d = documentoAtual;
    // One kind: its objects by name when some are hidden, else the bare
    // keyword. A node the tree lacks is passed over.
    auto acrescentarTipo = [&](const std::string& noTipo, const std::string& palavra, auto&& objetos) {
        bool existe = false;
        // A kind whose own node is unchecked or missing is left out of the statement altogether.
        if (arvore && !noMarcado(*arvore, noTipo, existe)) return;
        std::string lista;
        bool parcial = false;
        objetos([&](const std::string& chave, const std::string& nome) {
            bool marcado = true;
            if (arvore) marcado = noMarcado(*arvore, chave, existe);
            // `existe` has a meaning only with a tree. An object without a node neither joins the
            // list nor makes the kind partial.
            if (arvore && !existe) return;
            if (marcado) lista += ", " + nome;
            else parcial = true;
        });
        // Each name in the list already brings its comma. Of three objects with the second hidden,
        // the first and third are named; with none hidden the keyword alone is written. If all are
        // hidden under a checked kind, nothing is added.
        texto += parcial ? lista : ", " + palavra;
    };
    for (size_t k = 0; k < tiposMostrados.size(); ++k) {
        acrescentarTipo(tiposMostrados[k].no, palavraChave(tiposMostrados[k].palavra), [&](auto&& visitar) {
            const int32_t total = contarObjetosMostrados(k);
            if (k == tipoMostradoPerfis) {
                // Only the numbers the profile table holds.
                for (const auto [n, p] : std::as_const(d.tabelaPerfis).faixa(1, total)) {
                    // A profile without active elements is skipped before its node is looked up,
                    // so it cannot turn the kind into a list of names.
                    if (p.elementosAtivos <= 0) continue;
                    const std::string chave = chaveObjetoMostrado(k, n);
                    if (!chave.empty()) visitar(chave, chave);
                }
                return;
            }
            for (int32_t n = 1; n <= total; ++n) {
                const auto u = static_cast<size_t>(n);
                if (k <= 2) {
                    const auto& tabela = k == 0 ? d.tabelaPontos : k == 1 ? d.tabelaLinhas : d.tabelaCirculos;
                    // Slots past the table's end or with a number below 1 hold no object to name.
                    if (u >= tabela.size() || tabela[u].numero < 1) continue;
                } else if (k == 4) {
                    if (u >= d.tabelaConjuntos.size() || d.tabelaConjuntos[u].numPontos <= 0) continue;
                }
                const std::string chave = chaveObjetoMostrado(k, n);
                // For these objects the node's key is also the name written in the statement; the
                // layers below need two different texts.
                if (!chave.empty()) visitar(chave, chave);
            }
        });
    }
    // Every layer node, the last one included, so that a stored view keeps
    // each layer shown.
    const std::string pag = palavraChave(kw::ELEM_PAG);
    acrescentarTipo("layer", pag, [&](auto&& visitar) {
        for (int32_t n = 0; n <= numLayers; ++n) visitar("layer" + std::to_string(n), pag + std::to_string(n));
    });
    const Vista& v = vistaEmUso();
    texto += ", " + palavraChave(kw::ZOOM_XC) + formatarComprimento(arredondarXNaGrade(v.centroX));
    texto += ", " + palavraChave(kw::ZOOM_YC) + formatarCoordenadaY(arredondarYNaGrade(v.centroY));
    // The width is written without its factor of 1.2: a view 120 wide goes in as 100, rounded to
    // the grid.
    texto += ", " + palavraChave(kw::ZOOM_LARG) + formatarComprimento(arredondarXNaGrade(v.largura / 1.2));
    normalizarLinha(texto);
    // The finished line goes through the interpreter like any other statement, with the mode as
    // the only thing that sets it apart.
    executarLinha(texto, modoGravar);
}

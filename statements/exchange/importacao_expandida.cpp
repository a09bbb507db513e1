// The expanding DXF import's helpers: the temporary objects of the read made
// ordinary so that they can be picked, and the imported elements grouped into
// chains, stored as profiles or written as comment lines.
#include <vector>
#include <utility>
#include <cmath>

#include "kernel/geometry/arvore_elementos.h"
#include "kernel/geometry/conjuntos.h"
#include "kernel/geometry/elementos.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "kernel/profiles/perfis.h"
#include "language/interpretador.h"
#include "language/interrupcao.h"
#include "model/documento.h"
#include "model/parametros_sistema.h"
#include "statements/exchange/instrucao_dxf.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"

namespace {

// The store of a point, line or circle turned ordinary under `numero`.
bool promoverElemento(int32_t tipo, int32_t i, int32_t numero, bool comNos) {
    TabelaElementos& tabela = tabelaDeElementos(tipo);
    if (i >= static_cast<int32_t>(tabela.size()) || tabela[static_cast<size_t>(i)].marca != marcaManterNumero)
        return false;
    Elemento copia = tabela[static_cast<size_t>(i)];
    copia.marca = numero;
    if (guardarElemento(copia, false) != numero) return false;
    // The store works on the current layer; the copy stays where the read put it.
    Elemento& guardado = tabelaDeElementos(tipo)[static_cast<size_t>(numero)];
    guardado.layer = tabelaDeElementos(tipo)[static_cast<size_t>(i)].layer;
    if (!comNos) removerNoArvore(guardado.nome);
    liberarElemento(tipo, tabelaDeElementos(tipo)[static_cast<size_t>(i)]);
    return true;
}

// The ordinary element in slot `i` moved down to the empty slot `numero`,
// its old slot emptied, as a promotion moves a temporary one.
void descerElemento(int32_t tipo, int32_t i, int32_t numero, bool comNos) {
    Elemento copia = tabelaDeElementos(tipo)[static_cast<size_t>(i)];
    copia.marca = numero;
    if (guardarElemento(copia, false) != numero) return;
    Elemento& guardado = tabelaDeElementos(tipo)[static_cast<size_t>(numero)];
    guardado.layer = tabelaDeElementos(tipo)[static_cast<size_t>(i)].layer;
    if (!comNos) removerNoArvore(guardado.nome);
    liberarElemento(tipo, tabelaDeElementos(tipo)[static_cast<size_t>(i)]);
}

}  // namespace

int32_t promoverElementosTemporarios(bool comNos) {
    Documento& d = documentoAtual;
    const int32_t np = d.numPontos, nl = d.numLinhas, nc = d.numCirculos, npf = d.maiorNumeroPerfil,
                  ncj = d.maiorNumeroConjunto;
    const int32_t total = np + nl + nc + npf + ncj;
    int32_t feitos = 0, passo = 0;
    const struct {
        int32_t tipo, quantos;
    } tabelas[] = {{tipoPonto, np}, {tipoReta, nl}, {tipoCirculo, nc}};
    for (const auto& t : tabelas) {
        std::vector<int32_t> promovidos;
        for (int32_t i = 1; i <= t.quantos; ++i) {
            atualizarProgresso(++passo, total, false);
            if (promoverElemento(t.tipo, i, i + t.quantos, comNos)) {
                ++feitos;
                promovidos.push_back(i + t.quantos);
            }
        }
        // The table's count doubles, as the copies lie past the old count.
        int32_t& contagem = t.tipo == tipoPonto ? d.numPontos : t.tipo == tipoReta ? d.numLinhas : d.numCirculos;
        if (t.quantos > 0 && feitos > 0) contagem = std::max(contagem, 2 * t.quantos);
        // The copies then take the lowest numbers no ordinary element holds,
        // in the drawing's order, so that a drawing expanded into an empty
        // program is numbered from 1 (the temporaries' slots are empty now).
        int32_t livre = 1;
        for (const int32_t i : promovidos) {
            const TabelaElementos& tabela = tabelaDeElementos(t.tipo);
            while (livre < i && tabela[static_cast<size_t>(livre)].numero != 0) ++livre;
            if (livre < i) descerElemento(t.tipo, i, livre, comNos);
            ++livre;
        }
    }
    // The profiles held up to the old count, taken before the copies join
    // the table above it.
    std::vector<int32_t> guardados;
    for (const auto [i, p] : std::as_const(d.tabelaPerfis).faixa(1, npf)) guardados.push_back(i);
    passo += npf - static_cast<int32_t>(guardados.size());
    for (const int32_t i : guardados) {
        atualizarProgresso(++passo, total, false);
        Perfil& velho = d.tabelaPerfis[static_cast<size_t>(i)];
        if (velho.linhaOrigem != marcaManterNumero || velho.elementosAtivos <= 0) continue;
        removerNoArvore(velho.chave);
        Perfil copia = velho;
        copia.linhaOrigem = 0;
        copia.marca = 0;
        const int32_t numero = guardarPerfil(i + npf, copia, copia.nome);
        // The table may have grown: the old record is found again by its number.
        Perfil& antigo = d.tabelaPerfis[static_cast<size_t>(i)];
        antigo.elementosAtivos = 0;
        antigo.linhaOrigem = 0;
        if (numero <= 0) continue;
        ++feitos;
        if (comNos) classificarNoArvore("pf", palavraChave(kw::ELEM_PF) + std::to_string(numero), "", "");
    }
    for (int32_t i = 1; i <= ncj && i < static_cast<int32_t>(d.tabelaConjuntos.size()); ++i) {
        atualizarProgresso(++passo, total, false);
        if (d.tabelaConjuntos[static_cast<size_t>(i)].linhaOrigem != marcaManterNumero) continue;
        const ConjuntoPontos copia = d.tabelaConjuntos[static_cast<size_t>(i)];
        int32_t numero = i + ncj;
        const bool guardado = guardarConjunto(numero, "", copia, comNos ? 1 : 0);
        ConjuntoPontos& antigo = d.tabelaConjuntos[static_cast<size_t>(i)];
        antigo.numPontos = 0;
        antigo.linhaOrigem = 0;
        if (guardado) ++feitos;
    }
    atualizarProgresso(0, 0, false);
    return feitos;
}

void escreverComentarioPerfil(int32_t numero, const std::vector<ElementoAgrupado>& perfil) {
    std::string linha = "'" + palavraChave(kw::ELEM_PF) + std::to_string(numero);
    for (const ElementoAgrupado& e : perfil) linha += "," + e.definicao.substr(0, e.definicao.find(','));
    executarLinha(linha, ModoLinha::gravar);
}

int32_t agruparElementosEmPerfis(int32_t numero, const std::vector<ElementoAgrupado>& lista, const std::string& nome,
                                 bool comoComentario) {
    int32_t cadeias = 0;
    std::vector<ElementoAgrupado> atual;
    const auto terminar = [&] {
        if (atual.empty()) return;
        if (comoComentario) {
            escreverComentarioPerfil(numero + cadeias, atual);
        } else {
            Perfil perfil;
            perfil.elementos.clear();
            for (const ElementoAgrupado& e : atual) perfil.elementos.push_back(e.elemento);
            perfil.elementosAtivos = static_cast<int32_t>(perfil.elementos.size());
            perfil.elementos.emplace_back();
            guardarPerfil(999999, perfil, nome);
        }
        ++cadeias;
        atual.clear();
    };
    const double tolerancia = parametrosSistema.toleranciaGeometrica;
    for (const ElementoAgrupado& e : lista) {
        if (!atual.empty()) {
            Elemento fim, inicio;
            obterPontoDoElemento(2, atual.back().elemento, fim);
            obterPontoDoElemento(1, e.elemento, inicio);
            if (std::hypot(inicio.x - fim.x, inicio.y - fim.y) > tolerancia) terminar();
        }
        atual.push_back(e);
    }
    terminar();
    return cadeias;
}

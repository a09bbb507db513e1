// Contour levels and the classification of the contours of a part.
#include "kernel/profiles/niveis_contornos.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "kernel/nucleo/nucleo.h"
#include "model/caixa_crescente.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "kernel/profiles/contencao.h"
#include "kernel/profiles/emprestimo_linha.h"
#include "kernel/profiles/indice_caixas.h"
#include "kernel/profiles/offset.h"
#include "kernel/profiles/perfis.h"
#include "kernel/profiles/poligonos.h"
#include "model/documento.h"
#include "platform/memoria.h"

namespace {

// Whether a lies inside b, by the exact outline test on copies (the test
// refreshes their boxes).
bool contidoEm(const Perfil& a, const Perfil& b) {
    Perfil ca = a, cb = b;
    return testarPerfilDentroDePerfil(ca, cb, false, true);
}

Perfil* perfilGuardado(int32_t numero) {
    Documento& d = documentoAtual;
    if (numero < 1 || numero > d.maiorNumeroPerfil || numero >= static_cast<int32_t>(d.tabelaPerfis.size()))
        return nullptr;
    Perfil& p = d.tabelaPerfis[static_cast<size_t>(numero)];
    return p.elementosAtivos > 0 ? &p : nullptr;
}

// The entries 1..n of a list, bounded by its size.
int32_t contagem(const std::vector<int32_t>& numeros, int32_t n) {
    return std::max(0, std::min<int32_t>(n, static_cast<int32_t>(numeros.size()) - 1));
}

}  // namespace

void calcularNiveisPerfisPeca(const std::vector<int32_t>& numeros, int32_t n, bool orientar, int32_t indicePeca) {
    const int32_t total = contagem(numeros, n);
    // Levels first, on the profiles as they are: reversing one does not
    // change what it holds.
    std::vector<int32_t> niveis(static_cast<size_t>(total) + 1, 0);
    for (int32_t i = 1; i <= total; ++i) {
        const Perfil* a = perfilGuardado(numeros[static_cast<size_t>(i)]);
        if (!a) continue;
        int32_t nivel = 0;
        for (int32_t j = 1; j <= total; ++j) {
            if (j == i) continue;
            const Perfil* b = perfilGuardado(numeros[static_cast<size_t>(j)]);
            if (b && contidoEm(*a, *b)) ++nivel;
        }
        niveis[static_cast<size_t>(i)] = nivel;
    }
    for (int32_t i = 1; i <= total; ++i) {
        Perfil* a = perfilGuardado(numeros[static_cast<size_t>(i)]);
        if (!a) continue;
        const int32_t nivel = niveis[static_cast<size_t>(i)];
        // The level byte counts up to 255 containers.
        a->nivel = static_cast<uint8_t>(std::min(nivel, 255));
        if (nivel % 2 == 1) a->ordem = static_cast<float>(a->ordem + 0.1f);
    }
    if (!orientar) return;
    // The outer contours' extents about their centres, kept in single
    // precision as the part record has always held them.
    CaixaCrescente caixa;
    for (int32_t i = 1; i <= total; ++i) {
        const int32_t numero = numeros[static_cast<size_t>(i)];
        Perfil* a = perfilGuardado(numero);
        if (!a) continue;
        a->marca = 1;
        const bool par = niveis[static_cast<size_t>(i)] % 2 == 0;
        const double area = calcularAreaPerfil(*a);
        if ((par && area < 0) || (!par && area >= 0)) {
            inverterSentidoPerfil(*a);
            calcularPoligonoPerfil(numero);
        }
        if (!par) continue;
        const Elemento centro = calcularCentroDoPerfil(*a);
        caixa.incluir(static_cast<float>(a->xMin - centro.x), static_cast<float>(a->yMin - centro.y));
        caixa.incluir(static_cast<float>(a->xMax - centro.x), static_cast<float>(a->yMax - centro.y));
    }
    auto& pecas = documentoAtual.tabelaPecas;
    if (indicePeca >= 0 && indicePeca < static_cast<int32_t>(pecas.size())) {
        Peca& peca = pecas[static_cast<size_t>(indicePeca)];
        peca.dxMin = caixa.vazia ? valorAusente : caixa.xMin;
        peca.dyMin = caixa.vazia ? valorAusente : caixa.yMin;
        peca.dxMax = caixa.vazia ? -valorAusente : caixa.xMax;
        peca.dyMax = caixa.vazia ? -valorAusente : caixa.yMax;
    }
}

namespace {

// The lists calcularNivelContornos works in (its levels in `numeros`), kept
// between its calls while a MemoriaNiveisContornos lives on the thread.
thread_local ListasGrade listasNiveis;
thread_local int32_t memoriasNiveis = 0;  // MemoriaNiveisContornos alive on the thread

}  // namespace

MemoriaNiveisContornos::MemoriaNiveisContornos() {
    ++memoriasNiveis;
}

MemoriaNiveisContornos::~MemoriaNiveisContornos() {
    if (--memoriasNiveis == 0 && !listasNiveis.emUso) listasNiveis.liberar();
}

size_t MemoriaNiveisContornos::bytesGuardados() {
    return listasNiveis.bytes();
}

void calcularNivelContornos(const std::vector<int32_t>& numeros, int32_t n) {
    const int32_t total = contagem(numeros, n);
    const MemoriaContencao memoriaContencao;
    const Documento& d = documentoAtual;
    // Which outline holds which is decided for the whole list at once (see
    // ContencaoNoConjunto): nested outlines, whose boxes all overlap, cost
    // what lies near each of them, not every pair.
    const auto poligono = [&d](int32_t numero) -> const PoligonoPerfil* {
        if (numero < 0 || numero >= static_cast<int32_t>(d.tabelaPoligonosPerfis.size())) return nullptr;
        return &d.tabelaPoligonosPerfis[static_cast<size_t>(numero)];
    };
    // The thread's lists, or (should a call come from inside another) lists
    // of its own; the thread's are kept only while a MemoriaNiveisContornos
    // lives.
    const EmprestimoDaLinha<ListasGrade> emprestimo(listasNiveis, [](ListasGrade& listas) {
        if (memoriasNiveis == 0) listas.liberar();
    });
    ListasGrade& listas = *emprestimo;
    // Each list is written once to its size, in the room an earlier call
    // left or in fresh room made ready in one call. A box is empty (never
    // answered) where there is no polygon to test.
    const auto tamanho = static_cast<size_t>(total);
    std::vector<CaixaIndice>& caixas = listas.caixas;
    plataforma::esvaziarComEspaco(caixas, tamanho);
    for (int32_t j = 1; j <= total; ++j) {
        const PoligonoPerfil* b = poligono(numeros[static_cast<size_t>(j)]);
        caixas.push_back(b && b->numPontos >= 2 ? CaixaIndice{b->xMin, b->yMin, b->xMax, b->yMax} : CaixaIndice{1, 1, 0, 0});
    }
    IndiceCaixas& indice = listas.indice;
    indice.indexar(caixas);
    const ContencaoNoConjunto contencao(std::span<const int32_t>(numeros).subspan(1, tamanho), &indice);
    std::vector<int32_t>& niveis = listas.numeros;
    plataforma::preencherComEspaco(niveis, tamanho + 1);
    for (int32_t i = 1; i <= total; ++i)
        niveis[static_cast<size_t>(i)] = static_cast<int32_t>(contencao.donos(static_cast<size_t>(i) - 1).size());
    for (int32_t i = 1; i <= total; ++i)
        if (Perfil* a = perfilGuardado(numeros[static_cast<size_t>(i)]))
            a->nivel = static_cast<uint8_t>(std::min(niveis[static_cast<size_t>(i)], 255));
}

void classificarContornosPeca(std::vector<Perfil>& perfis, int32_t& n, double distancia) {
    const int32_t total = std::max(0, std::min<int32_t>(n, static_cast<int32_t>(perfis.size())));
    std::vector<Perfil> copias(perfis.begin(), perfis.begin() + total);
    // A contour can only lie inside one whose box holds its box, so each
    // containment question asks only the contours the box grid proposes: a
    // drawing of many parts stays linear instead of testing every pair.
    const auto caixasDasCopias = [&copias]() {
        std::vector<CaixaIndice> caixas;
        caixas.reserve(copias.size());
        for (const Perfil& c : copias) {
            Perfil medida = c;
            calcularCaixaPerfil(medida);
            caixas.push_back({medida.xMin, medida.yMin, medida.xMax, medida.yMax});
        }
        return caixas;
    };
    std::vector<CaixaIndice> caixas = caixasDasCopias();
    IndiceCaixas indice(caixas);
    // Calls `visitar(j)` for every other contour j whose box may hold i's,
    // in rising j, until it answers true.
    const auto candidatos = [&](IndiceCaixas& ind, const std::vector<CaixaIndice>& cx, int32_t i, auto visitar) {
        std::vector<int32_t> lista;
        ind.consultar(cx[static_cast<size_t>(i)], [&](int32_t j) {
            if (j != i) lista.push_back(j);
        });
        std::sort(lista.begin(), lista.end());
        for (const int32_t j : lista)
            if (visitar(j)) return;
    };
    for (int32_t i = 0; i < total; ++i) {
        bool interno = false;
        candidatos(indice, caixas, i, [&](int32_t j) {
            interno = contidoEm(copias[static_cast<size_t>(i)], copias[static_cast<size_t>(j)]);
            return interno;
        });
        copias[static_cast<size_t>(i)].nome = interno ? "d" : "f";
    }
    // Judged on the first marks: a "d" inside another "d" is an island.
    std::vector<std::string> marcas(static_cast<size_t>(total));
    for (int32_t i = 0; i < total; ++i) marcas[static_cast<size_t>(i)] = copias[static_cast<size_t>(i)].nome;
    for (int32_t i = 0; i < total; ++i) {
        if (marcas[static_cast<size_t>(i)] != "d") continue;
        candidatos(indice, caixas, i, [&](int32_t j) {
            if (marcas[static_cast<size_t>(j)] != "d" ||
                !contidoEm(copias[static_cast<size_t>(i)], copias[static_cast<size_t>(j)]))
                return false;
            copias[static_cast<size_t>(i)].nome = "df";
            return true;
        });
    }
    for (Perfil& c : copias) {
        const double area = calcularAreaPerfil(c);
        const bool externo = c.nome.find('f') != std::string::npos;
        if ((externo && area < 0) || (!externo && area > 0)) inverterSentidoPerfil(c);
        if (distancia != 0) {
            Perfil paralelo;
            if (!calcularPerfilParalelo(c, distancia, paralelo, false)) {
                paralelo.nome = c.nome;
                paralelo.chave = c.chave;
                c = paralelo;
            }
        }
        calcularCaixaPerfil(c);
    }
    // Reversed and offset: the boxes are measured again.
    caixas = caixasDasCopias();
    IndiceCaixas indiceFinal(caixas);
    std::vector<Perfil> resultado;
    for (int32_t i = 0; i < total; ++i) {
        Perfil& externo = copias[static_cast<size_t>(i)];
        if (externo.nome != "f") continue;
        // Collected against the outer contour alone: once a hole is merged,
        // an island in that hole would no longer lie inside the result.
        std::vector<int32_t> internos;
        candidatos(indiceFinal, caixas, i, [&](int32_t j) {
            const Perfil& interno = copias[static_cast<size_t>(j)];
            if (interno.nome.find('d') != std::string::npos && contidoEm(interno, externo)) internos.push_back(j);
            return false;
        });
        for (const int32_t j : internos) {
            const Perfil& interno = copias[static_cast<size_t>(j)];
            juntarElementosPerfis(externo, interno);
            externo.chave += ", " + interno.chave;
        }
        resultado.push_back(externo);
    }
    n = static_cast<int32_t>(resultado.size());
    resultado.emplace_back();
    perfis = std::move(resultado);
}

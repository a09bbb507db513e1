// The cut order: contour levels first (deepest first), then the chosen
// strategy within each level, or each part's inner contours right before it.
#include "statements/technology/ordem_corte.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "kernel/profiles/contencao.h"
#include "kernel/profiles/niveis_contornos.h"
#include "kernel/profiles/perfis.h"
#include "model/documento.h"

namespace {

int32_t profundidade = 0;

double distancia(const Vetor& a, const Elemento& b) { return std::hypot(a.x - b.x, a.y - b.y); }

Perfil* perfilDe(int32_t n) {
    auto& tabela = documentoAtual.tabelaPerfis;
    return n >= 1 && static_cast<size_t>(n) < tabela.size() ? &tabela[static_cast<size_t>(n)] : nullptr;
}

// Entry j moved to position i; entries i..j-1 move one place back.
void mover(ListaContornosCorte& l, int32_t j, int32_t i) {
    auto& c = l.contornos;
    std::rotate(c.begin() + i, c.begin() + j, c.begin() + j + 1);
}

void porDistancia(ListaContornosCorte& l, Elemento& atual, double estrategia, int32_t& primeiro, int32_t ultimo,
                  int32_t menor, int32_t maior) {
    if (!(estrategia == ordemMaisProximo || estrategia == ordemMaisDistante || (estrategia > 0 && estrategia < ordemNenhuma)))
        return;
    int32_t p = primeiro;
    for (int32_t nivel = maior; nivel >= menor && p <= ultimo;) {
        int32_t escolhido = 0;
        double melhor = estrategia == ordemMaisDistante ? 0 : 999999;
        for (int32_t i = p; i <= ultimo; ++i) {
            const ContornoCorte& c = l.contornos[static_cast<size_t>(i)];
            if (c.nivel != nivel || c.colocado) continue;
            const double d = distancia(c.centro, atual);
            const bool melhorou = estrategia == ordemMaisDistante ? d > melhor
                                  : estrategia > 0                ? d > estrategia && d < melhor
                                                                  : d < melhor;
            if (melhorou) melhor = d, escolhido = i;
        }
        if (escolhido == 0) {
            primeiro = p;
            --nivel;
            continue;
        }
        std::swap(l.contornos[static_cast<size_t>(escolhido)], l.contornos[static_cast<size_t>(p)]);
        ContornoCorte& c = l.contornos[static_cast<size_t>(p)];
        atual.x = c.centro.x;
        atual.y = c.centro.y;
        c.colocado = true;
        ++p;
    }
}

void porColunas(ListaContornosCorte& l, Elemento& atual, double estrategia, int32_t primeiro, int32_t ultimo,
                int32_t menor, int32_t maior) {
    auto coordenada = [estrategia](const Vetor& e) { return estrategia == ordemMenorX ? e.x : e.y; };
    auto& c = l.contornos;
    int32_t s = primeiro;
    for (int32_t nivel = maior; nivel >= menor; --nivel) {
        int32_t e = s - 1;
        for (int32_t i = s; i <= ultimo; ++i) {
            if (c[static_cast<size_t>(i)].nivel < nivel)
                for (int32_t j = i + 1; j <= ultimo; ++j)
                    if (c[static_cast<size_t>(j)].nivel == nivel) {
                        std::swap(c[static_cast<size_t>(i)], c[static_cast<size_t>(j)]);
                        break;
                    }
            if (c[static_cast<size_t>(i)].nivel == nivel) e = i;
        }
        if (e < s) continue;
        for (int32_t k = s; k < e || k == e;) {
            double melhor = 999999;
            for (int32_t j = k; j <= e; ++j) {
                const double d = distancia(c[static_cast<size_t>(j)].centro, atual);
                if (d < melhor) {
                    melhor = d;
                    std::swap(c[static_cast<size_t>(j)], c[static_cast<size_t>(k)]);
                }
            }
            const double de = coordenada(c[static_cast<size_t>(k)].cantoInferior);
            const double ate = coordenada(c[static_cast<size_t>(k)].cantoSuperior);
            auto naColuna = [&](int32_t j) {
                const double v = coordenada(c[static_cast<size_t>(j)].centro);
                return v >= de && v <= ate;
            };
            // The column gathered behind its head in one pass. Moving each
            // later column contour, from the last back, into the first gap
            // leaves: the contours already next to the head in their order,
            // then the other column contours in reverse order, then every
            // other contour in its order.
            int32_t j = k + 1;
            while (j <= e && naColuna(j)) ++j;
            std::vector<ContornoCorte> dentro, fora;
            for (int32_t i = j; i <= e; ++i) (naColuna(i) ? dentro : fora).push_back(c[static_cast<size_t>(i)]);
            for (auto it = dentro.rbegin(); it != dentro.rend(); ++it) c[static_cast<size_t>(j++)] = *it;
            const int32_t coluna = j - 1;
            for (const ContornoCorte& x : fora) c[static_cast<size_t>(j++)] = x;
            if (coluna > k) {
                int32_t a = k, b = coluna;
                ordenarContornosCorte(l, atual, ordemMaisProximo, false, a, b);
            }
            atual.x = c[static_cast<size_t>(coluna)].centro.x;
            atual.y = c[static_cast<size_t>(coluna)].centro.y;
            k = coluna + 1;
            if (k > e) break;
        }
        s = e + 1;
    }
}

// The box test the exact containment test begins with, made on the entries'
// own copies of the boxes: most pairs of a sheet full of parts are told apart
// here, without reaching the profile records.
bool caixaPodeConter(const ContornoCorte& dentro, const Vetor& baixo, const Vetor& alto) {
    const Vetor &a0 = dentro.cantoInferior, &a1 = dentro.cantoSuperior;
    return a1.x > baixo.x && a0.x < alto.x && a1.y > baixo.y && a0.y < alto.y && a0.x >= baixo.x && a0.y >= baixo.y &&
           a1.x <= alto.x && a1.y <= alto.y;
}

void porPecas(ListaContornosCorte& l, Elemento& atual, double estrategia, int32_t& primeiro, int32_t ultimo,
              int32_t menor) {
    auto& c = l.contornos;
    int32_t n = 0;
    for (int32_t i = primeiro; i <= ultimo; ++i) n += c[static_cast<size_t>(i)].nivel == menor;
    // A deeper contour among the first n places is exchanged in turn with
    // every later outermost one (so the outermost ones are not kept in order).
    for (int32_t i = primeiro; i < primeiro + n; ++i) {
        if (c[static_cast<size_t>(i)].nivel == menor) continue;
        for (int32_t j = i + 1; j <= ultimo; ++j)
            if (c[static_cast<size_t>(j)].nivel == menor) std::swap(c[static_cast<size_t>(i)], c[static_cast<size_t>(j)]);
    }
    if (n == 0) return;
    // Every outermost contour is placed, also when a distance strategy leaves
    // some behind, so that each part's inner contours precede it.
    int32_t a = primeiro, b = primeiro + n - 1;
    ordenarContornosCorte(l, atual, estrategia, false, a, b);
    const int32_t fimLista = l.quantidade;
    int32_t i = primeiro;
    while (i <= ultimo) {
        if (c[static_cast<size_t>(i)].nivel != menor) {
            ++i;
            continue;
        }
        const int32_t o = i;
        Perfil* externo = perfilDe(c[static_cast<size_t>(i)].perfil);
        const Vetor baixo = c[static_cast<size_t>(i)].cantoInferior, alto = c[static_cast<size_t>(i)].cantoSuperior;
        for (int32_t j = i + 1; j <= fimLista; ++j) {
            if (c[static_cast<size_t>(j)].nivel <= menor || externo == nullptr ||
                !caixaPodeConter(c[static_cast<size_t>(j)], baixo, alto))
                continue;
            Perfil* interno = perfilDe(c[static_cast<size_t>(j)].perfil);
            if (interno != nullptr && testarPerfilDentroDePerfil(*interno, *externo, false, false)) {
                mover(l, j, i);
                ++i;
                externo = perfilDe(c[static_cast<size_t>(i)].perfil);
            }
        }
        if (i - 1 > o) {
            int32_t x = o, y = i - 1;
            Elemento inicio = atual;
            ordenarContornosCorte(l, inicio, estrategia, true, x, y);
        }
        ++i;
    }
}

}  // namespace

void prepararContornosCorte(ListaContornosCorte& lista) {
    for (int32_t i = 1; i <= lista.quantidade; ++i) {
        ContornoCorte& c = lista.contornos[static_cast<size_t>(i)];
        Perfil* p = perfilDe(c.perfil);
        if (p == nullptr) continue;
        if (p->xMin == p->xMax) calcularCaixaPerfil(*p);
        c.cantoInferior.x = p->xMin;
        c.cantoInferior.y = p->yMin;
        c.cantoSuperior.x = p->xMax;
        c.cantoSuperior.y = p->yMax;
        c.centro.x = (p->xMin + p->xMax) / 2;
        c.centro.y = (p->yMin + p->yMax) / 2;
    }
}

void ordenarContornosCorte(ListaContornosCorte& lista, const Elemento& pontoInicial, double estrategia, bool agrupar,
                           int32_t& primeiro, int32_t& ultimo) {
    if (primeiro == 0) primeiro = 1;
    if (ultimo == 0) ultimo = lista.quantidade;
    if (lista.quantidade < 1 || primeiro > ultimo) return;
    if (profundidade == 0) {
        std::vector<int32_t> numeros(static_cast<size_t>(lista.quantidade) + 1);
        for (int32_t i = 1; i <= lista.quantidade; ++i)
            numeros[static_cast<size_t>(i)] = lista.contornos[static_cast<size_t>(i)].perfil;
        calcularNivelContornos(numeros, lista.quantidade);
        for (int32_t i = 1; i <= lista.quantidade; ++i) {
            ContornoCorte& c = lista.contornos[static_cast<size_t>(i)];
            const Perfil* p = perfilDe(c.perfil);
            c.nivel = p != nullptr ? p->nivel : 0;
            c.colocado = false;
        }
    }
    struct Profundidade {
        Profundidade() { ++profundidade; }
        ~Profundidade() { --profundidade; }
    } guarda;
    int32_t menor = 1 << 30, maior = -1;
    for (int32_t i = primeiro; i <= ultimo; ++i) {
        menor = std::min(menor, lista.contornos[static_cast<size_t>(i)].nivel);
        maior = std::max(maior, lista.contornos[static_cast<size_t>(i)].nivel);
    }
    Elemento atual = pontoInicial;
    if (agrupar)
        porPecas(lista, atual, estrategia, primeiro, ultimo, menor);
    else if (estrategia == ordemMenorX || estrategia == ordemMenorY)
        porColunas(lista, atual, estrategia, primeiro, ultimo, menor, maior);
    else
        porDistancia(lista, atual, estrategia, primeiro, ultimo, menor, maior);
}

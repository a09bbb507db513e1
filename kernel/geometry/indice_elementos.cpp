// The box index of the line and circle tables: a grid of square cells (only
// the cells that hold boxes are kept) brought up to date lazily from the
// slots the writers name.
#include "kernel/geometry/indice_elementos.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "kernel/geometry/elementos.h"
#include "model/documento.h"

namespace indiceElementos {

bool usarIndice = true;

namespace {

// A box spanning more cells than this is kept apart and offered to every
// query, so that one long element never costs a long walk of cells.
constexpr int64_t maiorNumeroCelulas = 256;

struct Faixa {
    int64_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

enum class Estado : uint8_t { fora, nasCelulas, grande };

// Where a slot is filed: its first cell and how many more it spans each way,
// which fits a byte since a slot kept in the cells spans at most
// maiorNumeroCelulas of them. Every line and circle slot has one, so it is
// kept to 24 bytes.
struct Ficha {
    int64_t x0 = 0, y0 = 0;
    uint8_t maisX = 0, maisY = 0;
    Estado estado = Estado::fora;
    bool pendente = false;
    Faixa faixa() const { return {x0, y0, x0 + maisX, y0 + maisY}; }
};
static_assert(maiorNumeroCelulas - 1 <= UINT8_MAX);
static_assert(sizeof(Ficha) == 24);

struct Tabela {
    std::vector<Ficha> fichas;     // by slot number
    std::vector<uint32_t> visita;  // the query that last offered the slot
    int32_t maiorConhecido = 0;    // slots above were never named to the index
};

struct Indice {
    bool construido = false;
    uint64_t selo = 0;
    double origemX = 0, origemY = 0, passo = 1;
    size_t arquivadosNaConstrucao = 0;
    size_t arquivados = 0;
    Tabela tabelas[2];  // lines, circles
    std::unordered_map<uint64_t, std::vector<int32_t>> celulas;  // codes: number * 2 + table
    std::unordered_set<int32_t> grandes;
    std::vector<int32_t> pendentes;
    uint32_t consulta = 0;
};

Indice indice;

int32_t tipoDaTabela(int t) { return t == 0 ? tipoReta : tipoCirculo; }

TabelaElementos& elementosDaTabela(int t) {
    return t == 0 ? documentoAtual.tabelaLinhas : documentoAtual.tabelaCirculos;
}

// The highest slot a walk of the table may read.
int32_t maiorDaTabela(int t) {
    const Documento& d = documentoAtual;
    const int32_t maior = t == 0 ? d.numLinhas : d.numCirculos;
    const int32_t tamanho = static_cast<int32_t>(elementosDaTabela(t).size()) - 1;
    return std::max(0, std::min(maior, tamanho));
}

// The box of a slot's geometry (a circle's whole, never its arc's), worked
// out here rather than read from the
// slot, so that a writer that forgot to refresh the record's box still files
// the element where it is. False when the slot holds no line or circle.
bool caixaDoSlot(int t, int32_t n, double& x0, double& y0, double& x1, double& y1) {
    const TabelaElementos& elementos = elementosDaTabela(t);
    if (n < 1 || static_cast<size_t>(n) >= elementos.size()) return false;
    const Elemento& slot = elementos[static_cast<size_t>(n)];
    if (slot.tipo != tipoDaTabela(t)) return false;
    if (slot.tipo == tipoCirculo) {
        // The whole circle: arcs whose angles some test reads as a full turn
        // (equal ends) are filed where every part of them may be.
        const double r = std::fabs(slot.raio);
        x0 = slot.x - r, y0 = slot.y - r, x1 = slot.x + r, y1 = slot.y + r;
        return true;
    }
    Elemento g;
    g.tipo = slot.tipo;
    g.x = slot.x;
    g.y = slot.y;
    g.raio = slot.raio;
    g.inicio = slot.inicio;
    g.fim = slot.fim;
    calcularCaixaParaGuardar(g);
    x0 = g.xMin, y0 = g.yMin, x1 = g.xMax, y1 = g.yMax;
    return true;
}

int64_t celula(double v, double origem) {
    constexpr double limite = 1e15;
    return static_cast<int64_t>(std::clamp(std::floor((v - origem) / indice.passo), -limite, limite));
}

// The cells of a box; false when it is not finite or spans too many cells.
bool faixaDaCaixa(double x0, double y0, double x1, double y1, int64_t maximo, Faixa& f) {
    for (const double v : {x0, y0, x1, y1})
        if (!std::isfinite(v)) return false;
    f.x0 = celula(std::min(x0, x1), indice.origemX);
    f.x1 = celula(std::max(x0, x1), indice.origemX);
    f.y0 = celula(std::min(y0, y1), indice.origemY);
    f.y1 = celula(std::max(y0, y1), indice.origemY);
    const int64_t largura = f.x1 - f.x0 + 1, altura = f.y1 - f.y0 + 1;
    return largura <= maximo && altura <= maximo && largura * altura <= maximo;
}

uint64_t chave(int64_t cx, int64_t cy) {
    return static_cast<uint64_t>(cx) * 0x9E3779B97F4A7C15ull + static_cast<uint64_t>(cy);
}

template <typename F>
void percorrerFaixa(const Faixa& f, F&& fazer) {
    for (int64_t cx = f.x0; cx <= f.x1; ++cx)
        for (int64_t cy = f.y0; cy <= f.y1; ++cy) fazer(chave(cx, cy));
}

Ficha& fichaDe(int t, int32_t n) {
    std::vector<Ficha>& fichas = indice.tabelas[t].fichas;
    if (static_cast<size_t>(n) >= fichas.size()) {
        fichas.resize(std::max(static_cast<size_t>(n) + 1, fichas.size() * 2));
        indice.tabelas[t].visita.resize(fichas.size(), 0);
    }
    return fichas[static_cast<size_t>(n)];
}

void desarquivar(int t, int32_t n) {
    Ficha& ficha = fichaDe(t, n);
    const int32_t codigo = n * 2 + t;
    if (ficha.estado == Estado::nasCelulas) {
        percorrerFaixa(ficha.faixa(), [codigo](uint64_t k) {
            const auto achada = indice.celulas.find(k);
            if (achada == indice.celulas.end()) return;
            std::vector<int32_t>& lista = achada->second;
            lista.erase(std::remove(lista.begin(), lista.end(), codigo), lista.end());
            if (lista.empty()) indice.celulas.erase(achada);
        });
    } else if (ficha.estado == Estado::grande) {
        indice.grandes.erase(codigo);
    }
    if (ficha.estado != Estado::fora) --indice.arquivados;
    ficha.estado = Estado::fora;
}

void arquivar(int t, int32_t n) {
    double x0, y0, x1, y1;
    if (!caixaDoSlot(t, n, x0, y0, x1, y1)) return;
    Ficha& ficha = fichaDe(t, n);
    const int32_t codigo = n * 2 + t;
    if (Faixa f; faixaDaCaixa(x0, y0, x1, y1, maiorNumeroCelulas, f)) {
        percorrerFaixa(f, [codigo](uint64_t k) { indice.celulas[k].push_back(codigo); });
        ficha.x0 = f.x0;
        ficha.y0 = f.y0;
        ficha.maisX = static_cast<uint8_t>(f.x1 - f.x0);
        ficha.maisY = static_cast<uint8_t>(f.y1 - f.y0);
        ficha.estado = Estado::nasCelulas;
    } else {
        indice.grandes.insert(codigo);
        ficha.estado = Estado::grande;
    }
    ++indice.arquivados;
}

// Files every slot again, with a cell about twice the usual box.
void construir() {
    indice = Indice{};
    indice.construido = true;
    indice.selo = documentoAtual.selo.valor();
    std::vector<double> tamanhos;
    double menorX = 0, menorY = 0, maiorX = 0, maiorY = 0;
    bool algum = false;
    for (int t = 0; t < 2; ++t) {
        for (int32_t n = 1, maior = maiorDaTabela(t); n <= maior; ++n) {
            double x0, y0, x1, y1;
            if (!caixaDoSlot(t, n, x0, y0, x1, y1) || !std::isfinite(x0 + y0 + x1 + y1)) continue;
            tamanhos.push_back(std::max(x1 - x0, y1 - y0));
            menorX = algum ? std::min(menorX, x0) : x0;
            menorY = algum ? std::min(menorY, y0) : y0;
            maiorX = algum ? std::max(maiorX, x1) : x1;
            maiorY = algum ? std::max(maiorY, y1) : y1;
            algum = true;
        }
    }
    double passo = 0;
    if (!tamanhos.empty()) {
        const auto meio = tamanhos.begin() + static_cast<std::ptrdiff_t>(tamanhos.size() / 2);
        std::nth_element(tamanhos.begin(), meio, tamanhos.end());
        passo = 2 * *meio;
        if (!(passo > 0))
            passo = std::max(maiorX - menorX, maiorY - menorY) / std::sqrt(static_cast<double>(tamanhos.size()));
    }
    indice.passo = std::isfinite(passo) && passo > 0 ? passo : 1.0;
    indice.origemX = menorX;
    indice.origemY = menorY;
    for (int t = 0; t < 2; ++t) {
        const int32_t maior = maiorDaTabela(t);
        indice.tabelas[t].maiorConhecido = maior;
        if (maior > 0) fichaDe(t, maior);
        for (int32_t n = 1; n <= maior; ++n) arquivar(t, n);
    }
    indice.arquivadosNaConstrucao = indice.arquivados;
}

void marcarPendente(int t, int32_t n) {
    Ficha& ficha = fichaDe(t, n);
    if (ficha.pendente) return;
    ficha.pendente = true;
    indice.pendentes.push_back(n * 2 + t);
}

// Brings the index up to the tables: a new document, slots above those it
// knows, and the slots named since the last query.
void atualizar() {
    if (!indice.construido || indice.selo != documentoAtual.selo.valor()) {
        construir();
        return;
    }
    for (int t = 0; t < 2; ++t) {
        Tabela& tabela = indice.tabelas[t];
        const int32_t maior = maiorDaTabela(t);
        for (int32_t n = tabela.maiorConhecido + 1; n <= maior; ++n) marcarPendente(t, n);
        tabela.maiorConhecido = std::max(tabela.maiorConhecido, maior);
    }
    for (const int32_t codigo : indice.pendentes) {
        const int t = codigo & 1;
        const int32_t n = codigo / 2;
        fichaDe(t, n).pendente = false;
        desarquivar(t, n);
        arquivar(t, n);
    }
    indice.pendentes.clear();
    // A drawing that has grown well past the one the cell was chosen for is
    // filed again, so that the cell keeps fitting the boxes.
    if (indice.arquivados > 2 * indice.arquivadosNaConstrucao + 1024) construir();
}

}  // namespace

void anotarAlterado(int32_t tipo, int64_t numero) {
    if (!indice.construido || (tipo != tipoReta && tipo != tipoCirculo)) return;
    if (numero < 1 || numero > limiteElementos) return;
    marcarPendente(tipo == tipoReta ? 0 : 1, static_cast<int32_t>(numero));
}

void esquecer() { indice = Indice{}; }

void procurar(double xMin, double yMin, double xMax, double yMax, std::vector<int32_t>& retas,
              std::vector<int32_t>& circulos) {
    retas.clear();
    circulos.clear();
    std::vector<int32_t>* saida[2] = {&retas, &circulos};
    auto todos = [&saida] {
        for (int t = 0; t < 2; ++t)
            for (int32_t n = 1, maior = maiorDaTabela(t); n <= maior; ++n) saida[t]->push_back(n);
    };
    if (!usarIndice) {
        todos();
        return;
    }
    atualizar();
    Faixa faixa;
    const int64_t limite = std::max<int64_t>(1024, static_cast<int64_t>(indice.arquivados));
    if (!faixaDaCaixa(xMin, yMin, xMax, yMax, limite, faixa)) {
        todos();
        return;
    }
    if (++indice.consulta == 0) {
        // The query count wrapped: no slot may look offered already.
        for (Tabela& tabela : indice.tabelas) std::fill(tabela.visita.begin(), tabela.visita.end(), 0);
        indice.consulta = 1;
    }
    const uint32_t consulta = indice.consulta;
    auto oferecer = [consulta, &saida](int32_t codigo) {
        const int t = codigo & 1;
        const int32_t n = codigo / 2;
        uint32_t& visita = indice.tabelas[t].visita[static_cast<size_t>(n)];
        if (visita == consulta) return;
        visita = consulta;
        saida[t]->push_back(n);
    };
    percorrerFaixa(faixa, [&oferecer](uint64_t k) {
        if (const auto achada = indice.celulas.find(k); achada != indice.celulas.end())
            for (const int32_t codigo : achada->second) oferecer(codigo);
    });
    for (const int32_t codigo : indice.grandes) oferecer(codigo);
    for (int t = 0; t < 2; ++t) {
        const int32_t maior = maiorDaTabela(t);
        std::vector<int32_t>& lista = *saida[t];
        std::erase_if(lista, [maior](int32_t n) { return n > maior; });
        std::sort(lista.begin(), lista.end());
    }
}

}  // namespace indiceElementos

// Booleans of closed profiles: every element of each operand is split where
// the other crosses or touches it, each piece is kept or dropped by where it
// lies against the other operand, and the kept pieces are joined into loops.
#include "statements/profiles/booleanas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/angulos.h"
#include "model/caixa_crescente.h"
#include "kernel/profiles/apoio_operacoes.h"
#include "kernel/geometry/elementos.h"
#include "kernel/nucleo/nucleo.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "vocabulary/celulas_palavras.h"
#include "language/interpretador.h"
#include "language/interrupcao.h"
#include "vocabulary/palavras_chave.h"
#include "language/parametros.h"
#include "kernel/profiles/contencao.h"
#include "kernel/profiles/indice_caixas.h"
#include "statements/profiles/inversao.h"
#include "kernel/profiles/limpeza.h"
#include "kernel/profiles/montagem_perfis.h"
#include "kernel/profiles/offset.h"
#include "kernel/profiles/perfis.h"
#include "model/documento.h"
#include "texts/erros.h"
#include "texts/texto.h"
#include "texts/codigo_mensagem.h"

namespace {

constexpr CodigoMensagem mensagemErroDefinicao{2};
constexpr CodigoMensagem mensagemPerfilInexistente{61};
constexpr CodigoMensagem mensagemSomaImpossivel{107};
constexpr CodigoMensagem mensagemSubtracaoImpossivel{108};
constexpr CodigoMensagem mensagemIntersecaoImpossivel{109};
constexpr CodigoMensagem mensagemErroSintaxe{113};
// Within this of the other operand's outline a piece lies on it.
constexpr double toleranciaContorno = 1e-6;
// Loop ends closer than this are joined.
constexpr double toleranciaLaco = 0.001;

// Whether every element's box is the one calcularCaixaElemento gives it.
bool caixaDosElementos(Perfil& c) {
    CaixaCrescente caixa;
    for (int32_t i = 0, n = emUso(c); i < n; ++i) {
        const Elemento& e = c.elementos[static_cast<size_t>(i)];
        // Kinds without box points add nothing, as in calcularCaixaPerfil.
        if (!(e.tipo >= 2 && e.tipo <= 4) && !(e.tipo > 80) && e.tipo != tipoPonto) continue;
        if (!std::isfinite(e.xMin) || !std::isfinite(e.yMin) || !std::isfinite(e.xMax) || !std::isfinite(e.yMax))
            return false;
        caixa.incluir(e.xMin, e.yMin);
        caixa.incluir(e.xMax, e.yMax);
    }
    caixa.escreverEm(c);
    return true;
}

// A working copy: cleaned, chained, boxed. `caixasProntas` says that every
// element already holds its box (a combination's result does): the profile's
// box is then their envelope, the same as reckoned from the elements anew.
Perfil preparar(Perfil p, bool caixasProntas, bool& igual) {
    Perfil c = std::move(p);
    const int32_t antes = emUso(c);
    c.elementosAtivos = emUso(c);
    c.elementos.resize(static_cast<size_t>(c.elementosAtivos));
    // Nulls and points out; no chaining: the pieces are joined by their
    // ends later, and chaining a long accumulated result at every step of a
    // list would make the list's cost grow with the cube of its length.
    removerElementosNulos(c);
    c.elementos.erase(std::remove_if(c.elementos.begin(), c.elementos.begin() + emUso(c),
                                     [](const Elemento& e) { return e.tipo == tipoPonto; }),
                      c.elementos.begin() + emUso(c));
    c.elementosAtivos = static_cast<int32_t>(c.elementos.size());
    if (c.elementos.empty()) c.elementos.resize(1);
    // A full circle runs as two halves, so that every piece has two
    // distinct ends whichever way it runs.
    auto inteiro = [](const Elemento& e) {
        return e.tipo == tipoCirculo && !(std::fabs(std::fabs(e.fim - e.inicio) - doisPiSistema) > 1e-9);
    };
    if (std::any_of(c.elementos.begin(), c.elementos.begin() + emUso(c), inteiro)) {
        std::vector<Elemento> elementos;
        for (int32_t i = 0; i < emUso(c); ++i) {
            const Elemento& e = c.elementos[static_cast<size_t>(i)];
            if (!inteiro(e)) {
                elementos.push_back(e);
                continue;
            }
            Elemento primeira = e, segunda = e;
            primeira.fim = segunda.inicio = (e.inicio + e.fim) / 2;
            elementos.push_back(primeira);
            elementos.push_back(segunda);
        }
        c.elementosAtivos = static_cast<int32_t>(elementos.size());
        c.elementos = std::move(elementos);
        caixasProntas = false;
    }
    // The same elements in the same order: what was known of them holds.
    igual = caixasProntas && emUso(c) == antes;
    if (!caixasProntas || !caixaDosElementos(c)) atualizarCaixasPerfil(c);
    return c;
}

bool caixasSeTocam(const Elemento& e, const Perfil& p) {
    const double m = toleranciaGeometrica;
    return !(e.xMax < p.xMin - m || e.xMin > p.xMax + m || e.yMax < p.yMin - m || e.yMin > p.yMax + m);
}

// The box of all the element boxes of a prepared operand (an arc's box may
// reach past the profile's box, which follows its end points).
CaixaIndice envelope(const Perfil& p) {
    CaixaIndice c{HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    for (int32_t k = 0, n = emUso(p); k < n; ++k) {
        const Elemento& e = p.elementos[static_cast<size_t>(k)];
        c.xMin = std::min(c.xMin, e.xMin);
        c.yMin = std::min(c.yMin, e.yMin);
        c.xMax = std::max(c.xMax, e.xMax);
        c.yMax = std::max(c.yMax, e.yMax);
    }
    return c;
}

bool seTocam(const CaixaIndice& a, const CaixaIndice& b, double margem) {
    return !(a.xMax < b.xMin - margem || a.xMin > b.xMax + margem || a.yMax < b.yMin - margem ||
             a.yMin > b.yMax + margem);
}

// A prepared operand with the elements near the other operand in a box grid
// and, when a piece's side must be told, all its elements in bands across
// the containment ray, so that every question about the elements near a
// place visits those and not the whole outline: a step then costs little
// more than its pieces near the other operand, whatever the operands' sizes.
class Operando {
public:
    // `outro` is the envelope of the other operand: only elements within
    // `margem` of it can ever be near a piece of the other.
    Operando(const Perfil& p, const CaixaIndice& outro, double margem)
        : perfil(p), caixas_(caixasPerto(p, outro, margem, alcance_, elementosPerto_)) {}

    // The elements (ascending) whose box may come within `margem` of the box.
    void perto(double xMin, double yMin, double xMax, double yMax, double margem, std::vector<int32_t>& js) {
        js.clear();
        const CaixaIndice consulta{xMin - margem, yMin - margem, xMax + margem, yMax + margem};
        if (!seTocam(consulta, alcance_, 0)) return;
        caixas_.consultar(consulta, [this, &js](int32_t k) { js.push_back(elementosPerto_[static_cast<size_t>(k)]); });
        std::sort(js.begin(), js.end());
    }
    void perto(const Elemento& e, double margem, std::vector<int32_t>& js) {
        perto(e.xMin, e.yMin, e.xMax, e.yMax, margem, js);
    }
    bool contem(const Elemento& ponto, bool& noContorno) {
        if (!raio_) raio_ = std::make_unique<IndiceRaio>(perfil, origens_);
        return testarPontoNoPerfilPorRaio(ponto, perfil, noContorno, raio_.get());
    }

    // Only points inside this box will be asked about (before the first).
    void limitarPerguntas(const CaixaIndice& origens) {
        caixaOrigens_[0] = origens.xMin;
        caixaOrigens_[1] = origens.yMin;
        caixaOrigens_[2] = origens.xMax;
        caixaOrigens_[3] = origens.yMax;
        origens_ = caixaOrigens_;
        raio_.reset();
    }

    const Perfil& perfil;

private:
    double caixaOrigens_[4] = {0, 0, 0, 0};
    const double* origens_ = nullptr;
    // The boxes of the elements near `outro` only, `elementos` receiving
    // each one's place in the profile: the grid's cost follows the elements
    // near the other operand, not the whole outline, which in a long list is
    // mostly far from it. `alcance` receives their envelope.
    static std::vector<CaixaIndice> caixasPerto(const Perfil& p, const CaixaIndice& outro, double margem,
                                                CaixaIndice& alcance, std::vector<int32_t>& elementos) {
        alcance = {HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
        std::vector<CaixaIndice> caixas;
        for (int32_t k = 0, n = emUso(p); k < n; ++k) {
            const Elemento& e = p.elementos[static_cast<size_t>(k)];
            const CaixaIndice c{e.xMin, e.yMin, e.xMax, e.yMax};
            if (!seTocam(c, outro, margem)) continue;
            caixas.push_back(c);
            elementos.push_back(k);
            alcance.xMin = std::min(alcance.xMin, c.xMin);
            alcance.yMin = std::min(alcance.yMin, c.yMin);
            alcance.xMax = std::max(alcance.xMax, c.xMax);
            alcance.yMax = std::max(alcance.yMax, c.yMax);
        }
        return caixas;
    }
    std::vector<int32_t> elementosPerto_;
    CaixaIndice alcance_;
    IndiceCaixas caixas_;
    std::unique_ptr<IndiceRaio> raio_;
};

// Wider than any distance at which the kernel still finds a crossing or a
// point on an element: the grid's answers then hold every element the exact
// tests below could accept.
constexpr double margemBusca = 0.02;

// The pieces of an operand in order: an element left whole is named by its
// place in the operand and only the parts of a split one are held, so that
// the elements pass through a step without being copied until the kept ones
// are moved into the result once.
struct Pedacos {
    const Perfil& perfil;
    std::vector<Elemento> partes;
    // k >= 0: perfil.elementos[k]; k < 0: partes[-k - 1].
    std::vector<int32_t> ordem;
    // By element: a line or an arc within the other operand's box that no
    // element of the other comes within the search margin of, so that it
    // neither crosses nor touches the other's outline (and is left whole).
    std::vector<uint8_t> livre;

    bool livrePedaco(size_t k) const {
        const int32_t i = ordem[k];
        return i >= 0 && livre[static_cast<size_t>(i)] != 0;
    }

    const Elemento& operator[](size_t k) const {
        const int32_t i = ordem[k];
        return i >= 0 ? perfil.elementos[static_cast<size_t>(i)] : partes[static_cast<size_t>(-i - 1)];
    }
    size_t size() const { return ordem.size(); }
};

// The pieces of every element of `p` split at the crossings with `outro` and
// at the ends of the other's elements that lie on them.
Pedacos dividir(const Perfil& p, Operando& indiceOutro, const std::vector<Elemento>& cruzamentos, bool ehPrimeiro) {
    const Perfil& outro = indiceOutro.perfil;
    std::vector<int32_t> vizinhos;
    std::vector<std::vector<Elemento>> pontos(static_cast<size_t>(emUso(p)));
    std::vector<uint8_t> livre(static_cast<size_t>(emUso(p)), 0);
    for (const Elemento& c : cruzamentos) {
        const int32_t i = static_cast<int32_t>(ehPrimeiro ? c.inicio : c.fim);
        if (i >= 0 && i < emUso(p)) pontos[static_cast<size_t>(i)].push_back(c);
    }
    for (int32_t i = 0, n = emUso(p); i < n; ++i) {
        const Elemento& e = p.elementos[static_cast<size_t>(i)];
        if (!caixasSeTocam(e, outro)) continue;
        indiceOutro.perto(e, margemBusca, vizinhos);
        if (vizinhos.empty() && (e.tipo == tipoCirculo || tipoComoReta(e.tipo))) livre[static_cast<size_t>(i)] = 1;
        for (int32_t j : vizinhos) {
            const Elemento& f = outro.elementos[static_cast<size_t>(j)];
            if (f.xMax < e.xMin - 0.01 || f.xMin > e.xMax + 0.01 || f.yMax < e.yMin - 0.01 || f.yMin > e.yMax + 0.01)
                continue;
            for (int32_t qual = 1; qual <= 2; ++qual) {
                const Elemento q = pontoDe(qual, f);
                double d = 0;
                if (testarPontoNoElemento(toleranciaContorno, q, e, d) && std::fabs(d) < toleranciaContorno)
                    pontos[static_cast<size_t>(i)].push_back(q);
            }
        }
    }
    Pedacos pedacos{p, {}, {}, std::move(livre)};
    pedacos.ordem.reserve(static_cast<size_t>(emUso(p)));
    for (int32_t i = 0, n = emUso(p); i < n; ++i) {
        const Elemento& e = p.elementos[static_cast<size_t>(i)];
        if (pontos[static_cast<size_t>(i)].empty()) {
            pedacos.ordem.push_back(i);
            continue;
        }
        Perfil partes;
        dividirElementoNosPontos(e, partes, pontos[static_cast<size_t>(i)],
                                 static_cast<int32_t>(pontos[static_cast<size_t>(i)].size()));
        for (int32_t k = 0, m = emUso(partes); k < m; ++k) {
            Elemento pedaco = std::move(partes.elementos[static_cast<size_t>(k)]);
            pedaco.marcaTrabalho = 0;
            pedaco.definicao = e.definicao;
            calcularCaixaElemento(pedaco);
            pedacos.partes.push_back(std::move(pedaco));
            pedacos.ordem.push_back(-static_cast<int32_t>(pedacos.partes.size()));
        }
    }
    // An element left whole keeps the box the preparation gave it.
    return pedacos;
}

// The element of `outro` the point lies on, or -1.
int32_t elementoSob(const Elemento& q, Operando& indiceOutro) {
    const Perfil& outro = indiceOutro.perfil;
    std::vector<int32_t> vizinhos;
    indiceOutro.perto(q.x, q.y, q.x, q.y, margemBusca, vizinhos);
    for (int32_t j : vizinhos) {
        const Elemento& f = outro.elementos[static_cast<size_t>(j)];
        if (q.x < f.xMin - 0.01 || q.x > f.xMax + 0.01 || q.y < f.yMin - 0.01 || q.y > f.yMax + 0.01) continue;
        double d = 0;
        if (testarPontoNoElemento(toleranciaContorno, q, f, d) && std::fabs(d) < toleranciaContorno) return j;
    }
    return -1;
}

enum class Posicao { dentro, fora, mesmoSentido, sentidoOposto };

// Where a piece lies against the region on the left of `outro` (its inside
// when it runs counter-clockwise, its outside when clockwise); `porRaio`
// tells that a ray cast from a point of it decided.
Posicao posicaoDoPedaco(const Elemento& pedaco, Operando& indiceOutro, int32_t sinalOutro, bool& porRaio) {
    porRaio = false;
    const Perfil& outro = indiceOutro.perfil;
    const bool perto = caixasSeTocam(pedaco, outro);
    if (!perto) return sinalOutro > 0 ? Posicao::fora : Posicao::dentro;
    // A piece whose probe points all lie on the other's outline runs along
    // it; otherwise the first probe off the outline tells inside from
    // outside (a single probe could sit on a tangency).
    Elemento sonda;
    bool achou = false;
    int32_t sobre = -1;
    for (double fracao : {0.5, 0.37, 0.63, 0.21, 0.79}) {
        const Elemento q = obterPontoNaFracaoDoElemento(pedaco, fracao);
        const int32_t j = elementoSob(q, indiceOutro);
        if (j < 0) {
            sonda = q;
            achou = true;
            break;
        }
        if (fracao == 0.5) sobre = j;
    }
    if (!achou) {
        const Elemento meio = obterPontoNaFracaoDoElemento(pedaco, 0.5);
        const double t1 = calcularAnguloTangenteNoPonto(pedaco, meio);
        const double t2 = calcularAnguloTangenteNoPonto(outro.elementos[static_cast<size_t>(sobre)], meio);
        return std::cos(t1 - t2) > 0 ? Posicao::mesmoSentido : Posicao::sentidoOposto;
    }
    const Elemento& meio = sonda;
    bool noContorno = false;
    const bool dentro = indiceOutro.contem(meio, noContorno);
    porRaio = true;
    return (dentro == (sinalOutro > 0)) ? Posicao::dentro : Posicao::fora;
}

// The pieces the operation keeps, by their places in `pedacos`.
std::vector<size_t> selecionar(const Pedacos& pedacos, Operando& outro, int32_t sinalOutro, bool uniao,
                               bool ehPrimeiro) {
    std::vector<size_t> mantidos;
    mantidos.reserve(pedacos.size());
    // A piece clear of the other outline that starts where the previous one,
    // also clear, ends lies on the same side of it: the way between their
    // probe points runs along the two pieces and crosses nothing. Its side is
    // then taken over instead of cast again: a ray across a long operand
    // crosses every loop in its way, and an untouched island would cast one
    // per piece.
    bool anteriorPorRaio = false;  // decided by a ray, its own or taken over
    Posicao anterior = Posicao::fora;
    for (size_t k = 0; k < pedacos.size(); ++k) {
        if (((k + 1) & 255) == 0) verificarInterrupcao();
        const Elemento& pedaco = pedacos[k];
        bool herdado = false;
        if (anteriorPorRaio && pedacos.livrePedaco(k) && pedacos.livrePedaco(k - 1)) {
            Elemento fim, inicio;
            obterPontoDoElemento(2, pedacos[k - 1], fim);
            obterPontoDoElemento(1, pedaco, inicio);
            herdado = std::hypot(inicio.x - fim.x, inicio.y - fim.y) < toleranciaLaco;
        }
        bool porRaio = herdado;
        const Posicao posicao = herdado ? anterior : posicaoDoPedaco(pedaco, outro, sinalOutro, porRaio);
        anteriorPorRaio = porRaio;
        anterior = posicao;
        switch (posicao) {
            case Posicao::dentro:
                if (!uniao) mantidos.push_back(k);
                break;
            case Posicao::fora:
                if (uniao) mantidos.push_back(k);
                break;
            case Posicao::mesmoSentido:
                // The shared stretch bounds the result once.
                if (ehPrimeiro) mantidos.push_back(k);
                break;
            case Posicao::sentidoOposto:
                break;
        }
    }
    return mantidos;
}

// Moves the kept pieces out of their operand and parts, in order.
void moverMantidos(Pedacos& pedacos, Perfil& perfil, const std::vector<size_t>& mantidos,
                   std::vector<Elemento>& saida) {
    for (size_t k : mantidos) {
        const int32_t i = pedacos.ordem[k];
        saida.push_back(std::move(i >= 0 ? perfil.elementos[static_cast<size_t>(i)]
                                         : pedacos.partes[static_cast<size_t>(-i - 1)]));
    }
}

}  // namespace

namespace {

// An end of an element where obterPontoDoElemento puts it, without the
// reference name it would build.
void extremo(int32_t qual, const Elemento& e, double& x, double& y) {
    if (e.tipo == tipoPonto || e.tipo == tipoCirculo || tipoComoReta(e.tipo)) {
        obterCoordenadasDoElemento(qual, e, x, y);
    } else {
        x = y = 0;
    }
}

// The start points of a result's elements in cells a little wider than the
// joining distance, so that the element that starts where another ends is
// found among the few starting near there.
class InicosPorCelula {
public:
    InicosPorCelula(const std::vector<double>& xs, const std::vector<double>& ys) {
        for (size_t j = 0; j < xs.size(); ++j) celulas_[chave(xs[j], ys[j])].push_back(static_cast<int32_t>(j));
    }
    template <class Visitar>
    void perto(double x, double y, Visitar visitar) const {
        for (int64_t dx = -1; dx <= 1; ++dx)
            for (int64_t dy = -1; dy <= 1; ++dy) {
                auto it = celulas_.find(chave(x, y, dx, dy));
                if (it != celulas_.end())
                    for (int32_t j : it->second) visitar(j);
            }
    }

private:
    static constexpr double lado = 0.01;
    static int64_t chave(double x, double y, int64_t dx = 0, int64_t dy = 0) {
        // Far or non-finite coordinates share cells; the caller still tests
        // the distance.
        auto celula = [](double v) {
            const double c = std::floor(v / lado);
            return std::isfinite(c) && std::fabs(c) < 1e9 ? static_cast<int64_t>(c) : int64_t{1000000000};
        };
        return (celula(x) + dx) * 4000000007LL + (celula(y) + dy);
    }
    std::unordered_map<int64_t, std::vector<int32_t>> celulas_;
};

// The loops of a result as its element indices one loop after the other in
// `ordem`, loop k being ordem[inicios[k] .. inicios[k + 1]) (see
// separarLacos): one array for all, since a long list's steps trace a loop
// per operand each time.
bool lacosPorIndices(const Perfil& resultado, std::vector<int32_t>& ordem, std::vector<size_t>& inicios) {
    ordem.clear();
    inicios.assign(1, 0);
    const int32_t n = emUso(resultado);
    ordem.reserve(static_cast<size_t>(n));
    std::vector<double> xi(static_cast<size_t>(n)), yi(static_cast<size_t>(n)), xf(static_cast<size_t>(n)),
        yf(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        extremo(1, resultado.elementos[static_cast<size_t>(i)], xi[static_cast<size_t>(i)], yi[static_cast<size_t>(i)]);
        extremo(2, resultado.elementos[static_cast<size_t>(i)], xf[static_cast<size_t>(i)], yf[static_cast<size_t>(i)]);
    }
    // As calcularDistanciaEntrePontos measures it.
    auto distancia = [](double ax, double ay, double bx, double by) {
        const double dx = bx - ax, dy = by - ay;
        return std::sqrt(dx * dx + dy * dy);
    };
    std::unique_ptr<InicosPorCelula> porCelula;
    std::vector<bool> usado(static_cast<size_t>(n), false);
    bool todosFechados = true;
    for (int32_t primeiro = 0; primeiro < n; ++primeiro) {
        if (usado[static_cast<size_t>(primeiro)]) continue;
        const size_t inicio = ordem.size();
        int32_t atual = primeiro;
        usado[static_cast<size_t>(atual)] = true;
        ordem.push_back(atual);
        const Elemento& e = resultado.elementos[static_cast<size_t>(atual)];
        const bool circuloInteiro =
            e.tipo == tipoCirculo && std::fabs(std::fabs(e.fim - e.inicio) - doisPiSistema) < 1e-9;
        const double x0 = xi[static_cast<size_t>(primeiro)], y0 = yi[static_cast<size_t>(primeiro)];
        bool fechado = circuloInteiro;
        while (!fechado) {
            const double x = xf[static_cast<size_t>(atual)], y = yf[static_cast<size_t>(atual)];
            if (ordem.size() - inicio > 1 && distancia(x, y, x0, y0) < toleranciaLaco) {
                fechado = true;
                break;
            }
            // The next element in the list first, so that loops keep their
            // order: the first unused one after this, round the list, that
            // starts where this one ends.
            auto serve = [&](int32_t j) {
                return !usado[static_cast<size_t>(j)] &&
                       distancia(x, y, xi[static_cast<size_t>(j)], yi[static_cast<size_t>(j)]) < toleranciaLaco;
            };
            int32_t proximo = -1;
            constexpr int32_t vizinhos = 8;
            for (int32_t k = 0; k < std::min(n, vizinhos) && proximo < 0; ++k)
                if (serve((atual + 1 + k) % n)) proximo = (atual + 1 + k) % n;
            if (proximo < 0 && n > vizinhos) {
                if (!porCelula) porCelula = std::make_unique<InicosPorCelula>(xi, yi);
                int32_t menorPasso = n;
                porCelula->perto(x, y, [&](int32_t j) {
                    const int32_t passo = (j - atual - 1 + n) % n;
                    if (passo < menorPasso && serve(j)) {
                        menorPasso = passo;
                        proximo = j;
                    }
                });
            }
            if (proximo < 0) {
                fechado = ordem.size() - inicio > 1 ? false : distancia(x, y, x0, y0) < toleranciaLaco;
                break;
            }
            atual = proximo;
            usado[static_cast<size_t>(atual)] = true;
            ordem.push_back(atual);
        }
        if (!fechado) todosFechados = false;
        inicios.push_back(ordem.size());
    }
    return todosFechados;
}

}  // namespace

bool separarLacos(const Perfil& resultado, std::vector<Perfil>& lacos) {
    std::vector<int32_t> ordem;
    std::vector<size_t> inicios;
    const bool fechados = lacosPorIndices(resultado, ordem, inicios);
    lacos.clear();
    lacos.reserve(inicios.size() - 1);
    for (size_t k = 0; k + 1 < inicios.size(); ++k) {
        std::vector<Elemento> elementos;
        elementos.reserve(inicios[k + 1] - inicios[k]);
        for (size_t j = inicios[k]; j < inicios[k + 1]; ++j)
            elementos.push_back(resultado.elementos[static_cast<size_t>(ordem[j])]);
        lacos.push_back(perfilComElementos(std::move(elementos)));
    }
    return fechados;
}

// The signed area of the closed loops of `p` (shoelace of the chords plus
// the arcs' segments); 0 when some chain does not close.
static void somarArea(const Elemento& e, double& area) {
    double ax, ay, bx, by;
    obterCoordenadasDoElemento(1, e, ax, ay);
    obterCoordenadasDoElemento(2, e, bx, by);
    area += (ax * by - bx * ay) / 2;
    if (e.tipo != tipoCirculo) return;
    const double r = std::fabs(e.raio);
    const double a1 = std::atan2(ay - e.y, ax - e.x), a2 = std::atan2(by - e.y, bx - e.x);
    double v = e.raio > 0 ? std::fmod(a2 - a1 + 2 * doisPiSistema, doisPiSistema)
                          : -std::fmod(a1 - a2 + 2 * doisPiSistema, doisPiSistema);
    if (std::fabs(v) < 1e-12) v = e.raio > 0 ? doisPiSistema : -doisPiSistema;
    area += r * r / 2 * (v - std::sin(v));
}

static double areaDosLacos(const Perfil& p) {
    std::vector<int32_t> ordem;
    std::vector<size_t> inicios;
    if (emUso(p) == 0 || !lacosPorIndices(p, ordem, inicios)) return 0;
    double area = 0;
    for (int32_t indice : ordem) somarArea(p.elementos[static_cast<size_t>(indice)], area);
    return area;
}

namespace {

// What a tree knows of a profile it made: that every element holds its box,
// and the area areaDosLacos would find (a combination's result is already in
// loop order, so its loops and their sum are the ones it made them in).
struct Sabido {
    bool caixas = false;
    bool temArea = false;
    double area = 0;
};

// combinarDoisPerfis, told what is known of the operands and telling the
// same of its result. The operands are taken by value: a tree hands over
// what it no longer needs.
Perfil combinar(Perfil a, Sabido sabidoA, Perfil b, Sabido sabidoB, int32_t sinalA, int32_t sinalB,
                Sabido& sabido) {
    sabido = Sabido{};
    if (emUso(a) == 0) {
        sabido = sabidoB;
        return b;
    }
    if (emUso(b) == 0) {
        sabido = sabidoA;
        return a;
    }
    bool igualA = false, igualB = false;
    Perfil pa = preparar(std::move(a), sabidoA.caixas, igualA), pb = preparar(std::move(b), sabidoB.caixas, igualB);
    const double areaA = sabidoA.temArea && igualA ? sabidoA.area : areaDosLacos(pa);
    const double areaB = sabidoB.temArea && igualB ? sabidoB.area : areaDosLacos(pb);
    const int32_t orientacaoA = static_cast<int32_t>(sinal(areaA)), orientacaoB = static_cast<int32_t>(sinal(areaB));
    if (orientacaoA == 0) {
        sabido = {true, true, areaB};
        return pb;
    }
    if (orientacaoB == 0) {
        sabido = {true, true, areaA};
        return pa;
    }
    const CaixaIndice envelopeA = envelope(pa), envelopeB = envelope(pb);
    Operando indiceA(pa, envelopeB, 2 * margemBusca), indiceB(pb, envelopeA, 2 * margemBusca);
    std::vector<Elemento> cruzamentos;
    int32_t n = 0;
    if (testarCaixasSobrepostas(pa, pb))
        calcularIntersecoesPerfis(pa, pb, n, cruzamentos, 0, [&](int32_t i, std::vector<int32_t>& js) {
            indiceB.perto(pa.elementos[static_cast<size_t>(i)], margemBusca, js);
        });
    // With equal signs the regions left of both outlines are joined, with
    // different signs they are intersected: (+,+) union, (-,-) the
    // intersection's complement, which is the common part run clockwise.
    const bool uniao = (sinalA > 0) == (sinalB > 0);
    std::vector<Elemento> saida;
    // The side of a piece is asked only when its box meets the other
    // operand's: the rays then start inside the envelope of those pieces.
    // A box that is not finite leaves the rays unbounded.
    auto perguntas = [](const Pedacos& pedacos, Operando& outro) {
        CaixaIndice c{HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
        for (size_t k = 0; k < pedacos.size(); ++k) {
            const Elemento& e = pedacos[k];
            if (!caixasSeTocam(e, outro.perfil)) continue;
            if (!std::isfinite(e.xMin) || !std::isfinite(e.yMin) || !std::isfinite(e.xMax) || !std::isfinite(e.yMax))
                return;
            c.xMin = std::min(c.xMin, e.xMin);
            c.yMin = std::min(c.yMin, e.yMin);
            c.xMax = std::max(c.xMax, e.xMax);
            c.yMax = std::max(c.yMax, e.yMax);
        }
        if (c.xMin <= c.xMax && c.yMin <= c.yMax) outro.limitarPerguntas(c);
    };
    Pedacos pedacosA = dividir(pa, indiceB, cruzamentos, true);
    perguntas(pedacosA, indiceB);
    const std::vector<size_t> mantidosA = selecionar(pedacosA, indiceB, orientacaoB, uniao, true);
    Pedacos pedacosB = dividir(pb, indiceA, cruzamentos, false);
    perguntas(pedacosB, indiceA);
    const std::vector<size_t> mantidosB = selecionar(pedacosB, indiceA, orientacaoA, uniao, false);
    // Every side told: the kept pieces leave the operands, each moved once.
    saida.reserve(mantidosA.size() + mantidosB.size());
    moverMantidos(pedacosA, pa, mantidosA, saida);
    moverMantidos(pedacosB, pb, mantidosB, saida);
    // Join the kept pieces into loops, in order.
    std::vector<int32_t> ordem;
    std::vector<size_t> inicios;
    Perfil bruto = perfilComElementos(std::move(saida));
    const bool fechados = lacosPorIndices(bruto, ordem, inicios);
    // Pieces already in loop order (as the far loops of a long list's steps
    // are) stay where they are; otherwise each is moved once into its place.
    std::vector<Elemento> juntos;
    bool emOrdem = ordem.size() == bruto.elementos.size();
    for (size_t k = 0; k < ordem.size() && emOrdem; ++k) emOrdem = ordem[k] == static_cast<int32_t>(k);
    if (emOrdem) {
        juntos = std::move(bruto.elementos);
    } else {
        juntos.reserve(static_cast<size_t>(emUso(bruto)));
        for (int32_t i : ordem) juntos.push_back(std::move(bruto.elementos[static_cast<size_t>(i)]));
    }
    double area = 0;
    for (Elemento& e : juntos) {
        e.marcaTrabalho = 0;
        e.nome.clear();
        somarArea(e, area);
    }
    sabido = {true, true, fechados && !juntos.empty() ? area : 0};
    return perfilComElementos(std::move(juntos));
}

}  // namespace

Perfil combinarDoisPerfis(const Perfil& a, const Perfil& b, int32_t sinalA, int32_t sinalB) {
    Sabido sabido;
    return combinar(a, Sabido{}, b, Sabido{}, sinalA, sinalB, sabido);
}

namespace {
// The message of a step that leaves nothing, by the operands' signs: a sum,
// a difference or an intersection.
CodigoMensagem mensagemDaOperacao(int32_t sinalA, int32_t sinalB) {
    return (sinalA > 0 && sinalB > 0)   ? mensagemSomaImpossivel
           : (sinalA > 0 || sinalB > 0) ? mensagemSubtracaoImpossivel
                                        : mensagemIntersecaoImpossivel;
}
}  // namespace

CodigoMensagem aplicarOperacaoBooleana(const Perfil& a, const Perfil& b, Perfil& resultado, int32_t sinalA,
                                       int32_t sinalB, bool mostrarErro) {
    Perfil r = combinarDoisPerfis(a, b, sinalA, sinalB);
    CodigoMensagem codigo = 0;
    if (emUso(r) > 0) {
        resultado = std::move(r);
    } else {
        resultado = Perfil{};
        if (mostrarErro) {
            codigo = mensagemDaOperacao(sinalA, sinalB);
            reportarErro(codigo, linhaCorrente.linhaAtual.texto, "", "", true);
        }
    }
    resultado.cor = a.cor;
    resultado.zTopo = a.zTopo;
    resultado.zBase = a.zBase;
    resultado.xMin = a.xMin;
    resultado.yMin = a.yMin;
    resultado.xMax = a.xMax;
    resultado.yMax = a.yMax;
    return codigo;
}

namespace {

// Joins (or intersects) the regions of the profiles pair by pair, level by
// level, left to right: three profiles give ((a, b), c), as the steps one by
// one do. False when a pair of operands with elements leaves none: their
// union is the whole plane or their intersection empty, and then so is the
// whole group's. Operands without elements are left out of the pairs.
bool combinarEmArvore(std::vector<Perfil> nivel, bool uniao, Perfil& resultado, Sabido& sabidoResultado) {
    // What is known of each profile of the level.
    std::vector<Sabido> caixas(nivel.size());
    while (nivel.size() > 1) {
        std::vector<Perfil> acima;
        std::vector<Sabido> caixasAcima;
        acima.reserve((nivel.size() + 1) / 2);
        for (size_t k = 0; k < nivel.size(); k += 2) {
            if (k + 1 == nivel.size()) {
                acima.push_back(std::move(nivel[k]));
                caixasAcima.push_back(caixas[k]);
                continue;
            }
            const bool cheios = emUso(nivel[k]) > 0 && emUso(nivel[k + 1]) > 0;
            Sabido caixasR;
            Perfil r = combinar(std::move(nivel[k]), caixas[k], std::move(nivel[k + 1]), caixas[k + 1], 1,
                                uniao ? 1 : -1, caixasR);
            if (emUso(r) == 0 && cheios) return false;
            acima.push_back(std::move(r));
            caixasAcima.push_back(caixasR);
        }
        nivel = std::move(acima);
        caixas = std::move(caixasAcima);
    }
    sabidoResultado = caixas.empty() ? Sabido{} : caixas[0];
    resultado = nivel.empty() ? Perfil{} : std::move(nivel[0]);
    return true;
}

// A long group is split in two by the middle of its operands' places across
// the longer side, again and again down to groups of a few: the halves then
// lie on either side of a line and meet only where operands cross it, so
// that the pieces whose side must be told stay few. Each half keeps the
// list's order inside, and the half holding the earlier operand comes first.
struct Folha {
    Perfil perfil;
    size_t indice;
    double x, y;  // the operand's place: the mean of its start points
};

bool combinarPorLugar(std::vector<Folha>& folhas, size_t inicio, size_t fim, bool uniao, Perfil& resultado,
                      Sabido& caixasResultado) {
    constexpr size_t poucas = 8;
    if (fim - inicio <= poucas) {
        std::sort(folhas.begin() + static_cast<std::ptrdiff_t>(inicio), folhas.begin() + static_cast<std::ptrdiff_t>(fim),
                  [](const Folha& a, const Folha& b) { return a.indice < b.indice; });
        std::vector<Perfil> nivel;
        for (size_t k = inicio; k < fim; ++k) nivel.push_back(std::move(folhas[k].perfil));
        return combinarEmArvore(std::move(nivel), uniao, resultado, caixasResultado);
    }
    double xMin = HUGE_VAL, yMin = HUGE_VAL, xMax = -HUGE_VAL, yMax = -HUGE_VAL;
    for (size_t k = inicio; k < fim; ++k) {
        xMin = std::min(xMin, folhas[k].x);
        yMin = std::min(yMin, folhas[k].y);
        xMax = std::max(xMax, folhas[k].x);
        yMax = std::max(yMax, folhas[k].y);
    }
    const bool porX = !(yMax - yMin > xMax - xMin);
    const size_t meio = inicio + (fim - inicio) / 2;
    std::nth_element(folhas.begin() + static_cast<std::ptrdiff_t>(inicio), folhas.begin() + static_cast<std::ptrdiff_t>(meio),
                     folhas.begin() + static_cast<std::ptrdiff_t>(fim), [porX](const Folha& a, const Folha& b) {
                         const double ca = porX ? a.x : a.y, cb = porX ? b.x : b.y;
                         return ca < cb || (ca == cb && a.indice < b.indice);
                     });
    size_t menorAntes = SIZE_MAX, menorDepois = SIZE_MAX;
    for (size_t k = inicio; k < meio; ++k) menorAntes = std::min(menorAntes, folhas[k].indice);
    for (size_t k = meio; k < fim; ++k) menorDepois = std::min(menorDepois, folhas[k].indice);
    Perfil antes, depois;
    Sabido caixasAntes, caixasDepois;
    if (!combinarPorLugar(folhas, inicio, meio, uniao, antes, caixasAntes) ||
        !combinarPorLugar(folhas, meio, fim, uniao, depois, caixasDepois))
        return false;
    if (menorDepois < menorAntes) {
        std::swap(antes, depois);
        std::swap(caixasAntes, caixasDepois);
    }
    const bool cheios = emUso(antes) > 0 && emUso(depois) > 0;
    resultado = combinar(std::move(antes), caixasAntes, std::move(depois), caixasDepois, 1, uniao ? 1 : -1,
                         caixasResultado);
    return !(emUso(resultado) == 0 && cheios);
}

// The group combined: a few operands pair by pair in the list's order, many
// by places (above).
bool combinarGrupo(std::vector<Perfil> grupo, bool uniao, Perfil& resultado, Sabido& caixasResultado) {
    constexpr size_t poucas = 8;
    if (grupo.size() <= poucas) return combinarEmArvore(std::move(grupo), uniao, resultado, caixasResultado);
    std::vector<Folha> folhas;
    folhas.reserve(grupo.size());
    for (size_t k = 0; k < grupo.size(); ++k) {
        const Perfil& p = grupo[k];
        double x = 0, y = 0;
        const int32_t n = emUso(p);
        for (int32_t i = 0; i < n; ++i) {
            double xe, ye;
            obterCoordenadasDoElemento(1, p.elementos[static_cast<size_t>(i)], xe, ye);
            x += xe / n;
            y += ye / n;
        }
        if (!std::isfinite(x) || !std::isfinite(y)) x = y = 0;
        folhas.push_back({std::move(grupo[k]), k, x, y});
    }
    return combinarPorLugar(folhas, 0, folhas.size(), uniao, resultado, caixasResultado);
}

}  // namespace

CodigoMensagem combinarListaBooleana(const std::vector<OperandoBooleano>& operandos, Perfil& resultado) {
    resultado = Perfil{};
    if (operandos.empty()) return 0;
    const int32_t sinalPrimeiro = operandos[0].sinal;
    resultado = operandos[0].perfil;
    if (operandos.size() < 2) return 0;
    // Step by step, two empty operands first leave nothing, and the list
    // stops there.
    if (emUso(operandos[0].perfil) == 0 && emUso(operandos[1].perfil) == 0) {
        resultado = Perfil{};
        return mensagemDaOperacao(sinalPrimeiro, operandos[1].sinal);
    }
    Sabido caixasResultado;
    for (size_t inicio = 1; inicio < operandos.size();) {
        const int32_t sinal = operandos[inicio].sinal;
        const bool uniao = (sinal > 0) == (sinalPrimeiro > 0);
        size_t fim = inicio;
        while (fim < operandos.size() && (operandos[fim].sinal > 0) == (sinal > 0)) ++fim;
        std::vector<Perfil> grupo;
        // A union takes the first operand into its tree: it is one more
        // region joined. A difference cuts the whole group from it at once.
        const bool comPrimeiro = inicio == 1 && uniao;
        if (comPrimeiro) grupo.push_back(operandos[0].perfil);
        for (size_t k = inicio; k < fim; ++k) grupo.push_back(operandos[k].perfil);
        Perfil combinado;
        Sabido caixasCombinado;
        if (!combinarGrupo(std::move(grupo), uniao, combinado, caixasCombinado)) {
            resultado = Perfil{};
            return mensagemDaOperacao(sinalPrimeiro, sinal);
        }
        if (comPrimeiro) {
            resultado = std::move(combinado);
            caixasResultado = caixasCombinado;
        } else {
            const bool vazios = emUso(resultado) == 0 && emUso(combinado) == 0;
            Sabido caixasR;
            Perfil r = combinar(std::move(resultado), caixasResultado, std::move(combinado), caixasCombinado, 1,
                                uniao ? 1 : -1, caixasR);
            caixasResultado = caixasR;
            if (emUso(r) == 0 && !vazios) {
                resultado = Perfil{};
                return mensagemDaOperacao(sinalPrimeiro, sinal);
            }
            resultado = std::move(r);
        }
        inicio = fim;
    }
    if (emUso(resultado) == 0) return mensagemDaOperacao(sinalPrimeiro, operandos.back().sinal);
    return 0;
}

bool calcularParaleloDosLacos(const Perfil& perfil, double distancia, bool semArredondamento, Perfil& resultado) {
    // Each loop is offset on its own: the offset takes one contour.
    std::vector<Perfil> lacos;
    separarLacos(perfil, lacos);
    std::vector<Elemento> juntos;
    for (const Perfil& laco : lacos) {
        Perfil paralelo;
        if (calcularPerfilParalelo(laco, distancia, paralelo, semArredondamento)) return false;
        for (int32_t i = 0; i < emUso(paralelo); ++i) juntos.push_back(paralelo.elementos[static_cast<size_t>(i)]);
    }
    resultado = perfilComElementos(std::move(juntos));
    return !lacos.empty();
}

CodigoMensagem guardarContornosSeparados(int32_t alvo, const Perfil& resultado, const std::string& nome,
                                  const std::string& textoLinha) {
    std::vector<Perfil> lacos;
    const bool fechados = separarLacos(resultado, lacos);
    // Nothing is stored unless every loop can be: a chain that does not close
    // or a loop the store refuses fails the whole statement.
    bool aceitos = fechados && !lacos.empty();
    for (const Perfil& laco : lacos) aceitos = aceitos && aceitarValoresDoPerfil(laco);
    if (!aceitos || alvo < 1 || alvo > limiteElementos) {
        reportarErro(mensagemSomaImpossivel, textoLinha, "", "", true);
        return 1;
    }
    // The last loop takes the target number; storing it first keeps that
    // number out of the free ones the other loops take.
    Perfil ultimo = lacos.back();
    if (guardarPerfil(alvo, ultimo, nome) != alvo) return 1;
    // Under PFUNI the other loops follow the last profile in use, like the
    // target; otherwise they take the first free numbers.
    for (size_t k = 0; k + 1 < lacos.size(); ++k) {
        const int32_t numero =
            interpretador.numerarAposUltimo ? obterUltimoPerfilUsado() : static_cast<int32_t>(valorAusente);
        guardarPerfil(numero, lacos[k], nome);
    }
    return 0;
}

CodigoMensagem executarBooleanaPerfis(LinhaPrograma& linha) {
    const int32_t alvo = arredondarInteiroLimitado(linha.token(1).valor);
    std::vector<OperandoBooleano> operandos;
    std::vector<int32_t> numeros;
    bool apagar = false, semArredondamento = false;
    double distancia = 0;
    for (int32_t k = 3; k <= linha.tokensEmUso; ++k) {
        Token& token = linha.tokens[static_cast<size_t>(k)];
        int32_t coluna = 0;
        const bool ehPF = ehPalavraChave(token, kw::PFEL_PF) || ehPalavraChave(token, kw::ELEM_PF);
        const bool ehPFI = ehPalavraChave(token, kw::DEP_PFI);
        if (ehPF || ehPFI) {
            const kw::Celula celula = ehPF ? kw::PFEL_PF : kw::DEP_PFI;
            coluna = kw::coluna(celula);
            if (!validarParametro(token, coluna, kw::linha(celula), true)) return 1;
            const int32_t valor = arredondarInteiroLimitado(token.valor);
            const int32_t numero = std::abs(valor);
            // A number past the profiles in use names nothing; a profile
            // in use whose elements are gone is an empty operand, and the
            // step keeps the other one.
            if (valor == 0 || numero > documentoAtual.maiorNumeroPerfil ||
                static_cast<size_t>(numero) >= documentoAtual.tabelaPerfis.size()) {
                reportarErro(mensagemPerfilInexistente, linha.texto, token.texto, "", true);
                return 1;
            }
            const int32_t sinal = (valor > 0) == ehPF ? 1 : -1;
            Perfil copia = std::as_const(documentoAtual.tabelaPerfis)[static_cast<size_t>(numero)];
            copia.elementos.resize(static_cast<size_t>(emUso(copia)));
            const int32_t area = static_cast<int32_t>(::sinal(calcularAreaPerfil(copia)));
            if (area * sinal < 0) inverterSentidoPerfil(copia);
            operandos.push_back({std::move(copia), sinal});
            // The last token is never deleted: CANC names what comes before it.
            if (k < linha.tokensEmUso) numeros.push_back(numero);
        } else if (ehPalavraChave(token, kw::CANC)) {
            coluna = 2;
            if (!validarParametro(token, coluna, kw::linha(kw::CLIP), true)) return 1;
            apagar = true;
        } else if (ehPalavraChave(token, kw::PFOP_OFFSET)) {
            coluna = 3;
            if (!validarParametro(token, coluna, kw::linha(kw::PFF), true)) return 1;
            distancia = token.valor;
        } else if (ehPalavraChave(token, kw::NA)) {
            coluna = 5;
            if (!validarParametro(token, coluna, kw::linha(kw::PFF), true)) return 1;
            semArredondamento = true;
        } else {
            reportarErro(mensagemErroSintaxe, linha.texto, token.texto, "", true);
            return 1;
        }
    }
    if (operandos.size() < 2) {
        reportarErro(mensagemErroDefinicao, linha.texto, "", "", true);
        return 1;
    }
    Perfil acumulado;
    const CodigoMensagem codigo = combinarListaBooleana(operandos, acumulado);
    if (codigo != 0 || emUso(acumulado) == 0) {
        if (codigo != 0) reportarErro(codigo, linhaCorrente.linhaAtual.texto, "", "", true);
        reportarErro(mensagemSomaImpossivel, linha.texto, "", "", true);
        return 1;
    }
    if (distancia != 0) {
        Perfil paralelo;
        if (!calcularParaleloDosLacos(acumulado, distancia, semArredondamento, paralelo)) {
            reportarErro(mensagemSomaImpossivel, linha.texto, "", "", true);
            return 1;
        }
        acumulado = std::move(paralelo);
    }
    if (guardarContornosSeparados(alvo, acumulado, "", linha.texto) != 0) return 1;
    if (apagar)
        for (int32_t numero : numeros)
            if (numero != alvo) apagarPerfil(numero);
    atualizarProgresso(0, 0, false);
    return 0;
}

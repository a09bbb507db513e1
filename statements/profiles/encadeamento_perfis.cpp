// The chaining of elements into profiles, by picks or by a list of names
// (junction points, directions, automatic continuation, closing), and the PF
// statement composed from the entries and run: the profile definition
// command's own logic, which the window that runs it reaches through
// JanelaDefinicaoPerfil, and the chaining of an imported drawing.
#include "statements/profiles/encadeamento_perfis.h"

#include <utility>
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <numbers>
#include <optional>
#include <tuple>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "kernel/geometry/diario_alteracoes.h"
#include "kernel/geometry/elementos.h"
#include "kernel/geometry/formatacao.h"
#include "kernel/nucleo/distancia_trechos.h"
#include "kernel/nucleo/nucleo_compostas.h"
#include "kernel/nucleo/nucleo_construcoes.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "kernel/nucleo/nucleo_projecoes.h"
#include "kernel/nucleo/nucleo_testes.h"
#include "kernel/nucleo/tolerancias.h"
#include "kernel/profiles/contencao.h"
#include "kernel/profiles/indice_caixas.h"
#include "kernel/profiles/indice_direcoes.h"
#include "kernel/profiles/indice_perto.h"
#include "kernel/profiles/juncao.h"
#include "kernel/profiles/localizacao_pontos.h"
#include "kernel/profiles/perfis.h"
#include "language/funcoes_formula.h"
#include "language/interpretador.h"
#include "language/interrupcao.h"
#include "language/intervalos.h"
#include "model/angulos.h"
#include "model/documento.h"
#include "model/selecao.h"
#include "platform/interacao.h"
#include "statements/display/arvore_documento.h"
#include "statements/display/visibilidade.h"
#include "texts/caixa_erro.h"
#include "texts/erros.h"
#include "texts/listas.h"
#include "texts/texto.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"

namespace {

constexpr int32_t mascaraDefinicao = 151;  // points, lines, circles, profile elements
constexpr CodigoMensagem mensagemContornosDeixados{2209, 1};
constexpr CodigoMensagem mensagemPontasSoltas{2209, 2};
constexpr CodigoMensagem mensagemSobreSiMesmo{2209, 3};
constexpr CodigoMensagem mensagemBifurca{2209, 4};
constexpr CodigoMensagem mensagemCruzaSe{2209, 5};
constexpr CodigoMensagem mensagemLinhasCruzam{2209, 6};
constexpr CodigoMensagem mensagemCruzaOutro{2209, 7};
constexpr CodigoMensagem mensagemFina{2209, 8};
constexpr CodigoMensagem mensagemSemComprimento{2209, 9};
constexpr CodigoMensagem erroPerfilImpossivel{65};

double distanciaPontos(const Elemento& a, const Elemento& b) { return std::hypot(a.x - b.x, a.y - b.y); }

Elemento pontoDe(int32_t qual, const Elemento& e) {
    Elemento p;
    obterPontoDoElemento(qual, e, p);
    p.tipo = tipoPonto;
    return p;
}

// Whether two consecutive entries' elements stand for the same piece of
// the statement (so that the second adds nothing): a line or arc on the
// other's carrier that lies over it end to end, either way. The carrier
// alone is not enough: the neighbouring pieces of a flattened curve agree
// that closely about its flattest and its sharpest points, and each is a
// piece of its own (counted once, the second was left out of the profile
// and named as an outline of its own).
bool mesmoElemento(const Elemento& a, const Elemento& b) {
    constexpr double t = 0.0001;
    if (a.tipo != b.tipo) return false;
    // Two elements of the drawing on one carrier, the second going on from
    // the first (the two halves of a circle, a side split in two) are two
    // pieces of the outline, not one piece entered twice, though their ends
    // meet either way round.
    if ((a.tipo == tipoReta || a.tipo == tipoCirculo) && !a.nome.empty() && !b.nome.empty() && a.nome != b.nome) {
        // Their middles' places, as calcularDistanciaEntrePontos measures
        // them (no point records: asked of every entry a statement is
        // composed of).
        double xa = 0, ya = 0, xb = 0, yb = 0;
        obterCoordenadasDoElemento(3, a, xa, ya);
        obterCoordenadasDoElemento(3, b, xb, yb);
        if (std::sqrt((xb - xa) * (xb - xa) + (yb - ya) * (yb - ya)) > toleranciaSistema) return false;
    }
    bool mesmoPortador = false;
    switch (a.tipo) {
        case tipoVazio: return true;
        case tipoPonto: return std::fabs(a.x - b.x) <= t && std::fabs(a.y - b.y) <= t;
        case tipoCirculo:
            mesmoPortador = std::fabs(std::fabs(a.raio) - std::fabs(b.raio)) <= t && std::fabs(a.x - b.x) <= t &&
                            std::fabs(a.y - b.y) <= t;
            break;
        default:
            if (a.raio != 0 || b.raio != 0) {
                // The signed distance and the direction together: a line and
                // its reversed copy have both negated, so they are the same line.
                const double sa = a.raio < 0 ? -1 : 1, sb = b.raio < 0 ? -1 : 1;
                mesmoPortador = std::fabs(std::fabs(a.raio) - std::fabs(b.raio)) <= t &&
                                std::fabs(sa * a.y - sb * b.y) <= t && std::fabs(sa * a.x - sb * b.x) <= t;
            } else {
                mesmoPortador = std::fabs(a.x - b.x) <= t && std::fabs(a.y - b.y) <= t;
            }
            break;
    }
    if (!mesmoPortador) return false;
    const double juntas = toleranciaSistema;
    const Elemento a1 = pontoDe(1, a), a2 = pontoDe(2, a), b1 = pontoDe(1, b), b2 = pontoDe(2, b);
    return (distanciaPontos(a1, b1) <= juntas && distanciaPontos(a2, b2) <= juntas) ||
           (distanciaPontos(a1, b2) <= juntas && distanciaPontos(a2, b1) <= juntas);
}

// Whether some stretch of b, away from its ends, lies on a: points along
// b's inside tested on a within the tolerance.
bool trechoSobre(const Elemento& a, const Elemento& b, double tolerancia) {
    constexpr int amostras = 7;
    for (int k = 1; k <= amostras; ++k) {
        Elemento p;
        p.tipo = tipoPonto;
        Elemento meio = b;
        const double t = b.inicio + (b.fim - b.inicio) * k / (amostras + 1);
        meio.inicio = meio.fim = t;
        obterCoordenadasDoElemento(1, meio, p.x, p.y);
        double d = 0;
        // The test answers for the extent; the distance says whether on it.
        if (testarPontoNoElemento(tolerancia, p, a, d) && std::fabs(d) <= tolerancia) return true;
    }
    return false;
}

// Whether nothing is cut along a profile: its lines and arcs together are
// no longer than `tolerancia` (a point alone has none).
bool semComprimento(const Perfil& p, double tolerancia) {
    double total = 0;
    const size_t n = std::min(static_cast<size_t>(std::max(p.elementosAtivos, 0)), p.elementos.size());
    for (size_t i = 0; i < n; ++i)
        if (p.elementos[i].tipo == tipoReta || p.elementos[i].tipo == tipoCirculo)
            total += medirComprimentoDoElemento(p.elementos[i]);
    return !(total > tolerancia);
}

// Whether two elements of a profile share a stretch: the outline runs back
// (or on again) over itself there, and encloses nothing along it. The
// elements are swept by their boxes, so that a long chain is tested in time
// that grows with its size.
bool correSobreSiMesmo(const Perfil& p, double tolerancia) {
    struct Caixa {
        double x0, y0, x1, y1;
        size_t i;
    };
    std::vector<Caixa> caixas;
    const size_t n = std::min(static_cast<size_t>(std::max(p.elementosAtivos, 0)), p.elementos.size());
    for (size_t i = 0; i < n; ++i) {
        const Elemento& e = p.elementos[i];
        if (e.tipo != tipoReta && e.tipo != tipoCirculo) continue;
        Caixa c{0, 0, 0, 0, i};
        if (e.tipo == tipoCirculo) {
            const double r = std::fabs(e.raio);
            c = {e.x - r, e.y - r, e.x + r, e.y + r, i};
        } else {
            double ax, ay, bx, by;
            obterCoordenadasDoElemento(1, e, ax, ay);
            obterCoordenadasDoElemento(2, e, bx, by);
            c = {std::min(ax, bx), std::min(ay, by), std::max(ax, bx), std::max(ay, by), i};
        }
        c.x0 -= tolerancia, c.y0 -= tolerancia, c.x1 += tolerancia, c.y1 += tolerancia;
        caixas.push_back(c);
    }
    std::sort(caixas.begin(), caixas.end(), [](const Caixa& a, const Caixa& b) { return a.x0 < b.x0; });
    for (size_t a = 0; a < caixas.size(); ++a)
        for (size_t b = a + 1; b < caixas.size() && caixas[b].x0 <= caixas[a].x1; ++b) {
            if (caixas[b].y0 > caixas[a].y1 || caixas[a].y0 > caixas[b].y1) continue;
            const Elemento& ea = p.elementos[caixas[a].i];
            const Elemento& eb = p.elementos[caixas[b].i];
            if (ea.tipo != eb.tipo) continue;
            if (trechoSobre(ea, eb, tolerancia) || trechoSobre(eb, ea, tolerancia)) return true;
        }
    return false;
}

bool ehSegmento(const EntradaDefinicaoPerfil& e) { return e.elemento.tipo == tipoVazio && e.texto == ", S"; }

// The intersections of a and b; the count (0 to 2).
int32_t intersecoes(const Elemento& a, const Elemento& b, double tolerancia, Elemento& s1, Elemento& s2) {
    int32_t mascara = 0;
    double tol = tolerancia;
    return calcularIntersecaoDeElementos(a, b, s1, s2, mascara, tol, true);
}

// The mark that makes the PF statement join a and b at `juncao`: the
// statement meets them at the point their join code names (for a reversed
// join, the one nearer a's end), else at the first crossing, and at the
// other point with SI. Working it out from the elements as they will be
// written keeps the mark right whichever way either element runs.
std::string marcaParaJuncao(const Elemento& a, const Elemento& b, const Elemento& juncao) {
    Elemento s1, s2;
    int32_t codigo = calcularJuncaoPerfil(toleranciaSistema, a, b, s1, s2);
    if (codigo == 5) codigo = 0;
    bool segundo = false;
    if (codigo != 0) {
        segundo = codigo == 2 || codigo == 4;
        if (codigo < 0) {
            const Elemento fimA = pontoDe(2, a);
            segundo = distanciaPontos(s2, fimA) < distanciaPontos(s1, fimA);
        }
    } else if (intersecoes(a, b, toleranciaSistema, s1, s2) < 2) {
        return "";
    }
    const Elemento& padrao = segundo ? s2 : s1;
    const Elemento& outro = segundo ? s1 : s2;
    return distanciaPontos(outro, juncao) < distanciaPontos(padrao, juncao) ? "," + palavraChave(kw::PFEL_SI) : "";
}

constexpr int32_t barraCaptura = 8;
constexpr int32_t barraVista = 20;

enum class Seguir { passo, proximoPerfil, fimComando };

// The element names a profile statement uses, read as a pending list
// reads them: its items after the header, ranges written out, blanks gone,
// a leading "-" ignored.
std::vector<std::string> nomesDaLinha(const std::string& linhaPerfil) {
    std::string linha = linhaPerfil;
    recomporLinha(linha, false);
    removerEspacos(linha);
    std::vector<std::string> nomes;
    size_t inicio = linha.find(',');
    while (inicio != std::string::npos) {
        const size_t fim = linha.find(',', inicio + 1);
        std::string parte = linha.substr(inicio + 1, fim == std::string::npos ? std::string::npos : fim - inicio - 1);
        inicio = fim;
        if (!parte.empty() && parte[0] == '-') parte.erase(0, 1);
        if (!parte.empty()) nomes.push_back(parte);
    }
    return nomes;
}

// The names still to chain in a batch, in their order: the first one alive
// starts the next chain, a name used by a stored profile leaves (its first
// occurrence), and whether a name is still there is answered at once, so
// that a drawing of many thousand elements is chained in time that grows
// with its size, not with its square. A name is looked up on every
// neighbour the chaining weighs, so the short names a drawing's elements
// carry (a table's letter and a number) are packed into one integer and
// found in a flat open table, without hashing a string or following a node
// per look-up; a longer name goes to an ordinary map. The occurrences of a
// name are linked through the list in their order.
class ListaPendente {
public:
    void definir(const std::string& lista) {
        nomes_.clear();
        vivos_.clear();
        proximo_.clear();
        grupos_.clear();
        longos_.clear();
        primeiro_ = 0;
        total_ = 0;
        std::vector<std::string> lidos;
        size_t inicio = 0;
        while (inicio <= lista.size()) {
            size_t fim = lista.find(',', inicio);
            if (fim == std::string::npos) fim = lista.size();
            std::string nome = aparar(lista.substr(inicio, fim - inicio));
            if (!nome.empty()) lidos.push_back(std::move(nome));
            inicio = fim + 1;
        }
        size_t capacidade = 16;
        while (capacidade < 2 * lidos.size()) capacidade *= 2;
        vagas_.assign(capacidade, Vaga{});
        nomes_.reserve(lidos.size());
        vivos_.reserve(lidos.size());
        proximo_.reserve(lidos.size());
        for (std::string& nome : lidos) {
            const uint32_t i = static_cast<uint32_t>(nomes_.size());
            uint32_t& grupo = grupoPara(nome);
            if (grupo == semGrupo) {
                grupo = static_cast<uint32_t>(grupos_.size());
                grupos_.push_back({i, i});
            } else {
                proximo_[grupos_[grupo].cauda] = i;
                grupos_[grupo].cauda = i;
            }
            proximo_.push_back(fimDaCorrente);
            nomes_.push_back(std::move(nome));
            vivos_.push_back(true);
            ++total_;
        }
    }
    bool vazia() const { return total_ == 0; }
    // How many names were given, and how many have left.
    size_t tamanho() const { return nomes_.size(); }
    size_t retirados() const { return nomes_.size() - total_; }
    bool contem(const std::string& nome) const {
        const uint32_t grupo = achar(nome);
        if (grupo == semGrupo) return false;
        for (uint32_t i = grupos_[grupo].cabeca; i != fimDaCorrente; i = proximo_[i])
            if (vivos_[i]) return true;
        return false;
    }
    // The first name alive; "" when none.
    std::string primeiro() {
        while (primeiro_ < nomes_.size() && !vivos_[primeiro_]) ++primeiro_;
        return primeiro_ < nomes_.size() ? nomes_[primeiro_] : std::string();
    }
    void retirarPrimeiro() {
        primeiro();
        if (primeiro_ < nomes_.size()) matar(primeiro_);
    }
    // The first occurrence alive of `nome` leaves.
    void retirar(const std::string& nome) {
        const uint32_t grupo = achar(nome);
        if (grupo == semGrupo) return;
        uint32_t& cabeca = grupos_[grupo].cabeca;
        while (cabeca != fimDaCorrente && !vivos_[cabeca]) cabeca = proximo_[cabeca];
        if (cabeca == fimDaCorrente) return;
        matar(cabeca);
        cabeca = proximo_[cabeca];
    }
    // Every name of a profile statement leaves.
    void retirarUsados(const std::string& linhaPerfil) { retirarUsados(nomesDaLinha(linhaPerfil)); }
    // Every name of `nomes` (nomesDaLinha of a statement) leaves.
    void retirarUsados(const std::vector<std::string>& nomes) {
        for (const std::string& nome : nomes) retirar(nome);
    }
    void limpar() { definir(""); }

private:
    static constexpr uint32_t semGrupo = UINT32_MAX;
    static constexpr uint32_t fimDaCorrente = UINT32_MAX;
    // The occurrences of one name: the first that may still be alive (those
    // before it have left) and the last.
    struct Grupo {
        uint32_t cabeca, cauda;
    };
    struct Vaga {
        uint64_t chave = 0;  // 0: empty; a packed name is never 0
        uint32_t grupo = semGrupo;
    };

    // A name of up to seven bytes as one integer: its bytes and its length,
    // so that two names pack alike only when they are equal; 0 when longer.
    static uint64_t empacotar(const std::string& nome) {
        if (nome.empty() || nome.size() > 7) return 0;
        uint64_t chave = static_cast<uint64_t>(nome.size()) << 56;
        for (size_t k = 0; k < nome.size(); ++k)
            chave |= static_cast<uint64_t>(static_cast<unsigned char>(nome[k])) << (8 * k);
        return chave;
    }
    static size_t espalhar(uint64_t x) {
        x ^= x >> 30;
        x *= 0xbf58476d1ce4e5b9ull;
        x ^= x >> 27;
        x *= 0x94d049bb133111ebull;
        x ^= x >> 31;
        return static_cast<size_t>(x);
    }
    // The group slot of `nome`, made (holding semGrupo) when new.
    uint32_t& grupoPara(const std::string& nome) {
        const uint64_t chave = empacotar(nome);
        if (chave == 0) return longos_.try_emplace(nome, semGrupo).first->second;
        const size_t mascara = vagas_.size() - 1;
        for (size_t v = espalhar(chave) & mascara;; v = (v + 1) & mascara) {
            if (vagas_[v].chave == chave) return vagas_[v].grupo;
            if (vagas_[v].chave == 0) {
                vagas_[v].chave = chave;
                return vagas_[v].grupo;
            }
        }
    }
    uint32_t achar(const std::string& nome) const {
        const uint64_t chave = empacotar(nome);
        if (chave == 0) {
            const auto achado = longos_.find(nome);
            return achado == longos_.end() ? semGrupo : achado->second;
        }
        if (vagas_.empty()) return semGrupo;
        const size_t mascara = vagas_.size() - 1;
        for (size_t v = espalhar(chave) & mascara;; v = (v + 1) & mascara) {
            if (vagas_[v].chave == chave) return vagas_[v].grupo;
            if (vagas_[v].chave == 0) return semGrupo;
        }
    }
    void matar(size_t i) {
        vivos_[i] = false;
        --total_;
    }
    std::vector<std::string> nomes_;
    std::vector<bool> vivos_;
    std::vector<uint32_t> proximo_;
    std::vector<Grupo> grupos_;
    std::vector<Vaga> vagas_;
    std::unordered_map<std::string, uint32_t> longos_;
    size_t primeiro_ = 0;
    size_t total_ = 0;
};

// The sizes of the document's element tables an index of them was built
// for: the index is stale once any of them differs.
struct TamanhosDasTabelas {
    int32_t numLinhas = -1, numCirculos = -1;
    size_t linhas = 0, circulos = 0;

    static TamanhosDasTabelas atuais() {
        const Documento& d = documentoAtual;
        return {d.numLinhas, d.numCirculos, d.tabelaLinhas.size(), d.tabelaCirculos.size()};
    }
    bool operator==(const TamanhosDasTabelas& o) const = default;
};

// The lines and circles of the document in the box grid, by their boxes
// grown by `margem`, so that the elements whose box comes near one element
// are found without walking the tables. Built for the tables as they are;
// `atual` tells whether they have changed since.
class GradeElementos {
public:
    struct Item {
        int32_t tabela;  // 0 lines, 1 circles
        int32_t indice;
        bool operator<(const Item& o) const { return tabela != o.tabela ? tabela < o.tabela : indice < o.indice; }
        bool operator==(const Item& o) const = default;
    };

    // What an element is filed by: its box, or the boxes of its two ends
    // (a search for the elements that end near a point then meets none that
    // only pass near it, as the long lines of a hatching all do), or, for
    // the circles and arcs only, the circle it lies on (its centre and
    // signed radius, each in cells of the margin: the arcs of one circle
    // are found without the boxes of every ring round it, which nested rings
    // all share); and which tables.
    enum class Forma { caixas, pontas, circulos };
    enum class Tabelas { ambas, circulos };

    void construir(double margem, Forma forma = Forma::caixas, Tabelas tabelas = Tabelas::ambas) {
        const Documento& d = documentoAtual;
        ++geracao_;
        forma_ = forma;
        tabelas_ = tabelas;
        margem_ = margem;
        tamanhos_ = TamanhosDasTabelas::atuais();
        itens_.clear();
        sempre_.clear();
        caixas_.clear();
        std::vector<CaixaIndice>& caixas = caixas_;
        const auto juntar = [&](const TabelaElementos& t, int32_t ultimo, int32_t tabela) {
            for (int32_t i = 1; i <= ultimo && static_cast<size_t>(i) < t.size(); ++i) {
                const Elemento& e = t[static_cast<size_t>(i)];
                if (forma == Forma::pontas && (e.tipo == tipoReta || e.tipo == tipoCirculo)) {
                    for (int32_t qual : {1, 2}) {
                        double x = 0, y = 0;
                        obterCoordenadasDoElemento(qual, e, x, y);
                        itens_.push_back({tabela, i});
                        pontos_.emplace_back(x, y);
                    }
                    continue;
                }
                // Filed by their ends, the lines and circles only: nothing
                // else goes on from a chain.
                if (forma == Forma::pontas) continue;
                if (forma == Forma::circulos) {
                    if (e.tipo != tipoCirculo) continue;
                    const auto c = circuloNaGrade(e);
                    if (!c) sempre_.push_back({tabela, i});
                    else circulos_.push_back({*c, {tabela, i}});
                    continue;
                }
                const CaixaIndice c{e.xMin - margem, e.yMin - margem, e.xMax + margem, e.yMax + margem};
                // A box the grid cannot hold is looked at every time, as
                // the walk over the table did.
                if (!(std::isfinite(c.xMin) && std::isfinite(c.yMin) && std::isfinite(c.xMax) &&
                                                std::isfinite(c.yMax) && c.xMin <= c.xMax && c.yMin <= c.yMax)) {
                    sempre_.push_back({tabela, i});
                    continue;
                }
                itens_.push_back({tabela, i});
                caixas.push_back(c);
            }
        };
        pontos_.clear();
        circulos_.clear();
        if (tabelas == Tabelas::ambas) juntar(d.tabelaLinhas, d.numLinhas, 0);
        juntar(d.tabelaCirculos, d.numCirculos, 1);
        if (forma == Forma::pontas) pontosIndice_.indexar(pontos_, margem);
        std::sort(circulos_.begin(), circulos_.end());
        // Built again in the memory of the last one: the chaining builds it
        // anew whenever a stored profile adds elements, and a fresh index of
        // a large drawing would take and fill fresh pages each time.
        if (!indice_) indice_ = std::make_unique<IndiceCaixas>();
        indice_->indexar(caixas);
    }

    bool atual(double margem, Forma forma = Forma::caixas, Tabelas tabelas = Tabelas::ambas) const {
        return indice_ && margem == margem_ && forma == forma_ && tabelas == tabelas_ &&
               tamanhos_ == TamanhosDasTabelas::atuais();
    }

    // The elements whose grown box may meet the box of `e`, in table order
    // (lines, then circles, each by number); false when the box of `e`
    // cannot be asked, and every element must be looked at.
    bool vizinhos(const Elemento& e, std::vector<Item>& itens) const {
        const CaixaIndice c{e.xMin, e.yMin, e.xMax, e.yMax};
        if (!indice_ || !(std::isfinite(c.xMin) && std::isfinite(c.yMin) && std::isfinite(c.xMax) &&
                          std::isfinite(c.yMax) && c.xMin <= c.xMax && c.yMin <= c.yMax))
            return false;
        itens = sempre_;
        if (forma_ == Forma::pontas) {
            // Asked about a point: the elements with an end near it, each
            // once (an element may have both there).
            pontosIndice_.consultar(c.xMin, c.yMin, [&](size_t k) { itens.push_back(itens_[k]); });
            std::sort(itens.begin(), itens.end());
            itens.erase(std::unique(itens.begin(), itens.end()), itens.end());
            return true;
        }
        if (forma_ == Forma::circulos) {
            // Asked about a circle: those whose centre and radius each lie
            // in the cell of e's or next to it, every circle within the
            // margin of e's among them.
            const auto celula = circuloNaGrade(e);
            if (!celula) return false;
            const auto [cx, cy, cr] = *celula;
            for (int64_t dx = -1; dx <= 1; ++dx)
                for (int64_t dy = -1; dy <= 1; ++dy) {
                    const std::pair<Celula3, Item> de{{cx + dx, cy + dy, cr - 1}, {}};
                    for (auto q = std::lower_bound(circulos_.begin(), circulos_.end(), de);
                         q != circulos_.end() && std::get<0>(q->first) == cx + dx && std::get<1>(q->first) == cy + dy &&
                         std::get<2>(q->first) <= cr + 1;
                         ++q)
                        itens.push_back(q->second);
                }
            std::sort(itens.begin(), itens.end());
            return true;
        }
        indice_->consultar(c, [&](int32_t k) { itens.push_back(itens_[static_cast<size_t>(k)]); });
        std::sort(itens.begin(), itens.end());
        return true;
    }

    // In a grid of ends, the cell a finite point lies in: every point of one
    // cell is answered the same elements by `vizinhos`.
    std::pair<int64_t, int64_t> celulaDe(double x, double y) const { return pontosIndice_.celulaDe(x, y); }
    // How many times the grid was built: what was learnt of one build holds
    // until the next.
    uint64_t geracao() const { return geracao_; }

private:
    using Celula3 = std::tuple<int64_t, int64_t, int64_t>;
    // The cells of a circle's centre and signed radius: two circles whose
    // centres and radii each differ by at most the margin lie in cells next
    // to each other (the cell a hair wider than the margin, for the
    // rounding of the division); none for values no cell can hold.
    std::optional<Celula3> circuloNaGrade(const Elemento& e) const {
        const double lado = std::max(margem_, 1e-9) * (1 + 1e-9);
        const auto celula = [&](double v, int64_t& c) {
            const double q = std::floor(v / lado);
            if (!(std::fabs(q) < 1e15)) return false;
            c = static_cast<int64_t>(q);
            return true;
        };
        Celula3 c;
        if (!celula(e.x, std::get<0>(c)) || !celula(e.y, std::get<1>(c)) || !celula(e.raio, std::get<2>(c)))
            return std::nullopt;
        return c;
    }

    uint64_t geracao_ = 0;
    std::vector<std::pair<Celula3, Item>> circulos_;
    std::vector<std::pair<double, double>> pontos_;
    IndicePontos pontosIndice_;
    Forma forma_ = Forma::caixas;
    Tabelas tabelas_ = Tabelas::ambas;
    std::unique_ptr<IndiceCaixas> indice_;
    std::vector<Item> itens_, sempre_;
    std::vector<CaixaIndice> caixas_;
    double margem_ = 0;
    TamanhosDasTabelas tamanhos_;
};

// The lines and circles of the document filed by where they run (the near
// index), for the question whether a point lies on an element: the ends of
// many chains lie where long lines pass by, and the boxes of those lines
// (a hatching's, a star's through one point) hold every end. Built again,
// as the grids above are, when the tables change size.
class ElementosPerto {
public:
    using Item = GradeElementos::Item;

    bool atual(double alcance) const {
        return construido_ && alcance == alcance_ && tamanhos_ == TamanhosDasTabelas::atuais();
    }

    // Files the lines and circles of both tables for questions within
    // `alcance`.
    void construir(double alcance) {
        const Documento& d = documentoAtual;
        construido_ = true;
        alcance_ = alcance;
        tamanhos_ = TamanhosDasTabelas::atuais();
        itens_.clear();
        trechos_.clear();
        for (const int32_t tabela : {0, 1}) {
            const TabelaElementos& t = tabela == 0 ? d.tabelaLinhas : d.tabelaCirculos;
            const int32_t ultimo = tabela == 0 ? d.numLinhas : d.numCirculos;
            for (int32_t i = 1; i <= ultimo && static_cast<size_t>(i) < t.size(); ++i) {
                const Elemento& e = t[static_cast<size_t>(i)];
                if (e.tipo != tipoReta && e.tipo != tipoCirculo) continue;
                itens_.push_back({tabela, i});
                trechos_.push_back(trechoExatoDoElemento(e));
            }
        }
        indice_.indexar(trechos_, alcance);
    }

    // Calls `visitar(item)` for every element that may come within the
    // reach given to construir of (x, y), stopping at the first for which
    // it returns true; true when it stopped.
    template <class Visitar>
    bool perto(double x, double y, Visitar visitar) {
        return indice_.perto(x, y, alcance_, [&](size_t k) { return visitar(itens_[k]); });
    }

private:
    IndicePerto indice_;
    std::vector<Item> itens_;
    std::vector<TrechoExato> trechos_;
    bool construido_ = false;
    double alcance_ = 0;
    TamanhosDasTabelas tamanhos_;
};

// Where the elements of a drawing cross before its clean-up trims them at
// the crossings (a hole's centre mark becomes its diameters, a star drawn
// as one outline becomes pieces): the elements that an element of another
// outline crosses, and those of the outlines that cross themselves. An
// outline here is what meets end to end as drawn. The box says so of each
// outline left out, and an outline that crosses itself makes no profile of
// the pieces the trim leaves of it.
struct Cruzamentos {
    std::unordered_set<std::string> porOutros, proprios;
    // Each crossing of elements of two outlines: the two elements by table
    // (0 lines, 1 circles) and number, and the point.
    struct Par {
        int32_t tabelaA, a, tabelaB, b;
        double x, y;
    };
    std::vector<Par> pares;
    // The elements of each outline that crosses another outline, runs along
    // it or is crossed at a corner, with what the other is: `outraFechada`
    // when it closes as drawn, `outraAberta` when it has loose ends (lines
    // such as a centre mark). Touching at a point is no crossing.
    static constexpr uint8_t outraFechada = 1, outraAberta = 2;
    std::unordered_map<std::string, uint8_t> outros;
    // The elements of outlines that close as drawn but have features finer
    // than the joining tolerance (see OutlinesDesenhados::fino).
    std::unordered_set<std::string> finos;
    // The element names of each such outline, in the drawing's order.
    std::vector<std::vector<std::string>> outlinesFinos;
    // After the clean-up, the crossings it left inside an element (a centre
    // mark trimmed to a diameter ends on the circle, which still runs
    // through): each element's name to those of the others there.
    std::unordered_multimap<std::string, std::string> restantes;
    // The crossings at one point of many lines through it (lines drawn
    // across each other there), each such star once, not each pair of its
    // n lines: its point, and its lines by number with their direction
    // (within half a turn) and outline as drawn. Two lines of one star, of
    // different outlines and further apart in direction than `abertura`
    // either way, cross at the point as a pair of `pares` do; lines nearer
    // in direction are weighed as pairs. After the clean-up, each line
    // left has its name and whether the point lies inside it, and
    // `naEstrela` gives its star and place there by name.
    struct Estrela {
        double x = 0, y = 0, abertura = 0;
        struct Linha {
            int32_t numero = 0;
            double direcao = 0;
            size_t outline = 0;
            std::string nome;
            bool dentro = false;
        };
        std::vector<Linha> linhas;
        // Whether lines a and b of the star cross at its point as a pair of
        // `restantes` would after the clean-up.
        bool restante(size_t a, size_t b) const {
            const Linha& p = linhas[a];
            const Linha& q = linhas[b];
            return a != b && !p.nome.empty() && !q.nome.empty() && p.outline != q.outline && (p.dentro || q.dentro) &&
                   std::fabs(std::remainder(p.direcao - q.direcao, piSistema)) > abertura;
        }
    };
    std::vector<Estrela> estrelas;
    std::unordered_multimap<std::string, std::pair<size_t, size_t>> naEstrela;
    // The outlines drawn whole that share sides or corners with others
    // they do not cross (FacesDesenhadas): each part's face, its element
    // names in the face's order, chained by itself; and all their names,
    // which the clean-up leaves as drawn (merged, the side two outlines
    // share would be one element of one of them).
    std::vector<std::vector<std::string>> faces;
    std::unordered_set<std::string> separados;
    // The lines drawn once between two parts of one outline (see
    // FacesDesenhadas::divisorias), as the box names them: the first
    // element and how many.
    std::vector<std::string> divisorias;
};

// The ways on a search has counted, filed by the cells of both their ends,
// so that a candidate is weighed only against those with each end near one
// of its own: one drawn over another has both its ends within the
// tolerance of the other's. The lines of a star all end at its point, and
// the pieces a star drawn to a few decimals is cut into near its point have
// both ends there: filed by one end, each was weighed against every one
// counted before it.
class TracosContados {
public:
    explicit TracosContados(double tolerancia)
        : tolerancia_(tolerancia), lado_(4 * (tolerancia > 1e-9 && std::isfinite(tolerancia) ? tolerancia : 1e-9)) {}

    // Counted at once, filed by its cells only when a later question needs
    // them: a search mostly counts one way on and asks nothing after it.
    void juntar(const Elemento& e) { elementos_.push_back(e); }

    // Whether the candidate is one counted drawn again.
    bool duplicado(const Elemento& candidato) const {
        // The first way on met is nobody's copy.
        if (elementos_.empty()) return false;
        while (arquivados_ < elementos_.size()) arquivar(arquivados_++);
        return procurarDuplicado(candidato);
    }

private:
    void arquivar(size_t k) const {
        const Elemento& e = elementos_[k];
        const std::array<double, 4> p = pontas(e);
        Celula c{};
        if (!celulas(p, c)) {
            sempre_.push_back(k);
            return;
        }
        // Filed with the lesser end first.
        if (std::pair{p[2], p[3]} < std::pair{p[0], p[1]}) {
            std::swap(c[0], c[2]);
            std::swap(c[1], c[3]);
        }
        porCelula_[c].push_back(k);
    }

    bool procurarDuplicado(const Elemento& candidato) const {
        const auto mesmo = [&](size_t k) { return testarMesmoTraco(elementos_[k], candidato, tolerancia_); };
        if (std::any_of(sempre_.begin(), sempre_.end(), mesmo)) return true;
        const std::array<double, 4> p = pontas(candidato);
        Celula c{};
        if (!celulas(p, c)) {
            for (size_t k = 0; k < elementos_.size(); ++k)
                if (mesmo(k)) return true;
            return false;
        }
        // Each end of a duplicate lies within the tolerance of one of the
        // candidate's, in either order: on each axis in the end's own cell
        // or in the neighbour on the side the end lies within the tolerance
        // of (cells are four tolerances wide).
        for (const bool trocar : {false, true}) {
            std::array<double, 4> q = p;
            if (trocar) q = {p[2], p[3], p[0], p[1]};
            Celula propria{}, outra{};
            for (size_t a = 0; a < 4; ++a) {
                const double f = q[a] / lado_, piso = std::floor(f), resto = f - piso;
                propria[a] = static_cast<int64_t>(piso);
                outra[a] = resto <= 0.3 ? propria[a] - 1 : resto >= 0.7 ? propria[a] + 1 : propria[a];
            }
            for (uint32_t escolha = 0; escolha < 16; ++escolha) {
                Celula k = propria;
                bool repetida = false;
                for (size_t a = 0; a < 4; ++a)
                    if ((escolha >> a) & 1u) {
                        repetida = repetida || outra[a] == propria[a];
                        k[a] = outra[a];
                    }
                if (repetida) continue;
                const auto achada = porCelula_.find(k);
                if (achada != porCelula_.end() && std::any_of(achada->second.begin(), achada->second.end(), mesmo))
                    return true;
            }
        }
        return false;
    }

    using Celula = std::array<int64_t, 4>;
    struct Espalhar {
        // In unsigned arithmetic, which wraps where a signed product would
        // overflow.
        size_t operator()(const Celula& c) const {
            uint64_t h = 0x84222325CBF29CE4ull;
            for (const int64_t v : c) h = (h ^ static_cast<uint64_t>(v)) * 0x9E3779B97F4A7C15ull;
            return static_cast<size_t>(h ^ (h >> 31));
        }
    };
    static std::array<double, 4> pontas(const Elemento& e) {
        std::array<double, 4> p{};
        obterCoordenadasDoElemento(1, e, p[0], p[1]);
        obterCoordenadasDoElemento(2, e, p[2], p[3]);
        return p;
    }
    // The cells of e's ends; false when an end lies where no cell can hold
    // it (not finite, or too far out), and e is weighed every time.
    bool celulas(const std::array<double, 4>& p, Celula& c) const {
        for (size_t a = 0; a < 4; ++a) {
            const double f = std::floor(p[a] / lado_);
            if (!(std::fabs(f) < 1e15)) return false;
            c[a] = static_cast<int64_t>(f);
        }
        return true;
    }
    double tolerancia_, lado_;
    std::vector<Elemento> elementos_;
    // The first elements_ filed in sempre_ or porCelula_.
    mutable size_t arquivados_ = 0;
    mutable std::vector<size_t> sempre_;
    mutable std::unordered_map<Celula, std::vector<size_t>, Espalhar> porCelula_;
};

class Definicao {
public:
    Definicao(ModoDefinicaoPerfil modo, const std::string& lista, JanelaDefinicaoPerfil& janela)
        : modo_(modo),
          gravar_(modo == ModoDefinicaoPerfil::listaImportada ? ModoLinha::executar : ModoLinha::gravar),
          janela_(janela) {
        if (modo == ModoDefinicaoPerfil::listaImportada) listaPendente_ = lista;
    }

    int32_t executar() {
        programa_ = janela_.programa();
        if (lote()) janela_.habilitarBotao(barraCaptura, "r98", true);
        // The candidates' list is the definition's own while it runs: the
        // tool after it finds the button as the user left it.
        const bool listarAntes = janela_.botao(barraCaptura, "r30");
        janela_.definirBotao(barraCaptura, "r30", true);
        for (;;) {
            if (!iniciarPerfil()) break;
            const Seguir s = lacoPassos();
            if (s == Seguir::fimComando) break;
        }
        janela_.definirBotao(barraCaptura, "r30", listarAntes);
        janela_.habilitarBotao(barraCaptura, "r98", false);
        janela_.esvaziarTeclado();
        dizerDeixados();
        return resultado_;
    }

private:
    // ------------------------------------------------------------ state
    ModoDefinicaoPerfil modo_;
    ModoLinha gravar_;
    JanelaDefinicaoPerfil& janela_;
    // The names given to a batch, as given; then, once read, the names
    // still to chain.
    std::string listaPendente_;
    ListaPendente pendentes_;
    GradeElementos grade_, pontas_;
    ElementosPerto perto_;
    // The elements near the chain's end at the last step (procurarContinuacao).
    std::vector<GradeElementos::Item> pertoDoFim_;
    int32_t resultado_ = 0;
    bool primeiraSelecaoFeita_ = false;
    // The program the command started on: once the window holds another,
    // nothing of this one's chain is stored, shown or touched there.
    uint64_t programa_ = 0;
    bool programaTrocado() const { return janela_.programa() != programa_; }
    // The chain left unstored: its preview leaves the profile table, the
    // tree and the sketch.
    Seguir abandonar() {
        limparPerfilN();
        removerNoArvore(entradas_[0].texto);
        linhaPerfil_.clear();
        return abandonarPorTroca();
    }
    // The same once the window holds another program: nothing of this one's
    // chain is touched there.
    Seguir abandonarPorTroca() {
        esvaziarRealce();
        resultado_ = 1;
        restaurarBotoes();
        restaurarPaleta();
        return Seguir::fimComando;
    }
    // The elements of a selection left in chains that do not close.
    std::vector<std::string> deixados_;

    std::vector<EntradaDefinicaoPerfil> entradas_;
    // How many entries hold each element name (the options none).
    std::unordered_map<std::string, int32_t> naCadeia_;
    int32_t n_ = 0;
    std::string marcaFechado_, marcaSegundaSolucao_, linhaPerfil_;
    // The names nomesDaLinhaPerfil read last, and the text it read them from.
    std::optional<std::vector<std::string>> nomesLidos_;
    std::string linhaLida_;
    Elemento elementoCorrente_, elementoAnterior_, pontoInicialCadeia_;
    // Where the first element of the chain was picked.
    Elemento cliquePrimeiro_;
    double toleranciaLigacao_ = 0.01;
    std::string marcaSentido_;
    std::string pedidoSegmento_;
    std::string valorOpcao_, palavraOpcao_;
    int32_t contagemLigacoes_ = 2;
    CodigoMensagem resultadoPrevia_ = 0;
    bool estadoVista_ = false;

    // One box for a selection: how many elements close no profile, and the
    // first of them by name.
    void dizerDeixados() {
        if (deixados_.empty()) return;
        constexpr size_t nomeados = 20;
        std::string nomes;
        for (size_t i = 0; i < deixados_.size() && i < nomeados; ++i) nomes += (i ? ", " : "") + deixados_[i];
        if (deixados_.size() > nomeados) nomes += ", ...";
        janela_.informar(obterMensagemGeral(CodigoMensagem{48, 1}) + ": " + std::to_string(deixados_.size()) +
                         "\n" + nomes);
        deixados_.clear();
    }

    bool interativo() const { return modo_ == ModoDefinicaoPerfil::porEscolhas; }
    bool lote() const { return modo_ != ModoDefinicaoPerfil::porEscolhas; }
    bool janela() const { return modo_ != ModoDefinicaoPerfil::listaImportada && janela_.existe(); }
    int32_t contagem() const { return static_cast<int32_t>(entradas_.size()) - 1; }
    bool continuacaoAutomatica() const { return lote() || janela_.botao(barraCaptura, "r27"); }
    std::string palavraFechamento() const { return palavraChave(kw::PFF); }

    Perfil& perfilN() {
        auto& tabela = documentoAtual.tabelaPerfis;
        if (static_cast<size_t>(n_) >= tabela.size()) tabela.resize(static_cast<size_t>(n_) + 32);
        if (documentoAtual.tabelaPoligonosPerfis.size() < tabela.size())
            documentoAtual.tabelaPoligonosPerfis.resize(tabela.size());
        return tabela[static_cast<size_t>(n_)];
    }

    void esvaziarRealce() { janela_.esvaziarRealce(); }

    void redesenharSeJanela() {
        if (janela()) janela_.desenharDeNovo();
    }

    // ------------------------------------------------------------ the statement
    void reservarNumero() {
        n_ = std::max<int32_t>(1, obterPrimeiroIndiceLivre(tipoPerfil));
        perfilN().marca = -1;
    }

    void criarLista() {
        entradas_.assign(1, EntradaDefinicaoPerfil{Elemento{}, palavraChave(kw::ELEM_PF) + std::to_string(n_)});
        naCadeia_.clear();
    }

    void comporLinha() {
        if (contagem() < 1) return;
        linhaPerfil_ = comporLinhaPerfil(entradas_, marcaFechado_);
    }

    CodigoMensagem executarTexto(const std::string& texto, ModoLinha modo) {
        if (texto.empty()) return 0;
        // The import says every chain it leaves out in its one box, those
        // its own statements refuse among them (gravarPerfilDefinido): no
        // box of theirs comes between.
        std::optional<SuspensaoCaixasDeErro> semCaixas;
        if (modo_ == ModoDefinicaoPerfil::listaImportada) semCaixas.emplace();
        // The drawing import runs inside its DXF statement: its lines are
        // composed by that statement and leave it as it was.
        if (interpretador.executandoLinha) return executarLinhaComposta(texto, modo);
        return executarLinha(texto, modo);
    }

    void limparPerfilN() {
        Perfil& p = perfilN();
        p.elementosAtivos = 0;
        p.elementos.assign(1, Elemento{});
    }

    void executarPrevia() {
        comporLinha();
        limparPerfilN();
        if (janela()) janela_.mostrarNoTeclado(linhaPerfil_);
        resultadoPrevia_ = linhaPerfil_.empty() ? 0 : executarTexto(linhaPerfil_, ModoLinha::executar);
        Perfil& p = perfilN();
        p.marca = -1;
        if (!janela()) return;
        janela_.realcar(p);
        if (p.elementosAtivos > 0) {
            const Elemento inicio = pontoDe(1, p.elementos[0]);
            janela_.marcarInicio(inicio.x, inicio.y);
        }
        janela_.refrescarImagem();
    }

    void gravarPerfilDefinido() {
        limparPerfilN();
        esvaziarRealce();
        if (linhaPerfil_.empty()) return;
        linhaPerfil_ += marcaSegundaSolucao_;
        marcaSegundaSolucao_.clear();
        normalizarLinha(linhaPerfil_);
        // A selection's chain that does not close is tried without being
        // stored: an open profile is no part to cut. Its elements are named
        // once the selection is chained.
        // A profile whose elements run back over each other encloses
        // nothing along them: it is no outline to cut, and is not stored;
        // the user is told why.
        if (modo_ != ModoDefinicaoPerfil::listaImportada) {
            // A selection's chain closed round no area, which the statement
            // refuses, is one more the selection leaves, named in its one
            // box; any other refusal shows its own box.
            const bool selecao = modo_ == ModoDefinicaoPerfil::selecionadosPrimeiro;
            CodigoMensagem resultado = 0;
            {
                std::optional<SuspensaoCaixasDeErro> semCaixas;
                if (selecao) semCaixas.emplace();
                resultado = executarTexto(linhaPerfil_, ModoLinha::executar);
            }
            if (resultado != 0 && selecao) {
                const RegistroErro erro = ultimoErro;
                if (erro.numeroErro == erroPerfilImpossivel) {
                    for (const std::string& nome : nomesDaLinhaPerfil()) deixados_.push_back(nome);
                    limparPerfilN();
                    removerNoArvore(palavraChave(kw::ELEM_PF) + std::to_string(n_));
                } else {
                    reportarErro(erro.numeroErro, erro.textoErro1, erro.textoErro2, "", true);
                }
            }
            if (resultado != 0) return;
            // Nor is a profile picked along which nothing is cut (a point
            // alone, elements of no length), nor one that closes round no
            // area (a selection's such chain is among those it leaves).
            const bool escolhas = modo_ != ModoDefinicaoPerfil::selecionadosPrimeiro;
            CodigoMensagem porque = 0;
            if (escolhas && semComprimento(perfilN(), 0.001)) porque = mensagemSemComprimento;
            else if (correSobreSiMesmo(perfilN(), 0.001) || (escolhas && perfilFechadoSemArea(perfilN(), false)))
                porque = mensagemSobreSiMesmo;
            if (porque != 0) {
                limparPerfilN();
                removerNoArvore(palavraChave(kw::ELEM_PF) + std::to_string(n_));
                reportarErro(erroPerfilImpossivel, linhaPerfil_, obterMensagemGeral(porque), "", true);
                return;
            }
        }
        if (modo_ == ModoDefinicaoPerfil::selecionadosPrimeiro) {
            if (calcularAreaPerfil(perfilN()) == 0) {
                for (const std::string& nome : nomesDaLinhaPerfil()) deixados_.push_back(nome);
                limparPerfilN();
                removerNoArvore(palavraChave(kw::ELEM_PF) + std::to_string(n_));
                return;
            }
        }
        const bool importada = modo_ == ModoDefinicaoPerfil::listaImportada;
        // An imported drawing's chain that its statements refuse is one more
        // outline left out, named with their message (and the items it
        // names); the import goes on with the others.
        // A chain of an outline whose features are finer than the joining
        // tolerance is said to be so, whatever the chaining made of it
        // there (a gap where its small pieces merged away, a fork, a piece
        // taken the wrong way round).
        const auto fina = [&] {
            if (!cruzados_ || cruzados_->finos.empty()) return false;
            const std::vector<std::string> nomes = elementosDaLinha();
            return std::any_of(nomes.begin(), nomes.end(), [&](const std::string& n) { return cruzados_->finos.count(n) > 0; });
        };
        const auto recusada = [&] {
            if (fina()) return deixarCadeiaImportada(obterMensagemGeral(mensagemFina));
            // A chain that stopped where the drawing forks is no outline
            // drawn, whatever the statement then finds wrong with the way
            // it was taken (an element it meets the wrong way round): the
            // fork is what the user must mend.
            if (bifurcou_) return deixarCadeiaImportada(obterMensagemGeral(mensagemBifurca));
            // A chain closed round no area, which the statement refuses, is
            // named by what makes it so: its own crossing (a bow tie's
            // halves cancel), running back over itself, or two pieces that
            // close nothing.
            if (ultimoErro.numeroErro == erroPerfilImpossivel) {
                const std::vector<std::string> nomes = elementosDaLinha();
                const bool cruzaSe = cruzados_ && std::any_of(nomes.begin(), nomes.end(), [&](const std::string& n) {
                                         return cruzados_->proprios.count(n) > 0;
                                     });
                return deixarCadeiaImportada(obterMensagemGeral(
                    cruzaSe ? mensagemCruzaSe : (contagem() > 2 ? mensagemSobreSiMesmo : mensagemPontasSoltas)));
            }
            std::string razao = obterMensagemGeral(ultimoErro.numeroErro);
            if (!ultimoErro.textoErro2.empty()) razao += " (" + ultimoErro.textoErro2.substr(0, 60) + ")";
            deixarCadeiaImportada(razao);
        };
        if (executarTexto(linhaPerfil_, gravar_) != 0) {
            if (importada) recusada();
            return;
        }
        if (!lote()) return;
        // A batch run leaves no closed profile turning clockwise, however
        // small.
        const std::string nome = palavraChave(kw::ELEM_PF) + std::to_string(n_);
        if (calcularAreaPerfilEmEscala(perfilN()) < 0 && executarTexto(nome + " = -" + nome, gravar_) != 0 && importada) {
            recusada();
            return;
        }
        // An imported drawing's chain that is no sound outline leaves no
        // profile, and is named with the reason.
        if (!importada) return;
        const Perfil& p = perfilN();
        const std::vector<std::string> nomes = elementosDaLinha();
        const auto algum = [&nomes](const std::unordered_set<std::string>* conjunto) {
            return conjunto && std::any_of(nomes.begin(), nomes.end(), [&](const std::string& n) { return conjunto->count(n) > 0; });
        };
        // A chain the chaining closed carries the closing word; the profile
        // table's own test of a closed outline takes ends 0.1 apart as
        // meeting, which a chain of pieces shorter than that passes open.
        const std::vector<std::string>& itens = nomesDaLinhaPerfil();
        // One element closes by itself: a circle, or an arc whose ends meet
        // because it turns nearly a whole round; a sliver of an arc, whose
        // ends meet because it is shorter than the tolerance, closes nothing.
        const Elemento& unico = entradas_[std::min<size_t>(1, entradas_.size() - 1)].elemento;
        const bool circulo = contagem() == 1 && unico.tipo == tipoCirculo &&
                             distanciaPontos(pontoDe(1, unico), pontoDe(2, unico)) <= toleranciaLigacao_ &&
                             medirComprimentoDoElemento(unico) > piSistema * std::fabs(unico.raio);
        const bool fechada = circulo || (!itens.empty() && itens.front() == palavraFechamento());
        std::unordered_set<std::string> naLinha(nomes.begin(), nomes.end());
        const auto cruzadaPorOutra = [&] {
            if (!cruzados_) return false;
            for (const std::string& n : nomes) {
                const auto [de, ate] = cruzados_->restantes.equal_range(n);
                for (auto it = de; it != ate; ++it)
                    if (naLinha.count(it->second)) return true;
            }
            if (cruzados_->naEstrela.empty()) return false;
            // The lines of the chain that lie in one star, two by two.
            std::vector<std::pair<size_t, size_t>> lugares;
            for (const std::string& n : nomes) {
                const auto [de, ate] = cruzados_->naEstrela.equal_range(n);
                for (auto it = de; it != ate; ++it) lugares.push_back(it->second);
            }
            std::sort(lugares.begin(), lugares.end());
            for (size_t a = 0; a < lugares.size(); ++a)
                for (size_t b = a + 1; b < lugares.size() && lugares[b].first == lugares[a].first; ++b)
                    if (cruzados_->estrelas[lugares[a].first].restante(lugares[a].second, lugares[b].second)) return true;
            return false;
        };
        // What other outlines its elements cross or run along, as drawn.
        uint8_t outros = 0;
        if (cruzados_)
            for (const std::string& n : nomes)
                if (const auto achado = cruzados_->outros.find(n); achado != cruzados_->outros.end()) outros |= achado->second;
        CodigoMensagem porque = 0;
        if (algum(cruzados_ ? &cruzados_->proprios : nullptr)) {
            porque = mensagemCruzaSe;
        } else if (fechada && outros != 0) {
            // A closed outline that crosses another, or runs along it, would
            // be cut through the other's material: each of them is left out,
            // whatever it is drawn of. Crossed by loose lines only, the box
            // asks for their layer to be hidden, as for a centre mark.
            porque = (outros & Cruzamentos::outraFechada) ? mensagemCruzaOutro : mensagemLinhasCruzam;
        } else if (circulo && contagem() == 1 && cruzadoPorLinhas(nomes)) {
            // A circle drawn whole that lines of another outline cross (a
            // hole and its centre mark) is left out wherever they cross it,
            // so the box asks for their layer to be hidden; circles that
            // touch it (holes side by side) leave it whole.
            porque = mensagemLinhasCruzam;
        } else if (cruzadaPorOutra()) {
            // A profile that turns where another outline's line crossed an
            // element and was trimmed to end on it (a hole and its centre
            // mark make a half disc) is no outline that was drawn.
            porque = mensagemLinhasCruzam;
        } else if (!fechada) {
            porque = bifurcou_ || pontaSobreOutro(p, naLinha) ? mensagemBifurca : mensagemPontasSoltas;
        } else if (calcularAreaPerfilEmEscala(p) == 0) {
            const Elemento inicio = pontoDe(1, p.elementos[0]);
            const Elemento fim = pontoDe(2, p.elementos[static_cast<size_t>(std::max(0, p.elementosAtivos - 1))]);
            porque = distanciaPontos(inicio, fim) <= toleranciaLigacao_ && p.elementosAtivos > 2
                         ? mensagemSobreSiMesmo
                         : (bifurcou_ || pontaSobreOutro(p, naLinha) ? mensagemBifurca : mensagemPontasSoltas);
        } else if (testarPerfilCruzaASiMesmo(p)) {
            porque = mensagemCruzaSe;
        }
        if (porque == 0) return;
        if ((porque == mensagemPontasSoltas || porque == mensagemBifurca || porque == mensagemSobreSiMesmo) && fina())
            porque = mensagemFina;
        std::string razao = obterMensagemGeral(porque);
        if (porque != mensagemLinhasCruzam && porque != mensagemCruzaOutro &&
            algum(cruzados_ ? &cruzados_->porOutros : nullptr))
            razao += "; " + obterMensagemGeral(mensagemLinhasCruzam);
        deixarCadeiaImportada(razao);
    }

    // nomesDaLinha of the chain's statement, read once for the statement's
    // text as it stands: its test, its storing and the pending list all ask.
    const std::vector<std::string>& nomesDaLinhaPerfil() {
        if (!nomesLidos_ || linhaLida_ != linhaPerfil_) {
            nomesLidos_ = nomesDaLinha(linhaPerfil_);
            linhaLida_ = linhaPerfil_;
        }
        return *nomesLidos_;
    }

    // Whether lines of other outlines crossed the one element named, and the
    // clean-up left them ending on it or running through it.
    bool cruzadoPorLinhas(const std::vector<std::string>& nomes) const {
        if (!cruzados_ || nomes.size() != 1 || !cruzados_->porOutros.count(nomes[0])) return false;
        const std::string reta = palavraChave(kw::ELEM_L);
        const auto [de, ate] = cruzados_->restantes.equal_range(nomes[0]);
        return std::any_of(de, ate, [&reta](const auto& par) {
            const std::string& outro = par.second;
            return outro.size() > reta.size() && outro.compare(0, reta.size(), reta) == 0 &&
                   std::isdigit(static_cast<unsigned char>(outro[reta.size()]));
        });
    }

    // Whether an end of the open chain `p` lies on an element of another
    // chain (within the joining tolerance): a divider that ends in the
    // middle of a side, or what the clean-up leaves of a square drawn in a
    // plate's corner (its two sides along the plate's merged into them),
    // meets the outline there, and its ends stop at a fork, not at nothing.
    bool pontaSobreOutro(const Perfil& p, const std::unordered_set<std::string>& naLinha) {
        const int32_t n = emUso(p);
        if (n < 1) return false;
        // Every element the test below can accept lies within twice the
        // tolerance of the end (a little beyond a line's end, a little off
        // an arc's), and any arc whose centre the end is lies within it;
        // asked within four times it.
        const double alcance = 4 * std::max(toleranciaLigacao_, 0.0) + 1e-9;
        if (!perto_.atual(alcance)) perto_.construir(alcance);
        const Documento& d = documentoAtual;
        for (Elemento ponta : {pontoDe(1, p.elementos[0]), pontoDe(2, p.elementos[static_cast<size_t>(n - 1)])}) {
            ponta.xMin = ponta.xMax = ponta.x;
            ponta.yMin = ponta.yMax = ponta.y;
            if (perto_.perto(ponta.x, ponta.y, [&](const ElementosPerto::Item& item) {
                    const TabelaElementos& tab = item.tabela == 0 ? d.tabelaLinhas : d.tabelaCirculos;
                    const int32_t ultimo = item.tabela == 0 ? d.numLinhas : d.numCirculos;
                    if (item.indice > ultimo || static_cast<size_t>(item.indice) >= tab.size()) return false;
                    const Elemento& e = tab[static_cast<size_t>(item.indice)];
                    if ((e.tipo != tipoReta && e.tipo != tipoCirculo) || e.numero <= 0)
                        return false;
                    double distancia = 0;
                    return testarPontoNoElemento(toleranciaLigacao_, ponta, e, distancia) &&
                           std::fabs(distancia) <= toleranciaLigacao_ && !naLinha.count(e.nome.str()) &&
                           testarElementoSelecionavel(e);
                }))
                return true;
        }
        return false;
    }

    // The element names of the chain's statement, its options left aside.
    std::vector<std::string> elementosDaLinha() {
        std::vector<std::string> nomes;
        for (const std::string& n : nomesDaLinhaPerfil())
            if (std::isdigit(static_cast<unsigned char>(n.back()))) nomes.push_back(n);
        return nomes;
    }

    // The element an imported chain is named by: the one it started from,
    // also when it was run backwards from its far end.
    std::string primeiroNomeado(const std::vector<std::string>& nomes) const {
        if (!inicioIda_.empty() && std::find(nomes.begin(), nomes.end(), inicioIda_) != nomes.end()) return inicioIda_;
        return nomes.front();
    }

    // The imported chain left without a profile, named in the import's box
    // by its first element and element count with `razao`.
    void deixarCadeiaImportada(const std::string& razao) {
        const std::string nome = palavraChave(kw::ELEM_PF) + std::to_string(n_);
        const std::vector<std::string> nomes = elementosDaLinha();
        const std::string nomeado = nomes.empty() ? nome : primeiroNomeado(nomes);
        if (deixadosImportacao_)
            deixadosImportacao_->push_back(nomeado + ", " + std::to_string(nomes.size()) + ": " + razao);
        // A closed outline left out is still material on the sheet: the cuts
        // keep clear of it, and of the holes it holds. One whose ends do not
        // meet encloses nothing.
        if (const Perfil& p = perfilN(); p.elementosAtivos > 0 && calcularAreaPerfilEmEscala(p) != 0 &&
                                         distanciaPontos(pontoDe(1, p.elementos[0]),
                                                         pontoDe(2, p.elementos[static_cast<size_t>(p.elementosAtivos - 1)])) <=
                                             toleranciaLigacao_)
            documentoAtual.contornosDeixados.push_back({nomeado, nomes, copiarGeometriaPerfil(p)});
        else if (p.elementosAtivos > 0 && cadeiasAbertas_)
            cadeiasAbertas_->push_back({nomeado, nomes, copiarGeometriaPerfil(p)});
        limparPerfilN();
        removerNoArvore(nome);
    }

    void restaurarPaleta() { janela_.restaurarPaleta(); }

    void inibirPaleta() { janela_.inibirPaleta(); }

    void concluirPerfil() {
        executarPrevia();
        gravarPerfilDefinido();
        esvaziarRealce();
        restaurarPaleta();
        resultado_ = 0;
    }

    // ------------------------------------------------------------ steps
    // Every entry joins and leaves the list through these two, so that the
    // chain knows at once which elements it holds.
    void juntarEntrada(EntradaDefinicaoPerfil entrada) {
        ++naCadeia_[entrada.elemento.nome.str()];
        entradas_.push_back(std::move(entrada));
    }
    void retirarEntrada() {
        const auto achado = naCadeia_.find(entradas_.back().elemento.nome.str());
        if (achado != naCadeia_.end() && --achado->second == 0) naCadeia_.erase(achado);
        entradas_.pop_back();
    }
    // Whether the automatic continuation may take `nome` no more: an
    // element the chain holds already, but its first, which closes it.
    // Pieces shorter than the joining tolerance have both ends within it of
    // the chain's end, so that without this the chain would go back and
    // forth between the last two without end; with it, every step takes an
    // element not taken before, and a chain ends within as many steps as
    // there are elements.
    bool jaNaCadeia(const TextoCompacto& nome) const {
        if (contagem() < 1 || nome == entradas_[1].elemento.nome) return false;
        return naCadeia_.count(nome.str()) > 0;
    }

    void acrescentarEntrada(bool continuada = false) {
        juntarEntrada({elementoCorrente_, marcaSegundaSolucao_ + "," + marcaSentido_ + elementoCorrente_.nome, continuada});
        if (!janela()) return;
        Perfil realce;
        realce.elementos = {elementoCorrente_, Elemento{}};
        realce.elementosAtivos = 1;
        realce.flags = 0;
        janela_.realcar(realce);
        janela_.refrescarImagem();
    }

    void desfazerPasso() {
        marcaSegundaSolucao_.clear();
        pedidoSegmento_.clear();
        if (contagem() >= 1) retirarEntrada();
        if (contagem() >= 1 && ehSegmento(entradas_.back())) retirarEntrada();
        if (contagem() >= 1) {
            elementoCorrente_ = entradas_.back().elemento;
            executarPrevia();
        }
        janela_.definirBotao(barraCaptura, "r27", false);
        if (janela()) janela_.refrescarImagem();
    }

    // The chain cut back to its last entry of element `nome`: the entries
    // after it go, it becomes the chain's end, and the continuation is
    // released so that it does not add at once what was just taken off.
    void cortarCadeiaEm(const std::string& nome) {
        marcaSegundaSolucao_.clear();
        pedidoSegmento_.clear();
        while (contagem() > 1 && entradas_.back().elemento.nome != nome) retirarEntrada();
        entradas_.back().continuada = false;
        elementoCorrente_ = entradas_.back().elemento;
        elementoAnterior_ = elementoCorrente_;
        executarPrevia();
        janela_.definirBotao(barraCaptura, "r27", false);
        if (janela()) janela_.refrescarImagem();
    }

    void testarIntervalo() {
        if (!pedidoSegmento_.empty() || !palavraOpcao_.empty() || toleranciaSistema == 0) return;
        double dx = 0, dy = 0;
        const double d = calcularDistanciaEntreElementos(elementoAnterior_, elementoCorrente_, dx, dy, false);
        if (!(d > toleranciaSistema)) pedidoSegmento_ = "S";
    }

    void restaurarBotoes() {
        janela_.definirBotao(barraVista, "r13", estadoVista_);
        redesenharSeJanela();
        janela_.definirBotao(barraCaptura, "r27", false);
        janela_.definirBotao(barraCaptura, "r29", false);
        if (janela() && arvoreDaJanela) {
            plataforma::Arvore& arvore = *arvoreDaJanela;
            for (const char* no : {"l", "c"})
                if (const int i = arvore.localizar(no); i >= 0) arvore.definirMarcado(i, true);
        }
    }

    void reiniciarCadeia() {
        linhaPerfil_.clear();
        marcaSentido_.clear();
        pedidoSegmento_.clear();
        marcaFechado_.clear();
        marcaSegundaSolucao_.clear();
        valorOpcao_.clear();
        palavraOpcao_.clear();
        reservarNumero();
        criarLista();
        removerNoArvore(entradas_[0].texto);
        esvaziarRealce();
        redesenharSeJanela();
    }

    // The first name still pending starts a chain, in its stored direction;
    // a statement waiting is stored first.
    void iniciarCadeia() {
        if (!linhaPerfil_.empty()) {
            pendentes_.retirarUsados(nomesDaLinhaPerfil());
            comporLinha();
            gravarPerfilDefinido();
            reiniciarCadeia();
        }
        Elemento e;
        std::string nome;
        for (;;) {
            if (pendentes_.vazia()) return;
            nome = pendentes_.primeiro();
            if (lerReferenciaElemento(nome, e, false)) break;
            // A name that no longer reads (merged away by the clean-up)
            // leaves the list so that the next one is tried.
            pendentes_.retirarPrimeiro();
        }
        e.nome = nome;
        elementoCorrente_ = e;
        marcaSentido_.clear();
        juntarEntrada({e, "," + nome});
        pontoInicialCadeia_ = pontoDe(1, e);
        inicioIda_.clear();
        primeiraInvertida_ = false;
    }

    // An imported chain starts at the first name still pending, which may
    // lie anywhere along an outline that cannot close: run one way only, it
    // left the pieces before that name to a chain of their own, and the box
    // named one outline on two lines. A chain that stops with no way on and
    // its ends apart is therefore run once more, from its far end backwards,
    // over itself and on past where it started. A chain that forked, whose
    // ends meet, or whose far end comes near another of its own elements
    // (the run back could close there, on an outline the first run found
    // open) is left as it is.
    bool deveVoltarPelaCadeia() const {
        if (modo_ != ModoDefinicaoPerfil::listaImportada || !inicioIda_.empty() || contagemLigacoes_ != 0 ||
            contagem() < 1)
            return false;
        const Elemento fim = pontoDe(2, elementoCorrente_);
        if (distanciaPontos(fim, pontoInicialCadeia_) <= toleranciaLigacao_) return false;
        for (size_t i = 1; i + 1 < entradas_.size(); ++i) {
            const Elemento& e = entradas_[i].elemento;
            if (e.tipo != tipoReta && e.tipo != tipoCirculo) continue;
            if (distanciaPontos(fim, pontoDe(1, e)) <= toleranciaLigacao_ ||
                distanciaPontos(fim, pontoDe(2, e)) <= toleranciaLigacao_)
                return false;
        }
        return true;
    }
    void voltarPelaCadeia() {
        const EntradaDefinicaoPerfil ultima = entradas_.back();
        const std::string nome = ultima.elemento.nome.str();
        // The entry ends ",name" or ",-name" (reversed in the chain).
        const size_t virgula = ultima.texto.rfind(',');
        const bool invertida =
            virgula != std::string::npos && virgula + 1 < ultima.texto.size() && ultima.texto[virgula + 1] == '-';
        const std::string inicio = entradas_[1].elemento.nome.str();
        reiniciarCadeia();
        Elemento e = ultima.elemento;
        inverterElemento(e);
        e.nome = nome;
        elementoCorrente_ = e;
        marcaSentido_.clear();
        juntarEntrada({e, (invertida ? "," : ",-") + nome});
        pontoInicialCadeia_ = pontoDe(1, e);
        inicioIda_ = inicio;
        primeiraInvertida_ = !invertida;
    }
    // The element the chain started from before it was run backwards: the
    // box names the outline by it, as it would have without the second run.
    std::string inicioIda_;
    // Whether the chain runs its first element against its stored direction
    // (only a chain run backwards does).
    bool primeiraInvertida_ = false;

    // ------------------------------------------------------------ profile start
    bool iniciarPerfil() {
        inibirPaleta();
        janela_.esvaziarTeclado();
        // A double click that ended the last profile is no pick of this one.
        if (janela()) janela_.esquecerDuploClique();
        estadoVista_ = janela_.botao(barraVista, "r13");
        redesenharSeJanela();
        marcaFechado_.clear();
        pedidoSegmento_.clear();
        valorOpcao_.clear();
        palavraOpcao_.clear();
        marcaSegundaSolucao_.clear();
        marcaSentido_.clear();
        toleranciaLigacao_ = toleranciaSistema;
        reservarNumero();
        criarLista();
        linhaPerfil_.clear();
        estadoParada.abortado = false;
        resultado_ = 0;
        if (interativo()) {
            janela_.definirBotao(barraCaptura, "r27", true);
            return primeiroElemento();
        }
        if (modo_ == ModoDefinicaoPerfil::selecionadosPrimeiro) {
            dizerDeixados();
            listaPendente_ = janela_.selecionarElementos();
        } else if (primeiraSelecaoFeita_) {
            listaPendente_.clear();
        }
        primeiraSelecaoFeita_ = true;
        for (;;) {
            if (!listaPendente_.empty()) {
                recomporLinha(listaPendente_, false);
                removerEspacos(listaPendente_);
            }
            pendentes_.definir(listaPendente_);
            forquilhas_.clear();
            listaPendente_.clear();
            if (!pendentes_.vazia() || !haMaisListas()) break;
            listaPendente_ = std::move(listasSeguintes_[proximaLista_++]);
        }
        if (pendentes_.vazia()) {
            restaurarBotoes();
            restaurarPaleta();
            return false;
        }
        iniciarCadeia();
        return true;
    }

    bool pedir() { return janela_.pedir(mascaraDefinicao); }

    bool primeiroElemento() {
        // The confirm button with no chain begun ends the command, whatever
        // lies under the cursor: it is no pick of an element.
        if (!pedir() || janela_.confirmadoPeloOk()) {
            resultado_ = 1;
            restaurarBotoes();
            restaurarPaleta();
            return false;
        }
        elementoCorrente_ = elementoAtual;
        elementoCorrente_.nome = referenciaSelecionada.empty() ? elementoAtual.nome.str() : referenciaSelecionada;
        marcaSentido_.clear();
        if (elementoCorrente_.tipo == tipoPonto) {
            pontoInicialCadeia_ = elementoCorrente_;
        } else {
            const Elemento& clique = cursorElementos[1];
            cliquePrimeiro_ = clique;
            if (distanciaPontos(clique, pontoDe(1, elementoCorrente_)) >
                distanciaPontos(clique, pontoDe(2, elementoCorrente_))) {
                inverterElemento(elementoCorrente_);
                marcaSentido_ = "-";
            }
            pontoInicialCadeia_ = pontoDe(1, elementoCorrente_);
        }
        juntarEntrada({elementoCorrente_, "," + marcaSentido_ + elementoCorrente_.nome});
        elementoAnterior_ = elementoCorrente_;
        referenciaSelecionada.clear();
        return true;
    }

    // ------------------------------------------------------------ step loop
    Seguir lacoPassos() {
        testarTeclaInterrupcao();
        const Documento& d = documentoAtual;
        const int32_t total = d.numPontos + d.numLinhas + d.numCirculos;
        for (;;) {
            // Each pass: the palette, flipped open meanwhile by its group
            // button, is put out of the way again.
            inibirPaleta();
            // A batch shows how many of its names are through; a pick, how
            // long the chain is. Either way the stop key is polled.
            if (lote()) {
                atualizarProgresso(static_cast<int32_t>(pendentes_.retirados()), static_cast<int32_t>(pendentes_.tamanho()), false);
            } else {
                atualizarProgresso(contagem(), total, false);
            }
            // The stop key opens the command's menu, save in an imported
            // drawing's chaining, which has none: there it stops the
            // statement, as the progress display's poll above asks.
            bool abrirMenu = modo_ != ModoDefinicaoPerfil::listaImportada && testarTeclaInterrupcao();
            if (!abrirMenu) {
                if (contagem() > 2) {
                    const auto fechou = testesFechamento();
                    if (fechou == Seguir::passo) continue;
                    if (fechou) {
                        atualizarProgresso(0, 0, false);
                        return *fechou;
                    }
                }
                // Automatic continuation.
                elementoAnterior_ = elementoCorrente_;
                contagemLigacoes_ = 0;
                esvaziarRealce();
                if (continuacaoAutomatica()) {
                    marcaSentido_.clear();
                    marcaSegundaSolucao_.clear();
                    procurarContinuacao(true);
                } else {
                    contagemLigacoes_ = 2;
                }
                if (contagemLigacoes_ == 1) {
                    acrescentarEntrada(true);
                    continue;
                }
                // A whole circle is back at its start at once: with the
                // continuation on and no way on from it, it closes by itself,
                // as a loop of lines does when it comes round.
                if (interativo() && contagem() == 1 && contagemLigacoes_ == 0 && continuacaoAutomatica() &&
                    circuloInteiro(entradas_[1].elemento)) {
                    atualizarProgresso(0, 0, false);
                    return fecharCirculoInteiro();
                }
                if (lote()) {
                    if (contagem() < 1) {
                        concluirPerfil();
                        atualizarProgresso(0, 0, false);
                        // A selection used up asks for the next one, however
                        // its last chain ended.
                        return modo_ == ModoDefinicaoPerfil::selecionadosPrimeiro || haMaisListas()
                                   ? Seguir::proximoPerfil
                                   : Seguir::fimComando;
                    }
                    if (deveVoltarPelaCadeia()) {
                        voltarPelaCadeia();
                        continue;
                    }
                    comporLinha();
                    bifurcou_ = contagemLigacoes_ >= 2;
                    gravarPerfilDefinido();
                    bifurcou_ = false;
                    esvaziarRealce();
                    retirarDaCadeia();
                    reiniciarCadeia();
                    iniciarCadeia();
                    continue;
                }
                executarPrevia();
                if (resultadoPrevia_ != 0) desfazerPasso();
                // A double click on a lone circle is its second pick.
                if (contagem() == 1 && elementoCorrente_.tipo == tipoCirculo && janela() && janela_.duploClique()) {
                    janela_.esquecerDuploClique();
                    elementoAtual = entradas_[1].elemento;
                    referenciaSelecionada = entradas_[1].elemento.nome;
                    if (const std::optional<Seguir> s = concluirEscolha(processarEscolha())) return *s;
                    continue;
                }
                if (janela_.botao(barraVista, "r13")) janela_.enquadrar(elementoAnterior_);
                janela_.desenharDeNovo();
                janela_.marcarInicio(pontoInicialCadeia_.x, pontoInicialCadeia_.y);
                janela_.refrescarImagem();
                const bool escolheu = pedir();
                if (programaTrocado()) {
                    atualizarProgresso(0, 0, false);
                    return abandonarPorTroca();
                }
                // The confirm button ends the profile as it stands (the
                // menu's End), instead of picking what lies under the cursor.
                if (janela_.confirmadoPeloOk()) {
                    referenciaSelecionada.clear();
                    comporLinha();
                    concluirPerfil();
                    atualizarProgresso(0, 0, false);
                    return Seguir::proximoPerfil;
                }
                contagemLigacoes_ = 1;
                abrirMenu = !escolheu;
                if (escolheu) {
                    if (const std::optional<Seguir> s = concluirEscolha(processarEscolha())) return *s;
                    continue;
                }
            }
            if (const std::optional<Seguir> s = concluirEscolha(menu())) return *s;
        }
    }

    // What follows a choice, picked or from the menu: the reference picked
    // is forgotten whatever came of it, and a choice that ends the loop
    // first clears the progress.
    std::optional<Seguir> concluirEscolha(std::optional<Seguir> s) {
        referenciaSelecionada.clear();
        if (s) atualizarProgresso(0, 0, false);
        return s;
    }

    // Closing tests: the chain back at its start, the first element picked
    // again, or the chain back through its starting point.
    std::optional<Seguir> testesFechamento() {
        const EntradaDefinicaoPerfil& primeira = entradas_[1];
        const Elemento fimCorrente = pontoDe(2, elementoCorrente_);
        const double folgaFecho = distanciaPontos(fimCorrente, pontoInicialCadeia_);
        if (folgaFecho <= toleranciaLigacao_ && !(lote() && continuaMaisPerto(folgaFecho))) {
            Elemento s1, s2;
            const int32_t k = intersecoes(entradas_.back().elemento, primeira.elemento, 0.01, s1, s2);
            marcaSegundaSolucao_.clear();
            if (k > 1) {
                const Elemento& juncao =
                    distanciaPontos(s2, pontoInicialCadeia_) < distanciaPontos(s1, pontoInicialCadeia_) ? s2 : s1;
                marcaSegundaSolucao_ = marcaParaJuncao(entradas_.back().elemento, primeira.elemento, juncao);
            }
            const bool nomesDiferentes = primeira.elemento.nome != entradas_.back().elemento.nome;
            const bool pontos = primeira.elemento.tipo == tipoPonto && elementoCorrente_.tipo == tipoPonto;
            if (continuacaoAutomatica() && ((nomesDiferentes && contagemLigacoes_ < 2) || pontos)) {
                marcaFechado_ = ", " + palavraFechamento();
                comporLinha();
                esvaziarRealce();
                if (interativo()) {
                    concluirPerfil();
                    return Seguir::proximoPerfil;
                }
                iniciarCadeia();
                if (pendentes_.vazia()) {
                    concluirPerfil();
                    return Seguir::proximoPerfil;
                }
                return Seguir::passo;
            }
        }
        if (primeira.elemento.tipo != tipoPonto) {
            const EntradaDefinicaoPerfil& ultima = entradas_.back();
            if (ultima.elemento.nome == primeira.elemento.nome &&
                !testarElementosDiferentes(ultima.elemento, primeira.elemento, false, 0.001)) {
                const Elemento& antes = entradas_[entradas_.size() - 2].elemento;
                Elemento s1, s2;
                const int32_t k = intersecoes(antes, primeira.elemento, 0.01, s1, s2);
                if (k > 0) {
                    // A batch has no pick: the chain closes where it started,
                    // at the crossing nearest its start (a pick left from an
                    // earlier command would choose the crossing nearer it,
                    // which for a half disc is the wrong end of its diameter).
                    const Elemento& clique = lote() ? pontoInicialCadeia_ : cursorElementos[1];
                    const Elemento escolhido =
                        k > 1 && distanciaPontos(s2, clique) < distanciaPontos(s1, clique) ? s2 : s1;
                    marcaSegundaSolucao_ = marcaParaJuncao(antes, primeira.elemento, escolhido);
                    const Elemento fimPrimeira = pontoDe(2, primeira.elemento);
                    // A pick beyond the junction closes the chain there; a
                    // batch's junction lies at the chain's start, where its
                    // ends meet within the tolerance on either side.
                    if (obterSinalDoSentido(primeira.elemento, escolhido, fimPrimeira) != "-" &&
                        (lote() || obterSinalDoSentido(primeira.elemento, escolhido, clique) != "-")) {
                        return fecharNoPrimeiro();
                    }
                    marcaSegundaSolucao_.clear();
                } else if (ehSegmento(entradas_[entradas_.size() - 2])) {
                    return fecharNoPrimeiro();
                }
                // Two arcs of one circle cross anywhere or nowhere: a batch
                // closes where the element before ends at the chain's start.
                if (lote() && distanciaPontos(pontoDe(2, antes), pontoInicialCadeia_) <= toleranciaLigacao_) {
                    marcaSegundaSolucao_.clear();
                    return fecharNoPrimeiro();
                }
            }
        } else if (continuacaoAutomatica()) {
            Elemento pe;
            projetarPontoNoElemento(pontoInicialCadeia_, elementoCorrente_, pe);
            if (distanciaPontos(pe, pontoInicialCadeia_) <= 0.001 &&
                obterSinalDoSentido(elementoCorrente_, pontoDe(1, elementoCorrente_), pontoInicialCadeia_) != "-") {
                juntarEntrada({primeira.elemento, "," + primeira.elemento.nome});
                concluirPerfil();
                if (lote()) retirarDaCadeia();
                return Seguir::proximoPerfil;
            }
        }
        return std::nullopt;
    }


    // The first element picked again beyond its junction: the repeated entry
    // goes and the statement closes at that junction. A batch goes on with
    // the names still pending, as after a chain stored through its next
    // chain's start: going to the profile start would end the drawing
    // import there and leave every outline after this one without a
    // profile and without a word.
    Seguir fecharNoPrimeiro() {
        entradas_[0].texto += "," + palavraFechamento();
        retirarEntrada();
        entradas_.back().texto += marcaSegundaSolucao_;
        marcaSegundaSolucao_.clear();
        concluirPerfil();
        if (!lote()) return Seguir::proximoPerfil;
        retirarDaCadeia();
        reiniciarCadeia();
        iniciarCadeia();
        return pendentes_.vazia() ? Seguir::proximoPerfil : Seguir::passo;
    }

    // The names of a batch's chain leave the list once it is through. A
    // stored chain takes with it the elements its statement counts once with
    // the one before them (they lie over a piece of the profile: the second
    // half of a circle drawn as two arcs, which the statement makes whole),
    // which would otherwise start a chain of their own and be named left out.
    void retirarDaCadeia() {
        pendentes_.retirarUsados(nomesDaLinhaPerfil());
        if (perfilN().elementosAtivos <= 0) return;
        // Those comporLinhaPerfil leaves out of the statement.
        for (size_t i = 2; i < entradas_.size(); ++i) {
            const Elemento& e = entradas_[i].elemento;
            if (e.tipo != tipoVazio && !e.nome.empty() && mesmoElemento(e, entradas_[i - 1].elemento))
                pendentes_.retirar(e.nome.str());
        }
    }

    bool naListaPendente(const std::string& nome) const { return !lote() || pendentes_.contem(nome); }

    void retirarDaLista(const std::string& nome) { pendentes_.retirarUsados("X," + nome); }

    // A batch takes the candidate whose end lies nearest the chain's end:
    // the sides of a curve flattened into sides shorter than the joining
    // tolerance all lie within it, and only the one that really meets the
    // chain goes on from it. Candidates that meet it equally near stay a
    // fork. False when the candidate is farther than one already found.
    bool preferirJuncao(const Elemento& candidato, bool invertido) {
        const double folga =
            distanciaPontos(pontoDe(2, elementoAnterior_), pontoDe(invertido ? 2 : 1, candidato));
        const double margem = std::max(std::fabs(toleranciaGeometrica), 1e-9);
        if (contagemLigacoes_ > 0 && folga > melhorFolga_ + margem) return false;
        if (contagemLigacoes_ > 0 && folga < melhorFolga_ - margem) contagemLigacoes_ = 0;
        melhorFolga_ = contagemLigacoes_ > 0 ? std::min(melhorFolga_, folga) : folga;
        return true;
    }
    double melhorFolga_ = 0;

    // Whether arc b starts where arc a ends (within the joining tolerance),
    // does not end back where a starts, and does not lie over a: its middle
    // lies off a by more than the geometric tolerance (the middle of a short
    // piece lies within the joining tolerance of a's end).
    bool arcoSeguinte(const Elemento& a, const Elemento& b) const {
        if (distanciaPontos(pontoDe(2, a), pontoDe(1, b)) > toleranciaLigacao_ ||
            distanciaPontos(pontoDe(2, b), pontoDe(1, a)) <= toleranciaLigacao_)
            return false;
        double distancia = 0;
        return !testarPontoNoElemento(std::max(std::fabs(toleranciaGeometrica), 1e-9), pontoDe(3, b), a, distancia);
    }

    // Whether arcs a and b of one circle lie partly over each other: an end
    // or the middle of either lies on the other.
    static bool arcoSobreposto(const Elemento& a, const Elemento& b) {
        const double t = std::max(std::fabs(toleranciaGeometrica), 1e-9);
        const auto sobre = [t](const Elemento& de, const Elemento& em) {
            for (const int32_t qual : {1, 2, 3}) {
                double distancia = 0;
                if (testarPontoNoElemento(t, pontoDe(qual, de), em, distancia) && std::fabs(distancia) <= t) return true;
            }
            return false;
        };
        return sobre(b, a) || sobre(a, b);
    }

    // Whether an element the chain has not taken goes on from its end
    // nearer than its start lies. The parts of a small outline that do not
    // follow each other can come within the joining tolerance (the notches
    // of a star 0.16 across lie 0.0075 apart): closing there would cut the
    // outline short, through a notch, and leave the points between as a
    // sliver of their own. A batch closes only where no other piece meets
    // the chain's end nearer; the search is the continuation's own, its
    // state kept as it was.
    bool continuaMaisPerto(double folgaFecho) {
        const Elemento anterior = elementoAnterior_, corrente = elementoCorrente_;
        const std::string sentido = marcaSentido_, segunda = marcaSegundaSolucao_;
        const int32_t ligacoes = contagemLigacoes_;
        const double melhor = melhorFolga_;
        elementoAnterior_ = elementoCorrente_;
        contagemLigacoes_ = 0;
        procurarContinuacao();
        const bool maisPerto =
            contagemLigacoes_ > 0 && melhorFolga_ < folgaFecho - std::max(std::fabs(toleranciaGeometrica), 1e-9);
        elementoAnterior_ = anterior;
        elementoCorrente_ = corrente;
        marcaSentido_ = sentido;
        marcaSegundaSolucao_ = segunda;
        contagemLigacoes_ = ligacoes;
        melhorFolga_ = melhor;
        return maisPerto;
    }

public:
    // Where a batch of an imported drawing names the chains it leaves out,
    // and the elements that lines crossed before the clean-up.
    std::vector<std::string>* deixadosImportacao_ = nullptr;
    // Where it keeps the chains it leaves out open (their ends apart), which
    // may still close round material together (`fecharCadeiasDeixadas`).
    std::vector<ContornoDeixado>* cadeiasAbertas_ = nullptr;
    const Cruzamentos* cruzados_ = nullptr;
    // The lists chained one after the other once the list given is through,
    // each by itself: a chain goes on only to the names of its own list.
    std::vector<std::string> listasSeguintes_;
    size_t proximaLista_ = 0;
    bool haMaisListas() const { return proximaLista_ < listasSeguintes_.size(); }

private:
    bool bifurcou_ = false;  // the chain being stored stopped where it forked

    // Whether b goes straight on from a's end: on a's carrier (or one the
    // crossing test cannot tell from it), an end of b within the joining
    // tolerance of a's end and its other end farther on, not back over a.
    // The carriers meet nowhere or everywhere, so the crossing test finds no
    // junction there; the profile statement joins such pieces at their
    // ends. 1, or -1 when b is to be taken reversed; 0 otherwise. `p1` and
    // `p2` get the junction.
    int32_t juncaoEmFrente(const Elemento& a, const Elemento& b, Elemento& p1, Elemento& p2) const {
        const int32_t c = calcularIntersecaoConcordancia(toleranciaLigacao_, a, b, p1, p2, true);
        if (c != 1 && c != -1) return 0;
        const Elemento inicio = pontoDe(1, a), longe = pontoDe(c == 1 ? 2 : 1, b);
        return distanciaPontos(inicio, longe) > distanciaPontos(inicio, pontoDe(2, a)) ? c : 0;
    }

    // The points where a batch's chains fork among many lines that end
    // there (spokes drawn from one point outwards), by the cell of the grid
    // of ends: each chain that came back to such a point weighed every line
    // still there, and n spokes took n^2 weighings. Once a search there has
    // weighed them all, and no two of the elements near it are one drawn
    // over the other (a search drops such a one from the list), a later
    // chain whose last element is a line forks there as soon as two lines
    // are found that its search would count, at its end within the
    // geometric tolerance: nothing the rest of them could do changes that,
    // nor drops anything. `linhas` are those still worth asking, the lines
    // gone from the list or never to be taken left out as they are met.
    struct Forquilha {
        bool valida = false;
        std::vector<int32_t> linhas;
    };
    struct EspalharCelula {
        size_t operator()(const std::pair<int64_t, int64_t>& c) const {
            return std::hash<int64_t>()(c.first * 0x9E3779B97F4A7C15LL ^ c.second);
        }
    };
    std::unordered_map<std::pair<int64_t, int64_t>, Forquilha, EspalharCelula> forquilhas_;
    uint64_t geracaoForquilhas_ = 0;
    static constexpr size_t linhasParaLembrar = 16;

    // The fork at `celula` found again: the state a whole search there would
    // leave for a fork (two ways on, the last one counted as the current
    // element); false when that is not certain, and the search is to be made.
    bool forquilhaCerta(const std::pair<int64_t, int64_t>& celula) {
        const auto achada = forquilhas_.find(celula);
        if (achada == forquilhas_.end() || !achada->second.valida) return false;
        std::vector<int32_t>& linhas = achada->second.linhas;
        const Documento& d = documentoAtual;
        const double margem = std::max(std::fabs(toleranciaGeometrica), 1e-9);
        const Elemento fim = pontoDe(2, elementoAnterior_);
        int32_t achados = 0;
        double menorFolga = 0;
        Elemento ultimo;
        bool invertido = false;
        // A bounded look: lines the chain itself holds, or that do not go
        // on from it, are passed over; past that many the search decides.
        size_t olhadas = 0;
        for (size_t i = 0; i < linhas.size() && achados < 2 && olhadas < 64;) {
            const int32_t indice = linhas[i];
            Elemento e = indice <= d.numLinhas && static_cast<size_t>(indice) < d.tabelaLinhas.size()
                             ? d.tabelaLinhas[static_cast<size_t>(indice)]
                             : Elemento{};
            if (e.tipo != tipoReta || e.numero == 0 || !naListaPendente(e.nome.str()) ||
                !(calcularComprimentoDoElemento(e) > toleranciaGeometrica) || !testarElementoVisivel(e)) {
                linhas[i] = linhas.back();
                linhas.pop_back();
                continue;
            }
            ++i;
            ++olhadas;
            if (e.nome == elementoAnterior_.nome || jaNaCadeia(e.nome)) continue;
            if (!testarCruzamentoCaixas(elementoAnterior_, e, 0.1) ||
                !testarCruzamentoCaixas(elementoAnterior_, e, toleranciaLigacao_))
                continue;
            Elemento p1, p2;
            const int32_t c = calcularIntersecaoConcordancia(toleranciaLigacao_, elementoAnterior_, e, p1, p2, true);
            if (c != 1 && c != 2 && c != -1 && c != -2) continue;
            if (contagem() >= 2 && e.nome == entradas_[1].elemento.nome && (c < 0) != primeiraInvertida_) continue;
            const double folga = distanciaPontos(fim, pontoDe(c < 0 ? 2 : 1, e));
            if (!(folga <= margem)) continue;
            menorFolga = achados == 0 ? folga : std::min(menorFolga, folga);
            ++achados;
            ultimo = e;
            invertido = c < 0;
        }
        if (achados < 2) return false;
        elementoCorrente_ = ultimo;
        if (invertido) inverterElemento(elementoCorrente_);
        marcaSentido_ = invertido ? "-" : "";
        marcaSegundaSolucao_.clear();
        contagemLigacoes_ = 2;
        melhorFolga_ = menorFolga;
        return true;
    }

    // After a whole search at `celula` that forked among the elements
    // `perto`: whether a later one there may decide by `forquilhaCerta`.
    void lembrarForquilha(const std::pair<int64_t, int64_t>& celula, const std::vector<GradeElementos::Item>& perto) {
        Forquilha& f = forquilhas_[celula];
        f = Forquilha{};
        const Documento& d = documentoAtual;
        TracosContados vistos(toleranciaLigacao_);
        for (const GradeElementos::Item& item : perto) {
            // Only lines: arcs of one circle join, and drop, by other rules.
            if (item.tabela != 0) return;
            if (item.indice > d.numLinhas || static_cast<size_t>(item.indice) >= d.tabelaLinhas.size()) continue;
            const Elemento& e = d.tabelaLinhas[static_cast<size_t>(item.indice)];
            if (e.tipo != tipoReta) continue;
            if (vistos.duplicado(e)) return;
            vistos.juntar(e);
            f.linhas.push_back(item.indice);
        }
        f.valida = true;
    }

    // The candidates that continue the chain from `elementoAnterior_`; a
    // batch's own step (`lembrar`) learns and uses the forks it meets.
    void procurarContinuacao(bool lembrar = false) {
        const Documento& d = documentoAtual;
        const bool ignorarCruzamentos = lote() || janela_.botao(barraCaptura, "r29");
        // The continuations counted so far: a duplicate drawn over one of
        // them (an outline drawn twice) is the same way on, not a choice.
        TracosContados contados(toleranciaLigacao_);
        // A circle drawn whole is an outline by itself in a batch: its start
        // and end are only where its angles begin, so a line that ends
        // there (the stroke of a marker, a centre line) is no way on from
        // it nor into it, as it is not where the line ends anywhere else on
        // the circle.
        const auto inteiro = [](const Elemento& e) {
            return e.tipo == tipoCirculo && std::fabs(std::fabs(e.fim - e.inicio) - doisPiSistema) < 1e-9;
        };
        const auto testar = [&](const Elemento& candidato) {
            if (candidato.tipo == tipoPonto) return;
            if (lote() && (inteiro(candidato) || inteiro(elementoAnterior_))) return;
            if (!testarCruzamentoCaixas(elementoAnterior_, candidato, toleranciaLigacao_)) return;
            Elemento p1, p2;
            int32_t c = calcularIntersecaoConcordancia(toleranciaLigacao_, elementoAnterior_, candidato, p1, p2, lote());
            // A branch that runs straight on is as much a way on as one that
            // turns: counted, a fork with a straight branch waits for the
            // user as every fork does, instead of taking the turning branch
            // alone; a straight branch alone is taken as any single one is.
            if (c == 0 && !lote()) c = juncaoEmFrente(elementoAnterior_, candidato, p1, p2);
            if ((c == 3 || c == 4) && ignorarCruzamentos) c = 0;
            // An arc of the same circle that goes on from the chain's end is
            // its next piece in a batch: the neighbouring arcs of a curve
            // flattened finely agree on one circle within the geometric
            // tolerance, and such an arc, taken off the list uncounted, ended
            // the chain and was left out of every profile without a word.
            if (c == 5 && lote() && arcoSeguinte(elementoAnterior_, candidato)) {
                p1 = p2 = calcularPontoMedio(pontoDe(2, elementoAnterior_), pontoDe(1, candidato));
                c = 1;
            }
            // Any other arc of that circle is no way on in a batch: one that
            // lies over the chain's last arc is that arc drawn again, and
            // leaves the list; one drawn apart, across a span where nothing
            // was drawn (the two quarters of a leaf, a gear's rim between its
            // teeth), is a piece of its own, and the chain must not jump to
            // it over the gap.
            if (c == 5 && lote()) {
                if (arcoSobreposto(elementoAnterior_, candidato)) retirarDaLista(candidato.nome);
                return;
            }
            // A batch's chain that meets its first element the other way
            // round from the way the chain runs it has come back to where it
            // left that element, its second vertex, not to its start: that
            // is no way on and closes nothing (an open outline whose last end
            // nears that vertex took its first element twice and was named
            // with one piece more).
            if (lote() && (c == 1 || c == 2 || c == -1 || c == -2) && contagem() >= 2 &&
                candidato.nome == entradas_[1].elemento.nome && (c < 0) != primeiraInvertida_)
                return;
            if (c == 1 || c == 2 || c == -1 || c == -2) {
                if (contados.duplicado(candidato)) {
                    // Its name leaves a batch, so it starts no chain of its own.
                    if (lote()) retirarDaLista(candidato.nome);
                    return;
                }
                contados.juntar(candidato);
            }
            if (lote() && c != 0 && c != 3 && c != 4 && c != 5 && !preferirJuncao(candidato, c < 0)) return;
            if (c == -1 || c == -2) {
                elementoCorrente_ = candidato;
                inverterElemento(elementoCorrente_);
                marcaSentido_ = "-";
                ++contagemLigacoes_;
            } else if (c == 1 || c == 2) {
                elementoCorrente_ = candidato;
                marcaSentido_.clear();
                ++contagemLigacoes_;
            } else if (c == 3 || c == 4) {
                contagemLigacoes_ += 2;
            } else if (c == 5) {
                elementoCorrente_ = candidato;
                marcaSentido_.clear();
                if (lote()) retirarDaLista(candidato.nome);
            }
            // The mark names the crossing nearest the chain's end, the one the
            // join code found; which of the two outputs holds it depends on
            // the kinds and the direction, so it is found by distance. A
            // candidate taken over from an earlier one drops that one's mark.
            if (c == 1 || c == 2 || c == -1 || c == -2) {
                marcaSegundaSolucao_.clear();
                if ((elementoAnterior_.tipo == tipoCirculo || candidato.tipo == tipoCirculo) &&
                    distanciaPontos(p1, p2) > toleranciaLigacao_) {
                    const Elemento fim = pontoDe(2, elementoAnterior_);
                    const Elemento& juncao = distanciaPontos(p2, fim) < distanciaPontos(p1, fim) ? p2 : p1;
                    marcaSegundaSolucao_ = marcaParaJuncao(elementoAnterior_, elementoCorrente_, juncao);
                }
            }
        };
        const auto aceitar = [&](const Elemento& e) {
            if (e.nome == elementoAnterior_.nome || !naListaPendente(e.nome) || jaNaCadeia(e.nome)) return false;
            // An arc is measured on a copy whose angles are put in order;
            // any other element as it is, uncopied (asked at every step).
            if (e.tipo != tipoCirculo) return medirComprimentoDoElemento(e) > toleranciaGeometrica;
            Elemento arco = e;
            return calcularComprimentoDoElemento(arco) > toleranciaGeometrica;
        };
        const auto candidato = [&](const Elemento& e, int32_t tipo) {
            if (e.tipo != tipo || e.numero == 0) return false;
            if (!aceitar(e) || !testarElementoVisivel(e)) return false;
            if (!testarCruzamentoCaixas(elementoAnterior_, e, 0.1)) return false;
            testar(e);
            return !pedidoSegmento_.empty();
        };
        const auto tabela = [&](const TabelaElementos& t, int32_t ultimo, int32_t tipo, const char* no) {
            if (!noArvoreMarcado(no)) return;
            for (int32_t i = 1; i <= ultimo && static_cast<size_t>(i) < t.size(); ++i)
                if (candidato(t[static_cast<size_t>(i)], tipo)) return;
        };
        // A batch asks the grids for the elements that may go on from the
        // last one, in table order, instead of walking both tables at every
        // step: the same candidates in the same order. Only an element with
        // an end within the joining tolerance of the chain's end goes on from
        // it, save an arc of the last one's circle, which may lie over it
        // anywhere: the ends are asked about the chain's end, and the boxes
        // of the arcs about the last one's when it is an arc. The boxes of
        // all elements near the last one hold, in a hatching, every line
        // that passes near it, and the chaining of n lines weighed n^2.
        // Kept from one step to the next: a batch asks at every step.
        std::vector<GradeElementos::Item>& perto = pertoDoFim_;
        perto.clear();
        bool porGrade = false;
        std::pair<int64_t, int64_t> celulaFim{0, 0};
        if (lote()) {
            using G = GradeElementos;
            const double margem = 2 * std::max(toleranciaLigacao_, 0.0) + 1e-9;
            if (!pontas_.atual(margem, G::Forma::pontas)) pontas_.construir(margem, G::Forma::pontas);
            Elemento fim = pontoDe(2, elementoAnterior_);
            fim.xMin = fim.xMax = fim.x;
            fim.yMin = fim.yMax = fim.y;
            if (geracaoForquilhas_ != pontas_.geracao()) {
                forquilhas_.clear();
                geracaoForquilhas_ = pontas_.geracao();
            }
            lembrar = lembrar && elementoAnterior_.tipo == tipoReta && std::isfinite(fim.x) && std::isfinite(fim.y) &&
                      pedidoSegmento_.empty() && noArvoreMarcado("l") &&
                      (modo_ == ModoDefinicaoPerfil::listaImportada || !noArvoreMarcado("pf"));
            if (lembrar) {
                celulaFim = pontas_.celulaDe(fim.x, fim.y);
                if (forquilhaCerta(celulaFim)) return;
            }
            porGrade = pontas_.vizinhos(fim, perto);
            if (porGrade && elementoAnterior_.tipo == tipoCirculo) {
                // Only an arc of the last one's circle (its centre and
                // radius each within the joining tolerance) goes on from it
                // away from its end.
                const double mesmoCirculo = std::max(toleranciaLigacao_, 0.0);
                if (!grade_.atual(mesmoCirculo, G::Forma::circulos, G::Tabelas::circulos))
                    grade_.construir(mesmoCirculo, G::Forma::circulos, G::Tabelas::circulos);
                std::vector<G::Item> arcos;
                porGrade = grade_.vizinhos(elementoAnterior_, arcos);
                perto.insert(perto.end(), arcos.begin(), arcos.end());
                std::sort(perto.begin(), perto.end());
                perto.erase(std::unique(perto.begin(), perto.end()), perto.end());
            }
        }
        if (porGrade) {
            for (const int32_t t : {0, 1}) {
                if (!noArvoreMarcado(t == 0 ? "l" : "c")) continue;
                const TabelaElementos& tab = t == 0 ? d.tabelaLinhas : d.tabelaCirculos;
                const int32_t ultimo = t == 0 ? d.numLinhas : d.numCirculos;
                for (const GradeElementos::Item& item : perto) {
                    if (item.tabela != t || item.indice > ultimo || static_cast<size_t>(item.indice) >= tab.size()) continue;
                    if (candidato(tab[static_cast<size_t>(item.indice)], t == 0 ? tipoReta : tipoCirculo)) break;
                }
            }
            if (lembrar && contagemLigacoes_ >= 2 && perto.size() >= linhasParaLembrar && !forquilhas_.count(celulaFim))
                lembrarForquilha(celulaFim, perto);
        } else {
            tabela(d.tabelaLinhas, d.numLinhas, tipoReta, "l");
            tabela(d.tabelaCirculos, d.numCirculos, tipoCirculo, "c");
        }
        if (modo_ == ModoDefinicaoPerfil::listaImportada || !noArvoreMarcado("pf")) return;
        for (const auto [k, p] : std::as_const(d.tabelaPerfis).faixa(1, d.maiorNumeroPerfil)) {
            for (int32_t i = 0; i < emUso(p); ++i) {
                const Elemento& e = p.elementos[static_cast<size_t>(i)];
                if (!aceitar(e)) continue;
                testar(e);
                if (!pedidoSegmento_.empty()) break;
            }
        }
    }

    // ------------------------------------------------------------ popup menu
    std::optional<Seguir> menu() {
        for (;;) {
            const bool r27 = janela_.botao(barraCaptura, "r27");
            janela_.definirBotao(barraCaptura, "r27", false);
            const int32_t escolha = janela_.menu();
            if (programaTrocado()) return abandonarPorTroca();
            bool voltar = false;
            bool manter27Solto = false;
            switch (escolha) {
                case 0:
                    // The menu left with Esc or the right button, nothing
                    // chosen: the command is cancelled as Abandon does, so
                    // that Esc always leaves it.
                    return abandonar();
                case 1:
                    comporLinha();
                    concluirPerfil();
                    return Seguir::proximoPerfil;
                case 2:
                    desfazerPasso();
                    janela_.deixarEventosCorrer();
                    if (contagem() >= 1) continue;
                    linhaPerfil_.clear();
                    concluirPerfil();
                    restaurarPaleta();
                    return Seguir::fimComando;
                case 3: return abandonar();
                case 4:
                case 5: {
                    const EntradaDefinicaoPerfil& ultima = entradas_.back();
                    const bool anterior = elementoAnterior_.tipo == tipoReta || elementoAnterior_.tipo == tipoCirculo;
                    const bool ultimoElemento =
                        ultima.elemento.tipo == tipoReta || ultima.elemento.tipo == tipoCirculo;
                    const std::string palavra = palavraChave(escolha == 4 ? kw::CIRC_R : kw::PFEL_CH);
                    if (anterior && ultimoElemento) {
                        std::string digitado;
                        pedirValorCalculadora("", palavra, &digitado);
                        digitado = aparar(digitado);
                        if (!digitado.empty()) {
                            valorOpcao_ = digitado;
                            palavraOpcao_ = palavra;
                        }
                    }
                    pedidoSegmento_.clear();
                    voltar = true;
                    break;
                }
                case 6:
                    pedidoSegmento_ = "S";
                    valorOpcao_.clear();
                    palavraOpcao_.clear();
                    voltar = true;
                    break;
                case 7: {
                    const double v = pedirValorCalculadora(formatarNumero(toleranciaSistema, "...9.."), "TOL");
                    if (v != valorAusente) toleranciaSistema = v;
                    janela_.definirBotao(barraCaptura, "r27", r27);
                    continue;
                }
                case 8:
                    marcaFechado_ = ", " + palavraFechamento();
                    comporLinha();
                    concluirPerfil();
                    return Seguir::proximoPerfil;
                default: janela_.definirBotao(barraCaptura, "r27", r27); continue;
            }
            if (voltar) {
                if (!manter27Solto) janela_.definirBotao(barraCaptura, "r27", r27);
                janela_.definirBotao(barraCaptura, "r30", true);
                return std::nullopt;
            }
        }
    }

    // ------------------------------------------------------------ a pick
    // The first element runs as its pick first guessed, from the end nearer
    // the pick; once the second element meets it, the piece it keeps is
    // the one its pick lies on, up to the junction. A pick beyond the
    // junction turns it round: a line picked near the corner where the next
    // one starts would otherwise be kept from that corner to that same
    // corner, with no length, and the statement would hold a profile the
    // picks did not describe. A whole circle has no ends to choose between.
    void orientarPrimeiroPelaJuncao(const Elemento& juncao) {
        EntradaDefinicaoPerfil& primeira = entradas_[1];
        Elemento& e = primeira.elemento;
        if ((e.tipo != tipoReta && e.tipo != tipoCirculo) || circuloInteiro(e)) return;
        if (!(calcularDistanciaNoElemento(e, juncao, cliquePrimeiro_) > 0)) return;
        inverterElemento(e);
        std::string& texto = primeira.texto;
        if (texto.compare(0, 2, ",-") == 0) texto.erase(1, 1);
        else texto.insert(1, "-");
        elementoAnterior_ = e;
        pontoInicialCadeia_ = pontoDe(1, e);
    }

    static bool circuloInteiro(const Elemento& c) {
        return c.tipo == tipoCirculo && std::fabs(std::fabs(c.fim - c.inicio) - doisPiSistema) <= 0.0001;
    }

    // A chain of one whole circle closes as that circle alone, run its own way.
    Seguir fecharCirculoInteiro() {
        std::string& texto = entradas_[1].texto;
        if (const size_t p = texto.find('-'); p != std::string::npos) texto.erase(p, 1);
        comporLinha();
        concluirPerfil();
        return Seguir::proximoPerfil;
    }

    std::optional<Seguir> processarEscolha() {
        const std::string nome = referenciaSelecionada.empty() ? elementoAtual.nome.str() : referenciaSelecionada;
        // One full circle picked twice: the profile is that circle.
        if (contagem() == 1 && circuloInteiro(entradas_[1].elemento) && nome == entradas_[1].elemento.nome)
            return fecharCirculoInteiro();
        elementoCorrente_ = elementoAtual;
        elementoCorrente_.nome = nome;
        bool removida = false;
        if (contagem() > 1 && entradas_.back().elemento.nome == nome) {
            // The element the continuation added by itself, picked: the user
            // names the element the preview already shows, and it stays. Only
            // an element the user picked before is taken out by picking it
            // again, and any element picked with a fillet, chamfer or segment
            // pending, which comes back after that option.
            if (entradas_.back().continuada && palavraOpcao_.empty() && pedidoSegmento_.empty()) {
                entradas_.back().continuada = false;
                elementoCorrente_ = entradas_.back().elemento;
                return std::nullopt;
            }
            retirarEntrada();
            removida = true;
        } else if (contagem() > 1 && nome != entradas_[1].elemento.nome && naCadeia_.count(nome) > 0) {
            // An element the chain holds already, neither its first (picked
            // again it closes the chain) nor its last: joined again it would
            // run back over itself, and the profile would enclose nothing.
            // The chain ends there instead: what came after it goes, and the
            // continuation waits, as after an undo, for the user's next pick.
            cortarCadeiaEm(nome);
            return std::nullopt;
        }
        Elemento s1, s2;
        int32_t k = 0;
        if (nome != elementoAnterior_.nome) {
            if (!removida) {
                marcaSegundaSolucao_.clear();
                marcaSentido_.clear();
                k = intersecoes(elementoAnterior_, elementoCorrente_, toleranciaLigacao_, s1, s2);
                // A line picked where it goes straight on from the chain's
                // end joins there, as the continuation takes it; elements
                // merely near each other still ask for a connecting segment.
                if (k < 1 && juncaoEmFrente(elementoAnterior_, elementoCorrente_, s1, s2) != 0 &&
                    std::min(distanciaPontos(s1, pontoDe(1, elementoCorrente_)),
                             distanciaPontos(s1, pontoDe(2, elementoCorrente_))) <= std::fabs(toleranciaGeometrica) &&
                    distanciaPontos(s1, pontoDe(2, elementoAnterior_)) <= std::fabs(toleranciaGeometrica))
                    k = 1;
                if (k < 1) testarIntervalo();
            }
        }
        if (pedidoSegmento_.empty() && k < 1 && palavraOpcao_.empty()) return std::nullopt;
        const Elemento& clique = cursorElementos[1];
        Elemento juncao;
        bool temJuncao = k > 0;
        if (!pedidoSegmento_.empty() && k < 1) {
            temJuncao = true;
            double distancia = 0;
            if (elementoCorrente_.tipo == tipoCirculo) {
                Elemento centro = elementoCorrente_;
                centro.tipo = tipoPonto;
                if (testarPontoNoElemento(0, centro, elementoAnterior_, distancia)) {
                    ajustarLimiteDoElemento(2, elementoAnterior_, centro);
                    ajustarLimiteDoElemento(2, entradas_.back().elemento, centro);
                }
                projetarPontoNoElemento(centro, elementoAnterior_, juncao);
            } else if (elementoAnterior_.tipo == tipoCirculo) {
                Elemento centro = elementoAnterior_;
                centro.tipo = tipoPonto;
                if (testarPontoNoElemento(0, centro, elementoCorrente_, distancia))
                    ajustarLimiteDoElemento(1, elementoCorrente_, centro);
                projetarPontoNoElemento(centro, elementoCorrente_, juncao);
            } else {
                juncao = pontoDe(2, elementoAnterior_);
            }
        } else if (k > 1) {
            juncao = distanciaPontos(s2, clique) < distanciaPontos(s1, clique) ? s2 : s1;
        } else if (k == 1) {
            juncao = s1;
        }
        juncao.tipo = tipoPonto;
        if (k > 0 && contagem() == 1) orientarPrimeiroPelaJuncao(juncao);
        if (temJuncao) {
            if (elementoCorrente_.tipo != tipoPonto && obterSinalDoSentido(elementoCorrente_, juncao, clique) == "-") {
                inverterElemento(elementoCorrente_);
                marcaSentido_ = "-";
            }
            // The crossing nearer the pick, as the statement will see the two
            // elements (the second one reversed or not).
            if (k > 1) marcaSegundaSolucao_ = marcaParaJuncao(elementoAnterior_, elementoCorrente_, juncao);
            if (elementoCorrente_.tipo != tipoPonto) ajustarLimiteDoElemento(1, elementoCorrente_, juncao);
            Elemento& ultimo = entradas_.back().elemento;
            if (ultimo.tipo == tipoReta || ultimo.tipo == tipoCirculo) ajustarLimiteDoElemento(2, ultimo, juncao);
        }
        if (!palavraOpcao_.empty()) {
            std::string valor = valorOpcao_;
            if (temJuncao) {
                const double sentido = obterSentidoElementosNoPonto(juncao, elementoAnterior_, elementoCorrente_);
                ajustarSinalReferencia(valor, sentido > 0 ? 1 : -1);
            }
            juntarEntrada({Elemento{}, ", " + palavraOpcao_ + valor});
            valorOpcao_.clear();
            palavraOpcao_.clear();
        }
        if (!pedidoSegmento_.empty()) {
            juntarEntrada({Elemento{}, ", " + palavraChave(kw::S)});
            pedidoSegmento_.clear();
        }
        acrescentarEntrada();
        return std::nullopt;
    }
};

}  // namespace

std::string comporLinhaPerfil(const std::vector<EntradaDefinicaoPerfil>& entradas, const std::string& marcaFechado) {
    if (entradas.size() < 2) return {};
    std::string linha = entradas[0].texto + marcaFechado;
    std::vector<bool> participa(entradas.size(), false);
    for (size_t i = 1; i < entradas.size(); ++i)
        participa[i] = !mesmoElemento(entradas[i].elemento, entradas[i - 1].elemento);
    for (size_t i = 1; i < entradas.size(); ++i) {
        if (!participa[i]) continue;
        const Elemento& e = entradas[i].elemento;
        if (e.tipo > tipoPonto && i + 1 < entradas.size() && entradas[i + 1].elemento.tipo == tipoPonto) {
            // Measured on a copy, whose arc angles the measure puts in order.
            Elemento copia = e;
            if (calcularComprimentoDoElemento(copia) < 0.001) continue;
        }
        linha += entradas[i].texto;
    }
    return linha;
}

void retirarUsados(std::string& pendentes, const std::string& linhaPerfil) {
    for (const std::string& parte : nomesDaLinha(linhaPerfil)) {
        size_t p = 0;
        while ((p = pendentes.find(parte, p)) != std::string::npos) {
            const size_t depois = p + parte.size();
            const bool inteiro = p == 0 || pendentes[p - 1] == ',';
            if (inteiro && (depois == pendentes.size() || pendentes[depois] == ',')) {
                pendentes.erase(p, std::min(parte.size() + 1, pendentes.size() - p));
                break;
            }
            p = depois;
        }
    }
}

int32_t executarDefinicaoPerfil(ModoDefinicaoPerfil modo, const std::string& lista, JanelaDefinicaoPerfil& janela) {
    Definicao definicao(modo, lista, janela);
    return definicao.executar();
}

std::string listarElementosSelecionaveis() {
    std::string lista;
    const auto juntar = [&lista](const TabelaElementos& tabela, int32_t ultimo) {
        for (int32_t i = 1; i <= ultimo && i < static_cast<int32_t>(tabela.size()); ++i) {
            const Elemento& e = tabela[static_cast<size_t>(i)];
            if (e.tipo == 0 || e.numero <= 0 || !testarElementoSelecionavel(e)) continue;
            lista += (lista.empty() ? "" : ", ") + e.nome;
        }
    };
    juntar(documentoAtual.tabelaLinhas, documentoAtual.numLinhas);
    juntar(documentoAtual.tabelaCirculos, documentoAtual.numCirculos);
    return lista;
}

namespace {
void apararLista(const std::string& lista, ModoLinha modo) {
    if (lista.empty()) return;
    // Merged both ways first, so that the trim meets every overlap once.
    const std::string linha = palavraChave(kw::CLIP) + "5, " + palavraChave(kw::ENT_D) + "0.01, " + lista + ", " +
                              palavraChave(kw::BD) + "; " + palavraChave(kw::CLIP) + "4, " + lista;
    if (interpretador.executandoLinha) executarLinhaComposta(linha, modo);
    else executarLinha(linha, modo);
}
}  // namespace

void apararGeometriaVisivel(ModoLinha modo) { apararLista(listarElementosSelecionaveis(), modo); }

namespace {

// A circle drawn whole: it has no ends to join or to be crossed at.
bool circuloCompleto(const Elemento& e) {
    return e.tipo == tipoCirculo && std::fabs(std::fabs(e.fim - e.inicio) - doisPiSistema) < 1e-9;
}

// Whether p, a point on e, lies away from both of e's ends (anywhere on a
// whole circle).
bool longeDasPontas(const Elemento& p, const Elemento& e) {
    return circuloCompleto(e) || (distanciaPontos(p, pontoDe(1, e)) > toleranciaSistema &&
                                  distanciaPontos(p, pontoDe(2, e)) > toleranciaSistema);
}

// The outlines as drawn: the selectable lines and circles joined where an
// end of one lies within the joining tolerance of an end of another, by
// their ends filed in cells of that size. Each element gets its outline's
// representative. The ends are one list sorted by cell, so that the ends
// near one are a few runs of it found by halving, not a node and a list per
// cell scattered through memory. An outline with an end that meets no other
// is open as drawn (a centre mark, a loose line); the others close.
class OutlinesDesenhados {
public:
    explicit OutlinesDesenhados(const std::vector<const Elemento*>& elementos)
        : pai_(elementos.size()), solta_(elementos.size(), false), fino_(elementos.size(), false),
          canto_(elementos.size(), false) {
        for (size_t i = 0; i < pai_.size(); ++i) {
            pai_[i] = i;
            // An arc whose limits are one angle goes round whole, as the
            // profile statement takes it.
            const Elemento& e = *elementos[i];
            const bool volta = e.tipo == tipoCirculo && e.inicio == e.fim;
            if (!circuloCompleto(e) && !volta && medirComprimentoDoElemento(e) < toleranciaSistema) fino_[i] = true;
        }
        pontas_.reserve(2 * elementos.size());
        for (size_t i = 0; i < elementos.size(); ++i) {
            const Elemento& e = *elementos[i];
            if (circuloCompleto(e)) continue;
            for (int32_t qual : {1, 2}) {
                const Elemento p = pontoDe(qual, e);
                if (!noIndice(p.x, p.y)) continue;
                pontas_.push_back({celula(p.x), celula(p.y), i, qual, p.x, p.y});
            }
        }
        // In each cell the ends drawn at one point follow each other: they
        // see the same ends near them, which are looked at once for them all
        // (n lines drawn from one point, or over each other, met each other
        // n^2 times).
        std::sort(pontas_.begin(), pontas_.end(), [](const Ponta& a, const Ponta& b) {
            if (a.cx != b.cx || a.cy != b.cy) return antes(a, b);
            return a.x != b.x ? a.x < b.x : a.y < b.y;
        });
        // Every two ends within the tolerance, each pair seen from both
        // sides: which joins first does not change the outlines.
        for (size_t de = 0; de < pontas_.size();) {
            const Ponta& p = pontas_[de];
            size_t ate = de + 1;
            while (ate < pontas_.size() && pontas_[ate].x == p.x && pontas_[ate].y == p.y) ++ate;
            for (size_t k = de + 1; k < ate; ++k) unir(p.elemento, pontas_[k].elemento);
            // The ends near the point, this one's among them; and the
            // elements of those that lie apart from it (by more than the
            // geometric tolerance): two or more, or one and another end's.
            int32_t todas = 0;
            size_t afastado = fora;
            bool variosAfastados = false;
            perto(p.x, p.y, [&](const Ponta& q) {
                ++todas;
                unir(p.elemento, q.elemento);
                if (!(std::hypot(q.x - p.x, q.y - p.y) > toleranciaGeometrica)) return;
                if (afastado == fora) afastado = q.elemento;
                else if (q.elemento != afastado) variosAfastados = true;
            });
            for (size_t k = de; k < ate; ++k) {
                const Ponta& r = pontas_[k];
                const int32_t outras = todas - 1;
                const bool afastada = variosAfastados || (afastado != fora && afastado != r.elemento);
                if (outras == 0) solta_[r.elemento] = true;
                if (outras > 1) canto_[r.elemento] = true;
                // More than one end near this one, not all drawn at one
                // point: corners of the outline closer than the joining
                // tolerance.
                if (outras > 1 && afastada) fino_[r.elemento] = true;
            }
            de = ate;
        }
        for (size_t i = 0; i < solta_.size(); ++i) {
            if (solta_[i]) solta_[representante(i)] = true;
            if (fino_[i]) fino_[representante(i)] = true;
            if (canto_[i]) canto_[representante(i)] = true;
        }
    }
    size_t representante(size_t i) {
        while (pai_[i] != i) i = pai_[i] = pai_[pai_[i]];
        return i;
    }
    // Whether the outline of element i has an end that meets no other.
    bool aberto(size_t i) { return solta_[representante(i)]; }
    // Whether the outline of element i closes as drawn and has pieces
    // shorter than the joining tolerance, or corners that do not follow
    // each other within it: the chaining cannot tell its true joins there.
    bool fino(size_t i) { return fino_[representante(i)] && !solta_[representante(i)]; }
    // Whether the outline of element i has a corner where more than two
    // ends meet (two outlines meet there, or a line inside one ends there).
    bool cantoDeMuitas(size_t i) { return canto_[representante(i)]; }
    // Every end within the joining tolerance of (x, y): its element and
    // which end (1 start, 2 end).
    template <typename F>
    void pontasPerto(double x, double y, F&& f) const {
        perto(x, y, [&](const Ponta& q) { f(q.elemento, q.qual); });
    }
    // Whether an end at (x, y) is filed, and found near itself: a point
    // not finite or too far out for a cell is neither.
    static bool noIndice(double x, double y) {
        return std::isfinite(x) && std::isfinite(y) && std::fabs(x) <= 1e15 && std::fabs(y) <= 1e15;
    }

private:
    static constexpr size_t fora = static_cast<size_t>(-1);
    struct Ponta {
        int64_t cx, cy;
        size_t elemento;
        int32_t qual;
        double x, y;
    };
    static int64_t celula(double v) { return static_cast<int64_t>(std::floor(v / std::max(toleranciaSistema, 1e-9))); }
    static bool antes(const Ponta& a, const Ponta& b) { return a.cx != b.cx ? a.cx < b.cx : a.cy < b.cy; }
    template <typename F>
    void perto(double x, double y, F&& f) const {
        if (!noIndice(x, y)) return;
        const int64_t cx = celula(x), cy = celula(y);
        for (int64_t dx = -1; dx <= 1; ++dx) {
            const Ponta de{cx + dx, cy - 1, 0, 0, 0, 0}, ate{cx + dx, cy + 1, 0, 0, 0, 0};
            for (auto q = std::lower_bound(pontas_.begin(), pontas_.end(), de, antes); q != pontas_.end() && !antes(ate, *q); ++q)
                if (std::hypot(x - q->x, y - q->y) <= toleranciaSistema) f(*q);
        }
    }
    void unir(size_t a, size_t b) { pai_[representante(a)] = representante(b); }
    std::vector<size_t> pai_;
    std::vector<bool> solta_, fino_, canto_;
    std::vector<Ponta> pontas_;
};

// The direction in which element e leaves point p, a point of it: along a
// line towards its far end, along an arc's tangent on the side of its
// middle (the tangent and the chord to any point of an arc less than a
// whole turn make less than a right angle); `sentido` -1 the other way.
double direcaoDoElementoEm(const Elemento& e, double px, double py, int32_t sentido = 1) {
    double tx = 0, ty = 0;
    if (e.tipo == tipoCirculo) {
        tx = -(py - e.y);
        ty = px - e.x;
        Elemento meio;
        obterPontoDoElemento(3, e, meio);
        if (!circuloCompleto(e) && tx * (meio.x - px) + ty * (meio.y - py) < 0) tx = -tx, ty = -ty;
    } else {
        tx = e.y;
        ty = e.x;
        double xi = 0, yi = 0, xf = 0, yf = 0;
        obterCoordenadasDoElemento(1, e, xi, yi);
        obterCoordenadasDoElemento(2, e, xf, yf);
        // Towards the end farther from p.
        if (std::hypot(xf - px, yf - py) < std::hypot(xi - px, yi - py)) tx = -tx, ty = -ty;
    }
    return std::atan2(sentido * ty, sentido * tx);
}

// Which side of the circle x element e runs on from its end `qual`: 1
// outside, -1 inside, 0 where it cannot be told. A point along e a little
// way from the end (then farther, up to halfway along e) that lies off the
// circle by more than the geometric tolerance tells it. The direction at
// the end cannot: a side that runs nearly along the circle lies on the
// side the circle bends away to, and a corner a hair off the circle has
// the crossing beside it, past which only a point along the side shows
// where the side goes.
int32_t ladoDoCirculo(const Elemento& e, int32_t qual, const Elemento& x) {
    const double comprimento = medirComprimentoDoElemento(e);
    if (!(comprimento > 0) || !std::isfinite(comprimento)) return 0;
    const Elemento p = pontoDe(qual, e);
    const double raio = std::fabs(x.raio);
    double ax = 0, ay = 0, sinal = 1;
    if (e.tipo == tipoCirculo) {
        const double direcao = direcaoDoElementoEm(e, p.x, p.y);
        sinal = -(p.y - e.y) * std::cos(direcao) + (p.x - e.x) * std::sin(direcao) >= 0 ? 1 : -1;
    } else {
        const Elemento q = pontoDe(qual == 1 ? 2 : 1, e);
        ax = q.x - p.x;
        ay = q.y - p.y;
    }
    for (const double passo : {0.03, 0.1, 0.3, 1.0, comprimento / 2}) {
        const double ate = std::min(passo, comprimento / 2);
        double px = 0, py = 0;
        if (e.tipo == tipoCirculo) {
            const double r = std::fabs(e.raio), angulo = sinal * ate / r;
            const double c = std::cos(angulo), s = std::sin(angulo);
            px = e.x + (p.x - e.x) * c - (p.y - e.y) * s;
            py = e.y + (p.x - e.x) * s + (p.y - e.y) * c;
        } else {
            px = p.x + ax * ate / comprimento;
            py = p.y + ay * ate / comprimento;
        }
        const double d = std::hypot(px - x.x, py - x.y) - raio;
        if (std::fabs(d) > toleranciaGeometrica) return d > 0 ? 1 : -1;
        if (ate >= comprimento / 2) break;
    }
    return 0;
}

// Whether a and b lie along each other for more than the joining tolerance:
// lines on one carrier, or arcs on one circle, whose stretches share that
// much.
// Lines or arcs that coincide end to end are one element drawn twice, which
// the clean-up merges into one: not two outlines along each other. The
// carriers are held to the geometric tolerance: outlines drawn apart, even
// by less than the joining tolerance (a washer of two circles 0.002 apart),
// do not lie along each other.
bool sobrepostos(const Elemento& a, const Elemento& b) {
    const double t = toleranciaSistema, portador = toleranciaGeometrica;
    if (a.tipo != b.tipo) return false;
    if (circuloCompleto(a) && circuloCompleto(b)) {
        if (std::hypot(a.x - b.x, a.y - b.y) <= t && std::fabs(std::fabs(a.raio) - std::fabs(b.raio)) <= t) return false;
    } else {
        const Elemento a1 = pontoDe(1, a), a2 = pontoDe(2, a), b1 = pontoDe(1, b), b2 = pontoDe(2, b);
        if ((distanciaPontos(a1, b1) <= t && distanciaPontos(a2, b2) <= t) ||
            (distanciaPontos(a1, b2) <= t && distanciaPontos(a2, b1) <= t))
            return false;
    }
    if (a.tipo == tipoReta) {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        obterCoordenadasDoElemento(1, b, x1, y1);
        obterCoordenadasDoElemento(2, b, x2, y2);
        // The carrier of a: direction (y, x), normal (x, -y), offset raio.
        const auto fora = [&a](double px, double py) { return std::fabs(px * a.x - py * a.y - a.raio); };
        if (fora(x1, y1) > portador || fora(x2, y2) > portador) return false;
        const double u1 = x1 * a.y + y1 * a.x, u2 = x2 * a.y + y2 * a.x;
        const double comum = std::min(std::max(a.inicio, a.fim), std::max(u1, u2)) -
                             std::max(std::min(a.inicio, a.fim), std::min(u1, u2));
        return comum > t;
    }
    if (a.tipo != tipoCirculo) return false;
    const double r = std::fabs(a.raio);
    if (std::hypot(a.x - b.x, a.y - b.y) > portador || std::fabs(r - std::fabs(b.raio)) > portador) return false;
    // Each arc the run of angles between its limits (a whole circle a
    // whole turn), set against the other's a turn either way.
    const auto faixa = [](const Elemento& e) {
        if (circuloCompleto(e)) return std::pair{0.0, doisPiSistema};
        return std::pair{std::min(e.inicio, e.fim), std::max(e.inicio, e.fim)};
    };
    const auto [a0, a1] = faixa(a);
    const auto [b0, b1] = faixa(b);
    double comum = 0;
    for (int32_t volta = -2; volta <= 2; ++volta) {
        const double d = volta * doisPiSistema;
        comum = std::max(comum, std::min(a1, b1 + d) - std::max(a0, b0 + d));
    }
    return comum * r > t;
}

// How far two carriers that meet at s1 and s2 (a line or circle and a
// circle) pass into each other between those points: the distance between
// them across the middle of the chord s1 s2 (a circle on the side of its
// shorter arc).
double penetracao(const Elemento& a, const Elemento& b, const Elemento& s1, const Elemento& s2) {
    const double mx = (s1.x + s2.x) / 2, my = (s1.y + s2.y) / 2;
    const auto noPortador = [mx, my](const Elemento& e) -> std::pair<double, double> {
        if (e.tipo != tipoCirculo) return {mx, my};
        const double dx = mx - e.x, dy = my - e.y, d = std::hypot(dx, dy), r = std::fabs(e.raio);
        if (d == 0) return {e.x + r, e.y};
        return {e.x + r * dx / d, e.y + r * dy / d};
    };
    const auto [ax, ay] = noPortador(a);
    const auto [bx, by] = noPortador(b);
    return std::hypot(ax - bx, ay - by);
}

// Whether two paths that meet at one point cross there rather than touch:
// the directions in which each leaves the point, two each; a crosses b when
// b's two directions part a's two, each side of b holding one of them. A
// direction shared with the other path, within a hundredth of a radian
// (they run along each other from there, or part too little to tell which
// side a piece lies on), decides nothing here.
bool cruzamNoPonto(const std::array<double, 2>& a, const std::array<double, 2>& b) {
    constexpr double igual = 0.01;
    const auto ccw = [](double de, double ate) {
        double d = std::fmod(ate - de, doisPiSistema);
        return d < 0 ? d + doisPiSistema : d;
    };
    for (double da : a)
        for (double db : b) {
            const double d = ccw(da, db);
            if (d < igual || d > doisPiSistema - igual) return false;
        }
    const double setor = ccw(b[0], b[1]);
    return (ccw(b[0], a[0]) < setor) != (ccw(b[0], a[1]) < setor);
}

// The elements near each element of a drawing (IndicePorDirecoes), each pair
// of them found from both sides. A line drawn again exactly over another
// (the same record) is weighed once, as the first of them, and whatever that
// one is found to cross is copied to the others: n lines drawn over each
// other met each other n^2 times.
class VizinhosDeElementos {
public:
    VizinhosDeElementos(const std::vector<const Elemento*>& elementos, double margem)
        : elementos_(elementos), original_(elementos.size()) {
        std::unordered_map<std::string, size_t> registros;
        std::vector<bool> filar(elementos.size(), true);
        for (size_t i = 0; i < elementos.size(); ++i) {
            original_[i] = i;
            const Elemento& e = *elementos[i];
            if (e.tipo != tipoReta) continue;
            std::string chave(5 * sizeof(double), '\0');
            const double campos[5] = {e.x, e.y, e.raio, e.inicio, e.fim};
            std::memcpy(chave.data(), campos, sizeof campos);
            const auto [lugar, novo] = registros.emplace(std::move(chave), i);
            if (novo) continue;
            original_[i] = lugar->second;
            repetidos_[lugar->second].push_back(i);
            filar[i] = false;
        }
        // Lines drawn across each other through one point, many of them,
        // are filed as a star of it: each meets there every other line of
        // the star but those along it, once for them all.
        indice_.indexar(elementos, margem, filar, true);
    }

    // The star of lines through one point that element i is filed in (see
    // IndicePorDirecoes::estrelaCruzada), and the lines repeated over i.
    const IndicePorDirecoes& indice() const { return indice_; }
    const std::vector<size_t>& repetidosDe(size_t i) const {
        static const std::vector<size_t> nenhum;
        const auto achado = repetidos_.find(i);
        return achado == repetidos_.end() ? nenhum : achado->second;
    }

    // The elements whose grown boxes may meet the box of element i (of a
    // repeated line, its first only); false when element i is a repeat, or
    // its box cannot be asked.
    bool vizinhos(size_t i, std::vector<size_t>& itens) {
        itens.clear();
        if (original_[i] != i || !IndicePorDirecoes::consultavel(*elementos_[i])) return false;
        // The lines of a star that leave its point in other directions than
        // this one meet it there only, where both end: they are one outline,
        // and cross nowhere apart from their ends.
        indice_.consultarElemento(i, [&](size_t k) { itens.push_back(k); }, [](double, double) {});
        return true;
    }

    // What was found of each first line copied to the lines repeated over
    // it: its crossings, each with every repeat of either element.
    void copiarParaRepetidos(Cruzamentos& r) const {
        if (repetidos_.empty()) return;
        const auto chave = [](int32_t tabela, int32_t numero) {
            return (static_cast<int64_t>(tabela) << 32) | static_cast<uint32_t>(numero);
        };
        std::unordered_map<int64_t, std::vector<int32_t>> copias;
        for (const auto& [primeiro, outros] : repetidos_) {
            const Elemento& e = *elementos_[primeiro];
            if (r.porOutros.count(e.nome.str()))
                for (const size_t k : outros) r.porOutros.insert(elementos_[k]->nome.str());
            std::vector<int32_t>& lista = copias[chave(0, e.numero)];
            for (const size_t k : outros) lista.push_back(elementos_[k]->numero);
        }
        const std::vector<int32_t> nenhuma;
        const size_t pares = r.pares.size();
        for (size_t p = 0; p < pares; ++p) {
            const Cruzamentos::Par par = r.pares[p];
            const auto achadoA = copias.find(chave(par.tabelaA, par.a));
            const auto achadoB = copias.find(chave(par.tabelaB, par.b));
            const std::vector<int32_t>& copiasA = achadoA == copias.end() ? nenhuma : achadoA->second;
            const std::vector<int32_t>& copiasB = achadoB == copias.end() ? nenhuma : achadoB->second;
            for (const int32_t a : copiasA) r.pares.push_back({par.tabelaA, a, par.tabelaB, par.b, par.x, par.y});
            for (const int32_t b : copiasB) r.pares.push_back({par.tabelaA, par.a, par.tabelaB, b, par.x, par.y});
            for (const int32_t a : copiasA)
                for (const int32_t b : copiasB) r.pares.push_back({par.tabelaA, a, par.tabelaB, b, par.x, par.y});
        }
    }

private:
    const std::vector<const Elemento*>& elementos_;
    std::vector<size_t> original_;
    std::unordered_map<size_t, std::vector<size_t>> repetidos_;
    IndicePorDirecoes indice_;
};

// The sweep of an arc from its start to its end, anticlockwise positive.
double varreduraDoArco(const Elemento& e) {
    const double volta = 2 * std::numbers::pi;
    if (e.raio >= 0) {
        const double d = std::fmod(std::fmod(e.fim - e.inicio, volta) + volta, volta);
        return d == 0 ? volta : d;
    }
    const double d = std::fmod(std::fmod(e.inicio - e.fim, volta) + volta, volta);
    return -(d == 0 ? volta : d);
}

// How many times a ray from (x, y), in a direction no drawing favours,
// crosses element e: the even-odd test of a point against an outline.
int32_t cruzesDoRaio(const Elemento& e, double x, double y) {
    const double dx = std::cos(0.9093), dy = std::sin(0.9093);
    if (e.tipo == tipoCirculo) {
        const double r = std::fabs(e.raio), ox = x - e.x, oy = y - e.y;
        const double b = ox * dx + oy * dy, c = ox * ox + oy * oy - r * r, disc = b * b - c;
        if (disc <= 0) return 0;
        int32_t n = 0;
        const double volta = 2 * std::numbers::pi, giro = varreduraDoArco(e);
        for (double t : {-b - std::sqrt(disc), -b + std::sqrt(disc)}) {
            if (t <= 0) continue;
            const double ang = std::atan2(oy + t * dy, ox + t * dx);
            const double u = giro > 0 ? std::fmod(std::fmod(ang - e.inicio, volta) + volta, volta)
                                      : std::fmod(std::fmod(e.inicio - ang, volta) + volta, volta);
            if (u <= std::fabs(giro)) ++n;
        }
        return n;
    }
    const Elemento a = pontoDe(1, e), b = pontoDe(2, e);
    const double ex = b.x - a.x, ey = b.y - a.y;
    const double den = dx * ey - dy * ex;
    if (den == 0) return 0;
    const double wx = a.x - x, wy = a.y - y;
    const double t = (wx * ey - wy * ex) / den, u = (wx * dy - wy * dx) / den;
    return t > 0 && u >= 0 && u < 1 ? 1 : 0;
}

// The outlines a drawn outline of many closed pieces stands for: where two
// outlines that were each drawn whole share a side (drawn once for each, or
// once for both), or only a corner, their ends meet in one drawn outline as
// OutlinesDesenhados joins them, with more than two ends at a corner. Each
// closed outline the user drew must still become a profile of its own, with
// its own area: a cut round both as one part would make one plate of two.
// The faces of the drawing's pieces as a plane graph (the ends within the
// joining tolerance one corner) are those outlines: each piece is walked
// both ways, at every corner turning to the next piece clockwise, so that
// each walk keeps its face on its left. The faces that turn anticlockwise
// enclose the parts; the one that turns clockwise is the outside; a face
// between a side and the same side drawn again encloses nothing. A piece
// drawn twice leaves a corner in one direction twice: the copies are set
// apart as if each lay a little further to the left of the piece's own way
// (from its lower end) than the one before, so that the faces they bound
// agree at both ends. Each outline drawn whole bounds its part with pieces
// of its own, so every piece bounds exactly one part. A drawing whose faces
// do not make such a plane graph (its corners and faces do not count up, a
// part's face passes a corner twice, a face of nothing is more than a side
// drawn twice), or where a piece bounds two parts or none, is left to the
// clean-up and the chaining, as before.
class FacesDesenhadas {
public:
    // One piece of a face: the element (its index in the list given) and
    // whether the face runs it from its start to its end.
    struct Lado {
        size_t elemento;
        bool direto;
    };

    FacesDesenhadas(const std::vector<const Elemento*>& elementos, const std::vector<size_t>& indices)
        : elementos_(elementos) {
        const size_t n = indices.size();
        std::unordered_map<size_t, size_t> local;
        for (size_t k = 0; k < n; ++k) {
            local.emplace(indices[k], k);
            const Elemento& e = *elementos[indices[k]];
            if (circuloCompleto(e) || (e.tipo == tipoCirculo && e.inicio == e.fim)) return;
        }
        // The corners: the ends within the joining tolerance of each other.
        std::vector<size_t> pai(2 * n);
        for (size_t k = 0; k < pai.size(); ++k) pai[k] = k;
        const auto raiz = [&pai](size_t k) {
            while (pai[k] != k) k = pai[k] = pai[pai[k]];
            return k;
        };
        // A corner is a set of ends each within the tolerance of another of
        // it. The ends are filed by cells half the tolerance wide: the ends
        // of one cell lie within the tolerance of each other and join at
        // once, and two cells' ends are weighed against each other only
        // while the cells are not yet of one corner, so that many ends about
        // one point (a pie's tips, drawn each a hair apart) join in the
        // time of their number, not of its square.
        agruparCantos(elementos, indices, pai, raiz);
        // Every end leaves its corner at an angle; the ends of a corner in
        // turn anticlockwise, ties apart as the class says.
        struct Braco {
            size_t ponta;  // 2 * local element + (end - 1)
            double angulo, curvatura, copia, virada = 0;
        };
        std::unordered_map<size_t, std::vector<Braco>> cantos;
        for (size_t k = 0; k < n; ++k) {
            const Elemento& e = *elementos[indices[k]];
            const Elemento a = pontoDe(1, e), b = pontoDe(2, e);
            // The piece's own way: from its lower end, along the axis it
            // runs most along.
            const bool deA = std::fabs(b.x - a.x) >= std::fabs(b.y - a.y) ? a.x < b.x : a.y < b.y;
            for (int32_t qual : {1, 2}) {
                const Elemento& p = qual == 1 ? a : b;
                Braco braco{2 * k + static_cast<size_t>(qual - 1), direcaoDoElementoEm(e, p.x, p.y), 0, 0};
                if (e.tipo == tipoCirculo) {
                    const double r = std::fabs(e.raio);
                    const double cruz = std::cos(braco.angulo) * (e.y - p.y) - std::sin(braco.angulo) * (e.x - p.x);
                    braco.curvatura = r > 0 ? (cruz > 0 ? 1 : -1) / r : 0;
                }
                braco.copia = ((qual == 1) == deA ? 1.0 : -1.0) * static_cast<double>(k + 1);
                cantos[raiz(braco.ponta)].push_back(braco);
            }
        }
        // A piece that runs along another from a corner and ends on it (a
        // smaller square against a larger one, their bottoms in line) lies
        // on the side its outline turns to at its far end, where it meets
        // one piece only: the turn taken there, left positive.
        {
            std::vector<double> anguloDe(2 * n, 0);
            std::vector<size_t> bracosNoCanto(2 * n, 0);
            for (const auto& [canto, bracos] : cantos)
                for (const Braco& braco : bracos) anguloDe[braco.ponta] = braco.angulo, bracosNoCanto[braco.ponta] = bracos.size();
            for (auto& [canto, bracos] : cantos)
                for (Braco& braco : bracos) {
                    const size_t longe = braco.ponta ^ 1;
                    if (bracosNoCanto[longe] != 2) continue;
                    const std::vector<Braco>& la = cantos[raiz(longe)];
                    const Braco& seguinte = la[0].ponta == longe ? la[1] : la[0];
                    braco.virada = std::remainder(seguinte.angulo - (anguloDe[longe] + std::numbers::pi), 2 * std::numbers::pi);
                }
        }
        proximo_.assign(2 * n, 0);
        constexpr double mesmoAngulo = 1e-7;
        for (auto& [canto, bracos] : cantos) {
            std::sort(bracos.begin(), bracos.end(), [](const Braco& x, const Braco& y) { return x.angulo < y.angulo; });
            // Runs of one direction (round past the half turn too) in order
            // of their bend, then of the copies.
            const size_t m = bracos.size();
            // A run across the half turn is brought together first.
            size_t inicio = 0;
            if (m > 1 && bracos[0].angulo + 2 * std::numbers::pi - bracos[m - 1].angulo < mesmoAngulo) {
                for (inicio = 1; inicio < m && bracos[inicio].angulo - bracos[inicio - 1].angulo < mesmoAngulo;) ++inicio;
                if (inicio == m) inicio = 0;
            }
            std::rotate(bracos.begin(), bracos.begin() + static_cast<std::ptrdiff_t>(inicio), bracos.end());
            for (size_t de = 0; de < m;) {
                size_t ate = de + 1;
                while (ate < m && std::fabs(std::remainder(bracos[ate].angulo - bracos[ate - 1].angulo, 2 * std::numbers::pi)) < mesmoAngulo)
                    ++ate;
                std::sort(bracos.begin() + static_cast<std::ptrdiff_t>(de), bracos.begin() + static_cast<std::ptrdiff_t>(ate),
                          [](const Braco& x, const Braco& y) {
                              if (x.curvatura != y.curvatura) return x.curvatura < y.curvatura;
                              return x.virada != y.virada ? x.virada < y.virada : x.copia < y.copia;
                          });
                de = ate;
            }
            // Arriving along an end, the walk leaves by the end before it
            // anticlockwise: the next one clockwise.
            for (size_t i = 0; i < m; ++i) proximo_[bracos[i].ponta] = bracos[(i + m - 1) % m].ponta;
        }
        // The walks: leaving by end `ponta`, along its element to the other
        // end, then on by proximo_ of that end.
        std::vector<bool> andada(2 * n, false);
        // How many part faces each element bounds, and whether it bounds
        // the outside.
        std::vector<uint8_t> emPartes(n, 0);
        std::vector<bool> porFora(n, false);
        size_t negativas = 0, faces = 0;
        bool foraSimples = false;
        for (size_t saida = 0; saida < 2 * n; ++saida) {
            if (andada[saida]) continue;
            std::vector<Lado> face;
            std::vector<size_t> locais;
            std::unordered_set<size_t> cantosDaFace;
            bool passaDuasVezes = false;
            double area = 0, perimetro = 0;
            for (size_t ponta = saida; !andada[ponta];) {
                andada[ponta] = true;
                const size_t k = ponta / 2;
                const bool direto = ponta % 2 == 0;
                face.push_back({indices[k], direto});
                locais.push_back(k);
                if (!cantosDaFace.insert(raiz(ponta)).second) passaDuasVezes = true;
                area += areaDoLado(*elementos[indices[k]], direto);
                perimetro += medirComprimentoDoElemento(*elementos[indices[k]]);
                ponta = proximo_[ponta ^ 1];
            }
            ++faces;
            // A face thinner than the joining tolerance encloses nothing.
            if (std::fabs(area) <= toleranciaSistema * perimetro) {
                if (face.size() != 2) return;
                continue;
            }
            if (area < 0) {
                ++negativas;
                foraSimples = !passaDuasVezes;
                for (const size_t k : locais) porFora[k] = true;
                continue;
            }
            if (passaDuasVezes) return;
            for (const size_t k : locais) {
                ++emPartes[k];
                facesDoElemento_.emplace(indices[k], faces_.size());
            }
            faces_.push_back(std::move(face));
        }
        // One outside, and corners, pieces and faces as a connected plane
        // graph counts them.
        if (negativas != 1 || cantos.size() + faces != n + 2) return;
        valida_ = true;
        // Each piece bounds one part: each outline was drawn whole.
        partes_ = std::all_of(emPartes.begin(), emPartes.end(), [](uint8_t k) { return k == 1; });
        // Or each piece bounds one part and the outside, or two parts (drawn
        // once between them, as a divider), and the outside's walk passes
        // no corner twice: one outline with lines inside it.
        if (partes_ || !foraSimples) return;
        std::vector<size_t> divisorias;
        for (size_t k = 0; k < n; ++k) {
            if (emPartes[k] == 2 && !porFora[k]) divisorias.push_back(k);
            else if (!(emPartes[k] == 1 && porFora[k])) return;
        }
        // Those that meet at a corner inside are one line (a cross, a bend
        // line drawn in pieces), named once.
        std::unordered_map<size_t, size_t> grupoDoCanto;
        std::vector<size_t> grupo(divisorias.size());
        for (size_t d = 0; d < divisorias.size(); ++d) grupo[d] = d;
        const auto chefe = [&grupo](size_t d) {
            while (grupo[d] != d) d = grupo[d] = grupo[grupo[d]];
            return d;
        };
        for (size_t d = 0; d < divisorias.size(); ++d)
            for (const size_t ponta : {2 * divisorias[d], 2 * divisorias[d] + 1}) {
                const auto [lugar, novo] = grupoDoCanto.emplace(raiz(ponta), d);
                if (!novo) grupo[chefe(d)] = chefe(lugar->second);
            }
        std::unordered_map<size_t, size_t> linhaDoGrupo;
        for (size_t d = 0; d < divisorias.size(); ++d) {
            const auto [lugar, novo] = linhaDoGrupo.emplace(chefe(d), divisorias_.size());
            if (novo) divisorias_.emplace_back();
            divisorias_[lugar->second].push_back(indices[divisorias[d]]);
        }
    }

    bool valida() const { return valida_; }
    // Whether each piece bounds one part: each part's face is an outline
    // drawn whole.
    bool partes() const { return valida_ && partes_; }
    // The faces that enclose parts.
    const std::vector<std::vector<Lado>>& faces() const { return faces_; }
    // Where the pieces drawn once between two parts are lines inside one
    // outline (a divider, a bend line from corner to corner, a diameter ending on
    // its circle): those pieces, the ones that meet inside as one line;
    // none else.
    const std::vector<std::vector<size_t>>& divisorias() const { return divisorias_; }

    // Whether (x, y), a point near element `elemento`, lies inside a part's
    // face that element bounds: a ray in a direction no drawing favours
    // crosses the face's sides an odd number of times.
    bool dentro(size_t elemento, double x, double y) const {
        const auto [de, ate] = facesDoElemento_.equal_range(elemento);
        for (auto f = de; f != ate; ++f) {
            const std::vector<Lado>& face = faces_[f->second];
            int32_t cruzes = 0;
            for (const Lado& lado : face) cruzes += cruzesDoRaio(*elementos_[lado.elemento], x, y);
            if (cruzes % 2 == 1) return true;
        }
        return false;
    }

private:
    // Joins in `pai` the ends (2 k + end - 1, k an index into `indices`)
    // that lie within the joining tolerance of each other, as the corners
    // their chains of such pairs make; an end at a point no cell can hold
    // stays alone.
    template <class Raiz>
    static void agruparCantos(const std::vector<const Elemento*>& elementos, const std::vector<size_t>& indices,
                              std::vector<size_t>& pai, Raiz& raiz) {
        struct Ponta {
            int64_t cx, cy;
            double x, y;
            size_t ponta;
        };
        const double tolerancia = toleranciaSistema;
        const double lado = std::max(tolerancia, 1e-9) / 2 * (1 + 1e-9);
        std::vector<Ponta> pontas;
        pontas.reserve(2 * indices.size());
        for (size_t k = 0; k < indices.size(); ++k)
            for (int32_t qual : {1, 2}) {
                const Elemento p = pontoDe(qual, *elementos[indices[k]]);
                if (!OutlinesDesenhados::noIndice(p.x, p.y)) continue;
                const double cx = std::floor(p.x / lado), cy = std::floor(p.y / lado);
                if (!(std::fabs(cx) < 4e18 && std::fabs(cy) < 4e18)) continue;
                pontas.push_back({static_cast<int64_t>(cx), static_cast<int64_t>(cy), p.x, p.y,
                                  2 * k + static_cast<size_t>(qual - 1)});
            }
        const auto antes = [](const Ponta& a, const Ponta& b) { return a.cx != b.cx ? a.cx < b.cx : a.cy < b.cy; };
        std::sort(pontas.begin(), pontas.end(), [&](const Ponta& a, const Ponta& b) {
            return antes(a, b) || (!antes(b, a) && a.ponta < b.ponta);
        });
        const auto unir = [&](size_t a, size_t b) { pai[raiz(a)] = raiz(b); };
        // Each cell's run of the list: its ends lie within half the
        // tolerance times the square root of two of each other.
        std::vector<std::pair<size_t, size_t>> celulas;
        for (size_t de = 0; de < pontas.size();) {
            size_t ate = de + 1;
            while (ate < pontas.size() && !antes(pontas[de], pontas[ate])) ++ate;
            for (size_t i = de + 1; i < ate; ++i) unir(pontas[i].ponta, pontas[de].ponta);
            celulas.emplace_back(de, ate);
            de = ate;
        }
        // Cells up to two apart on each axis may hold ends within the
        // tolerance; each pair of cells weighed once, from the lesser.
        for (const auto& [de, ate] : celulas) {
            const Ponta& p = pontas[de];
            for (int64_t dx = 0; dx <= 2; ++dx)
                for (int64_t dy = -2; dy <= 2; ++dy) {
                    if (dx == 0 && dy <= 0) continue;
                    const Ponta chave{p.cx + dx, p.cy + dy, 0, 0, 0};
                    auto q = std::lower_bound(pontas.begin(), pontas.end(), chave, antes);
                    if (q == pontas.end() || antes(chave, *q)) continue;
                    if (raiz(q->ponta) == raiz(p.ponta)) continue;
                    bool juntas = false;
                    for (auto r = q; r != pontas.end() && !antes(chave, *r) && !juntas; ++r)
                        for (size_t i = de; i < ate && !juntas; ++i)
                            if (std::hypot(pontas[i].x - r->x, pontas[i].y - r->y) <= tolerancia) juntas = true;
                    if (juntas) unir(q->ponta, p.ponta);
                }
        }
    }

    // The area a face's walk sweeps along one piece: the chord's and, for
    // an arc, the segment between chord and arc.
    static double areaDoLado(const Elemento& e, bool direto) {
        const Elemento a = pontoDe(1, e), b = pontoDe(2, e);
        double area = (a.x * b.y - b.x * a.y) / 2;
        if (e.tipo == tipoCirculo) {
            const double r = std::fabs(e.raio), giro = varreduraDoArco(e);
            area += r * r / 2 * (giro - std::sin(giro));
        }
        return direto ? area : -area;
    }
    const std::vector<const Elemento*>& elementos_;
    std::vector<size_t> proximo_;
    std::vector<std::vector<Lado>> faces_;
    std::vector<std::vector<size_t>> divisorias_;
    std::unordered_multimap<size_t, size_t> facesDoElemento_;
    bool valida_ = false, partes_ = false;
};

// Where a and b, which lie along each other (sobrepostos), share their
// stretch: the middle of it, a unit normal there and its length.
bool meioDoTrechoComum(const Elemento& a, const Elemento& b, double& mx, double& my, double& nx, double& ny,
                       double& comum) {
    if (a.tipo == tipoReta) {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        obterCoordenadasDoElemento(1, b, x1, y1);
        obterCoordenadasDoElemento(2, b, x2, y2);
        const double u1 = x1 * a.y + y1 * a.x, u2 = x2 * a.y + y2 * a.x;
        const double de = std::max(std::min(a.inicio, a.fim), std::min(u1, u2));
        const double ate = std::min(std::max(a.inicio, a.fim), std::max(u1, u2));
        const double u = (de + ate) / 2;
        comum = ate - de;
        mx = a.raio * a.x + u * a.y;
        my = -a.raio * a.y + u * a.x;
        nx = a.x;
        ny = -a.y;
        return comum > 0;
    }
    if (a.tipo != tipoCirculo || b.tipo != tipoCirculo) return false;
    const auto faixa = [](const Elemento& e) {
        return std::pair{std::min(e.inicio, e.fim), std::max(e.inicio, e.fim)};
    };
    const auto [a0, a1] = faixa(a);
    const auto [b0, b1] = faixa(b);
    double melhor = 0, meio = 0;
    for (int32_t volta = -2; volta <= 2; ++volta) {
        const double d = volta * 2 * std::numbers::pi;
        const double de = std::max(a0, b0 + d), ate = std::min(a1, b1 + d);
        if (ate - de > melhor) melhor = ate - de, meio = (de + ate) / 2;
    }
    const double r = std::fabs(a.raio);
    comum = melhor * r;
    nx = std::cos(meio);
    ny = std::sin(meio);
    mx = a.x + r * nx;
    my = a.y + r * ny;
    return comum > 0;
}

// The least box round element e: a line's ends; an arc's ends and the
// points of its sweep farthest along either axis (a flat arc of a huge
// radius keeps a small box).
CaixaIndice caixaDoElemento(const Elemento& e) {
    const Elemento a = pontoDe(1, e), b = pontoDe(2, e);
    CaixaIndice c{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    if (e.tipo != tipoCirculo) return c;
    const double r = std::fabs(e.raio), giro = varreduraDoArco(e), volta = 2 * std::numbers::pi;
    for (int32_t quarto = 0; quarto < 4; ++quarto) {
        const double angulo = quarto * std::numbers::pi / 2;
        const double u = giro > 0 ? std::fmod(std::fmod(angulo - e.inicio, volta) + volta, volta)
                                  : std::fmod(std::fmod(e.inicio - angulo, volta) + volta, volta);
        if (!circuloCompleto(e) && u > std::fabs(giro)) continue;
        const double x = e.x + r * std::cos(angulo), y = e.y + r * std::sin(angulo);
        c = {std::min(c.xMin, x), std::min(c.yMin, y), std::max(c.xMax, x), std::max(c.yMax, y)};
    }
    return c;
}

// A point of element e at fraction t of the way from its start to its end
// (of its sweep, for an arc).
Elemento pontoAoLongo(const Elemento& e, double t) {
    Elemento p;
    p.tipo = tipoPonto;
    if (e.tipo == tipoCirculo) {
        const double r = std::fabs(e.raio), a = e.inicio + t * varreduraDoArco(e);
        p.x = e.x + r * std::cos(a);
        p.y = e.y + r * std::sin(a);
        return p;
    }
    const Elemento a = pontoDe(1, e), b = pontoDe(2, e);
    p.x = a.x + t * (b.x - a.x);
    p.y = a.y + t * (b.y - a.y);
    return p;
}

// The points of element e that can lie deepest in the outline of x, or
// farthest out of it, where the two come near each other (besides e's ends
// and points all along it, taken once for all its x): points along the
// stretch beside x's box, the
// foot on a line e of the centre of an arc x or of the ends of a line x,
// and the points of an arc e that lie farthest towards or away from x (its
// normal, for a line; its centre, for an arc). Between them the distance
// to x's outline changes too little to pass the tolerance unseen.
template <typename F>
void pontosDeProfundidade(const Elemento& e, const Elemento& x, double margem, F&& f) {
    constexpr int32_t amostras = 8;
    const CaixaIndice caixa = caixaDoElemento(x);
    const double x0 = caixa.xMin - margem, y0 = caixa.yMin - margem, x1 = caixa.xMax + margem, y1 = caixa.yMax + margem;
    if (e.tipo != tipoCirculo) {
        const Elemento a = pontoDe(1, e), b = pontoDe(2, e);
        const double dx = b.x - a.x, dy = b.y - a.y;
        // The stretch of e inside x's box (clipped as Liang and Barsky do).
        double t0 = 0, t1 = 1;
        const auto recortar = [&t0, &t1](double p, double q) {
            if (p == 0) return q >= 0;
            const double r = q / p;
            if (p < 0) t0 = std::max(t0, r);
            else t1 = std::min(t1, r);
            return t0 <= t1;
        };
        if (recortar(-dx, a.x - x0) && recortar(dx, x1 - a.x) && recortar(-dy, a.y - y0) && recortar(dy, y1 - a.y))
            for (int32_t k = 0; k <= amostras; ++k) f(pontoAoLongo(e, t0 + (t1 - t0) * k / amostras));
        const double c2 = dx * dx + dy * dy;
        const auto pe = [&](double px, double py) {
            if (c2 > 0) f(pontoAoLongo(e, std::clamp(((px - a.x) * dx + (py - a.y) * dy) / c2, 0.0, 1.0)));
        };
        if (x.tipo == tipoCirculo) {
            pe(x.x, x.y);
        } else {
            const Elemento xa = pontoDe(1, x), xb = pontoDe(2, x);
            pe(xa.x, xa.y);
            pe(xb.x, xb.y);
        }
        return;
    }
    const double giro = varreduraDoArco(e), volta = 2 * std::numbers::pi;
    const auto noArco = [&](double angulo) {
        const double u = giro > 0 ? std::fmod(std::fmod(angulo - e.inicio, volta) + volta, volta)
                                  : std::fmod(std::fmod(e.inicio - angulo, volta) + volta, volta);
        if (u <= std::fabs(giro)) f(pontoAoLongo(e, u / std::fabs(giro)));
    };
    double angulo = 0;
    if (x.tipo == tipoCirculo) {
        if (x.x == e.x && x.y == e.y) return;
        angulo = std::atan2(x.y - e.y, x.x - e.x);
    } else {
        const Elemento a = pontoDe(1, x), b = pontoDe(2, x);
        angulo = std::atan2(b.x - a.x, -(b.y - a.y));
    }
    noArco(angulo);
    noArco(angulo + std::numbers::pi);
    // The sweep beside x's box, thickly.
    const double r = std::fabs(e.raio);
    const double ax = std::clamp(e.x, x0, x1), ay = std::clamp(e.y, y0, y1);
    if (std::hypot(ax - e.x, ay - e.y) > r) return;
    for (int32_t k = 0; k <= 4 * amostras; ++k) {
        const Elemento p = pontoAoLongo(e, static_cast<double>(k) / (4 * amostras));
        if (p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1) f(p);
    }
}

// Whether two closed outlines as drawn, each one simple loop, overlap by a
// sliver: the points of one lie both inside the other and outside it,
// farther than the geometric tolerance from it each way. Two outlines that
// only touch (along a side or part of one, at a corner from outside) have
// no point of either inside the other; one inside the other, however near
// its outline, has no point outside it. An outline that reaches into
// another by less than the joining tolerance is found so by none of the
// crossings of their elements (a corner that pokes through a side has both
// its sides on the side's far side): it is weighed here, on the pairs of
// their elements that come within the joining tolerance (`pares`, an
// element of a and one of b). The distance of a point to the other outline
// is taken to the other's elements in those pairs whose boxes lie within
// twice the tolerance of it: any nearer than the tolerance is among them;
// which side it lies on, by the even-odd test against the other outline
// (`localA`, `localB`: each outline's point location, its joints closed,
// built once for all the outlines it is weighed against).
bool sobrepostosPorUmaLasca(const std::vector<const Elemento*>& elementos, const LocalizacaoDePontos& localA,
                            const LocalizacaoDePontos& localB, const std::vector<std::pair<size_t, size_t>>& pares) {
    const double tol = toleranciaGeometrica;
    for (const bool deA : {true, false}) {
        const LocalizacaoDePontos& outro = deA ? localB : localA;
        // The other's elements near each element, by the element; those
        // elements filed by their boxes.
        std::vector<std::pair<size_t, size_t>> vizinhos;
        vizinhos.reserve(pares.size());
        for (const auto& [a, b] : pares) vizinhos.emplace_back(deA ? a : b, deA ? b : a);
        std::sort(vizinhos.begin(), vizinhos.end());
        vizinhos.erase(std::unique(vizinhos.begin(), vizinhos.end()), vizinhos.end());
        std::vector<size_t> perto;
        for (const auto& v : vizinhos) perto.push_back(v.second);
        std::sort(perto.begin(), perto.end());
        perto.erase(std::unique(perto.begin(), perto.end()), perto.end());
        std::vector<CaixaIndice> caixas;
        for (const size_t k : perto) caixas.push_back(caixaDoElemento(*elementos[k]));
        IndiceCaixas indice(caixas);
        bool dentro = false, fora = false;
        const auto medir = [&](const Elemento& p) {
            if (dentro && fora) return;
            double menor = std::numeric_limits<double>::infinity();
            indice.consultar({p.x - 2 * tol, p.y - 2 * tol, p.x + 2 * tol, p.y + 2 * tol}, [&](int32_t k) {
                menor = std::min(menor, calcularDistanciaEntreTrechos(p, *elementos[perto[static_cast<size_t>(k)]]));
            });
            if (!(menor > tol)) return;
            const int32_t onde = outro.localizarParidade(p.x, p.y);
            if (onde != 0) (onde > 0 ? dentro : fora) = true;
        };
        for (size_t de = 0; de < vizinhos.size();) {
            size_t ate = de;
            while (ate < vizinhos.size() && vizinhos[ate].first == vizinhos[de].first) ++ate;
            const Elemento& e = *elementos[vizinhos[de].first];
            constexpr int32_t amostras = 8;
            for (int32_t k = 0; k <= amostras; ++k) medir(pontoAoLongo(e, static_cast<double>(k) / amostras));
            for (size_t k = de; k < ate; ++k) pontosDeProfundidade(e, *elementos[vizinhos[k].second], toleranciaSistema, medir);
            if (dentro && fora) return true;
            de = ate;
        }
    }
    return false;
}

Cruzamentos elementosCruzados() {
    Cruzamentos resultado;
    const Documento& d = documentoAtual;
    // The selectable elements, in the grid's order (lines, then circles).
    std::vector<const Elemento*> elementos;
    for (const auto* tabela : {&d.tabelaLinhas, &d.tabelaCirculos}) {
        const int32_t ultimo = tabela == &d.tabelaLinhas ? d.numLinhas : d.numCirculos;
        for (int32_t i = 1; i <= ultimo && static_cast<size_t>(i) < tabela->size(); ++i) {
            const Elemento& e = (*tabela)[static_cast<size_t>(i)];
            if ((e.tipo != tipoReta && e.tipo != tipoCirculo) || e.numero <= 0 || !testarElementoSelecionavel(e)) continue;
            elementos.push_back(&e);
        }
    }
    if (elementos.empty()) return resultado;
    OutlinesDesenhados outlines(elementos);
    // Grown by the joining tolerance: a corner that lies on another
    // outline's side within it touches or crosses that side.
    VizinhosDeElementos vizinhos(elementos, toleranciaSistema);
    std::vector<size_t> perto;
    // The faces of the closed outlines as drawn, made when first asked.
    std::unordered_map<size_t, std::vector<size_t>> membros;
    for (size_t i = 0; i < elementos.size(); ++i)
        if (!outlines.aberto(i)) membros[outlines.representante(i)].push_back(i);
    std::unordered_map<size_t, std::unique_ptr<FacesDesenhadas>> facesPorOutline;
    const auto facesDe = [&](size_t r) -> const FacesDesenhadas& {
        std::unique_ptr<FacesDesenhadas>& f = facesPorOutline[r];
        if (!f) f = std::make_unique<FacesDesenhadas>(elementos, membros[r]);
        return *f;
    };
    // Whether elements i and j, of closed outlines that lie along each
    // other, have those outlines' parts on either side of the stretch they
    // share: a point a little off its middle either way lies in one part.
    std::unordered_set<size_t> encostados;
    const auto tocamPorFora = [&](size_t i, size_t j) {
        if (outlines.aberto(i) || outlines.aberto(j) || outlines.fino(i) || outlines.fino(j)) return false;
        double mx = 0, my = 0, nx = 0, ny = 0, comum = 0;
        if (!meioDoTrechoComum(*elementos[i], *elementos[j], mx, my, nx, ny, comum)) return false;
        const FacesDesenhadas& fa = facesDe(outlines.representante(i));
        const FacesDesenhadas& fb = facesDe(outlines.representante(j));
        if (!fa.partes() || !fb.partes()) return false;
        const double d = std::min(comum / 4, 0.05);
        const bool aMais = fa.dentro(i, mx + d * nx, my + d * ny), aMenos = fa.dentro(i, mx - d * nx, my - d * ny);
        const bool bMais = fb.dentro(j, mx + d * nx, my + d * ny), bMenos = fb.dentro(j, mx - d * nx, my - d * ny);
        return aMais != aMenos && bMais != bMenos && aMais != bMais;
    };
    const auto emendados = [](const Elemento& a, const Elemento& b) {
        for (int32_t i : {1, 2})
            for (int32_t j : {1, 2})
                if (distanciaPontos(pontoDe(i, a), pontoDe(j, b)) <= toleranciaSistema) return true;
        return false;
    };
    std::unordered_set<size_t> outlinesQueSeCruzam;
    // The simple loops of the closed outlines: an outline with no fork, no
    // corner of more than two ends and nothing finer than the joining
    // tolerance is one; one whose corners meet others within the joining
    // tolerance but not exactly (two parts drawn each whole, a corner of
    // one a hair inside the other) is the loops its ends close exactly,
    // where each end meets exactly one other. Each element's loop (its
    // outline's representative, or the number of elements and more for a
    // loop of a joined outline), or none.
    constexpr size_t semLaco = static_cast<size_t>(-1);
    std::vector<size_t> lacoDe(elementos.size(), semLaco);
    std::unordered_map<size_t, std::vector<size_t>> membrosDoLaco;
    std::unordered_map<size_t, std::vector<size_t>> lacosDoOutline;
    // Whether every end of the outline meets another of its ends exactly:
    // the even-odd test a loop is weighed by counts a ray through a miss
    // between two pieces (an imported drawing's pieces joined within the
    // joining tolerance) wrongly, and a neighbour well clear of it would be
    // taken as overlapping it.
    const auto fechaExato = [&](const std::vector<size_t>& indices) {
        for (const size_t i : indices) {
            const Elemento& e = *elementos[i];
            if (circuloCompleto(e)) continue;
            for (const int32_t qual : {1, 2}) {
                const Elemento p = pontoDe(qual, e);
                bool achou = false;
                outlines.pontasPerto(p.x, p.y, [&](size_t m, int32_t q) {
                    if (achou || (m == i && q == qual)) return;
                    if (distanciaPontos(p, pontoDe(q, *elementos[m])) <= toleranciaGeometrica) achou = true;
                });
                if (!achou) return false;
            }
        }
        return true;
    };
    for (const auto& [r, indices] : membros) {
        if (!outlines.fino(r) && !outlines.cantoDeMuitas(r)) {
            if (!fechaExato(indices)) continue;
            for (const size_t i : indices) lacoDe[i] = r;
            membrosDoLaco[r] = indices;
            continue;
        }
        std::unordered_map<size_t, size_t> local;
        for (size_t k = 0; k < indices.size(); ++k) local.emplace(indices[k], k);
        std::vector<size_t> pai(indices.size());
        for (size_t k = 0; k < pai.size(); ++k) pai[k] = k;
        const auto raiz = [&pai](size_t k) {
            while (pai[k] != k) k = pai[k] = pai[pai[k]];
            return k;
        };
        bool lacos = true;
        for (size_t k = 0; k < indices.size() && lacos; ++k) {
            const Elemento& e = *elementos[indices[k]];
            if (circuloCompleto(e)) continue;
            for (const int32_t qual : {1, 2}) {
                const Elemento p = pontoDe(qual, e);
                int32_t exatas = 0;
                outlines.pontasPerto(p.x, p.y, [&](size_t m, int32_t q) {
                    if ((m == indices[k] && q == qual) || !local.count(m)) return;
                    if (distanciaPontos(p, pontoDe(q, *elementos[m])) > toleranciaGeometrica) return;
                    ++exatas;
                    pai[raiz(k)] = raiz(local.at(m));
                });
                if (exatas != 1) lacos = false;
            }
        }
        if (!lacos) continue;
        for (size_t k = 0; k < indices.size(); ++k) {
            const size_t id = elementos.size() + indices[raiz(k)];
            lacoDe[indices[k]] = id;
            std::vector<size_t>& m = membrosDoLaco[id];
            if (m.empty()) lacosDoOutline[r].push_back(id);
            m.push_back(indices[k]);
        }
        if (lacosDoOutline[r].size() < 2) {
            for (const size_t id : lacosDoOutline[r]) membrosDoLaco.erase(id);
            for (const size_t i : indices) lacoDe[i] = semLaco;
            lacosDoOutline.erase(r);
        }
    }
    // The pairs of elements of two loops that come near each other, by the
    // pair of loops (the lesser first, its element first).
    std::map<std::pair<size_t, size_t>, std::vector<std::pair<size_t, size_t>>> paresDeLacos;
    // The pairs of loops that run along each other.
    std::set<std::pair<size_t, size_t>> aoLongoDe;
    // The outlines whose loops overlap another's along their sides, or each
    // other (loops of one joined outline): each loop is chained by itself,
    // and named; the clean-up would merge the stretches along each other
    // into one outline of the two, or make a plate of a part and its
    // neighbour.
    std::unordered_set<size_t> lacosSobrepostos;
    // The outlines of elements i and j at a crossing, each marked with what
    // the other is; every element of theirs takes the mark below, since the
    // clean-up may merge the elements that lie along each other into one of
    // either outline, or join the others into a new chain.
    std::unordered_map<size_t, uint8_t> outrosPorOutline;
    const auto marcarOutros = [&](size_t i, size_t j) {
        outrosPorOutline[outlines.representante(i)] |= outlines.aberto(j) ? Cruzamentos::outraAberta : Cruzamentos::outraFechada;
        outrosPorOutline[outlines.representante(j)] |= outlines.aberto(i) ? Cruzamentos::outraAberta : Cruzamentos::outraFechada;
    };
    // The directions in which the elements of outline `r` that end at p
    // leave it; false unless exactly two do (a loose end touches, a fork
    // is said apart).
    const auto bracos = [&](size_t r, const Elemento& p, std::array<double, 2>& direcoes) {
        int32_t n = 0;
        bool mais = false;
        outlines.pontasPerto(p.x, p.y, [&](size_t k, int32_t) {
            if (outlines.representante(k) != r) return;
            if (n < 2) direcoes[static_cast<size_t>(n)] = direcaoDoElementoEm(*elementos[k], p.x, p.y);
            else mais = true;
            ++n;
        });
        return n == 2 && !mais;
    };
    // Whether the two sides of outline r's corner p lie either side of the
    // circle or arc x (away from its ends): each side's own points tell
    // (ladoDoCirculo).
    const auto partidosPeloCirculo = [&](size_t r, const Elemento& p, const Elemento& x) {
        int32_t n = 0;
        std::array<int32_t, 2> lados{};
        outlines.pontasPerto(p.x, p.y, [&](size_t k, int32_t qual) {
            if (outlines.representante(k) != r) return;
            if (n < 2) lados[static_cast<size_t>(n)] = ladoDoCirculo(*elementos[k], qual, x);
            ++n;
        });
        return n == 2 && lados[0] != 0 && lados[1] != 0 && lados[0] != lados[1];
    };
    // A corner p of element i's outline lying on element j of another: the
    // two cross there when j's outline parts the corner's two sides (both
    // ways along j where p lies inside it, else the sides of j's own corner).
    // On it means within the geometric tolerance: a corner drawn on another
    // outline lies there exactly, and the sides of one that only comes near
    // it (an ellipse's pieces within the joining tolerance of an arc) part
    // nothing that the directions could tell.
    const auto cruzaNaQuina = [&](size_t i, int32_t qual, size_t j) {
        const Elemento& e = *elementos[i];
        const Elemento& x = *elementos[j];
        if (circuloCompleto(e)) return false;
        const Elemento p = pontoDe(qual, e);
        double distancia = 0;
        if (!testarPontoNoElemento(toleranciaGeometrica, p, x, distancia) || std::fabs(distancia) > toleranciaGeometrica)
            return false;
        const size_t a = outlines.representante(i), b = outlines.representante(j);
        std::array<double, 2> deA{}, deB{};
        if (!bracos(a, p, deA)) return false;
        if (x.tipo == tipoCirculo && longeDasPontas(p, x)) return partidosPeloCirculo(a, p, x);
        if (longeDasPontas(p, x)) {
            Elemento pe;
            projetarPontoNoElemento(p, x, pe);
            deB = {direcaoDoElementoEm(x, pe.x, pe.y), direcaoDoElementoEm(x, pe.x, pe.y, -1)};
        } else if (!bracos(b, p, deB)) {
            return false;
        }
        return cruzamNoPonto(deA, deB);
    };
    // Where elements i and j of two outlines cross at s within the joining
    // tolerance of an end of i (its corner p, off j by more than the
    // geometric tolerance, so that cruzaNaQuina does not weigh it): the
    // outlines cross there when j parts the corner's two sides, one on
    // either side of it (a corner that only pokes through j within the
    // tolerance has both its sides on j's far side). A flattened curve's
    // short pieces put one of their corners that near most of the points
    // where they cross another outline.
    // Whether element i, which passes into the whole circle j no deeper than
    // the tolerance, ends inside it at a corner whose other side runs on well
    // inside (its middle deeper than the tolerance): the outline does not
    // dip into the circle there but goes in, a side nearly along the circle
    // (a rectangle's side at the end of a diameter drawn a hair short).
    const auto entraPelaPonta = [&](size_t i, size_t j) {
        const Elemento& e = *elementos[i];
        const Elemento& x = *elementos[j];
        // Only a whole circle has an inside of its own: a line that ends
        // inside the circle of an arc (a fillet's) may lie anywhere.
        if (!circuloCompleto(x) || circuloCompleto(e) || outlines.aberto(i)) return false;
        const size_t r = outlines.representante(i);
        const double raio = std::fabs(x.raio);
        for (const int32_t qual : {1, 2}) {
            const Elemento p = pontoDe(qual, e);
            if (std::hypot(p.x - x.x, p.y - x.y) - raio >= -toleranciaGeometrica) continue;
            bool dentro = false;
            outlines.pontasPerto(p.x, p.y, [&](size_t k, int32_t) {
                if (k == i || outlines.representante(k) != r) return;
                Elemento meio;
                obterPontoDoElemento(3, *elementos[k], meio);
                if (std::hypot(meio.x - x.x, meio.y - x.y) - raio < -toleranciaSistema) dentro = true;
            });
            if (dentro) return true;
        }
        return false;
    };
    // Set where cruzaJuntoAQuina found a corner's sides parted by a circle:
    // the sides themselves showed it, and how far the carriers pass into
    // each other (a side nearly along the circle, a corner a hair inside a
    // circle drawn through it) adds nothing.
    bool decididoPeloCirculo = false;
    const auto cruzaJuntoAQuina = [&](size_t i, size_t j, const Elemento& s) {
        const Elemento& e = *elementos[i];
        const Elemento& x = *elementos[j];
        if (circuloCompleto(e)) return false;
        for (const int32_t qual : {1, 2}) {
            const Elemento p = pontoDe(qual, e);
            if (distanciaPontos(p, s) > toleranciaSistema) continue;
            std::array<double, 2> deA{}, deB{};
            if (!bracos(outlines.representante(i), p, deA)) return false;
            if (x.tipo == tipoCirculo && longeDasPontas(s, x)) {
                decididoPeloCirculo = partidosPeloCirculo(outlines.representante(i), p, x);
                return decididoPeloCirculo;
            }
            if (longeDasPontas(s, x)) {
                deB = {direcaoDoElementoEm(x, s.x, s.y), direcaoDoElementoEm(x, s.x, s.y, -1)};
            } else {
                const Elemento w = distanciaPontos(s, pontoDe(1, x)) <= distanciaPontos(s, pontoDe(2, x)) ? pontoDe(1, x)
                                                                                                          : pontoDe(2, x);
                if (!bracos(outlines.representante(j), w, deB)) return false;
            }
            return cruzamNoPonto(deA, deB);
        }
        return false;
    };
    // Of each star of lines through one point, how many lines each outline
    // has there, and how many of them belong to open outlines and to
    // closed ones: two lines of the star the index leaves out of each
    // other's answers cross at the point, well inside both (ends farther
    // from the other line than the joining tolerance, so that neither runs
    // along the other, has a corner on it or joins it), as the pairs below
    // would find them.
    struct LinhasDaEstrela {
        std::unordered_map<size_t, int64_t> porOutline;
        int64_t abertas = 0, fechadas = 0;
    };
    const IndicePorDirecoes& indice = vizinhos.indice();
    std::unordered_map<int32_t, LinhasDaEstrela> estrelas;
    for (size_t i = 0; i < elementos.size(); ++i) {
        const int32_t q = indice.estrelaCruzada(i);
        if (q < 0) continue;
        LinhasDaEstrela& l = estrelas[q];
        ++l.porOutline[outlines.representante(i)];
        ++(outlines.aberto(i) ? l.abertas : l.fechadas);
    }
    // What the star's lines that element i was not weighed with make of it:
    // the crossings of its outline with itself or with others there.
    const auto cruzarNaEstrela = [&](size_t i, int32_t q) {
        const LinhasDaEstrela& l = estrelas.at(q);
        const size_t r = outlines.representante(i);
        const bool aberta = outlines.aberto(i);
        int64_t mesmo = l.porOutline.at(r) - 1, abertas = l.abertas, fechadas = l.fechadas;
        (aberta ? abertas : fechadas) -= l.porOutline.at(r);
        for (const size_t j : perto) {
            if (j == i || indice.estrelaCruzada(j) != q) continue;
            if (outlines.representante(j) == r) --mesmo;
            else --(outlines.aberto(j) ? abertas : fechadas);
        }
        if (mesmo > 0) outlinesQueSeCruzam.insert(r);
        if (abertas > 0) outrosPorOutline[r] |= Cruzamentos::outraAberta;
        if (fechadas > 0) outrosPorOutline[r] |= Cruzamentos::outraFechada;
        if (abertas > 0 || fechadas > 0) resultado.porOutros.insert(elementos[i]->nome.str());
    };
    // Two closed outlines that share a corner and nothing else are one drawn
    // outline to the grouping above (their ends meet there), four ends at
    // the corner. Walked from each of those ends, a loop comes back to the
    // corner by another of them (every other corner of it has two ends):
    // the two ends of each loop are its sides there. A loop whose sides
    // lie either side of the other's passes from one side of it to the
    // other there, and the two cross; sides that lie together only touch.
    const auto parceira = [&](size_t k, int32_t qual, const Elemento& canto) -> std::optional<std::pair<size_t, int32_t>> {
        const size_t limite = elementos.size();
        for (size_t passos = 0; passos < limite; ++passos) {
            const int32_t outraPonta = qual == 1 ? 2 : 1;
            const Elemento p = pontoDe(outraPonta, *elementos[k]);
            int32_t n = 0;
            std::pair<size_t, int32_t> seguinte{};
            outlines.pontasPerto(p.x, p.y, [&](size_t m, int32_t q) {
                if (m == k && q == outraPonta) return;
                seguinte = {m, q};
                ++n;
            });
            if (distanciaPontos(p, canto) <= toleranciaSistema) return std::pair{k, outraPonta};
            if (n != 1) return std::nullopt;
            k = seguinte.first;
            qual = seguinte.second;
        }
        return std::nullopt;
    };
    // The points already weighed as a corner: an end drawn at one of them
    // comes after the first end there, so it is not its corner's first.
    std::set<std::pair<double, double>> cantosVistos;
    for (size_t i = 0; i < elementos.size(); ++i) {
        if (outlines.aberto(i) || !outlines.cantoDeMuitas(i) || circuloCompleto(*elementos[i])) continue;
        for (const int32_t qual : {1, 2}) {
            const Elemento canto = pontoDe(qual, *elementos[i]);
            if (OutlinesDesenhados::noIndice(canto.x, canto.y) && !cantosVistos.emplace(canto.x, canto.y).second) continue;
            std::vector<std::pair<size_t, int32_t>> pontas;
            outlines.pontasPerto(canto.x, canto.y, [&](size_t k, int32_t q) { pontas.emplace_back(k, q); });
            // Each corner once: from the first of its ends.
            if (pontas.size() != 4 || *std::min_element(pontas.begin(), pontas.end()) != std::pair{i, qual}) continue;
            const auto outra = parceira(i, qual, canto);
            if (!outra || *outra == std::pair{i, qual}) continue;
            std::array<double, 2> deA{}, deB{};
            deA[0] = direcaoDoElementoEm(*elementos[i], canto.x, canto.y);
            deA[1] = direcaoDoElementoEm(*elementos[outra->first], canto.x, canto.y);
            size_t n = 0, j = i;
            for (const auto& ponta : pontas) {
                if (ponta == std::pair{i, qual} || ponta == *outra) continue;
                if (n < 2) deB[n] = direcaoDoElementoEm(*elementos[ponta.first], canto.x, canto.y);
                j = ponta.first;
                ++n;
            }
            if (n == 2 && cruzamNoPonto(deA, deB)) marcarOutros(i, j);
        }
    }
    for (size_t i = 0; i < elementos.size(); ++i) {
        // The stop key is polled, and the progress shown, as the pairs are
        // weighed: a drawing of many thousand lines takes a while.
        if (i % 256 == 0) atualizarProgresso(static_cast<int32_t>(i), static_cast<int32_t>(elementos.size()), false);
        const Elemento& e = *elementos[i];
        if (!vizinhos.vizinhos(i, perto)) continue;
        if (const int32_t q = indice.estrelaCruzada(i); q >= 0) cruzarNaEstrela(i, q);
        for (const size_t j : perto) {
            // Each pair once.
            if (j <= i) continue;
            const Elemento& outro = *elementos[j];
            const size_t a = outlines.representante(i), b = outlines.representante(j);
            if (const size_t la = lacoDe[i], lb = lacoDe[j]; la != lb && la != semLaco && lb != semLaco) {
                std::vector<std::pair<size_t, size_t>>& lista = paresDeLacos[{std::min(la, lb), std::max(la, lb)}];
                lista.push_back(la < lb ? std::pair{i, j} : std::pair{j, i});
            }
            if (a != b) {
                const bool aoLongo = sobrepostos(e, outro) || sobrepostos(outro, e);
                // Two closed outlines along each other, each on its own
                // side of the stretch they share, touch there: each is a
                // part of its own, which the cut then finds too near the
                // other.
                if (aoLongo && tocamPorFora(i, j)) {
                    encostados.insert(a);
                    encostados.insert(b);
                } else if (aoLongo && lacoDe[i] != semLaco && lacoDe[j] != semLaco) {
                    marcarOutros(i, j);
                    aoLongoDe.insert({std::min(lacoDe[i], lacoDe[j]), std::max(lacoDe[i], lacoDe[j])});
                } else if (aoLongo || cruzaNaQuina(i, 1, j) || cruzaNaQuina(i, 2, j) || cruzaNaQuina(j, 1, i) ||
                           cruzaNaQuina(j, 2, i)) {
                    marcarOutros(i, j);
                }
            }
            Elemento s1, s2;
            int32_t mascara = 0;
            double tol = toleranciaSistema;
            const int32_t k = calcularIntersecaoDeElementos(e, outro, s1, s2, mascara, tol, false, false, true);
            const auto cruza = [&](const Elemento& p, int32_t emA, int32_t emB) {
                return (mascara & emA) && (mascara & emB) && longeDasPontas(p, e) && longeDasPontas(p, outro);
            };
            if (!((k >= 1 && cruza(s1, mascaraS1EmA, mascaraS1EmB)) || (k >= 2 && cruza(s2, mascaraS2EmA, mascaraS2EmB)))) {
                // A crossing beside a corner of either: the outlines cross
                // there when the corner's sides lie either side of the other
                // (a circle passed into by no more than the tolerance is
                // touched, as below).
                const auto junto = [&](const Elemento& p, int32_t emA, int32_t emB) {
                    return (mascara & emA) && (mascara & emB) && (cruzaJuntoAQuina(i, j, p) || cruzaJuntoAQuina(j, i, p));
                };
                decididoPeloCirculo = false;
                if (a != b && ((k >= 1 && junto(s1, mascaraS1EmA, mascaraS1EmB)) || (k >= 2 && junto(s2, mascaraS2EmA, mascaraS2EmB))) &&
                    ((e.tipo == tipoReta && outro.tipo == tipoReta) || decididoPeloCirculo ||
                     (k >= 2 && penetracao(e, outro, s1, s2) > toleranciaSistema)))
                    marcarOutros(i, j);
                continue;
            }
            // Two pieces that meet end to end may cross near their joint
            // when the drawing's joins are off by less than the joining
            // tolerance and they meet at a sharp angle: that is the joint.
            if (a == b && emendados(e, outro)) continue;
            if (a == b) {
                outlinesQueSeCruzam.insert(a);
                continue;
            }
            // A line or circle that meets a circle at one point, or passes
            // into it by no more than the tolerance between two (a flat
            // tangency comes out as two points far apart), touches it there.
            if (!(e.tipo == tipoReta && outro.tipo == tipoReta) && (k < 2 || penetracao(e, outro, s1, s2) <= toleranciaSistema) &&
                !entraPelaPonta(i, j) && !entraPelaPonta(j, i))
                continue;
            marcarOutros(i, j);
            resultado.porOutros.insert(e.nome.str());
            resultado.porOutros.insert(outro.nome.str());
            const Elemento& p = k >= 1 && cruza(s1, mascaraS1EmA, mascaraS1EmB) ? s1 : s2;
            resultado.pares.push_back({e.tipo == tipoReta ? 0 : 1, e.numero, outro.tipo == tipoReta ? 0 : 1, outro.numero,
                                       p.x, p.y});
        }
    }
    atualizarProgresso(0, 0, false);
    // Two loops that come near each other and that no crossing of their
    // elements set apart, weighed whole: one reaching into the other by a
    // sliver overlaps it. Each loop's point location is built once, when
    // first asked: a plate weighed against each of its many holes. Its
    // joints are those the loop was found closed by (within the geometric
    // tolerance).
    std::unordered_map<size_t, std::unique_ptr<LocalizacaoDePontos>> localizacoes;
    const auto localizacaoDoLaco = [&](size_t laco) -> const LocalizacaoDePontos& {
        std::unique_ptr<LocalizacaoDePontos>& l = localizacoes[laco];
        if (!l) {
            std::vector<const Elemento*> pecas;
            for (const size_t k : membrosDoLaco[laco]) pecas.push_back(elementos[k]);
            l = std::make_unique<LocalizacaoDePontos>(pecas, 0.0, toleranciaGeometrica);
        }
        return *l;
    };
    for (const auto& [lacosDoPar, pares] : paresDeLacos) {
        const size_t a = outlines.representante(pares.front().first), b = outlines.representante(pares.front().second);
        const auto marcado = [&](size_t r) {
            const auto achado = outrosPorOutline.find(r);
            return achado != outrosPorOutline.end() && (achado->second & Cruzamentos::outraFechada);
        };
        const bool aoLongo = aoLongoDe.count(lacosDoPar) > 0;
        if (a != b && !aoLongo && marcado(a) && marcado(b)) continue;
        if (!sobrepostosPorUmaLasca(elementos, localizacaoDoLaco(lacosDoPar.first), localizacaoDoLaco(lacosDoPar.second),
                                    pares))
            continue;
        marcarOutros(pares.front().first, pares.front().second);
        if (a == b || aoLongo) {
            lacosSobrepostos.insert(a);
            lacosSobrepostos.insert(b);
        }
    }
    // Each star once, its lines with those repeated over them (a repeat
    // crosses what its first line crosses).
    std::unordered_map<int32_t, size_t> lugarDaEstrela;
    for (size_t i = 0; i < elementos.size(); ++i) {
        const int32_t q = indice.estrelaCruzada(i);
        if (q < 0) continue;
        const auto [lugar, nova] = lugarDaEstrela.emplace(q, resultado.estrelas.size());
        if (nova) {
            resultado.estrelas.emplace_back();
            const auto [x, y] = indice.pontoDaEstrela(q);
            resultado.estrelas.back().x = x;
            resultado.estrelas.back().y = y;
            resultado.estrelas.back().abertura = indice.aberturaDaEstrela(q);
        }
        Cruzamentos::Estrela& estrela = resultado.estrelas[lugar->second];
        const Elemento& e = *elementos[i];
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        obterCoordenadasDoElemento(1, e, x1, y1);
        obterCoordenadasDoElemento(2, e, x2, y2);
        Cruzamentos::Estrela::Linha linha;
        linha.direcao = std::atan2(y2 - y1, x2 - x1);
        linha.outline = outlines.representante(i);
        linha.numero = e.numero;
        estrela.linhas.push_back(linha);
        for (const size_t k : vizinhos.repetidosDe(i)) {
            linha.numero = elementos[k]->numero;
            estrela.linhas.push_back(linha);
        }
    }
    vizinhos.copiarParaRepetidos(resultado);
    std::unordered_map<size_t, size_t> outlineFino;
    for (size_t i = 0; i < elementos.size(); ++i) {
        const size_t r = outlines.representante(i);
        if (outlinesQueSeCruzam.count(r)) resultado.proprios.insert(elementos[i]->nome.str());
        if (outlines.fino(i)) {
            resultado.finos.insert(elementos[i]->nome.str());
            const auto [lugar, novo] = outlineFino.emplace(r, resultado.outlinesFinos.size());
            if (novo) resultado.outlinesFinos.emplace_back();
            resultado.outlinesFinos[lugar->second].push_back(elementos[i]->nome.str());
        }
        if (const auto achado = outrosPorOutline.find(r); achado != outrosPorOutline.end())
            resultado.outros[elementos[i]->nome.str()] = achado->second;
    }
    // The closed outlines that stand for more than one part (more than two
    // ends at a corner) or touch another along a side, crossed by nothing
    // and crossing nothing, finer than nothing: each part a face.
    std::unordered_set<size_t> candidatos = encostados;
    for (const auto& membro : membros)
        if (outlines.cantoDeMuitas(membro.first)) candidatos.insert(membro.first);
    // In the drawing's order, so that the profiles are numbered alike on
    // every run.
    std::vector<size_t> ordem(candidatos.begin(), candidatos.end());
    std::sort(ordem.begin(), ordem.end(), [&membros](size_t x, size_t y) { return membros[x].front() < membros[y].front(); });
    for (const size_t r : ordem) {
        const std::vector<size_t>& indices = membros[r];
        if (indices.empty() || outlines.fino(indices.front()) || outlinesQueSeCruzam.count(r) || outrosPorOutline.count(r))
            continue;
        if (std::any_of(indices.begin(), indices.end(),
                        [&](size_t i) { return resultado.porOutros.count(elementos[i]->nome.str()) > 0; }))
            continue;
        const FacesDesenhadas& f = facesDe(r);
        const auto nomesDe = [&](const std::vector<FacesDesenhadas::Lado>& face) {
            std::vector<std::string>& nomes = resultado.faces.emplace_back();
            for (const FacesDesenhadas::Lado& lado : face) nomes.push_back(elementos[lado.elemento]->nome.str());
        };
        if (f.partes() && (f.faces().size() >= 2 || encostados.count(r))) {
            for (const size_t i : indices) resultado.separados.insert(elementos[i]->nome.str());
            for (const std::vector<FacesDesenhadas::Lado>& face : f.faces()) nomesDe(face);
        } else if (!f.divisorias().empty()) {
            // The lines inside are named and left out of the clean-up and
            // the chaining, which then go round the outline as round any
            // other: at their forks the chaining would take whichever way
            // it met first, a part here, nothing there.
            for (const std::vector<size_t>& linha : f.divisorias()) {
                for (const size_t i : linha) resultado.separados.insert(elementos[i]->nome.str());
                resultado.divisorias.push_back(elementos[linha.front()]->nome.str() + ", " + std::to_string(linha.size()));
            }
        }
    }
    // The loops of a joined outline that overlap each other are chained
    // each by itself, so that each is named as the part drawn: merged by
    // the clean-up, they would make one plate of two.
    std::vector<size_t> juntados(lacosSobrepostos.begin(), lacosSobrepostos.end());
    std::sort(juntados.begin(), juntados.end(), [&membros](size_t x, size_t y) { return membros[x].front() < membros[y].front(); });
    for (const size_t r : juntados) {
        for (const size_t i : membros[r]) resultado.separados.insert(elementos[i]->nome.str());
        const auto achado = lacosDoOutline.find(r);
        for (const size_t id : achado != lacosDoOutline.end() ? achado->second : std::vector<size_t>{r}) {
            std::vector<std::string>& nomes = resultado.faces.emplace_back();
            for (const size_t i : membrosDoLaco[id]) nomes.push_back(elementos[i]->nome.str());
        }
    }
    // Chained by loops, none of them is merged away as too fine.
    if (!juntados.empty())
        std::erase_if(resultado.outlinesFinos,
                      [&](const std::vector<std::string>& nomes) { return resultado.separados.count(nomes.front()) > 0; });
    return resultado;
}

}  // namespace

// The crossings the clean-up left inside an element (see Cruzamentos).
void anotarCruzamentosRestantes(Cruzamentos& c) {
    const Documento& d = documentoAtual;
    const auto elemento = [&d](int32_t tabela, int32_t numero) -> const Elemento* {
        const TabelaElementos& t = tabela == 0 ? d.tabelaLinhas : d.tabelaCirculos;
        if (numero <= 0 || static_cast<size_t>(numero) >= t.size()) return nullptr;
        const Elemento& e = t[static_cast<size_t>(numero)];
        return e.numero > 0 ? &e : nullptr;
    };
    const auto dentro = [](const Elemento& e, const Elemento& p) {
        double distancia = 0;
        if (!testarPontoNoElemento(toleranciaSistema, p, e, distancia) || std::fabs(distancia) > toleranciaSistema)
            return false;
        return longeDasPontas(p, e);
    };
    for (const Cruzamentos::Par& par : c.pares) {
        const Elemento* a = elemento(par.tabelaA, par.a);
        const Elemento* b = elemento(par.tabelaB, par.b);
        if (!a || !b) continue;
        Elemento p;
        p.tipo = tipoPonto;
        p.x = par.x;
        p.y = par.y;
        if (!dentro(*a, p) && !dentro(*b, p)) continue;
        c.restantes.emplace(a->nome.str(), b->nome.str());
        c.restantes.emplace(b->nome.str(), a->nome.str());
    }
    for (size_t s = 0; s < c.estrelas.size(); ++s) {
        Cruzamentos::Estrela& estrela = c.estrelas[s];
        Elemento p;
        p.tipo = tipoPonto;
        p.x = estrela.x;
        p.y = estrela.y;
        for (size_t k = 0; k < estrela.linhas.size(); ++k) {
            Cruzamentos::Estrela::Linha& linha = estrela.linhas[k];
            const Elemento* e = elemento(0, linha.numero);
            if (!e) continue;
            linha.nome = e->nome.str();
            linha.dentro = dentro(*e, p);
            c.naEstrela.emplace(linha.nome, std::pair{s, k});
        }
    }
}

namespace {
std::vector<std::string> deixadosUltimaImportacao;

// How far apart the ends of open chains left out by an import may lie and
// still close an outline together: a few times the joining tolerance, so
// that a square whose LINEs miss by a hair more than that tolerance (each
// left out as a chain whose ends do not meet) still reads as the square.
constexpr double vezesLigacaoDeixadas = 4;

// The grid cell of a point, cells `lado` wide; none for a point too far off
// for its cell's number.
std::optional<std::pair<int64_t, int64_t>> celulaDe(const Elemento& e, double lado) {
    const double x = std::floor(e.x / lado), y = std::floor(e.y / lado);
    if (!(std::fabs(x) < 1e15 && std::fabs(y) < 1e15)) return std::nullopt;
    return std::pair{static_cast<int64_t>(x), static_cast<int64_t>(y)};
}

struct HashCelula {
    size_t operator()(const std::pair<int64_t, int64_t>& c) const {
        return std::hash<uint64_t>()(static_cast<uint64_t>(c.first) * 0x9E3779B97F4A7C15ull ^ static_cast<uint64_t>(c.second));
    }
};

// The left-out chains split at every corner of theirs where the end of a
// left-out chain lies (within `alcance`): a chain that ran on past a fork
// (a loop with a spur, taken spur first) leaves its loop a chain of its own,
// which can then close. Each piece keeps the names of its whole chain.
std::vector<ContornoDeixado> partirNasBifurcacoes(const std::vector<ContornoDeixado>& cadeias, double alcance) {
    std::unordered_map<std::pair<int64_t, int64_t>, std::vector<std::pair<size_t, size_t>>, HashCelula> cantos;
    for (size_t k = 0; k < cadeias.size(); ++k) {
        const Perfil& p = cadeias[k].perfil;
        for (size_t i = 1; i < static_cast<size_t>(p.elementosAtivos); ++i)
            if (const auto c = celulaDe(pontoDe(1, p.elementos[i]), alcance)) cantos[*c].emplace_back(k, i);
    }
    std::vector<std::vector<size_t>> cortes(cadeias.size());
    bool algum = false;
    for (const ContornoDeixado& cadeia : cadeias) {
        const Perfil& p = cadeia.perfil;
        for (const Elemento& ponta : {pontoDe(1, p.elementos[0]), pontoDe(2, p.elementos[static_cast<size_t>(p.elementosAtivos - 1)])}) {
            const auto c = celulaDe(ponta, alcance);
            if (!c) continue;
            for (int64_t dx = -1; dx <= 1; ++dx)
                for (int64_t dy = -1; dy <= 1; ++dy) {
                    const auto vizinha = cantos.find({c->first + dx, c->second + dy});
                    // A cell crowded with corners (a star of lines) splits
                    // nothing: such a corner is a fork whatever the split.
                    if (vizinha == cantos.end() || vizinha->second.size() > 64) continue;
                    for (const auto& [k, i] : vizinha->second)
                        if (distanciaPontos(ponta, pontoDe(1, cadeias[k].perfil.elementos[i])) <= alcance) {
                            cortes[k].push_back(i);
                            algum = true;
                        }
                }
        }
    }
    if (!algum) return cadeias;
    std::vector<ContornoDeixado> pedacos;
    for (size_t k = 0; k < cadeias.size(); ++k) {
        std::vector<size_t>& limites = cortes[k];
        const Perfil& p = cadeias[k].perfil;
        limites.push_back(0);
        limites.push_back(static_cast<size_t>(p.elementosAtivos));
        std::sort(limites.begin(), limites.end());
        limites.erase(std::unique(limites.begin(), limites.end()), limites.end());
        for (size_t j = 0; j + 1 < limites.size(); ++j) {
            ContornoDeixado pedaco{cadeias[k].nome, cadeias[k].elementos, Perfil{}};
            pedaco.perfil.elementos.assign(p.elementos.begin() + static_cast<std::ptrdiff_t>(limites[j]),
                                           p.elementos.begin() + static_cast<std::ptrdiff_t>(limites[j + 1]));
            pedaco.perfil.elementosAtivos = static_cast<int32_t>(limites[j + 1] - limites[j]);
            pedacos.push_back(std::move(pedaco));
        }
    }
    return pedacos;
}

// The pairs of loose ends that close a path of left-out chains along a line
// of an outline not left out: the clean-up merges the side of a square drawn
// on a part's side into the part's, and the square's other sides, left out
// because their ends miss, run from that side round and back to it. A
// group of joined chains closes so only where it is one path from corner to
// corner (each corner between two of its chains holding exactly two ends),
// at least one of its corners a miss (two ends farther apart than the
// joining tolerance: an outline drawn whole that broke), and both its
// loose ends lie within `alcance` of one line. A path drawn with its
// corners meeting (the extension and dimension lines of a measure, an
// arrow), a path ending on two different lines and lines of other left-out
// chains close nothing. The lines are filed by where they run, and only
// where some path asks.
std::vector<std::pair<size_t, size_t>> paresSobreLinhas(const std::vector<ContornoDeixado>& cadeias,
                                                        const std::vector<Elemento>& pontas,
                                                        const std::vector<size_t>& canto,
                                                        const std::vector<size_t>& ends,
                                                        const std::vector<bool>& migalha, double alcance) {
    std::vector<std::pair<size_t, size_t>> pares;
    const size_t n = cadeias.size();
    // The groups of joined chains, by the corners their ends share.
    std::vector<size_t> grupo(pontas.size());
    for (size_t i = 0; i < grupo.size(); ++i) grupo[i] = canto[i];
    const auto raiz = [&grupo](size_t i) {
        while (grupo[i] != i) i = grupo[i] = grupo[grupo[i]];
        return i;
    };
    for (size_t k = 0; k < n; ++k) grupo[raiz(2 * k)] = raiz(2 * k + 1);
    struct Grupo {
        std::vector<size_t> soltas;
        bool falha = false, errou = false;
    };
    std::unordered_map<size_t, Grupo> grupos;
    // The other end at each corner of two, to tell a miss.
    std::vector<size_t> primeira(pontas.size(), pontas.size());
    for (size_t i = 0; i < pontas.size(); ++i) {
        if (migalha[i / 2]) continue;
        Grupo& g = grupos[raiz(i)];
        const size_t c = canto[i];
        if (ends[c] == 1) {
            g.soltas.push_back(i);
        } else if (ends[c] != 2) {
            g.falha = true;
        } else if (primeira[c] == pontas.size()) {
            primeira[c] = i;
        } else if (distanciaPontos(pontas[i], pontas[primeira[c]]) > toleranciaSistema) {
            g.errou = true;
        }
    }
    std::vector<std::pair<size_t, size_t>> candidatos;
    for (const auto& [r, g] : grupos)
        if (!g.falha && g.errou && g.soltas.size() == 2 &&
            distanciaPontos(pontas[g.soltas[0]], pontas[g.soltas[1]]) > alcance)
            candidatos.emplace_back(g.soltas[0], g.soltas[1]);
    if (candidatos.empty()) return pares;
    std::sort(candidatos.begin(), candidatos.end());
    std::unordered_set<std::string> nasCadeias;
    for (const ContornoDeixado& c : cadeias) nasCadeias.insert(c.elementos.begin(), c.elementos.end());
    const Documento& d = documentoAtual;
    std::vector<TrechoExato> linhas;
    const int32_t ultima = std::min<int32_t>(d.numLinhas, static_cast<int32_t>(d.tabelaLinhas.size()) - 1);
    for (int32_t i = 1; i <= ultima; ++i) {
        const Elemento& e = d.tabelaLinhas[static_cast<size_t>(i)];
        if (e.tipo != tipoReta || e.numero <= 0 || nasCadeias.count(e.nome.str())) continue;
        const TrechoExato t = trechoExatoDoElemento(e);
        if (t.tipo == 2 && std::hypot(t.b.x - t.a.x, t.b.y - t.a.y) > alcance) linhas.push_back(t);
    }
    if (linhas.empty()) return pares;
    IndicePerto indice;
    indice.indexar(linhas, alcance);
    const auto linhasPerto = [&](const Elemento& p) {
        std::vector<size_t> perto;
        indice.perto(p.x, p.y, alcance, [&](size_t k) {
            if (distanciaPontoTrechoExato(linhas[k], p.x, p.y) <= alcance) perto.push_back(k);
            return false;
        });
        std::sort(perto.begin(), perto.end());
        return perto;
    };
    for (const auto& [a, b] : candidatos) {
        const std::vector<size_t> la = linhasPerto(pontas[a]), lb = linhasPerto(pontas[b]);
        std::vector<size_t> comuns;
        std::set_intersection(la.begin(), la.end(), lb.begin(), lb.end(), std::back_inserter(comuns));
        if (!comuns.empty()) pares.emplace_back(a, b);
    }
    return pares;
}

// The open chains an import left out that close round an area end to end
// (a plate split at a fork where a hole touches its corner, a square of
// lines missing each other by a little more than the joining tolerance)
// are material the user drew: each such ring joins the closed outlines left
// out, which the cuts keep clear of and whose holes are left out with them.
// Ends within `alcance` of each other (and so on from end to end) make one
// corner. A chain with an end at a corner of no other end (a spur, a loose
// line) closes nothing and is taken away, and with it its other end, until
// every corner left holds two ends or more; a ring is then a walk through
// corners of exactly two ends each back to where it started (a corner of
// three ends or more, as a centre mark's crossing, stops it). The ends are
// filed in a grid of cells of that size, so that the grouping and the walks
// cost about the number of chains.
void fecharCadeiasDeixadas(const std::vector<ContornoDeixado>& todas, double alcance) {
    if (todas.empty() || !(alcance > 0)) return;
    std::vector<ContornoDeixado> abertas = partirNasBifurcacoes(todas, alcance);
    size_t n = abertas.size();
    std::vector<Elemento> pontas(2 * n);
    for (size_t k = 0; k < n; ++k) {
        const Perfil& p = abertas[k].perfil;
        pontas[2 * k] = pontoDe(1, p.elementos[0]);
        pontas[2 * k + 1] = pontoDe(2, p.elementos[static_cast<size_t>(p.elementosAtivos - 1)]);
    }
    // The corner of each end: ends joined where they lie within reach.
    std::vector<size_t> canto(pontas.size());
    for (size_t i = 0; i < canto.size(); ++i) canto[i] = i;
    const auto raiz = [&canto](size_t i) {
        while (canto[i] != i) i = canto[i] = canto[canto[i]];
        return i;
    };
    std::unordered_map<std::pair<int64_t, int64_t>, std::vector<size_t>, HashCelula> grade;
    // A corner of more ends than a drawing's corner ever has (a star of
    // lines) is a fork however it is grouped: its cell's ends are not
    // paired one by one.
    constexpr size_t muitas = 16;
    std::vector<bool> cheio(pontas.size());
    for (size_t i = 0; i < pontas.size(); ++i)
        if (const auto c = celulaDe(pontas[i], alcance))
            grade[*c].push_back(i);
        else
            cheio[i] = true;
    for (const auto& [c, lista] : grade)
        for (size_t i : lista)
            for (int64_t dx = -1; dx <= 1; ++dx)
                for (int64_t dy = -1; dy <= 1; ++dy) {
                    const auto vizinha = grade.find({c.first + dx, c.second + dy});
                    if (vizinha == grade.end()) continue;
                    if (vizinha->second.size() > muitas || lista.size() > muitas) {
                        cheio[i] = true;
                        continue;
                    }
                    for (size_t j : vizinha->second)
                        if (j != i && distanciaPontos(pontas[i], pontas[j]) <= alcance) canto[raiz(i)] = raiz(j);
                }
    std::vector<size_t> ends(pontas.size(), 0);  // ends at each corner (by its root)
    for (size_t i = 0; i < pontas.size(); ++i) {
        canto[i] = raiz(i);
        ++ends[canto[i]];
    }
    for (size_t i = 0; i < pontas.size(); ++i)
        if (cheio[i]) ends[canto[i]] = muitas;
    // A crumb, a line shorter than the reach with both ends at one corner
    // (what the clean-up leaves of a line that ran a hair across a side it
    // ends on), joins nothing: it is taken away, so that the end beside it
    // is the loose end it is.
    std::vector<bool> migalha(n);
    for (size_t k = 0; k < n; ++k) {
        const Perfil& p = abertas[k].perfil;
        if (p.elementosAtivos == 1 && p.elementos[0].tipo == tipoReta && canto[2 * k] == canto[2 * k + 1] &&
            ends[canto[2 * k]] < muitas && distanciaPontos(pontas[2 * k], pontas[2 * k + 1]) <= alcance) {
            migalha[k] = true;
            ends[canto[2 * k]] -= 2;
        }
    }
    // A path whose loose ends lie on one line of an outline kept gets the
    // piece of that line between them, a chain from corner to corner, so
    // that it closes as a ring below.
    for (const auto& [a, b] : paresSobreLinhas(abertas, pontas, canto, ends, migalha, alcance)) {
        ContornoDeixado ponte{"", {}, Perfil{}};
        Elemento linha;
        if (criarRetaPorDoisPontos(pontas[a], pontas[b], linha) != 0) continue;
        linha.tipo = tipoReta;
        calcularCaixaElemento(linha);
        ponte.perfil.elementos.assign(1, linha);
        ponte.perfil.elementosAtivos = 1;
        abertas.push_back(std::move(ponte));
        const Elemento pa = pontas[a], pb = pontas[b];
        pontas.push_back(pa);
        pontas.push_back(pb);
        const size_t ca = canto[a], cb = canto[b];
        canto.push_back(ca);
        canto.push_back(cb);
        cheio.push_back(false);
        cheio.push_back(false);
        migalha.push_back(false);
        ++ends[ca];
        ++ends[cb];
        ++n;
    }
    ends.resize(pontas.size());
    // The chains at each corner, for the pruning and the walks.
    std::vector<std::vector<size_t>> noCanto(pontas.size());
    for (size_t i = 0; i < pontas.size(); ++i) noCanto[canto[i]].push_back(i);
    std::vector<bool> viva(n, true);
    for (size_t k = 0; k < n; ++k) viva[k] = !migalha[k];
    std::vector<size_t> soltos;
    for (size_t i = 0; i < pontas.size(); ++i)
        if (canto[i] == i && ends[i] == 1) soltos.push_back(i);
    while (!soltos.empty()) {
        const size_t v = soltos.back();
        soltos.pop_back();
        if (ends[v] != 1) continue;
        for (size_t i : noCanto[v]) {
            if (!viva[i / 2]) continue;
            viva[i / 2] = false;
            for (size_t ponta : {i, i ^ 1})
                if (ends[canto[ponta]] < muitas && --ends[canto[ponta]] == 1) soltos.push_back(canto[ponta]);
            break;
        }
    }
    // The other living end at a corner of exactly two.
    const auto outraPonta = [&](size_t i) -> std::optional<size_t> {
        if (ends[canto[i]] != 2) return std::nullopt;
        for (size_t j : noCanto[canto[i]])
            if (j != i && viva[j / 2]) return j;
        return std::nullopt;
    };
    // A closed walk of chains (chain, walked backwards) as an outline left
    // out, named by its first chain drawn (not a stretch of a line it closes
    // along); one of no area, or where `soPositiva` of none walked
    // anticlockwise, is dropped.
    const auto guardarAnel = [&abertas](const std::vector<std::pair<size_t, bool>>& anel, bool soPositiva) {
        std::string nome;
        for (const auto& [c, inverso] : anel)
            if (nome.empty()) nome = abertas[c].nome;
        ContornoDeixado contorno{nome, {}, Perfil{}};
        Perfil& p = contorno.perfil;
        p.elementos.clear();
        for (const auto& [c, inverso] : anel) {
            const Perfil& cadeia = abertas[c].perfil;
            const std::vector<std::string>& nomes = abertas[c].elementos;
            contorno.elementos.insert(contorno.elementos.end(), nomes.begin(), nomes.end());
            const size_t m = static_cast<size_t>(cadeia.elementosAtivos);
            for (size_t i = 0; i < m; ++i) {
                Elemento e = cadeia.elementos[inverso ? m - 1 - i : i];
                if (inverso) inverterElemento(e);
                p.elementos.push_back(std::move(e));
            }
        }
        p.elementosAtivos = static_cast<int32_t>(p.elementos.size());
        const double area = calcularAreaPerfilEmEscala(p);
        if (soPositiva ? area > 0 : area != 0) documentoAtual.contornosDeixados.push_back(std::move(contorno));
    };
    // Each chain is walked once: from its end on, to the chain whose end
    // shares the corner, until the walk comes back to the first chain's
    // start (a ring) or stops.
    std::vector<bool> andada(n);
    for (size_t k = 0; k < n; ++k) {
        if (andada[k] || !viva[k]) continue;
        andada[k] = true;
        std::vector<std::pair<size_t, bool>> anel{{k, false}};  // chain, walked backwards
        size_t saida = 2 * k + 1;
        bool fechou = false;
        for (;;) {
            const std::optional<size_t> entrada = outraPonta(saida);
            if (!entrada) break;
            if (*entrada == 2 * k) {
                fechou = true;
                break;
            }
            const size_t proxima = *entrada / 2;
            if (andada[proxima]) break;
            andada[proxima] = true;
            anel.emplace_back(proxima, *entrada % 2 == 1);
            saida = *entrada ^ 1;
        }
        if (fechou) guardarAnel(anel, false);
    }
    // The faces of chains that meet three or more at a corner: a plate and
    // its dividers, every line of them missing the next, give their cells.
    // Such a corner is walked through only where no two of its living ends
    // lie within the joining tolerance of each other: lines drawn to meet
    // there (a title block's frame and rulings, an arrow's head, a measure's
    // extension lines) were forks the import saw and named, the outline
    // round them cut, and they close nothing here. The living ends at each
    // corner are ordered by the direction in which their chains leave it.
    std::vector<std::vector<size_t>> ordem(pontas.size());
    std::vector<size_t> lugar(pontas.size());
    std::vector<bool> juntos(pontas.size());  // a corner of three or more with ends within the tolerance
    for (size_t i = 0; i < pontas.size(); ++i)
        if (viva[i / 2] && ends[canto[i]] < muitas) ordem[canto[i]].push_back(i);
    bool ramos = false;
    for (size_t c = 0; c < ordem.size(); ++c) {
        std::vector<size_t>& lista = ordem[c];
        if (lista.size() < 3) continue;
        ramos = true;
        for (size_t a = 0; a < lista.size() && !juntos[c]; ++a)
            for (size_t b = a + 1; b < lista.size(); ++b)
                if (distanciaPontos(pontas[lista[a]], pontas[lista[b]]) <= toleranciaSistema) {
                    juntos[c] = true;
                    break;
                }
    }
    if (!ramos) return;
    std::vector<double> angulo(pontas.size());
    for (std::vector<size_t>& lista : ordem) {
        if (lista.size() < 2) continue;
        for (size_t i : lista) {
            const Perfil& cadeia = abertas[i / 2].perfil;
            const Elemento& e = cadeia.elementos[i % 2 == 0 ? 0 : static_cast<size_t>(cadeia.elementosAtivos - 1)];
            angulo[i] = direcaoDoElementoEm(e, pontas[i].x, pontas[i].y);
        }
        std::sort(lista.begin(), lista.end(), [&angulo](size_t a, size_t b) { return angulo[a] < angulo[b]; });
        for (size_t q = 0; q < lista.size(); ++q) lugar[lista[q]] = q;
    }
    // Each chain is walked once each way: from the end it leaves by to the
    // corner of its other end, and on by the chain next clockwise there, so
    // that the face lies on the walk's left, until the walk comes back to
    // where it started. A cell is walked anticlockwise; the way round the
    // outside of all is clockwise (of negative area) and dropped, as is a
    // face through no corner of three (a ring, closed above) and a walk that
    // does not come back (chains crossing away from their ends).
    std::vector<bool> saiu(pontas.size());
    for (size_t inicio = 0; inicio < pontas.size(); ++inicio) {
        if (saiu[inicio] || !viva[inicio / 2] || ordem[canto[inicio]].size() < 2) continue;
        std::vector<std::pair<size_t, bool>> anel;  // chain, walked backwards
        bool fechou = false, porRamo = false, juntas = false;
        for (size_t i = inicio; anel.size() <= pontas.size();) {
            saiu[i] = true;
            anel.emplace_back(i / 2, i % 2 == 1);
            const size_t chegada = i ^ 1;
            const std::vector<size_t>& lista = ordem[canto[chegada]];
            if (lista.size() < 2) break;
            if (lista.size() >= 3) porRamo = true;
            if (juntos[canto[chegada]]) juntas = true;
            const size_t seguinte = lista[(lugar[chegada] + lista.size() - 1) % lista.size()];
            if (seguinte == inicio) {
                fechou = true;
                break;
            }
            if (saiu[seguinte]) break;
            i = seguinte;
        }
        if (fechou && porRamo && !juntas) guardarAnel(anel, true);
    }
}
}  // namespace

const std::vector<std::string>& contornosDeixadosNaImportacao() { return deixadosUltimaImportacao; }

int32_t encadearGeometriaImportada(JanelaDefinicaoPerfil& janela) {
    deixadosUltimaImportacao.clear();
    // The chaining takes what the tree shows: the import's elements, still
    // waiting in the journal, get their nodes first.
    publicarAlteracoes();
    Cruzamentos cruzados = elementosCruzados();
    // The outlines kept as drawn leave the clean-up and the chaining of the
    // rest: each of their faces is chained by itself after it.
    const auto semSeparados = [&cruzados](const std::string& todos) {
        if (cruzados.separados.empty()) return todos;
        std::string lista;
        for (size_t inicio = 0; inicio < todos.size();) {
            const size_t fim = std::min(todos.find(", ", inicio), todos.size());
            const std::string nome = todos.substr(inicio, fim - inicio);
            if (!cruzados.separados.count(nome)) lista += (lista.empty() ? "" : ", ") + nome;
            inicio = fim + 2;
        }
        return lista;
    };
    apararLista(semSeparados(listarElementosSelecionaveis()), ModoLinha::executar);
    anotarCruzamentosRestantes(cruzados);
    const std::string lista = semSeparados(listarElementosSelecionaveis());
    std::vector<std::string> deixados;
    std::vector<ContornoDeixado> abertas;
    // An outline whose pieces are all shorter than the joining tolerance is
    // merged away whole by the clean-up: it is named all the same, by the
    // elements it was drawn of.
    if (!cruzados.outlinesFinos.empty()) {
        std::unordered_set<std::string> restantes;
        for (size_t inicio = 0; inicio < lista.size();) {
            const size_t fim = std::min(lista.find(", ", inicio), lista.size());
            restantes.insert(lista.substr(inicio, fim - inicio));
            inicio = fim + 2;
        }
        for (const std::vector<std::string>& nomes : cruzados.outlinesFinos)
            if (std::none_of(nomes.begin(), nomes.end(), [&](const std::string& n) { return restantes.count(n) > 0; }))
                deixados.push_back(nomes.front() + ", " + std::to_string(nomes.size()) + ": " +
                                   obterMensagemGeral(mensagemFina));
    }
    for (const std::string& linha : cruzados.divisorias) deixados.push_back(linha + ": " + obterMensagemGeral(mensagemBifurca));
    if (!lista.empty() || !cruzados.faces.empty()) {
        Definicao definicao(ModoDefinicaoPerfil::listaImportada, lista, janela);
        definicao.deixadosImportacao_ = &deixados;
        definicao.cadeiasAbertas_ = &abertas;
        definicao.cruzados_ = &cruzados;
        for (const std::vector<std::string>& face : cruzados.faces) {
            std::string nomes;
            for (const std::string& nome : face) nomes += (nomes.empty() ? "" : ", ") + nome;
            definicao.listasSeguintes_.push_back(std::move(nomes));
        }
        // The chains its statements refused are said in the box below: the
        // import itself did not fail, and leaves no error behind.
        const RegistroErro erroAntes = ultimoErro;
        const int32_t erroTecnologiaAntes = estadoErroTecnologia.erroTecnologia;
        definicao.executar();
        ultimoErro = erroAntes;
        estadoErroTecnologia.erroTecnologia = erroTecnologiaAntes;
        fecharCadeiasDeixadas(abertas, vezesLigacaoDeixadas * toleranciaSistema);
    }
    deixadosUltimaImportacao = deixados;
    if (deixados.empty()) return 0;
    // Said once, the first ones by name: a drawing of many loose lines
    // (centre lines, frames) would otherwise fill the screen.
    constexpr size_t nomeados = 20;
    std::string texto = obterMensagemGeral(mensagemContornosDeixados);
    for (size_t i = 0; i < deixados.size() && i < nomeados; ++i) texto += "\n" + deixados[i];
    if (deixados.size() > nomeados) texto += "\n... (" + std::to_string(deixados.size()) + ")";
    plataforma::interacao().mensagem(texto, plataforma::Icone::aviso, tituloSistema);
    return 0;
}

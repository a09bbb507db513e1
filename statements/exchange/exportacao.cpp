// CADIN and DXF export: element records, the two file layouts, and the save
// with its overwrite question.
#include "statements/exchange/exportacao.h"

#include <algorithm>
#include <cmath>
#include <array>
#include <unordered_map>
#include <vector>
#include <utility>

#include "kernel/geometry/servicos_geometria.h"
#include "model/angulos.h"
#include "kernel/geometry/formatacao.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "kernel/nucleo/tolerancias.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "platform/arquivos.h"
#include "platform/interacao.h"
#include "model/documento.h"
#include "texts/erros.h"
#include "texts/listas.h"
#include "texts/texto.h"
#include "texts/codigo_mensagem.h"

namespace {


constexpr CodigoMensagem mensagemPerfilInexistente{61};
constexpr CodigoMensagem mensagemSobrescrever{1202};
constexpr CodigoMensagem mensagemErroCriacao{2202};
constexpr int32_t subCodigoPerfilVazio = 14;
constexpr int32_t casasExportacao = 8;
constexpr double raioMinimo = 0.0001;
constexpr double toleranciaVoltaCompleta = 0.001;

// One element as the exports see it: a line by its ends, an arc by its
// centre, absolute radius and the angles taken counter-clockwise.
struct Registro {
    bool arco = false;
    std::string a, b, c, d, r, a1, a2;
};

bool registroDoElemento(const Elemento& e, Registro& reg) {
    if (e.tipo == tipoReta) {
        Elemento p1, p2;
        obterPontoDoElemento(1, e, p1);
        obterPontoDoElemento(2, e, p2);
        reg.arco = false;
        reg.a = formatarComprimento(p1.x, casasExportacao);
        reg.b = formatarComprimento(p1.y, casasExportacao);
        reg.c = formatarComprimento(p2.x, casasExportacao);
        reg.d = formatarComprimento(p2.y, casasExportacao);
        return true;
    }
    if (e.tipo != tipoCirculo || !(std::fabs(e.raio) >= raioMinimo)) return false;
    reg.arco = true;
    reg.a = formatarComprimento(e.x, casasExportacao);
    reg.b = formatarComprimento(e.y, casasExportacao);
    reg.r = formatarComprimento(std::fabs(e.raio), casasExportacao);
    // A clockwise arc runs counter-clockwise from its end to its start.
    const double a1 = e.raio > 0 ? e.inicio : e.fim;
    const double a2 = e.raio > 0 ? e.fim : e.inicio;
    reg.a1 = formatarAngulo(a1, casasExportacao);
    reg.a2 = formatarAngulo(a2, casasExportacao);
    return true;
}

bool circuloCompleto(const Elemento& e) {
    return (e.inicio == 0 && std::fabs(std::fabs(e.fim) - doisPiSistema) <= toleranciaVoltaCompleta) ||
           (e.fim == 0 && std::fabs(std::fabs(e.inicio) - doisPiSistema) <= toleranciaVoltaCompleta);
}

void escreverCADIN(std::string& saida, const Elemento& e) {
    Registro r;
    if (!registroDoElemento(e, r)) return;
    if (r.arco)
        saida += "361," + r.a + ',' + r.b + ',' + r.a1 + ',' + r.a2 + ',' + r.r + ",0,0;\r\n";
    else
        saida += "351," + r.a + ',' + r.b + ',' + r.c + ',' + r.d + ",0,0;\r\n";
}

// The turn an arc sweeps, counter-clockwise from its first angle to its
// last as the exports write it, in (0, 2 pi].
double varreduraArco(const Elemento& e) {
    const double de = e.raio > 0 ? e.inicio : e.fim, ate = e.raio > 0 ? e.fim : e.inicio;
    double v = std::fmod(ate - de, doisPiSistema);
    if (v <= 0) v += doisPiSistema;
    return v;
}

// The DXF entities written so far, each by what it draws, not by how its
// numbers read: a line by its two ends in either order, an arc by its circle
// and the turn it covers counter-clockwise, whatever turn its angles were
// counted from. An element the drawing holds twice (as a profile's element
// and as the line or circle it was made from) is written once; so is an arc
// lying on an arc or circle written before it. A new entity is compared only
// with those that could cover it, found by cells of their rounded geometry
// that keep apart what meets at one place: a line by the cells of both its
// ends (lines through one point share one end's cell only), an arc by the
// cell of its circle and, within it, by the stretch of the turn it covers
// (the arcs of one circle drawn in many pieces each lie in a stretch of
// their own). So the check stays linear in the drawing's size however many
// entities meet at one point or share one circle.
class EntidadesEscritas {
public:
    // True when `e` draws nothing new; otherwise records it.
    bool jaDesenhado(const Elemento& e) {
        if (e.tipo == tipoReta) {
            Elemento p1, p2;
            obterPontoDoElemento(1, e, p1);
            obterPontoDoElemento(2, e, p2);
            return retaJaDesenhada({false, p1.x, p1.y, p2.x, p2.y, 0, 0});
        }
        const double r = std::fabs(e.raio);
        const double de = e.raio > 0 ? e.inicio : e.fim;
        return arcoJaDesenhado({true, e.x, e.y, r, 0, std::fmod(de, doisPiSistema), varreduraArco(e)});
    }

private:
    struct Traco {
        bool arco;
        double a, b, c, d;   // a line's ends (a, b) and (c, d); an arc's centre (a, b) and radius c
        double inicio, giro; // an arc's first angle and the turn it covers
    };
    // A cell's numbers: up to five (a line's two ends; an arc's centre,
    // radius, and the level and place of its stretch of the turn).
    using Celula = std::array<int64_t, 5>;
    struct HashCelula {
        // In unsigned arithmetic, which wraps: the numbers of cells far out
        // (a coordinate of 2e8 at a tolerance of 1e-3 gives 5e10) overflow
        // any product of signed integers.
        size_t operator()(const Celula& c) const {
            uint64_t h = 0x84222325CBF29CE4ull;
            for (const int64_t v : c) h = (h ^ static_cast<uint64_t>(v)) * 0x9E3779B97F4A7C15ull;
            return static_cast<size_t>(h ^ (h >> 31));
        }
    };

    double tol() const { return std::max(std::fabs(toleranciaGeometrica), 1e-9); }
    static bool perto(double x, double y, double tol) { return std::fabs(x - y) <= tol; }
    // The cover's allowance in angle, for arcs of radius r.
    double folgaAngular(double r) const { return tol() / std::max(r, tol()); }

    // True when the later trace `n` draws only points that `v` draws.
    bool cobre(const Traco& v, const Traco& n) const {
        const double t = tol();
        if (v.arco != n.arco) return false;
        if (!n.arco)
            return (perto(v.a, n.a, t) && perto(v.b, n.b, t) && perto(v.c, n.c, t) && perto(v.d, n.d, t)) ||
                   (perto(v.a, n.c, t) && perto(v.b, n.d, t) && perto(v.c, n.a, t) && perto(v.d, n.b, t));
        if (!perto(v.a, n.a, t) || !perto(v.b, n.b, t) || !perto(v.c, n.c, t)) return false;
        const double folga = folgaAngular(v.c);
        if (v.giro >= doisPiSistema - folga) return true;
        // Where the later arc starts, counted from the earlier one's start.
        double desde = std::fmod(n.inicio - v.inicio, doisPiSistema);
        if (desde < 0) desde += doisPiSistema;
        if (desde > doisPiSistema - folga) desde -= doisPiSistema;
        return desde >= -folga && desde + n.giro <= v.giro + folga;
    }

    // The cell of a number v along one axis (cells 4 tolerances wide), and
    // the neighbouring cell that a number within the tolerance of v may lie
    // in (the cell itself when none can); false for a number no cell holds.
    bool celulasDe(double v, int64_t& celula, int64_t& vizinha) const {
        const double lado = 4 * tol(), f = v / lado;
        if (!(std::fabs(f) < 1e15)) return false;
        const double piso = std::floor(f), resto = f - piso;
        celula = static_cast<int64_t>(piso);
        vizinha = resto <= 0.3 ? celula - 1 : resto >= 0.7 ? celula + 1 : celula;
        return true;
    }

    // Calls visitar(cell) for every cell whose numbers a trace within the
    // tolerance of `valores` may have: each axis its own cell or its
    // neighbour; false when a value has no cell.
    template <size_t N, class Visitar>
    bool vizinhas(const std::array<double, N>& valores, Visitar visitar) const {
        std::array<int64_t, N> proprias{}, outras{};
        for (size_t k = 0; k < N; ++k)
            if (!celulasDe(valores[k], proprias[k], outras[k])) return false;
        for (uint32_t escolha = 0; escolha < (1u << N); ++escolha) {
            Celula c{};
            bool repetida = false;
            for (size_t k = 0; k < N; ++k) {
                const bool outra = (escolha >> k) & 1u;
                if (outra && outras[k] == proprias[k]) repetida = true;
                c[k] = outra ? outras[k] : proprias[k];
            }
            if (!repetida && visitar(c)) return true;
        }
        return true;
    }

    bool algumCobre(const std::vector<size_t>& lista, const Traco& t) const {
        return std::any_of(lista.begin(), lista.end(), [&](size_t k) { return cobre(tracos_[k], t); });
    }
    bool algumCobre(const Celula& c, const Traco& t) const {
        const auto achada = celulas_.find(c);
        return achada != celulas_.end() && algumCobre(achada->second, t);
    }
    bool qualquerCobre(const Traco& t) const {
        return std::any_of(tracos_.begin(), tracos_.end(), [&](const Traco& v) { return cobre(v, t); });
    }
    bool guardarSemCelula(const Traco& t) {
        sempre_.push_back(tracos_.size());
        tracos_.push_back(t);
        return false;
    }

    bool retaJaDesenhada(const Traco& t) {
        // A trace that covers t has its ends each within the tolerance of
        // one of t's, in either order; it is filed with its lesser end first.
        bool achou = algumCobre(sempre_, t), semCelula = false;
        for (const std::array<double, 4> ordem : {std::array<double, 4>{t.a, t.b, t.c, t.d},
                                                   std::array<double, 4>{t.c, t.d, t.a, t.b}}) {
            if (achou) break;
            semCelula |= !vizinhas(ordem, [&](const Celula& c) { return achou = algumCobre(c, t); });
        }
        if (achou) return true;
        if (semCelula) return qualquerCobre(t) || guardarSemCelula(t);
        const bool trocar = std::pair{t.c, t.d} < std::pair{t.a, t.b};
        const std::array<double, 4> ordem = trocar ? std::array<double, 4>{t.c, t.d, t.a, t.b}
                                                   : std::array<double, 4>{t.a, t.b, t.c, t.d};
        Celula c{};
        int64_t nada = 0;
        for (size_t k = 0; k < 4; ++k) celulasDe(ordem[k], c[k], nada);
        celulas_[c].push_back(tracos_.size());
        tracos_.push_back(t);
        return false;
    }

    // An arc's stretch of the turn, at the level whose stretches (a turn
    // split in 2^level) are as long as the arc or just longer, so that an
    // arc lies in two stretches at most; a whole circle in a list of its own.
    static constexpr int32_t nivelMaximo = 62;
    static int32_t nivelDoGiro(double giro) {
        if (!(giro > 0)) return nivelMaximo;
        return static_cast<int32_t>(std::clamp(std::floor(std::log2(doisPiSistema / giro)), 0.0, double{nivelMaximo}));
    }
    static double anguloNaVolta(double a) {
        double v = std::fmod(a, doisPiSistema);
        if (v < 0) v += doisPiSistema;
        return v >= doisPiSistema ? 0 : v;
    }
    struct Circulo {
        std::vector<size_t> voltas;
        uint64_t niveis = 0;  // the levels that hold a stretch of an arc
    };

    bool arcoJaDesenhado(const Traco& t) {
        // An arc that covers t lies on a circle within the tolerance of t's,
        // is a whole turn or holds t's start within its sweep widened by
        // the cover's allowance, and turns at least as far as t less it.
        bool achou = algumCobre(sempre_, t);
        const double inicio = anguloNaVolta(t.inicio);
        const int32_t nivelT = nivelDoGiro(t.giro);
        const bool comCelula = vizinhas(std::array<double, 3>{t.a, t.b, t.c}, [&](Celula c) {
            const auto achado = circulos_.find({c[0], c[1], c[2]});
            if (achado == circulos_.end()) return false;
            if (algumCobre(achado->second.voltas, t)) return achou = true;
            for (int32_t nivel = 0; nivel <= nivelT; ++nivel) {
                if (!((achado->second.niveis >> nivel) & 1u)) continue;
                const double largura = doisPiSistema / std::ldexp(1.0, nivel);
                c[3] = nivel;
                c[4] = static_cast<int64_t>(std::floor(inicio / largura)) & ((int64_t{1} << nivel) - 1);
                if (const auto balde = baldes_.find(c); balde != baldes_.end() && algumCobre(balde->second, t))
                    return achou = true;
            }
            return false;
        });
        if (achou) return true;
        if (!comCelula) return qualquerCobre(t) || guardarSemCelula(t);
        Celula c{};
        int64_t nada = 0;
        for (size_t k = 0; k < 3; ++k) celulasDe(std::array<double, 3>{t.a, t.b, t.c}[k], c[k], nada);
        Circulo& circulo = circulos_[{c[0], c[1], c[2]}];
        const double folga = folgaAngular(t.c);
        if (t.giro >= doisPiSistema - folga) {
            circulo.voltas.push_back(tracos_.size());
            tracos_.push_back(t);
            return false;
        }
        // The sweep widened by the allowance and a little for the rounding
        // of the angles, in the stretches it meets.
        const double alem = folga + 1e-9, varre = t.giro + 2 * alem;
        const int32_t nivel = nivelDoGiro(varre);
        const double largura = doisPiSistema / std::ldexp(1.0, nivel), de = anguloNaVolta(t.inicio - alem);
        const int64_t mascara = (int64_t{1} << nivel) - 1;
        circulo.niveis |= uint64_t{1} << nivel;
        c[3] = nivel;
        const auto primeiro = static_cast<int64_t>(std::floor(de / largura));
        const auto ultimo = static_cast<int64_t>(std::floor((de + varre) / largura));
        for (int64_t b = primeiro; b <= ultimo; ++b) {
            c[4] = b & mascara;
            std::vector<size_t>& lista = baldes_[c];
            if (lista.empty() || lista.back() != tracos_.size()) lista.push_back(tracos_.size());
        }
        tracos_.push_back(t);
        return false;
    }

    struct HashCirculo {
        size_t operator()(const std::array<int64_t, 3>& c) const { return HashCelula()({c[0], c[1], c[2], 0, 0}); }
    };

    std::vector<Traco> tracos_;
    // The lines by their ends' cells; the arcs by their circles' cells and
    // stretches of the turn.
    std::unordered_map<Celula, std::vector<size_t>, HashCelula> celulas_, baldes_;
    std::unordered_map<std::array<int64_t, 3>, Circulo, HashCirculo> circulos_;
    // Traces no cell holds (coordinates beyond 1e15 tolerances, or not
    // finite): compared with every new one.
    std::vector<size_t> sempre_;
};

void escreverEntidade(std::string& saida, const Elemento& e, bool circuloSePossivel, EntidadesEscritas& escritas) {
    Registro r;
    if (!registroDoElemento(e, r)) return;
    const char* comum = "\r\n  8\r\nQor\r\n  6\r\nCONTINUOUS\r\n 10\r\n";
    if (!r.arco) {
        // A line shorter than the geometry's tolerance draws nothing: it only
        // joins two ends that meet already.
        Elemento p1, p2;
        obterPontoDoElemento(1, e, p1);
        obterPontoDoElemento(2, e, p2);
        if (std::hypot(p2.x - p1.x, p2.y - p1.y) < raioMinimo || (r.a == r.c && r.b == r.d)) return;
        if (escritas.jaDesenhado(e)) return;
        saida += "  0\r\nLINE";
        saida += comum;
        saida += r.a + "\r\n 20\r\n" + r.b + "\r\n 11\r\n" + r.c + "\r\n 21\r\n" + r.d + "\r\n";
        return;
    }
    if (escritas.jaDesenhado(e)) return;
    const bool circulo = circuloSePossivel && circuloCompleto(e);
    saida += circulo ? "  0\r\nCIRCLE" : "  0\r\nARC";
    saida += comum;
    saida += r.a + "\r\n 20\r\n" + r.b + "\r\n 40\r\n" + r.r + "\r\n 50\r\n" + r.a1 + "\r\n 51\r\n" + r.a2 + "\r\n";
}

// A profile that is a whole circle, however it was built (two half arcs,
// arcs joined by lines shorter than the file's digits show): its arcs share
// one centre and radius and together sweep one whole turn, and every other
// element is a line too short to draw. The circle in `circulo`.
bool perfilCircular(const Perfil& p, Elemento& circulo) {
    constexpr double tolerancia = 0.001;
    const Elemento* primeiro = nullptr;
    double varredura = 0;
    for (int32_t k = 0; k < p.elementosAtivos && k < static_cast<int32_t>(p.elementos.size()); ++k) {
        const Elemento& e = p.elementos[static_cast<size_t>(k)];
        if (e.tipo == tipoReta) {
            Elemento p1, p2;
            obterPontoDoElemento(1, e, p1);
            obterPontoDoElemento(2, e, p2);
            if (std::hypot(p2.x - p1.x, p2.y - p1.y) > tolerancia) return false;
            continue;
        }
        if (e.tipo != tipoCirculo || !(std::fabs(e.raio) >= raioMinimo)) return false;
        if (!primeiro) primeiro = &e;
        else if (std::fabs(e.x - primeiro->x) > tolerancia || std::fabs(e.y - primeiro->y) > tolerancia ||
                 std::fabs(std::fabs(e.raio) - std::fabs(primeiro->raio)) > tolerancia)
            return false;
        varredura += varreduraArco(e);
    }
    if (!primeiro || std::fabs(varredura - doisPiSistema) > 1e-6 * doisPiSistema + tolerancia / std::fabs(primeiro->raio))
        return false;
    circulo = *primeiro;
    circulo.raio = std::fabs(primeiro->raio);
    circulo.inicio = 0;
    circulo.fim = doisPiSistema;
    return true;
}

// The items of an object list, blanks removed, upper-cased.
std::vector<std::string> itensDaLista(const std::string& lista) {
    std::vector<std::string> itens;
    std::string atual;
    for (char c : lista + ",") {
        if (c == ' ' || c == '\t') continue;
        if (c == ',') {
            if (!atual.empty()) itens.push_back(maiusculas(atual));
            atual.clear();
        } else {
            atual += c;
        }
    }
    return itens;
}

// The number after `prefixo` when the item is that prefix and a whole number.
bool numeroComPrefixo(const std::string& item, const std::string& prefixo, int32_t& numero) {
    if (prefixo.empty() || item.size() <= prefixo.size() || item.compare(0, prefixo.size(), prefixo) != 0)
        return false;
    int64_t n = 0;
    for (size_t k = prefixo.size(); k < item.size(); ++k) {
        if (item[k] < '0' || item[k] > '9' || n > 1000000000) return false;
        n = n * 10 + (item[k] - '0');
    }
    numero = static_cast<int32_t>(n);
    return true;
}

const Perfil* perfilDoNumero(int32_t n) {
    const Documento& d = documentoAtual;
    if (n < 1 || n > d.maiorNumeroPerfil || n >= static_cast<int32_t>(d.tabelaPerfis.size())) return nullptr;
    return &std::as_const(d.tabelaPerfis)[static_cast<size_t>(n)];
}

bool perfilExportavel(const Perfil& p) {
    return p.elementosAtivos > 0 && p.layer == documentoAtual.numeroLayerAtual && servicosGeometria::visivelNoEsboco(p);
}

// Writes a named profile's elements; a profile without elements (or none of
// that number) sets sub-code 14. False when the sub-code stops the export.
// `escrever` takes the whole profile.
template <typename Escrever>
bool escreverPerfil(const Perfil* p, Escrever escrever) {
    if (!p || p->elementosAtivos <= 0) estadoErroTecnologia.subCodigoErroTecnologia = subCodigoPerfilVazio;
    else escrever(*p);
    return estadoErroTecnologia.subCodigoErroTecnologia == 0;
}

template <typename Escrever>
bool escreverTodosPerfis(Escrever escrever) {
    for (const auto [n, guardado] :
         std::as_const(documentoAtual.tabelaPerfis).faixa(1, documentoAtual.maiorNumeroPerfil)) {
        const Perfil* p = perfilDoNumero(n);
        if (p && perfilExportavel(*p) && !escreverPerfil(p, escrever)) return false;
    }
    return true;
}

// Profiles of an object list ("T" or profile names); false when stopped.
template <typename Escrever>
bool escreverListaPerfis(const std::string& lista, Escrever escrever) {
    const std::string& prefixo = palavraChave(kw::ELEM_PF);
    for (const std::string& item : itensDaLista(lista)) {
        int32_t n = 0;
        if (item == "T") {
            if (!escreverTodosPerfis(escrever)) return false;
        } else if (numeroComPrefixo(item, prefixo, n)) {
            if (!escreverPerfil(perfilDoNumero(n), escrever)) return false;
        }
    }
    return true;
}

const Elemento* elementoDaLista(const TabelaElementos& tabela, int32_t n, int32_t quantos) {
    if (n < 1 || n > quantos || n >= static_cast<int32_t>(tabela.size())) return nullptr;
    const Elemento& e = tabela[static_cast<size_t>(n)];
    return e.numero > 0 ? &e : nullptr;
}

}  // namespace

std::string textoCADIN(const std::string& objetos) {
    std::string saida;
    escreverListaPerfis(objetos, [&](const Perfil& p) {
        for (int32_t k = 0; k < p.elementosAtivos && k < static_cast<int32_t>(p.elementos.size()); ++k)
            escreverCADIN(saida, p.elementos[static_cast<size_t>(k)]);
    });
    return saida;
}

std::string textoExportacaoDXF(const PedidoExportacaoDXF& pedido) {
    std::string saida = "   0\r\nSECTION\r\n   2\r\nENTITIES\r\n";
    EntidadesEscritas escritas;
    // A profile that is a whole circle is written as one CIRCLE; any other
    // as its elements, each an ARC or a LINE.
    const auto dePerfil = [&](const Perfil& p) {
        if (Elemento circulo; perfilCircular(p, circulo)) {
            escreverEntidade(saida, circulo, true, escritas);
            return;
        }
        for (int32_t k = 0; k < p.elementosAtivos && k < static_cast<int32_t>(p.elementos.size()); ++k)
            escreverEntidade(saida, p.elementos[static_cast<size_t>(k)], false, escritas);
    };
    // A named profile that stops the export leaves the file without its trailer.
    if (!pedido.perfis.empty() && !escreverListaPerfis(pedido.perfis, dePerfil)) return saida;
    if (pedido.todosPerfis) escreverTodosPerfis(dePerfil);
    const Documento& d = documentoAtual;
    if (!pedido.elementos.empty()) {
        for (const std::string& item : itensDaLista(pedido.elementos)) {
            int32_t n = 0;
            const Elemento* e = nullptr;
            if (numeroComPrefixo(item, "L", n)) e = elementoDaLista(d.tabelaLinhas, n, d.numLinhas);
            else if (numeroComPrefixo(item, "C", n)) e = elementoDaLista(d.tabelaCirculos, n, d.numCirculos);
            if (e) escreverEntidade(saida, *e, true, escritas);
        }
    }
    if (pedido.todosElementos) {
        for (int32_t n = 1; n <= d.numLinhas; ++n)
            if (const Elemento* e = elementoDaLista(d.tabelaLinhas, n, d.numLinhas); e && servicosGeometria::visivelNoEsboco(*e))
                escreverEntidade(saida, *e, true, escritas);
        for (int32_t n = 1; n <= d.numCirculos; ++n)
            if (const Elemento* e = elementoDaLista(d.tabelaCirculos, n, d.numCirculos); e && servicosGeometria::visivelNoEsboco(*e))
                escreverEntidade(saida, *e, true, escritas);
    }
    saida += "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
    return saida;
}

std::string arquivoDaExportacao(std::string arquivo) {
    if (plataforma::posicaoExtensao(arquivo) == std::string::npos) arquivo += ".DXF";
    return arquivo;
}

ContagemDXF contarEntidadesDXF(const std::string& texto) {
    ContagemDXF contagem;
    // The text is pairs of lines, a group code and its value; an entity is
    // the value of a group code 0.
    bool codigo = true, codigoZero = false;
    for (const std::string& bruta : plataforma::separarLinhas(texto)) {
        const std::string linha = aparar(bruta);
        if (codigo) {
            codigoZero = linha == "0";
        } else if (codigoZero) {
            if (linha == "LINE") ++contagem.linhas;
            else if (linha == "ARC") ++contagem.arcos;
            else if (linha == "CIRCLE") ++contagem.circulos;
        }
        codigo = !codigo;
    }
    return contagem;
}

CodigoMensagem gravarExportacao(std::string arquivo, const std::string& texto) {
    arquivo = arquivoDaExportacao(std::move(arquivo));
    const std::string caminho = plataforma::caminhoNativo(arquivo);
    if (plataforma::existeArquivo(caminho) &&
        plataforma::interacao().pergunta(obterMensagemGeral(mensagemSobrescrever), plataforma::Botoes::simNao, tituloSistema,
                                          plataforma::respostaNao, true) != plataforma::respostaSim)
        return plataforma::respostaNao;
    if (!plataforma::gravarArquivoAtomico(caminho, texto)) {
        // An export that wrote nothing never passes for done.
        reportarErro(mensagemErroCriacao, arquivo, "", "", true);
        return mensagemErroCriacao;
    }
    return 0;
}

bool existePerfilExportavel() {
    for (const auto [n, guardado] :
         std::as_const(documentoAtual.tabelaPerfis).faixa(1, documentoAtual.maiorNumeroPerfil))
        if (const Perfil* p = perfilDoNumero(n); p && perfilExportavel(*p)) return true;
    return false;
}

CodigoMensagem exportarCADIN(const std::string& arquivo, const std::string& objetos, int64_t* registros) {
    if (!existePerfilExportavel()) {
        reportarErro(mensagemPerfilInexistente, "", "", "", true);
        return mensagemPerfilInexistente;
    }
    const std::string texto = textoCADIN(objetos);
    if (registros) *registros = static_cast<int64_t>(std::count(texto.begin(), texto.end(), '\n'));
    return gravarExportacao(arquivo, texto);
}

CodigoMensagem exportarDXF(const std::string& arquivo, const PedidoExportacaoDXF& pedido) {
    return gravarExportacao(arquivo, textoExportacaoDXF(pedido));
}

std::string textoDesenhoDXF() {
    PedidoExportacaoDXF pedido;
    pedido.todosPerfis = true;
    pedido.todosElementos = true;
    return textoExportacaoDXF(pedido);
}

// The DXF reader: file loading and checking, sections, blocks and inserts,
// and the geometry entities turned into points, lines and circles.
#include "exchange/leitor_dxf.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "editor/arquivos_sistema.h"
#include "geometry/angulos.h"
#include "geometry/elementos.h"
#include "geometry/nucleo.h"
#include "geometry/servicos_geometria.h"
#include "language/celulas_palavras.h"
#include "language/palavras_chave.h"
#include "platform/arquivos.h"
#include "settings/parametros_sistema.h"
#include "texts/documento.h"
#include "texts/erros.h"
#include "texts/texto.h"

// Turns the geometry of a DXF file into drawing elements in two phases: the file is parsed and
// checked in memory, and only then are elements stored. lerArquivoDXF loads the text and runs the
// reader's steps in a fixed order: lines, pairs of group code and value, blocks, entities,
// storing. Each step needs what the earlier ones left behind. An INSERT replays the pairs of its
// block through the same lerEntidade that reads the ENTITIES section. Built elements pass through
// guardar, which applies the open inserts, and wait in `lidos`. A FalhaDXF thrown by a step ends
// the read and is reported once.
bool gerarPerfilDXF = false;
std::function<int32_t()> gerarPerfisDaGeometriaDXF;

namespace {

constexpr float mensagemNaoHabilitada = 37;
constexpr float mensagemArquivoIncompativel = 179;
constexpr float mensagemErroAbertura = 2201;
constexpr float mensagemConteudoInvalido = 2203;
constexpr int32_t ultimoCodigo = 1071;  // highest group code of the format

// A failure found while reading: reported once, then the read is abandoned.
struct FalhaDXF {
    float mensagem;
    std::string detalhe;
};

// The whole trimmed text must be one finite number: "12" and "1e3" pass, while "12abc" and an
// empty text fail. The plus sign is removed first because std::from_chars does not accept one, and
// isfinite is needed because from_chars does read "inf" and "nan".
bool numeroEstrito(const std::string& texto, double& valor) {
    std::string t = aparar(texto);
    if (!t.empty() && t[0] == '+') t.erase(0, 1);
    if (t.empty()) return false;
    const char* fim = t.data() + t.size();
    const auto r = std::from_chars(t.data(), fim, valor, std::chars_format::general);
    return r.ec == std::errc{} && r.ptr == fim && std::isfinite(valor);
}

// One step of the block mapping: base point, insertion point, scales, rotation.
struct Mapeamento {
    double xBase = 0, yBase = 0, xInsercao = 0, yInsercao = 0, escalaX = 1, escalaY = 1, rotacao = 0;

    // The order is fixed: base point off, scale, rotate, then move to the insertion point. With
    // base (1, 0), scales 2, a rotation of 90 degrees and insertion (10, 5), the point (3, 0)
    // gives dx = 4, dy = 0 and lands on (10, 9).
    void aplicar(double& x, double& y) const {
        const double dx = (x - xBase) * escalaX, dy = (y - yBase) * escalaY;
        const double c = std::cos(rotacao), s = std::sin(rotacao);
        x = xInsercao + dx * c - dy * s;
        y = yInsercao + dx * s + dy * c;
    }
    // Exact comparison is intended here: an insert that changes nothing is skipped by guardar, so
    // its elements keep their exact values instead of being rebuilt from mapped points.
    bool neutro() const {
        return xBase == 0 && yBase == 0 && xInsercao == 0 && yInsercao == 0 && escalaX == 1 && escalaY == 1 &&
               rotacao == 0;
    }
};

struct Bloco {
    std::string nome;
    double xBase = 0, yBase = 0;
    size_t primeiroPar = 0;  // the pair after the BLOCK header pair
    size_t ultimoPar = 0;    // the ENDBLK pair
};

// One object serves one read. `linhas` points into `texto`, so the text must not change once
// separarLinhas has run.
class LeitorDXF {
public:
    LeitorDXF(bool expandindo, bool interativo) : expandindo_(expandindo), interativo_(interativo) {}

    // The file's lines as views into its text (a line feed ends a line, a
    // carriage return before it is dropped), and the group code of each pair.
    std::string texto;
    std::vector<std::string_view> linhas;
    std::vector<int32_t> codigos;  // one per pair
    std::vector<Elemento> lidos;   // elements built, stored only when the whole read succeeds

    void separarLinhas() {
        // Counting first lets an oversized file be refused before room is reserved for its lines.
        // The count is one more than the line feeds, so a file ending in a line feed counts one
        // line more than the loop below stores.
        int64_t quantas = 1;
        for (char c : texto) quantas += c == '\n';
        if (quantas > limiteLinhasDXF) throw FalhaDXF{mensagemConteudoInvalido, std::to_string(quantas)};
        linhas.reserve(static_cast<size_t>(quantas));
        size_t inicio = 0;
        while (inicio < texto.size()) {
            size_t fim = texto.find('\n', inicio);
            const size_t proximo = fim == std::string::npos ? texto.size() : fim + 1;
            if (fim == std::string::npos) fim = texto.size();
            else if (fim > inicio && texto[fim - 1] == '\r') --fim;
            linhas.emplace_back(texto.data() + inicio, fim - inicio);
            inicio = proximo;
        }
    }

    // Checks every group-code line up to the end-of-file pair.
    void separarPares() {
        size_t pares = linhas.size() / 2;
        for (size_t p = 0; p < pares; ++p) {
            double codigo = 0;
            if (!numeroEstrito(std::string(linhas[2 * p]), codigo) || codigo < 0 || codigo > ultimoCodigo)
                falhar(2 * p, "");
            codigos.push_back(static_cast<int32_t>(std::lround(codigo)));
            // What follows the end-of-file pair is neither checked nor given a code, so `codigos`
            // can be shorter than half of `linhas`. Later loops therefore stop at codigos.size().
            if (codigos.back() == 0 && linhas[2 * p + 1] == "EOF") return;
        }
        // Lines left past the last pair must be blank, else the file was cut
        // between a group code and its value.
        for (size_t i = 2 * pares; i < linhas.size(); ++i)
            if (!aparar(std::string(linhas[i])).empty()) falhar(i, "");
    }

    // Records where each block's pairs begin and end without building elements. It runs before
    // lerEntidades so that an INSERT finds its block by name, including an insert inside a block
    // that is defined earlier than the one it names.
    void lerBlocos() {
        const size_t n = codigos.size();
        size_t p = 0;
        while (p < n && !(codigos[p] == 0 && valor(p) == "ENDSEC")) ++p;
        if (p >= n) return;
        while (p < n && aparar(valor(p)) != "BLOCKS") ++p;
        if (p >= n) return;
        for (++p; p < n; ++p) {
            const std::string v = aparar(valor(p));
            if (v == "ENDSEC") return;
            if (v != "BLOCK") continue;
            Bloco bloco;
            // The range starts inside the BLOCK header; lerInsercao steps over the header's pairs
            // because their codes are not 0.
            bloco.primeiroPar = p + 1;
            size_t q = p + 1;
            for (; q < n && codigos[q] != 0; ++q) {
                if (codigos[q] == 2) bloco.nome = valor(q);
                else if (codigos[q] == 10) bloco.xBase = comprimento(q);
                else if (codigos[q] == 20) bloco.yBase = comprimento(q);
            }
            while (q < n && valor(q) != "ENDBLK") ++q;
            if (q >= n) falhar(2 * p, "ENDBLK");
            bloco.ultimoPar = q;
            blocos_.push_back(std::move(bloco));
            // Continues from the ENDBLK pair; the loop's own increment moves past it.
            p = q;
        }
    }

    // Walks the section from one code-0 pair to the next. A file without an ENTITIES section adds
    // nothing and is no error, but a section that runs out before its ENDSEC fails, and the
    // message gives the place where the section began.
    void lerEntidades() {
        const size_t n = codigos.size();
        size_t p = 0;
        while (p < n && aparar(valor(p)) != "ENTITIES") ++p;
        if (p >= n) return;
        const size_t inicio = p;
        ++p;
        while (p < n) {
            if (codigos[p] != 0) { ++p; continue; }
            if (valor(p) == "ENDSEC") return;
            // lerEntidade returns the pair that ends the entity, which lies beyond p, so the walk
            // cannot stand still.
            p = lerEntidade(p);
        }
        // The section never ended: the file was cut short.
        falhar(2 * inicio, "ENDSEC");
    }

    // Stores the waiting elements under consecutive numbers, counted separately for each of the
    // three element types. The room for all three is checked before the first store, so a drawing
    // that does not fit leaves the document as it was.
    void guardarTudo(bool semTemporarios) {
        // Indexed by element type, 1 to 3; place 0 is a filler.
        int32_t proximo[4] = {0, obterPrimeiroIndiceLivre(1), obterPrimeiroIndiceLivre(2), obterPrimeiroIndiceLivre(3)};
        for (int32_t tipo = 1; tipo <= 3; ++tipo) {
            int64_t quantos = 0;
            for (const Elemento& e : lidos) quantos += e.tipo == tipo;
            // The last number used is proximo + quantos - 1, so passing this test keeps it below
            // limiteElementos. With a first free number of 5 and 3 elements, the numbers are 5, 6
            // and 7 and the sum is 8.
            if (proximo[tipo] + quantos > limiteElementos)
                throw FalhaDXF{mensagemConteudoInvalido, std::to_string(quantos)};
        }
        const int32_t linha = servicosGeometria::linhaDefinicao ? servicosGeometria::linhaDefinicao() : 0;
        for (Elemento& e : lidos) {
            e.numero = proximo[e.tipo]++;
            e.marca = e.numero;
            e.layer = documentoAtual.numeroLayerAtual;
            e.linhaOrigem = linha;
            // Replaces the mark set just above, so it must come after it. When profiles are to be
            // made from the geometry, semTemporarios is true and the elements keep their own
            // number as mark.
            if (!semTemporarios && (expandindo_ || interativo_)) e.marca = marcaManterNumero;
            if (!semTemporarios && expandindo_) e.definicao = "pDXF";
            guardarElemento(e, false);
        }
    }

private:
    bool expandindo_, interativo_;
    std::vector<Bloco> blocos_;
    // The inserts open at this moment, outermost first; it grows and shrinks together with
    // emExpansao_.
    std::vector<Mapeamento> cadeia_;
    std::vector<size_t> emExpansao_;  // blocks being expanded, to stop a block inserting itself
    int64_t conversoes_ = 0;
    // Working values by group code, shared by the entities of one read: an
    // entity that omits a code inherits the value an earlier one gave.
    std::vector<double> v_ = std::vector<double>(ultimoCodigo + 1, 0.0);
    double extrusao_ = 1;

    std::string valor(size_t par) const { return std::string(linhas[2 * par + 1]); }

    [[noreturn]] void falhar(size_t linha, const std::string& esperado) const {
        std::string detalhe = std::to_string(linha + 1) + ": ";
        if (linha < linhas.size()) detalhe += std::string(linhas[linha].substr(0, 80));
        if (!esperado.empty()) detalhe += " (" + esperado + ")";
        throw FalhaDXF{mensagemConteudoInvalido, detalhe};
    }

    // A bad number or one beyond limiteValorDXF in size ends the whole read, with the value line
    // in the message. Callers use it even for values they drop, so that these are checked too.
    double numero(size_t par) const {
        double x = 0;
        if (!numeroEstrito(valor(par), x) || std::fabs(x) > limiteValorDXF) falhar(2 * par + 1, "");
        return x;
    }
    double comprimento(size_t par) const { return numero(par) * parametrosSistema.fatorUnidade; }
    double angulo(size_t par) const { return numero(par) * piSistema / 180; }

    // Reads the pair into the working value of its code when it is one of `lista`.
    bool ler(size_t par, std::initializer_list<int32_t> lista, std::initializer_list<int32_t> comprimentos = {}) {
        const int32_t c = codigos[par];
        for (int32_t k : lista)
            if (k == c) {
                bool eComprimento = false;
                for (int32_t m : comprimentos) eComprimento |= m == c;
                // A length is brought to the system's unit here, once; ratios, flags and bulges
                // are stored as they stand. The same code can be a length for one entity and a
                // plain number for another: 40 is the radius of a circle but the axis ratio of an
                // ellipse.
                v_[static_cast<size_t>(c)] = eComprimento ? comprimento(par) : numero(par);
                return true;
            }
        return false;
    }
    double& w(int32_t codigo) { return v_[static_cast<size_t>(codigo)]; }

    // The pair that ends the entity whose header is at `p` (the next code-0 pair).
    size_t fimEntidade(size_t p) const {
        ++p;
        while (p < codigos.size() && codigos[p] != 0) ++p;
        return p;
    }

    size_t lerEntidade(size_t p) {
        // Entities of a block count again at each expansion. Without this bound, a small file
        // could grow out of hand: ten inserts per block, nested six deep, already make a million.
        if (++conversoes_ > limiteEntidadesDXF) throw FalhaDXF{mensagemConteudoInvalido, std::to_string(conversoes_)};
        // Reset for each entity, since just the circle reader sets it and a mirror must not carry
        // over to the next entity.
        extrusao_ = 1;
        const std::string& nome = valor(p);
        if (nome == "INSERT") return lerInsercao(p);
        if (nome == "POINT") return lerPonto(p);
        if (nome == "LINE") return lerLinha(p);
        if (nome == "CIRCLE" || nome == "ARC") return lerCirculo(p, nome == "CIRCLE");
        if (nome == "ELLIPSE") return lerElipse(p);
        if (nome == "TRACE" || nome == "SOLID") return lerSolido(p);
        if (nome == "POLYLINE") return lerPolilinha(p);
        if (nome == "LWPOLYLINE") return lerPolilinhaLeve(p);
        if (nome == "SPLINE") return lerSpline(p);
        return fimEntidade(p);  // dimensions, texts and unknown entities are not read here
    }

    // The storing step: block mapping, extrusion mirror, then kept until the
    // whole file proved sound.
    void guardar(Elemento e) {
        // The innermost insert comes first. A point at x = 1 in a block inserted at x = 5, itself
        // inside a block inserted at x = 10, goes to 6 and then to 16. An element that degenerates
        // on the way is dropped without a message.
        for (auto it = cadeia_.rbegin(); it != cadeia_.rend(); ++it)
            if (!it->neutro() && !mapear(e, *it)) return;
        if (extrusao_ < 0) {
            e = espelharNoEixoX(e);
            extrusao_ = 1;
        }
        if (static_cast<int64_t>(lidos.size()) >= limiteElementosDXF)
            throw FalhaDXF{mensagemConteudoInvalido, std::to_string(lidos.size() + 1)};
        lidos.push_back(std::move(e));
    }

    static Elemento pontoDo(const Elemento& e, double angulo) {
        return criarPontoXY(e.x + std::fabs(e.raio) * std::cos(angulo), e.y + std::fabs(e.raio) * std::sin(angulo));
    }

    // Maps an element through one insert; false when it degenerates.
    static bool mapear(Elemento& e, const Mapeamento& m) {
        if (e.tipo == tipoPonto) {
            m.aplicar(e.x, e.y);
            return true;
        }
        if (e.tipo == tipoReta) {
            // The end points are mapped and the line is built anew from them; the new line then
            // gets its limits back at the mapped ends.
            Elemento a, b;
            obterPontoDoElemento(1, e, a);
            obterPontoDoElemento(2, e, b);
            m.aplicar(a.x, a.y);
            m.aplicar(b.x, b.y);
            Elemento r;
            if (criarRetaPorDoisPontos(a, b, r) != 0) return false;
            ajustarLimiteDoElemento(1, r, a);
            ajustarLimiteDoElemento(2, r, b);
            e = r;
            return true;
        }
        // Circles and arcs: three points of the arc mapped and the circle
        // through them, so that mirrors reverse the direction and a scale
        // scales the radius.
        const bool completo = std::fabs(std::fabs(e.fim - e.inicio) - doisPiSistema) < 1e-9 ||
                              (e.inicio == 0 && e.fim == 0);
        // A negative radius marks a clockwise arc, so a full turn must be sampled in that
        // direction.
        const double sentido = e.raio < 0 ? -1 : 1;
        double varredura = e.fim - e.inicio;
        if (completo) varredura = sentido * doisPiSistema;
        // The samples lie at the start, one third, two thirds and the end: an arc from 0 to 90
        // degrees gives 0, 30, 60 and 90. Thirds are used because on a full circle the end falls
        // on the start, and the circle still needs three different points.
        Elemento p0 = pontoDo(e, e.inicio), p1 = pontoDo(e, e.inicio + varredura / 3),
                 p2 = pontoDo(e, e.inicio + 2 * varredura / 3), pf = pontoDo(e, e.inicio + varredura);
        for (Elemento* p : {&p0, &p1, &p2, &pf}) m.aplicar(p->x, p->y);
        Elemento c;
        if (criarCirculoPorTresPontos(p0, p1, p2, c) != 0) return false;
        // A full circle has no ends to set, as p0 and pf are then the same point.
        if (!completo) {
            ajustarLimiteDoElemento(1, c, p0);
            ajustarLimiteDoElemento(2, c, pf);
            normalizarAngulosArco(c);
        }
        e = c;
        return true;
    }

    void guardarReta(double x1, double y1, double x2, double y2) {
        Elemento a = criarPontoXY(x1, y1), b = criarPontoXY(x2, y2), r;
        if (criarRetaPorDoisPontos(a, b, r) != 0) return;  // no line through one point
        ajustarLimiteDoElemento(1, r, a);
        ajustarLimiteDoElemento(2, r, b);
        guardar(r);
    }

    // The arc through three points from the first to the third; a line when
    // they are collinear.
    void guardarArcoTresPontos(const Elemento& a, const Elemento& m, const Elemento& b) {
        Elemento c;
        if (criarCirculoPorTresPontos(a, m, b, c) != 0) {
            guardarReta(a.x, a.y, b.x, b.y);
            return;
        }
        ajustarLimiteDoElemento(1, c, a);
        ajustarLimiteDoElemento(2, c, b);
        normalizarAngulosArco(c);
        guardar(c);
    }

    // A polyline segment: a line for bulge 0, otherwise the arc whose included
    // angle is 4 atan|bulge|, counter-clockwise for a positive bulge.
    void guardarSegmento(double x1, double y1, double x2, double y2, double bojo) {
        const double corda = std::hypot(x2 - x1, y2 - y1);
        // Also keeps the divisions below sound, which use the chord and twice the bulge as
        // divisors.
        if (bojo == 0 || corda <= toleranciaGeometrica) {
            guardarReta(x1, y1, x2, y2);
            return;
        }
        // Centre on the left of the chord (for a positive bulge) at
        // (chord / 2)(1 - b^2) / (2b) from its middle.
        const double xm = (x1 + x2) / 2, ym = (y1 + y2) / 2;
        const double nx = -(y2 - y1) / corda, ny = (x2 - x1) / corda;
        // Signed: a chord from (0, 0) to (2, 0) with bulge 0.5 gives d = 1 * 0.75 / 1 = 0.75, so
        // the centre is (1, 0.75) and the radius 1.25. Bulge -0.5 gives d = -0.75 and the centre
        // (1, -0.75). Bulge 1 gives d = 0, a half circle about the middle of the chord.
        const double d = (corda / 2) * (1 - bojo * bojo) / (2 * bojo);
        Elemento c;
        c.tipo = tipoCirculo;
        c.x = xm + nx * d;
        c.y = ym + ny * d;
        const double raio = std::hypot(x1 - c.x, y1 - c.y);
        // The sign of the radius carries the direction, negative for clockwise.
        c.raio = bojo > 0 ? raio : -raio;
        c.inicio = calcularAnguloDoVetor(x1 - c.x, y1 - c.y);
        c.fim = calcularAnguloDoVetor(x2 - c.x, y2 - c.y);
        normalizarAngulosArco(c);
        guardar(c);
    }

    size_t lerPonto(size_t p) {
        size_t q = p + 1;
        for (; q < codigos.size() && codigos[q] != 0; ++q) ler(q, {10, 20, 30}, {10, 20, 30});
        guardar(criarPontoXY(w(10), w(20)));
        return q;
    }

    size_t lerLinha(size_t p) {
        size_t q = p + 1;
        for (; q < codigos.size() && codigos[q] != 0; ++q)
            ler(q, {10, 20, 30, 11, 21, 31}, {10, 20, 30, 11, 21, 31});
        guardarReta(w(10), w(20), w(11), w(21));
        return q;
    }

    size_t lerCirculo(size_t p, bool completo) {
        size_t q = p + 1;
        for (; q < codigos.size() && codigos[q] != 0; ++q) {
            // Angles go into the working values in radians, so they are handled apart from `ler`,
            // which would store the degrees.
            if (codigos[q] == 230) extrusao_ = numero(q);
            else if (codigos[q] == 50 || codigos[q] == 51) w(codigos[q]) = angulo(q);
            else ler(q, {10, 20, 30, 40}, {10, 20, 30, 40});
        }
        Elemento c;
        c.tipo = tipoCirculo;
        c.x = w(10);
        c.y = w(20);
        c.raio = std::fabs(w(40));
        if (c.raio <= toleranciaGeometrica) return q;  // no circle without a radius
        // A CIRCLE ignores codes 50 and 51, whose working values may come from an earlier ARC.
        c.inicio = completo ? 0 : w(50);
        c.fim = completo ? doisPiSistema : w(51);
        normalizarAngulosArco(c);
        guardar(c);
        return q;
    }

    size_t lerElipse(size_t p) {
        size_t q = p + 1;
        for (; q < codigos.size() && codigos[q] != 0; ++q)
            ler(q, {10, 20, 30, 11, 21, 31, 40, 41, 42}, {10, 20, 30, 11, 21, 31});
        const double xc = w(10), yc = w(20);
        const double a = std::hypot(w(11), w(21));
        const double eixo = calcularAnguloDoVetor(w(11), w(21));
        const double k = w(40), s = w(41), e = w(42);
        // A ratio outside (0, 1] or no axis is no ellipse; a ratio of 0 would
        // divide by zero below.
        if (!(k > 0 && k <= 1) || a <= toleranciaGeometrica) falhar(2 * p, "ELLIPSE");
        // The parameter step is (pi / 16) / k. A full ellipse with ratio 0.6 gives 2 pi / step =
        // 19.2, so 20 arcs. An end parameter lying a whole step or more before the start gives
        // less than 1 and draws nothing.
        const double quantos = std::trunc((e - s) / ((piSistema / 16) / k)) + 1;
        if (quantos < 1) return q;
        // Tested while still a double, because converting a value too large for int64_t is
        // undefined.
        if (quantos > static_cast<double>(limiteElementosDXF)) falhar(2 * p, "ELLIPSE");
        const int64_t n = static_cast<int64_t>(quantos);
        const double h = (e - s) / static_cast<double>(n);
        // Point of the ellipse at parameter t: first along its own axes, then turned by the
        // direction of the major axis and moved to the centre.
        auto E = [&](double t) {
            const double ca = std::cos(eixo), sa = std::sin(eixo);
            const double u = a * std::cos(t), v = k * a * std::sin(t);
            return criarPontoXY(xc + u * ca - v * sa, yc + u * sa + v * ca);
        };
        for (int64_t i = 0; i < n; ++i) {
            const double t = s + static_cast<double>(i) * h;
            // Each piece is the arc through its start, its middle parameter and its end;
            // consecutive pieces share an end point.
            guardarArcoTresPontos(E(t), E(t + h / 2), E(t + h));
        }
        return q;
    }

    size_t lerSolido(size_t p) {
        size_t q = p + 1;
        for (; q < codigos.size() && codigos[q] != 0; ++q)
            ler(q, {10, 20, 11, 21, 12, 22, 13, 23, 30, 31, 32, 33}, {10, 20, 11, 21, 12, 22, 13, 23, 30, 31, 32, 33});
        // The outline runs through corners 1, 2, 4 and 3, since the format gives the last two
        // crosswise. For (0, 0), (1, 0), (0, 1), (1, 1) this order draws the square, whereas 1, 2,
        // 3, 4 would draw its diagonals. Two equal corners lose the side between them in
        // guardarReta.
        guardarReta(w(10), w(20), w(11), w(21));
        guardarReta(w(11), w(21), w(13), w(23));
        guardarReta(w(13), w(23), w(12), w(22));
        guardarReta(w(12), w(22), w(10), w(20));
        return q;
    }

    struct Vertice {
        double x = 0, y = 0, bojo = 0;
    };

    // A bulge belongs to the segment that leaves its vertex, so the closing segment takes the
    // bulge of the last one. A single vertex draws nothing.
    void guardarCadeia(const std::vector<Vertice>& vertices, bool fechada) {
        for (size_t i = 1; i < vertices.size(); ++i)
            guardarSegmento(vertices[i - 1].x, vertices[i - 1].y, vertices[i].x, vertices[i].y, vertices[i - 1].bojo);
        if (fechada && vertices.size() >= 2)
            guardarSegmento(vertices.back().x, vertices.back().y, vertices[0].x, vertices[0].y, vertices.back().bojo);
    }

    size_t lerPolilinha(size_t p) {
        size_t q = p + 1;
        // The header's own coordinates are passed over; the vertices arrive as entities of their
        // own after it.
        for (; q < codigos.size() && codigos[q] != 0; ++q) ler(q, {70});
        const bool fechada = (static_cast<int64_t>(w(70)) & 1) != 0;
        std::vector<Vertice> vertices;
        while (q < codigos.size() && valor(q) == "VERTEX") {
            // A vertex without code 42 starts a straight segment. Without this reset it would
            // inherit the bulge of the vertex before it.
            w(42) = 0;
            size_t r = q + 1;
            for (; r < codigos.size() && codigos[r] != 0; ++r) ler(r, {10, 20, 30, 42}, {10, 20, 30});
            vertices.push_back({w(10), w(20), w(42)});
            q = r;
        }
        guardarCadeia(vertices, fechada);
        // The SEQEND entity that closes the vertices.
        if (q < codigos.size() && valor(q) == "SEQEND") q = fimEntidade(q);
        return q;
    }

    size_t lerPolilinhaLeve(size_t p) {
        size_t q = p + 1;
        std::vector<Vertice> vertices;
        for (; q < codigos.size() && codigos[q] != 0; ++q) {
            const int32_t c = codigos[q];
            if (c == 10) {
                // Code 10 opens a vertex, and the codes 20 and 42 that follow complete it. The
                // pairs 10 = 0, 20 = 0, 42 = 1, 10 = 2, 20 = 0 give (0, 0) with bulge 1 and (2, 0)
                // with bulge 0. Until its own code 20 arrives, the vertex holds the y read last.
                vertices.push_back({comprimento(q), w(20), 0});
                w(10) = vertices.back().x;
            } else if (c == 20 || c == 42) {
                const double x = c == 20 ? comprimento(q) : numero(q);
                w(c) = x;
                // A value before the first vertex goes to the working value alone, as there is no
                // vertex to take it.
                if (!vertices.empty()) (c == 20 ? vertices.back().y : vertices.back().bojo) = x;
            } else {
                ler(q, {30, 70}, {30});
            }
        }
        guardarCadeia(vertices, (static_cast<int64_t>(w(70)) & 1) != 0);
        return q;
    }

    // One cubic span as one or two arcs (or a line when it is straight).
    void guardarSpan(const Elemento& p0, const Elemento& p1, const Elemento& p2, const Elemento& p3) {
        // With the first two controls together there is no starting tangent to measure, so the
        // span becomes its chord.
        if (calcularDistanciaEntrePontos(p0, p1) < toleranciaGeometrica) {
            guardarReta(p0.x, p0.y, p3.x, p3.y);
            return;
        }
        const double corda = calcularAnguloDoVetor(p3.x - p0.x, p3.y - p0.y);
        // The turn from the starting tangent to the chord, and below it the turn from the chord to
        // the end tangent. When they agree the span is taken as symmetric and one arc serves, as
        // for (0, 0), (1, 1), (2, 1), (3, 0) with 45 degrees on both sides. Otherwise it is split
        // at t = 0.5 into two arcs.
        const double inicio = calcularDiferencaAngular(calcularAnguloDoVetor(p1.x - p0.x, p1.y - p0.y), corda);
        const double fim = calcularDiferencaAngular(corda, calcularAnguloDoVetor(p3.x - p2.x, p3.y - p2.y));
        auto B = [&](double t) { return calcularPontoBezier(t, p0, p1, p2, p3); };
        if (std::fabs(inicio - fim) < 0.001) {
            guardarArcoPlano(B(0), B(0.5), B(1));
        } else {
            guardarArcoPlano(B(0), B(0.25), B(0.5));
            guardarArcoPlano(B(0.5), B(0.75), B(1));
        }
    }
    // An arc too flat to differ from its chord by the tolerance is a line.
    void guardarArcoPlano(const Elemento& a, const Elemento& m, const Elemento& b) {
        const double corda = std::hypot(b.x - a.x, b.y - a.y);
        // Distance of the middle point from the chord: the cross product divided by the chord's
        // length. For (0, 0), (2, 1), (4, 0) that is 4 / 4 = 1. Equal end points give 0 and so
        // take the line branch, without dividing by zero.
        const double flecha = corda > 0 ? std::fabs((b.x - a.x) * (m.y - a.y) - (b.y - a.y) * (m.x - a.x)) / corda
                                        : 0;
        if (flecha < toleranciaGeometrica) guardarReta(a.x, a.y, b.x, b.y);
        else guardarArcoTresPontos(a, m, b);
    }

    size_t lerSpline(size_t p) {
        size_t q = p + 1;
        std::vector<Elemento> controles;
        bool dimensionado = false;
        size_t atual = 0;
        double x = 0, y = 0;
        for (; q < codigos.size() && codigos[q] != 0; ++q) {
            const int32_t c = codigos[q];
            if (c == 73) {
                const double n = numero(q);
                // A count no file of this size could hold is refused before
                // any room is made for it.
                if (n < 0 || n > static_cast<double>(codigos.size())) falhar(2 * q + 1, "73");
                // One place more than the count, so that `n` below is the count again. A new count
                // discards the points gathered so far.
                controles.assign(static_cast<size_t>(n) + 1, Elemento{});
                dimensionado = true;
                atual = 0;
            } else if (c == 10) {
                x = comprimento(q);
            } else if (c == 20) {
                y = comprimento(q);
            } else if (c == 30) {
                // The height is not kept; the call just checks the number.
                comprimento(q);
                // Code 30 completes a point. Points beyond the reserved places are counted but not
                // stored, which keeps the index within the vector.
                if (dimensionado && atual < controles.size()) controles[atual] = criarPontoXY(x, y);
                ++atual;
            } else {
                ler(q, {70, 72});
            }
        }
        if (!dimensionado || controles.size() < 2) return q;
        const size_t n = controles.size() - 1;
        const auto& C = controles;
        const int64_t flags = static_cast<int64_t>(w(70));
        const bool fechada = (flags & 1) != 0;
        if ((flags & 8) != 0) {
            // The inner controls are taken in pairs, and neighbouring spans meet at the midpoint
            // between pairs. With n = 6 and an open curve, the spans are C0, C1, C2, mid(C2, C3)
            // and then mid(C2, C3), C3, C4, C5.
            Elemento ultimoP3;
            bool algum = false;
            for (size_t i = 0; i + 3 < n; i += 2) {
                Elemento P0 = (i == 0 && !fechada) ? C[0] : calcularPontoMedio(C[i], C[i + 1]);
                Elemento P3 = (i + 4 >= n && !fechada) ? C[i + 3] : calcularPontoMedio(C[i + 2], C[i + 3]);
                guardarSpan(P0, C[i + 1], C[i + 2], P3);
                ultimoP3 = P3;
                algum = true;
            }
            // Closes the ring from the last joint back to the midpoint where the first span began.
            // `algum` guards the case of fewer than four controls, where no joint exists.
            if (fechada && algum) guardarSpan(ultimoP3, C[n - 1], C[0], calcularPontoMedio(C[0], C[1]));
        } else if (n >= 5 && calcularDistanciaEntrePontos(C[3], C[4]) < toleranciaGeometrica) {
            // Here each span has four controls of its own, and the joint appears twice: with n = 8
            // the spans are C0 to C3 and C4 to C7. Requiring n of at least 5 makes C[4] a counted
            // control instead of the spare place.
            for (size_t i = 0; i + 3 < n; i += 4) guardarSpan(C[i], C[i + 1], C[i + 2], C[i + 3]);
        }
        return q;
    }

    // Expands a block by reading its pairs again with this insert's mapping on the chain. The
    // insert's values stay in `m`, not in the shared working values, so a missing scale is 1 and a
    // missing rotation 0.
    size_t lerInsercao(size_t p) {
        size_t q = p + 1;
        Mapeamento m;
        long bloco = -1;
        for (; q < codigos.size() && codigos[q] != 0; ++q) {
            switch (codigos[q]) {
                case 2:
                    bloco = -1;
                    // The first block of that name wins; a name that is not found leaves -1, and
                    // the insert then draws nothing.
                    for (size_t b = 0; b < blocos_.size(); ++b)
                        if (blocos_[b].nome == valor(q)) {
                            bloco = static_cast<long>(b);
                            break;
                        }
                    break;
                case 10: m.xInsercao = comprimento(q); break;
                case 20: m.yInsercao = comprimento(q); break;
                case 41: m.escalaX = numero(q); break;
                case 42: m.escalaY = numero(q); break;
                case 50: m.rotacao = angulo(q); break;
                case 30: case 43: case 44: case 45: case 70: case 71: numero(q); break;
                default: break;
            }
        }
        if (bloco < 0) return q;
        const size_t b = static_cast<size_t>(bloco);
        for (size_t ativo : emExpansao_)
            if (ativo == b) falhar(2 * p, blocos_[b].nome);  // a block that inserts itself
        if (static_cast<int32_t>(emExpansao_.size()) >= limiteAninhamentoDXF) falhar(2 * p, blocos_[b].nome);
        m.xBase = blocos_[b].xBase;
        m.yBase = blocos_[b].yBase;
        // Both stacks are pushed before the block is read and popped after it, so each nested
        // insert sees exactly the chain around it. A failure skips the pops, which does no harm
        // because the read is then given up.
        cadeia_.push_back(m);
        emExpansao_.push_back(b);
        size_t r = blocos_[b].primeiroPar;
        while (r < blocos_[b].ultimoPar) {
            if (codigos[r] != 0) { ++r; continue; }
            if (valor(r) == "ENDBLK") break;
            r = lerEntidade(r);
        }
        emExpansao_.pop_back();
        cadeia_.pop_back();
        // Reading goes on after the INSERT, not after the block's pairs, which `r` walked through.
        return q;
    }
};

}  // namespace

int16_t lerArquivoDXF(const std::string& arquivo, bool expandindo, bool semAnotacoes, bool interativo) {
    (void)semAnotacoes;  // dimensions and texts are not read by this reader yet
    // An empty name is a quiet success: nothing is read, and 0 is returned as after a complete
    // read.
    if (arquivo.empty()) return 0;
    const bool perfis = gerarPerfilDXF && !expandindo;
    // Tested before the file is touched, because calling an empty std::function would throw after
    // the elements had been stored.
    if (perfis && !gerarPerfisDaGeometriaDXF) {
        reportarErro(mensagemNaoHabilitada, arquivo, palavraChave(kw::GPF), "", true);
        return static_cast<int16_t>(mensagemNaoHabilitada);
    }
    const std::string caminho = plataforma::caminhoNativo(arquivo);
    if (!plataforma::existeArquivo(caminho)) {
        reportarErro(mensagemArquivoIncompativel, arquivo, "", "", true);
        return 1;
    }
    // The file dialogs start from the drawing read last.
    frmFiles().nomeDXF = arquivo;
    frmFiles().SetDir("3");
    std::error_code erro;
    const auto tamanho = std::filesystem::file_size(caminho, erro);
    LeitorDXF leitor(expandindo, interativo);
    // `erro` is looked at before `tamanho` is used, since the size means nothing when the query
    // failed.
    if (erro || !plataforma::lerArquivoTexto(caminho, leitor.texto)) {
        reportarErro(mensagemErroAbertura, arquivo, "", "", true);
        return static_cast<int16_t>(mensagemErroAbertura);
    }
    try {
        // Thrown inside the try so that a file that is too large takes the same reporting path as
        // bad content.
        if (tamanho > limiteBytesDXF) throw FalhaDXF{mensagemConteudoInvalido, std::to_string(tamanho)};
        leitor.separarLinhas();
        leitor.separarPares();
        leitor.lerBlocos();
        leitor.lerEntidades();
        leitor.guardarTudo(perfis);
    } catch (const FalhaDXF& falha) {
        reportarErro(falha.mensagem, arquivo, falha.detalhe, "", true);
        return static_cast<int16_t>(falha.mensagem);
    } catch (const std::bad_alloc&) {
        reportarErro(mensagemConteudoInvalido, arquivo, "", "", true);
        return static_cast<int16_t>(mensagemConteudoInvalido);
    }
    // Runs after the geometry is in the document; its result, cut to 16 bits, becomes the result
    // of the read.
    if (perfis) return static_cast<int16_t>(gerarPerfisDaGeometriaDXF());
    return 0;
}

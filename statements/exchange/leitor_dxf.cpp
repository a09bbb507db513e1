// The DXF reader: file loading and checking, sections, blocks and inserts,
// and the geometry entities turned into points, lines and circles.
#include "statements/exchange/leitor_dxf.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "model/angulos.h"
#include "statements/exchange/cotas.h"
#include "kernel/nucleo/arco_corda.h"
#include "kernel/geometry/arvore_elementos.h"
#include "platform/codificacao.h"
#include "kernel/geometry/elementos.h"
#include "kernel/geometry/formatacao.h"
#include "kernel/nucleo/nucleo.h"
#include "kernel/geometry/servicos_geometria.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "platform/arquivos.h"
#include "platform/interacao.h"
#include "kernel/profiles/curvas_suaves.h"
#include "model/parametros_sistema.h"
#include "model/documento.h"
#include "texts/erros.h"
#include "texts/listas.h"
#include "texts/texto.h"
#include "model/linha_corrente.h"
#include "texts/codigo_mensagem.h"

bool gerarPerfilDXF = false;
std::function<int32_t()> gerarPerfisDaGeometriaDXF;

namespace servicosDXF {
std::function<void(const std::string&)> desenhoLido;
}  // namespace servicosDXF

namespace {

constexpr CodigoMensagem mensagemNaoHabilitada{37};
constexpr CodigoMensagem mensagemArquivoIncompativel{179};
constexpr CodigoMensagem mensagemErroAbertura{2201};
constexpr CodigoMensagem mensagemConteudoInvalido{2203};
constexpr CodigoMensagem mensagemAnotacoesNaoLidas{2203, 1};
constexpr CodigoMensagem mensagemDiametro{855};  // the diameter sign
constexpr CodigoMensagem mensagemEntidadesCorrigidas{2203, 2};
constexpr CodigoMensagem mensagemSplinesRecusadas{2203, 9};
constexpr CodigoMensagem mensagemSecoesDanificadas{2211, 3};
// The reasons a spline cannot be read, by their order in DefeitoSpline.
constexpr int32_t mensagemDefeitoSpline = 2210;
constexpr int32_t ultimoCodigo = 1071;  // highest group code of the format
// The most chords one arc of a huge radius is followed by; an arc that
// would need more keeps its radius and meets the coordinate limit.
constexpr int32_t maximoCordasDoArco = 4096;

// What an entity with impossible or degenerate values became: each kind is
// counted, with the line of its first entity, and reported once after the read.
enum Ocorrencia {
    elipseTrocada, elipseSemEixo, retaNula, circuloSemRaio, segmentoNulo, foraDosLimites, planoDeLado, malha, ocorrencias
};
constexpr CodigoMensagem mensagemOcorrencia[ocorrencias] = {
    {2203, 3}, {2203, 4}, {2203, 5}, {2203, 6}, {2203, 7}, {2203, 8}, {2211, 1}, {2211, 2}};

// A failure found while reading: reported once, then the read is abandoned.
struct FalhaDXF {
    CodigoMensagem mensagem;
    std::string detalhe;
};

std::string_view apararVista(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    return t;
}

// A plain decimal ("-12.345678"), as nearly every number of a drawing is
// written: its digits as a whole number of at most 2^53 and at most 22
// decimals, so that one division of two exact values gives the same
// correctly rounded number the general reader gives. False for anything else.
bool decimalSimples(std::string_view t, double& valor) {
    static constexpr double potencias[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                           1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const char* p = t.data();
    const char* const fim = p + t.size();
    const bool negativo = p != fim && *p == '-';
    if (negativo) ++p;
    uint64_t m = 0;
    int inteiros = 0, decimais = 0;
    for (; p != fim && static_cast<unsigned>(*p - '0') < 10; ++p, ++inteiros) m = m * 10 + static_cast<uint64_t>(*p - '0');
    if (p != fim && *p == '.') {
        ++p;
        for (; p != fim && static_cast<unsigned>(*p - '0') < 10; ++p, ++decimais)
            m = m * 10 + static_cast<uint64_t>(*p - '0');
        if (decimais == 0) return false;
    }
    if (p != fim || inteiros == 0 || inteiros + decimais > 19 || decimais > 22 || m > (uint64_t{1} << 53)) return false;
    valor = static_cast<double>(m) / potencias[decimais];
    if (negativo) valor = -valor;
    return true;
}

bool numeroEstrito(std::string_view texto, double& valor) {
    std::string_view t = apararVista(texto);
    if (!t.empty() && t[0] == '+') t.remove_prefix(1);
    if (t.empty()) return false;
    if (decimalSimples(t, valor)) return true;
    const char* fim = t.data() + t.size();
    const auto r = std::from_chars(t.data(), fim, valor, std::chars_format::general);
    return r.ec == std::errc{} && r.ptr == fim && std::isfinite(valor);
}

// The group code of a code line: a number (leading and trailing blanks
// allowed) rounded to an integer; -1 when it is none or out of range. Plain
// digits, the common case, are read without the general number reader.
inline int32_t codigoDoGrupo(std::string_view texto) {
    const char* p = texto.data();
    const char* const fim = p + texto.size();
    while (p != fim && (*p == ' ' || *p == '\t')) ++p;
    const char* const digitos = p;
    int32_t c = 0;
    while (p != fim && p - digitos < 5 && static_cast<unsigned>(*p - '0') < 10) c = c * 10 + (*p++ - '0');
    const ptrdiff_t n = p - digitos;
    while (p != fim && (*p == ' ' || *p == '\t')) ++p;
    if (p == fim && n >= 1 && n <= 4) return c <= ultimoCodigo ? c : -1;
    const std::string_view t = apararVista(texto);
    double codigo = 0;
    if (!numeroEstrito(t, codigo) || codigo < 0 || codigo > ultimoCodigo) return -1;
    return static_cast<int32_t>(std::lround(codigo));
}

// Where a pair starts in the file's text, and the number of its code line
// (counted from 0). A damaged section skipped line by line may leave the
// pairs after it on odd lines.
struct Posicao {
    size_t byte = 0;
    size_t linha = 0;
};

// One pair of the file: the group code and the value line, a view into the
// text; `linha` is its code line.
struct Par {
    int32_t codigo = 0;
    std::string_view valor;
    size_t linha = 0;
};

// The next line from `pos`: up to a line feed, without a carriage return just
// before it; the rest of the text when no line feed follows.
[[gnu::always_inline]] inline std::string_view proximaLinha(std::string_view texto, size_t& pos) {
    const size_t inicio = pos;
    const char* const base = texto.data();
    const char* const fimTexto = base + texto.size();
    // The lines of a drawing are short: looking at eight bytes at a time
    // finds their end sooner than a library search that sets itself up for
    // each line; that search is kept for the long ones (texts) and a plain
    // look for the last few bytes of the file.
    const char* p = base + inicio;
    const char* lf = nullptr;
    if constexpr (std::endian::native == std::endian::little) {
        constexpr uint64_t uns = 0x0101010101010101ULL, altos = 0x8080808080808080ULL;
        const char* const curto = p + std::min<size_t>(32, texto.size() - inicio);
        while (curto - p >= 8) {
            uint64_t w;
            std::memcpy(&w, p, 8);
            w ^= uns * '\n';  // a line feed becomes a zero byte
            // The lowest byte flagged is the first zero byte.
            if (const uint64_t zeros = (w - uns) & ~w & altos) {
                lf = p + std::countr_zero(zeros) / 8;
                break;
            }
            p += 8;
        }
    }
    if (!lf) {
        const char* const curto = p + std::min<ptrdiff_t>(8, fimTexto - p);
        while (p != curto && *p != '\n') ++p;
        lf = p != curto ? p : static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(fimTexto - p)));
    }
    size_t fim = lf ? static_cast<size_t>(lf - base) : texto.size();
    pos = lf ? fim + 1 : texto.size();
    if (lf && fim > inicio && base[fim - 1] == '\r') --fim;
    return {base + inicio, fim - inicio};
}

// Walks the pairs of a text already checked, from a position up to the
// line after the end-of-file pair.
class Cursor {
public:
    Cursor(std::string_view texto, Posicao inicio, size_t fim) : texto_(texto), pos_(inicio), fim_(fim) {}

    bool proximo(Par& par) {
        if (pos_.linha >= fim_) return false;
        par.linha = pos_.linha;
        pos_.linha += 2;
        par.codigo = codigoDoGrupo(proximaLinha(texto_, pos_.byte));
        par.valor = proximaLinha(texto_, pos_.byte);
        return true;
    }
    Posicao posicao() const { return pos_; }

private:
    std::string_view texto_;
    Posicao pos_;
    size_t fim_;
};

// An affine map of space, p' = L p + t: an insert placing its block, the
// plane of an entity (its object coordinate system) in the space of its
// block, or a chain of them.
struct Afim {
    double l[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    double t[3] = {0, 0, 0};

    PontoEspaco aplicar(double x, double y, double z) const {
        return {l[0][0] * x + l[0][1] * y + l[0][2] * z + t[0], l[1][0] * x + l[1][1] * y + l[1][2] * z + t[1],
                l[2][0] * x + l[2][1] * y + l[2][2] * z + t[2]};
    }
    // This map after `interno` (interno applied first).
    Afim apos(const Afim& interno) const {
        Afim r;
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j)
                r.l[i][j] = l[i][0] * interno.l[0][j] + l[i][1] * interno.l[1][j] + l[i][2] * interno.l[2][j];
            r.t[i] = l[i][0] * interno.t[0] + l[i][1] * interno.t[1] + l[i][2] * interno.t[2] + t[i];
        }
        return r;
    }
    bool identidade() const {
        for (int i = 0; i < 3; ++i) {
            if (t[i] != 0) return false;
            for (int j = 0; j < 3; ++j)
                if (l[i][j] != (i == j ? 1 : 0)) return false;
        }
        return true;
    }
};

// The plane of an entity whose extrusion direction is n, by the format's
// arbitrary-axis rule: the x axis is the world's y axis (or, for a direction
// near the world's z axis, the world's z axis) crossed with n, the y axis n
// crossed with that, the z axis n; a point (x, y, z) of the plane lies at
// x X + y Y + z N. Empty when n is no direction.
std::optional<Afim> planoDaExtrusao(double nx, double ny, double nz) {
    const double comprimento = std::sqrt(nx * nx + ny * ny + nz * nz);
    if (!(comprimento > 0) || !std::isfinite(comprimento)) return std::nullopt;
    if (nx == 0 && ny == 0 && nz > 0) return Afim{};
    nx /= comprimento, ny /= comprimento, nz /= comprimento;
    double ax, ay, az;
    if (std::fabs(nx) < 1.0 / 64 && std::fabs(ny) < 1.0 / 64) {
        ax = nz, ay = 0, az = -nx;  // (0, 1, 0) x n
    } else {
        ax = -ny, ay = nx, az = 0;  // (0, 0, 1) x n
    }
    const double la = std::sqrt(ax * ax + ay * ay + az * az);
    ax /= la, ay /= la, az /= la;
    double bx = ny * az - nz * ay, by = nz * ax - nx * az, bz = nx * ay - ny * ax;
    const double lb = std::sqrt(bx * bx + by * by + bz * bz);
    bx /= lb, by /= lb, bz /= lb;
    Afim a;
    const double colunas[3][3] = {{ax, ay, az}, {bx, by, bz}, {nx, ny, nz}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) a.l[i][j] = colunas[j][i];
    return a;
}

// What the drawing, seen from above, makes of one plane of an entity at one
// height: x' = a x + b y + tx, y' = c x + d y + ty.
struct Plano {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Plano() = default;
    Plano(const Afim& m, double z)
        : a(m.l[0][0]), b(m.l[0][1]), c(m.l[1][0]), d(m.l[1][1]), tx(m.l[0][2] * z + m.t[0]), ty(m.l[1][2] * z + m.t[1]) {}

    void aplicar(double& x, double& y) const {
        const double nx = a * x + b * y + tx;
        y = c * x + d * y + ty;
        x = nx;
    }
    bool neutro() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }
    // Whether it keeps circles circles: a turn, a mirror and one scale.
    bool conforme() const {
        const double p = a * a + c * c, q = b * b + d * d, r = a * b + c * d;
        return std::fabs(p - q) <= 1e-12 * (p + q) && std::fabs(r) <= 1e-12 * (p + q);
    }
};

struct Bloco {
    std::string_view nome;
    double xBase = 0, yBase = 0, zBase = 0;
    Posicao primeiroPar;    // the pair after the BLOCK header pair
    size_t linhaFim = 0;    // the code line of the ENDBLK pair
};

// An element read, kept until the whole file proved sound: the fields the
// store needs and nothing more, so that a large drawing is held compactly.
struct ElementoLido {
    int32_t tipo = 0;
    double x = 0, y = 0, raio = 0, inicio = 0, fim = 0;
};

class LeitorDXF {
public:
    LeitorDXF(bool expandindo, bool semAnotacoes, bool interativo)
        : expandindo_(expandindo), semAnotacoes_(semAnotacoes), interativo_(interativo) {
        limiteCoordenada_ = limiteCoordenadaDXF * std::max(1.0, std::fabs(parametrosSistema.fatorUnidade));
    }

    // The whole file, once; pairs are read as views into it.
    plataforma::BytesArquivo bytes;
    std::string_view texto;

    // First pass: every group code up to the end-of-file pair, and where the
    // blocks and the entities begin. A section other than the blocks and the
    // entities (the header, the tables, the objects) is never read: one
    // damaged there (a pair out of order, a line missing or added) or left
    // open is skipped to its end, found line by line, and named; it never
    // costs the drawing. A section left open ends where the next one starts.
    void verificar() {
        std::string_view t = texto;
        size_t pos = t.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;  // a UTF-8 byte-order mark
        inicio_ = {pos, 0};
        size_t linha = 0;  // the code line about to be read
        bool secaoAberta = false, fimPrimeiraSecao = false;
        // The section open: its SECTION value line, its name (the pair after
        // that one), and whether damage in it may be skipped.
        size_t linhaSecao = 0;
        bool esperaNome = false, saltavel = false;
        std::string_view nomeSecao;
        size_t posValorAnterior = 0;  // the value line before the code line about to be read
        auto fecharSecao = [&] {
            secaoAberta = false;
            fimPrimeiraSecao = true;
        };
        for (;;) {
            if (static_cast<int64_t>(linha) > limiteLinhasDXF)
                throw FalhaDXF{mensagemConteudoInvalido, std::to_string(linha)};
            // The text ends before the end-of-file pair: empty, or cut
            // short, inside a section (named) or between pairs.
            if (secaoAberta && pos >= t.size()) falhar(linhaSecao, "ENDSEC");
            if (pos >= t.size()) falhar(linha == 0 ? 0 : linha - 1, "EOF");
            const size_t posCodigo = pos;
            const std::string_view linhaCodigo = proximaLinha(t, pos);
            const int32_t codigo = codigoDoGrupo(linhaCodigo);
            if (codigo < 0 && secaoAberta && esperaNome) {
                // Not even the section's name reads: it is no section to read.
                esperaNome = false;
                nomeSecao = {};
                saltavel = true;
            }
            if (codigo < 0 && (!secaoAberta || saltavel)) {
                // A pair out of step, in such a section or between sections:
                // the next end or start of a section is looked for line by
                // line from the value line before (where a lost line leaves
                // that pair's group code).
                const size_t primeira = secaoAberta ? linhaSecao + 1 : 0;
                const bool antes = linha > primeira;
                if (secaoAberta) danificada(nomeSecao, linhaSecao, linha);
                else danificada({}, linha, linha);
                saltarAoFimDaSecao(antes ? posValorAnterior : posCodigo, antes ? linha - 1 : linha,
                                   secaoAberta ? linhaSecao : linha, secaoAberta ? "ENDSEC" : "", pos, linha);
                continue;
            }
            if (pos >= t.size()) {
                // A last line alone: a group code without its value, or a blank.
                if (!apararVista(linhaCodigo).empty()) falhar(linha, "");
                falhar(secaoAberta ? linhaSecao : linha, secaoAberta ? "ENDSEC" : "EOF");
            }
            if (codigo < 0) falhar(linha, "");
            posValorAnterior = pos;
            const std::string_view valor = proximaLinha(t, pos);
            // Trimmed only where a keyword is looked for: most values are numbers.
            const bool procura = codigo == 0 || esperaNome || !temEntidades_ || (fimPrimeiraSecao && !temBlocos_);
            const std::string_view aparado = procura ? apararVista(valor) : std::string_view();
            if (esperaNome) {
                esperaNome = false;
                nomeSecao = codigo == 2 ? aparado : std::string_view();
                saltavel = nomeSecao != "ENTITIES" && nomeSecao != "BLOCKS";
            }
            if (codigo == 0) {
                if (valor == "EOF") {
                    if (secaoAberta) danificada(nomeSecao, linhaSecao, linha);
                    break;
                }
                if (aparado == "SECTION") {
                    if (secaoAberta) {
                        danificada(nomeSecao, linhaSecao, linha);
                        fecharSecao();
                    }
                    secaoAberta = esperaNome = true;
                    linhaSecao = linha + 1;
                } else if (aparado == "ENDSEC") {
                    secaoAberta = false;
                }
                if (!fimPrimeiraSecao && valor == "ENDSEC") fimPrimeiraSecao = true;
            }
            if (fimPrimeiraSecao && !temBlocos_ && aparado == "BLOCKS") {
                temBlocos_ = true;
                blocos_ = {pos, linha + 2};
            }
            if (!temEntidades_ && aparado == "ENTITIES") {
                temEntidades_ = true;
                entidades_ = {pos, linha + 2};
            }
            linha += 2;
        }
        fimLinhas_ = linha + 2;
        // Lines after the end-of-file pair are not read.
    }

    // From line `linha` (at byte `de`) on, the first two lines that make a
    // pair ending a section: group code 0 and the value ENDSEC, SECTION or
    // EOF. `pos` and `linhaPar` become that pair's code line, so that the
    // walk reads it in step again. A text that ends first was cut short or
    // is no drawing: it fails at `linhaFalha`, expecting `esperado`.
    void saltarAoFimDaSecao(size_t de, size_t linha, size_t linhaFalha, std::string_view esperado, size_t& pos,
                            size_t& linhaPar) const {
        const std::string_view t = texto;
        size_t p = de;
        for (;; ++linha) {
            if (p >= t.size() || static_cast<int64_t>(linha) > limiteLinhasDXF) falhar(linhaFalha, esperado);
            const size_t inicio = p;
            const std::string_view codigo = proximaLinha(t, p);
            if (codigoDoGrupo(codigo) != 0 || p >= t.size()) continue;
            size_t q = p;
            const std::string_view valor = proximaLinha(t, q);
            const std::string_view aparado = apararVista(valor);
            if (aparado == "ENDSEC" || aparado == "SECTION" || valor == "EOF") {
                pos = inicio;
                linhaPar = linha;
                return;
            }
        }
    }

    // A section damaged or left open, by its name and the line where that
    // shows; each section once.
    void danificada(std::string_view nome, size_t linhaSecao, size_t linha) {
        if (!secoesDanificadas_.empty() && secoesDanificadas_.back().secao == linhaSecao) return;
        secoesDanificadas_.push_back({std::string(nome.substr(0, 40)), linhaSecao, linha});
    }

    // The blocks' names are views into the text: they go with it.
    void liberarTexto() {
        indiceBlocos_ = {};
        listaBlocos_ = {};
        texto = {};
        bytes.liberar();
    }

    void lerBlocos() {
        if (!temBlocos_) return;
        Cursor c(texto, blocos_, fimLinhas_);
        Par par;
        while (c.proximo(par)) {
            const std::string_view v = apararVista(par.valor);
            // A section left open ends where the next one starts.
            if (v == "ENDSEC" || (par.codigo == 0 && (v == "SECTION" || par.valor == "EOF"))) return;
            if (v != "BLOCK") continue;
            Bloco bloco;
            const size_t linhaBloco = par.linha + 1;
            bloco.primeiroPar = c.posicao();
            Par q;
            bool tem;
            while ((tem = c.proximo(q)) && q.codigo != 0) {
                if (q.codigo == 2) bloco.nome = q.valor;
                else if (q.codigo == 10) bloco.xBase = comprimento(q);
                else if (q.codigo == 20) bloco.yBase = comprimento(q);
                else if (q.codigo == 30) bloco.zBase = comprimento(q);
            }
            while (tem && q.valor != "ENDBLK") tem = c.proximo(q);
            if (!tem) falhar(linhaBloco, "ENDBLK");
            bloco.linhaFim = q.linha;
            indiceBlocos_.emplace(bloco.nome, listaBlocos_.size());  // the first block of a name wins
            listaBlocos_.push_back(bloco);
        }
    }

    void lerEntidades() {
        if (!temEntidades_) return;
        Cursor c(texto, entidades_, fimLinhas_);
        Par par;
        bool tem = proximo(c, par);
        while (tem) {
            if (par.codigo != 0) {
                tem = proximo(c, par);
                continue;
            }
            // A section left open (named by the check) ends where the next
            // one starts, or at the end-of-file pair.
            if (par.valor == "ENDSEC" || par.valor == "EOF" || apararVista(par.valor) == "SECTION") return;
            tem = lerEntidade(c, par);
        }
        // The section never ended: the file was cut short.
        falhar(entidades_.linha - 1, "ENDSEC");
    }

    void guardarTudo(bool semTemporarios) {
        int32_t proximo[4] = {0, obterPrimeiroIndiceLivre(1), obterPrimeiroIndiceLivre(2), obterPrimeiroIndiceLivre(3)};
        int64_t quantos[4] = {0, 0, 0, 0};
        for (const ElementoLido& e : lidos_) ++quantos[e.tipo];
        for (int32_t tipo = 1; tipo <= 3; ++tipo) {
            if (proximo[tipo] + quantos[tipo] > limiteElementos)
                throw FalhaDXF{mensagemConteudoInvalido, std::to_string(quantos[tipo])};
            // Room for the whole read at once, not doubled past it.
            TabelaElementos& tabela = tabelaDeElementos(tipo);
            const size_t preciso = static_cast<size_t>(proximo[tipo] + quantos[tipo]) + 1025;
            if (quantos[tipo] > 0 && preciso > tabela.capacity()) tabela.reserve(preciso);
        }
        const int32_t linha = linhaCorrente.linhaDefinicao;
        Elemento e;
        // Taken from the front, so that what was read shrinks as the
        // document grows.
        while (!lidos_.empty()) {
            const ElementoLido lido = lidos_.front();
            lidos_.pop_front();
            e = Elemento{};
            e.tipo = lido.tipo;
            e.x = lido.x;
            e.y = lido.y;
            e.raio = lido.raio;
            e.inicio = lido.inicio;
            e.fim = lido.fim;
            e.numero = proximo[e.tipo]++;
            e.marca = e.numero;
            e.layer = documentoAtual.numeroLayerAtual;
            e.linhaOrigem = linha;
            if (!semTemporarios && (expandindo_ || interativo_)) e.marca = marcaManterNumero;
            if (!semTemporarios && expandindo_) e.definicao = "pDXF";
            guardarElemento(e, false);
        }
        Documento& d = documentoAtual;
        for (Cota& c : cotasLidas_) {
            ++d.maiorNumeroCota;
            if (static_cast<int32_t>(d.tabelaCotas.size()) - 1 < d.maiorNumeroCota)
                d.tabelaCotas.resize(static_cast<size_t>(d.maiorNumeroCota) + 33);
            c.marca = 1;
            c.layer = d.numeroLayerAtual;
            c.nome = palavraChave(kw::COTA_DIM) + std::to_string(d.maiorNumeroCota);
            // Points are named by their coordinates, so that the statement
            // written from the record (a copy to a layer) places them again.
            for (Elemento* e : {&c.elemento1, &c.elemento2})
                if (e->tipo == tipoPonto && e->nome.empty()) e->nome = formatarPontoDoElemento(*e);
            d.tabelaCotas[static_cast<size_t>(d.maiorNumeroCota)] = c;
            anotarObjetoGuardado(alteracaoCota, d.maiorNumeroCota, false, false, "d", c.nome, familiaDaCota(c.tipo),
                                 c.nome);
        }
        if (!cotasLidas_.empty()) cotaAtual = cotasLidas_.back();
        cotasLidas_.clear();
    }

    // What the read left out or changed, for the one box after it; empty
    // when it read everything as it stood.
    std::string relatorio() const {
        std::string r;
        if (anotacoes_ > 0) r = obterMensagemGeral(mensagemAnotacoesNaoLidas) + " " + std::to_string(anotacoes_);
        bool algum = false;
        for (int k = 0; k < ocorrencias; ++k) algum |= contagem_[k] > 0;
        if (algum) {
            if (!r.empty()) r += "\n";
            r += obterMensagemGeral(mensagemEntidadesCorrigidas);
            for (int k = 0; k < ocorrencias; ++k)
                if (contagem_[k] > 0)
                    r += "\n" + obterMensagemGeral(mensagemOcorrencia[k]) + ": " + std::to_string(contagem_[k]) +
                         ", " + std::to_string(primeiraLinha_[k] + 1);
        }
        if (!secoesDanificadas_.empty()) {
            // One line: each section by its name (or its line when it has
            // none) and the line where the damage shows.
            if (!r.empty()) r += "\n";
            r += obterMensagemGeral(mensagemSecoesDanificadas);
            for (size_t i = 0; i < secoesDanificadas_.size(); ++i) {
                const SecaoDanificada& s = secoesDanificadas_[i];
                r += (i == 0 ? " " : "; ") + (s.nome.empty() ? std::to_string(s.secao + 1) : s.nome) + ", " +
                     std::to_string(s.linha + 1);
            }
        }
        if (!splinesRecusadas_.empty()) {
            // Each spline once, however many inserts placed its block; the
            // first hundred by their line, the rest counted.
            auto recusadas = splinesRecusadas_;
            std::sort(recusadas.begin(), recusadas.end());
            recusadas.erase(std::unique(recusadas.begin(), recusadas.end()), recusadas.end());
            if (!r.empty()) r += "\n";
            r += obterMensagemGeral(mensagemSplinesRecusadas);
            constexpr size_t listadas = 100;
            for (size_t i = 0; i < recusadas.size() && i < listadas; ++i)
                r += "\n" + std::to_string(recusadas[i].first + 1) + ": " +
                     obterMensagemGeral(CodigoMensagem(mensagemDefeitoSpline, static_cast<int32_t>(recusadas[i].second)));
            if (recusadas.size() > listadas) r += "\n... " + std::to_string(recusadas.size() - listadas);
        }
        return r;
    }

private:
    bool expandindo_, semAnotacoes_, interativo_;
    Posicao inicio_, blocos_, entidades_;
    bool temBlocos_ = false, temEntidades_ = false;
    size_t fimLinhas_ = 0;  // the line after the end-of-file pair
    // The sections skipped as damaged or left open: name, SECTION line, the
    // line where it shows.
    struct SecaoDanificada {
        std::string nome;
        size_t secao, linha;
    };
    std::vector<SecaoDanificada> secoesDanificadas_;
    std::vector<Bloco> listaBlocos_;
    std::unordered_map<std::string_view, size_t> indiceBlocos_;
    // The inserts being expanded, each as the whole map from its block's
    // space to the drawing's (the outer inserts' maps after its own).
    std::vector<Afim> cadeia_;
    // The plane of the entity being read as the drawing sees it: set for
    // each entity to its block's plane at height 0, and by the entities
    // drawn in a plane of their own (extrusion and elevation) to that one.
    Plano plano_;
    std::vector<size_t> emExpansao_;  // blocks being expanded, to stop a block inserting itself
    std::deque<ElementoLido> lidos_;  // grows in chunks: no copy of the whole at growth
    int64_t conversoes_ = 0;
    int64_t passos_ = 0;  // pairs walked by the entity readers, block expansions counted
    int64_t anotacoes_ = 0;
    // The dimension being read: fields an entity does not give keep the
    // previous one's, as the working values of the pairs do.
    Cota cotaLida_;
    std::vector<Cota> cotasLidas_;  // stored with the elements once the whole file proved sound
    int64_t contagem_[ocorrencias] = {};
    size_t primeiraLinha_[ocorrencias] = {};
    size_t linhaEntidade_ = 0;  // the line naming the entity being read
    double limiteCoordenada_;
    // Working values by group code, shared by the entities of one read: an
    // entity that omits a code inherits the value an earlier one gave.
    std::vector<double> v_ = std::vector<double>(ultimoCodigo + 1, 0.0);
    // The splines that could not be read: the line naming each, and why.
    std::vector<std::pair<size_t, DefeitoSpline>> splinesRecusadas_;

    [[noreturn]] void falhar(size_t linha, std::string_view esperado) const {
        std::string detalhe = std::to_string(linha + 1) + ": ";
        // The text of that line, found again from the start of the file.
        std::string_view t = texto;
        size_t pos = inicio_.byte;
        std::string_view l;
        for (size_t i = 0; i <= linha && pos < t.size(); ++i) l = proximaLinha(t, pos);
        detalhe += std::string(l.substr(0, 80));
        if (!esperado.empty()) detalhe += " (" + std::string(esperado) + ")";
        throw FalhaDXF{mensagemConteudoInvalido, detalhe};
    }

    void anotar(Ocorrencia o) {
        if (contagem_[o]++ == 0) primeiraLinha_[o] = linhaEntidade_;
    }

    bool proximo(Cursor& c, Par& par) {
        if (++passos_ > limiteParesPercorridosDXF) throw FalhaDXF{mensagemConteudoInvalido, std::to_string(passos_)};
        return c.proximo(par);
    }

    double numero(const Par& par) const {
        double x = 0;
        if (!numeroEstrito(par.valor, x) || std::fabs(x) > limiteValorDXF) falhar(par.linha + 1, "");
        return x;
    }
    double comprimento(const Par& par) const { return numero(par) * parametrosSistema.fatorUnidade; }
    double angulo(const Par& par) const { return numero(par) * piSistema / 180; }
    double& w(int32_t codigo) { return v_[static_cast<size_t>(codigo)]; }

    // Skips the pairs of an entity up to the next code-0 pair.
    bool saltar(Cursor& c, Par& par) {
        bool tem;
        while ((tem = proximo(c, par)) && par.codigo != 0) {
        }
        return tem;
    }

    // Converts the entity whose header pair is `par`; on return `par` is the
    // code-0 pair that ended it (false: the pairs ran out).
    bool lerEntidade(Cursor& c, Par& par) {
        if (++conversoes_ > limiteEntidadesDXF) throw FalhaDXF{mensagemConteudoInvalido, std::to_string(conversoes_)};
        plano_ = cadeia_.empty() ? Plano{} : Plano(cadeia_.back(), 0);
        linhaEntidade_ = par.linha + 1;
        const std::string_view nome = par.valor;
        if (nome == "LINE") return lerLinha(c, par);
        if (nome == "INSERT") return lerInsercao(c, par);
        if (nome == "POINT") return lerPonto(c, par);
        if (nome == "CIRCLE" || nome == "ARC") return lerCirculo(c, par, nome == "CIRCLE");
        if (nome == "LWPOLYLINE") return lerPolilinhaLeve(c, par);
        if (nome == "ELLIPSE") return lerElipse(c, par);
        if (nome == "TRACE" || nome == "SOLID") return lerSolido(c, par);
        if (nome == "POLYLINE") return lerPolilinha(c, par);
        if (nome == "SPLINE") return lerSpline(c, par);
        if (!semAnotacoes_ && nome == "DIMENSION") return lerCotaDXF(c, par);
        if (!semAnotacoes_ && (nome == "TEXT" || nome == "ATTRIB")) return lerTextoDXF(c, par);
        // Paragraph texts are not read: counted, so that the read says how
        // many it left out when annotations were asked for.
        if (!semAnotacoes_ && nome == "MTEXT") ++anotacoes_;
        return saltar(c, par);
    }

    // The text of an annotation: the file's bytes as text, the first %%C,
    // %%D and %%P (any case) turned into the diameter, degree and plus-minus
    // signs, and parentheses into braces, so that the evaluator of a
    // nominal value never reads the file's text as an expression.
    static std::string textoAnotacao(std::string_view valor) {
        std::string t(valor);
        if (!t.empty() && t.back() == '\r') t.pop_back();
        if (!plataforma::utf8Valido(t)) t = plataforma::cp1252ParaUtf8(t);
        auto trocar = [&t](char letra, const std::string& por) {
            for (size_t i = 0; i + 2 < t.size(); ++i)
                if (t[i] == '%' && t[i + 1] == '%' && std::toupper(static_cast<unsigned char>(t[i + 2])) == letra) {
                    t.replace(i, 3, por);
                    return;
                }
        };
        trocar('C', obterMensagemGeral(mensagemDiametro));
        trocar('D', "\xC2\xB0");
        trocar('P', "\xC2\xB1");
        for (char& ch : t) {
            if (ch == '(') ch = '{';
            else if (ch == ')') ch = '}';
        }
        return t;
    }

    // Maps a point of the entity's plane into the drawing.
    void mapearPonto(double& x, double& y) const { plano_.aplicar(x, y); }

    // A point of the block's space (of the drawing's, outside blocks) as
    // the drawing sees it from above.
    PontoCurva projetar(const PontoEspaco& p) const {
        if (cadeia_.empty()) return {p.x, p.y};
        const PontoEspaco q = cadeia_.back().aplicar(p.x, p.y, p.z);
        return {q.x, q.y};
    }

    // The entity's own plane, by its extrusion direction and its height
    // along it: a plane tilted from the drawing's is seen from above, its
    // circles as ellipses. False (the entity named and left out) where the
    // direction is none or lies in the drawing's plane, which sees the
    // entity edge-on.
    bool usarPlano(double nx, double ny, double nz, double elevacao) {
        const std::optional<Afim> ocs = planoDaExtrusao(nx, ny, nz);
        if (!ocs || std::fabs(ocs->l[2][2]) < 1e-9) {
            anotar(planoDeLado);
            return false;
        }
        plano_ = Plano(cadeia_.empty() ? *ocs : cadeia_.back().apos(*ocs), elevacao);
        return true;
    }
    // The extrusion direction of the entity being read (codes 210, 220 and
    // 230, (0, 0, 1) when not given): its own, never inherited.
    bool extrusao(const Par& par, double (&n)[3]) const {
        if (par.codigo != 210 && par.codigo != 220 && par.codigo != 230) return false;
        n[(par.codigo - 210) / 10] = numero(par);
        return true;
    }

    void anotarCota(const Cota& c) {
        if (static_cast<int64_t>(cotasLidas_.size()) >= limiteAnotacoesDXF)
            throw FalhaDXF{mensagemConteudoInvalido, std::to_string(cotasLidas_.size() + 1)};
        for (double v : {c.elemento1.x, c.elemento1.y, c.elemento2.x, c.elemento2.y, c.valor1, c.valor2, c.valor3})
            if (!std::isfinite(v) || std::fabs(v) > limiteCoordenada_) {
                anotar(foraDosLimites);
                return;
            }
        cotasLidas_.push_back(c);
    }

    // A DIMENSION becomes one of the system's own dimensions, which it
    // measures and draws itself; one drawn by a block of its own is left.
    bool lerCotaDXF(Cursor& c, Par& par) {
        Cota& k = cotaLida_;
        k.texto = "#";
        int32_t tipoDXF = -1;
        bool porBloco = false;
        bool tem;
        while ((tem = proximo(c, par)) && par.codigo != 0)
            switch (par.codigo) {
                case 1: {
                    const std::string v = textoAnotacao(par.valor);
                    k.texto = v == " " ? "" : (v.empty() || v == "<>" ? "#" : v);
                    break;
                }
                case 2: porBloco = porBloco || !apararVista(par.valor).empty(); break;
                case 10: case 11: case 13: case 14: case 15: case 20: case 21: case 23: case 24: case 25:
                    w(par.codigo) = comprimento(par);
                    break;
                case 40: k.valor1 = comprimento(par); break;
                case 50: k.valor3 = angulo(par); break;
                case 70:
                    if (!porBloco) tipoDXF = static_cast<int32_t>(static_cast<int64_t>(numero(par)) & 31);
                    break;
                default: break;
            }
        if (porBloco || tipoDXF < 0 || tipoDXF > 5) return tem;
        const Elemento p0 = criarPontoXY(w(10), w(20)), p1 = criarPontoXY(w(11), w(21));
        Elemento p3 = criarPontoXY(w(13), w(23)), p4 = criarPontoXY(w(14), w(24));
        const Elemento p5 = criarPontoXY(w(15), w(25));
        auto graus = [](double g) { return g * piSistema / 180; };
        auto reta = [](const Elemento& a, const Elemento& b) {
            Elemento r;
            criarRetaPorDoisPontos(a, b, r);
            return r;
        };
        if (tipoDXF <= 1) {
            const double a = k.valor3;
            if (p0.x != p3.x && (a == 0 || a == graus(180) || a == graus(360))) {
                k.tipo = cotaHorizontal;
                k.valor1 = (p0.y - p3.y) * sinal(p0.x - p3.x);
                k.valor2 = (p1.x - p3.x) / (p0.x - p3.x);
            } else if (p0.y != p3.y && (a == graus(90) || a == graus(270))) {
                k.tipo = cotaVertical;
                k.valor1 = (p3.x - p0.x) * sinal(p0.y - p3.y);
                k.valor2 = (p1.y - p3.y) / (p0.y - p3.y);
            } else {
                k.tipo = cotaAlinhada;
                k.valor1 = calcularDistanciaEntrePontos(p0, p4) * sinal(calcularAnguloEntreTresPontos(p0, p4, p3));
                const double d = calcularDistanciaEntrePontos(p3, p4);
                Elemento pe;
                if (d > 0) projetarPontoNoElemento(p1, reta(p3, p4), pe);
                k.valor2 = d > 0 ? calcularDistanciaEntrePontos(p3, pe) / d : 0;
            }
            if (!plano_.neutro()) {
                mapearPonto(p3.x, p3.y);
                mapearPonto(p4.x, p4.y);
            }
            k.elemento1 = p3;
            k.elemento2 = p4;
        } else if (tipoDXF == 2 || tipoDXF == 5) {
            k.tipo = cotaAngulo;
            k.elemento1 = tipoDXF == 2 ? reta(p5, p0) : reta(p5, p3);
            k.elemento2 = tipoDXF == 2 ? reta(p3, p4) : reta(p5, p4);
            Elemento pe;
            k.valor1 = projetarPontoNoElemento(p1, k.elemento1, pe);
            k.valor2 = projetarPontoNoElemento(p1, k.elemento2, pe);
            if (k.texto == "#") k.texto = "#\xC2\xB0";
        } else {
            const bool diametro = tipoDXF == 3;
            Elemento circulo;
            circulo.tipo = tipoCirculo;
            const Elemento centro = diametro ? calcularPontoMedio(p5, p0) : p0;
            circulo.x = centro.x;
            circulo.y = centro.y;
            circulo.raio = calcularDistanciaEntrePontos(p5, centro);
            circulo.inicio = 0;
            circulo.fim = doisPiSistema;
            k.tipo = diametro ? cotaDiametro : cotaRaio;
            k.elemento1 = circulo;
            k.valor2 = calcularDistanciaEntrePontos(p1, centro);
            k.valor3 = calcularAnguloDePontoAPonto(p0, p1);
            if (k.texto == "#") k.texto = diametro ? obterMensagemGeral(mensagemDiametro) + "#" : "R#";
        }
        anotarCota(k);
        return tem;
    }

    // A TEXT or ATTRIB becomes a free text at its insertion point, turned
    // as its plane and the inserts turn its baseline.
    bool lerTextoDXF(Cursor& c, Par& par) {
        Cota& k = cotaLida_;
        k.tipo = cotaTexto;
        k.valor2 = parametrosSistema.coresSistema[9];
        k.valor3 = 0;
        k.elemento1.tipo = tipoPonto;
        double normal[3] = {0, 0, 1}, elevacao = 0;
        bool tem;
        while ((tem = proximo(c, par)) && par.codigo != 0)
            switch (par.codigo) {
                case 1: k.texto = textoAnotacao(par.valor); break;
                case 10: k.elemento1.x = comprimento(par); break;
                case 20: k.elemento1.y = comprimento(par); break;
                case 30: elevacao = comprimento(par); break;
                case 40: k.valor1 = comprimento(par); break;
                case 50: k.valor3 = angulo(par); break;
                default: extrusao(par, normal); break;
            }
        k.elemento2 = k.elemento1;
        k.elemento2.tipo = tipoPonto;
        Cota lida = k;
        if (!usarPlano(normal[0], normal[1], normal[2], elevacao)) return tem;
        if (!plano_.neutro()) {
            mapearPonto(lida.elemento1.x, lida.elemento1.y);
            const double cx = std::cos(lida.valor3), sy = std::sin(lida.valor3);
            const double dx = plano_.a * cx + plano_.b * sy, dy = plano_.c * cx + plano_.d * sy;
            if (dx != 0 || dy != 0) lida.valor3 = std::atan2(dy, dx);
        }
        anotarCota(lida);
        return tem;
    }

    bool dentroDosLimites(const Elemento& e) const {
        for (double v : {e.x, e.y, e.raio, e.inicio, e.fim})
            if (!std::isfinite(v) || std::fabs(v) > limiteCoordenada_) return false;
        return true;
    }

    // The storing step: the element, given in its entity's plane, carried
    // into the drawing (block mapping, tilted planes seen from above), then
    // a check that the result is finite and within range; kept until the
    // whole file proved sound.
    void guardar(Elemento e) {
        if (plano_.neutro()) {
            guardarNoDesenho(e);
            return;
        }
        if (e.tipo == tipoCirculo && !plano_.conforme()) {
            guardarCirculoDeformado(e);
            return;
        }
        if (!mapear(e, plano_)) {
            anotar(foraDosLimites);
            return;
        }
        guardarNoDesenho(e);
    }

    // An element already in the drawing's coordinates. An arc that rises
    // from its chord less than the geometric tolerance is kept as that
    // chord: its radius and centre (beyond the coordinate limit for the
    // flattest) are nothing a profile or a machine can use.
    // The pieces a curve is followed by were fitted to it within the
    // tolerance already (`pecaDeCurva`): made chords, they would stray from
    // the curve by their own rise as well.
    void guardarNoDesenho(const Elemento& lido, bool pecaDeCurva = false) {
        Elemento e = lido;
        if (!pecaDeCurva) trocarArcoPelaCorda(e);
        // An arc of a radius beyond what its digits place is followed by
        // its chords within the tolerance, each stored as a line.
        if (!pecaDeCurva && e.tipo == tipoCirculo && std::fabs(e.raio) > raioMaximoArco) {
            const std::vector<Elemento> cordas = cordasDoArco(e, maximoCordasDoArco);
            if (!cordas.empty()) {
                for (const Elemento& reta : cordas) guardarNoDesenho(reta);
                return;
            }
        }
        if (!dentroDosLimites(e)) {
            anotar(foraDosLimites);
            return;
        }
        if (static_cast<int64_t>(lidos_.size()) >= limiteElementosDXF)
            throw FalhaDXF{mensagemConteudoInvalido, std::to_string(lidos_.size() + 1)};
        lidos_.push_back({e.tipo, e.x, e.y, e.raio, e.inicio, e.fim});
    }

    // The pieces an elliptic arc that sweeps `varredura` radians of its
    // parameter is followed in: one every sixteenth of a half turn, closer
    // as the ellipse is flatter (`razao`, its minor axis over its major, 1
    // for a circle), at most 4096; none when the drawing could not hold
    // them.
    static std::optional<int32_t> divisoesDoArco(double varredura, double razao) {
        const double divisoes = std::trunc(varredura / ((piSistema / 16) / razao)) + 1;
        if (divisoes > static_cast<double>(limiteElementosDXF)) return std::nullopt;
        return static_cast<int32_t>(std::min(divisoes, 4096.0));
    }

    // A circle or arc carried through inserts scaled unequally, or drawn in
    // a tilted plane, is an elliptic arc: followed as the ELLIPSE entity is,
    // point by point through the mapping, in the arc's own direction (which
    // a mirror reverses with the points).
    void guardarCirculoDeformado(const Elemento& e) {
        const double r = std::fabs(e.raio);
        const bool completo = (e.inicio == 0 && e.fim == 0) ||
                              std::fabs(std::fabs(e.fim - e.inicio) - doisPiSistema) < 1e-9;
        double varredura = doisPiSistema;
        if (!completo) {
            varredura = e.raio > 0 ? e.fim - e.inicio : e.inicio - e.fim;
            varredura = std::fmod(varredura, doisPiSistema);
            if (varredura <= 0) varredura += doisPiSistema;
        }
        const double sentido = e.raio < 0 ? -1 : 1;
        // The flattening of the mapping: its smaller stretch over its larger.
        const double a = plano_.a, b = plano_.b, c = plano_.c, d = plano_.d;
        const double p = a * a + c * c, q = b * b + d * d, m = a * b + c * d;
        const double raiz = std::sqrt((p - q) * (p - q) / 4 + m * m);
        const double maior = (p + q) / 2 + raiz, menor = std::max(0.0, (p + q) / 2 - raiz);
        const double razao = maior > 0 ? std::sqrt(menor / maior) : 0;
        if (!(razao * r > 0)) {
            anotar(foraDosLimites);
            return;
        }
        const std::optional<int32_t> divisoes = divisoesDoArco(varredura, std::min(1.0, razao));
        if (!divisoes) {
            anotar(foraDosLimites);
            return;
        }
        const double x = e.x, y = e.y, inicio = e.inicio;
        guardarCurva(
            [=](double t) {
                const double angulo = inicio + sentido * t;
                return PontoCurva{x + r * std::cos(angulo), y + r * std::sin(angulo)};
            },
            {0, varredura}, *divisoes, completo);
    }

    static Elemento pontoDo(const Elemento& e, double angulo) {
        return criarPontoXY(e.x + std::fabs(e.raio) * std::cos(angulo), e.y + std::fabs(e.raio) * std::sin(angulo));
    }

    // Maps an element through a plane that keeps circles circles; false
    // when it degenerates.
    static bool mapear(Elemento& e, const Plano& m) {
        if (e.tipo == tipoPonto) {
            m.aplicar(e.x, e.y);
            return true;
        }
        if (e.tipo == tipoReta) {
            Elemento a, b;
            obterPontoDoElemento(1, e, a);
            obterPontoDoElemento(2, e, b);
            m.aplicar(a.x, a.y);
            m.aplicar(b.x, b.y);
            if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y)) return false;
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
        const double sentido = e.raio < 0 ? -1 : 1;
        double varredura = e.fim - e.inicio;
        if (completo) varredura = sentido * doisPiSistema;
        Elemento p0 = pontoDo(e, e.inicio), p1 = pontoDo(e, e.inicio + varredura / 3),
                 p2 = pontoDo(e, e.inicio + 2 * varredura / 3), pf = pontoDo(e, e.inicio + varredura);
        for (Elemento* p : {&p0, &p1, &p2, &pf}) {
            m.aplicar(p->x, p->y);
            if (!std::isfinite(p->x) || !std::isfinite(p->y)) return false;
        }
        Elemento c;
        if (criarCirculoPorTresPontos(p0, p1, p2, c) != 0) {
            // Points of an arc too short to set a circle through them: a
            // conformal insert carries its centre, and its radius by scale.
            // The map is conformal when its columns are as long as each
            // other and square to each other; a negative determinant mirrors.
            const double s1 = std::hypot(m.a, m.c), s2 = std::hypot(m.b, m.d);
            const bool conforme = std::fabs(s1 - s2) <= 1e-12 * std::max(s1, s2) &&
                                  std::fabs(m.a * m.b + m.c * m.d) <= 1e-12 * s1 * s2;
            if (completo || !conforme) return false;
            c = e;
            m.aplicar(c.x, c.y);
            c.raio = sentido * (m.a * m.d - m.b * m.c < 0 ? -1 : 1) * std::hypot(p0.x - c.x, p0.y - c.y);
            if (!std::isfinite(c.raio) || c.raio == 0) return false;
        }
        // A conformal mapping keeps the sweep; the circle through the mapped
        // points carries the direction in its radius.
        if (!completo)
            definirVarredura(c, calcularAnguloDoVetor(p0.x - c.x, p0.y - c.y), calcularAnguloDoVetor(pf.x - c.x, pf.y - c.y),
                             std::fabs(varredura));
        e = c;
        return true;
    }

    // The line between two points; false (nothing stored) when they coincide.
    bool guardarReta(double x1, double y1, double x2, double y2) {
        Elemento a = criarPontoXY(x1, y1), b = criarPontoXY(x2, y2), r;
        if (criarRetaPorDoisPontos(a, b, r) != 0) return false;
        ajustarLimiteDoElemento(1, r, a);
        ajustarLimiteDoElemento(2, r, b);
        guardar(r);
        return true;
    }

    // The tolerances under which a read arc's angles are put in order and
    // nothing else: an arc a hair short of a whole turn keeps its gap, which
    // an angle compared with a length would close into nothing.
    static Tolerancias toleranciasDoArco() {
        Tolerancias t = toleranciasEmVigor();
        t.geometrica = 0;
        return t;
    }

    // The angles of arc `c` (its radius signed already) from its drawn start
    // and end and its sweep in its own direction (0 < varredura <= a turn):
    // a whole circle when the gap the sweep leaves is below the geometric
    // tolerance, else the arc drawn with its gap, however small the angle.
    // The drawn angles are kept as they were given wherever they go round
    // as far as the sweep; an arc a hair short of a turn, whose ends the
    // angles alone would close or empty, is set by its start and sweep.
    static void definirVarredura(Elemento& c, double inicio, double fim, double varredura) {
        const double sentido = c.raio < 0 ? -1 : 1;
        if (std::fabs(c.raio) * (doisPiSistema - varredura) <= toleranciaGeometrica && std::isfinite(inicio)) {
            c.inicio = 0;
            c.fim = sentido * doisPiSistema;
            return;
        }
        c.inicio = inicio;
        c.fim = fim;
        normalizarAngulosArco(c, toleranciasDoArco());
        if (std::fabs(std::fabs(c.fim - c.inicio) - varredura) <= 1e-9) return;
        c.inicio = std::fmod(inicio, doisPiSistema);
        c.fim = c.inicio + sentido * varredura;
        normalizarAngulosArco(c, toleranciasDoArco());
    }

    // A polyline segment: a line for bulge 0, otherwise the arc whose included
    // angle is 4 atan|bulge|, counter-clockwise for a positive bulge. A
    // segment whose ends coincide has neither and is skipped.
    void guardarSegmento(double x1, double y1, double x2, double y2, double bojo) {
        const double corda = std::hypot(x2 - x1, y2 - y1);
        if (corda <= toleranciaGeometrica) {
            anotar(segmentoNulo);
            return;
        }
        // A bulge so small that its arc rises from the chord less than the
        // geometric tolerance is the chord (its radius, chord / 2 over the
        // sine of half its angle, outgrows any drawing as the bulge nears 0).
        if (bojo == 0 || arcoEhSuaCorda(corda, 4 * std::atan(std::fabs(bojo)))) {
            if (!guardarReta(x1, y1, x2, y2)) anotar(segmentoNulo);
            return;
        }
        // Centre on the left of the chord (for a positive bulge) at
        // (chord / 2)(1 - b^2) / (2b) from its middle.
        const double xm = (x1 + x2) / 2, ym = (y1 + y2) / 2;
        const double nx = -(y2 - y1) / corda, ny = (x2 - x1) / corda;
        const double d = (corda / 2) * (1 - bojo * bojo) / (2 * bojo);
        Elemento c;
        c.tipo = tipoCirculo;
        c.x = xm + nx * d;
        c.y = ym + ny * d;
        const double raio = std::hypot(x1 - c.x, y1 - c.y);
        c.raio = bojo > 0 ? raio : -raio;
        definirVarredura(c, calcularAnguloDoVetor(x1 - c.x, y1 - c.y), calcularAnguloDoVetor(x2 - c.x, y2 - c.y),
                         4 * std::atan(std::fabs(bojo)));
        guardar(c);
    }

    // Points and lines are given in the space of their block: carried
    // through the inserts there, their heights with them, and seen from above.
    bool lerPonto(Cursor& c, Par& par) {
        bool tem;
        while ((tem = proximo(c, par)) && par.codigo != 0)
            if (par.codigo == 10 || par.codigo == 20 || par.codigo == 30) w(par.codigo) = comprimento(par);
        const PontoCurva p = projetar({w(10), w(20), w(30)});
        plano_ = Plano{};
        guardar(criarPontoXY(p.x, p.y));
        return tem;
    }

    bool lerLinha(Cursor& c, Par& par) {
        bool tem;
        while ((tem = proximo(c, par)) && par.codigo != 0)
            switch (par.codigo) {
                case 10: case 20: case 30: case 11: case 21: case 31: w(par.codigo) = comprimento(par); break;
                default: break;
            }
        const PontoCurva a = projetar({w(10), w(20), w(30)}), b = projetar({w(11), w(21), w(31)});
        plano_ = Plano{};
        // A line that an insert collapses is said as such, not as drawn of
        // zero length.
        const bool colapsada = !cadeia_.empty() && std::hypot(w(11) - w(10), w(21) - w(20)) > toleranciaGeometrica;
        if (!guardarReta(a.x, a.y, b.x, b.y)) anotar(colapsada ? foraDosLimites : retaNula);
        return tem;
    }

    bool lerCirculo(Cursor& c, Par& par, bool completo) {
        double normal[3] = {0, 0, 1};
        bool tem;
        while ((tem = proximo(c, par)) && par.codigo != 0)
            switch (par.codigo) {
                case 50: case 51: w(par.codigo) = angulo(par); break;
                case 10: case 20: case 30: case 40: w(par.codigo) = comprimento(par); break;
                default: extrusao(par, normal); break;
            }
        Elemento e;
        e.tipo = tipoCirculo;
        e.x = w(10);
        e.y = w(20);
        e.raio = std::fabs(w(40));
        if (e.raio <= toleranciaGeometrica) {
            anotar(circuloSemRaio);
            return tem;
        }
        // The sweep counter-clockwise from the start angle to the end angle,
        // both taken round as often as they are given; equal angles draw
        // a whole circle. Angles a whole number of turns apart, to within the
        // tolerance along the arc (180 to 540 degrees, whose difference in
        // radians is a turn give or take a rounding), draw it too, never the
        // sliver the rounding leaves over a turn.
        double varredura = doisPiSistema;
        if (!completo) {
            const double bruta = w(51) - w(50);
            const double voltas = std::round(bruta / doisPiSistema);
            if (!(voltas != 0 && std::fabs(bruta - voltas * doisPiSistema) * e.raio <= toleranciaGeometrica)) {
                varredura = std::fmod(bruta, doisPiSistema);
                if (varredura < 0) varredura += doisPiSistema;
                if (!(varredura > 0)) varredura = doisPiSistema;
            }
        }
        definirVarredura(e, completo ? 0 : w(50), completo ? doisPiSistema : w(51), varredura);
        // Its centre and angles are in its own plane: seen from below (its
        // normal pointing down) that plane is the drawing's mirrored in x.
        if (usarPlano(normal[0], normal[1], normal[2], w(30))) guardar(e);
        return tem;
    }

    // An ELLIPSE is given in space: its centre, its major axis, and the
    // normal of its plane, its minor axis the normal crossed with the major
    // one; carried through the inserts and seen from above.
    bool lerElipse(Cursor& c, Par& par) {
        bool tem;
        double normal[3] = {0, 0, 1};
        while ((tem = proximo(c, par)) && par.codigo != 0)
            switch (par.codigo) {
                case 10: case 20: case 30: case 11: case 21: case 31: w(par.codigo) = comprimento(par); break;
                case 40: case 41: case 42: w(par.codigo) = numero(par); break;
                default: extrusao(par, normal); break;
            }
        const PontoEspaco centro{w(10), w(20), w(30)};
        double a = std::sqrt(w(11) * w(11) + w(21) * w(21) + w(31) * w(31));
        double k = w(40), s = w(41), e = w(42);
        if (!(k > 0) || a <= toleranciaGeometrica || k * a <= toleranciaGeometrica) {
            anotar(elipseSemEixo);
            return tem;
        }
        const std::optional<Afim> plano = planoDaExtrusao(normal[0], normal[1], normal[2]);
        if (!plano || std::fabs(plano->l[2][2]) < 1e-9) {
            anotar(planoDeLado);
            return tem;
        }
        // The axes as unit vectors: the minor one a quarter turn from the
        // major one about the normal, counter-clockwise seen from where the
        // normal points (clockwise from above when it points down, which
        // mirrors the ellipse).
        const double nx = plano->l[0][2], ny = plano->l[1][2], nz = plano->l[2][2];
        PontoEspaco u{w(11) / a, w(21) / a, w(31) / a};
        PontoEspaco v{ny * u.z - nz * u.y, nz * u.x - nx * u.z, nx * u.y - ny * u.x};
        const double lv = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
        if (!(lv > 0)) {
            anotar(elipseSemEixo);
            return tem;
        }
        v = {v.x / lv, v.y / lv, v.z / lv};
        if (k > 1) {
            // The minor axis is the longer one: the same curve with the axes
            // swapped, the minor axis taken as the major one and the old
            // major axis reversed as the minor one, the parameters shifted
            // back by a quarter.
            a *= k;
            k = 1 / k;
            const PontoEspaco antigo = u;
            u = v;
            v = {-antigo.x, -antigo.y, -antigo.z};
            s -= piSistema / 2;
            e -= piSistema / 2;
            anotar(elipseTrocada);
        }
        // An arc runs from its start parameter to its end: an end below the
        // start runs through parameter 0, and an end equal to the start is
        // the whole ellipse.
        if (e <= s) e += doisPiSistema * std::ceil((s - e) / doisPiSistema + (e == s ? 1 : 0));
        const std::optional<int32_t> divisoes = divisoesDoArco(e - s, k);
        if (!divisoes) falhar(linhaEntidade_, "ELLIPSE");
        // Once round at most; a range that goes round to within rounding of
        // its start closes exactly.
        const bool fechada = e - s >= doisPiSistema * (1 - 1e-12);
        if (fechada) e = s + doisPiSistema;
        const double b = k * a;
        plano_ = Plano{};
        guardarCurva(
            [&](double t) {
                const double cu = a * std::cos(t), sv = b * std::sin(t);
                return projetar({centro.x + cu * u.x + sv * v.x, centro.y + cu * u.y + sv * v.y,
                                 centro.z + cu * u.z + sv * v.z});
            },
            {s, e}, *divisoes, fechada);
        return tem;
    }

    // A smooth curve of the entity being read, given in its plane, as arcs
    // and lines in the drawing's: each point of the curve is carried into
    // the drawing before it is followed, so that a block scaled unequally in
    // x and y, or a tilted plane, bends it as it should.
    void guardarCurva(const CurvaParametrica& P, const std::vector<double>& quebras, int32_t divisoes, bool fechada,
                      RumosExtremos rumos = {}) {
        CurvaParametrica curva = P;
        if (!plano_.neutro()) {
            curva = [this, &P](double t) {
                PontoCurva q = P(t);
                mapearPonto(q.x, q.y);
                return q;
            };
            // The map is affine: a direction goes as the step it makes.
            const auto mapear = [this](PontoCurva d) {
                double x0 = 0, y0 = 0, x1 = d.x, y1 = d.y;
                mapearPonto(x0, y0);
                mapearPonto(x1, y1);
                return PontoCurva{x1 - x0, y1 - y0};
            };
            rumos.inicio = mapear(rumos.inicio);
            rumos.fim = mapear(rumos.fim);
        }
        // No piece shorter than the joining tolerance where a longer one
        // serves: such pieces of a small ellipse made its chain fork, or
        // close a piece early and leave the last one as a profile of its own.
        aproximarCurvaPorArcos(
            curva, quebras, divisoes, fechada, toleranciaGeometrica, toleranciaSistema,
            [this](const Elemento& peca) { guardarNoDesenho(peca, true); }, rumos);
    }

    bool lerSolido(Cursor& c, Par& par) {
        double normal[3] = {0, 0, 1};
        bool tem;
        while ((tem = proximo(c, par)) && par.codigo != 0)
            switch (par.codigo) {
                case 10: case 20: case 11: case 21: case 12: case 22: case 13: case 23:
                case 30: case 31: case 32: case 33: w(par.codigo) = comprimento(par); break;
                default: extrusao(par, normal); break;
            }
        // Its corners lie in its own plane, at the first corner's height.
        if (!usarPlano(normal[0], normal[1], normal[2], w(30))) return tem;
        // A triangle repeats its third corner as the fourth: the side between
        // them has no length and is left out.
        guardarReta(w(10), w(20), w(11), w(21));
        guardarReta(w(11), w(21), w(13), w(23));
        guardarReta(w(13), w(23), w(12), w(22));
        guardarReta(w(12), w(22), w(10), w(20));
        return tem;
    }

    struct Vertice {
        double x = 0, y = 0, bojo = 0;
    };

    void guardarCadeia(const std::vector<Vertice>& vertices, bool fechada) {
        for (size_t i = 1; i < vertices.size(); ++i)
            guardarSegmento(vertices[i - 1].x, vertices[i - 1].y, vertices[i].x, vertices[i].y, vertices[i - 1].bojo);
        if (fechada && vertices.size() >= 2)
            guardarSegmento(vertices.back().x, vertices.back().y, vertices[0].x, vertices[0].y, vertices.back().bojo);
    }

    // A polyline's flags are its own: one that leaves code 70 out is open, as
    // the file format has it, whatever the polyline before it was. Exporters
    // of R12 files write no flags for open polylines, and an inherited closed
    // bit would add a closing side the drawing does not have. A 2D polyline
    // lies in its own plane (its extrusion, at the height its header's code
    // 30 gives); a 3D one (flag 8) has its vertices in space.
    bool lerPolilinha(Cursor& c, Par& par) {
        bool tem;
        double flags = 0, elevacao = 0;
        double normal[3] = {0, 0, 1};
        while ((tem = proximo(c, par)) && par.codigo != 0) {
            if (par.codigo == 70) w(70) = flags = numero(par);
            else if (par.codigo == 30) elevacao = comprimento(par);
            else extrusao(par, normal);
        }
        const int64_t bits = static_cast<int64_t>(flags);
        const bool fechada = (bits & 1) != 0, espacial = (bits & 8) != 0;
        // A polygon or polyface mesh is a surface: its vertices (the
        // polyface's face records among them) make no outline.
        const bool superficie = (bits & (16 | 64)) != 0;
        if (superficie) anotar(malha);
        std::vector<Vertice> vertices;
        while (tem && par.valor == "VERTEX") {
            w(42) = 0;
            while ((tem = proximo(c, par)) && par.codigo != 0)
                switch (par.codigo) {
                    case 10: case 20: case 30: w(par.codigo) = comprimento(par); break;
                    case 42: w(42) = numero(par); break;
                    default: break;
                }
            if (espacial) {
                const PontoCurva p = projetar({w(10), w(20), w(30)});
                vertices.push_back({p.x, p.y, 0});
            } else {
                vertices.push_back({w(10), w(20), w(42)});
            }
        }
        if (espacial) plano_ = Plano{};
        if (!superficie && (espacial || usarPlano(normal[0], normal[1], normal[2], elevacao))) guardarCadeia(vertices, fechada);
        // The SEQEND entity that closes the vertices.
        if (tem && par.valor == "SEQEND") tem = saltar(c, par);
        return tem;
    }

    // Its vertices lie in its own plane, at the height code 38 gives.
    bool lerPolilinhaLeve(Cursor& c, Par& par) {
        bool tem;
        double flags = 0, elevacao = 0;
        double normal[3] = {0, 0, 1};
        vertices_.clear();
        while ((tem = proximo(c, par)) && par.codigo != 0) {
            switch (par.codigo) {
                case 10:
                    vertices_.push_back({comprimento(par), w(20), 0});
                    w(10) = vertices_.back().x;
                    break;
                case 20:
                    w(20) = comprimento(par);
                    if (!vertices_.empty()) vertices_.back().y = w(20);
                    break;
                case 42:
                    w(42) = numero(par);
                    if (!vertices_.empty()) vertices_.back().bojo = w(42);
                    break;
                case 30: w(30) = comprimento(par); break;
                case 38: elevacao = comprimento(par); break;
                case 70: w(70) = flags = numero(par); break;
                default: extrusao(par, normal); break;
            }
        }
        if (usarPlano(normal[0], normal[1], normal[2], elevacao))
            guardarCadeia(vertices_, (static_cast<int64_t>(flags) & 1) != 0);
        return tem;
    }
    std::vector<Vertice> vertices_;  // kept between polylines to spare allocations

    // A SPLINE read by its degree, knots, weights and control points (fit
    // points only where it has no control points), and followed within the
    // geometric tolerance. One that cannot be read is left out and named
    // with its reason after the read.
    bool lerSpline(Cursor& c, Par& par) {
        const size_t linha = linhaEntidade_;
        DadosSpline d;
        DefeitoSpline defeito = DefeitoSpline::nenhum;
        int64_t flags = 0;
        // A value that is no number spoils this spline only.
        auto valor = [&](const Par& q) {
            double x = 0;
            if (!numeroEstrito(q.valor, x) || std::fabs(x) > limiteValorDXF) {
                if (defeito == DefeitoSpline::nenhum) defeito = DefeitoSpline::valorInvalido;
                return 0.0;
            }
            return x;
        };
        bool tem;
        while ((tem = proximo(c, par)) && par.codigo != 0) {
            switch (par.codigo) {
                case 70: flags = static_cast<int64_t>(valor(par)); break;
                case 71: {
                    const double g = valor(par);
                    if (g < 1 || g > grauMaximoSpline || g != std::floor(g)) {
                        if (defeito == DefeitoSpline::nenhum) defeito = DefeitoSpline::grau;
                    } else {
                        d.grau = static_cast<int32_t>(g);
                    }
                    break;
                }
                case 72: case 73: case 74: {
                    // A count that is no number, or beyond the pairs of the
                    // file, is a damaged file.
                    const double n = numero(par);
                    if (n < 0 || n > static_cast<double>(fimLinhas_ / 2)) falhar(par.linha + 1, std::to_string(par.codigo));
                    break;
                }
                case 40: d.nos.push_back(valor(par)); break;
                case 41: d.pesos.push_back(valor(par)); break;
                case 10: d.controles.push_back({valor(par) * parametrosSistema.fatorUnidade, 0, 0}); break;
                case 20:
                    if (!d.controles.empty()) d.controles.back().y = valor(par) * parametrosSistema.fatorUnidade;
                    break;
                case 30:
                    if (!d.controles.empty()) d.controles.back().z = valor(par) * parametrosSistema.fatorUnidade;
                    break;
                case 11: d.ajuste.push_back({valor(par) * parametrosSistema.fatorUnidade, 0, 0}); break;
                case 21:
                    if (!d.ajuste.empty()) d.ajuste.back().y = valor(par) * parametrosSistema.fatorUnidade;
                    break;
                case 31:
                    if (!d.ajuste.empty()) d.ajuste.back().z = valor(par) * parametrosSistema.fatorUnidade;
                    break;
                case 12: d.temTangenteInicial = true, d.tangenteInicial.x = valor(par); break;
                case 22: d.tangenteInicial.y = valor(par); break;
                case 32: d.tangenteInicial.z = valor(par); break;
                case 13: d.temTangenteFinal = true, d.tangenteFinal.x = valor(par); break;
                case 23: d.tangenteFinal.y = valor(par); break;
                case 33: d.tangenteFinal.z = valor(par); break;
                default: break;
            }
        }
        d.fechada = (flags & 1) != 0;
        d.periodica = (flags & 2) != 0;
        // Its points are in the space of its block: carried through the
        // inserts (the curve of the carried points is the carried curve) and
        // seen from above; a curve through fit points is made in space,
        // where the drawing program makes it.
        CurvaNURBS curva;
        if (defeito == DefeitoSpline::nenhum)
            defeito = CurvaNURBS::montar(d, curva, [this](const PontoEspaco& p) { return projetar(p); });
        plano_ = Plano{};
        if (defeito != DefeitoSpline::nenhum) {
            splinesRecusadas_.push_back({linha, defeito});
            return tem;
        }
        const std::vector<double> quebras = curva.quebras();
        // Each knot span is tried whole first, then halved as it needs.
        if (quebras.size() > static_cast<size_t>(limiteElementosDXF)) falhar(linha, "SPLINE");
        // Ends that meet within the tolerance close it exactly.
        const PontoCurva p0 = curva.ponto(quebras.front()), p1 = curva.ponto(quebras.back());
        const bool fechada = std::hypot(p1.x - p0.x, p1.y - p0.y) <= toleranciaGeometrica;
        // Its clamped ends keep their legs' directions: where two splines
        // meet along one tangent, their pieces meet so too and never cross.
        guardarCurva([&curva](double u) { return curva.ponto(u); }, quebras, 1, fechada, curva.rumos());
        return tem;
    }

    // An insert places its block: a point P of the block goes to the
    // insertion point + R S (P - base point) in the insert's own plane (its
    // extrusion), R the rotation about that plane's normal and S the x, y
    // and z scales; an array insert places a copy at every column and row.
    bool lerInsercao(Cursor& c, Par& par) {
        const size_t linhaInsercao = linhaEntidade_;
        long bloco = -1;
        double xInsercao = 0, yInsercao = 0, zInsercao = 0, escalaX = 1, escalaY = 1, escalaZ = 1, rotacao = 0;
        double colunas = 1, linhas = 1, passoColunas = 0, passoLinhas = 0;
        double normal[3] = {0, 0, 1};
        bool tem;
        while ((tem = proximo(c, par)) && par.codigo != 0) {
            switch (par.codigo) {
                case 2: {
                    const auto achado = indiceBlocos_.find(par.valor);
                    bloco = achado == indiceBlocos_.end() ? -1 : static_cast<long>(achado->second);
                    break;
                }
                case 10: xInsercao = comprimento(par); break;
                case 20: yInsercao = comprimento(par); break;
                case 30: zInsercao = comprimento(par); break;
                case 41: escalaX = numero(par); break;
                case 42: escalaY = numero(par); break;
                case 43: escalaZ = numero(par); break;
                case 50: rotacao = angulo(par); break;
                case 70: colunas = numero(par); break;
                case 71: linhas = numero(par); break;
                case 44: passoColunas = comprimento(par); break;
                case 45: passoLinhas = comprimento(par); break;
                default: extrusao(par, normal); break;
            }
        }
        if (bloco < 0) return tem;
        const size_t b = static_cast<size_t>(bloco);
        const Bloco& dados = listaBlocos_[b];
        for (size_t ativo : emExpansao_)
            if (ativo == b) falhar(linhaInsercao, dados.nome);  // a block that inserts itself
        if (static_cast<int32_t>(emExpansao_.size()) >= limiteAninhamentoDXF) falhar(linhaInsercao, dados.nome);
        const std::optional<Afim> ocs = planoDaExtrusao(normal[0], normal[1], normal[2]);
        if (!ocs || std::fabs(ocs->l[2][2]) < 1e-9) {
            anotar(planoDeLado);
            return tem;
        }
        const double cosseno = std::cos(rotacao), seno = std::sin(rotacao);
        // The block's space into the insert's plane, the insertion point aside.
        Afim local;
        const double linear[3][3] = {{cosseno * escalaX, -seno * escalaY, 0}, {seno * escalaX, cosseno * escalaY, 0}, {0, 0, escalaZ}};
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) local.l[i][j] = linear[i][j];
            local.t[i] = -(linear[i][0] * dados.xBase + linear[i][1] * dados.yBase + linear[i][2] * dados.zBase);
        }
        // An axis without a spacing would stack its copies on one another
        // and places one.
        const double quantasColunas = passoColunas != 0 && colunas > 1 ? std::floor(colunas) : 1;
        const double quantasLinhas = passoLinhas != 0 && linhas > 1 ? std::floor(linhas) : 1;
        if (quantasColunas * quantasLinhas > static_cast<double>(limiteEntidadesDXF)) falhar(linhaInsercao, dados.nome);
        const auto nColunas = static_cast<int64_t>(quantasColunas), nLinhas = static_cast<int64_t>(quantasLinhas);
        emExpansao_.push_back(b);
        for (int64_t linha = 0; linha < nLinhas; ++linha)
            for (int64_t coluna = 0; coluna < nColunas; ++coluna) {
                // Each copy's spacing runs along the insert's own turned axes.
                Afim copia = local;
                const double dx = static_cast<double>(coluna) * passoColunas, dy = static_cast<double>(linha) * passoLinhas;
                copia.t[0] += xInsercao + dx * cosseno - dy * seno;
                copia.t[1] += yInsercao + dx * seno + dy * cosseno;
                copia.t[2] += zInsercao;
                const Afim noPlano = ocs->apos(copia);
                cadeia_.push_back(cadeia_.empty() ? noPlano : cadeia_.back().apos(noPlano));
                expandirBloco(dados);
                cadeia_.pop_back();
            }
        emExpansao_.pop_back();
        return tem;
    }

    // The entities of a block, read under the mappings of the inserts that
    // place it.
    void expandirBloco(const Bloco& dados) {
        Cursor r(texto, dados.primeiroPar, fimLinhas_);
        Par q;
        bool mais = proximo(r, q);
        while (mais && q.linha < dados.linhaFim) {
            if (q.codigo != 0) {
                mais = proximo(r, q);
                continue;
            }
            if (q.valor == "ENDBLK") break;
            mais = lerEntidade(r, q);
        }
    }
};

}  // namespace

CodigoMensagem lerArquivoDXF(const std::string& arquivo, bool expandindo, bool semAnotacoes, bool interativo) {
    if (arquivo.empty()) return 0;
    const bool perfis = gerarPerfilDXF && !expandindo;
    if (perfis && !gerarPerfisDaGeometriaDXF) {
        reportarErro(mensagemNaoHabilitada, arquivo, palavraChave(kw::GPF), "", true);
        return mensagemNaoHabilitada;
    }
    const std::string caminho = plataforma::caminhoNativo(arquivo);
    if (!plataforma::existeArquivo(caminho)) {
        reportarErro(mensagemArquivoIncompativel, arquivo, "", "", true);
        return mensagemArquivoIncompativel;
    }
    // The file dialogs start from the drawing read last.
    if (servicosDXF::desenhoLido) servicosDXF::desenhoLido(arquivo);
    LeitorDXF leitor(expandindo, semAnotacoes, interativo);
    try {
        // The size is checked before anything is read, so that a huge file is
        // refused without being loaded.
        std::error_code erro;
        const auto tamanho = std::filesystem::file_size(caminho, erro);
        if (erro) throw FalhaDXF{mensagemErroAbertura, ""};
        if (tamanho > limiteBytesDXF) throw FalhaDXF{mensagemConteudoInvalido, std::to_string(tamanho)};
        // The bytes as they are: the reader compares only ASCII keywords and
        // block names with each other, so no conversion is needed.
        if (!leitor.bytes.ler(caminho, static_cast<size_t>(tamanho))) throw FalhaDXF{mensagemErroAbertura, ""};
        leitor.texto = leitor.bytes.vista();
        leitor.verificar();
        leitor.lerBlocos();
        leitor.lerEntidades();
        // Everything is read and checked: the text goes before the document
        // grows, so that the file and the stored drawing never coexist.
        leitor.liberarTexto();
        leitor.guardarTudo(perfis);
    } catch (const FalhaDXF& falha) {
        reportarErro(falha.mensagem, arquivo, falha.detalhe, "", true);
        return falha.mensagem;
    } catch (const std::bad_alloc&) {
        reportarErro(mensagemConteudoInvalido, arquivo, "", "", true);
        return mensagemConteudoInvalido;
    }
    // Read and stored: what was left out or changed is said once.
    const std::string relatorio = leitor.relatorio();
    if (!relatorio.empty())
        plataforma::interacao().mensagem(arquivo + "\n\n" + relatorio, plataforma::Icone::aviso, tituloSistema);
    if (perfis) return gerarPerfisDaGeometriaDXF();
    return 0;
}

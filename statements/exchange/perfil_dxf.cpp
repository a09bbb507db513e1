// The PFDXF statement's line reader: polylines as profiles, the whole file
// checked before the first profile is stored.
#include "statements/exchange/perfil_dxf.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <vector>

#include "statements/exchange/leitor_dxf.h"
#include "kernel/nucleo/nucleo_construcoes.h"
#include "platform/arquivos.h"
#include "kernel/profiles/perfis.h"
#include "texts/erros.h"
#include "texts/codigo_mensagem.h"

namespace {

constexpr CodigoMensagem mensagemArquivoIncompativel{179};
constexpr CodigoMensagem mensagemSemPolilinha{144};
constexpr CodigoMensagem mensagemErroAbertura{2201};
constexpr CodigoMensagem mensagemConteudoInvalido{2203};

// Thrown by the parsing methods and caught only in lerPerfilDXF, so one throw abandons the whole
// read from any depth. The line number counts from 1.
struct Danificado {
    int64_t linha;
};

// ler looks for ENTITIES, entidades looks for POLYLINE, and polilinha builds one profile at a time
// in perfil_ until SEQEND. All of them advance the same cursor through proxima, so a line once
// taken is not seen again unless it is handed back as a return value. The object holds only a
// view: the text given to the constructor must outlive it.
class LeitorPolilinhas {
public:
    explicit LeitorPolilinhas(std::string_view texto) : texto_(texto) {}

    // Walks the whole file; the polylines read are left in `perfis`.
    void ler() {
        for (;;) {  // searching for the entities
            const std::string_view l = proxima();
            if (l == "EOF") return;
            if (l == "ENTITIES") entidades();
            if (fim_) return;
        }
    }

    std::vector<Perfil> perfis;

private:
    std::string_view texto_;
    size_t pos_ = 0;
    int64_t linha_ = 0;
    // Set when entidades has consumed "EOF"; without it ler would ask for another line and report
    // the file as truncated.
    bool fim_ = false;
    int64_t elementos_ = 0;
    // The polyline being built.
    Perfil perfil_;
    bool fechado_ = false;
    // anterior_ is the start point of the next line; primeiro_ is kept for closed polylines only,
    // as the end point of the closing line.
    Elemento anterior_, primeiro_;

    // The next line, its CR dropped; the end of the file before "EOF" is
    // a truncated file.
    std::string_view proxima() {
        // The line reported is the one that should have followed: a file of 12 lines without "EOF"
        // gives 13, an empty text gives 1.
        if (pos_ >= texto_.size()) throw Danificado{linha_ + 1};
        size_t fim = texto_.find('\n', pos_);
        if (fim == std::string_view::npos) fim = texto_.size();
        std::string_view l = texto_.substr(pos_, fim - pos_);
        // When the last line has no newline this goes one past the size, which the >= test above
        // still takes as the end.
        pos_ = fim + 1;
        ++linha_;
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        return l;
    }

    double numero(std::string_view l) const {
        while (!l.empty() && (l.front() == ' ' || l.front() == '\t')) l.remove_prefix(1);
        while (!l.empty() && (l.back() == ' ' || l.back() == '\t')) l.remove_suffix(1);
        // strtod needs a terminated string, which a view into the text does not provide.
        const std::string t(l);
        char* resto = nullptr;
        const double v = t.empty() ? 0 : std::strtod(t.c_str(), &resto);
        // The comparison is negated so that NaN fails it too. The empty test comes first because
        // resto is still null then. The magnitude limit also keeps the rounding in codigo within
        // int64_t.
        if (t.empty() || *resto != '\0' || !(std::fabs(v) <= limiteValorDXF)) throw Danificado{linha_};
        return v;
    }
    static bool ehCodigo(std::string_view l) { return !l.empty() && l.front() == ' '; }
    int64_t codigo(std::string_view l) const { return std::llround(numero(l)); }

    void entidades() {
        for (;;) {
            const std::string_view l = proxima();
            if (l == "ENDSEC") return;
            if (l == "EOF") {  // a section never closed still ends the file
                fim_ = true;
                return;
            }
            if (l == "POLYLINE") polilinha();
        }
    }

    void polilinha() {
        perfil_ = Perfil{};
        perfil_.elementosAtivos = 0;
        fechado_ = false;
        std::string_view l = proxima();
        for (;;) {
            if (l == "SEQEND") {
                terminar();
                return;
            }
            if (l == "CONTINUOUS") {
                // The line returned has not been examined yet, so the loop goes round without
                // reading another; otherwise the VERTEX or SEQEND it may hold would be lost.
                l = varrerIndicadores();
                continue;
            }
            if (l == "VERTEX") {
                l = vertice();
                continue;
            }
            l = proxima();
        }
    }

    // The flags after the line type: code 70 with the value 1 closes the
    // polyline. Returns the line after the next code 0, to be examined.
    std::string_view varrerIndicadores() {
        for (;;) {
            const std::string_view l = proxima();
            if (!ehCodigo(l)) continue;
            const int64_t c = codigo(l);
            if (c == 0) return proxima();
            if (c == 70 && numero(proxima()) == 1) fechado_ = true;
        }
    }

    std::string_view vertice() {
        Elemento p;
        p.tipo = tipoPonto;
        for (;;) {
            const std::string_view l = proxima();
            if (!ehCodigo(l)) continue;
            const int64_t c = codigo(l);
            if (c == 10) p.x = numero(proxima());
            else if (c == 20) p.y = numero(proxima());
            else if (c == 0) break;
        }
        // Counts vertices over all polylines of the file, not per polyline: the vertex number
        // 1000001 is refused.
        if (++elementos_ > limiteElementosDXF) throw Danificado{linha_};
        // The first vertex is stored as a point and each later one as a line from the vertex
        // before it. A closed polyline of 3 vertices thus ends with 4 elements: the point, two
        // lines and the closing line added by terminar.
        if (perfil_.elementosAtivos == 0) {
            acrescentar(p);
            if (fechado_) primeiro_ = p;
        } else {
            Elemento reta;
            criarRetaPorDoisPontos(anterior_, p, reta);
            acrescentar(reta);
        }
        anterior_ = p;
        return proxima();
    }

    void acrescentar(const Elemento& e) {
        // elementosAtivos, not the size of the vector, says how many elements count; the vector
        // grows only when the next slot does not exist.
        if (perfil_.elementos.size() <= static_cast<size_t>(perfil_.elementosAtivos))
            perfil_.elementos.resize(static_cast<size_t>(perfil_.elementosAtivos) + 1);
        perfil_.elementos[static_cast<size_t>(perfil_.elementosAtivos++)] = e;
    }

    void terminar() {
        // A polyline without vertices leaves no profile, so a file holding only such polylines
        // ends in message 144.
        if (perfil_.elementosAtivos == 0) return;
        // A closed polyline of one vertex has nothing to close: no line of
        // zero length is made.
        if (fechado_ && perfil_.elementosAtivos > 1) {
            Elemento reta;
            criarRetaPorDoisPontos(anterior_, primeiro_, reta);
            acrescentar(reta);
        }
        // The move leaves perfil_ unspecified; polilinha assigns a fresh one before the next use.
        perfis.push_back(std::move(perfil_));
    }
};

}  // namespace

// Takes the text between the first two quotes: in PFDXF "a.dxf" they stand at 6 and 12, so 5
// characters from 7 are returned. A missing quote and an empty pair both give an empty string.
std::string textoEntreAspas(const std::string& linha) {
    const size_t aspa = linha.find('"');
    const size_t segunda = aspa == std::string::npos ? aspa : linha.find('"', aspa + 1);
    if (segunda == std::string::npos) return {};
    return linha.substr(aspa + 1, segunda - aspa - 1);
}

// Returns 0 on success and also when no file name is given; 1 when the file does not exist or has
// no polyline, though the messages reported are 179 and 144; otherwise the number of the message
// reported.
CodigoMensagem lerPerfilDXF(const std::string& linha) {
    const std::string arquivo = textoEntreAspas(linha);
    if (arquivo.empty()) return 0;
    const std::string caminho = plataforma::caminhoNativo(arquivo);
    if (!plataforma::existeArquivo(caminho)) {
        reportarErro(mensagemArquivoIncompativel, arquivo, "", "", true);
        return 1;
    }
    std::error_code erro;
    const auto tamanho = std::filesystem::file_size(caminho, erro);
    // The size is tested before loading, so an oversized file never reaches memory. On failure
    // file_size returns the largest value, hence the test of erro first: that case must end as an
    // opening error below.
    if (!erro && tamanho > limiteBytesDXF) {
        reportarErro(mensagemConteudoInvalido, arquivo, std::to_string(tamanho), "", true);
        return mensagemConteudoInvalido;
    }
    std::string texto;
    if (erro || !plataforma::lerArquivoBytes(caminho, texto)) {
        reportarErro(mensagemErroAbertura, arquivo, "", "", true);
        return mensagemErroAbertura;
    }
    LeitorPolilinhas leitor(texto);
    try {
        leitor.ler();
    } catch (const Danificado& d) {
        // Nothing is stored from a damaged file; the line says where.
        reportarErro(mensagemConteudoInvalido, arquivo, std::to_string(d.linha), "", true);
        return mensagemConteudoInvalido;
    }
    if (leitor.perfis.empty()) {
        reportarErro(mensagemSemPolilinha, arquivo, "", "", true);
        return 1;
    }
    // Reached only after the whole file was parsed, so a damaged last polyline keeps the earlier
    // ones from being stored as well.
    for (Perfil& perfil : leitor.perfis) guardarPerfil(999999, perfil, "");
    return 0;
}

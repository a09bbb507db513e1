// The tokenizer: a statement's text split into tokens, with the quote, bracket
// and blank handling shared by the other line routines.
#include "language/linha.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <utility>
#include <system_error>

#include "model/elemento.h"
#include "kernel/geometry/formatacao.h"
#include "vocabulary/celulas_palavras.h"
#include "language/buffers_reutilizados.h"
#include "language/interpretador.h"
#include "vocabulary/palavras_chave.h"
#include "language/parametros.h"
#include "language/servicos_linha.h"
#include "language/utilitarios_linha.h"
#include "texts/erros.h"
#include "texts/texto.h"
#include "texts/codigo_mensagem.h"

namespace {

constexpr CodigoMensagem erroSintaxe{113};
constexpr int32_t partesIniciais = 33;  // parts 0..32, grown by 32

// 1-based position of `alvo` in `texto` from `inicio`, 0 when absent.
int32_t posicao(const std::string& texto, const std::string& alvo, int32_t inicio = 1) {
    const size_t p = texto.find(alvo, static_cast<size_t>(inicio - 1));
    return p == std::string::npos ? 0 : static_cast<int32_t>(p) + 1;
}

// Position of `alvo` in `texto` as it would be found in the upper-cased text.
int32_t posicaoEmMaiusculas(const std::string& texto, const std::string& alvo) {
    if (alvo.empty()) return texto.empty() ? 0 : 1;
    // Only a place holding the first letter in either case can begin the
    // word: those are found by a fast search, the rest compared as before.
    const char primeira = alvo[0];
    const char minuscula = primeira >= 'A' && primeira <= 'Z' ? static_cast<char>(primeira - 'A' + 'a') : primeira;
    // The next place of each form, searched again only once passed, so a
    // long text is read once.
    size_t proximaMaiuscula = texto.find(primeira), proximaMinuscula = texto.find(minuscula);
    for (size_t i = 0;; ++i) {
        if (proximaMaiuscula < i) proximaMaiuscula = texto.find(primeira, i);
        if (proximaMinuscula < i) proximaMinuscula = texto.find(minuscula, i);
        i = std::min(proximaMaiuscula, proximaMinuscula);
        if (i == std::string::npos || i + alvo.size() > texto.size()) return 0;
        size_t j = 0;
        while (j < alvo.size() &&
               static_cast<char>(std::toupper(static_cast<unsigned char>(texto[i + j]))) == alvo[j])
            ++j;
        if (j == alvo.size()) return static_cast<int32_t>(i) + 1;
    }
}

// `destino` made `texto` (never a view into `destino`). Emptied and
// appended to, a short text is copied into the room `destino` already has
// without the general replace, which every token would otherwise pay several
// times over.
void escrever(std::string& destino, std::string_view texto) {
    destino.clear();
    destino.append(texto.data(), texto.size());
}

// The place in `s` of `tamanho` characters from `de` (as substr takes them),
// without the blanks and tabs at either end, handed to `guardar(i, inicio,
// tamanho)`.
template <class Guardar>
void guardarParte(Guardar& guardar, int32_t i, const std::string& s, size_t de, size_t tamanho = std::string::npos) {
    de = std::min(de, s.size());
    size_t fim = de + std::min(tamanho, s.size() - de);
    while (de < fim && (s[de] == ' ' || s[de] == '\t')) ++de;
    while (fim > de && (s[fim - 1] == ' ' || s[fim - 1] == '\t')) --fim;
    guardar(i, de, fim - de);
}

// The working texts of one tokenizing, kept between calls.
struct BuffersAnalise {
    std::vector<std::pair<size_t, size_t>> partes;  // each part's place in `texto`
    std::string parteLida;  // a part that the full reading takes
    std::string separadores;
    std::string texto;  // the line as it is split
    std::string parte;  // the token being read
    std::string resto;  // the token after its name
    std::string linha;  // the line's own text, read once from its record
};

void devolverSeGrande(BuffersAnalise& buffers) {
    ::devolverSeGrande(buffers.partes);
    ::devolverSeGrande(buffers.texto);
    ::devolverSeGrande(buffers.parte);
    ::devolverSeGrande(buffers.parteLida);
    ::devolverSeGrande(buffers.resto);
    ::devolverSeGrande(buffers.linha);
}

// Tokens 0..quantidade, all empty; the room of the texts is kept.
void prepararTokens(LinhaPrograma& linha, int32_t quantidade) {
    std::vector<Token>& tokens = linha.tokens;
    const size_t total = static_cast<size_t>(quantidade) + 1;
    if (tokens.size() > total) tokens.resize(total);
    for (Token& token : tokens) {
        token.valor = 0;
        token.sufixo.clear();
        token.nome.clear();
        token.nomeDigitado.clear();
        token.texto.clear();
    }
    tokens.resize(total);
}

// The numeric value of a rest that verificarNumero accepted. A value too large
// for a double is refused (it would carry infinity into the model).
bool lerValorLiteral(const std::string& resto, double& valor) {
    valor = valorLiteralNumerico(resto);
    return std::isfinite(valor);
}

// The bracket and quote answers of one text. Positions are 1-based;
// answers equal those of localizarFimDoGrupo and localizarFimDasAspas. The
// counts before a position are read on from the last position asked
// (from the start again only when a position before it is asked), and the
// closing mark is searched from the position: a split asks at increasing
// places and goes on past each closing mark found, so the text is read
// about twice however many separators it holds, and a short statement
// costs no table. The text must outlive the map, unchanged in its marks.
class MapaGrupos {
public:
    explicit MapaGrupos(const std::string& texto) : texto_(texto), tamanho_(static_cast<int32_t>(texto.size())) {}

    int32_t fimDoGrupo(int32_t posicaoAlvo) const {
        static const char fechos[3] = {')', '}', ']'};
        const int32_t p = limitar(posicaoAlvo);
        contarAte(p);
        for (int tipo = 0; tipo < 3; ++tipo) {
            // The groups opened before the position are all closed when as
            // many closing brackets stand before it.
            if (abertos_[tipo] == 0 || fechados_[tipo] >= abertos_[tipo]) continue;
            const int32_t fecho = p <= tamanho_ ? proximo(fechos[tipo], p) : 0;
            return fecho > 0 ? fecho : tamanho_;
        }
        return 0;
    }

    int32_t fimDasAspas(int32_t posicaoAlvo) const {
        const int32_t p = limitar(posicaoAlvo);
        contarAte(p);
        if (aspas_ % 2 == 0) return 0;
        return p <= tamanho_ ? proximo('"', p) : 0;
    }

private:
    int32_t limitar(int32_t p) const { return p < 1 ? 1 : p > tamanho_ + 1 ? tamanho_ + 1 : p; }

    // The counts over positions 1..p-1.
    void contarAte(int32_t p) const {
        if (p < contado_) {
            contado_ = 1;
            aspas_ = 0;
            for (int tipo = 0; tipo < 3; ++tipo) abertos_[tipo] = fechados_[tipo] = 0;
        }
        for (; contado_ < p; ++contado_) {
            switch (texto_[static_cast<size_t>(contado_ - 1)]) {
            case '"': ++aspas_; break;
            case '(': ++abertos_[0]; break;
            case ')': ++fechados_[0]; break;
            case '{': ++abertos_[1]; break;
            case '}': ++fechados_[1]; break;
            case '[': ++abertos_[2]; break;
            case ']': ++fechados_[2]; break;
            default: break;
            }
        }
    }

    // The first position from p holding `marca`, 0 when none does.
    int32_t proximo(char marca, int32_t p) const {
        const size_t i = texto_.find(marca, static_cast<size_t>(p - 1));
        return i == std::string::npos ? 0 : static_cast<int32_t>(i) + 1;
    }

    const std::string& texto_;
    int32_t tamanho_;
    // The counts over positions 1..contado_-1.
    mutable int32_t contado_ = 1;
    mutable int32_t aspas_ = 0;
    mutable int32_t abertos_[3] = {}, fechados_[3] = {};
};

// The value of a plain decimal literal (digits with at most one point, at
// least one digit) when it can be had exactly without the general reader:
// the digits as a whole number below 2^53 over a power of ten up to 10^22,
// both exact in a double, so the one rounding of the division is the
// correctly rounded value the general reader gives. False for any other text.
bool lerDecimalSimples(std::string_view texto, double& valor) {
    static constexpr double potencias[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                           1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                           1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    uint64_t digitos = 0;
    size_t quantos = 0, decimais = 0;
    bool ponto = false;
    for (const char c : texto) {
        if (c >= '0' && c <= '9') {
            if (++quantos > 15) return false;  // below 10^15 < 2^53
            digitos = digitos * 10 + static_cast<uint64_t>(c - '0');
            decimais += ponto;
        } else if (c == '.' && !ponto) {
            ponto = true;
        } else {
            return false;
        }
    }
    if (quantos == 0) return false;
    valor = static_cast<double>(digitos) / potencias[decimais];
    return true;
}

}  // namespace

double valorLiteralNumerico(const std::string& entrada) {
    // Read in place, without the blanks and tabs at either end; only a
    // literal with an exponent builds a text of its own for the reader.
    size_t ini = 0, fim = entrada.size();
    while (ini < fim && (entrada[ini] == ' ' || entrada[ini] == '\t')) ++ini;
    while (fim > ini && (entrada[fim - 1] == ' ' || entrada[fim - 1] == '\t')) --fim;
    const std::string_view texto(entrada.data() + ini, fim - ini);
    // A sign and a plain decimal, the common literal, read at once.
    if (double simples = 0; !texto.empty() &&
                            lerDecimalSimples(texto[0] == '+' || texto[0] == '-' ? texto.substr(1) : texto, simples))
        return texto[0] == '-' ? -simples : simples;
    auto maiuscula = [&texto](size_t i) {
        const char c = texto[i];
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    };
    if (texto.size() >= 2 && texto[0] == '&' && maiuscula(1) == 'H') {
        double valor = 0;
        for (size_t i = 2; i < texto.size(); ++i) {
            const char c = maiuscula(i);
            if (c >= '0' && c <= '9')
                valor = valor * 16 + (c - '0');
            else if (c >= 'A' && c <= 'F')
                valor = valor * 16 + (c - 'A' + 10);
            else
                break;
        }
        return valor;
    }
    // Sign, digits, point, digits, then "E" or "D" and the exponent; read
    // without the locale, whose decimal separator may not be the point.
    size_t i = 0;
    bool negativo = false;
    if (i < texto.size() && (texto[i] == '+' || texto[i] == '-')) negativo = texto[i++] == '-';
    const size_t inicioMantissa = i;
    int32_t digitosInteiros = 0;  // significant digits before the point
    int32_t zerosDecimais = 0;    // zeros after the point before the first significant digit
    bool significativo = false;
    while (i < texto.size() && texto[i] >= '0' && texto[i] <= '9') {
        significativo = significativo || texto[i] != '0';
        digitosInteiros += significativo;
        ++i;
    }
    if (i < texto.size() && texto[i] == '.') {
        ++i;
        while (i < texto.size() && texto[i] >= '0' && texto[i] <= '9') {
            if (!significativo && texto[i] == '0') ++zerosDecimais;
            significativo = significativo || texto[i] != '0';
            ++i;
        }
    }
    const std::string_view mantissa = texto.substr(inicioMantissa, i - inicioMantissa);
    if (mantissa.empty() || mantissa == ".") return 0;
    std::string_view numero = mantissa;
    std::string comExpoente;
    int64_t expoente = 0;
    if (i < texto.size() && (maiuscula(i) == 'E' || maiuscula(i) == 'D')) {
        size_t j = i + 1;
        bool expoenteNegativo = false;
        if (j < texto.size() && (texto[j] == '+' || texto[j] == '-')) expoenteNegativo = texto[j++] == '-';
        const size_t inicioDigitos = j;
        while (j < texto.size() && texto[j] >= '0' && texto[j] <= '9') ++j;
        const std::string digitos(texto.substr(inicioDigitos, j - inicioDigitos));
        if (!digitos.empty()) {
            expoente = digitos.size() > 9 ? 999999999 : std::stoll(digitos);
            if (expoenteNegativo) expoente = -expoente;
            comExpoente = std::string(mantissa) + "e" + std::to_string(expoente);
            numero = comExpoente;
        }
    }
    double valor = 0;
    const auto [fimLido, erro] = std::from_chars(numero.data(), numero.data() + numero.size(), valor);
    if (erro == std::errc::result_out_of_range) {
        // Too large becomes infinite (the caller refuses it); too small is 0.
        const int64_t grandeza = (digitosInteiros > 0 ? digitosInteiros - 1 : -zerosDecimais - 1) + expoente;
        valor = grandeza > 0 ? HUGE_VAL : 0.0;
    } else if (erro != std::errc()) {
        valor = 0;
    }
    return negativo ? -valor : valor;
}

int32_t localizarFimDasAspas(int32_t posicaoAlvo, const std::string& texto) {
    return MapaGrupos(texto).fimDasAspas(posicaoAlvo);
}

int32_t localizarFimDoGrupo(int32_t posicaoAlvo, const std::string& texto) {
    return MapaGrupos(texto).fimDoGrupo(posicaoAlvo);
}


void inserirEspacoAposVirgula(std::string& texto) {
    std::string saida;
    bool entreAspas = false;
    for (char c : texto) {
        if (c == '\'' && !entreAspas) break;
        if (c == '"') entreAspas = !entreAspas;
        saida += c;
        if (c == ',' && !entreAspas) saida += ' ';
    }
    texto = saida;
}

namespace {

// separarPartesLinha with the working copy of the text in `s`: each part
// handed to `guardar(i, inicio, tamanho)` as its place in `s`, which the split
// leaves as the parts read it.
template <class Guardar>
int32_t separarPartes(const std::string& texto, std::string& separadores, std::string& s, Guardar guardar) {
    s = texto;
    // Turning "=" into "," and cutting the comment change no bracket or quote
    // before the cut, so one map of the text as given serves the whole split.
    const MapaGrupos mapa(texto);
    const int32_t igual = posicao(s, "=");
    if (igual > 0 && mapa.fimDoGrupo(igual) == 0 && mapa.fimDasAspas(igual) == 0) s[igual - 1] = ',';
    if (separadores.empty()) separadores.assign(1, ',');
    if (const size_t comentario = posicaoComentario(s); comentario != std::string::npos) s.resize(comentario);

    int32_t i = 0;
    int32_t j = 1;
    int32_t c = 1;
    for (;;) {
        int32_t m = 0;
        for (char separador : separadores) {
            const size_t achado = s.find(separador, static_cast<size_t>(c) - 1);
            m = achado == std::string::npos ? 0 : static_cast<int32_t>(achado) + 1;
            if (m > 0) break;
        }
        if (m == 0) {
            guardarParte(guardar, i, s, static_cast<size_t>(j - 1));
            return i;
        }
        if (const int32_t fimGrupo = mapa.fimDoGrupo(m); fimGrupo > 0) {
            m = fimGrupo;
        } else if (const int32_t fimAspas = mapa.fimDasAspas(m); fimAspas > 0) {
            m = fimAspas;
        } else {
            guardarParte(guardar, i, s, static_cast<size_t>(j - 1), static_cast<size_t>(m - j));
            ++i;
            j = m + 1;
        }
        c = m + 1;
    }
}

}  // namespace

int32_t separarPartesLinha(const std::string& texto, std::vector<std::string>& partes,
                           std::string& separadores) {
    BufferReutilizado<std::string> s;
    partes.assign(partesIniciais, std::string());
    return separarPartes(texto, separadores, *s, [&partes, &s](int32_t i, size_t de, size_t tamanho) {
        if (i >= static_cast<int32_t>(partes.size())) partes.resize(partes.size() + 32);
        escrever(partes[static_cast<size_t>(i)], std::string_view(*s).substr(de, tamanho));
    });
}

namespace {

// The common token read straight from its part: an optional "/", then a name
// of plain ASCII letters, a plain decimal literal, or a name and a literal,
// with no blank, sign, bracket or quote. Each text of the token is written
// once. False, with the token untouched, for any other part: the full
// reading below decides those.
bool lerTokenSimples(Token& token, std::string_view v) {
    if (!v.empty() && v[0] == '/') v.remove_prefix(1);
    if (v.empty()) return false;
    size_t tamanhoNome = 0;
    while (tamanhoNome < v.size()) {
        const char c = v[tamanhoNome];
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) break;
        ++tamanhoNome;
    }
    const std::string_view resto = v.substr(tamanhoNome);
    double valor = valorAusente;
    if (!resto.empty() && !lerDecimalSimples(resto, valor)) return false;
    token.valor = valor;
    escrever(token.texto, v);
    escrever(token.sufixo, resto);
    escrever(token.nomeDigitado, v.substr(0, tamanhoNome));
    escrever(token.nome, v.substr(0, tamanhoNome));
    for (char& c : token.nome)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return true;
}

// Token k of a statement read from its part `vista` (as the split leaves it)
// into `token`, with the working texts of `buffers`: the name, the value, a
// parenthesised group evaluated on the way. False after a failure, reported
// with `textoLinha` when `relatar`.
bool lerToken(Token& token, std::string_view vista, int32_t k, const std::string& textoLinha, bool relatar,
              BuffersAnalise& buffers) {
    // A sub-program's tokens may have their element numbers translated.
    if (!interpretador.executandoEXEC[0] && lerTokenSimples(token, vista)) return true;
    std::string& parte = buffers.parteLida;
    std::string& p = buffers.parte;
    std::string& resto = buffers.resto;
    escrever(parte, vista);
    // The parts are stored trimmed.
    p = parte;
    if (!p.empty() && p[0] == '/') p.erase(0, 1);
    token.texto = p;
    removerEspacos(p);
    // The name's length, measured again only where the text changes below.
    int32_t tamanhoNome = calcularTamanhoIdentificador(p);
    token.sufixo.assign(p, static_cast<size_t>(tamanhoNome));

    const size_t parentese = p.find('(');
    if (parentese != std::string::npos) {
        if (avaliarExpressao(p, relatar) != 0) return false;
        // An expression that yields an element reference brings its own
        // kind letter: L(...) giving L5 must read L5, not LL5.
        if (parentese > 0 && p[parentese - 1] != '-' && parentese < p.size() &&
            (p[parentese] == 'P' || p[parentese] == 'L' || p[parentese] == 'C'))
            p.erase(parentese, 1);
    }

    if (interpretador.executandoEXEC[0]) traduzirNumeroElemento(p, parte, k);
    if (parentese != std::string::npos || interpretador.executandoEXEC[0]) tamanhoNome = calcularTamanhoIdentificador(p);

    if ((!p.empty() && p[0] == '"') || (!p.empty() && p[0] == '[')) {
        token.nome = p;
        token.texto = p;
        token.valor = valorAusente;
    } else {
        token.valor = 0;
        token.nome.assign(p, 0, static_cast<size_t>(tamanhoNome));
        resto.assign(p, static_cast<size_t>(tamanhoNome));
        if (resto.empty()) {
            token.valor = valorAusente;
        } else if (verificarNumero(resto)) {
            if (!lerValorLiteral(resto, token.valor)) {
                if (relatar) reportarErro(erroSintaxe, textoLinha, resto, "", true);
                return false;
            }
        } else if (resto[0] == '"') {
            token.valor = valorAusente;
            token.texto = resto.size() >= 2 ? resto.substr(1, resto.size() - 2) : std::string();
        } else if (resto[0] == '{') {
            // the braced text stays in the suffix; the value stays 0
        } else {
            if (relatar) reportarErro(erroSintaxe, textoLinha, resto, "", true);
            return false;
        }

        // A leading "-" reverses a line, circle, profile, set or LX/LY
        // reference, or negates a plain number.
        if (!token.nome.empty() && token.nome[0] == '-') {
            bool aceito = token.valor >= 0;
            if (aceito) {
                const std::string nome = maiusculasIdentificador(token.nome);
                aceito = nome == "-";
                for (kw::Celula celula : {kw::ELEM_L, kw::ELEM_C, kw::ELEM_PF, kw::ELEM_CONJ, kw::CIRC_LX, kw::CIRC_LY})
                    if (!palavraChave(celula).empty() && nome.compare(1, std::string::npos, palavraChave(celula)) == 0)
                        aceito = true;
            }
            if (!aceito) {
                if (relatar) reportarErro(erroSintaxe, linhaCorrente.linhaAtual.texto, token.texto, "", true);
                return false;
            }
            token.nome.erase(0, 1);
            token.valor = -token.valor;
        }
    }
    token.nomeDigitado = token.nome;
    paraMaiusculasIdentificador(token.nome);
    return true;
}

}  // namespace

bool analisarArgumento(Token& token, const std::string& parte, int32_t k, const std::string& textoLinha, bool relatar) {
    BufferReutilizado<BuffersAnalise> buffers;
    token = Token{};
    return lerToken(token, parte, k, textoLinha, relatar, *buffers);
}

int32_t analisarLinha(LinhaPrograma& linha, bool relatar) {
    linha.tokensEmUso = 1;
    // The record keeps its text compact; the analysis reads it many times,
    // so it reads it from a buffer of its own.
    BufferReutilizado<BuffersAnalise> buffers;
    std::string& texto = buffers->linha;
    texto.assign(linha.texto.vista());
    // A line that ends before the split has tokens 0..9, all empty; the
    // split line has its own count of them, prepared once.
    if (texto.find_first_not_of(" \t") == std::string::npos) {
        prepararTokens(linha, 9);
        return 0;
    }

    // Text statements keep their argument verbatim: one split, never at commas.
    if (testarInstrucaoTexto(texto)) {
        prepararTokens(linha, 9);
        linha.tokensEmUso = 2;
        size_t separador = texto.find('=');
        if (separador == std::string::npos) separador = texto.find(',');
        if (separador == std::string::npos) {
            if (relatar) reportarErro(erroSintaxe, linhaCorrente.linhaAtual.texto, "", "", true);
            return 1;
        }
        prepararTokens(linha, 10);
        Token& palavra = linha.tokens[1];
        palavra.nome = maiusculas(apararBrancos(texto.substr(0, separador)));
        palavra.texto = palavra.nome;
        palavra.valor = valorAusente;
        linha.tokens[2].nome = texto.substr(separador + 1);
        linha.tokens[2].valor = 0;
        return 0;
    }

    // Range lines ("P1 TO P5") are unfolded into their elements first.
    const std::string& palavraAte = palavraChave(kw::MOVCONJ_ATE);
    if (!palavraAte.empty()) {
        const int32_t q = posicaoEmMaiusculas(texto, palavraAte);
        const size_t comentario = posicaoComentario(texto);
        if (q > 0 && (comentario == std::string::npos || comentario + 1 > static_cast<size_t>(q)) &&
            extrairTextoDaLinha(texto, 1, true) != palavraChave(kw::EDIC_REP)) {
            prepararTokens(linha, 9);
            if (texto.find('(') != std::string::npos) {
                std::string copia = texto;
                if (avaliarExpressao(copia, relatar) != 0) return -1;
            }
            const bool falhou = recomporLinha(texto, relatar);
            linha.texto = texto;
            if (falhou) return 1;
        }
    }

    std::vector<std::pair<size_t, size_t>>& partes = buffers->partes;
    buffers->separadores.clear();
    linha.tokensEmUso = separarPartes(texto, buffers->separadores, buffers->texto,
                                    [&partes](int32_t i, size_t de, size_t tamanho) {
                                        if (i >= static_cast<int32_t>(partes.size())) partes.resize(static_cast<size_t>(i) + 1);
                                        partes[static_cast<size_t>(i)] = {de, tamanho};
                                    }) + 1;
    prepararTokens(linha, linha.tokensEmUso + tokensReserva);

    // The split text stays as it is while the tokens are read from it.
    const std::string_view dividido(buffers->texto);
    for (int32_t k = 1; k <= linha.tokensEmUso; ++k) {
        const auto [de, tamanho] = partes[static_cast<size_t>(k - 1)];
        if (!lerToken(linha.tokens[static_cast<size_t>(k)], dividido.substr(de, tamanho), k, texto, relatar, *buffers))
            return k;
    }
    linha.estado = -1;
    return 0;
}

int32_t localizarForaDeAspas(const std::string& alvo, const std::string& linha, int32_t inicio) {
    if (inicio <= 0) inicio = 1;
    // Upper-casing changes letters only: a mark that is no letter (the
    // comma of a query) is found in the text as written.
    const bool marca = alvo.size() == 1 && !std::isalpha(static_cast<unsigned char>(alvo[0]));
    std::string procuradoMaiusculo, textoMaiusculo;
    const std::string& procurado = marca ? alvo : (procuradoMaiusculo = maiusculas(alvo));
    const std::string& texto = marca ? linha : (textoMaiusculo = maiusculas(linha));
    if (procurado.empty() || static_cast<size_t>(inicio) > texto.size() ||
        texto.find(procurado, static_cast<size_t>(inicio - 1)) == std::string::npos)
        return 0;
    // Only one character can be matched by the scan.
    if (procurado.size() != 1) return 0;
    const size_t i = primeiroForaDeAspas(texto, procurado[0], 0, static_cast<size_t>(inicio - 1));
    return i == std::string::npos ? 0 : static_cast<int32_t>(i) + 1;
}

// The rich-text document and its RTF reader and writer.
#include "platform/texto_rico.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string_view>
#include <unordered_map>

#include "platform/arquivos.h"
#include "platform/codificacao.h"

namespace plataforma {

void CoresDoTexto::atribuir(size_t tamanho, uint32_t cor) {
    trechos_.clear();
    tamanho_ = tamanho;
    if (tamanho > 0) trechos_.push_back({0, cor});
}

size_t CoresDoTexto::trechoDe(size_t p) const {
    const auto depois = std::upper_bound(trechos_.begin(), trechos_.end(), p,
                                         [](size_t x, const Trecho& t) { return x < t.inicio; });
    return static_cast<size_t>(depois - trechos_.begin()) - 1;
}

uint32_t CoresDoTexto::em(size_t i) const { return trechos_.empty() ? 0 : trechos_[trechoDe(std::min(i, tamanho_ - 1))].cor; }

void CoresDoTexto::dividirEm(size_t p) {
    if (p == 0 || p >= tamanho_) return;
    const size_t k = trechoDe(p);
    if (trechos_[k].inicio != p) trechos_.insert(trechos_.begin() + static_cast<std::ptrdiff_t>(k + 1), {p, trechos_[k].cor});
}

void CoresDoTexto::substituir(size_t inicio, size_t removidos, size_t inseridos, uint32_t cor) {
    inicio = std::min(inicio, tamanho_);
    removidos = std::min(removidos, tamanho_ - inicio);
    dividirEm(inicio);
    dividirEm(inicio + removidos);
    auto primeiroDesde = [this](size_t p) {
        return static_cast<size_t>(std::lower_bound(trechos_.begin(), trechos_.end(), p,
                                                    [](const Trecho& t, size_t x) { return t.inicio < x; }) -
                                   trechos_.begin());
    };
    const size_t a = primeiroDesde(inicio), b = primeiroDesde(inicio + removidos);
    trechos_.erase(trechos_.begin() + static_cast<std::ptrdiff_t>(a), trechos_.begin() + static_cast<std::ptrdiff_t>(b));
    for (size_t k = a; k < trechos_.size(); ++k) trechos_[k].inicio = trechos_[k].inicio - removidos + inseridos;
    if (inseridos > 0) trechos_.insert(trechos_.begin() + static_cast<std::ptrdiff_t>(a), {inicio, cor});
    tamanho_ = tamanho_ - removidos + inseridos;
    // Neighbours of one colour become one run: the run put in (or the run
    // after the removed bytes) with the runs on either side.
    auto fundir = [this](size_t k) {
        if (k > 0 && k < trechos_.size() && trechos_[k].cor == trechos_[k - 1].cor)
            trechos_.erase(trechos_.begin() + static_cast<std::ptrdiff_t>(k));
    };
    fundir(a + 1);
    fundir(a);
}

bool CoresDoTexto::algumaNaoPreta() const {
    return std::any_of(trechos_.begin(), trechos_.end(), [](const Trecho& t) { return t.cor != 0; });
}

void TextoRico::mudou() {
    if (aoMudar) aoMudar();
}

void TextoRico::definirTexto(const std::string& texto) { adotarTexto(std::string(texto)); }

std::string& TextoRico::textoParaMudar() {
    if (texto_.use_count() > 1) texto_ = std::make_shared<std::string>(*texto_);
    return *texto_;
}

void TextoRico::trocarTexto(std::string&& texto) {
    if (texto_.use_count() > 1) texto_ = std::make_shared<std::string>(std::move(texto));
    else *texto_ = std::move(texto);
}

void TextoRico::adotarTexto(std::string&& texto) {
    trocarTexto(std::move(texto));
    comoLidoEmTexto_ = false;
    cores_.atribuir(texto_->size(), 0);
    selStart_ = 0;
    selLength_ = 0;
    corInsercao_ = 0;
    mudou();
}

void TextoRico::definirSelStart(int32_t inicio) {
    const auto n = static_cast<int32_t>(texto_->size());
    selStart_ = std::clamp(inicio, 0, n);
    selLength_ = 0;
    corInsercao_ = corEm(selStart_);
}

void TextoRico::definirSelLength(int32_t tamanho) {
    const auto n = static_cast<int32_t>(texto_->size());
    selLength_ = std::clamp(tamanho, 0, n - selStart_);
}

std::string TextoRico::selText() const { return texto_->substr(selStart_, selLength_); }

void TextoRico::substituir(int32_t inicio, int32_t tamanho, const std::string& novo, uint32_t cor) {
    std::string& texto = textoParaMudar();
    // What the replacement takes out, as the string reads the range.
    const size_t de = std::min(static_cast<size_t>(std::max(inicio, 0)), texto.size());
    const size_t tirados = std::min(static_cast<size_t>(std::max(tamanho, 0)), texto.size() - de);
    preparo_.antesDeCrescer(texto, texto.size() - tirados + novo.size());
    texto.replace(inicio, tamanho, novo);
    comoLidoEmTexto_ = false;
    cores_.substituir(static_cast<size_t>(inicio), static_cast<size_t>(tamanho), novo.size(), cor);
}

void TextoRico::definirSelText(const std::string& novo) {
    substituir(selStart_, selLength_, novo, corInsercao_);
    selStart_ += static_cast<int32_t>(novo.size());
    selLength_ = 0;
    mudou();
}

bool TextoRico::temCores() const {
    return cores_.algumaNaoPreta();
}

uint32_t TextoRico::corEm(int32_t posicao) const {
    if (cores_.vazia()) return 0;
    const auto n = static_cast<int32_t>(cores_.tamanho());
    // The caret takes the colour of the character before it, as in an editor.
    const int32_t i = std::clamp(posicao > 0 ? posicao - 1 : 0, 0, n - 1);
    return cores_.em(static_cast<size_t>(i));
}

uint32_t TextoRico::selColor() const {
    if (selLength_ > 0) return cores_.em(static_cast<size_t>(selStart_));
    return corInsercao_;
}

void TextoRico::definirSelColor(uint32_t cor) {
    comoLidoEmTexto_ = false;
    cores_.substituir(static_cast<size_t>(selStart_), static_cast<size_t>(selLength_), static_cast<size_t>(selLength_), cor);
    corInsercao_ = cor;
}

namespace {

// The length of the valid UTF-8 character at `i`, 0 when none begins there.
size_t tamanhoCaractereUtf8(const std::string& texto, size_t i) {
    const auto c = static_cast<unsigned char>(texto[i]);
    const size_t n = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
    return n > 0 && i + n <= texto.size() && utf8Valido(texto.substr(i, n)) ? n : 0;
}

// Appends one UTF-8 character at `i` of `texto` to the RTF output.
void escreverCaractere(const std::string& texto, size_t& i, std::string& rtf) {
    const auto c = static_cast<unsigned char>(texto[i]);
    if (c < 0x80) {
        switch (c) {
            case '\\': rtf += "\\\\"; break;
            case '{': rtf += "\\{"; break;
            case '}': rtf += "\\}"; break;
            case '\t': rtf += "\\tab "; break;
            default: rtf += static_cast<char>(c);
        }
        ++i;
        return;
    }
    size_t n = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 1;
    n = std::min(n, texto.size() - i);
    const std::string caractere = texto.substr(i, n);
    i += n;
    const std::string w = utf8ParaCp1252(caractere);
    static const char hex[] = "0123456789abcdef";
    if (w.size() == 1 && w[0] != '?') {
        const auto b = static_cast<unsigned char>(w[0]);
        rtf += "\\'";
        rtf += hex[b >> 4];
        rtf += hex[b & 15];
        return;
    }
    // Outside the code page: a Unicode escape with '?' for old readers.
    char32_t valor = 0;
    if (n == 2) valor = ((c & 0x1F) << 6) | (caractere[1] & 0x3F);
    else if (n == 3) valor = ((c & 0x0F) << 12) | ((caractere[1] & 0x3F) << 6) | (caractere[2] & 0x3F);
    if (valor == 0 || valor > 0xFFFF) {
        rtf += '?';
        return;
    }
    rtf += "\\u" + std::to_string(static_cast<int16_t>(valor)) + "?";
}

}  // namespace

std::string TextoRico::codigoRtf() const {
    std::string rtf;
    escreverRtf([&rtf](std::string_view parte) {
        rtf += parte;
        return true;
    });
    return rtf;
}

bool TextoRico::escreverRtf(const std::function<bool(std::string_view)>& escrever) const {
    // A program of a million lines makes an RTF text of a hundred megabytes
    // or more: it leaves in pieces instead of being held whole.
    constexpr size_t tamanhoParte = 1 << 20;
    std::vector<uint32_t> tabela;  // colours in order of first use
    // The \cf index of each colour, found by lookup: a document of many
    // colours would otherwise be written in quadratic time.
    std::unordered_map<uint32_t, size_t> indices;
    for (const CoresDoTexto::Trecho& t : cores_.trechos())
        if (indices.emplace(t.cor, tabela.size() + 1).second) tabela.push_back(t.cor);
    if (tabela.empty()) tabela.push_back(0);
    // The font's name goes into the table as it is, without RTF's own characters.
    std::string nomeFonte;
    for (const char c : fonte.nome)
        if (c != ';' && c != '{' && c != '}' && c != '\\' && static_cast<unsigned char>(c) >= 0x20) nomeFonte += c;
    if (nomeFonte.empty()) nomeFonte = "Courier New";
    std::string rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fmodern\\fcharset0 " + nomeFonte +
                      ";}}\r\n{\\colortbl ;";
    for (uint32_t cor : tabela)
        rtf += "\\red" + std::to_string(cor & 0xFF) + "\\green" + std::to_string((cor >> 8) & 0xFF) + "\\blue" +
               std::to_string((cor >> 16) & 0xFF) + ";";
    rtf += "}\r\n\\viewkind4\\uc1\\pard\\f0\\fs" + std::to_string(std::lround(fonte.tamanho * 2));
    if (fonte.negrito) rtf += "\\b";
    if (fonte.italico) rtf += "\\i";
    long corAtual = -1;
    size_t i = 0;
    const std::vector<CoresDoTexto::Trecho>& trechos = cores_.trechos();
    size_t trecho = 0;
    while (i < texto_->size()) {
        while (trecho + 1 < trechos.size() && trechos[trecho + 1].inicio <= i) ++trecho;
        const uint32_t cor = trecho < trechos.size() ? trechos[trecho].cor : 0;
        if (static_cast<long>(cor) != corAtual) {
            rtf += "\\cf" + std::to_string(indices[cor]) + " ";
            corAtual = cor;
        }
        const char c = (*texto_)[i];
        if (c == '\r' || c == '\n') {
            rtf += "\\par\r\n";
            i += (c == '\r' && i + 1 < texto_->size() && (*texto_)[i + 1] == '\n') ? 2 : 1;
            if (rtf.size() >= tamanhoParte) {
                if (!escrever(rtf)) return false;
                rtf.clear();
            }
            continue;
        }
        escreverCaractere(*texto_, i, rtf);
    }
    rtf += "}\r\n";
    return escrever(rtf);
}

bool TextoRico::definirCodigoRtf(const std::string& rtf) {
    size_t i = 0;
    while (i < rtf.size() && std::isspace(static_cast<unsigned char>(rtf[i]))) ++i;
    if (rtf.compare(i, 5, "{\\rtf") != 0) return false;

    struct Estado {
        bool ignorar = false;
        bool tabelaCores = false;
        bool tabelaFontes = false;
        uint32_t cor = 0;
        int uc = 1;
    };
    std::vector<Estado> pilha{Estado{}};
    std::vector<uint32_t> tabela;
    int vermelho = 0, verde = 0, azul = 0;
    std::string texto;
    CoresDoTexto cores;
    int pular = 0;  // fallback characters still to skip after \u
    bool inicioGrupo = false;
    // The font the text starts in: the table's first name, size and style.
    Fonte fonteLida;
    std::string nomeLido;
    bool nomeCompleto = false;
    size_t nivelFontes = 0;  // the table's group level (a font's own group lies one deeper)

    auto acrescentar = [&](const std::string& s) {
        if (pilha.back().ignorar) return;
        texto += s;
        cores.acrescentar(s.size(), pilha.back().cor);
    };

    const std::vector<std::string> destinosIgnorados = {"fonttbl", "stylesheet", "info", "pict", "header",
                                                        "footer", "object", "listtable", "listoverridetable",
                                                        "rsidtbl", "generator", "themedata", "latentstyles"};
    for (; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (c == '{') {
            pilha.push_back(pilha.back());
            pilha.back().tabelaCores = false;
            inicioGrupo = true;
            continue;
        }
        if (c == '}') {
            if (pilha.size() > 1) pilha.pop_back();
            inicioGrupo = false;
            continue;
        }
        if (c == '\r' || c == '\n') continue;
        if (c != '\\') {
            inicioGrupo = false;
            if (pilha.back().tabelaFontes) {
                if (pilha.size() > nivelFontes + 1) continue;  // {\*\panose ...} and the like
                if (c == ';') nomeCompleto = nomeCompleto || !nomeLido.empty();
                else if (!nomeCompleto && nomeLido.size() < 64) nomeLido += c;
                continue;
            }
            if (pilha.back().tabelaCores) {
                if (c == ';') {
                    tabela.push_back(corRGB(vermelho, verde, azul));
                    vermelho = verde = azul = 0;
                }
                continue;
            }
            if (pular > 0) { --pular; continue; }
            if (static_cast<unsigned char>(c) < 0x80) {
                acrescentar(std::string(1, c));
                continue;
            }
            // RTF is 7-bit; raw bytes above it are kept when they form a
            // UTF-8 character and read as code page 1252 otherwise, so the
            // text stays valid UTF-8.
            const size_t n = tamanhoCaractereUtf8(rtf, i);
            if (n > 1) {
                acrescentar(rtf.substr(i, n));
                i += n - 1;
            } else {
                acrescentar(cp1252ParaUtf8(std::string(1, c)));
            }
            continue;
        }
        // A control word or symbol.
        if (i + 1 >= rtf.size()) break;
        const char s = rtf[i + 1];
        if (!std::isalpha(static_cast<unsigned char>(s))) {
            ++i;
            if (s == '\'' && i + 2 < rtf.size()) {
                const int b = std::strtol(rtf.substr(i + 1, 2).c_str(), nullptr, 16);
                i += 2;
                if (pular > 0) { --pular; continue; }
                // Not two hex digits (the value 0): no character.
                if (b > 0) acrescentar(cp1252ParaUtf8(std::string(1, static_cast<char>(b))));
            } else if (s == '*' && inicioGrupo) {
                pilha.back().ignorar = true;
            } else if (s == '~') {
                acrescentar("\xC2\xA0");
            } else if (s == '\\' || s == '{' || s == '}') {
                if (pular > 0) { --pular; continue; }
                acrescentar(std::string(1, s));
            }
            inicioGrupo = false;
            continue;
        }
        size_t j = i + 1;
        while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j]))) ++j;
        const std::string palavra = rtf.substr(i + 1, j - i - 1);
        bool temParametro = false;
        long parametro = 0;
        size_t k = j;
        if (k < rtf.size() && (rtf[k] == '-' || std::isdigit(static_cast<unsigned char>(rtf[k])))) {
            size_t fimNumero = k + 1;
            while (fimNumero < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[fimNumero]))) ++fimNumero;
            parametro = std::strtol(rtf.substr(k, fimNumero - k).c_str(), nullptr, 10);
            temParametro = true;
            k = fimNumero;
        }
        if (k < rtf.size() && rtf[k] == ' ') ++k;
        i = k - 1;
        Estado& estado = pilha.back();
        if (inicioGrupo && std::find(destinosIgnorados.begin(), destinosIgnorados.end(), palavra) !=
                               destinosIgnorados.end())
            estado.ignorar = true;
        inicioGrupo = false;
        if (palavra == "fonttbl") {
            estado.tabelaFontes = true;
            nivelFontes = pilha.size();
        } else if (estado.tabelaFontes) {
        } else if (texto.empty() && palavra == "fs" && temParametro && parametro >= 2 && parametro <= 3276) {
            fonteLida.tamanho = static_cast<double>(parametro) / 2;
        } else if (texto.empty() && (palavra == "b" || palavra == "i")) {
            (palavra == "b" ? fonteLida.negrito : fonteLida.italico) = !temParametro || parametro != 0;
        } else if (palavra == "colortbl") {
            estado.tabelaCores = true;
            estado.ignorar = true;
        } else if (estado.tabelaCores) {
            // A channel holds one byte; a value outside it would spill into
            // the other channels of the colour.
            const int canal = static_cast<int>(std::clamp(parametro, 0L, 255L));
            if (palavra == "red") vermelho = canal;
            else if (palavra == "green") verde = canal;
            else if (palavra == "blue") azul = canal;
        } else if (palavra == "par" || palavra == "line") {
            pular = 0;
            acrescentar("\r\n");
        } else if (palavra == "tab") {
            acrescentar("\t");
        } else if (palavra == "cf") {
            const long indice = temParametro ? parametro : 0;
            // Entry 0 of the table is the automatic colour (the empty first entry).
            estado.cor = (indice >= 1 && static_cast<size_t>(indice) < tabela.size()) ? tabela[indice] : 0;
        } else if (palavra == "uc") {
            estado.uc = static_cast<int>(std::max(0L, parametro));
        } else if (palavra == "u" && temParametro) {
            // A 16-bit code unit, negative above 32767. Anything else, and the
            // halves of a surrogate pair, cannot be written as one character.
            const long unidade = parametro < 0 ? parametro + 65536 : parametro;
            const bool valido = unidade >= 1 && unidade <= 0xFFFF && (unidade < 0xD800 || unidade > 0xDFFF);
            const auto valor = static_cast<char32_t>(valido ? unidade : '?');
            std::string utf8;
            if (valor < 0x80) utf8 += static_cast<char>(valor);
            else if (valor < 0x800) {
                utf8 += static_cast<char>(0xC0 | (valor >> 6));
                utf8 += static_cast<char>(0x80 | (valor & 0x3F));
            } else {
                utf8 += static_cast<char>(0xE0 | (valor >> 12));
                utf8 += static_cast<char>(0x80 | ((valor >> 6) & 0x3F));
                utf8 += static_cast<char>(0x80 | (valor & 0x3F));
            }
            acrescentar(utf8);
            pular = estado.uc;
        }
    }
    const size_t primeiro = nomeLido.find_first_not_of(' ');
    fonteLida.nome = primeiro == std::string::npos ? "" : nomeLido.substr(primeiro, nomeLido.find_last_not_of(' ') + 1 - primeiro);
    if (fonteLida.nome.empty()) fonteLida.nome = "Courier New";
    fonte = fonteLida;
    trocarTexto(std::move(texto));
    comoLidoEmTexto_ = false;
    cores_ = std::move(cores);
    selStart_ = 0;
    selLength_ = 0;
    corInsercao_ = cores_.vazia() ? 0 : cores_.em(0);
    mudou();
    return true;
}

namespace {

constexpr char marcaBom[] = "\xEF\xBB\xBF";

// The first bytes of a file, up to `n`; false when it cannot be read.
bool lerInicio(const std::string& nome, size_t n, std::string& inicio) {
    std::ifstream arquivo(caminhoNativo(nome), std::ios::binary);
    if (!arquivo) return false;
    inicio.resize(n);
    arquivo.read(inicio.data(), static_cast<std::streamsize>(n));
    if (arquivo.bad()) return false;
    inicio.resize(static_cast<size_t>(arquivo.gcount()));
    return true;
}

// The file plainly is no RTF: its first byte after blanks is there and does
// not begin the RTF header. Settled from the file's first bytes, so that a
// plain program (tried as RTF first) is not read whole to be refused.
bool claramenteNaoRtf(const std::string& inicio) {
    size_t i = 0;
    while (i < inicio.size() && std::isspace(static_cast<unsigned char>(inicio[i]))) ++i;
    if (i == inicio.size()) return false;
    const std::string_view cabecalho = "{\\rtf";
    const size_t n = std::min(cabecalho.size(), inicio.size() - i);
    return std::string_view(inicio).substr(i, n) != cabecalho.substr(0, n);
}

}  // namespace

bool TextoRico::arquivoIgualAoTexto(const std::string& nome) const {
    std::ifstream arquivo(caminhoNativo(nome), std::ios::binary);
    if (!arquivo) return false;
    // Compared a block at a time: the file is never held whole.
    std::vector<char> bloco(size_t{1} << 16);
    size_t posicao = 0;  // bytes of texto_ matched
    bool primeiro = true;
    for (;;) {
        arquivo.read(bloco.data(), static_cast<std::streamsize>(bloco.size()));
        if (arquivo.bad()) return false;
        auto lidos = static_cast<size_t>(arquivo.gcount());
        if (lidos == 0) break;
        std::string_view parte(bloco.data(), lidos);
        // The first block holds the whole mark: a read fills its block
        // unless the file ends.
        if (primeiro && parte.starts_with(marcaBom)) parte.remove_prefix(3);
        primeiro = false;
        if (parte.size() > texto_->size() - posicao || texto_->compare(posicao, parte.size(), parte) != 0) return false;
        posicao += parte.size();
    }
    return posicao == texto_->size();
}

int TextoRico::carregarArquivo(const std::string& nome, int formato) {
    if (!existeArquivo(nome)) return erroArquivoNaoEncontrado;
    if (formato == formatoRtf) {
        std::string inicio;
        if (!lerInicio(nome, 4096, inicio)) return erroAcessoArquivo;
        if (claramenteNaoRtf(inicio)) return erroFormatoInvalido;
    } else if (comoLidoEmTexto_ && arquivoIgualAoTexto(nome)) {
        // The load would give the same text and colours.
        selStart_ = 0;
        selLength_ = 0;
        corInsercao_ = 0;
        mudou();
        return 0;
    }
    std::string bytes;
    if (!lerArquivoBytes(nome, bytes)) return erroAcessoArquivo;
    if (formato == formatoRtf) return definirCodigoRtf(bytes) ? 0 : erroFormatoInvalido;
    if (bytes.size() >= 3 && bytes.compare(0, 3, marcaBom) == 0) bytes.erase(0, 3);
    const bool valido = utf8Valido(bytes);
    adotarTexto(valido ? std::move(bytes) : cp1252ParaUtf8(bytes));
    comoLidoEmTexto_ = valido && !std::string_view(*texto_).starts_with(marcaBom);
    return 0;
}

int TextoRico::salvarArquivo(const std::string& nome, int formato) const {
    if (formato != formatoRtf) return gravarArquivoAtomico(nome, *texto_) ? 0 : erroAcessoArquivo;
    const bool gravou = gravarArquivoAtomico(
        nome, [this](const EscritorDePartes& escrever) { return escreverRtf(escrever); });
    return gravou ? 0 : erroAcessoArquivo;
}

}  // namespace plataforma

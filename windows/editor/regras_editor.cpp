// The editor's text rules: find and replace, block commands, comment colouring
// and the recent-files list.
#include "windows/editor/regras_editor.h"

#include <algorithm>
#include <cctype>

#include "platform/arquivos.h"
#include "platform/codificacao.h"
#include "texts/texto.h"

namespace {

// Bytes from 0x80 up count as word characters, so the bytes of a multi-byte UTF-8 letter never
// form a word boundary: a whole-word search for "a" does not stop at the start of "ação".
bool caractereDePalavra(unsigned char c) { return std::isalnum(c) || c == '_' || c >= 0x80; }

// Requires pos + s.size() to lie within the text, which the loop bound in procurarNoTexto ensures;
// the bytes are read here without a check.
bool coincideEm(const std::string& texto, const std::string& s, size_t pos, const OpcoesProcura& opcoes) {
    for (size_t i = 0; i < s.size(); ++i) {
        const auto a = static_cast<unsigned char>(texto[pos + i]);
        const auto b = static_cast<unsigned char>(s[i]);
        if (opcoes.diferenciarCaixa ? a != b : std::tolower(a) != std::tolower(b)) return false;
    }
    if (!opcoes.palavraInteira) return true;
    // The neighbours come from the whole text, even outside the range being searched. With the
    // caret at 3 in "subtotal", a whole-word search for "total" still sees the "b" and fails.
    const bool antesLivre = pos == 0 || !caractereDePalavra(static_cast<unsigned char>(texto[pos - 1]));
    const size_t fim = pos + s.size();
    const bool depoisLivre = fim >= texto.size() || !caractereDePalavra(static_cast<unsigned char>(texto[fim]));
    return antesLivre && depoisLivre;
}

}  // namespace

int32_t procurarNoTexto(const std::string& texto, const std::string& s, int32_t inicio, int32_t fim,
                        const OpcoesProcura& opcoes) {
    if (s.empty()) return -1;
    const auto n = static_cast<int64_t>(texto.size());
    const int64_t a = std::max<int64_t>(inicio, 0);
    const int64_t b = std::min<int64_t>(fim, n);
    // The sum is made in 64 bits and the whole occurrence must fit before b. In "abcabc", "abc"
    // from 1 is found at 3 when `fim` is 6, but not when it is 5. A start beyond the end simply
    // runs no turn.
    for (int64_t pos = a; pos + static_cast<int64_t>(s.size()) <= b; ++pos)
        if (coincideEm(texto, s, static_cast<size_t>(pos), opcoes)) return static_cast<int32_t>(pos);
    return -1;
}

ResultadoProcura passoProcura(const std::string& texto, int32_t caret, const std::string& s,
                              const OpcoesProcura& opcoes, int32_t direcao) {
    const auto L = static_cast<int32_t>(texto.size());
    ResultadoProcura r;
    if (direcao >= 1) {
        // An occurrence that starts right at the caret counts, so a caller that wants the next one
        // must pass a caret beyond the start of the last.
        if (caret < L) {
            r.posicao = procurarNoTexto(texto, s, caret, L, opcoes);
            // Past the last occurrence the search goes round to the top quietly.
            if (r.posicao < 0) r.posicao = procurarNoTexto(texto, s, 0, L, opcoes);
            if (r.posicao < 0) r.mensagem = mensagemPalavraNaoEncontrada;
        } else {
            // At the end of the text there is nothing ahead, so the search starts at the top at
            // once, and a failure has its own message.
            r.posicao = procurarNoTexto(texto, s, 0, L, opcoes);
            if (r.posicao < 0) r.mensagem = mensagemFimDoArquivo;
        }
        return r;
    }
    // A caret at 0 or 1 leaves an empty range and ends in the not-found message.
    const int32_t e = caret - 1;
    int32_t achado = procurarNoTexto(texto, s, 0, e, opcoes);
    if (achado < 0) {
        r.mensagem = mensagemPalavraNaoEncontrada;
        return r;
    }
    // Walks forward from one occurrence to the next and keeps the last, since procurarNoTexto only
    // searches forward. In "ab ab ab" with the caret at 6, e is 5, so "ab" is found at 0 and then
    // 3, and 3 is returned. Stepping by one byte also lets overlapping occurrences count.
    for (int32_t proximo = achado; proximo >= 0; proximo = procurarNoTexto(texto, s, achado + 1, e, opcoes))
        achado = proximo;
    r.posicao = achado;
    return r;
}

int32_t linhaDaPosicao(const std::string& texto, int32_t posicao) {
    const auto fim = static_cast<size_t>(std::clamp<int64_t>(posicao, 0, static_cast<int64_t>(texto.size())));
    return static_cast<int32_t>(std::count(texto.begin(), texto.begin() + static_cast<std::ptrdiff_t>(fim), '\n'));
}

std::optional<std::string> substituirTodosNoTexto(const std::string& texto, int32_t linhaInicial,
                                                  const std::string& s, const std::string& r) {
    if (s.empty()) return std::nullopt;
    std::vector<std::string> linhas = plataforma::separarLinhas(texto);
    bool mudou = false;
    for (size_t i = static_cast<size_t>(std::max(linhaInicial, 0)); i < linhas.size(); ++i) {
        std::string& linha = linhas[i];
        // With "a" replaced by "aba", the line "aa" becomes "abaa", the search goes on at 3 and
        // the result is "abaaba". With an empty `r`, "aabb" without "ab" gives "ab", and the pair
        // newly joined is not taken out.
        for (size_t pos = linha.find(s); pos != std::string::npos; pos = linha.find(s, pos)) {
            linha.replace(pos, s.size(), r);
            pos += r.size();  // past the inserted text: what it holds is never searched again
            mudou = true;
        }
    }
    if (!mudou) return std::nullopt;
    std::string resultado;
    for (const std::string& linha : linhas) resultado += linha + "\r\n";
    return resultado;
}

void aplicarAcaoBloco(plataforma::TextoRico& rtb, AcaoBloco acao) {
    const bool comentario = acao == AcaoBloco::comentar || acao == AcaoBloco::descomentar;
    const char marca = comentario ? '\'' : '\t';
    std::string s = rtb.selText();
    if (acao == AcaoBloco::comentar || acao == AcaoBloco::indentar) {
        s.insert(s.begin(), marca);
        // A line feed that ends the selection gets no marker after it, as the line below is not
        // selected: "a\nb\n" indents to "\ta\n\tb\n". With nothing selected the marker alone is
        // inserted.
        for (size_t lf = s.find('\n'); lf != std::string::npos && lf + 1 < s.size(); lf = s.find('\n', lf + 1))
            s.insert(s.begin() + static_cast<std::ptrdiff_t>(lf) + 1, marca);
        if (acao == AcaoBloco::comentar) rtb.definirSelColor(corComentario);
    } else {
        if (acao == AcaoBloco::descomentar) rtb.definirSelColor(corTextoNormal);
        // front() below must not be called on an empty string. The colour has already been set by
        // then, even without a selection.
        if (s.empty()) return;  // nothing selected: nothing to take away
        if (s.front() == marca) s.erase(s.begin());
        // Only a marker in the first column goes, one for each line; a line that starts otherwise,
        // with a blank for instance, stays as it is.
        for (size_t lf = s.find('\n'); lf != std::string::npos && lf + 1 < s.size(); lf = s.find('\n', lf + 1))
            if (s[lf + 1] == marca) s.erase(lf + 1, 1);
    }
    rtb.definirSelText(s);
}

void colorirAoDigitar(plataforma::TextoRico& rtb, char caractere, bool formatoRtf, bool& textoColorido) {
    if (!formatoRtf) return;
    const std::string& texto = rtb.texto();
    const int32_t p = rtb.selStart();
    // The line up to the caret: a comment has begun in it when it holds an
    // apostrophe outside quotes; an apostrophe typed inside a quoted text
    // (an inch mark) begins none.
    const size_t cursor = static_cast<size_t>(std::clamp<int32_t>(p, 0, static_cast<int32_t>(texto.size())));
    size_t inicioLinha = 0;
    // At 0, cursor - 1 would wrap round and rfind would search the whole text. Starting one before
    // the caret also keeps a line feed right at the caret from being taken for the start of its
    // line.
    if (cursor > 0) {
        const size_t lf = texto.rfind('\n', cursor - 1);
        if (lf != std::string::npos) inicioLinha = lf + 1;
    }
    const std::string_view ateCursor(texto.data() + inicioLinha, cursor - inicioLinha);
    const bool emComentario = posicaoComentario(ateCursor) != std::string::npos;
    // An odd count of quotes before the caret means a quoted text is open: after `"3` an
    // apostrophe colours nothing, after `"3"` it does. Inside a comment the quotes have no say.
    if (caractere == '\'' && !emComentario && std::count(ateCursor.begin(), ateCursor.end(), '"') % 2 == 1) return;
    if (caractere == '\'') {
        const size_t lf = texto.find('\n', static_cast<size_t>(p));
        const size_t fim = lf == std::string::npos ? texto.size() : lf;
        rtb.definirSelLength(static_cast<int32_t>(fim) - p);
        rtb.definirSelColor(corComentario);
        rtb.definirSelLength(0);  // the caret keeps the comment colour for the apostrophe itself
        textoColorido = true;
        return;
    }
    if (!emComentario) return;
    const int32_t tamanho = rtb.selLength();
    // The colour is set with an empty selection and the length put back afterwards, so that text
    // already selected is not recoloured.
    rtb.definirSelLength(0);
    rtb.definirSelColor(corComentario);
    rtb.definirSelLength(tamanho);
    textoColorido = true;
}

void descolorirAoApagar(plataforma::TextoRico& rtb, bool retrocesso) {
    const std::string& texto = rtb.texto();
    const auto p = static_cast<size_t>(rtb.selStart());
    // Backspace looks at the byte before the caret and Delete at the one on it; the range tests
    // come first so that no index leaves the text.
    if (retrocesso ? p < 2 || texto[p - 1] != '\'' : p >= texto.size() || texto[p] != '\'') return;
    // An apostrophe inside quotes is a mark of its text and takes no colour
    // away; one outside takes it away up to the next comment mark.
    const size_t apostrofo = retrocesso ? p - 1 : p;
    const size_t lfAntes = texto.rfind('\n', apostrofo);
    const size_t inicioLinha = lfAntes == std::string::npos ? 0 : lfAntes + 1;
    const size_t lf = texto.find('\n', p);
    size_t fim = lf == std::string::npos ? texto.size() : lf;
    const std::string_view linha(texto.data() + inicioLinha, fim - inicioLinha);
    if (std::count(linha.begin(), linha.begin() + static_cast<std::ptrdiff_t>(apostrofo - inicioLinha), '"') % 2 == 1)
        return;
    const size_t outro = posicaoComentario(linha.substr(apostrofo - inicioLinha + 1));
    // `outro` counts from the byte after the apostrophe. In "x 'a 'b", deleting the one at 2 gives
    // outro = 2 and fim = 5, so the second comment keeps its colour.
    if (outro != std::string::npos) fim = apostrofo + 1 + outro;
    const int32_t tamanho = rtb.selLength();
    rtb.definirSelLength(static_cast<int32_t>(fim - p));
    rtb.definirSelColor(corTextoNormal);
    rtb.definirSelLength(tamanho);
}

int32_t posicaoMarcaF1(const std::string& texto) {
    const size_t pos = texto.find("/*");
    return pos == std::string::npos ? -1 : static_cast<int32_t>(pos);
}

std::string codigosSelecionados(const std::string& selecao) {
    std::string painel;
    // Converting first gives one number for each character instead of one for each UTF-8 byte:
    // "Aé" becomes "65 233 ". The unsigned cast keeps codes above 127 from turning negative.
    for (const char c : plataforma::utf8ParaCp1252(selecao))
        painel += std::to_string(static_cast<unsigned char>(c)) + " ";
    return painel;
}

int32_t localizarArquivoRecente(const ListaRecentes& lista, const std::string& nome) {
    for (size_t i = 0; i < lista.size(); ++i) {
        const std::string entrada = aparar(lista[i]);
        // Equal sizes are required before std::equal, which reads as many bytes of `nome` as the
        // entry has. Only the entry is trimmed, so blanks around `nome` prevent a match.
        if (entrada.size() == nome.size() &&
            std::equal(entrada.begin(), entrada.end(), nome.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            }))
            return static_cast<int32_t>(i) + 1;
    }
    return 0;
}

bool colocarArquivoRecenteNoTopo(ListaRecentes& lista, const std::string& nome) {
    const int32_t p = localizarArquivoRecente(lista, nome);
    if (p == 1) return false;
    if (p == 0) {
        for (size_t n = 7; n >= 1; --n)
            if (!lista[n - 1].empty()) lista[n] = lista[n - 1];
    } else {
        // Runs downwards so that each entry is copied before it is overwritten. For p = 3, A B C D
        // becomes A A B D, and then C takes the top; entries after the old place do not move.
        for (auto n = static_cast<size_t>(p) - 1; n >= 1; --n) lista[n] = lista[n - 1];
    }
    lista[0] = nome;
    return true;
}

bool retirarArquivosRecentes(ListaRecentes& lista, const std::function<bool(const std::string&)>& sai) {
    ListaRecentes ficam{};
    size_t n = 0;
    bool retirou = false;
    for (const std::string& entrada : lista) {
        if (entrada.empty()) continue;
        if (sai(aparar(entrada))) retirou = true;
        else ficam[n++] = entrada;
    }
    // Without a removal the list stays untouched, gaps included; with one, the gaps close too.
    // Kept entries are stored as they were, although `sai` sees them trimmed.
    if (retirou) lista = ficam;
    return retirou;
}

namespace {
// Reading and writing share these two names; the section line is compared exactly, letter case
// included.
constexpr const char* secaoRecentes = "[Sarpel\\Recent Files]";
constexpr const char* valorRecente = "RecentFile";
}  // namespace

std::string arquivoListaRecentes() { return plataforma::diretorioWindows() + "registro.ini"; }

ListaRecentes lerListaRecentes() {
    ListaRecentes lista{};
    std::string conteudo;
    if (!plataforma::lerArquivoTexto(arquivoListaRecentes(), conteudo)) return lista;
    bool naSecao = false;
    for (const std::string& linha : plataforma::separarLinhas(conteudo)) {
        if (!linha.empty() && linha.front() == '[') {
            naSecao = linha == secaoRecentes;
            continue;
        }
        const size_t igual = linha.find('=');
        if (!naSecao || igual == std::string::npos) continue;
        const std::string chave = linha.substr(0, igual);
        // Ten letters and one digit: "RecentFile3" fills index 2, while "RecentFile10" is too long
        // and is passed over. The digit test below keeps the index within the eight places.
        if (chave.size() != 11 || chave.compare(0, 10, valorRecente) != 0) continue;
        const char digito = chave[10];
        if (digito < '1' || digito > '8') continue;
        // An entry stored in the Windows style is shown as the native path.
        const std::string valor = linha.substr(igual + 1);
        lista[static_cast<size_t>(digito - '1')] = valor.empty() ? valor : plataforma::caminhoNativo(valor);
    }
    return lista;
}

bool gravarListaRecentes(const ListaRecentes& lista) {
    // The file is built anew from this one section; nothing is merged from what it held before.
    std::string conteudo = std::string(secaoRecentes) + "\n";
    for (size_t i = 0; i < lista.size(); ++i) {
        // A name with a line break could not be read back as one value.
        if (lista[i].empty() || lista[i].find_first_of("\r\n") != std::string::npos) continue;
        // The number comes from the place in the list, so a skipped entry leaves a gap and the
        // others are read back into their own places.
        conteudo += valorRecente + std::to_string(i + 1) + "=" + lista[i] + "\n";
    }
    return plataforma::gravarArquivoAtomico(arquivoListaRecentes(), conteudo);
}

int32_t posicaoDigitada(const std::string& resposta, int32_t tamanho) {
    const long posicao = arredondarParaPar(lerNumeroInicial(resposta));
    // The range is tested before narrowing to 32 bits. "2.5" gives 2 and "3.5" gives 4, while
    // "0.5" rounds to 0 and is refused.
    return posicao >= 1 && posicao <= tamanho ? static_cast<int32_t>(posicao) : -1;
}

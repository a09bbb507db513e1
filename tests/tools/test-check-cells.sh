#!/bin/sh
# Tests scripts/check-cells.py on small temporary trees: a tree whose cells
# are all named, and whose names give their tables' words, passes; a row
# written as a number, a column written as a number, a cutting group written
# as a number, a raw cell made from numbers, cells written as numbers over
# several lines, through a helper or as a table of entries, and a name whose
# comment gives another cell's words each fail and are named.
set -u
verificador=$(cd "$(dirname "$0")/../../scripts" && pwd)/check-cells.py
tmp=$(mktemp -d) || exit 2
trap 'rm -rf "$tmp"' EXIT
falhas=0

arvore() {
    rm -rf "$tmp/a" && mkdir -p "$tmp/a/vocabulary" "$tmp/a/statements" "$tmp/a/tests"
    cat > "$tmp/a/vocabulary/palavras_chave.cpp" <<'T'
const LinhaPalavras linhasPalavras[] = {
    {106,
     "P ,L ,CONJ ,",
     "P ,L ,SET  ,",
     "4 ,4 ,2    ,"},
};
T
    cat > "$tmp/a/vocabulary/palavras_tecnologia.cpp" <<'T'
const GrupoPalavras gruposPalavras[] = {
    {13,
     "_ESQ__DIR__PF_",
     "_LFT__RGT__PF_",
     "_LFT__RGT__PF_",
     "0,0,4"},
};
T
    cat > "$tmp/a/vocabulary/celulas_palavras.h" <<'T'
enum Celula : int32_t {
    ELEM_P = 10601,  // P
    ELEM_CONJ = 10603,  // CONJ / SET
};
T
    cat > "$tmp/a/vocabulary/celulas_tecnologia.h" <<'T'
enum Celula : int32_t {
    DIR = 13002,  // DIR / RGT
};
T
    cat > "$tmp/a/statements/bom.cpp" <<'T'
// palavraChave(106, 1) in a comment is no call
std::string a = palavraChave(kw::ELEM_P) + palavraChave(kw::naLinhaDe(kw::ELEM_P, tipo));
std::string b = obterPalavraTecnologia(kwt::DIR);
T
    # a table test may probe raw cells
    echo 'auto t = palavraChave(106, 1);' > "$tmp/a/tests/t.cpp"
}

espera() {  # espera NAME CODE TEXT: the check ends with CODE and names TEXT
    saida=$(python3 "$verificador" "$tmp/a" 2>&1)
    codigo=$?
    if [ "$codigo" != "$2" ] || ! printf '%s' "$saida" | grep -qF -- "$3"; then
        echo "FAIL $1: code $codigo, output:"; printf '%s\n' "$saida"; falhas=$((falhas + 1))
    fi
}

arvore
espera sound 0 "every keyword cell is named"
for errado in 'palavraChave(106, 1)' 'palavraChave(linha, 3)' 'kwt::celula(13, 2)' 'kw::naLinhaDe(106, c)' \
              'localizarPalavraTecnologia(13, i, nome, slot, 1)' 'grupoPalavrasCL = 26;' \
              'ehPalavraChave(nome, 120, 2)' 'validarParametro(token, coluna, 106, false)' \
              'localizarColunaDaPalavra(token, 109, true)'; do
    arvore
    echo "auto x = $errado" > "$tmp/a/statements/mau.cpp"
    espera "$errado" 1 "statements/mau.cpp:1"
done
# Cells written as numbers over several lines, through a helper of our own,
# or as a table of {row, column} entries handed to a look-up: the line where
# the number (or the table's entry) is written is named.
caso() {  # caso NAME LINE: statements/mau.cpp (from stdin) fails at LINE
    arvore
    cat > "$tmp/a/statements/mau.cpp"
    espera "$1" 1 "statements/mau.cpp:$2:"
}
printf 'auto x = palavraChave(\n    106,\n    1);\n' | caso spread-over-lines 1
printf 'int a;\nauto x = kwt::celula(\n    13, 2);\n' | caso spread-cutting 2
printf 'auto x = palavra(17, 13);\n' | caso helper 1
printf 'int a;\nauto x = palavraCorte(\n    17,\n    13);\n' | caso helper-spread 2
caso pair-table 1 <<'T'
constexpr std::pair<int32_t, int32_t> celulas[] = {{106, 1}, {106, 3}};
void f(std::string& x) { for (auto [r, c] : celulas) x += palavraChave(r, c); }
T
caso record-table 3 <<'T'
struct C { int32_t linha, coluna; const char* nome; };
const C tabela[] = {
    {106, 1, "ponto"},
    {106, 3, "conjunto"},
};
bool g(const std::string& n) { for (const C& t : tabela) if (n == palavraChave(t.linha, t.coluna)) return true; return false; }
T
caso cutting-table 2 <<'T'
const std::vector<std::pair<int, int>> grupos = {
    {13, 2}};
std::string h() { return obterPalavraTecnologia(kwt::celula(grupos[0].first, grupos[0].second)); }
T
caso helper-table 1 <<'T'
const int celulas[][2] = {{17, 13}, {17, 14}};
std::string h(int k) { return palavra(celulas[k][0], celulas[k][1]); }
T
# Sound: message codes with their sub-codes beside a look-up by a named row,
# a range of plain numbers, numbers inside a comment or a text.
arvore
cat > "$tmp/a/statements/bom2.cpp" <<'T'
constexpr CodigoMensagem mensagens[] = {
    {120}, {120, 1}, {120, 2}};
int32_t achar(const std::string& n) {
    for (int32_t c = 1; c <= 9; ++c) if (n == palavraChave(kw::linha(kw::ELEM_P), c)) return c;
    for (int32_t k : {1, 2}) if (k) return 0;
    /* palavraChave(
       106, 1) */
    return std::string("palavraChave(106, 1)").size();
}
T
espera sound-tables 0 "every keyword cell is named"

arvore
sed -i 's/ELEM_CONJ = 10603/ELEM_CONJ = 10602/' "$tmp/a/vocabulary/celulas_palavras.h"
espera misnamed-main 1 "ELEM_CONJ = 10602 says CONJ / SET"
arvore
sed -i 's|DIR = 13002,  // DIR / RGT|DIR = 13001,  // DIR / RGT|' "$tmp/a/vocabulary/celulas_tecnologia.h"
espera misnamed-cutting 1 "DIR = 13001 says DIR / RGT"
[ "$falhas" = 0 ] && echo "check-cells: all cases pass"
exit "$falhas"

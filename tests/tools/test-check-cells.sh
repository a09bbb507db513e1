#!/bin/sh
# Tests scripts/check-cells.py on small temporary trees: a tree whose cells
# are all named, and whose names give their tables' words, passes; a row
# written as a number, a column written as a number, a cutting group written
# as a number, a raw cell made from numbers and a name whose comment gives
# another cell's words each fail and are named.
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
arvore
sed -i 's/ELEM_CONJ = 10603/ELEM_CONJ = 10602/' "$tmp/a/vocabulary/celulas_palavras.h"
espera misnamed-main 1 "ELEM_CONJ = 10602 says CONJ / SET"
arvore
sed -i 's|DIR = 13002,  // DIR / RGT|DIR = 13001,  // DIR / RGT|' "$tmp/a/vocabulary/celulas_tecnologia.h"
espera misnamed-cutting 1 "DIR = 13001 says DIR / RGT"
[ "$falhas" = 0 ] && echo "check-cells: all cases pass"
exit "$falhas"

#!/bin/sh
# Checks that no source file includes a header from a higher floor and that no
# include cycle joins two top folders: reads the floors from scripts/layers.txt
# and every `#include "..."` line of the sources. A sub-folder may be a floor
# of its own, above the floor of its top folder (the widgets under platform/):
# it is then a unit of its own for the cycles, and, as everything under the
# bottom floor's folder, it may include Qt.
# Usage: check-layers.sh [ROOT]   (ROOT defaults to the folder above this script)
set -eu
raiz=${1:-$(cd "$(dirname "$0")/.." && pwd)}
camadas="$raiz/scripts/layers.txt"
[ -r "$camadas" ] || { echo "check-layers: cannot read $camadas" >&2; exit 2; }
cd "$raiz"

# Every top-level folder holds sources except these, which are not on a floor.
pastas=$(for d in */; do
    d=${d%/}
    case "$d" in tests|bench|scripts|build|build-*|cmake-build-*) continue ;; esac
    echo "$d"
done)
[ -n "$pastas" ] || { echo "check-layers: no source folders under $raiz" >&2; exit 2; }

# One line per source file (so files without includes are still given a floor),
# then one per include line; the awk program judges both.
# shellcheck disable=SC2086
{
    find $pastas -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.inc' \) | sort | sed 's/^/F /'
    find $pastas -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.inc' \) | sort |
        xargs grep -Hn '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]' /dev/null | sed 's/^/I /' || true
} | awk -v camadas="$camadas" '
function normalizar(caminho,    k, i, partes, pilha, m, r) {
    # folds "." and "name/.." out of a path
    k = split(caminho, partes, "/"); m = 0
    for (i = 1; i <= k; i++) {
        if (partes[i] == "." || partes[i] == "") continue
        if (partes[i] == ".." && m > 0 && pilha[m] != "..") { m--; continue }
        pilha[++m] = partes[i]
    }
    r = ""
    for (i = 1; i <= m; i++) r = r (i > 1 ? "/" : "") pilha[i]
    return r
}
function superior(caminho) { return substr(caminho, 1, index(caminho "/", "/") - 1) }
function no(u,    t, k, i, partes, d) {
    # the node of a unit in the include graph: its top folder, unless the unit
    # lies in a sub-folder that is a floor of its own, above the floor of the top
    # folder; then that sub-folder
    t = superior(u)
    if (!(t in andar) || andar[t] == andar[u]) return t
    k = split(u, partes, "/"); d = t
    for (i = 2; i <= k; i++) {
        d = d "/" partes[i]
        if ((d in andar) && andar[d] == andar[u]) return d
    }
    return u
}
function unidade(caminho,    d, n) {
    # the longest folder of the layers file that holds the path
    d = caminho
    while (1) {
        n = match(d, /\/[^\/]*$/)
        if (n == 0) return ""
        d = substr(d, 1, n - 1)
        if (d in andar) return d
    }
}
BEGIN {
    n = 0
    while ((getline linha < camadas) > 0) {
        sub(/#.*/, "", linha)
        if (linha ~ /^[[:space:]]*$/) continue
        if (index(linha, ":") == 0) { print "check-layers: " camadas ": line without \"floor: folders\": " linha; erro = 2; continue }
        n++
        nomeAndar[n] = linha; sub(/:.*/, "", nomeAndar[n])
        resto = linha; sub(/^[^:]*:/, "", resto)
        k = split(resto, pastas, /[[:space:]]+/)
        for (i = 1; i <= k; i++) {
            p = pastas[i]; sub(/\/$/, "", p)
            if (p == "") continue
            if (p in andar) { print "check-layers: " p " is on two floors"; erro = 2 }
            andar[p] = n
            topo[substr(p, 1, index(p "/", "/") - 1)] = 1
            if (n == 1) qt[substr(p, 1, index(p "/", "/") - 1)] = 1
        }
    }
    if (n == 0) { print "check-layers: no floors in " camadas; erro = 2 }
    if (erro) exit erro
}
$1 == "F" {
    f = substr($0, 3)
    u = unidade(f)
    if (u == "") { print f ": folder on no floor of scripts/layers.txt"; falhas++ }
    next
}
$1 == "I" {
    linha = substr($0, 3)
    # file:line:text
    p1 = index(linha, ":"); arquivo = substr(linha, 1, p1 - 1); linha = substr(linha, p1 + 1)
    p2 = index(linha, ":"); numero = substr(linha, 1, p2 - 1); texto = substr(linha, p2 + 1)
    u = unidade(arquivo)
    if (u == "") next
    if (texto ~ /#[[:space:]]*include[[:space:]]*</) {
        # only the folder of the bottom floor, sub-folders included, holds Qt
        if (!(superior(u) in qt) && texto ~ /<(Q[A-Za-z0-9_]*|Qt[A-Za-z]*\/[^>]*)>/) {
            print arquivo ":" numero ": includes Qt outside the platform floor: " texto; falhas++
        }
        next
    }
    alvo = texto; sub(/^[^"]*"/, "", alvo); sub(/".*$/, "", alvo)
    primeira = alvo; sub(/\/.*/, "", primeira)
    if (!(primeira in topo)) {
        # a name relative to the including file
        dir = arquivo; sub(/\/[^\/]*$/, "", dir)
        alvo = dir "/" alvo
    }
    alvo = normalizar(alvo)
    v = unidade(alvo)
    if (v == "") next
    tu = no(u); tv = no(v)
    if (tu != tv && !((tu, tv) in aresta)) { aresta[tu, tv] = arquivo ":" numero; nos[tu] = 1; nos[tv] = 1 }
    if (andar[v] > andar[u]) {
        print arquivo ":" numero ": " u " (floor " andar[u] ", " nomeAndar[andar[u]] ") includes " alvo " (floor " andar[v] ", " nomeAndar[andar[v]] ")"
        falhas++
    }
    next
}
function caminho(de, para,    fila, ini, fim, pai, x, y, r) {
    # the shortest chain of includes between two top folders, "" when none
    delete pai; ini = 1; fim = 1; fila[1] = de; pai[de] = de
    while (ini <= fim) {
        x = fila[ini++]
        for (y in nos) if (!(y in pai) && ((x, y) in aresta)) {
            pai[y] = x; fila[++fim] = y
            if (y == para) {
                r = y
                while (y != de) { y = pai[y]; r = y " -> " r }
                return r
            }
        }
    }
    return ""
}
END {
    if (erro) exit erro
    # an include cycle between top folders, named once with the include that
    # starts it
    for (a in nos) for (b in nos) if (a < b && !(a in ciclo && b in ciclo && ciclo[a] == ciclo[b])) {
        ida = caminho(a, b)
        if (ida == "") continue
        volta = caminho(b, a)
        if (volta == "") continue
        sub(/^[^ ]* -> /, "", volta)
        k = split(ida " -> " volta, membros, / -> /)
        ciclos++
        for (i = 1; i <= k; i++) ciclo[membros[i]] = ciclos
        print "include cycle between top folders: " ida " -> " volta " (" aresta[membros[1], membros[2]] ")"
        falhas++
    }
    if (falhas) { print falhas " fault(s) in the floors"; exit 1 }
}'

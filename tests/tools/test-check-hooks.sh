#!/bin/sh
# Tests scripts/check-hooks.py on small temporary trees: a sound tree passes
# (hooks set through their full name, a namespace alias, a using directive,
# inside their own namespace; entries through the table and a reference to
# it); a hook set nowhere, one only reset, one set only in a comment, one set
# only by tests, an unset dispatch entry, and a stale or unexplained entry of
# the not-built list each fail and are named.
set -u
verificador=$(cd "$(dirname "$0")/../../scripts" && pwd)/check-hooks.py
tmp=$(mktemp -d) || exit 2
trap 'rm -rf "$tmp"' EXIT
falhas=0

arvore() {  # a sound tree: a lower floor's hooks, a dispatch table, the wiring
    rm -rf "$tmp/a" && mkdir -p "$tmp/a/scripts" "$tmp/a/baixo" "$tmp/a/lingua" "$tmp/a/ligacao" "$tmp/a/tests"
    cat > "$tmp/a/baixo/ganchos.h" <<'H'
#pragma once
#include <functional>
namespace servicosBaixo {
// a comment: extern std::function<void()> falso;
extern std::function<void()> porNome;
extern std::function<int(int)> porApelido;
using Forma = std::function<int()>;
extern Forma porDiretiva;
extern std::function<void()> porDentro;
struct Registro { std::function<void()> membro; };
void desligarTodos();
}
namespace servicosBaixo::interno {
extern std::function<void()> aninhado;
}
extern std::function<void()> ganchoSolto;
H
    cat > "$tmp/a/baixo/ganchos.cpp" <<'C'
#include "baixo/ganchos.h"
namespace servicosBaixo {
std::function<void()> porNome;
std::function<int(int)> porApelido;
Forma porDiretiva;
std::function<void()> porDentro;
void desligarTodos() { porNome = nullptr; porApelido = {}; porDiretiva = Forma{}; }
void ligarPorDentro() { porDentro = [] {}; }
}
namespace servicosBaixo::interno { std::function<void()> aninhado; }
std::function<void()> ganchoSolto;
C
    cat > "$tmp/a/lingua/despacho.h" <<'H'
#pragma once
#include <functional>
using ManipuladorInstrucao = std::function<int(int)>;
struct ManipuladoresInstrucao {
    ManipuladorInstrucao definirPonto, definirReta;
    ManipuladorInstrucao executarZERO;
};
extern ManipuladoresInstrucao manipuladores;
H
    cat > "$tmp/a/ligacao/ligar.cpp" <<'C'
#include "baixo/ganchos.h"
#include "lingua/despacho.h"
namespace sb = servicosBaixo;
void ligar() {
    servicosBaixo::porNome = [] { const char* s = "servicosBaixo::falso = 1;"; (void)s; };
    sb::porApelido = [](int x) { return x; };
    {
        using namespace servicosBaixo;
        porDiretiva = [] { return 1; };
    }
    sb::interno::aninhado = ganchoSolto = [] {};
    manipuladores.definirPonto = [](int) { return 0; };
    ManipuladoresInstrucao& m = manipuladores;
    m.definirReta = manipuladores.definirPonto;
}
C
    printf '## What the system does not do yet\n\n- The origin statement ZERO says\n  "Instruction not enabled.".\n\n## Configuration\n' > "$tmp/a/README.md"
    printf '# comment\nexecutarZERO | ZERO, P1 | origin statement ZERO\n' > "$tmp/a/scripts/hooks-not-built.txt"
    printf 'void t() { servicosBaixo::porNome = [] {}; }\n' > "$tmp/a/tests/t.cpp"
}

espera() {  # espera STATUS PATTERN DESCRIPTION: runs the checker on the tree
    saida=$(python3 "$verificador" "$tmp/a" 2>&1); status=$?
    if [ "$status" -ne "$1" ] || ! printf '%s\n' "$saida" | grep -q -- "$2"; then
        echo "FAIL: $3 (status $status, wanted $1 and \"$2\"):"; printf '%s\n' "$saida"
        falhas=$((falhas + 1))
    else
        echo "ok: $3"
    fi
}

arvore
espera 0 '9 hooks and dispatch entries, 1 not built yet' 'sound tree'

arvore
sed -i 's/sb::porApelido = .*$//' "$tmp/a/ligacao/ligar.cpp"
espera 1 '^baixo/ganchos.h:6: servicosBaixo::porApelido is set by no code' 'hook only reset to empty'

arvore
sed -i 's/    servicosBaixo::porNome = .*$/    \/\/ servicosBaixo::porNome = [] {};/' "$tmp/a/ligacao/ligar.cpp"
espera 1 'servicosBaixo::porNome is set only by tests (tests/t.cpp:1)' 'hook set in a comment and by a test'

arvore
sed -i 's/void ligarPorDentro.*$//' "$tmp/a/baixo/ganchos.cpp"
espera 1 'servicosBaixo::porDentro is set by no code' 'hook of the namespace set nowhere'

arvore
sed -i 's/        porDiretiva = .*$//' "$tmp/a/ligacao/ligar.cpp"
espera 1 'servicosBaixo::porDiretiva is set by no code' 'hook of an alias type set nowhere'

arvore
sed -i 's/sb::interno::aninhado = //' "$tmp/a/ligacao/ligar.cpp"
espera 1 'servicosBaixo::interno::aninhado is set by no code' 'hook of a nested namespace set nowhere'

arvore
sed -i 's/m.definirReta = .*$//' "$tmp/a/ligacao/ligar.cpp"
espera 1 'lingua/despacho.h:5: manipuladores.definirReta is set by no code' 'dispatch entry set nowhere'

arvore
printf 'void z() { manipuladores.executarZERO = [](int) { return 0; }; }\n' >> "$tmp/a/ligacao/ligar.cpp"
espera 1 'executarZERO is set by the program (ligacao/ligar.cpp:16)' 'a connected entry still on the not-built list'

arvore
printf 'definirPonto | P1 | origin statement ZERO\n' >> "$tmp/a/scripts/hooks-not-built.txt"
espera 1 'hooks-not-built.txt:3: definirPonto is set by the program' 'a connected entry put on the list'

arvore
printf 'semNome | X | ZERO\n' >> "$tmp/a/scripts/hooks-not-built.txt"
espera 1 'semNome is no hook or dispatch entry' 'an unknown name on the list'

arvore
printf '## What the system does not do yet\n\n- Nothing.\n\n## Other\n\norigin statement ZERO\n' > "$tmp/a/README.md"
espera 1 "README's \"does not do\" list does not say \"origin statement ZERO\"" 'an entry README does not name'

arvore
: > "$tmp/a/scripts/hooks-not-built.txt"
espera 1 'manipuladores.executarZERO is set by no code' 'an unset entry off the list'

[ "$falhas" -eq 0 ] || { echo "$falhas case(s) failed"; exit 1; }

#!/bin/sh
# Tests scripts/check-hooks.py on small temporary trees: a sound tree passes
# (hooks set through their full name, a namespace alias, a using directive,
# inside their own namespace; the statement table's rows registered by a
# family, one through another's handler, the other words; the members of a
# global record of hooks); a hook set nowhere, one only reset, one set only in
# a comment, one set only by tests, a table row registered nowhere, only with
# an empty handler, only by tests or by the wiring, a registration of a cell
# that keys no row, a record's member set nowhere or only by tests, and a stale
# or unexplained entry of the not-built list each fail and are named. The
# table the checker writes for the test of the started program names every
# hook and entry.
set -u
verificador=$(cd "$(dirname "$0")/../../scripts" && pwd)/check-hooks.py
tmp=$(mktemp -d) || exit 2
trap 'rm -rf "$tmp"' EXIT
falhas=0

arvore() {  # a sound tree: a lower floor's hooks, a statement table, a family, the wiring
    rm -rf "$tmp/a" && mkdir -p "$tmp/a/scripts" "$tmp/a/baixo" "$tmp/a/lingua" "$tmp/a/wiring" "$tmp/a/tests" \
        "$tmp/a/statements/geo"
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
struct Ligacao {
    std::function<void()> antes;
    std::function<void(int)> depois;  // after
    int contagem;
    void chamar() { if (antes) antes(); }
};
extern Ligacao ligacao;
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
void desligarTodos() { porNome = nullptr; porApelido = {}; porDiretiva = Forma{}; porDentro = [] {}; }
}
namespace servicosBaixo::interno { std::function<void()> aninhado; }
std::function<void()> ganchoSolto;
C
    cat > "$tmp/a/lingua/despacho.h" <<'H'
#pragma once
#include <functional>
using ManipuladorInstrucao = std::function<int(int)>;
bool registrarInstrucao(kw::Celula chave, ManipuladorInstrucao manipulador);
const ManipuladorInstrucao& manipuladorRegistrado(kw::Celula chave);
void registrarOutrasPalavras(ManipuladorInstrucao manipulador);
H
    cat > "$tmp/a/lingua/despacho.cpp" <<'C'
#include "lingua/despacho.h"
// registrada(kw::COMENTADA),
const std::vector<RegraInstrucao> regras = {
    propria("TRON", ligarLog),
    registrada(kw::ELEM_P),
    registrada(kw::ELEM_L, {kw::ELEM_A}),
    registrada(kw::ZERO),
};
bool registrarInstrucao(kw::Celula chave, ManipuladorInstrucao manipulador) { return true; }
void registrarOutrasPalavras(ManipuladorInstrucao manipulador) {}
C
    cat > "$tmp/a/statements/geo/registro.cpp" <<'C'
#include "lingua/despacho.h"
void registrarGeo() {
    registrarInstrucao(kw::ELEM_P, [](int) { return 0; });
    registrarInstrucao(kw::ELEM_L,
                       manipuladorRegistrado(kw::ELEM_P));
    registrarOutrasPalavras([](int) { return 0; });
}
C
    cat > "$tmp/a/wiring/ligar.cpp" <<'C'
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
    registrarGeo();
}
namespace servicosBaixo { void ligarPorDentro() { porDentro = [] {}; } }
C
    mkdir -p "$tmp/a/cima"
    printf '#include "baixo/ganchos.h"\nvoid montar() {\n    ligacao.antes = [] {};\n    ligacao.depois = [](int) {};\n}\n' > "$tmp/a/cima/janela.cpp"
    printf '## What the system does not do yet\n\n- The origin statement ZERO says\n  "Instruction not enabled.".\n\n## Configuration\n' > "$tmp/a/README.md"
    printf '# comment\nkw::ZERO | ZERO, P1 | origin statement ZERO\n' > "$tmp/a/scripts/hooks-not-built.txt"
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
espera 0 '12 hooks and dispatch entries, 1 not built yet' 'sound tree'

arvore
python3 "$verificador" --gerar "$tmp/g.cpp" "$tmp/a" >/dev/null 2>&1
for linha in '{"ligacao.depois", static_cast<bool>(::ligacao.depois), false},' \
             '{"servicosBaixo::interno::aninhado", static_cast<bool>(::servicosBaixo::interno::aninhado), false},' \
             '{"kw::ZERO", static_cast<bool>(::manipuladorRegistrado(kw::ZERO)), true},' \
             '{"outrasPalavras", static_cast<bool>(::manipuladorDasOutrasPalavras()), false},' \
             '#include "lingua/despacho.h"' \
             '#include "baixo/ganchos.h"'; do
    if grep -qF -- "$linha" "$tmp/g.cpp"; then echo "ok: the table holds $linha"
    else echo "FAIL: the table lacks $linha"; cat "$tmp/g.cpp"; falhas=$((falhas + 1)); fi
done

arvore
sed -i 's/    ligacao.depois = .*$//' "$tmp/a/cima/janela.cpp"
printf 'void u() { ligacao.depois = [](int) {}; }\n' >> "$tmp/a/tests/t.cpp"
espera 1 'ligacao.depois is set only by tests' 'a member of a record of hooks set only by tests'

arvore
sed -i 's/    ligacao.antes = .*$//' "$tmp/a/cima/janela.cpp"
espera 1 'ligacao.antes is set by no code' 'a member of a record of hooks set nowhere'

arvore
sed -i 's/sb::porApelido = .*$//' "$tmp/a/wiring/ligar.cpp"
espera 1 '^baixo/ganchos.h:6: servicosBaixo::porApelido is set by no code' 'hook only reset to empty'

arvore
sed -i 's/    servicosBaixo::porNome = .*$/    \/\/ servicosBaixo::porNome = [] {};/' "$tmp/a/wiring/ligar.cpp"
espera 1 'servicosBaixo::porNome is set only by tests (tests/t.cpp:1)' 'hook set in a comment and by a test'

arvore
sed -i 's/namespace servicosBaixo { void ligarPorDentro.*$//' "$tmp/a/wiring/ligar.cpp"
espera 1 'servicosBaixo::porDentro is set by no code' 'hook of the namespace set nowhere (its reset is no connection)'

arvore
printf 'namespace servicosBaixo { void ligarAqui() { porNome = [] {}; } }\n' >> "$tmp/a/baixo/ganchos.cpp"
espera 1 'servicosBaixo::porNome is set outside wiring/ (baixo/ganchos.cpp:11)' 'an owner connecting its own hook'

arvore
sed -i 's/        porDiretiva = .*$//' "$tmp/a/wiring/ligar.cpp"
espera 1 'servicosBaixo::porDiretiva is set by no code' 'hook of an alias type set nowhere'

arvore
sed -i 's/sb::interno::aninhado = //' "$tmp/a/wiring/ligar.cpp"
espera 1 'servicosBaixo::interno::aninhado is set by no code' 'hook of a nested namespace set nowhere'

arvore
sed -i 's/    registrarInstrucao(kw::ELEM_L,$/    semRegistro(kw::ELEM_L,/' "$tmp/a/statements/geo/registro.cpp"
espera 1 'lingua/despacho.cpp:6: kw::ELEM_L is set by no code' 'table row registered nowhere'

arvore
sed -i 's/    registrarInstrucao(kw::ELEM_L,$/    registrarInstrucao(kw::ELEM_L, nullptr); (/' "$tmp/a/statements/geo/registro.cpp"
espera 1 'kw::ELEM_L is set by no code' 'table row registered only with an empty handler'

arvore
sed -i 's/    registrarOutrasPalavras(.*$//' "$tmp/a/statements/geo/registro.cpp"
printf 'void v() { registrarOutrasPalavras([](int) { return 1; }); }\n' >> "$tmp/a/tests/t.cpp"
espera 1 'outrasPalavras is set only by tests (tests/t.cpp:2)' 'the other words registered only by tests'

arvore
printf 'void w() { registrarInstrucao(kw::ELEM_P, [](int) { return 0; }); }\n' >> "$tmp/a/wiring/ligar.cpp"
espera 1 'kw::ELEM_P is registered outside the statement families (wiring/ligar.cpp:15)' 'a row registered by the wiring'

arvore
printf 'void a() { registrarInstrucao(kw::ELEM_A, [](int) { return 0; }); }\n' >> "$tmp/a/statements/geo/registro.cpp"
espera 1 'statements/geo/registro.cpp:8: kw::ELEM_A keys no row' 'a registration of a cell that is no row key'

arvore
printf 'void z() { registrarInstrucao(kw::ZERO, [](int) { return 0; }); }\n' >> "$tmp/a/statements/geo/registro.cpp"
espera 1 'kw::ZERO is set by the program (statements/geo/registro.cpp:8)' 'a registered entry still on the not-built list'

arvore
printf 'kw::ELEM_P | P1 | origin statement ZERO\n' >> "$tmp/a/scripts/hooks-not-built.txt"
espera 1 'hooks-not-built.txt:3: kw::ELEM_P is set by the program' 'a registered entry put on the list'

arvore
printf 'semNome | X | ZERO\n' >> "$tmp/a/scripts/hooks-not-built.txt"
espera 1 'semNome is no hook or dispatch entry' 'an unknown name on the list'

arvore
printf '## What the system does not do yet\n\n- Nothing.\n\n## Other\n\norigin statement ZERO\n' > "$tmp/a/README.md"
espera 1 "README's \"does not do\" list does not say \"origin statement ZERO\"" 'an entry README does not name'

arvore
: > "$tmp/a/scripts/hooks-not-built.txt"
espera 1 'kw::ZERO is set by no code' 'an unset entry off the list'

[ "$falhas" -eq 0 ] || { echo "$falhas case(s) failed"; exit 1; }

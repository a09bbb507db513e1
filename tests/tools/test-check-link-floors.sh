#!/bin/sh
# Tests scripts/check-link-floors.sh on small libraries of three floors: sound
# floors pass (calls down, into the C++ library, and an inline routine each
# floor keeps its own copy of); a call to a floor above fails and names the
# object, the routine and the floor that defines it; bad arguments fail apart.
# Usage: test-check-link-floors.sh CXX AR
set -u
cxx=${1:-c++}
ar=${2:-ar}
verificador=$(cd "$(dirname "$0")/../../scripts" && pwd)/check-link-floors.sh
tmp=$(mktemp -d) || exit 2
trap 'rm -rf "$tmp"' EXIT
falhas=0

biblioteca() {  # biblioteca NAME SOURCE: compiles SOURCE into libNAME.a
    printf '%s\n' "$2" > "$tmp/$1.cpp"
    "$cxx" -c -O0 -o "$tmp/$1.o" "$tmp/$1.cpp" || exit 2
    rm -f "$tmp/lib$1.a" && "$ar" rcs "$tmp/lib$1.a" "$tmp/$1.o" || exit 2
}

andares() {  # three sound floors
    biblioteca base '#include <string>
inline int comum() { static int n = 0; return ++n; }
int base(const std::string& s) { return static_cast<int>(s.size()) + comum(); }'
    biblioteca meio '#include <string>
int base(const std::string&);
inline int comum() { static int n = 0; return ++n; }
int meio() { return base("meio") + comum(); }'
    biblioteca topo 'int meio();
int topo() { return meio() + 1; }'
}

aceita() {  # aceita DESCRIPTION: the checker passes the three floors
    saida=$(sh "$verificador" "$tmp/libbase.a" "$tmp/libmeio.a" "$tmp/libtopo.a" 2>&1) ||
        { echo "FAIL: $1:"; echo "$saida"; falhas=$((falhas + 1)); return; }
    echo "ok: $1"
}

espera() {  # espera STATUS PATTERN DESCRIPTION
    saida=$(sh "$verificador" "$tmp/libbase.a" "$tmp/libmeio.a" "$tmp/libtopo.a" 2>&1); status=$?
    if [ "$status" -ne "$1" ] || ! printf '%s\n' "$saida" | grep -q -- "$2"; then
        echo "FAIL: $3 (status $status, wanted $1 and \"$2\"):"; printf '%s\n' "$saida"
        falhas=$((falhas + 1))
    else
        echo "ok: $3"
    fi
}

andares
aceita 'sound floors'

andares
biblioteca base 'int topo();
int base() { return topo(); }'
espera 1 '^libbase.a\[base.o\]: calls topo() (floor libtopo.a)$' 'bottom floor calling the top one'

andares
biblioteca meio 'extern int contador;
int meio() { return contador; }'
biblioteca topo 'int contador = 3;
int topo() { return 1; }'
espera 1 '^libmeio.a\[meio.o\]: calls contador (floor libtopo.a)$' 'a variable of the floor above'

andares
biblioteca meio 'int nenhum();
int meio() { return nenhum(); }'
aceita 'a routine no floor defines is no upward call'

andares
saida=$(sh "$verificador" "$tmp/libbase.a" "$tmp/nenhuma.a" 2>&1); status=$?
if [ "$status" -ne 2 ] || ! printf '%s\n' "$saida" | grep -q 'cannot read'; then
    echo "FAIL: missing library (status $status):"; echo "$saida"; falhas=$((falhas + 1))
else
    echo "ok: missing library"
fi

[ "$falhas" -eq 0 ] || { echo "$falhas failure(s)"; exit 1; }
echo "all checks passed"

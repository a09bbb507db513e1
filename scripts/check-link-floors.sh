#!/bin/sh
# Checks that no floor's library calls a routine of a floor above it: each
# symbol a floor's objects leave undefined must be defined on that floor or
# below, or by no floor at all (the C++ library, Qt, the system).
# Usage: check-link-floors.sh LIB...   (the floors' static libraries, bottom first)
# Prints one line per upward reference: "LIB[OBJECT]: calls SYMBOL (floor LIB)".
set -eu
[ $# -gt 0 ] || { echo "check-link-floors: no libraries given" >&2; exit 2; }
command -v nm >/dev/null || { echo "check-link-floors: nm not found" >&2; exit 2; }
tmp=$(mktemp -d) || exit 2
trap 'rm -rf "$tmp"' EXIT

# One line per symbol: "D FLOOR SYMBOL" for each one a floor defines (weak and
# common ones included), "U FLOOR OBJECT SYMBOL" for each one it leaves open.
andar=0
for lib in "$@"; do
    [ -r "$lib" ] || { echo "check-link-floors: cannot read $lib" >&2; exit 2; }
    andar=$((andar + 1))
    nome=$(basename "$lib")
    # POSIX format with the archive named: "lib.a[obj.o]: SYMBOL TYPE ..."
    nm -A -P -g "$lib" 2>"$tmp/erro" >"$tmp/nm" ||
        { echo "check-link-floors: nm failed on $lib:" >&2; cat "$tmp/erro" >&2; exit 2; }
    awk -v andar="$andar" -v nome="$nome" '
        NF < 3 { next }
        {
            objeto = $1; sub(/:$/, "", objeto); sub(/^.*\[/, "", objeto); sub(/\]$/, "", objeto)
            if ($3 == "U") print "U", andar, nome "[" objeto "]", $2
            else if ($3 != "w" && $3 != "v") print "D", andar, nome, $2
        }' "$tmp/nm" >>"$tmp/simbolos"
done
[ -s "$tmp/simbolos" ] || { echo "check-link-floors: the libraries hold no symbols" >&2; exit 2; }

# The definitions are read first, so each open symbol is judged against the
# lowest floor that defines it.
sort -k1,1 -s "$tmp/simbolos" | awk '
    $1 == "D" { if (!($4 in mais_baixo) || $2 < mais_baixo[$4]) { mais_baixo[$4] = $2; dono[$4] = $3 }; next }
    $1 == "U" && ($4 in mais_baixo) && mais_baixo[$4] > $2 {
        print $3 ": calls " $4 " (floor " dono[$4] ")"; falhas++
    }
    END { exit falhas > 0 }' >"$tmp/subidas" && exit 0

# Demangled where c++filt is at hand, so the lines name the routines.
if command -v c++filt >/dev/null; then
    c++filt <"$tmp/subidas" | sort -u
else
    sort -u "$tmp/subidas"
fi
echo "check-link-floors: $(sort -u "$tmp/subidas" | wc -l | tr -d ' ') call(s) from a floor to one above it; reach up through a hook the wiring connects" >&2
exit 1

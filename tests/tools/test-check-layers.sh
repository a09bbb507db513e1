#!/bin/sh
# Tests scripts/check-layers.sh on small temporary trees: a sound tree passes;
# an include from a floor to a higher one, a Qt include above the platform and
# a folder on no floor each fail and name the file and line; a sub-folder of
# the bottom floor may be a floor of its own higher up, with Qt.
set -u
verificador=$(cd "$(dirname "$0")/../../scripts" && pwd)/check-layers.sh
tmp=$(mktemp -d) || exit 2
trap 'rm -rf "$tmp"' EXIT
falhas=0

arvore() {  # a sound tree of three floors, a sub-folder on its own floor
    rm -rf "$tmp/a" && mkdir -p "$tmp/a/scripts" "$tmp/a/base" "$tmp/a/meio/sub" "$tmp/a/topo" "$tmp/a/tests"
    cat > "$tmp/a/scripts/layers.txt" <<'L'
# comment
base:  base
meio:  meio
sub:   meio/sub
topo:  topo
L
    printf '#pragma once\n#include <QWidget>\n' > "$tmp/a/base/b.h"
    printf '#include "base/b.h"\n#include "m.h"\n' > "$tmp/a/meio/m.cpp"
    printf '#pragma once\n' > "$tmp/a/meio/m.h"
    printf '#include "meio/m.h"\n#include "base/b.h"\n#include <vector>\n' > "$tmp/a/meio/sub/s.cpp"
    printf '#include "meio/sub/s.h"\n#include "topo/t.h"\n' > "$tmp/a/topo/t.cpp"
    printf '#pragma once\n' > "$tmp/a/topo/t.h"
    printf '#include "topo/t.h"\n' > "$tmp/a/tests/t.cpp"   # tests may include anything
}

espera() {  # espera STATUS PATTERN DESCRIPTION: runs the checker on the tree
    saida=$(sh "$verificador" "$tmp/a" 2>&1); status=$?
    if [ "$status" -ne "$1" ] || ! printf '%s\n' "$saida" | grep -q -- "$2"; then
        echo "FAIL: $3 (status $status, wanted $1 and \"$2\"):"; printf '%s\n' "$saida"
        falhas=$((falhas + 1))
    else
        echo "ok: $3"
    fi
}

arvore
saida=$(sh "$verificador" "$tmp/a" 2>&1) || { echo "FAIL: sound tree rejected:"; echo "$saida"; falhas=$((falhas + 1)); }

arvore
printf '#include "base/b.h"\n#include "meio/sub/s.h"\n' > "$tmp/a/meio/m2.cpp"
espera 1 '^meio/m2.cpp:2: ' 'include of a sub-folder on a higher floor'

arvore
printf '#pragma once\n\n#include "topo/t.h"\n' >> "$tmp/a/base/b.h"
espera 1 '^base/b.h:5: ' 'header including the top floor'

arvore
printf '#include "../topo/t.h"\n' > "$tmp/a/meio/r.cpp"
printf '#include "t.h"\n' > "$tmp/a/topo/u.cpp"
espera 1 '^meio/r.cpp:1: ' 'relative include going up'

arvore
printf '#include <QtWidgets/QLabel>\n' > "$tmp/a/meio/q.cpp"
espera 1 '^meio/q.cpp:1: includes Qt' 'Qt outside the platform floor'

arvore
mkdir "$tmp/a/solta" && printf '\n' > "$tmp/a/solta/x.cpp"
espera 1 '^solta/x.cpp: folder on no floor' 'folder on no floor'

arvore
printf 'base: topo\n' >> "$tmp/a/scripts/layers.txt"
espera 2 'topo is on two floors' 'folder on two floors'

arvore
printf 'par: par\n' >> "$tmp/a/scripts/layers.txt"
sed -i 's/^par: par$//; s/^topo:  topo$/topo:  topo par/' "$tmp/a/scripts/layers.txt"
mkdir "$tmp/a/par" && printf '#pragma once\n#include "topo/t.h"\n' > "$tmp/a/par/p.h"
printf '#include "par/p.h"\n' > "$tmp/a/topo/v.cpp"
espera 1 'include cycle between top folders: par -> topo -> par' 'include cycle between two top folders of one floor'

sobre() {  # the sound tree with a floor under base/ just below the top one
    arvore
    sed -i 's/^topo:  topo$/jan:   base\/jan\ntopo:  topo/' "$tmp/a/scripts/layers.txt"
    mkdir -p "$tmp/a/base/jan"
    printf '#pragma once\n#include <QWidget>\n#include "base/b.h"\n#include "meio/m.h"\n' > "$tmp/a/base/jan/j.h"
    printf '#include "base/jan/j.h"\n' > "$tmp/a/topo/w.cpp"
}

sobre
saida=$(sh "$verificador" "$tmp/a" 2>&1) &&
    echo "ok: a sub-folder floor above the floors between, with Qt and no cycle through its top folder" ||
    { echo "FAIL: sub-folder floor rejected:"; echo "$saida"; falhas=$((falhas + 1)); }

sobre
printf '#include "base/jan/j.h"\n' > "$tmp/a/meio/w.cpp"
espera 1 '^meio/w.cpp:1: meio (floor 2, meio) includes base/jan/j.h (floor 4, jan)' 'include of a sub-folder floor from below it'

sobre
printf '#include "jan/j.h"\n' > "$tmp/a/base/w.cpp"
espera 1 '^base/w.cpp:1: base (floor 1, base) includes base/jan/j.h' 'the top folder including its own sub-folder floor'

[ "$falhas" -eq 0 ] || { echo "$falhas failure(s)"; exit 1; }

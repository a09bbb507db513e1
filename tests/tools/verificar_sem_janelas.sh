#!/bin/sh
# A program holds no routine of the window floors: every routine and object
# the libraries given after it define (global, not weak) is looked for among
# what the program defines; any found means an object of those libraries was
# linked into the program, and is named.
#   verificar_sem_janelas.sh PROGRAM LIBRARY...
set -eu
programa=$1
shift
pasta=$(mktemp -d)
trap 'rm -rf "$pasta"' EXIT
nm --defined-only "$programa" | awk 'NF == 3 && $2 ~ /^[TDBR]$/ { print $3 }' | sort -u > "$pasta/programa"
for biblioteca in "$@"; do
  nm --defined-only "$biblioteca" | awk 'NF == 3 && $2 ~ /^[TDBR]$/ { print $3 }'
done | sort -u > "$pasta/bibliotecas"
if [ ! -s "$pasta/programa" ] || [ ! -s "$pasta/bibliotecas" ]; then
  echo "$programa or the libraries define nothing: nothing to compare" >&2
  exit 2
fi
comm -12 "$pasta/programa" "$pasta/bibliotecas" > "$pasta/achados"
if [ -s "$pasta/achados" ]; then
  echo "$programa holds $(wc -l < "$pasta/achados") routines of $*, such as:" >&2
  head -n 10 "$pasta/achados" | c++filt >&2
  exit 1
fi
echo "$programa holds no routine of $*"

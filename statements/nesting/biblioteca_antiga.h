// The profile libraries of the older form: an index file ".IPF" and a points
// file ".PPF" side by side in the DB folder, read into a profile bank and
// converted into profile bank files.
#pragma once
#include <cstdint>
#include <string>

#include "statements/nesting/banco_perfis.h"

// Index record: a 20-character name, the first point record and the count of
// point records after it (little-endian 16-bit integers). Record 1 is the
// header: its first-point field holds the number of records of the file.
inline constexpr size_t bytesRegistroIndiceBiblioteca = 24;
// Point record: the element kind (16-bit), three geometry values and the end
// point (Doubles).
inline constexpr size_t bytesRegistroPontoBiblioteca = 42;

// Reads the library `nome` (with or without folder and extension; `tipo` 0,
// the only form there is) from the DB folder into `banco`: one entry per run
// of index records of one name, its elements named "PF" and the record's
// number less one. False when the name is empty, a file is missing, the
// header gives fewer than two records, or the files do not hold what the
// index says (a record past a file's end, a kind that is no element, a value
// that is no number); `motivo` then says why, and `banco` is left untouched.
bool importarBibliotecaAntiga(std::string& nome, int32_t& tipo, BancoPerfis& banco, std::string& motivo);

// Converts every ".IPF" library of the DB folder: each one read becomes a
// profile bank file of its name (".kgf"; a name already taken gets "_2",
// "_3", ... so that no stored bank is replaced) and its two old files go.
// A library that cannot be read is named in a message (2203) and its index
// file renamed to end in ".bad", so that it is not offered again and nothing
// of it is lost. Returns the number of libraries converted.
int32_t importarBibliotecasPendentes();

// The recent program files: eight stored values, newest first, kept in the
// per-user store so that they survive the session, and the menus fed from it.
#pragma once
#include <string>

#include "windows/editor/regras_editor.h"

// The stored values (index 0 the newest; "" an empty value).
ListaRecentes lerArquivosRecentes();
// Puts `nome` at the top of the stored list (nothing is written when it is
// already first) and refreshes the menus.
void gravarArquivoRecente(const std::string& nome);
// Takes `nome` out of the stored list and refreshes the menus: only for an
// untitled program whose file was discarded. Every other entry stays, also
// when its file is gone (choosing it says so).
void retirarArquivoRecente(const std::string& nome);

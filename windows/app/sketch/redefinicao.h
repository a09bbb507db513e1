// Redefinition of an object: the dialog of the program line that defined it
// opened again with the line's values, the line rewritten in place and the
// whole program run again, so that everything built on the object follows.
#pragma once
#include "windows/app/main/estado_janela.h"
#include <cstdint>
#include <string>
#include <vector>

// A variable node selected in the tree opens the variables window; true
// when it did.
bool editarVariavelSelecionada(EstadoJanela& estado);

// Redefines the object of the node selected in the document tree
// (`daBarra` 0) or the last statement of the program (`daBarra` non-zero,
// the modify palette's key). A kind or root node opens the settings on its
// tab, a layer node makes its layer current, a variable node opens the
// variables window. Always 0.
int32_t redefinirNoSelecionado(EstadoJanela& estado, int32_t daBarra);

// Program line `numLinha` joined with the lines that continue it (a
// statement ending in "+"), blanks removed, followed by its comment. When
// lines were joined the joined statement takes line `numLinha` and the
// continuation lines leave the program, so the program stays whole whatever
// the edit does next.
std::string juntarLinhasContinuadas(int32_t numLinha);

// How an edit of a statement ended.
enum class ResultadoRedefinicao {
    reescrita,  // the line was rewritten
    cancelada,  // the user left the dialog, or the statement has no dialog
    recusada,   // the new text failed when tried; the failure was reported
};

// The edits of a point, line or circle statement of line `numLinha`: the
// table of construction `codigo` shown with `partes` (part 0 the name, then
// the arguments as written), the statement composed again and, followed by
// `comentario`, written in place of the line. Points and circles are tried
// first (executed without being stored). A code without a table edits the
// statement's text (`instrucao`, the joined text without its comment).
ResultadoRedefinicao redefinirPonto(EstadoJanela& estado, int32_t numLinha, const std::string& codigo, std::vector<std::string>& partes,
                                    const std::string& comentario, const std::string& instrucao);
ResultadoRedefinicao redefinirReta(EstadoJanela& estado, int32_t numLinha, const std::string& codigo, std::vector<std::string>& partes,
                                   const std::string& comentario, const std::string& instrucao);
ResultadoRedefinicao redefinirCirculo(EstadoJanela& estado, int32_t numLinha, const std::string& codigo, std::vector<std::string>& partes,
                                      const std::string& comentario, const std::string& instrucao);

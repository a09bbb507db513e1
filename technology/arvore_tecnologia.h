// The document tree's nodes of the cutting statements: the statements of the
// sheet, parts and tools under "tec", cuts and moves under their tool's node.
#pragma once
#include <string>

// Numbers the technology line just handled (contadorInstrucoesTecnologia)
// and gives it its node: key "t" and that number, text `texto` (the line's
// first argument as written), icon by the statement word `palavra` (the
// first argument's upper-cased name), or "barrado" for a switched-off line;
// Tag "t" and the program line's number; the node and up to three of its
// ancestors checked; chaveUltimoNo the new key. A tool statement's key
// becomes chaveNoFerramenta. A word of no tree group, or a cut or move
// before any tool, is numbered but gets no node; without a document tree
// only the numbering and the keys are kept.
void obterIconeLinhaTecnologia(const std::string& palavra, const std::string& texto);


// The document tree's nodes of the cutting lines: the statements of the
// sheet, parts and tools under "tec", cuts and moves under their tool's node;
// the cutting line as the interpreter hands it over, run and then numbered.
#pragma once
#include <cstdint>
#include <string>

#include "language/modo_linha.h"
#include "texts/codigo_mensagem.h"
#include "vocabulary/token.h"

// Numbers the technology line just handled (contadorInstrucoesTecnologia)
// and gives it its node: key "t" and that number, text `texto` (the line's
// first argument as written), icon by the statement word `palavra` (the
// first argument's upper-cased name), or "barrado" for a switched-off line;
// Tag "t" and the program line's number; the node and up to three of its
// ancestors checked; chaveUltimoNo the new key. A tool statement's key
// becomes chaveNoFerramenta. A word of no tree group, or a cut or move
// before any tool, is numbered but gets no node; without a document tree
// only the numbering and the keys are kept. With `comNo` false the line is
// numbered and gets no node (a chain's cuts after its first).
void obterIconeLinhaTecnologia(const std::string& palavra, const std::string& texto, bool comNo = true);


// A cutting line as the interpreter hands it over: the ISO import (ISOPF) is
// run by the import and takes no number; any other line is run by executarTecnologia,
// then, when it did its work, numbered and given its node, named by the
// line's own first argument (the run may rewrite the statement). A
// switched-off line is not run but numbered all the same. Lines that end or
// hand over their work take no number: the process statement (no word), the
// end statement outside a macro file, the post-processor call, and a chain
// cut, whose cuts are numbered each, the first of them alone given a node
// (the chain line's), so that the chain's one program line shows once.
CodigoMensagem executarLinhaTecnologia(LinhaPrograma& linha, ModoLinha modo);

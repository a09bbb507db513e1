// The cursor tool that shows where a part may not go: over the sheet's
// margin, a part definition or a placed part the pointer turns "forbidden"
// and the spot is marked; elsewhere it is the pencil.
#pragma once

struct InteracaoCroqui;

// True while the tool waits; the sketch's mouse moves then test the cursor.
extern bool testeAreasEmCurso;

// The tool: waits until a click or ESC on the sketch ends it, the pointer
// following the areas under it meanwhile; the pencil afterwards. The wait
// and its end are the tool record `interacao`, handed by the caller.
void testarAreasSobCursor(InteracaoCroqui& interacao);
// The test at the cursor point (`cursorElementos` entry 0): the pointer and
// the mark.
void testarAreasNoCursor();

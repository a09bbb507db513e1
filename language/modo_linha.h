// The modes of a line handed to the interpreter: stored in the program text
// or only run.
#pragma once
#include <cstdint>

// How executarLinha treats a line: whether it joins the program text. Only
// store or not counts to the interpreter; the statement handlers are handed
// the mode (ManipuladorInstrucao, language/despacho.h), and the two store
// values stay apart for the callers that tell them apart.
enum class ModoLinha : int32_t {
    // Stored after it succeeds, outside a run: a typed line, a line a dialog composed.
    gravar = -1,
    // Run only: a line a statement, a run, EXEC or MACRO executes on its own
    // behalf, or a trial of a changed line.
    executar = 0,
    // Stored as gravar is: the value the sketch's commands and the interactive
    // placement hand on.
    gravarComando = 1,
};

// The mode a handler was handed, back as the mode of the lines it runs.
inline ModoLinha modoDaLinha(int32_t modo) { return static_cast<ModoLinha>(modo); }

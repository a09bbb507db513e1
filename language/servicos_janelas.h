// What the interpreter needs around a line beyond the language itself: the
// existence test of a numbered object, the layer state store mode keeps, and
// the hooks through which it asks the sketch, the program editor, the file
// dialog and the main window (all on the windows floor) for their part.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "vocabulary/token.h"

// True when object |numero| of the kind named by the keyword (P, L, C, PF, the
// set keyword) exists and is in use, read from its table (a profile from 0:
// profile 0 exists only when entry 0 holds elements, which no store does).
bool existeElemento(const std::string& palavra, int32_t numero);

// ---- The layer state of store mode and the sketch's part after a line ----

// The layer of the last layer statement written; store mode writes a layer
// statement when the current layer differs. Written by the layer statement.
extern int32_t layerDaUltimaLinha;
// True (default): after every stored line the current layer is made visible,
// the layer tree refreshed and the sketch redrawn. The reset sets it again.
extern bool redesenharAposLinha;

// What the interpreter and the statements ask of the sketch (a statement that
// changed stored elements in place redraws the whole sketch). Unconnected:
// nothing to draw on, so nothing happens.
namespace servicosEsboco {
extern std::function<void()> redesenhar;                        // full redraw
extern std::function<void()> atualizarSuperficie;               // the drawing surface refreshes itself
extern std::function<void(int32_t layer)> atualizarArvoreLayers;  // -1 only refreshes
extern std::function<void()> iniciarCronometro;                 // the "'<" comment
extern std::function<void()> mostrarTempoDecorrido;             // the "'>" comment
}  // namespace servicosEsboco

// What the interpreter asks of the program editor, the file dialog and the
// main window (a stored line reaches the editor as a publication, see
// language/publicacao_linhas.h). Connected by the wiring at start-up;
// unconnected (no windows), no box takes the focus and no program file is
// there to be read-only.
namespace servicosJanelas {
extern std::function<void()> focarTeclado;  // the keyboard box takes the focus back
// True, after reporting it (message 607), when the program file may not be
// written: a line that would be stored is then refused before it runs.
extern std::function<bool()> recusarGravacaoSomenteLeitura;
// The session's current program file and drawing file, as the file dialog
// keeps them; unconnected, "" (no file yet).
extern std::function<std::string()> nomePrograma;
extern std::function<std::string()> nomeDesenho;
// Opens (true) or closes (false) a group of stored lines that the program
// file saves once, when the last group closes; unconnected, every line is
// saved as it is stored.
extern std::function<void(bool abrir)> agruparGravacao;
// Opens (true) or closes (false) a batch of stored lines whose text joins
// the program editor in one go when the last batch closes; unconnected, each
// line joins it as it is stored.
extern std::function<void(bool abrir)> agruparTexto;
// Saves at once the lines an open group holds back, before the program ends
// in the middle of a group (the end statement); unconnected, nothing waits.
extern std::function<void()> gravarLinhasPendentes;
}  // namespace servicosJanelas

// While one of these lives, the lines a statement stores are saved together
// once (an import storing many statements writes the file once, not per line).
// While one is alive, the lines a statement runs and stores are not checked
// one by one against a read-only program: the statement checked it once for
// all of them. An import of a million lines would otherwise ask the file
// system a million times, and refuse each line with a message of its own.
// Written only by the constructor and destructor; read by the line runner.
class SomenteLeituraVerificada {
public:
    SomenteLeituraVerificada() { ++ativas; }
    ~SomenteLeituraVerificada() { --ativas; }
    SomenteLeituraVerificada(const SomenteLeituraVerificada&) = delete;
    SomenteLeituraVerificada& operator=(const SomenteLeituraVerificada&) = delete;
    static inline int32_t ativas = 0;
};

class GrupoDeGravacao {
public:
    GrupoDeGravacao() {
        if (servicosJanelas::agruparGravacao) servicosJanelas::agruparGravacao(true);
    }
    ~GrupoDeGravacao() {
        if (servicosJanelas::agruparGravacao) servicosJanelas::agruparGravacao(false);
    }
    GrupoDeGravacao(const GrupoDeGravacao&) = delete;
    GrupoDeGravacao& operator=(const GrupoDeGravacao&) = delete;
};

// While one lives, the lines stored join the program editor's text together,
// once (an import of many statements changes the editor's text once).
class LoteDeTexto {
public:
    LoteDeTexto() {
        if (servicosJanelas::agruparTexto) servicosJanelas::agruparTexto(true);
    }
    ~LoteDeTexto() {
        if (servicosJanelas::agruparTexto) servicosJanelas::agruparTexto(false);
    }
    LoteDeTexto(const LoteDeTexto&) = delete;
    LoteDeTexto& operator=(const LoteDeTexto&) = delete;
};

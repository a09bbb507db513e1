// The apply statement APLICA / PUT expanded into one repetition line per
// position, and the deletion of nesting placements (DEL, APL n) with the
// placement bookkeeping of a deleted profile.
#pragma once
#include <cstdint>
#include <string>

#include "texts/codigo_mensagem.h"

#include "vocabulary/token.h"
#include "model/elemento.h"
#include "model/peca.h"
#include "model/perfil.h"

// The shared apply state: the geometry a placement carries and its
// parameters. Written by prepararGeometriaAplicada; emptied when the tool
// that prepared it ends.
struct EstadoAplicacao {
    std::string posicaoAplicacao;     // the position text of the placement
    double escalaAplicacao = 1;
    double anguloAplicacao = 0;       // radians
    int32_t espelharXAplicacao = 1;   // 1, or -1 to mirror
    int32_t espelharYAplicacao = 1;
    // The turning keys' step, radians; 999999 until a placing tool takes it
    // from the settings' angle step (the new-session reset puts it back).
    double passoAnguloAplicacao = 999999;
    // The keys' steps in X and Y, millimetres; 0 until taken from the
    // settings' X grid step.
    double passoXAplicacao = 0;
    double passoYAplicacao = 0;
    // The collision test's tolerance, millimetres.
    double toleranciaColisao = 0.1;
    // -1: an applied bank profile is written as geometry statements (its
    // apply statement gets the explode word and is not stored).
    int32_t expandirAplicacao = 0;
    // -1: an applied bank profile makes only its elements, no profile.
    int32_t naoGerarPfAplicacao = 0;
    // The interactive nesting's move (0) or apply choice.
    int32_t modoMoverAplicar = 0;
    Perfil perfilAplicado;            // the composite; `nome` holds the object list
    std::string palavraAplicacao;     // the placement statement's keyword
    std::string textoAplicacao;       // its second word, by keyword
};
extern EstadoAplicacao estadoAplicacao;
// -1: the external nesting fills the whole sheet; kept for the session.
extern int32_t preencherChapaAplicacao;
// The applied geometry turned, scaled and mirrored by the apply parameters:
// what hangs on the cursor while a placement waits for its point.
extern Perfil perfilEmMovimento;

// The objects of a placement or repetition line gathered into one composite
// profile: every P, L, C, PF, CONJ / SET named after the first option word
// (SCA, A, AI, DX, DY, NX, NY, DA, AP, RP, MRG, NR, EX, EY, CANC), in token
// order. A profile's elements are labelled with its key (PF12) and carry its
// order value as their definition text; its auxiliary elements go beside
// them at the same index, labelled with its flags. A set's points carry the
// set's name, single elements their own. A profile named negative is taken
// clockwise (reversed when its area is positive), mirrored or not; `offset` not 0
// replaces each profile by its parallel. The whole is moved so that
// `referencia` lies at the origin, then scaled (SCA), mirrored (EX, EY) and
// turned (A; not with `girar` false, for a caller that turns each copy
// itself); a single mirror reverses each profile back to its own sense.
// With `soFechados` only the closed profiles are replaced by their parallel.
void lerOpcoesAplicarPerfil(Perfil& composto, const Elemento& referencia, const LinhaPrograma& linha,
                            double offset, bool girar = true, bool soFechados = false);

// The profiles of a composite, one sub-profile for each run of elements
// whose label begins with the profile word (labels compared exactly), each
// with the order value of its first element's definition text; the part's
// position is the composite's reference point.
void separarSubperfis(GeometriaPeca& peca, const Perfil& composto);

// The applied geometry of a placement statement (NEST, APL, PFCAT or PF
// line): the composite of its objects about its centre (NEST, APL) or the
// origin, each closed profile grown by the collision margin of the sheet
// (`estadoCorte.margemColisao`, when not 0), kept in `estadoAplicacao`, and
// the geometry at the cursor brought up to date. An empty text does nothing.
void prepararGeometriaAplicada(const std::string& texto);
// `perfilEmMovimento` from the applied geometry and the apply parameters;
// while a part is nested by hand also the part the collision tests move
// (`pecaEncaixeAtual`).
void atualizarPecaEncaixe();
// Empties the geometry at the cursor (the placing tool has ended).
void esvaziarGeometriaAplicada();

// APLICA / PUT, object, then P n and CONJ n (the positions, in order), SCA,
// A (start angle, degrees), AI (angle step, degrees) and further PF n: one
// REPGEO line per position, run without storing, each placing the object
// with its own origin at the position. The result of the first failing line,
// else 0; message 2204.4 and 1 when no position is given.
CodigoMensagem montarComandoAplicarPerfil(LinhaPrograma& linha);

// Deletes every profile of placement n (as it stands when the deletion
// starts) and empties the placement; numbers beyond the table are ignored.
void cancelarColocacao(int32_t numero);

// The placement bookkeeping of a profile just deleted: the placement that
// holds it loses it and is rebuilt, and its part's placed count becomes the
// copies still on the sheet.
void retirarPerfilDaColocacao(const Perfil& perfil);

// The APLICA / PUT statement: a second word SUP / SUR does nothing here;
// every other line goes to the apply-profile statement of the banks.
CodigoMensagem executarAPLICA(LinhaPrograma& linha);

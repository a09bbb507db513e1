// The dialog commands of the Profiles bar and of the profile-operations bar:
// scale, fillet, chamfer, entry, angle, cylinder, stop points, synchronism
// points, two profiles, adjust, attributes, linked repetition, the
// barycentres and the disassembly of a profile, each composing its statement
// from the parameter panel's answers and storing it; and the edit entries
// that open the entry, addition, repetition and cylinder dialogs again from
// a stored line.
#pragma once
#include "windows/app/main/estado_janela.h"
#include <cstdint>
#include <string>
#include <vector>

#include "texts/codigo_mensagem.h"

// The Profiles bar's key `chave` (the commands of this file); false when the
// key is none of them.
bool executarMenuPerfis(EstadoJanela& estado, const std::string& chave);
// The profile-operations bar's key `chave` (the commands of this file);
// false when the key is none of them.
bool executarMenuAtributos(EstadoJanela& estado, const std::string& chave);

// Scale: the dialog until it is cancelled or its statement succeeds; a
// dialog without anything to scale or without a factor says "Syntax error."
// and comes back.
void montarComandoPFESC(EstadoJanela& estado);
// Fillet and chamfer: the values once, then one statement per picked
// profile (every corner of it) until a pick is cancelled.
void montarComandoLRR(EstadoJanela& estado);
void montarComandoPFCH(EstadoJanela& estado);

// The entry dialog's answers kept from one use to the next (21 texts).
extern std::vector<std::string> respostasEntradaPerfil;
// The entry statement from the dialog's answers (answer 0 its name).
bool montarLinhaEPF(std::string& texto, const std::vector<std::string>& respostas);
// Entry in profile: the dialog again after every statement until cancelled.
void montarComandoEPF(EstadoJanela& estado);
// Entry statement `texto` (without its comment) put back into the dialog;
// true and the statement composed from the confirmed dialog in `novo`.
bool editarLinhaEPF(EstadoJanela& estado, const std::string& texto, std::string& novo);
// True when `texto` (without its comment) is a profile entry statement.
bool ehLinhaEntrada(const std::string& texto);

// Profile angle: asks for the part statement first when no sheet thickness
// is known; the dialog comes back while its statement fails.
void montarComandoPFANG(EstadoJanela& estado);
// Profile attributes: the dialog once, its statement stored.
void montarComandoATRPF(EstadoJanela& estado);

// Addition statement `texto` (without its comment) put back into its
// dialog; true and the statement composed from the confirmed dialog in `novo`.
bool editarLinhaPFSUM(EstadoJanela& estado, const std::string& texto, std::string& novo);
// True when `texto` (without its comment) is a profile addition (SUM) line.
bool ehLinhaSoma(const std::string& texto);

// Linked repetition: the statement from the answers (the dialog shown first
// unless `respondido`); false when the dialog was cancelled.
bool montarLinhaPFREP(EstadoJanela& estado, std::vector<std::string>& respostas, std::string& texto, bool respondido);
// The dialog and its statement stored; the statement's result, or 0 when
// the dialog was cancelled.
CodigoMensagem pedirParametrosPFREP(EstadoJanela& estado);
// True when `texto` (without its comment) is a profile repetition line (the
// shape keyword REP, or an element list with a number of copies RP).
bool ehLinhaRepeticao(const std::string& texto);
// Repetition statement `texto` put back into its dialog; true and the
// statement composed from the confirmed dialog in `novo`, under the line's
// own profile number and in the line's form.
bool editarLinhaPFREP(EstadoJanela& estado, const std::string& texto, std::string& novo);

// Cylinder (inclined hole): says "Part thickness missing." without a sheet
// thickness; otherwise the dialog once, its statement stored.
void montarComandoCIL(EstadoJanela& estado);
// True when `texto` (without its comment) is a cylinder (CIL) line.
bool ehLinhaCIL(const std::string& texto);
// Cylinder statement `texto` put back into its dialog; true and the
// statement composed from the confirmed dialog in `novo`, under the line's
// own profile number.
bool editarLinhaCIL(EstadoJanela& estado, const std::string& texto, std::string& novo);

// Geometry repetition: the NEST statement from the answers (the dialog shown
// first unless `respondido`); false when the dialog was cancelled.
bool montarLinhaREPGEO(EstadoJanela& estado, std::vector<std::string>& respostas, std::string& texto, bool respondido);
CodigoMensagem pedirParametrosREPGEO(EstadoJanela& estado);

// Stop points: the dialog until it is cancelled or its statement succeeds.
void pedirParametrosPFSTOP(EstadoJanela& estado);
// Synchronism points on profiles: the dialog ("Eliminate" ticked at first)
// until it is cancelled or its statement succeeds.
void pedirParametrosPFSINC(EstadoJanela& estado);
// A profile from two profiles, under the first free number: the dialog
// ("Point to point" ticked at first) until it is cancelled or its statement
// succeeds.
void pedirParametrosDoisPerfis(EstadoJanela& estado);
// Stop-point, synchronism-point and two-profile statements `texto` (without
// their comments) put back into their dialogs; true and the statement
// composed from the confirmed dialog in `novo` (the two-profile line under
// its own number).
bool ehLinhaPFSTOP(const std::string& texto);
bool editarLinhaPFSTOP(EstadoJanela& estado, const std::string& texto, std::string& novo);
bool ehLinhaPFSINC(const std::string& texto);
bool editarLinhaPFSINC(EstadoJanela& estado, const std::string& texto, std::string& novo);
bool ehLinhaDoisPerfis(const std::string& texto);
bool editarLinhaDoisPerfis(EstadoJanela& estado, const std::string& texto, std::string& novo);
// Adjust: one statement per picked profile until a pick is cancelled.
void ajustarPerfisSelecionados(EstadoJanela& estado);

// The area ("r11") or perimeter ("r12") barycentre of the listed profiles
// (the islands turned) as a new point, stored once.
void pedirParametrosPFPFI(EstadoJanela& estado, const std::string& chave);
// A picked profile turned into loose elements, the profile deleted.
void desconstruirPerfilInterativo(EstadoJanela& estado);

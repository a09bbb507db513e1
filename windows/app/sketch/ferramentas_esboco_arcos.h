// The arc and circle definition editors: one parameter table per
// construction code, filled from an existing statement's parts and turned
// back into the statement's text. They ask for no pick and execute nothing;
// the caller tries the text and stores it.
#pragma once
#include "windows/app/main/estado_janela.h"
#include <string>
#include <vector>

// Each editor shows its table with `respostas` as the defaults (slot 0 the
// element's name, slot k row k) and, when the user confirms with every
// required answer given, writes the new statement into `texto` and returns
// true. Cancelled or short of a required answer: false, `texto` untouched.
bool montarArcoCCD(EstadoJanela& estado, std::vector<std::string>& respostas, std::string& texto);   // parallel arc
bool montarArcoCXYR(EstadoJanela& estado, std::vector<std::string>& respostas, std::string& texto);  // centre and radius
bool montarArcoCPR(EstadoJanela& estado, std::vector<std::string>& respostas, std::string& texto);   // centre point and radius
bool montarArcoCEER(EstadoJanela& estado, std::vector<std::string>& respostas, std::string& texto);  // tangent to two, radius
bool montarArcoCEEE(EstadoJanela& estado, std::vector<std::string>& respostas, std::string& texto);  // tangent to three
bool montarArcoCPE(EstadoJanela& estado, std::vector<std::string>& respostas, std::string& texto);   // centre and a third element

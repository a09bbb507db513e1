// The nesting summary of the current sheet: its area, the area of the parts
// placed on it, the material use, the cut length and time, and the weights of
// the sheet and the parts.
#pragma once
#include <array>
#include <cstdint>
#include <string>

// The summary's eight rows, label and value: 0 sheet (m²), 1 parts (m²),
// 2 use (%), 3 cut (m), 4 time (hh:mm), 5 specific weight (kg/m²), 6 sheet
// weight (kg), 7 parts weight (kg).
struct InformacaoEncaixe {
    std::array<std::array<std::string, 2>, 8> linhas;
    // Rows 0 to 4 hold values: a sheet of positive area is defined.
    bool comChapa = false;
};

// Rows 0 to 4 with their values (labels only without a sheet of positive
// area); replaces the cutting time of the tool-path plot (tempoDeCorte) with
// the cut length over the feed (0 with a feed of 0). A placed part counts its outline less its holes,
// whichever way each loop runs.
InformacaoEncaixe calcularInformacaoEncaixe();
// Rows 5 to 7: the specific weight of the selected thickness and the
// weights of the sheet and the parts from the values rows 0 and 1 show.
// Without a selected thickness the three values are empty.
void completarPesosEncaixe(InformacaoEncaixe& informacao);
// The time t in hours and minutes, each of two digits ("02:15" for 135.7).
std::string formatarHorasMinutos(double t);

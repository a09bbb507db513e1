// The display switches the sketch's drawing reads: the toggle buttons of the
// display, view, picture and simulation toolbars and the colour options of the
// settings.
// The main window's buttons write them when they are pressed; until the
// window exists they keep the state the sketch starts with.
#pragma once

#include "model/opcoes_cores.h"

struct BotoesExibicao {
    bool eixos = true;               // display "r7": axes, ticks and origins
    bool grade = true;               // display "r12": the reference grid
    bool geometriaEstendida = false; // display "r13": lines across the view, arcs as circles
    bool hachuras = true;            // display "r10": hatching of profiles
    bool sentidoPerfil = true;       // display "r16": direction arrows and point marks
    bool perfilTecnologia = false;   // display "r18": technology colours
    bool detalhes = true;            // display "r19": detail insets
    bool extremidades = false;       // view "r13": end-point marks
    bool perfisNaSimulacao = true;   // simulation "r6": while a simulation runs, the document
                                     // is drawn (else the grid alone, under the simulated cut)
};
extern BotoesExibicao botoesExibicao;

// The group-colour options of the settings (`opcoesCores`) are model state
// (model/opcoes_cores.h): the DXF statement switches them on from below the
// windows.

// True while the 3D host of the main window is shown (the 2D tables are then
// drawn only in the extents pass). Written by the main window.
extern bool vista3DVisivel;

// The nesting information window: the summary of the current sheet in a grid
// of labels and values, whose first five rows are also copied into the main
// window's information grid.
#pragma once

class JanelaGrade;

JanelaGrade& janelaInfoEncaixe();
// Fills rows 0 to 4 (labels only without a sheet of positive area) and, with
// a sheet, copies them into rows 1 to 5 of the main window's information grid.
void preencherInfoEncaixe();
// Shows the window modally: the summary, the specific weight of the selected
// thickness and the two weights; ESC or OK hides it.
void mostrarInfoEncaixe();

// Connects the sketch to the hooks of the language, geometry and profiles
// that wait for it: the redraw, the layer nodes, the drawing of single
// objects and the framing of the geometry statements. Called once at start-up.
#pragma once

void ligarEsboco();

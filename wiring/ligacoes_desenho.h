// Connects the drawing to the hooks of the floors below it that wait for a
// sketch: the redraw and the surface's refresh, the view's set-up, fit and
// proportions for the display statements, the stores' sketch (single objects
// and the framing) and the cut's working marks. The drawing draws on
// whatever surface is in force, and without one only its extents pass
// works: a program without windows fits its view as the desktop does and
// draws nothing. Called once by each start-up.
#pragma once

void ligarDesenho();

// Registers the drawing as an observer of the published changes, after the
// document tree's: each line's objects drawn once as the line left them.
// Only a start-up that has a drawing surface calls it (the desktop's): a
// program without windows has none to draw on.
void observarComDesenho();

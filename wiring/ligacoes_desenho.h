// Connects the drawing to the hooks of the floors below it that wait for a
// sketch: the redraw and the surface's refresh, the view's set-up, fit and
// proportions for the display statements, the stores' sketch (single objects
// and the framing), the cut's working marks, and the drawing's observer of
// the published changes. The drawing draws on whatever surface is in force,
// and without one only its extents pass works: a program without windows
// fits its view as the desktop does and draws nothing. Called once at
// start-up, after the document tree's observer is registered.
#pragma once

void ligarDesenho();

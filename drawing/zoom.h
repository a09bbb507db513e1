// Zoom: fitting a world rectangle into the current view, zoom to the extents
// of the drawing through the extents pass, and the view history.
#pragma once

// Fits the rectangle into the current view, widened to the surface's
// proportions, with a 20 per cent margin in height.
void ampliarJanela(double x1, double y1, double x2, double y2);
// Zoom to the extents of what the redraw draws (of the marked picks when
// there are some); an empty drawing gives the window (-160, -120)-(160, 120).
// Does nothing while a run that keeps the user's view is in progress.
void enquadrarTudo();
// Pushes the current view (0 to 5) onto its five-level history.
void empilharVista();
// Goes to the previous view of the history (the five levels form a ring)
// and redraws.
void voltarVista();
// Zooms the current view by `fator` (below 1 closer, above 1 farther) about
// the pixel (x, y) of the surface, which keeps showing the same point; no
// redraw.
void ampliarNoPixel(double fator, double x, double y);
// Moves the current view so that the drawing follows the pointer by
// (dx, dy) pixels (x to the right, y downwards); no redraw.
void deslocarVistaPixels(double dx, double dy);

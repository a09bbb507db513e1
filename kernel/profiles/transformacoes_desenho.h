// The transforms that change the stored drawing as a whole, or one layer of
// it, in place: computed from the numbers handed in, on the document's
// tables, with the boxes and polygons kept up to date.
#pragma once

// The whole-drawing transforms. Each walks every geometry table of the
// document (points, lines, circles, the elements and auxiliary elements of
// every profile, the points of every set, the two elements of every
// dimension, the entry points) and changes the stored records in place; the
// profile and set boxes and the profile polygons are brought up to date and
// the element index files every slot again. Only points, lines and circles
// move: the line-like and point-like variants of profile element lists keep
// their geometry.
//
// The point (dx, dy) becomes the origin.
void moverOrigemDesenho(double dx, double dy);
// Turns everything counter-clockwise by `angulo` radians about the origin.
void girarDesenho(double angulo);
// Multiplies every coordinate and radius by `fator` (above 0).
void escalarDesenho(double fator);

// Everything on layer `camada` (the points, lines and circles in use, the
// elements of its profiles, the points of its sets) is moved so that the
// point (px, py) goes to the origin, then turned counter-clockwise by
// `angulo` radians about it. The boxes of every profile and set are brought
// up to date, and the polygons of the profiles moved. Dimensions and entry
// points stay where they are. A `camada` that is no whole number from 0 to
// 15 names no layer: nothing moves.
void transformarCamada(double camada, double angulo, double px, double py);

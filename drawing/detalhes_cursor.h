// Which detail view a sketch point falls in, as the picks and the cursor ask.
#pragma once
#include <cstdint>

// Which detail view lies at the world point (x, y): -n when it lies inside
// view n's inset or less than the pick tolerance outside its rim; +n inside
// view n's detailed region (-n there when the cursor came through an inset);
// 0 when none, while the "Details" button is up or while the insets are
// being drawn. The lowest-numbered matching view wins.
int32_t detalheNoPonto(double x, double y);

// The detail view under the cursor (`cursorElementos` element 0), signed as
// detalheNoPonto gives it; 0 while the "Details" button is up.
int32_t detalheNoCursor();

// The view records and the visible-layer mask.
#include "model/vistas.h"

std::array<Vista, 7> vistas;

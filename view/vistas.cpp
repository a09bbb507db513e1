// The view records and the visible-layer mask.
#include "view/vistas.h"

std::array<Vista, 7> vistas;

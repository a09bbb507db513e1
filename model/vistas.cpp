// The view records, the current view index and the view history.
#include "model/vistas.h"

std::array<Vista, 7> vistas;
int32_t vistaAtual = 0;
std::array<std::array<Vista, 5>, 6> historicoVistas{};
bool manterVista = false;

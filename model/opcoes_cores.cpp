// The group-colour options as the session starts.
#include "model/opcoes_cores.h"

OpcoesCores opcoesCores;

// The cutting language's state between statements (declared in estado_cl.h).
#include "statements/technology/estado_cl.h"

EstadoCorte estadoCorte;

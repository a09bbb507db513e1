// The system settings record.
#include "model/parametros_sistema.h"

ParametrosSistema parametrosSistema;

// The system settings record.
#include "settings/parametros_sistema.h"

ParametrosSistema parametrosSistema;

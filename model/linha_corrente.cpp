// The line being run.
#include "model/linha_corrente.h"

LinhaCorrente linhaCorrente;

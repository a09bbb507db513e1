// The display switches and colour options as the sketch starts.
#include "drawing/exibicao.h"

BotoesExibicao botoesExibicao;
bool vista3DVisivel = false;

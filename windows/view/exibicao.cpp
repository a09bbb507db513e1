// The display switches and colour options as the sketch starts.
#include "windows/view/exibicao.h"

BotoesExibicao botoesExibicao;
bool vista3DVisivel = false;

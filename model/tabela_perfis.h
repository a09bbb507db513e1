// The profile table: the profiles by number, holding only the numbers
// written, with a journal of the entries reached for writing since the
// journal was last taken (the copies of each part on the sheet follow the
// changes through it instead of reading the whole table after each of them).
#pragma once
#include "model/perfil.h"
#include "model/tabela_esparsa.h"

using TabelaPerfis = TabelaEsparsa<Perfil, true>;
// The polygon of each profile, under the profile's number.
using TabelaPoligonos = TabelaEsparsa<PoligonoPerfil>;

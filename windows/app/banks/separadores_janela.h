// Deleting everything the nesting or the cuts added to the program: the
// lines from the first separator comment on.
#pragma once
#include <cstdint>

// `tipo` 0 cuts the program at its first line beginning "'---" (the nesting
// applications), 1 at its first line beginning "'===" (the cuts). The whole
// program is first saved under a name the user gives; when that save is not
// made nothing changes. Then the program keeps its lines before the
// separator, is saved under its own name and run again. For `tipo` 0 layer 0
// becomes the current layer (also when no separator was found).
void apagarLinhasAposSeparador(int32_t tipo);

// Pocketing: the inside of a closed profile cleared by concentric passes,
// joined innermost first into one path stored in the element work file.
#pragma once
#include <cstdint>

// Pockets profile `perfil` (on success replaced by the number of the profile
// holding the path): the first pass at `deslocamento` (signed, right of
// travel positive), then inwards by `passo` (0 or 999999: 0.75 x the tool
// diameter) until the offset vanishes. A lead of the working copy (its entry)
// only sets where the passes begin; the lead the pocket statement asks for
// (estadoCorte.pocketEmCurso) enters the innermost pass from inside it, or is
// left out with a warning when that pass has no room for it. Message 104,
// naming the profile as the statement does, when the profile is not one
// closed contour, its first pass vanishes or a pass splits; 47 before it for
// no profile number, 2 for a profile that does not exist.
void esvaziarPocket(int32_t& perfil, double deslocamento, double passo);

// Pocketing: the inside of a closed profile cleared by concentric passes,
// joined innermost first into one path stored in the element work file.
#pragma once
#include <cstdint>

// Pockets profile `perfil` (on success replaced by the number of the profile
// holding the path): the first pass at `deslocamento` (signed, right of
// travel positive), then inwards by `passo` (0 or 999999: 0.75 x the tool
// diameter) until the offset vanishes. Message 104 when the profile is not
// one closed contour of two or more elements or a pass splits.
void esvaziarPocket(int32_t& perfil, double deslocamento, double passo);
// Connects the executor's pocketing hook.
void ligarEsvaziamento();

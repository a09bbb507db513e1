// Corner fillets and chamfers of a stored profile: the RC, RE, RI and CH
// forms of PF, at every corner or at one chosen corner.
#pragma once
#include <cstdint>

#include "texts/codigo_mensagem.h"

#include "vocabulary/token.h"
#include "model/perfil.h"

// The fillet at the corner between element `indice` and its successor (by
// the chain link): radius `re` where the corner turns with the profile
// (`sinal` its orientation, +1 for open ones), `ri` where it turns against
// it, both displaced by `d` (999999: absent). True when an arc was inserted.
bool arredondarCanto(Perfil& perfil, int32_t indice, double re, double ri, double d, int32_t sinal);
// The chamfer at the same corner, `lado1` back along the element and `lado2`
// along its successor (0 or absent: lado1). A side must be shorter than a
// whole element; a side may take all that is left of an element whose other
// end a chamfer of the same statement already cut (`elementoCortado`,
// `sucessorCortado`): the element then vanishes between the two chamfers,
// as a chamfer of half a side at both ends of it must give. True when a line
// was inserted.
bool chanfrarCanto(Perfil& perfil, int32_t indice, double lado1, double lado2, bool elementoCortado = false,
                   bool sucessorCortado = false);

// PF n, RC r | RE r | RI r | D d | E k | CH: stores profile n again when a
// corner changed. 0, or 1 after a reported failure.
CodigoMensagem arredondarCantosPerfil(LinhaPrograma& linha);

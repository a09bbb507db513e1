// The catalogue sections of rolled steel shapes (I, T and L outlines with
// rounded outer corners and inner fillets): executor, geometry builders and
// the composition of their statement from the dialog's answers.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "texts/codigo_mensagem.h"

#include "model/elemento.h"
#include "vocabulary/token.h"
#include "model/perfil.h"

// The measures of a section: signed overall base and height, the width of
// the vertical part (along the base) and the thickness of the horizontal
// parts (along the height), the outer and inner radii (absolute values are
// used) and the angle in radians, to which the current origin's angle is added.
struct MedidasSecao {
    double base = 0, altura = 0, largura = 0, espessura = 0;
    double raioExterno = 0, raioInterno = 0, angulo = 0;
};

// Each replaces the elements of `perfil` by the closed outline from the
// corner `ponto` and returns the code of its last append: 0, or 27 when the
// closing edge could not be built (its ends coincide). Nothing checks that
// the parts fit: the vertex rules are followed, self-intersecting if need be.
CodigoMensagem construirPerfilI(const Elemento& ponto, const MedidasSecao& m, Perfil& perfil);
CodigoMensagem construirPerfilT(const Elemento& ponto, const MedidasSecao& m, Perfil& perfil);
CodigoMensagem construirPerfilL(const Elemento& ponto, const MedidasSecao& m, Perfil& perfil);

// PF n, PFI | PFT | PFL, B, H, LB, [LH], [RE], [RI], [A], [P]: 0 for success;
// 1 after a reported failure; the builder's code (no message) when the
// outline cannot be closed. Nothing is stored when it fails.
CodigoMensagem executarPfCat(LinhaPrograma& linha);

// The statement of the section dialogs once answered: `coluna` 5 (PFI), 6
// (PFT) or 7 (PFL); answers B 1, H 2, LB 3, LH 4, RE 5, RI 6, A 7, point 8
// (index 0 and 20 as for every shape dialog). LH, RE, RI, A and the point
// are written only when given.
std::string comporLinhaPfCat(std::vector<std::string>& respostas, int32_t coluna);
// The answer array of a stored section line (B 1, H 2, LB 3, LH 4, RE 5,
// RI 6, A 7, point 8), as the dialog opens again with it.
std::vector<std::string> lerRespostasPfCat(const std::string& texto);

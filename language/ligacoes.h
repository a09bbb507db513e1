// Connects the services the geometry asks of the language (keyword cells, the
// current line, expressions, name prefixes, parameter validation). Called once
// at start-up, after the keyword table is built.
#pragma once

void ligarLinguagemAGeometria();

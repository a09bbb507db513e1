// Connects the services the geometry asks of the language (keyword cells, the
// current line, expressions, name prefixes, parameter validation) and the set
// table to the geometry's registry and to expressions. Called once
// at start-up, after the keyword table is built.
#pragma once

void ligarLinguagemAGeometria();

// Connects the services the stores and the statements ask of the language
// (keyword cells, the current line, expressions, name prefixes, parameter
// validation, statements in store mode, progress), the set and profile tables
// to the geometry's registry and to expressions and queries, and the profile
// forms to the PF command. Called once at start-up, after the keyword table
// is built.
#pragma once

void ligarLinguagemAGeometria();

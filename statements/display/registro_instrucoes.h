// The display statements' handlers in the statement table (page, visible
// layers, the whole drawing's origin and picture, the background picture,
// show and zoom).
#pragma once

// Registers the family's handlers in the statement table (language/despacho.h).
// The wiring calls it at start-up, with the other families' registrations.
void registrarInstrucoesExibicao();

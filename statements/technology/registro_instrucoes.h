// The cutting technology's handler in the statement table: every first word no row names.
#pragma once

// Registers the family's handlers in the statement table (language/despacho.h).
// The wiring calls it at start-up, with the other families' registrations.
void registrarInstrucoesTecnologia();

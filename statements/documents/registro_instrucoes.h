// The process sheet statement's handler in the statement table.
#pragma once

// Registers the family's handlers in the statement table (language/despacho.h).
// The wiring calls it at start-up, with the other families' registrations.
void registrarInstrucoesDocumentos();

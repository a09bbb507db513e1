// The connection of the line interpreter's entry points (language/despacho.h)
// to the statement handlers.
#pragma once

// The entry points as the program starts: what exists connected, the rest
// failing clearly. Start-up calls it; tests call it to undo their own
// connections.
void restaurarManipuladores();

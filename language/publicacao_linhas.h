// The program text's part of a line's publication: a line stored in store
// mode, handed to the observers the wiring registers (the program editor,
// which appends it to its text and saves the file).
#pragma once
#include <string>

// Observers are called in the order they were registered; registering one
// twice registers it once. With none (a program without windows) a stored
// line joins no program text.
using ObservadorLinhas = void (*)(const std::string& linha);
void observarLinhasGravadas(ObservadorLinhas observador);
void esquecerObservadoresLinhas();

// Hands one stored line (as it is to stand in the program text) to every
// observer, at once: the end of the line that stored it, or a statement that
// stores a line it made (the entry points a cut writes back).
void publicarLinhaGravada(const std::string& linha);

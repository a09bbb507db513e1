// The end of the program at once (the fatal path and the END statement), and
// its replacement in tests.
#pragma once
#include <functional>

namespace plataforma {

// Ends the program at once, without clean-up or question (the fatal path).
[[noreturn]] void encerrarPrograma(int codigo);

// Tests replace the end of the program so that the fatal paths can be checked.
// The replacement must not return (it throws); if it does, the program exits.
void substituirEncerramento(std::function<void(int)> substituto);

// What a replaced end throws in tests.
struct ProgramaEncerrado {
    int codigo;
};

}  // namespace plataforma

// A generated program of point, line and circle statements, the same for
// the in-process run and the desktop program's run of a big program.
#pragma once
#include <cstdint>
#include <string>

// 40% points, 35% lines, 25% circles, over several construction codes each.
inline std::string gerarProgramaGeometria(int32_t quantidade) {
    std::string texto;
    // The last number given out of each kind, raised before use, so a statement refers only to
    // numbers already defined.
    int32_t p = 0, l = 0, c = 0;
    auto linha = [&texto](const std::string& t) { texto += t + "\r\n"; };
    for (int32_t i = 0; i < quantidade; ++i) {
        const int32_t tipo = i % 20;
        // 997 and 991 are prime, so a pair x, y comes back only after 988027 statements. i * 7
        // fits in int32_t up to i = 306783378.
        const std::string x = std::to_string(i % 997), y = std::to_string((i * 7) % 991);
        // Each twenty starts with eight points, so lines and circles find at least P1 to P8: the
        // first line, at i = 8, is L1 = P7, P6.
        if (tipo < 8 || p < 4) {
            const std::string n = std::to_string(++p);
            switch (tipo % 4) {
                case 0: linha("P" + n + " = X" + x + ", Y" + y); break;
                case 1: linha("P" + n + " = M" + x + ".5, A" + y); break;
                case 2: linha("P" + n + " = X1, Y2, P" + std::to_string(p - 1)); break;
                default: linha("P" + n + " = P" + std::to_string(p - 1) + ", P" + std::to_string(p - 3)); break;
            }
        } else if (tipo < 15 || l < 2) {
            const std::string n = std::to_string(++l);
            switch (tipo % 3) {
                case 0: linha("L" + n + " = P" + std::to_string(p) + ", A" + y + ", D" + x + ".5"); break;
                case 1: linha("L" + n + " = LX, Y" + y); break;
                default: linha("L" + n + " = P" + std::to_string(p - 1) + ", P" + std::to_string(p - 2)); break;
            }
        } else {
            // Circles and arcs share one counter: i = 15 gives C1 = P8, R15.5 and i = 16 gives A2.
            // The .5 keeps the radius above zero when x is 0.
            const std::string n = std::to_string(++c);
            switch (tipo % 3) {
                case 0: linha("C" + n + " = P" + std::to_string(p) + ", R" + x + ".5"); break;
                case 1: linha("A" + n + " = X" + x + ", Y" + y + ", R10, A0, A90"); break;
                default: linha("C" + n + " = P" + std::to_string(p) + ", P" + std::to_string(p - 1) + ", P" + std::to_string(p - 2)); break;
            }
        }
    }
    return texto;
}

// DXF text for the benchmarks that read drawings: a group code and its value,
// numbers with six decimals, and a LINE entity.
#pragma once
#include <cstdio>
#include <string>

namespace dxf_bench {

inline void par(std::string& t, int codigo, const std::string& valor) {
    t += std::to_string(codigo) + "\r\n" + valor + "\r\n";
}

inline std::string numero(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.6f", v);
    return b;
}

inline void linha(std::string& t, double x1, double y1, double x2, double y2) {
    par(t, 0, "LINE");
    par(t, 8, "0");
    par(t, 10, numero(x1));
    par(t, 20, numero(y1));
    par(t, 11, numero(x2));
    par(t, 21, numero(y2));
}

}  // namespace dxf_bench

// The observers of the stored lines.
#include "language/publicacao_linhas.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {
std::vector<ObservadorLinhas> observadores;
}  // namespace

void observarLinhasGravadas(ObservadorLinhas observador) {
    if (observador && std::find(observadores.begin(), observadores.end(), observador) == observadores.end())
        observadores.push_back(observador);
}

void esquecerObservadoresLinhas() { observadores.clear(); }

void publicarLinhaGravada(const std::string& linha) {
    // By position: an observer may register another while it runs.
    for (size_t i = 0; i < observadores.size(); ++i) observadores[i](linha);
}

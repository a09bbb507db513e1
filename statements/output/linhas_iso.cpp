// The in-memory ISO program and the tool paths.
#include "statements/output/linhas_iso.h"

GrupoLinhasISO linhasISO[gruposLinhasISO];
std::vector<Perfil> percursos(1);
int32_t numPercursos = 0;
bool linhasISODesatualizadas = false;

void limparLinhasISO() {
    linhasISO[0] = GrupoLinhasISO{};
    linhasISO[0].linhas.resize(1);
    percursos.assign(1, Perfil{});
    numPercursos = 0;
    linhasISODesatualizadas = false;
}

// Fresh memory made ready in one step.
#pragma once
#include <cstddef>

namespace plataforma {

// Asks the system to give the whole pages of [inicio, inicio + tamanho) their
// memory now, in one call, rather than one page fault at a time as they are
// first written: a holder that is about to fill a large fresh block pays far
// less for it, in the system and in all. Only the pages wholly inside the
// range are asked for. A system that cannot (an older kernel, memory short)
// leaves the pages to come as they are written, as they would have anyway:
// nothing about the memory's contents or use changes either way.
void prepararPaginas(void* inicio, size_t tamanho);

}  // namespace plataforma

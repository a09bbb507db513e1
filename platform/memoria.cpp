// Fresh memory made ready in one step, through madvise.
#include "platform/memoria.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace plataforma {

namespace {

#ifdef MADV_POPULATE_WRITE
constexpr int populeEscrita = MADV_POPULATE_WRITE;
#else
constexpr int populeEscrita = 23;  // the Linux value, for older headers
#endif

uintptr_t tamanhoPagina() {
    static const uintptr_t pagina = [] {
        const long p = sysconf(_SC_PAGESIZE);
        return p > 0 ? static_cast<uintptr_t>(p) : uintptr_t{4096};
    }();
    return pagina;
}

}  // namespace

bool prepararPaginas(void* inicio, size_t tamanho) {
    if (inicio == nullptr || tamanho == 0) return true;
    const uintptr_t pagina = tamanhoPagina();
    const auto de = (reinterpret_cast<uintptr_t>(inicio) + pagina - 1) & ~(pagina - 1);
    const auto ate = (reinterpret_cast<uintptr_t>(inicio) + tamanho) & ~(pagina - 1);
    if (ate <= de) return true;
    // A refusal changes nothing: the pages come as they are first written.
    return madvise(reinterpret_cast<void*>(de), ate - de, populeEscrita) == 0;
}

}  // namespace plataforma

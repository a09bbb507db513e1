// Fresh memory made ready in one step, through madvise.
#include "platform/memoria.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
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
    const uintptr_t pagina = tamanhoPagina();
    if (inicio == nullptr || tamanho < pagina) return true;
    // The pages the range runs into at either end are the holder's memory
    // too (a page is mapped whole), and making them ready leaves the
    // neighbours' bytes on them as they are.
    const auto de = reinterpret_cast<uintptr_t>(inicio) & ~(pagina - 1);
    const auto ate = (reinterpret_cast<uintptr_t>(inicio) + tamanho + pagina - 1) & ~(pagina - 1);
    // A refusal changes nothing: the pages come as they are first written.
    return madvise(reinterpret_cast<void*>(de), ate - de, populeEscrita) == 0;
}

void PreparoTexto::antesDeCrescer(std::string& texto, size_t tamanho) {
    if (tamanho < trechoAdiante) return;
    if (tamanho > texto.capacity()) {
        std::string maior;
        maior.reserve(std::max(tamanho, 2 * texto.capacity()));
        char* const inicio = maior.data();
        ate_ = prepararAdiante(inicio, inicio + tamanho, inicio + maior.capacity()) - inicio;
        maior.append(texto);
        texto.swap(maior);
        em_ = texto.data();
        return;
    }
    // Room the text got elsewhere counts as ready up to what it holds.
    if (texto.data() != em_) {
        em_ = texto.data();
        ate_ = texto.size();
    }
    char* const inicio = texto.data();
    ate_ = prepararAdiante(inicio + ate_, inicio + tamanho, inicio + texto.capacity()) - inicio;
}

}  // namespace plataforma

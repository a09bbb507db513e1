// The block of a text too long to be kept inside its field.
#include "texts/texto_compacto.h"

#include <cstdlib>
#include <new>
#include <stdexcept>
#include <ostream>

void TextoCompacto::liberar() noexcept {
    if (emBloco()) std::free(const_cast<char*>(bloco()));
}

void TextoCompacto::definir(std::string_view s) {
    v_ = 0;
    if (s.empty()) return;
    // Inside: eight bytes at most, none of them a terminator, and not ending
    // in the byte that marks a block.
    const bool dentro = s.size() <= sizeof v_ && s.find('\0') == std::string_view::npos &&
                        !(s.size() == sizeof v_ && static_cast<unsigned char>(s.back()) == 0xFF);
    if (dentro) {
        std::memcpy(&v_, s.data(), s.size());
        return;
    }
    if (s.size() > UINT32_MAX) throw std::length_error("TextoCompacto");
    void* memoria = std::malloc(inicioDados + s.size() + 1);
    if (memoria == nullptr) throw std::bad_alloc();
    const auto endereco = reinterpret_cast<uintptr_t>(memoria);
    if ((static_cast<uint64_t>(endereco) & marcaBloco) != 0) {
        std::free(memoria);
        throw std::bad_alloc();
    }
    char* b = static_cast<char*>(memoria);
    const auto tamanho = static_cast<uint32_t>(s.size());
    std::memcpy(b, &tamanho, sizeof tamanho);
    std::memcpy(b + inicioDados, s.data(), s.size());
    b[inicioDados + s.size()] = '\0';
    v_ = static_cast<uint64_t>(endereco) | marcaBloco;
}

std::ostream& operator<<(std::ostream& saida, const TextoCompacto& t) { return saida << t.vista(); }

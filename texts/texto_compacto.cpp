// The block of a text too long to be kept inside its field, and the printing
// of the text fields.
#include "texts/texto_compacto.h"

#include <cstdlib>
#include <malloc.h>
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
    void* memoria = std::malloc(blocoTexto::tamanho(s.size()));
    if (memoria == nullptr) throw std::bad_alloc();
    const auto endereco = reinterpret_cast<uintptr_t>(memoria);
    if ((static_cast<uint64_t>(endereco) & marcaBloco) != 0) {
        std::free(memoria);
        throw std::bad_alloc();
    }
    blocoTexto::escrever(static_cast<char*>(memoria), s);
    v_ = static_cast<uint64_t>(endereco) | marcaBloco;
}

bool TextoCompacto::reescrever(std::string_view s) noexcept {
    // A short text may stay in the block it is given (it reads the same);
    // the empty text is the field 0 and nothing else.
    if (s.empty() || s.size() >= marcaLongo) return false;
    char* b = const_cast<char*>(bloco());
    const size_t precisa = 1 + s.size();
    const size_t tem = malloc_usable_size(b);
    if (precisa > tem || tem > 2 * precisa + 32) return false;
    // s may lie in this block (a part of the text itself): the bytes move
    // before the length is written over the first one.
    blocoTexto::escrever(b, s);
    return true;
}

std::ostream& escreverTexto(std::ostream& saida, std::string_view t) { return saida << t; }

// Working buffers kept between calls of the line routines, so that a short
// statement allocates nothing: one buffer per nesting level, because a line's
// expression may run another line through the same routine.
#pragma once
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "texts/texto_compacto.h"

// Above this size a buffer is given back when its user is done, so that one
// huge line does not keep its working room for the rest of the session.
inline constexpr size_t maiorBufferGuardado = size_t{1} << 20;

template <typename U>
void devolverSeGrande(std::vector<U>& buffer) {
    if (buffer.capacity() * sizeof(U) > maiorBufferGuardado) std::vector<U>().swap(buffer);
}
inline void devolverSeGrande(std::string& buffer) {
    if (buffer.capacity() > maiorBufferGuardado) std::string().swap(buffer);
}
inline void devolverSeGrande(TextoCompacto& buffer) {
    if (buffer.size() > maiorBufferGuardado) buffer.clear();
}
// Buffers of other kinds are kept as they are.
template <typename T>
void devolverSeGrande(T&) {}

// The buffer of type T of the current nesting level, taken for the lifetime
// of this object (levels are released in the reverse order they are taken,
// also when an exception unwinds). Its content is what the last user of the
// level left: the user clears it. Every use of the same T shares one stack.
template <typename T>
class BufferReutilizado {
public:
    BufferReutilizado() : nivel_(nivel()++) {
        if (nivel_ == pilha().size()) pilha().emplace_back();
    }
    ~BufferReutilizado() {
        devolverSeGrande(pilha()[nivel_]);
        --nivel();
    }
    BufferReutilizado(const BufferReutilizado&) = delete;
    BufferReutilizado& operator=(const BufferReutilizado&) = delete;

    T& operator*() { return pilha()[nivel_]; }
    T* operator->() { return &pilha()[nivel_]; }

private:
    // A deque keeps the buffers of the lower levels in place while a deeper
    // level is added.
    static std::deque<T>& pilha() {
        static std::deque<T> buffers;
        return buffers;
    }
    static size_t& nivel() {
        static size_t atual = 0;
        return atual;
    }
    size_t nivel_;
};

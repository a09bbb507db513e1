// Working memory a thread keeps from one call to the next, lent to one call
// at a time.
#pragma once
#include <memory>

// Lends the thread's `T` (which marks the loan in a `bool emUso` of its own)
// while no other call on the thread holds it; a call made from inside
// another (the progress display and the stop key may run anything) is lent
// a `T` of its own, used once. `devolver`, when given, runs on the thread's
// memory as the loan ends, to give back what an unusually large call left.
template <typename T>
class EmprestimoDaLinha {
public:
    explicit EmprestimoDaLinha(T& daLinha, void (*devolver)(T&) = nullptr)
        : propria_(daLinha.emUso ? std::make_unique<T>() : nullptr),
          mem_(propria_ ? *propria_ : daLinha),
          devolver_(propria_ ? nullptr : devolver) {
        mem_.emUso = true;
    }
    ~EmprestimoDaLinha() {
        mem_.emUso = false;
        if (devolver_ != nullptr) devolver_(mem_);
    }
    EmprestimoDaLinha(const EmprestimoDaLinha&) = delete;
    EmprestimoDaLinha& operator=(const EmprestimoDaLinha&) = delete;

    T& operator*() const { return mem_; }

private:
    std::unique_ptr<T> propria_;
    T& mem_;
    void (*devolver_)(T&);
};

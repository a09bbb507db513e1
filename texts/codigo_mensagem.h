// A message number with its decimal sub-code (2203.1 is message 2203, sub-code
// 1), kept exactly as a whole number of tenths: the message tables, the error
// road and the error record all speak this one type, so 2203.1 written in code
// is the 2203.1 of the table.
#pragma once
#include <compare>
#include <cstdint>
#include <ostream>
#include <string>

class CodigoMensagem {
public:
    constexpr CodigoMensagem() = default;
    // A whole message number (37): implicit, so plain numbers read as codes.
    constexpr CodigoMensagem(int32_t numero) : decimos_(numero * 10) {}
    // A number and its sub-code (2203, 1 for 2203.1).
    constexpr CodigoMensagem(int32_t numero, int32_t subcodigo)
        : decimos_(numero * 10 + (numero < 0 ? -subcodigo : subcodigo)) {}
    // A binary fraction cannot hold 2203.1: a code is never made from one.
    CodigoMensagem(float) = delete;
    CodigoMensagem(double) = delete;

    // The code written at the start of a message table line ("2203.1 text",
    // "017.1", "120.0"): the whole part and the first decimal digit; 0 when
    // the text starts with no number.
    static CodigoMensagem deTexto(const std::string& texto);

    constexpr int32_t numero() const { return decimos_ / 10; }      // 2203 of 2203.1
    constexpr int32_t subcodigo() const { return (decimos_ < 0 ? -decimos_ : decimos_) % 10; }  // its 1
    constexpr int32_t emDecimos() const { return decimos_; }
    // "2203.1", or "37" without a sub-code.
    std::string texto() const;

    constexpr explicit operator bool() const { return decimos_ != 0; }
    // The failure code a statement hands back is the whole message number.
    constexpr explicit operator int32_t() const { return numero(); }
    friend constexpr bool operator==(CodigoMensagem a, CodigoMensagem b) { return a.decimos_ == b.decimos_; }
    friend constexpr auto operator<=>(CodigoMensagem a, CodigoMensagem b) { return a.decimos_ <=> b.decimos_; }
    // The code n whole numbers on (the rows of a numbered series of messages).
    friend constexpr CodigoMensagem operator+(CodigoMensagem c, int32_t n) {
        c.decimos_ += n * 10;
        return c;
    }
    friend std::ostream& operator<<(std::ostream& saida, CodigoMensagem c) { return saida << c.texto(); }

private:
    int32_t decimos_ = 0;
};

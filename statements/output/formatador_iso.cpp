// The block formatter of the built-in ISO writer: masks, word texts, modal
// suppression, block numbering and the two destinations.
#include "statements/output/formatador_iso.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "statements/output/linhas_iso.h"

namespace {

// The letters of the columns, in block order.
constexpr const char* letrasColunas = "NGGXYIJUVABPQWKTMHDZ";
// The masks of the dialect, found by letter.
constexpr const char* listaMascaras =
    ", N_50000001, G_20010001, X_55100001, Z_55100001, Y_55100001, I_55100001, J_55100001"
    ", U_55100001, V_55100001, A_55100001, B_55100001, P_55100001, Q_55100001"
    ", W_55100001, K_10010001, T_20000001, M_20010001, H_20000001, D_20000001, $$$$$,";
// Values closer than this are the same value (four comparison decimals);
// a difference that reads 0.0001 counts even when the binary values fall a
// hair short of it (10.0001 - 10).
constexpr double toleranciaComparacao = 0.0001 - 1e-9;

size_t indice(ColunaISO c) { return static_cast<size_t>(static_cast<int32_t>(c) - 1); }

}  // namespace

MascaraISO lerMascaraISO(const std::string& mascara) {
    MascaraISO m;
    const size_t p = mascara.find('_');
    if (p == std::string::npos) return m;
    for (size_t k = 0; k < 8 && p + 1 + k < mascara.size(); ++k) {
        const char c = mascara[p + 1 + k];
        m.digitos[k] = (c >= '0' && c <= '9') ? c - '0' : 0;
    }
    return m;
}

MascaraISO mascaraDaLetra(char letra) {
    const std::string lista = listaMascaras;
    size_t inicio = 0;
    while (inicio < lista.size()) {
        size_t fim = lista.find(',', inicio);
        if (fim == std::string::npos) fim = lista.size();
        std::string entrada = lista.substr(inicio, fim - inicio);
        const size_t primeiro = entrada.find_first_not_of(' ');
        entrada = primeiro == std::string::npos ? std::string() : entrada.substr(primeiro);
        if (entrada == "$$$$$") break;
        const size_t sublinhado = entrada.find('_');
        if (sublinhado == 1 && entrada[0] == letra) return lerMascaraISO(entrada);
        inicio = fim + 1;
    }
    return MascaraISO{};
}

std::string formatarPalavraISO(char letra, double valor, const MascaraISO& mascara) {
    const int32_t* d = mascara.digitos;
    // A value the writer cannot have meant (not a number) is written as 0.
    if (!std::isfinite(valor)) valor = 0;
    const int32_t inteiros = std::min(d[0], 9);
    const int32_t decimais = std::min(d[1], 9);
    static constexpr double potencias[10] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    const double escala = potencias[decimais];
    // Nine integer digits and the decimals; larger values keep their last
    // nine integer digits, of which the mask keeps fewer anyway.
    double n = std::floor(std::fabs(valor) * escala + 0.5);
    const double limite = 1e9 * escala;
    if (n >= limite) n = std::fmod(n, limite);
    uint64_t resto = static_cast<uint64_t>(n);
    char digitos[20];
    const int32_t total = 9 + decimais;
    for (int32_t k = total - 1; k >= 0; --k) {
        digitos[k] = static_cast<char>('0' + resto % 10);
        resto /= 10;
    }
    std::string numero;
    numero.reserve(static_cast<size_t>(inteiros + decimais + 1));
    numero.append(digitos + 9 - inteiros, static_cast<size_t>(inteiros));
    numero += '.';
    numero.append(digitos + 9, static_cast<size_t>(decimais));
    bool vazio = false;
    if (d[3] == 0) {
        if (std::fabs(valor) > toleranciaComparacao) {
            const size_t p = numero.find_first_not_of('0');
            numero = p == std::string::npos ? std::string() : numero.substr(p);
        } else {
            numero = "0.";
            vazio = d[7] == 0;
        }
    }
    if (vazio) return std::string(1, letra);
    if (d[4] == 0) {
        while (!numero.empty() && numero.back() == '0') numero.pop_back();
    }
    const std::string separador = d[2] == 1 ? "." : (d[2] == 2 ? "," : "");
    if (const size_t p = numero.find('.'); p != std::string::npos) numero.replace(p, 1, separador);
    if (d[6] == 0 && !separador.empty() && numero.size() >= separador.size() &&
        numero.compare(numero.size() - separador.size(), separador.size(), separador) == 0)
        numero.erase(numero.size() - separador.size());
    const double arredondado = std::floor(valor * escala + 0.5) / escala;
    std::string sinal;
    if (arredondado < 0) sinal = "-";
    else if (d[5] != 0) sinal = "+";
    return std::string(1, letra) + sinal + numero;
}

double valorLidoISO(double valor, const MascaraISO& mascara) {
    static constexpr double potencias[10] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    const int32_t* d = mascara.digitos;
    if (!std::isfinite(valor)) valor = 0;
    const double escala = potencias[std::clamp(d[1], 0, 9)];
    // The digits the text keeps: the rounded magnitude, its last integer
    // digits and the decimals.
    double n = std::floor(std::fabs(valor) * escala + 0.5);
    const double limite = 1e9 * escala;
    if (n >= limite) n = std::fmod(n, limite);
    n = std::fmod(n, potencias[std::clamp(d[0], 0, 9)] * escala);
    double magnitude = n / escala;
    if (d[3] == 0 && !(std::fabs(valor) > toleranciaComparacao)) magnitude = 0;
    const bool negativo = std::floor(valor * escala + 0.5) / escala < 0;
    return negativo ? -magnitude : magnitude;
}

double capacidadeMascara(const MascaraISO& mascara) {
    static constexpr double potencias[10] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    return potencias[std::clamp(mascara.digitos[0], 0, 9)];
}

bool cabeNaMascara(double valor, const MascaraISO& mascara) {
    if (!std::isfinite(valor)) return false;
    const double escala = std::pow(10.0, std::clamp(mascara.digitos[1], 0, 9));
    return std::floor(std::fabs(valor) * escala + 0.5) < capacidadeMascara(mascara) * escala;
}

FormatadorISO::FormatadorISO(bool paraArquivo) : paraArquivo_(paraArquivo) {
    for (size_t k = 0; k < valores_.size(); ++k) {
        valores_[k].letra = letrasColunas[k];
        valores_[k].mascara = mascaraDaLetra(letrasColunas[k]);
    }
}

FormatadorISO::FormatadorISO(ReceptorBlocosISO& receptor) : FormatadorISO(false) { receptor_ = &receptor; }

void FormatadorISO::definir(ColunaISO coluna, double valor, bool forcarPalavra) {
    Valor& v = valores_[indice(coluna)];
    v.solicitado = valor;
    if (forcarPalavra) v.escrito = nuncaEscrito;
}

void FormatadorISO::forcar(ColunaISO coluna) { valores_[indice(coluna)].escrito = nuncaEscrito; }

void FormatadorISO::esquecerPalavras() {
    for (size_t k = 1; k < valores_.size(); ++k) valores_[k].solicitado = valores_[k].escrito = nuncaEscrito;
}

double FormatadorISO::solicitado(ColunaISO coluna) const { return valores_[indice(coluna)].solicitado; }
double FormatadorISO::escrito(ColunaISO coluna) const { return valores_[indice(coluna)].escrito; }

double FormatadorISO::valorEscrito(ColunaISO coluna, double valor) const {
    return valorLidoISO(valor, valores_[indice(coluna)].mascara);
}

bool FormatadorISO::cabe(ColunaISO coluna, double valor) const {
    return cabeNaMascara(valor, valores_[indice(coluna)].mascara);
}

double FormatadorISO::passoEscrito(ColunaISO coluna) const {
    return std::pow(10.0, -std::clamp(valores_[indice(coluna)].mascara.digitos[1], 0, 9));
}

void FormatadorISO::ajustarNumeroBloco() {
    Valor& n = valores_[0];
    if (n.solicitado == nuncaEscrito || !std::isfinite(n.solicitado) || n.solicitado < 0) return;
    const double capacidade = capacidadeMascara(n.mascara);
    if (capacidade < 2 || n.solicitado < capacidade) return;
    n.solicitado = std::fmod(n.solicitado, capacidade);
    if (std::floor(n.solicitado + 0.5) == 0) n.solicitado += passo_;
}

void FormatadorISO::emitirBloco() {
    ajustarNumeroBloco();
    if (receptor_ != nullptr && prefixo_.empty() && sufixo_.empty() && emitirPalavras()) return;
    // A receiver takes the block as its words and its text when every word
    // fits its mask; the line is still made, for the checks that leave a
    // block out and for the length a reader of it would see.
    // A block with a word its mask cannot hold goes to the receiver as its
    // text on purpose: that text (the digits the mask keeps, X23456 for
    // X123456) is what a machine would read of the block, and the program in
    // memory that the simulations read holds the same text, so the sketch's
    // path and the simulations show the same move. The word's own value
    // would put the sketch's move where no written program goes. The walk
    // names the word afterwards (valorSemLugarNaPalavra) and no such program
    // is written to its file.
    std::array<PalavraISO, colunasISO> palavras;
    int32_t quantidade = 0;
    bool cabem = true;
    std::string linha;
    for (Valor& v : valores_) {
        if (!(std::fabs(v.solicitado - v.escrito) >= toleranciaComparacao)) continue;
        v.escrito = v.solicitado;
        const bool cabe = cabeNaMascara(v.solicitado, v.mascara);
        if (palavraSemLugar_.empty() && !cabe) {
            char texto[64];
            std::snprintf(texto, sizeof texto, "%c%.15g", v.letra, v.solicitado);
            palavraSemLugar_ = texto;
        }
        cabem = cabem && cabe;
        palavras[static_cast<size_t>(quantidade++)] = PalavraISO{v.letra, valorLidoISO(v.solicitado, v.mascara)};
        linha += formatarPalavraISO(v.letra, v.solicitado, v.mascara);
        if (separar_) linha += ' ';
    }
    if (sufixo_.empty() && separar_ && !linha.empty()) linha.pop_back();
    const std::string sufixo = sufixo_;
    const OrigemLinha origem{palavras.data(), quantidade, false, sufixo};
    concluirBloco(std::move(linha), receptor_ != nullptr && cabem ? &origem : nullptr);
}

bool FormatadorISO::emitirPalavras() {
    const auto escreve = [](const Valor& v) { return std::fabs(v.solicitado - v.escrito) >= toleranciaComparacao; };
    for (const Valor& v : valores_)
        if (escreve(v) && !cabeNaMascara(v.solicitado, v.mascara)) return false;
    std::array<PalavraISO, colunasISO> palavras;
    int32_t n = 0;
    for (Valor& v : valores_) {
        if (!escreve(v)) continue;
        v.escrito = v.solicitado;
        palavras[static_cast<size_t>(n++)] = PalavraISO{v.letra, valorLidoISO(v.solicitado, v.mascara)};
    }
    Valor& numero = valores_[0];
    // The blocks the text road leaves out (concluirBloco): the number alone,
    // and a motion code with no coordinates behind it ("G01", "G00",
    // "G01 M08" at the end).
    if (n == 1 && palavras[0].letra == 'N') {
        char texto[48];
        std::snprintf(texto, sizeof texto, "N%.15g", numero.solicitado);
        if (formatarPalavraISO('N', numero.solicitado, numero.mascara) == texto) {
            numero.escrito = nuncaEscrito;
            return true;
        }
    }
    const auto eh = [&palavras](int32_t k, char letra, double valor) {
        const PalavraISO& p = palavras[static_cast<size_t>(k)];
        return p.letra == letra && p.valor == valor && !std::signbit(p.valor);
    };
    const bool semCoordenadas =
        n >= 1 && (eh(n - 1, 'G', 1) || eh(n - 1, 'G', 0) || (n >= 2 && eh(n - 1, 'M', 8) && eh(n - 2, 'G', 1)));
    if (semCoordenadas) {
        numero.escrito = nuncaEscrito;
        valores_[1].escrito = nuncaEscrito;
        return true;
    }
    numero.solicitado += passo_;
    if (n > 0) {
        ++linhas_;
        receptor_->palavras(palavras.data(), n);
    }
    return true;
}

void FormatadorISO::emitirLinhaPronta(const std::string& linha) {
    // A comment followed by a pending text is a line of text.
    const OrigemLinha origem{nullptr, 0, true, linha};
    concluirBloco(linha, receptor_ != nullptr && sufixo_.empty() ? &origem : nullptr);
}

void FormatadorISO::concluirBloco(std::string linha, const OrigemLinha* origem) {
    const std::string prefixo = prefixo_;
    if (!prefixo_.empty()) linha.insert(0, prefixo_);
    if (!sufixo_.empty()) {
        linha += sufixo_;
        sufixo_.clear();
    }
    Valor& n = valores_[0];
    auto soNumero = [&linha, &n] {
        // Only a short line can be "N" and the number.
        if (linha.size() > 24 || linha.empty() || linha[0] != 'N') return false;
        char numero[48];
        std::snprintf(numero, sizeof numero, "N%.15g", n.solicitado);
        return linha == numero;
    };
    auto terminaCom = [&linha](const char* fim) {
        const std::string f(fim);
        return linha.size() >= f.size() && linha.compare(linha.size() - f.size(), f.size(), f) == 0;
    };
    if (soNumero()) {
        // A block of its number alone: the number waits for the next block.
        n.escrito = nuncaEscrito;
        return;
    }
    if (terminaCom("G01 M08") || terminaCom("G01") || terminaCom("G00")) {
        // A motion code with no coordinates behind it.
        n.escrito = nuncaEscrito;
        valores_[1].escrito = nuncaEscrito;
        return;
    }
    n.solicitado += passo_;
    if (linha.empty()) return;
    if (origem == nullptr) {
        escreverLinha(linha);
    } else if (origem->comentario) {
        ++linhas_;
        receptor_->comentario(prefixo, origem->texto);
    } else {
        ++linhas_;
        receptor_->blocoComTexto(origem->palavras, origem->quantidade, prefixo, origem->texto, linha.size());
    }
}

void FormatadorISO::escreverLinhaFerramenta(const std::string& texto, const LinhaFerramentaISO& ferramenta) {
    if (receptor_ == nullptr) {
        escreverLinha(texto);
        return;
    }
    ++linhas_;
    receptor_->ferramenta(ferramenta);
}

void FormatadorISO::escreverLinha(const std::string& texto) {
    ++linhas_;
    if (receptor_ != nullptr) {
        receptor_->linha(texto);
        return;
    }
    if (paraArquivo_) {
        texto_ += texto;
        texto_ += "\r\n";
        return;
    }
    // The line replaces whatever an earlier program kept from here on: no
    // move of the earlier reading stays behind a line that has none.
    estadoSaidaNC.linhasISO[0].acrescentar(texto);
}

/*
 * Each value goes into the text left by the one before, so a "%2" inside value 1 can be filled.
 */
#include "texts/marcas_mensagem.h"

std::string preencherMarcas(std::string texto, std::initializer_list<std::string> valores) {
    int n = 0;
    for (const std::string& valor : valores) {
        const std::string marca = "%" + std::to_string(++n);
        const size_t i = texto.find(marca);
        if (i != std::string::npos) texto.replace(i, marca.size(), valor);
    }
    return texto;
}

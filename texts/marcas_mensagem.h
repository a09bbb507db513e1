// The marks of a message's text that the caller fills in.
#pragma once
#include <initializer_list>
#include <string>

// The first "%1", "%2", ... of `texto` replaced by the values in their order.
std::string preencherMarcas(std::string texto, std::initializer_list<std::string> valores);

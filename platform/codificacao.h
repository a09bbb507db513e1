// Text encodings: the system keeps texts as UTF-8 inside; files of the
// Windows era hold code page 1252.
#pragma once
#include <string>

namespace plataforma {

bool utf8Valido(const std::string& bytes);
std::string cp1252ParaUtf8(const std::string& bytes);
// Characters with no place in code page 1252 become '?'.
std::string utf8ParaCp1252(const std::string& texto);

}  // namespace plataforma

// Saving a settings or machine file: atomically, and a failure says why.
#pragma once
#include <string>

// Replaces the file with `conteudo` through the platform's atomic save. On
// failure the old file is left as it was and message 2202 is reported with
// the file and the reason (read-only file, missing folder, ...); false.
bool gravarArquivoDeAjustes(const std::string& caminho, const std::string& conteudo);

// Lines of the settings files end in CR LF; a value holding a line break
// would split its line, so such characters become blanks.
std::string semQuebrasDeLinha(std::string texto);

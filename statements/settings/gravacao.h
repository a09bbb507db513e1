// Saving a settings or machine file atomically, a failure saying why, and
// the one message about the lines of such a file that could not be taken.
#pragma once
#include <string>
#include <vector>

// Replaces the file with `conteudo` through the platform's atomic save. On
// failure the old file is left as it was and message 2202 is reported with
// the file and the reason (read-only file, missing folder, ...); false.
bool gravarArquivoDeAjustes(const std::string& caminho, const std::string& conteudo);

// Lines of the settings files end in CR LF; a value holding a line break
// would split its line, so such characters become blanks.
std::string semQuebrasDeLinha(std::string texto);

// When `linhas` is not empty, reports message 2203 with the file and its
// first lines (the rest counted), in one box.
void relatarLinhasDeixadas(const std::string& arquivo, const std::vector<std::string>& linhas);

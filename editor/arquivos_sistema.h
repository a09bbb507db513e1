// The system's own file dialogs: the fields that name the current files and
// the folder test the rest of the system uses. The dialog window itself is
// built on these.
#pragma once
#include <string>

class FrmFiles {
public:
    std::string nomePROG;     // full name of the current program file
    int tipoDoArquivo = 0;    // form of the program file: 0 rich text, else plain text
    std::string diretorio0;   // start folder of the dialog
    std::string nomeEXEC;     // the current macro file
    std::string nomeDXF;      // the current DXF or DWG file
    std::string nomeDoFile;   // the file chosen

    // True when the folder exists; handles its own errors. `mostrarErro` asks
    // for a box when it does not (unused by the callers so far).
    bool existeDiretorio(const std::string& caminho, bool mostrarErro);

    // Appends the program-file extension when the program name has no dot.
    void colocarNomeESufixo();
};

FrmFiles& frmFiles();

// The Windows folder of this system, with a separator at its end.
std::string obterDiretorioWindows();

inline constexpr const char* extensaoPrograma = ".kvc";

// The file-dialog fields and folder test.
#include "editor/arquivos_sistema.h"

#include "platform/arquivos.h"

// Keeps the file names in one shared FrmFiles, created on first use, and passes folder questions
// straight on to the platform layer.
FrmFiles& frmFiles() {
    static FrmFiles janela;
    return janela;
}

bool FrmFiles::existeDiretorio(const std::string& caminho, bool) {
    return plataforma::existePasta(caminho);
}

void FrmFiles::colocarNomeESufixo() {
    if (nomePROG.find('.') == std::string::npos) nomePROG += extensaoPrograma;
}

std::string obterDiretorioWindows() { return plataforma::diretorioWindows(); }

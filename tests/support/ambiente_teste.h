// Test environment helpers: temporary folders, a Windows folder with its INI
// file and an install folder, so that start-up runs as on a real machine.
#pragma once
#include <string>

// A fresh temporary folder, removed with its contents when the object goes.
class PastaTemporaria {
public:
    PastaTemporaria();
    ~PastaTemporaria();
    PastaTemporaria(const PastaTemporaria&) = delete;
    PastaTemporaria& operator=(const PastaTemporaria&) = delete;
    const std::string& caminho() const { return caminho_; }
    std::string operator/(const std::string& nome) const { return caminho_ + "/" + nome; }

private:
    std::string caminho_;
};

// Writes a whole file (binary), creating nothing else.
void escreverArquivo(const std::string& caminho, const std::string& conteudo);
// Reads a whole file by its path, as a reader outside the numbered files
// does: what they hold in memory is flushed to the disk first.
std::string lerArquivo(const std::string& caminho);

// A Windows folder holding ORVANET.INI and an install folder with its edition
// folder: ORVANE_WINDOWS_DIR points at it while the object lives. The INI
// names the install folder and `idioma`.
class InstalacaoTeste {
public:
    explicit InstalacaoTeste(int idioma = 2);
    ~InstalacaoTeste();
    const std::string& windows() const { return windows_; }
    const std::string& instalacao() const { return instalacao_; }
    std::string edicao() const { return instalacao_ + "/Sarpel"; }
    void escreverIni(const std::string& conteudo) const;

private:
    PastaTemporaria raiz_;
    std::string windows_;
    std::string instalacao_;
};

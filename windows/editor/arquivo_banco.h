// The bank-file chooser: a small modal dialog listing the bank files of one
// kind in the bank folder, completing the extension as the user types and
// asking before an existing file is overwritten.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The list pattern of a bank kind (-1 nesting, 0 profile, 4 device, 5 sheet
// and remnant banks); "" for any other kind, which keeps the caller's pattern.
std::string padraoDoBanco(int32_t tipoDeBanco);

// The name box after a change: a text beginning with "." is emptied; after the
// first "." of any other text comes the pattern's extension, whatever was typed.
std::string completarNomeBanco(const std::string& texto, const std::string& padrao);

// What OK does: nothing (empty name; opening a name that is not an existing,
// selected file), accept, or ask before overwriting an existing file.
enum class DecisaoBanco { nada, aceitar, perguntarSobrescrever };
DecisaoBanco decidirOkBanco(bool salvando, const std::string& nome, const std::string& pastaBanco,
                            const std::string& selecionado);

class EscolhaArquivoBanco {
public:
    EscolhaArquivoBanco() = default;
    EscolhaArquivoBanco(const EscolhaArquivoBanco&) = delete;
    EscolhaArquivoBanco& operator=(const EscolhaArquivoBanco&) = delete;

    std::string FileName;   // the chosen name, without folder
    std::string Path;       // the bank folder
    std::string pattern = "*.*";
    std::string Text;       // the name box
    std::vector<std::string> File;  // the list
    int32_t ListIndex = -1;         // the list's selected entry, -1 none
    bool aceito = false;            // the last showing closed by accepting a name
    std::string Caption;
    bool Visible = false;

    // True when the dialog closed accepting a name. Under the test script each
    // takes a step "banco" whose action types and clicks (recorded with the
    // caption and the bank folder); a step that leaves it shown cancels.
    // Without the script the chooser's window shows modally.
    bool ShowOpen(int32_t tipoDeBanco);
    bool showSave(int32_t tipoDeBanco);

    // The user's actions.
    void digitar(const std::string& texto);  // the name box becomes `texto`
    void clicarItem(int32_t indice);
    void duploClique(int32_t indice);
    void okClick();
    void escClick();

private:
    bool mostrar(int32_t tipoDeBanco, bool salvando);
    bool salvando_ = false;    // a save request, else an open
    void mostrarJanela();      // the modal window when no test script runs
};

// The one chooser, created on first use.
EscolhaArquivoBanco& escolhaArquivoBanco();

// The file dialog's window: a folder field with its subfolders, the file list,
// the filter list, the name box and the OK and ESC buttons, shown modally. The
// rules (which files, which characters, what OK does) come from its owner.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/widgets/controles.h"

namespace plataforma {

class DialogoArquivos {
public:
    DialogoArquivos();
    ~DialogoArquivos();
    DialogoArquivos(const DialogoArquivos&) = delete;
    DialogoArquivos& operator=(const DialogoArquivos&) = delete;

    struct Estado {
        std::string titulo;
        std::string pasta;                 // the folder listed (system form)
        std::vector<std::string> filtros;  // the filter list; the first is shown
        std::string nome;                  // the name box text
        int32_t selecaoInicio = 0;         // the name box selection
        int32_t selecaoTamanho = 0;
        // The folder field and subfolder list show and a clicked file puts
        // its full path in the name box; without them the folder is fixed and
        // the name box holds bare names.
        bool mostrarPastas = true;
        std::string legendaCaixa;  // the option box's caption; "" hides the box
        bool caixaMarcada = false;
    };
    void definir(const Estado& estado);

    // The rules: the files of a folder for a pattern; whether the name box
    // takes a character typed at a caret; the file index the typed text
    // selects (-1 none); it may rewrite the name box with `definirNome`.
    std::function<std::vector<std::string>(const std::string& pasta, const std::string& padrao)> listar;
    std::function<bool(const std::string& texto, int32_t caret, char c)> aceitaCaractere;
    std::function<int32_t(const std::vector<std::string>& arquivos, const std::string& texto,
                          const std::string& pasta)>
        indiceDigitado;
    // After every change of the name box by the user (the type-ahead above
    // has run): its owner may move the lists with `irParaPasta`.
    std::function<void(const std::string& texto)> aoMudarNome;
    // After every change of the name box's text, however made (typed, a file
    // clicked, set by the owner): the owner refreshes the details and preview.
    std::function<void(const std::string& texto)> aoMudarTextoNome;
    // After the lists moved to another folder.
    std::function<void(const std::string& pasta)> aoMudarPasta;
    void definirTitulo(const std::string& titulo);

    // The details line under the lists, and the preview beside them: the
    // picture box (a surface the owner may also draw on) or the text box,
    // one of the two shown.
    void definirDetalhes(const std::string& linha);
    std::string detalhes() const;
    SuperficieImagem& figura();
    void mostrarFigura(bool figura);  // false shows the text box instead
    bool figuraMostrada() const;
    void definirTextoPrevia(const std::string& texto);
    std::string textoPrevia() const;
    // OK (also Enter and a double click on a file) and ESC (also the close box).
    std::function<void()> aoOk, aoEsc;
    // A click on the option box (checked or not); its owner answers with
    // `definirCaixa`.
    std::function<void(bool marcada)> aoMarcarCaixa;
    void definirCaixa(const std::string& legenda, bool marcada);

    std::string nome() const;        // the name box text
    void definirNome(const std::string& texto);
    std::string pasta() const;       // the folder listed
    void irParaPasta(const std::string& pasta);  // lists another folder
    std::string selecionado() const;  // the selected file ("" when none)
    void focarNome();

    void mostrarModal();  // returns when `fechar` runs
    void fechar();
    bool aberto() const;

private:
    struct Dados;
    std::unique_ptr<Dados> dados_;
};

}  // namespace plataforma

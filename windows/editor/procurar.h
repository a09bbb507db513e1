// The find dialog of the program editor: its fields, options and the state
// that carries its mode while shown and the way it was closed afterwards.
#pragma once
#include <cstdint>
#include <string>

#include "windows/editor/regras_editor.h"

// While shown: the search mode (an arrow steps at once, the dialog stays)
// or the replace mode (an arrow closes it); after closing: the direction
// chosen, or closed without action.
enum class EstadoProcura : uint8_t { fechadoSemAcao, procurar, substituir, adiante, atras };

class DialogoProcurar {
public:
    DialogoProcurar() = default;
    DialogoProcurar(const DialogoProcurar&) = delete;
    DialogoProcurar& operator=(const DialogoProcurar&) = delete;

    std::string textoProcurado;          // search text
    std::string textoSubstituto;         // replacement text
    bool palavraInteira = false;         // whole word
    bool diferenciarMaiusculas = false;  // match case
    bool todasOcorrencias = false;       // all instances
    bool proc2Habilitado = true;
    EstadoProcura estado = EstadoProcura::fechadoSemAcao;
    std::string Caption;
    bool Visible = false;

    OpcoesProcura opcoes() const { return {palavraInteira, diferenciarMaiusculas}; }

    // Shows the dialog modally. Under the test script it takes a step
    // "procurar" (recorded with the caption and textoProcurado) whose `acao` may fill
    // the fields and press the buttons; a step that leaves it shown closes it
    // as `esc` does. Until the window exists an unscripted showing closes at once.
    void mostrarModal();

    // The buttons: forward and backward arrows and ESC.
    void proc1Click();
    void proc2Click();
    void escClick();

private:
    void mostrarJanela();  // the desktop window, until a button hides the dialog
};

// The one find dialog, created on first use.
DialogoProcurar& dialogoProcurar();

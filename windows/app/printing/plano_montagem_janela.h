// The set-up plan window ("Job List (WORD)"): the entries the shop floor
// needs to set up a job and a picture of part of the drawing; its OK writes
// them into the set-up plan document (an OpenDocument text made from the
// DB folder's template) beside the program and opens it with the desktop's
// word processor.
#pragma once
#include <cstdint>
#include <string>

#include "platform/widgets/janela_plano.h"

class JanelaPlanoMontagem {
public:
    JanelaPlanoMontagem();
    JanelaPlanoMontagem(const JanelaPlanoMontagem&) = delete;
    JanelaPlanoMontagem& operator=(const JanelaPlanoMontagem&) = delete;

    plataforma::JanelaPlano janela;

    // Hides the window, lets the user mark a window of the sketch, draws it
    // into the picture and shows the window again.
    void pegarImagem();
    // The document's word processor is the user's own program, opened apart
    // from this one: there is nothing of it to close, so this does nothing.
    void fechaWORD();
    // The OK button: the document written and opened, and one box saying
    // where it was written, whether the desktop could open it, and that its
    // picture is empty while no detail was taken.
    void ok_Click();

    // The close box asked to unload the window: the next opening starts
    // with empty entries.
    bool descarregar = false;

private:
    bool imagemTomada_ = false;  // a detail of the sketch is in the picture
    void ativar();
    void calibre_Click(int32_t k);
    void txt_Change(int32_t i);
};

// The one window, created on first use.
JanelaPlanoMontagem& janelaPlanoMontagem();
bool janelaPlanoMontagemExiste();
void destruirJanelaPlanoMontagem();

// Shows the window modally; always 0.
int32_t showPlano();

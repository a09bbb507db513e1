// The find dialog's buttons and modal showing.
#include "editor/procurar.h"

#include "editor/editor_programa.h"
#include "platform/roteiro.h"

FrmProcurar& frmProcurar() {
    static FrmProcurar janela;
    return janela;
}

void FrmProcurar::mostrarModal() {
    Visible = true;
    // The step's action (the user's typing and clicks) runs inside consumir.
    if (plataforma::roteiro::ativo()) plataforma::roteiro::consumir("procurar", {"procurar", Caption, Text1, 0, 0});
    if (Visible) escClick();
}

// In search mode an arrow steps at once and the dialog stays; otherwise it
// closes and tells the caller the direction.
void FrmProcurar::proc1Click() {
    if (Tag == tagProcurar) {
        FrmEditor& editor = frmEditor();
        editor.rtb.definirSelStart(editor.rtb.selStart() + 1);
        editor.procurar1(1);
        return;
    }
    Tag = "1";
    Visible = false;
}

void FrmProcurar::proc2Click() {
    if (!proc2Habilitado) return;
    if (Tag == tagProcurar) {
        FrmEditor& editor = frmEditor();
        editor.rtb.definirSelStart(editor.rtb.selStart() + 1);
        editor.procurar1(-1);
        return;
    }
    Tag = "-1";
    Visible = false;
}

void FrmProcurar::escClick() {
    Tag.clear();
    Visible = false;
}

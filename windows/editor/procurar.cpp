// The find dialog's buttons and modal showing.
#include "windows/editor/procurar.h"

#include "windows/editor/editor_programa.h"
#include "windows/editor/janela_editor.h"
#include "platform/widgets/aplicacao.h"
#include "platform/widgets/dialogo_procura.h"
#include "platform/widgets/janela_editor.h"
#include "texts/mensagens_editor.h"
#include "platform/roteiro.h"

namespace {

// The desktop window of the dialog, built on first use.
plataforma::DialogoProcura& dialogo() {
    static plataforma::DialogoProcura* janela = new plataforma::DialogoProcura;
    return *janela;
}

}  // namespace

// The fields go to the window, and the user's fields come back before every
// button; the editor window follows the selection a search step makes.
void DialogoProcurar::mostrarJanela() {
    plataforma::DialogoProcura& d = dialogo();
    plataforma::DialogoProcura::Estado e;
    e.titulo = Caption;
    e.legendas[0] = obterMensagemEditor(29);
    e.legendas[1] = obterMensagemEditor(30);
    e.legendas[2] = obterMensagemEditor(23);
    e.texto1 = textoProcurado;
    e.texto2 = textoSubstituto;
    e.marcados[0] = palavraInteira;
    e.marcados[1] = diferenciarMaiusculas;
    e.marcados[2] = todasOcorrencias;
    e.substituir = estado == EstadoProcura::substituir;
    e.anteriorHabilitado = proc2Habilitado;
    d.definir(e);
    auto lerCampos = [this, &d] {
        const plataforma::DialogoProcura::Estado lido = d.ler();
        textoProcurado = lido.texto1;
        textoSubstituto = lido.texto2;
        palavraInteira = lido.marcados[0];
        diferenciarMaiusculas = lido.marcados[1];
        todasOcorrencias = lido.marcados[2];
    };
    auto depois = [this, &d] {
        janelaEditor().mostrarSelecao();
        if (!Visible) d.fechar();
    };
    d.aoProximo = [this, lerCampos, depois] {
        lerCampos();
        proc1Click();
        depois();
    };
    d.aoAnterior = [this, lerCampos, depois] {
        lerCampos();
        proc2Click();
        depois();
    };
    d.aoEsc = [this, lerCampos, depois] {
        lerCampos();
        escClick();
        depois();
    };
    d.mostrarModal();
}

DialogoProcurar& dialogoProcurar() {
    static DialogoProcurar janela;
    return janela;
}

void DialogoProcurar::mostrarModal() {
    Visible = true;
    // The step's action (the user's typing and clicks) runs inside consumir.
    if (plataforma::roteiro::ativo()) {
        plataforma::roteiro::consumir("procurar", {"procurar", Caption, textoProcurado, 0, 0});
    } else if (plataforma::aplicacaoIniciada()) {
        mostrarJanela();
    }
    if (Visible) escClick();
}

// In search mode an arrow steps at once and the dialog stays; otherwise it
// closes and tells the caller the direction.
void DialogoProcurar::proc1Click() {
    if (estado == EstadoProcura::procurar) {
        EditorPrograma& editor = editorPrograma();
        editor.rtb.definirSelStart(editor.rtb.selStart() + 1);
        editor.procurar1(1);
        return;
    }
    estado = EstadoProcura::adiante;
    Visible = false;
}

void DialogoProcurar::proc2Click() {
    if (!proc2Habilitado) return;
    if (estado == EstadoProcura::procurar) {
        EditorPrograma& editor = editorPrograma();
        editor.rtb.definirSelStart(editor.rtb.selStart() + 1);
        editor.procurar1(-1);
        return;
    }
    estado = EstadoProcura::atras;
    Visible = false;
}

void DialogoProcurar::escClick() {
    estado = EstadoProcura::fechadoSemAcao;
    Visible = false;
}

// The nesting menu's "Delete all applications" and "Delete all cuts": the
// program cut at its first separator comment, after a copy of the whole is saved.
#include "windows/app/banks/separadores_janela.h"

#include <string>

#include "model/documento.h"
#include "texts/texto.h"
#include "windows/editor/arquivos_sistema.h"
#include "windows/editor/editor_programa.h"
#include "windows/editor/execucao_programa.h"
#include "windows/view/camadas_esboco.h"
#include "windows/view/redesenho.h"

void apagarLinhasAposSeparador(int32_t tipo) {
    const std::string separador = tipo == 0 ? "'---" : "'===";
    Programa& programa = documentoAtual.programa;
    int32_t achada = 0;
    for (int32_t i = 1; i <= programa.numLinhas && static_cast<size_t>(i) < programa.linhas.size(); ++i) {
        if (aparar(programa.linhas[static_cast<size_t>(i)].texto).compare(0, separador.size(), separador) == 0) {
            achada = i;
            break;
        }
    }
    if (achada > 0) {
        FrmFiles& arquivos = frmFiles();
        FrmEditor& editor = frmEditor();
        const std::string nome = arquivos.nomePROG;
        // The whole program is kept under another name before anything goes.
        if (!editor.SalvarArquivo(2)) return;
        std::string texto;
        for (int32_t i = 1; i < achada; ++i) texto += programa.linhas[static_cast<size_t>(i)].texto + "\r\n";
        editor.rtb.definirTexto(texto);
        programa.numLinhas = achada - 1;
        arquivos.nomePROG = nome;
        if (!editor.SalvarArquivo(0)) return;
        editor.Caption = "Orvane - " + nome;
        executarPrograma(-1, true);
    }
    if (tipo == 0) {
        definirLayerAtual(0);
        redesenhar();
    }
}

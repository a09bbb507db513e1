// The sketch's answers to the hooks of the subsystems below it.
#include "wiring/ligacoes_esboco.h"
#include "wiring/inicializacao.h"
#include "wiring/ligacoes_desenho.h"

#include "kernel/geometry/diario_alteracoes.h"
#include "statements/display/servicos_vista.h"
#include "drawing/redesenho.h"
#include "windows/app/main/estado_janela.h"
#include "windows/app/main/janela_principal.h"
#include "windows/view/cena_ogl.h"
#include "windows/view/selecao.h"
#include "windows/editor/arquivos_sistema.h"

void ligarEsboco() {
    // The display statements' reach into the file dialog and the picture bar.
    servicosVista::imagemFundoEscolhida = [](const std::string& arquivo) {
        ArquivosSessao& arquivos = arquivosSessao();
        arquivos.nomeBMP = arquivo;
        arquivos.SetDir("4");
    };
    servicosVista::imagemFundoCarregada = [] {
        if (janelaPrincipalExiste()) janelaPrincipal().pressionarMostrarImagemFundo();
    };
    // What only the main window holds: its 3D view, and the marks of its
    // pick over the sketch (an entry point of the window state: the drawing
    // asks for them with nothing at hand).
    servicosDesenho::desenharCena3D = [] { desenharCenaOGL(); };
    servicosDesenho::desenharMarcasEscolha = [] { desenharMarcasDaSelecao(estadoJanela().selecao); };
    // The layer nodes, the visibility rules and the tree's observer, then the
    // drawing's answers, as without windows, and its observer.
    ligarArvoreDocumento();
    ligarDesenho();
    observarComDesenho();
    // What the main window shows of an object goes with the object.
    observarAlteracoes(esquecerRemovidosNaJanela, janelaPrincipalExiste);
}

// The sketch's answers to the hooks of the subsystems below it.
#include "wiring/ligacoes_esboco.h"
#include "wiring/inicializacao.h"

#include "statements/display/servicos_vista.h"
#include "statements/geometry/instrucoes_geometria.h"
#include "kernel/geometry/diario_alteracoes.h"
#include "kernel/geometry/servicos_geometria.h"
#include "language/servicos_janelas.h"
#include "model/documento.h"
#include "windows/view/caneta.h"
#include "windows/view/desenho_cotas.h"
#include "windows/view/esboco_vista.h"
#include "model/parametros_sistema.h"
#include "windows/view/desenho.h"
#include "windows/view/redesenho.h"
#include "windows/view/transformacoes.h"
#include "model/vistas.h"
#include "windows/view/zoom.h"
#include "windows/app/main/janela_principal.h"
#include "windows/editor/arquivos_sistema.h"
#include "windows/editor/execucao_programa.h"

void ligarEsboco() {
    // A whole redraw reads the tree's checks: the changes still waiting in
    // the journal reach the tree first (their single drawings are left to it).
    servicosEsboco::redesenhar = [] {
        publicarAlteracoes(true);
        redesenhar();
    };
    servicosEsboco::atualizarSuperficie = [] {
        if (contextoDesenho().superficie) contextoDesenho().superficie->atualizar();
    };
    // The display statements' reach into the view, the file dialog and the
    // picture bar.
    servicosVista::recalcularVista = [] { prepararVista(); };
    servicosVista::enquadrarDesenho = [] { enquadrarTudo(); };
    servicosVista::proporcaoSuperficie = [] {
        const plataforma::Superficie* s = contextoDesenho().superficie;
        if (s && s->largura() > 0 && s->altura() > 0) return static_cast<double>(s->largura()) / s->altura();
        return 4.0 / 3.0;
    };
    servicosVista::imagemFundoEscolhida = [](const std::string& arquivo) {
        ArquivosSessao& arquivos = arquivosSessao();
        arquivos.nomeBMP = arquivo;
        arquivos.SetDir("4");
    };
    servicosVista::imagemFundoCarregada = [] {
        if (janelaPrincipalExiste()) janelaPrincipal().pressionarMostrarImagemFundo();
    };
    servicosGeometria::esboco = &esbocoDaVista();
    // The layer nodes, the visibility rules and the tree's observer, as
    // without windows; then the drawing observes each published line after
    // the tree, while there is a drawing surface and the line is not part of
    // a run that draws at its end.
    ligarArvoreDocumento();
    observarAlteracoes(desenharAlteracoes, [] { return contextoDesenho().superficie != nullptr && !desenhoAdiado(); });
}

// The display statements' handlers in the statement table.
#include "windows/view/registro_instrucoes.h"

#include "language/despacho.h"
#include "windows/view/camadas_esboco.h"
#include "windows/view/comando_mostrar.h"
#include "windows/view/desenho_inteiro.h"
#include "windows/view/imagem_fundo.h"
#include "windows/view/redesenho.h"
#include "windows/view/visibilidade.h"
#include "windows/view/zoom.h"

// Binds the display keywords to their handlers in the statement table. Handlers such as
// `carregarImagemFundo`, which take the line alone, go in through `semModo`; `VOT` has its own
// lambda with the table's two parameters.
void registrarInstrucoesVista() {
    registrarInstrucao(kw::OPAG, semModo<executarOPAG>);
    registrarInstrucao(kw::VISU, semModo<definirLayersVisiveis>);
    registrarInstrucao(kw::VOT, [](LinhaPrograma&, ModoLinha) -> CodigoMensagem {
        // The framing must precede the redraw, which otherwise would show the earlier view. The
        // line's tokens are not read, and the result is 0 in every case.
        enquadrarTudo();
        redesenhar();
        return 0;
    });
    registrarInstrucao(kw::BMP, semModo<carregarImagemFundo>);
    registrarInstrucao(kw::OBMP, semModo<executarOBMP>);
    registrarInstrucao(kw::ZERO, semModo<executarZERO>);
    registrarInstrucao(kw::WBMP, semModo<executarWBMP>);
    registrarInstrucao(kw::ABMP, semModo<executarABMP>);
    registrarInstrucao(kw::ELEM_PAG, semModo<executarComandoLayerAtual>);
    registrarInstrucao(kw::DES, semModo<executarComandoMostrar>);
}

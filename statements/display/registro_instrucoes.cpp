// The display statements' handlers in the statement table.
#include "statements/display/registro_instrucoes.h"

#include "language/despacho.h"
#include "statements/display/instrucao_imagem.h"
#include "statements/display/instrucao_mostrar.h"
#include "statements/display/instrucoes_camadas.h"
#include "statements/display/instrucoes_desenho_inteiro.h"

// Pairs the display keywords with their handlers, one call a statement, and runs none of them.
// Each handler goes through semModo; the whole-drawing ones declared for this family take just the
// program line, so they cannot tell a stored line from one executed directly.
void registrarInstrucoesExibicao() {
    registrarInstrucao(kw::OPAG, semModo<executarOPAG>);
    registrarInstrucao(kw::VISU, semModo<definirLayersVisiveis>);
    registrarInstrucao(kw::VOT, semModo<executarEnquadrar>);
    registrarInstrucao(kw::BMP, semModo<carregarImagemFundo>);
    registrarInstrucao(kw::OBMP, semModo<executarOBMP>);
    registrarInstrucao(kw::ZERO, semModo<executarZERO>);
    registrarInstrucao(kw::WBMP, semModo<executarWBMP>);
    registrarInstrucao(kw::ABMP, semModo<executarABMP>);
    registrarInstrucao(kw::ELEM_PAG, semModo<executarComandoLayerAtual>);
    registrarInstrucao(kw::DES, semModo<executarComandoMostrar>);
}

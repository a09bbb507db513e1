// The profile statements' handlers in the statement table.
#include "statements/profiles/registro_instrucoes.h"

#include "language/despacho.h"
#include "statements/profiles/alivio.h"
#include "statements/profiles/atributos.h"
#include "statements/profiles/comando_pf.h"
#include "statements/profiles/dois_perfis.h"
#include "statements/profiles/escala.h"
#include "statements/profiles/hachura.h"
#include "statements/profiles/instrucoes_curtas.h"
#include "statements/profiles/operacoes_perfis.h"
#include "statements/profiles/pecas.h"
#include "statements/profiles/perfis_angulados.h"
#include "statements/profiles/pontos_entrada.h"
#include "statements/profiles/pontos_parada.h"
#include "statements/profiles/pontos_perfis.h"

// Ties each profile keyword to the function that carries out its statement, one registrarInstrucao
// call per keyword. No statement runs here: handlers are only named, as template arguments of
// semModo, so each is fixed at compile time. The table must be filled before a program line with
// one of these words can be dispatched through it.
void registrarInstrucoesPerfis() {
    // Repetition lines also begin with PF, yet definirRepeticaoPerfil has no entry of its own in
    // this list.
    registrarInstrucao(kw::ELEM_PF, semModo<executarComandoPF>);
    registrarInstrucao(kw::PE, semModo<definirPontoEntrada>);
    registrarInstrucao(kw::GR, semModo<definirTextoNumerado>);
    registrarInstrucao(kw::GRUPO_PC, semModo<definirPecaOuSobra>);
    registrarInstrucao(kw::RETLIN, semModo<executarRETLIN>);
    registrarInstrucao(kw::PFUNI, semModo<executarPFUNI>);
    registrarInstrucao(kw::PFINT, semModo<executarPFINT>);
    // executarPCPF shows the handler shape: it takes the LinhaPrograma by reference and returns a
    // CodigoMensagem, 0 on success.
    registrarInstrucao(kw::PCPF, semModo<executarPCPF>);
    registrarInstrucao(kw::STOP, semModo<executarPFSTOP>);
    registrarInstrucao(kw::PFOP_DPF, semModo<executarDoisPerfis>);
    registrarInstrucao(kw::ALIVIO, semModo<executarALIVIO>);
    registrarInstrucao(kw::ANGPF, semModo<processarPerfisAngulados>);
    registrarInstrucao(kw::PFESC, semModo<executarPFESC>);
    registrarInstrucao(kw::HACH, semModo<executarHachura>);
    registrarInstrucao(kw::PFATR, semModo<executarPFATR>);
    registrarInstrucao(kw::AJUSTAR, semModo<executarAJUSTAR>);
}

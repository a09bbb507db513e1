// The statement handlers the line interpreter dispatches to that belong to
// other subsystems, as entry points the wiring connects at start-up.
// An entry point not yet connected fails its statement with message 37
// ("Instruction not enabled."), the statement as first text and its word as
// second text: a statement is never taken as done when nothing did it.
#pragma once
#include <cstdint>
#include <functional>

#include "texts/codigo_mensagem.h"
#include "vocabulary/token.h"

// A statement handler: the analysed statement and the store mode; 0 for
// success, otherwise the failure's message code after it was reported.
using ManipuladorInstrucao = std::function<CodigoMensagem(LinhaPrograma& linha, int32_t modo)>;

struct ManipuladoresInstrucao {
    // Geometry elements: points, lines, circles, CH, origins, sets and the
    // element operations are connected.
    ManipuladorInstrucao definirPonto, definirReta, definirCirculo, definirOrigem;
    ManipuladorInstrucao executarCH, executarCONJ, operarElementos;
    // Profiles.
    ManipuladorInstrucao executarComandoPF, definirPontoEntrada, definirTextoNumerado, definirPecaOuSobra;
    ManipuladorInstrucao executarRETLIN, executarPFUNI, executarPFINT, executarPCPF, executarPFSTOP;
    ManipuladorInstrucao executarDoisPerfis, executarAPLICA;
    // Profile operations.
    ManipuladorInstrucao executarALIVIO, executarComandoAngPf, executarPFESC, executarHachura, executarPFATR;
    ManipuladorInstrucao executarAJUSTAR, rodarRebaterSobra;
    // Sketch view and drawing.
    ManipuladorInstrucao executarOPAG, definirLayersVisiveis, enquadrarTudo, carregarImagemFundo;
    ManipuladorInstrucao executarOBMP, executarZERO, executarWBMP, executarABMP, executarComandoLayerAtual;
    ManipuladorInstrucao executarComandoMostrar;
    // Drawing exchange and annotation.
    ManipuladorInstrucao executarComandoDXF, lerPerfilDXF, interpretarComandoCota, executarDET;
    // Profile banks and nesting.
    ManipuladorInstrucao repetirEncaixarPecas, aplicarPecaChapa, carregarBancoPorComando;
    ManipuladorInstrucao executarComandoAplicarPerfil;
    // Printing and process documents (uses the store mode).
    ManipuladorInstrucao lerItemProcesso;
    // The command language's own later parts: layer move and copy, EXEC,
    // MACRO, and the control statements (also called for the block keywords
    // met inside a skipped block).
    ManipuladorInstrucao executarComandoMudarLayer, executarComandoCopiar, executarEXEC;
    ManipuladorInstrucao executarProgramaExterno, executarControleMacro;
    // Cutting technology: every first word the interpreter does not know
    // (the end statement among them).
    ManipuladorInstrucao executarTecnologia;
};

// Written by the wiring (restaurarManipuladores, wiring/ligacao_instrucoes.h)
// at start-up; read by executarLinha. A default entry point is unconnected.
extern ManipuladoresInstrucao manipuladores;

// The failure of an entry point whose subsystem is not built: message 37.
CodigoMensagem instrucaoNaoDisponivel(const LinhaPrograma& linha);

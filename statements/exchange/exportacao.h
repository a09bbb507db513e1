// CADIN and DXF export: the drawing's profiles, lines and circles written as
// a CADIN text file or as a DXF file of one ENTITIES section.
#pragma once
#include <cstdint>
#include <string>

#include "texts/codigo_mensagem.h"

// What the DXF export writes: named profiles ("PF1,PF4"), every visible
// profile of the current layer, named lines and circles ("L2,C5"), every
// visible line and circle; an empty list or a false flag writes nothing of it.
struct PedidoExportacaoDXF {
    std::string perfis;
    bool todosPerfis = false;
    std::string elementos;
    bool todosElementos = false;
};

// The texts the exports write, without any file: the CADIN records of the
// statement's objects ("T" for every visible profile of the current layer, or
// a comma-separated list of profile names), and the DXF file of the request.
// A named profile without elements sets the technology sub-code 14; then the
// CADIN text ends after that profile and the DXF text without its trailer.
std::string textoCADIN(const std::string& objetos);
std::string textoExportacaoDXF(const PedidoExportacaoDXF& pedido);

// Saves an export under `arquivo` (".DXF" appended to a name without "."):
// an existing file is replaced only after Yes to message 1202; the text goes
// through a temporary file and a rename, so that a failed write (message
// 2202) leaves the old file whole. Result 0 when written; 7 when the answer
// was No (nothing changed; the window asks for another name); 2202 on failure.
CodigoMensagem gravarExportacao(std::string arquivo, const std::string& texto);
// The file an export chosen as `arquivo` is written to (".DXF" appended to a
// name without ".").
std::string arquivoDaExportacao(std::string arquivo);

// What a DXF text of the export holds, entity by entity.
struct ContagemDXF {
    int64_t linhas = 0, arcos = 0, circulos = 0;
};
ContagemDXF contarEntidadesDXF(const std::string& texto);

// The export commands with the file already chosen: CADIN fails with message
// 61 when the current layer has no visible profile with elements; both save
// through gravarExportacao and return its result (or the failure code).
// `registros`, when given, takes the number of records written.
CodigoMensagem exportarCADIN(const std::string& arquivo, const std::string& objetos, int64_t* registros = nullptr);
// True when the current layer has a visible profile with elements (what the
// CADIN export needs before it asks for anything).
bool existePerfilExportavel();
CodigoMensagem exportarDXF(const std::string& arquivo, const PedidoExportacaoDXF& pedido);
// The DXF text of the export command's whole drawing: every visible profile
// of the current layer and every visible line and circle.
std::string textoDesenhoDXF();

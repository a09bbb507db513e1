// The recent program files store and its menu entries.
#include "windows/app/main/arquivos_recentes.h"

#include "windows/app/main/ambiente.h"

ListaRecentes lerArquivosRecentes() { return lerListaRecentes(); }

void gravarArquivoRecente(const std::string& nome) {
    if (nome.empty() || nome.find_first_of("\r\n") != std::string::npos) return;
    ListaRecentes lista = lerListaRecentes();
    // A list that cannot be saved (no per-user folder yet) only loses the
    // menu's convenience; the open or save that called here succeeded.
    if (colocarArquivoRecenteNoTopo(lista, nome)) gravarListaRecentes(lista);
    atualizarMenuArquivosRecentes();
}


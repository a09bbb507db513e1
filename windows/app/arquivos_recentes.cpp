// The recent program files store and its menu entries.
#include "windows/app/arquivos_recentes.h"

#include "windows/app/ambiente.h"

ListaRecentes lerArquivosRecentes() { return lerListaRecentes(); }

void lembrarArquivoRecente(const std::string& nome) {
    if (nome.empty() || nome.find_first_of("\r\n") != std::string::npos) return;
    ListaRecentes lista = lerListaRecentes();
    // A list that cannot be saved (no per-user folder yet) only loses the
    // menu's convenience; the open or save that called here succeeded.
    if (colocarArquivoRecenteNoTopo(lista, nome)) gravarListaRecentes(lista);
    atualizarMenuArquivosRecentes();
}

void ligarArquivosRecentes() {
    servicosAmbiente::lerArquivosRecentes = [] {
        std::array<servicosAmbiente::EntradaRecente, 9> entradas{};
        const ListaRecentes lista = lerListaRecentes();
        for (size_t i = 0; i < lista.size(); ++i) {
            if (lista[i].empty()) continue;
            entradas[i + 1].visivel = true;
            entradas[i + 1].legenda = "&" + std::to_string(i + 1) + " - " + lista[i];
        }
        return entradas;
    };
}

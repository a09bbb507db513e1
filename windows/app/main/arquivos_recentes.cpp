// The recent program files store and its menu entries.
#include "windows/app/main/arquivos_recentes.h"

#include "windows/app/main/ambiente.h"

#include <functional>

#include "platform/arquivos.h"
#include "texts/texto.h"

ListaRecentes lerArquivosRecentes() { return lerListaRecentes(); }

void gravarArquivoRecente(const std::string& nome) {
    if (nome.empty() || nome.find_first_of("\r\n") != std::string::npos) return;
    ListaRecentes lista = lerListaRecentes();
    // A list that cannot be saved (no per-user folder yet) only loses the
    // menu's convenience; the open or save that called here succeeded.
    if (colocarArquivoRecenteNoTopo(lista, nome)) gravarListaRecentes(lista);
    atualizarMenuArquivosRecentes();
}


namespace {

void retirarRecentes(const std::function<bool(const std::string&)>& sai) {
    ListaRecentes lista = lerListaRecentes();
    if (retirarArquivosRecentes(lista, sai)) gravarListaRecentes(lista);
    atualizarMenuArquivosRecentes();
}

}  // namespace

void retirarArquivoRecente(const std::string& nome) {
    const std::string alvo = aparar(nome);
    if (alvo.empty()) return;
    retirarRecentes([&alvo](const std::string& entrada) {
        ListaRecentes uma{};
        uma[0] = entrada;
        return localizarArquivoRecente(uma, alvo) == 1;
    });
}

void retirarRecentesAusentes() {
    retirarRecentes([](const std::string& entrada) { return !plataforma::existeArquivo(entrada); });
}

// The recent program files store and its menu entries.
#include "windows/app/main/arquivos_recentes.h"

#include "windows/app/main/ambiente.h"

#include <functional>

#include "platform/arquivos.h"
#include "platform/codificacao.h"
#include "texts/texto.h"

ListaRecentes lerArquivosRecentes() { return lerListaRecentes(); }

void gravarArquivoRecente(const std::string& nome) {
    if (nome.empty() || nome.find_first_of("\r\n") != std::string::npos) return;
    const ListaRecentes lida = lerListaRecentes();
    ListaRecentes lista = lida;
    // A list that cannot be saved (no per-user folder yet) only loses the
    // menu's convenience; the open or save that called here succeeded. The
    // menu shows the store as read back: the old list when the save failed,
    // else the new one, its new entry as the reader makes it a native path
    // (the others were read so already); a name that is not UTF-8 would be
    // read back converted with the whole store, so the store is read again.
    if (colocarArquivoRecenteNoTopo(lista, nome)) {
        if (!gravarListaRecentes(lista)) lista = lida;
        else if (plataforma::utf8Valido(nome)) lista[0] = plataforma::caminhoNativo(nome);
        else lista = lerListaRecentes();
    }
    mostrarArquivosRecentes(lista);
}


namespace {

void retirarRecentes(const std::function<bool(const std::string&)>& sai) {
    const ListaRecentes lida = lerListaRecentes();
    ListaRecentes lista = lida;
    if (retirarArquivosRecentes(lista, sai) && !gravarListaRecentes(lista)) lista = lida;
    mostrarArquivosRecentes(lista);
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

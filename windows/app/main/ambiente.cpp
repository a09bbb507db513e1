// Small services of the environment (see ambiente.h).
#include "windows/app/main/ambiente.h"

#include "windows/app/main/estado_janela.h"
#include "windows/editor/regras_editor.h"
#include "platform/processos.h"
#include "texts/erros.h"
#include "texts/codigo_mensagem.h"

namespace {
constexpr CodigoMensagem erroAcessoArquivo{606};
constexpr int32_t janelaMinimizada = 1;
constexpr int32_t janelaMaximizada = 2;
}  // namespace

std::vector<std::array<std::string, 2>> indiceNomesComandos;

bool iniciarProgramaExterno(const std::string& programa, const std::vector<std::string>& argumentos,
                            int32_t& identificador) {
    std::string motivo;
    if (plataforma::iniciarProcesso(programa, argumentos, identificador, motivo)) return true;
    reportarErro(erroAcessoArquivo, programa, motivo, "", true);
    return false;
}

int32_t aguardarProcesso(int32_t& identificador) {
    // Reached through a statement's hook with nothing at hand.
    EstadoJanela& janela = estadoJanela();
    // The window state is changed before the wait because the wait blocks this thread. The earlier
    // state is not saved, so a window that was neither minimised nor maximised also ends up
    // maximised.
    janela.definirEstado(janelaMinimizada);
    const int32_t codigo = plataforma::aguardarFimProcesso(identificador);
    janela.definirEstado(janelaMaximizada);
    return codigo;
}

void atualizarMenuArquivosRecentes() { mostrarArquivosRecentes(lerListaRecentes()); }

void mostrarArquivosRecentes(const ListaRecentes& lista) {
    // Reached from the editor's open and save (gravarArquivoRecente), which
    // hold no window state: the one state.
    EstadoJanela& janela = estadoJanela();
    // Hidden first and turned on again by the first non-empty entry, so an emptied list leaves no
    // separator behind.
    janela.s2.Visible = false;
    // Menu items count from 1 and the list from 0: item 1 takes lista[0]. A shorter list gives
    // empty names, which hide the leftover items; entries after the eighth are ignored.
    for (size_t i = 1; i <= 8; ++i) {
        EstadoJanela::ItemMenu& item = janela.mnuRecentFile[i];
        const std::string nome = i <= lista.size() ? lista[i - 1] : std::string();
        item.Visible = !nome.empty();
        if (item.Visible) {
            janela.s2.Visible = true;
            // The "&" makes the digit the item's access key: entry 2 named "a.txt" reads "&2 -
            // a.txt". A hidden item keeps its old caption.
            item.Caption = "&" + std::to_string(i) + " - " + nome;
        }
    }
}

void montarIndiceNomesComandos() {
    // One extra row makes index numNomesComandos valid. Rows not filled below hold two empty
    // strings.
    indiceNomesComandos.assign(numNomesComandos + 1, {});
    indiceNomesComandos[0] = {"PECA", "152"};
    indiceNomesComandos[1] = {"PFRET", "83"};
    indiceNomesComandos[2] = {"PFOBL", "84"};
}

std::string buscarLinhaPalavraChave(const std::string& chave) {
    // Covers a lookup made before the index was built; once built it is never empty, so later
    // lookups skip this.
    if (indiceNomesComandos.empty()) montarIndiceNomesComandos();
    for (const auto& [nome, linha] : indiceNomesComandos)
        if (nome == chave) return linha;
    return "";
}

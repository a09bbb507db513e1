// The file dialog's rules without a window: the file list of a folder and
// filter, the type-ahead of the name box, the characters it refuses, the
// selection it starts with and what OK does with its text.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// What a request of the file dialog asks for.
enum class PedidoArquivo { abrir, salvar, pasta };

// The regular files of `pasta` whose names match one of the ";"-separated
// patterns ("*" and "?", without regard to case), sorted without regard to case.
std::vector<std::string> listarArquivosDaPasta(const std::string& pasta, const std::string& padroes);
bool coincidePadrao(const std::string& nome, const std::string& padrao);

// Whether the name box takes the character `c` typed at `caret`: never one of
// * ? < > | and the double quote; a ":" only as the second character; a
// separator ("/" or "\") not right after another past the start (so a leading
// "//" can be typed); any number of dots.
bool aceitaCaractereNome(const std::string& texto, int32_t caret, char c);

// The type-ahead: the index of the first file (in list order) whose name
// begins with the name box text, without regard to case and with the list's
// folder (or the drive alone) taken off its front; -1 when none or nothing typed.
int32_t indiceDigitacao(const std::vector<std::string>& arquivos, const std::string& textoNome,
                        const std::string& pastaLista, const std::string& unidade);

// The name box's selection at activation: from after the last separator, a
// save up to the last "." (the extension stays unselected), an open to the
// end; a folder alone (nothing after its last separator) is selected whole,
// so that what is typed replaces it rather than being appended to it.
struct SelecaoNome {
    int32_t inicio = 0;
    int32_t tamanho = 0;
};
SelecaoNome selecaoNomeInicial(const std::string& texto, PedidoArquivo pedido);

// A name the system refuses (it ends in "CON", whatever precedes it).
bool nomeReservado(const std::string& texto);

// What OK does with the name box text. A bare name (no folder, no drive)
// names a file of the listed folder. `naoEncontrado`: an open of a name that
// is no file and that the type-ahead matched to none; the box keeps its text
// and the user is told.
enum class DecisaoOk { aceitar, nomeReservado, nada, reescrever, naoEncontrado };
struct ResultadoOk {
    DecisaoOk decisao = DecisaoOk::nada;
    std::string texto;  // the name box text afterwards
};
// `pastaLista` the file list's folder and `selecionado` its selected file
// ("" when none).
ResultadoOk decidirOk(PedidoArquivo pedido, const std::string& texto, const std::string& pastaLista,
                      const std::string& selecionado);

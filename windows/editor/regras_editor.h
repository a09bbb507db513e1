// The editor's text rules without a window: find and replace, commenting and
// indenting a selection, comment colouring while typing and deleting, and the
// recent-files list. The editor window calls these; tests drive them as tables.
#pragma once
#include <array>
#include <functional>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/cores.h"
#include "platform/texto_rico.h"
#include "texts/codigo_mensagem.h"

// Comment colour and plain colour of the program text.
inline constexpr uint32_t corComentario = static_cast<uint32_t>(plataforma::corRGB(0, 160, 0));
inline constexpr uint32_t corTextoNormal = static_cast<uint32_t>(plataforma::corRGB(0, 0, 0));

// --- Find and replace -------------------------------------------------------

struct OpcoesProcura {
    bool palavraInteira = false;  // whole words only
    bool diferenciarCaixa = false;  // match case
};

// The first occurrence of `s` starting in [inicio, fim] that ends by `fim`,
// or -1. An empty `s` is never found, so no search or replace can spin on it.
int32_t procurarNoTexto(const std::string& texto, const std::string& s, int32_t inicio, int32_t fim,
                        const OpcoesProcura& opcoes);

// The answer of one search step: the position to select (or -1) and the
// editor message to show (0 none, 62 "Word not found", 63 "End of file").
struct ResultadoProcura {
    int32_t posicao = -1;
    CodigoMensagem mensagem;
};
inline constexpr CodigoMensagem mensagemPalavraNaoEncontrada{62};
inline constexpr CodigoMensagem mensagemFimDoArquivo{63};

// One search step from the caret: forward (`direcao` >= 1) from the caret to
// the end, then once from the top; backward (below 1) the nearest occurrence
// that ends before the character in front of the caret, never wrapping.
ResultadoProcura passoProcura(const std::string& texto, int32_t caret, const std::string& s,
                              const OpcoesProcura& opcoes, int32_t direcao);

// Replace-all: every exact, case-sensitive occurrence of `s` in the lines
// from `linhaInicial` (0-based) on becomes `r`; the scan goes on after the
// inserted text, so each occurrence that was there is replaced once even when
// `r` contains `s`. The result has every line ended by CR LF; nullopt when no
// line changed (also for an empty `s`).
std::optional<std::string> substituirTodosNoTexto(const std::string& texto, int32_t linhaInicial,
                                                  const std::string& s, const std::string& r);

// The 0-based line that holds `posicao` (line feeds before it).
int32_t linhaDaPosicao(const std::string& texto, int32_t posicao);

// --- Commenting and indenting ------------------------------------------------

enum class AcaoBloco { comentar = 1, descomentar = 2, indentar = 3, desindentar = 4 };

// Adds or removes one marker ("'" or a tab) at the start of every selected
// line and replaces the selection; commenting colours it green, uncommenting
// black.
void aplicarAcaoBloco(plataforma::TextoRico& rtb, AcaoBloco acao);

// --- Comment colouring ---------------------------------------------------------

// Before a typed character is inserted at the caret (rich-text format only):
// an apostrophe colours the rest of its line green; a character inside a
// comment of its line types green. Sets `textoColorido` when it coloured.
void colorirAoDigitar(plataforma::TextoRico& rtb, char caractere, bool formatoRtf, bool& textoColorido);

// Before Backspace (`retrocesso`) or Delete removes an apostrophe: the rest of
// that comment, up to the line end or the next apostrophe, turns black. The
// selection is kept.
void descolorirAoApagar(plataforma::TextoRico& rtb, bool retrocesso);

// F1: the position of the first "/*" in the text, or -1.
int32_t posicaoMarcaF1(const std::string& texto);

// The status panel of the selected characters: their code-page codes, each
// followed by one blank.
std::string codigosSelecionados(const std::string& selecao);

// The caret position typed into the position panel's box: its leading number
// rounded (halves to even) when it lies between 1 and `tamanho`; -1 otherwise
// (nothing, no number, 0, beyond the text).
int32_t posicaoDigitada(const std::string& resposta, int32_t tamanho);

// --- Recent files ---------------------------------------------------------------

// The eight stored values, index 0 holding value 1 (the newest); "" is empty.
using ListaRecentes = std::array<std::string, 8>;

// The position 1 to 8 of `nome` in the list (trimmed entries compared without
// regard to case), 0 when it is not there.
int32_t localizarArquivoRecente(const ListaRecentes& lista, const std::string& nome);
// Puts `nome` at the top; false when it was already there (nothing written).
bool colocarArquivoRecenteNoTopo(ListaRecentes& lista, const std::string& nome);
// Takes out every entry `sai` answers true for, the later ones moving up in
// their order; false when none went.
bool retirarArquivosRecentes(ListaRecentes& lista, const std::function<bool(const std::string&)>& sai);

// The list kept in the per-user store (section "Recent Files" of the
// application "Sarpel", values RecentFile1..RecentFile8); missing values are "".
ListaRecentes lerListaRecentes();
// Saves the list atomically; false (the old store kept) when it cannot.
bool gravarListaRecentes(const ListaRecentes& lista);
// The store's file.
std::string arquivoListaRecentes();

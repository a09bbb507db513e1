// The program text services: append, replace, undo and redo, the line
// windows, saving, the search outside quotes and the yes/no boxes.
#include "windows/editor/texto_programa.h"

#include <algorithm>
#include <cctype>
#include <vector>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

#include "windows/editor/arquivos_sistema.h"
#include "windows/app/main/arquivos_recentes.h"
#include "windows/app/main/janela_principal.h"
#include "windows/editor/editor_programa.h"
#include "windows/editor/janela_texto.h"
#include "kernel/geometry/arvore_elementos.h"
#include "statements/display/arvore_documento.h"
#include "vocabulary/celulas_palavras.h"
#include "language/controle.h"
#include "windows/editor/execucao_programa.h"
#include "language/interpretador.h"
#include "language/interrupcao.h"
#include "language/intervalos.h"
#include "vocabulary/palavras_chave.h"
#include "vocabulary/palavras_tecnologia.h"
#include "platform/arquivos.h"
#include "platform/memoria.h"
#include "platform/widgets/caixas.h"
#include "model/documento.h"
#include "texts/erros.h"
#include "texts/listas.h"
#include "texts/texto.h"
#include "texts/codigo_mensagem.h"

std::vector<std::string> linhasDesfeitas;

namespace {

const std::string fimDeLinha = "\r\n";

bool comecaCom(const std::string& texto, const std::string& prefixo) {
    return !prefixo.empty() && texto.compare(0, prefixo.size(), prefixo) == 0;
}

int formatoPrograma() {
    return arquivosSessao().tipoDoArquivo == 0 ? plataforma::formatoRtf : plataforma::formatoTexto;
}

// Replaces `tamanho` bytes of the editor text at `inicio` (0-based) by `novo`
// in `cor`.
void substituirTexto(size_t inicio, size_t tamanho, const std::string& novo, int32_t cor) {
    plataforma::TextoRico& rtb = editorPrograma().rtb;
    rtb.definirSelStart(static_cast<int32_t>(inicio));
    rtb.definirSelLength(static_cast<int32_t>(tamanho));
    rtb.definirSelColor(static_cast<uint32_t>(cor));
    rtb.definirSelText(novo);
}

// Open save groups, and whether a line waits for their save.
int32_t gruposDeGravacao = 0;
bool gravacaoPendente = false;

void salvarLinhaAcrescentada() {
    if (gruposDeGravacao > 0) gravacaoPendente = true;
    else salvarTextoPrograma();
}

// Lines appended while a text batch is open wait here and join the editor
// text in one replacement when the last batch closes, or before anything
// reads, changes or saves that text: a million imported lines would otherwise
// move the editor's text and colours a million times. The waiting text is
// exactly what the appends one by one would have left at the editor's end.
struct TextoEmLote {
    int32_t abertos = 0;
    bool ativo = false;       // some text waits
    size_t inicio = 0;        // where the waiting text replaces the editor's end
    size_t substituidos = 0;  // bytes of the editor's end it replaces
    std::string texto;
    // Colour runs of `texto`: first byte and colour, neighbours differing.
    std::vector<std::pair<size_t, uint32_t>> cores;
    // A cut of many parts writes a statement back for each.
    plataforma::PreparoTexto preparo;
};
TextoEmLote lote;

// Appends `linha` (already indented and trimmed) as acrescentarLinhaPrograma
// does: the trailing line ends of the text are absorbed and the text ends
// with one CR LF. Returns the line's 1-based position in the resulting text.
int32_t acrescentarAoLote(const std::string& linha, uint32_t cor) {
    size_t ultimo;  // the last byte that is no line end, in the whole text
    if (!lote.ativo) {
        const std::string& atual = editorPrograma().rtb.texto();
        ultimo = atual.find_last_not_of("\r\n");
        lote.inicio = ultimo == std::string::npos ? 0 : ultimo + 1;
        lote.substituidos = atual.size() - lote.inicio;
        lote.texto.clear();
        lote.cores.clear();
        lote.ativo = true;
    } else {
        const size_t u = lote.texto.find_last_not_of("\r\n");
        // Before the waiting text the editor's text ends with a byte that is
        // no line end (or is empty).
        ultimo = u != std::string::npos ? lote.inicio + u
                                        : (lote.inicio > 0 ? lote.inicio - 1 : std::string::npos);
    }
    const size_t inicio = ultimo == std::string::npos ? 0 : ultimo + 1;
    const size_t corte = inicio - lote.inicio;
    lote.texto.resize(corte);
    while (!lote.cores.empty() && lote.cores.back().first >= corte) lote.cores.pop_back();
    if (lote.cores.empty() || lote.cores.back().second != cor) lote.cores.emplace_back(corte, cor);
    lote.preparo.antesDeCrescer(lote.texto, lote.texto.size() + linha.size() + 2 * fimDeLinha.size());
    if (ultimo != std::string::npos) lote.texto += fimDeLinha;
    lote.texto += linha;
    lote.texto += fimDeLinha;
    return static_cast<int32_t>(inicio + (ultimo == std::string::npos ? 0 : 2) + 1);
}

}  // namespace

void descarregarTextoEmLote() {
    if (!lote.ativo) return;
    lote.ativo = false;
    plataforma::TextoRico& rtb = editorPrograma().rtb;
    const std::string texto = std::move(lote.texto);
    lote.texto.clear();
    substituirTexto(lote.inicio, lote.substituidos, texto, static_cast<int32_t>(lote.cores.front().second));
    if (lote.cores.size() > 1) {
        for (size_t k = 1; k < lote.cores.size(); ++k) {
            const size_t fim = k + 1 < lote.cores.size() ? lote.cores[k + 1].first : texto.size();
            rtb.definirSelStart(static_cast<int32_t>(lote.inicio + lote.cores[k].first));
            rtb.definirSelLength(static_cast<int32_t>(fim - lote.cores[k].first));
            rtb.definirSelColor(lote.cores[k].second);
        }
        // The caret after the text, taking the last line's colour.
        rtb.definirSelStart(static_cast<int32_t>(lote.inicio + texto.size()));
    }
    lote.cores.clear();
    // Every append leaves the editor unmodified: the file holds (or, in a
    // save group, will hold) its text.
    editorPrograma().modificado = false;
}

void abrirLoteTexto() { ++lote.abertos; }

void fecharLoteTexto() {
    if (lote.abertos == 0) return;
    if (--lote.abertos == 0) descarregarTextoEmLote();
}

void abrirGrupoGravacao() { ++gruposDeGravacao; }

void fecharGrupoGravacao() {
    if (gruposDeGravacao == 0) return;
    if (--gruposDeGravacao == 0) salvarLinhasPendentes();
}

void salvarLinhasPendentes() {
    if (!gravacaoPendente) return;
    gravacaoPendente = false;
    salvarTextoPrograma();
}

int32_t salvarTextoPrograma() {
    descarregarTextoEmLote();
    ArquivosSessao& arquivos = arquivosSessao();
    EditorPrograma& editor = editorPrograma();
    const int erro = editor.rtb.salvarArquivo(arquivos.nomePROG, formatoPrograma());
    if (erro != 0) {
        // The old file (read-only, locked, or a full disk) is left untouched:
        // the save writes a temporary file and renames it only when complete.
        reportarErro(607, arquivos.nomePROG, "", "", true);
        return erro;
    }
    editor.salvoSemMudanca = true;
    // An untitled program is found again after a restart through the recent
    // files: it goes there when its file is first written.
    static std::string semNomeLembrado;
    if (ehNomeSemNome(arquivos.nomePROG) && arquivos.nomePROG != semNomeLembrado) {
        semNomeLembrado = arquivos.nomePROG;
        gravarArquivoRecente(arquivos.nomePROG);
    }
    return 0;
}

bool programaSomenteLeitura() {
    return editorPrograma().somenteLeitura || plataforma::somenteLeitura(arquivosSessao().nomePROG);
}

bool recusarSomenteLeitura() {
    if (!programaSomenteLeitura()) return false;
    reportarErro(607, arquivosSessao().nomePROG, "", "", true);
    return true;
}

void acrescentarLinhaPrograma(const std::string& linha) {
    // Lines executed by a run are already in the text.
    if (linhaCorrente.executandoPrograma) return;
    Programa& programa = documentoAtual.programa;
    const int32_t n = ++programa.ultimaLinha;
    if (static_cast<int32_t>(programa.linhas.size()) - 1 < n + 2) {
        // Grown as a vector grows, twice its room, the new room made ready
        // at once: a cut of many parts adds a line for each.
        if (static_cast<size_t>(n) + 32 > programa.linhas.capacity())
            plataforma::reservarPreparado(programa.linhas, std::max(static_cast<size_t>(n) + 32, 2 * programa.linhas.capacity()));
        programa.linhas.resize(n + 32);
    }
    EditorPrograma& editor = editorPrograma();

    // The first line stored since start-up begins a new program file. The old
    // file of that name is not deleted beforehand: the save below replaces it
    // only once the new text is completely written, and a read-only file is
    // reported and kept.
    programaNaoCarregado = false;

    std::string recuo;
    if (profundidadeBlocos > 0) {
        int32_t nivel = profundidadeBlocos;
        if (comecaCom(linha, palavraChave(kw::CTRL_REP)) || comecaCom(linha, palavraChave(kw::SE)) ||
            comecaCom(linha, palavraChave(kw::SENAO)))
            nivel -= 1;
        recuo.assign(static_cast<size_t>(4 * nivel), ' ');
    }

    if (comecaCom(linha, palavraChave(kw::SIST_ID))) {
        // The identification goes to the head of the program; the run that
        // follows reloads the line store from the file.
        descarregarTextoEmLote();
        substituirTexto(0, 0, recuo + aparar(linha) + fimDeLinha + fimDeLinha, linhaCorrente.corLinhaEditor);
        salvarTextoPrograma();
        executarPrograma(-1, true);
        editor.modificado = false;
        return;
    }

    RegistroLinha& registro = programa.linhas[n];
    programa.definirTexto(static_cast<size_t>(n), recuo + aparar(linha));
    registro.chaveNo = chaveUltimoNo;
    if (lote.abertos > 0) {
        programa.definirPosicao(static_cast<size_t>(n),
                                acrescentarAoLote(registro.texto, static_cast<uint32_t>(linhaCorrente.corLinhaEditor)));
        salvarLinhaAcrescentada();
        editor.modificado = false;
        atualizarProgresso(0, 0, false);
        return;
    }
    std::string novo = registro.texto + fimDeLinha;
    const std::string& atual = editor.rtb.texto();
    // Trailing line ends (empty lines included) are absorbed: the text ends
    // with exactly one CR LF after every append.
    const size_t ultimo = atual.find_last_not_of("\r\n");
    const size_t inicio = ultimo == std::string::npos ? 0 : ultimo + 1;
    if (ultimo != std::string::npos) novo = fimDeLinha + novo;
    const size_t tamanho = atual.size() - inicio;
    // The appended line's place in the text, so that a later replacement of
    // this line finds it without a run in between.
    programa.definirPosicao(static_cast<size_t>(n), static_cast<int32_t>(inicio + (ultimo == std::string::npos ? 0 : 2) + 1));
    substituirTexto(inicio, tamanho, novo, linhaCorrente.corLinhaEditor);

    salvarLinhaAcrescentada();
    editor.modificado = false;
    atualizarProgresso(0, 0, false);
}

void substituirLinhaNoEditor(int32_t numLinha, std::string& texto, bool formatar) {
    if (formatar && aparar(texto).rfind('[', 0) != 0) {
        const size_t apostrofo = posicaoComentario(texto);
        const std::string comentario = apostrofo == std::string::npos ? std::string() : texto.substr(apostrofo);
        normalizarLinha(texto);
        texto = texto + " " + comentario;
    }
    texto = aparar(texto);
    ultimoErro.numeroErro = 0;
    if (recusarSomenteLeitura()) return;
    descarregarTextoEmLote();

    Programa& programa = documentoAtual.programa;
    if (numLinha < 1 || numLinha > programa.ultimaLinha) return;
    RegistroLinha& registro = programa.linhas[numLinha];
    EditorPrograma& editor = editorPrograma();
    const std::string& atual = editor.rtb.texto();
    const int32_t p = programa.posicao(static_cast<size_t>(numLinha));
    const std::string antigo = registro.texto;

    // The editor text is changed only where the record's old text really
    // stands; a stale position must never change another line.
    if (p > 0 && static_cast<size_t>(p - 1) + antigo.size() <= atual.size() &&
        atual.compare(static_cast<size_t>(p - 1), antigo.size(), antigo) == 0) {
        const size_t inicio = static_cast<size_t>(p - 1);
        size_t tamanho = antigo.size();
        if (texto.empty()) {
            // The line goes with its own line end (CR LF, or LF in a file
            // written elsewhere; none at the end of the text).
            const size_t depois = inicio + tamanho;
            if (atual.compare(depois, 2, fimDeLinha) == 0) tamanho += 2;
            else if (depois < atual.size() && atual[depois] == '\n') tamanho += 1;
        }
        const int32_t diferenca = static_cast<int32_t>(texto.size()) - static_cast<int32_t>(tamanho);
        const bool modificado = editor.modificado;
        substituirTexto(inicio, tamanho, texto, editor.rtb.corEm(static_cast<int32_t>(inicio)));
        salvarTextoPrograma();
        editor.modificado = modificado;
        programa.deslocarPosicoes(static_cast<size_t>(numLinha) + 1, diferenca);
        // A removed line has no place in the text any more.
        if (texto.empty()) programa.definirPosicao(static_cast<size_t>(numLinha), 0);
    }
    programa.definirTexto(static_cast<size_t>(numLinha), texto);
}

namespace {

// A line rewritten in place, with the program it was rewritten in and its
// length then: the record holds only while all three still stand.
struct EdicaoNoLugar {
    int32_t linha = 0;
    std::string antes, depois;
    std::string programa;
    int32_t ultimaLinha = 0;
};
std::optional<EdicaoNoLugar> edicaoADesfazer, edicaoARefazer;

// Whether line `e.linha` holds `texto` in the program the record was made in.
bool edicaoValida(const EdicaoNoLugar& e, const std::string& texto) {
    const Programa& programa = documentoAtual.programa;
    return e.programa == arquivosSessao().nomePROG && e.ultimaLinha == programa.ultimaLinha && e.linha >= 1 &&
           e.linha <= programa.ultimaLinha && programa.linhas[static_cast<size_t>(e.linha)].texto == texto;
}

// Line `e.linha` takes `texto` and the program runs again.
void trocarLinhaEditada(const EdicaoNoLugar& e, const std::string& texto) {
    std::string t = texto;
    substituirLinhaNoEditor(e.linha, t, false);
    executarPrograma(-1, true);
}

}  // namespace

namespace {

// The items of a statement, split at the commas outside parentheses (a point
// written as a pair holds a comma of its own), each trimmed and upper-cased.
std::vector<std::string> itensDaLinha(std::string_view linha) {
    std::vector<std::string> itens(1);
    int32_t nivel = 0;
    for (const char c : linha) {
        if (c == '\'') break;
        if (c == '(') ++nivel;
        else if (c == ')' && nivel > 0) --nivel;
        if (c == ',' && nivel == 0) itens.emplace_back();
        else itens.back() += c;
    }
    for (std::string& i : itens) i = maiusculas(aparar(i));
    return itens;
}

// Whether `item` is `palavra` directly followed by a number (digits only).
bool palavraComNumero(const std::string& item, const std::string& palavra) {
    if (palavra.empty() || item.size() <= palavra.size() || item.compare(0, palavra.size(), palavra) != 0) return false;
    return std::all_of(item.begin() + static_cast<std::ptrdiff_t>(palavra.size()), item.end(),
                       [](unsigned char c) { return std::isdigit(c) != 0; });
}

// A cut statement: the cut's word and its number, then "=".
bool ehLinhaDeCorte(std::string_view linha) {
    const size_t igual = linha.find('=');
    if (igual == std::string_view::npos) return false;
    return palavraComNumero(maiusculas(aparar(std::string(linha.substr(0, igual)))),
                            maiusculas(obterPalavraTecnologia(kwt::CORTE)));
}

// An entry point a cut recorded: an entry-point statement that names the
// profile it belongs to (with the lead and the offset the cut gave it); the
// entry points the user gives (at a point, for the cut to come) name none.
bool ehEntradaDeCorte(std::string_view linha) {
    const std::vector<std::string> itens = itensDaLinha(linha);
    if (itens.size() < 3 || !palavraComNumero(itens[0], maiusculas(palavraChave(kw::PE)))) return false;
    const std::string pf = maiusculas(palavraChave(kw::ELEM_PF));
    return std::any_of(itens.begin() + 2, itens.end(), [&pf](const std::string& i) { return palavraComNumero(i, pf); });
}

}  // namespace

void registrarEdicaoNoLugar(int32_t numLinha, const std::string& antes, const std::string& depois) {
    edicaoARefazer.reset();
    if (antes == depois) return;
    edicaoADesfazer = EdicaoNoLugar{numLinha, antes, depois, arquivosSessao().nomePROG,
                                    documentoAtual.programa.ultimaLinha};
}

namespace {
uint64_t contagemProgramas = 0;
}  // namespace

void registrarProgramaAberto() {
    edicaoADesfazer.reset();
    edicaoARefazer.reset();
    ++contagemProgramas;
    // A statement left in the main window's statement line names the last
    // program's objects: Enter would store it into this one.
    if (janelaPrincipalExiste()) janelaPrincipal().janela.caixaTeclado().definirTexto("");
}

uint64_t programasAbertos() { return contagemProgramas; }

void editarUltimaLinha() {
    if (documentoAtual.programa.ultimaLinha <= 0) return;
    if (recusarSomenteLeitura()) return;
    if (edicaoADesfazer && edicaoValida(*edicaoADesfazer, edicaoADesfazer->depois)) {
        descarregarTextoEmLote();
        const EdicaoNoLugar e = *edicaoADesfazer;
        edicaoADesfazer.reset();
        edicaoARefazer = e;
        trocarLinhaEditada(e, e.antes);
        return;
    }
    edicaoADesfazer.reset();
    edicaoARefazer.reset();
    descarregarTextoEmLote();
    EditorPrograma& editor = editorPrograma();
    const std::string atual = editor.rtb.texto();
    const size_t total = atual.size();
    const bool terminaEmFimDeLinha = total >= 2 && atual.compare(total - 2, 2, fimDeLinha) == 0;
    size_t p = atual.rfind(fimDeLinha);
    if (p != std::string::npos && p > 0 && p + 2 == total) p = p >= 2 ? atual.rfind(fimDeLinha, p - 2) : std::string::npos;

    size_t inicio = 0;
    size_t tamanho = total;
    if (p != std::string::npos) {
        // From the line end before the last line up to, not including, the
        // final line end; a text without a final line end loses its whole
        // last line.
        inicio = p;
        tamanho = terminaEmFimDeLinha ? total - p - 2 : total - p;
    }
    if (tamanho == 0) return;
    // A closing separator takes its group back with it, up to the opening
    // one: the lines between were stored as one (a cut and the entry points
    // it wrote, which without the cut would stay behind).
    const auto ehSeparador = [](std::string_view linha) {
        while (!linha.empty() && (linha.back() == ' ' || linha.back() == '\t')) linha.remove_suffix(1);
        while (!linha.empty() && (linha.front() == ' ' || linha.front() == '\t')) linha.remove_prefix(1);
        return linha == linhaSeparadoraGrupo;
    };
    // The line before the one whose line end (or the text's start) is at
    // `fim`: its text, and where the line end before it lies (npos for the
    // first line).
    const auto linhaAntes = [&atual](size_t fim, size_t& antes) {
        antes = fim >= 2 ? atual.rfind(fimDeLinha, fim - 1) : std::string::npos;
        const size_t comeco = antes == std::string::npos ? 0 : antes + 2;
        return std::string_view(atual.data() + comeco, fim - comeco);
    };
    // Where the taken lines start: the line end before the first of them, or
    // the text's start.
    const auto tomarDesde = [&inicio, &tamanho](size_t antes) {
        const size_t novoInicio = antes == std::string::npos ? 0 : antes;
        tamanho += inicio - novoInicio;
        inicio = novoInicio;
    };
    std::string_view ultima(atual.data() + inicio, tamanho);
    if (ultima.substr(0, 2) == fimDeLinha) ultima.remove_prefix(2);
    bool grupo = false;
    {
        if (ehSeparador(ultima) && inicio > 0) {
            size_t fim = inicio;
            while (fim > 0) {
                const size_t antes = fim >= 2 ? atual.rfind(fimDeLinha, fim - 1) : std::string::npos;
                const size_t comeco = antes == std::string::npos ? 0 : antes + 2;
                if (ehSeparador(std::string_view(atual.data() + comeco, fim - comeco))) {
                    tomarDesde(antes);
                    grupo = true;
                    break;
                }
                if (antes == std::string::npos) break;
                fim = antes;
            }
        }
    }

    // A cut given without the dialog's separators (typed at the statement
    // line) takes back with it the entry points it recorded, which without
    // the cut would stay behind: the entry-point statements naming a profile
    // that it stored right before itself. (A run stores no line: the entry
    // points it records last for that run only.)
    if (!grupo && ehLinhaDeCorte(ultima)) {
        for (size_t antes = std::string::npos; inicio > 0;) {
            if (!ehEntradaDeCorte(linhaAntes(inicio, antes))) break;
            tomarDesde(antes);
        }
    }

    std::string desfeita = atual.substr(inicio, tamanho);
    if (desfeita.compare(0, 2, fimDeLinha) == 0) desfeita.erase(0, 2);
    if (desfeita.size() >= 2 && desfeita.compare(desfeita.size() - 2, 2, fimDeLinha) == 0)
        desfeita.erase(desfeita.size() - 2);
    linhasDesfeitas.push_back(desfeita);

    substituirTexto(inicio, tamanho, "", 0);
    salvarTextoPrograma();
    executarPrograma(-1, true);
}

CodigoMensagem refazerUltimaLinha() {
    if (edicaoARefazer && edicaoValida(*edicaoARefazer, edicaoARefazer->antes)) {
        if (recusarSomenteLeitura()) return 0;
        const EdicaoNoLugar e = *edicaoARefazer;
        edicaoARefazer.reset();
        edicaoADesfazer = e;
        trocarLinhaEditada(e, e.depois);
        return 0;
    }
    edicaoARefazer.reset();
    if (linhasDesfeitas.empty()) return 0;
    const std::string entrada = linhasDesfeitas.back();
    if (entrada.find(fimDeLinha) == std::string::npos) {
        const CodigoMensagem resultado = executarLinha(entrada, ModoLinha::gravar);
        // A line that fails again stays on the stack for another try.
        if (resultado == 0) linhasDesfeitas.pop_back();
        return resultado;
    }
    // A group comes back line by line, as the command stored it: its closing
    // separator too where a line of it fails, so that the program never
    // holds an open group; the group then leaves the stack, its lines before
    // the failure being stored again.
    linhasDesfeitas.pop_back();
    CodigoMensagem resultado = 0;
    for (size_t de = 0; de <= entrada.size();) {
        const size_t ate = std::min(entrada.find(fimDeLinha, de), entrada.size());
        const std::string linha = entrada.substr(de, ate - de);
        de = ate + 2;
        if (aparar(linha).empty()) continue;
        const CodigoMensagem r = executarLinha(linha, ModoLinha::gravar);
        if (r != 0 && resultado == 0) resultado = r;
    }
    return resultado;
}

bool editarLinha(std::string& texto) {
    recomporLinha(texto, false);
    JanelaDeTexto& janela = janelaDeTexto();
    janela.rtb.definirTexto(texto);
    janela.preparar("EDITARLINHA");
    if (ultimoErro.numeroErro != 0 && !ultimoErro.textoErro2.empty()) {
        const size_t c = janela.rtb.texto().find(ultimoErro.textoErro2);
        if (c != std::string::npos) {
            janela.rtb.definirSelStart(static_cast<int32_t>(c));
            janela.rtb.definirSelLength(static_cast<int32_t>(ultimoErro.textoErro2.size()));
        }
    }
    janela.mostrarModal();
    const bool confirmado = janela.confirmada;
    texto = janela.rtb.texto();
    normalizarLinha(texto);
    return confirmado;
}

int16_t mostrarLinha() {
    plataforma::Arvore* arvore = arvoreDocumento;
    if (!arvore) return 0;
    const int no = arvore->selecionado();
    const int64_t numero = arvore->vinculo(no).linha;
    Programa& programa = documentoAtual.programa;
    // A node that names no line of the program shows nothing.
    if (!(numero >= 1 && numero <= programa.ultimaLinha)) return 0;
    std::string texto = programa.linhas[static_cast<size_t>(numero)].texto;
    recomporLinha(texto, false);
    JanelaDeTexto& janela = janelaDeTexto();
    janela.rtb.definirTexto(texto);
    janela.preparar("MOSTRARLINHA");
    janela.mostrarModal();
    return 0;
}

namespace {

// An untitled program saved under a name of the user's is that program from
// then on: its untitled file, and its entry in the recent files, go, so that
// the program folder does not fill with untitled copies. Only when the file
// holds exactly what was saved under the new name: a file holding anything
// else (lines stored since, a read-only file) stays where it is.
void largarSemNomeSalvo(const std::string& semNome, const std::string& salvo) {
    if (semNome == salvo || !ehNomeSemNome(semNome) || plataforma::somenteLeitura(semNome)) return;
    // The same file under another spelling is the only copy.
    std::error_code erro;
    if (std::filesystem::equivalent(semNome, salvo, erro) || erro) return;
    std::string antigo, novo;
    if (!plataforma::lerArquivoBytes(semNome, antigo) || !plataforma::lerArquivoBytes(salvo, novo) || antigo != novo)
        return;
    if (plataforma::removerArquivo(semNome)) retirarArquivoRecente(semNome);
}

}  // namespace

int16_t abrirArquivoPrograma(int32_t comoNovo) {
    const int32_t erro = salvarTextoPrograma();
    if (comoNovo == 0) return erro == 0 ? 0 : 1;
    EditorPrograma& editor = editorPrograma();
    editor.rtb.definirSelColor(0);
    // The text is read back as saved; after a failed save the editor keeps
    // its text, which the new name is the way to keep.
    if (erro == 0) {
        const std::string& nome = arquivosSessao().nomePROG;
        int carga = editor.rtb.carregarArquivo(nome, plataforma::formatoRtf);
        if (carga == plataforma::erroFormatoInvalido) carga = editor.rtb.carregarArquivo(nome, plataforma::formatoTexto);
        if (carga != 0) reportarErro(607, nome, "", "", true);
    }
    const std::string antes = arquivosSessao().nomePROG;
    if (!editor.SalvarArquivo(ModoSalvar::pedirNome)) return 1;
    largarSemNomeSalvo(antes, arquivosSessao().nomePROG);
    return 0;
}


namespace {
bool perguntarSimNao(const std::string& texto) {
    return plataforma::mostrarCaixa(texto, plataforma::Botoes::simNao, plataforma::Icone::pergunta, tituloSistema,
                                    true) == plataforma::respostaSim;
}
}  // namespace

bool perguntarSimNaoMensagens(const std::string& nome) {
    return perguntarSimNao(obterMensagemGeral(728) + "\n" + nome + "\n" + obterMensagemGeral(729));
}

bool perguntarMensagem(CodigoMensagem numero) { return perguntarSimNao(obterMensagemGeral(numero)); }

bool confirmarApagarArquivo(const std::string& nome) {
    return perguntarSimNao(obterMensagemGeral(718) + "\n" + nome + "\n");
}

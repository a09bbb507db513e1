// The profile banks: bank file reader and writer, bank slots, look-up by
// name, including drawing geometry as an entry, and the bank statement.
#include "statements/nesting/banco_perfis.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "kernel/geometry/conjuntos.h"
#include "kernel/geometry/elementos.h"
#include "kernel/geometry/formatacao.h"
#include "kernel/nucleo/nucleo_construcoes.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "kernel/nucleo/nucleo_testes.h"
#include "model/angulos.h"
#include "language/despacho.h"
#include "language/funcoes_formula.h"
#include "language/interpretador.h"
#include "language/linha.h"
#include "language/parametros.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "model/documento.h"
#include "model/parametros_sistema.h"
#include "platform/arquivos.h"
#include "platform/codificacao.h"
#include "kernel/profiles/perfis.h"
#include "statements/settings/gravacao.h"
#include "texts/listas.h"
#include "texts/erros.h"
#include "texts/ini_sistema.h"
#include "texts/texto.h"
#include "texts/codigo_mensagem.h"

// The reader and writer copy raw memory to and from the file, so both the byte order and the
// widths of int32_t and double are part of the format. On a machine where either differs, the
// build must stop here instead of producing files that other machines misread.
static_assert(std::endian::native == std::endian::little, "bank files are written in the machine's byte order");
static_assert(sizeof(double) == 8 && sizeof(int32_t) == 4);

// The state shared by the whole bank code: one slot for each kind of bank, reached through
// slotDoBanco. Which slot is current, and which file layout is read or written, follows
// tipoDeBanco, so a caller sets that variable before it loads, saves or looks up by name.
std::array<BancoPerfis, 3> bancoSlots;
int32_t tipoDeBanco = bancoCatalogo;
// Starts as the catalogue's default file and is replaced, in capitals, whenever
// carregarBancoPorComando loads a catalogue. Loading a .BLK bank leaves it alone.
std::string arquivoBancoPerfis = "BAN_PF_P.KGF";

namespace {
constexpr CodigoMensagem mensagemBancoNaoEncontrado{610};
constexpr CodigoMensagem mensagemNomeExistente{831};
constexpr CodigoMensagem mensagemConteudoInvalido{2203};
constexpr CodigoMensagem mensagemObjetoInexistente{1};
constexpr CodigoMensagem erroDefinicao{2};

// Writes fields in order. Text fields are code page 1252, cut or padded with blanks.
struct Escritor {
    std::string saida;
    void campo(const int32_t& v) { saida.append(reinterpret_cast<const char*>(&v), 4); }
    void campo(const double& v) { saida.append(reinterpret_cast<const char*>(&v), 8); }
    void texto(const std::string& t, size_t tamanho) {
        std::string bytes = plataforma::utf8ParaCp1252(t);
        // The resize comes after the conversion, so the width counts bytes of the stored code
        // page. An accented letter that takes two bytes in UTF-8 takes one here, and the fields
        // behind it keep their offsets.
        bytes.resize(tamanho, ' ');
        saida += bytes;
    }
};

// Reads fields in order. The caller checks the bytes left before a record,
// so a short file stops the reader instead of reading past its end.
struct Leitor {
    const std::string& bytes;
    size_t pos = 0;
    // Needs pos to be at most the size: the subtraction is unsigned and would wrap to a huge
    // number otherwise. That holds as long as each group of fields is preceded by a check that
    // covers all of its bytes.
    bool resta(size_t n) const { return bytes.size() - pos >= n; }
    void campo(int32_t& v) {
        // A copy by memcpy, not a cast of the pointer, because fields lie at offsets that need not
        // be aligned for their type.
        std::memcpy(&v, bytes.data() + pos, 4);
        pos += 4;
    }
    void campo(double& v) {
        std::memcpy(&v, bytes.data() + pos, 8);
        pos += 8;
    }
    // A kind is stored in four bytes and held in one: a value that does not
    // fit becomes one no kind has, and the value read stays here for the
    // message.
    int32_t byteLido = 0;
    void campo(InteiroByte& v) {
        campo(byteLido);
        // INT8_MIN lies outside the kinds 1 to 3, so decodificarBanco refuses the element. For a
        // stored 300 the element holds INT8_MIN while byteLido still holds 300, and that is the
        // number the message shows.
        v = InteiroByte::cabeEmByte(byteLido) ? byteLido : INT8_MIN;
    }
    void texto(std::string& v, size_t n) {
        v = plataforma::cp1252ParaUtf8(bytes.substr(pos, n));
        pos += n;
    }
    void texto(TextoCompacto& v, size_t n) {
        v = plataforma::cp1252ParaUtf8(bytes.substr(pos, n));
        pos += n;
    }
};

// The stored fields of a profile and of an element, in file order: the one
// list both the writer and the reader walk.
template <class Io, class P>
void camposPerfil(Io& io, P& p, bool sobra) {
    io.campo(p.cor);
    io.campo(p.xReferencia);
    io.campo(p.yReferencia);
    io.campo(p.zTopo);
    io.campo(p.zBase);
    io.campo(p.auxiliaresAtivos);
    io.campo(p.tipoHachura);
    io.campo(p.corHachura);
    io.campo(p.anguloHachura);
    io.campo(p.passoHachura);
    // The label exists only in the .BLK layout. Adding, dropping or moving a field in this list
    // changes the format for reader and writer alike, and the byte-size constants checked in
    // decodificarBanco must then change with it.
    if (sobra) io.texto(p.nome, tamanhoRotuloSobra);
}
template <class Io, class E>
void camposElemento(Io& io, E& e, bool sobra) {
    io.campo(e.tipo);
    io.campo(e.x);
    io.campo(e.y);
    io.campo(e.raio);
    io.campo(e.inicio);
    io.campo(e.fim);
    if (sobra) {
        // These three values sit behind getters and setters, so they pass through a local array.
        // The writer only sends the array out; the reader overwrites it from the file and then
        // hands the values to the element.
        double valores[] = {e.z(), e.zFim(), e.valorAuxiliar()};
        for (double& v : valores) io.campo(v);
        // The writer walks const elements and the reader walks modifiable ones, so constness tells
        // the two apart at compile time. Without this test the setters would not compile for the
        // writer.
        if constexpr (!std::is_const_v<E>) {
            e.definirZ(valores[0]);
            e.definirZFim(valores[1]);
            e.definirValorAuxiliar(valores[2]);
        }
    }
    io.texto(e.nome, tamanhoNomeBanco);
}

bool ehSobra(int32_t tipo) { return tipo == bancoSobras; }
}  // namespace

// A kind other than the catalogue and the .BLK bank falls to slot 0, so such kinds share one slot
// and filling it for one replaces what another had there.
BancoPerfis& slotDoBanco(int32_t tipo) {
    if (tipo == bancoCatalogo) return bancoSlots[1];
    if (tipo == bancoSobras) return bancoSlots[2];
    return bancoSlots[0];
}

// Builds the file image in memory: header, entry count, then for each entry its name, its profile
// fields, its element count and its elements. decodificarBanco walks the same sequence, so the two
// must change together.
std::string codificarBanco(const BancoPerfis& banco, int32_t tipo) {
    const bool sobra = ehSobra(tipo);
    Escritor w;
    w.texto(cabecalhoBanco, tamanhoCabecalhoBanco);
    // The count is held to the shorter of the two parallel lists, so the number written to the
    // file is exactly the number of entries that follow it, even if one list is short.
    const int32_t n = std::clamp<int32_t>(banco.numEntradas(), 0,
                                          static_cast<int32_t>(std::min(banco.perfis.size(), banco.nomes.size())));
    w.campo(n);
    for (int32_t i = 0; i < n; ++i) {
        const Perfil& p = banco.perfis[static_cast<size_t>(i)];
        w.texto(aparar(banco.nomes[static_cast<size_t>(i)]), tamanhoNomeBanco);
        camposPerfil(w, p, sobra);
        // The element count gets the same treatment: a negative one is written as 0 and one larger
        // than the list is cut to the list, so the loop below stays inside it.
        const int32_t m = std::clamp<int32_t>(p.elementosAtivos, 0, static_cast<int32_t>(p.elementos.size()));
        w.campo(m);
        for (int32_t k = 0; k < m; ++k) camposElemento(w, p.elementos[static_cast<size_t>(k)], sobra);
    }
    return std::move(w.saida);
}

// Reads into local lists and gives a result plus, on refusal, a text in motivo. A wrong or short
// header is reported apart from damage further on, which tells a file of another sort from a
// broken bank. The layout is chosen by tipo alone; nothing in the file names it.
LeituraBanco decodificarBanco(const std::string& bytes, int32_t tipo, BancoPerfis& banco, std::string& motivo) {
    const bool sobra = ehSobra(tipo);
    const size_t porEntrada = sobra ? bytesEntradaSobra : bytesEntradaBanco;
    const size_t porElemento = sobra ? bytesElementoSobra : bytesElementoBanco;
    Leitor l{bytes};
    if (!l.resta(tamanhoCabecalhoBanco)) {
        motivo = obterMensagemGeral(CodigoMensagem{3720});
        return LeituraBanco::cabecalhoDiferente;
    }
    std::string cabecalho;
    l.texto(cabecalho, tamanhoCabecalhoBanco);
    // The header field is padded with blanks to a fixed width, so it is trimmed before it is
    // compared.
    if (aparar(cabecalho) != cabecalhoBanco) {
        motivo = obterMensagemGeral(CodigoMensagem{3721});
        return LeituraBanco::cabecalhoDiferente;
    }
    if (!l.resta(4)) {
        motivo = obterMensagemGeral(CodigoMensagem{3722});
        return LeituraBanco::danificado;
    }
    int32_t n = 0;
    l.campo(n);
    // Each entry takes at least its fixed bytes, so a count the file cannot
    // hold is refused before anything is allocated.
    if (n < 0 || static_cast<size_t>(n) > (bytes.size() - l.pos) / porEntrada) {
        motivo = obterMensagemGeral(CodigoMensagem{3723}) + " " + std::to_string(n);
        return LeituraBanco::danificado;
    }
    // Both lists get one blank entry past the last real one. The functions that add entries keep
    // the same shape, so code here must not take the size of a list as its number of entries.
    std::vector<Perfil> perfis(static_cast<size_t>(n) + 1);
    std::vector<std::string> nomes(static_cast<size_t>(n) + 1, std::string(tamanhoNomeBanco, ' '));
    for (int32_t i = 0; i < n; ++i) {
        const std::string entrada = obterMensagemGeral(CodigoMensagem{3724}) + " " + std::to_string(i + 1) + ": ";
        // Checked again for each entry, though the count was already tested: the elements of
        // earlier entries have used up bytes which that first test counted as free for entries.
        if (!l.resta(porEntrada)) {
            motivo = entrada + obterMensagemGeral(CodigoMensagem{3725});
            return LeituraBanco::danificado;
        }
        std::string nome;
        l.texto(nome, tamanhoNomeBanco);
        // Names are held at full width, padded with blanks. Comparisons trim them first, so the
        // padding never decides whether two names match.
        nomes[static_cast<size_t>(i)] = ajustarNomeBanco(nome);
        Perfil p;
        camposPerfil(l, p, sobra);
        // A stored NaN or infinity would spread through the box and every later transformation, so
        // the entry is refused while its number can still be named in the message.
        for (const double v : {p.xReferencia, p.yReferencia, p.zTopo, p.zBase, p.anguloHachura, p.passoHachura})
            if (!std::isfinite(v)) {
                motivo = entrada + obterMensagemGeral(CodigoMensagem{3726});
                return LeituraBanco::danificado;
            }
        int32_t m = 0;
        l.campo(m);
        // Bounding the count by the bytes left also bounds the allocation below. With 500 bytes
        // left and 100 bytes for an element, a count of 5 passes and 6 is refused. Once it passes,
        // the element loop needs no check of its own.
        if (m < 0 || static_cast<size_t>(m) > (bytes.size() - l.pos) / porElemento) {
            motivo = entrada + obterMensagemGeral(CodigoMensagem{3727}) + " " + std::to_string(m);
            return LeituraBanco::danificado;
        }
        p.elementosAtivos = m;
        p.elementos.assign(static_cast<size_t>(m) + 1, Elemento{});
        // Indexed by element kind, so position 0 stays unused. The kind test inside the loop must
        // come before the increment, since it is what keeps the index within 1 to 3.
        int32_t contagem[4] = {0, 0, 0, 0};
        for (int32_t k = 0; k < m; ++k) {
            Elemento& e = p.elementos[static_cast<size_t>(k)];
            camposElemento(l, e, sobra);
            e.nome = aparar(e.nome);
            if (e.tipo < 1 || e.tipo > 3) {
                motivo = entrada + obterMensagemGeral(CodigoMensagem{3728}) + " " + std::to_string(k + 1) + " " + obterMensagemGeral(CodigoMensagem{3729}) + " " +
                         std::to_string(l.byteLido);
                return LeituraBanco::danificado;
            }
            if (!std::isfinite(e.x) || !std::isfinite(e.y) || !std::isfinite(e.raio) || !std::isfinite(e.inicio) ||
                !std::isfinite(e.fim) || !std::isfinite(e.z()) || !std::isfinite(e.zFim()) ||
                !std::isfinite(e.valorAuxiliar())) {
                motivo = entrada + obterMensagemGeral(CodigoMensagem{3728}) + " " + std::to_string(k + 1) + " " + obterMensagemGeral(CodigoMensagem{3730});
                return LeituraBanco::danificado;
            }
            // Numbers are not stored in the file but given again for each kind in file order:
            // elements of kinds 2, 2, 3, 2 become 1, 2, 1, 3.
            e.numero = ++contagem[e.tipo];
        }
        // The box and the links between elements are not in the file either, so they are worked
        // out again here. A profile without elements has nothing to measure or link and is left as
        // it is.
        if (m > 0) {
            calcularCaixaPerfil(p);
            encadearElementosPerfil(p, 0.1);
        }
        perfis[static_cast<size_t>(i)] = std::move(p);
    }
    // The slot is touched only now, after every entry has been accepted. Only the two lists are
    // replaced: the file name and the loaded mark are the business of lerArquivoBanco.
    banco.perfis = std::move(perfis);
    banco.nomes = std::move(nomes);
    return LeituraBanco::lido;
}

std::string caminhoBanco(const std::string& nomeArquivo) { return plataforma::juntarCaminho(diretoriosSistema[5], nomeArquivo); }

// Returns true when something went wrong and has been reported, false otherwise. False also covers
// the cases where nothing was read: a slot without a file name, or one already marked as loaded.
// To force a new reading, clear carregado first.
bool lerArquivoBanco(BancoPerfis& slot) {
    if (slot.nomeArquivo.empty() || slot.carregado) return false;
    const std::string caminho = caminhoBanco(slot.nomeArquivo);
    if (!plataforma::existeArquivo(caminho)) {
        reportarErro(mensagemBancoNaoEncontrado, caminho, "", "", true);
        return true;
    }
    std::string bytes;
    if (!plataforma::lerArquivoBytes(caminho, bytes)) {
        reportarErro(mensagemConteudoInvalido, caminho, obterMensagemGeral(CodigoMensagem{3731}), "", true);
        return true;
    }
    std::string motivo;
    // The layout comes from tipoDeBanco and not from the slot passed in, so the two must agree: a
    // .BLK slot read while the catalogue is current would be taken apart with the wrong field
    // list.
    if (decodificarBanco(bytes, tipoDeBanco, slot, motivo) != LeituraBanco::lido) {
        // A file that is not a sound bank is named, and the slot keeps what
        // it held, so the entries in memory are never lost to a bad file.
        reportarErro(mensagemConteudoInvalido, caminho, motivo, "", true);
        return true;
    }
    slot.nomeArquivo = removerDiretorioDoNome(caminho);
    slot.carregado = true;
    return false;
}

// Returns true on success, the opposite sense to lerArquivoBanco. As with reading, the layout
// written is that of tipoDeBanco, which must match the slot.
bool gravarArquivoBanco(BancoPerfis& slot) {
    if (slot.nomeArquivo.empty()) {
        reportarErro(2202, "", obterMensagemGeral(CodigoMensagem{3732}), "", true);
        return false;
    }
    if (!gravarArquivoDeAjustes(caminhoBanco(slot.nomeArquivo), codificarBanco(slot, tipoDeBanco))) return false;
    // After a successful save the slot no longer counts as loaded, so the next load statement for
    // the same file reads it from disk again instead of being skipped.
    slot.carregado = false;
    return true;
}

bool salvarBancoAtual() { return gravarArquivoBanco(slotDoBanco(tipoDeBanco)); }

// Resets everything the slot holds, including its file name and loaded mark, so a later save is
// refused until a name is set.
void limparBanco(BancoPerfis& slot) { slot = BancoPerfis{}; }

// Accepts both kinds of slash, and the last one of either decides: "a/b\c.kgf" gives "c.kgf". Text
// without a slash comes back unchanged, and text ending in one gives an empty name.
std::string removerDiretorioDoNome(const std::string& texto) {
    const size_t barra = texto.find_last_of("\\/");
    return barra == std::string::npos ? texto : texto.substr(barra + 1);
}

// Changes its argument in place as well as returning it. Drive, directories and everything from
// the first dot on are dropped, then the extension of the current bank kind and the bank directory
// are put on: with the catalogue current, "C:x\viga.v2.blk" becomes "viga.kgf" in that directory.
std::string colocarExtensaoBanco(std::string& nome) {
    std::string n = nome;
    if (const size_t dois = n.find(':'); dois != std::string::npos) n = n.substr(dois + 1);
    n = removerDiretorioDoNome(n);
    if (const size_t ponto = n.find('.'); ponto != std::string::npos) n = n.substr(0, ponto);
    const char* extensao = tipoDeBanco == bancoCatalogo ? ".kgf"
                           : tipoDeBanco == 4           ? ".dsp"
                           : tipoDeBanco == bancoSobras ? ".blk"
                                                        : ".nst";
    nome = caminhoBanco(n + extensao);
    return nome;
}

std::string ajustarNomeBanco(const std::string& nome) {
    std::string s = nome.substr(0, tamanhoNomeBanco);
    s.resize(tamanhoNomeBanco, ' ');
    return s;
}

namespace {
// The one rule for equal names: blanks at the ends and the case of letters do not count. The index
// and the entry-by-entry search both use it, so they cannot disagree about a match.
std::string chaveDoNome(const std::string& nome) { return maiusculas(aparar(nome)); }

// The first entry of each name of a bank slot, so that a statement naming an
// entry does not read the whole bank. It is a hint: an entry it gives is
// checked against the name, and a name it does not give is looked for entry
// by entry, so a name written into the list in place is still found. It is
// made again when the list is replaced, grows or shrinks.
struct IndiceNomes {
    const std::string* dados = nullptr;
    size_t tamanho = 0;
    // Starts at -1, which no real count equals, so the index is built on first use even for a slot
    // whose lists are still empty.
    int32_t entradas = -1;
    std::unordered_map<std::string, int32_t> primeira;
};
// Runs parallel to bancoSlots: position k here belongs to slot k there, so the two arrays must
// keep the same length and order.
std::array<IndiceNomes, 3> indicesNomes;

const IndiceNomes* indiceDoSlot(const BancoPerfis& slot, int32_t n) {
    for (size_t k = 0; k < bancoSlots.size(); ++k) {
        // A slot is recognised by its address, not by its contents. A bank held elsewhere, such as
        // a local copy, has no index: the result is then null and the caller searches entry by
        // entry.
        if (&slot != &bancoSlots[k]) continue;
        IndiceNomes& indice = indicesNomes[k];
        if (indice.dados != slot.nomes.data() || indice.tamanho != slot.nomes.size() || indice.entradas != n) {
            indice.primeira.clear();
            // emplace leaves an existing key alone, so of two entries with the same name the first
            // keeps its place, which is also the one the plain search would give.
            for (int32_t i = 0; i < n; ++i) indice.primeira.emplace(chaveDoNome(slot.nomes[static_cast<size_t>(i)]), i);
            indice.dados = slot.nomes.data();
            indice.tamanho = slot.nomes.size();
            indice.entradas = n;
        }
        return &indice;
    }
    return nullptr;
}
}  // namespace

// Gives the zero-based position of the entry, or -1. The spare blank entry at the end is not
// searched, because the range stops at the number of entries.
int32_t procurarNomeNaLista(const std::string& nome, const BancoPerfis& slot) {
    const std::string procurado = chaveDoNome(nome);
    const int32_t n = std::min<int32_t>(slot.numEntradas(), static_cast<int32_t>(slot.nomes.size()));
    if (const IndiceNomes* indice = indiceDoSlot(slot, n)) {
        const auto achado = indice->primeira.find(procurado);
        if (achado != indice->primeira.end() && achado->second < n &&
            chaveDoNome(slot.nomes[static_cast<size_t>(achado->second)]) == procurado)
            return achado->second;
    }
    // Reached by names the index lacks, by outdated hints and by slots without an index. A name
    // that is not in the bank therefore costs a full pass, as every name does when it is checked
    // for duplicates before being added.
    for (int32_t i = 0; i < n; ++i)
        if (chaveDoNome(slot.nomes[static_cast<size_t>(i)]) == procurado) return i;
    return -1;
}

int32_t procurarNomeNoBanco(const std::string& nome) { return procurarNomeNaLista(nome, slotDoBanco(tipoDeBanco)); }

// Hands out a copy, so the caller may turn or scale the profile without changing the bank. When
// the name is not found, perfil is left untouched.
bool procurarPerfilNoBanco(const std::string& nome, Perfil& perfil) {
    const int32_t i = procurarNomeNoBanco(nome);
    if (i < 0) return false;
    perfil = slotDoBanco(tipoDeBanco).perfis[static_cast<size_t>(i)];
    return true;
}

// Both lists lose the same position, since a name and its profile are paired by index alone.
// Entries behind it move down by one, so positions found earlier no longer hold.
bool excluirEntradaDoSlot(int32_t p, BancoPerfis& slot) {
    if (p < 0 || p >= slot.numEntradas()) return false;
    slot.perfis.erase(slot.perfis.begin() + p);
    slot.nomes.erase(slot.nomes.begin() + p);
    // The nesting bank is filled from the document by montarBancoEncaixe and is not kept in a file
    // by this function, so the deletion is complete without a write.
    if (&slot == &slotDoBanco(bancoEncaixe)) return true;
    return gravarArquivoBanco(slot);
}

bool renomearEntradaDoSlot(int32_t p, const std::string& novoNome, BancoPerfis& slot) {
    const std::string nome = aparar(novoNome);
    if (p < 0 || p >= slot.numEntradas() || nome.empty()) return false;
    // The entry being renamed takes part in the search too, and case is ignored, so changing
    // "viga" to "VIGA" counts as an existing name and is refused.
    if (procurarNomeNaLista(nome, slot) >= 0) {
        reportarErro(mensagemNomeExistente, nome, "", "", true);
        return false;
    }
    slot.nomes[static_cast<size_t>(p)] = ajustarNomeBanco(nome);
    return gravarArquivoBanco(slot);
}

namespace {
// Moves an element by (dx, dy). A line keeps its direction (x the sine, y the
// cosine): its distance from the origin and its abscissas change.
void deslocarElemento(Elemento& e, double dx, double dy) {
    if (e.tipo == 2) {
        // With x the sine and y the cosine, the distance of a line is px*x - py*y for a point on
        // it, so a move adds the same expression in dx and dy. The horizontal line y = 3 has x 0,
        // y 1 and raio -3; moved up by 2 it gets raio -5.
        e.raio += dx * e.x - dy * e.y;
        // The part of the move that runs along the line. Both abscissas take the same amount, so
        // the length stays the same.
        const double u = dx * e.y + dy * e.x;
        e.inicio += u;
        e.fim += u;
    } else {
        // For points and circles only the position moves; the radius and the angles of an arc do
        // not depend on it.
        e.x += dx;
        e.y += dy;
    }
}
}  // namespace

// Reads the geometry text as a program line, collects copies of the elements it names, and moves
// them so that the reference point becomes the origin. On false, perfil may be half filled and
// must not be used.
bool montarPerfilDoBanco(const std::string& geometria, const std::string& referencia, Perfil& perfil) {
    perfil = Perfil{};
    perfil.cor = parametrosSistema.coresSistema[4];
    perfil.elementos.clear();
    LinhaPrograma linha;
    linha.texto = geometria;
    if (analisarLinha(linha, true) != 0) return false;
    for (int32_t k = 1; k <= linha.tokensEmUso; ++k) {
        const Token& t = linha.token(k);
        const int32_t n = static_cast<int32_t>(std::lround(t.valor));
        // Used where the named profile or set does not exist or is empty. It always gives false,
        // so a caller can report and leave in one statement.
        const auto faltando = [&] {
            reportarErro(mensagemObjetoInexistente, t.texto, geometria, "", true);
            return false;
        };
        if (ehPalavraChave(t, kw::ELEM_P) || ehPalavraChave(t, kw::ELEM_L) || ehPalavraChave(t, kw::ELEM_C)) {
            const int32_t tipo = ehPalavraChave(t, kw::ELEM_P) ? 1 : (ehPalavraChave(t, kw::ELEM_L) ? 2 : 3);
            const Elemento e = obterElementoPLC(tipo, n, true);
            if (e.tipo == 0) return false;
            perfil.elementos.push_back(e);
        } else if (ehPalavraChave(t, kw::ELEM_PF)) {
            const Documento& d = documentoAtual;
            // The number is tested against both the highest number in use and the real size of the
            // table before it is used as an index. A profile without elements counts as missing.
            if (n < 1 || n > d.maiorNumeroPerfil || n >= static_cast<int32_t>(d.tabelaPerfis.size()) ||
                d.tabelaPerfis[static_cast<size_t>(n)].elementosAtivos <= 0)
                return faltando();
            const Perfil& origem = std::as_const(d.tabelaPerfis)[static_cast<size_t>(n)];
            perfil.cor = origem.cor;
            const int32_t m = std::min<int32_t>(origem.elementosAtivos, static_cast<int32_t>(origem.elementos.size()));
            for (int32_t i = 0; i < m; ++i) {
                Elemento e = origem.elementos[static_cast<size_t>(i)];
                // Elements from one profile all get the same label, the token's name and the
                // number. This is what percorrerTrechos later uses to find them again as one
                // group, so the label must survive storing.
                e.nome = t.nome + std::to_string(n);
                // The sub-profile's top, base and colour travel in its elements, since the
                // catalogued profile has room for just one set of them. In the file these three
                // values exist only in the .BLK layout.
                e.definirZ(origem.zTopo);
                e.definirZFim(origem.zBase);
                e.definirValorAuxiliar(origem.cor);
                perfil.elementos.push_back(e);
            }
        } else if (ehPalavraChave(t, kw::ELEM_CONJ)) {
            const std::vector<Elemento>* pontos = pontosDoConjunto(n);
            if (pontos == nullptr || pontos->empty()) return faltando();
            for (Elemento e : *pontos) {
                if (e.tipo == 0) continue;
                e.nome = t.nome + std::to_string(n);
                perfil.elementos.push_back(e);
            }
        }
    }
    // Counted before the spare element is added below, so the spare is never taken for geometry.
    perfil.elementosAtivos = static_cast<int32_t>(perfil.elementos.size());
    if (perfil.elementosAtivos == 0) {
        reportarErro(mensagemObjetoInexistente, geometria, "", "", true);
        return false;
    }
    perfil.elementos.emplace_back();
    calcularCaixaPerfil(perfil);
    // Without a reference the middle of the box is used. A box from 10 to 30 in x and 0 to 8 in y
    // gives (20, 4), and after the move it runs from -10 to 10 and from -4 to 4.
    double rx = (perfil.xMin + perfil.xMax) / 2;
    double ry = (perfil.yMin + perfil.yMax) / 2;
    if (!aparar(referencia).empty()) {
        const Elemento ponto = resolverExpressaoElemento(aparar(referencia));
        if (ponto.tipo != 1) {
            reportarErro(mensagemObjetoInexistente, referencia, "", "", true);
            return false;
        }
        rx = ponto.x;
        ry = ponto.y;
    }
    for (int32_t i = 0; i < perfil.elementosAtivos; ++i) deslocarElemento(perfil.elementos[static_cast<size_t>(i)], -rx, -ry);
    // The box was measured before the move, so it has to be taken again to match the elements as
    // they now lie.
    calcularCaixaPerfil(perfil);
    return true;
}

// Builds the nesting bank afresh from the document: one entry for each piece that lists at least
// one profile, its outlines joined and centred on the origin. Whatever the slot's lists held is
// discarded, but its file name and loaded mark are not touched.
void montarBancoEncaixe(BancoPerfis& slot) {
    const Documento& d = documentoAtual;
    slot.perfis.assign(1, Perfil{});
    slot.nomes.assign(1, std::string(tamanhoNomeBanco, ' '));
    const int32_t ultima = std::min<int32_t>(d.numPecas(), static_cast<int32_t>(d.tabelaPecas.size()) - 1);
    for (int32_t i = 0; i <= ultima; ++i) {
        const Peca& peca = d.tabelaPecas[static_cast<size_t>(i)];
        const std::vector<int32_t>& lista = peca.itens[listaPerfisPeca];
        // The list keeps its entries at 1..count.
        const int32_t n = std::min<int32_t>(peca.numItens[listaPerfisPeca], static_cast<int32_t>(lista.size()) - 1);
        // Pieces without profiles get no entry, so an entry's position need not equal its piece's
        // index. The index is kept in ordem, and the quantity in marca.
        if (n <= 0) continue;
        Perfil p;
        p.elementos.clear();
        for (int32_t k = 1; k <= n; ++k) {
            const int32_t numero = lista[static_cast<size_t>(k)];
            if (numero < 1 || numero >= static_cast<int32_t>(d.tabelaPerfis.size())) continue;
            const Perfil& origem = std::as_const(d.tabelaPerfis)[static_cast<size_t>(numero)];
            const int32_t m = std::min<int32_t>(origem.elementosAtivos, static_cast<int32_t>(origem.elementos.size()));
            p.elementos.insert(p.elementos.end(), origem.elementos.begin(), origem.elementos.begin() + m);
        }
        p.elementosAtivos = static_cast<int32_t>(p.elementos.size());
        p.elementos.emplace_back();
        calcularCaixaPerfil(p);
        // If every listed profile number was out of range, the entry exists but is empty. Its box
        // means nothing then, so the centre is taken as 0.
        const double cx = p.elementosAtivos > 0 ? (p.xMin + p.xMax) / 2 : 0;
        const double cy = p.elementosAtivos > 0 ? (p.yMin + p.yMax) / 2 : 0;
        for (int32_t k = 0; k < p.elementosAtivos; ++k) deslocarElemento(p.elementos[static_cast<size_t>(k)], -cx, -cy);
        calcularCaixaPerfil(p);
        p.marca = peca.quantidade;
        p.ordem = static_cast<float>(i);
        // The first free position is where the spare entry stands. Growing to e + 2 fills that
        // position and leaves a new spare behind it.
        const size_t e = static_cast<size_t>(slot.numEntradas());
        slot.perfis.resize(e + 2);
        slot.nomes.resize(e + 2, std::string(tamanhoNomeBanco, ' '));
        slot.perfis[e] = std::move(p);
        slot.nomes[e] = ajustarNomeBanco(peca.nome);
    }
}

// Sets the quantity in a statement's text. If the word W is present, all between it and the next
// comma is replaced: "A, W4, B" with 12 gives "A, W12, B". If it is absent it is added at the end:
// "A" gives "A, W12".
std::string textoComQuantidade(const std::string& texto, int32_t quantidade) {
    const std::string np = palavraChave(kw::GRUPO_NP);
    const size_t k = texto.find(np);
    if (k == std::string::npos) return texto + ", " + np + std::to_string(quantidade);
    const size_t virgula = texto.find(',', k + np.size());
    return texto.substr(0, k + np.size()) + std::to_string(quantidade) +
           (virgula == std::string::npos ? std::string() : texto.substr(virgula));
}

// Name checks come first and are cheap; the geometry is built next, in a local profile, and the
// slot changes only when that has worked. The bank is then written at once, so success means that
// memory and file both have the entry.
bool incluirPerfilNoSlot(BancoPerfis& slot, const std::string& nome, const std::string& geometria,
                         const std::string& referencia) {
    const std::string nomeEntrada = aparar(nome);
    if (nomeEntrada.empty()) {
        reportarErro(mensagemObjetoInexistente, nome, "", "", true);
        return false;
    }
    if (procurarNomeNaLista(nomeEntrada, slot) >= 0) {
        reportarErro(mensagemNomeExistente, nomeEntrada, "", "", true);
        return false;
    }
    Perfil perfil;
    if (!montarPerfilDoBanco(geometria, referencia, perfil)) return false;
    const size_t i = static_cast<size_t>(slot.numEntradas());
    slot.perfis.resize(i + 2);
    slot.nomes.resize(i + 2, std::string(tamanhoNomeBanco, ' '));
    slot.perfis[i] = std::move(perfil);
    slot.nomes[i] = ajustarNomeBanco(nomeEntrada);
    if (gravarArquivoBanco(slot)) return true;
    // The file was not written: the entry leaves memory too, so the bank
    // shown is the bank stored.
    slot.perfis.resize(i + 1);
    slot.nomes.resize(i + 1);
    return false;
}

int32_t carregarBancoPorComando(LinhaPrograma& linha, ModoLinha /*modo*/) {
    std::vector<std::string> partes;
    std::string separadores;
    separarPartesLinha(linha.texto, partes, separadores);
    std::string nome = partes.size() > 1 ? aparar(partes[1]) : "";
    // The character after the opening quote up to the one before the last is kept; the last is
    // taken to be the closing quote. A lone quote gives an empty name.
    if (!nome.empty() && nome.front() == '"') nome = nome.size() >= 2 ? nome.substr(1, nome.size() - 2) : "";
    if (const size_t dois = nome.find(':'); dois != std::string::npos) nome = nome.substr(dois + 1);
    nome = removerDiretorioDoNome(nome);
    // The extension starts at the first dot, so "viga.v2.kgf" has the extension ".V2.KGF" and is
    // refused as an unknown kind.
    const size_t ponto = nome.find('.');
    const std::string extensao = ponto == std::string::npos ? "" : maiusculas(nome.substr(ponto));
    int32_t tipo;
    if (extensao == ".KGF") {
        tipo = bancoCatalogo;
    } else if (extensao == ".BLK") {
        tipo = bancoSobras;
    } else {
        // A statement that loads nothing says so rather than passing.
        reportarErro(mensagemBancoNaoEncontrado, nome, obterMensagemGeral(CodigoMensagem{3733}), "", true);
        return -1;
    }
    // Must be set before the reading, because lerArquivoBanco picks the file layout from it.
    tipoDeBanco = tipo;
    BancoPerfis& slot = slotDoBanco(tipo);
    // Another file name makes the slot count as not loaded, so it will be read. The same name on a
    // loaded slot leads to success without touching the disk.
    if (maiusculas(nome) != maiusculas(slot.nomeArquivo)) slot.carregado = false;
    const std::string anterior = slot.nomeArquivo;
    slot.nomeArquivo = nome;
    if (lerArquivoBanco(slot)) {
        // A failed reading leaves the old entries in the slot, so the old file name goes back with
        // them. Otherwise the next save would write those entries into the file that could not be
        // read.
        if (!slot.carregado) slot.nomeArquivo = anterior;
        return -1;
    }
    if (tipo == bancoCatalogo) arquivoBancoPerfis = maiusculas(slot.nomeArquivo);
    return 0;
}

namespace {
struct Ponto2 {
    double x, y;
};

// A line from its two end points (x the sine of its direction, y the cosine).
void retaPorPontos(Elemento& e, Ponto2 a, Ponto2 b) {
    const double comprimento = std::hypot(b.x - a.x, b.y - a.y);
    // Two equal points have no direction; 1 and 0 stand in for it, which avoids a division by zero
    // and gives a line of no length. As an example, (0, 3) to (4, 3) gives c 1, s 0, raio -3,
    // inicio 0 and fim 4.
    const double c = comprimento > 0 ? (b.x - a.x) / comprimento : 1;
    const double s = comprimento > 0 ? (b.y - a.y) / comprimento : 0;
    e.x = s;
    e.y = c;
    e.raio = a.x * s - a.y * c;
    e.inicio = a.x * c + a.y * s;
    e.fim = b.x * c + b.y * s;
}
// The inverse of retaPorPontos: from the distance and an abscissa back to the point. With raio -3,
// x 0, y 1 and u 4 it gives (4, 3) again.
Ponto2 pontoDaReta(const Elemento& e, double u) { return {e.raio * e.x + u * e.y, -e.raio * e.y + u * e.x}; }

std::string rotuloDe(const Elemento& e) { return maiusculas(aparar(e.nome)); }

bool rotuloPerfil(const std::string& r) { return r.rfind(palavraChave(kw::ELEM_PF), 0) == 0; }
bool rotuloConjunto(const std::string& r) {
    // Besides the current word for a set, two fixed spellings are accepted, so labels stored in a
    // bank under either of them are still recognised.
    return r.rfind(palavraChave(kw::ELEM_CONJ), 0) == 0 || r.rfind("CONJ", 0) == 0 || r.rfind("SET", 0) == 0;
}

// Walks a catalogued profile's elements in runs: the elements of one
// sub-profile or one set (one label) make one run, any other element a run of
// its own; `acao` gets the run's label and its first and past-the-end index.
template <class Acao>
void percorrerTrechos(const Perfil& perfil, Acao acao) {
    const int32_t m = std::min<int32_t>(perfil.elementosAtivos, static_cast<int32_t>(perfil.elementos.size()));
    for (int32_t i = 0; i < m;) {
        const std::string rotulo = rotuloDe(perfil.elementos[static_cast<size_t>(i)]);
        int32_t fim = i + 1;
        // Only neighbours are joined. With A the profile word, the labels A1, A1, A2, blank, blank
        // give the runs 0-2, 2-3, 3-4 and 4-5: loose elements stay single even when their labels
        // are equal.
        if (rotuloPerfil(rotulo) || rotuloConjunto(rotulo))
            while (fim < m && rotuloDe(perfil.elementos[static_cast<size_t>(fim)]) == rotulo) ++fim;
        acao(rotulo, i, fim);
        i = fim;
    }
}
}  // namespace

// Returns a changed copy. Each point has the reference subtracted, is scaled and mirrored, and is
// turned last, so mirroring acts on the profile's own axes. With reference (0, 0), scale 2, a
// mirror in x and a turn of 90 degrees, (2, 1) becomes (-4, 2) and then (-2, -4).
Perfil transformarPerfilCatalogo(const Perfil& perfil, double angulo, double escala, int32_t espelhoX,
                                 int32_t espelhoY) {
    Perfil p = perfil;
    const double ca = std::cos(angulo), sa = std::sin(angulo);
    const auto mover = [&](Ponto2 q) {
        const double x = (q.x - perfil.xReferencia) * escala * espelhoX;
        const double y = (q.y - perfil.yReferencia) * escala * espelhoY;
        return Ponto2{x * ca - y * sa, x * sa + y * ca};
    };
    // One mirror reverses the sense of an outline. Two together equal a half turn and leave it as
    // it was.
    const bool inverte = espelhoX * espelhoY < 0;
    for (int32_t i = 0; i < p.elementosAtivos && i < static_cast<int32_t>(p.elementos.size()); ++i) {
        Elemento& e = p.elementos[static_cast<size_t>(i)];
        if (e.tipo == 2) {
            // Lines are rebuilt from their moved ends instead of having their direction and
            // distance adjusted. Both ends are worked out and passed by value before the element
            // is overwritten.
            retaPorPontos(e, mover(pontoDaReta(e, e.inicio)), mover(pontoDaReta(e, e.fim)));
        } else {
            const Ponto2 c = mover({e.x, e.y});
            e.x = c.x;
            e.y = c.y;
            if (e.tipo == 3) {
                // Decided before the angles change. Ends turned one by one could come out a hair
                // apart through rounding, and a whole circle would become a tiny arc; it is stored
                // as 0 and 0 instead.
                const bool completo = e.inicio == e.fim || std::abs(std::abs(e.fim - e.inicio) - 2 * piSistema) < 1e-12;
                // An angle follows its point on the circle through the same steps.
                const auto girar = [&](double a) {
                    // A negative scale points both axes the other way, so only its sign matters
                    // for an angle. With a mirror in x and no turn, angle 0 becomes pi; negative
                    // results are brought up by a full turn.
                    double dx = std::cos(a) * (escala < 0 ? -1 : 1) * espelhoX;
                    double dy = std::sin(a) * (escala < 0 ? -1 : 1) * espelhoY;
                    double r = std::atan2(dx * sa + dy * ca, dx * ca - dy * sa);
                    if (r < 0) r += 2 * piSistema;
                    return r;
                };
                // The size takes the scale without its sign, and a single mirror flips the sign of
                // the radius: 5 at scale 2 becomes -10 with one mirror and 10 with two or none.
                e.raio = e.raio * std::abs(escala) * (inverte ? -1 : 1);
                if (completo) {
                    e.inicio = e.fim = 0;
                } else {
                    e.inicio = girar(e.inicio);
                    e.fim = girar(e.fim);
                }
            }
        }
    }
    // The points are now relative to the reference, so it becomes the origin. If the old one
    // stayed, the next transformation would subtract it a second time.
    p.xReferencia = 0;
    p.yReferencia = 0;
    calcularCaixaPerfil(p);
    return p;
}

// Places one copy in the document and returns the names it numbered, parted by commas. numero is
// changed: it moves on with each profile and set made, so a caller with several points passes the
// same variable each time.
std::string colocarCopiaPerfilCatalogo(double x, double y, const Perfil& perfil, int32_t& numero) {
    Perfil copia = perfil;
    // The transformation subtracts the reference, so a negative one moves the copy to the point.
    // For a copy at (100, 50), the point (2, 3) ends at (102, 53). It also replaces any reference
    // the profile had.
    copia.xReferencia = -x;
    copia.yReferencia = -y;
    copia = transformarPerfilCatalogo(copia, 0, 1, 1, 1);
    std::string criados;
    const auto numerar = [&](const std::string& chave) {
        // Zero means unnumbered: it is passed on as it is, is not counted up and does not appear
        // in the returned text.
        if (numero <= 0) return 0;
        criados += (criados.empty() ? "" : ", ") + chave + std::to_string(numero);
        return numero++;
    };
    percorrerTrechos(copia, [&](const std::string& rotulo, int32_t i, int32_t fim) {
        if (rotuloPerfil(rotulo)) {
            Perfil sub;
            // Colour, top and base come from the catalogued profile as a whole, so every
            // sub-profile of the copy gets the same ones.
            sub.cor = copia.cor;
            sub.zTopo = copia.zTopo;
            sub.zBase = copia.zBase;
            sub.elementos.assign(copia.elementos.begin() + i, copia.elementos.begin() + fim);
            sub.elementosAtivos = fim - i;
            sub.elementos.emplace_back();
            int32_t n = numerar(palavraChave(kw::ELEM_PF));
            guardarPerfil(n, sub, "");
        } else if (rotuloConjunto(rotulo)) {
            ConjuntoPontos conjunto;
            conjunto.cor = copia.cor;
            conjunto.pontos.assign(copia.elementos.begin() + i, copia.elementos.begin() + fim);
            conjunto.numPontos = fim - i;
            int32_t n = numerar(palavraChave(kw::ELEM_CONJ));
            guardarConjunto(n, interpretador.linhaEmExecucao.texto, conjunto, 0);
        } else {
            // A run with any other label holds exactly one element, so the element at i is the
            // whole run.
            Elemento e = copia.elementos[static_cast<size_t>(i)];
            e.marca = obterUltimoIndiceUsado(e.tipo);
            e.linhaOrigem = interpretador.numeroLinhaAtual;  // in the bank it was a chain link
            guardarElemento(e, true);
        }
    });
    return criados;
}

// Writes one element as a statement of its own and returns the name it was given, for use in later
// statements. Kind 81 is written as a point, and a kind that is neither point nor circle as a
// line.
std::string escreverElemento(const Elemento& e) {
    const int32_t tipo = e.tipo == tipoPonto || e.tipo == 81 ? tipoPonto : e.tipo == tipoCirculo ? tipoCirculo : tipoReta;
    const kw::Celula palavra = tipo == tipoPonto ? kw::ELEM_P : tipo == tipoCirculo ? kw::ELEM_C : kw::ELEM_L;
    // The number is looked up before the statement runs, since running it may take that number.
    // Elements must therefore be written one after the other, each run before the next name is
    // chosen.
    const std::string nome = palavraChave(palavra) + std::to_string(obterPrimeiroIndiceLivre(tipo));
    const auto ponto = [](double x, double y) {
        Elemento p;
        p.x = x;
        p.y = y;
        return formatarPontoDoElemento(p);
    };
    std::string texto = nome + ", ";
    if (tipo == tipoPonto) {
        texto += ponto(e.x, e.y);
    } else if (tipo == tipoReta) {
        Elemento a, b;
        obterPontoDoElemento(1, e, a);
        obterPontoDoElemento(2, e, b);
        texto += ponto(a.x, a.y) + ", " + ponto(b.x, b.y);
    } else {
        texto += ponto(e.x, e.y) + ", " + palavraChave(kw::CLIP_R) + formatarComprimento(e.raio);
        // A whole circle keeps no ends: two equal angles would make an arc of nothing.
        const bool completo =
            e.inicio == e.fim || std::abs(std::abs(e.fim - e.inicio) - 2 * piSistema) < 1e-12;
        if (!completo)
            texto += ", " + palavraChave(kw::CLIP_A) + formatarAngulo(e.inicio) + ", " + palavraChave(kw::CLIP_A) +
                     formatarAngulo(e.fim);
    }
    executarLinhaComposta(texto, ModoLinha::gravar);
    return nome;
}

// Writes each usable element as a statement, then one profile statement that lists them. With
// numero 0, or when nothing was usable, only the elements are written and the result is empty.
std::string escreverSubperfil(int32_t numero, const Perfil& perfil) {
    std::vector<Elemento> escritos;
    std::vector<std::string> nomes;
    const int32_t m = std::min<int32_t>(perfil.elementosAtivos, static_cast<int32_t>(perfil.elementos.size()));
    for (int32_t i = 0; i < m; ++i) {
        Elemento e = perfil.elementos[static_cast<size_t>(i)];
        e.marca = 0;
        const bool ponto = e.tipo == tipoPonto || e.tipo == 81;
        // An element of no length would break the chain of the profile; a
        // whole circle (its ends equal) has its full length.
        const bool circuloInteiro = e.tipo == tipoCirculo && e.inicio == e.fim && e.raio != 0;
        if (!ponto && !circuloInteiro && calcularComprimentoDoElemento(e) <= 0.001) continue;
        // The name and the element are stored together, so both lists keep the same positions
        // after skipped elements and the crossing test compares true neighbours of the written
        // outline.
        nomes.push_back(escreverElemento(e));
        escritos.push_back(e);
    }
    if (numero == 0 || escritos.empty()) return std::string();
    std::string lista;
    for (size_t i = 0; i < escritos.size(); ++i) {
        if (i > 1) {
            const Elemento& a = escritos[i - 1];
            const Elemento& b = escritos[i];
            const auto ehPonto = [](const Elemento& e) { return e.tipo == tipoPonto || e.tipo == 81; };
            if ((a.tipo == tipoCirculo || b.tipo == tipoCirculo) && !ehPonto(a) && !ehPonto(b)) {
                // Where an element meets its predecessor twice, the outline
                // passes through the crossing nearer to the element's start.
                Elemento s1, s2, inicio;
                int32_t mascara = 0;
                double tol = 0.01;
                if (calcularIntersecaoDeElementos(a, b, s1, s2, mascara, tol, true) == 2) {
                    obterPontoDoElemento(1, b, inicio);
                    // Swaps to the second crossing only when it is strictly nearer: with distances
                    // 8 and 2 the word is added, with equal ones it is not. The word goes in
                    // before the name of b, so it stands between the two elements.
                    if (std::hypot(s1.x - inicio.x, s1.y - inicio.y) > std::hypot(s2.x - inicio.x, s2.y - inicio.y))
                        lista += "," + palavraChave(kw::PFEL_SI);
                }
            }
        }
        lista += ", " + nomes[i];
    }
    const std::string nome = palavraChave(kw::ELEM_PF) + std::to_string(obterPrimeiroIndiceLivre(tipoPerfil));
    executarLinhaComposta(nome + lista, ModoLinha::gravar);
    return nome;
}

// Writes the geometry once, at the first point, and leaves the other points to a repeat statement
// that refers to the objects just written. That statement has to come last, when all the names
// exist.
void explodirPerfilCatalogo(const std::vector<Elemento>& pontos, const Perfil& perfil, int32_t numero,
                            int32_t repetir) {
    if (pontos.empty()) return;
    // Only zero or not zero matters from here on: escreverSubperfil takes its numbers from the
    // first free one, not from this value.
    if (numero != 0) numero = 999999;
    Perfil copia = perfil;
    copia.xReferencia = -pontos[0].x;
    copia.yReferencia = -pontos[0].y;
    copia = transformarPerfilCatalogo(copia, 0, 1, 1, 1);
    std::string objetos;
    percorrerTrechos(copia, [&](const std::string& rotulo, int32_t i, int32_t fim) {
        if (rotuloPerfil(rotulo)) {
            Perfil sub;
            sub.elementos.assign(copia.elementos.begin() + i, copia.elementos.begin() + fim);
            sub.elementosAtivos = fim - i;
            const std::string nome = escreverSubperfil(numero, sub);
            if (!nome.empty()) objetos += ", " + nome;
        } else if (!rotuloConjunto(rotulo)) {
            // Sets are not written in this form: their points have no statement of their own here.
            Elemento e = copia.elementos[static_cast<size_t>(i)];
            e.marca = 0;
            objetos += ", " + escreverElemento(e);
        }
    });
    // One point needs no repetition, and without objects there is nothing to repeat. With repetir
    // 0 the work also ends after the first copy.
    if (repetir == 0 || pontos.size() < 2 || objetos.empty()) return;
    std::string repeticao = palavraChave(kw::REPGEO);
    // The first point is listed too, although its copy already exists, so the points are the same
    // and in the same order as those given to the statement.
    for (const Elemento& p : pontos) repeticao += ", " + formatarPontoDoElemento(p);
    // The objects follow an option word: no turn.
    executarLinhaComposta(repeticao + ", " + palavraChave(kw::BANPF_A) + "0" + objetos, ModoLinha::gravar);
}

// Runs in three stages: check all arguments, find the profile and read the options, then place the
// copies. The first two leave the drawing as it is, so a bad argument is reported before the first
// copy. Returns 0 on success, 611 for an unknown profile name and 1 for the other errors.
int32_t executarComandoAplicarPerfil(LinhaPrograma& linha, ModoLinha /*modo*/) {
    // The statement's number is 0 (no profile made) or the first number its
    // profiles and sets take: one out of the tables' range is refused before
    // anything is loaded or placed, where a rounding into a whole number
    // would turn it into no number at all and place loose lines.
    const double numeroDado = std::nearbyint(linha.token(1).valor);
    // The test for a finite number comes first and guards the cast to a whole number further down,
    // which has no defined result for NaN or values out of range.
    if (!std::isfinite(numeroDado) || numeroDado < 0 || numeroDado > limiteElementos) {
        reportarErro(erroDefinicao, linha.texto, linha.token(1).texto, "", true);
        return 1;
    }
    // Nor is a number that is not whole (PFCAT2.5, PFCAT-0.4) read as the
    // one it rounds to; a point or set number likewise, and a scale of 0
    // would place copies of no size.
    if (Token numeroEscrito = linha.token(1); !validarPorCodigo(numeroEscrito, 3)) return 1;
    for (int32_t k = 3; k <= linha.tokensEmUso; ++k) {
        Token t = linha.token(k);
        for (const kw::Celula celula : {kw::BANPF_P, kw::ELEM_CONJ, kw::NEST_SCA})
            if (ehPalavraChave(t, celula) && !validarArgumento(t, celula)) return 1;
    }
    // The look-up by name below searches the current bank, so the catalogue is made current first,
    // even if the .BLK bank was in use. It stays current afterwards.
    tipoDeBanco = bancoCatalogo;
    BancoPerfis& slot = slotDoBanco(bancoCatalogo);
    // A slot without a file name has not had a catalogue loaded by statement, so the default one
    // is loaded through the same statement a program would use. If that fails, the name is simply
    // not found below.
    if (slot.nomeArquivo.empty())
        executarLinha(palavraChave(kw::BANPF) + " = \"" + std::string("BAN_PF_P.KGF") + "\"", ModoLinha::executar);
    int32_t numero = static_cast<int32_t>(numeroDado);
    std::string nome = aparar(linha.token(2).texto);
    if (!nome.empty() && nome.front() == '"') nome = nome.size() >= 2 ? nome.substr(1, nome.size() - 2) : "";
    Perfil perfil;
    if (!procurarPerfilNoBanco(nome, perfil)) {
        reportarErro(611, linha.texto, linha.token(2).texto, "", true);
        return 611;
    }
    double escala = 1, angulo = 0;
    int32_t espelhoX = 1, espelhoY = 1;
    bool explodir = false;
    std::vector<Ponto2> pontos;
    for (int32_t k = 3; k <= linha.tokensEmUso; ++k) {
        const Token& t = linha.token(k);
        const int32_t n = static_cast<int32_t>(std::lround(t.valor));
        if (ehPalavraChave(t, kw::BANPF_P)) {
            const Elemento p = obterElementoPLC(1, n, false);
            if (p.tipo == 0) {
                reportarErro(86, linha.texto, t.texto, "", true);
                return 1;
            }
            pontos.push_back({p.x, p.y});
        } else if (ehPalavraChave(t, kw::ELEM_CONJ)) {
            const std::vector<Elemento>* conjunto = pontosDoConjunto(n);
            if (conjunto == nullptr) {
                reportarErro(1, linha.texto, t.nome + std::to_string(n), "", true);
                return 1;
            }
            // Places without an element, of kind 0, are passed over, so the number of copies can
            // be smaller than the size of the set.
            for (const Elemento& p : *conjunto)
                if (p.tipo != 0) pontos.push_back({p.x, p.y});
        } else if (ehPalavraChave(t, kw::NEST_SCA)) {
            escala = t.valor;
        } else if (ehPalavraChave(t, kw::BANPF_A)) {
            // The statement gives degrees, while the transformation works in radians: 90 becomes
            // about 1.5708.
            angulo = t.valor / 180 * 3.14159265358979;
        } else if (ehPalavraChave(t, kw::HACH_EX)) {
            espelhoX = -1;
        } else if (ehPalavraChave(t, kw::HACH_EY)) {
            espelhoY = -1;
        } else if (ehPalavraChave(t, kw::EXP)) {
            explodir = true;
        }
    }
    // Without a point or set one copy is still placed, at the origin. It also means that the code
    // below can count on at least one point.
    if (pontos.empty()) pontos.push_back({0, 0});
    // The copies number their profiles and sets on from the statement's
    // number: the last of them must still be a number a table takes, or the
    // statement would stop half placed.
    if (!explodir && numero > 0 && numero != static_cast<int32_t>(valorAusente)) {
        int64_t numerados = 0;
        percorrerTrechos(perfil, [&numerados](const std::string& rotulo, int32_t, int32_t) {
            if (rotuloPerfil(rotulo) || rotuloConjunto(rotulo)) ++numerados;
        });
        // The last number is the first plus all the numbered runs less one: from 10, with 3 runs
        // and 4 points, 10 + 12 - 1 = 21. The product is worked out in 64 bits so that many points
        // cannot make it overflow and pass the test.
        if (numero + numerados * static_cast<int64_t>(pontos.size()) - 1 > limiteElementos) {
            reportarErro(erroDefinicao, linha.texto, linha.token(1).texto, "", true);
            return 1;
        }
    }
    // Turning, scaling and mirroring are done once for all copies. Each copy then needs only a
    // shift, which starts from this result and so does not gather rounding from one copy to the
    // next.
    const Perfil transformado = transformarPerfilCatalogo(perfil, angulo, escala, espelhoX, espelhoY);
    if (explodir) {
        // The copy is written as statements of its own, stored where they
        // run: the statement that wrote them stays in the program as a
        // comment, or a run would make the copy twice.
        const std::string texto = interpretador.linhaEmExecucao.texto;
        // Only x and y are filled in, since explodirPerfilCatalogo uses these elements as places
        // and nothing else.
        std::vector<Elemento> elementos(pontos.size());
        for (size_t k = 0; k < pontos.size(); ++k) {
            elementos[k].x = pontos[k].x;
            elementos[k].y = pontos[k].y;
        }
        explodirPerfilCatalogo(elementos, transformado, numero, numero);
        interpretador.linhaEmExecucao.texto = "'" + texto;
        return 0;
    }
    std::string criados;
    for (const Ponto2& p : pontos) {
        // numero is passed by reference and keeps its value between copies: with 3 numbered runs
        // starting at 10, the first copy takes 10 to 12 and the second starts at 13.
        const std::string c = colocarCopiaPerfilCatalogo(p.x, p.y, transformado, numero);
        if (!c.empty()) criados += (criados.empty() ? "" : ", ") + c;
    }
    // The names made are noted behind the statement as a comment, opened by the apostrophe. With
    // number 0, or a profile of loose elements alone, nothing was numbered and the text is left as
    // it was.
    if (!criados.empty()) interpretador.linhaEmExecucao.texto += "    '=> (" + criados + ")";
    return 0;
}

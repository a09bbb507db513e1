// kvc-run: a test driver (not installed, not a user feature) that runs one
// program file headless and prints the model tables it builds.
//
//   kvc-run [--language N] [--iso FILE] [--dxf FILE] [--cl DIR] [--log FILE] [--view] PROGRAM.kvc
//   kvc-imagem [--language N] [--png FILE [--size WxH]] [--iso FILE] [--dxf FILE] [--cl DIR] [--log FILE] [--view] PROGRAM.kvc
//
// It makes a temporary Windows folder with its ORVANET.INI (LANGUAGE=N,
// default 2, English) and a temporary install folder, starts the system with
// the modal test script active, copies the program into the install folder
// (the user's file is never written) and runs it as the editor's run command
// does (all lines, drawing at the end), through the run without windows: no
// editor is made or opened. Every message box is answered OK and recorded; a
// failing statement ends the run.
// kvc-run links no window: it starts the start-up's part without windows on
// the platform floor's application object and keeps the run's document tree
// itself; the drawing has no surface to draw on, but its extents pass fits
// the view as on the desktop. kvc-imagem is the same driver built with the
// windows (the whole start-up, Qt's offscreen platform, the main window's
// tree record): it alone takes --png, which draws the sketch on a raster
// the widgets give; kvc-run refuses it (status 4).
// The files of a folder beside the program named like it with the extension
// ".prog" are copied into the PROG folder (sub-programs of EXEC), those of one
// with ".macro" into the MACRO folder (macro files), those of one with ".pos"
// into the POS folder (post-processors, run when the program calls one and
// waited for as usual), those of one with ".db" into the DB folder (banks).
// The run's working folder is the program's own folder, so that the program
// names a drawing, an NC program or a picture beside it by its bare file
// name. A file beside the program
// named like it with the extension ".ini" is the edition settings file the
// system starts with (without one, start-up writes the defaults).
//
// Output (stdout), one item per line, numbers in fixed notation with the
// fewest digits that read back as the same double ("-0" written "0"), texts
// as stored (the run's temporary folder written "<temp>" in them):
//   kvc-run 2
//   RESULT <code>                         0 when the run completed, or
//   ENDED <code>                          the program ended itself (END: 0)
//   FAILED line <n> message <m>: <statement> | <word>      only after a failure
//   BOX <title>: <text>                   each box shown, line feeds as "\n"
//   PROCESS <file name>                   each external program waited for
//   POINTS <count>
//   P<k> layer <l> line <defining line> def <code> x <x> y <y>
//   LINES <count>
//   L<k> layer <l> line <n> def <code> sin <s> cos <c> dist <d> start <a> end <b>
//   CIRCLES <count>
//   C<k> layer <l> line <n> def <code> x <x> y <y> r <r> start <a> end <b>
//   ORIGINS <count>                       origins 1.. in the table
//   O<k> x <x> y <y> angle <radians>
//   CURRENT ORIGIN <k>
//   LAYERS current <n> used <mask> visible <mask>
//   PROFILES <count>
//   PF<k> elements <n>                    profiles with elements, then
//   PF<k> name <name> closed|open area <signed area> box <xmin> <ymin> <xmax> <ymax>
//     <element name> number <n> point x <x> y <y>      each element in order; after
//                                         the number, "entry <c>" on an entry element
//     <element name> number <n> line from <x> <y> to <x> <y>
//     <element name> number <n> arc centre <x> <y> r <signed r> from <x> <y> to <x> <y>
//   SETS <count>
//   SET<k> points <n> layer <l> line <n> def <generator> pattern <kind> <count 1> <count 2>
//       ref <x> <y> values <v1> <v2> <v3> <v4>      sets with points, then each point:
//   <point name> x <x> y <y>              such as (e1,SET3)
//   PARTS <count>                         only when a part, the remnant or a
//                                         numbered text is in use: parts 0.. in use
//   <name> profiles <p1> <p2> ... quantity <q> line <n> description <d>
//   TEXTS <count>                         numbered texts with a text, then
//   GR<k> <text>
//   HATCHES <count>                       only when a profile is hatched: each
//   PF<k> elements <n> type <t> colour <c> angle <radians> spacing <s> lines <n>
//     position <p> style <v> from <x> <y> to <x> <y>   each hatch line
//   FACES <count>                         only when a profile has another face
//   PF<k> face elements <n>               (angled profiles), then per element:
//     mark <m> angle <radians> from <x> <y> to <x> <y>  its mark and angle, the face's element
//       [entry <c>]                            the mark of an entry element
//   JOB LIST <count>                      only when the process sheet holds
//                                         items: each item in sheet order
//   ITEM<k> kind <t> page <p> colour <c> box <x1> <y1> <x2> <y2> height <h> checked <0|1>
//       line <n> window <x1> <y1> <x2> <y2> view <rotation> <tilt> title <t> body <b>
//   DETAILS <count>                       only when detail views exist, then
//   DET<k> line <n> inset <x> <y> r <r> source <x> <y> scale <s>
//   DIMENSIONS <count> highest <n>        only when dimensions exist: each one
//   DIM<k> kind <k> layer <l> e1 <name> <x> <y> e2 <name> <x> <y> values <v1> <v2> <v3>
//       text <text> value <measured> shown <displayed text>
//     <its statement as the tools write it>
//   TEF3 <count>                          only when a CL statement ran: the
//                                         records of the CL work file that the
//                                         run wrote (parameter-set records and
//                                         the CL output from record 355 on)
//   R<n> type <t> count <c> statement <s> value6 <v6> values <v1> <v2> <v3> <v4> <v5>
//   R<n> text type <t> <bytes>           records built as text (types 9, 10,
//                                         12, 100); a byte outside 32..126 as <code>
//   CLFN <bytes>                          the CL stream, then one line per record:
//   SHEET number <n> kind <k> table <t> thickness <e> ztop <zt> zbase <zb> limit <l>
//   CYCLE CALL flags <f> number <n> first <r> mirror <m> set <s> diameter <d> angle <a>
//       process <p> power <w> feed <v> ds <ds> reserved <r1> subprocess <sp> <r2> <r3> <r4> step <st>
//   UNKNOWN <byte> at <offset>            a record type it cannot read (ends the list)
//   PRF3 <first> <last>                   per profile cut record of TEF3 (value 1
//                                         +-1.1), the element range it names, then
//                                         per record, read byte by byte:
//   E<n> kinds <a> <b> numbers <na> <nb> flags <f> repeat <r> <of> mark <c> text <t>
//       A <p1> .. <p5> from <x> <y> to <x> <y>   the upper element (B only when it differs)
//   TEF3 HEADER <bytes>                   record 1 of TEF3 when it holds more
//                                         than blanks (the CL header END wrote)
//   CLFTMP <bytes>                        only when the CL output was closed and
//                                         the stream copied: its size
//   CLF3 <records>                        only when the text CL file exists, then
//                                         one line per 256-character record:
//   BLOCK ref <r> number <n> zero <z> sheet <a> <b> <c>
//   STATION ref <r> number <n>
//   TECHNOLOGY ref <r> index <i> process <p> diameter <d> ds <ds> power <w> feed <f>
//       flag <c> settings <a> <b> <c> real <v> step <s>
//   ENTRY ref <r> record <t> side <s>
//   RECORD <bytes>                        any other record, or one that is not
//                                         256 characters ending in its "*" fill
//   NOMEFILE <bytes>                      only when written: the file's bytes
//   CONJUNTO INDEX <record> <bytes>       the index records END wrote: from
//                                         record 3 on while a record begins with
//                                         the blank of a whole-number field
//   TREE <count>                          only when cutting lines have nodes in the
//                                         document tree: the nodes under "tec", each
//                                         before its children, in tree order:
//   <key> parent <key> text <text> icon <icon> tag <tag> checked <0|1>
//   IMAGE width <w> height <h> offset <x> <y> mm/pixel <m> angle <radians>
//                                         only while a background picture is loaded
//   SHEET OUTLINES <count> quadrant <q>   only when the sheet came from a profile
//                                         or a remnant: each outline (0 the margin)
//   OUTLINE <k> elements <n> area <signed area> box <xmin> <ymin> <xmax> <ymax>
//     <element lines as under PROFILES>
// Only entries in use are listed (a point, line or circle whose number is
// above 0); the counts are those of the listed entries. Further tables are
// added at the end as their subsystems arrive, never in between.
//
// With --png the run draws on a raster surface of that size (default
// 800x600); afterwards the view is zoomed to the extents of the drawing,
// redrawn and written to FILE as a PNG, and one more line is printed:
//   PICTURE <w>x<h> centre <x> <y> height <h> drawn <pixels not in the background colour>
//
// With --view the sketch's view as the run left it and the check of every
// node of the document tree's geometry branch follow, before the picture:
//   VIEW centre <x> <y> width <visible width> height <visible height>
//   NODE <key> checked <0|1>              each node under "geo", in tree order
//
// With --iso the ISO program the END statement wrote (EDM.ISO in the CLF
// folder) is copied to FILE after the run; when the run wrote none, a line
// "ISO none" follows the CL files and FILE is not written.
//
// With --cl every file the run left in the CLF folder (the CL work files,
// the ISO program) is copied, byte for byte, into the folder DIR (made when
// missing), so that their bytes can be compared by a reader outside the
// program.
//
// With --log the run's log file (what a trace, TRON, wrote) is copied to
// FILE; when the run wrote none, FILE is not written.
//
// With --dxf the drawing the run left is written to FILE as the DXF export
// command writes it (every visible profile of the current layer, every
// visible line and circle): to exactly that path, through a temporary file
// renamed into place, so that a file already there is replaced only by a
// whole new one; a file that cannot be written prints "DXF failed", names
// the path on stderr and leaves what stood there as it was.
//
// Exit status: 0 the run completed (or ended through END) without a box; 1
// the run failed; 2 it completed but boxes were shown; 3 the program asked to
// end with a non-zero code; 4 bad usage, an unreadable program file (or a
// folder), a temporary folder that cannot be made or written, or an output
// file that cannot be written (a message says which); 5 an ISO program was
// asked for and the run wrote none.
#include <cerrno>
#include <cstring>
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "statements/display/arvore_documento.h"
#include "statements/documents/folha_processo.h"
#include "statements/exchange/cotas.h"
#include "statements/exchange/exportacao.h"
#include "kernel/geometry/arvore_elementos.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "wiring/sem_janelas.h"
#include "language/interpretador.h"
#include "platform/arquivos.h"
#include "platform/arquivos_numerados.h"
#include "platform/encerramento.h"
#include "platform/interacao.h"
#include "platform/roteiro.h"
#include "statements/technology/executor_tecnologia.h"
#include "model/documento.h"
#include "texts/erros.h"
#include "texts/ini_sistema.h"
#include "wiring/inicializacao.h"
#include "model/parametros_sistema.h"
#include "model/imagem_fundo.h"
#include "model/vistas.h"
#include "statements/technology/estado_cl.h"
#include "texts/texto.h"

#ifdef KVC_RUN_IMAGEM
#include "platform/widgets/aplicacao.h"
#include "platform/widgets/superficie.h"
#include "windows/app/main/estado_janela.h"
#include "windows/editor/arquivos_sistema.h"
#include "drawing/caneta.h"
#include "drawing/redesenho.h"
#include "drawing/transformacoes.h"
#include "drawing/zoom.h"
#else
#include "platform/aplicacao_sem_janelas.h"
#include "platform/arvore.h"
#endif

namespace fs = std::filesystem;

namespace {

// A number as the report writes it: the shortest text that round-trips the
// double, so that differences far below any fixed number of decimals still
// show in a golden comparison ("-0" written "0"). It is written straight
// into the stream, with no string made for it: a big drawing's report holds
// millions of numbers.
struct Numero {
    double valor;
};
Numero numero(double valor) { return {valor}; }
// Room for the largest and the smallest finite double in fixed notation.
using TextoNumero = std::array<char, 1100>;
std::string_view formatar(TextoNumero& texto, double valor) {
    const auto fim = std::to_chars(texto.data(), texto.data() + texto.size(), valor, std::chars_format::fixed);
    if (fim.ec != std::errc()) return "?";
    const std::string_view escrito(texto.data(), static_cast<size_t>(fim.ptr - texto.data()));
    if (escrito == "-0") return "0";
    return escrito;
}
std::ostream& operator<<(std::ostream& saida, Numero n) {
    TextoNumero texto;
    const std::string_view escrito = formatar(texto, n.valor);
    return saida.write(escrito.data(), static_cast<std::streamsize>(escrito.size()));
}

// One line of the report's long tables (the elements, the profiles' pieces,
// the element file's records) gathered in a buffer of its own and handed to
// the stream at once, with the bytes the stream would write: a big drawing's
// report holds millions of numbers, and each insertion into a stream costs
// a sentry and a call through its buffer.
class Linha {
public:
    Linha& operator<<(std::string_view t) {
        texto_.append(t);
        return *this;
    }
    Linha& operator<<(const char* t) { return *this << std::string_view(t); }
    Linha& operator<<(char c) {
        texto_.push_back(c);
        return *this;
    }
    Linha& operator<<(const TextoCompacto& t) { return *this << t.vista(); }
    Linha& operator<<(InteiroByte v) { return *this << static_cast<int32_t>(v); }
    template <class Inteiro>
        requires(std::is_integral_v<Inteiro> && !std::is_same_v<Inteiro, char> && !std::is_same_v<Inteiro, bool>)
    Linha& operator<<(Inteiro v) {
        std::array<char, 24> texto;
        const auto fim = std::to_chars(texto.data(), texto.data() + texto.size(), v);
        texto_.append(texto.data(), fim.ptr);
        return *this;
    }
    Linha& operator<<(Numero n) {
        TextoNumero texto;
        return *this << formatar(texto, n.valor);
    }
    // Writes the line out and starts the next one empty.
    void escrever(std::ostream& saida) {
        saida.write(texto_.data(), static_cast<std::streamsize>(texto_.size()));
        texto_.clear();
    }

private:
    std::string texto_;
};

std::string umaLinha(std::string texto) {
    std::string resultado;
    for (char c : texto) {
        if (c == '\n') resultado += "\\n";
        else if (c != '\r') resultado += c;
    }
    return resultado;
}

// A temporary folder, removed with its contents at the end. Its path is
// absolute, so that the run's working folder never changes what it names.
struct PastaTemporaria {
    fs::path caminho;
    PastaTemporaria() {
        std::string modelo = (fs::absolute(fs::temp_directory_path()) / "kvc-run-XXXXXX").string();
        if (!mkdtemp(modelo.data()))
            throw std::runtime_error("cannot make a temporary folder in " + fs::temp_directory_path().string() +
                                     ": " + std::strerror(errno));
        caminho = modelo;
    }
    ~PastaTemporaria() {
        std::error_code ec;
        fs::remove_all(caminho, ec);
    }
};

// Writes a file whole; a file that cannot be written (a full disk) throws.
void escrever(const fs::path& caminho, const std::string& conteudo) {
    std::ofstream arquivo(caminho, std::ios::binary);
    arquivo << conteudo;
    arquivo.close();
    if (!arquivo) throw std::runtime_error("cannot write " + caminho.string());
}

// The report goes to standard output in whole lines, the run's temporary
// folder named "<temp>" in each line: the lines are gathered in a buffer of
// their own and handed on a buffer at a time (a line longer than the buffer
// grows it), so that a report of millions of lines is never held whole and
// costs no call per character. The folder's path holds no line feed, so a
// name is never split between two handings.
class SaidaRelatorio : public std::streambuf {
public:
    explicit SaidaRelatorio(std::string temporaria) : temporaria_(std::move(temporaria)), area_(1 << 16) {
        setp(area_.data(), area_.data() + area_.size());
    }
    ~SaidaRelatorio() override { despejar(); }
    // Writes out all that was written, the line begun too.
    void despejar() { entregar(static_cast<size_t>(pptr() - pbase())); }

protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        const size_t usado = static_cast<size_t>(pptr() - pbase());
        // The whole lines go; the line begun stays.
        const std::string_view escrito(pbase(), usado);
        const size_t fimLinhas = escrito.rfind('\n');
        if (fimLinhas != std::string_view::npos) entregar(fimLinhas + 1);
        const size_t resto = static_cast<size_t>(pptr() - pbase());
        if (resto == area_.size()) area_.resize(2 * area_.size());
        setp(area_.data(), area_.data() + area_.size());
        pbump(static_cast<int>(resto));
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
        return c;
    }
    int sync() override {
        despejar();
        std::cout.flush();
        return 0;
    }

private:
    // Writes out the first `quantos` characters written (whole lines, or
    // all) with the folder named, and keeps the rest at the start.
    void entregar(size_t quantos) {
        const size_t usado = static_cast<size_t>(pptr() - pbase());
        const std::string_view texto(area_.data(), quantos);
        size_t de = 0;
        for (size_t p = temporaria_.empty() ? std::string_view::npos : texto.find(temporaria_);
             p != std::string_view::npos; p = texto.find(temporaria_, de)) {
            std::cout.write(texto.data() + de, static_cast<std::streamsize>(p - de));
            std::cout.write("<temp>", 6);
            de = p + temporaria_.size();
        }
        std::cout.write(texto.data() + de, static_cast<std::streamsize>(quantos - de));
        std::copy(area_.data() + quantos, area_.data() + usado, area_.data());
        setp(area_.data(), area_.data() + area_.size());
        pbump(static_cast<int>(usado - quantos));
    }

    std::string temporaria_;
    std::vector<char> area_;
};

// Answers every box OK; the script records each one.
void responderCaixasComOk() {
    plataforma::roteiro::responderSempre("caixa", {"caixa", plataforma::respostaOk, {}, {}});
}

// The elements of a profile, one line each.
void imprimirElementos(std::ostream& saida, const Perfil& p) {
    const size_t total = std::min(static_cast<size_t>(std::max(p.elementosAtivos, 0)), p.elementos.size());
    Linha linha;
    for (size_t i = 0; i < total; ++i) {
        const Elemento& e = p.elementos[i];
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        obterCoordenadasDoElemento(1, e, x1, y1);
        obterCoordenadasDoElemento(2, e, x2, y2);
        linha << "  " << e.nome << " number " << e.numero;
        if (e.marcaEntrada != 0 && e.marcaEntrada != ' ') linha << " entry " << e.marcaEntrada;
        if (e.tipo == tipoPonto)
            linha << " point x " << numero(e.x) << " y " << numero(e.y) << "\n";
        else if (e.tipo == tipoCirculo)
            linha << " arc centre " << numero(e.x) << " " << numero(e.y) << " r " << numero(e.raio) << " from "
                  << numero(x1) << " " << numero(y1) << " to " << numero(x2) << " " << numero(y2) << "\n";
        else
            linha << " line from " << numero(x1) << " " << numero(y1) << " to " << numero(x2) << " " << numero(y2)
                  << "\n";
        linha.escrever(saida);
    }
}

// The background picture's size and place, and the outlines of a sheet taken
// from a profile or a remnant, when there are some.
void imprimirImagemEChapa(std::ostream& saida) {
    const EstadoImagemFundo& i = imagemFundo;
    if (i.alturaImagem != 0)
        saida << "IMAGE width " << numero(i.larguraImagem) << " height " << numero(i.alturaImagem) << " offset "
              << numero(i.deslocamentoImagemX) << " " << numero(i.deslocamentoImagemY) << " mm/pixel "
              << numero(i.milimetrosPorPixelImagem) << " angle " << numero(anguloImagemFundo) << "\n";
    if (!estadoCorte.chapaDePerfil) return;
    const int32_t n = std::min<int32_t>(estadoCorte.contornosChapaEmUso, static_cast<int32_t>(estadoCorte.contornosChapa.size()));
    saida << "SHEET OUTLINES " << n << " quadrant " << estadoCorte.quadranteChapa << "\n";
    for (int32_t k = 0; k < n; ++k) {
        const Perfil& p = estadoCorte.contornosChapa[static_cast<size_t>(k)];
        saida << "OUTLINE " << k << " elements " << p.elementosAtivos << " area " << numero(calcularAreaPerfil(p))
              << " box " << numero(p.xMin) << " " << numero(p.yMin) << " " << numero(p.xMax) << " "
              << numero(p.yMax) << "\n";
        imprimirElementos(saida, p);
    }
}

// The sketch's view and the checks of the geometry branch of the document
// tree, as the program's display statements left them.
void imprimirVista(std::ostream& saida) {
    const Vista& v = vistas[0];
    saida << "VIEW centre " << numero(v.centroX) << " " << numero(v.centroY) << " width " << numero(v.largura)
          << " height " << numero(v.altura) << "\n";
    const plataforma::Arvore& arvore = *arvoreDocumento;
    const auto visitar = [&](auto& proprio, int no) -> void {
        for (int filho : arvore.filhos(no)) {
            saida << "NODE " << arvore.chave(filho) << " checked " << (arvore.marcado(filho) ? "1" : "0") << "\n";
            proprio(proprio, filho);
        }
    };
    const int geo = arvore.localizar("geo");
    if (geo >= 0) visitar(visitar, geo);
}

void imprimirTabelas(std::ostream& saida) {
    const Documento& d = documentoAtual;
    // The elements in use are counted, then visited in place: a list of them
    // would add to the memory a big program's run is measured by.
    auto contarEmUso = [](const TabelaElementos& tabela) {
        size_t n = 0;
        for (size_t k = 1; k < tabela.size(); ++k)
            if (tabela[k].numero > 0) ++n;
        return n;
    };
    auto emUso = [](const TabelaElementos& tabela, auto&& visitar) {
        for (size_t k = 1; k < tabela.size(); ++k)
            if (tabela[k].numero > 0) visitar(&tabela[k]);
    };
    Linha linha;
    saida << "POINTS " << contarEmUso(d.tabelaPontos) << "\n";
    emUso(d.tabelaPontos, [&](const Elemento* e) {
        linha << "P" << e->numero << " layer " << e->layer << " line " << e->linhaOrigem << " def " << e->definicao
              << " x " << numero(e->x) << " y " << numero(e->y) << "\n";
        linha.escrever(saida);
    });
    saida << "LINES " << contarEmUso(d.tabelaLinhas) << "\n";
    emUso(d.tabelaLinhas, [&](const Elemento* e) {
        linha << "L" << e->numero << " layer " << e->layer << " line " << e->linhaOrigem << " def " << e->definicao
              << " sin " << numero(e->x) << " cos " << numero(e->y) << " dist " << numero(e->raio) << " start "
              << numero(e->inicio) << " end " << numero(e->fim) << "\n";
        linha.escrever(saida);
    });
    saida << "CIRCLES " << contarEmUso(d.tabelaCirculos) << "\n";
    emUso(d.tabelaCirculos, [&](const Elemento* e) {
        linha << "C" << e->numero << " layer " << e->layer << " line " << e->linhaOrigem << " def " << e->definicao
              << " x " << numero(e->x) << " y " << numero(e->y) << " r " << numero(e->raio) << " start "
              << numero(e->inicio) << " end " << numero(e->fim) << "\n";
        linha.escrever(saida);
    });
    const int32_t origens = std::min<int32_t>(d.maiorNumeroOrigem, static_cast<int32_t>(d.tabelaOrigens.size()) - 1);
    saida << "ORIGINS " << std::max(origens, 0) << "\n";
    for (int32_t k = 1; k <= origens; ++k) {
        const Elemento& o = d.tabelaOrigens[static_cast<size_t>(k)];
        saida << "O" << k << " x " << numero(o.x) << " y " << numero(o.y) << " angle " << numero(o.inicio) << "\n";
    }
    saida << "CURRENT ORIGIN " << d.origemAtual << "\n";
    saida << "LAYERS current " << d.numeroLayerAtual << " used " << d.layersUsados << " visible " << d.layersVisiveis
          << "\n";
    int32_t perfis = 0;
    for (const auto [k, p] : std::as_const(d.tabelaPerfis).faixa(1, d.maiorNumeroPerfil))
        if (p.elementosAtivos > 0) ++perfis;
    saida << "PROFILES " << perfis << "\n";
    for (const auto [k, p] : std::as_const(d.tabelaPerfis).faixa(1, d.maiorNumeroPerfil))
        if (p.elementosAtivos > 0)
        {
            saida << "PF" << k << " elements " << p.elementosAtivos << "\n";
            Perfil copia = p;
            const bool fechado = testarPerfilFechado(copia);
            saida << "PF" << k << " name " << p.nome << " " << (fechado ? "closed" : "open") << " area "
                  << numero(calcularAreaPerfil(p)) << " box " << numero(p.xMin) << " " << numero(p.yMin) << " "
                  << numero(p.xMax) << " " << numero(p.yMax) << "\n";
            imprimirElementos(saida, p);
        }
    int32_t conjuntos = 0;
    for (int32_t k = 1; k <= d.maiorNumeroConjunto && k < static_cast<int32_t>(d.tabelaConjuntos.size()); ++k)
        if (d.tabelaConjuntos[static_cast<size_t>(k)].numPontos > 0) ++conjuntos;
    saida << "SETS " << conjuntos << "\n";
    for (int32_t k = 1; k <= d.maiorNumeroConjunto && k < static_cast<int32_t>(d.tabelaConjuntos.size()); ++k)
        if (const ConjuntoPontos& c = d.tabelaConjuntos[static_cast<size_t>(k)]; c.numPontos > 0) {
            saida << "SET" << k << " points " << c.numPontos << " layer " << c.layer << " line " << c.linhaOrigem
                  << " def " << c.definicao << " pattern " << c.tipoPadrao << " " << c.quantidadePadrao1 << " "
                  << c.quantidadePadrao2 << " ref " << numero(c.xPadrao) << " " << numero(c.yPadrao) << " values "
                  << numero(c.parametroPadrao1) << " " << numero(c.parametroPadrao2) << " "
                  << numero(c.parametroPadrao3) << " " << numero(c.parametroPadrao4) << "\n";
            const size_t total = std::min(static_cast<size_t>(c.numPontos), c.pontos.size());
            for (size_t i = 0; i < total; ++i)
                saida << c.pontos[i].nome << " x " << numero(c.pontos[i].x) << " y " << numero(c.pontos[i].y) << "\n";
        }
    // Parts and numbered texts, only in programs that use them (the part
    // colour is random and not shown).
    auto pecaEmUso = [](const Peca& p) {
        return std::any_of(p.numItens.begin(), p.numItens.end(), [](int32_t n) { return n != 0; }) || !p.nome.empty();
    };
    auto textoEmUso = [](const TextoNumerado& t) { return !t.texto.empty(); };
    const int32_t pecas = static_cast<int32_t>(std::count_if(d.tabelaPecas.begin(), d.tabelaPecas.end(), pecaEmUso));
    const int32_t textos = static_cast<int32_t>(std::count_if(d.tabelaTextos.begin(), d.tabelaTextos.end(), textoEmUso));
    if (pecas != 0 || textos != 0) {
    saida << "PARTS " << pecas << "\n";
    for (const Peca& p : d.tabelaPecas) {
        if (!pecaEmUso(p)) continue;
        saida << p.nome << " profiles";
        const auto& lista = p.itens[listaPerfisPeca];
        for (int32_t i = 1; i <= p.numItens[listaPerfisPeca] && i < static_cast<int32_t>(lista.size()); ++i)
            saida << " " << lista[static_cast<size_t>(i)];
        saida << " quantity " << p.quantidade << " line " << p.linha << " description " << p.descricao << "\n";
    }
    saida << "TEXTS " << textos << "\n";
    for (size_t k = 0; k < d.tabelaTextos.size(); ++k)
        if (textoEmUso(d.tabelaTextos[k])) saida << "GR" << k << " " << d.tabelaTextos[k].texto << "\n";
    }
    // Hatching, only in programs that use it.
    auto hachurado = [](const Perfil& p) { return p.tipoHachura > 0 && (p.auxiliaresAtivos > 0 || p.elementosAtivos < 0); };
    int32_t hachurados = 0;
    for (const auto [k, p] : std::as_const(d.tabelaPerfis).faixa(1, d.maiorNumeroPerfil))
        if (hachurado(p)) ++hachurados;
    if (hachurados != 0) saida << "HATCHES " << hachurados << "\n";
    for (const auto [k, p] : std::as_const(d.tabelaPerfis).faixa(1, d.maiorNumeroPerfil)) {
        if (!hachurado(p)) continue;
        saida << "PF" << k << " elements " << p.elementosAtivos << " type " << p.tipoHachura << " colour " << p.corHachura
              << " angle " << numero(p.anguloHachura) << " spacing " << numero(p.passoHachura) << " lines "
              << p.auxiliaresAtivos << "\n";
        const size_t total = std::min(static_cast<size_t>(std::max(p.auxiliaresAtivos, 0)), p.auxiliares.size());
        for (size_t i = 0; i < total; ++i) {
            const Elemento& e = p.auxiliares[i];
            double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            obterCoordenadasDoElemento(1, e, x1, y1);
            obterCoordenadasDoElemento(2, e, x2, y2);
            saida << "  position " << e.definicao << " style " << e.nome << " from " << numero(x1) << " " << numero(y1)
                  << " to " << numero(x2) << " " << numero(y2) << "\n";
        }
    }
    // The other face of angled profiles, only in programs that have one.
    auto comFace = [](const Perfil& p) { return (p.flags & 3) != 0 && p.auxiliaresAtivos > 0 && p.elementosAtivos > 0; };
    int32_t faces = 0;
    for (const auto [k, p] : std::as_const(d.tabelaPerfis).faixa(1, d.maiorNumeroPerfil))
        if (comFace(p)) ++faces;
    if (faces != 0) saida << "FACES " << faces << "\n";
    for (const auto [k, p] : std::as_const(d.tabelaPerfis).faixa(1, d.maiorNumeroPerfil)) {
        if (!comFace(p)) continue;
        saida << "PF" << k << " face elements " << p.auxiliaresAtivos << "\n";
        const size_t total = std::min(static_cast<size_t>(p.auxiliaresAtivos), p.auxiliares.size());
        for (size_t i = 0; i < total; ++i) {
            const Elemento& e = p.auxiliares[i];
            const Elemento& c = p.elementos[std::min(i, p.elementos.size() - 1)];
            double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            obterCoordenadasDoElemento(1, e, x1, y1);
            obterCoordenadasDoElemento(2, e, x2, y2);
            saida << "  mark " << (c.marcaTrabalho ? std::string(1, c.marcaTrabalho) : std::string("none")) << " angle "
                  << numero(c.valorAuxiliar()) << " from " << numero(x1) << " " << numero(y1) << " to " << numero(x2)
                  << " " << numero(y2);
            if (e.marcaEntrada != 0 && e.marcaEntrada != ' ') saida << " entry " << e.marcaEntrada;
            saida << "\n";
        }
    }
    // The process sheet, only in programs that make items.
    if (!itensProcesso.empty()) saida << "JOB LIST " << itensProcesso.size() << "\n";
    for (size_t k = 0; k < itensProcesso.size(); ++k) {
        const ItemProcesso& i = itensProcesso[k];
        saida << "ITEM" << k + 1 << " kind " << i.tipo << " page " << i.pagina << " colour " << i.cor << " box "
              << numero(i.x1) << " " << numero(i.y1) << " " << numero(i.x2) << " " << numero(i.y2) << " height "
              << numero(i.altura) << " checked " << (i.marcado ? 1 : 0) << "\n    line " << i.linhaPrograma
              << " window " << numero(i.xJanela1) << " " << numero(i.yJanela1) << " " << numero(i.xJanela2) << " "
              << numero(i.yJanela2) << " view " << numero(i.rotacaoVista) << " " << numero(i.inclinacaoVista)
              << " title <" << i.titulo << "> body <" << i.texto << ">\n";
    }
    // Detail views, only in programs that make them.
    if (d.numDetalhes() != 0) saida << "DETAILS " << d.numDetalhes() << "\n";
    for (int32_t k = 1; k <= d.numDetalhes() && k < static_cast<int32_t>(d.detalhes.size()); ++k) {
        const Detalhe& v = d.detalhes[static_cast<size_t>(k)];
        saida << v.nome << " line " << v.linhaOrigem << " inset " << numero(v.circulo.x) << " "
              << numero(v.circulo.y) << " r " << numero(v.circulo.raio) << " source " << numero(v.ponto.x) << " "
              << numero(v.ponto.y) << " scale " << numero(v.ampliacao) << "\n";
    }
    // Dimensions, only in programs that make them: each slot in use with its
    // value and displayed text, then its statement as the tools write it.
    int32_t cotas = 0;
    for (int32_t k = 1; k <= d.maiorNumeroCota && k < static_cast<int32_t>(d.tabelaCotas.size()); ++k)
        if (!d.tabelaCotas[static_cast<size_t>(k)].nome.empty()) ++cotas;
    if (cotas == 0) return;
    saida << "DIMENSIONS " << cotas << " highest " << d.maiorNumeroCota << "\n";
    for (int32_t k = 1; k <= d.maiorNumeroCota && k < static_cast<int32_t>(d.tabelaCotas.size()); ++k) {
        const Cota& c = d.tabelaCotas[static_cast<size_t>(k)];
        if (c.nome.empty()) continue;
        saida << c.nome << " kind " << c.tipo << " layer " << c.layer << " e1 " << c.elemento1.nome << " "
              << numero(c.elemento1.x) << " " << numero(c.elemento1.y) << " e2 " << c.elemento2.nome << " "
              << numero(c.elemento2.x) << " " << numero(c.elemento2.y) << " values " << numero(c.valor1) << " "
              << numero(c.valor2) << " " << numero(c.valor3) << " text " << umaLinha(c.texto) << " value "
              << obterValorDaCota(c) << " shown " << umaLinha(obterTextoExibidoDaCota(c)) << "\n";
        saida << "  " << formatarTextoDaCota(c) << "\n";
    }
}

std::string campo(const std::string& registro, size_t inicio, size_t largura = 16) {
    if (inicio >= registro.size()) return "";
    std::string texto = registro.substr(inicio, largura);
    const size_t a = texto.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    return texto.substr(a, texto.find_last_not_of(' ') - a + 1);
}

std::string legivel(const std::string& bytes) {
    std::string texto;
    for (unsigned char c : bytes)
        texto += (c >= 32 && c <= 126) ? std::string(1, static_cast<char>(c)) : "<" + std::to_string(c) + ">";
    while (!texto.empty() && texto.back() == ' ') texto.pop_back();
    return texto;
}

// The element ranges the profile cut records of TEF3 name, read back from
// PRF3 byte by byte (little-endian fields at their offsets).
void imprimirFaixasPRF3(std::ostream& saida, const std::string& tef3) {
    // The element file of a cut of many parts runs to hundreds of
    // megabytes: only the records the ranges name are read, through a window
    // of a megabyte moved as they need it (the ranges mostly follow the file),
    // so that a record costs no system call of its own.
    std::ifstream arquivo(fs::path(plataforma::caminhoNativo(diretoriosSistema[3])) / "PRF3", std::ios::binary);
    constexpr long registrosJanela = 4096;
    std::string janela;
    long inicioJanela = -1;  // first record the window holds
    std::string prf3(256, '\0');
    auto lerRegistro = [&](long e) {
        if (inicioJanela < 0 || e < inicioJanela || (e - inicioJanela + 1) * 256 > static_cast<long>(janela.size())) {
            // Centred on the record, for a range read backwards too.
            inicioJanela = std::max(1L, e - registrosJanela / 2);
            janela.resize(static_cast<size_t>(registrosJanela) * 256);
            arquivo.clear();
            arquivo.seekg(static_cast<std::streamoff>(inicioJanela - 1) * 256);
            arquivo.read(janela.data(), static_cast<std::streamsize>(janela.size()));
            janela.resize(static_cast<size_t>(std::max<std::streamsize>(arquivo.gcount(), 0)));
        }
        const size_t onde = static_cast<size_t>(e - inicioJanela) * 256;
        if (onde + 256 > janela.size()) return false;
        prf3.assign(janela, onde, 256);
        return true;
    };
    auto inteiro16 = [&prf3](size_t i) {
        int16_t v = 0;
        std::memcpy(&v, prf3.data() + i, 2);
        return static_cast<int>(v);
    };
    auto real = [&prf3](size_t i) {
        double v = 0;
        std::memcpy(&v, prf3.data() + i, 8);
        return v;
    };
    Linha linha;
    for (size_t n = 355; n <= tef3.size() / 128; ++n) {
        const std::string r = tef3.substr((n - 1) * 128, 128);
        if (r[0] != 1) continue;
        const std::string v1 = campo(r, 34);
        if (v1 != "1.1" && v1 != "-1.1") continue;
        const long a = std::atol(campo(r, 82).c_str()), b = std::atol(campo(r, 98).c_str());
        saida << "PRF3 " << a << " " << b << "\n";
        const long passo = b >= a ? 1 : -1;
        for (long e = a; e >= 1; e += passo) {
            if (!lerRegistro(e)) {
                saida << "E" << e << " missing\n";
                break;
            }
            std::string_view texto = std::string_view(prf3).substr(201, 55);
            texto = texto.substr(0, texto.find('\0'));
            while (!texto.empty() && texto.back() == ' ') texto.remove_suffix(1);
            const char marca = prf3[190];
            linha << "E" << e << " kinds " << inteiro16(0) << " " << inteiro16(2) << " numbers " << inteiro16(4) << " "
                  << inteiro16(6) << " flags " << inteiro16(184) << " repeat " << inteiro16(186) << " "
                  << inteiro16(188) << " mark " << (marca ? marca : '-') << " text " << texto << "\n";
            for (int lado = 0; lado < 2; ++lado) {
                const size_t g = 8 + static_cast<size_t>(lado) * 72;
                if (lado == 1 && prf3.compare(8, 72, prf3, 80, 72) == 0) break;
                linha << "    " << (lado ? "B" : "A");
                for (int k = 0; k < 5; ++k) linha << " " << numero(real(g + 8 * k));
                linha << " from " << numero(real(g + 40)) << " " << numero(real(g + 48)) << " to "
                      << numero(real(g + 56)) << " " << numero(real(g + 64)) << "\n";
            }
            linha.escrever(saida);
            if (e == b) break;
        }
    }
}

// The CL work files, read back from the CLF folder as bytes.
void imprimirArquivosCL(std::ostream& saida) {
    if (estadoCorte.instrucoesCLExecutadas == 0) return;
    const fs::path pasta = plataforma::caminhoNativo(diretoriosSistema[3]);
    std::string tef3, clfn;
    plataforma::lerArquivoBytes((pasta / "TEF3").string(), tef3);
    plataforma::lerArquivoBytes((pasta / "CLFN").string(), clfn);
    const size_t registros = tef3.size() / 128;
    // Parameter-set slots as the set-up left them are not listed.
    auto listado = [&tef3](size_t n) {
        const int tipo = static_cast<unsigned char>(tef3[(n - 1) * 128]);
        const int segundo = static_cast<unsigned char>(tef3[(n - 1) * 128 + 1]);
        return n >= 355 || (tipo == 100 && segundo != 255);
    };
    // Counted first and then written as they are read, so that a long file
    // is never held twice as text.
    size_t listados = 0;
    for (size_t n = 1; n <= registros; ++n) listados += listado(n) ? 1 : 0;
    saida << "TEF3 " << listados << "\n";
    for (size_t n = 1; n <= registros; ++n) {
        if (!listado(n)) continue;
        const std::string r = tef3.substr((n - 1) * 128, 128);
        const int tipo = static_cast<unsigned char>(r[0]);
        const int segundo = static_cast<unsigned char>(r[1]);
        const bool dados = tipo != 9 && tipo != 10 && tipo != 12 && tipo != 100;
        saida << "R" << n;
        if (dados)
            saida << " type " << tipo << " count " << segundo << " statement " << campo(r, 2) << " value6 "
                  << campo(r, 18) << " values " << campo(r, 34) << " " << campo(r, 50) << " " << campo(r, 66) << " "
                  << campo(r, 82) << " " << campo(r, 98);
        else
            saida << " text type " << tipo << " " << legivel(r.substr(1));
        saida << "\n";
    }
    saida << "CLFN " << clfn.size() << "\n";
    size_t p = 0;
    auto byte = [&clfn](size_t i) { return i < clfn.size() ? static_cast<unsigned char>(clfn[i]) : 0; };
    while (p < clfn.size()) {
        const int tipo = byte(p);
        if (tipo == 100 && p + 53 <= clfn.size()) {
            saida << "SHEET number " << int(byte(p + 1)) << " kind " << int(byte(p + 2)) << " table "
                  << int(byte(p + 3)) << " thickness " << campo(clfn, p + 4) << " ztop " << campo(clfn, p + 20)
                  << " zbase " << campo(clfn, p + 36) << " limit " << int(byte(p + 52)) << "\n";
            p += 53;
        } else if (tipo == 18 && p + 228 <= clfn.size()) {
            saida << "CYCLE CALL flags " << campo(clfn, p + 1) << " number " << int(byte(p + 17)) << " first "
                  << campo(clfn, p + 18) << " mirror " << int(byte(p + 34)) << " set " << int(byte(p + 35))
                  << " diameter " << campo(clfn, p + 36) << " angle " << campo(clfn, p + 52) << " process "
                  << campo(clfn, p + 68) << " power " << campo(clfn, p + 84) << " feed " << campo(clfn, p + 100)
                  << " ds " << campo(clfn, p + 116) << " reserved " << campo(clfn, p + 132) << " subprocess "
                  << campo(clfn, p + 148) << " " << campo(clfn, p + 164) << " " << campo(clfn, p + 180) << " "
                  << campo(clfn, p + 196) << " step " << campo(clfn, p + 212) << "\n";
            p += 228;
        } else {
            saida << "UNKNOWN " << tipo << " at " << p << "\n";
            break;
        }
    }
    imprimirFaixasPRF3(saida, tef3);
}

// The finished CL files: CLFTMP's size, CLF3 record by record, NOMEFILE and
// the index records of CONJUNTO.
void imprimirArquivosFinais(std::ostream& saida) {
    const fs::path pasta = plataforma::caminhoNativo(diretoriosSistema[3]);
    std::string clftmp, clf3, nome, conjunto;
    std::string tef3;
    if (plataforma::lerArquivoBytes((pasta / "TEF3").string(), tef3) && tef3.size() >= 128 &&
        tef3.substr(0, 128).find_first_not_of(std::string(" \0", 2)) != std::string::npos)
        saida << "TEF3 HEADER " << legivel(tef3.substr(0, 128)) << "\n";
    if (plataforma::lerArquivoBytes((pasta / "CLFTMP").string(), clftmp))
        saida << "CLFTMP " << clftmp.size() << "\n";
    if (plataforma::lerArquivoBytes((pasta / "CLF3").string(), clf3)) {
        saida << "CLF3 " << (clf3.size() + 255) / 256 << "\n";
        for (size_t p = 0; p < clf3.size(); p += 256) {
            const std::string r = clf3.substr(p, 256);
            const int a = static_cast<unsigned char>(r[0]), b = r.size() > 1 ? static_cast<unsigned char>(r[1]) : -1;
            // The record's text ends where its "*" fill starts.
            const size_t fim = r.find_last_not_of('*');
            const std::string texto = fim == std::string::npos ? std::string() : r.substr(0, fim + 1);
            const bool inteiro = r.size() == 256 && r.back() == '*';
            auto byte = [&texto](size_t i) { return i < texto.size() ? static_cast<unsigned char>(texto[i]) : -1; };
            if (inteiro && a == 6 && b == 0 && texto.size() == 98)
                saida << "BLOCK ref " << campo(r, 2) << " number " << campo(r, 18) << " zero " << campo(r, 34)
                      << " sheet " << campo(r, 50) << " " << campo(r, 66) << " " << campo(r, 82) << "\n";
            else if (inteiro && a == 6 && b == 1 && texto.size() == 34)
                saida << "STATION ref " << campo(r, 2) << " number " << campo(r, 18) << "\n";
            else if (inteiro && a == 26 && b == 2 && texto.size() == 150)
                saida << "TECHNOLOGY ref " << campo(r, 2) << " index " << campo(r, 18) << " process "
                      << campo(r, 34) << " diameter " << campo(r, 50) << " ds " << campo(r, 66) << " power "
                      << campo(r, 82) << " feed " << campo(r, 98) << " flag " << byte(114) << " settings "
                      << byte(115) << " " << byte(116) << " " << byte(117) << " real " << campo(r, 118)
                      << " step " << campo(r, 134) << "\n";
            else if (inteiro && a == 7 && b == 4 && texto.size() == 35)
                saida << "ENTRY ref " << campo(r, 2) << " record " << campo(r, 18) << " side " << byte(34) << "\n";
            else
                saida << "RECORD " << legivel(r) << "\n";
        }
    }
    if (plataforma::lerArquivoBytes((fs::path(plataforma::caminhoNativo(diretoriosSistema[2])) / "NOMEFILE").string(),
                                    nome))
        saida << "NOMEFILE " << legivel(nome) << "\n";
    if (plataforma::lerArquivoBytes((pasta / "CONJUNTO").string(), conjunto))
        for (size_t r = 3; r * 128 <= conjunto.size() && conjunto[(r - 1) * 128] == ' '; ++r)
            saida << "CONJUNTO INDEX " << r << " " << legivel(conjunto.substr((r - 1) * 128, 128)) << "\n";
}

// The document tree's nodes of the cutting lines.
void imprimirArvoreTecnologia(std::ostream& saida) {
    const plataforma::Arvore& arvore = *arvoreDocumento;
    std::vector<std::string> linhas;
    const auto visitar = [&](auto& proprio, int no) -> void {
        for (int filho : arvore.filhos(no)) {
            linhas.push_back(arvore.chave(filho) + " parent " + arvore.chave(no) + " text " + arvore.texto(filho) +
                             " icon " + arvore.imagem(filho) + " tag " + arvore.tag(filho) + " checked " +
                             (arvore.marcado(filho) ? "1" : "0"));
            proprio(proprio, filho);
        }
    };
    const int tec = arvore.localizar("tec");
    if (tec >= 0) visitar(visitar, tec);
    if (linhas.empty()) return;
    saida << "TREE " << linhas.size() << "\n";
    for (const std::string& linha : linhas) saida << linha << "\n";
}

int usar() {
    std::cerr << "usage: kvc-run [--language N] [--png FILE [--size WxH]] [--iso FILE] [--dxf FILE] [--cl DIR] [--log FILE] [--view] PROGRAM.kvc\n";
    return 4;
}

}  // namespace

int main(int argc, char** argv) {
    int lingua = 2;
    std::string programa;
    std::string arquivoPng;
    std::string arquivoIso;
    std::string arquivoDxf;
    std::string pastaCL;
    std::string arquivoRegistro;
    int larguraPng = 800, alturaPng = 600;
    bool listarVista = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argumento = argv[i];
        if (argumento == "--png" && i + 1 < argc) {
            arquivoPng = fs::absolute(argv[++i]).string();
        } else if (argumento == "--view") {
            listarVista = true;
        } else if (argumento == "--iso" && i + 1 < argc) {
            arquivoIso = fs::absolute(argv[++i]).string();
        } else if (argumento == "--log" && i + 1 < argc) {
            arquivoRegistro = fs::absolute(argv[++i]).string();
        } else if (argumento == "--cl" && i + 1 < argc) {
            pastaCL = fs::absolute(argv[++i]).string();
        } else if (argumento == "--dxf" && i + 1 < argc) {
            arquivoDxf = fs::absolute(argv[++i]).string();
        } else if (argumento == "--size" && i + 1 < argc) {
            const std::string valor = argv[++i];
            char x = 0;
            std::istringstream leitor(valor);
            if (!(leitor >> larguraPng >> x >> alturaPng) || x != 'x' || larguraPng < 1 || alturaPng < 1 ||
                larguraPng > 10000 || alturaPng > 10000)
                return usar();
        } else if (argumento == "--language" && i + 1 < argc) {
            const std::string valor = argv[++i];
            if (valor.size() != 1 || valor[0] < '0' || valor[0] > '3') return usar();
            lingua = valor[0] - '0';
        } else if (programa.empty() && !argumento.empty() && argumento[0] != '-') {
            programa = argumento;
        } else {
            return usar();
        }
    }
    if (programa.empty()) return usar();
    // Only a regular file (or a link to one) is a program: a folder opens as
    // a stream that reads as empty and would run as an empty program and
    // pass, and a named pipe or a device would be read for ever.
    if (std::error_code erro; !fs::is_regular_file(programa, erro)) {
        std::cerr << "kvc-run: " << programa
                  << (fs::is_directory(programa, erro) ? " is a folder, not a program file\n"
                      : fs::exists(programa, erro)    ? " is not a regular file, not a program file\n"
                                                      : " does not exist\n");
        return 4;
    }
#ifndef KVC_RUN_IMAGEM
    // The picture is drawn on the widgets' raster, which a run without
    // windows has not got.
    if (!arquivoPng.empty()) {
        std::cerr << "kvc-run: --png draws the sketch on a raster: run kvc-imagem, the same driver with the windows\n";
        return 4;
    }
#endif
    {
        // Its companions are found beside it after the run moves to its folder.
        std::error_code erro;
        const fs::path absoluto = fs::absolute(programa, erro);
        if (!erro) programa = absoluto.string();
    }
    std::ifstream entrada(programa, std::ios::binary);
    if (!entrada) {
        std::cerr << "kvc-run: cannot read " << programa << "\n";
        return 4;
    }

    // The run's folders and the files copied into them: a temporary folder
    // that cannot be made or filled (not writable, a full disk) ends the
    // driver with its usage status and the reason, before the system starts.
    std::optional<PastaTemporaria> raiz;
    fs::path windows, instalacao, copia;
    try {
        raiz.emplace();
        windows = raiz->caminho / "windows";
        instalacao = raiz->caminho / "orvane";
        fs::create_directories(windows);
        fs::create_directories(instalacao / "Sarpel");
        escrever(windows / "ORVANET.INI",
                 "DRIVE=\nLANGUAGE=" + std::to_string(lingua) + "\nORVANE=" + instalacao.string() + "\n");
        copia = instalacao / fs::path(programa).filename();
        {
            // Copied through a stream: a new file of the default permissions,
            // whatever the original's.
            std::ostringstream texto;
            texto << entrada.rdbuf();
            entrada.close();
            escrever(copia, texto.str());
        }
        const fs::path ajustes = fs::path(programa).replace_extension(".ini");
        if (fs::is_regular_file(ajustes))
            fs::copy_file(ajustes, instalacao / "Sarpel" / "Sarpel.ini", fs::copy_options::overwrite_existing);
    } catch (const std::exception& erro) {
        std::cerr << "kvc-run: " << erro.what() << "\n";
        return 4;
    }
    setenv("ORVANE_WINDOWS_DIR", windows.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("XDG_RUNTIME_DIR", raiz->caminho.c_str(), 1);
    // The run works in the program's own folder, whatever the folder the
    // driver was started in: the drawings, NC programs and pictures beside
    // the program are found by their bare names, as on the desktop.
    {
        std::error_code erro;
        fs::current_path(fs::path(programa).parent_path(), erro);
        if (erro) {
            std::cerr << "kvc-run: cannot work in the folder of " << programa << "\n";
            return 4;
        }
    }

    int argcQt = 1;
#ifdef KVC_RUN_IMAGEM
    plataforma::iniciarAplicacao(argcQt, argv);
#else
    plataforma::iniciarAplicacaoSemJanelas(argcQt, argv);
#endif
    // The floors below the windows reach the user through the interaction
    // without windows, as a program run without windows does: with the
    // script active their boxes join the same listing as the windows' own,
    // in the order they came.
    plataforma::roteiro::ativar();
    // A box of the start-up itself (a settings file that cannot be written)
    // is answered and listed like the run's.
    responderCaixasComOk();
    plataforma::substituirEncerramento([](int codigo) { throw plataforma::ProgramaEncerrado{codigo}; });

    int saida = 0;
    SaidaRelatorio saidaRelatorio(raiz->caminho.string());
    std::ostream relatorio(&saidaRelatorio);
    relatorio << "kvc-run 2\n";
    // What the run itself may write to standard output comes after it.
    saidaRelatorio.despejar();
    try {
        iniciarArquivoSistema();
        for (const auto& [extensao, pasta] : {std::pair{".prog", 1}, std::pair{".macro", 6}, std::pair{".pos", 9}, std::pair{".db", 5}}) {
            const fs::path companheira = fs::path(programa).replace_extension(extensao);
            if (!fs::is_directory(companheira)) continue;
            const fs::path destino = plataforma::caminhoNativo(diretoriosSistema[static_cast<size_t>(pasta)]);
            fs::create_directories(destino);
            for (const auto& arquivo : fs::directory_iterator(companheira))
                if (arquivo.is_regular_file())
                    fs::copy_file(arquivo.path(), destino / arquivo.path().filename(),
                                  fs::copy_options::overwrite_existing);
        }
#ifdef KVC_RUN_IMAGEM
        inicializarSistema();
        // The document tree the main window keeps, so that the run fills it
        // as on the desktop.
        arvoreDocumento = &estadoJanela().TreeView1;
        estadoJanela().montarTreeView = [] { zerarArvoreDocumento(estadoJanela().TreeView1); };
#else
        inicializarSistemaSemJanelas();
        // The run's own document tree, filled as the desktop fills the main
        // window's and started again with each session.
        static plataforma::Arvore arvore;
        arvoreDocumento = &arvore;
#endif
        const std::vector<plataforma::roteiro::Registro> registrosInicio = plataforma::roteiro::registros();
        // No window shows it: nodes are neither selected nor scrolled to.
        arvoreDocumento->definirVisivel(false);
        plataforma::roteiro::limpar();
        responderCaixasComOk();
        plataforma::roteiro::responderSempre("processo", {"processo", 0, {}, {}});

#ifdef KVC_RUN_IMAGEM
        std::unique_ptr<plataforma::SuperficieRaster> superficie;
        if (!arquivoPng.empty()) {
            superficie = std::make_unique<plataforma::SuperficieRaster>(larguraPng, alturaPng);
            contextoDesenho().superficie = superficie.get();
            vistaAtual = 0;
            restaurarZoom();
        }

        // The session's program file, which statements name (the CL
        // output's program name, the files beside it).
        arquivosSessao().nomePROG = copia.string();
#endif
        CodigoMensagem resultado = 0;
        try {
            resultado = executarProgramaSemJanelas(copia.string());
            relatorio << "RESULT " << resultado << "\n";
        } catch (const plataforma::ProgramaEncerrado& fim) {
            // The END statement ends the program; the tables and files it
            // left are listed all the same.
            relatorio << "ENDED " << fim.codigo << "\n";
            if (fim.codigo != 0) saida = 3;
        }
        // The work files are read and copied by path below: what the
        // numbered files still hold goes to the disk first.
        if (!plataforma::descarregarArquivosNumerados()) relatorio << "FLUSH FAILED\n";
        if (resultado != 0) {
            // The report names the message by its whole number (2203.6 reads
            // 2204), as it always has.
            const double mensagem = static_cast<double>(ultimoErro.numeroErro.emDecimos()) / 10;
            relatorio << "FAILED line " << interpretador.numeroLinhaAtual << " message " << arredondarParaPar(mensagem)
                      << ": " << umaLinha(ultimoErro.textoErro1) << " | " << umaLinha(ultimoErro.textoErro2) << "\n";
            saida = 1;
        }
        std::vector<plataforma::roteiro::Registro> registros = registrosInicio;
        registros.insert(registros.end(), plataforma::roteiro::registros().begin(), plataforma::roteiro::registros().end());
        for (const auto& registro : registros) {
            if (registro.tipo == "processo")
                relatorio << "PROCESS " << fs::path(registro.titulo).filename().string() << "\n";
            if (registro.tipo != "caixa") continue;
            relatorio << "BOX " << umaLinha(registro.titulo) << ": " << umaLinha(registro.texto) << "\n";
            if (saida == 0) saida = 2;
        }
        imprimirTabelas(relatorio);
        imprimirArquivosCL(relatorio);
        imprimirArquivosFinais(relatorio);
        imprimirArvoreTecnologia(relatorio);
        imprimirImagemEChapa(relatorio);
        if (listarVista) imprimirVista(relatorio);
        if (!arquivoIso.empty()) {
            const fs::path iso = fs::path(plataforma::caminhoNativo(diretoriosSistema[3])) / "EDM.ISO";
            std::error_code erro;
            if (!fs::is_regular_file(iso)) {
                relatorio << "ISO none\n";
                std::cerr << "kvc-run: the program wrote no ISO program\n";
                saida = 5;
            } else if (!fs::copy_file(iso, arquivoIso, fs::copy_options::overwrite_existing, erro)) {
                std::cerr << "kvc-run: cannot write " << arquivoIso << "\n";
                saida = 4;
            }
        }
        if (!pastaCL.empty()) {
            const fs::path clf = plataforma::caminhoNativo(diretoriosSistema[3]);
            std::error_code erro;
            fs::create_directories(pastaCL, erro);
            for (const auto& arquivo : fs::directory_iterator(clf, erro))
                if (arquivo.is_regular_file() &&
                    !fs::copy_file(arquivo.path(), fs::path(pastaCL) / arquivo.path().filename(),
                                   fs::copy_options::overwrite_existing, erro)) {
                    std::cerr << "kvc-run: cannot copy " << arquivo.path().string() << " to " << pastaCL << "\n";
                    saida = 4;
                }
        }
        if (!arquivoRegistro.empty()) {
            const fs::path registro = plataforma::caminhoNativo(arquivoLog);
            std::error_code erro;
            if (fs::is_regular_file(registro) &&
                !fs::copy_file(registro, arquivoRegistro, fs::copy_options::overwrite_existing, erro)) {
                std::cerr << "kvc-run: cannot write " << arquivoRegistro << "\n";
                saida = 4;
            }
        }
        if (!arquivoDxf.empty()) {
            // The export command's text, written to exactly the path given
            // (no extension added) through a temporary file renamed into
            // place: what stood there is replaced only by a whole new file,
            // and stays as it was when the file cannot be written.
            if (!plataforma::gravarArquivoAtomico(arquivoDxf, textoDesenhoDXF())) {
                relatorio << "DXF failed\n";
                std::cerr << "kvc-run: cannot write " << arquivoDxf << "\n";
                saida = 4;
            }
        }
#ifdef KVC_RUN_IMAGEM
        if (superficie) {
            enquadrarTudo();
            redesenhar();
            if (!superficie->salvarPng(arquivoPng)) {
                std::cerr << "kvc-run: cannot write " << arquivoPng << "\n";
                saida = 4;
            }
            const int32_t fundo = parametrosSistema.coresSistema[0];
            int64_t desenhados = 0;
            for (int y = 0; y < superficie->altura(); ++y)
                for (int x = 0; x < superficie->largura(); ++x)
                    if (superficie->corPixel(x, y) != fundo) ++desenhados;
            const Vista& v = vistas[0];
            relatorio << "PICTURE " << superficie->largura() << "x" << superficie->altura() << " centre "
                      << numero(v.centroX) << " " << numero(v.centroY) << " height " << numero(v.altura) << " drawn "
                      << desenhados << "\n";
            contextoDesenho().superficie = nullptr;
        }
#endif
    } catch (const plataforma::ProgramaEncerrado& fim) {
        relatorio << "ENDED " << fim.codigo << "\n";
        saida = 3;
    }
    // The run's temporary folder differs from run to run: paths name it
    // "<temp>" so that a golden comparison holds (the report's filter does it).
    relatorio.flush();
    std::cout.flush();
#ifdef KVC_RUN_IMAGEM
    plataforma::finalizarAplicacao();
#else
    plataforma::finalizarAplicacaoSemJanelas();
#endif
    unsetenv("ORVANE_WINDOWS_DIR");
    return saida;
}

// The built-in ISO/DIN writer: the walk over the finished CL files (CLF3
// lines, TEF3 records, PRF3 elements, CONJUNTO points), the coordinate
// transformations, the tool change, contours and moves, and the one road to
// a fresh program.
#include "statements/output/escritor_iso.h"

#include <charconv>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "kernel/nucleo/arco_corda.h"
#include "kernel/geometry/formatacao.h"
#include "kernel/nucleo/nucleo_construcoes.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "vocabulary/palavras_tecnologia.h"
#include "statements/output/fim_cl.h"
#include "statements/output/formatador_iso.h"
#include "statements/output/linhas_iso.h"
#include "platform/arquivos.h"
#include "platform/arquivos_numerados.h"
#include "platform/interacao.h"
#include "statements/technology/arquivos_trabalho.h"
#include "statements/technology/estado_cl.h"
#include "texts/erros.h"
#include "texts/listas.h"
#include "texts/codigo_mensagem.h"

namespace servicosSaidaNC {
std::function<void(const std::string&)> mostrarListagemISO;
}

namespace {

constexpr double ausente = 999999;
constexpr double grausPorRadiano = 180 / 3.14159265358979;
constexpr double radianosPorGrau = 3.14159265358979 / 180;
// The finest step a cutting machine moves by, in the program's millimetres.
constexpr double resolucaoMaquina = 0.001;
constexpr CodigoMensagem erroAcessoArquivo{606};
constexpr CodigoMensagem conteudoInvalido{2203};
constexpr CodigoMensagem instrucaoNaoHabilitada{37};
constexpr CodigoMensagem valorSemLugarNaPalavra{51, 1};
constexpr size_t tamanhoLinhaCLF3 = 256;
constexpr size_t tamanhoRegistroConjunto = 128;
// Work limits: a program that would need more is taken as damaged input
// (a repetition count or a placement count nobody meant), never a hang.
constexpr int64_t limiteRegistrosVisitados = 20'000'000;
constexpr int64_t limiteLinhasPrograma = 20'000'000;
constexpr int64_t limiteRepeticoes = 1'000'000;

// The coordinate transformation of the writer: set at the start of every run,
// partly reset at the end of each repeated block and placement.
struct Transformacao {
    double cosGlobal = 1, senGlobal = 0, tx0 = 0, ty0 = 0;
    double a11 = 1, a12 = 0, a21 = 0, a22 = 1, b1 = 0, b2 = 0;
    double sx = 1, sy = 1, kyx = 0, kxy = 0;
    double mx = 1, my = 1;
    double ox = 0, oy = 0, oz = 0;
    double ex = 0, ey = 0;
    double dx = 0, dy = 0;
    double anguloOrigem = 0, anguloBloco = 0;

    // The block coordinates of a CL point: global rotation and translation,
    // then the block matrix and offsets.
    void bloco(double px, double py, double& xr, double& yr) const {
        const double x1 = cosGlobal * px - senGlobal * py + tx0;
        const double y1 = cosGlobal * py + senGlobal * px + ty0;
        xr = a11 * x1 + a12 * y1 + b1;
        yr = a22 * y1 + a21 * x1 + b2;
    }
    // Machine coordinates: the origin rotation, the mirror signs and the
    // origin, extra and repetition offsets.
    double x(double px, double py) const {
        double xr = 0, yr = 0;
        bloco(px, py, xr, yr);
        return xr * sx * mx + yr * kxy * my + mx * ox + ex + dx;
    }
    double y(double px, double py) const {
        double xr = 0, yr = 0;
        bloco(px, py, xr, yr);
        return yr * sy * my + xr * kyx * mx + my * oy + ey + dy;
    }
    // A rotation by `graus` kept as its angle, its cosine and its sine.
    static void girar(double graus, double& angulo, double& cosseno, double& seno) {
        angulo = graus;
        cosseno = std::cos(graus * radianosPorGrau);
        seno = std::sin(graus * radianosPorGrau);
    }
    void girarBloco(double graus) {
        girar(graus, anguloBloco, a11, a21);
        a22 = a11;
        a12 = -a21;
    }
    void girarOrigem(double graus) {
        girar(graus, anguloOrigem, sx, kyx);
        sy = sx;
        kxy = -kyx;
    }
};

// The records of a work file read a window at a time, so that the elements of
// a large program are never held whole in memory (the file may be far larger
// than the part of it a contour needs).
class JanelaRegistros {
public:
    // The file as it stands now; a file that cannot be opened has no records.
    void abrir(const std::string& caminho, size_t tamanhoRegistro) {
        registro_ = tamanhoRegistro;
        arquivo_.open(caminho, std::ios::binary);
        std::error_code ec;
        const auto tamanho = std::filesystem::file_size(caminho, ec);
        tamanho_ = arquivo_ && !ec ? static_cast<int64_t>(tamanho) : 0;
    }
    int64_t tamanho() const { return tamanho_; }
    // The bytes of record r (from 1), which the caller has found to lie
    // whole in the file; null when the file cannot give them.
    const char* registro(int64_t r) {
        const int64_t inicio = (r - 1) * static_cast<int64_t>(registro_);
        if (inicio < inicioJanela_ || inicio + static_cast<int64_t>(registro_) > inicioJanela_ + static_cast<int64_t>(janela_.size())) {
            // Windows start at whole multiples of their size, so that a walk
            // either way reads each window once.
            const int64_t passo = static_cast<int64_t>(registro_) * registrosPorJanela;
            inicioJanela_ = inicio / passo * passo;
            janela_.resize(static_cast<size_t>(std::min(passo, tamanho_ - inicioJanela_)));
            arquivo_.clear();
            arquivo_.seekg(inicioJanela_);
            if (!arquivo_.read(janela_.data(), static_cast<std::streamsize>(janela_.size()))) {
                janela_.clear();
                inicioJanela_ = -1;
                return nullptr;
            }
        }
        return janela_.data() + (inicio - inicioJanela_);
    }

private:
    static constexpr int64_t registrosPorJanela = 4096;
    std::ifstream arquivo_;
    int64_t tamanho_ = 0;
    size_t registro_ = 1;
    std::string janela_;
    int64_t inicioJanela_ = -1;
};

double arredondarCasasDecimais(double v) { return std::floor(v * 1e4 + 0.5) / 1e4; }

// A whole number of a value read from a file, clamped to what a count or a
// record number can be.
int64_t inteiroLimitado(double v) {
    if (!std::isfinite(v)) return 0;
    return static_cast<int64_t>(std::floor(std::clamp(v, -2e9, 2e9)));
}

// The system's plain text of a number: a leading blank when not negative.
std::string textoSimples(double v, const char* mascara = "...9..") {
    return (v >= 0 ? " " : "") + formatarNumero(v, mascara);
}

// The number a plain text of a number carries back to a reader of it (0 when
// it holds none).
double valorDoTextoSimples(const std::string& texto) {
    const size_t inicio = texto.find_first_not_of(' ');
    double v = 0;
    if (inicio != std::string::npos) std::from_chars(texto.data() + inicio, texto.data() + texto.size(), v);
    return v;
}

// The first decimal digit of |v|, read from its text so that 1.2 gives 2.
int32_t primeiroDecimal(double v) {
    const double a = std::fabs(v);
    if (!std::isfinite(a) || a >= 1e9) return 0;
    const double fracao = std::round((a - std::floor(a)) * 1e6) / 1e6;
    return static_cast<int32_t>(std::floor(fracao * 10 + 1e-9)) % 10;
}

// How far an element of a contour may start from the end of the one before
// (the chaining distance of profiles).
constexpr double folgaContorno = 0.1;

// One element of a contour, as the writer needs it.
struct ElementoContorno {
    int32_t tipo = 0;                  // 1 point, 2 line, 3 arc
    double xi = 0, yi = 0, xf = 0, yf = 0;
    double g[5] = {};                  // line: sin, cos; arc: centre, signed radius, start and end angle
    bool manterCabeca = false;         // head flag "G"
    double chanfro = 0;                // radians
    double espessura = 0;
    int32_t atributo = 0;
    double numeroPerfil = 0;

    double direcao(ExtremoTrecho extremo) const {
        return calcularAnguloTangenteTrecho(tipo, g[0], g[1], g[2], g[3], g[4], extremo);
    }
};

class EscritorISO {
public:
    EscritorISO(bool paraArquivo, Transformacao& t) : f_(paraArquivo), t_(t) {}
    EscritorISO(ReceptorBlocosISO& receptor, Transformacao& t) : f_(receptor), t_(t), receptor_(&receptor) {}

    // False after reporting files that cannot be read.
    bool carregar();
    void executar();
    // The first problem met in the input, empty when none.
    const std::string& problema() const { return problema_; }
    const std::string& arquivoProblema() const { return arquivoProblema_; }
    const FormatadorISO& formatador() const { return f_; }

private:
    struct RegistroTEF3 {
        int32_t tipo = 0, quantidade = 1;
        double v[7] = {};  // v[1]..v[5], v[6]
    };

    bool lerTEF3(int64_t r, RegistroTEF3& reg);
    bool lerElemento(int64_t r, ElementoContorno& e);
    bool lerPontoConjunto(int64_t r, double& x, double& y);
    void danificado(const std::string& arquivo, const std::string& descricao);
    bool orcamento();

    void trocarFerramenta(const std::string& linha);
    void blocoCL(const std::string& linha);
    // What a move writes: a move between contours, or a contour's line or
    // arc element.
    enum class Trecho { deslocamento, reta, arco };
    // A move to (x, y) with motion code g (an arc's centre in cx, cy). An
    // element of a contour writes both coordinates whatever the modal memory
    // holds. A line always writes its block, without length too (a G01 to
    // where the tool stands moves nothing); an arc that leaves the written
    // position where it is writes nothing, unless it is nearly a whole turn
    // (`voltaInteira`), which the machine reads as the full circle it is.
    void movimento(double x, double y, int32_t g, double cx = 0, double cy = 0, Trecho trecho = Trecho::deslocamento,
                   bool voltaInteira = false);
    // Whether X and Y (machine coordinates) write as the position last written.
    bool mesmaPosicaoEscrita(double X, double Y) const;
    // Whether the arc from the position last written to (x, y) round (cx, cy)
    // (CL coordinates) is written as a line: its radius, as its words give
    // it, or its chord (unless it is nearly a whole turn) is below the
    // output's resolution.
    bool arcoComoReta(double x, double y, double cx, double cy, bool voltaInteira) const;
    bool centroCabe(double cx, double cy) const;
    void arcoEmRetas(const ElementoContorno& e);
    void registroMovimento(const RegistroTEF3& reg);
    void contorno(const RegistroTEF3& reg);
    void aplicarColocacao(const RegistroTEF3& reg, bool origem, bool incremental);
    void palavrasCabeca(double anguloGraus, double chanfro);

    FormatadorISO f_;
    Transformacao& t_;
    ReceptorBlocosISO* receptor_ = nullptr;
    bool parado_ = false;
    std::vector<std::string> linhasCL_;
    std::string tef3_, conjunto_;
    JanelaRegistros prf3_;
    bool conjuntoLido_ = false;
    std::string problema_, arquivoProblema_;
    int64_t visitados_ = 0;

    double xAtual_ = nuncaEscrito, yAtual_ = nuncaEscrito;
    double xEscrito_ = nuncaEscrito, yEscrito_ = nuncaEscrito;
    int32_t ferramenta_ = 0;
    double comprimento_ = 0;
};

double numeroEm(const std::string& linha, size_t caractere, size_t largura = 16) {
    if (caractere < 1 || caractere > linha.size()) return 0;
    return lerValorDecimal(linha.substr(caractere - 1, largura));
}

void EscritorISO::danificado(const std::string& arquivo, const std::string& descricao) {
    if (!problema_.empty()) return;
    problema_ = descricao;
    arquivoProblema_ = caminhoArquivoTrabalho(arquivo);
}

bool EscritorISO::orcamento() {
    // A receiver may end the walk (a stop key): the program is closed as at
    // its end, nothing is reported.
    if (parado_) return false;
    if (receptor_ != nullptr &&
        !receptor_->continuar(visitados_, static_cast<int64_t>(tef3_.size() / tamanhoRegistroCL))) {
        parado_ = true;
        return false;
    }
    if (++visitados_ <= limiteRegistrosVisitados && f_.linhasEscritas() <= limiteLinhasPrograma) return true;
    danificado("TEF3", "repetitions beyond " + std::to_string(limiteRegistrosVisitados) + " records");
    return false;
}

bool EscritorISO::carregar() {
    // The work files are read by path: what the numbered files hold goes to the disk first.
    if (!descarregarOuAvisar()) return false;
    std::string clf3;
    for (const char* nome : {"CLF3", "TEF3"}) {
        const std::string caminho = caminhoArquivoTrabalho(nome);
        std::string& destino = std::strcmp(nome, "CLF3") == 0 ? clf3 : tef3_;
        if (!plataforma::lerArquivoBytes(caminho, destino)) {
            reportarErro(erroAcessoArquivo, caminho, "", "", true);
            return false;
        }
    }
    // PRF3 is read when a contour needs it; a program of moves does without.
    prf3_.abrir(plataforma::caminhoNativo(caminhoArquivoTrabalho("PRF3")), tamanhoRegistroPRF3);
    // A line is a whole record without its first character.
    for (size_t k = 0; k + tamanhoLinhaCLF3 <= clf3.size(); k += tamanhoLinhaCLF3)
        linhasCL_.push_back(clf3.substr(k + 1, tamanhoLinhaCLF3 - 1));
    if (clf3.size() % tamanhoLinhaCLF3 != 0) danificado("CLF3", "a record cut short at its end");
    return true;
}

bool EscritorISO::lerTEF3(int64_t r, RegistroTEF3& reg) {
    const int64_t inicio = (r - 1) * tamanhoRegistroCL;
    if (r < 1 || inicio + tamanhoRegistroCL > static_cast<int64_t>(tef3_.size())) {
        danificado("TEF3", "record " + std::to_string(r));
        return false;
    }
    const std::string registro = tef3_.substr(static_cast<size_t>(inicio), tamanhoRegistroCL);
    reg.tipo = static_cast<uint8_t>(registro[0]);
    reg.quantidade = static_cast<uint8_t>(registro[1]);
    reg.v[6] = numeroEm(registro, 19);
    for (size_t k = 1; k <= 5; ++k) reg.v[k] = numeroEm(registro, 35 + 16 * (k - 1));
    return true;
}

bool EscritorISO::lerElemento(int64_t r, ElementoContorno& e) {
    e = ElementoContorno{};
    const int64_t inicio = (r - 1) * tamanhoRegistroPRF3;
    const char* bytes = r < 1 || inicio + tamanhoRegistroPRF3 > prf3_.tamanho() ? nullptr : prf3_.registro(r);
    if (bytes == nullptr) {
        danificado("PRF3", "record " + std::to_string(r));
        return false;
    }
    RegistroElementoPRF3 reg;
    std::memcpy(&reg, bytes, sizeof reg);
    int32_t tipo = std::abs(static_cast<int32_t>(reg.tipoA));
    if (tipo > 5) tipo -= 5;
    e.tipo = tipo;
    e.xi = reg.inicioA[0], e.yi = reg.inicioA[1];
    e.xf = reg.fimA[0], e.yf = reg.fimA[1];
    for (int k = 0; k < 5; ++k) e.g[k] = reg.geometriaA[k];
    e.manterCabeca = reg.marcaEntrada == 'G';
    e.chanfro = std::isfinite(reg.valorExtra) && reg.valorExtra != 999999.0f ? reg.valorExtra : 0;
    e.espessura = std::fabs(static_cast<double>(reg.zTopo) - static_cast<double>(reg.zBase));
    if (!std::isfinite(e.espessura)) e.espessura = 0;
    e.atributo = reg.flags;
    const std::string texto(reg.texto55, strnlen(reg.texto55, sizeof reg.texto55));
    e.numeroPerfil = lerValorDecimal(texto);
    if (e.numeroPerfil == ausente) e.numeroPerfil = 0;
    for (double* v : {&e.xi, &e.yi, &e.xf, &e.yf, &e.g[0], &e.g[1], &e.g[2], &e.g[3], &e.g[4]})
        if (!std::isfinite(*v)) {
            danificado("PRF3", "record " + std::to_string(r));
            return false;
        }
    return true;
}

bool EscritorISO::lerPontoConjunto(int64_t r, double& x, double& y) {
    if (!conjuntoLido_) {
        plataforma::lerArquivoBytes(caminhoArquivoTrabalho("CONJUNTO"), conjunto_);
        conjuntoLido_ = true;
    }
    const int64_t inicio = (r - 1) * static_cast<int64_t>(tamanhoRegistroConjunto);
    if (r < 1 || inicio + static_cast<int64_t>(tamanhoRegistroConjunto) > static_cast<int64_t>(conjunto_.size())) {
        danificado("CONJUNTO", "record " + std::to_string(r));
        return false;
    }
    const std::string registro = conjunto_.substr(static_cast<size_t>(inicio), tamanhoRegistroConjunto);
    x = numeroEm(registro, 1);
    y = numeroEm(registro, 17);
    return true;
}

void EscritorISO::executar() {
    // The identification text: its length in the first character of TEF3,
    // the text from the second on, running into the records that follow.
    if (!tef3_.empty()) {
        const size_t comprimento = static_cast<uint8_t>(tef3_[0]);
        std::string texto = tef3_.substr(1, std::min(comprimento, tef3_.size() - 1));
        const size_t fim = texto.find_last_not_of(std::string(" \0", 2));
        texto = fim == std::string::npos ? std::string() : texto.substr(0, fim + 1);
        if (!texto.empty()) {
            f_.definirSufixo("@ " + texto);
            f_.emitirBloco();
        }
    }
    f_.definirNumeroBloco(1);

    for (const std::string& linha : linhasCL_) {
        if (!problema_.empty() || parado_) break;
        const int32_t tipo = static_cast<uint8_t>(linha[0]);
        if (tipo == 0 || tipo >= 5) {
            // A sheet's values: its thickness is the length of the tools
            // that follow; its top and base go back to the cutting state.
            comprimento_ = numeroEm(linha, 50);
            estadoCorte.zChapaCL[0] = numeroEm(linha, 66);
            estadoCorte.zChapaCL[1] = numeroEm(linha, 82);
        } else if (tipo == 2) {
            trocarFerramenta(linha);
        } else if (tipo == 4) {
            blocoCL(linha);
        }
    }

    f_.definir(ColunaISO::M, 5);
    f_.emitirBloco();
    f_.definirSufixo("M30");
    f_.emitirBloco();
}

void EscritorISO::trocarFerramenta(const std::string& linha) {
    ++ferramenta_;
    const int64_t codigo = inteiroLimitado(numeroEm(linha, 34));
    const double diametro = arredondarCasasDecimais(numeroEm(linha, 50));
    const double avanco = std::trunc(arredondarCasasDecimais(numeroEm(linha, 98)));
    const std::string nome =
        obterPalavraTecnologia(kwt::noGrupoDe(kwt::DIAM, static_cast<int32_t>(std::floor(static_cast<double>(codigo) / 5 + 7))));
    std::string textoDiametro = textoSimples(diametro, "...4..");
    if (textoDiametro.rfind(" .", 0) == 0) textoDiametro.insert(1, "0");
    const std::string textoCodigo = textoSimples(static_cast<double>(codigo));
    const std::string textoComprimento = textoSimples(comprimento_), textoAvanco = textoSimples(avanco);
    const LinhaFerramentaISO ferramenta{nome, valorDoTextoSimples(textoCodigo), valorDoTextoSimples(textoDiametro),
                                        valorDoTextoSimples(textoComprimento), valorDoTextoSimples(textoAvanco)};
    f_.escreverLinhaFerramenta("TOOLNAME " + nome + " CODE " + textoCodigo + " DIAM." + textoDiametro + " LENG." +
                                   textoComprimento + " F." + textoAvanco,
                               ferramenta);
    f_.avancarNumeroBloco();

    f_.definir(ColunaISO::G, 17, true);
    f_.definir(ColunaISO::X, t_.ox, true);
    f_.definir(ColunaISO::Y, t_.oy, true);
    f_.definir(ColunaISO::Z, t_.oz, true);
    f_.emitirBloco();
    f_.definir(ColunaISO::G, 54, true);
    f_.definir(ColunaISO::X, 0, true);
    f_.definir(ColunaISO::Y, 0, true);
    f_.definir(ColunaISO::Z, 0, true);
    f_.emitirBloco();

    xAtual_ = yAtual_ = xEscrito_ = yEscrito_ = nuncaEscrito;
    f_.esquecerPalavras();
    f_.definir(ColunaISO::T, ferramenta_);
    f_.definir(ColunaISO::H, ferramenta_);
    f_.definir(ColunaISO::D, ferramenta_, true);
    f_.emitirBloco();
}

bool EscritorISO::mesmaPosicaoEscrita(double X, double Y) const {
    if (xEscrito_ == nuncaEscrito || yEscrito_ == nuncaEscrito) return false;
    return f_.valorEscrito(ColunaISO::X, X) == f_.valorEscrito(ColunaISO::X, xEscrito_) &&
           f_.valorEscrito(ColunaISO::Y, Y) == f_.valorEscrito(ColunaISO::Y, yEscrito_);
}

bool EscritorISO::arcoComoReta(double x, double y, double cx, double cy, bool voltaInteira) const {
    // The resolution: the step of the last written digit, and never finer
    // than a machine's thousandth of a millimetre. The radius a reader takes
    // from the words (at the start, where the tool was written to stand, and
    // at the end) is off by up to a step, so one under two steps reads as no
    // radius at all (a controller refuses a "zero-radius arc"); and an arc
    // whose ends lie closer than a step reads as a whole circle or nothing.
    // The line between the ends leaves such an arc by less than its radius.
    auto escrito = [&](ColunaISO coluna, double v) { return f_.valorEscrito(coluna, std::fabs(v) < 0.001 ? 0 : v); };
    const double X = escrito(ColunaISO::X, t_.x(x, y)), Y = escrito(ColunaISO::Y, t_.y(x, y));
    const double I = escrito(ColunaISO::I, t_.x(cx, cy)), J = escrito(ColunaISO::J, t_.y(cx, cy));
    const double xs = xEscrito_ == nuncaEscrito ? X : f_.valorEscrito(ColunaISO::X, xEscrito_);
    const double ys = yEscrito_ == nuncaEscrito ? Y : f_.valorEscrito(ColunaISO::Y, yEscrito_);
    const double passo = std::max({resolucaoMaquina, f_.passoEscrito(ColunaISO::X), f_.passoEscrito(ColunaISO::Y),
                                   f_.passoEscrito(ColunaISO::I), f_.passoEscrito(ColunaISO::J)});
    // (A radius of two steps, read back with a rounding error, still counts.)
    if (std::min(std::hypot(xs - I, ys - J), std::hypot(X - I, Y - J)) < 2 * passo * (1 - 1e-6)) return true;
    return !voltaInteira && std::hypot(X - xs, Y - ys) < passo;
}

// Whether the words I and J hold the arc's centre as the machine takes it.
bool EscritorISO::centroCabe(double cx, double cy) const {
    return f_.cabe(ColunaISO::I, t_.x(cx, cy)) && f_.cabe(ColunaISO::J, t_.y(cx, cy));
}

// An arc so flat that its centre lies beyond what the words I and J hold
// (an arc of a few millimetres' rise over a chord of metres) is written as
// its chords, each within the geometric tolerance of it: the path stays
// that close to the arc and the program keeps every other word. An arc
// that would take more chords than a program should hold keeps its
// centre, which the formatter refuses.
void EscritorISO::arcoEmRetas(const ElementoContorno& e) {
    Elemento arco;
    arco.tipo = tipoCirculo;
    arco.x = e.g[0], arco.y = e.g[1], arco.raio = e.g[2], arco.inicio = e.g[3], arco.fim = e.g[4];
    const std::vector<Elemento> cordas = cordasDoArco(arco, 4096);
    if (cordas.empty()) {
        movimento(e.xf, e.yf, e.g[2] * t_.mx * t_.my > 0 ? 3 : 2, e.g[0], e.g[1], Trecho::arco);
        return;
    }
    for (size_t k = 0; k + 1 < cordas.size(); ++k) {
        Elemento fim;
        obterPontoDoElemento(2, cordas[k], fim);
        movimento(fim.x, fim.y, 1, 0, 0, Trecho::arco);
    }
    movimento(e.xf, e.yf, 1, 0, 0, Trecho::arco);
}

void EscritorISO::movimento(double x, double y, int32_t g, double cx, double cy, Trecho trecho, bool voltaInteira) {
    double X = t_.x(x, y), Y = t_.y(x, y);
    if (std::fabs(X) < 0.001) X = 0;
    if (std::fabs(Y) < 0.001) Y = 0;
    // Positions are compared as they are written: a move shorter than the
    // last written digit would be a block that goes nowhere, and an arc
    // whose two ends read as one point is a full circle to the machine. A
    // contour's line keeps its block however short: it cuts nothing more.
    // (A G92 sets the coordinates the program stands at: it keeps its
    // words whenever they differ at all.)
    const bool movimentoXY = g == 0 || g == 1 || g == 2 || g == 3;
    const bool mudou = movimentoXY ? !mesmaPosicaoEscrita(X, Y) : X != xEscrito_ || Y != yEscrito_;
    const bool elemento = trecho != Trecho::deslocamento;
    if (!mudou && movimentoXY && (trecho == Trecho::arco || g == 2 || g == 3) && !voltaInteira) {
        // A contour's arc that leaves the tool where it is writes no block:
        // the words waiting for it go with the next one. (A move
        // between contours keeps its block, without the coordinates: its
        // other words are written, and a block of its motion code alone is
        // left out, the code riding on the next block, as ever.)
        xAtual_ = x, yAtual_ = y;
        return;
    }
    f_.definir(ColunaISO::X, X, mudou || elemento);
    f_.definir(ColunaISO::Y, Y, mudou || elemento);
    if (g == 2 || g == 3) {
        double I = t_.x(cx, cy), J = t_.y(cx, cy);
        if (std::fabs(I) < 0.001) I = 0;
        if (std::fabs(J) < 0.001) J = 0;
        f_.definir(ColunaISO::I, I, true);
        f_.definir(ColunaISO::J, J, true);
    }
    f_.definir(ColunaISO::G, g, true);
    f_.emitirBloco();
    xAtual_ = x, yAtual_ = y;
    // Unmoved, the written position stays the one written before (the
    // block's coordinates were left out as unchanged), so that a run of
    // moves each shorter than the last digit still adds up.
    if (mudou || elemento || !movimentoXY) xEscrito_ = X, yEscrito_ = Y;
}

void EscritorISO::registroMovimento(const RegistroTEF3& reg) {
    const double v6 = reg.v[6];
    const int32_t g = (v6 == -1 || v6 == 9999 || v6 == 8888) ? 0 : 1;
    // Before the first move the position is the origin.
    const double xa = xAtual_ == nuncaEscrito ? 0 : xAtual_;
    const double ya = yAtual_ == nuncaEscrito ? 0 : yAtual_;
    double x = 0, y = 0;
    if (reg.tipo == 5) {
        x = xa + reg.v[1];
        y = ya + reg.v[2];
    } else {
        x = reg.v[1] >= ausente ? xa : reg.v[1];
        y = reg.v[2] >= ausente ? ya : reg.v[2];
        // A move that carries Z writes no block.
        if (reg.v[3] < ausente) return;
        if (reg.v[4] < ausente) {
            f_.definir(ColunaISO::M, 1, true);
            f_.definir(ColunaISO::U, reg.v[4], true);
            f_.definir(ColunaISO::V, reg.v[5], true);
        }
    }
    movimento(x, y, g);
}

void EscritorISO::palavrasCabeca(double anguloGraus, double chanfro) {
    const double b = chanfro * grausPorRadiano;
    f_.definir(ColunaISO::A, anguloGraus);
    f_.definir(ColunaISO::B, b);
    f_.definir(ColunaISO::Q, b == 0 ? 11 : (b < 0 ? 12 : 13));
}

void EscritorISO::contorno(const RegistroTEF3& reg) {
    f_.definir(ColunaISO::M, 3, true);
    f_.emitirBloco();

    const double v1 = reg.v[1], v3 = reg.v[3];
    const double s = v1 > 0 ? 1 : (v1 < 0 ? -1 : 0);
    const int32_t modo = primeiroDecimal(v1);
    const double espelho = t_.mx * t_.my;
    int32_t compensacao = 0;
    if (v3 != ausente && modo != 0) compensacao = s * espelho > 0 ? 42 : 41;
    if (compensacao != 0) {
        f_.definir(ColunaISO::G, compensacao, true);
        f_.definir(ColunaISO::D, (v3 > 0 && v3 < ausente) ? v3 : ferramenta_, true);
        f_.emitirBloco();
    }

    const int64_t primeiro = inteiroLimitado(reg.v[4]), ultimo = inteiroLimitado(reg.v[5]);
    const int64_t passo = ultimo >= primeiro ? 1 : -1;
    const bool doConjunto = modo == 2;
    // Element k of the contour: a PRF3 record, or in a contour of a point
    // set the line from the point before to the point of record k.
    double xAnterior = 0, yAnterior = 0;
    auto ler = [&](int64_t r, ElementoContorno& e) {
        if (!doConjunto) return lerElemento(r, e);
        e = ElementoContorno{};
        double x = 0, y = 0;
        if (!lerPontoConjunto(r, x, y)) return false;
        if (r == primeiro) {
            e.tipo = 1;
            e.xi = e.xf = x, e.yi = e.yf = y;
        } else {
            e.tipo = 2;
            e.xi = xAnterior, e.yi = yAnterior, e.xf = x, e.yf = y;
            const double c = std::hypot(x - xAnterior, y - yAnterior);
            e.g[0] = c > 0 ? (y - yAnterior) / c : 0;
            e.g[1] = c > 0 ? (x - xAnterior) / c : 1;
        }
        xAnterior = x, yAnterior = y;
        return true;
    };

    ElementoContorno e;
    if (!ler(primeiro, e)) return;
    // The comment names the profile: the number the contour's records carry
    // (lead-in elements carry none).
    double numero = e.numeroPerfil;
    for (int64_t r = primeiro; !doConjunto && numero == 0 && r != ultimo + passo; r += passo) {
        ElementoContorno outro;
        if (!lerElemento(r, outro)) return;
        numero = outro.numeroPerfil;
    }
    f_.emitirLinhaPronta("(" + obterMensagemCorte(351) + " " + formatarNumero(numero, "...9..") + ")");
    const int32_t atributo = e.atributo;

    if (atributo == 4) {
        for (int64_t r = primeiro; r != ultimo + passo; r += passo) {
            if (!orcamento() || !ler(r, e)) return;
            movimento(e.xf, e.yf, 0);
        }
    } else {
        if (atributo != 0) {
            // The head takes its angles on the approach.
            for (int64_t r = primeiro; r != ultimo + passo; r += passo) {
                ElementoContorno c;
                if (!ler(r, c)) return;
                if (c.manterCabeca) continue;
                palavrasCabeca(c.direcao(ExtremoTrecho::inicio) * grausPorRadiano, c.chanfro);
                break;
            }
            const double g = f_.solicitado(ColunaISO::G);
            movimento(e.xf, e.yf, g == nuncaEscrito ? 1 : static_cast<int32_t>(g));
        }
        f_.definir(ColunaISO::M, 8);
        bool m08Escrito = false, m09Escrito = false;
        double anguloAnterior = nuncaEscrito;
        for (int64_t r = primeiro; r != ultimo + passo; r += passo) {
            if (!orcamento() || !ler(r, e)) return;
            double angulo = e.direcao(ExtremoTrecho::fim);
            if (anguloAnterior != nuncaEscrito) {
                if (e.tipo == 3) {
                    const double volta = 2 * 3.14159265358979;
                    if (e.g[2] > 0) {
                        while (angulo < anguloAnterior - 0.001) angulo += volta;
                        while (angulo - volta >= anguloAnterior - 0.001) angulo -= volta;
                    } else {
                        while (angulo > anguloAnterior + 0.001) angulo -= volta;
                        while (angulo + volta <= anguloAnterior + 0.001) angulo += volta;
                    }
                }
                if (std::fabs(angulo - anguloAnterior) < 0.001) angulo = anguloAnterior;
            }
            if (atributo == 0) {
                f_.definir(ColunaISO::A, 0);
                f_.definir(ColunaISO::B, 0);
            } else if (!e.manterCabeca) {
                palavrasCabeca(angulo * grausPorRadiano, e.chanfro);
            }
            // The element before the last switches off what M08 switched on,
            // once M08 went out with a block of its own (in a contour of two
            // elements the first one carries M08).
            if (m08Escrito && r == ultimo - passo) f_.definir(ColunaISO::M, 9);

            // Each element is cut from where the one before left the tool: an
            // element that starts away from it would turn the jump into a cut
            // across the sheet, so a contour broken like that is never
            // written. (The first element is reached from wherever the tool
            // stands, as the compensation's lead-in; a bevelled contour leaves
            // its corners on purpose.)
            if (atributo == 0 && r != primeiro && (e.tipo == 2 || e.tipo == 3) && xAtual_ != nuncaEscrito &&
                std::hypot(e.xi - xAtual_, e.yi - yAtual_) > folgaContorno) {
                danificado("\\PRF3", "contour " + formatarNumero(numero, "...9..") + " broken before record " +
                                          std::to_string(r));
                return;
            }
            if (e.tipo == 2) {
                movimento(e.xf, e.yf, 1, 0, 0, Trecho::reta);
            } else if (e.tipo == 1) {
                if (r == primeiro && r != ultimo) {
                    const double X = t_.x(e.xf, e.yf), Y = t_.y(e.xf, e.yf);
                    if (std::fabs(X - xEscrito_) >= 0.0001 || std::fabs(Y - yEscrito_) >= 0.0001)
                        movimento(e.xf, e.yf, 1);
                }
            } else if (e.tipo == 3 && std::fabs(e.g[2]) >= 0.0001) {
                // The arc's angles run from start to end the way it turns.
                const bool voltaInteira = std::fabs(e.g[4] - e.g[3]) > 3.14159265358979;
                if (arcoComoReta(e.xf, e.yf, e.g[0], e.g[1], voltaInteira) ||
                    arcoEhSuaCorda(std::hypot(e.xf - e.xi, e.yf - e.yi), e.g[4] - e.g[3]))
                    movimento(e.xf, e.yf, 1, 0, 0, Trecho::arco);
                else if (!centroCabe(e.g[0], e.g[1]))
                    arcoEmRetas(e);
                else
                    movimento(e.xf, e.yf, e.g[2] * espelho > 0 ? 3 : 2, e.g[0], e.g[1], Trecho::arco, voltaInteira);
            }

            if (f_.escrito(ColunaISO::M) == 8) m08Escrito = true;
            if (f_.escrito(ColunaISO::M) == 9) m09Escrito = true;

            // A corner of a bevel cut: the head leaves the corner and comes
            // back with the next element's direction.
            if (atributo != 0 && !e.manterCabeca && r != ultimo) {
                ElementoContorno seguinte;
                const double xs = xAnterior, ys = yAnterior;
                if (!ler(r + passo, seguinte)) return;
                if (doConjunto) xAnterior = xs, yAnterior = ys;
                const double direcaoSeguinte = seguinte.direcao(ExtremoTrecho::inicio);
                const double mudanca = std::remainder(direcaoSeguinte - angulo, 2 * 3.14159265358979);
                if (std::fabs(mudanca) > 0.001 && (e.chanfro != 0 || seguinte.chanfro != 0)) {
                    const double giro = calcularSentidoDeGiro(angulo, direcaoSeguinte);
                    const double t = e.espessura;
                    double d1 = 0;
                    if (seguinte.chanfro != 0 && giro != sinal(seguinte.chanfro)) {
                        d1 = std::fabs(std::tan(seguinte.chanfro)) * t;
                        const double g = f_.solicitado(ColunaISO::G);
                        movimento(e.xf + d1 * std::cos(angulo), e.yf + d1 * std::sin(angulo),
                                  g == nuncaEscrito ? 1 : static_cast<int32_t>(g));
                    }
                    f_.definir(ColunaISO::M, 5, true);
                    f_.emitirBloco();
                    f_.definir(ColunaISO::A, direcaoSeguinte * grausPorRadiano);
                    double xr = e.xf, yr = e.yf;
                    if (giro != sinal(e.chanfro) && !(e.chanfro == 0 && d1 == 0)) {
                        const double d2 = std::fabs(std::tan(e.chanfro)) * t;
                        xr -= d2 * std::cos(direcaoSeguinte);
                        yr -= d2 * std::sin(direcaoSeguinte);
                    }
                    movimento(xr, yr, 0);
                    f_.definir(ColunaISO::M, 4, true);
                    f_.emitirBloco();
                }
            }
            anguloAnterior = angulo;
        }
        // A contour too short for the element before the last to carry M09
        // (one element, or whose M08 went out with that element) closes
        // with a block of its own: every M08 has its M09.
        if (m08Escrito && !m09Escrito) {
            f_.definir(ColunaISO::M, 9);
            f_.emitirBloco();
        }
        // A contour none of whose elements moved the tool switched nothing
        // on: its M08 must not ride on the blocks after it.
        // (Asking for the value last written leaves the word silent.)
        if (!m08Escrito && f_.solicitado(ColunaISO::M) == 8) f_.definir(ColunaISO::M, f_.escrito(ColunaISO::M));
    }
    if (compensacao != 0) {
        f_.definir(ColunaISO::G2, 40, true);
        f_.emitirBloco();
    }
}

void EscritorISO::aplicarColocacao(const RegistroTEF3& reg, bool origem, bool incremental) {
    auto valor = [&reg](int k) { return reg.v[k] >= ausente ? 0.0 : reg.v[k]; };
    auto somar = [incremental](double atual, double v) { return incremental ? atual + v : v; };
    if (origem) {
        t_.ox = somar(t_.ox, valor(1));
        t_.oy = somar(t_.oy, valor(2));
        t_.oz = somar(t_.oz, valor(3));
        t_.girarOrigem(somar(t_.anguloOrigem, valor(4)));
    } else {
        t_.b1 = somar(t_.b1, valor(1));
        t_.b2 = somar(t_.b2, valor(2));
        t_.girarBloco(somar(t_.anguloBloco, valor(5)));
    }
}

void EscritorISO::blocoCL(const std::string& linha) {
    int64_t r = inteiroLimitado(numeroEm(linha, 18));
    // The mirror code is the entry's side character, which the tool record
    // of the CL stream fills with the mirror of the cut (1 X, 2 Y, 3 both).
    const int32_t espelho = linha.size() >= 34 ? static_cast<uint8_t>(linha[33]) : 0;
    t_.mx = (espelho == 1 || espelho == 3) ? -1 : 1;
    t_.my = (espelho == 2 || espelho == 3) ? -1 : 1;

    int64_t restantes = -1, inicioBloco = 0;
    struct Colocacao {
        int64_t registro = 0, passes = 0, total = 0, quantidade = 1;
        bool incremental = false;
    } colocacoes[2];  // 0 origin, 1 block

    while (orcamento()) {
        RegistroTEF3 reg;
        if (!lerTEF3(r, reg)) return;
        const int64_t avanco = std::max(reg.quantidade, 1);
        switch (reg.tipo) {
            case 0:
                if (reg.v[1] != ausente) {
                    if (restantes == -1) {
                        restantes = reg.v[1] > 0 ? inteiroLimitado(reg.v[1]) - 1 : inteiroLimitado(reg.v[3] - reg.v[2]);
                        inicioBloco = r;
                        if (restantes >= limiteRepeticoes) {
                            danificado("TEF3", "record " + std::to_string(r) + ": " + std::to_string(restantes + 1) +
                                                     " repetitions");
                            return;
                        }
                    }
                    if (reg.v[1] > 0) {
                        const double k = reg.v[1] - static_cast<double>(restantes) - 1;
                        t_.dx = k * reg.v[2];
                        t_.dy = k * reg.v[3];
                        t_.girarBloco(k * reg.v[5]);
                    } else {
                        const double base = reg.v[4] < ausente ? reg.v[4] : 0;
                        const double passoAngulo = reg.v[5] < ausente ? reg.v[5] : 0;
                        double x = 0, y = 0;
                        if (!lerPontoConjunto(inteiroLimitado(reg.v[3]) - restantes, x, y)) return;
                        t_.dx = x, t_.dy = y;
                        t_.girarBloco((reg.v[3] - reg.v[2] - static_cast<double>(restantes)) * passoAngulo + base);
                    }
                }
                r += avanco;
                break;
            case 1:
                contorno(reg);
                if (!problema_.empty()) return;
                r += avanco;
                break;
            case 4:
            case 5: {
                registroMovimento(reg);
                r += avanco;
                RegistroTEF3 continuacao;
                if (!lerTEF3(r, continuacao)) return;
                r += std::max(continuacao.quantidade, 1);
                break;
            }
            case 6: {
                const double v6 = std::fabs(reg.v[6]);
                const int64_t passes = inteiroLimitado(v6);
                const int64_t decimais = static_cast<int64_t>(std::round((v6 - std::floor(v6)) * 100));
                const bool incremental = decimais / 10 == 1;
                const bool origem = decimais % 10 == 0;
                if (passes >= limiteRepeticoes) {
                    danificado("TEF3", "record " + std::to_string(r) + ": " + std::to_string(passes) + " passes");
                    return;
                }
                Colocacao& c = colocacoes[origem ? 0 : 1];
                c = Colocacao{r, passes, passes, avanco, incremental};
                if (!incremental) aplicarColocacao(reg, origem, false);
                r += avanco;
                break;
            }
            case 7: {
                const bool origem = reg.v[6] == 0;
                Colocacao& c = colocacoes[origem ? 0 : 1];
                --c.passes;
                if (c.passes <= 0 || c.registro == 0) {
                    if (origem) {
                        t_.ox = t_.oy = t_.oz = 0;
                        t_.girarOrigem(0);
                    } else {
                        t_.b1 = t_.b2 = 0;
                        t_.girarBloco(0);
                    }
                    c = Colocacao{};
                    r += avanco;
                } else {
                    // Pass k of an absolute placement takes the values of its
                    // k-th record; an incremental one adds its values again.
                    RegistroTEF3 valores;
                    const int64_t passe = c.total - c.passes;
                    const int64_t fonte = c.incremental ? c.registro : c.registro + std::min(passe, c.quantidade - 1);
                    if (!lerTEF3(fonte, valores)) return;
                    aplicarColocacao(valores, origem, c.incremental);
                    r = c.registro + c.quantidade;
                }
                break;
            }
            case 8: {
                const int32_t palavra = static_cast<int32_t>(inteiroLimitado(reg.v[6]));
                if (palavra == 1 || palavra == 6) {
                    f_.emitirBloco();
                } else if (palavra == 2) {
                    f_.definir(ColunaISO::M, reg.v[1], true);
                    f_.emitirBloco();
                } else if (palavra == 4) {
                    f_.definirPrefixo(reg.v[1] == 1 ? "/" : "");
                } else if (palavra == 5) {
                    f_.definirNumeroBloco(reg.v[1]);
                }
                r += avanco;
                break;
            }
            case 9:
            case 10: {
                // The text runs in 46-character pieces after each record's
                // 18-character head.
                const int64_t n = reg.quantidade;
                const int64_t registros = std::max<int64_t>((n + 45) / 46, 1);
                std::string texto;
                for (int64_t k = 0; k < registros; ++k) {
                    const int64_t inicio = (r + k - 1) * tamanhoRegistroCL;
                    if (inicio + tamanhoRegistroCL > static_cast<int64_t>(tef3_.size())) {
                        danificado("TEF3", "record " + std::to_string(r + k));
                        return;
                    }
                    texto += tef3_.substr(static_cast<size_t>(inicio) + 18, 46);
                }
                texto.resize(static_cast<size_t>(n));
                if (texto.find_first_of("TDSP") == std::string::npos) {
                    f_.definirSufixo(texto);
                    f_.emitirBloco();
                }
                r += registros;
                break;
            }
            case 12:
                f_.emitirBloco();
                r += 1;
                break;
            case 13:
                --restantes;
                if (restantes >= 0) {
                    r = inicioBloco;
                } else {
                    t_.dx = t_.dy = 0;
                    t_.girarBloco(0);
                    t_.mx = t_.my = 1;
                    return;
                }
                break;
            case 19:
                t_.tx0 = -reg.v[1];
                t_.ty0 = -reg.v[2];
                if (std::fabs(reg.v[3]) < ausente) {
                    const double a = reg.v[3] * radianosPorGrau;
                    t_.cosGlobal = std::cos(a);
                    t_.senGlobal = std::sin(a);
                }
                r += avanco;
                break;
            case 20:
                movimento(reg.v[1], reg.v[2], 92);
                r += avanco;
                break;
            default:
                r += avanco;
                break;
        }
    }
}

}  // namespace

namespace {

// One walk of the writer over the CL files, under the busy cursor; false
// after reporting files that cannot be read, damaged ones, or a word that
// does not fit its mask.
bool executarEscritor(EscritorISO& escritor) {
    const plataforma::Cursor cursorAnterior = plataforma::interacao().cursorAtual();
    plataforma::interacao().definirCursor(plataforma::Cursor::ocupado);
    struct Restaurar {
        plataforma::Cursor c;
        ~Restaurar() { plataforma::interacao().definirCursor(c); }
    } restaurar{cursorAnterior};

    if (!escritor.carregar()) return false;
    escritor.executar();
    if (!escritor.problema().empty()) {
        // A program built from damaged work files is not handed to the
        // machine: the file keeps what it held, the list shows how far it got.
        reportarErro(conteudoInvalido, escritor.arquivoProblema(), escritor.problema(), "", true);
        return false;
    }
    if (!escritor.formatador().palavraSemLugar().empty()) {
        // A word cut to its kept digits (a bare "T", X23456 for X123456)
        // would send the machine somewhere else: no such program is written.
        reportarErro(valorSemLugarNaPalavra, caminhoArquivoTrabalho("EDM.ISO"),
                     escritor.formatador().palavraSemLugar(), "", true);
        return false;
    }
    return true;
}

// The CL output closed and finished as for a fresh program.
void concluirSaidaCL() {
    copiarCLFNparaCLFTMP();
    finalizarArquivosCL(FechoCL::meioDaSessao);
    estadoCorte.saidaCLAberta = false;
}

}  // namespace

bool escreverProgramaISO(DestinoISO destino) {
    if (!estadoCorte.clComConteudo) return true;
    // Every walk starts from no transformation and keeps its own: nothing
    // reads it after the walk, and a walk started while another one polls
    // the stop key must not move the other's origin.
    Transformacao transformacaoISO;
    EscritorISO escritor(destino == DestinoISO::arquivo, transformacaoISO);
    if (!executarEscritor(escritor)) return false;
    if (destino == DestinoISO::listagem) return true;
    const std::string caminho = caminhoArquivoTrabalho("EDM.ISO");
    if (plataforma::gravarArquivoAtomico(caminho, escritor.formatador().texto())) return true;
    reportarErro(erroAcessoArquivo, caminho, "", "", true);
    return false;
}

void gerarProgramaISO(DestinoISO destino) {
    if (!estadoCorte.clComConteudo) return;
    concluirSaidaCL();
    escreverProgramaISO(destino);
    if (destino == DestinoISO::listagem) estadoSaidaNC.linhasISODesatualizadas = false;
    // Further CL statements go on extending the stream.
    reabrirCLFN();
}

void percorrerProgramaISO(ReceptorBlocosISO& receptor) {
    if (!estadoCorte.clComConteudo) return;
    concluirSaidaCL();
    Transformacao transformacaoISO;  // the walk's own, as above
    EscritorISO escritor(receptor, transformacaoISO);
    // A stop confirmed during a statement ends the walk with an error: the
    // CL stream is reopened all the same, so later CL statements extend it.
    try {
        executarEscritor(escritor);
    } catch (...) {
        reabrirCLFN();
        throw;
    }
    reabrirCLFN();
}

void pedirListagemISO(const std::string& textoSelecionado) {
    if (!servicosSaidaNC::mostrarListagemISO) {
        reportarErro(instrucaoNaoHabilitada, "", "", "", true);
        return;
    }
    servicosSaidaNC::mostrarListagemISO(textoSelecionado);
}

// The built-in ISO writer end to end on work files written by hand: each
// fixture data/iso/NAME.cl describes CLF3, TEF3, PRF3 and CONJUNTO records by
// their layouts, NAME.iso is the program expected, line by line. Damaged work
// files are reported and leave the program file as it was.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "language/interpretador.h"
#include "statements/output/escritor_iso.h"
#include "statements/output/linhas_iso.h"
#include "platform/widgets/aplicacao.h"
#include "platform/arquivos_numerados.h"
#include "platform/widgets/caixas.h"
#include "platform/roteiro.h"
#include "support/sistema_teste.h"
#include "statements/technology/arquivos_trabalho.h"
#include "statements/technology/estado_cl.h"
#include "texts/erros.h"

namespace {

std::string campo(const std::string& texto) {
    std::string c = texto;
    c.resize(16, ' ');
    return c;
}
std::string inteiro(const std::string& texto) { return campo(texto[0] == '-' ? texto : " " + texto); }
std::string byte(int v) { return std::string(1, static_cast<char>(static_cast<unsigned char>(v))); }

// Writes record `registro` (from 1) of `tamanho` bytes into `arquivo`,
// padding with `enchimento`.
void porRegistro(std::string& arquivo, int registro, std::string texto, size_t tamanho, char enchimento) {
    texto.resize(tamanho, enchimento);
    const size_t inicio = static_cast<size_t>(registro - 1) * tamanho;
    if (arquivo.size() < inicio + tamanho) arquivo.resize(inicio + tamanho, ' ');
    arquivo.replace(inicio, tamanho, texto);
}

struct ArquivosCL {
    std::string clf3, tef3, prf3, conjunto;
};

// One PRF3 element: geometry as the element record holds it.
RegistroElementoPRF3 elemento(const std::vector<std::string>& t) {
    RegistroElementoPRF3 r;
    auto v = [&t](size_t k) { return std::stod(t[k]); };
    const double grau = 3.14159265358979 / 180;
    size_t opcoes = 0;
    if (t[2] == "POINT") {
        r.tipoA = r.tipoB = 1;
        r.geometriaA[0] = v(3), r.geometriaA[1] = v(4);
        r.inicioA[0] = r.fimA[0] = v(3), r.inicioA[1] = r.fimA[1] = v(4);
        opcoes = 5;
    } else if (t[2] == "LINE") {
        r.tipoA = r.tipoB = 2;
        const double dx = v(5) - v(3), dy = v(6) - v(4), c = std::hypot(dx, dy);
        const double s = c > 0 ? dy / c : 0, co = c > 0 ? dx / c : 1;
        r.geometriaA[0] = s, r.geometriaA[1] = co, r.geometriaA[2] = v(3) * s - v(4) * co;
        r.geometriaA[3] = v(3) * co + v(4) * s, r.geometriaA[4] = v(5) * co + v(6) * s;
        r.inicioA[0] = v(3), r.inicioA[1] = v(4), r.fimA[0] = v(5), r.fimA[1] = v(6);
        opcoes = 7;
    } else {  // ARC cx cy r start end (degrees)
        r.tipoA = r.tipoB = 3;
        const double raio = v(5), a = v(6) * grau, b = v(7) * grau;
        r.geometriaA[0] = v(3), r.geometriaA[1] = v(4), r.geometriaA[2] = raio;
        r.geometriaA[3] = a, r.geometriaA[4] = b;
        r.inicioA[0] = v(3) + std::fabs(raio) * std::cos(a), r.inicioA[1] = v(4) + std::fabs(raio) * std::sin(a);
        r.fimA[0] = v(3) + std::fabs(raio) * std::cos(b), r.fimA[1] = v(4) + std::fabs(raio) * std::sin(b);
        opcoes = 8;
    }
    std::memset(r.texto55, ' ', sizeof r.texto55);
    for (size_t k = opcoes; k < t.size(); ++k) {
        const size_t igual = t[k].find('=');
        const std::string nome = t[k].substr(0, igual), valor = t[k].substr(igual + 1);
        if (nome == "num") std::memcpy(r.texto55, valor.data(), valor.size());
        if (nome == "bevel") r.valorExtra = static_cast<float>(std::stod(valor) * grau);
        if (nome == "flags") r.flags = static_cast<int16_t>(std::stoi(valor));
        if (nome == "head") r.marcaEntrada = valor[0];
        if (nome == "z") {
            r.zTopo = std::stof(valor.substr(0, valor.find(',')));
            r.zBase = std::stof(valor.substr(valor.find(',') + 1));
        }
    }
    return r;
}

ArquivosCL montar(const std::string& descricao) {
    ArquivosCL a;
    porRegistro(a.tef3, 1, byte(0), 128, ' ');
    int registroCLF3 = 0;
    std::istringstream linhas(descricao);
    std::string linha;
    while (std::getline(linhas, linha)) {
        std::istringstream palavras(linha);
        std::vector<std::string> t;
        for (std::string p; palavras >> p;) t.push_back(p);
        if (t.empty() || t[0][0] == '#') continue;
        if (t[0] == "ID") {
            const std::string texto = linha.substr(3);
            porRegistro(a.tef3, 1, byte(static_cast<int>(texto.size())) + texto, 128, ' ');
        } else if (t[0] == "CLF3") {
            std::string r;
            if (t[1] == "HEADER") r = byte(6) + byte(0) + inteiro(t[2]) + inteiro(t[3]) + inteiro("0") + campo(t[4]) + campo(t[5]) + campo(t[6]);
            if (t[1] == "STATION") r = byte(6) + byte(1) + inteiro(t[2]) + inteiro(t[3]);
            if (t[1] == "TOOL")
                r = byte(26) + byte(2) + inteiro(t[2]) + inteiro(t[3]) + inteiro(t[4]) + campo(t[5]) + campo(t[6]) +
                    campo(t[7]) + campo(t[8]) + byte(3) + byte(0) + byte(0) + byte(0) + campo("0") + campo("0");
            if (t[1] == "ENTRY") r = byte(7) + byte(4) + inteiro(t[2]) + inteiro(t[3]) + byte(std::stoi(t[4]));
            porRegistro(a.clf3, ++registroCLF3, r, 256, '*');
        } else if (t[0] == "TEF3") {
            std::string r = byte(std::stoi(t[2])) + byte(std::stoi(t[3])) + inteiro("1");
            for (size_t k = 4; k < 10; ++k) r += campo(t[k]);
            porRegistro(a.tef3, std::stoi(t[1]), r, 128, ' ');
        } else if (t[0] == "TEF3TEXT") {
            const std::string texto = linha.substr(linha.find(t[2], linha.find(t[1]) + t[1].size()) + t[2].size() + 1);
            const std::string cabeca = byte(std::stoi(t[2])) + byte(static_cast<int>(texto.size())) + inteiro("0");
            for (size_t k = 0; k * 46 < texto.size(); ++k)
                porRegistro(a.tef3, std::stoi(t[1]) + static_cast<int>(k), cabeca + texto.substr(k * 46, 46), 128, ' ');
        } else if (t[0] == "PRF3") {
            const RegistroElementoPRF3 r = elemento(t);
            std::string bytes(sizeof r, '\0');
            std::memcpy(bytes.data(), &r, sizeof r);
            porRegistro(a.prf3, std::stoi(t[1]), bytes, 256, '\0');
        } else if (t[0] == "CONJ") {
            porRegistro(a.conjunto, std::stoi(t[1]), campo(t[2]) + campo(t[3]), 128, ' ');
        }
    }
    return a;
}

std::string dado(const std::string& nome) { return lerArquivo(std::string(ORVANE_TEST_DATA) + "/iso/" + nome); }

class EscritorISOTeste : public ::testing::Test {
protected:
    void SetUp() override {
        plataforma::fecharTodosArquivosNumerados();
        sistema = std::make_unique<SistemaTeste>(2);
        plataforma::roteiro::responderSempre("caixa", {"caixa", plataforma::respostaOk, {}, {}});
        limparLinhasISO();
    }
    void TearDown() override {
        plataforma::fecharTodosArquivosNumerados();
        limparLinhasISO();
        estadoCorte.clComConteudo = false;
        sistema.reset();
    }
    std::string caminho(const std::string& nome) const { return sistema->arquivoNaPasta(3, nome); }
    void gravar(const ArquivosCL& a) const {
        escreverArquivo(caminho("CLF3"), a.clf3);
        escreverArquivo(caminho("TEF3"), a.tef3);
        escreverArquivo(caminho("PRF3"), a.prf3);
        escreverArquivo(caminho("CONJUNTO"), a.conjunto);
    }
    std::vector<std::string> lista() const {
        std::vector<std::string> l;
        for (int32_t i = 0; i < estadoSaidaNC.linhasISO[0].linhasEmUso; ++i) l.push_back(std::string(estadoSaidaNC.linhasISO[0].texto(static_cast<size_t>(i))));
        return l;
    }
    size_t caixas() const {
        size_t n = 0;
        for (const auto& r : plataforma::roteiro::registros()) n += r.tipo == "caixa";
        return n;
    }
    std::unique_ptr<SistemaTeste> sistema;
};

std::vector<std::string> separar(const std::string& texto, const std::string& fim) {
    std::vector<std::string> linhas;
    size_t inicio = 0;
    while (inicio < texto.size()) {
        const size_t p = texto.find(fim, inicio);
        if (p == std::string::npos) {
            linhas.push_back(texto.substr(inicio) + "<no line end>");
            break;
        }
        linhas.push_back(texto.substr(inicio, p - inicio));
        inicio = p + fim.size();
    }
    return linhas;
}

TEST_F(EscritorISOTeste, HandWrittenWorkFilesGiveTheirPrograms) {
    for (const char* nome : {"vazio", "identificacao", "circulo", "compensacao", "repeticao", "chanfro", "numero_bloco", "numero_bloco_limite", "colocacao", "quadrado", "movimentos_nulos", "arco_minusculo"}) {
        SCOPED_TRACE(nome);
        gravar(montar(dado(std::string(nome) + ".cl")));
        const std::vector<std::string> esperado = separar(dado(std::string(nome) + ".iso"), "\n");
        estadoCorte.clComConteudo = true;
        limparLinhasISO();
        escreverProgramaISO(DestinoISO::arquivo);
        // ORVANE_ATUALIZAR_GOLDEN=1 rewrites the expected program with the one
        // written (for a deliberate change; the diff is reviewed before commit).
        if (const char* atualizar = std::getenv("ORVANE_ATUALIZAR_GOLDEN"); atualizar && std::string(atualizar) == "1") {
            std::string texto = lerArquivo(caminho("EDM.ISO"));
            for (size_t p = texto.find("\r\n"); p != std::string::npos; p = texto.find("\r\n", p)) texto.erase(p, 1);
            escreverArquivo(std::string(ORVANE_TEST_DATA) + "/iso/" + nome + ".iso", texto);
        }
        // The file: every line ended by CR LF; the list is not touched.
        EXPECT_EQ(separar(lerArquivo(caminho("EDM.ISO")), "\r\n"), esperado);
        EXPECT_EQ(estadoSaidaNC.linhasISO[0].linhasEmUso, 0);
        // The list: the same lines, and nothing on disk changes.
        std::remove(caminho("EDM.ISO").c_str());
        escreverProgramaISO(DestinoISO::listagem);
        EXPECT_EQ(lista(), esperado);
        EXPECT_FALSE(plataforma::existeArquivo(caminho("EDM.ISO")));
        EXPECT_EQ(caixas(), 0u);
    }
}

// A sheet's block header also gives back the sheet's top and base (its
// values B and C) to the cutting state; the program does not change.
TEST_F(EscritorISOTeste, SheetHeadersGiveBackTheSheetsTopAndBase) {
    std::string descricao = dado("circulo.cl");
    const std::string cabeca = "CLF3 HEADER 1 0 10 0 0";
    ASSERT_NE(descricao.find(cabeca), std::string::npos);
    descricao.replace(descricao.find(cabeca), cabeca.size(), "CLF3 HEADER 1 0 10 7.5 -2.5");
    gravar(montar(descricao));
    estadoCorte.zChapaCL = {};
    estadoCorte.clComConteudo = true;
    escreverProgramaISO(DestinoISO::listagem);
    EXPECT_EQ(estadoCorte.zChapaCL[0], 7.5);
    EXPECT_EQ(estadoCorte.zChapaCL[1], -2.5);
    EXPECT_EQ(lista(), separar(dado("circulo.iso"), "\n"));
    EXPECT_EQ(caixas(), 0u);
    estadoCorte.zChapaCL = {};
}

TEST_F(EscritorISOTeste, WithoutCLContentNothingIsWritten) {
    gravar(montar(dado("circulo.cl")));
    estadoCorte.clComConteudo = false;
    escreverProgramaISO(DestinoISO::arquivo);
    gerarProgramaISO(DestinoISO::listagem);
    EXPECT_FALSE(plataforma::existeArquivo(caminho("EDM.ISO")));
    EXPECT_EQ(estadoSaidaNC.linhasISO[0].linhasEmUso, 0);
}

TEST_F(EscritorISOTeste, AfterWritingTheCLStreamGoesOn) {
    gravar(montar(dado("circulo.cl")));
    const std::string antes = lerArquivo(caminho("CLFN"));
    ASSERT_FALSE(antes.empty());
    estadoCorte.clComConteudo = true;
    estadoCorte.saidaCLAberta = true;
    gerarProgramaISO(DestinoISO::listagem);
    EXPECT_FALSE(estadoCorte.saidaCLAberta);
    EXPECT_GT(estadoSaidaNC.linhasISO[0].linhasEmUso, 0);
    ASSERT_TRUE(plataforma::gravarBytesNumerados(arquivoCLFN, "XYZ"));
    EXPECT_EQ(lerArquivo(caminho("CLFN")), antes + "XYZ");
}

// The text CL file as the CL finishing makes it from the stream, for one
// sheet block and tools in the order written: a block header with the last
// sheet's values, a technology record per tool, an entry per tool record.
std::string clf3DoFluxo(const std::string& clfn) {
    std::string clf3, folha(48, ' ');
    int tecnologia = 0;
    bool cabecalho = false;
    size_t p = 0;
    auto registro = [&clf3](const std::string& texto) {
        std::string r = texto;
        r.resize(256, '*');
        clf3 += r;
    };
    while (p < clfn.size()) {
        const int tipo = static_cast<unsigned char>(clfn[p]);
        const size_t tamanho = tipo == 100 ? 52 : (tipo == 18 ? 227 : 20);
        const std::string dados = clfn.substr(p + 1, tamanho);
        p += 1 + tamanho;
        if (tipo == 100) folha = dados.substr(3, 48);
        if (tipo != 18) continue;
        const std::string referencia = dados.substr(0, 16);
        auto valor = [&dados](int k) { return dados.substr(35 + 16 * static_cast<size_t>(k - 1), 16); };
        if (!cabecalho) registro(byte(6) + byte(0) + referencia + inteiro("0") + inteiro("0") + folha);
        cabecalho = true;
        registro(byte(26) + byte(2) + referencia + inteiro(std::to_string(++tecnologia)) +
                 inteiro(std::to_string(std::stoi(valor(3)))) + valor(1) + valor(6) + valor(4) + valor(5) +
                 byte(std::stod(valor(11)) != 0 ? 13 : 3) + byte(std::stoi(valor(7))) + byte(std::stoi(valor(8))) +
                 byte(std::stoi(valor(9))) + valor(10) + valor(12));
        registro(byte(7) + byte(4) + referencia + dados.substr(17, 16) + dados.substr(33, 1));
    }
    return clf3;
}

// The cut statement's own work files, from program lines: a rectangle cut
// inside its kerf from a lead-in point.
TEST_F(EscritorISOTeste, ProgramOfACutFromAProgramText) {
    for (const char* linha : {"P1 = X0, Y0", "P5 = X-10, Y25", "PF1, PFRET, B100, H50, P1", "BLANK, W1000, H500, DP5",
                              "TOOL, D2, LASER", "CUT1 = PF1, SP5, OFF1"})
        ASSERT_EQ(executarLinha(linha, ModoLinha::executar), 0) << linha;
    // END finishes the CL files, writes the program and ends the run.
    EXPECT_THROW(executarLinha("END", ModoLinha::executar), plataforma::ProgramaEncerrado);
    // The CL finishing agrees with an independent reading of the stream.
    EXPECT_EQ(lerArquivo(caminho("CLF3")), clf3DoFluxo(lerArquivo(caminho("CLFN"))));
    // The rectangle's kerf path 1 inside, entered at its corner nearest P1
    // from the approach point (3, 3) after the lead from P5: the G92 at the
    // pierce point makes the rapid to it a bare G00, which is dropped and
    // whose code goes with the next block; so does the closing move to the
    // point reached.
    const std::vector<std::string> esperado = {
        "TOOLNAME LASER CODE  65 DIAM. 2 LENG. 5 F. 0",
        "N2 G17 X0 Y0 Z0",
        "N3 G54 X0 Y0 Z0",
        "N4 T1 H1 D1",
        "N5 G92 X-10 Y25",
        "N6 G00 M03",
        "(Cut. 1)",
        "N8 G01 X3 Y3 A0 B0 M08",
        "N9 G01 X1 Y1",
        "N10 G01 X99 Y1",
        "N11 G01 X99 Y49",
        "N12 G01 X1 Y49 M09",
        "N13 G01 X1 Y1",
        "N14 G01 M05",
        "N15 M30",
    };
    EXPECT_EQ(separar(lerArquivo(caminho("EDM.ISO")), "\r\n"), esperado);
}

// Damaged work files: one message, no program file, no crash and no hang.
TEST_F(EscritorISOTeste, DamagedWorkFilesAreReported) {
    struct Caso {
        const char* nome;
        const char* acrescimo;  // appended to the circle's description
        bool cortarCLF3;
    };
    const Caso casos[] = {
        {"entry past TEF3", "CLF3 ENTRY 1 900 0\n", false},
        {"contour past PRF3", "CLF3 ENTRY 1 800 0\nTEF3 800 1 1 0 1.1 0 999999 40 41\n", false},
        {"endless repetition", "CLF3 ENTRY 1 800 0\nTEF3 800 0 1 1 2000000000 1 0 0 0\nTEF3 801 13 1 0 0 0 0 0 0\n", false},
        {"endless placement", "CLF3 ENTRY 1 800 0\nTEF3 800 6 1 2000000000.1 1 0 0 0 0\nTEF3 801 7 1 0 0 0 0 0 0\nTEF3 802 13 1 0 0 0 0 0 0\n", false},
        {"point past CONJUNTO", "CLF3 ENTRY 1 800 0\nTEF3 800 0 1 1 0 1 7 0 0\nTEF3 801 13 1 0 0 0 0 0 0\n", false},
        {"CLF3 cut short", "", true},
    };
    const std::string anterior = "N1 M05\r\nN2 M30\r\n";
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ArquivosCL a = montar(dado("circulo.cl") + c.acrescimo);
        if (c.cortarCLF3) a.clf3.resize(a.clf3.size() - 10);
        gravar(a);
        escreverArquivo(caminho("EDM.ISO"), anterior);
        const size_t antes = caixas();
        estadoCorte.clComConteudo = true;
        escreverProgramaISO(DestinoISO::arquivo);
        EXPECT_EQ(lerArquivo(caminho("EDM.ISO")), anterior);
        EXPECT_EQ(caixas(), antes + 1);
        EXPECT_EQ(ultimoErro.numeroErro, 2203);
    }
    // A missing TEF3 is a file that cannot be read.
    std::remove(caminho("TEF3").c_str());
    limparErro("");
    escreverProgramaISO(DestinoISO::arquivo);
    EXPECT_EQ(ultimoErro.numeroErro, 606);
    EXPECT_EQ(lerArquivo(caminho("EDM.ISO")), anterior);
}

// A word the dialect's mask cannot hold would be written cut to its kept
// digits (T100 as the bare letter T, D150 as D50, X123456 as X23456): the
// program is not written, the old one stays and the word is named once.
TEST_F(EscritorISOTeste, AWordItsMaskCannotHoldKeepsTheOldProgram) {
    std::string cemFerramentas = "CLF3 HEADER 1 0 1 0 0\n";
    for (int k = 1; k <= 100; ++k)
        cemFerramentas += "CLF3 TOOL 1 " + std::to_string(k) + " 65 " + std::to_string(k) + " 2 999999 6000\n";
    struct Caso {
        std::string descricao;
        const char* palavra;
    };
    const Caso casos[] = {
        {cemFerramentas, "T100"},
        {dado("circulo.cl") + "CLF3 ENTRY 1 800 0\nTEF3 800 4 1 0 123456 5 999999 999999 999999\n"
                              "TEF3 801 154 1 0 0 0 0 0 0\nTEF3 802 13 1 0 0 0 0 0 0\n", "X123456"},
    };
    const std::string anterior = "N1 M05\r\nN2 M30\r\n";
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.palavra);
        gravar(montar(c.descricao));
        escreverArquivo(caminho("EDM.ISO"), anterior);
        const size_t antes = caixas();
        limparErro("");
        estadoCorte.clComConteudo = true;
        escreverProgramaISO(DestinoISO::arquivo);
        EXPECT_EQ(lerArquivo(caminho("EDM.ISO")), anterior);
        EXPECT_EQ(caixas(), antes + 1);
        EXPECT_EQ(ultimoErro.numeroErro, (CodigoMensagem{51, 1}));
        EXPECT_EQ(ultimoErro.textoErro2, c.palavra);
        // The program named is the file's own path, as the system writes it.
        EXPECT_EQ(ultimoErro.textoErro1, caminho("EDM.ISO"));
    }
}

// A write that fails, or stops part way, never leaves a half program: the
// file keeps the program it held, and the failure is reported.
TEST_F(EscritorISOTeste, AFailedOrCutShortWriteKeepsTheOldProgram) {
    gravar(montar(dado("circulo.cl")));
    const std::string anterior = "N1 M05\r\nN2 M30\r\n";
    const std::string edm = caminho("EDM.ISO");
    escreverArquivo(edm, anterior);
    estadoCorte.clComConteudo = true;
    // A file marked read-only.
    std::filesystem::permissions(edm, std::filesystem::perms::owner_read);
    escreverProgramaISO(DestinoISO::arquivo);
    EXPECT_EQ(ultimoErro.numeroErro, 606);
    EXPECT_EQ(lerArquivo(edm), anterior);
    std::filesystem::permissions(edm, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // The disk fills up after 100 bytes of the new program (in a child
    // process, whose file size limit is lowered).
    const auto escreverAteOLimite = [&] {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite;
        limite.rlim_cur = limite.rlim_max = 100;
        setrlimit(RLIMIT_FSIZE, &limite);
        limparErro("");
        escreverProgramaISO(DestinoISO::arquivo);
        std::_Exit(ultimoErro.numeroErro == 606 && lerArquivo(edm) == anterior ? 0 : 1);
    };
    EXPECT_EXIT(escreverAteOLimite(), ::testing::ExitedWithCode(0), "");
    // Written whole when nothing stands in the way.
    escreverProgramaISO(DestinoISO::arquivo);
    EXPECT_EQ(separar(lerArquivo(edm), "\r\n"), separar(dado("circulo.iso"), "\n"));
}

}  // namespace

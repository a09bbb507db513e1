// The close of the cutting road: CLF3 from handwritten CL streams against
// records written from their layouts, CLFTMP and the mid-session close, the
// END statement's files and edge cases, NOMEFILE, and the post-processor call
// with stand-in programs.
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <regex>

#include "language/sistema.h"
#include "statements/output/fim_cl.h"
#include "platform/widgets/aplicacao.h"
#include "platform/arquivos.h"
#include "technology/apoio_tecnologia.h"
#include "statements/technology/arquivos_trabalho.h"
#include "statements/technology/estado_cl.h"
#include "model/documento.h"
#include "kernel/geometry/elementos.h"
#include "texts/ini_sistema.h"
#include "support/codigos_teste.h"

namespace fs = std::filesystem;
using apoio::bytes;
using apoio::campo;

namespace {

// Stream records, from the layout: one type byte and the payload.
std::string folha(int bloco, int tipo, const std::string& a, const std::string& b, const std::string& c) {
    return bytes({100, bloco, 1, tipo}) + campo(a) + campo(b) + campo(c) + bytes({50});
}
// Values 1 to 12: DIAM, angle, process, POT, AV, DS, three settings, a real
// setting, a flag, PASSO.
std::string ferramenta(int referencia, int prioridade, int tef3, int lado, int estacao,
                       const std::vector<std::string>& valores) {
    std::string r = bytes({18}) + campo(" " + std::to_string(referencia)) + bytes({prioridade}) +
                    campo(" " + std::to_string(tef3)) + bytes({lado, estacao});
    for (const std::string& v : valores) r += campo(v);
    return r;
}
const std::string folhaInicial = folha(1, 2, "0", "0", "0");

// CLF3 records, from the layout: the text and its "*" fill to 256.
std::string cheio(std::string texto) {
    texto.resize(256, '*');
    return texto;
}
std::string inteiro(int v) { return campo((v >= 0 ? " " : "") + std::to_string(v)); }
std::string bloco(int ref, int numero, const std::string& a, const std::string& b, const std::string& c) {
    return cheio(bytes({6, 0}) + inteiro(ref) + inteiro(numero) + inteiro(0) + campo(a) + campo(b) + campo(c));
}
std::string estacao(int ref, int numero) { return cheio(bytes({6, 1}) + inteiro(ref) + inteiro(numero)); }
std::string tecnologia(int ref, int indice, int processo, const std::string& diametro, const std::string& ds,
                       const std::string& pot, const std::string& av, int marca, const std::string& ajustes,
                       const std::string& real, const std::string& passo) {
    return cheio(bytes({26, 2}) + inteiro(ref) + inteiro(indice) + inteiro(processo) + campo(diametro) + campo(ds) +
                 campo(pot) + campo(av) + bytes({marca}) + ajustes + campo(real) + campo(passo));
}
std::string entrada(int ref, int tef3, int lado) { return cheio(bytes({7, 4}) + inteiro(ref) + inteiro(tef3) + bytes({lado})); }

// A CLF3 file split into its 256-character records.
std::vector<std::string> registros256(const std::string& arquivo) {
    std::vector<std::string> lista;
    for (size_t p = 0; p < arquivo.size(); p += 256) lista.push_back(arquivo.substr(p, 256));
    return lista;
}

const std::vector<std::string> zeros12 = {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"};

}  // namespace

class FimCL : public TecnologiaTeste {
protected:
    void TearDown() override {
        servicosSaidaNC::desligarTodos();
        TecnologiaTeste::TearDown();
    }
    std::string caminho(const std::string& nome) const { return sistema->arquivoNaPasta(3, nome); }
    void gravarFluxo(const std::string& fluxo) {
        plataforma::fecharArquivoNumerado(arquivoCLFN);
        escreverArquivo(caminho("CLFN"), fluxo);
    }
    std::string registroConjunto(int32_t r) const {
        const std::string todo = arquivo("CONJUNTO");
        return static_cast<size_t>(r) * 128 <= todo.size() ? todo.substr(static_cast<size_t>(r - 1) * 128, 128) : "";
    }
    // The END statement through the interpreter: it ends the program.
    void terminar() { EXPECT_THROW(executarLinha("END", ModoLinha::executar), plataforma::ProgramaEncerrado); }
};

TEST_F(FimCL, StreamsConvertIntoSortedRecordsOfCLF3) {
    // Tools: pri 40 plasma before pri 50 laser; two equal keys keep their
    // order with one technology record; POT 999999 becomes 0; flag 1 gives 13.
    const std::vector<std::string> laser = {"2", "0", "65", "999999", "1000", "2", "0", "0", "0", "0", "0", "0"};
    const std::vector<std::string> plasma = {"1.5", "0", "35", "300", "2000", "1.5", "1", "2", "3", "0.5", "1", "4"};
    struct Caso {
        const char* nome;
        std::string fluxo;
        std::vector<std::string> esperado;
    };
    const std::vector<Caso> casos = {
        {"priority, process and diameter",
         folha(3, 0, "5", "5", "-5") + ferramenta(7, 50, 355, 0, 0, laser) + ferramenta(8, 40, 369, 0, 2, plasma) +
             ferramenta(9, 50, 380, 2, 0, laser),
         {bloco(8, 3, "5", "5", "-5"), estacao(8, 2),
          tecnologia(8, 1, 35, "1.5", "1.5", "300", "2000", 13, bytes({1, 2, 3}), "0.5", "4"), entrada(8, 369, 0),
          estacao(7, 0), tecnologia(7, 2, 65, "2", "2", "0", "1000", 3, bytes({0, 0, 0}), "0", "0"),
          entrada(7, 355, 0), entrada(9, 380, 2)}},
        {"stations of a kind-1 block make blocks of their own",
         folha(5, 1, "8", "8", "-8") + ferramenta(1, 50, 355, 0, 2, laser) + ferramenta(2, 50, 360, 0, 3, laser),
         {bloco(1, 7, "8", "8", "-8"), estacao(1, 2),
          tecnologia(1, 1, 65, "2", "2", "0", "1000", 3, bytes({0, 0, 0}), "0", "0"), entrada(1, 355, 0),
          bloco(2, 8, "8", "8", "-8"), estacao(2, 3), entrada(2, 360, 0)}},
        {"block 9, station 0 and technology 0 at the start write no header",
         folha(9, 0, "1", "1", "-1") + ferramenta(4, 50, 355, 0, 0, zeros12), {entrada(4, 355, 0)}},
        {"only the initial sheet", "", {}},
        {"a setting outside a byte drops the three settings",
         ferramenta(3, 50, 355, 0, 0, {"2", "0", "65", "10", "20", "2", "300", "1", "1", "0.25", "0", "3"}),
         {bloco(3, 1, "0", "0", "0"),
          tecnologia(3, 1, 65, "2", "2", "10", "20", 3, "", "0.25", "3"), entrada(3, 355, 0)}},
        {"fields that read as no number read as 0",
         ferramenta(3, 50, 355, 0, 0, {"inf", "0", "nan", "0", "0", "0", "0", "0", "0", "0", "0", "0"}),
         {bloco(3, 1, "0", "0", "0"), entrada(3, 355, 0)}},
        {"a record cut short by the end of the stream is not converted",
         ferramenta(3, 50, 355, 0, 0, zeros12) + ferramenta(5, 50, 360, 0, 0, laser).substr(0, 200),
         {bloco(3, 1, "0", "0", "0"), entrada(3, 355, 0)}},
    };
    for (const Caso& c : casos) {
        gravarFluxo(folhaInicial + c.fluxo);
        EXPECT_TRUE(finalizarArquivosCL(FechoCL::fimDoPrograma)) << c.nome;
        const std::string clf3 = arquivo("CLF3");
        EXPECT_TRUE(plataforma::existeArquivo(caminho("CLF3"))) << c.nome;
        EXPECT_EQ(clf3.size() % 256, 0u) << c.nome;
        EXPECT_EQ(registros256(clf3), c.esperado) << c.nome;
    }
    // Values far outside any key still convert to whole records.
    gravarFluxo(folhaInicial + ferramenta(3, 50, 355, 0, 0, {"1E300", "0", "-1E300", "1E300", "0", "0", "1E300",
                                                             "0", "0", "0", "0", "0"}));
    EXPECT_TRUE(finalizarArquivosCL(FechoCL::fimDoPrograma));
    EXPECT_EQ(arquivo("CLF3").size() % 256, 0u);
    EXPECT_FALSE(arquivo("CLF3").empty());
    EXPECT_EQ(caixas(), 0u);
}

TEST_F(FimCL, ClosingTheOutputCopiesTheStreamWithItsHeaderAndFinishesTEF3) {
    // A priority of 26 in the stream, the current tool in the generator.
    gravarFluxo(folhaInicial + ferramenta(6, 26, 355, 0, 0, zeros12));
    plataforma::abrirArquivoNumerado(arquivoCLFN, caminho("CLFN"), plataforma::AcessoArquivo::acrescimo);
    estadoCorte.clComConteudo = true;
    estadoCorte.priFerramenta = 50;
    estadoCorte.diametroFerramenta = 1.25;
    estadoCorte.codigoProcesso = 65;
    estadoCorte.potenciaFerramenta = 999999;
    estadoCorte.avancoFerramenta = 1500;
    estadoCorte.dsFerramenta = 2;
    estadoCorte.conjuntoPDEFAtual = 0;
    estadoCorte.anguloPDEF[1] = 0.5;
    estadoCorte.cabecalhoCL = bytes({3}) + "ABC";
    estadoCorte.proximoRegistroCL = 400;
    estadoCorte.contadorInstrucoesTecnologia = 0;
    servicosSaidaNC::nomeArquivoDialogo = [] { return std::string("C:\\ORVANE\\PROG\\PLATE.KVC"); };
    const std::string cabecalho = bytes({18}) + inteiro(0) + bytes({50}) + inteiro(355) + bytes({0, 0}) + campo("1.25") +
                                  campo("0.5") + campo("65") + campo("999999") + campo("1500") + campo("2") +
                                  campo("0") + campo("0") + campo("0") + campo("0") + campo("0") + campo("0");
    ASSERT_EQ(cabecalho.size(), 228u);
    const std::string fluxo = folhaInicial + ferramenta(6, 27, 355, 0, 0, zeros12);
    std::string primeiro[3];
    for (int vez = 0; vez < 2; ++vez) {
        ASSERT_TRUE(encerrarSaidaCL());
        EXPECT_EQ(arquivo("CLFN"), fluxo);
        EXPECT_EQ(arquivo("CLFTMP"), fluxo + cabecalho);
        // CLF3 byte for byte: the tool of priority 27 goes before the
        // header's tool of 50, which brings its own technology.
        EXPECT_EQ(registros256(arquivo("CLF3")),
                  (std::vector<std::string>{bloco(6, 1, "0", "0", "0"), entrada(6, 355, 0),
                                            tecnologia(0, 1, 65, "1.25", "2", "0", "1500", 3, bytes({0, 0, 0}), "0", "0"),
                                            entrada(0, 355, 0)}));
        EXPECT_EQ(tef3(400), apoio::dados(13, 1, "0", {"0", "0", "0", "0", "0"}));
        EXPECT_EQ(tef3(1), apoio::registro(bytes({3}) + "ABC"));
        EXPECT_FALSE(estadoCorte.saidaCLAberta);
        const std::string agora[3] = {arquivo("CLFTMP"), arquivo("CLF3"), arquivo("TEF3")};
        if (vez == 0) std::copy(agora, agora + 3, primeiro);
        else for (int k = 0; k < 3; ++k) EXPECT_EQ(agora[k], primeiro[k]) << k;
    }
    // The stream goes on after the close, and the next CL record replaces
    // the provisional end record.
    ASSERT_TRUE(gravarCLFN("xyz"));
    EXPECT_EQ(arquivo("CLFN"), fluxo + "xyz");
    EXPECT_EQ(estadoCorte.proximoRegistroCL, 400);
    EXPECT_EQ(lerArquivo(sistema->arquivoNaPasta(2, "NOMEFILE")), "PLATE.KVC\r\n");
    EXPECT_EQ(caixas(), 0u);
}

TEST_F(FimCL, TheProgramNameFileHoldsTheDialogNameWithoutItsFolder) {
    const std::pair<std::string, std::string> casos[] = {
        {"C:\\ORVANE\\PROG\\PLATE 2.KVC", "PLATE 2.KVC"}, {"  part.kvc  ", "part.kvc"},
        {"/home/user/prog/part.kvc", "part.kvc"},        {"", ""},
        {"folder\\", ""}};
    for (const auto& [nome, esperado] : casos) {
        servicosSaidaNC::nomeArquivoDialogo = [nome = nome] { return nome; };
        ASSERT_TRUE(gravarNomeArquivoTemp());
        EXPECT_EQ(lerArquivo(sistema->arquivoNaPasta(2, "NOMEFILE")), esperado + "\r\n") << nome;
    }
}

TEST_F(FimCL, EndWithoutCuttingWritesTheHeaderAndTheLogLineAndEndsTheProgram) {
    terminar();
    EXPECT_EQ(tef3(1), std::string(128, ' '));
    for (const char* nome : {"CLF3", "EDM.ISO"}) EXPECT_FALSE(plataforma::existeArquivo(caminho(nome))) << nome;
    EXPECT_FALSE(plataforma::existeArquivo(sistema->arquivoNaPasta(2, "NOMEFILE")));
    const auto linhas = plataforma::separarLinhas(lerArquivo(plataforma::caminhoNativo(arquivoLog)));
    ASSERT_FALSE(linhas.empty());
    EXPECT_TRUE(std::regex_match(linhas.back(), std::regex("\\d\\d:\\d\\d:\\d\\d-{43}"))) << linhas.back();
    // Every work file is closed.
    for (int32_t n = 1; n <= plataforma::maiorNumeroArquivo; ++n) EXPECT_FALSE(plataforma::arquivoNumeradoAberto(n));
}

TEST_F(FimCL, EndInsideAMacroTouchesNoFile) {
    estadoCorte.cabecalhoCL = bytes({3}) + "ABC";
    estadoCorte.clComConteudo = true;
    const std::string tef = arquivo("TEF3"), clfn = arquivo("CLFN");
    interpretador.executandoSubprograma = true;
    EXPECT_EQ(executarLinha("END", ModoLinha::executar), 0);
    interpretador.executandoSubprograma = false;
    EXPECT_EQ(arquivo("TEF3"), tef);
    EXPECT_EQ(arquivo("CLFN"), clfn);
    EXPECT_FALSE(plataforma::existeArquivo(caminho("CLF3")));
    EXPECT_TRUE(plataforma::arquivoNumeradoAberto(arquivoTEF3));
}

TEST_F(FimCL, AHeaderFillsTEF3RecordsOf128Characters) {
    for (size_t tamanho : {128u, 129u}) {
        sistema.reset();
        iniciar(2);
        std::string texto;
        for (size_t k = 0; k < tamanho; ++k) texto += static_cast<char>('A' + k % 26);
        estadoCorte.cabecalhoCL = texto;
        terminar();
        EXPECT_EQ(tef3(1), texto.substr(0, 128)) << tamanho;
        EXPECT_EQ(tef3(2), tamanho == 128 ? std::string(128, '\0') : apoio::registro(texto.substr(128))) << tamanho;
    }
}

TEST_F(FimCL, TheIndexLeavesOutOneRecordProfilesAndMovesThePointsPastIt) {
    // Five profiles, the third on one record; a set of two points written
    // where the index will need room.
    estadoCorte.registrosPerfisPRF3 = {{0, 0}, {1, 4}, {5, 8}, {9, 9}, {10, 13}, {14, 20}};
    estadoCorte.maximosTrabalhoCL[6] = 5;
    Documento& d = documentoAtual;
    d.tabelaConjuntos.resize(2);
    d.maiorNumeroConjunto = 1;
    d.tabelaConjuntos[1].pontos = {criarPontoXY(1.5, 2), criarPontoXY(-3, 4.25)};
    d.tabelaConjuntos[1].numPontos = 2;
    gravarRegistrosConjunto(1);
    ASSERT_EQ(estadoCorte.registrosConjuntos[1], (std::array<int32_t, 2>{5, 6}));
    terminar();
    EXPECT_EQ(registroConjunto(3), apoio::registro(inteiro(1) + inteiro(4) + inteiro(5) + inteiro(8) + inteiro(10) +
                                                   inteiro(13)));
    EXPECT_EQ(registroConjunto(4), apoio::registro(inteiro(14) + inteiro(20)));
    EXPECT_EQ(registroConjunto(5), apoio::registro(inteiro(6) + inteiro(7)));
    EXPECT_EQ(registroConjunto(6), apoio::registro(campo("1.5") + campo("2")));
    EXPECT_EQ(registroConjunto(7), apoio::registro(campo("-3") + campo("4.25")));
    EXPECT_EQ(lerArquivo(caminho("RecordConj")).substr(0, 64), (inteiro(6) + inteiro(7)) + std::string(32, ' '));
    EXPECT_EQ(caixas(), 0u);
}

// A disk that fills while END writes its files: the files may grow to no
// more than the limit (the process's file-size limit, as a full disk refuses
// the write that needs room). END fails with the access message naming a
// file, does not end the program, and leaves no ISO program but a whole one
// from before. The limits cut the writing at the work files and at the ISO
// program.
TEST_F(FimCL, EndOnADiskThatFillsFailsAndLeavesNoPartialProgram) {
    struct rlimit antes {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &antes), 0);
    // A write past the limit fails with EFBIG instead of ending the process.
    const auto sinalAnterior = std::signal(SIGXFSZ, SIG_IGN);
    for (const rlim_t limite : {rlim_t{0}, rlim_t{200}, rlim_t{600}}) {
        SCOPED_TRACE(limite);
        sistema.reset();
        iniciar(2);
        ASSERT_EQ(executarLinha("TOOL, D1", ModoLinha::executar), 0);
        for (int k = 1; k <= 40; ++k) ASSERT_EQ(executarLinha("GO, X" + std::to_string(k) + ", Y1", ModoLinha::executar), 0);
        const std::string isoAntigo = "N1 G0 X0 Y0\r\n";
        escreverArquivo(caminho("EDM.ISO"), isoAntigo);
        struct rlimit cheio = antes;
        cheio.rlim_cur = limite;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &cheio), 0);
        CodigoMensagem resultado = 0;
        EXPECT_NO_THROW(resultado = executarLinha("END", ModoLinha::executar));
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &antes), 0);
        EXPECT_NE(resultado, 0);
        EXPECT_EQ(ultimoErro.numeroErro, codigoDeTeste(606));
        EXPECT_NE(ultimaCaixa().find("Path/File access error."), std::string::npos) << ultimaCaixa();
        EXPECT_EQ(ultimoErro.textoErro1.rfind(diretoriosSistema[3], 0), 0u) << ultimoErro.textoErro1;
        EXPECT_EQ(arquivo("EDM.ISO"), isoAntigo);
        // No temporary of a refused save is left beside the files.
        for (const auto& entrada : fs::directory_iterator(plataforma::caminhoNativo(diretoriosSistema[3])))
            EXPECT_EQ(entrada.path().filename().string().find("tmp"), std::string::npos) << entrada.path();
    }
    std::signal(SIGXFSZ, sinalAnterior);
    // With room again the same program ends and writes its ISO program whole.
    sistema.reset();
    iniciar(2);
    ASSERT_EQ(executarLinha("TOOL, D1", ModoLinha::executar), 0);
    ASSERT_EQ(executarLinha("GO, X1, Y1", ModoLinha::executar), 0);
    terminar();
    EXPECT_NE(arquivo("EDM.ISO").find("X1"), std::string::npos) << arquivo("EDM.ISO");
}

// Stand-in post-processors in a POS folder whose path holds blanks, ";" and
// "$(...)": each is started by its path, unchanged, with no argument.
class PosProcessador : public FimCL {
protected:
    void SetUp() override {
        FimCL::SetUp();
        plataforma::roteiro::responderSempre("processo", {"processo", 0, {}, {}});
        pos = fs::path(sistema->instalacao().instalacao()) / "pos dir; $(touch hacked)";
        fs::create_directories(pos);
        diretoriosSistema[9] = pos.string();
        marcas = fs::path(sistema->instalacao().instalacao()) / "marcas";
        fs::create_directories(marcas);
    }
    void programa(const std::string& nome, int status) {
        const fs::path arquivo = pos / nome;
        escreverArquivo(arquivo.string(), "#!/bin/sh\necho \"$# [$0]\" >> '" + (marcas / nome).string() +
                                              "'\nls '" + plataforma::caminhoNativo(diretoriosSistema[3]) +
                                              "' >> '" + (marcas / nome).string() + "'\nexit " +
                                              std::to_string(status) + "\n");
        fs::permissions(arquivo, fs::perms::owner_all);
    }
    std::string marca(const std::string& nome) const {
        return fs::exists(marcas / nome) ? lerArquivo((marcas / nome).string()) : std::string();
    }
    fs::path pos, marcas;
};

TEST_F(PosProcessador, ExecposClosesTheOutputAndRunsTheNamedProgram) {
    programa("POSA.EXE", 0);
    programa("FAIL.exe", 3);
    ASSERT_EQ(executarLinha("TOOL, D1", ModoLinha::executar), 0);
    ASSERT_EQ(executarLinha("GO, X1, Y1", ModoLinha::executar), 0);
    ASSERT_TRUE(estadoCorte.saidaCLAberta);
    // A name in lower case finds its upper-case file.
    EXPECT_EQ(executarLinha("EXECPOS, posa", ModoLinha::executar), 0);
    const std::string visto = marca("POSA.EXE");
    EXPECT_EQ(visto.substr(0, visto.find('\n')), "0 [" + (pos / "POSA.EXE").string() + "]");
    // The finished files were there when it ran.
    for (const char* nome : {"CLF3", "CLFTMP", "TEF3"}) EXPECT_NE(visto.find(nome), std::string::npos) << nome;
    EXPECT_FALSE(estadoCorte.saidaCLAberta);
    EXPECT_EQ(caixas(), 0u);
    EXPECT_FALSE(fs::exists(pos / "hacked"));
    EXPECT_FALSE(fs::exists("hacked"));

    struct Caso {
        const char* linha;
        const char* mensagem;
        const char* texto;
    };
    const Caso casos[] = {
        {"EXECPOS, FAIL", "non-zero exit status", "3"},  // its exit status is reported
        {"EXECPOS, NONE", "File not existent.", ""},     // missing
        {"EXECPOS, \"../x\"", "File not existent.", ""}, // never outside the folder
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(executarLinha(c.linha, ModoLinha::executar), 1) << c.linha;
        EXPECT_NE(ultimaCaixa().find(c.mensagem), std::string::npos) << c.linha << ": " << ultimaCaixa();
        EXPECT_EQ(ultimoErro.textoErro2, c.texto) << c.linha;
    }
    EXPECT_NE(marca("FAIL.exe"), "");
}

TEST_F(PosProcessador, AProgramThatCannotStartOrEndsAbnormallyIsReported) {
    // Not executable: it cannot be started.
    escreverArquivo((pos / "NOEXEC.EXE").string(), "#!/bin/sh\nexit 0\n");
    fs::permissions(pos / "NOEXEC.EXE", fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(executarPosProcessador("noexec.exe"));
    EXPECT_NE(ultimaCaixa().find("could not be started"), std::string::npos) << ultimaCaixa();
    // Killed by a signal: an abnormal end, status -1.
    escreverArquivo((pos / "KILL.EXE").string(), "#!/bin/sh\nkill -9 $$\n");
    fs::permissions(pos / "KILL.EXE", fs::perms::owner_all);
    EXPECT_FALSE(executarPosProcessador("KILL.EXE"));
    EXPECT_NE(ultimaCaixa().find("non-zero exit status"), std::string::npos) << ultimaCaixa();
    EXPECT_EQ(ultimoErro.textoErro2, "-1");
}

TEST_F(PosProcessador, WithoutANameTheUserChoosesFromTheFolder) {
    programa("B.EXE", 0);
    programa("a.exe", 0);
    escreverArquivo((pos / "readme.txt").string(), "not a program");
    // The connected choice is a pop-up list of the folder's programs.
    plataforma::roteiro::acrescentar({"menu", 1, {}, {}});
    EXPECT_TRUE(executarPosProcessador(""));
    std::string menu = "(no menu)";
    for (const auto& r : plataforma::roteiro::registros())
        if (r.tipo == "menu") menu = r.texto;
    EXPECT_EQ(menu, "B\nA\n");
    EXPECT_NE(marca("B.EXE"), "");
    fs::remove(marcas / "B.EXE");
    // Nothing to choose from without the choice.
    const auto ligada = servicosSaidaNC::escolherPosProcessador;
    servicosSaidaNC::escolherPosProcessador = nullptr;
    EXPECT_FALSE(executarPosProcessador(""));
    EXPECT_EQ(ultimoErro.numeroErro, 37);
    std::vector<std::string> vistos;
    int32_t escolha = 0;
    servicosSaidaNC::escolherPosProcessador = [&](const std::vector<std::string>& rotulos) {
        vistos = rotulos;
        return escolha;
    };
    // Cancelled: nothing started, no failure.
    EXPECT_TRUE(executarPosProcessador(""));
    EXPECT_EQ(vistos, (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(marca("a.exe") + marca("B.EXE"), "");
    escolha = 2;
    EXPECT_TRUE(executarPosProcessador(""));
    EXPECT_NE(marca("a.exe"), "");
    // An empty folder: message 744 with the pattern, and the command is off.
    fs::remove(pos / "a.exe");
    fs::remove(pos / "B.EXE");
    estadoCorte.comandoPosProcessadorHabilitado = true;
    EXPECT_FALSE(executarPosProcessador(""));
    EXPECT_EQ(ultimoErro.numeroErro, 744);
    EXPECT_EQ(ultimoErro.textoErro1, pos.string() + "/*.exe");
    EXPECT_FALSE(estadoCorte.comandoPosProcessadorHabilitado);
    servicosSaidaNC::escolherPosProcessador = ligada;
}

TEST_F(PosProcessador, AFinishedFileThatCannotBeWrittenStopsTheCall) {
    programa("POSA.EXE", 0);
    escreverArquivo(caminho("CLF3"), "old");
    fs::permissions(caminho("CLF3"), fs::perms::owner_read);
    ASSERT_EQ(executarLinha("TOOL, D1", ModoLinha::executar), 0);
    ASSERT_EQ(executarLinha("GO, X1, Y1", ModoLinha::executar), 0);
    EXPECT_EQ(executarLinha("EXECPOS, POSA", ModoLinha::executar), 1);
    EXPECT_NE(ultimaCaixa().find("Path/File access error."), std::string::npos) << ultimaCaixa();
    EXPECT_EQ(ultimoErro.textoErro1, diretoriosSistema[3] + "/CLF3");
    EXPECT_EQ(marca("POSA.EXE"), "");  // not run on stale files
    EXPECT_EQ(arquivo("CLF3"), "old");
    fs::permissions(caminho("CLF3"), fs::perms::owner_all);
}

// The edition settings file: the file a first start writes, the reading rules
// for the labels and values, hostile files, atomic saves and the file
// dialog's one-line rewrite. Files are checked by splitting their text here.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sys/stat.h>
#include <vector>

#include "windows/editor/arquivos_sistema.h"
#include "platform/arquivos.h"
#include "platform/widgets/caixas.h"
#include "platform/widgets/dialogos_comuns.h"
#include "platform/roteiro.h"
#include "statements/profiles/comando_pf.h"
#include "statements/settings/arquivo_configuracao.h"
#include "model/fundo_ogl.h"
#include "model/parametros_sistema.h"
#include "settings/apoio_ajustes.h"
#include "support/sistema_teste.h"
#include "texts/ini_sistema.h"

namespace {

using plataforma::roteiro::registros;

// The file's lines, split at CR LF only (the file's own line ends).
std::string nativo(const std::string& caminho) { return plataforma::caminhoNativo(caminho); }

// The value of the line labelled `rotulo` (text between " = " and ";").
std::string valorNoArquivo(const std::string& rotulo) {
    // Takes the first line that starts with the label and " = " in the same letter case. A label
    // repeated further down the file is not reached.
    for (const std::string& linha : linhasCRLF(lerArquivo(nativo(arquivoConfiguracao))))
        if (linha.rfind(rotulo + " = ", 0) == 0) {
            // The 3 skips " = ". For "DX =  .5; grid X step." and the label "DX" this leaves " .5;
            // grid X step.", and the cut at the first ';' returns " .5", leading space included. A
            // line without ';' is returned to its end.
            const std::string resto = linha.substr(rotulo.size() + 3);
            return resto.substr(0, resto.find(';'));
        }
    // A text that none of the expected values equals, so a missing line fails the comparison
    // instead of passing as an empty value.
    return "<none>";
}

// Answers the next box with OK; the caller checks what it said.
void esperarCaixa() { plataforma::roteiro::responderCaixa(plataforma::respostaOk); }
// Gives an empty text when nothing was recorded, so the searches in it fail normally and back() is
// not called on an empty list.
std::string ultimaCaixa() { return registros().empty() ? "" : registros().back().texto; }

// Colour in hexadecimal without leading zeros, then the line width. The order is that of
// coresSistema: Background is index 0 and Lines index 2, which the reading tests below rely on.
const std::vector<std::string> coresIngles = {
    "Background = C0C0C0;1;", "Points = FF;1;",          "Lines = 6000;1;",   "Circles = 6000;1;",
    "Profiles = 800080;1;",   "Sets = 800000;1;",        "Grid = A0A0A0;1;",  "Axis = 808080;1;",
    "Selection = FFFF;1;",    "Text = 4080;1;",          "Heights = 800000;1;", "Inactive layers = 808080;1;",
    "Machined profiles = FFFF00;1;"};
// Six colours repeated over the sixteen pages by n % 6: page 07 takes index 1, "8000", and page 15
// takes index 3, "80".
const char* coresLayers[] = {"800000", "8000", "808000", "80", "800080", "8080"};

// Compares the whole file with a list built here, so a line added, dropped or moved shows up. Then
// it changes settings of several kinds, saves, runs a second start and compares the record with a
// copy.
TEST(ArquivoConfiguracao, FirstStartWritesEveryLineInOrderAndReadsItBack) {
    // Constructing it already performs the first start, so the file exists by the next line.
    SistemaTeste sistema;
    const std::string texto = lerArquivo(nativo(arquivoConfiguracao));
    std::vector<std::string> esperado = {"TSEG = 0.01; Profile building tolerance",
                                         "Unit = 0; 0 = millimeter / 1 = inch",
                                         "DS = 2; Safety distance value.",
                                         "Axis Y = 0; 0 = Radius / 1 = Diameter",
                                         "DX =  10; grid X step.",
                                         "DY =  10; grid Y step."};
    esperado.insert(esperado.end(), coresIngles.begin(), coresIngles.end());
    for (int n = 0; n <= 15; ++n)
        esperado.push_back(std::string("Page ") + (n < 10 ? "0" : "") + std::to_string(n) + " = " + coresLayers[n % 6] +
                           ";");
    // Spaces after ';' differ from line to line and are part of the comparison. The last entry is
    // empty because the file ends with an empty line of its own.
    const std::vector<std::string> resto = {
        "dimension.Font Name = " + plataforma::fonteInstalada("Verdana") + ";",
        "dimension.Bold font = 0;",
        "dimension.Italic font = 0;",
        "dimension.alignment = 1;",
        "dimension decimals = 3; number of dimension decimals.",
        "dimension.f.h = 3.5; height of dimension text.",
        "dimension.hs = 0.583; s height.",
        "dimension.ws = 3.5; Arrow length.",
        "Unidirectional dimension = 0;",
        "Text font name = " + plataforma::fonteInstalada("Verdana") + ";",
        "text Bold font = 0;",
        "Text Italic font = 0;",
        "Text height = 3.5; Text height.",
        "PROG Directory = " + diretoriosSistema[1] + ";Orvane program directory.",
        "EXEC Directory = " + diretoriosSistema[6] + ";Orvane macro directory.",
        "DXF Directory = " + diretoriosSistema[0] + "/cad;DXF file directory.",
        "BMP Directory = " + diretoriosSistema[2] + ";BMP file directory.",
        "ISO Directory = " + diretoriosSistema[3] + ";ISO file directory.",
        "Tolerance = 0.0001;Tolerance.",
        ""};
    esperado.insert(esperado.end(), resto.begin(), resto.end());
    EXPECT_EQ(linhasCRLF(texto), esperado);
    // The end of the Tolerance line followed by the empty line, checked on the raw text because
    // the splitting drops the line ends.
    EXPECT_EQ(texto.substr(texto.size() - 4), "\r\n\r\n");

    // A changed record written and read back by a second start is the same.
    ParametrosSistema& p = parametrosSistema;
    // The values differ from those of the first start, so a second start that merely gave the
    // defaults again would fail. Layer 15 is the last page, the end of the range written.
    p.coresSistema[3] = 0x123456;
    p.largurasSistema[3] = 4;
    p.coresLayers[15] = 0xABCDEF;
    p.estiloCota.nome = "Arial";
    p.estiloCota.negrito = true;
    p.estiloCota.decimais = 2;
    p.estiloCota.alinhamento = 0;
    p.estiloCota.alturaTexto = 5.25;
    p.estiloCota.unidirecional = true;
    p.fonteTexto.italico = true;
    p.fonteTexto.altura = 7;
    p.toleranciaGeometrica = 0.002;
    // The gradient's corners are settings of the session only: the file
    // neither writes nor reads them (the expected lines above hold none).
    coresFundoOGL = {0x010203, 0, 0xFFFFFF, 0x80};
    toleranciaSistema = 0.05;
    distanciaSeguranca = 3.5;
    ASSERT_TRUE(gravarArquivoConfiguracao());
    // p refers to the global record that the second start fills, so the comparison needs a copy
    // taken before it.
    const ParametrosSistema gravado = p;
    iniciarArquivoSistema();
    inicializarSistema();
    EXPECT_EQ(p.coresSistema, gravado.coresSistema);
    EXPECT_EQ(p.largurasSistema, gravado.largurasSistema);
    EXPECT_EQ(p.coresLayers, gravado.coresLayers);
    // The name goes through fonteInstalada on both sides, so the test also holds on a system where
    // another face answers for Arial.
    EXPECT_EQ(p.estiloCota.nome, plataforma::fonteInstalada("Arial"));  // the face installed for it
    EXPECT_TRUE(p.estiloCota.negrito);
    EXPECT_FALSE(p.estiloCota.italico);
    EXPECT_EQ(p.estiloCota.decimais, 2);
    EXPECT_EQ(p.estiloCota.alinhamento, 0);
    EXPECT_EQ(p.estiloCota.alturaTexto, 5.25);
    EXPECT_TRUE(p.estiloCota.unidirecional);
    EXPECT_TRUE(p.fonteTexto.italico);
    EXPECT_EQ(p.fonteTexto.altura, 7);
    EXPECT_EQ(p.toleranciaGeometrica, 0.002);
    // The file does not carry these corners, so reading it cannot undo the change made above; the
    // defaults are put back by hand.
    coresFundoOGL = coresFundoOGLPadrao();
    EXPECT_EQ(toleranciaSistema, 0.05);
    EXPECT_EQ(distanciaSeguranca, 3.5);
    // Neither the save nor the second start may have shown a box.
    EXPECT_TRUE(registros().empty());
}

TEST(ArquivoConfiguracao, PortugueseLinesOfAFirstStart) {
    SistemaTeste sistema(0);
    const auto linhas = linhasCRLF(lerArquivo(nativo(arquivoConfiguracao)));
    ASSERT_EQ(linhas.size(), 6u + 13u + 16u + 9u + 4u + 5u + 1u + 1u);
    EXPECT_EQ(linhas[0], "TSEG = 0.01; Tolerância na construção de perfis");
    EXPECT_EQ(linhas[1], "Unidade = 0; 0 = milimetro / 1 = polegada");
    EXPECT_EQ(linhas[4], "DX =  10; passo X da grade.");
    EXPECT_EQ(linhas[6], "Fundo = C0C0C0;1;");
    EXPECT_EQ(linhas[19], "Pag. 00 = 800000;");
    EXPECT_EQ(linhas[26], "Pag. 07 = 8000;");
    EXPECT_EQ(linhas[36], "cota.FontBold = 0;");
    EXPECT_EQ(linhas[48], "Diretório PROG = " + diretoriosSistema[1] + ";Diretório dos programas Orvane.");
    EXPECT_EQ(linhas[53], "Tolerancia = 0.0001;Tolerancia.");
}

// One case of reading: the file's lines (Portuguese labels), then what the
// settings must hold.
struct CasoLeitura {
    const char* nome;
    std::vector<std::string> linhas;
    // Called after the file is read, while the SistemaTeste of its case is still alive.
    std::function<void()> verificar;
};

TEST(ArquivoConfiguracao, ReadingRulesOfThePortugueseLabels) {
    // A reference to the global record, so the checks, though built before the loop starts, see
    // the values read for their own case.
    const ParametrosSistema& p = parametrosSistema;
    const CasoLeitura casos[] = {
        {"lower-case unit label",
         {"unidade = 1"},
         [&] {
             // Changing to inches also sets both grid steps to 1 when the file has no DX or DY
             // line.
             EXPECT_EQ(p.fatorUnidade, 25.4);
             EXPECT_EQ(p.passoGradeX, 1);
             EXPECT_EQ(p.passoGradeY, 1);
         }},
        {"colour labels match exactly", {"FUNDO = FF0000;3;"}, [&] {
             // Unlike the unit label, "FUNDO" in capitals is not recognised, so the first start's
             // C0C0C0 (192, 192, 192) and width 1 stay.
             EXPECT_EQ(p.coresSistema[0], corRGB(192, 192, 192));
             EXPECT_EQ(p.largurasSistema[0], 1);
         }},
        {"lengths in inches when the unit comes first",
         {"Unidade = 1", "cota.f.h = 0.1"},
         [&] { EXPECT_DOUBLE_EQ(p.estiloCota.alturaTexto, 2.54); }},
        {"lengths in millimetres when the unit comes after",
         {"cota.f.h = 0.1", "Unidade = 1"},
         [&] { EXPECT_DOUBLE_EQ(p.estiloCota.alturaTexto, 0.1); }},
        {"TSEG 0", {"TSEG = 0"}, [] { EXPECT_EQ(toleranciaSistema, 0.01); }},
        {"TSEG above 1", {"TSEG = 2"}, [] { EXPECT_EQ(toleranciaSistema, 0.01); }},
        {"TSEG negative stays", {"TSEG = -0.5"}, [] { EXPECT_EQ(toleranciaSistema, -0.5); }},
        {"DS 0 gives 2", {"DS = 0; x"}, [] { EXPECT_EQ(distanciaSeguranca, 2); }},
        {"DS read", {"DS = 4.5; x"}, [] { EXPECT_EQ(distanciaSeguranca, 4.5); }},
        {"background colour and width", {"Fundo = FF0000;3;"}, [&] {
             EXPECT_EQ(p.coresSistema[0], 16711680);
             EXPECT_EQ(p.largurasSistema[0], 3);
         }},
        {"layer 7", {"Pag. 07 = FF;"}, [&] {
             // Red is the lowest byte, so FF is pure red. Page 06 keeps its default 800000, which
             // is blue 128; this shows that the page number is not off by one.
             EXPECT_EQ(p.coresLayers[7], corRGB(255, 0, 0));
             EXPECT_EQ(p.coresLayers[6], corRGB(0, 0, 128));
         }},
        {"nothing after ToolBar", {"Eixo Y = 1", "ToolBar = ;", "Unidade = 1", "Fundo = FF;1;"}, [&] {
             // The line before ToolBar is taken, while the unit and colour after it keep their
             // defaults.
             EXPECT_EQ(p.fatorRaioDiametro, 0.5);
             EXPECT_EQ(p.fatorUnidade, 1);
             EXPECT_EQ(p.coresSistema[0], corRGB(192, 192, 192));
         }},
        {"angle step and relief offset, the offset in inches after the unit",
         {"PA = 7.5", "Unidade = 1", "Offset alívio = 0.1"},
         [&] {
             // The angle is kept as written; only the offset is a length, 0.1 * 25.4 = 2.54.
             EXPECT_EQ(p.passoAngular, 7.5);
             EXPECT_DOUBLE_EQ(p.offsetAlivio, 2.54);
         }},
        {"grid steps are not scaled", {"Unidade = 1", "DX = 0.5", "DY =  (2*3)"}, [&] {
             // The step stays 0.5 rather than 12.7, and it replaces the 1 that the unit line would
             // give. A value may also be an expression: (2*3) reads as 6.
             EXPECT_EQ(p.passoGradeX, 0.5);
             EXPECT_EQ(p.passoGradeY, 6);
         }},
        {"booleans, names, decimals and alignment",
         {"cota.FontName = Arial Narrow ; c", "cota.FontItalic = 5", "cota.dec = 4", "cota.alinhamento = 0",
          "texto.FontBold = -1", "Tolerancia = 0.001"},
         [&] {
             // The value ends before the ';', and the comment "c" is not part of the name. For the
             // booleans, 5 and -1 both read as true.
             EXPECT_EQ(p.estiloCota.nome, plataforma::fonteInstalada("Arial Narrow"));
             EXPECT_TRUE(p.estiloCota.italico);
             EXPECT_EQ(p.estiloCota.decimais, 4);
             EXPECT_EQ(p.estiloCota.alinhamento, 0);
             EXPECT_TRUE(p.fonteTexto.negrito);
             EXPECT_EQ(p.toleranciaGeometrica, 0.001);
         }},
        {"gradient corner lines are not read",
         {"CF2 = FF;x", "CF3 = 123456;"},
         [&] { EXPECT_NE(coresFundoOGL[2], 0x123456); }},
        {"lines without = and unknown labels", {"just text", "Outro = 5;", "", "=", " = 3"}, [&] {
             EXPECT_EQ(p.fatorUnidade, 1);
         }},
    };
    for (const CasoLeitura& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // A new system for each case keeps the settings of one case out of the next. It must come
        // before the file is written, since its own start writes the default file.
        SistemaTeste sistema(0);
        std::string texto;
        for (const std::string& linha : caso.linhas) texto += linha + "\r\n";
        escreverArquivo(nativo(arquivoConfiguracao), texto);
        lerArquivoConfiguracao();
        caso.verificar();
        EXPECT_TRUE(plataforma::roteiro::vazio());
    }
}

TEST(ArquivoConfiguracao, FolderLinesTakeOnlyExistingFolders) {
    SistemaTeste sistema;
    const std::string anterior = diretorioPROG;
    // The first folder does not exist, so its line is refused. The second exists but is written
    // with a final '/' and two ';': the value ends at the first ';' and the slash is dropped.
    escreverArquivo(nativo(arquivoConfiguracao), "PROG Directory = " + sistema.instalacao().instalacao() +
                                                     "/nowhere;x\r\nISO Directory = " +
                                                     sistema.instalacao().windows() + "/;x;y\r\n");
    lerArquivoConfiguracao();
    EXPECT_EQ(diretorioPROG, anterior);
    EXPECT_EQ(diretorioISO, sistema.instalacao().windows());
}

TEST(ArquivoConfiguracao, InchLengthsAreWrittenInTheUnitAndReadBack) {
    SistemaTeste sistema;
    parametrosSistema.fatorUnidade = 25.4;
    parametrosSistema.passoGradeX = 0.5;
    parametrosSistema.passoGradeY = -2;
    ASSERT_TRUE(gravarArquivoConfiguracao());
    EXPECT_EQ(valorNoArquivo("Unit"), "1");
    // Lengths are divided by the unit factor and written with three decimals: 3.5 / 25.4 = 0.1378,
    // so 0.138.
    EXPECT_EQ(valorNoArquivo("dimension.ws"), "0.138");
    EXPECT_EQ(valorNoArquivo("DX"), " .5");
    EXPECT_EQ(valorNoArquivo("DY"), "-2");
    // Moves the value away from the saved one, so that the check below can pass only if the file
    // was read.
    parametrosSistema.estiloCota.comprimentoSeta = 1;
    esperarCaixa();  // the negative grid step is not taken back
    lerArquivoConfiguracao();
    // The rounding is not recovered: 0.138 * 25.4 gives 3.5052, not the 3.5 that was saved.
    EXPECT_DOUBLE_EQ(parametrosSistema.estiloCota.comprimentoSeta, 0.138 * 25.4);
    EXPECT_EQ(parametrosSistema.passoGradeX, 0.5);
    // The -2 in the record is not kept either: the step ends at 1, the value a "Unit = 1" line
    // gives by itself.
    EXPECT_EQ(parametrosSistema.passoGradeY, 1);
    EXPECT_NE(ultimaCaixa().find("DY = -2"), std::string::npos) << ultimaCaixa();
}

TEST(ArquivoConfiguracao, GridStepTexts) {
    const struct {
        double valor;
        const char* texto;
    } casos[] = {{10, " 10"}, {0.5, " .5"}, {-0.5, "-.5"}, {0, " 0"}, {12.25, " 12.25"}, {0.1, " .1"}, {-3, "-3"}};
    // The first character is the minus sign or a space, and a zero before the decimal point is
    // dropped: 0.5 gives " .5" and -0.5 gives "-.5". A plain 0 keeps its digit.
    for (const auto& caso : casos) EXPECT_EQ(formatarPassoGrade(caso.valor), caso.texto) << caso.valor;
}

TEST(ArquivoConfiguracao, UnreadableValuesKeepTheirSettingsAndAreNamed) {
    SistemaTeste sistema;
    const ParametrosSistema antes = parametrosSistema;
    // Each line breaks a different rule: not a number, not hexadecimal, one above FFFFFF, a width
    // that is a word, a zero step, a number too large for 32 bits, an alignment out of range, a
    // negative height, a number too large for a double, an unfinished expression.
    const std::string linhas[] = {"Unit = inches", "Background = XYZ;1;", "Points = 1000000;1;",
                                  "Lines = FF;wide", "DX = 0", "dimension decimals = 99999999999",
                                  "dimension.alignment = 7", "Text height = -1", "Tolerance = 1" + std::string(400, '9'),
                                  "dimension.f.h = (1/", "PA = 0", "Relief offset = -1"};
    std::string texto;
    for (const std::string& l : linhas) texto += l + "\r\n";
    // Hostile bytes around them: no line break for long, control characters,
    // bytes that are not UTF-8, a line of "=".
    texto += std::string(100000, 'x') + "\r\n" + std::string("\x01\x02\xff\xfe=\x80;\x90") + "\r\n=====\r\n";
    escreverArquivo(nativo(arquivoConfiguracao), texto);
    // A standing answer rather than a single one, so the test does not depend on how many boxes
    // the reading shows.
    plataforma::roteiro::responderSempre("caixa", {"caixa", plataforma::respostaOk, "", nullptr});
    lerArquivoConfiguracao();
    const ParametrosSistema& p = parametrosSistema;
    EXPECT_EQ(p.fatorUnidade, antes.fatorUnidade);
    // A line whose colour reads and whose width does not takes the colour.
    auto cores = antes.coresSistema;
    cores[2] = 0xFF;
    EXPECT_EQ(p.coresSistema, cores);
    EXPECT_EQ(p.largurasSistema, antes.largurasSistema);
    EXPECT_EQ(p.passoGradeX, antes.passoGradeX);
    EXPECT_EQ(p.estiloCota.decimais, antes.estiloCota.decimais);
    EXPECT_EQ(p.estiloCota.alinhamento, antes.estiloCota.alinhamento);
    EXPECT_EQ(p.estiloCota.alturaTexto, antes.estiloCota.alturaTexto);
    EXPECT_EQ(p.fonteTexto.altura, antes.fonteTexto.altura);
    EXPECT_EQ(p.toleranciaGeometrica, antes.toleranciaGeometrica);
    EXPECT_EQ(p.passoAngular, antes.passoAngular);
    EXPECT_EQ(p.offsetAlivio, antes.offsetAlivio);
    // One message names the file and the first lines; the rest are counted.
    const auto& caixas = registros();
    ASSERT_FALSE(caixas.empty());
    const std::string& ultima = caixas.back().texto;
    EXPECT_NE(ultima.find("Invalid file contents."), std::string::npos) << ultima;
    EXPECT_NE(ultima.find(arquivoConfiguracao), std::string::npos);
    // The refused lines are quoted as they stand in the file, in file order, one below the other.
    EXPECT_NE(ultima.find("Unit = inches\nBackground = XYZ;1;"), std::string::npos) << ultima;
    EXPECT_NE(ultima.find("(+"), std::string::npos) << ultima;
    // Removes the standing answer, which would otherwise go on answering boxes after this test.
    plataforma::roteiro::limpar();
}

TEST(ArquivoConfiguracao, AFailedSaveKeepsTheOldFileAndSaysWhy) {
    SistemaTeste sistema;
    const std::string caminho = nativo(arquivoConfiguracao);
    const std::string antigo = lerArquivo(caminho);
    ASSERT_EQ(::chmod(caminho.c_str(), 0444), 0);
    // Makes the record differ from the file, so that a save which wrote in spite of the failure
    // would change the text compared below.
    parametrosSistema.coresSistema[0] = 0;
    esperarCaixa();
    EXPECT_FALSE(gravarArquivoConfiguracao());
    EXPECT_EQ(lerArquivo(caminho), antigo);
    EXPECT_NE(ultimaCaixa().find("File creation error."), std::string::npos) << ultimaCaixa();
    EXPECT_NE(ultimaCaixa().find("read-only file"), std::string::npos) << ultimaCaixa();

    // The file dialog's folder line fails the same way and changes nothing.
    arquivosSessao().nomePROG = sistema.instalacao().windows() + "/A.kvc";
    // SetDir also saves the folder line, so it meets the same read-only file and needs its own
    // answer queued first.
    esperarCaixa();
    arquivosSessao().SetDir("1");
    EXPECT_EQ(lerArquivo(caminho), antigo);
    ::chmod(caminho.c_str(), 0644);

    // A missing folder: the reason says so.
    arquivoConfiguracao = sistema.instalacao().instalacao() + "/none/Sarpel.ini";
    esperarCaixa();
    EXPECT_FALSE(gravarArquivoConfiguracao());
    EXPECT_NE(ultimaCaixa().find("folder not found"), std::string::npos) << ultimaCaixa();
}

TEST(ArquivoConfiguracao, FolderLineOfTheFileDialogChangesOnlyItsLine) {
    SistemaTeste sistema;
    const std::string caminho = nativo(arquivoConfiguracao);
    // A hand-edited file: LF line ends, a label in other letter case, a
    // comment changed, and a PROG line after "ToolBar" that is never read.
    const std::string antes = "Unit = 0; mine\nprog directory = C:\\OLD;x\nToolBar = ;\nPROG Directory = Z;\n";
    escreverArquivo(caminho, antes);
    const std::string pasta = sistema.instalacao().windows();
    arquivosSessao().nomePROG = pasta + "/A.kvc";
    // "1" is the PROG kind, "3" DXF and "4" BMP; the folder is the part of that kind's file name
    // before the last '/'.
    arquivosSessao().SetDir("1");
    EXPECT_EQ(diretorioPROG, pasta);
    // The label is found whatever its letter case, and the whole line is replaced with the
    // standard label and comment. The LF line ends, the edited unit comment and the PROG line
    // after ToolBar remain.
    EXPECT_EQ(lerArquivo(caminho), "Unit = 0; mine\nPROG Directory = " + pasta +
                                       ";Orvane program directory.\nToolBar = ;\nPROG Directory = Z;\n");

    // No line for the kind: the file stays, the folder holds for the session.
    const std::string semLinha = lerArquivo(caminho);
    arquivosSessao().nomeDXF = pasta + "/d.dxf";
    arquivosSessao().SetDir("3");
    EXPECT_EQ(diretorioDXF, pasta);
    EXPECT_EQ(lerArquivo(caminho), semLinha);

    // No file at all: it is written whole, with the new folder.
    plataforma::removerArquivo(arquivoConfiguracao);
    arquivosSessao().nomeBMP = pasta + "/b.bmp";
    arquivosSessao().SetDir("4");
    EXPECT_EQ(valorNoArquivo("BMP Directory"), pasta);
    // The whole file is written from the session's settings, so the DXF folder chosen earlier,
    // which had no line to go to, now reaches the file too.
    EXPECT_EQ(valorNoArquivo("DXF Directory"), pasta);
    EXPECT_TRUE(registros().empty());
}

}  // namespace

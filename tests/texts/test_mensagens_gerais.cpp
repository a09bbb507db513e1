// The general numbered-message tables of the four languages: their sizes and
// numbering, the texts callers and stored files depend on, and the language choice.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "texts/ini_sistema.h"
#include "texts/listas.h"
#include "texts/mensagens_editor.h"
#include "texts/codigo_mensagem.h"

namespace {
enum Lingua { pt, it, en, es };
const int indiceIdioma[] = {0, 1, 2, 3};
const char* const nomeLingua[] = {"pt", "it", "en", "es"};

// Label of a settings-file line: its text before the first "=", trimmed.
std::string rotulo(const std::string& texto) {
    std::string r = texto.substr(0, texto.find('='));
    while (!r.empty() && r.back() == ' ') r.pop_back();
    while (!r.empty() && r.front() == ' ') r.erase(r.begin());
    return r;
}
}  // namespace

class MensagensGerais : public ::testing::Test {
protected:
    void SetUp() override { limpar(); }
    static void limpar() {
        numerosMensagensGerais.clear();
        textosMensagensGerais.clear();
    }
    static void carregar(int valorIdioma) {
        limpar();
        idioma = valorIdioma;
        carregarMensagensPorIdioma();
    }
};

TEST_F(MensagensGerais, SizesAndNumberingOfEveryTable) {
    carregar(2);
    const std::set<CodigoMensagem> numerosIngles(numerosMensagensGerais.begin(), numerosMensagensGerais.end());
    // 472 messages of the system, 608 (the read-only program notice), 912
    // (nesting too deep), nine of the drawing reader (2203.1-2203.9), six
    // reasons a drawing's spline cannot be read (2210.1-2210.6) and
    // three of the DWG conversion (150.1-150.3), two of the post-processor
    // call (744.1, 744.2), one of a file delete (718.1), one of the tool-path plot (1500.1), five of the
    // nesting, the apply statement and the entry-point move (2204.1-2204.5), one of a sheet
    // filled with fewer copies than asked (2204.6), one of a copy kept out by
    // the distance between parts (2204.7), one of the loops
    // (017.1), one of the ISO writer (051.1), eight captions of the 3D
    // simulation's buttons (1502-1509, 1511, 1512) and its word on a display
    // without OpenGL (1510), the settings file's relief offset (1044), and
    // three of the automatic nesting (2208.1-2208.3), nine of the
    // profiles refused (2209.1-2209.9), three of a
    // redefinition whose program stops at another line (485.1-485.3), one of
    // a selection's chains that close no profile (048.1), four of the ISO
    // listing, its save command and the closing of the CL output
    // (051.2-051.5), three of the
    // set-up plan's notice (1608.1, 1631.1, 1631.2), two of the picture's
    // corners (1500.2, 1500.3), and six captions of the print window's
    // orientation and title-block corner boxes (1112-1117), and two of the
    // drawing read (an entity seen edge-on, a mesh: 2211.1, 2211.2), one of
    // the sections of a drawing skipped as damaged or left open (2211.3), one of
    // a hatch spacing widened to what the drawing holds (2212), and
    // two of the desktop (3700 what New's No deletes, 3701 a coordinate that
    // is no number), thirty reasons a bank, an old library, a settings file or
    // the set-up plan's template cannot be read or written (3720-3749), two of
    // the summary box's buttons (3750, 3751), and one of a modify tool asked
    // for while a pick waits (3770), a part's placed count after a refused
    // placement (3780) and the caption of the list of picked elements (3781),
    // and the platform's thirteen texts (why a program, a zip package or the
    // manual failed, the version's build word: 3820-3832) with the print
    // window's bold and italic boxes (3833, 3834), seven of what a command
    // did or asks for (the DXF written, the copy saved before cuts or
    // applications are deleted and what was deleted, a part being placed,
    // the drawing-program file written: 3840-3846),
    // and one of a delete confirmed with nothing picked (3860), one of any
    // other pick list confirmed with nothing picked (3865), six of the
    // modify tools' refusals (3866-3871), and one of a machine file written
    // in another language (2201.1), and one of a line in another
    // language's words (113.1).
    ASSERT_EQ(numMensagensGerais(), 621);
    ASSERT_EQ(numerosIngles.size(), 621u);
    EXPECT_TRUE(numerosIngles.count(0) && numerosIngles.count(3572) && numerosIngles.count(3749) &&
                numerosIngles.count(3770) && numerosIngles.count(3820) && numerosIngles.count(3834) && numerosIngles.count(3846) &&
                numerosIngles.count(3860) && numerosIngles.count(3865) && numerosIngles.count(3871) &&
                numerosIngles.count(2212));
    EXPECT_EQ(numerosIngles.count(10) + numerosIngles.count(3573), 0u);
    int decimais = 0;
    for (CodigoMensagem n : numerosIngles) decimais += n.subcodigo() != 0;
    EXPECT_EQ(decimais, 73);  // 017.1, 047.1, 048.1, 051.1-051.5, 113.1, 120.1-120.8, 150.1-150.3, 485.1-485.3, 718.1, 744.1-744.2, 1500.1-1500.3, 1603.1, 1606.1, 1608.1, 1631.1-1631.2, 2201.1, 2203.1-2203.9, 2204.1-2204.7, 2208.1-2208.3, 2209.1-2209.9, 2210.1-2210.6, 2211.1-2211.3, 3525.1 (120.0 is 120)

    for (Lingua l : {pt, it, es}) {
        carregar(indiceIdioma[l]);
        const std::set<CodigoMensagem> numeros(numerosMensagensGerais.begin(), numerosMensagensGerais.end());
        // Every number once, and the numbers of the English table (Italian lacks 2199).
        EXPECT_EQ(numeros.size(), numerosMensagensGerais.size()) << nomeLingua[l];
        std::set<CodigoMensagem> esperados = numerosIngles;
        if (l == it) esperados.erase(2199);
        EXPECT_EQ(numeros, esperados) << nomeLingua[l];
        EXPECT_EQ(numMensagensGerais(), l == it ? 620 : 621) << nomeLingua[l];
        for (const std::string& t : textosMensagensGerais)
            EXPECT_FALSE(t.empty()) << nomeLingua[l];
    }
}

TEST_F(MensagensGerais, LanguageIndexChoosesTable) {
    // 1005 differs in every language; any index other than 0, 1 and 3 is English.
    const std::map<int, std::string> esperado = {
        {0, "Conjuntos = ;"}, {1, "Set = ;"}, {2, "Sets = ;"}, {3, "Grupo = ;"},
        {4, "Sets = ;"},      {-1, "Sets = ;"}, {99, "Sets = ;"}};
    for (const auto& [valor, texto] : esperado) {
        carregar(valor);
        EXPECT_EQ(obterMensagemGeral(1005), texto) << valor;
        EXPECT_EQ(obterMensagemGeral(0), "Orvane") << valor;
    }
}

TEST_F(MensagensGerais, EnglishEntriesCallersRelyOn) {
    carregar(2);
    const std::vector<std::pair<CodigoMensagem, std::string>> casos = {
        {0, "Orvane"},
        {1, "Element not existent."},
        {18, "Conditional execution open not existent.."},
        {47, "Less than three points in the CCT."},
        {CodigoMensagem{47, 1}, "Wrong number of points."},
        {102, "Active page:"},
        {113, "Syntax error."},
        {120, "Parameter does not admit value."},
        {CodigoMensagem{120, 1}, "Parameter must be without value or -1."},
        {CodigoMensagem{120, 2}, "Parameter must be integer > 0."},
        {CodigoMensagem{120, 3}, "Parameter must be integer >= 0."},
        {CodigoMensagem{120, 4}, "Parameter must be integer <> 0."},
        {CodigoMensagem{120, 5}, "Parameter must be integer."},
        {CodigoMensagem{120, 6}, "Parameter must be > 0."},
        {CodigoMensagem{120, 7}, "Parameter must be >= 0."},
        {CodigoMensagem{120, 8}, "Parameter must be <> 0."},
        {139, "Arc Sine of number greater than  1"},
        {620, "Angle | Hachure application angle."},
        {835, ": cilynder perimeter."},
        {855, "Ø"},
        {857, "m"}, {858, "r"}, {859, "d"},
        {905, "Place the DWG file in the directory:"},
        {945, "Restaurar controles."},
        {946, "Criar peças."},
        {1201, "All|*.*|text|*.TXT|DXF|*.DXF"},
        {CodigoMensagem{1603, 1}, "Item"},
        {2199, "Confirm left-over."},
        {CodigoMensagem{2203, 1}, "Dimensions and texts of the drawing not read:"},
        {CodigoMensagem{2203, 2}, "Entities of the drawing repaired or skipped (how many, first line):"},
        {2306, "Specific weight (kg/m²)  =>"},
        {CodigoMensagem{3525, 1}, "Immage| *.bmp; *.jpg; *.gif; *.wmf; *.ico; *.emf"},
        {3531, "Do you want to delete selected material"},
        {3532, "and all associated tools?"},
        {3572, "Material name must begin with alphabetical character"},
        {10, ""}, {3573, ""}, {CodigoMensagem{120, 9}, ""}};
    for (const auto& [numero, texto] : casos) EXPECT_EQ(obterMensagemGeral(numero), texto) << numero;
    EXPECT_EQ(obterMensagemGeral(764).rfind("e.mail: ", 0), 0u);
}

// The Portuguese texts of the nesting, bank and file messages, word for word
// as the program has always shown them.
TEST_F(MensagensGerais, PortugueseTextsStandAsTheProgramShowsThem) {
    carregar(indiceIdioma[pt]);
    const std::pair<CodigoMensagem, const char*> casos[] = {
        {1, "Elemento inexistente."},
        {610, "Banco de perfis não encontrado."},
        {611, "Perfil não encontrado no banco."},
        {704, "Existe um arquivo"},
        {705, "deseja escrever por cima ?"},
        {744, "Arquivo inexistente."},
        {818, "Banco de perfis catalogados."},
        {821, "Criar banco de perfis."},
        {827, "Alterar nome do perfil no banco."},
        {833, "Faltam os parâmetros da chapa."},
        {941, "Mover aplicação de nesting."},
        {942, "Inserir aplicação de nesting."},
        {943, "Cancelar aplicação de nesting."},
        {944, "Repetir aplicação de nesting."},
        {1202, "Arquivo existente, Escrevo por cima ?"},
        {1900, "Peça aplicada."},
        {2204, "Total de peças colocado."},
        {2205, "Aplicação excede total programado."},
        {2206, "Perfil de peça aberto."},
        {2301, "Chapa (m²)"},
    };
    for (const auto& [numero, texto] : casos) EXPECT_EQ(obterMensagemGeral(numero), texto) << numero;
}

TEST_F(MensagensGerais, TranslatedEntriesKeepTheirShape) {
    const std::vector<std::string> mensagensEditorAntes = mensagensEditor;
    struct Caso { CodigoMensagem numero; std::string textos[4]; };
    const Caso casos[] = {
        {0, {"Orvane", "Orvane", "Orvane", "Orvane"}},
        {CodigoMensagem{120, 3}, {"O parâmetro deve ser inteiro >= 0.", "Il parametro deve essere intero >= 0.",
                  "Parameter must be integer >= 0.", "El parámetro debe ser entero >= 0."}},
        {102, {"Página ativa:", "Pagina attiva:", "Active page:", "Página activa:"}},
        {855, {"Ø", "Ø", "Ø", "Ø"}},
        {857, {"m", "M", "m", "M"}},
        {858, {"r", "R", "r", "R"}},
        {859, {"d", "D", "d", "D"}},
        {945, {"Restaurar controles.", "Ripristina controlli.", "Restaurar controles.", "Restaurar controles."}},
        {1201, {"todos|*.*|texto|*.TXT|DXF|*.DXF", "tutti|*.*|testo|*.TXT|DXF|*.DXF",
                "All|*.*|text|*.TXT|DXF|*.DXF", "todos|*.*|texto|*.TXT|DXF|*.DXF"}},
        // Texts shown as they are written: no full stop after a caption or a
        // short error, and the two counts' nouns in lower case since a number
        // stands before them ("3 elementos cancelados.").
        {14, {"Incremento nulo", "Incremento nullo", "Increment null.", "Incremento nulo"}},
        {86, {"Ponto inexistente", "Punto inesistente", "Point not existent.", "Punto inexistente"}},
        {98, {"elementos cancelados.", "elementi cancellati.", "Cancelled elements.", "elementos cancelados."}},
        {99, {"elementos modificados.", "elementi modificati.", "Modified elements.", "elementos modificados."}},
        {854, {"Tipo", "Tipo", "Type.", "Tipo"}},
        {866, {"Prefixo", "Prefisso", "Prefix.", "Prefijo"}},
        {2199, {"Confirmar retalho.", "", "Confirm left-over.", "Confirme el retal."}},
    };
    for (Lingua l : {pt, it, en, es}) {
        carregar(indiceIdioma[l]);
        for (const Caso& c : casos)
            EXPECT_EQ(obterMensagemGeral(c.numero), c.textos[l]) << nomeLingua[l] << " " << c.numero;
        // Shapes a caller builds on: prefixes end in ":", the hatch labels and
        // the file filters keep their "|" fields, the group lines their hyphens.
        EXPECT_EQ(obterMensagemGeral(905).back(), ':') << nomeLingua[l];
        EXPECT_EQ(obterMensagemGeral(835).rfind(": ", 0), 0u) << nomeLingua[l];
        EXPECT_NE(obterMensagemGeral(139).find("  1"), std::string::npos) << nomeLingua[l];
        EXPECT_EQ(obterMensagemGeral(18).substr(obterMensagemGeral(18).size() - 2), "..") << nomeLingua[l];
        for (int32_t n : {620, 621, 622}) EXPECT_NE(obterMensagemGeral(n).find(" | "), std::string::npos);
        EXPECT_NE(obterMensagemGeral(CodigoMensagem{3525, 1}).find("| *.bmp; *.jpg; *.gif; *.wmf; *.ico; *.emf"),
                  std::string::npos) << nomeLingua[l];
        for (int32_t n : {469, 500, 520, 599, 619, 700, 999})
            EXPECT_EQ(obterMensagemGeral(n).rfind("-----", 0), 0u) << nomeLingua[l] << " " << n;
        EXPECT_EQ(obterMensagemGeral(3531).back(), l == en ? 'l' : 'o') << nomeLingua[l];
        // The support addresses are reserved example names, the same ones the
        // editor's about lines give.
        mensagensEditor.clear();
        iniciarMensagensEditor(indiceIdioma[l]);
        const std::string correio = obterMensagemGeral(764), sitio = obterMensagemGeral(765);
        const std::string correioEditor = obterMensagemEditor(53), sitioEditor = obterMensagemEditor(54);
        EXPECT_EQ(correio.substr(correio.find('@')), correioEditor.substr(correioEditor.find('@'))) << nomeLingua[l];
        EXPECT_EQ(sitio, sitioEditor) << nomeLingua[l];
        EXPECT_NE(sitio.find(".example."), std::string::npos) << nomeLingua[l];
    }
    mensagensEditor = mensagensEditorAntes;
}

TEST_F(MensagensGerais, SpecialCharactersSurviveInEveryLanguage) {
    for (Lingua l : {pt, it, en, es}) {
        carregar(indiceIdioma[l]);
        EXPECT_EQ(obterMensagemGeral(856), std::string(1, '\x7f')) << nomeLingua[l];

        // The keypad help: a first line, eleven key blocks, each block and the
        // first line followed by two empty lines, so the text ends in three CR LF.
        const std::string ajuda = obterMensagemGeral(2300);
        ASSERT_GT(ajuda.size(), 6u) << nomeLingua[l];
        EXPECT_NE(ajuda[0], ' ');
        EXPECT_EQ(ajuda.substr(ajuda.size() - 6), "\r\n\r\n\r\n") << nomeLingua[l];
        EXPECT_NE(ajuda.substr(ajuda.size() - 8, 2), "\r\n") << nomeLingua[l];
        std::vector<std::string> linhas;
        for (size_t ini = 0, fim; (fim = ajuda.find("\r\n", ini)) != std::string::npos; ini = fim + 2)
            linhas.push_back(ajuda.substr(ini, fim - ini));
        ASSERT_EQ(linhas.size(), 3u + 11u * 4u + 3u) << nomeLingua[l];  // three blocks of two lines
        int chaves = 0;
        for (const std::string& linha : linhas) {
            EXPECT_EQ(linha.find_first_of("\r\n"), std::string::npos);
            if (linha.rfind("    ", 0) == 0 && linha[4] != ' ') ++chaves;
        }
        EXPECT_EQ(chaves, 11) << nomeLingua[l];
        EXPECT_EQ(linhas[3], "    7 HOME:") << nomeLingua[l];
        EXPECT_EQ(linhas.back(), "") << nomeLingua[l];
        if (l == en) {
            EXPECT_EQ(linhas[0], "With NUM-LOCK off, the numeric keypad executes following functions:");
            EXPECT_EQ(linhas[4], "        rotate part (or group) left using programed step.");
        }
    }
}

TEST_F(MensagensGerais, SettingsFileLabels) {
    struct Caso { CodigoMensagem numero; const char* rotulos[4]; };
    const Caso casos[] = {
        {1000, {"Fundo", "Fondo", "Background", "Fondo"}},
        {1001, {"Pontos", "Punti", "Points", "Puntos"}},
        {1002, {"Linhas", "Linee", "Lines", "Líneas"}},
        {1003, {"Círculos", "Cerchi", "Circles", "Círculos"}},
        {1004, {"Perfis", "Profili", "Profiles", "Perfiles"}},
        {1005, {"Conjuntos", "Set", "Sets", "Grupo"}},
        {1006, {"Grade", "Griglia", "Grid", "Cuadrícula"}},
        {1007, {"Eixos", "Assi", "Axis", "Ejes"}},
        {1008, {"Seleção", "Selezionato", "Selection", "Seleccionado"}},
        {1009, {"Texto", "Testo", "Text", "Texto"}},
        {1010, {"Cotas", "Quote", "Heights", "Cotas"}},
        {1011, {"Layers inativos", "Layers inattivi", "Inactive layers", "Capas desactivadas"}},
        {1012, {"Perfis usinados", "Profili lavorati", "Machined profiles", "Perfiles mecanizados"}},
        {1015, {"TSEG", "TSEG", "TSEG", "TSEG"}},
        {1020, {"Unidade", "Unita'", "Unit", "Unidad"}},
        {1021, {"DS", "CH", "DS", "CH"}},
        {1022, {"Eixo Y", "Asse Y", "Axis Y", "Eje Y"}},
        {1023, {"DX", "DX", "DX", "DX"}},
        {1024, {"DY", "DY", "DY", "DY"}},
        {1030, {"cota.FontName", "quota.FontName", "dimension.Font Name", "quota.FontName"}},
        {1031, {"cota.FontBold", "quota.FontBold", "dimension.Bold font", "quota.FontBold"}},
        {1032, {"cota.FontItalic", "quota.FontItalic", "dimension.Italic font", "quota.FontItalic"}},
        {1033, {"cota.alinhamento", "quota.allineamento", "dimension.alignment", "quota.allineamento"}},
        {1034, {"cota.dec", "quota.dec", "dimension decimals", "quota.dec"}},
        {1035, {"cota.f.h", "quota.f.h", "dimension.f.h", "quota.f.h"}},
        {1036, {"cota.hs", "quota.hs", "dimension.hs", "quota.hs"}},
        {1037, {"cota.ws", "quota.ws", "dimension.ws", "quota.ws"}},
        {1038, {"cota.unidirecional", "quota.unidirezionale", "Unidirectional dimension", "quota.unidirezionale"}},
        {1040, {"texto.FontName", "texto.FontName", "Text font name", "texto.FontName"}},
        {1041, {"texto.FontBold", "texto.FontBold", "text Bold font", "texto.FontBold"}},
        {1042, {"texto.FontItalic", "texto.FontItalic", "Text Italic font", "texto.FontItalic"}},
        {1043, {"texto.h", "texto.h", "Text height", "texto.h"}},
        {1044, {"Offset alívio", "Offset scarico", "Relief offset", "Offset alivio"}},
        {1050, {"Pag. #", "Pag. #", "Page #", "Pág. #"}},
        {1259, {"Tolerancia", "Tolleranza", "Tolerance", "Tolerancia"}},
        {1260, {"Diretório PROG", "Directory PROG", "PROG Directory", "Directorio PROG"}},
        {1261, {"Diretório EXEC", "Directory EXEC", "EXEC Directory", "Directorio EXEC"}},
        {1262, {"Diretório DXF", "Directory DXF", "DXF Directory", "Directorio DXF"}},
        {1263, {"Diretório BMP", "Directory BMP", "BMP Directory", "Directorio BMP"}},
        {1264, {"Diretório ISO", "Directory ISO", "ISO Directory", "Directorio ISO"}},
        {2500, {"ToolBar", "ToolBar", "ToolBar", "ToolBar"}},
    };
    // Whole texts, comment included, go into the file and so must be exact too.
    const std::map<CodigoMensagem, std::string> inteiros[4] = {
        {{1015, "TSEG = ; Tolerância na construção de perfis"},
         {1020, "Unidade = ; 0 = milimetro / 1 = polegada"},
         {1260, "Diretório PROG = ;Diretório dos programas Orvane."},
         {2500, "ToolBar = ;Barra de funções."}},
        {{1020, "Unita' = ; 0 = metrica / 1 = pollici"},
         {1037, "quota.ws = ; lunghezza delle frecce."},
         {1260, "Directory PROG = ;Directory part-programs Orvane."}},
        {{1015, "TSEG = ; Profile building tolerance"},
         {1020, "Unit = ; 0 = millimeter / 1 = inch"},
         {1034, "dimension decimals = ; number of dimension decimals."}},
        {{1034, "quota.dec = ; número decimale cota."},
         {1037, "quota.ws = ; lunghezza delle frecce."},
         {1262, "Directorio DXF = ;Directorio ficheros DXF."}}};

    for (Lingua l : {pt, it, en, es}) {
        carregar(indiceIdioma[l]);
        for (const Caso& c : casos)
            EXPECT_EQ(rotulo(obterMensagemGeral(c.numero)), c.rotulos[l]) << nomeLingua[l] << " " << c.numero;
        for (const auto& [numero, texto] : inteiros[l])
            EXPECT_EQ(obterMensagemGeral(numero), texto) << nomeLingua[l] << " " << numero;

        // Every entry of the settings-file ranges holds "=" and a ";" after it,
        // and the labels read back are all distinct.
        std::set<std::string> vistos;
        for (size_t i = 0; i < numerosMensagensGerais.size(); ++i) {
            const CodigoMensagem n = numerosMensagensGerais[i];
            if (!((n >= 1000 && n <= 1050) || (n >= 1250 && n <= 1264) || (n >= 2500 && n <= 2510))) continue;
            const std::string& t = textosMensagensGerais[i];
            const size_t igual = t.find('=');
            ASSERT_NE(igual, std::string::npos) << nomeLingua[l] << " " << n;
            EXPECT_NE(t.find(';', igual), std::string::npos) << nomeLingua[l] << " " << n;
            EXPECT_TRUE(vistos.insert(rotulo(t)).second) << nomeLingua[l] << " " << n;
        }
        EXPECT_EQ(vistos.size(), 55u) << nomeLingua[l];
    }
}

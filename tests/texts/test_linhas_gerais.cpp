// The general row table of the four languages: the order of its sections, the
// menu and settings rows, the differences between the languages and the rows
// that follow the installation of the nesting program.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "texts/nesting_externo.h"
#include "platform/arquivos.h"
#include "support/ambiente_teste.h"
#include "texts/ini_sistema.h"
#include "texts/listas.h"
#include "texts/tabelas_comandos.h"
#include "texts/texto.h"

namespace {
// Runs the four language builders directly and compares the table they leave in linhasGerais with
// expected section orders, row numbers, texts and sizes. construir calls one builder, parses its
// rows with lerLinha and groups neighbouring rows of one key into a Secao; achar and acharLinha
// then find sections and rows in that result. The parsed sections are independent copies, but
// linhasGerais is shared and holds the last build only, so a test that reads it directly must do
// so before the next construir. The sign of a row's number matters throughout: a negative one
// marks a disabled entry.
enum Lingua { pt, it, en, es };
const char* const nomes[] = {"pt", "it", "en", "es"};
// The order must match Lingua, whose values index this array and nomes; a swap would check one
// language's table against another's expectations.
void (*const construtores[])() = {carregarComandosPortugues, carregarComandosItaliano,
                                  carregarComandosIngles, carregarComandosEspanhol};

// One row read the way the section builder reads it.
struct Linha {
    std::string chave;
    // 0 is a title or a separator, and a negative value a disabled entry, such as -32 in LEFT.
    int numero = 0;
    std::string rotulo;
    std::string dica;
    // Counts all the commas of the row, also those past the sixth, so a test can tell when a text
    // has brought in extra ones.
    int virgulas = 0;
};

// Records the first six comma positions and takes the fields between them. A row with fewer than
// two commas comes back with an empty key and only virgulas set; construir would make a section
// without a key of it, which the order test rejects.
Linha lerLinha(const std::string& texto) {
    std::vector<size_t> v;
    for (size_t p = texto.find(','); p != std::string::npos && v.size() < 6; p = texto.find(',', p + 1))
        v.push_back(p);
    Linha l;
    l.virgulas = static_cast<int>(std::count(texto.begin(), texto.end(), ','));
    if (v.size() < 2) return l;
    auto campo = [&](size_t i) {  // text after comma i up to the next one
        const size_t ini = v[i] + 1;
        // The last recorded comma has no successor, so its field runs to the end of the text.
        const size_t fim = i + 1 < v.size() ? v[i + 1] : texto.size();
        return texto.substr(ini, fim - ini);
    };
    l.chave = maiusculas(aparar(texto.substr(0, v[0])));
    l.numero = static_cast<int>(lerNumeroInicial(campo(0)));
    l.rotulo = aparar(campo(1));
    // The place of the hint depends on the comma count. With three it is the third field, with
    // four the type code stands before it, and with six it is what follows the sixth comma,
    // further commas included. With two or five commas dica stays empty.
    if (v.size() == 3) l.dica = aparar(campo(2));
    if (v.size() == 4) l.dica = aparar(campo(3));
    if (v.size() == 6) l.dica = aparar(texto.substr(v[5] + 1));
    return l;
}

struct Secao {
    std::string chave;
    std::vector<Linha> linhas;
    // Gives the numbers in row order with their signs, the title's 0 first and a further 0 for
    // each separator, so one comparison covers order, disabled entries and separators.
    std::vector<int> numeros() const {
        std::vector<int> n;
        for (const auto& l : linhas) n.push_back(l.numero);
        return n;
    }
};

// Runs one language's builder and groups its rows into sections.
std::vector<Secao> construir(Lingua lingua) {
    construtores[lingua]();
    std::vector<Secao> secoes;
    for (const auto& texto : linhasGerais) {
        Linha l = lerLinha(texto);
        // Only the previous section is looked at, so a key that turns up again later makes a
        // second Secao. The order test depends on this to notice sections that are split or
        // repeated.
        if (secoes.empty() || secoes.back().chave != l.chave) secoes.push_back({l.chave, {}});
        secoes.back().linhas.push_back(std::move(l));
    }
    return secoes;
}

// Returns the first section with the key, or nullptr. The pointer leads into secoes and is valid
// only as long as that vector lives unchanged.
const Secao* achar(const std::vector<Secao>& secoes, const std::string& chave) {
    for (const auto& s : secoes)
        if (s.chave == chave) return &s;
    return nullptr;
}

const Linha* acharLinha(const std::vector<Secao>& secoes, const std::string& chave, int numero) {
    const Secao* s = achar(secoes, chave);
    if (!s) return nullptr;
    // Compares without the sign, so asking for 32 finds the row numbered -32 and the caller can
    // then check whether it is disabled.
    for (size_t i = 1; i < s->linhas.size(); ++i)
        if (std::abs(s->linhas[i].numero) == numero) return &s->linhas[i];
    // Number 0 gives the title only when the section has no separator, because the loop above
    // meets a separator's 0 first. An absent number gives nullptr.
    return numero == 0 ? &s->linhas[0] : nullptr;
}

// Holds 148 keys, the section count FullTableSize expects for Portuguese, Italian and English. A
// new section has to be entered here at its place and counted there.
const std::vector<std::string> ordemEsperada = {
    "TOP", "LEFT", "ARVORE1", "ARVORE2", "ARVORE21", "ARVORE22", "DES_ATIVAR", "ARQ", "ARQISO",
    "FIM", "SIST", "RDS", "BMP", "BMP1", "VD", "HELP", "OPAG", "DXFOUT", "DXF0", "DXF2", "ISOPF",
    "DXF3", "DXF4", "DXF5", "TRESD1", "G1", "EGEO", "PONTO", "LINHA", "ARCO", "PROC", "ZERO", "PF",
    "PFSINC", "PFSTOP", "DOISPF1", "DOISPF2", "PFANG", "PFPFI", "PFESC", "PFC", "PFALI", "PFOFF",
    "EPF", "OPF", "NEST0", "MPE", "CONCPF", "BANCO0", "BANCO1", "BANCO2", "BANCO3", "NEST", "NEST1",
    "NEST2", "APGEO", "REPGEO", "ATRPF", "ATRCNJ", "CONJ", "CNJLIN", "CNJDLIN", "CNJELIN", "CNJCIR",
    "CNJRET", "CNJMAT", "CNJSUM", "CNJAPL", "CNJREP", "CNJESP", "CNJSETOR", "COTAS", "IMAGEM",
    "DETALHE", "TXT", "INFO", "EDTGEO", "PMA", "LMA", "PPF", "PFDEF", "PFDEF1", "ESPGEO", "PNT", "PP",
    "PIN", "PPP", "PPE", "LTT", "LLT", "LLL", "LTADL", "LTPAL", "LTPD", "LLD", "LLDPP", "CXYR", "CPE",
    "CPR", "CEER", "CEEE", "CCD", "VAR", "LRR", "LCH", "LLDLD", "LLDLA", "PFCH", "PFSUM", "PFRET",
    "PFRET2", "PARAB", "HIPER", "PFCIR", "PFOBL", "ELIPSE", "POLIGONO", "PFCHAV", "MEIALUA", "SETOR",
    "OBLCIR", "PFCATI", "PFCATT", "PFCATL", "ESPIRAL", "PFCAME", "TSINT", "CCT", "PFTXT", "PFREP",
    "CIL", "HACH", "MACRO", "EXEC", "GEOMETRIA", "CRIARGRUPO", "CRIARPECA", "MOVEGEO", "REP", "SE",
    "SISTAB", "SISMM", "SISCOTAS", "SISTEXTO", "SISCOR", "SISPRINT1", "SISPRINT", "PERSON"};

// The menu, tool-bar, pop-up and settings sections: rows without type codes.
const std::vector<std::string> secoesMenus = {
    "TOP", "LEFT", "ARVORE1", "ARVORE2", "ARVORE21", "ARVORE22", "DES_ATIVAR", "ARQ", "ARQISO",
    "FIM", "SIST", "RDS", "BMP", "VD", "HELP", "DXF0", "DXF2", "TRESD1", "G1", "EGEO", "PONTO",
    "LINHA", "ARCO", "PROC", "PF", "PFC", "OPF", "NEST0", "CONJ", "COTAS", "IMAGEM", "INFO",
    "EDTGEO", "PFDEF", "PFDEF1", "MACRO", "SISTAB", "SISMM", "SISCOTAS", "SISTEXTO", "SISCOR",
    "SISPRINT1", "SISPRINT", "PERSON"};
}  // namespace

TEST(LinhasGerais, SectionsFollowTheTableOrderInOneRunEach) {
    for (Lingua lingua : {pt, it, en, es}) {
        SCOPED_TRACE(nomes[lingua]);
        construir(lingua);
        const auto secoes = construir(lingua);  // a second build starts from an empty list
        std::vector<std::string> ordem = ordemEsperada;
        if (lingua == es)
            std::erase_if(ordem, [](const std::string& c) { return c == "HELP" || c == "NEST2"; });
        // The search for the next key starts just after the last one found. A section that is
        // repeated or comes too early lies before pos, so the search runs to the end and fails. A
        // section that is left out goes unnoticed here; the menu check below and the counts in
        // FullTableSize catch that.
        size_t pos = 0;
        for (const auto& s : secoes) {
            const auto achada = std::find(ordem.begin() + pos, ordem.end(), s.chave);
            ASSERT_NE(achada, ordem.end()) << s.chave << " out of order, repeated or unknown";
            pos = static_cast<size_t>(achada - ordem.begin()) + 1;
            // Also guards the lookups, which take the first row of a section to be its title.
            EXPECT_EQ(s.linhas.front().numero, 0) << s.chave << " begins without its title row";
        }
        for (const auto& chave : secoesMenus)
            if (!(lingua == es && chave == "HELP")) EXPECT_TRUE(achar(secoes, chave)) << chave;
        // The installation marks of the data never reach the table.
        for (const auto& texto : linhasGerais)
            EXPECT_NE(aparar(texto.substr(texto.find(',') + 1)).substr(0, 1), "?") << texto;
    }
    // linhasGerais holds the Spanish table at this point, the last one built in the loop.
    EXPECT_EQ(chavesSemSecao(), std::vector<std::string>{});
}

TEST(LinhasGerais, MenuSectionsKeepNumbersAcrossLanguages) {
    // Kept as the reference for the other languages; later builds do not alter it.
    const auto ingles = construir(en);
    // Row order is the command order of menus and tool bars.
    const std::map<std::string, std::vector<int>> esperados = {
        {"TOP", {0, 1, 9, 2, 3, 4, 5, 6, 7, 8}},
        {"LEFT", {0, 11, 21, 22, 0, 1, 10, 2, 3, 5, 14, 4, 6, 7, 0, 30, 31, -32, 33}},
        {"PROC", {0, 35, 31, 32, 22, 23, 21, 34, 24, 25, 26, 27, 29, -28, 30, 99, -98}},
        {"EGEO", {0, 1, 2, 3, 19, 25, 0, 4, 5, 6, 20, 22, 9, 10, 18, 0, 7, 8, 0, 11, 12, 13, 21, 14, 15, 0, 17}},
        {"NEST0", {0, 1, 2, 3, 4, 16, 5, 6, 7, 8, 9, 10, 15, 11, 17, 12, 13, -14}},
        {"SISPRINT", {0, 1, 2, 3, 4, 5, 10, 7, 6, 9, 11}},
        {"SIST", {0, 1, 2, 3}},
    };
    for (const auto& [chave, numeros] : esperados) EXPECT_EQ(achar(ingles, chave)->numeros(), numeros) << chave;

    for (Lingua lingua : {pt, it, es}) {
        SCOPED_TRACE(nomes[lingua]);
        const auto secoes = construir(lingua);
        for (const auto& chave : secoesMenus) {
            const Secao* s = achar(secoes, chave);
            // The expected numbers are a copy, so the Spanish exception below can take one out
            // without changing the reference.
            std::vector<int> numeros = achar(ingles, chave)->numeros();
            if (lingua == es && chave == "HELP") {
                EXPECT_FALSE(s);
                continue;
            }
            // Turns {0, 1, 2, 3} into {0, 1, 2}, as Spanish has no row 3 in this section.
            if (lingua == es && chave == "SIST") std::erase(numeros, 3);
            ASSERT_TRUE(s) << chave;
            // The signs are compared too, so an entry disabled in one language must be disabled in
            // the others.
            EXPECT_EQ(s->numeros(), numeros) << chave;
        }
    }
}

TEST(LinhasGerais, MenuRowsCarryNoTypeCodesOrPictures) {
    // A comma inside a translated label or hint would turn the row into a
    // dialog field; a title row with a third comma would name a picture.
    for (Lingua lingua : {pt, it, en, es}) {
        SCOPED_TRACE(nomes[lingua]);
        const auto secoes = construir(lingua);
        for (const auto& chave : secoesMenus) {
            const Secao* s = achar(secoes, chave);
            if (!s) continue;
            EXPECT_EQ(s->linhas[0].virgulas, 2) << chave << " title";
            EXPECT_FALSE(s->linhas[0].rotulo.empty()) << chave;
            for (const auto& l : s->linhas) {
                // Three commas part the key, number, label and hint. A fourth would make lerLinha
                // take the text before it for a type code and cut the hint short.
                EXPECT_LE(l.virgulas, 3) << chave << " " << l.numero;
                // PROC is exempt because it has rows with a hint but no label, such as row 35 in
                // English.
                if (chave != "PROC") EXPECT_FALSE(l.rotulo.empty()) << chave << " " << l.numero;
                // The title and the separators share number 0, so the address tells them apart:
                // past the first row, a 0 must be labelled "-".
                if (l.numero == 0 && &l != &s->linhas[0]) EXPECT_EQ(l.rotulo, "-") << chave;
            }
        }
    }
}

TEST(LinhasGerais, SpotRowsOfEachLanguage) {
    struct Caso {
        Lingua lingua;
        std::string chave;
        int numero;
        std::string rotulo;
        std::string dica;
    };
    // Labels and hints are compared whole, with inner double blanks, accents and odd spellings, so
    // correcting a text in a table means changing its case here. An empty last field requires a
    // row without a hint.
    const Caso casos[] = {
        {en, "TOP", 0, "Top.", ""},
        {en, "TOP", 9, "&ISO", "ISO files."},
        {en, "TOP", 3, "&Vídeo", "Screen configuration."},
        {en, "LEFT", 5, "&Op. pf", "Operations with  profiles."},
        {en, "DXF2", 1, "&Import  DXF/DWG", "Read DXF/DWG file."},
        {en, "DXF2", 5, "Automatic nesting.", ""},
        {en, "FIM", 99, "&End", "Close Orvane."},
        {en, "PROC", 35, "", "Notable points."},
        {en, "EDTGEO", 1, "Cancel to intersection.", "Cancel to intersection."},
        {en, "CONJ", 0, "Sets", ""},
        {en, "MACRO", 7, "End if", "END IF: End conditional execution."},
        // Texts the English table carries in Portuguese.
        {en, "NEST0", 3, "Cancelar banco de sobras", "Cancel leftover bank."},
        {en, "NEST0", 6, "Mirror leftover", "Rebater sobra de chapa."},
        {en, "NEST0", 17, "Preencher chapa", "Fill sheet."},
        {en, "PFDEF1", 0, "Def. de perfil", ""},
        {en, "PFDEF1", 1, "<--", "Desfazer último passo"},
        {en, "SISCOR", 13, "Cortes", "Color of the tool motions."},
        {en, "SISTAB", 1, "System", "Measurement units"},
        {en, "SISMM", 12, "Angular step", "Angle step for the trace of straight lines (CTRL)."},
        {en, "PERSON", 4, "VER", "Force vertical format"},
        {pt, "TOP", 1, "&Arquivos", "Arquivos."},
        {pt, "SIST", 3, "&Imprimir", "Imprimir o conteúdo da tela."},
        {pt, "CONJ", 0, "Conjuntos", ""},
        {pt, "MACRO", 3, "Repetir", "REP: Iniciar a repetição."},
        {pt, "SISCOR", 13, "Cortes", "Cor dos movimentos da ferramenta."},
        {pt, "PERSON", 2, "OK", "Confirmar alterações"},
        {it, "TOP", 1, "&File", "File."},
        {it, "RDS", 14, "Albero", "Mostra l'albero."},
        {it, "HELP", 1, "Aiuto", ""},
        {it, "SISCOR", 13, "Tagli", "Colore dei movimenti dell'utensile."},
        {it, "SISPRINT", 11, "Tecnologia", ""},
        {es, "TOP", 1, "&Archivos", "Archivos."},
        {es, "VD", 20, "Colisión", "Control de colisiones."},
        {es, "NEST0", 14, "Anidado automático", "Anidado automático."},
        {es, "SISMM", 2, "Pulgadas", "Medidas en pulgadas."},
        {es, "SISPRINT1", 3, "Imprimir", "Ejecutar la impresión."},
    };
    // Each table is built once and kept under its Lingua value, as the cases jump between
    // languages.
    std::vector<Secao> secoes[4];
    for (Lingua lingua : {pt, it, en, es}) secoes[lingua] = construir(lingua);
    for (const auto& c : casos) {
        const Linha* l = acharLinha(secoes[c.lingua], c.chave, c.numero);
        // Ends the test on a missing row, since the next lines read through the pointer.
        ASSERT_TRUE(l) << nomes[c.lingua] << " " << c.chave << " " << c.numero;
        EXPECT_EQ(l->rotulo, c.rotulo) << nomes[c.lingua] << " " << c.chave << " " << c.numero;
        EXPECT_EQ(l->dica, c.dica) << nomes[c.lingua] << " " << c.chave << " " << c.numero;
    }
}

TEST(LinhasGerais, SpanishLacksHelpAndSystemPrint) {
    for (Lingua lingua : {pt, it, en, es}) {
        const auto secoes = construir(lingua);
        // An equality of two conditions checks both sides at once: the section must exist in three
        // languages and must be absent in Spanish.
        EXPECT_EQ(achar(secoes, "HELP") != nullptr, lingua != es) << nomes[lingua];
        EXPECT_EQ(acharLinha(secoes, "SIST", 3) != nullptr, lingua != es) << nomes[lingua];
    }
    const auto espanhol = construir(es);
    EXPECT_EQ(achar(espanhol, "NEST2"), nullptr);
    // The title and rows 1 and 2.
    EXPECT_EQ(achar(espanhol, "SIST")->linhas.size(), 3u);
}

TEST(LinhasGerais, DisabledEntriesAndSeparators) {
    for (Lingua lingua : {pt, it, en, es}) {
        SCOPED_TRACE(nomes[lingua]);
        const auto secoes = construir(lingua);
        // The lookup ignores the sign, so the stored number has to be read to see that the entry
        // is disabled.
        EXPECT_EQ(acharLinha(secoes, "LEFT", 32)->numero, -32);
        EXPECT_EQ(acharLinha(secoes, "PROC", 28)->numero, -28);
        EXPECT_EQ(acharLinha(secoes, "PROC", 98)->numero, -98);
        // The five are LEFT 32, PROC 28 and 98, DXF2 5 and NEST0 14. The last two count only while
        // the nesting program is absent, so the total would be lower where it is installed.
        int negativos = 0;
        for (const auto& chave : secoesMenus)
            if (const Secao* s = achar(secoes, chave))
                for (const auto& l : s->linhas) negativos += l.numero < 0;
        // Without the nesting program DXF2 5 and NEST0 14 are disabled too.
        EXPECT_EQ(negativos, 5);
        // PROC and the other sections not named here are not counted. LEFT, for example, has three
        // zeros in its number list: the title and two separators.
        const std::map<std::string, int> separadores = {{"LEFT", 2}, {"EGEO", 4}, {"PONTO", 1},
                                                        {"PF", 2}, {"MACRO", 5}, {"TOP", 0}};
        for (const auto& [chave, n] : separadores) {
            const auto& linhas = achar(secoes, chave)->linhas;
            // Starts after the title, whose number is 0 as well.
            EXPECT_EQ(std::count_if(linhas.begin() + 1, linhas.end(),
                                    [](const Linha& l) { return l.numero == 0 && l.rotulo == "-"; }),
                      n)
                << chave;
        }
    }
}

TEST(LinhasGerais, NestingEntriesFollowTheInstalledProgram) {
    InstalacaoTeste inst;
    lerIniSistema();
    const std::string programa = inst.edicao() + "/Koskar.exe";
    // Builds anew on each call, so the signs show whether the program exists at that moment. It
    // returns plain numbers because the sections end with the call.
    auto numeros = [](Lingua lingua) {
        const auto secoes = construir(lingua);
        return std::pair{acharLinha(secoes, "DXF2", 5)->numero, acharLinha(secoes, "NEST0", 14)->numero};
    };
    for (Lingua lingua : {pt, it, en, es}) EXPECT_EQ(numeros(lingua), std::pair(-5, -14)) << nomes[lingua];

    // An empty file is enough: the check that follows looks for the program's presence, not its
    // contents.
    escreverArquivo(programa, "");
    ASSERT_TRUE(existeProgramaNesting());
    for (Lingua lingua : {pt, it, en}) EXPECT_EQ(numeros(lingua), std::pair(5, 14)) << nomes[lingua];
    // In Spanish only DXF2 5 follows the program; NEST0 14 stays disabled even when it is
    // installed.
    EXPECT_EQ(numeros(es), std::pair(5, -14));

    ASSERT_TRUE(plataforma::removerArquivo(programa));
    EXPECT_FALSE(existeProgramaNesting());
    // The entries must go back to disabled after the removal, so a build may not rely on an answer
    // kept from an earlier one.
    EXPECT_EQ(numeros(en), std::pair(-5, -14));
}

TEST(LinhasGerais, FullTableSize) {
    struct Tamanho { Lingua lingua; size_t linhas; size_t secoes; };
    // Each table holds the Edit geometry section's Repeat row (r11) and the
    // Profiles menu's rows 5, 14, 15, 17, 18 and 99 behind a separator.
    const Tamanho tamanhos[] = {{pt, 1020, 148}, {it, 1020, 148}, {en, 1019, 148}, {es, 1014, 146}};
    // The totals tie in with other differences between the languages. English has one row fewer
    // than Portuguese, as it lacks DXF4 row 5. Spanish has six fewer, among them the three rows of
    // NEST2 and row 3 of SIST, and two sections fewer, HELP and NEST2. Adding or removing a row in
    // any table means changing its figure here.
    for (const auto& t : tamanhos) {
        const auto secoes = construir(t.lingua);
        // Read straight after construir, while linhasGerais still holds this language's rows.
        EXPECT_EQ(linhasGerais.size(), t.linhas) << nomes[t.lingua];
        EXPECT_EQ(secoes.size(), t.secoes) << nomes[t.lingua];
    }
}

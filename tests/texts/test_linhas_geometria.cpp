// Geometry, exchange, macro, point-set, bank and nesting dialog rows of the
// general row table in the four languages: row layout, type codes, pictures
// and the places where the language tables differ.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "texts/ini_sistema.h"
#include "texts/listas.h"
#include "texts/texto.h"

namespace {

// Checks the dialog rows of the general table by loading each language in turn and comparing the
// parsed rows with expected keys, numbers, types, pictures and label places. carregar sets the
// global language, has the commands loaded and passes the rows of linhasGerais through lerLinha
// into a Tabela grouped by key. A Tabela owns copies of its texts, so several languages can be
// held side by side while linhasGerais changes with the next load. The tests look single fields up
// with achar, or walk secoesGeometria and secoesConjuntos, whose numbers are the English ones;
// numerosEsperados adjusts them for the other languages.
enum { PT = 0, IT = 1, EN = 2, ES = 3 };
const int idiomas[] = {PT, IT, EN, ES};

// One row split by the row format: only the first six commas separate fields,
// and the number of commas says which fields the row has.
struct Linha {
    std::string texto;
    std::string chave;
    int numero = 0;
    std::string rotulo;
    // Kept untrimmed, because a blank belongs to the code: " F" and "a " both count as two
    // characters.
    std::string tipo;
    // Both coordinates stay 0 unless the row has five or six commas.
    int x = 0;
    int y = 0;
    std::string dica;  // for a title row: the picture file
    // Stops at six, as lerLinha looks no further; later commas are part of the hint.
    int virgulas = 0;
};

// The text must have at least two commas, which carregar checks before the call; without any,
// pos[0] would not exist. The layout is then chosen by the comma count alone, not by the section's
// key.
Linha lerLinha(const std::string& texto) {
    std::vector<size_t> pos;
    for (size_t i = 0; i < texto.size() && pos.size() < 6; ++i)
        if (texto[i] == ',') pos.push_back(i);
    // Gives the text between commas de and ate, counted from 0. An ate past the last comma, such
    // as 99, means up to the end of the text.
    auto campo = [&](size_t de, size_t ate) {
        return texto.substr(pos[de] + 1, (ate < pos.size() ? pos[ate] : texto.size()) - pos[de] - 1);
    };
    Linha l;
    l.texto = texto;
    l.virgulas = static_cast<int>(pos.size());
    l.chave = maiusculas(aparar(texto.substr(0, pos[0])));
    l.numero = static_cast<int>(lerNumeroInicial(campo(0, 1)));
    l.rotulo = aparar(campo(1, 2));
    // "OPAG,02,Angle , F, Rotation angle." has four commas: number 2, label "Angle", type " F" and
    // hint "Rotation angle.". With only three commas there is no type, and the third field is the
    // hint or the title's picture.
    switch (l.virgulas) {
        case 2: break;
        case 3: l.dica = aparar(campo(2, 99)); break;
        case 4: l.tipo = campo(2, 3); l.dica = aparar(campo(3, 99)); break;
        // A comma inside the hint of a four-comma row also lands here. "CPE,02, P/L/C ,1G, Point,
        // straight line or circle." puts "Point" and "straight line or circle." where x and y are
        // read, so both give 0 and the hint stays empty.
        case 5:
            l.tipo = campo(2, 3);
            l.x = static_cast<int>(lerNumeroInicial(campo(3, 4)));
            l.y = static_cast<int>(lerNumeroInicial(campo(4, 99)));
            break;
        // Given the two-comma minimum, this is the six-comma layout: type, place and a hint that
        // may hold further commas.
        default:
            l.tipo = campo(2, 3);
            l.x = static_cast<int>(lerNumeroInicial(campo(3, 4)));
            l.y = static_cast<int>(lerNumeroInicial(campo(4, 5)));
            l.dica = aparar(campo(5, 99));
    }
    return l;
}

struct Tabela {
    std::map<std::string, std::vector<Linha>> secoes;  // title row first
    std::vector<std::string> ordem;                    // keys in table order
    // A key that comes back after another section starts a second run. secoes alone would not show
    // it, since it merges the rows of both runs under one key.
    std::map<std::string, int> corridas;               // runs per key
};

// idioma has to be set before the load, which picks the table by it. The language stays switched
// after the return, so a test that needs another one calls this again.
Tabela carregar(int valor) {
    idioma = valor;
    carregarComandosPorIdioma();
    Tabela t;
    std::string anterior;
    for (const std::string& texto : linhasGerais) {
        if (texto.empty() || texto[0] == ' ' || texto[0] == '\t') continue;
        // Two commas are the least a key, a number and a label need, and lerLinha relies on them.
        if (std::count(texto.begin(), texto.end(), ',') < 2) continue;
        Linha l = lerLinha(texto);
        // Compares with the previous row only, so keys A, A, B, A give the order A, B, A and two
        // runs of A.
        if (l.chave != anterior) {
            t.ordem.push_back(l.chave);
            ++t.corridas[l.chave];
            anterior = l.chave;
        }
        t.secoes[l.chave].push_back(l);
    }
    return t;
}

// The search starts at index 1, so the title row is never returned. The first match wins, and
// nullptr means that the section or the field is absent. The result points into t, which must
// outlive it.
const Linha* achar(const Tabela& t, const std::string& chave, int numero) {
    auto s = t.secoes.find(chave);
    if (s == t.secoes.end()) return nullptr;
    for (size_t i = 1; i < s->second.size(); ++i)
        if (s->second[i].numero == numero) return &s->second[i];
    return nullptr;
}

// Field numbers in row order, as the English table lists them.
const std::vector<std::pair<std::string, std::vector<int>>> secoesGeometria = {
    {"BMP1", {1, 2}}, {"OPAG", {1, 2}}, {"DXFOUT", {1, 2, 3, 4}}, {"ISOPF", {1, 2}},
    {"DXF3", {1, 2, 3, 4, 5, 6}}, {"DXF4", {1, 2, 3, 4}}, {"DXF5", {1}}, {"ZERO", {1, 2}},
    {"APGEO", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}}, {"REPGEO", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {"DETALHE", {1, 2, 3}}, {"TXT", {1}}, {"PMA", {1, 2, 3}}, {"LMA", {1, 2, 3}},
    {"PPF", {1, 2, 3, 4, 5, 6}}, {"ESPGEO", {1, 2, 3, 4}}, {"PNT", {1, 2, 3}}, {"PP", {1}},
    {"PIN", {1, 2}}, {"PPP", {1, 2}}, {"PPE", {1, 2}}, {"LTT", {1, 2}}, {"LLT", {1, 2}},
    {"LLL", {1, 2}}, {"LTADL", {1, 2, 3, 4}}, {"LTPAL", {1, 2, 3, 4}}, {"LTPD", {1, 2, 3}},
    {"LLD", {1, 2}}, {"LLDPP", {1, 2, 3, 4}}, {"CXYR", {1, 2, 3, 4, 5}}, {"CPE", {1, 2, 3, 4}},
    {"CPR", {1, 2, 3, 4}}, {"CEER", {1, 2, 3, 4}}, {"CEEE", {1, 2, 3}}, {"CCD", {1, 2, 3, 4}},
    {"VAR", {1, 2}}, {"LRR", {1, 2, 3}}, {"LCH", {1, 2, 3}}, {"LLDLD", {1, 2, 3, 4}},
    {"LLDLA", {1, 2, 3, 4}}, {"EXEC", {1, 2, 3, 7, 4, 5, 6}}, {"GEOMETRIA", {1}},
    {"CRIARGRUPO", {1}}, {"CRIARPECA", {1, 2, 3, 4}}, {"MOVEGEO", {1}}, {"REP", {1, 2, 3, 4}},
    {"SE", {1}},
};
// The numbers are compared as a sequence, so sorting a list would break the test: NEST must give
// 4, 1, 2, 3, and CNJREP has 11 between 2 and 3.
const std::vector<std::pair<std::string, std::vector<int>>> secoesConjuntos = {
    {"BANCO0", {1, 2, 3}}, {"BANCO1", {31, 32, 37, 38, 39, 33, 34, 35, 36, 40, 30}},
    {"BANCO2", {1}}, {"BANCO3", {1}}, {"NEST", {4, 1, 2, 3}},
    {"NEST1", {32, 37, 38, 39, 33, 36, 40, 41}}, {"NEST2", {36, 42}},
    {"ATRCNJ", {1, 2, 3, 4, 5, 6, 7}}, {"CNJLIN", {1, 2, 3, 4, 10, 5}},
    {"CNJDLIN", {1, 2, 3, 4, 10, 5}}, {"CNJELIN", {1, 2, 3, 10, 4}},
    {"CNJCIR", {1, 2, 3, 4, 5, 6, 10, 7}}, {"CNJRET", {1, 2, 3, 4, 10, 5}},
    {"CNJMAT", {1, 2, 3, 4, 5, 6, 7, 10, 8}}, {"CNJSUM", {1, 2, 3, 10}},
    {"CNJAPL", {1, 2, 3, 10}}, {"CNJREP", {4, 1, 2, 11, 3, 5, 6, 7}},
    {"CNJESP", {1, 2, 3, 4, 10}}, {"CNJSETOR", {1, 2, 3, 4, 10, 5}},
};

// Sections whose labels sit on a picture in every language.
bool comFiguraPosicionada(const std::string& chave) {
    // A section named here is held to three things: six commas in its field rows, a title picture
    // named after its key, and places that agree between languages as PicturesAndLabelPlaces
    // demands.
    return chave == "CNJLIN" || chave == "CNJDLIN" || chave == "CNJELIN" || chave == "CNJCIR" ||
           chave == "CNJRET" || chave == "CNJMAT";
}

// Field rows with an empty hint: a type "1G" followed by text with one comma.
bool semDica(const std::string& chave, int numero) {
    // The comma in such a text makes five in all, so lerLinha reads the text as coordinates. CPE
    // has this in row 2, CEER in rows 1 and 2, and CEEE in all its fields, hence no number check
    // for it.
    return (chave == "CPE" && numero == 2) || (chave == "CEER" && numero <= 2) || chave == "CEEE";
}

// Takes the list by value, so the shared table stays unchanged. Outside English, DXF4 goes from
// {1, 2, 3, 4} to {1, 2, 3, 4, 5}; the Italian CNJCIR only swaps the last two numbers.
std::vector<int> numerosEsperados(const std::string& chave, std::vector<int> numeros, int lingua) {
    if (chave == "DXF4" && lingua != EN) numeros.push_back(5);
    if (chave == "CNJCIR" && lingua == IT) numeros = {1, 2, 3, 4, 5, 6, 7, 10};
    return numeros;
}

}  // namespace

TEST(LinhasGeometria, SectionsAndRowsFollowTheRowFormatInEveryLanguage) {
    for (int lingua : idiomas) {
        const Tabela t = carregar(lingua);
        // Each group keeps its own order; the table interleaves the groups.
        std::vector<std::vector<std::string>> ordensEsperadas;
        for (const auto* grupo : {&secoesGeometria, &secoesConjuntos}) {
            ordensEsperadas.emplace_back();
            auto& ordemEsperada = ordensEsperadas.back();
            for (const auto& [chave, numerosEn] : *grupo) {
                SCOPED_TRACE(chave + " in language " + std::to_string(lingua));
                // Leaving before the key is added to ordemEsperada matters: otherwise the order
                // check below would wait for a section that Spanish does not have.
                if (chave == "NEST2" && lingua == ES) {
                    EXPECT_EQ(t.secoes.count(chave), 0u);
                    continue;
                }
                ordemEsperada.push_back(chave);
                // Stops the test here, because at() below would throw on a missing key.
                ASSERT_EQ(t.secoes.count(chave), 1u);
                EXPECT_EQ(t.corridas.at(chave), 1);
                const std::vector<Linha>& linhas = t.secoes.at(chave);

                const Linha& titulo = linhas[0];
                EXPECT_EQ(titulo.numero, 0);
                EXPECT_FALSE(titulo.rotulo.empty());
                EXPECT_LE(titulo.virgulas, 3) << titulo.texto;

                std::vector<int> numeros;
                for (size_t i = 1; i < linhas.size(); ++i) {
                    const Linha& l = linhas[i];
                    SCOPED_TRACE(l.texto);
                    numeros.push_back(l.numero);
                    EXPECT_GT(l.numero, 0);
                    EXPECT_FALSE(l.rotulo.empty());
                    // The type is two characters long or begins with " *", as in " *BANCO1".
                    // Searching backwards from position 0 can match only at the start.
                    EXPECT_TRUE(l.tipo.size() == 2 || l.tipo.rfind(" *", 0) == 0);
                    if (semDica(chave, l.numero)) {
                        EXPECT_EQ(l.virgulas, 5);
                        EXPECT_EQ(l.tipo, "1G");
                        EXPECT_EQ(l.dica, "");
                        EXPECT_EQ(l.x, 0);
                        EXPECT_EQ(l.y, 0);
                    } else {
                        EXPECT_EQ(l.virgulas, comFiguraPosicionada(chave) ? 6 : 4);
                        EXPECT_FALSE(l.dica.empty());
                    }
                }
                EXPECT_EQ(numeros, numerosEsperados(chave, numerosEn, lingua));
            }
        }
        // The sections come in table order (other groups' sections in between).
        for (const auto& ordemEsperada : ordensEsperadas) {
            // Matches the expected keys as a subsequence: proxima moves on only at the key it
            // waits for, so foreign sections are passed over. A key that comes too early is
            // missed, and proxima then ends below the expected size.
            size_t proxima = 0;
            for (const std::string& chave : t.ordem)
                if (proxima < ordemEsperada.size() && chave == ordemEsperada[proxima]) ++proxima;
            EXPECT_EQ(proxima, ordemEsperada.size()) << "language " << lingua;
        }
    }
}

TEST(LinhasGeometria, TypeCodesAreVerbatimAndAlikeInEveryLanguage) {
    struct Caso {
        const char* chave;
        int numero;
        const char* tipo;
    };
    const Caso casos[] = {
        {"BMP1", 1, "14"},   {"BMP1", 2, "1I"},        {"OPAG", 2, " F"},     {"DXFOUT", 1, " w"},
        {"DXFOUT", 2, "  "}, {"DXFOUT", 3, " g"},      {"ISOPF", 1, "15"},    {"DXF4", 1, "13"},
        {"DXF4", 2, "a "},   {"DXF4", 3, "a "},        {"DXF5", 1, "1h"},     {"APGEO", 3, " E"},
        {"REPGEO", 4, " I"}, {"DETALHE", 1, "1c"},     {"TXT", 1, " @"},      {"LMA", 3, " l"},
        {"ESPGEO", 1, " Q"}, {"PNT", 3, " p"},         {"PP", 1, "1p"},       {"PIN", 1, "1i"},
        {"LTT", 1, "1T"},    {"LLD", 1, "1l"},         {"CPE", 2, "1G"},      {"SE", 1, "1F"},
        {"EXEC", 1, "11"},   {"CRIARGRUPO", 1, "1H"},  {"REP", 1, "1v"},      {"BANCO0", 2, "1@"},
        {"BANCO2", 1, "1g"}, {"BANCO3", 1, "1E"},      {"NEST", 4, "1W"},     {"NEST", 1, "1w"},
        {"NEST", 3, " *BANCO1"}, {"ATRCNJ", 1, "1C"},  {"ATRCNJ", 5, " k"},   {"CNJCIR", 4, "AF"},
        {"CNJCIR", 5, "AF"}, {"CNJSUM", 1, "AE"},      {"CNJSUM", 3, "AF"},   {"CNJREP", 2, " P"},
    };
    const Tabela en = carregar(EN);
    for (int lingua : idiomas) {
        const Tabela t = carregar(lingua);
        for (const Caso& c : casos) {
            const Linha* l = achar(t, c.chave, c.numero);
            ASSERT_NE(l, nullptr) << c.chave << " " << c.numero << " language " << lingua;
            EXPECT_EQ(l->tipo, c.tipo) << l->texto;
        }
        // Every field has the English type, save the Portuguese move/apply choice.
        for (const auto* grupo : {&secoesGeometria, &secoesConjuntos}) {
            for (const auto& [chave, numeros] : *grupo) {
                if (!t.secoes.count(chave)) continue;
                for (int n : numeros) {
                    // Portuguese has a blank and a backslash here, where the others have two
                    // blanks; LanguageDifferences checks both.
                    if (chave == "NEST1" && n == 41 && lingua == PT) continue;
                    const Linha* l = achar(t, chave, n);
                    ASSERT_NE(l, nullptr) << chave << " " << n;
                    // The numbers walked are the English ones, so DXF4 row 5 of the other
                    // languages has no partner and is not compared.
                    EXPECT_EQ(l->tipo, achar(en, chave, n)->tipo) << l->texto;
                }
            }
        }
    }
}

TEST(LinhasGeometria, RowsQuotedAsExamplesStandVerbatim) {
    const Tabela en = carregar(EN);
    EXPECT_EQ(achar(en, "OPAG", 2)->texto, "OPAG,02,Angle , F, Rotation angle.");
    const Linha* cpe = achar(en, "CPE", 2);
    EXPECT_EQ(cpe->texto, "CPE,02, P/L/C ,1G, Point, straight line or circle.");
    EXPECT_EQ(cpe->virgulas, 5);
    EXPECT_EQ(cpe->rotulo, "P/L/C");

    const Tabela pt = carregar(PT);
    const Linha& titulo = pt.secoes.at("CNJLIN")[0];
    EXPECT_EQ(titulo.texto, "CNJLIN,00,Conjunto linear , cnjlin.wmf");
    EXPECT_EQ(titulo.rotulo, "Conjunto linear");
    EXPECT_EQ(titulo.dica, "cnjlin.wmf");

    // Texts the English table carries in Portuguese, and its own spellings.
    EXPECT_EQ(en.secoes.at("CRIARPECA")[0].rotulo, "Selecionar geometria");
    EXPECT_EQ(achar(en, "NEST1", 32)->dica, "Ângulo de rotação.");
    // Both inner blanks are expected, since only the ends of a label are trimmed.
    EXPECT_EQ(achar(en, "NEST1", 39)->rotulo, "Y  step");
    EXPECT_EQ(achar(en, "CNJREP", 7)->dica, "'Y' Increment  for set repeat.");
    EXPECT_EQ(en.secoes.at("CNJRET")[0].rotulo, "Retangular set");
}

TEST(LinhasGeometria, PicturesAndLabelPlaces) {
    // Indexed by the language constants 0 to 3. All four tables are kept because the last part
    // compares them with each other.
    Tabela t[4];
    for (int lingua : idiomas) t[lingua] = carregar(lingua);
    for (int lingua : idiomas) {
        SCOPED_TRACE("language " + std::to_string(lingua));
        const bool itEs = lingua == IT || lingua == ES;
        for (const auto* grupo : {&secoesGeometria, &secoesConjuntos}) {
            for (const auto& par : *grupo) {
                const std::string& chave = par.first;
                if (!t[lingua].secoes.count(chave)) continue;
                // Stays empty where the title must name no picture.
                std::string figura;
                if (comFiguraPosicionada(chave)) {
                    // CNJLIN becomes "cnjlin.wmf". The two bitmap names below are compared in
                    // exactly the letter case given.
                    std::string minusculas = chave;
                    for (char& c : minusculas) c = static_cast<char>(std::tolower(c));
                    figura = minusculas + ".wmf";
                } else if (chave == "CNJAPL" && itEs) {
                    figura = "CNJAPL.BMP";
                } else if (chave == "CNJREP" && itEs) {
                    figura = "cnjrep.bmp";
                }
                EXPECT_EQ(t[lingua].secoes.at(chave)[0].dica, figura) << chave;
            }
        }
        // CNJLIN places its labels where the picture shows them; 2 and 10 stay off it.
        const std::map<int, std::pair<int, int>> lugares = {
            {1, {35, 97}}, {2, {0, 0}}, {3, {160, 103}}, {4, {162, 39}}, {10, {0, 0}}, {5, {192, 40}}};
        for (const auto& [n, xy] : lugares) {
            const Linha* l = achar(t[lingua], "CNJLIN", n);
            EXPECT_EQ(std::make_pair(l->x, l->y), xy) << l->texto;
        }
        // No label of a section without a placed picture has a place.
        for (const auto* grupo : {&secoesGeometria, &secoesConjuntos})
            for (const auto& par : *grupo)
                if (!comFiguraPosicionada(par.first) && t[lingua].secoes.count(par.first))
                    for (const Linha& l : t[lingua].secoes.at(par.first)) {
                        // Rows of up to four commas keep the default 0, so this catches a row
                        // whose extra commas would give it a place.
                        EXPECT_EQ(l.x, 0) << l.texto;
                        EXPECT_EQ(l.y, 0) << l.texto;
                    }
    }
    // Places: alike in every language, except CNJDLIN and CNJRET, whose Italian
    // and Spanish pictures put the labels elsewhere.
    for (const auto& par : secoesConjuntos) {
        const std::string& chave = par.first;
        if (!comFiguraPosicionada(chave)) continue;
        const bool outrosLugares = chave == "CNJDLIN" || chave == "CNJRET";
        bool algumDiferente = false;
        for (int n : par.second) {
            const Linha* pt = achar(t[PT], chave, n);
            const Linha* it = achar(t[IT], chave, n);
            const Linha* en = achar(t[EN], chave, n);
            const Linha* es = achar(t[ES], chave, n);
            // With Portuguese equal to English and Italian equal to Spanish, comparing one of each
            // pair below covers all four.
            EXPECT_EQ(std::make_pair(pt->x, pt->y), std::make_pair(en->x, en->y)) << en->texto;
            EXPECT_EQ(std::make_pair(it->x, it->y), std::make_pair(es->x, es->y)) << es->texto;
            if (std::make_pair(pt->x, pt->y) != std::make_pair(it->x, it->y)) algumDiferente = true;
        }
        // Works in both directions: at least one label must differ in CNJDLIN and CNJRET, and none
        // may differ in the other four sections.
        EXPECT_EQ(algumDiferente, outrosLugares) << chave;
    }
}

TEST(LinhasGeometria, LanguageDifferences) {
    const Tabela pt = carregar(PT), it = carregar(IT), en = carregar(EN), es = carregar(ES);

    // Portuguese: move or apply the part, a choice of two texts.
    const Linha* mover = achar(pt, "NEST1", 41);
    EXPECT_EQ(mover->rotulo, "Mover\\Aplicar");
    // In the table this is a blank and one backslash, the same character that parts the two texts
    // of the label.
    EXPECT_EQ(mover->tipo, " \\");
    for (const Tabela* t : {&it, &en, &es}) EXPECT_EQ(achar(*t, "NEST1", 41)->tipo, "  ");
    EXPECT_EQ(achar(en, "NEST1", 41)->rotulo, "Ret. nesting");

    // Spanish has no automatic nesting dialog; the others do.
    EXPECT_EQ(es.secoes.count("NEST2"), 0u);
    // Three rows are the title and fields 36 and 42.
    for (const Tabela* t : {&pt, &it, &en}) EXPECT_EQ(t->secoes.at("NEST2").size(), 3u);

    // English has no "store as profile" field of the DXF/DWG reading.
    EXPECT_EQ(achar(en, "DXF4", 5), nullptr);
    EXPECT_EQ(achar(pt, "DXF4", 5)->rotulo, "Gerar perfil");
    EXPECT_EQ(achar(pt, "DXF4", 5)->dica, "Guardar geometria como perfil.");
    // The title and five fields; English, with four fields, has five rows.
    for (const Tabela* t : {&pt, &it, &es}) EXPECT_EQ(t->secoes.at("DXF4").size(), 6u);
    EXPECT_EQ(en.secoes.at("DXF4").size(), 5u);

    // Italian lists "Remove points" before "Attrib." in the circular set.
    EXPECT_EQ(it.secoes.at("CNJCIR")[7].numero, 7);
    EXPECT_EQ(it.secoes.at("CNJCIR")[8].numero, 10);
    EXPECT_EQ(pt.secoes.at("CNJCIR")[7].numero, 10);

    // Apart from these, the sections have as many rows in every language.
    for (const auto* grupo : {&secoesGeometria, &secoesConjuntos})
        for (const auto& par : *grupo) {
            const std::string& chave = par.first;
            // DXF4 is a row shorter in English, and NEST2 is absent in Spanish, where at() would
            // throw. CNJCIR can stay in, since only its order differs.
            if (chave == "DXF4" || chave == "NEST2") continue;
            const size_t n = en.secoes.at(chave).size();
            EXPECT_EQ(pt.secoes.at(chave).size(), n) << chave;
            EXPECT_EQ(it.secoes.at(chave).size(), n) << chave;
            EXPECT_EQ(es.secoes.at(chave).size(), n) << chave;
        }
}

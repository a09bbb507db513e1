// The profile-parameter and standard-shape sections of the general row table
// in the four languages: well-formed rows, one layout in every language save
// the stated differences, spot texts, pictures, groups and label places.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "windows/app/main/tabela_comandos.h"
#include "texts/ini_sistema.h"
#include "texts/listas.h"

namespace {

// Checks the row sections of 38 command keys in language indexes 0 to 3, with language 2, English,
// as the yardstick. One test splits the raw lines in linhasGerais; the rest call secoesDoIdioma,
// which sets the global idioma, rebuilds tabelaComandos and returns copies of the sections under
// their keys, and then reach entries by number or position. The copies matter: each rebuild works
// on the same global table, so two languages can be compared only because the first was copied
// out.
const std::vector<std::string> chavesPerfis = {
    "PFSINC", "PFSTOP", "DOISPF1", "DOISPF2", "PFANG", "PFPFI", "PFESC", "PFALI", "PFOFF", "EPF",
    "MPE", "CONCPF", "ATRPF", "PFCH", "PFSUM", "PFRET", "PFRET2", "PARAB", "HIPER", "PFCIR",
    "PFOBL", "ELIPSE", "POLIGONO", "PFCHAV", "MEIALUA", "SETOR", "OBLCIR", "PFCATI", "PFCATT", "PFCATL",
    "ESPIRAL", "PFCAME", "TSINT", "CCT", "PFTXT", "PFREP", "CIL", "HACH"};

// The standard shapes, each with its "do not generate PF" tick box 20.
const std::vector<std::string> formasPadrao = {
    "PFRET", "PFRET2", "PARAB", "HIPER", "PFCIR", "PFOBL", "ELIPSE", "POLIGONO", "PFCHAV", "MEIALUA",
    "SETOR", "OBLCIR", "PFCATI", "PFCATT", "PFCATL", "ESPIRAL", "PFCAME", "TSINT", "CCT", "PFTXT"};

const int idiomas[] = {0, 1, 2, 3};

// The language must be set before the rebuild, which takes it from the global. Position 0 counts
// as not found. A missing key is reported without stopping and left out of the map, so a later
// at() on it throws.
std::map<std::string, SecaoComandos> secoesDoIdioma(int valor) {
    idioma = valor;
    montarTabelaComandos();
    std::map<std::string, SecaoComandos> secoes;
    for (const std::string& chave : chavesPerfis) {
        const int32_t s = localizarTabelaParametros(chave);
        EXPECT_GT(s, 0) << chave << " idioma " << valor;
        if (s > 0) secoes[chave] = tabelaComandos.secoes[static_cast<size_t>(s)];
    }
    return secoes;
}

// Returns a reference into the section passed in, so that section must outlive the result. A
// number that is not found gives a static empty entry. Position 0, the section's own heading, is
// refused too, so callers read itens[0] for it.
const ItemSecao& item(const SecaoComandos& secao, int numero) {
    static const ItemSecao nenhum{};
    const int32_t p = posicaoDoNumero(secao, numero);
    return p > 0 ? secao.itens[static_cast<size_t>(p)] : nenhum;
}

// Folds byte by byte, so an accented letter held in several bytes is not folded. The unsigned char
// parameter keeps such bytes from reaching tolower as negative values, which is undefined.
std::string minusculas(std::string texto) {
    std::transform(texto.begin(), texto.end(), texto.begin(), [](unsigned char c) { return std::tolower(c); });
    return texto;
}

// The empty test is needed because all_of is true on an empty range. A sign or a blank also makes
// the answer false.
bool soDigitos(const std::string& texto) {
    return !texto.empty() && std::all_of(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; });
}

TEST(LinhasPerfis, RowsParseAsWritten) {
    // A hint with a comma in a row without places would be cut short; places
    // must be plain numbers so that no translated text lands in them.
    size_t contagemIngles = 0;
    // English comes first because its count is what the other languages are compared with; in
    // another order they would be compared with 0.
    for (int valor : {2, 0, 1, 3}) {
        idioma = valor;
        carregarComandosPorIdioma();
        size_t nossas = 0;
        for (const std::string& linha : linhasGerais) {
            const std::string chave = linha.substr(0, linha.find(','));
            if (std::find(chavesPerfis.begin(), chavesPerfis.end(), chave) == chavesPerfis.end()) continue;
            ++nossas;
            std::vector<std::string> campos;
            size_t de = 0;
            // Empty fields are kept: "a,b,,c" gives four fields from three commas. The text after
            // the last comma is added below, so there is one field more than commas.
            for (size_t c; (c = linha.find(',', de)) != std::string::npos; de = c + 1) campos.push_back(linha.substr(de, c - de));
            campos.push_back(linha.substr(de));
            const size_t virgulas = campos.size() - 1;
            // Five commas mean a four-comma row whose hint holds a comma. Two commas in such a
            // hint make six, which passes here but fails below, where fields 4 and 5 must be
            // digits.
            EXPECT_TRUE(virgulas == 2 || virgulas == 3 || virgulas == 4 || virgulas >= 6) << linha;
            if (virgulas >= 6) {
                EXPECT_TRUE(soDigitos(campos[4]) && soDigitos(campos[5])) << linha;
            }
            // The type code is two characters wide, blanks included, as in "A " or "aF".
            if (virgulas >= 4) EXPECT_EQ(campos[3].size(), 2u) << linha;
        }
        if (valor == 2) contagemIngles = nossas;
        EXPECT_EQ(nossas, contagemIngles) << "idioma " << valor;
    }
    // Adding or removing a row of these keys changes this total, and the four languages must
    // change together.
    EXPECT_EQ(contagemIngles, 258u);
    linhasGerais.clear();
}

TEST(LinhasPerfis, OneLayoutInEveryLanguage) {
    const auto ingles = secoesDoIdioma(2);
    for (int valor : {0, 1, 3}) {
        const auto outro = secoesDoIdioma(valor);
        for (const std::string& chave : chavesPerfis) {
            const SecaoComandos& a = ingles.at(chave);
            const SecaoComandos& b = outro.at(chave);
            // Stops the test on a mismatch, since the loop below indexes both sections with one
            // count.
            ASSERT_EQ(a.numItens(), b.numItens()) << chave << " idioma " << valor;
            bool lugaresIguais = true;
            // Runs from 0 to numItens() inclusive: the heading sits at 0 and is not counted. It
            // alone may have an empty hint.
            for (int32_t i = 0; i <= a.numItens(); ++i) {
                EXPECT_EQ(a.itens[i].indice, b.itens[i].indice) << chave << " " << i;
                EXPECT_EQ(a.itens[i].tipo, b.itens[i].tipo) << chave << " " << i;
                EXPECT_FALSE(b.itens[i].rotulo.empty()) << chave << " " << i;
                EXPECT_FALSE(b.itens[i].dica.empty() && i > 0) << chave << " " << i;
                lugaresIguais = lugaresIguais && a.itens[i].xFigura == b.itens[i].xFigura &&
                                a.itens[i].yFigura == b.itens[i].yFigura;
            }
            // The Italian and Spanish double-profile pictures carry their labels elsewhere.
            const bool outrosLugares = (chave == "DOISPF1" || chave == "DOISPF2") && (valor == 1 || valor == 3);
            // Works both ways: DOISPF1 in language 1 must differ from English in at least one
            // place, while in language 0 all its places must match.
            EXPECT_EQ(lugaresIguais, !outrosLugares) << chave << " idioma " << valor;
            if (chave != "ELIPSE" && chave != "PARAB") EXPECT_EQ(a.figura, b.figura) << chave;
        }
    }
}

TEST(LinhasPerfis, SpotTextsPerLanguage) {
    struct Caso {
        int idioma;
        const char* chave;
        int numero;
        const char* rotulo;
        const char* dica;
    };
    // Number 0 stands for the heading, whose hint is not compared. Texts must match exactly, down
    // to the two blanks in "Synchronize  2 PF". The doubled backslash is one character in the text
    // and parts two alternatives.
    const Caso casos[] = {
        {2, "PFSINC", 0, "Synchronize  2 PF", ""},
        {2, "DOISPF1", 0, "Create double PF", ""},
        {2, "DOISPF2", 4, "By elements", "By points."},
        {2, "EPF", 10, "interna", "Internal entry."},
        {2, "PARAB", 20, "Do not generate PF", "Generate geometrical elements ."},
        {2, "PFRET", 20, "Do not generate PF", "Generate geometrical elements."},
        {2, "ESPIRAL", 4, "End sngle", "End angle."},
        {2, "PFESC", 5, "Arrow", "Arrow size to scale the circles (default = 0.05)"},
        {2, "POLIGONO", 6, "Inscribed\\Circumscribed", "Inscribed polygon (default)\\Circumscribed polygon."},
        {2, "PFTXT", 7, "P/L/C/PF", "Application point, straight line or arc."},
        {0, "EPF", 1, "Gota", "Entrada em gota."},
        {0, "PFRET", 6, "Chanfro", "Chanfro dos cantos."},
        {0, "PFTXT", 7, "P/L/C/PF", "Ponto de aplicação, reta ou arco."},
        {0, "POLIGONO", 6, "Inscrito\\Circunscrito", "Polígono inscrito (padrão)\\Polígono circunscrito."},
        {1, "EPF", 1, "Goccia", "Entrata a goccia."},
        {1, "HACH", 0, "Tratteggio", ""},
        {1, "PFTXT", 7, "P/L/C/PF", "Punto di applicazione, retta o arco."},
        {1, "CIL", 3, "Angolo di orientamento", "Angolo di orientamento del foro (orizzontale)."},
        {3, "EPF", 2, "Media gota", "Entrada en media gota."},
        {3, "PFCHAV", 0, "Chavetero", ""},
        {3, "PFTXT", 7, "P/L/C/PF", "Punto de aplicación, recta o arco."},
        {3, "ELIPSE", 21, "Arcos por cuadrante", "Número de arcos por cuadrante."},
    };
    for (int valor : idiomas) {
        const auto secoes = secoesDoIdioma(valor);
        for (const Caso& caso : casos) {
            if (caso.idioma != valor) continue;
            const SecaoComandos& secao = secoes.at(caso.chave);
            const ItemSecao& i = caso.numero == 0 ? secao.itens[0] : item(secao, caso.numero);
            EXPECT_EQ(i.rotulo, caso.rotulo) << caso.chave << " " << caso.numero << " idioma " << valor;
            if (caso.numero != 0) EXPECT_EQ(i.dica, caso.dica) << caso.chave << " " << caso.numero;
        }
    }
}

TEST(LinhasPerfis, PicturesDifferWhereTheLanguagesDo) {
    for (int valor : idiomas) {
        const auto secoes = secoesDoIdioma(valor);
        EXPECT_EQ(secoes.at("DOISPF1").figura, "pxy.wmf");
        EXPECT_EQ(secoes.at("DOISPF2").figura, "puv.wmf");
        EXPECT_EQ(secoes.at("PFRET").figura, "pfret1.wmf");
        EXPECT_EQ(secoes.at("EPF").figura, "");
        // English is matched exactly; the other languages may write the same file name in
        // different case.
        if (valor == 2) EXPECT_EQ(secoes.at("ELIPSE").figura, "Ellipse.wmf");
        else EXPECT_EQ(minusculas(secoes.at("ELIPSE").figura), "elipse.wmf") << valor;
        if (valor == 3) EXPECT_EQ(secoes.at("PARAB").figura, "PARÁBOLA.WMF");
        else EXPECT_EQ(minusculas(secoes.at("PARAB").figura), "parabola.wmf") << valor;
    }
}

TEST(LinhasPerfis, GroupsPlacesAndTickBoxes) {
    for (int valor : idiomas) {
        const auto secoes = secoesDoIdioma(valor);

        // EPF: drop, half drop, straight line and arc form the one required group;
        // internal and external exclude each other; fields in the dialog's order.
        const SecaoComandos& epf = secoes.at("EPF");
        std::vector<int> ordem;
        for (int32_t i = 1; i <= epf.numItens(); ++i) {
            const ItemSecao& it = epf.itens[i];
            ordem.push_back(it.indice);
            const bool grupoA = it.indice >= 1 && it.indice <= 4;
            const bool grupoB = it.indice == 10 || it.indice == 11;
            // Compares two truths, so a grouped type on an entry outside the group fails as well
            // as a missing one inside it.
            EXPECT_EQ(it.tipo == "A ", grupoA) << it.indice;
            EXPECT_EQ(it.tipo == "b ", grupoB) << it.indice;
        }
        // Position and number part ways after 5: number 18 is at position 6 and number 6 at
        // position 7. Entries must therefore be looked up by number.
        EXPECT_EQ(ordem, (std::vector<int>{1, 2, 3, 4, 5, 18, 6, 19, 7, 8, 9, 10, 11, 20}));
        EXPECT_EQ(item(epf, 1).xFigura, 62);
        EXPECT_EQ(item(epf, 1).yFigura, 43);

        // PFRET label places; 6 and 20 are not placed.
        const SecaoComandos& ret = secoes.at("PFRET");
        // Each row is number, x, y; an entry without a place reads 0, 0.
        const int lugares[][3] = {{1, 100, 35}, {2, 192, 57}, {3, 158, 127}, {4, 74, 176}, {5, 217, 119}, {6, 0, 0}, {20, 0, 0}};
        for (const auto& l : lugares) {
            EXPECT_EQ(item(ret, l[0]).xFigura, l[1]) << l[0] << " idioma " << valor;
            EXPECT_EQ(item(ret, l[0]).yFigura, l[2]) << l[0] << " idioma " << valor;
        }
        EXPECT_EQ(item(ret, 5).tipo, "aF");
        EXPECT_EQ(item(ret, 6).tipo, "aF");

        // The double profiles: one of point-to-point and by-elements is required.
        for (const char* chave : {"DOISPF1", "DOISPF2"}) {
            EXPECT_EQ(item(secoes.at(chave), 3).tipo, "A ");
            EXPECT_EQ(item(secoes.at(chave), 4).tipo, "A ");
            // Just a lower bound, because these places are not the same in the four languages.
            EXPECT_GE(item(secoes.at(chave), 1).xFigura, 1) << chave;
        }

        for (const std::string& chave : formasPadrao) {
            const SecaoComandos& s = secoes.at(chave);
            // Asserted first because item would hand back its empty entry for a missing box.
            ASSERT_GT(posicaoDoNumero(s, 20), 0) << chave << " idioma " << valor;
            EXPECT_EQ(item(s, 20).tipo, "  ") << chave;
        }
        EXPECT_EQ(item(secoes.at("POLIGONO"), 6).tipo, " \\");
        EXPECT_EQ(item(secoes.at("HACH"), 6).tipo, "1#");
    }
}

}  // namespace

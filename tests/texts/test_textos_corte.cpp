// The cutting tables of the four languages: numbered messages (machine-file
// labels, decimal numbers) and the cutting row table (sizes, sections, types).
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "texts/ini_sistema.h"
#include "texts/listas.h"
#include "texts/texto.h"
#include "texts/codigo_mensagem.h"

namespace {

// The values double as indexes: potencia, materiais and rotulos below are read as [valor], so
// their columns run Portuguese, Italian, English, Spanish. A new code here needs a new entry in
// those arrays too.
const int idiomas[] = {0, 1, 2, 3};

// Loads one language's messages into the two global lists. Both are emptied first, so the counts
// checked afterwards are those of this load alone, whatever an earlier test left. The global
// idioma keeps the chosen value after the return.
void carregarMensagensCorte(int valor) {
    numerosMensagensCorte.clear();
    textosMensagensCorte.clear();
    idioma = valor;
    carregarMensagensCortePorIdioma();
}

// One row split by the row format: only the first six commas separate fields.
struct Linha {
    // The type is kept exactly as the row has it, blanks included, while the key, label and hint
    // are trimmed.
    std::string chave, rotulo, tipo, dica;
    int numero = 0, x = 0, y = 0;
    // The separators found, from 0 to 6. Commas beyond the sixth belong to the last field and are
    // not counted.
    int virgulas = 0;
};

// Splits a row and lets the number of separators decide what the later fields mean. For example
// "REPRET,00,Cut rect. PF,CPFRet.gif" has three, which gives key REPRET, number 0, label "Cut
// rect. PF" and hint "CPFRet.gif", with an empty type and place 0, 0.
Linha lerLinha(const std::string& texto) {
    std::vector<std::string> campos;
    size_t ini = 0;
    // Stops after six fields, so the text behind the sixth comma is taken as one piece below. That
    // is how a hint may hold commas of its own.
    while (campos.size() < 6) {
        const size_t p = texto.find(',', ini);
        if (p == std::string::npos) break;
        campos.push_back(texto.substr(ini, p - ini));
        ini = p + 1;
    }
    // Whatever follows the last separator is a field as well. This push also means campos[0]
    // exists for an empty row, which then counts zero separators.
    campos.push_back(texto.substr(ini));
    Linha l;
    l.virgulas = static_cast<int>(campos.size()) - 1;
    // The key is put in capitals so that sections can be looked up by an exact comparison,
    // whatever the case used in the table.
    l.chave = maiusculas(aparar(campos[0]));
    if (campos.size() > 1) l.numero = static_cast<int>(lerNumeroInicial(campos[1]));
    if (campos.size() > 2) l.rotulo = aparar(campos[2]);
    // The fourth field is a hint when the row has three separators, but a type when it has four or
    // more. A row that gains a place without a hint has five, and the sixth adds the hint.
    switch (l.virgulas) {
        case 3: l.dica = aparar(campos[3]); break;
        case 4: l.tipo = campos[3]; l.dica = aparar(campos[4]); break;
        case 5:
        case 6:
            // Not trimmed: blanks are part of a type, as in " p", "A " or the two blanks of CORTAR
            // row 12, and trimming would make different types look alike.
            l.tipo = campos[3];
            l.x = static_cast<int>(lerNumeroInicial(campos[4]));
            l.y = static_cast<int>(lerNumeroInicial(campos[5]));
            if (l.virgulas == 6) l.dica = aparar(campos[6]);
            break;
        // With two separators or fewer the row has no type, hint or place, and the defaults of
        // Linha stand.
        default: break;
    }
    return l;
}

// A run of neighbouring rows with the same key. Code that wants the section's own rows starts at
// index 1, past the title.
struct Secao {
    std::string chave;
    std::vector<Linha> linhas;  // title row first
};

// Rebuilds the global linhasCorte for a language and groups it into sections. The rows are copied
// into the result, so it stays valid after another language is loaded, while linhasCorte itself
// holds the language loaded last.
std::vector<Secao> carregarSecoesCorte(int valor) {
    idioma = valor;
    carregarComandosCortePorIdioma();
    std::vector<Secao> secoes;
    for (const std::string& texto : linhasCorte) {
        const Linha l = lerLinha(texto);
        // A row is compared with the last section alone. A key that comes back after another
        // section therefore opens a second entry instead of joining the first, and the section
        // order test would show it as a repeated name.
        if (secoes.empty() || secoes.back().chave != l.chave) secoes.push_back({l.chave, {}});
        secoes.back().linhas.push_back(l);
    }
    return secoes;
}

// The result points into the vector passed in, so callers keep that vector in a local variable. It
// is null when the key is missing, and several tests use it unchecked for sections that the order
// test requires.
const Secao* achar(const std::vector<Secao>& secoes, const std::string& chave) {
    for (const Secao& s : secoes)
        if (s.chave == chave) return &s;
    return nullptr;
}

// Finds the first row with this number, leaving out the title, whose number is 0. Asking for 0
// therefore gives the section's first separator, not its title.
const Linha* acharLinha(const Secao& s, int numero) {
    for (size_t i = 1; i < s.linhas.size(); ++i)
        if (s.linhas[i].numero == numero) return &s.linhas[i];
    return nullptr;
}

// The numbers in table order with repeats kept, so comparing two results checks order and
// separators as well as content.
std::vector<int> numeros(const Secao& s) {
    std::vector<int> v;
    for (size_t i = 1; i < s.linhas.size(); ++i) v.push_back(s.linhas[i].numero);
    return v;
}

}  // namespace

// English serves as the reference: its list is checked for size, order and ends, and then the
// other languages need only equal it.
TEST(MensagensCorte, EveryLanguageHoldsTheSameNumbersInAscendingOrder) {
    carregarMensagensCorte(2);
    const std::vector<CodigoMensagem> ingles = numerosMensagensCorte;
    ASSERT_EQ(ingles.size(), 168u);
    // Strictly less, so a number entered twice fails as well as one out of place.
    for (size_t i = 1; i < ingles.size(); ++i) EXPECT_LT(ingles[i - 1], ingles[i]) << i;
    EXPECT_EQ(ingles.front(), 1);
    EXPECT_EQ(ingles.back(), 601);
    for (int valor : idiomas) {
        carregarMensagensCorte(valor);
        EXPECT_EQ(numMensagensCorte(), 168) << valor;
        EXPECT_EQ(numerosMensagensCorte, ingles) << valor;
        for (const std::string& texto : textosMensagensCorte) {
            EXPECT_FALSE(texto.empty()) << valor;
            EXPECT_EQ(texto, aparar(texto)) << valor;
        }
    }
}

TEST(MensagensCorte, SpotTextsPerLanguage) {
    struct Caso {
        int idioma;
        // A plain integer stands for a whole number, while CodigoMensagem{353, 2} is the decimal
        // number 353.2, a message separate from 353.
        CodigoMensagem numero;
        const char* texto;
    };
    const Caso casos[] = {
        {2, 1, "Syntax error."},
        {2, 99, "Two profiles to be cut with offset impossible. Offset will be ignored."},
        {2, 353, "Profiles not cut:"},
        {2, CodigoMensagem{353, 2}, "in the sheet's margin"},
        {2, CodigoMensagem{353, 5}, "the part round it is not cut"},
        {2, 354, "Entry point would cut through the part; the default entry is used:"},
        {2, 355, "Lead too long for the contour; cut without a lead:"},
        {2, 361, "Islands are not considered: a pocket would cut away the profile inside it or over it:"},
        {2, 362, "The lead-in does not fit inside the pocket's innermost pass; the pocket is entered without it:"},
        {2, 351, "Cut."},
        {2, 411, "OXICUT"},
        {2, 601, "Blank leftover non exixtent."},
        {0, 3, "Faltam parâmetros."},
        {0, 125, "Não foi definida nenhum PADRÃO"},
        {0, 202, "Furo interno  maior que diâmetro da cabeça"},
        {0, 351, "Corte"},
        {0, 353, "Perfis não cortados:"},
        {0, CodigoMensagem{353, 3}, "a largura de corte não deixa caminho em volta dele"},
        {0, 354, "O ponto de entrada cortaria através da peça; usa-se a entrada padrão:"},
        {0, 355, "Entrada longa demais para o contorno; corta-se sem entrada:"},
        {0, 413, "JATO D'ÁGUA"},
        {0, 420, "Usar sobra de chapa"},
        {0, 440, "Qd"},
        {1, 1, "Errore di sintassi."},
        {1, 353, "Profili non tagliati:"},
        {1, CodigoMensagem{353, 1}, "fuori dalla lamiera"},
        {1, 354, "Il punto di entrata taglierebbe attraverso il pezzo; si usa l'entrata predefinita:"},
        {1, 355, "Entrata troppo lunga per il contorno; si taglia senza entrata:"},
        {1, 410, "LASER"},
        {3, 1, "Error de sintaxis."},
        {3, 353, "Perfiles no cortados:"},
        {3, CodigoMensagem{353, 4}, "no tiene elementos"},
        {3, 354, "El punto de entrada cortaría a través de la pieza; se usa la entrada por defecto:"},
        {3, 355, "Entrada demasiado larga para el contorno; se corta sin entrada:"},
        {3, 412, "PLASMA"},
    };
    // The language is the outer loop, so each table is loaded once and the cases of the others are
    // passed over.
    for (int valor : idiomas) {
        carregarMensagensCorte(valor);
        for (const Caso& c : casos)
            if (c.idioma == valor) EXPECT_EQ(obterMensagemCorte(c.numero), c.texto) << valor << " " << c.numero;
    }
}

TEST(MensagensCorte, DecimalNumbersAndGaps) {
    const char* potencia[] = {"Pot.", "Potenza", "Power", "Potencia"};
    const char* materiais[] = {"N. Mat.:", "N.Mat.:", "N.Mat.:", "N mat:"};
    for (int valor : idiomas) {
        carregarMensagensCorte(valor);
        EXPECT_EQ(obterMensagemCorte(CodigoMensagem{433, 2}), potencia[valor]) << valor;
        EXPECT_EQ(obterMensagemCorte(CodigoMensagem{529, 1}), materiais[valor]) << valor;
        EXPECT_FALSE(obterMensagemCorte(CodigoMensagem{433, 1}).empty()) << valor;
        // Numbers that must give an empty text and not a neighbour's: 433 exists only as 433.1 and
        // 433.2, 529 has .1 but no .2, 44 is a gap inside the range, and 602, 0 and -1 lie outside
        // 1 to 601.
        for (CodigoMensagem ausente : {CodigoMensagem{433}, {44}, {602}, {529, 2}, {0}, {-1}})
            EXPECT_EQ(obterMensagemCorte(ausente), "") << valor << " " << ausente;
    }
    carregarMensagensCorte(2);
    EXPECT_EQ(obterMensagemCorte(CodigoMensagem{433, 1}), "Feedrate");
    EXPECT_EQ(obterMensagemCorte(530), "N. Th.:");
}

// The machine file is read back by these labels, so they must stay exactly as
// stored files were written with them.
TEST(MensagensCorte, MachineFileLabelsAreExactAndDistinct) {
    // The position of a number here is the column of its text in rotulos, so the two must be
    // changed together.
    const CodigoMensagem numerosRotulos[] = {528, 529, CodigoMensagem{529, 1}, 530, 531, 532, 533, 534, 535, 536,
                                    537, 538, 539, 540, 541, 542, 543, 544, 545};
    const char* rotulos[4][19] = {
        {"N. Maq.:", "Máquina:", "N. Mat.:", "Material:", "N. Esp.:", "Espessura:", "Offset:", "Avanço:",
         "Potencia:", "Tempo de aquecimento:", "Tempo de furação:", "Comprimento:", "Largura:",
         "Raio de entrada:", "Margem da chapa:", "Quadrante:", "Distância entre peças:", "Peso por m²:",
         "Preço por kg.:"},
        {"N.M.:", "Machina:", "N.Mat.:", "N. Spess.:", "Materiale:", "Spessore:", "Offset:", "Feedrate:",
         "Potenza:", "Tempo preparazione:", "Tempo foratura:", "Lungheza:", "Largheza:", "Ragio atacco:",
         "Margine lamiera:", "Quadrante:", "Distância entre peças:", "Peso por m²:", "Preço por kg.:"},
        {"N.M.:", "Machine:", "N.Mat.:", "N. Th.:", "Material:", "Thickness:", "Offset:", "Feedrate:",
         "Power:", "Warm Up:", "Piercing:", "Length:", "Width:", "Radius:", "Blank margin:", "Quadrant:",
         "Distance between parts:", "Weight per m²:", "Price per kg.:"},
        {"N maq:", "Máquina:", "N mat:", "N. Esp.:", "Material:", "Espesor:", "Offset:", "Avance:",
         "Potencia:", "Tempo Prep.:", "Tempo For.:", "W:", "H:", "Radio:", "Margen:", "Quadrante:",
         "Distancia entre piesas:", "Peso por m²:", "Precio por kg.:"},
    };
    for (int valor : idiomas) {
        carregarMensagensCorte(valor);
        std::set<std::string> vistos;
        for (int i = 0; i < 19; ++i) {
            const std::string texto = obterMensagemCorte(numerosRotulos[i]);
            EXPECT_EQ(texto, rotulos[valor][i]) << valor << " " << numerosRotulos[i];
            // A line's label is its text up to and including the first colon.
            const size_t doisPontos = texto.find(':');
            // Asserted before the next check because an empty text would pass that one: find gives
            // npos, and size() - 1 wraps round to the same value.
            ASSERT_NE(doisPontos, std::string::npos) << valor << " " << numerosRotulos[i];
            EXPECT_EQ(doisPontos, texto.size() - 1) << texto;
            vistos.insert(texto.substr(0, doisPontos + 1));
        }
        // Equal labels would fall together in the set, so 19 entries mean that no two of a
        // language's labels are the same.
        EXPECT_EQ(vistos.size(), 19u) << valor;
    }
}

TEST(ComandosCorte, SizesAndSectionOrderPerLanguage) {
    const std::vector<std::string> ordemIngles = {
        "SIMU", "TEC", "PROCESSO", "PROCESSO0", "PROCESSO1", "PROCESSO2", "SIMU1", "SIMU2",
        "PTEC", "ETEC", "AVAN", "PECA", "ARQUIVARSOBRA", "ORIGEMCORTE", "FDEF", "PDEF", "REPT1", "MVR",
        "MVT", "MVRI", "MVTI", "INSM", "EPFCUT", "CORTAR", "MARCAR", "M1", "OTIM", "ACAB", "SISCUT",
        "REPRET", "REPOBL", "REPPOLIG", "REPPFCIR", "REPLUG", "REPLUGSF", "REPSUP", "REPSLOT",
        "REPSLOTRD", "REPSLOTSR", "REPNEST"};
    std::vector<std::string> ordemOutras = ordemIngles;
    // Index 7 is SIMU2, counting SIMU as 0. A section added before it in the English list moves
    // this position.
    ordemOutras.erase(ordemOutras.begin() + 7);  // only English has the OpenGL tool bar

    struct Caso {
        int idioma;
        int linhas;
        const std::vector<std::string>* ordem;
    };
    // Counts include title rows. English has six more than Portuguese and Spanish, the SIMU2 title
    // and its five rows, and Italian has one more, row 34 of ACAB. The codes 4 and -1 show that a
    // language outside 0 to 3 gets the English table.
    const Caso casos[] = {{0, 245, &ordemOutras}, {1, 246, &ordemOutras}, {2, 251, &ordemIngles},
                          {3, 245, &ordemOutras}, {4, 251, &ordemIngles}, {-1, 251, &ordemIngles}};
    for (const Caso& c : casos) {
        const auto secoes = carregarSecoesCorte(c.idioma);
        EXPECT_EQ(numLinhasCorte(), c.linhas) << c.idioma;
        std::vector<std::string> chaves;
        for (const Secao& s : secoes) {
            chaves.push_back(s.chave);
            // A section must open with its title, since the helpers skip the first row without
            // looking at it.
            EXPECT_EQ(s.linhas.front().numero, 0) << c.idioma << " " << s.chave;
        }
        EXPECT_EQ(chaves, *c.ordem) << c.idioma;
    }
    // A rebuild starts from an empty list.
    idioma = 2;
    carregarComandosCortePorIdioma();
    carregarComandosCortePorIdioma();
    EXPECT_EQ(numLinhasCorte(), 251);
}

TEST(ComandosCorte, EachBuilderCalledTwiceLeavesOneCopyOfItsRows) {
    // The builders are called on their own as well, not only through the
    // dispatcher that chooses by language: each starts from an empty list,
    // whatever the list held before.
    struct Caso {
        void (*construtor)();
        int linhas;
    };
    const Caso casos[] = {{carregarComandosCortePortugues, 245},
                          {carregarComandosCorteItaliano, 246},
                          {carregarComandosCorteIngles, 251},
                          {carregarComandosCorteEspanhol, 245}};
    for (const Caso& c : casos) {
        // A stale row makes appending visible: a builder that did not empty the list would leave
        // 246 rows instead of 245 on its first call.
        linhasCorte = {"OLD,00,Left over"};
        c.construtor();
        const std::vector<std::string> primeira = linhasCorte;
        c.construtor();
        EXPECT_EQ(numLinhasCorte(), c.linhas);
        EXPECT_EQ(linhasCorte, primeira);
        // With a start position of 0, rfind tests just the beginning of the row: it gives 0 on a
        // match and npos otherwise.
        EXPECT_EQ(linhasCorte.front().rfind("SIMU,00,", 0), 0u) << linhasCorte.front();
    }
    linhasCorte.clear();
}

TEST(ComandosCorte, EveryRowIsReadAndEveryTypeIsKnown) {
    // The characters allowed in the first and second place of a two-character type. Both sets
    // contain the blank, and the doubled backslash in the second is a single character.
    const std::string primeiros = "1 Aa";
    const std::string segundos = " FIpweMTJv&\\";
    for (int valor : idiomas) {
        const auto secoes = carregarSecoesCorte(valor);
        // All keys are gathered before any type is checked, so a reference may name a section that
        // comes later in the table.
        std::set<std::string> chaves;
        for (const Secao& s : secoes) chaves.insert(s.chave);
        for (const std::string& texto : linhasCorte) {
            ASSERT_FALSE(texto.empty());
            EXPECT_NE(texto[0], ' ') << texto;
            EXPECT_GE(lerLinha(texto).virgulas, 2) << texto;
        }
        for (const Secao& s : secoes)
            for (const Linha& l : s.linhas) {
                if (l.tipo.empty()) continue;
                // A type starting with a blank and an asterisk names another section instead of
                // being a two-character code: " *EPFCUT" requires a section EPFCUT. The name is
                // capitalised because the stored keys are.
                if (l.tipo.rfind(" *", 0) == 0) {
                    EXPECT_TRUE(chaves.count(maiusculas(l.tipo.substr(2)))) << valor << " " << l.tipo;
                    continue;
                }
                // Asserted, not just expected, because the two checks below index both characters.
                ASSERT_EQ(l.tipo.size(), 2u) << valor << " " << s.chave << " " << l.numero;
                EXPECT_NE(primeiros.find(l.tipo[0]), std::string::npos) << valor << " " << s.chave;
                EXPECT_NE(segundos.find(l.tipo[1]), std::string::npos) << valor << " " << s.chave;
            }
    }
}

// The four tables share numbers, types and places, except for the documented
// differences, which are checked one by one.
TEST(ComandosCorte, LanguagesDifferOnlyWhereIntended) {
    const auto ingles = carregarSecoesCorte(2);
    for (int valor : {0, 1, 3}) {
        const auto secoes = carregarSecoesCorte(valor);
        for (const Secao& s : secoes) {
            const Secao* e = achar(ingles, s.chave);
            ASSERT_NE(e, nullptr) << s.chave;
            // SIMU1 has its rows in a different order in some languages, which has a test of its
            // own below.
            if (s.chave == "SIMU1") continue;
            std::vector<int> esperado = numeros(*e);
            // Italian has one row more in ACAB, number 34, fourth after the title. It is put into
            // the expected list so that the rest of the section is still compared.
            if (s.chave == "ACAB" && valor == 1) esperado.insert(esperado.begin() + 3, 34);
            ASSERT_EQ(numeros(s), esperado) << valor << " " << s.chave;
            for (size_t i = 1; i < s.linhas.size(); ++i) {
                const Linha& l = s.linhas[i];
                // Rows are matched by number, so a repeated number such as the separators' 0 is
                // compared with the first English row that has it.
                const Linha* le = acharLinha(*e, l.numero);
                if (le == nullptr) continue;
                EXPECT_EQ(l.x, le->x) << valor << " " << s.chave << " " << l.numero;
                EXPECT_EQ(l.y, le->y) << valor << " " << s.chave << " " << l.numero;
                // These rows are excused from the type comparison alone; their places were already
                // compared above. The checks after the loop then fix the actual types of several
                // of them, so an exception does not leave them open to just any value.
                const bool diferente = (valor == 0 && s.chave == "PECA" && l.numero == 4) ||
                                       (valor != 0 && (s.chave == "MVR" || s.chave == "MVT") && l.numero == 1) ||
                                       (valor == 0 && s.chave == "OTIM" && l.numero >= 21 && l.numero <= 25);
                if (!diferente) EXPECT_EQ(l.tipo, le->tipo) << valor << " " << s.chave << " " << l.numero;
            }
        }
    }
    const auto pt = carregarSecoesCorte(0);
    EXPECT_EQ(acharLinha(*achar(pt, "PECA"), 4)->tipo, " w");
    EXPECT_EQ(acharLinha(*achar(ingles, "PECA"), 4)->tipo, "1w");
    EXPECT_EQ(acharLinha(*achar(pt, "OTIM"), 24)->tipo, "aF");
    EXPECT_EQ(acharLinha(*achar(pt, "OTIM"), 22)->tipo, "a ");
    EXPECT_EQ(acharLinha(*achar(ingles, "OTIM"), 24)->tipo, "AF");
    for (int valor : {1, 3}) {
        const auto secoes = carregarSecoesCorte(valor);
        EXPECT_EQ(acharLinha(*achar(secoes, "MVR"), 1)->tipo, " p") << valor;
        EXPECT_EQ(acharLinha(*achar(secoes, "MVT"), 1)->tipo, " p") << valor;
        // The lower-case first letter in OTIM belongs to Portuguese; Italian and Spanish keep the
        // capital.
        EXPECT_EQ(acharLinha(*achar(secoes, "OTIM"), 21)->tipo, "A ") << valor;
    }
    EXPECT_EQ(acharLinha(*achar(ingles, "MVR"), 1)->tipo, "1p");
}

TEST(ComandosCorte, SimulationToolBarOrderPerLanguage) {
    // The four lists hold the same ten numbers. English moves 18 behind 9, and Spanish puts 99
    // before 17 and 22.
    const std::map<int, std::vector<int>> ordens = {
        {0, {1, 2, 3, 18, 28, 6, 9, 17, 22, 99}},
        {1, {1, 2, 3, 18, 28, 6, 9, 17, 22, 99}},
        {2, {1, 2, 3, 28, 6, 9, 18, 17, 22, 99}},
        {3, {1, 2, 3, 18, 28, 6, 9, 99, 17, 22}},
    };
    for (const auto& [valor, ordem] : ordens) {
        const auto secoes = carregarSecoesCorte(valor);
        EXPECT_EQ(numeros(*achar(secoes, "SIMU1")), ordem) << valor;
    }
    const auto ingles = carregarSecoesCorte(2);
    const Secao& ogl = *achar(ingles, "SIMU2");
    EXPECT_EQ(numeros(ogl), (std::vector<int>{1, 23, 90, 91, 92}));
    // Index 2 is row 23, as the title takes index 0. Its label is empty while its hint has text,
    // so an empty field must still count as a field when the row is split.
    EXPECT_EQ(ogl.linhas[2].rotulo, "");
    EXPECT_EQ(ogl.linhas[2].dica, "Show profiles.");
}

TEST(ComandosCorte, MenuAndDialogSpotChecks) {
    for (int valor : idiomas) {
        const auto secoes = carregarSecoesCorte(valor);
        const Secao& arquivo = *achar(secoes, "PROCESSO0");
        EXPECT_EQ(arquivo.linhas[1].numero, 1) << valor;
        int separadores = 0, entradas = 0;
        // Starts past the title, which also has number 0 and would be counted as a third
        // separator.
        for (size_t i = 1; i < arquivo.linhas.size(); ++i)
            (arquivo.linhas[i].numero == 0 ? separadores : entradas)++;
        EXPECT_EQ(separadores, 2) << valor;
        EXPECT_EQ(entradas, 6) << valor;

        const Secao& fdef = *achar(secoes, "FDEF");
        EXPECT_EQ(numeros(fdef), (std::vector<int>{1, 5, 6, 7})) << valor;
        EXPECT_EQ(acharLinha(fdef, 1)->tipo, "1T") << valor;

        const Secao& tec = *achar(secoes, "TEC");
        EXPECT_EQ(acharLinha(tec, 3)->rotulo, "*") << valor;
        const Linha* separador = acharLinha(tec, 0);
        ASSERT_NE(separador, nullptr);
        EXPECT_EQ(separador->rotulo, "-") << valor;
        EXPECT_EQ(achar(secoes, "SIMU")->linhas[1].numero, -1) << valor;

        const Linha* continuo = acharLinha(*achar(secoes, "OTIM"), 28);
        ASSERT_NE(continuo, nullptr);
        EXPECT_EQ(continuo->tipo, " p") << valor;

        const Secao& cortar = *achar(secoes, "CORTAR");
        // The order in the table is what is compared here, and it is not ascending.
        EXPECT_EQ(numeros(cortar), (std::vector<int>{1, 12, 13, 14, 16, 4, 5, 6, 7, 9, 15, 10, 11, 17}))
            << valor;
        EXPECT_EQ(acharLinha(cortar, 13)->tipo, " *EPFCUT") << valor;
        EXPECT_EQ(acharLinha(cortar, 12)->tipo, "  ") << valor;
        // The type is a blank and one backslash, and the label of the same row must contain a
        // backslash too.
        EXPECT_EQ(acharLinha(cortar, 7)->tipo, " \\") << valor;
        EXPECT_NE(acharLinha(cortar, 7)->rotulo.find('\\'), std::string::npos) << valor;

        const Secao& poligono = *achar(secoes, "REPPOLIG");
        EXPECT_EQ(poligono.linhas[0].dica, "CPFPOL.gif") << valor;  // the picture
        const Linha* lados = acharLinha(poligono, 3);
        // Zero is also what a row without a place reads as, so these two checks accept either
        // form.
        EXPECT_EQ(lados->x, 0);
        EXPECT_EQ(lados->y, 0);
        EXPECT_EQ(acharLinha(poligono, 2)->x, 142);
        EXPECT_EQ(acharLinha(poligono, 5)->y, 156);
        // A hint with commas of its own stays whole.
        EXPECT_NE(acharLinha(*achar(secoes, "REPLUG"), 5)->dica.find(", 0 ="), std::string::npos) << valor;
    }
    // The loop above ended with Spanish, so English is loaded again: the checks on raw rows below
    // read linhasCorte as this call leaves it.
    const auto ingles = carregarSecoesCorte(2);
    // The picture name follows the title of a catalogued-shape section.
    EXPECT_EQ(linhasCorte[0], "SIMU,00,Simulation.");
    // The raw row is searched for as a whole, which fixes its exact spelling and commas and not
    // just the fields that lerLinha gets from it.
    bool achou = false;
    for (const std::string& texto : linhasCorte)
        if (texto == "REPRET,00,Cut rect. PF,CPFRet.gif") achou = true;
    EXPECT_TRUE(achou);
    const Linha* retangulo = acharLinha(*achar(ingles, "REPRET"), 1);
    EXPECT_EQ(retangulo->rotulo, "Width");
    EXPECT_EQ(retangulo->x, 178);
    EXPECT_EQ(retangulo->y, 161);
    EXPECT_EQ(acharLinha(*achar(ingles, "TEC"), 20)->rotulo, "Post-process");
}

// The machine file: the layout a save writes (checked line by line here), the
// round trip, the reading cases of hand-edited and hostile files, and the
// reading at every new-session reset.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <vector>

#include "windows/editor/execucao_programa.h"
#include "platform/arquivos.h"
#include "platform/widgets/caixas.h"
#include "platform/roteiro.h"
#include "statements/settings/arquivo_maquinas.h"
#include "statements/settings/tabela_maquinas.h"
#include "settings/apoio_ajustes.h"
#include "support/sistema_teste.h"
#include "texts/ini_sistema.h"
#include "texts/listas.h"
#include "texts/codigo_mensagem.h"

namespace {

using plataforma::roteiro::registros;

// The native form of the path, for direct file access such as reading, writing and chmod. Message
// texts and plataforma::removerArquivo take arquivoMaquinas() unconverted.
std::string caminhoMaquinas() { return plataforma::caminhoNativo(arquivoMaquinas()); }

// Ends every line with CRLF, the last one included, as the saved file does. An empty list gives an
// empty text, which the "empty file" case relies on.
std::string juntar(const std::vector<std::string>& linhas) {
    std::string texto;
    for (const std::string& l : linhas) texto += l + "\r\n";
    return texto;
}

// Starts the system in Portuguese with the option unticked.
class ArquivoMaquinas : public ::testing::Test {
protected:
    // The option is a global that outlives the fixture, so it is cleared on both sides of a test.
    // `sistema` is a member and is therefore already built when SetUp runs, and still alive during
    // TearDown.
    void SetUp() override { mostrarTecnologiaNoInicio = 0; }
    void TearDown() override {
        mostrarTecnologiaNoInicio = 0;
        // Drops the recorded boxes and queued answers, so that a test's count of registros()
        // covers its own boxes alone.
        plataforma::roteiro::limpar();
    }
    SistemaTeste sistema{0};
};

// Gives each value of a thickness its own number, so that a swapped pair of lines shows. Steps of
// 1.125 are exact in binary, so texts and doubles can be compared for equality: base 1 gives 1,
// 2.125, 3.25 and so on up to 15.625 for the fourteenth value.
Espessura espessuraNumerada(double base) {
    Espessura e;
    for (size_t i = 0; i < Espessura::numValores; ++i) e.valor(i) = base + static_cast<double>(i) * 1.125;
    return e;
}

TEST_F(ArquivoMaquinas, DefaultTableWritesMachineZeroOnly) {
    EXPECT_EQ(arquivoMaquinas(), diretoriosSistema[5] + "/Sarpel.maq");
    ASSERT_TRUE(gravarMaquinas());
    // The layout: version line, option, "N. Maq.", one block for each machine, a closing separator
    // and the three selection indices.
    EXPECT_EQ(linhasCRLF(lerArquivo(caminhoMaquinas())),
              (std::vector<std::string>{"Orvane Sarpel versao 8", "0", "N. Maq.:0", "=================",
                                        "Máquina:LASER", "N. Mat.:0", "=================", "0", "0", "0"}));

    // "N. Maq." holds the index of the last machine, not a count: 0 writes one block, 3 writes
    // four.
    tabelaCorte.ultimaMaquina = 3;
    ASSERT_TRUE(gravarMaquinas());
    EXPECT_EQ(linhasCRLF(lerArquivo(caminhoMaquinas())),
              (std::vector<std::string>{"Orvane Sarpel versao 8", "0", "N. Maq.:3", "=================",
                                        "Máquina:LASER", "N. Mat.:0", "=================", "Máquina:OXICORTE",
                                        "N. Mat.:0", "=================", "Máquina:PLASMA", "N. Mat.:0",
                                        "=================", "Máquina:JATO D'ÁGUA", "N. Mat.:0",
                                        "=================", "0", "0", "0"}));
}

TEST_F(ArquivoMaquinas, ThicknessLinesInTheFileOrderAndRoundTrip) {
    tabelaCorte.ultimaMaquina = 1;
    Maquina& laser = tabelaCorte.tabelaMaquinas[0];
    laser.materiaisEmUso = 2;
    laser.materiais.resize(3);  // a slot not in use is not written
    // Three thicknesses are stored but two are in use, so the one numbered from 9 must not reach
    // the file.
    laser.materiais[0] = {"Aço carbono", 2, {espessuraNumerada(1), espessuraNumerada(100.5), espessuraNumerada(9)}};
    // The leading blank of the name has to survive both the save and the reading.
    laser.materiais[1] = {" Inox", 1, {espessuraNumerada(-2.25)}};
    laser.materiais[2] = {"unused", 1, {espessuraNumerada(7)}};
    tabelaCorte.tabelaMaquinas[1].nome = "CORTE 2";
    tabelaCorte.tabelaMaquinas[1].materiaisEmUso = 1;
    tabelaCorte.tabelaMaquinas[1].materiais[0] = {"Alumínio", 0, {Espessura{}}};
    tabelaCorte.maquinaAtual = 1;
    tabelaCorte.materialAtual = 0;
    // The last material has no thickness, so the selection is -1; it is saved as it stands, as the
    // last line of the file.
    tabelaCorte.espessuraAtual = -1;
    mostrarTecnologiaNoInicio = 1;
    ASSERT_TRUE(gravarMaquinas());

    const auto linhas = linhasCRLF(lerArquivo(caminhoMaquinas()));
    // Feed and power come first in the file although they are values 2 and 3 of the thickness: 1 +
    // 2 * 1.125 = 3.25 and 1 + 3 * 1.125 = 4.375. Values 0 and 1 follow as "Espessura:1" and
    // "Offset:2.125", then the rest in index order.
    const std::vector<std::string> inicio = {
        "Orvane Sarpel versao 8", "1", "N. Maq.:1", "=================", "Máquina:LASER", "N. Mat.:2",
        "-----------------", "Material:Aço carbono", "N. Esp.:2", ".................", "Avanço:3.25",
        "Potencia:4.375", "Espessura:1", "Offset:2.125", "Tempo de aquecimento:5.5", "Tempo de furação:6.625",
        "Comprimento:7.75", "Largura:8.875", "Raio de entrada:10", "Margem da chapa:11.125", "Quadrante:12.25",
        "Distância entre peças:13.375", "Peso por m²:14.5", "Preço por kg.:15.625", "................."};
    ASSERT_GE(linhas.size(), inicio.size());
    EXPECT_EQ(std::vector<std::string>(linhas.begin(), linhas.begin() + static_cast<long>(inicio.size())), inicio);
    // Base -2.25 makes the feed -2.25 + 2 * 1.125 = 0, so this also checks that a feed of zero is
    // still written.
    const std::vector<std::string> fim = {"-----------------", "Material: Inox", "N. Esp.:1", ".................",
                                          "Avanço:0",          "Potencia:1.125"};
    auto material2 = std::find(linhas.begin(), linhas.end(), "Material: Inox");
    ASSERT_NE(material2, linhas.end());
    EXPECT_EQ(std::vector<std::string>(material2 - 1, material2 + 5), fim);
    const std::vector<std::string> cauda = {"=================", "Máquina:CORTE 2", "N. Mat.:1", "-----------------",
                                            "Material:Alumínio", "N. Esp.:0", "=================", "1", "0", "-1"};
    ASSERT_GE(linhas.size(), cauda.size());
    EXPECT_EQ(std::vector<std::string>(linhas.end() - static_cast<long>(cauda.size()), linhas.end()), cauda);
    EXPECT_EQ(std::count(linhas.begin(), linhas.end(), "unused"), 0);
    // In order: the head, the first machine, its first material with two thicknesses, its second
    // with one, the second machine, its material without any, the closing separator and the
    // indices, 67 lines in all. A thickness takes 15 lines, its dotted separator and 14 values.
    // One unused slot written by mistake would break the total.
    EXPECT_EQ(linhas.size(), 3u + 3u + (3u + 2u * 15u) + (3u + 15u) + 3u + 3u + 1u + 3u);

    // Read back into a fresh table: names, counts and values; the selection
    // stays what it was before the reading.
    const TabelaMaquinas gravada = tabelaCorte;
    // Back to the default table and an unticked option, so that what is found after the reading
    // can only come from the file.
    definirMaquinasPadrao();
    mostrarTecnologiaNoInicio = 0;
    // Differs from the 1 saved in the file, to show that the index lines at its end are not
    // applied. The same goes for the thickness below: 0 is expected, not the saved -1.
    tabelaCorte.maquinaAtual = 3;
    lerMaquinas();
    EXPECT_EQ(mostrarTecnologiaNoInicio, 1);
    EXPECT_EQ(tabelaCorte.ultimaMaquina, 1);
    EXPECT_EQ(tabelaCorte.maquinaAtual, 3);
    EXPECT_EQ(tabelaCorte.espessuraAtual, 0);
    for (size_t k = 0; k < 2; ++k) {
        const Maquina& lida = tabelaCorte.tabelaMaquinas[k];
        const Maquina& antes = gravada.tabelaMaquinas[k];
        EXPECT_EQ(lida.nome, antes.nome);
        // The counts are asserted before they serve as loop bounds; a mismatch would otherwise
        // index past the shorter list.
        ASSERT_EQ(lida.materiaisEmUso, antes.materiaisEmUso);
        for (size_t j = 0; j < static_cast<size_t>(lida.materiaisEmUso); ++j) {
            EXPECT_EQ(lida.materiais[j].nome, antes.materiais[j].nome);
            ASSERT_EQ(lida.materiais[j].espessurasEmUso, antes.materiais[j].espessurasEmUso);
            for (size_t i = 0; i < static_cast<size_t>(lida.materiais[j].espessurasEmUso); ++i)
                for (size_t v = 0; v < Espessura::numValores; ++v)
                    EXPECT_EQ(lida.materiais[j].espessuras[i].valor(v), antes.materiais[j].espessuras[i].valor(v))
                        << k << ' ' << j << ' ' << i << ' ' << v;
        }
    }
    EXPECT_TRUE(registros().empty());
}

// One file content and the check of the table it must leave. `verificar` runs straight after the
// reading, before the table is saved again.
struct CasoMaquinas {
    const char* nome;
    std::vector<std::string> linhas;
    std::function<void()> verificar;
    bool mensagem = false;  // lines left out are named in a message
};

TEST_F(ArquivoMaquinas, ReadingCases) {
    // A reference, not a copy: the checks below look at the table as the case's own reading left
    // it.
    const auto& m = tabelaCorte.tabelaMaquinas;
    // A head that stops right after the separator of the first thickness, so a case only adds the
    // value lines it is about.
    const std::vector<std::string> cabeca = {"Orvane Sarpel versao 8", "1", "N. Maq.:0", "=================",
                                             "Máquina:LASER", "N. Mat.:1", "-----------------", "Material:Aço",
                                             "N. Esp.:1", "................."};
    auto com = [&](std::vector<std::string> resto) {
        std::vector<std::string> l = cabeca;
        l.insert(l.end(), resto.begin(), resto.end());
        return l;
    };
    const CasoMaquinas casos[] = {
        {"feed opens a thickness", com({"Avanço:150.5", "Potencia:3000"}), [&] {
             // A failed ASSERT leaves only this lambda; the loop goes on with the rest of the
             // case.
             ASSERT_EQ(m[0].materiais[0].espessurasEmUso, 1);
             EXPECT_EQ(m[0].materiais[0].espessuras[0].avanco, 150.5);
             EXPECT_EQ(m[0].materiais[0].espessuras[0].potencia, 3000);
             EXPECT_EQ(mostrarTecnologiaNoInicio, 1);
         }},
        {"another version changes only the option",
         {"Orvane Sarpel versao 7", "1", "N. Maq.:2", "=================", "Máquina:OUTRA", "N. Mat.:1"}, [&] {
             // The option line is still taken from a version 7 file, while its machine count,
             // names and materials are not.
             EXPECT_EQ(mostrarTecnologiaNoInicio, 1);
             EXPECT_EQ(tabelaCorte.ultimaMaquina, 0);
             EXPECT_EQ(m[0].nome, "LASER");
             EXPECT_EQ(m[0].materiaisEmUso, 0);
         }},
        {"a leading blank of a name stays", {"Orvane Sarpel versao 8", "0", "N. Maq.:0", "Máquina:X", "N. Mat.:1",
                                             "Material: Aço", "N. Esp.:0"},
         [&] {
             EXPECT_EQ(m[0].materiais[0].nome, " Aço");
             EXPECT_EQ(m[0].materiaisEmUso, 1);
         }},
        {"no index lines at the end", com({"Avanço:1", "Espessura:2", "================="}), [&] {
             EXPECT_EQ(m[0].materiais[0].espessuras[0].espessura, 2);
         }},
        {"lines of another language are ignored", com({"Feedrate:5", "Avanço:1", "Thickness:9"}), [&] {
             // "Feedrate:5" must not open a thickness either: the first one has to be the one that
             // "Avanço:1" opens.
             EXPECT_EQ(m[0].materiais[0].espessuras[0].avanco, 1);
             EXPECT_EQ(m[0].materiais[0].espessuras[0].espessura, 0);
         }},
        {"lists grow to the records of the file",
         {"Orvane Sarpel versao 8", "0", "N. Maq.:0", "Máquina:L", "N. Mat.:3", "Material:A", "N. Esp.:0",
          "Material:B", "N. Esp.:0", "Material:C", "N. Esp.:3", "Avanço:1", "Avanço:2", "Avanço:3"},
         [&] {
             // The sizes are asserted before materials and thicknesses are indexed, since the
             // lists grow only as records are read.
             ASSERT_EQ(m[0].materiaisEmUso, 3);
             ASSERT_GE(m[0].materiais.size(), 3u);
             EXPECT_EQ(m[0].materiais[2].nome, "C");
             ASSERT_GE(m[0].materiais[2].espessuras.size(), 3u);
             EXPECT_EQ(m[0].materiais[2].espessuras[2].avanco, 3);
         }},
        {"empty file", {}, [&] {
             EXPECT_EQ(mostrarTecnologiaNoInicio, 0);
             EXPECT_EQ(m[0].materiaisEmUso, 0);
         }},
        {"header only", {"Orvane Sarpel versao 8"}, [&] { EXPECT_EQ(mostrarTecnologiaNoInicio, 0); }},
        // Hand-edited and hostile files: what does not fit is left out and named.
        {"a value before the feed line", com({"Potencia:3", "Avanço:1"}), [&] {
             // The feed line is what opens a thickness, so the power before it has nowhere to go
             // and is dropped; the feed after it still opens the first one.
             EXPECT_EQ(m[0].materiais[0].espessuras[0].potencia, 0);
             EXPECT_EQ(m[0].materiais[0].espessuras[0].avanco, 1);
         }, true},
        {"machine count beyond the table", {"Orvane Sarpel versao 8", "0", "N. Maq.:99"}, [&] {
             // 99 is cut to 3, the last index of a table of four machines.
             EXPECT_EQ(tabelaCorte.ultimaMaquina, 3);
         }, true},
        {"a fifth machine", {"Orvane Sarpel versao 8", "0", "N. Maq.:3", "Máquina:A", "Máquina:B", "Máquina:C",
                             "Máquina:D", "Máquina:E", "N. Mat.:1000000000", "Material:X"},
         [&] {
             // The lines after "Máquina:E" belong to the machine left out. They must not fall to
             // D, whose material count stays 0.
             EXPECT_EQ(m[3].nome, "D");
             EXPECT_EQ(m[3].materiaisEmUso, 0);
         }, true},
        {"counts promising more than the file holds",
         {"Orvane Sarpel versao 8", "0", "N. Maq.:0", "Máquina:L", "N. Mat.:2000000000", "Material:A",
          "N. Esp.:-5", "Material:B", "N. Esp.:7", "Avanço:1"},
         [&] {
             // Counts end as the records found: 2 materials instead of 2000000000, 0 thicknesses
             // instead of -5, 1 instead of 7.
             EXPECT_EQ(m[0].materiaisEmUso, 2);
             EXPECT_EQ(m[0].materiais[0].espessurasEmUso, 0);
             EXPECT_EQ(m[0].materiais[1].espessurasEmUso, 1);
         }, true},
        {"numbers beyond any double", com({"Avanço:" + std::string(400, '9'), "Potencia:abc"}), [&] {
             // 400 nines exceed the largest double, about 1.8e308. Both that and a text without
             // digits read as 0, yet the feed line still opens its thickness.
             EXPECT_EQ(m[0].materiais[0].espessuras[0].avanco, 0);
             EXPECT_EQ(m[0].materiais[0].espessuras[0].potencia, 0);
         }},
    };
    for (const CasoMaquinas& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Each case starts from the default table, an unticked option and an empty script, so
        // nothing carries over from the one before.
        definirMaquinasPadrao();
        mostrarTecnologiaNoInicio = 0;
        plataforma::roteiro::limpar();
        escreverArquivo(caminhoMaquinas(), juntar(caso.linhas));
        // The answer has to be queued before the reading, which is when the box comes up.
        if (caso.mensagem) plataforma::roteiro::responderCaixa(plataforma::respostaOk);
        lerMaquinas();
        caso.verificar();
        // An answer still waiting here would mean that the expected box never came.
        EXPECT_TRUE(plataforma::roteiro::vazio());
        if (caso.mensagem) {
            ASSERT_EQ(registros().size(), 1u);
            EXPECT_NE(registros()[0].texto.find(obterMensagemGeral(2203)), std::string::npos);
            EXPECT_NE(registros()[0].texto.find(arquivoMaquinas()), std::string::npos);
        }
        // Whatever was read can be written again and read to the same table.
        const TabelaMaquinas lida = tabelaCorte;
        // The first save brings the file to its regular form, with corrected counts and without
        // the lines left out. Reading that and saving again must give the same bytes.
        ASSERT_TRUE(gravarMaquinas());
        const std::string primeira = lerArquivo(caminhoMaquinas());
        lerMaquinas();
        ASSERT_TRUE(gravarMaquinas());
        EXPECT_EQ(lerArquivo(caminhoMaquinas()), primeira);
        EXPECT_EQ(tabelaCorte.ultimaMaquina, lida.ultimaMaquina);
    }
}

// The reader finds a line's meaning by its label, so two equal labels in one language would make
// lines ambiguous. The 19 codes are as many as the layout has labels: five for the names and
// counts, 14 for the values.
TEST_F(ArquivoMaquinas, LabelsOfEveryLanguageAreDistinctAndNotEmpty) {
    for (int lingua = 0; lingua < 4; ++lingua) {
        SistemaTeste outro(lingua);
        std::vector<std::string> rotulos;
        for (CodigoMensagem n : {CodigoMensagem{528}, {529}, {529, 1}, {530}, {531}, {532}, {533}, {534}, {535},
                                 {536}, {537}, {538}, {539}, {540}, {541}, {542}, {543}, {544}, {545}}) {
            const std::string r = aparar(obterMensagemCorte(n));
            EXPECT_FALSE(r.empty()) << lingua << ' ' << n;
            EXPECT_EQ(r.back(), ':') << lingua << ' ' << n;
            EXPECT_EQ(std::count(rotulos.begin(), rotulos.end(), r), 0) << lingua << ' ' << r;
            rotulos.push_back(r);
        }
    }
}

TEST_F(ArquivoMaquinas, AFailedSaveKeepsTheOldFile) {
    ASSERT_TRUE(gravarMaquinas());
    const std::string antigo = lerArquivo(caminhoMaquinas());
    ASSERT_EQ(::chmod(caminhoMaquinas().c_str(), 0444), 0);
    // Makes the table differ from the file, so that a save getting through would change the bytes
    // compared below.
    tabelaCorte.ultimaMaquina = 2;
    plataforma::roteiro::responderCaixa(plataforma::respostaOk);
    EXPECT_FALSE(gravarMaquinas());
    ::chmod(caminhoMaquinas().c_str(), 0644);
    EXPECT_EQ(lerArquivo(caminhoMaquinas()), antigo);
    ASSERT_EQ(registros().size(), 1u);
    // The reason in the language in force, from the message tables.
    EXPECT_NE(registros()[0].texto.find(obterMensagemGeral(CodigoMensagem{3745})), std::string::npos)
        << registros()[0].texto;
}

// A machine file written in another language (the example file of a first
// start, the language changed since) is read by the current language's
// labels, so it is not read: one box names the file and the language its
// labels are in, once however often it is read again, and the table stays
// as it was. Written again in the current language, it is read.
TEST_F(ArquivoMaquinas, AFileInAnotherLanguageIsNamedWithItsLanguageAndLeftUnread) {
    // The languages other than the fixture's 0.
    for (const int32_t lingua : {1, 2, 3}) {
        SCOPED_TRACE(nomeDoIdioma(lingua));
        plataforma::roteiro::limpar();
        plataforma::removerArquivo(arquivoMaquinas());
        // The labels come from the loaded messages, so setting `idioma` is not enough: they are
        // loaded again before the example is written, and once more after going back to 0.
        idioma = lingua;
        carregarMensagensCortePorIdioma();
        ASSERT_TRUE(instalarMaquinasExemplo());
        idioma = 0;
        carregarMensagensCortePorIdioma();
        definirMaquinasPadrao();
        // A name neither the default table nor the file would give, so any change by the reading
        // shows.
        tabelaCorte.tabelaMaquinas[0].nome = "as it was";
        // A standing answer instead of a single one: a box wrongly repeated would be answered too
        // and then show up in the count of registros().
        plataforma::roteiro::responderSempre("caixa", {"caixa", plataforma::respostaOk, "", nullptr});
        for (int vez = 0; vez < 3; ++vez) lerMaquinas();
        ASSERT_EQ(registros().size(), 1u);
        const std::string& caixa = registros()[0].texto;
        EXPECT_NE(caixa.find(obterMensagemGeral(CodigoMensagem{2201, 1})), std::string::npos) << caixa;
        EXPECT_NE(caixa.find(arquivoMaquinas()), std::string::npos) << caixa;
        EXPECT_NE(caixa.find(nomeDoIdioma(lingua)), std::string::npos) << caixa;
        EXPECT_EQ(tabelaCorte.tabelaMaquinas[0].nome, "as it was");
        EXPECT_EQ(tabelaCorte.tabelaMaquinas[0].materiaisEmUso, 0);
    }
    // The counterpart in the language in force: the same example now reads without a box and
    // brings its one material, which the loop above expected to stay out.
    plataforma::roteiro::limpar();
    plataforma::removerArquivo(arquivoMaquinas());
    ASSERT_TRUE(instalarMaquinasExemplo());
    definirMaquinasPadrao();
    lerMaquinas();
    EXPECT_TRUE(registros().empty());
    EXPECT_EQ(tabelaCorte.tabelaMaquinas[0].materiaisEmUso, 1);
}

TEST_F(ArquivoMaquinas, EveryNewSessionReadsTheFileAgain) {
    escreverArquivo(caminhoMaquinas(), juntar({"Orvane Sarpel versao 8", "1", "N. Maq.:1", "Máquina:FIBRA",
                                               "N. Mat.:0", "Máquina:CO2", "N. Mat.:0"}));
    // Edits not saved are replaced at the next reset (each program run).
    tabelaCorte.tabelaMaquinas[0].nome = "edited";
    iniciarNovaSessao();
    EXPECT_EQ(tabelaCorte.tabelaMaquinas[0].nome, "FIBRA");
    EXPECT_EQ(tabelaCorte.tabelaMaquinas[1].nome, "CO2");
    EXPECT_EQ(tabelaCorte.ultimaMaquina, 1);
    EXPECT_EQ(mostrarTecnologiaNoInicio, 1);

    // And a start-up with the file in place ends with the file's table.
    iniciarArquivoSistema();
    inicializarSistema();
    EXPECT_EQ(tabelaCorte.tabelaMaquinas[0].nome, "FIBRA");
    // The file names two machines only, so the third keeps its default name.
    EXPECT_EQ(tabelaCorte.tabelaMaquinas[2].nome, "PLASMA");
}

}  // namespace

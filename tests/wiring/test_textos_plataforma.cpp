// The platform floor's texts reach the user in the user's language: the hook
// the start-up connects to the general message table, every text in every
// language, and one failure of each platform routine that reports a reason
// (a program that cannot start, a zip package that cannot be read or built,
// the manual that cannot be read), read in Portuguese and in Italian.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/interacao.h"
#include "platform/pacote_zip.h"
#include "platform/processos.h"
#include "platform/roteiro.h"
#include "platform/textos_plataforma.h"
#include "platform/versao.h"
#include "platform/widgets/janela_ajuda.h"
#include "support/ambiente_teste.h"
#include "support/sistema_teste.h"
#include "texts/listas.h"
#include "windows/app/main/ambiente.h"
#include "wiring/ligacao_textos.h"

namespace {

namespace roteiro = plataforma::roteiro;
using plataforma::TextoPlataforma;

// Each language's words for the failures driven below, written out here so
// that the test does not read them from the code it checks.
struct TextosEsperados {
    int lingua;
    const char* nome;
    std::string naoExecutavel, naoAbsoluto, inexistente, pacoteInvalido, naoIncluida, manual, compilacao;
};
const TextosEsperados esperados[] = {
    {0, "pt", "Programa não encontrado ou não executável:", "O caminho do programa não é absoluto:",
     "Arquivo não encontrado:", "O arquivo não é um pacote zip, ou está danificado:",
     "Não é possível pôr um arquivo no pacote:", "Não é possível ler o manual:", "Compilação"},
    {1, "it", "Programma non trovato o non eseguibile:", "Il percorso del programma non è assoluto:",
     "File non trovato:", "Il file non è un pacchetto zip, o è danneggiato:",
     "Impossibile inserire un file nel pacchetto:", "Impossibile leggere il manuale:", "Compilazione"},
    {2, "en", "Program not found or not executable:", "The program's path is not absolute:", "File not found:",
     "The file is no zip package, or a damaged one:", "A file cannot be put into the package:",
     "The manual cannot be read:", "Build"},
};

class TextosPlataforma : public ::testing::Test {
protected:
    void TearDown() override { ligarTextosPlataforma(); }
};

}  // namespace

// Every text has its own message in each of the four tables, and the
// English table says what the platform says while nothing is connected.
TEST_F(TextosPlataforma, EveryTextHasItsMessageInEveryLanguage) {
    std::set<CodigoMensagem> codigos;
    for (TextoPlataforma t : plataforma::todosTextosPlataforma) codigos.insert(mensagemDoTextoPlataforma(t));
    EXPECT_EQ(codigos.size(), std::size(plataforma::todosTextosPlataforma));
    EXPECT_EQ(*codigos.begin(), CodigoMensagem{3820});
    EXPECT_EQ(*codigos.rbegin(), CodigoMensagem{3832});
    for (int lingua : {0, 1, 2, 3}) {
        const SistemaTeste sistema(lingua);
        std::set<std::string> textos;
        for (TextoPlataforma t : plataforma::todosTextosPlataforma) {
            const std::string texto = plataforma::textoPlataforma(t);
            EXPECT_FALSE(texto.empty()) << lingua << " " << static_cast<int>(t);
            textos.insert(texto);
            if (lingua == 2) EXPECT_EQ(texto, plataforma::textoPlataformaIngles(t));
        }
        EXPECT_EQ(textos.size(), std::size(plataforma::todosTextosPlataforma)) << lingua;
    }
    // Unconnected, the platform speaks English whatever the table holds.
    const SistemaTeste portugues(0);
    plataforma::servicosTextos::textoNoIdioma = nullptr;
    EXPECT_EQ(plataforma::textoPlataforma(TextoPlataforma::manualIlegivel), "The manual cannot be read:");
}

// One failure of each platform routine, with the language set at start-up:
// the reason comes in that language, with its subject after it.
TEST_F(TextosPlataforma, ThePlatformsReasonsComeInTheUsersLanguage) {
    PastaTemporaria pasta;
    const std::string semPrograma = pasta / "nenhum-programa";
    const std::string texto = pasta / "texto.odt";
    escreverArquivo(texto, "no zip at all\r\n");
    const std::string semArquivo = pasta / "falta.odt";
    const std::string semManual = pasta / "manual.html";
    for (const TextosEsperados& e : esperados) {
        SCOPED_TRACE(e.nome);
        const SistemaTeste sistema(e.lingua);
        std::string motivo;
        int32_t identificador = 0;
        EXPECT_FALSE(plataforma::iniciarProcesso(semPrograma, {}, identificador, motivo));
        EXPECT_EQ(motivo, e.naoExecutavel + " " + semPrograma);
        EXPECT_FALSE(plataforma::iniciarProcessoIndependente("leitor", {}, motivo));
        EXPECT_EQ(motivo, e.naoAbsoluto + " leitor");

        std::vector<plataforma::EntradaPacote> entradas;
        EXPECT_FALSE(plataforma::lerPacoteZip(texto, entradas, motivo));
        EXPECT_EQ(motivo, e.pacoteInvalido + " " + texto);
        EXPECT_FALSE(plataforma::lerPacoteZip(semArquivo, entradas, motivo));
        EXPECT_EQ(motivo, e.inexistente + " " + semArquivo);
        // Two files of one name make no package.
        std::string bytes;
        EXPECT_FALSE(plataforma::montarPacoteZip({{"content.xml", "a"}, {"content.xml", "b"}}, bytes, motivo));
        EXPECT_EQ(motivo, e.naoIncluida + " content.xml");
        EXPECT_TRUE(bytes.empty());

        EXPECT_FALSE(plataforma::JanelaAjuda::instancia().abrir(semManual, motivo));
        EXPECT_EQ(motivo, e.manual + " " + semManual);
        EXPECT_FALSE(plataforma::JanelaAjuda::instancia().visivel());

        EXPECT_EQ(plataforma::informacaoVersao().comentarios.rfind(e.compilacao + " ", 0), 0u)
            << plataforma::informacaoVersao().comentarios;
    }
}

// The box the user reads when an external program cannot start quotes the
// platform's reason in the language of the installation.
TEST_F(TextosPlataforma, TheBoxOfAProgramThatCannotStartSpeaksTheUsersLanguage) {
    PastaTemporaria pasta;
    const std::string semPrograma = pasta / "nenhum-programa";
    for (const TextosEsperados& e : esperados) {
        SCOPED_TRACE(e.nome);
        const SistemaTeste sistema(e.lingua);
        roteiro::limpar();
        roteiro::responderCaixa(plataforma::respostaOk);
        int32_t identificador = 0;
        EXPECT_FALSE(iniciarProgramaExterno(semPrograma, {}, identificador));
        EXPECT_TRUE(roteiro::vazio());
        ASSERT_EQ(roteiro::registros().size(), 1u);
        EXPECT_NE(roteiro::registros()[0].texto.find(e.naoExecutavel + " " + semPrograma), std::string::npos)
            << roteiro::registros()[0].texto;
    }
}

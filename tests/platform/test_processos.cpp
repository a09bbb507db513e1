// External programs: started by an argument vector, never through a shell,
// and waited for by identifier, headless under the test script.
#include <gtest/gtest.h>

#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/processos.h"
#include "platform/roteiro.h"
#include "support/ambiente_teste.h"

using namespace plataforma;

namespace {

// Every wait takes a "processo" step; `acao` runs while the process is waited for.
void aguardarComPasso(std::function<void()> acao = {}) {
    roteiro::acrescentar({"processo", 0, {}, std::move(acao)});
}

int32_t executar(const std::string& programa, const std::vector<std::string>& argumentos) {
    int32_t id = 0;
    std::string motivo;
    EXPECT_TRUE(iniciarProcesso(programa, argumentos, id, motivo)) << motivo;
    EXPECT_GT(id, 0);
    aguardarComPasso();
    return aguardarFimProcesso(id);
}

}  // namespace

TEST(Processos, ExitCodesOfTrueAndFalse) {
    roteiro::limpar();
    EXPECT_EQ(executar("/bin/true", {}), 0);
    EXPECT_EQ(executar("/bin/false", {}), 1);
    // A path written the Windows way names the same program.
    EXPECT_EQ(executar("C:\\BIN\\true", {}), 0);
    EXPECT_TRUE(roteiro::vazio());
    ASSERT_EQ(roteiro::registros().size(), 3u);
    EXPECT_EQ(roteiro::registros()[2].titulo, "/bin/true");
    EXPECT_EQ(roteiro::registros()[0].tipo, "processo");
    EXPECT_EQ(roteiro::registros()[0].titulo, "/bin/true");
}

// A script the test writes records its arguments, one a line: blanks, quotes,
// ";", "$", "`" and "|" reach the program untouched and nothing runs them.
TEST(Processos, ArgumentsArePassedIntactWithoutAShell) {
    roteiro::limpar();
    PastaTemporaria pasta;
    const std::string script = pasta / "eco.sh";
    const std::string saida = pasta / "saida.txt";
    const std::string marca = pasta / "injetado";
    escreverArquivo(script, "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$SAIDA_TESTE\"\n");
    setenv("SAIDA_TESTE", saida.c_str(), 1);
    const std::vector<std::string> argumentos = {
        "a b  c", "\"quoted\"", "it's", "x; touch " + marca, "$HOME", "$(touch " + marca + ")",
        "`touch " + marca + "`", "| cat", "", "C:\\Orvane\\POST\\out.cl"};
    std::vector<std::string> vetor = {script};
    vetor.insert(vetor.end(), argumentos.begin(), argumentos.end());
    EXPECT_EQ(executar("/bin/sh", vetor), 0);
    std::string esperado;
    for (const auto& a : argumentos) esperado += a + "\n";
    EXPECT_EQ(lerArquivo(saida), esperado);
    EXPECT_FALSE(std::filesystem::exists(marca));
    ASSERT_EQ(roteiro::registros().size(), 1u);
    EXPECT_EQ(roteiro::registros()[0].texto, script + "\n" + esperado);
}

TEST(Processos, MissingRelativeAndNonExecutableProgramsAreNotStarted) {
    roteiro::limpar();
    PastaTemporaria pasta;
    const std::string texto = pasta / "dados.txt";
    escreverArquivo(texto, "not a program\n");
    for (const std::string programa : {pasta / "missing", std::string("true"), std::string("bin/true"), texto,
                                       pasta.caminho(), std::string()}) {
        SCOPED_TRACE(programa);
        int32_t id = 77;
        std::string motivo;
        EXPECT_FALSE(iniciarProcesso(programa, {}, id, motivo));
        EXPECT_EQ(id, 0);
        EXPECT_FALSE(motivo.empty());
    }
    EXPECT_TRUE(roteiro::registros().empty());
}

TEST(Processos, WaitingForAnUnknownOrFinishedProcessReturnsAtOnce) {
    roteiro::limpar();
    EXPECT_EQ(aguardarFimProcesso(0), -1);
    EXPECT_EQ(aguardarFimProcesso(-5), -1);
    int32_t id = 0;
    std::string motivo;
    ASSERT_TRUE(iniciarProcesso("/bin/true", {}, id, motivo));
    EXPECT_TRUE(processoConhecido(id));
    aguardarComPasso();
    EXPECT_EQ(aguardarFimProcesso(id), 0);
    EXPECT_FALSE(processoConhecido(id));
    // Waited for already: no second wait, no step taken.
    EXPECT_EQ(aguardarFimProcesso(id), -1);
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(roteiro::registros().size(), 1u);
}

// The wait does not end before the program does.
TEST(Processos, WaitBlocksUntilTheProgramEnds) {
    roteiro::limpar();
    PastaTemporaria pasta;
    const std::string fim = pasta / "fim";
    int32_t id = 0;
    std::string motivo;
    ASSERT_TRUE(iniciarProcesso("/bin/sh", {"-c", "sleep 0.3; echo > \"$1\"; exit 7", "sh", fim}, id, motivo));
    bool existiaDurante = true;
    aguardarComPasso([&] { existiaDurante = std::filesystem::exists(fim); });
    EXPECT_EQ(aguardarFimProcesso(id), 7);
    EXPECT_FALSE(existiaDurante);
    EXPECT_TRUE(std::filesystem::exists(fim));
}

// A window that counts its paints while a wait is on.
class JanelaContada : public QWidget {
public:
    bool aguardando = false;
    int pinturasDuranteEspera = 0;

protected:
    void paintEvent(QPaintEvent*) override { pinturasDuranteEspera += aguardando; }
};

// A stand-in post-processor that sleeps: a redraw asked for while it runs is
// painted before it ends; a wait with a limit ends at the limit.
TEST(Processos, TheWindowsPaintWhileAProgramIsWaitedFor) {
    roteiro::limpar();
    PastaTemporaria pasta;
    const std::string programa = pasta / "POS.EXE";
    escreverArquivo(programa, "#!/bin/sh\nsleep 0.5\n");
    std::filesystem::permissions(programa, std::filesystem::perms::owner_all);
    JanelaContada janela;
    janela.resize(80, 60);
    janela.show();
    int32_t id = 0;
    std::string motivo;
    ASSERT_TRUE(iniciarProcesso(programa, {}, id, motivo)) << motivo;
    QTimer::singleShot(100, &janela, [&janela] { janela.update(); });
    aguardarComPasso([&janela] { janela.aguardando = true; });
    EXPECT_EQ(aguardarFimProcesso(id), 0);
    janela.aguardando = false;
    EXPECT_GE(janela.pinturasDuranteEspera, 1);

    ASSERT_TRUE(iniciarProcesso(programa, {}, id, motivo)) << motivo;
    aguardarComPasso();
    bool esgotado = false;
    EXPECT_EQ(aguardarFimProcesso(id, 100, esgotado), -1);
    EXPECT_TRUE(esgotado);
    EXPECT_FALSE(processoConhecido(id));
}

TEST(ProcessosDeathTest, UnscriptedWaitFailsLoudly) {
    roteiro::limpar();
    EXPECT_DEATH(
        {
            int32_t id = 0;
            std::string motivo;
            iniciarProcesso("/bin/true", {}, id, motivo);
            aguardarFimProcesso(id);
        },
        "unscripted modal window \"processo\"");
}

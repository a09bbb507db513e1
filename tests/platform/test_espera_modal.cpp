// The modal wait: a nested event loop that ends when its condition holds,
// and, under the test script, a scripted step that must end it.
#include <gtest/gtest.h>

#include <QTimer>

#include "platform/widgets/aplicacao.h"
#include "platform/roteiro.h"

namespace {

namespace roteiro = plataforma::roteiro;

class EsperaModal : public ::testing::Test {
protected:
    void SetUp() override { roteiro::limpar(); }
    void TearDown() override {
        roteiro::limpar();
        roteiro::ativar();
    }
};

// Events keep running inside the wait: what ends it comes from them.
TEST_F(EsperaModal, NestedLoopRunsEventsUntilTheConditionHolds) {
    roteiro::desativar();
    int passos = 0;
    QTimer relogio;
    QObject::connect(&relogio, &QTimer::timeout, [&] { ++passos; });
    relogio.start(5);
    plataforma::esperarModal("retangulo", "three ticks", [&] { return passos >= 3; });
    EXPECT_EQ(passos, 3);
}

// Under the script the step's action gives what the user would, and the wait
// is over without a loop; a step that leaves it waiting ends the process.
TEST_F(EsperaModal, ScriptedStepEndsTheWaitOrTheProcessFails) {
    bool fim = false;
    roteiro::acrescentar({"retangulo", 0, "", [&] { fim = true; }});
    plataforma::esperarModal("retangulo", "a flag", [&] { return fim; });
    EXPECT_TRUE(fim);
    EXPECT_TRUE(roteiro::vazio());
    ASSERT_FALSE(roteiro::registros().empty());
    EXPECT_EQ(roteiro::registros().back().texto, "a flag");
    EXPECT_DEATH(
        {
            roteiro::acrescentar({"retangulo", 0, "", nullptr});
            plataforma::esperarModal("retangulo", "never", [] { return false; });
        },
        "not ended by its scripted step");
}

}  // namespace

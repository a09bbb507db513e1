// The statements of what is not built yet, through the started system: each
// entry on the list of scripts/hooks-not-built.txt is reached by its sample
// statement, which fails with message 37 ("Instruction not enabled.") and
// leaves the drawing as it was, so nothing there pretends to have run.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "language/interpretador.h"
#include "model/documento.h"
#include "platform/widgets/caixas.h"
#include "platform/roteiro.h"
#include "support/sistema_teste.h"
#include "texts/erros.h"

namespace {

struct EntradaNaoConstruida {
    std::string nome, amostra;
};

std::string aparado(const std::string& texto) {
    const size_t a = texto.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    return texto.substr(a, texto.find_last_not_of(" \t\r") - a + 1);
}

std::vector<EntradaNaoConstruida> lerLista() {
    std::ifstream arquivo(std::string(ORVANE_FONTES) + "/scripts/hooks-not-built.txt");
    std::vector<EntradaNaoConstruida> lista;
    std::string linha;
    while (std::getline(arquivo, linha)) {
        linha = aparado(linha.substr(0, linha.find('#')));
        if (linha.empty()) continue;
        const size_t a = linha.find('|'), b = linha.find('|', a + 1);
        if (a == std::string::npos || b == std::string::npos) continue;
        lista.push_back({aparado(linha.substr(0, a)), aparado(linha.substr(a + 1, b - a - 1))});
    }
    return lista;
}

TEST(NaoConstruidos, CadaAmostraDizInstrucaoNaoHabilitada) {
    std::ifstream existe(std::string(ORVANE_FONTES) + "/scripts/hooks-not-built.txt");
    ASSERT_TRUE(existe.good());
    for (const EntradaNaoConstruida& e : lerLista()) {
        SistemaTeste sistema(2);
        plataforma::roteiro::responderSempre("caixa", {"caixa", plataforma::respostaOk, {}, {}});
        // Something to name: two points, a square profile and a placement
        // number, so that a statement fails for want of its handler alone.
        for (const char* l : {"P1 = X0, Y0", "P2 = X50, Y0", "PF1, PFRET, B20, H10, P1"})
            ASSERT_EQ(executarLinha(l, ModoLinha::executar), 0) << l;
        const Documento antes = documentoAtual;
        EXPECT_NE(executarLinha(e.amostra, ModoLinha::executar), 0) << e.nome << ": " << e.amostra;
        EXPECT_EQ(ultimoErro.numeroErro, 37) << e.nome << ": " << e.amostra;
        const Documento& d = documentoAtual;
        for (size_t p : {1, 2}) {
            EXPECT_EQ(d.tabelaPontos[p].tipo, antes.tabelaPontos[p].tipo) << e.nome << " P" << p;
            EXPECT_EQ(d.tabelaPontos[p].x, antes.tabelaPontos[p].x) << e.nome << " P" << p;
            EXPECT_EQ(d.tabelaPontos[p].y, antes.tabelaPontos[p].y) << e.nome << " P" << p;
        }
        EXPECT_EQ(d.maiorNumeroPerfil, antes.maiorNumeroPerfil) << e.nome;
        EXPECT_EQ(d.tabelaPerfis[1].elementosAtivos, antes.tabelaPerfis[1].elementosAtivos) << e.nome;
    }
}

}  // namespace

// The sketch's tool paths made straight from the CL files: on cut programs of
// the end-to-end set they are the records the reader makes from the program
// text, field for field, and the sketch's refresh leaves the program in
// memory to the simulations.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/aplicacao.h"
#include "statements/output/escritor_iso.h"
#include "statements/output/leitor_iso.h"
#include "statements/output/linhas_iso.h"
#include "technology/apoio_tecnologia.h"

namespace {

class PercursosDoCL : public TecnologiaTeste {
protected:
    void TearDown() override {
        limparLinhasISO();
        limparLeituraISO();
        TecnologiaTeste::TearDown();
    }

    // The statements of an end-to-end program before its END.
    void executarPrograma(const std::string& nome) {
        std::ifstream fonte(std::string(ORVANE_TEST_DATA) + "/kvc-run/" + nome + ".kvc");
        ASSERT_TRUE(fonte) << nome;
        for (std::string linha; std::getline(fonte, linha);) {
            if (!linha.empty() && linha.back() == '\r') linha.pop_back();
            if (linha.empty() || linha[0] == '\'') continue;
            if (linha == "END") break;
            ASSERT_EQ(executarLinha(linha, 0), 0) << nome << ": " << linha;
        }
    }
};

bool mesmoDouble(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Every field of two path elements; the text of a move made from its words
// is empty, while the reader of the text keeps the block there.
void compararElementos(const Elemento& a, const Elemento& b, const std::string& onde) {
    EXPECT_EQ(a.tipo, b.tipo) << onde;
    EXPECT_EQ(a.numero, b.numero) << onde;
    EXPECT_EQ(a.linhaOrigem, b.linhaOrigem) << onde;
    EXPECT_EQ(a.marca, b.marca) << onde;
    EXPECT_EQ(a.layer, b.layer) << onde;
    EXPECT_EQ(a.marcaTrabalho, b.marcaTrabalho) << onde;
    EXPECT_EQ(a.marcaEntrada, b.marcaEntrada) << onde;
    const double da[] = {a.x, a.y, a.raio, a.inicio, a.fim, a.z, a.zFim, a.valorAuxiliar, a.xMin, a.xMax, a.yMin, a.yMax};
    const double db[] = {b.x, b.y, b.raio, b.inicio, b.fim, b.z, b.zFim, b.valorAuxiliar, b.xMin, b.xMax, b.yMin, b.yMax};
    for (size_t k = 0; k < std::size(da); ++k)
        EXPECT_TRUE(mesmoDouble(da[k], db[k])) << onde << " field " << k << ": " << da[k] << " vs " << db[k];
    EXPECT_EQ(a.nome, b.nome) << onde;
    if (!a.definicao.empty()) EXPECT_EQ(a.definicao, b.definicao) << onde;
    else EXPECT_NE(b.definicao.rfind("(", 0), 0u) << onde << ": " << b.definicao;
}

// Programs of sheets, parts, holes, chains, pockets, marks, pierce points,
// several tools and point sets.
TEST_F(PercursosDoCL, ThePathsFromTheCLFilesAreThePathsReadFromTheProgramText) {
    const char* programas[] = {"fim_pecas_furos", "corte_cadeia",   "corte_cadeia_arco", "corte_esvaziar",
                               "corte_entradas",  "corte_marcacao", "corte_conjunto",    "corte_especial",
                               "corte_prefurar",  "corte_ordem",    "corte_cantos",      "corte_ferramentas",
                               "corte_pontos",    "fim_cl",         "esvaziar_prefurar", "corte_contorno",
                               "corte_cintura",   "perfil_catalogado_corte"};
    for (const char* nome : programas) {
        SCOPED_TRACE(nome);
        TearDown();
        SetUp();
        executarPrograma(nome);
        if (HasFatalFailure()) return;
        estadoCorte.chaveNoFerramenta = "t1";
        ASSERT_TRUE(estadoCorte.saidaCLAberta);

        montarPercursosDoCL();
        const std::vector<Perfil> doCL = percursos;
        const int32_t numDoCL = numPercursos;
        const double tempoDoCL = tempoDeCorte;
        EXPECT_EQ(linhasISO[0].numLinhas, 0) << "no program was made in memory";

        // The program made in memory from the same CL files, read back.
        linhasISO[0].numLinhas = 0;
        gerarProgramaISO(0);
        ASSERT_GT(linhasISO[0].numLinhas, 0);
        lerProgramaISOEmMemoria();
        EXPECT_EQ(caixas(), 0u);

        ASSERT_EQ(numDoCL, numPercursos);
        ASSERT_EQ(doCL.size(), percursos.size());
        EXPECT_TRUE(mesmoDouble(tempoDoCL, tempoDeCorte)) << tempoDoCL << " vs " << tempoDeCorte;
        int32_t movimentos = 0;
        for (size_t r = 0; r < doCL.size(); ++r) {
            const Perfil& a = doCL[r];
            const Perfil& b = percursos[r];
            EXPECT_EQ(a.nome, b.nome);
            EXPECT_EQ(a.chave, b.chave);
            EXPECT_EQ(a.cor, b.cor);
            ASSERT_EQ(a.numElementos, b.numElementos) << "record " << r;
            ASSERT_EQ(a.elementos.size(), b.elementos.size()) << "record " << r;
            for (size_t k = 0; k < a.elementos.size(); ++k)
                compararElementos(a.elementos[k], b.elementos[k], "record " + std::to_string(r) + " element " +
                                                                      std::to_string(k) + " " + b.elementos[k].definicao);
            movimentos += a.numElementos;
        }
        EXPECT_GT(movimentos, 0);
    }
}

// The sketch's refresh makes the paths from new CL output only, writes no
// program in memory, and leaves the simulations' refresh to make it then.
TEST_F(PercursosDoCL, TheSketchsRefreshLeavesTheProgramInMemoryToTheSimulations) {
    executarPrograma("fim_pecas_furos");
    estadoCorte.chaveNoFerramenta = "t1";
    ASSERT_TRUE(estadoCorte.saidaCLAberta);

    atualizarPercursos();
    EXPECT_FALSE(estadoCorte.saidaCLAberta);
    EXPECT_TRUE(linhasISODesatualizadas);
    EXPECT_EQ(linhasISO[0].numLinhas, 0);
    ASSERT_EQ(numPercursos, 1);
    ASSERT_GT(percursos[1].numElementos, 0);

    // Without new CL output a refresh changes nothing.
    percursos[1].chave = "kept";
    atualizarPercursos();
    EXPECT_EQ(percursos[1].chave, "kept");

    // The simulations' refresh makes the program, once.
    lerPercursoISO();
    EXPECT_GT(linhasISO[0].numLinhas, 0);
    EXPECT_FALSE(linhasISODesatualizadas);
    EXPECT_EQ(percursos[1].chave, "t1");
    const int32_t linhas = linhasISO[0].numLinhas;
    linhasISO[0].definirTexto(0, "changed");
    lerPercursoISO();
    EXPECT_EQ(linhasISO[0].numLinhas, linhas);
    EXPECT_EQ(linhasISO[0].texto(0), "changed");

    // New CL output: the sketch's refresh makes the paths again.
    ASSERT_EQ(executarLinha("CUT1 = PF3, OFF1, RGT", 0), 0);
    ASSERT_TRUE(estadoCorte.saidaCLAberta);
    atualizarPercursos();
    EXPECT_EQ(percursos[1].chave, "t1");
    EXPECT_TRUE(linhasISODesatualizadas);
}

// Without CL content the refresh gives the empty record 0 and no time, as
// reading an empty program does, and the flag stays for the next output.
TEST_F(PercursosDoCL, WithoutCLContentThereIsOnlyTheEmptyRecord) {
    percursos.assign(3, Perfil{});
    numPercursos = 2;
    tempoDeCorte = 5;
    estadoCorte.saidaCLAberta = true;
    atualizarPercursos();
    EXPECT_EQ(numPercursos, 0);
    ASSERT_EQ(percursos.size(), 1u);
    EXPECT_EQ(percursos[0].numElementos, 0);
    EXPECT_EQ(percursos[0].nome, "percurso");
    EXPECT_EQ(tempoDeCorte, 0);
    EXPECT_TRUE(estadoCorte.saidaCLAberta);
    EXPECT_FALSE(linhasISODesatualizadas);
}

}  // namespace

// Fixture of the program text and program run tests: a program file in a
// temporary folder, the editor, the English keyword table and a stand-in line
// interpreter that records what it executes.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "windows/editor/arquivos_sistema.h"
#include "windows/editor/editor_programa.h"
#include "windows/editor/execucao_programa.h"
#include "language/interpretador.h"
#include "vocabulary/palavras_chave.h"
#include "language/servicos_linha.h"
#include "language/controle.h"
#include "windows/editor/texto_programa.h"
#include "platform/caixas.h"
#include "platform/roteiro.h"
#include "support/ambiente_teste.h"
#include "support/sistema_teste.h"
#include "model/documento.h"
#include "texts/erros.h"
#include "texts/ini_sistema.h"
#include "texts/listas.h"

class ProgramaTeste : public ::testing::Test {
protected:
    void SetUp() override {
        frmEditor();
        frmFiles().nomePROG = pasta / "prog.kvc";
        frmFiles().tipoDoArquivo = 1;
        plataforma::roteiro::limpar();
        interpretador.executandoPrograma = false;
        programaNaoCarregado = 0;
        redefinicaoEmCurso = 0;
        // Stands in for the line interpreter: a statement beginning "FALHA"
        // fails with code 5 after recording its error; store mode outside a
        // run appends the line as the interpreter does.
        executorDeLinha = [this](const std::string& linha, int32_t modo) -> int32_t {
            executadas.push_back(linha);
            if (aoExecutar) aoExecutar(linha);
            if (linha.rfind("FALHA", 0) == 0) {
                reportarErro(2, linha, "", "", false);
                return 5;
            }
            ultimoErro = {};
            if (modo != 0 && !interpretador.executandoPrograma) acrescentarLinhaPrograma(linha);
            return 0;
        };
    }
    void TearDown() override {
        EXPECT_TRUE(plataforma::roteiro::vazio()) << "unused scripted steps";
        executorDeLinha = nullptr;
    }

    std::string arquivo() const { return frmFiles().nomePROG; }
    void escreverPrograma(const std::string& texto) { escreverArquivo(arquivo(), texto); }
    std::string lerPrograma() const { return lerArquivo(arquivo()); }

    SistemaTeste sistema;
    PastaTemporaria pasta;
    std::vector<std::string> executadas;
    std::function<void(const std::string&)> aoExecutar;
};

inline void responderEditor(int resposta, std::function<void()> acao = {}) {
    plataforma::roteiro::acrescentar({"editor", resposta, {}, std::move(acao)});
}

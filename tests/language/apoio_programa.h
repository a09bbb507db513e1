// Fixture of the program text and program run tests: a program file in a
// temporary folder, the editor, the started system, and stand-in handlers of
// the statements the tests write, which record what the interpreter hands
// them.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "windows/editor/arquivos_sistema.h"
#include "windows/editor/editor_programa.h"
#include "windows/editor/execucao_programa.h"
#include "language/despacho.h"
#include "language/interpretador.h"
#include "vocabulary/palavras_chave.h"
#include "language/servicos_linha.h"
#include "language/controle.h"
#include "windows/editor/texto_programa.h"
#include "platform/widgets/caixas.h"
#include "platform/roteiro.h"
#include "support/ambiente_teste.h"
#include "support/sistema_teste.h"
#include "model/documento.h"
#include "texts/erros.h"
#include "texts/ini_sistema.h"
#include "texts/listas.h"
#include "wiring/ligacao_instrucoes.h"

class ProgramaTeste : public ::testing::Test {
protected:
    void SetUp() override {
        editorPrograma();
        arquivosSessao().nomePROG = pasta / "prog.kvc";
        arquivosSessao().tipoDoArquivo = 1;
        plataforma::roteiro::limpar();
        linhaCorrente.executandoPrograma = false;
        programaNaoCarregado = false;
        redefinicaoEmCurso = false;
        // The run goes through the real line interpreter; the handlers of the
        // statements the tests write stand in: each records the statement, and
        // one whose first word begins "FALHA" fails with code 5 after
        // recording its error.
        const ManipuladorInstrucao registrar = [this](LinhaPrograma& linha, ModoLinha) -> int32_t {
            executadas.push_back(linha.texto);
            if (aoExecutar) aoExecutar(linha.texto);
            if (linha.texto.rfind("FALHA", 0) == 0) {
                reportarErro(2, linha.texto, "", "", false);
                return 5;
            }
            return 0;
        };
        for (const kw::Celula celula : {kw::ELEM_P, kw::ELEM_C, kw::ELEM_L, kw::ELEM_PF})
            registrarInstrucao(celula, registrar);
        registrarOutrasPalavras(registrar);
    }
    void TearDown() override {
        EXPECT_TRUE(plataforma::roteiro::vazio()) << "unused scripted steps";
        restaurarManipuladores();
    }

    std::string arquivo() const { return arquivosSessao().nomePROG; }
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

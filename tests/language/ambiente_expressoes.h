// Fixture of the evaluator tests: English messages, an empty document, a clean
// test script, and the message numbers of the boxes shown, in order.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "windows/editor/arquivos_sistema.h"
#include "windows/editor/editor_programa.h"
#include "language/expressoes.h"
#include "language/interpretador.h"
#include "vocabulary/palavras_chave.h"
#include "platform/widgets/caixas.h"
#include "platform/roteiro.h"
#include "support/ambiente_teste.h"
#include "model/documento.h"
#include "texts/erros.h"
#include "texts/ini_sistema.h"
#include "texts/listas.h"
#include "wiring/ligacao_instrucoes.h"
#include "support/codigos_teste.h"

class AmbienteExpressoes : public ::testing::Test {
protected:
    void SetUp() override {
        idioma = 2;
        carregarMensagensPorIdioma();
        montarTabelaPalavrasChave();
        documentoAtual = Documento{};
        interpretador.linhaEmExecucao.texto = "P1, X1";
        linhaCorrente.linhaAtual.texto = "P1, X1";
        plataforma::roteiro::limpar();
        limparErro("");
        // A stored line saves the program file: keep it in a folder of the test.
        editorPrograma();
        ligarLinguagemAsJanelas();
        arquivosSessao().diretorio0 = pasta_.caminho() + "/";
        arquivosSessao().nomePROG = pasta_ / "teste.kvc";
    }

    PastaTemporaria pasta_;

    // Answers the next `n` boxes with OK.
    static void aceitarCaixas(int n = 6) {
        for (int i = 0; i < n; ++i) plataforma::roteiro::responderCaixa(plataforma::respostaOk);
    }

    // The general message number of every box shown so far, in order (0 for a
    // box whose head line is no general message's text).
    static std::vector<float> caixas() {
        std::vector<float> numeros;
        for (const auto& registro : plataforma::roteiro::registros()) {
            if (registro.tipo != "caixa") continue;
            const std::string cabeca = registro.texto.substr(0, registro.texto.find('\n'));
            float achado = 0;
            for (size_t i = 0; i < numerosMensagensGerais.size(); ++i)
                if (cabeca == textosMensagensGerais[i]) {
                    achado = numeroDeTeste(numerosMensagensGerais[i]);
                    break;
                }
            numeros.push_back(achado);
        }
        return numeros;
    }

    // Defines variable `nome` with the given values, as a bracket line would.
    static void definirVariavel(const std::string& nome, const std::vector<std::string>& valores) {
        auto& tabela = documentoAtual.tabelaVariaveis;
        Variavel v;
        v.valores.push_back(nome);
        for (const auto& valor : valores) v.valores.push_back(valor);
        tabela.push_back(v);
    }
};

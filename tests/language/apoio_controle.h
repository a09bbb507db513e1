// Fixture of the control-statement, EXEC and MACRO tests: the system started
// in English, a driver that runs lines as a program run does (line store
// filled, run flag set, "+" continuations joined), the value of a variable and
// the boxes shown.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/geometry/formatacao.h"
#include "language/controle.h"
#include "language/despacho.h"
#include "wiring/ligacao_instrucoes.h"
#include "language/exec.h"
#include "language/expressoes.h"
#include "language/interpretador.h"
#include "platform/arquivos.h"
#include "platform/widgets/caixas.h"
#include "platform/roteiro.h"
#include "platform/widgets/teclado.h"
#include "support/sistema_teste.h"
#include "model/documento.h"
#include "texts/erros.h"
#include "wiring/nova_sessao.h"

class Controle : public ::testing::Test {
protected:
    void TearDown() override {
        restaurarManipuladores();
        plataforma::definirTecla(plataforma::teclaF10, false);
        linhaCorrente.executandoPrograma = false;
    }

    // Runs `linhas` as the lines of a program run; the first failing result.
    static CodigoMensagem executarComoPrograma(const std::vector<std::string>& linhas) {
        iniciarNovaSessao();
        Programa& programa = documentoAtual.programa;
        programa = Programa{};
        for (const std::string& texto : linhas) programa.acrescentarLinha(texto);
        linhaCorrente.executandoPrograma = true;
        CodigoMensagem resultado = 0;
        std::string instrucao;
        for (int32_t i = 1; i <= programa.ultimaLinha && resultado == 0; ++i) {
            if (instrucao.empty()) interpretador.numeroLinhaAtual = i;
            instrucao += documentoAtual.programa.linhas[static_cast<size_t>(i)].texto;
            if (instrucao.back() == '+') {
                instrucao.pop_back();
                continue;
            }
            resultado = executarLinha(instrucao, ModoLinha::gravar);
            instrucao.clear();
        }
        linhaCorrente.executandoPrograma = false;
        return resultado;
    }

    // Lines typed one after the other in store mode; the last result.
    static CodigoMensagem digitar(const std::vector<std::string>& linhas) {
        CodigoMensagem resultado = 0;
        for (const std::string& linha : linhas) resultado = executarLinha(linha, ModoLinha::gravar);
        return resultado;
    }

    // The value of a variable ("" when it does not exist).
    static std::string valor(const std::string& nome) {
        for (int32_t v = 1; v <= documentoAtual.numVariaveis(); ++v) {
            const Variavel& variavel = documentoAtual.tabelaVariaveis[static_cast<size_t>(v)];
            if (variavel.valores.size() > 1 && variavel.valores[0] == nome) return variavel.valores[1];
        }
        return "";
    }
    static double numero(const std::string& nome) { return lerValorDecimal(valor(nome)); }

    // The texts of the boxes shown so far.
    static std::vector<std::string> caixas() {
        std::vector<std::string> textos;
        for (const auto& registro : plataforma::roteiro::registros()) textos.push_back(registro.texto);
        return textos;
    }
    static void aceitarCaixas(int n) {
        for (int i = 0; i < n; ++i) plataforma::roteiro::responderCaixa(plataforma::respostaOk);
    }

    SistemaTeste sistema;
};

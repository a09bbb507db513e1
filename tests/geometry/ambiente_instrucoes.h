// Test fixture of the geometry statements: the system started headless, an
// empty document, statements run through the line interpreter, and the
// element tables written as plain coordinate texts.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "kernel/geometry/elementos.h"
#include "kernel/geometry/formatacao.h"
#include "statements/geometry/instrucoes_geometria.h"
#include "kernel/geometry/origens.h"
#include "kernel/geometry/servicos_geometria.h"
#include "language/interpretador.h"
#include "wiring/ligacoes.h"
#include "language/linha.h"
#include "vocabulary/palavras_chave.h"
#include "language/servicos_linha.h"
#include "platform/roteiro.h"
#include "model/parametros_sistema.h"
#include "model/documento.h"
#include "texts/erros.h"
#include "texts/texto.h"
#include "texts/ini_sistema.h"
#include "texts/listas.h"
#include "support/sistema_teste.h"
#include "language/servicos_janelas.h"
#include "support/codigos_teste.h"

// A number rounded to 3 decimals, without trailing zeros and without "-0".
inline std::string numeroTeste(double v) {
    double r = std::round(v * 1000) / 1000;
    if (r == 0) r = 0;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.3f", r);
    std::string t = buffer;
    while (t.back() == '0') t.pop_back();
    if (t.back() == '.') t.pop_back();
    return t;
}

// Point "x y"; line "x1 y1 > x2 y2" (start to end); circle "C cx cy R r A a1 a2"
// with the angles in degrees; an empty slot "-".
inline std::string descreverTeste(const Elemento& e) {
    auto n = numeroTeste;
    switch (e.tipo) {
        case tipoPonto:
            return n(e.x) + " " + n(e.y);
        case tipoReta: {
            const double s = e.x, c = e.y, d = e.raio;
            return n(d * s + e.inicio * c) + " " + n(-d * c + e.inicio * s) + " > " + n(d * s + e.fim * c) +
                   " " + n(-d * c + e.fim * s);
        }
        case tipoCirculo:
            return "C " + n(e.x) + " " + n(e.y) + " R " + n(e.raio) + " A " + n(e.inicio * 180 / piSistema) + " " +
                   n(e.fim * 180 / piSistema);
        default:
            return "-";
    }
}

// A failing statement of a table: its result and the boxes it shows.
struct FalhaInstrucao {
    const char* instrucao;
    CodigoMensagem resultado;  // what the statement hands back, sub-code included
    // The errors reported, in order: the first is the one box the user
    // sees, the last the number the error record keeps.
    std::vector<float> mensagens;
};

class AmbienteInstrucoes : public ::testing::Test {
protected:
    void SetUp() override {
        sistema = std::make_unique<SistemaTeste>();
        documentoAtual = Documento{};
        iniciarTabelaOrigens();
        casasDecimais = 3;
        limparErro("");
    }
    void TearDown() override {
        servicosEsboco::redesenhar = nullptr;
        sistema.reset();
    }

    // Runs one line through the interpreter without storing it.
    static CodigoMensagem executar(const std::string& texto) { return executarLinha(texto, ModoLinha::executar); }

    // Runs every line of a program; each must succeed.
    void programa(const std::vector<std::string>& linhas) {
        for (const std::string& l : linhas) ASSERT_EQ(executar(l), 0) << l;
    }

    static const Elemento& ponto(int n) { return documentoAtual.tabelaPontos.at(static_cast<size_t>(n)); }
    static const Elemento& reta(int n) { return documentoAtual.tabelaLinhas.at(static_cast<size_t>(n)); }
    static const Elemento& circulo(int n) { return documentoAtual.tabelaCirculos.at(static_cast<size_t>(n)); }

    // Every stored element of the three tables, one text per element.
    static std::vector<std::string> tabelas() {
        std::vector<std::string> t;
        const Documento& d = documentoAtual;
        auto uma = [&t](const TabelaElementos& tabela, int32_t maior) {
            t.push_back(std::to_string(maior));
            for (int32_t i = 1; i <= maior; ++i) {
                const Elemento& e = tabela[static_cast<size_t>(i)];
                t.push_back(e.nome + " " + descreverTeste(e) + " " + e.definicao + " " + std::to_string(e.numero));
            }
        };
        uma(d.tabelaPontos, d.numPontos);
        uma(d.tabelaLinhas, d.numLinhas);
        uma(d.tabelaCirculos, d.numCirculos);
        return t;
    }

    // The head lines of the boxes shown since the last call.
    std::vector<std::string> caixas() {
        std::vector<std::string> cabecas;
        const auto& registros = plataforma::roteiro::registros();
        for (size_t i = caixasLidas; i < registros.size(); ++i) {
            const std::string& texto = registros[i].texto;
            cabecas.push_back(texto.substr(0, texto.find('\n')));
        }
        caixasLidas = registros.size();
        return cabecas;
    }
    // The head line of an error box of general message `numero` with no
    // prefix: the message alone.
    static std::string cabeca(float numero) { return obterMensagemGeral(codigoDeTeste(numero)); }

    // Runs each failing statement on a copy of `inicio`: it must give its
    // result, show one box (its first error's), record its last error, and
    // leave `estado()` as it was.
    template <size_t N, typename Estado>
    void verificarFalhas(const FalhaInstrucao (&falhas)[N], const Documento& inicio, Estado estado) {
        for (const FalhaInstrucao& falha : falhas) {
            SCOPED_TRACE(falha.instrucao);
            documentoAtual = inicio;
            const auto antes = estado();
            plataforma::roteiro::responderCaixa(1);
            caixas();
            EXPECT_EQ(executar(falha.instrucao), falha.resultado);
            EXPECT_EQ(caixas(), std::vector<std::string>{cabeca(falha.mensagens.front())});
            EXPECT_EQ(ultimoErro.numeroErro, codigoDeTeste(falha.mensagens.back()));
            EXPECT_TRUE(plataforma::roteiro::vazio());
            EXPECT_EQ(estado(), antes);
            plataforma::roteiro::limpar();
            caixasLidas = 0;
        }
    }

    std::unique_ptr<SistemaTeste> sistema;
    size_t caixasLidas = 0;
};

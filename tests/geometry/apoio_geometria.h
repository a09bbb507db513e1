// Test fixture of the geometry: an empty document, the English keyword
// table, no line being run, the geometry's services connected to small
// stand-ins (expression results, parameter check), a document tree with its
// group nodes and a sketch that records what it is asked to draw.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "kernel/geometry/arvore_elementos.h"
#include "support/arvore_teste.h"
#include "kernel/geometry/elementos.h"
#include "kernel/geometry/formatacao.h"
#include "kernel/geometry/origens.h"
#include "kernel/geometry/servicos_geometria.h"
#include "platform/arvore.h"
#include "platform/roteiro.h"
#include "model/parametros_sistema.h"
#include "model/documento.h"
#include "model/linha_corrente.h"
#include "texts/erros.h"
#include "texts/ini_sistema.h"
#include "vocabulary/palavras_chave.h"

// A sketch that records each drawing call.
struct EsbocoTeste : servicosGeometria::Esboco {
    std::vector<std::pair<std::string, int32_t>> desenhados;  // name, colour
    std::vector<std::string> objetos;                          // "PF n", "SET n", "DIM n"
    std::vector<std::vector<double>> janelas;
    bool calculando = false;
    double limites[4] = {valorAusente, valorAusente, -valorAusente, -valorAusente};

    void desenharElemento(const Elemento& e, int32_t cor) override {
        if (calculando) {
            limites[0] = std::min(limites[0], e.xMin);
            limites[1] = std::min(limites[1], e.yMin);
            limites[2] = std::max(limites[2], e.xMax);
            limites[3] = std::max(limites[3], e.yMax);
        } else {
            desenhados.emplace_back(e.nome, cor);
        }
    }
    void desenharPerfil(int32_t n) override { objetos.push_back("PF " + std::to_string(n)); }
    void desenharConjunto(int32_t n) override { objetos.push_back("SET " + std::to_string(n)); }
    void desenharCota(int32_t n) override { objetos.push_back("DIM " + std::to_string(n)); }
    void iniciarLimites() override {
        limites[0] = limites[1] = valorAusente;
        limites[2] = limites[3] = -valorAusente;
    }
    void definirCalculandoLimites(bool c) override { calculando = c; }
    void obterLimites(double& a, double& b, double& c, double& d) const override {
        a = limites[0], b = limites[1], c = limites[2], d = limites[3];
    }
    void ampliarJanela(double x1, double y1, double x2, double y2) override { janelas.push_back({x1, y1, x2, y2}); }
};

class AmbienteGeometria : public ::testing::Test {
protected:
    void SetUp() override {
        plataforma::roteiro::limpar();
        servicosGeometria::desligarTodos();
        documentoAtual = Documento{};
        parametrosSistema = ParametrosSistema{};
        casasDecimais = 3;
        manterPontosTemporarios = 0;
        limparErro("");
        idiomaAnterior = idioma;
        idioma = 2;
        montarTabelaPalavrasChave();
        linhaCorrente = LinhaCorrente{};
        using namespace servicosGeometria;
        pressionarBotaoExibicao = [this](const std::string& botao) { botoes.push_back(botao); };
        usarArvoreDocumento(&arvore);
        usarEsbocoDoTeste(&esbocoTeste);
        for (const char* grupo : {"p", "l", "c", "pf", "cnj", "d", "v"}) arvore.adicionar("", grupo, grupo);
        iniciarTabelaOrigens();
    }
    void TearDown() override {
        servicosGeometria::desligarTodos();
        usarArvoreDocumento(nullptr);
        linhaCorrente = LinhaCorrente{};
        idioma = idiomaAnterior;
        montarTabelaPalavrasChave();
    }

    // The keyword table in Portuguese.
    static void usarPortugues() {
        idioma = 0;
        montarTabelaPalavrasChave();
    }

    // A point record ready to store under `marca`.
    static Elemento ponto(double x, double y, int32_t marca, const std::string& definicao = "PXY") {
        Elemento e = criarPontoXY(x, y);
        e.marca = marca;
        e.definicao = definicao;
        return e;
    }

    int32_t idiomaAnterior = 0;
    std::vector<std::string> botoes;
    EsbocoTeste esbocoTeste;
    plataforma::Arvore arvore;
};

// A started system for the cutting-technology tests, with readers of the CL
// work files as bytes and builders of the records from their layouts.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "language/interpretador.h"
#include "language/parametros.h"
#include "platform/arquivos_numerados.h"
#include "platform/widgets/caixas.h"
#include "platform/roteiro.h"
#include "support/sistema_teste.h"
#include "statements/technology/arquivos_trabalho.h"
#include "statements/technology/estado_cl.h"
#include "statements/technology/interpretador_cl.h"
#include "statements/technology/mensagens_tecnologia.h"
#include "texts/erros.h"

namespace apoio {

// A 16-character field: the text left-aligned and blank-padded.
inline std::string campo(const std::string& texto) {
    std::string c = texto;
    c.resize(16, ' ');
    return c;
}
inline std::string bytes(std::initializer_list<int> lista) {
    std::string b;
    for (int v : lista) b += static_cast<char>(static_cast<unsigned char>(v));
    return b;
}
// A TEF3 record of text: left-aligned in 128 characters, blank-padded.
inline std::string registro(const std::string& texto) {
    std::string r = texto;
    r.resize(128, ' ');
    return r;
}
// A data record of TEF3 (statement number 1): type, count, value 6 and
// values 1 to 5 given as the texts of their fields.
// `instrucao`: the number of the technology line that wrote the record.
inline std::string dados(int tipo, int quantidade, const std::string& v6, const std::vector<std::string>& valores,
                         int instrucao = 1) {
    std::string r = bytes({tipo, quantidade}) + campo(" " + std::to_string(instrucao)) + campo(v6);
    for (const std::string& v : valores) r += campo(v);
    return registro(r);
}

// Distance from (x, y) to the outline of the rectangle [x0, x1] x [y0, y1],
// positive outside, negative inside.
inline double distanciaAoRetangulo(double x, double y, double x0, double y0, double x1, double y1) {
    const double dx = std::max({x0 - x, 0.0, x - x1}), dy = std::max({y0 - y, 0.0, y - y1});
    if (dx > 0 || dy > 0) return std::hypot(dx, dy);
    return -std::min({x - x0, x1 - x, y - y0, y1 - y});
}

}  // namespace apoio

class TecnologiaTeste : public ::testing::Test {
protected:
    void iniciar(int lingua) {
        plataforma::fecharTodosArquivosNumerados();
        sistema = std::make_unique<SistemaTeste>(lingua);
        plataforma::roteiro::responderSempre("caixa", {"caixa", plataforma::respostaOk, {}, {}});
    }
    void SetUp() override { iniciar(2); }
    void TearDown() override {
        plataforma::fecharTodosArquivosNumerados();
        sistema.reset();
    }
    // Runs one CL statement as the interpreter receives it.
    void cl(const std::string& texto) {
        linhaCorrente.linhaAtual.texto = texto;
        limparErro(texto);
        estadoErroTecnologia.subCodigoErroTecnologia = 0;
        interpretador.comandoAtual = texto;
        ArgumentosCL argumentos = analisarLinhaTecnologia(texto);
        executarComandoCL(argumentos);
    }
    std::string arquivo(const std::string& nome) const { return lerArquivo(sistema->arquivoNaPasta(3, nome)); }
    std::string tef3(int32_t registro) const {
        const std::string todo = arquivo("TEF3");
        const size_t inicio = static_cast<size_t>(registro - 1) * 128;
        return inicio + 128 <= todo.size() ? todo.substr(inicio, 128) : std::string();
    }
    // The CL output records from 355 up to the last one written.
    std::vector<std::string> saidaCL() const {
        std::vector<std::string> lista;
        for (int32_t r = 355; r < estadoCorte.proximoRegistroCL; ++r) lista.push_back(tef3(r));
        return lista;
    }
    // The CLFN bytes after its set-up record.
    std::string clfnAposInicial() const { return arquivo("CLFN").substr(53); }
    size_t caixas() const {
        size_t n = 0;
        for (const auto& r : plataforma::roteiro::registros()) n += r.tipo == "caixa";
        return n;
    }
    std::string ultimaCaixa() const {
        for (auto it = plataforma::roteiro::registros().rbegin(); it != plataforma::roteiro::registros().rend(); ++it)
            if (it->tipo == "caixa") return it->texto;
        return {};
    }
    // Value k (1 to 5) of a TEF3 data record, read from its 16-character field.
    static double valor(const std::string& registro, int k) {
        return std::stod(registro.substr(34 + 16 * static_cast<size_t>(k - 1), 16));
    }
    // The element range a cut record names, read from the element file; each
    // element must start where the one before ended (one continuous path).
    static std::vector<RegistroElementoPRF3> caminho(const std::string& corte) {
        const int32_t primeiro = static_cast<int32_t>(valor(corte, 4)), ultimo = static_cast<int32_t>(valor(corte, 5));
        EXPECT_GT(ultimo, primeiro);
        std::vector<RegistroElementoPRF3> lista;
        for (int32_t r = primeiro; r <= ultimo; ++r) {
            RegistroElementoPRF3 e;
            EXPECT_TRUE(lerRegistroPRF3(arquivoPRF3, r, e)) << r;
            if (!lista.empty()) {
                EXPECT_NEAR(e.inicioA[0], lista.back().fimA[0], 2e-4) << r;
                EXPECT_NEAR(e.inicioA[1], lista.back().fimA[1], 2e-4) << r;
            }
            lista.push_back(e);
        }
        return lista;
    }
    // The CL output's data records of one type, in order.
    std::vector<std::string> registros(int tipo) const {
        std::vector<std::string> lista;
        for (const std::string& r : saidaCL())
            if (!r.empty() && static_cast<unsigned char>(r[0]) == tipo) lista.push_back(r);
        return lista;
    }
    static std::string golden(const std::string& nome) {
        return lerArquivo(std::string(ORVANE_TEST_DATA) + "/tecnologia/" + nome);
    }
    std::unique_ptr<SistemaTeste> sistema;
};

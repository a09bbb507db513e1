// A started system for the cutting-technology tests, with readers of the CL
// work files as bytes and builders of the records from their layouts.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "language/interpretador.h"
#include "language/parametros.h"
#include "platform/arquivos_numerados.h"
#include "platform/caixas.h"
#include "platform/roteiro.h"
#include "support/sistema_teste.h"
#include "technology/estado_cl.h"
#include "technology/interpretador_cl.h"
#include "technology/mensagens_tecnologia.h"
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
        interpretador.linhaAtual.texto = texto;
        limparErro(texto);
        subCodigoErroTecnologia = 0;
        executarTextoCL(texto);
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
        for (int32_t r = 355; r < proximoRegistroCL; ++r) lista.push_back(tef3(r));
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
    static std::string golden(const std::string& nome) {
        return lerArquivo(std::string(ORVANE_TEST_DATA) + "/tecnologia/" + nome);
    }
    std::unique_ptr<SistemaTeste> sistema;
};

// Delete all applications and Delete all cuts of the nesting bar through the
// real window: the whole program saved first under the name the user gives,
// the program file cut back at its separator and run again; nothing changes
// without a separator, after a cancelled save or with a copy that would be
// the program itself. The save dialog's title says why it asks; the status
// bar says what was deleted and where the whole program is kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/janela_teste.h"
#include "model/documento.h"
#include "platform/arquivos.h"
#include "texts/listas.h"
#include "texts/marcas_mensagem.h"
#include "windows/editor/arquivos_sistema.h"
#include "windows/editor/editor_programa.h"

namespace {

namespace roteiro = plataforma::roteiro;

// A part placed once after the applications' separator (a line of two
// dashes and an indented separator before it), then a cut after its own.
const std::string linhasAntes =
    "P1 = X0, Y0\r\nP2 = X50, Y20\r\nPF1, PFRET, B20, H10, P1\r\nBLANK, W200, H100, DP5\r\nPRT1, PF1, NP3\r\n"
    "'-- not a separator\r\n";
const std::string aplicacoes = "  '-------------------\r\nAPL, P2, PF1\r\nTOOL, D2, LASER\r\n";
const std::string cortes = "'=======\r\nCUT1 = ALL\r\n'=======\r\n";
const std::string programaCompleto = linhasAntes + aplicacoes + cortes;

class ApagarAposSeparador : public JanelaTeste {
protected:
    void pressionar(JanelaPrincipal& j, const std::string& chave) {
        plataforma::BarraFerramentas& barra = j.tb(14);
        const int i = barra.indice(chave);
        ASSERT_GT(i, 0) << chave;
        j.tbButtonClick(14, i);
    }
};

TEST_F(ApagarAposSeparador, TheProgramIsSavedWholeThenCutBackAtItsSeparator) {
    struct Caso {
        std::string nome, chave, texto;
        int copia;                // 0 no save dialog, 1 a new name, 2 cancelled, 3 the program's own name
        std::string restante;     // what the program file holds afterwards
        int32_t colocacoes;       // placements after the run
    };
    const Caso casos[] = {
        {"applications", "r12", programaCompleto, 1, linhasAntes, 0},
        {"cuts", "r13", programaCompleto, 1, linhasAntes + aplicacoes, 1},
        {"cancelled", "r13", programaCompleto, 2, programaCompleto, 1},
        {"own name", "r12", programaCompleto, 3, programaCompleto, 1},
        {"no separator", "r12", linhasAntes + "APL, P2, PF1\r\n", 0, linhasAntes + "APL, P2, PF1\r\n", 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const std::string programa = escreverPrograma(c.nome + ".kvc", c.texto);
        const std::string copia = escreverPrograma(c.nome + "-copy.kvc", "");
        plataforma::removerArquivo(copia);
        JanelaPrincipal& j = iniciar(programa);
        ASSERT_EQ(documentoAtual.numEncaixes(), c.texto.find("APL") != std::string::npos ? 1 : 0);
        roteiro::limpar();
        if (c.copia == 1) roteiro::acrescentar({"arquivo", plataforma::respostaOk, copia, nullptr});
        if (c.copia == 2) roteiro::acrescentar({"arquivo", plataforma::respostaCancelar, "", nullptr});
        if (c.copia == 3) {
            roteiro::acrescentar({"arquivo", plataforma::respostaOk, programa, nullptr});
            roteiro::responderCaixa(plataforma::respostaSim);  // overwrite it
        }
        pressionar(j, c.chave);
        EXPECT_TRUE(roteiro::vazio());
        for (const auto& r : roteiro::registros())
            if (r.tipo == "caixa" && c.copia != 3) ADD_FAILURE() << r.texto;
        EXPECT_EQ(lerArquivo(programa), c.restante);
        EXPECT_EQ(plataforma::existeArquivo(copia), c.copia == 1);
        if (c.copia == 1) EXPECT_EQ(lerArquivo(copia), programaCompleto);
        // The run rebuilt the document from what the file holds.
        EXPECT_EQ(documentoAtual.numEncaixes(), c.colocacoes);
        EXPECT_EQ(arquivosSessao().nomePROG, programa);
        EXPECT_EQ(editorPrograma().Caption, "Orvane - " + programa);
        if (c.chave == "r12") EXPECT_EQ(documentoAtual.numeroLayerAtual, 0);
        // The save dialog says why it asks, and the status bar what was
        // done and where the whole program is kept.
        const bool cortando = c.chave == "r13";
        const std::string motivo = preencherMarcas(obterMensagemGeral(cortando ? 3841 : 3842),
                                                   {std::filesystem::path(programa).filename().string()});
        for (const auto& r : roteiro::registros())
            if (r.tipo == "arquivo") EXPECT_NE(r.titulo.find(motivo), std::string::npos) << r.titulo;
        if (c.copia == 1)
            EXPECT_EQ(j.janela.textoStatus(1),
                      preencherMarcas(obterMensagemGeral(cortando ? 3843 : 3844), {programa, copia}));
        encerrarJanela();
    }
}

}  // namespace

// The fixture of the main window's tests: a fresh installation, the test
// script answering boxes and the editor, and the window destroyed afterwards.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "model/documento.h"
#include "windows/app/main/ambiente.h"
#include "wiring/inicio.h"
#include "windows/app/main/estado_janela.h"
#include "windows/app/main/janela_principal.h"
#include "statements/display/camadas_arvore.h"
#include "windows/editor/arquivos_sistema.h"
#include "windows/editor/editor_programa.h"
#include "kernel/geometry/arvore_elementos.h"
#include "statements/display/arvore_documento.h"
#include "kernel/geometry/servicos_geometria.h"
#include "language/servicos_janelas.h"
#include "platform/arquivos.h"
#include "platform/widgets/caixas.h"
#include "platform/widgets/formulario.h"
#include "platform/roteiro.h"
#include "platform/widgets/teclado.h"
#include "support/ambiente_teste.h"
#include "texts/erros.h"
#include "texts/mensagens_editor.h"
#include "texts/texto.h"
#include "drawing/exibicao.h"
#include "wiring/inicializacao.h"

#include "apoio_janela.h"

namespace plataforma {
// A rectangle of the screen as a failure shows it.
inline void PrintTo(const RetanguloTela& r, std::ostream* saida) {
    *saida << r.x << "," << r.y << " " << r.largura << "x" << r.altura;
}
}  // namespace plataforma

// A small program: two points, a line, a circle and a lone point.
inline const char* const programaExemplo =
    "P1, X10, Y20\r\nP2, X50, Y20\r\nL1, P1, P2\r\nC1, P2, R5\r\nP12, X5, Y5\r\n";

class JanelaTeste : public ::testing::Test {
protected:
    void SetUp() override {
        plataforma::roteiro::limpar();
        responderComoUsuario();
        mensagensEditor.clear();
        layerDaUltimaLinha = 0;
        arquivosSessao().nomeDXF.clear();
        instalacao_ = std::make_unique<InstalacaoTeste>(2);
        iniciarArquivoSistema();
        limparEditorPrograma();
    }
    void TearDown() override {
        encerrarJanela();
        opcoesCores = OpcoesCores{};
        // The next window's tree starts again with layers 0 and 1.
        numLayers = 1;
        instalacao_.reset();
    }

    std::string escreverPrograma(const std::string& nome, const std::string& texto = programaExemplo) {
        const std::string caminho = pasta_ / nome;
        std::filesystem::create_directories(std::filesystem::path(caminho).parent_path());
        escreverArquivo(caminho, texto);
        return caminho;
    }
    // A copy of an example program in the test's own folder, so that what a
    // test stores or undoes never touches the example itself.
    std::string copiaDoExemplo(const std::string& nome) {
        const std::filesystem::path destino = std::filesystem::path(pasta_.caminho()) / ("exemplo-" + nome);
        std::filesystem::copy_file(std::filesystem::path(ORVANE_EXEMPLOS) / nome, destino,
                                   std::filesystem::copy_options::overwrite_existing);
        return destino.string();
    }
    JanelaPrincipal& iniciar(const std::string& linha) {
        iniciarJanelas(linha);
        return janelaPrincipal();
    }
    // Opens `programa` through File > Open, as the user does (which runs it
    // from its start); the open shows no box.
    void abrirPeloMenu(JanelaPrincipal& j, const std::string& programa) {
        plataforma::roteiro::limpar();
        responderComoUsuario();
        plataforma::roteiro::acrescentar({"arquivo", plataforma::respostaOk, programa, nullptr});
        j.arquivoClick("r2");
        EXPECT_TRUE(plataforma::roteiro::vazio());
        EXPECT_TRUE(caixasMostradas().empty());
    }
    static std::vector<std::string> filhos(const std::string& grupo) {
        plataforma::Arvore& arvore = estadoJanela().TreeView1;
        std::vector<std::string> chaves;
        for (int no : arvore.filhos(arvore.localizar(grupo))) chaves.push_back(arvore.chave(no));
        return chaves;
    }
    // The document tree's node of each key: parent, text, icon, Tag, checked.
    struct NoEsperado {
        const char *chave, *pai, *texto, *icone, *tag;
    };
    static void verificarNos(const std::vector<NoEsperado>& esperados) {
        plataforma::Arvore& arvore = estadoJanela().TreeView1;
        for (const NoEsperado& e : esperados) {
            const int no = arvore.localizar(e.chave);
            ASSERT_GE(no, 0) << e.chave;
            EXPECT_EQ(arvore.chave(arvore.pai(no)), e.pai) << e.chave;
            EXPECT_EQ(arvore.texto(no), e.texto) << e.chave;
            EXPECT_EQ(arvore.imagem(no), e.icone) << e.chave;
            EXPECT_EQ(arvore.tag(no), e.tag) << e.chave;
            EXPECT_TRUE(arvore.marcado(no)) << e.chave;
        }
    }
    // The program's statements, blank lines left out.
    static std::vector<std::string> textosDoPrograma() {
        std::vector<std::string> t;
        const auto& p = documentoAtual.programa;
        for (int32_t i = 1; i <= p.ultimaLinha; ++i)
            if (!p.linhas[static_cast<size_t>(i)].texto.empty()) t.push_back(p.linhas[static_cast<size_t>(i)].texto);
        return t;
    }
    static std::vector<std::string> caixasMostradas() {
        std::vector<std::string> textos;
        for (const auto& r : plataforma::roteiro::registros())
            if (r.tipo == "caixa") textos.push_back(r.texto);
        return textos;
    }
    static std::string untitled() {
        return plataforma::juntarCaminho(diretorioPROG, aparar(obterMensagemEditor(3)) + ".kvc");
    }

    PastaTemporaria pasta_;
    std::unique_ptr<InstalacaoTeste> instalacao_;
};

// Printing the program text: rows, pages and header on a recording printer,
// and the print command's real road into a PDF file.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "windows/editor/arquivos_sistema.h"
#include "windows/editor/editor_programa.h"
#include "windows/editor/impressao_programa.h"
#include "windows/editor/janela_editor.h"
#include "platform/widgets/caixas.h"
#include "platform/widgets/impressora.h"
#include "platform/widgets/janela_editor.h"
#include "platform/roteiro.h"
#include "support/ambiente_teste.h"
#include "texts/ini_sistema.h"
#include "texts/listas.h"
#include "texts/mensagens_editor.h"

using namespace plataforma;

namespace {

// A page of 12 rows of height 10 (rows 6 and 7 hold text: 12 - 5 = 7),
// characters 2 wide, so the margin "0000" is 8.
constexpr double alturaLinha = 10, larguraCaractere = 2, larguraPagina = 400, alturaPagina = 120;
const CabecalhoImpressao cabecalho{"/p/PROG.kvc", "12/01/26", "10:00:00", "12/01/26 09:00:00"};

class ImpressaoPrograma : public ::testing::Test {
protected:
    void SetUp() override {
        idioma = 2;
        carregarMensagensIngles();
        iniciarMensagensEditor(idioma);
        roteiro::limpar();
    }
    void TearDown() override {
        EXPECT_TRUE(roteiro::vazio());
        roteiro::limpar();
    }
    // Each text as "page:row:text", rows from the position (x must be the margin
    // except for the page label).
    static std::vector<std::string> linhasDeTexto(const ImpressoraGravadora& imp) {
        std::vector<std::string> linhas;
        for (const auto& t : imp.textos) {
            const double linha = t.y / alturaLinha;
            EXPECT_EQ(linha, std::round(linha)) << t.texto;
            if (t.texto.rfind("page: ", 0) != 0) EXPECT_EQ(t.x, 8) << t.texto;
            std::ostringstream s;
            s << t.pagina << ':' << linha << ':' << t.texto;
            linhas.push_back(s.str());
        }
        return linhas;
    }
    static std::vector<std::string> cabecalhoDaPagina(int pagina) {
        std::vector<std::string> c{std::to_string(pagina) + ":1:Orvane EDITOR",
                                   std::to_string(pagina) + ":1:page: " + std::to_string(pagina),
                                   std::to_string(pagina) + ":2:File: /p/PROG.kvc"};
        if (pagina == 1) {
            c.push_back("1:3:Date: 12/01/26 - Time: 10:00:00");
            c.push_back("1:4:Date and time of last modification: 12/01/26 09:00:00");
        }
        return c;
    }
};

TEST_F(ImpressaoPrograma, RowsAndPages) {
    const struct {
        std::string texto;
        std::vector<std::string> linhas;  // the text rows, without the headers
        int paginas;
    } casos[] = {
        {"", {}, 1},
        {"A\r\n", {"1:6:A"}, 1},
        // Empty lines take no row; a line of blanks does.
        {"A\r\n\r\n\n  \r\n", {"1:6:A", "1:7:  "}, 2},
        // The last row of a page used: one further page with the header only.
        {"A\r\nB", {"1:6:A", "1:7:B"}, 2},
        {"A\nB\nC", {"1:6:A", "1:7:B", "2:6:C"}, 2},
        // A form feed first on its line breaks the page and is not printed;
        // elsewhere in a line it is printed as it is.
        {"A\r\n\fX\r\nB", {"1:6:A", "2:6:B"}, 2},
        {"A\r\n\f", {"1:6:A"}, 2},
        {"A\fB", {"1:6:A\fB"}, 1},
    };
    for (const auto& c : casos) {
        ImpressoraGravadora imp(larguraPagina, alturaPagina, larguraCaractere, alturaLinha);
        EXPECT_TRUE(imprimirTextoPrograma(imp, c.texto, cabecalho));
        EXPECT_TRUE(imp.terminado);
        EXPECT_EQ(imp.paginas, c.paginas) << c.texto;
        std::vector<std::string> esperado;
        for (int p = 1; p <= c.paginas; ++p) {
            for (const auto& h : cabecalhoDaPagina(p)) esperado.push_back(h);
            for (const auto& l : c.linhas)
                if (l.rfind(std::to_string(p) + ":", 0) == 0) esperado.push_back(l);
        }
        EXPECT_EQ(linhasDeTexto(imp), esperado) << c.texto;
    }
}

TEST_F(ImpressaoPrograma, PageLabelEndsOneMarginBeforeTheEdge) {
    // Twenty lines over pages of two rows: page 10 has a two-digit label.
    std::string texto;
    for (int i = 0; i < 20; ++i) texto += "L" + std::to_string(i) + "\r\n";
    ImpressoraGravadora imp(larguraPagina, alturaPagina, larguraCaractere, alturaLinha);
    ASSERT_TRUE(imprimirTextoPrograma(imp, texto, cabecalho));
    EXPECT_EQ(imp.paginas, 11);
    for (const auto& t : imp.textos) {
        if (t.texto.rfind("page: ", 0) != 0) continue;
        EXPECT_EQ(t.x + static_cast<double>(t.texto.size()) * larguraCaractere, larguraPagina - 8) << t.texto;
    }
}

TEST_F(ImpressaoPrograma, APageWithoutATextRowOrALineHeightPrintsNothing) {
    for (const auto& [altura, linha] : {std::pair{100.0, 10.0}, std::pair{120.0, 0.0}}) {
        ImpressoraGravadora imp(larguraPagina, altura, larguraCaractere, linha);
        EXPECT_FALSE(imprimirTextoPrograma(imp, "A", cabecalho));
        EXPECT_TRUE(imp.textos.empty());
    }
}

// The Print menu item of the editor window: the printer dialog, then the
// text into a PDF file standing in for the printer; cancelling prints nothing.
TEST_F(ImpressaoPrograma, PrintMenuWritesTheDocument) {
    PastaTemporaria pasta;
    editorPrograma().rtb.definirTexto("P1=X0,Y0\r\n\fnova\r\nL1=P1,A0\r\n");
    arquivosSessao().nomePROG = pasta / "PROG.kvc";
    JanelaEditor& j = janelaEditor();
    j.carregarDocumento();

    roteiro::acrescentar({"impressora", respostaCancelar, "", {}});
    j.escolherMenu(itemDoMenuEditor(49));
    ASSERT_EQ(roteiro::registros().size(), 1u);
    EXPECT_EQ(roteiro::registros()[0].titulo, "Orvane: PROG.kvc");

    const std::string pdf = pasta / "saida.pdf";
    roteiro::acrescentar({"impressora", respostaOk, pdf, {}});
    j.escolherMenu(itemDoMenuEditor(49));
    const std::string bytes = lerArquivo(pdf);
    ASSERT_EQ(bytes.rfind("%PDF", 0), 0u);
    // Two pages: the form feed line starts the second.
    size_t paginas = 0;
    for (size_t p = bytes.find("/Type /Page"); p != std::string::npos; p = bytes.find("/Type /Page", p + 1))
        if (bytes.compare(p, 12, "/Type /Pages") != 0) ++paginas;
    EXPECT_EQ(paginas, 2u);
    editorPrograma().rtb.definirTexto("");
    editorPrograma().modificado = false;
}

}  // namespace

// The set-up plan window through the user's road: opened by the
// post-processing bar's "Job List (WORD)" key, its boxes typed, its
// instruments ticked, its picture taken from the sketch, and the plan
// document it writes read back by an independent reader of OpenDocument
// files (Python's zip and XML readers, tests/tools/verificar_odt.py).
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <filesystem>

#include "platform/pacote_zip.h"
#include "statements/documents/plano_montagem.h"
#include "statements/technology/arquivos_trabalho.h"
#include "texts/ini_sistema.h"
#include "texts/listas.h"
#include "windows/app/printing/plano_montagem_janela.h"
#include "drawing/transformacoes.h"

#include "janela_teste.h"
#include "platform/widgets/superficie.h"

namespace {

namespace fs = std::filesystem;
namespace roteiro = plataforma::roteiro;
using Evento = plataforma::SuperficieImagem::EventoMouse;

std::string hoje() {
    const std::time_t agora = std::time(nullptr);
    char texto[16];
    std::strftime(texto, sizeof texto, "%d/%m/%Y", std::localtime(&agora));
    return texto;
}

std::string modelo() { return plataforma::juntarCaminho(diretoriosSistema[5], nomeModeloPlano); }

// Whether the picture box holds some pixel that is not white (the
// picture is drawn on white).
bool desenhada(plataforma::SuperficieRaster& s) {
    for (int y = 0; y < s.altura(); ++y)
        for (int x = 0; x < s.largura(); ++x)
            if (s.corPixel(x, y) != 0xFFFFFF) return true;
    return false;
}

class PlanoMontagemJanela : public JanelaTeste {
protected:
    void TearDown() override {
        destruirJanelaPlanoMontagem();
        // The sketch's tool record outlives the window: a pick that failed
        // leaves its request and its hold on the mouse.
        estadoJanela().interacao.estadoRetangulo = 0;
        estadoJanela().interacao.modoJanela = 0;
        JanelaTeste::TearDown();
    }
    // The "Job List (WORD)" key of the post-processing bar; `acao` runs
    // while the window is open and must close it.
    // With `porMenu`, the Technology menu's item of the same name instead.
    void abrirPlano(JanelaPrincipal& j, const std::function<void()>& acao, bool porMenu = false) {
        roteiro::acrescentar({"plano", 0, "", acao});
        habilitarComandosSaidaNC(true);
        if (porMenu) {
            const int32_t item = j.itemMenuDaLinha("TEC", 19);
            ASSERT_GT(item, 0);
            EXPECT_EQ(j.janela.legendaMenu(item), "Job List (WORD)");
            j.janela.escolherMenu(item);
            EXPECT_TRUE(!janelaPlanoMontagemExiste() || !janelaPlanoMontagem().janela.aberta());
            return;
        }
        plataforma::BarraFerramentas& barra = j.tb(33);
        barra.definirVisivel(true);
        const int botao = barra.indice("r19");
        ASSERT_GT(botao, 0);
        barra.clicar(botao);
        EXPECT_TRUE(!janelaPlanoMontagemExiste() || !janelaPlanoMontagem().janela.aberta());
    }
    // The rectangle marked round the drawing, from (-5, 5) to (65, 35) of
    // the world, on the sketch; a right click instead cancels it.
    void marcarRetangulo(JanelaPrincipal& j, bool cancelar = false) {
        auto clique = [&j, cancelar](double x, double y) {
            return [&j, x, y, cancelar] {
                plataforma::SuperficieImagem& s = j.janela.superficie();
                s.simularMouse(Evento::mover, 0, 0, x, y);
                s.simularMouse(Evento::pressionar, cancelar ? 2 : 1, 0, x, y);
                s.simularMouse(Evento::soltar, cancelar ? 2 : 1, 0, x, y);
            };
        };
        roteiro::acrescentar({"retangulo", 0, "", clique(converterXParaTela(-5), converterYParaTela(35))});
        if (!cancelar)
            roteiro::acrescentar({"retangulo", 0, "", clique(converterXParaTela(65), converterYParaTela(5))});
    }
    // The document read by the independent reader against `esperado`
    // (options of verificar_odt.py); its complaints on failure.
    static int verificar(const std::string& odt, const std::vector<std::string>& esperado) {
        std::string comando = "python3 " + std::string(ORVANE_FONTES) + "/tests/tools/verificar_odt.py '" + odt + "'";
        for (const std::string& e : esperado) comando += " '" + e + "'";
        return std::system(comando.c_str());
    }
    static std::vector<roteiro::Registro> registrosDe(const std::string& tipo) {
        std::vector<roteiro::Registro> r;
        for (const roteiro::Registro& x : roteiro::registros())
            if (x.tipo == tipo) r.push_back(x);
        return r;
    }
    static void capturar(const std::string& nome) {
        if (const char* pasta = std::getenv("ORVANE_CAPTURAS"))
            janelaPlanoMontagem().janela.gravarCaptura((fs::path(pasta) / nome).string());
    }
};

}  // namespace

// Every entry reaches its place in the plan: texts trimmed at both ends with
// their inner line breaks and blanks, markup characters as text, the program
// and today's date filled by the window, the ticked instruments "x", the
// explanation that ticked "Others, Explain", and the sketch's picture in
// the place of the picture line. The plan lies beside the program, which
// stays as it was, and is handed to the desktop's opener.
TEST_F(PlanoMontagemJanela, WritesThePlanWithEveryEntryAndThePicture) {
    const std::string programa = escreverPrograma("flange.kvc");
    JanelaPrincipal& j = iniciar(programa);
    const std::string textoPrograma = lerArquivo(programa);
    ASSERT_TRUE(instalarModeloPlano());
    bool imagemDesenhada = false;
    std::string programaNaCaixa, dataNaCaixa, legendaItem;
    abrirPlano(j, [&] {
        plataforma::JanelaPlano& w = janelaPlanoMontagem().janela;
        programaNaCaixa = w.texto(2);
        dataNaCaixa = w.texto(4);
        legendaItem = w.legendaRotulo(10);
        w.digitar(0, "  D-100  ");
        w.digitar(1, "ACME & Sons <Ltd>");
        w.digitar(11, "7");
        w.digitar(3, "2 of 3");
        w.digitar(5, "S235  JR");
        w.digitar(12, "1000 x 2000\nt = 3 ");
        w.digitar(6, "corner\nleft");
        w.clicarCalibre(0);
        w.clicarCalibre(2);
        w.digitar(7, "ruler");
        w.digitar(8, "Ana");
        w.digitar(9, "Laser 1");
        w.digitar(10, "cut\nmark");
        marcarRetangulo(j);
        w.clicarImagem();
        imagemDesenhada = desenhada(w.imagem());
        capturar("plano.png");
        roteiro::acrescentar({"documento", 0, "", nullptr});
        w.clicarOk();
        w.clicarEsc();
    });
    EXPECT_EQ(programaNaCaixa, programa);
    EXPECT_EQ(dataNaCaixa, hoje());
    EXPECT_EQ(legendaItem, "Item");
    EXPECT_TRUE(imagemDesenhada);
    EXPECT_TRUE(roteiro::vazio());
    const std::string plano = (pasta_ / "flange.odt");
    // One box says where the plan was written; a detail was taken, so no
    // word about an empty picture.
    ASSERT_EQ(caixasMostradas().size(), 1u);
    EXPECT_NE(caixasMostradas()[0].find(obterMensagemGeral(CodigoMensagem{1631, 1}) + "\n" + plano),
              std::string::npos)
        << caixasMostradas()[0];
    EXPECT_EQ(caixasMostradas()[0].find(obterMensagemGeral(CodigoMensagem{1608, 1})), std::string::npos);
    ASSERT_EQ(registrosDe("documento").size(), 1u);
    EXPECT_EQ(registrosDe("documento")[0].texto, plano);
    EXPECT_EQ(lerArquivo(programa), textoPrograma);
    EXPECT_EQ(verificar(plano, {"--celula", "Draft=D-100",
                                "--celula", "Client=ACME & Sons <Ltd>",
                                "--celula", "Program=" + programa,
                                "--celula", "Item=7",
                                "--celula", "Fase=2 of 3",
                                "--celula", "Date=" + hoje(),
                                "--celula", "Blank material=S235  JR",
                                "--celula", "Blank dimensions=1000 x 2000\\nt = 3",
                                "--celula", "Zero setting and fixture=corner\\nleft",
                                "--celula", "Instruments=[x] Micrometer\\n[] Caliper\\n[x] Gage\\n[x] Others, Explain: ruler",
                                "--celula", "Operator=Ana",
                                "--celula", "Machine=Laser 1",
                                "--celula", "Operations=cut\\nmark",
                                "--sem", "@",
                                "--imagem", "305x305"}),
              0);
}

// A picture whose rectangle was cancelled is no detail taken: the plan's
// picture is empty, and OK's box says so.
TEST_F(PlanoMontagemJanela, ACancelledPictureIsNoDetailTaken) {
    JanelaPrincipal& j = iniciar(escreverPrograma("flange.kvc"));
    ASSERT_TRUE(instalarModeloPlano());
    abrirPlano(j, [&] {
        plataforma::JanelaPlano& w = janelaPlanoMontagem().janela;
        marcarRetangulo(j, true);
        w.clicarImagem();
        EXPECT_FALSE(desenhada(w.imagem()));
        roteiro::acrescentar({"documento", 0, "", nullptr});
        w.clicarOk();
        w.clicarEsc();
    });
    EXPECT_TRUE(roteiro::vazio());
    ASSERT_EQ(caixasMostradas().size(), 1u);
    EXPECT_NE(caixasMostradas()[0].find(obterMensagemGeral(CodigoMensagem{1608, 1})), std::string::npos)
        << caixasMostradas()[0];
}

// The window hides while the sketch is marked; a pick that fails at its
// first corner reaches the caller and leaves the window shown again, its
// modal wait still going on.
TEST_F(PlanoMontagemJanela, APickThatFailsShowsTheWindowAgain) {
    JanelaPrincipal& j = iniciar(escreverPrograma("flange.kvc"));
    bool escondida = false, visivelDepois = false, abertaDepois = false;
    abrirPlano(j, [&] {
        plataforma::JanelaPlano& w = janelaPlanoMontagem().janela;
        roteiro::acrescentar({"retangulo", 0, "", [&] {
                                  escondida = !w.visivel();
                                  throw std::runtime_error("the pick went away");
                              }});
        EXPECT_THROW(janelaPlanoMontagem().pegarImagem(), std::runtime_error);
        visivelDepois = w.visivel();
        abertaDepois = w.aberta();
        w.clicarEsc();
    });
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_TRUE(escondida);
    EXPECT_TRUE(visivelDepois);
    EXPECT_TRUE(abertaDepois);
}

// The window's own behaviour: a caption sends the focus to its box; typing
// an explanation ticks "Others, Explain" and keeps the focus, clearing it
// unticks; ticking it by mouse goes to the explanation, other ticks stay on
// their box; Program and Date come back after a hand change and a picture;
// a cancelled rectangle keeps the picture; ESC keeps the entries for the
// next opening, the close box drops them (the last opening by the
// Technology menu).
TEST_F(PlanoMontagemJanela, BoxesTicksFocusAndWhatStaysBetweenOpenings) {
    JanelaPrincipal& j = iniciar(escreverPrograma("flange.kvc"));
    const std::string programa = arquivosSessao().nomePROG;
    abrirPlano(j, [&] {
        plataforma::JanelaPlano& w = janelaPlanoMontagem().janela;
        const std::pair<int, int> rotulos[] = {{10, 11}, {7, 8}, {11, 12}, {0, 0}, {9, 10}};
        for (const auto& [rotulo, caixa] : rotulos) {
            w.clicarRotulo(rotulo);
            EXPECT_EQ(w.caixaComFoco(), caixa) << "label " << rotulo;
        }
        w.digitar(7, "r");
        EXPECT_TRUE(w.calibre(3));
        EXPECT_EQ(w.caixaComFoco(), 7);
        w.digitar(7, "");
        EXPECT_FALSE(w.calibre(3));
        w.clicarCalibre(1);
        EXPECT_TRUE(w.calibre(1));
        EXPECT_EQ(w.calibreComFoco(), 1);
        w.clicarCalibre(3);
        EXPECT_EQ(w.caixaComFoco(), 7);
        w.clicarCalibre(3);
        EXPECT_FALSE(w.calibre(3));
        EXPECT_EQ(w.calibreComFoco(), 3);

        w.digitar(2, "other");
        w.digitar(4, "01/01/2000");
        w.digitar(0, "kept");
        marcarRetangulo(j, true);
        w.clicarImagem();
        EXPECT_FALSE(desenhada(w.imagem()));
        EXPECT_EQ(w.texto(2), programa);
        EXPECT_EQ(w.texto(4), hoje());
        marcarRetangulo(j);
        w.clicarImagem();
        EXPECT_TRUE(desenhada(w.imagem()));
        marcarRetangulo(j, true);
        w.clicarImagem();
        EXPECT_TRUE(desenhada(w.imagem()));
        w.clicarEsc();
    });
    abrirPlano(j, [&] {
        plataforma::JanelaPlano& w = janelaPlanoMontagem().janela;
        EXPECT_EQ(w.texto(0), "kept");
        EXPECT_TRUE(w.calibre(1));
        EXPECT_TRUE(desenhada(w.imagem()));
        w.fecharPelaCaixa();
    });
    EXPECT_FALSE(janelaPlanoMontagemExiste());
    abrirPlano(j, [&] {
        plataforma::JanelaPlano& w = janelaPlanoMontagem().janela;
        EXPECT_EQ(w.texto(0), "");
        EXPECT_FALSE(w.calibre(1));
        EXPECT_FALSE(desenhada(w.imagem()));
        EXPECT_EQ(w.texto(2), programa);
        w.clicarEsc();
    }, true);
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_TRUE(caixasMostradas().empty());
    EXPECT_FALSE(fs::exists(pasta_ / "flange.odt"));
}

// The destination's name: the extension of the file name replaced, the
// dots of folders ignored, a name without one given ".odt", never the
// program's own name.
TEST(DestinoPlano, BesideTheProgramNeverOverIt) {
    const std::pair<const char*, const char*> casos[] = {
        {"/cam/PROG/FLANGE.kvc", "/cam/PROG/FLANGE.odt"},
        {"/cam/PROG/A.B.kvc", "/cam/PROG/A.B.odt"},
        {"/cam/PROG/FLANGE", "/cam/PROG/FLANGE.odt"},
        {"/home/ana.maria/PROG/FLANGE", "/home/ana.maria/PROG/FLANGE.odt"},
        {"/cam/PROG/plan.odt", "/cam/PROG/plan.odt.odt"},
    };
    for (const auto& [programa, destino] : casos) EXPECT_EQ(destinoPlano(programa), destino) << programa;
}

// Templates of the user's own and the failures: a marker that occurs
// several times is replaced everywhere, an unticked instrument and an
// unticked explanation vanish, the picture takes its whole paragraph (its
// namespaces declared where the template lacks them); a template without
// the picture marker gets no picture. A missing template, one that is no
// package, a read-only older plan and an opener that fails each say so in
// their box and leave no plan written (the last keeps its plan).
TEST_F(PlanoMontagemJanela, UserTemplatesAndFailures) {
    const std::string programa = escreverPrograma("p.kvc");
    JanelaPrincipal& j = iniciar(programa);
    const std::string plano = pasta_ / "p.odt";
    const auto gravarModelo = [](const std::string& corpo) {
        const std::string conteudo =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-content "
            "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
            "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body><office:text>" +
            corpo + "</office:text></office:body></office:document-content>";
        std::string bytes, motivo;
        ASSERT_TRUE(plataforma::montarPacoteZip({{"mimetype", "application/vnd.oasis.opendocument.text"},
                                                 {"content.xml", conteudo},
                                                 {"META-INF/manifest.xml",
                                                  "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:"
                                                  "opendocument:xmlns:manifest:1.0\"></manifest:manifest>"}},
                                                bytes, motivo))
            << motivo;
        escreverArquivo(modelo(), bytes);
    };
    // One opening: types Draft, ticks and unticks "Others, Explain" through
    // its explanation, and clicks OK with `documento` steps queued.
    const auto fazer = [&](int documentos) {
        abrirPlano(j, [&] {
            plataforma::JanelaPlano& w = janelaPlanoMontagem().janela;
            w.digitar(0, "D");
            w.digitar(7, "ruler");
            w.clicarCalibre(3);
            marcarRetangulo(j);
            w.clicarImagem();
            for (int i = 0; i < documentos; ++i) roteiro::acrescentar({"documento", 0, "", nullptr});
            w.clicarOk();
            w.clicarEsc();
        });
    };

    gravarModelo("<text:p>@DES@|@X2@|@OUTROS@|@X4@|@DES@</text:p><text:p>before @9999@ after</text:p>"
                 "<text:p>@9999@ again</text:p>");
    fazer(1);
    EXPECT_EQ(verificar(plano, {"--tem", "D||||D", "--sem", "before", "--tem", "@9999@ again", "--imagem", "305x305"}),
              0);
    gravarModelo("<text:p>@DES@ @9999 @</text:p>");
    fazer(1);
    EXPECT_EQ(verificar(plano, {"--tem", "D @9999 @", "--sem-imagem"}), 0);
    // Each plan written said where, and nothing else.
    ASSERT_EQ(caixasMostradas().size(), 2u);
    for (const std::string& caixa : caixasMostradas())
        EXPECT_NE(caixa.find(obterMensagemGeral(CodigoMensagem{1631, 1}) + "\n" + plano), std::string::npos) << caixa;

    struct Falha {
        const char* caso;
        std::function<void()> preparar;
        CodigoMensagem mensagem;
        std::string caminho, titulo;
    };
    const Falha falhas[] = {
        {"missing template", [&] { fs::remove(modelo()); fs::remove(plano); }, 744, modelo(), obterMensagemGeral(0)},
        {"no package", [&] { escreverArquivo(modelo(), "not a package"); }, 1633, modelo(), "ERRO"},
        {"read-only plan",
         [&] {
             fs::remove(modelo());
             ASSERT_TRUE(instalarModeloPlano());
             escreverArquivo(plano, "older");
             ::chmod(plano.c_str(), 0444);
         },
         1635, plano, "ERRO"},
    };
    for (const Falha& f : falhas) {
        roteiro::limpar();
        responderComoUsuario();
        f.preparar();
        fazer(0);
        const std::vector<roteiro::Registro> caixas = registrosDe("caixa");
        ASSERT_EQ(caixas.size(), 1u) << f.caso;
        EXPECT_NE(caixas[0].texto.find(obterMensagemGeral(f.mensagem)), std::string::npos) << f.caso;
        EXPECT_NE(caixas[0].texto.find(f.caminho), std::string::npos) << f.caso;
        EXPECT_EQ(caixas[0].titulo, f.titulo) << f.caso;
        EXPECT_TRUE(registrosDe("documento").empty()) << f.caso;
        EXPECT_TRUE(!fs::exists(plano) || lerArquivo(plano) == "older") << f.caso;
    }
    ::chmod(plano.c_str(), 0644);
    fs::remove(plano);

    // The desktop has no program for the plan: it says so; the plan stays.
    // A fresh window, no detail taken: the box says the picture is empty.
    destruirJanelaPlanoMontagem();
    roteiro::limpar();
    responderComoUsuario();
    abrirPlano(j, [&] {
        janelaPlanoMontagem().janela.digitar(0, "D");
        roteiro::acrescentar({"documento", 1, "no program", nullptr});
        janelaPlanoMontagem().janela.clicarOk();
        janelaPlanoMontagem().janela.clicarEsc();
    });
    // The desktop opened nothing: the one box names the plan, the reason,
    // and, with no detail taken, the empty picture.
    ASSERT_EQ(caixasMostradas().size(), 1u);
    EXPECT_NE(caixasMostradas()[0].find(obterMensagemGeral(CodigoMensagem{1631, 1}) + "\n" + plano), std::string::npos);
    EXPECT_NE(caixasMostradas()[0].find("no program"), std::string::npos);
    EXPECT_NE(caixasMostradas()[0].find(obterMensagemGeral(CodigoMensagem{1608, 1})), std::string::npos);
    EXPECT_EQ(verificar(plano, {"--celula", "Draft=D"}), 0);
}

// The settings dialog through the real window: the System menu opens it, the
// values changed in it are in force after OK and drawn on the sketch, the
// saved file holds exactly the changed lines, ESC and refused values change
// nothing, and a file that cannot be written is reported and kept.
#include <gtest/gtest.h>
#include "windows/app/dialogs/dialogos_valores.h"

#include <algorithm>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <new>
#include <sys/resource.h>
#include <sys/stat.h>

#include "windows/app/dialogs/dialogo_configuracao.h"
#include "windows/app/dialogs/previas_configuracao.h"
#include "statements/settings/arquivo_configuracao.h"
#include "wiring/inicio.h"
#include "windows/app/main/estado_janela.h"
#include "windows/app/main/janela_principal.h"
#include "windows/editor/editor_programa.h"
#include "kernel/nucleo/tolerancias.h"
#include "model/documento.h"
#include "model/fundo_ogl.h"
#include "model/parametros_sistema.h"
#include "platform/arquivos.h"
#include "platform/widgets/caixas.h"
#include "platform/widgets/controles.h"
#include "platform/widgets/dialogos_comuns.h"
#include "platform/widgets/janela_abas.h"
#include "platform/roteiro.h"
#include "platform/widgets/superficie.h"
#include "support/ambiente_teste.h"
#include "texts/erros.h"
#include "texts/ini_sistema.h"
#include "wiring/inicializacao.h"
#include "drawing/exibicao.h"

#include "esboco_guardado.h"

namespace {

namespace roteiro = plataforma::roteiro;
using C = CampoConfiguracao;

// The settings file read the independent way: label -> the rest of its line
// (value and comment), from lines "label = ..." ended by CR LF.
std::map<std::string, std::string> valoresDoArquivo(const std::string& texto) {
    std::map<std::string, std::string> valores;
    size_t inicio = 0;
    for (size_t fim; (fim = texto.find("\r\n", inicio)) != std::string::npos; inicio = fim + 2) {
        const std::string linha = texto.substr(inicio, fim - inicio);
        const size_t igual = linha.find(" = ");
        if (igual == std::string::npos) continue;
        valores[linha.substr(0, igual)] = linha.substr(igual + 3);
    }
    return valores;
}

// The entries that differ between two readings, as "label: old -> new".
std::vector<std::string> diferencas(const std::map<std::string, std::string>& a,
                                    const std::map<std::string, std::string>& b) {
    std::vector<std::string> d;
    for (const auto& [rotulo, valor] : b) {
        auto achado = a.find(rotulo);
        const std::string antigo = achado == a.end() ? "<none>" : achado->second;
        if (antigo != valor) d.push_back(rotulo + ": " + antigo + " -> " + valor);
    }
    if (a.size() != b.size()) d.push_back("line count " + std::to_string(a.size()) + " -> " + std::to_string(b.size()));
    return d;
}

class DialogoConfiguracaoTeste : public ::testing::Test {
protected:
    void SetUp() override {
        roteiro::limpar();
        roteiro::responderSempre("caixa", {"caixa", plataforma::respostaOk, "", nullptr});
        roteiro::responderSempre("editor", {"editor", passoEditorFechar, "", nullptr});
        instalacao_ = std::make_unique<InstalacaoTeste>(2);
        iniciarArquivoSistema();
        programa_ = pasta_ / "ajustes.kvc";
        escreverArquivo(programa_, "P1, X0, Y0\r\nP2, X100, Y150");
        iniciarJanelas(programa_);
        arquivo_ = plataforma::caminhoNativo(arquivoConfiguracao);
        antes_ = lerArquivo(arquivo_);
    }
    void TearDown() override {
        ::chmod(arquivo_.c_str(), 0644);
        destruirJanelaPrincipal();
        estadoJanela().TreeView1.limpar();
        roteiro::limpar();
        limparErro("");
        parametrosSistema = ParametrosSistema{};
        coresFundoOGL = coresFundoOGLPadrao();
        opcoesCores = OpcoesCores{};
        toleranciaSistema = 0.01;
        instalacao_.reset();
    }

    // Opens the dialog from the System menu; `acao` works in it while it is open.
    void abrir(std::function<void(plataforma::JanelaAbas&)> acao) {
        roteiro::acrescentar({"abas", 0, "", [acao] { acao(janelaConfiguracao()); }});
        JanelaPrincipal& j = janelaPrincipal();
        j.menuEscolhido(j.itemMenuDaLinha("SIST", 2));
        EXPECT_TRUE(roteiro::vazio());
    }
    static void corEscolhida(int32_t cor) { roteiro::acrescentar({"cor", 1, std::to_string(cor), nullptr}); }
    static int campo(C c, int entrada = 0) { return campoConfiguracao(c, entrada); }
    static std::vector<std::string> caixas() {
        std::vector<std::string> t;
        for (const auto& r : roteiro::registros())
            if (r.tipo == "caixa") t.push_back(r.texto);
        return t;
    }
    static std::string ultimaLinha() {
        const auto& p = documentoAtual.programa;
        return p.ultimaLinha > 0 ? p.linhas[static_cast<size_t>(p.ultimaLinha)].texto.str() : std::string();
    }

    PastaTemporaria pasta_;
    std::unique_ptr<InstalacaoTeste> instalacao_;
    std::string programa_, arquivo_, antes_;
};

constexpr int32_t fundoNovo = 0x203040;

// A colour, the unit and a grid step changed, then OK: in force at once,
// the unit recorded as one stored statement, the sketch redrawn on the new
// background, the file untouched; SALVAR then writes exactly those lines.
TEST_F(DialogoConfiguracaoTeste, ChangesTakeEffectAtOkAndSaveWritesExactlyThem) {
    // The grid shown: its dots in the grid colour, fewer once the step is wider.
    JanelaPrincipal& janela = janelaPrincipal();
    plataforma::BarraFerramentas& barra = janela.tb(21);
    barra.definirValor(barra.indice("r12"), true);
    janela.executarFuncaoDoBotao(21, "r12");
    auto pontosDaGrade = [&janela] {
        const plataforma::SuperficieRaster* s = janela.j0(0);
        int n = 0;
        for (int y = 0; y < s->altura(); ++y)
            for (int x = 0; x < s->largura(); ++x) n += s->corPixel(x, y) == parametrosSistema.coresSistema[6];
        return n;
    };
    const int gradeAntes = pontosDaGrade();
    EXPECT_GT(gradeAntes, 0);
    abrir([](plataforma::JanelaAbas& d) {
        corEscolhida(fundoNovo);
        d.clicar(campo(C::corSistema0, 0));
        d.alternar(campo(C::polegadas));
        EXPECT_EQ(d.campo(campo(C::passoX)).valor, "1");
        d.digitar(campo(C::passoX), "0.5");
        d.digitar(campo(C::corSistema0, 2) + 1, "9");  // the width of lines: at most 5
        EXPECT_EQ(d.campo(campo(C::corSistema0, 2) + 1).valor, "5");
        d.pressionar(botaoOk);
    });
    EXPECT_EQ(respostaConfiguracao, RespostaConfiguracao::confirmada);
    EXPECT_TRUE(caixas().empty()) << caixas().front();
    EXPECT_EQ(parametrosSistema.coresSistema[0], fundoNovo);
    EXPECT_EQ(parametrosSistema.fatorUnidade, 25.4);
    EXPECT_EQ(parametrosSistema.passoGradeX, 0.5);
    EXPECT_EQ(parametrosSistema.passoGradeY, 1);
    EXPECT_EQ(parametrosSistema.largurasSistema[2], 5);
    EXPECT_EQ(documentoAtual.programa.ultimaLinha, 3);  // the program's two lines and the unit's
    EXPECT_EQ(ultimaLinha(), "SYS, INCH");
    EXPECT_NE(lerArquivo(programa_).find("SYS, INCH\r\n"), std::string::npos);
    plataforma::SuperficieRaster* esboco = janelaPrincipal().j0(0);
    ASSERT_NE(esboco, nullptr);
    EXPECT_EQ(esboco->corPixel(2, 2), fundoNovo);
    // Steps of 0.5 and 1 inch (12.7 and 25.4 mm) against 10 mm: fewer dots.
    const int gradeDepois = pontosDaGrade();
    EXPECT_GT(gradeDepois, 0) << gradeAntes;
    EXPECT_LT(gradeDepois, gradeAntes);
    EXPECT_EQ(lerArquivo(arquivo_), antes_);  // OK alone writes no file

    // Opened again: the fields show what is in force; OK changing nothing stores nothing.
    const int32_t linhas = documentoAtual.programa.ultimaLinha;
    abrir([](plataforma::JanelaAbas& d) {
        EXPECT_TRUE(d.campo(campo(C::polegadas)).marcado);
        EXPECT_EQ(d.campo(campo(C::passoX)).valor, "0.5");
        EXPECT_EQ(d.campo(campo(C::corSistema0, 0)).cor, fundoNovo);
        d.pressionar(botaoSalvar);
        d.pressionar(botaoOk);
    });
    EXPECT_EQ(documentoAtual.programa.ultimaLinha, linhas);
    const std::vector<std::string> obtido =
        diferencas(valoresDoArquivo(antes_), valoresDoArquivo(lerArquivo(arquivo_)));
    const std::vector<std::string> esperado = {"Background: C0C0C0;1; -> 203040;1;",
                                               "DX:  10; grid X step. ->  .5; grid X step.",
                                               "DY:  10; grid Y step. ->  1; grid Y step.",
                                               "Lines: 6000;1; -> 6000;5;",
                                               // Lengths are written in the file's unit: 3.5 / 25.4 and 3.5 / 6 / 25.4.
                                               "Text height: 3.5; Text height. -> 0.138; Text height.",
                                               "Unit: 0; 0 = millimeter / 1 = inch -> 1; 0 = millimeter / 1 = inch",
                                               "dimension.f.h: 3.5; height of dimension text. -> 0.138; height of dimension text.",
                                               "dimension.hs: 0.583; s height. -> 0.023; s height.",
                                               "dimension.ws: 3.5; Arrow length. -> 0.138; Arrow length."};
    EXPECT_EQ(obtido, esperado) << ::testing::PrintToString(obtido);
}

// OK stores one statement for each group of settings that differs from what
// was in force when the dialog opened, and the statement sets what the dialog
// showed. The cases run in order on one document.
TEST_F(DialogoConfiguracaoTeste, OkStoresTheChangedSettingsAsStatements) {
    using Acao = std::function<void(plataforma::JanelaAbas&)>;
    struct Caso {
        const char* nome;
        Acao acao;
        std::vector<std::string> linhas;
        std::function<bool()> emVigor;
    };
    const ParametrosSistema& p = parametrosSistema;
    const Documento& d = documentoAtual;
    const Caso casos[] = {
        {"nothing changed", [](auto&) {}, {}, [] { return true; }},
        {"unit there and back", [](auto& j) { j.alternar(campo(C::polegadas)); j.alternar(campo(C::milimetros)); },
         {}, [&p] { return p.fatorUnidade == 1; }},
        {"dimension decimals", [](auto& j) { j.digitar(campo(C::cotaDecimais), " 2"); }, {"SYS, DIM, ND 2"},
         [&p] { return p.estiloCota.decimais == 2; }},
        {"text height as an expression", [](auto& j) { j.digitar(campo(C::textoAltura), "(2*2)"); },
         {"SYS, TEXT, TH 4"}, [&p] { return p.fonteTexto.altura == 4; }},
        {"bold text", [](auto& j) { j.alternar(campo(C::textoNegrito)); }, {"SYS, TEXT, FB"},
         [&p] { return p.fonteTexto.negrito && p.fonteTexto.altura == 4; }},
        {"text colour",
         [](auto& j) {
             corEscolhida(255);
             j.clicar(campo(C::corTextos));
         },
         {"SYS, TEXT, COLOR 255, FB"}, [&p] { return p.coresSistema[9] == 255 && p.fonteTexto.negrito; }},
        {"bold off", [](auto& j) { j.alternar(campo(C::textoNegrito)); }, {"SYS, TEXT, FN \"" + plataforma::fonteInstalada("Verdana") + "\""},
         [&p] { return !p.fonteTexto.negrito && p.coresSistema[9] == 255; }},
        {"a new origin", [](auto& j) { j.digitar(campo(C::origemX), "10"); j.digitar(campo(C::origemAngulo), "45"); },
         {"O1 = X10, Y0, A45"},
         [&d] {
             const Elemento& o = d.tabelaOrigens[1];
             return d.origemAtual == 1 && o.x == 10 && o.y == 0 && std::abs(o.inicio - M_PI / 4) < 1e-12;
         }},
        {"the same origin again", [](auto& j) { j.digitar(campo(C::origemX), "10"); }, {},
         [&d] { return d.origemAtual == 1; }},
        {"the absolute origin chosen", [](auto& j) { j.digitar(campo(C::origem), "(X0,Y0,A0)"); },
         {"O0"}, [&d] { return d.origemAtual == 0 && d.maiorNumeroOrigem == 1; }},
    };
    for (const Caso& caso : casos) {
        const int32_t antes = documentoAtual.programa.ultimaLinha;
        abrir([&caso](plataforma::JanelaAbas& j) {
            caso.acao(j);
            j.pressionar(botaoOk);
        });
        EXPECT_TRUE(caixas().empty()) << caso.nome << ": " << caixas().front();
        std::vector<std::string> guardadas;
        for (int32_t k = antes + 1; k <= documentoAtual.programa.ultimaLinha; ++k)
            guardadas.push_back(documentoAtual.programa.linhas[static_cast<size_t>(k)].texto);
        EXPECT_EQ(guardadas, caso.linhas) << caso.nome;
        EXPECT_TRUE(caso.emVigor()) << caso.nome;
    }
}

// DEFAULT asks first: No changes nothing; Yes puts back the default colours,
// styles and tolerance and the default folders, and a following ESC keeps
// them but brings back the folders. LER takes the file as last saved.
TEST_F(DialogoConfiguracaoTeste, DefaultAsksAndReadTakesTheSavedFile) {
    parametrosSistema.coresSistema[2] = 0x112233;
    parametrosSistema.fonteTexto.negrito = true;
    const std::string pastaProg = diretorioPROG;
    abrir([](plataforma::JanelaAbas& d) {
        roteiro::responderCaixa(plataforma::respostaNao);
        d.pressionar(botaoPadrao);
        EXPECT_EQ(parametrosSistema.coresSistema[2], 0x112233);
        roteiro::responderCaixa(plataforma::respostaSim);
        d.pressionar(botaoPadrao);
        EXPECT_EQ(d.campo(campo(C::corSistema0, 2)).cor, corSistemaPadrao(2));
        EXPECT_FALSE(d.campo(campo(C::textoNegrito)).marcado);
        EXPECT_EQ(diretorioPROG, diretoriosSistema[1]);
        EXPECT_EQ(diretorioDXF, diretoriosSistema[0] + "/cad");
        d.pressionar(botaoEsc);
    });
    const std::vector<std::string> t = caixas();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0], "Are you sure you want to reset system parameters ?.");
    EXPECT_EQ(parametrosSistema.coresSistema[2], corSistemaPadrao(2));
    EXPECT_FALSE(parametrosSistema.fonteTexto.negrito);
    EXPECT_EQ(diretorioPROG, pastaProg);

    // A colour changed and LER: the file's colour is shown and in force again.
    parametrosSistema.coresSistema[3] = 0x445566;
    abrir([](plataforma::JanelaAbas& d) {
        EXPECT_EQ(d.campo(campo(C::corSistema0, 3)).cor, 0x445566);
        d.pressionar(botaoLer);
        EXPECT_EQ(d.campo(campo(C::corSistema0, 3)).cor, corSistemaPadrao(3));
        d.pressionar(botaoOk);
    });
    EXPECT_EQ(parametrosSistema.coresSistema[3], corSistemaPadrao(3));
    EXPECT_EQ(lerArquivo(arquivo_), antes_);
}

// The font lists offer the screen's fonts and show the fonts in use: the
// default face, where it is not installed, is the installed face the system
// draws with instead. Another one chosen for the dimensions is stored as the
// dimension style's font.
TEST_F(DialogoConfiguracaoTeste, FontListsShowAndChooseTheStylesFonts) {
    const std::vector<std::string> fontes = plataforma::nomesDasFontes();
    if (fontes.empty()) GTEST_SKIP() << "no fonts installed for the screen";
    const std::string padrao = plataforma::fonteInstalada(Fonte{}.nome);
    ASSERT_NE(std::find(fontes.begin(), fontes.end(), padrao), fontes.end()) << padrao;
    const std::string outra = fontes.front() != padrao ? fontes.front() : fontes.back();
    abrir([&](plataforma::JanelaAbas& d) {
        EXPECT_EQ(d.campo(campo(C::fonteTexto)).itens, fontes);
        EXPECT_EQ(d.campo(campo(C::fonteTexto)).valor, padrao);
        EXPECT_EQ(d.campo(campo(C::fonteCota)).valor, padrao);
        d.digitar(campo(C::fonteCota), outra);
        d.pressionar(botaoOk);
    });
    EXPECT_EQ(ultimaLinha(), "SYS, DIM, FN \"" + outra + "\"");
    EXPECT_EQ(parametrosSistema.estiloCota.nome, outra);
    EXPECT_EQ(parametrosSistema.fonteTexto.nome, padrao);
}

// The layer rows: another layer made current, a used layer hidden, a layer
// that holds nothing left alone, a layer's colour (black stored as 1); ESC
// puts every one back, OK keeps them.
TEST_F(DialogoConfiguracaoTeste, LayerRowsAndTheirSnapshot) {
    documentoAtual.layersUsados = 0b11;
    documentoAtual.layersVisiveis = 0b11;
    const int32_t coresAntes = parametrosSistema.coresLayers[2];
    auto editar = [](plataforma::JanelaAbas& d) {
        d.alternar(campoLayer(1, ColunaLayer::atual));
        d.alternar(campoLayer(1, ColunaLayer::atual));  // the marked one: nothing changes
        EXPECT_TRUE(d.campo(campoLayer(1, ColunaLayer::atual)).marcado);
        EXPECT_FALSE(d.campo(campoLayer(0, ColunaLayer::atual)).marcado);
        d.alternar(campoLayer(0, ColunaLayer::visivel));
        d.alternar(campoLayer(5, ColunaLayer::visivel));  // holds nothing
        EXPECT_FALSE(d.campo(campoLayer(5, ColunaLayer::visivel)).marcado);
        corEscolhida(0);
        d.clicar(campoLayer(2, ColunaLayer::cor));
    };
    abrir([&editar](plataforma::JanelaAbas& d) {
        editar(d);
        EXPECT_EQ(documentoAtual.numeroLayerAtual, 1);
        d.pressionar(botaoEsc);
    });
    EXPECT_EQ(documentoAtual.numeroLayerAtual, 0);
    EXPECT_EQ(documentoAtual.layersVisiveis & 0b100011, 0b11);
    EXPECT_EQ(parametrosSistema.coresLayers[2], coresAntes);

    abrir([&editar](plataforma::JanelaAbas& d) {
        editar(d);
        d.pressionar(botaoOk);
    });
    EXPECT_EQ(documentoAtual.numeroLayerAtual, 1);
    EXPECT_EQ(documentoAtual.layersVisiveis & 0b100011, 0b10);
    EXPECT_EQ(parametrosSistema.coresLayers[2], 1);
    EXPECT_TRUE(caixas().empty());
}

// A folder row clicked asks the folder chooser: a chosen folder is shown and
// in force, a cancelled choice changes nothing; ESC brings the folders back.
TEST_F(DialogoConfiguracaoTeste, FolderRowsAskTheFolderChooser) {
    const std::string exec = diretorioEXEC, iso = diretorioISO;
    const std::string nova = pasta_ / "macros";
    std::filesystem::create_directories(nova);
    auto escolher = [&nova](plataforma::JanelaAbas& d) {
        roteiro::acrescentar({"arquivo", plataforma::respostaOk, nova, nullptr});
        d.clicar(campoPasta(1));
        EXPECT_EQ(d.campo(campoPasta(1)).valor, nova);
        roteiro::acrescentar({"arquivo", plataforma::respostaCancelar, "", nullptr});
        d.clicar(campoPasta(4));
        EXPECT_EQ(diretorioEXEC, nova);
    };
    abrir([&escolher](plataforma::JanelaAbas& d) {
        escolher(d);
        d.pressionar(botaoEsc);
    });
    EXPECT_EQ(diretorioEXEC, exec);
    abrir([&escolher](plataforma::JanelaAbas& d) {
        escolher(d);
        d.pressionar(botaoOk);
    });
    EXPECT_EQ(diretorioEXEC, nova);
    EXPECT_EQ(diretorioISO, iso);
    EXPECT_EQ(lerArquivo(arquivo_), antes_);
}

// ESC, the close box and a cancelled colour choice: the settings, the file and
// the program stay exactly as they were.
TEST_F(DialogoConfiguracaoTeste, EscapeWritesBackEverything) {
    const ParametrosSistema antes = parametrosSistema;
    const int32_t linhas = documentoAtual.programa.ultimaLinha;
    abrir([](plataforma::JanelaAbas& d) {
        corEscolhida(fundoNovo);
        d.clicar(campo(C::corGrade));
        EXPECT_EQ(d.campo(campo(C::corSistema0, 6)).cor, fundoNovo);  // the grid row follows
        roteiro::acrescentar({"cor", 0, "", nullptr});
        d.clicar(campo(C::corSistema0, 1));
        d.alternar(campo(C::polegadas));
        d.digitar(campo(C::passoY), "7");
        d.alternar(campo(C::textoNegrito));
        d.pressionar(botaoEsc);
    });
    EXPECT_EQ(respostaConfiguracao, RespostaConfiguracao::cancelada);
    EXPECT_EQ(parametrosSistema.coresSistema, antes.coresSistema);
    EXPECT_EQ(parametrosSistema.fatorUnidade, 1);
    EXPECT_EQ(parametrosSistema.passoGradeY, antes.passoGradeY);
    EXPECT_FALSE(parametrosSistema.fonteTexto.negrito);
    EXPECT_EQ(documentoAtual.programa.ultimaLinha, linhas);
    EXPECT_EQ(lerArquivo(arquivo_), antes_);
    // The dialog stood at the top-left corner of the drawing area.
    const AreaNaTela area = areaTrabalho();
    ASSERT_GT(area.largura, 0);
    int x = -1, y = -1;
    janelaConfiguracao().posicao(x, y);
    EXPECT_EQ(x, area.x);
    EXPECT_EQ(y, area.y);
}

// (b - a) k / 24 rounded with halves to even, in whole numbers.
int passoPar(int a, int b, int k) {
    const int n = (b - a) * k;
    int q = n / 24, r = n % 24;
    if (r < 0) r += 24, --q;
    if (2 * r > 24 || (2 * r == 24 && q % 2 != 0)) ++q;
    return a + q;
}

// The gradient's corners: CF1 sets all four, CF3 the lower row, CF2 and CF4
// only themselves; the preview follows each pick by the corner formula (the
// last row and column a step short of the corners); SALVAR writes the four
// CF lines, which a reading takes back; ESC puts the corners back.
TEST_F(DialogoConfiguracaoTeste, GradientCornersAndTheirPreview) {
    const std::array<int32_t, 4> antes = coresFundoOGL;
    constexpr int32_t a = 0x10E0F0, b = 0x306090, c = 0x0000FF;
    abrir([&](plataforma::JanelaAbas& d) {
        for (int k = 0; k < 4; ++k) EXPECT_EQ(d.campo(campoCorFundo(k)).cor, antes[static_cast<size_t>(k)]);
        EXPECT_EQ(d.campo(campoCorFundo(0)).dica, "CF1 = ;Background color, upper left corner (OGL).");
        corEscolhida(a);
        d.clicar(campoCorFundo(0));
        EXPECT_EQ(coresFundoOGL, (std::array<int32_t, 4>{a, a, a, a}));
        corEscolhida(b);
        d.clicar(campoCorFundo(2));
        EXPECT_EQ(coresFundoOGL, (std::array<int32_t, 4>{a, a, b, b}));
        corEscolhida(c);
        d.clicar(campoCorFundo(1));
        roteiro::acrescentar({"cor", 0, "", nullptr});  // cancelled: nothing changes
        d.clicar(campoCorFundo(3));
        EXPECT_EQ(coresFundoOGL, (std::array<int32_t, 4>{a, c, b, b}));
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(d.campo(campoCorFundo(k)).cor, coresFundoOGL[static_cast<size_t>(k)]);
        const plataforma::Imagem& im = previaDegrade().imagem();
        ASSERT_EQ(im.largura, 24);
        ASSERT_EQ(im.altura, 24);
        for (int i = 0; i < 24; ++i)
            for (int j = 0; j < 24; ++j) {
                const uint32_t px = im.pixels[static_cast<size_t>(i * 24 + j)];
                for (int canal = 0; canal < 3; ++canal) {
                    const auto de = [canal](int32_t cor) { return (cor >> (8 * canal)) & 255; };
                    const int e = passoPar(de(a), de(b), i), dd = passoPar(de(c), de(b), i);
                    const int mostrado = static_cast<int>((px >> (16 - 8 * canal)) & 255);  // 0xAARRGGBB
                    ASSERT_EQ(mostrado, passoPar(e, dd, j)) << i << " " << j << " " << canal;
                }
            }
        EXPECT_EQ(im.pixels[0] & 0xFFFFFF, 0xF0E010u);
        if (const char* pasta = std::getenv("ORVANE_CAPTURA_DIR"))
            d.salvarPng(std::string(pasta) + "/configuracao_degrade.png");
        d.pressionar(botaoSalvar);
        d.pressionar(botaoEsc);
    });
    EXPECT_EQ(coresFundoOGL, antes);
    // The corners are the session's: SALVAR writes the file without them.
    const std::string arquivo = lerArquivo(arquivo_);
    EXPECT_NE(arquivo.find("\r\nTolerance = "), std::string::npos);
    EXPECT_EQ(arquivo.find("CF1"), std::string::npos);
}

// The pixels of a preview in colour `cor`; and those in column x.
int pixelsDaCor(PreviaConfiguracao previa, int32_t cor) {
    const plataforma::SuperficieRaster& s = superficiePrevia(previa);
    int n = 0;
    for (int y = 0; y < s.altura(); ++y)
        for (int x = 0; x < s.largura(); ++x) n += s.corPixel(x, y) == cor;
    return n;
}
int pixelsDaCorNaColuna(PreviaConfiguracao previa, int32_t cor, int x) {
    const plataforma::SuperficieRaster& s = superficiePrevia(previa);
    int n = 0;
    for (int y = 0; y < s.altura(); ++y) n += s.corPixel(x, y) == cor;
    return n;
}

// Each tab's preview draws what the tab sets, in the colours it sets, as the
// fields change: the grid about the typed origin (grid button up or down),
// the dimension style, the font sample, every kind's colour, the drawing.
// The view 6 pictures are at 1.5 millimetres a pixel about (0, 0): a world x
// lies at pixel column 120 + x / 1.5.
TEST_F(DialogoConfiguracaoTeste, PreviewsShowWhatTheirTabsSet) {
    ParametrosSistema& p = parametrosSistema;
    // One colour per kind, none equal to another.
    for (int i = 0; i <= 12; ++i) p.coresSistema[static_cast<size_t>(i)] = 0x101010 * (i + 1) + 3;
    p.coresSistema[0] = 0xFFFFFF;
    JanelaPrincipal& janela = janelaPrincipal();
    plataforma::BarraFerramentas& barra = janela.tb(21);
    const bool gradeAntes = barra.valor(barra.indice("r12"));
    using P = PreviaConfiguracao;
    abrir([&](plataforma::JanelaAbas& d) {
        const auto cor = [&p](int i) { return p.coresSistema[static_cast<size_t>(i)]; };
        // Tab 0: the grid lines and the axes, the y axis on the typed origin.
        d.definirAbaAtual(0);
        EXPECT_GT(pixelsDaCor(P::pictureGrade, cor(6)), 100);
        EXPECT_GT(pixelsDaCorNaColuna(P::pictureGrade, cor(7), 120), 100);
        d.digitar(campo(C::origemX), "30");
        EXPECT_GT(pixelsDaCorNaColuna(P::pictureGrade, cor(7), 140), 100);
        EXPECT_LT(pixelsDaCorNaColuna(P::pictureGrade, cor(7), 120), 20);
        const int linhas10 = pixelsDaCor(P::pictureGrade, cor(6));
        d.digitar(campo(C::passoX), "20");
        d.digitar(campo(C::passoY), "20");
        EXPECT_LT(pixelsDaCor(P::pictureGrade, cor(6)), linhas10);
        d.digitar(campo(C::passoX), "0");  // a zero step leaves the picture
        EXPECT_LT(pixelsDaCor(P::pictureGrade, cor(6)), linhas10);
        // Tab 1: the dimension style in the dimension colour; a new colour redraws it.
        EXPECT_GT(pixelsDaCor(P::cotas, cor(10)), 50);
        corEscolhida(0x0000C0);
        d.clicar(campo(C::corCotas));
        EXPECT_EQ(pixelsDaCor(P::cotas, cor(10)), pixelsDaCor(P::cotas, 0x0000C0));
        EXPECT_GT(pixelsDaCor(P::cotas, 0x0000C0), 50);
        // Tab 2: the sample in the text colour, larger with a taller font; a
        // height of 0 leaves the picture.
        const int amostra = pixelsDaCor(P::fonte, cor(9));
        EXPECT_GT(amostra, 50);
        d.digitar(campo(C::textoAltura), "8");
        const int maior = pixelsDaCor(P::fonte, cor(9));
        EXPECT_GT(maior, amostra);
        d.digitar(campo(C::textoAltura), "0");
        EXPECT_EQ(pixelsDaCor(P::fonte, cor(9)), maior);
        // Tab 3: every kind in its colour; the lines' segment through (-80,
        // -80), at pixel (66.7, 133.3); the text "Orvane" (smoothed, so in
        // shades of its colour) at (-50, 100), pixel (86.7, 13.3).
        for (int i : {1, 2, 3, 4, 5, 8, 10}) EXPECT_GT(pixelsDaCor(P::cores, cor(i)), 0) << i;
        const plataforma::SuperficieRaster& cores = superficiePrevia(P::cores);
        bool linha = false, texto = false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) linha = linha || cores.corPixel(67 + dx, 133 + dy) == cor(2);
        EXPECT_TRUE(linha);
        for (int y = 2; y <= 14; ++y)
            for (int x = 86; x <= 130; ++x) {
                const int32_t c = cores.corPixel(x, y);
                texto = texto || (c != cor(0) && std::abs((c & 255) - (cor(9) & 255)) < 48);
            }
        EXPECT_TRUE(texto);
        // Tab 4: the drawing, its points in the point colour.
        EXPECT_GT(pixelsDaCor(P::layers, cor(1)), 0);
        if (const char* pasta = std::getenv("ORVANE_CAPTURA_DIR"))
            for (int aba = 0; aba <= 4; ++aba) {
                d.definirAbaAtual(aba);
                d.salvarPng(std::string(pasta) + "/configuracao_previa_" + std::to_string(aba) + ".png");
            }
        d.pressionar(botaoEsc);
    });
    // The sketch's grid button and origin are as they were.
    EXPECT_EQ(barra.valor(barra.indice("r12")), gradeAntes);
    EXPECT_EQ(documentoAtual.origemAtual, 0);
}

// The layer tab's colouring switches: kind colours and layer colours always
// opposite, the layer preview drawn in the chosen ones; the inactive-layers
// switch paints every layer but the current one in the inactive colour,
// whose swatch takes black as 0. Up and Down in a width box move to the
// width above or below, points to axes only. The font sample's characters
// are half as wide as its lines are high.
TEST_F(DialogoConfiguracaoTeste, ColouringSwitchesInactiveColourAndWidthKeys) {
    ParametrosSistema& p = parametrosSistema;
    for (int i = 0; i <= 12; ++i) p.coresSistema[static_cast<size_t>(i)] = 0x101010 * (i + 1) + 3;
    p.coresSistema[0] = 0xFFFFFF;
    for (int n = 0; n < 16; ++n) p.coresLayers[static_cast<size_t>(n)] = 0x00A000 + n;
    documentoAtual.layersUsados = 0b11;
    using P = PreviaConfiguracao;
    abrir([&](plataforma::JanelaAbas& d) {
        const auto marcas = [&d] {
            return std::vector<bool>{d.campo(campoCorGrupos(0)).marcado, d.campo(campoCorGrupos(1)).marcado,
                                     d.campo(campoCorGrupos(2)).marcado};
        };
        EXPECT_EQ(marcas(), (std::vector<bool>{false, true, false}));
        d.definirAbaAtual(4);
        // Kind colours: the points in the point colour, none in layer 0's.
        EXPECT_GT(pixelsDaCor(P::layers, p.coresSistema[1]), 0);
        EXPECT_EQ(pixelsDaCor(P::layers, p.coresLayers[0]), 0);
        d.alternar(campoCorGrupos(2));
        EXPECT_EQ(marcas(), (std::vector<bool>{false, false, true}));
        EXPECT_FALSE(opcoesCores.usarCoresSistema);
        EXPECT_GT(pixelsDaCor(P::layers, p.coresLayers[0]), 0);
        EXPECT_EQ(pixelsDaCor(P::layers, p.coresSistema[1]), 0);
        d.alternar(campoCorGrupos(2));  // unchecking one checks the other
        EXPECT_EQ(marcas(), (std::vector<bool>{false, true, false}));
        EXPECT_TRUE(opcoesCores.usarCoresSistema);
        // Inactive layers: every colour cell but the current layer's.
        d.alternar(campoCorGrupos(0));
        EXPECT_TRUE(opcoesCores.layersInativos);
        for (int n = 0; n < 16; ++n)
            EXPECT_EQ(d.campo(campoLayer(n, ColunaLayer::cor)).cor, n == 0 ? p.coresLayers[0] : p.coresSistema[11]) << n;
        corEscolhida(0);
        d.clicar(campoCorInativos());
        EXPECT_EQ(p.coresSistema[11], 0);
        EXPECT_EQ(d.campo(campoCorInativos()).cor, 0);
        EXPECT_EQ(d.campo(campo(C::corSistema0, 11)).cor, 0);
        EXPECT_EQ(d.campo(campoLayer(3, ColunaLayer::cor)).cor, 0);
        d.alternar(campoCorGrupos(0));
        for (int n = 0; n < 16; ++n) EXPECT_EQ(d.campo(campoLayer(n, ColunaLayer::cor)).cor, p.coresLayers[static_cast<size_t>(n)]) << n;
        // The width boxes, rows 1 (points) to 7 (axes).
        const auto largura = [](int linha) { return campo(C::corSistema0, linha) + 1; };
        struct Caso {
            int linha, codigo, focado;
        };
        for (const Caso& c : {Caso{1, 38, -1}, Caso{1, 40, 2}, Caso{3, 38, 2}, Caso{7, 40, -1}, Caso{6, 40, 7}}) {
            const int antes = d.campoFocado();
            EXPECT_TRUE(d.teclaCampo(largura(c.linha), c.codigo)) << c.linha;
            EXPECT_EQ(d.campoFocado(), c.focado < 0 ? antes : largura(c.focado)) << c.linha << " " << c.codigo;
            if (c.focado > 0) EXPECT_TRUE(d.textoSelecionado(largura(c.focado)));
        }
        EXPECT_FALSE(d.teclaCampo(campo(C::passoX), 40));  // any other box keeps its keys
        // The font sample: line A spans its characters at half the line height each.
        d.definirAbaAtual(2);
        d.digitar(campo(C::textoAltura), "4");
        const double b = 4 * 3.7, a = b / 2;
        const plataforma::SuperficieRaster& amostra = superficiePrevia(P::fonte);
        int esquerda = amostra.largura(), direita = -1;
        for (int y = 0; y < static_cast<int>(b); ++y)
            for (int x = 0; x < amostra.largura(); ++x)
                if (amostra.corPixel(x, y) != p.coresSistema[0]) esquerda = std::min(esquerda, x), direita = std::max(direita, x);
        const double esperada = 15 * a;  // "Text 123456789#" before its trailing blank
        EXPECT_NEAR(direita - esquerda + 1, esperada, 0.2 * esperada);
        if (const char* pasta = std::getenv("ORVANE_CAPTURA_DIR")) {
            d.definirAbaAtual(4);
            d.salvarPng(std::string(pasta) + "/configuracao_grupos.png");
        }
        d.pressionar(botaoEsc);
    });
    // ESC does not put the switches back.
    EXPECT_FALSE(opcoesCores.layersInativos);
    EXPECT_TRUE(opcoesCores.usarCoresSistema);
}

// A value that is not a positive number is refused with its field named:
// neither OK nor SALVAR takes anything, and the dialog ends as ESC.
TEST_F(DialogoConfiguracaoTeste, RefusedValuesChangeNothing) {
    struct Caso {
        C campo;
        const char* texto;
        const char* mensagem;
    };
    const char* positivo = "Parameter must be > 0.";
    const Caso casos[] = {{C::passoX, "0", positivo},         {C::passoY, "abc", positivo},
                          {C::tolerancia, "-0.5", positivo},  {C::textoAltura, "0", positivo},
                          {C::cotaAltura, "-2", positivo},     {C::cotaAltura, "(1+", "unbalanced parenthesis."}};
    for (const Caso& caso : casos) {
        roteiro::limpar();
        roteiro::responderSempre("caixa", {"caixa", plataforma::respostaOk, "", nullptr});
        const double tolerancia = toleranciaSistema;
        abrir([&caso](plataforma::JanelaAbas& d) {
            corEscolhida(fundoNovo);
            d.clicar(campo(C::corSistema0, 0));
            d.digitar(campo(caso.campo), caso.texto);
            d.pressionar(botaoSalvar);
            d.pressionar(botaoOk);
        });
        const std::vector<std::string> t = caixas();
        ASSERT_EQ(t.size(), 2u) << caso.texto;
        EXPECT_NE(t[0].find(caso.mensagem), std::string::npos) << t[0];
        EXPECT_NE(t[0].find(caso.texto), std::string::npos) << t[0];
        EXPECT_EQ(respostaConfiguracao, RespostaConfiguracao::cancelada) << caso.texto;
        EXPECT_EQ(lerArquivo(arquivo_), antes_) << caso.texto;
        EXPECT_EQ(parametrosSistema.coresSistema[0], ParametrosSistema{}.coresSistema[0]) << caso.texto;
        EXPECT_EQ(parametrosSistema.passoGradeX, 10) << caso.texto;
        EXPECT_EQ(toleranciaSistema, tolerancia) << caso.texto;
    }
}

// A read-only settings file: SALVAR says why and keeps the file; what the
// dialog set stays in force for the session.
TEST_F(DialogoConfiguracaoTeste, ReadOnlyFileIsReportedAndKept) {
    ASSERT_EQ(::chmod(arquivo_.c_str(), 0444), 0);
    abrir([](plataforma::JanelaAbas& d) {
        corEscolhida(fundoNovo);
        d.clicar(campo(C::corSistema0, 0));
        d.pressionar(botaoSalvar);
        d.pressionar(botaoOk);
    });
    const std::vector<std::string> t = caixas();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_NE(t[0].find("File creation error."), std::string::npos) << t[0];
    EXPECT_NE(t[0].find("read-only file"), std::string::npos) << t[0];
    EXPECT_EQ(lerArquivo(arquivo_), antes_);
    EXPECT_EQ(respostaConfiguracao, RespostaConfiguracao::confirmada);
    EXPECT_EQ(parametrosSistema.coresSistema[0], fundoNovo);
}

}  // namespace

// The technology choice of a cut dialog shows this dialog on its technology
// tab alone; after it the tab in front is the one it found, so the next
// System settings save and read the settings file, not the machine file.
TEST_F(DialogoConfiguracaoTeste, TheTechnologyChoiceLeavesTheTabItFound) {
    const int antes = janelaConfiguracao().abaAtual();
    ASSERT_NE(antes, static_cast<int>(abaTecnologia));
    roteiro::acrescentar({"abas", 0, "", [] { janelaConfiguracao().pressionar(botaoEsc); }});
    showTecnologia(estadoJanela());
    EXPECT_EQ(janelaConfiguracao().abaAtual(), antes);
}

// Each preview draws on its own picture under a view of its own: afterwards
// the sketch draws with its own context (pen, surface and flags as before),
// under its own view, with the drawing rectangle, the view record and the
// pick tolerance its last redraw left, and its picture untouched.
TEST_F(DialogoConfiguracaoTeste, APreviewLeavesTheSketchsSurfaceViewAndRectangleAsTheyWere) {
    JanelaPrincipal& j = janelaPrincipal();
    redesenhar();
    ASSERT_EQ(contextoDesenho().superficie, j.j0(0));
    const EsbocoGuardado antes;
    // The sketch's persistent picture, every third pixel each way.
    const auto amostra = [&j] {
        const plataforma::SuperficieRaster& s = *j.j0(0);
        std::vector<int32_t> pixels;
        for (int y = 0; y < s.altura(); y += 3)
            for (int x = 0; x < s.largura(); x += 3) pixels.push_back(s.corPixel(x, y, true));
        return pixels;
    };
    const std::vector<int32_t> pixelsAntes = amostra();
    const std::pair<const char*, std::function<void()>> previas[] = {
        {"grid", [] { desenharConfigGrade(5, 5, 0.5, 10, 10); }},
        {"dimensions", [] { desenharConfigCotas(parametrosSistema.estiloCota); }},
        {"colours", [] { desenharConfigCores(); }},
        {"layers", [] { redesenharParametros(); }},
    };
    for (const auto& [nome, desenhar] : previas) {
        desenhar();
        antes.conferir(nome);
        EXPECT_TRUE(amostra() == pixelsAntes) << nome;
    }
}

// A preview whose drawing fails half-way (the grid's scratch origin finds no
// memory: the origin table cannot grow to the number after the largest
// origin, under an address-space limit well below it) leaves what the
// previews draw with as it was: the grid steps and button, the dimension
// style, the dimension being built, the origins, and the sketch's drawing
// state.
TEST_F(DialogoConfiguracaoTeste, APreviewThatFailsHalfWayLeavesWhatItDrewWithAsItWas) {
    JanelaPrincipal& j = janelaPrincipal();
    redesenhar();
    ASSERT_EQ(contextoDesenho().superficie, j.j0(0));
    ParametrosSistema& p = parametrosSistema;
    Documento& d = documentoAtual;
    const bool gradeDoEsboco = botoesExibicao.grade;
    p.passoGradeX = 3;
    p.passoGradeY = 4;
    p.estiloCota.decimais = 1;
    botoesExibicao.grade = false;
    cotaAtual = Cota{};
    cotaAtual.tipo = 4;
    cotaAtual.valor1 = 12.5;
    const Cota cota = cotaAtual;
    const int32_t origem = d.origemAtual, maior = d.maiorNumeroOrigem;
    const std::vector<Elemento> origens = d.tabelaOrigens;
    const EsbocoGuardado antes;
    d.maiorNumeroOrigem = std::numeric_limits<int32_t>::max() - 1;
    {
        // 2^31 origins need some 240 GB, whatever the machine's overcommit.
        rlimit limite{};
        ASSERT_EQ(::getrlimit(RLIMIT_AS, &limite), 0);
        const rlimit dado = limite;
        limite.rlim_cur = std::min<rlim_t>(limite.rlim_max, rlim_t{64} << 30);
        ASSERT_EQ(::setrlimit(RLIMIT_AS, &limite), 0);
        EXPECT_THROW(desenharConfigGrade(5, 5, 0.5, 7, 9), std::bad_alloc);
        ::setrlimit(RLIMIT_AS, &dado);
    }
    d.maiorNumeroOrigem = maior;
    EXPECT_EQ(p.passoGradeX, 3);
    EXPECT_EQ(p.passoGradeY, 4);
    EXPECT_FALSE(botoesExibicao.grade);
    EXPECT_EQ(p.estiloCota.decimais, 1);
    EXPECT_EQ(cotaAtual.tipo, cota.tipo);
    EXPECT_EQ(cotaAtual.valor1, cota.valor1);
    EXPECT_EQ(d.origemAtual, origem);
    ASSERT_EQ(d.tabelaOrigens.size(), origens.size());
    for (size_t k = 0; k < origens.size(); ++k) {
        const Elemento &a = d.tabelaOrigens[k], &b = origens[k];
        EXPECT_TRUE(a.tipo == b.tipo && a.x == b.x && a.y == b.y && a.inicio == b.inicio) << k;
    }
    antes.conferir("grid");
    // The dimension and colour previews draw a dimension of their own and
    // change the style: both come back as they were.
    EstiloCota outro = p.estiloCota;
    outro.decimais = 4;
    desenharConfigCotas(outro);
    desenharConfigCores();
    EXPECT_EQ(p.estiloCota.decimais, 1);
    EXPECT_EQ(cotaAtual.tipo, cota.tipo);
    EXPECT_EQ(cotaAtual.valor1, cota.valor1);
    botoesExibicao.grade = gradeDoEsboco;
}

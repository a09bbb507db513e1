// The technology tab of the settings dialog and the technology choice through
// the real windows: the cutting table edited in place and saved in the
// machine file (read back here line by line), the keys of its editors, the
// choice before a sheet from the technology bar, the New command and the
// parameter panel's technology rows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <string>
#include <vector>

#include "windows/app/technology/aba_tecnologia.h"
#include "windows/app/dialogs/dialogo_configuracao.h"
#include "windows/app/dialogs/dialogo_parametros.h"
#include "wiring/inicio.h"
#include "windows/app/main/estado_janela.h"
#include "windows/app/main/janela_principal.h"
#include "windows/app/banks/visualizador_banco.h"
#include "windows/editor/arquivo_banco.h"
#include "statements/nesting/banco_perfis.h"
#include "windows/app/banks/janela_banco.h"
#include "windows/editor/arquivos_sistema.h"
#include "language/interpretador.h"
#include "model/documento.h"
#include "platform/arquivos.h"
#include "platform/widgets/caixas.h"
#include "platform/widgets/controles.h"
#include "platform/widgets/janela_abas.h"
#include "windows/app/dialogs/painel_parametros.h"
#include "platform/roteiro.h"
#include "statements/settings/arquivo_maquinas.h"
#include "statements/settings/tabela_maquinas.h"
#include "support/ambiente_teste.h"

#include "apoio_janela.h"
#include "texts/erros.h"
#include "texts/ini_sistema.h"
#include "texts/listas.h"
#include "wiring/inicializacao.h"

namespace {

namespace roteiro = plataforma::roteiro;

const char* const programaPerfil = "P1 = X100, Y100\r\nPF1, PFRET, B100, H50, P1\r\n";

// The file's lines, split at CR LF (the last one ends with it too).
// A scripted panel step that keeps the values the panel shows and cancels it.
roteiro::Passo lerPainelECancelar(std::vector<std::string>& painel) {
    return {"parametros", 0, "", [&painel] {
                PainelParametros& p = painelParametros();
                for (int r = 0; r < p.contar(); ++r) painel.push_back(p.linha(r).valor);
                p.pressionarEsc();
            }};
}

std::vector<std::string> linhasDe(const std::string& texto) {
    std::vector<std::string> linhas;
    size_t inicio = 0;
    for (size_t fim; (fim = texto.find("\r\n", inicio)) != std::string::npos; inicio = fim + 2)
        linhas.push_back(texto.substr(inicio, fim - inicio));
    EXPECT_EQ(inicio, texto.size()) << "text after the last line end";
    return linhas;
}

// A value line read apart from the program: the label up to ":" and the
// number after it.
struct Valor {
    std::string rotulo;
    double numero;
};
Valor valorDe(const std::string& linha) {
    const size_t p = linha.find(':');
    EXPECT_NE(p, std::string::npos) << linha;
    return {linha.substr(0, p + 1), std::strtod(linha.c_str() + p + 1, nullptr)};
}

class AbaTecnologiaTeste : public ::testing::Test {
protected:
    void SetUp() override {
        roteiro::limpar();
        roteiro::responderSempre("caixa", {"caixa", plataforma::respostaOk, "", nullptr});
        roteiro::responderSempre("editor", {"editor", passoEditorFechar, "", nullptr});
        instalacao_ = std::make_unique<InstalacaoTeste>(idioma_);
        iniciarArquivoSistema();
        definirMaquinasPadrao();
        mostrarTecnologiaNoInicio = 0;
        sobraDeChapa.clear();
        painelSomenteInformacao = false;
        programa_ = pasta_ / "tecnologia.kvc";
        escreverArquivo(programa_, programaPerfil);
        iniciarJanelas(programa_);
        arquivo_ = plataforma::caminhoNativo(arquivoMaquinas());
    }
    void TearDown() override {
        plataforma::JanelaAbas& d = janelaConfiguracao();
        d.definirMarcado(campoEditar(), false);
        mostrarEditores();
        d.definirAbaAtual(0);
        encerrarJanela();
        visualizadorBanco().esquecerEstado();
        for (BancoPerfis& s : bancoSlots) limparBanco(s);
        tipoDeBanco = bancoCatalogo;
        definirMaquinasPadrao();
        mostrarTecnologiaNoInicio = 0;
        sobraDeChapa.clear();
        instalacao_.reset();
    }

    // Opens the settings dialog from the System menu on the technology tab
    // with "Edit" ticked; `acao` works in it while it is open, then OK.
    void editar(std::function<void(plataforma::JanelaAbas&)> acao) {
        roteiro::acrescentar({"abas", 1, "", [acao] {
                                  plataforma::JanelaAbas& d = janelaConfiguracao();
                                  d.escolherAba(abaTecnologia);
                                  if (!d.campo(campoEditar()).marcado) d.alternar(campoEditar());
                                  acao(d);
                              }});
        JanelaPrincipal& j = janelaPrincipal();
        j.menuEscolhido(j.itemMenuDaLinha("SIST", 2));
        EXPECT_TRUE(roteiro::vazio());
    }
    static void clicar(int32_t grupo, const std::string& chave) {
        plataforma::BarraFerramentas& barra = janelaPrincipal().tb(grupo);
        barra.definirVisivel(true);
        const int botao = barra.indice(chave);
        ASSERT_GT(botao, 0) << grupo << " " << chave;
        barra.clicar(botao);
    }
    static std::vector<roteiro::Registro> mostrados(const std::string& tipo) {
        std::vector<roteiro::Registro> r;
        for (const auto& registro : roteiro::registros())
            if (registro.tipo == tipo) r.push_back(registro);
        return r;
    }
    // One material of machine 0 with the given thicknesses, selected.
    static Material& umMaterial(const std::vector<Espessura>& espessuras) {
        Maquina& m = tabelaCorte.tabelaMaquinas[0];
        m.materiaisEmUso = 1;
        m.materiais.assign(1, Material{});
        Material& material = m.materiais[0];
        material.nome = "Steel";
        material.espessuras = espessuras;
        material.espessurasEmUso = static_cast<int32_t>(espessuras.size());
        tabelaCorte.maquinaAtual = tabelaCorte.materialAtual = tabelaCorte.espessuraAtual = 0;
        return material;
    }
    static Espessura espessura(double e, double comprimento = 0, double largura = 0) {
        Espessura r;
        r.espessura = e;
        r.comprimentoChapa = comprimento;
        r.larguraChapa = largura;
        return r;
    }
    static plataforma::Grade& grade() { return gradeTabelaCorte(); }
    // The window started again as on a first start: no machine file, so the
    // example machines are written and read.
    void iniciarComoPrimeiraPartida() {
        encerrarJanela();
        std::filesystem::remove(arquivo_);
        definirMaquinasPadrao();
        roteiro::responderSempre("caixa", {"caixa", plataforma::respostaOk, "", nullptr});
        roteiro::responderSempre("editor", {"editor", passoEditorFechar, "", nullptr});
        iniciarJanelas(programa_, nullptr, true);
    }
    static plataforma::CaixaEdicao& celula() { return gradeTabelaCorte().editor(); }
    // The row numbers of column 0, "#" on the current thickness.
    static std::vector<std::string> numeros(int ate) {
        std::vector<std::string> r;
        for (int linha = 1; linha <= ate; ++linha) r.push_back(grade().texto(linha, 0));
        return r;
    }

    PastaTemporaria pasta_;
    std::unique_ptr<InstalacaoTeste> instalacao_;
    std::string programa_, arquivo_;
    int idioma_ = 2;  // English
};

class AbaTecnologiaPortuguesTeste : public AbaTecnologiaTeste {
protected:
    void SetUp() override {
        idioma_ = 0;
        AbaTecnologiaTeste::SetUp();
    }
};

// A table typed in the grid and the material editor, saved with SALVAR on the
// tab: the file holds exactly what was typed, in the file's order, also for a
// machine beyond the first; LER after the table was lost brings it back.
TEST_F(AbaTecnologiaTeste, TypedTableIsSavedAndReadBack) {
    const std::string ajustes = plataforma::caminhoNativo(arquivoConfiguracao);
    const std::string ajustesAntes = lerArquivo(ajustes);
    editar([](plataforma::JanelaAbas& d) {
        EXPECT_TRUE(celula().visivel());
        EXPECT_TRUE(listaMateriais().editor().visivel());
        d.alternar(campoMostrarNoInicio());
        listaMateriais().editor().digitar("Steel");
        grade().clicarCelula(1, 1);
        celula().digitar("2");
        celula().pressionarTecla(39);  // the caret at the end: the next column
        EXPECT_EQ(grade().colunaAtual(), 2);
        celula().digitar("0.2");
        grade().clicarCelula(1, 3);
        celula().digitar("3000");
        // Machine 3 (water-jet): a material with one thickness, typed in row 1.
        listaMaquinas().clicarItem(3);
        EXPECT_EQ(listaMateriais().contar(), 1);
        listaMateriais().editor().digitar("Glass");
        grade().clicarCelula(1, 1);
        celula().digitar("12.5");
        d.pressionar(botaoSalvar);
    });
    EXPECT_TRUE(mostrados("caixa").empty());
    EXPECT_EQ(lerArquivo(ajustes), ajustesAntes);  // the settings file is not the tab's
    const std::vector<std::string> linhas = linhasDe(lerArquivo(arquivo_));
    // Header, option, machine count; machines 0 to 3; the closing line and the selection.
    std::vector<std::string> esperadas = {"Orvane Sarpel versao 8", "1", "N.M.:3"};
    const auto maquina = [&esperadas](const std::string& nome, int materiais) {
        esperadas.push_back("=================");
        esperadas.push_back("Machine:" + nome);
        esperadas.push_back("N.Mat.:" + std::to_string(materiais));
    };
    // Label 530 names the material, 531 counts its thicknesses (English texts).
    const auto material = [&esperadas](const std::string& nome) {
        esperadas.push_back("-----------------");
        esperadas.push_back("N. Th.:" + nome);
        esperadas.push_back("Material:1");
        esperadas.push_back(".................");
    };
    maquina("LASER", 1);
    material("Steel");
    maquina("OXICUT", 0);
    maquina("PLASMA", 0);
    maquina("WATERJET", 1);
    material("Glass");
    ASSERT_GE(linhas.size(), esperadas.size());
    // The value lines: feed first, then the others in the file's order.
    const std::vector<std::string> rotulos = {"Feedrate:", "Power:",  "Thickness:", "Offset:", "Warm Up:",
                                              "Piercing:", "Length:", "Width:",     "Radius:", "Blank margin:",
                                              "Quadrant:", "Distance between parts:", "Weight per m²:",
                                              "Price per kg.:"};
    std::vector<std::string> obtidas;
    std::vector<std::vector<Valor>> valores;
    for (size_t i = 0; i < linhas.size(); ++i) {
        obtidas.push_back(linhas[i]);
        if (linhas[i] != ".................") continue;
        valores.emplace_back();
        for (size_t v = 0; v < rotulos.size() && i + 1 < linhas.size(); ++v) valores.back().push_back(valorDe(linhas[++i]));
    }
    esperadas.insert(esperadas.end(), {"=================", "3", "0", "0"});
    EXPECT_EQ(obtidas, esperadas);
    ASSERT_EQ(valores.size(), 2u);
    const std::vector<std::vector<double>> numerosEsperados = {
        {3000, 0, 2, 0.2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 12.5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}};
    for (size_t k = 0; k < valores.size(); ++k)
        for (size_t v = 0; v < rotulos.size(); ++v) {
            EXPECT_EQ(valores[k][v].rotulo, rotulos[v]) << k << " " << v;
            EXPECT_EQ(valores[k][v].numero, numerosEsperados[k][v]) << k << " " << rotulos[v];
        }

    // The table lost; LER on the tab reads it back and shows it.
    definirMaquinasPadrao();
    mostrarTecnologiaNoInicio = 0;
    editar([](plataforma::JanelaAbas& d) {
        d.pressionar(botaoLer);
        EXPECT_TRUE(d.campo(campoMostrarNoInicio()).marcado);
        listaMaquinas().clicarItem(0);
        EXPECT_EQ(listaMateriais().item(0), "Steel");
        EXPECT_EQ(grade().texto(1, 1), "2");
        EXPECT_EQ(grade().texto(1, 2), "0.2");
        EXPECT_EQ(grade().texto(1, 3), "3000");
        EXPECT_EQ(grade().texto(0, 3), "Feedrate");
    });
    EXPECT_EQ(tabelaCorte.tabelaMaquinas[3].materiais[0].nome, "Glass");
    EXPECT_EQ(tabelaCorte.tabelaMaquinas[3].materiais[0].espessuras[0].espessura, 12.5);
    EXPECT_EQ(mostrarTecnologiaNoInicio, 1);
}

// A machine file that may not be written is reported and kept as it was.
TEST_F(AbaTecnologiaTeste, ReadOnlyMachineFileIsReportedAndKept) {
    escreverArquivo(arquivo_, "Orvane Sarpel versao 8\r\n0\r\n");
    ASSERT_EQ(::chmod(arquivo_.c_str(), 0444), 0);
    editar([](plataforma::JanelaAbas& d) {
        listaMateriais().editor().digitar("Steel");
        d.pressionar(botaoSalvar);
    });
    ::chmod(arquivo_.c_str(), 0644);
    const auto caixas = mostrados("caixa");
    ASSERT_EQ(caixas.size(), 1u);
    EXPECT_NE(caixas[0].texto.find("read-only"), std::string::npos) << caixas[0].texto;
    EXPECT_EQ(lerArquivo(arquivo_), "Orvane Sarpel versao 8\r\n0\r\n");
}

// The cell editor's keys: Enter adds a thickness after the current one and
// makes it current, Insert one in its place keeping the sheet size; typing
// below the list extends it; arrows move between cells; a click moves no "#".
TEST_F(AbaTecnologiaTeste, CellEditorKeysInsertAndMove) {
    Material& m = umMaterial({espessura(1, 3000, 1500)});
    editar([&m](plataforma::JanelaAbas&) {
        EXPECT_EQ(numeros(3), (std::vector<std::string>{"#1", "2", "3"}));
        celula().pressionarTecla(13);
        ASSERT_EQ(m.espessurasEmUso, 2);
        EXPECT_EQ(tabelaCorte.espessuraAtual, 1);
        EXPECT_EQ(m.espessuras[1].quadrante, 1);
        for (size_t v = 0; v < Espessura::numValores; ++v)
            if (v != 10) EXPECT_EQ(m.espessuras[1].valor(v), 0) << v;
        EXPECT_EQ(numeros(3), (std::vector<std::string>{"1", "#2", "3"}));
        EXPECT_EQ(grade().texto(2, 11), "1");
        // Its sheet length typed, then Insert: the new one takes index 1 with that length.
        grade().clicarCelula(2, 7);
        celula().digitar("2500");
        celula().pressionarTecla(45);
        ASSERT_EQ(m.espessurasEmUso, 3);
        EXPECT_EQ(m.espessuras[0].comprimentoChapa, 3000);
        EXPECT_EQ(m.espessuras[1].comprimentoChapa, 2500);
        EXPECT_EQ(m.espessuras[1].quadrante, 1);
        EXPECT_EQ(m.espessuras[2].comprimentoChapa, 2500);
        EXPECT_EQ(tabelaCorte.espessuraAtual, 1);

        // Row 6 typed: the list grows to six thicknesses, the new ones empty.
        grade().clicarCelula(6, 1);
        celula().digitar("1.5");
        ASSERT_EQ(m.espessurasEmUso, 6);
        EXPECT_EQ(m.espessuras[5].espessura, 1.5);
        EXPECT_EQ(m.espessuras[4].espessura, 0);
        // A click on a row moves no "#"; a text that is no number stores 0.
        EXPECT_EQ(numeros(3), (std::vector<std::string>{"1", "#2", "3"}));
        celula().digitar("abc");
        EXPECT_EQ(m.espessuras[5].espessura, 0);
        // The last row typed: the grid gets one more.
        const int ultima = grade().linhas() - 1;
        grade().clicarCelula(ultima, 2);
        celula().digitar("0.3");
        EXPECT_EQ(grade().linhas(), ultima + 2);
        EXPECT_EQ(m.espessurasEmUso, ultima);

        // Arrows: left only with the caret at the start, right at the end.
        grade().clicarCelula(3, 4);
        celula().digitar("77");
        celula().definirPosicaoCursor(1);
        celula().pressionarTecla(37);
        EXPECT_EQ(grade().colunaAtual(), 4);
        celula().definirPosicaoCursor(0);
        celula().pressionarTecla(37);
        EXPECT_EQ(grade().colunaAtual(), 3);
        EXPECT_EQ(celula().texto(), grade().texto(3, 3));
        celula().pressionarTecla(38);
        EXPECT_EQ(grade().linhaAtual(), 2);
        celula().pressionarTecla(40);
        celula().pressionarTecla(40);
        EXPECT_EQ(grade().linhaAtual(), 4);
        EXPECT_EQ(grade().colunaAtual(), 3);
    });
}

// Materials: Enter on the last appends an empty one after it and selects it;
// an erased name and Delete remove a material, the next ones moving up;
// another machine shows its materials from the first.
TEST_F(AbaTecnologiaTeste, MaterialEditorKeysAndMachineChoice) {
    umMaterial({espessura(1)});
    Maquina& m = tabelaCorte.tabelaMaquinas[0];
    Maquina& plasma = tabelaCorte.tabelaMaquinas[2];
    plasma.materiaisEmUso = 2;
    plasma.materiais.resize(2);
    plasma.materiais[0].nome = "Copper";
    plasma.materiais[1].nome = "Brass";
    editar([&m](plataforma::JanelaAbas&) {
        plataforma::CaixaEdicao& nome = listaMateriais().editor();
        EXPECT_EQ(nome.texto(), "Steel");
        nome.pressionarTecla(13);
        ASSERT_EQ(m.materiaisEmUso, 2);
        EXPECT_EQ(tabelaCorte.materialAtual, 1);
        EXPECT_EQ(listaMateriais().contar(), 2);
        EXPECT_EQ(listaMateriais().selecionado(), 1);
        nome.digitar("Alu");
        nome.pressionarTecla(13);
        nome.digitar("Inox");
        EXPECT_EQ((std::vector<std::string>{m.materiais[0].nome, m.materiais[1].nome, m.materiais[2].nome}),
                  (std::vector<std::string>{"Steel", "Alu", "Inox"}));
        // Alu erased and deleted: Inox moves up; Steel keeps its thickness.
        listaMateriais().clicarItem(1);
        EXPECT_EQ(nome.texto(), "Alu");
        nome.digitar("");
        nome.pressionarTecla(46);
        ASSERT_EQ(m.materiaisEmUso, 2);
        EXPECT_EQ(m.materiais[1].nome, "Inox");
        EXPECT_EQ(m.materiais[0].espessurasEmUso, 1);
        EXPECT_EQ(listaMateriais().contar(), 2);
        // Delete with a name in the box is the box's own key.
        listaMateriais().clicarItem(0);
        nome.pressionarTecla(46);
        EXPECT_EQ(m.materiaisEmUso, 2);

        listaMaquinas().clicarItem(2);
        EXPECT_EQ(tabelaCorte.maquinaAtual, 2);
        EXPECT_EQ(tabelaCorte.materialAtual, 0);
        EXPECT_EQ(listaMateriais().contar(), 2);
        EXPECT_EQ(listaMateriais().item(1), "Brass");
        EXPECT_EQ(listaMateriais().selecionado(), 0);
    });
    // "Edit" unticked: the editors are hidden and their keys do nothing.
    editar([](plataforma::JanelaAbas& d) {
        d.alternar(campoEditar());
        EXPECT_FALSE(celula().visivel());
        EXPECT_FALSE(listaMateriais().editor().visivel());
    });
}

// The grid's tooltip names the column under the pointer, in the language of
// the machine file's labels.
TEST_F(AbaTecnologiaPortuguesTeste, ColumnTooltipNamesTheValue) {
    editar([](plataforma::JanelaAbas&) {
        grade().moverPonteiroSobre(1, 3);
        EXPECT_EQ(grade().dica(), "Avanço:");
        grade().moverPonteiroSobre(1, 0);
        EXPECT_EQ(grade().dica(), "N. Esp.:");
        EXPECT_EQ(grade().texto(0, 1), "Esp.");
    });
}

// The technology bar's sheet: the choice shows the technology tab alone; its
// selection fills the sheet's dialog; a profile picked with its button
// becomes the sheet's profile; the remnant bank is not there and says so.
// Afterwards the settings dialog shows all its tabs and buttons again.
TEST_F(AbaTecnologiaTeste, SheetAsksForTheTechnologyFirst) {
    umMaterial({espessura(1, 3000, 1500), espessura(2.5, 2000, 1000)});
    std::vector<std::string> painel;
    roteiro::acrescentar({"abas", 1, "", [] {
                              plataforma::JanelaAbas& d = janelaConfiguracao();
                              EXPECT_EQ(d.abaAtual(), abaTecnologia);
                              EXPECT_FALSE(d.botaoVisivel(botaoSalvar));
                              EXPECT_FALSE(d.botaoVisivel(botaoLer));
                              EXPECT_FALSE(d.botaoVisivel(botaoPadrao));
                              EXPECT_TRUE(d.botaoVisivel(botaoOk));
                              EXPECT_TRUE(botaoUsarPerfil().habilitado());
                              // The remnant bank left without a remnant: the choice stays open.
                              botaoSobras().clicar();
                              EXPECT_TRUE(sobraDeChapa.empty());
                              EXPECT_TRUE(d.visivel());
                              grade().clicarCelula(2, 1);  // a click chooses the row's thickness
                          }});
    roteiro::acrescentar({"visualizador", 0, "", [] { visualizadorBanco().janela().clicarBotao("esc"); }});
    roteiro::acrescentar(lerPainelECancelar(painel));
    clicar(30, "r2");
    EXPECT_TRUE(roteiro::vazio());
    const auto escolhas = mostrados("abas");
    ASSERT_EQ(escolhas.size(), 1u);
    EXPECT_EQ(escolhas[0].texto.substr(0, escolhas[0].texto.find('\n')), "tabs\t6");
    EXPECT_EQ(escolhas[0].texto.find("Show at beginning"), std::string::npos);
    for (const auto& caixa : mostrados("caixa")) ADD_FAILURE() << caixa.texto;
    // Thickness, width, height, profile, material of the clicked thickness.
    ASSERT_GE(painel.size(), 5u);
    EXPECT_EQ((std::vector<std::string>(painel.begin(), painel.begin() + 5)),
              (std::vector<std::string>{"2.5", "2000", "1000", "", "Steel"}));

    // A drawn profile as the sheet, picked on the document tree.
    roteiro::limpar();
    roteiro::responderSempre("caixa", {"caixa", plataforma::respostaOk, "", nullptr});
    painel.clear();
    roteiro::acrescentar({"abas", 0, "", [] { botaoUsarPerfil().clicar(); }});
    roteiro::acrescentar({"selecao", 0, "", [] {
                              janelaPrincipal().janela.arvore().clicarNo(estadoJanela().TreeView1.localizar("PF1"));
                          }});
    roteiro::acrescentar(lerPainelECancelar(painel));
    clicar(30, "r2");
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(sobraDeChapa, "PF1*");
    EXPECT_EQ(respostaConfiguracao, RespostaConfiguracao::confirmada);
    ASSERT_GE(painel.size(), 4u);
    EXPECT_EQ(painel[3], "PF1");

    // A remnant chosen in the remnant bank ends the choice and becomes the sheet's outline.
    ASSERT_TRUE(gravarBancoDeSobras());
    painel.clear();
    roteiro::acrescentar({"abas", 0, "", [] { botaoSobras().clicar(); }});
    roteiro::acrescentar({"banco", 0, "", [] { escolhaArquivoBanco().duploClique(0); }});
    roteiro::acrescentar({"visualizador", 0, "", [] {
                              visualizadorBanco().janela().clicarCelula(0);
                              visualizadorBanco().janela().clicarBotao("ok");
                          }});
    roteiro::acrescentar(lerPainelECancelar(painel));
    clicar(30, "r2");
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(sobraDeChapa, "Disc");
    ASSERT_GE(painel.size(), 4u);
    EXPECT_EQ(painel[3], "Disc");

    // A cancelled pick cancels the choice: no sheet dialog.
    roteiro::acrescentar({"abas", 0, "", [] { botaoUsarPerfil().clicar(); }});
    roteiro::acrescentar({"selecao", 0, "", [] { janelaPrincipal().janela.superficie().simularTecla(27, 0); }});
    clicar(30, "r2");
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(respostaConfiguracao, RespostaConfiguracao::cancelada);
    EXPECT_TRUE(sobraDeChapa.empty());

    // The settings dialog opened normally: every tab and button again.
    roteiro::acrescentar({"abas", 0, "", [] {
                              plataforma::JanelaAbas& d = janelaConfiguracao();
                              for (int b : {botaoSalvar, botaoLer, botaoPadrao}) EXPECT_TRUE(d.botaoVisivel(b)) << b;
                              EXPECT_TRUE(d.campoVisivel(campoEditar()));
                              EXPECT_TRUE(d.campoVisivel(campoMostrarNoInicio()));
                          }});
    JanelaPrincipal& j = janelaPrincipal();
    j.menuEscolhido(j.itemMenuDaLinha("SIST", 2));
    EXPECT_TRUE(roteiro::vazio());
    const auto normal = mostrados("abas");
    EXPECT_EQ(normal.back().texto.substr(0, normal.back().texto.find('\n')), "tabs\t0 1 2 3 4 5 6");
}

// The parameter panel's technology rows: the sheet's material row takes
// material, thickness and sheet size of the choice; the tool's technology
// row takes the machine's name; a cancelled choice changes nothing.
TEST_F(AbaTecnologiaTeste, PanelTechnologyRowsTakeTheChoice) {
    umMaterial({espessura(1, 3000, 1500), espessura(2.5, 2000, 1000)});
    tabelaCorte.espessuraAtual = 1;
    std::vector<std::string> peca, ferramenta;
    roteiro::acrescentar({"abas", 0, "", nullptr});  // the sheet's own choice, cancelled
    clicar(30, "r2");
    EXPECT_TRUE(roteiro::vazio());
    ASSERT_EQ(executarLinha("TOOL, D2, LASER", ModoLinha::gravar), 0);
    const auto ler = [](std::vector<std::string>& destino) {
        PainelParametros& p = painelParametros();
        destino.clear();
        for (int r = 0; r < p.contar(); ++r) destino.push_back(p.linha(r).valor);
    };
    // The tool's dialog: the technology row (row 0) from machine 3.
    roteiro::acrescentar({"parametros", 0, "", [&ler, &ferramenta] {
                              PainelParametros& p = painelParametros();
                              p.digitar(0, "");
                              p.acionar(0);
                              ler(ferramenta);
                              p.acionar(0);  // a cancelled choice keeps it
                              EXPECT_EQ(p.linha(0).valor, ferramenta[0]);
                              p.pressionarEsc();
                          }});
    roteiro::acrescentar({"abas", 1, "", [] { listaMaquinas().clicarItem(3); }});
    roteiro::acrescentar({"abas", 0, "", nullptr});
    clicar(30, "r4");
    EXPECT_TRUE(roteiro::vazio());
    ASSERT_FALSE(ferramenta.empty());
    EXPECT_EQ(ferramenta[0], "WATERJET");

    // The sheet's material row (row 4, number 6) after the material of machine 0.
    tabelaCorte.maquinaAtual = 0;
    roteiro::acrescentar({"abas", 1, "", nullptr});
    roteiro::acrescentar({"parametros", 0, "", [&ler, &peca] {
                              PainelParametros& p = painelParametros();
                              for (int r : {0, 1, 2, 4}) p.digitar(r, "");
                              p.acionar(4);
                              ler(peca);
                              p.pressionarEsc();
                          }});
    roteiro::acrescentar({"abas", 1, "", nullptr});
    clicar(30, "r2");
    EXPECT_TRUE(roteiro::vazio());
    ASSERT_GE(peca.size(), 5u);
    EXPECT_EQ((std::vector<std::string>(peca.begin(), peca.begin() + 5)),
              (std::vector<std::string>{"2.5", "2000", "1000", "", "Steel"}));
}

// "Show at beginning": New asks for the technology, then the sheet; a
// cancelled sheet asks for the technology again, a cancelled choice ends it;
// a confirmed sheet and tool are stored. The profile button is off there.
TEST_F(AbaTecnologiaTeste, NewAsksForTechnologyWhenShownAtBeginning) {
    umMaterial({espessura(3, 1000, 500)});
    editar([](plataforma::JanelaAbas& d) {
        d.alternar(campoMostrarNoInicio());
        d.pressionar(botaoSalvar);
    });
    EXPECT_EQ(linhasDe(lerArquivo(arquivo_)).at(1), "1");
    const auto escolha = [](int resposta) {
        roteiro::acrescentar({"abas", resposta, "", [] { EXPECT_FALSE(botaoUsarPerfil().habilitado()); }});
    };
    const auto painel = [](bool ok) {
        roteiro::acrescentar({"parametros", 0, "", [ok] {
                                  PainelParametros& p = painelParametros();
                                  ok ? p.pressionarOk() : p.pressionarEsc();
                              }});
    };
    roteiro::responderSempre("caixa", {"caixa", plataforma::respostaNao, "", nullptr});
    escolha(1);
    painel(false);
    escolha(0);
    janelaPrincipal().arquivoClick("r1");
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(documentoAtual.programa.ultimaLinha, 0);

    for (const auto& caixa : mostrados("caixa")) ADD_FAILURE() << caixa.texto;
    escolha(1);
    painel(true);  // the sheet from the chosen thickness
    roteiro::acrescentar({"parametros", 0, "", [] {
                              for (const auto& caixa : mostrados("caixa")) ADD_FAILURE() << caixa.texto;
                              PainelParametros& p = painelParametros();
                              p.digitar(1, "0.1");
                              p.pressionarOk();
                          }});
    janelaPrincipal().arquivoClick("r1");
    EXPECT_TRUE(roteiro::vazio());
    // The new program: the sheet of the chosen thickness with its material and the tool (the
    // zoom that shows the sheet is no line of the program).
    std::vector<std::string> linhas;
    for (const std::string& linha : linhasDe(lerArquivo(plataforma::caminhoNativo(arquivosSessao().nomePROG))))
        if (!linha.empty()) linhas.push_back(linha);
    EXPECT_EQ(linhas, (std::vector<std::string>{"BLANK, Steel, DP 3, W 1000, H 500", "TOOL = LASER , D 0.2"}));
}

// A first start installs the example machines: the technology choice offers
// the laser's example material at once, and New with "Show at beginning"
// stores the sheet and the tool of its first thickness without a word.
TEST_F(AbaTecnologiaTeste, TheExampleMachinesOfAFirstStartGiveASheetAndATool) {
    iniciarComoPrimeiraPartida();
    ASSERT_TRUE(std::filesystem::exists(arquivo_));
    const Maquina& laser = tabelaCorte.tabelaMaquinas[0];
    ASSERT_EQ(laser.materiaisEmUso, 1);
    EXPECT_EQ(laser.materiais[0].nome, "Mild steel EXAMPLE - check the values");
    EXPECT_EQ(tabelaCorte.tabelaMaquinas[2].materiaisEmUso, 1);
    editar([](plataforma::JanelaAbas& d) {
        d.alternar(campoMostrarNoInicio());
        d.pressionar(botaoSalvar);
    });
    // Saved again, the machine file still holds the examples.
    tabelaCorte = TabelaMaquinas{};
    lerMaquinas();
    ASSERT_EQ(tabelaCorte.tabelaMaquinas[0].materiaisEmUso, 1);
    EXPECT_EQ(tabelaCorte.tabelaMaquinas[0].materiais[0].espessurasEmUso, 4);

    roteiro::limpar();
    roteiro::responderSempre("caixa", {"caixa", plataforma::respostaNao, "", nullptr});
    roteiro::acrescentar({"abas", 1, "", nullptr});
    roteiro::acrescentar({"parametros", 0, "", [] { painelParametros().pressionarOk(); }});
    roteiro::acrescentar({"parametros", 0, "", [] { painelParametros().pressionarOk(); }});
    janelaPrincipal().arquivoClick("r1");
    EXPECT_TRUE(roteiro::vazio());
    for (const auto& caixa : mostrados("caixa")) ADD_FAILURE() << caixa.texto;
    // After the sheet and the tool no pick waits: the program is the user's.
    EXPECT_TRUE(mostrados("selecao").empty());
    std::vector<std::string> linhas;
    for (const std::string& linha : linhasDe(lerArquivo(plataforma::caminhoNativo(arquivosSessao().nomePROG))))
        if (!linha.empty()) linhas.push_back(linha);
    // The zoom that shows the new sheet is no line of the program.
    ASSERT_EQ(linhas.size(), 2u);
    EXPECT_EQ(linhas[0].rfind("BLANK, Mild steel EXAMPLE - check the values, DP 1, W 3000, H 1500", 0), 0u) << linhas[0];
    EXPECT_EQ(linhas[1], "TOOL = LASER , D 0.2, FR 20000, POT 3000");
}

// The technology choice before a new sheet: a click on the third row of
// the thickness table chooses that thickness; the sheet statement and the
// tool take that row's thickness and kerf, as the table showed them.
TEST_F(AbaTecnologiaTeste, TheClickedThicknessRowIsTheOneUsed) {
    iniciarComoPrimeiraPartida();
    editar([](plataforma::JanelaAbas& d) {
        d.alternar(campoMostrarNoInicio());
        d.pressionar(botaoSalvar);
    });
    roteiro::limpar();
    roteiro::responderSempre("caixa", {"caixa", plataforma::respostaNao, "", nullptr});
    std::string espessura, kerf, avanco;
    roteiro::acrescentar({"abas", 1, "", [&] {
                              grade().clicarCelula(3, 1);
                              espessura = grade().texto(3, 1);
                              kerf = grade().texto(3, 2);
                              avanco = grade().texto(3, 3);
                              EXPECT_EQ(grade().texto(3, 0), "#3");
                          }});
    // The sheet and the tool dialogs, confirmed as they open.
    roteiro::acrescentar({"parametros", 0, "", [] { painelParametros().pressionarOk(); }});
    roteiro::acrescentar({"parametros", 0, "", [] { painelParametros().pressionarOk(); }});
    janelaPrincipal().arquivoClick("r1");
    EXPECT_TRUE(roteiro::vazio());
    ASSERT_FALSE(espessura.empty());
    std::vector<std::string> linhas;
    for (const std::string& linha : linhasDe(lerArquivo(plataforma::caminhoNativo(arquivosSessao().nomePROG))))
        if (!linha.empty()) linhas.push_back(linha);
    ASSERT_EQ(linhas.size(), 2u);
    EXPECT_NE(linhas[0].find("DP " + espessura + ","), std::string::npos) << linhas[0];
    // The tool's diameter is twice the row's kerf offset; its feed the row's feedrate.
    const std::string diametro = "TOOL = LASER , D ";
    ASSERT_EQ(linhas[1].rfind(diametro, 0), 0u) << linhas[1];
    EXPECT_DOUBLE_EQ(std::stod(linhas[1].substr(diametro.size())), 2 * std::stod(kerf)) << linhas[1];
    EXPECT_NE(linhas[1].find(", FR " + avanco + ","), std::string::npos) << linhas[1];
}

}  // namespace

// The main window in Portuguese shows Portuguese labels: no caption or tip of
// its menus and bars is a text only the English tables hold, wherever the
// Portuguese tables give their own.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "janela_teste.h"
#include "texts/ini_sistema.h"
#include "texts/listas.h"
#include "windows/app/technology/aba_tecnologia.h"

namespace {

// Every text of a language's tables: the command and cutting rows, the
// general and cutting messages and the editor's lines.
std::string textosDoIdioma(int32_t lingua) {
    const int32_t antes = idioma;
    idioma = lingua;
    std::string todos;
    carregarComandosPorIdioma();
    carregarComandosCortePorIdioma();
    for (const std::string& l : linhasGerais) todos += l + "\n";
    for (const std::string& l : linhasCorte) todos += l + "\n";
    carregarMensagensPorIdioma();
    carregarMensagensCortePorIdioma();
    for (const std::string& t : textosMensagensGerais) todos += t + "\n";
    for (const std::string& t : textosMensagensCorte) todos += t + "\n";
    idioma = antes;
    return todos;
}

class IdiomaJanelaTeste : public JanelaTeste {
protected:
    void SetUp() override {
        JanelaTeste::SetUp();
        // The installation in Portuguese, its tables loaded as at start-up.
        instalacao_.reset();
        instalacao_ = std::make_unique<InstalacaoTeste>(0);
        iniciarArquivoSistema();
    }
};

TEST_F(IdiomaJanelaTeste, PortugueseLabelsComeFromThePortugueseRows) {
    const std::string ingles = textosDoIdioma(2);
    const std::string portugues = textosDoIdioma(0);
    ASSERT_EQ(idioma, 0);
    carregarMensagensPorIdioma();
    carregarMensagensCortePorIdioma();
    JanelaPrincipal& j = iniciar("");
    // A label is English where the English tables hold it and no Portuguese
    // row does ("OK", "Zoom+" and the like are the same in both).
    std::vector<std::string> inglesas;
    std::set<std::string> vistas;
    const auto verificar = [&](const std::string& onde, std::string texto) {
        texto = aparar(texto);
        std::erase(texto, '&');
        if (texto.size() < 3 || !vistas.insert(onde + texto).second) return;
        if (ingles.find(texto) != std::string::npos && portugues.find(texto) == std::string::npos)
            inglesas.push_back(onde + ": \"" + texto + "\"");
    };
    plataforma::JanelaPrincipal& janela = j.janela;
    std::vector<int> abertos = janela.itensMenu(0);
    for (size_t i = 0; i < abertos.size(); ++i) {
        verificar("menu", janela.legendaMenu(abertos[i]));
        for (int filho : janela.itensMenu(abertos[i])) abertos.push_back(filho);
    }
    int barras = 0;
    for (int b = 0; b <= 40; ++b) {
        if (!janela.existeBarra(b)) continue;
        ++barras;
        plataforma::BarraFerramentas& barra = janela.barra(b);
        for (int i = 1; i <= barra.contar(); ++i) {
            verificar("bar " + std::to_string(b) + " " + barra.chave(i), barra.legenda(i));
            verificar("bar " + std::to_string(b) + " " + barra.chave(i) + " tip", barra.dica(i));
        }
    }
    EXPECT_GT(abertos.size(), 100u);
    EXPECT_GT(barras, 10);
    // The technology choice before a sheet, opened from the technology bar:
    // its machine list, and the sheet and tool dialogs it leads to.
    std::vector<std::string> maquinas;
    plataforma::roteiro::acrescentar({"abas", 0, "", [&maquinas, &verificar] {
                                          plataforma::ListaItens& lista = listaMaquinas();
                                          for (int i = 0; i < lista.contar(); ++i) {
                                              maquinas.push_back(lista.item(i));
                                              verificar("machine list", lista.item(i));
                                          }
                                      }});
    j.tb(0).simularClique(j.tb(0).indice("r30"));
    j.tb(30).simularClique(j.tb(30).indice("r2"));
    EXPECT_TRUE(plataforma::roteiro::vazio());
    // The kinds by the Portuguese rows: oxy-fuel and water-jet in Portuguese.
    EXPECT_EQ(maquinas, (std::vector<std::string>{"LASER", "OXICORTE", "PLASMA", "JATO D'ÁGUA"}));
    for (const std::string& s : inglesas) ADD_FAILURE() << s;
}

}  // namespace

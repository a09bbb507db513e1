// The census of the parameter tables' rows: every row of every table, of the
// general and of the cutting tables, asked for as the hand asks (a double
// click or Enter on it) through the real panel, with whatever it opens (a
// pick, a file, a list, an input box, a sub-table) cancelled. No row may
// answer "Instruction not enabled.".
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "app/janela_teste.h"
#include "texts/listas.h"
#include "windows/app/dialogs/dialogo_parametros.h"
#include "windows/app/dialogs/painel_parametros.h"
#include "windows/app/main/tabela_comandos.h"

namespace {

namespace roteiro = plataforma::roteiro;

TEST_F(JanelaTeste, NoRowOfAnyParameterTableAnswersNotEnabled) {
    JanelaPrincipal& j = iniciar(escreverPrograma("censo.kvc"));
    // The cutting tables come after the general ones.
    montarTabelaComandos();
    const int32_t gerais = tabelaComandos.numSecoes();
    montarTabelaComandosCorte();
    // Every window a row opens is cancelled; a pick ends with Esc; the panel
    // shown again after a pick is left with ESC.
    const auto cancelarTudo = [&j] {
        roteiro::limpar();
        responderComoUsuario();
        for (const char* tipo : {"arquivo", "arquivoComum", "arquivoTipo", "banco", "cor", "entrada", "escolha",
                                 "fonte", "grade", "menu", "paleta", "calculadora", "abas", "teclado", "xy",
                                 "visualizador", "texto", "botoes", "processo", "retangulo"})
            roteiro::responderSempre(tipo, {tipo, 0, "", nullptr});
        roteiro::responderSempre("selecao", {"selecao", 0, "", [&j] { j.janela.superficie().simularTecla(27, 0); }});
        roteiro::responderSempre("parametros", {"parametros", 0, "", [] { painelParametros().pressionarEsc(); }});
    };
    const std::string naoHabilitada = obterMensagemGeral(37);
    ASSERT_FALSE(aparar(naoHabilitada).empty());
    int32_t tabelas = 0, linhas = 0;
    std::vector<std::string> falhas;
    for (int32_t s = 1; s <= tabelaComandos.numSecoes(); ++s) {
        const SecaoComandos secao = tabelaComandos.secoes.at(static_cast<size_t>(s));
        // Menu sections carry no type codes: they are no parameter tables.
        bool parametros = false;
        for (int32_t i = 1; i <= secao.numItens(); ++i) parametros = parametros || secao.itens.at(static_cast<size_t>(i)).tipo.size() >= 2;
        if (!parametros) continue;
        ++tabelas;
        for (int32_t i = 1; i <= secao.numItens(); ++i) {
            const ItemSecao& item = secao.itens.at(static_cast<size_t>(i));
            if (item.indice < 0 || item.tipo.size() < 2) continue;  // never edited
            ++linhas;
            cancelarTudo();
            roteiro::acrescentar({"parametros", 0, "", [i] {
                                      PainelParametros& p = painelParametros();
                                      p.definirLinhaAtual(i - 1);
                                      p.acionar(i - 1);
                                      if (p.visivel()) p.pressionarEsc();
                                  }});
            std::vector<std::string> respostas(61);
            std::string chave = secao.chave, mascara;
            mostrarDialogoParametros(estadoJanela(), chave, respostas, s > gerais ? 1 : 0, mascara);
            for (const std::string& caixa : caixasMostradas())
                if (caixa.find(aparar(naoHabilitada)) != std::string::npos)
                    falhas.push_back(secao.chave + " row " + std::to_string(item.indice) + " kind '" + item.tipo.substr(1, 1) +
                                     "' " + aparar(item.rotulo));
        }
    }
    EXPECT_GT(tabelas, 50);
    EXPECT_GT(linhas, 300);
    for (const std::string& f : falhas) ADD_FAILURE() << f;
    std::cout << tabelas << " tables, " << linhas << " rows\n";
}

}  // namespace

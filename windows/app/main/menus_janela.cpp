// The main window's menus and tool bars, built from the command tables: where
// each section hangs, which rows become buttons, the switches' first state and
// the NC output commands on or off.
#include "windows/app/main/janela_principal.h"

#include <cmath>
#include <string>

#include "kernel/geometry/formatacao.h"
#include "statements/technology/arquivos_trabalho.h"
#include "statements/technology/estado_cl.h"
#include "texts/texto.h"
#include "windows/app/main/tabela_comandos.h"
#include "language/leitura_valores.h"

namespace {

// The sections that become tool bars, and their group.
struct SecaoBarra {
    const char* secao;
    int32_t grupo;
};
constexpr SecaoBarra secoesBarras[] = {{"LEFT", 0},  {"EGEO", 1},  {"PF", 2},    {"PFC", 3},   {"CONJ", 4},
                                       {"OPF", 5},   {"MACRO", 6}, {"COTAS", 7}, {"PROC", 8},  {"EDTGEO", 10},
                                       {"ARQ", 11},  {"FIM", 11},  {"NEST0", 14}, {"VD", 20},  {"RDS", 21},
                                       {"BMP", 22},  {"PTEC", 30}, {"ETEC", 31}, {"SIMU", 33}, {"TEC", 33}};

// Where each menu section hangs: a top-level title (TOP row) or a row of
// another section's menu.
struct SecaoMenu {
    const char* secao;
    const char* paiSecao;  // "TOP" or the section of the head item
    int32_t linhaPai;
};
constexpr SecaoMenu secoesMenus[] = {
    {"ARQ", "TOP", 1},   {"FIM", "TOP", 1},   {"ARQISO", "TOP", 9}, {"SIST", "TOP", 2}, {"RDS", "TOP", 3},
    {"G1", "TOP", 4},    {"TEC", "TOP", 5},   {"MACRO", "TOP", 6},  {"COTAS", "TOP", 7}, {"DXF2", "TOP", 8},
    {"DXF0", "DXF2", 3},  {"TRESD1", "DXF2", 4}, {"EGEO", "G1", 1},   {"EDTGEO", "G1", 2}, {"PF", "G1", 3},      {"PFC", "G1", 4},    {"OPF", "G1", 5},
    {"CONJ", "G1", 7},   {"NEST0", "G1", 9},  {"PTEC", "TEC", 1},   {"ETEC", "TEC", 2},  {"SIMU", "TEC", 4}};

}  // namespace

// ---------------------------------------------------------------- command tables

void JanelaPrincipal::ligarTabelaComandos() {
    ligacaoComandos.inicioGeral = [this] {
        janela.limparMenu(0);
        titulos_.clear();
        submenus_.clear();
        itensPorLinha_.clear();
        linhaDoItem_.clear();
        itensExibicao_.fill(0);
        itensRecentes_.fill(0);
        separadorRecentes_ = itemFim_ = itemAjuda_ = 0;
        for (int32_t v : indicesBarras) tb(v).limpar();
    };
    // Built once both tables are in, from the whole table: a menu may hang
    // under a row of a section that comes later in the rows.
    ligacaoComandos.fimCorte = [this] {
        for (int32_t s = 1; s <= tabelaComandos.numSecoes() && s < static_cast<int32_t>(tabelaComandos.secoes.size());
             ++s) {
            const SecaoComandos& secao = tabelaComandos.secoes[static_cast<size_t>(s)];
            if (secao.chave != "TOP") continue;
            for (int32_t p = 1; p <= secao.numItens() && p < static_cast<int32_t>(secao.itens.size()); ++p) {
                const ItemSecao& item = secao.itens[static_cast<size_t>(p)];
                const int id = janela.adicionarMenu(0, item.rotulo, "r" + std::to_string(std::abs(item.indice)));
                titulos_[std::to_string(std::abs(item.indice))] = id;
                // The ISO-file menu stays hidden.
                if (std::abs(item.indice) == 9) janela.definirMenuVisivel(id, false);
            }
        }
        // Menus in the order of their parents, so that every head exists.
        for (const SecaoMenu& m : secoesMenus) {
            const int32_t s = localizarTabelaParametros(m.secao);
            if (s == 0) continue;
            const SecaoComandos& secao = tabelaComandos.secoes[static_cast<size_t>(s)];
            for (int32_t p = 1; p <= secao.numItens() && p < static_cast<int32_t>(secao.itens.size()); ++p)
                itemDaTabela(secao, p, false);
            acrescentarCabecasDaJanela(secao.chave);
        }
        // New and Update of the 3D export each hold the selection rows (all
        // the profiles, or those picked) as the drawing-program export does.
        // Chosen, they say the command is not enabled: there is no 3D
        // geometry file format to write here, and so the whole item stays,
        // with its menus beneath, but disabled.
        if (const int32_t s = localizarTabelaParametros("DXF0")) {
            const SecaoComandos& selecao = tabelaComandos.secoes[static_cast<size_t>(s)];
            for (int32_t linha : {1, 2}) {
                const int cabeca = itemMenuDaLinha("TRESD1", linha);
                if (cabeca == 0) continue;
                for (int32_t p = 1; p <= selecao.numItens() && p < static_cast<int32_t>(selecao.itens.size()); ++p) {
                    const ItemSecao& item = selecao.itens[static_cast<size_t>(p)];
                    if (item.indice == 0) continue;
                    const int id = janela.adicionarMenu(cabeca, item.rotulo, "r" + std::to_string(std::abs(item.indice)));
                    if (id == 0) continue;
                    if (item.indice < 0) janela.definirMenuHabilitado(id, false);
                    linhaDoItem_[id] = {"TRESD1", linha};
                }
            }
        }
        if (const int item = itemMenuDaLinha("DXF2", 4)) janela.definirMenuHabilitado(item, false);
        for (const SecaoBarra& b : secoesBarras) {
            const int32_t s = localizarTabelaParametros(b.secao);
            if (s == 0) continue;
            const SecaoComandos& secao = tabelaComandos.secoes[static_cast<size_t>(s)];
            for (int32_t p = 1; p <= secao.numItens() && p < static_cast<int32_t>(secao.itens.size()); ++p) {
                const ItemSecao& item = secao.itens[static_cast<size_t>(p)];
                if (item.indice == 0 || aparar(item.rotulo) == "*") continue;
                // Of the technology rows only the output commands 15 to 20
                // sit on the simulation bar.
                if (secao.chave == "TEC" && (std::abs(item.indice) < 15 || std::abs(item.indice) > 20)) continue;
                const std::string chave = "r" + std::to_string(std::abs(item.indice));
                plataforma::BarraFerramentas& barra = tb(b.grupo);
                if (barra.indice(chave)) continue;
                // The snap switches have pictures only; without them their
                // hints name them.
                const bool semLegenda = b.grupo == 8 && aparar(item.rotulo).empty();
                const int i = barra.adicionar(chave, semLegenda ? aparar(item.dica) : item.rotulo, item.dica);
                // A row numbered below zero offers its button disabled, and
                // switching the controls off and on leaves it as it is.
                if (item.indice < 0) {
                    barra.definirHabilitado(i, false);
                    barra.definirPapelBotao(i, plataforma::PapelBotao::foraDeGrupo);
                }
            }
        }
        // The technology banks have no command in this edition.
        if (const int i = tb(0).indice("r32")) tb(0).definirBotaoVisivel(i, false);
        // The tool drawn at the cursor belongs to the view bar but is not offered.
        if (const int i = tb(20).indice("r14")) tb(20).definirBotaoVisivel(i, false);
        // The help title.
        if (const int32_t s = localizarTabelaParametros("HELP")) {
            const SecaoComandos& secao = tabelaComandos.secoes[static_cast<size_t>(s)];
            if (secao.numItens() >= 1) {
                // One command on the menu bar: it opens the manual at once.
                itemAjuda_ = janela.adicionarComandoTopo(secao.itens[1].rotulo, "r1");
                linhaDoItem_[itemAjuda_] = {"HELP", 1};
                janela.definirMenuVisivel(itemAjuda_, secao.itens[1].indice > 0);
            }
        }
        // The File menu's exit, then the recent files.
        const int32_t arquivos = titulos_.count("1") ? titulos_["1"] : 0;
        if (arquivos) {
            separadorRecentes_ = janela.adicionarMenu(arquivos, "-");
            for (int i = 1; i <= 8; ++i) {
                itensRecentes_[static_cast<size_t>(i)] = janela.adicionarMenu(arquivos, "", "");
                janela.definirMenuVisivel(itensRecentes_[static_cast<size_t>(i)], false);
            }
            janela.definirMenuVisivel(separadorRecentes_, false);
        }
        definirEstadoBotoesConfig();
        lerBotoesExibicao();
        // The NC output commands as the cutting state has them.
        mostrarComandosSaidaNCNoMenu(estadoCorte.comandosSaidaNCHabilitados, estadoCorte.comandoPosProcessadorHabilitado);
        mostrarComandoOrigemCorteNoMenu(estadoCorte.comandoOrigemCorteHabilitado);
    };
}

void JanelaPrincipal::acrescentarCabecasDaJanela(const std::string& secaoPai) {
    for (const SecaoMenu& m : secoesMenus) {
        if (secaoPai != m.paiSecao || itemMenuDaLinha(m.paiSecao, m.linhaPai) != 0) continue;
        // A head the rows do not give (the nesting menu under the Geometry
        // menu's row 9) is the window's own: it takes its menu's title row
        // as its caption, after the rows of its parent.
        const int32_t filha = localizarTabelaParametros(m.secao);
        const int32_t pai = paiDoMenu(m.paiSecao);
        if (filha == 0 || pai == 0) continue;
        const SecaoComandos& secao = tabelaComandos.secoes[static_cast<size_t>(filha)];
        if (secao.itens.empty()) continue;
        const int id = janela.adicionarMenu(pai, aparar(secao.itens[0].rotulo), "");
        if (id == 0) continue;
        itensPorLinha_[m.paiSecao][m.linhaPai] = id;
    }
}

int32_t JanelaPrincipal::paiDoMenu(const std::string& secao) {
    for (const SecaoMenu& m : secoesMenus) {
        if (secao != m.secao) continue;
        if (std::string(m.paiSecao) == "TOP") {
            auto achado = titulos_.find(std::to_string(m.linhaPai));
            return achado == titulos_.end() ? 0 : achado->second;
        }
        return itemMenuDaLinha(m.paiSecao, m.linhaPai);
    }
    return 0;
}

void JanelaPrincipal::itemDaTabela(const SecaoComandos& secao, int32_t posicao, bool) {
    const int32_t pai = paiDoMenu(secao.chave);
    if (pai == 0) return;
    const ItemSecao& item = secao.itens[static_cast<size_t>(posicao)];
    const std::string rotulo = aparar(item.rotulo);
    if (item.indice == 0 && rotulo != "-") return;
    const int32_t numero = std::abs(item.indice);
    const int id = janela.adicionarMenu(pai, rotulo == "-" ? "-" : item.rotulo,
                                        item.indice == 0 ? "" : "r" + std::to_string(numero));
    if (id == 0) return;
    if (item.indice < 0) janela.definirMenuHabilitado(id, false);
    if (rotulo == "*") janela.definirMenuVisivel(id, false);
    if (item.indice != 0) {
        itensPorLinha_[secao.chave][numero] = id;
        linhaDoItem_[id] = {secao.chave, numero};
        if (secao.chave == "RDS" && numero < static_cast<int32_t>(itensExibicao_.size())) itensExibicao_[static_cast<size_t>(numero)] = id;
    }
    if (secao.chave == "FIM") itemFim_ = id;
}

int32_t JanelaPrincipal::itemMenuDaLinha(const std::string& secao, int32_t numero) const {
    auto s = itensPorLinha_.find(secao);
    if (s == itensPorLinha_.end()) return 0;
    auto i = s->second.find(numero);
    return i == s->second.end() ? 0 : i->second;
}

int32_t JanelaPrincipal::itemMenuExibicao(int32_t linha) const {
    if (linha >= 0 && linha < static_cast<int32_t>(itensExibicao_.size())) return itensExibicao_[static_cast<size_t>(linha)];
    return itemMenuDaLinha("RDS", linha);
}

void JanelaPrincipal::mostrarComandosSaidaNCNoMenu(bool comandos, bool posProcessador) {
    // The menu rows and the post-processing bar's buttons share their keys.
    auto mostrar = [this](const char* secao, int32_t linha, bool ligado) {
        if (const int item = itemMenuDaLinha(secao, linha)) janela.definirMenuHabilitado(item, ligado);
        if (!janela.existeBarra(33)) return;
        plataforma::BarraFerramentas& barra = tb(33);
        if (const int botao = barra.indice("r" + std::to_string(linha))) barra.definirHabilitado(botao, ligado);
    };
    for (int32_t linha : {1, 2}) mostrar("SIMU", linha, comandos);
    for (int32_t linha : {15, 16, 17, 18, 19}) mostrar("TEC", linha, comandos);
    mostrar("TEC", 20, posProcessador);
}

void JanelaPrincipal::mostrarComandoOrigemCorteNoMenu(bool habilitado) {
    // Row 9 of the technology parameters, on its menu and on its bar (group 30).
    if (const int item = itemMenuDaLinha("PTEC", 9)) janela.definirMenuHabilitado(item, habilitado);
    if (!janela.existeBarra(30)) return;
    plataforma::BarraFerramentas& barra = tb(30);
    if (const int botao = barra.indice("r9")) barra.definirHabilitado(botao, habilitado);
}

int32_t JanelaPrincipal::grupoDaSecao(const std::string& secao, int32_t numero) const {
    for (const SecaoBarra& b : secoesBarras)
        if (secao == b.secao) return b.grupo;
    return -1;
}

void JanelaPrincipal::definirEstadoBotoesConfig() {
    struct Estado {
        int32_t grupo;
        const char* chave;
        bool pressionado;
        const char* secaoMenu;
    };
    static constexpr Estado estados[] = {{5, "r8", true, "OPF"},   {21, "r7", true, "RDS"}, {21, "r14", true, "RDS"},
                                         {21, "r19", true, "RDS"}, {22, "r5", false, ""},   {22, "r6", false, ""}};
    for (const Estado& e : estados) {
        plataforma::BarraFerramentas& barra = tb(e.grupo);
        const int i = barra.indice(e.chave);
        if (i == 0) continue;
        barra.definirValor(i, e.pressionado);
        if (*e.secaoMenu) {
            const int item = itemMenuDaLinha(e.secaoMenu, static_cast<int32_t>(lerValorAposNome(e.chave)));
            if (item) janela.definirMenuMarcado(item, e.pressionado);
        }
    }
}

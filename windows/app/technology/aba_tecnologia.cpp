// The technology tab: lists and grid redrawn from the machine table after
// every change (they hold no state of their own), the in-place editors of
// material names and table cells, and the two buttons that choose a sheet
// remnant or a drawn profile instead of a new sheet.
#include "windows/app/technology/aba_tecnologia.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <tuple>
#include <vector>

#include "windows/app/dialogs/dialogo_configuracao.h"
#include "windows/app/main/selecao_janela.h"
#include "windows/app/banks/visualizador_banco.h"
#include "statements/geometry/entrada_pontos.h"
#include "language/funcoes_formula.h"
#include "model/elemento.h"
#include "platform/widgets/controles.h"
#include "platform/widgets/janela_abas.h"
#include "statements/settings/tabela_maquinas.h"
#include "texts/listas.h"
#include "texts/texto.h"
#include "texts/codigo_mensagem.h"

std::string sobraDeChapa;

namespace {

constexpr int colunasGrade = 15;
constexpr int linhasIniciais = 31;  // the header and thickness rows 1 to 30
constexpr int larguraNumero = 28;   // pixels of the row-number column
constexpr int larguraValor = 60;
constexpr CodigoMensagem mensagemSobras = 420, mensagemUsarPerfil = 421;
constexpr CodigoMensagem mensagemDicaColuna0{531};  // "N. Esp.:", then the value labels of the machine file
constexpr int32_t mascaraPerfis = 16;
// The header of columns 1 to 14, by cutting message.
constexpr CodigoMensagem mensagensCabecalho[] = {
    {431}, {432}, {433, 1}, {433, 2}, {434}, {435}, {436}, {437}, {438}, {439}, {440}, {441}, {442}, {443}};
enum Tecla { teclaEnter = 13, teclaEsquerda = 37, teclaAcima = 38, teclaDireita = 39, teclaAbaixo = 40,
             teclaInsert = 45, teclaDelete = 46 };

struct Controles {
    plataforma::JanelaAbas* janela = nullptr;
    plataforma::ListaItens maquinas, materiais;
    plataforma::Grade grade{linhasIniciais, colunasGrade};
    plataforma::Botao sobras{""}, usarPerfil{""};
    int campoInicio = -1, campoEditar = -1;
};
Controles* controles = nullptr;

// The controls live with the dialog, which builds them when it is created.
Controles& controlesAba() {
    if (!controles) janelaConfiguracao();
    return *controles;
}

// True while the tab is refilled or the cell editor placed: the lists' clicks
// and the editors' changes then do nothing.
bool preenchendoTabela = false;

bool editando() { return controlesAba().janela && controlesAba().janela->campo(controlesAba().campoEditar).marcado; }

// An edit of the selected machine's data: the machine and the material
// edited become part of what SALVAR writes, so that nothing typed is left
// out of the file.
void marcarEmUso(bool material) {
    Maquina* m = maquinaSelecionada();
    if (!m) return;
    tabelaCorte.ultimaMaquina = std::max(tabelaCorte.ultimaMaquina, tabelaCorte.maquinaAtual);
    if (material && tabelaCorte.materialAtual >= m->materiaisEmUso)
        m->materiaisEmUso = std::min<int32_t>(tabelaCorte.materialAtual + 1, static_cast<int32_t>(m->materiais.size()));
}

// The leading number of a cell's text; 0 when it begins with none.
double numeroDaCelula(const std::string& texto) {
    const double v = lerNumeroInicial(texto);
    return std::isfinite(v) ? v : 0;
}

// Column 0 numbers the rows; the current thickness's row carries "#".
void numerarLinhas() {
    plataforma::Grade& g = controlesAba().grade;
    for (int r = 1; r < g.linhas(); ++r)
        g.definirTexto(r, 0, (r == tabelaCorte.espessuraAtual + 1 ? "#" : "") + std::to_string(r));
}

// The row the user puts the cell on is the thickness chosen: OK takes its
// values into the sheet and tool dialogs. Rows past the table choose nothing.
void escolherEspessura(int linha) {
    if (preenchendoTabela) return;
    const Material* m = materialSelecionado();
    if (m && linha >= 1 && linha <= m->espessurasEmUso) tabelaCorte.espessuraAtual = linha - 1;
}

void moverCelula(int linha, int coluna) {
    controlesAba().grade.definirCelulaAtual(linha, coluna);
    posicionarEditorCelula();
}

// Insert in the cell editor: a new thickness in the current one's place, the
// others moving down; it keeps the sheet size found in its slot.
void inserirEspessura() {
    Material* m = materialSelecionado();
    if (!m) return;
    marcarEmUso(true);
    const int32_t usadas = std::max(0, m->espessurasEmUso);
    // A current thickness left from a longer list inserts at the end.
    const int32_t e = std::clamp(tabelaCorte.espessuraAtual, 0, usadas);
    m->espessurasEmUso = usadas + 1;
    if (m->espessuras.size() < static_cast<size_t>(m->espessurasEmUso) + 1)
        m->espessuras.resize(static_cast<size_t>(m->espessurasEmUso) + 1);
    for (int32_t k = m->espessurasEmUso; k > e; --k)
        m->espessuras[static_cast<size_t>(k)] = m->espessuras[static_cast<size_t>(k - 1)];
    Espessura nova;
    nova.quadrante = 1;
    if (e < usadas) {
        nova.comprimentoChapa = m->espessuras[static_cast<size_t>(e)].comprimentoChapa;
        nova.larguraChapa = m->espessuras[static_cast<size_t>(e)].larguraChapa;
    }
    m->espessuras[static_cast<size_t>(e)] = nova;
    tabelaCorte.espessuraAtual = e;
    mostrarTabelaCorte();
}

void celulaAlterada() {
    if (preenchendoTabela) return;
    plataforma::Grade& g = controlesAba().grade;
    const int r = g.linhaAtual(), col = g.colunaAtual();
    // The header and the row numbers are not data.
    if (r < 1 || col < 1 || col >= colunasGrade) return;
    const std::string texto = g.editor().texto();
    g.definirTexto(r, col, texto);
    Material* m = materialSelecionado();
    if (!m) return;
    marcarEmUso(true);
    const int32_t t = r - 1;
    if (t >= m->espessurasEmUso) {
        if (m->espessuras.size() < static_cast<size_t>(r) + 1) m->espessuras.resize(static_cast<size_t>(r) + 1);
        m->espessurasEmUso = r;
    }
    m->espessuras[static_cast<size_t>(t)].valor(static_cast<size_t>(col - 1)) = numeroDaCelula(texto);
    if (!texto.empty() && r == g.linhas() - 1) g.definirLinhas(g.linhas() + 1);
}

bool teclaCelula(int codigo, int /*shift*/) {
    plataforma::Grade& g = controlesAba().grade;
    plataforma::CaixaEdicao& editor = g.editor();
    const int r = g.linhaAtual(), col = g.colunaAtual();
    switch (codigo) {
        case teclaEnter:
            ++tabelaCorte.espessuraAtual;
            inserirEspessura();
            return true;
        case teclaInsert: inserirEspessura(); return true;
        case teclaEsquerda:
            if (editor.posicaoCursor() != 0) return false;
            if (col >= 2) moverCelula(r, col - 1);
            return true;
        case teclaDireita:
            if (editor.posicaoCursor() < editor.comprimento()) return false;
            if (col < colunasGrade - 1) moverCelula(r, col + 1);
            return true;
        case teclaAcima:
            if (r < 2) return false;
            moverCelula(r - 1, col);
            return true;
        case teclaAbaixo:
            if (r >= g.linhas() - 2) return false;
            moverCelula(r + 1, col);
            return true;
        default: return false;
    }
}

// A number for the cell from the calculator; a cancel keeps the text.
void calculadoraDaCelula() {
    plataforma::Grade& g = controlesAba().grade;
    if (g.colunaAtual() < 1) return;
    plataforma::CaixaEdicao& editor = g.editor();
    const double valor = pedirValorCalculadora(editor.texto(), g.texto(0, g.colunaAtual()));
    if (valor == valorAusente) return;
    editor.definirTexto(textoDouble(valor));
    celulaAlterada();
}

// The material editor over the selected item of the list.
void mostrarEditorMaterial(bool focar) {
    plataforma::ListaItens& lista = controlesAba().materiais;
    plataforma::CaixaEdicao& editor = lista.editor();
    const bool antes = preenchendoTabela;
    preenchendoTabela = true;
    editor.definirTexto(lista.item(lista.selecionado()));
    preenchendoTabela = antes;
    editor.definirVisivel(editando());
    if (editando() && focar) editor.darFoco();
}

void nomeMaterialAlterado() {
    if (preenchendoTabela || !editando()) return;
    Maquina* m = maquinaSelecionada();
    Material* material = materialSelecionado();
    if (!m || !material) return;
    const std::string texto = controlesAba().materiais.editor().texto();
    material->nome = texto;
    if (!texto.empty()) marcarEmUso(true);
    controlesAba().materiais.definirItem(tabelaCorte.materialAtual, texto);
}

// Insert in the material editor: a new, empty material in the current one's
// place, the others moving down.
void inserirMaterial() {
    Maquina* m = maquinaSelecionada();
    if (!m) return;
    tabelaCorte.ultimaMaquina = std::max(tabelaCorte.ultimaMaquina, tabelaCorte.maquinaAtual);
    const int32_t usados = std::max(0, m->materiaisEmUso);
    // A current material beyond those in use inserts at the end.
    const int32_t e = std::clamp(tabelaCorte.materialAtual, 0, usados);
    m->materiaisEmUso = usados + 1;
    if (m->materiais.size() < static_cast<size_t>(m->materiaisEmUso) + 1)
        m->materiais.resize(static_cast<size_t>(m->materiaisEmUso) + 1);
    for (int32_t k = m->materiaisEmUso; k > e; --k)
        m->materiais[static_cast<size_t>(k)] = m->materiais[static_cast<size_t>(k - 1)];
    m->materiais[static_cast<size_t>(e)] = Material{};
    tabelaCorte.materialAtual = e;
    mostrarTabelaCorte();
}

// Delete on an emptied name: the material goes, the following ones move up.
void removerMaterial() {
    Maquina* m = maquinaSelecionada();
    const int32_t j = tabelaCorte.materialAtual;
    if (!m || j < 0 || j >= m->materiaisEmUso || static_cast<size_t>(m->materiaisEmUso) > m->materiais.size()) return;
    for (int32_t k = j; k + 1 < m->materiaisEmUso; ++k)
        m->materiais[static_cast<size_t>(k)] = m->materiais[static_cast<size_t>(k + 1)];
    --m->materiaisEmUso;
    m->materiais[static_cast<size_t>(m->materiaisEmUso)] = Material{};
    mostrarTabelaCorte();
}

bool teclaMaterial(int codigo, int /*shift*/) {
    if (!editando()) return false;
    plataforma::ListaItens& lista = controlesAba().materiais;
    switch (codigo) {
        case teclaEnter: {
            // The new material goes after the current one and becomes current.
            if (lista.selecionado() == lista.contar() - 1) lista.acrescentarItem("");
            lista.clicarItem(lista.selecionado() + 1);
            inserirMaterial();
            return true;
        }
        case teclaInsert: inserirMaterial(); return true;
        case teclaDelete:
            if (!lista.editor().texto().empty()) return false;
            removerMaterial();
            return true;
        default: return false;
    }
}

void maquinaClicada(int indice) {
    if (preenchendoTabela || indice < 0 || indice >= numSlotsMaquinas) return;
    tabelaCorte.maquinaAtual = indice;
    tabelaCorte.materialAtual = 0;
    mostrarTabelaCorte();
}

void materialClicado(int indice) {
    if (!preenchendoTabela && indice >= 0) {
        tabelaCorte.materialAtual = indice;
        mostrarTabelaCorte();
    }
    mostrarEditorMaterial(!preenchendoTabela);
}

void tooltipDaColuna() {
    plataforma::Grade& g = controlesAba().grade;
    const int x = g.xDoPonteiro();
    for (int col = 0; col < colunasGrade; ++col) {
        const int esquerda = g.esquerdaColuna(col);
        if (x > esquerda && x < esquerda + g.larguraColuna(col)) {
            g.definirDica(obterMensagemCorte(mensagemDicaColuna0 + static_cast<int32_t>(col)));
            return;
        }
    }
}

// A remnant of the remnant bank as the sheet; leaving the bank without one
// keeps the choice open.
void usarSobra() {
    sobraDeChapa = aparar(visualizadorBanco().showChapas());
    if (sobraDeChapa.empty()) return;
    respostaConfiguracao = RespostaConfiguracao::confirmada;
    ocultarDialogoConfiguracao();
}

// A drawn profile as the sheet: the dialog steps aside for the pick; a
// cancelled pick leaves the answer as it was.
void usarPerfil() {
    EstadoJanela* estado = janelaDaConfiguracao();
    if (estado == nullptr) return;
    ocultarDialogoConfiguracao();
    int32_t mascara = mascaraPerfis;
    const int32_t r = pedirSelecao(*estado, mascara, ModoPrevia::nenhuma);
    if (r > 0 && !referenciaSelecionada.empty()) {
        sobraDeChapa = referenciaSelecionada + "*";
        respostaConfiguracao = RespostaConfiguracao::confirmada;
    }
    referenciaSelecionada.clear();
}

}  // namespace

void montarAbaTecnologia(plataforma::JanelaAbas& j, int aba, const std::vector<LegendaDica>& linhas) {
    controles = new Controles;
    Controles& k = *controles;
    k.janela = &j;
    const auto linha = [&linhas](size_t i) { return i < linhas.size() ? linhas[i] : LegendaDica{}; };
    plataforma::JanelaAbas::Campo marca;
    marca.aba = aba;
    marca.tipo = plataforma::JanelaAbas::Tipo::marca;
    std::tie(marca.legenda, marca.dica) = linha(0);
    k.campoInicio = j.acrescentarCampo(marca);
    std::tie(marca.legenda, marca.dica) = linha(1);
    k.campoEditar = j.acrescentarCampo(marca);

    k.maquinas.definirItens(std::vector<std::string>(numSlotsMaquinas));
    k.maquinas.definirLinhasVisiveis(numSlotsMaquinas);
    k.materiais.definirLinhasVisiveis(5);
    k.maquinas.aoClicar = maquinaClicada;
    j.acrescentarControle(aba, k.maquinas.widget(), linha(2).first, linha(2).second);
    k.materiais.aoClicar = materialClicado;
    k.materiais.aoReceberFoco = [] {
        if (controlesAba().materiais.contar() == 0) controlesAba().materiais.acrescentarItem("");
    };
    plataforma::CaixaEdicao& nome = k.materiais.editor();
    nome.aoAlterar = nomeMaterialAlterado;
    nome.aoTecla = teclaMaterial;
    j.acrescentarControle(aba, k.materiais.widget(), linha(3).first, linha(3).second);
    k.sobras.aoClicar = usarSobra;
    k.usarPerfil.aoClicar = usarPerfil;
    j.acrescentarControle(aba, k.sobras.widget());
    j.acrescentarControle(aba, k.usarPerfil.widget());

    plataforma::Grade& g = k.grade;
    g.definirLarguraColuna(0, larguraNumero);
    for (int col = 1; col < colunasGrade; ++col) g.definirLarguraColuna(col, larguraValor);
    g.definirSelecaoLinhas(true);
    g.definirLinhasVisiveis(12);
    g.aoClicar = [](int linha, int) {
        escolherEspessura(linha);
        posicionarEditorCelula();
    };
    g.aoMudarCelula = [](int linha, int) {
        escolherEspessura(linha);
        posicionarEditorCelula();
    };
    g.aoMoverMouse = tooltipDaColuna;
    plataforma::CaixaEdicao& celula = g.editor();
    celula.aoAlterar = celulaAlterada;
    celula.aoTecla = teclaCelula;
    celula.aoDuploClique = calculadoraDaCelula;
    j.acrescentarControle(aba, g.widget());
}

bool alteradoNaAbaTecnologia(int campo) {
    if (!controles) return false;
    plataforma::JanelaAbas& j = *controlesAba().janela;
    if (campo == controlesAba().campoInicio) {
        mostrarTecnologiaNoInicio = j.campo(campo).marcado ? 1 : 0;
        return true;
    }
    if (campo == controlesAba().campoEditar) {
        mostrarEditores();
        return true;
    }
    return false;
}

void mostrarEditores() {
    if (!controles) return;
    const bool e = editando();
    controlesAba().materiais.editor().definirVisivel(e);
    controlesAba().grade.editor().definirVisivel(e);
    controlesAba().grade.definirSelecaoLinhas(!e);
}

void mostrarOpcoesTecnologia() {
    if (!controles) return;
    controlesAba().janela->definirMarcado(controlesAba().campoInicio, mostrarTecnologiaNoInicio != 0);
}

void mostrarTabelaCorte() {
    if (!controles) return;
    Controles& k = controlesAba();
    preenchendoTabela = true;
    // The kinds of machine by their names in the program's language.
    for (int32_t i = 0; i < numSlotsMaquinas; ++i) k.maquinas.definirItem(i, nomeDoTipoDeMaquina(i));
    k.maquinas.selecionar(tabelaCorte.maquinaAtual);
    std::vector<std::string> nomes;
    if (const Maquina* m = maquinaSelecionada())
        for (int32_t j = 0; j < m->materiaisEmUso && static_cast<size_t>(j) < m->materiais.size(); ++j)
            nomes.push_back(m->materiais[static_cast<size_t>(j)].nome);
    if (nomes.empty()) nomes.emplace_back();
    k.materiais.definirItens(nomes);
    k.materiais.selecionar(tabelaCorte.materialAtual);
    mostrarEditorMaterial(false);

    plataforma::Grade& g = k.grade;
    g.definirColunas(colunasGrade);
    g.editor().definirTexto("");
    g.limpar();
    k.sobras.definirLegenda(obterMensagemCorte(mensagemSobras));
    k.usarPerfil.definirLegenda(obterMensagemCorte(mensagemUsarPerfil));
    for (int col = 1; col < colunasGrade; ++col)
        g.definirTexto(0, col, aparar(obterMensagemCorte(mensagensCabecalho[col - 1])));
    const Maquina* m = maquinaSelecionada();
    const Material* material = materialSelecionado();
    if (m && material && tabelaCorte.materialAtual < m->materiaisEmUso) {
        const int32_t n =
            std::min<int32_t>(material->espessurasEmUso, static_cast<int32_t>(material->espessuras.size()));
        // A table longer than the grid makes the grid longer: every row shows.
        if (n + 1 > g.linhas()) g.definirLinhas(n + 1);
        for (int32_t t = 0; t < n; ++t)
            for (size_t v = 0; v < Espessura::numValores; ++v)
                g.definirTexto(t + 1, static_cast<int>(v) + 1,
                               textoDouble(material->espessuras[static_cast<size_t>(t)].valor(v)));
    }
    numerarLinhas();
    const int linha = std::clamp(tabelaCorte.espessuraAtual + 1, 1, g.linhas() - 1);
    g.definirCelulaAtual(linha, 1);
    preenchendoTabela = false;
    posicionarEditorCelula();
}

void posicionarEditorCelula() {
    if (!controles) return;
    plataforma::Grade& g = controlesAba().grade;
    plataforma::CaixaEdicao& editor = g.editor();
    preenchendoTabela = true;
    editor.definirTexto(g.texto(g.linhaAtual(), g.colunaAtual()));
    editor.selecionarTudo();
    editor.darFoco();
    preenchendoTabela = false;
    numerarLinhas();
}

std::string textoDouble(double valor) {
    char texto[32];
    const auto r = std::to_chars(texto, texto + sizeof texto, valor);
    return std::string(texto, r.ptr);
}

plataforma::ListaItens& listaMaquinas() { return controlesAba().maquinas; }
plataforma::ListaItens& listaMateriais() { return controlesAba().materiais; }
plataforma::Grade& gradeTabelaCorte() { return controlesAba().grade; }
plataforma::Botao& botaoSobras() { return controlesAba().sobras; }
plataforma::Botao& botaoUsarPerfil() { return controlesAba().usarPerfil; }
int campoMostrarNoInicio() { return controlesAba().campoInicio; }
int campoEditar() { return controlesAba().campoEditar; }

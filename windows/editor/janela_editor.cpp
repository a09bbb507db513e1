// The program editor's window: its menus from the editor messages, the
// commands, the keys and the status panels.
#include "windows/editor/janela_editor.h"

#include <algorithm>

#include <array>
#include <map>

#include "windows/app/main/arquivos_recentes.h"
#include "windows/app/dialogs/dialogos_valores.h"
#include "windows/editor/arquivos_sistema.h"
#include "windows/editor/editor_programa.h"
#include "windows/editor/regras_editor.h"
#include "platform/widgets/dialogos_comuns.h"
#include "platform/widgets/janela_editor.h"
#include "platform/versao.h"
#include "platform/widgets/teclado.h"
#include "texts/erros.h"
#include "texts/ini_sistema.h"
#include "texts/listas.h"
#include "texts/mensagens_editor.h"
#include "texts/texto.h"

namespace {

// Status panels, in order: line, length, time, date, character codes, position.
constexpr int painelLinha = 1, painelTotal = 2, painelCaracter = 5, painelPosicao = 6;

// Item numbers as adicionarMenu returned them, 0 until `construir` has run. `recentes` and
// `coment` are used from index 1, so that the index equals the number in the menu or of the block
// command; slot 0 stays unused.
struct Menus {
    int ok = 0, arquivo = 0, novo = 0, abrir = 0, salvar = 0, salvarComo = 0, fim = 0, s2 = 0;
    std::array<int, 9> recentes{};
    int edicao = 0, desfazer = 0, procurar = 0, substituir = 0, recortar = 0, copiar = 0, colar = 0;
    std::array<int, 5> coment{};
    int imprimir = 0, imprimirItem = 0, atrib = 0, fonte = 0, cor = 0, sobre = 0;
};

// Filled by `construir` and searched by itemDoMenuEditor. Separators and recent files are not in
// it, as no message captions them.
std::map<CodigoMensagem, int>& itensPorMensagem() {
    static std::map<CodigoMensagem, int> itens;
    return itens;
}

Menus& menus() {
    static Menus m;
    return m;
}

void atualizarTotal(plataforma::JanelaEditor& j) {
    j.definirTextoStatus(painelTotal, "T: " + std::to_string(editorPrograma().rtb.texto().size()));
}

// The character panel is emptied first and filled again only for a selection, so the codes of an
// earlier selection do not linger. The line index counts from 0, hence the + 1: index 0 shows as
// "L: 1".
void atualizarStatusEditor(plataforma::JanelaEditor& j) {
    EditorPrograma& ed = editorPrograma();
    if (ed.suspenderStatus) return;
    j.definirTextoStatus(painelCaracter, "");
    j.definirTextoStatus(painelPosicao, std::to_string(ed.rtb.selStart()));
    j.definirTextoStatus(painelLinha, "L: " + std::to_string(linhaDaPosicao(ed.rtb.texto(), ed.rtb.selStart()) + 1));
    if (ed.rtb.selLength() > 0) j.definirTextoStatus(painelCaracter, codigosSelecionados(ed.rtb.selText()));
}

// List entry 0 goes to menu slot 1, captioned "&1 - " and the name. An empty entry hides its item,
// and the separator `s2` goes too when no entry is left. The list may hold at most 8 names, or
// `recentes` would be overrun.
void atualizarRecentes(plataforma::JanelaEditor& j) {
    const ListaRecentes lista = lerArquivosRecentes();
    bool algum = false;
    for (size_t i = 0; i < lista.size(); ++i) {
        const int item = menus().recentes[i + 1];
        const bool visivel = !lista[i].empty();
        if (visivel) j.definirLegendaMenu(item, "&" + std::to_string(i + 1) + " - " + lista[i]);
        j.definirMenuVisivel(item, visivel);
        algum = algum || visivel;
    }
    j.definirMenuVisivel(menus().s2, algum);
}

// After a command that may have changed the text or the names by code.
void depoisDoComando(plataforma::JanelaEditor& j, bool recarregar) {
    // The commands work on the EditorPrograma, not on the window. A reload is needed where code
    // may have replaced the text or its format; otherwise showing the selection is enough.
    // `Visible` is tested last, since a command such as close or new may have hidden the editor,
    // and the modal loop ends only through fecharModal.
    EditorPrograma& ed = editorPrograma();
    if (recarregar) j.carregarDocumento();
    else j.mostrarSelecao();
    j.definirTitulo(ed.Caption);
    atualizarTotal(j);
    atualizarRecentes(j);
    if (!ed.Visible) j.fecharModal();
    else j.darFocoAoTexto();
}

// Switches between the text and the about panel. The about menu is left out of the list, so it
// stays enabled and can bring the text back.
void alternarSobre(plataforma::JanelaEditor& j) {
    const bool textoVisivel = !j.textoVisivel();
    j.definirTextoVisivel(textoVisivel);
    const Menus& m = menus();
    for (const int item : {m.atrib, m.arquivo, m.edicao, m.imprimir, m.ok}) j.definirMenuHabilitado(item, textoVisivel);
}

void escolher(plataforma::JanelaEditor& j, int item) {
    EditorPrograma& ed = editorPrograma();
    const Menus& m = menus();
    j.lerSelecao();
    bool recarregar = false;
    if (item == m.ok) {
        // The result can be ignored: after a refused close `Visible` is still set, and
        // depoisDoComando keeps the window open.
        ed.fechar();
    } else if (item == m.novo) {
        // False means the user cancelled or the save failed, so the text must stay; a No to the
        // question counts as true and goes on.
        if (ed.SalvarArquivo(ModoSalvar::perguntarSeModificado)) ed.novoArquivo();
        recarregar = true;
    } else if (item == m.abrir) {
        if (ed.SalvarArquivo(ModoSalvar::perguntarSeModificado)) {
            // The empty name makes abrirArquivo ask through the file dialog.
            std::string nome;
            ed.abrirArquivo(nome);
        }
        recarregar = true;
    } else if (item == m.salvar) {
        ed.SalvarArquivo(ModoSalvar::salvar);
    } else if (item == m.salvarComo) {
        ed.SalvarArquivo(ModoSalvar::pedirNome);
    } else if (item == m.fim) {
        ed.sair();
    } else if (item == m.desfazer) {
        // Undo, cut, copy and paste (0 to 3) are carried out by the window itself, so no reload
        // follows.
        j.editar(0);
    } else if (item == m.recortar) {
        j.editar(1);
    } else if (item == m.copiar) {
        j.editar(2);
    } else if (item == m.colar) {
        j.editar(3);
    } else if (item == m.procurar) {
        ed.procurar();
    } else if (item == m.substituir) {
        ed.substituir();
        recarregar = true;
    } else if (item == m.imprimirItem) {
        // The print command also sets the text's tab stops to columns of numbers.
        j.definirTabulacao("X000000.0000");
        ed.imprimirFormatado(false);
    } else if (item == m.fonte) {
        ed.atributoFonte();
        recarregar = true;
    } else if (item == m.cor) {
        ed.atributoCor();
        recarregar = true;
    } else if (item == m.sobre) {
        alternarSobre(j);
    } else {
        for (int i = 1; i <= 4; ++i)
            if (item == m.coment[static_cast<size_t>(i)]) {
                ed.comentarBloco(i);
                recarregar = true;
            }
        for (int i = 1; i <= 8; ++i) {
            if (item != m.recentes[static_cast<size_t>(i)]) continue;
            // Copied before the save question, so that the file chosen does not depend on what a
            // save does to the list.
            const std::string nome = lerArquivosRecentes()[static_cast<size_t>(i - 1)];
            if (ed.SalvarArquivo(ModoSalvar::perguntarSeModificado)) {
                // A separate copy, because abrirArquivo takes the name by reference and may change
                // or empty it.
                std::string aberto = nome;
                ed.abrirArquivo(aberto);
                ed.recemAberto = true;
            }
            arquivosSessao().SetDir("1");
            recarregar = true;
        }
    }
    depoisDoComando(j, recarregar);
}

// Builds the menus and connects the handlers. It must run once per window: a second run would add
// the menus again and wrap `aoMudar` in another layer. The handlers hold `j` by reference, so the
// window has to outlive them.
void construir(plataforma::JanelaEditor& j) {
    Menus& m = menus();
    // Every item keeps the message that captions it, so that it can be found.
    plataforma::JanelaEditor* janela = &j;
    auto adicionar = [janela](int pai, CodigoMensagem mensagem) {
        const int item = janela->adicionarMenu(pai, obterMensagemEditor(mensagem));
        itensPorMensagem()[mensagem] = item;
        return item;
    };
    m.ok = adicionar(0, 81);
    m.arquivo = adicionar(0, 31);
    m.novo = adicionar(m.arquivo, 35);
    m.abrir = adicionar(m.arquivo, 36);
    m.salvar = adicionar(m.arquivo, 37);
    m.salvarComo = adicionar(m.arquivo, 38);
    j.adicionarMenu(m.arquivo, "-");
    m.fim = adicionar(m.arquivo, 39);
    m.s2 = j.adicionarMenu(m.arquivo, "-");
    // Created without captions; atualizarRecentes at the end names the ones in use and hides the
    // rest.
    for (int i = 1; i <= 8; ++i) m.recentes[static_cast<size_t>(i)] = j.adicionarMenu(m.arquivo, "");
    m.edicao = adicionar(0, 32);
    m.desfazer = adicionar(m.edicao, 40);
    m.procurar = adicionar(m.edicao, 43);
    m.substituir = adicionar(m.edicao, 44);
    j.adicionarMenu(m.edicao, "-");
    m.recortar = adicionar(m.edicao, 46);
    m.copiar = adicionar(m.edicao, 47);
    m.colar = adicionar(m.edicao, 48);
    j.adicionarMenu(m.edicao, "-");
    // The four block commands take messages 75 to 78, in the order comentarBloco numbers them.
    for (int i = 1; i <= 4; ++i) m.coment[static_cast<size_t>(i)] = adicionar(m.edicao, 74 + i);
    m.imprimir = adicionar(0, 33);
    m.imprimirItem = adicionar(m.imprimir, 49);
    m.atrib = adicionar(0, 66);
    m.fonte = adicionar(m.atrib, 51);
    m.cor = adicionar(m.atrib, 67);
    m.sobre = adicionar(0, 34);
    j.aoEscolherMenu = [&j](int item) { escolher(j, item); };
    // Save is enabled or greyed each time the File menu opens, so changes of `modificado` need not
    // be passed to the menu.
    j.aoAbrirMenu = [&j](int titulo) {
        if (titulo == menus().arquivo) j.definirMenuHabilitado(menus().salvar, editorPrograma().modificado);
    };
    // Closing the window takes the same path as the OK command, with its save question and the
    // chance to stay open.
    j.aoPedirFechar = [&j] { escolher(j, menus().ok); };
    j.aoTecla = [&j](int codigo, int shift) {
        EditorPrograma& ed = editorPrograma();
        ed.teclaAbaixo(codigo, shift);
        if (codigo == plataforma::teclaEsc) atualizarStatusEditor(j);
        // A key may have run a command that hid the editor; the modal loop has to end here, as
        // depoisDoComando is not called for keys.
        if (!ed.Visible) j.fecharModal();
    };
    j.aoDigitar = [](char c) { editorPrograma().teclaDigitada(c); };
    j.aoSoltarMouse = [&j] { atualizarStatusEditor(j); };
    // Panel tooltips, and the about panel: product, version, build, maker.
    const std::array<int, 6> dicas{28, 27, 70, 71, 72, 79};
    // Panels count from 1 and the array from 0: panel 1 gets message 28, panel 6 message 79.
    for (int i = 0; i < 6; ++i) j.definirDicaStatus(i + 1, obterMensagemEditor(dicas[static_cast<size_t>(i)]));
    const plataforma::InformacaoVersao versao = plataforma::informacaoVersao();
    j.definirSobre({tituloSistema, versao.produto + " v." + std::to_string(versao.versaoMaior), versao.comentarios,
                    obterMensagemEditor(52), obterMensagemEditor(53), obterMensagemEditor(54)});
    j.aoClicarSobre = [&j] {
        alternarSobre(j);
        if (j.textoVisivel()) j.darFocoAoTexto();
    };
    j.aoClicarPainel = [&j](int painel) {
        EditorPrograma& ed = editorPrograma();
        if (painel == painelCaracter) {
            atualizarStatusEditor(j);
        } else if (painel == painelPosicao) {
            // Go to a typed position; anything else leaves the caret.
            std::string resposta;
            if (!plataforma::mostrarEntrada("", "", "", resposta)) return;
            // The text's size is passed as the bound, and a negative result means that the input
            // gave no position.
            const int32_t posicao = posicaoDigitada(resposta, static_cast<int32_t>(ed.rtb.texto().size()));
            if (posicao < 0) return;
            ed.rtb.definirSelStart(posicao);
            ed.rtb.definirSelLength(0);
            j.mostrarSelecao();
            j.darFocoAoTexto();
        }
    };
    // The handler set before is captured and called first; replacing it outright would cut off
    // whatever it does on a change of the text.
    editorPrograma().rtb.aoMudar = [&j, anterior = editorPrograma().rtb.aoMudar] {
        if (anterior) anterior();
        atualizarTotal(j);
    };
    atualizarRecentes(j);
}

}  // namespace

plataforma::JanelaEditor& janelaEditor() {
    // Built on the first call and never deleted, so the references held by the handlers stay
    // valid. `construir` gets the window as a parameter and must not call janelaEditor, which
    // would re-enter this unfinished initialisation.
    static plataforma::JanelaEditor* janela = [] {
        auto* j = new plataforma::JanelaEditor(editorPrograma().rtb);
        construir(*j);
        return j;
    }();
    return *janela;
}

int itemDoMenuEditor(CodigoMensagem mensagem) {
    // Called only to make sure the menus exist, as the map is empty before. An unknown message
    // gives 0.
    janelaEditor();
    const auto achado = itensPorMensagem().find(mensagem);
    return achado == itensPorMensagem().end() ? 0 : achado->second;
}

void posicionarJanelaEditor() {
    // Over the drawing area, never over the main window's menus and bars:
    // no larger than the area, its corner a little inside the area's.
    plataforma::JanelaEditor& j = janelaEditor();
    const AreaNaTela area = areaTrabalho();
    if (area.largura <= 0 || area.altura <= 0) return;
    // An area of 800 by 500 gives a window of 780 by 480; one of 1000 by 700 reaches the limits,
    // 900 by 600. The size is set before the corner is fitted, which uses the window's own width
    // and height.
    j.definirGeometria(std::min(900, area.largura - 20), std::min(600, area.altura - 20));
    int x = area.x + 10, y = area.y + 10;
    manterNaAreaTrabalho(x, y, j.largura(), j.altura());
    j.posicionar(x, y);
}

// Repeated for each showing, because the caption, text, language and recent files may have changed
// while the window was closed.
void prepararJanelaEditor() {
    plataforma::JanelaEditor& j = janelaEditor();
    j.definirTitulo(editorPrograma().Caption);
    // The clock speaks the program's language, whatever the system's locale.
    j.definirLocalRelogio(localDoIdioma(idioma));
    j.carregarDocumento();
    atualizarTotal(j);
    atualizarRecentes(j);
    posicionarJanelaEditor();
}

void mostrarJanelaEditor() {
    prepararJanelaEditor();
    janelaEditor().mostrarModal();
}

// The main window's side of the sketch: the drawing area's mouse and key
// events, the view bar, the shortcut keys, the controls switched off around
// modal work and the two-click rectangle request.
#include <algorithm>
#include <cctype>
#include <cmath>

#include "windows/app/dialogs/dialogos_valores.h"
#include "windows/app/main/estado_janela.h"
#include "windows/app/main/janela_principal.h"
#include "windows/app/main/navegador_percurso.h"
#include "drawing/detalhes_cursor.h"
#include "windows/app/sketch/cotas_janela.h"
#include "drawing/desenho_cotas.h"
#include "windows/app/sketch/ferramentas_esboco.h"
#include "windows/app/sketch/modificar_janela.h"
#include "windows/app/sketch/previa_cursor.h"
#include "windows/app/sketch/teste_areas.h"
#include "windows/app/banks/encaixe_interativo.h"
#include "statements/nesting/repeticao.h"
#include "windows/app/main/selecao_janela.h"
#include "windows/editor/execucao_programa.h"
#include "statements/geometry/entrada_pontos.h"
#include "language/expressoes.h"
#include "language/interpretador.h"
#include "model/vistas.h"
#include "statements/output/leitor_iso.h"
#include "statements/output/linhas_iso.h"
#include "platform/widgets/aplicacao.h"
#include "platform/widgets/cursor.h"
#include "platform/widgets/teclado.h"
#include "texts/erros.h"
#include "texts/listas.h"
#include "texts/texto.h"
#include "drawing/caneta.h"
#include "windows/view/ferramentas_vista.h"
#include "windows/view/previa_forma.h"
#include "drawing/transformacoes.h"
#include "drawing/percursos_vista.h"
#include "drawing/redesenho.h"
#include "windows/view/selecao.h"
#include "drawing/zoom.h"
#include "texts/codigo_mensagem.h"
#include "windows/view/temporarios.h"

namespace {

constexpr CodigoMensagem mensagemNaoHabilitada{37};
constexpr CodigoMensagem mensagemElementoInexistente{1};

// The view bar's mouse tools: the buttons that stay down while they run.
constexpr const char* botoesFerramentas[] = {"r1", "r6", "r7", "r8"};

bool emExecucao() { return linhaCorrente.executandoPrograma; }
bool emSimulacao() { return estadoSaidaNC.simulacaoAtiva; }
bool selecaoAguardando(const InteracaoCroqui& interacao) { return interacao.estadoSelecao == -1; }

// The press of the click that answered a waiting pick: its click is not a
// new pick on the idle sketch.
bool pressaoDeSelecao = false;

// The pointer pictures of the sketch by their names.
void setarCursorMouse(const std::string& chave) {
    if (emExecucao()) return;
    plataforma::Cursor c = plataforma::Cursor::lapis;
    if (chave == "mover") c = plataforma::Cursor::mover;
    else if (chave == "zio") c = plataforma::Cursor::ampliar;
    else if (chave == "girar") c = plataforma::Cursor::girar;
    else if (chave == "vedado") c = plataforma::Cursor::vedado;
    plataforma::definirCursor(c);
}

// A command of a part of the system that is not there yet: it says so.
void naoHabilitado(const std::string& comando) { reportarErro(mensagemNaoHabilitada, comando, "", "", true); }

}  // namespace

// ---------------------------------------------------------------- controls

int32_t JanelaPrincipal::habilitarControlesCroqui(bool habilitar) {
    if (habilitar) {
        if (controlesDesligados_ > 0) --controlesDesligados_;
        if (controlesDesligados_ > 0 || controlesHabilitados_) return controlesDesligados_;
    } else {
        ++controlesDesligados_;
        if (controlesDesligados_ >= 2) return controlesDesligados_;
    }
    plataforma::BarraFerramentas& grupos = tb(0);
    if (!habilitar) {
        // What was off before stays off when the controls come back.
        estadoControles_.clear();
        for (int i = 1; i <= grupos.contar(); ++i) estadoControles_.push_back({i, grupos.habilitado(i)});
        estadoMenus_.clear();
        for (int titulo : janela.itensMenu(0)) estadoMenus_.push_back({titulo, janela.menuHabilitado(titulo)});
        okAntes_ = janela.botaoOk().habilitado();
        listarAntes_ = janela.botaoListar().habilitado();
    }
    for (const auto& [botao, antes] : estadoControles_)
        if (grupos.papelBotao(botao) != plataforma::PapelBotao::foraDeGrupo) grupos.definirHabilitado(botao, habilitar && antes);
    for (const auto& [titulo, antes] : estadoMenus_) janela.definirMenuHabilitado(titulo, habilitar && antes);
    janela.botaoOk().definirHabilitado(habilitar && okAntes_);
    janela.botaoListar().definirHabilitado(habilitar && listarAntes_);
    janela.superficie().definirHabilitada(true);
    controlesHabilitados_ = habilitar;
    return controlesDesligados_;
}

void JanelaPrincipal::habilitarBarraVista(bool habilitar) {
    plataforma::BarraFerramentas& barra = tb(20);
    for (int i = 1; i < barra.contar(); ++i) barra.definirHabilitado(i, habilitar);
}

// ---------------------------------------------------------------- view bar

void JanelaPrincipal::cancelarFerramentaVista() {
    plataforma::BarraFerramentas& barra = tb(20);
    if (estadoProprio.interacao.estadoFerramenta == 1 || estadoProprio.interacao.estadoFerramenta == 2) desenharElastico(false, 0, 0, 0, 0);
    for (const char* chave : botoesFerramentas)
        if (const int i = barra.indice(chave)) barra.definirValor(i, false);
    comandoVistaEmCurso.clear();
    setarCursorMouse("lapis");
    const bool ativa = estadoProprio.interacao.estadoFerramenta != 0;
    estadoProprio.interacao.modoJanela = 0;
    estadoProprio.interacao.estadoFerramenta = 0;
    cursorElementos[0].marca = 0;
    cursorElementos[0].tipo = 0;
    // The pick state saved when the tool started comes back.
    if (ativa) desempilharSelecao(estadoProprio.interacao);
}

void JanelaPrincipal::executarBotaoVista(const std::string& chave) {
    plataforma::BarraFerramentas& barra = tb(20);
    const int botao = barra.indice(chave);
    const bool ferramenta = chave == "r1" || chave == "r6" || chave == "r7" || chave == "r8";
    // One mouse tool at a time: another one ends the one running, and its own
    // button clicked again ends it.
    if (ferramenta || estadoProprio.interacao.estadoFerramenta != 0) {
        const bool pressionado = botao && barra.valor(botao);
        if (estadoProprio.interacao.estadoFerramenta != 0) cancelarFerramentaVista();
        if (ferramenta && !pressionado) return;
        if (ferramenta && botao) barra.definirValor(botao, true);
    }
    comandoVistaEmCurso = chave;
    // The end-point marks follow their button in the redraw of the command.
    lerBotoesExibicao();
    // The view on screen goes into the history before a mouse tool changes
    // it (unless it is there already), so that Previous view comes back to it.
    if (ferramenta && vistaAtual == 0 && !(historicoVistas[0][0] == vistas[0])) empilharVista();
    const FimComandoVista fim = executarComandoVista(estadoProprio.interacao, chave);
    switch (fim) {
        case FimComandoVista::ferramenta:
            setarCursorMouse(chave == "r6" ? "mover" : chave == "r7" ? "girar" : chave == "r8" ? "zio" : "lapis");
            return;
        case FimComandoVista::manter:
            if (chave == "r20") definirControleColisao(botao && barra.valor(botao));
            break;
        case FimComandoVista::naoHabilitado:
            if (botao) barra.definirValor(botao, false);
            naoHabilitado(barra.dica(botao));
            break;
        case FimComandoVista::soltar:
            if (botao) barra.definirValor(botao, false);
            if (chave == "r16") abrirManual(1, "");
            break;
    }
    comandoVistaEmCurso.clear();
}

// ---------------------------------------------------------------- mouse

void JanelaPrincipal::setarCursorOgl(int shift) {
    const char* chave = nullptr;
    switch (estadoProprio.interacao.estadoFerramenta) {
        case 0: chave = "lapis"; break;
        case 3: chave = shift == 2 ? "zio" : "mover"; break;
        case 4: chave = shift == 1 ? "mover" : shift == 2 ? "zio" : "girar"; break;
        case 5: chave = shift == 1 ? "mover" : shift == 2 ? nullptr : "zio"; break;
        default: break;
    }
    if (chave) setarCursorMouse(chave);
}

void JanelaPrincipal::alternarLapis() {
    plataforma::BarraFerramentas& auxiliar = tb(8);
    for (const char* chave : {"r28", "r27"})
        if (const int i = auxiliar.indice(chave)) auxiliar.definirValor(i, false);
    janela.botaoOk().definirHabilitado(false);
    if (emSimulacao()) return;
    if (estadoProprio.interacao.modoJanela == 0) {
        comandoVistaEmCurso.clear();
        apagarTemporarios();
        estadoProprio.interacao.estadoSelecao = 2;
        setarCursorMouse("lapis");
        realceAtivo = 0;
    }
    for (int painel = 1; painel <= 3; ++painel) janela.definirTextoStatus(painel, "");
}

void JanelaPrincipal::pressionarNoEsboco(int botaoMouse, int shift, double x, double y) {
    // A right press always ends a view tool before the sketch sees it.
    // (The rectangle request keeps the mouse: there the right press cancels
    // the request.)
    if (botaoMouse == 2 && estadoProprio.interacao.estadoFerramenta != 0) cancelarFerramentaVista();
    if (botaoMouse == 2 && estadoProprio.interacao.estadoRetangulo == 0) estadoProprio.interacao.modoJanela = 0;
    botao = botaoMouse;
    // The tools read the keys as held at the click.
    estadoProprio.interacao.teclasModificadoras = shift;
    estadoProprio.interacao.teclasDoClique = shift;
    ultimoCliqueNoCroqui = botaoMouse == 1;
    // A press while a pick request waits belongs to the request, which gives
    // the controls back when it ends: re-enabling them here would let a
    // command start inside the request and unbalance the count of disables.
    if (!emSimulacao() && !estadoProprio.selecao.selecaoEmCurso) {
        habilitarControlesCroqui(true);
        habilitarBarraVista(true);
    }
    pressionouEmModoJanela_ = estadoProprio.interacao.modoJanela != 0;
    cantoSoltoPendente = false;
    // A drag measures its first step from the press.
    estadoProprio.interacao.xMouse = estadoProprio.interacao.xMouseAnterior = x;
    estadoProprio.interacao.yMouse = estadoProprio.interacao.yMouseAnterior = y;
    tratarMouseDownCroqui(botaoMouse, shift, x, y);
}

void JanelaPrincipal::tratarMouseDownCroqui(int botaoMouse, int shift, double x, double y) {
    if (botaoMouse == 4) return;
    janela.botaoOk().definirHabilitado(false);
    atualizarCursorEsboco(estadoProprio.interacao, x, y);
    if (estadoProprio.interacao.modoJanela == 0 && !emSimulacao()) {
        estadoProprio.interacao.ultimoCliqueX = x;
        estadoProprio.interacao.ultimoCliqueY = y;
        if (estadoProprio.interacao.estadoSelecao >= 0) esconderBarraAtual();
        // The click that ends the area test picks nothing either.
        pressaoDeSelecao = estadoProprio.selecao.selecaoEmCurso || testeAreasEmCurso;
        if (botaoMouse == 1) {
            // What lies under the cursor, of the kinds the waiting pick
            // accepts, becomes the pick.
            procurarNoCursor(*this, estadoProprio.selecao);
            confirmarSelecao(estadoProprio.interacao, estadoProprio.selecao);
        } else {
            alternarLapis();
        }
        estadoProprio.selecao.mascaraTiposSelecao = 0;
    } else if (botaoMouse == 1) {
        switch (estadoProprio.interacao.estadoFerramenta) {
            case 0:
                // Each corner is kept at its click, so that two clicks
                // handled in one round of events still give both.
                if (estadoProprio.interacao.estadoRetangulo == 1) {
                    estadoProprio.interacao.cantoInicial = cursorElementos[0];
                    estadoProprio.interacao.estadoRetangulo = 2;
                } else if (estadoProprio.interacao.estadoRetangulo == 2) {
                    estadoProprio.interacao.cantoFinal = cursorElementos[0];
                    estadoProprio.interacao.estadoRetangulo = 0;
                }
                break;
            case 1:
                estadoProprio.interacao.cantoInicial = cursorElementos[0];
                cursorElementos[0].marca = 1;
                estadoProprio.interacao.estadoFerramenta = 2;
                break;
            case 2: {
                const std::string chave = comandoVistaEmCurso;
                concluirJanelaZoom(estadoProprio.interacao);
                if (const int i = tb(20).indice(chave)) tb(20).definirValor(i, false);
                comandoVistaEmCurso.clear();
                setarCursorMouse("lapis");
                desempilharSelecao(estadoProprio.interacao);
                desempilharSelecao(estadoProprio.interacao);
                habilitarControlesCroqui(true);
                habilitarBarraVista(true);
                empilharVista();
                return;
            }
            default: break;
        }
    } else {
        if (estadoProprio.interacao.estadoFerramenta != 0) {
            cancelarFerramentaVista();
            redesenhar();
            empilharVista();
        } else {
            estadoProprio.interacao.estadoRetangulo = -1;
        }
    }
    empilharSelecao(estadoProprio.interacao);
    estadoProprio.interacao.ultimoCliqueX = x;
    estadoProprio.interacao.ultimoCliqueY = y;
}

void JanelaPrincipal::moverNoEsboco(int botaoMouse, int shift, double x, double y) {
    if (emExecucao()) return;
    if (contextoDesenho().superficie != superficieEsboco_.get() || !contextoDesenho().superficie) return;
    estadoProprio.interacao.pontoCursorTela = plataforma::posicaoPonteiroTela();
    tratarMouseMoveCroqui(botaoMouse, shift, x, y);
    if (!emSimulacao() && botaoMouse == 0 && !janela.caixaTeclado().visivel() && !tb(10).visivel())
        janela.superficie().darFoco();
}

void JanelaPrincipal::tratarMouseMoveCroqui(int botaoMouse, int shift, double x, double y) {
    InteracaoCroqui& i = estadoProprio.interacao;
    i.xMouse = x;
    i.yMouse = y;
    if (botaoMouse == 4) {
        if (shift == 0) arrastarDeslocamento(estadoProprio.interacao);
        else arrastarRotacao(estadoProprio.interacao);
    } else {
        estadoProprio.interacao.teclasModificadoras = shift;
        atualizarCursorEsboco(estadoProprio.interacao, x, y);
        janela.definirCoordenadas(i.textoCoordenadaX, i.textoCoordenadaY);
        // What the waiting pick would build follows the cursor.
        if (estadoProprio.selecao.selecaoEmCurso && estadoProprio.interacao.modoJanela == 0) atualizarPrevia(estadoProprio);
        // The area test shows at once what lies under the pointer.
        if (testeAreasEmCurso && estadoProprio.interacao.modoJanela == 0) testarAreasNoCursor();
        if (estadoProprio.interacao.modoJanela != 0) {
            setarCursorOgl(shift);
            if (botaoMouse == 0 || (botaoMouse == 1 && estadoProprio.interacao.estadoFerramenta == 2)) {
                // A crosshair before the first corner, a rectangle after it;
                // the rectangle also follows a drag from the first corner.
                if (estadoProprio.interacao.estadoFerramenta == 0 && (estadoProprio.interacao.estadoRetangulo == 1 || estadoProprio.interacao.estadoRetangulo == 2)) {
                    cursorElementos[0].marca = estadoProprio.interacao.estadoRetangulo - 1;
                    desenharElastico(true, estadoProprio.interacao.ultimoCliqueX, estadoProprio.interacao.ultimoCliqueY, x, y);
                } else if (estadoProprio.interacao.estadoFerramenta == 1 || estadoProprio.interacao.estadoFerramenta == 2) {
                    desenharElastico(true, estadoProprio.interacao.ultimoCliqueX, estadoProprio.interacao.ultimoCliqueY, x, y);
                }
            } else if (botaoMouse == 1) {
                switch (estadoProprio.interacao.estadoFerramenta) {
                    case 3:
                        if (shift == 0 || shift == 1) arrastarDeslocamento(estadoProprio.interacao);
                        else if (shift == 2) arrastarAmpliacao(estadoProprio.interacao);
                        break;
                    case 4:
                        if (shift == 0) arrastarRotacao(estadoProprio.interacao);
                        else if (shift == 1) arrastarDeslocamento(estadoProprio.interacao);
                        else if (shift == 2) arrastarAmpliacao(estadoProprio.interacao);
                        break;
                    case 5:
                        if (shift == 0) arrastarAmpliacao(estadoProprio.interacao);
                        else if (shift == 1) arrastarDeslocamento(estadoProprio.interacao);
                        break;
                    default: break;
                }
            }
        }
    }
    i.xMouseAnterior = i.xMouse;
    i.yMouseAnterior = i.yMouse;
}

void JanelaPrincipal::soltarNoEsboco(int botaoMouse, int shift, double x, double y) {
    // A zoom window dragged from its first corner ends where the button is
    // let go, as a second click there would end it.
    if (botaoMouse == 1 && estadoProprio.interacao.estadoFerramenta == 2 && estadoProprio.interacao.modoJanela != 0 &&
        (std::abs(x - estadoProprio.interacao.ultimoCliqueX) > 3 || std::abs(y - estadoProprio.interacao.ultimoCliqueY) > 3)) {
        atualizarCursorEsboco(estadoProprio.interacao, x, y);
        tratarMouseDownCroqui(1, shift, x, y);
        return;
    }
    // A selection window dragged from its first corner ends where the
    // button is let go.
    if (botaoMouse == 1 && arrastoFechaJanela && estadoProprio.interacao.modoJanela == 0 &&
        (std::abs(x - estadoProprio.interacao.ultimoCliqueX) > 3 || std::abs(y - estadoProprio.interacao.ultimoCliqueY) > 3)) {
        if (estadoProprio.selecao.selecaoEmCurso && estadoProprio.interacao.estadoSelecao == -1) {
            atualizarCursorEsboco(estadoProprio.interacao, x, y);
            tratarMouseDownCroqui(1, shift, x, y);
        } else {
            cantoSoltoPendente = true;
            cantoSoltoX = x;
            cantoSoltoY = y;
        }
        pressaoDeSelecao = false;
        return;
    }
    if (botaoMouse == 1 || botaoMouse == 2) cliqueNoEsboco();
}

namespace {

// The record of the tool path (of those shown) under the click `clique`,
// within the pick tolerance; 0 when none.
int32_t percursoNoClique(const Elemento& clique) {
    const Elemento cursor = cursorElementos[0];
    cursorElementos[0] = clique;
    double tolerancia = toleranciaSelecao;
    Elemento achado;
    procurarPercursoNoCursor(tolerancia, achado);
    cursorElementos[0] = cursor;
    if (achado.tipo == 0 || achado.marca < 1 || static_cast<size_t>(achado.marca) >= estadoSaidaNC.percursos.size()) return 0;
    return achado.marca;
}

}  // namespace

void JanelaPrincipal::cliqueNoEsboco() {
    if (botao == 4 || estadoProprio.interacao.estadoRetangulo != 0 || pressionouEmModoJanela_) return;
    duploCliqueAtivo = false;
    if (emSimulacao()) return;
    janela.grade().limpar();
    janela.definirTextoStatus(1, "");
    if (botao == 2) {
        // After a click that found something, the right click opens the
        // context menu of its tree node; a right click that cancels a
        // waiting pick is that cancel only.
        const bool deSelecao = estadoProprio.selecao.selecaoEmCurso || pressaoDeSelecao;
        pressaoDeSelecao = false;
        if (passouEachou && deSelecao) {
            passouEachou = false;
        } else if (passouEachou) {
            passouEachou = false;
            plataforma::Arvore& arvore = estadoProprio.TreeView1;
            if (arvore.selecionado() >= 0) executarMenuAvulso(arvore.vinculo(arvore.selecionado()), 1);
        } else if (const int i = tb(20).indice("r14"); i && tb(20).valor(i)) {
            tb(20).definirValor(i, false);
        }
        return;
    }
    passouEachou = false;
    if (estadoProprio.selecao.selecaoEmCurso || pressaoDeSelecao) {
        pressaoDeSelecao = false;
        return;
    }
    realceAtivo = 0;
    if (estadoProprio.interacao.modoJanela != 0) return;
    // A click on the idle sketch picks what lies under it, of every kind,
    // and shows it in the document tree and the information grid.
    plataforma::Arvore& arvore = estadoProprio.TreeView1;
    const auto mostrarNo = [this, &arvore](const std::string& chave) {
        const int no = arvore.localizar(chave);
        if (no < 0) return false;
        arvore.selecionar(no);
        arvore.garantirVisivel(no);
        treeNodeClick(no);
        return true;
    };
    int32_t mascara = 0x13F;
    const Elemento clique = cursorElementos[0];
    if (pedirSelecao(estadoProprio, mascara, ModoPrevia::imediata) >= 1) {
        passouEachou = true;
        mostrarNo(referenciaSelecionada);
        referenciaSelecionada.clear();
        plataforma::processarEventos();
    } else if (percursoNoClique(clique) != 0) {
        // A tool path under the click: the browser steps through it from
        // the movement hit.
        const int32_t registro = percursoNoClique(clique);
        mostrarPercursoNoNavegador(*this, estadoSaidaNC.percursos[static_cast<size_t>(registro)].perfil(), clique);
    } else if (detalheNoPonto(cursorElementos[0].x, cursorElementos[0].y) != 0) {
        passouEachou = true;
    } else if (procurarCotaNoCursor()) {
        // A dimension near the cursor: its node is selected and shown.
        mostrarNo(cotaAtual.nome);
        passouEachou = true;
    }
    atualizarTela();
}

void JanelaPrincipal::duploCliqueNoEsboco() {
    if (const int i = tb(20).indice("r14"); i && tb(20).valor(i)) return;
    if (passouEachou) ok1Click();
    duploCliqueAtivo = true;
}

// ---------------------------------------------------------------- information grid

void JanelaPrincipal::infoGridClick(int linha, int coluna) {
    plataforma::Grade& grade = janela.grade();
    std::string texto = aparar(grade.texto(linha, coluna));
    // An empty cell names nothing and asks nothing.
    if (texto.empty()) return;
    Elemento elemento;
    limparErro("");
    if (avaliarFuncaoGeometrica(texto, true, elemento, true) != 0) {
        // A text that names no element is said, also where the query
        // itself kept quiet.
        if (ultimoErro.numeroErro == 0) reportarErro(mensagemElementoInexistente, "", texto, "", true);
        return;
    }
    elemento.nome = grade.texto(linha, 2);
    realceAtivo = 1;
    perfilRealcado.elementos.assign(1, elemento);
    perfilRealcado.elementosAtivos = 1;
    atualizarTela();
}

// ---------------------------------------------------------------- keys

void JanelaPrincipal::alternarBarraModificar(bool naTecla) {
    plataforma::BarraFerramentas& barra = tb(10);
    if (!paletaInibida_) {
        const bool abrir = !barra.visivel();
        plataforma::BarraFerramentas& grupos = tb(0);
        const int tecla = naTecla ? grupos.indice("r10") : 0;
        if (abrir && tecla) {
            // Its key was clicked, off the sketch: the pointer last seen on
            // the sketch may lie anywhere, far from where the user looks.
            barra.mover(2, grupos.topoBotao(tecla) - grupos.topoBotao(1));
        } else if (abrir) {
            // It opens with its lower-right corner at the pointer, inside the
            // drawing area (the bar keeps itself whole inside it).
            barra.mover(std::max(0, static_cast<int>(estadoProprio.interacao.xMouse) - barra.largura()),
                        std::max(0, static_cast<int>(estadoProprio.interacao.yMouse) - barra.altura()));
        }
        if (abrir) {
            // In the place of the open command bar, and it takes the keys.
            const int32_t atual = estadoProprio.barrAtual;
            if (atual > 0 && atual != 8 && atual != 10 && atual != 20 && janela.existeBarra(atual))
                tb(atual).definirVisivel(false);
        }
        barra.definirVisivel(abrir);
        if (abrir) barra.darFoco();
        else janela.superficie().darFoco();
    }
    if (const int i = tb(0).indice("r10")) tb(0).definirValor(i, barra.visivel());
}

void JanelaPrincipal::teclaPaleta(int codigo, int shift) {
    // Undo and redo run as their buttons do, with the palette left open and
    // nothing redrawn.
    if ((shift & 2) && codigo == 90) executarBotaoModificar(*this, "r2");
    else if ((shift & 2) && codigo == 82) executarBotaoModificar(*this, "r3");
    else if (codigo == 112) abrirManual(1, "");
}

void JanelaPrincipal::esconderPaleta() {
    tb(10).definirVisivel(false);
    if (const int i = tb(0).indice("r10")) tb(0).definirValor(i, false);
}

PaletaModificarGeometria& paletaModificarGeometria() {
    static PaletaModificarGeometria paleta;
    return paleta;
}

void PaletaModificarGeometria::Flip() {
    if (janelaPrincipalExiste()) janelaPrincipal().alternarBarraModificar();
}

void PaletaModificarGeometria::Inibir() {
    if (janelaPrincipalExiste()) janelaPrincipal().inibirPaleta();
}

void PaletaModificarGeometria::restaurarPaleta() {
    if (janelaPrincipalExiste()) janelaPrincipal().restaurarPaleta();
}

void JanelaPrincipal::inibirPaleta() {
    paletaInibida_ = true;
    plataforma::BarraFerramentas& barra = tb(10);
    for (int i = 1; i <= barra.contar(); ++i) barra.definirHabilitado(i, false);
    esconderPaleta();
}

void JanelaPrincipal::restaurarPaleta() {
    paletaInibida_ = false;
    plataforma::BarraFerramentas& barra = tb(10);
    for (int i = 1; i <= barra.contar(); ++i) barra.definirHabilitado(i, true);
}

void JanelaPrincipal::teclaAbaixoNoEsboco(int codigo, int shift) {
    if (estadoProprio.interacao.estadoRetangulo != 0) return;
    if (selecaoAguardando(estadoProprio.interacao)) {
        // Shift and Ctrl act on the preview at once, without a move.
        estadoProprio.interacao.teclasModificadoras = shift;
        estadoProprio.interacao.teclasDoClique = shift;
        // With a part being nested on the cursor every key is the nesting's.
        if (teclaEncaixeNoEsboco(estadoProprio, codigo, shift)) return;
        if ((codigo == plataforma::teclaShift || codigo == plataforma::teclaControl) && estadoProprio.interacao.modoJanela == 0) atualizarPrevia(estadoProprio);
        if (teclaGeometriaAplicada(codigo, shift)) return;
        if (codigo == plataforma::teclaEnter) estadoProprio.interacao.estadoSelecao = 1;
        else if (codigo == plataforma::teclaEsc) estadoProprio.interacao.estadoSelecao = 2;
    } else {
        switch (codigo) {
            case 8: executarBotaoModificar(*this, "r2"); redesenharEsboco(); break;
            case plataforma::teclaControl:
                if (!emExecucao() && !emSimulacao()) alternarBarraModificar();
                break;
            case plataforma::teclaEsc:
                if (emExecucao()) break;
                if (emSimulacao()) estadoProprio.interacao.estadoSelecao = 2;
                else alternarBarraModificar();
                break;
            case 112: abrirManual(1, ""); break;
            case 116:
                if (!emExecucao()) {
                    reprocessarPrograma();
                    atualizarAposComando();
                }
                break;
            default: break;
        }
    }
    if (executarSetaVista(codigo)) return;
    // Delete acts on the object selected in the document tree; F10 is the
    // stop key, which the runs poll from the key state.
    if (codigo == 46) treeKeyDown(46);
}

void JanelaPrincipal::caractereNoEsboco(int caractere) {
    if (caractere <= 0 || caractere > 255) return;
    const char c = static_cast<char>(caractere);
    // Digits and the minus sign begin typed coordinates while a pick waits:
    // the character starts the first value and the pick goes on as a typed
    // point.
    if (std::string("1234567890-").find(c) == std::string::npos) {
        processarAtalho(std::string(1, c));
        botao = 0;
    } else if (selecaoAguardando(estadoProprio.interacao) && encaixeInterativoAtivo && copiaMovelAtiva != 0) {
        // The part being nested takes no typed coordinates from digits.
    } else if (selecaoAguardando(estadoProprio.interacao)) {
        comecarValorXY(c);
        plataforma::BarraFerramentas& auxiliar = tb(8);
        if (const int i = auxiliar.indice("r25")) auxiliar.definirValor(i, true);
        estadoProprio.interacao.estadoSelecao = 0;
    }
}

void JanelaPrincipal::teclaAcimaNoEsboco(int codigo, int shift) {
    // A part being nested stays where the keys left it.
    if (selecaoAguardando(estadoProprio.interacao) && (codigo == 16 || codigo == 17) && estadoProprio.interacao.modoJanela == 0 &&
        !(encaixeInterativoAtivo && copiaMovelAtiva != 0)) {
        estadoProprio.interacao.teclasModificadoras = shift;
        atualizarPrevia(estadoProprio);
    }
    if (codigo == 17 && !emExecucao() && !selecaoAguardando(estadoProprio.interacao) && !emSimulacao()) esconderPaleta();
}

void JanelaPrincipal::processarAtalho(const std::string& tecla) {
    std::string t = tecla;
    for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (t == "H") {
        ocultarNoCursor();
        return;
    }
    if (selecaoAguardando(estadoProprio.interacao)) {
        // While a pick waits, letters switch the snap modes of the auxiliary
        // bar, as its buttons do.
        struct TeclaEncaixe {
            char tecla;
            const char* botao;
        };
        static constexpr TeclaEncaixe teclasEncaixe[] = {{'N', "r35"}, {'E', "r31"}, {'D', "r32"}, {'I', "r22"},
                                                         {'C', "r23"}, {'L', "r21"}, {'T', "r34"}, {'Q', "r24"},
                                                         {'R', "r27"}, {'A', "r29"}, {'M', "r28"}, {'W', "r99"}};
        plataforma::BarraFerramentas& auxiliar = tb(8);
        const int intersecao = auxiliar.indice("r22");
        if (t.size() == 1 && intersecao && auxiliar.habilitado(intersecao) && (t[0] == 1 || t[0] == 19)) {
            // Ctrl+A and Ctrl+S hide or show every circle and every line
            // for the pick, through their group nodes of the tree.
            plataforma::Arvore& arvore = estadoProprio.TreeView1;
            if (const int no = arvore.localizar(t[0] == 1 ? "c" : "l"); no >= 0)
                arvore.definirMarcado(no, !arvore.marcado(no));
            redesenhar();
            atualizarTela();
        } else if (t.size() == 1 && intersecao && auxiliar.habilitado(intersecao)) {
            for (const TeclaEncaixe& e : teclasEncaixe) {
                if (t[0] != e.tecla) continue;
                int botao = auxiliar.indice(e.botao);
                if (e.tecla == 'M' && !(botao && auxiliar.habilitado(botao))) botao = auxiliar.indice("r26");
                if (!botao) break;
                auxiliar.definirValor(botao, !auxiliar.valor(botao));
                tbButtonClick(8, botao);
                return;
            }
        }
    } else {
        processarTeclaDeAtalho(t);
    }
    if (executarTeclaVista(t, lupaAtiva_, escalaInstantanea) && (t == "C" || t == "\\" || t == " ")) {
        // The pointer goes onto the point now in the middle.
        plataforma::SuperficieImagem& area = janela.superficie();
        area.moverPonteiro(area.largura() / 2.0, area.altura() / 2.0);
    }
}

void JanelaPrincipal::ocultarNoCursor() {
    plataforma::Arvore& arvore = estadoProprio.TreeView1;
    std::string nome = obterNomeDoElementoNoCursor(estadoProprio.selecao, 55);
    if (!nome.empty()) {
        // A pick reference names its element after its first comma.
        if (nome[0] == '(') {
            const size_t virgula = nome.find(',');
            const size_t fecha = virgula == std::string::npos ? std::string::npos : nome.find(')', virgula);
            nome = fecha == std::string::npos ? "" : nome.substr(virgula + 1, fecha - virgula - 1);
        }
        realceAtivo = 0;
        const int no = arvore.localizar(nome);
        if (no >= 0) arvore.definirMarcado(no, false);
    } else {
        // Nothing under the cursor: every hidden object comes back.
        for (const char* grupo : {"l", "c", "p", "pf", "cnj"}) {
            const int pai = arvore.localizar(grupo);
            if (pai < 0) continue;
            for (int no : arvore.filhos(pai)) {
                const std::string chave = arvore.chave(no);
                if (chave != "g" && chave != "t" && !arvore.marcado(no)) arvore.definirMarcado(no, true);
            }
        }
    }
    redesenhar();
}

void JanelaPrincipal::processarTeclaDeAtalho(const std::string& tecla) {
    std::string t = tecla;
    for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // "P", "L" and "A" offer the sketch tools of points, lines and arcs; the
    // placement keys belong to nesting.
    static const std::string comandos = "ALPMIDRF";
    if (t.size() != 1 || comandos.find(t[0]) == std::string::npos) return;
    if (t == "P" || t == "L" || t == "A") {
        mostrarMenuCroqui(estadoProprio, t[0]);
        return;
    }
    // The nesting edit: move, copy, delete, repeat, repeat after a cut.
    int32_t modo = static_cast<int32_t>(std::string("MIDRF").find(t[0]));
    encaixarPerfilDoBanco(estadoProprio, modo);
}

// ---------------------------------------------------------------- rectangle request

bool pedirRetangulo(InteracaoCroqui& interacao, Elemento& canto1, Elemento& canto2) {
    interacao.estadoFerramenta = 0;
    interacao.estadoRetangulo = 1;
    interacao.modoJanela = 1;
    // A wait that throws (the window going away, a failing step) must not
    // leave the sketch waiting for corners: its clicks would go on feeding a
    // request nobody reads. The drawing is left to the next redraw.
    struct Saida {
        InteracaoCroqui& interacao;
        bool limpa = false;
        ~Saida() {
            if (limpa) return;
            interacao.estadoRetangulo = 0;
            interacao.modoJanela = 0;
            cursorElementos[0].marca = 0;
            cursorElementos[0].tipo = 0;
        }
    } saida{interacao};
    bool dado = false;
    // The status bar says which corner the next click gives.
    const auto dica = [](const std::string& texto) {
        if (janelaPrincipalExiste()) janelaPrincipal().janela.definirTextoStatus(3, texto);
    };
    dica(obterMensagemGeral(CodigoMensagem{1500, 2}));
    plataforma::esperarModal("retangulo", "the first corner on the sketch", [&interacao] { return interacao.estadoRetangulo != 1; });
    if (interacao.estadoRetangulo == 2) dica(obterMensagemGeral(CodigoMensagem{1500, 3}));
    if (interacao.estadoRetangulo == 2 || interacao.estadoRetangulo == 0) {
        canto1 = interacao.cantoInicial;
        interacao.estadoFerramenta = 0;
        interacao.modoJanela = 1;
        if (interacao.estadoRetangulo == 2)
            plataforma::esperarModal("retangulo", "the second corner on the sketch",
                                     [&interacao] { return interacao.estadoRetangulo != 2; });
        if (interacao.estadoRetangulo == 0) {
            canto2 = interacao.cantoFinal;
            dado = true;
        }
    }
    interacao.estadoRetangulo = 0;
    interacao.modoJanela = 0;
    dica("");
    desenharElastico(false, 0, 0, 0, 0);
    if (janelaPrincipalExiste()) {
        plataforma::BarraFerramentas& barra = janelaPrincipal().tb(20);
        if (const int i = barra.indice("r1")) barra.definirValor(i, false);
    }
    cursorElementos[0].marca = 0;
    cursorElementos[0].tipo = 0;
    saida.limpa = true;
    return dado;
}

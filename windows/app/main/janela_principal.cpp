// The main window on the desktop: the one instance, its construction (every
// control's events routed to its members), the start-up hand-over and the
// drawing area that shows the sketch. The menus, the File menu, the display
// menu with the document tree and the manuals have files of their own.
#include "windows/app/main/janela_principal.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "kernel/geometry/diario_alteracoes.h"
#include "kernel/geometry/formatacao.h"
#include "language/interpretador.h"
#include "model/parametros_sistema.h"
#include "platform/widgets/vista_opengl.h"
#include "texts/erros.h"
#include "texts/texto.h"
#include "windows/app/main/ambiente.h"
#include "windows/app/main/info_elemento.h"
#include "windows/app/main/estado_janela.h"
#include "windows/app/main/tabela_comandos.h"
#include "windows/app/sketch/modificar_janela.h"
#include "windows/app/printing/folha_processo_janela.h"
#include "windows/app/printing/plano_montagem_janela.h"
#include "windows/app/simulation/simulacao_ogl.h"
#include "windows/editor/editor_programa.h"
#include "windows/editor/execucao_programa.h"
#include "windows/view/ferramentas_vista.h"
#include "windows/view/selecao.h"
#include "drawing/caneta.h"
#include "windows/view/cena_ogl.h"
#include "drawing/redesenho.h"
#include "drawing/transformacoes.h"
#include "drawing/zoom.h"
#include "language/leitura_valores.h"
#include "statements/display/arvore_documento.h"
#include "platform/widgets/superficie.h"

namespace {

constexpr const char* passouAbertura = "ja passou";

std::unique_ptr<JanelaPrincipal>& instancia() {
    static std::unique_ptr<JanelaPrincipal> janela;
    return janela;
}

}  // namespace

JanelaPrincipal& janelaPrincipal() {
    if (!instancia()) {
        // The window is built where an event first asks for it, with nothing
        // at hand: it takes the one window state here.
        instancia() = std::make_unique<JanelaPrincipal>(estadoJanela());
        arvoreDaJanela = &instancia()->estadoProprio.TreeView1;
    }
    return *instancia();
}
bool janelaPrincipalExiste() { return instancia() != nullptr; }

std::string conteudoGrade(const plataforma::Grade& grade) {
    std::string texto;
    for (int l = 0; l < grade.linhas(); ++l)
        for (int c = 0; c < grade.colunas(); ++c) texto += grade.texto(l, c) + '\t';
    return texto;
}

void esquecerRemovidosNaJanela(const Publicacao& publicacao) {
    if (!janelaPrincipalExiste()) return;
    if (std::none_of(publicacao.alteracoes.begin(), publicacao.alteracoes.end(),
                     [](const Alteracao& a) { return a.mudanca == Mudanca::removido; }))
        return;
    JanelaPrincipal& j = janelaPrincipal();
    // The tree's observer, registered first, has taken the removed nodes away.
    plataforma::Grade& grade = j.janela.grade();
    bool esquecido = false;
    if (!j.chaveNoMostrado.empty() && j.estadoProprio.TreeView1.localizar(j.chaveNoMostrado) < 0)
        esquecido = j.esquecerNoMostrado();
    if (!esquecerObjetoRemovidoNaGrade(grade) && !esquecido) return;
    j.janela.definirTextoStatus(1, "");
    j.navegado = {};
    j.janela.barraRolagem().definirVisivel(false);
}
bool JanelaPrincipal::esquecerNoMostrado() {
    plataforma::Grade& grade = janela.grade();
    bool esquecido = false;
    if (janela.textoStatus(1) == textoDoStatus) janela.definirTextoStatus(1, "");
    if (conteudoGrade(grade) == gradeDoNo) {
        grade.limpar();
        esquecido = true;
    }
    chaveNoMostrado.clear();
    textoDoStatus.clear();
    gradeDoNo.clear();
    return esquecido;
}

void destruirJanelaPrincipal() {
    // The sheet window draws on the sketch and keeps its menus from the
    // tables of this run: it goes with the main window.
    destruirJanelaFolhaProcesso();
    // The set-up plan window's captions are of this run's language too.
    destruirJanelaPlanoMontagem();
    if (!instancia()) return;
    arvoreDaJanela = nullptr;
    hospedeiroOGL = nullptr;
    estadoJanela().montarTreeView = nullptr;
    estadoJanela().aoMudarEstado = nullptr;
    estadoJanela().txtTeclado.aoFocar = nullptr;
    ligacaoComandos = LigacaoComandos{};
    // The sketch draws nowhere once its surface goes with the window.
    if (contextoDesenho().superficie && contextoDesenho().superficie == instancia()->j0(0)) contextoDesenho().superficie = nullptr;
    instancia()->janela.superficie().mostrarSuperficie(nullptr);
    instancia().reset();
}

void JanelaPrincipal::carregarBarrasFerramentas() {
    // The docked bars first, so that they take their places.
    janela.barra(0, plataforma::EncaixeBarra::esquerda);
    janela.barra(8, plataforma::EncaixeBarra::esquerda);
    janela.barra(20, plataforma::EncaixeBarra::topo);
    for (int32_t v : indicesBarras) {
        plataforma::BarraFerramentas& barra = janela.barra(v);
        barra.aoClicar = [this, v](int botao) { tbButtonClick(v, botao); };
        barra.aoSoltarMouse = [this](int botaoMouse) {
            if (botaoMouse == 2) esconderBarraAtual();
        };
    }
}

void JanelaPrincipal::prepararBarrasFerramentas() {
    carregarBarrasFerramentas();
    // Hover along the group bar switches the open group bar.
    janela.barra(0).aoPassar = [this](int botao) {
        if (botao < 0) {
            // The pointer left the group bar.
            abertaPorPassagem_ = 0;
            return;
        }
        if (botao == 0 || estadoProprio.barrAtual <= 0 || !tb(estadoProprio.barrAtual).visivel()) return;
        const std::string chave = tb(0).chave(botao);
        if (chave == "r10") return;
        const int32_t n = static_cast<int32_t>(lerValorAposNome(chave));
        if (n < 1 || !janela.existeBarra(n)) return;
        if (n != estadoProprio.barrAtual) {
            tb(estadoProprio.barrAtual).definirVisivel(false);
            barrasAReabrir.erase(estadoProprio.barrAtual);
            estadoProprio.barrAtual = n;
            abertaPorPassagem_ = n;
        }
        tb(n).definirVisivel(true);
        barrasAReabrir.insert(n);
    };
    janela.barra(20).definirVertical(false);
}

JanelaPrincipal::JanelaPrincipal(EstadoJanela& estadoDaJanela) : estadoProprio(estadoDaJanela), janela(estadoProprio.TreeView1) {
    janela.definirTitulo(tituloSistema);
    prepararBarrasFerramentas();

    janela.aoEscolherMenu = [this](int item) { menuEscolhido(item); };
    janela.aoAbrirMenu = [this](int) { abrirMenuTopo(); };
    janela.aoPedirFechar = [this] { fimClick(); };
    janela.aoRedimensionar = [this] { formResize(); };
    plataforma::SuperficieImagem& area = janela.superficie();
    area.aoRedimensionar = [this](int largura, int altura) { redimensionarEsboco(largura, altura); };
    area.aoMouse = [this](plataforma::SuperficieImagem::EventoMouse evento, int botao, int shift, double x,
                          double y) { mouseEsboco(evento, botao, shift, x, y); };
    area.aoRoda = [this](double passos, int, double x, double y) { rodaEsboco(passos, x, y); };
    area.aoTecla = [this](int codigo, int shift) { teclaAbaixoNoEsboco(codigo, shift); };
    area.aoCaractere = [this](int caractere) { caractereNoEsboco(caractere); };
    area.aoSoltarTecla = [this](int codigo, int shift) { teclaAcimaNoEsboco(codigo, shift); };
    // The 3D view: its picture from the scene, its mouse and keys here.
    plataforma::VistaOpenGL& ogl = janela.vistaOpenGL();
    hospedeiroOGL = &ogl;
    ogl.montarQuadro = [](int largura, int altura) { return quadroCenaOGL(largura, altura); };
    ogl.aoRedimensionar = [](int largura, int altura) {
        if (largura > 0 && altura > 0) aspectoControle3D = static_cast<double>(largura) / altura;
    };
    ogl.aoMouse = [this](plataforma::SuperficieImagem::EventoMouse evento, int botao, int shift, double x, double y) {
        if (evento == plataforma::SuperficieImagem::EventoMouse::pressionar) oglMouseDown(botao, shift, x, y);
        else if (evento == plataforma::SuperficieImagem::EventoMouse::mover) oglMouseMove(botao, shift, x, y);
    };
    ogl.aoRoda = [](double passos, int, double, double) { processarAtalhoOGL(passos > 0 ? "Z" : "X", 0); };
    ogl.aoCaractere = [this](int caractere) { caractereNoEsboco(caractere); };

    plataforma::VistaArvore& arvore = janela.arvore();
    arvore.aoMarcar = [this](int no) { treeNodeCheck(no); };
    arvore.aoClicar = [this](int no) { treeNodeClick(no); };
    arvore.aoClicarDireito = [this](int no) { treeNodeRightClick(no); };
    arvore.aoDuploClique = [this] { tratarDuploCliqueArvore(); };
    arvore.aoTecla = [this](int codigo, int, int caractere) {
        // "c" centres the view on the selected node's object.
        if (caractere == 'c' || caractere == 'C') {
            if (centrarVistaPorNome(estadoProprio.TreeView1.texto(estadoProprio.TreeView1.selecionado()))) redesenharEsboco();
            return true;
        }
        return treeKeyDown(codigo);
    };
    arvore.aoPressionarMouse = [this](int) {
        ultimoCliqueNoCroqui = false;
        esconderBarraAtual();
    };
    janela.caixaTeclado().aoTecla = [this](int codigo, int) { txtTecladoKeyDown(codigo); };
    janela.aoMouseBarraXY = [this](int indice, plataforma::SuperficieImagem::EventoMouse evento, int botaoMouse,
                                   int shift, double x, double y) {
        if (evento == plataforma::SuperficieImagem::EventoMouse::pressionar) stbXYMouseDown(indice, botaoMouse, shift, x, y);
        else if (evento == plataforma::SuperficieImagem::EventoMouse::mover) stbXYMouseMove(indice, botaoMouse, shift, x, y);
    };
    janela.aoPassarPainelDireito = [this] { picture1MouseMove(); };
    plataforma::Grade& grade = janela.grade();
    grade.aoClicar = [this](int linha, int coluna) { infoGridClick(linha, coluna); };
    grade.aoPressionarMouse = [this] { esconderBarraAtual(); };
    grade.aoMoverMouse = [this] { ultimoCliqueNoCroqui = false; };
    grade.aoTecla = [](int codigo, int) {
        if (codigo == 112) abrirManual(1, "");
    };
    plataforma::BarraRolagem& navegador = janela.barraRolagem();
    navegador.aoMudar = [this] { mudarNavegador(); };
    navegador.aoTecla = [this](int codigo, int) { teclaAbaixoNoNavegador(codigo); };
    navegador.aoCaractere = [this](int caractere) { caractereNoNavegador(caractere); };
    janela.botaoListar().aoClicar = [this] { listarClick(); };
    janela.botaoOk().aoClicar = [this] { ok1Click(); };
    // The modify palette takes its own keys while it has the focus: undo
    // and redo leave it open, "c" or Esc and letting Ctrl go close it, and
    // a right press on it closes it.
    plataforma::BarraFerramentas& paleta = janela.barra(10);
    paleta.aoSoltarMouse = nullptr;
    paleta.aoPressionarMouse = [this](int botaoMouse) {
        if (botaoMouse == 2) alternarBarraModificar();
    };
    paleta.aoTecla = [this](int codigo, int shift) { teclaPaleta(codigo, shift); };
    paleta.aoCaractere = [this](int caractere) {
        if (caractere == 'c' || caractere == 'C' || caractere == 27) alternarBarraModificar();
    };
    paleta.aoSoltarTecla = [this](int codigo, int) {
        if (codigo == 17) alternarBarraModificar();
    };

    // The new-session reset: the tree rebuilt, the information grid cleared
    // and the browser hidden, since the objects they named are gone.
    estadoProprio.montarTreeView = [this] {
        montarTreeView();
        navegado = {};
        janela.grade().limpar();
        janela.barraRolagem().definirVisivel(false);
    };
    estadoProprio.aoMudarEstado = [this](int32_t estado) { janela.definirEstado(estado); };
    // After a statement or a run the typing goes on in the keyboard box.
    estadoProprio.txtTeclado.aoFocar = [this] { janela.caixaTeclado().darFoco(); };
    ligarTabelaComandos();
}

// ---------------------------------------------------------------- start-up

void JanelaPrincipal::prepararSuperficie() {
    // The sketch draws on the drawing area from here on.
    prepararSuperficieEsboco(janela.superficie().largura(), janela.superficie().altura());
    contextoDesenho().superficie = superficieEsboco_.get();
}

void JanelaPrincipal::definirCorFundoDesenho() {
    contextoDesenho().modoCaneta = plataforma::modoCopiar;
    contextoDesenho().estiloCaneta = 0;
    contextoDesenho().larguraCaneta = 1;
    contextoDesenho().corCaneta = parametrosSistema.coresSistema[1];
    janela.superficie().definirCorFundo(parametrosSistema.coresSistema[0]);
}

void JanelaPrincipal::prepararVisual(const std::string& linhaComando) {
    definirCorFundoDesenho();
    atualizarTitulo();
    arquivoLinhaComando = linhaComando;
    // The snap bar shows only while a pick waits, in the group bar's place.
    for (int32_t v : indicesBarras) tb(v).definirVisivel(v == 0 || v == 20);
    // The information grid: a fifth of the panel for the names, the rest for
    // the values.
    plataforma::Grade& grade = janela.grade();
    grade.definirLarguraColuna(0, 50);
    grade.definirLarguraColuna(1, 150);
    grade.definirLarguraColuna(2, 50);
    // The File menu lists the recent programs the settings file keeps from
    // the first moment, not only after the first Open stores one.
    atualizarMenuArquivosRecentes();
    atualizarMenuRecentes();
}

void JanelaPrincipal::entregarInicio() {
    if (!tagAbertura.empty()) return;
    janela.mostrar(true);
    formResize();
    if (!arquivoLinhaComando.empty()) {
        std::string nome = arquivoLinhaComando;
        // A quoted name (a path with blanks) loses its first and last character.
        if (nome.size() >= 2 && nome.front() == '"') nome = nome.substr(1, nome.size() - 2);
        if (editorPrograma().abrirArquivo(nome) == 0 && editorPrograma().recemAberto) {
            arquivoLinhaComando.clear();
            executarDoEditor(false);
        }
    } else {
        arquivoClick("r1");
    }
    tagAbertura = passouAbertura;
    atualizarAposComando();
}

// ---------------------------------------------------------------- drawing area

void JanelaPrincipal::redesenharEsboco() {
    plataforma::SuperficieImagem& area = janela.superficie();
    area.definirCorFundo(parametrosSistema.coresSistema[0]);
    prepararSuperficieEsboco(area.largura(), area.altura());
    if (!contextoDesenho().superficie) contextoDesenho().superficie = superficieEsboco_.get();
    redesenhar();
    janela.arvore().atualizar();
}

bool JanelaPrincipal::prepararSuperficieEsboco(int largura, int altura) {
    // A surface is never empty, so that the view always has proportions.
    largura = std::max(largura, 1);
    altura = std::max(altura, 1);
    if (superficieEsboco_ && superficieEsboco_->largura() == largura && superficieEsboco_->altura() == altura)
        return false;
    auto nova = std::make_unique<plataforma::SuperficieRaster>(largura, altura);
    // The new surface takes the old one's place, also as the surface drawn
    // on, unless another window is drawing elsewhere just now.
    if (!contextoDesenho().superficie || contextoDesenho().superficie == superficieEsboco_.get()) contextoDesenho().superficie = nova.get();
    janela.superficie().mostrarSuperficie(nova.get());
    superficieEsboco_ = std::move(nova);
    return true;
}

void JanelaPrincipal::redimensionarEsboco(int largura, int altura) {
    if (!prepararSuperficieEsboco(largura, altura)) return;
    if (contextoDesenho().superficie == superficieEsboco_.get()) redesenhar();
}

plataforma::SuperficieRaster& JanelaPrincipal::ajustarEsbocoAoPapel(double largura, double altura, int& direita,
                                                                  int& topo) {
    plataforma::SuperficieImagem& area = janela.superficie();
    if (alturaAntesPapel_ <= 0) {
        larguraAntesPapel_ = std::max(area.largura(), 1);
        alturaAntesPapel_ = std::max(area.altura(), 1);
        arvoreAntesPapel_ = janela.painelDireitoVisivel();
    }
    const double lado = alturaAntesPapel_;
    int l = alturaAntesPapel_, a = alturaAntesPapel_;
    if (altura > largura)
        l = static_cast<int>(std::lround(lado * largura / altura));
    else if (largura > 0)
        a = static_cast<int>(std::lround(lado * altura / largura));
    l = std::max(l, 1);
    a = std::max(a, 1);
    area.definirTamanhoFixo(l, a);
    prepararSuperficieEsboco(l, a);
    // The page stands alone beside the print window: the tree would only
    // hide part of it. Hidden once the area's size is fixed, so the room it
    // leaves does not resize the page.
    mostrarTree(PainelArvore::esconder);
    area.origemNaTela(direita, topo);
    direita += l;
    return *superficieEsboco_;
}

void JanelaPrincipal::soltarEsbocoDoPapel() {
    if (alturaAntesPapel_ <= 0) return;
    janela.superficie().soltarTamanho(larguraAntesPapel_, alturaAntesPapel_);
    prepararSuperficieEsboco(larguraAntesPapel_, alturaAntesPapel_);
    larguraAntesPapel_ = alturaAntesPapel_ = 0;
    mostrarTree(arvoreAntesPapel_ ? PainelArvore::mostrar : PainelArvore::esconder);
}

void JanelaPrincipal::mouseEsboco(plataforma::SuperficieImagem::EventoMouse evento, int botao, int shift, double x,
                                double y) {
    using Evento = plataforma::SuperficieImagem::EventoMouse;
    if (contextoDesenho().superficie != superficieEsboco_.get() || !contextoDesenho().superficie) return;
    switch (evento) {
        case Evento::pressionar: pressionarNoEsboco(botao, shift, x, y); break;
        case Evento::mover: moverNoEsboco(botao, shift, x, y); break;
        case Evento::soltar:
            // The release of a double click's second press makes no click.
            if (soltarDuploClique_) soltarDuploClique_ = false;
            else soltarNoEsboco(botao, shift, x, y);
            break;
        case Evento::duploClique:
            // The window system gives a double click in place of its second
            // press: a pick still waiting takes it as a press; then the
            // double click itself.
            if (estadoProprio.selecao.selecaoEmCurso && estadoProprio.interacao.estadoSelecao == -1) pressionarNoEsboco(botao, shift, x, y);
            duploCliqueNoEsboco();
            soltarDuploClique_ = true;
            break;
    }
}

void JanelaPrincipal::rodaEsboco(double passos, double x, double y) {
    if (contextoDesenho().superficie != superficieEsboco_.get() || !contextoDesenho().superficie || linhaCorrente.executandoPrograma)
        return;
    // Each notch away from the user shows the drawing a quarter larger.
    ampliarNoPixel(std::pow(0.8, passos), x, y);
    redesenhar();
}

void JanelaPrincipal::atualizarAposComando() {
    janela.arvore().atualizar();
    atualizarTitulo();
    atualizarMenuRecentes();
}

// ---------------------------------------------------------------- small status bars and panel focus

void JanelaPrincipal::stbXYMouseDown(int, int, int, double x, double y) {
    xv = static_cast<float>(x);
    yv = static_cast<float>(y);
}

void JanelaPrincipal::stbXYMouseMove(int indice, int botaoMouse, int, double x, double y) {
    if (botaoMouse != 1 || indice < 0 || indice > 1) return;
    const int esquerda = janela.esquerdaBarraXY(indice), topo = janela.topoBarraXY(indice);
    janela.moverBarraXY(indice, esquerda + static_cast<int>(std::lround(x - xv)),
                        topo + static_cast<int>(std::lround(y - yv)));
    if (indice != 0) return;
    // Bar 1 takes the offset bar 0 really took (the area's edge may stop
    // bar 0), so the pair never drifts apart.
    const int dx = janela.esquerdaBarraXY(0) - esquerda, dy = janela.topoBarraXY(0) - topo;
    janela.moverBarraXY(1, janela.esquerdaBarraXY(1) + dx, janela.topoBarraXY(1) + dy);
}

void JanelaPrincipal::picture1MouseMove() { janela.darFocoPainelDireito(); }

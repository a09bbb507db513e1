// The interactive nesting: the nesting edit on the parts of the drawing, the
// fill of the sheet, the placement of a nesting-bank part and the keys that
// move, turn and push the part hanging on the cursor.
#include "windows/app/banks/encaixe_interativo.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "kernel/geometry/elementos.h"
#include "kernel/geometry/formatacao.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "kernel/profiles/perfis.h"
#include "kernel/profiles/transformacoes.h"
#include "language/expressoes.h"
#include "language/funcoes_formula.h"
#include "language/interpretador.h"
#include "language/linha.h"
#include "language/utilitarios_linha.h"
#include "model/angulos.h"
#include "model/documento.h"
#include "model/linha_corrente.h"
#include "model/parametros_sistema.h"
#include "model/selecao.h"
#include "model/vistas.h"
#include "platform/widgets/aplicacao.h"
#include "platform/widgets/cursor.h"
#include "windows/app/banks/teclado_encaixe.h"
#include "platform/widgets/teclado.h"
#include "statements/geometry/entrada_pontos.h"
#include "statements/nesting/aplicacao.h"
#include "statements/nesting/banco_perfis.h"
#include "statements/nesting/colisoes.h"
#include "statements/nesting/colocacao_interativa.h"
#include "statements/nesting/perfil_catalogado.h"
#include "statements/nesting/repeticao.h"
#include "statements/technology/estado_cl.h"
#include "texts/codigo_mensagem.h"
#include "texts/erros.h"
#include "texts/listas.h"
#include "texts/texto.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "windows/app/banks/figuras_teclado_encaixe.h"
#include "windows/app/banks/informacao_encaixe_janela.h"
#include "windows/app/banks/visualizador_banco.h"
#include "windows/app/dialogs/dialogo_parametros.h"
#include "windows/app/dialogs/dialogos_valores.h"
#include "windows/app/main/janela_principal.h"
#include "windows/app/main/selecao_janela.h"
#include "windows/app/main/selecao_lista.h"
#include "windows/app/technology/dialogos_tecnologia.h"
#include "windows/editor/execucao_programa.h"
#include "windows/editor/texto_programa.h"
#include "windows/view/ferramentas_vista.h"
#include "drawing/caneta.h"
#include "drawing/redesenho.h"
#include "windows/view/selecao.h"
#include "windows/view/temporarios.h"
#include "language/leitura_valores.h"
#include "windows/app/main/estado_janela.h"

namespace {

constexpr CodigoMensagem mensagemNestingAtivo{947};
constexpr CodigoMensagem mensagemTotalColocado{2204};
constexpr CodigoMensagem mensagemCopiasEmFalta{2204, 6};
constexpr CodigoMensagem mensagemExcedeTotal{2205};
constexpr CodigoMensagem mensagemMesmoPasso{2207};
constexpr ModoLinha modoGravar = ModoLinha::gravarComando;
constexpr double naoLido = 999999;

// The nesting edit runs (a second one is refused).
bool encaixeOcupado = false;
// The key pad may be used (a nesting asks for a position).
bool tecladoHabilitado = false;
// A loop of a key (push or turn until contact) runs; any key stops it.
bool lacoTeclaAtivo = false;
// The handler of a key runs.
bool encaixeTeclaAtiva = false;
// The last arrow key handled.
int32_t ultimaTeclaSeta = 0;
// Where the part's reference point is.
double xAtual = 0, yAtual = 0;

// The nesting edit runs: while its collision control is on, its positions
// are refused over a forbidden crossing too (with the control off a part
// goes wherever it is put, as the control's switch says).
bool vigiarCruzamentos = false;
bool cruzamentosVigiados() { return vigiarCruzamentos && controleColisaoEncaixe; }

// The profile hanging on the cursor against the stored profiles: the
// pointer says whether it may be put down there (Shift lets it cross).
bool testarCruzamentoCursor(const InteracaoCroqui& interacao) {
    cruzamentoVedado = 0;
    if (copiaMovelAtiva == 0 || perfilEmMovimento.elementosAtivos < 1) return false;
    if (testarPerfilCruzaPerfis(perfilEmMovimento) == 0) {
        plataforma::definirCursor(plataforma::Cursor::lapis);
        return false;
    }
    const bool shift = (interacao.teclasModificadoras & 1) != 0;
    if (!shift) cruzamentoVedado = -1;
    plataforma::definirCursor(shift ? plataforma::Cursor::lapis : plataforma::Cursor::vedado);
    return true;
}

JanelaPrincipal* principal() { return janelaPrincipalExiste() ? &janelaPrincipal() : nullptr; }

// The document tree's view shows the objects stored since it last showed
// it: a placement made while a nesting window waits is there at once, not
// only at the next pick.
void mostrarArvoreAtual() {
    if (JanelaPrincipal* j = principal()) j->janela.arvore().atualizarSeMudou();
}

void textoStatus(int painel, const std::string& texto) {
    if (JanelaPrincipal* j = principal()) j->janela.definirTextoStatus(painel, texto);
}

// Button "r30" of the snap bar (the candidates' list) released and disabled
// while the nesting runs, enabled again afterwards.
void botaoListaCandidatos(bool habilitado) {
    JanelaPrincipal* j = principal();
    if (!j) return;
    plataforma::BarraFerramentas& barra = j->tb(8);
    if (const int i = barra.indice("r30")) {
        if (!habilitado) barra.definirValor(i, false);
        barra.definirHabilitado(i, habilitado);
    }
}

// The angular and linear steps of the keys, from the settings when not set.
void lerPassosAplicacao(bool angulo) {
    EstadoAplicacao& e = estadoAplicacao;
    if (angulo && e.passoAnguloAplicacao == naoLido) e.passoAnguloAplicacao = parametrosSistema.passoAngular / 180 * piSistema;
    if (e.passoXAplicacao == 0) e.passoXAplicacao = parametrosSistema.passoGradeX;
    if (e.passoYAplicacao == 0) e.passoYAplicacao = parametrosSistema.passoGradeY;
}

// The sheet's outline `i` (0 the outline, 1 the margin inside it), else the
// outline, else none.
const Perfil* contornoChapa(int32_t i) {
    const EstadoCorte& c = estadoCorte;
    if (c.contornosChapaEmUso < 1 || c.contornosChapa.empty()) return nullptr;
    const int32_t n = std::min<int32_t>(c.contornosChapaEmUso, static_cast<int32_t>(c.contornosChapa.size()));
    return &c.contornosChapa[static_cast<size_t>(i < n ? i : 0)];
}

// The part being nested hangs on the cursor at its current place.
void comecarArrasto(const InteracaoCroqui& interacao) {
    copiaMovelAtiva = 1;
    arrastarPecaEncaixe(interacao, xAtual, yAtual);
}

// The pick of a position with the part on the cursor: 1 and the point, or
// -1 when cancelled.
int32_t pedirPosicao(EstadoJanela& estado, int32_t mascara, double& x, double& y, std::string& texto) {
    int32_t tipos = mascara;
    copiaMovelAtiva = 1;
    int32_t r = 0;
    for (;;) {
        r = pedirSelecao(estado, tipos, ModoPrevia::perfilArrastado);
        if (r < 0 || referenciaSelecionada.empty() || !cruzamentosVigiados()) break;
        // Shift not held over a forbidden crossing: asked again. The keys
        // are those held when the pick was given.
        estado.interacao.teclasModificadoras = estado.interacao.teclasDoClique;
        arrastarPecaEncaixe(estado.interacao, elementoAtual.x, elementoAtual.y);
        if (cruzamentoVedado == 0) break;
        referenciaSelecionada.clear();
    }
    if (r < 0 || referenciaSelecionada.empty()) return -1;
    texto = referenciaSelecionada;
    x = elementoAtual.x;
    y = elementoAtual.y;
    referenciaSelecionada.clear();
    return 1;
}

// The names of the profiles of a list ("PF3, PF4" -> "PF3,PF4").
std::string semEspacos(std::string texto) {
    removerEspacos(texto);
    return texto;
}

// The part hanging on the cursor built from the listed profiles, about
// their centre, for the mode `modo`.
void prepararPecaDaLista(const std::string& lista, int32_t modo) {
    const std::string centro = calcularCentroDaLista(lista);
    listaPerfisEncaixe = semEspacos(lista);
    modoMoverAplicar = modo;
    estadoAplicacao.modoMoverAplicar = modo;
    prepararGeometriaAplicada(palavraChave(kw::NEST) + "," + centro + "," + palavraChave(kw::NEST_SCA) + "1," + lista);
    // The part starts where the listed profiles stand.
    Elemento c;
    std::string copia = centro;
    if (avaliarFuncaoGeometrica(copia, true, c, false) == 0) {
        xAtual = c.x;
        yAtual = c.y;
    }
}

// The end of a nesting edit: everything it set is put back.
void terminarEncaixe() {
    textoStatus(4, "");
    encaixeOcupado = false;
    vigiarCruzamentos = false;
    cruzamentoVedado = 0;
    encaixeInterativoAtivo = false;
    habilitarTecladoEncaixe(false);
    copiaMovelAtiva = 0;
    perfilEmMovimento = Perfil{};
    pecaEncaixeAtual = GeometriaPeca{};
    listaPerfisEncaixe.clear();
    redesenhar();
    mostrarArvoreAtual();
    plataforma::processarEventos();
    botaoListaCandidatos(true);
    plataforma::definirCursor(plataforma::Cursor::lapis);
}

// A catalogued profile cut and moved above the sheet: the objects it made
// ("PF12,PF13"), or "" when it was cancelled or failed.
std::string cortarCatalogadoParaRepetir(EstadoJanela& estado) {
    if (!linhaCorrente.executandoPrograma && !interpretador.separadorGravado)
        executarLinha("'" + std::string(19, '-'), ModoLinha::gravar);
    const std::string instrucao = cortarPerfilCatalogado(estado);
    if (instrucao.empty()) return {};
    resultadoPerfilCatalogado.clear();
    if (executarLinha(instrucao, modoGravar) != 0) return {};
    const std::string criados = resultadoPerfilCatalogado;
    resultadoPerfilCatalogado.clear();
    const std::string pf = palavraChave(kw::ELEM_PF);
    const size_t p = criados.find("," + pf);
    if (p == std::string::npos) return {};
    const int32_t n = static_cast<int32_t>(lerValorAposNome(criados.substr(p + 1)));
    const Documento& d = documentoAtual;
    if (n < 1 || n > d.maiorNumeroPerfil || static_cast<size_t>(n) >= d.tabelaPerfis.size()) return {};
    Perfil perfil = std::as_const(d.tabelaPerfis)[static_cast<size_t>(n)];
    calcularCaixaPerfil(perfil);
    double altura = 0;
    if (const Perfil* chapa = contornoChapa(0)) altura = chapa->yMax - chapa->yMin;
    const std::string linha = palavraChave(kw::NEST) + ",(0,0),(" + formatarNumero(-perfil.xMin, "...3..") + "," +
                              formatarNumero(altura * 1.1 - perfil.yMin, "...3..") + ")" + criados + "," +
                              palavraChave(kw::CANC);
    if (executarLinha(linha, modoGravar) != 0) return {};
    visualizadorBanco().criarPecas();
    redesenhar();
    plataforma::processarEventos();
    // Less the angle item: the profiles alone.
    const size_t virgula = criados.find(',', 1);
    return virgula == std::string::npos ? std::string() : criados.substr(virgula + 1);
}

// The collision point as a plain square in its own colour, over whatever
// pen the drag left, on the drawing itself (a refresh keeps it; the next
// redraw takes it away); the pen comes back afterwards.
void marcarPontoColisao() {
    plataforma::Superficie* s = contextoDesenho().superficie;
    if (!s) return;
    ContextoDesenho& c = contextoDesenho();
    {
        const Restauracao modo(c.modoCaneta), cor(c.corCaneta), estilo(c.estiloCaneta), largura(c.larguraCaneta);
        const bool redesenhoAntes = s->autoRedraw();
        s->definirAutoRedraw(true);
        c.modoCaneta = plataforma::modoCopiar;
        c.estiloCaneta = 0;
        c.larguraCaneta = 1;
        desenharElementoNaVista(pontoColisao, corPontoColisao);
        s->definirAutoRedraw(redesenhoAntes);
    }
    aplicarCaneta();
    atualizarTela();
}

// True when a part of the part text has no copy left while the part on the
// cursor reaches into the sheet's frame (the placements of a mode other than
// move then stop). Where it does, the point found there is marked on the
// sketch, in every mode, and stays until the next redraw.
bool totalAtingido(const std::string& parte, int32_t modo) {
    std::vector<std::string> itens;
    std::string separadores;
    const int32_t ultimo = separarPartesLinha(parte, itens, separadores);
    const Documento& d = documentoAtual;
    const GeometriaPeca chapa = geometriaDaChapa();
    for (int32_t k = 0; k <= ultimo && k < static_cast<int32_t>(itens.size()); ++k) {
        const int32_t u = static_cast<int32_t>(lerValorAposNome(aparar(itens[static_cast<size_t>(k)])));
        if (u < 1 || u > d.maiorNumeroPerfil || static_cast<size_t>(u) >= d.tabelaPerfis.size()) continue;
        const bool contato = testarColisaoPecas(pecaEncaixeAtual, chapa) != 0;
        if (contato) marcarPontoColisao();
        const int32_t peca = static_cast<int32_t>(d.tabelaPerfis[static_cast<size_t>(u)].ordem);
        if (contato && peca != 0 && modo != 0 && !testarPecaDisponivel(peca)) return true;
    }
    return false;
}

}  // namespace

namespace {

// ---------------------------------------------------------------- key pad

// The pad's keys: index, place (twips) and the key code sent (0 none).
struct TeclaPad {
    int indice, esquerda, topo, codigo;
    const char* legenda;
};
constexpr TeclaPad teclasPad[] = {
    {0, 0, 0, 36, "\u21B6"},      {1, 420, 0, 38, "\u2191"},    {2, 840, 0, 33, "\u21B7"},
    {9, 1260, 0, 45, "Ins"},       {3, 0, 420, 37, "\u2190"},    {4, 420, 420, 12, "90"},
    {5, 840, 420, 39, "\u2192"},  {12, 1260, 420, 0, "?"},      {6, 0, 840, 35, "\u2194"},
    {7, 420, 840, 40, "\u2193"},  {8, 840, 840, 34, "\u2195"},  {14, 1260, 840, 82, "R"},
    {13, 0, 1260, 0, "ESC"},       {11, 840, 1260, 0, "\u2298"}, {10, 1260, 1260, 0, "\u2713"},
};
constexpr int larguraEstreita = 1755, larguraLarga = 6000;
constexpr int teclaColisao = 11;

// A movement key is held: its steps repeat while this stays set.
bool teclaSegura = false;
// Where the pointer was when the pad opened (it goes back there when the pad
// closes) and when the last key was pressed (back there after the key).
plataforma::PontoTela ponteiroAoAbrir, ponteiroAoPressionar;
bool ponteiroGuardado = false;
// The point of the ESC key the pointer is put on when the pad opens.
constexpr int xPonteiroEsc = 35, yPonteiroEsc = 10;

int codigoDaTecla(int indice) {
    for (const TeclaPad& t : teclasPad)
        if (t.indice == indice) return t.codigo;
    return 0;
}

void pressionarTeclaPad(EstadoJanela& estado, int i, int botao, int shift);

JanelaTecladoEncaixe& padEncaixe() {
    static JanelaTecladoEncaixe* pad = [] {
        auto* p = new JanelaTecladoEncaixe(15);
        p->definirLegendaJanela(obterMensagemGeral(0));
        for (const TeclaPad& t : teclasPad) {
            p->definirTecla(t.indice, t.esquerda, t.topo, t.indice == 13 ? 840 : 420, 420, t.legenda);
            const plataforma::Bitmap figura = figuraTeclaEncaixe(t.indice);
            if (!figura.pixels.empty()) p->definirImagemTecla(t.indice, figura);
        }
        p->definirLargura(larguraEstreita);
        p->aoAtivar = [p] {
            // The pointer waits on ESC while the pad shows.
            ponteiroAoAbrir = plataforma::posicaoPonteiroTela();
            ponteiroGuardado = true;
            plataforma::definirPosicaoPonteiroTela(p->pontoDaTecla(13, xPonteiroEsc, yPonteiroEsc));
            plataforma::definirCursor(plataforma::Cursor::lapis);
            for (int i = 0; i <= 14; ++i) p->definirDica(i, obterMensagemGeral(2000 + i));
            p->definirAjuda(1680, 0, 4215, 1665, obterMensagemGeral(2300));
            p->definirLargura(p->largura());
        };
        // The pad gone, the pointer is back where it was and shows the search
        // pointer: the nesting waits for a pick on the sketch again.
        p->aoDesativar = [] {
            plataforma::definirCursor(plataforma::Cursor::cruz);
            if (!ponteiroGuardado) return;
            ponteiroGuardado = false;
            plataforma::definirPosicaoPonteiroTela(ponteiroAoAbrir);
        };
        // A press on the pad, a window built on first use: nothing hands it the one state.
        p->aoPressionar = [](int i, int botao, int shift, int, int) {
            pressionarTeclaPad(estadoJanela(), i, botao, shift);
        };
        p->aoSoltar = [p](int) {
            teclaSegura = false;
            for (int i = 0; i < p->quantidade(); ++i)
                if (i != teclaColisao) p->definirValor(i, false);
            plataforma::processarEventos();
        };
        p->aoTecla = [](int, int, int shift) {
            if (shift == 2) flipTecladoEncaixe();
        };
        return p;
    }();
    return *pad;
}

// Places the copy at (x, y); false when its statement was refused. The
// statement says why (its place blocked, the file not written): a second box
// here would only say it again, or wrongly, so the total is named only when
// the refusal went without a word.
bool colocarOuDizerPorQue(double x, double y) {
    const uint64_t erros = errosReportados;
    if (executarColocacaoPeca(x, y) == 0) return true;
    if (errosReportados == erros) reportarErro(mensagemExcedeTotal, "", "", "", true);
    return false;
}

// Places the part where the keys left it (keys 10 and 14).
void colocarPelaTeclado() {
    descarregarFilaLinhas();
    EstadoAplicacao& e = estadoAplicacao;
    e.palavraAplicacao = palavraChave(kw::APL);
    const double x = pecaEncaixeAtual.x, y = pecaEncaixeAtual.y;
    e.posicaoAplicacao = "(" + formatarComprimento(x) + "," + formatarCoordenadaY(y) + ")";
    pecaCompletada.clear();
    if (!colocarOuDizerPorQue(x, y)) {
        flipTecladoEncaixe();
        return;
    }
    redesenhar();
    mostrarArvoreAtual();
    if (!pecaCompletada.empty()) {
        reportarErro(mensagemTotalColocado, "", "", "", true);
        flipTecladoEncaixe();
    }
}

void pressionarTeclaPad(EstadoJanela& estado, int i, int botao, int shift) {
    if (botao != 1) return;
    JanelaTecladoEncaixe& p = padEncaixe();
    ponteiroAoPressionar = plataforma::posicaoPonteiroTela();
    int codigo = 0;
    if ((i >= 0 && i <= 9) || i > 14) {
        codigo = codigoDaTecla(i);
    } else if (i == teclaColisao) {
        // The click is about to turn the box over: the test follows it.
        controleColisaoEncaixe = !p.valor(teclaColisao);
        if (JanelaPrincipal* j = principal()) {
            plataforma::BarraFerramentas& barra = j->tb(20);
            if (const int b = barra.indice("r20")) barra.definirValor(b, controleColisaoEncaixe);
        }
    } else if (i == 12) {
        p.definirLargura(p.largura() >= larguraLarga ? larguraEstreita : larguraLarga);
    } else if (i == 13) {
        plataforma::processarEventos();
        estado.interacao.estadoSelecao = 2;
        teclaSegura = false;
        flipTecladoEncaixe();
        return;
    } else if (i == 14) {
        encaixarPecasInterativo(estado, 82, 3);
        colocarPelaTeclado();
        return;
    } else if (i == 10) {
        colocarPelaTeclado();
        return;
    }
    teclaSegura = true;
    if (p.valor(teclaColisao)) {
        encaixarPecasInterativo(estado, codigo, 3);
    } else {
        encaixarPecasInterativo(estado, codigo, 0);
        // A movement key held repeats its step, counted in event pumps.
        if (i >= 0 && i <= 8 && shift < 2) {
            for (int k = 0; k < 25001 && teclaSegura; ++k) plataforma::processarEventos();
            while (teclaSegura) {
                for (int k = 0; k < 10001 && teclaSegura; ++k) plataforma::processarEventos();
                if (teclaSegura) encaixarPecasInterativo(estado, codigo, 0);
            }
        }
    }
    plataforma::definirPosicaoPonteiroTela(ponteiroAoPressionar);
    p.definirValor(9, false);
}

}  // namespace

double xPecaEncaixe() { return xAtual; }
double yPecaEncaixe() { return yAtual; }

void habilitarTecladoEncaixe(bool habilitado) {
    tecladoHabilitado = habilitado;
    // A pad shown when its nesting ends goes with it.
    if (!habilitado && padEncaixe().aberta()) padEncaixe().ocultar();
}
bool tecladoEncaixeHabilitado() { return tecladoHabilitado; }

void flipTecladoEncaixe() {
    if (!tecladoHabilitado) return;
    JanelaTecladoEncaixe& p = padEncaixe();
    if (p.aberta()) {
        p.ocultar();
        return;
    }
    p.posicionar({0, 0});
    p.mostrarModal();
}

JanelaTecladoEncaixe& tecladoEncaixe() { return padEncaixe(); }

void definirControleColisao(bool ligado) {
    controleColisaoEncaixe = ligado;
    padEncaixe().definirValor(teclaColisao, ligado);
    if (JanelaPrincipal* j = principal()) {
        plataforma::BarraFerramentas& barra = j->tb(20);
        if (const int i = barra.indice("r20")) barra.definirValor(i, ligado);
    }
}

int32_t cruzamentoVedado = 0;

int32_t arrastarPecaEncaixe(const InteracaoCroqui& interacao, double x, double y) {
    xAtual = x;
    yAtual = y;
    if (!encaixeInterativoAtivo) {
        moverCopiaMovel(x, y);
        return testarCruzamentoCursor(interacao) ? -1 : 0;
    }
    deslocarPecaEncaixe(pecaEncaixeAtual, x, y);
    const int32_t c = testarColisaoEncaixe(false);
    // The profile follows the part; the outline the collision test sees is
    // what is shown.
    moverCopiaMovel(x, y, false);
    desenharContornoPecaEncaixe();
    if (cruzamentosVigiados()) testarCruzamentoCursor(interacao);
    else cruzamentoVedado = 0;
    if (c != 0 || cruzamentoVedado != 0) plataforma::definirCursor(plataforma::Cursor::vedado);
    else plataforma::definirCursor(plataforma::Cursor::lapis);
    return c;
}

int32_t pedirPosicaoComPerfil(EstadoJanela& estado, int32_t& tipos, const std::string& proprios) {
    // The test reads the nesting's list of the part's own profiles: it is
    // lent to this pick and given back.
    const std::string listaAntes = listaPerfisEncaixe;
    const int32_t modoAntes = modoMoverAplicar;
    listaPerfisEncaixe = proprios;
    modoMoverAplicar = proprios.empty() ? 1 : 0;
    int32_t r = 0;
    for (;;) {
        int32_t t = tipos;
        r = pedirSelecao(estado, t, ModoPrevia::perfilArrastado);
        if (r < 0 || referenciaSelecionada.empty()) break;
        // The profile put where the click fell, with the click's Shift.
        estado.interacao.teclasModificadoras = estado.interacao.teclasDoClique;
        arrastarPecaEncaixe(estado.interacao, elementoAtual.x, elementoAtual.y);
        if (cruzamentoVedado == 0) break;
        referenciaSelecionada.clear();
    }
    cruzamentoVedado = 0;
    listaPerfisEncaixe = listaAntes;
    modoMoverAplicar = modoAntes;
    return r;
}

void encaixarPecasInterativo(EstadoJanela& estado, int32_t codigo, int32_t shift) {
    // Any key stops a loop of an earlier key.
    if (lacoTeclaAtivo) {
        lacoTeclaAtivo = false;
        return;
    }
    JanelaPrincipal* j = principal();
    if (!j) return;
    encaixeTeclaAtiva = true;
    EstadoAplicacao& e = estadoAplicacao;
    lerPassosAplicacao(true);
    const Vista& v = vistaEmUso();
    const plataforma::SuperficieImagem& area = j->janela.superficie();
    const double meiaAltura = v.altura / 2.0;
    const double meiaLargura = area.altura() > 0 ? v.altura * (static_cast<double>(area.largura()) / area.altura()) / 2
                                                 : meiaAltura;
    const double xMin = v.centroX - meiaLargura, xMax = v.centroX + meiaLargura;
    const double yMin = v.centroY - meiaAltura, yMax = v.centroY + meiaAltura;
    if (encaixeInterativoAtivo) {
        xAtual = pecaEncaixeAtual.x;
        yAtual = pecaEncaixeAtual.y;
    }
    double x = xAtual, y = yAtual;
    const auto reconstruir = [&] {
        apagarTemporarios();
        atualizarPecaEncaixe();
    };
    const auto confirmar = [&] {
        Elemento ponto = criarPontoXY(x, y);
        ponto.nome = formatarPontoDoElemento(ponto);
        estado.selecao.elementosEscolhidos.assign(1, ponto);
        elementoAtual = ponto;
        referenciaSelecionada = ponto.nome;
        estado.interacao.estadoSelecao = 0;
    };
    switch (codigo) {
        case 37: case 38: case 39: case 40: {
            ultimaTeclaSeta = codigo;
            const auto passo = [&](double d, double sx, double sy) {
                switch (codigo) {
                    case 37: if (x > xMin) { x -= d * sx; return true; } return false;
                    case 38: if (y < yMax) { y += d * sy; return true; } return false;
                    case 39: if (x < xMax) { x += d * sx; return true; } return false;
                    default: if (y > yMin) { y -= d * sy; return true; } return false;
                }
            };
            if (controleColisaoEncaixe) {
                // Push until the state changes, then back and forth with
                // halved steps: the part ends free, within 0.001 of contact.
                double sx = e.passoXAplicacao, sy = e.passoYAplicacao, d = 1;
                int32_t s0 = arrastarPecaEncaixe(estado.interacao, x, y);
                lacoTeclaAtivo = true;
                for (int guarda = 0; guarda < 100000; ++guarda) {
                    if (estado.interacao.estadoSelecao >= 0 || !lacoTeclaAtivo || !controleColisaoEncaixe) break;
                    const int32_t s = arrastarPecaEncaixe(estado.interacao, x, y);
                    if (s != s0) {
                        sx /= 2;
                        sy /= 2;
                        d = -d;
                        s0 = s;
                        if (s == 0 && std::max(sx, sy) < 0.001) break;
                    }
                    textoStatus(3, formatarComprimento(sx));
                    plataforma::processarEventos();
                    if (!passo(d, sx, sy)) break;
                }
                lacoTeclaAtivo = false;
                plataforma::definirCursor(plataforma::Cursor::lapis);
            } else {
                passo(1, e.passoXAplicacao, e.passoYAplicacao);
                if (codigo == 38 || codigo == 40) {
                    textoStatus(1, formatarCoordenadaY(yMax));
                    textoStatus(2, formatarCoordenadaY(y));
                }
            }
            arrastarPecaEncaixe(estado.interacao, x, y);
            break;
        }
        case 12:
            e.anguloAplicacao += (shift & 1) ? piSistema / 4 : piSistema / 2;
            if (e.anguloAplicacao > doisPiSistema) e.anguloAplicacao -= doisPiSistema;
            reconstruir();
            arrastarPecaEncaixe(estado.interacao, x, y);
            break;
        case 36: case 33: {
            const double passo = ((shift & 1) ? e.passoAnguloAplicacao / 10 : e.passoAnguloAplicacao) *
                                 (codigo == 36 ? 1 : -1);
            if (encaixeInterativoAtivo && (shift & 2)) {
                // Ctrl: until it touches, measured at the part's farthest
                // point from its reference.
                const GeometriaPeca& g = pecaEncaixeAtual;
                const double raio = std::max({std::hypot(g.xMin - x, g.yMin - y), std::hypot(g.xMax - x, g.yMin - y),
                                              std::hypot(g.xMin - x, g.yMax - y), std::hypot(g.xMax - x, g.yMax - y)});
                girarAteContato(passo, raio, reconstruir, [&] { return arrastarPecaEncaixe(estado.interacao, x, y); });
            } else {
                e.anguloAplicacao += passo;
                if (e.anguloAplicacao > doisPiSistema) e.anguloAplicacao -= doisPiSistema;
                reconstruir();
            }
            arrastarPecaEncaixe(estado.interacao, x, y);
            break;
        }
        case 34:
            e.espelharYAplicacao = -e.espelharYAplicacao;
            reconstruir();
            arrastarPecaEncaixe(estado.interacao, x, y);
            break;
        case 35:
            e.espelharXAplicacao = -e.espelharXAplicacao;
            reconstruir();
            arrastarPecaEncaixe(estado.interacao, x, y);
            break;
        case 45:
            arrastarPecaEncaixe(estado.interacao, x, y);
            apagarTemporarios();
            if (editarParametrosAplicacao(estado, "NEST1")) {
                const std::string nome = e.perfilAplicado.nome;
                const std::string palavra = e.palavraAplicacao;
                prepararGeometriaAplicada(montarComandoColocacao(0));
                e.perfilAplicado.nome = nome;
                e.palavraAplicacao = palavra;
                reconstruir();
            }
            estado.interacao.estadoSelecao = -1;
            arrastarPecaEncaixe(estado.interacao, x, y);
            break;
        case plataforma::teclaEnter:
            confirmar();
            break;
        case 82: {
            const std::vector<PosicaoColocacao>& posicoes = documentoAtual.posicoesColocacoes;
            if (posicoes.size() > 1) {
                const PosicaoColocacao& a = posicoes[posicoes.size() - 1];
                const PosicaoColocacao& b = posicoes[posicoes.size() - 2];
                x = 2.0 * a.x - b.x;
                y = 2.0 * a.y - b.y;
                if (arrastarPecaEncaixe(estado.interacao, x, y) == 0) confirmar();
            }
            break;
        }
        case plataforma::teclaEsc:
            estado.interacao.estadoSelecao = 2;
            break;
        case 107: case 108: {
            DialogoXY dialogo;
            dialogo.tecla[0] = palavraChave(kw::PONTO_X);
            dialogo.tecla[1] = palavraChave(kw::PONTO_Y);
            dialogo.valor[0] = formatarComprimento(x);
            dialogo.valor[1] = formatarComprimento(y);
            abrirDialogoXY(estado, dialogo);
            if (dialogo.tagOk == "ok") {
                x = lerComprimento(dialogo.valor[0]);
                y = lerComprimento(dialogo.valor[1]);
                arrastarPecaEncaixe(estado.interacao, x, y);
            }
            break;
        }
        case 112:
            if (encaixeInterativoAtivo) mostrarInfoEncaixe();
            break;
        default: break;
    }
    xAtual = x;
    yAtual = y;
    textoStatus(4, formatarAngulo(e.anguloAplicacao));
    encaixeTeclaAtiva = false;
}

void girarAteContato(double passo, double raio, const std::function<void()>& reconstruir,
                     const std::function<int32_t()>& colisao) {
    EstadoAplicacao& e = estadoAplicacao;
    if (passo == 0) return;
    const auto girar = [&e](double d) {
        e.anguloAplicacao += d;
        if (e.anguloAplicacao > doisPiSistema) e.anguloAplicacao -= doisPiSistema;
    };
    const double inicial = e.anguloAplicacao;
    // The last step taken, when it went to free, is twice the step left.
    const double minimo = raio > 0 ? 0.0005 / raio : 1e-7;
    double d = passo, girado = 0;
    bool tocou = false;
    int32_t antes = colisao();
    lacoTeclaAtivo = true;
    for (int guarda = 0; guarda < 100000 && lacoTeclaAtivo; ++guarda) {
        girar(d);
        reconstruir();
        const int32_t agora = colisao();
        if (agora != antes) {
            // The state changed between the last two angles: back by half.
            tocou = true;
            antes = agora;
            d = -d / 2;
            if (agora == 0 && std::fabs(d) < minimo) break;
        } else if (!tocou) {
            girado += std::fabs(d);
            if (girado >= doisPiSistema) {
                // Nothing met in a whole turn: as it was.
                e.anguloAplicacao = inicial;
                reconstruir();
                colisao();
                break;
            }
        }
        plataforma::processarEventos();
    }
    lacoTeclaAtivo = false;
}

bool pararLacoTecla() {
    if (!lacoTeclaAtivo) return false;
    lacoTeclaAtivo = false;
    return true;
}

bool teclaEncaixeNoEsboco(EstadoJanela& estado, int32_t codigo, int32_t shift) {
    if (!encaixeInterativoAtivo || copiaMovelAtiva == 0 || estado.interacao.estadoSelecao != -1) return false;
    if (codigo == 16) {
        definirControleColisao(!controleColisaoEncaixe);
        return true;
    }
    if (codigo == 17) {
        flipTecladoEncaixe();
        return true;
    }
    encaixarPecasInterativo(estado, codigo, shift);
    return true;
}

namespace {

// Starts an interactive nesting: refused while one runs (the message says
// so) or without the main window; otherwise the nesting owns the pointer
// and the part being applied starts empty.
bool comecarEncaixeInterativo() {
    if (encaixeOcupado) {
        reportarErro(mensagemNestingAtivo, "", "", "", true);
        return false;
    }
    if (!principal()) return false;
    encaixeOcupado = true;
    botaoListaCandidatos(false);
    estadoAplicacao.perfilAplicado = Perfil{};
    encaixeInterativoAtivo = true;
    return true;
}

}  // namespace

void encaixarPerfilDoBanco(EstadoJanela& estado, int32_t& modo) {
    if (!comecarEncaixeInterativo()) return;
    EstadoAplicacao& e = estadoAplicacao;
    lerPassosAplicacao(true);
    GradeEncaixe grade;
    for (bool outraPassada = true; outraPassada;) {
        outraPassada = false;
        std::string lista;
        if (modo == 4) {
            lista = cortarCatalogadoParaRepetir(estado);
            modo = 3;
        } else {
            visualizadorBanco().criarPecas();
            capturarListaParaAgir(estado, 16, lista, ModoPrevia::nenhuma, mensagemNadaNaLista);
        }
        if (aparar(lista).empty()) break;
        // A part moves, is copied and deleted with the holes inside its outline.
        incluirPerfisInternos(lista);
        const std::string parte = montarPecaDePerfis(lista, 0);
        descarregarFilaLinhas();
        const double margem = margemEncaixeInterativo(true);
        removerEspacos(lista);
        if (lista.empty() || aparar(parte).empty()) break;
        if (modo == 2) {
            executarLinha(palavraChave(kw::DEL) + ", " + lista, modoGravar);
            break;
        }
        habilitarTecladoEncaixe(true);
        prepararPecaDaLista(lista, modo);
        vigiarCruzamentos = true;
        cruzamentoVedado = 0;
        comecarArrasto(estado.interacao);
        double px = 0, py = 0;
        std::string ponto;
        bool posicaoDada = false;
        for (;;) {
            textoStatus(4, obterMensagemGeral(941 + modo));
            if (pedirPosicao(estado, 1, px, py, ponto) < 0) break;
            if (totalAtingido(parte, modo)) {
                reportarErro(mensagemTotalColocado, "", "", "", true);
                break;
            }
            if (modo == 3) {
                posicaoDada = true;
                break;
            }
            e.palavraAplicacao = palavraChave(modo != 0 ? kw::APL : kw::MOV);
            e.posicaoAplicacao = ponto;
            e.perfilAplicado.nome = parte;
            executarColocacaoPeca(px, py);
            redesenhar();
            if (modo == 0) break;
        }
        habilitarTecladoEncaixe(false);
        if (modo != 3 || !posicaoDada) {
            if (modo == 3 && !posicaoDada) outraPassada = false;
            break;
        }
        // The grid: its steps come from the part as it is turned now.
        e.palavraAplicacao = palavraChave(kw::RAPL);
        transformarPerfil(e.perfilAplicado, e.anguloAplicacao, 0, 0, 1, 1, 1);
        const double angulo = e.anguloAplicacao;
        std::string espelhos;
        if (e.espelharXAplicacao < 0) espelhos += "," + palavraChave(kw::HACH_EX);
        if (e.espelharYAplicacao < 0) espelhos += "," + palavraChave(kw::HACH_EY);
        if (grade.dx * grade.nx * grade.dy * grade.ny == 0) {
            calcularCaixaPerfil(e.perfilAplicado);
            const Perfil* chapa = contornoChapa(0);
            const Perfil& p = e.perfilAplicado;
            grade = proporGradeEncaixe(p.xMin, p.yMin, p.xMax, p.yMax, margem, px, py, chapa ? chapa->xMax : px,
                                       chapa ? chapa->yMax : py);
        }
        std::vector<std::string> respostas(12);
        respostas[1] = formatarNumero(grade.dx, "...3..");
        respostas[2] = std::to_string(grade.nx);
        respostas[3] = formatarNumero(grade.dy, "...3..");
        respostas[4] = std::to_string(grade.ny);
        respostas[5] = formatarNumero(margem, "...3..");
        respostas[6] = std::to_string(grade.np);
        std::string tabela = "REPNEST", mascara = "1234/6789012";
        if (!mostrarDialogoParametros(estado, tabela, respostas, -1, mascara)) {
            executarPrograma(-1, true);
            break;
        }
        for (int k = 1; k <= 5; ++k)
            if (respostas[static_cast<size_t>(k)].empty()) respostas[static_cast<size_t>(k)] = "0";
        grade.dx = std::atof(respostas[1].c_str());
        grade.nx = std::atoi(respostas[2].c_str());
        grade.dy = std::atof(respostas[3].c_str());
        grade.ny = std::atoi(respostas[4].c_str());
        grade.np = std::atoi(respostas[6].c_str());
        e.textoAplicacao = "," + palavraChave(kw::BANPF_DX) + respostas[1] + "," + palavraChave(kw::NEST_NX) +
                           respostas[2] + "," + palavraChave(kw::BANPF_DY) + respostas[3] + "," +
                           palavraChave(kw::NEST_NY) + respostas[4] + "," + palavraChave(kw::BANPF_A) +
                           formatarNumero(angulo * 180 / piSistema, "...3..") + espelhos + "," +
                           palavraChave(kw::NEST_MRG) + respostas[5] + "," + palavraChave(kw::NEST_NR) + respostas[6];
        e.posicaoAplicacao = ponto;
        e.perfilAplicado.nome = parte;
        if (executarColocacaoPeca(px, py) != 0) {
            executarPrograma(-1, true);
            break;
        }
        redesenhar();
        if (!respostas[7].empty()) {
            montarComandoCortar(estado, false);
            break;
        }
        outraPassada = perguntarMensagem(mensagemMesmoPasso);
    }
    terminarEncaixe();
}

void iniciarEncaixe(EstadoJanela& estado) {
    if (!comecarEncaixeInterativo()) return;
    EstadoAplicacao& e = estadoAplicacao;
    e.passoAnguloAplicacao = 0;
    // The copies the user asked of each part there already (the parts the
    // fill makes itself were asked nothing), and which parts were there:
    // their counts are the user's and are never rewritten.
    std::vector<int32_t> pedidasAntes;
    std::vector<bool> doUsuario;
    for (const Peca& p : documentoAtual.tabelaPecas) {
        pedidasAntes.push_back(p.linha >= 1 ? p.quantidade : 0);
        doUsuario.push_back(p.linha >= 1);
    }
    const auto daFolha = [&doUsuario](int32_t peca) {
        return peca >= static_cast<int32_t>(doUsuario.size()) || !doUsuario[static_cast<size_t>(peca)];
    };
    std::string lista;
    capturarListaParaAgir(estado, 16, lista, ModoPrevia::nenhuma, mensagemNadaNaLista);
    if (aparar(lista).empty()) {
        terminarEncaixe();
        return;
    }
    // The part takes the holes inside its outline: its copies are cut whole.
    incluirPerfisInternos(lista);
    std::string parte = montarPecaDePerfis(lista, 0);
    descarregarFilaLinhas();
    const double m = margemEncaixeInterativo(false);
    if (aparar(parte).empty()) {
        terminarEncaixe();
        return;
    }
    struct Grupo {
        int32_t peca = 0;
        int32_t np = 0;
        EstadoAplicacao estado;
    };
    std::vector<Grupo> grupos;
    std::vector<std::string> itens;
    std::string separadores;
    const int32_t ultimo = separarPartesLinha(parte, itens, separadores);
    const Perfil* chapa = contornoChapa(1);
    const auto pecaDoItem = [](const std::string& item) {
        const Documento& d = documentoAtual;
        const int32_t u = static_cast<int32_t>(lerValorAposNome(aparar(item)));
        if (u < 1 || u > d.maiorNumeroPerfil || static_cast<size_t>(u) >= d.tabelaPerfis.size()) return 0;
        return static_cast<int32_t>(d.tabelaPerfis[static_cast<size_t>(u)].ordem);
    };
    const auto fecharGrupo = [&](const std::string& texto, int32_t peca) {
        Grupo g;
        g.peca = peca;
        prepararPecaDaLista(texto, 1);
        e.palavraAplicacao = palavraChave(kw::RAPL);
        transformarPerfil(e.perfilAplicado, e.anguloAplicacao, 0, 0, 1, 1, 1);
        calcularCaixaPerfil(e.perfilAplicado);
        const Perfil& p = e.perfilAplicado;
        const double cxMin = chapa ? chapa->xMin : 0, cyMin = chapa ? chapa->yMin : 0;
        const double cxMax = chapa ? chapa->xMax : 0, cyMax = chapa ? chapa->yMax : 0;
        // With no distance between parts set, copies a box apart would
        // touch, and the placement refuses a copy that touches another: the
        // grid keeps the interactive repeat's reserve between them instead,
        // as if the part were grown by half of it on each side.
        const double folga = m > 0 ? 0 : margemEncaixeInterativo(true) / 2;
        const double x = (p.xMax - p.xMin) / 2 + cxMin + m + folga, y = (p.yMax - p.yMin) / 2 + cyMin + m + folga;
        const GradeEncaixe grade = proporGradeEncaixe(p.xMin - folga, p.yMin - folga, p.xMax + folga, p.yMax + folga,
                                                      m, x, y, cxMax, cyMax);
        g.np = grade.np;
        Elemento ponto;
        ponto.x = x;
        ponto.y = y;
        e.posicaoAplicacao = formatarPontoDoElemento(ponto);
        e.textoAplicacao = "," + palavraChave(kw::BANPF_DX) + formatarNumero(grade.dx, "...3..") + "," +
                           palavraChave(kw::NEST_NX) + std::to_string(grade.nx) + "," + palavraChave(kw::BANPF_DY) +
                           formatarNumero(grade.dy, "...3..") + "," + palavraChave(kw::NEST_NY) +
                           std::to_string(grade.ny) + "," + palavraChave(kw::BANPF_A) + "0," +
                           palavraChave(kw::NEST_MRG) + formatarNumero(m, "...3..");
        e.perfilAplicado.nome = texto;
        g.estado = e;
        grupos.push_back(std::move(g));
    };
    std::string texto;
    int32_t pecaGrupo = 0;
    for (int32_t k = 0; k <= ultimo && k < static_cast<int32_t>(itens.size()); ++k) {
        const std::string item = aparar(itens[static_cast<size_t>(k)]);
        if (item.empty()) continue;
        const int32_t peca = pecaDoItem(item);
        if (!texto.empty() && peca != pecaGrupo) {
            fecharGrupo(texto, pecaGrupo);
            texto.clear();
        }
        pecaGrupo = peca;
        texto += (texto.empty() ? "" : ",") + item;
    }
    if (!texto.empty()) fecharGrupo(texto, pecaGrupo);
    executarPrograma(-1, true);
    // A part the fill made itself was asked nothing: it is given the grid's
    // places (shared among the groups) so that the grid may place them, and
    // afterwards the copies it holds, so that the places that found no room
    // are not left as copies still to place. A part that was there keeps the
    // count its user typed: the grid places what fits of it, and the copies
    // that did not fit stay to place, on another sheet or by hand.
    const double n = static_cast<double>(grupos.size());
    for (const Grupo& g : grupos)
        if (daFolha(g.peca)) alterarQuantidadePeca(g.peca, static_cast<int32_t>(std::nearbyint(g.np / n)));
    // The grids go on the sheet before the nesting bank shows: the sketch
    // behind it shows them, its counts take them in, and the nesting is over
    // so that the bank's own nesting keys may start another one. A part
    // whose user asked more copies than the sheet holds is named with the
    // copies asked and placed: the fill never falls short without a word.
    std::string faltas;
    for (const Grupo& g : grupos) {
        const Documento& d = documentoAtual;
        if (g.peca < 1 || g.peca >= static_cast<int32_t>(d.tabelaPecas.size())) continue;
        // (The fill's own part given no place; a user's count of 0 asks no limit.)
        if (daFolha(g.peca) && d.tabelaPecas[static_cast<size_t>(g.peca)].quantidade <= 0) continue;
        estadoAplicacao = g.estado;
        Elemento ponto;
        std::string p = g.estado.posicaoAplicacao;
        double x = 0, y = 0;
        if (avaliarFuncaoGeometrica(p, true, ponto, false) == 0) x = ponto.x, y = ponto.y;
        executarColocacaoPeca(x, y);
        const Peca& peca = documentoAtual.tabelaPecas[static_cast<size_t>(g.peca)];
        const int32_t colocadas = peca.colocadas;
        // (A count of 0 would mean no limit: a part with no copy placed keeps its own.)
        if (daFolha(g.peca) && colocadas > 0 && colocadas < peca.quantidade) alterarQuantidadePeca(g.peca, colocadas);
        const int32_t pedida = g.peca < static_cast<int32_t>(pedidasAntes.size()) ? pedidasAntes[static_cast<size_t>(g.peca)] : 0;
        if (colocadas < pedida)
            faltas += (faltas.empty() ? "" : "\n") + palavraChave(kw::GRUPO_PC) + std::to_string(g.peca) + ", " +
                      std::to_string(pedida) + ", " + std::to_string(colocadas);
    }
    terminarEncaixe();
    if (!faltas.empty()) reportarErro(mensagemCopiasEmFalta, faltas, "", "", true);
    visualizadorBanco().showNesting();
}

int32_t selecionarPecaNesting(EstadoJanela& estado, int32_t indice, const BancoPerfis& slot) {
    EstadoAplicacao& e = estadoAplicacao;
    if (indice < 0 || indice >= slot.numEntradas() || static_cast<size_t>(indice) >= slot.perfis.size()) return 0;
    lerPassosAplicacao(true);
    if (e.escalaAplicacao == 0) e.escalaAplicacao = 1;
    if (e.espelharXAplicacao == 0) e.espelharXAplicacao = 1;
    if (e.espelharYAplicacao == 0) e.espelharYAplicacao = 1;
    const Perfil& entrada = slot.perfis[static_cast<size_t>(indice)];
    const int32_t peca = static_cast<int32_t>(entrada.ordem);
    const Documento& d = documentoAtual;
    if (peca < 1 || peca >= static_cast<int32_t>(d.tabelaPecas.size())) return 0;
    // The part's own profiles are what every placement names (its text
    // also holds its options).
    std::string texto;
    {
        std::vector<std::string> itens;
        std::string separadores;
        const int32_t ultimo = separarPartesLinha(d.tabelaPecas[static_cast<size_t>(peca)].texto, itens, separadores);
        const std::string pf = palavraChave(kw::ELEM_PF);
        for (int32_t k = 0; k <= ultimo && k < static_cast<int32_t>(itens.size()); ++k) {
            const std::string item = aparar(itens[static_cast<size_t>(k)]);
            if (item.size() > pf.size() && maiusculas(item.substr(0, pf.size())) == maiusculas(pf))
                texto += (texto.empty() ? "" : ",") + item;
        }
    }
    if (texto.empty()) return 0;
    const double angulo = e.anguloAplicacao;
    const int32_t ex = e.espelharXAplicacao, ey = e.espelharYAplicacao;
    encaixeInterativoAtivo = true;
    prepararPecaDaLista(texto, 1);
    e.anguloAplicacao = angulo;
    e.espelharXAplicacao = ex;
    e.espelharYAplicacao = ey;
    e.palavraAplicacao = palavraChave(kw::APL);
    e.textoAplicacao.clear();
    e.perfilAplicado.nome = texto;
    atualizarPecaEncaixe();
    // The main window's grid shows the sheet's summary under its labels; the
    // entry's quantity and origin line written into its value cells read as
    // the sheet's area ("Blank(m²) 12") and the parts' area.
    preencherInfoEncaixe();
    comecarArrasto(estado.interacao);
    for (;;) {
        double x = 0, y = 0;
        std::string ponto;
        if (pedirPosicao(estado, 161, x, y, ponto) < 0) break;
        deslocarPecaEncaixe(pecaEncaixeAtual, x, y);
        if (testarColisaoEncaixe(false) != 0 && !plataforma::teclaPressionada(plataforma::teclaControl)) continue;
        e.posicaoAplicacao = ponto;
        pecaCompletada.clear();
        if (!colocarOuDizerPorQue(x, y)) break;
        preencherInfoEncaixe();
        redesenhar();
        if (!pecaCompletada.empty()) break;
    }
    habilitarTecladoEncaixe(false);
    encaixeInterativoAtivo = false;
    copiaMovelAtiva = 0;
    perfilEmMovimento = Perfil{};
    pecaEncaixeAtual = GeometriaPeca{};
    visualizadorBanco().montarBancoNesting();
    redesenhar();
    return 0;
}

// The print window's page and print job: frame, drawing and title block
// drawn through view 5, on the preview page or on the printer's page.
#include "windows/app/printing/impressao_desenho.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <vector>

#include "windows/app/main/janela_principal.h"
#include "windows/app/main/tabela_comandos.h"
#include "windows/editor/arquivos_sistema.h"
#include "windows/editor/impressao_programa.h"
#include "windows/editor/janela_texto.h"
#include "kernel/geometry/formatacao.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "model/parametros_sistema.h"
#include "model/vistas.h"
#include "platform/widgets/dialogos_comuns.h"
#include "platform/widgets/janela_impressao.h"
#include "statements/technology/estado_cl.h"
#include "texts/erros.h"
#include "texts/listas.h"
#include "texts/texto.h"
#include "drawing/caneta.h"
#include "drawing/exibicao.h"
#include "drawing/grade.h"
#include "drawing/redesenho.h"
#include "drawing/transformacoes.h"
#include "statements/display/visibilidade.h"
#include "drawing/zoom.h"
#include "language/leitura_valores.h"
#include "platform/widgets/superficie.h"

EstadoImpressao estadoImpressao;

namespace {

constexpr int32_t vistaImpressao = 5;
constexpr double escalaMinima = 1e-6, escalaMaxima = 1e6;
constexpr CodigoMensagem mensagemValoresImpossiveis{51};
constexpr CodigoMensagem mensagemNegrito{3833};
constexpr CodigoMensagem mensagemItalico{3834};

// The title block's lines (the text split at CR, a following LF skipped).
std::vector<std::string> linhasLegenda() {
    std::vector<std::string> linhas;
    const std::string texto = estadoImpressao.textoLegenda + estadoImpressao.linhaDataLegenda;
    std::string atual;
    for (size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] == '\r' || texto[i] == '\n') {
            linhas.push_back(atual);
            atual.clear();
            if (texto[i] == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
        } else {
            atual += texto[i];
        }
    }
    if (!atual.empty()) linhas.push_back(atual);
    return linhas;
}

size_t caracteres(const std::string& texto) {
    size_t n = 0;
    for (const char c : texto)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

std::string agoraFormatado(const char* formato) {
    const std::time_t t = std::time(nullptr);
    std::tm partes{};
    localtime_r(&t, &partes);
    char texto[32];
    return std::strftime(texto, sizeof texto, formato, &partes) ? texto : "";
}

// The box in paper millimetres from the text's extents: the width of its
// longest line and the height of its lines, widened as the page wants it.
void dimensionarLegenda() {
    EstadoImpressao& e = estadoImpressao;
    const std::vector<std::string> linhas = linhasLegenda();
    size_t maior = 0;
    for (const std::string& l : linhas) maior = std::max(maior, caracteres(l));
    const double avanco = avancoCaractereLegenda * (e.negrito ? 1.1 : 1);
    const double largura = static_cast<double>(maior) * avanco * e.alturaTexto;
    const double altura =
        linhas.empty() ? 0 : (static_cast<double>(linhas.size() - 1) * passoLinhaLegenda + 1) * e.alturaTexto;
    e.larguraLegenda = std::fabs(largura) * 0.9;
    e.alturaLegenda = std::fabs(altura) * 1.3;
}

// The page frame: the surface in the paper's colour, a band two pixels wide
// around the page rectangle (a fortieth of the page in from each edge), and
// the drawing clipped to that rectangle.
void prepararPagina(plataforma::Superficie& s) {
    pintarFundo(0, 0, s.largura(), s.altura(), ModoFundo::pintarRetangulo);
    contextoDesenho().larguraCaneta = 1;
    contextoDesenho().corCaneta = 0;
    aplicarCaneta();
    const double margemH = s.largura() / 40.0, margemV = s.altura() / 40.0;
    const auto esquerda = static_cast<int32_t>(margemH), topo = static_cast<int32_t>(margemV);
    const auto direita = static_cast<int32_t>(s.largura() - margemH), base = static_cast<int32_t>(s.altura() - margemV);
    desenharRetanguloPagina(esquerda - 2, topo - 2, direita + 2, base + 2, 0);
    pintarFundo(esquerda, topo, direita, base, ModoFundo::pintarRetangulo);
    retanguloDesenho = {esquerda, topo, direita, base};
}

// The title block in the chosen corner, two pixels inside the page
// rectangle; in landscape it turns with the drawing, reading upwards.
void desenharLegenda(plataforma::Superficie& s) {
    const EstadoImpressao& e = estadoImpressao;
    if (!(e.h > 0) || !(e.alturaTexto > 0)) return;
    const double k = s.altura() / e.h;  // pixels per paper millimetre
    const int32_t bw = static_cast<int32_t>(std::lround(e.larguraLegenda * k));
    const int32_t bh = static_cast<int32_t>(std::lround(e.alturaLegenda * k));
    const int32_t L = retanguloDesenho[0] + 2, T = retanguloDesenho[1] + 2;
    const int32_t R = retanguloDesenho[2] - 2, B = retanguloDesenho[3] - 2;
    // The box's rectangle on the surface (x, y its upper left pixel).
    int32_t x = 0, y = 0, larg = bw, alt = bh;
    if (!e.paisagem) {
        x = (e.cantoLegenda % 2 == 0) ? L : R - bw;
        y = (e.cantoLegenda < 2) ? T : B - bh;
    } else {
        // Turned a quarter to the left: the reader's top is the page's left.
        larg = bh;
        alt = bw;
        const bool direitaLeitor = e.cantoLegenda % 2 == 1, baixoLeitor = e.cantoLegenda >= 2;
        x = baixoLeitor ? R - bh : L;
        y = direitaLeitor ? T : B - bw;
    }
    s.preencherForma(x, y, x + larg + 1, y + alt + 1, false, 0xFFFFFF);
    s.definirCaneta({plataforma::modoCopiar, 1, 0, e.corLegenda});
    s.linha(x, y, x + larg, y);
    s.linha(x + larg, y, x + larg, y + alt);
    s.linha(x + larg, y + alt, x, y + alt);
    s.linha(x, y + alt, x, y);
    const double th = e.alturaTexto * k;
    const int alturaPixels = std::max(1, static_cast<int>(std::lround(th)));
    std::string fonte = parametrosSistema.fonteTexto.nome;
    const std::vector<std::string> linhas = linhasLegenda();
    for (size_t i = 0; i < linhas.size(); ++i) {
        const double desce = 4 + th * (1 + static_cast<double>(i) * passoLinhaLegenda);
        if (!e.paisagem)
            s.texto(x + 4, static_cast<int>(std::lround(y + desce)), 0, alturaPixels, fonte, linhas[i]);
        else
            s.texto(static_cast<int>(std::lround(x + desce)), y + alt - 4, 90, alturaPixels, fonte, linhas[i]);
    }
    aplicarCaneta();
}

plataforma::JanelaImpressao& janela() { return plataforma::JanelaImpressao::instancia(); }

// The print kinds: the key the main window's display state knows them by,
// the display bar's button whose state they take, the default print width.
struct TipoDeImpressao {
    int numero;
    const char* tag;
    const char* botao;
    int largura;
};
constexpr TipoDeImpressao tiposDeImpressao[] = {{1, "p", "r1", 2},      {2, "l", "r2", 2},     {3, "c", "r3", 2},
                                                {4, "pf", "r4", 4},     {5, "cnj", "r5", 2},   {6, "d", "r6", 1},
                                                {7, "eixos", "r7", 1},  {9, "geo", "r20", 1},  {10, "hach", "r10", 1},
                                                {11, "tec", "r21", 1}};

const TipoDeImpressao* tipoDeImpressao(int numero) {
    for (const TipoDeImpressao& t : tiposDeImpressao)
        if (t.numero == numero) return &t;
    return nullptr;
}

// The kind boxes, once: captions and hints from the printing attributes'
// rows; a row shown disabled disables its box.
void montarTipos(plataforma::JanelaImpressao& j) {
    if (j.temTipos()) return;
    std::vector<plataforma::JanelaImpressao::TipoImpressao> tipos;
    if (const int32_t secao = localizarTabelaParametros("SISPRINT")) {
        const SecaoComandos& s = tabelaComandos.secoes[static_cast<size_t>(secao)];
        for (int32_t i = 1; i <= s.numItens() && i < static_cast<int32_t>(s.itens.size()); ++i) {
            const ItemSecao& item = s.itens[static_cast<size_t>(i)];
            const TipoDeImpressao* t = tipoDeImpressao(std::abs(item.indice));
            if (!t) continue;
            tipos.push_back({t->numero, item.rotulo, item.dica, item.indice > 0, std::to_string(t->largura)});
        }
    }
    j.definirTipos(tipos);
}

// Whether the sketch shows a kind now: the axes and the hatching by their
// display switches, the others by their document-tree node.
bool tipoVisivel(const TipoDeImpressao& t) {
    if (t.numero == 7) return botoesExibicao.eixos;
    if (t.numero == 10) return botoesExibicao.hachuras;
    return noArvoreMarcado(t.tag);
}

// The page drawn again on the window's preview, unless the window is being
// set up.
void desenharImpresso() {
    if (estadoImpressao.montando) return;
    if (plataforma::SuperficieRaster* pagina = janela().pagina()) {
        desenharPaginaImpressa(*pagina);
        janela().copiarMiniatura();
    }
}

void clicarTipo(int numero) {
    if (estadoImpressao.montando) return;
    const TipoDeImpressao* t = tipoDeImpressao(numero);
    if (!t) return;
    // The display state is the sketch's too: a kind hidden here stays hidden there.
    const bool marcado = janela().marcadoTipo(numero);
    janelaPrincipal().marcarExibicaoNaArvore(t->tag, marcado);
    if (numero == 7) botoesExibicao.eixos = marcado;
    if (numero == 10) botoesExibicao.hachuras = marcado;
    desenharImpresso();
}

// The print widths typed in the boxes (their leading number, rounded) and
// the fax option, for the drawing of a print job.
void lerLargurasImpressao() {
    for (const TipoDeImpressao& t : tiposDeImpressao)
        if (janela().temTipos())
            contextoDesenho().largurasImpressao[static_cast<size_t>(t.numero)] =
                static_cast<int32_t>(arredondarParaPar(lerNumeroInicial(janela().larguraTipo(t.numero))));
    contextoDesenho().impressaoFax = janela().fax();
}

// The drawing's extents in the orientation of the page's view, as a zoom to
// the extents of a scratch copy (view 6) of it finds them; the page's view
// itself keeps its centre and size.
struct Extensao {
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};
Extensao extensaoDesenho;

void enquadrarVideo() {
    // Only the extents are read: the view in use comes back as it was, not
    // prepared again, however the fit ends.
    const Restauracao vistaAntes(vistaAtual);
    vistas[6] = vistas[vistaImpressao];
    vistaAtual = 6;
    enquadrarTudo();
    const Vista& v = vistas[6];
    extensaoDesenho = {v.limiteXMin, v.limiteYMin, v.limiteXMax, v.limiteYMax};
}

// The scroll bars show where the page's centre lies within the extents when
// the window opens, in per cent (clamped to 0..100; an extent of no width
// gives 0). Moved by hand they only redraw the page.
void posicionarRolagens() {
    const Vista& v = vistas[vistaImpressao];
    const Extensao& e = extensaoDesenho;
    const auto porCento = [](double valor) {
        if (valor > 100) return 100;
        if (!(valor >= 0)) return 0;
        return static_cast<int>(valor);
    };
    janela().definirRolagem(porCento((v.centroX - e.xMin) / (e.xMax - e.xMin) * 100),
                            porCento((e.yMax - v.centroY) / (e.yMax - e.yMin) * 100));
}

// The title block composed again from the settings, and the page redrawn.
void mostrarLegenda() {
    if (estadoImpressao.montando) return;
    prepararLegenda();
    desenharImpresso();
}

// Reads the window's title block settings, composes it and redraws the page.
void atualizarPrevia() {
    EstadoImpressao& e = estadoImpressao;
    if (e.montando) return;
    plataforma::JanelaImpressao& j = janela();
    e.paisagem = j.paisagem();
    e.cantoLegenda = j.canto();
    e.alturaTexto = lerComprimento(j.textoAltura());
    e.negrito = j.negrito();
    e.italico = j.italico();
    mostrarLegenda();
}

// Pan and zoom on the page: a drag moves the drawing with the pointer, one
// pixel one drawing unit; with Shift, moving down zooms in by 1.1 a step
// and up zooms out, starting each time from the scale the box shows.
void mouseNaPagina(plataforma::JanelaImpressao::EventoMouse evento, int botao, int shift, double x, double y) {
    static double xv = 0, yv = 0;
    using Evento = plataforma::JanelaImpressao::EventoMouse;
    if (evento == Evento::pressionar) {
        xv = x;
        yv = y;
        return;
    }
    if (evento != Evento::mover || (botao & 1) == 0) return;
    if (shift & 1) {
        double valor = 0;
        if (y != yv && lerEscala(janela().textoEscala(), valor))
            janela().digitarEscala(formatarEscala(y > yv ? valor * 1.1 : valor / 1.1));
    } else {
        Vista& v = vistas[vistaImpressao];
        if (!estadoImpressao.paisagem) {
            v.centroX = static_cast<float>(v.centroX + (xv - x));
            v.centroY = static_cast<float>(v.centroY + (y - yv));
        } else {
            v.centroY = static_cast<float>(v.centroY + (x - xv));
            v.centroX = static_cast<float>(v.centroX + (y - yv));
        }
        atualizarPrevia();
    }
    xv = x;
    yv = y;
}

// The body rewritten in the text window; kept whether it closed with OK or
// ESC (ESC puts back the text it was shown) and always ending with a line
// end. It shows at the next redraw.
void editarLegenda() {
    JanelaDeTexto& t = janelaDeTexto();
    t.rtb.definirTexto(estadoImpressao.textoLegenda);
    t.preparar("TEXTO");
    t.mostrarModal();
    std::string texto = t.rtb.texto();
    if (texto.empty() || texto.back() != '\n') texto += "\r\n";
    estadoImpressao.textoLegenda = texto;
}

void escolherCorLegenda() {
    uint32_t cor = static_cast<uint32_t>(estadoImpressao.corLegenda);
    if (!plataforma::escolherCor(cor)) return;
    estadoImpressao.corLegenda = static_cast<int32_t>(cor & 0xFFFFFF);
    janela().definirCorAmostra(estadoImpressao.corLegenda);
    atualizarPrevia();
}

void mudarEscala();

// The preview page is the main window's drawing area, sized to the paper;
// the print window floats to its right.
void criarPaginaPrevia() {
    int direita = 0, topo = 0;
    plataforma::SuperficieRaster& pagina =
        janelaPrincipal().ajustarEsbocoAoPapel(estadoImpressao.w, estadoImpressao.h, direita, topo);
    janela().usarPagina(&pagina);
    janela().posicionar(direita + 8, topo);
}

// The printer set-up: the page of the next prints, its size and orientation
// taken into the preview.
void configurar() {
    double w = 0, h = 0;
    bool paisagem = false;
    if (!plataforma::configurarImpressora(w, h, paisagem)) return;
    estadoImpressao.w = w;
    estadoImpressao.h = h;
    janela().definirPaisagem(paisagem);
    criarPaginaPrevia();
    mudarEscala();
}

void mudarEscala() {
    double escala = 0;
    // A text with no positive value leaves the last valid scale.
    if (!lerEscala(janela().textoEscala(), escala)) return;
    estadoImpressao.escala = escala;
    estadoImpressao.textoEscala = janela().textoEscala();
    atualizarPrevia();
}

// A scale confirmed (Enter in its box, or the hand leaving it) that is no
// scale is refused with a message, and the box shows the scale in force.
void confirmarEscala() {
    double escala = 0;
    const std::string texto = janela().textoEscala();
    if (lerEscala(texto, escala)) return;
    // The box first, so that the box's own leaving (for the message) finds
    // the scale in force.
    janela().definirTextoEscala(estadoImpressao.textoEscala);
    reportarErro(mensagemValoresImpossiveis, aparar(obterMensagemGeral(100)) + " " + texto, "", "", true);
}

void imprimir() {
    auto impressora = plataforma::impressoraDesenhoParaImprimir(nomeDocumentoImpressao());
    if (!impressora) return;
    lerLargurasImpressao();
    std::string erro;
    if (!imprimirPaginaDesenho(*impressora, erro)) reportarErro(1099, erro, "", "", true);
}

}  // namespace

bool lerEscala(const std::string& texto, double& escala) {
    double valor = 0;
    const size_t doisPontos = texto.find(':');
    if (doisPontos != std::string::npos) {
        const double a = lerNumeroInicial(texto.substr(0, doisPontos));
        const double b = lerNumeroInicial(texto.substr(doisPontos + 1));
        valor = (a > 0 && b > 0) ? a / b : a;
    } else {
        valor = lerNumeroInicial(texto);
    }
    // Beyond a million either way the page's view would no longer be a
    // number a view can hold; such a text is ignored like a non-positive one.
    if (!(valor >= escalaMinima) || !(valor <= escalaMaxima)) return false;
    escala = valor;
    return true;
}

std::string formatarEscala(double escala) {
    if (escala > 1) return formatarNumero(escala, "...20.") + ":1";
    return "1:" + formatarNumero(1 / escala, "...20.");
}

std::string legendaPadrao() {
    std::string texto = "Orvane - Sarpel\r\n";
    if (!estadoCorte.cabecalhoCL.empty()) texto += aparar(estadoCorte.cabecalhoCL.substr(1)) + "\r\n";
    return texto + arquivosSessao().nomePROG + "\r\n";
}

void prepararLegenda() {
    EstadoImpressao& e = estadoImpressao;
    if (e.textoLegenda.empty()) e.textoLegenda = legendaPadrao();
    e.linhaDataLegenda = agoraFormatado("%d/%m/%Y") + " - " + agoraFormatado("%H:%M") + " - " +
                         palavraChave(kw::DET_ESC) + ".: " + e.textoEscala;
    dimensionarLegenda();
}

void esquecerLegenda() { estadoImpressao.textoLegenda.clear(); }

void desenharPaginaImpressa(plataforma::Superficie& superficie, bool imprimindo) {
    EstadoImpressao& e = estadoImpressao;
    // The page's own drawing context, from the sketch's pen; the sketch's
    // context is never written, and its view and drawing rectangle come back
    // on every road out of here.
    ContextoDesenho pagina = contextoDesenho();
    pagina.superficie = &superficie;
    pagina.previaImpressao = true;
    pagina.imprimindo = imprimindo;
    // The clip remembered from another surface says nothing about this one.
    pagina.retanguloRecorte = {-1, -1, -1, -1};
    const ContextoEmUso emUso(pagina);
    const Restauracao vistaAntes(vistaAtual);
    const Restauracao retanguloAntes(retanguloDesenho);
    vistaAtual = vistaImpressao;

    Vista& v = vistas[vistaImpressao];
    v.altura = static_cast<float>(e.h / e.escala);
    v.anguloA = static_cast<float>(e.anguloDoVideo + (e.paisagem ? 90 : 0));
    prepararVista();
    contextoDesenho().modoCaneta = plataforma::modoCopiar;
    contextoDesenho().estiloCaneta = 0;
    aplicarCaneta();
    prepararPagina(superficie);
    desenharTudo();
    if (botoesExibicao.detalhes) desenharDetalhes();
    desenharLegenda(superficie);
    superficie.semRecorte();
    superficie.atualizar();
}

bool imprimirPaginaDesenho(plataforma::ImpressoraDesenho& impressora, std::string& erro) {
    EstadoImpressao& e = estadoImpressao;
    // The page follows the printer's own paper; the preview keeps its own.
    {
        const Restauracao larguraAntes(e.w), alturaAntes(e.h);
        e.w = impressora.larguraMm();
        e.h = impressora.alturaMm();
        desenharPaginaImpressa(impressora.pagina(), true);
    }
    if (impressora.terminar()) return true;
    erro = impressora.erro();
    return false;
}

void showPrint() {
    EstadoImpressao& e = estadoImpressao;
    plataforma::JanelaImpressao& j = janela();
    j.definirLegendas(obterMensagemGeral(0), obterMensagemGeral(853), obterMensagemGeral(1105),
                      obterMensagemGeral(1100), obterMensagemGeral(1106));
    j.definirLegendasEstilo(obterMensagemGeral(mensagemNegrito), obterMensagemGeral(mensagemItalico));
    j.definirLegendaFax(obterMensagemGeral(1109));
    j.definirLegendasMiniatura(obterMensagemGeral(1110), obterMensagemGeral(1111));
    j.definirLegendaConfigurar(obterMensagemGeral(1104));
    j.definirLegendasLegenda(obterMensagemGeral(1107), obterMensagemGeral(1108));
    j.definirLegendasPosicao(obterMensagemGeral(1112), obterMensagemGeral(1113),
                             {obterMensagemGeral(1114), obterMensagemGeral(1115), obterMensagemGeral(1116),
                              obterMensagemGeral(1117)});
    montarTipos(j);
    bool paisagem = false;
    plataforma::paginaImpressoraPadrao(e.w, e.h, paisagem);
    if (!(e.w > 0) || !(e.h > 0)) {
        reportarErro(1099, "", "", "", true);
        return;
    }
    e.montando = true;
    const Vista& sketch = vistas[0];
    vistas[vistaImpressao] = sketch;
    vistas[6] = sketch;
    e.anguloDoVideo = sketch.anguloA;
    // A printer whose default is landscape opens with the drawing turned.
    e.paisagem = paisagem;
    j.definirPaisagem(paisagem);
    // The sketch's visible window, taken by its circumscribed circle, fills
    // the paper's width.
    const double d = std::sqrt(2.0) * std::hypot(sketch.largura / 2.0, sketch.altura / 2.0);
    e.escala = d > 0 ? e.w / d : 1;
    e.textoEscala = formatarEscala(e.escala);
    j.definirTextoEscala(e.textoEscala);
    lerEscala(e.textoEscala, e.escala);
    if (j.textoAltura().empty()) j.definirTextoAltura(" " + formatarNumero(parametrosSistema.fonteTexto.altura, "...3.."));
    e.corLegenda = 0;
    j.definirCorAmostra(0);
    for (const TipoDeImpressao& t : tiposDeImpressao) j.definirMarcadoTipo(t.numero, tipoVisivel(t));
    j.definirCanto(e.cantoLegenda);
    criarPaginaPrevia();
    enquadrarVideo();
    posicionarRolagens();
    j.aoMudarEscala = mudarEscala;
    j.aoConfirmarEscala = confirmarEscala;
    // A scroll bar moved by hand only redraws the page.
    j.aoRolar = mudarEscala;
    j.aoMudarOrientacao = mudarEscala;
    j.aoMudarLegenda = atualizarPrevia;
    j.aoImprimir = imprimir;
    j.aoClicarTipo = clicarTipo;
    j.aoCor = escolherCorLegenda;
    j.aoConfigurar = configurar;
    j.aoEditar = editarLegenda;
    j.aoMouse = mouseNaPagina;
    j.aoRetornar = nullptr;
    e.montando = false;
    atualizarPrevia();
    j.mostrar();
    j.aoMudarEscala = j.aoConfirmarEscala = j.aoMudarOrientacao = j.aoMudarLegenda = j.aoImprimir = nullptr;
    j.aoClicarTipo = nullptr;
    j.aoMouse = nullptr;
    j.aoRolar = nullptr;
    j.aoCor = j.aoEditar = j.aoConfigurar = nullptr;
    // The sketch's view was never touched; its area and surface come back.
    j.usarPagina(nullptr);
    janelaPrincipal().soltarEsbocoDoPapel();
    vistaAtual = 0;
    redesenhar();
}

// The 2D cutting simulation: the control window's handlers (buttons, keys,
// speed, pause, close request) and the engine that replays the moves of the
// in-memory ISO program on the sketch surface.
#include "windows/app/simulation/simulacao_2d.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "windows/app/simulation/desenho_kerf.h"
#include "windows/app/dialogs/dialogos_valores.h"
#include "windows/app/simulation/imagem_ferramenta.h"
#include "windows/app/main/janela_principal.h"
#include "windows/app/simulation/simulacao_ogl.h"
#include "windows/app/main/tabela_comandos.h"
#include "kernel/geometry/formatacao.h"
#include "kernel/nucleo/nucleo_construcoes.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "kernel/nucleo/nucleo_testes.h"
#include "language/funcoes_formula.h"
#include "model/vistas.h"
#include "statements/output/leitor_iso.h"
#include "statements/output/linhas_iso.h"
#include "platform/widgets/aplicacao.h"
#include "platform/widgets/area_transferencia.h"
#include "platform/cores.h"
#include "windows/app/simulation/janela_simulacao.h"
#include "platform/widgets/superficie.h"
#include "platform/widgets/teclado.h"
#include "texts/erros.h"
#include "texts/listas.h"
#include "statements/technology/estado_cl.h"
#include "texts/texto.h"
#include "drawing/caneta.h"
#include "drawing/redesenho.h"
#include "drawing/transformacoes.h"
#include "drawing/exibicao.h"
#include "texts/codigo_mensagem.h"

PosicaoFerramenta posicaoAlvo;
PosicaoFerramenta posicaoAnterior;
ResumoSimulacao resumoSimulacao;

namespace {

constexpr CodigoMensagem mensagemNaoHabilitada{37};
constexpr CodigoMensagem mensagemTeclas{1500};
constexpr const char* marcaPausa = "F2<==";

int velocidadeAtual = 4;  // the slider's value, 1 to 8
bool passarPara3D = false;  // "4 Views" pressed: the 3D window follows the end

plataforma::BarraFerramentas& barra() { return janelaSimulacao().barra(); }

bool pressionado(const char* chave) {
    const int i = barra().indice(chave);
    return i != 0 && barra().valor(i);
}

void definir(const char* chave, bool valor) {
    const int i = barra().indice(chave);
    if (i) barra().definirValor(i, valor);
}

bool ativa() { return estadoSaidaNC.simulacaoAtiva; }

// The F2 pause: a nested wait until the second F2 or the end of the run.
void pausar() {
    plataforma::JanelaPrincipal& principal = janelaPrincipal().janela;
    if (principal.textoStatus(1) == marcaPausa) {
        principal.definirTextoStatus(1, "");
        return;
    }
    principal.definirTextoStatus(1, marcaPausa);
    plataforma::esperarModal("simulacao", "Simulation paused (F2)",
                             [&] { return !ativa() || principal.textoStatus(1) != marcaPausa; });
    if (!ativa()) principal.definirTextoStatus(1, "");
}

void teclaSimulacao2D(int codigo) {
    switch (codigo) {
        case plataforma::teclaEnter:
            definir("r3", false);
            definir("r2", true);
            break;
        case plataforma::teclaEspaco:
            if (!pressionado("r3")) definir("r3", true);
            else definir("r2", true);
            break;
        case 107:
        case 109: {
            float v = static_cast<float>(velocidadeAtual + (codigo == 107 ? 1 : -1));
            atualizarPicSlider(v);
            break;
        }
        case 113:
            pausar();
            break;
        case 114:
            estadoSimulacao2D().lento = !estadoSimulacao2D().lento;
            break;
        default:
            break;
    }
}

// A sixth of the sketch as it is shown, simulated cut included, on the
// clipboard.
void guardarImagemSimulada() {
    auto* raster = dynamic_cast<plataforma::SuperficieRaster*>(contextoDesenho().superficie);
    if (!raster || !plataforma::copiarImagemReduzida(*raster, 6))
        reportarErro(mensagemNaoHabilitada, barra().dica(barra().indice("r99")), "", "", true);
}

void aoClicar(int botao) {
    plataforma::BarraFerramentas& b = barra();
    const std::string chave = b.chave(botao);
    if (chave == "r1") {
        estadoSaidaNC.simulacaoAtiva = !(b.valor(botao));
    } else if (chave == "r17") {
        const int corretor = b.indice("r22");
        if (corretor) b.definirHabilitado(corretor, b.valor(botao));
    } else if (chave == "r22") {
        const double v = pedirValorCalculadora("", b.dica(botao));
        if (v < valorAusente) estadoSimulacao2D().valorCorretor = v;
        b.definirValor(botao, false);
    } else if (chave == "r6") {
        botoesExibicao.perfisNaSimulacao = b.valor(botao);
    } else if (chave == "r9") {
        // The 3D window in four views takes over once this simulation ends.
        if (b.valor(botao)) {
            passarPara3D = true;
            estadoSaidaNC.simulacaoAtiva = false;
        }
    } else if (chave == "r99") {
        guardarImagemSimulada();
        b.definirValor(botao, false);
    }
}

// The request to close never closes the window: it ends the run, and the
// activation hides the window when the engine returns.
void aoPedirFechar() {
    definir("r1", false);
    estadoSaidaNC.simulacaoAtiva = false;
}

// ---- The engine ----

// A rapid, straight or arc move with a built element (a rapid line without
// a displacement has none).
bool ehLinhaDeMovimento(const Elemento& e) {
    return e.marca >= 0 && e.marca <= 3 && (e.tipo == tipoCirculo || tipoComoReta(e.tipo));
}

// One line of the program as the run takes it: its moves and its text.
struct LinhaSimulada {
    Elemento elemento, elementoUV;
    std::string texto;
};

struct Execucao {
    double comprimentoTotal = 0;
    double comprimentoCoberto = 0;
    double avanco = 100;
};

// The number after a word letter of a program line, outside comments; false
// when the line has no such word.
bool lerPalavra(const std::string& texto, char letra, double& valor) {
    int comentario = 0;
    for (size_t i = 0; i < texto.size(); ++i) {
        const char c = texto[i];
        if (c == '(') ++comentario;
        else if (c == ')' && comentario > 0) --comentario;
        else if (c == letra && comentario == 0) {
            const char* inicio = texto.c_str() + i + 1;
            char* fim = nullptr;
            const double v = std::strtod(inicio, &fim);
            if (fim == inicio || !std::isfinite(v)) return false;
            valor = v;
            return true;
        }
    }
    return false;
}

void mostrarTempo(const Execucao& ex) {
    const double segundos = ex.comprimentoCoberto / (ex.avanco / 60);
    const long total = std::lround(std::isfinite(segundos) ? segundos : 0);
    char texto[32];
    std::snprintf(texto, sizeof texto, "%02ld:%02ld:%02ld", total / 3600, total % 3600 / 60, total % 60);
    janelaSimulacao().definirTempo(texto, ex.comprimentoTotal > 0 ? ex.comprimentoCoberto / ex.comprimentoTotal : 0);
}

// The element offset to the kerf's centre line when it carries a side.
Elemento compensado(Elemento e, double corretor) {
    if (e.yMin != 0) e.raio += e.yMin * corretor;
    return e;
}

// The corner at the end of the previous move in one plane: where its
// compensated element meets the current one's, the solution nearer the
// programmed end point; without a meeting point, the compensated element's
// own end. A compensated arc is cut to run from (xDe, yDe) to the corner.
void calcularCanto(const Elemento& anterior, Elemento& anteriorComp, const Elemento& atualComp, double xDe,
                   double yDe, double& xCanto, double& yCanto) {
    Elemento fimProgramado, s1, s2, canto;
    obterPontoDoElemento(2, anterior, fimProgramado);
    int32_t mascara = 0;
    double tol = 0;
    const int32_t n = calcularIntersecaoDeElementos(anteriorComp, atualComp, s1, s2, mascara, tol, true);
    if (n >= 1) {
        canto = s1;
        if (n >= 2 && std::hypot(s2.x - fimProgramado.x, s2.y - fimProgramado.y) <=
                          std::hypot(s1.x - fimProgramado.x, s1.y - fimProgramado.y))
            canto = s2;
    } else {
        obterPontoDoElemento(2, anteriorComp, canto);
    }
    xCanto = canto.x;
    yCanto = canto.y;
    if (anteriorComp.tipo == tipoCirculo) {
        Elemento inicio;
        inicio.tipo = tipoPonto;
        inicio.x = xDe;
        inicio.y = yDe;
        ajustarLimiteDoElemento(1, anteriorComp, inicio);
        ajustarLimiteDoElemento(2, anteriorComp, canto);
        normalizarAngulosArco(anteriorComp);
    }
}

// The move of the previous line and its compensated copies, upper and lower.
struct Movimento {
    Elemento superior, inferior;
    Elemento superiorComp, inferiorComp;
};

// The target of the previous move: the corners it makes with the current
// move in both planes, and the levels of the previous move (the lower point
// drawn towards the upper one when the move follows the cut's depth).
void calcularAlvo(Movimento& anterior, const Elemento& atual, const Elemento& atualUV, double corretor) {
    const PosicaoFerramenta de = posicaoAnterior;
    calcularCanto(anterior.superior, anterior.superiorComp, compensado(atual, corretor), de.x, de.y, posicaoAlvo.x,
                  posicaoAlvo.y);
    calcularCanto(anterior.inferior, anterior.inferiorComp, compensado(atualUV, corretor), de.xb, de.yb,
                  posicaoAlvo.xb, posicaoAlvo.yb);
    const Elemento& e = anterior.superior;
    if (e.linhaOrigem == 1 && estadoCorte.espessuraChapa != 0) {
        PosicaoFerramenta& p = posicaoAlvo;
        p.xb = p.x + (p.xb - p.x) / estadoCorte.espessuraChapa * (e.z() - e.valorAuxiliar());
        p.yb = p.y + (p.yb - p.y) / estadoCorte.espessuraChapa * (e.z() - e.valorAuxiliar());
    }
    posicaoAlvo.z = e.z();
    posicaoAlvo.zb = e.valorAuxiliar();
}

// Draws the previous move from posicaoAnterior to posicaoAlvo: a straight
// move along its segment, an arc along its compensated arc, unless that arc
// has shrunk to the corrector or (except for the last move) turns almost
// fully. False when the simulation was ended meanwhile.
bool desenharMovimentoAnterior(int32_t codigo, const Movimento& m, double corretor, bool ultimo) {
    if (codigo == 0 || codigo == 1) {
        simularMovimentoLinear(posicaoAlvo, codigo);
        ++resumoSimulacao.linhasDesenhadas;
    } else if (codigo == 2 || codigo == 3) {
        const Elemento& arco = m.superiorComp;
        const double quaseVolta = 2 * 3.14159265358979 - 3.14159265358979 / 180;
        const bool desenha = std::fabs(std::fabs(arco.raio) - std::fabs(corretor)) > 0.01 &&
                             (ultimo || std::fabs(arco.fim - arco.inicio) < quaseVolta);
        if (desenha) {
            double passo = 0;
            simularMovimentoCircular(arco.x, arco.y, arco.raio, m.inferiorComp.x, m.inferiorComp.y, passo,
                                     arco.inicio, arco.fim, posicaoAlvo);
            ++resumoSimulacao.linhasDesenhadas;
        }
    }
    posicaoAnterior = posicaoAlvo;
    return ativa();
}

// The sketch clean before every run and at the end: the cut of the last run
// wiped by a redraw, the views as they were when the simulation began, the
// depth buffer emptied at the sketch's size.
void preparar() {
    vistas[0] = vistas[4];
    vistaAtual = 0;
    if (contextoDesenho().superficie) {
        contextoDesenho().superficie->definirAutoRedraw(true);
        buffersProfundidade[0].recriar(contextoDesenho().superficie->largura(), contextoDesenho().superficie->altura());
    }
    redesenhar();
    if (contextoDesenho().superficie) contextoDesenho().superficie->atualizar();
}

// Waits until Simulate is pressed or the simulation ends.
bool esperarSimular(const char* descricao) {
    if (!pressionado("r2") && ativa())
        plataforma::esperarModal("simulacao", descricao, [] { return pressionado("r2") || !ativa(); });
    return ativa();
}

enum class Fim { concluida, abandonada, encerrada };

// The bevel words of a line (degrees in the text, radians here); a missing
// word leaves its angle.
void lerAngulos(const std::string& texto, double& a, double& b) {
    double v = 0;
    if (lerPalavra(texto, 'A', v)) a = v * 3.14159265358979 / 180;
    if (lerPalavra(texto, 'B', v)) b = v * 3.14159265358979 / 180;
}

Fim executarPrograma() {
    // The events pumped during the run may rebuild the program: each line is
    // copied and the count read again before it is used.
    const GrupoLinhasISO& g = estadoSaidaNC.linhasISO[0];
    const auto contar = [&g] { return g.contar(); };
    const int32_t n = static_cast<int32_t>(contar());
    const double corretor = estadoSimulacao2D().valorCorretor;
    anguloA = anguloB = 0;
    Execucao ex;
    if (!g.ferramentas.empty() && g.ferramentas[0].avanco > 0) ex.avanco = g.ferramentas[0].avanco;
    for (int32_t i = 0; i < n; ++i) {
        Elemento e = g.elemento(static_cast<size_t>(i));
        if (ehLinhaDeMovimento(e)) ex.comprimentoTotal += calcularComprimentoDoElemento(e);
    }
    mostrarTempo(ex);
    // The previous move is drawn when the next line is known, since its end
    // is the corner the two compensated elements make.
    Movimento anterior;
    int32_t codigoAnterior = -1;
    // A rapid move with both dwell words asks for a stop; it is shown at the
    // end of the next drawn move, the one that reaches the piercing point.
    double u = 0, v = 0;
    bool pedidoParada = false, paradaPendente = false;
    for (int32_t i = 0; i < n && i < contar(); ++i) {
        const LinhaSimulada linha{g.elemento(static_cast<size_t>(i)), g.elementoUV(static_cast<size_t>(i)),
                                  std::string(g.texto(static_cast<size_t>(i)))};
        const int32_t codigo = linha.elemento.marca;
        if (codigo == 0 && lerPalavra(linha.texto, 'U', u) && lerPalavra(linha.texto, 'V', v)) pedidoParada = true;
        if (!ehLinhaDeMovimento(linha.elemento) && codigo != 92) continue;
        // Step mode: every line waits for its own press of Simulate.
        if (pressionado("r3")) definir("r2", false);
        while (!pressionado("r2")) {
            if (!pressionado("r3")) return Fim::abandonada;
            if (!esperarSimular("Simulation: next step")) return Fim::encerrada;
        }
        plataforma::processarEventos();
        if (!ativa()) return Fim::encerrada;
        // The bevel of this line's move, taken when its move is drawn.
        double a = anguloA, b = anguloB;
        if ((codigoAnterior >= 0 && codigoAnterior <= 3) || codigo != 92) lerAngulos(linha.texto, a, b);
        anterior.superiorComp = compensado(anterior.superior, corretor);
        anterior.inferiorComp = compensado(anterior.inferior, corretor);
        if (codigo == 92) {
            // The tool jumps to the position set, without drawing.
            posicaoAlvo = PosicaoFerramenta{};
            posicaoAlvo.x = posicaoAlvo.xb = linha.elemento.x;
            posicaoAlvo.y = posicaoAlvo.yb = linha.elemento.y;
            posicaoAnterior = posicaoAlvo;
        } else {
            if (codigoAnterior >= 0 && codigoAnterior <= 3)
                calcularAlvo(anterior, linha.elemento, linha.elementoUV, corretor);
            if (codigoAnterior >= 1 && codigoAnterior <= 3) {
                ex.comprimentoCoberto += calcularComprimentoDoElemento(anterior.superior);
                mostrarTempo(ex);
            }
        }
        janelaSimulacao().definirLinhaISO(linha.texto);
        if (codigo != 92 && !desenharMovimentoAnterior(codigoAnterior, anterior, corretor, false))
            return Fim::encerrada;
        if (paradaPendente) {
            mostrarParadaPerfuracao(posicaoAlvo.x, posicaoAlvo.y, v, u);
            paradaPendente = false;
            if (!ativa()) return Fim::encerrada;
        }
        if (pedidoParada) {
            paradaPendente = true;
            pedidoParada = false;
        }
        anguloAAnterior = anguloA;
        anguloBAnterior = anguloB;
        anguloA = a;
        anguloB = b;
        anterior.superior = linha.elemento;
        anterior.inferior = linha.elementoUV;
        codigoAnterior = codigo;
    }
    // The last move ends where its own compensated element ends.
    if (codigoAnterior >= 0 && codigoAnterior <= 3) {
        Elemento ultimo = anterior.superior, ultimoUV = anterior.inferior;
        ultimo.yMin = ultimoUV.yMin = 0;
        anterior.superiorComp = compensado(anterior.superior, corretor);
        anterior.inferiorComp = compensado(anterior.inferior, corretor);
        calcularAlvo(anterior, ultimo, ultimoUV, corretor);
        if (codigoAnterior >= 1) {
            ex.comprimentoCoberto += calcularComprimentoDoElemento(anterior.superior);
            mostrarTempo(ex);
        }
        if (!desenharMovimentoAnterior(codigoAnterior, anterior, corretor, true)) return Fim::encerrada;
    }
    return Fim::concluida;
}

}  // namespace

bool botaoSimulacaoPressionado(const char* chave) { return pressionado(chave); }

int32_t velocidadeSimulacao() { return velocidadeAtual; }

bool programaISOTemMovimento() {
    const GrupoLinhasISO& g = estadoSaidaNC.linhasISO[0];
    const int32_t n = g.contar();
    for (int32_t i = 0; i < n; ++i)
        if (ehLinhaDeMovimento(g.elemento(static_cast<size_t>(i)))) return true;
    return false;
}

EstadoSimulacao2D& estadoSimulacao2D() {
    static EstadoSimulacao2D f;
    return f;
}

JanelaSimulacao& janelaSimulacao() {
    // Kept to the end of the program and never destroyed: its widgets must
    // not outlive the application object in a static destructor.
    static JanelaSimulacao* janela = nullptr;
    if (!janela) {
        janela = new JanelaSimulacao();
        janela->definirTitulo(obterMensagemGeral(0));
        janela->barra().aoClicar = aoClicar;
        janela->aoTecla = teclaSimulacao2D;
        janela->aoPedirFechar = aoPedirFechar;
        janela->aoMudarVelocidade = [](int v) {
            float f = static_cast<float>(v);
            atualizarPicSlider(f);
        };
    }
    plataforma::BarraFerramentas& b = janela->barra();
    // The switches come from the simulation's rows, in their order, as soon
    // as the command table holds them.
    if (b.contar() == 0) {
        for (const SecaoComandos& secao : tabelaComandos.secoes) {
            if (secao.chave != "SIMU1") continue;
            for (int32_t k = 1; k <= secao.numItens() && k < static_cast<int32_t>(secao.itens.size()); ++k) {
                const ItemSecao& item = secao.itens[static_cast<size_t>(k)];
                b.adicionar("r" + std::to_string(std::abs(item.indice)), item.rotulo, aparar(item.dica));
            }
            break;
        }
        b.definirVisivel(true);
    }
    return *janela;
}

void atualizarPicSlider(float& velocidade) {
    if (!(velocidade >= 1)) velocidade = 1;  // NaN too
    if (velocidade > 8) velocidade = 8;
    velocidade = std::trunc(velocidade);
    velocidadeAtual = static_cast<int>(velocidade);
    janelaSimulacao().definirVelocidade(velocidadeAtual);
}

void simularCorte2D() {
    float quatro = 4;
    atualizarPicSlider(quatro);
    // "4 Views" stays on the bar: it hands the simulation over to the 3D
    // window in four views.
    const int quatroVistas = barra().indice("r9");
    definir("r6", true);
    botoesExibicao.perfisNaSimulacao = true;
    resumoSimulacao = ResumoSimulacao{};
    // Every run starts from the view shown when the simulation began.
    for (size_t k = 1; k <= 5; ++k) vistas[k] = vistas[0];
    prepararImagemFerramenta();
    while (ativa()) {
        // Idle: a run starts at every press of Simulate.
        if (!esperarSimular("Simulation: waiting for Simulate")) break;
        preparar();
        posicaoAlvo = posicaoAnterior = PosicaoFerramenta{};
        ++resumoSimulacao.execucoes;
        resumoSimulacao.linhasDesenhadas = 0;
        resumoSimulacao.passos = 0;
        resumoSimulacao.concluida = false;
        const Fim fim = executarPrograma();
        resumoSimulacao.concluida = fim == Fim::concluida;
        if (fim == Fim::encerrada) break;
        definir("r2", false);
        if (contextoDesenho().superficie) contextoDesenho().superficie->atualizar();
    }
    if (quatroVistas) barra().definirValor(quatroVistas, false);
    preparar();
    buffersProfundidade[0].liberar();
}

void ativarSimulacao2D(bool sombreado) {
    EstadoSimulacao2D& f = estadoSimulacao2D();
    if (f.formAtivada) return;
    JanelaSimulacao& janela = janelaSimulacao();
    JanelaPrincipal& principal = janelaPrincipal();
    f.sombreado = sombreado;
    f.formAtivada = true;
    imagemFerramentaPronta = false;
    definir("r1", false);
    definir("r2", false);
    principal.janela.definirTextoStatus(3, obterMensagemGeral(mensagemTeclas));
    janela.definirLinhaISO("");
    janela.definirTitulo(obterMensagemGeral(0));
    const int corretor = barra().indice("r22");
    if (corretor) barra().definirHabilitado(corretor, pressionado("r17"));
    // Along the top of the drawing area, below the menus and tool bars.
    const AreaNaTela area = areaTrabalho();
    janela.mostrar(area.x, area.y, area.largura > 0 ? area.largura : principal.janela.larguraInterna());
    estadoSaidaNC.simulacaoAtiva = true;
    simularCorte2D();
    f.formAtivada = false;
    estadoSaidaNC.simulacaoAtiva = false;
    definir("r1", false);
    janela.definirTitulo(" ");
    janela.esconder();
    principal.janela.definirTextoStatus(3, "");
    if (principal.janela.textoStatus(1) == marcaPausa) principal.janela.definirTextoStatus(1, "");
    if (passarPara3D) {
        passarPara3D = false;
        abrirSimulacaoOGL(true);
    }
}

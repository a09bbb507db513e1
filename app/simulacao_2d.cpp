// The 2D cutting simulation: the control window's handlers (buttons, keys,
// speed, pause, close request) and the engine that replays the moves of the
// in-memory ISO program on the sketch surface.
#include "app/simulacao_2d.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include "app/janela_tramela.h"
#include "app/tabela_comandos.h"
#include "geometry/formatacao.h"
#include "geometry/nucleo/nucleo_construcoes.h"
#include "geometry/nucleo/nucleo_pontos.h"
#include "geometry/nucleo/nucleo_testes.h"
#include "language/funcoes_formula.h"
#include "output/leitor_iso.h"
#include "output/linhas_iso.h"
#include "platform/aplicacao.h"
#include "platform/area_transferencia.h"
#include "platform/cores.h"
#include "platform/janela_simulacao.h"
#include "platform/superficie.h"
#include "texts/erros.h"
#include "texts/listas.h"
#include "texts/texto.h"
#include "view/caneta.h"
#include "view/redesenho.h"
#include "view/transformacoes.h"

PosicaoFerramenta posicaoAlvo;
PosicaoFerramenta posicaoAnterior;
ResumoSimulacao resumoSimulacao;

namespace {

constexpr float mensagemNaoHabilitada = 37;
constexpr float mensagemTeclas = 1500;
constexpr const char* marcaPausa = "F2<==";
const int32_t corCorte = plataforma::corRGB(255, 255, 0);
const int32_t corFerramenta = plataforma::corRGB(255, 255, 255);
const int32_t corParada = plataforma::corRGB(255, 0, 0);

int velocidadeAtual = 4;  // the slider's value, 1 to 8

plataforma::BarraFerramentas& barra() { return janelaSimulacao().barra(); }

bool pressionado(const char* chave) {
    const int i = barra().indice(chave);
    return i != 0 && barra().valor(i);
}

void definir(const char* chave, bool valor) {
    const int i = barra().indice(chave);
    if (i) barra().definirValor(i, valor);
}

bool ativa() { return simulacaoAtiva != 0; }

// The F2 pause: a nested wait until the second F2 or the end of the run.
void pausar() {
    plataforma::JanelaPrincipal& principal = janelaTramela().janela;
    if (principal.textoStatus(1) == marcaPausa) {
        principal.definirTextoStatus(1, "");
        return;
    }
    principal.definirTextoStatus(1, marcaPausa);
    plataforma::esperarModal("simulacao", "Simulation paused (F2)",
                             [&] { return !ativa() || principal.textoStatus(1) != marcaPausa; });
    if (!ativa()) principal.definirTextoStatus(1, "");
}

void aoTecla(int codigo) {
    switch (codigo) {
        case 13:
            definir("r3", false);
            definir("r2", true);
            break;
        case 32:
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
            frmSimular().lento = !frmSimular().lento;
            break;
        default:
            break;
    }
}

// A sixth of the sketch as it is shown, simulated cut included, on the
// clipboard.
void guardarImagemSimulada() {
    auto* raster = dynamic_cast<plataforma::SuperficieRaster*>(superficieDesenho);
    if (!raster || !plataforma::copiarImagemReduzida(*raster, 6))
        reportarErro(mensagemNaoHabilitada, barra().dica(barra().indice("r99")), "", "", true);
}

void aoClicar(int botao) {
    plataforma::BarraFerramentas& b = barra();
    const std::string chave = b.chave(botao);
    if (chave == "r1") {
        simulacaoAtiva = b.valor(botao) ? 0 : -1;
    } else if (chave == "r17") {
        const int corretor = b.indice("r22");
        if (corretor) b.definirHabilitado(corretor, b.valor(botao));
    } else if (chave == "r22") {
        const double v = pedirValorCalculadora("", b.dica(botao));
        if (v < valorAusente) frmSimular().valorCorretor = v;
        b.definirValor(botao, false);
    } else if (chave == "r99") {
        guardarImagemSimulada();
        b.definirValor(botao, false);
    }
}

// The request to close never closes the window: it ends the run, and the
// activation hides the window when the engine returns.
void aoPedirFechar() {
    definir("r1", false);
    simulacaoAtiva = 0;
}

// ---- The engine ----

// The screen pixel of a world point in the current view.
std::pair<int, int> pixel(double x, double y) {
    double vx = 0, vy = 0, vz = 0;
    rotacionarParaVista(x, y, 0, vx, vy, vz, 1);
    return {converterXParaTela(vx), converterYParaTela(vy)};
}

// The point at share t (0 to 1) of a line or arc, as the element runs.
void pontoEm(const Elemento& e, double t, double& x, double& y) {
    const double valor = e.inicio + t * (e.fim - e.inicio);
    if (e.tipo == tipoCirculo) {
        const double r = std::fabs(e.raio);
        x = e.x + r * std::cos(valor);
        y = e.y + r * std::sin(valor);
    } else {
        x = e.raio * e.x + valor * e.y;
        y = -e.raio * e.y + valor * e.x;
    }
}

// A rapid, straight or arc move with a built element (a rapid line without
// a displacement has none).
bool ehLinhaDeMovimento(const Elemento& e) {
    return e.marca >= 0 && e.marca <= 3 && (e.tipo == tipoCirculo || tipoComoReta(e.tipo));
}

struct Execucao {
    int larguraCorte = 1;
    double comprimentoTotal = 0;
    double comprimentoCoberto = 0;
    double avanco = 100;
    double diametro = 0;
};

// A white circle of `raio` pixels about (c, r), in the mode the surface is in.
void desenharCirculo(plataforma::Superficie& s, int c, int r, int raio) {
    std::vector<std::pair<int, int>> pontos;
    for (int k = 0; k < 24; ++k)
        pontos.emplace_back(c + static_cast<int>(std::lround(raio * std::cos(k * 3.14159265358979 / 12))),
                            r + static_cast<int>(std::lround(raio * std::sin(k * 3.14159265358979 / 12))));
    s.definirCaneta({plataforma::modoCopiar, 1, 0, corFerramenta});
    s.poligono(pontos, -1);
}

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

// The wait at a piercing stop, in milliseconds: 2000 divided by the speed.
int32_t intervaloParada() { return static_cast<int32_t>(std::lround(2000.0 / std::max(velocidadeAtual, 1))); }

// The piercing stop at (x, y) with the dwell times V and U: with "Stop on
// piercing" pressed, a stop mark and the dwell for each time, each waited
// for (or until Simulate is released); always the tool circle.
void mostrarParadaPerfuracao(const Execucao& ex, double x, double y, double v, double u) {
    if (std::lround(v) == 0 && std::lround(u) == 0) return;
    plataforma::Superficie* s = superficieDesenho;
    if (!s) return;
    const auto [c, r] = pixel(x, y);
    if (pressionado("r28")) {
        for (double tempo : {v, u}) {
            if (std::lround(tempo) == 0) continue;
            s->definirAutoRedraw(true);
            s->preencherForma(c - 12, r - 19, c + 12, r + 5, true, corParada);
            s->definirCaneta({plataforma::modoCopiar, 1, 0, corParada});
            s->texto(c - 12, r - 25, 0, 12, "Arial", formatarNumero(tempo, "...1..") + " s");
            s->atualizar();
            const auto fim = std::chrono::steady_clock::now() + std::chrono::milliseconds(intervaloParada());
            while (std::chrono::steady_clock::now() < fim && pressionado("r2") && ativa()) {
                plataforma::processarEventos();
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            s = superficieDesenho;
            if (!s) return;
        }
    }
    // The tool circle, a quarter of the tool's diameter.
    s->definirAutoRedraw(true);
    desenharCirculo(*s, c, r, std::max(2, converterComprimentoParaTela(ex.diametro / 4)));
    s->atualizar();
}

// The sketch surface is read at every step: a resize of the drawing area
// replaces it while the run pumps events.
void marcarFerramenta(const Execucao& ex, int px, int py) {
    if (!superficieDesenho) return;
    plataforma::Superficie& s = *superficieDesenho;
    s.atualizar();
    s.definirAutoRedraw(false);
    desenharCirculo(s, px, py, std::max(3, ex.larguraCorte / 2 + 1));
    s.definirAutoRedraw(true);
}

void mostrarTempo(const Execucao& ex) {
    const double segundos = ex.comprimentoCoberto / (ex.avanco / 60);
    const long total = std::lround(std::isfinite(segundos) ? segundos : 0);
    char texto[32];
    std::snprintf(texto, sizeof texto, "%02ld:%02ld:%02ld", total / 3600, total % 3600 / 60, total % 60);
    janelaSimulacao().definirTempo(texto, ex.comprimentoTotal > 0 ? ex.comprimentoCoberto / ex.comprimentoTotal : 0);
}

// Moves the tool along a path given by its point at share t (0 to 1),
// painting the cut for a cutting move, pumping events after every step.
// False when the simulation was ended.
template <typename Ponto>
bool percorrer(Execucao& ex, double comprimento, int32_t codigo, Ponto pontoEm) {
    // The step grows with the speed; slow mode takes one pixel at a time.
    const int pixelsPorPasso = frmSimular().lento ? 1 : velocidadeAtual * 2;
    const double passo = std::max(converterPixelsParaComprimento(pixelsPorPasso), 1e-9);
    const long passos = std::clamp<long>(std::lround(std::ceil(comprimento / passo)), 1, 100000);
    double x0 = 0, y0 = 0;
    pontoEm(0.0, x0, y0);
    auto [px, py] = pixel(x0, y0);
    const bool corta = codigo >= 1 && codigo <= 3;
    for (long k = 1; k <= passos; ++k) {
        double x = 0, y = 0;
        // Simulate released mid-move: the tool jumps to the move's end.
        const bool saltar = !pressionado("r2");
        pontoEm(saltar ? 1.0 : static_cast<double>(k) / static_cast<double>(passos), x, y);
        const auto [qx, qy] = pixel(x, y);
        if (corta && superficieDesenho) {
            superficieDesenho->definirCaneta({plataforma::modoCopiar, ex.larguraCorte, 0, corCorte});
            superficieDesenho->linha(px, py, qx, qy);
        }
        px = qx;
        py = qy;
        ++resumoSimulacao.passos;
        marcarFerramenta(ex, px, py);
        janelaSimulacao().definirPosicao(formatarNumero(x, "...3.."), formatarNumero(y, "...3.."));
        plataforma::processarEventos();
        if (!ativa()) return false;
        if (saltar) break;
    }
    return true;
}

// The element offset to the kerf's centre line when it carries a side.
Elemento compensado(Elemento e, double corretor) {
    if (e.yMin != 0) e.raio += e.yMin * corretor;
    return e;
}

// The corner at the end of the previous move: where its compensated element
// meets the current one's, the solution nearer the programmed end point;
// without a meeting point, the compensated element's own end.
void calcularCanto(const Elemento& anterior, Elemento& anteriorComp, const Elemento& atualComp,
                   const PosicaoFerramenta& de, PosicaoFerramenta& para) {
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
    para.x = para.xb = canto.x;
    para.y = para.yb = canto.y;
    if (anteriorComp.tipo == tipoCirculo) {
        Elemento inicio;
        inicio.tipo = tipoPonto;
        inicio.x = de.x;
        inicio.y = de.y;
        ajustarLimiteDoElemento(1, anteriorComp, inicio);
        ajustarLimiteDoElemento(2, anteriorComp, canto);
        normalizarAngulosArco(anteriorComp);
    }
}

// Draws the previous move from posicaoAnterior to posicaoAlvo: a straight
// move as a segment, an arc along its compensated arc, unless that arc has
// shrunk to the corrector or (except for the last move) turns almost fully.
bool desenharMovimentoAnterior(Execucao& ex, int32_t codigo, Elemento arco, double corretor, bool ultimo) {
    const PosicaoFerramenta de = posicaoAnterior, para = posicaoAlvo;
    if (codigo == 0 || codigo == 1) {
        const double comprimento = std::hypot(para.x - de.x, para.y - de.y);
        if (!percorrer(ex, comprimento, codigo, [&](double t, double& x, double& y) {
                x = de.x + t * (para.x - de.x);
                y = de.y + t * (para.y - de.y);
            }))
            return false;
        ++resumoSimulacao.linhasDesenhadas;
    } else if (codigo == 2 || codigo == 3) {
        const double quaseVolta = 2 * 3.14159265358979 - 3.14159265358979 / 180;
        const bool desenha = std::fabs(std::fabs(arco.raio) - std::fabs(corretor)) > 0.01 &&
                             (ultimo || std::fabs(arco.fim - arco.inicio) < quaseVolta);
        if (desenha) {
            if (!percorrer(ex, calcularComprimentoDoElemento(arco), codigo,
                           [&](double t, double& x, double& y) { pontoEm(arco, t, x, y); }))
                return false;
            ++resumoSimulacao.linhasDesenhadas;
        }
    }
    posicaoAnterior = posicaoAlvo;
    return true;
}

// The clean sketch before every run and at the end: the cut of the last run
// wiped by a redraw.
void preparar() {
    if (superficieDesenho) superficieDesenho->definirAutoRedraw(true);
    redesenhar();
    if (superficieDesenho) superficieDesenho->atualizar();
}

// Waits until Simulate is pressed or the simulation ends.
bool esperarSimular(const char* descricao) {
    if (!pressionado("r2") && ativa())
        plataforma::esperarModal("simulacao", descricao, [] { return pressionado("r2") || !ativa(); });
    return ativa();
}

enum class Fim { concluida, abandonada, encerrada };

Fim executarPrograma() {
    // The events pumped during the run may rebuild the program: each line is
    // copied and the count read again before it is used.
    const GrupoLinhasISO& g = linhasISO[0];
    const auto contar = [&g] { return std::min<int64_t>(g.numLinhas, static_cast<int64_t>(g.linhas.size())); };
    const int32_t n = static_cast<int32_t>(contar());
    const double corretor = frmSimular().valorCorretor;
    Execucao ex;
    if (!g.ferramentas.empty()) {
        if (g.ferramentas[0].avanco > 0) ex.avanco = g.ferramentas[0].avanco;
        ex.diametro = g.ferramentas[0].diametro;
        ex.larguraCorte = std::clamp(converterComprimentoParaTela(g.ferramentas[0].diametro), 1, 64);
    }
    for (int32_t i = 0; i < n; ++i) {
        Elemento e = g.linhas[static_cast<size_t>(i)].elemento;
        if (ehLinhaDeMovimento(e)) ex.comprimentoTotal += calcularComprimentoDoElemento(e);
    }
    mostrarTempo(ex);
    // The previous move is drawn when the next line is known, since its end
    // is the corner the two compensated elements make.
    Elemento anterior;
    int32_t codigoAnterior = -1;
    // A rapid move with both dwell words asks for a stop; it is shown at the
    // end of the next drawn move, the one that reaches the piercing point.
    double u = 0, v = 0;
    bool pedidoParada = false, paradaPendente = false;
    for (int32_t i = 0; i < n && i < contar(); ++i) {
        const LinhaISO linha = g.linhas[static_cast<size_t>(i)];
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
        Elemento anteriorComp = compensado(anterior, corretor);
        if (codigo == 92) {
            // The tool jumps to the position set, without drawing.
            posicaoAlvo = PosicaoFerramenta{};
            posicaoAlvo.x = posicaoAlvo.xb = linha.elemento.x;
            posicaoAlvo.y = posicaoAlvo.yb = linha.elemento.y;
            posicaoAnterior = posicaoAlvo;
        } else {
            if (codigoAnterior >= 0 && codigoAnterior <= 3) {
                const Elemento atualComp = compensado(linha.elemento, corretor);
                calcularCanto(anterior, anteriorComp, atualComp, posicaoAnterior, posicaoAlvo);
            }
            if (codigoAnterior >= 1 && codigoAnterior <= 3) {
                ex.comprimentoCoberto += calcularComprimentoDoElemento(anterior);
                mostrarTempo(ex);
            }
        }
        janelaSimulacao().definirLinhaISO(linha.texto);
        if (codigo != 92 && !desenharMovimentoAnterior(ex, codigoAnterior, anteriorComp, corretor, false))
            return Fim::encerrada;
        if (paradaPendente) {
            mostrarParadaPerfuracao(ex, posicaoAlvo.x, posicaoAlvo.y, v, u);
            paradaPendente = false;
            if (!ativa()) return Fim::encerrada;
        }
        if (pedidoParada) {
            paradaPendente = true;
            pedidoParada = false;
        }
        anterior = linha.elemento;
        codigoAnterior = codigo;
    }
    // The last move ends where its own compensated element ends.
    if (codigoAnterior >= 0 && codigoAnterior <= 3) {
        Elemento ultimo = anterior;
        ultimo.yMin = 0;
        Elemento anteriorComp = compensado(anterior, corretor);
        calcularCanto(anterior, anteriorComp, compensado(ultimo, corretor), posicaoAnterior, posicaoAlvo);
        if (codigoAnterior >= 1) {
            ex.comprimentoCoberto += calcularComprimentoDoElemento(anterior);
            mostrarTempo(ex);
        }
        if (!desenharMovimentoAnterior(ex, codigoAnterior, anteriorComp, corretor, true)) return Fim::encerrada;
    }
    return Fim::concluida;
}

}  // namespace

bool programaISOTemMovimento() {
    const GrupoLinhasISO& g = linhasISO[0];
    const int32_t n = std::min<int64_t>(g.numLinhas, static_cast<int64_t>(g.linhas.size()));
    for (int32_t i = 0; i < n; ++i)
        if (ehLinhaDeMovimento(g.linhas[static_cast<size_t>(i)].elemento)) return true;
    return false;
}

FormSimular& frmSimular() {
    static FormSimular f;
    return f;
}

plataforma::JanelaSimulacao& janelaSimulacao() {
    // Kept to the end of the program and never destroyed: its widgets must
    // not outlive the application object in a static destructor.
    static plataforma::JanelaSimulacao* janela = nullptr;
    if (!janela) {
        janela = new plataforma::JanelaSimulacao();
        janela->definirTitulo(obterMensagemGeral(0));
        janela->barra().aoClicar = aoClicar;
        janela->aoTecla = aoTecla;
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
            for (int32_t k = 1; k <= secao.numItens && k < static_cast<int32_t>(secao.itens.size()); ++k) {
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
    const int quatroVistas = barra().indice("r9");
    if (quatroVistas) barra().definirBotaoVisivel(quatroVistas, false);
    definir("r6", true);
    resumoSimulacao = ResumoSimulacao{};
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
        if (superficieDesenho) superficieDesenho->atualizar();
    }
    if (quatroVistas) {
        barra().definirValor(quatroVistas, false);
        barra().definirBotaoVisivel(quatroVistas, true);
    }
    preparar();
}

void ativarSimulacao2D(int32_t tipo) {
    FormSimular& f = frmSimular();
    if (f.formAtivada) return;
    plataforma::JanelaSimulacao& janela = janelaSimulacao();
    JanelaTramela& principal = janelaTramela();
    f.tipo = tipo;
    f.formAtivada = true;
    definir("r1", false);
    definir("r2", false);
    principal.janela.definirTextoStatus(3, obterMensagemGeral(mensagemTeclas));
    janela.definirLinhaISO("");
    janela.definirTitulo(obterMensagemGeral(0));
    const int corretor = barra().indice("r22");
    if (corretor) barra().definirHabilitado(corretor, pressionado("r17"));
    janela.mostrar(0, 0, principal.janela.larguraInterna());
    simulacaoAtiva = -1;
    simularCorte2D();
    f.formAtivada = false;
    simulacaoAtiva = 0;
    definir("r1", false);
    janela.definirTitulo(" ");
    janela.esconder();
    principal.janela.definirTextoStatus(3, "");
    if (principal.janela.textoStatus(1) == marcaPausa) principal.janela.definirTextoStatus(1, "");
}

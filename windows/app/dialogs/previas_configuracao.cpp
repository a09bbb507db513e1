// The settings dialog's previews, drawn into their own picture surfaces
// through the sketch's drawing routines under view 6, which no window shows.
#include "windows/app/dialogs/previas_configuracao.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "kernel/geometry/elementos.h"
#include "model/angulos.h"
#include "model/cota.h"
#include "model/documento.h"
#include "model/vistas.h"
#include "platform/widgets/controles.h"
#include "platform/widgets/superficie.h"
#include "statements/output/leitor_iso.h"
#include "texts/listas.h"
#include "drawing/caneta.h"
#include "drawing/desenho.h"
#include "drawing/desenho_cotas.h"
#include "drawing/exibicao.h"
#include "drawing/grade.h"
#include "drawing/redesenho.h"
#include "drawing/textos_vista.h"
#include "drawing/transformacoes.h"
#include "drawing/zoom.h"

namespace {

constexpr int larguraPrevia = 240, alturaPrevia = 160;
constexpr int32_t vistaPrevia = 6;

struct Previa {
    plataforma::SuperficieImagem imagem;
    plataforma::SuperficieRaster superficie{larguraPrevia, alturaPrevia};
    Previa() {
        imagem.definirTamanhoFixo(larguraPrevia, alturaPrevia);
        imagem.mostrarSuperficie(&superficie);
    }
};

// Never destroyed: their widgets belong to the dialog from the first use.
Previa& previa(PreviaConfiguracao qual) {
    static std::array<Previa*, 5> previas{};
    Previa*& p = previas.at(static_cast<size_t>(qual));
    if (!p) p = new Previa;
    return *p;
}

// A preview being drawn: while it lives the picture, painted in the
// background colour, is drawn on through a drawing context of its own (the
// sketch's context is not written) under view 6. When it goes the sketch's
// context, view and drawing rectangle, the display switches a preview turns,
// and the settings and sketch state a preview draws with (the grid steps and
// button, the dimension style, the dimension a tool was building, the
// origins) come back however the drawing ended.
class DesenhoPrevia {
public:
    explicit DesenhoPrevia(plataforma::SuperficieRaster& s) : desenho_(vistaPrevia, s) {
        desenhoNaJanelaPrincipal[0] = false;
        s.preencherForma(0, 0, s.largura(), s.altura(), false, parametrosSistema.coresSistema[0]);
    }
    ~DesenhoPrevia() {
        desenhoNaJanelaPrincipal[0] = naJanelaAntes_;
        vista3DVisivel = vista3DAntes_;
        estadoSaidaNC.simulacaoAtiva = simulacaoAntes_;
    }
    DesenhoPrevia(const DesenhoPrevia&) = delete;
    DesenhoPrevia& operator=(const DesenhoPrevia&) = delete;

private:
    const bool naJanelaAntes_ = desenhoNaJanelaPrincipal[0];
    const bool vista3DAntes_ = vista3DVisivel, simulacaoAntes_ = estadoSaidaNC.simulacaoAtiva;
    const DesenhoAParte desenho_;
    const Restauracao<double> passoGradeX_{parametrosSistema.passoGradeX}, passoGradeY_{parametrosSistema.passoGradeY};
    const Restauracao<bool> grade_{botoesExibicao.grade};
    const Restauracao<EstiloCota> estiloCota_{parametrosSistema.estiloCota};
    const Restauracao<Cota> cota_{cotaAtual};
    const Restauracao<int32_t> origemAtual_{documentoAtual.origemAtual};
    const Restauracao<std::vector<Elemento>> origens_{documentoAtual.tabelaOrigens};
};

// The picture drawn with view 6 of the given visible height about (cx, cy).
void quadroPrevia(PreviaConfiguracao qual, double altura, double cx, double cy, const std::function<void()>& conteudo) {
    plataforma::SuperficieRaster& s = previa(qual).superficie;
    const DesenhoPrevia desenho(s);
    Vista& v = vistas[vistaPrevia];
    v.altura = static_cast<float>(altura);
    v.centroX = static_cast<float>(cx);
    v.centroY = static_cast<float>(cy);
    v.centroZ = 0;
    v.anguloA = v.anguloB = 0;
    prepararVista();
    contextoDesenho().estiloCaneta = 0;
    contextoDesenho().modoCaneta = 13;
    conteudo();
    s.atualizar();
}

// The pen of settings entry `entrada`; its width too when `comLargura`.
void caneta(int entrada, bool comLargura) {
    contextoDesenho().corCaneta = parametrosSistema.coresSistema[static_cast<size_t>(entrada)];
    if (comLargura) contextoDesenho().larguraCaneta = parametrosSistema.largurasSistema[static_cast<size_t>(entrada)];
    aplicarCaneta(1);
}

// The grid and axes about the origin in force, or about a scratch origin
// when given (the preview's scope puts the origins back).
void gradeSobreOrigem(const Elemento* origem) {
    Documento& d = documentoAtual;
    if (origem) {
        const size_t rascunho = static_cast<size_t>(d.maiorNumeroOrigem) + 1;
        if (d.tabelaOrigens.size() <= rascunho) d.tabelaOrigens.resize(rascunho + 1);
        d.tabelaOrigens[rascunho] = *origem;
        d.origemAtual = static_cast<int32_t>(rascunho);
    }
    desenharGrade();
}

}  // namespace

plataforma::SuperficieImagem& imagemPrevia(PreviaConfiguracao qual) { return previa(qual).imagem; }
plataforma::SuperficieRaster& superficiePrevia(PreviaConfiguracao qual) { return previa(qual).superficie; }

void desenharConfigGrade(double x, double y, double angulo, double passoX, double passoY) {
    quadroPrevia(PreviaConfiguracao::pictureGrade, 240, 0, 0, [&] {
        Elemento origem = criarPontoXY(x, y);
        origem.inicio = angulo;
        ParametrosSistema& p = parametrosSistema;
        p.passoGradeX = passoX;
        p.passoGradeY = passoY;
        // The grid shows whatever the sketch's grid button says.
        botoesExibicao.grade = true;
        gradeSobreOrigem(&origem);
    });
}

void desenharConfigCotas(const EstiloCota& estilo) {
    quadroPrevia(PreviaConfiguracao::cotas, 50, 10, -5, [&] {
        parametrosSistema.estiloCota = estilo;
        caneta(10, false);
        const Elemento a = criarPontoXY(-20.123, 10), b = criarPontoXY(20.123, -20);
        desenharElementoPonto(a);
        desenharElementoPonto(b);
        Cota& c = cotaAtual;
        c = Cota{};
        c.elemento1 = a;
        c.elemento2 = b;
        c.marca = 1;
        c.texto.assign(1, '#');
        c.valor2 = 0.5;
        const std::array<std::pair<int32_t, double>, 3> tipos = {{{3, 5}, {4, 50}, {5, -5}}};
        for (const auto& [tipo, valor] : tipos) {
            c.tipo = tipo;
            c.valor1 = valor;
            caneta(10, false);
            desenharCotaNaVista(c);
        }
    });
}

void mostrarFonte(const FonteTexto& fonte) {
    // The line height b in pixels and the characters half as wide.
    const double b = fonte.altura * 3.7, a = b / 2;
    if (!(b > 0) || !(a > 0) || !std::isfinite(b)) return;
    plataforma::SuperficieRaster& s = previa(PreviaConfiguracao::fonte).superficie;
    s.preencherForma(0, 0, s.largura(), s.altura(), false, parametrosSistema.coresSistema[0]);
    plataforma::Caneta c;
    c.cor = parametrosSistema.coresSistema[9];
    s.definirCaneta(c);
    plataforma::EstiloTexto estilo;
    estilo.fonte = fonte.nome;
    estilo.negrito = fonte.negrito;
    estilo.italico = fonte.italico;
    estilo.alturaCelula = static_cast<int>(std::nearbyint(b));
    estilo.larguraCaractere = std::max(1, static_cast<int>(std::nearbyint(a)));
    estilo.alinhamentoH = 1;
    estilo.alinhamentoV = -1;
    const std::array<std::string, 2> linhas = {obterMensagemGeral(850) + " ", obterMensagemGeral(851) + " "};
    int k = 0;
    for (double y = 0; y <= s.altura() && k < 1000; y += b, ++k)
        s.textoFormatado(8, static_cast<int>(std::nearbyint(y)), 0, estilo, linhas[static_cast<size_t>(k % 2)]);
    s.atualizar();
}

void desenharConfigCores() {
    quadroPrevia(PreviaConfiguracao::cores, 240, 0, 0, [] {
        gradeSobreOrigem(nullptr);
        caneta(1, true);
        desenharPonto(30, 10, 0, 2);
        caneta(2, true);
        desenharSegmento(-100, -100, 0, 100, 100, 0);
        desenharSegmento(-50, -60, 0, 50, 0, 0);
        caneta(3, true);
        desenharArco(0, 0, 0, 100, 0, doisPiSistema);
        desenharArco(30, 30, 0, 30, 0, doisPiSistema);
        caneta(4, true);
        desenharArco(50, 0, 0, 30, -meioPiSistema, meioPiSistema);
        desenharSegmento(50, 30, 0, -50, 30, 0);
        desenharArco(-50, 0, 0, 30, meioPiSistema, 3 * meioPiSistema);
        desenharSegmento(-50, -30, 0, 50, -30, 0);
        caneta(5, true);
        for (double x : {-30.0, -20.0, -10.0})
            for (double y : {40.0, 50.0, 60.0}) desenharPonto(x, y, 0, 2);
        caneta(8, false);
        desenharSegmento(-50, 60, 0, 50, 0, 0);
        caneta(10, false);
        Cota& c = cotaAtual;
        c = Cota{};
        c.tipo = 1;
        c.elemento1 = criarPontoXY(-80, 20);
        c.elemento2 = criarPontoXY(80, 20);
        c.valor1 = 20;
        c.valor2 = 0.5;
        c.marca = 1;
        desenharCotaNaVista(c);
        caneta(9, false);
        escreverTextoNaVista(-50, 100, 0, 12, 0, "Orvane", parametrosSistema.fonteTexto, true, 1, 0);
    });
}

void redesenharParametros() {
    plataforma::SuperficieRaster& s = previa(PreviaConfiguracao::layers).superficie;
    const DesenhoPrevia desenho(s);
    // The preview is the flat drawing, whatever the main window shows.
    vista3DVisivel = estadoSaidaNC.simulacaoAtiva = false;
    enquadrarTudo();
    redesenhar();
    s.atualizar();
}

// The main window's host of the 3D view: the view in the drawing area's place
// with the sketch's view record set aside, and the mouse on the 3D view
// panning, zooming and turning it.
#include <cmath>

#include "kernel/nucleo/nucleo_construcoes.h"
#include "model/angulos.h"
#include "model/vistas.h"
#include "windows/app/simulation/janela_simulacao_ogl.h"
#include "platform/widgets/vista_opengl.h"
#include "windows/app/main/janela_principal.h"
#include "windows/app/simulation/simulacao_ogl.h"
#include "windows/view/cena_ogl.h"
#include "drawing/exibicao.h"
#include "windows/view/ferramentas_vista.h"
#include "drawing/transformacoes.h"
#include "windows/app/main/estado_janela.h"

namespace {

constexpr double pi = piSistema;

float dentroDeMeiaVolta(double a) {
    if (a > 180) a -= 360;
    if (a < -180) a += 360;
    return static_cast<float>(a);
}

}  // namespace

void JanelaPrincipal::prepararJanelaOGL(int32_t flag) {
    Vista& atual = vistaEmUso();
    if (flag != 0) {
        vistaCroqui = atual;
        // The 3D view comes back as it was left; the first time it starts
        // from the sketch's view.
        if (vistaOGL.altura == 0) vistaOGL = atual;
        mostrarTree(PainelArvore::esconder);
        barra0Visivel_ = tb(0).visivel();
        barra20Visivel_ = tb(20).visivel();
        tb(0).definirVisivel(false);
        tb(20).definirVisivel(false);
        if (itemAjuda_) janela.definirMenuHabilitado(itemAjuda_, false);
        vista3DVisivel = true;
        janela.mostrarVistaOpenGL(true, "");
        plataforma::VistaOpenGL& ogl = janela.vistaOpenGL();
        if (ogl.largura() > 0 && ogl.altura() > 0) aspectoControle3D = static_cast<double>(ogl.largura()) / ogl.altura();
        vistaEmUso() = vistaOGL;
        prepararVista();
    } else {
        janela.mostrarVistaOpenGL(false);
        vista3DVisivel = false;
        tb(0).definirVisivel(barra0Visivel_);
        tb(20).definirVisivel(barra20Visivel_);
        if (itemAjuda_) janela.definirMenuHabilitado(itemAjuda_, true);
        mostrarTree(PainelArvore::comoBotao);
        vistaOGL = atual;
        vistaEmUso() = vistaCroqui;
        prepararVista();
    }
}

void JanelaPrincipal::oglMouseDown(int botao, int shift, double x, double y) {
    (void)shift;
    if (!janelaSimulacaoOGL().visivel()) abrirSimulacaoOGL(false);
    if (botao == 1 || botao == 4) {
        xv = static_cast<float>(x);
        yv = static_cast<float>(y);
    } else if (botao == 2) {
        estadoProprio.interacao.estadoFerramenta = 0;
        setarCursorOgl(0);
    }
}

void JanelaPrincipal::oglMouseMove(int botao, int shift, double x, double y) {
    if (janelaSimulacaoOGL().visivel()) janelaSimulacaoOGL().darFocoVelocidade();
    setarCursorOgl(shift);
    Vista& v = vistaEmUso();
    const double dx = (xv - x) * v.escala, dy = (y - yv) * v.escala;
    enum class Arrasto { nada, deslocar, ampliar, girar } a = Arrasto::nada;
    if (botao == 1) {
        switch (estadoProprio.interacao.estadoFerramenta) {
            case 3: a = shift == 0 || shift == 1 ? Arrasto::deslocar : shift == 2 ? Arrasto::ampliar : Arrasto::nada; break;
            case 4: a = shift == 0 ? Arrasto::girar : shift == 1 ? Arrasto::deslocar : shift == 2 ? Arrasto::ampliar : Arrasto::nada; break;
            case 5: a = shift == 0 ? Arrasto::ampliar : shift == 1 ? Arrasto::deslocar : Arrasto::nada; break;
            default: break;
        }
    } else if (botao == 4) {
        a = shift == 0 ? Arrasto::deslocar : Arrasto::girar;
    }
    switch (a) {
        case Arrasto::deslocar: {
            double px = dx, py = dy, pz = 0;
            if (estadoSimulacao3D().eixoZVertical) rotacionarPonto3D(px, py, pz, pi / 2, 0, 0, px, py, pz);
            double wx = 0, wy = 0, wz = 0;
            rotacionarPonto3D(px, py, pz, -v.anguloB * pi / 180, 0, 0, wx, wy, wz);
            rotacionarPonto3D(wx, wy, wz, 0, 0, -v.anguloA * pi / 180, px, py, pz);
            v.centroX = static_cast<float>(v.centroX + px);
            v.centroY = static_cast<float>(v.centroY + py);
            v.centroZ = static_cast<float>(v.centroZ + pz);
            break;
        }
        case Arrasto::ampliar:
            // A drag past the eye would turn the projection inside out: the
            // height keeps a tenth of a unit, as the zoom keys do.
            v.altura = static_cast<float>(std::max(v.altura - dy, 0.1));
            break;
        case Arrasto::girar: {
            const double r = circuloVista.raio > 0 ? circuloVista.raio : 1;
            const double da = dx / r * 180 / pi, db = dy / r * 180 / pi;
            // Above the middle the drag turns one way, below the other, so the
            // view follows the hand round the centre.
            const double meio = janela.vistaOpenGL().altura() / 2.0;
            v.anguloA = dentroDeMeiaVolta(y < meio ? v.anguloA - da : v.anguloA + da);
            v.anguloB = dentroDeMeiaVolta(v.anguloB + db);
            break;
        }
        case Arrasto::nada:
            break;
    }
    xv = static_cast<float>(x);
    yv = static_cast<float>(y);
    if (a != Arrasto::nada) {
        prepararVista();
        desenharCenaOGL();
    }
}

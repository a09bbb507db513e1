// The 3D view's scene without a display: the table of five lights, the
// gradient's corner colours, the one or four viewports with their matrices,
// and the model (the sheet, the parts, the kerf faces and the tool paths)
// built as vertex lists from the tool path of the ISO program in memory.
// What it builds is a description (platform/quadro_gl.h) that the OpenGL
// view carries out.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/perfil.h"
#include "model/vistas.h"
#include "platform/widgets/quadro_gl.h"
#include "statements/output/linhas_iso.h"

namespace plataforma {
class VistaOpenGL;
}

// One light. Colour bytes are divided by 256 (255 gives 0.99609375); the
// position goes to OpenGL unchanged with w 0, so every light is a direction.
struct Luz {
    int16_t ligada = 0;  // -1 on, 0 off; any non-zero value counts as on
    double intensidade = 0;
    double vermelho = 0, verde = 0, azul = 0;
    double fatorAmbiente = 0, fatorDifusa = 0, fatorEspecular = 0;
    float x = 0, y = 0, z = 0, w = 0;
};
// Light i is OpenGL's light i. All off until the first `definirLuzesPadrao`;
// the light dialog writes the x and y of light 0. Kept until exit.
extern std::array<Luz, 5> tabelaLuzes;

// True while a render pass is being built; a request meanwhile is dropped.
extern bool desenhandoCenaOGL;

// The simulation window's switches that the render pass reads.
struct BotoesCenaOGL {
    bool transparente = false;  // r86: the model multiplied onto the background
    bool fundo = false;         // r90: the coloured background (gradient)
    bool quatroVistas = false;  // r92: four viewports
    bool fundoEsboco = false;   // r93: with r90, the sketch's background colour instead
    bool eixos = false;         // r82: the axes at the origin
    bool perfis = true;         // r23: the parts' outlines
    bool sombras = true;        // r91: the faces shaded by the lights, else flat in their colours
};

// The default lights: every light's factors 0.05, 0.5, 1; light 0 white (its
// position kept unless it is the origin, which becomes (-250, 0, 200)); lights
// 1 to 4 take the corner colours (CF1, CF4 only with the coloured background).
void definirLuzesPadrao(bool fundoColorido);
// The lights as OpenGL takes them.
std::array<plataforma::LuzGL, 5> luzesGL();

// One viewport of a pass: its rectangle and the angles about x and z.
struct ViewportCena {
    int x = 0, y = 0, largura = 0, altura = 0;
    double anguloX = 0, anguloZ = 0;
};
// One viewport (the control whole, the view's own angles) or four (top
// view lower right, side view with y right upper left, front view upper
// right, the view's own lower left), each half the control less one pixel.
std::vector<ViewportCena> viewportsCena(int largura, int altura, bool quatro, const Vista& vista);
// The model-view matrix of a viewport, column by column: back by the eye
// distance, turned about x, then about z, the view's centre to the origin.
std::array<double, 16> matrizModeloVista(const Vista& vista, double anguloX, double anguloZ);

// The model of the scene: vertex lists and, per line of the program, how
// many vertices of each list its moves have brought in by its end, so that
// a simulation shows the cut up to a line without building anything.
struct ModeloCena3D {
    std::shared_ptr<plataforma::MalhaGL> chapa;    // the sheet: a slab from z 0 down to minus its thickness
    std::shared_ptr<plataforma::MalhaGL> pecas;    // the parts' outlines on the sheet's top
    std::shared_ptr<plataforma::MalhaGL> paredes;  // the kerf faces: the cut's walls through the sheet
    std::shared_ptr<plataforma::MalhaGL> cortes;   // the cutting moves on the sheet's top
    std::shared_ptr<plataforma::MalhaGL> rapidos;  // the rapid moves, just above it
    std::vector<size_t> fimParedes, fimCortes, fimRapidos;  // per program line
    // Where the tool stands at the end of each line (x, y).
    std::vector<std::array<double, 2>> posicaoFerramenta;
    double espessura = 0;
    int32_t linhasDoModelo() const { return static_cast<int32_t>(fimCortes.size()); }
};
// The model of the scene now shown; rebuilt when the program is read again.
extern ModeloCena3D modeloCena3D;
// The view centred on the model (the sheet, the parts and the moves) and its
// visible height made such that the model's whole box, seen from any side,
// fills each viewport of a picture of `aspecto` (width / height) but for a
// small margin. False, and the view as it was, for an empty model.
bool enquadrarModeloCena3D(Vista& vista, const ModeloCena3D& modelo, double aspecto);

// The colours of the model (24-bit, red in the low byte).
inline constexpr int32_t corChapaOGL = 0xB4AFAA;   // steel grey
inline constexpr int32_t corParedeOGL = 0x1E64D2;  // the burnt orange of a cut face
inline constexpr int32_t corRapidoOGL = 0xC88C3C;  // a light blue

// Points along a move: a straight move's two ends, an arc every 5 degrees
// or less (its ends included). Nothing for an element that is no move.
std::vector<std::array<double, 2>> pontosDoMovimento(const Elemento& e);

// Builds the model from the program's lines: the sheet's outline (nullptr
// for none) with its thickness, the parts' outlines and the moves of every
// line (rapid moves lifted by a tenth of the thickness, at least 0.5).
void montarModeloCena3D(ModeloCena3D& modelo, const GrupoLinhasISO& grupo, const Perfil* chapa, double espessura,
                        const std::vector<const Perfil*>& pecas, int32_t corCortes);

// One picture: the projection of view 0, the clear colour (white, or the
// sketch's background with r90 and r93), the lights, the gradient (r90
// without r93), the viewports, the axes (r82), and the model (the parts
// with r23) up to the end of line
// `ultimaLinha` (-1 the whole program) with the tool standing there.
plataforma::QuadroGL montarQuadroOGL(const Vista& vista, int largura, int altura, const BotoesCenaOGL& botoes,
                                     const ModeloCena3D& modelo, int32_t ultimaLinha);

// ---- The render pass on the main window's 3D view ----

// The main window's 3D view (null until the window exists); the window sets it.
extern plataforma::VistaOpenGL* hospedeiroOGL;
// The simulation window's switches, written by its bar.
extern BotoesCenaOGL botoesCenaOGL;
// The last program line the picture shows (-1 the whole program), written by
// the 3D simulation as it steps.
extern int32_t linhaCenaOGL;

// Asks for one render pass of view 0 on the 3D view; nothing while one is
// being built or while the view is hidden.
void desenharCenaOGL();
// The picture of a pass at the view's size (the 3D view's render event).
plataforma::QuadroGL quadroCenaOGL(int largura, int altura);

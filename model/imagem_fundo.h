// The background picture's place in the world and the picture bar's switches:
// plain data that the picture statements write and the sketch's drawing reads.
#pragma once

// The picture's state, all 0 after every new-session reset. Written by the
// picture statement (and by the picture's origin, angle and scale
// statements); read by the drawing.
struct EstadoImagemFundo {
    double alturaImagem = 0;              // millimetres; 0: no picture loaded
    double larguraImagem = 0;             // millimetres
    double alturaImagemPixels = 0;
    double larguraImagemPixels = 0;
    double milimetrosPorPixelImagem = 0;  // always alturaImagem / alturaImagemPixels
    // The world origin measured from the picture's lower-left corner: the
    // picture covers x from -deslocamentoImagemX to -deslocamentoImagemX +
    // larguraImagem, and y alike.
    double deslocamentoImagemX = 0;
    double deslocamentoImagemY = 0;
};
extern EstadoImagemFundo imagemFundo;

// The angle of the background picture (radians, 0 after every new-session
// reset); subtracted from every view rotation. Written by the picture angle
// statement.
extern double anguloImagemFundo;

// The display buttons "r5" (show) and "r6" (negative) of the picture bar as
// the drawing reads them; both up at start-up. Written by the picture
// statement (show) and by the main window, which reads its bar into them.
struct BotoesImagemFundo {
    bool mostrar = false;
    bool negativo = false;
};
extern BotoesImagemFundo botoesImagemFundo;

// The picture state back to "no picture" (the pixels stay), the angle with
// it. Called by the new-session reset.
void reiniciarImagemFundo();

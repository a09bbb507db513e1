// The system settings record and the default colours.
#include "model/parametros_sistema.h"

// Holds the live settings record, whose member initialisers call the two functions below for their
// default colours.
ParametrosSistema parametrosSistema;
double distanciaSeguranca = 2;

int32_t corSistemaPadrao(int32_t i) {
    static constexpr int32_t cores[] = {
        corRGB(192, 192, 192), corRGB(255, 0, 0),     corRGB(0, 96, 0),      corRGB(0, 96, 0),
        corRGB(128, 0, 128),   corRGB(0, 0, 128),     corRGB(160, 160, 160), corRGB(128, 128, 128),
        corRGB(255, 255, 0),   corRGB(128, 64, 0),    corRGB(0, 0, 128),     corRGB(128, 128, 128),
        corRGB(0, 255, 255)};
    // Raising ultimaCorSistema needs a matching entry in cores, or this reads past its end.
    return i >= 0 && i <= ultimaCorSistema ? cores[i] : 0;
}

int32_t corLayerPadrao(int32_t n) {
    static constexpr int32_t cores[] = {corRGB(0, 0, 128), corRGB(0, 128, 0),   corRGB(0, 128, 128),
                                        corRGB(128, 0, 0), corRGB(128, 0, 128), corRGB(128, 128, 0)};
    // Layer 15 takes entry 15 % 6 = 3, dark red; a negative remainder would index before the
    // table.
    return n >= 0 ? cores[n % 6] : 0;
}

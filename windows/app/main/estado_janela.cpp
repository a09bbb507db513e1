// The main window's state.
#include "windows/app/main/estado_janela.h"


EstadoJanela& estadoJanela() {
    static EstadoJanela janela;
    return janela;
}

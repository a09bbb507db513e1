// The main window's state.
#include "app/janela_principal.h"

Tramela& tramela() {
    static Tramela janela;
    return janela;
}

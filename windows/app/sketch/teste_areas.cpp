// The cursor tool over the areas a part may not take: the pointer follows
// the sheet's margin, the part definitions and the placed parts under it.
#include "windows/app/sketch/teste_areas.h"

#include "model/selecao.h"
#include "platform/widgets/aplicacao.h"
#include "platform/widgets/cursor.h"
#include "statements/nesting/colisoes.h"
#include "drawing/desenho.h"
#include "windows/view/ferramentas_vista.h"
#include "windows/app/main/estado_janela.h"

bool testeAreasEmCurso = false;

void testarAreasNoCursor() {
    const Elemento& cursor = cursorElementos[0];
    if (testarPontoEmAreas(cursor, "")) {
        plataforma::definirCursor(plataforma::Cursor::vedado);
        desenharElementoPonto(cursor);
    } else {
        plataforma::definirCursor(plataforma::Cursor::lapis);
    }
}

void testarAreasSobCursor(InteracaoCroqui& interacao) {
    // A tool already waiting is not started again inside itself.
    if (testeAreasEmCurso) return;
    testeAreasEmCurso = true;
    interacao.estadoSelecao = -1;
    testarAreasNoCursor();
    plataforma::esperarModal("selecao", "a click or ESC on the sketch to end the area test",
                             [&interacao] { return interacao.estadoSelecao != -1; });
    testeAreasEmCurso = false;
    interacao.estadoSelecao = 0;
    plataforma::definirCursor(plataforma::Cursor::lapis);
}

// What follows the cursor while a pick on the sketch waits: the pick request
// is given one of these and keeps it in the cursor record's kind, where the
// preview reads it at every move.
#pragma once
#include <cstdint>

enum class ModoPrevia : int32_t {
    imediata = -1,              // no wait: what lies under the cursor is taken at once
    nenhuma = 0,                // the cursor alone
    retangulo = 1,              // a rectangle from the first pick (a window's corners)
    reta = 2,                   // the line from the previous pick; Ctrl in angle steps
    circulo = 3,                // the circle about the previous pick through the cursor
    polar = 5,                  // the polar line of the entry boxes from the previous pick
    perfilArrastado = 7,        // the profile hanging on the cursor, tested against the others
    fimDaReta = 8,              // the end of the line under construction
    pontoNoPerfilMovido = 9,    // the nearest point of the profile being moved
    // The standard shapes from their first pick to the cursor.
    formaRetangulo = 21,
    formaCirculo = 22,
    formaOblongo = 23,
    formaElipse = 24,
    formaChaveta = 26,
    formaMeiaLua = 27,
    formaSetor = 28,
    formaOblongoCircular = 29,
    formaSecaoI = 30,
    formaSecaoT = 31,
    formaSecaoL = 32,
    formaRetanguloCentro = 33,  // a rectangle about its centre
    elementoEmDefinicao = 50,   // the first element of the profile in definition at the cursor
    arcoTresPontos = 61,        // the arc through the two previous picks and the cursor
    // 108 to 120: a dimension being placed; the value is its placement
    // (the dimension tools' PosicionamentoCota).
    primeiraCota = 108,
    ultimaCota = 120,
};

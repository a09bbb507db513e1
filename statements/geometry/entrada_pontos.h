// Typed point entry and pick registration: the point registered as the
// result of the current pick, the typed entry of a point (Cartesian or polar,
// optionally from a base point) and the LMA screen of the numeric dialog.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/elemento.h"
#include "model/selecao.h"  // the pick state registrarSelecao writes

// The three value boxes of the numeric entry dialog, filled by the
// LMA screen. Read by that dialog when it opens; kept until the next fill.
extern std::array<std::string, 3> valoresDialogoMA;

// Registers the point `e` as the result of the current pick.
void registrarSelecao(const Elemento& e, const std::string& referencia);

// The values a typed point is asked for, each optionally from a base point.
enum class EntradaCoordenadas {
    cartesianas,  // X and Y
    polares,      // a length M and an angle A
};
// Asks for a point in the two-value dialog; true when a point was made and
// registered.
bool digitarCoordenadas(EntradaCoordenadas entrada);

// The parameter panel for section `chave` (through the hook below); answers
// from index 1 in `respostas`, which comes pre-filled. True when confirmed.
bool pedirParametros(const std::string& chave, std::vector<std::string>& respostas);

// Shows the parameter screen "LMA" (length, angle, line) and puts its answers
// into the numeric dialog's boxes; true when confirmed.
bool pedirParametrosLMA();

// The two-value entry dialog: three value boxes, three key captions,
// and the Tag of its OK button ("ok" after confirmation).
struct DialogoXY {
    std::array<std::string, 3> valor;
    std::array<std::string, 3> tecla;
    // What a box left empty counts as, shown in it while it is empty.
    std::array<std::string, 3> vazio;
    std::string tagOk;
};

// What typed entry needs of the windows and the sketch; each owner connects
// its hook when it starts.
namespace servicosEntrada {
// Shows the two-value entry dialog modally. Unconnected: under the test script a step "xy" answers
// (its `texto` the three boxes separated by line feeds, a non-zero
// `resposta` confirms); otherwise the dialog counts as cancelled.
extern std::function<void(DialogoXY& dialogo)> mostrarDialogoXY;
// The parameter panel for section `chave`; answers from index 1. Unconnected:
// under the test script a step "parametros" answers (its `texto` the answers
// separated by line feeds, a non-zero `resposta` confirms); otherwise it
// counts as cancelled.
extern std::function<bool(const std::string& chave, std::vector<std::string>& respostas)>
    perguntarParametros;
// Releases and disables (false) or enables (true) the typed-entry buttons of
// the sketch toolbar. Unconnected: there are no buttons.
extern std::function<void(bool habilitar)> habilitarBotoesDigitacao;
// Grid rounding of a displacement. Unconnected: without grid snapping, the
// value rounded to the display decimals.
extern std::function<double(double)> ajustarXNaGrade;
extern std::function<double(double)> ajustarYNaGrade;
// Erases the temporaries drawn on the sketch. Unconnected: nothing drawn.
extern std::function<void()> limparTemporarios;
}  // namespace servicosEntrada

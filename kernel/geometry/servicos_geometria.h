// What the geometry needs of subsystems built on top of it (the sketch, the
// main window, the profile and set tables), as hooks that each owner connects
// when it starts; each says what it does while unconnected.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/elemento.h"
#include "model/perfil.h"
#include "texts/codigo_mensagem.h"

namespace servicosGeometria {

// ---- The sketch ----

// Drawing on the sketch. Without a sketch (`esboco` null) nothing is drawn and
// framing changes no view: there is nothing to show the elements on.
class Esboco {
public:
    virtual ~Esboco() = default;
    virtual void desenharElemento(const Elemento& elemento, int32_t cor) = 0;
    virtual void desenharPerfil(int32_t numero) = 0;
    virtual void desenharConjunto(int32_t numero) = 0;
    virtual void desenharCota(int32_t indice) = 0;
    // Framing: reset the current view's extents, switch the primitives
    // between growing the extents and drawing, read the extents back, and fit
    // a world rectangle into the current view.
    virtual void iniciarLimites() = 0;
    virtual void definirCalculandoLimites(bool calculando) = 0;
    virtual void obterLimites(double& xMin, double& yMin, double& xMax, double& yMax) const = 0;
    virtual void ampliarJanela(double x1, double y1, double x2, double y2) = 0;
};
extern Esboco* esboco;

// The sketch's visibility rules (tree check boxes, layers, display buttons),
// which the export and the cut of ALL follow so that only what the user sees
// is written or cut. Unconnected: everything counts as visible, as in the
// sketch while there is no document tree.
extern std::function<bool(const Elemento&)> elementoVisivel;
extern std::function<bool(const Perfil&)> perfilVisivel;
bool visivelNoEsboco(const Elemento& elemento);
bool visivelNoEsboco(const Perfil& perfil);

// ---- The main window ----

// Bring the display switches of a kind in line with the tree (`checarRDS`),
// and set the display toolbar's button of an element group pressed.
// Unconnected: nothing to switch.
extern std::function<void(const std::string& chave, bool ligar)> checarRDS;
extern std::function<void(const std::string& chaveBotao)> pressionarBotaoExibicao;

// The settings window, shown modally on the tab shown last.
// Unconnected: the window does not exist yet.
extern std::function<void()> janelaParametros;

// ---- Other tables numbered by registration mark ----

// The profile, set, part and dimension tables register here so that the
// number searches and the deletion by mark reach them. `tipo`
// is 6 profiles, 7 sets, 8 parts, 0 for a table without free-number search.
// A kind nobody registered behaves as an empty table.
struct TabelaPorMarca {
    int32_t tipo = 0;
    std::function<int32_t()> primeiroIndiceLivre;
    std::function<int32_t()> ultimoIndiceUsado;
    std::function<void(int32_t marca)> apagarPorMarca;
};
// Walked in order by deletion: profiles, sets, dimensions.
extern std::vector<TabelaPorMarca> tabelasPorMarca;

// Puts every hook back to its unconnected state, and forgets the observers
// of the change journal (kernel/geometry/diario_alteracoes.h).
void desligarTodos();

}  // namespace servicosGeometria

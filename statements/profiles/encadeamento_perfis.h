// The chaining of elements into profiles, the profile definition command's
// own logic: elements picked (or given as a list) chained into profiles, each
// one stored as one PF statement of the element-list form that the command
// composes from its entries; and the chaining of an imported drawing.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "language/modo_linha.h"
#include "model/elemento.h"
#include "model/perfil.h"

// One entry of a definition: the picked element with its limits as the
// chaining set them (an empty record for an option such as a fillet), and
// the text it adds to the statement (",L3", ",SI,-C4", ", R5", ", S");
// `continuada`: the automatic continuation added it, no pick of the user.
struct EntradaDefinicaoPerfil {
    Elemento elemento;
    std::string texto;
    bool continuada = false;
};

// The statement of the entries: entry 0 is the header ("PF12"), followed by
// `marcaFechado` and the text of every entry that differs from the one
// before it (a line and a coincident one count once, two options in a row
// once); an element shorter than 0.001 right before a point is left out.
// Empty when only the header is there.
std::string comporLinhaPerfil(const std::vector<EntradaDefinicaoPerfil>& entradas, const std::string& marcaFechado);

// Takes the element names of the statement `linhaPerfil` (after its header,
// a leading "-" ignored) off the comma-separated list `pendentes`, each with
// the character that follows it; a name counts only as a whole item.
void retirarUsados(std::string& pendentes, const std::string& linhaPerfil);

// Where the elements of a profile being defined come from.
enum class ModoDefinicaoPerfil {
    porEscolhas,           // one pick per element, with its popup menu
    selecionadosPrimeiro,  // the elements selected on the sketch first
    listaImportada,        // the names of a list (the drawing import: nothing stored, open chains dropped)
};

// What the command asks of the window it runs in: the keys of the snap bar
// (8) and the view bar (20), the emphasis and marks on the sketch, the pick,
// the selection, the pop-up menu and the modify palette. The base answers as
// the command runs with no main window (the drawing import of a program
// without windows): no key pressed, nothing shown, no pick, no selection.
class JanelaDefinicaoPerfil {
public:
    virtual ~JanelaDefinicaoPerfil() = default;
    // Whether the main window exists.
    virtual bool existe() const { return false; }
    // Whether key `chave` of bar `barra` is pressed; press or release it;
    // enable or disable it.
    virtual bool botao(int32_t barra, const char* chave) const { return false; }
    virtual void definirBotao(int32_t barra, const char* chave, bool pressionado) {}
    virtual void habilitarBotao(int32_t barra, const char* chave, bool habilitado) {}
    // The statement as composed so far, in the keyboard line while it shows;
    // and the line emptied of it again once the statement is stored or
    // dropped, so that no text of the command outlives it there.
    virtual void mostrarNoTeclado(const std::string& linha) {}
    virtual void esvaziarTeclado() {}
    // The profile shown emphasised (none after esvaziarRealce).
    virtual void realcar(const Perfil& perfil) {}
    virtual void esvaziarRealce() {}
    // The chain's start marked on the sketch.
    virtual void marcarInicio(double x, double y) {}
    // The shown image refreshed (the marks over the drawing), and the whole
    // drawing drawn again.
    virtual void refrescarImagem() {}
    virtual void desenharDeNovo() {}
    // The view fitted round an element.
    virtual void enquadrar(const Elemento& elemento) {}
    // The modify palette kept out of the way while the command runs.
    virtual void inibirPaleta() {}
    virtual void restaurarPaleta() {}
    // Whether the last pick was a double click, and forgetting it.
    virtual bool duploClique() const { return false; }
    virtual void esquecerDuploClique() {}
    // A pick of an element of the kinds `mascara` names (the pick record,
    // model/selecao.h, holds it); false when cancelled.
    virtual bool pedir(int32_t mascara) { return false; }
    // Whether the last pick was ended by the confirm button, the user's
    // "done", rather than by a click on an element.
    virtual bool confirmadoPeloOk() const { return false; }
    // The names of the elements of a selection, joined by commas.
    virtual std::string selecionarElementos() { return {}; }
    // The command's pop-up menu: the item chosen, 0 none.
    virtual int32_t menu() { return 0; }
    // The window's pending events let run, so that a long chaining answers.
    virtual void deixarEventosCorrer() {}
    // An information box.
    virtual void informar(const std::string& texto) {}
    // Which program the window holds: another number once another program
    // has been started or opened, which ends the command.
    virtual uint64_t programa() const { return 0; }
};

// The command: the elements come as `modo` says, `lista` holding the names
// of listaImportada. Profiles picked or selected are stored in the program.
// Returns 1 when the user left with Esc at a first pick or with Abandon,
// else 0.
int32_t executarDefinicaoPerfil(ModoDefinicaoPerfil modo, const std::string& lista, JanelaDefinicaoPerfil& janela);

// The names of every selectable line and then circle, joined by ", ".
std::string listarElementosSelecionaveis();
// The fixed clean-up after a drawing import: every selectable line and
// circle merged both ways within 0.01, then their ends trimmed, run in
// `modo`; nothing when nothing is selectable.
void apararGeometriaVisivel(ModoLinha modo);

// The profiles of the drawing an import has just read: its selectable lines
// and circles merged and trimmed, then chained (listaImportada); the chains
// left out are said once in a box, the first 20 by name. 0.
int32_t encadearGeometriaImportada(JanelaDefinicaoPerfil& janela);
// Every outline the last chaining of an imported drawing left out, as the
// box's lines name them ("L5, 3: why"), also those past the ones the box
// shows; empty before any.
const std::vector<std::string>& contornosDeixadosNaImportacao();

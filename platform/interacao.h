// How the floors below the windows reach the user: a message, a question, the
// mouse pointer, the progress display, the stop key and the event pump. The
// program connects the windows' implementation at start-up; until then, and
// in a run without windows, the one without windows answers.
#pragma once
#include <string>
#include <vector>

namespace plataforma {

// The icons and button sets of the system's boxes, and the codes of the
// buttons a box answers with (1 OK, 2 Cancel, 6 Yes, 7 No).
enum class Icone { nenhum = 0, critico = 16, pergunta = 32, aviso = 48, informacao = 64 };
// `simNaoPadraoNao`: Yes and No with No the default (Enter and Space on
// the box answer No), for a question whose Yes takes work away.
enum class Botoes { ok = 0, okCancelar = 1, simNaoCancelar = 3, simNao = 4, cancelarTentarContinuar = 6, simNaoPadraoNao = 260 };

constexpr int respostaOk = 1;
constexpr int respostaCancelar = 2;
constexpr int respostaSim = 6;
constexpr int respostaNao = 7;
constexpr int respostaTentarNovamente = 10;
constexpr int respostaContinuar = 11;

// The mouse pointers. `mover`, `ampliar` and `girar` are the pointers of the
// view tools (pan, zoom, rotate); `vedado`: the place under the pointer is
// forbidden (a part would collide); `cruz`: the search pointer a pick waits
// with.
enum class Cursor { padrao, ocupado, lapis, cruz, mao, mover, ampliar, girar, vedado };

// The answer a dialog of the windows' own (the calculator, the XY dialog,
// the parameter dialog) gets where no window is connected to show it.
struct RespostaDialogo {
    bool respondido = false;  // someone answered (a scripted step)
    int botao = 0;            // the code of the button that closed it (0: cancel)
    std::string texto;        // what was typed; several boxes one per line
    // The typed texts box by box: one per line, an empty line an empty box.
    std::vector<std::string> linhas() const;
};

// One object rather than a hook per call: the calls belong together (a run
// sets the pointer, pumps events, polls the stop key and asks its question
// through the same windows), and a run without windows must replace them all
// at once, never half of them.
class Interacao {
public:
    virtual ~Interacao() = default;

    // A message the user only acknowledges (a box with OK).
    virtual void mensagem(const std::string& texto, Icone icone, const std::string& titulo) = 0;
    // A question with the buttons `botoes`: the code of the button chosen.
    // Without windows nobody answers, so `padrao`, the caller's safe answer.
    // `bip` sounds the bell first.
    virtual int pergunta(const std::string& texto, Botoes botoes, const std::string& titulo, int padrao,
                         bool bip = false) = 0;

    virtual void definirCursor(Cursor cursor) = 0;
    virtual Cursor cursorAtual() = 0;

    // The one progress display of long work: shown, emptied (no text,
    // nothing filled) or showing `texto` over a bar filled to `fracao`.
    virtual void mostrarProgresso() = 0;
    virtual void limparProgresso() = 0;
    virtual void desenharProgresso(const std::string& texto, double fracao) = 0;

    // True while the stop key (F10) is held down.
    virtual bool teclaParada() = 0;
    // Forgets an Esc pressed until now, so that it does not count later.
    virtual void esquecerEsc() = 0;
    // Lets pending window events run; `aoIntervalo`: only once a few
    // milliseconds have passed since the last time (the pump of long loops).
    virtual void processarEventos(bool aoIntervalo) = 0;

    // A dialog of kind `tipo` ("calculadora", "xy", "parametros") that a
    // lower floor asks for while no window is connected to show it: the test
    // script answers it when one runs (recorded with `titulo` and `texto`);
    // otherwise nobody does. Both implementations answer alike, so this one
    // is shared.
    virtual RespostaDialogo dialogo(const std::string& tipo, const std::string& titulo, const std::string& texto);
};

// The implementation in force.
Interacao& interacao();
// Puts `implementacao` in force (the caller keeps it alive); nullptr gives the
// one without windows back.
void definirInteracao(Interacao* implementacao);

// The implementation without windows, in force until the program connects
// another: a message goes to standard error (title and text), a question is
// written there too and takes its default answer, the pointer stays the
// default one, the progress is silent, the stop key is never down and there
// are no events. While the test script is active a message or question is
// recorded and answered by it as a message box would be, so that a run
// without windows lists the same boxes in the same order.
Interacao& interacaoSemJanelas();

}  // namespace plataforma

// The interaction through message boxes, the pointer, the progress strip, the
// key state and the application's event pump.
#include "platform/widgets/interacao_janelas.h"

#include "platform/widgets/aplicacao.h"
#include "platform/widgets/caixas.h"
#include "platform/widgets/cursor.h"
#include "platform/widgets/progresso.h"
#include "platform/widgets/teclado.h"

namespace plataforma {
namespace {

// Carries out the abstract interaction by handing each request to the windowing services of this
// namespace. It keeps no state: boxes, cursor, progress surface and key state live in the services
// it calls. A question returns the box's own result, and its unnamed integer argument is ignored.
class InteracaoJanelas final : public Interacao {
public:
    void mensagem(const std::string& texto, Icone icone, const std::string& titulo) override {
        mostrarCaixa(texto, Botoes::ok, icone, titulo);
    }
    int pergunta(const std::string& texto, Botoes botoes, const std::string& titulo, int, bool bip) override {
        return mostrarCaixa(texto, botoes, Icone::pergunta, titulo, bip);
    }
    // The qualifier is needed: the method hides the namespace function of the same name, so an
    // unqualified call would find the method itself.
    void definirCursor(Cursor cursor) override { plataforma::definirCursor(cursor); }
    Cursor cursorAtual() override { return plataforma::cursorAtual(); }
    void mostrarProgresso() override { superficieProgresso().mostrar(); }
    void limparProgresso() override { superficieProgresso().limpar(); }
    void desenharProgresso(const std::string& texto, double fracao) override {
        superficieProgresso().desenhar(texto, fracao);
    }
    bool teclaParada() override { return teclaPressionada(teclaF10); }
    // Called for its effect on the key state; the result is dropped.
    void esquecerEsc() override { lerTeclaAssincrona(teclaEsc); }
    void processarEventos(bool aoIntervalo) override {
        if (aoIntervalo) processarEventosAoIntervalo();
        else plataforma::processarEventos();
    }
};

}  // namespace

Interacao& interacaoJanelas() {
    static InteracaoJanelas janelas;
    return janelas;
}

}  // namespace plataforma

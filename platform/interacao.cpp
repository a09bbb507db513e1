// The interaction in force and the one without windows.
#include "platform/interacao.h"

#include <cstdio>

#include "platform/roteiro.h"

namespace plataforma {
namespace {

// Answers messages and questions without any window. While a script runs, they go to
// roteiro::caixa, which supplies a question's answer; otherwise they are written to standard error
// and a question returns its default. The functions below choose between this object and a
// connected one, and let a script answer dialogs.
class InteracaoSemJanelas final : public Interacao {
public:
    void mensagem(const std::string& texto, Icone icone, const std::string& titulo) override {
        if (roteiro::ativo()) {
            roteiro::caixa(titulo, texto, static_cast<int>(icone), static_cast<int>(Botoes::ok));
            return;
        }
        std::fprintf(stderr, "%s: %s\n", titulo.c_str(), texto.c_str());
        std::fflush(stderr);
    }
    int pergunta(const std::string& texto, Botoes botoes, const std::string& titulo, int padrao, bool) override {
        if (roteiro::ativo())
            return roteiro::caixa(titulo, texto, static_cast<int>(Icone::pergunta), static_cast<int>(botoes));
        std::fprintf(stderr, "%s: %s\n(answered %d without windows)\n", titulo.c_str(), texto.c_str(), padrao);
        std::fflush(stderr);
        return padrao;
    }
    void definirCursor(Cursor) override {}
    Cursor cursorAtual() override { return Cursor::padrao; }
    void mostrarProgresso() override {}
    void limparProgresso() override {}
    void desenharProgresso(const std::string&, double) override {}
    bool teclaParada() override { return false; }
    void esquecerEsc() override {}
    void processarEventos(bool) override {}
};

// Not owned; null means that no windows are connected.
Interacao* emVigor = nullptr;

}  // namespace

std::vector<std::string> RespostaDialogo::linhas() const { return roteiro::linhasDoTexto(texto); }

RespostaDialogo Interacao::dialogo(const std::string& tipo, const std::string& titulo, const std::string& texto) {
    // Without a script the empty answer has `respondido` false, which tells it from a scripted
    // cancel with button 0.
    if (!roteiro::ativo()) return {};
    roteiro::Passo passo = roteiro::consumir(tipo, {tipo, titulo, texto, 0, 0});
    return {true, passo.resposta, std::move(passo.texto)};
}

Interacao& interacaoSemJanelas() {
    static InteracaoSemJanelas semJanelas;
    return semJanelas;
}

// Looked up at each call, so a reference kept across definirInteracao may be to the former
// implementation.
Interacao& interacao() { return emVigor ? *emVigor : interacaoSemJanelas(); }

void definirInteracao(Interacao* implementacao) { emVigor = implementacao; }

}  // namespace plataforma

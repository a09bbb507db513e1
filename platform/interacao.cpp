// The interaction in force and the one without windows.
#include "platform/interacao.h"

#include <cstdio>

namespace plataforma {
namespace {

class InteracaoSemJanelas final : public Interacao {
public:
    void mensagem(const std::string& texto, Icone, const std::string& titulo) override {
        std::fprintf(stderr, "%s: %s\n", titulo.c_str(), texto.c_str());
        std::fflush(stderr);
    }
    int pergunta(const std::string& texto, Botoes, const std::string& titulo, int padrao, bool) override {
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

Interacao* emVigor = nullptr;

}  // namespace

Interacao& interacaoSemJanelas() {
    static InteracaoSemJanelas semJanelas;
    return semJanelas;
}

Interacao& interacao() { return emVigor ? *emVigor : interacaoSemJanelas(); }

void definirInteracao(Interacao* implementacao) { emVigor = implementacao; }

}  // namespace plataforma

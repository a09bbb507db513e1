// Interactions for tests: one put in force for a scope (the windows' one in a
// test of what the windows feed a run, such as the stop key, the progress
// strip or the pointer, in a test program that runs without windows), and one
// without windows that answers the windows' own dialogs itself, keeping what
// it was asked.
#pragma once
#include <string>
#include <vector>

#include "platform/interacao.h"
#include "platform/widgets/interacao_janelas.h"

class EscopoInteracao {
public:
    explicit EscopoInteracao(plataforma::Interacao& implementacao) : anterior_(&plataforma::interacao()) {
        plataforma::definirInteracao(&implementacao);
    }
    ~EscopoInteracao() { plataforma::definirInteracao(anterior_); }
    EscopoInteracao(const EscopoInteracao&) = delete;
    EscopoInteracao& operator=(const EscopoInteracao&) = delete;

private:
    plataforma::Interacao* anterior_;
};

// The windows' interaction, for a test of what only the windows feed a run:
// the stop key, the progress strip, the pointer.
class EscopoInteracaoJanelas : public EscopoInteracao {
public:
    EscopoInteracaoJanelas() : EscopoInteracao(plataforma::interacaoJanelas()) {}
};

class InteracaoQueResponde final : public plataforma::Interacao {
public:
    struct Pedido {
        std::string tipo, titulo, texto;
    };
    explicit InteracaoQueResponde(plataforma::RespostaDialogo resposta) : resposta_(std::move(resposta)) {}
    std::vector<Pedido> pedidos;

    plataforma::RespostaDialogo dialogo(const std::string& tipo, const std::string& titulo,
                                        const std::string& texto) override {
        pedidos.push_back({tipo, titulo, texto});
        return resposta_;
    }
    void mensagem(const std::string& texto, plataforma::Icone icone, const std::string& titulo) override {
        base().mensagem(texto, icone, titulo);
    }
    int pergunta(const std::string& texto, plataforma::Botoes botoes, const std::string& titulo, int padrao,
                 bool bip) override {
        return base().pergunta(texto, botoes, titulo, padrao, bip);
    }
    void definirCursor(plataforma::Cursor cursor) override { base().definirCursor(cursor); }
    plataforma::Cursor cursorAtual() override { return base().cursorAtual(); }
    void mostrarProgresso() override { base().mostrarProgresso(); }
    void limparProgresso() override { base().limparProgresso(); }
    void desenharProgresso(const std::string& texto, double fracao) override { base().desenharProgresso(texto, fracao); }
    bool teclaParada() override { return base().teclaParada(); }
    void esquecerEsc() override { base().esquecerEsc(); }
    void processarEventos(bool aoIntervalo) override { base().processarEventos(aoIntervalo); }

private:
    static plataforma::Interacao& base() { return plataforma::interacaoSemJanelas(); }
    plataforma::RespostaDialogo resposta_;
};

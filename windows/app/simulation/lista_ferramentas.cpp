// The simulations' companion window and its fixed pictures.
#include "windows/app/simulation/lista_ferramentas.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/cores.h"
#include "statements/output/linhas_iso.h"
#include "texts/texto.h"
#include "windows/app/simulation/simulacao_ogl.h"
#include "windows/app/simulation/janela_lista_ferramentas.h"
#include "texts/listas.h"

namespace {

// An octagon of the given colour with a white bar across (the piercing
// mark) or a white ring (the second dwell), transparent around it.
std::vector<int32_t> desenharMarca(int32_t cor, bool anel) {
    const int n = ladoImagemParada;
    std::vector<int32_t> p(static_cast<size_t>(n * n), -1);
    const double c = (n - 1) / 2.0;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const double dx = std::fabs(x - c), dy = std::fabs(y - c);
            // The octagon: inside the square and inside the square turned.
            if (dx > 11 || dy > 11 || dx + dy > 15.5) continue;
            int32_t valor = cor;
            if (dx > 10 || dy > 10 || dx + dy > 14.5) valor = 0xFFFFFF;  // white rim
            else if (!anel && dy <= 1.5 && dx <= 7) valor = 0xFFFFFF;
            else if (anel && std::fabs(std::hypot(dx, dy) - 5.5) <= 1.2) valor = 0xFFFFFF;
            p[static_cast<size_t>(y * n + x)] = valor;
        }
    return p;
}

}  // namespace

EstadoListaFerramentas& estadoListaFerramentas() {
    static EstadoListaFerramentas f;
    return f;
}

const std::vector<int32_t>& imagemParada(int elemento) {
    static const std::vector<int32_t> perfuracao = desenharMarca(plataforma::corRGB(210, 0, 0), false);
    static const std::vector<int32_t> segunda = desenharMarca(plataforma::corRGB(0, 90, 200), true);
    return elemento == 3 ? segunda : perfuracao;
}

JanelaListaFerramentas& janelaListaFerramentas() {
    // Never destroyed: its widgets must not outlive the application object.
    static JanelaListaFerramentas* janela = nullptr;
    if (!janela) {
        janela = new JanelaListaFerramentas();
        janela->definirTitulo(obterMensagemGeral(0));
        for (int elemento : {1, 3})
            janela->definirImagem(elemento, ladoImagemParada, ladoImagemParada, imagemParada(elemento));
    }
    return *janela;
}

void prepararListaDeFerramentas() {
    // The 3D simulation's list: every tool line of the ISO program in memory,
    // the one in use at the line simulated (the last tool line up to it)
    // marked.
    std::vector<std::string> linhas;
    if (estadoListaFerramentas().indice == 2) {
        const GrupoLinhasISO& g = estadoSaidaNC.linhasISO[0];
        const int32_t n = g.contar();
        const int32_t atual = estadoSimulacao3D().linhaAtual;
        int32_t emUso = -1, k = 0;
        for (int32_t i = 0; i < n; ++i)
            if (g.texto(static_cast<size_t>(i)).find("TOOLNAME") != std::string::npos && i <= atual) ++emUso;
        for (int32_t i = 0; i < n; ++i) {
            const std::string t(g.texto(static_cast<size_t>(i)));
            if (t.find("TOOLNAME") == std::string::npos) continue;
            linhas.push_back(std::string(k == emUso ? "> " : "  ") + aparar(t));
            ++k;
        }
    }
    janelaListaFerramentas().definirLista(linhas);
}

void mostrarListaFerramentas() {
    JanelaListaFerramentas& janela = janelaListaFerramentas();
    prepararListaDeFerramentas();
    janela.mostrarModal();
}

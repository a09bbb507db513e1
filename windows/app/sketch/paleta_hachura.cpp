// The hatch pattern palette's window and its button pictures.
#include "windows/app/sketch/paleta_hachura.h"

#include <cmath>
#include <memory>

#include "windows/app/dialogs/dialogos_valores.h"
#include "texts/listas.h"

namespace {

// Draws each hatch pattern pixel by pixel as a button picture and runs the modal palette that
// offers them. A pattern is a list of line passes, which the picture routine overlays on white.
// The window's handlers pass the result and the pointer position through one shared state, and the
// modal call reads the result from it once the window has gone.
constexpr int numeroPadroes = 6;

// One pass of parallel lines at `angulo` (degrees); the cycle says, line by
// line, 0 solid, 2 dashed, -1 left out, as the drawing's hatching does.
struct Passada {
    double angulo;
    std::vector<int> ciclo;
};

// Type 6, for instance, keeps one 45 degree line in three and crosses them with solid horizontals;
// type 1 and unknown types fall to plain 45 degree lines.
std::vector<Passada> passadasDoTipo(int tipo) {
    switch (tipo) {
        case 2: return {{45, {0, 0, -1}}};
        case 3: return {{45, {0, 2}}};
        case 4: return {{45, {2}}};
        case 5: return {{45, {0}}, {135, {0}}};
        case 6: return {{45, {0, -1, -1}}, {0, {0}}};
        default: return {{45, {0}}};
    }
}

}  // namespace

std::vector<int32_t> imagemPadraoHachura(int tipo) {
    constexpr int lado = ladoImagemHachura;
    constexpr double passo = 4, traco = 4, intervalo = 2;
    std::vector<int32_t> pixels(static_cast<size_t>(lado * lado), 0xFFFFFF);
    for (const Passada& p : passadasDoTipo(tipo)) {
        const double a = p.angulo * std::acos(-1.0) / 180;
        const double c = std::cos(a), s = std::sin(a);
        for (int linha = 0; linha < lado; ++linha)
            for (int coluna = 0; coluna < lado; ++coluna) {
                // y grows upwards, as on the drawing.
                const double x = coluna + 0.5, y = lado - linha - 0.5;
                // Distance across the lines from the bottom-left corner; k is then the nearest
                // line's number, negative below the line through that corner.
                const double h = -x * s + y * c;
                const double k = std::nearbyint(h / passo);
                if (std::fabs(h - k * passo) >= 0.45) continue;
                const long n = static_cast<long>(p.ciclo.size());
                // The double remainder keeps the index in range for negative k: with a cycle of 3,
                // k = -1 gives entry 2.
                const int valor = p.ciclo[static_cast<size_t>(((static_cast<long>(k) % n) + n) % n)];
                if (valor < 0) continue;
                // Along the line, 4 pixels are drawn and 2 skipped.
                if (valor == 2 && std::fmod(std::fabs(x * c + y * s), traco + intervalo) >= traco) continue;
                pixels[static_cast<size_t>(linha * lado + coluna)] = 0;
            }
    }
    return pixels;
}

EstadoPaletaHachura& estadoPaletaHachura() {
    static EstadoPaletaHachura estado;
    return estado;
}

JanelaPaleta& paletaHachura() {
    static std::unique_ptr<JanelaPaleta> janela;
    if (!janela) {
        janela = std::make_unique<JanelaPaleta>(numeroPadroes);
        JanelaPaleta& j = *janela;
        j.posicionar(posicaoAreaTrabalho());
        // Buttons count from 0 and patterns from 1, so aoBotao adds the 1 back.
        for (int i = 1; i <= numeroPadroes; ++i)
            j.definirBotao(i - 1, ladoImagemHachura, ladoImagemHachura, imagemPadraoHachura(i),
                           obterMensagemGeral(static_cast<int32_t>(630 + i)));
        j.definirLegendaJanela(obterMensagemGeral(0));
        // Clearing here keeps an earlier choice from being returned again.
        j.aoAtivar = [] {
            estadoPaletaHachura().padraoEscolhido = 0;
            estadoPaletaHachura().ponteiro = plataforma::posicaoPonteiroTela();
        };
        // Capturing j by reference holds because the static pointer keeps the window alive.
        j.aoBotao = [&j](int i) {
            estadoPaletaHachura().padraoEscolhido = i + 1;
            j.ocultar();
        };
        j.aoFechar = [&j] {
            estadoPaletaHachura().padraoEscolhido = 0;
            j.ocultar();
        };
        j.aoDesativar = [] { plataforma::definirPosicaoPonteiroTela(estadoPaletaHachura().ponteiro); };
    }
    return *janela;
}

int32_t escolherPadraoHachura() {
    paletaHachura().mostrarModal();
    return estadoPaletaHachura().padraoEscolhido;
}

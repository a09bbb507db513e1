// The ISO text box of the 3D simulation window: its stop marks and its keys.
#include "windows/app/simulation/caixa_iso.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "windows/app/main/janela_principal.h"
#include "kernel/nucleo/nucleo_construcoes.h"
#include "model/vistas.h"
#include "drawing/transformacoes.h"
#include "platform/widgets/teclado.h"

// Serves the caret, keys and mouse of the ISO box, with `bloqueada` choosing between two
// behaviours. While it is true, keys change the view, the run flags or the speed, and typed
// characters go to the main window's shortcuts; while it is false, characters come back for
// insertion, ASCII letters in upper case. View changes pass through `deslocarVista`, which renders
// at once. Stop marks are kept in one global list, and each toggle also recolours the line.
std::vector<std::string> marcasParadaISO;

namespace {

constexpr uint32_t vermelho = 255;
constexpr uint32_t preto = 0;
constexpr double grausParaRadianos = 3.14159265358979 / 180;

// Pans the current view by (dx, dy) on the screen, turned into world
// directions, and renders the view again.
void deslocarVista(CaixaISO& caixa, double dx, double dy) {
    Vista& v = vistas[static_cast<size_t>(vistaAtual)];
    double x = 0, y = 0, z = 0;
    // The offset is turned by the negated view angles, kept in degrees, so that a pan follows the
    // screen's axes even in a turned view.
    rotacionarPonto3D(dx, dy, 0, -v.anguloB * grausParaRadianos, 0, -v.anguloA * grausParaRadianos, x, y, z);
    v.centroX = static_cast<float>(v.centroX + x);
    v.centroY = static_cast<float>(v.centroY + y);
    v.centroZ = static_cast<float>(v.centroZ + z);
    prepararVista();
    if (caixa.renderizar) caixa.renderizar();
}

// A key of the main window's shortcuts, as typed on the sketch.
void atalho(const std::string& tecla) { janelaPrincipal().processarAtalho(tecla); }

}  // namespace

int32_t validarLinhaISO(const std::string&, int16_t) { return 0; }

void marcarParada(CaixaISO& caixa) {
    plataforma::TextoRico& t = caixa.texto;
    const std::string& texto = t.texto();
    if (texto.empty()) return;
    const size_t caret = static_cast<size_t>(std::clamp<int32_t>(t.selStart(), 0, static_cast<int32_t>(texto.size())));
    // The search starts one character before the caret, so a line feed right at the caret still
    // ends its own line. In "G0\nG1\n" with the caret at 4, the feeds at 2 and 5 give the range 3
    // to 6, the line "G1\n". Caret 0 is handled apart because `caret - 1` would wrap around.
    const size_t anterior = caret == 0 ? std::string::npos : texto.rfind('\n', caret - 1);
    const size_t inicio = anterior == std::string::npos ? 0 : anterior + 1;
    const size_t proxima = texto.find('\n', caret);
    const size_t fim = proxima == std::string::npos ? texto.size() : proxima + 1;
    // The selection serves both to read the line and to colour it, so it is collapsed only after
    // the colour is set.
    t.definirSelStart(static_cast<int32_t>(inicio));
    t.definirSelLength(static_cast<int32_t>(fim - inicio));
    const std::string linha = t.selText();
    const auto achada = std::find(marcasParadaISO.begin(), marcasParadaISO.end(), linha);
    if (achada != marcasParadaISO.end()) {
        marcasParadaISO.erase(achada);
        t.definirSelColor(preto);
    } else {
        marcasParadaISO.push_back(linha);
        t.definirSelColor(vermelho);
    }
    t.definirSelStart(static_cast<int32_t>(inicio));
    t.definirSelLength(0);
}

void limparMarcasParada(CaixaISO& caixa) {
    plataforma::TextoRico& t = caixa.texto;
    const int32_t caret = t.selStart();
    t.definirSelStart(0);
    t.definirSelLength(static_cast<int32_t>(t.texto().size()));
    t.definirSelColor(preto);
    marcasParadaISO.clear();
    t.definirSelLength(0);
    t.definirSelStart(caret);
}

bool teclaBaixadaCaixaISO(CaixaISO& caixa, int32_t codigo, int32_t shift) {
    if (!caixa.bloqueada) return false;
    Vista& v = vistas[0];
    switch (codigo) {
        case 37:  // Left
        case 38:  // Up
        case 39:  // Right
        case 40: {  // Down
            double dx = 0, dy = 0;
            if (shift == 0) {
                dx = codigo == 37 ? 5 : codigo == 39 ? -5 : 0;
                dy = codigo == 40 ? 5 : codigo == 38 ? -5 : 0;
            } else if (shift == 1) {
                // The tilt stops at its limits, while the turn below wraps: 360 + 1 becomes 1 and
                // 0 - 1 becomes 359.
                if (codigo == 40 && v.anguloB < 180) v.anguloB += 1;
                if (codigo == 38 && v.anguloB > -180) v.anguloB -= 1;
                if (codigo == 39) {
                    v.anguloA += 1;
                    if (v.anguloA > 360) v.anguloA -= 360;
                }
                if (codigo == 37) {
                    v.anguloA -= 1;
                    if (v.anguloA < 0) v.anguloA += 360;
                }
            } else if (shift == 2) {
                if (codigo == 40) atalho("Z");
                if (codigo == 38) atalho("X");
            }
            // With Shift or Ctrl the offset is still zero, and the call only prepares and renders
            // the view again.
            deslocarVista(caixa, dx, dy);
            return true;
        }
        case plataforma::teclaEnter:
            caixa.passoAPasso = false;
            caixa.simular = true;
            return true;
        case plataforma::teclaEspaco:
            // The first Space only turns step by step on; with it already on, Space presses
            // Simulate.
            if (!caixa.passoAPasso) caixa.passoAPasso = true;
            else caixa.simular = true;
            return true;
        case 107:
        case 187:
            // The speed stays within its bounds, and false leaves the key unswallowed.
            if (caixa.velocidade < caixa.velocidadeMaxima) ++caixa.velocidade;
            return false;
        case 109:
        case 189:
            if (caixa.velocidade > caixa.velocidadeMinima) --caixa.velocidade;
            return false;
        case 114:
            caixa.lento = !caixa.lento;
            return false;
        default:
            return false;
    }
}

int32_t teclaDigitadaCaixaISO(CaixaISO& caixa, int32_t caractere) {
    if (caixa.bloqueada) {
        if (caractere > 0 && caractere < 256) atalho(std::string(1, static_cast<char>(caractere)));
        janelaPrincipal().botao = 0;
        return 0;
    }
    if (caractere > 0 && caractere < 128) caractere = std::toupper(caractere);
    if (caractere == '\r') {
        caixa.modificado = true;
        const plataforma::TextoRico& t = caixa.texto;
        const std::string& texto = t.texto();
        // Only an Enter at the very end of the text has its line checked; elsewhere it passes
        // straight through. `modificado` is set before the check.
        if (!texto.empty() && t.selStart() == static_cast<int32_t>(texto.size())) {
            const size_t lf = texto.rfind('\n');
            const std::string ultima = lf == std::string::npos ? texto : texto.substr(lf + 1);
            if (validarLinhaISO(ultima, 0) != 0) return 0;
        }
    }
    return caractere;
}

void mouseBaixadoCaixaISO(CaixaISO& caixa, int32_t botao, int32_t shift) {
    if (botao != 2 || shift != 3) return;
    if (caixa.titulo != " ") {
        // The geometry is saved before the width is halved, window in slots 0 to 3 and box in 4 to
        // 7. The blank title marks the filled state, so the next such click restores both.
        for (size_t k = 0; k < 4; ++k) {
            caixa.geometriaSalva[k] = caixa.janela[k];
            caixa.geometriaSalva[k + 4] = caixa.caixa[k];
        }
        caixa.janela[2] /= 2;
        caixa.titulo = " ";
        caixa.caixa = {0, 0, caixa.larguraInterna, caixa.alturaInterna};
    } else {
        caixa.titulo = "";
        for (size_t k = 0; k < 4; ++k) {
            caixa.janela[k] = caixa.geometriaSalva[k];
            caixa.caixa[k] = caixa.geometriaSalva[k + 4];
        }
    }
}

// The text font: its making from a height in world units, its widths, and the
// measure of texts.
#include "kernel/geometry/fontes_texto.h"

#include <cmath>

#include "model/angulos.h"
#include "model/vistas.h"
#include "platform/codificacao.h"

FonteCriada fonteCriada;
std::array<int32_t, 256> largurasCaracteres{};

namespace {
// A cell beyond this many pixels is no text anyone can read; the platform
// would be asked for glyphs of absurd size.
constexpr double celulaMaxima = 100000;
}  // namespace

bool criarFonte(double altura, double angulo, const Fonte& fonte, double escala) {
    fonteCriada = FonteCriada{};
    const double celula = std::nearbyint(altura / escala / 15 * 20);
    if (!(celula >= 1 && celula <= celulaMaxima)) return false;
    plataforma::DescricaoFonte d;
    d.nome = fonte.nome;
    d.negrito = fonte.negrito;
    d.italico = fonte.italico;
    d.alturaCelula = static_cast<int32_t>(celula);
    std::array<int32_t, 256> larguras{};
    if (!plataforma::medirLargurasFonte(d, larguras)) return false;
    fonteCriada.existe = true;
    fonteCriada.descricao = d;
    const double decimos = std::nearbyint(angulo / piSistema * 1800);
    fonteCriada.escapamento = std::isfinite(decimos) ? static_cast<int32_t>(std::fmod(decimos, 3600)) : 0;
    largurasCaracteres = larguras;
    return true;
}

void liberarFonte() {
    fonteCriada = FonteCriada{};
    largurasCaracteres.fill(0);
}

double calcularLarguraTexto(const std::string& texto) {
    double soma = 0;
    for (const char c : plataforma::utf8ParaCp1252(texto)) soma += largurasCaracteres[static_cast<uint8_t>(c)];
    return soma * vistaEmUso().escala;
}

double calcularLarguraSemTolerancia(const std::string& texto) {
    return calcularLarguraTexto(texto.substr(0, texto.find('^')));
}

// The nesting summary: the areas of the sheet and of the placed parts, the
// material use, the length and time of the tool paths and the weights.
#include "statements/nesting/informacao_encaixe.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "kernel/geometry/formatacao.h"
#include "kernel/nucleo/nucleo_construcoes.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "kernel/profiles/contencao.h"
#include "model/documento.h"
#include "statements/output/leitor_iso.h"
#include "statements/output/linhas_iso.h"
#include "statements/settings/tabela_maquinas.h"
#include "statements/technology/estado_cl.h"
#include "texts/listas.h"
#include "texts/codigo_mensagem.h"

namespace {

constexpr int32_t primeiroRotulo = 2301;

// One placed part's area: each loop counts by its depth among the part's
// other loops, whichever way it runs (a hole drawn the same way round as its
// outline is still a hole): material (no loop or two round it) adds, a hole
// (one loop round it) takes away, an island in a hole adds again. `areas` is
// the caller's scratch list, kept between parts.
double areaDaPeca(const GeometriaPeca& g, std::vector<double>& areas) {
    const int32_t n = std::min<int32_t>(g.numPerfis, static_cast<int32_t>(g.perfis.size()) - 1);
    if (n < 1) return 0;
    areas.assign(static_cast<size_t>(n) + 1, 0);
    for (int32_t k = 1; k <= n; ++k) areas[static_cast<size_t>(k)] = std::fabs(calcularAreaExataPerfil(g.perfis[static_cast<size_t>(k)]));
    double area = 0;
    for (int32_t k = 1; k <= n; ++k) {
        const Perfil& p = g.perfis[static_cast<size_t>(k)];
        if (areas[static_cast<size_t>(k)] == 0) continue;
        Elemento ponto;
        obterPontoDoElemento(1, p.elementos[0], ponto);
        int32_t nivel = 0;
        for (int32_t j = 1; j <= n; ++j) {
            const Perfil& q = g.perfis[static_cast<size_t>(j)];
            // A loop holds another only when it is the larger and its box
            // holds the other's box; the point test decides the rest.
            if (j == k || areas[static_cast<size_t>(j)] <= areas[static_cast<size_t>(k)]) continue;
            if (p.xMin < q.xMin || p.xMax > q.xMax || p.yMin < q.yMin || p.yMax > q.yMax) continue;
            if (testarPontoDentroDoPerfil(ponto, q)) ++nivel;
        }
        area += nivel % 2 == 0 ? areas[static_cast<size_t>(k)] : -areas[static_cast<size_t>(k)];
    }
    return area;
}

// The sheet's own outline (a rectangle, or the profile or remnant it was
// taken from), not the border round it that keeps the parts off its edge:
// that border lies beyond the material.
double areaDaChapa() {
    const EstadoCorte& c = estadoCorte;
    if (c.chapaDefinida < 1) return 0;
    if (c.contornosChapaEmUso >= 2 && c.contornosChapa.size() > 1 && c.contornosChapa[1].elementosAtivos > 0)
        return std::fabs(calcularAreaExataPerfil(c.contornosChapa[1]));
    return calcularAreaExataPerfil(c.perfilChapa);
}

double comprimentoDosPercursos() {
    double total = 0;
    for (int32_t k = 1; k <= estadoSaidaNC.numPercursos() && static_cast<size_t>(k) < estadoSaidaNC.percursos.size(); ++k) {
        const PercursoFerramenta& p = estadoSaidaNC.percursos[static_cast<size_t>(k)];
        for (int32_t i = 0; i < p.numElementos(); ++i) {
            Elemento e = p.geometria(static_cast<size_t>(i));
            total += calcularComprimentoDoElemento(e);
        }
    }
    return total;
}

// The selected thickness, when its machine and material are named and in
// use, or none.
const Espessura* espessuraDosPesos() {
    const TabelaMaquinas& t = tabelaCorte;
    const Maquina* m = maquinaSelecionada();
    const Material* mat = materialSelecionado();
    if (m == nullptr || m->nome.empty() || t.materialAtual > m->materiaisEmUso) return nullptr;
    if (mat == nullptr || mat->nome.empty() || t.espessuraAtual > mat->espessurasEmUso) return nullptr;
    return espessuraSelecionada();
}

}  // namespace

std::string formatarHorasMinutos(double t) {
    const long horas = static_cast<long>(std::floor(t / 60));
    const long minutos = static_cast<long>(std::floor(t - 60.0 * static_cast<double>(horas)));
    char texto[48];
    std::snprintf(texto, sizeof texto, "%02ld:%02ld", horas, minutos);
    return texto;
}

InformacaoEncaixe calcularInformacaoEncaixe() {
    InformacaoEncaixe info;
    for (size_t i = 0; i < info.linhas.size(); ++i)
        info.linhas[i][0] = obterMensagemGeral(primeiroRotulo + static_cast<int32_t>(i));
    const double areaChapa = areaDaChapa();
    if (!(areaChapa > 0)) return info;
    info.comChapa = true;
    const Documento& d = documentoAtual;
    double areaPecas = 0;
    std::vector<double> areas;
    for (int32_t k = 1; k <= d.numEncaixes() && static_cast<size_t>(k) < d.pecasEncaixadas.size(); ++k)
        areaPecas += areaDaPeca(d.pecasEncaixadas[static_cast<size_t>(k)], areas);
    const double corte = comprimentoDosPercursos();
    // Square metres to the square centimetre, so that small parts on a small
    // sheet do not read as nothing beside a use of a few per cent.
    info.linhas[0][1] = formatarNumero(areaChapa / 1e6, "...4..");
    info.linhas[1][1] = formatarNumero(areaPecas / 1e6, "...4..");
    info.linhas[2][1] = formatarNumero(areaPecas / areaChapa * 100, "...1..");
    info.linhas[3][1] = formatarNumero(corte / 1000, "...3..");
    estadoSaidaNC.tempoDeCorte = estadoCorte.avancoFerramenta != 0 ? corte / estadoCorte.avancoFerramenta : 0;
    info.linhas[4][1] = formatarHorasMinutos(estadoSaidaNC.tempoDeCorte);
    return info;
}

void completarPesosEncaixe(InformacaoEncaixe& info) {
    const Espessura* e = espessuraDosPesos();
    if (e == nullptr) {
        for (size_t i = 5; i < 8; ++i) info.linhas[i][1].clear();
        return;
    }
    // The weight is kept as a single-precision number: its text has the
    // digits that precision holds, and the weights are reckoned from that text.
    char texto[32];
    std::snprintf(texto, sizeof texto, "%.7g", static_cast<double>(static_cast<float>(e->pesoPorM2)));
    info.linhas[5][1] = texto;
    const double peso = lerValorDecimal(texto);
    info.linhas[6][1] = formatarNumero(lerValorDecimal(info.linhas[0][1]) * peso, "...3..");
    info.linhas[7][1] = formatarNumero(peso * lerValorDecimal(info.linhas[1][1]), "...3..");
}

// The remnant rotation and mirroring statements.
#include "statements/nesting/sobra_chapa.h"

#include <algorithm>
#include <cmath>

#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "model/angulos.h"
#include "kernel/profiles/transformacoes.h"
#include "kernel/profiles/perfis.h"
#include "statements/technology/estado_cl.h"
#include "kernel/profiles/montagem_perfis.h"
#include "texts/erros.h"
#include "texts/codigo_mensagem.h"
#include "kernel/geometry/formatacao.h"
#include "kernel/nucleo/nucleo_construcoes.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "kernel/profiles/contencao.h"
#include "kernel/profiles/offset.h"
#include "model/documento.h"
#include "statements/nesting/banco_perfis.h"
#include "statements/nesting/colisoes.h"
#include "statements/profiles/booleanas.h"
#include "statements/settings/tabela_maquinas.h"
#include "texts/texto.h"

namespace {

constexpr CodigoMensagem erroSintaxe{113};
constexpr double ausente = 999999;

// Applies one change to the elements in use and then refreshes the boxes, so a caller may read
// xMin to yMax straight afterwards.
template <typename Mudar>
void mudarElementos(Perfil& p, Mudar mudar) {
    // The count in use can differ from the vector's size, so it is held between 0 and that size
    // before it serves as an index limit.
    const int32_t n = std::clamp<int32_t>(p.elementosAtivos, 0, static_cast<int32_t>(p.elementos.size()));
    for (int32_t i = 0; i < n; ++i) mudar(p.elementos[static_cast<size_t>(i)]);
    atualizarCaixasPerfil(p);
}

// The move that puts the box corner of the sheet's quadrant at the origin.
void cantoDoQuadrante(const Perfil& p, double& dx, double& dy) {
    // Quadrants 2 and 3 bring the right edge to x = 0, and 3 and 4 the upper edge to y = 0. A box
    // from (0, 0) to (3000, 1500) in quadrant 3 gives dx = -3000 and dy = -1500, so the sheet then
    // lies at negative coordinates.
    const bool direita = estadoCorte.quadranteChapa == 2 || estadoCorte.quadranteChapa == 3;
    const bool acima = estadoCorte.quadranteChapa == 3 || estadoCorte.quadranteChapa == 4;
    dx = direita ? -p.xMax : -p.xMin;
    dy = acima ? -p.yMax : -p.yMin;
}

}  // namespace

CodigoMensagem rodarRebaterSobra(const LinhaPrograma& linha) {
    const bool rodar = ehPalavraChave(linha.token(1), kw::RODARSOBRA);
    const double graus = linha.token(1).valor;
    // Written as a negated "less than" so that NaN is refused together with the absent value.
    if (rodar && !(std::fabs(graus) < ausente)) {
        reportarErro(erroSintaxe, linha.texto, linha.token(1).texto, "", true);
        return erroSintaxe;
    }
    // Entry 0 is the margin outline and the sheet outlines start at 1, so a last index below 1
    // means there is nothing to turn. With 3 outlines in use the last index is 2.
    const int32_t ultimo = std::min<int32_t>(estadoCorte.contornosChapaEmUso, static_cast<int32_t>(estadoCorte.contornosChapa.size())) - 1;
    if (ultimo < 1) return 0;
    const double angulo = rodar ? graus * piSistema / 180 : 0;
    for (int32_t k = ultimo; k >= 1; --k) {
        Perfil& p = estadoCorte.contornosChapa[static_cast<size_t>(k)];
        if (rodar) {
            mudarElementos(p, [angulo](Elemento& e) { transformarElemento(e, angulo, 0, 0, 0, 0, 1, 1, 1, 1); });
        } else {
            // Mirroring reverses the sense in which an outline runs; inverting it afterwards
            // restores the orientation it had.
            mudarElementos(p, [](Elemento& e) { transformarElemento(e, 0, 0, 0, 0, 0, 1, 1, -1, 1); });
            inverterSentidoPerfil(p);
            atualizarCaixasPerfil(p);
        }
        // The corner is taken only now, because the turn or mirroring has changed the box.
        double dx = 0, dy = 0;
        cantoDoQuadrante(p, dx, dy);
        mudarElementos(p, [dx, dy](Elemento& e) { transformarElemento(e, 0, 0, 0, dx, dy, 1, 1, 1, 1); });
    }
    // The margin outline around the first sheet outline.
    const Perfil& folha = estadoCorte.contornosChapa[1];
    const double l = folha.xMax - folha.xMin, w = folha.yMax - folha.yMin;
    // A margin of 0 or an absent one becomes 1, so the margin outline does not coincide with the
    // sheet's box. For a 1000 x 500 sheet and a margin of 10 the rectangle is 1020 x 520 from
    // (-10, -10), and is then shifted to the sheet's lower left corner.
    const double m = estadoCorte.margemPadraoChapa == 0 || estadoCorte.margemPadraoChapa == ausente ? 1 : estadoCorte.margemPadraoChapa;
    Perfil margem;
    criarPerfilRetangulo(margem, 0, l + 2 * m, w + 2 * m, -m, -m);
    const double mx = folha.xMin, my = folha.yMin;
    mudarElementos(margem, [mx, my](Elemento& e) { transformarElemento(e, 0, 0, 0, mx, my, 1, 1, 1, 1); });
    // Key, heights and name are copied from the old margin outline before it is overwritten below.
    margem.chave = estadoCorte.perfilChapa.chave;
    margem.zTopo = estadoCorte.perfilChapa.zTopo;
    margem.zBase = estadoCorte.perfilChapa.zBase;
    margem.nome = estadoCorte.perfilChapa.nome;
    // The margin outline is held in two places, which must stay equal.
    estadoCorte.perfilChapa = margem;
    estadoCorte.contornosChapa[0] = margem;
    return 0;
}

// ---- Archiving a remnant

std::string nomeSobraAtual;

namespace {

// The line from (x1, y1) to (x2, y2).
Elemento retaEntre(double x1, double y1, double x2, double y2) {
    Elemento r;
    criarRetaTangenteDoisCirculos(criarPontoXYZ(x1, y1, 0), criarPontoXYZ(x2, y2, 0), r);
    return r;
}

// Two boxes overlap once the first is grown by m on every side.
bool caixasSeTocam(const Perfil& a, const Perfil& b, double m) {
    // Only boxes are compared, and touching counts. With m = 20, a box ending at x = 100 reaches
    // one starting at 115 but not one starting at 121.
    return a.xMax + m >= b.xMin && a.xMin - m <= b.xMax && a.yMax + m >= b.yMin && a.yMin - m <= b.yMax;
}

}  // namespace

Perfil montarRetanguloSobra(double x1, double y1, double x2, double y2) {
    Perfil r;
    // The picks may come in either order: (50, 80) and (10, 20) give a 40 x 60 rectangle at (10,
    // 20).
    criarPerfilRetangulo(r, 0, std::fabs(x2 - x1), std::fabs(y2 - y1), std::min(x1, x2), std::min(y1, y2));
    return r;
}

Perfil fecharPoligonoSobra(const std::vector<std::pair<double, double>>& pontos, double xMaxChapa) {
    Perfil p;
    iniciarElementos(p);
    if (pontos.empty()) return p;
    for (size_t i = 1; i < pontos.size(); ++i)
        anexarElemento(p, retaEntre(pontos[i - 1].first, pontos[i - 1].second, pontos[i].first, pontos[i].second));
    const auto [xu, yu] = pontos.back();
    const auto [x0, y0] = pontos.front();
    const double xa = xMaxChapa + 10;
    // Points (100, 0) and (80, 500) on a sheet ending at x = 1000 add lines to (1010, 500), to
    // (1010, 0) and back to (100, 0).
    anexarElemento(p, retaEntre(xu, yu, xa, yu));
    anexarElemento(p, retaEntre(xa, yu, xa, y0));
    anexarElemento(p, retaEntre(xa, y0, x0, y0));
    // A segment of no length (a point on the closing path) would break the loop.
    std::vector<Elemento> mantidos;
    for (int32_t i = 0; i < p.elementosAtivos; ++i) {
        Elemento e = p.elementos[static_cast<size_t>(i)];
        if (calcularComprimentoDoElemento(e) > 1e-9) mantidos.push_back(e);
    }
    p = perfilComElementos(mantidos);
    calcularCaixaPerfil(p);
    return p;
}

// Works in passes over the chained elements: each closed loop is measured and its perimeter noted
// per element, the longest loop is copied, then the loops inside it are added.
Perfil limparContornoSobra(Perfil perfil) {
    encadearElementosPerfil(perfil, 0.1);
    const int32_t n = std::clamp<int32_t>(perfil.elementosAtivos, 0, static_cast<int32_t>(perfil.elementos.size()));
    std::vector<double> soma(static_cast<size_t>(n), 0.0);
    for (int32_t i = 0; i < n; ++i) soma[static_cast<size_t>(i)] = perfil.elementos[static_cast<size_t>(i)].valorAuxiliar();
    double maior = -1;
    for (int32_t i = 0; i < n;) {
        double total = 0;
        int32_t k = i, ultimo = i, passos = 0;
        bool fechado = false;
        // The step limit ends a walk that falls into a cycle not containing its start, such as 0,
        // 1, 2, 1.
        while (passos++ <= n) {
            Elemento& e = perfil.elementos[static_cast<size_t>(k)];
            total += calcularComprimentoDoElemento(e);
            ultimo = std::max(ultimo, k);
            const int32_t proximo = e.marca;
            if (proximo == i) {
                fechado = true;
                break;
            }
            if (proximo < 0 || proximo >= n) break;
            k = proximo;
        }
        maior = std::max(maior, total);
        if (!fechado) break;
        // A loop is taken to fill positions i to ultimo. A 100 x 50 rectangle in positions 0 to 3
        // notes 300 on all four, and the next walk starts at 4.
        for (int32_t j = i; j <= ultimo; ++j) soma[static_cast<size_t>(j)] = total;
        i = ultimo + 1;
    }
    Perfil resultado;
    iniciarElementos(resultado);
    std::vector<bool> tomado(static_cast<size_t>(n), false);
    for (int32_t i = 0; i < n; ++i) {
        // Exact comparison works here because every element of a loop received a copy of the same
        // total.
        if (soma[static_cast<size_t>(i)] != maior) continue;
        Elemento e = perfil.elementos[static_cast<size_t>(i)];
        e.definirValorAuxiliar(maior);
        anexarElemento(resultado, e);
        tomado[static_cast<size_t>(i)] = true;
    }
    calcularCaixaPerfil(resultado);
    // A copy of the outer loop alone, so that inner elements added below do not influence the
    // inside test.
    const Perfil externo = resultado;
    for (int32_t i = 0; i < n; ++i) {
        if (tomado[static_cast<size_t>(i)] || soma[static_cast<size_t>(i)] == 0) continue;
        Elemento e = perfil.elementos[static_cast<size_t>(i)];
        Elemento meio;
        obterPontoDoElemento(3, e, meio);
        if (!testarPontoDentroDoPerfil(meio, externo)) continue;
        e.definirValorAuxiliar(soma[static_cast<size_t>(i)]);
        anexarElemento(resultado, e);
    }
    calcularCaixaPerfil(resultado);
    // Chained again because the successor positions from the first chaining refer to the old
    // element order.
    encadearElementosPerfil(resultado, 0.1);
    return resultado;
}

Perfil subtrairPecasDaSobra(const Perfil& contorno) {
    constexpr double margem = 20;
    Perfil s = contorno;
    calcularCaixaPerfil(s);
    const Documento& d = documentoAtual;
    Perfil pecas;
    bool primeira = true;
    for (const auto [k, p] : d.tabelaPerfis.faixa(1, d.maiorNumeroPerfil)) {
        if (p.elementosAtivos <= 0 || aparar(p.nome) == "BLANK") continue;
        // The box test uses the same distance as the growth, so it drops only parts whose grown
        // box could not reach the outline.
        if (!testarPecaDentroChapa(p) || !caixasSeTocam(p, s, margem)) continue;
        // Grown outward: a counter-clockwise outline grows with a positive distance.
        Perfil ccw = p;
        if (calcularAreaPerfil(ccw) < 0) inverterSentidoPerfil(ccw);
        Perfil crescido;
        if (calcularPerfilParalelo(ccw, margem, crescido, false) || crescido.elementosAtivos <= 0) continue;
        crescido.nome.clear();
        // The grown outline is taken with the part's own orientation turned
        // outward: the union counts the region it encloses.
        if (calcularAreaPerfil(crescido) < 0) inverterSentidoPerfil(crescido);
        if (primeira) {
            pecas = crescido;
            pecas.cor = 16777215;
            primeira = false;
        } else {
            // Grown parts are united before subtracting: two parts 30 apart overlap by 10 once
            // each has grown by 20, and leave a single cut-out.
            pecas = combinarDoisPerfis(pecas, crescido, 1, 1);
        }
    }
    // With no part to take away, the outline comes back as it was given, with its box refreshed.
    if (primeira || pecas.elementosAtivos <= 0) return s;
    // The subtraction is given outlines of opposite orientation, so the parts are reversed when
    // both areas have the same sign.
    if ((calcularAreaPerfil(s) > 0) == (calcularAreaPerfil(pecas) > 0)) inverterSentidoPerfil(pecas);
    Perfil r = combinarDoisPerfis(s, pecas, 1, -1);
    calcularCaixaPerfil(r);
    return r;
}

std::string textoParametrosSobra(const std::string& nome) {
    // Each selection may be null: its name is then left empty or its values written as 0, and the
    // separating commas stay, so later fields keep their positions.
    const Maquina* maquina = maquinaSelecionada();
    const Material* material = materialSelecionado();
    const Espessura* espessura = espessuraSelecionada();
    std::string t = (maquina ? maquina->nome : std::string()) + "," + (material ? material->nome : std::string()) +
                    "," + aparar(nome);
    for (size_t i : {0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13})
        t += "," + formatarNumero(espessura ? espessura->valor(i) : 0.0, "...3..");
    return t;
}

bool guardarSobraNoBanco(Perfil s, const std::string& nome) {
    calcularCaixaPerfil(s);
    transformarPerfil(s, 0, -s.xMin, -s.yMin, 1, 1, 1);
    // The box is taken again after the move, since its limits are copied into the stored profile
    // below.
    calcularCaixaPerfil(s);
    const std::string limpo = aparar(nome);
    Perfil guardado;
    guardado.elementos = s.elementos;
    guardado.elementosAtivos = s.elementosAtivos;
    guardado.xMin = s.xMin;
    guardado.xMax = s.xMax;
    guardado.yMin = s.yMin;
    guardado.yMax = s.yMax;
    // The profile's own name field carries the parameter text; the remnant's plain name goes to
    // the slot's list of names.
    guardado.nome = textoParametrosSobra(limpo);
    // The current remnant name and bank type are set before the write, so they stand whatever its
    // result.
    nomeSobraAtual = limpo;
    tipoDeBanco = bancoSobras;
    BancoPerfis& slot = slotDoBanco(bancoSobras);
    // The entry count is also the index of the new entry. With 5 entries it goes to position 5,
    // and both lists grow to at least 7, leaving one spare place after it.
    const size_t k = static_cast<size_t>(std::max(slot.numEntradas(), 0));
    if (slot.perfis.size() < k + 2) slot.perfis.resize(k + 2);
    if (slot.nomes.size() < k + 2) slot.nomes.resize(k + 2, std::string(64, ' '));
    slot.perfis[k] = guardado;
    slot.nomes[k] = ajustarNomeBanco(limpo);
    return gravarArquivoBanco(slot);
}

// Scaling of profiles, sets and points about the origin (PFESC), with arcs
// turned into chains of lines when the two factors differ.
#include "statements/profiles/escala.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/angulos.h"
#include "model/caixa_crescente.h"
#include "kernel/profiles/apoio_operacoes.h"
#include "kernel/geometry/conjuntos.h"
#include "kernel/geometry/elementos.h"
#include "kernel/nucleo/nucleo.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "language/argumentos.h"
#include "vocabulary/celulas_palavras.h"
#include "language/funcoes_formula.h"
#include "language/interpretador.h"
#include "language/parametros.h"
#include "vocabulary/palavras_chave.h"
#include "kernel/profiles/perfis.h"
#include "model/documento.h"
#include "texts/erros.h"
#include "texts/texto.h"
#include "texts/codigo_mensagem.h"

namespace {

// Scales profiles, point sets and points about the origin, and moves a second group of profiles
// and points without changing its size. Arguments are first read into local lists and factors, and
// each number is checked as it is read. The new profiles are then built in memory from the
// document's tables, and only after that does storing begin: scaled profiles, sets, points, then
// the displaced group. Lines and arc chains go through the same line helper, and the arc polygon
// serves both the chains and the displaced group's box.
constexpr CodigoMensagem mensagemErroDefinicao{2};
constexpr CodigoMensagem mensagemPerfilInexistente{61};
constexpr CodigoMensagem mensagemPontoInexistente{86};
constexpr CodigoMensagem mensagemErroSintaxe{113};
// The arrow used when the statement gives no CIL.
constexpr double flechaPadrao = 0.05;
// The most elements one scaled profile may take: a tiny arrow on large arcs
// would otherwise ask for unbounded chains.
constexpr size_t limiteElementosEscala = 1000000;

Elemento ponto(double x, double y) { return criarPontoXYZ(x, y, 0); }

// A pair of points that cannot form a line, such as two that coincide, adds nothing, so a chain
// may come out shorter than its vertex list.
void acrescentarReta(std::vector<Elemento>& saida, const Elemento& a, const Elemento& b) {
    Elemento r;
    if (criarRetaPorDoisPontos(a, b, r) != 0) return;
    r.tipo = tipoReta;
    saida.push_back(r);
}

// The polygon vertices that replace an arc (unscaled), ending with its end.
std::vector<Elemento> verticesDoArco(const Elemento& e, double flecha) {
    const Elemento a = pontoDe(1, e), b = pontoDe(2, e);
    double varredura = 0, inicio = 0;
    calcularVarreduraArcoCoord(e.x, e.y, e.raio, a.x, a.y, b.x, b.y, varredura, inicio);
    double raioPoligono = 0;
    int32_t n = 0;
    calcularCordasDoArco(flecha, e.raio - flecha / 2, varredura, raioPoligono, n);
    // Keeps the division below defined when the chord count comes back as 0.
    n = std::max(n, 1);
    const double passo = varredura / n;
    std::vector<Elemento> vertices;
    for (int32_t i = 1; i <= n; i += 2)
        vertices.push_back(ponto(e.x + raioPoligono * std::cos(inicio + i * passo),
                                 e.y + raioPoligono * std::sin(inicio + i * passo)));
    vertices.push_back(b);
    return vertices;
}

}  // namespace

bool verificarPerfilExistente(int32_t n) {
    // The range is tested first, so existePerfil is asked only about numbers from 1 to the highest
    // in use.
    if (n >= 1 && n <= documentoAtual.maiorNumeroPerfil && existePerfil(n)) return true;
    if (n < 1 || n > documentoAtual.maiorNumeroPerfil)
        reportarErro(mensagemPerfilInexistente, linhaCorrente.linhaAtual.texto, "PF" + std::to_string(n), "", true);
    else
        reportarErro(mensagemPerfilInexistente, " " + std::to_string(n), "", "", true);
    return false;
}

// Builds new elements from geometry alone, so marks and definition texts of the source are not
// carried over. The source is not modified, which lets the caller scale a stored profile, or an
// earlier result, and decide later whether to keep it.
Perfil escalarPerfil(const Perfil& perfil, double sx, double sy, double flecha) {
    auto escalar = [&](const Elemento& p) { return ponto(p.x * sx, p.y * sy); };
    std::vector<Elemento> saida;
    for (int32_t i = 0; i < emUso(perfil) && saida.size() < limiteElementosEscala; ++i) {
        const Elemento& e = perfil.elementos[static_cast<size_t>(i)];
        if (e.tipo == tipoPonto) {
            saida.push_back(escalar(e));
        } else if (tipoComoReta(e.tipo)) {
            acrescentarReta(saida, escalar(pontoDe(1, e)), escalar(pontoDe(2, e)));
        } else if (e.tipo == tipoCirculo && std::fabs(e.raio) > 0.001) {
            // The factors must be exactly equal, sign included: a mirror such as 1 and -1 takes
            // the chain branch too.
            if (sx == sy) {
                // A negative factor turns the arc half round; its sense stays.
                Elemento arco;
                arco.tipo = tipoCirculo;
                arco.x = e.x * sx;
                arco.y = e.y * sy;
                arco.raio = e.raio * std::fabs(sx);
                // With both factors -2, an arc centred at (10, 0) with radius 5 from 0 to 90
                // degrees becomes centre (-20, 0), radius 10, from 180 to 270. Its start (15, 0)
                // lands on (-30, 0) as it should.
                arco.inicio = e.inicio + (sx < 0 ? piSistema : 0);
                arco.fim = e.fim + (sx < 0 ? piSistema : 0);
                saida.push_back(arco);
            } else {
                // The polygon is computed on the unscaled arc and each vertex is scaled
                // afterwards, since the scaled curve is no longer circular.
                Elemento anterior = escalar(pontoDe(1, e));
                for (const Elemento& v : verticesDoArco(e, flecha)) {
                    const Elemento proximo = escalar(v);
                    acrescentarReta(saida, anterior, proximo);
                    anterior = proximo;
                }
            }
        }
    }
    Perfil resultado;
    // The count must be read before the list is moved away. An empty result still gets one blank
    // element, with an active count of 0.
    resultado.elementosAtivos = static_cast<int32_t>(saida.size());
    resultado.elementos = saida.empty() ? std::vector<Elemento>(1) : std::move(saida);
    return resultado;
}

CodigoMensagem executarPFESC(LinhaPrograma& linha) {
    double sx = 1, sy = 1, flecha = flechaPadrao;
    std::vector<int32_t> perfis, conjuntos, perfisDeslocados;
    std::vector<Elemento> pontos, pontosDeslocados;
    auto lerPerfil = [](std::vector<int32_t>& lista) {
        return [&lista](Token& t) {
            // The sign is ignored, so -3 names profile 3.
            const int32_t n = std::abs(arredondarInteiroLimitado(t.valor));
            if (!verificarPerfilExistente(n)) return 1;
            lista.push_back(n);
            return 0;
        };
    };
    auto lerPonto = [&linha](std::vector<Elemento>& lista) {
        return [&lista, &linha](Token& t) {
            const int32_t n = arredondarInteiroLimitado(t.valor);
            // The point is copied while arguments are read, so one listed twice is scaled once,
            // unlike a profile.
            Elemento p = obterElementoPLC(tipoPonto, n, true);
            if (p.tipo != tipoPonto) {
                reportarErro(mensagemPontoInexistente, linha.texto, t.texto, "", true);
                return 1;
            }
            p.marca = std::abs(n);
            lista.push_back(p);
            return 0;
        };
    };
    // Zero factors flatten the geometry: a factor is refused as every scale
    // is (120.8, "<> 0"). A zero or negative arrow asks for unbounded chains.
    auto lerFator = [](double& campo, kw::Celula celula) {
        return [&campo, celula](Token& t) {
            if (!validarArgumento(t, celula, true)) return 1;
            campo = t.valor;
            return 0;
        };
    };
    auto lerFlecha = [&linha, &flecha](Token& t) {
        if (!std::isfinite(t.valor) || !(t.valor > 0)) {
            reportarErro(mensagemErroSintaxe, linha.texto, t.texto, "", true);
            return 1;
        }
        flecha = t.valor;
        return 0;
    };
    const std::vector<CampoArgumento> campos = {
        {kw::ELEM_PF, lerPerfil(perfis)},
        {kw::ELEM_CONJ,
         [&conjuntos](Token& t) {
             const int32_t n = std::abs(arredondarInteiroLimitado(t.valor));
             if (!testarConjuntoGravado(n)) return 1;
             conjuntos.push_back(n);
             return 0;
         }},
        {kw::ELEM_P, lerPonto(pontos)},
        {kw::XESC, lerFator(sx, kw::XESC)},
        {kw::YESC, lerFator(sy, kw::YESC)},
        {kw::CIL, lerFlecha},
        {kw::REPF, lerPerfil(perfisDeslocados)},
        {kw::PFESC_REP, lerPonto(pontosDeslocados)},
    };
    RegrasArgumentos regras;
    regras.primeiro = 2;
    regras.desconhecido = [&linha](const Token& t) {
        reportarErro(mensagemErroSintaxe, linha.texto, t.texto, "", true);
        return 1;
    };
    if (lerArgumentos(linha, campos, regras) != 0) return 1;
    // Factors or an arrow alone are not enough; at least one thing to scale or move must be named.
    if (perfis.empty() && conjuntos.empty() && pontos.empty() && perfisDeslocados.empty() &&
        pontosDeslocados.empty()) {
        reportarErro(mensagemErroDefinicao, linha.texto, "", "", true);
        return 1;
    }
    // Everything is built before anything is stored, so that a profile the
    // store refuses leaves the drawing as it was.
    std::vector<Perfil> escalados;
    for (size_t k = 0; k < perfis.size(); ++k) {
        // A profile listed twice is scaled twice: from its last scaled form.
        const Perfil* fonte = &std::as_const(documentoAtual.tabelaPerfis)[static_cast<size_t>(perfis[k])];
        // The search runs on to the latest earlier copy. Profile 5 listed twice with XESC 2 ends
        // up four times as wide.
        for (size_t j = 0; j < k; ++j)
            if (perfis[j] == perfis[k]) fonte = &escalados[j];
        // The pointer may refer into this same vector; it is read in full before push_back can
        // reallocate, and must not be kept beyond that.
        escalados.push_back(escalarPerfil(*fonte, sx, sy, flecha));
    }
    // The box of the displaced group and its move.
    CaixaCrescente caixa;
    auto incluir = [&caixa](const Elemento& p) { caixa.incluir(p.x, p.y); };
    for (int32_t n : perfisDeslocados) {
        const Perfil& p = std::as_const(documentoAtual.tabelaPerfis)[static_cast<size_t>(n)];
        for (int32_t i = 0; i < emUso(p); ++i) {
            const Elemento& e = p.elementos[static_cast<size_t>(i)];
            incluir(pontoDe(2, e));
            // End points alone would miss an arc's bulge. The arrow therefore influences the move
            // even though displaced arcs stay arcs.
            if (e.tipo == tipoCirculo && std::fabs(e.raio) > 0.001)
                for (const Elemento& v : verticesDoArco(e, flecha)) incluir(v);
        }
    }
    for (const Elemento& p : pontosDeslocados) incluir(p);
    // Nothing displaced leaves the move at 0, as a box of sentinels did.
    const double cx = caixa.vazia ? 0 : (caixa.xMin + caixa.xMax) / 2, cy = caixa.vazia ? 0 : (caixa.yMin + caixa.yMax) / 2;
    // The move carries the box centre to its scaled position. A box from x = 10 to 30 with XESC 2
    // has its centre at 20, so dx is 20 and the centre lands on 40.
    const double dx = sx * cx - cx, dy = sy * cy - cy;
    std::vector<Perfil> deslocados;
    for (int32_t n : perfisDeslocados) {
        Perfil p = std::as_const(documentoAtual.tabelaPerfis)[static_cast<size_t>(n)];
        // Equal factors of 1 keep arcs as arcs while degenerate elements are dropped. Each copy
        // starts from the stored form, so a profile listed twice is moved once.
        Perfil movido = escalarPerfil(p, 1, 1, flecha);
        for (int32_t i = 0; i < emUso(movido); ++i) {
            Elemento& e = movido.elementos[static_cast<size_t>(i)];
            // Lines are rebuilt from their shifted end points; for points and arcs, shifting x and
            // y is enough, as radius and angles do not change.
            if (tipoComoReta(e.tipo)) {
                Elemento a = pontoDe(1, e), b = pontoDe(2, e), r;
                a.x += dx, a.y += dy, b.x += dx, b.y += dy;
                if (criarRetaPorDoisPontos(a, b, r) == 0) {
                    r.tipo = tipoReta;
                    e = r;
                }
            } else {
                e.x += dx;
                e.y += dy;
            }
        }
        deslocados.push_back(movido);
    }
    // This check stays a separate pass: merged with the storing loop, a refusal of the second
    // profile would come after the first was already stored.
    for (const Perfil& p : escalados)
        if (!aceitarValoresDoPerfil(p)) return 1;
    for (size_t k = 0; k < perfis.size(); ++k) {
        Perfil p = escalados[k];
        if (guardarPerfil(perfis[k], p, "pfesc") != perfis[k]) return 1;
    }
    for (int32_t n : conjuntos) {
        ConjuntoPontos& c = documentoAtual.tabelaConjuntos[static_cast<size_t>(n)];
        // The stored count is clamped at both ends: -1 gives 0, and 10 with only 8 points held
        // gives 8. Clamping precedes the cast because a negative count would turn into a huge
        // unsigned one.
        const size_t total = std::min(static_cast<size_t>(std::max(c.numPontos, 0)), c.pontos.size());
        for (size_t i = 0; i < total; ++i) {
            c.pontos[i].x *= sx;
            c.pontos[i].y *= sy;
        }
    }
    for (Elemento p : pontos) {
        p.x *= sx;
        p.y *= sy;
        guardarPonto(p, true);
    }
    // Stored after the scaled profiles, so a profile named in both lists ends as its unscaled
    // form, moved.
    for (size_t k = 0; k < perfisDeslocados.size(); ++k) guardarPerfil(perfisDeslocados[k], deslocados[k], "pfesc");
    for (Elemento p : pontosDeslocados) {
        p.x += dx;
        p.y += dy;
        guardarPonto(p, true);
    }
    return 0;
}

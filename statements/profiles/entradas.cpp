// Lead-in entries: the rails parallel to the approach, the entry and exit
// arcs tangent to the contour, the lap of the contour and the statement that
// chooses each profile's start point and stores the paths.
#include "statements/profiles/entradas.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <span>
#include <utility>
#include <string>
#include <vector>

#include "kernel/geometry/elementos.h"
#include "kernel/nucleo/nucleo.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "kernel/nucleo/vetor_plano.h"
#include "kernel/geometry/servicos_geometria.h"
#include "language/argumentos.h"
#include "language/interpretador.h"
#include "language/parametros.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "model/angulos.h"
#include "model/documento.h"
#include "kernel/profiles/contencao.h"
#include "kernel/profiles/perfis.h"
#include "texts/erros.h"
#include "texts/texto.h"
#include "texts/codigo_mensagem.h"
#include "language/leitura_valores.h"

namespace {

constexpr CodigoMensagem mensagemErroDefinicao{2};
constexpr CodigoMensagem mensagemPerfilNaoDefinido{50};
constexpr CodigoMensagem mensagemPerfilImpossivel{65};
constexpr CodigoMensagem mensagemPontoInexistente{86};
constexpr CodigoMensagem mensagemErroSintaxe{113};
constexpr double comprimentoMinimo = 0.001;
constexpr double alcanceTrilho = 100000;
constexpr double toleranciaTrilho = 0.01;

Vetor de(const Elemento& p) { return {p.x, p.y}; }
Elemento ponto(Vetor v) { return criarPontoXYZ(v.x, v.y, 0); }
Vetor extremo(int32_t qual, const Elemento& e) {
    Vetor v;
    obterCoordenadasDoElemento(qual, e, v.x, v.y);
    return v;
}
double normalizar(double a) {
    a = std::fmod(a, 2 * piSistema);
    return a < 0 ? a + 2 * piSistema : a;
}
double comprimentoElemento(Elemento e) { return e.tipo == tipoPonto ? 0 : calcularComprimentoDoElemento(e); }

// How far along the arc's travel the direction `phi` lies, and the arc's sweep
// (a full turn for a closed circle).
bool anguloNoArco(const Elemento& e, double phi, double folga) {
    const double sentido = e.raio < 0 ? -1 : 1;
    double total = normalizar(sentido * (e.fim - e.inicio));
    if (total < 1e-9) total = 2 * piSistema;
    const double ate = normalizar(sentido * (phi - e.inicio));
    return ate <= total + folga || ate >= 2 * piSistema - folga;
}

// Parameters t along the rail (origem + t·u, t >= tMin) where it meets element
// e moved towards the side of `deslocamento` (its signed radius or distance
// decreased by it); the solutions lie within the moved element.
std::vector<double> cortesNoTrilho(const Elemento& e, double deslocamento, Vetor origem, Vetor u, double tMin) {
    std::vector<double> cortes;
    auto aceitar = [&](double t) {
        if (t >= tMin - toleranciaTrilho && t <= alcanceTrilho) cortes.push_back(t);
    };
    if (tipoComoReta(e.tipo)) {
        const Vetor desvio = deslocamento * Vetor{-e.x, e.y};
        const Vetor a = extremo(1, e) + desvio, b = extremo(2, e) + desvio;
        const Vetor ab = b - a;
        const double den = cruzado(u, ab);
        if (std::fabs(den) < 1e-12 || comprimento(ab) < 1e-12) return cortes;
        const double t = cruzado(a - origem, ab) / den;
        const double s = cruzado(a - origem, u) / den;
        const double folga = toleranciaTrilho / comprimento(ab);
        if (s >= -folga && s <= 1 + folga) aceitar(t);
    } else if (e.tipo == tipoCirculo) {
        const double raio = e.raio - deslocamento;
        if (raio * e.raio <= 0 && deslocamento != 0) return cortes;
        const double r = std::fabs(raio);
        const Vetor c{e.x, e.y};
        const Vetor w = origem - c;
        const double b = escalar(w, u), q = escalar(w, w) - r * r;
        double disc = b * b - q;
        if (disc < -toleranciaTrilho * r) return cortes;
        disc = std::sqrt(std::max(disc, 0.0));
        for (double t : {-b - disc, -b + disc}) {
            const Vetor p = origem + t * u;
            if (anguloNoArco(e, std::atan2(p.y - c.y, p.x - c.x), toleranciaTrilho / std::max(r, 1e-9))) aceitar(t);
        }
    }
    return cortes;
}

// The corner of a rail with the contour moved by `deslocamento`: the
// intersection nearest to the rail's foot of S, the earlier element on ties.
bool centroNoTrilho(std::span<const Elemento> elementos, double deslocamento, Vetor origem, Vetor u, double tMin,
                    Vetor& centro, int32_t& indice) {
    double melhor = 0;
    bool achou = false;
    for (size_t i = 0; i < elementos.size(); ++i) {
        const Elemento& e = elementos[i];
        if (e.tipo == tipoPonto) continue;
        for (double t : cortesNoTrilho(e, deslocamento, origem, u, tMin))
            if (!achou || std::fabs(t) < melhor - 1e-12) {
                achou = true;
                melhor = std::fabs(t);
                centro = origem + t * u;
                indice = static_cast<int32_t>(i);
            }
    }
    return achou;
}
std::span<const Elemento> contornoDe(const Perfil& p) {
    return {p.elementos.data(), std::min(p.elementos.size(), static_cast<size_t>(std::max(p.elementosAtivos, 0)))};
}
// The other face of an angled profile, element for element; empty when the
// profile has none or its list does not cover every element.
std::span<const Elemento> outraFaceDe(const Perfil& p) {
    const size_t n = contornoDe(p).size();
    if ((p.flags & 3) == 0 || n == 0 || p.auxiliares.size() < n || static_cast<size_t>(p.auxiliaresAtivos) < n) return {};
    return {p.auxiliares.data(), n};
}

// The foot of q on element e, and the contour's travel direction there.
Vetor pe(const Vetor q, const Elemento& e) {
    Elemento f;
    projetarPontoNoElemento(ponto(q), e, f);
    return de(f);
}
Vetor tangente(const Elemento& e, Vetor t) {
    if (tipoComoReta(e.tipo)) return {e.y, e.x};
    const Vetor r = t - Vetor{e.x, e.y};
    const double n = std::max(comprimento(r), 1e-12), s = e.raio < 0 ? -1 : 1;
    return {-s * r.y / n, s * r.x / n};
}

Elemento arco(Vetor c, double raio, int32_t sentido, double inicio, double fim) {
    Elemento a;
    a.tipo = tipoCirculo;
    a.x = c.x;
    a.y = c.y;
    a.raio = sentido * raio;
    a.inicio = inicio;
    a.fim = fim;
    return a;
}

void acrescentarReta(std::vector<Elemento>& saida, Vetor a, Vetor b, char marca) {
    if (comprimento(b - a) <= 1e-9) return;
    Elemento r;
    if (criarRetaPorDoisPontos(ponto(a), ponto(b), r) != 0) return;
    r.tipo = tipoReta;
    r.marcaEntrada = marca;
    saida.push_back(r);
}

}  // namespace

char marcaDoTipoEntrada(TipoEntrada tipo) {
    return tipo == TipoEntrada::reta ? 'R' : (tipo == TipoEntrada::meiaGota ? 'M' : 'G');
}

namespace {

// An arc of radius r about c between the rail it leaves or joins and the foot
// t on contour element e; it turns the way the contour runs past it, so that
// it meets both without a corner.
Elemento arcoDeEntrada(Vetor c, Vetor t, const Elemento& e, double r, double angulo, bool entrada) {
    const int32_t sentido = cruzado(t - c, tangente(e, t)) < 0 ? -1 : 1;
    const double meiaVolta = piSistema / 2;
    const double noContorno = std::atan2(t.y - c.y, t.x - c.x);
    if (entrada) return arco(c, r, sentido, angulo - sentido * meiaVolta, noContorno);
    return arco(c, r, sentido, noContorno, angulo + piSistema - sentido * meiaVolta);
}

// The rail's meeting with one element of the other face moved by the arc's
// radius: the solution nearest the main contour's centre.
bool centroNaOutraFace(const Elemento& e, double deslocamento, Vetor origem, Vetor u, double tMin, Vetor perto,
                       Vetor& centro) {
    bool achou = false;
    for (double t : cortesNoTrilho(e, deslocamento, origem, u, tMin)) {
        const Vetor c = origem + t * u;
        if (!achou || comprimento(c - perto) < comprimento(centro - perto)) centro = c;
        achou = true;
    }
    return achou;
}

}  // namespace

std::optional<Perfil> construirCaminhoEntrada(const Perfil& perfil, int32_t sinal, Elemento inicio,
                                              double angulo, double raio, double distancia,
                                              TipoEntrada tipo) {
    const char marca = marcaDoTipoEntrada(tipo);
    const std::span<const Elemento> contorno = contornoDe(perfil), face = outraFaceDe(perfil);
    const bool comFace = !face.empty();
    const bool dentro = testarPontoDentroDoPerfil(inicio, perfil);
    const double r = std::fabs(raio);
    const double rAssinado = dentro ? r * sinal : -r * sinal;
    inicio.marca = 0;
    inicio.raio = 0;
    const Vetor s = de(inicio), u{std::cos(angulo), std::sin(angulo)};
    const Vetor direita{u.y, -u.x};
    int32_t indice = -1;
    Elemento q = inicio;
    const double d = procurarElementoMaisProximo(q, perfil, indice, angulo, -1);
    // The rails start behind S when the arc is wider than the way to the
    // contour, so that the arc's centre can still be found on them.
    const double tMin = (d < valorAusente && r > std::fabs(d)) ? -std::fabs(r - d) : 0;
    const Vetor o1 = s + (distancia / 2) * direita, o2 = s - (distancia / 2) * direita;
    Vetor c1, c2, c1a, c2a;
    int32_t i1 = -1, i2 = -1;
    if (!centroNoTrilho(contorno, rAssinado, o1, u, tMin, c1, i1)) return std::nullopt;
    if (!centroNoTrilho(contorno, rAssinado, o2, u, tMin, c2, i2)) return std::nullopt;
    // The other face is entered on the same rails, on the elements of the
    // same index; a face the rails miss gives no entry either.
    if (comFace && (!centroNaOutraFace(face[static_cast<size_t>(i1)], rAssinado, o1, u, tMin, c1, c1a) ||
                    !centroNaOutraFace(face[static_cast<size_t>(i2)], rAssinado, o2, u, tMin, c2, c2a)))
        return std::nullopt;
    const Elemento& e1 = contorno[static_cast<size_t>(i1)];
    const Elemento& e2 = contorno[static_cast<size_t>(i2)];
    const Vetor t1 = pe(c1, e1), t2 = pe(c2, e2);
    const Elemento arco1 = arcoDeEntrada(c1, t1, e1, r, angulo, true);
    const Elemento arco2 = arcoDeEntrada(c2, t2, e2, r, angulo, false);
    const Vetor inicioArco1 = extremo(1, arco1), fimArco2 = extremo(2, arco2);
    Vetor t1a, t2a;
    Elemento arco1a, arco2a;
    if (comFace) {
        t1a = pe(c1a, face[static_cast<size_t>(i1)]);
        t2a = pe(c2a, face[static_cast<size_t>(i2)]);
        arco1a = arcoDeEntrada(c1a, t1a, face[static_cast<size_t>(i1)], r, angulo, true);
        arco2a = arcoDeEntrada(c2a, t2a, face[static_cast<size_t>(i2)], r, angulo, false);
    }
    // The arc path ends where the exit arc of either face comes nearer S.
    Vetor fecho = tipo == TipoEntrada::arco ? fimArco2 : s;
    if (tipo == TipoEntrada::arco && comFace && comprimento(extremo(2, arco2a) - s) < comprimento(fimArco2 - s))
        fecho = extremo(2, arco2a);

    std::vector<Elemento> saida, outra;
    auto criado = [&](std::vector<Elemento>& lista, Elemento e) {
        e.marcaEntrada = marca;
        e.definicao.clear();
        lista.push_back(e);
    };
    // Start and approach.
    const Vetor partida = tipo == TipoEntrada::arco ? inicioArco1 : s;
    criado(saida, ponto(partida));
    if (comFace) criado(outra, ponto(partida));
    if (tipo == TipoEntrada::gota) {
        const Vetor f1 = inicioArco1 + escalar(s - inicioArco1, u) * u;
        acrescentarReta(saida, s, f1, marca);
        acrescentarReta(saida, f1, inicioArco1, marca);
        if (comFace) {
            acrescentarReta(outra, s, f1, marca);
            acrescentarReta(outra, f1, extremo(1, arco1a), marca);
        }
    } else if (tipo != TipoEntrada::arco && comprimento(t1 - s) > 1e-9) {
        acrescentarReta(saida, s, t1, marca);
        if (comFace) acrescentarReta(outra, s, t1a, marca);
    }
    if (tipo == TipoEntrada::arco || tipo == TipoEntrada::gota) {
        criado(saida, arco1);
        if (comFace) criado(outra, arco1a);
    }
    // The contour from the landing point once around and past it to the
    // leaving point; a lap more when the landing is on the last element and
    // the leaving on the first. The other face runs the same elements.
    int32_t primeiro = -1, ultimo = -1;
    for (size_t i = 0; i < contorno.size(); ++i)
        if (comprimentoElemento(contorno[i]) >= comprimentoMinimo) {
            if (primeiro < 0) primeiro = static_cast<int32_t>(i);
            ultimo = static_cast<int32_t>(i);
        }
    std::vector<std::pair<int32_t, Elemento>> volta;
    auto copiar = [&](int32_t i) {
        const Elemento& e = contorno[static_cast<size_t>(i)];
        if (e.tipo == tipoPonto && e.numero >= 0) return;
        volta.emplace_back(i, e);
    };
    Elemento pedaco1 = e1;
    ajustarLimiteDoElemento(1, pedaco1, ponto(t1));
    if (comprimentoElemento(pedaco1) > comprimentoMinimo) volta.emplace_back(i1, pedaco1);
    for (int32_t i = i1 + 1; i <= ultimo; ++i) copiar(i);
    if (i1 == ultimo && i2 == primeiro)
        for (int32_t i = 0; i < static_cast<int32_t>(contorno.size()); ++i) copiar(i);
    for (int32_t i = 0; i < i2; ++i) copiar(i);
    Elemento pedaco2 = e2;
    ajustarLimiteDoElemento(2, pedaco2, ponto(t2));
    if (comprimentoElemento(pedaco2) > comprimentoMinimo) volta.emplace_back(i2, pedaco2);
    for (size_t k = 0; k < volta.size(); ++k) {
        saida.push_back(volta[k].second);
        if (!comFace) continue;
        Elemento a = face[static_cast<size_t>(volta[k].first)];
        a.definicao.clear();
        const bool circulo = a.tipo == tipoCirculo;
        if (k == 0) ajustarLimiteDoElemento(1, a, ponto(t1a), circulo);
        if (k + 1 == volta.size()) ajustarLimiteDoElemento(2, a, ponto(t2a), circulo);
        outra.push_back(a);
    }
    // The way out and the closing point.
    if (tipo == TipoEntrada::reta) {
        acrescentarReta(saida, t2, s, marca);
        if (comFace) {
            // The other face leaves parallel to the way in moved to that face,
            // as far as level with S.
            const Vetor rumo = s + (c1a - c1) - t2a;
            const double n = comprimento(rumo);
            const Vetor w = n > 1e-12 ? (1 / n) * rumo : Vetor{};
            acrescentarReta(outra, t2a, t2a + escalar(s - t2a, w) * w, marca);
        }
    } else {
        criado(saida, arco2);
        if (comFace) criado(outra, arco2a);
        if (tipo != TipoEntrada::arco) {
            const Vetor peS = fimArco2 + escalar(s - fimArco2, u) * u;
            acrescentarReta(saida, fimArco2, peS, marca);
            acrescentarReta(saida, peS, s, marca);
            if (comFace) {
                acrescentarReta(outra, extremo(2, arco2a), peS, marca);
                acrescentarReta(outra, peS, s, marca);
            }
        }
    }
    criado(saida, ponto(fecho));
    if (comFace) criado(outra, ponto(fecho));
    Perfil resultado;
    resultado.flags = comFace ? perfil.flags : perfil.flags & ~3;
    resultado.nome = perfil.nome;
    resultado.elementosAtivos = static_cast<int32_t>(saida.size());
    resultado.elementos = std::move(saida);
    if (comFace) {
        resultado.auxiliaresAtivos = static_cast<int32_t>(outra.size());
        resultado.auxiliares = std::move(outra);
    }
    return resultado;
}

namespace {

struct PedidoEntrada {
    TipoEntrada tipo = TipoEntrada::arco;
    std::string palavraTipo;
    int32_t lado = -1;
    double angulo = valorAusente;
    double raio = 0;
    double distancia = 0;
    int32_t elemento = static_cast<int32_t>(valorAusente);
    bool baricentro = false;
    std::vector<int32_t> perfis;
    std::vector<Elemento> pontos;
};

bool ladoDaEntrada(const Elemento& p, const Perfil& perfil, int32_t lado) {
    return testarPontoDentroDoPerfil(p, perfil) == (lado < 0);
}

// Start at the outline's centroid: itself for internal entries, beyond the
// contour on the ray against the approach for external ones.
Elemento inicioNoBaricentro(const Perfil& p, const PedidoEntrada& pedido, double& angulo) {
    const Elemento b = calcularBaricentroPerimetro(p);
    const double base = pedido.angulo >= valorAusente ? 0 : pedido.angulo;
    double direcao = pedido.lado < 0 ? base : base - piSistema;
    Elemento q = b;
    int32_t indice = -1;
    double d = procurarElementoMaisProximo(q, p, indice, direcao, -1);
    if (d >= valorAusente) {
        direcao += piSistema;
        q = b;
        d = procurarElementoMaisProximo(q, p, indice, direcao, -1);
    }
    // The approach keeps pointing from the start towards the contour, also
    // when the search had to turn round.
    angulo = pedido.lado < 0 ? direcao : direcao + piSistema;
    if (pedido.lado < 0 || d >= valorAusente) return b;
    const double largura = (pedido.tipo == TipoEntrada::gota || pedido.tipo == TipoEntrada::meiaGota) ? 2 * pedido.raio
                                                                                                    : pedido.raio;
    d = ladoDaEntrada(b, p, pedido.lado) ? std::fabs(d) - largura : std::fabs(d) + largura;
    return criarPontoXYZ(b.x + d * std::cos(direcao), b.y + d * std::sin(direcao), 0);
}

}  // namespace

CodigoMensagem executarEntradasPerfil(LinhaPrograma& linha) {
    PedidoEntrada pedido;
    const Perfil* atual = nullptr;
    bool recusado = false;
    auto tipo = [&](TipoEntrada t) {
        return [&pedido, t](Token& token) {
            pedido.tipo = t;
            pedido.palavraTipo = token.nome;
            return 0;
        };
    };
    auto lerComprimento = [&recusado](double& campo) {
        return [&campo, &recusado](Token& t) {
            recusado = false;
            campo = std::fabs(t.valor);
            return 0;
        };
    };
    auto lerAngulo = [&pedido, &recusado](Token& t) {
        recusado = false;
        pedido.angulo = t.valor / 180 * piSistema;
        return 0;
    };
    const std::vector<CampoArgumento> campos = {
        {kw::ARCO, tipo(TipoEntrada::arco)},
        {kw::GOTA, tipo(TipoEntrada::gota)},
        {kw::MEIAGOTA, tipo(TipoEntrada::meiaGota)},
        {kw::RETA, tipo(TipoEntrada::reta)},
        {kw::ELEM_PF,
         [&](Token& t) {
             if (std::exchange(recusado, false)) return 0;
             const int32_t n = std::abs(arredondarInteiroLimitado(t.valor));
             if (!existePerfil(n)) {
                 reportarErro(mensagemPerfilNaoDefinido, linha.texto, t.texto, "", true);
                 return 0;
             }
             pedido.perfis.push_back(n);
             atual = &documentoAtual.tabelaPerfis[static_cast<size_t>(n)];
             return 0;
         }},
        {kw::ELEM_P,
         [&](Token& t) {
             if (std::exchange(recusado, false)) return 0;
             const int32_t n = arredondarInteiroLimitado(t.valor);
             if (n == 0) {
                 pedido.baricentro = true;
                 return 0;
             }
             const Elemento p = obterElementoPLC(tipoPonto, std::abs(n), false);
             if (p.tipo == tipoVazio) {
                 reportarErro(mensagemPontoInexistente, linha.texto, t.texto, "", true);
                 return 0;
             }
             pedido.pontos.push_back(p);
             return 0;
         }},
        {kw::PFENT_A, lerAngulo},
        {kw::ANG, lerAngulo},
        {kw::PFENT_R, lerComprimento(pedido.raio)},
        {kw::PFENT_D, lerComprimento(pedido.distancia)},
        {kw::CIRC_E,
         [&](Token& t) {
             recusado = false;
             if (atual == nullptr || atual->elementosAtivos < 1) {
                 reportarErro(mensagemErroDefinicao, linha.texto, t.texto, "", true);
                 return 0;
             }
             const int32_t indice = indiceElementoPerfil(std::abs(arredondarInteiroLimitado(t.valor)), *atual);
             // An element the profile does not have is refused, not ignored.
             if (indice < 0 || indice >= atual->elementosAtivos) {
                 reportarErro(mensagemErroDefinicao, linha.texto, t.texto, "", true);
                 return 0;
             }
             pedido.elemento = indice;
             return 0;
         }},
        {kw::DEP_INT, [&pedido](Token&) { pedido.lado = -1; return 0; }},
        {kw::DEP_EXT, [&pedido](Token&) { pedido.lado = 1; return 0; }},
    };
    RegrasArgumentos regras;
    regras.primeiro = 2;
    // A refused value is reported and the reading goes on; a refused profile
    // or point is left out of the lists.
    regras.validar = [&recusado](Token& t, kw::Celula c) {
        recusado = false;
        if (kw::linha(c) == kw::linha(kw::ARCO) || c == kw::DEP_INT || c == kw::DEP_EXT) return true;
        // P0 names no point: it asks for the start at the centroid.
        if (c == kw::ELEM_P && arredondarInteiroLimitado(t.valor) == 0) return true;
        int32_t coluna = kw::coluna(c);
        recusado = !validarParametro(t, coluna, kw::linha(c), false);
        return true;
    };
    regras.desconhecido = [&linha](const Token& t) {
        reportarErro(mensagemErroSintaxe, linha.texto, t.texto, "", true);
        return 0;
    };
    lerArgumentos(linha, campos, regras);

    const int32_t numero = arredondarInteiroLimitado(linha.token(1).valor);
    const size_t listados = pedido.perfis.size();
    if (numero == 0)
        for (const auto [n, p] : std::as_const(documentoAtual.tabelaPerfis).faixa(1, documentoAtual.maiorNumeroPerfil))
            if (existePerfil(n) && std::find(pedido.perfis.begin(), pedido.perfis.end(), n) == pedido.perfis.end())
                pedido.perfis.push_back(n);
    const bool precisaRaio = pedido.tipo == TipoEntrada::gota || pedido.tipo == TipoEntrada::meiaGota;
    const bool elementoDado = pedido.elemento < static_cast<int32_t>(valorAusente);

    int32_t guardados = 0, semEntrada = 0;
    for (size_t k = 0; k < pedido.perfis.size(); ++k) {
        const int32_t fonte = pedido.perfis[k];
        Perfil p = std::as_const(documentoAtual.tabelaPerfis)[static_cast<size_t>(fonte)];
        calcularCaixaPerfil(p);
        // A zero-length element hands its definition on to the next one.
        for (int32_t i = 0; i + 1 < p.elementosAtivos; ++i) {
            Elemento& e = p.elementos[static_cast<size_t>(i)];
            Elemento& seguinte = p.elementos[static_cast<size_t>(i + 1)];
            if (comprimentoElemento(e) <= comprimentoMinimo && !e.definicao.empty() && seguinte.definicao.empty())
                seguinte.definicao = e.definicao;
        }
        const double area = calcularAreaPerfil(p);
        const int32_t sentido = static_cast<int32_t>(sinal(area));
        double angulo = pedido.angulo, raio = pedido.raio;
        const double distancia = -pedido.distancia * sentido * pedido.lado;
        const bool anguloDado = angulo < valorAusente;
        std::optional<Elemento> inicio;
        int32_t maisProximo = -1;
        if (pedido.baricentro) {
            inicio = inicioNoBaricentro(p, pedido, angulo);
        } else {
            if (!pedido.pontos.empty() && elementoDado) inicio = pedido.pontos.front();
            double melhor = std::numeric_limits<double>::infinity();
            // The candidate on the entry side nearest the contour (along the
            // approach when one is given) wins; an earlier one keeps ties.
            auto candidatar = [&](const Elemento& candidato, bool comRaio) {
                if (!ladoDaEntrada(candidato, p, pedido.lado)) return;
                Elemento q = candidato;
                int32_t indice = -1;
                const double d = procurarElementoMaisProximo(q, p, indice, anguloDado ? angulo : valorAusente, -1);
                if (d == valorAusente) return;  // none found
                const double dist = std::fabs(d * sentido);
                if (comRaio ? (precisaRaio && dist <= raio) : dist <= 0) return;
                if (dist < melhor) {
                    melhor = dist;
                    inicio = candidato;
                    maisProximo = indice;
                }
            };
            if (!elementoDado)
                for (const Elemento& candidato : pedido.pontos) candidatar(candidato, true);
            if (!inicio && !pedido.pontos.empty() && listados == 1 && pedido.perfis.size() == 1) {
                reportarErro(mensagemPerfilImpossivel, linha.texto, linha.token(1).texto, "", true);
                return 1;
            }
            // Then the points the user sees on the drawing.
            if (!inicio)
                for (int32_t n = 1; n <= documentoAtual.numPontos; ++n) {
                    if (static_cast<size_t>(n) >= documentoAtual.tabelaPontos.size()) break;
                    const Elemento& candidato = documentoAtual.tabelaPontos[static_cast<size_t>(n)];
                    if (candidato.tipo != tipoPonto || candidato.numero == 0) continue;
                    if (servicosGeometria::visivelNoEsboco(candidato)) candidatar(candidato, false);
                }
            if (!inicio) inicio = inicioNoBaricentro(p, pedido, angulo);
            const bool elementoValido = elementoDado && pedido.elemento >= 0 && pedido.elemento < p.elementosAtivos;
            if (elementoValido || (!anguloDado && maisProximo >= 0)) {
                const Elemento& alvo = p.elementos[static_cast<size_t>(elementoValido ? pedido.elemento : maisProximo)];
                Elemento f;
                projetarPontoNoElemento(*inicio, alvo, f);
                angulo = calcularAnguloDoVetor(f.x - inicio->x, f.y - inicio->y);
                if (raio == 0 && elementoValido && !precisaRaio) raio = std::hypot(f.x - inicio->x, f.y - inicio->y);
            }
            if (raio == 0 && precisaRaio) {
                reportarErro(mensagemErroSintaxe, linha.texto, pedido.palavraTipo, "", true);
                return 1;
            }
            if (raio == 0 && pedido.tipo == TipoEntrada::arco) {
                // The arc then reaches from the start to the contour along the rail.
                const Vetor s = de(*inicio), u{std::cos(angulo), std::sin(angulo)};
                const Vetor origem = s + (distancia / 2) * Vetor{u.y, -u.x};
                Vetor c, ca;
                int32_t indice = -1, indiceFace = -1;
                const bool noContorno = centroNoTrilho(contornoDe(p), 0, origem, u, 0, c, indice);
                // The other face of an angled profile may lie nearer.
                if (centroNoTrilho(outraFaceDe(p), 0, origem, u, 0, ca, indiceFace) &&
                    (!noContorno || comprimento(ca - s) < comprimento(c - s)))
                    c = ca;
                if (noContorno || indiceFace >= 0) raio = comprimento(c - s);
            }
        }
        std::optional<Perfil> caminho = construirCaminhoEntrada(p, sentido, *inicio, angulo, raio, distancia, pedido.tipo);
        // Rails that miss the contour leave the profile without an entry:
        // said, so that a statement that made nothing does not pass for done.
        if (!caminho) {
            reportarErro(mensagemPerfilImpossivel, linha.texto, palavraChave(kw::ELEM_PF) + std::to_string(fonte), "",
                         true);
            ++semEntrada;
            continue;
        }
        int32_t destino = numero;
        if (pedido.perfis.size() == 1) {
            if (numero == 0) destino = fonte;
        } else if (numero <= 0 || numero == pedido.perfis.front()) {
            destino = fonte;
        } else {
            destino = static_cast<int32_t>(valorAusente);
        }
        std::string nome = pedido.palavraTipo;
        std::transform(nome.begin(), nome.end(), nome.begin(), [](unsigned char c) { return std::toupper(c); });
        guardarPerfil(destino, *caminho, nome);
        ++guardados;
    }
    return guardados == 0 && semEntrada > 0 ? 1 : 0;
}

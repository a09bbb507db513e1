// Profile repetition: the copies are made with the profile transform and
// joined one by one; the chain may be closed back onto its first element.
#include "statements/profiles/repeticao.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/angulos.h"
#include "kernel/profiles/apoio_operacoes.h"
#include "kernel/nucleo/nucleo.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "language/argumentos.h"
#include "vocabulary/celulas_palavras.h"
#include "language/funcoes_formula.h"
#include "language/interpretador.h"
#include "vocabulary/palavras_chave.h"
#include "language/parametros.h"
#include "statements/profiles/escala.h"
#include "kernel/profiles/limpeza.h"
#include "statements/profiles/formas_internas.h"
#include "kernel/profiles/perfis.h"
#include "kernel/profiles/transformacoes.h"
#include "model/documento.h"
#include "texts/erros.h"
#include "texts/texto.h"
#include "texts/codigo_mensagem.h"

namespace {

constexpr CodigoMensagem mensagemPerfilDescontinuo{43};
constexpr CodigoMensagem mensagemAnguloIncrementoNulos{45};
constexpr CodigoMensagem mensagemPontoInexistente{86};
constexpr CodigoMensagem mensagemErroSintaxe{113};
constexpr double distanciaJuncao = 0.0001;
constexpr double toleranciaMesmoElemento = 0.001;

// The meeting point of a's end and b's start that lies on both: the first
// intersection unless only the second lies on both (`exigirAmbos`: one of
// them must). False when there is none.
bool pontoDeJuncao(const Elemento& a, const Elemento& b, double tolerancia, bool exigirAmbos, Elemento& ponto) {
    Elemento s1, s2;
    int32_t mascara = 0;
    double tol = tolerancia;
    const int32_t n = calcularIntersecaoDeElementos(a, b, s1, s2, mascara, tol, false);
    if (n == 0) return false;
    const bool primeiroEmAmbos = (mascara & mascaraS1EmA) && (mascara & mascaraS1EmB);
    const bool segundoEmAmbos = n > 1 && (mascara & mascaraS2EmA) && (mascara & mascaraS2EmB);
    if (primeiroEmAmbos) ponto = s1;
    else if (segundoEmAmbos) ponto = s2;
    else if (!exigirAmbos) ponto = s1;
    else return false;
    return true;
}

}  // namespace

namespace {

// The join itself, on a chain already cleaned and chained: `proximo` is
// cleaned here, `acumulado` is taken as it is.
CodigoMensagem juntarAoLimpo(Perfil& acumulado, Perfil& proximo) {
    removerPontosPerfil(proximo);
    if (emUso(proximo) <= 1) return 0;
    acumulado.elementos.resize(static_cast<size_t>(emUso(acumulado)));
    if (!acumulado.elementos.empty()) {
        Elemento& ultimo = acumulado.elementos.back();
        Elemento& primeiro = proximo.elementos[0];
        if (calcularDistanciaEntrePontos(pontoDe(2, ultimo), pontoDe(1, primeiro)) > distanciaJuncao) {
            Elemento ponto;
            if (pontoDeJuncao(ultimo, primeiro, distanciaJuncao, false, ponto)) {
                ajustarLimiteDoElemento(2, ultimo, ponto, ultimo.tipo == tipoCirculo);
                ajustarLimiteDoElemento(1, primeiro, ponto, primeiro.tipo == tipoCirculo);
            } else if (!testarElementosDiferentes(ultimo, primeiro, true, toleranciaMesmoElemento)) {
                primeiro.inicio = ultimo.inicio;
                acumulado.elementos.pop_back();
            } else {
                reportarErro(mensagemPerfilDescontinuo, linhaCorrente.linhaAtual.texto, "", "", true);
                return mensagemPerfilDescontinuo;
            }
        }
    }
    for (int32_t i = 0; i < emUso(proximo); ++i) acumulado.elementos.push_back(proximo.elementos[static_cast<size_t>(i)]);
    acumulado.elementosAtivos = static_cast<int32_t>(acumulado.elementos.size());
    return 0;
}

// The chaining of a growing chain kept from join to join, so that cleaning
// it again need not chain it from scratch. Copies of a closed outline leave
// the chain with breaks (an element that ends on the chain's start, a copy's
// start moved back to the join), and each join cleaned the whole chain.
//
// Known: the chain's elements up to its last one, `ultimo_`, carry the
// links a chaining from scratch gave them, and it turned nothing round;
// `pontos_` holds the starts and ends of the elements before `ultimo_` and
// the start of `ultimo_`. After a join moved the end of `ultimo_` to the
// next copy and appended that copy, a chaining from scratch of the whole
// chain gives the same links to every element up to `ultimo_` when nothing
// of the copy, nor the moved end, comes near those points (save the copy's
// start at that end): the searches of the old elements meet the same
// candidates in the same order, and the end's old place was taken by no one
// (`ultimo_` had no next). The copy is then linked among itself, its first
// element after `ultimo_`; and the pass that turns elements round stops as
// it stopped before, at the first element without a previous, unless the
// copy holds the first one and something meets its end. Anything else is
// chained from scratch.
class LigacoesConhecidas {
public:
    // The whole chain chained from scratch (`semVirar`: it turned nothing).
    void conhecer(const Perfil& perfil, bool semVirar) {
        valido_ = false;
        const int32_t n = emUso(perfil);
        if (!semVirar || n < 1) return;
        celulas_.clear();
        primeiroSemAnterior_ = -1;
        const std::vector<Elemento>& el = perfil.elementos;
        for (int32_t i = 0; i < n; ++i) {
            if (primeiroSemAnterior_ < 0 && el[static_cast<size_t>(i)].linhaOrigem == semElementoAnterior)
                primeiroSemAnterior_ = i;
            if (!guardar(el[static_cast<size_t>(i)], i + 1 < n)) return;
        }
        ultimo_ = n - 1;
        valido_ = true;
    }

    // After a join that moved the end of `ultimo_` and appended a copy:
    // links the whole chain as a chaining from scratch would, and says so;
    // false (and nothing changed) when that is not certain.
    bool encadear(Perfil& perfil) {
        if (!valido_) return false;
        valido_ = false;
        const int32_t n = emUso(perfil), a = ultimo_ + 1;
        std::vector<Elemento>& el = perfil.elementos;
        if (a < 1 || a >= n || el[static_cast<size_t>(ultimo_)].marca != semElementoSeguinte) return false;
        double jx = 0, jy = 0, x = 0, y = 0;
        obterCoordenadasDoElemento(2, el[static_cast<size_t>(ultimo_)], jx, jy);
        if (perto(jx, jy)) return false;
        for (int32_t i = a; i < n; ++i)
            for (const int32_t qual : {1, 2}) {
                obterCoordenadasDoElemento(qual, el[static_cast<size_t>(i)], x, y);
                const bool juncao = pontasPerto(jx, jy, x, y, distanciaEncadeamento);
                if (perto(x, y) || juncao != (i == a && qual == 1)) return false;
            }
        encadearBlocoPerfil(el, a, n, ultimo_, distanciaEncadeamento);
        el[static_cast<size_t>(ultimo_)].marca = a;
        int32_t primeiro = primeiroSemAnterior_;
        if (primeiro < 0) {
            for (int32_t i = a; i < n && primeiro < 0; ++i)
                if (el[static_cast<size_t>(i)].linhaOrigem == semElementoAnterior) primeiro = i;
            // The turning pass would turn it if an element without a next
            // ends where it ends: left to the chaining from scratch.
            if (primeiro >= 0) {
                double px = 0, py = 0;
                obterCoordenadasDoElemento(2, el[static_cast<size_t>(primeiro)], px, py);
                for (int32_t j = a; j < n; ++j) {
                    obterCoordenadasDoElemento(2, el[static_cast<size_t>(j)], x, y);
                    if (j != primeiro && el[static_cast<size_t>(j)].marca == semElementoSeguinte &&
                        pontasPerto(px, py, x, y, distanciaEncadeamento))
                        return false;
                }
            }
        }
        // Known now up to the copy's last element.
        if (!guardarPonta(jx, jy)) return false;
        for (int32_t i = a; i < n; ++i)
            if (!guardar(el[static_cast<size_t>(i)], i + 1 < n)) return false;
        primeiroSemAnterior_ = primeiro;
        ultimo_ = n - 1;
        valido_ = true;
        return true;
    }

    void esquecer() { valido_ = false; }

private:
    struct Celula {
        int64_t x, y;
        bool operator==(const Celula&) const = default;
    };
    struct Espalhar {
        size_t operator()(const Celula& c) const { return std::hash<int64_t>()(c.x * 0x9E3779B97F4A7C15LL ^ c.y); }
    };
    // The cell of a point; false when no cell can hold it.
    static bool celula(double x, double y, Celula& c) {
        const double cx = std::floor(x / distanciaEncadeamento), cy = std::floor(y / distanciaEncadeamento);
        if (!(std::fabs(cx) < 1e15 && std::fabs(cy) < 1e15)) return false;
        c = {static_cast<int64_t>(cx), static_cast<int64_t>(cy)};
        return true;
    }
    bool guardarPonta(double x, double y) {
        Celula c{};
        if (!celula(x, y, c)) return false;
        celulas_[c].emplace_back(x, y);
        return true;
    }
    // Files e's start, and its end unless it is the chain's last element.
    bool guardar(const Elemento& e, bool comFim) {
        double x = 0, y = 0;
        obterCoordenadasDoElemento(1, e, x, y);
        if (!guardarPonta(x, y)) return false;
        if (!comFim) return true;
        obterCoordenadasDoElemento(2, e, x, y);
        return guardarPonta(x, y);
    }
    // Whether a filed point is chained to (x, y); true too where (x, y)
    // has no cell.
    bool perto(double x, double y) const {
        Celula c{};
        if (!celula(x, y, c)) return true;
        for (int64_t dx = -1; dx <= 1; ++dx)
            for (int64_t dy = -1; dy <= 1; ++dy) {
                const auto achada = celulas_.find({c.x + dx, c.y + dy});
                if (achada == celulas_.end()) continue;
                for (const auto& [px, py] : achada->second)
                    if (pontasPerto(px, py, x, y, distanciaEncadeamento)) return true;
            }
        return false;
    }

    bool valido_ = false;
    int32_t ultimo_ = -1;
    int32_t primeiroSemAnterior_ = -1;
    std::unordered_map<Celula, std::vector<std::pair<double, double>>, Espalhar> celulas_;
};

// The chain of the copies as it grows. Cleaning and chaining the whole chain
// before every join made the repetition grow with the square of the copies;
// here the chain is cleaned again only when that could change an element.
// Chaining a chain whose each element starts where the one before ends
// changes no element unless the first one would be turned round (its end
// meeting the last one's end) or an element inside the chain ends on its
// start: those cases, and any broken chain, take the whole cleaning.
class CadeiaRepetida {
public:
    CodigoMensagem juntar(Perfil proximo) {
        const int32_t antes = emUso(perfil);
        CodigoMensagem r;
        if (!limpa_ || antes < 2) {
            // Cleaned as juntarPerfilRepetido does, by parts where that
            // gives the same chain.
            const bool porPartes = ligacoes_.encadear(perfil);
            if (!porPartes) ligacoes_.conhecer(perfil, removerPontosPerfil(perfil));
            const int32_t limpos = emUso(perfil);
            r = juntarAoLimpo(perfil, proximo);
            // The join may drop the chain's last element (the copy's first
            // goes on along it), or append nothing: the chain is then
            // chained from scratch.
            if (r != 0 || emUso(perfil) != limpos + emUso(proximo)) ligacoes_.esquecer();
            // Chained by parts, no element was turned round: only the last
            // one and what follows it changed.
            atualizar(porPartes ? antes - 1 : 0);
        } else {
            ligacoes_.esquecer();
            r = juntarAoLimpo(perfil, proximo);
            // Only the last element of the chain and what follows it changed.
            atualizar(antes - 1);
        }
        return r;
    }

    Perfil perfil;

private:
    bool perto(double ax, double ay, double bx, double by) const {
        return std::hypot(bx - ax, by - ay) < distanciaEncadeamento;
    }

    // Recomputes the marks of the elements from `desde` on (those before it
    // are unchanged) and whether cleaning the chain would change it.
    void atualizar(int32_t desde) {
        const int32_t n = emUso(perfil);
        const std::vector<Elemento>& el = perfil.elementos;
        if (n < 2) {
            limpa_ = false;
            return;
        }
        if (desde < 1) {
            desde = 0;
            obterCoordenadasDoElemento(1, el[0], x0_, y0_);
        }
        for (int32_t i = static_cast<int32_t>(fimNoInicio_.size()) - 1; i >= desde; --i) {
            contagemNoInicio_ -= fimNoInicio_[static_cast<size_t>(i)];
            fimNoInicio_.pop_back();
        }
        const int32_t validas = std::max(desde - 1, 0);
        for (int32_t i = static_cast<int32_t>(quebra_.size()) - 1; i >= validas; --i) {
            contagemQuebras_ -= quebra_[static_cast<size_t>(i)];
            quebra_.pop_back();
        }
        double xf = 0, yf = 0, xi = 0, yi = 0;
        for (int32_t m = static_cast<int32_t>(fimNoInicio_.size()); m < n; ++m) {
            obterCoordenadasDoElemento(2, el[static_cast<size_t>(m)], xf, yf);
            const int32_t marca = m >= 1 && perto(x0_, y0_, xf, yf) ? 1 : 0;
            fimNoInicio_.push_back(static_cast<char>(marca));
            contagemNoInicio_ += marca;
        }
        for (int32_t i = static_cast<int32_t>(quebra_.size()); i + 1 < n; ++i) {
            obterCoordenadasDoElemento(2, el[static_cast<size_t>(i)], xf, yf);
            obterCoordenadasDoElemento(1, el[static_cast<size_t>(i) + 1], xi, yi);
            const int32_t marca = perto(xf, yf, xi, yi) ? 0 : 1;
            quebra_.push_back(static_cast<char>(marca));
            contagemQuebras_ += marca;
        }
        const bool fechada = fimNoInicio_[static_cast<size_t>(n) - 1] != 0;
        double xf0 = 0, yf0 = 0, xu = 0, yu = 0;
        obterCoordenadasDoElemento(2, el[0], xf0, yf0);
        obterCoordenadasDoElemento(2, el[static_cast<size_t>(n) - 1], xu, yu);
        limpa_ = contagemQuebras_ == 0 && (fechada || contagemNoInicio_ == 0) && (fechada || !perto(xf0, yf0, xu, yu));
    }

    LigacoesConhecidas ligacoes_;
    bool limpa_ = false;
    double x0_ = 0, y0_ = 0;          // the start of the chain's first element
    std::vector<char> fimNoInicio_;   // element m >= 1 ends on that start
    int32_t contagemNoInicio_ = 0;
    std::vector<char> quebra_;        // element i does not end where i + 1 starts
    int32_t contagemQuebras_ = 0;
};

}  // namespace

CodigoMensagem juntarPerfilRepetido(Perfil& acumulado, Perfil proximo) {
    removerPontosPerfil(acumulado);
    return juntarAoLimpo(acumulado, proximo);
}

CodigoMensagem definirRepeticaoPerfil(LinhaPrograma& linha) {
    const int32_t n = arredondarInteiroLimitado(linha.token(1).valor);
    const bool formaREP = ehPalavraChave(linha.token(2), kw::FORMA_REP);
    int32_t fonte = 0, copias = 1;
    Elemento referencia = criarPontoXYZ(0, 0, 0);
    bool temReferencia = false, fechar = false;
    double dx = 0, dy = 0, angulo = 0;
    const std::vector<CampoArgumento> campos = {
        {kw::ELEM_PF,
         [&](Token& t) {
             const int32_t m = std::abs(arredondarInteiroLimitado(t.valor));
             if (!verificarPerfilExistente(m)) return 1;
             fonte = m;
             return 0;
         }},
        {kw::BANPF_P,
         [&](Token& t) {
             if (temReferencia) return 0;
             const Elemento p = obterElementoPLC(tipoPonto, arredondarInteiroLimitado(t.valor), true);
             if (p.tipo != tipoPonto) {
                 reportarErro(mensagemPontoInexistente, linha.texto, t.texto, "", true);
                 return 1;
             }
             referencia = p;
             temReferencia = true;
             return 0;
         }},
        {kw::BANPF_RP,
         [&](Token& t) {
             copias = arredondarInteiroLimitado(t.valor);
             return 0;
         }},
        {kw::BANPF_DX, formas::valorEm(dx)},
        {kw::PONTO_X, formas::valorEm(dx)},
        {kw::BANPF_DY, formas::valorEm(dy)},
        {kw::PONTO_Y, formas::valorEm(dy)},
        {kw::BANPF_A, formas::valorEm(angulo)},
        {kw::PFF,
         [&](Token&) {
             fechar = true;
             return 0;
         }},
    };
    RegrasArgumentos regras;
    regras.primeiro = formaREP ? 3 : 2;
    regras.validar = [](Token& t, kw::Celula c) {
        // X and Y are checked as the steps they stand for.
        const kw::Celula celula = c == kw::PONTO_X ? kw::BANPF_DX : (c == kw::PONTO_Y ? kw::BANPF_DY : c);
        int32_t coluna = kw::coluna(celula);
        return validarParametro(t, coluna, kw::linha(celula), true);
    };
    regras.desconhecido = [&linha](const Token& t) {
        reportarErro(mensagemErroSintaxe, linha.texto, t.texto, "", true);
        return 1;
    };
    if (const CodigoMensagem r = lerArgumentos(linha, campos, regras); r != 0) return r;
    if (fonte == 0) {
        reportarErro(mensagemErroSintaxe, linha.texto, linha.token(1).texto, "", true);
        return 1;
    }
    if (dx == 0 && dy == 0 && angulo == 0) {
        reportarErro(mensagemAnguloIncrementoNulos, linha.texto, "", "", true);
        return 1;
    }
    if (angulo == 0) referencia = criarPontoXYZ(0, 0, 0);
    const double a = angulo / 180 * piSistema;
    Perfil origem = std::as_const(documentoAtual.tabelaPerfis)[static_cast<size_t>(fonte)];
    origem.elementos.resize(static_cast<size_t>(emUso(origem)));
    CadeiaRepetida cadeia;
    for (int32_t i = 0; i < std::max(copias, 1); ++i) {
        Perfil copia = origem;
        transformarPerfil(copia, i * a, i * dx + referencia.x, i * dy + referencia.y, 1, 1, 1);
        if (i == 0) {
            cadeia.perfil = std::move(copia);
            continue;
        }
        if (cadeia.juntar(std::move(copia)) != 0) return 1;
    }
    Perfil& acumulado = cadeia.perfil;
    if (fechar && emUso(acumulado) > 1) {
        acumulado.elementos.resize(static_cast<size_t>(emUso(acumulado)));
        Elemento& ultimo = acumulado.elementos.back();
        Elemento& primeiro = acumulado.elementos.front();
        Elemento ponto;
        if (pontoDeJuncao(ultimo, primeiro, 0, true, ponto)) {
            ajustarLimiteDoElemento(2, ultimo, ponto, ultimo.tipo == tipoCirculo);
            ajustarLimiteDoElemento(1, primeiro, ponto, primeiro.tipo == tipoCirculo);
        } else if (!testarElementosDiferentes(ultimo, primeiro, true, toleranciaMesmoElemento)) {
            primeiro.inicio = ultimo.inicio;
            acumulado.elementos.pop_back();
            acumulado.elementosAtivos = static_cast<int32_t>(acumulado.elementos.size());
        } else {
            reportarErro(mensagemPerfilDescontinuo, linha.texto, "", "", true);
            return mensagemPerfilDescontinuo;
        }
    }
    for (int32_t i = 0; i < emUso(acumulado); ++i) {
        acumulado.elementos[static_cast<size_t>(i)].nome.clear();
    }
    acumulado.chave.clear();
    const std::string nome = formaREP ? linha.token(2).texto : "";
    return guardarPerfil(n, acumulado, nome) == n || n < 1 ? 0 : 1;
}

// Booleans of closed profiles: every element of each operand is split where
// the other crosses or touches it, each piece is kept or dropped by where it
// lies against the other operand, and the kept pieces are joined into loops.
#include "statements/profiles/booleanas.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/angulos.h"
#include "kernel/profiles/apoio_operacoes.h"
#include "kernel/geometry/elementos.h"
#include "kernel/nucleo/nucleo.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "vocabulary/celulas_palavras.h"
#include "language/interpretador.h"
#include "language/interrupcao.h"
#include "vocabulary/palavras_chave.h"
#include "language/parametros.h"
#include "kernel/profiles/contencao.h"
#include "kernel/profiles/indice_caixas.h"
#include "statements/profiles/inversao.h"
#include "kernel/profiles/limpeza.h"
#include "kernel/profiles/offset.h"
#include "kernel/profiles/perfis.h"
#include "model/documento.h"
#include "texts/erros.h"
#include "texts/texto.h"
#include "texts/codigo_mensagem.h"

namespace {

constexpr CodigoMensagem mensagemErroDefinicao{2};
constexpr CodigoMensagem mensagemPerfilInexistente{61};
constexpr CodigoMensagem mensagemSomaImpossivel{107};
constexpr CodigoMensagem mensagemSubtracaoImpossivel{108};
constexpr CodigoMensagem mensagemIntersecaoImpossivel{109};
constexpr CodigoMensagem mensagemErroSintaxe{113};
// Within this of the other operand's outline a piece lies on it.
constexpr double toleranciaContorno = 1e-6;
// Loop ends closer than this are joined.
constexpr double toleranciaLaco = 0.001;

// A working copy: cleaned, chained, boxed.
Perfil preparar(const Perfil& p) {
    Perfil c = p;
    c.numElementos = emUso(c);
    c.elementos.resize(static_cast<size_t>(c.numElementos));
    // Nulls and points out; no chaining: the pieces are joined by their
    // ends later, and chaining a long accumulated result at every step of a
    // list would make the list's cost grow with the cube of its length.
    removerElementosNulos(c);
    c.elementos.erase(std::remove_if(c.elementos.begin(), c.elementos.begin() + emUso(c),
                                     [](const Elemento& e) { return e.tipo == tipoPonto; }),
                      c.elementos.begin() + emUso(c));
    c.numElementos = static_cast<int32_t>(c.elementos.size());
    if (c.elementos.empty()) c.elementos.resize(1);
    // A full circle runs as two halves, so that every piece has two
    // distinct ends whichever way it runs.
    std::vector<Elemento> elementos;
    for (int32_t i = 0; i < emUso(c); ++i) {
        const Elemento& e = c.elementos[static_cast<size_t>(i)];
        if (e.tipo != tipoCirculo || std::fabs(std::fabs(e.fim - e.inicio) - doisPiSistema) > 1e-9) {
            elementos.push_back(e);
            continue;
        }
        Elemento primeira = e, segunda = e;
        primeira.fim = segunda.inicio = (e.inicio + e.fim) / 2;
        elementos.push_back(primeira);
        elementos.push_back(segunda);
    }
    if (static_cast<int32_t>(elementos.size()) != emUso(c)) {
        c.numElementos = static_cast<int32_t>(elementos.size());
        c.elementos = std::move(elementos);
    }
    atualizarCaixasPerfil(c);
    return c;
}

bool caixasSeTocam(const Elemento& e, const Perfil& p) {
    const double m = toleranciaGeometrica;
    return !(e.xMax < p.xMin - m || e.xMin > p.xMax + m || e.yMax < p.yMin - m || e.yMin > p.yMax + m);
}

// A prepared operand with its elements in a box grid and in bands across the
// containment ray, so that every question about the elements near a place
// visits those and not the whole outline: each step then costs what its
// pieces near the other operand cost, whatever the operands' sizes.
class Operando {
public:
    explicit Operando(const Perfil& p) : perfil(p), caixas_(caixasDe(p)), raio_(p) {}

    // The elements (ascending) whose box may come within `margem` of the box.
    void perto(double xMin, double yMin, double xMax, double yMax, double margem, std::vector<int32_t>& js) {
        js.clear();
        caixas_.consultar(CaixaIndice{xMin - margem, yMin - margem, xMax + margem, yMax + margem},
                          [&js](int32_t k) { js.push_back(k); });
        std::sort(js.begin(), js.end());
    }
    void perto(const Elemento& e, double margem, std::vector<int32_t>& js) {
        perto(e.xMin, e.yMin, e.xMax, e.yMax, margem, js);
    }
    bool contem(const Elemento& ponto, bool& noContorno) {
        return testarPontoNoPerfilPorRaio(ponto, perfil, noContorno, &raio_);
    }

    const Perfil& perfil;

private:
    static std::vector<CaixaIndice> caixasDe(const Perfil& p) {
        std::vector<CaixaIndice> caixas(static_cast<size_t>(emUso(p)));
        for (size_t k = 0; k < caixas.size(); ++k) {
            const Elemento& e = p.elementos[k];
            caixas[k] = {e.xMin, e.yMin, e.xMax, e.yMax};
        }
        return caixas;
    }
    IndiceCaixas caixas_;
    IndiceRaio raio_;
};

// Wider than any distance at which the kernel still finds a crossing or a
// point on an element: the grid's answers then hold every element the exact
// tests below could accept.
constexpr double margemBusca = 0.02;

// The pieces of every element of `p` split at the crossings with `outro` and
// at the ends of the other's elements that lie on them.
std::vector<Elemento> dividir(const Perfil& p, Operando& indiceOutro, const std::vector<Elemento>& cruzamentos,
                              bool ehPrimeiro) {
    const Perfil& outro = indiceOutro.perfil;
    std::vector<int32_t> vizinhos;
    std::vector<std::vector<Elemento>> pontos(static_cast<size_t>(emUso(p)));
    for (const Elemento& c : cruzamentos) {
        const int32_t i = static_cast<int32_t>(ehPrimeiro ? c.inicio : c.fim);
        if (i >= 0 && i < emUso(p)) pontos[static_cast<size_t>(i)].push_back(c);
    }
    for (int32_t i = 0, n = emUso(p); i < n; ++i) {
        const Elemento& e = p.elementos[static_cast<size_t>(i)];
        if (!caixasSeTocam(e, outro)) continue;
        indiceOutro.perto(e, margemBusca, vizinhos);
        for (int32_t j : vizinhos) {
            const Elemento& f = outro.elementos[static_cast<size_t>(j)];
            if (f.xMax < e.xMin - 0.01 || f.xMin > e.xMax + 0.01 || f.yMax < e.yMin - 0.01 || f.yMin > e.yMax + 0.01)
                continue;
            for (int32_t qual = 1; qual <= 2; ++qual) {
                const Elemento q = pontoDe(qual, f);
                double d = 0;
                if (testarPontoNoElemento(toleranciaContorno, q, e, d) && std::fabs(d) < toleranciaContorno)
                    pontos[static_cast<size_t>(i)].push_back(q);
            }
        }
    }
    std::vector<Elemento> pedacos;
    for (int32_t i = 0, n = emUso(p); i < n; ++i) {
        const Elemento& e = p.elementos[static_cast<size_t>(i)];
        if (pontos[static_cast<size_t>(i)].empty()) {
            pedacos.push_back(e);
            continue;
        }
        Perfil partes;
        dividirElementoNosPontos(e, partes, pontos[static_cast<size_t>(i)],
                                 static_cast<int32_t>(pontos[static_cast<size_t>(i)].size()));
        for (int32_t k = 0, m = emUso(partes); k < m; ++k) {
            Elemento pedaco = partes.elementos[static_cast<size_t>(k)];
            pedaco.marcaTrabalho = 0;
            pedaco.definicao = e.definicao;
            pedacos.push_back(pedaco);
        }
    }
    for (Elemento& e : pedacos) calcularCaixaElemento(e);
    return pedacos;
}

// The element of `outro` the point lies on, or -1.
int32_t elementoSob(const Elemento& q, Operando& indiceOutro) {
    const Perfil& outro = indiceOutro.perfil;
    std::vector<int32_t> vizinhos;
    indiceOutro.perto(q.x, q.y, q.x, q.y, margemBusca, vizinhos);
    for (int32_t j : vizinhos) {
        const Elemento& f = outro.elementos[static_cast<size_t>(j)];
        if (q.x < f.xMin - 0.01 || q.x > f.xMax + 0.01 || q.y < f.yMin - 0.01 || q.y > f.yMax + 0.01) continue;
        double d = 0;
        if (testarPontoNoElemento(toleranciaContorno, q, f, d) && std::fabs(d) < toleranciaContorno) return j;
    }
    return -1;
}

enum class Posicao { dentro, fora, mesmoSentido, sentidoOposto };

// Where a piece lies against the region on the left of `outro` (its inside
// when it runs counter-clockwise, its outside when clockwise).
Posicao posicaoDoPedaco(const Elemento& pedaco, Operando& indiceOutro, int32_t sinalOutro) {
    const Perfil& outro = indiceOutro.perfil;
    const bool perto = caixasSeTocam(pedaco, outro);
    if (!perto) return sinalOutro > 0 ? Posicao::fora : Posicao::dentro;
    // A piece whose probe points all lie on the other's outline runs along
    // it; otherwise the first probe off the outline tells inside from
    // outside (a single probe could sit on a tangency).
    Elemento sonda;
    bool achou = false;
    int32_t sobre = -1;
    for (double fracao : {0.5, 0.37, 0.63, 0.21, 0.79}) {
        const Elemento q = obterPontoNaFracaoDoElemento(pedaco, fracao);
        const int32_t j = elementoSob(q, indiceOutro);
        if (j < 0) {
            sonda = q;
            achou = true;
            break;
        }
        if (fracao == 0.5) sobre = j;
    }
    if (!achou) {
        const Elemento meio = obterPontoNaFracaoDoElemento(pedaco, 0.5);
        const double t1 = calcularAnguloTangenteNoPonto(pedaco, meio);
        const double t2 = calcularAnguloTangenteNoPonto(outro.elementos[static_cast<size_t>(sobre)], meio);
        return std::cos(t1 - t2) > 0 ? Posicao::mesmoSentido : Posicao::sentidoOposto;
    }
    const Elemento& meio = sonda;
    bool noContorno = false;
    const bool dentro = indiceOutro.contem(meio, noContorno);
    return (dentro == (sinalOutro > 0)) ? Posicao::dentro : Posicao::fora;
}

// Appends the pieces of `p` the operation keeps.
void selecionar(const std::vector<Elemento>& pedacos, Operando& outro, int32_t sinalOutro, bool uniao,
                bool ehPrimeiro, std::vector<Elemento>& saida) {
    size_t contador = 0;
    for (const Elemento& pedaco : pedacos) {
        if ((++contador & 255) == 0) verificarInterrupcao();
        switch (posicaoDoPedaco(pedaco, outro, sinalOutro)) {
            case Posicao::dentro:
                if (!uniao) saida.push_back(pedaco);
                break;
            case Posicao::fora:
                if (uniao) saida.push_back(pedaco);
                break;
            case Posicao::mesmoSentido:
                // The shared stretch bounds the result once.
                if (ehPrimeiro) saida.push_back(pedaco);
                break;
            case Posicao::sentidoOposto:
                break;
        }
    }
}

Perfil comElementos(std::vector<Elemento> elementos) {
    Perfil p;
    p.numElementos = static_cast<int32_t>(elementos.size());
    p.elementos = std::move(elementos);
    if (p.elementos.empty()) p.elementos.resize(1);
    return p;
}

}  // namespace

bool separarLacos(const Perfil& resultado, std::vector<Perfil>& lacos) {
    lacos.clear();
    const int32_t n = emUso(resultado);
    std::vector<Elemento> inicios(static_cast<size_t>(n)), fins(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        inicios[static_cast<size_t>(i)] = pontoDe(1, resultado.elementos[static_cast<size_t>(i)]);
        fins[static_cast<size_t>(i)] = pontoDe(2, resultado.elementos[static_cast<size_t>(i)]);
    }
    std::vector<bool> usado(static_cast<size_t>(n), false);
    bool todosFechados = true;
    for (int32_t primeiro = 0; primeiro < n; ++primeiro) {
        if (usado[static_cast<size_t>(primeiro)]) continue;
        std::vector<Elemento> laco;
        int32_t atual = primeiro;
        usado[static_cast<size_t>(atual)] = true;
        laco.push_back(resultado.elementos[static_cast<size_t>(atual)]);
        const Elemento& inicioLaco = inicios[static_cast<size_t>(primeiro)];
        const bool circuloInteiro = laco.back().tipo == tipoCirculo &&
                                    std::fabs(std::fabs(laco.back().fim - laco.back().inicio) - doisPiSistema) < 1e-9;
        bool fechado = circuloInteiro;
        while (!fechado) {
            const Elemento& fim = fins[static_cast<size_t>(atual)];
            if (laco.size() > 1 && calcularDistanciaEntrePontos(fim, inicioLaco) < toleranciaLaco) {
                fechado = true;
                break;
            }
            // The next element in the list first, so that loops keep their order.
            int32_t proximo = -1;
            for (int32_t k = 0; k < n && proximo < 0; ++k) {
                const int32_t j = (atual + 1 + k) % n;
                if (!usado[static_cast<size_t>(j)] &&
                    calcularDistanciaEntrePontos(fim, inicios[static_cast<size_t>(j)]) < toleranciaLaco)
                    proximo = j;
            }
            if (proximo < 0) {
                fechado = laco.size() > 1 ? false : calcularDistanciaEntrePontos(fim, inicioLaco) < toleranciaLaco;
                break;
            }
            atual = proximo;
            usado[static_cast<size_t>(atual)] = true;
            laco.push_back(resultado.elementos[static_cast<size_t>(atual)]);
        }
        if (!fechado) todosFechados = false;
        lacos.push_back(comElementos(std::move(laco)));
    }
    return todosFechados;
}

// The signed area of the closed loops of `p` (shoelace of the chords plus
// the arcs' segments); 0 when some chain does not close.
static double areaDosLacos(const Perfil& p) {
    std::vector<Perfil> lacos;
    if (emUso(p) == 0 || !separarLacos(p, lacos)) return 0;
    double area = 0;
    for (const Perfil& laco : lacos)
        for (int32_t i = 0; i < emUso(laco); ++i) {
            const Elemento& e = laco.elementos[static_cast<size_t>(i)];
            double ax, ay, bx, by;
            obterCoordenadasDoElemento(1, e, ax, ay);
            obterCoordenadasDoElemento(2, e, bx, by);
            area += (ax * by - bx * ay) / 2;
            if (e.tipo != tipoCirculo) continue;
            const double r = std::fabs(e.raio);
            const double a1 = std::atan2(ay - e.y, ax - e.x), a2 = std::atan2(by - e.y, bx - e.x);
            double v = e.raio > 0 ? std::fmod(a2 - a1 + 2 * doisPiSistema, doisPiSistema)
                                  : -std::fmod(a1 - a2 + 2 * doisPiSistema, doisPiSistema);
            if (std::fabs(v) < 1e-12) v = e.raio > 0 ? doisPiSistema : -doisPiSistema;
            area += r * r / 2 * (v - std::sin(v));
        }
    return area;
}

Perfil combinarDoisPerfis(const Perfil& a, const Perfil& b, int32_t sinalA, int32_t sinalB) {
    if (emUso(a) == 0) return b;
    if (emUso(b) == 0) return a;
    const Perfil pa = preparar(a), pb = preparar(b);
    const int32_t orientacaoA = static_cast<int32_t>(sinal(areaDosLacos(pa))),
                  orientacaoB = static_cast<int32_t>(sinal(areaDosLacos(pb)));
    if (orientacaoA == 0) return pb;
    if (orientacaoB == 0) return pa;
    Operando indiceA(pa), indiceB(pb);
    std::vector<Elemento> cruzamentos;
    int32_t n = 0;
    if (testarCaixasSobrepostas(pa, pb))
        calcularIntersecoesPerfis(pa, pb, n, cruzamentos, 0, [&](int32_t i, std::vector<int32_t>& js) {
            indiceB.perto(pa.elementos[static_cast<size_t>(i)], margemBusca, js);
        });
    // With equal signs the regions left of both outlines are joined, with
    // different signs they are intersected: (+,+) union, (-,-) the
    // intersection's complement, which is the common part run clockwise.
    const bool uniao = (sinalA > 0) == (sinalB > 0);
    std::vector<Elemento> saida;
    selecionar(dividir(pa, indiceB, cruzamentos, true), indiceB, orientacaoB, uniao, true, saida);
    selecionar(dividir(pb, indiceA, cruzamentos, false), indiceA, orientacaoA, uniao, false, saida);
    // Join the kept pieces into loops, in order.
    std::vector<Perfil> lacos;
    Perfil bruto = comElementos(std::move(saida));
    separarLacos(bruto, lacos);
    std::vector<Elemento> juntos;
    for (const Perfil& laco : lacos)
        for (int32_t i = 0; i < laco.numElementos; ++i) juntos.push_back(laco.elementos[static_cast<size_t>(i)]);
    for (Elemento& e : juntos) {
        e.marcaTrabalho = 0;
        e.nome.clear();
    }
    return comElementos(std::move(juntos));
}

int32_t aplicarOperacaoBooleana(const Perfil& a, const Perfil& b, Perfil& resultado, int32_t sinalA,
                                int32_t sinalB, bool mostrarErro) {
    Perfil r = combinarDoisPerfis(a, b, sinalA, sinalB);
    int32_t codigo = 0;
    if (emUso(r) > 0) {
        resultado = std::move(r);
    } else {
        resultado = Perfil{};
        if (mostrarErro) {
            const CodigoMensagem mensagem = (sinalA > 0 && sinalB > 0)   ? mensagemSomaImpossivel
                                   : (sinalA > 0 || sinalB > 0) ? mensagemSubtracaoImpossivel
                                                                : mensagemIntersecaoImpossivel;
            reportarErro(mensagem, linhaCorrente.linhaAtual.texto, "", "", true);
            codigo = static_cast<int32_t>(mensagem);
        }
    }
    resultado.cor = a.cor;
    resultado.zTopo = a.zTopo;
    resultado.zBase = a.zBase;
    resultado.xMin = a.xMin;
    resultado.yMin = a.yMin;
    resultado.xMax = a.xMax;
    resultado.yMax = a.yMax;
    return codigo;
}

namespace {

int32_t mensagemDaOperacao(int32_t sinalA, int32_t sinalB) {
    return static_cast<int32_t>((sinalA > 0 && sinalB > 0)   ? mensagemSomaImpossivel
                                : (sinalA > 0 || sinalB > 0) ? mensagemSubtracaoImpossivel
                                                             : mensagemIntersecaoImpossivel);
}

// Joins (or intersects) the regions of the profiles pair by pair, level by
// level, left to right: three profiles give ((a, b), c), as the steps one by
// one do. False when a pair of operands with elements leaves none: their
// union is the whole plane or their intersection empty, and then so is the
// whole group's. Operands without elements are left out of the pairs.
bool combinarEmArvore(std::vector<Perfil> nivel, bool uniao, Perfil& resultado) {
    while (nivel.size() > 1) {
        std::vector<Perfil> acima;
        acima.reserve((nivel.size() + 1) / 2);
        for (size_t k = 0; k < nivel.size(); k += 2) {
            if (k + 1 == nivel.size()) {
                acima.push_back(std::move(nivel[k]));
                continue;
            }
            const Perfil& a = nivel[k];
            const Perfil& b = nivel[k + 1];
            Perfil r = combinarDoisPerfis(a, b, 1, uniao ? 1 : -1);
            if (emUso(r) == 0 && emUso(a) > 0 && emUso(b) > 0) return false;
            acima.push_back(std::move(r));
        }
        nivel = std::move(acima);
    }
    resultado = nivel.empty() ? Perfil{} : std::move(nivel[0]);
    return true;
}

}  // namespace

int32_t combinarListaBooleana(const std::vector<OperandoBooleano>& operandos, Perfil& resultado) {
    resultado = Perfil{};
    if (operandos.empty()) return 0;
    const int32_t sinalPrimeiro = operandos[0].sinal;
    resultado = operandos[0].perfil;
    if (operandos.size() < 2) return 0;
    // Step by step, two empty operands first leave nothing, and the list
    // stops there.
    if (emUso(operandos[0].perfil) == 0 && emUso(operandos[1].perfil) == 0) {
        resultado = Perfil{};
        return mensagemDaOperacao(sinalPrimeiro, operandos[1].sinal);
    }
    for (size_t inicio = 1; inicio < operandos.size();) {
        const int32_t sinal = operandos[inicio].sinal;
        const bool uniao = (sinal > 0) == (sinalPrimeiro > 0);
        size_t fim = inicio;
        while (fim < operandos.size() && (operandos[fim].sinal > 0) == (sinal > 0)) ++fim;
        std::vector<Perfil> grupo;
        // A union takes the first operand into its tree: it is one more
        // region joined. A difference cuts the whole group from it at once.
        const bool comPrimeiro = inicio == 1 && uniao;
        if (comPrimeiro) grupo.push_back(operandos[0].perfil);
        for (size_t k = inicio; k < fim; ++k) grupo.push_back(operandos[k].perfil);
        Perfil combinado;
        if (!combinarEmArvore(std::move(grupo), uniao, combinado)) {
            resultado = Perfil{};
            return mensagemDaOperacao(sinalPrimeiro, sinal);
        }
        if (comPrimeiro) {
            resultado = std::move(combinado);
        } else {
            const bool vazios = emUso(resultado) == 0 && emUso(combinado) == 0;
            Perfil r = combinarDoisPerfis(resultado, combinado, 1, uniao ? 1 : -1);
            if (emUso(r) == 0 && !vazios) {
                resultado = Perfil{};
                return mensagemDaOperacao(sinalPrimeiro, sinal);
            }
            resultado = std::move(r);
        }
        inicio = fim;
    }
    if (emUso(resultado) == 0) return mensagemDaOperacao(sinalPrimeiro, operandos.back().sinal);
    return 0;
}

bool calcularParaleloDosLacos(const Perfil& perfil, double distancia, bool semArredondamento, Perfil& resultado) {
    // Each loop is offset on its own: the offset takes one contour.
    std::vector<Perfil> lacos;
    separarLacos(perfil, lacos);
    std::vector<Elemento> juntos;
    for (const Perfil& laco : lacos) {
        Perfil paralelo;
        if (calcularPerfilParalelo(laco, distancia, paralelo, semArredondamento)) return false;
        for (int32_t i = 0; i < emUso(paralelo); ++i) juntos.push_back(paralelo.elementos[static_cast<size_t>(i)]);
    }
    resultado = comElementos(std::move(juntos));
    return !lacos.empty();
}

int32_t guardarContornosSeparados(int32_t alvo, const Perfil& resultado, const std::string& nome,
                                  const std::string& textoLinha) {
    std::vector<Perfil> lacos;
    const bool fechados = separarLacos(resultado, lacos);
    // Nothing is stored unless every loop can be: a chain that does not close
    // or a loop the store refuses fails the whole statement.
    bool aceitos = fechados && !lacos.empty();
    for (const Perfil& laco : lacos) aceitos = aceitos && aceitarValoresDoPerfil(laco);
    if (!aceitos || alvo < 1 || alvo > limiteElementos) {
        reportarErro(mensagemSomaImpossivel, textoLinha, "", "", true);
        return 1;
    }
    // The last loop takes the target number; storing it first keeps that
    // number out of the free ones the other loops take.
    Perfil ultimo = lacos.back();
    if (guardarPerfil(alvo, ultimo, nome) != alvo) return 1;
    // Under PFUNI the other loops follow the last profile in use, like the
    // target; otherwise they take the first free numbers.
    for (size_t k = 0; k + 1 < lacos.size(); ++k) {
        const int32_t numero =
            interpretador.numerarAposUltimo ? obterUltimoPerfilUsado() : static_cast<int32_t>(valorAusente);
        guardarPerfil(numero, lacos[k], nome);
    }
    return 0;
}

int32_t executarBooleanaPerfis(LinhaPrograma& linha) {
    const int32_t alvo = arredondarInteiroLimitado(linha.token(1).valor);
    std::vector<OperandoBooleano> operandos;
    std::vector<int32_t> numeros;
    bool apagar = false, semArredondamento = false;
    double distancia = 0;
    for (int32_t k = 3; k <= linha.numTokens; ++k) {
        Token& token = linha.tokens[static_cast<size_t>(k)];
        int32_t coluna = 0;
        const bool ehPF = ehPalavraChave(token, kw::PFEL_PF) || ehPalavraChave(token, kw::ELEM_PF);
        const bool ehPFI = ehPalavraChave(token, kw::DEP_PFI);
        if (ehPF || ehPFI) {
            coluna = ehPF ? 7 : 5;
            if (!validarParametro(token, coluna, ehPF ? 131 : 136, true)) return 1;
            const int32_t valor = arredondarInteiroLimitado(token.valor);
            const int32_t numero = std::abs(valor);
            // A number past the profiles in use names nothing; a profile
            // in use whose elements are gone is an empty operand, and the
            // step keeps the other one.
            if (valor == 0 || numero > documentoAtual.numPerfis ||
                static_cast<size_t>(numero) >= documentoAtual.tabelaPerfis.size()) {
                reportarErro(mensagemPerfilInexistente, linha.texto, token.texto, "", true);
                return 1;
            }
            const int32_t sinal = (valor > 0) == ehPF ? 1 : -1;
            Perfil copia = documentoAtual.tabelaPerfis[static_cast<size_t>(numero)];
            copia.elementos.resize(static_cast<size_t>(emUso(copia)));
            const int32_t area = static_cast<int32_t>(::sinal(calcularAreaPerfil(copia)));
            if (area * sinal < 0) inverterSentidoPerfil(copia);
            operandos.push_back({std::move(copia), sinal});
            // The last token is never deleted: CANC names what comes before it.
            if (k < linha.numTokens) numeros.push_back(numero);
        } else if (ehPalavraChave(token, kw::CANC)) {
            coluna = 2;
            if (!validarParametro(token, coluna, kw::linha(kw::CLIP), true)) return 1;
            apagar = true;
        } else if (ehPalavraChave(token, kw::PFOP_OFFSET)) {
            coluna = 3;
            if (!validarParametro(token, coluna, kw::linha(kw::PFF), true)) return 1;
            distancia = token.valor;
        } else if (ehPalavraChave(token, kw::NA)) {
            coluna = 5;
            if (!validarParametro(token, coluna, kw::linha(kw::PFF), true)) return 1;
            semArredondamento = true;
        } else {
            reportarErro(mensagemErroSintaxe, linha.texto, token.texto, "", true);
            return 1;
        }
    }
    if (operandos.size() < 2) {
        reportarErro(mensagemErroDefinicao, linha.texto, "", "", true);
        return 1;
    }
    Perfil acumulado;
    const int32_t codigo = combinarListaBooleana(operandos, acumulado);
    if (codigo != 0 || emUso(acumulado) == 0) {
        if (codigo != 0) reportarErro(codigo, linhaCorrente.linhaAtual.texto, "", "", true);
        reportarErro(mensagemSomaImpossivel, linha.texto, "", "", true);
        return 1;
    }
    if (distancia != 0) {
        Perfil paralelo;
        if (!calcularParaleloDosLacos(acumulado, distancia, semArredondamento, paralelo)) {
            reportarErro(mensagemSomaImpossivel, linha.texto, "", "", true);
            return 1;
        }
        acumulado = std::move(paralelo);
    }
    if (guardarContornosSeparados(alvo, acumulado, "", linha.texto) != 0) return 1;
    if (apagar)
        for (int32_t numero : numeros)
            if (numero != alvo) cancelarPerfil(numero);
    atualizarProgresso(0, 0, false);
    return 0;
}

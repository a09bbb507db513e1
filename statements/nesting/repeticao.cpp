// REPGEO, NEST and NESTAPL: copies of a selection at destinations, steps and
// sheet grids, with collision tests and placement records; APL, MOV and
// RAPL: a part's profiles placed at a point through a composed NESTAPL line.
#include "statements/nesting/repeticao.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <optional>
#include <vector>

#include "kernel/geometry/conjuntos.h"
#include "model/caixa_crescente.h"
#include "kernel/geometry/elementos.h"
#include "kernel/geometry/formatacao.h"
#include "kernel/nucleo/nucleo_construcoes.h"
#include "language/argumentos.h"
#include "language/despacho.h"
#include "language/interpretador.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "model/documento.h"
#include "statements/nesting/aplicacao.h"
#include "statements/nesting/colisoes.h"
#include "statements/nesting/colocacao_interativa.h"
#include "kernel/profiles/transformacoes.h"
#include "kernel/profiles/perfis.h"
#include "statements/technology/estado_cl.h"
#include "texts/marcas_mensagem.h"
#include "texts/erros.h"
#include "texts/listas.h"
#include "texts/texto.h"
#include "texts/codigo_mensagem.h"

int32_t numCopiasColocadas = 0;
double passoXNest = 0, passoYNest = 0;
int32_t colunasNest = 0, linhasNest = 0;
bool encaixeInterativoAtivo = false;
std::string pecaCompletada;

namespace {

constexpr CodigoMensagem erroElementoInexistente{1};
constexpr CodigoMensagem erroForaDosLimites{2};
constexpr CodigoMensagem erroPontoInexistente{86};
constexpr CodigoMensagem erroSintaxe{113};
constexpr CodigoMensagem msgTodasColocadas{2204};
constexpr CodigoMensagem erroNadaColocado{2204, 1};
constexpr CodigoMensagem erroGradeSemChapa{2204, 2};
constexpr CodigoMensagem erroQuantidadeExcedida{2204, 3};
constexpr CodigoMensagem erroPertoDemais{2204, 7};
constexpr CodigoMensagem msgCopiasColocadas{3780};
constexpr double grau = piSistema / 180;

// The placement statement the user gave (APL, MOV, RAPL) while the NESTAPL
// line it composes runs: what that line says of its failure names the
// statement of the program, not the line composed for it. Empty otherwise.
std::string textoColocacao;

// One object of the selection, moved so that the reference point lies at the
// origin, scaled and mirrored (not yet turned).
struct Objeto {
    int32_t tipo = 0;  // tipoPonto, tipoReta, tipoCirculo, tipoPerfil or 7 (set)
    int32_t numero = 0;
    Perfil perfil;           // a profile
    ConjuntoPontos conjunto; // a set
    Elemento elemento;       // a point, line or circle
};

void girarEMover(Elemento& e, double angulo, double dx, double dy) {
    transformarElemento(e, angulo, 0, 0, dx, dy, 1, 1, 1, 1);
}

void transformarTodo(Perfil& p, double angulo, double dx, double dy) {
    for (int32_t i = 0; i < p.elementosAtivos && i < static_cast<int32_t>(p.elementos.size()); ++i)
        girarEMover(p.elementos[static_cast<size_t>(i)], angulo, dx, dy);
    for (int32_t i = 0; i < p.auxiliaresAtivos && i < static_cast<int32_t>(p.auxiliares.size()); ++i)
        girarEMover(p.auxiliares[static_cast<size_t>(i)], angulo, dx, dy);
    calcularCaixaPerfil(p);
}

// The number at the end of an object's name (PF12, CONJ3, L7); 0 when none.
int32_t numeroDoNome(const std::string& nome) {
    size_t k = nome.size();
    while (k > 0 && std::isdigit(static_cast<unsigned char>(nome[k - 1]))) --k;
    if (k == nome.size() || nome.size() - k > 9) return 0;
    return std::stoi(nome.substr(k));
}

// The selection's objects, in token order, from the composite of the line
// (moved so that the reference point lies at the origin, scaled and
// mirrored, not turned): each run of a profile's or a set's elements is one
// object, every other element one of its own.
std::vector<Objeto> lerModelo(const LinhaPrograma& linha, const Elemento& referencia) {
    // Each copy takes its own angle later: the composite is not turned.
    Perfil composto;
    lerOpcoesAplicarPerfil(composto, referencia, linha, 0, false);
    const Documento& d = documentoAtual;
    const std::string pf = palavraChave(kw::ELEM_PF), conj = palavraChave(kw::ELEM_CONJ);
    auto comeca = [](const std::string& nome, const std::string& palavra) {
        return !palavra.empty() && nome.compare(0, palavra.size(), palavra) == 0;
    };
    std::vector<Objeto> modelo;
    const int32_t n = std::min<int32_t>(composto.elementosAtivos, static_cast<int32_t>(composto.elementos.size()));
    for (int32_t i = 0; i < n;) {
        const Elemento& e = composto.elementos[static_cast<size_t>(i)];
        Objeto o;
        o.numero = numeroDoNome(e.nome);
        const bool perfil = comeca(e.nome, pf);
        const bool conjunto = !perfil && comeca(e.nome, conj);
        if (!perfil && !conjunto) {
            o.tipo = e.tipo;
            o.elemento = e;
            modelo.push_back(std::move(o));
            ++i;
            continue;
        }
        int32_t j = i;
        while (j < n && composto.elementos[static_cast<size_t>(j)].nome == e.nome) ++j;
        if (perfil) {
            o.tipo = tipoPerfil;
            // The record keeps the source's other fields (layer, Z values,
            // hatching); its geometry is the run's.
            if (o.numero >= 1 && o.numero < static_cast<int32_t>(d.tabelaPerfis.size()))
                o.perfil = d.tabelaPerfis[static_cast<size_t>(o.numero)];
            o.perfil.elementos.assign(composto.elementos.begin() + i, composto.elementos.begin() + j);
            o.perfil.elementosAtivos = j - i;
            o.perfil.auxiliares.assign(composto.auxiliares.begin() + i, composto.auxiliares.begin() + j);
            int32_t nomeados = 0;
            while (nomeados < j - i && !o.perfil.auxiliares[static_cast<size_t>(nomeados)].nome.empty()) ++nomeados;
            for (Elemento& a : o.perfil.auxiliares)
                if (!a.nome.empty()) a.nome.clear();
            o.perfil.auxiliaresAtivos = (o.perfil.flags & 3) != 0 ? j - i : nomeados;
            if (o.perfil.auxiliaresAtivos == 0) o.perfil.auxiliares.assign(1, Elemento{});
            // The labels were the composite's: each element gets its source's
            // name and definition back.
            const Perfil* fonte = o.numero >= 1 && o.numero < static_cast<int32_t>(d.tabelaPerfis.size())
                                      ? &d.tabelaPerfis[static_cast<size_t>(o.numero)]
                                      : nullptr;
            for (int32_t k = 0; k < j - i; ++k) {
                Elemento& x = o.perfil.elementos[static_cast<size_t>(k)];
                const bool tem = fonte && k < fonte->elementosAtivos && static_cast<size_t>(k) < fonte->elementos.size();
                x.nome = tem ? fonte->elementos[static_cast<size_t>(k)].nome : "";
                x.definicao = tem ? fonte->elementos[static_cast<size_t>(k)].definicao : "";
            }
            o.perfil.xReferencia = o.perfil.yReferencia = 0;
            calcularCaixaPerfil(o.perfil);
        } else {
            o.tipo = tipoConjunto;
            o.conjunto.pontos.assign(composto.elementos.begin() + i, composto.elementos.begin() + j);
            o.conjunto.numPontos = j - i;
        }
        modelo.push_back(std::move(o));
        i = j;
    }
    return modelo;
}

// The box of the whole selection turned by `angulo`.
void caixaDoModelo(const std::vector<Objeto>& modelo, double angulo, double& xMin, double& yMin, double& xMax,
                   double& yMax) {
    Perfil todos;
    todos.elementos.clear();
    for (const Objeto& o : modelo) {
        if (o.tipo == tipoPerfil)
            todos.elementos.insert(todos.elementos.end(), o.perfil.elementos.begin(),
                                   o.perfil.elementos.begin() + o.perfil.elementosAtivos);
        else if (o.tipo == tipoConjunto)
            todos.elementos.insert(todos.elementos.end(), o.conjunto.pontos.begin(), o.conjunto.pontos.end());
        else
            todos.elementos.push_back(o.elemento);
    }
    for (Elemento& e : todos.elementos) girarEMover(e, angulo, 0, 0);
    todos.elementosAtivos = static_cast<int32_t>(todos.elementos.size());
    calcularCaixaPerfil(todos);
    xMin = todos.xMin;
    yMin = todos.yMin;
    xMax = todos.xMax;
    yMax = todos.yMax;
}

// The placements and part geometries that hold profile `chave`: its first
// contour of that name in each list takes the moved profile.
void atualizarRegistros(const std::string& chave, const Perfil& movido) {
    Documento& d = documentoAtual;
    auto trocar = [&](std::vector<GeometriaPeca>& lista, int32_t n) {
        for (int32_t i = 1; i <= n && i < static_cast<int32_t>(lista.size()); ++i) {
            GeometriaPeca& g = lista[static_cast<size_t>(i)];
            for (int32_t c = 1; c <= g.numPerfis && c < static_cast<int32_t>(g.perfis.size()); ++c)
                if (g.perfis[static_cast<size_t>(c)].chave == chave) {
                    g.perfis[static_cast<size_t>(c)] = movido;
                    reconstruirContornosPeca(g, 1, 0);
                    return;
                }
        }
    };
    trocar(d.pecasEncaixadas, d.numEncaixes());
    trocar(d.geometriasPecas, d.numGeometriasPecas());
}

bool ordemInteira(float ordem) { return ordem > 0 && ordem == std::trunc(ordem); }

// What a REPGEO, NEST or NESTAPL line asks for.
struct PedidoRepeticao {
    bool nestapl = false, nest = false;
    Elemento referencia;
    // Scale and mirrors are read again with the objects (lerOpcoesAplicarPerfil).
    double escala = 1, dx = 0, dy = 0, margem = 0, da = 0, ap = valorAusente, a = 0, ai = 0;
    int32_t nx = -1, ny = -1, nr = 0, rp = 1, espelhoX = 1, espelhoY = 1, cancelar = 0;
    // colisao: the collision tests are on; opcao: an option was met, so the
    // destinations have ended.
    bool colisao = false, opcao = false;
    // The distance between parts of the sheet, kept by a placement whose
    // statement gives no margin (or MRG0): copies that touch, or come nearer
    // than the kerf, are parts the cut cannot cut apart. 0 when none.
    double distancia = 0;
    std::vector<Elemento> destinos;
};

// The reference point: the point the third word names, else the origin.
Elemento lerReferencia(const LinhaPrograma& linha) {
    Elemento referencia = criarPontoXYZ(0, 0, 0);
    const Token& t2 = linha.token(2);
    if (ehPalavraChave(t2, kw::ELEM_P) && t2.valor != 0 && std::fabs(t2.valor) <= limiteElementos) {
        const Elemento p = obterElementoPLC(tipoPonto, static_cast<int32_t>(t2.valor), true);
        if (p.tipo == tipoPonto) referencia = p;
    }
    return referencia;
}

// A word before the options' reading: a destination (a point or a set
// before the first option), an object (checked to exist; read again by
// lerModelo), or an option without a value. nullopt for any other word.
std::optional<int32_t> lerDestinoOuObjeto(const LinhaPrograma& linha, Token& t, PedidoRepeticao& r) {
    const Documento& d = documentoAtual;
    auto eh = [&t](kw::Celula c) { return ehPalavraChave(t, c); };
    if (eh(kw::HACH_EX) || eh(kw::HACH_EY) || eh(kw::CANC)) {
        (eh(kw::HACH_EX) ? r.espelhoX : eh(kw::HACH_EY) ? r.espelhoY : r.cancelar) = eh(kw::CANC) ? 1 : -1;
        r.opcao = true;
        return 0;
    }
    static constexpr std::pair<kw::Celula, int32_t> tipos[] = {{kw::ELEM_P, tipoPonto},
                                                                {kw::ELEM_L, tipoReta},
                                                                {kw::ELEM_C, tipoCirculo},
                                                                {kw::ELEM_PF, tipoPerfil},
                                                                {kw::ELEM_CONJ, tipoConjunto}};
    const auto achado = std::find_if(std::begin(tipos), std::end(tipos), [&](const auto& par) { return eh(par.first); });
    if (achado == std::end(tipos)) return std::nullopt;
    const auto [celula, tipo] = *achado;
    // A number beyond the element limit names nothing a table can hold.
    if (!(std::fabs(t.valor) <= limiteElementos)) {
        reportarErro(erroForaDosLimites, linha.texto, t.texto, "", true);
        return 1;
    }
    const bool destino = !r.opcao && (tipo == tipoPonto || tipo == tipoConjunto);
    if (!validarPelaCelula(destino)(t, celula)) return 1;
    const int32_t n = static_cast<int32_t>(t.valor);
    if (destino && tipo == tipoPonto) {
        const Elemento p = obterElementoPLC(tipoPonto, n, true);
        if (p.tipo != tipoPonto) {
            reportarErro(erroPontoInexistente, linha.texto, t.texto, "", true);
            return 1;
        }
        r.destinos.push_back(p);
        return 0;
    }
    const bool existe = tipo == tipoPerfil     ? existePerfil(n)
                        : tipo == tipoConjunto ? existeConjunto(n)
                                               : obterElementoPLC(tipo, n, false).tipo == tipo;
    if (!existe) {
        reportarErro(erroElementoInexistente, linha.texto, t.texto, "", true);
        return 1;
    }
    if (destino) {
        const ConjuntoPontos& c = d.tabelaConjuntos[static_cast<size_t>(n)];
        for (int32_t i = 0; i < c.numPontos && i < static_cast<int32_t>(c.pontos.size()); ++i)
            r.destinos.push_back(c.pontos[static_cast<size_t>(i)]);
    }
    return 0;
}

// Destinations, options and objects; angles in radians, a polar step made
// cartesian. 1 after a reported failure.
int32_t lerPedidoRepeticao(LinhaPrograma& linha, PedidoRepeticao& r) {
    // Every option ends the destinations; NX, NY, MRG and NR also switch on
    // the collision tests.
    auto numero = [&r](double& destino, bool liga = false) {
        return [&destino, &r, liga](Token& t) {
            destino = t.valor;
            r.opcao = true;
            r.colisao = r.colisao || liga;
            return 0;
        };
    };
    auto contagem = [&](int32_t& destino, bool liga) {
        return [&, liga](Token& t) {
            // A count beyond the element limit could only exhaust memory.
            if (!(std::fabs(t.valor) <= limiteElementos)) {
                reportarErro(erroForaDosLimites, linha.texto, t.texto, "", true);
                return 1;
            }
            destino = static_cast<int32_t>(t.valor);
            r.opcao = true;
            r.colisao = r.colisao || liga;
            return 0;
        };
    };
    const std::vector<CampoArgumento> campos = {
        {kw::NEST_SCA, numero(r.escala)},
        {kw::BANPF_DX, numero(r.dx)},
        {kw::BANPF_DY, numero(r.dy)},
        {kw::NEST_NX, contagem(r.nx, true)},
        {kw::NEST_NY, contagem(r.ny, true)},
        {kw::NEST_MRG, numero(r.margem, true)},
        {kw::NEST_NR,
         [&, ler = contagem(r.nr, true)](Token& t) {
             numCopiasColocadas = 0;
             return ler(t);
         }},
        {kw::NEST_DA, numero(r.da)},
        {kw::NEST_AP, numero(r.ap)},
        {kw::BANPF_A, numero(r.a)},
        {kw::BANPF_AI, numero(r.ai)},
        {kw::BANPF_RP, contagem(r.rp, false)},
    };
    RegrasArgumentos regras;
    regras.primeiro = 3;
    regras.antes = [&linha, &r](Token& t) { return lerDestinoOuObjeto(linha, t, r); };
    regras.validar = validarPelaCelula(true);
    regras.desconhecido = [&linha](const Token& t) {
        reportarErro(erroSintaxe, linha.texto, t.texto, "", true);
        return 1;
    };
    if (lerArgumentos(linha, campos, regras) != 0) return 1;
    r.a *= grau;
    r.ai *= grau;
    r.rp = std::max(r.rp, 1);
    if (r.ap != valorAusente) {
        r.dx = r.da * std::cos(r.ap * grau);
        r.dy = r.da * std::sin(r.ap * grau);
    }
    return 0;
}

// The part being placed: the selection's profiles turned by A, with the
// clearance of the margin.
GeometriaPeca montarPecaDoModelo(const std::vector<Objeto>& modelo, double a, double margem) {
    GeometriaPeca g;
    for (const Objeto& o : modelo) {
        if (o.tipo != tipoPerfil) continue;
        Perfil contorno = o.perfil;
        transformarTodo(contorno, a, 0, 0);
        contorno.chave = palavraChave(kw::ELEM_PF) + std::to_string(o.numero);
        g.perfis.push_back(std::move(contorno));
        ++g.numPerfis;
    }
    g.angulo = a;
    reconstruirContornosPeca(g, 1, 0.9 * margem);
    return g;
}

// The sheet grid around the first destination (NX or NY given): as many
// columns and rows as fit when none or too many are asked. 1 after a
// reported failure, with the placed part given back as `salva` first.
int32_t acrescentarGrade(const LinhaPrograma& linha, const std::vector<Objeto>& modelo, PedidoRepeticao& r,
                         const GeometriaPeca& salva) {
    if (estadoCorte.contornosChapaEmUso < 1 || estadoCorte.contornosChapa.empty()) {
        pecaEncaixeAtual = salva;
        reportarErro(erroGradeSemChapa, linha.texto, "", "", true);
        return 1;
    }
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    caixaDoModelo(modelo, r.a, xMin, yMin, xMax, yMax);
    const Perfil& chapa = estadoCorte.contornosChapa[0];
    const double x0 = r.destinos[0].x, y0 = r.destinos[0].y;
    const double folga = r.margem != 0 ? r.margem : r.distancia;
    if (r.dx == 0) r.dx = xMax - xMin + folga;
    if (r.dy == 0) r.dy = yMax - yMin + folga;
    passoXNest = r.dx;
    passoYNest = r.dy;
    auto cabem = [](double extensao, double inicio, double passo) {
        if (passo <= 0) return 1;
        const double n = std::trunc((extensao - (inicio - passo / 2)) / passo);
        return n >= 1 ? static_cast<int32_t>(std::min(n, 1e6)) : 1;
    };
    const int32_t nxs = cabem(chapa.xMax - chapa.xMin, x0, r.dx);
    const int32_t nys = cabem(chapa.yMax - chapa.yMin, y0, r.dy);
    if (r.nx <= 0 || r.nx > nxs) r.nx = nxs;
    if (r.ny <= 0 || r.ny > nys) r.ny = nys;
    if (static_cast<double>(r.nx) * r.ny > limiteElementos) {
        pecaEncaixeAtual = salva;
        reportarErro(erroForaDosLimites, linha.texto, "", "", true);
        return 1;
    }
    colunasNest = r.nx;
    linhasNest = r.ny;
    for (int32_t ix = 0; ix < r.nx; ++ix)
        for (int32_t iy = 0; iy < r.ny; ++iy)
            if (ix != 0 || iy != 0) r.destinos.push_back(criarPontoXYZ(x0 + ix * r.dx, y0 + iy * r.dy, 0));
    return 0;
}

// The copies of the selection at every destination, each object stored
// anew (or in its own place under CANC) rp times from the step `primeira`.
class CopiasRepeticao {
public:
    // `crescida`: the part grown by the sheet's distance between parts,
    // without contours when the statement keeps none of its own.
    CopiasRepeticao(LinhaPrograma& linha, const PedidoRepeticao& r, int32_t primeira, GeometriaPeca crescida)
        : r_(r), primeira_(primeira), primeiro_(tokenDoNumero(linha)), crescida_(std::move(crescida)) {}

    int32_t guardadas = 0;
    int32_t falha = 0;
    // Destinations free of the other parts but nearer to one than the
    // distance between parts.
    int32_t pertoDemais = 0;

    // The objects at destination k, unless the placement there collides.
    void colocarEm(size_t k, const std::vector<Objeto>& modelo) {
        bool livre = true;
        if (r_.nestapl || r_.colisao) {
            deslocarPecaEncaixe(pecaEncaixeAtual, r_.destinos[k].x, r_.destinos[k].y);
            livre = testarColisaoEncaixe(true) == 0;
            if (livre && crescida_.numPerfis > 0) {
                deslocarPecaEncaixe(crescida_, r_.destinos[k].x, r_.destinos[k].y);
                if (testarPecaPertoDeOutras(crescida_)) {
                    livre = false;
                    ++pertoDemais;
                }
            }
        }
        const bool colocar = (!r_.nestapl && !r_.colisao) || livre || r_.cancelar;
        if (!colocar) return;
        for (const Objeto& o : modelo) {
            if (falha) break;
            if (o.tipo == tipoPerfil) copiarPerfil(k, o);
            else if (o.tipo == tipoConjunto) copiarConjunto(k, o);
            else copiarElemento(k, o);
        }
    }

private:
    static Token& tokenDoNumero(LinhaPrograma& linha) {
        if (linha.tokens.size() < 2) linha.tokens.resize(2);
        return linha.tokens[1];
    }

    int32_t numeroDaColocacao() {
        Documento& d = documentoAtual;
        if (primeiro_.valor == valorAusente) primeiro_.valor = d.ultimoNumeroAplicacao + 1;
        d.ultimoNumeroAplicacao = std::abs(arredondarInteiroLimitado(primeiro_.valor));
        return arredondarInteiroLimitado(primeiro_.valor);
    }

    // Step i at destination k: one angle step per destination without
    // repetitions, else per repetition along the step.
    void colocacao(size_t k, int32_t i, double& angulo, double& x, double& y) const {
        if (r_.rp == 1) {
            angulo = r_.a + r_.ai * static_cast<double>(k);
            x = r_.destinos[k].x;
            y = r_.destinos[k].y;
        } else {
            angulo = r_.a + r_.ai * i;
            x = r_.destinos[k].x + i * r_.dx;
            y = r_.destinos[k].y + i * r_.dy;
        }
    }

    void copiarPerfil(size_t k, const Objeto& o) {
        Documento& d = documentoAtual;
        int32_t alvo = r_.cancelar ? o.numero : obterPrimeiroPerfilLivre();
        const int32_t indiceOrigem = std::as_const(d.tabelaPerfis)[static_cast<size_t>(o.numero)].indiceColocacao;
        const float ordem = r_.nestapl ? o.perfil.ordem : 0.0f;
        for (int32_t i = primeira_; i < r_.rp; ++i) {
            double angulo = 0, x = 0, y = 0;
            colocacao(k, i, angulo, x, y);
            Perfil copia = o.perfil;
            transformarTodo(copia, angulo, x, y);
            copia.ordem = ordem;
            copia.indiceColocacao = 0;
            const int32_t numero = numeroDaColocacao();
            const int32_t n = guardarPerfil(alvo, copia, palavraChave(kw::APL) + std::to_string(numero));
            if (n == 0) {
                falha = 1;
                break;
            }
            ++guardadas;
            Perfil& guardado = d.tabelaPerfis[static_cast<size_t>(n)];
            guardado.ordem = ordem;
            if (r_.cancelar) {
                guardado.indiceColocacao = indiceOrigem;
                atualizarRegistros(guardado.chave, guardado);
            }
            if (r_.nestapl) registrarColocacao(o, guardado, angulo, x, y);
            alvo = obterPrimeiroPerfilLivre();
        }
    }

    // NESTAPL: a copy of a part's profile opens a placement record and
    // counts the part placed; a profile of no part joins the placement this
    // statement opened.
    void registrarColocacao(const Objeto& o, Perfil& guardado, double angulo, double x, double y) {
        Documento& d = documentoAtual;
        if (ordemInteira(guardado.ordem) && !r_.cancelar) {
            d.pecasEncaixadas.emplace_back();
            registroAberto_ = true;
            const int32_t peca = static_cast<int32_t>(guardado.ordem);
            if (peca <= d.numPecas() && peca < static_cast<int32_t>(d.tabelaPecas.size()))
                ++d.tabelaPecas[static_cast<size_t>(peca)].colocadas;
        }
        guardado.anguloColocacao = angulo;
        guardado.xColocacao = x;
        guardado.yColocacao = y;
        if (registroAberto_ && !r_.cancelar) {
            guardado.indiceColocacao = d.numEncaixes();
            GeometriaPeca& g = d.pecasEncaixadas[static_cast<size_t>(d.numEncaixes())];
            g.x = x;
            g.y = y;
            g.angulo = angulo;
            g.perfis.resize(static_cast<size_t>(g.numPerfis) + 1);
            g.perfis.push_back(guardado);
            ++g.numPerfis;
            reconstruirContornosPeca(g, g.numPerfis, 0);
        }
        if (ordemInteira(o.perfil.ordem)) ++numCopiasColocadas;
    }

    void copiarConjunto(size_t k, const Objeto& o) {
        int32_t alvo = r_.cancelar ? o.numero : obterPrimeiroConjuntoLivre();
        for (int32_t i = primeira_; i < r_.rp; ++i) {
            double angulo = 0, x = 0, y = 0;
            colocacao(k, i, angulo, x, y);
            ConjuntoPontos copia;
            copia.pontos = o.conjunto.pontos;
            for (Elemento& p : copia.pontos) girarEMover(p, angulo, x, y);
            copia.numPontos = static_cast<int32_t>(copia.pontos.size());
            if (!guardarConjunto(alvo, "", copia, 1)) {
                falha = 1;
                break;
            }
            ++guardadas;
            copiarFuracaoConjunto(o.numero, alvo);
            alvo = obterPrimeiroConjuntoLivre();
        }
    }

    void copiarElemento(size_t k, const Objeto& o) {
        for (int32_t i = primeira_; i < r_.rp; ++i) {
            double angulo = 0, x = 0, y = 0;
            colocacao(k, i, angulo, x, y);
            Elemento copia = o.elemento;
            girarEMover(copia, angulo, x, y);
            copia.marca = r_.cancelar ? o.numero
                          : r_.nest   ? obterPrimeiroIndiceLivre(o.tipo)
                                      : obterUltimoIndiceUsado(o.tipo);
            if (guardarElemento(copia, true) == 0) {
                falha = 1;
                break;
            }
            ++guardadas;
        }
    }

    const PedidoRepeticao& r_;
    const int32_t primeira_;
    Token& primeiro_;
    GeometriaPeca crescida_;
    bool registroAberto_ = false;
};

// For each part among the objects, one line: how many of its asked copies
// lie on the sheet, so that a refused placement still says where the count
// stands. Parts without an asked count say nothing.
std::string contarCopiasDasPecas(const std::vector<Objeto>& modelo) {
    const Documento& d = documentoAtual;
    const std::vector<int32_t> naChapa = contarCopiasNaChapaPorPeca();
    std::vector<int32_t> vistas;
    std::string texto;
    for (const Objeto& o : modelo) {
        if (o.tipo != tipoPerfil || !ordemInteira(o.perfil.ordem)) continue;
        const int32_t u = static_cast<int32_t>(o.perfil.ordem);
        if (u > d.numPecas() || u >= static_cast<int32_t>(d.tabelaPecas.size()) ||
            u >= static_cast<int32_t>(naChapa.size()) || std::find(vistas.begin(), vistas.end(), u) != vistas.end())
            continue;
        vistas.push_back(u);
        const int32_t pedidas = d.tabelaPecas[static_cast<size_t>(u)].quantidade;
        if (pedidas <= 0) continue;
        const std::string linhaPeca = preencherMarcas(
            obterMensagemGeral(msgCopiasColocadas), {std::to_string(naChapa[static_cast<size_t>(u)]), std::to_string(pedidas)});
        if (!texto.empty()) texto += "\n";
        texto += aparar(d.tabelaPecas[static_cast<size_t>(u)].nome) + ": " + linhaPeca;
    }
    return texto;
}

// The placement's own number as written (NEST n, APL n): one no table
// holds is refused, never held at the largest number it would round to.
bool numeroDaColocacaoCabe(const LinhaPrograma& linha) {
    const Token& t = linha.token(1);
    if (t.valor == valorAusente || std::fabs(t.valor) <= limiteElementos) return true;
    reportarErro(erroForaDosLimites, linha.texto, aparar(t.texto), "", true);
    return false;
}

}  // namespace

int32_t repetirEncaixarPecas(LinhaPrograma& linha) {
    if (!numeroDaColocacaoCabe(linha)) return 1;
    PedidoRepeticao r;
    r.nestapl = ehPalavraChave(linha.token(1), kw::NESTAPL);
    r.nest = ehPalavraChave(linha.token(1), kw::NEST);
    r.referencia = lerReferencia(linha);
    if (lerPedidoRepeticao(linha, r) != 0) return 1;

    std::vector<Objeto> modelo = lerModelo(linha, r.referencia);
    if (modelo.empty()) {
        reportarErro(erroNadaColocado, linha.texto, "", "", true);
        return 1;
    }
    const GeometriaPeca salva = pecaEncaixeAtual;
    pecaEncaixeAtual = montarPecaDoModelo(modelo, r.a, r.margem);
    // A placement tested without a margin of its own keeps the sheet's
    // distance between parts from the other parts (the sheet's edge keeps
    // its own margin); a move goes where it is sent.
    if ((r.nestapl || r.colisao) && r.margem == 0 && !r.cancelar) r.distancia = distanciaEntrePecasDaChapa();
    GeometriaPeca crescida = r.distancia > 0 ? montarPecaDoModelo(modelo, r.a, r.distancia) : GeometriaPeca{};

    if (r.destinos.empty()) r.destinos.push_back(r.referencia);
    if ((r.nx >= 0 || r.ny >= 0) && acrescentarGrade(linha, modelo, r, salva) != 0) return 1;

    // The first repetition would lie on the object itself.
    const bool sobreOriginal = std::hypot(r.destinos[0].x - r.referencia.x, r.destinos[0].y - r.referencia.y) == 0;
    CopiasRepeticao copias(linha, r, sobreOriginal && r.a == 0 && r.rp >= 2 ? 1 : 0, std::move(crescida));
    for (size_t k = 0; k < r.destinos.size() && copias.falha == 0; ++k) {
        if (r.nr != 0 && numCopiasColocadas >= r.nr) break;
        copias.colocarEm(k, modelo);
    }

    // The part being placed back, and the temporary objects gone.
    pecaEncaixeAtual = salva;
    apagarElementosDaLinha(0);
    if (copias.falha) return copias.falha;
    if (copias.guardadas == 0) {
        // Said as what it is where the distance between parts alone kept a
        // copy out: it is free of the other parts, only too near one.
        const std::string texto = textoColocacao.empty() ? linha.texto.str() : textoColocacao;
        if (copias.pertoDemais > 0)
            reportarErro(erroPertoDemais, texto, formatarComprimento(r.distancia, 3), "", true);
        else
            reportarErro(erroNadaColocado, texto, contarCopiasDasPecas(modelo), "", true);
        return 1;
    }
    return 0;
}

CodigoMensagem aplicarPecaChapa(LinhaPrograma& linha) {
    if (!numeroDaColocacaoCabe(linha)) return 1;
    Documento& d = documentoAtual;
    // 1. Quantities are counted up in a working copy.
    std::vector<int32_t> colocadas;
    for (int32_t i = 0; i <= d.numPecas() && i < static_cast<int32_t>(d.tabelaPecas.size()); ++i)
        colocadas.push_back(d.tabelaPecas[static_cast<size_t>(i)].colocadas);

    // 2. A move: MOV, or a CANC token.
    bool mover = ehPalavraChave(linha.token(1), kw::MOV);
    std::string textoMover = mover ? ", " + palavraChave(kw::CANC) : "";
    if (!mover)
        for (int32_t k = 2; k <= linha.tokensEmUso; ++k)
            if (ehPalavraChave(linha.token(k), kw::CANC)) {
                textoMover += ", " + linha.token(k).texto;
                mover = true;
            }

    // 3. The tokens.
    const auto validar = validarPelaCelula(false);
    Elemento destino = criarPontoXYZ(0, 0, 0);
    bool temAngulo = false;
    std::string textoAngulo, textoPerfis, textoEspelho;
    CaixaCrescente caixa;
    int32_t resultado = 0;
    for (int32_t k = 2; k <= linha.tokensEmUso && resultado == 0; ++k) {
        Token t = linha.token(k);
        auto eh = [&t](kw::Celula c) { return ehPalavraChave(t, c); };
        if ((eh(kw::ELEM_P) || eh(kw::ELEM_PF)) && !(std::fabs(t.valor) <= limiteElementos)) {
            reportarErro(erroForaDosLimites, linha.texto, t.texto, "", true);
            return 1;
        }
        if (eh(kw::ELEM_P)) {
            if (!validar(t, kw::ELEM_P)) return 1;
            if (!temAngulo) destino = obterElementoPLC(tipoPonto, static_cast<int32_t>(t.valor), true);
            if (destino.tipo != tipoPonto) return 1;
        } else if (eh(kw::BANPF_A)) {
            if (!validar(t, kw::BANPF_A)) return 1;
            textoAngulo = t.texto;
            temAngulo = true;
        } else if (eh(kw::ELEM_PF)) {
            if (!validar(t, kw::ELEM_PF)) return 1;
            const int32_t n = static_cast<int32_t>(t.valor);
            if (!existePerfil(n)) {
                reportarErro(erroElementoInexistente, linha.texto, t.texto, "", true);
                return 1;
            }
            textoPerfis += "," + t.texto;
            const Perfil& p = std::as_const(d.tabelaPerfis)[static_cast<size_t>(n)];
            // A profile with nothing to measure (its box the sentinels) adds nothing.
            if (p.xMin <= p.xMax && p.yMin <= p.yMax) {
                caixa.incluir(p.xMin, p.yMin);
                caixa.incluir(p.xMax, p.yMax);
            }
            // The sheet outlines are never counted; nor a part's further profiles.
            const int32_t u = static_cast<int32_t>(p.ordem);
            if (aparar(p.nome) != "BLANK" && !mover && ordemInteira(p.ordem) && u < static_cast<int32_t>(colocadas.size())) {
                const int32_t quantidade = d.tabelaPecas[static_cast<size_t>(u)].quantidade;
                ++colocadas[static_cast<size_t>(u)];
                if (quantidade != 0 && colocadas[static_cast<size_t>(u)] > quantidade) {
                    // The failure says which part has no copy left.
                    reportarErro(erroQuantidadeExcedida, linha.texto, d.tabelaPecas[static_cast<size_t>(u)].nome, "",
                                 true);
                    resultado = 1;
                } else if (encaixeInterativoAtivo && colocadas[static_cast<size_t>(u)] == quantidade) {
                    pecaCompletada = std::to_string(u);
                    reportarErro(msgTodasColocadas, "", "", "", true);
                }
            }
        } else if (eh(kw::CANC)) {
            // Taken in step 2.
        } else if (eh(kw::HACH_EX) || eh(kw::HACH_EY)) {
            textoEspelho += ", " + t.texto;
        } else if (eh(kw::BANPF_DX) || eh(kw::BANPF_DY) || eh(kw::NEST_NX) || eh(kw::NEST_NY) ||
                   eh(kw::NEST_MRG) || eh(kw::NEST_NR)) {
            textoPerfis += ", " + t.texto;
        } else {
            reportarErro(erroSintaxe, linha.texto, t.texto, "", true);
            return 1;
        }
    }

    // A part with no copy left blocks the whole placement (its test answers
    // 3 for every destination), so nothing is composed.
    if (resultado != 0) return resultado;

    // 4. The placement number: an unnumbered statement takes the next one.
    const double dado = linha.token(1).valor;
    const int32_t numero =
        dado == valorAusente ? d.ultimoNumeroAplicacao + 1 : std::abs(arredondarInteiroLimitado(dado));
    const int32_t numeroAntes = d.ultimoNumeroAplicacao;
    d.ultimoNumeroAplicacao = numero;

    // 5. The composed statement; the objects follow the angle, which is
    // always written so that the profiles stand after an option.
    if (textoPerfis.empty()) {
        reportarErro(erroNadaColocado, linha.texto, "", "", true);
        return 1;
    }
    const Elemento centro =
        caixa.vazia ? criarPontoXYZ(0, 0, 0) : criarPontoXYZ((caixa.xMin + caixa.xMax) / 2, (caixa.yMin + caixa.yMax) / 2, 0);
    const std::string angulo = temAngulo ? textoAngulo : palavraChave(kw::BANPF_A) + "0";
    const std::string composta = palavraChave(kw::NESTAPL) + " " + std::to_string(numero) + "," +
                                 formatarPontoDoElemento(centro) + "," + formatarPontoDoElemento(destino) + "," +
                                 angulo + textoPerfis + textoEspelho + textoMover;
    textoColocacao = aparar(linha.texto);
    const CodigoMensagem resultadoComposta = executarLinhaComposta(composta, ModoLinha::executar);
    textoColocacao.clear();
    if (const CodigoMensagem r = resultadoComposta; r != 0) {
        // A placement that placed nothing takes no number: the next one
        // stored is numbered as though it had not been tried.
        d.ultimoNumeroAplicacao = numeroAntes;
        return r;
    }

    // 6. The placed counts follow what lies on the sheet.
    const std::vector<int32_t> naChapa = contarCopiasNaChapaPorPeca();
    for (int32_t i = 0; i <= d.numPecas() && i < static_cast<int32_t>(d.tabelaPecas.size()); ++i)
        d.tabelaPecas[static_cast<size_t>(i)].colocadas = naChapa[static_cast<size_t>(i)];
    return 0;
}


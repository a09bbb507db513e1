// The profile table: store, chaining, boxes, names, number searches, delete
// and mirror, and the connections of the table at start-up.
#include "kernel/profiles/perfis.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

#include "model/angulos.h"
#include "kernel/geometry/arvore_elementos.h"
#include "kernel/geometry/conjuntos.h"
#include "kernel/geometry/diario_alteracoes.h"
#include "kernel/geometry/elementos.h"
#include "kernel/geometry/formatacao.h"
#include "kernel/nucleo/nucleo_construcoes.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "kernel/nucleo/nucleo_testes.h"
#include "kernel/geometry/servicos_geometria.h"
#include "kernel/nucleo/tolerancias.h"
#include "vocabulary/celulas_palavras.h"
#include "kernel/profiles/poligonos.h"
#include "model/parametros_sistema.h"
#include "model/documento.h"
#include "texts/erros.h"
#include "texts/texto.h"
#include "model/linha_corrente.h"
#include "vocabulary/palavras_chave.h"
#include "texts/codigo_mensagem.h"

// The journal names a profile by the table's kind in the number searches.
static_assert(alteracaoPerfil == tipoPerfil);

namespace {

constexpr CodigoMensagem erroDefinicao{2};

int32_t auxiliaresEmUso(const Perfil& p) {
    return std::max<int32_t>(0, std::min<int32_t>(p.auxiliaresAtivos, static_cast<int32_t>(p.auxiliares.size())));
}

// The highest number that can be walked: maiorNumeroPerfil, never past the entries
// that exist.
int32_t maiorPercorrivel() {
    const Documento& d = documentoAtual;
    return std::min<int32_t>(d.maiorNumeroPerfil, static_cast<int32_t>(d.tabelaPerfis.size()) - 1);
}

std::string palavraPerfil() { return palavraChave(kw::ELEM_PF); }

// Grows the profile and polygon tables together so that entry `maiorNumeroPerfil`
// exists, to the upper bound maiorNumeroPerfil + 32.
void garantirTamanho() {
    Documento& d = documentoAtual;
    if (static_cast<int64_t>(d.tabelaPerfis.size()) - 1 < d.maiorNumeroPerfil) {
        const size_t tamanho = static_cast<size_t>(d.maiorNumeroPerfil) + 33;
        d.tabelaPerfis.crescer(tamanho);
    }
    d.tabelaPoligonosPerfis.crescer(d.tabelaPerfis.size());
}

void apagarPorMarca(int32_t marca) {
    Documento& d = documentoAtual;
    const auto apagar = [&d, marca](int32_t i) {
        const Perfil& p = std::as_const(d.tabelaPerfis)[static_cast<size_t>(i)];
        if (p.marca != marca || p.elementosAtivos == 0) return;
        cancelarPerfil(i);
        if (i == d.maiorNumeroPerfil) --d.maiorNumeroPerfil;
    };
    percorrerPorMarca(d.numeracao[tipoPerfil], marca == marcaTemporaria, maiorPercorrivel(), apagar, [&apagar] {
        for (const int32_t i : perfisGuardadosDecrescentes()) apagar(i);
    });
}

// The colour of a profile's turn: a closed profile turning clockwise takes
// the first system colour, any other the fifth. The area is 0 for a profile
// that is not closed, and is measured on a chained copy, so the profile's
// own links are left as they are.
int32_t corDoSentido(const Perfil& perfil) {
    const auto& cores = parametrosSistema.coresSistema;
    return calcularAreaPerfil(perfil) < 0 ? cores[1] : cores[4];
}

// Whether a stored profile keeps the element's name: only the auxiliary
// mark "aux" is kept, the store names the elements afresh.
bool nomeMantidoAoGuardar(const Elemento& e) { return e.nome == std::string_view("aux"); }

// A copy of a profile about to be stored, without the names of its elements:
// the stored profile names each of them anew ("(e1,PF5)" and on), except
// those named "aux", which are short and copied as they are. The names are
// moved aside while the rest is copied, and always put back, so that the
// copy makes no block per element and the caller's record is unchanged.
Perfil copiarParaGuardar(Perfil& perfil) {
    std::vector<TextoCompacto> nomes(perfil.elementos.size());
    for (size_t i = 0; i < nomes.size(); ++i)
        if (!nomeMantidoAoGuardar(perfil.elementos[i])) nomes[i] = std::move(perfil.elementos[i].nome);
    struct Devolver {
        Perfil& perfil;
        std::vector<TextoCompacto>& nomes;
        ~Devolver() {
            for (size_t i = 0; i < nomes.size(); ++i)
                if (!nomes[i].empty()) perfil.elementos[i].nome = std::move(nomes[i]);
        }
    } devolver{perfil, nomes};
    return perfil;
}

}  // namespace

std::vector<int32_t> perfisGuardadosDecrescentes() {
    std::vector<int32_t> numeros;
    for (const auto [i, p] : std::as_const(documentoAtual.tabelaPerfis).faixa(1, maiorPercorrivel())) numeros.push_back(i);
    std::reverse(numeros.begin(), numeros.end());
    return numeros;
}

void atualizarCaixasPerfil(Perfil& perfil) {
    calcularCaixaPerfil(perfil);
    for (int32_t i = 0, n = emUso(perfil); i < n; ++i) calcularCaixaElemento(perfil.elementos[static_cast<size_t>(i)]);
}

bool testarElementoNulo(const Elemento& original) {
    // A line whose abscissae lie well apart is long enough without
    // reckoning its end points (its direction is a unit vector).
    if ((original.tipo == tipoReta || original.tipo == 4) && std::isfinite(original.x) &&
        std::isfinite(original.y) && std::isfinite(original.raio) && std::isfinite(original.inicio) &&
        std::isfinite(original.fim) && std::fabs(original.fim - original.inicio) >= 0.002 &&
        std::fabs(std::hypot(original.x, original.y) - 1) < 0.1)
        return false;
    Elemento e = original;
    if (tipoComoReta(e.tipo) && !(calcularComprimentoDoElemento(e) >= 0.001)) return true;
    return e.tipo == tipoCirculo &&
           (!(std::fabs(e.raio) >= 0.001) || !(calcularComprimentoDoElemento(e) >= 0.001));
}

void removerElementosNulos(Perfil& perfil) {
    const int32_t n = emUso(perfil);
    if (n == 1 && perfil.elementos[0].tipo == tipoCirculo && std::fabs(perfil.elementos[0].raio) >= 0.001)
        return;  // a single full circle stays
    // Kept in place: an element moves only when one before it was left out,
    // so that a long outline with nothing to leave out is read once and
    // never copied.
    size_t mantidos = 0;
    for (int32_t i = 0; i < n; ++i) {
        Elemento& e = perfil.elementos[static_cast<size_t>(i)];
        if (testarElementoNulo(e)) continue;
        if (mantidos != static_cast<size_t>(i)) perfil.elementos[mantidos] = std::move(e);
        ++mantidos;
    }
    perfil.elementos.resize(mantidos);
    perfil.elementosAtivos = static_cast<int32_t>(mantidos);
    if (perfil.elementos.empty()) perfil.elementos.resize(1);
}

namespace {

// What montarDescricaoPerfil gives the profile itself: its key, its line and
// its colour.
void descreverSoPerfil(Perfil& perfil, int64_t n, const std::string& pf) {
    perfil.chave = pf + std::to_string(n);
    perfil.linhaOrigem = linhaCorrente.linhaDefinicao;
    if (perfil.cor == 0) perfil.cor = parametrosSistema.coresSistema[4];
}

}  // namespace

void montarDescricaoPerfil(Perfil& perfil, int32_t numero, bool semDeslocamento) {
    const int64_t n = std::llabs(static_cast<int64_t>(numero));
    const int32_t deslocamento = semDeslocamento ? 0 : 1;
    const std::string pf = palavraPerfil();
    const std::string sufixo = "," + pf + std::to_string(n) + ")";
    // "(e<k>" then the suffix, written into one buffer for every element.
    std::string nome = "(e";
    nome.reserve(2 + 11 + sufixo.size());
    for (int32_t i = 0, total = emUso(perfil); i < total; ++i) {
        Elemento& e = perfil.elementos[static_cast<size_t>(i)];
        if (e.nome == "aux") continue;
        char digitos[12];
        const auto [fim, erro] = std::to_chars(digitos, digitos + sizeof digitos, i + deslocamento);
        nome.resize(2);
        nome.append(digitos, fim).append(sufixo);
        e.nome = std::string_view(nome);
    }
    descreverSoPerfil(perfil, n, pf);
}

void descreverPerfil(int32_t numero) {
    if (numero < 0 || numero > maiorPercorrivel()) return;
    montarDescricaoPerfil(documentoAtual.tabelaPerfis[static_cast<size_t>(numero)], numero, false);
}

void lerReferenciaPerfilElemento(const std::string& texto, int32_t& elemento, int32_t& perfil) {
    elemento = perfil = -1;
    std::string t = texto;
    if (t.find("(e") == std::string::npos && t.find("(E") == std::string::npos) return;
    removerEspacos(t);
    const size_t e = std::min(t.find("(e"), t.find("(E"));
    if (e == std::string::npos) return;
    t = t.substr(e);
    // Numbers far beyond any table are refused rather than wrapped.
    auto ler = [](const std::string& s) -> int32_t {
        const double v = lerNumeroInicial(s);
        if (!std::isfinite(v) || std::fabs(v) > 2147483647.0) return -1;
        return static_cast<int32_t>(v);
    };
    const size_t virgula = t.find(',');
    if (virgula == std::string::npos || t.size() < 3) return;
    const int32_t k = ler(t.substr(2, virgula - 2));
    const size_t depois = virgula + 3;
    if (depois > t.size()) return;
    elemento = k;
    perfil = ler(t.substr(depois));
}

int32_t indiceElementoPerfil(int32_t numero, const Perfil& perfil) {
    if (emUso(perfil) > 0 && perfil.elementos[0].tipo == tipoPonto) return numero - 1;
    return numero - 2;
}

bool existePerfil(int32_t numero) {
    if (numero < 0 || numero > maiorPercorrivel()) return false;
    return emUso(std::as_const(documentoAtual.tabelaPerfis)[static_cast<size_t>(numero)]) > 0;
}

const std::vector<Elemento>* elementosDoPerfil(int32_t numero) {
    if (numero < 1 || !existePerfil(numero)) return nullptr;
    return &std::as_const(documentoAtual.tabelaPerfis)[static_cast<size_t>(numero)].elementos;
}

bool areaDoPerfil(int32_t numero, double& area) {
    if (numero < 1 || !existePerfil(numero)) return false;
    area = calcularAreaPerfil(std::as_const(documentoAtual.tabelaPerfis)[static_cast<size_t>(numero)]);
    return true;
}

void juntarElementosPerfis(Perfil& destino, const Perfil& origem) {
    // The origin may be the destination itself: copy its lists first.
    const std::vector<Elemento> elementos(origem.elementos.begin(), origem.elementos.begin() + emUso(origem));
    const std::vector<Elemento> auxiliares(origem.auxiliares.begin(),
                                           origem.auxiliares.begin() + auxiliaresEmUso(origem));
    destino.elementos.resize(static_cast<size_t>(emUso(destino)));
    destino.elementos.insert(destino.elementos.end(), elementos.begin(), elementos.end());
    destino.elementosAtivos = static_cast<int32_t>(destino.elementos.size());
    destino.auxiliares.resize(static_cast<size_t>(auxiliaresEmUso(destino)));
    destino.auxiliares.insert(destino.auxiliares.end(), auxiliares.begin(), auxiliares.end());
    destino.auxiliaresAtivos = static_cast<int32_t>(destino.auxiliares.size());
    if (destino.elementos.empty()) destino.elementos.resize(1);
    if (destino.auxiliares.empty()) destino.auxiliares.resize(1);
}

void copiarElementosParaAuxiliares(Perfil& perfil) {
    if (perfil.auxiliaresAtivos != 0) return;
    const int32_t n = emUso(perfil);
    perfil.auxiliaresAtivos = n;
    perfil.auxiliares.assign(perfil.elementos.begin(), perfil.elementos.begin() + n);
    if (perfil.auxiliares.empty()) perfil.auxiliares.resize(1);
}

int32_t obterPrimeiroPerfilLivre() {
    Documento& d = documentoAtual;
    NumeracaoTabela& numeracao = d.numeracao[tipoPerfil];
    const int32_t fim = maiorPercorrivel();
    // A number not held is free: the first gap in the held numbers, or the
    // first held entry without elements, whichever comes first.
    int32_t esperado = std::max<int32_t>(1, numeracao.livreAPartirDe);
    for (const auto [i, p] : std::as_const(d.tabelaPerfis).faixa(esperado, fim)) {
        if (i > esperado || p.elementosAtivos == 0) break;
        esperado = i + 1;
    }
    if (esperado <= fim) {
        numeracao.livreAPartirDe = esperado;
        return esperado;
    }
    numeracao.livreAPartirDe = std::max<int32_t>(1, fim + 1);
    return d.maiorNumeroPerfil + 1;
}

int32_t obterUltimoPerfilUsado() {
    for (const int32_t i : perfisGuardadosDecrescentes())
        if (std::as_const(documentoAtual.tabelaPerfis)[static_cast<size_t>(i)].elementosAtivos != 0) return i + 1;
    return 1;
}

bool aceitarValoresDoPerfil(const Perfil& p) {
    const std::string pf = palavraPerfil();
    for (int32_t i = 0; i < emUso(p); ++i)
        if (!aceitarValoresGeometricos(p.elementos[static_cast<size_t>(i)], pf)) return false;
    return true;
}

namespace {

// guardarPerfil, or with `paraArquivo` guardarPerfilParaArquivo.
int32_t guardarPerfilComo(int32_t numero, Perfil& perfil, const std::string& nome, bool paraArquivo) {
    if (emUso(perfil) == 0 || !aceitarValoresDoPerfil(perfil)) return 0;
    perfil.elementosAtivos = emUso(perfil);
    const bool auxiliar = (perfil.flags & 3) != 0;
    // A profile stored for its records alone whose entry nothing reads
    // before it goes (no hatching reads it): its second list, boxes, element
    // names and colour are not made. The records take the elements, their
    // chaining and the heights only.
    const bool soRegistros = paraArquivo && perfil.tipoHachura <= 0 && numero >= 1;
    encadearElementosPerfil(perfil, distanciaEncadeamento);
    if (!auxiliar && !soRegistros) copiarElementosParaAuxiliares(perfil);
    linhaCorrente.corLinhaEditor = corLinhaPerfil;
    if (!soRegistros) atualizarCaixasPerfil(perfil);
    if (numero < 1) {
        guardarPerfilComoElementos(perfil, numero);
        return 0;
    }
    Documento& d = documentoAtual;
    if (numero == static_cast<int32_t>(valorAusente)) numero = obterPrimeiroPerfilLivre();
    // A number written in a program far beyond any drawing would grow the
    // tables until memory runs out.
    if (numero > limiteElementos) {
        reportarErro(erroDefinicao, linhaCorrente.linhaAtual.texto, palavraPerfil() + std::to_string(numero),
                     "", true);
        return 0;
    }
    // The caller's record may be a table entry, which growing the table
    // moves: the copy is taken first. A record handed over is taken whole
    // (made from it, not a new record's lists assigned over), its elements'
    // names dropped as the copy drops them.
    Perfil copia = paraArquivo ? Perfil(std::move(perfil)) : copiarParaGuardar(perfil);
    if (paraArquivo)
        for (Elemento& e : copia.elementos)
            if (!nomeMantidoAoGuardar(e)) e.nome.clear();
    if (numero > d.maiorNumeroPerfil) d.maiorNumeroPerfil = numero;
    garantirTamanho();
    Perfil& p = d.tabelaPerfis[static_cast<size_t>(numero)];
    const std::string chaveAnterior = p.chave;
    const bool ocupado = p.elementosAtivos > 0;
    p = std::move(copia);
    // A stored profile holds exactly its counts, so its lists can be handed
    // out whole.
    p.elementos.resize(static_cast<size_t>(p.elementosAtivos));
    p.auxiliaresAtivos = auxiliaresEmUso(p);
    p.auxiliares.resize(static_cast<size_t>(p.auxiliaresAtivos));
    if (p.auxiliares.empty()) p.auxiliares.resize(1);
    p.nome = nome.empty() ? "PF" : nome;
    if (!soRegistros)
        descreverPerfil(numero);
    else if (numero <= maiorPercorrivel())
        descreverSoPerfil(p, numero, palavraPerfil());
    // The hatching stores profiles of its own: the entry is asked for again
    // after it. Without it the entry taken above is the one stored.
    const bool hachurado = !auxiliar && p.auxiliaresAtivos > 0 && p.tipoHachura > 0 && servicosPerfis::gerarLinhasHachura;
    if (hachurado) servicosPerfis::gerarLinhasHachura(numero);
    Perfil& guardado = hachurado ? d.tabelaPerfis[static_cast<size_t>(numero)] : p;
    if (guardado.marca == marcaTemporaria) d.numeracao[tipoPerfil].temporarios.push_back(numero);
    guardado.linhaOrigem = linhaCorrente.linhaDefinicao;
    guardado.layer = std::clamp<int32_t>(d.numeroLayerAtual, 0, 15);
    if (guardado.zTopo == 0 && guardado.zBase == 0) {
        const double espessura = servicosConjuntos::espessuraChapa ? servicosConjuntos::espessuraChapa() : 0;
        guardado.zBase = -espessura;
    }
    if (!soRegistros) guardado.cor = corDoSentido(guardado);
    if (!chaveAnterior.empty() && chaveAnterior != guardado.chave) removerNoArvore(chaveAnterior);
    // The journal takes the change: a temporary gets no node and is not
    // drawn, a profile that keeps its number is drawn without a node.
    const bool comNo = guardado.marca != marcaTemporaria && guardado.marca != marcaManterNumero;
    anotarObjetoGuardado(alteracaoPerfil, numero, ocupado, guardado.marca != marcaTemporaria, comNo ? "pf" : "",
                         guardado.chave, guardado.nome, guardado.chave);
    d.layersUsados |= 1 << guardado.layer;
    // The polygon table has grown with the profile table already.
    if (!paraArquivo) calcularPoligonoPerfil(numero);
    if (servicosPerfis::gravarPerfilPRF3) servicosPerfis::gravarPerfilPRF3(guardado, numero);
    if (paraArquivo) {
        d.tabelaPerfis.apagar(static_cast<size_t>(numero));
        d.tabelaPoligonosPerfis.apagar(static_cast<size_t>(numero));
    }
    return numero;
}

}  // namespace

int32_t guardarPerfil(int32_t numero, Perfil& perfil, const std::string& nome) {
    return guardarPerfilComo(numero, perfil, nome, false);
}

int32_t guardarPerfilParaArquivo(int32_t numero, Perfil&& perfil, const std::string& nome) {
    // The name may be the record's own, which the store takes.
    const std::string proprio = nome;
    return guardarPerfilComo(numero, perfil, proprio, true);
}

void guardarPerfilComoElementos(Perfil& perfil, int32_t numero) {
    removerElementosNulos(perfil);
    const int32_t n = emUso(perfil);
    if (numero == 0) {
        for (int32_t i = 0; i < n; ++i) {
            Elemento e = perfil.elementos[static_cast<size_t>(i)];
            e.marca = 0;
            e.linhaOrigem = linhaCorrente.linhaDefinicao;
            e.nome.clear();
            e.numero = 0;
            guardarElemento(e, true);
        }
        return;
    }
        // Each element is written as its own statement through the interpreter.
    auto executarInstrucaoSolta = [](const std::string& texto) {
        if (servicosPerfis::executarInstrucao) servicosPerfis::executarInstrucao(texto);
    };
    // Writes a point statement and returns the point's name.
    auto escreverPonto = [&](double x, double y) {
        const std::string nome = palavraChave(kw::ELEM_P) + std::to_string(obterPrimeiroIndiceLivre(tipoPonto));
        executarInstrucaoSolta(nome + ", " + formatarPontoDoElemento(criarPontoXY(x, y)));
        return nome;
    };
    double fxAnterior = 0, fyAnterior = 0;
    std::string nomeFimAnterior;
    for (int32_t i = 0; i < n; ++i) {
        const Elemento& e = perfil.elementos[static_cast<size_t>(i)];
        double sx, sy, fx, fy;
        obterCoordenadasDoElemento(1, e, sx, sy);
        obterCoordenadasDoElemento(2, e, fx, fy);
        std::string p;
        if (i == 0 || !(std::hypot(sx - fxAnterior, sy - fyAnterior) < 0.01))
            p = escreverPonto(sx, sy);
        else
            p = nomeFimAnterior;
        const std::string q = escreverPonto(fx, fy);
        if (tipoComoReta(e.tipo)) {
            executarInstrucaoSolta(palavraChave(kw::ELEM_L) + std::to_string(obterPrimeiroIndiceLivre(tipoReta)) + ", " + p + ", " + q);
        } else if (e.tipo == tipoCirculo && std::fabs(e.raio) > 0.01) {
            auto escreverArco = [&](const std::string& de, double ax, double ay, double mx, double my,
                                    const std::string& ate, double bx, double by) {
                const std::string m = escreverPonto(mx, my);
                Elemento c;
                if (criarCirculoPorTresPontos(criarPontoXY(ax, ay), criarPontoXY(mx, my), criarPontoXY(bx, by), c) == 0)
                    executarInstrucaoSolta(palavraChave(kw::ELEM_A) + std::to_string(obterPrimeiroIndiceLivre(tipoCirculo)) +
                                           ", " + de + ", " + m + ", " + ate);
            };
            if (std::hypot(fx - sx, fy - sy) < 0.01) {
                // A whole turn: its ends are one point, through which and its
                // middle no one circle passes. It is written as two halves,
                // each through its quarter point, turning as the circle does.
                const double r = std::fabs(e.raio), a = std::atan2(sy - e.y, sx - e.x);
                const double volta = e.raio > 0 ? doisPiSistema : -doisPiSistema;
                auto ponto = [&](double fracao, double& x, double& y) {
                    x = e.x + r * std::cos(a + fracao * volta);
                    y = e.y + r * std::sin(a + fracao * volta);
                };
                double hx, hy, q1x, q1y, q3x, q3y;
                ponto(0.5, hx, hy);
                ponto(0.25, q1x, q1y);
                ponto(0.75, q3x, q3y);
                const std::string h = escreverPonto(hx, hy);
                escreverArco(p, sx, sy, q1x, q1y, h, hx, hy);
                escreverArco(h, hx, hy, q3x, q3y, q, fx, fy);
            } else {
                double mx, my;
                obterCoordenadasDoElemento(3, e, mx, my);
                escreverArco(p, sx, sy, mx, my, q, fx, fy);
            }
        }
        fxAnterior = fx;
        fyAnterior = fy;
        nomeFimAnterior = q;
    }
}

void cancelarPerfil(int32_t numero) {
    if (numero < 1 || numero > maiorPercorrivel()) return;
    Perfil& p = documentoAtual.tabelaPerfis[static_cast<size_t>(numero)];
    p.elementosAtivos = 0;
    p.marca = 0;
    // Its hatch lines go with it: the drawing shows every slot that still
    // holds some.
    if (p.tipoHachura != 0) {
        p.tipoHachura = 0;
        p.auxiliaresAtivos = 0;
    }
    anotarNumeroLivre(documentoAtual.numeracao[tipoPerfil], numero);
    if (servicosPerfis::aoCancelarPerfil) servicosPerfis::aoCancelarPerfil(p);
    anotarObjetoRemovido(alteracaoPerfil, numero, p.chave);
}

void apagarPerfil(int32_t numero) { cancelarPerfil(numero); }

namespace {
// A slot that holds only the lines of a hatching statement (no elements).
bool soHachura(const Perfil& p) { return p.elementosAtivos < 0 && p.tipoHachura != 0 && p.auxiliaresAtivos > 0; }
}  // namespace

bool espelharPerfil(int32_t numero, const Elemento& espelho, bool substituir) {
    if (!existePerfil(numero) || numero < 1) return false;
    const Perfil& original = std::as_const(documentoAtual.tabelaPerfis)[static_cast<size_t>(numero)];
    Perfil copia = original;
    for (int32_t i = 0, n = emUso(copia); i < n; ++i) {
        Elemento& e = copia.elementos[static_cast<size_t>(i)];
        Elemento imagem = e;
        if (e.tipo == tipoPonto) espelharPonto(e, espelho, imagem);
        else if (e.tipo == tipoReta) espelharReta(e, espelho, imagem);
        else if (e.tipo == tipoCirculo) espelharCirculo(e, espelho, imagem);
        else continue;
        imagem.tipo = e.tipo;
        imagem.nome = e.nome;
        e = imagem;
    }
    // The auxiliary list is rebuilt from the mirrored elements.
    copia.auxiliaresAtivos = 0;
    copia.flags = 0;
    const double zTopo = original.zTopo, zBase = original.zBase;
    const int32_t alvo = substituir ? numero : obterPrimeiroPerfilLivre();
    const int32_t guardado = guardarPerfil(alvo, copia, "PFESP");
    if (guardado < 1) return false;
    Perfil& novo = documentoAtual.tabelaPerfis[static_cast<size_t>(guardado)];
    novo.zTopo = zTopo;
    novo.zBase = zBase;
    return true;
}

void mudarLayerPerfil(int32_t numero, int32_t layer) {
    if (numero < 1 || !existePerfil(numero)) return;
    Perfil& p = documentoAtual.tabelaPerfis[static_cast<size_t>(numero)];
    p.layer = layer;
    for (Elemento& e : p.elementos) e.layer = layer;
    for (Elemento& e : p.auxiliares) e.layer = layer;
}

void cancelarObjetosDoLayer(int32_t layer) {
    Documento& d = documentoAtual;
    std::vector<int32_t> numeros = perfisGuardadosDecrescentes();
    std::reverse(numeros.begin(), numeros.end());
    for (const int32_t i : numeros) {
        const Perfil& p = std::as_const(d.tabelaPerfis)[static_cast<size_t>(i)];
        if ((existePerfil(i) || soHachura(p)) && p.layer == layer) cancelarPerfil(i);
    }
    for (int32_t i = 1; i <= d.maiorNumeroConjunto && static_cast<size_t>(i) < d.tabelaConjuntos.size(); ++i)
        if (existeConjunto(i) && d.tabelaConjuntos[static_cast<size_t>(i)].layer == layer) cancelarConjunto(i);
    // The dimensions on the layer leave the drawing and the tree, but their
    // slots stay: moving the later ones down would leave "DIM5" naming the
    // record at position 4, so every later reference by number would reach
    // the wrong dimension. Only empty slots at the end are given back.
    const int32_t cotas = std::min<int32_t>(d.maiorNumeroCota, static_cast<int32_t>(d.tabelaCotas.size()) - 1);
    for (int32_t i = 1; i <= cotas; ++i) {
        Cota& c = d.tabelaCotas[static_cast<size_t>(i)];
        if (c.layer != layer) continue;
        if (!c.nome.empty()) anotarObjetoRemovido(alteracaoCota, i, c.nome);
        c.nome.clear();
        c.marca = 0;
    }
    while (d.maiorNumeroCota > 0 && d.maiorNumeroCota <= cotas &&
           d.tabelaCotas[static_cast<size_t>(d.maiorNumeroCota)].nome.empty())
        --d.maiorNumeroCota;
}

void ligarPerfis() {
    auto& tabelas = servicosGeometria::tabelasPorMarca;
    tabelas.erase(std::remove_if(tabelas.begin(), tabelas.end(),
                                 [](const servicosGeometria::TabelaPorMarca& t) { return t.tipo == tipoPerfil; }),
                  tabelas.end());
    // Profiles come first in the walks by mark.
    tabelas.insert(tabelas.begin(), {tipoPerfil, obterPrimeiroPerfilLivre, obterUltimoPerfilUsado, apagarPorMarca});
}

int32_t inverterSentidoPerfil(Perfil& perfil) {
    const int32_t n = emUso(perfil);
    if (n <= 0) return 1;
    const bool paralelo = (perfil.flags & 3) != 0;
    // The auxiliary list runs with the elements only when it has one entry
    // for each of them; a shorter list cannot be parallel and is left alone.
    const bool comAuxiliares = paralelo && perfil.auxiliaresAtivos >= n &&
                               static_cast<int32_t>(perfil.auxiliares.size()) >= n;
    const Perfil c = perfil;
    for (int32_t i = 0; i < n; ++i) {
        Elemento e = c.elementos[static_cast<size_t>(n - 1 - i)];
        inverterElemento(e);
        if (e.linhaOrigem >= 0) e.linhaOrigem = n - 1 - e.linhaOrigem;
        if (e.marca >= 0) e.marca = n - 1 - e.marca;
        perfil.elementos[static_cast<size_t>(i)] = e;
        if (comAuxiliares) {
            Elemento a = c.auxiliares[static_cast<size_t>(n - 1 - i)];
            inverterElemento(a);
            perfil.auxiliares[static_cast<size_t>(i)] = a;
        }
    }
    // The links just renumbered stay as they are: the area is measured on
    // a copy.
    perfil.cor = corDoSentido(perfil);
    return 0;
}

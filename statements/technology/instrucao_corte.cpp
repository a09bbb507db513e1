// Cut, mark and pocket statements before their contour CL: options read and
// taken out, profiles added by ALL, the cut order, the chain hand-over, and
// the temporary working copies (kerf offset, corner elements, entry, point
// profiles) stored above the profile count for the length of one statement.
#include "statements/technology/instrucao_corte.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "kernel/geometry/elementos.h"
#include "kernel/geometry/formatacao.h"
#include "kernel/nucleo/nucleo_construcoes.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "kernel/geometry/servicos_geometria.h"
#include "language/despacho.h"
#include "language/interpretador.h"
#include "language/parametros.h"
#include "language/servicos_janelas.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "vocabulary/palavras_tecnologia.h"
#include "model/documento.h"
#include "model/parametros_sistema.h"
#include "platform/memoria.h"
#include "kernel/profiles/contencao.h"
#include "kernel/profiles/offset.h"
#include "kernel/profiles/geometria_entrada.h"
#include "kernel/profiles/indice_caixas.h"
#include "kernel/profiles/juncao.h"
#include "kernel/profiles/niveis_contornos.h"
#include "kernel/profiles/perfil_compacto.h"
#include "kernel/profiles/perfis.h"
#include "kernel/profiles/poligonos.h"
#include "statements/profiles/pontos_entrada.h"
#include "statements/technology/contorno_cl.h"
#include "statements/technology/corte_cadeia.h"
#include "statements/technology/estado_cl.h"
#include "statements/technology/executor_tecnologia.h"
#include "statements/technology/interpretador_cl.h"
#include "statements/technology/mensagens_tecnologia.h"
#include "statements/technology/ordem_corte.h"
#include "texts/codigo_mensagem.h"
#include "texts/erros.h"
#include "texts/listas.h"
#include "texts/texto.h"

bool temPontasSoltas(const Perfil& p) {
    const int32_t n = emUso(p);
    const double folga = folgaPontasPerfil();
    for (int32_t k = 0; k < n; ++k) {
        const Elemento& e = p.elementos[static_cast<size_t>(k)];
        const int32_t seguinte = e.marca;
        if (seguinte < 0 || seguinte >= n) continue;
        double xf = 0, yf = 0, xi = 0, yi = 0;
        obterCoordenadasDoElemento(2, e, xf, yf);
        obterCoordenadasDoElemento(1, p.elementos[static_cast<size_t>(seguinte)], xi, yi);
        if (std::hypot(xf - xi, yf - yi) > folga) return true;
    }
    return false;
}

bool temPontasSoltas(int32_t n) { return existePerfil(n) && temPontasSoltas(documentoAtual.tabelaPerfis[static_cast<size_t>(n)]); }

namespace {

// Whether every kerf path of `lacos` keeps half the kerf from the pieces of
// profile n, within the last digit the program writes (a thousandth).
bool longeDasPecas(int32_t n, const std::vector<Perfil>& lacos, double meioKerf) {
    constexpr double ultimoDigito = 1e-3;
    const int32_t proprio[] = {n};
    // The measure allows half a thousandth of its own.
    FolgaEntrePecas pecas(proprio, meioKerf - ultimoDigito / 2);
    for (const Perfil& l : lacos)
        if (pecas.vizinhoPerto(l.elementos, emUso(l), false) != 0) return false;
    return true;
}

// The element that bridges a step of a kerf path from `de` to `ate`: where
// both lie half the kerf (`raio`) from a point by a drawn end of the source
// (the offset left a corner round that end open), the arc about that point,
// which keeps that distance, the point nearer a drawn end of the two taken;
// otherwise the line between them. Either is measured with the path.
Elemento ponteDoPasso(const Elemento& de, const Elemento& ate, double raio, const std::vector<Elemento>& pontas) {
    Elemento ponte;
    const double dx = ate.x - de.x, dy = ate.y - de.y, corda = std::hypot(dx, dy);
    if (raio > 0 && corda < 2 * raio) {
        const double h = std::sqrt(raio * raio - corda * corda / 4), mx = (de.x + ate.x) / 2, my = (de.y + ate.y) / 2;
        double melhor = raio / 2, cx = 0, cy = 0;
        bool achado = false;
        for (const double lado : {1.0, -1.0}) {
            const double px = mx - lado * h * dy / corda, py = my + lado * h * dx / corda;
            for (const Elemento& q : pontas)
                if (const double dq = std::hypot(q.x - px, q.y - py); dq <= melhor) {
                    melhor = dq;
                    cx = px;
                    cy = py;
                    achado = true;
                }
        }
        if (achado) {
            const double giro = (de.x - cx) * (ate.y - cy) - (de.y - cy) * (ate.x - cx);
            ponte.tipo = tipoCirculo;
            ponte.x = cx;
            ponte.y = cy;
            ponte.raio = giro > 0 ? raio : -raio;
            ponte.inicio = std::atan2(de.y - cy, de.x - cx);
            ponte.fim = std::atan2(ate.y - cy, ate.x - cx);
            normalizarAngulosArco(ponte);
            ponte.layer = de.layer;
            calcularCaixaElemento(ponte);
            return ponte;
        }
    }
    if (criarRetaPorDoisPontos(de, ate, ponte) != 0) return Elemento{};
    ponte.tipo = tipoReta;
    calcularCaixaElemento(ponte);
    return ponte;
}

// A kerf path whose elements do not all meet end to end (the offset of
// pieces whose ends miss each other can leave such steps) gets an element
// across each step (ponteDoPasso), in the path's order, so that the path
// measured is the one the machine runs: the contour writer would otherwise
// join the two at their carriers' crossing, which for sides nearly in line
// lies far off, through the part.
void fecharPassos(Perfil& laco, const Perfil& fonte, double raio) {
    const int32_t n = emUso(laco);
    if (n < 2) return;
    std::vector<int32_t> ordem;
    ordem.reserve(static_cast<size_t>(n));
    std::vector<bool> visto(static_cast<size_t>(n), false);
    for (int32_t k = 0; ordem.size() < static_cast<size_t>(n); k = laco.elementos[static_cast<size_t>(k)].marca) {
        if (k < 0 || k >= n || visto[static_cast<size_t>(k)]) return;
        const Elemento& e = laco.elementos[static_cast<size_t>(k)];
        if ((e.tipo != tipoReta && e.tipo != tipoCirculo) || e.nome == "aux") return;
        visto[static_cast<size_t>(k)] = true;
        ordem.push_back(k);
    }
    if (laco.elementos[static_cast<size_t>(ordem.back())].marca != ordem.front()) return;
    constexpr double juntas = 1e-6;
    std::vector<Elemento> caminho;
    std::vector<Elemento> pontas;
    bool passo = false;
    for (size_t i = 0; i < ordem.size(); ++i) {
        const Elemento& e = laco.elementos[static_cast<size_t>(ordem[i])];
        const Elemento& seguinte = laco.elementos[static_cast<size_t>(ordem[(i + 1) % ordem.size()])];
        caminho.push_back(e);
        Elemento fim, inicio;
        obterPontoDoElemento(2, e, fim);
        obterPontoDoElemento(1, seguinte, inicio);
        if (calcularDistanciaEntrePontos(fim, inicio) <= juntas) continue;
        if (pontas.empty())
            for (int32_t k = 0; k < emUso(fonte); ++k)
                for (const int32_t qual : {1, 2}) {
                    Elemento q;
                    obterPontoDoElemento(qual, fonte.elementos[static_cast<size_t>(k)], q);
                    pontas.push_back(q);
                }
        Elemento ponte = ponteDoPasso(fim, inicio, raio, pontas);
        if (ponte.tipo == 0) continue;
        ponte.layer = e.layer;
        caminho.push_back(std::move(ponte));
        passo = true;
    }
    if (!passo) return;
    const int32_t m = static_cast<int32_t>(caminho.size());
    for (int32_t k = 0; k < m; ++k) {
        caminho[static_cast<size_t>(k)].linhaOrigem = k == 0 ? m - 1 : k - 1;
        caminho[static_cast<size_t>(k)].marca = k + 1 == m ? 0 : k + 1;
    }
    laco.elementos = std::move(caminho);
    laco.elementosAtivos = m;
}

constexpr double ausente = 999999;
constexpr CodigoMensagem mensagemSemPerfil{9};  // "Not defined profile."

size_t em(int32_t i) { return static_cast<size_t>(i); }

// The first argument 2..n named `nome`; 0 when there is none.
int32_t procurar(const ArgumentosCL& argumentos, const std::string& nome) {
    if (nome.empty()) return 0;
    for (int32_t i = 2; i <= argumentos.num; ++i)
        if (argumentos.nomes[em(i)] == nome) return i;
    return 0;
}

// A blank argument keeps its place and is left out of the rebuilt text.
void apagar(ArgumentosCL& argumentos, int32_t i) {
    argumentos.nomes[em(i)].clear();
    argumentos.textos[em(i)].clear();
    argumentos.valores[em(i)] = 0;
}

// Takes the first argument named `nome` out; `valor` gets its value
// (999999 when it carries none).
bool retirar(ArgumentosCL& argumentos, const std::string& nome, double& valor, std::string* texto = nullptr) {
    const int32_t i = procurar(argumentos, nome);
    if (i == 0) return false;
    valor = argumentos.valores[em(i)];
    if (texto && texto->empty()) *texto = argumentos.textos[em(i)];
    apagar(argumentos, i);
    return true;
}

bool retirar(ArgumentosCL& argumentos, const std::string& nome) {
    double v = 0;
    return retirar(argumentos, nome, v);
}

double valorOu(double valor, double seAusente) { return std::fabs(valor) < ausente ? valor : seAusente; }

int32_t numeroDe(double valor) { return static_cast<int32_t>(std::fabs(arredondarParaPar(valor))); }

void acrescentarArgumento(ArgumentosCL& argumentos, const std::string& nome, double valor, const std::string& texto) {
    acrescentarArgumentoTecnologia(argumentos, nome, valor, texto);
}

// Room for `quantidade` arguments in all (the table holds entries 0 to
// num + 3), taken once and made ready at once: a list of many profiles grown
// an argument at a time would be copied at each doubling and take fresh
// pages each time, one fault a page.
void reservarArgumentos(ArgumentosCL& argumentos, size_t quantidade) {
    const size_t tamanho = quantidade + 4;
    plataforma::reservarPreparado(argumentos.nomes, tamanho);
    plataforma::reservarPreparado(argumentos.valores, tamanho);
    plataforma::reservarPreparado(argumentos.textos, tamanho);
}

// The argument table as the statement goes on: blank arguments left out, and
// every value as the language writes it, to three decimals (the kerf and the
// step have been refused finer), so that the cut reads what the statement
// says. A profile cut backwards keeps its sign with its text "-PF3".
void compactarInstrucao(ArgumentosCL& argumentos) {
    const std::string pf = obterPalavraTecnologia(kwt::CORTE_PF);
    auto escrito = [](double v) { return valorEscritoCL(v, "...3.."); };
    auto parte = [](double v) { return formatarNumero(v, "...3.."); };
    ArgumentosCL compacta;
    reservarArgumentos(compacta, static_cast<size_t>(std::max(argumentos.num, 0)));
    const double v1 = argumentos.valores[1];
    acrescentarArgumentoTecnologia(compacta, argumentos.nomes[1], v1 < ausente ? escrito(v1) : ausente,
                                   argumentos.nomes[1] + (v1 < ausente ? parte(v1) : ""));
    for (int32_t i = 2; i <= argumentos.num; ++i) {
        const std::string& nome = argumentos.nomes[em(i)];
        if (nome.empty()) continue;
        const double v = argumentos.valores[em(i)];
        const bool invertido = v < 0 && nome == pf;
        double valor = ausente;
        std::string texto = (invertido ? "-" : "") + nome;
        if (v < ausente) {
            valor = invertido ? -escrito(-v) : escrito(v);
            texto += parte(invertido ? -v : v);
        }
        acrescentarArgumentoTecnologia(compacta, nome, valor, texto);
    }
    argumentos = std::move(compacta);
}

// A cut of point sets alone goes on as the CL cut statement on its compacted
// table, never on a text made from it and read again: read again, its values
// would be read as typed once more (a set number inside an EXEC shifted a
// second time). The statement's text, for the log and for the statements that
// keep it, is the table's arguments as written; the entries past the last
// argument read as a read statement's do, empty and 0.
void continuarComoInstrucaoCL(ArgumentosCL& argumentos) {
    std::string texto;
    for (int32_t i = 1; i <= argumentos.num; ++i) texto += (i > 1 ? "," : "") + argumentos.textos[em(i)];
    interpretador.comandoAtual = texto;
    for (size_t i = em(argumentos.num) + 1; i < argumentos.valores.size(); ++i) argumentos.valores[i] = 0;
}

// The "PF" arguments with a number, in statement order. Counted first, so
// that the list of a cut of many parts takes its room once.
std::vector<int32_t> argumentosPerfil(const ArgumentosCL& argumentos) {
    const std::string_view pf = vistaPalavraTecnologia(kwt::CORTE_PF);
    auto perfil = [&](int32_t i) {
        return argumentos.nomes[em(i)] == pf && std::fabs(argumentos.valores[em(i)]) < ausente;
    };
    size_t quantos = 0;
    for (int32_t i = 2; i <= argumentos.num; ++i) quantos += perfil(i) ? 1 : 0;
    std::vector<int32_t> posicoes;
    plataforma::reservarPreparado(posicoes, quantos);
    for (int32_t i = 2; i <= argumentos.num; ++i)
        if (perfil(i)) posicoes.push_back(i);
    return posicoes;
}

// A profile as the statement names it to the user: its word and number,
// without the sign that only turns it.
std::string nomePerfil(const std::string& palavra, double valor) {
    return palavra + formatarNumero(std::fabs(valor), "...9..");
}

// What a cut has to tell of the profiles it could not take as asked, each
// list said once for the statement.
struct AvisosCorte {
    PerfisNaoCortados naoCortados;  // left out, each with its reason
    NomesUnicos entradasRecusadas;  // their stored entry gave no sound path
    NomesUnicos semLead;            // no place of the contour has room for the lead
    NomesUnicos semLacoCanto;       // a corner left without its loop, which would come too near an outline
    bool bolsao = false;            // a pocket says what it left out itself
    bool mostrado = false;

    // Every list in one box: a line shows one box, and a second would be
    // lost. The first list's message heads the box, the others' head their
    // own lines. Once for the statement.
    void mostrar() {
        if (mostrado) return;
        mostrado = true;
        if (AvisosDaCadeia* cadeia = avisosDaCadeia()) {
            cadeia->naoCortados.juntar(naoCortados);
            for (const std::string& nome : entradasRecusadas.nomes()) cadeia->entradasRecusadas.acrescentar(nome);
            for (const std::string& nome : semLead.nomes()) cadeia->semLead.acrescentar(nome);
            for (const std::string& nome : semLacoCanto.nomes()) cadeia->semLacoCanto.acrescentar(nome);
            return;
        }
        if (bolsao)
            naoCortados.mostrar();
        else
            naoCortados.mostrar({{354, &entradasRecusadas}, {355, &semLead}, {357, &semLacoCanto}});
    }
};

// The profiles ALL took (arguments from `primeiro` on) whose outline round
// them is a profile it left out (`deixados`): a part that is not cut keeps
// its holes, which are left out with it and named.
void deixarFurosDosDeixados(ArgumentosCL& argumentos, int32_t primeiro, const std::vector<int32_t>& deixados,
                            PerfisNaoCortados& naoCortados) {
    std::vector<int32_t> tomados;
    for (int32_t i = primeiro; i <= argumentos.num; ++i) tomados.push_back(numeroDe(argumentos.valores[em(i)]));
    const std::vector<bool> furos = furosDosDeixados(tomados, deixados);
    for (int32_t i = primeiro; i <= argumentos.num; ++i) {
        if (!furos[em(i - primeiro)]) continue;
        naoCortados.acrescentar(nomePerfil(argumentos.nomes[em(i)], argumentos.valores[em(i)]),
                                MotivoNaoCortado::pecaNaoCortada);
        apagar(argumentos, i);
    }
}

// Every profile ALL takes: drawn, not the sheet's own, inside the sheet's
// outline when there is a sheet, untouched by the technology, visible, and
// not named in the statement already. One it leaves out is a part the user
// expects cut: it is named in `naoCortados` with the reason (off the sheet,
// or reaching into the margin round it), and the profiles inside it (its
// holes) are left out with it.
void acrescentarTodos(ArgumentosCL& argumentos, const std::set<int32_t>& excluidos, PerfisNaoCortados& naoCortados) {
    // At most one argument a stored profile.
    reservarArgumentos(argumentos, static_cast<size_t>(std::max(argumentos.num, 0)) +
                                       documentoAtual.tabelaPerfis.guardadas());
    LugarNaChapa chapa;
    const std::string pf = obterPalavraTecnologia(kwt::CORTE_PF);
    const int32_t primeiro = argumentos.num + 1;
    std::vector<int32_t> deixados;
    for (auto [j, p] : documentoAtual.tabelaPerfis.faixa(1, documentoAtual.maiorNumeroPerfil)) {
        if (p.elementosAtivos < 1 || p.nome == "BLANK" || p.marcaTecnologia != 0 || excluidos.count(j) != 0 ||
            !servicosGeometria::visivelNoEsboco(p))
            continue;
        // A statement's numbers stop below 999999, which reads as no number:
        // a profile stored above them is named among those not cut.
        const std::optional<MotivoNaoCortado> motivo =
            j >= static_cast<int32_t>(ausente) ? MotivoNaoCortado::numeroAlto : chapa.motivo(p);
        if (motivo) {
            naoCortados.acrescentar(nomePerfil(pf, j), *motivo);
            deixados.push_back(j);
            continue;
        }
        acrescentarArgumento(argumentos, pf, j, "*");
    }
    if (!deixados.empty()) deixarFurosDosDeixados(argumentos, primeiro, deixados, naoCortados);
}

// A value per profile number, the last given where a number comes twice:
// one sorted list, where a tree would take a node (and a cache miss) for each
// of the many profiles of a cut.
template <class Valor>
class ValoresPorPerfil {
public:
    void reservar(size_t n) { plataforma::reservarPreparado(pares_, n); }
    void dar(int32_t numero, Valor valor) { pares_.emplace_back(numero, valor); }
    // Once every value is given, before the first question. Values given
    // in the order of their numbers (a cut of all parts) are in order
    // already, and the stable sort's buffer is not taken for them.
    void ordenar() {
        auto antes = [](const Par& a, const Par& b) { return a.first < b.first; };
        if (!std::is_sorted(pares_.begin(), pares_.end(), antes)) std::stable_sort(pares_.begin(), pares_.end(), antes);
    }
    const Valor* achar(int32_t numero) const {
        const auto depois = std::upper_bound(pares_.begin(), pares_.end(), numero,
                                             [](int32_t k, const Par& par) { return k < par.first; });
        return depois != pares_.begin() && std::prev(depois)->first == numero ? &std::prev(depois)->second : nullptr;
    }

private:
    using Par = std::pair<int32_t, Valor>;
    std::vector<Par> pares_;
};

// The profile arguments put in cut order from the last reference point; the
// sign (direction) goes with its profile.
void ordenarPerfis(ArgumentosCL& argumentos, double opcao, bool agrupar) {
    const std::vector<int32_t> posicoes = argumentosPerfil(argumentos);
    if (!(agrupar || opcao < ordemNenhuma) || posicoes.size() < 2) return;
    ListaContornosCorte lista;
    plataforma::reservarPreparado(lista.contornos, posicoes.size() + 1);
    ValoresPorPerfil<double> sinal;
    sinal.reservar(posicoes.size());
    for (int32_t i : posicoes) {
        const double v = argumentos.valores[em(i)];
        ContornoCorte c;
        c.perfil = numeroDe(v);
        lista.contornos.push_back(c);
        sinal.dar(c.perfil, v < 0 ? -1 : 1);
    }
    sinal.ordenar();
    lista.quantidade = static_cast<int32_t>(posicoes.size());
    prepararContornosCorte(lista);
    Elemento inicio;
    inicio.x = estadoCorte.pontoReferenciaCorte[0];
    inicio.y = estadoCorte.pontoReferenciaCorte[1];
    int32_t primeiro = 0, ultimo = 0;
    ordenarContornosCorte(lista, inicio, opcao, agrupar, primeiro, ultimo);
    for (size_t k = 0; k < posicoes.size(); ++k) {
        const int32_t n = lista.contornos[k + 1].perfil;
        const double* s = sinal.achar(n);
        argumentos.valores[em(posicoes[k])] = (s ? *s : 0.0) * n;
    }
}

// A profile argument as a statement writes it: "PF3", or "-PF3" cut backwards
// (also one that ALL added, or that the cut order moved).
std::string nomeComoEscrito(const ArgumentosCL& argumentos, int32_t i) {
    const double v = argumentos.valores[em(i)];
    return (v < 0 ? "-" : "") + nomePerfil(argumentos.nomes[em(i)], v);
}

// The first two profile arguments whose profiles overlap (one inside the
// other, or crossing), as argument positions: the larger first; {0, 0} when
// none do. Only profiles whose boxes meet are compared, so that many
// separate profiles cost about their number.
std::pair<int32_t, int32_t> perfisSobrepostos(const ArgumentosCL& argumentos) {
    auto& tabela = documentoAtual.tabelaPerfis;
    std::vector<int32_t> posicoes;
    for (int32_t i : argumentosPerfil(argumentos))
        if (existePerfil(numeroDe(argumentos.valores[em(i)])) && tabela[em(numeroDe(argumentos.valores[em(i)]))].elementosAtivos > 0)
            posicoes.push_back(i);
    auto perfil = [&](int32_t i) -> Perfil& { return tabela[em(numeroDe(argumentos.valores[em(i)]))]; };
    std::sort(posicoes.begin(), posicoes.end(), [&](int32_t a, int32_t b) { return perfil(a).xMin < perfil(b).xMin; });
    for (size_t a = 0; a < posicoes.size(); ++a)
        for (size_t b = a + 1; b < posicoes.size() && perfil(posicoes[b]).xMin <= perfil(posicoes[a]).xMax; ++b) {
            Perfil& pa = perfil(posicoes[a]);
            Perfil& pb = perfil(posicoes[b]);
            if (pb.yMin > pa.yMax || pa.yMin > pb.yMax) continue;
            // The same profile named twice overlaps itself.
            const bool maior = std::fabs(calcularAreaPerfil(pa)) >= std::fabs(calcularAreaPerfil(pb));
            Perfil& menor = maior ? pb : pa;
            Perfil& grande = maior ? pa : pb;
            if (&pa == &pb || testarPerfilDentroDePerfil(menor, grande, true, false))
                return maior ? std::pair{posicoes[a], posicoes[b]} : std::pair{posicoes[b], posicoes[a]};
        }
    return {0, 0};
}

// The options of one statement that shape its working copies.
struct OpcoesCopia {
    bool marcacao = false;
    int32_t cantos = 0;            // corner count: 2 a loop arc, other values above 1 a straight
    double raioCanto = 0;          // loop length past the corner
    double anguloCanto = 0;        // least turn that gets a corner element, radians
    bool pediuEntrada = false;     // a lead-in word was given
    int32_t tipoEntrada = entradaReta;
    double tamanhoEntrada = 0;
    bool semEntradas = false;      // the literal "CCUT"
    bool especial = false;         // nearest-neighbour entries
    double deslocamento = 0;       // signed kerf offset, millimetres
    int32_t lado = -1;
    double valorPontos = ausente;  // first Z of a point profile
    bool bolsao = false;
    bool prefurar = false;         // pierce every entry point before cutting
    double furo = 0, taque = 0;    // the pierce (U) and taque (V) values
};

// Working copies live above the profile count for one statement: on every
// way out the count is put back and the copies given back, so that they are
// never part of the drawing.
struct CopiasDeTrabalho {
    int32_t guardado = documentoAtual.maiorNumeroPerfil;
    std::vector<int32_t> numeros;
    // A plain cut or mark reads its copies from their work-file records
    // alone: each leaves the table as soon as its records are written, so
    // that a cut of many parts holds no table entry per part. A pocket and
    // a chain read their copies from the table and keep them there.
    bool soNoArquivo = false;
    ~CopiasDeTrabalho() {
        Documento& d = documentoAtual;
        // Their polygons go with them: kept, they would hold a cut's worth
        // of memory until later profiles happen to take the same numbers.
        for (int32_t n : numeros) {
            d.tabelaPerfis.apagar(em(n));
            d.tabelaPoligonosPerfis.apagar(em(n));
        }
        if (!numeros.empty()) d.maiorNumeroPerfil = guardado;
    }
    // Stores `copia` as the next working copy; its number, or 0 when the
    // store refused it. A copy read from its records alone is left empty.
    int32_t guardar(Perfil& copia) {
        int32_t proximo = std::max(documentoAtual.maiorNumeroPerfil, guardado) + 1;
        // The work files name a copy by its number, and 999999 reads back as
        // no number at all: past the highest number a statement can name, the
        // copies take the numbers the drawing leaves free instead.
        if (proximo >= static_cast<int32_t>(ausente)) proximo = numeroLivreAbaixo();
        if (proximo < 1) {
            reportarErro(CodigoMensagem{2}, linhaCorrente.linhaAtual.texto,
                         palavraChave(kw::ELEM_PF) + std::to_string(guardado + 1), "", true);
            return 0;
        }
        copia.marcaTecnologia = 255;
        copia.marca = marcaTemporaria;
        const std::string nome = copia.nome;
        // A copy read from its records alone hands its record over and
        // leaves no table entry.
        if (soNoArquivo) {
            const int32_t n = guardarPerfilParaArquivo(proximo, std::move(copia), nome);
            if (n >= 1) numeros.push_back(n);
            return n;
        }
        const int32_t n = guardarPerfil(proximo, copia, nome);
        if (n < 1) return n;
        numeros.push_back(n);
        // A working copy is cut from its work-file records and never drawn,
        // hatched or picked: the second list the store keeps of its elements
        // and the polygon it draws for it would only add to what a cut of
        // many parts holds.
        Documento& d = documentoAtual;
        Perfil& guardada = d.tabelaPerfis[em(n)];
        if ((guardada.flags & 3) == 0) {
            guardada.auxiliares = std::vector<Elemento>(1);
            guardada.auxiliaresAtivos = 0;
        }
        if (em(n) < d.tabelaPoligonosPerfis.size()) d.tabelaPoligonosPerfis[em(n)] = PoligonoPerfil{};
        return n;
    }

    // Stores an outline the cut only keeps clear of (one an import left
    // out) for the statement's length, with its polygon: its number, or 0.
    int32_t guardarContorno(Perfil contorno) {
        const int32_t proximo = std::max(documentoAtual.maiorNumeroPerfil, guardado) + 1;
        if (proximo >= static_cast<int32_t>(ausente)) return 0;
        contorno.marcaTecnologia = 255;
        contorno.marca = marcaTemporaria;
        const int32_t n = guardarPerfil(proximo, contorno, "PF");
        if (n >= 1) numeros.push_back(n);
        return n;
    }

  private:
    int32_t livre_ = 1;
    // The next number from 1 up that holds no profile, or 0 when none is
    // left below 999999; the walk goes on from where the last one ended.
    int32_t numeroLivreAbaixo() {
        const auto& tabela = std::as_const(documentoAtual.tabelaPerfis);
        while (livre_ < static_cast<int32_t>(ausente)) {
            const int32_t n = livre_++;
            if (em(n) >= tabela.size() || tabela[em(n)].elementosAtivos == 0) return n;
        }
        return 0;
    }
};

// The points named by "P" arguments, with the points of the sets named with
// them, as one profile of single points. A statement naming sets alone cuts
// the curve through each set instead (the CL cut statement's set form).
void montarPerfilDePontos(ArgumentosCL& argumentos, const OpcoesCopia& o, CopiasDeTrabalho& copias, bool& falhou) {
    const std::string p = obterPalavraTecnologia(kwt::CORTE_P), conj = obterPalavraTecnologia(kwt::CORTE_CONJ);
    if (procurar(argumentos, p) == 0) return;
    const Documento& d = documentoAtual;
    std::vector<Elemento> pontos;
    int32_t posicao = 0;
    for (int32_t i = 2; i <= argumentos.num; ++i) {
        const std::string& nome = argumentos.nomes[em(i)];
        const double v = argumentos.valores[em(i)];
        if (nome != p && nome != conj) continue;
        const int32_t n = std::fabs(v) < ausente ? numeroDe(v) : 0;
        bool valido = false;
        if (nome == conj && n >= 1 && n <= d.maiorNumeroConjunto && em(n) < d.tabelaConjuntos.size()) {
            const ConjuntoPontos& s = d.tabelaConjuntos[em(n)];
            const size_t quantos = std::min(em(s.numPontos), s.pontos.size());
            for (size_t k = 0; k < quantos; ++k) pontos.push_back(criarPontoXY(s.pontos[k].x, s.pontos[k].y));
            valido = quantos > 0;
        } else if (nome == p && n >= 1 && n <= d.numPontos && em(n) < d.tabelaPontos.size() &&
                   d.tabelaPontos[em(n)].tipo == tipoPonto) {
            pontos.push_back(criarPontoXY(d.tabelaPontos[em(n)].x, d.tabelaPontos[em(n)].y));
            valido = true;
        }
        apagar(argumentos, i);
        if (valido && posicao == 0) posicao = i;
    }
    if (pontos.empty()) return;
    Perfil perfil;
    perfil.elementos = pontos;
    perfil.elementosAtivos = static_cast<int32_t>(pontos.size());
    if (o.valorPontos < ausente) perfil.zTopo = o.valorPontos;
    perfil.nome = "PF";
    const int32_t n = copias.guardar(perfil);
    if (n < 1) {
        falhou = true;
        return;
    }
    argumentos.nomes[em(posicao)] = obterPalavraTecnologia(kwt::CORTE_PF);
    argumentos.valores[em(posicao)] = n;
}

// The argument slots grown by one at `posicao`: the arguments from there on
// move one place up.
void inserirArgumento(ArgumentosCL& argumentos, int32_t posicao, const std::string& nome, double valor, const std::string& texto) {
    acrescentarArgumento(argumentos, nome, valor, texto);
    for (int32_t k = argumentos.num; k > posicao; --k) {
        std::swap(argumentos.nomes[em(k)], argumentos.nomes[em(k - 1)]);
        std::swap(argumentos.valores[em(k)], argumentos.valores[em(k - 1)]);
        std::swap(argumentos.textos[em(k)], argumentos.textos[em(k - 1)]);
    }
}

// The stored profile as the kerf offset starts from it: every field, and its
// elements with their names left behind ("aux" kept) for the entries in use.
// The names describe the stored profile's own elements ("(e1,PF3)", longer
// than a text kept inside its field) and the copy's are written afresh when
// it is stored; the second list is left behind too, since neither the
// offset, the area nor the turn of a profile whose auxiliary list is no
// geometry of its own reads it, and the offset's loops never carry it.
// Copied field by field so that neither is copied only to be thrown away.
Perfil copiaParaKerf(const Perfil& fonte) {
    static_assert(sizeof(Perfil) == 272 && sizeof(Elemento) == 112, "a new field must be copied here too");
    Perfil c;
    c.linhaOrigem = fonte.linhaOrigem;
    c.cor = fonte.cor;
    c.marca = fonte.marca;
    c.layer = fonte.layer;
    c.xReferencia = fonte.xReferencia;
    c.yReferencia = fonte.yReferencia;
    c.zTopo = fonte.zTopo;
    c.zBase = fonte.zBase;
    c.xMin = fonte.xMin;
    c.yMin = fonte.yMin;
    c.xMax = fonte.xMax;
    c.yMax = fonte.yMax;
    c.elementosAtivos = fonte.elementosAtivos;
    c.tipoHachura = fonte.tipoHachura;
    c.corHachura = fonte.corHachura;
    c.anguloHachura = fonte.anguloHachura;
    c.passoHachura = fonte.passoHachura;
    c.chave = fonte.chave;
    c.nome = fonte.nome;
    c.flags = fonte.flags;
    c.nivel = fonte.nivel;
    c.marcaTecnologia = fonte.marcaTecnologia;
    c.reservado = fonte.reservado;
    c.ordem = fonte.ordem;
    c.indiceColocacao = fonte.indiceColocacao;
    c.anguloColocacao = fonte.anguloColocacao;
    c.xColocacao = fonte.xColocacao;
    c.yColocacao = fonte.yColocacao;
    const size_t ativos = static_cast<size_t>(std::max(fonte.elementosAtivos, 0));
    c.elementos.resize(fonte.elementos.size());
    for (size_t k = 0; k < fonte.elementos.size(); ++k) {
        const Elemento& e = fonte.elementos[k];
        Elemento& d = c.elementos[k];  // default: no name
        if (k >= ativos || e.nome == "aux") {
            d = e;
            continue;
        }
        copiarGeometriaElemento(e, d);
        d.definicao = e.definicao;
        d.definirZ(e.z());
        d.definirZFim(e.zFim());
        d.definirValorAuxiliar(e.valorAuxiliar());
    }
    return c;
}

// The loops of a split kerf path in cut order: the loops turned against the
// outline (the pockets of scrap a part's outline holds, cut free like holes)
// before the others, each group as the offset gives it.
void ordenarLacos(std::vector<Perfil>& lacos, double areaFonte) {
    std::stable_sort(lacos.begin(), lacos.end(), [areaFonte](const Perfil& a, const Perfil& b) {
        const bool contraA = calcularAreaPerfil(a) * areaFonte < 0, contraB = calcularAreaPerfil(b) * areaFonte < 0;
        return contraA && !contraB;
    });
}

// The loop that keeps the profile's own entry: the one nearest to the entry
// point stored for it, else the one enclosing the largest area.
size_t lacoPrincipal(const std::vector<Perfil>& lacos, int32_t numero) {
    const Documento& d = documentoAtual;
    for (int32_t i = 1; i <= d.numPontosEntrada() && em(i) < d.pontosEntrada.size(); ++i) {
        if (d.pontosEntrada[em(i)].perfil != numero || numero == 0) continue;
        const Elemento& p = d.pontosEntrada[em(i)].ponto;
        size_t melhor = 0;
        double perto = ausente;
        for (size_t k = 0; k < lacos.size(); ++k) {
            Elemento q = p;
            int32_t e = 0;
            const double dist = std::fabs(procurarElementoMaisProximo(q, lacos[k], e, ausente, -1));
            if (dist < perto) perto = dist, melhor = k;
        }
        return melhor;
    }
    size_t maior = 0;
    for (size_t k = 1; k < lacos.size(); ++k)
        if (std::fabs(calcularAreaPerfil(lacos[k])) > std::fabs(calcularAreaPerfil(lacos[maior]))) maior = k;
    return maior;
}

// Whether the profile closes round an area. Only closure and area are read:
// an outline listed in its order is closed and measured in place; any other
// is chained on a copy without the texts, as chaining may turn its elements
// round, and measured as chained.
bool perfilFechado(const Perfil& perfil) {
    if (perfilListadoEmOrdem(perfil)) return calcularAreaPerfilEmEscala(perfil) != 0;
    Perfil medida = copiarGeometriaPerfil(perfil);
    return testarPerfilFechado(medida) && calcularAreaPerfilEmEscala(medida) != 0;
}

// The turn each closed profile of a cut must take so that its kerf lies in
// the scrap, by how many other closed profiles of the same statement hold
// it: a hole (held by an odd number) is cut with its kerf inside it and an
// island in a hole with its kerf outside it, whichever way each was drawn
// or typed; the statement's side word then means the same side of the
// material for all of them. An outermost profile keeps the turn it was
// given. The sign is that of the area the copy must have (the kerf lies to
// the right of the way a positive offset runs).
ValoresPorPerfil<int32_t> sentidosDosFuros(const ArgumentosCL& argumentos, int32_t lado) {
    ValoresPorPerfil<int32_t> sentidos;
    const std::vector<int32_t> posicoes = argumentosPerfil(argumentos);
    std::vector<int32_t> fechados{0};
    plataforma::reservarPreparado(fechados, posicoes.size() + 1);
    // A profile named twice is measured once: a mark per number (every
    // existing profile's is at most the highest), not a tree node each.
    std::vector<bool> visto(em(std::max(documentoAtual.maiorNumeroPerfil, 0)) + 1);
    auto& tabela = documentoAtual.tabelaPerfis;
    for (int32_t i : posicoes) {
        const int32_t n = numeroDe(argumentos.valores[em(i)]);
        if (!existePerfil(n) || visto[em(n)]) continue;
        visto[em(n)] = true;
        if (perfilFechado(tabela[em(n)])) fechados.push_back(n);
    }
    const int32_t total = static_cast<int32_t>(fechados.size()) - 1;
    if (total < 2) return sentidos;
    // The levels are measured by the same test the cut order uses, and the
    // level each profile kept from its part is given back.
    std::vector<uint8_t> antes;
    plataforma::reservarPreparado(antes, em(total));
    sentidos.reservar(em(total));
    for (int32_t k = 1; k <= total; ++k) antes.push_back(tabela[em(fechados[em(k)])].nivel);
    calcularNivelContornos(fechados, total);
    for (int32_t k = 1; k <= total; ++k) {
        Perfil& p = tabela[em(fechados[em(k)])];
        if (p.nivel > 0) sentidos.dar(fechados[em(k)], p.nivel % 2 == 1 ? -lado : lado);
        p.nivel = antes[em(k - 1)];
    }
    sentidos.ordenar();
    return sentidos;
}

// The profiles a cut leaves out because their paths come too near another
// outline (`vizinho` of each copy), with what that takes along: a part whose
// hole is left out is not cut either (a plate without its hole would be
// scrap), and the holes of a part left out, or of an outline the import
// left out, go with it. An island in a hole is a part of its own. Each is
// named with its reason; `deixar` marks them, one per copy.
template <class Copia>
void deixarPerfisProximos(const std::vector<Copia>& feitas, const std::vector<std::pair<int32_t, std::string>>& deixados,
                          const std::string& pf, PerfisNaoCortados& naoCortados, std::vector<bool>& deixar) {
    deixar.assign(feitas.size(), false);
    auto& tabela = documentoAtual.tabelaPerfis;
    std::vector<int32_t> fechados;
    std::vector<int32_t> copiaDe;  // the copy of each closed outline, or -1
    for (size_t k = 0; k < feitas.size(); ++k)
        if (perfilFechado(tabela[em(feitas[k].numero)])) fechados.push_back(feitas[k].numero), copiaDe.push_back(static_cast<int32_t>(k));
    for (const auto& [n, nome] : deixados) fechados.push_back(n), copiaDe.push_back(-1);
    std::vector<int32_t> dono, quantos;
    contornosEnvolventes(fechados, dono, quantos);
    // Where each number stands in `fechados`.
    ValoresPorPerfil<size_t> lugar;
    lugar.reservar(fechados.size());
    for (size_t k = 0; k < fechados.size(); ++k) lugar.dar(fechados[k], k);
    lugar.ordenar();
    const auto nomeDe = [&](int32_t n) {
        for (const auto& [numero, nome] : deixados)
            if (numero == n) return nome;
        return pf + std::to_string(n);
    };
    const auto deixarCopia = [&](size_t k, MotivoNaoCortado motivo, const std::string& outro) {
        if (deixar[k]) return;
        deixar[k] = true;
        naoCortados.acrescentar(feitas[k].nome, motivo, outro);
    };
    for (size_t k = 0; k < feitas.size(); ++k)
        if (feitas[k].vizinho != 0) deixarCopia(k, MotivoNaoCortado::pertoDeOutro, nomeDe(feitas[k].vizinho));
    // A hole left out, here or by the import, takes its part along.
    for (size_t k = 0; k < fechados.size(); ++k) {
        const int32_t c = copiaDe[k];
        if ((c >= 0 && feitas[em(c)].vizinho == 0) || quantos[k] % 2 == 0 || dono[k] == 0) continue;
        const size_t* d = lugar.achar(dono[k]);
        if (d && copiaDe[*d] >= 0)
            deixarCopia(em(copiaDe[*d]), MotivoNaoCortado::furoNaoCortado, c >= 0 ? feitas[em(c)].nome : nomeDe(fechados[k]));
    }
    // The holes of a part not cut go with it.
    for (size_t k = 0; k < fechados.size(); ++k) {
        const int32_t c = copiaDe[k];
        if (c < 0 || deixar[em(c)] || quantos[k] % 2 == 0 || dono[k] == 0) continue;
        const size_t* d = lugar.achar(dono[k]);
        if (d && (copiaDe[*d] < 0 || deixar[em(copiaDe[*d])]))
            deixarCopia(em(c), MotivoNaoCortado::pecaNaoCortada, "");
    }
}

// Each named profile replaced by its working copies: turned, offset with
// sharp corners (the corner elements that follow need them), given its
// corner elements and its entry. A kerf path that splits into several loops
// (a kerf wider than a neck of the outline) gives one copy per loop, each a
// contour of its own with its own entry, named in the statement where the
// profile was. Profiles without elements, and those the kerf leaves no path
// round (a hole narrower than the kerf), are listed in `naoCortados` and
// dropped: the others are cut. Profiles whose stored entry gave no sound path in
// `entradasRecusadas`, and those cut without the lead for want of room in
// `semLead`; the named profiles are listed in `originais`. False when a copy
// cannot be stored.
bool montarCopias(ArgumentosCL& argumentos, const OpcoesCopia& o, const ValoresPorPerfil<int32_t>& sentidos,
                  CopiasDeTrabalho& copias, AvisosCorte& avisos, std::vector<int32_t>& originais) {
    const Documento& d = documentoAtual;
    // First every kerf path, then the entries.
    // The paths wait in their compact form: a cut of many parts holds them
    // all at once, and its memory is theirs. They lie one after the other in
    // the statement's own blocks, let go block by block as they are read.
    struct Copia {
        int32_t posicao, numero;
        std::string nome;
        size_t primeiroLaco, lacos;  // places in `esperando`
        int32_t vizinho = 0;         // an outline its path comes too near
    };
    PerfisCompactos esperando;
    const std::vector<int32_t> posicoes = argumentosPerfil(argumentos);
    std::vector<Copia> feitas;
    plataforma::reservarPreparado(feitas, posicoes.size());
    // Nearly every path is one loop.
    esperando.reservar(posicoes.size());
    std::vector<Perfil> lacos;
    // Every drawn profile the statement names, and every closed outline of
    // the sheet, for the paths and their leads to keep clear of.
    std::vector<int32_t> nomeados;
    plataforma::reservarPreparado(nomeados, posicoes.size());
    for (int32_t posicao : posicoes) {
        const int32_t n = numeroDe(argumentos.valores[em(posicao)]);
        if (existePerfil(n) && n <= copias.guardado) nomeados.push_back(n);
    }
    // A cut with a kerf keeps its paths half the kerf from every outline but
    // its own: a path that cannot leaves its profile out. A mark (on its own
    // line, with no kerf or lead) is not asked; a pocket measures its passes
    // and a chain its paths, links and bridges themselves.
    const bool comFolga = !o.marcacao && !o.bolsao && !estadoCorte.cadeiaEmCurso;
    std::vector<std::pair<int32_t, std::string>> deixadosImportacao;
    // The cuts a chain statement runs (its holes, the loose loops of its
    // parts) keep their leads clear of the outlines the chain keeps clear of.
    const auto guardarContorno = [&copias](const Perfil& p) { return copias.guardarContorno(p); };
    const std::vector<int32_t> material =
        comFolga ? contornosDoMaterial(nomeados, copias.guardado, guardarContorno, deixadosImportacao)
        : estadoCorte.cadeiaEmCurso && !estadoCorte.contornosCadeia.empty() ? estadoCorte.contornosCadeia
                                                                            : nomeados;
    // A lead is cut with the kerf too: it keeps half the kerf from every
    // other outline, so that it never cuts into a neighbour.
    FolgaEntrePecas folga(material, o.marcacao ? 0 : std::fabs(o.deslocamento));
    const bool medirPercursos = comFolga && o.deslocamento != 0;
    for (int32_t posicao : posicoes) {
        const double v = argumentos.valores[em(posicao)];
        const int32_t n = numeroDe(v);
        const bool existe = existePerfil(n) && n <= copias.guardado;
        // A copy already made (a point profile) is cut as it is.
        if (std::find(copias.numeros.begin(), copias.numeros.end(), n) != copias.numeros.end()) continue;
        // The drawn profile's element names describe its own elements: the
        // copy's are written afresh when it is stored, and carried through
        // the offset each would be copied again at every step. Without a
        // kerf the copy is stored as it is, its second list with it.
        Perfil copia = !existe ? Perfil{} : o.deslocamento != 0 ? copiaParaKerf(d.tabelaPerfis[em(n)]) : d.tabelaPerfis[em(n)];
        copia.elementosAtivos = std::min<int32_t>(copia.elementosAtivos, static_cast<int32_t>(copia.elementos.size()));
        if (o.deslocamento == 0)
            for (int32_t k = 0; k < copia.elementosAtivos; ++k)
                if (Elemento& e = copia.elementos[em(k)]; e.nome != "aux") e.nome.clear();
        Copia c{posicao, n, nomePerfil(argumentos.nomes[em(posicao)], v), esperando.quantos(), 0};
        if (copia.elementosAtivos < 1) {
            avisos.naoCortados.acrescentar(c.nome, MotivoNaoCortado::semElementos);
            apagar(argumentos, posicao);
            continue;
        }
        if (v < 0) inverterSentidoPerfil(copia);
        if (const int32_t* sentido = sentidos.achar(n); sentido && calcularAreaPerfilEmEscala(copia) * *sentido < 0)
            inverterSentidoPerfil(copia);
        lacos.clear();
        if (o.deslocamento == 0) {
            lacos.push_back(std::move(copia));
        } else {
            if (calcularLacosParalelos(copia, o.deslocamento, lacos, true)) {
                avisos.naoCortados.acrescentar(c.nome, MotivoNaoCortado::semPercurso);
                apagar(argumentos, posicao);
                continue;
            }
            // A profile of pieces whose ends miss each other has its steps
            // closed and is measured against its own pieces as drawn too:
            // where the bridging of a miss brings its path nearer one of
            // them than half the kerf (within the program's last digit), it
            // is left out as one the kerf leaves no path round.
            const bool longe = percursoLongeDasPecas(n, copia, lacos, o.deslocamento, medirPercursos);
            // The source's area orders the loops of a split path only: a
            // path of one loop (nearly every part) needs no measure of it.
            if (lacos.size() > 1) ordenarLacos(lacos, calcularAreaPerfilEmEscala(copia));
            if (o.cantos > 1 && !o.marcacao) {
                // A loop runs out past its corner into the scrap, where a
                // narrow hole's far side, the profile's own next corner or a
                // neighbour may lie nearer than half the kerf: such a corner
                // is left sharp, and said so, rather than cut into the part.
                folga.entrarPerfil(0);
                const auto cabe = [&folga](const std::vector<Elemento>& pecas) {
                    return folga.vizinhoPerto(pecas, static_cast<int32_t>(pecas.size()), false) == 0;
                };
                int32_t semLaco = 0;
                for (Perfil& l : lacos)
                    semLaco += inserirElementosCanto(l, o.deslocamento, o.cantos, o.raioCanto, o.anguloCanto, cabe);
                if (semLaco > 0) avisos.semLacoCanto.acrescentar(c.nome);
            }
            if (medirPercursos) {
                folga.entrarPerfil(n);
                for (const Perfil& l : lacos)
                    if ((c.vizinho = folga.vizinhoPerto(l.elementos, emUso(l), false)) != 0) break;
                if (c.vizinho == 0 && !longe) {
                    avisos.naoCortados.acrescentar(c.nome, MotivoNaoCortado::semPercurso);
                    apagar(argumentos, posicao);
                    continue;
                }
            }
        }
        for (const Perfil& l : lacos) esperando.guardar(l);
        c.lacos = lacos.size();
        feitas.push_back(std::move(c));
    }
    // Each copy's entry statement, written back, takes the next entry
    // number: their table takes its room once, made ready at once.
    if (!o.semEntradas && !o.marcacao)
        plataforma::reservarPreparado(documentoAtual.pontosEntrada, documentoAtual.pontosEntrada.size() + feitas.size());
    // The profiles too near another outline, and what goes with them, are
    // left out before any entry is made.
    std::vector<bool> deixar(feitas.size(), false);
    if (comFolga && (medirPercursos || !deixadosImportacao.empty())) {
        deixarPerfisProximos(feitas, deixadosImportacao, obterPalavraTecnologia(kwt::CORTE_PF), avisos.naoCortados, deixar);
        for (size_t k = 0; k < feitas.size(); ++k)
            if (deixar[k]) apagar(argumentos, feitas[k].posicao);
    }
    int32_t inseridos = 0;
    // The entries of many profiles: the stored entries and drawing points
    // are looked up through indexes, not read whole for each profile.
    const IndiceEntradas indiceEntradas;
    for (size_t f = 0; f < feitas.size(); ++f) {
        Copia& c = feitas[f];
        if (deixar[f]) {
            esperando.soltarAntesDe(c.primeiroLaco + c.lacos);
            continue;
        }
        // The leads of a profile of pieces whose ends miss keep half the
        // kerf from those pieces too.
        folga.entrarPerfil(medirPercursos && temPontasSoltas(c.numero) ? 0 : c.numero);
        const int32_t i = c.posicao + inseridos;
        lacos.clear();
        for (size_t k = 0; k < c.lacos; ++k) lacos.push_back(esperando.perfil(c.primeiroLaco + k));
        // The paths read so far make room for the copies stored from them.
        esperando.soltarAntesDe(c.primeiroLaco + c.lacos);
        const size_t principal = lacos.size() > 1 ? lacoPrincipal(lacos, c.numero) : 0;
        for (size_t k = 0; k < lacos.size(); ++k) {
            Perfil& laco = lacos[k];
            // The entry belongs to the profile whichever way it is cut: its
            // number without the sign finds the entry stored for it, and the
            // entry statement written back names a profile that exists. The
            // other loops of a split path take their entries where they are
            // and write none back.
            if (!o.semEntradas && !o.marcacao) {
                const bool proprio = k == principal;
                const EntradaFeita feita =
                    construirEntradaPerfil(laco, o.tamanhoEntrada, o.deslocamento, proprio ? c.numero : 0, o.lado,
                                           proprio ? o.tipoEntrada : -std::abs(o.tipoEntrada), o.especial);
                NomesUnicos* lista = feita == EntradaFeita::padrao  ? &avisos.entradasRecusadas
                                     : feita == EntradaFeita::semLead ? &avisos.semLead
                                                                      : nullptr;
                if (lista) lista->acrescentar(c.nome);
            }
            const int32_t numero = copias.guardar(laco);
            if (numero < 1) return false;
            // The store holds the loop now; the statement's own is let go
            // at once, so that a cut of many parts does not hold two.
            std::vector<Elemento>().swap(laco.elementos);
            std::vector<Elemento>().swap(laco.auxiliares);
            if (k == 0) {
                argumentos.valores[em(i)] = numero;
            } else {
                inserirArgumento(argumentos, i + static_cast<int32_t>(k), obterPalavraTecnologia(kwt::CORTE_PF), numero, "");
                ++inseridos;
            }
        }
        originais.push_back(c.numero);
    }
    return true;
}

// The box of each profile's polygon; an empty box (xMin above xMax) for
// one without a polygon.
std::vector<CaixaIndice> caixasDosPoligonos(const std::vector<int32_t>& numeros) {
    const auto& poligonos = std::as_const(documentoAtual.tabelaPoligonosPerfis);
    std::vector<CaixaIndice> lista;
    lista.reserve(numeros.size());
    for (int32_t n : numeros) {
        const bool tem = n >= 0 && em(n) < poligonos.size() && poligonos[em(n)].numPontos >= 2;
        lista.push_back(tem ? CaixaIndice{poligonos[em(n)].xMin, poligonos[em(n)].yMin, poligonos[em(n)].xMax,
                                          poligonos[em(n)].yMax}
                            : CaixaIndice{1, 1, 0, 0});
    }
    return lista;
}

}  // namespace

bool percursoLongeDasPecas(int32_t n, const Perfil& fonte, std::vector<Perfil>& lacos, double meioKerf, bool medir) {
    if (!temPontasSoltas(n)) return true;
    for (Perfil& l : lacos) fecharPassos(l, fonte, std::fabs(meioKerf));
    return !medir || longeDasPecas(n, lacos, std::fabs(meioKerf));
}

std::vector<int32_t> contornosDoMaterial(const std::vector<int32_t>& nomeados, int32_t ate,
                                         const std::function<int32_t(const Perfil&)>& guardar,
                                         std::vector<std::pair<int32_t, std::string>>& deixados) {
    std::vector<int32_t> material = nomeados;
    std::vector<bool> listado(em(std::max(ate, 0)) + 1);
    for (int32_t n : nomeados)
        if (n >= 0 && n <= ate) listado[em(n)] = true;
    for (auto [j, p] : documentoAtual.tabelaPerfis.faixa(1, ate)) {
        if (listado[em(j)] || p.elementosAtivos < 1 || p.nome == "BLANK" || p.marcaTecnologia == 255 ||
            p.marcaTecnologia == 2 || !perfilFechado(p))
            continue;
        material.push_back(j);
    }
    // An outline whose elements were deleted since is gone from the sheet.
    const auto existe = [](const std::string& nome) {
        size_t k = nome.size();
        while (k > 0 && std::isdigit(static_cast<unsigned char>(nome[k - 1]))) --k;
        return k < nome.size() && k > 0 && existeElemento(nome.substr(0, k), std::stoi(nome.substr(k)));
    };
    for (const ContornoDeixado& c : documentoAtual.contornosDeixados) {
        if (!std::all_of(c.elementos.begin(), c.elementos.end(), existe)) continue;
        const int32_t n = guardar(c.perfil);
        if (n < 1) continue;
        material.push_back(n);
        deixados.emplace_back(n, c.nome);
    }
    return material;
}

void deixarPerfisProximos(const std::vector<PerfilMedido>& medidos,
                          const std::vector<std::pair<int32_t, std::string>>& deixados, PerfisNaoCortados& naoCortados,
                          std::vector<bool>& deixar) {
    deixarPerfisProximos(medidos, deixados, obterPalavraTecnologia(kwt::CORTE_PF), naoCortados, deixar);
}

void gerarPontosEntradaNC(double u, double v, const std::vector<int32_t>& perfis) {
    const Documento& d = documentoAtual;
    const double fator = parametrosSistema.fatorUnidade != 0 ? parametrosSistema.fatorUnidade : 1;
    const int32_t n = std::min<int32_t>(d.numPontosEntrada(), static_cast<int32_t>(d.pontosEntrada.size()) - 1);
    const std::set<int32_t> listados(perfis.begin(), perfis.end());
    auto escrito = [](double valor) { return valorEscritoCL(valor, "...5.."); };
    for (int32_t i = 1; i <= n && estadoErroTecnologia.erroTecnologia == 0; ++i) {
        const PontoEntrada& e = d.pontosEntrada[em(i)];
        if (e.perfil == 0 || listados.count(e.perfil) == 0) continue;
        // A rapid move (MOVRAP / GOR) with the pierce and taque values.
        ArgumentosCL movimento = instrucaoGerada(kwt::MOVRAP);
        acrescentarArgumentoTecnologia(movimento, "X", escrito(e.ponto.x / fator));
        acrescentarArgumentoTecnologia(movimento, "Y", escrito(e.ponto.y / fator));
        acrescentarArgumentoTecnologia(movimento, "U", escrito(u));
        acrescentarArgumentoTecnologia(movimento, "V", escrito(v));
        executarInstrucaoGerada(movimento, [&] {
            return obterPalavraTecnologia(kwt::MOVRAP) + ",X" + formatarNumero(e.ponto.x / fator, "...5..") + ",Y" +
                   formatarNumero(e.ponto.y / fator, "...5..") + ",U" + formatarNumero(u, "...5..") + ",V" +
                   formatarNumero(v, "...5..");
        });
    }
}

std::string juntarNomesPerfis(const std::vector<std::string>& nomes) {
    constexpr size_t mostrados = 20;
    std::string texto;
    for (size_t i = 0; i < nomes.size() && i < mostrados; ++i) texto += (i > 0 ? ", " : "") + nomes[i];
    if (nomes.size() > mostrados) texto += ", ... (" + std::to_string(nomes.size()) + ")";
    return texto;
}

std::vector<bool> furosDosDeixados(const std::vector<int32_t>& candidatos, const std::vector<int32_t>& deixados) {
    std::vector<bool> furos(candidatos.size());
    if (deixados.empty()) return furos;
    const MemoriaContencao memoriaContencao;
    // The candidates and the left-out profiles together, the left-out ones
    // after the candidates.
    std::vector<int32_t> todos = candidatos;
    todos.insert(todos.end(), deixados.begin(), deixados.end());
    const std::vector<CaixaIndice> caixas = caixasDosPoligonos(todos);
    const ContencaoNoConjunto contencao(todos);
    for (size_t i = 0; i < candidatos.size(); ++i) {
        const CaixaIndice& c = caixas[i];
        if (c.xMin > c.xMax) continue;
        // Every outline round it among the left-out profiles and the
        // candidates: held by an odd number it is a hole, and the innermost
        // (nested outlines have nested boxes, the inner one the smaller) is
        // the outline of its part; a left-out one first where two boxes are
        // alike.
        size_t contagem = 0, deixadosEmVolta = 0;
        bool donoDeixado = false;
        double menor = 0;
        const auto ver = [&](size_t k, bool deixado) {
            const CaixaIndice& b = caixas[k];
            if (todos[k] == todos[i] || b.xMin > c.xMin || b.yMin > c.yMin || b.xMax < c.xMax || b.yMax < c.yMax)
                return;
            deixadosEmVolta += deixado ? 1 : 0;
            const double area = (b.xMax - b.xMin) * (b.yMax - b.yMin);
            if (++contagem == 1 || area < menor) menor = area, donoDeixado = deixado;
        };
        const std::span<const int32_t> donos = contencao.donos(i);
        for (const int32_t k : donos)
            if (static_cast<size_t>(k) >= candidatos.size()) ver(static_cast<size_t>(k), true);
        if (deixadosEmVolta == 0) continue;
        for (const int32_t k : donos)
            if (static_cast<size_t>(k) < candidatos.size()) ver(static_cast<size_t>(k), false);
        furos[i] = contagem % 2 == 1 && donoDeixado;
    }
    return furos;
}

void contornosEnvolventes(const std::vector<int32_t>& numeros, std::vector<int32_t>& dono,
                          std::vector<int32_t>& quantos) {
    dono.assign(numeros.size(), 0);
    quantos.assign(numeros.size(), 0);
    const MemoriaContencao memoriaContencao;
    const std::vector<CaixaIndice> caixas = caixasDosPoligonos(numeros);
    const ContencaoNoConjunto contencao(numeros);
    for (size_t i = 0; i < numeros.size(); ++i) {
        const CaixaIndice& c = caixas[i];
        if (c.xMin > c.xMax) continue;
        double menor = 0;
        // Nested outlines have nested boxes, the inner one the smaller.
        for (const int32_t k : contencao.donos(i)) {
            const CaixaIndice& b = caixas[em(k)];
            const int32_t outro = numeros[em(k)];
            if (outro == numeros[i] || b.xMin > c.xMin || b.yMin > c.yMin || b.xMax < c.xMax || b.yMax < c.yMax)
                continue;
            const double area = (b.xMax - b.xMin) * (b.yMax - b.yMin);
            if (++quantos[i] == 1 || area < menor) menor = area, dono[i] = outro;
        }
    }
}

LugarNaChapa::LugarNaChapa()
    : comChapa_(estadoCorte.chapaDefinida >= 1 && estadoCorte.contornosChapa.size() > 1),
      cantosChapa_(comChapa_ ? prepararCantosDoContorno(estadoCorte.contornosChapa[1], 1) : CantosDoContorno{}) {}

std::optional<MotivoNaoCortado> LugarNaChapa::motivo(Perfil& perfil) {
    // On the sheet within the geometric tolerance: a part drawn on the
    // sheet's edge is on the sheet, whatever its box's last digit says.
    if (!comChapa_ ||
        testarPerfilDentroDePerfil(perfil, estadoCorte.contornosChapa[1], false, true, &cantosChapa_, toleranciaGeometrica))
        return std::nullopt;
    // The margin outline's corners only once a profile lies off the sheet.
    Perfil& margem = estadoCorte.contornosChapa[0];
    if (!cantosMargem_) cantosMargem_ = prepararCantosDoContorno(margem, 1);
    return testarPerfilDentroDePerfil(perfil, margem, false, true, &*cantosMargem_) ? MotivoNaoCortado::naMargem
                                                                                   : MotivoNaoCortado::foraDaChapa;
}

bool NomesUnicos::acrescentar(const std::string& nome) {
    if (!vistos_.insert(nome).second) return false;
    nomes_.push_back(nome);
    return true;
}

bool PerfisNaoCortados::acrescentar(const std::string& nome, MotivoNaoCortado motivo, const std::string& outro) {
    if (!nomes_.acrescentar(nome)) return false;
    motivos_.push_back(motivo);
    outros_.push_back(outro);
    return true;
}

void PerfisNaoCortados::juntar(const PerfisNaoCortados& outros) {
    for (size_t k = 0; k < outros.motivos_.size(); ++k)
        acrescentar(outros.nomes_.nomes()[k], outros.motivos_[k], outros.outros_[k]);
}

AvisosDaCadeia*& avisosDaCadeia() {
    static AvisosDaCadeia* avisos = nullptr;
    return avisos;
}

std::string PerfisNaoCortados::texto() const {
    // Each reason's text is a sub-number of the box's heading.
    static constexpr std::pair<MotivoNaoCortado, int32_t> textos[] = {
        {MotivoNaoCortado::foraDaChapa, 1}, {MotivoNaoCortado::naMargem, 2},       {MotivoNaoCortado::semPercurso, 3},
        {MotivoNaoCortado::semElementos, 4}, {MotivoNaoCortado::pecaNaoCortada, 5}, {MotivoNaoCortado::numeroAlto, 6},
        {MotivoNaoCortado::pertoDeOutro, 7}, {MotivoNaoCortado::furoNaoCortado, 8}, {MotivoNaoCortado::semLigacao, 9}};
    std::string texto;
    for (const auto& [motivo, sub] : textos) {
        std::vector<std::string> nomes;
        for (size_t k = 0; k < motivos_.size(); ++k)
            if (motivos_[k] == motivo)
                nomes.push_back(nomes_.nomes()[k] + (outros_[k].empty() ? "" : " (" + outros_[k] + ")"));
        if (nomes.empty()) continue;
        texto += (texto.empty() ? "" : "\n") + obterMensagemCorte(CodigoMensagem{353, sub}) + ": " + juntarNomesPerfis(nomes);
    }
    return texto;
}

void PerfisNaoCortados::mostrar(std::initializer_list<std::pair<int32_t, const NomesUnicos*>> outras) const {
    std::vector<std::pair<int32_t, std::string>> partes;
    if (!vazia()) partes.emplace_back(353, texto());
    for (const auto& [numero, lista] : outras)
        if (lista && !lista->vazia()) partes.emplace_back(numero, juntarNomesPerfis(lista->nomes()));
    if (partes.empty()) return;
    std::string texto = partes[0].second;
    for (size_t k = 1; k < partes.size(); ++k)
        texto += "\n" + obterMensagemCorte(CodigoMensagem{partes[k].first}) + "\n" + partes[k].second;
    mostrarAvisoTecnologia(partes[0].first, texto);
}

const std::array<std::pair<kw::Celula, int32_t>, 4>& formasEntrada() {
    // One table for the whole run: callers take begin() and end() of it in
    // separate calls, which must name the same object.
    static const std::array<std::pair<kw::Celula, int32_t>, 4> formas{
        {{kw::ARCO, entradaArco}, {kw::GOTA, entradaGota}, {kw::MEIAGOTA, entradaMeiaGota}, {kw::RETA, entradaReta}}};
    return formas;
}

bool ehInstrucaoCorte(const std::string& w) {
    return !w.empty() && (w == obterPalavraTecnologia(kwt::CORTE) || w == obterPalavraTecnologia(kwt::ESVA) || w == obterPalavraTecnologia(kwt::MARCA));
}

int32_t executarInstrucaoCorte(LinhaPrograma& linha, ArgumentosCL& argumentos) {
    const std::string w = argumentos.nomes[1];
    // Every value of a cut (kerf, lead, passes, corners, points) is a length,
    // a count or a number below the absent value 999999: one beyond it would
    // be rebuilt as absent and cut without it.
    for (int32_t i = 2; i <= argumentos.num; ++i) {
        const double valor = argumentos.valores[em(i)];
        if (std::fabs(valor) == ausente) continue;
        if (!std::isfinite(valor) || std::fabs(valor) > ausente) {
            reportarErro(51, linhaCorrente.linhaAtual.texto, argumentos.textos[em(i)], "", true);
            return 1;
        }
        // The kerf and the pocket's step are kept to three decimals when the
        // statement is passed on: one finer than that is no length to cut by.
        const std::string& nome = argumentos.nomes[em(i)];
        if ((nome == obterPalavraTecnologia(kwt::CORTE_OFFSET) || nome == obterPalavraTecnologia(kwt::ESVA_DEP)) &&
            !aceitarMedidaTecnologia(valor * parametrosSistema.fatorUnidade, argumentos.textos[em(i)]))
            return 1;
    }
    // The cut order and the holes' directions both measure the contour
    // levels of the same profiles: one grid's memory serves both, and is
    // given back before the working copies are made (or when the statement
    // ends), so it never adds to the copies' peak.
    std::optional<MemoriaNiveisContornos> memoriaNiveis;
    memoriaNiveis.emplace();
    // Which outline holds which is asked by the levels, the holes'
    // directions, the outlines round each hole and the cut order: each pair
    // is decided once for the statement.
    const MemoriaContencao memoriaContencao;
    const bool marcacao = w == obterPalavraTecnologia(kwt::MARCA);
    const bool bolsao = w == obterPalavraTecnologia(kwt::ESVA);
    bool mudou = false;
    OpcoesCopia o;
    o.marcacao = marcacao;
    o.bolsao = bolsao;
    double opcao = ordemMaisProximo;
    bool agrupar = false;
    std::set<int32_t> excluidos;
    AvisosCorte avisos;
    // Profiles left out are named once, after the cut (also when it fails).
    avisos.bolsao = bolsao;
    struct Aviso {
        AvisosCorte& avisos;
        ~Aviso() { avisos.mostrar(); }
    } aviso{avisos};
    double v = 0;
    if (!marcacao) {
        if (retirar(argumentos, obterPalavraTecnologia(kwt::NOT))) opcao = ordemNenhuma, mudou = true;
        if (retirar(argumentos, obterPalavraTecnologia(kwt::OT), v)) opcao = valorOu(v, ordemMaisProximo), mudou = true;
        // Profiles named already are not added again by ALL; a marking
        // statement may name a profile twice.
        for (int32_t i : argumentosPerfil(argumentos)) {
            const int32_t n = numeroDe(argumentos.valores[em(i)]);
            if (existePerfil(n) && documentoAtual.tabelaPerfis[em(n)].marcaTecnologia == 0) excluidos.insert(n);
        }
        if (retirar(argumentos, obterPalavraTecnologia(kwt::TPECA))) agrupar = true, mudou = true;
        if (retirar(argumentos, obterPalavraTecnologia(kwt::CC), v)) o.cantos = numeroDe(valorOu(v, 0)), mudou = true;
        if (retirar(argumentos, obterPalavraTecnologia(kwt::RC), v)) o.raioCanto = valorOu(v, 0), mudou = true;
        if (retirar(argumentos, obterPalavraTecnologia(kwt::AC), v)) o.anguloCanto = valorOu(v, 0) * piSistema / 180, mudou = true;
        // Pre-piercing: every PREPIERC word goes; the pierce and taque values
        // go with it, to the rapid moves over the entry points.
        while (retirar(argumentos, obterPalavraTecnologia(kwt::PREFURAR))) o.prefurar = mudou = true;
        if (o.prefurar) {
            if (retirar(argumentos, obterPalavraTecnologia(kwt::FURA), v)) o.furo = valorOu(v, 0);
            if (retirar(argumentos, obterPalavraTecnologia(kwt::TAQUE), v)) o.taque = valorOu(v, 0);
        }
    }
    if (retirar(argumentos, obterPalavraTecnologia(kwt::TODOS))) {
        acrescentarTodos(argumentos, excluidos, avisos.naoCortados);
        mudou = true;
        // ALL that finds nothing to cut (a drawing whose import made no
        // profile) says that there is no profile, not that an element is
        // missing.
        if (argumentosPerfil(argumentos).empty() && procurar(argumentos, obterPalavraTecnologia(kwt::CORTE_P)) == 0 &&
            procurar(argumentos, obterPalavraTecnologia(kwt::CORTE_CONJ)) == 0) {
            // Where it left profiles out (every part off the sheet or in
            // its margin), the box names each with its reason: the failure
            // alone would leave the user guessing what became of them.
            mostrarErroTecnologia(mensagemSemPerfil, linha.texto,
                                  avisos.naoCortados.vazia()
                                      ? std::string()
                                      : obterMensagemCorte(CodigoMensagem{353}) + "\n" + avisos.naoCortados.texto());
            return 1;
        }
    }

    // A pocket clears the whole inside of its outline: a profile of the same
    // statement inside it (an island) or over it would be cut away, so such a
    // statement is refused naming the two. Separate pockets are each cleared.
    if (bolsao) {
        const auto [fora, dentro] = perfisSobrepostos(argumentos);
        if (fora != 0) {
            mostrarErroTecnologia(361, linha.texto, nomeComoEscrito(argumentos, fora) + ", " + nomeComoEscrito(argumentos, dentro));
            return 1;
        }
    }

    // The chain statement takes over the whole cut. The cut of the chain it
    // runs itself carries the same word in some languages and is a plain cut.
    if (!estadoCorte.cadeiaEmCurso && procurar(argumentos, obterPalavraTecnologia(kwt::CCONT)) != 0) {
        estadoErroTecnologia.erroTecnologia = 0;
        struct Guarda {
            Guarda() { estadoCorte.cadeiaEmCurso = true; }
            ~Guarda() { estadoCorte.cadeiaEmCurso = false; }
        } guarda;
        gerarPerfisDeCadeia(argumentos);
        return estadoErroTecnologia.erroTecnologia != 0 ? 1 : 0;
    }
    if ((agrupar || opcao < ordemNenhuma) && argumentosPerfil(argumentos).size() >= 2) {
        ordenarPerfis(argumentos, opcao, agrupar);
        mudou = true;
    }

    // The next statement orders its profiles from the start of the last
    // profile named here (as drawn, whatever its direction or kerf).
    int32_t ultimoNomeado = 0;
    for (int32_t i : argumentosPerfil(argumentos)) ultimoNomeado = numeroDe(argumentos.valores[em(i)]);

    // Lead-in: "R" is an arc entry of that size, else the first shape word.
    std::string textoEntrada;
    if (retirar(argumentos, obterPalavraTecnologia(kwt::CORTE_R), v, &textoEntrada)) {
        o.pediuEntrada = true;
        o.tipoEntrada = entradaArco;
        o.tamanhoEntrada = valorOu(v, 0);
    }
    for (const auto& [celula, tipo] : formasEntrada()) {
        if (!retirar(argumentos, palavraChave(celula), v, &textoEntrada)) continue;
        if (!o.pediuEntrada) {
            o.tipoEntrada = tipo;
            o.tamanhoEntrada = valorOu(v, 0);
        }
        o.pediuEntrada = true;
    }
    if (retirar(argumentos, "NE", v, &textoEntrada)) o.tipoEntrada = -o.tipoEntrada, o.pediuEntrada = true;
    if (retirar(argumentos, obterPalavraTecnologia(kwt::ICA), v, &textoEntrada)) o.especial = o.pediuEntrada = true;
    if (o.pediuEntrada && !aceitarMedidaTecnologia(o.tamanhoEntrada, textoEntrada)) return 1;
    // The literal "CCUT" asks for no entries, in every language; the chain's
    // own cut carries it.
    if (retirar(argumentos, "CCUT")) o.semEntradas = true;
    o.lado = procurar(argumentos, obterPalavraTecnologia(kwt::CORTE_DIR)) != 0 ? 1 : -1;
    const bool pontos = procurar(argumentos, obterPalavraTecnologia(kwt::CORTE_P)) != 0;
    if (retirar(argumentos, obterPalavraTecnologia(kwt::TM), v)) o.valorPontos = v, mudou = true;
    mudou = mudou || o.pediuEntrada || o.semEntradas || o.especial;

    // Every statement naming profiles or points is cut on working copies:
    // each turned as typed, offset by the kerf, given its corner elements and
    // its entry. The kerf goes with the copy, so the contour road gets no
    // offset of its own. A statement naming sets alone is the CL cut's set
    // form (the curve through each set) and keeps its offset for it.
    const bool comCopias = !argumentosPerfil(argumentos).empty() || pontos;
    struct GuardaPocket {
        GuardaPocket(bool ativa, const PocketEmCurso& pedido) {
            if (ativa) estadoCorte.pocketEmCurso = pedido;
        }
        ~GuardaPocket() { estadoCorte.pocketEmCurso = PocketEmCurso{}; }
    } guardaPocket(bolsao, PocketEmCurso{linha.texto, {}, o.pediuEntrada, o.tipoEntrada, o.tamanhoEntrada, {}, nullptr, {}});
    // Each pocket's profile as the statement names it, by argument position:
    // the working copies take the positions over.
    std::vector<std::pair<int32_t, std::string>> nomesPocket;
    std::vector<int32_t> perfisPocket;  // the drawn profile at each of those positions
    if (bolsao)
        for (int32_t i : argumentosPerfil(argumentos)) {
            nomesPocket.push_back({i, nomeComoEscrito(argumentos, i)});
            perfisPocket.push_back(numeroDe(argumentos.valores[em(i)]));
        }
    CopiasDeTrabalho copias;
    copias.soNoArquivo = !bolsao && !estadoCorte.cadeiaEmCurso;
    std::optional<FolgaEntrePecas> folgaPocket;
    std::vector<int32_t> originais;
    if (comCopias) {
        mudou = true;
        // A pocket's offset places its first pass and stays in the statement
        // for the pocketing, which moves it inwards whatever the outline's
        // direction and refuses a first pass that vanishes or splits; the
        // copy of a pocket is the outline itself.
        if (!bolsao && retirar(argumentos, obterPalavraTecnologia(kwt::CORTE_OFFSET), v))
            o.deslocamento = valorOu(v, 0) * parametrosSistema.fatorUnidade;
        o.deslocamento *= o.lado;
        if (o.raioCanto == 0) o.raioCanto = o.deslocamento / 2;
        if (o.anguloCanto == 0) o.anguloCanto = 30 * piSistema / 180;
        // A pocket's working copy gets its entry only when a lead-in is asked
        // for: the entry chooses where the passes begin, and the pocketing
        // puts the lead onto the start of its path.
        if (bolsao && !o.pediuEntrada) o.semEntradas = true;
        // That entry is no lead of the path: it is not written back, and a
        // stored entry passed over cuts nothing.
        if (bolsao) o.tipoEntrada = -std::abs(o.tipoEntrada);
        bool falhou = false;
        montarPerfilDePontos(argumentos, o, copias, falhou);
        // A named profile that does not exist (a number no profile of the
        // drawing reaches) fails the statement naming it, before anything is
        // cut. One within the drawing's numbers that has no elements (deleted,
        // or never drawn) is only left out and named, as one the kerf leaves
        // no path round is: the others are cut.
        for (int32_t posicao : argumentosPerfil(argumentos)) {
            const double v = argumentos.valores[em(posicao)];
            const int32_t n = numeroDe(v);
            if ((n >= 1 && n <= copias.guardado) ||
                std::find(copias.numeros.begin(), copias.numeros.end(), n) != copias.numeros.end())
                continue;
            reportarErro(1, nomePerfil(argumentos.nomes[em(posicao)], v), linha.texto, "", true);
            return 1;
        }
        // A chain turns the holes it cuts itself, without the parts that hold
        // them in the statement.
        ValoresPorPerfil<int32_t> sentidos;
        if (w == obterPalavraTecnologia(kwt::CORTE) && !estadoCorte.cadeiaEmCurso) sentidos = sentidosDosFuros(argumentos, o.lado);
        memoriaNiveis.reset();
        if (falhou || !montarCopias(argumentos, o, sentidos, copias, avisos, originais)) {
            mostrarErroTecnologia(8, interpretador.instrucaoEmExecucao, "");
            return 1;
        }
        // A pocket's copy is its outline alone, one copy in its own place.
        PocketEmCurso& pocket = estadoCorte.pocketEmCurso;
        for (size_t k = 0; k < nomesPocket.size(); ++k) {
            const auto& [posicao, nome] = nomesPocket[k];
            if (argumentos.nomes[em(posicao)] != obterPalavraTecnologia(kwt::CORTE_PF)) continue;
            pocket.nomesPerfis.push_back({numeroDe(argumentos.valores[em(posicao)]), nome});
            pocket.originais.push_back({numeroDe(argumentos.valores[em(posicao)]), perfisPocket[k]});
        }
        // Looked up by copy for each pocket made.
        std::sort(pocket.originais.begin(), pocket.originais.end());
        // The passes clear everything within the offset of them: they keep
        // it from every other closed outline of the drawing (the other
        // pockets' too), named or not, and from those an import left out.
        // Measured once for the statement, however many profiles it pockets,
        // at the offset that places the first pass; while the pockets are
        // made, their leads keep clear of the same outlines.
        if (bolsao) {
            const auto guardarContorno = [&copias](const Perfil& p) { return copias.guardarContorno(p); };
            const int32_t i = procurar(argumentos, obterPalavraTecnologia(kwt::CORTE_OFFSET));
            const double offset = i == 0 ? 0 : valorOu(argumentos.valores[em(i)], 0) * parametrosSistema.fatorUnidade;
            folgaPocket.emplace(contornosDoMaterial(perfisPocket, copias.guardado, guardarContorno, pocket.nomesVizinhos),
                                std::fabs(offset));
            pocket.vizinhos = &*folgaPocket;
        }
        // An entry that would have cut through the part was replaced by the
        // default one, and a lead with no room was left out (the pierce then
        // falls on the contour): each said once for the statement. A pocket
        // places its passes and its lead itself and says what it left out.
        // Said before the contours are written, so that a box of theirs
        // does not take the line's one box first.
        avisos.mostrar();
    }
    if (mudou) compactarInstrucao(argumentos);

    if (argumentosPerfil(argumentos).empty()) {
        if (mudou) continuarComoInstrucaoCL(argumentos);
        return -1;
    }
    if (o.prefurar) {
        gerarPontosEntradaNC(o.furo, o.taque, originais);
        if (estadoErroTecnologia.erroTecnologia != 0) return 1;
    }
    int32_t rotina = 0;
    if (gerarMovimentosContorno(argumentos, rotina) == 1 || estadoErroTecnologia.erroTecnologia != 0) return 1;
    if (rotina > 0) {
        // The technology repetition opened before the contours is closed.
        ArgumentosCL fim = instrucaoGerada(kwt::FRTEC);
        executarInstrucaoGerada(fim, [] { return obterPalavraTecnologia(kwt::FRTEC); });
        if (estadoErroTecnologia.erroTecnologia != 0) return 1;
    }
    if (existePerfil(ultimoNomeado)) {
        Elemento inicio;
        obterPontoDoElemento(1, documentoAtual.tabelaPerfis[em(ultimoNomeado)].elementos[0], inicio);
        estadoCorte.pontoReferenciaCorte = {inicio.x, inicio.y};
    }
    // The named profiles are now cut or marked (a pocket leaves them).
    if (w != obterPalavraTecnologia(kwt::ESVA))
        for (int32_t n : originais)
            if (existePerfil(n)) documentoAtual.tabelaPerfis[em(n)].marcaTecnologia = marcacao ? 2 : 1;
    return 0;
}

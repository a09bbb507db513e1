// Chain cuts: the outer contours of the listed parts offset, linked in a tree
// from the entry point by straight bridges that cross no other part, walked
// into one closed chain profile, and cut after the holes of the parts.
#include "statements/technology/corte_cadeia.h"

#include <utility>
#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <queue>
#include <span>

#include "kernel/geometry/elementos.h"
#include "kernel/nucleo/nucleo_compostas.h"
#include "kernel/nucleo/nucleo_construcoes.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "kernel/nucleo/nucleo_projecoes.h"
#include "language/interpretador.h"
#include "language/interrupcao.h"
#include "language/parametros.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "vocabulary/palavras_tecnologia.h"
#include "model/documento.h"
#include "model/parametros_sistema.h"
#include "platform/cores.h"
#include "kernel/profiles/contencao.h"
#include "kernel/profiles/offset.h"
#include "kernel/profiles/geometria_entrada.h"
#include "kernel/profiles/indice_caixas.h"
#include "kernel/profiles/pecas_elemento.h"
#include "kernel/profiles/perfis.h"
#include "kernel/profiles/poligonos.h"
#include "statements/profiles/pontos_entrada.h"
#include "statements/technology/estado_cl.h"
#include "language/sistema.h"
#include "statements/technology/arvore_tecnologia.h"
#include "statements/technology/executor_tecnologia.h"
#include "statements/technology/instrucao_corte.h"
#include "statements/technology/interpretador_cl.h"
#include "statements/technology/mensagens_tecnologia.h"
#include "texts/erros.h"
#include "texts/texto.h"

namespace {

// A turn sharper than a quarter of a half turn gets a straight bridge end.
constexpr double anguloCanto = 3.14159265358979 / 4;


// The statement shows its work on the sketch as it goes: the offset contours
// and every piece of the chain in red, each contour in yellow as it joins.
constexpr int32_t corPecas = plataforma::corRGB(255, 0, 0);
constexpr int32_t corLigado = plataforma::corRGB(255, 255, 0);
void marcar(std::span<const Elemento> elementos, int32_t cor) {
    if (servicosTecnologia::desenharMarcasCorte) servicosTecnologia::desenharMarcasCorte(elementos, cor);
}

std::span<const Elemento> elementosDe(const Perfil& p) {
    const size_t n = std::min(static_cast<size_t>(std::max(p.elementosAtivos, 0)), p.elementos.size());
    return {p.elementos.data(), n};
}

// Boxes whose corners are numbers in order, which the grid of boxes files;
// any other is asked about every time.
bool caixaValida(double xMin, double yMin, double xMax, double yMax) {
    return std::isfinite(xMin) && std::isfinite(yMin) && std::isfinite(xMax) && std::isfinite(yMax) && xMin <= xMax &&
           yMin <= yMax;
}

double distancia(const Elemento& a, const Elemento& b) { return std::hypot(b.x - a.x, b.y - a.y); }

// The straight move from a to b as an element the clearance measures: a
// point where the two meet.
Elemento trechoReto(const Elemento& a, const Elemento& b) {
    if (distancia(a, b) <= 1e-9) return criarPontoXY(a.x, a.y);
    Elemento reta;
    criarRetaPorDoisPontos(a, b, reta);
    reta.tipo = tipoReta;
    return reta;
}

// The nearest point of a contour and the index of its element.
Elemento pontoMaisProximo(const Elemento& ponto, const Perfil& p, double& d, int32_t& indice) {
    Elemento q = procurarPontoMaisProximo(ponto, elementosDe(p), d, indice);
    q.tipo = tipoPonto;
    return q;
}

std::string referencia(int32_t elemento, int32_t contorno) {
    return "(e" + std::to_string(elemento) + ", PF" + std::to_string(contorno) + ")";
}

std::vector<int32_t> indicesDoTexto(const std::string& texto) {
    std::vector<int32_t> r;
    size_t i = 0;
    while (i < texto.size()) {
        const size_t fim = texto.find(',', i);
        const std::string parte = texto.substr(i, fim == std::string::npos ? std::string::npos : fim - i);
        if (!parte.empty()) r.push_back(std::stoi(parte));
        if (fim == std::string::npos) break;
        i = fim + 1;
    }
    return r;
}

// A bridge end: the point itself when it lies on no contour; at a sharp corner
// the neighbouring element stretched by r; otherwise a circle of radius r
// beside the point towards the other end.
struct ExtremoPonte {
    Elemento elemento;
    bool circulo = false;
};

bool cantoVivo(const ContornoCadeia& c, int32_t e) {
    const int32_t n = c.perfil.elementosAtivos;
    const Elemento& atual = c.perfil.elementos[static_cast<size_t>(e)];
    const Elemento& anterior = c.perfil.elementos[static_cast<size_t>(e > 0 ? e - 1 : n - 1)];
    return std::fabs(calcularAnguloEntreElementos(anterior, atual)) > anguloCanto;
}

void ponte(Perfil& cadeia, std::vector<ContornoCadeia>& contornos, const Elemento& a, const Elemento& b, double parametro) {
    int32_t ea = -1, ca = -1, eb = -1, cb = -1;
    lerReferenciaPerfilElemento(a.definicao, ea, ca);
    lerReferenciaPerfilElemento(b.definicao, eb, cb);
    const auto valido = [&](int32_t e, int32_t c) {
        return c >= 0 && static_cast<size_t>(c) < contornos.size() && e >= 0 &&
               e < contornos[static_cast<size_t>(c)].perfil.elementosAtivos;
    };
    double l = distancia(a, b);
    if (l == 0) l = 0.01;
    double r = parametro;
    if (2 * std::fabs(r) >= l) r = std::copysign(l / 2 - 0.001, parametro);
    const double ux = (b.x - a.x) / l, uy = (b.y - a.y) / l;
    ExtremoPonte s, t;
    s.elemento = criarPontoXY(a.x, a.y);
    t.elemento = criarPontoXY(b.x, b.y);
    if (valido(ea, ca)) {
        if (cantoVivo(contornos[static_cast<size_t>(ca)], ea) && cadeia.elementosAtivos > 0) {
            Elemento& ultimo = cadeia.elementos[static_cast<size_t>(cadeia.elementosAtivos - 1)];
            deslocarExtremo(2, ultimo, r);
            obterPontoDoElemento(2, ultimo, s.elemento);
        } else {
            s.elemento.tipo = tipoCirculo;
            s.elemento.x = a.x + ux * std::fabs(r);
            s.elemento.y = a.y + uy * std::fabs(r);
            s.elemento.raio = r;
            s.circulo = true;
        }
    }
    if (valido(eb, cb)) {
        ContornoCadeia& c = contornos[static_cast<size_t>(cb)];
        if (cantoVivo(c, eb)) {
            Elemento& primeiro = c.perfil.elementos[static_cast<size_t>(eb)];
            deslocarExtremo(1, primeiro, r);
            obterPontoDoElemento(1, primeiro, t.elemento);
        } else {
            t.elemento.tipo = tipoCirculo;
            t.elemento.x = b.x - ux * std::fabs(r);
            t.elemento.y = b.y - uy * std::fabs(r);
            t.elemento.raio = r;
            t.circulo = true;
        }
    }
    Elemento reta;
    if (criarRetaTangenteDoisCirculos(s.elemento, t.elemento, reta) != 0) {
        // No tangent (a circle inside the other): the straight line serves.
        criarRetaPorDoisPontos(a, b, reta);
        s.circulo = t.circulo = false;
    }
    reta.tipo = tipoReta;
    Elemento inicioReta, fimReta;
    obterPontoDoElemento(1, reta, inicioReta);
    obterPontoDoElemento(2, reta, fimReta);
    const auto acrescentar = [&](const Elemento& e) {
        if (cadeia.elementos.size() <= static_cast<size_t>(cadeia.elementosAtivos))
            cadeia.elementos.resize(static_cast<size_t>(cadeia.elementosAtivos) + 1);
        cadeia.elementos[static_cast<size_t>(cadeia.elementosAtivos++)] = e;
        cadeia.elementos[static_cast<size_t>(cadeia.elementosAtivos - 1)].definicao.clear();
        marcar({&e, 1}, corPecas);
    };
    if (s.circulo) {
        Elemento arco = s.elemento;
        ajustarLimiteDoElemento(1, arco, a, true);
        ajustarLimiteDoElemento(2, arco, inicioReta, true);
        acrescentar(arco);
    }
    acrescentar(reta);
    if (t.circulo) {
        Elemento arco = t.elemento;
        ajustarLimiteDoElemento(1, arco, fimReta, true);
        ajustarLimiteDoElemento(2, arco, b, true);
        acrescentar(arco);
    }
}

// What a bridge's ends and its measure need to know.
struct MedidaPontes {
    const MedidaCadeia& medida;
    std::vector<int32_t>* perto;
};

// The bridge from `de` to `para` appended to the chain and, with a measure,
// measured as built: its elements, the chain element before it (stretched
// at a sharp corner) and the element of the contour it reaches (stretched
// back at a sharp corner). The outline it comes too near is noted for the
// contour `destino` the bridge serves.
void ponteMedida(Perfil& cadeia, std::vector<ContornoCadeia>& contornos, const Elemento& de, const Elemento& para,
                 double parametro, int32_t destino, const MedidaPontes& m) {
    const int32_t antes = cadeia.elementosAtivos;
    ponte(cadeia, contornos, de, para, parametro);
    if (!m.medida || !m.perto || destino < 0 || static_cast<size_t>(destino) >= m.perto->size() ||
        (*m.perto)[static_cast<size_t>(destino)] != 0)
        return;
    std::vector<Elemento> pecas(cadeia.elementos.begin() + std::max(antes - 1, 0),
                                cadeia.elementos.begin() + cadeia.elementosAtivos);
    int32_t e = -1, c = -1;
    lerReferenciaPerfilElemento(para.definicao, e, c);
    if (c >= 0 && static_cast<size_t>(c) < contornos.size() && e >= 0 &&
        e < contornos[static_cast<size_t>(c)].perfil.elementosAtivos)
        pecas.push_back(contornos[static_cast<size_t>(c)].perfil.elementos[static_cast<size_t>(e)]);
    (*m.perto)[static_cast<size_t>(destino)] = m.medida(pecas);
}

void ligar(Perfil& cadeia, std::vector<ContornoCadeia>& contornos, std::vector<Elemento>& pontos, int32_t k,
           double parametro, int32_t profundidade, const MedidaPontes& m) {
    if (k < 0 || static_cast<size_t>(k) + 1 >= pontos.size()) return;
    // Every level enters one more contour: deeper than their count is a loop.
    if (profundidade > static_cast<int32_t>(contornos.size())) return;
    verificarInterrupcao();
    const Elemento a = pontos[static_cast<size_t>(k)];
    const Elemento b = pontos[static_cast<size_t>(k) + 1];
    int32_t eb = -1, cb = -1;
    lerReferenciaPerfilElemento(b.definicao, eb, cb);
    ponteMedida(cadeia, contornos, a, b, parametro, cb, m);
    if (cb >= 0 && static_cast<size_t>(cb) < contornos.size()) {
        const int32_t n = contornos[static_cast<size_t>(cb)].perfil.elementosAtivos;
        int32_t i = eb;
        for (int32_t passo = 0; passo < n && i >= 0 && i < n; ++passo) {
            const std::string texto = contornos[static_cast<size_t>(cb)].perfil.elementos[static_cast<size_t>(i)].definicao;
            if (passo > 0 && !texto.empty()) {
                if (i == eb) break;
                ligar(cadeia, contornos, pontos, std::stoi(texto), parametro, profundidade + 1, m);
            }
            // The branch may have stretched this element's start: it is read
            // after the branch so that the chain has no gap.
            Elemento e = contornos[static_cast<size_t>(cb)].perfil.elementos[static_cast<size_t>(i)];
            e.definicao.clear();
            if (cadeia.elementos.size() <= static_cast<size_t>(cadeia.elementosAtivos))
                cadeia.elementos.resize(static_cast<size_t>(cadeia.elementosAtivos) + 1);
            cadeia.elementos[static_cast<size_t>(cadeia.elementosAtivos++)] = e;
            marcar({&e, 1}, corPecas);
            i = (i + 1) % n;
        }
    }
    ponteMedida(cadeia, contornos, b, a, parametro, cb, m);
}

// The cut of the holes or of the chain: a statement built in code, run as
// the cut line of a program runs (logged, the error state cleared, the
// statement, then numbered). The chain's one program line shows once in the
// document tree: the first of its cuts gives it its node, with the line's
// own text, and the others are numbered alone. `texto` is the statement as
// the language writes it, which the log and the messages quote.
CodigoMensagem executarCorteGerado(const std::string& texto, ArgumentosCL& argumentos) {
    verificarInterrupcao();
    escreverLog(texto);
    limparErro(texto);
    estadoErroTecnologia.subCodigoErroTecnologia = 0;
    LinhaPrograma linha;
    linha.texto = texto;
    const CodigoMensagem resultado = executarInstrucaoTecnologia(linha, argumentos);
    interpretador.comandoAtual.clear();
    if (resultado == 0) {
        const std::string textoCadeia = std::move(estadoCorte.noDaCadeiaPendente);
        estadoCorte.noDaCadeiaPendente.clear();
        obterIconeLinhaTecnologia(obterPalavraTecnologia(kwt::CORTE), textoCadeia, !textoCadeia.empty());
    }
    return resultado;
}

// The kerf and entry arguments the cut of the holes takes over as given.
struct Sufixo {
    std::string nome;
    double valor;
    std::string texto;
};

// A loop of a part's kerf path that the chain does not walk.
struct LacoSolto {
    int32_t perfil;  // the part it belongs to
    Perfil laco;
};

// The loops of the parts' kerf paths beside the one each part keeps in the
// chain (a kerf wider than a neck of the outline leaves a pocket of scrap
// behind the neck, which the chain's path cannot reach): each is cut as a
// contour of its own, with its own lead and pierce, before the chain, with
// the lead the statement gives its holes. A pocket runs clockwise, so that
// the right side, on which the cut puts its leads, is the scrap inside it.
// Those cut without their lead for want of room are listed in `semLead`.
// False when the cut failed (it has said why).
bool cortarLacosSoltos(std::vector<LacoSolto>& soltos, const std::vector<Sufixo>& sufixo, double deslocamento,
                       const std::string& linha, NomesUnicos& semLead, const std::function<void(int32_t)>& entrarPerfil) {
    if (soltos.empty()) return true;
    int32_t tipo = entradaReta;
    double tamanho = 0;
    bool achado = false;
    for (const auto& [celula, k] : formasEntrada())
        for (const Sufixo& a : sufixo)
            if (!achado && a.nome == palavraChave(celula)) {
                tipo = k;
                tamanho = std::fabs(a.valor) < valorAusente ? a.valor : 0;
                achado = true;
            }
    const std::string pf = palavraChave(kw::ELEM_PF), direita = obterPalavraTecnologia(kwt::CORTE_DIR);
    const std::string corte = obterPalavraTecnologia(kwt::CORTE) + "1";
    std::vector<int32_t> numeros;
    // The loops stored for the cut are emptied again whatever way it ends,
    // as the chain profile is.
    struct Guardados {
        std::vector<int32_t>& numeros;
        ~Guardados() {
            // Deleted as any profile is, so that no tree node outlives it.
            for (int32_t m : numeros) cancelarPerfil(m);
        }
    } guardados{numeros};
    ArgumentosCL instrucao = instrucaoGerada(kwt::CORTE, 1);
    std::string texto = corte;
    for (LacoSolto& s : soltos) {
        if (calcularAreaPerfil(s.laco) > 0) inverterSentidoPerfil(s.laco);
        // Its lead keeps clear of every outline but its part's; of its
        // part's pieces too where they miss each other.
        entrarPerfil(temPontasSoltas(s.perfil) ? 0 : s.perfil);
        if (construirEntradaPerfil(s.laco, tamanho, deslocamento, 0, 1, -tipo, false) == EntradaFeita::semLead)
            semLead.acrescentar(pf + std::to_string(s.perfil));
        const int32_t m = guardarPerfil(obterPrimeiroIndiceLivre(tipoPerfil), s.laco, "CCONT");
        if (m < 1) {
            mostrarErroTecnologia(8, linha, "");
            return false;
        }
        numeros.push_back(m);
        acrescentarArgumentoTecnologia(instrucao, pf, m, pf + std::to_string(m));
        texto += ", " + pf + std::to_string(m);
    }
    // Cut as they are, in the order the parts came: their kerf is in them and
    // their leads are made.
    acrescentarArgumentoTecnologia(instrucao, direita, valorAusente, direita);
    acrescentarArgumentoTecnologia(instrucao, obterPalavraTecnologia(kwt::NOT), valorAusente, obterPalavraTecnologia(kwt::NOT));
    acrescentarArgumentoTecnologia(instrucao, "CCUT", valorAusente, "CCUT");
    texto += ", " + direita + ", " + obterPalavraTecnologia(kwt::NOT) + ", CCUT";
    return executarCorteGerado(texto, instrucao) == 0;
}

// Closes the progress display whatever way the statement ends.
struct ProgressoCadeia {
    explicit ProgressoCadeia(int32_t n) { iniciarProgresso(std::max(n, 1)); }
    ~ProgressoCadeia() {
        iniciarProgresso(-1);
        ocultarProgresso();
    }
};

}  // namespace

void ordenarListaCadeia(std::vector<int32_t>& numeros) {
    auto& tabela = documentoAtual.tabelaPerfis;
    const auto perfil = [&](int32_t n) -> Perfil* {
        return n >= 1 && static_cast<size_t>(n) < tabela.size() ? &tabela[static_cast<size_t>(n)] : nullptr;
    };
    // Only a profile whose box overlaps another's can lie inside it: each
    // entry of the list is compared with those alone (found once through a
    // grid of the boxes; an entry without a box in order with every other),
    // in the order in which the passes below would meet them all.
    const size_t n = numeros.size();
    std::vector<CaixaIndice> caixas(n, CaixaIndice{1, 1, 0, 0});
    std::vector<size_t> semCaixa;
    for (size_t i = 0; i < n; ++i)
        if (const Perfil* p = perfil(numeros[i])) {
            if (caixaValida(p->xMin, p->yMin, p->xMax, p->yMax)) caixas[i] = {p->xMin, p->yMin, p->xMax, p->yMax};
            else semCaixa.push_back(i);
        }
    std::vector<std::vector<size_t>> vizinhos(n);
    {
        IndiceCaixas indice(caixas);
        for (size_t i = 0; i < n; ++i) {
            if (!perfil(numeros[i])) continue;
            const CaixaIndice& c = caixas[i];
            if (std::find(semCaixa.begin(), semCaixa.end(), i) != semCaixa.end()) {
                for (size_t k = 0; k < n; ++k)
                    if (k != i) vizinhos[i].push_back(k);
                continue;
            }
            indice.consultar(c, [&](int32_t k) {
                const CaixaIndice& o = caixas[static_cast<size_t>(k)];
                if (static_cast<size_t>(k) != i && c.xMax > o.xMin && c.xMin < o.xMax && c.yMax > o.yMin && c.yMin < o.yMax)
                    vizinhos[i].push_back(static_cast<size_t>(k));
            });
            for (size_t k : semCaixa) vizinhos[i].push_back(k);
        }
    }
    // The entries by place and the places by entry, as the passes move them.
    std::vector<size_t> entradas(n), lugares(n);
    for (size_t i = 0; i < n; ++i) entradas[i] = lugares[i] = i;
    // Each pass moves at least one contained profile ahead of its container:
    // as many passes as profiles always suffice.
    for (size_t passe = 0; passe <= n; ++passe) {
        bool trocou = false;
        for (size_t a = 0; a < n; ++a)
            for (size_t b = a + 1;;) {
                // The next place from b on whose entry the one at a may hold.
                size_t proximo = n;
                for (size_t k : vizinhos[entradas[a]])
                    if (lugares[k] >= b && lugares[k] < proximo) proximo = lugares[k];
                if (proximo == n) break;
                Perfil* pa = perfil(numeros[a]);
                Perfil* pb = perfil(numeros[proximo]);
                if (pa && pb && testarPerfilDentroDePerfil(*pb, *pa, false, false)) {
                    std::swap(numeros[a], numeros[proximo]);
                    std::swap(entradas[a], entradas[proximo]);
                    lugares[entradas[a]] = a;
                    lugares[entradas[proximo]] = proximo;
                    trocou = true;
                }
                b = proximo + 1;
            }
        if (!trocou) break;
    }
}

void formatarListaCadeia(std::string& lista) {
    std::string texto = lista;
    removerEspacos(texto);
    std::vector<int32_t> numeros;
    const std::string pf = palavraChave(kw::ELEM_PF);
    size_t i = 0;
    while (i <= texto.size()) {
        const size_t fim = std::min(texto.find(',', i), texto.size());
        std::string parte = texto.substr(i, fim - i);
        if (parte.size() > pf.size() && parte.compare(0, pf.size(), pf) == 0) parte.erase(0, pf.size());
        if (!parte.empty() && parte.find_first_not_of("0123456789.") == std::string::npos)
            numeros.push_back(static_cast<int32_t>(arredondarParaPar(std::stod(parte))));
        i = fim + 1;
    }
    ordenarListaCadeia(numeros);
    lista.clear();
    for (int32_t n : numeros) lista += ", " + pf + std::to_string(n);
}

void montarCadeiasDeCorte(std::vector<ContornoCadeia>& contornos, std::vector<Elemento>& pontos) {
    for (size_t c = 0; c < contornos.size(); ++c) {
        Perfil& p = contornos[c].perfil;
        std::vector<Elemento> nova;
        for (const Elemento& e : elementosDe(p)) {
            nova.push_back(e);
            if (e.definicao.empty()) continue;
            std::vector<Elemento> nele;
            for (int32_t q : indicesDoTexto(e.definicao)) {
                if (q < 0 || static_cast<size_t>(q) >= pontos.size()) continue;
                Elemento ponto = pontos[static_cast<size_t>(q)];
                ponto.numero = q;
                ponto.inicio = ponto.fim = 0;
                nele.push_back(ponto);
            }
            ordenarPontosNoElemento(nele, static_cast<int32_t>(nele.size()), e, 0, true);
            nova.back().definicao.clear();
            for (const Elemento& q : nele) {
                ajustarLimiteDoElemento(2, nova.back(), q);
                Elemento pedaco = e;
                ajustarLimiteDoElemento(1, pedaco, q);
                pedaco.definicao = std::to_string(q.numero);
                nova.push_back(pedaco);
            }
        }
        p.elementos = nova;
        p.elementosAtivos = static_cast<int32_t>(nova.size());
        if (p.elementos.empty()) p.elementos.resize(1);
        for (int32_t i = 0; i < p.elementosAtivos; ++i) {
            const std::string& t = p.elementos[static_cast<size_t>(i)].definicao;
            if (t.empty()) continue;
            const int32_t q = std::stoi(t);
            if (q >= 0 && static_cast<size_t>(q) < pontos.size())
                pontos[static_cast<size_t>(q)].definicao = referencia(i, static_cast<int32_t>(c));
        }
    }
}

void ligarContornosEmCadeia(Perfil& cadeia, std::vector<ContornoCadeia>& contornos, std::vector<Elemento>& pontos,
                            int32_t k, double parametro, const MedidaCadeia& medida, std::vector<int32_t>* perto) {
    ligar(cadeia, contornos, pontos, k, parametro, 0, MedidaPontes{medida, perto});
}

namespace {

// What a chain statement asks for.
struct PedidoCadeia {
    std::vector<int32_t> lista;  // the listed profiles
    Elemento entrada = criarPontoXY(0, 0);
    double deslocamento = estadoCorte.diametroFerramenta / 2;
    double parametro = valorAusente;  // the bridge radius, negative
    std::vector<Sufixo> sufixo;       // the words handed on to the cuts
};

// The profiles, the entry point, the offset and the words handed on. False
// after a reported failure.
bool lerPedidoCadeia(const ArgumentosCL& argumentos, const std::string& linha, PedidoCadeia& r) {
    const std::string pf = palavraChave(kw::ELEM_PF), pe = palavraChave(kw::PE);
    for (int32_t i = 2; i <= argumentos.num; ++i) {
        const std::string& nome = argumentos.nomes[static_cast<size_t>(i)];
        const double v = argumentos.valores[static_cast<size_t>(i)];
        const std::string& texto = argumentos.textos[static_cast<size_t>(i)];
        if (nome == pf && std::fabs(v) < valorAusente) {
            r.lista.push_back(static_cast<int32_t>(std::fabs(arredondarParaPar(v))));
        } else if (nome == pe) {
            const auto& pontos = documentoAtual.pontosEntrada;
            const long n = std::fabs(v) < valorAusente ? arredondarParaPar(v) : -1;
            if (n < 1 || static_cast<size_t>(n) >= pontos.size() || pontos[static_cast<size_t>(n)].ponto.tipo == 0) {
                mostrarErroTecnologia(8, linha, texto);
                return false;
            }
            const Elemento& p = pontos[static_cast<size_t>(n)].ponto;
            r.entrada = criarPontoXY(p.x, p.y);
        } else if (nome == obterPalavraTecnologia(kwt::CORTE_OFFSET)) {
            if (v < valorAusente) r.deslocamento = v;
            if (!aceitarMedidaTecnologia(r.deslocamento, texto)) return false;
            r.sufixo.push_back({nome, v, texto});
        } else if (std::any_of(formasEntrada().begin(), formasEntrada().end(),
                               [&nome](const auto& forma) { return nome == palavraChave(forma.first); })) {
            r.sufixo.push_back({nome, v, texto});
        }
        // The bridge radius is written "ARCO" in every language.
        if (nome == "ARCO" && v < valorAusente) r.parametro = -v;
    }
    if (r.parametro == valorAusente) r.parametro = -r.deslocamento;
    return true;
}

// The listed profiles sorted out: outer contours (the widest loop of each
// kerf path) join the chain, profiles inside another are holes, the other
// loops of a parted kerf path are cut on their own.
struct ContornosDaCadeia {
    std::vector<ContornoCadeia> contornos;
    std::vector<int32_t> origemContorno, internos;
    std::vector<int32_t> vizinhoContorno;  // per contour: the outline its path comes too near, or 0
    std::vector<LacoSolto> soltos;
};

// What a chain keeps clear of, for the statement's length: every closed
// outline of the drawing (the listed ones among them) and those the imports
// left out, stored until the statement ends; every move of the chain keeps
// half the kerf (the offset) from them, and so do the leads of the cuts it
// runs (its holes, the loose loops of its parts), which read the same list.
class VizinhosDaCadeia {
public:
    explicit VizinhosDaCadeia(double folga)
        : guardado_(documentoAtual.maiorNumeroPerfil),
          numeros_(contornosDoMaterial({}, guardado_, [this](const Perfil& p) { return guardar(p); }, deixados_)),
          folga_(numeros_, folga) {
        estadoCorte.contornosCadeia = numeros_;
    }
    ~VizinhosDaCadeia() {
        estadoCorte.contornosCadeia.clear();
        Documento& d = documentoAtual;
        for (int32_t n : guardados_) {
            d.tabelaPerfis.apagar(static_cast<size_t>(n));
            d.tabelaPoligonosPerfis.apagar(static_cast<size_t>(n));
        }
        while (d.maiorNumeroPerfil > guardado_ &&
               std::find(guardados_.begin(), guardados_.end(), d.maiorNumeroPerfil) != guardados_.end())
            --d.maiorNumeroPerfil;
    }
    VizinhosDaCadeia(const VizinhosDaCadeia&) = delete;
    VizinhosDaCadeia& operator=(const VizinhosDaCadeia&) = delete;

    // The outline the elements come too near, `proprio`'s own aside; 0 when none.
    int32_t perto(const std::vector<Elemento>& elementos, int32_t proprio) {
        folga_.entrarPerfil(proprio);
        return folga_.vizinhoPerto(elementos, static_cast<int32_t>(elementos.size()), false);
    }
    int32_t perto(const Perfil& p, int32_t proprio) {
        folga_.entrarPerfil(proprio);
        return folga_.vizinhoPerto(p.elementos, emUso(p), false);
    }
    // The leads built next are those of `proprio`'s loops.
    void entrarPerfil(int32_t proprio) { folga_.entrarPerfil(proprio); }
    const std::vector<std::pair<int32_t, std::string>>& deixados() const { return deixados_; }
    const std::vector<int32_t>& numeros() const { return numeros_; }
    // An outline as the user knows it: the import's name for one it left out.
    std::string nome(int32_t n) const {
        for (const auto& [numero, nome] : deixados_)
            if (numero == n) return nome;
        return palavraChave(kw::ELEM_PF) + std::to_string(n);
    }

private:
    int32_t guardar(const Perfil& p) {
        const int32_t proximo = std::max(documentoAtual.maiorNumeroPerfil, guardado_) + 1;
        if (proximo >= static_cast<int32_t>(valorAusente)) return 0;
        Perfil contorno = p;
        contorno.marcaTecnologia = 255;
        contorno.marca = marcaTemporaria;
        const int32_t n = guardarPerfil(proximo, contorno, "PF");
        if (n >= 1) guardados_.push_back(n);
        return n;
    }

    int32_t guardado_;
    std::vector<int32_t> guardados_;
    std::vector<std::pair<int32_t, std::string>> deixados_;
    std::vector<int32_t> numeros_;
    FolgaEntrePecas folga_;
};

// The stored profiles a listed one may lie inside (every one with elements
// but the sheet): which holds which is decided for all of them at once when
// first asked (see ContencaoNoConjunto), so that each listed profile costs
// what lies near it, however many outlines nest round it.
class PerfisQueContem {
public:
    PerfisQueContem() {
        const auto& tabela = std::as_const(documentoAtual.tabelaPerfis);
        for (const auto [j, q] : tabela.faixa(1, documentoAtual.maiorNumeroPerfil)) {
            if (q.elementosAtivos < 1 || q.nome == "BLANK" || (estadoCorte.chapaDePerfil && q.nome == "APL1")) continue;
            numeros_.push_back(static_cast<int32_t>(j));
        }
    }

    // A profile inside another listed or stored one (not the sheet) is a hole.
    bool interno(int32_t n, const Perfil& p) {
        const auto& tabela = std::as_const(documentoAtual.tabelaPerfis);
        const auto dentroDe = [&](int32_t j) {
            return j != n && testarCaixasSobrepostas(p, tabela[static_cast<size_t>(j)]) &&
                   testarPoligonoDentroDePoligono(n, j);
        };
        const auto lugar = std::lower_bound(numeros_.begin(), numeros_.end(), n);
        // A profile that is not among them (the sheet's own) is asked of
        // each.
        if (lugar == numeros_.end() || *lugar != n) return std::any_of(numeros_.begin(), numeros_.end(), dentroDe);
        if (!contencao_) contencao_.emplace(numeros_);
        for (const int32_t k : contencao_->donos(static_cast<size_t>(lugar - numeros_.begin()))) {
            const int32_t j = numeros_[static_cast<size_t>(k)];
            if (j != n && testarCaixasSobrepostas(p, tabela[static_cast<size_t>(j)])) return true;
        }
        return false;
    }

private:
    std::vector<int32_t> numeros_;  // ascending
    std::optional<ContencaoNoConjunto> contencao_;
    // The pairs the whole test decides are decided once.
    MemoriaContencao memoriaContencao_;
};

std::string nomeNaCadeia(int32_t n) { return palavraChave(kw::ELEM_PF) + std::to_string(n); }

// Sorts the listed profiles; those left out are named in `naoCortados` with
// their reason, and those among them that are parts (off the sheet, or no
// kerf path round them) listed in `deixados` as well.
void reunirContornos(const PedidoCadeia& r, PerfisNaoCortados& naoCortados, std::vector<int32_t>& deixados,
                     ContornosDaCadeia& k, VizinhosDaCadeia& vizinhos) {
    auto& tabela = documentoAtual.tabelaPerfis;
    LugarNaChapa chapa;
    PerfisQueContem continentes;
    for (int32_t n : r.lista) {
        verificarInterrupcao();
        if (n < 1 || n > documentoAtual.maiorNumeroPerfil || static_cast<size_t>(n) >= tabela.size()) continue;
        Perfil& p = tabela[static_cast<size_t>(n)];
        if (p.nome == "BLANK") continue;
        // A listed profile with no elements is named and the chain goes on,
        // as a cut leaves it.
        if (p.elementosAtivos < 1) {
            naoCortados.acrescentar(nomeNaCadeia(n), MotivoNaoCortado::semElementos);
            continue;
        }
        if (const auto motivo = chapa.motivo(p)) {
            if (naoCortados.acrescentar(nomeNaCadeia(n), *motivo)) deixados.push_back(n);
            continue;
        }
        if (continentes.interno(n, p)) {
            if (std::find(k.internos.begin(), k.internos.end(), n) == k.internos.end()) k.internos.push_back(n);
            continue;
        }
        if (std::find(k.origemContorno.begin(), k.origemContorno.end(), n) != k.origemContorno.end()) continue;
        // The chain walks one loop of each part's kerf path, the widest: a
        // kerf wider than a neck of the outline parts the path, and the other
        // loops are cut on their own before the chain. A part the kerf leaves
        // no path round is left out of the chain and named with the others
        // not cut; the chain goes on without it.
        std::vector<Perfil> lacos;
        if (calcularLacosParalelos(p, r.deslocamento, lacos, true) || lacos.empty()) {
            if (naoCortados.acrescentar(nomeNaCadeia(n), MotivoNaoCortado::semPercurso)) deixados.push_back(n);
            continue;
        }
        // Every loop of the path keeps half the kerf from every other
        // outline: one that comes nearer leaves its part out (and what goes
        // with it), once the holes are measured too. A part of pieces whose
        // ends miss each other has the steps of its path closed first, as
        // the chain will run it, and keeps half the kerf from its own pieces
        // as drawn as well, or is left out as one the kerf leaves no path
        // round, as a single cut leaves it.
        const bool longe = percursoLongeDasPecas(n, p, lacos, r.deslocamento);
        int32_t vizinho = 0;
        for (size_t i = 0; i < lacos.size() && vizinho == 0; ++i) vizinho = vizinhos.perto(lacos[i], n);
        if (vizinho == 0 && !longe) {
            if (naoCortados.acrescentar(nomeNaCadeia(n), MotivoNaoCortado::semPercurso)) deixados.push_back(n);
            continue;
        }
        size_t principal = 0;
        for (size_t i = 1; i < lacos.size(); ++i)
            if (std::fabs(calcularAreaPerfil(lacos[i])) > std::fabs(calcularAreaPerfil(lacos[principal]))) principal = i;
        for (size_t i = 0; i < lacos.size(); ++i)
            if (i != principal) k.soltos.push_back({n, std::move(lacos[i])});
        p.marcaTecnologia = 1;
        ContornoCadeia c;
        c.perfil = std::move(lacos[principal]);
        calcularCaixaPerfil(c.perfil);
        marcar(elementosDe(c.perfil), corPecas);
        c.centro = criarPontoXY((c.perfil.xMin + c.perfil.xMax) / 2, (c.perfil.yMin + c.perfil.yMax) / 2);
        montarDescricaoPerfil(c.perfil, static_cast<int32_t>(k.contornos.size()), false);
        for (Elemento& e : c.perfil.elementos) e.definicao.clear();
        k.contornos.push_back(std::move(c));
        k.origemContorno.push_back(n);
        k.vizinhoContorno.push_back(vizinho);
    }
    // A hole of a part left out is not cut either: it is named with it.
    const std::vector<bool> furos = furosDosDeixados(k.internos, deixados);
    std::vector<int32_t> internos;
    for (size_t i = 0; i < k.internos.size(); ++i) {
        if (furos[i]) naoCortados.acrescentar(nomeNaCadeia(k.internos[i]), MotivoNaoCortado::pecaNaoCortada);
        else internos.push_back(k.internos[i]);
    }
    k.internos = std::move(internos);
}

// The first contour, the one nearest the entry point, with the entry and
// its nearest point as the chain's first points; -1 when none has elements.
int32_t comecarCadeia(const Elemento& entrada, std::vector<ContornoCadeia>& contornos, std::vector<Elemento>& pontos,
                      const MedidaCadeia& medida, std::vector<int32_t>& perto) {
    int32_t atual = -1;
    // However far the entry point lies from the contours, the nearest is
    // taken whose way in from it keeps clear of every outline; the others
    // note the outline their way in came near.
    struct Candidato {
        double d;
        size_t c;
        Elemento q;
        int32_t e;
    };
    std::vector<Candidato> candidatos;
    for (size_t c = 0; c < contornos.size(); ++c) {
        if (contornos[c].perfil.elementosAtivos < 1) continue;
        double d = std::numeric_limits<double>::infinity();
        int32_t e = -1;
        const Elemento q = pontoMaisProximo(entrada, contornos[c].perfil, d, e);
        if (e >= 0) candidatos.push_back({d, c, q, e});
    }
    std::stable_sort(candidatos.begin(), candidatos.end(), [](const Candidato& a, const Candidato& b) { return a.d < b.d; });
    Elemento primeiroPonto;
    int32_t primeiroElemento = -1;
    for (const Candidato& k : candidatos) {
        const int32_t vizinho = medida ? medida({trechoReto(entrada, k.q)}) : 0;
        if (vizinho != 0) {
            if (perto[k.c] == 0) perto[k.c] = vizinho;
            continue;
        }
        atual = static_cast<int32_t>(k.c);
        primeiroPonto = k.q;
        primeiroElemento = k.e;
        break;
    }
    if (atual < 0) return atual;
    pontos.push_back(entrada);
    primeiroPonto.definicao = referencia(primeiroElemento, atual);
    pontos.push_back(primeiroPonto);
    contornos[static_cast<size_t>(atual)].usado = true;
    marcar(elementosDe(contornos[static_cast<size_t>(atual)].perfil), corLigado);
    return atual;
}

// The contours' boxes in a balanced tree, each node counting the contours
// below it that are still waiting for the chain (unused and not excluded)
// and those the chain already reaches, so that the rounds that link them ask
// only about the few contours near a point, not about all of them: the
// nearest ones one after another, and those whose box a bridge's box meets.
class ArvoreContornos {
public:
    enum Conjunto { espera = 0, ligados = 1 };

    explicit ArvoreContornos(const std::vector<ContornoCadeia>& contornos) : contornos_(contornos) {
        const size_t n = contornos.size();
        ordem_.resize(n);
        folha_.assign(n, -1);
        for (size_t k = 0; k < n; ++k) ordem_[k] = static_cast<int32_t>(k);
        membro_[espera].assign(n, false);
        membro_[ligados].assign(n, false);
        if (n > 0) construir(0, n, -1);
    }

    void marcar(Conjunto conjunto, size_t k, bool membro) {
        if (membro_[conjunto][k] == membro) return;
        membro_[conjunto][k] = membro;
        for (int32_t no = folha_[k]; no >= 0; no = nos_[static_cast<size_t>(no)].pai)
            nos_[static_cast<size_t>(no)].contagem[conjunto] += membro ? 1 : -1;
    }

    // Hands `visitar(k, d)` the contours of `conjunto` in increasing order of
    // their distance d from (x, y) as `pontoMaisProximo` measures it, equal
    // distances in increasing order of k, until `visitar` answers false.
    template <class Visitar>
    void emOrdemDeDistancia(Conjunto conjunto, const Elemento& ponto, Visitar visitar) const {
        struct Entrada {
            double chave;
            int32_t item;  // -1 for a node
            int32_t no;
            bool operator>(const Entrada& o) const {
                if (chave != o.chave) return chave > o.chave;
                // A node whose bound equals an item's distance may hold an
                // item at that distance with a lower number: nodes first.
                if ((item < 0) != (o.item < 0)) return item >= 0;
                return item > o.item;
            }
        };
        if (nos_.empty() || nos_[0].contagem[conjunto] == 0) return;
        std::priority_queue<Entrada, std::vector<Entrada>, std::greater<>> fila;
        fila.push({limiteInferior(nos_[0], ponto), -1, 0});
        while (!fila.empty()) {
            const Entrada e = fila.top();
            fila.pop();
            if (e.item >= 0) {
                if (!visitar(static_cast<size_t>(e.item), e.chave)) return;
                continue;
            }
            const No& no = nos_[static_cast<size_t>(e.no)];
            if (no.contagem[conjunto] == 0) continue;
            if (no.filhos[0] >= 0) {
                for (int32_t f : no.filhos)
                    if (nos_[static_cast<size_t>(f)].contagem[conjunto] > 0)
                        fila.push({limiteInferior(nos_[static_cast<size_t>(f)], ponto), -1, f});
                continue;
            }
            for (size_t i = no.inicio; i < no.fim; ++i) {
                const size_t k = static_cast<size_t>(ordem_[i]);
                if (!membro_[conjunto][k]) continue;
                double d = std::numeric_limits<double>::infinity();
                int32_t indice = -1;
                pontoMaisProximo(ponto, contornos_[k].perfil, d, indice);
                if (indice < 0) d = std::numeric_limits<double>::infinity();
                fila.push({d, static_cast<int32_t>(k), -1});
            }
        }
    }

    // Calls `visitar(k)` for every contour whose box meets `e`'s box by the
    // strict overlap the crossing test starts with (a superset of those the
    // test may find crossed).
    template <class Visitar>
    void caixasQueEncontram(const Elemento& e, Visitar visitar) const {
        if (nos_.empty()) return;
        std::vector<int32_t> pilha{0};
        while (!pilha.empty()) {
            const No& no = nos_[static_cast<size_t>(pilha.back())];
            pilha.pop_back();
            if (!(e.xMax > no.xMin && e.xMin < no.xMax && e.yMax > no.yMin && e.yMin < no.yMax)) continue;
            if (no.filhos[0] >= 0) {
                pilha.push_back(no.filhos[0]);
                pilha.push_back(no.filhos[1]);
                continue;
            }
            for (size_t i = no.inicio; i < no.fim; ++i) visitar(static_cast<size_t>(ordem_[i]));
        }
    }

private:
    struct No {
        double xMin, yMin, xMax, yMax;
        int32_t pai = -1;
        int32_t filhos[2] = {-1, -1};
        size_t inicio = 0, fim = 0;
        int32_t contagem[2] = {0, 0};
    };
    static constexpr size_t folhaMaxima = 4;
    // The nearest point of a contour is found within its box save for the
    // tolerance of the element tests: the bound is lowered by far more.
    static constexpr double folgaDistancia = 0.05;

    static double limiteInferior(const No& no, const Elemento& p) {
        const double dx = std::max({no.xMin - p.x, 0.0, p.x - no.xMax});
        const double dy = std::max({no.yMin - p.y, 0.0, p.y - no.yMax});
        return std::hypot(dx, dy) - folgaDistancia;
    }

    int32_t construir(size_t inicio, size_t fim, int32_t pai) {
        const int32_t indice = static_cast<int32_t>(nos_.size());
        nos_.push_back({});
        No no;
        no.pai = pai;
        no.inicio = inicio;
        no.fim = fim;
        no.xMin = no.yMin = HUGE_VAL;
        no.xMax = no.yMax = -HUGE_VAL;
        for (size_t i = inicio; i < fim; ++i) {
            const Perfil& p = contornos_[static_cast<size_t>(ordem_[i])].perfil;
            no.xMin = std::min(no.xMin, p.xMin);
            no.yMin = std::min(no.yMin, p.yMin);
            no.xMax = std::max(no.xMax, p.xMax);
            no.yMax = std::max(no.yMax, p.yMax);
        }
        if (fim - inicio <= folhaMaxima) {
            for (size_t i = inicio; i < fim; ++i) folha_[static_cast<size_t>(ordem_[i])] = indice;
        } else {
            // Split at the median of the centres along the longer side.
            const bool emX = no.xMax - no.xMin >= no.yMax - no.yMin;
            const auto centro = [&](int32_t k) {
                const Perfil& p = contornos_[static_cast<size_t>(k)].perfil;
                return emX ? p.xMin + p.xMax : p.yMin + p.yMax;
            };
            const size_t meio = inicio + (fim - inicio) / 2;
            std::nth_element(ordem_.begin() + static_cast<std::ptrdiff_t>(inicio),
                             ordem_.begin() + static_cast<std::ptrdiff_t>(meio),
                             ordem_.begin() + static_cast<std::ptrdiff_t>(fim),
                             [&](int32_t a, int32_t b) { return centro(a) < centro(b); });
            no.filhos[0] = construir(inicio, meio, indice);
            no.filhos[1] = construir(meio, fim, indice);
        }
        nos_[static_cast<size_t>(indice)] = no;
        return indice;
    }

    const std::vector<ContornoCadeia>& contornos_;
    std::vector<No> nos_;
    std::vector<int32_t> ordem_, folha_;
    std::vector<bool> membro_[2];
};

// The contour waiting for the chain nearest the centre of `corrente`; -1
// when none is left.
int32_t candidatoMaisProximo(const ContornoCadeia& corrente, const ArvoreContornos& arvore) {
    int32_t candidato = -1;
    arvore.emOrdemDeDistancia(ArvoreContornos::espera, corrente.centro, [&](size_t c, double d) {
        if (std::isfinite(d)) candidato = static_cast<int32_t>(c);
        return false;
    });
    return candidato;
}

// The nearest points of the used contour `ligacao` and the candidate, each
// with its "(e i, PF c)" text: the ends of the link between them.
void pontasDaLigacao(const std::vector<ContornoCadeia>& contornos, int32_t ligacao, int32_t candidato, Elemento& pa,
                     Elemento& pb) {
    const ContornoCadeia& cand = contornos[static_cast<size_t>(candidato)];
    calcularMenorDistanciaPerfis(contornos[static_cast<size_t>(ligacao)].perfil, cand.perfil, pa, pb);
    double d = 0;
    int32_t ea = -1, eb = -1;
    pa = pontoMaisProximo(pa, contornos[static_cast<size_t>(ligacao)].perfil, d, ea);
    pb = pontoMaisProximo(pb, cand.perfil, d, eb);
    pa.definicao = referencia(ea, ligacao);
    pb.definicao = referencia(eb, candidato);
}

// The used contour nearest the candidate's centre by a straight line that
// crosses no other contour, and whose link (between the nearest points of
// the two, `pa` and `pb`) keeps clear of every outline by `medida`; -1 when
// none is left. The outline the last link passed over came near is noted
// in `perto`.
int32_t contornoDeLigacao(int32_t candidato, const std::vector<ContornoCadeia>& contornos,
                          const ArvoreContornos& arvore, const MedidaCadeia& medida, int32_t& perto, Elemento& pa,
                          Elemento& pb) {
    const ContornoCadeia& cand = contornos[static_cast<size_t>(candidato)];
    int32_t ligacao = -1;
    arvore.emOrdemDeDistancia(ArvoreContornos::ligados, cand.centro, [&](size_t u, double) {
        double d = std::numeric_limits<double>::infinity();
        int32_t e = -1;
        const Elemento q = pontoMaisProximo(cand.centro, contornos[u].perfil, d, e);
        if (e < 0 || !std::isfinite(d)) return false;
        Elemento reta;
        criarRetaPorDoisPontos(cand.centro, q, reta);
        calcularCaixaElemento(reta);
        bool cruza = false;
        arvore.caixasQueEncontram(reta, [&](size_t o) {
            if (cruza || o == u || o == static_cast<size_t>(candidato)) return;
            int32_t indice = 0;
            cruza = testarElementoCruzaPeca(reta, contornos[o].perfil, indice);
        });
        if (cruza) return true;
        pontasDaLigacao(contornos, static_cast<int32_t>(u), candidato, pa, pb);
        if (medida)
            if (const int32_t vizinho = medida({trechoReto(pa, pb)}); vizinho != 0) {
                perto = vizinho;
                return true;
            }
        ligacao = static_cast<int32_t>(u);
        return false;
    });
    return ligacao;
}

}  // namespace

// Further contours, each linked to the chain by a straight line that
// crosses no other contour; the two nearest points of each link join the
// chain's points. Each round takes the contour waiting nearest the last one
// linked: linked to the nearest contour of the chain it can reach, or, when
// a contour lies across every way, excluded until the next link. Every
// round links one contour or excludes one more, so the rounds are bounded
// by the square of the count.
void ligarContornosSeguintes(std::vector<ContornoCadeia>& contornos, std::vector<Elemento>& pontos, int32_t atual,
                             const MedidaCadeia& medida, std::vector<int32_t>* perto) {
    ArvoreContornos arvore(contornos);
    for (size_t c = 0; c < contornos.size(); ++c) {
        if (contornos[c].usado) arvore.marcar(ArvoreContornos::ligados, c, true);
        else if (contornos[c].perfil.elementosAtivos > 0) arvore.marcar(ArvoreContornos::espera, c, true);
    }
    std::vector<size_t> exclusao;
    const size_t limite = (contornos.size() + 1) * (contornos.size() + 1);
    for (size_t rodada = 0; rodada < limite; ++rodada) {
        verificarInterrupcao();
        const int32_t candidato = candidatoMaisProximo(contornos[static_cast<size_t>(atual)], arvore);
        if (candidato < 0) break;
        Elemento pa, pb;
        int32_t vizinho = 0;
        const int32_t ligacao = contornoDeLigacao(candidato, contornos, arvore, medida, vizinho, pa, pb);
        if (vizinho != 0 && perto && static_cast<size_t>(candidato) < perto->size())
            (*perto)[static_cast<size_t>(candidato)] = vizinho;
        if (ligacao < 0) {
            exclusao.push_back(static_cast<size_t>(candidato));
            arvore.marcar(ArvoreContornos::espera, static_cast<size_t>(candidato), false);
            continue;
        }
        // A link made lets the excluded contours try again.
        for (size_t c : exclusao) arvore.marcar(ArvoreContornos::espera, c, true);
        exclusao.clear();
        const ContornoCadeia& cand = contornos[static_cast<size_t>(candidato)];
        pontos.push_back(pa);
        pontos.push_back(pb);
        contornos[static_cast<size_t>(candidato)].usado = true;
        arvore.marcar(ArvoreContornos::espera, static_cast<size_t>(candidato), false);
        arvore.marcar(ArvoreContornos::ligados, static_cast<size_t>(candidato), true);
        marcar(elementosDe(cand.perfil), corLigado);
        atual = candidato;
        iniciarProgresso(0);
    }
}

namespace {

// Each element lists the chain points on it. The lists are made aside and
// stored once each, so that many points on one element do not copy its
// growing list at every point.
void anotarPontosNosElementos(std::vector<ContornoCadeia>& contornos, const std::vector<Elemento>& pontos) {
    std::map<std::pair<size_t, size_t>, std::string> listas;
    for (size_t k = 0; k < pontos.size(); ++k) {
        int32_t e = -1, c = -1;
        lerReferenciaPerfilElemento(pontos[k].definicao, e, c);
        if (c < 0 || static_cast<size_t>(c) >= contornos.size() || e < 0 ||
            e >= contornos[static_cast<size_t>(c)].perfil.elementosAtivos)
            continue;
        const auto [lista, nova] = listas.try_emplace({static_cast<size_t>(c), static_cast<size_t>(e)});
        std::string& t = lista->second;
        if (nova) t = contornos[static_cast<size_t>(c)].perfil.elementos[static_cast<size_t>(e)].definicao.str();
        t += (t.empty() ? "" : ",") + std::to_string(k);
    }
    for (const auto& [onde, t] : listas) contornos[onde.first].perfil.elementos[onde.second].definicao = t;
}

// Whether each hole is held by an odd number of the closed outlines of the
// drawing (`contornos`, listed or not): a hole, cut clockwise so that its
// kerf lies inside it; held by an even number (a part the statement lists
// lying in the hole of a plate it does not) it is cut the other way, its
// kerf outside it.
std::vector<bool> furosImpares(const std::vector<int32_t>& internos, const std::vector<int32_t>& contornos) {
    std::vector<int32_t> dono, quantos;
    contornosEnvolventes(contornos, dono, quantos);
    std::vector<std::pair<int32_t, int32_t>> envolventes;  // outline, how many hold it
    for (size_t k = 0; k < contornos.size(); ++k) envolventes.emplace_back(contornos[k], quantos[k]);
    std::sort(envolventes.begin(), envolventes.end());
    std::vector<bool> impares;
    for (int32_t n : internos) {
        const auto par = std::lower_bound(envolventes.begin(), envolventes.end(), std::pair{n, INT32_MIN});
        impares.push_back(par == envolventes.end() || par->first != n || par->second % 2 == 1);
    }
    return impares;
}

// The hole turned the way `impar` asks.
void virarFuro(Perfil& p, bool impar) {
    const double area = calcularAreaPerfil(p);
    if ((area > 0 && impar) || (area <= 0 && !impar)) inverterSentidoPerfil(p);
}

// Holes: each turned the way the outlines round it ask (`furosImpares`),
// contained ones first.
std::vector<int32_t> orientarFuros(const std::vector<int32_t>& internos, const std::vector<int32_t>& contornos) {
    auto& tabela = documentoAtual.tabelaPerfis;
    const std::vector<bool> impares = furosImpares(internos, contornos);
    std::vector<int32_t> furos;
    for (size_t i = 0; i < internos.size(); ++i) {
        virarFuro(tabela[static_cast<size_t>(internos[i])], impares[i]);
        furos.push_back(internos[i]);
    }
    ordenarListaCadeia(furos);
    return furos;
}

// The holes are turned clockwise (their islands counter-clockwise), so the
// right side of each lies in the scrap: the hole cut carries that side,
// whether the statement named it or not, and its kerf never eats into the
// part. False when the cut failed (it has reported why).
bool cortarFuros(const std::vector<int32_t>& furos, const std::vector<Sufixo>& sufixo, PerfisNaoCortados& naoCortados) {
    // A hole the kerf leaves no path round (narrower than the kerf) is named
    // with the profiles not cut and left out, as the hole cut would leave
    // it: the other holes and the chain are cut. The kerf is the one that
    // cut puts on the right of the turned holes.
    double kerf = 0;
    for (const Sufixo& a : sufixo)
        if (a.nome == obterPalavraTecnologia(kwt::CORTE_OFFSET) && kerf == 0)
            kerf = (std::fabs(a.valor) < valorAusente ? a.valor : 0) * parametrosSistema.fatorUnidade;
    std::vector<int32_t> cortados;
    std::vector<Perfil> lacos;
    for (int32_t n : furos) {
        if (kerf != 0 && calcularLacosParalelos(documentoAtual.tabelaPerfis[static_cast<size_t>(n)], kerf, lacos, true)) {
            naoCortados.acrescentar(nomeNaCadeia(n), MotivoNaoCortado::semPercurso);
            continue;
        }
        cortados.push_back(n);
    }
    if (cortados.empty()) return true;
    const std::string pf = palavraChave(kw::ELEM_PF), direita = obterPalavraTecnologia(kwt::CORTE_DIR);
    ArgumentosCL instrucao = instrucaoGerada(kwt::CORTE, 1);
    std::string texto = obterPalavraTecnologia(kwt::CORTE) + "1";
    for (int32_t n : cortados) {
        acrescentarArgumentoTecnologia(instrucao, pf, n, pf + std::to_string(n));
        texto += ", " + pf + std::to_string(n);
    }
    for (const Sufixo& a : sufixo) {
        acrescentarArgumentoTecnologia(instrucao, a.nome, a.valor, a.texto);
        texto += ", " + a.texto;
    }
    acrescentarArgumentoTecnologia(instrucao, direita, valorAusente, direita);
    acrescentarArgumentoTecnologia(instrucao, obterPalavraTecnologia(kwt::NOT), valorAusente, obterPalavraTecnologia(kwt::NOT));
    texto += ", " + direita + ", " + obterPalavraTecnologia(kwt::NOT);
    return executarCorteGerado(texto, instrucao) == 0;
}

// The chain profile `m` is cut as drawn: its own bridges already keep the
// parts apart and its entry point is its first element, so the literal
// "CCUT" (the same in every language) asks the cut for no entry of its own.
// In English it is the chain word too, which the executor takes as a plain
// cut while this statement runs. The chain profile is emptied afterwards.
CodigoMensagem cortarCadeia(int32_t m) {
    const std::string pf = palavraChave(kw::ELEM_PF), direita = obterPalavraTecnologia(kwt::CORTE_DIR);
    const std::string corte = obterPalavraTecnologia(kwt::CORTE) + "1";
    ArgumentosCL instrucao = instrucaoGerada(kwt::CORTE, 1);
    acrescentarArgumentoTecnologia(instrucao, pf, m, pf + std::to_string(m));
    acrescentarArgumentoTecnologia(instrucao, direita, valorAusente, direita);
    acrescentarArgumentoTecnologia(instrucao, "CCUT", valorAusente, "CCUT");
    const CodigoMensagem resultado = executarCorteGerado(corte + " = " + pf + std::to_string(m) + ", " + direita + ", CCUT", instrucao);
    // Deleted as any profile is, so that no tree node outlives it.
    cancelarPerfil(m);
    return resultado;
}

// Parts out of the chain, as `fora` marks them (one per contour): their
// contours, loops and marks go, and their holes with them, named.
void tirarDaCadeia(ContornosDaCadeia& k, const std::vector<bool>& fora, PerfisNaoCortados& naoCortados) {
    if (std::find(fora.begin(), fora.end(), true) == fora.end()) return;
    auto& tabela = documentoAtual.tabelaPerfis;
    ContornosDaCadeia resto;
    std::vector<int32_t> deixados;
    for (size_t c = 0; c < k.contornos.size(); ++c) {
        const int32_t n = k.origemContorno[c];
        if (fora[c]) {
            tabela[static_cast<size_t>(n)].marcaTecnologia = 0;
            deixados.push_back(n);
            continue;
        }
        resto.contornos.push_back(std::move(k.contornos[c]));
        resto.origemContorno.push_back(n);
        resto.vizinhoContorno.push_back(k.vizinhoContorno[c]);
    }
    // The element names of each contour carry its place in the list.
    for (size_t c = 0; c < resto.contornos.size(); ++c) {
        ContornoCadeia& contorno = resto.contornos[c];
        std::vector<std::string> definicoes;
        for (const Elemento& e : contorno.perfil.elementos) definicoes.push_back(e.definicao.str());
        montarDescricaoPerfil(contorno.perfil, static_cast<int32_t>(c), false);
        for (size_t i = 0; i < definicoes.size(); ++i) contorno.perfil.elementos[i].definicao = definicoes[i];
    }
    std::vector<int32_t> ordenados = deixados;
    std::sort(ordenados.begin(), ordenados.end());
    for (LacoSolto& l : k.soltos)
        if (!std::binary_search(ordenados.begin(), ordenados.end(), l.perfil)) resto.soltos.push_back(std::move(l));
    const std::vector<bool> furos = furosDosDeixados(k.internos, deixados);
    for (size_t i = 0; i < k.internos.size(); ++i) {
        if (furos[i]) naoCortados.acrescentar(nomeNaCadeia(k.internos[i]), MotivoNaoCortado::pecaNaoCortada);
        else resto.internos.push_back(k.internos[i]);
    }
    k = std::move(resto);
}

// The parts whose path comes nearer than half the kerf to another outline,
// and the holes whose cut's path (`kerf` inside them) does, are left out of
// the chain with what goes with them: a part with such a hole, or with a
// hole the import left out, and the other holes of a part left out; each
// named with its reason.
void deixarProximos(ContornosDaCadeia& k, VizinhosDaCadeia& vizinhos, double kerf, PerfisNaoCortados& naoCortados) {
    std::vector<PerfilMedido> medidos;
    bool algum = !vizinhos.deixados().empty();
    for (size_t c = 0; c < k.contornos.size(); ++c) {
        medidos.push_back({k.origemContorno[c], nomeNaCadeia(k.origemContorno[c]), k.vizinhoContorno[c]});
        algum = algum || k.vizinhoContorno[c] != 0;
    }
    // Each hole measured on a copy turned as its cut will turn it: the
    // drawing is turned only once the chain is made.
    std::vector<Perfil> lacos;
    const std::vector<bool> impares = furosImpares(k.internos, vizinhos.numeros());
    for (size_t f = 0; f < k.internos.size(); ++f) {
        const int32_t n = k.internos[f];
        int32_t vizinho = 0;
        Perfil furo = documentoAtual.tabelaPerfis[static_cast<size_t>(n)];
        virarFuro(furo, impares[f]);
        if (kerf != 0 && !calcularLacosParalelos(furo, kerf, lacos, true)) {
            const bool longe = percursoLongeDasPecas(n, furo, lacos, kerf);
            for (size_t i = 0; i < lacos.size() && vizinho == 0; ++i) vizinho = vizinhos.perto(lacos[i], n);
            // A hole whose path comes nearer its own pieces than half the
            // kerf is named as one the kerf leaves no path round; marked as
            // near (itself), it takes its part along as a hole too near
            // another outline does, its reason kept.
            if (vizinho == 0 && !longe && naoCortados.acrescentar(nomeNaCadeia(n), MotivoNaoCortado::semPercurso))
                vizinho = n;
        }
        medidos.push_back({n, nomeNaCadeia(n), vizinho});
        algum = algum || vizinho != 0;
    }
    if (!algum) return;
    std::vector<bool> deixar;
    deixarPerfisProximos(medidos, vizinhos.deixados(), naoCortados, deixar);
    const size_t partes = k.contornos.size();
    std::vector<int32_t> internos;
    for (size_t i = 0; i < k.internos.size(); ++i)
        if (!deixar[partes + i]) internos.push_back(k.internos[i]);
    k.internos = std::move(internos);
    tirarDaCadeia(k, std::vector<bool>(deixar.begin(), deixar.begin() + static_cast<std::ptrdiff_t>(partes)), naoCortados);
}

// The kerf the holes' cut runs with (the offset the statement hands it), or
// the chain's own when it hands none.
double kerfDosFuros(const PedidoCadeia& pedido) {
    for (const Sufixo& a : pedido.sufixo)
        if (a.nome == obterPalavraTecnologia(kwt::CORTE_OFFSET) && std::fabs(a.valor) < valorAusente && a.valor != 0)
            return a.valor * parametrosSistema.fatorUnidade;
    return pedido.deslocamento;
}

// The chain walked through the contours of `k`, every link and bridge
// keeping clear of the outlines: a part whose link or bridge cannot is left
// out and named with the outline its way came near (or, when no way to it
// was free, as having no link), and the chain is made again without it.
// The first contour; -1 when none is left.
int32_t encadear(ContornosDaCadeia& k, const PedidoCadeia& pedido, VizinhosDaCadeia& vizinhos,
                 PerfisNaoCortados& naoCortados, Perfil& cadeia) {
    const MedidaCadeia medida = [&vizinhos](const std::vector<Elemento>& e) { return vizinhos.perto(e, 0); };
    for (;;) {
        // The walk splits the contours and stretches their ends: it works
        // on a copy, so that a walk made again starts from them whole.
        std::vector<ContornoCadeia> contornos = k.contornos;
        std::vector<Elemento> pontos;
        std::vector<int32_t> pertoLigacao(contornos.size()), pertoPonte(contornos.size());
        cadeia = Perfil{};
        const int32_t atual = comecarCadeia(pedido.entrada, contornos, pontos, medida, pertoLigacao);
        if (atual >= 0) {
            ligarContornosSeguintes(contornos, pontos, atual, medida, &pertoLigacao);
            anotarPontosNosElementos(contornos, pontos);
            montarCadeiasDeCorte(contornos, pontos);
            ligarContornosEmCadeia(cadeia, contornos, pontos, 0, pedido.parametro, medida, &pertoPonte);
        }
        std::vector<bool> fora(contornos.size(), false);
        bool refazer = false;
        for (size_t c = 0; c < contornos.size(); ++c) {
            const std::string nome = nomeNaCadeia(k.origemContorno[c]);
            if (contornos[c].usado && pertoPonte[c] != 0) {
                naoCortados.acrescentar(nome, MotivoNaoCortado::pertoDeOutro, vizinhos.nome(pertoPonte[c]));
                fora[c] = refazer = true;
            } else if (!contornos[c].usado) {
                if (pertoLigacao[c] != 0)
                    naoCortados.acrescentar(nome, MotivoNaoCortado::pertoDeOutro, vizinhos.nome(pertoLigacao[c]));
                else
                    naoCortados.acrescentar(nome, MotivoNaoCortado::semLigacao);
                fora[c] = true;
            }
        }
        tirarDaCadeia(k, fora, naoCortados);
        if (!refazer) return k.contornos.empty() ? -1 : atual;
    }
}

}  // namespace

void gerarPerfisDeCadeia(const ArgumentosCL& argumentos) {
    const std::string linha = linhaCorrente.linhaAtual.texto;
    PedidoCadeia pedido;
    if (!lerPedidoCadeia(argumentos, linha, pedido)) return;
    ProgressoCadeia progresso(static_cast<int32_t>(pedido.lista.size()));
    // A listed part outside the sheet, or that the kerf leaves no path
    // round, is left out of the chain and named once, whatever way the
    // statement ends.
    // What the cuts it runs leave out, or cut without their lead or their
    // stored entry, is said in the same box.
    struct NaoCortados {
        AvisosDaCadeia avisos;
        PerfisNaoCortados& perfis = avisos.naoCortados;
        NomesUnicos& semLead = avisos.semLead;
        AvisosDaCadeia* antes = avisosDaCadeia();
        NaoCortados() { avisosDaCadeia() = &avisos; }
        ~NaoCortados() {
            avisosDaCadeia() = antes;
            perfis.mostrar({{354, &avisos.entradasRecusadas}, {355, &semLead}, {357, &avisos.semLacoCanto}});
        }
        NaoCortados(const NaoCortados&) = delete;
        NaoCortados& operator=(const NaoCortados&) = delete;
    } naoCortados;
    // Every move of the chain keeps half the kerf from every outline it does
    // not cut: the parts' paths, their holes' and loose loops' cuts with
    // their leads, the links between the parts and the way in.
    VizinhosDaCadeia vizinhos(std::fabs(pedido.deslocamento));

    ContornosDaCadeia k;
    std::vector<int32_t> deixados;
    reunirContornos(pedido, naoCortados.perfis, deixados, k, vizinhos);
    deixarProximos(k, vizinhos, kerfDosFuros(pedido), naoCortados.perfis);
    Perfil cadeia;
    const int32_t atual = encadear(k, pedido, vizinhos, naoCortados.perfis, cadeia);
    // Nothing to chain is not a success: the statement names what it left.
    if (atual < 0) {
        if (pedido.lista.empty()) {
            mostrarErroTecnologia(47, linha, "");
            return;
        }
        // Those left out with their reasons, then the others listed (holes
        // of parts the statement does not name).
        NomesUnicos outros;
        for (int32_t n : pedido.lista)
            if (!naoCortados.perfis.contem(nomeNaCadeia(n))) outros.acrescentar(nomeNaCadeia(n));
        std::string texto = naoCortados.perfis.texto();
        if (!outros.vazia()) texto += (texto.empty() ? "" : "\n") + juntarNomesPerfis(outros.nomes());
        mostrarErroTecnologia(353, linha, texto);
        return;
    }

    auto& tabela = documentoAtual.tabelaPerfis;
    for (int32_t n : k.origemContorno) tabela[static_cast<size_t>(n)].marcaTecnologia = 1;
    removerElementosNulos(cadeia);
    const int32_t m = guardarPerfil(obterPrimeiroIndiceLivre(tipoPerfil), cadeia, "CCONT");
    if (m < 1) {
        mostrarErroTecnologia(8, linha, "");
        return;
    }

    // The holes, then the loops cut on their own, then the chain. A cut that
    // failed has reported why; the chain statement fails with it (the chain
    // profile stays stored) rather than cut parts whose holes were left.
    if (!cortarFuros(orientarFuros(k.internos, vizinhos.numeros()), pedido.sufixo, naoCortados.perfis) ||
        !cortarLacosSoltos(k.soltos, pedido.sufixo, pedido.deslocamento, linha, naoCortados.semLead,
                           [&vizinhos](int32_t n) { vizinhos.entrarPerfil(n); })) {
        estadoErroTecnologia.erroTecnologia = 1;
        return;
    }
    if (cortarCadeia(m) != 0) estadoErroTecnologia.erroTecnologia = 1;
}

// The contour cut of a profile: the statement naming profiles with its
// technology repetition, profile list and alternating passes; per contour the
// element range prepared in PRF3 (lead points, chosen elements, direction),
// its kerf offset, and the reference, approach, cut and exit statements.
#include "statements/technology/contorno_cl.h"

#include <utility>
#include <algorithm>
#include <optional>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "kernel/geometry/formatacao.h"
#include "kernel/geometry/elementos.h"
#include "kernel/nucleo/nucleo_construcoes.h"
#include "kernel/nucleo/nucleo_intersecoes.h"
#include "language/interpretador.h"
#include "language/interrupcao.h"
#include "language/parametros.h"
#include "language/sistema.h"
#include "model/parametros_sistema.h"
#include "platform/arquivos_numerados.h"
#include "statements/technology/arquivos_trabalho.h"
#include "statements/technology/deslocamento_contorno.h"
#include "statements/technology/esvaziamento.h"
#include "statements/technology/estado_cl.h"
#include "statements/technology/executor_tecnologia.h"
#include "statements/technology/interpretador_cl.h"
#include "statements/technology/mensagens_tecnologia.h"
#include "vocabulary/palavras_tecnologia.h"
#include "model/documento.h"
#include "texts/erros.h"
#include "texts/codigo_mensagem.h"

namespace {

constexpr double ausente = 999999;


// A move of the cut built in code: MOVTRA or MOVRAP, its feed word when it
// carries a mark (9999 the approach, 8888 the exit), and the end point. One
// table serves every move: each is run before the next is built, and running
// a move builds none.
ArgumentosCL& movimento(kwt::Celula palavra, double marca, double x, double y) {
    thread_local ArgumentosCL m;
    const double xEscrito = coordenadaEscritaCL(x), yEscrito = coordenadaEscritaCL(y);
    if (marca != ausente)
        instrucaoGerada(m, palavra, ausente, {{vistaPalavraTecnologia(kwt::FERR_AV), marca}, {"X", xEscrito}, {"Y", yEscrito}});
    else
        instrucaoGerada(m, palavra, ausente, {{"X", xEscrito}, {"Y", yEscrito}});
    return m;
}

// A statement built in code as the language writes it, for the log: each
// argument's name and value (nine decimals), comma-separated.
std::string textoGerado(const ArgumentosCL& argumentos) {
    std::string texto;
    for (int32_t i = 1; i <= argumentos.num; ++i) {
        if (i > 1) texto += ",";
        texto += argumentos.nomes[static_cast<size_t>(i)];
        const double v = argumentos.valores[static_cast<size_t>(i)];
        if (std::fabs(v) != ausente) texto += formatarNumero(v, "...9..");
    }
    return texto;
}

void executarGerada(ArgumentosCL& argumentos) {
    executarInstrucaoGerada(argumentos, [&argumentos] { return textoGerado(argumentos); });
}

// retirarValorTecnologia, asked only of a statement that names the option:
// a contour's statement is asked for many options and names few of them,
// and an absent one changes nothing.
bool retirar(ArgumentosCL& argumentos, kwt::Celula celula, double& valor) {
    const std::string_view palavra = vistaPalavraTecnologia(celula);
    return !palavra.empty() && temArgumentoNomeado(argumentos, palavra) &&
           retirarValorTecnologia(argumentos, celula, valor);
}

// An option read and taken out of the statement; `valor` keeps its default
// when the option is absent.
bool lerOpcao(ArgumentosCL& argumentos, kwt::Celula celula, double& valor) {
    double v = ausente;
    if (!retirar(argumentos, celula, v)) return false;
    valor = v;
    return true;
}

bool pontoDoNumero(double valor, double& x, double& y) {
    const double n = std::round(valor);
    const auto& pontos = documentoAtual.tabelaPontos;
    if (n < 1 || n > maximosElementos[1] || n >= static_cast<double>(pontos.size())) return false;
    const Elemento& p = pontos[static_cast<size_t>(n)];
    if (p.tipo == 0) return false;
    x = p.x;
    y = p.y;
    return true;
}

void fazerPontoDeEntrada(RegistroElementoPRF3& r, const RegistroElementoPRF3& modelo, double x, double y) {
    r = RegistroElementoPRF3{};
    for (ElementoArquivo e : {elementoSuperior(r), elementoInferior(r)}) {
        e.tipo = 1;
        e.numero = 0;
        e.p[0] = e.ini[0] = e.fim[0] = x;
        e.p[1] = e.ini[1] = e.fim[1] = y;
    }
    r.flags = modelo.flags;
    r.zTopo = modelo.zTopo;
    r.zBase = modelo.zBase;
    r.marcaEntrada = 'P';
}

// The element turned into the line from (xa, ya) to (xb, yb); false when the
// two points coincide.
bool fazerReta(ElementoArquivo e, double xa, double ya, double xb, double yb) {
    double s = 0, c = 0, d = 0;
    CodigoMensagem codigo;
    if (calcularRetaTangenteCoord(xa, ya, 0, xb, yb, 0, s, c, d, codigo) == 0) return false;
    e.tipo = 2;
    e.p[0] = s, e.p[1] = c, e.p[2] = d;
    e.ini[0] = xa, e.ini[1] = ya, e.fim[0] = xb, e.fim[1] = yb;
    calcularLadoCompensacao(e);
    return true;
}

void zerarNumeros(RegistroElementoPRF3& r) {
    if (r.tipoA > 1) r.numeroA = r.numeroB = 0;
}

struct Contorno {
    int32_t primeiro = 0, ultimo = 0;  // the profile's own range
    double sentido = 1;
    bool entrada = false, saida = false;
    double xEntrada = ausente, yEntrada = ausente, xSaida = ausente, ySaida = ausente;
    int32_t numeroInstrucao = 0;
    // The profile's first and last records as read to check the profile
    // (null once the range is another's, a pocket path's).
    const RegistroElementoPRF3* cabeca = nullptr;
    const RegistroElementoPRF3* fim = nullptr;
};

bool gravar(const RegistroElementoPRF3& r) {
    if (!gravarRegistroPRF3(arquivoPRF3, estadoCorte.registroAtualPRF3, r)) return false;
    ++estadoCorte.registroAtualPRF3;
    return true;
}

// Copies the elements the cut uses after the last range, with the lead line
// before and after; every record read is checked against the file. `faixa`
// gets the records as written, so that the next step need not read them back.
bool montarFaixa(const Contorno& c, std::vector<RegistroElementoPRF3>& faixa) {
    estadoCorte.registroAtualPRF3 = estadoCorte.proximoRegistroPRF3;
    estadoCorte.primeiroRegistroContorno = estadoCorte.registroAtualPRF3;
    faixa.clear();
    // The profile's first and last records are not read a second time: the
    // range writes after the last one, never over them, and while the file
    // has not failed it would give them back as read.
    const auto ler = [&c](int32_t r, RegistroElementoPRF3& e) {
        const RegistroElementoPRF3* lido = r == c.primeiro ? c.cabeca : r == c.ultimo ? c.fim : nullptr;
        if (lido == nullptr || !plataforma::arquivoNumeradoSemFalha(arquivoPRF3)) return lerRegistroPRF3(arquivoPRF3, r, e);
        e = *lido;
        return true;
    };
    const auto gravar = [&faixa](const RegistroElementoPRF3& r) {
        if (!::gravar(r)) return false;
        faixa.push_back(r);
        return true;
    };
    RegistroElementoPRF3 trabalho;
    if (!ler(estadoCorte.registroInicioCorte, trabalho)) return false;
    const RegistroElementoPRF3 inicio = trabalho;
    zerarNumeros(trabalho);
    if (c.entrada) {
        RegistroElementoPRF3 ponto;
        fazerPontoDeEntrada(ponto, trabalho, c.xEntrada, c.yEntrada);
        RegistroElementoPRF3 linha = trabalho;
        const double xa = trabalho.inicioA[0], ya = trabalho.inicioA[1];
        const double xb = trabalho.inicioB[0], yb = trabalho.inicioB[1];
        if (fazerReta(elementoSuperior(linha), c.xEntrada, c.yEntrada, xa, ya)) {
            if (!fazerReta(elementoInferior(linha), c.xEntrada, c.yEntrada, xb, yb)) linha.tipoB = 2;
            linha.marcaEntrada = 'P';
            std::memset(linha.texto55, 0, sizeof linha.texto55);
            if (!gravar(ponto) || !gravar(linha)) return false;
        }
    }
    if (estadoCorte.registroInicioCorte < estadoCorte.registroFimCorte || c.sentido < 0) {
        trabalho = inicio;
        std::memset(trabalho.texto55, ' ', sizeof trabalho.texto55);
        const std::string numero = std::to_string(c.numeroInstrucao);
        std::memcpy(trabalho.texto55, numero.data(), std::min(numero.size(), sizeof trabalho.texto55));
        if (!gravar(trabalho)) return false;
    }
    for (int32_t r = estadoCorte.registroInicioCorte + 1; r <= estadoCorte.registroFimCorte - 1; ++r) {
        if (!ler(r, trabalho)) return false;
        zerarNumeros(trabalho);
        trabalho.anguloTangencial = 0;
        if (!gravar(trabalho)) return false;
    }
    if (estadoCorte.registroFimCorte != 0 && (estadoCorte.registroInicioCorte < estadoCorte.registroFimCorte || c.sentido > 0)) {
        if (!ler(estadoCorte.registroFimCorte, trabalho)) return false;
        if (!gravar(trabalho)) return false;
    }
    if (c.saida) {
        RegistroElementoPRF3 linha = trabalho;
        const double xa = trabalho.fimA[0], ya = trabalho.fimA[1];
        const double xb = trabalho.fimB[0], yb = trabalho.fimB[1];
        if (fazerReta(elementoSuperior(linha), xa, ya, c.xSaida, c.ySaida)) {
            if (!fazerReta(elementoInferior(linha), xb, yb, c.xSaida, c.ySaida)) linha.tipoB = 2;
            linha.marcaEntrada = 'P';
            std::memset(linha.texto55, 0, sizeof linha.texto55);
            RegistroElementoPRF3 ponto;
            fazerPontoDeEntrada(ponto, trabalho, c.xSaida, c.ySaida);
            if (!gravar(linha) || !gravar(ponto)) return false;
        }
    }
    estadoCorte.ultimoRegistroContorno = estadoCorte.registroAtualPRF3 - 1;
    estadoCorte.proximoRegistroPRF3 = estadoCorte.registroAtualPRF3;
    return true;
}

// A file error was reported where it happened: the statement only fails.
void falharArquivo() {
    estadoErroTecnologia.erroTecnologia = estadoErroTecnologia.subCodigoErroTecnologia = 1;
    interpretador.comandoAtual.clear();
}

void falhar(CodigoMensagem mensagem);

// The element's slot cut at distance d from its start (for an arc along its
// sweep): `primeira` keeps the part before, `resto` the part after. False
// when d lies outside the element.
bool dividirElemento(ElementoArquivo primeira, ElementoArquivo resto, double distancia) {
    double comprimento = 0;
    if (primeira.tipo == 3) comprimento = std::fabs((primeira.p[4] - primeira.p[3]) * primeira.p[2]);
    else comprimento = std::hypot(primeira.fim[0] - primeira.ini[0], primeira.fim[1] - primeira.ini[1]);
    const double d = distancia >= 0 ? distancia : comprimento + distancia;
    if (d < 0 || d > comprimento) return false;
    const double t = comprimento > 0 ? d / comprimento : 0;
    double x = 0, y = 0;
    if (primeira.tipo == 3) {
        const double a = primeira.p[3] + t * (primeira.p[4] - primeira.p[3]);
        x = primeira.p[0] + std::fabs(primeira.p[2]) * std::cos(a);
        y = primeira.p[1] + std::fabs(primeira.p[2]) * std::sin(a);
        primeira.p[4] = a;
        resto.p[3] = a;
    } else {
        x = primeira.ini[0] + t * (primeira.fim[0] - primeira.ini[0]);
        y = primeira.ini[1] + t * (primeira.fim[1] - primeira.ini[1]);
    }
    primeira.fim[0] = resto.ini[0] = x;
    primeira.fim[1] = resto.ini[1] = y;
    return true;
}

// The prepared range copied once more with the element at `posicao` (counted
// from 1) split at the stop distance; the first part carries the stop mark
// (its element numbers complemented) on a single pass. False after message
// 83 or a file error.
bool inserirParadaContinua(int32_t posicao, double distancia) {
    const int32_t inicio = estadoCorte.proximoRegistroPRF3;
    estadoCorte.registroAtualPRF3 = estadoCorte.proximoRegistroPRF3;
    for (int32_t r = estadoCorte.primeiroRegistroContorno; r <= estadoCorte.ultimoRegistroContorno; ++r) {
        RegistroElementoPRF3 e;
        if (!lerRegistroPRF3(arquivoPRF3, r, e)) {
            falharArquivo();
            return false;
        }
        zerarNumeros(e);
        if (e.tipoA == 3) normalizarAngulosCoord(e.geometriaA[2], e.geometriaA[3], e.geometriaA[4]);
        if (e.tipoB == 3) normalizarAngulosCoord(e.geometriaB[2], e.geometriaB[3], e.geometriaB[4]);
        if (r == estadoCorte.primeiroRegistroContorno + posicao - 1) {
            RegistroElementoPRF3 primeira = e;
            if (!dividirElemento(elementoSuperior(primeira), elementoSuperior(e), distancia) ||
                !dividirElemento(elementoInferior(primeira), elementoInferior(e), distancia)) {
                estadoCorte.proximoRegistroPRF3 = estadoCorte.registroAtualPRF3;
                falhar(83);
                return false;
            }
            if (estadoCorte.repeticaoContorno[0] == 0 || estadoCorte.repeticaoContorno[0] == 1) {
                primeira.numeroA = static_cast<int16_t>(~primeira.numeroA);
                primeira.numeroB = static_cast<int16_t>(~primeira.numeroB);
            }
            if (!gravar(primeira)) {
                falharArquivo();
                return false;
            }
        }
        if (!gravar(e)) {
            falharArquivo();
            return false;
        }
    }
    estadoCorte.primeiroRegistroContorno = inicio;
    estadoCorte.ultimoRegistroContorno = estadoCorte.registroAtualPRF3 - 1;
    estadoCorte.proximoRegistroPRF3 = estadoCorte.registroAtualPRF3;
    return true;
}

void falhar(CodigoMensagem mensagem) {
    mostrarErroTecnologia(mensagem, linhaCorrente.linhaAtual.texto, "");
    interpretador.comandoAtual.clear();
}

// Whether entry point p serves an approach move to (x, y): not used yet and
// nearer than 1.0.
bool servePontoEntrada(const Elemento& p, double x, double y) {
    return p.definicao != "#" && std::hypot(p.x - x, p.y - y) < 1.0;
}

// The entry points filed in cells of side 1.0 while one statement generates
// its contours, so that the approach move of each contour reads the points
// round its start, not the whole table (a cut of many parts writes one entry
// back per part). Points added meanwhile are filed at the next question; a
// table that shrank is filed afresh. A point no cell can hold is read every
// time.
class GradePontosEntrada {
public:
    template <class Usar>
    void perto(double x, double y, Usar usar) {
        const Documento& d = documentoAtual;
        const int32_t n = std::min<int32_t>(d.numPontosEntrada(), static_cast<int32_t>(d.pontosEntrada.size()) - 1);
        if (n < lidos_) {
            celulas_.clear();
            longe_.clear();
            lidos_ = 0;
        }
        for (; lidos_ < n; ++lidos_) {
            const int32_t i = lidos_ + 1;
            const Elemento& p = d.pontosEntrada[static_cast<size_t>(i)].ponto;
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;  // never nearer than 1.0
            if (!cabe(p.x, p.y)) {
                longe_.push_back(i);
                continue;
            }
            celulas_[chave(std::floor(p.x), std::floor(p.y))].push_back(i);
        }
        for (const int32_t i : longe_) usar(i);
        if (!cabe(x, y)) {
            for (const auto& [celula, lista] : celulas_)
                for (const int32_t i : lista) usar(i);
            return;
        }
        // A point nearer than 1.0 lies in the cell of (x, y) or one beside it.
        const double cx = std::floor(x), cy = std::floor(y);
        for (double dx = -1; dx <= 1; ++dx)
            for (double dy = -1; dy <= 1; ++dy) {
                const auto achada = celulas_.find(chave(cx + dx, cy + dy));
                if (achada == celulas_.end()) continue;
                for (const int32_t i : achada->second) usar(i);
            }
    }

private:
    static bool cabe(double x, double y) { return std::fabs(x) < 1e15 && std::fabs(y) < 1e15; }
    static uint64_t chave(double cx, double cy) {
        return (static_cast<uint64_t>(static_cast<int64_t>(cx)) * 0x9E3779B97F4A7C15ull) ^
               static_cast<uint64_t>(static_cast<int64_t>(cy));
    }
    std::unordered_map<uint64_t, std::vector<int32_t>> celulas_;
    std::vector<int32_t> longe_;
    int32_t lidos_ = 0;
};

GradePontosEntrada*& gradeAtiva() {
    static GradePontosEntrada* ativa = nullptr;
    return ativa;
}

// The first entry point not used yet within 1.0 of the contour's start (x,
// y) serves its approach move; it and every other entry point as near are
// used up ("#" as their definition), so that none serves a later contour.
bool usarPontoEntrada(double x, double y) {
    Documento& d = documentoAtual;
    bool usado = false;
    auto usar = [&](int32_t i) {
        Elemento& p = d.pontosEntrada[static_cast<size_t>(i)].ponto;
        if (!servePontoEntrada(p, x, y)) return;
        p.definicao = "#";
        usado = true;
    };
    if (GradePontosEntrada* grade = gradeAtiva()) {
        grade->perto(x, y, usar);
        return usado;
    }
    const int32_t n = std::min<int32_t>(d.numPontosEntrada(), static_cast<int32_t>(d.pontosEntrada.size()) - 1);
    for (int32_t i = 1; i <= n; ++i) usar(i);
    return usado;
}

// One contour pass of the statement in `argumentos`.
void gerarCLContorno(ArgumentosCL& argumentos, int32_t inverter, int32_t repeticao, int32_t totalRepeticoes, double pontoInicial[2]) {
    if (estadoCorte.contadorExpansoesCL == 0) return falhar(19);
    if (estadoCorte.codigoProcesso != 5 && estadoCorte.codigoProcesso != 35 && estadoCorte.codigoProcesso != 45 && estadoCorte.codigoProcesso != 65)
        return falhar(18);
    const bool marcacao = argumentos.nomes.size() > 1 && argumentos.nomes[1] == vistaPalavraTecnologia(kwt::MARCA);
    if (marcacao) {
        double v = ausente;
        std::string marca;
        if (lerOpcao(argumentos, kwt::MARCA_OXI, v)) marca = obterPalavraTecnologia(kwt::MARCA_OXI);
        if (lerOpcao(argumentos, kwt::PNEUMA, v)) marca = obterPalavraTecnologia(kwt::PNEUMA);
        if (marca.empty()) return falhar(84);
        // The marking tool is named to the machine by an external word.
        ArgumentosCL externo = instrucaoGerada(kwt::CE);
        acrescentarArgumentoTecnologia(externo, marca, ausente, marca);
        executarGerada(externo);
        if (estadoErroTecnologia.erroTecnologia != 0) return;
    }
    Contorno c;
    c.numeroInstrucao = static_cast<int32_t>(std::lround(
        argumentos.num >= 1 && argumentos.valores[1] != ausente ? argumentos.valores[1] : 0));
    int32_t perfil = 0;
    const std::string_view pf = vistaPalavraTecnologia(kwt::CORTE_PF);
    for (int32_t i = 2; i <= argumentos.num && perfil == 0; ++i) {
        if (argumentos.nomes[static_cast<size_t>(i)] != pf) continue;
        const double v = argumentos.valores[static_cast<size_t>(i)];
        if (std::fabs(v) >= ausente) break;
        perfil = static_cast<int32_t>(std::lround(std::fabs(v)));
        c.sentido = v < 0 ? -1 : 1;
    }
    if (inverter != 0) c.sentido = -c.sentido;
    if (perfil < 1 || perfil > estadoCorte.maximosTrabalhoCL[6] ||
        std::as_const(estadoCorte.registrosPerfisPRF3)[static_cast<size_t>(perfil)][0] == 0)
        return falhar(9);
    c.primeiro = std::as_const(estadoCorte.registrosPerfisPRF3)[static_cast<size_t>(perfil)][0];
    c.ultimo = std::as_const(estadoCorte.registrosPerfisPRF3)[static_cast<size_t>(perfil)][1];
    RegistroElementoPRF3 cabeca, fim;
    if (c.ultimo < c.primeiro || !lerRegistroPRF3(arquivoPRF3, c.primeiro, cabeca) ||
        !lerRegistroPRF3(arquivoPRF3, c.ultimo, fim))
        return falhar(9);
    double deslocamento = 0, passo = 0, marcaSaida = ausente, marcaAproximacao = ausente, u = ausente, vv = ausente;
    lerOpcao(argumentos, kwt::CORTE_OFFSET, deslocamento);
    const double lado = temArgumentoNomeado(argumentos, vistaPalavraTecnologia(kwt::CORTE_DIR)) ? 1 : -1;
    lerOpcao(argumentos, kwt::ESVA_DEP, passo);
    // The kerf offsets the contour and the step sets the pocket's passes;
    // the refusal's text is made only for a refused value.
    for (const auto& [celula, valor] : {std::pair{kwt::CORTE_OFFSET, deslocamento}, std::pair{kwt::ESVA_DEP, passo}})
        if (valor != ausente && !medidaTecnologiaAceitavel(valor) &&
            !aceitarMedidaTecnologia(valor, obterPalavraTecnologia(celula) + textoDeValor(valor)))
            return;
    const bool comMarcaSaida = lerOpcao(argumentos, kwt::RESERVADA_SAIDA, marcaSaida);
    const bool comMarcaAproximacao = lerOpcao(argumentos, kwt::RESERVADA_APROXIMACAO, marcaAproximacao);
    lerOpcao(argumentos, kwt::FURA, u);
    lerOpcao(argumentos, kwt::TAQUE, vv);
    (void)comMarcaSaida, (void)comMarcaAproximacao, (void)passo;
    const bool bolsao = argumentos.nomes[1] == vistaPalavraTecnologia(kwt::ESVA);
    if (bolsao) {
        esvaziarPocket(perfil, deslocamento * lado * parametrosSistema.fatorUnidade, std::fabs(passo == ausente ? 0 : passo));
        if (estadoErroTecnologia.subCodigoErroTecnologia != 0) return;
        deslocamento = 0;
        if (perfil < 1 || static_cast<size_t>(perfil) >= estadoCorte.registrosPerfisPRF3.size()) return falhar(9);
        c.primeiro = std::as_const(estadoCorte.registrosPerfisPRF3)[static_cast<size_t>(perfil)][0];
        c.ultimo = std::as_const(estadoCorte.registrosPerfisPRF3)[static_cast<size_t>(perfil)][1];
    }
    if (!bolsao) {
        c.cabeca = &cabeca;
        c.fim = &fim;
    }
    estadoErroTecnologia.subCodigoErroTecnologia = 0;
    estadoCorte.registroInicioCorte = c.primeiro;
    estadoCorte.registroFimCorte = c.ultimo;
    double n = ausente;
    // The element options name records by the whole part of their value.
    if (retirar(argumentos, kwt::EIC, n)) {
        if (n != ausente) n = std::trunc(n);
        if (n == ausente || n < 1 || n > c.ultimo - c.primeiro) return falhar(68);
        estadoCorte.registroInicioCorte = c.primeiro + static_cast<int32_t>(n);
    }
    n = ausente;
    if (retirar(argumentos, kwt::EFC, n)) {
        if (n != ausente) n = std::trunc(n);
        if (n == ausente || n < 1 || n > c.ultimo - c.primeiro) return falhar(68);
        estadoCorte.registroFimCorte = c.primeiro + static_cast<int32_t>(n);
    }
    int32_t posicaoParada = 0;
    double distanciaParada = 0;
    n = ausente;
    if (retirar(argumentos, kwt::EPC, n)) {
        if (n == ausente) return falhar(69);
        posicaoParada = static_cast<int32_t>(n) + c.primeiro - estadoCorte.registroInicioCorte;
    }
    n = ausente;
    if (retirar(argumentos, kwt::DPC, n)) {
        distanciaParada = n == ausente ? 0 : n;
        if (posicaoParada == 0) {
            distanciaParada = -std::fabs(distanciaParada);
            for (int32_t r = c.ultimo; r >= c.primeiro && posicaoParada == 0; --r) {
                RegistroElementoPRF3 e;
                if (!lerRegistroPRF3(arquivoPRF3, r, e)) return falharArquivo();
                const char m = e.marcaEntrada;
                if (m != 'G' && m != 'M' && m != 'R' && m != 'P') posicaoParada = r - estadoCorte.registroInicioCorte + 1;
            }
        }
    }
    estadoErroTecnologia.subCodigoErroTecnologia = 0;
    double v = ausente;
    if (lerOpcao(argumentos, kwt::PINI, v) || lerOpcao(argumentos, kwt::PINIP, v)) {
        if (!pontoDoNumero(v, c.xEntrada, c.yEntrada)) return falhar(38);
        c.entrada = true;
    }
    v = ausente;
    if (lerOpcao(argumentos, kwt::PFIN, v) || lerOpcao(argumentos, kwt::PFINP, v)) {
        if (!pontoDoNumero(v, c.xSaida, c.ySaida)) return falhar(39);
        c.saida = true;
    }
    // The prepared range goes on in memory as well as in the file: each step
    // appends its own range and reads none of it back. One buffer serves
    // every contour, so that a cut of many parts does not allocate one per
    // contour; while the cut statement runs from here the range scope below
    // holds it, and a contour cut from inside that statement finds it empty.
    static std::vector<RegistroElementoPRF3> faixa;
    if (!montarFaixa(c, faixa)) return falharArquivo();
    if (posicaoParada > 0) {
        if (c.entrada) posicaoParada += 2;
        if (!inserirParadaContinua(posicaoParada, distanciaParada)) return;
        faixa.clear();
    }
    if (c.sentido < 0) std::swap(estadoCorte.primeiroRegistroContorno, estadoCorte.ultimoRegistroContorno);
    // A pocket path is cut as it is: its passes already keep their distance.
    if (bolsao) faixa.clear();
    else if (!deslocarPerfil(deslocamento * lado * parametrosSistema.fatorUnidade, &faixa)) return falharArquivo();
    if (estadoErroTecnologia.erroTecnologia != 0) return;
    RegistroElementoPRF3 primeiro;
    if (!faixa.empty()) primeiro = faixa.front();
    else if (!lerRegistroPRF3(arquivoPRF3, estadoCorte.primeiroRegistroContorno, primeiro)) return falharArquivo();
    primeiro.repeticao = static_cast<int16_t>(estadoCorte.repeticaoContorno[0]);
    primeiro.repeticoes = static_cast<int16_t>(estadoCorte.repeticaoContorno[1]);
    primeiro.anguloTangencial = 0;
    primeiro.flags = cabeca.flags;
    // The offset range is held for the cut statement below, which reads it
    // whole to prepare it: from memory, where it still lies, not from the
    // file it was just written to.
    std::optional<FaixaPRF3NaMemoria> faixaLida;
    if (!faixa.empty()) faixaLida.emplace(arquivoPRF3, estadoCorte.primeiroRegistroContorno, faixa);
    if (!gravarRegistroPRF3(arquivoPRF3, estadoCorte.primeiroRegistroContorno, primeiro)) return falharArquivo();
    const double x = primeiro.inicioA[0], y = primeiro.inicioA[1];
    if (estadoCorte.referenciaXCL == ausente && estadoCorte.referenciaYCL == ausente) {
        executarReferenciaGerada(coordenadaEscritaCL(x), coordenadaEscritaCL(y));
        if (estadoErroTecnologia.erroTecnologia != 0) return;
    }
    const bool aproximacaoMarcada = comMarcaAproximacao && repeticao == 1;
    ArgumentosCL& aproximacao = movimento(aproximacaoMarcada ? kwt::MOVTRA : kwt::MOVRAP, aproximacaoMarcada ? 9999 : ausente, x, y);
    if (!aproximacaoMarcada) estadoCorte.flagsPerfilCL = cabeca.flags;
    pontoInicial[0] = std::fabs(x) < 0.0001 ? 0 : x;
    pontoInicial[1] = std::fabs(y) < 0.0001 ? 0 : y;
    if (u != ausente && vv != ausente && usarPontoEntrada(x, y)) {
        acrescentarArgumentoTecnologia(aproximacao, "U", valorEscritoCL(u, "...5.."));
        acrescentarArgumentoTecnologia(aproximacao, "V", valorEscritoCL(vv, "...5.."));
    }
    executarGerada(aproximacao);
    estadoCorte.flagsPerfilCL = 0;
    if (estadoErroTecnologia.erroTecnologia != 0) return;
    // The log shows the statement as it stands before a marking or a pocket
    // is cut as a plain cut.
    const std::string textoCorte = logAtivo ? textoTecnologia(argumentos) : std::string();
    if (marcacao || bolsao) argumentos.nomes[1] = obterPalavraTecnologia(kwt::CORTE);
    if (bolsao)
        // The pocket path is cut as the profile the pocketing stored.
        for (int32_t i = 2; i <= argumentos.num; ++i)
            if (argumentos.nomes[static_cast<size_t>(i)] == pf) {
                argumentos.valores[static_cast<size_t>(i)] = perfil;
                break;
            }
    executarInstrucaoGerada(argumentos, [&textoCorte] { return textoCorte; });
    if (estadoErroTecnologia.erroTecnologia != 0 || estadoErroTecnologia.subCodigoErroTecnologia != 0 ||
        estadoCorte.retornoCL != RetornoCL::feito) {
        interpretador.comandoAtual.clear();
        estadoCorte.tipoMovimentoCL = 0;
        return;
    }
    RegistroElementoPRF3 ultimo;
    if (!lerRegistroPRF3(arquivoPRF3, estadoCorte.ultimoRegistroContorno, ultimo)) return falharArquivo();
    const double xs = ultimo.fimA[0], ys = ultimo.fimA[1];
    // A working copy that has left the table is not made again by the mark.
    if (!bolsao && documentoAtual.tabelaPerfis.guardada(static_cast<size_t>(perfil)))
        documentoAtual.tabelaPerfis[static_cast<size_t>(perfil)].marcaTecnologia = marcacao ? 2 : 1;
    ArgumentosCL& saida = movimento(kwt::MOVTRA, comMarcaSaida && repeticao == totalRepeticoes ? 8888 : ausente, xs, ys);
    executarGerada(saida);
    interpretador.comandoAtual.clear();
    estadoCorte.tipoMovimentoCL = 0;
}

// Every pass of the statement `base` (one profile, a copy the passes may
// change); false after a failure. An even pass of alternating passes goes
// the other way: the side word taken out or added, the profile reversed.
bool executarPassagens(ArgumentosCL& base, double pontoInicial[2]) {
    estadoCorte.repeticaoContorno = {0, 0};
    int32_t passagens = 1;
    bool alternadas = false;
    double n = ausente;
    if (retirar(base, kwt::NREP, n)) {
        passagens = n == ausente ? 1 : static_cast<int32_t>(std::lround(n));
        double u = ausente;
        alternadas = !retirar(base, kwt::UNIDIR, u);
        estadoCorte.repeticaoContorno = {1, passagens};
    }
    // A pass count is a program value: it is bounded by the 16-bit field it
    // goes to, so a mistyped count cannot run the cut for ever.
    if (passagens < 1 || passagens > 32767) {
        mostrarErroTecnologia(8, linhaCorrente.linhaAtual.texto, "");
        return false;
    }
    ArgumentosCL copia;
    for (int32_t l = 1; l <= passagens; ++l) {
        if (estadoCorte.repeticaoContorno[0] != 0) estadoCorte.repeticaoContorno[0] = l;
        int32_t inverter = 0;
        // The last pass takes the statement itself: one pass, nearly every
        // contour, copies none.
        if (l < passagens) copia = base;
        ArgumentosCL& passagem = l < passagens ? copia : base;
        if (alternadas && l % 2 == 0) {
            inverter = -1;
            const std::string lado(vistaPalavraTecnologia(kwt::MOV_DIR)), pf(vistaPalavraTecnologia(kwt::CORTE_PF));
            bool removido = false;
            if (temArgumentoNomeado(passagem, lado)) {
                double v = ausente;
                removido = retirarValorTecnologia(passagem, kwt::MOV_DIR, v);
            }
            if (!removido) acrescentarArgumentoTecnologia(passagem, lado, ausente, lado);
            for (int32_t i = 2; i <= passagem.num; ++i) {
                if (passagem.nomes[static_cast<size_t>(i)] != pf) continue;
                double& v = passagem.valores[static_cast<size_t>(i)];
                v = -v;
                passagem.textos[static_cast<size_t>(i)] = (v < 0 ? "-" : "") + pf + formatarNumero(std::fabs(v), "...5..");
                break;
            }
        }
        gerarCLContorno(passagem, inverter, l, passagens, pontoInicial);
        if (estadoErroTecnologia.subCodigoErroTecnologia != 0 || estadoErroTecnologia.erroTecnologia != 0) return false;
    }
    return true;
}

// The process table keeps where the statement's first contour starts.
void guardarInicio(int32_t k, const double pontoInicial[2]) {
    ProcessoCorte& processo = estadoCorte.tabelaProcessos[static_cast<size_t>(k)];
    processo.x = pontoInicial[0];
    processo.y = pontoInicial[1];
}

}  // namespace

int32_t gerarMovimentosContorno(ArgumentosCL& argumentos, int32_t& repeticoesTecnologia) {
    repeticoesTecnologia = 0;
    // The entry points are filed for this statement's contours only: between
    // statements they may be moved or given to other profiles.
    struct GuardaGrade {
        GradePontosEntrada grade;
        bool propria = gradeAtiva() == nullptr;
        GuardaGrade() {
            if (propria) gradeAtiva() = &grade;
        }
        ~GuardaGrade() {
            if (propria) gradeAtiva() = nullptr;
        }
    } guardaGrade;
    const double valor = argumentos.num >= 1 ? argumentos.valores[1] : ausente;
    const int32_t k = std::fabs(valor) < ausente ? static_cast<int32_t>(std::lround(valor)) : 0;
    if (k < 0 || k > 1000000) {
        mostrarErroTecnologia(8, linhaCorrente.linhaAtual.texto, argumentos.textos[1]);
        return 1;
    }
    if (estadoCorte.tabelaProcessos.size() <= static_cast<size_t>(k))
        estadoCorte.tabelaProcessos.resize(static_cast<size_t>(k) + 1);
    estadoCorte.tabelaProcessos[static_cast<size_t>(k)].texto = textoTecnologia(argumentos);
    double numero = ausente, x = ausente, y = ausente, angulo = ausente;
    retirarValorTecnologia(argumentos, kwt::NRTEC, numero);
    retirarValorTecnologia(argumentos, kwt::XRTEC, x);
    retirarValorTecnologia(argumentos, kwt::YRTEC, y);
    retirarValorTecnologia(argumentos, kwt::ARTEC, angulo);
    const int32_t contagem = numero == ausente ? 0 : static_cast<int32_t>(std::lround(numero));
    if (contagem <= 0 && (x != ausente || y != ausente || angulo != ausente)) {
        mostrarErroTecnologia(43, linhaCorrente.linhaAtual.texto, "");
        return 0;
    }
    if (contagem > 0) {
        // The technology repetition opened before the contours.
        ArgumentosCL rtec = instrucaoGerada(kwt::RTEC);
        const std::string np = obterPalavraTecnologia(kwt::NREP), ang = obterPalavraTecnologia(kwt::OPC_ANG);
        acrescentarArgumentoTecnologia(rtec, np, valorEscritoCL(contagem, "......"));
        if (x != ausente) acrescentarArgumentoTecnologia(rtec, "X", valorEscritoCL(x, "...5.."));
        if (y != ausente) acrescentarArgumentoTecnologia(rtec, "Y", valorEscritoCL(y, "...5.."));
        if (angulo != ausente) acrescentarArgumentoTecnologia(rtec, ang, valorEscritoCL(angulo, "...5.."));
        executarInstrucaoGerada(rtec, [&] {
            std::string texto = obterPalavraTecnologia(kwt::RTEC) + ", " + np + formatarNumero(contagem, "......");
            if (x != ausente) texto += ", X " + formatarNumero(x, "...5..");
            if (y != ausente) texto += ", Y " + formatarNumero(y, "...5..");
            if (angulo != ausente) texto += ", " + ang + " " + formatarNumero(angulo, "...5..");
            return texto;
        });
        if (estadoErroTecnologia.erroTecnologia != 0) return 1;
        repeticoesTecnologia = contagem;
    }
    std::vector<int32_t> perfis;
    // All at once: one at a time would move the arguments per profile.
    for (double v : retirarArgumentosTecnologia(argumentos, kwt::CORTE_PF))
        if (std::fabs(v) < ausente) perfis.push_back(static_cast<int32_t>(std::lround(v)));
    // The profiles' entries are taken out, but the lists keep their length:
    // cut them to the entries in use and the spare ones after them, so that
    // each profile's copy of the statement costs the same however many
    // profiles the statement named.
    const size_t emUso = static_cast<size_t>(std::max(argumentos.num, 0)) + 5;
    if (argumentos.nomes.size() > emUso) argumentos.nomes.resize(emUso);
    if (argumentos.valores.size() > emUso) argumentos.valores.resize(emUso);
    if (argumentos.textos.size() > emUso) argumentos.textos.resize(emUso);
    // A value written as 999999 either way is the absent value.
    for (int32_t i = 1; i <= argumentos.num; ++i)
        if (std::fabs(argumentos.valores[static_cast<size_t>(i)]) == ausente) argumentos.valores[static_cast<size_t>(i)] = ausente;
    const std::string pf = obterPalavraTecnologia(kwt::CORTE_PF);
    // The statement of one profile: the others' arguments with the profile
    // named last. One table takes each profile's in turn, keeping its room.
    ArgumentosCL instrucao;
    auto comPerfil = [&pf, &instrucao, &argumentos](int32_t perfil) -> ArgumentosCL& {
        instrucao = argumentos;
        acrescentarArgumentoTecnologia(instrucao, pf, perfil, (perfil < 0 ? "-" : "") + pf + std::to_string(std::abs(perfil)));
        return instrucao;
    };
    double pontoInicial[2] = {0, 0};
    if (perfis.size() <= 1) {
        if (perfis.empty()) instrucao = argumentos;
        if (!executarPassagens(perfis.empty() ? instrucao : comPerfil(perfis[0]), pontoInicial)) return 1;
        guardarInicio(k, pontoInicial);
    } else {
        double pe = ausente;
        const bool entrada = retirarValorTecnologia(argumentos, kwt::PINI, pe);
        const bool saida = retirarValorTecnologia(argumentos, kwt::PFIN, pe);
        if (entrada || saida) {
            reportarErro(69, linhaCorrente.linhaAtual.texto, "", "", true);
            estadoErroTecnologia.erroTecnologia = estadoErroTecnologia.subCodigoErroTecnologia = 1;
            return 1;
        }
        // The progress display is closed on every way out, the stop key's
        // included; the key is polled once per profile.
        struct Progresso {
            ~Progresso() { atualizarProgresso(0, 0, false); }
        } progresso;
        for (size_t i = 0; i < perfis.size(); ++i) {
            atualizarProgresso(static_cast<int32_t>(i + 1), static_cast<int32_t>(perfis.size()), false);
            verificarInterrupcao();
            if (!executarPassagens(comPerfil(perfis[i]), pontoInicial)) return 1;
            if (i == 0) guardarInicio(k, pontoInicial);
        }
    }
    interpretador.comandoAtual.clear();
    return 0;
}

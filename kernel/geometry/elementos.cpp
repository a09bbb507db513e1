// The element tables' stores, number searches, temporaries and the walks by
// registration mark.
#include "kernel/geometry/elementos.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "model/angulos.h"
#include "kernel/geometry/arvore_elementos.h"
#include "kernel/geometry/diario_alteracoes.h"
#include "kernel/geometry/formatacao.h"
#include "kernel/geometry/indice_elementos.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "kernel/geometry/servicos_geometria.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "model/parametros_sistema.h"
#include "model/documento.h"
#include "texts/erros.h"
#include "texts/texto.h"
#include "model/linha_corrente.h"
#include "texts/codigo_mensagem.h"

std::array<int32_t, 4> maximosElementos{};
int32_t manterPontosTemporarios = 0;

namespace {

// What differs between the three tables.
struct Tabela {
    TabelaElementos& elementos;
    int32_t& maior;
    int32_t tipo;
    const char* grupo;
};

Tabela tabelaDoTipo(int32_t tipo) {
    Documento& d = documentoAtual;
    switch (tipo) {
        case tipoPonto: return {d.tabelaPontos, d.numPontos, tipoPonto, "p"};
        case tipoReta: return {d.tabelaLinhas, d.numLinhas, tipoReta, "l"};
        default: return {d.tabelaCirculos, d.numCirculos, tipoCirculo, "c"};
    }
}

// The highest number that can be walked: the table's highest number, never
// past the slots that exist.
int32_t maiorPercorrivel(const Tabela& t) {
    return std::min<int32_t>(t.maior, static_cast<int32_t>(t.elementos.size()) - 1);
}

const servicosGeometria::TabelaPorMarca* tabelaRegistrada(int32_t tipo) {
    for (const auto& t : servicosGeometria::tabelasPorMarca)
        if (t.tipo == tipo && tipo != 0) return &t;
    return nullptr;
}

NumeracaoTabela& numeracaoDoTipo(int32_t tipo) { return documentoAtual.numeracao[static_cast<size_t>(tipo)]; }

// The first free number of a table, without touching its temporaries.
int32_t primeiroLivreSemLimpar(const Tabela& t) {
    return procurarPrimeiroLivre(numeracaoDoTipo(t.tipo), maiorPercorrivel(t), t.maior + 1,
                                 [&t](int32_t i) { return t.elementos[static_cast<size_t>(i)].numero == 0; });
}

// The number the registration mark gives: -3 the record's own, -2 after the
// last used, 0 the first free, any other value itself. A temporary whose
// number after the last used lies beyond the table's limit takes the first
// free number below it, so that the geometric queries still work with the
// last number in use.
int32_t obterIndiceDoElemento(const Elemento& e) {
    if (e.marca == marcaManterNumero) return e.numero;
    if (e.marca == marcaTemporaria) {
        const int32_t n = obterUltimoIndiceUsado(e.tipo);
        return n <= limiteElementos ? n : primeiroLivreSemLimpar(tabelaDoTipo(e.tipo));
    }
    if (e.marca == 0) return obterPrimeiroIndiceLivre(e.tipo);
    return e.marca;
}

// The common store. Returns 0 (after reporting) when the number lies outside
// the table's range.
int32_t guardar(Elemento& e, bool desenhar) {
    Tabela t = tabelaDoTipo(e.tipo);
    if (!aceitarValoresGeometricos(e, palavraChave(kw::naLinhaDe(kw::ELEM_P, t.tipo)))) return 0;
    const int32_t n = obterIndiceDoElemento(e);
    const std::string& palavra = palavraChave(kw::naLinhaDe(kw::ELEM_P, t.tipo));
    if (n < 1 || n > limiteElementos) {
        // Past the limit the message names it: the table holds no number above.
        const std::string limite = n > limiteElementos ? " > " + std::to_string(limiteElementos) : "";
        reportarErro(2, linhaCorrente.linhaAtual.texto, palavra + std::to_string(n) + limite, "", true);
        return 0;
    }
    e.numero = n;
    if (e.marca == marcaTemporaria) numeracaoDoTipo(t.tipo).temporarios.push_back(n);
    if (n > t.maior) {
        t.maior = n;
        maximosElementos[t.tipo] = n;
    }
    // The table grows by 1024 slots past the number.
    if (static_cast<size_t>(n) >= t.elementos.size()) crescerTabela(t.elementos, static_cast<size_t>(n) + 1025);
    // The name is the kind's keyword and the number, written in place.
    if (char nome[64]; palavra.size() + 12 <= sizeof nome) {
        std::memcpy(nome, palavra.data(), palavra.size());
        const auto fim = std::to_chars(nome + palavra.size(), nome + sizeof nome, n).ptr;
        e.nome = std::string_view(nome, static_cast<size_t>(fim - nome));
    } else {
        e.nome = palavra + std::to_string(n);
    }
    if (t.tipo == tipoCirculo && e.inicio == 0 && e.fim == 0) e.fim = sinal(e.raio) * doisPiSistema;
    calcularCaixaParaGuardar(e);
    Elemento& slot = t.elementos[static_cast<size_t>(n)];
    const bool ocupado = slot.numero != 0;
    slot = e;
    indiceElementos::anotarAlterado(t.tipo, n);
    const int32_t layer = documentoAtual.numeroLayerAtual;
    slot.layer = layer;
    if (layer >= 0 && layer < 31) documentoAtual.layersUsados |= (1 << layer);
    // The journal takes the change; the tree gives a stored object its node
    // and the view draws it when the change is published. A temporary gets
    // neither.
    const bool guardado = e.marca >= 0;
    anotarObjetoGuardado(static_cast<int8_t>(t.tipo), n, ocupado, desenhar && guardado, guardado ? t.grupo : "",
                         e.nome, e.definicao, "");
    return n;
}

// The counter-clockwise sweep from angle a to angle b, in [0, 2 pi).
double varredura(double a, double b) {
    double d = std::fmod(b - a, doisPiSistema);
    if (d < 0) d += doisPiSistema;
    return d;
}

void incluirNaCaixa(Elemento& e, double x, double y) {
    e.xMin = std::min(e.xMin, x);
    e.xMax = std::max(e.xMax, x);
    e.yMin = std::min(e.yMin, y);
    e.yMax = std::max(e.yMax, y);
}

}  // namespace

bool testarValoresGeometricos(const Elemento& e) {
    // NaN fails the comparison as well.
    for (double v : {e.x, e.y, e.raio, e.inicio, e.fim})
        if (!(std::fabs(v) <= limiteGrandezaGeometrica)) return false;
    return true;
}

bool aceitarValoresGeometricos(const Elemento& e, const std::string& nome) {
    if (testarValoresGeometricos(e)) return true;
    reportarErro(51, linhaCorrente.linhaAtual.texto, nome, "", true);
    return false;
}

void calcularCaixaParaGuardar(Elemento& e) {
    if (e.tipo == 1 || e.tipo == 81) {
        e.xMin = e.xMax = e.x;
        e.yMin = e.yMax = e.y;
        return;
    }
    if (e.tipo == 3) {
        const double r = std::fabs(e.raio);
        const double x1 = e.x + r * std::cos(e.inicio), y1 = e.y + r * std::sin(e.inicio);
        const double x2 = e.x + r * std::cos(e.fim), y2 = e.y + r * std::sin(e.fim);
        e.xMin = e.xMax = x1;
        e.yMin = e.yMax = y1;
        incluirNaCaixa(e, x2, y2);
        const bool completo = std::fabs(e.fim - e.inicio) >= doisPiSistema - 1e-12;
        // Sweep of the arc in its own direction, and of each axis extreme.
        const double arco = e.raio >= 0 ? varredura(e.inicio, e.fim) : varredura(e.fim, e.inicio);
        for (int q = 0; q < 4; ++q) {
            const double a = q * piSistema / 2;
            const double ate = e.raio >= 0 ? varredura(e.inicio, a) : varredura(a, e.inicio);
            if (completo || ate <= arco) incluirNaCaixa(e, e.x + r * std::cos(a), e.y + r * std::sin(a));
        }
        return;
    }
    if (e.tipo == 2 || e.tipo == 4 || e.tipo > 80) {
        // Foot point (d sin, -d cos) plus the abscissa along (cos, sin).
        const double s = e.x, c = e.y, d = e.raio;
        e.xMin = e.xMax = d * s + e.inicio * c;
        e.yMin = e.yMax = -d * c + e.inicio * s;
        incluirNaCaixa(e, d * s + e.fim * c, -d * c + e.fim * s);
    }
}

TabelaElementos& tabelaDeElementos(int32_t tipo) { return tabelaDoTipo(tipo).elementos; }

int32_t maiorNumeroDeElementos(int32_t tipo) {
    return tipo >= tipoPonto && tipo <= tipoCirculo ? tabelaDoTipo(tipo).maior : 0;
}

Elemento* elementoDaTabela(int32_t tipo, int64_t numero) {
    if (tipo < tipoPonto || tipo > tipoCirculo) return nullptr;
    Tabela t = tabelaDoTipo(tipo);
    if (numero < 1 || numero > maiorPercorrivel(t)) return nullptr;
    return &t.elementos[static_cast<size_t>(numero)];
}

int32_t guardarElemento(Elemento& elemento, bool desenhar) {
    switch (elemento.tipo) {
        case tipoPonto: return guardarPonto(elemento, desenhar);
        case tipoReta: return guardarReta(elemento, desenhar);
        case tipoCirculo: return guardarCirculo(elemento, false, desenhar);
        default: return 0;
    }
}

int32_t guardarPonto(Elemento& elemento, bool desenhar) {
    elemento.tipo = tipoPonto;
    elemento.raio = 0;
    return guardar(elemento, desenhar);
}

int32_t guardarReta(Elemento& elemento, bool desenhar) {
    elemento.tipo = tipoReta;
    return guardar(elemento, desenhar);
}

int32_t guardarCirculo(Elemento& elemento, bool circuloCompleto, bool desenhar) {
    elemento.tipo = tipoCirculo;
    if (circuloCompleto) {
        elemento.inicio = 0;
        elemento.fim = sinal(elemento.raio) * doisPiSistema;
    }
    return guardar(elemento, desenhar);
}

int32_t obterPrimeiroIndiceLivre(int32_t tipo) {
    if (tipo >= tipoPonto && tipo <= tipoCirculo) {
        if (tipo == tipoPonto && manterPontosTemporarios == 0) limparElementosTemporarios();
        return primeiroLivreSemLimpar(tabelaDoTipo(tipo));
    }
    if (tipo == 6 || tipo == 7 || tipo == 8) {
        const auto* registrada = tabelaRegistrada(tipo);
        // Until its subsystem registers it, the table is empty.
        return registrada && registrada->primeiroIndiceLivre ? registrada->primeiroIndiceLivre() : 1;
    }
    return 0;
}

int32_t obterUltimoIndiceUsado(int32_t tipo) {
    if (tipo >= tipoPonto && tipo <= tipoCirculo) {
        Tabela t = tabelaDoTipo(tipo);
        for (int32_t i = maiorPercorrivel(t); i >= 1; --i)
            if (t.elementos[static_cast<size_t>(i)].numero != 0) return i + 1;
        return 1;
    }
    if (tipo == 6 || tipo == 7) {
        const auto* registrada = tabelaRegistrada(tipo);
        return registrada && registrada->ultimoIndiceUsado ? registrada->ultimoIndiceUsado() : 1;
    }
    return 1;
}

std::string gerarNomeAutomaticoElemento(int32_t tipo) {
    if ((tipo >= 1 && tipo <= 3) || tipo == 6 || tipo == 7)
        return palavraChave(kw::naLinhaDe(kw::ELEM_P, tipo)) + std::to_string(obterPrimeiroIndiceLivre(tipo));
    if (tipo == 8) return palavraChave(kw::GR) + std::to_string(obterPrimeiroIndiceLivre(8));
    return "";
}

void limparElementosTemporarios() {
    Documento& d = documentoAtual;
    int32_t maior = maiorPercorrivel(tabelaDoTipo(tipoPonto));
    percorrerPorMarca(numeracaoDoTipo(tipoPonto), true, maior, [&d](int32_t i) {
        Elemento& e = d.tabelaPontos[static_cast<size_t>(i)];
        if (e.marca == marcaTemporaria) liberarElemento(tipoPonto, e);
    });
    while (maior > 0 && d.tabelaPontos[static_cast<size_t>(maior)].numero == 0) --maior;
    d.numPontos = maior;
}

void liberarElemento(int32_t tipo, Elemento& e) {
    const bool elemento = tipo >= tipoPonto && tipo <= tipoCirculo;
    const int32_t numero = elemento ? e.numero : 0;
    if (elemento) anotarNumeroLivre(numeracaoDoTipo(tipo), e.numero);
    e.numero = 0;
    e.marca = 0;
    anotarObjetoRemovido(static_cast<int8_t>(elemento ? tipo : 0), numero, e.nome);
}

void anotarElementoLivre(int32_t tipo, int64_t numero) {
    if (tipo >= tipoPonto && tipo <= tipoCirculo) anotarNumeroLivre(numeracaoDoTipo(tipo), numero);
}

void anotarElementoTemporario(int32_t tipo, int32_t numero) {
    if (tipo >= tipoPonto && tipo <= tipoCirculo) numeracaoDoTipo(tipo).temporarios.push_back(numero);
}

void apagarElementosDaLinha(int32_t marcaDada) {
    const int32_t marca = marcaDada == 0 ? marcaTemporaria : marcaDada;
    for (int32_t tipo = tipoPonto; tipo <= tipoCirculo; ++tipo) {
        Tabela t = tabelaDoTipo(tipo);
        auto apagar = [&t, tipo, marca](int32_t i) {
            Elemento& e = t.elementos[static_cast<size_t>(i)];
            if (e.marca != marca) return;
            liberarElemento(tipo, e);
            if (i == t.maior) --t.maior;
        };
        percorrerPorMarca(numeracaoDoTipo(tipo), marca == marcaTemporaria, maiorPercorrivel(t), apagar);
    }
    for (const auto& registrada : servicosGeometria::tabelasPorMarca)
        if (registrada.apagarPorMarca) registrada.apagarPorMarca(marca);
}

Elemento criarPontoXY(double x, double y) {
    Elemento e;
    e.tipo = tipoPonto;
    e.x = x;
    e.y = y;
    return e;
}

void removerNoArvore(const std::string& chave) { anotarObjetoRemovido(0, 0, chave); }

// Message 1: the element named does not exist.
constexpr CodigoMensagem erroElementoInexistentePLC{1};

Elemento obterElementoPLC(int32_t tipoElemento, int32_t numero, bool mostrarErros) {
    Elemento copia;
    const TabelaElementos* tabela = nullptr;
    int32_t maior = 0;
    switch (tipoElemento) {
    case 1: tabela = &documentoAtual.tabelaPontos; maior = documentoAtual.numPontos; break;
    case 2: tabela = &documentoAtual.tabelaLinhas; maior = documentoAtual.numLinhas; break;
    case 3: tabela = &documentoAtual.tabelaCirculos; maior = documentoAtual.numCirculos; break;
    default: break;
    }
    const int64_t absoluto = numero < 0 ? -static_cast<int64_t>(numero) : numero;
    // A deleted slot keeps its kind and coordinates but holds no element:
    // every construction that reads an element through here refuses it.
    if (tabela != nullptr && absoluto <= maior && absoluto < static_cast<int64_t>(tabela->size()) &&
        (*tabela)[static_cast<size_t>(absoluto)].numero != 0)
        copia = (*tabela)[static_cast<size_t>(absoluto)];
    if (numero < 0) inverterElemento(copia);
    if (mostrarErros && copia.tipo == 0) {
        const char letra = tipoElemento >= 1 && tipoElemento <= 3 ? "PLC"[tipoElemento - 1] : '?';
        reportarErro(erroElementoInexistentePLC, std::string(1, letra) + std::to_string(numero), "", "", true);
    }
    return copia;
}

namespace {

// The reference's name prefix: the text before a comment, "=" or ",", trimmed
// and upper-cased, cut before the first of "-1234567890(".
std::string prefixoDaReferencia(const std::string& texto, std::string& resto) {
    std::string t = texto;
    for (char corte : {'\'', '=', ','}) {
        const auto pos = t.find(corte);
        if (pos != std::string::npos) t.erase(pos);
    }
    auto aparaTudo = [](std::string s) {
        const char* brancos = " \t";
        const auto a = s.find_first_not_of(std::string(brancos) + '\0');
        if (a == std::string::npos) return std::string();
        const auto b = s.find_last_not_of(std::string(brancos) + '\0');
        return s.substr(a, b - a + 1);
    };
    t = maiusculas(aparaTudo(t));
    const auto pos = t.find_first_of("-1234567890(");
    std::string prefixo = aparaTudo(pos == std::string::npos ? t : t.substr(0, pos));
    resto = pos == std::string::npos ? std::string() : t.substr(pos);
    return prefixo;
}

}  // namespace

Elemento obterPontoCentralDoElemento(const std::string& referencia) {
    std::string resto;
    const std::string prefixo = prefixoDaReferencia(referencia, resto);
    const double valor = lerNumeroInicial(resto);
    // numbers that come from program text are checked against the tables
    if (!std::isfinite(valor) || std::fabs(valor) > 2147483647.0) return Elemento{};
    const long numero = arredondarParaPar(valor);
    auto& doc = documentoAtual;
    auto dentro = [numero](size_t tamanho, int32_t maior) {
        return numero >= 1 && numero <= maior && numero < static_cast<long>(tamanho);
    };
    // A deleted slot keeps its coordinates but names nothing.
    auto ocupante = [&dentro, numero](const TabelaElementos& tabela, int32_t maior) -> const Elemento* {
        if (!dentro(tabela.size(), maior) || tabela[static_cast<size_t>(numero)].numero == 0) return nullptr;
        return &tabela[static_cast<size_t>(numero)];
    };
    if (prefixo == "P") {
        if (const Elemento* p = ocupante(doc.tabelaPontos, doc.numPontos)) return *p;
    } else if (prefixo == "L") {
        if (const Elemento* l = ocupante(doc.tabelaLinhas, doc.numLinhas)) {
            Elemento p;
            obterPontoDoElemento(3, *l, p);
            return p;
        }
    } else if (prefixo == "C") {
        if (const Elemento* c = ocupante(doc.tabelaCirculos, doc.numCirculos)) {
            Elemento p = *c;
            p.tipo = tipoPonto;
            return p;
        }
    } else if (ehPalavraChave(prefixo, kw::ELEM_PF)) {
        if (dentro(doc.tabelaPerfis.size(), doc.maiorNumeroPerfil)) {
            const Perfil& perfil = std::as_const(doc.tabelaPerfis)[static_cast<size_t>(numero)];
            // An outline of no length has no perimeter centroid.
            if (perfil.elementosAtivos > 0 && calcularPerimetroDoPerfil(perfil) > 0) {
                const Elemento c = calcularBaricentroPerimetro(perfil);
                if (std::isfinite(c.x) && std::isfinite(c.y)) return c;
            }
        }
    } else if (ehPalavraChave(prefixo, kw::ELEM_CONJ)) {
        if (dentro(doc.tabelaConjuntos.size(), doc.maiorNumeroConjunto)) {
            const ConjuntoPontos& conjunto = doc.tabelaConjuntos[static_cast<size_t>(numero)];
            if (conjunto.numPontos > 0 && !conjunto.pontos.empty()) {
                Elemento p = conjunto.pontos.front();
                p.tipo = tipoPonto;
                return p;
            }
        }
    } else if (ehPalavraChave(prefixo, kw::COTA_DIM)) {
        // A dimension is found by its text point, where it was last drawn.
        if (dentro(doc.tabelaCotas.size(), doc.maiorNumeroCota)) {
            const Cota& cota = doc.tabelaCotas[static_cast<size_t>(numero)];
            if (!cota.nome.empty()) {
                Elemento p = cota.pontoTexto;
                p.tipo = tipoPonto;
                return p;
            }
        }
    }
    return Elemento{};
}

std::string calcularCentroDaLista(const std::string& listaDada) {
    std::string lista = listaDada;
    removerEspacos(lista);
    // The references are split at the commas outside parentheses, so that a
    // point reference such as (pi,L7) counts once.
    std::vector<std::string> referencias(1);
    int nivel = 0;
    for (char c : lista) {
        if (c == '(') ++nivel;
        if (c == ')') --nivel;
        if (c == ',' && nivel <= 0) {
            referencias.emplace_back();
            continue;
        }
        referencias.back() += c;
    }
    double mx = 0, my = 0;
    int32_t k = 0;
    for (const std::string& referencia : referencias) {
        if (referencia.empty()) continue;
        const Elemento p = obterPontoCentralDoElemento(referencia);
        if (p.tipo == tipoVazio || !std::isfinite(p.x) || !std::isfinite(p.y)) continue;
        ++k;
        mx = ((k - 1) * mx + p.x) / k;
        my = ((k - 1) * my + p.y) / k;
    }
    if (k == 0) return "";
    return formatarPontoDoElemento(criarPontoXY(mx, my));
}

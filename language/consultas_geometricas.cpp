// The geometric queries: splitting a query into its name and arguments, the
// measures, points and elements it asks for, and the delivery of the answer.
#include "language/consultas_geometricas.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <string_view>
#include <vector>

#include "model/angulos.h"
#include "kernel/geometry/elementos.h"
#include "kernel/geometry/formatacao.h"
#include "kernel/nucleo/nucleo.h"
#include "kernel/geometry/origens.h"
#include "vocabulary/celulas_palavras.h"
#include "language/expressoes.h"
#include "language/funcoes_formula.h"
#include "language/linha.h"
#include "vocabulary/palavras_chave.h"
#include "model/parametros_sistema.h"
#include "model/documento.h"
#include "kernel/geometry/conjuntos.h"
#include "kernel/profiles/perfis.h"
#include "kernel/profiles/pontos_intersecao.h"
#include "texts/erros.h"
#include "texts/texto.h"
#include "texts/codigo_mensagem.h"

namespace servicosConsultas {
std::function<CodigoMensagem(LinhaPrograma&, std::string&, bool)> criarPontoPorInstrucao;
}  // namespace servicosConsultas

namespace {

constexpr CodigoMensagem erroElementoInexistente{1};
const char* const mascaraResposta = "...9..";
const char* const mascaraLista = "...3..";

// A query split as written: the name and up to three arguments, upper-cased.
struct Consulta {
    std::string texto;  // the query without its outer parentheses, as written
    std::string nome;
    std::string a1, a2, a3;
    bool mostrarErros = false;
};

// What a query answers before it is delivered.
struct Resposta {
    enum Tipo { numero, ponto, elemento, entregue } tipo = numero;
    std::string valor;   // numero: the text written back
    double x = 0, y = 0; // ponto
    Elemento registro;   // elemento
};

// How a query ended: answered; failed (message 1 follows when errors are
// shown); or failed with its message already shown.
enum class Fim { resposta, falha, falhaRelatada };

bool comeca(const std::string& texto, char letra) { return !texto.empty() && texto[0] == letra; }
bool comeca(const std::string& texto, const std::string& prefixo) {
    return !prefixo.empty() && texto.rfind(prefixo, 0) == 0;
}

double fu() { return parametrosSistema.fatorUnidade; }
double frd() { return parametrosSistema.fatorRaioDiametro; }
double radianos(double graus) { return graus / 180 * piSistema; }

// The number written after the first `letras` characters of an argument.
// Text that is no number gives false: a query never reads it as 0.
bool valorApos(const std::string& argumento, size_t letras, double& valor) {
    if (argumento.size() <= letras) return false;
    const std::string resto = argumento.substr(letras);
    if (!verificarNumero(resto)) return false;
    valor = valorLiteralNumerico(resto);
    return std::isfinite(valor);
}

// An element number after the first `letras` characters, rounded halves to
// even; INT32_MIN (no element has it) when there is no number in range.
int32_t numeroApos(const std::string& argumento, size_t letras = 1) {
    double v = 0;
    if (!valorApos(argumento, letras, v) || std::fabs(v) >= 2147483647.0) return INT32_MIN;
    return static_cast<int32_t>(arredondarParaPar(v));
}

// Point, line or circle n of the argument (the number after its first
// letter); false when there is none (reported by the lookup when errors are
// shown).
bool lerPLC(int32_t tipo, const std::string& argumento, Elemento& e, bool mostrarErros) {
    e = obterElementoPLC(tipo, numeroApos(argumento), mostrarErros);
    return e.tipo != tipoVazio;
}

bool lerQualquer(const std::string& argumento, Elemento& e, bool mostrarErros) {
    return lerReferenciaElemento(argumento, e, mostrarErros) && e.tipo != tipoVazio;
}

// The profile number after the profile keyword, within 1 to maiorNumeroPerfil.
bool lerNumeroPerfil(const std::string& argumento, int32_t& m) {
    const std::string& pf = palavraChave(kw::ELEM_PF);
    if (!comeca(argumento, pf)) return false;
    m = numeroApos(argumento, pf.size());
    return m >= 1 && m <= documentoAtual.maiorNumeroPerfil;
}

// A value beyond the range of numbers leaves the text empty: no answer.
void numeroResposta(Resposta& r, double valor, const char* mascara = mascaraResposta) {
    r.tipo = Resposta::numero;
    r.valor = std::isfinite(valor) ? formatarNumero(valor, mascara) : std::string();
}

void anguloResposta(Resposta& r, double angulo) {
    r.tipo = Resposta::numero;
    r.valor = std::isfinite(angulo) ? formatarAngulo(angulo, 9) : std::string();
}

void pontoResposta(Resposta& r, double x, double y) {
    r.tipo = Resposta::ponto;
    r.x = x;
    r.y = y;
}

// Direction angle of a line record (x holds the sine, y the cosine).
double anguloDaReta(const Elemento& l) { return calcularAnguloDoVetor(l.y, l.x); }

// ---- Algorithm: answers in numbers ----

Fim responderNumero(const Consulta& c, Resposta& r, bool& conhecida) {
    conhecida = true;
    const std::string& n = c.nome;
    const bool m = c.mostrarErros;
    Elemento a, b, d;
    if (n == "XP" || n == "YP") {
        if (!lerPLC(tipoPonto, c.a1, a, m)) return Fim::falha;
        numeroResposta(r, n == "XP" ? a.x / fu() : a.y / fu() / frd());
    } else if (n == "AL") {
        if (!lerPLC(tipoReta, c.a1, a, m)) return Fim::falha;
        anguloResposta(r, anguloDaReta(a));
    } else if (n == "ALL") {
        // A missing first line counts as the direction 0.
        const double primeiro = lerPLC(tipoReta, c.a1, a, false) ? anguloDaReta(a) : 0;
        if (!lerPLC(tipoReta, c.a2, b, m)) return Fim::falha;
        anguloResposta(r, anguloDaReta(b) - primeiro);
    } else if (n == "APP") {
        if (!lerPLC(tipoPonto, c.a1, a, m) || !lerPLC(tipoPonto, c.a2, b, m)) return Fim::falha;
        anguloResposta(r, calcularAnguloDePontoAPonto(a, b));
    } else if (n == "APPP") {
        if (!lerPLC(tipoPonto, c.a1, a, m) || !lerPLC(tipoPonto, c.a2, b, m) || !lerPLC(tipoPonto, c.a3, d, m))
            return Fim::falha;
        anguloResposta(r, calcularAnguloEntreTresPontos(a, b, d));
    } else if (n == "CL") {
        if (comeca(c.a1, 'L')) {
            if (!lerPLC(tipoReta, c.a1, a, m)) return Fim::falha;
            Elemento inicio, fim;
            obterPontoDoElemento(1, a, inicio);
            obterPontoDoElemento(2, a, fim);
            numeroResposta(r, calcularDistanciaEntrePontos(inicio, fim) / fu());
        } else if (comeca(c.a1, 'C')) {
            if (!lerPLC(tipoCirculo, c.a1, a, m)) return Fim::falha;
            normalizarAngulosArco(a);
            numeroResposta(r, std::fabs(a.fim - a.inicio) * std::fabs(a.raio) / fu());
        } else {
            return Fim::falha;
        }
    } else if (n == "AI" || n == "AM" || n == "AE") {
        if (!lerPLC(tipoCirculo, c.a1, a, m)) return Fim::falha;
        anguloResposta(r, n == "AI" ? a.inicio : n == "AE" ? a.fim : (a.inicio + a.fim) / 2);
    } else if (n == "R" || n == "D") {
        if (!lerPLC(tipoCirculo, c.a1, a, m)) return Fim::falha;
        numeroResposta(r, (n == "D" ? 2 : 1) * std::fabs(a.raio) / fu());
    } else if (n == "DS" || n == "DX" || n == "DY") {
        if (!lerQualquer(c.a1, a, m) || !lerQualquer(c.a2, b, m)) return Fim::falha;
        double dx = 0, dy = 0;
        double ds = calcularDistanciaEntreElementos(a, b, dx, dy, true);
        for (double* v : {&ds, &dx, &dy})
            if (std::fabs(*v) < 0.00001) *v = 0;
        numeroResposta(r, (n == "DS" ? ds : n == "DX" ? dx : dy) / fu());
    } else if (n == "CPF") {
        int32_t perfil = 0;
        if (!lerNumeroPerfil(c.a1, perfil)) return Fim::falha;
        const std::vector<Elemento>* elementos = elementosDoPerfil(perfil);
        if (elementos == nullptr) return Fim::falha;
        double perimetro = 0;
        for (Elemento e : *elementos) perimetro += calcularComprimentoDoElemento(e);
        numeroResposta(r, perimetro / fu());
    } else if (n == "APF") {
        int32_t perfil = 0;
        double area = 0;
        if (!lerNumeroPerfil(c.a1, perfil) || !areaDoPerfil(perfil, area))
            return Fim::falha;
        numeroResposta(r, area / fu() / fu());
    } else if (n == "CGEO") {
        // Everything after the first comma, as written.
        const int32_t virgula = localizarForaDeAspas(",", c.texto, 1);
        std::string lista = c.texto.substr(static_cast<size_t>(virgula));
        numeroResposta(r, calcularComprimentoLista(lista) / fu(), mascaraLista);
    } else {
        conhecida = false;
        return Fim::falha;
    }
    return Fim::resposta;
}

// ---- Answers in points ----

// Whether a point a query made (a temporary) was written as coordinates in
// the current origin rather than found on the drawing.
bool pontoEscritoEmCoordenadas(const Elemento& ponto);

// PR: point n moved by a point, by X and Y, by Y alone, or by M and A.
Fim deslocarPonto(const Consulta& c, Resposta& r) {
    Elemento p, q;
    if (!lerPLC(tipoPonto, c.a1, p, c.mostrarErros)) return Fim::falha;
    double dx = 0, dy = 0;
    if (comeca(c.a2, 'P')) {
        if (!lerPLC(tipoPonto, c.a2, q, c.mostrarErros)) return Fim::falha;
        dx = q.x;
        dy = q.y;
        // Coordinates written as the displacement, "(x,y)", are a step in
        // the current origin's axes: their point turned with the origin
        // but not moved by it, or the origin's place would count twice.
        if (pontoEscritoEmCoordenadas(q)) {
            const Elemento origem = transformarPonto(0, 0);
            dx -= origem.x;
            dy -= origem.y;
        }
    } else if (comeca(c.a2, 'X')) {
        if (!valorApos(c.a2, 1, dx)) return Fim::falha;
        if (comeca(c.a3, 'Y')) {
            if (!valorApos(c.a3, 1, dy)) return Fim::falha;
        } else if (!c.a3.empty()) {
            return Fim::falha;
        }
        dx *= fu();
        dy *= fu();
    } else if (comeca(c.a2, 'Y') && c.a3.empty()) {
        if (!valorApos(c.a2, 1, dy)) return Fim::falha;
        dy *= fu();
    } else if (comeca(c.a2, 'M') && comeca(c.a3, 'A')) {
        double raio = 0, angulo = 0;
        if (!valorApos(c.a2, 1, raio) || !valorApos(c.a3, 1, angulo)) return Fim::falha;
        dx = raio * fu() * std::cos(radianos(angulo));
        dy = raio * fu() * std::sin(radianos(angulo));
    } else {
        return Fim::falha;
    }
    pontoResposta(r, p.x + dx, p.y + dy);
    return Fim::resposta;
}

// PL: the point at a distance along a line, or at an angle along a circle,
// from its start, or from its end backwards when written with "-".
Fim pontoNoElemento(const Consulta& c, Resposta& r) {
    const bool invertido = comeca(c.a1, '-');
    const std::string referencia = invertido ? c.a1.substr(1) : c.a1;
    const int32_t tipo = comeca(referencia, 'L') ? tipoReta : comeca(referencia, 'C') ? tipoCirculo : tipoVazio;
    if (tipo == tipoVazio) return Fim::falha;
    const int32_t numero = numeroApos(referencia);
    if (numero == INT32_MIN) return Fim::falha;
    // The reversed record starts where the element ends and runs backwards.
    const Elemento e = obterElementoPLC(tipo, invertido ? -numero : numero, c.mostrarErros);
    double valor = 0;
    if (e.tipo == tipoVazio || !valorApos(c.a2, 1, valor)) return Fim::falha;
    if (tipo == tipoReta) {
        Elemento inicio;
        obterPontoDoElemento(1, e, inicio);
        const double distancia = valor * fu();
        pontoResposta(r, inicio.x + distancia * e.y, inicio.y + distancia * e.x);
    } else {
        const double sentido = sinal(e.raio);
        const double angulo = e.inicio + sentido * radianos(valor);
        pontoResposta(r, e.x + std::fabs(e.raio) * std::cos(angulo), e.y + std::fabs(e.raio) * std::sin(angulo));
    }
    return Fim::resposta;
}

// I and I0: the point statement P-2 with the two elements makes the
// intersection point.
Fim intersecaoPorInstrucao(const Consulta& c, Elemento& registro, std::string& texto) {
    LinhaPrograma linha;
    linha.texto = palavraChave(kw::ELEM_P) + "-2," + c.a1 + "," + c.a2;
    // Parsing evaluates groups again, which would replace the expression of
    // the query's own reports.
    const std::string expressao = expressaoOriginal;
    const int32_t analise = analisarLinha(linha, c.mostrarErros);
    expressaoOriginal = expressao;
    if (analise != 0) return Fim::falha;
    std::string nome;
    if (!servicosConsultas::criarPontoPorInstrucao || servicosConsultas::criarPontoPorInstrucao(linha, nome, c.mostrarErros) != 0)
        return Fim::falha;
    const Elemento ponto = obterElementoPLC(tipoPonto, numeroApos(nome, palavraChave(kw::ELEM_P).size()), false);
    if (ponto.tipo == tipoVazio) return Fim::falha;
    registro = ponto;
    registro.nome = "(" + c.texto + ")";
    texto = nome;
    return Fim::resposta;
}

// S1, S2 and T0 to T3 with two elements: a crossing or tangency point, always
// stored as a temporary point.
Fim pontoDeContato(const Consulta& c, Elemento& registro, std::string& texto) {
    Elemento a, b;
    if (!lerQualquer(c.a1, a, c.mostrarErros) || !lerQualquer(c.a2, b, c.mostrarErros)) return Fim::falha;
    registro = b;
    Elemento p1, p2;
    const int32_t quantos = calcularPontosIntersecao(a, b, p1, p2, true);
    const bool segundo = c.nome == "S2";
    // A point the service did not deliver is no answer.
    if (quantos < (segundo ? 2 : 1)) return Fim::falha;
    const Elemento& achado = segundo ? p2 : p1;
    if (!std::isfinite(achado.x) || !std::isfinite(achado.y)) return Fim::falha;
    Elemento ponto;
    ponto.tipo = tipoPonto;
    ponto.marca = marcaTemporaria;
    ponto.x = achado.x;
    ponto.y = achado.y;
    ponto.definicao = "(" + c.texto + ")";
    ponto.nome = ponto.definicao;
    if (guardarPonto(ponto, true) == 0) return Fim::falha;
    registro = ponto;
    texto = ponto.nome;
    registro.nome = "(" + c.texto + ")";
    return Fim::resposta;
}

Fim responderPonto(const Consulta& c, Resposta& r, Elemento& registro, std::string& texto, bool& conhecida) {
    conhecida = true;
    const std::string& n = c.nome;
    const bool m = c.mostrarErros;
    Elemento e, p;
    const bool quadrante = n == "T0" || n == "T1" || n == "T2" || n == "T3";
    if (n == "I" || n == "I0") {
        if (intersecaoPorInstrucao(c, registro, texto) != Fim::resposta) return Fim::falha;
        r.tipo = Resposta::entregue;
    } else if (n == "S1" || n == "S2" || (quadrante && !c.a2.empty())) {
        if (c.a2.empty()) {
            // A single element has no crossing to give: nothing is answered.
            r.tipo = Resposta::entregue;
            return Fim::resposta;
        }
        if (const Fim fim = pontoDeContato(c, registro, texto); fim != Fim::resposta) return fim;
        r.tipo = Resposta::entregue;
    } else if (n == "PI" || n == "PE" || n == "PM") {
        if (!lerQualquer(c.a1, e, m)) return Fim::falha;
        obterPontoDoElemento(n == "PI" ? 1 : n == "PE" ? 2 : 3, e, p);
        pontoResposta(r, p.x, p.y);
    } else if (n == "PC") {
        if (!lerQualquer(c.a1, e, m) || e.tipo != tipoCirculo) return Fim::falha;
        pontoResposta(r, e.x, e.y);
    } else if (n == "PREF") {
        if (!lerQualquer(c.a1, e, m)) return Fim::falha;
        p = obterPontoDeReferencia(e);
        pontoResposta(r, p.x, p.y);
    } else if (quadrante) {
        if (!lerQualquer(c.a1, e, m) || e.tipo != tipoCirculo) return Fim::falha;
        const double raio = std::fabs(e.raio);
        const int q = n[1] - '0';
        const double dx[] = {raio, 0, -raio, 0}, dy[] = {0, raio, 0, -raio};
        pontoResposta(r, e.x + dx[q], e.y + dy[q]);
    } else if (n == "PR") {
        return deslocarPonto(c, r);
    } else if (n == "PL") {
        return pontoNoElemento(c, r);
    } else {
        conhecida = false;
        return Fim::falha;
    }
    return Fim::resposta;
}

// ---- Coordinate points and named profile or set elements ----

std::string escrever(double v) { return formatarNumero(v, mascaraResposta); }

// A point written by its coordinates in the current origin: X and Y (or
// their bare numbers), Z and X of a turned part, M and A. `escrita` false
// when the query is no such form.
Fim responderPontoEscrito(const Consulta& c, Resposta& r, bool& escrita) {
    escrita = false;
    if (verificarNumero(c.nome) && verificarNumero(c.a1)) {
        // The bare numbers X, Y (the common form, written by the entry
        // statements of a cut), read as the forms below read their X and Y
        // texts: the ordinate through its text at the answers' decimals.
        escrita = true;
        const std::string ordenada = escrever(valorLiteralNumerico(c.a1) * frd());
        const double x = valorLiteralNumerico(c.nome);
        if (!std::isfinite(x) || !verificarNumero(ordenada)) return Fim::falha;
        const double y = valorLiteralNumerico(ordenada);
        if (!std::isfinite(y)) return Fim::falha;
        const Elemento mundo = transformarPonto(x * fu(), y * fu());
        pontoResposta(r, mundo.x, mundo.y);
        return Fim::resposta;
    }
    std::string nome = c.nome, a1 = c.a1;
    const std::string& a2 = c.a2;
    double v = 0, w = 0;
    // Z, X: the coordinates of a turned part, X along the axis.
    if (comeca(nome, 'Z')) {
        if (!comeca(a1, 'X')) return Fim::falha;
        nome[0] = 'X';
        a1[0] = 'Y';
    }
    if (verificarNumero(nome)) nome = "X" + nome;
    if (verificarNumero(a1)) {
        a1 = "Y" + escrever(valorLiteralNumerico(a1) * frd());
    } else if (comeca(a1, 'Y') && !comeca(a1, "YP")) {
        if (!valorApos(a1, 1, v)) return Fim::falha;
        a1 = "Y" + escrever(v * frd());
    }
    if (comeca(a1, 'D')) {
        // The developed length of A degrees on a diameter D.
        if (!comeca(a2, 'A') || !valorApos(a1, 1, v) || !valorApos(a2, 1, w)) return Fim::falha;
        a1 = "Y" + escrever(v * w / 360 * piSistema * frd());
    }
    if (comeca(nome, 'M')) {
        if (!comeca(a1, 'A') || !valorApos(nome, 1, v) || !valorApos(a1, 1, w)) return Fim::falha;
        nome = "X" + escrever(v * std::cos(radianos(w)));
        a1 = "Y" + escrever(v * std::sin(radianos(w)));
    }

    if (comeca(nome, 'X')) {
        if (!comeca(a1, 'Y')) return Fim::falha;
        escrita = true;
        Elemento p;
        double x = 0, y = 0;
        if (comeca(nome, "XP")) {
            if (!lerPLC(tipoPonto, nome.substr(1), p, c.mostrarErros)) return Fim::falha;
            x = p.x;
        } else {
            if (!valorApos(nome, 1, x)) return Fim::falha;
            x *= fu();
        }
        if (comeca(a1, "YP")) {
            if (!lerPLC(tipoPonto, a1.substr(1), p, c.mostrarErros)) return Fim::falha;
            y = p.y;
        } else {
            if (!valorApos(a1, 1, y)) return Fim::falha;
            y *= fu();
        }
        const Elemento mundo = transformarPonto(x, y);
        pontoResposta(r, mundo.x, mundo.y);
        return Fim::resposta;
    }
    return Fim::falha;
}

Fim responderCoordenadas(const Consulta& c, Resposta& r) {
    bool escrita = false;
    const Fim fim = responderPontoEscrito(c, r, escrita);
    if (escrita) return fim;
    const std::string nome = c.nome, &a1 = c.a1;

    const std::string& e = palavraChave(kw::PFPAR_E);
    if (comeca(nome, e)) {
        int32_t m = 0;
        if (lerNumeroPerfil(a1, m)) {
            // Profile elements are named after the pattern (e k,PF m).
            auto normalizar = [](const std::string& t) {
                std::string s;
                for (char ch : maiusculas(t))
                    if (ch != ' ' && ch != '\t') s += ch;
                return s;
            };
            const std::string procurado = normalizar("(" + c.texto + ")");
            const std::vector<Elemento>* elementos =
                elementosDoPerfil(m);
            if (elementos != nullptr)
                for (const Elemento& el : *elementos)
                    if (normalizar(el.nome) == procurado) {
                        r.tipo = Resposta::elemento;
                        r.registro = el;
                        return Fim::resposta;
                    }
            reportarErro(erroElementoInexistente, expressaoOriginal, "", "", true);
            return Fim::falhaRelatada;
        }
        const std::string& conj = palavraChave(kw::ELEM_CONJ);
        if (comeca(a1, conj)) {
            const int32_t conjunto = numeroApos(a1, conj.size());
            const int32_t k = numeroApos(nome, e.size());
            if (conjunto < 1 || conjunto > documentoAtual.maiorNumeroConjunto || k == INT32_MIN) return Fim::falha;
            const std::vector<Elemento>* pontos = pontosDoConjunto(conjunto);
            const int64_t posicao = int64_t{k} - 1;
            if (pontos == nullptr || posicao < 0 || posicao >= static_cast<int64_t>(pontos->size()))
                return Fim::falha;
            r.tipo = Resposta::elemento;
            r.registro = (*pontos)[static_cast<size_t>(posicao)];
            return Fim::resposta;
        }
    }
    return Fim::falha;
}

// Splits a query into its name and arguments; false when it has no name.
// `destino` made the part without its blanks and tabs at either end,
// upper-cased (as maiusculas(aparar(parte)), without the copies between).
void maiusculasAparadas(std::string& destino, std::string_view parte) {
    destino.assign(apararVista(parte));
    for (char& ch : destino) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
}

bool separar(const std::string& texto, int32_t virgula, Consulta& c) {
    c.texto = texto;
    const std::string_view vista(texto);
    maiusculasAparadas(c.nome, vista.substr(0, static_cast<size_t>(virgula - 1)));
    maiusculasAparadas(c.a1, vista.substr(static_cast<size_t>(virgula)));
    if (c.nome.empty()) return false;
    // An argument with a group of its own is not split.
    if (c.a1.find('(') != std::string::npos) return true;
    size_t p = c.a1.find(',');
    if (p != std::string::npos) {
        c.a2 = aparar(c.a1.substr(p + 1));
        c.a1 = aparar(c.a1.substr(0, p));
        p = c.a2.find(',');
        if (p != std::string::npos) {
            c.a3 = aparar(c.a2.substr(p + 1));
            c.a2 = aparar(c.a2.substr(0, p));
        }
    }
    return true;
}

// Removes parentheses that enclose the whole text, pair by pair: "(A),(B)"
// keeps its parentheses, as they do not enclose it.
void removerParentesesExternos(std::string& t) {
    while (t.size() >= 2 && t.front() == '(' && t.back() == ')') {
        int profundidade = 0;
        bool envolve = true;
        for (size_t i = 0; i + 1 < t.size(); ++i) {
            if (t[i] == '(') ++profundidade;
            else if (t[i] == ')') --profundidade;
            if (profundidade == 0) {
                envolve = false;
                break;
            }
        }
        if (!envolve) break;
        t = t.substr(1, t.size() - 2);
    }
}

bool pontoEscritoEmCoordenadas(const Elemento& ponto) {
    if (ponto.marca != marcaTemporaria) return false;
    std::string t = ponto.definicao;
    removerParentesesExternos(t);
    const int32_t virgula = localizarForaDeAspas(",", t, 1);
    Consulta c;
    Resposta r;
    bool escrita = false;
    if (virgula == 0 || !separar(t, virgula, c)) return false;
    responderPontoEscrito(c, r, escrita);
    return escrita;
}

}  // namespace

int32_t responderConsultaGeometrica(std::string& texto, bool comoRegistro, Elemento& registro,
                                    bool mostrarErros) {
    std::string t = texto;
    removerParentesesExternos(t);
    if (const size_t h = t.find('@'); h != std::string::npos) t = "ds," + t.substr(0, h) + "," + t.substr(h + 1);
    const int32_t virgula = localizarForaDeAspas(",", t, 1);
    if (virgula == 0) return lerReferenciaElemento(t, registro, mostrarErros) ? 0 : 1;

    Consulta c;
    c.mostrarErros = mostrarErros;
    if (!separar(t, virgula, c)) return 0;

    Resposta r;
    std::string entregue = texto;
    // Every query named by a word begins with a letter: a name that does
    // not (the X of a point written by its coordinates) is asked of the
    // coordinates alone, without trying it against each word.
    const bool palavra = c.nome[0] >= 'A' && c.nome[0] <= 'Z';
    bool conhecida = false;
    Fim fim = Fim::falha;
    if (palavra) fim = responderNumero(c, r, conhecida);
    if (palavra && !conhecida) fim = responderPonto(c, r, registro, entregue, conhecida);
    if (!conhecida) fim = responderCoordenadas(c, r);

    if (fim == Fim::resposta) {
        switch (r.tipo) {
        case Resposta::numero:
            if (r.valor.empty()) break;
            texto = r.valor;
            return 0;
        case Resposta::entregue:
            texto = entregue;
            return 0;
        case Resposta::ponto:
        case Resposta::elemento: {
            Elemento e = r.registro;
            if (r.tipo == Resposta::ponto) {
                e = Elemento{};
                e.tipo = tipoPonto;
                e.x = r.x;
                e.y = r.y;
                e.nome = "(" + c.texto + ")";
            }
            e.marca = marcaTemporaria;
            e.definicao = "(" + c.texto + ")";
            // A point or element beyond the range of numbers is no answer.
            if (!std::isfinite(e.x) || !std::isfinite(e.y)) break;
            if (comoRegistro) {
                registro = e;
                return 0;
            }
            if (guardarElemento(e, true) == 0) break;
            texto = e.nome;
            return 0;
        }
        }
    } else if (fim == Fim::falhaRelatada) {
        return 1;
    }
    if (mostrarErros) {
        reportarErro(erroElementoInexistente, "", c.texto, "", true);
        ultimoErro.textoErro2 = expressaoOriginal;
    }
    return 1;
}


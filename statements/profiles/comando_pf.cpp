// The PF statement: dispatch of its forms and the profile built from a list
// of points, lines, circles and profiles joined end to end.
#include "statements/profiles/comando_pf.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/angulos.h"
#include "kernel/geometry/elementos.h"
#include "kernel/geometry/formatacao.h"
#include "kernel/nucleo/nucleo.h"
#include "statements/geometry/operacoes_elementos.h"
#include "vocabulary/celulas_palavras.h"
#include "language/funcoes_formula.h"
#include "language/interpretador.h"
#include "language/linha.h"
#include "vocabulary/palavras_chave.h"
#include "language/parametros.h"
#include "language/servicos_janelas.h"
#include "language/despacho.h"
#include "statements/profiles/booleanas.h"
#include "statements/profiles/cantos.h"
#include "statements/profiles/entradas.h"
#include "statements/profiles/formas_padrao.h"
#include "statements/profiles/formas_pontos.h"
#include "statements/profiles/hachura.h"
#include "statements/profiles/inversao.h"
#include "statements/profiles/operacoes_perfis.h"
#include "statements/profiles/repeticao.h"
#include "statements/profiles/copia_perfil.h"
#include "kernel/profiles/transformacoes.h"
#include "kernel/profiles/juncao.h"
#include "kernel/profiles/niveis_contornos.h"
#include "kernel/profiles/perfis.h"
#include "model/documento.h"
#include "texts/erros.h"
#include "texts/listas.h"
#include "texts/texto.h"
#include "texts/codigo_mensagem.h"

namespace {

constexpr CodigoMensagem mensagemElementoInexistente{1};
constexpr CodigoMensagem mensagemTangenciaImpossivel{27};
constexpr CodigoMensagem mensagemOffsetImpossivel{40};
constexpr CodigoMensagem mensagemSentidoInverso{49};
constexpr CodigoMensagem mensagemPerfilNaoDefinido{50};
constexpr CodigoMensagem mensagemPerfilImpossivel{65};
constexpr CodigoMensagem mensagemSobreSiMesmo{2209, 3};
constexpr CodigoMensagem mensagemErroSintaxe{113};
constexpr double toleranciaMesmoElemento = 0.001;

// An arc whose sweep is a whole turn becomes the whole circle (start 0, end
// a turn with the radius's sign), as a circle is kept: an arc written from
// 90 to 450 degrees would otherwise be normalised to no sweep at all and its
// profile measure nothing.
void tornarCirculoInteiro(Elemento& e) {
    if (e.tipo != tipoCirculo) return;
    const double tolerancia = std::max(std::fabs(toleranciaGeometrica), 1e-9);
    auto umaVolta = [tolerancia](double inicio, double fim) {
        return std::fabs(std::fabs(fim - inicio) - doisPiSistema) < tolerancia;
    };
    // A whole turn as written (either way), or once the turns beyond one
    // are taken off its way round (0 to 720 degrees).
    double inicio = e.inicio, fim = e.fim;
    ajustarVoltasArco(inicio, fim, e.raio);
    if (umaVolta(e.inicio, e.fim) || umaVolta(inicio, fim)) {
        e.inicio = 0;
        e.fim = e.raio < 0 ? -doisPiSistema : doisPiSistema;
    }
}

// b, which goes on from a on the same carrier, and a as one element from a's
// start to b's end. For arcs the end angle is taken at the turn of the two
// together (an overlap counted once): their angles may lie a whole turn
// apart as written, and the two halves of a circle whose ends miss by a
// rounding would otherwise become a sliver instead of the circle. Two arcs
// that make a whole turn become the whole circle, as a circle is kept.
// The turn an arc covers from its start, in its own direction: a
// counter-clockwise arc whose end angle is written below its start (the
// second half of a circle written from 180 to 0 degrees) runs on through
// angle 0, and a clockwise one the other way.
double varreduraNoSentido(const Elemento& e) {
    double v = e.fim - e.inicio;
    if (e.raio > 0 && v < 0) v += doisPiSistema;
    if (e.raio < 0 && v > 0) v -= doisPiSistema;
    return v;
}

void unirNoMesmoSuporte(const Elemento& a, Elemento& b) {
    if (a.tipo != tipoCirculo || b.tipo != tipoCirculo) {
        b.inicio = a.inicio;
        return;
    }
    const double volta = doisPiSistema;
    const double alvo = a.inicio + varreduraNoSentido(a) + varreduraNoSentido(b);
    const double fim = b.fim + std::round((alvo - b.fim) / volta) * volta;
    b.inicio = a.inicio;
    b.fim = std::clamp(fim, a.inicio - volta, a.inicio + volta);
    tornarCirculoInteiro(b);
}

void redesenharEsboco() {
    if (servicosEsboco::redesenhar) servicosEsboco::redesenhar();
}

CodigoMensagem falhaSintaxe(const LinhaPrograma& linha, const std::string& texto) {
    reportarErro(mensagemErroSintaxe, linha.texto, texto, "", true);
    return 1;
}

// A copy of stored profile `numero` (any sign), or an empty record.
Perfil copiaDoPerfil(int32_t numero) {
    const int64_t n = std::llabs(static_cast<int64_t>(numero));
    const auto& tabela = documentoAtual.tabelaPerfis;
    if (n < 1 || n > documentoAtual.maiorNumeroPerfil || n >= static_cast<int64_t>(tabela.size())) return Perfil{};
    Perfil copia = tabela[static_cast<size_t>(n)];
    copia.elementos.resize(static_cast<size_t>(std::max(copia.elementosAtivos, 0)));
    return copia;
}

void removerArgumento(LinhaPrograma& linha, int32_t k) {
    if (k < 1 || k >= static_cast<int32_t>(linha.tokens.size())) return;
    linha.tokens.erase(linha.tokens.begin() + k);
    linha.tokens.emplace_back();
    --linha.tokensEmUso;
}

// The walk of one element-list statement.
class ListaElementos {
public:
    ListaElementos(LinhaPrograma& linha, int32_t numero) : linha_(linha), numero_(numero) {}

    CodigoMensagem executar();

private:
    struct Falha {};

    void nomear(Elemento& e, size_t indice) const {
        e.nome = "(e" + std::to_string(indice) + ",pf" + std::to_string(numero_) + ")";
    }
    void falhar(CodigoMensagem mensagem, const std::string& a, const std::string& b, const std::string& c = "") {
        reportarErro(mensagem, a, b, c, true);
        throw Falha{};
    }
    void juntar(Elemento& a, Elemento& b, int32_t argumento);
    void acrescentar(Elemento& a, int32_t argumento);
    bool itemElemento(int32_t k, CodigoMensagem& resultado);
    void itemPerfil(int32_t k);
    void fechar();
    void limparOpcoes() {
        raio_ = 0;
        chanfro_ = 0;
        ligar_ = false;
        segunda_ = false;
    }
    std::string textosArgumentos(int32_t k) const {
        std::string texto;
        for (int32_t i = std::max(2, k - 2); i <= k; ++i) {
            if (!texto.empty()) texto += ", ";
            texto += linha_.token(i).texto;
        }
        return texto;
    }
    void trimarNoPonto(Elemento& a, Elemento& b, const Elemento& p, int32_t argumento) {
        // An arc as written that the walk meets at its far end runs against
        // the profile: trimmed there it would keep no sweep (or turn a whole
        // round) and the profile would silently come out open or cut the
        // wrong side, so it is refused as a backward line is. Ends already
        // trimmed by a junction are the walk's own and are not judged.
        if (conferirSentidoA_ && arcoMetNoOutroExtremo(a, 1, p))
            falhar(mensagemSentidoInverso, linha_.texto, textosArgumentos(argumento), a.nome);
        if (conferirSentidoB_ && arcoMetNoOutroExtremo(b, 2, p))
            falhar(mensagemSentidoInverso, linha_.texto, textosArgumentos(argumento), b.nome);
        ajustarLimiteDoElemento(2, a, p, a.tipo == tipoCirculo);
        ajustarLimiteDoElemento(1, b, p, b.tipo == tipoCirculo);
    }
    // True when e is an arc with two distinct ends and p lies on its end
    // `extremo` (1 start, 2 end) and not on the other.
    static bool arcoMetNoOutroExtremo(const Elemento& e, int32_t extremo, const Elemento& p) {
        if (e.tipo != tipoCirculo) return false;
        Elemento aqui, outro;
        obterPontoDoElemento(extremo, e, aqui);
        obterPontoDoElemento(3 - extremo, e, outro);
        const double tol = toleranciaSistema;
        return calcularDistanciaEntrePontos(aqui, p) < tol && calcularDistanciaEntrePontos(outro, p) >= tol;
    }

    LinhaPrograma& linha_;
    int32_t numero_;
    std::vector<Elemento> lista_;
    Elemento anterior_;
    bool temAnterior_ = false;
    bool fechado_ = false;
    bool apagar_ = false;
    double raio_ = 0;
    double chanfro_ = 0;
    bool ligar_ = false;
    bool segunda_ = false;
    // The previous element (only the first, before its first junction) and
    // the current one are still as written: see trimarNoPonto.
    bool conferirSentidoA_ = false;
    bool conferirSentidoB_ = false;
};

// The previous element joins the list unless it is empty or was used
// as a pass-through point.
void ListaElementos::acrescentar(Elemento& a, int32_t argumento) {
    if (a.tipo <= 0 || a.marcaTrabalho == '-') return;
    if (a.tipo == tipoReta && a.inicio > a.fim)
        falhar(mensagemSentidoInverso, linha_.texto, textosArgumentos(argumento), a.nome);
    nomear(a, lista_.size());
    lista_.push_back(a);
}

// Joins b to a with the pending option, trims both and writes the
// elements the option inserts.
void ListaElementos::juntar(Elemento& a, Elemento& b, int32_t argumento) {
    const double tol = toleranciaSistema;
    auto textoPar = [&] { return a.nome + " " + b.nome; };
    if (raio_ != 0) {
        Elemento arco;
        if (criarCirculoTangenteDoisElementos(a, b, arco, raio_, 1) == 0) {
            arco.tipo = tipoCirculo;
            Elemento p1, p2;
            obterPontoDoElemento(1, arco, p1);
            obterPontoDoElemento(2, arco, p2);
            ajustarLimiteDoElemento(2, a, p1, a.tipo == tipoCirculo);
            ajustarLimiteDoElemento(1, b, p2, b.tipo == tipoCirculo);
            acrescentar(a, argumento);
            a = arco;
            if (b.tipo == tipoPonto) b.marcaTrabalho = '-';
        }
    } else if (chanfro_ != 0) {
        Elemento canto;
        if (criarCirculoTangenteDoisElementos(a, b, canto, 0, 1) == 0) {
            // The circle of radius d about the corner meets each element on
            // both sides of the corner: the chamfer starts on the side a
            // comes from and ends on the side b goes to.
            Elemento circulo = criarPontoXYZ(canto.x, canto.y, 0);
            circulo.tipo = tipoCirculo;
            circulo.raio = std::fabs(chanfro_);
            circulo.inicio = 0;
            circulo.fim = doisPiSistema;
            Elemento inicioA, fimB, s1, s2, q1, q2;
            obterPontoDoElemento(1, a, inicioA);
            obterPontoDoElemento(2, b, fimB);
            int32_t mascara = 0;
            double t = tol;
            const int32_t na = calcularIntersecaoDeElementos(a, circulo, s1, s2, mascara, t, true);
            t = tol;
            const int32_t nb = calcularIntersecaoDeElementos(b, circulo, q1, q2, mascara, t, true);
            if (na > 0 && nb > 0) {
                if (na == 1) s2 = s1;
                if (nb == 1) q2 = q1;
                const Elemento& pa = calcularDistanciaEntrePontos(s1, inicioA) <= calcularDistanciaEntrePontos(s2, inicioA) ? s1 : s2;
                const Elemento& pb = calcularDistanciaEntrePontos(q1, fimB) <= calcularDistanciaEntrePontos(q2, fimB) ? q1 : q2;
                Elemento reta;
                if (criarRetaPorDoisPontos(pa, pb, reta) == 0) {
                    reta.tipo = tipoReta;
                    ajustarLimiteDoElemento(2, a, pa, a.tipo == tipoCirculo);
                    ajustarLimiteDoElemento(1, b, pb, b.tipo == tipoCirculo);
                    acrescentar(a, argumento);
                    a = reta;
                }
            }
        }
    }
    if (ligar_) {
        Elemento pa, pb, pe;
        if (a.tipo == tipoCirculo) pa = a;
        else if (b.tipo == tipoCirculo) projetarPontoNoElemento(criarPontoXYZ(b.x, b.y, 0), a, pa);
        else obterPontoDoElemento(2, a, pa);
        if (a.tipo != tipoCirculo && b.tipo == tipoCirculo) pa.tipo = tipoPonto;
        if (b.tipo == tipoPonto || b.tipo == tipoCirculo) {
            pb = b;
            if (b.tipo == tipoPonto) b.marcaTrabalho = '-';
        } else if (a.tipo == tipoCirculo) {
            projetarPontoNoElemento(criarPontoXYZ(a.x, a.y, 0), b, pb);
            pb.tipo = tipoPonto;
        } else {
            obterPontoDoElemento(1, b, pb);
        }
        if (pa.tipo == tipoPonto) pa.raio = 0;
        if (pb.tipo == tipoPonto) pb.raio = 0;
        Elemento reta;
        if (criarRetaTangenteDoisCirculos(pa, pb, reta) == 0) {
            reta.tipo = tipoReta;
            Elemento r1, r2;
            obterPontoDoElemento(1, reta, r1);
            obterPontoDoElemento(2, reta, r2);
            ajustarLimiteDoElemento(2, a, r1, a.tipo == tipoCirculo);
            ajustarLimiteDoElemento(1, b, r2, b.tipo == tipoCirculo);
            if (a.tipo == tipoReta || a.tipo == tipoCirculo) acrescentar(a, argumento);
            a = reta;
        } else {
            Elemento ca = pa, cb = pb;
            if (ca.tipo == tipoCirculo) obterPontoDoElemento(2, a, ca);
            if (cb.tipo == tipoCirculo) obterPontoDoElemento(1, b, cb);
            if (calcularDistanciaEntrePontos(ca, cb) < tol) {
                trimarNoPonto(a, b, ca, argumento);
            } else {
                falhar(mensagemTangenciaImpossivel, linha_.texto.substr(0, 60), textoPar());
            }
        }
        limparOpcoes();
        return;
    }
    // Plain intersection, also of an inserted fillet or chamfer with b.
    Elemento s1, s2;
    // Two arcs of one circle keep their own joining (the second continues
    // the first); other pieces that meet end to end join there when their
    // carriers cross nowhere near.
    int32_t codigo = calcularJuncaoPerfil(tol, a, b, s1, s2);
    if (codigo == 5) codigo = 0;
    if (codigo != 0) {
        // The point the join code names; with SI the other one.
        bool segundo = codigo == 2 || codigo == 4;
        if (codigo < 0) {
            Elemento fimA;
            obterPontoDoElemento(2, a, fimA);
            segundo = calcularDistanciaEntrePontos(s2, fimA) < calcularDistanciaEntrePontos(s1, fimA);
        }
        if (segunda_) segundo = !segundo;
        const Elemento& p = segundo ? s2 : s1;
        // Pieces whose ends miss each other are kept as drawn where their
        // join would cut a tail off either or step across the miss: the
        // profile bridges the miss, so that the path kept clear of it is
        // clear of both pieces.
        if ((codigo == 1 || codigo == 2) && !juncaoGuardaPontas(a, b, p)) {
            limparOpcoes();
            return;
        }
        trimarNoPonto(a, b, p, argumento);
    } else {
        int32_t mascara = 0;
        double t = tol;
        const int32_t n = calcularIntersecaoDeElementos(a, b, s1, s2, mascara, t, true);
        if (n > 0) {
            Elemento p = (segunda_ && n > 1) ? s2 : s1;
            // Circles that agree within the tolerance but are not one circle
            // cross anywhere (two half arcs of a large circle, one end moved
            // a little, crossed a quarter turn away): arcs that meet end to
            // end join there.
            const bool mesmoCirculo = a.tipo == tipoCirculo && b.tipo == tipoCirculo &&
                                      !testarElementosDiferentes(a, b, true, toleranciaMesmoElemento);
            if (mesmoCirculo) {
                Elemento fimA, inicioB;
                obterPontoDoElemento(2, a, fimA);
                obterPontoDoElemento(1, b, inicioB);
                if (calcularDistanciaEntrePontos(fimA, inicioB) <= tol && calcularDistanciaEntrePontos(p, fimA) > tol)
                    p = calcularPontoMedio(fimA, inicioB);
            }
            trimarNoPonto(a, b, p, argumento);
        } else if (b.tipo == tipoPonto) {
            // A point off the element: the path jumps to it.
        } else if (!testarElementosDiferentes(a, b, true, toleranciaMesmoElemento)) {
            unirNoMesmoSuporte(a, b);
            a.tipo = tipoVazio;
        } else {
            falhar(mensagemTangenciaImpossivel, linha_.texto.substr(0, 60), textoPar());
        }
    }
    limparOpcoes();
}

// An element item P, L or C. Returns true when the statement was rewritten as a circle shape
// and ended (its result in `resultado`).
bool ListaElementos::itemElemento(int32_t k, CodigoMensagem& resultado) {
    Token& token = linha_.tokens[static_cast<size_t>(k)];
    const int32_t tipo =
        ehPalavraChave(token, kw::PFEL_P) ? tipoPonto : (ehPalavraChave(token, kw::PFEL_L) ? tipoReta : tipoCirculo);
    int32_t coluna = tipo;
    if (!validarParametro(token, coluna, kw::linha(kw::PFEL_P), false)) throw Falha{};
    const int32_t numero = arredondarInteiroLimitado(token.valor);
    Elemento e = obterElementoPLC(tipo, std::abs(numero), true);
    if (e.tipo == tipoVazio) falhar(mensagemErroSintaxe, linha_.texto, token.texto);
    tornarCirculoInteiro(e);
    if (e.tipo == tipoCirculo && linha_.tokensEmUso == 2 &&
        (fechado_ || (e.inicio == 0 && std::fabs(e.fim) == doisPiSistema))) {
        std::string referencia = token.texto;
        if (!referencia.empty() && referencia[0] == '-') referencia.erase(0, 1);
        const std::string texto = linha_.token(1).texto + ", " + palavraChave(kw::FORMA_CIR) + ", " + referencia;
        // The circle statement's own result: a circle that was not made
        // must not pass for a stored profile.
        resultado = executarLinha(texto, ModoLinha::executar);
        linha_.texto = texto;
        return true;
    }
    if (numero < 0) inverterElemento(e);
    e.marcaTrabalho = 0;
    if (temAnterior_) {
        conferirSentidoB_ = true;
        juntar(anterior_, e, k);
        conferirSentidoA_ = conferirSentidoB_ = false;
        acrescentar(anterior_, k);
    } else {
        conferirSentidoA_ = true;
    }
    anterior_ = e;
    temAnterior_ = true;
    return false;
}

// A profile item: the elements of a copy, from the first to the last index.
void ListaElementos::itemPerfil(int32_t k) {
    Token& token = linha_.tokens[static_cast<size_t>(k)];
    int32_t coluna = 7;
    if (!validarParametro(token, coluna, kw::linha(kw::PFEL_P), false)) throw Falha{};
    const int32_t m = arredondarInteiroLimitado(token.valor);
    Perfil copia = copiaDoPerfil(m);
    if (copia.elementosAtivos <= 0) falhar(mensagemElementoInexistente, token.texto, linha_.texto);
    const Token& seguinte = linha_.token(k + 1);
    int32_t eixo = ehPalavraChave(seguinte, kw::HACH_EX) ? 1 : (ehPalavraChave(seguinte, kw::HACH_EY) ? 2 : 0);
    if (eixo != 0) {
        espelharPerfilNoEixo(copia, eixo);
    }
    const int32_t total = copia.elementosAtivos;
    auto ehPonto = [&](int32_t i) { return copia.elementos[static_cast<size_t>(i)].tipo == tipoPonto; };
    int32_t primeiro, ultimo;
    const Token& antes = linha_.token(k - 1);
    const Token& depois = linha_.token(k + 1);
    // EL numbers come from the program text: an element the profile does
    // not have is a syntax error, never an index outside the list.
    if (k > 2 && ehPalavraChave(antes, kw::EL)) {
        primeiro = indiceElementoPerfil(arredondarInteiroLimitado(antes.valor), copia);
        if (primeiro < 0 || primeiro >= total) falhar(mensagemErroSintaxe, linha_.texto, token.texto);
    } else if (m > 0) {
        primeiro = (total > 1 && ehPonto(0)) ? 1 : 0;
    } else {
        primeiro = (total > 1 && ehPonto(total - 1)) ? total - 2 : total - 1;
    }
    if (ehPalavraChave(depois, kw::EL)) {
        ultimo = indiceElementoPerfil(arredondarInteiroLimitado(depois.valor), copia);
        if (ultimo < 0 || ultimo >= total) falhar(mensagemErroSintaxe, linha_.texto, token.texto);
    } else if (m > 0) {
        ultimo = (total > 1 && ehPonto(total - 1)) ? total - 2 : total - 1;
    } else {
        ultimo = (total > 1 && ehPonto(0)) ? 1 : 0;
    }
    if (m < 0) {
        inverterSentidoPerfil(copia);
        primeiro = total - 1 - primeiro;
        ultimo = total - 1 - ultimo;
    }
    bool juntarPrimeiro = temAnterior_;
    if (!temAnterior_) {
        anterior_ = copia.elementos[static_cast<size_t>(primeiro)];
        anterior_.marcaTrabalho = 0;
        temAnterior_ = true;
        ++primeiro;
    }
    for (int32_t i = primeiro; i <= ultimo; ++i) {
        Elemento atual = copia.elementos[static_cast<size_t>(i)];
        atual.marcaTrabalho = 0;
        if (juntarPrimeiro) {
            juntar(anterior_, atual, k);
            conferirSentidoA_ = false;
            juntarPrimeiro = false;
        }
        acrescentar(anterior_, k);
        anterior_ = atual;
    }
}

// At the end of the list: the last element, and the junction of the last with the
// first when the profile is to be closed.
void ListaElementos::fechar() {
    conferirSentidoA_ = conferirSentidoB_ = false;
    Elemento a;
    if (temAnterior_ && anterior_.tipo > 0 && anterior_.marcaTrabalho != '-') {
        a = anterior_;
    } else if (!lista_.empty()) {
        a = lista_.back();
        lista_.pop_back();
    } else {
        return;
    }
    if (fechado_ && !lista_.empty()) {
        Elemento b = lista_.front();
        Elemento s1, s2;
        int32_t mascara = 0;
        double t = toleranciaSistema;
        // The last element meets the first at a crossing of their carriers,
        // or where it ends within the tolerance of the first one's start
        // when their carriers meet nowhere the computation can tell (the
        // join code takes that point).
        Elemento fimA, inicioB;
        obterPontoDoElemento(2, a, fimA);
        obterPontoDoElemento(1, b, inicioB);
        if (raio_ != 0 || ligar_ || calcularIntersecaoDeElementos(a, b, s1, s2, mascara, t, true) > 0 ||
            (b.tipo != tipoPonto && calcularDistanciaEntrePontos(fimA, inicioB) <= toleranciaSistema)) {
            const int32_t ultimoArgumento = linha_.tokensEmUso;
            juntar(a, b, ultimoArgumento);
            acrescentar(a, ultimoArgumento);
            nomear(b, 0);
            lista_.front() = b;
        } else if (!testarElementosDiferentes(a, b, true, toleranciaMesmoElemento)) {
            unirNoMesmoSuporte(a, lista_.front());
        } else {
            falhar(mensagemTangenciaImpossivel, a.nome + " " + b.nome, linha_.texto);
        }
        return;
    }
    acrescentar(a, linha_.tokensEmUso);
}

CodigoMensagem ListaElementos::executar() {
    try {
        if (ehPalavraChave(linha_.token(2), kw::PFF)) {
            fechado_ = true;
            removerArgumento(linha_, 2);
        }
        for (int32_t k = 2; k <= linha_.tokensEmUso; ++k) {
            Token& token = linha_.tokens[static_cast<size_t>(k)];
            int32_t coluna = 0;
            if (ehPalavraChave(token, kw::PFEL_P) || ehPalavraChave(token, kw::PFEL_L) ||
                ehPalavraChave(token, kw::PFEL_C)) {
                CodigoMensagem resultado;
                if (itemElemento(k, resultado)) return resultado;
            } else if (ehPalavraChave(token, kw::PFEL_PF)) {
                itemPerfil(k);
            } else if (ehPalavraChave(token, kw::PFEL_R) || ehPalavraChave(token, kw::PFEL_CH)) {
                coluna = ehPalavraChave(token, kw::PFEL_R) ? 4 : 8;
                if (!validarParametro(token, coluna, kw::linha(kw::PFEL_P), false)) throw Falha{};
                (coluna == 4 ? raio_ : chanfro_) = token.valor;
            } else if (ehPalavraChave(token, kw::S) || ehPalavraChave(token, kw::PFEL_SI)) {
                coluna = ehPalavraChave(token, kw::S) ? 5 : 6;
                if (!validarParametro(token, coluna, kw::linha(kw::PFEL_P), false)) throw Falha{};
                (coluna == 5 ? ligar_ : segunda_) = true;
            } else if (ehPalavraChave(token, kw::EL)) {
                coluna = 10;
                if (!validarParametro(token, coluna, kw::linha(kw::ENT_D), false)) throw Falha{};
            } else if (ehPalavraChave(token, kw::HACH_EX) || ehPalavraChave(token, kw::HACH_EY)) {
                coluna = ehPalavraChave(token, kw::HACH_EX) ? 8 : 9;
                if (!validarParametro(token, coluna, kw::linha(kw::AH), false)) throw Falha{};
            } else if (ehPalavraChave(token, kw::CANC)) {
                apagar_ = true;
            } else {
                return falhaSintaxe(linha_, token.texto);
            }
        }
        fechar();
    } catch (const Falha&) {
        return 1;
    }
    // A list of options only, or of pass-through points, defines nothing:
    // that is a failure, not a silent success.
    if (lista_.empty()) return falhaSintaxe(linha_, linha_.texto);

    Perfil perfil;
    perfil.elementos = lista_;
    perfil.elementosAtivos = static_cast<int32_t>(lista_.size());
    // A profile closed round no area (one line closed, a line and its way
    // back) is no outline a cut can go round: refused whichever road wrote
    // the statement, typed or picked, and nothing is stored.
    if (perfilFechadoSemArea(perfil, fechado_)) {
        reportarErro(mensagemPerfilImpossivel, linha_.texto, obterMensagemGeral(mensagemSobreSiMesmo), "", true);
        return 1;
    }
    const int32_t guardado = guardarPerfil(numero_, perfil, "");
    if (guardado == 0 && numero_ >= 1 && estadoErroTecnologia.erroTecnologia != 0) return 1;

    if (apagar_) {
        std::string texto = palavraChave(kw::CANC);
        bool algum = false;
        for (int32_t k = 2; k <= linha_.tokensEmUso; ++k) {
            const Token& token = linha_.token(k);
            const int32_t numero = std::abs(arredondarInteiroLimitado(token.valor));
            const bool ehReta = ehPalavraChave(token, kw::ELEM_L);
            if (ehReta || ehPalavraChave(token, kw::ELEM_C)) {
                const auto& tabela = ehReta ? documentoAtual.tabelaLinhas : documentoAtual.tabelaCirculos;
                if (numero >= 1 && numero < static_cast<int32_t>(tabela.size()) &&
                    !tabela[static_cast<size_t>(numero)].nome.empty()) {
                    texto += ", " + tabela[static_cast<size_t>(numero)].nome;
                    algum = true;
                }
            } else if (ehPalavraChave(token, kw::ELEM_PF) && numero != guardado) {
                // The profile just stored is never deleted by its own list.
                apagarPerfil(numero);
            }
        }
        if (algum) executarLinha(texto, ModoLinha::executar);
    }
    return 0;
}

// PF n, -PF m: a reversed copy of profile m.
CodigoMensagem copiarInvertido(LinhaPrograma& linha, int32_t numero) {
    Perfil copia = copiaDoPerfil(arredondarInteiroLimitado(linha.token(2).valor));
    if (copia.elementosAtivos <= 0) {
        reportarErro(mensagemPerfilNaoDefinido, linha.token(2).texto, linha.texto, "", true);
        return 1;
    }
    inverterSentidoPerfil(copia);
    copia.chave.clear();
    copia.nome.clear();
    for (Elemento& e : copia.elementos) e.nome.clear();
    const int32_t guardado = guardarPerfil(numero, copia, "");
    return (guardado == 0 && numero >= 1 && estadoErroTecnologia.erroTecnologia != 0) ? 1 : 0;
}

// PF n, PF m, ESP: the mirror image about the vertical line through the
// origin, as a mirror statement.
CodigoMensagem espelharComoInstrucao(LinhaPrograma& linha, int32_t numero) {
    const Token& origem = linha.token(2);
    std::string texto = palavraChave(kw::ESPEL) + ",(0,0)," + palavraChave(kw::ENT_A) + "90," + origem.nome +
                        formatarNumero(origem.valor, "...8..");
    if (numero == arredondarInteiroLimitado(origem.valor)) texto += "," + palavraChave(kw::CANC);
    linha.texto = texto;
    if (analisarLinha(linha, true) != 0) return 1;
    return executarESPEL(linha);
}

}  // namespace

CodigoMensagem definirPerfilListaElementos(LinhaPrograma& linha) {
    const double valor = linha.token(1).valor;
    // Only the shapes take the first free number: a PF without one whose
    // second word is no shape names that word.
    if (valor == valorAusente) {
        reportarErro(mensagemErroSintaxe, linha.texto, linha.token(2).texto, "", true);
        return 1;
    }
    const int32_t numero = arredondarInteiroLimitado(valor);

    if (linha.token(3).nome == "ESP") return espelharComoInstrucao(linha, numero);
    if (ehPalavraChave(linha.token(2), kw::APLICA)) return aplicarCopiaPerfil(linha);
    if (linha.tokensEmUso == 3 && ehPalavraChave(linha.token(2), kw::PFEL_PF) &&
        ehPalavraChave(linha.token(3), kw::PFPAR_RC)) {
        removerArgumento(linha, 2);
        return arredondarCantosPerfil(linha);
    }
    if (linha.tokensEmUso == 2 && ehPalavraChave(linha.token(2), kw::PFEL_PF) && linha.token(2).valor < 0)
        return copiarInvertido(linha, numero);
    for (int32_t k = 2; k <= linha.tokensEmUso; ++k)
        if (ehPalavraChave(linha.token(k), kw::BANPF_RP))
            return definirRepeticaoPerfil(linha);

    ListaElementos lista(linha, numero);
    return lista.executar();
}

CodigoMensagem executarComandoPF(LinhaPrograma& linha) {
    if (linha.tokensEmUso < 2) return 0;
    const Token& primeiro = linha.token(1);
    if (!ehPalavraChave(primeiro, kw::ELEM_PF)) {
        if (!ehPalavraChave(primeiro, kw::INV)) return 0;
        const CodigoMensagem resultado = inverterPerfis(linha);
        redesenharEsboco();
        return resultado;
    }
    // The profile's own number is a whole number a count holds: PF2.5 is
    // refused, never stored as the PF2 it rounds to, and so is a number no
    // count holds. A negative one means something to some forms only.
    if (Token numero = primeiro; numero.valor != valorAusente && !validarPorCodigo(numero, 5)) return 1;
    // No table holds a profile beyond the highest number a program may
    // write: the number is refused as written, never as the number it would
    // be held at.
    if (primeiro.valor != valorAusente && primeiro.valor > limiteElementos) {
        reportarErro(CodigoMensagem{2}, linha.texto, aparar(primeiro.texto), "", true);
        return 1;
    }
    const Token& segundo = linha.token(2);
    struct Forma {
        std::vector<kw::Celula> celulas;
        CodigoMensagem (*manipulador)(LinhaPrograma&);
        bool redesenha;
    };
    static const std::vector<Forma> formas = {
        {{kw::FORMA_RET, kw::OBL, kw::ELIP, kw::POLIG, kw::FORMA_ESP, kw::TSINT, kw::FORMA_CCT, kw::PFTXT,
          kw::FORMA_CIR, kw::FORMA_REP},
         &executarFormaPadrao,
         false},
        {{kw::PFRET}, &executarFormaPadrao, false},
        {{kw::CHAVETA, kw::MEIALUA, kw::FORMA_SETOR, kw::OBLCIR, kw::FORMA_PFI, kw::PFT, kw::PFL, kw::PARABOLA,
          kw::HIPERBOLE},
         &executarFormaPadrao,
         false},
        {{kw::POLILINE, kw::POLIARC, kw::CAME, kw::CIL, kw::SPLINE}, &executarFormaPadrao, false},
        {{kw::PFOP_OFFSET}, &executarOffsetPerfis, false},
        {{kw::PFOP_SOMA}, &executarBooleanaPerfis, true},
        {{kw::INV}, &inverterPerfis, true},
        {{kw::HACH}, &definirAtributosHachura, false},
        {{kw::PFPAR_RC, kw::MEDIDA_RE, kw::MEDIDA_RI}, &arredondarCantosPerfil, true},
        {{kw::PFEL_CH}, &arredondarCantosPerfil, true},
        {{kw::HACH_EX, kw::HACH_EY}, &refletirPerfilXY, true},
        {{kw::ARCO, kw::GOTA, kw::MEIAGOTA, kw::RETA}, &executarEntradasPerfil, true},
        {{kw::FORMA_POL}, &criarPerfilPorPontos, true},
        {{kw::ESPEL}, &espelharPerfil, true},
    };
    for (const Forma& forma : formas) {
        const bool corresponde = std::any_of(forma.celulas.begin(), forma.celulas.end(),
                                             [&](kw::Celula c) { return ehPalavraChave(segundo, c); });
        if (!corresponde) continue;
        // A shape is stored under its number, the first free one for PF0; a
        // negative number stores no profile and writes the shape's elements
        // as point, line and arc statements, as an element list does (PF-1
        // of a text shape only shows its preview). A cylinder hole is a
        // profile and its copy at the sheet's bottom, placed by its number:
        // it has no form as loose elements.
        if (Token numero = primeiro; ehPalavraChave(segundo, kw::CIL) && numero.valor != valorAusente &&
                                     !validarNumeroDeObjeto(numero, true))
            return 1;
        const std::string textoLinha = linha.texto, palavra2 = segundo.nome, palavra1 = primeiro.nome;
        const CodigoMensagem resultado = forma.manipulador(linha);
        if (forma.manipulador == &executarOffsetPerfis && resultado != 0)
            reportarErro(mensagemOffsetImpossivel, textoLinha, palavra2, palavra1, true);
        if (forma.redesenha) redesenharEsboco();
        return resultado;
    }
    return definirPerfilListaElementos(linha);
}

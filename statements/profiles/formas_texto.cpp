// The text shape: the statement's arguments, the layout of the characters
// along the base, and the cut of the collected outlines into profiles.
#include "statements/profiles/formas_texto.h"

#include <cmath>

#include "kernel/geometry/contornos_glifo.h"
#include "kernel/geometry/diario_alteracoes.h"
#include "kernel/geometry/fontes_texto.h"
#include "kernel/geometry/elementos.h"
#include "kernel/nucleo/nucleo.h"
#include "language/argumentos.h"
#include "language/linha.h"
#include "language/parametros.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "model/angulos.h"
#include "platform/codificacao.h"
#include "statements/profiles/formas_internas.h"
#include "kernel/profiles/offset.h"
#include "kernel/profiles/perfis.h"
#include "texts/texto.h"
#include "texts/codigo_mensagem.h"

using namespace formas;

namespace {
constexpr CodigoMensagem mensagemPerfilNaoDefinido{50};
constexpr CodigoMensagem mensagemParametrosFaltando{114};
constexpr CodigoMensagem mensagemFonte{763};
// Outline units are pixels of a font whose cell is 1333 pixels per unit of
// height: world units are pixels times the height times this factor.
constexpr double unidadeContorno = 0.001;

// Also accepts an opening quote without its partner: "AB with no closing quote gives AB, and a
// lone quote gives an empty string. A closing quote without an opening one is kept.
std::string semAspas(std::string s) {
    s = aparar(s);
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') return s.substr(1, s.size() - 2);
    if (!s.empty() && s.front() == '"') return s.substr(1);
    return s;
}

// The place of a character on one base element: where its glyph origin goes
// and the direction of its base line.
void colocar(const Elemento& e, double t, double meiaLargura, double angulo, Elemento& origem, double& g) {
    // A point acts as the start of an endless line in the direction `angulo`; the other two cases
    // take their direction from the element.
    if (e.tipo == tipoPonto) {
        origem = criarPontoXY(e.x + t * std::cos(angulo), e.y + t * std::sin(angulo));
        g = angulo;
    } else if (e.tipo == tipoCirculo) {
        // On an arc the middle of the character touches the curve. f is the angle of that middle:
        // raio 10, inicio 0, t 0 and half width 1 give 0.1 radians. A negative raio makes f
        // decrease and turns the tangent g the other way.
        const double f = e.inicio + (t + meiaLargura) / e.raio;
        g = f + (e.raio < 0 ? -1 : 1) * meioPiSistema;
        const double r = std::fabs(e.raio);
        // Steps back half a width along the tangent, from the touching point to the left end where
        // the glyph origin belongs.
        origem = criarPontoXY(e.x + r * std::cos(f) - meiaLargura * std::cos(g),
                              e.y + r * std::sin(f) - meiaLargura * std::sin(g));
    } else {
        // Measured from the start point, with no check against the end, so a `t` greater than the
        // length runs on along the line's extension.
        Elemento inicio, fim;
        obterPontoDoElemento(1, e, inicio);
        obterPontoDoElemento(2, e, fim);
        g = calcularAnguloTangenteNoPonto(e, inicio);
        origem = criarPontoXY(inicio.x + t * std::cos(g), inicio.y + t * std::sin(g));
    }
}
}  // namespace

// Splits one chained list into separate contours. `elementos` is changed in the process, because
// the chaining works on the caller's profile; an empty list gives an empty result.
std::vector<Perfil> separarContornos(Perfil& elementos) {
    std::vector<Perfil> perfis;
    const int32_t n = emUso(elementos);
    if (n <= 0) return perfis;
    // Has to come before the loop, which relies on the order and the `marca` values found after
    // chaining.
    encadearElementosPerfil(elementos, 0.1);
    Perfil atual;
    iniciarElementos(atual);
    for (int32_t k = 0; k < n; ++k) {
        const Elemento& e = elementos.elementos[static_cast<size_t>(k)];
        anexarElemento(atual, e);
        // A `marca` of k + 1 means the element at index k + 1 continues this one; another value
        // ends the contour. Marks 1, 2, 0, 4, 3 give one contour of three elements and one of two.
        // The test for the last index makes sure the final contour is also delivered.
        if (e.marca != k + 1 || k == n - 1) {
            perfis.push_back(atual);
            iniciarElementos(atual);
        }
    }
    return perfis;
}

// Shifts the base into a guide path, walks the characters along it by their widths, gathers the
// glyph outlines, then cuts them into contours and stores each as its own profile. `angulo`
// matters only where the base is a point. Returns 0, or the code of the first failure.
CodigoMensagem construirPFTXT(const std::string& texto, const Fonte& fonte, double espacamento, double afastamento,
                       double distanciaInicial, double angulo, const Perfil& base, int32_t numero,
                       const std::string& textoLinha) {
    // One number is passed for every contour stored at the end, so a positive one, which could
    // name just one profile, is replaced by the absent value. Zero and negative numbers go through
    // unchanged.
    if (numero > 0) numero = static_cast<int32_t>(valorAusente);
    // -1 only shows the outlines, as the font draws them.
    const DestinoContornos destino = numero == -1 ? DestinoContornos::previa : DestinoContornos::perfil;
    // Precedes the character loop, which measures with largurasCaracteres and draws with
    // fonteCriada.
    if (!criarFonte(1.0, 0.0, fonte, unidadeContorno)) return falhar(mensagemFonte, textoLinha, fonte.nome);
    // The base moved off by the base-line distance.
    Perfil guia;
    iniciarElementos(guia);
    const int32_t nBase = emUso(base);
    if (nBase <= 0) return falhar(mensagemValoresImpossiveis, textoLinha, "");
    if (nBase == 1) {
        Elemento e = base.elementos[0];
        if (e.tipo == tipoPonto) {
            // A positive distance moves the base to the left of the writing direction: at angle 0
            // the point goes up.
            e.x -= afastamento * std::sin(angulo);
            e.y += afastamento * std::cos(angulo);
        } else if (e.tipo == tipoCirculo) {
            // raio is signed, so one subtraction serves both turning directions: with a distance
            // of 2, an arc of 10 shrinks to 8 and one of -10 grows to -12, each time to the left
            // of travel.
            e.raio -= afastamento;
            // An arc shrunk to its centre has no place for the characters.
            if (std::fabs(e.raio) < 1e-9) return falhar(mensagemValoresImpossiveis, textoLinha, "");
        } else {
            e.raio -= afastamento;
        }
        anexarElemento(guia, e);
    } else if (afastamento != 0) {
        // Several elements need a true parallel profile so that their joints still meet; a true
        // result or an empty guide counts as failure.
        if (calcularPerfilParalelo(base, -afastamento, guia, false) || guia.elementosAtivos <= 0)
            return falhar(mensagemValoresImpossiveis, textoLinha, "");
    } else {
        guia = base;
    }
    const int32_t nGuia = emUso(guia);
    std::vector<double> comprimentos;
    for (int32_t j = 0; j < nGuia; ++j) comprimentos.push_back(calcularComprimentoDoElemento(guia.elementos[static_cast<size_t>(j)]));

    Perfil coletados;
    iniciarElementos(coletados);
    // s is the distance along the whole guide to the left edge of the next character; it grows by
    // width plus spacing.
    double s = distanciaInicial;
    // One byte per character in this code page lets the byte index the width table directly.
    const std::string ansi = plataforma::utf8ParaCp1252(texto);
    for (const char c : ansi) {
        // Without the unsigned cast, characters above 127 could give a negative index where char
        // is signed.
        const uint8_t codigo = static_cast<uint8_t>(c);
        // A width of 600 pixels at height 10 gives 600 * 10 * 0.001 = 6 units.
        const double w = largurasCaracteres[codigo] * fonte.altura * unidadeContorno;
        // The element the character stands on: the first one that reaches
        // past it, else the last, with the position taken from its start.
        double antes = 0;
        // Starts as the last element, the choice when none reaches far enough. With straight
        // elements of length 10 and 20, s = 12 picks the second with 2 left over, and s = 35 also
        // picks it with 25, beyond its end.
        int32_t usado = nGuia - 1;
        for (int32_t j = 0; j < nGuia; ++j) {
            const Elemento& e = guia.elementos[static_cast<size_t>(j)];
            // An arc takes the character only while the character's middle still lies on it; other
            // elements go by its left edge.
            const double h = e.tipo == tipoCirculo ? w / 2 : 0;
            if (s < antes + comprimentos[static_cast<size_t>(j)] - h) {
                usado = j;
                break;
            }
            // The last length is not added, so s - antes stays measured from the start of the last
            // element.
            if (j < nGuia - 1) antes += comprimentos[static_cast<size_t>(j)];
        }
        const Elemento& e = guia.elementos[static_cast<size_t>(usado)];
        const double meia = e.tipo == tipoCirculo ? w / 2 : 0;
        Elemento origem;
        double g = 0;
        colocar(e, s - antes, meia, angulo, origem, g);
        Perfil glifo;
        iniciarElementos(glifo);
        const std::string caractere = plataforma::cp1252ParaUtf8(std::string(1, c));
        // One failing character ends the whole text; no profile has been stored yet, since storing
        // begins after the loop.
        if (converterTextoEmGeometria(fonteCriada, caractere, fonte, g, origem, destino, glifo, unidadeContorno) != 0)
            return falhar(mensagemValoresImpossiveis, textoLinha, caractere);
        if (destino == DestinoContornos::previa) {
            for (int32_t k = 0; k < emUso(glifo); ++k) anotarFiguraMostrada(glifo.elementos[static_cast<size_t>(k)]);
        } else {
            // Outlines of all the characters go into one list, as separarContornos chains and cuts
            // them together.
            juntarElementosPerfis(coletados, glifo);
        }
        s += w + espacamento;
    }
    if (destino == DestinoContornos::previa) return 0;
    std::vector<Perfil> contornos = separarContornos(coletados);
    // A height too large or too small for the outlines leaves none: the
    // statement stores nothing and says so.
    if (contornos.empty()) return falhar(mensagemValoresImpossiveis, textoLinha, "");
    for (Perfil& contorno : contornos) {
        // A refusal stops here, after the earlier contours have already been handed to the store.
        const CodigoMensagem codigo = guardarForma(numero, contorno, "PFTXT", textoLinha);
        if (codigo != 0) return codigo;
    }
    return 0;
}

// Collects the arguments into locals through the handler table, checks that height and text are
// present, and hands over to construirPFTXT.
CodigoMensagem executarPFTXT(LinhaPrograma& linha) {
    Fonte fonte;
    fonte.nome = parametrosSistema.fonteTexto.nome;
    fonte.negrito = false;
    fonte.italico = false;
    fonte.altura = 0;
    double espacamento = 0, afastamento = 0, distanciaInicial = 0, angulo = 0;
    Perfil base;
    iniciarElementos(base);
    // The default base is the point (0, 0); a P, L, C or PF item replaces it.
    anexarElemento(base, criarPontoXY(0, 0));
    std::string texto;
    bool temTexto = false;
    auto comprimento = [](double& campo) {
        // The handler keeps a reference to the field, so the field must outlive lerArgumentos. A
        // keyword without a value counts as 0, which for the height leads to the missing parameter
        // message below.
        return [&campo](Token& t) {
            campo = t.valor == valorAusente ? 0 : t.valor;
            return 0;
        };
    };
    auto elementoBase = [&](int32_t tipo, CodigoMensagem mensagem) {
        // `tipo` and `mensagem` are copied because they end with the outer call, while `base` is
        // captured by reference and still exists when the handler runs.
        return [&, tipo, mensagem](Token& t) -> CodigoMensagem {
            const int32_t n = inteiro(t.valor);
            Elemento e = obterElementoPLC(tipo, std::abs(n), false);
            if (e.tipo == tipoVazio || t.valor == valorAusente) return falhar(mensagem, t.texto, "");
            // A negative number runs the text along the element in reverse; a point has no
            // direction to reverse.
            if (n < 0 && tipo != tipoPonto) inverterElemento(e);
            // Emptying the base first means a later base item replaces an earlier one instead of
            // extending it.
            iniciarElementos(base);
            anexarElemento(base, e);
            return 0;
        };
    };
    RegrasArgumentos regras;
    // Returning 0 marks the token as dealt with; nullopt passes it on to the keyword table. Quoted
    // text is taken here, before its content can be compared with keywords.
    regras.antes = [&](Token& t) -> std::optional<int32_t> {
        if (t.texto.empty() && t.nome.empty()) return 0;
        if (!t.texto.empty() && t.texto[0] == '"') {
            texto = semAspas(t.texto);
            temTexto = true;
            return 0;
        }
        return std::nullopt;
    };
    // The references are checked by their readers, with their own messages.
    regras.validar = [](Token& t, kw::Celula c) {
        int32_t coluna = kw::coluna(c);
        const bool referencia = c == kw::ELEM_P || c == kw::ELEM_L || c == kw::ELEM_C || c == kw::ELEM_PF;
        return validarParametro(t, coluna, kw::linha(c), referencia);
    };
    regras.desconhecido = [&linha](const Token& t) { return falhar(mensagemErroSintaxe, linha.texto, t.texto); };
    const CodigoMensagem lidos = lerArgumentos(linha, {
        {kw::TEXTO_HT, comprimento(fonte.altura)},
        {kw::TEXTO_ET, comprimento(espacamento)},
        {kw::TEXTO_HB, comprimento(afastamento)},
        {kw::TEXTO_DI, comprimento(distanciaInicial)},
        {kw::TEXTO_A, [&](Token& t) {
             // Degrees become radians: 90 gives half of piSistema.
             angulo = t.valor == valorAusente ? 0 : t.valor / 180 * piSistema;
             return 0;
         }},
        {kw::FN, [&](Token& t) {
             fonte.nome = semAspas(t.texto);
             return 0;
         }},
        {kw::FB, [&](Token&) {
             fonte.negrito = true;
             return 0;
         }},
        {kw::FI, [&](Token&) {
             fonte.italico = true;
             return 0;
         }},
        {kw::ELEM_P, elementoBase(tipoPonto, mensagemPontoInexistente)},
        {kw::ELEM_L, elementoBase(tipoReta, mensagemElementoInexistente)},
        {kw::ELEM_C, elementoBase(tipoCirculo, mensagemElementoInexistente)},
        {kw::ELEM_PF, [&](Token& t) -> CodigoMensagem {
             const std::vector<Elemento>* elementos = elementosDoPerfil(inteiro(t.valor));
             if (!elementos || elementos->empty() || t.valor == valorAusente)
                 return falhar(mensagemPerfilNaoDefinido, linha.texto, t.texto);
             iniciarElementos(base);
             for (const Elemento& e : *elementos) anexarElemento(base, e);
             return 0;
         }},
    }, regras);
    if (lidos != 0) return lidos;
    // A text without height has no size to be drawn at.
    if (fonte.altura == 0 || !std::isfinite(fonte.altura))
        return falhar(mensagemParametrosFaltando, linha.texto, palavraChave(kw::TEXTO_HT));
    if (!temTexto || texto.empty()) return falhar(mensagemParametrosFaltando, linha.texto, "\"\"");
    const double numero = linha.token(1).valor;
    // The absent value is cast directly and kept recognisable, without passing through inteiro.
    const int32_t n = numero == valorAusente ? static_cast<int32_t>(valorAusente) : inteiro(numero);
    // The origin's turn is added here because construirPFTXT, unlike construirRetangulo, does not
    // add it.
    angulo += anguloOrigemAtual();
    return construirPFTXT(texto, fonte, espacamento, afastamento, distanciaInicial, angulo, base, n, linha.texto);
}

// Entries are 0 name, 1 text, 2 height, 3 to 6 the optional measures, 7 the complete base item, 8
// font name, 9 bold and 10 italic.
std::string comporLinhaPFTXT(std::vector<std::string>& r) {
    aplicarRegraDoNome(r);
    std::string texto = r[0] + ", " + palavraChave(kw::PFTXT) + ", \"" + r[1] + "\", " +
                        palavraChave(kw::TEXTO_HT) + r[2];
    // The order is tied to r[3] to r[6]; lerRespostasPFTXT uses the same order with the height in
    // front.
    const kw::Celula opcionais[] = {kw::TEXTO_A, kw::TEXTO_ET, kw::TEXTO_HB, kw::TEXTO_DI};
    for (size_t i = 0; i < 4; ++i)
        if (!r[3 + i].empty()) texto += ", " + palavraChave(opcionais[i]) + r[3 + i];
    if (!r[7].empty()) texto += ", " + r[7];
    // Quotes are stripped and put back, so a name typed with quotes does not get them twice.
    if (!semAspas(r[8]).empty()) texto += ", " + palavraChave(kw::FN) + "\"" + semAspas(r[8]) + "\"";
    if (!r[9].empty()) texto += ", " + palavraChave(kw::FB);
    if (!r[10].empty()) texto += ", " + palavraChave(kw::FI);
    return texto;
}

// The inverse of comporLinhaPFTXT, with the same indexes. A line that cannot be parsed gives an
// empty vector, so callers must check the size before indexing.
std::vector<std::string> lerRespostasPFTXT(const std::string& texto) {
    LinhaPrograma linha;
    linha.texto = texto;
    if (analisarLinha(linha, false) != 0) return {};
    std::vector<std::string> r(21);
    r[0] = linha.token(1).texto;
    const kw::Celula medidas[] = {kw::TEXTO_HT, kw::TEXTO_A, kw::TEXTO_ET, kw::TEXTO_HB, kw::TEXTO_DI};
    // Tokens 1 and 2 are the name and the shape keyword, so the arguments start at 3.
    for (int32_t k = 3; k <= linha.tokensEmUso; ++k) {
        const Token& t = linha.token(k);
        bool lido = false;
        for (size_t i = 0; i < 5; ++i)
            if (!lido && ehPalavraChave(t, medidas[i])) {
                // Just the part after the keyword is kept, since composing the line puts the
                // keyword back in front.
                r[2 + i] = t.sufixo;
                lido = true;
            }
        if (lido) continue;
        if (!t.texto.empty() && t.texto[0] == '"') r[1] = semAspas(t.texto);
        else if (ehPalavraChave(t, kw::FN)) r[8] = semAspas(t.texto);
        else if (ehPalavraChave(t, kw::FB)) r[9] = "#";
        else if (ehPalavraChave(t, kw::FI)) r[10] = "#";
        else if (ehPalavraChave(t, kw::ELEM_P) || ehPalavraChave(t, kw::ELEM_L) || ehPalavraChave(t, kw::ELEM_C) ||
                 ehPalavraChave(t, kw::ELEM_PF))
            r[7] = t.texto;
    }
    if (linha.token(1).valor == 0) r[20] = "#";
    return r;
}

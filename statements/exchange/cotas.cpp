// Dimensions: the DIM and TXT statements, the statement of a record, the
// measured value and displayed text, deletion and the hooks that reach them.
#include "statements/exchange/cotas.h"

#include <algorithm>
#include <cmath>

#include "kernel/geometry/arvore_elementos.h"
#include "kernel/geometry/diario_alteracoes.h"
#include "kernel/geometry/elementos.h"
#include "kernel/geometry/formatacao.h"
#include "kernel/nucleo/nucleo_construcoes.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "kernel/geometry/servicos_geometria.h"
#include "language/expressoes.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "model/angulos.h"
#include "model/documento.h"
#include "model/parametros_sistema.h"
#include "texts/erros.h"
#include "texts/codigo_mensagem.h"
#include "language/leitura_valores.h"

// Turns dimension statements into records and records back into text. interpretarComandoCota works
// on a local record and stores it in documentoAtual.tabelaCotas under its number, with a journal
// entry, once the whole line has been accepted. The other way, formatarTextoDaCota writes a
// statement from a record, and obterTextoExibidoDaCota builds the shown text with the value
// measured by obterValorDaCota. A slot with an empty nome counts as free, so deletion clears the
// name and leaves the slot in place. The flag declared here lets a shown text with parentheses
// pass through the expression evaluator.
bool cotaValorNominal = false;

namespace {

constexpr CodigoMensagem erroSintaxe{113};
// A dimension number beyond this is refused: the table is grown up to the
// number, and no drawing holds that many dimensions.
constexpr double maiorNumeroCota = 9999;

bool ehTexto(const Token& t) { return !t.texto.empty() && t.texto[0] == '"'; }
// Cuts the first and last characters without looking at them, so callers test with ehTexto first.
// A lone quote gives an empty text.
std::string semAspas(const std::string& s) { return s.size() >= 2 ? s.substr(1, s.size() - 2) : std::string(); }
// A word written without its number carries valorAusente; infinities and NaN are treated as
// missing too, so they never reach a record through this test.
bool temValor(const Token& t) { return t.valor != valorAusente && std::isfinite(t.valor); }

// The kind named by argument 2, or -1 when it names none.
int32_t tipoDoArgumento(const Token& t) {
    if (ehPalavraChave(t, kw::COTA_NOTA)) return cotaNota;
    // The 1e9 bound keeps the cast within int32_t. A missing or huge number becomes 999999, left
    // for the caller's range check to refuse.
    if (ehPalavraChave(t, kw::COTA_PP))
        return temValor(t) && std::fabs(t.valor) < 1e9 ? static_cast<int32_t>(std::trunc(t.valor)) : 999999;
    if (ehPalavraChave(t, kw::COTA_RAIO)) return cotaRaio;
    if (ehPalavraChave(t, kw::COTA_DIAM)) return cotaDiametro;
    // Exactly 1 selects the angle of the sector itself; another number, or none, selects the rest
    // of the full turn. formatarTextoDaCota writes the suffixes 1 and 2 to match.
    if (ehPalavraChave(t, kw::COTA_ANG)) return t.valor == 1 ? cotaAngulo : cotaAnguloComplementar;
    if (ehPalavraChave(t, kw::COTA_LINHA)) return cotaReta;
    if (ehPalavraChave(t, kw::COTA_LL)) return cotaParalelas;
    if (ehPalavraChave(t, kw::COTA_TEXTO)) return cotaTexto;
    if (ehPalavraChave(t, kw::COTA_COMP)) return cotaComprimentoPerfil;
    if (ehPalavraChave(t, kw::COTA_DP)) return cotaDiametroEixoX;
    if (ehPalavraChave(t, kw::COTA_CP)) return cotaDistanciaEixoY;
    if (ehPalavraChave(t, kw::COTA_DX)) return cotaCoordenadaX;
    if (ehPalavraChave(t, kw::COTA_DY)) return cotaCoordenadaY;
    return -1;
}

// The element of table `tipo` named by a number not above the table's
// highest number; null for numbers outside it, which are skipped.
const Elemento* elementoNumerado(int32_t tipo, double valor) {
    // NaN would slip through both comparisons below and make the cast to an index undefined, so it
    // is turned away first.
    if (!std::isfinite(valor)) return nullptr;
    // The sign is dropped for the lookup: -3 finds element 3, and the caller decides what the
    // minus means. The cast below drops a fraction, so 2.7 finds element 2.
    const double n = std::fabs(valor);
    if (n < 1 || n > maiorNumeroDeElementos(tipo)) return nullptr;
    const auto& tabela = tabelaDeElementos(tipo);
    const size_t i = static_cast<size_t>(n);
    return i < tabela.size() ? &tabela[i] : nullptr;
}

// Returns 1, the failure result of the statement handler, so that a caller can report and leave in
// one line.
int32_t falhar(const LinhaPrograma& linha, const std::string& argumento) {
    reportarErro(erroSintaxe, linha.texto, argumento, "", true);
    return 1;
}

void guardarNaTabela(Documento& d, int32_t numero, const Cota& cota) {
    // The size is cast before the subtraction so that an empty table gives -1 and not a huge
    // unsigned number. Growth leaves 32 spare slots: number 40 in an empty table, with no higher
    // number in use, makes 73 slots, 0 to 72. It may move the table, so references to its records
    // do not survive this call.
    if (static_cast<int32_t>(d.tabelaCotas.size()) - 1 < std::max(numero, d.maiorNumeroCota))
        d.tabelaCotas.resize(static_cast<size_t>(std::max(numero, d.maiorNumeroCota)) + 33);
    d.tabelaCotas[static_cast<size_t>(numero)] = cota;
}

// The perimeter of the profile a length dimension names ("PF3"), or a
// negative value when there is none.
double perimetroNomeado(const Cota& cota) {
    // The two letters are cut off and the rest is evaluated, "PF3" giving 3; a name of two
    // characters or fewer has no number to read. The result -1 cannot be confused with a
    // perimeter, and obterValorDaCota shows it as an empty value.
    const std::string& nome = cota.elemento2.nome;
    if (nome.size() <= 2) return -1;
    const double n = avaliarNumero(nome.substr(2));
    const Documento& d = documentoAtual;
    if (!std::isfinite(n) || n < 1 || n > d.maiorNumeroPerfil || n >= static_cast<double>(d.tabelaPerfis.size()))
        return -1;
    return calcularPerimetroDoPerfil(d.tabelaPerfis[static_cast<size_t>(n)]);
}

// The angle of the sector of two lines that holds the text of an angle
// dimension (signed, within a half turn).
double anguloDoSetor(const Cota& c) {
    // v is where the lines cross, the vertex of the angle. q is a second point inside the sector
    // that holds the text, found by crossing the same lines after shifting them towards the text.
    // Parallel lines have no vertex and give 0.
    Vetor v, q;
    const Elemento& a = c.elemento1;
    const Elemento& b = c.elemento2;
    if (!cruzarRetasDeslocadas(a, 0, b, 0, v)) return 0;
    // Just the sign of valor2 matters: both lines are shifted by the size of valor1, which puts q
    // at the same distance from each. With valor1 = 10 and valor2 = -3 the shifts are 10 and -10.
    const double sinal = c.valor2 > 0 ? 1 : (c.valor2 < 0 ? -1 : 0);
    if (!cruzarRetasDeslocadas(a, c.valor1, b, std::fabs(c.valor1) * sinal, q)) return 0;
    // The feet of q on the two lines give one point on each arm of the sector, so the three-point
    // angle is that of the text's sector and not of its neighbour.
    const Vetor f1 = peNaReta(a, q), f2 = peNaReta(b, q);
    Elemento vertice = criarPontoXY(v.x, v.y), p1 = criarPontoXY(f1.x, f1.y), p2 = criarPontoXY(f2.x, f2.y);
    return calcularAnguloEntreTresPontos(vertice, p1, p2);
}

}  // namespace

// Each line is the equation normal · p = raio + shift, and the pair is solved by Cramer's rule.
// With normals (1, 0) and (0, 1), raio 2 and 3, and shifts 1 and 0, the crossing is (3, 3).
bool cruzarRetasDeslocadas(const Elemento& a, double da, const Elemento& b, double db, Vetor& p) {
    const Vetor na = normalDireitaDaReta(a), nb = normalDireitaDaReta(b);
    const double det = cruzado(na, nb);
    // A determinant this close to zero means parallel lines; p is left untouched, so callers must
    // check the result before using it.
    if (std::fabs(det) < 1e-12) return false;
    const double ea = a.raio + da, eb = b.raio + db;
    p = {(ea * nb.y - eb * na.y) / det, (na.x * eb - nb.x * ea) / det};
    return true;
}

// The family goes to the journal with the record, and "d2p" also decides how
// interpretarComandoCota reads the L word. Kinds without a case of their own fall into "d2p".
std::string familiaDaCota(int32_t tipo) {
    switch (tipo) {
        case cotaNota:
        case cotaNotaVetor: return "d1p";
        case cotaRaio: return "dr";
        case cotaDiametro: return "dd";
        case cotaAngulo:
        case cotaParalelas:
        case cotaAnguloComplementar: return "d2l";
        case cotaReta: return "dl";
        case cotaComprimentoPerfil: return "dpf";
        case cotaTexto: return "txt";
        default: return "d2p";
    }
}

// Returns 0 when the dimension is stored and 1 after a reported error. The refusals all come
// before the table is touched, so a bad line leaves an existing dimension of the same number as it
// was.
int32_t interpretarComandoCota(LinhaPrograma& linha) {
    Documento& d = documentoAtual;
    const double fator = parametrosSistema.fatorUnidade;
    const bool ehTXT = ehPalavraChave(linha.token(1), kw::TEXTO_TXT);
    const double valorPrimeiro = ehTXT ? 0 : linha.token(1).valor;

    Cota c;
    // The first argument's number has two meanings. When argument 2 names a kind, DIM with 3 is
    // dimension number 3; when it names none, 3 is the kind and the dimension takes the next free
    // number.
    int32_t tipo = tipoDoArgumento(linha.token(2));
    const bool tipoNomeado = tipo >= 0;
    if (!tipoNomeado)
        tipo = temValor(linha.token(1)) || ehTXT
                   ? (std::fabs(valorPrimeiro) < 1e9 ? static_cast<int32_t>(std::trunc(valorPrimeiro)) : 999999)
                   : 999999;
    if (tipo < 0 || tipo > ultimoTipoCota) return falhar(linha, linha.token(1).texto);
    c.tipo = tipo;
    const std::string familia = familiaDaCota(tipo);
    // For two-point kinds the L word is a length along the dimension; for the others it names a
    // line.
    const bool doisPontos = familia == "d2p";

    if (ehTXT) {
        c.elemento1.tipo = tipoPonto;
        for (int32_t k = 2; k <= linha.tokensEmUso; ++k) {
            const Token& t = linha.token(k);
            if (ehTexto(t)) {
                c.texto = semAspas(t.texto);
            } else if (t.nome == "P") {
                // The point's coordinates are copied as they are, while typed X and Y values below
                // are multiplied by the unit factor. Words are applied in order, so an X after a
                // point replaces just that coordinate.
                if (const Elemento* p = elementoNumerado(tipoPonto, t.valor)) {
                    c.elemento1.x = p->x;
                    c.elemento1.y = p->y;
                }
            } else if (ehPalavraChave(t, kw::COTA_X) && temValor(t)) {
                c.elemento1.x = t.valor * fator;
            } else if (ehPalavraChave(t, kw::COTA_Y) && temValor(t)) {
                c.elemento1.y = t.valor * fator;
            }
        }
        // Named by its coordinates, so that the statement written back from
        // the record places the note where this one is.
        c.elemento1.nome = formatarPontoDoElemento(c.elemento1);
        c.elemento2 = c.elemento1;
    } else {
        // Elements are collected in a pass of their own because the L length below needs the
        // distance between both points, wherever they stand in the line.
        int32_t encontrados = 0;
        for (int32_t k = 2; k <= linha.tokensEmUso; ++k) {
            const Token& t = linha.token(k);
            if (ehTexto(t)) continue;
            if (ehPalavraChave(t, kw::ELEM_P)) {
                const Elemento* p = elementoNumerado(tipoPonto, t.valor);
                if (!p || t.valor < 0) continue;
                if (encontrados >= 2) {
                    // After two lines a point places the text of an angle or
                    // of the distance of two lines.
                    c.valor1 = distanciaComSinal(c.elemento1, pontoDe(*p));
                    // These signed distances tell on which side of each line the text lies;
                    // anguloDoSetor picks the sector from them.
                    c.valor2 = distanciaComSinal(c.elemento2, pontoDe(*p));
                } else if (encontrados == 0) {
                    c.elemento1 = *p;
                    c.elemento1.nome = t.texto;
                    encontrados = 1;
                } else {
                    // The counter stays at 1 here, so after two points a further one replaces the
                    // second and is not taken for a text position.
                    c.elemento2 = *p;
                    c.elemento2.nome = t.texto;
                }
            } else if (ehPalavraChave(t, kw::ELEM_L) && !doisPontos) {
                const Elemento* l = elementoNumerado(tipoReta, t.valor);
                if (!l) continue;
                // The reversal is done on a copy so that the drawing's own line keeps its
                // direction. The name keeps the typed text, minus included, for the statement
                // written back.
                Elemento copia = *l;
                if (t.valor < 0) inverterElemento(copia);
                copia.nome = t.texto;
                (encontrados == 0 ? c.elemento1 : c.elemento2) = copia;
                ++encontrados;
            } else if (ehPalavraChave(t, kw::ELEM_C)) {
                const Elemento* circulo = elementoNumerado(tipoCirculo, t.valor);
                if (!circulo) continue;
                // A circle always takes the first place, and a point after it goes to the second.
                // A minus before its number has no effect here.
                c.elemento1 = *circulo;
                c.elemento1.nome = t.texto;
                encontrados = 1;
            } else if (ehPalavraChave(t, kw::ELEM_PF)) {
                // Just the profile's name is kept; perimetroNomeado looks the profile up at each
                // measurement, so the value follows later changes to it.
                c.elemento2.nome = t.texto;
            }
        }
        for (int32_t k = 2; k <= linha.tokensEmUso; ++k) {
            const Token& t = linha.token(k);
            if (ehTexto(t)) {
                c.texto = semAspas(t.texto);
                continue;
            }
            if (ehPalavraChave(t, kw::ELEM_P) || ehPalavraChave(t, kw::ELEM_C) || ehPalavraChave(t, kw::ELEM_PF))
                continue;
            if (ehPalavraChave(t, kw::COTA_L)) {
                if (!doisPontos) continue;  // a line, read above
                if (!temValor(t)) return falhar(linha, t.texto);
                const double distancia =
                    calcularDistanciaEntrePontos(c.elemento1, c.elemento2);
                // For two-point kinds valor2 is a fraction of the distance between the points:
                // with a unit factor of 1, a length of 20 on points 80 apart gives 0.25.
                // Coincident points would divide by zero, so valor2 is then left alone.
                if (distancia > 0) c.valor2 = t.valor * fator / distancia;
                continue;
            }
            const bool conhecido = ehPalavraChave(t, kw::COTA_HT) || ehPalavraChave(t, kw::COTA_H) ||
                                   ehPalavraChave(t, kw::COTA_HD) || ehPalavraChave(t, kw::COTA_LT) ||
                                   ehPalavraChave(t, kw::COTA_A) || ehPalavraChave(t, kw::COTA_D);
            if (k == 2 && tipoNomeado) continue;
            // A placement word without its number would place the dimension
            // at the absent value: refused like an unknown word.
            if (!conhecido || !temValor(t)) {
                // Argument 2 is where a kind may stand, so an unusable word there is passed over;
                // from argument 3 on it refuses the statement.
                if (k == 2) continue;
                return falhar(linha, t.texto);
            }
            // LT is stored as a plain number, A goes from degrees to radians (90 becomes about
            // 1.5708), and the rest are lengths in the current unit. LT, D and the two-point L
            // share valor2, so the last one written wins.
            if (ehPalavraChave(t, kw::COTA_LT)) c.valor2 = t.valor;
            else if (ehPalavraChave(t, kw::COTA_A)) c.valor3 = t.valor / 180 * piSistema;
            else if (ehPalavraChave(t, kw::COTA_D)) c.valor2 = t.valor * fator;
            else c.valor1 = t.valor * fator;
        }
    }
    // These kinds are given one point and get the second by construction, so that they measure as
    // plain two-point distances. Mirrored in the X axis, (30, 12) pairs with (30, -12) and the
    // value is 24.
    if (tipo == cotaDiametroEixoX) {
        c.elemento2 = c.elemento1;
        c.elemento2.y = -c.elemento1.y;
    } else if (tipo == cotaDistanciaEixoY || tipo == cotaCoordenadaX) {
        // The partner lies on the Y axis at the same height, which makes the distance the size of
        // x.
        c.elemento2 = c.elemento1;
        c.elemento2.x = 0;
    } else if (tipo == cotaCoordenadaY) {
        c.elemento2 = c.elemento1;
        c.elemento2.y = 0;
    }
    // "#" is the place of the measured value in obterTextoExibidoDaCota, so a dimension written
    // without a text shows its value alone.
    if (c.texto.empty()) c.texto = "#";
    if (ehTXT) {
        c.valor1 = 0;
        c.valor2 = 0;
    }
    // This kind keeps the vector from the first point to the second in place of placement values,
    // overwriting whatever the words above set: (10, 5) and (14, 8) give 4 and 3.
    if (tipo == cotaNotaVetor) {
        c.valor1 = c.elemento2.x - c.elemento1.x;
        c.valor2 = c.elemento2.y - c.elemento1.y;
    }

    // The number written after DIM when the kind is named; a statement that
    // names none (TXT, or DIM without a number) takes the next free number.
    int32_t numero = 0;
    if (tipoNomeado && !ehTXT && temValor(linha.token(1)) && valorPrimeiro != 0) {
        // A number given explicitly must be whole and from 1 to 9999, so 2.5 is refused. Zero does
        // not get here and asks for the next number, like no number at all.
        if (valorPrimeiro < 1 || valorPrimeiro > maiorNumeroCota || valorPrimeiro != std::floor(valorPrimeiro))
            return falhar(linha, linha.token(1).texto);
        numero = static_cast<int32_t>(valorPrimeiro);
    }
    // Counts on from the highest number; gaps left by deleted dimensions are not filled.
    if (numero == 0) numero = d.maiorNumeroCota + 1;
    c.marca = 1;
    c.layer = d.numeroLayerAtual;
    c.nome = palavraChave(kw::COTA_DIM) + std::to_string(numero);
    // Must be read before guardarNaTabela overwrites the slot: the journal is told whether the
    // number already held a dimension.
    const bool ocupado = numero < static_cast<int32_t>(d.tabelaCotas.size()) &&
                         !d.tabelaCotas[static_cast<size_t>(numero)].nome.empty();
    guardarNaTabela(d, numero, c);
    d.maiorNumeroCota = std::max(d.maiorNumeroCota, numero);
    // The journal takes the change; the view draws the dimension when it is
    // published.
    anotarObjetoGuardado(alteracaoCota, numero, ocupado, true, "d", c.nome, familia, c.nome);
    return 0;
}

std::string formatarTextoDaCota(const Cota& c) {
    auto comprimento = [](double v) { return formatarComprimento(v, 1); };
    auto angulo = [](double v) { return formatarAngulo(v, 1); };
    auto numero = [](double v) { return formatarNumero(v, "...1.."); };
    const std::string ht = palavraChave(kw::COTA_HT), lt = palavraChave(kw::COTA_LT),
                      a = palavraChave(kw::COTA_A), dd = palavraChave(kw::COTA_D);
    // The statement carries the next number and not the record's own, so running it adds a
    // dimension and does not replace the one it was made from.
    std::vector<std::string> partes{palavraChave(kw::COTA_DIM) + std::to_string(documentoAtual.maiorNumeroCota + 1)};
    switch (c.tipo) {
        case cotaNota: partes.push_back(palavraChave(kw::COTA_NOTA)); break;
        case cotaRaio: partes.push_back(palavraChave(kw::COTA_RAIO)); break;
        case cotaDiametro: partes.push_back(palavraChave(kw::COTA_DIAM)); break;
        case cotaAngulo: partes.push_back(palavraChave(kw::COTA_ANG) + "1"); break;
        case cotaAnguloComplementar: partes.push_back(palavraChave(kw::COTA_ANG) + "2"); break;
        case cotaReta: partes.push_back(palavraChave(kw::COTA_LINHA)); break;
        case cotaParalelas: partes.push_back(palavraChave(kw::COTA_LL)); break;
        case cotaComprimentoPerfil: partes.push_back(palavraChave(kw::COTA_COMP)); break;
        case cotaTexto: partes.push_back(palavraChave(kw::COTA_TEXTO)); break;
        case cotaDiametroEixoX: partes.push_back(palavraChave(kw::COTA_DP)); break;
        case cotaDistanciaEixoY: partes.push_back(palavraChave(kw::COTA_CP)); break;
        case cotaCoordenadaX: partes.push_back(palavraChave(kw::COTA_DX)); break;
        case cotaCoordenadaY: partes.push_back(palavraChave(kw::COTA_DY)); break;
        default: partes.push_back(palavraChave(kw::COTA_PP) + std::to_string(c.tipo)); break;
    }
    const std::string texto = "\"" + c.texto + "\"";
    // The placement words mirror the reader: radius and diameter keep a length in valor2 and write
    // it with D, while the other kinds that write valor2 use LT, which is read back without unit
    // conversion.
    switch (c.tipo) {
        case cotaNota:
        case cotaReta:
            partes.insert(partes.end(), {c.elemento1.nome, ht + comprimento(c.valor1), lt + numero(c.valor2), texto});
            break;
        case cotaRaio:
        case cotaDiametro:
            partes.insert(partes.end(), {c.elemento1.nome, a + angulo(c.valor3), dd + comprimento(c.valor2), texto});
            break;
        case cotaAngulo:
        case cotaParalelas:
        case cotaComprimentoPerfil:
        case cotaAnguloComplementar:
            partes.insert(partes.end(), {c.elemento1.nome, c.elemento2.nome, ht + comprimento(c.valor1),
                                         lt + numero(c.valor2), texto});
            break;
        case cotaNotaVetor:
            // Both points and the text: the statement builds the same note.
            partes.insert(partes.end(), {c.elemento1.nome, c.elemento2.nome, texto});
            break;
        case cotaTexto:
            partes.insert(partes.end(), {c.elemento1.nome, ht + comprimento(c.valor1), lt + numero(c.valor2),
                                         a + angulo(c.valor3), texto});
            break;
        default:
            partes.push_back(c.elemento1.nome);
            // Relies on the order of the kind numbers: from cotaDiametroEixoX on, the second point
            // is rebuilt from the first when the statement is read, so writing it is needless. A
            // new kind with two free points must be numbered below.
            if (c.tipo < cotaDiametroEixoX) partes.push_back(c.elemento2.nome);
            partes.insert(partes.end(),
                          {ht + comprimento(c.valor1), lt + numero(c.valor2), a + angulo(c.valor3), texto});
            break;
    }
    std::string resultado;
    for (const std::string& parte : partes) resultado += (resultado.empty() ? "" : ", ") + parte;
    return resultado;
}

std::string obterValorDaCota(const Cota& c) {
    const double fator = parametrosSistema.fatorUnidade;
    const int32_t casas = parametrosSistema.estiloCota.decimais;
    // The shown text can ask for the other unit. Values are divided by this factor: with "mm" in
    // the text and a unit factor other than 1, dividing by 0.03937... multiplies by 25.4, so 2
    // becomes 50.8. A text with ' under a factor of 1 is divided by 25.4. The "mm" test comes
    // first.
    double conversao = 1;
    if (c.texto.find("mm") != std::string::npos && fator != 1) conversao = 0.03937007874015748;
    else if (c.texto.find('\'') != std::string::npos && fator == 1) conversao = 25.4;
    auto comprimento = [&](double v) { return formatarComprimento(v / conversao, casas); };
    const Elemento& a = c.elemento1;
    const Elemento& b = c.elemento2;
    switch (c.tipo) {
        case cotaNota:
        case cotaNotaVetor:
            return "(" + palavraChave(kw::COTA_X) + " " + comprimento(a.x) + ", " + palavraChave(kw::COTA_Y) + " " +
                   comprimento(a.y) + ")";
        case cotaHorizontal: return comprimento(std::fabs(b.x - a.x));
        case cotaVertical: return comprimento(std::fabs(b.y - a.y));
        case cotaAlinhada:
        case cotaDiametroEixoX:
        case cotaDistanciaEixoY:
        case cotaCoordenadaX:
        case cotaCoordenadaY: return comprimento(std::hypot(b.x - a.x, b.y - a.y));
        case cotaRaio: return comprimento(std::fabs(a.raio));
        case cotaDiametro: return comprimento(2 * std::fabs(a.raio));
        case cotaAngulo:
        case cotaAnguloComplementar: {
            double angulo = anguloDoSetor(c);
            // The complement is taken from the full turn: a sector of 60 degrees shows 300.
            if (c.tipo == cotaAnguloComplementar) angulo = doisPiSistema - std::fabs(angulo);
            return formatarAngulo(std::fabs(angulo), casas);
        }
        case cotaReta: return comprimento(std::fabs(a.fim - a.inicio));
        case cotaParalelas: {
            // One point of the first line is enough, since parallel lines are equally far apart
            // everywhere.
            const Vetor inicio = pontoNaReta(a, a.inicio);
            return comprimento(std::fabs(distanciaComSinal(b, inicio)));
        }
        case cotaComprimentoPerfil: {
            const double perimetro = perimetroNomeado(c);
            return perimetro < 0 ? std::string() : comprimento(perimetro);
        }
        default: return "";
    }
}

std::string obterTextoExibidoDaCota(const Cota& c) {
    std::string texto = c.texto;
    // The replacement is as long as the mark, so searching on from p + 2 skips just the inserted
    // line break: "a///b" becomes a break followed by "/b".
    for (size_t p = texto.find("//"); p != std::string::npos; p = texto.find("//", p + 2)) texto.replace(p, 2, "\r\n");
    const size_t cerquilha = texto.find('#');
    // Just the first "#" is replaced, and a text that has one returns here without reaching the
    // evaluator.
    if (cerquilha != std::string::npos)
        return texto.substr(0, cerquilha) + obterValorDaCota(c) + texto.substr(cerquilha + 1);
    if (c.tipo > 0 && texto.find('(') != std::string::npos && cotaValorNominal) {
        // The evaluator works on a copy, so whatever it does to a text it refuses, the original is
        // still there to be shown.
        std::string reescrito = texto;
        // The rewritten text is shown; a text the evaluator refuses is shown
        // as written.
        if (avaliarExpressao(reescrito, false) == 0) return reescrito;
    }
    return texto;
}

void cancelarCota(int32_t numero) {
    Documento& d = documentoAtual;
    if (numero < 1 || numero > d.maiorNumeroCota || numero >= static_cast<int32_t>(d.tabelaCotas.size())) return;
    Cota& c = d.tabelaCotas[static_cast<size_t>(numero)];
    // A free slot has nothing to remove; leaving here keeps a second deletion out of the journal.
    if (c.nome.empty()) return;
    // The journal needs the name, so the entry is made before the name is cleared. The highest
    // number stays as it is, even when the last dimension is the one deleted.
    anotarObjetoRemovido(alteracaoCota, numero, c.nome);
    c.nome.clear();
}

std::string instrucaoCotaPorCoordenadas(int32_t numero) {
    const Documento& d = documentoAtual;
    if (numero < 1 || numero > d.maiorNumeroCota || numero >= static_cast<int32_t>(d.tabelaCotas.size())) return "";
    if (d.tabelaCotas[static_cast<size_t>(numero)].nome.empty()) return "";
    // Works on the shared cotaAtual, whose former content is lost, so the stored record keeps its
    // element names. Naming the elements by coordinates frees the statement from the numbers of
    // the points.
    cotaAtual = d.tabelaCotas[static_cast<size_t>(numero)];
    cotaAtual.elemento1.nome = formatarPontoDoElemento(cotaAtual.elemento1);
    cotaAtual.elemento2.nome = formatarPontoDoElemento(cotaAtual.elemento2);
    return formatarTextoDaCota(cotaAtual);
}

namespace {
// A dimension deleted by its mark leaves the drawing and the tree: its slot
// becomes free.
void apagarCotasPorMarca(int32_t marca) {
    // Every executed line sweeps the temporary mark; a stored dimension
    // never carries it, so that sweep would walk the whole table for nothing.
    if (marca == marcaTemporaria) return;
    Documento& d = documentoAtual;
    for (int32_t i = 1; i <= d.maiorNumeroCota && i < static_cast<int32_t>(d.tabelaCotas.size()); ++i) {
        Cota& c = d.tabelaCotas[static_cast<size_t>(i)];
        if (c.marca != marca) continue;
        // cancelarCota clears the name but not the mark, so a free slot can still match; it must
        // not be reported as removed twice.
        if (!c.nome.empty()) anotarObjetoRemovido(alteracaoCota, i, c.nome);
        c.nome.clear();
        c.marca = 0;
        // Lowers the highest number by one at most in a sweep: with 4 and 5 deleted out of five,
        // slot 4 is passed while 5 is still the highest, and the count ends at 4.
        if (i == d.maiorNumeroCota) --d.maiorNumeroCota;
    }
}

}  // namespace

void ligarCotas() {
    // Dimensions come last in the walks by mark; they have no free-number
    // search of their own (kind 0).
    auto& tabelas = servicosGeometria::tabelasPorMarca;
    using Funcao = void (*)(int32_t);
    // Takes out an earlier registration first, so that calling this again does not sweep the table
    // twice per mark. Two std::function objects cannot be compared, hence the look at the plain
    // function pointer held inside; target gives null when something else is stored.
    tabelas.erase(std::remove_if(tabelas.begin(), tabelas.end(),
                                 [](const servicosGeometria::TabelaPorMarca& t) {
                                     const Funcao* f = t.apagarPorMarca.target<Funcao>();
                                     return f && *f == apagarCotasPorMarca;
                                 }),
                  tabelas.end());
    tabelas.push_back({0, nullptr, nullptr, apagarCotasPorMarca});
}

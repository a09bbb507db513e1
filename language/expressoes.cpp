// The expression evaluator: groups, operator levels, PI, variables.
#include "language/expressoes.h"

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "kernel/geometry/formatacao.h"
#include "language/consultas_geometricas.h"
#include "language/variaveis.h"
#include "language/funcoes_formula.h"
#include "language/interpretador.h"
#include "language/utilitarios_linha.h"
#include "model/parametros_sistema.h"
#include "model/documento.h"
#include "texts/erros.h"
#include "texts/texto.h"
#include "texts/codigo_mensagem.h"

std::string expressaoOriginal;

namespace {

constexpr CodigoMensagem erroElementoInexistente{1};
constexpr CodigoMensagem erroDefinicao{2};
constexpr CodigoMensagem erroRaioNulo{92};
constexpr CodigoMensagem erroSintaxe{113};
constexpr CodigoMensagem erroParenteses{137};
constexpr CodigoMensagem erroPotencia{138};
constexpr CodigoMensagem erroVariavelNaoDeclarada{417};

constexpr char maiorOuIgual = 17;
constexpr char menorOuIgual = 16;
constexpr char diferente = 4;

// Characters that delimit operands. "-" and "+" are signs once the binary
// forms have been turned into "~" and "#".
bool ehOperador(char c) {
    switch (c) {
    case ':': case '^': case '*': case '/': case '\\': case '%': case '#': case '~':
    case '>': case '=': case '<': case menorOuIgual: case maiorOuIgual: case diferente:
    case '&': case '|':
        return true;
    default:
        return false;
    }
}

const char* const listaFuncoes = "_SIN(_COS(_TAN(_SQR(_ATN(_MIL(_POL(_INT(_ABS(_SGN(_NOT(_RQD(_NEG(_ASN(_ACS(_";
const char* const digitosPI = "3.14159265358979";

// A variable value that is itself an expression is evaluated again, and so is
// an element reference; a chain of values naming each other must end.
constexpr int profundidadeMaxima = 64;
int profundidade = 0;

double tolerancia2() { return parametrosSistema.toleranciaGeometrica * parametrosSistema.toleranciaGeometrica; }

std::string escreverResultado(double r) {
    if (std::fabs(r) < tolerancia2()) r = 0;
    return formatarNumero(r, "...9..");
}

// Every "de" (two characters) replaced by `para`, left to right without
// overlaps, in one pass.
void substituirTodos(std::string& t, const std::string& de, char para) {
    if (t.find(de) == std::string::npos) return;
    std::string saida;
    saida.reserve(t.size());
    for (size_t i = 0; i < t.size(); ++i) {
        if (t.compare(i, de.size(), de) == 0) {
            saida += para;
            i += de.size() - 1;
        } else {
            saida += t[i];
        }
    }
    t = std::move(saida);
}

// Whole-number operands of "\", "%", "&" and "|": rounded half to even, and
// refused beyond the 32-bit range.
bool inteiroOperando(double v, long& saida) {
    if (!std::isfinite(v) || std::fabs(v) > 2147483647.0) return false;
    saida = arredondarParaPar(v);
    return saida >= INT32_MIN && saida <= INT32_MAX;
}

// The text of an expression without parentheses as its operands and the
// operators between them: operator k stands between the operand before it
// and operand k. Results written back hold no operator, so applying an
// operator only joins its two operands into one; the live operands are kept
// in a linked list so that each application costs its operands, not the
// length of the text.
struct Operandos {
    std::vector<std::string> texto;  // operand k
    std::vector<char> operador;      // operator before operand k (none before operand 0)
    std::vector<size_t> anterior, seguinte;
    static constexpr size_t nenhum = static_cast<size_t>(-1);

    explicit Operandos(const std::string& t) {
        texto.emplace_back();
        operador.push_back(0);
        for (char c : t) {
            if (ehOperador(c)) {
                texto.emplace_back();
                operador.push_back(c);
            } else {
                texto.back() += c;
            }
        }
        const size_t n = texto.size();
        anterior.resize(n);
        seguinte.resize(n);
        for (size_t k = 0; k < n; ++k) {
            anterior[k] = k == 0 ? nenhum : k - 1;
            seguinte[k] = k + 1 < n ? k + 1 : nenhum;
        }
    }
};

// Applies the operator before live operand k to that operand and the one
// before it.
CodigoMensagem aplicarOperador(Operandos& ops, size_t k) {
    const char op = ops.operador[k];
    const size_t a = ops.anterior[k];
    // An operand missing between two operators (not at either end).
    if ((ops.texto[a].empty() && a != 0) || (ops.texto[k].empty() && ops.seguinte[k] != Operandos::nenhum)) {
        reportarErro(erroElementoInexistente, expressaoOriginal, "", "", true);
        return 1;
    }
    std::string esquerda = ops.texto[a];
    std::string direita = ops.texto[k];
    for (std::string* operando : {&esquerda, &direita}) {
        if (verificarNumero(*operando)) continue;
        const CodigoMensagem codigo = substituirVariaveis(*operando);
        if (codigo != 0) {
            reportarErro(codigo, expressaoOriginal, "", "", true);
            return codigo;
        }
    }
    const double x = lerValorDecimal(esquerda);
    const double y = lerValorDecimal(direita);
    double r = 0;
    CodigoMensagem erro;
    long ix = 0, iy = 0;
    switch (op) {
    case ':': r = x + y / 60; break;
    case '^':
        if (x < 0 && y != std::floor(y)) erro = erroPotencia;
        else r = std::pow(x, y);
        break;
    case '*': r = x * y; break;
    case '/':
        if (y == 0) erro = erroRaioNulo;
        else r = x / y;
        break;
    case '\\':
    case '%':
        if (!inteiroOperando(x, ix) || !inteiroOperando(y, iy)) erro = erroDefinicao;
        else if (iy == 0) erro = erroRaioNulo;
        else r = static_cast<double>(op == '\\' ? ix / iy : ix % iy);
        break;
    case '#': r = x + y; break;
    case '~': r = x - y; break;
    case '>': r = x > y; break;
    case '=': r = x == y; break;
    case '<': r = x < y; break;
    case maiorOuIgual: r = x >= y; break;
    case menorOuIgual: r = x <= y; break;
    case diferente: r = x != y; break;
    case '&':
    case '|':
        if (!inteiroOperando(x, ix) || !inteiroOperando(y, iy)) erro = erroDefinicao;
        else r = op == '&' ? (x != 0 && y != 0) : (x != 0 || y != 0);
        break;
    default: break;
    }
    // A result beyond the range of numbers (a power of 0 with a negative
    // exponent, an overflow) cannot be written back as a number.
    if (erro == 0 && !std::isfinite(r)) erro = erroDefinicao;
    if (erro != 0) {
        reportarErro(erro, expressaoOriginal, "", "", true);
        return erro;
    }
    ops.texto[a] = escreverResultado(r);
    ops.seguinte[a] = ops.seguinte[k];
    if (ops.seguinte[k] != Operandos::nenhum) ops.anterior[ops.seguinte[k]] = a;
    return 0;
}

// The precedence level of an operator character, -1 for any other.
int nivelDoOperador(char c) {
    switch (c) {
    case ':': return 0;
    case '^': return 1;
    case '*': case '/': return 2;
    case '\\': return 3;
    case '%': return 4;
    case '#': case '~': return 5;
    case '>': case '=': case '<': case menorOuIgual: case maiorOuIgual: case diferente: return 6;
    case '&': return 7;
    case '|': return 8;
    default: return -1;
    }
}

CodigoMensagem aplicarOperadores(std::string& t) {
    unsigned niveis = 0;
    for (char c : t)
        if (const int n = nivelDoOperador(c); n >= 0) niveis |= 1u << n;
    if (niveis != 0) {
        // Level by level; within a level from the left, except degrees and
        // minutes, which bind from the right: 10:30:36 is 10:(30:36).
        Operandos ops(t);
        for (int nivel = 0; nivel < 9; ++nivel) {
            if ((niveis & (1u << nivel)) == 0) continue;
            if (nivel == 0) {
                size_t k = 0;
                while (ops.seguinte[k] != Operandos::nenhum) k = ops.seguinte[k];
                while (k != 0) {
                    const size_t antes = ops.anterior[k];
                    if (nivelDoOperador(ops.operador[k]) == nivel)
                        if (const CodigoMensagem codigo = aplicarOperador(ops, k); codigo != 0) return codigo;
                    k = antes;
                }
            } else {
                for (size_t k = ops.seguinte[0]; k != Operandos::nenhum;) {
                    const size_t depois = ops.seguinte[k];
                    if (nivelDoOperador(ops.operador[k]) == nivel)
                        if (const CodigoMensagem codigo = aplicarOperador(ops, k); codigo != 0) return codigo;
                    k = depois;
                }
            }
        }
        t = std::move(ops.texto[0]);
    }
    if (verificarNumero(t)) return 0;
    const CodigoMensagem codigo = substituirVariaveis(t);
    // A nested index would otherwise fail without a word.
    if (codigo == erroSintaxe) reportarErro(erroSintaxe, expressaoOriginal, "", "", true);
    return codigo;
}

// One top-level group, with its parentheses: innermost groups first, each
// the group of the first ")" left and the nearest "(" before it (quotes do
// not count here). The text is read once: what lies before the next ")" is
// final but for its open "(", whose places are kept on a stack.
CodigoMensagem avaliarGrupo(std::string& g, bool mostrarErrosConsulta) {
    std::string saida;
    saida.reserve(g.size());
    std::vector<size_t> abertos;
    // texto[de, ate) appended at once, the place each "(" takes kept.
    auto acrescentar = [&saida, &abertos](const std::string& texto, size_t de, size_t ate) {
        const size_t base = saida.size();
        for (size_t j = texto.find('(', de); j < ate; j = texto.find('(', j + 1)) abertos.push_back(base + (j - de));
        saida.append(texto, de, ate - de);
    };
    size_t i = 0;
    while (i < g.size()) {
        const size_t a = g.find(')', i);
        if (a == std::string::npos) break;
        acrescentar(g, i, a);
        i = a;
        // A ")" without a "(" before it ends the work; the rest stays as written.
        if (abertos.empty()) break;
        const size_t c = abertos.back();
        abertos.pop_back();
        std::string conteudo = saida.substr(c + 1);
        CodigoMensagem codigo = avaliarConteudo(conteudo, mostrarErrosConsulta);
        if (codigo != 0) return codigo;
        // Each pass takes one ")" out of the group; a value that brought one
        // back would be evaluated without end.
        if (conteudo.find(')') != std::string::npos) {
            reportarErro(erroDefinicao, expressaoOriginal, conteudo, "", true);
            return erroDefinicao;
        }
        size_t inicio = c;
        if (c >= 3) {
            const std::string nome = maiusculas(saida.substr(c - 3, 3));
            if (std::string(listaFuncoes).find("_" + nome + "(") != std::string::npos) {
                codigo = avaliarFuncaoUnaria(nome, conteudo);
                if (codigo != 0) return codigo;
                inicio = c - 3;
            }
        }
        saida.resize(inicio);
        acrescentar(conteudo, 0, conteudo.size());
        ++i;
    }
    saida.append(g, i, std::string::npos);
    g = std::move(saida);
    const size_t duplo = g.find("--");
    if (duplo != std::string::npos) g.erase(duplo, 2);
    return 0;
}

}  // namespace

bool verificarParenteses(const std::string& texto) {
    int profundidadeGrupo = 0;
    for (size_t i = 0; i < texto.size(); ++i) {
        const char c = texto[i];
        if (c == '"') {
            if (profundidadeGrupo > 0) return false;
            const size_t fecha = texto.find('"', i + 1);
            if (fecha == std::string::npos) break;
            i = fecha;
        } else if (c == '(') {
            ++profundidadeGrupo;
        } else if (c == ')') {
            if (--profundidadeGrupo < 0) return false;
        }
    }
    return profundidadeGrupo == 0;
}

CodigoMensagem avaliarExpressao(std::string& texto, bool mostrarErrosConsulta) {
    expressaoOriginal = texto;
    if (!verificarParenteses(texto)) {
        reportarErro(erroParenteses, expressaoOriginal, "", "", true);
        return erroParenteses;
    }
    if (profundidade >= profundidadeMaxima) {
        reportarErro(erroDefinicao, expressaoOriginal, "", "", true);
        return erroDefinicao;
    }
    struct Nivel {
        Nivel() { ++profundidade; }
        ~Nivel() { --profundidade; }
    } nivel;
    // Each outermost group is replaced by its value and the scan goes on as
    // if it began again at the start of the text. The text before the group
    // holds no group and an even number of quotes, so the scan resumes at
    // the value; a value without quotes or parentheses is passed over at
    // once and joins the finished part, which keeps a line of many groups
    // linear instead of quadratic.
    std::string t = texto;
    std::string feito;      // the finished part: t[0..copiado) with its groups replaced
    size_t copiado = 0;
    size_t i = 0;
    int depth = 0;
    bool aspas = false;
    size_t inicio = 0;
    while (i < t.size()) {
        const char c = t[i];
        if (c == '"') {
            aspas = !aspas;
        } else if (!aspas && c == '(') {
            if (depth == 0) inicio = i;
            ++depth;
        } else if (!aspas && c == ')') {
            if (depth == 1) {
                std::string grupo = t.substr(inicio, i - inicio + 1);
                const CodigoMensagem codigo = avaliarGrupo(grupo, mostrarErrosConsulta);
                if (codigo != 0) return codigo;
                depth = 0;
                aspas = false;
                if (grupo.find_first_of("()\"") == std::string::npos) {
                    feito.append(t, copiado, inicio - copiado);
                    feito += grupo;
                    copiado = i + 1;
                    ++i;
                } else {
                    t.replace(inicio, i - inicio + 1, grupo);
                    i = inicio;
                }
                continue;
            }
            --depth;
        }
        ++i;
    }
    feito.append(t, copiado, std::string::npos);
    texto = feito;
    return 0;
}

CodigoMensagem avaliarConteudo(std::string& conteudo, bool mostrarErrosConsulta) {
    if (!conteudo.empty() && conteudo[0] == 'P' && verificarNumero(conteudo.substr(1))) return 0;
    if (conteudo.find(',') != std::string::npos) {
        Elemento registro;
        return avaliarFuncaoGeometrica(conteudo, false, registro, mostrarErrosConsulta);
    }
    std::string t = conteudo;
    if (t.find_first_of("<>=") != std::string::npos) {
        substituirTodos(t, ">=", maiorOuIgual);
        substituirTodos(t, "=>", maiorOuIgual);
        substituirTodos(t, "<=", menorOuIgual);
        substituirTodos(t, "=<", menorOuIgual);
        substituirTodos(t, "<>", diferente);
    }
    // A "-" or "+" after an operand is binary; at either end or after an
    // operator it is the sign of a number.
    for (size_t i = 1; i + 1 < t.size(); ++i) {
        if (ehOperador(t[i - 1])) continue;
        if (t[i] == '-') t[i] = '~';
        else if (t[i] == '+') t[i] = '#';
    }
    // PI, only where it stands as an operand of its own.
    {
        // The digits written in never hold "PI" nor stand before one that
        // is replaced, so the text is read once and written anew.
        const std::string e = "(" + t + ")";
        std::string saida;
        size_t copiado = 0;
        size_t p = 1;
        while ((p = e.find("PI", p)) != std::string::npos && p + 2 < e.size()) {
            const char antes = e[p - 1];
            if (!ehOperador(antes) && antes != '(') {
                reportarErro(erroDefinicao, expressaoOriginal, "", "", true);
                return 1;
            }
            const char depois = e[p + 2];
            if (ehOperador(depois) || depois == ')') {
                saida.append(e, copiado, p - copiado);
                saida += digitosPI;
                copiado = p + 2;
            }
            p += 2;
        }
        if (copiado == 0) saida = e;
        else saida.append(e, copiado, std::string::npos);
        t = saida.substr(1, saida.size() - 2);
    }
    CodigoMensagem codigo = aplicarOperadores(t);
    if (codigo != 0) return codigo;
    if (t.find('@') != std::string::npos) {
        Elemento registro;
        codigo = avaliarFuncaoGeometrica(t, false, registro, mostrarErrosConsulta);
        if (codigo != 0) return codigo;
    }
    conteudo = t;
    return 0;
}

CodigoMensagem substituirVariaveis(std::string& operando) {
    if (operando.empty()) return 0;
    std::string s;
    for (char c : operando)
        if (c != ' ' && c != '\t') s += c;
    bool negativo = false;
    if (!s.empty() && s[0] == '-') {
        negativo = true;
        s.erase(0, 1);
    }
    std::string nome = s;
    std::string valor = s;
    Variavel* variavel = nullptr;
    const size_t colchete = s.find('[');
    if (colchete != std::string::npos) {
        nome = s.substr(0, colchete);
        const double lido = lerValorDecimal(s.substr(colchete + 1));
        long indice = std::isfinite(lido) && std::fabs(lido) < 2147483647.0 ? arredondarParaPar(lido) : LONG_MAX;
        if (indice == 0) {
            const size_t fecha = s.find(']', colchete + 1);
            const std::string textoIndice = s.substr(colchete + 1, fecha == std::string::npos ? std::string::npos
                                                                                             : fecha - colchete - 1);
            if (textoIndice.find('[') != std::string::npos) return erroSintaxe;
            if (const Variavel* v = procurarVariavel(textoIndice); v != nullptr && v->valores.size() > 1) {
                const double primeiro = lerValorDecimal(v->valores[1]);
                indice = std::isfinite(primeiro) && std::fabs(primeiro) < 2147483647.0 ? arredondarParaPar(primeiro)
                                                                                         : LONG_MAX;
            }
        }
        variavel = procurarVariavel(nome);
        if (variavel != nullptr) {
            const long ultimo = static_cast<long>(variavel->valores.size()) - 1;
            // An index outside the values (beyond the last, or negative)
            // reads nothing: the operand keeps its text, which reads 0.
            if (indice < 0 || indice > ultimo) {
                reportarErro(erroElementoInexistente, operando, "", "", true);
                return 0;
            }
            valor = variavel->valores[static_cast<size_t>(indice)];
        }
    } else {
        variavel = procurarVariavel(nome);
        if (variavel != nullptr) valor = variavel->valores.size() > 1 ? variavel->valores[1] : std::string();
    }
    if (variavel != nullptr && !valor.empty() && valor[0] == '(') {
        // A value that does not evaluate cannot stand for the operand.
        const CodigoMensagem codigo = avaliarExpressao(valor, true);
        if (codigo != 0) return codigo;
    }
    if (negativo) {
        if (!valor.empty() && valor[0] == '-') valor.erase(0, 1);
        else valor = "-" + valor;
    }
    if (variavel != nullptr || s.find('@') != std::string::npos) {
        operando = valor;
        return 0;
    }
    // A variable read in its own defining line before it exists reads 0.
    std::string cabeca = extrairTextoDaLinha(interpretador.linhaEmExecucao.texto, 0, false);
    if (!cabeca.empty() && cabeca[0] == '[') cabeca = cabeca.size() >= 2 ? cabeca.substr(1, cabeca.size() - 2) : "";
    if (!s.empty() && cabeca == s) {
        operando = "0";
        return 0;
    }
    reportarErro(erroVariavelNaoDeclarada, s, "", "", true);
    return erroDefinicao;
}

int32_t avaliarFuncaoGeometrica(std::string& texto, bool comoRegistro, Elemento& registro, bool mostrarErros) {
    return responderConsultaGeometrica(texto, comoRegistro, registro, mostrarErros);
}

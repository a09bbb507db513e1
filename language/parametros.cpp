// Argument services: name prefixes, keyword columns, value validation and the
// cutting statement's argument arrays.
#include "language/parametros.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "model/elemento.h"
#include "kernel/geometry/elementos.h"
#include "kernel/geometry/formatacao.h"
#include "vocabulary/celulas_palavras.h"
#include "language/interpretador.h"
#include "language/linha.h"
#include "vocabulary/palavras_chave.h"
#include "language/servicos_janelas.h"
#include "model/parametros_sistema.h"
#include "vocabulary/palavras_tecnologia.h"
#include "texts/erros.h"
#include "texts/texto.h"
#include "texts/codigo_mensagem.h"


namespace {

constexpr CodigoMensagem erroSintaxe{113};
constexpr CodigoMensagem valoresImpossiveis{51};
constexpr CodigoMensagem erroElementoInexistente{1};
// The messages of base codes 0..8, named by their exact single-precision numbers.
constexpr CodigoMensagem mensagensCodigo[9] = {
    {120}, {120, 1}, {120, 2}, {120, 3}, {120, 4}, {120, 5}, {120, 6}, {120, 7}, {120, 8}};

// The upper-cased bytes of the character at i of a UTF-8 text: one byte, or
// two for the Latin-1 letters (0xC3 and a second byte); never a temporary
// text, since every token of every statement is read through here.
struct Caractere {
    unsigned char primeiro;
    unsigned char segundo;  // 0 when one byte
    size_t tamanho;
};

Caractere caractereMaiusculo(const std::string& t, size_t i) {
    const unsigned char c = static_cast<unsigned char>(t[i]);
    if (c == 0xC3 && i + 1 < t.size()) {
        unsigned char segundo = static_cast<unsigned char>(t[i + 1]);
        // Latin-1 lower-case letters a-grave..thorn, but not the division sign.
        if (segundo >= 0xA0 && segundo <= 0xBE && segundo != 0xB7) segundo -= 0x20;
        return {c, segundo, 2};
    }
    if (c >= 'a' && c <= 'z') return {static_cast<unsigned char>(c - 'a' + 'A'), 0, 1};
    return {c, 0, 1};
}

// A letter of a name: A..Z, "-", "@", "#", "[", "]", "_" and the upper-case
// C-cedilla, A-tilde, O-tilde, A-acute, E-acute and I-acute.
bool ehCaractereNome(const Caractere& c) {
    if (c.tamanho == 1) {
        const unsigned char u = c.primeiro;
        return (u >= 'A' && u <= 'Z') || u == '-' || u == '@' || u == '#' || u == '[' || u == ']' || u == '_';
    }
    switch (c.segundo) {
        case 0x87: case 0x83: case 0x95: case 0x81: case 0x89: case 0x8D: return true;
        default: return false;
    }
}

bool ehInteiro(double valor) { return valor - std::trunc(valor) == 0; }

// The rounded reference number, or 0 (never an existing element) when the
// value lies outside the range of element numbers.
int32_t numeroReferencia(double valor) {
    const double n = std::round(valor);
    return std::fabs(n) <= 2147483647.0 ? static_cast<int32_t>(n) : 0;
}

// The type code of (linha, coluna): a cutting group and slot for rows 0..100,
// a keyword cell above. A position outside the tables has no check (-1).
int32_t codigoTipo(int32_t linha, int32_t coluna, bool tabelaCorte) {
    if (tabelaCorte) {
        if (linha < 0 || linha > ultimoGrupoTecnologia || coluna < 0 || coluna > ultimaPalavraTecnologia)
            return -1;
        return codigosTecnologia[linha][coluna];
    }
    return static_cast<int32_t>(std::lround(celulaPalavraChave(linha, coluna).valor));
}

// The cells whose value is a factor: a scale of 0 (or none, which code 9
// makes 0) shrinks what it applies to to nothing, so it is refused.
bool ehCelulaDeFator(int32_t linha, int32_t coluna) {
    const kw::Celula c = kw::celula(linha, coluna);
    return c == kw::NEST_SCA || c == kw::DET_ESC || c == kw::XESC || c == kw::YESC;
}

// Whether base code `codigo` takes the value; code 9 turns an absent value
// into 0. `tecnologia`: the cutting language's reading, where only 999999 is
// absent and code 2 takes it as a whole number above 0.
bool aceitoPeloCodigo(double& v, int32_t codigo, bool tecnologia) {
    const bool ausente = v == valorAusente || (!tecnologia && v == -valorAusente);
    switch (codigo) {
        case 0: return ausente;
        case 1: return ausente || v == -1;
        case 2: return ehInteiro(v) && v > 0 && (tecnologia || v < valorAusente);
        case 3: return ehInteiro(v) && v >= 0;
        case 4: return ehInteiro(v) && v != 0;
        case 5: return ehInteiro(v);
        case 6: return v > 0;
        case 7: return v >= 0;
        case 8: return v != 0;
        case 9:
            if (v == valorAusente) v = 0;
            return true;
        default: return true;
    }
}

// The message a value gets under base code `codigo` (0 when accepted); code 9
// turns an absent value into 0. Nothing but a finite number is accepted, and
// a whole number must be one a table or a count can hold: a count or number
// read rounded or cut would otherwise name another number than the one
// written, or nothing at all.
bool alemDeUmaContagem(double v) { return !std::isfinite(v) || std::fabs(v) > 2147483647.0; }

CodigoMensagem testarCodigo(double& v, int32_t codigo) {
    const bool ausente = v == valorAusente || v == -valorAusente;
    if (!std::isfinite(v)) return valoresImpossiveis;
    if (codigo >= 2 && codigo <= 5 && !ausente && alemDeUmaContagem(v)) return valoresImpossiveis;
    // A count above 0 is read below 999999, the marker of no value: a whole
    // number above it is beyond the range, not "not above 0".
    if (codigo == 2 && !ausente && ehInteiro(v) && v > valorAusente) return valoresImpossiveis;
    return aceitoPeloCodigo(v, codigo, false) ? CodigoMensagem{} : mensagensCodigo[codigo];
}

// The refused argument is quoted as it was written: its number written
// again could be another one (rounded, or cut to what the writer shows).
void reportarRecusa(CodigoMensagem erro, const Token& token) {
    const std::string escrito = aparar(token.texto);
    reportarErro(erro, linhaCorrente.linhaAtual.texto,
                 escrito.empty() ? token.nome + formatarNumero(token.valor, "...3..") : escrito, "", true);
}

bool ehReferenciaInvertivel(const std::string& nome) {
    for (const kw::Celula c : {kw::ELEM_L, kw::ELEM_C, kw::ELEM_PF, kw::ELEM_CONJ, kw::CIRC_LX, kw::CIRC_LY})
        if (!palavraChave(c).empty() && nome == palavraChave(c)) return true;
    return false;
}

}  // namespace

std::string maiusculasIdentificador(const std::string& texto) {
    std::string saida = texto;
    paraMaiusculasIdentificador(saida);
    return saida;
}

void paraMaiusculasIdentificador(std::string& texto) {
    for (size_t i = 0; i < texto.size();) {
        const Caractere c = caractereMaiusculo(texto, i);
        texto[i] = static_cast<char>(c.primeiro);
        if (c.tamanho == 2) texto[i + 1] = static_cast<char>(c.segundo);
        i += c.tamanho;
    }
}

int32_t calcularTamanhoIdentificador(const std::string& texto) {
    size_t i = 0;
    while (i < texto.size()) {
        const Caractere c = caractereMaiusculo(texto, i);
        if (!ehCaractereNome(c)) break;
        if (c.tamanho == 1 && c.primeiro == '-' && i > 0) {
            // A "-" inside a name joins two name parts; otherwise it is a sign.
            if (i + 1 >= texto.size()) break;
            if (!ehCaractereNome(caractereMaiusculo(texto, i + 1))) break;
        }
        i += c.tamanho;
    }
    return static_cast<int32_t>(i);
}

int32_t localizarColunaDaPalavra(Token& token, int32_t linha, bool validar) {
    for (int32_t coluna = 1; coluna <= ultimaColunaPalavras; ++coluna) {
        const std::string& chave = palavraChave(linha, coluna);
        // An undefined cell names nothing: a nameless argument matches no column.
        if (chave.empty() || token.nome != chave) continue;
        int32_t resultado = coluna;
        if (validar) validarParametro(token, resultado, linha, true);
        return resultado;
    }
    return 0;
}

bool validarParametro(Token& token, int32_t& coluna, int32_t linha, bool semVerificarExistencia) {
    CodigoMensagem erro;
    if (!semVerificarExistencia) {
        const int32_t n = numeroReferencia(token.valor);
        bool referencia = false;
        for (kw::Celula c : {kw::ELEM_P, kw::ELEM_L, kw::ELEM_C, kw::ELEM_PF, kw::ELEM_CONJ}) {
            const std::string& chave = palavraChave(c);
            if (!chave.empty() && token.nome == chave) {
                referencia = true;
                if (!existeElemento(chave, n)) erro = erroElementoInexistente;
                break;
            }
        }
        if (!referencia) {
            for (kwt::Celula celula : {kwt::PINI, kwt::PINIP, kwt::PFIN, kwt::PFINP}) {
                const std::string palavra = obterPalavraTecnologia(celula);
                if (!palavra.empty() && token.nome == palavra) {
                    if (!existeElemento(palavraChave(kw::ELEM_P), n)) erro = erroElementoInexistente;
                    break;
                }
            }
        }
    }
    if (erro == 0) {
        int32_t codigo = codigoTipo(linha, coluna, linha <= 100);
        double& v = token.valor;
        if (codigo >= 10) {
            codigo -= 10;
            if (v != valorAusente) v *= parametrosSistema.fatorUnidade;
        }
        erro = testarCodigo(v, codigo);
        if (erro == 0 && linha > 100 && ehCelulaDeFator(linha, coluna) && v == 0) erro = mensagensCodigo[8];
    }
    if (erro == 0) return true;
    coluna = 0;
    reportarRecusa(erro, token);
    return false;
}

bool validarArgumento(Token& token, kw::Celula celula, bool semVerificarExistencia) {
    int32_t coluna = kw::coluna(celula);
    return validarParametro(token, coluna, kw::linha(celula), semVerificarExistencia);
}

bool validarFator(Token& token) {
    if (token.valor == 0) {
        reportarRecusa(mensagensCodigo[8], token);
        return false;
    }
    return validarPorCodigo(token, 9);
}

bool validarPorCodigo(Token& token, int32_t codigo) {
    const CodigoMensagem erro = testarCodigo(token.valor, codigo);
    if (erro == 0) return true;
    reportarRecusa(erro, token);
    return false;
}

bool validarNumeroDeObjeto(Token& token, bool zeroTemSentido) {
    if (!validarPorCodigo(token, zeroTemSentido ? 5 : 4)) return false;
    if (token.valor >= 0) return true;
    reportarRecusa(CodigoMensagem{2}, token);
    return false;
}

bool validarGrandezaDeContagem(Token& token) {
    if (!alemDeUmaContagem(token.valor)) return true;
    reportarRecusa(valoresImpossiveis, token);
    return false;
}

bool validarParametroTecnologia(double& valor, int32_t numero, int32_t grupo, const std::string& textoB) {
    return validarParametroTecnologia(valor, numero, grupo, [&textoB] { return textoB; });
}

bool validarParametroTecnologia(double& valor, int32_t numero, int32_t grupo,
                                const std::function<std::string()>& textoB) {
    int32_t codigo = codigoTipo(grupo, numero, grupo < 101);
    if (codigo >= 10) {
        codigo -= 10;
        if (parametrosSistema.fatorUnidade > 1 && valor != valorAusente) valor *= 25.4;
    }
    // No cutting value (a tool, a kerf, a feed, a count) is meant beyond the
    // largest stored coordinate, nor is anything not a number.
    if (!std::isfinite(valor) || std::fabs(valor) > limiteGrandezaGeometrica) {
        reportarErro(valoresImpossiveis, linhaCorrente.linhaAtual.texto, textoB(), "", true);
        return false;
    }
    if (aceitoPeloCodigo(valor, codigo, true)) return true;
    reportarErro(erroSintaxe, linhaCorrente.linhaAtual.texto, textoB(), "", true);
    return false;
}

ArgumentosCL analisarLinhaTecnologia(const std::string& texto) {
    ArgumentosCL argumentos;
    LinhaPrograma linha;
    linha.texto = texto;
    analisarLinha(linha, true);
    argumentos.num = linha.tokensEmUso;
    const size_t tamanho = static_cast<size_t>(argumentos.num) + 4;
    argumentos.nomes.assign(tamanho, std::string());
    argumentos.valores.assign(tamanho, 0.0);
    argumentos.textos.assign(tamanho, std::string());
    for (int32_t i = 1; i <= argumentos.num; ++i) {
        const Token& token = linha.token(i);
        argumentos.nomes[i] = token.nome;
        argumentos.valores[i] = token.valor;
        argumentos.textos[i] = token.texto;
    }
    return argumentos;
}

void removerArgumentoTecnologia(ArgumentosCL& argumentos, int32_t i) {
    if (i < 1 || i > argumentos.num || static_cast<size_t>(i) >= argumentos.nomes.size()) return;
    argumentos.nomes.erase(argumentos.nomes.begin() + i);
    argumentos.valores.erase(argumentos.valores.begin() + i);
    argumentos.textos.erase(argumentos.textos.begin() + i);
    argumentos.nomes.emplace_back();
    argumentos.valores.push_back(0);
    argumentos.textos.emplace_back();
    --argumentos.num;
}

void reconstruirComandoTecnologia(const ArgumentosCL& argumentos) { interpretador.comandoAtual = textoTecnologia(argumentos); }

std::string textoTecnologia(const ArgumentosCL& argumentos) {
    std::string comando;
    for (int32_t j = 1; j <= argumentos.num; ++j) {
        const std::string& nome = argumentos.nomes[j];
        const double v = argumentos.valores[j];
        const bool invertida = v < 0 && ehReferenciaInvertivel(nome);
        std::string item = invertida ? "-" + nome : nome;
        if (std::fabs(v) != valorAusente) item += formatarNumero(invertida ? std::fabs(v) : v, "...5..");
        if (j > 1) comando += ",";
        comando += item;
    }
    return comando;
}

void acrescentarArgumentoTecnologia(ArgumentosCL& argumentos, const std::string& nome, double valor, const std::string& texto) {
    // The arrays hold entries 0 to n + 3.
    ++argumentos.num;
    const size_t tamanho = static_cast<size_t>(argumentos.num) + 4;
    if (argumentos.nomes.size() < tamanho) argumentos.nomes.resize(tamanho);
    if (argumentos.valores.size() < tamanho) argumentos.valores.resize(tamanho, valorAusente);
    if (argumentos.textos.size() < tamanho) argumentos.textos.resize(tamanho);
    const size_t i = static_cast<size_t>(argumentos.num);
    argumentos.nomes[i] = nome;
    argumentos.valores[i] = valor;
    argumentos.textos[i] = texto;
}

std::vector<double> retirarArgumentosTecnologia(ArgumentosCL& argumentos, kwt::Celula celula) {
    std::vector<double> valores;
    const std::string palavra = obterPalavraTecnologia(celula);
    if (palavra.empty()) return valores;
    int32_t destino = 2;
    for (int32_t i = 2; i <= argumentos.num && static_cast<size_t>(i) < argumentos.nomes.size(); ++i) {
        const size_t k = static_cast<size_t>(i);
        if (argumentos.nomes[k] == palavra) {
            valores.push_back(argumentos.valores[k]);
            continue;
        }
        const size_t d = static_cast<size_t>(destino++);
        argumentos.nomes[d] = argumentos.nomes[k];
        argumentos.valores[d] = argumentos.valores[k];
        argumentos.textos[d] = argumentos.textos[k];
    }
    for (int32_t i = destino; i <= argumentos.num && static_cast<size_t>(i) < argumentos.nomes.size(); ++i) {
        argumentos.nomes[static_cast<size_t>(i)].clear();
        argumentos.valores[static_cast<size_t>(i)] = 0;
        argumentos.textos[static_cast<size_t>(i)].clear();
    }
    if (!valores.empty()) argumentos.num = destino - 1;
    return valores;
}

namespace {

// The entry of the first argument named by `celula` with its value validated
// in place; 0 when there is none or the value is refused.
int32_t localizarArgumentoTecnologia(ArgumentosCL& argumentos, kwt::Celula celula) {
    const std::string palavra = obterPalavraTecnologia(celula);
    const int32_t numero = kwt::numero(celula), grupo = kwt::grupo(celula);
    // A slot without a keyword names no argument (not even a nameless one).
    if (palavra.empty()) return 0;
    const int32_t ultimo = std::min<int32_t>(argumentos.num, static_cast<int32_t>(argumentos.nomes.size()) - 1);
    int32_t i = 2;
    while (i <= ultimo && argumentos.nomes[i] != palavra) ++i;
    if (i > ultimo) return 0;

    estadoErroTecnologia.erroTecnologia = 0;
    argumentos.palavraConsultada = numero;
    argumentos.grupoConsultado = grupo;
    validarParametroTecnologia(argumentos.valores[i], numero, grupo, "");
    if (estadoErroTecnologia.erroTecnologia != 0) return 0;
    return i;
}

}  // namespace

bool obterValorParametroTecnologia(ArgumentosCL& argumentos, kwt::Celula celula, double& valor, bool remover) {
    const int32_t i = localizarArgumentoTecnologia(argumentos, celula);
    if (i == 0) return false;
    valor = argumentos.valores[i];
    if (remover) {
        // Names, values and texts move together so that entry j of the three
        // arrays keeps describing the same argument.
        removerArgumentoTecnologia(argumentos, i);
        reconstruirComandoTecnologia(argumentos);
    }
    return true;
}

bool retirarValorTecnologia(ArgumentosCL& argumentos, kwt::Celula celula, double& valor) {
    const int32_t i = localizarArgumentoTecnologia(argumentos, celula);
    if (i == 0) return false;
    valor = argumentos.valores[i];
    removerArgumentoTecnologia(argumentos, i);
    return true;
}

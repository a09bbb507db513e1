// The CL interpreter's dispatch, its keyword lookups, the record writer of
// TEF3 and CLFN and the resolution of profile and set references.
#include "statements/technology/interpretador_cl.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <cmath>
#include <string_view>
#include <utility>

#include "kernel/geometry/formatacao.h"
#include "language/interpretador.h"
#include "language/linha.h"
#include "model/elemento.h"
#include "model/parametros_sistema.h"
#include "language/parametros.h"
#include "language/sistema.h"
#include "platform/arquivos_numerados.h"
#include "statements/technology/arquivos_trabalho.h"
#include "statements/technology/estado_cl.h"
#include "statements/technology/executor_tecnologia.h"
#include "statements/technology/mensagens_tecnologia.h"
#include "vocabulary/palavras_tecnologia.h"
#include "texts/erros.h"
#include "texts/texto.h"
#include "texts/codigo_mensagem.h"

namespace {

constexpr CodigoMensagem erroAcessoArquivo{606};

// Statement codes of keyword group 1 that the dispatch acts on.
enum CodigoCL : int32_t {
    cPDEF = 9, cPRI = 17, cCHAPA = 18, cCICLO = 19, cFIM = 20, cID = 21, cFERR = 45, cRE = 39,
    cORCOR = 71, cPREF = 72, cPECA = 73,
};

bool gravarTEF3(int32_t registro, std::string_view texto) {
    // Cut and blank-padded on the stack: a cut writes a record per move.
    char registroPreenchido[tamanhoRegistroCL];
    const size_t usados = std::min<size_t>(texto.size(), tamanhoRegistroCL);
    if (usados > 0) std::memcpy(registroPreenchido, texto.data(), usados);
    std::memset(registroPreenchido + usados, ' ', sizeof registroPreenchido - usados);
    if (plataforma::gravarRegistroNumerado(arquivoTEF3, registro, std::string_view(registroPreenchido, sizeof registroPreenchido)))
        return true;
    reportarErro(erroAcessoArquivo, caminhoArquivoTrabalho("TEF3"), "", "", true);
    return false;
}

void gravarPendente() {
    if (estadoCorte.textoPendenteCL.empty()) return;
    gravarTEF3(estadoCorte.proximoRegistroCL, estadoCorte.textoPendenteCL);
    ++estadoCorte.proximoRegistroCL;
    estadoCorte.textoPendenteCL.clear();
}

}  // namespace

bool temArgumentoNomeado(const ArgumentosCL& argumentos, std::string_view palavra) {
    const int32_t ultimo = std::min<int32_t>(argumentos.num, static_cast<int32_t>(argumentos.nomes.size()) - 1);
    for (int32_t i = 2; i <= ultimo; ++i)
        if (argumentos.nomes[static_cast<size_t>(i)] == palavra) return true;
    return false;
}

void localizarPalavraCL(ArgumentosCL& argumentos, int32_t n) {
    estadoCorte.codigoPalavraCL = 0;
    if (n < 1 || n > argumentos.num || static_cast<size_t>(n) >= argumentos.nomes.size()) return;
    if (estadoCorte.grupoPalavrasCL < 1 || estadoCorte.grupoPalavrasCL > ultimoGrupoTecnologia) return;
    std::string nome = argumentos.nomes[static_cast<size_t>(n)];
    nome.resize(larguraPalavraTecnologia, ' ');
    const size_t p = tabelaPalavrasTecnologia[static_cast<size_t>(estadoCorte.grupoPalavrasCL)].find(nome);
    if (p == std::string::npos) return;
    estadoCorte.codigoPalavraCL = static_cast<int32_t>(arredondarParaPar(static_cast<double>(p + 1) / 8.0 + 1));
    if (estadoCorte.codigoPalavraCL < 1 || estadoCorte.codigoPalavraCL > ultimaPalavraTecnologia) {
        estadoCorte.codigoPalavraCL = 0;
        return;
    }
    // The message shows the value as it was typed, before any unit factor.
    double& valor = argumentos.valores[static_cast<size_t>(n)];
    const std::string& digitado = argumentos.nomes[static_cast<size_t>(n)];
    validarParametroTecnologia(valor, estadoCorte.codigoPalavraCL, estadoCorte.grupoPalavrasCL,
                               [&digitado, dado = valor] { return digitado + formatarNumero(dado, "...3.."); });
}

void localizarPalavraTecnologia(ArgumentosCL& argumentos, int32_t grupo, int32_t n, const std::string& palavra,
                                 int32_t& slot, double verificar) {
    slot = 0;
    // A slot that begins with neither a blank nor the word's first letter
    // holds another word: it is passed over at a glance.
    const std::string_view grupoTexto = grupo >= 0 && grupo <= ultimoGrupoTecnologia
                                            ? std::string_view(tabelaPalavrasTecnologia[static_cast<size_t>(grupo)])
                                            : std::string_view();
    for (int32_t k = 1; k <= ultimaPalavraTecnologia; ++k) {
        const size_t inicio = static_cast<size_t>(k - 1) * larguraPalavraTecnologia;
        if (!palavra.empty() && inicio < grupoTexto.size()) {
            const char primeira = grupoTexto[inicio];
            if (primeira != palavra[0] && primeira != ' ' && primeira != '\t') continue;
        }
        if (vistaPalavraTecnologia(kwt::celula(grupo, k)) != palavra) continue;
        slot = k;
        if (verificar != 0 && n >= 1 && static_cast<size_t>(n) < argumentos.valores.size()) {
            double& valor = argumentos.valores[static_cast<size_t>(n)];
            const std::string& nome = argumentos.nomes[static_cast<size_t>(n)];
            validarParametroTecnologia(valor, k, grupo, [&nome, dado = valor] {
                return nome + (dado >= 0 ? " " : "") + formatarNumero(dado, "...9..");
            });
        }
        return;
    }
}

namespace {

// The data record written over `texto`, whose room is kept: a cut writes
// one per move.
void montarRegistroDadosCL(std::string& texto) {
    if (estadoCorte.quantidadeRegistrosCL < 1) estadoCorte.quantidadeRegistrosCL = 1;
    texto.clear();
    texto.reserve(2 + 7 * 16);
    // One byte each, as byteCL writes a code.
    const auto byte = [](int32_t v) { return static_cast<char>(static_cast<uint8_t>(v & 0xFF)); };
    texto.push_back(byte(estadoCorte.codigoRegistroCL));
    texto.push_back(byte(estadoCorte.quantidadeRegistrosCL + (estadoCorte.textoPendenteCL.empty() ? 0 : 1)));
    acrescentarInteiroCampoFixo(texto, estadoCorte.contadorInstrucoesTecnologia + 1);
    acrescentarNumeroCampoFixo(texto, static_cast<double>(static_cast<float>(estadoCorte.registroCL[6])));
    for (int k = 1; k <= 5; ++k) acrescentarNumeroCampoFixo(texto, estadoCorte.registroCL[static_cast<size_t>(k)]);
}

}  // namespace

std::string registroDadosCL() {
    std::string texto;
    montarRegistroDadosCL(texto);
    return texto;
}

void gravarRegistroCL(RegistroCL registro) {
    estadoCorte.saidaCLAberta = true;
    if (registro == RegistroCL::dados) {
        if (estadoErroTecnologia.erroTecnologia != 0) return;
        montarRegistroDadosCL(estadoCorte.textoRegistroCL);
    }
    if (gravarTEF3(estadoCorte.proximoRegistroCL, estadoCorte.textoRegistroCL)) ++estadoCorte.proximoRegistroCL;
    gravarPendente();
}

std::string registroFerramentaCLFN(int32_t prioridade, int32_t registroDefinicao, int32_t lado, int32_t estacao,
                                   const std::array<double, 12>& valores) {
    std::string registro = byteCL(18) + formatarInteiroCampoFixo(estadoCorte.flagsPerfilCL) + byteCL(prioridade) +
                           formatarInteiroCampoFixo(registroDefinicao) + byteCL(lado) + byteCL(estacao);
    for (double v : valores) acrescentarNumeroCampoFixo(registro, v);
    return registro;
}

bool gravarCLFN(const std::string& bytes) {
    if (plataforma::gravarBytesNumerados(arquivoCLFN, bytes)) return true;
    reportarErro(erroAcessoArquivo, caminhoArquivoTrabalho("CLFN"), "", "", true);
    return false;
}

bool resolverReferenciaEntidade(int32_t numero, int32_t tipo) {
    const int32_t n = std::abs(numero);
    estadoCorte.registroInicioCorte = n;
    const auto faixa = [n, tipo]() -> std::array<int32_t, 2> {
        const size_t u = static_cast<size_t>(n);
        if (tipo == 6) return std::as_const(estadoCorte.registrosPerfisPRF3)[u];
        const auto& conjuntos = estadoCorte.registrosConjuntos;
        return u < conjuntos.size() ? conjuntos[u] : std::array<int32_t, 2>{0, 0};
    }();
    if (n == 0 || n > estadoCorte.maximosTrabalhoCL[static_cast<size_t>(tipo)] || faixa[0] == 0) {
        estadoErroTecnologia.subCodigoErroTecnologia = 30;
        sinalizarErroCL(890);
        return false;
    }
    estadoCorte.registroInicioCorte = faixa[0];
    estadoCorte.registroFimCorte = faixa[1];
    if (numero < 0) std::swap(estadoCorte.registroInicioCorte, estadoCorte.registroFimCorte);
    return true;
}

namespace {

// The NC output commands are enabled once CL output exists; the look for a
// post-processor program is made when they are enabled, not again after
// every CL statement of a cut.
void concluir() {
    if (estadoCorte.clComConteudo && !estadoCorte.comandosSaidaNCHabilitados) habilitarComandosSaidaNC(true);
}

// What every statement does before its handler, typed or built in code: it
// is counted and its word looked up in group 1 (the code goes to `codigo`).
// False when it ends there: a technology error pending, no word, an unknown
// word.
bool iniciarComandoCL(ArgumentosCL& argumentos, int32_t& codigo) {
    ++estadoCorte.instrucoesCLExecutadas;
    if (estadoErroTecnologia.erroTecnologia != 0 || argumentos.num < 1) {
        estadoCorte.retornoCL = RetornoCL::falha;
        return false;
    }
    estadoCorte.nomeInstrucaoCL = argumentos.nomes[1];
    estadoCorte.valorInstrucaoCL = argumentos.valores[1];
    estadoCorte.contadorGlobalI = 1;
    estadoCorte.grupoPalavrasCL = kwt::grupoInstrucoes;
    localizarPalavraCL(argumentos, 1);
    codigo = estadoCorte.codigoPalavraCL;
    estadoCorte.codigoRegistroCL = codigo;
    if (codigo == 0) {
        sinalizarErroCL(880);
        estadoCorte.retornoCL = RetornoCL::falha;
        return false;
    }
    estadoCorte.retornoCL = RetornoCL::seguir;
    return true;
}

// A statement of a cycle with no cycle open: said, and the expansion ends.
void recusarForaDoCiclo() {
    mostrarErroTecnologia(1, linhaCorrente.linhaAtual.texto, "");
    interpretador.comandoAtual.clear();
    estadoCorte.contadorExpansoesCL = 0;
    estadoErroTecnologia.erroTecnologia = 1;
    estadoCorte.retornoCL = RetornoCL::falha;
}

}  // namespace

void executarInstrucaoGerada(ArgumentosCL& argumentos, const std::function<std::string()>& texto) {
    interpretador.comandoAtual = logAtivo ? texto() : std::string();
    executarComandoCL(argumentos);
}

ArgumentosCL instrucaoGerada(kwt::Celula palavra, double valor) {
    // Room for the few arguments a statement built in code takes (a move:
    // its word, a mark, X and Y, and the spare entries after them), so that
    // adding them moves nothing: a cut builds two such statements a contour.
    constexpr size_t lugares = 9;
    ArgumentosCL argumentos;
    argumentos.nomes.reserve(lugares);
    argumentos.valores.reserve(lugares);
    argumentos.textos.reserve(lugares);
    instrucaoGerada(argumentos, palavra, valor);
    return argumentos;
}

void instrucaoGerada(ArgumentosCL& argumentos, kwt::Celula palavra, double valor,
                     std::initializer_list<std::pair<std::string_view, double>> seguintes) {
    // The entries 0 to num + 3 that acrescentarArgumentoTecnologia keeps,
    // the unused ones nameless and absent, written in one pass.
    const size_t num = 1 + seguintes.size();
    const size_t tamanho = num + 4;
    argumentos.num = static_cast<int32_t>(num);
    argumentos.nomes.resize(tamanho);
    argumentos.valores.resize(tamanho);
    argumentos.textos.resize(tamanho);
    for (size_t i = 0; i < tamanho; ++i) {
        argumentos.nomes[i].clear();
        argumentos.valores[i] = valorAusente;
        argumentos.textos[i].clear();
    }
    argumentos.nomes[1] = vistaPalavraTecnologia(palavra);
    argumentos.valores[1] = valor;
    size_t i = 2;
    for (const auto& [nome, v] : seguintes) {
        argumentos.nomes[i] = nome;
        argumentos.valores[i++] = v;
    }
    argumentos.grupoConsultado = argumentos.palavraConsultada = 0;
}

InstrucaoComExpressoesCL guardarInstrucaoComExpressoes(const std::string& texto, const ArgumentosCL& argumentos) {
    InstrucaoComExpressoesCL instrucao{texto, argumentos, std::vector<std::string>(argumentos.textos.size())};
    for (int32_t i = 1; i <= argumentos.num && static_cast<size_t>(i) < argumentos.textos.size(); ++i) {
        const std::string& escrito = argumentos.textos[static_cast<size_t>(i)];
        if (escrito.find('(') != std::string::npos) instrucao.expressoes[static_cast<size_t>(i)] = escrito;
    }
    return instrucao;
}

bool lerInstrucaoComExpressoes(const InstrucaoComExpressoesCL& instrucao, ArgumentosCL& argumentos) {
    argumentos = instrucao.argumentos;
    for (int32_t i = 1; i <= argumentos.num && static_cast<size_t>(i) < instrucao.expressoes.size(); ++i) {
        const size_t k = static_cast<size_t>(i);
        if (instrucao.expressoes[k].empty()) continue;
        Token token;
        if (!analisarArgumento(token, instrucao.expressoes[k], i, instrucao.texto, true)) return false;
        argumentos.nomes[k] = token.nome;
        argumentos.valores[k] = token.valor;
        argumentos.textos[k] = token.texto;
    }
    return true;
}

namespace {

// The value the text of `valor` under a mask "...n.." reads back as, worked
// out without the text where that is certain; false where it is not. The
// text is the value to 15 digits, then rounded half up to n decimals; read
// back, it is the nearest number to its decimal. While the value has at most
// 15 - n whole digits, the 15 digits reach the n-th decimal: the first
// rounding moves the value by at most half a step of that decimal where the
// 15th digit is the n-th decimal (and is then the only rounding), by at most
// a twentieth of a step where it lies beyond. So where the value lies farther
// than that from half a step, the text's decimal is the value's nearest whole
// number of steps, N; and N divided by 10^n, both exact, rounds to the same
// number as the text read back.
bool valorEscritoSemTexto(double valor, const char* mascara, double& escrito) {
    if (mascara[0] != '.' || mascara[1] != '.' || mascara[2] != '.' || mascara[3] < '1' || mascara[3] > '9' ||
        mascara[4] != '.' || mascara[5] != '.' || mascara[6] != '\0')
        return false;
    constexpr double potencias[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const int n = mascara[3] - '0';
    const double grandeza = std::fabs(valor);
    if (!(grandeza < potencias[15 - n])) return false;  // also a value that is not a number
    const double escala = potencias[n];
    // grandeza * escala = produto + resto, exactly; below 10^15, whole
    // numbers and the fraction are exact.
    const double produto = grandeza * escala;
    const double resto = std::fma(grandeza, escala, -produto);
    const double inteiro = std::floor(produto);
    const double fracao = (produto - inteiro) + resto;
    if (std::fabs(fracao - 0.5) <= 0.0625) return false;
    const double passos = fracao > 0.5 ? inteiro + 1 : inteiro;
    // The text of a negative value keeps its sign, "-0" too.
    escrito = valor < 0 ? -(passos / escala) : passos / escala;
    return true;
}

}  // namespace

double valorEscritoCL(double valor, const char* mascara) {
    double escrito = 0;
    if (valorEscritoSemTexto(valor, mascara, escrito)) return escrito;
    return valorLiteralNumerico(formatarNumero(valor, mascara));
}

double coordenadaEscritaCL(double mm) {
    double v = mm / parametrosSistema.fatorUnidade;
    if (std::fabs(v) < 0.0001) v = 0;
    return valorEscritoCL(v, "...9..");
}

void executarReferenciaGerada(double x, double y) {
    ArgumentosCL argumentos = instrucaoGerada(kwt::PREF);
    interpretador.comandoAtual.clear();
    if (logAtivo)
        interpretador.comandoAtual = obterPalavraTecnologia(kwt::PREF) + "," + obterPalavraTecnologia(kwt::PREF_PXY) + "(X" +
                                     formatarNumero(x, "...9..") + ",Y" + formatarNumero(y, "...9..") + ")";
    escreverLog(interpretador.comandoAtual);
    int32_t codigo = 0;
    if (!iniciarComandoCL(argumentos, codigo)) return concluir();
    if (estadoCorte.cicloAbertoCL == 0) {
        recusarForaDoCiclo();
        return concluir();
    }
    // The point is read in the program's unit (Y as a radius or diameter as
    // the settings say). It is the contour's start, taken from the drawing,
    // where a drawing origin has already placed it: the reference lies where
    // the cut's first move goes, and the origin is not applied a second time.
    const double fator = parametrosSistema.fatorUnidade;
    const double yEscrito = valorEscritoCL(y * parametrosSistema.fatorRaioDiametro, "...9..");
    estadoCorte.grupoPalavrasCL = kwt::grupoReferencia;
    estadoCorte.codigoPalavraCL = 1;
    definirReferenciaCL(x * fator, yEscrito * fator);
    concluir();
}

void executarComandoCL(ArgumentosCL& argumentos) {
    escreverLog(interpretador.comandoAtual);
    int32_t codigo = 0;
    if (!iniciarComandoCL(argumentos, codigo)) return concluir();
    if (codigo >= 43 && codigo <= 63) {
        if (codigo == cFERR) executarComandoFerramenta(argumentos);
        return concluir();
    }
    estadoCorte.retornoCL = RetornoCL::seguir;
    if (codigo == cPDEF) executarComandoPDEF(argumentos);
    if (estadoCorte.retornoCL != RetornoCL::seguir) return concluir();
    if (codigo == cPECA) codigo = cCHAPA;
    if (estadoCorte.cicloAbertoCL == 0) {
        switch (codigo) {
            case cPRI:
                executarComandoPRI(argumentos);
                estadoCorte.tipoMovimentoCL = 0;
                if (estadoErroTecnologia.erroTecnologia == 0) estadoCorte.movimentoEscritoCL = true;
                break;
            case cCHAPA:
                executarComandoChapa(argumentos);
                estadoCorte.clComConteudo = true;
                break;
            case cCICLO: executarCicloCL(argumentos); break;
            case cFIM: estadoCorte.retornoCL = RetornoCL::feito; return concluir();
            case cID: executarIdentificacaoCL(argumentos); break;
            default: break;
        }
    } else {
        if (codigo == cCHAPA) executarComandoChapa(argumentos);
        else if (codigo == cPRI) verificarComandoPRI(argumentos);
        else if (codigo == cPREF) executarReferenciaCL(argumentos);
    }
    if (estadoCorte.retornoCL != RetornoCL::seguir) return concluir();
    if (codigo <= 23) return concluir();
    if (codigo == cRE && estadoCorte.cicloAbertoCL == 0) {
        executarTextoMaquinaCL(argumentos, codigo);
        return concluir();
    }
    if (estadoCorte.cicloAbertoCL == 0) {
        recusarForaDoCiclo();
        return concluir();
    }
    estadoCorte.retornoCL = RetornoCL::seguir;
    int32_t c = codigo - 23;
    estadoCorte.codigoRegistroCL = c;
    if ((c >= 1 && c <= 17 && c != 13) || c == 41) estadoCorte.movimentoNoCicloCL = 1;
    switch (c) {
        case 1: case 2: case 3: case 4:
            estadoCorte.tipoMovimentoCL = (c == 1 || c == 3) ? 1 : 2;
            executarMovimentoCL(argumentos, c);
            estadoCorte.tipoMovimentoCL = 0;
            estadoCorte.clComConteudo = true;
            estadoCorte.movimentoEscritoCL = true;
            break;
        case 5: ligarTecnologiaCL(argumentos); break;
        case 6: desligarTecnologiaCL(argumentos); break;
        case 7: case 8:
            estadoCorte.tipoMovimentoCL = 1;
            c = 7;
            estadoCorte.codigoRegistroCL = c;
            executarCorteCL(argumentos);
            if (estadoErroTecnologia.erroTecnologia == 0) estadoCorte.movimentoEscritoCL = true;
            break;
        case 10: case 11: case 12: executarPalavraMaquinaCL(argumentos, c); break;
        case 13: fecharCicloCL(argumentos); break;
        case 14: executarComandoExternoCL(argumentos); break;
        case 15: case 16: executarTextoMaquinaCL(argumentos, codigo); break;
        case 48:
            executarOrigemCorteCL(argumentos);
            if (estadoErroTecnologia.erroTecnologia == 0) estadoCorte.clComConteudo = true;
            break;
        default: break;
    }
    if (estadoErroTecnologia.erroTecnologia != 0 || estadoErroTecnologia.subCodigoErroTecnologia != 0) estadoCorte.movimentoNoCicloCL = 0;
    concluir();
}

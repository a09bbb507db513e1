// The handlers of the CL statements: sheet and part, PRI, cycles and their
// small statements, motion, reference point and cut origin, technology
// repeats, the cut, the tool and the parameter sets.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "kernel/geometry/elementos.h"
#include "kernel/geometry/formatacao.h"
#include "kernel/nucleo/nucleo_construcoes.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "vocabulary/celulas_palavras.h"
#include "language/interpretador.h"
#include "vocabulary/palavras_chave.h"
#include "language/parametros.h"
#include "language/sistema.h"
#include "model/angulos.h"
#include "statements/output/formatador_iso.h"
#include "platform/arquivos_numerados.h"
#include "kernel/profiles/montagem_perfis.h"
#include "kernel/profiles/perfis.h"
#include "kernel/profiles/transformacoes.h"
#include "model/parametros_sistema.h"
#include "statements/nesting/banco_perfis.h"
#include "statements/nesting/sobra_chapa.h"
#include "statements/technology/arquivos_trabalho.h"
#include "statements/technology/estado_cl.h"
#include "statements/technology/interpretador_cl.h"
#include "statements/technology/mensagens_tecnologia.h"
#include "vocabulary/palavras_tecnologia.h"
#include "model/documento.h"
#include "texts/erros.h"
#include "texts/texto.h"
#include "texts/codigo_mensagem.h"

namespace {

constexpr double pi = piSistema;
// Stands for "no value given" in the argument tables and in estadoCorte. It is compared exactly
// with ==, so no arithmetic such as scaling by fator() may touch a value before that test.
constexpr double ausente = 999999;

// Arguments count from 1, so index 0 or one past the end gives the empty string. That lets a
// caller look at argument i + 1 without a bounds check. The reference can point into the argument
// table and must not be kept once that table changes.
const std::string& nomeArg(const ArgumentosCL& argumentos, int32_t i) {
    static const std::string vazio;
    return i >= 1 && static_cast<size_t>(i) < argumentos.nomes.size() ? argumentos.nomes[static_cast<size_t>(i)]
                                                                        : vazio;
}
double valorArg(const ArgumentosCL& argumentos, int32_t i) {
    // An index outside the table gives the same value as an argument written without one, so
    // callers need a single test for both.
    return i >= 1 && static_cast<size_t>(i) < argumentos.valores.size() ? argumentos.valores[static_cast<size_t>(i)]
                                                                         : ausente;
}
const std::string& textoArg(const ArgumentosCL& argumentos, int32_t i) {
    static const std::string vazio;
    return i >= 1 && static_cast<size_t>(i) < argumentos.textos.size() ? argumentos.textos[static_cast<size_t>(i)]
                                                                        : vazio;
}
// For words whose missing value means 0. Where 0 and "not given" must be told apart, use valorArg
// instead.
double valorOuZero(const ArgumentosCL& argumentos, int32_t i) {
    const double v = valorArg(argumentos, i);
    return v == ausente ? 0 : v;
}
// A whole number of a statement value; -1 for a value no table index can be
// (every caller refuses a negative number).
int32_t inteiro(double v) { return std::fabs(v) < 2e9 ? static_cast<int32_t>(arredondarParaPar(v)) : -1; }
// Read from parametrosSistema at each call rather than kept in a constant, so a change of unit
// acts on the next statement run.
double fator() { return parametrosSistema.fatorUnidade; }

// The point of that number in the point table; false when there is none.
bool pontoPorNumero(double valor, double& x, double& y) {
    // Written as a negated "less than" so that a NaN is refused too, before it is turned into an
    // integer.
    if (!(std::fabs(valor) < 1e9)) return false;
    const int32_t n = inteiro(valor);
    const auto& pontos = documentoAtual.tabelaPontos;
    // Entry 0 of the table is not a point, and a slot whose numero is 0 or less is empty. Both
    // give false and leave x and y untouched.
    if (n < 1 || static_cast<size_t>(n) >= pontos.size() || pontos[static_cast<size_t>(n)].numero <= 0) return false;
    x = pontos[static_cast<size_t>(n)].x;
    y = pontos[static_cast<size_t>(n)].y;
    return true;
}

// A point given by number, or written out as "(X10,Y20)" or "(10,20)".
bool pontoDoArgumento(const ArgumentosCL& argumentos, int32_t i, double& x, double& y) {
    // The number is tried first and the text is read only when that fails. For "(X10,Y20)" the
    // part between the first "(" and the last ")" is "X10,Y20", which is cut at its first comma
    // into 10 and 20.
    if (pontoPorNumero(valorArg(argumentos, i), x, y)) return true;
    const std::string& texto = textoArg(argumentos, i);
    const size_t abre = texto.find('(');
    const size_t fecha = texto.rfind(')');
    if (abre == std::string::npos || fecha == std::string::npos || fecha <= abre) return false;
    const std::string dentro = texto.substr(abre + 1, fecha - abre - 1);
    const size_t virgula = dentro.find(',');
    if (virgula == std::string::npos) return false;
    auto numeroDe = [](std::string parte, double& v) {
        parte = aparar(parte);
        // The letter is dropped without being compared with the place it stands in: the first
        // number goes to x and the second to y, whatever letters precede them.
        if (!parte.empty() && (parte[0] == 'X' || parte[0] == 'Y' || parte[0] == 'x' || parte[0] == 'y'))
            parte = parte.substr(1);
        if (parte.empty() || !verificarNumero(parte)) return false;
        v = lerValorDecimal(parte);
        return true;
    };
    // The second half is read only if the first was good, so on false x may already have been
    // overwritten. Callers may use the pair only when the result is true.
    return numeroDe(dentro.substr(0, virgula), x) && numeroDe(dentro.substr(virgula + 1), y);
}

std::string textoLimitado(std::string texto) {
    // The length travels in one byte: longer texts are cut to 255 characters.
    if (texto.size() > 255) texto.resize(255);
    return texto;
}

}  // namespace

// ---- Sheet and part ----

void executarComandoChapa(ArgumentosCL& argumentos) {
    // The word group must be set before the first localizarPalavraCL. The codes it leaves in
    // codigoPalavraCL belong to a group: code 1 is an angle in the cut origin statement and a
    // point in the reference statement.
    estadoCorte.grupoPalavrasCL = kwt::grupoChapa;
    estadoCorte.parametrosInstrucaoCL[1] = 0;
    estadoCorte.parametrosInstrucaoCL[2] = 2;
    estadoCorte.parametrosInstrucaoCL[3] = 0;
    if (estadoCorte.valorInstrucaoCL == ausente) estadoCorte.valorInstrucaoCL = 0;
    // Cleared so that the test after the outlines are built sees the errors of this statement
    // alone. Bad words are reported while the loop goes on, which lets one run report several of
    // them.
    estadoErroTecnologia.erroTecnologia = 0;
    estadoCorte.quadranteChapa = 1;
    double margem = 0, comprimento = ausente, largura = ausente, espessura = ausente;
    // 999999 means that no outline profile was named. The tests further down rely on "less than
    // 999999" for a sheet made from a profile, whether a drawn one or one from the bank.
    int32_t numeroPerfil = 999999;
    // A sheet cut from a profile of the current bank (a stored remnant).
    bool doBanco = false;
    std::string nomeSobra;
    Perfil perfilDoBanco;
    // The sheet and table numbers travel in one byte each.
    if (estadoCorte.valorInstrucaoCL > 9 || estadoCorte.valorInstrucaoCL < 0) sinalizarErroCL(890);
    // An invalid number has been reported by now and the statement will fail. The clamp merely
    // keeps the value within range while the remaining words are checked.
    const int32_t numero = std::clamp(inteiro(estadoCorte.valorInstrucaoCL), 0, 9);
    int32_t mesa = 2;
    for (int32_t i = 2; i <= argumentos.num; ++i) {
        localizarPalavraCL(argumentos, i);
        const int32_t codigo = estadoCorte.codigoPalavraCL;
        const double v = valorArg(argumentos, i);
        if (codigo == 0) {
            // The sheet dialog writes the material's name first (after the
            // outline's profile when there is one), without a keyword; it is
            // kept nowhere, as "MAT" is.
            if (i == 2 || (i == 3 && numeroPerfil < 999999)) continue;
            mostrarErroTecnologia(1, linhaCorrente.linhaAtual.texto, textoArg(argumentos, i));
            continue;
        }
        // Codes above 55 have no place in the parameter table, so this bound must stay in front of
        // the index.
        if (codigo <= 55) estadoCorte.parametrosInstrucaoCL[static_cast<size_t>(codigo)] = v;
        switch (codigo) {
            case 2:
                // A table word without a number arrives as 999999 and is refused by the same range
                // test. Without the word at all, the table stays at 2.
                if (v < 0 || v > 255) sinalizarErroCL(890);
                else mesa = inteiro(v);
                break;
            case 3: espessura = v; break;
            case 8: comprimento = v; break;
            case 9: largura = v; break;
            case 10:
                // A missing value means the argument is text, which may be a bank name or a
                // profile word with its number. The bank is asked first, so a bank name wins over
                // the other reading. A bank profile without active elements does not count as
                // found.
                if (v == ausente && procurarPerfilNoBanco(textoArg(argumentos, i), perfilDoBanco) &&
                    perfilDoBanco.elementosAtivos > 0) {
                    // A name of the current bank: its profile is the sheet.
                    doBanco = true;
                    // 0 makes the later "less than 999999" tests treat the sheet as made from a
                    // profile. doBanco has to be tested before the number is used as a table
                    // index.
                    numeroPerfil = 0;
                    nomeSobra = aparar(textoArg(argumentos, i));
                    // The surrounding quotes are taken off by removing the first and the last
                    // character, so a quoted name is kept bare.
                    if (nomeSobra.size() >= 2 && nomeSobra.front() == '"') nomeSobra = nomeSobra.substr(1, nomeSobra.size() - 2);
                } else if (v == ausente) {
                    // Not in the bank: the form "PF" followed by a number.
                    const std::string& palavraPF = palavraChave(kw::ELEM_PF);
                    const std::string& texto = textoArg(argumentos, i);
                    // The word is looked for in an upper-case copy, but the digits are cut from
                    // the text as written. With the word "PF", both "PF12" and "pf12" give profile
                    // 12, while "PFA" is refused because the rest is not a number.
                    const size_t p = palavraPF.empty() ? std::string::npos : maiusculas(texto).find(palavraPF);
                    if (p == std::string::npos || !verificarNumero(texto.substr(p + palavraPF.size()))) {
                        mostrarErroTecnologia(601, texto, "");
                        estadoCorte.retornoCL = RetornoCL::falha;
                        return;
                    }
                    numeroPerfil = inteiro(lerValorDecimal(texto.substr(p + palavraPF.size())));
                } else {
                    numeroPerfil = inteiro(v);
                }
                // This check must come before the profile table is indexed with the number further
                // down. A bank profile is exempt, since its number 0 is a marker and not a table
                // entry.
                if (!doBanco && !existePerfil(numeroPerfil)) {
                    estadoErroTecnologia.subCodigoErroTecnologia = 30;
                    sinalizarErroCL(890);
                    estadoCorte.retornoCL = RetornoCL::falha;
                    return;
                }
                break;
            case 12: margem = v == ausente ? 0 : v; break;
            // The quadrant falls back to 1 when the word has no value, and other numbers are
            // brought to the nearest of 1 to 4 without a report.
            case 13: estadoCorte.quadranteChapa = std::clamp(inteiro(v == ausente ? 1 : v), 1, 4); break;
            case 14:
                // 0 or a missing value leaves the collision margin of an earlier statement in
                // force.
                if (v != 0 && v != ausente) estadoCorte.margemColisao = v;
                break;
            default: break;
        }
    }
    // Emptied first, so that a statement that does not give both sizes leaves no margin outline of
    // an earlier sheet in perfilChapa.
    estadoCorte.perfilChapa = Perfil{};
    // The remnant the sheet stands for, named again when it is archived.
    nomeSobraAtual = nomeSobra;
    // The margin outline has to lie apart from the sheet, so it is drawn 1 away when no margin is
    // given. margemPadraoChapa below still stores the 0 that was asked for.
    const double m = (margem == 0 || margem == ausente) ? 1 : margem;
    double x0 = 0, y0 = 0;
    Perfil contorno;
    estadoCorte.chapaDePerfil = false;
    if (doBanco || numeroPerfil < 999999) {
        if (doBanco) {
            contorno = perfilDoBanco;
            // The element list is cut to the active count, a negative count being taken as 0, so
            // that spare entries of the bank profile do not become part of the sheet.
            contorno.elementos.resize(static_cast<size_t>(std::max(contorno.elementosAtivos, 0)));
        } else {
            // The drawn profile is the sheet from now on: named so, the
            // statements that take every part (ALL, chains, nesting) and the
            // profile drawing pass it over.
            Perfil& tabela = documentoAtual.tabelaPerfis[static_cast<size_t>(numeroPerfil)];
            tabela.nome = "BLANK";
            contorno = tabela;
            contorno.nome = " ";
        }
        estadoCorte.chapaDePerfil = true;
        calcularCaixaPerfil(contorno);
        // An outline of positive area is turned round. The plain rectangle built below is reversed
        // as well, so both ways of giving a sheet go through the same choice of direction.
        if (calcularAreaPerfil(contorno) > 0) inverterSentidoPerfil(contorno);
        calcularCaixaPerfil(contorno);
        x0 = contorno.xMin;
        y0 = contorno.yMin;
        // For a sheet made from a profile, the box sets the length and width and replaces any
        // sizes written in the statement.
        comprimento = contorno.xMax - contorno.xMin;
        largura = contorno.yMax - contorno.yMin;
    }
    // dx and dy are where the lower left corner of the sheet goes. A 1000 by 500 sheet at 0,0
    // moves to -1000,-500 in quadrant 3. A profile whose box starts at x 200 and is 300 long gets
    // dx = -100 in quadrant 2, so its outline is moved by dx - x0 = -300.
    double dx = x0, dy = y0;
    if (estadoCorte.quadranteChapa == 2) dx -= comprimento;
    if (estadoCorte.quadranteChapa == 3) {
        dx -= comprimento;
        dy -= largura;
    }
    if (estadoCorte.quadranteChapa == 4) dy -= largura;
    // Without both sizes there is no outline, and dx and dy are not used. The statement still goes
    // on, so that a thickness given alone can be stored and written.
    if (comprimento == ausente || largura == ausente) {
        estadoCorte.chapaDefinida = 0;
    } else {
        // The margin is added on both sides. A 1000 by 500 sheet with margin 10 gives a 1020 by
        // 520 rectangle starting at -10,-10, which in quadrant 1 reaches to 1010,510.
        criarPerfilRetangulo(estadoCorte.perfilChapa, 0, comprimento + 2 * m, largura + 2 * m, -m, -m);
        transformarPerfil(estadoCorte.perfilChapa, 0, dx, dy, 1, 1, 1);
        if (numeroPerfil >= 999999) {
            criarPerfilRetangulo(contorno, 0, comprimento, largura, 0, 0);
            inverterSentidoPerfil(contorno);
            transformarPerfil(contorno, 0, dx, dy, 1, 1, 1);
        } else {
            // A profile's outline already stands at its box corner: only
            // the quadrant moves it, so that it stays inside its margin.
            transformarPerfil(contorno, 0, dx - x0, dy - y0, 1, 1, 1);
        }
        contorno.cor = 255;
        estadoCorte.chapaDefinida = 1;
        estadoCorte.perfilChapa.chave = "t" + std::to_string(estadoCorte.contadorInstrucoesTecnologia + 1);
        estadoCorte.perfilChapa.zTopo = 0;
        estadoCorte.perfilChapa.zBase = -estadoCorte.espessuraChapa;
        estadoCorte.perfilChapa.nome = " ";
        contorno.nome = " ";
        // The order is fixed: the margin outline first, then the outline of the sheet itself.
        // contornosChapaEmUso counts these two.
        estadoCorte.contornosChapa = {estadoCorte.perfilChapa, contorno};
        estadoCorte.contornosChapaEmUso = 2;
    }
    estadoCorte.margemPadraoChapa = margem;
    // Errors reported while the words were read end the statement here, before the thickness, the
    // sheet number and the CL record are touched.
    if (estadoErroTecnologia.erroTecnologia != 0) {
        estadoCorte.retornoCL = RetornoCL::falha;
        return;
    }
    // A statement without a thickness keeps the one set before.
    if (espessura != ausente) estadoCorte.espessuraChapa = espessura;
    const double zTopo = estadoCorte.espessuraChapa;
    const double zBase = -zTopo;
    // A thickness of 0 is refused because top and base would coincide. With thickness 10 the top
    // is 10 and the base -10.
    if (zBase == 0) {
        mostrarErroTecnologia(8, linhaCorrente.linhaAtual.texto, "");
        estadoCorte.retornoCL = RetornoCL::falha;
        return;
    }
    estadoCorte.numeroChapa = numero;
    estadoCorte.numeroMesaChapa = mesa;
    // The order and width of these fields are the record's layout: four single bytes, three
    // fixed-width numbers, then one byte. limitesCL[9] is the same limit that bounds the set
    // number in executarComandoPDEF.
    if (!gravarCLFN(byteCL(100) + byteCL(numero) + byteCL(1) + byteCL(mesa) + formatarNumeroCampoFixo(estadoCorte.espessuraChapa) +
                    formatarNumeroCampoFixo(zTopo) + formatarNumeroCampoFixo(zBase) + byteCL(estadoCorte.limitesCL[9]))) {
        estadoCorte.retornoCL = RetornoCL::falha;
        return;
    }
    estadoCorte.retornoCL = RetornoCL::feito;
    // The z values for drawing and for CL output change together, and only once the record has
    // been written.
    estadoCorte.zChapaDesenho = estadoCorte.zChapaCL = {zTopo, zBase, 0, 0, estadoCorte.espessuraChapa, 0};
}

// ---- PRI ----

namespace {

// The statement's number, its kind word (`tipo`) and, for a cycle call, the
// first record of the cycle it calls (`registroCiclo`). False, with the return
// and the error set, where the statement has nothing to act on: a number out
// of the byte, no kind word, a cycle that was never closed.
bool lerChamadaPRI(ArgumentosCL& argumentos, int32_t& tipo, int32_t& registroCiclo) {
    if (estadoCorte.valorInstrucaoCL == ausente) estadoCorte.valorInstrucaoCL = 0;
    estadoErroTecnologia.erroTecnologia = 0;
    const double n = estadoCorte.valorInstrucaoCL;
    // The number goes into a single byte of the record, so anything outside 0 to 255 is refused.
    if (n < 0 || n > 255) {
        estadoErroTecnologia.subCodigoErroTecnologia = 30;
        sinalizarErroCL(890);
        estadoCorte.retornoCL = RetornoCL::falha;
        return false;
    }
    estadoCorte.grupoPalavrasCL = kwt::grupoCiclo;
    localizarPalavraCL(argumentos, 2);
    // The missing value is replaced in the argument table itself, so later readers see 0 as well.
    // For a cycle call, that 0 is then refused below as a cycle number.
    if (argumentos.num >= 2 && argumentos.valores[2] == ausente) argumentos.valores[2] = 0;
    tipo = estadoCorte.codigoPalavraCL;
    // Without one of these three kinds the return is naoAplicavel and no error is reported, unlike
    // the refusals round it.
    if (tipo != 18 && tipo != 19 && tipo != 20) {
        estadoCorte.retornoCL = RetornoCL::naoAplicavel;
        return false;
    }
    registroCiclo = 0;
    if (tipo == 18) {
        const int32_t ciclo = inteiro(valorArg(argumentos, 2));
        // The range is tested before the table is indexed. A start record of 0 marks a cycle
        // without a stored start; fecharCicloCL fills the entry when the cycle is closed, so a
        // cycle still open for the first time cannot be called.
        if (ciclo < 1 || ciclo > limiteCiclosCL || estadoCorte.registroInicioCiclo[static_cast<size_t>(ciclo)] == 0) {
            // A call of a cycle that was never closed has nothing to run.
            estadoErroTecnologia.subCodigoErroTecnologia = 30;
            sinalizarErroCL(890);
            estadoCorte.retornoCL = RetornoCL::falha;
            return false;
        }
        registroCiclo = estadoCorte.registroInicioCiclo[static_cast<size_t>(ciclo)];
    }
    return true;
}

}  // namespace

// Runs the same reading as the real statement and drops what it found. What remains is the return
// and error state on a refusal, and the missing numbers replaced by 0. On success retornoCL is not
// set here.
void verificarComandoPRI(ArgumentosCL& argumentos) {
    int32_t tipo = 0, registroCiclo = 0;
    lerChamadaPRI(argumentos, tipo, registroCiclo);
}

// A cycle call (kind 18) is finished here with its own record. The other kinds leave tipoPRI, the
// compensation side, the mirroring and the parameters in estadoCorte, and this method neither
// writes a record nor sets a successful return for them.
void executarComandoPRI(ArgumentosCL& argumentos) {
    int32_t tipo = 0, registroCiclo = 0;
    if (!lerChamadaPRI(argumentos, tipo, registroCiclo)) return;
    const double n = estadoCorte.valorInstrucaoCL;
    estadoCorte.tipoMovimentoCL = 1;
    estadoCorte.grupoPalavrasCL = kwt::grupoMovimento;
    estadoCorte.espelhamentoCL = 0;
    estadoCorte.ladoCompensacaoCL = -1;
    estadoCorte.origemPRI = 0;
    // Starting from ausente lets a later reader tell a word that was not given from one given as
    // 0. Parameters 12 and 15 are the exceptions and start at 0.
    for (int k = 1; k <= 16; ++k) estadoCorte.parametrosInstrucaoCL[static_cast<size_t>(k)] = ausente;
    estadoCorte.parametrosInstrucaoCL[12] = estadoCorte.parametrosInstrucaoCL[15] = 0;
    // The current tool and parameter set are the starting values, in the fixed places 1 to 5.
    // Words in the statement can replace the process code (1) and the set (5) for this statement.
    estadoCorte.registroCL[1] = estadoCorte.codigoProcesso;
    estadoCorte.registroCL[2] = estadoCorte.diametroFerramenta;
    estadoCorte.registroCL[3] = estadoCorte.potenciaFerramenta;
    estadoCorte.registroCL[4] = estadoCorte.avancoFerramenta;
    estadoCorte.registroCL[5] = estadoCorte.conjuntoPDEFAtual;
    for (int32_t i = 3; i <= argumentos.num; ++i) {
        localizarPalavraCL(argumentos, i);
        const int32_t s = estadoCorte.codigoPalavraCL;
        const double v = valorArg(argumentos, i);
        if (s == 1) { estadoCorte.registroCL[1] = v; continue; }
        if (s == 5) { estadoCorte.registroCL[5] = v; continue; }
        // Codes 6, 7 and 8 become mirroring 1, 2 and 3.
        if (s >= 6 && s <= 8) { estadoCorte.espelhamentoCL = s - 5; continue; }
        // A cycle call accepts none of the words below, since the cut it runs is already described
        // by the cycle. The loop continues after a report so that further bad words are reported
        // too.
        if (s == 0 || tipo == 18) { sinalizarErroCL(880); continue; }
        const bool bolsa = tipo == 19;
        // Codes are moved down by 8 to a common index. In a pocket, code 24 gives 18 instead of 16
        // and so ends up in parameter 15; index 16 has no parameter there and would be reported as
        // unknown.
        const int32_t indice = (bolsa && s == 24) ? s - 6 : s - 8;
        switch (indice) {
            case 1: estadoCorte.origemPRI = inteiro(v); continue;
            case 2: estadoCorte.ladoCompensacaoCL = -1; continue;
            case 3: estadoCorte.ladoCompensacaoCL = 1; continue;
            case 4:
                estadoCorte.parametrosInstrucaoCL[4] = v;
                estadoCorte.argumentoPerfilPRI = i;
                continue;
            case 5:
                if (bolsa) {
                    estadoErroTecnologia.subCodigoErroTecnologia = 33;
                    sinalizarErroCL(910);
                } else {
                    estadoCorte.parametrosInstrucaoCL[4] = v;
                    // This word changes the kind from 20 to 21 and shares parameter 4 with the
                    // word above. A pocket cannot take it and is refused.
                    tipo = 21;
                    estadoCorte.argumentoPerfilPRI = i;
                }
                continue;
            default: break;
        }
        // For index 6 and up the parameter is one lower, so code 14 gives index 6 and parameter 5.
        // Pockets stop at index 14 here and use the next branch, where code 25 gives index 17 and
        // parameter 14. Changing a bound shifts which words each kind accepts.
        if (indice >= 6 && indice < (bolsa ? 15 : 17)) estadoCorte.parametrosInstrucaoCL[static_cast<size_t>(indice - 1)] = v;
        else if (bolsa && indice > 16 && indice - 3 <= 55) estadoCorte.parametrosInstrucaoCL[static_cast<size_t>(indice - 3)] = v;
        else sinalizarErroCL(880);
    }
    estadoCorte.tipoPRI = tipo;
    if (estadoErroTecnologia.erroTecnologia != 0) {
        estadoCorte.retornoCL = RetornoCL::falha;
        return;
    }
    // inteiro gives -1 for a value too large to convert, so the range test below refuses that as
    // well. Set 0 is allowed.
    const int32_t conjunto = inteiro(estadoCorte.registroCL[5]);
    if (conjunto < 0 || conjunto > limitePDEF) {
        estadoErroTecnologia.subCodigoErroTecnologia = 30;
        sinalizarErroCL(890);
    } else if (estadoCorte.registroCL[1] == 0 || estadoCorte.registroCL[2] == ausente) {
        estadoErroTecnologia.subCodigoErroTecnologia = 17;
        sinalizarErroCL(910);
    }
    if (tipo == 19 && estadoErroTecnologia.erroTecnologia == 0 && estadoCorte.parametrosInstrucaoCL[14] > estadoCorte.registroCL[2]) {
        estadoErroTecnologia.subCodigoErroTecnologia = 37;
        sinalizarErroCL(910);
        // The message has been given, but the error is cleared again, so this condition warns and
        // does not stop the pocket.
        estadoErroTecnologia.erroTecnologia = 0;
    }
    if (estadoErroTecnologia.erroTecnologia != 0) {
        estadoCorte.retornoCL = RetornoCL::falha;
        return;
    }
    // Stored after the checks, so a refused statement does not change the set. The statements that
    // follow start from this one unless they name another.
    estadoCorte.conjuntoPDEFAtual = conjunto;
    if (tipo == 18) {
        // Two zeros are replaced on the way out: statement number 0 is written as 50, and set 0
        // uses the angle of set 1 while the set number itself is still passed on as 0.
        const std::string registro = registroFerramentaCLFN(
            inteiro(n) == 0 ? 50 : inteiro(n), registroCiclo, estadoCorte.espelhamentoCL, conjunto,
            {estadoCorte.registroCL[2], estadoCorte.anguloPDEF[static_cast<size_t>(conjunto == 0 ? 1 : conjunto)], estadoCorte.registroCL[1],
             estadoCorte.registroCL[3], estadoCorte.registroCL[4], estadoCorte.dsFerramenta, 0, static_cast<double>(estadoCorte.subCodigoProcesso), 0, 0, 0,
             estadoCorte.passoFerramenta});
        if (!gravarCLFN(registro)) {
            estadoCorte.retornoCL = RetornoCL::falha;
            return;
        }
        estadoCorte.retornoCL = RetornoCL::feito;
    }
}

// ---- Cycles, identification, machine words ----

void fecharCicloCL(ArgumentosCL& argumentos) {
    // Argument 1 is the statement's own word, so more than one means something was added to a word
    // that takes nothing.
    if (argumentos.num > 1) {
        estadoErroTecnologia.subCodigoErroTecnologia = 5;
        estadoCorte.retornoCL = RetornoCL::recusado;
        return;
    }
    // A repeat opened inside the cycle has to be closed inside it, otherwise a call of the cycle
    // would run an unbalanced repeat.
    if (estadoCorte.nivelRepeticaoCL > 0) {
        estadoErroTecnologia.subCodigoErroTecnologia = 34;
        estadoCorte.retornoCL = RetornoCL::recusado;
        return;
    }
    // This is what makes the cycle callable. It must come before cicloAbertoCL is cleared, which
    // is the index, and before inicioProximoCicloCL moves on, which still holds the place where
    // this cycle began.
    estadoCorte.registroInicioCiclo[static_cast<size_t>(estadoCorte.cicloAbertoCL)] = estadoCorte.inicioProximoCicloCL;
    estadoCorte.cicloAbertoCL = 0;
    estadoCorte.codigoRegistroCL = 13;
    gravarRegistroCL(RegistroCL::dados);
    // The next cycle begins right after the closing record (code 13), so this has to be taken
    // after that record is written.
    estadoCorte.inicioProximoCicloCL = estadoCorte.proximoRegistroCL;
    estadoCorte.retornoCL = RetornoCL::feito;
}

// Opens a cycle by writing its first record at the place reserved for it. Records that follow
// belong to the cycle until fecharCicloCL stores its start and moves the place on.
void executarCicloCL(ArgumentosCL& argumentos) {
    estadoCorte.registroCL[1] = ausente;
    for (int k = 2; k <= 6; ++k) estadoCorte.registroCL[static_cast<size_t>(k)] = 0;
    estadoCorte.codigoRegistroCL = 0;
    estadoCorte.quantidadeRegistrosCL = 1;
    const double n = estadoCorte.valorInstrucaoCL;
    if (n > limiteCiclosCL || n < 1) {
        estadoErroTecnologia.subCodigoErroTecnologia = 30;
        sinalizarErroCL(890);
        estadoCorte.retornoCL = RetornoCL::falha;
        return;
    }
    // The short form with CONJ builds the cycle from an existing cut: its first and last records
    // go into places 2 and 3. resolverReferenciaEntidade must succeed before they are read.
    if (argumentos.num == 2 && nomeArg(argumentos, 2) == obterPalavraTecnologia(kwt::CONJ)) {
        if (!resolverReferenciaEntidade(inteiro(valorArg(argumentos, 2)), 7)) {
            estadoCorte.retornoCL = RetornoCL::falha;
            return;
        }
        estadoCorte.registroCL[1] = 0;
        estadoCorte.registroCL[2] = estadoCorte.registroInicioCorte;
        estadoCorte.registroCL[3] = estadoCorte.registroFimCorte;
    } else {
        estadoCorte.grupoPalavrasCL = kwt::grupoRepeticao;
        for (int32_t i = 2; i <= argumentos.num; ++i) {
            localizarPalavraCL(argumentos, i);
            const double v = valorArg(argumentos, i);
            // A given 0 is stored as 1, so that 0 in place 1 remains the sign of the CONJ form
            // above. A word that was not given leaves ausente there.
            if (estadoCorte.codigoPalavraCL == 1) estadoCorte.registroCL[1] = v == 0 ? 1 : v;
            else if (estadoCorte.codigoPalavraCL >= 2 && estadoCorte.codigoPalavraCL <= 4) estadoCorte.registroCL[static_cast<size_t>(estadoCorte.codigoPalavraCL)] = v;
        }
    }
    if (estadoErroTecnologia.erroTecnologia != 0) {
        estadoCorte.retornoCL = RetornoCL::falha;
        return;
    }
    // Writing moves to the cycle area before the opening record. This is the same position that
    // fecharCicloCL later stores as the start of the cycle.
    estadoCorte.proximoRegistroCL = estadoCorte.inicioProximoCicloCL;
    estadoCorte.registroCL[6] = n;
    gravarRegistroCL(RegistroCL::dados);
    // Set after the opening record and used as "a cycle is open" by other handlers:
    // executarTextoMaquinaCL writes a code 39 text at once while it is not 0.
    estadoCorte.cicloAbertoCL = inteiro(n);
    estadoCorte.retornoCL = RetornoCL::feito;
}

void executarIdentificacaoCL(ArgumentosCL& argumentos) {
    const std::string t = textoLimitado(nomeArg(argumentos, 2));
    // The heading is the length in one byte followed by the text. It is kept in estadoCorte and no
    // record is written here.
    estadoCorte.cabecalhoCL = byteCL(static_cast<int32_t>(t.size())) + t;
    estadoCorte.retornoCL = RetornoCL::feito;
}

void executarPalavraMaquinaCL(ArgumentosCL& argumentos, int32_t c) {
    if (argumentos.num > 1) {
        estadoErroTecnologia.subCodigoErroTecnologia = 5;
        estadoCorte.retornoCL = RetornoCL::recusado;
        return;
    }
    estadoCorte.quantidadeRegistrosCL = 1;
    estadoCorte.registroCL[1] = estadoCorte.valorInstrucaoCL;
    // The machine word is told apart by its statement code less 8, so code 10 is written as 2. The
    // value of the statement goes along in place 1.
    estadoCorte.registroCL[6] = c - 8;
    estadoCorte.codigoRegistroCL = 8;
    gravarRegistroCL(RegistroCL::dados);
    estadoCorte.retornoCL = RetornoCL::feito;
}

void executarComandoExternoCL(ArgumentosCL& argumentos) {
    for (int32_t i = 2; i <= argumentos.num; ++i) {
        std::string nome = nomeArg(argumentos, i);
        // Names fill exactly 8 characters: shorter ones are padded with spaces and longer ones are
        // cut. gravarPontosCL refuses the longer ones instead.
        nome.resize(8, ' ');
        // The same layout as the named values of gravarPontosCL, 12 and then how many pairs
        // follow, with one pair to a record.
        estadoCorte.textoRegistroCL = byteCL(12) + byteCL(1) + nome + formatarNumeroCampoFixo(valorArg(argumentos, i));
        gravarRegistroCL(RegistroCL::texto);
    }
    estadoCorte.retornoCL = estadoErroTecnologia.erroTecnologia != 0 ? RetornoCL::falha : RetornoCL::feito;
}

void executarTextoMaquinaCL(ArgumentosCL& argumentos, int32_t codigo) {
    std::string t = nomeArg(argumentos, 2);
    if (!t.empty() && t[0] == ' ') t.erase(0, 1);
    // Outside a cycle this text is not written but kept with its arguments. The list must already
    // end in an empty entry: that one is filled and a new empty one is added behind it. The
    // reference guardada may not be used after the new entry is added.
    if (codigo == 39 && estadoCorte.cicloAbertoCL == 0) {
        // Kept as it was read: argument 1's value as before its check.
        InstrucaoGuardadaCL& guardada = estadoCorte.instrucoesGuardadasRE.back();
        guardada.texto = interpretador.comandoAtual;
        guardada.argumentos = argumentos;
        if (guardada.argumentos.valores.size() > 1) guardada.argumentos.valores[1] = estadoCorte.valorInstrucaoCL;
        estadoCorte.instrucoesGuardadasRE.emplace_back();
        estadoCorte.retornoCL = RetornoCL::feito;
        return;
    }
    t = textoLimitado(t);
    // The length is that of the whole text after the cut to 255, and it is repeated at the head of
    // each piece, so it does not tell the length of the piece.
    const std::string cabeca = byteCL(codigo == 38 ? 9 : 10) + byteCL(static_cast<int32_t>(t.size())) +
                               formatarInteiroCampoFixo(estadoCorte.flagsPerfilCL);
    estadoCorte.textoRegistroCL = cabeca + t.substr(0, 46);
    gravarRegistroCL(RegistroCL::texto);
    // Texts go out in pieces of 46 characters. A text of 100 gives pieces of 46, 46 and 8; one of
    // exactly 46 gives a single record, and an empty one still gives a record with no text.
    while (t.size() >= 47) {
        t.erase(0, 46);
        estadoCorte.textoRegistroCL = cabeca + t.substr(0, 46);
        gravarRegistroCL(RegistroCL::texto);
    }
    estadoCorte.retornoCL = RetornoCL::feito;
}

void gravarPontosCL(ArgumentosCL& argumentos) {
    // The caller leaves the index of the introducing word in contadorGlobalI, and what follows it
    // is taken as name and value pairs. With the word at 4 and 6 arguments, the pairs are 5 and 6.
    // The counter is then set to the end, as those arguments are used up.
    const int32_t primeiro = estadoCorte.contadorGlobalI + 1;
    const int32_t quantos = argumentos.num - estadoCorte.contadorGlobalI;
    estadoCorte.contadorGlobalI = argumentos.num;
    // One record has room for three pairs. A refusal leaves textoPendenteCL as it was, which is
    // why the callers clear it when they fail.
    if (quantos > 3) {
        estadoErroTecnologia.subCodigoErroTecnologia = 35;
        sinalizarErroCL(900);
        return;
    }
    std::string texto = byteCL(12) + byteCL(std::max(quantos, 0));
    for (int32_t i = primeiro; i <= argumentos.num; ++i) {
        std::string nome = nomeArg(argumentos, i);
        if (nome.size() > 8) {
            estadoErroTecnologia.subCodigoErroTecnologia = 35;
            sinalizarErroCL(900);
            return;
        }
        nome.resize(8, ' ');
        texto += nome + formatarNumeroCampoFixo(valorArg(argumentos, i));
    }
    // The text is left pending instead of being written, because it has to go out with the record
    // the calling statement writes next.
    estadoCorte.textoPendenteCL = texto;
}

// ---- Motion, reference point, cut origin ----

namespace {

// Once per run and before any motion (message 140 or 141 otherwise, quoting
// the statement as every refusal of the cutting language does).
bool referenciaPermitida() {
    // Tested first because a reference implied by a first move also fills both coordinates. The
    // user is then told about the motion and not about a second reference.
    if (estadoCorte.referenciaMovimentadaCL != 0) {
        mostrarErroTecnologia(140, linhaCorrente.linhaAtual.texto, "");
        estadoCorte.retornoCL = RetornoCL::falha;
        return false;
    }
    if (estadoCorte.referenciaXCL != ausente && estadoCorte.referenciaYCL != ausente) {
        mostrarErroTecnologia(141, linhaCorrente.linhaAtual.texto, "");
        estadoCorte.retornoCL = RetornoCL::falha;
        return false;
    }
    return true;
}

}  // namespace

// Shared by the reference statement and by the first move of a program without one. It clears
// referenciaMovimentadaCL, so a caller that implies the reference must set that flag afterwards.
void definirReferenciaCL(double x, double y) {
    if (!referenciaPermitida()) return;
    estadoCorte.referenciaMovimentadaCL = 0;
    estadoCorte.referenciaXCL = x;
    estadoCorte.referenciaYCL = y;
    estadoCorte.registroCL[1] = x;
    estadoCorte.registroCL[2] = y;
    estadoCorte.codigoRegistroCL = 20;
    gravarRegistroCL(RegistroCL::dados);
    estadoCorte.retornoCL = RetornoCL::feito;
}

void executarMovimentoCL(ArgumentosCL& argumentos, int32_t c) {
    const std::string_view palavraAvanco = vistaPalavraTecnologia(kwt::FERR_AV);
    bool marcador = false;
    for (int32_t i = 2; i <= argumentos.num; ++i) {
        if (nomeArg(argumentos, i) != palavraAvanco) continue;
        double v = valorOuZero(argumentos, i);
        // 8888 and 9999 are special values and not feeds, so they must not be scaled. 8888 also
        // makes the move go to the stored marker point.
        if (v != 8888 && v != 9999) v *= fator();
        marcador = v == 8888;
        // The feed word is removed so that the axis loop below does not report it, and its value
        // takes the place of the statement's own. The loop stops here because the arguments after
        // it have moved down.
        removerArgumentoTecnologia(argumentos, i);
        argumentos.valores[1] = v;
        break;
    }
    // The feed waits in place 10, out of the way of the axis values in 1 to 9, and is moved to
    // place 6 just before writing. Statement codes 2 and 4 carry no feed and are marked with -1.
    estadoCorte.registroCL[10] = argumentos.valores[1];
    estadoCorte.quantidadeRegistrosCL = 1;
    if (c == 2 || c == 4) estadoCorte.registroCL[10] = -1;
    const int32_t tipo = (c <= 2) ? 4 : 5;
    // In type 4 an axis that is not named stays ausente, so it can be told from a move to 0. In
    // type 5 it is 0.
    const double inicial = tipo == 4 ? ausente : 0;
    for (int k = 1; k <= 9; ++k) estadoCorte.registroCL[static_cast<size_t>(k)] = inicial;
    double valorB = inicial;
    int32_t pontosLidos = 0;
    // A name is recognised by where it is first found in this string, counted from 1: X is 1, A is
    // 7 and EXT is 15. Inserting a letter shifts the cases of the switch after it.
    static const std::string eixos = "XYZUVBAWCPMADSEXT";
    for (int32_t i = 2; i <= argumentos.num; ++i) {
        const std::string& nome = nomeArg(argumentos, i);
        const size_t p = nome.empty() ? std::string::npos : eixos.find(nome);
        const double v = valorOuZero(argumentos, i);
        const int32_t posicao = p == std::string::npos ? 0 : static_cast<int32_t>(p) + 1;
        switch (posicao) {
            case 1: estadoCorte.registroCL[1] = v * fator(); break;
            case 2: estadoCorte.registroCL[2] = v * fator(); break;
            // Z is written with its sign reversed, so Z5 becomes -5 before the unit factor.
            case 3: estadoCorte.registroCL[3] = -v * fator(); break;
            case 4: estadoCorte.registroCL[4] = v * fator(); break;
            case 5: estadoCorte.registroCL[5] = v; break;
            case 6: valorB = v * fator(); break;
            case 7: estadoCorte.registroCL[7] = v; break;
            case 8: estadoCorte.registroCL[8] = v * fator(); break;
            case 9: estadoCorte.registroCL[9] = v; break;
            case 10: {
                double x = 0, y = 0;
                if (!pontoDoArgumento(argumentos, i, x, y)) {
                    estadoErroTecnologia.subCodigoErroTecnologia = 30;
                    sinalizarErroCL(890);
                    break;
                }
                // The first point fills places 1 and 2, the same as X and Y. A second fills 4 and
                // 5, the same as U and V, and any further one replaces the second.
                const size_t k = pontosLidos++ == 0 ? 1 : 4;
                estadoCorte.registroCL[k] = x;
                estadoCorte.registroCL[k + 1] = y;
                break;
            }
            case 11:
                // A distance needs its angle as the next argument. 10 with A 90 gives x 0 and y 10
                // before the unit factor. The angle argument is then skipped, so it is not also
                // read as the A axis.
                if (nomeArg(argumentos, i + 1) == "A") {
                    const double a = valorOuZero(argumentos, i + 1) * pi / 180;
                    estadoCorte.registroCL[1] = v * std::cos(a) * fator();
                    estadoCorte.registroCL[2] = v * std::sin(a) * fator();
                    ++i;
                } else {
                    sinalizarErroCL(880);
                }
                break;
            case 13: estadoCorte.registroCL[3] = -ausente; break;
            case 15:
                // Everything after this word is a named value for gravarPontosCL, so the loop is
                // ended by moving i to the last argument.
                estadoCorte.contadorGlobalI = i;
                gravarPontosCL(argumentos);
                i = argumentos.num;
                break;
            default: sinalizarErroCL(880); break;
        }
    }
    if (estadoErroTecnologia.erroTecnologia != 0) {
        // Nothing of the refused move may follow the next record.
        estadoCorte.textoPendenteCL.clear();
        estadoCorte.retornoCL = RetornoCL::falha;
        return;
    }
    if (estadoCorte.referenciaXCL == ausente && estadoCorte.referenciaYCL == ausente) {
        // The pending named values follow the reference record.
        const auto guardados = estadoCorte.registroCL;
        const double x = estadoCorte.registroCL[1], y = estadoCorte.registroCL[2];
        // The reference statement the move implies, run in place: it is
        // logged like every CL statement and writes its own record.
        const std::string texto = obterPalavraTecnologia(kwt::PREF) + "," + obterPalavraTecnologia(kwt::PREF_PXY) + "(X" +
                                  formatarNumero(x, "...9..") + ",Y" + formatarNumero(y, "...9..") + ")";
        escreverLog(texto);
        definirReferenciaCL(x, y);
        // Must follow the call, which sets the flag to 0. From here referenciaPermitida refuses an
        // explicit reference statement with message 140.
        estadoCorte.referenciaMovimentadaCL = 1;
        // definirReferenciaCL has put its x and y in places 1 and 2, so the values of the move are
        // put back before its own record is written.
        estadoCorte.registroCL = guardados;
        estadoCorte.quantidadeRegistrosCL = 1;
        if (estadoErroTecnologia.erroTecnologia != 0) {
            estadoCorte.textoPendenteCL.clear();
            estadoCorte.retornoCL = RetornoCL::falha;
            return;
        }
    }
    // Done after the implied reference, which therefore uses the coordinates written in the
    // statement and not the marker point.
    if (marcador) {
        estadoCorte.registroCL[1] = estadoCorte.pontoMarcadorCorte[0];
        estadoCorte.registroCL[2] = estadoCorte.pontoMarcadorCorte[1];
    }
    // One move takes two records. The first holds X, Y, Z, U, V and the feed; the second, with its
    // code 150 higher, holds B, A, W and C in places 1 to 4. B was kept in valorB because place 6
    // belongs to the feed.
    estadoCorte.registroCL[6] = estadoCorte.registroCL[10];
    estadoCorte.codigoRegistroCL = tipo;
    gravarRegistroCL(RegistroCL::dados);
    estadoCorte.registroCL[1] = valorB;
    estadoCorte.registroCL[2] = estadoCorte.registroCL[7];
    estadoCorte.registroCL[3] = estadoCorte.registroCL[8];
    estadoCorte.registroCL[4] = estadoCorte.registroCL[9];
    estadoCorte.codigoRegistroCL = tipo + 150;
    gravarRegistroCL(RegistroCL::dados);
    estadoCorte.retornoCL = RetornoCL::feito;
}

void executarReferenciaCL(ArgumentosCL& argumentos) {
    // Asked before the arguments are read, so a reference that is not allowed is refused without
    // further messages about its points. definirReferenciaCL asks again for callers that come
    // directly.
    if (!referenciaPermitida()) return;
    estadoCorte.grupoPalavrasCL = kwt::grupoReferencia;
    double x = 0, y = 0;
    for (int32_t i = 2; i <= argumentos.num; ++i) {
        localizarPalavraCL(argumentos, i);
        if (estadoCorte.codigoPalavraCL == 1 || estadoCorte.codigoPalavraCL == 4) {
            if (!pontoDoArgumento(argumentos, i, x, y)) {
                estadoErroTecnologia.subCodigoErroTecnologia = 30;
                sinalizarErroCL(890);
            }
        } else {
            mostrarErroTecnologia(1, linhaCorrente.linhaAtual.texto, textoArg(argumentos, i));
        }
    }
    if (estadoErroTecnologia.erroTecnologia != 0) {
        estadoCorte.retornoCL = RetornoCL::falha;
        return;
    }
    // When the statement gives no point, the reference is 0,0; when it gives several, the last one
    // counts.
    definirReferenciaCL(x, y);
}

void executarOrigemCorteCL(ArgumentosCL& argumentos) {
    // The statement runs in two situations. While the program is being written it must come before
    // any motion and is also kept; while a process is running these checks are skipped and the
    // record alone is written.
    if (!estadoCorte.processoEmExecucao) {
        if (estadoCorte.origemCorteGuardada) {
            mostrarErroTecnologia(141, linhaCorrente.linhaAtual.texto, "");
            estadoCorte.retornoCL = RetornoCL::falha;
            return;
        }
        // "Before any motion": the sheet's and the tool's records, which
        // come first in every program, leave the cut origin open.
        if ((estadoCorte.referenciaXCL != ausente && estadoCorte.referenciaYCL != ausente) ||
            estadoCorte.movimentoEscritoCL) {
            mostrarErroTecnologia(140, linhaCorrente.linhaAtual.texto, "");
            estadoCorte.retornoCL = RetornoCL::falha;
            return;
        }
    }
    // The statement as it was read, before its values are checked in place:
    // the table kept for the process statement.
    const ArgumentosCL comoLida = estadoCorte.processoEmExecucao ? ArgumentosCL{} : argumentos;
    estadoCorte.grupoPalavrasCL = kwt::grupoOrigem;
    double angulo = 0, xa = 0, ya = 0, xr = 0, yr = 0;
    for (int32_t i = 2; i <= argumentos.num; ++i) {
        localizarPalavraCL(argumentos, i);
        const int32_t s = estadoCorte.codigoPalavraCL;
        if (s == 1) {
            angulo = valorOuZero(argumentos, i);
        } else if (s >= 2 && s <= 5) {
            double x = 0, y = 0;
            if (!pontoDoArgumento(argumentos, i, x, y)) {
                estadoErroTecnologia.subCodigoErroTecnologia = 30;
                sinalizarErroCL(890);
            } else if (s == 2 || s == 4) {
                xa = x;
                ya = y;
            } else {
                xr = x;
                yr = y;
            }
        } else {
            mostrarErroTecnologia(1, linhaCorrente.linhaAtual.texto, textoArg(argumentos, i));
        }
    }
    if (estadoErroTecnologia.erroTecnologia != 0) {
        estadoCorte.retornoCL = RetornoCL::falha;
        return;
    }
    const double a = angulo * pi / 180;
    // The shift that brings the second point, once turned, onto the first. For first point 100,50,
    // second point 10,0 and angle 90, the turned point is 0,10, so the shift is 100,40.
    estadoCorte.registroCL[1] = xa - (xr * std::cos(a) - yr * std::sin(a));
    estadoCorte.registroCL[2] = ya - (yr * std::cos(a) + xr * std::sin(a));
    // The record takes the angle in degrees as given; the radians serve the two lines above.
    estadoCorte.registroCL[3] = angulo;
    estadoCorte.codigoRegistroCL = 19;
    gravarRegistroCL(RegistroCL::dados);
    estadoCorte.retornoCL = RetornoCL::feito;
    if (!estadoCorte.processoEmExecucao) {
        // The copy taken before the values were checked is stored, so that the kept statement can
        // be evaluated again for the process. The flag set next makes a second cut origin fail
        // with message 141.
        estadoCorte.instrucaoOrigemCorte = guardarInstrucaoComExpressoes(interpretador.comandoAtual, comoLida);
        estadoCorte.origemCorteGuardada = true;
        habilitarComandoOrigemCorte(false);
    }
}

// ---- Technology repeats ----

void ligarTecnologiaCL(ArgumentosCL& argumentos) {
    if (estadoCorte.valorInstrucaoCL == ausente) estadoCorte.valorInstrucaoCL = 0;
    const double nivel = estadoCorte.valorInstrucaoCL;
    const double k = valorArg(argumentos, 2) == ausente ? 0 : valorArg(argumentos, 2);
    // Repeats are numbered by depth from 0, so the number must equal the count of repeats now
    // open: 0 for the outer one, 1 for one inside it. At least one repetition is required.
    if (nivel != estadoCorte.nivelRepeticaoCL || k < 1) {
        estadoErroTecnologia.subCodigoErroTecnologia = 30;
        sinalizarErroCL(890);
    }
    estadoCorte.codigoRegistroCL = 6;
    estadoCorte.quantidadeRegistrosCL = static_cast<int32_t>(std::trunc(std::clamp(k, 0.0, 1e6)));
    // The whole part is the number of repetitions and the hundredths are the level: 5 repetitions
    // at level 1 give 5.01.
    estadoCorte.registroCL[6] = nivel / 100 + estadoCorte.quantidadeRegistrosCL;
    const std::string& modo = nomeArg(argumentos, 2);
    if (modo == "IN" || modo == obterPalavraTecnologia(kwt::NREP)) {
        // In this mode one set of values serves all repetitions, marked by a further 0.1, so 5.01
        // becomes 5.11. With AN one set is expected for each repetition, and quantidadeRegistrosCL
        // counts down the sets still due.
        estadoCorte.registroCL[6] += 0.1;
        estadoCorte.quantidadeRegistrosCL = 1;
    } else if (modo != "AN") {
        sinalizarErroCL(880);
    }
    for (int k2 = 1; k2 <= 5; ++k2) estadoCorte.registroCL[static_cast<size_t>(k2)] = 0;
    int32_t ultimo = 0;
    const std::string palavraAte = obterPalavraTecnologia(kwt::ATE);
    const std::string palavraTaque = obterPalavraTecnologia(kwt::TAQUE);
    for (int32_t i = 3; i <= argumentos.num; ++i) {
        const std::string& nome = nomeArg(argumentos, i);
        int32_t indice = 0;
        if (!nome.empty()) {
            // The underscores make a single letter match as a whole. Places are two apart, so half
            // the position plus 1 numbers them: X is 1, B is 5, P is 6 and O is 7.
            const size_t p = std::string("_X_Y_Z_A_B_P_O_").find("_" + nome + "_");
            if (p != std::string::npos) indice = static_cast<int32_t>(p / 2) + 1;
        }
        if (indice == 0 && !palavraAte.empty() && nome == palavraAte) indice = 4;
        if (indice == 0 && !palavraTaque.empty() && nome == palavraTaque) indice = 5;
        if (indice == 0) {
            sinalizarErroCL(880);
            continue;
        }
        const double v = valorOuZero(argumentos, i);
        // A word that comes earlier in the order than the last one starts a new set. X10 Y0 X20 Y5
        // is two sets, split at the second X. A point or an origin counts as 0, so it starts a new
        // set whenever something has been read before it.
        const int32_t comparado = indice >= 6 ? 0 : indice;
        if (comparado < ultimo) {
            gravarRegistroCL(RegistroCL::dados);
            ultimo = indice == 7 ? 5 : 2;
            for (int k2 = 1; k2 <= 5; ++k2) estadoCorte.registroCL[static_cast<size_t>(k2)] = 0;
            --estadoCorte.quantidadeRegistrosCL;
        }
        if (indice <= 5) {
            ultimo = indice;
            if (indice <= 2) estadoCorte.registroCL[static_cast<size_t>(indice)] = v * fator();
            else if (indice == 5) estadoCorte.registroCL[5] = -v * pi / 180;
            else estadoCorte.registroCL[static_cast<size_t>(indice)] = v;
        } else if (indice == 6) {
            double x = 0, y = 0;
            if (!pontoPorNumero(v, x, y)) {
                estadoErroTecnologia.subCodigoErroTecnologia = 30;
                sinalizarErroCL(890);
            }
            estadoCorte.registroCL[1] = x;
            estadoCorte.registroCL[2] = y;
            // A point counts as X and Y, so a following Z, A or B still joins the same set. An
            // origin below also fills the angle and counts as 5, which closes the set to the words
            // before that.
            ultimo = 2;
        } else {
            const int32_t o = inteiro(v);
            const auto& origens = documentoAtual.tabelaOrigens;
            if (o < 0 || static_cast<size_t>(o) >= origens.size() || o > documentoAtual.maiorNumeroOrigem) {
                estadoErroTecnologia.subCodigoErroTecnologia = 30;
                sinalizarErroCL(890);
            } else {
                estadoCorte.registroCL[1] = origens[static_cast<size_t>(o)].x;
                estadoCorte.registroCL[2] = origens[static_cast<size_t>(o)].y;
                estadoCorte.registroCL[5] = -origens[static_cast<size_t>(o)].inicio;
            }
            ultimo = 5;
        }
    }
    gravarRegistroCL(RegistroCL::dados);
    // The last set is written after the loop, so exactly one must still be due. With AN and 3
    // repetitions the count goes from 3 to 1 at the two set changes; too many or too few sets end
    // at another number and are reported.
    if (estadoCorte.quantidadeRegistrosCL != 1) sinalizarErroCL(880);
    if (estadoErroTecnologia.erroTecnologia != 0) {
        estadoCorte.retornoCL = RetornoCL::falha;
        return;
    }
    // Raised after the error test, so a refused repeat does not have to be closed.
    ++estadoCorte.nivelRepeticaoCL;
    estadoCorte.retornoCL = RetornoCL::feito;
}

void desligarTecnologiaCL(ArgumentosCL& argumentos) {
    if (estadoCorte.nivelRepeticaoCL == 0) {
        estadoCorte.retornoCL = RetornoCL::naoAplicavel;
        return;
    }
    estadoCorte.quantidadeRegistrosCL = 1;
    --estadoCorte.nivelRepeticaoCL;
    // The level has already been lowered, so the closing record carries the same level number that
    // the matching opening statement was given.
    estadoCorte.codigoRegistroCL = 7;
    estadoCorte.registroCL[6] = estadoCorte.nivelRepeticaoCL;
    gravarRegistroCL(RegistroCL::dados);
    estadoCorte.retornoCL = RetornoCL::feito;
}

// ---- Tool ----

void executarComandoFerramenta(ArgumentosCL& argumentos) {
    estadoCorte.grupoPalavrasCL = kwt::grupoFerramenta;
    for (int k = 1; k <= 7; ++k) estadoCorte.parametrosInstrucaoCL[static_cast<size_t>(k)] = 0;
    estadoCorte.codigoProcesso = 0;
    estadoCorte.subCodigoProcesso = 0;
    int32_t processo = 0;
    for (int32_t i = 2; i <= argumentos.num; ++i) {
        localizarPalavraCL(argumentos, i);
        // A value its slot refuses has been reported: the tool stays as it was.
        if (estadoErroTecnologia.erroTecnologia != 0) {
            estadoCorte.retornoCL = RetornoCL::falha;
            return;
        }
        const int32_t s = estadoCorte.codigoPalavraCL;
        const double v = valorOuZero(argumentos, i);
        if (s == 0) {
            mostrarErroTecnologia(8, linhaCorrente.linhaAtual.texto, textoArg(argumentos, i));
            estadoCorte.retornoCL = RetornoCL::falha;
            return;
        }
        // The diameter and the step become kerf offsets and pocket passes.
        if ((s == 1 || s == 7) && !aceitarMedidaTecnologia(v, textoArg(argumentos, i))) {
            estadoCorte.retornoCL = RetornoCL::falha;
            return;
        }
        if (s <= 7) estadoCorte.parametrosInstrucaoCL[static_cast<size_t>(s)] = v;
        // Four words choose the process: codes 8, 14, 16 and 20 give 5, 35, 45 and 65. The last
        // one in the statement counts, and without any the process is 5, the same as word 8.
        if (s == 8 || s == 14 || s == 16 || s == 20) processo = 5 * s - 35;
        if (s == 6) {
            const int32_t conjunto = inteiro(v);
            // 1e9 in the table marks a set that has not been defined; executarComandoPDEF replaces
            // it with the angle of the set. A set word without a number reads as 0 and is refused
            // as well.
            if (conjunto < 1 || conjunto > limitePDEF || estadoCorte.tabelaFerramentas[static_cast<size_t>(conjunto)] == 1e9) {
                mostrarErroTecnologia(29, linhaCorrente.linhaAtual.texto, textoArg(argumentos, i));
                --estadoCorte.contadorExpansoesCL;
                estadoCorte.retornoCL = RetornoCL::falha;
                return;
            }
        }
    }
    estadoCorte.codigoProcesso = processo == 0 ? 5 : processo;
    // The ISO program numbers each tool the program uses in its T word, which
    // holds two digits: a tool it could not number is refused here, where the
    // user can see which statement asks for it.
    const double ferramenta = std::floor(estadoCorte.codigoProcesso * 1e6 + estadoCorte.parametrosInstrucaoCL[1] * 1e3);
    auto& usadas = estadoCorte.ferramentasDoPrograma;
    if (std::find(usadas.begin(), usadas.end(), ferramenta) == usadas.end()) {
        // The count including the new tool must stay below the capacity of the mask. The test
        // comes before the tool is added, so a refused one takes up no number.
        if (static_cast<double>(usadas.size()) + 1 >= capacidadeMascara(mascaraDaLetra('T'))) {
            mostrarErroTecnologia(CodigoMensagem{19, 1}, linhaCorrente.linhaAtual.texto, "");
            estadoCorte.codigoProcesso = 0;
            estadoCorte.retornoCL = RetornoCL::falha;
            return;
        }
        usadas.push_back(ferramenta);
    }
    // 0 and "not given" look the same here, so a value written as 0 also takes the default, 50 for
    // parameter 4 and 2 for parameter 5.
    if (estadoCorte.parametrosInstrucaoCL[4] == 0) estadoCorte.parametrosInstrucaoCL[4] = 50;
    if (estadoCorte.parametrosInstrucaoCL[5] == 0) estadoCorte.parametrosInstrucaoCL[5] = 2;
    // The current tool is set here in one go, after the checks. executarComandoPRI takes its
    // starting values from these fields.
    estadoCorte.diametroFerramenta = estadoCorte.parametrosInstrucaoCL[1];
    estadoCorte.avancoFerramenta = estadoCorte.parametrosInstrucaoCL[2];
    estadoCorte.potenciaFerramenta = estadoCorte.parametrosInstrucaoCL[3];
    estadoCorte.priFerramenta = estadoCorte.parametrosInstrucaoCL[4];
    estadoCorte.dsFerramenta = estadoCorte.parametrosInstrucaoCL[5];
    estadoCorte.passoFerramenta = estadoCorte.parametrosInstrucaoCL[7];
    estadoCorte.retornoCL = RetornoCL::feito;
}

// ---- Parameter sets ----

void executarComandoPDEF(ArgumentosCL& argumentos) {
    // The records of a set go to places fixed by its number, so the normal writing position is
    // saved here and put back at the end. Without that, the next statement's record would land
    // among the sets.
    const int32_t guardado = estadoCorte.proximoRegistroCL;
    estadoCorte.grupoPalavrasCL = kwt::grupoDefinicao;
    const double valor = estadoCorte.valorInstrucaoCL;
    if (valor > estadoCorte.limitesCL[9] || valor < 1) {
        estadoErroTecnologia.subCodigoErroTecnologia = 30;
        sinalizarErroCL(890);
        estadoCorte.retornoCL = RetornoCL::falha;
        return;
    }
    const int32_t n = inteiro(valor);
    // Parameters 2 to 8 count as 0 when not given, while 1 and 9 to 30 keep ausente so that a
    // reader can tell they were left out.
    for (int k = 1; k <= 8; ++k) estadoCorte.parametrosInstrucaoCL[static_cast<size_t>(k)] = 0;
    for (int k = 9; k <= 30; ++k) estadoCorte.parametrosInstrucaoCL[static_cast<size_t>(k)] = ausente;
    estadoCorte.parametrosInstrucaoCL[1] = ausente;
    EntradaPDEF& entrada = estadoCorte.listaPDEF.emplace_back();
    entrada.conjunto = n;
    for (int32_t i = 2; i <= argumentos.num; ++i) {
        localizarPalavraCL(argumentos, i);
        const int32_t s = estadoCorte.codigoPalavraCL;
        if (s == 0) {
            sinalizarErroCL(880);
        } else if (s <= 6) {
            estadoCorte.parametrosInstrucaoCL[static_cast<size_t>(s)] = valorArg(argumentos, i);
        } else if (s == 7) {
            // The remaining arguments are named values and are handed over as a group, which is
            // why the loop ends after this word.
            estadoCorte.contadorGlobalI = i;
            gravarPontosCL(argumentos);
            break;
        }
    }
    if (estadoErroTecnologia.erroTecnologia != 0) {
        estadoCorte.textoPendenteCL.clear();
        estadoCorte.retornoCL = RetornoCL::falha;
        return;
    }
    const double a = estadoCorte.parametrosInstrucaoCL[1];
    // From here the tool statement accepts this set. Without an angle the entry becomes ausente,
    // which still differs from the 1e9 of an undefined set.
    estadoCorte.tabelaFerramentas[static_cast<size_t>(n)] = a;
    estadoCorte.anguloPDEF[static_cast<size_t>(n)] = a;
    // Radians here, while the two tables above keep the degrees as given. A missing angle becomes
    // 0 in this entry alone.
    entrada.angulo = a != ausente ? a * pi / 180 : 0;
    auto campos = [](int de, int ate) {
        std::string texto;
        for (int k = de; k <= ate; ++k) texto += formatarNumeroCampoFixo(estadoCorte.parametrosInstrucaoCL[static_cast<size_t>(k)]);
        return texto;
    };
    // The second byte is 7 instead of 6 when named values are pending, which announces the extra
    // text that goes with the set.
    std::string primeiro = byteCL(100) + byteCL(estadoCorte.textoPendenteCL.empty() ? 6 : 7) +
                           formatarInteiroCampoFixo(estadoCorte.flagsPerfilCL) + campos(1, 5);
    primeiro.resize(tamanhoRegistroCL, ' ');
    // Sets lie 7 records apart. Set 1 begins at record 6 and set 2 at 13, with the following
    // records from 7 * n on. This first record is written directly, so it must be padded to full
    // length and its failure reported here.
    if (!plataforma::gravarRegistroNumerado(arquivoTEF3, 7 * n - 1, primeiro)) {
        reportarErro(606, caminhoArquivoTrabalho("TEF3"), "", "", true);
        estadoCorte.retornoCL = RetornoCL::falha;
        return;
    }
    estadoCorte.proximoRegistroCL = 7 * n;
    const std::string cabeca = byteCL(100) + byteCL(6);
    for (int k = 0; k < 4; ++k) {
        // Six fields to a record: 6 to 11, 12 to 17, 18 to 23 and 24 to 29. With 1 to 5 in the
        // first record and 30 in the last, the 30 parameters are complete.
        estadoCorte.textoRegistroCL = cabeca + campos(6 + 6 * k, 11 + 6 * k);
        gravarRegistroCL(RegistroCL::texto);
    }
    estadoCorte.textoRegistroCL = cabeca + campos(30, 30);
    gravarRegistroCL(RegistroCL::texto);
    // Back to the position saved at the start, so that the program continues where it was before
    // the set.
    estadoCorte.proximoRegistroCL = guardado;
    estadoCorte.retornoCL = RetornoCL::feito;
}

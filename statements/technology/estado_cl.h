// The state of the cutting language between statements, one record: the work
// files' numbers and counters, the CL interpreter's cycle and record state,
// the tool, the parameter sets, the sheet and the reference point.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "language/parametros.h"
#include "model/perfil.h"
#include "model/tabela_esparsa.h"
#include "vocabulary/celulas_tecnologia.h"

// Fixed numbers of the work files opened by the set-up.
inline constexpr int32_t arquivoPRF3 = 2;
inline constexpr int32_t arquivoCONJUNTO = 3;
inline constexpr int32_t arquivoTEF3 = 4;
inline constexpr int32_t arquivoCLFN = 5;
inline constexpr int32_t arquivoMSET = 8;
inline constexpr int32_t arquivoTABELA = 15;
inline constexpr int32_t tamanhoRegistroPRF3 = 256;
inline constexpr int32_t tamanhoRegistroCL = 128;

inline constexpr int32_t limiteCiclosCL = 256;  // limitesCL(8)
inline constexpr int32_t limitePDEF = 50;       // limitesCL(9)
// What a CL statement returns (retornoCL): go on reading it, done, not
// applicable here, refused (the reason in subCodigoErroTecnologia), failed.
// The numbers are the return codes the interpreter has always used.
enum class RetornoCL : int32_t { seguir = 0, feito = 480, naoAplicavel = 600, recusado = 610, falha = 620 };

class FolgaEntrePecas;

struct EntradaPDEF {
    int32_t conjunto = 0;
    double angulo = 0;  // radians
    double valor1 = 160, valor2 = 320, valor3 = 240;
};
// One entry of the process table: the cut statement's text and the start
// point of its first contour, which the process statement goes back to.
struct ProcessoCorte {
    double x = 0, y = 0;
    std::string texto;
};
// A cutting statement kept to run again later: its text, which the log and
// the messages quote, and its argument table as the statement was read.
struct InstrucaoGuardadaCL {
    std::string texto;
    ArgumentosCL argumentos;
};
// A cutting statement kept to run again later whose arguments may be
// expressions ("PR(0,0)"): its text for the log, its argument table as the
// statement was read, and, for each argument written with a parenthesised
// group, the argument as written (empty for the others). Such an argument is
// read again when the statement runs again, so its point is made under the
// drawing origin in force then: the point its first reading made was a
// temporary one, gone with its line.
struct InstrucaoComExpressoesCL {
    std::string texto;
    ArgumentosCL argumentos;
    std::vector<std::string> expressoes;
};
// The pocket statement being cut, as the pocketing needs it: its text and,
// per working copy, the profile as the statement names it, which the
// pocketing's messages quote (it sees only the copies), and the lead-in it
// asks for the pocket's path.
struct PocketEmCurso {
    std::string instrucao;
    std::vector<std::pair<int32_t, std::string>> nomesPerfis;  // working copy's number, name
    bool comEntrada = false;
    int32_t tipoEntrada = 0;
    double tamanhoEntrada = 0;
    // The drawn profile each working copy pockets (copy, profile), in the
    // order of the copies.
    std::vector<std::pair<int32_t, int32_t>> originais;
    // The measure of the closed outlines the passes keep the offset from
    // (every one of the drawing, the pocketed profiles' own among them),
    // made once for the statement and not owned here, and the names of
    // those an import left out.
    FolgaEntrePecas* vizinhos = nullptr;
    std::vector<std::pair<int32_t, std::string>> nomesVizinhos;
};

// The cutting state: one record, `estadoCorte`. Each field says who writes
// it; the work-file set-up (iniciarArquivosTrabalho, run at every new-session
// reset and before a program run) puts the fields it names back, and the
// handlers of the CL statements write the rest.
struct EstadoCorte {
    // ---- Work files
    // iniciarArquivosTrabalho and the element writers (contour, pocket, kerf):
    // per profile number the first and last PRF3 record of its elements
    // (only the numbers written are held: {0, 0} reads for any other).
    TabelaEsparsa<std::array<int32_t, 2>> registrosPerfisPRF3 = TabelaEsparsa<std::array<int32_t, 2>>(1);
    // the same: the highest profile written to PRF3.
    int32_t ultimoPerfilPRF3 = 0;
    // the same: the record where the next profile's range starts.
    int32_t proximoRegistroPRF3 = 1;
    // the same: the record being written.
    int32_t registroAtualPRF3 = 1;
    // iniciarArquivosTrabalho: the file number of PRF3.2 (taken free; 0 before it ran).
    int32_t numeroArquivoPRF32 = 0;
    // iniciarArquivosTrabalho and the set writer: per set number its first and last CONJUNTO record.
    std::vector<std::array<int32_t, 2>> registrosConjuntos = std::vector<std::array<int32_t, 2>>(1);
    // iniciarArquivosTrabalho (5), the set writer, the cut and the CL finishing: the next free CONJUNTO record.
    int32_t proximoRegistroConjunto = 5;
    // iniciarArquivosTrabalho and the pocket: highest profile (6) and set (7) number written (the
    // geometry keeps its own highest numbers of points, lines and circles).
    std::array<int32_t, 11> maximosTrabalhoCL{};

    // ---- The interpreter (executarComandoCL)
    // iniciarArquivosTrabalho (0) and executarComandoCL: the CL statements run since the set-up.
    int32_t instrucoesCLExecutadas = 0;
    // iniciarArquivosTrabalho: the interpreter's limits.
    std::array<int32_t, 11> limitesCL{};
    // the cut and the cycle statements: the values of the statement being expanded (entries 0..55).
    std::vector<double> parametrosInstrucaoCL = std::vector<double>(56, 0.0);
    // the statement handlers: the values of the record being built.
    std::array<double, 21> registroCL{};
    // executarComandoCL and the handlers: the type code of the record being built.
    int32_t codigoRegistroCL = 0;
    // the same: how many TEF3 records the record being built takes.
    int32_t quantidadeRegistrosCL = 0;
    // iniciarArquivosTrabalho and gravarRegistroCL: the TEF3 record written next.
    int32_t proximoRegistroCL = 0;
    // iniciarArquivosTrabalho and the cycle statements: the TEF3 record where the next cycle starts.
    int32_t inicioProximoCicloCL = 7 * limitePDEF + 5;
    // the cycle statements: the number of the open cycle (0 none).
    int32_t cicloAbertoCL = 0;
    // executarComandoCL and the tool expansion: a movement was written in the open cycle.
    int32_t movimentoNoCicloCL = 0;
    // executarComandoCL and the movement handlers: 1 cutting move, 2 rapid move, 0 none.
    int32_t tipoMovimentoCL = 0;
    // the repetition statement: how deep repetitions are nested.
    int32_t nivelRepeticaoCL = 0;
    // executarTecnologia: how many statements the current technology line expanded into.
    int32_t contadorExpansoesCL = 0;
    // executarTecnologia: the number of the last cycle the expansion opened.
    int32_t contadorCiclosCL = 0;
    // obterIconeLinhaTecnologia: technology lines handled since the work-file set-up; the n-th line's
    // tree node has the key "t" and n, and the CL records written while a line runs carry n (the
    // counter plus 1) as their statement number.
    int32_t contadorInstrucoesTecnologia = 0;
    // obterIconeLinhaTecnologia: the tree key ("t" and a number) of the most recent tool statement,
    // under which the following cuts and moves hang and by which the tool paths read back from the
    // generated program are grouped; empty until a tool statement ran.
    std::string chaveNoFerramenta;
    // executarComandoCL and the handlers: the statement's return.
    RetornoCL retornoCL = RetornoCL::seguir;
    // executarComandoCL and the handlers: the keyword group the arguments are looked up in.
    int32_t grupoPalavrasCL = kwt::grupoInstrucoes;
    // localizarPalavraCL: the slot of the argument last looked up (0 none).
    int32_t codigoPalavraCL = 0;
    // executarComandoCL and the handlers: the argument being read.
    int32_t contadorGlobalI = 0;
    // iniciarArquivosTrabalho and the contour: the flags of the profile being cut.
    int32_t flagsPerfilCL = 0;
    // executarComandoCL: the statement's keyword and value.
    std::string nomeInstrucaoCL;
    double valorInstrucaoCL = 0;
    // the handlers: a text record as built, written by gravarRegistroCL (mode 6340).
    std::string textoRegistroCL;
    // the handlers: a text that follows the next record as a record of its own.
    std::string textoPendenteCL;
    // iniciarArquivosTrabalho and the identification statement: the header of the CL output.
    std::string cabecalhoCL;
    // iniciarArquivosTrabalho and executarComandoCL: CL output exists.
    bool clComConteudo = false;
    // Whether a motion (a move, a cut, a pocket, a cycle called) was written:
    // the cut origin must come before the first; the sheet's and the tool's
    // records are no motion.
    bool movimentoEscritoCL = false;
    // gravarRegistroCL, the set-up, the CL finishing and the ISO writer: CL output is open.
    bool saidaCLAberta = false;
    // habilitarComandosSaidaNC (on once CL output exists, off at every new session): the main
    // window's NC output commands are enabled.
    bool comandosSaidaNCHabilitados = false;
    // habilitarComandosSaidaNC (on when a post-processor program exists, off otherwise), the
    // post-processor call and the cutting tables' post-processor row (off when there is none):
    // the main window's post-processor command is enabled.
    bool comandoPosProcessadorHabilitado = false;
    // iniciarArquivosTrabalho and the cycle statements: per cycle its first TEF3 record (entries 0..256).
    std::vector<int32_t> registroInicioCiclo = std::vector<int32_t>(limiteCiclosCL + 1, 0);
    // iniciarArquivosTrabalho and the RE statement: the machine texts kept for the next cycle, each
    // as its statement was read (the text for the log, the table to run again).
    std::vector<InstrucaoGuardadaCL> instrucoesGuardadasRE = std::vector<InstrucaoGuardadaCL>(2);

    // ---- The tool, the parameter sets and the PRI statement
    // iniciarArquivosTrabalho and the tool statement: the tool's values.
    double diametroFerramenta = 0, avancoFerramenta = 0, potenciaFerramenta = 0;
    double priFerramenta = 0, dsFerramenta = 0, passoFerramenta = 0;
    // the same: the process code of the tool and its sub-code.
    int32_t codigoProcesso = 0, subCodigoProcesso = 0;
    // iniciarArquivosTrabalho and the tool statement: the tools the program chose, each as the ISO
    // writer tells tools apart (process code and diameter to three decimals): the writer numbers
    // them T1, T2, ...
    std::vector<double> ferramentasDoPrograma;
    // iniciarArquivosTrabalho and the tool statement: entries 0..50; 1e9 = undefined set.
    std::vector<double> tabelaFerramentas = std::vector<double>(limitePDEF + 1, 1e9);
    // iniciarArquivosTrabalho and PDEF: the angle of each parameter set (entries 0..50).
    std::vector<double> anguloPDEF = std::vector<double>(limitePDEF + 1, 0.0);
    // iniciarArquivosTrabalho (emptied) and PDEF (one appended): the parameter sets, entries
    // 1..numListaPDEF().
    std::vector<EntradaPDEF> listaPDEF = std::vector<EntradaPDEF>(1);
    int32_t numListaPDEF() const { return static_cast<int32_t>(listaPDEF.size()) - 1; }
    // iniciarArquivosTrabalho and executarTecnologia: the cut pattern of this and the last statement.
    double padraoCorteAtual = 999999, padraoCorteAnterior = 999999;
    // iniciarArquivosTrabalho and PRI: the PRI statement's kind, profile argument, mirroring,
    // compensation side and origin, and the current parameter set.
    int32_t tipoPRI = 0, argumentoPerfilPRI = 0, espelhamentoCL = 0, ladoCompensacaoCL = -1, origemPRI = 0;
    int32_t conjuntoPDEFAtual = 0;

    // ---- Motion, reference point and cut origin
    // iniciarArquivosTrabalho and PREF: the reference was moved.
    int32_t referenciaMovimentadaCL = 0;
    // iniciarArquivosTrabalho and PREF: the reference point (999999 none).
    double referenciaXCL = 999999, referenciaYCL = 999999;
    // iniciarArquivosTrabalho and ORCOR: a cut origin is kept, and its statement.
    bool origemCorteGuardada = false;
    InstrucaoComExpressoesCL instrucaoOrigemCorte;
    // iniciarArquivosTrabalho and executarTecnologia: a process statement is running.
    bool processoEmExecucao = false;
    // habilitarComandoOrigemCorte, from iniciarArquivosTrabalho (on) and ORCOR (off once a cut
    // origin is kept): the main window's cut-origin command is enabled.
    bool comandoOrigemCorteHabilitado = true;
    // iniciarArquivosTrabalho and the cut: the mark point of the cut (999999 none).
    std::array<double, 2> pontoMarcadorCorte{999999, 999999};
    // iniciarArquivosTrabalho ((0, 0)) and the cut statement: where the cut order of the next cut
    // statement starts, the end of the last contour cut.
    std::array<double, 2> pontoReferenciaCorte{0, 0};
    // iniciarArquivosTrabalho: the tool's position and angle.
    double xAtualCL = 0, yAtualCL = 0, anguloAtualCL = 0;
    // (The safety distance `distanciaSeguranca` is a setting: model/parametros_sistema.h.)

    // ---- The sheet (written by the sheet statement; put back by iniciarArquivosTrabalho)
    double espessuraChapa = 0;
    int32_t chapaDefinida = 0;
    bool chapaDePerfil = false;
    int32_t numeroChapa = 0, numeroMesaChapa = 0, quadranteChapa = 1;
    double margemPadraoChapa = 0, margemColisao = 0;
    // the sheet statement and the remnant: the sheet's outline and its contours, with the
    // contours in use: a count of its own, 0 while no sheet is set although the list then keeps
    // one empty entry, 2 (the frame and the sheet) once one is.
    Perfil perfilChapa;
    std::vector<Perfil> contornosChapa = std::vector<Perfil>(1);
    int32_t contornosChapaEmUso = 0;
    // the sheet statement: the sheet's Z values for the drawing and for the CL output: Z top,
    // Z base, 0, 0, thickness, 0; the ISO writer puts back the top and the base of each sheet
    // record it reads.
    std::array<double, 6> zChapaDesenho{}, zChapaCL{};

    // ---- The cut statement
    // iniciarArquivosTrabalho and the element writers: the PRF3 records of the contour being cut.
    int32_t primeiroRegistroContorno = 0, ultimoRegistroContorno = 0;
    // resolverReferenciaEntidade and the element writers: the record range of the profile or set cut.
    int32_t registroInicioCorte = 0, registroFimCorte = 0;
    // the cut: the kerf offset of the cut.
    double deslocamentoCorteCL = 0;
    // the cut: a set's curve could not be cut.
    int32_t falhaCurvaConjunto = 0;
    // the contour: the repetition of the contour being written.
    std::array<int32_t, 2> repeticaoContorno{};
    // iniciarArquivosTrabalho: the technology mark of the contour.
    int32_t marcaTecnologiaContorno = 0;
    // iniciarArquivosTrabalho (emptied) and the contour: the process table by cut statement number
    // (0 for a statement without one), grown on demand.
    std::vector<ProcessoCorte> tabelaProcessos = std::vector<ProcessoCorte>(1);

    // ---- Statements the cutting language runs inside its own
    // These four are held by a guard of their one writer for as long as it
    // runs and are back at their start value when it returns, however it
    // returns; the work-file set-up leaves them, so a set-up inside such a
    // run cannot unbalance its guard.
    // the cut statement (executarCorte), while a chain statement runs the cuts it builds: a chain
    // word in those cuts is a plain cut's.
    bool cadeiaEmCurso = false;
    // the chain statement (gerarPerfisDeCadeia), while it runs: the closed outlines the leads of
    // the cuts it runs keep half the kerf from.
    std::vector<int32_t> contornosCadeia;
    // the cut statement (executarInstrucaoCorte), while a pocket statement cuts its profile.
    PocketEmCurso pocketEmCurso;
    // executarLinhaTecnologia: how many cutting lines are in progress; a chain cut runs its cuts
    // as lines of their own, inside its own, and only the outer line's chain goes without a node.
    int32_t profundidadeLinhas = 0;
    // executarLinhaTecnologia: the text of the chain line in progress while its tree node waits
    // for the first line run inside it, which gives it; empty when no node waits.
    std::string noDaCadeiaPendente;
    // ordenarContornosCorte: how deep the cut order runs within itself; only the outermost call
    // works out the contour levels.
    int32_t profundidade = 0;
};
extern EstadoCorte estadoCorte;
// The angle of each standard (parameter set) by its number, as the technology
// dialogs list the defined standards: 999999 when its definition gave none.
inline const std::vector<double>& angulosPadrao() { return estadoCorte.anguloPDEF; }

// The close of the cutting road: the END statement, closing the CL output in
// the middle of a session, the CLFN to CLFTMP copy and NOMEFILE.
#include "statements/output/fim_cl.h"

#include <utility>
#include <algorithm>
#include <array>
#include <cmath>

#include "language/interpretador.h"
#include "language/parametros.h"
#include "language/sistema.h"
#include "statements/output/escritor_iso.h"
#include "platform/encerramento.h"
#include "platform/arquivos.h"
#include "platform/arquivos_numerados.h"
#include "statements/technology/arquivos_trabalho.h"
#include "statements/technology/estado_cl.h"
#include "statements/technology/executor_tecnologia.h"
#include "statements/technology/interpretador_cl.h"
#include "texts/erros.h"
#include "texts/ini_sistema.h"
#include "texts/texto.h"
#include "texts/codigo_mensagem.h"

namespace servicosSaidaNC {
std::function<std::string()> nomeArquivoDialogo;
std::function<int32_t(int32_t&)> aguardarPrograma;
std::function<int32_t(const std::vector<std::string>&)> escolherPosProcessador;
void desligarTodos() {
    nomeArquivoDialogo = nullptr;
    aguardarPrograma = nullptr;
    escolherPosProcessador = nullptr;
}
}  // namespace servicosSaidaNC

namespace {

constexpr CodigoMensagem erroAcessoArquivo{606};
constexpr int32_t entradasPorRegistro = 4;
constexpr int32_t primeiroRegistroIndice = 3;

bool gravarOuAvisar(const std::string& caminho, const std::string& conteudo) {
    if (plataforma::gravarArquivoAtomico(caminho, conteudo)) return true;
    reportarErro(erroAcessoArquivo, caminho, "", "", true);
    return false;
}

// Index records in groups of four entries of two whole-number fields, a
// group closed at every fourth number; `incluir` leaves an entry out.
// `percorrer(f)` hands f each number that may have an entry with its range,
// ascending: a group without entries writes nothing, so only the numbers
// held need be handed.
template <typename Percorrer, typename Incluir>
void agruparEntradas(Percorrer percorrer, Incluir incluir, std::vector<std::string>& registros) {
    std::string pendente;
    int64_t grupo = -1;
    auto fechar = [&] {
        if (pendente.empty()) return;
        pendente.resize(tamanhoRegistroCL, ' ');
        registros.push_back(pendente);
        pendente.clear();
    };
    percorrer([&](int32_t i, const std::array<int32_t, 2>& f) {
        const int64_t deste = (static_cast<int64_t>(i) - 1) / entradasPorRegistro;
        if (deste != grupo) fechar();
        grupo = deste;
        if (incluir(f)) pendente += formatarInteiroCampoFixo(f[0]) + formatarInteiroCampoFixo(f[1]);
    });
    fechar();
}

// The profile ranges up to `ultimo`: only the numbers written have one.
auto faixasPerfis(int32_t ultimo) {
    return [ultimo](auto&& f) {
        for (const auto [i, faixa] : std::as_const(estadoCorte.registrosPerfisPRF3).faixa(1, ultimo)) f(i, faixa);
    };
}
std::array<int32_t, 2> faixaConjunto(int32_t i) {
    return static_cast<size_t>(i) < estadoCorte.registrosConjuntos.size() ? estadoCorte.registrosConjuntos[static_cast<size_t>(i)]
                                                                : std::array<int32_t, 2>{0, 0};
}

bool gravarConjunto(int32_t registro, const std::string& texto) {
    if (plataforma::gravarRegistroNumerado(arquivoCONJUNTO, registro, texto)) return true;
    reportarErro(erroAcessoArquivo, caminhoArquivoTrabalho("CONJUNTO"), "", "", true);
    return false;
}

// The index grows from record 3 into the records of the sets' points when
// there are many profiles: the points then move up past it, and their ranges
// (in memory and in RecordConj) with them, so that no point is overwritten.
bool afastarPontosDoIndice(int32_t ultimoRegistroIndice) {
    int32_t primeiroPonto = estadoCorte.proximoRegistroConjunto;
    for (size_t s = 1; s < estadoCorte.registrosConjuntos.size(); ++s)
        if (estadoCorte.registrosConjuntos[s][0] >= 1) primeiroPonto = std::min(primeiroPonto, estadoCorte.registrosConjuntos[s][0]);
    if (ultimoRegistroIndice < primeiroPonto || primeiroPonto >= estadoCorte.proximoRegistroConjunto) return true;
    const int32_t deslocamento = ultimoRegistroIndice - primeiroPonto + 1;
    for (int32_t r = estadoCorte.proximoRegistroConjunto - 1; r >= primeiroPonto; --r) {
        std::string texto;
        if (!plataforma::lerRegistroNumerado(arquivoCONJUNTO, r, texto)) {
            reportarErro(2203, caminhoArquivoTrabalho("CONJUNTO"), std::to_string(r), "", true);
            return false;
        }
        if (!gravarConjunto(r + deslocamento, texto)) return false;
    }
    estadoCorte.proximoRegistroConjunto += deslocamento;
    for (size_t s = 1; s < estadoCorte.registrosConjuntos.size(); ++s) {
        auto& faixa = estadoCorte.registrosConjuntos[s];
        if (faixa[0] < 1) continue;
        faixa[0] += deslocamento;
        faixa[1] += deslocamento;
        if (!gravarFaixaConjunto(static_cast<int32_t>(s))) return false;
    }
    return true;
}

// The index of the profiles' element ranges (a profile whose range starts
// and ends on one record is left out) and then, from a fresh record, of the
// sets' point ranges (all of them), in CONJUNTO from record 3 on.
bool gravarIndiceConjunto() {
    std::vector<std::string> registros;
    agruparEntradas(faixasPerfis(estadoCorte.maximosTrabalhoCL[6]),
                    [](const std::array<int32_t, 2>& f) { return f[0] != f[1]; }, registros);
    const int32_t conjuntos = estadoCorte.maximosTrabalhoCL[7];
    const int32_t registrosConjuntosIndice = (conjuntos + entradasPorRegistro - 1) / entradasPorRegistro;
    const int32_t ultimo = primeiroRegistroIndice + static_cast<int32_t>(registros.size()) + registrosConjuntosIndice - 1;
    if (!afastarPontosDoIndice(ultimo)) return false;
    agruparEntradas(
        [conjuntos](auto&& f) {
            for (int32_t i = 1; i <= conjuntos; ++i) f(i, faixaConjunto(i));
        },
        [](const std::array<int32_t, 2>&) { return true; }, registros);
    int32_t registro = primeiroRegistroIndice;
    for (const std::string& texto : registros)
        if (!gravarConjunto(registro++, texto)) return false;
    return true;
}

// The files END leaves for the post-processors and the machine, each
// reported when it cannot be written; the ISO program is made only from CL
// files written whole, so a full disk never gives a program of old moves.
bool gravarSaidaFinal() {
    if (estadoCorte.maximosTrabalhoCL[6] != 0 && !gravarIndiceConjunto()) return false;
    if (!gravarCabecalhoTEF3()) return false;
    if (!estadoCorte.clComConteudo) return true;
    if (!gravarNomeArquivoTemp() || !finalizarArquivosCL(FechoCL::fimDoPrograma)) return false;
    for (int32_t numero = 1; numero <= 16; ++numero)
        if (numero != 7 && !fecharOuAvisar(numero)) return false;
    return escreverProgramaISO(DestinoISO::arquivo);
}

}  // namespace

bool gravarNomeArquivoTemp() {
    std::string nome = aparar(servicosSaidaNC::nomeArquivoDialogo ? servicosSaidaNC::nomeArquivoDialogo() : "");
    // The folder goes, whichever separator the dialog's path uses.
    const size_t barra = nome.find_last_of("\\/");
    if (barra != std::string::npos) nome.erase(0, barra + 1);
    return gravarOuAvisar(plataforma::juntarCaminho(diretoriosSistema[2], "NOMEFILE"), nome + "\r\n");
}

bool copiarCLFNparaCLFTMP() {
    if (!fecharOuAvisar(arquivoCLFN)) return false;
    const std::string clfn = caminhoArquivoTrabalho("CLFN");
    std::string fluxo;
    if (plataforma::existeArquivo(clfn) && !plataforma::lerArquivoBytes(clfn, fluxo)) {
        reportarErro(erroAcessoArquivo, clfn, "", "", true);
        return false;
    }
    // A byte 26 would end the stream for readers that take it as the end of
    // a file: it is written as 27, in the stream itself as well.
    bool mudou = false;
    for (char& c : fluxo)
        if (c == 26) {
            c = 27;
            mudou = true;
        }
    if (mudou && !gravarOuAvisar(clfn, fluxo)) return false;
    // The closing tool record: the current tool as the PRI statement writes it.
    const int32_t estacao = estadoCorte.conjuntoPDEFAtual >= 999999 ? 0 : estadoCorte.conjuntoPDEFAtual;
    const size_t indiceAngulo = static_cast<size_t>(estacao == 0 ? 1 : estacao);
    const double angulo = indiceAngulo < estadoCorte.anguloPDEF.size() ? estadoCorte.anguloPDEF[indiceAngulo] : 0;
    const std::string cabecalho = registroFerramentaCLFN(
        static_cast<int32_t>(arredondarParaPar(estadoCorte.priFerramenta)), estadoCorte.inicioProximoCicloCL, 0, estacao,
        {estadoCorte.diametroFerramenta, angulo, static_cast<double>(estadoCorte.codigoProcesso), estadoCorte.potenciaFerramenta, estadoCorte.avancoFerramenta,
         estadoCorte.dsFerramenta, 0, static_cast<double>(estadoCorte.subCodigoProcesso), 0, 0, 0, estadoCorte.passoFerramenta});
    if (!gravarOuAvisar(caminhoArquivoTrabalho("CLFTMP"), fluxo + cabecalho)) return false;
    estadoCorte.saidaCLAberta = false;
    return true;
}

bool encerrarSaidaCL() {
    if (!estadoCorte.clComConteudo) return true;
    bool feito = copiarCLFNparaCLFTMP() && finalizarArquivosCL(FechoCL::meioDaSessao);
    estadoCorte.saidaCLAberta = false;
    if (!reabrirCLFN()) feito = false;
    return gravarNomeArquivoTemp() && feito;
}

bool reabrirCLFN() {
    if (!fecharOuAvisar(arquivoCLFN)) return false;
    const std::string caminho = caminhoArquivoTrabalho("CLFN");
    if (plataforma::abrirArquivoNumerado(arquivoCLFN, caminho, plataforma::AcessoArquivo::acrescimo)) return true;
    reportarErro(erroAcessoArquivo, caminho, "", "", true);
    return false;
}

void finalizarProgramaTecnologia(ArgumentosCL& argumentos) {
    // Inside a MACRO subprogram END only ends the subprogram.
    if (interpretador.executandoSubprograma) return;
    // The cycles the END implies are closed and called; when that fails the
    // program goes on, with the failure reported by the statement.
    estadoErroTecnologia.erroTecnologia = 0;
    expandirComandoCorte(argumentos);
    if (estadoErroTecnologia.erroTecnologia != 0) return;
    executarComandoCL(argumentos);
    if (estadoErroTecnologia.erroTecnologia != 0) return;
    // A file whose held bytes cannot reach the disk (a full disk) fails the
    // END like any other output, with the file's path.
    bool gravada = true;
    for (int32_t numero : {arquivoCLFN, 10, 1})
        if (!fecharOuAvisar(numero)) gravada = false;
    gravada = gravada && gravarSaidaFinal();
    if (gravada) gravada = descarregarOuAvisar();
    plataforma::fecharTodosArquivosNumerados();
    // Output that could not be written fails the statement with its message
    // (the error flag the statement's result reads): the program is not
    // ended as if its files were there.
    if (!gravada) return;
    logAtivo = true;
    escreverLog(horaDoDia() + std::string(43, '-'));
    plataforma::encerrarPrograma(0);
}

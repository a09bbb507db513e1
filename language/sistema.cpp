// The SIST statement, the execution log and the small services.
#include "language/sistema.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "kernel/geometry/elementos.h"
#include "kernel/geometry/formatacao.h"
#include "kernel/nucleo/nucleo_construcoes.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "vocabulary/celulas_palavras.h"
#include "language/interpretador.h"
#include "language/servicos_janelas.h"
#include "vocabulary/palavras_chave.h"
#include "platform/arquivos.h"
#include "platform/interacao.h"
#include "model/parametros_sistema.h"
#include "texts/erros.h"
#include "texts/ini_sistema.h"
#include "texts/listas.h"
#include "texts/texto.h"
#include "texts/codigo_mensagem.h"

// Applies SIST statements to the global parametrosSistema, writes the execution log, and turns
// element records into definition statements. Each log write opens the file anew through
// gravarNoLog, and a failure goes to falhaDoLog, which switches this flag off and reports once
// until a write succeeds. iniciarLog leaves the flag off even on success, so it must be set
// afterwards before escreverLog writes anything.
bool logAtivo = false;

namespace {

constexpr CodigoMensagem erroSintaxe{113};
constexpr CodigoMensagem erroAcessoArquivo{606};
const std::string hifens(43, '-');

bool temValor(const Token& token) { return token.valor != valorAusente; }

std::tm agora() {
    const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm partes{};
    localtime_r(&t, &partes);
    return partes;
}

std::string formatarTempo(const char* formato) {
    const std::tm partes = agora();
    // Room for the formats used here, the longest giving 10 characters; with a result that does
    // not fit, strftime leaves the contents unspecified.
    char texto[32];
    std::strftime(texto, sizeof texto, formato, &partes);
    return texto;
}

// One failure of the log is reported; the next report waits for a write that
// succeeds again.
bool falhaLogRelatada = false;

// Logging goes off even when the message is held back, so later calls of escreverLog return at
// once instead of retrying the file.
void falhaDoLog() {
    logAtivo = false;
    if (falhaLogRelatada) return;
    falhaLogRelatada = true;
    // Shown without touching the error state: the statement being executed
    // has not failed.
    plataforma::interacao().mensagem(obterMensagemGeral(erroAcessoArquivo) + "\n" + arquivoLog, plataforma::Icone::aviso,
                                       tituloSistema);
}

// Binary mode keeps the CR LF of the callers as written. The flush comes before the final test
// because a full disk may show only when the buffer is written out.
bool gravarNoLog(const std::string& texto, std::ios::openmode modo) {
    std::ofstream arquivo(plataforma::caminhoNativo(arquivoLog), std::ios::binary | modo);
    if (!arquivo) return false;
    arquivo << texto;
    arquivo.flush();
    return static_cast<bool>(arquivo);
}

}  // namespace

CodigoMensagem executarSIST(LinhaPrograma& linha) {
    // A TOL without a value would make the tolerance 999999 and every later
    // geometric test meaningless: the statement is refused before anything
    // changes.
    for (int32_t k = 2; k <= linha.tokensEmUso; ++k) {
        const Token& token = linha.token(k);
        if (ehPalavraChave(token, kw::TOL) && !temValor(token)) {
            reportarErro(erroSintaxe, linha.texto, token.texto, "", true);
            return erroSintaxe;
        }
    }
    ParametrosSistema& p = parametrosSistema;
    for (int32_t k = 2; k <= linha.tokensEmUso; ++k) {
        const Token& token = linha.token(k);
        if (ehPalavraChave(token, kw::MM)) {
            p.fatorUnidade = 1;
        } else if (ehPalavraChave(token, kw::DES_POL)) {
            p.fatorUnidade = 25.4;
        } else if (ehPalavraChave(token, kw::DES_RAIO) || ehPalavraChave(token, kw::YR)) {
            p.fatorRaioDiametro = 1;
        } else if (ehPalavraChave(token, kw::DES_DIAM) || ehPalavraChave(token, kw::YD)) {
            p.fatorRaioDiametro = 0.5;
        } else if (ehPalavraChave(token, kw::EIXOS)) {
            // A bare grid keyword takes its step from the unit in force at this point: 10 with
            // factor 1, otherwise 1. The order within the statement therefore matters, and a unit
            // written after it does not change the step.
            const double passo = temValor(token) ? std::fabs(token.valor) : (p.fatorUnidade != 1 ? 1.0 : 10.0);
            p.passoGradeX = passo;
            p.passoGradeY = passo;
        } else if (ehPalavraChave(token, kw::TOL)) {
            p.toleranciaGeometrica = std::fabs(token.valor);
        } else if (ehPalavraChave(token, kw::DES_TEXTO)) {
            // The call reads the whole statement again but scales heights by the unit set so far,
            // so a unit keyword placed later does not affect this style.
            definirEstiloTexto(0, linha);
        } else if (ehPalavraChave(token, kw::DES_DIM)) {
            definirEstiloTexto(1, linha);
        }
    }
    return 0;
}

// Collects the style arguments first and then stores them in one style. Height, font, decimals and
// colour keep their old values when not given, while bold and italic fall back to false. A
// statement naming both styles gives the same arguments to each.
void definirEstiloTexto(int32_t tipo, const LinhaPrograma& linha) {
    ParametrosSistema& p = parametrosSistema;
    const size_t entradaCor = tipo == 0 ? 9 : 10;
    double altura = 0;
    std::string fonte;
    bool negrito = false, italico = false;
    int32_t decimais = -1;
    int32_t cor = p.coresSistema[entradaCor];
    for (int32_t k = 2; k <= linha.tokensEmUso; ++k) {
        const Token& token = linha.token(k);
        // Height, decimals and colour need a number; written bare they are
        // taken as not given rather than as the absent-value marker.
        if (ehPalavraChave(token, kw::TEXTO_HT)) {
            if (temValor(token)) altura = token.valor;
        } else if (ehPalavraChave(token, kw::FN)) {
            fonte = aparar(token.texto);
        } else if (ehPalavraChave(token, kw::FB)) {
            // A bare keyword carries the absent-value marker, which is not zero, so it switches
            // bold on; only an explicit 0 switches it off. Italic works the same way.
            negrito = token.valor != 0;
        } else if (ehPalavraChave(token, kw::FI)) {
            italico = token.valor != 0;
        } else if (ehPalavraChave(token, kw::ND)) {
            if (temValor(token)) decimais = static_cast<int32_t>(arredondarParaPar(token.valor));
        } else if (ehPalavraChave(token, kw::HACH_COR)) {
            if (temValor(token)) cor = static_cast<int32_t>(arredondarParaPar(token.valor));
        }
    }
    if (tipo == 0) {
        FonteTexto& f = p.fonteTexto;
        if (altura != 0) f.altura = altura * p.fatorUnidade;
        if (!fonte.empty()) f.nome = fonte;
        f.negrito = negrito;
        f.italico = italico;
    } else {
        EstiloCota& e = p.estiloCota;
        // The initial -1 means not given, so a negative number in the statement is ignored too.
        if (decimais >= 0) e.decimais = decimais;
        if (altura != 0) {
            e.alturaTexto = altura * p.fatorUnidade;
            e.comprimentoSeta = e.alturaTexto;
            // The arrow follows the text height: height 3 with unit factor 1 gives length 3 and
            // width 0.5.
            e.larguraSeta = e.alturaTexto / 6;
        }
        if (!fonte.empty()) e.nome = fonte;
        e.negrito = negrito;
        e.italico = italico;
    }
    // Written back in every case; without a colour argument this is the value read at the start.
    p.coresSistema[entradaCor] = cor;
}

std::string horaDoDia() { return formatarTempo("%H:%M:%S"); }

void iniciarLog() {
    logAtivo = false;
    const std::string cabecalho = std::string(tituloSistema) + " - " + (servicosJanelas::nomePrograma ? servicosJanelas::nomePrograma() : std::string()) + "\r\n" +
                                  formatarTempo("%m-%d-%Y") + "\r\n" + horaDoDia() + ": " + hifens + "\r\n";
    // A header that was written ends the silence after an earlier failure, so the next failure is
    // reported again.
    if (gravarNoLog(cabecalho, std::ios::trunc))
        falhaLogRelatada = false;
    else
        falhaDoLog();
}

void escreverLog(const std::string& texto) {
    if (!logAtivo) return;
    if (gravarNoLog(texto + "\r\n", std::ios::app))
        falhaLogRelatada = false;
    else
        falhaDoLog();
}

void executarFIM() { executarLinha(palavraChave(kw::FIM), ModoLinha::executar); }

// Adds read and write permission for the owner, then asks the platform whether the file is still
// read-only. The error_code overloads keep file system errors from throwing; a directory or an
// absent file gives false.
bool lerAtributosArquivo(const std::string& nome) {
    const std::string nativo = plataforma::caminhoNativo(nome);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(nativo, ec)) return false;
    std::filesystem::permissions(nativo, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add, ec);
    return !ec && !plataforma::somenteLeitura(nome);
}

std::string montarDefinicaoElemento(const Elemento& elemento, bool usarNumero) {
    // Indexed by the element kind, with entry 0 as filler; the range test below must stay ahead of
    // the lookup.
    static const char letras[] = {0, 'P', 'L', 'C'};
    if (elemento.tipo < tipoPonto || elemento.tipo > tipoCirculo) return "";
    Elemento e = elemento;
    // Points have no length and skip this test. It precedes the naming, so a rejected element
    // never asks for an automatic name.
    if (e.tipo != tipoPonto && calcularComprimentoDoElemento(e) <= 0.001) return "";
    // With usarNumero, a line whose marca is 12 is named "L12".
    const std::string nome = usarNumero ? std::string(1, letras[e.tipo]) + std::to_string(e.marca)
                                        : gerarNomeAutomaticoElemento(e.tipo);
    if (e.tipo == tipoPonto) return nome + ", " + formatarPontoDoElemento(e, 6);
    if (e.tipo == tipoReta) {
        Elemento inicio, fim;
        obterPontoDoElemento(1, e, inicio);
        obterPontoDoElemento(2, e, fim);
        return nome + ", " + formatarPontoDoElemento(inicio, 6) + ", " + formatarPontoDoElemento(fim, 6);
    }
    // What remains is a circle or arc, written as its point, the radius after R, and the start and
    // end angles after A.
    return nome + ", " + formatarPontoDoElemento(e, 6) + ", R" + formatarComprimento(e.raio, 6) + ", A" +
           formatarAngulo(e.inicio, 6) + ", A" + formatarAngulo(e.fim, 6);
}

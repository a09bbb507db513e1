// The pass of a program run over its lines and the run flags.
#include "language/execucao_linhas.h"

#include <algorithm>
#include <string_view>

#include "language/interpretador.h"
#include "language/interrupcao.h"
#include "language/servicos_janelas.h"
#include "language/utilitarios_linha.h"
#include "model/documento.h"
#include "platform/interacao.h"
#include "texts/caixa_erro.h"
#include "texts/erros.h"
#include "texts/texto.h"

bool desenhoSuspenso = false;
bool desenhoNoFim = false;

bool desenhoAdiado() { return desenhoNoFim && !interpretador.modoPasso; }

CadenciaRedesenho::CadenciaRedesenho(Instante inicioPasso)
    : inicioPasso_(inicioPasso), proximo_(inicioPasso + intervalo) {}

bool CadenciaRedesenho::redesenharAgora(Instante agora) const {
    return agora >= proximo_ && gasto_ * 20 <= agora - inicioPasso_;
}

void CadenciaRedesenho::redesenhou(Instante inicio, Instante fim) {
    gasto_ += fim - inicio;
    proximo_ = fim + intervalo;
}

namespace {

// The text without its leading blanks and tabs begins with `prefixo`.
bool comecaAparadoCom(const std::string& texto, std::string_view prefixo) {
    const size_t primeiro = texto.find_first_not_of(" \t");
    return primeiro != std::string::npos && std::string_view(texto).substr(primeiro).starts_with(prefixo);
}

// Executes one assembled statement piece by piece at the ";" that separate
// its statements; the pieces after a failing one are not executed. The pieces
// are taken by position, so that a line of many statements costs its length,
// not its length squared.
CodigoMensagem executarInstrucaoPorPartes(const std::string& instrucao, const PausaPasso& pausaPasso) {
    // Each line of a run is a failure of its own, also in a run that a
    // typed line started: its failure shows its box.
    novaLinhaParaCaixaDeErro();
    constexpr size_t nenhum = std::string::npos;
    DivisorInstrucoes divisor(instrucao);
    size_t inicio = 0;  // the rest of the statement begins here
    for (;;) {
        if (!desenhoSuspenso && pausaPasso) pausaPasso();
        const size_t p = divisor.fimDaInstrucao(inicio);
        // The statement as passed when it is one piece, else the trimmed rest.
        if (p == nenhum && inicio == 0) return executarLinha(instrucao, ModoLinha::gravar);
        if (p == nenhum) return executarLinha(aparar(instrucao.substr(inicio)), ModoLinha::gravar);

        const std::string peca = aparar(instrucao.substr(inicio, p - inicio));
        inicio = p + 1;
        const CodigoMensagem resultado = executarLinha(peca, ModoLinha::gravar);
        // The next statement of the line is parsed afresh.
        Programa& programa = documentoAtual.programa;
        if (interpretador.numeroLinhaAtual >= 1 && interpretador.numeroLinhaAtual <= programa.ultimaLinha)
            programa.esquecerAnalise(static_cast<size_t>(interpretador.numeroLinhaAtual));
        if (resultado != 0) return resultado;
    }
}

// The progress display of a run. It polls the stop key, whose confirmation
// arrives as an exception: here, between statements, it becomes the failure
// of line `linha` (number 1), as inside a statement. True when stopped.
bool progressoInterrompido(int32_t atual, int32_t total, int32_t linha) {
    try {
        atualizarProgresso(atual, total, false);
        return false;
    } catch (const ErroInterrupcao&) {
        const Programa& programa = documentoAtual.programa;
        ultimoErro.numeroErro = 1;
        ultimoErro.textoErro2.clear();
        ultimoErro.textoErro1 =
            linha >= 1 && linha <= programa.ultimaLinha ? programa.linhas[static_cast<size_t>(linha)].texto.str() : std::string();
        return true;
    }
}

// The lines of the pass; returns 0 or the code of the failing statement.
CodigoMensagem executarLinhas(int32_t modo, const PausaPasso& pausaPasso) {
    using relogio = std::chrono::steady_clock;
    CadenciaRedesenho cadencia(relogio::now());
    std::string instrucao;
    bool blocoComentario = false;
    bool continuacao = false;
    const int32_t total = documentoAtual.programa.ultimaLinha;
    const int32_t ultima = modo >= 1 ? std::min(modo - 1, total) : total;
    for (int32_t i = 1; i <= ultima; ++i) {
        if (progressoInterrompido(i, ultima, i)) return 1;
        plataforma::interacao().processarEventos(true);
        // The clock is read every 256 lines: a line costs a few microseconds.
        if (desenhoAdiado() && (i & 255) == 0 && servicosEsboco::redesenhar) {
            const auto inicio = relogio::now();
            if (cadencia.redesenharAgora(inicio)) {
                servicosEsboco::redesenhar();
                cadencia.redesenhou(inicio, relogio::now());
            }
        }
        // A statement may change the line store; never read past it.
        Programa& programa = documentoAtual.programa;
        if (i > programa.ultimaLinha) break;
        if (!continuacao) {
            interpretador.numeroLinhaAtual = i;
            linhaCorrente.linhaDefinicao = i;
        }
        const std::string_view texto = programa.linhas[i].texto.vista();
        size_t de = 0, ate = texto.size();
        while (de < ate && (texto[de] == ' ' || texto[de] == '\t')) ++de;
        while (ate > de && (texto[ate - 1] == ' ' || texto[ate - 1] == '\t')) --ate;
        instrucao.append(texto, de, ate - de);
        if (comecaAparadoCom(instrucao, "/*")) blocoComentario = true;
        if (blocoComentario) {
            // The closing mark counts only at the start of a line.
            if (comecaAparadoCom(instrucao, "*/")) blocoComentario = false;
            instrucao.clear();
            continue;
        }
        if (!instrucao.empty() && instrucao.back() == '+') {
            instrucao.pop_back();
            continuacao = true;
            continue;
        }
        continuacao = false;
        const CodigoMensagem resultado = executarInstrucaoPorPartes(instrucao, pausaPasso);
        instrucao.clear();
        if (resultado != 0) {
            // A stop confirmed here only ends the run; the failure stays
            // the statement's.
            try {
                atualizarProgresso(0, 0, false);
            } catch (const ErroInterrupcao&) {
            }
            return resultado;
        }
    }
    return 0;
}

}  // namespace

CodigoMensagem executarLinhasPrograma(int32_t modo, const PausaPasso& pausaPasso) {
    // The lines run as a program's (never stored again); whatever leaves the
    // pass early (an error thrown through it, the end statement) must not
    // leave the flags set: every later line would count as part of a run.
    struct LimparFlags {
        bool iniciouExecucao = !linhaCorrente.executandoPrograma;
        ~LimparFlags() {
            if (iniciouExecucao) linhaCorrente.executandoPrograma = false;
            desenhoSuspenso = false;
            desenhoNoFim = false;
            interpretador.modoPasso = false;
        }
    } limparFlags;
    linhaCorrente.executandoPrograma = true;
    desenhoSuspenso = modo != 0;
    desenhoNoFim = modo == 0;
    return executarLinhas(modo, pausaPasso);
}

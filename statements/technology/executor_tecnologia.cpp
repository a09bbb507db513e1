// The cutting language's statement executor and its expansions: tool and end
// statements into cycles, the parameter-set change, the process statement.
#include "statements/technology/executor_tecnologia.h"

#include "kernel/geometry/servicos_geometria.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "kernel/geometry/elementos.h"
#include "kernel/geometry/formatacao.h"
#include "vocabulary/celulas_palavras.h"
#include "language/despacho.h"
#include "language/interpretador.h"
#include "language/linha.h"
#include "vocabulary/palavras_chave.h"
#include "language/parametros.h"
#include "language/servicos_janelas.h"
#include "language/sistema.h"
#include "statements/nesting/perfil_catalogado.h"
#include "statements/output/fim_cl.h"
#include "statements/technology/estado_cl.h"
#include "statements/technology/ordem_corte.h"
#include "kernel/profiles/contencao.h"
#include "model/documento.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "statements/technology/instrucao_corte.h"
#include "statements/technology/interpretador_cl.h"
#include "statements/technology/mensagens_tecnologia.h"
#include "vocabulary/palavras_tecnologia.h"
#include "texts/erros.h"
#include "texts/texto.h"

namespace servicosTecnologia {
std::function<void(std::span<const Elemento>, int32_t)> desenharMarcasCorte;
std::function<void(bool comandos, bool posProcessador)> mostrarComandosSaidaNC;
std::function<void(bool habilitado)> mostrarComandoOrigemCorte;
void desligarTodos() {
    desenharMarcasCorte = nullptr;
    mostrarComandosSaidaNC = nullptr;
    mostrarComandoOrigemCorte = nullptr;
}
}  // namespace servicosTecnologia

namespace {

constexpr double ausente = 999999;

// A number as the generated statements write it: its shortest decimal text.
std::string textoNumero(double valor) { return formatarNumero(valor, "...9.."); }


// A statement the expansions make: its argument table built in code and the
// text the language writes for it, which the log and the messages quote.
// Each argument's value is the number its text carries, read as the
// statement reader reads a number, and past the last argument the table has
// the empty entries a statement read from its text has.
struct InstrucaoMontada {
    ArgumentosCL argumentos;
    std::string texto;

    // The argument written `nome` followed by `numero` (no number when empty).
    InstrucaoMontada& com(const std::string& nome, const std::string& numero = {}) {
        const std::string escrito = nome + numero;
        acrescentarArgumentoTecnologia(argumentos, nome, numero.empty() ? ausente : valorLiteralNumerico(numero), escrito);
        std::fill(argumentos.valores.begin() + argumentos.num + 1, argumentos.valores.end(), 0.0);
        argumentos.valores[0] = 0;
        texto += (argumentos.num > 1 ? "," : "") + escrito;
        return *this;
    }
};

// The end of the open cycle: "ENDC".
InstrucaoMontada fimDeCiclo() { return InstrucaoMontada{}.com(obterPalavraTecnologia(kwt::ENDC)); }

// A cycle opened: "CYCLE3".
InstrucaoMontada aberturaCiclo(int32_t ciclo) {
    return InstrucaoMontada{}.com(obterPalavraTecnologia(kwt::CICLO), std::to_string(ciclo));
}

// The call of a closed cycle with its priority and, when there is one, its
// parameter set: "PRI50,CYCLE1,FA2".
InstrucaoMontada chamadaCiclo(double pri, int32_t ciclo, double conjunto) {
    InstrucaoMontada m;
    m.com(obterPalavraTecnologia(kwt::PRI), textoNumero(pri)).com(obterPalavraTecnologia(kwt::CICLO), std::to_string(ciclo));
    if (conjunto < ausente) m.com(obterPalavraTecnologia(kwt::FA), textoNumero(conjunto));
    return m;
}

// The cut origin at the drawing origin in force, "ORCOR, PR(0,0)", as a
// kept statement whose point is read when it runs.
InstrucaoComExpressoesCL origemCorteNaOrigem() {
    const std::string ponto = obterPalavraTecnologia(kwt::PR) + "(0,0)";
    InstrucaoMontada m = InstrucaoMontada{}.com(obterPalavraTecnologia(kwt::ORCOR));
    acrescentarArgumentoTecnologia(m.argumentos, obterPalavraTecnologia(kwt::PR), 0, ponto);
    std::fill(m.argumentos.valores.begin() + m.argumentos.num + 1, m.argumentos.valores.end(), 0.0);
    return guardarInstrucaoComExpressoes(m.texto + ", " + ponto, m.argumentos);
}

// Runs a statement made by the expansions.
void executar(InstrucaoMontada instrucao) {
    interpretador.comandoAtual = std::move(instrucao.texto);
    executarComandoCL(instrucao.argumentos);
}

// `tabela` with its text becomes the statement to run next.
void preparar(ArgumentosCL& argumentos, ArgumentosCL tabela, std::string texto) {
    interpretador.comandoAtual = std::move(texto);
    argumentos = std::move(tabela);
}
void preparar(ArgumentosCL& argumentos, InstrucaoMontada instrucao) {
    preparar(argumentos, std::move(instrucao.argumentos), std::move(instrucao.texto));
}

// The statement split at its top-level commas (a comma inside brackets
// belongs to its argument).
std::vector<std::string> separarArgumentos(const std::string& texto) {
    std::vector<std::string> partes(1);
    int nivel = 0;
    for (char c : texto) {
        if (c == '(' || c == '[' || c == '{') ++nivel;
        if (c == ')' || c == ']' || c == '}') --nivel;
        if (c == ',' && nivel == 0) partes.emplace_back();
        else partes.back() += c;
    }
    return partes;
}

bool temArgumento(const ArgumentosCL& argumentos, const std::string& nome) {
    for (int32_t i = 2; i <= argumentos.num; ++i)
        if (argumentos.nomes[static_cast<size_t>(i)] == nome) return true;
    return false;
}

// A statement that ran but was refused or not applicable says so.
int32_t resultadoDaInstrucao() {
    if (estadoErroTecnologia.erroTecnologia != 0) return 1;
    if (estadoCorte.retornoCL == RetornoCL::recusado) {
        mostrarErroTecnologia(estadoErroTecnologia.subCodigoErroTecnologia, linhaCorrente.linhaAtual.texto, "");
        return 1;
    }
    if (estadoCorte.retornoCL == RetornoCL::naoAplicavel) {
        mostrarErroTecnologia(1, linhaCorrente.linhaAtual.texto, "");
        return 1;
    }
    return 0;
}

}  // namespace

void expandirComandoCorte(ArgumentosCL& argumentos) {
    const bool fim = argumentos.nomes.size() > 1 && argumentos.nomes[1] == obterPalavraTecnologia(kwt::FIM);
    if (fim && estadoCorte.contadorExpansoesCL <= 0) return;
    estadoCorte.padraoCorteAnterior = ausente;
    if (estadoCorte.contadorExpansoesCL <= 0) {
        // The first tool: a tool refused by its own statement opens nothing.
        estadoCorte.contadorExpansoesCL = 0;
        executarComandoCL(argumentos);
        if (estadoErroTecnologia.erroTecnologia != 0) return;
        ++estadoCorte.contadorCiclosCL;
        ++estadoCorte.contadorExpansoesCL;
        preparar(argumentos, aberturaCiclo(estadoCorte.contadorCiclosCL));
        // The machine texts kept before the first cycle follow its opening.
        const auto& guardadas = estadoCorte.instrucoesGuardadasRE;
        const size_t n = guardadas.size() - 1;
        if (n >= 2 && !guardadas[n - 1].texto.empty()) {
            executarComandoCL(argumentos);
            for (size_t k = 1; k < n; ++k) {
                preparar(argumentos, guardadas[k].argumentos, guardadas[k].texto);
                if (k + 1 < n) executarComandoCL(argumentos);
            }
        }
        estadoCorte.movimentoNoCicloCL = 0;
        return;
    }
    // The statement as it came (a tool or the end), to run again after the
    // open cycle is closed and called.
    const ArgumentosCL instrucao = argumentos;
    const std::string texto = interpretador.comandoAtual;
    executar(fimDeCiclo());
    bool reexecutada = false;
    if (estadoCorte.movimentoNoCicloCL != 0) {
        executar(chamadaCiclo(estadoCorte.priFerramenta, estadoCorte.contadorCiclosCL, estadoCorte.padraoCorteAtual));
        if (!fim) {
            preparar(argumentos, instrucao, texto);
            executarComandoCL(argumentos);
            ++estadoCorte.contadorCiclosCL;
            reexecutada = true;
        }
    } else if (!fim) {
        preparar(argumentos, instrucao, texto);
        executarComandoCL(argumentos);
        reexecutada = true;
    }
    if (reexecutada) preparar(argumentos, aberturaCiclo(estadoCorte.contadorCiclosCL));
    else preparar(argumentos, instrucao, texto);
    estadoCorte.movimentoNoCicloCL = 0;
}

void expandirComandoMarcacao(ArgumentosCL& argumentos) {
    std::string texto = interpretador.comandoAtual;
    const double guardado = estadoCorte.padraoCorteAtual;
    const std::string fa = obterPalavraTecnologia(kwt::FA);
    int32_t indice = 0;
    for (int32_t i = 2; i <= argumentos.num && indice == 0; ++i)
        if (argumentos.nomes[static_cast<size_t>(i)] == fa) indice = i;
    if (indice == 0) return;
    estadoCorte.padraoCorteAtual = argumentos.valores[static_cast<size_t>(indice)];
    // The argument leaves the table; the statement's text, which the log
    // quotes, loses it by its place in the statement, so that any spacing
    // around it serves.
    removerArgumentoTecnologia(argumentos, indice);
    std::vector<std::string> partes = separarArgumentos(texto);
    if (static_cast<size_t>(indice - 1) < partes.size()) {
        partes.erase(partes.begin() + (indice - 1));
        texto.clear();
        for (size_t k = 0; k < partes.size(); ++k) texto += (k ? "," : "") + partes[k];
    }
    if (estadoCorte.padraoCorteAtual == 0 || estadoCorte.padraoCorteAtual == ausente) {
        estadoCorte.padraoCorteAtual = guardado;
    } else {
        bool encontrado = false;
        for (int32_t k = 1; k <= estadoCorte.numListaPDEF() && !encontrado; ++k)
            encontrado = estadoCorte.listaPDEF[static_cast<size_t>(k)].conjunto == estadoCorte.padraoCorteAtual;
        if (!encontrado) {
            estadoErroTecnologia.erroTecnologia = 1;
            estadoCorte.padraoCorteAtual = guardado;
        } else {
            if (estadoCorte.padraoCorteAnterior != ausente && estadoCorte.padraoCorteAnterior != estadoCorte.padraoCorteAtual && estadoCorte.contadorExpansoesCL > 0 &&
                estadoCorte.movimentoNoCicloCL != 0) {
                executar(fimDeCiclo());
                executar(chamadaCiclo(estadoCorte.priFerramenta, estadoCorte.contadorCiclosCL, estadoCorte.padraoCorteAnterior));
                estadoCorte.movimentoNoCicloCL = 0;
                ++estadoCorte.contadorCiclosCL;
                executar(aberturaCiclo(estadoCorte.contadorCiclosCL));
            }
            estadoCorte.padraoCorteAnterior = estadoCorte.padraoCorteAtual;
        }
    }
    interpretador.comandoAtual = texto;
}

void executarComandoProcesso(ArgumentosCL& argumentos) {
    estadoCorte.grupoPalavrasCL = kwt::grupoOrigem;
    const double primeiro = argumentos.num >= 1 ? argumentos.valores[1] : ausente;
    if (std::round(std::fabs(primeiro)) > 999998) {
        mostrarErroTecnologia(1, linhaCorrente.linhaAtual.texto, argumentos.num >= 1 ? argumentos.textos[1] : "");
        estadoCorte.processoEmExecucao = false;
        return;
    }
    for (int32_t i = 2; i <= argumentos.num; ++i) {
        localizarPalavraCL(argumentos, i);
        if (estadoCorte.codigoPalavraCL == 0) {
            mostrarErroTecnologia(1, linhaCorrente.linhaAtual.texto, argumentos.textos[static_cast<size_t>(i)]);
            estadoCorte.processoEmExecucao = false;
            return;
        }
    }
    if (estadoErroTecnologia.erroTecnologia == 0) {
        estadoCorte.processoEmExecucao = true;
        // The origin statement runs as a cutting statement of its own. It was
        // read once, when it was kept; its point expressions ("PR(0,0)") are
        // read now, so that their points are made under the drawing origin in
        // force when the process runs, which is what putting the cut origin
        // back means.
        const InstrucaoComExpressoesCL origem =
            estadoCorte.origemCorteGuardada ? estadoCorte.instrucaoOrigemCorte : origemCorteNaOrigem();
        interpretador.comandoAtual = origem.texto;
        if (!lerInstrucaoComExpressoes(origem, argumentos)) {
            // The expression's own message was given; the origin stays as it was.
            estadoErroTecnologia.erroTecnologia = 1;
        } else {
            executarComandoCL(argumentos);
            resultadoDaInstrucao();
        }
    }
    estadoCorte.processoEmExecucao = false;
}

CodigoMensagem executarTecnologia(LinhaPrograma& linha) {
    // A barred statement is not executed.
    if (interpretador.instrucaoBarrada) return 0;
    ArgumentosCL argumentos = analisarLinhaTecnologia(linha.texto);
    return executarInstrucaoTecnologia(linha, argumentos);
}

CodigoMensagem executarInstrucaoTecnologia(LinhaPrograma& linha, ArgumentosCL& argumentos) {
    if (interpretador.instrucaoBarrada) return 0;
    interpretador.comandoAtual = linha.texto;
    if (argumentos.num < 1) return 0;
    const std::string primeira = argumentos.nomes[1];
    const std::string& fimPrograma = palavraChave(kw::FIM);
    if (!fimPrograma.empty() && primeira == fimPrograma) {
        // The end statement ends the program; it comes back only inside a
        // macro file (where it does nothing) or when the last cycle could not
        // be closed. Lines stored earlier in the same typed line (the entry
        // statements of a cut before it) reach the program file first.
        if (servicosJanelas::gravarLinhasPendentes) servicosJanelas::gravarLinhasPendentes();
        finalizarProgramaTecnologia(argumentos);
        if (interpretador.executandoSubprograma) return 0;
        return resultadoDaInstrucao();
    }
    // A post-processor of the POS folder on the finished CL files.
    if (primeira == obterPalavraTecnologia(kwt::EXECPOS)) {
        if (estadoCorte.saidaCLAberta && !encerrarSaidaCL()) return 1;
        const std::string nome = argumentos.num >= 2 ? argumentos.textos[2] : std::string();
        return executarPosProcessador(nome + ".exe") ? 0 : 1;
    }
    // A line of no cutting word: the process statement.
    if (primeira.empty()) {
        executarComandoProcesso(argumentos);
        return estadoErroTecnologia.erroTecnologia != 0 ? 1 : 0;
    }
    // A catalogued profile: its shape built at the origin.
    if (primeira == obterPalavraTecnologia(kwt::CPF)) return gerarGeometriaPerfilCatalogado(argumentos);
    if (primeira == palavraChave(kw::ISOPF)) return instrucaoNaoDisponivel(linha);
    if (ehInstrucaoCorte(primeira)) {
        // The cut's own number as written: one no table holds is refused,
        // never taken as the number it would round to.
        if (const double numero = argumentos.valores[1]; numero != ausente && !(std::fabs(numero) <= limiteElementos)) {
            reportarErro(CodigoMensagem{2}, linha.texto, argumentos.textos[1], "", true);
            return 1;
        }
        const int32_t r = executarInstrucaoCorte(linha, argumentos);
        if (r >= 0) return r;
    }
    if (primeira != obterPalavraTecnologia(kwt::DPF) && temArgumento(argumentos, obterPalavraTecnologia(kwt::FA))) {
        expandirComandoMarcacao(argumentos);
        if (estadoErroTecnologia.erroTecnologia != 0) {
            mostrarErroTecnologia(29, linhaCorrente.linhaAtual.texto, "");
            return 1;
        }
    }
    if (argumentos.nomes[1] == obterPalavraTecnologia(kwt::FERR)) {
        expandirComandoCorte(argumentos);
        if (estadoErroTecnologia.erroTecnologia != 0) return 1;
    }
    executarComandoCL(argumentos);
    return resultadoDaInstrucao();
}

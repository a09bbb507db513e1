// The MACRO statement.
#include "language/macro.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "language/controle.h"
#include "language/carga_programa.h"
#include "language/exec.h"
#include "language/interpretador.h"
#include "language/linha.h"
#include "vocabulary/palavras_chave.h"
#include "platform/arquivos.h"
#include "platform/texto_rico.h"
#include "model/documento.h"
#include "texts/erros.h"
#include "texts/ini_sistema.h"
#include "texts/listas.h"
#include "texts/texto.h"
#include "texts/codigo_mensagem.h"

namespace {

constexpr CodigoMensagem erroSintaxe{113};
constexpr CodigoMensagem mensagemMacroInexistente{900};
constexpr CodigoMensagem mensagemRecursao{910};

// The upper-cased paths of the macro files in progress, outermost first: a
// macro that calls itself, directly or through others, would nest without
// end until the program crashed.
std::vector<std::string> macrosEmCurso;

class MacroEmCurso {
public:
    explicit MacroEmCurso(const std::string& nome) {
        macrosEmCurso.push_back(nome);
        ++profundidadeChamadas;
    }
    MacroEmCurso(const MacroEmCurso&) = delete;
    MacroEmCurso& operator=(const MacroEmCurso&) = delete;
    ~MacroEmCurso() {
        macrosEmCurso.pop_back();
        --profundidadeChamadas;
    }
};

// The interpreter state a macro body may change and its caller relies on,
// kept on entry and given back on every way out, so nested macros restore
// their callers in order: the caller's own flag (an inner macro must not
// clear the outer's), the current line, the block stack with the skip count,
// the line store, the line record the interpreter stores after the statement
// (the body's lines replace it), and the state of an EXEC sub-program that
// called the macro: the macro's lines are a program of their own, neither
// renumbered nor read by the sub-program's reader (a loop in the body would
// otherwise send that reader back instead of repeating the macro's lines).
class EstadoChamador {
public:
    EstadoChamador()
        : subprograma_(interpretador.executandoSubprograma),
          linha_(interpretador.numeroLinhaAtual),
          pilha_(pilhaBlocos),
          profundidade_(profundidadeBlocos),
          salto_(profundidadeSaltoSE),
          programa_(std::move(documentoAtual.programa)),
          emExecucao_(interpretador.linhaEmExecucao),
          exec_(interpretador.executandoEXEC) {
        documentoAtual.programa = Programa{};
        interpretador.executandoEXEC = {false, false};
    }
    EstadoChamador(const EstadoChamador&) = delete;
    EstadoChamador& operator=(const EstadoChamador&) = delete;
    ~EstadoChamador() {
        interpretador.executandoSubprograma = subprograma_;
        documentoAtual.programa = std::move(programa_);
        interpretador.numeroLinhaAtual = linha_;
        pilhaBlocos = std::move(pilha_);
        profundidadeBlocos = profundidade_;
        profundidadeSaltoSE = salto_;
        interpretador.linhaEmExecucao = std::move(emExecucao_);
        interpretador.executandoEXEC = exec_;
    }

private:
    bool subprograma_;
    int32_t linha_;
    std::vector<BlocoControle> pilha_;
    int32_t profundidade_;
    int32_t salto_;
    Programa programa_;
    LinhaPrograma emExecucao_;
    std::array<bool, 2> exec_;
};

struct Substituicao {
    std::string nome;
    std::string selecao;
};

bool ehMarcador(const std::string& nome) {
    for (kw::Celula c : {kw::P_M, kw::PF_M, kw::CNJ_M, kw::P_CNJ_M}) {
        const std::string& chave = palavraChave(c);
        if (!chave.empty() && nome == chave) return true;
    }
    return false;
}

// Assigns the numeric parameters and collects the placeholders; false when a
// part is malformed (the other parts are still assigned).
bool lerParametros(const std::vector<std::string>& partes, int32_t ultima, std::vector<Substituicao>& substituicoes) {
    bool valido = true;
    for (int32_t i = 2; i <= ultima && i < static_cast<int32_t>(partes.size()); ++i) {
        std::string parte = partes[static_cast<size_t>(i)];
        if (aparar(parte).empty()) continue;  // a trailing comma
        const size_t chave = parte.find('{');
        const size_t fimNome = chave != std::string::npos ? chave : parte.find('(');
        // A part with neither has no value to give.
        if (fimNome == std::string::npos) {
            valido = false;
            continue;
        }
        const std::string nome = parte.substr(0, fimNome);
        if (!ehMarcador(nome)) {
            removerEspacos(parte);
            const size_t fim = parte.find_first_of("{(");
            std::string linha = "[" + parte.substr(0, fim) + "]," + parte.substr(fim);
            executarLinha(linha, ModoLinha::executar);  // a failed assignment has been reported; the statement goes on
            continue;
        }
        const size_t fecha = parte.find('}', chave == std::string::npos ? 0 : chave);
        if (chave == std::string::npos || fecha == std::string::npos || fecha < chave + 3) {
            valido = false;
            continue;
        }
        substituicoes.push_back({nome, parte.substr(chave + 1, fecha - chave - 1)});
    }
    return valido;
}

// Replaces the placeholders of one body line. An occurrence at the start of
// the line is left, and so is the rest of that placeholder's occurrences in
// it; the search goes on after each inserted selection, so a selection that
// holds its own placeholder's name is not replaced again.
void substituirMarcadores(std::string& t, const std::vector<Substituicao>& substituicoes) {
    for (const Substituicao& s : substituicoes) {
        size_t p = t.find(s.nome);
        if (p == 0) continue;
        while (p != std::string::npos) {
            t.replace(p, s.nome.size(), s.selecao);
            p = t.find(s.nome, p + s.selecao.size());
        }
    }
}

bool ehMarcaDeCorpo(const std::string& t) { return !t.empty() && t[0] == '>'; }

// Marks the body and replaces the placeholders in the loaded lines.
void prepararCorpo(Programa& programa, const std::vector<Substituicao>& substituicoes) {
    bool corpo = false;
    for (int32_t i = 1; i <= programa.ultimaLinha; ++i) {
        const auto n = static_cast<size_t>(i);
        std::string t = programa.linhas[n].texto;
        const std::string aparada = aparar(t);
        if (aparada.rfind('\'', 0) == 0 && aparada.find("Pentavo") != std::string::npos) {
            t = ">";
            programa.definirTexto(n, t);
        }
        removerEspacos(t);
        if (ehMarcaDeCorpo(t)) {
            corpo = true;
        } else if (corpo) {
            substituirMarcadores(t, substituicoes);
            programa.definirTexto(n, t);
        }
    }
}

// Executes the body lines; 0, or the code of the line that failed.
CodigoMensagem executarCorpo() {
    bool corpo = false;
    for (int32_t i = 1; i <= documentoAtual.programa.ultimaLinha; ++i) {
        // A body line may change the store: never read past it.
        const Programa& programa = documentoAtual.programa;
        if (i >= static_cast<int32_t>(programa.linhas.size())) break;
        interpretador.numeroLinhaAtual = i;
        std::string t = programa.linhas[static_cast<size_t>(i)].texto;
        removerEspacos(t);
        if (ehMarcaDeCorpo(t)) {
            corpo = true;
            continue;
        }
        if (!corpo) continue;
        const CodigoMensagem resultado = executarLinha(t, ModoLinha::executar);
        // A reported error stops the body; so does a line that failed without
        // one (a confirmed stop key records number 1 only).
        if (estadoErroTecnologia.erroTecnologia != 0) return estadoErroTecnologia.erroTecnologia;
        if (resultado != 0) return resultado;
    }
    return 0;
}

}  // namespace

CodigoMensagem executarProgramaExterno(LinhaPrograma& linha) {
    std::vector<std::string> partes;
    std::string separadores;
    const int32_t ultima = separarPartesLinha(linha.texto, partes, separadores);

    std::vector<Substituicao> substituicoes;
    if (!lerParametros(partes, ultima, substituicoes)) {
        reportarErro(erroSintaxe, linha.texto, "", "", true);
        return erroSintaxe;
    }

    const std::string nomeArquivo = partes.size() > 1 ? aparar(partes[1]) : std::string();
    const std::string arquivo = plataforma::juntarCaminho(diretoriosSistema[6], nomeArquivo);
    if (nomeArquivo.empty() || !plataforma::existeArquivo(arquivo)) {
        reportarErro(mensagemMacroInexistente, linha.texto, arquivo, "", true);
        return mensagemMacroInexistente;
    }

    const std::string nomeMaiusculo = maiusculas(arquivo);
    for (const std::string& emCurso : macrosEmCurso) {
        if (emCurso == nomeMaiusculo) {
            reportarErro(mensagemRecursao, linha.texto, arquivo, "", true);
            return mensagemRecursao;
        }
    }
    if (!admitirChamadaAninhada(linha.texto, arquivo)) return mensagemProfundidadeChamadas;
    MacroEmCurso emCurso(nomeMaiusculo);

    EstadoChamador chamador;
    interpretador.executandoSubprograma = true;
    // The file is read through a box of its own: no window's text changes.
    plataforma::TextoRico leitor;
    if (carregarPrograma(arquivo, documentoAtual.programa, leitor) != 0) {
        // A file that exists but cannot be read is not run as if it were empty.
        reportarErro(mensagemMacroInexistente, linha.texto, arquivo, "", true);
        return mensagemMacroInexistente;
    }
    prepararCorpo(documentoAtual.programa, substituicoes);
    return executarCorpo();
}

ParametroMacro lerParametroMacro(const std::string& linhaDada, const std::string& nomeArquivo) {
    // Without a comment the line is read as if one began in column 70.
    constexpr size_t colunasLidas = 69;
    constexpr CodigoMensagem mensagemVariaveis{128};
    ParametroMacro p;
    std::string linha = aparar(linhaDada);
    const size_t comentario = posicaoComentario(linha);
    if (comentario == std::string::npos) {
        linha = linha.substr(0, colunasLidas);
        p.dica = obterMensagemCorte(mensagemVariaveis) + " '" + nomeArquivo + "'";
    } else {
        p.dica = aparar(linha.substr(comentario + 1));
        linha.erase(comentario);
    }
    // The "=" counts only before the comment: a hint may hold one.
    const size_t igual = linha.find('=');
    std::string nome = aparar(linha.substr(0, igual));
    const bool obrigatorio = !nome.empty() && nome[0] == '#';
    if (obrigatorio) nome = aparar(nome.substr(1));
    p.nome = nome;
    if (igual != std::string::npos) p.padrao = aparar(linha.substr(igual + 1));
    else p.padrao = obrigatorio ? "" : "0";
    p.tipo = obrigatorio ? "1F" : " F";
    static const std::array<std::pair<kw::Celula, const char*>, 4> marcadores = {
        {{kw::P_M, "1p"}, {kw::PF_M, "1S"}, {kw::CNJ_M, "1C"}, {kw::P_CNJ_M, "1E"}}};
    for (const auto& [celula, tipo] : marcadores) {
        const std::string& marcador = palavraChave(celula);
        if (!marcador.empty() && nome == marcador) {
            p.tipo = tipo;
            p.padrao.clear();
        }
    }
    return p;
}

CabecalhoMacro lerCabecalhoMacro(const std::string& texto, const std::string& nomeArquivo) {
    CabecalhoMacro cabecalho;
    bool primeira = true;
    size_t inicio = 0;
    while (inicio <= texto.size()) {
        const plataforma::FimDeLinha fim = plataforma::localizarFimDeLinha(texto, inicio);
        std::string linha = texto.substr(inicio, fim.fim - inicio);
        inicio = fim.proxima == std::string::npos ? texto.size() + 1 : fim.proxima;
        linha = aparar(linha);
        if (linha.empty()) continue;
        if (linha[0] == '>') {
            cabecalho.temMarcador = true;
            break;
        }
        if (primeira) {
            cabecalho.titulo = linha;
            primeira = false;
            continue;
        }
        if (linha[0] == '\'') continue;
        cabecalho.parametros.push_back(lerParametroMacro(linha, nomeArquivo));
    }
    if (!cabecalho.temMarcador) cabecalho.parametros.clear();
    return cabecalho;
}

// The post-processor call: one of the programs of the POS folder, named or
// chosen, started by its absolute path with no arguments and waited for.
#include "statements/output/fim_cl.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/arquivos.h"
#include "platform/processos.h"
#include "statements/technology/arquivos_trabalho.h"
#include "statements/technology/estado_cl.h"
#include "texts/erros.h"
#include "texts/ini_sistema.h"
#include "texts/texto.h"
#include "texts/codigo_mensagem.h"

namespace {

constexpr CodigoMensagem mensagemNaoDisponivel{37};
constexpr CodigoMensagem mensagemArquivoInexistente{744};
constexpr CodigoMensagem mensagemNaoIniciado{744, 1};
constexpr CodigoMensagem mensagemFimComErro{744, 2};
constexpr const char* extensaoPrograma = ".EXE";

struct ProgramaPos {
    std::string nome;     // the file name as the folder holds it
    std::string caminho;  // native absolute path
};

// The post-processors of the POS folder: its files whose extension is ".EXE"
// in any case, by name.
std::vector<ProgramaPos> listarPosProcessadores() {
    std::vector<ProgramaPos> lista;
    std::error_code erro;
    const std::filesystem::path pasta = plataforma::caminhoNativo(diretoriosSistema[9]);
    for (const auto& entrada : std::filesystem::directory_iterator(pasta, erro)) {
        const std::string nome = entrada.path().filename().string();
        if (!entrada.is_regular_file(erro) || nome.size() <= 4) continue;
        if (maiusculas(nome.substr(nome.size() - 4)) != extensaoPrograma) continue;
        lista.push_back({nome, std::filesystem::absolute(entrada.path(), erro).string()});
    }
    std::sort(lista.begin(), lista.end(), [](const ProgramaPos& a, const ProgramaPos& b) { return a.nome < b.nome; });
    return lista;
}

std::string rotuloDoPrograma(const ProgramaPos& p) { return maiusculas(p.nome.substr(0, p.nome.size() - 4)); }

}  // namespace

std::vector<std::string> nomesPosProcessadores() {
    std::vector<std::string> nomes;
    for (const ProgramaPos& p : listarPosProcessadores()) nomes.push_back(rotuloDoPrograma(p));
    return nomes;
}

bool executarPosProcessador(const std::string& nome) {
    const std::string pastaPos = diretoriosSistema[9];
    // Only a plain file name of the POS folder: a name with a folder in it
    // never reaches a program elsewhere.
    const bool nomeSimples = nome.find_first_of("\\/") == std::string::npos && nome != "." && nome != "..";
    const std::string procurado = plataforma::juntarCaminho(pastaPos, nome.empty() ? "*.exe" : nome);
    std::vector<ProgramaPos> lista = listarPosProcessadores();
    if (!nome.empty() && (!nomeSimples || !plataforma::existeArquivo(procurado))) {
        reportarErro(mensagemArquivoInexistente, procurado, "", "", true);
        return false;
    }
    if (nome.empty() && lista.empty()) {
        reportarErro(mensagemArquivoInexistente, procurado, "", "", true);
        estadoCorte.comandoPosProcessadorHabilitado = false;
        return false;
    }
    const ProgramaPos* escolhido = nullptr;
    if (!nome.empty()) {
        for (const ProgramaPos& p : lista)
            if (maiusculas(p.nome) == maiusculas(nome)) {
                escolhido = &p;
                break;
            }
        if (!escolhido) {
            reportarErro(mensagemArquivoInexistente, procurado, "", "", true);
            return false;
        }
    } else {
        if (!servicosSaidaNC::escolherPosProcessador) {
            reportarErro(mensagemNaoDisponivel, "", "", "", true);
            return false;
        }
        std::vector<std::string> rotulos;
        for (const ProgramaPos& p : lista) rotulos.push_back(rotuloDoPrograma(p));
        const int32_t escolha = servicosSaidaNC::escolherPosProcessador(rotulos);
        // Nothing chosen starts nothing, and is no failure.
        if (escolha < 1 || escolha > static_cast<int32_t>(lista.size())) return true;
        escolhido = &lista[static_cast<size_t>(escolha - 1)];
    }
    // The post-processor reads the work files by path: every record held in
    // memory goes to the disk before it starts, and a failure starts nothing.
    if (!descarregarOuAvisar()) return false;
    int32_t identificador = 0;
    std::string motivo;
    if (!plataforma::iniciarProcesso(escolhido->caminho, {}, identificador, motivo)) {
        reportarErro(mensagemNaoIniciado, escolhido->caminho, motivo, "", true);
        return false;
    }
    const int32_t status = servicosSaidaNC::aguardarPrograma ? servicosSaidaNC::aguardarPrograma(identificador)
                                                               : plataforma::aguardarFimProcesso(identificador);
    if (status == 0) return true;
    reportarErro(mensagemFimComErro, escolhido->caminho, std::to_string(status), "", true);
    return false;
}

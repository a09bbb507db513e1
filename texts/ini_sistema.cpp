// The system INI file and the folder table.
#include "texts/ini_sistema.h"

#include "platform/encerramento.h"
#include "platform/arquivos.h"
#include "platform/interacao.h"
#include "texts/erros.h"
#include "texts/texto.h"

std::string unidadeDisco;
int32_t idioma = 0;

const char* localDoIdioma(int32_t lingua) {
    switch (lingua) {
        case 0: return "pt_BR";
        case 1: return "it_IT";
        case 3: return "es_ES";
        default: return "en_US";
    }
}
std::array<std::string, 10> diretoriosSistema;
std::string arquivoConfiguracao;
std::string diretorioPROG;
std::string diretorioDXF;
std::string diretorioEXEC;
std::string diretorioBMP;
std::string diretorioISO;
std::string arquivoLog;
std::string programaNesting;
std::string programaConversorDWG;

namespace {
[[noreturn]] void falhaFatal(const std::string& texto) {
    plataforma::interacao().mensagem(texto, plataforma::Icone::critico, tituloSistema);
    plataforma::encerrarPrograma(1);
}
}  // namespace

void lerIniSistema() {
    const std::string caminho = obterDiretorioWindows() + nomeIniSistema;
    std::string conteudo;
    if (!plataforma::existeArquivo(caminho) || !plataforma::lerArquivoTexto(caminho, conteudo))
        falhaFatal(caminho + "\r" + "not found");

    int flags = 0;
    programaConversorDWG.clear();
    for (std::string linha : plataforma::separarLinhas(conteudo)) {
        const size_t igual = linha.find('=');
        if (igual == std::string::npos) continue;
        const std::string chave = maiusculas(aparar(linha.substr(0, igual)));
        const size_t pontoVirgula = linha.find(';');
        if (pontoVirgula != std::string::npos) linha.erase(pontoVirgula);
        const std::string valor = igual < linha.size() ? aparar(linha.substr(igual + 1)) : std::string();
        // The DWG converter is a program the user installs: named here by
        // its absolute path, optional.
        if (chave == "DWGCONVERTER") {
            programaConversorDWG = valor;
            continue;
        }
        int bit = 0;
        if (chave == "DRIVE") bit = 1;
        else if (chave == "LANGUAGE") bit = 2;
        else if (chave == "ORVANE") bit = 4;
        if (bit == 0) continue;
        if (flags & bit) {
            flags = 128;  // a repeated key: no later line can make this valid
            continue;
        }
        flags |= bit;
        if (bit == 1) unidadeDisco = valor;
        else if (bit == 2) idioma = static_cast<int32_t>(arredondarParaPar(lerNumeroInicial(valor)));
        // A Windows-style install folder (C:\ORVANE) is taken in its native form.
        else diretoriosSistema[0] = plataforma::caminhoNativo(unidadeDisco + valor);
    }
    if (flags != 7) falhaFatal("INVALID " + caminho);

    const std::string& instalacao = diretoriosSistema[0];
    if (!existeDiretorioSistema(instalacao)) falhaFatal(instalacao + "\r" + "directory not found");

    using plataforma::juntarCaminho;
    const std::string edicao = juntarCaminho(instalacao, nomeEdicao);
    diretoriosSistema[1] = juntarCaminho(edicao, "PROG");
    diretoriosSistema[2] = juntarCaminho(edicao, "TEMP");
    diretoriosSistema[3] = juntarCaminho(edicao, "CLF");
    diretoriosSistema[4] = juntarCaminho(edicao, "ISO");
    diretoriosSistema[5] = juntarCaminho(edicao, "DB");
    diretoriosSistema[6] = juntarCaminho(edicao, "MACRO");
    diretoriosSistema[7] = juntarCaminho(instalacao, "HELP");
    diretoriosSistema[8] = juntarCaminho(edicao, "HELP");
    diretoriosSistema[9] = juntarCaminho(edicao, "POS");
    programaNesting = juntarCaminho(edicao, "Koskar.exe");

    // The edition folder itself is not created: the installer makes it. When
    // it is missing, its sub-folders cannot be made and the program cannot
    // work, so it ends as orderly as for the other failures here.
    for (int i = 1; i <= 8; ++i) {
        if (!existeDiretorioSistema(diretoriosSistema[i]) &&
            !plataforma::criarPasta(diretoriosSistema[i]))
            falhaFatal(diretoriosSistema[i] + "\r" + "directory cannot be created");
    }
    // The drawings' folder the system names is made too, so that the file
    // dialogs never propose a folder that is not there; without it they start
    // in the install folder.
    if (!existeDiretorioSistema(pastaDesenhos())) plataforma::criarPasta(pastaDesenhos());

    arquivoConfiguracao = juntarCaminho(edicao, std::string(nomeEdicao) + ".ini");
    definirPastasPadrao();
    arquivoLog = juntarCaminho(diretoriosSistema[2], std::string(nomeEdicao) + ".log");
}

void definirPastasPadrao() {
    diretorioPROG = diretoriosSistema[1];
    diretorioDXF = existeDiretorioSistema(pastaDesenhos()) ? pastaDesenhos() : diretoriosSistema[0];
    diretorioEXEC = diretoriosSistema[6];
    diretorioBMP = diretoriosSistema[2];
    diretorioISO = diretoriosSistema[3];
}

std::string pastaDesenhos() { return plataforma::juntarCaminho(diretoriosSistema[0], "cad"); }

std::string obterDiretorioWindows() { return plataforma::diretorioWindows(); }

bool existeDiretorioSistema(const std::string& caminho) {
    std::string s = caminho;
    if (s.size() > 1 && (s.back() == '\\' || s.back() == '/')) s.pop_back();
    if (!s.empty() && s.back() == ':') return true;
    return plataforma::existePasta(s);
}

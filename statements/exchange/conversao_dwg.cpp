// DWG conversion: the converter started by absolute path with an argument
// vector, and its wait bounded by the process's end and a time limit.
#include "statements/exchange/conversao_dwg.h"

#include <filesystem>
#include <optional>
#include <vector>

#include "platform/arquivos.h"
#include "platform/interacao.h"
#include "platform/processos.h"
#include "texts/erros.h"
#include "texts/ini_sistema.h"
#include "texts/codigo_mensagem.h"

namespace {

constexpr CodigoMensagem mensagemConversorAusente{150};
constexpr CodigoMensagem mensagemSemConversor{150, 1};
constexpr CodigoMensagem mensagemSemArquivo{150, 2};
constexpr CodigoMensagem mensagemTempoEsgotado{150, 3};

struct Marca {
    std::filesystem::file_time_type hora;
    uintmax_t tamanho;
};

std::optional<Marca> marcaDoArquivo(const std::string& caminho) {
    std::error_code erro;
    if (!std::filesystem::is_regular_file(caminho, erro)) return std::nullopt;
    const auto hora = std::filesystem::last_write_time(caminho, erro);
    if (erro) return std::nullopt;
    const auto tamanho = std::filesystem::file_size(caminho, erro);
    if (erro) return std::nullopt;
    return Marca{hora, tamanho};
}

}  // namespace

bool converterDWG(std::string& arquivo, int32_t limiteMs, const std::function<void(bool esperando)>& avisarEspera) {
    if (!arquivo.empty() && arquivo.front() == '"') arquivo.erase(0, 1);
    if (const size_t aspa = arquivo.find('"'); aspa != std::string::npos && aspa + 1 == arquivo.size())
        arquivo.pop_back();
    const size_t ponto = plataforma::posicaoExtensao(arquivo);
    const std::string saida = ponto == std::string::npos ? arquivo : arquivo.substr(0, ponto) + ".DXF";

    if (programaConversorDWG.empty()) {
        reportarErro(mensagemSemConversor, arquivo, "", "", true);
        return false;
    }
    if (!plataforma::existeArquivo(plataforma::caminhoNativo(programaConversorDWG))) {
        reportarErro(mensagemConversorAusente, programaConversorDWG, "", "", true);
        return false;
    }
    // A DXF file left by an earlier conversion does not count as this one's.
    const auto antes = marcaDoArquivo(plataforma::caminhoNativo(saida));
    int32_t processo = 0;
    std::string motivo;
    // The wait is shown from before the start to its end, however it ends.
    struct Espera {
        const std::function<void(bool)>& avisar;
        explicit Espera(const std::function<void(bool)>& a) : avisar(a) {
            plataforma::interacao().definirCursor(plataforma::Cursor::ocupado);
            if (avisar) avisar(true);
        }
        ~Espera() {
            if (avisar) avisar(false);
            plataforma::interacao().definirCursor(plataforma::Cursor::lapis);
        }
    };
    bool iniciado = false, esgotado = false, interrompido = false;
    {
        const Espera espera(avisarEspera);
        // The path reaches the converter as one argument, blanks and all.
        iniciado = plataforma::iniciarProcesso(programaConversorDWG, {plataforma::caminhoNativo(arquivo), "DXF"},
                                               processo, motivo);
        if (iniciado) plataforma::aguardarFimProcesso(processo, limiteMs, esgotado, interrompido);
    }
    if (!iniciado) {
        reportarErro(mensagemConversorAusente, programaConversorDWG, motivo, "", true);
        return false;
    }
    // Esc: the user knows why the import stops.
    if (interrompido) return false;
    if (esgotado) {
        reportarErro(mensagemTempoEsgotado, arquivo, "", "", true);
        return false;
    }
    // The converter has ended: its file is complete or will never be.
    const auto depois = marcaDoArquivo(plataforma::caminhoNativo(saida));
    const bool novo = depois && depois->tamanho > 0 &&
                      (!antes || antes->hora != depois->hora || antes->tamanho != depois->tamanho);
    if (!novo) {
        reportarErro(mensagemSemArquivo, arquivo, saida, "", true);
        return false;
    }
    arquivo = '"' + saida + '"';
    return true;
}

// The program text printed page by page with its header.
#include "windows/editor/impressao_programa.h"

#include <chrono>
#include <ctime>
#include <sys/stat.h>

#include "windows/editor/arquivos_sistema.h"
#include "windows/editor/editor_programa.h"
#include "platform/arquivos.h"
#include "platform/widgets/dialogos_comuns.h"
#include "texts/erros.h"
#include "texts/mensagens_editor.h"
#include "texts/texto.h"

namespace {

// Gives local time. strftime returns 0 when the result does not fit the 64 bytes; the caller then
// gets an empty string instead of an undefined buffer.
std::string formatarInstante(std::time_t t, const char* formato) {
    std::tm partes{};
    localtime_r(&t, &partes);
    char texto[64];
    return std::strftime(texto, sizeof texto, formato, &partes) ? texto : "";
}

// The file's last change in the system's general date format; "" when the
// file cannot be read (an untitled program still prints).
std::string modificacaoDoArquivo(const std::string& nome) {
    struct stat estado {};
    if (nome.empty() || ::stat(plataforma::caminhoNativo(nome).c_str(), &estado) != 0) return "";
    return formatarInstante(estado.st_mtime, "%x %X");
}

}  // namespace

bool imprimirTextoPrograma(plataforma::Impressora& imp, const std::string& texto, const CabecalhoImpressao& cab) {
    const double h = imp.alturaTexto("X");
    const double m = imp.larguraTexto("0000");
    // Written as a negation so that a NaN height is refused along with zero and negative ones,
    // before h divides the page height.
    if (!(h > 0)) return false;
    // Rows are counted in text heights: a page exactly 60 rows high gives 60 - 5 = 55, so the text
    // takes rows 6 to 55, 50 to a page.
    const long ultimaLinha = arredondarParaPar(imp.alturaPagina() / h) - 5;
    // A page without a single text row would print nothing but headers.
    if (ultimaLinha < 6) return false;
    int pagina = 1;
    // Reads `pagina` by reference, so the number must be raised before the call. Later pages leave
    // rows 3 and 4 blank, as the text starts at row 6 on each page.
    auto cabecalho = [&] {
        imp.imprimirTexto(m, h, obterMensagemEditor(8));
        const std::string rotulo = obterMensagemEditor(9) + std::to_string(pagina);
        imp.imprimirTexto(imp.larguraPagina() - imp.larguraTexto(rotulo) - m, h, rotulo);
        imp.imprimirTexto(m, 2 * h, obterMensagemEditor(31) + ": " + cab.nomePrograma);
        if (pagina != 1) return;
        imp.imprimirTexto(m, 3 * h, obterMensagemEditor(11) + cab.data + obterMensagemEditor(12) + cab.hora);
        imp.imprimirTexto(m, 4 * h, obterMensagemEditor(13) + cab.modificacao);
    };
    cabecalho();
    long linha = 6;
    // A final LF adds no row: `inicio` then equals the size and the loop ends.
    for (size_t inicio = 0; inicio < texto.size();) {
        size_t fim = texto.find('\n', inicio);
        if (fim == std::string::npos) fim = texto.size();
        std::string l = texto.substr(inicio, fim - inicio);
        inicio = fim + 1;
        if (!l.empty() && l.back() == '\r') l.pop_back();
        if (l.empty()) continue;
        // The form feed jumps to the last row, so that the increment below passes the limit and
        // turns the page.
        if (l[0] == '\f') linha = ultimaLinha;
        else imp.imprimirTexto(m, static_cast<double>(linha) * h, l);
        if (++linha > ultimaLinha) {
            imp.novaPagina();
            ++pagina;
            cabecalho();
            linha = 6;
        }
    }
    return imp.terminar();
}

std::string nomeDocumentoImpressao() {
    const std::string& nome = arquivosSessao().nomePROG;
    const size_t barra = posicaoUltimaBarra(nome);
    return "Orvane: " + (barra == std::string::npos ? nome : nome.substr(barra + 1));
}

void imprimirProgramaDoEditor() {
    const std::string& nome = arquivosSessao().nomePROG;
    auto impressora = plataforma::escolherImpressora(nomeDocumentoImpressao());
    if (!impressora) return;
    // One reading of the clock serves both fields, so date and time cannot fall on two sides of
    // midnight.
    const std::time_t agora = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    const CabecalhoImpressao cab{nome, formatarInstante(agora, "%x"), formatarInstante(agora, "%X"),
                                 modificacaoDoArquivo(nome)};
    // The text comes from the editor but the modification time from the file, so unsaved edits
    // print under the file's older date.
    if (!imprimirTextoPrograma(*impressora, editorPrograma().rtb.texto(), cab)) reportarErro(1099, nome, "", "", true);
}

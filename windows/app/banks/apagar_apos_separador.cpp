// Deleting every nesting application or every cut of the program: the
// program is saved whole under a new name, then cut back at the separator.
#include "windows/app/banks/apagar_apos_separador.h"

#include <filesystem>
#include <string>

#include "model/documento.h"
#include "platform/arquivos.h"
#include "texts/listas.h"
#include "texts/texto.h"
#include "texts/marcas_mensagem.h"
#include "windows/app/main/anuncio_comando.h"
#include "windows/editor/arquivos_sistema.h"
#include "windows/editor/editor_programa.h"
#include "windows/editor/execucao_programa.h"
#include "windows/editor/texto_programa.h"
#include "statements/display/camadas_arvore.h"
#include "drawing/redesenho.h"

namespace {

// The first program line that begins with `separador` once trimmed; 0 when
// there is none.
int32_t linhaDoSeparador(const std::string& separador) {
    const Programa& programa = documentoAtual.programa;
    for (int32_t i = 1; i <= programa.ultimaLinha && static_cast<size_t>(i) < programa.linhas.size(); ++i)
        if (aparar(programa.linhas[static_cast<size_t>(i)].texto).compare(0, separador.size(), separador) == 0)
            return i;
    return 0;
}

bool mesmoArquivo(const std::string& a, const std::string& b) {
    std::error_code erro;
    const std::filesystem::path pa = plataforma::caminhoNativo(a), pb = plataforma::caminhoNativo(b);
    if (std::filesystem::equivalent(pa, pb, erro)) return true;
    return pa.lexically_normal() == pb.lexically_normal();
}

constexpr CodigoMensagem mensagemCopiaComCortes{3841}, mensagemCopiaComAplicacoes{3842};
constexpr CodigoMensagem mensagemCortesApagados{3843}, mensagemAplicacoesApagadas{3844};

std::string nomeSemPasta(const std::string& caminho) {
    const size_t barra = caminho.find_last_of("/\\");
    return barra == std::string::npos ? caminho : caminho.substr(barra + 1);
}

// Keeps lines 1 to n - 1 of the program in its file and runs it again. The
// save dialog says why it asks (a copy of the whole program first), and the
// status bar what was done.
bool cortarPrograma(int32_t n, SecaoApagada secao) {
    // A program that may not be written is never cut: its copy could be made
    // but the program itself would keep every line.
    if (recusarSomenteLeitura()) return false;
    ArquivosSessao& arquivos = arquivosSessao();
    EditorPrograma& editor = editorPrograma();
    const std::string nome = arquivos.nomePROG;
    const bool cortes = secao == SecaoApagada::cortes;
    arquivos.motivo = preencherMarcas(obterMensagemGeral(cortes ? mensagemCopiaComCortes : mensagemCopiaComAplicacoes),
                                      {nomeSemPasta(nome)});
    const bool copiado = editor.SalvarArquivo(ModoSalvar::pedirNome);
    arquivos.motivo.clear();
    if (!copiado) return false;
    const std::string copia = arquivos.nomePROG;
    // The copy must be another file: the program's own name would leave the
    // deleted lines nowhere.
    if (mesmoArquivo(arquivos.nomePROG, nome)) return false;
    const std::string completo = editor.rtb.codigoRtf();
    std::string texto;
    const Programa& programa = documentoAtual.programa;
    for (int32_t i = 1; i < n; ++i) texto += programa.linhas[static_cast<size_t>(i)].texto + "\r\n";
    editor.rtb.definirTexto(texto);
    documentoAtual.programa.ultimaLinha = n - 1;
    arquivos.nomePROG = nome;
    if (!editor.SalvarArquivo(ModoSalvar::salvar)) {
        // The program file keeps every line (the save said why): so does the
        // editor, and the copy holds them too.
        editor.rtb.definirCodigoRtf(completo);
        executarPrograma(-1, true);
        return false;
    }
    executarPrograma(0, true);
    anunciarNoStatus(preencherMarcas(
        obterMensagemGeral(cortes ? mensagemCortesApagados : mensagemAplicacoesApagadas), {nome, copia}));
    return true;
}

}  // namespace

bool apagarLinhasAposSeparador(SecaoApagada secao) {
    const int32_t n = linhaDoSeparador(secao == SecaoApagada::cortes ? "'===" : "'---");
    const bool apagadas = n > 0 && cortarPrograma(n, secao);
    if (secao == SecaoApagada::aplicacoes) {
        definirLayerAtual(0);
        redesenhar();
    }
    return apagadas;
}

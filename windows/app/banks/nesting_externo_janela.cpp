// Automatic nesting through the external nesting program: pick, dialog,
// exchange files, the program's run and the import of its placements.
#include "windows/app/banks/nesting_externo_janela.h"

#include <string>
#include <vector>

#include "language/linha.h"
#include "model/documento.h"
#include "platform/arquivos.h"
#include "platform/widgets/cursor.h"
#include "statements/nesting/nesting_externo.h"
#include "statements/technology/estado_cl.h"
#include "texts/codigo_mensagem.h"
#include "texts/erros.h"
#include "texts/ini_sistema.h"
#include "texts/nesting_externo.h"
#include "windows/app/banks/visualizador_banco.h"
#include "windows/app/main/ambiente.h"
#include "windows/app/main/selecao_lista.h"
#include "windows/editor/arquivos_sistema.h"
#include "drawing/redesenho.h"
#include "statements/display/visibilidade.h"
#include "drawing/zoom.h"

namespace {

constexpr CodigoMensagem mensagemPerfilInexistente{61};
constexpr CodigoMensagem mensagemErroAcesso{606};
constexpr CodigoMensagem mensagemErroCriacao{2202};
constexpr CodigoMensagem mensagemSemChapa{2208, 1};
// Points, profiles and sets.
constexpr int32_t mascaraEscolhaNesting = 49;

bool existePerfilMostrado() {
    const Documento& d = documentoAtual;
    for (const auto [n, p] : d.tabelaPerfis.faixa(1, d.maiorNumeroPerfil)) {
        if (p.elementosAtivos > 0 && p.layer == d.numeroLayerAtual && testarPerfilVisivel(p)) return true;
    }
    return false;
}

// The pointer shows the pencil while the nesting program has the sheet.
class CursorNesting {
public:
    CursorNesting() : anterior_(plataforma::cursorAtual()) { plataforma::definirCursor(plataforma::Cursor::lapis); }
    ~CursorNesting() { plataforma::definirCursor(anterior_); }
    CursorNesting(const CursorNesting&) = delete;
    CursorNesting& operator=(const CursorNesting&) = delete;

private:
    plataforma::Cursor anterior_;
};

}  // namespace

bool gravarDxfNesting(EstadoJanela& estado, const LinhaPrograma& escolha, const std::string& arquivo) {
    estadoNesting.meiaMargemNesting = 0;
    // The file is emptied before the dialog: a cancelled or failed export
    // never leaves the drawing of an earlier one for the program to read.
    if (!plataforma::gravarArquivoAtomico(arquivo, "")) {
        reportarErro(mensagemErroCriacao, arquivo, "", "", true);
        return false;
    }
    if (!editarParametrosAplicacao(estado, "NEST2")) return false;
    std::string texto;
    if (!montarDxfNesting(escolha, arquivosSessao().nomePROG, texto)) return false;
    if (!plataforma::gravarArquivoAtomico(arquivo, texto)) {
        reportarErro(mensagemErroCriacao, arquivo, "", "", true);
        return false;
    }
    return true;
}

void encaixarComProgramaNesting(EstadoJanela& estado) {
    if (!existePerfilMostrado()) {
        reportarErro(mensagemPerfilInexistente, "", "", "", true);
        return;
    }
    // The table's size and the placements are taken from the sheet.
    if (estadoCorte.chapaDefinida == 0 || estadoCorte.contornosChapa.size() < 2 ||
        estadoCorte.contornosChapa[1].elementosAtivos <= 0) {
        reportarErro(mensagemSemChapa, "", "", "", true);
        return;
    }
    std::string lista;
    capturarListaParaAgir(estado, mascaraEscolhaNesting, lista, ModoPrevia::nenhuma, mensagemNadaNaLista);
    if (lista.empty()) return;
    std::string pedido;
    for (char c : " CADIN," + lista)
        if (c != ' ' && c != '\t') pedido += c;
    LinhaPrograma escolha;
    escolha.texto = pedido;
    if (analisarLinha(escolha, true) != 0) return;
    if (!existeProgramaNesting()) {
        reportarErro(mensagemErroAcesso, programaNesting, "", "", true);
        return;
    }
    if (!criarPastasNesting()) return;
    const std::string resultado = arquivoResultadoNesting();
    if (plataforma::existeArquivo(resultado) && !plataforma::removerArquivo(resultado)) {
        // A result left by an earlier run must never pass for this one's.
        reportarErro(mensagemErroAcesso, resultado, "", "", true);
        return;
    }
    if (!gravarDxfNesting(estado, escolha, arquivoDxfNesting())) return;
    if (!gravarIniNesting()) return;
    {
        const CursorNesting cursor;
        int32_t processo = 0;
        if (iniciarProgramaExterno(programaNesting, {}, processo)) aguardarProcesso(processo);
    }
    enquadrarTudo();
    redesenhar();
    if (plataforma::existeArquivo(resultado)) {
        importarResultadoNesting(resultado);
        enquadrarTudo();
        redesenhar();
    }
}

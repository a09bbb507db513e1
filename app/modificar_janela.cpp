// The modify-geometry palette's commands: undo, redo, rerun, zoom scale,
// zero, mirror and delete compose one statement each and store it.
#include "app/modificar_janela.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "app/janela_tramela.h"
#include "app/selecao_janela.h"
#include "app/dialogo_parametros.h"
#include "editor/execucao_programa.h"
#include "editor/texto_programa.h"
#include "geometry/formatacao.h"
#include "geometry/instrucoes/entrada_pontos.h"
#include "language/expressoes.h"
#include "language/funcoes_formula.h"
#include "language/interpretador.h"
#include "language/linha.h"
#include "language/vocabulary/palavras_chave.h"
#include "model/documento.h"
#include "platform/caixas.h"
#include "texts/erros.h"
#include "texts/listas.h"
#include "texts/texto.h"
#include "view/redesenho.h"
#include "view/visibilidade.h"

namespace {

// Runs the command behind a palette key. The dispatcher at the end of the file picks the action by
// key. Zero, mirror and delete gather their input from a dialog or a selection, join it to a
// keyword as one line of text and hand that line to executarLinha with modoGravar. Undo, redo and
// rerun go straight to the editor's functions, and the scale is written to the window's state
// without a statement.
constexpr float mensagemNaoHabilitada = 37;
constexpr float erroPecaAplicada = 1900;
constexpr float mensagemCancelar = 97;
constexpr int32_t modoGravar = 1;
// Points, lines, circles, profiles and sets.
constexpr int32_t mascaraCancelaveis = 55;

// The tool's pick state is held while it runs and given back on every way out.
struct FerramentaEmCurso {
    // The destructor writes 0 rather than the value found on entry, so these objects must not be
    // nested. Copying is deleted because a copy's destructor would end the pick state while the
    // tool still runs.
    FerramentaEmCurso() { selecaoDeFerramenta = -1; }
    ~FerramentaEmCurso() { selecaoDeFerramenta = 0; }
    FerramentaEmCurso(const FerramentaEmCurso&) = delete;
    FerramentaEmCurso& operator=(const FerramentaEmCurso&) = delete;
};

// The applied part among the references, empty when there is none.
std::string pecaAplicadaNaLista(const std::string& lista) {
    std::vector<std::string> partes;
    std::string separadores;
    // `ultima` is used as the index of the last part, hence the inclusive test; the size check
    // guards the access as well.
    const int32_t ultima = separarPartesLinha(lista, partes, separadores);
    const std::string& pf = palavraChave(kw::ELEM_PF);
    const auto& perfis = documentoAtual.tabelaPerfis;
    for (int32_t i = 0; i <= ultima && i < static_cast<int32_t>(partes.size()); ++i) {
        const std::string parte = aparar(partes[static_cast<size_t>(i)]);
        if (maiusculas(lerNomeAntesOperador(parte)) != pf) continue;
        const double n = lerValorAposNome(parte);
        // Written as a negated range so that NaN is rejected too. It keeps the index from 1 to
        // size - 1 before the cast, which cuts any fraction: 2.7 looks up profile 2.
        if (!(n >= 1 && n < static_cast<double>(perfis.size()))) continue;
        if (perfis[static_cast<size_t>(n)].ordem != 0) return parte;
    }
    return {};
}

bool confirmarCancelamento(const std::string& nomes) {
    return plataforma::mostrarCaixa(obterMensagemGeral(mensagemCancelar) + "\n" + nomes, plataforma::Botoes::simNao,
                                    plataforma::Icone::pergunta, tituloSistema, true) == plataforma::respostaSim;
}

// The zero tool: a point is required; the angle is optional.
void redefinirZero() {
    std::vector<std::string> respostas(11);
    std::string mascara;
    // The answers live outside the loop, so an angle typed without a point is still there when the
    // dialog is shown again. Cancelling is the way out without a point, and then nothing is
    // stored.
    do {
        std::string tabela = "ZERO";
        if (!mostrarDialogoParametros(tabela, respostas, 0, mascara)) return;
    } while (respostas[1].empty());
    std::string linha = palavraChave(kw::ZERO) + ", " + respostas[1];
    if (!respostas[2].empty()) linha += ", " + palavraChave(kw::ENT_A) + respostas[2];
    executarLinha(linha, modoGravar);
}

}  // namespace

// Builds the mirror statement in a fixed order: keyword, mirror reference, angle for a point only,
// elements, then the optional CANC word. The result is 0 on every path, so a caller can't tell a
// cancel from a stored statement.
int32_t pedirParametrosESPGEO() {
    std::vector<std::string> respostas(33);
    std::string mascara;
    std::string tabela = "ESPGEO";
    if (!mostrarDialogoParametros(tabela, respostas, 0, mascara)) return 0;
    // Without elements to mirror there is no statement, whereas a missing reference falls back to
    // the origin.
    if (respostas[3].empty()) return 0;
    if (respostas[1].empty()) respostas[1] = "(0,0)";
    std::string linha = palavraChave(kw::ESPEL) + ", " + respostas[1];
    // A point mirrors about a line through it, which needs its angle.
    std::string avaliado = respostas[1];
    // Evaluated on a copy: the result only decides whether an angle is needed, and the statement
    // keeps the text as typed.
    avaliarExpressao(avaliado, false);
    if (!avaliado.empty() && (avaliado[0] == 'P' || avaliado[0] == 'p')) {
        // The angle is written even when left blank, as 0. For a reference that doesn't evaluate
        // to a point, a typed angle is ignored.
        if (respostas[2].empty()) respostas[2] = "0";
        linha += ", " + palavraChave(kw::ENT_A) + respostas[2];
    }
    linha += ", " + respostas[3];
    if (!respostas[4].empty()) linha += ", " + palavraChave(kw::CANC);
    executarLinha(linha, modoGravar);
    return 0;
}

// Repeats pick, check, confirm and delete until a pick comes back empty. Answering No deletes
// nothing and goes back to picking.
int32_t cancelarElementosInterativo() {
    FerramentaEmCurso emCurso;
    for (;;) {
        int32_t mascara = mascaraCancelaveis, modo = 0;
        std::string lista;
        if (pedirSelecao(mascara, modo) == 1) lista = referenciaSelecionada;
        // Nothing picked ends the tool: no detail view or dimension is
        // kept by this system under the cursor.
        if (lista.empty()) return 0;
        // Checked before the question is asked. A single applied part refuses the whole selection,
        // even if the other elements could be deleted, and ends the tool.
        const std::string peca = pecaAplicadaNaLista(lista);
        if (!peca.empty()) {
            reportarErro(erroPecaAplicada, peca, "", "", true);
            return 0;
        }
        if (confirmarCancelamento(lista)) {
            executarLinha(palavraChave(kw::DEL) + ", " + lista, modoGravar);
            // The highlight may still describe what was just deleted, so it is emptied before the
            // redraw. One blank element stays in the list, with the count at 0.
            perfilRealcado.numElementos = 0;
            perfilRealcado.elementos.assign(1, Elemento{});
            redesenhar();
        }
    }
}

void executarBotaoModificar(JanelaTramela& janela, const std::string& chave) {
    // Done for every key, before the dispatch, so the drawing surface is enabled and focused when
    // a picking tool starts. An unknown key does only this.
    janela.janela.superficie().definirHabilitada(true);
    janela.janela.superficie().darFoco();
    if (chave == "r2") {
        editarUltimaLinha();
    } else if (chave == "r3") {
        refazerUltimaLinha();
    } else if (chave == "r8") {
        cancelarElementosInterativo();
    } else if (chave == "r9") {
        pedirParametrosESPGEO();
    } else if (chave == "r15") {
        executarPrograma(0, true);
    } else if (chave == "r16") {
        plataforma::BarraFerramentas& barra = janela.tb(10);
        const double valor = pedirValorCalculadora("", barra.dica(barra.indice(chave)));
        // The sign is dropped: -2 gives a scale of 2.
        janela.escalaInstantanea = std::fabs(valor);
    } else if (chave == "r17") {
        redefinirZero();
    } else if (chave == "r1" || chave == "r4" || chave == "r5" || chave == "r6" || chave == "r7" ||
               chave == "r10" || chave == "r11" || chave == "r12" || chave == "r13" || chave == "r14") {
        // Tools not built yet say so; a command never passes as done.
        plataforma::BarraFerramentas& barra = janela.tb(10);
        reportarErro(mensagemNaoHabilitada, barra.dica(barra.indice(chave)), "", "", true);
    }
}

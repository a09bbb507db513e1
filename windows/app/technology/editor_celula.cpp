// The technology dialogs' editors of a parameter row by its kind (see
// editor_celula.h).
#include "windows/app/technology/editor_celula.h"

#include <cmath>
#include <vector>

#include "kernel/geometry/formatacao.h"
#include "platform/widgets/aplicacao.h"
#include "platform/arvore.h"
#include "platform/widgets/caixas.h"
#include "platform/widgets/dialogos_comuns.h"
#include "platform/widgets/janela.h"
#include "statements/technology/estado_cl.h"
#include "statements/technology/mensagens_tecnologia.h"
#include "texts/codigo_mensagem.h"
#include "texts/listas.h"
#include "texts/texto.h"
#include "vocabulary/palavras_chave.h"
#include "vocabulary/palavras_tecnologia.h"
#include "windows/app/dialogs/dialogo_parametros.h"
#include "windows/app/dialogs/dialogos_valores.h"
#include "windows/app/main/estado_janela.h"
#include "windows/app/main/janela_principal.h"
#include "windows/app/main/selecao_janela.h"
#include "windows/app/main/tabela_comandos.h"
#include "windows/app/dialogs/painel_parametros.h"
#include "model/selecao.h"
#include "windows/editor/arquivo_banco.h"
#include "windows/view/ferramentas_vista.h"
#include "drawing/redesenho.h"
#include "windows/view/selecao.h"

namespace {

constexpr int32_t bancoSobras = 5;
constexpr CodigoMensagem mensagemSemPadrao{125};
constexpr CodigoMensagem tituloPadroes{126};
constexpr CodigoMensagem palavraPadrao{127};

std::string textoInteiro(double n) {
    const long long i = std::llround(n);
    return (i < 0 ? "-" : " ") + std::to_string(i < 0 ? -i : i);
}

// The remnant bank file chosen in the bank chooser; a cancel keeps the row.
void escolherBancoSobras(std::string& valor) {
    EscolhaArquivoBanco& banco = escolhaArquivoBanco();
    if (banco.ShowOpen(bancoSobras) && !banco.FileName.empty()) valor = banco.FileName;
}

// A cut or pocketing statement clicked in the document tree: its number. A
// node of another kind keeps the wait; Esc on the sketch ends it unchanged.
void escolherNoDaArvore(EstadoJanela& estado, std::string& valor) {
    painelParametros().fechar();
    // While the wait lasts, a click on the tree is a pick.
    estado.selecao.selecaoEmCurso = true;
    estado.selecao.mascaraTiposSelecao = 0;
    const std::string corte = maiusculas(obterPalavraTecnologia(kwt::CORTE));
    const std::string bolsa = maiusculas(obterPalavraTecnologia(kwt::ESVA));
    while (true) {
        estado.interacao.estadoSelecao = -1;
        plataforma::esperarModal("selecao", "a cut or pocketing statement in the document tree",
                                 [&estado] { return estado.interacao.estadoSelecao != -1; });
        if (estado.interacao.estadoSelecao == -1 || estado.interacao.estadoSelecao == 2) {
            estado.interacao.estadoSelecao = 0;
            break;
        }
        const plataforma::Arvore& arvore = estado.TreeView1;
        const int no = arvore.selecionado();
        const std::string texto = no >= 0 ? maiusculas(arvore.texto(no)) : "";
        for (const std::string* palavra : {&corte, &bolsa}) {
            if (palavra->empty() || texto.find(*palavra) == std::string::npos) continue;
            valor = std::to_string(lerInteiroInicial(texto.substr(palavra->size())));
            return;
        }
    }
}

// A line or circle picked on the sketch that is an element of `perfil`: its
// element number. Among several candidates under the pointer the first of
// that profile wins; none leaves the row.
void escolherElementoDoPerfil(EstadoJanela& estado, const std::string& perfil, std::string& valor) {
    painelParametros().fechar();
    const std::string nome = maiusculas(aparar(perfil));
    int32_t mascara = 6;
    if (pedirSelecao(estado, mascara, ModoPrevia::nenhuma) <= 0 || nome.empty()) return;
    for (int32_t i = 0; i < numListaSelecao(estado.selecao); ++i) {
        const std::string n = maiusculas(estado.selecao.listaSelecao[static_cast<size_t>(i)].nome);
        if (n.rfind("(E", 0) != 0 || n.find(nome) == std::string::npos) continue;
        const size_t virgula = n.find(',');
        valor = std::to_string(std::lround(lerNumeroInicial(n.substr(2, virgula == std::string::npos ? std::string::npos : virgula - 2))));
        return;
    }
}

// A profile picked on the sketch: its reference.
void escolherPerfil(EstadoJanela& estado, std::string& valor) {
    painelParametros().fechar();
    // No element of an earlier pick stays marked.
    realceAtivo = 0;
    numElementosRealcados = 0;
    int32_t mascara = 16;
    // A profile clicked on its outline comes back as a position with the
    // profile's reference; a bare position names no profile.
    const int32_t resultado = pedirSelecao(estado, mascara, ModoPrevia::nenhuma);
    const std::string& pf = palavraChave(kw::ELEM_PF);
    const std::string ref = maiusculas(aparar(referenciaSelecionada));
    if (resultado > 0 || (resultado == 0 && (ref.rfind(pf, 0) == 0 || ref.rfind("-" + pf, 0) == 0)))
        valor = referenciaSelecionada;
}

// A defined standard from the list of those the program defined (each with
// its angle when it has one): its number.
void escolherPadrao(std::string& valor) {
    const std::string palavra = obterMensagemCorte(palavraPadrao);
    std::vector<std::string> lista(1);
    for (int32_t n = 1; n <= limitePDEF; ++n) {
        if (estadoCorte.tabelaFerramentas[static_cast<size_t>(n)] >= 1e8) continue;
        const double angulo = angulosPadrao()[static_cast<size_t>(n)];
        if (angulo != 999999) lista.push_back(palavra + textoInteiro(n) + " - A" + formatarNumero(angulo, "...3..") + " ");
        else lista.push_back(palavra + textoInteiro(n));
    }
    if (lista.size() == 1) {
        mostrarErroTecnologia(mensagemSemPadrao, "", "");
        return;
    }
    lista[0] = aparar(valor).empty() ? lista[1] : valor;
    const std::string escolhido = escolherValorInterno(obterMensagemCorte(tituloPadroes), lista);
    if (!escolhido.empty()) valor = std::to_string(lerInteiroInicial(aparar(escolhido.substr(std::min(palavra.size(), escolhido.size())))));
}

}  // namespace

bool editarCelulaParametro(EstadoJanela& estado, char kind, const std::string& rotulo, const std::string& perfil, std::string& valor) {
    if (std::string("&vUKBH").find(kind) == std::string::npos || kind == '\0') return false;
    switch (kind) {
        case '&': {
            std::string resposta;
            valor = plataforma::mostrarEntrada(aparar(rotulo), "", valor, resposta) ? resposta : "";
            break;
        }
        case 'v': escolherBancoSobras(valor); break;
        case 'U': escolherNoDaArvore(estado, valor); break;
        case 'K': escolherElementoDoPerfil(estado, perfil, valor); break;
        case 'B': escolherPerfil(estado, valor); break;
        case 'H': escolherPadrao(valor); break;
        default: break;
    }
    estado.selecao.selecaoEmCurso = false;
    realceAtivo = 0;
    numElementosRealcados = 0;
    return true;
}

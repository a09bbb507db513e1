// The nesting information window over the summary the nesting statements
// compute, and its copy into the main window's information grid.
#include "windows/app/banks/informacao_encaixe_janela.h"

#include "platform/widgets/controles.h"
#include "windows/app/dialogs/janelas_valores.h"
#include "statements/nesting/informacao_encaixe.h"
#include "texts/listas.h"
#include "windows/app/main/janela_principal.h"

namespace {

void escrever(JanelaGrade& j, const InformacaoEncaixe& info, int primeira, int ultima) {
    for (int i = primeira; i <= ultima; ++i)
        for (int c = 0; c < 2; ++c) j.definirTexto(i, c, info.linhas[static_cast<size_t>(i)][static_cast<size_t>(c)]);
}

}  // namespace

JanelaGrade& janelaInfoEncaixe() {
    static JanelaGrade* janela = [] {
        auto* nova = new JanelaGrade;
        nova->definirLegendaJanela(obterMensagemGeral(0));
        nova->aoOk = [] { janelaInfoEncaixe().fechar(); };
        nova->aoEsc = [] { janelaInfoEncaixe().fechar(); };
        return nova;
    }();
    return *janela;
}

namespace {

// The summary's rows 0 to 4 into the window and the main window's grid.
InformacaoEncaixe preencher() {
    JanelaGrade& j = janelaInfoEncaixe();
    j.definirTamanho(8, 2);
    InformacaoEncaixe info = calcularInformacaoEncaixe();
    // Without a sheet the labels alone are written and the values keep
    // what they held.
    for (int i = 0; i < 8; ++i) j.definirTexto(i, 0, info.linhas[static_cast<size_t>(i)][0]);
    if (!info.comChapa) return info;
    escrever(j, info, 0, 4);
    if (!janelaPrincipalExiste()) return info;
    plataforma::Grade& grade = janelaPrincipal().janela.grade();
    grade.definirLarguraColuna(0, 1400 / 15);
    grade.definirLarguraColuna(1, 800 / 15);
    grade.limpar();
    for (int i = 0; i <= 4 && i + 1 < grade.linhas(); ++i)
        for (int c = 0; c < 2 && c < grade.colunas(); ++c)
            grade.definirTexto(i + 1, c, info.linhas[static_cast<size_t>(i)][static_cast<size_t>(c)]);
    return info;
}

}  // namespace

void preencherInfoEncaixe() { preencher(); }

void mostrarInfoEncaixe() {
    InformacaoEncaixe info = preencher();
    JanelaGrade& j = janelaInfoEncaixe();
    if (info.comChapa) {
        // The weights follow the values the rows show.
        for (int i = 0; i <= 1; ++i) info.linhas[static_cast<size_t>(i)][1] = j.texto(i, 1);
        completarPesosEncaixe(info);
        escrever(j, info, 5, 7);
    }
    j.mostrarModal();
}

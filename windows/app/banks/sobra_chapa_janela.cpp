// Archiving a sheet remnant: the dialog loop, the picks that outline the
// remnant and the question that confirms it.
#include "windows/app/banks/sobra_chapa_janela.h"
#include "windows/app/banks/visualizador_banco.h"

#include <string>
#include <utility>
#include <vector>

#include "kernel/nucleo/nucleo_perfis.h"
#include "kernel/profiles/perfis.h"
#include "model/parametros_sistema.h"
#include "model/selecao.h"
#include "platform/arquivos.h"
#include "platform/widgets/caixas.h"
#include "statements/nesting/banco_perfis.h"
#include "statements/nesting/sobra_chapa.h"
#include "statements/profiles/booleanas.h"
#include "statements/technology/estado_cl.h"
#include "texts/codigo_mensagem.h"
#include "texts/erros.h"
#include "texts/listas.h"
#include "texts/texto.h"
#include "windows/app/dialogs/dialogo_parametros.h"
#include "windows/app/main/selecao_janela.h"
#include "drawing/desenho.h"
#include "drawing/redesenho.h"

namespace {

// The archive command runs one loop: the dialog names the bank file and the remnant, the bank is
// loaded or made, the remnant is outlined from the sheet and the picks, and a yes stores it. Other
// outcomes mostly go back to the dialog with the answers kept, while cancelling the dialog ends
// the command. The picks hand their results over through the globals referenciaSelecionada and
// elementoAtual, so points are copied out and the reference cleared before the next pick. Regions
// are combined by their direction of travel, which is why they are turned first.
constexpr CodigoMensagem mensagemParametrosChapa{833};
constexpr CodigoMensagem mensagemNomeExistente{831};
constexpr CodigoMensagem mensagemConfirmarRetalho{2199};

// The profile turned to run counter-clockwise (`antiHorario`) or clockwise.
void orientar(Perfil& p, bool antiHorario) {
    // A positive area counts as counter-clockwise. A profile without elements is left alone, as it
    // has no direction.
    if (p.elementosAtivos > 0 && (calcularAreaPerfil(p) > 0) != antiHorario) inverterSentidoPerfil(p);
}

// The intersection of two regions, counter-clockwise.
Perfil intersecao(Perfil a, Perfil b) {
    // An empty region sets no limit, so the other one comes back unchanged. A cancelled drawing
    // therefore leaves the whole sheet outline.
    if (a.elementosAtivos <= 0) return b;
    if (b.elementosAtivos <= 0) return a;
    // Clockwise regions combined with -1, -1 give the common area, where the union further down
    // uses counter-clockwise ones with 1, 1. The parameters are copies, so the caller's profiles
    // keep their direction.
    orientar(a, false);
    orientar(b, false);
    Perfil r = combinarDoisPerfis(a, b, -1, -1);
    orientar(r, true);
    calcularCaixaPerfil(r);
    return r;
}

int32_t corSobra() { return parametrosSistema.coresSistema[8]; }

// The redraw comes first so that the fill of the previous stage does not stay under the new one.
void mostrarContorno(const Perfil& p) {
    redesenhar();
    if (p.elementosAtivos > 0) preencherPerfil(p, corSobra());
}

}  // namespace

Perfil pedirRetanguloSobra(EstadoJanela& estado) {
    int32_t mascara = 129;
    if (pedirSelecao(estado, mascara, ModoPrevia::nenhuma) < 0 || referenciaSelecionada.empty()) return Perfil{};
    // The first corner is copied out because the second pick overwrites elementoAtual.
    const double x1 = elementoAtual.x, y1 = elementoAtual.y;
    // Cleared so that the test after the second pick cannot pass on the first pick's reference.
    referenciaSelecionada.clear();
    mascara = 129;
    if (pedirSelecao(estado, mascara, ModoPrevia::formaRetangulo) < 0 || referenciaSelecionada.empty()) return Perfil{};
    referenciaSelecionada.clear();
    return montarRetanguloSobra(x1, y1, elementoAtual.x, elementoAtual.y);
}

Perfil pedirPoligonoSobra(EstadoJanela& estado) {
    std::vector<std::pair<double, double>> pontos;
    int32_t mascara = 1;
    // Without a first point there is no polygon (not the point of an
    // earlier pick).
    if (pedirSelecao(estado, mascara, ModoPrevia::nenhuma) < 0 || referenciaSelecionada.empty()) return Perfil{};
    pontos.emplace_back(elementoAtual.x, elementoAtual.y);
    referenciaSelecionada.clear();
    // The sheet's right edge, which closes the polygon; 0 when there is no sheet outline.
    const double xMaxChapa = estadoCorte.contornosChapa.empty() ? 0 : estadoCorte.contornosChapa[0].xMax;
    for (;;) {
        mascara = 1;
        // A failed or empty pick is the normal end of the polygon, and the points gathered so far
        // are kept.
        if (pedirSelecao(estado, mascara, ModoPrevia::reta) < 0 || referenciaSelecionada.empty()) break;
        pontos.emplace_back(elementoAtual.x, elementoAtual.y);
        referenciaSelecionada.clear();
        redesenhar();
    }
    referenciaSelecionada.clear();
    Perfil p = fecharPoligonoSobra(pontos, xMaxChapa);
    p.cor = corSobra();
    return p;
}

void arquivarSobraDeChapa(EstadoJanela& estado) {
    // Two outlines are needed because the remnant starts from the one at index 1.
    if (estadoCorte.chapaDefinida == 0 || estadoCorte.contornosChapa.size() < 2) {
        reportarErro(mensagemParametrosChapa, "", "", "", true);
        return;
    }
    BancoPerfis& slot = slotDoBanco(bancoSobras);
    // The answers count from 1: the bank file, the remnant's name, then the flags of the four ways
    // in 3 to 6. They live outside the loop, so a retry shows what was typed.
    std::vector<std::string> r(11);
    r[1] = slot.nomeArquivo;
    r[3] = "#";
    for (;;) {
        if (estadoCorte.chapaDePerfil) r[2] = nomeSobraAtual;
        std::string tabela = "ArquivarSobra", mascara;
        if (!mostrarDialogoParametros(estado, tabela, r, 1, mascara)) return;
        // Set before the bank is touched, since criarBancoComNome works on the slot of the current
        // bank type.
        tipoDeBanco = bancoSobras;
        // The bank lies in the DB folder whatever folder the name carries.
        std::string arquivo = removerDiretorioDoNome(aparar(r[1]));
        if (arquivo.empty()) continue;
        // A name such as "resto" becomes "resto.blk"; one that already holds a point stays as
        // typed.
        if (arquivo.find('.') == std::string::npos) arquivo += ".blk";
        r[1] = arquivo;
        // The bank already in the slot is not read again while its file exists.
        if (arquivo != slot.nomeArquivo || !plataforma::existeArquivo(caminhoBanco(arquivo))) {
            if (plataforma::existeArquivo(caminhoBanco(arquivo))) {
                slot.carregado = false;
                slot.nomeArquivo = arquivo;
                if (lerArquivoBanco(slot)) continue;
            } else {
                // A new bank: made empty, not announced as missing.
                if (!criarBancoComNome(caminhoBanco(arquivo))) continue;
            }
        }
        const std::string nome = aparar(r[2]);
        if (nome.empty()) continue;
        const int32_t existente = procurarNomeNaLista(nome, slot);
        if (existente >= 0) {
            // With chapaDePerfil off a name already in the bank is refused and the dialog returns.
            if (!estadoCorte.chapaDePerfil) {
                reportarErro(mensagemNomeExistente, nome, "", "", true);
                continue;
            }
            excluirEntradaDoSlot(existente, slot);
        }
        Perfil s = estadoCorte.contornosChapa[1];
        inverterSentidoPerfil(s);
        orientar(s, true);
        calcularCaixaPerfil(s);
        // The outline's way: the first flag set of rows 3 to 6; none, the rectangles.
        int32_t modo = 4;
        // Counting down lets the lowest flag win: with 4 and 6 both set, modo ends as 4.
        for (int32_t k = 6; k >= 3; --k)
            if (r[static_cast<size_t>(k)] == "#") modo = k;
        // Way 6 limits the sheet to a polygon, 4 and 5 to the drawn rectangles, and 3 takes the
        // sheet outline without picks.
        if (modo == 6) {
            s = intersecao(s, pedirPoligonoSobra(estado));
        } else if (modo != 3) {
            Perfil u;
            u.cor = corSobra();
            for (;;) {
                Perfil ret = pedirRetanguloSobra(estado);
                // Rectangles are added until a pick is cancelled.
                if (ret.elementosAtivos <= 0) break;
                if (u.elementosAtivos <= 0) {
                    u = ret;
                } else {
                    orientar(u, true);
                    u = combinarDoisPerfis(u, ret, 1, 1);
                }
                mostrarContorno(u);
            }
            s = intersecao(s, u);
        }
        mostrarContorno(s);
        // Way 4 keeps the drawn area whole; the other ways take the parts off it.
        if (modo != 4) s = subtrairPecasDaSobra(s);
        s = limparContornoSobra(s);
        mostrarContorno(s);
        const std::string pergunta = "\"" + r[2] + "\" - " + obterMensagemGeral(mensagemConfirmarRetalho);
        if (plataforma::mostrarCaixa(pergunta, plataforma::Botoes::simNao, plataforma::Icone::pergunta,
                                     tituloSistema) != plataforma::respostaSim) {
            redesenhar();
            continue;
        }
        guardarSobraNoBanco(s, nome);
        redesenhar();
        return;
    }
}

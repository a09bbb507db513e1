// The entry-point move tool of the nesting menu.
#include "windows/app/sketch/pontos_entrada_janela.h"

#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "kernel/geometry/elementos.h"
#include "kernel/geometry/formatacao.h"
#include "kernel/nucleo/nucleo_construcoes.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "kernel/profiles/perfis.h"
#include "model/documento.h"
#include "platform/widgets/aplicacao.h"
#include "statements/geometry/entrada_pontos.h"
#include "statements/nesting/aplicacao.h"
#include "kernel/profiles/offset.h"
#include "statements/profiles/pontos_entrada.h"
#include "texts/erros.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "windows/app/dialogs/dialogo_parametros.h"
#include "windows/app/main/selecao_janela.h"
#include "windows/editor/execucao_programa.h"
#include "windows/editor/texto_programa.h"
#include "windows/view/ferramentas_vista.h"
#include "drawing/redesenho.h"
#include "windows/view/selecao.h"
#include "texts/codigo_mensagem.h"
#include "windows/app/main/estado_janela.h"

namespace {

constexpr CodigoMensagem mensagemSemPontosEntrada{2204, 5};
constexpr int32_t mascaraPontos = 1;

size_t em(int32_t i) { return static_cast<size_t>(i); }

// The entry-point number a picked name gives (PE3, any case); 0 for a name
// that is not an entry point.
int32_t numeroDoNome(const std::string& nome) {
    const std::string pe = palavraChave(kw::PE);
    if (nome.size() <= pe.size() || nome.size() > pe.size() + 9) return 0;
    for (size_t i = 0; i < pe.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(nome[i])) != pe[i]) return 0;
    const std::string resto = nome.substr(pe.size());
    if (resto.find_first_not_of("0123456789") != std::string::npos) return 0;
    const int32_t n = std::stoi(resto);
    return n <= documentoAtual.numPontosEntrada() ? n : 0;
}

bool perfilValido(int32_t n) {
    const Documento& d = documentoAtual;
    return n >= 1 && n <= d.maiorNumeroPerfil && em(n) < d.tabelaPerfis.size() && !d.tabelaPerfis[em(n)].chave.empty();
}

// The entry points as pickable marks, named after their statements.
void mostrarMarcasEntrada(SelecaoCroqui& selecao) {
    const Documento& d = documentoAtual;
    selecao.marcasPontosEntrada.clear();
    for (int32_t n = 1; n <= d.numPontosEntrada() && em(n) < d.pontosEntrada.size(); ++n) {
        Elemento p = d.pontosEntrada[em(n)].ponto;
        if (p.tipo != tipoPonto) continue;
        p.nome = palavraChave(kw::PE) + std::to_string(n);
        p.marca = -1;
        selecao.marcasPontosEntrada.push_back(p);
    }
    atualizarTela();
}

// The place of the last pick: the picked point, else the clicked position.
Elemento posicaoEscolhida(const InteracaoCroqui& interacao) {
    if (elementoAtual.tipo == tipoPonto) return criarPontoXYZ(elementoAtual.x, elementoAtual.y, 0);
    return criarPontoXYZ(interacao.xSelecao, interacao.ySelecao, 0);
}

// Entry point n at `p`: its statement rewritten in place (up to the point
// only when `resto` is false, with `texto` as the point) and its record moved.
void reescrever(int32_t n, const Elemento& p, const std::string& texto, bool resto) {
    Documento& d = documentoAtual;
    PontoEntrada& pe = d.pontosEntrada[em(n)];
    const int32_t linha = pe.linha;
    if (linha >= 1 && linha <= d.programa.ultimaLinha && em(linha) < d.programa.linhas.size()) {
        std::string novo = reescreverPontoEntrada(d.programa.linhas[em(linha)].texto, texto, resto);
        substituirLinhaNoEditor(linha, novo, false);
    }
    const std::string nome = pe.ponto.nome;
    pe.ponto = criarPontoXYZ(p.x, p.y, 0);
    pe.ponto.nome = nome;
}

// Moves entry point n of profile c to `novo`, and with `opcao` 2 or 3 the
// entry points of the other copies of the same part (2: only those placed
// at the same angle) to the same place relative to their copy.
void moverNoPerfil(int32_t n, int32_t c, const Elemento& novo, int32_t opcao) {
    Documento& d = documentoAtual;
    const Perfil dono = std::as_const(d.tabelaPerfis)[em(c)];
    const Elemento g = calcularBaricentroPerimetro(dono);
    const double f = std::hypot(novo.x - g.x, novo.y - g.y);
    const double delta = std::atan2(novo.y - g.y, novo.x - g.x) - dono.anguloColocacao;
    reescrever(n, novo, descreverElemento(novo, -1), true);
    // A profile that is no part (order 0) has no identical copies: the loose
    // profiles of a drawing are never moved along.
    if (opcao < 2 || dono.ordem == 0) return;
    for (int32_t m = 1; m <= d.numPontosEntrada() && em(m) < d.pontosEntrada.size(); ++m) {
        if (m == n) continue;
        const int32_t outro = d.pontosEntrada[em(m)].perfil;
        if (outro == c || !perfilValido(outro)) continue;
        const Perfil& copia = std::as_const(d.tabelaPerfis)[em(outro)];
        if (copia.ordem != dono.ordem) continue;
        if (opcao == 2 && copia.anguloColocacao != dono.anguloColocacao) continue;
        const Elemento centro = calcularBaricentroPerimetro(copia);
        const double a = copia.anguloColocacao + delta;
        const Elemento p = criarPontoXYZ(centro.x + f * std::cos(a), centro.y + f * std::sin(a), 0);
        reescrever(m, p, descreverElemento(p, -1), true);
    }
}

}  // namespace

int32_t moverPontosEntrada(EstadoJanela& estado) {
    Documento& d = documentoAtual;
    if (d.numPontosEntrada() < 1) {
        // Nothing to move: said, so that the menu never seems to do nothing.
        reportarErro(mensagemSemPontosEntrada, "", "", "", true);
        return 0;
    }
    executarPrograma(0, true);
    associarLinhasPontosEntrada();
    std::vector<std::string> respostas(33);
    respostas[1] = "#";
    std::string tabela = "MPE", mascara;
    if (!mostrarDialogoParametros(estado, tabela, respostas, 0, mascara)) return 0;
    const int32_t opcao = !respostas[3].empty() ? 3 : !respostas[2].empty() ? 2 : 1;
    bool movido = false;
    for (;;) {
        mostrarMarcasEntrada(estado.selecao);
        int32_t tipos = mascaraPontos;
        const int32_t r = pedirSelecao(estado, tipos, ModoPrevia::nenhuma);
        if (r < 0) break;
        const int32_t n = r == 1 ? numeroDoNome(elementoAtual.nome) : 0;
        if (n == 0 || em(n) >= d.pontosEntrada.size()) continue;
        const int32_t c = d.pontosEntrada[em(n)].perfil;
        estado.selecao.marcasPontosEntrada.clear();
        if (perfilValido(c)) {
            // The contour the lead starts from, shown while the new place is picked.
            const PontoEntrada& pe = d.pontosEntrada[em(n)];
            perfilEmMovimento = d.tabelaPerfis[em(c)];
            Perfil paralelo;
            const double distancia = pe.comprimento + pe.offset;
            // (The offset routine answers true when it cannot offset.)
            if (distancia != 0 && !calcularPerfilParalelo(perfilEmMovimento, distancia, paralelo, false)) {
                calcularCaixaPerfil(paralelo);
                perfilEmMovimento = paralelo;
            }
            copiaMovelAtiva = 1;
            // The contour's point nearest the cursor is marked as it moves.
            int32_t m2 = mascaraPontos;
            const int32_t r2 = pedirSelecao(estado, m2, ModoPrevia::pontoNoPerfilMovido);
            copiaMovelAtiva = 0;
            esvaziarGeometriaAplicada();
            if (r2 < 0) continue;
            moverNoPerfil(n, c, posicaoEscolhida(estado.interacao), opcao);
        } else {
            int32_t m2 = mascaraPontos;
            const int32_t r2 = pedirSelecao(estado, m2, ModoPrevia::nenhuma);
            if (r2 < 0) continue;
            const Elemento p = posicaoEscolhida(estado.interacao);
            const std::string texto = r2 == 1 && !referenciaSelecionada.empty() ? referenciaSelecionada
                                                                               : descreverElemento(p, -1);
            reescrever(n, p, texto, false);
        }
        movido = true;
    }
    estado.selecao.marcasPontosEntrada.clear();
    copiaMovelAtiva = 0;
    if (movido) executarPrograma(0, true);
    redesenhar();
    return 0;
}

// What the window tests share: the scripted user who answers every box OK
// and closes the editor, an empty writable program editor, the window's
// state put back, and the colour test of the sketch's pixels.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "windows/app/dialogs/dialogo_parametros.h"
#include "support/arvore_teste.h"

#include "windows/app/main/estado_janela.h"
#include "windows/app/main/janela_principal.h"
#include "windows/editor/editor_programa.h"
#include "kernel/geometry/arvore_elementos.h"
#include "statements/geometry/entrada_pontos.h"
#include "model/parametros_sistema.h"
#include "statements/nesting/banco_perfis.h"
#include "platform/arquivos.h"
#include "texts/ini_sistema.h"
#include "model/vistas.h"
#include "platform/widgets/aplicacao.h"
#include "platform/widgets/caixas.h"
#include "windows/app/dialogs/painel_parametros.h"
#include "platform/roteiro.h"
#include "platform/widgets/superficie.h"
#include "platform/widgets/teclado.h"
#include "texts/erros.h"
#include "drawing/exibicao.h"
#include "windows/view/ferramentas_vista.h"
#include "drawing/imagem_fundo.h"
#include "drawing/redesenho.h"
#include "windows/view/selecao.h"
#include "drawing/transformacoes.h"

// Every box answered OK and the editor closed when it opens.
inline void responderComoUsuario() {
    plataforma::roteiro::responderSempre("caixa", {"caixa", plataforma::respostaOk, "", nullptr});
    plataforma::roteiro::responderSempre("editor", {"editor", passoEditorFechar, "", nullptr});
}

// The program editor empty, writable and unchanged; no key held.
inline void limparEditorPrograma() {
    EditorPrograma& editor = editorPrograma();
    editor.rtb.definirTexto("");
    editor.recemAberto = false;
    editor.modificado = false;
    editor.somenteLeitura = false;
    plataforma::soltarTodasTeclas();
}

// The window gone with the tree, the display switches, the pick state, the
// script and the error state it left.
inline void encerrarJanela() {
    destruirJanelaPrincipal();
    botoesExibicao = BotoesExibicao{};
    botoesImagemFundo = BotoesImagemFundo{};
    limparEstadoSelecao(estadoJanela().selecao);
    usarArvoreDocumento(nullptr);
    estadoJanela().TreeView1.limpar();
    plataforma::roteiro::limpar();
    limparErro("");
}

// Whether a pixel within `raio` of the drawing point (x, y) has colour `cor`.
inline bool corPerto(plataforma::SuperficieRaster& s, double x, double y, int32_t cor, int raio) {
    const int px = converterXParaTela(x), py = converterYParaTela(y);
    for (int dy = -raio; dy <= raio; ++dy)
        for (int dx = -raio; dx <= raio; ++dx)
            if (s.corPixel(px + dx, py + dy) == cor) return true;
    return false;
}

// A left (or `botao`) click on the pixel of the drawing point (x, y), moved
// by (dx, dy) pixels, through the drawing area's own event road, with the
// shift bits `shift` held (1 Shift, 2 Ctrl).
inline void clicarNoEsboco(JanelaPrincipal& j, double x, double y, int botao = 1, double dx = 0, double dy = 0,
                           int shift = 0) {
    using Evento = plataforma::SuperficieImagem::EventoMouse;
    const double px = converterXParaTela(x) + dx, py = converterYParaTela(y) + dy;
    plataforma::SuperficieImagem& area = j.janela.superficie();
    area.simularMouse(Evento::mover, 0, shift, px, py);
    area.simularMouse(Evento::pressionar, botao, shift, px, py);
    area.simularMouse(Evento::soltar, botao, shift, px, py);
}

// A scripted pick: the click the user gives while the pick request waits.
inline void passoCliqueNoEsboco(JanelaPrincipal& j, double x, double y, int botao = 1, int shift = 0) {
    plataforma::roteiro::acrescentar(
        {"selecao", 0, "", [&j, x, y, botao, shift] { clicarNoEsboco(j, x, y, botao, 0, 0, shift); }});
}

// The pick state, the views and the grid steps back to their start.
inline void zerarSelecaoEVistas() {
    limparEstadoSelecao(estadoJanela().selecao);
    estadoJanela().interacao.estadoSelecao = 0;
    elementoAtual = {};
    referenciaSelecionada.clear();
    cursorElementos = {};
    realceAtivo = 0;
    vistas = {};
    vistaAtual = 0;
    parametrosSistema.passoGradeX = parametrosSistema.passoGradeY = 10;
}

// The sketch about (x, y) at a tenth of a unit per pixel, so that the pick
// tolerance is one unit.
inline void ajustarVistaDeTeste(double x, double y) {
    plataforma::processarEventos();
    Vista& v = vistas[0];
    v.centroX = x;
    v.centroY = y;
    v.altura = static_cast<float>(0.1 * v.alturaPixels);
    redesenhar();
}

// The parameter panel's next showing: `verificar` sees what it shows, then
// the rows are typed (table row k is grid row k - 1) and OK or ESC pressed.
inline void passoPainel(std::vector<std::pair<int, std::string>> valores, bool ok,
                        std::function<void()> verificar = nullptr) {
    plataforma::roteiro::acrescentar({"parametros", 0, "", [valores, ok, verificar] {
                                          if (verificar) verificar();
                                          PainelParametros& p = painelParametros();
                                          for (const auto& [linha, texto] : valores) p.digitar(linha - 1, texto);
                                          ok ? p.pressionarOk() : p.pressionarEsc();
                                      }});
}

// A remnant bank "chapas.blk" in the DB folder holding one remnant, "Disc":
// a full circle of radius 50 about the origin, cut as LASER, Steel,
// thickness 3, kerf 0.2 (its label). False when it cannot be written.
inline bool gravarBancoDeSobras() {
    BancoPerfis banco;
    Perfil sobra;
    Elemento disco;
    disco.tipo = 3;
    disco.raio = 50;
    disco.fim = 6.28318530717958;
    disco.nome = "PF1";
    sobra.elementos = {disco, Elemento{}};
    sobra.elementosAtivos = 1;
    sobra.nome = "LASER,Steel,Disc,3,0.2";
    banco.perfis.insert(banco.perfis.end() - 1, sobra);
    banco.nomes.insert(banco.nomes.end() - 1, ajustarNomeBanco("Disc"));
    return plataforma::gravarArquivoAtomico(plataforma::caminhoNativo(diretoriosSistema[5]) + "/chapas.blk",
                                            codificarBanco(banco, bancoSobras));
}

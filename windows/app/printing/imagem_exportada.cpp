// The picture export of a marked sketch window.
#include "windows/app/printing/imagem_exportada.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "windows/app/main/janela_principal.h"
#include "windows/app/main/tabela_comandos.h"
#include "model/elemento.h"
#include "model/vistas.h"
#include "platform/widgets/area_transferencia.h"
#include "platform/widgets/caixas.h"
#include "platform/widgets/dialogos_comuns.h"
#include "platform/metarquivo.h"
#include "platform/widgets/superficie.h"
#include "texts/erros.h"
#include "texts/ini_sistema.h"
#include "drawing/caneta.h"
#include "drawing/redesenho.h"
#include "drawing/transformacoes.h"
#include "drawing/zoom.h"
#include "texts/codigo_mensagem.h"

namespace {

constexpr CodigoMensagem mensagemNaoHabilitada{37};
constexpr CodigoMensagem mensagemAcessoArquivo{606};
constexpr int32_t vistaExportacao = 6;

// The choice of the picture's target from the "IMAGEM" table: 1 clipboard,
// 2 bitmap, 3 metafile; 0 when nothing was chosen.
int32_t escolherDestino(std::string& legenda) {
    const int32_t secao = localizarTabelaParametros("IMAGEM");
    if (!secao) return 0;
    const SecaoComandos& s = tabelaComandos.secoes[static_cast<size_t>(secao)];
    const int32_t escolha = escolherLinhaDaSecao(s, "", false);
    if (const int32_t p = posicaoDoNumero(s, escolha); escolha > 0 && p > 0) legenda = s.itens[static_cast<size_t>(p)].rotulo;
    return escolha;
}

// A world corner as a pixel of the sketch view.
std::pair<int32_t, int32_t> pixelDoCanto(const Elemento& canto) {
    double xs = 0, ys = 0, zs = 0;
    rotacionarParaVista(canto.x, canto.y, 0, xs, ys, zs, 1);
    return {converterXParaTela(xs), converterYParaTela(ys)};
}

}  // namespace

void alargarParaQuatroPorTres(Elemento& c1, Elemento& c2) {
    const double largura = std::fabs(c2.x - c1.x), altura = std::fabs(c2.y - c1.y);
    if (largura == 0 || altura == 0) return;
    const double r = altura / largura;
    if (r > 0.75) {
        const double nova = altura / 0.75;
        c1.x = (c1.x + c2.x) / 2 - nova / 2;
        c2.x = c1.x + nova;
    } else if (r < 0.75) {
        const double nova = largura * 0.75;
        c1.y = (c1.y + c2.y) / 2 - nova / 2;
        c2.y = c1.y + nova;
    }
}

bool exportarImagem(InteracaoCroqui& interacao, int32_t& modo, plataforma::SuperficieRaster* alvo) {
    Elemento c1, c2;
    if (!pedirRetangulo(interacao, c1, c2)) return false;
    std::string legenda;
    if (modo == 0) modo = escolherDestino(legenda);
    if (modo < 1) return false;
    if (modo > 5 || (modo == 5 && !alvo)) {
        reportarErro(mensagemNaoHabilitada, legenda, "", "", true);
        return false;
    }
    if (modo == 3) alargarParaQuatroPorTres(c1, c2);
    const auto [xa, ya] = pixelDoCanto(c1);
    const auto [xb, yb] = pixelDoCanto(c2);
    int largura = std::max(1, std::abs(xb - xa)), altura = std::max(1, std::abs(yb - ya));
    if (modo == 5) {
        largura = alvo->largura();
        altura = alvo->altura();
    }

    // The marked window drawn again on `alvo`, through the normal redraw
    // and a view of its own.
    bool desenhado = false;
    // The sketch is fitted again once the export reached its target, a save
    // dialog cancelled included, as after a picture drawn.
    bool ajustarEsboco = false;
    {
        // The view in use stays the sketch's until the drawing takes its
        // own (`desenhar`); that view and the sketch's drawing rectangle come
        // back, prepared for the sketch's surface, however the export ends.
        const VistaEmUso vistaDoEsboco(vistaAtual);
        // A drawing context of its own, from the sketch's pen: the sketch's
        // is not written, whichever road leads out of here.
        ContextoDesenho proprio = contextoDesenho();
        const ContextoEmUso emUso(proprio);
        const auto desenhar = [&](plataforma::Superficie& alvo) {
            alvo.preencherForma(0, 0, largura, altura, false, 0xFFFFFF);
            vistas[vistaExportacao] = vistas[0];
            vistaAtual = vistaExportacao;
            contextoDesenho().superficie = &alvo;
            contextoDesenho().retanguloRecorte = {-1, -1, -1, -1};
            ampliarJanela(c1.x, c1.y, c2.x, c2.y);
            redesenhar();
            desenhado = true;
        };

        if (modo == 5) {
            // The plan's picture is a printed one: white behind the drawing.
            {
                const Restauracao previaAntes(contextoDesenho().previaImpressao);
                contextoDesenho().previaImpressao = true;
                desenhar(*alvo);
            }
            alvo->semRecorte();
            alvo->atualizar();
        } else if (modo == 3) {
            ajustarEsboco = true;
            // The placeable metafile: the window drawn again into its records.
            std::string nome;
            if (plataforma::escolherArquivoDoTipo(true, legenda, diretoriosSistema[2], "wmf", nome) &&
                !plataforma::gravarDesenhoMetarquivo(nome, largura, altura, desenhar))
                reportarErro(mensagemAcessoArquivo, nome, "", "", true);
        } else {
            plataforma::SuperficieRaster imagem(largura, altura);
            desenhar(imagem);
            if (modo == 1) {
                // The window's application always has a clipboard.
                plataforma::copiarImagemReduzida(imagem, 1);
            } else if (modo == 2) {
                std::string nome;
                if (plataforma::escolherArquivoComum(true, diretoriosSistema[2], nome) && !nome.empty() &&
                    nome != "*.bmp" && !imagem.salvarBmp(nome))
                    reportarErro(mensagemAcessoArquivo, nome, "", "", true);
            }
        }
    }
    // The sketch then shows the box its last extents pass found, not the
    // window it showed before (a drawing with no extent keeps its view).
    const Vista& esboco = vistas[0];
    if ((desenhado || ajustarEsboco) && (esboco.xMax > esboco.xMin || esboco.yMax > esboco.yMin))
        ampliarJanela(esboco.xMin, esboco.yMin, esboco.xMax, esboco.yMax);
    redesenhar();
    return desenhado;
}

// Tool paths on the sketch: drawn by the redraw under their tool's checked
// tree node (a render test against a reference picture and the points the
// moves pass through), the backplot of the plot, and the hit test.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "statements/geometry/entrada_pontos.h"
#include "support/arvore_teste.h"
#include "kernel/geometry/arvore_elementos.h"
#include "model/angulos.h"
#include "model/documento.h"
#include "model/parametros_sistema.h"
#include "model/vistas.h"
#include "statements/output/leitor_iso.h"
#include "platform/arvore.h"
#include "platform/widgets/superficie.h"
#include "statements/technology/estado_cl.h"
#include "support/imagem_referencia.h"
#include "support/sistema_teste.h"
#include "drawing/caneta.h"
#include "drawing/exibicao.h"
#include "drawing/percursos_vista.h"
#include "drawing/redesenho.h"
#include "windows/view/selecao.h"
#include "drawing/transformacoes.h"
#include "drawing/zoom.h"

namespace {

// Record 0: one move before the first comment; record 1 under "t2": the
// comment, a rapid move, a line, a quarter arc and a line back.
const std::vector<std::string> programa = {
    "TOOLNAME PLASMA CODE  35 DIAM. 2 LENG. 50 F. 1000",
    "G01 X-40 Y-30",
    "(Cut. 1)",
    "G00 X-40 Y0",
    "G01 X60 Y0",
    "G03 X0 Y60 I0 J0",
    "G01 X0 Y0",
    "M12",
};

class PercursosVista : public ::testing::Test {
protected:
    SistemaTeste sistema;
    plataforma::SuperficieRaster superficie{320, 240};
    plataforma::Arvore arvore;
    int32_t cor = 0;

    void SetUp() override {
        botoesExibicao = BotoesExibicao{};
        limparLinhasISO();
        limparLeituraISO();
        estadoCorte.saidaCLAberta = false;
        GrupoLinhasISO& g = estadoSaidaNC.linhasISO[0];
        for (const std::string& t : programa) g.acrescentar(t);
        estadoCorte.chaveNoFerramenta = "t2";
        lerProgramaISOEmMemoria();
        arvore.adicionar("", "geo", "GEO");
        arvore.adicionar("", "tec", "TEC");
        arvore.adicionar("tec", "t2", "TOOL");
        arvore.definirMarcado(arvore.localizar("geo"), true);
        arvore.definirMarcado(arvore.localizar("tec"), true);
        arvore.definirMarcado(arvore.localizar("t2"), true);
        usarArvoreDocumento(&arvore);
        contextoDesenho().superficie = &superficie;
        vistaAtual = 0;
        vistas[0] = Vista{};
        cor = parametrosSistema.coresSistema[12];
    }
    void TearDown() override {
        contextoDesenho().superficie = nullptr;
        usarArvoreDocumento(nullptr);
        limparLinhasISO();
        limparLeituraISO();
        cursorElementos = {};
        realceAtivo = 0;
        perfilRealcado = Perfil{};
    }

    // The path colour within a pixel of where the world point is shown.
    bool corPerto(double x, double y, bool persistente = false) const {
        double vx, vy, vz;
        rotacionarParaVista(x, y, 0, vx, vy, vz, 1);
        const int px = converterXParaTela(vx), py = converterYParaTela(vy);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (superficie.corPixel(px + dx, py + dy, persistente) == cor) return true;
        return false;
    }

};

TEST_F(PercursosVista, RedrawShowsThePathsOfCheckedToolNodesOnly) {
    enquadrarTudo();
    redesenhar();
    compararComReferencia(superficie, "percurso");
    // Points the moves pass through: the side, the middle of the arc and the
    // line back; the move before the first comment is not drawn.
    const double r = 60 / std::sqrt(2.0);
    for (auto [x, y] : {std::pair{30.0, 0.0}, {r, r}, {0.0, 30.0}}) EXPECT_TRUE(corPerto(x, y)) << x << " " << y;
    EXPECT_FALSE(corPerto(-20, -15));
    // Nothing of the arc off its quarter.
    EXPECT_FALSE(corPerto(-r, -r));
    // The node unchecked: the paths are gone at the next redraw.
    arvore.definirMarcado(arvore.localizar("t2"), false);
    redesenhar();
    EXPECT_FALSE(corPerto(30, 0));
    EXPECT_FALSE(corPerto(r, r));
    // A key that names no node is not drawn either.
    arvore.definirMarcado(arvore.localizar("t2"), true);
    estadoSaidaNC.percursos[1].chave = "t9";
    redesenhar();
    EXPECT_FALSE(corPerto(30, 0));
}

TEST_F(PercursosVista, BackplotShowsEveryRecordUntilTheNextRedraw) {
    enquadrarTudo();
    arvore.definirMarcado(arvore.localizar("t2"), false);
    redesenhar();
    desenharBackplot();
    EXPECT_TRUE(corPerto(30, 0));
    EXPECT_TRUE(corPerto(-20, -15));
    EXPECT_FALSE(corPerto(-20, -15, true));  // a screen mark only
    EXPECT_TRUE(superficie.autoRedraw());
    redesenhar();
    EXPECT_FALSE(corPerto(-20, -15));
}

TEST_F(PercursosVista, HitTestTakesTheNearestStrictlyWithinTheTolerance) {
    struct Caso {
        const char* nome;
        double x, y, tolerancia;
        bool achou;
        double distancia;
        int32_t elemento;  // index in path record 1
    };
    const std::vector<Caso> casos = {
        {"beside the side", 30, -0.5, 1, true, 0.5, 2},
        {"outside the arc", 60.3 / std::sqrt(2.0), 60.3 / std::sqrt(2.0), 1, true, 0.3, 3},
        {"exactly at the tolerance", 30, -1, 1, false, 0, 0},
        {"far from everything", 30, 30, 1, false, 0, 0},
        {"on the move before the first comment", -20, -15, 1, false, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        cursorElementos[0].tipo = tipoPonto;
        cursorElementos[0].x = c.x;
        cursorElementos[0].y = c.y;
        double tolerancia = c.tolerancia;
        Elemento achado;
        achado.nome = "antes";
        procurarPercursoNoCursor(tolerancia, achado);
        if (!c.achou) {
            EXPECT_EQ(tolerancia, c.tolerancia);
            EXPECT_EQ(achado.nome, "antes");
            continue;
        }
        EXPECT_NEAR(tolerancia, c.distancia, 1e-9);
        EXPECT_EQ(achado.marca, 1);
        EXPECT_EQ(achado.nome, "(e" + std::to_string(c.elemento) + ",PFt)");
    }
    // Unchecked, nothing is picked.
    arvore.definirMarcado(arvore.localizar("t2"), false);
    cursorElementos[0].x = 30;
    cursorElementos[0].y = -0.5;
    double tolerancia = 1;
    Elemento achado;
    procurarPercursoNoCursor(tolerancia, achado);
    EXPECT_EQ(tolerancia, 1);
    // An element marked for it is also the tool circle round its end point.
    arvore.definirMarcado(arvore.localizar("t2"), true);
    estadoSaidaNC.percursos[1].definirMarcaTrabalho(2, '1');
    cursorElementos[0].x = 60 + 1 + 0.25;  // the tool radius is 1
    cursorElementos[0].y = 0;
    tolerancia = 0.5;
    procurarPercursoNoCursor(tolerancia, achado);
    EXPECT_NEAR(tolerancia, 0.25, 1e-9);
    EXPECT_EQ(achado.nome, "(e2,PFt)");
    estadoSaidaNC.percursos[1].definirMarcaTrabalho(2, 0);

    // The sketch's hit test takes the path when the pick accepts paths: the
    // find is named after the path, whose record becomes the emphasis.
    const double toleranciaAntes = toleranciaSelecao;
    toleranciaSelecao = 1;
    cursorElementos[0].x = 30;
    cursorElementos[0].y = -0.5;
    SelecaoCroqui selecao;
    for (const int32_t mascara : {0x100, 0x07}) {
        limparEstadoSelecao(selecao);
        selecao.mascaraTiposSelecao = mascara;
        const bool achou = procurarElementosNoCursor(selecao);
        EXPECT_EQ(achou, mascara == 0x100) << mascara;
        if (!achou) continue;
        ASSERT_EQ(selecao.elementosSobCursor.size(), 1u);
        EXPECT_EQ(selecao.elementosSobCursor[0].nome, estadoSaidaNC.percursos[1].chave);
        EXPECT_EQ(selecao.perfilSobCursor.elementosAtivos, estadoSaidaNC.percursos[1].numElementos());
    }
    limparEstadoSelecao(selecao);
    toleranciaSelecao = toleranciaAntes;
}

// A technology node's text chooses the paths by the number after the cut
// word; the path keys ("t2") read as 0. The length, angle and offset words
// (English "L", "A", "OFF") choose none. The chosen path becomes the
// emphasised profile and profile 0, and its length is given back.
TEST_F(PercursosVista, NodeTextChoosesThePathsByTheNumberAfterTheCutWord) {
    // The record under "t2": rapid 30 long, side 100, quarter arc of radius
    // 60, line back 60.
    const double perimetro = 30 + 100 + piSistema / 2 * 60 + 60;
    const struct {
        const char* texto;
        bool escolhe;
    } casos[] = {
        {"CUT", true},   {"", true},      {"TOOL", true},  {"CUT0", true},   {"CUT2", false},
        {"L", false},    {"A", false},    {"OFF", false},  {"OFFSET", true},
    };
    for (const auto& c : casos) {
        realceAtivo = 0;
        perfilRealcado = Perfil{};
        documentoAtual.tabelaPerfis[0] = Perfil{};
        const double r = localizarPerfilZero(c.texto);
        if (c.escolhe) {
            EXPECT_NEAR(r, perimetro, 1e-9) << c.texto;
            EXPECT_EQ(realceAtivo, 1) << c.texto;
            EXPECT_EQ(perfilRealcado.chave, "t2") << c.texto;
            ASSERT_FALSE(documentoAtual.tabelaPerfis[0].elementos.empty()) << c.texto;
            EXPECT_EQ(documentoAtual.tabelaPerfis[0].elementos[0].nome, "PF0") << c.texto;
        } else {
            EXPECT_EQ(r, -1) << c.texto;
            EXPECT_EQ(realceAtivo, 0) << c.texto;
            EXPECT_EQ(perfilRealcado.chave, "") << c.texto;
            EXPECT_EQ(documentoAtual.tabelaPerfis[0].elementosAtivos, 0) << c.texto;
        }
    }
    // By key: only the exact key; another leaves the emphasis as it was.
    realceAtivo = 0;
    perfilRealcado = Perfil{};
    EXPECT_FALSE(selecionarPerfilNome("t9"));
    EXPECT_FALSE(selecionarPerfilNome("t20"));
    EXPECT_EQ(realceAtivo, 0);
    EXPECT_TRUE(selecionarPerfilNome("t2"));
    EXPECT_EQ(realceAtivo, 1);
    EXPECT_EQ(perfilRealcado.chave, "t2");
    EXPECT_EQ(perfilRealcado.elementosAtivos, estadoSaidaNC.percursos[1].numElementos());
}

}  // namespace

// The stores' change journal as the observers see it: one publication a
// line, the changes in the order the stores made them, nothing published
// that was not stored, each object drawn once, and nothing recorded while
// no observer attends.
#include "ambiente_instrucoes.h"

#include "kernel/geometry/arvore_elementos.h"
#include "kernel/geometry/diario_alteracoes.h"
#include "platform/arvore.h"
#include "platform/widgets/caixas.h"
#include "support/arvore_teste.h"
#include "wiring/ligacoes_esboco.h"

namespace {

// What one observer saw, one text per change: mudanca, kind, number, key.
std::vector<std::vector<std::string>> publicacoes;

void registrar(const Publicacao& publicacao) {
    std::vector<std::string>& vistas = publicacoes.emplace_back();
    for (const Alteracao& a : publicacao.alteracoes) {
        static const char* const mudancas[] = {"made", "changed", "removed"};
        vistas.push_back(std::string(mudancas[static_cast<int>(a.mudanca)]) + " " + std::to_string(a.tipo) + " " +
                         std::to_string(a.numero) + " " + a.chave);
    }
}

// The changes of profiles (6), sets (7) and dimensions (9) among them.
std::vector<std::string> deObjetos(const std::vector<std::string>& vistas) {
    std::vector<std::string> r;
    for (const std::string& v : vistas) {
        const std::string tipo = v.substr(v.find(' ') + 1, 2);
        if (tipo == "6 " || tipo == "7 " || tipo == "9 ") r.push_back(v);
    }
    return r;
}

// A sketch that lists what it is asked to draw: an element by its name, any
// other object by its kind's keyword and number.
struct EsbocoRegistro : servicosGeometria::Esboco {
    std::vector<std::string> desenhados;
    void desenharElemento(const Elemento& e, int32_t) override { desenhados.push_back(e.nome); }
    void desenharPerfil(int32_t n) override { desenhados.push_back("PF" + std::to_string(n)); }
    void desenharConjunto(int32_t n) override { desenhados.push_back("SET" + std::to_string(n)); }
    void desenharCota(int32_t n) override { desenhados.push_back("DIM" + std::to_string(n)); }
    void iniciarLimites() override {}
    void definirCalculandoLimites(bool) override {}
    void obterLimites(double& a, double& b, double& c, double& d) const override { a = b = c = d = 0; }
    void ampliarJanela(double, double, double, double) override {}
};

class DiarioAlteracoes : public AmbienteInstrucoes {
protected:
    void SetUp() override {
        AmbienteInstrucoes::SetUp();
        publicacoes.clear();
        observarAlteracoes(registrar);
    }
    void TearDown() override {
        usarEsbocoDoTeste(nullptr);
        esquecerObservadoresAlteracoes();
        AmbienteInstrucoes::TearDown();
    }
};

TEST_F(DiarioAlteracoes, ALinePublishesItsChangesOnceInOrder) {
    ASSERT_EQ(executar("P1 = X0, Y0; P1 = X5, Y5; L1 = X0, Y0, X9, Y0; DEL, P1"), 0);
    ASSERT_EQ(publicacoes.size(), 1u);
    EXPECT_EQ(publicacoes[0], (std::vector<std::string>{"made 1 1 P1", "changed 1 1 P1", "made 2 1 L1",
                                                        "removed 1 1 P1"}));
    // The observer was handed each change once: a line that stores nothing
    // publishes nothing.
    ASSERT_EQ(executar("' a comment"), 0);
    EXPECT_EQ(publicacoes.size(), 1u);
}

// Profiles, sets and dimensions are recorded as elements are: made, changed
// when their number held one, removed, in the order of the statements.
TEST_F(DiarioAlteracoes, ProfilesSetsAndDimensionsArePublishedOnceInOrder) {
    ASSERT_EQ(executar("P1, X0, Y0; P2, X20, Y0"), 0);
    publicacoes.clear();
    ASSERT_EQ(executar("PF1, PFRET, B10, H10, X0, Y0; PF1, PFRET, B5, H5, X0, Y0; SET1 = LIN, X5, Y1, NP3, D10; "
                       "SET1 = LIN, X5, Y1, NP2, D10; DIM1, PP3, P1, P2; DIM1, PP3, P2, P1; "
                       "DEL, PF1; DEL, SET1; DEL, DIM1"),
              0);
    ASSERT_EQ(publicacoes.size(), 1u);
    EXPECT_EQ(deObjetos(publicacoes[0]),
              (std::vector<std::string>{"made 6 1 PF1", "changed 6 1 PF1", "made 7 1 SET1", "changed 7 1 SET1",
                                        "made 9 1 DIM1", "changed 9 1 DIM1", "removed 6 1 PF1", "removed 7 1 SET1",
                                        "removed 9 1 DIM1"}));
}

// A failing line keeps what its statements stored before the failure, and
// publishes exactly that.
TEST_F(DiarioAlteracoes, AFailingLinePublishesWhatItStored) {
    plataforma::roteiro::responderCaixa(plataforma::respostaOk);
    EXPECT_NE(executar("P1 = X0, Y0; P2 = P77"), 0);
    EXPECT_TRUE(plataforma::roteiro::vazio());
    ASSERT_EQ(publicacoes.size(), 1u);
    EXPECT_EQ(publicacoes[0], (std::vector<std::string>{"made 1 1 P1"}));
    EXPECT_EQ(ponto(1).numero, 1);
    EXPECT_EQ(documentoAtual.numPontos, 1);

    publicacoes.clear();
    plataforma::roteiro::responderCaixa(plataforma::respostaOk);
    EXPECT_NE(executar("P2, X20, Y0; PF1, PFRET, B10, H10, X0, Y0; SET1 = LIN, X5, Y1, NP3, D10; "
                       "DIM1, PP3, P1, P2; P3 = P77"),
              0);
    EXPECT_TRUE(plataforma::roteiro::vazio());
    ASSERT_EQ(publicacoes.size(), 1u);
    EXPECT_EQ(deObjetos(publicacoes[0]), (std::vector<std::string>{"made 6 1 PF1", "made 7 1 SET1", "made 9 1 DIM1"}));
    EXPECT_EQ(std::as_const(documentoAtual.tabelaPerfis)[1].elementosAtivos, 4);
    EXPECT_EQ(documentoAtual.tabelaConjuntos.at(1).numPontos, 3);
    EXPECT_EQ(documentoAtual.tabelaCotas.at(1).nome, "DIM1");
}

// The drawing is handed each profile, set and dimension once a line, as the
// line left it, and nothing the line took away again.
TEST_F(DiarioAlteracoes, TheDrawingSeesEachObjectOnce) {
    EsbocoRegistro esboco;
    usarEsbocoDoTeste(&esboco);
    ASSERT_EQ(executar("P1, X0, Y0; P2, X20, Y0; PF1, PFRET, B10, H10, X0, Y0; PF1, PFRET, B5, H5, X0, Y0; "
                       "PF2, PFRET, B5, H5, X50, Y0; DEL, PF2; SET1 = LIN, X5, Y1, NP3, D10; "
                       "SET1 = LIN, X5, Y1, NP2, D10; DIM1, PP3, P1, P2; DIM1, PP3, P2, P1"),
              0);
    std::vector<std::string> objetos;
    for (const std::string& d : esboco.desenhados)
        if (d.starts_with("PF") || d.starts_with("SET") || d.starts_with("DIM")) objetos.push_back(d);
    EXPECT_EQ(objetos, (std::vector<std::string>{"PF1", "SET1", "DIM1"}));
    // When a whole redraw follows, the publication draws nothing itself. A
    // figure is drawn as often as it was recorded, from the publication's
    // own elements (one out of their range, nothing).
    esboco.desenhados.clear();
    Alteracao perfil;
    perfil.tipo = alteracaoPerfil;
    perfil.numero = 1;
    perfil.desenhar = true;
    Alteracao figura = perfil;
    figura.tipo = alteracaoFigura;
    figura.numero = 0;
    Alteracao foraDaLista = figura;
    foraDaLista.numero = 1;
    Elemento previa = criarPontoXY(0, 0);
    previa.nome = "outline";
    const Elemento figuras[] = {previa};
    const Alteracao alteracoes[] = {perfil, figura, perfil, foraDaLista};
    servicosGeometria::desenharPublicacao({alteracoes, true, false, figuras}, esboco);
    EXPECT_TRUE(esboco.desenhados.empty());
    servicosGeometria::desenharPublicacao({alteracoes, false, false, figuras}, esboco);
    EXPECT_EQ(esboco.desenhados, (std::vector<std::string>{"PF1", "outline"}));
}

// Outside a line (a window's own store, the tests of the stores) each change
// is published as it is made; inside a statement that runs lines of its own,
// each of those lines publishes what is pending.
TEST_F(DiarioAlteracoes, OutsideALineEachChangeIsPublishedAtOnce) {
    Elemento p = criarPontoXY(1, 2);
    p.marca = 3;
    guardarPonto(p, false);
    liberarElemento(tipoPonto, documentoAtual.tabelaPontos[3]);
    EXPECT_EQ(publicacoes, (std::vector<std::vector<std::string>>{{"made 1 3 P3"}, {"removed 1 3 P3"}}));
    EXPECT_EQ(alteracoesPendentes(), 0u);
}

// While no observer attends (a run without windows), the stores record
// nothing, though the last node's key is kept as always; once one attends,
// the next change is recorded.
TEST_F(DiarioAlteracoes, NothingIsRecordedWhileNoObserverAttends) {
    static bool atento = false;
    observarAlteracoes(registrar, [] { return atento; });
    {
        const AdiamentoPublicacao adiamento;
        Elemento p = criarPontoXY(1, 2);
        p.marca = 3;
        guardarPonto(p, true);
        EXPECT_EQ(alteracoesPendentes(), 0u);
        EXPECT_EQ(chaveUltimoNo, "P3");
        atento = true;
        guardarPonto(p, true);
        EXPECT_EQ(alteracoesPendentes(), 1u);
        atento = false;
    }
    EXPECT_EQ(publicacoes, (std::vector<std::vector<std::string>>{{"changed 1 3 P3"}}));

    // The wiring's tree and drawing attend only with a tree, the main window
    // or a drawing surface: the system started without windows records none.
    esquecerObservadoresAlteracoes();
    ligarEsboco();
    EXPECT_FALSE(alteracoesObservadas());
    ASSERT_EQ(executar("P5, X1, Y1"), 0);
    EXPECT_EQ(alteracoesPendentes(), 0u);
    plataforma::Arvore arvore;
    arvoreDocumento = &arvore;
    EXPECT_TRUE(alteracoesObservadas());
    arvoreDocumento = nullptr;
}

}  // namespace

// Element stores: numbering by registration mark, searches, temporaries,
// deletion, drawing and framing by mark, and refused numbers.
#include <cmath>
#include <random>

#include "apoio_geometria.h"
#include "statements/geometry/operacoes_elementos.h"
#include "platform/widgets/caixas.h"

using plataforma::roteiro::responderCaixa;

namespace {

class Elementos : public AmbienteGeometria {
protected:
    // Points 1 to 5 stored by number.
    void cincoPontos(int32_t marcaDos4e5 = 0) {
        for (int i = 1; i <= 5; ++i) {
            Elemento p = ponto(i, 0, i);
            ASSERT_EQ(guardarPonto(p, false), i);
        }
        if (marcaDos4e5 != 0)
            for (int i = 4; i <= 5; ++i) documentoAtual.tabelaPontos[i].marca = marcaDos4e5;
    }
};

TEST_F(Elementos, StoringP12TwiceOverwritesAndKeepsOneNode) {
    linhaCorrente.linhaDefinicao = 3;
    Elemento a = ponto(1, 2, 12);
    EXPECT_EQ(guardarPonto(a, true), 12);
    EXPECT_EQ(a.nome, "P12");
    EXPECT_EQ(a.numero, 12);
    EXPECT_EQ(documentoAtual.numPontos, 12);
    EXPECT_EQ(maximosElementos[1], 12);
    EXPECT_EQ(documentoAtual.tabelaPontos.size(), 12u + 1025u);  // grown to the number plus 1024
    linhaCorrente.linhaDefinicao = 7;
    Elemento b = ponto(5, 6, 12, "PLL");
    EXPECT_EQ(guardarPonto(b, true), 12);
    const Elemento& guardado = documentoAtual.tabelaPontos[12];
    EXPECT_EQ(guardado.x, 5);
    EXPECT_EQ(guardado.definicao, "PLL");
    EXPECT_EQ(guardado.xMin, 5);
    EXPECT_EQ(guardado.yMax, 6);
    // One node: the first one keeps its icon, its Tag names the later line.
    const int no = arvore.localizar("P12");
    ASSERT_GE(no, 0);
    EXPECT_EQ(arvore.filhos(arvore.localizar("p")).size(), 1u);
    EXPECT_EQ(arvore.imagem(no), "PXY");
    EXPECT_EQ(arvore.tag(no), "g7");
    EXPECT_EQ(esbocoTeste.desenhados.size(), 2u);
    EXPECT_EQ(esbocoTeste.desenhados[0].second, parametrosSistema.coresSistema[1]);
}

TEST_F(Elementos, FreeAndAfterLastNumbersFollowDeletions) {
    cincoPontos(9);
    documentoAtual.tabelaPontos[3].numero = 0;  // point 3 deleted
    EXPECT_EQ(obterPrimeiroIndiceLivre(tipoPonto), 3);
    EXPECT_EQ(obterUltimoIndiceUsado(tipoPonto), 6);
    apagarElementosDaLinha(9);  // points 4 and 5
    EXPECT_EQ(documentoAtual.numPontos, 3);
    EXPECT_EQ(obterPrimeiroIndiceLivre(tipoPonto), 3);
    EXPECT_EQ(obterUltimoIndiceUsado(tipoPonto), 3);
    EXPECT_FALSE(arvore.existe("P4"));
    EXPECT_FALSE(arvore.existe("P5"));
    EXPECT_TRUE(arvore.existe("P3"));  // deleted by hand above, its node untouched
    Elemento p = ponto(0, 0, 0);
    EXPECT_EQ(guardarPonto(p, false), 3);
    EXPECT_EQ(gerarNomeAutomaticoElemento(tipoPonto), "P4");
}

TEST_F(Elementos, DeletingByMarkShortensOnlyPastFreedTopSlots) {
    cincoPontos();
    documentoAtual.tabelaPontos[2].marca = 9;
    documentoAtual.tabelaPontos[5].marca = 9;
    apagarElementosDaLinha(9);
    EXPECT_EQ(documentoAtual.numPontos, 4);  // 5 was the top; 2 is in the middle
    EXPECT_EQ(documentoAtual.tabelaPontos[2].numero, 0);
    EXPECT_EQ(documentoAtual.tabelaPontos[2].marca, 0);
    EXPECT_EQ(documentoAtual.tabelaPontos[2].x, 2);  // a freed slot keeps its other fields
    // Lines and circles take the same walk.
    Elemento l;
    l.y = 1;
    l.fim = 10;
    l.marca = 4;
    ASSERT_EQ(guardarReta(l, false), 4);
    documentoAtual.tabelaLinhas[4].marca = 9;
    apagarElementosDaLinha(9);
    EXPECT_EQ(documentoAtual.numLinhas, 3);  // the empty slots below stay counted
    EXPECT_FALSE(arvore.existe("L4"));
}

TEST_F(Elementos, CircleFromZeroAnglesIsAFullCircleInItsDirection) {
    struct Caso { double raio; double fim; };
    int32_t numero = 1;
    for (Caso c : {Caso{5, 6.28318530717958}, Caso{-5, -6.28318530717958}, Caso{0, 0}}) {
        Elemento e;
        e.x = 10;
        e.y = 20;
        e.raio = c.raio;
        e.marca = numero;
        EXPECT_EQ(guardarCirculo(e, false, false), numero);
        EXPECT_EQ(e.inicio, 0);
        EXPECT_EQ(e.fim, c.fim) << c.raio;
        EXPECT_EQ(documentoAtual.tabelaCirculos[numero].fim, c.fim);
        EXPECT_NEAR(e.xMin, 10 - std::fabs(c.raio), 1e-12);
        EXPECT_NEAR(e.yMax, 20 + std::fabs(c.raio), 1e-12);
        ++numero;
    }
    // A quarter arc's box spans its ends and the extreme it passes.
    Elemento arco;
    arco.raio = 10;
    arco.inicio = piSistema / 4;
    arco.fim = 3 * piSistema / 4;
    arco.marca = 9;
    guardarCirculo(arco, false, false);
    EXPECT_NEAR(arco.yMax, 10, 1e-12);
    EXPECT_NEAR(arco.yMin, 10 * std::sin(piSistema / 4), 1e-12);
    EXPECT_NEAR(arco.xMax, 10 * std::cos(piSistema / 4), 1e-12);
    // The full-circle flag overrides the angles.
    arco.marca = 10;
    guardarCirculo(arco, true, false);
    EXPECT_EQ(arco.inicio, 0);
    EXPECT_EQ(arco.fim, doisPiSistema);
}

TEST_F(Elementos, TemporariesVanishAtTheNextFreePointSearch) {
    cincoPontos();
    Elemento t = ponto(7, 7, marcaTemporaria);
    EXPECT_EQ(guardarPonto(t, true), 6);
    EXPECT_EQ(t.nome, "P6");
    EXPECT_FALSE(arvore.existe("P6"));  // no node, not drawn
    EXPECT_EQ(esbocoTeste.desenhados.size(), 0u);
    EXPECT_EQ(obterPrimeiroIndiceLivre(tipoPonto), 6);
    EXPECT_EQ(documentoAtual.numPontos, 5);
    EXPECT_EQ(documentoAtual.tabelaPontos[6].numero, 0);
}

TEST_F(Elementos, TemporariesStayAfterPTEMPUntilTheLineEnds) {
    manterPontosTemporarios = -1;
    Elemento t = ponto(7, 7, marcaTemporaria);
    EXPECT_EQ(guardarPonto(t, false), 1);
    EXPECT_EQ(obterPrimeiroIndiceLivre(tipoPonto), 2);
    apagarElementosDaLinha(0);  // 0 stands for the temporaries
    EXPECT_EQ(documentoAtual.numPontos, 0);
}

// The end-of-line sweep of a line that made no temporaries does nothing; the
// lines after it that do make some still lose them, in every kind's table,
// however many empty sweeps came between.
TEST_F(Elementos, TemporariesOfALineAreSweptAfterLinesThatMadeNone) {
    manterPontosTemporarios = -1;
    cincoPontos();
    apagarElementosDaLinha(0);  // the first sweep walks the whole table
    apagarElementosDaLinha(0);
    for (int volta = 0; volta < 2; ++volta) {
        Elemento p = ponto(7, 7, marcaTemporaria);
        EXPECT_EQ(guardarPonto(p, false), 6);
        Elemento r = ponto(0, 0, marcaTemporaria);
        r.tipo = tipoReta;
        EXPECT_EQ(guardarElemento(r, false), 1);
        Elemento c = ponto(1, 1, marcaTemporaria);
        c.tipo = tipoCirculo;
        c.raio = 2;
        EXPECT_EQ(guardarElemento(c, false), 1);
        apagarElementosDaLinha(0);
        EXPECT_EQ(documentoAtual.numPontos, 5);
        EXPECT_EQ(documentoAtual.tabelaPontos[6].numero, 0);
        EXPECT_EQ(documentoAtual.numLinhas, 0);
        EXPECT_EQ(documentoAtual.tabelaLinhas[1].numero, 0);
        EXPECT_EQ(documentoAtual.numCirculos, 0);
        EXPECT_EQ(documentoAtual.tabelaCirculos[1].numero, 0);
        apagarElementosDaLinha(0);  // nothing left to sweep
        EXPECT_EQ(documentoAtual.numPontos, 5);
    }
    EXPECT_EQ(documentoAtual.tabelaPontos[5].numero, 5);
}

TEST_F(Elementos, KeptNumberPreviewIsNeitherNodedNorDrawnButFramed) {
    Elemento p = ponto(-50, 20, marcaManterNumero);
    p.numero = 4;
    EXPECT_EQ(guardarPonto(p, true), 4);
    Elemento q = ponto(30, -10, marcaManterNumero);
    q.numero = 2;
    guardarPonto(q, true);
    EXPECT_FALSE(arvore.existe("P4"));
    EXPECT_TRUE(esbocoTeste.desenhados.empty());
    enquadrarGeometriaDaLinha(marcaManterNumero);
    ASSERT_EQ(esbocoTeste.janelas.size(), 1u);
    EXPECT_EQ(esbocoTeste.janelas[0], (std::vector<double>{-50, -10, 30, 20}));
    ASSERT_EQ(esbocoTeste.desenhados.size(), 2u);  // drawn from the highest number down, colour 0
    EXPECT_EQ(esbocoTeste.desenhados[0], std::make_pair(std::string("P4"), 0));
    // A mark that owns nothing frames the default window.
    enquadrarGeometriaDaLinha(77);
    EXPECT_EQ(esbocoTeste.janelas[1], (std::vector<double>{-160, -120, 160, 120}));
}

TEST_F(Elementos, StoredElementsTakeTheCurrentLayer) {
    documentoAtual.numeroLayerAtual = 3;
    Elemento p = ponto(1, 1, 1);
    p.layer = 7;
    guardarPonto(p, false);
    EXPECT_EQ(documentoAtual.tabelaPontos[1].layer, 3);
    EXPECT_EQ(p.layer, 7);  // the caller's record keeps its own
    EXPECT_EQ(documentoAtual.layersUsados, 8);
}

TEST_F(Elementos, AutomaticNamesByKind) {
    usarPortugues();
    EXPECT_EQ(gerarNomeAutomaticoElemento(2), "L1");
    EXPECT_EQ(gerarNomeAutomaticoElemento(7), "CONJ1");  // no set table yet: empty
    EXPECT_EQ(gerarNomeAutomaticoElemento(8), "GR1");
    EXPECT_EQ(gerarNomeAutomaticoElemento(4), "");
    servicosGeometria::tabelasPorMarca.push_back({6, [] { return 5; }, [] { return 9; }, nullptr});
    EXPECT_EQ(gerarNomeAutomaticoElemento(6), "PF5");
    EXPECT_EQ(obterUltimoIndiceUsado(6), 9);
    EXPECT_EQ(obterPrimeiroIndiceLivre(12), 0);
    EXPECT_EQ(obterUltimoIndiceUsado(12), 1);
}

// Deletion by mark reaches the registered tables; drawing by mark reads
// every table itself: the elements, then the profiles and sets from the
// highest number down, then the named dimensions from the lowest up.
TEST_F(Elementos, RegisteredTablesAreDeletedAndEveryTableIsDrawnByMark) {
    std::vector<std::string> chamadas;
    servicosGeometria::tabelasPorMarca.push_back(
        {6, nullptr, nullptr, [&](int32_t m) { chamadas.push_back("apagar PF " + std::to_string(m)); }});
    apagarElementosDaLinha(0);
    EXPECT_EQ(chamadas, (std::vector<std::string>{"apagar PF -2"}));

    Documento& d = documentoAtual;
    Elemento p = ponto(1, 1, 5);
    guardarPonto(p, false);
    d.maiorNumeroPerfil = 7;
    d.tabelaPerfis.crescer(8);
    for (const size_t n : {2, 5, 7}) {
        d.tabelaPerfis[n].elementosAtivos = 1;
        d.tabelaPerfis[n].marca = n == 5 ? 4 : 5;
    }
    d.maiorNumeroConjunto = 3;
    d.tabelaConjuntos.resize(4);
    d.tabelaConjuntos[1].marca = d.tabelaConjuntos[3].marca = 5;
    d.maiorNumeroCota = 3;
    d.tabelaCotas.resize(4);
    d.tabelaCotas[1].nome = "DIM1";
    d.tabelaCotas[3].nome = "DIM3";
    d.tabelaCotas[1].marca = d.tabelaCotas[2].marca = d.tabelaCotas[3].marca = 5;
    esbocoTeste.desenhados.clear();
    desenharGeometriaDaLinha(5);
    EXPECT_EQ(esbocoTeste.desenhados, (std::vector<std::pair<std::string, int32_t>>{{"P5", 0}}));
    EXPECT_EQ(esbocoTeste.objetos, (std::vector<std::string>{"PF 7", "PF 2", "SET 3", "SET 1", "DIM 1", "DIM 3"}));
}

TEST_F(Elementos, NumbersOutsideTheTableAreRefusedWithAMessage) {
    linhaCorrente.linhaAtual.texto = "P2000000000 = X1, Y1";
    struct Caso { int32_t tipo; int32_t marca; const char* nome; };
    for (Caso c : {Caso{1, 2000000000, "P2000000000 > 1000000"}, Caso{2, -5, "L-5"}, Caso{3, -1, "C-1"},
                   Caso{1, limiteElementos + 1, "P1000001 > 1000000"}}) {
        responderCaixa(plataforma::respostaOk);
        limparErro("");
        Elemento e = ponto(1, 1, c.marca);
        e.tipo = c.tipo;
        e.raio = 1;
        EXPECT_EQ(guardarElemento(e, true), 0) << c.nome;
        EXPECT_EQ(ultimoErro.numeroErro, 2);
        EXPECT_EQ(ultimoErro.textoErro1, linhaCorrente.linhaAtual.texto);
        EXPECT_EQ(ultimoErro.textoErro2, c.nome);
    }
    EXPECT_EQ(documentoAtual.numPontos, 0);
    EXPECT_EQ(documentoAtual.tabelaPontos.size(), 1u);
    EXPECT_EQ(arvore.filhos(arvore.localizar("p")).size(), 0u);
    // A kept number of 0 (a record never numbered) is refused too.
    responderCaixa(plataforma::respostaOk);
    Elemento semNumero = ponto(0, 0, marcaManterNumero);
    EXPECT_EQ(guardarPonto(semNumero, false), 0);
    // The bound itself, and 999999 (a name written without a number), are stored.
    Elemento limite = ponto(0, 0, limiteElementos);
    EXPECT_EQ(guardarPonto(limite, false), limiteElementos);
}

TEST_F(Elementos, TemporariesWithTheLastNumberInUseTakeFreeNumbersBelowIt) {
    Elemento limite = ponto(0, 0, limiteElementos);
    guardarPonto(limite, false);
    for (int i = 1; i <= 3; ++i) {
        Elemento p = ponto(i, 0, i);
        guardarPonto(p, false);
    }
    // Two temporaries of one line: both live until the line ends.
    Elemento t = ponto(5, 5, marcaTemporaria), u = ponto(6, 6, marcaTemporaria);
    EXPECT_EQ(guardarPonto(t, false), 4);
    EXPECT_EQ(guardarPonto(u, false), 5);
    EXPECT_EQ(documentoAtual.tabelaPontos[4].x, 5);
    EXPECT_EQ(ultimoErro.numeroErro, 0);
    apagarElementosDaLinha(0);
    EXPECT_EQ(documentoAtual.tabelaPontos[4].numero, 0);
    EXPECT_EQ(documentoAtual.tabelaPontos[5].numero, 0);
    EXPECT_EQ(documentoAtual.numPontos, limiteElementos);
    EXPECT_EQ(obterPrimeiroIndiceLivre(tipoPonto), 4);
}

// The stores and sweeps as the plain walks over the whole table do them: the
// reference the searches that remember where to start must agree with.
struct TabelaModelo {
    std::vector<int32_t> numero = std::vector<int32_t>(200), marca = std::vector<int32_t>(200);
    int32_t maior = 0;
    void liberar(int32_t i) { numero[i] = marca[i] = 0; }
    int32_t primeiroLivre() const {
        for (int32_t i = 1; i <= maior; ++i)
            if (numero[i] == 0) return i;
        return maior + 1;
    }
    int32_t ultimoUsado() const {
        for (int32_t i = maior; i >= 1; --i)
            if (numero[i] != 0) return i + 1;
        return 1;
    }
    void limparTemporarios() {
        for (int32_t i = 1; i <= maior; ++i)
            if (marca[i] == marcaTemporaria) liberar(i);
        while (maior > 0 && numero[maior] == 0) --maior;
    }
    void apagarMarca(int32_t m) {
        for (int32_t i = maior; i >= 1; --i) {
            if (marca[i] != m) continue;
            liberar(i);
            if (i == maior) --maior;
        }
    }
    void guardar(int32_t n, int32_t m) {
        numero[n] = n;
        marca[n] = m;
        maior = std::max(maior, n);
    }
};

TEST_F(Elementos, RememberedSearchesAgreeWithThePlainWalksOverRandomSequences) {
    std::mt19937 aleatorio(20261212);
    auto sorteio = [&aleatorio](int32_t a, int32_t b) {
        return std::uniform_int_distribution<int32_t>(a, b)(aleatorio);
    };
    for (int sequencia = 0; sequencia < 300; ++sequencia) {
        documentoAtual = Documento{};
        manterPontosTemporarios = sequencia % 5 == 0 ? -1 : 0;
        TabelaModelo modelo[4];
        for (int passo = 0; passo < 250; ++passo) {
            const int32_t tipo = sorteio(1, 2);  // points (whose search sweeps temporaries) and lines
            TabelaModelo& m = modelo[tipo];
            const bool pontos = tipo == tipoPonto && manterPontosTemporarios == 0;
            const int operacao = sorteio(0, 9);
            if (operacao <= 3) {
                // Store under a number, the first free, or as a temporary.
                const int32_t marca = operacao <= 1 ? sorteio(1, 60) : operacao == 2 ? 0 : marcaTemporaria;
                int32_t n = marca;
                if (marca == 0) {
                    if (pontos) m.limparTemporarios();
                    n = m.primeiroLivre();
                } else if (marca == marcaTemporaria) {
                    n = m.ultimoUsado();
                }
                Elemento e = ponto(1, 2, marca);
                e.tipo = tipo;
                ASSERT_EQ(guardarElemento(e, false), n);
                m.guardar(n, marca);
            } else if (operacao <= 5) {
                // Delete one slot, in use or not, as CANC does.
                const int32_t n = sorteio(1, 70);
                if (Elemento* e = elementoDaTabela(tipo, n)) cancelarElemento(*e);
                if (n <= m.maior) m.liberar(n);
            } else if (operacao == 6) {
                apagarElementosDaLinha(0);
                for (TabelaModelo& t : modelo) t.apagarMarca(marcaTemporaria);
            } else if (operacao == 7) {
                const int32_t marca = sorteio(1, 60);
                apagarElementosDaLinha(marca);
                for (TabelaModelo& t : modelo) t.apagarMarca(marca);
            } else if (operacao == 8) {
                if (pontos) m.limparTemporarios();
                ASSERT_EQ(obterPrimeiroIndiceLivre(tipo), m.primeiroLivre());
            } else {
                ASSERT_EQ(obterUltimoIndiceUsado(tipo), m.ultimoUsado());
            }
            for (int32_t k = tipoPonto; k <= tipoReta; ++k) {
                ASSERT_EQ(maiorNumeroDeElementos(k), modelo[k].maior) << "sequence " << sequencia << " step " << passo;
                for (int32_t i = 1; i <= modelo[k].maior; ++i) {
                    const Elemento* e = elementoDaTabela(k, i);
                    ASSERT_NE(e, nullptr);
                    ASSERT_EQ(e->numero, modelo[k].numero[i]) << "sequence " << sequencia << " step " << passo;
                    ASSERT_EQ(e->marca, modelo[k].marca[i]) << "sequence " << sequencia << " step " << passo;
                }
            }
        }
    }
}

}  // namespace

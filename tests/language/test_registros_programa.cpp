// The program line store: each line's text reads back as written through
// rewrites, copies and the packing of its arena, which stays within twice the
// live texts; kept tokens never outlive the text they were read from.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "language/carga_programa.h"
#include "platform/texto_rico.h"
#include "vocabulary/token.h"

namespace {

// Every record of `p` reads as the independent list `esperado` (index 0 unused).
void conferir(const Programa& p, const std::vector<std::string>& esperado) {
    ASSERT_EQ(p.linhas.size(), esperado.size());
    for (size_t i = 1; i < esperado.size(); ++i) ASSERT_EQ(p.linhas[i].texto.vista(), esperado[i]) << "line " << i;
}

}  // namespace

TEST(RegistrosPrograma, TextsReadBackThroughRewritesAndPacking) {
    // Lengths around the one-byte length limit and beyond an arena block.
    const std::vector<std::string> formas = {"",
                                             "P1 = X0, Y0",
                                             std::string(254, 'a'),
                                             std::string(255, 'b'),
                                             std::string(300, 'c'),
                                             std::string((size_t{1} << 20) + 7, 'd'),
                                             std::string("x\0y", 3)};
    Programa p;
    std::vector<std::string> esperado(1);
    for (int i = 1; i <= 2000; ++i) {
        const std::string t = "P" + std::to_string(i) + " = X" + std::to_string(i % 97) + ", Y1";
        p.acrescentarLinha(t);
        esperado.push_back(t);
    }
    // Live bytes by the independent list: each text at most its length and
    // five bytes.
    const auto custo = [](const std::string& t) { return t.empty() ? size_t{0} : t.size() + 5; };
    size_t vivos = 0;
    for (const std::string& t : esperado) vivos += custo(t);
    std::mt19937 sorte(7);
    size_t maiorArena = 0, maiorVivos = vivos;
    for (int k = 0; k < 20000; ++k) {
        const size_t n = 1 + sorte() % 2000;
        std::string t = k % 50 == 0 ? formas[sorte() % formas.size()] : "L" + std::to_string(k) + " = P1, P2";
        p.definirTexto(n, t);
        vivos = vivos - custo(esperado[n]) + custo(t);
        esperado[n] = t;
        // A line written from a piece of its own text.
        if (k % 7 == 0 && esperado[n].size() > 3) {
            p.definirTexto(n, p.linhas[n].texto.vista().substr(2));
            vivos = vivos - custo(esperado[n]) + custo(esperado[n].substr(2));
            esperado[n] = esperado[n].substr(2);
        }
        maiorArena = std::max(maiorArena, p.textos().bytesGuardados());
        maiorVivos = std::max(maiorVivos, vivos);
    }
    conferir(p, esperado);
    EXPECT_EQ(p.ultimaLinha, 2000);
    // Dead texts are packed away: counted each time the arena doubles, it
    // holds at most twice the live bytes after a count and twice that before
    // the next one.
    EXPECT_LE(maiorArena, 4 * maiorVivos + (size_t{6} << 20));
    EXPECT_LT(maiorArena, 20000 * 30 + 60 * (size_t{1} << 20));  // far below all the bytes ever written

    // A copy owns its texts: the original rewritten or gone, it reads the same.
    auto copia = std::make_unique<Programa>(p);
    p.definirTexto(1, "changed");
    conferir(*copia, esperado);
    Programa segunda;
    segunda = *copia;
    copia.reset();
    conferir(segunda, esperado);
    Programa movida = std::move(segunda);
    conferir(movida, esperado);

    movida.esvaziar();
    EXPECT_EQ(movida.ultimaLinha, 0);
    EXPECT_EQ(movida.linhas.size(), 1u);
    EXPECT_EQ(movida.textos().bytesGuardados(), 0u);
}

TEST(RegistrosPrograma, KeptTokensGoWithANewText) {
    Programa p;
    p.acrescentarLinha("P9");
    LinhaPrograma analisada;
    analisada.texto = "P9";
    analisada.estado = -1;
    analisada.tokensEmUso = 1;
    analisada.tokens.resize(9);
    analisada.tokens[1].nome = "P";
    struct Caso {
        const char* acao;
        bool mantidos;
    };
    for (const Caso& c : {Caso{"none", true}, Caso{"rewrite", false}, Caso{"copy", true}, Caso{"empty", false}}) {
        SCOPED_TRACE(c.acao);
        p.guardarAnalise(1, analisada);
        const std::string acao = c.acao;
        Programa alvo = acao == "copy" ? Programa(p) : std::move(p);
        if (acao == "rewrite") alvo.definirTexto(1, "P10");
        if (acao == "empty") alvo.esvaziar(), alvo.acrescentarLinha("P9");
        const LinhaPrograma* kept = alvo.analise(1);
        EXPECT_EQ(kept != nullptr, c.mantidos);
        if (kept) EXPECT_EQ(kept->token(1).nome, "P");
        EXPECT_EQ(alvo.analise(5), nullptr);
        p = std::move(alvo);
    }
}

namespace {

// The lines of `texto` split by hand (CR LF or LF ends a line), index 0 unused.
std::vector<std::string> linhasDe(const std::string& texto) {
    std::vector<std::string> linhas(1);
    size_t inicio = 0;
    for (;;) {
        const size_t lf = texto.find('\n', inicio);
        std::string linha = texto.substr(inicio, lf == std::string::npos ? std::string::npos : lf - inicio);
        if (lf != std::string::npos && !linha.empty() && linha.back() == '\r') linha.pop_back();
        linhas.push_back(linha);
        if (lf == std::string::npos) return linhas;
        inicio = lf + 1;
    }
}

}  // namespace

// A loaded program's lines view the editor's text instead of copying it: they
// read as the text's lines at the same positions as copied ones, cost the
// arena nothing (but a line too long to view), and keep reading as loaded
// while the editor's text changes, after the editor is gone, in a copy of
// the program, and through rewrites and packing of other lines.
TEST(RegistrosPrograma, LinesViewTheLoadedTextAndOutliveItsChanges) {
    const std::string longa(70000, 'z');  // longer than a view's length field holds
    const std::vector<std::string> textos = {"", "P1 = X0, Y0", "P1 = X0, Y0\r\n", "P1 = X0, Y0\nL1 = P1, A0\r\n\r\nC1 = P1, R5",
                                             "a\r\n" + longa + "\r\nb\n"};
    for (const std::string& texto : textos) {
        SCOPED_TRACE(texto.substr(0, 40));
        Programa copiado, visto;
        separarLinhasPrograma(texto, copiado);
        auto editor = std::make_unique<plataforma::TextoRico>();
        editor->definirTexto(texto);
        separarLinhasPrograma(editor->textoCompartilhado(), visto);
        std::vector<std::string> esperado = linhasDe(texto);
        conferir(visto, esperado);
        ASSERT_EQ(visto.ultimaLinha, copiado.ultimaLinha);
        for (size_t i = 1; i < esperado.size(); ++i) EXPECT_EQ(visto.posicao(i), copiado.posicao(i));
        EXPECT_EQ(visto.textos().bytesGuardados(), texto.find(longa) != std::string::npos ? ArenaTextos::tamanhoGuardado(longa.size()) : 0u);

        // The editor changes its text: the program's lines do not.
        editor->definirSelStart(0);
        editor->definirSelLength(static_cast<int32_t>(texto.size()));
        editor->definirSelText("Q");
        EXPECT_EQ(editor->texto(), "Q");
        conferir(visto, esperado);
        editor.reset();
        conferir(visto, esperado);

        // A copy shares the text; a rewrite of one program's line leaves the other's.
        Programa copia = visto;
        copia.definirTexto(1, "P9 = X9, Y9");
        conferir(visto, esperado);
        std::vector<std::string> daCopia = esperado;
        daCopia[1] = "P9 = X9, Y9";
        conferir(copia, daCopia);

        // Enough rewrites of the first line to pack the arena several times.
        for (int k = 0; k < 40; ++k) visto.definirTexto(1, std::string(100000 + k, 'r'));
        esperado[1] = std::string(100039, 'r');
        conferir(visto, esperado);
        EXPECT_LT(visto.textos().bytesGuardados(), size_t{3} << 20);  // packed: 4 MB were written
    }
}

// The editor's own text after it changes a shared text is as if it had never
// been shared; the holder keeps the text as it was.
TEST(RegistrosPrograma, AnEditorChangesItsTextAloneWhenShared) {
    plataforma::TextoRico editor;
    editor.definirTexto("P1 = X0, Y0\r\nP2 = X1, Y1\r\n");
    const std::shared_ptr<const std::string> guardado = editor.textoCompartilhado();
    plataforma::TextoRico outro = editor;
    editor.definirSelStart(13);
    editor.definirSelLength(11);
    editor.definirSelText("L1 = P1, P2");
    EXPECT_EQ(editor.texto(), "P1 = X0, Y0\r\nL1 = P1, P2\r\n");
    EXPECT_EQ(*guardado, "P1 = X0, Y0\r\nP2 = X1, Y1\r\n");
    EXPECT_EQ(outro.texto(), *guardado);
    editor.definirTexto("novo");
    EXPECT_EQ(*guardado, "P1 = X0, Y0\r\nP2 = X1, Y1\r\n");
    EXPECT_EQ(outro.texto(), *guardado);
}

// The places of a program's lines in the editor's text through a long random
// session of edits, checked after every step against a plain list of places
// moved line by line and against the text itself.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "language/carga_programa.h"
#include "vocabulary/token.h"

namespace {

// The editor's text, the program's store, and the model: each line's text
// and place (0 none), the places moved one by one after every change.
struct Sessao {
    std::string texto;
    Programa programa;
    std::vector<std::string> textos{""};
    std::vector<int32_t> lugares{0};

    // The text split by hand: a line ends at LF, less a CR before it.
    void recarregar() {
        programa.esvaziar();
        separarLinhasPrograma(std::make_shared<const std::string>(texto), programa);
        textos.assign(1, "");
        lugares.assign(1, 0);
        // The text after the last line end is a line too, empty or not.
        for (size_t inicio = 0;;) {
            const size_t lf = texto.find('\n', inicio);
            std::string linha = texto.substr(inicio, lf == std::string::npos ? std::string::npos : lf - inicio);
            if (lf != std::string::npos && !linha.empty() && linha.back() == '\r') linha.pop_back();
            textos.push_back(linha);
            lugares.push_back(static_cast<int32_t>(inicio) + 1);
            if (lf == std::string::npos) break;
            inicio = lf + 1;
        }
    }

    // As the editor replaces a line: in the text only where its old text
    // stands; an empty text removes the line with its line end.
    void substituir(size_t k, const std::string& novo) {
        const int32_t p = lugares[k];
        const std::string& antigo = textos[k];
        if (p > 0 && texto.compare(static_cast<size_t>(p - 1), antigo.size(), antigo) == 0) {
            const auto inicio = static_cast<size_t>(p - 1);
            size_t tamanho = antigo.size();
            if (novo.empty()) {
                if (texto.compare(inicio + tamanho, 2, "\r\n") == 0) tamanho += 2;
                else if (inicio + tamanho < texto.size() && texto[inicio + tamanho] == '\n') tamanho += 1;
            }
            const int32_t diferenca = static_cast<int32_t>(novo.size()) - static_cast<int32_t>(tamanho);
            texto.replace(inicio, tamanho, novo);
            ASSERT_EQ(programa.posicao(k), p);
            programa.deslocarPosicoes(k + 1, diferenca);
            for (size_t j = k + 1; j < lugares.size(); ++j)
                if (lugares[j] > 0) lugares[j] += diferenca;
            if (novo.empty()) {
                programa.definirPosicao(k, 0);
                lugares[k] = 0;
            }
        }
        programa.definirTexto(k, novo);
        textos[k] = novo;
    }

    // A line typed at the end, into records the editor adds 32 at a time.
    void digitar(const std::string& linha) {
        const auto n = static_cast<size_t>(++programa.ultimaLinha);
        if (programa.linhas.size() - 1 < n + 2) programa.linhas.resize(n + 32);
        textos.resize(programa.linhas.size());
        lugares.resize(programa.linhas.size());
        programa.definirTexto(n, linha);
        programa.definirPosicao(n, static_cast<int32_t>(texto.size()) + 1);
        textos[n] = linha;
        lugares[n] = static_cast<int32_t>(texto.size()) + 1;
        texto += linha + "\r\n";
    }

    // Every line's place and text as the model's, and every placed line's
    // text where its place says in the editor's text.
    void conferir(const std::string& passo) const {
        SCOPED_TRACE(passo);
        ASSERT_EQ(programa.linhas.size(), textos.size());
        for (size_t i = 1; i < textos.size(); ++i) {
            ASSERT_EQ(programa.posicao(i), lugares[i]) << "line " << i;
            ASSERT_EQ(programa.linhas[i].texto.vista(), textos[i]) << "line " << i;
            if (lugares[i] > 0)
                ASSERT_EQ(texto.compare(static_cast<size_t>(lugares[i] - 1), textos[i].size(), textos[i]), 0) << "line " << i;
        }
    }
};

}  // namespace

TEST(LugaresLinhas, EveryLineKeepsItsPlaceThroughARandomSession) {
    Sessao s;
    std::string inicial;
    for (int i = 1; i <= 300; ++i) {
        inicial += "P" + std::to_string(i) + "=X" + std::to_string(i) + ",Y0";
        // LF ends, an empty line, and a line too long for a view among them.
        inicial += i % 7 == 0 ? "\n" : "\r\n";
        if (i % 50 == 0) inicial += "\r\n";
        if (i == 120) inicial += "' " + std::string(70000, 'z') + "\r\n";
    }
    s.texto = inicial;
    s.recarregar();
    s.conferir("loaded");

    std::mt19937 aleatorio(57);
    const auto sorteio = [&](size_t n) { return static_cast<size_t>(aleatorio() % n); };
    const std::string curtos[] = {"", "L1=P1,P2", "C9=P3,R12.5 'maior", "X", "P0=X0,Y0"};
    std::vector<std::string> desfeitas;
    size_t compactacoes = 0;
    for (int passo = 0; passo < 1500; ++passo) {
        const size_t tipo = sorteio(100);
        std::string nome;
        if (tipo < 70) {
            const size_t k = 1 + sorteio(s.textos.size() - 1);
            s.substituir(k, curtos[sorteio(std::size(curtos))]);
            nome = "replace " + std::to_string(k);
        } else if (tipo < 78) {
            // Long texts over a line, then a short one: enough dead bytes
            // for the arena to pack.
            const size_t antes = s.programa.textos().bytesGuardados();
            const size_t k = 1 + sorteio(s.textos.size() - 1);
            for (int vez = 0; vez < 24; ++vez) {
                s.substituir(k, "' " + std::string(100000 + sorteio(1000), 'r'));
                if (HasFatalFailure()) return;
            }
            s.conferir("long " + std::to_string(k));
            s.substituir(k, curtos[1 + sorteio(std::size(curtos) - 1)]);
            compactacoes += s.programa.textos().bytesGuardados() < antes;
            nome = "long " + std::to_string(k);
        } else if (tipo < 88) {
            s.digitar("P" + std::to_string(passo) + "=X1,Y1");
            nome = "typed";
        } else if (tipo < 93) {
            // Undo: the last line of the text goes and the program is run
            // (loaded) again; redo types it back.
            const std::string& t = s.texto;
            const size_t fim = t.size() - (t.ends_with("\r\n") ? 2 : t.ends_with("\n") ? 1 : 0);
            const size_t lf = fim == 0 ? std::string::npos : t.rfind('\n', fim - 1);
            const size_t inicio = lf == std::string::npos ? 0 : lf + 1;
            desfeitas.push_back(t.substr(inicio, fim - inicio));
            s.texto.erase(inicio);
            s.recarregar();
            nome = "undo";
        } else if (tipo < 96 && !desfeitas.empty()) {
            s.digitar(desfeitas.back());
            desfeitas.pop_back();
            nome = "redo";
        } else if (tipo < 98) {
            s.recarregar();
            nome = "reload";
        } else {
            // A copy holds the same places and goes on alone.
            Programa copia = s.programa;
            s.programa = std::move(copia);
            nome = "copy";
        }
        if (HasFatalFailure()) return;
        s.conferir("step " + std::to_string(passo) + ": " + nome);
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(compactacoes, 0u);  // the arena was packed along the way
}

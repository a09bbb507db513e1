// The tree control's node model.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/arvore.h"

using plataforma::Arvore;
using plataforma::TipoNo;
using plataforma::VinculoNo;

TEST(Arvore, NodesByKeyWithParentsAndProperties) {
    Arvore a;
    const int p = a.adicionar("", "p", "Points");
    const int p1 = a.adicionar("p", "P1", "P1", "PXY");
    ASSERT_GE(p1, 0);
    EXPECT_EQ(a.localizar("P1"), p1);
    EXPECT_EQ(a.pai(p1), p);
    EXPECT_EQ(a.imagem(p1), "PXY");
    EXPECT_EQ(a.texto(p1), "P1");
    a.definirVinculo(p1, {TipoNo::linhaGeometria, 12});
    a.definirMarcado(p1, true);
    EXPECT_EQ(a.tag(p1), "g12");
    EXPECT_TRUE(a.marcado(p1));
    EXPECT_FALSE(a.marcado(p));
    // A key already in the tree, or a missing relative, adds nothing.
    EXPECT_EQ(a.adicionar("p", "P1", "again"), -1);
    EXPECT_EQ(a.adicionar("nowhere", "P2", "P2"), -1);
    EXPECT_EQ(a.texto(p1), "P1");
    EXPECT_EQ(a.contar(), 2);
}

TEST(Arvore, RemovingABranchForgetsItsKeysAndSelection) {
    Arvore a;
    a.adicionar("", "pf", "Profiles");
    a.adicionar("pf", "PF1", "PF1");
    const int filho = a.adicionar("PF1", "PF1.e", "element");
    a.selecionar(filho);
    a.garantirVisivel(filho);
    EXPECT_TRUE(a.expandido(a.localizar("PF1")));
    EXPECT_EQ(a.ultimoTornadoVisivel(), filho);
    EXPECT_TRUE(a.remover("PF1"));
    EXPECT_FALSE(a.existe("PF1.e"));
    EXPECT_EQ(a.selecionado(), -1);
    EXPECT_EQ(a.ultimoTornadoVisivel(), -1);
    EXPECT_TRUE(a.filhos(a.localizar("pf")).empty());
    EXPECT_FALSE(a.remover("PF1"));
    // The freed key can be used again; an unknown id reads as empty.
    EXPECT_GE(a.adicionar("pf", "PF1", "PF1"), 0);
    EXPECT_EQ(a.tag(filho), "");
    EXPECT_EQ(a.vinculo(filho), VinculoNo{});
    a.definirVinculo(filho, {TipoNo::linhaGeometria, 3});
    EXPECT_EQ(a.contar(), 2);
}

TEST(Arvore, ClearKeepsVisibility) {
    Arvore a;
    a.definirVisivel(false);
    a.adicionar("", "p", "p");
    a.limpar();
    EXPECT_EQ(a.contar(), 0);
    EXPECT_FALSE(a.visivel());
    EXPECT_TRUE(a.filhos(-1).empty());
}

// Removing nodes from the front, the middle and the end of a long sibling row
// keeps the others in the order they were added, and new nodes go to the end.
TEST(Arvore, RemovalKeepsTheOrderOfTheSiblingsLeft) {
    Arvore a;
    const int pai = a.adicionar("", "p", "Points");
    for (int i = 1; i <= 9; ++i) a.adicionar("p", "P" + std::to_string(i), "");
    for (const int i : {1, 5, 9, 6}) ASSERT_TRUE(a.remover("P" + std::to_string(i)));
    std::vector<std::string> chaves;
    for (const int filho : a.filhos(pai)) chaves.push_back(a.chave(filho));
    EXPECT_EQ(chaves, (std::vector<std::string>{"P2", "P3", "P4", "P7", "P8"}));
    a.adicionar("p", "P10", "");
    a.remover("P2");
    a.remover("P8");
    chaves.clear();
    for (const int filho : a.filhos(pai)) chaves.push_back(a.chave(filho));
    EXPECT_EQ(chaves, (std::vector<std::string>{"P3", "P4", "P7", "P10"}));
    // Top-level nodes keep their order the same way.
    a.adicionar("", "q", "");
    a.adicionar("", "r", "");
    a.remover("q");
    chaves.clear();
    for (const int filho : a.filhos(-1)) chaves.push_back(a.chave(filho));
    EXPECT_EQ(chaves, (std::vector<std::string>{"p", "r"}));
    EXPECT_EQ(a.contar(), 6);
}

// A random run of appends and removals under a few parents and at the top,
// the only child and the last one included, checked at each step against
// plain lists: each row reads forwards in the order kept, and a node appended
// after a removal goes to its row's end. Some keys fill a key block to its
// last byte or one past it.
TEST(Arvore, SiblingRowsFollowAPlainListThroughAppendsAndRemovals) {
    Arvore a;
    const std::vector<std::string> pais = {"", "a", "b"};
    for (const char* p : {"a", "b"}) a.adicionar("", p, p);
    std::map<std::string, std::vector<std::string>> filas = {{"", {"a", "b"}}, {"a", {}}, {"b", {}}};
    std::mt19937 sorte(7);
    const auto chave = [](int i) {
        if (i % 50 == 0) return std::string(65532 - 4 + static_cast<size_t>(i % 3), 'x') + std::to_string(i);
        return (i % 4 ? "k" : "LONGER-THAN-EIGHT-") + std::to_string(i);
    };
    for (int passo = 0; passo < 4000; ++passo) {
        const std::string& pai = pais[sorte() % pais.size()];
        std::vector<std::string>& fila = filas[pai];
        // Rows are kept short, so that they often empty and take one child.
        const bool tirar = !fila.empty() && (fila.size() > 6 || sorte() % 2 == 0) && !(pai.empty() && fila.size() <= 2);
        if (tirar) {
            size_t k = sorte() % fila.size();
            if (pai.empty()) k = 2 + sorte() % (fila.size() - 2);  // "a" and "b" stay
            ASSERT_TRUE(a.remover(fila[k])) << passo;
            fila.erase(fila.begin() + static_cast<std::ptrdiff_t>(k));
        } else {
            ASSERT_GE(a.adicionar(pai, chave(passo), ""), 0) << passo;
            fila.push_back(chave(passo));
        }
        for (const std::string& p : pais) {
            const int no = p.empty() ? -1 : a.localizar(p);
            std::vector<std::string> lidas;
            for (int f = a.primeiroFilho(no); f >= 0; f = a.proximoIrmao(f)) lidas.push_back(a.chave(f));
            ASSERT_EQ(lidas, filas[p]) << "step " << passo << " parent '" << p << "'";
        }
    }
}

// A branch deep enough to exhaust a recursive walk is removed whole.
TEST(Arvore, ADeepBranchIsRemovedWhole) {
    Arvore a;
    a.adicionar("", "n0", "");
    for (int i = 1; i <= 200000; ++i) a.adicionar("n" + std::to_string(i - 1), "n" + std::to_string(i), "");
    EXPECT_TRUE(a.remover("n0"));
    EXPECT_EQ(a.contar(), 0);
    EXPECT_FALSE(a.existe("n200000"));
    EXPECT_TRUE(a.filhos(-1).empty());
}

// A node's text is its key unless given otherwise, and stays what was last
// given through every change; a removed node's text and icon do not pass to
// a node that takes its key or its id's place.
TEST(Arvore, TextsAndIconsFollowEveryChange) {
    Arvore a;
    a.adicionar("", "l", "Lines", "grupo");
    struct Caso {
        const char* chave;
        const char* texto;
        const char* imagem;
    };
    const Caso casos[] = {{"L1", "L1", "LTT"}, {"L2", "", ""}, {"L3", "line three", "LLD"}, {"", "no key", "LTT"}};
    std::vector<int> ids;
    for (const Caso& c : casos) ids.push_back(a.adicionar("l", c.chave, c.texto, c.imagem));
    for (size_t k = 0; k < std::size(casos); ++k) {
        EXPECT_EQ(a.texto(ids[k]), casos[k].texto) << k;
        EXPECT_EQ(a.imagem(ids[k]), casos[k].imagem) << k;
        EXPECT_EQ(a.chave(ids[k]), casos[k].chave) << k;
    }
    // Changed, then back to the key; an icon changed to one never seen.
    a.definirTexto(ids[0], "first");
    EXPECT_EQ(a.texto(ids[0]), "first");
    a.definirTexto(ids[0], "L1");
    EXPECT_EQ(a.texto(ids[0]), "L1");
    a.definirTexto(ids[1], "L2");
    EXPECT_EQ(a.texto(ids[1]), "L2");
    a.definirImagem(ids[2], "novo");
    EXPECT_EQ(a.imagem(ids[2]), "novo");
    EXPECT_EQ(a.imagem(ids[3]), "LTT");
    // Removed and added again under the same key: the new node's own text and icon.
    ASSERT_TRUE(a.remover("L3"));
    EXPECT_EQ(a.texto(ids[2]), "");
    EXPECT_EQ(a.imagem(ids[2]), "");
    const int outra = a.adicionar("l", "L3", "L3");
    EXPECT_EQ(a.texto(outra), "L3");
    EXPECT_EQ(a.imagem(outra), "");
    EXPECT_EQ(a.localizar("L3"), outra);
    // Many keys: each still found, after removals in between.
    for (int i = 10; i < 2000; ++i) a.adicionar("l", "L" + std::to_string(i), "L" + std::to_string(i), i % 2 ? "LTT" : "LLD");
    for (int i = 10; i < 2000; i += 3) ASSERT_TRUE(a.remover("L" + std::to_string(i)));
    for (int i = 10; i < 2000; ++i) {
        const int no = a.localizar("L" + std::to_string(i));
        ASSERT_EQ(no >= 0, (i - 10) % 3 != 0) << i;
        if (no >= 0) {
            EXPECT_EQ(a.texto(no), "L" + std::to_string(i));
            EXPECT_EQ(a.imagem(no), i % 2 ? "LTT" : "LLD");
        }
    }
}

// Every key, short or long, reads back as given.
TEST(Arvore, KeysOfEveryFormReadBackAsGiven) {
    Arvore a;
    a.adicionar("", "p", "Points");
    std::vector<std::string> chaves;
    for (size_t n = 1; n <= 12; ++n) chaves.push_back(std::string(n, static_cast<char>('a' + n)));
    chaves.push_back(std::string("a\0b", 3));
    chaves.push_back(std::string(70000, 'k'));  // longer than a key block
    chaves.push_back(std::string(65536, 'm'));
    chaves.push_back(std::string(65535, 'n'));
    std::vector<int> ids;
    for (const std::string& c : chaves) ids.push_back(a.adicionar("p", c, "t"));
    for (size_t k = 0; k < chaves.size(); ++k) {
        ASSERT_GE(ids[k], 0) << k;
        EXPECT_EQ(a.chave(ids[k]), chaves[k]) << k;
        EXPECT_EQ(a.localizar(chaves[k]), ids[k]) << k;
        EXPECT_EQ(a.texto(ids[k]), "t") << k;
    }
    EXPECT_EQ(a.localizar("a"), -1);
    EXPECT_EQ(a.localizar(std::string("a\0c", 3)), -1);
    // Far more icon names than a tree ever shows: each node keeps its own,
    // also when changed from a common one to a rare one and back.
    std::vector<int> nos;
    for (int i = 0; i < 70000; ++i) nos.push_back(a.adicionar("p", "i" + std::to_string(i), "", "icon" + std::to_string(i)));
    for (int i = 0; i < 70000; i += 997) EXPECT_EQ(a.imagem(nos[i]), "icon" + std::to_string(i)) << i;
    a.definirImagem(nos[5], "icon69999");
    a.definirImagem(nos[69999], "icon5");
    a.definirImagem(nos[69998], "a brand-new icon");
    EXPECT_EQ(a.imagem(nos[5]), "icon69999");
    EXPECT_EQ(a.imagem(nos[69999]), "icon5");
    EXPECT_EQ(a.imagem(nos[69998]), "a brand-new icon");
    EXPECT_EQ(a.imagem(nos[69997]), "icon69997");
    ASSERT_TRUE(a.remover("i69997"));
    EXPECT_EQ(a.imagem(a.adicionar("p", "i69997", "", "LTT")), "LTT");
}

// Keys added and removed in waves, long and short, are found exactly while
// in the tree and never after, however often their room is taken back.
TEST(Arvore, KeysAddedAndRemovedInWavesAreFoundExactly) {
    Arvore a;
    a.adicionar("", "r", "root");
    std::map<std::string, int> vivos;
    const auto nome = [](int i) { return i % 3 ? "LONG-KEY-NUMBER-" + std::to_string(i) : "k" + std::to_string(i); };
    for (int onda = 0; onda < 6; ++onda) {
        for (int i = onda * 20000; i < onda * 20000 + 40000; ++i) {
            const int id = a.adicionar("r", nome(i), nome(i));
            if (vivos.count(nome(i))) EXPECT_EQ(id, -1);
            else vivos[nome(i)] = id;
        }
        for (int i = onda * 20000; i < onda * 20000 + 30000; i += 1 + (i % 2)) {
            EXPECT_EQ(a.remover(nome(i)), vivos.erase(nome(i)) == 1) << i;
        }
        ASSERT_EQ(a.contar(), static_cast<int>(vivos.size()) + 1);
        for (int i = 0; i < onda * 20000 + 40000; i += 7) {
            const auto it = vivos.find(nome(i));
            ASSERT_EQ(a.localizar(nome(i)), it == vivos.end() ? -1 : it->second) << onda << ' ' << i;
            if (it != vivos.end()) ASSERT_EQ(a.texto(it->second), nome(i));
        }
    }
    std::vector<std::string> ordem;
    for (const int f : a.filhos(a.localizar("r"))) ordem.push_back(a.chave(f));
    EXPECT_EQ(ordem.size(), vivos.size());
}

// The key index keeps a part of each key's hash beside its id and reads the
// node only when that part agrees. Keys chosen to crowd into the same slots
// (equal low hash bits), and pairs whose kept bits agree as well, go through a
// random run of adds, removals (which move entries back), look-ups and
// growths, checked at each step against a plain map. Beside them, keys of a
// name and a number (found by computation while their numbers lie close,
// by hash when scattered, alike but for a leading zero or the letter case)
// share the run.
TEST(Arvore, CrowdedKeysStayExactThroughAddsRemovalsAndGrowth) {
    std::vector<std::string> chaves;
    // Keys meeting in one slot of every index up to 4096 slots.
    for (int i = 0; chaves.size() < 700; ++i) {
        std::string c = "P" + std::to_string(i) + "_";
        if ((Arvore::espalharChave(c) & 0xFFF) == 0x5A5) chaves.push_back(std::move(c));
    }
    // Pairs alike in the slot bits of an index of a million slots and in the
    // kept top bits: found by sorting a few hundred thousand.
    const auto marca = [](uint64_t h) { return (h & 0xFFFFF) | (h >> 57) << 20; };
    std::vector<std::pair<uint64_t, int>> porEtiqueta;
    for (int i = 0; i < 400000; ++i) porEtiqueta.emplace_back(marca(Arvore::espalharChave("L" + std::to_string(i) + "_")), i);
    std::sort(porEtiqueta.begin(), porEtiqueta.end());
    int pares = 0;
    for (size_t k = 1; k < porEtiqueta.size() && pares < 200; ++k) {
        if (porEtiqueta[k].first != porEtiqueta[k - 1].first) continue;
        chaves.push_back("L" + std::to_string(porEtiqueta[k - 1].second) + "_");
        chaves.push_back("L" + std::to_string(porEtiqueta[k].second) + "_");
        ++pares;
    }
    ASSERT_GE(pares, 3);
    // And ordinary keys, short and long, to fill the index past several growths.
    for (int i = 0; i < 3000; ++i) chaves.push_back(i % 2 ? "c_" + std::to_string(i) : "a-long-key-" + std::to_string(i));
    // Names and numbers: a close run, scattered ones, and near misses.
    for (int i = 1; i <= 3000; ++i) chaves.push_back((i % 3 ? "P" : "Lq") + std::to_string(i));
    for (int i = 1; i <= 300; ++i) chaves.push_back("C" + std::to_string(i * 2654435761u % 999999999u));
    for (const char* c : {"P0", "P007", "p7", "ABCDE1", "P1234567890", "P4294967296", "7", "P-1", "P12a"})
        chaves.emplace_back(c);

    Arvore a;
    const int raiz = a.adicionar("", "root", "root");
    std::map<std::string, int> modelo;
    std::mt19937 sorteio(1234);
    const auto conferir = [&](const std::string& c) {
        const auto it = modelo.find(c);
        ASSERT_EQ(a.localizar(c), it == modelo.end() ? -1 : it->second) << c;
    };
    for (int passo = 0; passo < 60000; ++passo) {
        const std::string& c = chaves[sorteio() % chaves.size()];
        switch (sorteio() % 4) {
            case 0:
            case 1: {
                const int id = a.adicionar("root", c, c);
                if (modelo.count(c)) ASSERT_EQ(id, -1) << c;
                else {
                    ASSERT_GE(id, 0) << c;
                    modelo[c] = id;
                }
                break;
            }
            case 2: ASSERT_EQ(a.remover(c), modelo.erase(c) == 1) << c; break;
            default: conferir(c); break;
        }
        if (passo % 5000 == 4999)
            for (const std::string& k : chaves) conferir(k);
    }
    for (const std::string& k : chaves) conferir(k);
    EXPECT_EQ(a.contar(), static_cast<int>(modelo.size()) + 1);
    // Emptied to the root, every key is gone and can be taken again.
    for (const std::string& k : chaves) a.remover(k);
    EXPECT_EQ(a.contar(), 1);
    for (const std::string& k : chaves) ASSERT_EQ(a.localizar(k), -1) << k;
    for (const std::string& k : chaves) ASSERT_GE(a.adicionar("root", k, k), 0) << k;
    for (const std::string& k : chaves) ASSERT_EQ(a.chave(a.localizar(k)), k);
    EXPECT_EQ(a.filhos(raiz).size(), chaves.size());
    // Walked one node at a time, the same children in the same order, with
    // their texts.
    std::vector<int> passo;
    std::string textos, esperados;
    for (int f = a.primeiroFilho(raiz); f >= 0; f = a.proximoIrmao(f)) {
        passo.push_back(f);
        a.acrescentarTexto(f, textos);
        esperados += a.texto(f);
    }
    EXPECT_EQ(passo, a.filhos(raiz));
    EXPECT_EQ(textos, esperados);
    EXPECT_EQ(a.primeiroFilho(-1), raiz);
    EXPECT_EQ(a.proximoIrmao(raiz), -1);
}

// Every link reads back as given, whatever its line number (the node keeps
// the common ones itself), and prints as the tree's listings show it; a
// link given over another leaves nothing of the old one behind, and the
// kinds without a line keep none.
TEST(Arvore, LinksReadBackAsGivenAndPrintAsListed) {
    const struct {
        VinculoNo vinculo;
        const char* texto;
    } casos[] = {
        {{TipoNo::linhaGeometria, 0}, "g0"},
        {{TipoNo::linhaGeometria, 12}, "g12"},
        {{TipoNo::linhaGeometria, 2147483647}, "g2147483647"},
        {{TipoNo::linhaGeometria, 2147483648}, "g2147483648"},
        {{TipoNo::linhaGeometria, 99999999999}, "g99999999999"},
        {{TipoNo::linhaGeometria, -1}, "g-1"},
        {{TipoNo::linhaTecnologia, 3}, "t3"},
        {{TipoNo::linhaTecnologia, -45}, "t-45"},
        {{TipoNo::ramoTecnologia, 0}, "tec"},
        {{TipoNo::nenhum, 0}, ""},
    };
    Arvore a;
    const int no = a.adicionar("", "P1", "P1");
    const int vizinho = a.adicionar("", "P2", "P2");
    a.definirVinculo(vizinho, {TipoNo::linhaGeometria, 4000000000});
    for (const auto& antes : casos) {
        for (const auto& c : casos) {
            a.definirVinculo(no, antes.vinculo);
            a.definirVinculo(no, c.vinculo);
            EXPECT_EQ(a.vinculo(no), c.vinculo) << antes.texto << " then " << c.texto;
            EXPECT_EQ(a.tag(no), c.texto) << antes.texto << " then " << c.texto;
        }
    }
    EXPECT_EQ(a.vinculo(vizinho), (VinculoNo{TipoNo::linhaGeometria, 4000000000}));
    // A kind without a line keeps no number.
    a.definirVinculo(no, {TipoNo::ramoTecnologia, 7});
    EXPECT_EQ(a.vinculo(no), (VinculoNo{TipoNo::ramoTecnologia, 0}));
    // A removed node with a number kept aside: a new node reads no link.
    a.definirVinculo(no, {TipoNo::linhaTecnologia, -9});
    ASSERT_TRUE(a.remover("P1"));
    EXPECT_EQ(a.vinculo(no), VinculoNo{});
    const int novo = a.adicionar("", "P3", "P3");
    EXPECT_EQ(a.vinculo(novo), VinculoNo{});
    EXPECT_EQ(a.tag(novo), "");
    a.definirVinculo(novo + 100, {TipoNo::linhaGeometria, 5});  // no such node: nothing happens
    EXPECT_EQ(a.tag(novo + 100), "");
}

// The tree control's node model.
#include "platform/arvore.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <algorithm>

namespace plataforma {

namespace {

// A document tree of a big program holds one node per statement, so a node
// keeps only numbers: its links, its key (a short key inside the node, a
// longer one in the tree's shared key blocks), the kind of statement it stands
// for and that statement's line number, and its icon as an index into the
// tree's few icon names. A text that is not the key and a line number outside
// 0 to INT32_MAX are kept aside, for the few nodes that have them.
struct No {
    int32_t pai = -1;
    // Children form a doubly linked list, so that removing a node costs the
    // same whatever the number of its siblings (a document tree holds one
    // node per statement under a few parents). The list is closed backwards:
    // the first child's `anterior` is the last child, so that a parent needs
    // no link of its own to append at the end.
    int32_t primeiroFilho = -1;
    int32_t anterior = -1, proximo = -1;
    // A key of up to eight bytes lies here itself; a longer one (with its
    // length before it) starts at byte `inicio` of key block `bloco`.
    union {
        char curta[8];
        struct {
            uint32_t bloco, inicio;
        } longa;
    } chave{};
    int32_t linha = -1;      // the link's line number; -1 when kept in `linhasAParte`
    uint16_t imagem = 0;     // index into `imagens`
    uint8_t vivo : 1 = 0;
    uint8_t marcado : 1 = 0;
    uint8_t expandido : 1 = 0;
    uint8_t textoProprio : 1 = 0;  // the text differs from the key: kept in `textos`
    uint8_t tipoVinculo : 2 = 0;   // a TipoNo
    uint8_t imagemPropria : 1 = 0;  // an icon past the indexed ones: kept in `imagensProprias`
    uint8_t chaveLonga : 1 = 0;     // the key lies in the key blocks
    uint8_t tamanhoCurta = 0;       // the length of a key kept in the node
};
static_assert(sizeof(No) == 32);

// Nodes in blocks that never move: a growing tree never holds its old and
// new storage at once.
class BlocosNos {
public:
    static constexpr size_t porBloco = 1024;
    size_t size() const { return tamanho_; }
    No& operator[](size_t i) { return blocos_[i / porBloco][i % porBloco]; }
    const No& operator[](size_t i) const { return blocos_[i / porBloco][i % porBloco]; }
    No& novo() {
        if (tamanho_ % porBloco == 0) blocos_.push_back(std::make_unique<No[]>(porBloco));
        return (*this)[tamanho_++];
    }

private:
    std::vector<std::unique_ptr<No[]>> blocos_;
    size_t tamanho_ = 0;
};

// Keys longer than eight bytes, side by side in blocks that never move. The
// bytes of removed keys are counted and taken back when they outgrow the
// keys in use.
class BlocosChaves {
public:
    static constexpr size_t tamanhoBloco = 65536;
    // Copies the text in, after its length; returns where it lies.
    std::pair<uint32_t, uint32_t> guardar(std::string_view s) {
        const uint32_t tamanho = static_cast<uint32_t>(s.size());
        const size_t ocupa = sizeof tamanho + s.size();
        if (ocupa > tamanhoBloco) {
            // A key longer than a block takes a block of its own.
            blocos_.push_back(std::make_unique<char[]>(ocupa));
            usado_ = tamanhoBloco;  // the next key starts a new block
        } else if (blocos_.empty() || usado_ + ocupa > tamanhoBloco) {
            blocos_.push_back(std::make_unique<char[]>(tamanhoBloco));
            usado_ = 0;
        }
        const uint32_t inicio = ocupa > tamanhoBloco ? 0 : static_cast<uint32_t>(usado_);
        char* destino = blocos_.back().get() + inicio;
        std::memcpy(destino, &tamanho, sizeof tamanho);
        std::memcpy(destino + sizeof tamanho, s.data(), s.size());
        if (ocupa <= tamanhoBloco) usado_ += ocupa;
        emUso_ += s.size();
        return {static_cast<uint32_t>(blocos_.size() - 1), inicio};
    }
    std::string_view ler(uint32_t bloco, uint32_t inicio) const {
        const char* origem = blocos_[bloco].get() + inicio;
        uint32_t tamanho;
        std::memcpy(&tamanho, origem, sizeof tamanho);
        return {origem + sizeof tamanho, tamanho};
    }
    void soltar(size_t tamanho) {
        emUso_ -= tamanho;
        livres_ += tamanho;
    }
    bool valeCompactar() const { return livres_ > 4 * tamanhoBloco && livres_ > emUso_; }

private:
    std::vector<std::unique_ptr<char[]>> blocos_;
    size_t usado_ = 0;   // bytes taken in the last block
    size_t emUso_ = 0;   // bytes of the keys in use
    size_t livres_ = 0;  // bytes of removed keys
};

// Keys that are a name and a number ("P1", "L250", "C1000000": one per
// stored element, so nearly every node of a big document tree) are found
// by computation instead of by hash: each name has pages of ids indexed by
// the number, taken only while they stay at least a quarter full on the
// whole, so a run of numbers costs about four bytes a key where the hash
// index costs eight. Other keys, and numbers too scattered for the pages,
// go to the hash index.
class IndiceNumerado {
public:
    static constexpr size_t porPagina = 4096;
    // The name and number of `chave`, or false: one to four ASCII letters,
    // then up to nine digits without a leading zero.
    static bool decompor(std::string_view chave, std::string_view& nome, uint32_t& numero) {
        size_t k = 0;
        while (k < chave.size() && k < 4 && ((chave[k] | 0x20) >= 'a' && (chave[k] | 0x20) <= 'z')) ++k;
        const size_t digitos = chave.size() - k;
        if (k == 0 || digitos == 0 || digitos > 9 || chave[k] == '0') return false;
        uint32_t n = 0;
        for (size_t i = k; i < chave.size(); ++i) {
            const unsigned d = static_cast<unsigned char>(chave[i]) - unsigned{'0'};
            if (d > 9) return false;
            n = n * 10 + d;
        }
        nome = chave.substr(0, k);
        numero = n;
        return true;
    }
    // The id kept for name and number, -1 none.
    int32_t procurar(std::string_view nome, uint32_t numero) const {
        const Serie* s = serie(nome);
        if (!s) return -1;
        const size_t pagina = numero / porPagina;
        if (pagina >= s->paginas.size() || !s->paginas[pagina]) return -1;
        return s->paginas[pagina][numero % porPagina];
    }
    // Keeps `id` for name and number (not kept yet); false when the pages
    // would grow too scattered: the key then goes to the hash index.
    bool guardar(std::string_view nome, uint32_t numero, int32_t id) {
        Serie* s = serie(nome);
        if (!s) {
            if (series_.size() >= maximoSeries) return false;
            s = &series_.emplace_back();
            s->nome = std::string(nome);
        }
        const size_t pagina = numero / porPagina;
        // A new page, and the table of pages up to it, must keep the pages
        // a quarter full over all: a few stray numbers go to the hash.
        const size_t folga = s->chaves / (porPagina / 4) + 4;
        if (pagina >= s->paginas.size()) {
            if (pagina >= 64 * folga) return false;
        }
        if (pagina >= s->paginas.size() || !s->paginas[pagina]) {
            if (s->usadas + 1 > folga) return false;
            if (pagina >= s->paginas.size()) s->paginas.resize(pagina + 1);
            s->paginas[pagina] = std::make_unique_for_overwrite<int32_t[]>(porPagina);
            std::fill_n(s->paginas[pagina].get(), porPagina, -1);
            ++s->usadas;
        }
        s->paginas[pagina][numero % porPagina] = id;
        ++s->chaves;
        return true;
    }
    // Forgets name and number when `id` is kept for them; true when it was.
    bool soltar(std::string_view nome, uint32_t numero, int32_t id) {
        Serie* s = serie(nome);
        if (!s || procurar(nome, numero) != id) return false;
        s->paginas[numero / porPagina][numero % porPagina] = -1;
        --s->chaves;
        return true;
    }

private:
    // A tree has a few names; past these the keys go to the hash.
    static constexpr size_t maximoSeries = 64;
    struct Serie {
        std::string nome;
        std::vector<std::unique_ptr<int32_t[]>> paginas;
        size_t chaves = 0;  // ids kept
        size_t usadas = 0;  // pages taken
    };
    std::vector<Serie> series_;
    mutable size_t ultima_ = 0;  // nodes come in runs of one name
    Serie* serie(std::string_view nome) { return const_cast<Serie*>(std::as_const(*this).serie(nome)); }
    const Serie* serie(std::string_view nome) const {
        if (ultima_ < series_.size() && series_[ultima_].nome == nome) return &series_[ultima_];
        for (size_t k = 0; k < series_.size(); ++k)
            if (series_[k].nome == nome) {
                ultima_ = k;
                return &series_[k];
            }
        return nullptr;
    }
};

// Lets the icon names be looked up by a view, without a string built.
struct HashTexto {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

}  // namespace

uint64_t Arvore::espalharChave(std::string_view chave) {
    // Eight bytes at a time, then a full avalanche: keys that differ in one
    // character (P1, P2, ...) land far apart in every bit.
    constexpr uint64_t m = 0x9e3779b97f4a7c15ULL;
    uint64_t h = chave.size() * m;
    const char* p = chave.data();
    size_t n = chave.size();
    for (; n >= 8; p += 8, n -= 8) {
        uint64_t w;
        std::memcpy(&w, p, 8);
        h = (h ^ w) * m;
        h ^= h >> 29;
    }
    // The last one to seven bytes, read as two overlapping words (the length
    // is already in `h`).
    if (n >= 4) {
        uint32_t a, b;
        std::memcpy(&a, p, 4);
        std::memcpy(&b, p + n - 4, 4);
        h = (h ^ (a | static_cast<uint64_t>(b) << 32)) * m;
    } else if (n > 0) {
        const auto byte = [p](size_t k) { return static_cast<uint64_t>(static_cast<unsigned char>(p[k])); };
        h = (h ^ (byte(0) << 16 | byte(n / 2) << 8 | byte(n - 1))) * m;
    }
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return h;
}

struct Arvore::Dados {
    BlocosNos nos;
    BlocosChaves chavesLongas;
    // The index by key: open addressing with linear probing, at most half
    // full, so that a search for a missing key (every add makes one) ends
    // after a probe or two. A slot is one 32-bit entry: `vazia`, or a node
    // id below 2^24 with the top bit set and seven bits of the key's hash
    // (above the bits that choose slots) beside it, or a larger id alone
    // (top bit clear). A probe goes to the node's key only when the hash
    // bits agree, or when the id is too large to carry them.
    static constexpr uint32_t vazia = UINT32_MAX;
    static constexpr uint32_t comEtiqueta = 0x80000000u;
    static constexpr uint32_t bitsId = 0x00FFFFFFu;
    std::vector<uint32_t> entradas;
    size_t indexados = 0;  // keys in `entradas`
    IndiceNumerado numerados;
    std::unordered_map<int, std::string> textos;  // nodes whose text is not their key
    std::unordered_map<int, int64_t> linhasAParte;  // line numbers outside 0 to INT32_MAX
    std::vector<std::string> imagens{std::string()};
    std::unordered_map<std::string, uint16_t, HashTexto, std::equal_to<>> indiceImagens{{std::string(), 0}};
    uint16_t ultimaImagem = 0;  // the icon last given: nodes come in runs of one icon
    // A tree shows a few icons; should it ever be given more names than an
    // index holds, the others are kept by node.
    std::unordered_map<int, std::string> imagensProprias;
    int primeiroTopo = -1;
    int selecionado = -1;
    int visto = -1;
    bool visivel = true;
    int vivos = 0;
    // The relative of the last add: nodes come in runs under one group. It
    // is taken again only while it lives with that key (keys are unique and
    // ids are never reused).
    int ultimoRelativo = -1;

    std::string_view chaveDe(const No& no) const {
        if (!no.chaveLonga) return {no.chave.curta, no.tamanhoCurta};
        return chavesLongas.ler(no.chave.longa.bloco, no.chave.longa.inicio);
    }
    static bool temChave(const No& no) { return no.chaveLonga || no.tamanhoCurta > 0; }
    void guardarChave(No& no, std::string_view chave) {
        no.chaveLonga = chave.size() > sizeof no.chave.curta;
        if (!no.chaveLonga) {
            no.tamanhoCurta = static_cast<uint8_t>(chave.size());
            std::memcpy(no.chave.curta, chave.data(), chave.size());
        } else {
            const auto [bloco, inicio] = chavesLongas.guardar(chave);
            no.chave.longa.bloco = bloco;
            no.chave.longa.inicio = inicio;
        }
    }
    // Moves the long keys in use into fresh blocks, leaving the removed ones.
    void compactarChaves() {
        BlocosChaves novas;
        for (size_t k = 0; k < nos.size(); ++k) {
            No& no = nos[k];
            if (!no.vivo || !no.chaveLonga) continue;
            const auto [bloco, inicio] = novas.guardar(chaveDe(no));
            no.chave.longa.bloco = bloco;
            no.chave.longa.inicio = inicio;
        }
        chavesLongas = std::move(novas);
    }

    static uint32_t etiquetaDe(uint64_t h) { return comEtiqueta | static_cast<uint32_t>(h >> 57) << 24; }
    // The entry of node `id` whose key hashes to `h`. The largest id a
    // tagged entry could hold is left out, so that no entry is `vazia`.
    static uint32_t entradaDe(uint64_t h, int32_t id) {
        const uint32_t u = static_cast<uint32_t>(id);
        return u < bitsId ? etiquetaDe(h) | u : u;
    }
    static int32_t idDe(uint32_t entrada) {
        return static_cast<int32_t>(entrada & comEtiqueta ? entrada & bitsId : entrada);
    }
    size_t mascara() const { return entradas.size() - 1; }
    // Where the key lies in the index (`achou`), or else the empty slot where
    // it would go. The index must not be empty.
    size_t sondar(std::string_view chave, uint64_t h, bool& achou) const {
        const uint32_t etiqueta = etiquetaDe(h);
        for (size_t p = h & mascara();; p = (p + 1) & mascara()) {
            const uint32_t e = entradas[p];
            if (e == vazia) {
                achou = false;
                return p;
            }
            const bool talvez = (e & comEtiqueta) == 0 || (e & ~bitsId) == etiqueta;
            if (talvez && chaveDe(nos[static_cast<size_t>(idDe(e))]) == chave) {
                achou = true;
                return p;
            }
        }
    }
    // The last two nodes found or added, tried before the index: a stored
    // object's node is looked up right after its add, and the drawing asks
    // for the root before each object. A remembered node answers only while
    // it lives with that key (keys are unique, ids never reused).
    // A new one takes the place of the one less recently used.
    mutable int32_t achados[2] = {-1, -1};
    mutable uint8_t recente = 0;
    void lembrar(int32_t id) const {
        recente ^= 1;
        achados[recente] = id;
    }
    int procurar(std::string_view chave) const {
        for (uint8_t k = 0; k < 2; ++k) {
            const int32_t id = achados[k];
            if (id < 0) continue;
            const No& no = nos[static_cast<size_t>(id)];
            if (no.vivo && chaveDe(no) == chave) {
                recente = k;
                return id;
            }
        }
        std::string_view nome;
        uint32_t numero;
        if (IndiceNumerado::decompor(chave, nome, numero)) {
            if (const int32_t id = numerados.procurar(nome, numero); id >= 0) {
                lembrar(id);
                return id;
            }
        }
        if (entradas.empty()) return -1;
        bool achou;
        const size_t p = sondar(chave, Arvore::espalharChave(chave), achou);
        if (!achou) return -1;
        lembrar(idDe(entradas[p]));
        return idDe(entradas[p]);
    }
    // Node k's key is kept by the numbered index.
    bool numerado(const No& no, int32_t k) const {
        std::string_view nome;
        uint32_t numero;
        return IndiceNumerado::decompor(chaveDe(no), nome, numero) && numerados.procurar(nome, numero) == k;
    }
    void colocar(size_t p, uint64_t h, int32_t id) { entradas[p] = entradaDe(h, id); }
    // Makes room for one more key: before the index is more than half full
    // it doubles, and every keyed node is placed again, read in id order.
    void prepararIndice() {
        if ((indexados + 1) * 2 <= entradas.size()) return;
        const size_t tamanho = entradas.empty() ? 16 : entradas.size() * 2;
        entradas.assign(tamanho, vazia);
        for (size_t k = 0; k < nos.size(); ++k) {
            const No& no = nos[k];
            if (!no.vivo || !temChave(no) || numerado(no, static_cast<int32_t>(k))) continue;
            const uint64_t h = Arvore::espalharChave(chaveDe(no));
            size_t p = h & mascara();
            while (entradas[p] != vazia) p = (p + 1) & mascara();
            colocar(p, h, static_cast<int32_t>(k));
        }
    }
    // Takes the key out of the index, moving back the entries after it that
    // were pushed past their own slot, so that no search stops short.
    void desindexar(std::string_view chave, int32_t id) {
        std::string_view nome;
        uint32_t numero;
        if (IndiceNumerado::decompor(chave, nome, numero) && numerados.soltar(nome, numero, id)) return;
        if (entradas.empty()) return;
        bool achou;
        size_t vazio = sondar(chave, Arvore::espalharChave(chave), achou);
        if (!achou) return;
        entradas[vazio] = vazia;
        --indexados;
        for (size_t p = (vazio + 1) & mascara(); entradas[p] != vazia; p = (p + 1) & mascara()) {
            const uint64_t h = Arvore::espalharChave(chaveDe(nos[static_cast<size_t>(idDe(entradas[p]))]));
            const size_t natural = h & mascara();
            // The entry stays when its own slot lies cyclically in (vazio, p].
            const bool fica = vazio < p ? (natural > vazio && natural <= p) : (natural > vazio || natural <= p);
            if (fica) continue;
            entradas[vazio] = entradas[p];
            entradas[p] = vazia;
            vazio = p;
        }
    }
    // The node keyed as a relative, remembered for the next add.
    int relativo(std::string_view chave) {
        if (ultimoRelativo >= 0) {
            const No& no = nos[static_cast<size_t>(ultimoRelativo)];
            if (no.vivo && temChave(no) && chaveDe(no) == chave) return ultimoRelativo;
        }
        const int id = procurar(chave);
        if (id >= 0) ultimoRelativo = id;
        return id;
    }

    void guardarImagem(int id, std::string_view imagem) {
        No& no = nos[id];
        uint16_t indiceImagem;
        if (imagens[ultimaImagem] == imagem) {
            indiceImagem = ultimaImagem;
        } else if (const auto it = indiceImagens.find(imagem); it != indiceImagens.end()) {
            indiceImagem = it->second;
        } else if (imagens.size() > UINT16_MAX) {
            no.imagemPropria = 1;
            no.imagem = 0;
            imagensProprias[id] = std::string(imagem);
            return;
        } else {
            indiceImagem = static_cast<uint16_t>(imagens.size());
            indiceImagens.emplace(std::string(imagem), indiceImagem);
            imagens.emplace_back(imagem);
        }
        no.imagem = ultimaImagem = indiceImagem;
        if (no.imagemPropria) imagensProprias.erase(id);
        no.imagemPropria = 0;
    }
    void guardarTexto(int id, std::string_view texto) {
        No& no = nos[id];
        const bool proprio = texto != chaveDe(no);
        if (proprio) textos[id] = std::string(texto);
        else if (no.textoProprio) textos.erase(id);
        no.textoProprio = proprio;
    }
    static bool temLinha(TipoNo tipo) { return tipo == TipoNo::linhaGeometria || tipo == TipoNo::linhaTecnologia; }
    static bool linhaAParte(const No& no) { return temLinha(static_cast<TipoNo>(no.tipoVinculo)) && no.linha < 0; }
    void guardarVinculo(int id, VinculoNo v) {
        No& no = nos[id];
        if (linhaAParte(no)) linhasAParte.erase(id);
        no.tipoVinculo = static_cast<uint8_t>(v.tipo);
        no.linha = -1;
        if (!temLinha(v.tipo)) return;
        if (v.linha >= 0 && v.linha <= INT32_MAX) no.linha = static_cast<int32_t>(v.linha);
        else linhasAParte[id] = v.linha;
    }
    VinculoNo vinculoDe(int id) const {
        const No& no = nos[id];
        const auto tipo = static_cast<TipoNo>(no.tipoVinculo);
        if (!temLinha(tipo)) return {tipo, 0};
        return {tipo, no.linha >= 0 ? no.linha : linhasAParte.at(id)};
    }

    No* obter(int id) {
        if (id < 0 || id >= static_cast<int>(nos.size()) || !nos[id].vivo) return nullptr;
        return &nos[id];
    }
    const No* obter(int id) const { return const_cast<Dados*>(this)->obter(id); }

    void ligarNoFim(int pai, int id) {
        int& primeiro = pai >= 0 ? nos[pai].primeiroFilho : primeiroTopo;
        nos[id].proximo = -1;
        if (primeiro < 0) {
            primeiro = id;
            nos[id].anterior = id;
            return;
        }
        const int ultimo = nos[primeiro].anterior;
        nos[ultimo].proximo = id;
        nos[id].anterior = ultimo;
        nos[primeiro].anterior = id;
    }
    void desligar(int id) {
        No& no = nos[id];
        int& primeiro = no.pai >= 0 ? nos[no.pai].primeiroFilho : primeiroTopo;
        if (id == primeiro) {
            // The next one becomes first and takes the link to the last.
            primeiro = no.proximo;
            if (primeiro >= 0) nos[primeiro].anterior = no.anterior;
        } else {
            nos[no.anterior].proximo = no.proximo;
            // Without a next one, the node was the last: the first links to
            // the one before it now.
            nos[no.proximo >= 0 ? no.proximo : primeiro].anterior = no.anterior;
        }
        no.anterior = no.proximo = -1;
    }
    std::vector<int> listarFilhos(int primeiro) const {
        std::vector<int> r;
        for (int k = primeiro; k >= 0; k = nos[k].proximo) r.push_back(k);
        return r;
    }
    void apagarRamo(int id) {
        // Depth first without recursion: a deep chain of nodes must not
        // exhaust the stack.
        std::vector<int> pilha{id};
        while (!pilha.empty()) {
            const int k = pilha.back();
            pilha.pop_back();
            for (int f = nos[k].primeiroFilho; f >= 0; f = nos[f].proximo) pilha.push_back(f);
            No& no = nos[k];
            if (temChave(no)) desindexar(chaveDe(no), k);
            if (no.chaveLonga) chavesLongas.soltar(chaveDe(no).size());
            if (no.textoProprio) textos.erase(k);
            if (linhaAParte(no)) linhasAParte.erase(k);
            if (no.imagemPropria) imagensProprias.erase(k);
            if (selecionado == k) selecionado = -1;
            if (visto == k) visto = -1;
            no = No{};
            --vivos;
        }
        if (chavesLongas.valeCompactar()) compactarChaves();
    }
};

Arvore::Arvore() : dados_(std::make_unique<Dados>()) {}
Arvore::~Arvore() = default;

int Arvore::adicionar(std::string_view chaveRelativo, std::string_view chave, std::string_view texto,
                      std::string_view imagem) {
    Dados& d = *dados_;
    if (chave.size() > UINT32_MAX || d.nos.size() >= static_cast<size_t>(INT32_MAX)) return -1;
    // One search both refuses a key already there and finds the slot of the
    // new one.
    size_t vaga = 0;
    uint64_t h = 0;
    std::string_view nome;
    uint32_t numero = 0;
    const bool numerada = IndiceNumerado::decompor(chave, nome, numero);
    if (numerada && d.numerados.procurar(nome, numero) >= 0) return -1;
    if (!chave.empty()) {
        d.prepararIndice();
        h = Arvore::espalharChave(chave);
        bool achou;
        vaga = d.sondar(chave, h, achou);
        if (achou) return -1;
    }
    int pai = -1;
    if (!chaveRelativo.empty()) {
        pai = d.relativo(chaveRelativo);
        if (pai < 0) return -1;
    }
    const int id = static_cast<int>(d.nos.size());
    No& no = d.nos.novo();
    no.vivo = true;
    d.guardarChave(no, chave);
    d.guardarImagem(id, imagem);
    no.pai = pai;
    d.guardarTexto(id, texto);
    d.ligarNoFim(pai, id);
    if (!chave.empty()) {
        if (!numerada || !d.numerados.guardar(nome, numero, id)) {
            d.colocar(vaga, h, id);
            ++d.indexados;
        }
        d.lembrar(id);
    }
    ++d.vivos;
    ++versao_;
    return id;
}

bool Arvore::remover(std::string_view chave) {
    const int id = localizar(chave);
    if (id < 0) return false;
    dados_->desligar(id);
    dados_->apagarRamo(id);
    ++versao_;
    return true;
}

void Arvore::limpar() {
    const bool visivel = dados_->visivel;
    dados_ = std::make_unique<Dados>();
    dados_->visivel = visivel;
    ++versao_;
}

int Arvore::localizar(std::string_view chave) const {
    if (chave.empty()) return -1;
    return dados_->procurar(chave);
}

int Arvore::contar() const { return dados_->vivos; }

std::string Arvore::chave(int no) const {
    const No* n = dados_->obter(no);
    return n ? std::string(dados_->chaveDe(*n)) : std::string();
}
std::string Arvore::texto(int no) const {
    const No* n = dados_->obter(no);
    if (!n) return std::string();
    return n->textoProprio ? dados_->textos.at(no) : std::string(dados_->chaveDe(*n));
}
void Arvore::acrescentarTexto(int no, std::string& destino) const {
    const No* n = dados_->obter(no);
    if (!n) return;
    if (n->textoProprio) destino += dados_->textos.at(no);
    else destino += dados_->chaveDe(*n);
}
void Arvore::definirTexto(int no, std::string_view texto) {
    if (!dados_->obter(no)) return;
    dados_->guardarTexto(no, texto);
    ++versao_;
}
std::string Arvore::imagem(int no) const {
    const No* n = dados_->obter(no);
    if (!n) return std::string();
    return n->imagemPropria ? dados_->imagensProprias.at(no) : dados_->imagens[n->imagem];
}
void Arvore::definirImagem(int no, std::string_view imagem) {
    if (!dados_->obter(no)) return;
    dados_->guardarImagem(no, imagem);
    ++versao_;
}
VinculoNo Arvore::vinculo(int no) const {
    return dados_->obter(no) ? dados_->vinculoDe(no) : VinculoNo{};
}
void Arvore::definirVinculo(int no, VinculoNo vinculo) {
    if (dados_->obter(no)) dados_->guardarVinculo(no, vinculo);
}
std::string Arvore::tag(int no) const {
    const VinculoNo v = vinculo(no);
    switch (v.tipo) {
        case TipoNo::linhaGeometria: return "g" + std::to_string(v.linha);
        case TipoNo::linhaTecnologia: return "t" + std::to_string(v.linha);
        case TipoNo::ramoTecnologia: return "tec";
        case TipoNo::nenhum: break;
    }
    return std::string();
}
bool Arvore::marcado(int no) const {
    const No* n = dados_->obter(no);
    return n && n->marcado;
}
void Arvore::definirMarcado(int no, bool marcado) {
    No* n = dados_->obter(no);
    if (!n || n->marcado == marcado) return;
    n->marcado = marcado;
    ++versao_;
}
int Arvore::pai(int no) const {
    const No* n = dados_->obter(no);
    return n ? n->pai : -1;
}
std::vector<int> Arvore::filhos(int no) const {
    if (no < 0) return dados_->listarFilhos(dados_->primeiroTopo);
    const No* n = dados_->obter(no);
    return n ? dados_->listarFilhos(n->primeiroFilho) : std::vector<int>();
}

int Arvore::primeiroFilho(int no) const {
    if (no < 0) return dados_->primeiroTopo;
    const No* n = dados_->obter(no);
    return n ? n->primeiroFilho : -1;
}
int Arvore::proximoIrmao(int no) const {
    const No* n = dados_->obter(no);
    return n ? n->proximo : -1;
}

void Arvore::selecionar(int no) {
    const int novo = dados_->obter(no) ? no : -1;
    if (novo == dados_->selecionado) return;
    dados_->selecionado = novo;
    ++versao_;
}
int Arvore::selecionado() const { return dados_->selecionado; }

void Arvore::garantirVisivel(int no) {
    if (!dados_->obter(no)) return;
    for (int p = dados_->nos[no].pai; p >= 0; p = dados_->nos[p].pai) dados_->nos[p].expandido = true;
    dados_->visto = no;
    ++versao_;
}
int Arvore::ultimoTornadoVisivel() const { return dados_->visto; }
bool Arvore::expandido(int no) const {
    const No* n = dados_->obter(no);
    return n && n->expandido;
}

bool Arvore::visivel() const { return dados_->visivel; }
void Arvore::definirVisivel(bool visivel) { dados_->visivel = visivel; }

}  // namespace plataforma

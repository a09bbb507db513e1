// The tree control's node model.
#include "platform/arvore.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <string_view>
#include <unordered_map>

namespace plataforma {

namespace {

// A document tree of a big program holds one node per statement, so a node
// keeps only numbers: its links, its key (a short key inside the node, a
// longer one in the tree's shared key blocks), a Tag of the form "g" and a
// line number as that number, and its icon as an index into the tree's few
// icon names. A text that is not the key and any other Tag are kept aside,
// for the few nodes that have them.
struct No {
    int32_t pai = -1;
    // Children form a doubly linked list, so that removing a node costs the
    // same whatever the number of its siblings (a document tree holds one
    // node per statement under a few parents).
    int32_t primeiroFilho = -1, ultimoFilho = -1;
    int32_t anterior = -1, proximo = -1;
    uint32_t tamanhoChave = 0;
    // A key of up to eight bytes lies here itself; a longer one starts at
    // byte `inicio` of key block `bloco`.
    union {
        char curta[8];
        struct {
            uint32_t bloco, inicio;
        } longa;
    } chave{};
    int32_t tagNumero = -1;  // the Tag is "g" and this number when >= 0
    uint16_t imagem = 0;     // index into `imagens`
    uint8_t vivo : 1 = 0;
    uint8_t marcado : 1 = 0;
    uint8_t expandido : 1 = 0;
    uint8_t textoProprio : 1 = 0;  // the text differs from the key: kept in `textos`
    uint8_t tagPropria : 1 = 0;    // a Tag of another form: kept in `tags`
    uint8_t imagemPropria : 1 = 0;  // an icon past the indexed ones: kept in `imagensProprias`
};
static_assert(sizeof(No) == 40);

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
    // Copies the text in; returns where it lies.
    std::pair<uint32_t, uint32_t> guardar(std::string_view s) {
        if (s.size() > tamanhoBloco) {
            // A key longer than a block takes a block of its own.
            blocos_.push_back(std::make_unique<char[]>(s.size()));
            std::memcpy(blocos_.back().get(), s.data(), s.size());
            usado_ = tamanhoBloco;  // the next key starts a new block
            emUso_ += s.size();
            return {static_cast<uint32_t>(blocos_.size() - 1), 0};
        }
        if (blocos_.empty() || usado_ + s.size() > tamanhoBloco) {
            blocos_.push_back(std::make_unique<char[]>(tamanhoBloco));
            usado_ = 0;
        }
        const uint32_t inicio = static_cast<uint32_t>(usado_);
        std::memcpy(blocos_.back().get() + inicio, s.data(), s.size());
        usado_ += s.size();
        emUso_ += s.size();
        return {static_cast<uint32_t>(blocos_.size() - 1), inicio};
    }
    std::string_view ler(uint32_t bloco, uint32_t inicio, uint32_t tamanho) const {
        return {blocos_[bloco].get() + inicio, tamanho};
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

}  // namespace

struct Arvore::Dados {
    BlocosNos nos;
    BlocosChaves chavesLongas;
    // The index by key: open addressing with linear probing over node ids
    // (-1 empty), the key read from the node itself; at most three quarters
    // full.
    std::vector<int32_t> indice;
    size_t indexados = 0;
    std::unordered_map<int, std::string> textos;  // nodes whose text is not their key
    std::unordered_map<int, std::string> tags;    // nodes whose Tag is not "g" and a number
    std::vector<std::string> imagens{std::string()};
    std::unordered_map<std::string, uint16_t> indiceImagens{{std::string(), 0}};
    // A tree shows a few icons; should it ever be given more names than an
    // index holds, the others are kept by node.
    std::unordered_map<int, std::string> imagensProprias;
    int primeiroTopo = -1, ultimoTopo = -1;
    int selecionado = -1;
    int visto = -1;
    bool visivel = true;
    int vivos = 0;

    std::string_view chaveDe(const No& no) const {
        if (no.tamanhoChave <= sizeof no.chave.curta) return {no.chave.curta, no.tamanhoChave};
        return chavesLongas.ler(no.chave.longa.bloco, no.chave.longa.inicio, no.tamanhoChave);
    }
    void guardarChave(No& no, std::string_view chave) {
        no.tamanhoChave = static_cast<uint32_t>(chave.size());
        if (chave.size() <= sizeof no.chave.curta) {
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
            if (!no.vivo || no.tamanhoChave <= sizeof no.chave.curta) continue;
            const auto [bloco, inicio] = novas.guardar(chaveDe(no));
            no.chave.longa.bloco = bloco;
            no.chave.longa.inicio = inicio;
        }
        chavesLongas = std::move(novas);
    }

    static size_t espalhar(std::string_view chave) { return std::hash<std::string_view>{}(chave); }
    size_t mascara() const { return indice.size() - 1; }
    // The slot of the key, or -1 when it is not indexed.
    int64_t posicaoNoIndice(std::string_view chave) const {
        if (indice.empty()) return -1;
        for (size_t p = espalhar(chave) & mascara();; p = (p + 1) & mascara()) {
            const int32_t id = indice[p];
            if (id < 0) return -1;
            if (chaveDe(nos[id]) == chave) return static_cast<int64_t>(p);
        }
    }
    int procurar(std::string_view chave) const {
        const int64_t p = posicaoNoIndice(chave);
        return p < 0 ? -1 : indice[static_cast<size_t>(p)];
    }
    void colocarNoIndice(int32_t id) {
        for (size_t p = espalhar(chaveDe(nos[id])) & mascara();; p = (p + 1) & mascara()) {
            if (indice[p] < 0) {
                indice[p] = id;
                return;
            }
        }
    }
    void indexar(int32_t id) {
        if ((indexados + 1) * 4 > indice.size() * 3) {
            std::vector<int32_t> antigo(indice.empty() ? 16 : indice.size() * 2, -1);
            antigo.swap(indice);
            for (const int32_t k : antigo)
                if (k >= 0) colocarNoIndice(k);
        }
        colocarNoIndice(id);
        ++indexados;
    }
    // Takes the key out of the index, moving back the entries after it that
    // were pushed past their own slot, so that no search stops short.
    void desindexar(std::string_view chave) {
        const int64_t achado = posicaoNoIndice(chave);
        if (achado < 0) return;
        size_t vazio = static_cast<size_t>(achado);
        indice[vazio] = -1;
        --indexados;
        for (size_t p = (vazio + 1) & mascara(); indice[p] >= 0; p = (p + 1) & mascara()) {
            const size_t natural = espalhar(chaveDe(nos[indice[p]])) & mascara();
            // The entry stays when its own slot lies cyclically in (vazio, p].
            const bool fica = vazio < p ? (natural > vazio && natural <= p) : (natural > vazio || natural <= p);
            if (fica) continue;
            indice[vazio] = indice[p];
            indice[p] = -1;
            vazio = p;
        }
    }

    void guardarImagem(int id, const std::string& imagem) {
        No& no = nos[id];
        const auto it = indiceImagens.find(imagem);
        if (it == indiceImagens.end() && imagens.size() > UINT16_MAX) {
            no.imagemPropria = 1;
            no.imagem = 0;
            imagensProprias[id] = imagem;
            return;
        }
        if (it != indiceImagens.end()) {
            no.imagem = it->second;
        } else {
            no.imagem = static_cast<uint16_t>(imagens.size());
            indiceImagens.emplace(imagem, no.imagem);
            imagens.push_back(imagem);
        }
        if (no.imagemPropria) imagensProprias.erase(id);
        no.imagemPropria = 0;
    }
    void guardarTexto(int id, const std::string& texto) {
        No& no = nos[id];
        no.textoProprio = texto != chaveDe(no);
        if (no.textoProprio) textos[id] = texto;
        else textos.erase(id);
    }
    // "g" and a number written plainly (no sign, no leading zero) is kept
    // as the number; any other Tag aside.
    static int32_t numeroDaTag(const std::string& tag) {
        if (tag.size() < 2 || tag.size() > 10 || tag[0] != 'g') return -1;
        if (tag[1] == '0' && tag.size() > 2) return -1;
        int64_t n = 0;
        for (size_t k = 1; k < tag.size(); ++k) {
            if (tag[k] < '0' || tag[k] > '9') return -1;
            n = n * 10 + (tag[k] - '0');
        }
        return n <= INT32_MAX ? static_cast<int32_t>(n) : -1;
    }
    void guardarTag(int id, const std::string& tag) {
        No& no = nos[id];
        no.tagNumero = numeroDaTag(tag);
        no.tagPropria = no.tagNumero < 0 && !tag.empty();
        if (no.tagPropria) tags[id] = tag;
        else tags.erase(id);
    }

    No* obter(int id) {
        if (id < 0 || id >= static_cast<int>(nos.size()) || !nos[id].vivo) return nullptr;
        return &nos[id];
    }
    const No* obter(int id) const { return const_cast<Dados*>(this)->obter(id); }

    void ligarNoFim(int pai, int id) {
        int& primeiro = pai >= 0 ? nos[pai].primeiroFilho : primeiroTopo;
        int& ultimo = pai >= 0 ? nos[pai].ultimoFilho : ultimoTopo;
        nos[id].anterior = ultimo;
        nos[id].proximo = -1;
        if (ultimo >= 0) nos[ultimo].proximo = id; else primeiro = id;
        ultimo = id;
    }
    void desligar(int id) {
        No& no = nos[id];
        int& primeiro = no.pai >= 0 ? nos[no.pai].primeiroFilho : primeiroTopo;
        int& ultimo = no.pai >= 0 ? nos[no.pai].ultimoFilho : ultimoTopo;
        if (no.anterior >= 0) nos[no.anterior].proximo = no.proximo; else primeiro = no.proximo;
        if (no.proximo >= 0) nos[no.proximo].anterior = no.anterior; else ultimo = no.anterior;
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
            if (no.tamanhoChave > 0) desindexar(chaveDe(no));
            if (no.tamanhoChave > sizeof no.chave.curta) chavesLongas.soltar(no.tamanhoChave);
            if (no.textoProprio) textos.erase(k);
            if (no.tagPropria) tags.erase(k);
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

int Arvore::adicionar(const std::string& chaveRelativo, const std::string& chave,
                      const std::string& texto, const std::string& imagem) {
    if (!chave.empty() && dados_->procurar(chave) >= 0) return -1;
    if (chave.size() > UINT32_MAX || dados_->nos.size() >= static_cast<size_t>(INT32_MAX)) return -1;
    int pai = -1;
    if (!chaveRelativo.empty()) {
        pai = localizar(chaveRelativo);
        if (pai < 0) return -1;
    }
    const int id = static_cast<int>(dados_->nos.size());
    No& no = dados_->nos.novo();
    no.vivo = true;
    dados_->guardarChave(no, chave);
    dados_->guardarImagem(id, imagem);
    no.pai = pai;
    dados_->guardarTexto(id, texto);
    dados_->ligarNoFim(pai, id);
    if (!chave.empty()) dados_->indexar(id);
    ++dados_->vivos;
    return id;
}

bool Arvore::remover(const std::string& chave) {
    const int id = localizar(chave);
    if (id < 0) return false;
    dados_->desligar(id);
    dados_->apagarRamo(id);
    return true;
}

void Arvore::limpar() {
    const bool visivel = dados_->visivel;
    dados_ = std::make_unique<Dados>();
    dados_->visivel = visivel;
}

int Arvore::localizar(const std::string& chave) const {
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
void Arvore::definirTexto(int no, const std::string& texto) {
    if (dados_->obter(no)) dados_->guardarTexto(no, texto);
}
std::string Arvore::imagem(int no) const {
    const No* n = dados_->obter(no);
    if (!n) return std::string();
    return n->imagemPropria ? dados_->imagensProprias.at(no) : dados_->imagens[n->imagem];
}
void Arvore::definirImagem(int no, const std::string& imagem) {
    if (dados_->obter(no)) dados_->guardarImagem(no, imagem);
}
std::string Arvore::tag(int no) const {
    const No* n = dados_->obter(no);
    if (!n) return std::string();
    if (n->tagPropria) return dados_->tags.at(no);
    return n->tagNumero >= 0 ? "g" + std::to_string(n->tagNumero) : std::string();
}
void Arvore::definirTag(int no, const std::string& tag) {
    if (dados_->obter(no)) dados_->guardarTag(no, tag);
}
bool Arvore::marcado(int no) const {
    const No* n = dados_->obter(no);
    return n && n->marcado;
}
void Arvore::definirMarcado(int no, bool marcado) {
    if (No* n = dados_->obter(no)) n->marcado = marcado;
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

void Arvore::selecionar(int no) { dados_->selecionado = dados_->obter(no) ? no : -1; }
int Arvore::selecionado() const { return dados_->selecionado; }

void Arvore::garantirVisivel(int no) {
    if (!dados_->obter(no)) return;
    for (int p = dados_->nos[no].pai; p >= 0; p = dados_->nos[p].pai) dados_->nos[p].expandido = true;
    dados_->visto = no;
}
int Arvore::ultimoTornadoVisivel() const { return dados_->visto; }
bool Arvore::expandido(int no) const {
    const No* n = dados_->obter(no);
    return n && n->expandido;
}

bool Arvore::visivel() const { return dados_->visivel; }
void Arvore::definirVisivel(bool visivel) { dados_->visivel = visivel; }

}  // namespace plataforma

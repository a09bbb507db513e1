// The tree control's node model.
#include "platform/arvore.h"

#include <cstdint>
#include <deque>
#include <string_view>
#include <unordered_map>

namespace plataforma {

namespace {
// A node keeps what differs from node to node compactly: its key and Tag
// (short texts, held inside the strings themselves), its icon as an index
// into the tree's few icon names, and its text only when it is not the key
// (a document tree names almost every node by its key). A tree of a big
// program holds one node per statement.
struct No {
    bool vivo = false;
    bool marcado = false;
    bool expandido = false;
    bool textoProprio = false;  // the text differs from the key: kept in `textos`
    uint32_t imagem = 0;        // index into `imagens`
    int pai = -1;
    // Children form a doubly linked list, so that removing a node costs the
    // same whatever the number of its siblings (a document tree holds one
    // node per statement under a few parents).
    int primeiroFilho = -1, ultimoFilho = -1;
    int anterior = -1, proximo = -1;
    std::string chave, tag;
};
}  // namespace

struct Arvore::Dados {
    // A deque never moves the nodes it holds when it grows, so the index by
    // key can view each node's own key instead of copying it.
    std::deque<No> nos;
    std::unordered_map<std::string_view, int> porChave;
    std::unordered_map<int, std::string> textos;  // nodes whose text is not their key
    std::vector<std::string> imagens{std::string()};
    std::unordered_map<std::string, uint32_t> indiceImagens{{std::string(), 0}};

    uint32_t indiceImagem(const std::string& imagem) {
        const auto [it, novo] = indiceImagens.try_emplace(imagem, static_cast<uint32_t>(imagens.size()));
        if (novo) imagens.push_back(imagem);
        return it->second;
    }
    void guardarTexto(int id, const std::string& texto) {
        No& no = nos[id];
        no.textoProprio = texto != no.chave;
        if (no.textoProprio) textos[id] = texto;
        else textos.erase(id);
    }
    int primeiroTopo = -1, ultimoTopo = -1;
    int selecionado = -1;
    int visto = -1;
    bool visivel = true;
    int vivos = 0;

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
            if (!no.chave.empty()) porChave.erase(no.chave);
            if (no.textoProprio) textos.erase(k);
            if (selecionado == k) selecionado = -1;
            if (visto == k) visto = -1;
            no = No{};
            --vivos;
        }
    }
};

Arvore::Arvore() : dados_(std::make_unique<Dados>()) {}
Arvore::~Arvore() = default;

int Arvore::adicionar(const std::string& chaveRelativo, const std::string& chave,
                      const std::string& texto, const std::string& imagem) {
    if (!chave.empty() && dados_->porChave.count(chave)) return -1;
    int pai = -1;
    if (!chaveRelativo.empty()) {
        pai = localizar(chaveRelativo);
        if (pai < 0) return -1;
    }
    const int id = static_cast<int>(dados_->nos.size());
    No& no = dados_->nos.emplace_back();
    no.vivo = true;
    no.chave = chave;
    no.imagem = dados_->indiceImagem(imagem);
    no.pai = pai;
    dados_->guardarTexto(id, texto);
    dados_->ligarNoFim(pai, id);
    if (!no.chave.empty()) dados_->porChave.emplace(no.chave, id);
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
    auto it = dados_->porChave.find(chave);
    return it == dados_->porChave.end() ? -1 : it->second;
}

int Arvore::contar() const { return dados_->vivos; }

std::string Arvore::chave(int no) const {
    const No* n = dados_->obter(no);
    return n ? n->chave : std::string();
}
std::string Arvore::texto(int no) const {
    const No* n = dados_->obter(no);
    if (!n) return std::string();
    return n->textoProprio ? dados_->textos.at(no) : n->chave;
}
void Arvore::definirTexto(int no, const std::string& texto) {
    if (dados_->obter(no)) dados_->guardarTexto(no, texto);
}
std::string Arvore::imagem(int no) const {
    const No* n = dados_->obter(no);
    return n ? dados_->imagens[n->imagem] : std::string();
}
void Arvore::definirImagem(int no, const std::string& imagem) {
    if (No* n = dados_->obter(no)) n->imagem = dados_->indiceImagem(imagem);
}
std::string Arvore::tag(int no) const {
    const No* n = dados_->obter(no);
    return n ? n->tag : std::string();
}
void Arvore::definirTag(int no, const std::string& tag) {
    if (No* n = dados_->obter(no)) n->tag = tag;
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

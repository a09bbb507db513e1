// The tree control's node model.
#include "platform/arvore.h"

#include <algorithm>
#include <unordered_map>

namespace plataforma {

namespace {
struct No {
    bool vivo = false;
    std::string chave, texto, imagem, tag;
    bool marcado = false;
    bool expandido = false;
    int pai = -1;
    std::vector<int> filhos;
};
}  // namespace

struct Arvore::Dados {
    std::vector<No> nos;
    std::unordered_map<std::string, int> porChave;
    std::vector<int> topo;
    int selecionado = -1;
    int visto = -1;
    bool visivel = true;
    int vivos = 0;

    No* obter(int id) {
        if (id < 0 || id >= static_cast<int>(nos.size()) || !nos[id].vivo) return nullptr;
        return &nos[id];
    }
    const No* obter(int id) const { return const_cast<Dados*>(this)->obter(id); }

    void apagarRamo(int id) {
        No& no = nos[id];
        for (int filho : no.filhos) apagarRamo(filho);
        if (!no.chave.empty()) porChave.erase(no.chave);
        if (selecionado == id) selecionado = -1;
        if (visto == id) visto = -1;
        no = No{};
        --vivos;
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
    No no;
    no.vivo = true;
    no.chave = chave;
    no.texto = texto;
    no.imagem = imagem;
    no.pai = pai;
    dados_->nos.push_back(std::move(no));
    if (pai >= 0)
        dados_->nos[pai].filhos.push_back(id);
    else
        dados_->topo.push_back(id);
    if (!chave.empty()) dados_->porChave[chave] = id;
    ++dados_->vivos;
    return id;
}

bool Arvore::remover(const std::string& chave) {
    const int id = localizar(chave);
    if (id < 0) return false;
    const int pai = dados_->nos[id].pai;
    auto& irmaos = pai >= 0 ? dados_->nos[pai].filhos : dados_->topo;
    irmaos.erase(std::remove(irmaos.begin(), irmaos.end(), id), irmaos.end());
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
    return n ? n->texto : std::string();
}
void Arvore::definirTexto(int no, const std::string& texto) {
    if (No* n = dados_->obter(no)) n->texto = texto;
}
std::string Arvore::imagem(int no) const {
    const No* n = dados_->obter(no);
    return n ? n->imagem : std::string();
}
void Arvore::definirImagem(int no, const std::string& imagem) {
    if (No* n = dados_->obter(no)) n->imagem = imagem;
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
    if (no < 0) return dados_->topo;
    const No* n = dados_->obter(no);
    return n ? n->filhos : std::vector<int>();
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

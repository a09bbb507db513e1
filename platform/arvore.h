// The tree of keyed nodes: text, image key, the statement a node stands for,
// check box, parent, selection and scroll-into-view, the way the document and
// layer trees use it. Plain C++: a window that shows it reads the same object.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plataforma {

// What a node of the document tree stands for: a statement of the program by
// its line number (one of the drawing or one of the cutting technology), the
// technology branch itself, or nothing. Kept as a kind and a number, so that
// the tree's users read back what they gave and never parse a text.
enum class TipoNo : uint8_t { nenhum, linhaGeometria, linhaTecnologia, ramoTecnologia };
struct VinculoNo {
    TipoNo tipo = TipoNo::nenhum;
    int64_t linha = 0;  // the statement's line number; 0 for the kinds without one
    bool operator==(const VinculoNo&) const = default;
};

// A tree of nodes addressed by a unique key (or by the id `adicionar` returns).
// The node model is plain C++ and works without a window; a window that shows
// the tree reads it through the same object.
class Arvore {
public:
    Arvore();
    ~Arvore();
    Arvore(const Arvore&) = delete;
    Arvore& operator=(const Arvore&) = delete;

    // Adds a node as the last child of the node keyed `chaveRelativo` (at the
    // top when that is empty). Returns the new node's id, or -1 when the key is
    // already in the tree or the relative does not exist (the tree is unchanged).
    int adicionar(std::string_view chaveRelativo, std::string_view chave, std::string_view texto,
                  std::string_view imagem = {});
    // Removes the node and its whole branch; false when the key is unknown.
    bool remover(std::string_view chave);
    void limpar();

    // Id of the node with that key, -1 when none. Ids stay valid until the
    // node is removed.
    int localizar(std::string_view chave) const;
    bool existe(std::string_view chave) const { return localizar(chave) >= 0; }
    int contar() const;  // number of nodes

    // The key index's hash of a key: slots are chosen by its low bits, and
    // its top seven bits are kept beside each id. Public so that tests can
    // make keys that meet in the index.
    static uint64_t espalharChave(std::string_view chave);

    // Node properties by id; an unknown id reads as empty and ignores writes.
    std::string chave(int no) const;
    std::string texto(int no) const;
    void acrescentarTexto(int no, std::string& destino) const;  // appends the text to `destino`
    void definirTexto(int no, std::string_view texto);
    std::string imagem(int no) const;
    void definirImagem(int no, std::string_view imagem);
    VinculoNo vinculo(int no) const;
    void definirVinculo(int no, VinculoNo vinculo);
    // The link as the tree's listings print it: "g" or "t" and the line
    // number, "tec" for the technology branch, "" for none.
    std::string tag(int no) const;
    bool marcado(int no) const;
    void definirMarcado(int no, bool marcado);
    int pai(int no) const;                  // -1 at the top
    std::vector<int> filhos(int no) const;  // in order; -1 lists the top nodes
    // The same order one node at a time: the first child (of -1, the first
    // top node) and the next sibling; -1 when none.
    int primeiroFilho(int no) const;
    int proximoIrmao(int no) const;

    // Selection and scrolling: one selected node (-1 none); `garantirVisivel`
    // expands the node's ancestors and remembers it as the node scrolled to.
    void selecionar(int no);
    int selecionado() const;
    void garantirVisivel(int no);
    int ultimoTornadoVisivel() const;
    bool expandido(int no) const;

    // The control's Visible property.
    bool visivel() const;
    void definirVisivel(bool visivel);

    // Grows with every change a view shows (nodes, texts, icons, checks,
    // selection, expansion), so that a view can tell it is behind.
    uint64_t versao() const { return versao_; }

private:
    struct Dados;
    std::unique_ptr<Dados> dados_;
    uint64_t versao_ = 0;
};

}  // namespace plataforma

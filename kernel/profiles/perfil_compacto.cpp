// The compact form of a profile: fields written as they differ from a new
// record's, integers in as few bytes as their size needs.
#include "kernel/profiles/perfil_compacto.h"

#include <array>
#include <cstring>
#include <string>
#include <string_view>

#include "kernel/profiles/perfis.h"

// Every field below is written and read back by name: a field added to
// either record must be added here, or it would be lost on the way.
static_assert(sizeof(Perfil) == 272, "a new field of Perfil must be kept by PerfilCompacto");
static_assert(sizeof(Elemento) == 136, "a new field of Elemento must be kept by PerfilCompacto");

namespace {

constexpr std::array<double Elemento::*, 12> duplosElemento = {
    &Elemento::x,    &Elemento::y,    &Elemento::raio,          &Elemento::inicio, &Elemento::fim,  &Elemento::z,
    &Elemento::zFim, &Elemento::valorAuxiliar, &Elemento::xMin, &Elemento::xMax,   &Elemento::yMin, &Elemento::yMax};
// The box's place in the list above, and the mark of a box its geometry gives.
constexpr size_t primeiroDaCaixa = 8;
constexpr uint32_t caixaDaGeometria = 1u << duplosElemento.size();
constexpr std::array<int32_t Elemento::*, 5> inteirosElemento = {&Elemento::tipo, &Elemento::numero, &Elemento::linhaOrigem,
                                                                 &Elemento::marca, &Elemento::layer};

constexpr std::array<double Perfil::*, 13> duplosPerfil = {
    &Perfil::xReferencia, &Perfil::yReferencia,   &Perfil::zTopo,           &Perfil::zBase,      &Perfil::xMin,
    &Perfil::yMin,        &Perfil::xMax,          &Perfil::yMax,            &Perfil::anguloHachura, &Perfil::passoHachura,
    &Perfil::anguloColocacao, &Perfil::xColocacao, &Perfil::yColocacao};
constexpr std::array<int32_t Perfil::*, 10> inteirosPerfil = {
    &Perfil::linhaOrigem, &Perfil::cor,         &Perfil::marca,      &Perfil::layer, &Perfil::numElementos,
    &Perfil::numAuxiliares, &Perfil::tipoHachura, &Perfil::corHachura, &Perfil::flags, &Perfil::indiceColocacao};

bool mesmosBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

class Escrita {
public:
    explicit Escrita(std::vector<uint8_t>& saida) : saida_(saida) {}
    void natural(uint64_t v) {
        while (v >= 0x80) {
            saida_.push_back(static_cast<uint8_t>(v | 0x80));
            v >>= 7;
        }
        saida_.push_back(static_cast<uint8_t>(v));
    }
    // Small negative numbers (the links' -1 and -2) take one byte too.
    void inteiro(int64_t v) { natural((static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63)); }
    template <class T>
    void bruto(const T& v) {
        uint8_t b[sizeof(T)];
        std::memcpy(b, &v, sizeof(T));
        saida_.insert(saida_.end(), b, b + sizeof(T));
    }
    void texto(std::string_view t) {
        natural(t.size());
        saida_.insert(saida_.end(), t.begin(), t.end());
    }
    // The doubles that differ from `padrao`'s, after the mask that names them.
    template <class R, size_t N>
    void duplos(const R& r, const R& padrao, const std::array<double R::*, N>& campos, uint32_t extra, uint32_t omitir) {
        uint32_t mascara = extra;
        for (size_t i = 0; i < N; ++i)
            if ((omitir >> i & 1) == 0 && !mesmosBits(r.*campos[i], padrao.*campos[i])) mascara |= 1u << i;
        natural(mascara);
        for (size_t i = 0; i < N; ++i)
            if (mascara >> i & 1) bruto(r.*campos[i]);
    }

private:
    std::vector<uint8_t>& saida_;
};

class Leitura {
public:
    explicit Leitura(const std::vector<uint8_t>& dados) : p_(dados.data()) {}
    uint64_t natural() {
        uint64_t v = 0;
        for (int desloc = 0;; desloc += 7) {
            const uint8_t b = *p_++;
            v |= static_cast<uint64_t>(b & 0x7f) << desloc;
            if (b < 0x80) return v;
        }
    }
    int64_t inteiro() {
        const uint64_t z = natural();
        return static_cast<int64_t>(z >> 1) ^ -static_cast<int64_t>(z & 1);
    }
    template <class T>
    T bruto() {
        T v;
        std::memcpy(&v, p_, sizeof(T));
        p_ += sizeof(T);
        return v;
    }
    std::string_view texto() {
        const size_t n = natural();
        const std::string_view t(reinterpret_cast<const char*>(p_), n);
        p_ += n;
        return t;
    }
    template <class R, size_t N>
    uint32_t duplos(R& r, const std::array<double R::*, N>& campos) {
        const auto mascara = static_cast<uint32_t>(natural());
        for (size_t i = 0; i < N; ++i)
            if (mascara >> i & 1) r.*campos[i] = bruto<double>();
        return mascara;
    }

private:
    const uint8_t* p_;
};

const Elemento elementoNovo{};
const Perfil perfilNovo{};

// The box bits an element's geometry gives, as calcularCaixaElemento gives
// them to an element read back with no box.
bool caixaDaPropriaGeometria(const Elemento& e) {
    Elemento t = e;
    t.xMin = t.xMax = t.yMin = t.yMax = 0;
    calcularCaixaElemento(t);
    return mesmosBits(t.xMin, e.xMin) && mesmosBits(t.xMax, e.xMax) && mesmosBits(t.yMin, e.yMin) &&
           mesmosBits(t.yMax, e.yMax);
}

void escreverElemento(Escrita& s, const Elemento& e) {
    const bool caixa = caixaDaPropriaGeometria(e);
    s.duplos(e, elementoNovo, duplosElemento, caixa ? caixaDaGeometria : 0, caixa ? 0xfu << primeiroDaCaixa : 0);
    for (auto campo : inteirosElemento) s.inteiro(e.*campo);
    s.bruto(e.marcaTrabalho);
    s.bruto(e.marcaEntrada);
    s.texto(e.nome.vista());
    s.texto(e.definicao.vista());
}

Elemento lerElemento(Leitura& l) {
    Elemento e;
    const uint32_t mascara = l.duplos(e, duplosElemento);
    for (auto campo : inteirosElemento) e.*campo = static_cast<int32_t>(l.inteiro());
    e.marcaTrabalho = l.bruto<char>();
    e.marcaEntrada = l.bruto<char>();
    e.nome = l.texto();
    e.definicao = l.texto();
    if (mascara & caixaDaGeometria) calcularCaixaElemento(e);
    return e;
}

void escreverLista(Escrita& s, const std::vector<Elemento>& lista) {
    s.natural(lista.size());
    for (const Elemento& e : lista) escreverElemento(s, e);
}

std::vector<Elemento> lerLista(Leitura& l) {
    std::vector<Elemento> lista(l.natural());
    for (Elemento& e : lista) e = lerElemento(l);
    return lista;
}

}  // namespace

PerfilCompacto::PerfilCompacto(const Perfil& perfil) {
    // Written into one buffer reused from profile to profile, and held in
    // a block of its own exact size.
    thread_local std::vector<uint8_t> rascunho;
    rascunho.clear();
    Escrita s(rascunho);
    s.duplos(perfil, perfilNovo, duplosPerfil, 0, 0);
    for (auto campo : inteirosPerfil) s.inteiro(perfil.*campo);
    s.inteiro(perfil.reservado);
    s.bruto(perfil.nivel);
    s.bruto(perfil.marcaTecnologia);
    s.bruto(perfil.ordem);
    s.texto(perfil.chave);
    s.texto(perfil.nome);
    escreverLista(s, perfil.elementos);
    escreverLista(s, perfil.auxiliares);
    dados_.assign(rascunho.begin(), rascunho.end());
}

Perfil PerfilCompacto::perfil() const {
    Perfil p;
    if (dados_.empty()) return p;
    Leitura l(dados_);
    l.duplos(p, duplosPerfil);
    for (auto campo : inteirosPerfil) p.*campo = static_cast<int32_t>(l.inteiro());
    p.reservado = static_cast<int16_t>(l.inteiro());
    p.nivel = l.bruto<uint8_t>();
    p.marcaTecnologia = l.bruto<uint8_t>();
    p.ordem = l.bruto<float>();
    p.chave = l.texto();
    p.nome = l.texto();
    p.elementos = lerLista(l);
    p.auxiliares = lerLista(l);
    return p;
}

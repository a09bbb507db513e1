// The compact form of a profile: fields written as they differ from a new
// record's, integers in as few bytes as their size needs.
#include "kernel/profiles/perfil_compacto.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "kernel/nucleo/nucleo_perfis.h"
#include "kernel/profiles/perfis.h"
#include "model/mesmos_bits.h"
#include "platform/memoria.h"

// Every field below is written and read back by name: a field added to
// either record must be added here, or it would be lost on the way.
static_assert(sizeof(Perfil) == 272, "a new field of Perfil must be kept by PerfisCompactos");
static_assert(sizeof(Elemento) == 112, "a new field of Elemento must be kept by PerfisCompactos");

namespace {

// An element's double read and written through the record's accessors.
struct CampoDuplo {
    double (*ler)(const Elemento&);
    void (*escrever)(Elemento&, double);
};
template <double Elemento::*M>
constexpr CampoDuplo membro{[](const Elemento& e) { return e.*M; }, [](Elemento& e, double v) { e.*M = v; }};
constexpr CampoDuplo campoZ{[](const Elemento& e) { return e.z(); }, [](Elemento& e, double v) { e.definirZ(v); }};
constexpr CampoDuplo campoZFim{[](const Elemento& e) { return e.zFim(); },
                               [](Elemento& e, double v) { e.definirZFim(v); }};
constexpr CampoDuplo campoAuxiliar{[](const Elemento& e) { return e.valorAuxiliar(); },
                                   [](Elemento& e, double v) { e.definirValorAuxiliar(v); }};
double lerDuplo(const Elemento& e, const CampoDuplo& c) { return c.ler(e); }
void escreverDuplo(Elemento& e, const CampoDuplo& c, double v) { c.escrever(e, v); }
template <class R>
double lerDuplo(const R& r, double R::*c) { return r.*c; }
template <class R>
void escreverDuplo(R& r, double R::*c, double v) { r.*c = v; }

// The bits of the doubles the list `campos` names in `r`, in their order.
// The list is a constant the compiler sees: each field is read in place,
// not through a call.
template <const auto& campos, class R>
auto bitsDosCampos(const R& r) {
    return [&r]<size_t... I>(std::index_sequence<I...>) {
        return std::array<uint64_t, sizeof...(I)>{std::bit_cast<uint64_t>(lerDuplo(r, campos[I]))...};
    }(std::make_index_sequence<campos.size()>{});
}
// Writes `valor(i)` into each double of `r` the mask names, in their order.
template <const auto& campos, class R, class Valor>
void escreverDosCampos(R& r, uint32_t mascara, Valor&& valor) {
    [&]<size_t... I>(std::index_sequence<I...>) {
        ((mascara >> I & 1 ? escreverDuplo(r, campos[I], valor(I)) : void()), ...);
    }(std::make_index_sequence<campos.size()>{});
}

constexpr std::array<CampoDuplo, 12> duplosElemento = {
    membro<&Elemento::x>,    membro<&Elemento::y>,    membro<&Elemento::raio>, membro<&Elemento::inicio>,
    membro<&Elemento::fim>,  campoZ,                  campoZFim,               campoAuxiliar,
    membro<&Elemento::xMin>, membro<&Elemento::xMax>, membro<&Elemento::yMin>, membro<&Elemento::yMax>};
// The box's place in the list above, and the mark of a box its geometry gives.
constexpr size_t primeiroDaCaixa = 8;
constexpr uint32_t caixaDaGeometria = 1u << duplosElemento.size();
constexpr std::array<int32_t Elemento::*, 3> inteirosElemento = {&Elemento::numero, &Elemento::linhaOrigem, &Elemento::marca};

constexpr std::array<double Perfil::*, 13> duplosPerfil = {
    &Perfil::xReferencia, &Perfil::yReferencia,   &Perfil::zTopo,           &Perfil::zBase,      &Perfil::xMin,
    &Perfil::yMin,        &Perfil::xMax,          &Perfil::yMax,            &Perfil::anguloHachura, &Perfil::passoHachura,
    &Perfil::anguloColocacao, &Perfil::xColocacao, &Perfil::yColocacao};
constexpr std::array<int32_t Perfil::*, 10> inteirosPerfil = {
    &Perfil::linhaOrigem, &Perfil::cor,         &Perfil::marca,      &Perfil::layer, &Perfil::elementosAtivos,
    &Perfil::auxiliaresAtivos, &Perfil::tipoHachura, &Perfil::corHachura, &Perfil::flags, &Perfil::indiceColocacao};


const Elemento elementoNovo{};
const Perfil perfilNovo{};
// The bits of a new record's doubles: a field that holds them is left out.
const auto bitsElementoNovo = bitsDosCampos<duplosElemento>(elementoNovo);
const auto bitsPerfilNovo = bitsDosCampos<duplosPerfil>(perfilNovo);

// The box bits an element's geometry gives, as calcularCaixaElemento gives
// them to an element read back with no box (a kind that keeps its box keeps
// the zeros it was read with).
bool caixaDaPropriaGeometria(const Elemento& e) {
    CaixaElemento t;
    ::caixaDaGeometria(e, t);
    return mesmosBits(t.xMin, e.xMin) && mesmosBits(t.xMax, e.xMax) && mesmosBits(t.yMin, e.yMin) &&
           mesmosBits(t.yMax, e.yMax);
}
constexpr uint32_t bitsDaCaixa = 0xfu << primeiroDaCaixa;

// The fields of a profile and of an element in their order in the bytes: the
// one list both the writing and the reading walk.
template <class Io, class E>
void camposElemento(Io& io, E& e) {
    const uint32_t mascara = io.template duplos<duplosElemento>(e, bitsElementoNovo, true);
    for (auto campo : inteirosElemento) io.inteiro(e.*campo);
    // The kind and the layer are one byte each in the record already.
    io.bruto(e.tipo);
    io.bruto(e.layer);
    io.bruto(e.marcaTrabalho);
    io.bruto(e.marcaEntrada);
    io.texto(e.nome);
    io.texto(e.definicao);
    io.fimElemento(e, mascara);
}

template <class Io, class P>
void camposPerfil(Io& io, P& p) {
    io.template duplos<duplosPerfil>(p, bitsPerfilNovo, false);
    for (auto campo : inteirosPerfil) io.inteiro(p.*campo);
    io.inteiro(p.reservado);
    io.bruto(p.nivel);
    io.bruto(p.marcaTecnologia);
    io.bruto(p.ordem);
    io.texto(p.chave);
    io.texto(p.nome);
    io.lista(p.elementos);
    io.lista(p.auxiliares);
}

// The doubles a profile's bytes hold in full, kept the same way by the
// writing and the reading: a double met again (a corner two neighbouring
// elements share in their boxes, a direction of 1) is written as its place
// among them, one byte instead of eight. Each double has one place, picked
// from its bits; a later double that picks the same place takes it over.
class Recentes {
public:
    // The place `bits` has, holding it or not.
    static unsigned lugarDe(uint64_t bits) { return static_cast<unsigned>((bits * 0x9E3779B97F4A7C15u) >> 59); }
    bool tem(unsigned lugar, uint64_t bits) const { return (ocupados_ >> lugar & 1) != 0 && valores_[lugar] == bits; }
    void acrescentar(uint64_t bits) { acrescentar(lugarDe(bits), bits); }
    void acrescentar(unsigned lugar, uint64_t bits) {
        valores_[lugar] = bits;
        ocupados_ |= 1u << lugar;
    }
    uint64_t em(unsigned lugar) const { return valores_[lugar & 31]; }

private:
    std::array<uint64_t, 32> valores_{};
    uint32_t ocupados_ = 0;
};

// Writes into a buffer already as long as the most the profile can take
// (`limiteBytes`), so that each field is a copy of a few bytes.
class Escrita {
public:
    explicit Escrita(uint8_t* saida) : p_(saida) {}
    template <class T>
    void inteiro(T v) {
        // Small negative numbers (the links' -1 and -2) take one byte too.
        const auto z = static_cast<int64_t>(v);
        natural((static_cast<uint64_t>(z) << 1) ^ static_cast<uint64_t>(z >> 63));
    }
    template <class T>
    void bruto(const T& v) {
        std::memcpy(p_, &v, sizeof(T));
        p_ += sizeof(T);
    }
    void texto(std::string_view t) {
        natural(t.size());
        if (t.empty()) return;
        std::memcpy(p_, t.data(), t.size());
        p_ += t.size();
    }
    // The doubles whose bits differ from `bitsPadrao`, after the mask that names
    // them; an element's box is left out where its geometry gives it.
    template <const auto& campos, class R, size_t N>
    uint32_t duplos(const R& r, const std::array<uint64_t, N>& bitsPadrao, bool caixa) {
        uint32_t mascara = 0, omitir = 0;
        if constexpr (std::is_same_v<R, Elemento>)
            if (caixa && caixaDaPropriaGeometria(r)) mascara = caixaDaGeometria, omitir = bitsDaCaixa;
        // Each field read once, as bits.
        const std::array<uint64_t, N> bits = bitsDosCampos<campos>(r);
        const uint32_t diferentes = [&]<size_t... I>(std::index_sequence<I...>) {
            return ((static_cast<uint32_t>(bits[I] != bitsPadrao[I]) << I) | ...);
        }(std::make_index_sequence<N>{});
        mascara |= diferentes & ~omitir;
        natural(mascara);
        // Then the mask of those met again among the recent doubles, and
        // each in the order of the fields: its place, or its eight bytes.
        // Only the fields written are walked (most of an element's are).
        const uint32_t escritos = diferentes & ~omitir;
        uint32_t repetidos = 0;
        std::array<uint8_t, N> lugar;
        for (uint32_t resto = escritos; resto != 0; resto &= resto - 1) {
            const auto i = static_cast<size_t>(std::countr_zero(resto));
            if (const unsigned s = Recentes::lugarDe(bits[i]); recentes_.tem(s, bits[i])) {
                repetidos |= 1u << i;
                lugar[i] = static_cast<uint8_t>(s);
            } else {
                recentes_.acrescentar(s, bits[i]);
            }
        }
        natural(repetidos);
        // The bytes go through a pointer of the routine's own, which the
        // writes cannot change.
        uint8_t* p = p_;
        for (uint32_t resto = escritos; resto != 0; resto &= resto - 1) {
            const auto i = static_cast<size_t>(std::countr_zero(resto));
            if (repetidos >> i & 1) {
                *p++ = lugar[i];
            } else {
                std::memcpy(p, &bits[i], sizeof bits[i]);
                p += sizeof bits[i];
            }
        }
        p_ = p;
        return mascara;
    }
    void lista(const std::vector<Elemento>& lista) {
        natural(lista.size());
        for (const Elemento& e : lista) camposElemento(*this, e);
    }
    void fimElemento(const Elemento&, uint32_t) {}
    const uint8_t* fim() const { return p_; }

    // The most bytes `perfil` can take: every field at its longest (a
    // number in ten bytes, every double written).
    static size_t limiteBytes(const Perfil& perfil) {
        constexpr size_t numero = 10;
        auto textos = [](const Elemento& e) { return e.nome.size() + e.definicao.size(); };
        size_t n = 2 * numero + duplosPerfil.size() * 8 + (inteirosPerfil.size() + 1) * numero + 2 + sizeof(float) +
                   2 * numero + perfil.chave.size() + perfil.nome.size() + 2 * numero;
        for (const auto* lista : {&perfil.elementos, &perfil.auxiliares})
            for (const Elemento& e : *lista)
                n += 2 * numero + duplosElemento.size() * 8 + inteirosElemento.size() * numero + 4 + 2 * numero + textos(e);
        return n;
    }

private:
    void natural(uint64_t v) {
        uint8_t* p = p_;
        while (v >= 0x80) {
            *p++ = static_cast<uint8_t>(v | 0x80);
            v >>= 7;
        }
        *p++ = static_cast<uint8_t>(v);
        p_ = p;
    }
    uint8_t* p_;
    Recentes recentes_;
};

class Leitura {
public:
    explicit Leitura(const uint8_t* dados) : p_(dados) {}
    template <class T>
    void inteiro(T& v) {
        const uint64_t z = natural();
        v = static_cast<T>(static_cast<int64_t>(z >> 1) ^ -static_cast<int64_t>(z & 1));
    }
    template <class T>
    void bruto(T& v) {
        std::memcpy(&v, p_, sizeof(T));
        p_ += sizeof(T);
    }
    template <class T>
    void texto(T& t) {
        const size_t n = natural();
        // An empty text read into an empty one (a new record's) changes nothing.
        if (n != 0 || !t.empty()) t = std::string_view(reinterpret_cast<const char*>(p_), n);
        p_ += n;
    }
    template <const auto& campos, class R, size_t N>
    uint32_t duplos(R& r, const std::array<uint64_t, N>&, bool) {
        const auto mascara = static_cast<uint32_t>(natural());
        const auto repetidos = static_cast<uint32_t>(natural());
        escreverDosCampos<campos>(r, mascara, [&](size_t i) {
            uint64_t bits;
            if (repetidos >> i & 1) {
                bits = recentes_.em(*p_++);
            } else {
                bruto(bits);
                recentes_.acrescentar(bits);
            }
            return std::bit_cast<double>(bits);
        });
        return mascara;
    }
    // Each element starts as a new record: the fields left out are its own.
    void lista(std::vector<Elemento>& lista) {
        const size_t n = natural();
        lista.clear();
        lista.resize(n);
        for (Elemento& e : lista) camposElemento(*this, e);
    }
    // The box the geometry gives, once the geometry is read.
    void fimElemento(Elemento& e, uint32_t mascara) {
        if (mascara & caixaDaGeometria) calcularCaixaElemento(e);
    }

private:
    uint64_t natural() {
        uint64_t v = 0;
        for (int desloc = 0;; desloc += 7) {
            const uint8_t b = *p_++;
            v |= static_cast<uint64_t>(b & 0x7f) << desloc;
            if (b < 0x80) return v;
        }
    }
    const uint8_t* p_;
    Recentes recentes_;
};

// A block holds many copies; a profile larger than that at its longest
// takes a block of its own size. Its pages are made ready a stretch at a
// time ahead of the copies written.
constexpr size_t bytesPorBloco = size_t{1} << 20;

}  // namespace

void PerfisCompactos::reservar(size_t n) { plataforma::reservarPreparado(trechos_, n); }

size_t PerfisCompactos::guardar(const Perfil& perfil) {
    // Written straight into the last block where the most the profile can
    // take fits in what is left of it, else into a new block; only the bytes
    // written are counted as taken.
    const size_t limite = Escrita::limiteBytes(perfil);
    if (restante_ < limite) {
        const size_t tamanho = std::max(limite, bytesPorBloco);
        blocos_.push_back({std::make_unique_for_overwrite<uint8_t[]>(tamanho), trechos_.size()});
        livre_ = blocos_.back().bytes.get();
        restante_ = tamanho;
        preparadoAte_ = livre_;
    }
    // The blocks are most of the fresh memory a cut of many parts touches,
    // and the stores take it over once they are let go: asked for a stretch
    // at a time, it costs a fraction of a fault per page (and the blocks,
    // few and large, few faults of the allocator's own).
    preparadoAte_ = plataforma::prepararAdiante(preparadoAte_, livre_ + limite, livre_ + restante_);
    Escrita escrita(livre_);
    camposPerfil(escrita, perfil);
    const auto escritos = static_cast<size_t>(escrita.fim() - livre_);
    trechos_.push_back({livre_, escritos});  // nothing is taken if this throws
    livre_ += escritos;
    restante_ -= escritos;
    blocos_.back().fim = trechos_.size();
    return trechos_.size() - 1;
}

void PerfisCompactos::soltarAntesDe(size_t i) {
    for (; primeiroVivo_ < blocos_.size() && blocos_[primeiroVivo_].fim <= i; ++primeiroVivo_) {
        Bloco& b = blocos_[primeiroVivo_];
        for (size_t k = primeiroVivo_ == 0 ? 0 : blocos_[primeiroVivo_ - 1].fim; k < b.fim; ++k)
            trechos_[k].inicio = nullptr;
        // The last block lets go of its free bytes with it.
        if (primeiroVivo_ + 1 == blocos_.size()) livre_ = preparadoAte_ = nullptr, restante_ = 0;
        b.bytes.reset();
    }
}

Perfil PerfisCompactos::perfil(size_t i) const {
    if (trechos_.at(i).inicio == nullptr) throw std::out_of_range("a compact copy read after it was let go");
    Perfil p;
    Leitura leitor(trechos_[i].inicio);
    camposPerfil(leitor, p);
    return p;
}

// The in-memory ISO program, its compact line records and the tool paths.
#include "statements/output/linhas_iso.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <stdexcept>

#include "kernel/nucleo/nucleo_construcoes.h"

GrupoLinhasISO linhasISO[gruposLinhasISO];
std::vector<PercursoFerramenta> percursos(1);
int32_t numPercursos = 0;
bool linhasISODesatualizadas = false;

void limparLinhasISO() {
    linhasISO[0] = GrupoLinhasISO{};
    linhasISO[0].acrescentar("");
    linhasISO[0].numLinhas = 0;
    percursos.assign(1, PercursoFerramenta{});
    numPercursos = 0;
    linhasISODesatualizadas = false;
}

namespace {

// How a line's move is kept, and the numbers it takes:
//  vazio      none: an empty element with the line's code, no lower move;
//  ponto      x, y: a position set (G92);
//  reta       start x, y, end x, y: a straight move, its lower copy from the
//             same start;
//  seguida    end x, y: as reta, the start being the two numbers stored just
//             before (most moves start where the last one ended);
//  retaUV     as reta, then the lower plane's own start x, y;
//  arco       centre x, y, radius, start and end angle, the compensation
//             normal from the end angle; the lower copy the same arc;
//  arcoNormal as arco, then the compensation words xMax, yMax as they were;
//  livre      the whole elements, in the group's map.
enum Forma : uint8_t { vazio, ponto, reta, seguida, retaUV, arco, arcoNormal, livre };

constexpr uint64_t limiteTexto = uint64_t{1} << 40;

Elemento retaEntre(double ax, double ay, double bx, double by) {
    Elemento pa, pb, r;
    pa.tipo = pb.tipo = tipoPonto;
    pa.x = ax;
    pa.y = ay;
    pb.x = bx;
    pb.y = by;
    criarRetaTangenteDoisCirculos(pa, pb, r);
    return r;
}

bool mesmoNumero(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

int32_t GrupoLinhasISO::contar() const {
    return static_cast<int32_t>(std::min<int64_t>(std::max(numLinhas, 0), static_cast<int64_t>(linhas_.size())));
}

uint64_t GrupoLinhasISO::inicioTexto(size_t i) const {
    const LinhaISO& l = linhas_[i];
    return (static_cast<uint64_t>(l.inicioTextoAlto) << 32) | l.inicioTexto;
}

uint64_t GrupoLinhasISO::fimTexto(size_t i) const {
    return i + 1 < linhas_.size() ? inicioTexto(i + 1) : textos_.size();
}

void GrupoLinhasISO::acrescentar(std::string_view texto) {
    const size_t n = static_cast<size_t>(std::max(numLinhas, 0));
    if (n < linhas_.size()) {
        textos_.truncar(inicioTexto(n));
        linhas_.truncar(n);
    }
    // Records past numLinhas were dropped: their kept moves go too.
    if (!livres_.empty()) livres_.erase(livres_.lower_bound(n), livres_.end());
    const uint64_t inicio = textos_.size();
    if (inicio + texto.size() >= limiteTexto) throw std::length_error("the program in memory is too large");
    LinhaISO l;
    l.inicioTexto = static_cast<uint32_t>(inicio);
    l.inicioTextoAlto = static_cast<uint8_t>(inicio >> 32);
    textos_.acrescentar(texto.data(), texto.size());
    linhas_.push_back(l);
    numLinhas = static_cast<int32_t>(linhas_.size());
}

std::string_view GrupoLinhasISO::texto(size_t i) const {
    if (i >= linhas_.size()) return {};
    const uint64_t inicio = inicioTexto(i);
    return std::string_view(textos_.data() + inicio, fimTexto(i) - inicio);
}

void GrupoLinhasISO::definirTexto(size_t i, std::string_view texto) {
    if (i >= linhas_.size()) return;
    const uint64_t inicio = inicioTexto(i), fim = fimTexto(i);
    const int64_t diferenca = static_cast<int64_t>(texto.size()) - static_cast<int64_t>(fim - inicio);
    if (textos_.size() + static_cast<uint64_t>(std::max<int64_t>(diferenca, 0)) >= limiteTexto)
        throw std::length_error("the program in memory is too large");
    // Rare (an edit of a line in place): the texts after it move.
    std::string resto(textos_.data() + fim, textos_.size() - fim);
    textos_.truncar(inicio);
    textos_.acrescentar(texto.data(), texto.size());
    textos_.acrescentar(resto.data(), resto.size());
    for (size_t k = i + 1; k < linhas_.size(); ++k) {
        const uint64_t novo = static_cast<uint64_t>(static_cast<int64_t>(inicioTexto(k)) + diferenca);
        linhas_[k].inicioTexto = static_cast<uint32_t>(novo);
        linhas_[k].inicioTextoAlto = static_cast<uint8_t>(novo >> 32);
    }
}

void GrupoLinhasISO::iniciarLeitura(double nivelInferior) {
    numeros_.clear();
    // No line takes more than seven numbers: room for them is taken once
    // (pages never written cost no memory), so the list never moves while
    // it fills.
    if (linhas_.size() < UINT32_MAX / 8) numeros_.reservar(7 * linhas_.size() + 8);
    raios_.clear();
    livres_.clear();
    nivelInferior_ = nivelInferior;
    for (LinhaISO& l : linhas_) l.forma = vazio;
}

void GrupoLinhasISO::guardarLinhaSemMovimento(size_t i, int32_t marca) {
    if (i >= linhas_.size()) return;
    LinhaISO& l = linhas_[i];
    l.marca = marca;
    l.tipo = tipoVazio;
    l.lado = 0;
    l.forma = vazio;
}

void GrupoLinhasISO::guardarMovimento(size_t i, const MovimentoLidoISO& m) {
    if (i >= linhas_.size()) return;
    const Elemento& e = m.elemento;
    LinhaISO& l = linhas_[i];
    l.marca = e.marca;
    l.tipo = static_cast<int8_t>(e.tipo);
    l.lado = static_cast<int8_t>(e.yMin);
    l.forma = vazio;
    const bool emReta = (e.marca == 0 || e.marca == 1) && (e.tipo == tipoReta || e.tipo == 4);
    const bool emArco = (e.marca == 2 || e.marca == 3) && e.tipo == tipoCirculo;
    const bool emPonto = e.marca == 92 && e.tipo == tipoPonto;
    if (!emReta && !emArco && !emPonto) {
        l.tipo = tipoVazio;
        l.lado = 0;
        return;
    }
    // Numbers past what a record can point at are kept whole instead.
    if (numeros_.size() + 8 > UINT32_MAX) {
        definirMovimento(i, e, m.elementoUV);
        return;
    }
    l.inicioNumeros = static_cast<uint32_t>(numeros_.size());
    const auto juntar = [this](std::initializer_list<double> v) { numeros_.acrescentar(v.begin(), v.size()); };
    if (emPonto) {
        l.forma = ponto;
        juntar({e.x, e.y});
        return;
    }
    if (raios_.empty() || !mesmoNumero(raios_.back().second, m.raioFerramenta)) raios_.emplace_back(i, m.raioFerramenta);
    if (emReta) {
        const bool uvProprio = !mesmoNumero(m.inicioUVX, m.inicioX) || !mesmoNumero(m.inicioUVY, m.inicioY);
        const size_t k = numeros_.size();
        if (uvProprio) {
            l.forma = retaUV;
            juntar({m.inicioX, m.inicioY, m.fimX, m.fimY, m.inicioUVX, m.inicioUVY});
        } else if (k >= 2 && mesmoNumero(numeros_[k - 2], m.inicioX) && mesmoNumero(numeros_[k - 1], m.inicioY)) {
            l.forma = seguida;
            juntar({m.fimX, m.fimY});
        } else {
            l.forma = reta;
            juntar({m.inicioX, m.inicioY, m.fimX, m.fimY});
        }
        return;
    }
    l.forma = m.normalPropria ? arco : arcoNormal;
    juntar({e.x, e.y, e.raio, e.inicio, e.fim});
    if (!m.normalPropria) juntar({e.xMax, e.yMax});
}

void GrupoLinhasISO::definirMovimento(size_t i, const Elemento& elemento, const Elemento& elementoUV) {
    if (i >= linhas_.size()) return;
    LinhaISO& l = linhas_[i];
    l.marca = elemento.marca;
    l.tipo = static_cast<int8_t>(elemento.tipo);
    l.lado = 0;
    l.forma = livre;
    livres_[i] = Livre{elemento, elementoUV};
}

GrupoLinhasISO::Pontos GrupoLinhasISO::pontosDaReta(const LinhaISO& l) const {
    const double* n = numeros_.data() + l.inicioNumeros;
    Pontos p;
    if (l.forma == seguida) {
        p.inicioX = n[-2];
        p.inicioY = n[-1];
        p.fimX = n[0];
        p.fimY = n[1];
    } else {
        p.inicioX = n[0];
        p.inicioY = n[1];
        p.fimX = n[2];
        p.fimY = n[3];
    }
    p.inicioUVX = l.forma == retaUV ? n[4] : p.inicioX;
    p.inicioUVY = l.forma == retaUV ? n[5] : p.inicioY;
    return p;
}

double GrupoLinhasISO::raioFerramentaDaLinha(size_t i) const {
    const auto depois = std::upper_bound(raios_.begin(), raios_.end(), i,
                                         [](size_t k, const std::pair<size_t, double>& r) { return k < r.first; });
    return depois == raios_.begin() ? 0 : std::prev(depois)->second;
}

// The words the reader gives every move it builds: the tool radius, the
// compensation normal times the side, and the side.
void GrupoLinhasISO::camposDoMovimento(Elemento& e, size_t i, const LinhaISO& l, double nx, double ny) const {
    const int32_t lado = l.lado;
    e.linhaOrigem = 0;
    e.z = 0;
    e.valorAuxiliar = 0;
    e.xMin = raioFerramentaDaLinha(i);
    e.xMax = nx * lado;
    e.yMin = lado;
    e.yMax = ny * lado;
}

Elemento GrupoLinhasISO::elemento(size_t i) const {
    Elemento e;
    if (i >= linhas_.size()) return e;
    const LinhaISO& l = linhas_[i];
    if (l.forma == livre) {
        if (const auto k = livres_.find(i); k != livres_.end()) return k->second.elemento;
    }
    e.marca = l.marca;
    if (l.forma == vazio || l.forma == livre || l.inicioNumeros >= numeros_.size()) return e;
    const double* n = numeros_.data() + l.inicioNumeros;
    switch (l.forma) {
        case ponto:
            e.tipo = tipoPonto;
            e.x = n[0];
            e.y = n[1];
            break;
        case reta:
        case seguida:
        case retaUV: {
            const Pontos p = pontosDaReta(l);
            const double dx = p.fimX - p.inicioX, dy = p.fimY - p.inicioY;
            const double d = std::sqrt(dx * dx + dy * dy);
            e = retaEntre(p.inicioX, p.inicioY, p.fimX, p.fimY);
            e.tipo = l.tipo;
            e.marca = l.marca;
            camposDoMovimento(e, i, l, dy / d, -dx / d);
            break;
        }
        case arco:
        case arcoNormal: {
            e.tipo = tipoCirculo;
            e.x = n[0];
            e.y = n[1];
            e.raio = n[2];
            e.inicio = n[3];
            e.fim = n[4];
            camposDoMovimento(e, i, l, 0, 0);
            if (l.forma == arco) {
                const double sinal = e.raio < 0 ? -1 : 1;
                e.xMax = sinal * std::cos(e.fim) * l.lado;
                e.yMax = sinal * std::sin(e.fim) * l.lado;
            } else {
                e.xMax = n[5];
                e.yMax = n[6];
            }
            break;
        }
        default:
            break;
    }
    return e;
}

Elemento GrupoLinhasISO::elementoUV(size_t i) const {
    if (i >= linhas_.size()) return Elemento{};
    const LinhaISO& l = linhas_[i];
    if (l.forma == livre) {
        const auto k = livres_.find(i);
        return k != livres_.end() ? k->second.elementoUV : Elemento{};
    }
    if (l.forma == arco || l.forma == arcoNormal) return elemento(i);
    if ((l.forma != reta && l.forma != seguida && l.forma != retaUV) || l.inicioNumeros >= numeros_.size())
        return Elemento{};
    const Pontos p = pontosDaReta(l);
    const double dx = p.fimX - p.inicioX, dy = p.fimY - p.inicioY;
    const double d = std::sqrt(dx * dx + dy * dy);
    Elemento uv = retaEntre(p.inicioUVX, p.inicioUVY, p.fimX, p.fimY);
    uv.tipo = tipoReta;
    uv.marca = l.marca;
    camposDoMovimento(uv, i, l, dy / d, -dx / d);
    uv.valorAuxiliar = nivelInferior_;
    return uv;
}

size_t GrupoLinhasISO::bytesOcupados() const {
    return linhas_.size() * sizeof(LinhaISO) + textos_.size() + numeros_.size() * sizeof(double) +
           raios_.size() * sizeof(raios_[0]) + livres_.size() * (2 * sizeof(Elemento) + 64);
}

namespace {

bool mesmosBits(double a, double b) { return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b); }

}  // namespace

PercursoFerramenta::PercursoFerramenta(const Perfil& perfil)
    : nome(perfil.nome), chave(perfil.chave), cor(perfil.cor) {
    for (int32_t k = 0; k < emUso(perfil); ++k) {
        // Kept as given, name included.
        const Elemento& e = perfil.elementos[static_cast<size_t>(k)];
        MovimentoPercurso m;
        m.inteiro = true;
        m.marca = static_cast<int32_t>(inteiros_.size());
        inteiros_.push_back(e);
        movimentos_.push_back(m);
        ++numElementos;
    }
}

void PercursoFerramenta::definirNomes(std::string prefixo, std::string sufixo) {
    prefixo_ = std::move(prefixo);
    sufixo_ = std::move(sufixo);
}

void PercursoFerramenta::reservar(size_t movimentos, size_t bytesTexto) {
    movimentos_.reserve(movimentos);
    textos_.reserve(bytesTexto);
}

std::string PercursoFerramenta::nomeDoMovimento(size_t k) const { return prefixo_ + std::to_string(k) + sufixo_; }

void PercursoFerramenta::acrescentar(const Elemento& e) {
    const size_t k = movimentos_.size();
    MovimentoPercurso m;
    m.x = e.x, m.y = e.y, m.raio = e.raio, m.inicio = e.inicio, m.fim = e.fim;
    m.xMax = e.xMax, m.yMax = e.yMax;
    m.marca = e.marca;
    m.tipo = static_cast<int8_t>(e.tipo);
    m.marcaTrabalho = e.marcaTrabalho;
    // The side is one of three values, the tool radius one of the path's
    // few: kept as small numbers when they are exactly those.
    bool ladoCabe = true;
    if (mesmosBits(e.yMin, -1.0)) m.lado = -1;
    else if (mesmosBits(e.yMin, 1.0)) m.lado = 1;
    else ladoCabe = mesmosBits(e.yMin, 0.0);
    const uint64_t bitsRaio = std::bit_cast<uint64_t>(e.xMin);
    auto raio = indiceRaios_.find(bitsRaio);
    if (raio == indiceRaios_.end() && raios_.size() <= UINT16_MAX) {
        raio = indiceRaios_.emplace(bitsRaio, static_cast<uint16_t>(raios_.size())).first;
        raios_.push_back(e.xMin);
    }
    // What the record does not hold must be what rebuilding gives; a
    // move that differs anywhere is kept whole.
    const bool cabe = m.tipo == e.tipo && e.numero == 0 && e.linhaOrigem == 0 && e.layer == 0 &&
                      e.marcaEntrada == 0 && mesmosBits(e.z, 0) && mesmosBits(e.zFim, 0) &&
                      mesmosBits(e.valorAuxiliar, 0) && ladoCabe && raio != indiceRaios_.end() &&
                      e.definicao.size() <= UINT16_MAX && textos_.size() + e.definicao.size() <= UINT32_MAX;
    if (cabe) {
        m.raioFerramenta = raio->second;
        m.inicioTexto = static_cast<uint32_t>(textos_.size());
        m.tamanhoTexto = static_cast<uint16_t>(e.definicao.size());
        textos_ += e.definicao;
    } else {
        m = MovimentoPercurso{};
        m.inteiro = true;
        m.marca = static_cast<int32_t>(inteiros_.size());
        Elemento inteiro = e;
        inteiro.nome = nomeDoMovimento(k);
        inteiros_.push_back(std::move(inteiro));
    }
    movimentos_.push_back(m);
    ++numElementos;
}

Elemento PercursoFerramenta::geometria(size_t k) const {
    if (k >= movimentos_.size()) return Elemento{};
    const MovimentoPercurso& m = movimentos_[k];
    if (m.inteiro) return inteiros_[static_cast<size_t>(m.marca)];
    Elemento e;
    e.tipo = m.tipo;
    e.marca = m.marca;
    e.marcaTrabalho = m.marcaTrabalho;
    e.x = m.x, e.y = m.y, e.raio = m.raio, e.inicio = m.inicio, e.fim = m.fim;
    e.xMin = raios_[m.raioFerramenta], e.xMax = m.xMax, e.yMin = m.lado, e.yMax = m.yMax;
    return e;
}

Elemento PercursoFerramenta::elemento(size_t k) const {
    Elemento e = geometria(k);
    if (k >= movimentos_.size() || movimentos_[k].inteiro) return e;
    const MovimentoPercurso& m = movimentos_[k];
    e.nome = nomeDoMovimento(k);
    e.definicao = std::string_view(textos_).substr(m.inicioTexto, m.tamanhoTexto);
    return e;
}

char PercursoFerramenta::marcaTrabalho(size_t k) const {
    if (k >= movimentos_.size()) return 0;
    const MovimentoPercurso& m = movimentos_[k];
    return m.inteiro ? inteiros_[static_cast<size_t>(m.marca)].marcaTrabalho : m.marcaTrabalho;
}

void PercursoFerramenta::definirMarcaTrabalho(size_t k, char marca) {
    if (k >= movimentos_.size()) return;
    MovimentoPercurso& m = movimentos_[k];
    if (m.inteiro) inteiros_[static_cast<size_t>(m.marca)].marcaTrabalho = marca;
    else m.marcaTrabalho = marca;
}

Perfil PercursoFerramenta::perfil() const {
    Perfil p;
    p.nome = nome;
    p.chave = chave;
    p.cor = cor;
    p.numElementos = numElementos;
    // As the records were built: one empty entry when there is no move.
    if (!movimentos_.empty()) {
        p.elementos.clear();
        p.elementos.reserve(movimentos_.size());
        for (size_t k = 0; k < movimentos_.size(); ++k) p.elementos.push_back(elemento(k));
    }
    return p;
}

size_t PercursoFerramenta::bytesOcupados() const {
    return movimentos_.capacity() * sizeof(MovimentoPercurso) + textos_.capacity() +
           inteiros_.capacity() * sizeof(Elemento) + raios_.capacity() * (sizeof(double) + 32);
}

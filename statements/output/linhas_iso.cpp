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
#include "model/mesmos_bits.h"
#include "texts/texto.h"

EstadoSaidaNC estadoSaidaNC;

void limparLinhasISO() {
    estadoSaidaNC.linhasISO[0] = GrupoLinhasISO{};
    estadoSaidaNC.linhasISO[0].acrescentar("");
    estadoSaidaNC.linhasISO[0].linhasEmUso = 0;
    estadoSaidaNC.percursos.assign(1, PercursoFerramenta{});
    estadoSaidaNC.linhasISODesatualizadas = false;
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

// A line's code in its record: below codigoRaro the code itself; the
// reader's code of a line without one stands as codigoAusente; any other
// lies in the group's rare codes.
constexpr uint8_t codigoAusente = 254, codigoRaro = 255;
constexpr int32_t semCodigo = 999999;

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

const GrupoLinhasISO::Dados& GrupoLinhasISO::nenhumaLinha() {
    static const Dados nenhuma;
    return nenhuma;
}

GrupoLinhasISO::Dados& GrupoLinhasISO::tornarProprias() {
    if (!dados_) dados_ = std::make_shared<Dados>();
    else if (dados_.use_count() > 1) dados_ = std::make_shared<Dados>(*dados_);
    return *dados_;
}

int32_t GrupoLinhasISO::contar() const {
    return static_cast<int32_t>(std::min<int64_t>(std::max(linhasEmUso, 0), static_cast<int64_t>(ler().linhas.size())));
}

uint64_t GrupoLinhasISO::inicioTexto(size_t i) const {
    const LinhaISO& l = ler().linhas[i];
    return (static_cast<uint64_t>(l.inicioTextoAlto) << 32) | l.inicioTexto;
}

uint64_t GrupoLinhasISO::fimTexto(size_t i) const {
    const Dados& d = ler();
    return i + 1 < d.linhas.size() ? inicioTexto(i + 1) : d.textos.size();
}

void GrupoLinhasISO::acrescentar(std::string_view texto) {
    const size_t n = static_cast<size_t>(std::max(linhasEmUso, 0));
    // A fresh program over lines someone else holds starts lines of its
    // own: theirs are left as they are, and none is copied to be dropped.
    if (n == 0 && dados_ && dados_.use_count() > 1) dados_.reset();
    Dados& d = alterar();
    if (n < d.linhas.size()) {
        d.textos.truncar(inicioTexto(n));
        d.linhas.truncar(n);
    }
    // Records past linhasEmUso were dropped: their kept moves go too.
    if (!d.livres.empty()) d.livres.erase(d.livres.lower_bound(n), d.livres.end());
    if (!d.codigosRaros.empty()) d.codigosRaros.erase(d.codigosRaros.lower_bound(n), d.codigosRaros.end());
    const uint64_t inicio = d.textos.size();
    if (inicio + texto.size() >= limiteTexto) throw std::length_error("the program in memory is too large");
    LinhaISO l;
    l.inicioTexto = static_cast<uint32_t>(inicio);
    l.inicioTextoAlto = static_cast<uint8_t>(inicio >> 32);
    d.textos.acrescentar(texto.data(), texto.size());
    d.linhas.push_back(l);
    linhasEmUso = static_cast<int32_t>(d.linhas.size());
}

std::string_view GrupoLinhasISO::texto(size_t i) const {
    const Dados& d = ler();
    if (i >= d.linhas.size()) return {};
    const uint64_t inicio = inicioTexto(i);
    return std::string_view(d.textos.memoria() + inicio, fimTexto(i) - inicio);
}

void GrupoLinhasISO::definirTexto(size_t i, std::string_view texto) {
    if (i >= ler().linhas.size()) return;
    Dados& d = alterar();
    const uint64_t inicio = inicioTexto(i), fim = fimTexto(i);
    const int64_t diferenca = static_cast<int64_t>(texto.size()) - static_cast<int64_t>(fim - inicio);
    if (d.textos.size() + static_cast<uint64_t>(std::max<int64_t>(diferenca, 0)) >= limiteTexto)
        throw std::length_error("the program in memory is too large");
    // Rare (an edit of a line in place): the texts after it move.
    std::string resto(d.textos.memoria() + fim, d.textos.size() - fim);
    d.textos.truncar(inicio);
    d.textos.acrescentar(texto.data(), texto.size());
    d.textos.acrescentar(resto.data(), resto.size());
    for (size_t k = i + 1; k < d.linhas.size(); ++k) {
        const uint64_t novo = static_cast<uint64_t>(static_cast<int64_t>(inicioTexto(k)) + diferenca);
        d.linhas[k].inicioTexto = static_cast<uint32_t>(novo);
        d.linhas[k].inicioTextoAlto = static_cast<uint8_t>(novo >> 32);
    }
}

void GrupoLinhasISO::iniciarLeitura(double nivelInferior) {
    // Lines someone else holds keep the moves they had: the texts and
    // records are copied, the moves are made anew anyway.
    if (dados_ && dados_.use_count() > 1) {
        auto proprios = std::make_shared<Dados>();
        proprios->linhas = dados_->linhas;
        proprios->textos = dados_->textos;
        proprios->codigosRaros = dados_->codigosRaros;
        dados_ = std::move(proprios);
    }
    Dados& d = alterar();
    d.numeros.clear();
    // No line takes more than seven numbers: room for them is taken once
    // (pages never written cost no memory), so the list never moves while
    // it fills.
    if (d.linhas.size() < UINT32_MAX / 8) d.numeros.reservar(7 * d.linhas.size() + 8);
    d.raios.clear();
    d.livres.clear();
    d.nivelInferior = nivelInferior;
    for (LinhaISO& l : d.linhas) l.forma = vazio;
}

void GrupoLinhasISO::definirCodigo(Dados& d, size_t i, int32_t codigo) {
    LinhaISO& l = d.linhas[i];
    if (l.codigo == codigoRaro) d.codigosRaros.erase(i);
    if (codigo >= 0 && codigo < codigoAusente) {
        l.codigo = static_cast<uint8_t>(codigo);
    } else if (codigo == semCodigo) {
        l.codigo = codigoAusente;
    } else {
        l.codigo = codigoRaro;
        d.codigosRaros[i] = codigo;
    }
}

int32_t GrupoLinhasISO::codigo(size_t i) const {
    const Dados& d = ler();
    if (i >= d.linhas.size()) return 0;
    const uint8_t c = d.linhas[i].codigo;
    if (c < codigoAusente) return c;
    if (c == codigoAusente) return semCodigo;
    const auto k = d.codigosRaros.find(i);
    return k != d.codigosRaros.end() ? k->second : 0;
}

void GrupoLinhasISO::guardarLinhaSemMovimento(size_t i, int32_t marca) {
    if (i >= ler().linhas.size()) return;
    Dados& d = alterar();
    definirCodigo(d, i, marca);
    LinhaISO& l = d.linhas[i];
    l.tipo = tipoVazio;
    l.lado = 0;
    l.forma = vazio;
}

void GrupoLinhasISO::guardarMovimento(size_t i, const MovimentoLidoISO& m) {
    if (i >= ler().linhas.size()) return;
    Dados& d = alterar();
    const Elemento& e = m.elemento;
    definirCodigo(d, i, e.marca);
    LinhaISO& l = d.linhas[i];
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
    ArranjoSimples<double>& numeros = d.numeros;
    // Numbers past what a record can point at are kept whole instead.
    if (numeros.size() + 8 > UINT32_MAX) {
        definirMovimento(i, e, m.elementoUV);
        return;
    }
    l.inicioNumeros = static_cast<uint32_t>(numeros.size());
    const auto juntar = [&numeros](std::initializer_list<double> v) { numeros.acrescentar(v.begin(), v.size()); };
    if (emPonto) {
        l.forma = ponto;
        juntar({e.x, e.y});
        return;
    }
    if (d.raios.empty() || !mesmoNumero(d.raios.back().second, m.raioFerramenta)) d.raios.emplace_back(i, m.raioFerramenta);
    if (emReta) {
        const bool uvProprio = !mesmoNumero(m.inicioUVX, m.inicioX) || !mesmoNumero(m.inicioUVY, m.inicioY);
        const size_t k = numeros.size();
        if (uvProprio) {
            l.forma = retaUV;
            juntar({m.inicioX, m.inicioY, m.fimX, m.fimY, m.inicioUVX, m.inicioUVY});
        } else if (k >= 2 && mesmoNumero(numeros[k - 2], m.inicioX) && mesmoNumero(numeros[k - 1], m.inicioY)) {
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
    if (i >= ler().linhas.size()) return;
    Dados& d = alterar();
    definirCodigo(d, i, elemento.marca);
    LinhaISO& l = d.linhas[i];
    l.tipo = static_cast<int8_t>(elemento.tipo);
    l.lado = 0;
    l.forma = livre;
    d.livres[i] = Livre{elemento, elementoUV};
}

bool GrupoLinhasISO::movimentoDefinido(size_t i) const {
    const Dados& d = ler();
    return i < d.linhas.size() && d.linhas[i].forma == livre;
}

GrupoLinhasISO::Pontos GrupoLinhasISO::pontosDaReta(const LinhaISO& l) const {
    const double* n = ler().numeros.memoria() + l.inicioNumeros;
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
    const auto& raios = ler().raios;
    const auto depois = std::upper_bound(raios.begin(), raios.end(), i,
                                         [](size_t k, const std::pair<size_t, double>& r) { return k < r.first; });
    return depois == raios.begin() ? 0 : std::prev(depois)->second;
}

// The words the reader gives every move it builds: the tool radius, the
// compensation normal times the side, and the side.
void GrupoLinhasISO::camposDoMovimento(Elemento& e, size_t i, const LinhaISO& l, double nx, double ny) const {
    const int32_t lado = l.lado;
    e.linhaOrigem = 0;
    e.definirZ(0);
    e.definirValorAuxiliar(0);
    e.xMin = raioFerramentaDaLinha(i);
    e.xMax = nx * lado;
    e.yMin = lado;
    e.yMax = ny * lado;
}

Elemento GrupoLinhasISO::elemento(size_t i) const {
    Elemento e;
    const Dados& d = ler();
    if (i >= d.linhas.size()) return e;
    const LinhaISO& l = d.linhas[i];
    if (l.forma == livre) {
        if (const auto k = d.livres.find(i); k != d.livres.end()) return k->second.elemento;
    }
    e.marca = codigo(i);
    if (l.forma == vazio || l.forma == livre || l.inicioNumeros >= d.numeros.size()) return e;
    const double* n = d.numeros.memoria() + l.inicioNumeros;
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
            const double dist = std::sqrt(dx * dx + dy * dy);
            e = retaEntre(p.inicioX, p.inicioY, p.fimX, p.fimY);
            e.tipo = l.tipo;
            e.marca = l.codigo;
            camposDoMovimento(e, i, l, dy / dist, -dx / dist);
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
    const Dados& d = ler();
    if (i >= d.linhas.size()) return Elemento{};
    const LinhaISO& l = d.linhas[i];
    if (l.forma == livre) {
        const auto k = d.livres.find(i);
        return k != d.livres.end() ? k->second.elementoUV : Elemento{};
    }
    if (l.forma == arco || l.forma == arcoNormal) return elemento(i);
    if ((l.forma != reta && l.forma != seguida && l.forma != retaUV) || l.inicioNumeros >= d.numeros.size())
        return Elemento{};
    const Pontos p = pontosDaReta(l);
    const double dx = p.fimX - p.inicioX, dy = p.fimY - p.inicioY;
    const double dist = std::sqrt(dx * dx + dy * dy);
    Elemento uv = retaEntre(p.inicioUVX, p.inicioUVY, p.fimX, p.fimY);
    uv.tipo = tipoReta;
    uv.marca = l.codigo;
    camposDoMovimento(uv, i, l, dy / dist, -dx / dist);
    uv.definirValorAuxiliar(d.nivelInferior);
    return uv;
}

size_t GrupoLinhasISO::bytesOcupados() const {
    const Dados& d = ler();
    return d.linhas.size() * sizeof(LinhaISO) + d.textos.size() + d.numeros.size() * sizeof(double) +
           d.raios.size() * sizeof(d.raios[0]) + d.livres.size() * (2 * sizeof(Elemento) + 64) +
           d.codigosRaros.size() * 48;
}

namespace {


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
        acrescentarRegistro(m);
    }
}

void PercursoFerramenta::definirNomes(std::string prefixo, std::string sufixo) {
    prefixo_ = std::move(prefixo);
    sufixo_ = std::move(sufixo);
}

void PercursoFerramenta::reservar(size_t movimentos, size_t bytesTexto) {
    // The moves' room is made when the first one shows which form they
    // take: records, or places of lines.
    reserva_ = movimentos;
    textos_.reserve(bytesTexto);
}

std::string PercursoFerramenta::nomeDoMovimento(size_t k) const { return prefixo_ + std::to_string(k) + sufixo_; }

size_t PercursoFerramenta::quantos() const { return lugares_.empty() ? movimentos_.size() : lugares_.size(); }

const MovimentoPercurso* PercursoFerramenta::registro(size_t k) const {
    if (lugares_.empty()) return &movimentos_[k];
    const uint32_t lugar = lugares_[k];
    return (lugar & emRegistro) ? &movimentos_[lugar & ~emRegistro] : nullptr;
}

void PercursoFerramenta::acrescentarRegistro(const MovimentoPercurso& m) {
    if (!lugares_.empty()) {
        if (movimentos_.size() >= emRegistro) throw std::length_error("too many moves in a tool path");
        lugares_.push_back(static_cast<uint32_t>(movimentos_.size()) | emRegistro);
    }
    if (!marcas_.empty()) marcas_.push_back(0);
    if (quantos() == 0 && reserva_ > 0) movimentos_.reserve(reserva_);
    movimentos_.push_back(m);
}

void PercursoFerramenta::acrescentarLinha(const GrupoLinhasISO& programa, size_t i) {
    // A move set whole on its line, or one of another program, is handed
    // over as its element: the path shares the lines of one program only.
    const bool outroPrograma = temPrograma_ && !programa_.mesmasLinhas(programa);
    if (outroPrograma || programa.movimentoDefinido(i) || i >= programa.guardadas() || i >= emRegistro) {
        Elemento e = programa.elemento(i);
        e.definicao = aparar(std::string(programa.texto(i)));
        acrescentar(e);
        return;
    }
    if (!temPrograma_) {
        programa_ = programa;
        temPrograma_ = true;
    }
    // From here on each move says where it lies.
    if (lugares_.empty()) {
        lugares_.reserve(std::max(reserva_, movimentos_.size() + 1));
        for (size_t k = 0; k < movimentos_.size(); ++k) lugares_.push_back(static_cast<uint32_t>(k) | emRegistro);
    }
    lugares_.push_back(static_cast<uint32_t>(i));
    if (!marcas_.empty()) marcas_.push_back(0);
}

void PercursoFerramenta::acrescentar(const Elemento& e) {
    const size_t k = quantos();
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
                      e.marcaEntrada == 0 && mesmosBits(e.z(), 0) && mesmosBits(e.zFim(), 0) &&
                      mesmosBits(e.valorAuxiliar(), 0) && ladoCabe && raio != indiceRaios_.end() &&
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
    acrescentarRegistro(m);
}

Elemento PercursoFerramenta::geometria(size_t k) const {
    if (k >= quantos()) return Elemento{};
    const MovimentoPercurso* r = registro(k);
    if (r == nullptr) {
        Elemento e = programa_.elemento(lugares_[k]);
        e.marcaTrabalho = marcas_.empty() ? 0 : marcas_[k];
        return e;
    }
    const MovimentoPercurso& m = *r;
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
    if (k >= quantos()) return e;
    const MovimentoPercurso* r = registro(k);
    if (r == nullptr) {
        e.nome = nomeDoMovimento(k);
        e.definicao = aparar(std::string(programa_.texto(lugares_[k])));
        return e;
    }
    if (r->inteiro) return e;
    e.nome = nomeDoMovimento(k);
    e.definicao = std::string_view(textos_).substr(r->inicioTexto, r->tamanhoTexto);
    return e;
}

char PercursoFerramenta::marcaTrabalho(size_t k) const {
    if (k >= quantos()) return 0;
    const MovimentoPercurso* r = registro(k);
    if (r == nullptr) return marcas_.empty() ? 0 : marcas_[k];
    return r->inteiro ? inteiros_[static_cast<size_t>(r->marca)].marcaTrabalho : r->marcaTrabalho;
}

void PercursoFerramenta::definirMarcaTrabalho(size_t k, char marca) {
    if (k >= quantos()) return;
    const MovimentoPercurso* r = registro(k);
    if (r == nullptr) {
        if (marcas_.empty()) {
            if (marca == 0) return;
            marcas_.assign(quantos(), 0);
        }
        marcas_[k] = marca;
        return;
    }
    MovimentoPercurso& m = movimentos_[static_cast<size_t>(r - movimentos_.data())];
    if (m.inteiro) inteiros_[static_cast<size_t>(m.marca)].marcaTrabalho = marca;
    else m.marcaTrabalho = marca;
}

Perfil PercursoFerramenta::perfil() const {
    Perfil p;
    p.nome = nome;
    p.chave = chave;
    p.cor = cor;
    p.elementosAtivos = numElementos();
    // As the records were built: one empty entry when there is no move.
    if (quantos() > 0) {
        p.elementos.clear();
        p.elementos.reserve(quantos());
        for (size_t k = 0; k < quantos(); ++k) p.elementos.push_back(elemento(k));
    }
    return p;
}

size_t PercursoFerramenta::bytesOcupados() const {
    return movimentos_.capacity() * sizeof(MovimentoPercurso) + lugares_.capacity() * sizeof(uint32_t) +
           marcas_.capacity() + textos_.capacity() + inteiros_.capacity() * sizeof(Elemento) +
           raios_.capacity() * (sizeof(double) + 32);
}

// The placeable metafile writer: the primitives of a recording become the
// records of a Windows metafile (16-bit words, little-endian), each pen,
// brush and font made once and selected when it changes.
#include "platform/metarquivo.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <tuple>

#include "platform/arquivos.h"
#include "platform/codificacao.h"

namespace plataforma {

namespace {

// The record functions written here.
enum : uint16_t {
    fimMeta = 0x0000,
    salvarDC = 0x001E,
    definirModoFundo = 0x0102,
    definirMapeamento = 0x0103,
    definirRop2 = 0x0104,
    definirAlinhamentoTexto = 0x012E,
    restaurarDC = 0x0127,
    selecionarObjeto = 0x012D,
    definirCorTexto = 0x0209,
    definirOrigemJanela = 0x020B,
    definirExtensaoJanela = 0x020C,
    linhaAte = 0x0213,
    moverPara = 0x0214,
    criarCaneta = 0x02FA,
    criarFonte = 0x02FB,
    criarPincel = 0x02FC,
    poligonoMeta = 0x0324,
    polilinha = 0x0325,
    recortarRetangulo = 0x0416,
    elipseMeta = 0x0418,
    preencherInundacao = 0x0419,
    retanguloMeta = 0x041B,
    textoMeta = 0x0521,
    arcoMeta = 0x0817,
    esticarDib = 0x0F43,
};

// Width and height scale separately, so an importing program can stretch the picture to its own
// frame.
constexpr uint16_t mapeamentoAnisotropico = 8;
constexpr uint16_t fundoTransparente = 1;
constexpr int estiloNulo = 5;

// Holds a value at the ends of 16 bits instead of letting it wrap: 40000 becomes 32767, where a
// bare cast would give -25536. A negative value goes out as two's complement, -1 as 0xFFFF.
uint16_t coordenada(double v) {
    const double r = std::round(v);
    return static_cast<uint16_t>(static_cast<int16_t>(std::clamp(r, -32768.0, 32767.0)));
}

// Gathers the records in `palavras` and remembers which objects and settings it chose last, so
// that a request equal to the last one writes nothing. Objects are not deleted, so the order in
// which they were created is the index by which a reader of the metafile knows them.
class Escritor {
public:
    std::vector<uint16_t> palavras;
    uint32_t maiorRegistro = 3;  // the end record
    // Both the number of objects made, for the header, and the index the next one will take.
    uint16_t objetos = 0;

    // The size counts words and includes its own two and the function's: a line record with two
    // parameters is 5, 0, 0x0213, y, x. Callers give parameters in the file's order, mostly the
    // reverse of the drawing call's, y before x.
    void registro(uint16_t funcao, const std::vector<uint16_t>& parametros) {
        const uint32_t tamanho = static_cast<uint32_t>(3 + parametros.size());
        maiorRegistro = std::max(maiorRegistro, tamanho);
        palavras.push_back(static_cast<uint16_t>(tamanho & 0xFFFF));
        palavras.push_back(static_cast<uint16_t>(tamanho >> 16));
        palavras.push_back(funcao);
        palavras.insert(palavras.end(), parametros.begin(), parametros.end());
    }

    // A style outside 0 to 6 is drawn solid and a width below 1 becomes 1, before the key is made,
    // so that equal results share one pen.
    void caneta(const Caneta& c) {
        const int estilo = c.estilo >= 0 && c.estilo <= 6 ? c.estilo : 0;
        const int largura = std::max(1, c.largura);
        // The first number of a key is the kind of object (0 pen, 1 brush, 2 font), which keeps a
        // pen and a brush with equal values apart in the one map.
        const auto chave = std::make_tuple(0, estilo, largura, cor(c.cor), std::string());
        selecionar(chave, canetaEmUso_, [&] {
            registro(criarCaneta, {static_cast<uint16_t>(estilo), static_cast<uint16_t>(largura), 0,
                                   baixa(cor(c.cor)), alta(cor(c.cor))});
        });
        // The raster operation belongs to the drawing state and not to the pen, so it has its own
        // record and is compared even when the pen stays the same.
        if (c.modo != rop2_) {
            rop2_ = c.modo;
            registro(definirRop2, {static_cast<uint16_t>(c.modo), 0});
        }
    }
    // A null pen is an object like the others, made once. Its request passes through the raster
    // operation's comparison too, so a shape after a line in another mode asks for modoCopiar.
    void semCaneta() { caneta(Caneta{modoCopiar, 1, estiloNulo, 0}); }

    // A solid brush of colour `c`, or the hollow brush for -1.
    void pincel(int32_t c) {
        // All negative colours share one key and one hollow brush (style 1); the colour words are
        // then written as 0.
        const bool vazio = c < 0;
        const auto chave = std::make_tuple(1, vazio ? 1 : 0, 0, vazio ? 0u : cor(c), std::string());
        selecionar(chave, pincelEmUso_, [&] {
            registro(criarPincel, {static_cast<uint16_t>(vazio ? 1 : 0), baixa(vazio ? 0 : cor(c)),
                                   alta(vazio ? 0 : cor(c)), 0});
        });
    }

    // The angle is written in tenths of a degree, 90 as 900, once for the line of text and once
    // for its characters.
    void fonte(int altura, double angulo, const EstiloTexto& e) {
        const uint16_t escape = static_cast<uint16_t>(static_cast<int16_t>(std::lround(angulo * 10)));
        // The record has 32 bytes for the name; cutting at 31 leaves room for the closing zero.
        const std::string face = utf8ParaCp1252(e.fonte).substr(0, 31);
        // Height and the two flags share one number: the height times 4 leaves 0 to 3 free for
        // them. A height of -12 in bold italic gives -48 + 1 + 2 = -45, which no other combination
        // gives.
        const auto chave = std::make_tuple(2, altura * 4 + (e.negrito ? 1 : 0) + (e.italico ? 2 : 0),
                                           e.larguraCaractere, static_cast<uint32_t>(escape), face);
        selecionar(chave, fonteEmUso_, [&] {
            std::vector<uint16_t> p = {coordenada(altura), coordenada(e.larguraCaractere), escape, escape,
                                       static_cast<uint16_t>(e.negrito ? 700 : 400),
                                       static_cast<uint16_t>(e.italico ? 1 : 0), 0, 0, 0};
            std::string nome = face;
            nome.resize(32, '\0');
            // Two characters a word, the first in the low byte: "Ar" becomes 0x7241. The fixed
            // length of 32 keeps i + 1 inside the name.
            for (size_t i = 0; i < nome.size(); i += 2)
                p.push_back(static_cast<uint16_t>(static_cast<uint8_t>(nome[i]) |
                                                  (static_cast<uint8_t>(nome[i + 1]) << 8)));
            registro(criarFonte, p);
        });
    }

    // The remembered colour starts as 0, black, which is also a new drawing state's default: a
    // picture with only black text needs no colour record.
    void corTexto(int32_t c) {
        if (cor(c) == corTexto_) return;
        corTexto_ = cor(c);
        registro(definirCorTexto, {baixa(corTexto_), alta(corTexto_)});
    }
    void alinhamento(uint16_t a) {
        if (a == alinhamento_) return;
        alinhamento_ = a;
        registro(definirAlinhamentoTexto, {a});
    }

    // Joined lines share one move: (0,0)-(10,0) and then (10,0)-(10,5) give one move and two
    // lines. The position compared is the unclamped one that was asked for.
    void linha(int x1, int y1, int x2, int y2) {
        if (!posicao_ || posicao_->first != x1 || posicao_->second != y1)
            registro(moverPara, {coordenada(y1), coordenada(x1)});
        registro(linhaAte, {coordenada(y2), coordenada(x2)});
        posicao_ = std::pair<int, int>{x2, y2};
    }
    // Here each x comes before its y, unlike the other records, and the number of points goes
    // first. A triangle takes 1 + 6 parameters, a record of 10 words.
    void pontos(uint16_t funcao, const std::vector<std::pair<double, double>>& p) {
        std::vector<uint16_t> w = {static_cast<uint16_t>(p.size())};
        for (const auto& [x, y] : p) w.push_back(coordenada(x)), w.push_back(coordenada(y));
        registro(funcao, w);
    }

    // The clip record can only narrow the clip in force, so an earlier one is first undone by
    // restoring, and the state is saved again before the new one. At most one saved state is open
    // at a time.
    void recortar(int esquerda, int topo, int direita, int base) {
        if (recorte_) restaurar();
        registro(salvarDC, {});
        recorte_ = true;
        registro(recortarRetangulo, {coordenada(base), coordenada(direita), coordenada(topo), coordenada(esquerda)});
    }
    // Does nothing without a clip in force, so it may be called at will; a restore with no
    // matching save is not written.
    void semRecorte() {
        if (recorte_) restaurar();
    }

    static uint16_t baixa(uint32_t v) { return static_cast<uint16_t>(v & 0xFFFF); }
    static uint16_t alta(uint32_t v) { return static_cast<uint16_t>(v >> 16); }
    // The system's colours hold red in the low byte, as a colour reference does.
    static uint32_t cor(int32_t c) { return static_cast<uint32_t>(c) & 0xFFFFFF; }

private:
    using Chave = std::tuple<int, int, int, uint32_t, std::string>;
    // Finds or makes the object for `chave`, then selects it unless `emUso` already names it.
    // `criar` must write exactly one creation record, since the index counts those records.
    template <typename Criar>
    void selecionar(const Chave& chave, int& emUso, Criar criar) {
        // The index offered is the count before this object: a first pen gets 0, a first brush 1,
        // a second pen 2. When the key is known, the offer is ignored and the old index comes
        // back.
        auto [it, novo] = indices_.try_emplace(chave, objetos);
        if (novo) {
            criar();
            ++objetos;
        }
        if (emUso == it->second) return;
        emUso = it->second;
        registro(selecionarObjeto, {static_cast<uint16_t>(it->second)});
    }
    // The state saved before the clip comes back: the objects, the raster
    // operation and the text settings are chosen again at their next use.
    void restaurar() {
        // 0xFFFF is -1 in 16 bits: the state saved last.
        registro(restaurarDC, {0xFFFF});
        recorte_ = false;
        // No object has index -1, so the next pen, brush and font are selected again even if they
        // are the same. `indices_` is kept, because restoring a state does not remove objects from
        // the table.
        canetaEmUso_ = pincelEmUso_ = fonteEmUso_ = -1;
        rop2_ = modoCopiar;
        corTexto_ = 0;
        alinhamento_ = 0;
    }

    std::map<Chave, int> indices_;
    int canetaEmUso_ = -1, pincelEmUso_ = -1, fonteEmUso_ = -1;
    int32_t rop2_ = modoCopiar;
    uint32_t corTexto_ = 0;
    uint16_t alinhamento_ = 0;
    bool recorte_ = false;
    // Empty when the position is unknown, as at the start, which makes the next line write its
    // move.
    std::optional<std::pair<int, int>> posicao_;

public:
    // Any record but a line moves the current position or leaves it unknown.
    void esquecerPosicao() { posicao_.reset(); }
};

// The horizontal and vertical values use different bits, so one of each is joined with an or:
// centred on the baseline is 6 | 24 = 30.
constexpr uint16_t alinharEsquerda = 0, alinharDireita = 2, alinharCentro = 6;
constexpr uint16_t alinharTopo = 0, alinharBase = 8, alinharLinhaBase = 24;

// A circular arc: its box and two points on the rays of its ends, taken
// counter-clockwise as the screen shows them (y grows downwards).
void escreverArco(Escritor& e, const ArcoTela& a) {
    // The record takes its two ends counter-clockwise, so a negative sweep is turned round: from 1
    // by -0.5 becomes from 0.5 to 1.
    const double r = std::fabs(a.raio);
    double inicio = a.inicio, fim = a.inicio + a.varredura;
    if (a.varredura < 0) std::swap(inicio, fim);
    // A whole turn is written with both ends at the very same point, which the record draws as a
    // full ellipse. Computing the second end apart could round it to a neighbouring point and
    // leave a tiny arc.
    const bool inteiro = std::fabs(a.varredura) >= 2 * std::numbers::pi - 1e-12;
    // The rays' points lie far out, so that their rounding turns the ends
    // by little; inside the 16 bits of a record.
    double alcance = std::max(r, 1000.0);
    const auto dentro = [](double v) { return v >= -32768 && v <= 32767; };
    // With a centre at x = 32000, a reach of 1000 would pass 32767 and be clamped, which would
    // bend the ray; the radius itself is used then.
    if (!dentro(a.cx - alcance) || !dentro(a.cx + alcance) || !dentro(a.cy - alcance) || !dentro(a.cy + alcance))
        alcance = r;
    // The sine is subtracted because y grows downwards: from (100, 100) an angle of a quarter turn
    // with a reach of 1000 gives (100, -900).
    const double xi = a.cx + alcance * std::cos(inicio), yi = a.cy - alcance * std::sin(inicio);
    const double xf = inteiro ? xi : a.cx + alcance * std::cos(fim), yf = inteiro ? yi : a.cy - alcance * std::sin(fim);
    // The box of a circle: whole centre and radius, so that it stays square.
    const double cx = std::round(a.cx), cy = std::round(a.cy), ri = std::round(r);
    e.registro(arcoMeta, {coordenada(yf), coordenada(xf), coordenada(yi), coordenada(xi), coordenada(cy + ri),
                          coordenada(cx + ri), coordenada(cy - ri), coordenada(cx - ri)});
}

// An arc of an ellipse as its chords, each within a quarter of a pixel of
// the curve.
void escreverArcoEliptico(Escritor& e, const ArcoElipticoTela& a) {
    // The floor of 0.5 keeps the division below away from zero for an ellipse that has shrunk to a
    // point.
    const double maior = std::max(a.semiEixos().first, 0.5);
    // A chord over an angle t strays r(1 - cos(t/2)) from a circle of radius r; this is the t at
    // which that is 0.25. For 100 it is about 0.141, so a full turn takes 45 chords.
    const double passoMaximo = 2 * std::acos(std::max(-1.0, 1 - 0.25 / maior));
    // More than one turn would only trace the same curve again.
    const double varredura = std::clamp(a.varredura, -2 * std::numbers::pi, 2 * std::numbers::pi);
    // At least one chord, even for no sweep, and a ceiling that keeps the number of points within
    // the record's 16-bit count.
    const int n = std::clamp(static_cast<int>(std::ceil(std::fabs(varredura) / passoMaximo)), 1, 16000);
    std::vector<std::pair<double, double>> p;
    for (int i = 0; i <= n; ++i) p.push_back(a.ponto(a.inicio + varredura * i / n));
    e.pontos(polilinha, p);
}

void escreverTexto(Escritor& e, const SuperficieGravacao::Primitiva& p) {
    const bool formatado = p.estilo.alturaCelula > 0;
    // A plain text's height is its characters' (a negative height asks for
    // it); a formatted text's the cell's.
    e.fonte(formatado ? p.altura : -std::abs(p.altura), p.angulo, p.estilo);
    e.corTexto(p.caneta.cor);
    uint16_t alinhamento = alinharEsquerda | alinharLinhaBase;
    if (formatado) {
        // -1 aligns right, 0 centres and other values align left; vertically, 0 is the baseline, 1
        // the bottom and other values the top.
        const uint16_t h = p.estilo.alinhamentoH == -1  ? alinharDireita
                           : p.estilo.alinhamentoH == 0 ? alinharCentro
                                                        : alinharEsquerda;
        const uint16_t v = p.estilo.alinhamentoV == 0   ? alinharLinhaBase
                           : p.estilo.alinhamentoV == 1 ? alinharBase
                                                        : alinharTopo;
        alinhamento = h | v;
    }
    e.alinhamento(alinhamento);
    // One byte a character in this code page, so the cut cannot split a character.
    std::string texto = utf8ParaCp1252(p.texto).substr(0, 32000);
    // The length is taken before the padding byte, so the padding is not drawn: "abc" has length 3
    // but fills two words.
    std::vector<uint16_t> w = {static_cast<uint16_t>(texto.size())};
    if (texto.size() % 2) texto.push_back('\0');
    for (size_t i = 0; i < texto.size(); i += 2)
        w.push_back(static_cast<uint16_t>(static_cast<uint8_t>(texto[i]) | (static_cast<uint8_t>(texto[i + 1]) << 8)));
    w.push_back(coordenada(p.y1));
    w.push_back(coordenada(p.x1));
    e.registro(textoMeta, w);
}

// Pixels (rows from the top, red in the low byte) as a device independent
// bitmap of 24 bits, its rows from the bottom, put at (x, y) at their own
// size with the raster operation `operacao`.
void escreverPixels(Escritor& e, int x, int y, int l, int a, const std::vector<int32_t>& pixels, uint32_t operacao) {
    // Writes nothing for an empty size or too few pixels; the loops below index `pixels` by the
    // full l x a without checking again.
    if (l <= 0 || a <= 0 || pixels.size() < static_cast<size_t>(l) * static_cast<size_t>(a)) return;
    // Bitmap rows are filled up to a multiple of 4 bytes: 5 pixels are 15 bytes, stored as 16.
    const size_t linha = (static_cast<size_t>(l) * 3 + 3) / 4 * 4;
    std::vector<uint8_t> bytes;
    const auto u16 = [&bytes](uint32_t v) { bytes.push_back(v & 0xFF), bytes.push_back((v >> 8) & 0xFF); };
    const auto u32 = [&u16](uint32_t v) { u16(v & 0xFFFF), u16(v >> 16); };
    // The 40-byte bitmap header. A positive height announces rows from the bottom up, which is why
    // the loop below starts at the last row.
    u32(40), u32(static_cast<uint32_t>(l)), u32(static_cast<uint32_t>(a)), u16(1), u16(24), u32(0);
    u32(static_cast<uint32_t>(linha * static_cast<size_t>(a))), u32(0), u32(0), u32(0), u32(0);
    for (int j = a - 1; j >= 0; --j) {
        const size_t inicio = bytes.size();
        for (int i = 0; i < l; ++i) {
            const uint32_t c = static_cast<uint32_t>(pixels[static_cast<size_t>(j) * static_cast<size_t>(l) + static_cast<size_t>(i)]);
            // The bitmap wants blue, green, red, while the pixel holds red lowest; the bytes are
            // therefore taken from the top down.
            bytes.push_back(static_cast<uint8_t>(c >> 16)), bytes.push_back(static_cast<uint8_t>(c >> 8));
            bytes.push_back(static_cast<uint8_t>(c));
        }
        bytes.resize(inicio + linha, 0);
    }
    // After the operation and a zero for direct colours come the source's height, width and
    // corner, then the target's. Both sizes are equal, so nothing is scaled.
    std::vector<uint16_t> w = {Escritor::baixa(operacao), Escritor::alta(operacao), 0,
                               coordenada(a), coordenada(l), 0, 0, coordenada(a), coordenada(l), coordenada(y),
                               coordenada(x)};
    // The header and the padded rows are both multiples of 4 bytes, so the pairs come out even.
    for (size_t i = 0; i < bytes.size(); i += 2) w.push_back(static_cast<uint16_t>(bytes[i] | (bytes[i + 1] << 8)));
    e.registro(esticarDib, w);
}

constexpr uint32_t copiarFonte = 0x00CC0020;  // SRCCOPY: the source
constexpr uint32_t somarFonte = 0x00EE0086;   // SRCPAINT: source OR destination
constexpr uint32_t somarInversa = 0x00BB0226; // MERGEPAINT: NOT source OR destination

void escreverImagem(Escritor& e, const SuperficieGravacao::Primitiva& p) {
    // For a picture x2 and y2 hold its width and height, not its far corner.
    escreverPixels(e, p.x1, p.y1, p.x2, p.y2, p.pixels, copiarFonte);
}

// A stretched picture (a background image on the sketch) as the pixels it
// put on the surface, merged with what lies under it as it was merged there.
void escreverImagemEsticada(Escritor& e, const SuperficieGravacao::Primitiva& p) {
    if (p.pontos.size() < 4) return;
    // Of the four points, the third is the place on the surface and the fourth the width and
    // height; the first two are not needed here.
    const auto [x, y] = p.pontos[2];
    const auto [l, a] = p.pontos[3];
    const uint32_t operacao = p.cor == static_cast<int32_t>(OperacaoImagem::ou)            ? somarFonte
                              : p.cor == static_cast<int32_t>(OperacaoImagem::ouInvertido) ? somarInversa
                                                                                           : copiarFonte;
    escreverPixels(e, x, y, l, a, p.pixels, operacao);
}

}  // namespace

// The records are built first, because the header in front of them needs their total length, the
// longest one and the number of objects. Only then are the two headers and the words turned into
// bytes.
std::string metarquivoDasPrimitivas(int largura, int altura, const std::vector<SuperficieGravacao::Primitiva>& primitivas) {
    using Tipo = SuperficieGravacao::Tipo;
    Escritor e;
    e.registro(definirOrigemJanela, {0, 0});
    e.registro(definirExtensaoJanela, {coordenada(altura), coordenada(largura)});
    e.registro(definirMapeamento, {mapeamentoAnisotropico});
    e.registro(definirModoFundo, {fundoTransparente});
    for (const SuperficieGravacao::Primitiva& p : primitivas) {
        // Forgotten even for kinds that write no record; the cost is at most one extra move.
        if (p.tipo != Tipo::linha) e.esquecerPosicao();
        switch (p.tipo) {
            case Tipo::linha:
                // Nothing is written for an invisible line, so the remembered position stays true.
                if (p.caneta.estilo == estiloNulo) break;
                e.caneta(p.caneta);
                e.linha(p.x1, p.y1, p.x2, p.y2);
                break;
            case Tipo::poligono: {
                // A polygon is not skipped for a null pen, since its inside may still be filled.
                e.caneta(p.caneta);
                e.pincel(p.cor);
                std::vector<std::pair<double, double>> pontos;
                for (const auto& [x, y] : p.pontos) pontos.emplace_back(x, y);
                e.pontos(poligonoMeta, pontos);
                break;
            }
            case Tipo::forma:
                e.semCaneta();
                e.pincel(p.cor);
                // With no pen a shape covers its box less the right column
                // and bottom row: one more on those sides.
                e.registro(p.elipse ? elipseMeta : retanguloMeta,
                           {coordenada(p.y2 + 1), coordenada(p.x2 + 1), coordenada(p.y1), coordenada(p.x1)});
                break;
            case Tipo::preenchimento:
                // The flood takes its colour from the selected brush; the colour in the record is
                // the border at which it stops.
                e.pincel(p.cor);
                e.registro(preencherInundacao, {Escritor::baixa(Escritor::cor(p.corBorda)),
                                                Escritor::alta(Escritor::cor(p.corBorda)), coordenada(p.y1),
                                                coordenada(p.x1)});
                break;
            case Tipo::texto:
                escreverTexto(e, p);
                break;
            case Tipo::recorte:
                e.recortar(p.x1, p.y1, p.x2, p.y2);
                break;
            case Tipo::semRecorte:
                e.semRecorte();
                break;
            case Tipo::imagem:
                escreverImagem(e, p);
                break;
            case Tipo::arco:
                if (p.caneta.estilo == estiloNulo) break;
                e.caneta(p.caneta);
                escreverArco(e, p.arco);
                break;
            case Tipo::arcoEliptico:
                if (p.caneta.estilo == estiloNulo) break;
                e.caneta(p.caneta);
                escreverArcoEliptico(e, p.eliptico);
                break;
            case Tipo::esticar:
                escreverImagemEsticada(e, p);
                break;
            case Tipo::atualizar:
                break;
        }
    }
    // Closes a clip still open at the end, so that each saved state is restored before the end
    // record.
    e.semRecorte();
    e.registro(fimMeta, {});

    std::string saida;
    // Bytes are split by hand, low one first, so the file does not depend on the machine's byte
    // order.
    const auto u16 = [&saida](uint16_t v) {
        saida.push_back(static_cast<char>(v & 0xFF));
        saida.push_back(static_cast<char>(v >> 8));
    };
    const auto u32 = [&u16](uint32_t v) { u16(static_cast<uint16_t>(v & 0xFFFF)), u16(static_cast<uint16_t>(v >> 16)); };
    // The placeable header and its checksum, the XOR of its ten words.
    const uint16_t cabecalho[10] = {0xCDD7, 0x9AC6, 0, 0, 0, coordenada(static_cast<double>(largura) + 1),
                                    coordenada(static_cast<double>(altura) + 1), 1000, 0, 0};
    uint16_t soma = 0;
    // The sum is gathered while the words go out and covers these ten only, so it must be written
    // straight after them.
    for (uint16_t w : cabecalho) u16(w), soma ^= w;
    u16(soma);
    // The metafile header: in memory, 9 words, version 3.
    const uint32_t total = static_cast<uint32_t>(9 + e.palavras.size());
    u16(1), u16(9), u16(0x0300), u32(total), u16(e.objetos), u32(e.maiorRegistro), u16(0);
    for (uint16_t w : e.palavras) u16(w);
    return saida;
}

bool gravarDesenhoMetarquivo(const std::string& caminho, int largura, int altura,
                             const std::function<void(Superficie&)>& desenhar) {
    // The same raised sizes go to the surface and to the header, so a zero or negative size still
    // gives a window of at least 1 x 1.
    const int w = std::max(largura, 1), h = std::max(altura, 1);
    SuperficieGravacao gravacao(w, h);
    // Both settings have to be made before `desenhar` runs, since they decide what the recording
    // keeps of what is drawn.
    gravacao.tomarArcos(true);
    gravacao.guardarFiguras(true);
    desenhar(gravacao);
    return gravarArquivoAtomico(caminho, metarquivoDasPrimitivas(w, h, gravacao.primitivas()));
}

}  // namespace plataforma

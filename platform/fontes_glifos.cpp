// Font widths and glyph outlines through Qt's raw fonts.
#include "platform/fontes_glifos.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QPainterPath>
#include <QPointF>
#include <QRawFont>
#include <QString>
#include <QStringList>
#include <cmath>
#include <optional>

#include "platform/codificacao.h"

namespace plataforma {

std::vector<std::string> nomesDasFontes() {
    std::vector<std::string> nomes;
    for (const QString& familia : QFontDatabase::families()) nomes.push_back(familia.toStdString());
    return nomes;
}

std::string fonteInstalada(const std::string& nome) {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return nome;
    const QString pedido = QString::fromStdString(nome);
    const QStringList familias = QFontDatabase::families();
    for (const QString& familia : familias)
        if (familia.compare(pedido, Qt::CaseInsensitive) == 0) return familia.toStdString();
    // The face the matching really draws with for that name.
    const QString substituta = QFontInfo(QFont(pedido)).family();
    for (const QString& familia : familias)
        if (familia.compare(substituta, Qt::CaseInsensitive) == 0) return familia.toStdString();
    return familias.isEmpty() ? nome : familias.front().toStdString();
}

namespace {

// The cubic pieces of an outline are replaced by quadratic ones that stay
// within this many pixels of them.
constexpr double toleranciaQuadratica = 0.25;
constexpr int profundidadeMaxima = 8;

// The raw font last made, kept for the next call: a text asks for the same
// font once per character.
struct FonteEmCache {
    DescricaoFonte descricao;
    QRawFont fonte;
    // The widths, once measured: the sketch's labels make the same font for
    // every label of every redraw.
    std::optional<std::array<int32_t, 256>> larguras;
};
std::optional<FonteEmCache> cache;

const QRawFont* fonteBruta(const DescricaoFonte& d) {
    if (d.alturaCelula < 1 || !qGuiApp) return nullptr;
    if (cache && cache->descricao == d) return cache->fonte.isValid() ? &cache->fonte : nullptr;
    QFont qfonte(QString::fromStdString(d.nome));
    qfonte.setBold(d.negrito);
    qfonte.setItalic(d.italico);
    qfonte.setPixelSize(1000);
    QRawFont bruta = QRawFont::fromFont(qfonte);
    if (bruta.isValid()) {
        // The platform sizes a font by its cell; Qt by its em.
        bruta.setPixelSize(1000);
        const double celula = bruta.ascent() + bruta.descent();
        if (celula > 0) bruta.setPixelSize(1000.0 * d.alturaCelula / celula);
    }
    cache = FonteEmCache{d, bruta, std::nullopt};
    return cache->fonte.isValid() ? &cache->fonte : nullptr;
}

// The glyph of a code page 1252 character; 0 when the font has none.
quint32 indiceGlifo(const QRawFont& fonte, uint8_t codigo) {
    const std::string utf8 = cp1252ParaUtf8(std::string(1, static_cast<char>(codigo)));
    const QString texto = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    if (texto.size() != 1) return 0;
    const QList<quint32> indices = fonte.glyphIndexesForString(texto);
    return indices.isEmpty() ? 0 : indices.front();
}

struct Escritor {
    std::vector<uint8_t>& bytes;
    bool foraDaFaixa = false;

    void palavra(uint16_t v) {
        bytes.push_back(static_cast<uint8_t>(v & 0xFF));
        bytes.push_back(static_cast<uint8_t>(v >> 8));
    }
    void longo(uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xFF));
    }
    void fixo(double v) {
        if (!(std::fabs(v) < 32767)) {
            foraDaFaixa = true;
            v = 0;
        }
        longo(static_cast<uint32_t>(static_cast<int32_t>(std::lround(v * 65536))));
    }
    void ponto(QPointF p) {
        fixo(p.x());
        fixo(p.y());
    }
    void definirLongo(size_t posicao, uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes[posicao + static_cast<size_t>(i)] = static_cast<uint8_t>((v >> (8 * i)) & 0xFF);
    }
    void definirPalavra(size_t posicao, uint16_t v) {
        bytes[posicao] = static_cast<uint8_t>(v & 0xFF);
        bytes[posicao + 1] = static_cast<uint8_t>(v >> 8);
    }
};

void quadraticas(QPointF p0, QPointF c1, QPointF c2, QPointF p3, int profundidade, std::vector<QPointF>& saida) {
    // A cubic that is an elevated quadratic has the same control point seen
    // from both ends.
    const QPointF q1 = (3 * c1 - p0) / 2, q2 = (3 * c2 - p3) / 2;
    const QPointF d = q1 - q2;
    if (profundidade >= profundidadeMaxima ||
        std::hypot(d.x(), d.y()) * std::sqrt(3.0) / 18 <= toleranciaQuadratica) {
        saida.push_back((q1 + q2) / 2);
        saida.push_back(p3);
        return;
    }
    const QPointF a = (p0 + c1) / 2, b = (c1 + c2) / 2, c = (c2 + p3) / 2;
    const QPointF ab = (a + b) / 2, bc = (b + c) / 2, m = (ab + bc) / 2;
    quadraticas(p0, a, ab, m, profundidade + 1, saida);
    quadraticas(m, bc, c, p3, profundidade + 1, saida);
}

}  // namespace

bool medirLargurasFonte(const DescricaoFonte& fonte, std::array<int32_t, 256>& larguras) {
    const QRawFont* bruta = fonteBruta(fonte);
    if (!bruta) return false;
    if (!cache->larguras) {
        std::array<int32_t, 256> medidas{};
        for (int codigo = 1; codigo <= 255; ++codigo) {
            const quint32 indice = indiceGlifo(*bruta, static_cast<uint8_t>(codigo));
            const QList<QPointF> avancos = bruta->advancesForGlyphIndexes(QList<quint32>{indice});
            medidas[static_cast<size_t>(codigo)] =
                avancos.isEmpty() ? 0 : static_cast<int32_t>(std::lround(avancos.front().x()));
        }
        cache->larguras = medidas;
    }
    larguras = *cache->larguras;
    return true;
}

bool obterContornoGlifoNativo(const DescricaoFonte& fonte, uint8_t codigo, std::vector<uint8_t>& bytes) {
    bytes.clear();
    const QRawFont* bruta = fonteBruta(fonte);
    if (!bruta) return false;
    const quint32 indice = indiceGlifo(*bruta, codigo);
    if (indice == 0) return false;
    const QPainterPath caminho = bruta->pathForGlyph(indice);

    // The pieces of each contour, in Qt's order, y turned up.
    struct Peca {
        bool curva = false;
        QPointF controle, fim;
    };
    struct ContornoPecas {
        QPointF inicio;
        std::vector<Peca> pecas;
    };
    std::vector<ContornoPecas> contornos;
    auto ponto = [](const QPainterPath::Element& el) { return QPointF(el.x, -el.y); };
    QPointF atual;
    for (int i = 0; i < caminho.elementCount(); ++i) {
        const QPainterPath::Element el = caminho.elementAt(i);
        if (el.isMoveTo()) {
            atual = ponto(el);
            contornos.push_back({atual, {}});
        } else if (contornos.empty()) {
            return false;  // a piece before any start point: not an outline
        } else if (el.isLineTo()) {
            atual = ponto(el);
            contornos.back().pecas.push_back({false, {}, atual});
        } else if (el.isCurveTo() && i + 2 < caminho.elementCount()) {
            const QPointF c1 = ponto(el), c2 = ponto(caminho.elementAt(i + 1)), p3 = ponto(caminho.elementAt(i + 2));
            i += 2;
            std::vector<QPointF> pontos;
            quadraticas(atual, c1, c2, p3, 0, pontos);
            for (size_t k = 0; k + 1 < pontos.size(); k += 2) contornos.back().pecas.push_back({true, pontos[k], pontos[k + 1]});
            atual = p3;
        } else {
            return false;
        }
    }
    // The native layout runs the outer contours clockwise, as TrueType
    // outlines do; PostScript (CFF) outlines run the other way and are turned
    // round, so that outer and inner contours keep their meaning. The font's
    // kind is read from the glyph: its largest contour is an outer one.
    double maiorArea = 0;
    for (const ContornoPecas& c : contornos) {
        double area = 0;
        QPointF a = c.inicio;
        for (const Peca& p : c.pecas) {
            area += (a.x() * p.fim.y() - p.fim.x() * a.y()) / 2;
            a = p.fim;
        }
        area += (a.x() * c.inicio.y() - c.inicio.x() * a.y()) / 2;
        if (std::fabs(area) > std::fabs(maiorArea)) maiorArea = area;
    }
    const bool postScript = maiorArea > 0;
    if (postScript) {
        for (ContornoPecas& c : contornos) {
            if (c.pecas.empty()) continue;
            if (c.pecas.back().fim != c.inicio) c.pecas.push_back({false, {}, c.inicio});
            ContornoPecas r{c.inicio, {}};
            for (size_t k = c.pecas.size(); k-- > 0;) {
                const QPointF destino = k > 0 ? c.pecas[k - 1].fim : c.inicio;
                r.pecas.push_back({c.pecas[k].curva, c.pecas[k].controle, destino});
            }
            c = std::move(r);
        }
    }

    Escritor e{bytes};
    for (const ContornoPecas& c : contornos) {
        const size_t inicio = bytes.size();
        e.longo(0);
        e.longo(24);
        e.ponto(c.inicio);
        size_t registroReta = 0;
        uint16_t pontosReta = 0;
        bool retaAberta = false;
        for (const Peca& p : c.pecas) {
            if (p.curva) {
                e.palavra(2);
                e.palavra(2);
                e.ponto(p.controle);
                e.ponto(p.fim);
                retaAberta = false;
                continue;
            }
            // Lines in a row share one polyline record.
            if (!retaAberta || pontosReta == 0xFFFF) {
                registroReta = bytes.size();
                pontosReta = 0;
                retaAberta = true;
                e.palavra(1);
                e.palavra(0);
            }
            e.ponto(p.fim);
            e.definirPalavra(registroReta + 2, ++pontosReta);
        }
        e.definirLongo(inicio, static_cast<uint32_t>(bytes.size() - inicio));
    }
    if (e.foraDaFaixa) {
        bytes.clear();
        return false;
    }
    return true;
}

}  // namespace plataforma

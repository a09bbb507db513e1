// The raster drawing surface over QImage/QPainter and the recording surface.
#include "platform/widgets/superficie.h"
#include "platform/widgets/superficie_interna.h"

#include <algorithm>
#include <type_traits>

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLine>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygon>
#include <QPolygonF>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace plataforma {

namespace {

QColor corQt(int32_t cor) { return QColor(cor & 0xFF, (cor >> 8) & 0xFF, (cor >> 16) & 0xFF); }

int32_t corDoPixel(QRgb p) { return qRed(p) | (qGreen(p) << 8) | (qBlue(p) << 16); }

QPen penQt(const Caneta& caneta) {
    // A width of one pixel is the cosmetic pen, the fastest path of the
    // raster engine.
    QPen pen(corQt(caneta.cor));
    pen.setWidth(caneta.largura <= 1 ? 0 : caneta.largura);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    switch (caneta.estilo) {
        case 1: pen.setStyle(Qt::DashLine); break;
        case 2: pen.setStyle(Qt::DotLine); break;
        case 3: pen.setStyle(Qt::DashDotLine); break;
        case 4: pen.setStyle(Qt::DashDotDotLine); break;
        case 5: pen.setStyle(Qt::NoPen); break;
        default: pen.setStyle(Qt::SolidLine); break;
    }
    return pen;
}

QRect retangulo(int esquerda, int topo, int direita, int base) {
    return QRect(QPoint(std::min(esquerda, direita), std::min(topo, base)),
                 QPoint(std::max(esquerda, direita) - 1, std::max(topo, base) - 1));
}

// A plain text from its baseline point, `alturaPixels` high, turned.
void pintarTexto(QPainter& p, int x, int y, double anguloGraus, int alturaPixels, const std::string& fonte,
                 const std::string& texto, int32_t cor) {
    p.save();
    QFont font(QString::fromStdString(fonte));
    font.setPixelSize(std::min(alturaPixels, 2000));
    p.setFont(font);
    p.setPen(corQt(cor));
    p.translate(x, y);
    p.rotate(-anguloGraus);
    p.drawText(0, 0, QString::fromStdString(texto));
    p.restore();
}

// A text in a cell of the style's height, anchored as the style says.
void pintarTextoFormatado(QPainter& p, int x, int y, double anguloGraus, const EstiloTexto& estilo,
                          const std::string& texto, int32_t cor) {
    p.save();
    QFont font(QString::fromStdString(estilo.fonte));
    font.setBold(estilo.negrito);
    font.setItalic(estilo.italico);
    // The cell height is the font's ascent plus descent; Qt sizes by the em.
    const int celula = std::min(estilo.alturaCelula, 4000);
    font.setPixelSize(celula);
    const double medida = QFontMetricsF(font).ascent() + QFontMetricsF(font).descent();
    if (medida > 0) font.setPixelSize(std::max(1, static_cast<int>(std::lround(celula * celula / medida))));
    // A character width of its own stretches the face to that average width.
    if (estilo.larguraCaractere > 0) {
        const double media = QFontMetricsF(font).averageCharWidth();
        if (media > 0)
            font.setStretch(std::clamp(static_cast<int>(std::lround(100.0 * estilo.larguraCaractere / media)), 1, 4000));
    }
    const QFontMetricsF metricas(font);
    const QString qtexto = QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
    const double largura = metricas.horizontalAdvance(qtexto);
    const double dx = estilo.alinhamentoH == -1 ? -largura : estilo.alinhamentoH == 0 ? -largura / 2 : 0;
    const double dy = estilo.alinhamentoV == 0 ? 0 : estilo.alinhamentoV == 1 ? -metricas.descent() : metricas.ascent();
    p.setFont(font);
    p.setPen(corQt(cor));
    p.translate(x, y);
    p.rotate(-anguloGraus);
    p.drawText(QPointF(dx, dy), qtexto);
    p.restore();
}

// The pixels of an image lines are set in: its first pixel, the pixels from
// one row to the next, and the rectangle a line may set.
struct QuadroPixels {
    QRgb* pixels = nullptr;
    qsizetype porLinha = 0;
    int xMin = 0, yMin = 0, xMax = -1, yMax = -1;
};

// The pixels of the one-pixel line from (x1, y1) to (x2, y2) that lie inside
// the frame's rectangle, each handed to `pintar` once.
//
// The line's pixels are those of Bresenham's walk from (x1, y1), which steps
// one pixel along the major axis (x when |dx| >= |dy|) at every pixel, and
// one along the minor axis when the error term calls for it. After k major
// steps the walk has made floor((2kS + L) / 2L) minor ones (L, S the major
// and minor spans), so the steps whose pixels fall outside the rectangle are
// found by arithmetic, not walked, and the walk inside needs no test per
// pixel. Whatever the ends (far beyond the image included), the work is
// bounded by the pixels inside.
template <class Pintar>
void tracarLinha(const QuadroPixels& q, const SegmentoTela& s, Pintar pintar) {
    using Largo = __int128;
    const int64_t dx = static_cast<int64_t>(s.x2) - s.x1, dy = static_cast<int64_t>(s.y2) - s.y1;
    const int64_t a = dx < 0 ? -dx : dx, b = dy < 0 ? -dy : dy;
    const bool xMaior = a >= b;
    const int64_t maior = xMaior ? a : b, menor = xMaior ? b : a;
    const int64_t u1 = xMaior ? s.x1 : s.y1, v1 = xMaior ? s.y1 : s.x1;
    const bool uCresce = (xMaior ? dx : dy) >= 0, vCresce = (xMaior ? dy : dx) >= 0;
    const int64_t uMin = xMaior ? q.xMin : q.yMin, uMax = xMaior ? q.xMax : q.yMax;
    const int64_t vMin = xMaior ? q.yMin : q.xMin, vMax = xMaior ? q.yMax : q.xMax;
    // The major steps k (0 to maior) walked, the minor steps made before
    // the first and the error term there: all of them from the start for a
    // line inside (the usual case).
    int64_t kIni = 0, kFim = maior, m = 0, erro = maior - menor;
    const bool dentro = std::min(s.x1, s.x2) >= q.xMin && std::max(s.x1, s.x2) <= q.xMax &&
                        std::min(s.y1, s.y2) >= q.yMin && std::max(s.y1, s.y2) <= q.yMax;
    if (!dentro) {
        // The steps whose pixel lies inside across.
        kIni = std::max<int64_t>(0, uCresce ? uMin - u1 : u1 - uMax);
        kFim = std::min<int64_t>(maior, uCresce ? uMax - u1 : u1 - uMin);
        if (kIni > kFim) return;
        // The minor steps m (0 to menor) whose pixel lies inside down, and
        // the major steps that have made them.
        const int64_t mIni = vCresce ? vMin - v1 : v1 - vMax, mFim = vCresce ? vMax - v1 : v1 - vMin;
        if (mFim < 0 || mIni > menor || mIni > mFim) return;
        // The quotients below fit 64 bits but for lines billions of pixels
        // long.
        const bool curta = maior < (int64_t{1} << 30);
        const auto quociente = [curta](Largo num, Largo den) {
            return curta ? static_cast<int64_t>(num) / static_cast<int64_t>(den) : static_cast<int64_t>(num / den);
        };
        if (mIni > 0) {
            // The first k with floor((2kS + L) / 2L) >= mIni.
            const Largo den = 2 * static_cast<Largo>(menor);
            kIni = std::max(kIni, quociente(static_cast<Largo>(maior) * (2 * static_cast<Largo>(mIni) - 1) + den - 1, den));
        }
        if (mFim < menor) {
            // The last k with floor((2kS + L) / 2L) <= mFim.
            kFim = std::min(kFim, quociente(static_cast<Largo>(maior) * (2 * static_cast<Largo>(mFim) + 1) - 1,
                                            2 * static_cast<Largo>(menor)));
        }
        if (kIni > kFim) return;
        // The error term started at L - S, lost S at each step and gained L
        // at each minor step.
        if (kIni > 0) {
            m = quociente(2 * static_cast<Largo>(kIni) * menor + maior, 2 * static_cast<Largo>(maior));
            erro = static_cast<int64_t>(static_cast<Largo>(maior - menor) - static_cast<Largo>(kIni) * menor +
                                        static_cast<Largo>(m) * maior);
        }
    }
    const int64_t u = uCresce ? u1 + kIni : u1 - kIni, v = vCresce ? v1 + m : v1 - m;
    const int64_t x = xMaior ? u : v, y = xMaior ? v : u;
    QRgb* pixel = q.pixels + static_cast<qsizetype>(y) * q.porLinha + x;
    const qsizetype passoX = dx >= 0 ? 1 : -1, passoY = dy >= 0 ? q.porLinha : -q.porLinha;
    const qsizetype passoMaior = xMaior ? passoX : passoY, passoMenor = xMaior ? passoY : passoX;
    if (menor == 0) {
        // Along an axis: no minor step; along a row the pixels lie side by
        // side and are set as one run.
        const int64_t n = kFim - kIni;
        if (xMaior) {
            QRgb* inicio = passoMaior > 0 ? pixel : pixel - n;
            for (int64_t i = 0; i <= n; ++i) pintar(inicio[i]);
            return;
        }
        for (int64_t i = 0; i <= n; ++i, pixel += passoMaior) pintar(*pixel);
        return;
    }
    for (int64_t n = kFim - kIni;; --n) {
        pintar(*pixel);
        if (n == 0) break;
        const int64_t e2 = 2 * erro;
        erro -= menor;
        pixel += passoMaior;
        if (e2 <= maior) {
            erro += maior;
            pixel += passoMenor;
        }
    }
}

}  // namespace

struct SuperficieRaster::Dados {
    QImage persistente;
    QImage tela;
    bool autoRedraw = true;
    Caneta caneta;
    // The clip in force, reapplied whenever a painter is opened.
    bool temRecorte = false;
    QRegion recorte;
    bool recorteRetangular = false;
    QRect retanguloDoRecorte;
    // The painter is kept open on the image drawn to, so that a redraw of
    // many lines does not pay for opening it per line.
    QPainter pintor;
    QImage* alvo = nullptr;
    // Lines are gathered while the pen stays the same and drawn in one call:
    // a redraw makes them by the million.
    std::vector<QLine> pendentes;
    // The pixels of the image lines are set in, kept between lines: asking
    // the image for them each time costs a detach check. Forgotten whenever
    // the two images may come to share their pixels again.
    QImage* imagemDosBits = nullptr;
    QuadroPixels quadro;
    void esquecerBits() { imagemDosBits = nullptr; }

    QImage& imagemDeDesenho() { return autoRedraw ? persistente : tela; }

    // A solid line one pixel wide, unclipped or clipped to a rectangle, is
    // set straight into the image's pixels (Bresenham), much faster than
    // the painter's general path.
    bool linhaSimples() const {
        return caneta.largura <= 1 && caneta.estilo == 0 && (!temRecorte || recorteRetangular);
    }

    // The image lines are set in and its limits (cut to a rectangular
    // clip), fetched once for many lines; false when no pixel can be set.
    bool prepararPixels() {
        if (alvo || !pendentes.empty()) fecharPintor();
        QImage& imagem = imagemDeDesenho();
        if (imagemDosBits != &imagem) {
            quadro.xMin = 0, quadro.yMin = 0;
            quadro.xMax = imagem.width() - 1, quadro.yMax = imagem.height() - 1;
            if (temRecorte) {
                const QRect r = retanguloDoRecorte.normalized();
                quadro.xMin = std::max(quadro.xMin, r.left());
                quadro.yMin = std::max(quadro.yMin, r.top());
                quadro.xMax = std::min(quadro.xMax, r.right());
                quadro.yMax = std::min(quadro.yMax, r.bottom());
            }
            quadro.pixels = reinterpret_cast<QRgb*>(imagem.bits());
            quadro.porLinha = imagem.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
            imagemDosBits = &imagem;
        }
        return quadro.xMin <= quadro.xMax && quadro.yMin <= quadro.yMax;
    }

    void linhasNosPixels(const SegmentoTela* segmentos, size_t quantos) {
        if (!prepararPixels()) return;
        const QRgb rgb = qRgb(caneta.cor & 0xFF, (caneta.cor >> 8) & 0xFF, (caneta.cor >> 16) & 0xFF);
        if (caneta.modo == modoXor) {
            const QRgb xorRgb = rgb & 0x00FFFFFFu;
            const auto inverter = [xorRgb](QRgb& pixel) { pixel ^= xorRgb; };
            for (size_t i = 0; i < quantos; ++i) tracarLinha(quadro, segmentos[i], inverter);
        } else {
            const auto copiar = [rgb](QRgb& pixel) { pixel = rgb; };
            for (size_t i = 0; i < quantos; ++i) tracarLinha(quadro, segmentos[i], copiar);
        }
    }

    void descarregar() {
        if (pendentes.empty()) return;
        std::vector<QLine> lote;
        lote.swap(pendentes);
        abrirPintor().drawLines(lote.data(), static_cast<int>(lote.size()));
    }

    void fecharPintor() {
        descarregar();
        if (pintor.isActive()) pintor.end();
        alvo = nullptr;
    }

    QPainter& abrirPintor() {
        QImage& imagem = imagemDeDesenho();
        if (alvo != &imagem || !pintor.isActive()) {
            fecharPintor();
            pintor.begin(&imagem);
            alvo = &imagem;
            aplicarCanetaAoPintor();
            if (temRecorte) pintor.setClipRegion(recorte);
        }
        return pintor;
    }

    void aplicarCanetaAoPintor() {
        if (!pintor.isActive()) return;
        pintor.setPen(penQt(caneta));
        pintor.setBrush(Qt::NoBrush);
        pintor.setCompositionMode(caneta.modo == modoXor ? QPainter::RasterOp_SourceXorDestination
                                                         : QPainter::CompositionMode_SourceOver);
    }
};

// A mark drawn on the shown image only is news for whoever shows it; a
// drawing on the persistent image waits for the next refresh.
class SuperficieRaster::AvisoTela {
public:
    explicit AvisoTela(SuperficieRaster& s) : s_(s) {}
    ~AvisoTela() {
        if (!s_.dados_->autoRedraw && s_.aoMudarTela) s_.aoMudarTela();
    }
    AvisoTela(const AvisoTela&) = delete;
    AvisoTela& operator=(const AvisoTela&) = delete;

private:
    SuperficieRaster& s_;
};

SuperficieRaster::SuperficieRaster(int largura, int altura) : dados_(std::make_unique<Dados>()) {
    const int w = std::max(largura, 0), h = std::max(altura, 0);
    dados_->persistente = QImage(w, h, QImage::Format_RGB32);
    dados_->persistente.fill(Qt::white);
    dados_->tela = dados_->persistente;
}

SuperficieRaster::~SuperficieRaster() { dados_->fecharPintor(); }

int SuperficieRaster::largura() const { return dados_->persistente.width(); }
int SuperficieRaster::altura() const { return dados_->persistente.height(); }

void SuperficieRaster::definirCaneta(const Caneta& caneta) {
    if (caneta == dados_->caneta) return;
    dados_->descarregar();
    dados_->caneta = caneta;
    dados_->aplicarCanetaAoPintor();
}

void SuperficieRaster::linha(int x1, int y1, int x2, int y2) {
    const SegmentoTela segmento{x1, y1, x2, y2};
    linhas(&segmento, 1);
}

void SuperficieRaster::linhas(const SegmentoTela* segmentos, size_t quantos) {
    if (quantos == 0) return;
    const AvisoTela aviso(*this);
    if (dados_->persistente.isNull()) return;
    if (dados_->linhaSimples()) {
        dados_->linhasNosPixels(segmentos, quantos);
        return;
    }
    for (size_t i = 0; i < quantos; ++i) {
        const SegmentoTela& s = segmentos[i];
        dados_->pendentes.emplace_back(s.x1, s.y1, s.x2, s.y2);
        if (dados_->pendentes.size() >= 4096) dados_->descarregar();
    }
}

void SuperficieRaster::poligono(const std::vector<std::pair<int, int>>& pontos, int32_t corPreenchimento) {
    const AvisoTela aviso(*this);
    if (dados_->persistente.isNull() || pontos.empty()) return;
    QPolygon poligono;
    for (const auto& [x, y] : pontos) poligono << QPoint(x, y);
    dados_->descarregar();
    QPainter& p = dados_->abrirPintor();
    if (corPreenchimento >= 0) p.setBrush(corQt(corPreenchimento));
    p.drawPolygon(poligono);
    p.setBrush(Qt::NoBrush);
}

void SuperficieRaster::preencherForma(int esquerda, int topo, int direita, int base, bool elipse, int32_t cor) {
    const AvisoTela aviso(*this);
    if (dados_->persistente.isNull()) return;
    dados_->descarregar();
    QPainter& p = dados_->abrirPintor();
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setPen(Qt::NoPen);
    p.setBrush(corQt(cor));
    const QRect r = retangulo(esquerda, topo, direita, base);
    if (elipse) p.drawEllipse(r);
    else p.fillRect(r, corQt(cor));
    p.restore();
}

void SuperficieRaster::preencherAteBorda(int x, int y, int32_t cor, int32_t corBorda) {
    AcessoSuperficie::preencherAteBorda(*this, x, y, cor, corBorda);
}

QRegion AcessoSuperficie::preencherAteBorda(SuperficieRaster& superficie, int x, int y, int32_t cor,
                                            int32_t corBorda) {
    const SuperficieRaster::AvisoTela aviso(superficie);
    SuperficieRaster::Dados& dados = *superficie.dados_;
    dados.fecharPintor();
    QImage& imagem = dados.imagemDeDesenho();
    const int w = imagem.width(), h = imagem.height();
    if (x < 0 || y < 0 || x >= w || y >= h) return {};
    const QRgb borda = qRgb(corBorda & 0xFF, (corBorda >> 8) & 0xFF, (corBorda >> 16) & 0xFF);
    const QRgb tinta = qRgb(cor & 0xFF, (cor >> 8) & 0xFF, (cor >> 16) & 0xFF);
    auto linhaDe = [&imagem](int yy) { return reinterpret_cast<QRgb*>(imagem.scanLine(yy)); };
    auto livre = [&](int xx, int yy) {
        if (dados.temRecorte && !dados.recorte.contains(QPoint(xx, yy))) return false;
        const QRgb p = linhaDe(yy)[xx] | 0xFF000000u;
        return p != (borda | 0xFF000000u) && p != (tinta | 0xFF000000u);
    };
    if (!livre(x, y)) return {};
    // Scan-line fill: each span is painted whole, and the rows above and
    // below are searched for spans still to paint. The spans are kept: they
    // are the area the fill covers.
    std::vector<QRect> faixas;
    std::vector<std::pair<int, int>> pilha{{x, y}};
    while (!pilha.empty()) {
        auto [sx, sy] = pilha.back();
        pilha.pop_back();
        if (!livre(sx, sy)) continue;
        int esquerda = sx, direita = sx;
        while (esquerda > 0 && livre(esquerda - 1, sy)) --esquerda;
        while (direita < w - 1 && livre(direita + 1, sy)) ++direita;
        QRgb* linha = linhaDe(sy);
        for (int i = esquerda; i <= direita; ++i) linha[i] = tinta;
        faixas.emplace_back(esquerda, sy, direita - esquerda + 1, 1);
        for (int vizinha : {sy - 1, sy + 1}) {
            if (vizinha < 0 || vizinha >= h) continue;
            bool emSpan = false;
            for (int i = esquerda; i <= direita; ++i) {
                const bool l = livre(i, vizinha);
                if (l && !emSpan) pilha.push_back({i, vizinha});
                emSpan = l;
            }
        }
    }
    // A region takes its rectangles row by row, left to right; spans of one
    // row never touch (a border pixel or the edge lies between them).
    std::sort(faixas.begin(), faixas.end(), [](const QRect& a, const QRect& b) {
        return a.top() != b.top() ? a.top() < b.top() : a.left() < b.left();
    });
    QRegion area;
    area.setRects(faixas.data(), static_cast<int>(faixas.size()));
    return area;
}

void SuperficieRaster::texto(int x, int y, double anguloGraus, int alturaPixels, const std::string& fonte,
                             const std::string& texto) {
    const AvisoTela aviso(*this);
    // Fonts need the application object; without one there is no text.
    if (dados_->persistente.isNull() || alturaPixels < 1 || texto.empty() || !qGuiApp) return;
    dados_->descarregar();
    pintarTexto(dados_->abrirPintor(), x, y, anguloGraus, alturaPixels, fonte, texto, dados_->caneta.cor);
}

void SuperficieRaster::textoFormatado(int x, int y, double anguloGraus, const EstiloTexto& estilo,
                                      const std::string& texto) {
    const AvisoTela aviso(*this);
    if (dados_->persistente.isNull() || estilo.alturaCelula < 1 || texto.empty() || !qGuiApp) return;
    dados_->descarregar();
    pintarTextoFormatado(dados_->abrirPintor(), x, y, anguloGraus, estilo, texto, dados_->caneta.cor);
}

void SuperficieRaster::recortar(int esquerda, int topo, int direita, int base, bool elipse) {
    dados_->descarregar();
    const QRect r = retangulo(esquerda, topo, direita, base);
    dados_->recorte = QRegion(r, elipse ? QRegion::Ellipse : QRegion::Rectangle);
    dados_->temRecorte = true;
    dados_->recorteRetangular = !elipse;
    dados_->retanguloDoRecorte = r;
    dados_->esquecerBits();  // the frame of the one-pixel lines is cut anew
    if (dados_->pintor.isActive()) dados_->pintor.setClipRegion(dados_->recorte);
}

void SuperficieRaster::semRecorte() {
    dados_->descarregar();
    dados_->temRecorte = false;
    dados_->esquecerBits();
    if (dados_->pintor.isActive()) dados_->pintor.setClipping(false);
}

void SuperficieRaster::imagem(int x, int y, int largura, int altura, const std::vector<int32_t>& pixels) {
    if (largura <= 0 || altura <= 0 || pixels.size() < static_cast<size_t>(largura) * static_cast<size_t>(altura))
        return;
    dados_->fecharPintor();
    dados_->esquecerBits();
    QImage& alvo = dados_->imagemDeDesenho();
    QRect limite(0, 0, alvo.width(), alvo.height());
    if (dados_->temRecorte && dados_->recorteRetangular) limite &= dados_->retanguloDoRecorte;
    const QRect area = limite & QRect(x, y, largura, altura);
    if (area.isEmpty()) return;
    for (int linha = area.top(); linha <= area.bottom(); ++linha) {
        auto* destino = reinterpret_cast<QRgb*>(alvo.scanLine(linha));
        const int32_t* origem = pixels.data() + static_cast<size_t>(linha - y) * static_cast<size_t>(largura);
        for (int coluna = area.left(); coluna <= area.right(); ++coluna) {
            const int32_t p = origem[coluna - x];
            if (p >= 0) destino[coluna] = qRgb(p & 0xFF, (p >> 8) & 0xFF, (p >> 16) & 0xFF);
        }
    }
    dados_->esquecerBits();
    if (!dados_->autoRedraw && aoMudarTela) aoMudarTela();
}

void SuperficieRaster::esticarImagem(int x, int y, int largura, int altura, const Bitmap& bitmap, int xo, int yo,
                                     int lo, int ao, OperacaoImagem operacao) {
    if (largura <= 0 || altura <= 0 || lo <= 0 || ao <= 0) return;
    if (bitmap.pixels.size() < static_cast<size_t>(bitmap.largura) * static_cast<size_t>(bitmap.altura)) return;
    dados_->fecharPintor();
    dados_->esquecerBits();
    QImage& alvo = dados_->imagemDeDesenho();
    QRect limite(0, 0, alvo.width(), alvo.height());
    if (dados_->temRecorte && dados_->recorteRetangular) limite &= dados_->retanguloDoRecorte;
    // Only the surface's own pixels are visited, however far the picture
    // reaches beyond them.
    const int64_t esquerda = std::max<int64_t>(limite.left(), x);
    const int64_t direita = std::min<int64_t>(limite.right(), static_cast<int64_t>(x) + largura - 1);
    const int64_t topo = std::max<int64_t>(limite.top(), y);
    const int64_t base = std::min<int64_t>(limite.bottom(), static_cast<int64_t>(y) + altura - 1);
    if (esquerda > direita || topo > base) return;
    std::vector<int> colunas(static_cast<size_t>(direita - esquerda + 1));
    for (int64_t c = esquerda; c <= direita; ++c) {
        const int64_t origem = origemEsticada(c, x, largura, xo, lo);
        colunas[static_cast<size_t>(c - esquerda)] = origem >= 0 && origem < bitmap.largura ? static_cast<int>(origem) : -1;
    }
    for (int64_t l = topo; l <= base; ++l) {
        const int64_t origem = origemEsticada(l, y, altura, yo, ao);
        if (origem < 0 || origem >= bitmap.altura) continue;
        auto* destino = reinterpret_cast<QRgb*>(alvo.scanLine(static_cast<int>(l)));
        const int32_t* linha = bitmap.pixels.data() + static_cast<size_t>(origem) * static_cast<size_t>(bitmap.largura);
        for (int64_t c = esquerda; c <= direita; ++c) {
            const int coluna = colunas[static_cast<size_t>(c - esquerda)];
            if (coluna < 0) continue;
            uint32_t p = static_cast<uint32_t>(linha[coluna]) & 0xFFFFFFu;
            if (operacao != OperacaoImagem::copiar) {
                if (operacao == OperacaoImagem::ouInvertido) p = ~p & 0xFFFFFFu;
                const QRgb d = destino[c];
                p |= static_cast<uint32_t>(qRed(d) | (qGreen(d) << 8) | (qBlue(d) << 16));
            }
            destino[c] = qRgb(p & 0xFF, (p >> 8) & 0xFF, (p >> 16) & 0xFF);
        }
    }
    dados_->esquecerBits();
    if (!dados_->autoRedraw && aoMudarTela) aoMudarTela();
}

void SuperficieRaster::definirAutoRedraw(bool ligado) {
    if (ligado == dados_->autoRedraw) return;
    dados_->fecharPintor();
    dados_->esquecerBits();
    dados_->autoRedraw = ligado;
}

bool SuperficieRaster::autoRedraw() const { return dados_->autoRedraw; }

void SuperficieRaster::atualizar() {
    dados_->fecharPintor();
    dados_->esquecerBits();
    dados_->tela = dados_->persistente;
    if (aoMudarTela) aoMudarTela();
}

void SuperficieRaster::atualizarRetangulo(int esquerda, int topo, int largura, int altura) {
    dados_->fecharPintor();
    dados_->esquecerBits();
    const QImage& origem = dados_->persistente;
    QImage& destino = dados_->tela;
    if (destino.size() != origem.size()) {
        atualizar();
        return;
    }
    const QRect r = QRect(esquerda, topo, largura, altura) & origem.rect();
    if (r.isEmpty()) return;
    // Row by row, so that only the rectangle is copied (the shown image
    // stops sharing its pixels with the persistent one once).
    const size_t bytes = static_cast<size_t>(r.width()) * sizeof(QRgb);
    for (int linha = r.top(); linha <= r.bottom(); ++linha)
        std::memcpy(reinterpret_cast<QRgb*>(destino.scanLine(linha)) + r.left(),
                    reinterpret_cast<const QRgb*>(origem.constScanLine(linha)) + r.left(), bytes);
    if (aoMudarTela) aoMudarTela();
}

const QImage& AcessoSuperficie::imagemMostrada(const SuperficieRaster& superficie) {
    superficie.dados_->fecharPintor();
    return superficie.dados_->tela;
}

QImage AcessoSuperficie::trechoDesenhado(const SuperficieRaster& superficie, const QRect& retangulo) {
    superficie.dados_->fecharPintor();
    const QImage& imagem = superficie.dados_->imagemDeDesenho();
    return imagem.copy(retangulo & imagem.rect());
}

int32_t SuperficieRaster::corPixel(int x, int y, bool persistente) const {
    dados_->fecharPintor();
    const QImage& imagem = persistente ? dados_->persistente : dados_->tela;
    if (x < 0 || y < 0 || x >= imagem.width() || y >= imagem.height()) return -1;
    return corDoPixel(imagem.pixel(x, y));
}

bool SuperficieRaster::salvarPng(const std::string& caminho) const {
    dados_->fecharPintor();
    return dados_->tela.save(QString::fromStdString(caminho), "PNG");
}

bool SuperficieRaster::salvarBmp(const std::string& caminho) const {
    dados_->fecharPintor();
    return dados_->tela.save(QString::fromStdString(caminho), "BMP");
}

std::unique_ptr<SuperficieRaster> SuperficieRaster::carregarPng(const std::string& caminho) {
    QImage imagem;
    if (!imagem.load(QString::fromStdString(caminho), "PNG")) return nullptr;
    auto superficie = std::make_unique<SuperficieRaster>(imagem.width(), imagem.height());
    superficie->dados_->persistente = imagem.convertToFormat(QImage::Format_RGB32);
    superficie->dados_->tela = superficie->dados_->persistente;
    superficie->dados_->esquecerBits();
    return superficie;
}

namespace {

// The arc as cubic pieces of at most an eighth of a turn each, every one
// starting and ending on the arc itself (the toolkit's own arcs place their
// ends by an approximation a tenth of a pixel off); a piece that size strays
// from the ellipse by a few millionths of its radius. The pieces of an
// ellipse are the circle's, carried by the same linear map.
QPainterPath caminhoDoArco(const ArcoElipticoTela& a) {
    const double varredura = std::clamp(a.varredura, -2 * std::numbers::pi, 2 * std::numbers::pi);
    const int pedacos = std::max(1, static_cast<int>(std::ceil(std::fabs(varredura) / (std::numbers::pi / 4) - 1e-9)));
    const double passo = varredura / pedacos;
    // The control points lie along the tangents, k of the tangent's length.
    const double k = 4.0 / 3.0 * std::tan(passo / 4);
    const auto tangente = [&](double t) {
        const double c = std::cos(t), s = std::sin(t);
        return QPointF(-a.ux * s + a.vx * c, -a.uy * s + a.vy * c);
    };
    const auto ponto = [&](double t) {
        const auto [x, y] = a.ponto(t);
        return QPointF(x, y);
    };
    QPainterPath caminho(ponto(a.inicio));
    for (int i = 0; i < pedacos; ++i) {
        const double t0 = a.inicio + passo * i, t1 = i + 1 == pedacos ? a.inicio + varredura : t0 + passo;
        caminho.cubicTo(ponto(t0) + k * tangente(t0), ponto(t1) - k * tangente(t1), ponto(t1));
    }
    return caminho;
}

}  // namespace

bool pintarGravacao(QPainter& pintor, const std::vector<SuperficieGravacao::Primitiva>& primitivas,
                    const PinturasRaster* pinturas) {
    using Tipo = SuperficieGravacao::Tipo;
    for (size_t i = 0; i < primitivas.size(); ++i) {
        const Tipo tipo = primitivas[i].tipo;
        if ((tipo == Tipo::preenchimento && (!pinturas || !pinturas->preenchimentos.count(i))) ||
            (tipo == Tipo::esticar && (!pinturas || !pinturas->figuras.count(i))))
            return false;
    }
    // A line of the recording runs through the middle of the pixels it
    // sets, so a pixel (i, j) of an area or a picture is the square around
    // the point (i, j): half a pixel up and left of the raster's own cell.
    constexpr double meioPixel = -0.5;
    // A picture keeps its own pixels: a lossy compression would blur a
    // scanned drawing's lines and bleed the colours of neighbouring pixels.
    pintor.setRenderHint(QPainter::LosslessImageRendering);
    for (size_t i = 0; i < primitivas.size(); ++i) {
        const auto& p = primitivas[i];
        // A pen one pixel wide is one pixel of the recording wide on the
        // device too, never a hairline a viewer may thin away.
        QPen pen = penQt(p.caneta);
        if (pen.widthF() == 0) pen.setWidthF(1);
        switch (p.tipo) {
            case Tipo::linha:
                pintor.setPen(pen);
                pintor.setBrush(Qt::NoBrush);
                pintor.drawLine(QLineF(p.x1, p.y1, p.x2, p.y2));
                break;
            case Tipo::arco:
            case Tipo::arcoEliptico:
                pintor.setPen(pen);
                pintor.setBrush(Qt::NoBrush);
                pintor.drawPath(caminhoDoArco(p.tipo == Tipo::arco ? elipseDoArco(p.arco) : p.eliptico));
                break;
            case Tipo::poligono: {
                QPolygonF poligono;
                for (const auto& [x, y] : p.pontos) poligono << QPointF(x, y);
                pintor.setPen(pen);
                pintor.setBrush(p.cor >= 0 ? QBrush(corQt(p.cor)) : QBrush(Qt::NoBrush));
                pintor.drawPolygon(poligono);
                break;
            }
            case Tipo::forma: {
                const QRect r = retangulo(p.x1, p.y1, p.x2, p.y2);
                if (p.elipse) {
                    pintor.setPen(Qt::NoPen);
                    pintor.setBrush(corQt(p.cor));
                    pintor.drawEllipse(r);
                } else {
                    pintor.fillRect(r, corQt(p.cor));
                }
                break;
            }
            case Tipo::texto:
                if (p.texto.empty() || !qGuiApp) break;
                if (p.estilo.alturaCelula >= 1)
                    pintarTextoFormatado(pintor, p.x1, p.y1, p.angulo, p.estilo, p.texto, p.caneta.cor);
                else if (p.altura >= 1)
                    pintarTexto(pintor, p.x1, p.y1, p.angulo, p.altura, p.estilo.fonte, p.texto, p.caneta.cor);
                break;
            case Tipo::recorte:
                pintor.setClipRegion(QRegion(retangulo(p.x1, p.y1, p.x2, p.y2), p.elipse ? QRegion::Ellipse : QRegion::Rectangle));
                break;
            case Tipo::semRecorte: pintor.setClipping(false); break;
            case Tipo::preenchimento: {
                // The area as polygons: its outline, not a picture of it.
                QPainterPath area;
                area.addRegion(pinturas->preenchimentos.at(i));
                pintor.fillPath(area.simplified().translated(meioPixel, meioPixel), corQt(p.cor));
                break;
            }
            case Tipo::imagem: {
                if (p.x2 <= 0 || p.y2 <= 0 || p.pixels.size() < static_cast<size_t>(p.x2) * static_cast<size_t>(p.y2))
                    break;
                // A negative pixel is left out, as the raster leaves it.
                QImage imagem(p.x2, p.y2, QImage::Format_ARGB32);
                for (int y = 0; y < p.y2; ++y) {
                    auto* linha = reinterpret_cast<QRgb*>(imagem.scanLine(y));
                    for (int x = 0; x < p.x2; ++x) {
                        const int32_t c = p.pixels[static_cast<size_t>(y) * static_cast<size_t>(p.x2) + static_cast<size_t>(x)];
                        linha[x] = c < 0 ? qRgba(0, 0, 0, 0) : qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
                    }
                }
                pintor.drawImage(QRectF(p.x1 + meioPixel, p.y1 + meioPixel, p.x2, p.y2), imagem);
                break;
            }
            case Tipo::esticar: {
                const PinturasRaster::Figura& f = pinturas->figuras.at(i);
                if (!f.imagem.isNull()) pintor.drawImage(f.alvo.translated(meioPixel, meioPixel), f.imagem);
                break;
            }
            default: break;
        }
    }
    return true;
}

}  // namespace plataforma

// The printer document on Qt PrintSupport (a printer or a PDF file), and the
// recording printer of the tests.
#include "platform/impressora.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/roteiro.h"
#include "platform/superficie_interna.h"

namespace plataforma {

namespace {

// Prints in two ways over one QPrinter. Text goes straight to a QPainter that opens at the first
// measure or text. A drawing goes to a page surface that sends its calls both to a recording and
// to a raster; when the page ends, the recording is replayed on the sheet as vectors, with the
// raster standing in if that fails. Both ways keep a failure in a flag until terminar reports it.
// The remaining functions choose the page size and keep the documents of the recording printer in
// a process-wide list.
class ImpressoraQt : public Impressora {
public:
    ImpressoraQt(std::unique_ptr<QPrinter> printer, const std::string& documento) : printer_(std::move(printer)) {
        printer_->setDocName(QString::fromStdString(documento));
    }
    // A document dropped without terminar is still ended here, while the printer that the painter
    // draws on exists.
    ~ImpressoraQt() override {
        if (pintor_.isActive()) pintor_.end();
    }

    double larguraTexto(const std::string& texto) override {
        // The metrics are taken against the printer, so the width comes in its device pixels, the
        // unit of larguraPagina. A printer that cannot be opened measures 0.
        return comecar() ? QFontMetricsF(pintor_.font(), printer_.get()).horizontalAdvance(QString::fromStdString(texto)) : 0;
    }
    // The height belongs to the font, not to the text, so an empty string is as high as any other.
    double alturaTexto(const std::string&) override {
        return comecar() ? QFontMetricsF(pintor_.font(), printer_.get()).height() : 0;
    }
    // Unlike the text measures, the page measures do not start the document.
    double larguraPagina() override { return printer_->pageRect(QPrinter::DevicePixel).width(); }
    double alturaPagina() override { return printer_->pageRect(QPrinter::DevicePixel).height(); }
    void imprimirTexto(double x, double y, const std::string& texto) override {
        if (!comecar()) return;
        // The position is the top of the text, as the rows are counted.
        const double topo = QFontMetricsF(pintor_.font(), printer_.get()).ascent();
        // drawText takes the baseline at a point, so the ascent is added to the top: with y 100
        // and an ascent of 80 the baseline lies at 180.
        pintor_.drawText(QPointF(x, y + topo), QString::fromStdString(texto));
    }
    void novaPagina() override {
        // newPage stands first in the expression, so it is called even after an earlier failure,
        // and the old failure is kept. Called before any text, this starts the document and leaves
        // its first page blank.
        if (comecar()) falhou_ = !printer_->newPage() || falhou_;
    }
    // Starting here too gives a document without text its one blank page. The painter must end
    // before the state is read, because ending is what completes the job. Call it once: with the
    // painter closed, another call would begin a new document.
    bool terminar() override {
        if (!comecar()) return false;
        pintor_.end();
        return !falhou_ && printer_->printerState() != QPrinter::Error;
    }

private:
    // The document starts with the first measure or text.
    bool comecar() {
        // An active painter is accepted before the failure flag is looked at, so text after a
        // failed page change is still drawn and the failure shows up in terminar. A failed begin
        // is not tried again.
        if (pintor_.isActive()) return true;
        if (falhou_) return false;
        if (!pintor_.begin(printer_.get())) {
            falhou_ = true;
            return false;
        }
        return true;
    }

    // Declared before the painter: members are destroyed in reverse order, so the painter goes
    // while its device still exists.
    std::unique_ptr<QPrinter> printer_;
    QPainter pintor_;
    bool falhou_ = false;
};

}  // namespace

// Takes ownership of `configurada`; the caller must not delete it.
std::unique_ptr<Impressora> criarImpressoraQt(QPrinter* configurada, const std::string& documento) {
    return std::make_unique<ImpressoraQt>(std::unique_ptr<QPrinter>(configurada), documento);
}

std::unique_ptr<Impressora> criarImpressoraQt(const std::string& documento, const std::string& arquivoPdf) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!arquivoPdf.empty()) {
        // Setting the format explicitly gives a PDF even when the file name does not end in .pdf.
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(QString::fromStdString(arquivoPdf));
    }
    return std::make_unique<ImpressoraQt>(std::move(printer), documento);
}

namespace {

// The printed page: every call goes to a recording, which the printer gets
// as vectors, and to a raster of the page, which works out what only a
// raster can: the area a fill up to a border covers (up to the lines drawn
// before it), and what a picture merged with the page makes of it.
class PaginaImpressa : public Superficie {
public:
    // Both surfaces have the same size, so one set of coordinates serves the two.
    PaginaImpressa(int largura, int altura) : gravacao(largura, altura), raster(largura, altura) {}
    int largura() const override { return raster.largura(); }
    int altura() const override { return raster.altura(); }
    void definirCaneta(const Caneta& c) override { gravacao.definirCaneta(c), raster.definirCaneta(c); }
    void linha(int x1, int y1, int x2, int y2) override { gravacao.linha(x1, y1, x2, y2), raster.linha(x1, y1, x2, y2); }
    void poligono(const std::vector<std::pair<int, int>>& pontos, int32_t cor) override {
        gravacao.poligono(pontos, cor), raster.poligono(pontos, cor);
    }
    void preencherForma(int e, int t, int d, int b, bool elipse, int32_t cor) override {
        gravacao.preencherForma(e, t, d, b, elipse, cor), raster.preencherForma(e, t, d, b, elipse, cor);
    }
    void preencherAteBorda(int x, int y, int32_t cor, int32_t borda) override {
        gravacao.preencherAteBorda(x, y, cor, borda);
        // The key is the index of the primitive just recorded (the fourth has key 3), so the
        // recording must come first. The raster must already hold the earlier lines, since they
        // bound the area returned.
        pinturas.preenchimentos[gravacao.primitivas().size() - 1] =
            AcessoSuperficie::preencherAteBorda(raster, x, y, cor, borda);
    }
    void texto(int x, int y, double angulo, int altura, const std::string& fonte, const std::string& t) override {
        gravacao.texto(x, y, angulo, altura, fonte, t), raster.texto(x, y, angulo, altura, fonte, t);
    }
    void textoFormatado(int x, int y, double angulo, const EstiloTexto& estilo, const std::string& t) override {
        gravacao.textoFormatado(x, y, angulo, estilo, t), raster.textoFormatado(x, y, angulo, estilo, t);
    }
    void recortar(int e, int t, int d, int b, bool elipse) override {
        gravacao.recortar(e, t, d, b, elipse), raster.recortar(e, t, d, b, elipse);
    }
    void semRecorte() override { gravacao.semRecorte(), raster.semRecorte(); }
    void imagem(int x, int y, int l, int a, const std::vector<int32_t>& pixels) override {
        gravacao.imagem(x, y, l, a, pixels), raster.imagem(x, y, l, a, pixels);
    }
    void esticarImagem(int x, int y, int l, int a, const Bitmap& bitmap, int xo, int yo, int lo, int ao,
                       OperacaoImagem operacao) override {
        gravacao.esticarImagem(x, y, l, a, bitmap, xo, yo, lo, ao, operacao);
        raster.esticarImagem(x, y, l, a, bitmap, xo, yo, lo, ao, operacao);
        // This comes after the raster call because a merged picture is read back from the raster,
        // and after the recording call because the index is that of its last primitive.
        pinturas.figuras[gravacao.primitivas().size() - 1] = figura(x, y, l, a, bitmap, xo, yo, lo, ao, operacao);
    }
    void definirAutoRedraw(bool ligado) override { gravacao.definirAutoRedraw(ligado), raster.definirAutoRedraw(ligado); }
    bool autoRedraw() const override { return raster.autoRedraw(); }
    void atualizar() override { gravacao.atualizar(), raster.atualizar(); }
    void atualizarRetangulo(int e, int t, int l, int a) override {
        gravacao.atualizarRetangulo(e, t, l, a), raster.atualizarRetangulo(e, t, l, a);
    }

    SuperficieGravacao gravacao;
    SuperficieRaster raster;
    // What the raster worked out, keyed by position in gravacao.primitivas(); the replay receives
    // both together.
    PinturasRaster pinturas;

private:
    // A stretched picture as it lies on the page. Copied, it keeps its own
    // pixels (the part of the source rectangle inside the bitmap) over the
    // part of the target that part covers; merged with the page, it is what
    // the raster made of the page under it.
    PinturasRaster::Figura figura(int x, int y, int l, int a, const Bitmap& bitmap, int xo, int yo, int lo, int ao,
                                  OperacaoImagem operacao) const {
        // Sizes of zero or less give an empty figure, which also keeps the divisions by lo and ao
        // below valid.
        if (l <= 0 || a <= 0 || lo <= 0 || ao <= 0) return {};
        if (operacao != OperacaoImagem::copiar) {
            // Cut to the page, so that only pixels the raster really has are read.
            const QRect alvo = QRect(x, y, l, a) & QRect(0, 0, raster.largura(), raster.altura());
            return {AcessoSuperficie::trechoDesenhado(raster, alvo), QRectF(alvo)};
        }
        // A bitmap with fewer pixels than its size promises would be read past its end by the row
        // copy below.
        if (bitmap.pixels.size() < static_cast<size_t>(bitmap.largura) * static_cast<size_t>(bitmap.altura)) return {};
        const QRect origem = QRect(xo, yo, lo, ao) & QRect(0, 0, bitmap.largura, bitmap.altura);
        if (origem.isEmpty()) return {};
        QImage imagem(origem.width(), origem.height(), QImage::Format_RGB32);
        for (int linha = 0; linha < origem.height(); ++linha) {
            auto* destino = reinterpret_cast<QRgb*>(imagem.scanLine(linha));
            const int32_t* fonte = bitmap.pixels.data() +
                                   static_cast<size_t>(origem.top() + linha) * static_cast<size_t>(bitmap.largura) +
                                   static_cast<size_t>(origem.left());
            for (int coluna = 0; coluna < origem.width(); ++coluna) {
                const int32_t p = fonte[coluna];
                // The source keeps red in the lowest byte while QRgb keeps it above green and
                // blue, so the bytes are reordered: 0x0000FF is pure red.
                destino[coluna] = qRgb(p & 0xFF, (p >> 8) & 0xFF, (p >> 16) & 0xFF);
            }
        }
        // Target pixels per source pixel, each way.
        const double kx = static_cast<double>(l) / lo, ky = static_cast<double>(a) / ao;
        // The target shrinks with the clipped source. With xo -2, lo 10, l 20 and a bitmap 6 wide,
        // kx is 2 and columns 0 to 5 remain, so the picture starts at x + 4 and is 12 wide.
        const QRectF alvo(x + (origem.left() - xo) * kx, y + (origem.top() - yo) * ky, origem.width() * kx,
                          origem.height() * ky);
        return {imagem, alvo};
    }
};

class ImpressoraDesenhoQt : public ImpressoraDesenho {
public:
    ImpressoraDesenhoQt(std::unique_ptr<QPrinter> printer, const std::string& documento, double pixelsPorMm)
        : printer_(std::move(printer)) {
        printer_->setDocName(QString::fromStdString(documento));
        // The page is measured once, in millimetres: 200 mm at 8 pixels per mm make 1600 pixels.
        // The minimum of one pixel below keeps pintarPagina from dividing by zero.
        const QRectF mm = printer_->pageRect(QPrinter::Millimeter);
        largura_ = mm.width();
        altura_ = mm.height();
        // The page's pixels (the recording's and its raster's) have a fixed
        // density, which keeps memory bounded whatever the printer's own
        // resolution; the recording is scaled onto the page as vectors.
        pagina_ = std::make_unique<PaginaImpressa>(std::max(1, static_cast<int>(largura_ * pixelsPorMm)),
                                                   std::max(1, static_cast<int>(altura_ * pixelsPorMm)));
    }
    double larguraMm() const override { return largura_; }
    double alturaMm() const override { return altura_; }
    // The reference is good only until novaPagina, which replaces the page object; fetch it again
    // afterwards.
    Superficie& pagina() override { return *pagina_; }
    void novaPagina() override {
        // The page goes to the printer at once, so that a document of many
        // pages holds one page's recording and raster at a time.
        if (pintarPagina() && !printer_->newPage()) falhou_ = true;
        // The new page has the old one's pixel size and is made even after a failure, so the
        // caller can go on drawing.
        pagina_ = std::make_unique<PaginaImpressa>(pagina_->largura(), pagina_->altura());
    }
    // The last page is painted here, even when nothing was drawn on it. On failure erro() names
    // the destination.
    bool terminar() override {
        const bool pintada = pintarPagina();
        if (pintor_.isActive()) pintor_.end();
        if (!pintada || falhou_ || printer_->printerState() == QPrinter::Error) {
            erro_ = destino();
            return false;
        }
        return true;
    }
    std::string erro() const override { return erro_; }

private:
    // Where the page was going: the file, or the printer's name.
    std::string destino() const {
        return (printer_->outputFileName().isEmpty() ? printer_->printerName() : printer_->outputFileName()).toStdString();
    }

    // The page drawn so far onto the printer's current sheet; the document
    // starts with the first page. False when the printer cannot be opened.
    bool pintarPagina() {
        if (falhou_) return false;
        if (!pintor_.isActive() && !pintor_.begin(printer_.get())) {
            falhou_ = true;
            return false;
        }
        pagina_->atualizar();
        // The painter's origin already lies at the corner of the page rectangle, so only the
        // rectangle's size is used.
        const QRectF alvo(QPointF(0, 0), printer_->pageRect(QPrinter::DevicePixel).size());
        pintor_.save();
        // From page pixels to device pixels: 1600 recorded pixels on a sheet 4800 wide are scaled
        // by 3.
        pintor_.scale(alvo.width() / pagina_->largura(), alvo.height() / pagina_->altura());
        const bool vetores = pintarGravacao(pintor_, pagina_->gravacao.primitivas(), &pagina_->pinturas);
        // The scale must be undone before the raster is drawn, because `alvo` is already in device
        // pixels.
        pintor_.restore();
        // When the recording cannot be replayed as vectors, the raster of the whole page is
        // stretched over the sheet.
        if (!vetores) pintor_.drawImage(alvo, AcessoSuperficie::imagemMostrada(pagina_->raster));
        return true;
    }

    std::unique_ptr<QPrinter> printer_;
    double largura_ = 0, altura_ = 0;
    std::unique_ptr<PaginaImpressa> pagina_;
    // Declared after printer_, so it is destroyed first and ends any open painting on a living
    // device.
    QPainter pintor_;
    bool falhou_ = false;
    std::string erro_;
};

}  // namespace

// Takes ownership of `configurada`; the page is drawn at 8 pixels per millimetre.
std::unique_ptr<ImpressoraDesenho> criarImpressoraDesenhoQt(QPrinter* configurada, const std::string& documento) {
    return std::make_unique<ImpressoraDesenhoQt>(std::unique_ptr<QPrinter>(configurada), documento, 8);
}

std::unique_ptr<ImpressoraDesenho> criarImpressoraDesenhoQt(const std::string& documento,
                                                            const std::string& arquivoPdf, double pixelsPorMm) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!arquivoPdf.empty()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(QString::fromStdString(arquivoPdf));
    }
    return std::make_unique<ImpressoraDesenhoQt>(std::move(printer), documento, pixelsPorMm);
}

// One object for the whole process, handed out by reference so that callers can change it.
PaginaConfigurada& paginaConfigurada() {
    static PaginaConfigurada pagina;
    return pagina;
}

void esquecerImpressoraConfigurada() { paginaConfigurada() = PaginaConfigurada{}; }

// The first source that applies wins: the configured page, then the fixed size while a script
// runs, then the system's default printer. A scripted run therefore does not depend on the
// printers of the machine.
void paginaImpressoraPadrao(double& largura, double& altura, bool& paisagem) {
    paisagem = false;
    if (const PaginaConfigurada& c = paginaConfigurada(); c.definida) {
        largura = c.largura;
        altura = c.altura;
        paisagem = c.paisagem;
        return;
    }
    if (roteiro::ativo()) {
        largura = ImpressoraDesenhoGravadora::larguraPadrao;
        altura = ImpressoraDesenhoGravadora::alturaPadrao;
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    const QRectF mm = printer.pageRect(QPrinter::Millimeter);
    largura = mm.width();
    altura = mm.height();
    paisagem = printer.pageLayout().orientation() == QPageLayout::Landscape;
}

// The pixel size is truncated: 100.3 mm at 4 pixels per mm give 401 pixels, not 401.2.
ImpressoraDesenhoGravadora::ImpressoraDesenhoGravadora(const std::string& documento, double larguraMm,
                                                       double alturaMm, double pixelsPorMm)
    : documento_(documento),
      largura_(larguraMm),
      altura_(alturaMm),
      pagina_(static_cast<int>(larguraMm * pixelsPorMm), static_cast<int>(alturaMm * pixelsPorMm)) {}

void ImpressoraDesenhoGravadora::novaPagina() {
    // The finished page must be stored before limpar empties the recording.
    anteriores_.push_back(pagina_.primitivas());
    pagina_.limpar();
}

bool ImpressoraDesenhoGravadora::terminar() {
    // The current page is appended to a copy of the earlier ones, so there is at least one page
    // and front() is valid. Two calls of novaPagina give three pages.
    std::vector<std::vector<SuperficieGravacao::Primitiva>> paginas = anteriores_;
    paginas.push_back(pagina_.primitivas());
    documentosImpressos().push_back(
        {documento_, largura_, altura_, pagina_.largura(), pagina_.altura(), paginas.front(), paginas});
    return true;
}

// The list lasts as long as the process and grows with each finished document until a caller
// clears it.
std::vector<DocumentoImpresso>& documentosImpressos() {
    static std::vector<DocumentoImpresso> documentos;
    return documentos;
}

double ImpressoraGravadora::larguraTexto(const std::string& texto) {
    double caracteres = 0;
    // UTF-8 continuation bytes (binary 10xxxxxx) are skipped, so characters are counted, not
    // bytes: "ação" has 6 bytes but counts 4, and at a width of 2 measures 8.
    for (const char c : texto)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++caracteres;
    return caracteres * caractere_;
}

}  // namespace plataforma

// The printer document on Qt PrintSupport (a printer or a PDF file), and the
// recording printer of the tests.
#include "platform/widgets/impressora.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/roteiro.h"
#include "platform/widgets/superficie_interna.h"

namespace plataforma {

namespace {

class ImpressoraQt : public Impressora {
public:
    ImpressoraQt(std::unique_ptr<QPrinter> printer, const std::string& documento) : printer_(std::move(printer)) {
        printer_->setDocName(QString::fromStdString(documento));
    }
    ~ImpressoraQt() override {
        if (pintor_.isActive()) pintor_.end();
    }

    double larguraTexto(const std::string& texto) override {
        return comecar() ? QFontMetricsF(pintor_.font(), printer_.get()).horizontalAdvance(QString::fromStdString(texto)) : 0;
    }
    double alturaTexto(const std::string&) override {
        return comecar() ? QFontMetricsF(pintor_.font(), printer_.get()).height() : 0;
    }
    double larguraPagina() override { return printer_->pageRect(QPrinter::DevicePixel).width(); }
    double alturaPagina() override { return printer_->pageRect(QPrinter::DevicePixel).height(); }
    void imprimirTexto(double x, double y, const std::string& texto) override {
        if (!comecar()) return;
        // The position is the top of the text, as the rows are counted.
        const double topo = QFontMetricsF(pintor_.font(), printer_.get()).ascent();
        pintor_.drawText(QPointF(x, y + topo), QString::fromStdString(texto));
    }
    void novaPagina() override {
        if (comecar()) falhou_ = !printer_->newPage() || falhou_;
    }
    bool terminar() override {
        if (!comecar()) return false;
        pintor_.end();
        return !falhou_ && printer_->printerState() != QPrinter::Error;
    }

private:
    // The document starts with the first measure or text.
    bool comecar() {
        if (pintor_.isActive()) return true;
        if (falhou_) return false;
        if (!pintor_.begin(printer_.get())) {
            falhou_ = true;
            return false;
        }
        return true;
    }

    std::unique_ptr<QPrinter> printer_;
    QPainter pintor_;
    bool falhou_ = false;
};

}  // namespace

std::unique_ptr<Impressora> criarImpressoraQt(QPrinter* configurada, const std::string& documento) {
    return std::make_unique<ImpressoraQt>(std::unique_ptr<QPrinter>(configurada), documento);
}

std::unique_ptr<Impressora> criarImpressoraQt(const std::string& documento, const std::string& arquivoPdf) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!arquivoPdf.empty()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(QString::fromStdString(arquivoPdf));
    }
    return std::make_unique<ImpressoraQt>(std::move(printer), documento);
}

namespace {

class ImpressoraDesenhoQt : public ImpressoraDesenho {
public:
    ImpressoraDesenhoQt(std::unique_ptr<QPrinter> printer, const std::string& documento, double pixelsPorMm)
        : printer_(std::move(printer)) {
        printer_->setDocName(QString::fromStdString(documento));
        const QRectF mm = printer_->pageRect(QPrinter::Millimeter);
        largura_ = mm.width();
        altura_ = mm.height();
        // The page's pixels (the recording's and its raster's) have a fixed
        // density, which keeps memory bounded whatever the printer's own
        // resolution; the recording is scaled onto the page as vectors, and
        // its circles and arcs go to the printer as curves.
        pagina_ = std::make_unique<PaginaVetorial>(std::max(1, static_cast<int>(largura_ * pixelsPorMm)),
                                                   std::max(1, static_cast<int>(altura_ * pixelsPorMm)), true);
    }
    double larguraMm() const override { return largura_; }
    double alturaMm() const override { return altura_; }
    Superficie& pagina() override { return *pagina_; }
    void novaPagina() override {
        // The page goes to the printer at once, so that a document of many
        // pages holds one page's recording and raster at a time.
        if (pintarPagina() && !printer_->newPage()) falhou_ = true;
        pagina_ = std::make_unique<PaginaVetorial>(pagina_->largura(), pagina_->altura(), true);
    }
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
        pagina_->pintar(pintor_, QRectF(QPointF(0, 0), printer_->pageRect(QPrinter::DevicePixel).size()));
        return true;
    }

    std::unique_ptr<QPrinter> printer_;
    double largura_ = 0, altura_ = 0;
    std::unique_ptr<PaginaVetorial> pagina_;
    QPainter pintor_;
    bool falhou_ = false;
    std::string erro_;
};

}  // namespace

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

PaginaConfigurada& paginaConfigurada() {
    static PaginaConfigurada pagina;
    return pagina;
}

void esquecerImpressoraConfigurada() { paginaConfigurada() = PaginaConfigurada{}; }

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

ImpressoraDesenhoGravadora::ImpressoraDesenhoGravadora(const std::string& documento, double larguraMm,
                                                       double alturaMm, double pixelsPorMm)
    : documento_(documento),
      largura_(larguraMm),
      altura_(alturaMm),
      pagina_(static_cast<int>(larguraMm * pixelsPorMm), static_cast<int>(alturaMm * pixelsPorMm)) {
    // As the printer's page, it keeps circles and arcs as curves.
    pagina_.tomarArcos(true);
}

void ImpressoraDesenhoGravadora::novaPagina() {
    anteriores_.push_back(pagina_.primitivas());
    pagina_.limpar();
}

bool ImpressoraDesenhoGravadora::terminar() {
    std::vector<std::vector<SuperficieGravacao::Primitiva>> paginas = anteriores_;
    paginas.push_back(pagina_.primitivas());
    documentosImpressos().push_back(
        {documento_, largura_, altura_, pagina_.largura(), pagina_.altura(), paginas.front(), paginas});
    return true;
}

std::vector<DocumentoImpresso>& documentosImpressos() {
    static std::vector<DocumentoImpresso> documentos;
    return documentos;
}

double ImpressoraGravadora::larguraTexto(const std::string& texto) {
    double caracteres = 0;
    for (const char c : texto)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++caracteres;
    return caracteres * caractere_;
}

}  // namespace plataforma

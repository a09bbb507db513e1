// The printer document on Qt PrintSupport (a printer or a PDF file), and the
// recording printer of the tests.
#include "platform/impressora.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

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

double ImpressoraGravadora::larguraTexto(const std::string& texto) {
    double caracteres = 0;
    for (const char c : texto)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++caracteres;
    return caracteres * caractere_;
}

}  // namespace plataforma

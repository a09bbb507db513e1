// A printer document: text measured and placed on pages in the printer's
// own units (its current font), page after page. The Qt back-end prints
// through Qt PrintSupport; the recording back-end lists the calls for tests.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/widgets/superficie.h"

namespace plataforma {

class Impressora {
public:
    virtual ~Impressora() = default;
    virtual double larguraTexto(const std::string& texto) = 0;
    virtual double alturaTexto(const std::string& texto) = 0;
    // The printable area of a page.
    virtual double larguraPagina() = 0;
    virtual double alturaPagina() = 0;
    virtual void imprimirTexto(double x, double y, const std::string& texto) = 0;
    virtual void novaPagina() = 0;
    // Ends the document (sends it); false when the printer failed.
    virtual bool terminar() = 0;
};

// The system's printer, or a PDF file when `arquivoPdf` is not empty. The
// document is named `documento` in the print queue.
std::unique_ptr<Impressora> criarImpressoraQt(const std::string& documento, const std::string& arquivoPdf);

// Records every text with its page and position; every character is
// `larguraCaractere` wide and a text `alturaLinha` high.
class ImpressoraGravadora : public Impressora {
public:
    struct Texto {
        int pagina = 1;
        double x = 0, y = 0;
        std::string texto;
    };
    ImpressoraGravadora(double largura, double altura, double larguraCaractere, double alturaLinha)
        : largura_(largura), altura_(altura), caractere_(larguraCaractere), linha_(alturaLinha) {}

    double larguraTexto(const std::string& texto) override;
    double alturaTexto(const std::string&) override { return linha_; }
    double larguraPagina() override { return largura_; }
    double alturaPagina() override { return altura_; }
    void imprimirTexto(double x, double y, const std::string& texto) override {
        textos.push_back({paginas, x, y, texto});
    }
    void novaPagina() override { ++paginas; }
    bool terminar() override {
        terminado = true;
        return true;
    }

    std::vector<Texto> textos;
    int paginas = 1;
    bool terminado = false;

private:
    double largura_, altura_, caractere_, linha_;
};

// A printer document of one drawn page: the page is a drawing surface in
// the printer's pixels covering its printable area, sent by `terminar`.
class ImpressoraDesenho {
public:
    virtual ~ImpressoraDesenho() = default;
    // The printable area of the page, millimetres.
    virtual double larguraMm() const = 0;
    virtual double alturaMm() const = 0;
    virtual Superficie& pagina() = 0;
    // Ends the page drawn so far and starts a blank one on a new sheet of
    // paper, drawn through `pagina` again.
    virtual void novaPagina() = 0;
    // Sends the pages; false when the printer failed, with `erro` naming the
    // printer or file that failed.
    virtual bool terminar() = 0;
    virtual std::string erro() const { return ""; }
};

// The system's printer, or a PDF file when `arquivoPdf` is not empty; the
// page is drawn at `pixelsPorMm`.
std::unique_ptr<ImpressoraDesenho> criarImpressoraDesenhoQt(const std::string& documento,
                                                            const std::string& arquivoPdf, double pixelsPorMm = 8);

// The printable area of the default printer's page in millimetres, and
// whether its default orientation is landscape (under the test script, the
// recording printer's page, portrait).
void paginaImpressoraPadrao(double& largura, double& altura, bool& paisagem);

// The page set up by the printer set-up dialog for the next prints of this
// run (its printable area in millimetres and orientation); while one is set
// up, it stands for the default printer's page. `esquecer...` goes back to
// the default printer.
struct PaginaConfigurada {
    bool definida = false;
    double largura = 0, altura = 0;
    bool paisagem = false;
};
PaginaConfigurada& paginaConfigurada();
void esquecerImpressoraConfigurada();

// The recording printer of drawings: the page records every call; a finished
// document is kept in `documentosImpressos` for the tests to read.
class ImpressoraDesenhoGravadora : public ImpressoraDesenho {
public:
    static constexpr double larguraPadrao = 200, alturaPadrao = 287, pixelsPadrao = 4;
    ImpressoraDesenhoGravadora(const std::string& documento, double larguraMm = larguraPadrao,
                               double alturaMm = alturaPadrao, double pixelsPorMm = pixelsPadrao);
    double larguraMm() const override { return largura_; }
    double alturaMm() const override { return altura_; }
    Superficie& pagina() override { return pagina_; }
    void novaPagina() override;
    bool terminar() override;

private:
    std::string documento_;
    double largura_, altura_;
    SuperficieGravacao pagina_;
    std::vector<std::vector<SuperficieGravacao::Primitiva>> anteriores_;
};

struct DocumentoImpresso {
    std::string documento;
    double larguraMm = 0, alturaMm = 0;
    int larguraPixels = 0, alturaPixels = 0;
    std::vector<SuperficieGravacao::Primitiva> primitivas;  // the first page's
    std::vector<std::vector<SuperficieGravacao::Primitiva>> paginas;  // every page, in order
};
std::vector<DocumentoImpresso>& documentosImpressos();

}  // namespace plataforma

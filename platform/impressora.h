// A printer document: text measured and placed on pages in the printer's
// own units (its current font), page after page. The Qt back-end prints
// through Qt PrintSupport; the recording back-end lists the calls for tests.
#pragma once
#include <memory>
#include <string>
#include <vector>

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

}  // namespace plataforma

// The common dialogs on Qt (QInputDialog, QColorDialog, QFontDialog,
// QPrintDialog), or on the test script when it is active.
#include "platform/widgets/dialogos_comuns.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QFontDialog>
#include <QInputDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "platform/arquivos.h"
#include "platform/widgets/caixas.h"
#include "platform/widgets/impressora.h"
#include "platform/roteiro.h"

namespace plataforma {

// Asks the user for a text, colour, font, file or printer, through a Qt dialog or, while the test
// script is active, through a script step that records the request and carries the answer. A
// refused or unreadable answer gives false or null and leaves the caller's value untouched. The
// printing functions share state: configurarImpressora stores the page in paginaConfigurada and,
// outside the script, the QPrinter too, and later drawing jobs start from them. Printers are
// handed on by release, so the function that receives one takes over its ownership.
std::unique_ptr<Impressora> criarImpressoraQt(QPrinter* configurada, const std::string& documento);

// `padrao` only prefills the Qt dialog: a script step that answers OK with no text gives an empty
// `resposta`, not the default.
bool mostrarEntrada(const std::string& pergunta, const std::string& titulo, const std::string& padrao,
                    std::string& resposta) {
    if (roteiro::ativo()) {
        const roteiro::Passo passo = roteiro::consumir("entrada", {"entrada", titulo, pergunta, 0, 0});
        if (passo.resposta != respostaOk) return false;
        resposta = passo.texto;
        return true;
    }
    bool aceito = false;
    const QString texto = QInputDialog::getText(nullptr, QString::fromStdString(titulo), QString::fromStdString(pergunta),
                                                QLineEdit::Normal, QString::fromStdString(padrao), &aceito);
    // An empty text may be a real answer, so the flag, not the text, tells OK from cancel.
    if (aceito) resposta = texto.toStdString();
    return aceito;
}

// `cor` holds red in the lowest byte, then green, then blue: 255 is pure red and 16711680 pure
// blue. The script gives the same number in decimal.
bool escolherCor(uint32_t& cor) {
    if (roteiro::ativo()) {
        const roteiro::Passo passo = roteiro::consumir("cor", {"cor", "", std::to_string(cor), 0, 0});
        if (passo.resposta != respostaOk) return false;
        char* fim = nullptr;
        const unsigned long valor = std::strtoul(passo.texto.c_str(), &fim, 10);
        // An empty text needs its own test, since strtoul then stops at the terminator just as
        // after a full number. The limit also refuses "-1", which strtoul wraps to a huge value.
        if (passo.texto.empty() || *fim != '\0' || valor > 0xFFFFFFUL) return false;
        cor = static_cast<uint32_t>(valor);
        return true;
    }
    const QColor inicial(cor & 0xFF, (cor >> 8) & 0xFF, (cor >> 16) & 0xFF);
    const QColor escolhida = QColorDialog::getColor(inicial);
    // Cancelling the dialog returns an invalid colour.
    if (!escolhida.isValid()) return false;
    // Red 255, green 128, blue 0 give 255 + 128 * 256 = 33023.
    cor = static_cast<uint32_t>(escolhida.red()) | (static_cast<uint32_t>(escolhida.green()) << 8) |
          (static_cast<uint32_t>(escolhida.blue()) << 16);
    return true;
}

// Writes the form that lerTextoDaFonte reads: a bold 12 point Serif is "Serif;12;1;0". A name
// containing ';' would not read back, as it splits into more than four parts.
std::string textoDaFonte(const Fonte& fonte) {
    std::ostringstream s;
    s << fonte.nome << ';' << fonte.tamanho << ';' << (fonte.negrito ? 1 : 0) << ';' << (fonte.italico ? 1 : 0);
    return s.str();
}

// `fonte` is written only after all four parts pass, so a refused text changes nothing.
bool lerTextoDaFonte(const std::string& texto, Fonte& fonte) {
    std::vector<std::string> partes;
    std::string parte;
    std::istringstream s(texto);
    while (std::getline(s, parte, ';')) partes.push_back(parte);
    // getline yields no part after a final ';', so "Serif;12;1;" has three parts and is refused,
    // while "Serif;12;1;0;" still has four.
    if (partes.size() != 4 || partes[0].empty()) return false;
    char* fim = nullptr;
    const double tamanho = std::strtod(partes[1].c_str(), &fim);
    // Written as a negated range so that "nan", which strtod accepts and which fails both
    // comparisons, is refused too.
    if (partes[1].empty() || *fim != '\0' || !(tamanho >= 1 && tamanho <= 1638)) return false;
    for (size_t i = 2; i < 4; ++i)
        if (partes[i] != "0" && partes[i] != "1") return false;
    fonte = {partes[0], tamanho, partes[2] == "1", partes[3] == "1"};
    return true;
}

bool escolherFonte(Fonte& fonte) {
    if (roteiro::ativo()) {
        const roteiro::Passo passo = roteiro::consumir("fonte", {"fonte", "", textoDaFonte(fonte), 0, 0});
        // The step's text is parsed only after OK; an OK with a malformed text counts as a
        // refusal.
        return passo.resposta == respostaOk && lerTextoDaFonte(passo.texto, fonte);
    }
    QFont inicial(QString::fromStdString(fonte.nome));
    // Qt requires a size above zero here, so the caller must pass a font with a real size.
    inicial.setPointSizeF(fonte.tamanho);
    inicial.setBold(fonte.negrito);
    inicial.setItalic(fonte.italico);
    bool aceito = false;
    const QFont escolhida = QFontDialog::getFont(&aceito, inicial);
    if (!aceito) return false;
    fonte = {escolhida.family().toStdString(), escolhida.pointSizeF(), escolhida.bold(), escolhida.italic()};
    return true;
}

// `pasta` is where the dialog starts. The answer replaces `nome` as Qt gives it, without going
// through caminhoNativo.
bool escolherArquivoComum(bool salvar, const std::string& pasta, std::string& nome) {
    if (roteiro::ativo()) {
        const roteiro::Passo passo =
            roteiro::consumir("arquivoComum", {"arquivoComum", salvar ? "save" : "open", pasta, 0, 0});
        if (passo.resposta != respostaOk || passo.texto.empty()) return false;
        nome = passo.texto;
        return true;
    }
    const QString inicio = QString::fromStdString(caminhoNativo(pasta));
    const QString escolhido = salvar ? QFileDialog::getSaveFileName(nullptr, QString(), inicio)
                                     : QFileDialog::getOpenFileName(nullptr, QString(), inicio);
    if (escolhido.isEmpty()) return false;
    nome = escolhido.toStdString();
    return true;
}

// `nome` goes in as the suggested file and comes out as the chosen one. `extensao` is written
// without its dot, because the filter adds "*." before it.
bool escolherArquivoDoTipo(bool salvar, const std::string& titulo, const std::string& pasta,
                           const std::string& extensao, std::string& nome) {
    if (roteiro::ativo()) {
        const std::string modo = salvar ? "save" : "open";
        const roteiro::Passo passo =
            roteiro::consumir("arquivoTipo", {"arquivoTipo", titulo, nome.empty() ? modo : modo + " " + nome, 0, 0});
        // A step that answers OK without a text accepts the suggestion; with no suggestion either,
        // the choice fails.
        const std::string escolhido = passo.texto.empty() ? nome : passo.texto;
        if (passo.resposta != respostaOk || escolhido.empty()) return false;
        nome = escolhido;
        return true;
    }
    QFileDialog dialogo(nullptr, QString::fromStdString(titulo), QString::fromStdString(caminhoNativo(pasta)),
                        QString::fromStdString("*." + extensao));
    dialogo.setAcceptMode(salvar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving may name a file that does not exist yet; opening may not.
    dialogo.setFileMode(salvar ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Completes a name typed without an extension: "notes" with "txt" becomes "notes.txt".
    dialogo.setDefaultSuffix(QString::fromStdString(extensao));
    if (!nome.empty()) dialogo.selectFile(QString::fromStdString(caminhoNativo(nome)));
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return false;
    const QString escolhido = dialogo.selectedFiles().front();
    if (escolhido.isEmpty()) return false;
    nome = escolhido.toStdString();
    return true;
}

// Starts from a fresh QPrinter, so the page set up in configurarImpressora does not apply here,
// unlike in escolherImpressoraDesenho.
std::unique_ptr<Impressora> escolherImpressora(const std::string& documento) {
    if (roteiro::ativo()) {
        const roteiro::Passo passo = roteiro::consumir("impressora", {"impressora", documento, "", 0, 0});
        if (passo.resposta != respostaOk) return nullptr;
        return criarImpressoraQt(documento, passo.texto);
    }
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialogo(printer.get());
    if (dialogo.exec() != QDialog::Accepted) return nullptr;
    return criarImpressoraQt(printer.release(), documento);
}

std::unique_ptr<ImpressoraDesenho> criarImpressoraDesenhoQt(QPrinter* configurada, const std::string& documento);

namespace {

// The printer chosen by the set-up dialog, kept for the run.
std::unique_ptr<QPrinter>& impressoraConfigurada() {
    // Null until a set-up dialog is accepted; a set-up answered by the script does not fill it.
    static std::unique_ptr<QPrinter> printer;
    return printer;
}

// A printer for one job, starting from the one set up when there is one.
std::unique_ptr<QPrinter> novaImpressora() {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // Both tests are needed: the script can define a page while no QPrinter is stored. Only the
    // printer's name and page layout are carried over; other choices made in the set-up dialog,
    // such as the number of copies, are not.
    if (const auto& base = impressoraConfigurada(); base && paginaConfigurada().definida) {
        printer->setPrinterName(base->printerName());
        printer->setPageLayout(base->pageLayout());
    }
    return printer;
}

}  // namespace

namespace {

// Stands in for the system's printers while the script is active. The default counts only if
// `nomes` contains it: with the list {"A"} and the default "B" there is no default printer.
struct ImpressorasDeTeste {
    std::vector<std::string> nomes;
    std::string padrao;
};
ImpressorasDeTeste& impressorasDeTeste() {
    static ImpressorasDeTeste lista;
    return lista;
}

}  // namespace

void definirImpressorasDeTeste(const std::vector<std::string>& nomes, const std::string& padrao) {
    impressorasDeTeste() = {nomes, padrao};
}

// Opens no dialog and uses up no script step. The printer set up comes first, then the default
// one; with neither it returns null.
std::unique_ptr<ImpressoraDesenho> impressoraDesenhoPadrao(const std::string& documento) {
    const bool configurada = paginaConfigurada().definida;
    if (roteiro::ativo()) {
        const ImpressorasDeTeste& lista = impressorasDeTeste();
        const bool existe = std::find(lista.nomes.begin(), lista.nomes.end(), lista.padrao) != lista.nomes.end();
        // The empty default is tested apart, since an empty name could itself be in the list. A
        // configured page makes the list irrelevant.
        if (!configurada && (lista.padrao.empty() || !existe)) return nullptr;
        const PaginaConfigurada& c = paginaConfigurada();
        if (configurada) return std::make_unique<ImpressoraDesenhoGravadora>(documento, c.largura, c.altura);
        return std::make_unique<ImpressoraDesenhoGravadora>(documento);
    }
    auto printer = novaImpressora();
    // A page defined by the script without a stored QPrinter also ends here, on the system's
    // default printer.
    if (!(configurada && impressoraConfigurada())) {
        const QPrinterInfo padrao = QPrinterInfo::defaultPrinter();
        if (padrao.isNull() || padrao.printerName().isEmpty()) return nullptr;
        printer->setPrinterName(padrao.printerName());
    }
    return criarImpressoraDesenhoQt(printer.release(), documento);
}

// The choice dialog, or its "impressora" step, comes up only when there is no printer to use, so a
// script needs that step only then.
std::unique_ptr<ImpressoraDesenho> impressoraDesenhoParaImprimir(const std::string& documento) {
    if (auto impressora = impressoraDesenhoPadrao(documento)) return impressora;
    return escolherImpressoraDesenho(documento);
}

// Both branches store the page first, and the outputs are then copied from that shared state. A
// cancel leaves the earlier set-up in force.
bool configurarImpressora(double& largura, double& altura, bool& paisagem) {
    if (roteiro::ativo()) {
        const roteiro::Passo passo = roteiro::consumir("configurarImpressora", {"configurarImpressora", "", "", 0, 0});
        if (passo.resposta != respostaOk) return false;
        std::istringstream partes(passo.texto);
        std::string l, a, p;
        std::getline(partes, l, ';');
        std::getline(partes, a, ';');
        std::getline(partes, p, ';');
        const double w = std::atof(l.c_str()), h = std::atof(a.c_str());
        // atof gives 0 for a missing or non-numeric part, so this refuses incomplete answers.
        // "210;297;0" gives 210 by 297, not landscape; the third part is not checked against the
        // sizes.
        if (!(w > 0) || !(h > 0)) return false;
        paginaConfigurada() = {true, w, h, p == "1"};
    } else {
        // Starting from the last set-up lets the dialog open on the earlier choices.
        auto printer = novaImpressora();
        QPrintDialog dialogo(printer.get());
        if (dialogo.exec() != QDialog::Accepted) return false;
        // The printable area inside the margins, in millimetres, not the sheet's size.
        const QRectF mm = printer->pageRect(QPrinter::Millimeter);
        paginaConfigurada() = {true, mm.width(), mm.height(),
                               printer->pageLayout().orientation() == QPageLayout::Landscape};
        // Comes last because `printer` is null after the move. The QPrinter itself lives on, so
        // the dialog's pointer to it stays valid until the dialog is destroyed.
        impressoraConfigurada() = std::move(printer);
    }
    largura = paginaConfigurada().largura;
    altura = paginaConfigurada().altura;
    paisagem = paginaConfigurada().paisagem;
    return true;
}

std::unique_ptr<ImpressoraDesenho> escolherImpressoraDesenho(const std::string& documento) {
    if (roteiro::ativo()) {
        const roteiro::Passo passo = roteiro::consumir("impressora", {"impressora", documento, "", 0, 0});
        if (passo.resposta != respostaOk) return nullptr;
        // An OK without a text records the job, at the configured page size if one is defined;
        // with a text, that text goes to criarImpressoraDesenhoQt.
        if (passo.texto.empty()) {
            const PaginaConfigurada& c = paginaConfigurada();
            if (c.definida) return std::make_unique<ImpressoraDesenhoGravadora>(documento, c.largura, c.altura);
            return std::make_unique<ImpressoraDesenhoGravadora>(documento);
        }
        return criarImpressoraDesenhoQt(documento, passo.texto);
    }
    auto printer = novaImpressora();
    QPrintDialog dialogo(printer.get());
    if (dialogo.exec() != QDialog::Accepted) return nullptr;
    // The choice holds for this job alone: the stored set-up is not changed.
    return criarImpressoraDesenhoQt(printer.release(), documento);
}

}  // namespace plataforma

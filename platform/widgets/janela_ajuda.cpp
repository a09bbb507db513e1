// Qt implementation of the manual's window: a text browser over the page.
#include "platform/widgets/janela_ajuda.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/textos_plataforma.h"

namespace plataforma {

// Shows pages of the manual in one window that is built once and then reused. abrir checks the
// file, loads it into the text browser and brings the window forward. From there links are
// followed by the browser or by seguirLink, and the title is set again on each change of source.
// The query methods read the live widgets, so they need no state beyond the path kept from abrir.
struct JanelaAjuda::Dados {
    QWidget janela;
    QTextBrowser* pagina = new QTextBrowser;
    std::string arquivo;
};

JanelaAjuda::JanelaAjuda() : dados_(new Dados) {
    auto* coluna = new QVBoxLayout(&dados_->janela);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->addWidget(dados_->pagina);
    // Links inside the manual move within it; nothing leaves the program.
    dados_->pagina->setOpenLinks(true);
    dados_->pagina->setOpenExternalLinks(false);
    dados_->janela.resize(820, 640);
    QObject::connect(dados_->pagina, &QTextBrowser::sourceChanged, [this](const QUrl&) {
        dados_->janela.setWindowTitle(dados_->pagina->documentTitle());
    });
}

JanelaAjuda& JanelaAjuda::instancia() {
    // Lives as long as the program; the application object outlives no window.
    static JanelaAjuda* janela = new JanelaAjuda;
    return *janela;
}

bool JanelaAjuda::abrir(const std::string& arquivo, std::string& motivo) {
    const QFileInfo info(QString::fromStdString(arquivo));
    // Checked before anything is touched: a refused file leaves the page, title and stored path as
    // they were.
    if (!info.isFile() || !info.isReadable()) {
        motivo = textoPlataforma(TextoPlataforma::manualIlegivel, arquivo);
        return false;
    }
    Dados& d = *dados_;
    d.arquivo = arquivo;
    // The absolute path gives a full URL, against which the page's relative links resolve.
    d.pagina->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
    const QString titulo = d.pagina->documentTitle();
    // Plain text has no title of its own, so the file's name stands in.
    d.janela.setWindowTitle(titulo.isEmpty() ? info.fileName() : titulo);
    d.janela.show();
    d.janela.raise();
    d.janela.activateWindow();
    return true;
}

bool JanelaAjuda::visivel() const { return dados_->janela.isVisible(); }
void JanelaAjuda::fechar() { dados_->janela.hide(); }
std::string JanelaAjuda::titulo() const { return dados_->janela.windowTitle().toStdString(); }
std::string JanelaAjuda::texto() const { return dados_->pagina->toPlainText().toStdString(); }
std::string JanelaAjuda::arquivo() const { return dados_->arquivo; }

void JanelaAjuda::seguirLink(const std::string& link) {
    const QString alvo = QString::fromStdString(link);
    // "#road" scrolls to the anchor "road" in the current page; other links resolve against the
    // current source.
    if (alvo.startsWith('#')) dados_->pagina->scrollToAnchor(alvo.mid(1));
    else dados_->pagina->setSource(dados_->pagina->source().resolved(QUrl(alvo)));
}

std::string JanelaAjuda::textoVisivel() const {
    QTextBrowser* p = dados_->pagina;
    // Viewport coordinates, four pixels inside the top and bottom edges.
    const QTextCursor inicio = p->cursorForPosition(QPoint(4, 4));
    const QTextCursor fim = p->cursorForPosition(QPoint(4, p->viewport()->height() - 4));
    QTextCursor trecho(p->document());
    trecho.setPosition(inicio.position());
    trecho.setPosition(fim.position(), QTextCursor::KeepAnchor);
    // Qt separates selected paragraphs with U+2029 instead of a newline.
    return trecho.selectedText().replace(QChar::ParagraphSeparator, '\n').toStdString();
}

bool JanelaAjuda::gravarCaptura(const std::string& arquivo) const {
    return dados_->janela.grab().save(QString::fromStdString(arquivo), "PNG");
}

std::string pastaDoPrograma() { return QCoreApplication::applicationDirPath().toStdString(); }

}  // namespace plataforma

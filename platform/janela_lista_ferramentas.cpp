// Qt implementation of the simulations' companion window.
#include "platform/janela_lista_ferramentas.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QVBoxLayout>
#include <QWidget>
#include <map>

#include "platform/aplicacao.h"

namespace plataforma {

namespace {

class WidgetLista : public QWidget {
public:
    // The wait in mostrarModal watches this flag, not the window's visibility.
    bool aberta = false;

protected:
    // Closing only hides the window, so the same object can be shown again with its list and
    // pictures.
    void closeEvent(QCloseEvent* e) override {
        aberta = false;
        hide();
        e->accept();
    }
};

}  // namespace

struct JanelaListaFerramentas::Dados {
    WidgetLista* janela = new WidgetLista;
    QListWidget* lista = new QListWidget;
    QHBoxLayout* imagens = new QHBoxLayout;
    std::map<int, QLabel*> figuras;
    // The window has no parent and must be deleted here; the list, the layouts and the labels are
    // its descendants and go with it.
    ~Dados() { delete janela; }
};

JanelaListaFerramentas::JanelaListaFerramentas() : dados_(std::make_unique<Dados>()) {
    Dados& d = *dados_;
    d.janela->setWindowFlags(Qt::Dialog);
    d.janela->setWindowModality(Qt::ApplicationModal);
    auto* coluna = new QVBoxLayout(d.janela);
    coluna->addWidget(d.lista);
    coluna->addLayout(d.imagens);
    // This stretch stays the last item of the row and keeps the pictures to the left;
    // definirImagem relies on it being there.
    d.imagens->addStretch(1);
    d.janela->resize(260, 220);
}

JanelaListaFerramentas::~JanelaListaFerramentas() = default;

void JanelaListaFerramentas::definirTitulo(const std::string& titulo) {
    dados_->janela->setWindowTitle(QString::fromStdString(titulo));
}
std::string JanelaListaFerramentas::titulo() const { return dados_->janela->windowTitle().toStdString(); }

void JanelaListaFerramentas::definirLista(const std::vector<std::string>& linhas) {
    dados_->lista->clear();
    for (const std::string& l : linhas) dados_->lista->addItem(QString::fromStdString(l));
}
int JanelaListaFerramentas::contarLista() const { return dados_->lista->count(); }
std::string JanelaListaFerramentas::itemLista(int indice) const {
    // Qt returns null for an index outside the list, which becomes an empty string.
    const QListWidgetItem* item = dados_->lista->item(indice);
    return item ? item->text().toStdString() : std::string();
}

// Creates or replaces the picture at an index. Pixels come row by row, and a size that is not
// positive or a buffer that is too short leaves the present picture as it was.
void JanelaListaFerramentas::definirImagem(int indice, int largura, int altura, const std::vector<int32_t>& pixels) {
    if (largura <= 0 || altura <= 0 || pixels.size() < static_cast<size_t>(largura) * static_cast<size_t>(altura))
        return;
    QImage imagem(largura, altura, QImage::Format_ARGB32);
    for (int y = 0; y < altura; ++y)
        for (int x = 0; x < largura; ++x) {
            const int32_t p = pixels[static_cast<size_t>(y * largura + x)];
            // Red is in the low byte, the reverse of Qt's order: 0xFF8000 gives red 0, green 128,
            // blue 255. Negative values become transparent pixels.
            imagem.setPixel(x, y, p < 0 ? qRgba(0, 0, 0, 0) : qRgb(p & 0xFF, (p >> 8) & 0xFF, (p >> 16) & 0xFF));
        }
    // A new index creates a null entry, filled below through the reference.
    QLabel*& figura = dados_->figuras[indice];
    if (!figura) {
        figura = new QLabel;
        // Goes just before the stretch, so pictures stand in order of first arrival, not of index:
        // 5 set before 2 stays to its left.
        dados_->imagens->insertWidget(dados_->imagens->count() - 1, figura);
    }
    figura->setPixmap(QPixmap::fromImage(imagem));
}
int JanelaListaFerramentas::contarImagens() const { return static_cast<int>(dados_->figuras.size()); }

void JanelaListaFerramentas::mostrarModal() {
    WidgetLista* j = dados_->janela;
    // The program's icon, as the main window gave it to the application.
    j->setWindowIcon(QApplication::windowIcon());
    j->aberta = true;
    j->show();
    j->raise();
    j->activateWindow();
    esperarModal("lista", "Tool list: " + titulo(), [j] { return !j->aberta; });
    // Cleared again in case the wait ended without the window being closed.
    j->aberta = false;
    j->hide();
}

bool JanelaListaFerramentas::visivel() const { return dados_->janela->isVisible(); }
bool JanelaListaFerramentas::temIcone() const { return !dados_->janela->windowIcon().isNull(); }

// Runs closeEvent as a user's close does, which lets a waiting mostrarModal finish.
void JanelaListaFerramentas::simularFechar() { dados_->janela->close(); }

}  // namespace plataforma

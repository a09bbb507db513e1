// Qt implementation of the file dialog's window.
#include "platform/widgets/dialogo_arquivos.h"

#include <QCursor>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <filesystem>

#include "platform/arquivos.h"
#include "platform/widgets/dialogo_interno.h"

namespace plataforma {

namespace {

// The name box asks its owner before it takes a typed character, and hands
// Enter to its owner (the dialog's OK) instead of the dialog's default button.
class CaixaNome : public QLineEdit {
public:
    std::function<bool(const std::string&, int32_t, char)> aceita;
    std::function<void()> enter;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && enter) {
            e->accept();
            enter();
            return;
        }
        const QString t = e->text();
        if (aceita && t.size() == 1 && t[0].unicode() >= 0x20 && t[0].unicode() < 0x7f) {
            // A typed character replaces the selected text: the rule sees the
            // text as it is once the selection is gone, with the caret where
            // the character goes (a "/" typed over a selected path is the
            // first character of a new one).
            QString antes = text();
            int caret = cursorPosition();
            if (hasSelectedText()) {
                caret = selectionStart();
                antes.remove(caret, selectedText().size());
            }
            if (!aceita(antes.toStdString(), caret, static_cast<char>(t[0].unicode()))) return;
        }
        QLineEdit::keyPressEvent(e);
    }
};

// A box or list that takes Enter itself: the key does what the box or list
// is for (go to the folder named), never the dialog's OK, which would accept
// the name box as it stands.
template <class Base>
class ComEnterProprio : public Base {
public:
    std::function<void()> enter;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && enter) {
            e->accept();
            if (!e->isAutoRepeat()) enter();
            return;
        }
        Base::keyPressEvent(e);
    }
};

// A folder with its separator at the end: what the name box shows once the
// lists went to that folder and no file is chosen there yet.
std::string pastaComSeparador(const std::string& pasta) {
    if (pasta.empty() || pasta.back() == '/' || pasta.back() == '\\') return pasta;
    return pasta + separadorPasta;
}

// The folder above `pasta`; a root stays itself.
std::string pastaAcima(const std::string& pasta) {
    const size_t barra = pasta.find_last_of("\\/");
    if (barra == std::string::npos) return pasta;
    if (barra == 0) return pasta.substr(0, 1);
    std::string acima = pasta.substr(0, barra);
    if (acima.back() == ':') acima += '\\';
    return acima;
}

std::vector<std::string> subpastas(const std::string& pasta) {
    namespace fs = std::filesystem;
    std::vector<std::string> nomes;
    std::error_code ec;
    fs::directory_iterator it(caminhoNativo(pasta), ec);
    if (ec) return nomes;
    for (const auto& entrada : it) {
        std::error_code ecEntrada;
        if (entrada.is_directory(ecEntrada)) nomes.push_back(entrada.path().filename().string());
    }
    std::sort(nomes.begin(), nomes.end(), [](const std::string& a, const std::string& b) {
        return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) < 0;
    });
    return nomes;
}

// Puts the pointer on the button the first time the window becomes active
// while it lives.
class PonteiroNoEsc : public QObject {
public:
    PonteiroNoEsc(QWidget& janela, QWidget& botao) : janela_(janela), botao_(botao) { janela_.installEventFilter(this); }
    ~PonteiroNoEsc() override { janela_.removeEventFilter(this); }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (!posto_ && objeto == &janela_ && evento->type() == QEvent::WindowActivate) {
            posto_ = true;
            const QSize b = botao_.size();
            QCursor::setPos(botao_.mapToGlobal(QPoint(std::min(35, b.width() / 2), std::min(10, b.height() / 2))));
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    QWidget& janela_;
    QWidget& botao_;
    bool posto_ = false;
};

}  // namespace

struct DialogoArquivos::Dados {
    DialogoQt janela;
    ComEnterProprio<QLineEdit>* pasta = new ComEnterProprio<QLineEdit>;
    ComEnterProprio<QListWidget>* pastas = new ComEnterProprio<QListWidget>;
    QListWidget* arquivos = new QListWidget;
    QComboBox* filtros = new QComboBox;
    CaixaNome* nome = new CaixaNome;
    QCheckBox* caixa = new QCheckBox;
    QPushButton* ok = new QPushButton(QStringLiteral("OK"));
    QPushButton* esc = new QPushButton(QStringLiteral("ESC"));
    QLabel* detalhes = new QLabel;
    SuperficieImagem figura;
    QPlainTextEdit* previa = new QPlainTextEdit;
    std::string pastaAtual;
    // The name box's selection at every showing (focusing the box as the
    // window shows may drop a selection set before).
    int32_t selecaoInicio = 0, selecaoTamanho = 0;
    std::vector<std::string> lista;
    bool aberto = false;
    bool comPasta = true;
    // The user took the lists to `destino` (typed in the folder box, or
    // chosen in the folder list): the name box shows that folder, so that
    // OK never takes a file of the folder left behind.
    std::function<void(const std::string& destino)> irPeloUsuario;

    std::string nomeClicado(const QListWidgetItem& item) const {
        return comPasta ? juntarCaminho(pastaAtual, item.text().toStdString()) : item.text().toStdString();
    }
};

DialogoArquivos::DialogoArquivos() : dados_(std::make_unique<Dados>()) {
    Dados& d = *dados_;
    d.janela.setObjectName(QStringLiteral("dialogoArquivos"));
    d.pasta->setObjectName(QStringLiteral("pasta"));
    d.pastas->setObjectName(QStringLiteral("pastas"));
    d.arquivos->setObjectName(QStringLiteral("arquivos"));
    d.filtros->setObjectName(QStringLiteral("filtros"));
    d.nome->setObjectName(QStringLiteral("nome"));
    d.ok->setObjectName(QStringLiteral("ok"));
    d.esc->setObjectName(QStringLiteral("esc"));
    d.caixa->setObjectName(QStringLiteral("caixa"));
    d.detalhes->setObjectName(QStringLiteral("detalhes"));
    d.previa->setObjectName(QStringLiteral("previa"));
    d.previa->setReadOnly(true);
    d.previa->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* figura = static_cast<QWidget*>(d.figura.widget());
    figura->setObjectName(QStringLiteral("figura"));
    figura->hide();
    d.figura.definirTamanhoFixo(240, 220);
    d.previa->setFixedSize(240, 220);
    auto* grade = new QGridLayout(&d.janela);
    grade->addWidget(d.nome, 0, 0, 1, 2);
    grade->addWidget(d.pasta, 1, 0, 1, 2);
    grade->addWidget(d.arquivos, 2, 0);
    grade->addWidget(d.pastas, 2, 1);
    grade->addWidget(d.filtros, 3, 0);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(d.caixa);
    botoes->addWidget(d.ok);
    botoes->addWidget(d.esc);
    grade->addLayout(botoes, 3, 1);
    grade->addWidget(figura, 2, 2);
    grade->addWidget(d.previa, 2, 2);
    grade->addWidget(d.detalhes, 3, 2);
    d.nome->setMinimumWidth(420);
    d.arquivos->setMinimumHeight(220);
    d.ok->setDefault(true);
    d.ok->setAutoDefault(true);
    d.esc->setAutoDefault(false);
    d.nome->aceita = [this](const std::string& t, int32_t caret, char c) {
        return !aceitaCaractere || aceitaCaractere(t, caret, c);
    };
    d.nome->enter = [this] {
        if (aoOk) aoOk();
    };
    QObject::connect(d.ok, &QPushButton::clicked, [this] {
        if (aoOk) aoOk();
    });
    QObject::connect(d.caixa, &QCheckBox::clicked, [this](bool marcada) {
        if (aoMarcarCaixa) aoMarcarCaixa(marcada);
    });
    QObject::connect(d.esc, &QPushButton::clicked, [this] {
        if (aoEsc) aoEsc();
    });
    d.janela.pedirFechar = [this] {
        if (aoEsc) aoEsc();
    };
    d.irPeloUsuario = [this](const std::string& destino) {
        Dados& dd = *dados_;
        // A folder that is not there leaves the lists where they are.
        if (!existePasta(destino)) {
            dd.pasta->setText(QString::fromStdString(dd.pastaAtual));
            return;
        }
        irParaPasta(destino);
        definirNome(pastaComSeparador(destino));
        dd.nome->setCursorPosition(static_cast<int>(dd.nome->text().size()));
    };
    d.pasta->enter = [this] { dados_->irPeloUsuario(dados_->pasta->text().toStdString()); };
    const auto abrirPastaDaLista = [this](QListWidgetItem* item) {
        if (!item) return;
        const std::string escolhida = item->text().toStdString();
        dados_->irPeloUsuario(escolhida == ".." ? pastaAcima(dados_->pastaAtual)
                                                : juntarCaminho(dados_->pastaAtual, escolhida));
    };
    d.pastas->enter = [this, abrirPastaDaLista] { abrirPastaDaLista(dados_->pastas->currentItem()); };
    QObject::connect(d.pastas, &QListWidget::itemDoubleClicked, abrirPastaDaLista);
    QObject::connect(d.filtros, &QComboBox::currentIndexChanged, [this](int) { irParaPasta(dados_->pastaAtual); });
    QObject::connect(d.arquivos, &QListWidget::itemClicked, [this](QListWidgetItem* item) {
        definirNome(dados_->nomeClicado(*item));
        dados_->arquivos->setCurrentItem(item);
    });
    QObject::connect(d.arquivos, &QListWidget::itemDoubleClicked, [this](QListWidgetItem* item) {
        definirNome(dados_->nomeClicado(*item));
        dados_->arquivos->setCurrentItem(item);
        if (aoOk) aoOk();
    });
    QObject::connect(d.nome, &QLineEdit::textChanged, [this](const QString& texto) {
        if (aoMudarTextoNome) aoMudarTextoNome(texto.toStdString());
    });
    QObject::connect(d.nome, &QLineEdit::textEdited, [this](const QString& texto) {
        if (!indiceDigitado) return;
        const int32_t i = indiceDigitado(dados_->lista, texto.toStdString(), dados_->pastaAtual);
        {
            QSignalBlocker bloqueio(dados_->arquivos);
            dados_->arquivos->setCurrentRow(i);
            if (i < 0) dados_->arquivos->clearSelection();
        }
        // The lists follow a folder typed into the name box; the caret stays.
        if (aoMudarNome) {
            const int caret = dados_->nome->cursorPosition();
            aoMudarNome(texto.toStdString());
            dados_->nome->setCursorPosition(caret);
        }
    });
}

DialogoArquivos::~DialogoArquivos() = default;

void DialogoArquivos::definir(const Estado& e) {
    Dados& d = *dados_;
    d.janela.setWindowTitle(QString::fromStdString(e.titulo));
    {
        QSignalBlocker bloqueio(d.filtros);
        d.filtros->clear();
        for (const auto& f : e.filtros) d.filtros->addItem(QString::fromStdString(f));
        d.filtros->setCurrentIndex(e.filtros.empty() ? -1 : 0);
    }
    d.comPasta = e.mostrarPastas;
    d.pastas->setVisible(e.mostrarPastas);
    d.pasta->setVisible(e.mostrarPastas);
    definirCaixa(e.legendaCaixa, e.caixaMarcada);
    irParaPasta(e.pasta);
    d.nome->setText(QString::fromStdString(e.nome));
    d.selecaoInicio = e.selecaoInicio;
    d.selecaoTamanho = e.selecaoTamanho;
    d.nome->setSelection(e.selecaoInicio, e.selecaoTamanho);
}

void DialogoArquivos::definirCaixa(const std::string& legenda, bool marcada) {
    Dados& d = *dados_;
    d.caixa->setVisible(!legenda.empty());
    d.caixa->setText(QString::fromStdString(legenda));
    d.caixa->setChecked(marcada);
}

void DialogoArquivos::definirDetalhes(const std::string& linha) {
    dados_->detalhes->setText(QString::fromStdString(linha));
}
std::string DialogoArquivos::detalhes() const { return dados_->detalhes->text().toStdString(); }
SuperficieImagem& DialogoArquivos::figura() { return dados_->figura; }
void DialogoArquivos::mostrarFigura(bool figura) {
    static_cast<QWidget*>(dados_->figura.widget())->setVisible(figura);
    dados_->previa->setVisible(!figura);
}
bool DialogoArquivos::figuraMostrada() const {
    return !static_cast<QWidget*>(dados_->figura.widget())->isHidden();
}
void DialogoArquivos::definirTextoPrevia(const std::string& texto) {
    dados_->previa->setPlainText(QString::fromStdString(texto));
}
std::string DialogoArquivos::textoPrevia() const { return dados_->previa->toPlainText().toStdString(); }

std::string DialogoArquivos::nome() const { return dados_->nome->text().toStdString(); }

void DialogoArquivos::definirNome(const std::string& texto) { dados_->nome->setText(QString::fromStdString(texto)); }

std::string DialogoArquivos::pasta() const { return dados_->pastaAtual; }

void DialogoArquivos::irParaPasta(const std::string& pasta) {
    Dados& d = *dados_;
    d.pastaAtual = pasta;
    d.pasta->setText(QString::fromStdString(pasta));
    d.pastas->clear();
    d.pastas->addItem(QStringLiteral(".."));
    for (const auto& p : subpastas(pasta)) d.pastas->addItem(QString::fromStdString(p));
    d.lista = listar ? listar(pasta, d.filtros->currentText().toStdString()) : std::vector<std::string>{};
    d.arquivos->clear();
    for (const auto& a : d.lista) d.arquivos->addItem(QString::fromStdString(a));
    if (aoMudarPasta) aoMudarPasta(pasta);
}

void DialogoArquivos::definirTitulo(const std::string& titulo) {
    dados_->janela.setWindowTitle(QString::fromStdString(titulo));
}

std::string DialogoArquivos::selecionado() const {
    const int linha = dados_->arquivos->currentRow();
    if (linha < 0 || linha >= static_cast<int>(dados_->lista.size()) ||
        !dados_->arquivos->item(linha)->isSelected())
        return "";
    return dados_->lista[static_cast<size_t>(linha)];
}

void DialogoArquivos::focarNome() { dados_->nome->setFocus(); }

void DialogoArquivos::mostrarModal() {
    Dados& d = *dados_;

    d.janela.adjustSize();
    d.nome->setFocus();
    d.aberto = true;
    // Once shown and focused, the box holds the selection its owner asked
    // for, whatever the focus change did to it.
    QTimer::singleShot(0, &d.janela, [&d] {
        d.nome->setFocus();
        d.nome->setSelection(d.selecaoInicio, d.selecaoTamanho);
    });
    // The pointer goes onto ESC once the window is active, where the window
    // system has placed it, a short way in from the button's corner, and back
    // where it stood once the window goes, however it was closed.
    const QPoint ponteiroAnterior = QCursor::pos();
    PonteiroNoEsc ponteiro(d.janela, *d.esc);
    d.janela.exec();
    QCursor::setPos(ponteiroAnterior);
    d.aberto = false;
}

void DialogoArquivos::fechar() { dados_->janela.done(0); }

bool DialogoArquivos::aberto() const { return dados_->aberto; }

}  // namespace plataforma

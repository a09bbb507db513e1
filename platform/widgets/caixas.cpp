// Message boxes on QMessageBox and pop-up menus on QMenu, or on the test
// script when it is active.
#include "platform/widgets/caixas.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QFont>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QMouseEvent>
#include <QMessageBox>
#include <QVBoxLayout>

#include "platform/roteiro.h"
#include "platform/widgets/dialogo_interno.h"

namespace plataforma {

namespace {

// Any button but the left one pressed on a list cancels it, before the
// list takes the press as a choice of the row under it.
class CancelarComOutroBotao : public QObject {
public:
    explicit CancelarComOutroBotao(QDialog& janela) : QObject(&janela), janela_(janela) {}

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        const QEvent::Type tipo = evento->type();
        if (tipo == QEvent::MouseButtonPress || tipo == QEvent::MouseButtonDblClick ||
            tipo == QEvent::MouseButtonRelease) {
            if (static_cast<QMouseEvent*>(evento)->button() != Qt::LeftButton) {
                if (tipo == QEvent::MouseButtonPress) janela_.reject();
                return true;
            }
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    QDialog& janela_;
};

// The box's title, text and icon.
void prepararCaixa(QMessageBox& caixa, const std::string& texto, Icone icone, const std::string& titulo) {
    caixa.setWindowTitle(QString::fromStdString(titulo));
    caixa.setText(QString::fromStdString(texto));
    switch (icone) {
        case Icone::critico: caixa.setIcon(QMessageBox::Critical); break;
        case Icone::pergunta: caixa.setIcon(QMessageBox::Question); break;
        case Icone::aviso: caixa.setIcon(QMessageBox::Warning); break;
        case Icone::informacao: caixa.setIcon(QMessageBox::Information); break;
        case Icone::nenhum: break;
    }
}

}  // namespace

void emitirBip() {
    if (QApplication::instance()) QApplication::beep();
}

int mostrarCaixa(const std::string& texto, Botoes botoes, Icone icone,
                 const std::string& titulo, bool bip) {
    if (roteiro::ativo()) return roteiro::caixa(titulo, texto, static_cast<int>(icone), static_cast<int>(botoes));
    if (bip) emitirBip();
    QMessageBox caixa;
    prepararCaixa(caixa, texto, icone, titulo);
    switch (botoes) {
        case Botoes::ok: caixa.setStandardButtons(QMessageBox::Ok); break;
        case Botoes::okCancelar: caixa.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
        case Botoes::simNao: caixa.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
        case Botoes::simNaoPadraoNao:
            caixa.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            caixa.setDefaultButton(QMessageBox::No);
            caixa.setEscapeButton(QMessageBox::No);
            break;
        case Botoes::simNaoCancelar:
            caixa.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
        case Botoes::cancelarTentarContinuar:
            // The toolkit's own captions; mostrarCaixaTentarContinuar takes the caller's.
            caixa.setStandardButtons(QMessageBox::Cancel | QMessageBox::Retry | QMessageBox::Ignore);
            break;
    }
    switch (caixa.exec()) {
        case QMessageBox::Ok: return respostaOk;
        case QMessageBox::Yes: return respostaSim;
        case QMessageBox::No: return respostaNao;
        case QMessageBox::Retry: return respostaTentarNovamente;
        case QMessageBox::Ignore: return respostaContinuar;
        default: return respostaCancelar;
    }
}

int mostrarCaixaTentarContinuar(const std::string& texto, Icone icone, const std::string& titulo,
                                const std::string& tentar, const std::string& continuar, bool bip) {
    if (roteiro::ativo())
        return roteiro::caixa(titulo, texto, static_cast<int>(icone), static_cast<int>(Botoes::cancelarTentarContinuar));
    if (bip) emitirBip();
    QMessageBox caixa;
    prepararCaixa(caixa, texto, icone, titulo);
    QPushButton* cancelar = caixa.addButton(QMessageBox::Cancel);
    QPushButton* botaoTentar = caixa.addButton(QString::fromStdString(tentar), QMessageBox::AcceptRole);
    QPushButton* botaoContinuar = caixa.addButton(QString::fromStdString(continuar), QMessageBox::AcceptRole);
    caixa.setDefaultButton(cancelar);
    caixa.setEscapeButton(cancelar);
    caixa.exec();
    if (caixa.clickedButton() == botaoTentar) return respostaTentarNovamente;
    if (caixa.clickedButton() == botaoContinuar) return respostaContinuar;
    return respostaCancelar;
}

int mostrarMenuFlutuante(const std::string& titulo, const std::vector<ItemMenuFlutuante>& itens) {
    if (roteiro::ativo()) {
        std::string texto;
        for (const auto& [numero, legenda] : itens) texto += (numero < 0 ? "(" + legenda + ")" : legenda) + "\n";
        const roteiro::Registro registro{"menu", titulo, texto, 0, 0};
        const int escolha = roteiro::consumir("menu", registro).resposta;
        // Only a command the menu offered counts as a choice.
        for (const auto& item : itens)
            if (item.first > 0 && item.first == escolha) return escolha;
        return 0;
    }
    QMenu menu;
    // The head row is the menu's escape entry: the default one, in bold,
    // chosen by a click or Enter like any row, and choosing nothing.
    if (!titulo.empty()) {
        QAction* escape = menu.addAction(QString::fromStdString(titulo));
        escape->setData(0);
        menu.setDefaultAction(escape);
        QFont negrito = escape->font();
        negrito.setBold(true);
        escape->setFont(negrito);
    }
    for (const auto& [numero, legenda] : itens) {
        if (numero == 0 && legenda == "-") {
            menu.addSeparator();
            continue;
        }
        QAction* acao = menu.addAction(QString::fromStdString(legenda));
        acao->setData(numero);
        acao->setEnabled(numero > 0);
    }
    QAction* escolhida = menu.exec(QCursor::pos());
    return escolhida && escolhida->data().isValid() && escolhida->data().toInt() > 0 ? escolhida->data().toInt() : 0;
}

int escolherDaLista(const std::string& titulo, const std::vector<std::string>& linhas,
                    const std::function<void(int linha)>& aoDestacar) {
    const auto destacar = [&aoDestacar, &linhas](int linha) {
        if (aoDestacar && linha >= 0 && linha < static_cast<int>(linhas.size())) aoDestacar(linha);
    };
    if (roteiro::ativo()) {
        std::string texto;
        for (const std::string& l : linhas) texto += l + "\n";
        const roteiro::Passo passo = roteiro::consumir("escolha", {"escolha", titulo, texto, 0, 0});
        // The rows the step passes over on its way, as the pointer would.
        size_t inicio = 0;
        while (inicio < passo.texto.size()) {
            size_t fim = passo.texto.find('\n', inicio);
            if (fim == std::string::npos) fim = passo.texto.size();
            const std::string numero = passo.texto.substr(inicio, fim - inicio);
            if (!numero.empty() && numero.find_first_not_of("0123456789") == std::string::npos && numero.size() < 9)
                destacar(std::stoi(numero));
            inicio = fim + 1;
        }
        return passo.resposta > 0 && passo.resposta < static_cast<int>(linhas.size()) ? passo.resposta : 0;
    }
    if (!QApplication::instance()) return 0;
    QDialog janela(QApplication::activeWindow(), Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    janela.setWindowTitle(QString::fromStdString(titulo));
    janela.setObjectName("escolhaDaLista");
    auto* lista = new QListWidget(&janela);
    lista->viewport()->installEventFilter(new CancelarComOutroBotao(janela));
    auto* arranjo = new QVBoxLayout(&janela);
    arranjo->setContentsMargins(0, 0, 0, 0);
    arranjo->addWidget(lista);
    for (const std::string& l : linhas) lista->addItem(QString::fromStdString(l));
    lista->setMouseTracking(true);
    lista->setCurrentRow(0);
    int escolhida = 0;
    QObject::connect(lista, &QListWidget::itemEntered, lista, [lista](QListWidgetItem* item) {
        lista->setCurrentItem(item);
    });
    QObject::connect(lista, &QListWidget::currentRowChanged, lista, [&destacar](int linha) { destacar(linha); });
    QObject::connect(lista, &QListWidget::itemClicked, &janela, [&](QListWidgetItem* item) {
        escolhida = lista->row(item);
        janela.accept();
    });
    QObject::connect(lista, &QListWidget::itemActivated, &janela, [&](QListWidgetItem* item) {
        escolhida = lista->row(item);
        janela.accept();
    });
    // Wide enough for its caption as well as its rows: a title bar narrower
    // than the caption shows it cut, at worst as a bare ellipsis. The frame
    // adds its own buttons on the caption's line.
    const int legenda = janela.fontMetrics().horizontalAdvance(janela.windowTitle()) + 96;
    const int largura = std::max({120, lista->sizeHintForColumn(0) + 24, legenda});
    const int altura = std::min(400, static_cast<int>(linhas.size()) * lista->sizeHintForRow(0) + 8);
    janela.resize(largura, altura);
    // The list opens with the pointer on its first row, "cancel", but whole
    // on the screen the pointer is on: near an edge it moves in, and the
    // pointer with it onto that row.
    const QPoint ponteiro = QCursor::pos();
    const QPoint canto = dentroDaTela(ponteiro - QPoint(20, 10), janela.size(), ponteiro);
    janela.move(canto);
    if (canto != ponteiro - QPoint(20, 10)) QCursor::setPos(canto + QPoint(20, 10));
    janela.exec();
    QCursor::setPos(ponteiro);
    return escolhida;
}

}  // namespace plataforma

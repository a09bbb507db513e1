// Qt implementation of the find dialog's window.
#include "platform/widgets/dialogo_procura.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

#include "platform/widgets/dialogo_interno.h"

namespace plataforma {

// Shows the find window and passes its buttons to the owner; no search happens here. The usual
// order is definir to fill the controls, mostrarModal to wait, and ler to take the texts and
// ticks. The ESC button, the Escape key and the close box all end in aoEsc and leave the window
// open until fechar. The grid layout makes the controls children of `janela`, which deletes them.
struct DialogoProcura::Dados {
    DialogoQt janela;
    QPushButton* esc = new QPushButton(QStringLiteral("ESC"));
    QPushButton* proximo = new QPushButton(QString(QChar(0x25BC)));
    QPushButton* anterior = new QPushButton(QString(QChar(0x25B2)));
    QLineEdit* texto1 = new QLineEdit;
    QLineEdit* texto2 = new QLineEdit;
    QCheckBox* caixas[3] = {new QCheckBox, new QCheckBox, new QCheckBox};
};

DialogoProcura::DialogoProcura() : dados_(std::make_unique<Dados>()) {
    Dados& d = *dados_;
    auto* grade = new QGridLayout(&d.janela);
    grade->addWidget(d.esc, 0, 0);
    grade->addWidget(d.proximo, 0, 1);
    grade->addWidget(d.anterior, 0, 2);
    grade->addWidget(d.caixas[0], 0, 3);
    grade->addWidget(d.texto1, 1, 0, 1, 3);
    grade->addWidget(d.caixas[1], 1, 3);
    grade->addWidget(d.texto2, 2, 0, 1, 3);
    grade->addWidget(d.caixas[2], 2, 3);
    d.texto1->setMinimumWidth(330);
    // Enter in a text field presses this button; without a default, Qt would pick one by itself.
    d.proximo->setDefault(true);
    QObject::connect(d.esc, &QPushButton::clicked, [this] {
        if (aoEsc) aoEsc();
    });
    QObject::connect(d.proximo, &QPushButton::clicked, [this] {
        if (aoProximo) aoProximo();
    });
    QObject::connect(d.anterior, &QPushButton::clicked, [this] {
        if (aoAnterior) aoAnterior();
    });
    d.janela.pedirFechar = [this] {
        if (aoEsc) aoEsc();
    };
}

DialogoProcura::~DialogoProcura() = default;

void DialogoProcura::definir(const Estado& e) {
    Dados& d = *dados_;
    d.janela.setWindowTitle(QString::fromStdString(e.titulo));
    for (int i = 0; i < 3; ++i) {
        d.caixas[i]->setText(QString::fromStdString(e.legendas[i]));
        d.caixas[i]->setChecked(e.marcados[i]);
    }
    d.texto1->setText(QString::fromStdString(e.texto1));
    d.texto2->setText(QString::fromStdString(e.texto2));
    // Hidden controls keep their contents, so ler still returns this text and the third tick.
    d.texto2->setVisible(e.substituir);
    d.caixas[2]->setVisible(e.substituir);
    d.anterior->setEnabled(e.anteriorHabilitado);
}

// Fills only the texts and ticks. Handing the result straight to definir would blank the title and
// captions and hide the replacement row.
DialogoProcura::Estado DialogoProcura::ler() const {
    const Dados& d = *dados_;
    Estado e;
    e.texto1 = d.texto1->text().toStdString();
    e.texto2 = d.texto2->text().toStdString();
    for (int i = 0; i < 3; ++i) e.marcados[i] = d.caixas[i]->isChecked();
    return e;
}

void DialogoProcura::mostrarModal() {
    dados_->janela.adjustSize();
    dados_->texto1->setFocus();
    dados_->janela.exec();
}

// `done` ends exec; close() or reject() would only call pedirFechar here.
void DialogoProcura::fechar() { dados_->janela.done(0); }

}  // namespace plataforma

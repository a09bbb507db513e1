// External programs, started with QProcess by an argument vector.
#include "platform/processos.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>
#include <QEventLoop>
#include <QFileInfo>
#include <QKeyEvent>
#include <QProcess>
#include <QTimer>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <map>
#include <memory>

#include "platform/arquivos.h"
#include "platform/roteiro.h"
#include "platform/textos_plataforma.h"

namespace plataforma {
namespace {

struct ProcessoIniciado {
    std::unique_ptr<QProcess> processo;
    std::string programa;
    std::vector<std::string> argumentos;
};

// The processes started and not yet waited for, by identifier.
std::map<int32_t, ProcessoIniciado>& iniciados() {
    static std::map<int32_t, ProcessoIniciado> tabela;
    return tabela;
}

QString qtexto(const std::string& texto) { return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size())); }

// The program as an absolute path to an executable file, or "" with the
// reason in `motivo`. A bare or relative name would be looked up in PATH or
// the working folder: programs are only started from folders the system names.
QString programaVerificado(const std::string& programa, std::string& nativo, std::string& motivo) {
    nativo = programa.empty() ? std::string() : caminhoNativo(programa);
    const QFileInfo info(qtexto(nativo));
    if (nativo.empty() || !info.isAbsolute()) {
        motivo = textoPlataforma(TextoPlataforma::caminhoNaoAbsoluto, programa);
        return QString();
    }
    if (!info.isFile() || !info.isExecutable()) {
        motivo = textoPlataforma(TextoPlataforma::programaNaoExecutavel, nativo);
        return QString();
    }
    return info.absoluteFilePath();
}

}  // namespace

bool iniciarProcesso(const std::string& programa, const std::vector<std::string>& argumentos,
                     int32_t& identificador, std::string& motivo) {
    identificador = 0;
    motivo.clear();
    std::string nativo;
    const QString caminho = programaVerificado(programa, nativo, motivo);
    if (caminho.isEmpty()) return false;
    auto processo = std::make_unique<QProcess>();
    QStringList lista;
    for (const std::string& argumento : argumentos) lista << qtexto(argumento);
    // The program's output goes where ours goes; nothing is kept in memory.
    processo->setProcessChannelMode(QProcess::ForwardedChannels);
    processo->setInputChannelMode(QProcess::ForwardedInputChannel);
    processo->setProgram(caminho);
    processo->setArguments(lista);
    processo->start(QIODevice::NotOpen);
    if (!processo->waitForStarted(-1)) {
        // The toolkit's own reason is in English: the user reads ours.
        motivo = textoPlataforma(TextoPlataforma::programaNaoIniciado, nativo);
        return false;
    }
    const qint64 pid = processo->processId();
    identificador = static_cast<int32_t>(pid);
    iniciados()[identificador] = ProcessoIniciado{std::move(processo), nativo, argumentos};
    return true;
}

bool iniciarProcessoIndependente(const std::string& programa, const std::vector<std::string>& argumentos,
                                 std::string& motivo) {
    motivo.clear();
    std::string nativo;
    const QString caminho = programaVerificado(programa, nativo, motivo);
    if (caminho.isEmpty()) return false;
    QStringList lista;
    for (const std::string& argumento : argumentos) lista << qtexto(argumento);
    if (!QProcess::startDetached(caminho, lista)) {
        motivo = textoPlataforma(TextoPlataforma::programaNaoIniciado, nativo);
        return false;
    }
    return true;
}

bool abrirDocumentoNoDesktop(const std::string& caminho, std::string& motivo) {
    motivo.clear();
    if (roteiro::ativo()) {
        const roteiro::Passo passo = roteiro::consumir("documento", {"documento", "", caminho, 0, 0});
        if (passo.resposta == 0) return true;
        motivo = passo.texto;
        return false;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(qtexto(caminho)))) {
        motivo = textoPlataforma(TextoPlataforma::documentoSemPrograma, caminho);
        return false;
    }
    return true;
}

bool processoConhecido(int32_t identificador) { return iniciados().count(identificador) != 0; }

namespace {
// While it waits with Esc: the user's input is taken out of the way (it would
// start commands over the wait) but for the Esc key, which ends the wait.
class FiltroEsc : public QObject {
public:
    FiltroEsc(QEventLoop& laco, bool& interrompido) : laco_(laco), interrompido_(interrompido) {}

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        switch (evento->type()) {
            case QEvent::KeyPress:
                if (static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Escape) {
                    interrompido_ = true;
                    laco_.quit();
                }
                return true;
            case QEvent::KeyRelease:
            case QEvent::ShortcutOverride:
            case QEvent::Shortcut:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::Wheel:
            case QEvent::TouchBegin:
            case QEvent::TouchUpdate:
            case QEvent::TouchEnd:
            case QEvent::ContextMenu:
                return true;
            default:
                return QObject::eventFilter(objeto, evento);
        }
    }

private:
    QEventLoop& laco_;
    bool& interrompido_;
};

// Waits for the process to end, at most `limiteMs` (no limit when negative),
// in a nested event loop that leaves out the user's input: the windows keep
// painting (a redraw asked for before the wait, an uncovered window) while
// nothing the user does runs before the process has ended. Input events stay
// queued for the loop that runs after the wait. False at the limit.
// With `interrompido`, Esc ends the wait too (and sets it): the user's other
// input is dropped meanwhile.
bool esperarSemEntrada(QProcess& processo, int32_t limiteMs, bool* interrompido) {
    if (QCoreApplication::instance() == nullptr) return processo.waitForFinished(limiteMs < 0 ? -1 : limiteMs);
    QEventLoop laco;
    bool terminou = false;
    const auto fim = [&] {
        terminou = true;
        laco.quit();
    };
    QObject::connect(&processo, &QProcess::finished, &laco, fim);
    // A process that fails while running (it crashed) also ends the wait.
    QObject::connect(&processo, &QProcess::errorOccurred, &laco, [&](QProcess::ProcessError) {
        if (processo.state() == QProcess::NotRunning) fim();
    });
    QTimer limite;
    limite.setSingleShot(true);
    QObject::connect(&limite, &QTimer::timeout, &laco, &QEventLoop::quit);
    if (limiteMs >= 0) limite.start(limiteMs);
    // The process may have ended before the connections were made.
    if (processo.state() == QProcess::NotRunning) return true;
    if (interrompido) {
        FiltroEsc filtro(laco, *interrompido);
        QCoreApplication::instance()->installEventFilter(&filtro);
        laco.exec();
        QCoreApplication::instance()->removeEventFilter(&filtro);
        // A process that ended as Esc came has ended: that is no stop.
        if (terminou || processo.state() == QProcess::NotRunning) *interrompido = false;
    } else {
        laco.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return terminou || processo.state() == QProcess::NotRunning;
}

// Takes the process out of the table (recording the scripted step) and waits
// for it: without limit when `limiteMs` is negative.
int32_t aguardar(int32_t identificador, int32_t limiteMs, bool& esgotado, bool* interrompido) {
    esgotado = false;
    if (interrompido) *interrompido = false;
    auto& tabela = iniciados();
    const auto encontrado = tabela.find(identificador);
    if (encontrado == tabela.end()) return -1;
    ProcessoIniciado iniciado = std::move(encontrado->second);
    tabela.erase(encontrado);
    if (roteiro::ativo()) {
        std::string texto;
        for (const std::string& argumento : iniciado.argumentos) texto += argumento + "\n";
        roteiro::consumir("processo", {"processo", iniciado.programa, texto, 0, 0});
    }
    QProcess& processo = *iniciado.processo;
    if (processo.state() != QProcess::NotRunning && !esperarSemEntrada(processo, limiteMs, interrompido) &&
        processo.state() != QProcess::NotRunning) {
        esgotado = !(interrompido && *interrompido);
        processo.kill();
        processo.waitForFinished(-1);
        return -1;
    }
    if (processo.exitStatus() != QProcess::NormalExit) return -1;
    return processo.exitCode();
}
}  // namespace

int32_t aguardarFimProcesso(int32_t identificador) {
    // No time-out: the external program's window is the one the user works
    // with until it ends.
    bool esgotado = false;
    return aguardar(identificador, -1, esgotado, nullptr);
}

int32_t aguardarFimProcesso(int32_t identificador, int32_t limiteMs, bool& esgotado) {
    return aguardar(identificador, std::max(limiteMs, 0), esgotado, nullptr);
}

int32_t aguardarFimProcesso(int32_t identificador, int32_t limiteMs, bool& esgotado, bool& interrompido) {
    return aguardar(identificador, std::max(limiteMs, 0), esgotado, &interrompido);
}

}  // namespace plataforma

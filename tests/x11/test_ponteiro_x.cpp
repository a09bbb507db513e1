// The pointer as the X server shows it: a second connection to the server
// reads the cursor image on screen (XFixes) while the program runs, from
// another thread, as the user's eye sees it, whatever the program thinks it
// set.
#include <QApplication>
#include <QCursor>
#include <QPushButton>
#include <QWidget>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/janela_teste.h"
#include "cursor_servidor.h"
#include "platform/widgets/aplicacao.h"
#include "platform/widgets/caixas.h"
#include "platform/widgets/cursor.h"
#include "platform/widgets/dialogo_arquivos.h"
#include "platform/roteiro.h"

namespace {

namespace roteiro = plataforma::roteiro;

// A busy picture: a white dial of 32 by 32 held at its centre with a red
// hand. Counted from the pixels, not from the program's own number.
bool mostraMostrador(const ImagemCursor& c) {
    if (c.largura != 32 || c.altura != 32 || c.xQuente != 16 || c.yQuente != 16) return false;
    int vermelhos = 0, brancos = 0;
    for (uint32_t p : c.pixels) {
        const int a = p >> 24, r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
        if (a == 255 && r > 150 && g < 60 && b < 60) ++vermelhos;
        if (a == 255 && r > 240 && g > 240 && b > 240) ++brancos;
    }
    return vermelhos >= 8 && brancos >= 200;
}

// The main window: the largest top-level widget shown.
QWidget* janelaMostrada() {
    QWidget* maior = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && (!maior || w->width() * w->height() > maior->width() * maior->height())) maior = w;
    return maior;
}

class PonteiroX : public JanelaTeste {
protected:
    void SetUp() override {
        JanelaTeste::SetUp();
        ASSERT_TRUE(x_.valida()) << "no X server with XFixes";
    }
    // What the server shows once the program's requests reached it.
    ImagemCursor cursorMostrado() {
        for (int i = 0; i < 5; ++i) {
            plataforma::processarEventos();
            std::this_thread::sleep_for(std::chrono::milliseconds(40));
        }
        return x_.cursorMostrado();
    }
    // Runs a long program from the File menu; the user holds F10 once
    // `bastante` says so, or after 12 s. `antesDaTecla` runs just before the
    // key goes down.
    void executarAteF10(JanelaPrincipal& j, const std::function<bool()>& bastante,
                        const std::function<void()>& antesDaTecla) {
        const std::string programa =
            escreverPrograma("longo.kvc", "[S]=0\r\nFOR, I1, TO20000000, STEP1\r\n[S]=(S+1)\r\nNEXT\r\n");
        const auto inicio = std::chrono::steady_clock::now();
        bool apertada = false;
        plataforma::Temporizador relogio;
        relogio.aoDisparar = [&] {
            if (!apertada && (bastante() || std::chrono::steady_clock::now() - inicio > std::chrono::seconds(12))) {
                apertada = true;
                antesDaTecla();
                plataforma::definirTecla(plataforma::teclaF10, true);
            }
        };
        roteiro::limpar();
        responderComoUsuario();
        roteiro::acrescentar({"arquivo", plataforma::respostaOk, programa, nullptr});
        roteiro::responderCaixa(plataforma::respostaSim);
        relogio.ligar(100);
        j.arquivoClick("r2");
        relogio.desligar();
        plataforma::definirTecla(plataforma::teclaF10, false);
    }
    ConexaoX x_;
};

}  // namespace

// During a long run the pointer on screen is the busy dial, turning from one
// picture to the next, for as long as the run lasts (never the pencil
// between two lines); when the run ends, the pencil comes back.
TEST_F(PonteiroX, TheServerShowsTheBusyDialsThroughoutARunAndThePencilAfter) {
    JanelaPrincipal& j = iniciar("");
    QWidget* w = janelaMostrada();
    ASSERT_NE(w, nullptr);
    QCursor::setPos(w->mapToGlobal(w->rect().center()));
    plataforma::definirCursor(plataforma::Cursor::lapis);
    const ImagemCursor lapis = cursorMostrado();
    ASSERT_FALSE(lapis.pixels.empty());
    ASSERT_FALSE(mostraMostrador(lapis));

    // The eye: every 20 ms the server's cursor, until the stop key goes down.
    std::atomic<bool> parar{false}, f10{false};
    std::atomic<int> mostradoresDistintos{0};
    std::mutex guarda;
    std::vector<ImagemCursor> vistas;  // from the first dial to the stop key
    std::thread olho([&] {
        ConexaoX x;
        std::set<ImagemCursor> distintos;
        while (!parar) {
            ImagemCursor c = x.cursorMostrado();
            // Seen before the stop key went down: the run was still going.
            if (!f10) {
                if (mostraMostrador(c)) {
                    distintos.insert(c);
                    mostradoresDistintos = static_cast<int>(distintos.size());
                }
                if (!distintos.empty()) {
                    const std::lock_guard<std::mutex> l(guarda);
                    vistas.push_back(std::move(c));
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });

    executarAteF10(j, [&] { return mostradoresDistintos >= 3; }, [&] { f10 = true; });
    const ImagemCursor depois = cursorMostrado();
    parar = true;
    olho.join();

    EXPECT_GE(mostradoresDistintos.load(), 3) << "the busy dials did not stay on screen";
    int outros = 0;
    for (const ImagemCursor& c : vistas) outros += mostraMostrador(c) ? 0 : 1;
    // The dial's picture is changed in place: no look may see the pointer
    // beneath it, not even for an instant.
    EXPECT_EQ(outros, 0) << "of " << vistas.size() << " looks during the run, " << outros << " saw another pointer";
    EXPECT_GE(vistas.size(), 50u);
    EXPECT_EQ(depois, lapis);
}

// The same run watched through the server's own announcements of every
// change of the pointer: a look every few milliseconds can miss a pointer
// shown between two requests sent together (the busy picture taken away and
// the next one set), an announcement cannot. From the first busy picture to
// the last, every pointer the server showed is a busy picture.
TEST_F(PonteiroX, NoOtherPointerIsAnnouncedBetweenTheBusyPicturesOfARun) {
    JanelaPrincipal& j = iniciar("");
    QWidget* w = janelaMostrada();
    ASSERT_NE(w, nullptr);
    QCursor::setPos(w->mapToGlobal(w->rect().center()));
    plataforma::definirCursor(plataforma::Cursor::lapis);
    ASSERT_FALSE(cursorMostrado().pixels.empty());

    std::atomic<bool> pronto{false}, parar{false}, f10{false};
    std::atomic<int> mostradoresDistintos{0};
    std::vector<TrocaCursor> trocas;  // every change the server announced before the stop key
    std::thread olho([&] {
        ConexaoX x;
        x.observarTrocas();
        pronto = true;
        std::set<ImagemCursor> distintos;
        while (!parar) {
            std::optional<TrocaCursor> t = x.proximaTroca(50);
            if (!t || f10) continue;
            if (t->imagem && mostraMostrador(*t->imagem)) {
                distintos.insert(*t->imagem);
                mostradoresDistintos = static_cast<int>(distintos.size());
            }
            trocas.push_back(std::move(*t));
        }
    });
    while (!pronto) std::this_thread::sleep_for(std::chrono::milliseconds(5));

    executarAteF10(j, [&] { return mostradoresDistintos >= 3; }, [&] { f10 = true; });
    parar = true;
    olho.join();

    // What each number of the server stands for, from the changes whose
    // image could be read while it was shown.
    std::map<unsigned long, bool> eMostrador;
    for (const TrocaCursor& t : trocas)
        if (t.imagem) eMostrador[t.serie] = mostraMostrador(*t.imagem);
    size_t primeiro = trocas.size(), ultimo = 0;
    for (size_t k = 0; k < trocas.size(); ++k)
        if (eMostrador.count(trocas[k].serie) && eMostrador[trocas[k].serie]) {
            primeiro = std::min(primeiro, k);
            ultimo = k;
        }
    ASSERT_LT(primeiro, trocas.size()) << "no busy picture was announced";
    EXPECT_GE(mostradoresDistintos.load(), 3) << "the busy pictures did not turn";
    int outros = 0;
    for (size_t k = primeiro; k <= ultimo; ++k) {
        // A number never read as a dial was a pointer shown too briefly to
        // read, or another pointer: either way not the busy picture.
        const auto e = eMostrador.find(trocas[k].serie);
        if (e == eMostrador.end() || !e->second) ++outros;
    }
    EXPECT_EQ(outros, 0) << "of " << (ultimo - primeiro + 1) << " changes from the first busy picture to the last, "
                         << outros << " showed another pointer";
}

namespace {

// While a box waits for the user in the middle of a run, the pointer on
// screen is the normal arrow, also when the run's busy picture turns on
// meanwhile; once the box is answered the busy dial is back.
TEST_F(PonteiroX, ABoxWaitingForTheUserDuringARunShowsTheNormalPointer) {
    iniciar("");
    QWidget* w = janelaMostrada();
    ASSERT_NE(w, nullptr);
    QCursor::setPos(w->mapToGlobal(w->rect().center()));
    QApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
    const ImagemCursor seta = cursorMostrado();
    QApplication::restoreOverrideCursor();
    ASSERT_FALSE(seta.pixels.empty());

    // The run has begun: the pointer is busy.
    plataforma::definirCursor(plataforma::Cursor::ocupado);
    plataforma::definirQuadroCursorOcupado(2);
    ASSERT_TRUE(mostraMostrador(cursorMostrado()));

    ImagemCursor naCaixa, depoisDoQuadro;
    bool caixaVista = false;
    plataforma::Temporizador relogio;
    relogio.aoDisparar = [&] {
        QWidget* caixa = QApplication::activeModalWidget();
        if (!caixa) return;
        relogio.desligar();
        caixaVista = true;
        naCaixa = cursorMostrado();
        // The run's clock turns the busy picture on while the box waits.
        plataforma::definirQuadroCursorOcupado(3);
        depoisDoQuadro = cursorMostrado();
        caixa->close();
    };
    roteiro::desativar();
    relogio.ligar(200);
    plataforma::mostrarCaixa("Profiles not cut: PF1", plataforma::Botoes::ok, plataforma::Icone::informacao, "Orvane",
                             false);
    relogio.desligar();
    roteiro::ativar();
    const ImagemCursor depois = cursorMostrado();
    plataforma::definirCursor(plataforma::Cursor::lapis);

    ASSERT_TRUE(caixaVista);
    EXPECT_EQ(naCaixa, seta) << "the box showed another pointer than the arrow";
    EXPECT_EQ(depoisDoQuadro, seta) << "the busy picture came back over the box";
    EXPECT_TRUE(mostraMostrador(depois)) << "the busy dial did not come back after the box";
}

}  // namespace

// The file dialog puts the pointer on its ESC button once it is active, as
// the server shows it, and back where it stood when it closes, by ESC or by
// OK alike.
TEST_F(PonteiroX, TheFileDialogPutsThePointerOnEscAndBackWhenItCloses) {
    for (const bool pelaEsc : {true, false}) {
        SCOPED_TRACE(pelaEsc ? "ESC" : "OK");
        plataforma::DialogoArquivos dialogo;
        plataforma::DialogoArquivos::Estado estado;
        estado.titulo = "Open";
        estado.pasta = "/";
        estado.filtros = {"*.kvc"};
        dialogo.definir(estado);
        dialogo.aoOk = [&dialogo] { dialogo.fechar(); };
        dialogo.aoEsc = [&dialogo] { dialogo.fechar(); };
        QCursor::setPos(40, 30);
        cursorMostrado();
        int antesX = 0, antesY = 0;
        ASSERT_TRUE(x_.posicaoPonteiro(antesX, antesY));
        ASSERT_EQ(antesX, 40);
        ASSERT_EQ(antesY, 30);
        QRect esc;
        int sobreX = -1, sobreY = -1;
        plataforma::Temporizador relogio;
        int passos = 0;
        relogio.aoDisparar = [&] {
            ++passos;
            QPushButton* botao = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->objectName() == "dialogoArquivos")
                    botao = w->findChild<QPushButton*>(pelaEsc ? "esc" : "ok");
            if (!botao || passos < 5) return;
            QPushButton* escBotao = botao->window()->findChild<QPushButton*>("esc");
            esc = QRect(escBotao->mapToGlobal(QPoint(0, 0)), escBotao->size());
            x_.posicaoPonteiro(sobreX, sobreY);
            relogio.desligar();
            botao->click();
        };
        relogio.ligar(100);
        roteiro::desativar();
        dialogo.mostrarModal();
        roteiro::ativar();
        relogio.desligar();
        ASSERT_FALSE(esc.isEmpty());
        EXPECT_TRUE(esc.contains(sobreX, sobreY))
            << "pointer at " << sobreX << "," << sobreY << "; ESC at " << esc.x() << "," << esc.y() << " " << esc.width()
            << "x" << esc.height();
        int depoisX = 0, depoisY = 0;
        cursorMostrado();
        ASSERT_TRUE(x_.posicaoPonteiro(depoisX, depoisY));
        EXPECT_EQ(depoisX, antesX);
        EXPECT_EQ(depoisY, antesY);
    }
}

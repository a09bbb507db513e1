// The pointer as the X server shows it: a second connection to the server
// reads the cursor image on screen (XFixes) while the program runs, from
// another thread, as the user's eye sees it, whatever the program thinks it
// set.
#include <QApplication>
#include <QCursor>
#include <QWidget>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/janela_teste.h"
#include "cursor_servidor.h"
#include "platform/widgets/aplicacao.h"
#include "platform/widgets/cursor.h"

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

    // The user holds F10 once the eye saw three pictures, or after 12 s.
    const std::string programa = escreverPrograma("longo.kvc", "[S]=0\r\nFOR, I1, TO20000000, STEP1\r\n[S]=(S+1)\r\nNEXT\r\n");
    const auto inicio = std::chrono::steady_clock::now();
    plataforma::Temporizador relogio;
    relogio.aoDisparar = [&] {
        if (mostradoresDistintos >= 3 || std::chrono::steady_clock::now() - inicio > std::chrono::seconds(12)) {
            f10 = true;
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

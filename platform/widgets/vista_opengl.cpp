// The 3D view over the toolkit's OpenGL widget: the one-time state, the
// picture carried out with OpenGL 1.1 and GLU calls, and the area's events.
#include "platform/widgets/vista_opengl.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QVBoxLayout>
#include <QImage>
#include <QMouseEvent>
#include <QOpenGLWidget>
#include <QPointer>
#include <QSurfaceFormat>
#include <QWheelEvent>

#include "platform/widgets/eventos_qt.h"
#include "platform/widgets/teclas_qt.h"

namespace plataforma {

namespace {

// The state every picture starts from, set once per context.
void inicializarOGL() {
    glClearDepth(1.0);
    glEnable(GL_DEPTH_TEST);
    // The eye's real position is used for highlights, so they shift across a flat face instead of
    // being uniform over it.
    glLightModelf(GL_LIGHT_MODEL_LOCAL_VIEWER, 1.0f);
    glLightModelf(GL_LIGHT_MODEL_TWO_SIDE, 1.0f);
    // Vertex colours drive the ambient and diffuse material, so a mesh keeps its own colours under
    // lighting. Specular and shininess are not tracked and stay at the values set here.
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    const GLfloat especular[4] = {1, 1, 1, 1};
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, especular);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 127);
    glEnable(GL_COLOR_MATERIAL);
    // Winding matters from here on: with culling enabled, a triangle whose corners run clockwise
    // on the screen is not drawn.
    glFrontFace(GL_CCW);
    glEnable(GL_LIGHTING);
    glEnable(GL_CULL_FACE);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glFlush();
}

// The lights go up under an identity model-view matrix: they stay fixed to
// the viewer when the view turns.
void aplicarLuzes(const QuadroGL& q) {
    // The caller has model-view mode on with the viewport's matrix loaded. The push saves that
    // matrix and the pop returns it for the meshes. OpenGL transforms a light position by the
    // matrix current at the glLightfv call, so the identity must be loaded before the loop.
    glPushMatrix();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    for (int i = 0; i < 5; ++i) {
        const LuzGL& l = q.luzes[static_cast<size_t>(i)];
        const GLenum luz = static_cast<GLenum>(GL_LIGHT0 + i);
        // Enabled lights persist in the context from one picture to the next, so an unlit one has
        // to be switched off explicitly.
        if (!l.ligada) {
            glDisable(luz);
            continue;
        }
        glEnable(luz);
        glLightfv(luz, GL_POSITION, l.posicao.data());
        glLightfv(luz, GL_AMBIENT, l.ambiente.data());
        glLightfv(luz, GL_DIFFUSE, l.difusa.data());
        glLightfv(luz, GL_SPECULAR, l.especular.data());
    }
    glPopMatrix();
    glFlush();
}

// Draws a rectangle from -a to a and -h to h at depth z, in viewer coordinates because the
// identity replaces the view matrix. The width and height fields therefore act as half extents.
// Lighting is off so that the corner colours are blended across the rectangle unshaded.
void desenharDegrade(const QuadroGL& q) {
    const double a = q.larguraDegrade, h = q.alturaDegrade, z = q.zDegrade;
    glDisable(GL_LIGHTING);
    glPushMatrix();
    glLoadIdentity();
    glBegin(GL_POLYGON);
    const auto canto = [&](size_t k, double x, double y) {
        glColor4ub(q.coresDegrade[k][0], q.coresDegrade[k][1], q.coresDegrade[k][2], 255);
        glVertex3d(x, y, z);
    };
    // Colours 0 to 3 belong to top left, top right, bottom left and bottom right. Emitting them as
    // 2, 3, 1, 0 goes round counterclockwise; another direction would be culled.
    canto(2, -a, -h);
    canto(3, a, -h);
    canto(1, a, h);
    canto(0, -a, h);
    glEnd();
    glPopMatrix();
    glEnable(GL_LIGHTING);
}

void desenharMalha(const DesenhoMalhaGL& d, bool sombreado) {
    const MalhaGL* m = d.malha.get();
    // The count is capped by what the mesh holds, and a null mesh gives 0, so the test below
    // returns before touching m. Colours take four bytes per vertex; a shorter array draws nothing
    // rather than being read past its end.
    const size_t n = std::min(d.vertices, m ? m->numVertices() : 0);
    if (n == 0 || m->cores.size() < n * 4) return;
    const bool triangulos = m->tipo == MalhaGL::Tipo::triangulos && m->normais.size() >= n * 3;
    // The mesh is still tested against the depth buffer but leaves no depth of its own, so it
    // cannot hide later meshes. The mask must be restored at the end, because it also blocks
    // glClear on the depth buffer.
    if (m->semProfundidade) glDepthMask(GL_FALSE);
    glVertexPointer(3, GL_FLOAT, 0, m->vertices.data());
    glColorPointer(4, GL_UNSIGNED_BYTE, 0, m->cores.data());
    if (triangulos) {
        glEnableClientState(GL_NORMAL_ARRAY);
        glNormalPointer(GL_FLOAT, 0, m->normais.data());
        if (!sombreado) glDisable(GL_LIGHTING);
        // Only whole triangles are drawn: 100 vertices give 99. The line branch likewise drops an
        // odd last vertex.
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(n - n % 3));
        if (!sombreado) glEnable(GL_LIGHTING);
    } else {
        // Lines supply no normals. Left enabled, the array would still point at an earlier mesh's
        // data, which may be shorter or already freed.
        glDisableClientState(GL_NORMAL_ARRAY);
        glDisable(GL_LIGHTING);
        glLineWidth(m->larguraLinha);
        glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(n - n % 2));
        glEnable(GL_LIGHTING);
        glEnableClientState(GL_NORMAL_ARRAY);
    }
    if (m->semProfundidade) glDepthMask(GL_TRUE);
}

void desenharQuadro(const QuadroGL& q) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // gluPerspective multiplies the current matrix, so the projection is reset first; otherwise
    // each paint would compound the last.
    gluPerspective(q.perspectiva, q.aspecto, q.perto, q.longe);
    glMatrixMode(GL_MODELVIEW);
    glClearColor(q.corLimpeza[0], q.corLimpeza[1], q.corLimpeza[2], 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (const ViewportGL& v : q.viewports) {
        glMatrixMode(GL_MODELVIEW);
        // Loading replaces the previous viewport's matrix, so each viewport starts from its own
        // view. It must precede aplicarLuzes, which saves and restores it.
        glLoadMatrixd(v.modelo.data());
        glViewport(v.x, v.y, v.largura, v.altura);
        aplicarLuzes(q);
        glEnable(GL_DEPTH_TEST);
        glDisableClientState(GL_COLOR_ARRAY);
        glDisable(GL_LIGHTING);
        glDisable(GL_DEPTH_TEST);
        // glClear is not limited by glViewport: this empties the depth of the whole buffer, so
        // meshes of one viewport are never tested against those of another.
        glClear(GL_DEPTH_BUFFER_BIT);
        // The background multiplied onto the white it was cleared to.
        glBlendFunc(GL_DST_COLOR, GL_ZERO);
        glEnable(GL_BLEND);
        if (q.degrade) desenharDegrade(q);
        // The multiplying blend function stays in force for the meshes. With transparency on, a
        // mesh colour of 0.5 over 0.5 comes out as 0.25.
        if (q.transparencia) glEnable(GL_BLEND);
        else glDisable(GL_BLEND);
        // The background was drawn with the test off, which also suppresses depth writes, so it
        // cannot hide a mesh whatever its z.
        glEnable(GL_DEPTH_TEST);
        glClear(GL_DEPTH_BUFFER_BIT);
        glEnableClientState(GL_COLOR_ARRAY);
        glEnable(GL_LIGHTING);
        glColor4ub(64, 64, 64, 255);
        for (const DesenhoMalhaGL& d : q.malhas) desenharMalha(d, q.sombreado);
    }
    glFlush();
}

class WidgetOpenGL : public QOpenGLWidget {
public:
    // Set by criar and cleared when the view is destroyed first. Every handler checks it, since Qt
    // may still deliver events to the widget afterwards.
    VistaOpenGL* dono = nullptr;
    std::string renderizador;

    WidgetOpenGL() {
        QSurfaceFormat f = format();
        f.setRenderableType(QSurfaceFormat::OpenGL);
        // The compatibility profile keeps the matrix stacks, glBegin and fixed lighting used here,
        // which a core profile removes. The format has to be set before the widget creates its
        // context.
        f.setProfile(QSurfaceFormat::CompatibilityProfile);
        f.setDepthBufferSize(24);
        setFormat(f);
        // Tracking reports moves with no button held; strong focus lets a click or Tab bring the
        // keys here.
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
        setMinimumSize(50, 50);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

protected:
    void initializeGL() override {
        if (const GLubyte* r = glGetString(GL_RENDERER)) renderizador = reinterpret_cast<const char*>(r);
        inicializarOGL();
        // The owner is called last, with the context current, so it can override any of the state
        // just set.
        if (dono && dono->aoInicializar) dono->aoInicializar();
    }
    void paintGL() override {
        if (dono && dono->montarQuadro) {
            desenharQuadro(dono->montarQuadro(width(), height()));
        } else {
            glClearColor(1, 1, 1, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        }
    }
    void resizeEvent(QResizeEvent* e) override {
        QOpenGLWidget::resizeEvent(e);
        if (dono && dono->aoRedimensionar) dono->aoRedimensionar(width(), height());
    }
    void mouse(SuperficieImagem::EventoMouse evento, QMouseEvent* e) {
        if (!dono || !dono->aoMouse) return;
        // Qt reports no single button for a move, so the held ones are used. The mask 7 keeps left
        // (1), right (2) and middle (4): left and right together pass 3.
        const int botao = evento == SuperficieImagem::EventoMouse::mover
                              ? botaoMouse(Qt::MouseButton(int(e->buttons()) & 7))
                              : botaoMouse(e->button());
        dono->aoMouse(evento, botao, bitsShift(e->modifiers()), e->position().x(), e->position().y());
    }
    void mousePressEvent(QMouseEvent* e) override { mouse(SuperficieImagem::EventoMouse::pressionar, e); }
    void mouseMoveEvent(QMouseEvent* e) override { mouse(SuperficieImagem::EventoMouse::mover, e); }
    void mouseReleaseEvent(QMouseEvent* e) override { mouse(SuperficieImagem::EventoMouse::soltar, e); }
    void wheelEvent(QWheelEvent* e) override {
        // One wheel notch is 120 units: 240 gives 2 steps, -60 gives -0.5. Purely horizontal
        // scrolling gives 0 and is not reported, though the event is still accepted and goes no
        // further.
        const double passos = e->angleDelta().y() / 120.0;
        if (dono && dono->aoRoda && passos != 0)
            dono->aoRoda(passos, bitsShift(e->modifiers()), e->position().x(), e->position().y());
        e->accept();
    }
    void keyPressEvent(QKeyEvent* e) override {
        if (!dono) return;
        if (dono->aoTecla) dono->aoTecla(codigoTeclaCompleto(e->key()), bitsShift(e->modifiers()));
        const QString texto = e->text();
        // Only printable ASCII reaches aoCaractere, after aoTecla has run. Enter (13) and accented
        // letters such as 231 are reported as keys alone.
        const int c = texto.size() == 1 ? texto[0].unicode() : 0;
        if (dono->aoCaractere && c >= 32 && c < 127) dono->aoCaractere(c);
    }
};

// Where the toolkit's OpenGL widget can live: a window system that composes
// OpenGL (not the offscreen and frame-buffer platforms, on which a window
// holding one cannot even be painted) with a context that can be made.
bool openGLDisponivel() {
    // The probe runs once, on the first call, and its answer holds for the rest of the process.
    // The application object must exist by then.
    static const bool disponivel = [] {
        const QString p = QGuiApplication::platformName();
        if (p == "offscreen" || p == "minimal" || p == "vnc" || p == "linuxfb") return false;
        QOpenGLContext contexto;
        if (!contexto.create()) return false;
        QOffscreenSurface superficie;
        superficie.create();
        const bool atual = contexto.makeCurrent(&superficie);
        if (atual) contexto.doneCurrent();
        return atual;
    }();
    return disponivel;
}

}  // namespace

struct VistaOpenGL::Dados {
    // The area's place in the layout; the OpenGL widget goes into it on
    // first need, and only where OpenGL is there.
    QPointer<QWidget> lugar;
    // Both pointers turn null when Qt deletes the widgets, as a parent does with its children, so
    // the methods test them before use.
    QPointer<WidgetOpenGL> widget;
};

VistaOpenGL::VistaOpenGL() : dados_(std::make_unique<Dados>()) {
    auto* lugar = new QWidget;
    auto* layout = new QVBoxLayout(lugar);
    layout->setContentsMargins(0, 0, 0, 0);
    lugar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    lugar->setMinimumSize(50, 50);
    lugar->hide();
    dados_->lugar = lugar;
}

// A place that was given a parent belongs to that parent and may outlive the view; only an
// unparented one is deleted here, taking the OpenGL widget with it.
VistaOpenGL::~VistaOpenGL() {
    if (dados_->widget) dados_->widget->dono = nullptr;
    if (dados_->lugar && !dados_->lugar->parent()) delete dados_->lugar;
}

bool VistaOpenGL::disponivel() const { return openGLDisponivel(); }

bool VistaOpenGL::criar() {
    if (dados_->widget) return true;
    if (!dados_->lugar || !openGLDisponivel()) return false;
    auto* w = new WidgetOpenGL;
    // The owner is set before the widget joins the layout, so the first initialisation already
    // finds it. The layout makes the place its parent.
    w->dono = this;
    dados_->lugar->layout()->addWidget(w);
    dados_->widget = w;
    return true;
}

bool VistaOpenGL::visivel() const { return dados_->lugar && dados_->lugar->isVisible(); }
void VistaOpenGL::definirVisivel(bool visivel) {
    if (visivel) criar();
    if (dados_->lugar) dados_->lugar->setVisible(visivel);
}
int VistaOpenGL::largura() const { return dados_->lugar ? dados_->lugar->width() : 0; }
int VistaOpenGL::altura() const { return dados_->lugar ? dados_->lugar->height() : 0; }
void VistaOpenGL::origemNaTela(int& x, int& y) const {
    const QPoint p = dados_->lugar ? dados_->lugar->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0);
    x = p.x();
    y = p.y();
}
void VistaOpenGL::redimensionar(int largura, int altura) {
    if (dados_->lugar) dados_->lugar->resize(largura, altura);
}
void VistaOpenGL::darFoco() {
    if (dados_->widget) dados_->widget->setFocus();
}
void VistaOpenGL::renderizar() {
    // This only schedules a paint: several calls before the event loop runs lead to one picture.
    if (dados_->widget) dados_->widget->update();
}

Imagem VistaOpenGL::capturar() {
    Imagem r;
    if (!criar()) return r;
    const QImage q = dados_->widget->grabFramebuffer().convertToFormat(QImage::Format_ARGB32);
    if (q.isNull()) return r;
    r.largura = q.width();
    r.altura = q.height();
    r.pixels.resize(static_cast<size_t>(r.largura) * static_cast<size_t>(r.altura));
    for (int y = 0; y < r.altura; ++y) {
        const auto* linha = reinterpret_cast<const uint32_t*>(q.constScanLine(y));
        // Rows are copied one by one into a packed array: in an image 200 wide, pixel (5, 2) lands
        // at 405. Each value is 0xAARRGGBB.
        std::copy(linha, linha + r.largura, r.pixels.begin() + static_cast<ptrdiff_t>(y) * r.largura);
    }
    return r;
}

bool VistaOpenGL::gravarCaptura(const std::string& arquivo) {
    if (!criar()) return false;
    const QImage q = dados_->widget->grabFramebuffer();
    return !q.isNull() && q.save(QString::fromStdString(arquivo), "PNG");
}

std::string VistaOpenGL::renderizador() const { return dados_->widget ? dados_->widget->renderizador : ""; }

void VistaOpenGL::simularMouse(SuperficieImagem::EventoMouse evento, int botao, int shift, double x, double y) {
    enviarMouse(dados_->widget, evento, botao, shift, x, y);
}

void VistaOpenGL::simularRoda(double passos, int shift, double x, double y) {
    QWidget* w = dados_->widget;
    if (!w) return;
    const QPointF local(x, y);
    // The fraction is cut after scaling: 1.5 steps become 180 units, which wheelEvent turns back
    // into 1.5. sendEvent delivers at once, so aoRoda has run on return.
    QWheelEvent e(local, w->mapToGlobal(local), QPoint(), QPoint(0, static_cast<int>(passos * 120)), Qt::NoButton,
                  modificadores(shift), Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w, &e);
}

// Hands out the place, which exists from construction, so it can be embedded before any OpenGL
// widget is made.
void* VistaOpenGL::widget() { return dados_->lugar.data(); }

}  // namespace plataforma

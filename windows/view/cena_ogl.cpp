// The 3D view's scene: lights, viewports, matrices and the model's vertex
// lists, built without a display.
#include "windows/view/cena_ogl.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <cmath>

#include "kernel/nucleo/nucleo_pontos.h"
#include "model/angulos.h"
#include "model/fundo_ogl.h"
#include "model/parametros_sistema.h"
#include "platform/widgets/vista_opengl.h"

// Filled by definirLuzesPadrao and read by luzesGL. While it holds only these initial zeros, every
// term luzesGL works out is black and every light is off.
std::array<Luz, 5> tabelaLuzes{};
bool desenhandoCenaOGL = false;
ModeloCena3D modeloCena3D;

// The box is taken over all five lists whatever the window's switches hide, so turning the parts
// on or off has no effect on the framing. The view is written only after both early returns, which
// is what leaves it untouched on failure.
bool enquadrarModeloCena3D(Vista& vista, const ModeloCena3D& modelo, double aspecto) {
    // The box starts inside out, so the first vertex replaces both limits on each axis.
    double minimo[3] = {1e300, 1e300, 1e300}, maximo[3] = {-1e300, -1e300, -1e300};
    bool algum = false;
    for (const auto* malha : {&modelo.chapa, &modelo.pecas, &modelo.paredes, &modelo.cortes, &modelo.rapidos}) {
        if (!*malha) continue;
        const std::vector<float>& v = (*malha)->vertices;
        // Written as i + 2 < size, the test needs no subtraction, which would wrap round for an
        // empty list, and it leaves out an incomplete last triple.
        for (size_t i = 0; i + 2 < v.size(); i += 3)
            for (size_t k = 0; k < 3; ++k) {
                minimo[k] = std::min(minimo[k], static_cast<double>(v[i + k]));
                maximo[k] = std::max(maximo[k], static_cast<double>(v[i + k]));
                algum = true;
            }
    }
    if (!algum) return false;
    // The box's diagonal bounds what any turn of it shows; the viewport's
    // narrower side must hold it.
    const double diagonal = std::sqrt(std::pow(maximo[0] - minimo[0], 2) + std::pow(maximo[1] - minimo[1], 2) +
                                      std::pow(maximo[2] - minimo[2], 2));
    // A model shrunk to a single point has a diagonal of 0 and could not give a usable height. The
    // negated comparison turns away NaN too.
    if (!(diagonal > 0)) return false;
    // In a picture taller than wide the width is the tighter side, so the height grows by 1 /
    // aspecto. With a diagonal of 100 and an aspect of 0.5 the height is 100 * 2 * 1.2 = 240,
    // which leaves a width of 120. An aspect of 0 or less counts as 1.
    const double estreito = aspecto > 0 && aspecto < 1 ? 1 / aspecto : 1;
    // matrizModeloVista brings this centre to the origin before turning, so the model turns about
    // the middle of its box.
    vista.centroX = static_cast<float>((minimo[0] + maximo[0]) / 2);
    vista.centroY = static_cast<float>((minimo[1] + maximo[1]) / 2);
    vista.centroZ = static_cast<float>((minimo[2] + maximo[2]) / 2);
    vista.altura = static_cast<float>(diagonal * estreito * 1.2);
    return true;
}
plataforma::VistaOpenGL* hospedeiroOGL = nullptr;
BotoesCenaOGL botoesCenaOGL;
int32_t linhaCenaOGL = -1;

namespace {

constexpr double grau = piSistema / 180;

// Red is the low byte. 0x1E64D2 has the bytes 210, 100 and 30 and gives 0.8203125, 0.390625 and
// 0.1171875.
std::array<double, 3> corEmFracoes(int32_t cor) {
    return {(cor & 255) / 256.0, ((cor >> 8) & 255) / 256.0, ((cor >> 16) & 255) / 256.0};
}

// Sets colour, intensity, position and state only. The three factors and w stay as they were, so
// definirLuzesPadrao must give the factors itself.
void acenderLuz(Luz& luz, int32_t cor, float x, float y, float z) {
    const auto c = corEmFracoes(cor);
    luz.vermelho = c[0];
    luz.verde = c[1];
    luz.azul = c[2];
    luz.intensidade = 1;
    luz.x = x;
    luz.y = y;
    luz.z = z;
    luz.ligada = -1;
}

using Matriz = std::array<double, 16>;  // column by column

Matriz identidade() {
    Matriz m{};
    m[0] = m[5] = m[10] = m[15] = 1;
    return m;
}

// Element (row l, column c) lies at c * 4 + l. In the product a * b a point passes through b first
// and a afterwards, so a chain of calls acts on the model from its last factor back to its first.
Matriz multiplicar(const Matriz& a, const Matriz& b) {
    Matriz r{};
    for (int c = 0; c < 4; ++c)
        for (int l = 0; l < 4; ++l) {
            double s = 0;
            for (int k = 0; k < 4; ++k) s += a[static_cast<size_t>(k * 4 + l)] * b[static_cast<size_t>(c * 4 + k)];
            r[static_cast<size_t>(c * 4 + l)] = s;
        }
    return r;
}

Matriz translacao(double x, double y, double z) {
    Matriz m = identidade();
    // Places 12 to 14 are the first three rows of the fourth column, where a column-by-column
    // matrix holds its shift.
    m[12] = x;
    m[13] = y;
    m[14] = z;
    return m;
}

// glRotate about a main axis (0 x, 2 z), degrees.
Matriz rotacao(double graus, int eixo) {
    Matriz m = identidade();
    const double c = std::cos(graus * grau), s = std::sin(graus * grau);
    // The two axes that turn: y and z about x, x and y about z. Any eixo other than 0 is taken as
    // z. A positive angle carries axis i towards axis j, so 90 degrees about z takes (1, 0) to (0,
    // 1).
    const size_t i = eixo == 0 ? 1 : 0, j = eixo == 0 ? 2 : 1;
    m[i * 4 + i] = c;
    m[j * 4 + j] = c;
    m[i * 4 + j] = s;   // column i, row j
    m[j * 4 + i] = -s;  // column j, row i
    return m;
}

void acrescentarCor(plataforma::MalhaGL& m, int32_t cor) {
    m.cores.insert(m.cores.end(), {static_cast<uint8_t>(cor & 255), static_cast<uint8_t>((cor >> 8) & 255),
                                   static_cast<uint8_t>((cor >> 16) & 255), 255});
}

// Keeps the lists in step: three floats and four colour bytes per vertex. Line lists are filled
// through this alone and hold no normals.
void verticeMalha(plataforma::MalhaGL& m, double x, double y, double z, int32_t cor) {
    m.vertices.insert(m.vertices.end(), {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)});
    acrescentarCor(m, cor);
}

// Triangle lists must be filled through this one, so that vertex number k also finds its normal at
// place k.
void verticeComNormal(plataforma::MalhaGL& m, double x, double y, double z, double nx, double ny, double nz,
                      int32_t cor) {
    verticeMalha(m, x, y, z, cor);
    m.normais.insert(m.normais.end(), {static_cast<float>(nx), static_cast<float>(ny), static_cast<float>(nz)});
}

// A flat quadrilateral as two triangles, corners in order, one normal.
void quadrilatero(plataforma::MalhaGL& m, const std::array<std::array<double, 3>, 4>& c,
                  const std::array<double, 3>& n, int32_t cor) {
    // The triangles 0-1-2 and 0-2-3 share the diagonal from corner 0 to corner 2. Each
    // quadrilateral therefore adds six vertices, the number montarModeloCena3D reserves per cut
    // segment.
    for (size_t k : {0, 1, 2, 0, 2, 3}) verticeComNormal(m, c[k][0], c[k][1], c[k][2], n[0], n[1], n[2], cor);
}

void segmentos(plataforma::MalhaGL& m, const std::vector<std::array<double, 2>>& p, double z, int32_t cor) {
    // Each segment is written as its own pair of vertices, so inner points appear twice: 19 points
    // give 18 segments and 36 vertices. Starting at 1 makes an empty or one-point path add
    // nothing.
    for (size_t k = 1; k < p.size(); ++k) {
        verticeMalha(m, p[k - 1][0], p[k - 1][1], z, cor);
        verticeMalha(m, p[k][0], p[k][1], z, cor);
    }
}

std::shared_ptr<plataforma::MalhaGL> novaMalha(plataforma::MalhaGL::Tipo tipo, float largura = 1) {
    auto m = std::make_shared<plataforma::MalhaGL>();
    m->tipo = tipo;
    m->larguraLinha = largura;
    return m;
}

// Only an arc or a line-like element with a mark from 0 to 3 moves the tool. A position set (mark
// 92 on a point) fails here and gets its own branch in montarModeloCena3D.
bool ehMovimento(const Elemento& e) {
    return e.marca >= 0 && e.marca <= 3 && (e.tipo == tipoCirculo || tipoComoReta(e.tipo));
}

// The walls of the cut along one move: from the upper path at z 0 down to
// the lower path at minus the thickness, facing to the left of the move.
void paredes(plataforma::MalhaGL& m, const std::vector<std::array<double, 2>>& sup,
             const std::vector<std::array<double, 2>>& inf, double espessura) {
    // Points are paired by index, so both paths should have been walked in the same number of
    // steps; any surplus of the longer one is dropped.
    const size_t n = std::min(sup.size(), inf.size());
    for (size_t k = 1; k < n; ++k) {
        const double dx = sup[k][0] - sup[k - 1][0], dy = sup[k][1] - sup[k - 1][1];
        const double d = std::hypot(dx, dy);
        // An upper step of no length has no direction, and dividing by d would put NaN in the
        // normal.
        if (!(d > 0)) continue;
        // The normal comes from the upper path alone, so the slope of a tapered wall does not
        // enter it. A move along +x has dx / d = 1 and gives (0, 1, 0).
        quadrilatero(m,
                     {{{sup[k - 1][0], sup[k - 1][1], 0},
                       {inf[k - 1][0], inf[k - 1][1], -espessura},
                       {inf[k][0], inf[k][1], -espessura},
                       {sup[k][0], sup[k][1], 0}}},
                     {-dy / d, dx / d, 0}, corParedeOGL);
    }
}

// Six faces of six vertices each, with the corners running counter-clockwise as seen from outside,
// in agreement with the normal given. With a thickness of 0 the top and bottom faces coincide.
void chapaEmCaixa(plataforma::MalhaGL& m, double x0, double y0, double x1, double y1, double espessura) {
    const double z0 = 0, z1 = -espessura;
    const int32_t c = corChapaOGL;
    quadrilatero(m, {{{x0, y0, z0}, {x1, y0, z0}, {x1, y1, z0}, {x0, y1, z0}}}, {0, 0, 1}, c);
    quadrilatero(m, {{{x0, y0, z1}, {x0, y1, z1}, {x1, y1, z1}, {x1, y0, z1}}}, {0, 0, -1}, c);
    quadrilatero(m, {{{x0, y0, z0}, {x0, y0, z1}, {x1, y0, z1}, {x1, y0, z0}}}, {0, -1, 0}, c);
    quadrilatero(m, {{{x1, y0, z0}, {x1, y0, z1}, {x1, y1, z1}, {x1, y1, z0}}}, {1, 0, 0}, c);
    quadrilatero(m, {{{x1, y1, z0}, {x1, y1, z1}, {x0, y1, z1}, {x0, y1, z0}}}, {0, 1, 0}, c);
    quadrilatero(m, {{{x0, y1, z0}, {x0, y1, z1}, {x0, y0, z1}, {x0, y0, z0}}}, {-1, 0, 0}, c);
}

}  // namespace

void definirLuzesPadrao(bool fundoColorido) {
    for (Luz& l : tabelaLuzes) {
        l.fatorAmbiente = 0.05;
        l.fatorDifusa = 0.5;
        l.fatorEspecular = 1;
    }
    Luz& zero = tabelaLuzes[0];
    // Must be tested before acenderLuz overwrites the position. A light moved away from the origin
    // keeps its place when the defaults are set again.
    const bool naOrigem = zero.x == 0 && zero.y == 0 && zero.z == 0;
    acenderLuz(zero, 0xFFFFFF, naOrigem ? -250.0f : zero.x, zero.y, naOrigem ? 200.0f : zero.z);
    // c carries over from light to light: without the coloured background lights 1, 2 and 3 all
    // take corner colour 1, while with it they take 1, 0 and 3. Light 4 takes corner 2 in both
    // cases.
    int32_t c = coresFundoOGL[1];
    acenderLuz(tabelaLuzes[1], c, 0, 200, 0);
    if (fundoColorido) c = coresFundoOGL[0];
    acenderLuz(tabelaLuzes[2], c, 0, -200, 0);
    if (fundoColorido) c = coresFundoOGL[3];
    acenderLuz(tabelaLuzes[3], c, 100, 0, 0);
    c = coresFundoOGL[2];
    acenderLuz(tabelaLuzes[4], c, -100, 0, 0);
}

std::array<plataforma::LuzGL, 5> luzesGL() {
    std::array<plataforma::LuzGL, 5> r{};
    for (size_t i = 0; i < 5; ++i) {
        const Luz& l = tabelaLuzes[i];
        plataforma::LuzGL& g = r[i];
        g.ligada = l.ligada != 0;
        g.posicao = {l.x, l.y, l.z, l.w};
        // One lighting term is factor times colour times intensity, with alpha 1. For the white
        // light 0 the diffuse term is 0.5 * 0.99609375 = 0.498046875 in each channel.
        const auto termo = [&](double fator) {
            return std::array<float, 4>{static_cast<float>(fator * l.vermelho * l.intensidade),
                                        static_cast<float>(fator * l.verde * l.intensidade),
                                        static_cast<float>(fator * l.azul * l.intensidade), 1.0f};
        };
        g.ambiente = termo(l.fatorAmbiente);
        g.difusa = termo(l.fatorDifusa);
        g.especular = termo(l.fatorEspecular);
    }
    return r;
}

std::vector<ViewportCena> viewportsCena(int largura, int altura, bool quatro, const Vista& vista) {
    if (!quatro) return {{0, 0, largura, altura, vista.anguloB, vista.anguloA}};
    // Halves to even, as the rounding of the system.
    const int hw = static_cast<int>(std::nearbyint(largura / 2.0 - 1));
    const int hh = static_cast<int>(std::nearbyint(altura / 2.0 - 1));
    // The last two values are the angles about x and about z, in that order, which is why anguloB
    // comes before anguloA. y counts upwards from the bottom edge.
    return {{hw + 1, 0, hw, hh, 0, 0},
            {0, hh + 1, hw, hh, -90, -90},
            {hw + 1, hh + 1, hw, hh, -90, 0},
            {0, 0, hw, hh, vista.anguloB, vista.anguloA}};
}

std::array<double, 16> matrizModeloVista(const Vista& vista, double anguloX, double anguloZ) {
    // Read from the last factor to the first, as a point meets them: centre to the origin, turn
    // about z, turn about x, back by the eye distance. Another order would turn the model about a
    // point other than its centre.
    Matriz m = translacao(0, 0, -static_cast<double>(vista.distanciaOlho));
    m = multiplicar(m, rotacao(anguloX, 0));
    m = multiplicar(m, rotacao(anguloZ, 2));
    return multiplicar(m, translacao(-vista.centroX, -vista.centroY, -vista.centroZ));
}

namespace {

// How many steps an arc is drawn in: 5 degrees or less each.
int passosDoArco(const Elemento& e) {
    // The 1e-9 keeps rounding from adding a step: a quarter turn is 18 steps even if the quotient
    // comes out a hair above 18. A sweep of 0 still gives one step, and beyond 720 steps (ten
    // turns) the steps grow wider than 5 degrees. Callers check that the sweep is finite first,
    // since NaN cannot be converted to int.
    return std::clamp(static_cast<int>(std::ceil(std::fabs(e.fim - e.inicio) / (5 * grau) - 1e-9)), 1, 720);
}

// The segments of a move, as pontosDoMovimento gives its points.
size_t segmentosDoMovimento(const Elemento& e) {
    // Must follow the same cases as pontosDoMovimento. The count only sizes the lists, so a
    // difference would cost memory or copying, not change the picture.
    if (e.tipo == tipoCirculo)
        return std::isfinite(e.fim - e.inicio) && std::isfinite(e.raio) ? static_cast<size_t>(passosDoArco(e)) : 0;
    return tipoComoReta(e.tipo) ? 1 : 0;
}

void reservar(plataforma::MalhaGL& m, size_t vertices) {
    m.vertices.reserve(vertices * 3);
    m.cores.reserve(vertices * 4);
    if (m.tipo == plataforma::MalhaGL::Tipo::triangulos) m.normais.reserve(vertices * 3);
}

}  // namespace

std::vector<std::array<double, 2>> pontosDoMovimento(const Elemento& e) {
    std::vector<std::array<double, 2>> p;
    if (e.tipo == tipoCirculo) {
        // The sign of the radius is dropped; the direction of travel lies in the sign of fim -
        // inicio alone.
        const double varredura = e.fim - e.inicio, r = std::fabs(e.raio);
        if (!std::isfinite(varredura) || !std::isfinite(r)) return p;
        const int n = passosDoArco(e);
        for (int k = 0; k <= n; ++k) {
            // Each angle is worked out from the start and not from the previous one, so rounding
            // does not add up along the arc.
            const double a = e.inicio + varredura * k / n;
            p.push_back({e.x + r * std::cos(a), e.y + r * std::sin(a)});
        }
    } else if (tipoComoReta(e.tipo)) {
        Elemento a, b;
        obterPontoDoElemento(1, e, a);
        obterPontoDoElemento(2, e, b);
        p.push_back({a.x, a.y});
        p.push_back({b.x, b.y});
    }
    return p;
}

void montarModeloCena3D(ModeloCena3D& modelo, const GrupoLinhasISO& grupo, const Perfil* chapa, double espessura,
                        const std::vector<const Perfil*>& pecas, int32_t corCortes) {
    using Tipo = plataforma::MalhaGL::Tipo;
    // The lists are made anew instead of being emptied, so a holder of an old list keeps it
    // unchanged.
    modelo = ModeloCena3D{};
    // A thickness that is negative, infinite or NaN becomes 0: the sheet is then flat and no walls
    // are built.
    modelo.espessura = std::isfinite(espessura) && espessura > 0 ? espessura : 0;
    const double t = modelo.espessura;
    modelo.chapa = novaMalha(Tipo::triangulos);
    modelo.chapa->semProfundidade = true;
    modelo.pecas = novaMalha(Tipo::linhas);
    modelo.paredes = novaMalha(Tipo::triangulos);
    modelo.cortes = novaMalha(Tipo::linhas, 2);
    modelo.rapidos = novaMalha(Tipo::linhas);
    // The sheet is drawn as the bounding box of its outline, not as its true shape. It is left out
    // when the outline has no active elements, the box has no area or its width reaches
    // valorAusente.
    if (chapa && chapa->elementosAtivos > 0 && chapa->xMax > chapa->xMin && chapa->yMax > chapa->yMin &&
        chapa->xMax - chapa->xMin < valorAusente)
        chapaEmCaixa(*modelo.chapa, chapa->xMin, chapa->yMin, chapa->xMax, chapa->yMax, t);
    for (const Perfil* p : pecas) {
        if (!p) continue;
        // A negative count is raised to 0 before the conversion, as it would otherwise become a
        // huge unsigned number; the list's real size then bounds it.
        const size_t n = std::min(static_cast<size_t>(std::max(p->elementosAtivos, 0)), p->elementos.size());
        for (size_t k = 0; k < n; ++k) {
            Elemento e = p->elementos[k];
            e.marca = 1;
            segmentos(*modelo.pecas, pontosDoMovimento(e), 0, p->cor);
        }
    }
    // A thickness of 20 lifts the rapids by 2, one of 3 by 0.5. The lift keeps them apart from the
    // cutting lines at z 0.
    const double elevacao = std::max(t / 10, 0.5);
    const size_t numLinhas = static_cast<size_t>(grupo.contar());
    // The lists sized once: a long program would otherwise copy them over
    // and over as they grow.
    size_t segmentosCorte = 0, segmentosRapidos = 0;
    for (size_t i = 0; i < numLinhas; ++i) {
        const Elemento e = grupo.elemento(i);
        if (!ehMovimento(e)) continue;
        (e.marca == 0 ? segmentosRapidos : segmentosCorte) += segmentosDoMovimento(e);
    }
    // Two vertices per line segment and six per wall face: a quarter-turn cut of 18 segments takes
    // 36 and 108.
    reservar(*modelo.cortes, 2 * segmentosCorte);
    reservar(*modelo.rapidos, 2 * segmentosRapidos);
    if (t > 0) reservar(*modelo.paredes, 6 * segmentosCorte);
    for (auto* fins : {&modelo.fimParedes, &modelo.fimCortes, &modelo.fimRapidos}) fins->reserve(numLinhas);
    modelo.posicaoFerramenta.reserve(numLinhas);
    std::array<double, 2> ferramenta{0, 0};
    // Where the lower plane stands: it starts with the program at the
    // origin, follows each move's lower end and, like the tool, jumps to a
    // position set (G92), as the 2D simulation takes it.
    std::array<double, 2> inferior{0, 0};
    for (size_t i = 0; i < numLinhas; ++i) {
        const Elemento e = grupo.elemento(i);
        if (ehMovimento(e)) {
            // An arc with an angle or radius that is not finite gives no points. The tool and the
            // lower plane then stay where they were, but the line still gets its entries below.
            const auto sup = pontosDoMovimento(e);
            if (!sup.empty()) {
                // The lower plane's move: the reader's lower line from where
                // the lower plane stands to its end; an arc keeps its path.
                Elemento uv = grupo.elementoUV(i);
                // With the upper move's mark copied over, the test on the next line turns on the
                // lower element's type alone.
                uv.marca = e.marca;
                auto inf = ehMovimento(uv) ? pontosDoMovimento(uv) : sup;
                // paredes pairs the points by index, so the two paths must have equal counts. A
                // straight line of 2 points under an arc of 19 gives way to the upper path, and
                // the walls stand vertical. As sup is not empty here, neither is inf, and front
                // and back are valid.
                if (inf.size() != sup.size()) inf = sup;
                if (tipoComoReta(e.tipo)) inf.front() = inferior;
                // A rapid move builds no walls, yet it carries the lower plane along below, so the
                // next cut starts from the right place.
                if (e.marca == 0) {
                    segmentos(*modelo.rapidos, sup, elevacao, corRapidoOGL);
                } else {
                    segmentos(*modelo.cortes, sup, 0, corCortes);
                    if (t > 0) paredes(*modelo.paredes, sup, inf, t);
                }
                ferramenta = sup.back();
                inferior = inf.back();
            }
        } else if (e.marca == 92 && e.tipo == tipoPonto) {
            ferramenta = inferior = {e.x, e.y};
        } else if (grupo.texto(i).find("TOOLNAME") != std::string::npos) {
            // A tool line starts the reader's planes again at the origin.
            inferior = {0, 0};
        }
        // Runs for every line, whichever branch was taken, so the four per-line lists stay equally
        // long and a program line indexes them directly. A line without a move repeats the counts
        // before it. A straight rapid followed by a straight cut gives 2, 2 for the rapids, 0, 2
        // for the cuts and, with a thickness, 0, 6 for the walls.
        modelo.fimParedes.push_back(modelo.paredes->numVertices());
        modelo.fimCortes.push_back(modelo.cortes->numVertices());
        modelo.fimRapidos.push_back(modelo.rapidos->numVertices());
        modelo.posicaoFerramenta.push_back(ferramenta);
    }
}

plataforma::QuadroGL montarQuadroOGL(const Vista& vista, int largura, int altura, const BotoesCenaOGL& botoes,
                                     const ModeloCena3D& modelo, int32_t ultimaLinha) {
    plataforma::QuadroGL q;
    q.perspectiva = vista.perspectiva;
    q.aspecto = vista.aspecto;
    q.perto = vista.perto;
    q.longe = vista.longe;
    std::array<double, 3> limpeza{255 / 256.0, 255 / 256.0, 255 / 256.0};
    if (botoes.fundoEsboco && botoes.fundo) limpeza = corEmFracoes(parametrosSistema.coresSistema[0]);
    q.corLimpeza = {static_cast<float>(limpeza[0]), static_cast<float>(limpeza[1]), static_cast<float>(limpeza[2])};
    q.transparencia = botoes.transparente;
    q.sombreado = botoes.sombras;
    // The gradient and the sketch's plain background exclude each other; with fundo off neither is
    // used and the picture clears to white.
    q.degrade = botoes.fundo && !botoes.fundoEsboco;
    for (size_t k = 0; k < 4; ++k) {
        const int32_t c = coresFundoOGL[k];
        q.coresDegrade[k] = {static_cast<uint8_t>(c & 255), static_cast<uint8_t>((c >> 8) & 255),
                             static_cast<uint8_t>((c >> 16) & 255)};
    }
    q.alturaDegrade = vista.altura;
    // The gradient takes the picture's proportions: 800 by 400 makes it twice as wide as high. A
    // height of 0 gives a width of 0 instead of a division by zero.
    q.larguraDegrade = altura > 0 ? vista.altura * (static_cast<double>(largura) / altura) : 0;
    // The eye looks along negative z, so this lies just in front of the far plane: far enough to
    // be behind the model, near enough not to be clipped.
    q.zDegrade = -0.99 * vista.longe;
    q.luzes = luzesGL();
    const int w = static_cast<int>(std::nearbyint(largura)), h = static_cast<int>(std::nearbyint(altura));
    for (const ViewportCena& v : viewportsCena(w, h, botoes.quatroVistas, vista))
        q.viewports.push_back({v.x, v.y, v.largura, v.altura, matrizModeloVista(vista, v.anguloX, v.anguloZ)});
    const int32_t n = modelo.linhasDoModelo();
    // A line past the end counts as the whole program. This also guards the indexing below: when
    // tudo is false, ultimaLinha lies within 0 and n - 1.
    const bool tudo = ultimaLinha < 0 || ultimaLinha >= n;
    const auto ate = [&](const std::shared_ptr<plataforma::MalhaGL>& m, const std::vector<size_t>& fins) {
        if (!m) return;
        // Only the number of vertices to show changes with the line; the list itself is passed on
        // as it is, so a simulation step copies no geometry.
        const size_t v = tudo ? m->numVertices() : fins[static_cast<size_t>(ultimaLinha)];
        q.malhas.push_back({m, v});
    };
    // The sheet and the parts are shown complete at any line, since they do not depend on how far
    // the cut has come.
    if (modelo.chapa) q.malhas.push_back({modelo.chapa, modelo.chapa->numVertices()});
    if (modelo.pecas && botoes.perfis) q.malhas.push_back({modelo.pecas, modelo.pecas->numVertices()});
    ate(modelo.paredes, modelo.fimParedes);
    ate(modelo.cortes, modelo.fimCortes);
    ate(modelo.rapidos, modelo.fimRapidos);
    if (botoes.eixos) {
        // x red, y green, z blue, a quarter of the view's height long.
        auto eixos = novaMalha(plataforma::MalhaGL::Tipo::linhas, 2);
        const double l = vista.altura / 4;
        const std::array<int32_t, 3> cores{0x0000FF, 0x00C000, 0xFF0000};
        for (size_t k = 0; k < 3; ++k) {
            verticeMalha(*eixos, 0, 0, 0, cores[k]);
            verticeMalha(*eixos, k == 0 ? l : 0, k == 1 ? l : 0, k == 2 ? l : 0, cores[k]);
        }
        q.malhas.push_back({eixos, eixos->numVertices()});
    }
    // The tool: a red torch standing where the shown path ends.
    if (!tudo && n > 0) {
        auto tocha = novaMalha(plataforma::MalhaGL::Tipo::linhas, 3);
        const auto& p = modelo.posicaoFerramenta[static_cast<size_t>(ultimaLinha)];
        // Three times the thickness but at least 10: a 2 thick sheet gets a torch 10 high, a 20
        // thick one gets 60.
        const double alto = std::max(modelo.espessura * 3, 10.0);
        verticeMalha(*tocha, p[0], p[1], 0, 0x0000FF);
        verticeMalha(*tocha, p[0], p[1], alto, 0x0000FF);
        q.malhas.push_back({tocha, tocha->numVertices()});
    }
    return q;
}

void desenharCenaOGL() {
    // Only asks the view to render; the picture itself is built in quadroCenaOGL, which holds the
    // flag tested here.
    if (desenhandoCenaOGL || !hospedeiroOGL || !hospedeiroOGL->visivel()) return;
    hospedeiroOGL->renderizar();
}

plataforma::QuadroGL quadroCenaOGL(int largura, int altura) {
    // Raised around the build so that a desenharCenaOGL call arriving in the meantime returns at
    // once instead of starting a second pass.
    desenhandoCenaOGL = true;
    plataforma::QuadroGL q = montarQuadroOGL(vistas[0], largura, altura, botoesCenaOGL, modeloCena3D, linhaCenaOGL);
    desenhandoCenaOGL = false;
    return q;
}

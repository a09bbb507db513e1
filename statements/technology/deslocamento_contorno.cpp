// The kerf offset of a contour: each element moved parallel to itself by the
// signed distance, neighbours reconnected at their intersections, the result
// appended to the element work file as the range the cut then uses.
#include "statements/technology/deslocamento_contorno.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "model/angulos.h"
#include "kernel/nucleo/nucleo_intersecoes.h"
#include "language/interpretador.h"
#include "statements/technology/estado_cl.h"
#include "statements/technology/mensagens_tecnologia.h"

namespace {

constexpr int16_t registroPonto = 1, registroReta = 2, registroArco = 3;
constexpr double toleranciaFechamento = 0.0001;

// -1 for a negative number, else 1 (a zero bulge counts as positive).
double sinalSemZero(double v) { return v < 0 ? -1 : 1; }

double anguloNormalizado(double a) {
    a = std::fmod(a, doisPiSistema);
    if (a < 0) a += doisPiSistema;
    return a;
}

// Whether the lower slot holds the upper one's element bit for bit, as the
// element writer leaves every record.
bool slotsIguais(const RegistroElementoPRF3& r) {
    constexpr size_t bytes = sizeof r.geometriaA + sizeof r.inicioA + sizeof r.fimA;
    static_assert(offsetof(RegistroElementoPRF3, geometriaB) - offsetof(RegistroElementoPRF3, geometriaA) == bytes);
    return r.tipoA == r.tipoB && r.numeroA == r.numeroB && std::memcmp(r.geometriaA, r.geometriaB, bytes) == 0;
}

void copiarSuperior(RegistroElementoPRF3& r) {
    r.tipoB = r.tipoA;
    r.numeroB = r.numeroA;
    std::memcpy(r.geometriaB, r.geometriaA, sizeof r.geometriaA + sizeof r.inicioA + sizeof r.fimA);
}

// The slot of the record chosen by `inferior`.
ElementoArquivo slot(RegistroElementoPRF3& r, bool inferior) {
    return inferior ? elementoInferior(r) : elementoSuperior(r);
}

void deslocarElemento(ElementoArquivo e, double d) {
    if (e.tipo == registroPonto) {
        e.ini[0] = e.fim[0] = e.p[0];
        e.ini[1] = e.fim[1] = e.p[1];
        e.p[2] = 0;
    } else if (e.tipo == registroReta) {
        e.p[2] += d;
        const double dx = d * e.p[0], dy = -d * e.p[1];
        e.ini[0] += dx, e.ini[1] += dy, e.fim[0] += dx, e.fim[1] += dy;
        calcularLadoCompensacao(e);
    } else if (e.tipo == registroArco) {
        e.p[2] += d;
        const double r = std::fabs(e.p[2]);
        e.ini[0] = e.p[0] + r * std::cos(e.p[3]);
        e.ini[1] = e.p[1] + r * std::sin(e.p[3]);
        e.fim[0] = e.p[0] + r * std::cos(e.p[4]);
        e.fim[1] = e.p[1] + r * std::sin(e.p[4]);
        calcularAngulosArco(e);
    } else {
        e.p[2] += d;
    }
}

void moverPonto(ElementoArquivo e, double x, double y) {
    e.p[0] = e.ini[0] = e.fim[0] = x;
    e.p[1] = e.ini[1] = e.fim[1] = y;
    e.p[2] = e.p[3] = e.p[4] = 0;
}

// Joins A's end and B's start at their intersection nearest A's end; nothing
// when either is a point or they do not meet.
void unir(ElementoArquivo a, ElementoArquivo b) {
    if (a.tipo == registroPonto || b.tipo == registroPonto) return;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    CodigoMensagem codigo;
    int32_t achou = 0;
    if (a.tipo == registroReta && b.tipo == registroReta) {
        achou = calcularIntersecaoRetasCoord(0, a.p[0], a.p[1], a.p[2], b.p[0], b.p[1], b.p[2], x1, y1, codigo);
        x2 = x1, y2 = y1;
    } else if (a.tipo == registroReta && b.tipo == registroArco) {
        achou = calcularIntersecaoRetaCirculoCoord(1, a.p[0], a.p[1], a.p[2], b.p[0], b.p[1], b.p[2], x1, y1, x2, y2,
                                                   codigo);
    } else if (a.tipo == registroArco && b.tipo == registroReta) {
        achou = calcularIntersecaoRetaCirculoCoord(1, b.p[0], b.p[1], b.p[2], a.p[0], a.p[1], a.p[2], x1, y1, x2, y2,
                                                   codigo);
    } else if (a.tipo == registroArco && b.tipo == registroArco) {
        achou = calcularIntersecaoCirculosCoord(1, a.p[0], a.p[1], a.p[2], b.p[0], b.p[1], b.p[2], x1, y1, x2, y2,
                                                codigo);
    }
    if (achou == 0) return;
    if (std::hypot(x2 - a.fim[0], y2 - a.fim[1]) < std::hypot(x1 - a.fim[0], y1 - a.fim[1])) x1 = x2, y1 = y2;
    a.fim[0] = b.ini[0] = x1;
    a.fim[1] = b.ini[1] = y1;
    if (a.tipo == registroArco) calcularAngulosArco(a);
    if (b.tipo == registroArco) calcularAngulosArco(b);
}

bool arcoDeCanto(ElementoArquivo e, double d) {
    return e.tipo == registroArco && e.numero == 0 && std::fabs(std::fabs(e.p[2]) - std::fabs(d)) < 0.001;
}

// The neighbours j (before) and k (after) of record i for a slot, skipping a
// point; wrapping only on a closed contour. False when one is missing.
bool vizinhos(std::vector<RegistroElementoPRF3>& r, int32_t i, bool inferior, bool fechado, int32_t& j,
              int32_t& k) {
    const int32_t n = static_cast<int32_t>(r.size());
    auto ehPonto = [&](int32_t m) { return slot(r[static_cast<size_t>(m)], inferior).tipo == registroPonto; };
    j = i - 1;
    if (j >= 0 && ehPonto(j)) --j;
    if (j < 0) {
        if (!fechado) return false;
        j = n - 1;
        if (ehPonto(j)) --j;
    }
    k = i + 1;
    if (k < n && ehPonto(k)) ++k;
    if (k >= n) {
        if (!fechado) return false;
        k = 0;
        if (ehPonto(k)) ++k;
    }
    return j >= 0 && k < n && j != i && k != i;
}

// A corner arc shrunk onto the joint of its neighbours.
void recolherArco(ElementoArquivo arco, ElementoArquivo anterior, ElementoArquivo seguinte) {
    arco.p[0] = anterior.fim[0];
    arco.p[1] = anterior.fim[1];
    arco.p[2] = sinalSemZero(arco.p[2]) * 0.00001;
    arco.p[3] = std::atan2(anterior.fim[1] - arco.p[1], anterior.fim[0] - arco.p[0]);
    arco.p[4] = std::atan2(seguinte.ini[1] - arco.p[1], seguinte.ini[0] - arco.p[0]);
    arco.ini[0] = arco.fim[0] = arco.p[0];
    arco.ini[1] = arco.fim[1] = arco.p[1];
}

// The foot of (x, y) on an element and its signed distance (right of travel
// positive).
void projetar(ElementoArquivo e, double x, double y, double& px, double& py, double& s) {
    if (e.tipo == registroReta) {
        s = x * e.p[0] - y * e.p[1] - e.p[2];
        px = x - s * e.p[0];
        py = y + s * e.p[1];
    } else {
        const double dx = x - e.p[0], dy = y - e.p[1], dist = std::hypot(dx, dy);
        const double r = std::fabs(e.p[2]);
        const double ux = dist > 0 ? dx / dist : 1, uy = dist > 0 ? dy / dist : 0;
        px = e.p[0] + r * ux;
        py = e.p[1] + r * uy;
        s = (dist - r) * -sinalSemZero(e.p[2]);
    }
}

// A short line between two lines can come out of the offset pointing against
// its own direction; cut like that it would gouge the part. It shrinks to
// the joint of its neighbours, which are joined directly.
void recolherRetaInvertida(std::vector<RegistroElementoPRF3>& r, int32_t i, int32_t slots) {
    const int32_t n = static_cast<int32_t>(r.size());
    if (i < 1 || i + 1 >= n) return;
    for (int32_t s = 0; s < slots; ++s) {
        const bool inferior = s == 1;
        ElementoArquivo e = slot(r[static_cast<size_t>(i)], inferior);
        ElementoArquivo a = slot(r[static_cast<size_t>(i - 1)], inferior);
        ElementoArquivo b = slot(r[static_cast<size_t>(i + 1)], inferior);
        if (e.tipo != registroReta || a.tipo != registroReta || b.tipo != registroReta) continue;
        const double ao = (e.fim[0] - e.ini[0]) * e.p[1] + (e.fim[1] - e.ini[1]) * e.p[0];
        if (ao >= 0) continue;
        unir(a, b);
        e.ini[0] = e.fim[0] = a.fim[0];
        e.ini[1] = e.fim[1] = a.fim[1];
        calcularLadoCompensacao(e);
    }
}

}  // namespace

ElementoArquivo elementoSuperior(RegistroElementoPRF3& r) {
    return {r.tipoA, r.numeroA, r.geometriaA, r.inicioA, r.fimA};
}
ElementoArquivo elementoInferior(RegistroElementoPRF3& r) {
    return {r.tipoB, r.numeroB, r.geometriaB, r.inicioB, r.fimB};
}

double abscissaNaReta(double s, double c, double x, double y) { return x * c + y * s; }

void calcularLadoCompensacao(ElementoArquivo e) {
    e.p[3] = abscissaNaReta(e.p[0], e.p[1], e.ini[0], e.ini[1]);
    e.p[4] = abscissaNaReta(e.p[0], e.p[1], e.fim[0], e.fim[1]);
}

void calcularAngulosArco(ElementoArquivo e) {
    double a = anguloNormalizado(std::atan2(e.ini[1] - e.p[1], e.ini[0] - e.p[0]));
    double b = anguloNormalizado(std::atan2(e.fim[1] - e.p[1], e.fim[0] - e.p[0]));
    if (e.p[2] >= 0) {
        if (b <= a + 1e-12) b += doisPiSistema;
    } else if (b >= a - 1e-12) {
        b -= doisPiSistema;
    }
    e.p[3] = a;
    e.p[4] = b;
}

bool testarPerfilFechado(const RegistroElementoPRF3& primeiro, const RegistroElementoPRF3& ultimo) {
    return std::hypot(ultimo.fimA[0] - primeiro.inicioA[0], ultimo.fimA[1] - primeiro.inicioA[1]) <
           toleranciaFechamento;
}

void inverterElementoArquivo(ElementoArquivo e) {
    if (e.tipo == registroPonto) return;
    if (e.tipo == registroReta) {
        e.p[0] = -e.p[0];
        e.p[1] = -e.p[1];
    }
    e.p[2] = -e.p[2];
    std::swap(e.ini[0], e.fim[0]);
    std::swap(e.ini[1], e.fim[1]);
    std::swap(e.p[3], e.p[4]);
}

namespace {

// The offset of the records' upper slots, and of their lower slots as well
// when `slots` is 2.
void deslocarSlots(std::vector<RegistroElementoPRF3>& r, double d, int32_t slots) {
    const int32_t n = static_cast<int32_t>(r.size());
    const bool fechado = testarPerfilFechado(r.front(), r.back());
    for (auto& registro : r) {
        deslocarElemento(elementoSuperior(registro), d);
        if (slots == 2) deslocarElemento(elementoInferior(registro), d);
    }
    // A pierce point follows the element after it; a last point the one
    // before. Points next to points (a profile of single points) stay.
    for (int32_t i = 0; i < n; ++i) {
        for (int32_t s = 0; s < slots; ++s) {
            const bool inferior = s == 1;
            ElementoArquivo e = slot(r[static_cast<size_t>(i)], inferior);
            if (e.tipo != registroPonto || n < 2) continue;
            if (i + 1 < n) {
                ElementoArquivo seguinte = slot(r[static_cast<size_t>(i + 1)], inferior);
                if (seguinte.tipo != registroPonto) moverPonto(e, seguinte.ini[0], seguinte.ini[1]);
            } else {
                ElementoArquivo anterior = slot(r[static_cast<size_t>(i - 1)], inferior);
                if (anterior.tipo != registroPonto) moverPonto(e, anterior.fim[0], anterior.fim[1]);
            }
        }
    }
    if (n < 2) return;
    for (int32_t i = 0; i + 1 < n; ++i) {
        for (int32_t s = 0; s < slots; ++s) {
            const bool inferior = s == 1;
            ElementoArquivo e = slot(r[static_cast<size_t>(i)], inferior);
            if (e.tipo != registroReta) continue;
            int32_t k = i + 1;
            while (k < n - 1 && slot(r[static_cast<size_t>(k)], inferior).tipo == registroPonto) ++k;
            ElementoArquivo b = slot(r[static_cast<size_t>(k)], inferior);
            if (b.tipo == registroReta) unir(e, b);
        }
        bool recolhido = false;
        if (i > 0) recolherRetaInvertida(r, i - 1, slots);
        int32_t j = 0, k = 0;
        ElementoArquivo superior = elementoSuperior(r[static_cast<size_t>(i)]);
        if (arcoDeCanto(superior, d)) {
            if (!vizinhos(r, i, false, fechado, j, k)) continue;
            ElementoArquivo a = elementoSuperior(r[static_cast<size_t>(j)]);
            ElementoArquivo b = elementoSuperior(r[static_cast<size_t>(k)]);
            unir(a, b);
            recolherArco(superior, a, b);
            recolhido = true;
        }
        if (slots < 2) continue;
        ElementoArquivo inferior = elementoInferior(r[static_cast<size_t>(i)]);
        if (inferior.tipo != registroArco || !vizinhos(r, i, true, fechado, j, k)) continue;
        ElementoArquivo a = elementoInferior(r[static_cast<size_t>(j)]);
        ElementoArquivo b = elementoInferior(r[static_cast<size_t>(k)]);
        if (arcoDeCanto(inferior, d)) {
            unir(a, b);
            recolherArco(inferior, a, b);
        } else if (recolhido) {
            // The lower arc fitted round the upper joint.
            const double cx = superior.p[0], cy = superior.p[1];
            double fx = 0, fy = 0, s1 = 0;
            projetar(a, cx, cy, fx, fy, s1);
            inferior.p[0] = cx;
            inferior.p[1] = cy;
            inferior.p[2] = std::fabs(s1) * sinalSemZero(inferior.p[2]);
            inferior.ini[0] = a.fim[0] = fx;
            inferior.ini[1] = a.fim[1] = fy;
            if (a.tipo == registroArco) calcularAngulosArco(a);
            double gx = 0, gy = 0, s2 = 0;
            projetar(b, cx, cy, gx, gy, s2);
            inferior.fim[0] = b.ini[0] = gx;
            inferior.fim[1] = b.ini[1] = gy;
            calcularAngulosArco(inferior);
            if (b.tipo == registroArco) calcularAngulosArco(b);
        }
    }
    recolherRetaInvertida(r, n - 2, slots);
}

}  // namespace

void deslocarRegistros(std::vector<RegistroElementoPRF3>& r, double d) {
    if (r.empty()) return;
    // Each slot is offset on its own, reading only itself: where every
    // record's lower slot holds the upper one's element, the lower slots
    // would go through the very steps the upper ones go through, and come
    // out as their copies. They are made so, the work done once.
    if (!std::all_of(r.begin(), r.end(), slotsIguais)) return deslocarSlots(r, d, 2);
    deslocarSlots(r, d, 1);
    for (auto& registro : r) copiarSuperior(registro);
}

bool deslocarPerfil(double d, std::vector<RegistroElementoPRF3>* faixa) {
    estadoCorte.registroInicioCorte = estadoCorte.primeiroRegistroContorno;
    estadoCorte.registroFimCorte = estadoCorte.ultimoRegistroContorno;
    const int32_t primeiro = estadoCorte.primeiroRegistroContorno, ultimo = estadoCorte.ultimoRegistroContorno;
    const int32_t passo = ultimo >= primeiro ? 1 : -1;
    const size_t quantidade = static_cast<size_t>(std::abs(ultimo - primeiro) + 1);
    const bool naMemoria = faixa != nullptr && faixa->size() == quantidade;
    // The buffer is kept from call to call, and handed to the caller by an
    // exchange that leaves the caller's old one here for the next call: a
    // cut of many contours allocates none per contour.
    static std::vector<RegistroElementoPRF3> registros;
    registros.clear();
    registros.reserve(quantidade);
    // The range is held in memory while it is offset: no scratch file is
    // made, so none can be left behind by an error or the stop key.
    if (naMemoria && passo > 0) {
        // Held in memory in cut order, the range is taken over whole.
        registros.assign(faixa->begin(), faixa->end());
    } else {
        for (int32_t r = primeiro;; r += passo) {
            RegistroElementoPRF3 e;
            if (naMemoria)
                e = (*faixa)[static_cast<size_t>(r - std::min(primeiro, ultimo))];
            else if (!lerRegistroPRF3(arquivoPRF3, r, e))
                return false;
            if (passo < 0) {
                inverterElementoArquivo(elementoSuperior(e));
                inverterElementoArquivo(elementoInferior(e));
            }
            registros.push_back(e);
            if (r == ultimo) break;
        }
    }
    const RegistroElementoPRF3 cabeca = registros.front();
    if ((cabeca.flags & 3) == 0) {
        deslocarRegistros(registros, d);
    } else if (d != 0) {
        mostrarErroTecnologia(99, linhaCorrente.linhaAtual.texto, "");
    }
    estadoCorte.registroAtualPRF3 = estadoCorte.proximoRegistroPRF3;
    estadoCorte.primeiroRegistroContorno = estadoCorte.registroAtualPRF3;
    for (auto& e : registros) {
        e.flags = cabeca.flags;
        e.zTopo = cabeca.zTopo;
        e.zBase = cabeca.zBase;
        if (!gravarRegistroPRF3(arquivoPRF3, estadoCorte.registroAtualPRF3, e)) return false;
        ++estadoCorte.registroAtualPRF3;
    }
    estadoCorte.ultimoRegistroContorno = estadoCorte.registroAtualPRF3 - 1;
    estadoCorte.proximoRegistroPRF3 = estadoCorte.registroAtualPRF3;
    if (faixa != nullptr) faixa->swap(registros);
    return true;
}

// Hatch lines: parallel lines across a profile's box, cut where they cross
// its elements and kept between alternate crossings, in one of six patterns;
// the HACH statement and the hatch attributes of the PF statement.
#include "statements/profiles/hachura.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "model/angulos.h"
#include "kernel/profiles/apoio_operacoes.h"
#include "kernel/geometry/elementos.h"
#include "kernel/geometry/servicos_geometria.h"
#include "kernel/nucleo/nucleo.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "vocabulary/celulas_palavras.h"
#include "language/interrupcao.h"
#include "language/interpretador.h"
#include "vocabulary/palavras_chave.h"
#include "language/parametros.h"
#include "platform/cores.h"
#include "platform/interacao.h"
#include "kernel/geometry/formatacao.h"
#include "statements/profiles/booleanas.h"
#include "statements/profiles/escala.h"
#include "statements/profiles/inversao.h"
#include "kernel/profiles/perfis.h"
#include "model/parametros_sistema.h"
#include "model/documento.h"
#include "texts/erros.h"
#include "texts/listas.h"
#include "texts/texto.h"
#include "texts/codigo_mensagem.h"

namespace {

constexpr CodigoMensagem mensagemErroSintaxe{113};
constexpr int32_t corMaxima = 16777215;
constexpr CodigoMensagem mensagemPassoAlargado{2212};

// A point where a hatch line crosses the contour.
struct Corte {
    double ao;        // abscissa along the hatch direction
    double x, y;
    int32_t elemento;
};

// The crossings of the line {P : P.N = h} with element e (index i).
void cortarElemento(const Elemento& e, int32_t i, double c, double s, double h, std::vector<Corte>& cortes) {
    const double nx = -s, ny = c;
    if (tipoComoReta(e.tipo)) {
        double ax, ay, bx, by;
        obterCoordenadasDoElemento(1, e, ax, ay);
        obterCoordenadasDoElemento(2, e, bx, by);
        const double da = ax * nx + ay * ny - h, db = bx * nx + by * ny - h;
        // Half-open by side: a vertex on the line counts once for the two
        // elements that meet there, and not at all where they only touch it.
        if ((da > 0) == (db > 0)) return;
        const double t = da / (da - db);
        const double x = ax + t * (bx - ax), y = ay + t * (by - ay);
        cortes.push_back({x * c + y * s, x, y, i});
        return;
    }
    if (e.tipo != tipoCirculo) return;
    const double r = std::fabs(e.raio);
    const double hc = e.x * nx + e.y * ny - h;
    if (!(std::fabs(hc) < r)) return;
    const double q = std::sqrt(r * r - hc * hc);
    if (2 * q < 2 * toleranciaGeometrica) return;  // a tangency
    double ax, ay, bx, by;
    obterCoordenadasDoElemento(1, e, ax, ay);
    obterCoordenadasDoElemento(2, e, bx, by);
    const double a1 = std::atan2(ay - e.y, ax - e.x), a2 = std::atan2(by - e.y, bx - e.x);
    const double doisPi = doisPiSistema;
    double varredura = e.raio > 0 ? std::fmod(a2 - a1 + 2 * doisPi, doisPi) : std::fmod(a1 - a2 + 2 * doisPi, doisPi);
    if (varredura < 1e-12 && std::fabs(std::fabs(e.fim - e.inicio) - doisPi) < 1e-9) varredura = doisPi;
    const double fx = e.x - hc * nx, fy = e.y - hc * ny;
    for (double sinal : {-1.0, 1.0}) {
        const double x = fx + sinal * q * c, y = fy + sinal * q * s;
        const double th = std::atan2(y - e.y, x - e.x);
        const double delta = e.raio > 0 ? std::fmod(th - a1 + 2 * doisPi, doisPi) : std::fmod(a1 - th + 2 * doisPi, doisPi);
        if (delta < varredura) cortes.push_back({x * c + y * s, x, y, i});
    }
}

// The stretch of heights h (along the normal (-s, c)) over which the line
// {P : P.N = h} may cross element e: a line between its ends' heights, a
// circle or arc within its radius of its centre's. The stretch is widened a
// little, so that it holds every height at which cortarElemento could find a
// crossing; a height outside it finds none. False for an element that never
// crosses; an element whose heights are not finite gets an unbounded stretch.
bool faixaDoElemento(const Elemento& e, double c, double s, double& baixo, double& alto) {
    const double nx = -s, ny = c;
    if (tipoComoReta(e.tipo)) {
        double ax, ay, bx, by;
        obterCoordenadasDoElemento(1, e, ax, ay);
        obterCoordenadasDoElemento(2, e, bx, by);
        const double ha = ax * nx + ay * ny, hb = bx * nx + by * ny;
        baixo = std::min(ha, hb);
        alto = std::max(ha, hb);
    } else if (e.tipo == tipoCirculo) {
        const double hc = e.x * nx + e.y * ny, r = std::fabs(e.raio);
        baixo = hc - r;
        alto = hc + r;
    } else {
        return false;
    }
    if (!std::isfinite(baixo) || !std::isfinite(alto)) {
        baixo = -std::numeric_limits<double>::infinity();
        alto = std::numeric_limits<double>::infinity();
        return true;
    }
    const double folga = 1e-9 * (1 + std::fabs(baixo) + std::fabs(alto));
    baixo -= folga;
    alto += folga;
    return true;
}

// The elements a run of hatch lines may cross, for lines met in order of
// height (ascending when the sense is 1, descending when it is -1): each
// element joins when the lines reach its stretch and leaves once they are
// past it, so that a line looks only at the elements across its height and
// not at every element of the profile. The elements are kept in their order
// in the profile, the order in which a line collects its crossings.
class ElementosNaAltura {
public:
    ElementosNaAltura(const Perfil& perfil, int32_t n, double c, double s, double sentido) : sentido_(sentido) {
        faixas_.resize(static_cast<size_t>(n));
        entrada_.reserve(static_cast<size_t>(n));
        for (int32_t i = 0; i < n; ++i) {
            double baixo, alto;
            if (!faixaDoElemento(perfil.elementos[static_cast<size_t>(i)], c, s, baixo, alto)) continue;
            // In the lines' own order the stretch runs from `de` to `ate`.
            faixas_[static_cast<size_t>(i)] = sentido > 0 ? Faixa{baixo, alto} : Faixa{-alto, -baixo};
            entrada_.push_back(i);
        }
        std::sort(entrada_.begin(), entrada_.end(), [this](int32_t a, int32_t b) {
            return faixas_[static_cast<size_t>(a)].de < faixas_[static_cast<size_t>(b)].de;
        });
    }
    // The elements that may cross the line at height h, in profile order;
    // h never goes back against the sense between calls.
    const std::vector<int32_t>& naAltura(double h) {
        const double g = sentido_ * h;
        const size_t antes = ativos_.size();
        while (proxima_ < entrada_.size() && faixas_[static_cast<size_t>(entrada_[proxima_])].de <= g)
            ativos_.push_back(entrada_[proxima_++]);
        if (ativos_.size() > antes) {
            std::sort(ativos_.begin() + static_cast<std::ptrdiff_t>(antes), ativos_.end());
            std::inplace_merge(ativos_.begin(), ativos_.begin() + static_cast<std::ptrdiff_t>(antes), ativos_.end());
        }
        std::erase_if(ativos_, [this, g](int32_t i) { return faixas_[static_cast<size_t>(i)].ate < g; });
        return ativos_;
    }

private:
    struct Faixa {
        double de = 0, ate = 0;
    };
    double sentido_;
    std::vector<Faixa> faixas_;
    std::vector<int32_t> entrada_;  // by the start of their stretch
    size_t proxima_ = 0;
    std::vector<int32_t> ativos_;
};

double normalizarAngulo(double a) {
    a = std::fmod(a, piSistema);
    if (a < 0) a += piSistema;
    return a;
}

}  // namespace

int32_t corDoValor(int32_t valor) {
    static const int32_t padrao[16] = {
        plataforma::corRGB(0, 0, 0),       plataforma::corRGB(0, 0, 128),     plataforma::corRGB(0, 128, 0),
        plataforma::corRGB(0, 128, 128),   plataforma::corRGB(128, 0, 0),     plataforma::corRGB(128, 0, 128),
        plataforma::corRGB(128, 128, 0),   plataforma::corRGB(192, 192, 192), plataforma::corRGB(128, 128, 128),
        plataforma::corRGB(0, 0, 255),     plataforma::corRGB(0, 255, 0),     plataforma::corRGB(0, 255, 255),
        plataforma::corRGB(255, 0, 0),     plataforma::corRGB(255, 0, 255),   plataforma::corRGB(255, 255, 0),
        plataforma::corRGB(255, 255, 255)};
    return valor >= 0 && valor < 16 ? padrao[valor] : valor;
}

CodigoMensagem calcularLinhasHachura(Perfil& perfil) {
    if (perfil.tipoHachura <= 0) return 0;
    const int32_t n = emUso(perfil);
    if (n > 0) calcularCaixaPerfil(perfil);
    if (perfil.corHachura == 0) perfil.corHachura = parametrosSistema.coresSistema[4];
    double passo = std::fabs(perfil.passoHachura);
    if (passo == 0 || !std::isfinite(passo)) passo = 2;
    const double pedido = passo;
    passo = std::max(passo, passoMinimoHachura);
    struct Passada {
        double angulo;
        std::vector<int32_t> ciclo;
    };
    std::vector<Passada> passadas;
    const double a = std::isfinite(perfil.anguloHachura) ? perfil.anguloHachura : piSistema / 4;
    switch (perfil.tipoHachura) {
        case 2: passadas = {{a, {0, 0, -1}}}; break;
        case 3: passadas = {{a, {0, 2}}}; break;
        case 4: passadas = {{a, {2}}}; break;
        case 5: passadas = {{a, {0}}, {a + piSistema / 2, {0}}}; break;
        case 6: passadas = {{a, {0, -1, -1}}, {a - piSistema / 4, {0}}}; break;
        default: passadas = {{a, {0}}}; break;
    }
    // The heights a pass runs across: from the box corner at h1 to the one
    // at h2, along the normal of lines at the angle `ang` (0 to pi).
    const auto faixa = [&perfil](double ang, double& h1, double& h2) {
        const double c = std::cos(ang), s = std::sin(ang);
        const bool primeiroQuadrante = ang <= piSistema / 2;
        const double k1x = perfil.xMin, k1y = primeiroQuadrante ? perfil.yMax : perfil.yMin;
        const double k2x = perfil.xMax, k2y = primeiroQuadrante ? perfil.yMin : perfil.yMax;
        h1 = -k1x * s + k1y * c;
        h2 = -k2x * s + k2y * c;
    };
    // The line count is bounded: a spacing too fine for the widest band
    // widens, the same for every pass. The record keeps the spacing drawn.
    for (const Passada& passada : passadas) {
        if (n == 0) break;
        double h1, h2;
        faixa(normalizarAngulo(passada.angulo), h1, h2);
        if (std::fabs(h2 - h1) / passo > limiteLinhasHachura) passo = std::fabs(h2 - h1) / limiteLinhasHachura;
    }
    if (passo != pedido) perfil.passoHachura = passo;
    std::vector<Elemento> linhas;
    int32_t posicao = 0;
    std::vector<Corte> cortes, unicos;
    for (const Passada& passada : passadas) {
        if (n == 0) break;
        const double ang = normalizarAngulo(passada.angulo);
        const double c = std::cos(ang), s = std::sin(ang);
        double h1, h2;
        faixa(ang, h1, h2);
        const double largura = std::fabs(h2 - h1);
        const double sentido = h2 >= h1 ? 1 : -1;
        const double passoAqui = passo;
        const double k = std::nearbyint(largura / passoAqui);
        size_t noCiclo = 0;
        ElementosNaAltura perto(perfil, n, c, s, sentido);
        for (double d = (largura - k * passoAqui) / 2; d <= largura + 1e-9; d += passoAqui) {
            if ((posicao & 255) == 0) verificarInterrupcao();
            const int32_t valor = passada.ciclo[noCiclo];
            if (valor >= 0) {
                const double h = h1 + sentido * d;
                cortes.clear();
                for (int32_t i : perto.naAltura(h)) cortarElemento(perfil.elementos[static_cast<size_t>(i)], i, c, s, h, cortes);
                std::sort(cortes.begin(), cortes.end(), [](const Corte& p, const Corte& q) { return p.ao < q.ao; });
                unicos.clear();
                for (const Corte& corte : cortes)
                    if (unicos.empty() || std::hypot(corte.x - unicos.back().x, corte.y - unicos.back().y) >=
                                              toleranciaGeometrica)
                        unicos.push_back(corte);
                for (size_t j = 0; j + 1 < unicos.size(); j += 2) {
                    Elemento linha;
                    if (criarRetaPorDoisPontos(criarPontoXYZ(unicos[j].x, unicos[j].y, 0),
                                               criarPontoXYZ(unicos[j + 1].x, unicos[j + 1].y, 0), linha) != 0)
                        continue;
                    linha.tipo = tipoReta;
                    linha.definirZ(perfil.zTopo);
                    linha.definirZFim(perfil.zTopo);
                    linha.linhaOrigem = unicos[j].elemento;
                    linha.marca = unicos[j + 1].elemento;
                    linha.definicao = std::to_string(posicao);
                    linha.nome = std::to_string(valor);
                    linhas.push_back(std::move(linha));
                }
            }
            ++posicao;
            noCiclo = (noCiclo + 1) % passada.ciclo.size();
        }
    }
    perfil.auxiliaresAtivos = static_cast<int32_t>(linhas.size());
    perfil.auxiliares = linhas.empty() ? std::vector<Elemento>(1) : std::move(linhas);
    return 0;
}

namespace {

// Reads a colour value: above 16777215 it is refused (113).
bool lerCor(const LinhaPrograma& linha, const Token& t, bool converter, int32_t& cor) {
    const int32_t valor = arredondarInteiroLimitado(t.valor);
    if (valor < 0 || valor > corMaxima) {
        reportarErro(mensagemErroSintaxe, linha.texto, t.texto, "", true);
        return false;
    }
    cor = converter ? corDoValor(valor) : valor;
    return true;
}

bool validarArgumentoHachura(Token& t, kw::Celula c) {
    int32_t coluna = kw::coluna(c);
    return validarParametro(t, coluna, kw::linha(c), true);
}

}  // namespace

namespace {
// A spacing the lines could not be drawn at is said, with the one drawn
// and kept: the user asked for another.
void avisarPassoAlargado(double pedido, const Perfil& hachura) {
    if (hachura.tipoHachura <= 0 || hachura.passoHachura == pedido) return;
    plataforma::interacao().mensagem(obterMensagemGeral(mensagemPassoAlargado) + " " +
                                         formatarComprimento(hachura.passoHachura) + "\n" + linhaCorrente.linhaAtual.texto,
                                     plataforma::Icone::aviso, tituloSistema);
}

// A hatching made by hand shows at once: its statement switches the hatch
// display on, where a user would otherwise see nothing happen. A program run
// leaves the display as the user set it.
void mostrarHachurasNovas() {
    if (!linhaCorrente.executandoPrograma && servicosGeometria::pressionarBotaoExibicao)
        servicosGeometria::pressionarBotaoExibicao("r10");
}
}  // namespace

CodigoMensagem executarHachura(LinhaPrograma& linha) {
    double angulo = piSistema / 4, passo = 2.0, deslocamento = 0;
    int32_t tipo = 1, cor = 0;
    std::vector<Perfil> principais, ilhas;
    for (int32_t k = 2; k <= linha.tokensEmUso; ++k) {
        Token& t = linha.tokens[static_cast<size_t>(k)];
        if (ehPalavraChave(t, kw::DEP_PF) || ehPalavraChave(t, kw::DEP_PFI)) {
            const bool ilha = ehPalavraChave(t, kw::DEP_PFI);
            if (!validarArgumentoHachura(t, ilha ? kw::DEP_PFI : kw::DEP_PF)) return 1;
            const int32_t n = std::abs(arredondarInteiroLimitado(t.valor));
            if (!verificarPerfilExistente(n)) return 1;
            Perfil copia = std::as_const(documentoAtual.tabelaPerfis)[static_cast<size_t>(n)];
            copia.elementos.resize(static_cast<size_t>(emUso(copia)));
            if (ilha && calcularAreaPerfil(copia) > 0) inverterSentidoPerfil(copia);
            (ilha ? ilhas : principais).push_back(std::move(copia));
        } else if (ehPalavraChave(t, kw::DEP) || ehPalavraChave(t, kw::EH)) {
            if (!validarArgumentoHachura(t, kw::DEP)) return 1;
            passo = t.valor;
        } else if (ehPalavraChave(t, kw::DEP_OFFSET)) {
            if (!validarArgumentoHachura(t, kw::DEP_OFFSET)) return 1;
            deslocamento = t.valor;
        } else if (ehPalavraChave(t, kw::ANG) || ehPalavraChave(t, kw::AH)) {
            if (!validarArgumentoHachura(t, kw::ANG)) return 1;
            angulo = t.valor / 180 * piSistema;
        } else if (ehPalavraChave(t, kw::DEP_COR)) {
            if (!validarArgumentoHachura(t, kw::DEP_COR) || !lerCor(linha, t, true, cor)) return 1;
        } else if (ehPalavraChave(t, kw::TH)) {
            if (!validarArgumentoHachura(t, kw::TH)) return 1;
            tipo = arredondarInteiroLimitado(t.valor);
        } else {
            reportarErro(mensagemErroSintaxe, linha.texto, t.texto, "", true);
            return 1;
        }
    }
    // Without a main profile there is no region to hatch.
    if (principais.empty()) {
        reportarErro(mensagemErroSintaxe, linha.texto, linha.token(1).texto, "", true);
        return 1;
    }
    // The main profiles joined, less every island: one list, combined in a
    // balanced tree, so that thousands of islands cost n log n and not one
    // pass over the growing boundary per island. A combination that leaves
    // nothing leaves the boundary without elements and nothing is hatched.
    Perfil borda = principais[0];
    if (principais.size() + ilhas.size() > 1) {
        std::vector<OperandoBooleano> lista;
        lista.reserve(principais.size() + ilhas.size());
        for (Perfil& p : principais) lista.push_back({std::move(p), 1});
        for (Perfil& p : ilhas) lista.push_back({std::move(p), -1});
        Perfil combinado;
        if (combinarListaBooleana(lista, combinado) != 0) combinado = Perfil{};
        // The boundary keeps the first main profile's colour, heights and box.
        combinado.cor = borda.cor;
        combinado.zTopo = borda.zTopo;
        combinado.zBase = borda.zBase;
        combinado.xMin = borda.xMin;
        combinado.yMin = borda.yMin;
        combinado.xMax = borda.xMax;
        combinado.yMax = borda.yMax;
        borda = std::move(combinado);
    }
    Perfil hachura = borda;
    if (deslocamento != 0) {
        Perfil paralelo;
        calcularParaleloDosLacos(borda, deslocamento, false, paralelo);
        hachura.elementosAtivos = paralelo.elementosAtivos;
        hachura.elementos = paralelo.elementos;
    }
    hachura.anguloHachura = angulo;
    hachura.passoHachura = passo;
    hachura.tipoHachura = tipo;
    hachura.corHachura = cor;
    calcularLinhasHachura(hachura);
    avisarPassoAlargado(passo, hachura);
    hachura.elementosAtivos = -1;
    hachura.elementos.assign(1, Elemento{});
    Documento& d = documentoAtual;
    const int32_t numero = d.maiorNumeroPerfil + 1;
    if (numero > limiteElementos) {
        reportarErro(2, linha.texto, "", "", true);
        return 1;
    }
    if (static_cast<int32_t>(d.tabelaPerfis.size()) <= numero) d.tabelaPerfis.resize(static_cast<size_t>(numero) + 1);
    if (static_cast<int32_t>(d.tabelaPoligonosPerfis.size()) <= numero)
        d.tabelaPoligonosPerfis.resize(static_cast<size_t>(numero) + 1);
    hachura.layer = d.numeroLayerAtual;
    d.tabelaPerfis[static_cast<size_t>(numero)] = std::move(hachura);
    d.maiorNumeroPerfil = numero;
    mostrarHachurasNovas();
    return 0;
}

CodigoMensagem definirAtributosHachura(LinhaPrograma& linha) {
    const int32_t n = arredondarInteiroLimitado(linha.token(1).valor);
    if (!verificarPerfilExistente(n)) return 1;
    double angulo = piSistema / 4, passo = 2.0;
    Perfil& guardado = documentoAtual.tabelaPerfis[static_cast<size_t>(n)];
    int32_t tipo = guardado.tipoHachura, cor = guardado.corHachura;
    for (int32_t k = 3; k <= linha.tokensEmUso; ++k) {
        Token& t = linha.tokens[static_cast<size_t>(k)];
        if (ehPalavraChave(t, kw::AH)) {
            if (!validarArgumentoHachura(t, kw::AH)) return 1;
            angulo = t.valor / 180 * piSistema;
        } else if (ehPalavraChave(t, kw::EH)) {
            if (!validarArgumentoHachura(t, kw::EH)) return 1;
            passo = t.valor;
        } else if (ehPalavraChave(t, kw::TH)) {
            if (!validarArgumentoHachura(t, kw::TH)) return 1;
            tipo = arredondarInteiroLimitado(t.valor);
        } else if (ehPalavraChave(t, kw::HACH_CH)) {
            if (!validarArgumentoHachura(t, kw::HACH_CH) || !lerCor(linha, t, false, cor)) return 1;
        } else if (ehPalavraChave(t, kw::HACH_COR)) {
            if (!validarArgumentoHachura(t, kw::HACH_COR) || !lerCor(linha, t, true, cor)) return 1;
        } else {
            reportarErro(mensagemErroSintaxe, linha.texto, t.texto, "", true);
            return 1;
        }
    }
    // Read whole before anything changes: a failed statement leaves the
    // profile as it was.
    Perfil p = guardado;
    p.anguloHachura = angulo;
    p.passoHachura = passo;
    p.tipoHachura = tipo;
    p.corHachura = cor;
    calcularLinhasHachura(p);
    avisarPassoAlargado(passo, p);
    guardado = std::move(p);
    if (tipo != 0) mostrarHachurasNovas();
    return 0;
}

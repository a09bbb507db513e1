// The sheet outlines and the tool paths on the sketch, their hit test and the
// plot of the tool path.
#include "drawing/percursos_vista.h"

#include <algorithm>
#include <cmath>

#include "statements/geometry/entrada_pontos.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "kernel/nucleo/nucleo_testes.h"
#include "kernel/nucleo/tolerancias.h"
#include "model/parametros_sistema.h"
#include "statements/output/escritor_iso.h"
#include "statements/output/leitor_iso.h"
#include "vocabulary/palavras_tecnologia.h"
#include "model/documento.h"
#include "platform/superficie.h"
#include "texts/texto.h"
#include "drawing/caneta.h"
#include "drawing/desenho.h"
#include "drawing/redesenho.h"
#include "statements/display/visibilidade.h"

namespace {

// Records 1 on are the paths of the tools; record 0 (moves before the first
// tool comment) is neither drawn nor picked here.
template <typename Acao>
void paraCadaPercursoMarcado(Acao acao) {
    const int32_t ultimo = std::min<int64_t>(estadoSaidaNC.numPercursos(), static_cast<int64_t>(estadoSaidaNC.percursos.size()) - 1);
    for (int32_t i = 1; i <= ultimo; ++i) {
        const PercursoFerramenta& p = estadoSaidaNC.percursos[static_cast<size_t>(i)];
        if (!noArvoreMarcado(p.chave)) continue;
        acao(i, p);
    }
}

}  // namespace

void desenharChapaTecnologia() { desenharContornosChapa(); }

void desenharPercursoNaVista() {
    atualizarPercursos();
    paraCadaPercursoMarcado([](int32_t, const PercursoFerramenta& p) { desenharPercurso(p); });
}

void procurarPercursoNoCursor(double& tolerancia, Elemento& achado) {
    const Elemento& cursor = cursorElementos[0];
    paraCadaPercursoMarcado([&](int32_t i, const PercursoFerramenta& p) {
        const size_t n = static_cast<size_t>(std::max(p.numElementos(), 0));
        for (size_t k = 0; k < n; ++k) {
            // The test reads the geometry; the find takes the whole move.
            const Elemento e = p.geometria(k);
            const auto tomar = [&](double distancia) {
                achado = p.elemento(k);
                achado.marca = i;
                tolerancia = distancia;
            };
            double d = 0;
            if (testarPontoNoElemento(toleranciaGeometrica, cursor, e, d) && std::fabs(d) < tolerancia)
                tomar(std::fabs(d));
            // An element marked for it is also the circle of the tool
            // around its end point.
            if (e.marcaTrabalho == '1' || e.marcaTrabalho == '2') {
                Elemento fim;
                obterPontoDoElemento(2, e, fim);
                const double c = std::fabs(std::hypot(cursor.x - fim.x, cursor.y - fim.y) - std::fabs(e.xMin));
                if (c < tolerancia) tomar(c);
            }
        }
    });
}

void plotarPercursoFerramenta() {
    // The program built afresh, then read at once: the reading is forced,
    // since building it closed the CL output.
    estadoSaidaNC.linhasISO[0].linhasEmUso = 0;
    gerarProgramaISO(DestinoISO::listagem);
    lerProgramaISOEmMemoria();
}

void desenharBackplot() {
    plataforma::Superficie* s = contextoDesenho().superficie;
    if (!s) return;
    const bool autoRedraw = s->autoRedraw();
    s->definirAutoRedraw(false);
    const int32_t cor = contextoDesenho().corCaneta;
    const int32_t ultimo = std::min<int64_t>(estadoSaidaNC.numPercursos(), static_cast<int64_t>(estadoSaidaNC.percursos.size()) - 1);
    for (int32_t i = 0; i <= ultimo; ++i) desenharPercurso(estadoSaidaNC.percursos[static_cast<size_t>(i)]);
    contextoDesenho().corCaneta = cor;
    aplicarCaneta(1);
    s->definirAutoRedraw(autoRedraw);
}

namespace {

// The path of record i as the emphasised profile, shown over the drawing.
void realcarPercurso(const Perfil& percurso) {
    perfilRealcado = percurso;
    realceAtivo = 1;
    atualizarTela();
}

int32_t ultimoPercurso() { return std::min<int64_t>(estadoSaidaNC.numPercursos(), static_cast<int64_t>(estadoSaidaNC.percursos.size()) - 1); }

}  // namespace

double localizarPerfilZero(const std::string& texto) {
    // The angle and length words pick nothing; the offset word stands for
    // the first pick candidate, which the window shows itself.
    for (kwt::Celula c : {kwt::ESVA_OFFSET, kwt::L, kwt::ESVA_ANG})
        if (texto == obterPalavraTecnologia(c)) return -1;
    const std::string corte = obterPalavraTecnologia(kwt::CORTE);
    const double n = lerNumeroInicial(texto.size() > corte.size() ? texto.substr(corte.size()) : std::string());
    double perimetro = -1;
    for (int32_t i = 1; i <= ultimoPercurso(); ++i) {
        const PercursoFerramenta& registro = estadoSaidaNC.percursos[static_cast<size_t>(i)];
        if (lerNumeroInicial(registro.chave) != n) continue;
        const Perfil percurso = registro.perfil();
        auto& perfis = documentoAtual.tabelaPerfis;
        if (perfis.empty()) perfis.resize(1);
        perfis[0] = percurso;
        if (!perfis[0].elementos.empty()) perfis[0].elementos[0].nome = "PF0";
        realcarPercurso(percurso);
        perimetro = calcularPerimetroDoPerfil(percurso);
    }
    return perimetro;
}

bool selecionarPerfilNome(const std::string& chave) {
    for (int32_t i = 1; i <= ultimoPercurso(); ++i) {
        if (estadoSaidaNC.percursos[static_cast<size_t>(i)].chave != chave) continue;
        realcarPercurso(estadoSaidaNC.percursos[static_cast<size_t>(i)].perfil());
        return true;
    }
    return false;
}

void desenharMarcasCorteNaVista(std::span<const Elemento> elementos, int32_t cor) {
    plataforma::Superficie* superficie = contextoDesenho().superficie;
    if (superficie == nullptr || elementos.empty()) return;
    const bool automatico = superficie->autoRedraw();
    const int32_t corAnterior = contextoDesenho().corCaneta, estiloAnterior = contextoDesenho().estiloCaneta;
    superficie->definirAutoRedraw(false);
    Perfil marcas;
    marcas.elementos.assign(elementos.begin(), elementos.end());
    marcas.elementosAtivos = static_cast<int32_t>(elementos.size());
    contextoDesenho().corCaneta = cor;
    contextoDesenho().estiloCaneta = 0;
    aplicarCaneta(1);
    desenharPercurso(marcas);
    contextoDesenho().corCaneta = corAnterior;
    contextoDesenho().estiloCaneta = estiloAnterior;
    aplicarCaneta(1);
    superficie->definirAutoRedraw(automatico);
}

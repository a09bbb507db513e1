// Pocketing by repeated offsets of the profile (the profile offset of the
// profiles), the passes joined from the innermost outwards by link lines,
// entered by the lead the statement asks for, and appended to PRF3 as a new
// profile range.
#include "statements/technology/esvaziamento.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "model/angulos.h"
#include "kernel/nucleo/nucleo_construcoes.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "language/interpretador.h"
#include "language/interrupcao.h"
#include "kernel/profiles/contencao.h"
#include "kernel/profiles/geometria_entrada.h"
#include "kernel/profiles/offset.h"
#include "statements/profiles/pontos_entrada.h"
#include "statements/technology/arquivos_trabalho.h"
#include "statements/technology/deslocamento_contorno.h"
#include "statements/technology/estado_cl.h"
#include "statements/technology/executor_tecnologia.h"
#include "statements/technology/mensagens_tecnologia.h"
#include "model/documento.h"
#include "vocabulary/palavras_tecnologia.h"
#include "texts/erros.h"

namespace {

constexpr double comprimentoMinimo = 0.001;
// The mark the entry geometry gives the elements of a lead.
constexpr char marcaLead = 'G';
// The most passes a pocket may take: ten metres cleared at a step of a tenth
// of a millimetre.
constexpr double limitePassesEsvaziamento = 100000;

// The profile as the pocket statement names it: the pocketing itself sees
// only the statement's working copy.
std::string nomeDoPerfil(int32_t perfil) {
    for (const auto& [copia, nome] : estadoCorte.pocketEmCurso.nomesPerfis)
        if (copia == perfil) return nome;
    return obterPalavraTecnologia(kwt::CORTE_PF) + std::to_string(perfil);
}

// The statement the messages quote.
std::string instrucaoEmCurso() {
    const std::string& texto = estadoCorte.pocketEmCurso.instrucao;
    return texto.empty() ? std::string(linhaCorrente.linhaAtual.texto) : texto;
}

void impossivel(int32_t perfil) { mostrarErroTecnologia(104, instrucaoEmCurso(), nomeDoPerfil(perfil)); }

double sinalArea(const Perfil& p) {
    return sinal(calcularAreaPerfil(p));
}

bool temComprimento(const RegistroElementoPRF3& r) {
    if (r.tipoA == 1) return true;
    if (r.tipoA == 2) return std::hypot(r.fimA[0] - r.inicioA[0], r.fimA[1] - r.inicioA[1]) > comprimentoMinimo;
    if (r.tipoA == 3) return std::fabs((r.geometriaA[4] - r.geometriaA[3]) * r.geometriaA[2]) > comprimentoMinimo;
    return false;
}

RegistroElementoPRF3 registroPonto(double x, double y, const RegistroElementoPRF3& modelo) {
    RegistroElementoPRF3 r;
    for (ElementoArquivo e : {elementoSuperior(r), elementoInferior(r)}) {
        e.tipo = 1;
        e.p[0] = e.ini[0] = e.fim[0] = x;
        e.p[1] = e.ini[1] = e.fim[1] = y;
    }
    r.zTopo = modelo.zTopo;
    r.zBase = modelo.zBase;
    return r;
}

// The outline of the working copy: its lead, when the statement asked for an
// entry, only chose where the outline begins (at the entry point); the path's
// own lead goes onto its first pass.
Perfil contornoSemEntrada(const Perfil& copia) {
    Perfil contorno = copia;
    std::vector<Elemento> elementos;
    for (int32_t i = 0; i < emUso(copia); ++i)
        if (copia.elementos[static_cast<size_t>(i)].marcaEntrada != marcaLead) elementos.push_back(copia.elementos[static_cast<size_t>(i)]);
    if (elementos.empty()) elementos.resize(1);
    contorno.elementosAtivos = elementos.size() == 1 && elementos[0].tipo == 0 ? 0 : static_cast<int32_t>(elementos.size());
    contorno.elementos = std::move(elementos);
    return contorno;
}

// The outline without its elements shorter than 0.001: the passes are made
// of elements a machine can follow, and a hairline that closes a long arc is
// no side of the pocket. An arc left alone with its ends that close goes the
// whole way round, as two half turns (as a drawn circle's profile holds it).
Perfil semElementosCurtos(const Perfil& contorno) {
    Perfil p = contorno;
    std::vector<Elemento> elementos;
    for (int32_t i = 0; i < emUso(contorno); ++i) {
        const Elemento& e = contorno.elementos[static_cast<size_t>(i)];
        double xi = 0, yi = 0, xf = 0, yf = 0;
        obterCoordenadasDoElemento(1, e, xi, yi);
        obterCoordenadasDoElemento(2, e, xf, yf);
        const bool curto = e.tipo == tipoReta ? std::hypot(xf - xi, yf - yi) <= comprimentoMinimo
                                              : e.tipo == tipoCirculo && std::fabs((e.fim - e.inicio) * e.raio) <= comprimentoMinimo;
        if (!curto) elementos.push_back(e);
    }
    if (elementos.empty() || elementos.size() == static_cast<size_t>(emUso(contorno))) return p;
    if (elementos.size() == 1 && elementos[0].tipo == tipoCirculo) {
        Elemento& arco = elementos[0];
        double xi = 0, yi = 0, xf = 0, yf = 0;
        obterCoordenadasDoElemento(1, arco, xi, yi);
        obterCoordenadasDoElemento(2, arco, xf, yf);
        if (std::hypot(xf - xi, yf - yi) <= comprimentoMinimo) {
            const double meiaVolta = arco.fim > arco.inicio ? piSistema : -piSistema;
            Elemento segunda = arco;
            arco.fim = arco.inicio + meiaVolta;
            segunda.inicio = arco.fim;
            segunda.fim = arco.fim + meiaVolta;
            elementos.push_back(segunda);
        }
    }
    p.elementosAtivos = static_cast<int32_t>(elementos.size());
    p.elementos = std::move(elementos);
    return p;
}

bool temLead(const Perfil& p) {
    for (int32_t i = 0; i < emUso(p); ++i)
        if (p.elementos[static_cast<size_t>(i)].marcaEntrada == marcaLead) return true;
    return false;
}

// Whether the lead of `p` lies inside the pocket's outermost pass, where
// everything is cleared.
bool leadDentroDe(const Perfil& p, Perfil externo) {
    Perfil lead = p;
    lead.elementos.clear();
    for (int32_t i = 0; i < emUso(p); ++i)
        if (p.elementos[static_cast<size_t>(i)].marcaEntrada == marcaLead) lead.elementos.push_back(p.elementos[static_cast<size_t>(i)]);
    lead.elementosAtivos = static_cast<int32_t>(lead.elementos.size());
    return lead.elementosAtivos > 0 && testarPerfilDentroDePerfil(lead, externo, false, true);
}

// The lead asked for, onto the start of the innermost pass (the last of
// `passes`): from inside it, where the pierce lies farthest from the outline,
// else, when that pass is too small, from its outer side within the passes
// around it (all of that is cleared too). False when neither has room.
bool entrarPeloPasseInterno(std::vector<Perfil>& passes, const PocketEmCurso& pedido) {
    const int32_t dentro = sinalArea(passes.back()) > 0 ? -1 : 1;  // left of a counter-clockwise pass
    for (const int32_t lado : {dentro, -dentro}) {
        if (lado != dentro && passes.size() < 2) break;
        Perfil tentativa = passes.back();
        construirEntradaPerfil(tentativa, pedido.tamanhoEntrada, 0, 0, lado, -std::abs(pedido.tipoEntrada), false);
        if (!temLead(tentativa) || (lado != dentro && !leadDentroDe(tentativa, passes.front()))) continue;
        passes.back() = std::move(tentativa);
        return true;
    }
    return false;
}

// One closed loop: each element starts where the one before ends (an offset
// that split into separate contours jumps from one to the next).
bool umSoContorno(const Perfil& p) {
    const int32_t n = emUso(p);
    if (n < 1) return false;
    for (int32_t i = 0; i < n; ++i) {
        double xf = 0, yf = 0, xi = 0, yi = 0;
        obterCoordenadasDoElemento(2, p.elementos[static_cast<size_t>(i)], xf, yf);
        obterCoordenadasDoElemento(1, p.elementos[static_cast<size_t>((i + 1) % n)], xi, yi);
        if (std::hypot(xf - xi, yf - yi) > 0.01) return false;
    }
    return true;
}

// The name of an outline a pocket keeps clear of: the import's for one it
// left out, else its profile's.
std::string nomeDoVizinho(int32_t numero) {
    for (const auto& [n, nome] : estadoCorte.pocketEmCurso.nomesVizinhos)
        if (n == numero) return nome;
    return obterPalavraTecnologia(kwt::CORTE_PF) + std::to_string(numero);
}

// The first outline (of those the statement measures for its pockets, the
// pocketed profile's own aside) that the passes, the links from each to the
// next or the lead come nearer than the offset to; 0 when none does.
int32_t outlineAlcancado(const std::vector<Perfil>& passes) {
    if (!estadoCorte.pocketEmCurso.vizinhos) return 0;
    FolgaEntrePecas& medida = *estadoCorte.pocketEmCurso.vizinhos;
    std::vector<Elemento> ligacoes;
    for (size_t k = 0; k < passes.size(); ++k) {
        const Perfil& p = passes[k];
        if (const int32_t n = medida.vizinhoPerto(p.elementos, emUso(p), false); n != 0) return n;
        if (k == 0 || emUso(p) < 1 || emUso(passes[k - 1]) < 1) continue;
        // The link joins the end of this pass to the start of the one round it.
        Elemento fim, inicio, reta;
        obterPontoDoElemento(2, p.elementos[static_cast<size_t>(emUso(p) - 1)], fim);
        obterPontoDoElemento(1, passes[k - 1].elementos[0], inicio);
        if (std::hypot(inicio.x - fim.x, inicio.y - fim.y) <= comprimentoMinimo) continue;
        criarRetaPorDoisPontos(fim, inicio, reta);
        ligacoes.push_back(reta);
    }
    return medida.vizinhoPerto(ligacoes, static_cast<int32_t>(ligacoes.size()), false);
}

}  // namespace

void esvaziarPocket(int32_t& perfil, double deslocamento, double passo) {
    if (perfil == 0 || perfil == 999999) {
        mostrarErroTecnologia(47, instrucaoEmCurso(), "");
        return impossivel(perfil);
    }
    if (passo == 0 || passo == 999999) passo = 0.75 * estadoCorte.diametroFerramenta;
    auto& tabela = documentoAtual.tabelaPerfis;
    if (perfil < 1 || static_cast<size_t>(perfil) >= tabela.size()) {
        mostrarErroTecnologia(2, instrucaoEmCurso(), nomeDoPerfil(perfil));
        return impossivel(perfil);
    }
    if (passo <= 0) return impossivel(perfil);
    // The pocketed profile's own outline is no neighbour of its passes or
    // its lead.
    if (FolgaEntrePecas* vizinhos = estadoCorte.pocketEmCurso.vizinhos) {
        const auto& originais = estadoCorte.pocketEmCurso.originais;
        const auto par = std::lower_bound(originais.begin(), originais.end(), std::pair{perfil, INT32_MIN});
        vizinhos->entrarPerfil(par != originais.end() && par->first == perfil ? par->second : perfil);
    }
    const Perfil origem = semElementosCurtos(contornoSemEntrada(tabela[static_cast<size_t>(perfil)]));
    // An open profile has no inside and would give the same pass for ever.
    if (origem.elementosAtivos < 1 || sinalArea(origem) == 0 || !umSoContorno(origem)) return impossivel(perfil);
    const float zTopo = static_cast<float>(origem.zTopo);
    const float zBase = static_cast<float>(origem.zTopo == origem.zBase ? origem.zTopo - estadoCorte.espessuraChapa : origem.zBase);

    // The passes, outermost first. Each lies inside the one before, so their
    // count is bounded by the profile's size over the step.
    const double largura = std::max(origem.xMax - origem.xMin, origem.yMax - origem.yMin);
    const double passesPossiveis = std::ceil((std::fabs(largura) + 2 * std::fabs(deslocamento)) / passo) + 2;
    // A step so fine that the passes could not be counted (or written) is no
    // pocket a machine can cut.
    if (!(passesPossiveis <= limitePassesEsvaziamento)) return impossivel(perfil);
    const int32_t limite = static_cast<int32_t>(passesPossiveis);
    std::vector<Perfil> passes;
    Perfil atual = origem;
    for (int32_t k = 1; k <= limite; ++k) {
        verificarInterrupcao();
        const double s = sinalArea(atual);
        const double distancia = (k == 1 ? deslocamento : -passo) * s;
        Perfil proximo;
        const bool falhou = calcularPerfilParalelo(atual, distancia, proximo, false);
        removerElementosCurtos(proximo);
        const double area = calcularAreaPerfil(proximo);
        // An inward offset past the middle vanishes or comes back turned over.
        const bool sumiu = falhou || proximo.elementosAtivos == 0 ||
                           (k > 1 && (area * s <= 0 || std::fabs(area) >= std::fabs(calcularAreaPerfil(atual))));
        if (sumiu) {
            if (k == 1) return impossivel(perfil);
            break;
        }
        if (!umSoContorno(proximo)) return impossivel(perfil);  // split into separate contours
        passes.push_back(proximo);
        atual = proximo;
    }
    if (passes.empty()) return impossivel(perfil);
    const PocketEmCurso& pedido = estadoCorte.pocketEmCurso;
    if (pedido.comEntrada && !entrarPeloPasseInterno(passes, pedido))
        mostrarAvisoTecnologia(362, nomeDoPerfil(perfil));
    // Whatever the passes come within the offset of is milled away: a pocket
    // whose passes, links or lead would reach another outline is refused,
    // naming it, rather than cut into the part it belongs to.
    if (const int32_t vizinho = outlineAlcancado(passes); vizinho != 0)
        return mostrarErroTecnologia(356, instrucaoEmCurso(), nomeDoPerfil(perfil) + " (" + nomeDoVizinho(vizinho) + ")");

    // The path from the innermost pass outwards, each pass joined to the
    // next by a line from where it ended to where the next begins.
    std::vector<RegistroElementoPRF3> caminho;
    RegistroElementoPRF3 modelo;
    modelo.zTopo = zTopo;
    modelo.zBase = zBase;
    double x = 0, y = 0;
    for (size_t k = passes.size(); k-- > 0;) {
        std::vector<RegistroElementoPRF3> registros;
        const Perfil& p = passes[k];
        for (int32_t i = 0; i < p.elementosAtivos && static_cast<size_t>(i) < p.elementos.size(); ++i) {
            RegistroElementoPRF3 r = registroDoElemento(p.elementos[static_cast<size_t>(i)], 0, zTopo, zBase);
            r.numeroA = r.numeroB = 0;
            if (temComprimento(r)) registros.push_back(r);
        }
        if (registros.empty()) continue;
        const double xi = registros.front().inicioA[0], yi = registros.front().inicioA[1];
        if (caminho.empty()) {
            caminho.push_back(registroPonto(xi, yi, modelo));
        } else if (std::hypot(xi - x, yi - y) > comprimentoMinimo) {
            RegistroElementoPRF3 ligacao = modelo;
            for (ElementoArquivo e : {elementoSuperior(ligacao), elementoInferior(ligacao)}) {
                const double l = std::hypot(xi - x, yi - y), c = (xi - x) / l, sn = (yi - y) / l;
                e.tipo = 2;
                e.p[0] = sn, e.p[1] = c, e.p[2] = x * sn - y * c;
                e.ini[0] = x, e.ini[1] = y, e.fim[0] = xi, e.fim[1] = yi;
                calcularLadoCompensacao(e);
            }
            caminho.push_back(ligacao);
        }
        caminho.insert(caminho.end(), registros.begin(), registros.end());
        x = registros.back().fimA[0];
        y = registros.back().fimA[1];
    }
    caminho.push_back(registroPonto(x, y, modelo));

    const int32_t primeiro = estadoCorte.proximoRegistroPRF3 == 0 ? 1 : estadoCorte.proximoRegistroPRF3;
    estadoCorte.registroAtualPRF3 = primeiro;
    for (const RegistroElementoPRF3& r : caminho) {
        if (!gravarRegistroPRF3(arquivoPRF3, estadoCorte.registroAtualPRF3, r)) {
            estadoErroTecnologia.erroTecnologia = estadoErroTecnologia.subCodigoErroTecnologia = 1;
            return;
        }
        ++estadoCorte.registroAtualPRF3;
    }
    estadoCorte.proximoRegistroPRF3 = estadoCorte.registroAtualPRF3;
    const int32_t numero = estadoCorte.maximosTrabalhoCL[6] + 1;
    estadoCorte.maximosTrabalhoCL[6] = numero;
    estadoCorte.ultimoPerfilPRF3 = std::max(estadoCorte.ultimoPerfilPRF3, numero);
    estadoCorte.registrosPerfisPRF3[static_cast<size_t>(numero)] = {primeiro, estadoCorte.registroAtualPRF3 - 1};
    estadoCorte.primeiroRegistroContorno = primeiro;
    estadoCorte.ultimoRegistroContorno = estadoCorte.registroAtualPRF3 - 1;
    perfil = numero;
}


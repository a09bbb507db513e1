// The modify-geometry palette's commands: undo, redo, rerun, zoom scale,
// zero, mirror and delete compose one statement each and store it.
#include "windows/app/sketch/modificar_janela.h"
#include "statements/profiles/encadeamento_perfis.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "windows/app/main/janela_principal.h"
#include "windows/app/sketch/cotas_janela.h"
#include "windows/app/sketch/dialogos_perfis.h"
#include "windows/app/sketch/redefinicao.h"
#include "windows/app/main/selecao_janela.h"
#include "windows/app/main/selecao_lista.h"
#include "windows/app/calculator/calculadora.h"
#include "windows/app/sketch/ferramentas_esboco.h"
#include "drawing/detalhes_cursor.h"
#include "model/selecao.h"
#include "windows/app/dialogs/dialogo_parametros.h"
#include "windows/editor/execucao_programa.h"
#include "windows/editor/texto_programa.h"
#include "kernel/geometry/formatacao.h"
#include "kernel/nucleo/nucleo_construcoes.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "kernel/nucleo/nucleo_projecoes.h"
#include "kernel/geometry/elementos.h"
#include "statements/geometry/operacoes_elementos.h"
#include "kernel/nucleo/nucleo_testes.h"
#include "kernel/nucleo/tolerancias.h"
#include "statements/geometry/entrada_pontos.h"
#include "language/expressoes.h"
#include "language/funcoes_formula.h"
#include "language/interpretador.h"
#include "language/linha.h"
#include "vocabulary/palavras_chave.h"
#include "model/angulos.h"
#include "model/documento.h"
#include "model/parametros_sistema.h"
#include "statements/nesting/aplicacao.h"
#include "statements/nesting/colisoes.h"
#include "windows/app/banks/encaixe_interativo.h"
#include "platform/widgets/caixas.h"
#include "texts/erros.h"
#include "texts/listas.h"
#include "texts/texto.h"
#include "drawing/redesenho.h"
#include "statements/display/visibilidade.h"
#include "texts/codigo_mensagem.h"
#include "language/leitura_valores.h"
#include "windows/view/temporarios.h"

namespace {

constexpr CodigoMensagem erroPecaAplicada{1900};
constexpr CodigoMensagem mensagemCancelar{97};
constexpr CodigoMensagem mensagemSelecaoAguardando{3770};
constexpr CodigoMensagem mensagemNadaEscolhido{3860};
// The refusals of the modify tools: what the picks asked would change
// nothing or leave an element without length.
constexpr CodigoMensagem recusaSemIntersecao{3866};
constexpr CodigoMensagem recusaSemDivisao{3867};
constexpr CodigoMensagem recusaSemLimite{3868};
constexpr CodigoMensagem recusaSemUniao{3869};
constexpr CodigoMensagem recusaCirculoInteiro{3870};
constexpr CodigoMensagem recusaLadoDePerfil{3871};
constexpr ModoLinha modoGravar = ModoLinha::gravarComando;
// Lines and circles; points, lines and circles as limits.
constexpr int32_t mascaraLinhasCirculos = 6;
constexpr int32_t mascaraPontos = 1;
constexpr int32_t mascaraLimites = 135;
// Points, lines, circles, profiles and sets.
constexpr int32_t mascaraCancelaveis = 55;

// The tool's pick state is held while it runs and given back on every way out.
struct FerramentaEmCurso {
    FerramentaEmCurso() { selecaoDeFerramenta = true; }
    ~FerramentaEmCurso() { selecaoDeFerramenta = false; }
    FerramentaEmCurso(const FerramentaEmCurso&) = delete;
    FerramentaEmCurso& operator=(const FerramentaEmCurso&) = delete;
};

// The applied part among the references, empty when there is none.
std::string pecaAplicadaNaLista(const std::string& lista) {
    std::vector<std::string> partes;
    std::string separadores;
    const int32_t ultima = separarPartesLinha(lista, partes, separadores);
    const std::string& pf = palavraChave(kw::ELEM_PF);
    const auto& perfis = documentoAtual.tabelaPerfis;
    for (int32_t i = 0; i <= ultima && i < static_cast<int32_t>(partes.size()); ++i) {
        const std::string parte = aparar(partes[static_cast<size_t>(i)]);
        if (maiusculas(lerNomeAntesOperador(parte)) != pf) continue;
        const double n = lerValorAposNome(parte);
        if (!(n >= 1 && n < static_cast<double>(perfis.size()))) continue;
        if (perfis[static_cast<size_t>(n)].ordem != 0) return parte;
    }
    return {};
}

// The emphasis record emptied after a change, and the sketch redrawn.
void esvaziarRealce() {
    perfilRealcado.elementosAtivos = 0;
    perfilRealcado.elementos.assign(1, Elemento{});
    redesenhar();
}

// No is the default: the key that ended the picks (Esc, Enter) or the next
// Space never deletes by itself.
bool confirmarCancelamento(const std::string& nomes) {
    return plataforma::mostrarCaixa(obterMensagemGeral(mensagemCancelar) + "\n" + nomes, plataforma::Botoes::simNaoPadraoNao,
                                    plataforma::Icone::pergunta, tituloSistema, true) == plataforma::respostaSim;
}

// A refusal said to the user; nothing was stored.
void recusar(CodigoMensagem codigo) { reportarErro(codigo, "", "", "", true); }

// The zero tool: a point is required; the angle is optional.
void redefinirZero(EstadoJanela& estado) {
    std::vector<std::string> respostas(11);
    std::string mascara;
    do {
        std::string tabela = "ZERO";
        if (!mostrarDialogoParametros(estado, tabela, respostas, 0, mascara)) return;
    } while (respostas[1].empty());
    std::string linha = palavraChave(kw::ZERO) + ", " + respostas[1];
    if (!respostas[2].empty()) linha += ", " + palavraChave(kw::ENT_A) + respostas[2];
    executarLinha(linha, modoGravar);
}

// A side of a profile, as a pick names it ("(e2,PF9)").
bool ladoDePerfil(const std::string& nome) { return nome.rfind("(e", 0) == 0; }

// One element picked with the kinds in `tipos`: its record, its reference and
// the foot of the pick position on it. The pick request's result. A side of
// a profile is the profile's, no line or circle of the drawing: a statement
// changing it would store a new element made from it. Unless it serves as
// a limit only, it is refused and the pick counts as none.
int32_t escolherElemento(EstadoJanela& estado, int32_t tipos, Elemento& elemento, std::string& nome, Elemento& pe,
                         bool soLimite = false) {
    int32_t mascara = tipos;
    const int32_t r = pedirSelecao(estado, mascara, ModoPrevia::nenhuma);
    if (r <= 0) return r;
    elemento = elementoAtual;
    nome = referenciaSelecionada;
    referenciaSelecionada.clear();
    if (!soLimite && ladoDePerfil(nome)) {
        recusar(recusaLadoDePerfil);
        nome.clear();
        return 0;
    }
    projetarPontoNoElemento(cursorElementos[1], elemento, pe);
    return nome.empty() ? 0 : 1;
}

double distancia(const Elemento& a, const Elemento& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Two places closer than the calculation tolerance are one.
bool mesmoLugar(const Elemento& a, const Elemento& b) { return distancia(a, b) <= std::max(toleranciaCalculo, 1e-9); }

// Whether `p` is the start or the end of `e`.
bool noExtremo(const Elemento& e, const Elemento& p) {
    Elemento a, b;
    obterPontoDoElemento(1, e, a);
    obterPontoDoElemento(2, e, b);
    return mesmoLugar(a, p) || mesmoLugar(b, p);
}


// The solution nearer to `perto`: the second one adds the keyword that
// selects it.
const Elemento& solucaoMaisProxima(const Elemento& s1, const Elemento& s2, const Elemento& perto,
                                   std::string& sufixo) {
    sufixo.clear();
    if (distancia(s2, perto) < distancia(s1, perto)) {
        sufixo = ", " + palavraChave(kw::CIRC_SI);
        return s2;
    }
    return s1;
}

std::string clip(int subtipo, const std::string& elemento, const std::string& limite, const std::string& sufixo) {
    return palavraChave(kw::CLIP) + std::to_string(subtipo) + ", " + elemento + ", " + limite + sufixo;
}

// The part of the join for one element: the end on the far side of the
// crossing from the pick moves to it, so the picked side is kept. False
// when the two never meet; an empty part when that end is at the crossing
// already (nothing of this element changes).
bool parteDaUniao(const Elemento& e, const std::string& nome, const Elemento& pe, const Elemento& outro,
                  const std::string& nomeOutro, std::string& parte) {
    parte.clear();
    Elemento s1, s2;
    int32_t mascara = 0;
    double tol = 0;
    if (calcularIntersecaoDeElementos(e, outro, s1, s2, mascara, tol, true) < 1) return false;
    std::string sufixo;
    const Elemento& s = solucaoMaisProxima(s1, s2, pe, sufixo);
    const int subtipo = obterSinalDoSentido(e, pe, s) == "-" ? 1 : 2;
    Elemento extremo;
    obterPontoDoElemento(subtipo, e, extremo);
    if (!mesmoLugar(extremo, s)) parte = clip(subtipo, nome, nomeOutro, sufixo);
    return true;
}

// The crossings of `e` with every selectable line and circle of the current
// layer, each on both elements; two solutions closer than 0.001 count once.
std::vector<Elemento> cruzamentosDoElemento(const Elemento& e, const std::string& nome) {
    std::vector<Elemento> pontos;
    const auto procurar = [&](const TabelaElementos& tabela, int32_t ultimo, bool circulos) {
        for (int32_t i = 1; i <= ultimo && i < static_cast<int32_t>(tabela.size()); ++i) {
            const Elemento& c = tabela[static_cast<size_t>(i)];
            if (c.tipo == 0 || c.numero == 0 || !testarElementoSelecionavel(c)) continue;
            if (c.nome == nome || c.layer != documentoAtual.numeroLayerAtual) continue;
            if (circulos && c.raio == 0) continue;
            Elemento s1, s2;
            int32_t mascara = 0;
            double tol = toleranciaCalculo;
            const int32_t n = calcularIntersecaoDeElementos(e, c, s1, s2, mascara, tol, false);
            if (n < 1) continue;
            if ((mascara & 1) && (mascara & 4)) pontos.push_back(s1);
            if (n > 1 && (mascara & 2) && (mascara & 8) && distancia(s1, s2) > 0.001) pontos.push_back(s2);
        }
    };
    procurar(documentoAtual.tabelaLinhas, documentoAtual.numLinhas, false);
    procurar(documentoAtual.tabelaCirculos, documentoAtual.numCirculos, true);
    return pontos;
}

// Keeps the names of live points, lines and circles, joined by ", "; any
// other name (a profile, a free slot, a number beyond its table) is dropped.
std::string filtrarElementosExistentes(const std::string& lista) {
    std::vector<std::string> partes;
    std::string separadores;
    const int32_t ultima = separarPartesLinha(lista, partes, separadores);
    std::string mantidos;
    for (int32_t i = 0; i <= ultima && i < static_cast<int32_t>(partes.size()); ++i) {
        const std::string nome = maiusculas(aparar(partes[static_cast<size_t>(i)]));
        if (nome.size() < 2) continue;
        const TabelaElementos* tabela = nome[0] == 'P'   ? &documentoAtual.tabelaPontos
                                        : nome[0] == 'L' ? &documentoAtual.tabelaLinhas
                                        : nome[0] == 'C' ? &documentoAtual.tabelaCirculos
                                                         : nullptr;
        if (!tabela || !std::isdigit(static_cast<unsigned char>(nome[1]))) continue;
        const double n = lerValorAposNome(nome);
        if (!(n >= 1 && n < static_cast<double>(tabela->size()))) continue;
        if ((*tabela)[static_cast<size_t>(n)].numero <= 0) continue;
        mantidos += (mantidos.empty() ? "" : ", ") + nome;
    }
    return mantidos;
}

}  // namespace

std::string pedirParametrosDXF3(EstadoJanela& estado, ModoLinha modo) {
    FerramentaEmCurso emCurso;
    elementosCancelados = 0;
    elementosAjustados = 0;
    std::vector<std::string> respostas(33);
    respostas[5] = "0.01";
    std::string mascara;
    std::string tabela = "DXF3";
    if (!mostrarDialogoParametros(estado, tabela, respostas, 0, mascara)) return {};
    const std::string lista =
        filtrarElementosExistentes(respostas[1].empty() ? respostas[2] : listarElementosSelecionaveis());
    std::string linha;
    if (!lista.empty() && !respostas[3].empty()) {
        linha = palavraChave(kw::CLIP) + "5";
        if (!respostas[5].empty()) linha += ", " + palavraChave(kw::ENT_D) + respostas[5];
        linha += ", " + lista;
        if (!respostas[6].empty()) linha += ", " + palavraChave(kw::BD);
    }
    if (!lista.empty() && !respostas[4].empty()) {
        if (!linha.empty()) linha += "; ";
        linha += palavraChave(kw::CLIP) + "4, " + lista;
    }
    if (linha.empty()) {
        // Nothing chosen to do, or nothing to do it on: heard, nothing written.
        plataforma::emitirBip();
        return lista;
    }
    executarLinha(linha, modo);
    redesenhar();
    if (!linhaCorrente.executandoPrograma) {
        std::string resumo;
        if (elementosCancelados != 0)
            resumo = std::to_string(elementosCancelados) + " " + aparar(obterMensagemGeral(98));
        if (elementosAjustados != 0)
            resumo += (resumo.empty() ? "" : "\r") + std::to_string(elementosAjustados) + " " +
                      aparar(obterMensagemGeral(99));
        // The clean-up is done whatever the answer: the box only reports it.
        if (!resumo.empty())
            plataforma::mostrarCaixaTentarContinuar(resumo, plataforma::Icone::aviso, tituloSistema,
                                                    obterMensagemGeral(3750), obterMensagemGeral(3751), true);
    }
    return lista;
}

int32_t cancelarAteIntersecaoInterativo(EstadoJanela& estado) {
    FerramentaEmCurso emCurso;
    for (;;) {
        Elemento e, pe;
        std::string nome;
        const int32_t r = escolherElemento(estado, mascaraLinhasCirculos, e, nome, pe);
        if (r < 0) return 0;
        if (r == 0) continue;
        const bool completo = e.tipo == tipoCirculo && testarCirculoCompleto(e);
        // A: the nearest crossing before the pick, B: the nearest at or after it.
        const Elemento* a = nullptr;
        const Elemento* b = nullptr;
        double da = 0, db = 0;
        // A crossing at the element's own end bounds no piece of it (a
        // trim there leaves an element without length); on a whole circle
        // one crossing, however often found, bounds nothing either.
        std::vector<Elemento> pontos;
        for (const Elemento& x : cruzamentosDoElemento(e, nome)) {
            if (!completo && noExtremo(e, x)) continue;
            if (std::none_of(pontos.begin(), pontos.end(), [&x](const Elemento& p) { return mesmoLugar(p, x); }))
                pontos.push_back(x);
        }
        if (completo && pontos.size() < 2) pontos.clear();
        std::vector<double> d;
        for (const Elemento& x : pontos) d.push_back(calcularDistanciaNoElemento(e, pe, x));
        for (size_t i = 0; i < pontos.size(); ++i) {
            if (d[i] < 0 && (!a || d[i] > da)) a = &pontos[i], da = d[i];
            if (d[i] >= 0 && (!b || d[i] < db)) b = &pontos[i], db = d[i];
        }
        std::string linha;
        if (completo) {
            // Round the circle past its start: the arc left out holds the pick.
            const Elemento* a2 = a;
            const Elemento* b2 = b;
            if (!a) {
                double m = 0;
                for (size_t i = 0; i < pontos.size(); ++i)
                    if (d[i] > 0 && (!a2 || d[i] > m)) a2 = &pontos[i], m = d[i];
            }
            if (!b) {
                double m = 0;
                for (size_t i = 0; i < pontos.size(); ++i)
                    if (d[i] < 0 && (!b2 || d[i] < m)) b2 = &pontos[i], m = d[i];
            }
            if (a2 && b2) linha = clip(1, nome, b2->nome, "") + "; " + clip(2, nome, a2->nome, "");
        } else if (a && b) {
            // The part beyond B becomes a new element; E ends at A.
            executarLinha(gerarNomeAutomaticoElemento(e.tipo) + ", " + clip(1, nome, b->nome, ""), modoGravar);
            linha = clip(2, nome, a->nome, "");
        } else if (a) {
            linha = clip(2, nome, a->nome, "");
        } else if (b) {
            linha = clip(1, nome, b->nome, "");
        }
        if (linha.empty()) {
            recusar(recusaSemIntersecao);
            continue;
        }
        executarLinha(linha, modoGravar);
        redesenhar();
    }
}

int32_t dividirElementoInterativo(EstadoJanela& estado) {
    FerramentaEmCurso emCurso;
    Elemento e, pe;
    std::string nome;
    if (escolherElemento(estado, mascaraLinhasCirculos, e, nome, pe) <= 0) return 1;
    // The element stays marked while its split points are picked.
    perfilRealcado = Perfil{};
    perfilRealcado.elementos = {e, Elemento{}};
    perfilRealcado.elementosAtivos = 1;
    realceAtivo = 1;
    redesenhar();
    std::vector<std::pair<Elemento, std::string>> pontos;
    for (;;) {
        int32_t mascara = mascaraPontos;
        const int32_t r = pedirSelecao(estado, mascara, ModoPrevia::nenhuma);
        if (r < 0) break;
        if (r > 0 && !referenciaSelecionada.empty()) pontos.emplace_back(elementoAtual, referenciaSelecionada);
        referenciaSelecionada.clear();
    }
    if (pontos.empty()) return 1;
    // A split point lies on the element, inside it, and counts once: one at
    // an end, or taken twice, would store a piece without length.
    const bool completo = e.tipo == tipoCirculo && testarCirculoCompleto(e);
    std::vector<std::pair<Elemento, std::string>> dentro;
    for (const auto& par : pontos) {
        const Elemento& p = par.first;
        double d = 0;
        if (!testarPontoNoElemento(std::max(toleranciaCalculo, 1e-9), p, e, d)) continue;
        if (!completo && noExtremo(e, p)) continue;
        if (std::any_of(dentro.begin(), dentro.end(), [&p](const auto& q) { return mesmoLugar(q.first, p); }))
            continue;
        dentro.push_back(par);
    }
    // One point on a whole circle opens it there and splits nothing.
    if (completo && dentro.size() < 2) dentro.clear();
    if (dentro.empty()) {
        recusar(recusaSemDivisao);
        return 1;
    }
    pontos = std::move(dentro);
    // Ordered along the element from its start; split from the last point
    // back, so that each split leaves the element ending before the next.
    Elemento inicio;
    inicio.tipo = tipoPonto;
    obterCoordenadasDoElemento(1, e, inicio.x, inicio.y);
    std::vector<std::pair<double, std::string>> ordem;
    for (const auto& [ponto, referencia] : pontos)
        ordem.emplace_back(calcularDistanciaNoElemento(e, inicio, ponto), referencia);
    std::stable_sort(ordem.begin(), ordem.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto i = ordem.rbegin(); i != ordem.rend(); ++i)
        executarLinha(gerarNomeAutomaticoElemento(e.tipo) + ", " + clip(7, nome, i->second, ""), modoGravar);
    redesenhar();
    return 1;
}

int32_t unirElementosInterativo(EstadoJanela& estado) {
    FerramentaEmCurso emCurso;
    for (;;) {
        Elemento e1, e2, p1, p2;
        std::string n1, n2;
        const int32_t r1 = escolherElemento(estado, mascaraLinhasCirculos, e1, n1, p1);
        if (r1 < 0) return 0;
        if (r1 == 0) continue;
        if (escolherElemento(estado, mascaraLinhasCirculos, e2, n2, p2) <= 0) continue;
        // One element picked twice joins nothing (merged with itself it
        // would be lost).
        if (n1 == n2) {
            recusar(recusaSemUniao);
            continue;
        }
        std::string a, b;
        const bool cruzam = parteDaUniao(e1, n1, p1, e2, n2, a);
        parteDaUniao(e2, n2, p2, e1, n1, b);
        std::string linha = a.empty() ? b : (b.empty() ? a : a + "; " + b);
        if (!cruzam && !testarElementosDiferentes(e1, e2, true, 0.001)) linha = clip(1, n1, n2, "");
        if (linha.empty()) {
            // Two elements that never meet, or meet where they end already.
            recusar(recusaSemUniao);
            continue;
        }
        executarLinha(linha, modoGravar);
        esvaziarRealce();
    }
}

int32_t estenderExtremoInterativo(EstadoJanela& estado) {
    FerramentaEmCurso emCurso;
    for (;;) {
        Elemento e, pe1;
        std::string nome;
        const int32_t r = escolherElemento(estado, mascaraLinhasCirculos, e, nome, pe1);
        if (r < 0) return 0;
        if (r == 0) continue;
        Elemento limite, pe2;
        std::string nomeLimite;
        if (escolherElemento(estado, mascaraLimites, limite, nomeLimite, pe2, true) < 0) return 0;
        if (nomeLimite.empty()) continue;
        Elemento s1, s2;
        if (nomeLimite == nome) {
            // The element is no limit of itself.
            recusar(recusaSemLimite);
            continue;
        }
        if (limite.tipo == tipoPonto) {
            projetarPontoNoElemento(limite, e, s1);
            s2 = s1;
        } else {
            int32_t mascara = 0;
            double tol = 0;
            if (calcularIntersecaoDeElementos(e, limite, s1, s2, mascara, tol, true) < 1) {
                recusar(recusaSemLimite);
                continue;
            }
        }
        std::string sufixo;
        const Elemento& s = solucaoMaisProxima(s1, s2, pe2, sufixo);
        const int subtipo = obterSinalDoSentido(e, s, pe1) == "-" ? 2 : 1;
        // The end that would move is at the limit already: nothing changes.
        Elemento extremo;
        obterPontoDoElemento(subtipo, e, extremo);
        if (mesmoLugar(extremo, s)) {
            recusar(recusaSemLimite);
            continue;
        }
        executarLinha(clip(subtipo, nome, nomeLimite, sufixo), modoGravar);
        redesenhar();
    }
}

int32_t pedirParametrosESPGEO(EstadoJanela& estado) {
    std::vector<std::string> respostas(33);
    std::string mascara;
    std::string tabela = "ESPGEO";
    if (!mostrarDialogoParametros(estado, tabela, respostas, 0, mascara)) return 0;
    if (respostas[3].empty()) return 0;
    if (respostas[1].empty()) respostas[1] = "(0,0)";
    std::string linha = palavraChave(kw::ESPEL) + ", " + respostas[1];
    // A point mirrors about a line through it, which needs its angle.
    std::string avaliado = respostas[1];
    avaliarExpressao(avaliado, false);
    if (!avaliado.empty() && (avaliado[0] == 'P' || avaliado[0] == 'p')) {
        if (respostas[2].empty()) respostas[2] = "0";
        linha += ", " + palavraChave(kw::ENT_A) + respostas[2];
    }
    linha += ", " + respostas[3];
    if (!respostas[4].empty()) linha += ", " + palavraChave(kw::CANC);
    executarLinha(linha, modoGravar);
    return 0;
}

namespace {
// Set while apply geometry waits for a point with the objects on the cursor;
// `girada` once a key turned or mirrored them.
bool geometriaNoCursor = false;
bool geometriaGirada = false;
// The objects listed in the panel, and whether the statement deletes them
// (then they are no obstacle to their own copy).
std::string objetosAplicados;
bool objetosCancelados = false;

// The objects rebuilt at the cursor as the keys left them.
void reconstruirNoCursor() {
    apagarTemporarios();
    atualizarPecaEncaixe();
    moverCopiaMovel(cursorElementos[0].x, cursorElementos[0].y);
}

// The objects at the cursor against the parts, the placements and the
// sheet, through the nesting's own test: 0 free, 1 touching or overlapping.
// The nesting's part being placed is left as it was.
int32_t colisaoGeometriaAplicada() {
    const GeometriaPeca salva = pecaEncaixeAtual;
    const std::string lista = listaPerfisEncaixe;
    const int32_t modo = modoMoverAplicar;
    separarSubperfis(pecaEncaixeAtual, perfilEmMovimento);
    // A copy of geometry uses up no part's quantity.
    for (Perfil& contorno : pecaEncaixeAtual.perfis) contorno.ordem = 0;
    reconstruirContornosPeca(pecaEncaixeAtual, 1, 0);
    listaPerfisEncaixe = objetosAplicados;
    modoMoverAplicar = objetosCancelados ? 0 : 1;
    const int32_t c = testarColisaoEncaixe(true) != 0 ? 1 : 0;
    pecaEncaixeAtual = salva;
    listaPerfisEncaixe = lista;
    modoMoverAplicar = modo;
    return c;
}
}  // namespace

bool teclaGeometriaAplicada(int32_t codigo, int32_t shift) {
    if (!geometriaNoCursor) return false;
    // Any key stops a turn until contact.
    if (pararLacoTecla()) return true;
    EstadoAplicacao& e = estadoAplicacao;
    const bool fino = (shift & 1) != 0;
    const double passo = fino ? e.passoAnguloAplicacao / 10 : e.passoAnguloAplicacao;
    if ((shift & 2) && (codigo == 36 || codigo == 33)) {
        // Ctrl: turned until the objects touch a part, measured at their
        // farthest point from the cursor.
        const Perfil& p = perfilEmMovimento;
        const double x = cursorElementos[0].x, y = cursorElementos[0].y;
        const double raio = std::max({std::hypot(p.xMin - x, p.yMin - y), std::hypot(p.xMax - x, p.yMin - y),
                                      std::hypot(p.xMin - x, p.yMax - y), std::hypot(p.xMax - x, p.yMax - y)});
        geometriaGirada = true;
        reconstruirNoCursor();
        girarAteContato(codigo == 36 ? passo : -passo, raio, reconstruirNoCursor, colisaoGeometriaAplicada);
        redesenhar();
        return true;
    }
    switch (codigo) {
        case 36: e.anguloAplicacao += passo; break;
        case 33: e.anguloAplicacao -= passo; break;
        case 12: e.anguloAplicacao += fino ? piSistema / 4 : piSistema / 2; break;
        case 35: e.espelharXAplicacao = -e.espelharXAplicacao; break;
        case 34: e.espelharYAplicacao = -e.espelharYAplicacao; break;
        default: return false;
    }
    if (e.anguloAplicacao > doisPiSistema) e.anguloAplicacao -= doisPiSistema;
    geometriaGirada = true;
    reconstruirNoCursor();
    redesenhar();
    return true;
}

int32_t aplicarGeometria(EstadoJanela& janela) {
    constexpr CodigoMensagem mensagemIncrementoNulo{14};
    constexpr double naoLido = 999999;
    std::vector<std::string> respostas(33);
    std::string mascara;
    EstadoAplicacao& estado = estadoAplicacao;
    if (estado.passoAnguloAplicacao == naoLido)
        estado.passoAnguloAplicacao = parametrosSistema.passoAngular / 180 * piSistema;
    for (;;) {
        std::string tabela = "APGEO";
        if (!mostrarDialogoParametros(janela, tabela, respostas, 0, mascara)) break;
        const std::string centro = calcularCentroDaLista(respostas[1]);
        std::string linha =
            palavraChave(kw::NEST) + ", " + (respostas[2].empty() ? centro : respostas[2]);
        if (!respostas[3].empty()) {
            linha += ", " + respostas[3];
        } else {
            // No destination typed: the objects hang on the cursor until a
            // point is picked, turned, scaled and mirrored as they will be
            // placed.
            std::string opcoes = "," + palavraChave(kw::NEST_SCA) + (respostas[5].empty() ? "1" : respostas[5]);
            if (!respostas[4].empty()) opcoes += "," + palavraChave(kw::BANPF_A) + respostas[4];
            if (!respostas[6].empty()) opcoes += "," + palavraChave(kw::HACH_EX);
            if (!respostas[7].empty()) opcoes += "," + palavraChave(kw::HACH_EY);
            prepararGeometriaAplicada(palavraChave(kw::NEST) + "," + centro + opcoes + "," + respostas[1]);
            int32_t tipos = mascaraPontos;
            copiaMovelAtiva = 1;
            objetosAplicados = respostas[1];
            objetosCancelados = !respostas[12].empty();
            geometriaNoCursor = true;
            geometriaGirada = false;
            // The objects the statement deletes are no obstacle to their copy.
            const int32_t escolha =
                pedirPosicaoComPerfil(janela, tipos, objetosCancelados ? respostas[1] : "");
            geometriaNoCursor = false;
            copiaMovelAtiva = 0;
            apagarTemporarios();
            // What the keys turned and mirrored is what the statement places,
            // and what the panel offers for the next copy.
            if (geometriaGirada) {
                respostas[4] = formatarNumero(estado.anguloAplicacao * 180 / piSistema, "...9..");
                respostas[6] = estado.espelharXAplicacao < 0 ? "-1" : "";
                respostas[7] = estado.espelharYAplicacao < 0 ? "-1" : "";
            }
            if (escolha == 1 && !referenciaSelecionada.empty()) {
                linha += ", " + referenciaSelecionada;
                referenciaSelecionada.clear();
            } else {
                linha.clear();
            }
        }
        if (linha.empty()) continue;
        linha += ", " + palavraChave(kw::BANPF_A) + (respostas[4].empty() ? "0" : respostas[4]);
        if (!respostas[5].empty()) linha += ", " + palavraChave(kw::NEST_SCA) + respostas[5];
        if (!respostas[6].empty()) linha += ", " + palavraChave(kw::HACH_EX);
        if (!respostas[7].empty()) linha += ", " + palavraChave(kw::HACH_EY);
        if (!respostas[8].empty()) {
            linha += ", " + palavraChave(kw::BANPF_RP) + respostas[8];
            if (!respostas[9].empty()) linha += ", " + palavraChave(kw::NEST_DA) + respostas[9];
            linha += ", " + palavraChave(kw::NEST_AP) + (respostas[10].empty() ? "0" : respostas[10]);
        }
        if (!respostas[11].empty()) linha += ", " + palavraChave(kw::BANPF_AI) + respostas[11];
        linha += ", " + respostas[1];
        if (!respostas[12].empty()) linha += ", " + palavraChave(kw::CANC);
        // Several repetitions with neither a distance nor a turn would pile
        // every copy on the first.
        auto valor = [](const std::string& texto) {
            if (texto.empty()) return 0.0;
            std::string v = texto;
            avaliarExpressao(v, false);
            return std::atof(v.c_str());
        };
        if (valor(respostas[8]) > 1 && valor(respostas[9]) == 0 && valor(respostas[11]) == 0) {
            reportarErro(mensagemIncrementoNulo, linha, "", "", true);
            continue;
        }
        executarLinha(linha, modoGravar);
        redesenhar();
    }
    esvaziarGeometriaAplicada();
    return 0;
}

int32_t cancelarElementosInterativo(EstadoJanela& estado) {
    FerramentaEmCurso emCurso;
    // Nothing listed: the detail view or else the dimension under the
    // cursor is offered for deletion, at OK or at a cancel alike.
    const auto detalheOuCota = [](bool) {
        const Elemento& cursor = cursorElementos[0];
        const int32_t detalhe = detalheNoPonto(cursor.x, cursor.y);
        const Documento& d = documentoAtual;
        if (detalhe < 0 && static_cast<size_t>(-detalhe) < d.detalhes.size()) {
            const std::string nome = d.detalhes[static_cast<size_t>(-detalhe)].nome;
            if (confirmarCancelamento(nome)) {
                executarLinha(palavraChave(kw::DEL) + ", " + nome, modoGravar);
                esvaziarRealce();
            }
            return true;
        }
        if (!procurarCotaNoCursor()) return false;
        const std::string nome = cotaAtual.nome;
        if (confirmarCancelamento(nome)) executarLinha(palavraChave(kw::DEL) + ", " + nome, modoGravar);
        cotaAtual.marca = 0;
        return true;
    };
    for (;;) {
        std::string lista;
        // Any number of objects, by picks and windows, in one list; OK with
        // nothing listed says so and waits, a cancel ends the tool.
        if (!capturarListaParaAgir(estado, mascaraCancelaveis, lista, ModoPrevia::nenhuma, mensagemNadaEscolhido,
                                   detalheOuCota))
            return 0;
        if (lista.empty()) continue;
        const std::string peca = pecaAplicadaNaLista(lista);
        if (!peca.empty()) {
            reportarErro(erroPecaAplicada, peca, "", "", true);
            return 0;
        }
        if (confirmarCancelamento(lista)) {
            executarLinha(palavraChave(kw::DEL) + ", " + lista, modoGravar);
            esvaziarRealce();
        }
    }
}

void executarBotaoModificar(JanelaPrincipal& janela, const std::string& chave) {
    EstadoJanela& estado = janela.estadoProprio;
    janela.janela.superficie().definirHabilitada(true);
    janela.janela.superficie().darFoco();
    // A pick request already waiting owns the sketch: a tool started inside
    // it would be refused its own picks and end without a word, and its
    // clicks and OK would go to the request underneath. It says why instead.
    if (estado.selecao.selecaoEmCurso) {
        const int numero = chave.size() > 1 && chave[0] == 'r' ? std::atoi(chave.c_str() + 1) : 0;
        if (numero >= 1 && numero <= 17) reportarErro(mensagemSelecaoAguardando, "", "", "", true);
        return;
    }
    if (chave == "r2") {
        editarUltimaLinha();
    } else if (chave == "r3") {
        refazerUltimaLinha();
    } else if (chave == "r1") {
        cancelarAteIntersecaoInterativo(estado);
    } else if (chave == "r5") {
        dividirElementoInterativo(estado);
    } else if (chave == "r6") {
        estenderExtremoInterativo(estado);
    } else if (chave == "r7") {
        unirElementosInterativo(estado);
    } else if (chave == "r8") {
        cancelarElementosInterativo(estado);
    } else if (chave == "r9") {
        pedirParametrosESPGEO(estado);
    } else if (chave == "r13") {
        pedirParametrosDXF3(estado, modoGravar);
    } else if (chave == "r15") {
        reprocessarPrograma();
    } else if (chave == "r16") {
        plataforma::BarraFerramentas& barra = janela.tb(10);
        const double valor = pedirValorCalculadora("", barra.dica(barra.indice(chave)));
        janela.escalaInstantanea = std::fabs(valor);
    } else if (chave == "r17") {
        redefinirZero(estado);
    } else if (chave == "r4") {
        redefinirNoSelecionado(estado, 1);
    } else if (chave == "r10") {
        aplicarGeometria(estado);
    } else if (chave == "r11") {
        pedirParametrosREPGEO(estado);
    } else if (chave == "r12") {
        // The information calculator; what it leaves is not used here.
        std::string texto = "INFO";
        showCalculadora(texto);
    } else if (chave == "r14") {
        construirArcoComplementar(estado);
    }
}

// The pick request on the main window's sketch: the wait, the choice among
// candidates, the snap steps and the snap bar's switches.
#include "windows/app/main/selecao_janela.h"

#include "statements/profiles/inversao.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "windows/app/main/info_elemento.h"
#include "windows/app/main/estado_janela.h"
#include "windows/app/main/janela_principal.h"
#include "windows/editor/texto_programa.h"
#include "windows/app/sketch/cotas_janela.h"
#include "kernel/geometry/conjuntos.h"
#include "kernel/geometry/formatacao.h"
#include "statements/geometry/entrada_pontos.h"
#include "kernel/nucleo/nucleo_construcoes.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "language/expressoes.h"
#include "language/funcoes_formula.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "model/documento.h"
#include "platform/widgets/aplicacao.h"
#include "platform/widgets/caixas.h"
#include "platform/widgets/cursor.h"
#include "platform/roteiro.h"
#include "statements/profiles/inversao.h"
#include "texts/erros.h"
#include "texts/listas.h"
#include "windows/view/ferramentas_vista.h"
#include "windows/view/previa_forma.h"
#include "drawing/redesenho.h"
#include "windows/view/selecao.h"
#include "texts/codigo_mensagem.h"
#include "kernel/geometry/diario_alteracoes.h"
#include "windows/view/temporarios.h"

namespace {

constexpr CodigoMensagem mensagemNaoHabilitada{37};
constexpr CodigoMensagem legendaListaEscolha{3781};

// The snap kinds: one at a time unless "r24" combines them.
constexpr const char* tiposEncaixe = "r21r22r23r31r32r34r35";
// The buttons the pick disables while it accepts no points, and those it
// releases on a cancel, in their order.
constexpr const char* botoesHabilitaveis[] = {"r35", "r31", "r32", "r22", "r23", "r21", "r34", "r25", "r26"};
constexpr const char* botoesLiberaveis[] = {"r35", "r31", "r32", "r22", "r23", "r21", "r34",
                                            "r24", "r25", "r26", "r27", "r29", "r28", "r30"};

bool ehTipoEncaixe(const std::string& chave) {
    return !chave.empty() && std::string(tiposEncaixe).find(chave) != std::string::npos;
}

bool pressionado(JanelaPrincipal& j, const char* chave) {
    plataforma::BarraFerramentas& barra = j.tb(8);
    const int i = barra.indice(chave);
    return i && barra.valor(i);
}

void soltar(JanelaPrincipal& j, const char* chave) {
    plataforma::BarraFerramentas& barra = j.tb(8);
    if (const int i = barra.indice(chave)) barra.definirValor(i, false);
}

void pressionar(JanelaPrincipal& j, const char* chave) {
    plataforma::BarraFerramentas& barra = j.tb(8);
    if (const int i = barra.indice(chave)) barra.definirValor(i, true);
}

// A snap button is released after use unless "r27" repeats it.
void soltarAposUso(JanelaPrincipal& j, const char* chave) {
    if (!pressionado(j, "r27")) soltar(j, chave);
}

void habilitarPontosNotaveis(JanelaPrincipal& j, bool habilitar) {
    plataforma::BarraFerramentas& barra = j.tb(8);
    for (const char* chave : botoesHabilitaveis)
        if (const int i = barra.indice(chave)) barra.definirHabilitado(i, habilitar);
}

void liberarBotoesPontosNotaveis(JanelaPrincipal& j) {
    for (const char* chave : botoesLiberaveis) soltar(j, chave);
}

// The notable points of the pressed snap buttons, searched and shown.
void mostrarPontosNotaveis(JanelaPrincipal& j, SelecaoCroqui& selecao) {
    // A caller's own points (of the profiles a row names) are offered as they are.
    if (selecao.pontosNotaveisDoChamador) {
        selecao.pontosNotaveisAtivos = selecao.pontosNotaveis.empty() ? 0 : -1;
        atualizarTela();
        return;
    }
    std::string modos;
    if (!pressionado(j, "r35")) {
        modos = "*";
        if (pressionado(j, "r22")) modos += "ps";
        if (pressionado(j, "r23")) modos += "pc";
        if (pressionado(j, "r31")) modos += "pipe";
        if (pressionado(j, "r32")) modos += "pm";
        if (pressionado(j, "r34")) modos += "pt";
    }
    selecao.pontosNotaveisAtivos = modos == "*" ? 0 : -1;
    double tolerancia = valorAusente;
    procurarPontosNotaveis(selecao, modos, tolerancia);
    atualizarTela();
}

// The status text of the accepted kinds: each kind's keyword after one blank
// and the text so far.
std::string textoTipos(int32_t mascara) {
    std::string texto;
    const auto juntar = [&texto](kw::Celula c) { texto = " " + texto + palavraChave(c); };
    if (mascara & (0x01 | 0x80)) juntar(kw::ELEM_P);
    if (mascara & 0x02) juntar(kw::ELEM_L);
    if (mascara & 0x04) juntar(kw::ELEM_C);
    if (mascara & 0x10) juntar(kw::ELEM_PF);
    if (mascara & 0x20) juntar(kw::ELEM_CONJ);
    return texto;
}

// The modifier-key hint of a preview mode.
std::string dicaModo(ModoPrevia modo) {
    constexpr auto cotaEntrePontos = static_cast<ModoPrevia>(PosicionamentoCota::entrePontos);
    constexpr auto cotaAngulo = static_cast<ModoPrevia>(PosicionamentoCota::angulo);
    if (modo != ModoPrevia::formaRetanguloCentro && ehModoPreviaForma(modo)) return "[<shift>] [<ctrl>]";
    if (modo == ModoPrevia::reta || modo == ModoPrevia::perfilArrastado || modo == cotaEntrePontos)
        return "<shift> <ctrl>";
    if (modo == ModoPrevia::polar || modo == cotaAngulo) return "<shift>";
    if (modo == ModoPrevia::fimDaReta) return "<ctrl>";
    return "";
}

// The reference `texto` evaluated to its point and registered as the pick.
// A reference the language cannot resolve is reported by the evaluator and
// leaves the pick as it was.
bool avaliarERegistrar(InteracaoCroqui& interacao, const std::string& texto) {
    std::string copia = texto;
    Elemento ponto;
    if (avaliarFuncaoGeometrica(copia, true, ponto, true) != 0) return false;
    ponto.tipo = tipoPonto;
    ponto.nome = texto;
    registrarSelecao(ponto, texto);
    interacao.estadoSelecao = 0;
    return true;
}

// No pick stands: the record a request leaves (the element picked, the
// candidates found under the cursor and the one chosen among them, the
// reference) is forgotten, and the cursor, which a confirmation names
// after the object picked, is named by its position again. Left over, a
// request ended by a choice list left with Esc, or the tool's own end,
// handed its last pick to whatever asked next: a confirm button pressed
// with nothing under the cursor took that name for the object confirmed.
void esquecerEscolha(EstadoJanela& estado) {
    elementoAtual = {};
    referenciaSelecionada.clear();
    estado.selecao.elementosEscolhidos.clear();
    estado.selecao.elementosSobCursor.clear();
    estado.selecao.listaSelecao.clear();
    cursorElementos[0].nome = formatarPar(estado.interacao.textoCoordenadaX, estado.interacao.textoCoordenadaY);
}

// Two candidates whose ends lie this close cover the same stretch.
constexpr double toleranciaDuplicado = 0.001;

// The choice list of the candidates under the cursor: the row under the
// pointer shows its candidate in the emphasis colour. A list left without a
// choice gives back the emphasis the request found (the preview a command
// shows while it waits), as the rows passed over replaced it.
void escolherCandidato(EstadoJanela& estado, const Perfil& realceAntes, int32_t realceAtivoAntes) {
    empilharSelecao(estado.interacao);
    // A line or arc drawn over another one (an outline drawn twice) is the
    // same choice: it is offered once, and a single choice is no question.
    std::vector<Elemento> candidatos;
    for (const Elemento& e : estado.selecao.listaSelecao) {
        // Only elements of one table (two lines, two circles) are merged: a
        // profile's element over its line stays a choice of its own.
        const auto duplica = [&e](const Elemento& c) {
            return !c.nome.empty() && !e.nome.empty() && c.nome.str()[0] == e.nome.str()[0] &&
                   c.nome.str().rfind("PF", 0) != 0 && testarMesmoTraco(c, e, toleranciaDuplicado);
        };
        if (e.tipo == tipoPonto || std::none_of(candidatos.begin(), candidatos.end(), duplica))
            candidatos.push_back(e);
    }
    if (candidatos.size() == 1) {
        estado.selecao.elementosEscolhidos.assign(1, candidatos[0]);
        estado.selecao.listaSelecao = candidatos;
        confirmarSelecao(estado.interacao, estado.selecao);
        return;
    }
    std::vector<std::string> linhas{"ESC"};
    for (const Elemento& e : candidatos) linhas.push_back(e.nome);
    const auto destacar = [&candidatos](int linha) {
        if (linha < 1 || static_cast<size_t>(linha) > candidatos.size()) {
            realceAtivo = 0;
            atualizarTela();
            return;
        }
        const Elemento& c = candidatos[static_cast<size_t>(linha - 1)];
        perfilRealcado = Perfil{};
        perfilRealcado.elementos.assign(1, c);
        perfilRealcado.elementosAtivos = 1;
        realceAtivo = 1;
        atualizarTela();
    };
    const int i = plataforma::escolherDaLista(obterMensagemGeral(legendaListaEscolha), linhas, destacar);
    if (i < 1 || static_cast<size_t>(i) > candidatos.size()) {
        perfilRealcado = realceAntes;
        realceAtivo = realceAtivoAntes;
        atualizarTela();
        estado.interacao.estadoSelecao = -1;
        esquecerEscolha(estado);
        return;
    }
    estado.selecao.elementosEscolhidos.assign(1, candidatos[static_cast<size_t>(i - 1)]);
    estado.selecao.listaSelecao = candidatos;
    confirmarSelecao(estado.interacao, estado.selecao);
}

// A wait that came back without an answer (the program is closing) counts
// as a cancel, so that no request waits for ever.
void terminarEsperaInterrompida(InteracaoCroqui& interacao) {
    if (interacao.estadoSelecao == -1) interacao.estadoSelecao = 2;
}

// The intersection of the pick with a second one; waits for it itself.
void passoIntersecao(JanelaPrincipal& j, EstadoJanela& estado, int32_t mascara) {
    estado.interacao.estadoSelecao = -1;
    const Elemento primeiro = elementoAtual;
    estado.selecao.mascaraTiposSelecao = mascara;
    atualizarTela();
    plataforma::esperarModal("selecao", "the second element of the intersection on the sketch",
                             [&estado] { return estado.interacao.estadoSelecao != -1; });
    terminarEsperaInterrompida(estado.interacao);
    if (estado.interacao.estadoSelecao < 2) {
        const Elemento segundo = elementoAtual;
        Elemento p1, p2;
        const int32_t k = calcularIntersecaoSelecionada(primeiro, segundo, p1, p2);
        if (k == 0) {
            estado.interacao.estadoSelecao = -1;
        } else {
            if (k == 3 && calcularDistanciaEntrePontos(p1, cursorElementos[0]) >
                              calcularDistanciaEntrePontos(p2, cursorElementos[0]))
                p1 = p2;
            estado.selecao.elementosEscolhidos.assign(1, p1);
            confirmarSelecao(estado.interacao, estado.selecao);
            cursorElementos[0] = p1;
            empilharSelecao(estado.interacao);
        }
    }
    if (estado.interacao.estadoSelecao != -1) soltarAposUso(j, "r22");
}

// The snap steps of the pressed buttons on the picked element; false when
// the user cancelled the distance asked for.
bool passosEncaixe(JanelaPrincipal& j, InteracaoCroqui& interacao, std::string& distancia) {
    const Elemento e = elementoAtual;
    const bool elemento = e.tipo == tipoReta || e.tipo == tipoCirculo;
    const Elemento& clique = cursorElementos[1];
    if (elemento && (pressionado(j, "r21") || pressionado(j, "r31") || pressionado(j, "r32"))) {
        Elemento a, b;
        obterPontoDoElemento(1, e, a);
        obterPontoDoElemento(2, e, b);
        const double da = calcularDistanciaEntrePontos(clique, a), db = calcularDistanciaEntrePontos(clique, b);
        std::string texto;
        if (pressionado(j, "r21")) {
            if (!servicosExpressao::calculadora && !plataforma::roteiro::ativo()) {
                // The distance is typed in the calculator, which is not
                // there yet: the pick ends as cancelled and says why.
                plataforma::BarraFerramentas& barra = j.tb(8);
                reportarErro(mensagemNaoHabilitada, barra.dica(barra.indice("r21")), "", "", true);
                return false;
            }
            const double valor = pedirValorCalculadora("", palavraChave(kw::PONTO_D));
            if (valor == valorAusente) return false;
            distancia = formatarValor(valor);
            texto = "(pl," + std::string(db < da ? "-" : "") + e.nome + (e.tipo == tipoReta ? ",m" : ",a") + distancia + ")";
            soltarAposUso(j, "r21");
        }
        if (pressionado(j, "r31")) {
            texto = std::string(db >= da ? "(pi," : "(pe,") + e.nome + ")";
            soltarAposUso(j, "r31");
        }
        if (pressionado(j, "r32")) {
            texto = "(pm," + e.nome + ")";
            soltarAposUso(j, "r32");
        }
        avaliarERegistrar(interacao, texto);
    }
    if (pressionado(j, "r23")) {
        if (e.tipo == tipoCirculo) {
            if (avaliarERegistrar(interacao, "(pc," + e.nome + distancia + ")")) soltarAposUso(j, "r23");
        } else if (pressionado(j, "r24")) {
            interacao.estadoSelecao = 0;
        }
    }
    if (pressionado(j, "r34") && e.tipo == tipoCirculo) {
        // The quadrant point nearest to the cursor; on equal distances the
        // earlier of t0, t2, t1, t3.
        const double r = std::fabs(e.raio);
        struct Quadrante {
            const char* prefixo;
            double x, y;
        };
        const Quadrante quadrantes[] = {{"(t0,", e.x + r, e.y}, {"(t2,", e.x - r, e.y}, {"(t1,", e.x, e.y + r},
                                        {"(t3,", e.x, e.y - r}};
        const Elemento& cursor = cursorElementos[0];
        const Quadrante* melhor = &quadrantes[0];
        double menor = std::hypot(cursor.x - melhor->x, cursor.y - melhor->y);
        for (const Quadrante& q : quadrantes) {
            const double d = std::hypot(cursor.x - q.x, cursor.y - q.y);
            if (d < menor) menor = d, melhor = &q;
        }
        avaliarERegistrar(interacao, melhor->prefixo + e.nome + distancia + ")");
    }
    return true;
}

// A picked profile or set named by its keyword and number (PF3, CONJ2);
// a profile's element keeps its index in the registration mark.
void nomearDono(int32_t mascara, ModoPrevia modo) {
    std::string referencia = referenciaSelecionada;
    if (referencia.size() < 3 || referencia[0] != '(') return;
    std::string maiusculas = referencia;
    for (char& c : maiusculas) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const auto numeroApos = [&maiusculas](const std::string& palavra, int32_t& numero) {
        const size_t p = palavra.empty() ? std::string::npos : maiusculas.find(palavra);
        if (p == std::string::npos) return false;
        numero = static_cast<int32_t>(lerValorDecimal(maiusculas.substr(p + palavra.size())));
        return true;
    };
    int32_t n = 0;
    if ((mascara & 0x10) && numeroApos(palavraChave(kw::ELEM_PF), n)) {
        elementoAtual.marca = static_cast<int32_t>(lerValorDecimal(referencia.substr(2)));
        elementoAtual.nome = palavraChave(kw::ELEM_PF) + std::to_string(n);
        referenciaSelecionada = elementoAtual.nome;
    }
    if ((mascara & 0x20) && numeroApos(palavraChave(kw::ELEM_CONJ), n)) {
        elementoAtual.marca = static_cast<int32_t>(lerValorDecimal(referencia.substr(2)));
        elementoAtual.nome = palavraChave(kw::ELEM_CONJ) + std::to_string(n);
        referenciaSelecionada = elementoAtual.nome;
        const Documento& d = documentoAtual;
        if (modo == ModoPrevia::imediata && n >= 1 && n <= d.maiorNumeroConjunto &&
            static_cast<size_t>(n) < d.tabelaConjuntos.size()) {
            const ConjuntoPontos& c = d.tabelaConjuntos[static_cast<size_t>(n)];
            const size_t total = std::min(static_cast<size_t>(std::max(c.numPontos, 0)), c.pontos.size());
            perfilRealcado.flags = 0;
            perfilRealcado.elementos.assign(c.pontos.begin(), c.pontos.begin() + static_cast<std::ptrdiff_t>(total));
            perfilRealcado.elementos.emplace_back();
            perfilRealcado.elementosAtivos = static_cast<int32_t>(total);
            if (total > 0) perfilRealcado.elementos[0].nome = c.nome;
        }
    }
}

}  // namespace

void lerBotoesCaptura(JanelaPrincipal& j, SelecaoCroqui& selecao) {
    BotoesCaptura& b = selecao.botoesCaptura;
    b.pontoNaLinha = pressionado(j, "r21");
    b.intersecao = pressionado(j, "r22");
    b.centro = pressionado(j, "r23");
    b.xyNotaveis = pressionado(j, "r24");
    b.macro = pressionado(j, "r28");
    b.listar = pressionado(j, "r30");
    b.extremo = pressionado(j, "r31");
    b.medio = pressionado(j, "r32");
    b.quadrante = pressionado(j, "r34");
}

bool procurarNoCursor(JanelaPrincipal& j, SelecaoCroqui& selecao) {
    lerBotoesCaptura(j, selecao);
    if (!procurarElementosNoCursor(selecao)) return false;
    plataforma::processarEventos();
    // The grid shows the find without moving the view.
    mostrarInfoElemento(j.janela.grade(), j.navegado,
                        selecao.elementosSobCursor.empty() ? Elemento{} : selecao.elementosSobCursor[0], false,
                        &j.janela.barraRolagem());
    perfilRealcado = selecao.perfilSobCursor;
    return true;
}

std::string obterNomeDoElementoNoCursor(SelecaoCroqui& selecao, int32_t mascara) {
    const int32_t antes = selecao.mascaraTiposSelecao;
    selecao.mascaraTiposSelecao = mascara;
    if (janelaPrincipalExiste()) lerBotoesCaptura(janelaPrincipal(), selecao);
    const bool achou = procurarElementosNoCursor(selecao);
    selecao.mascaraTiposSelecao = antes;
    return achou && !selecao.elementosSobCursor.empty() ? selecao.elementosSobCursor[0].nome.str() : std::string();
}

void auxiliarButtonClick(JanelaPrincipal& j, EstadoJanela& estado, int botao) {
    plataforma::BarraFerramentas& barra = j.tb(8);
    const std::string chave = barra.chave(botao);
    if (chave.empty()) return;
    if (pressionado(j, "r25") || pressionado(j, "r26")) estado.interacao.estadoSelecao = 0;
    if (!pressionado(j, "r24") && barra.valor(botao) && ehTipoEncaixe(chave))
        for (int i = 1; i <= barra.contar(); ++i)
            if (i != botao && ehTipoEncaixe(barra.chave(i))) barra.definirValor(i, false);
    if (chave == "r99") {
        plataforma::BarraFerramentas& exibicao = j.tb(21);
        if (const int i = exibicao.indice("r13")) exibicao.definirValor(i, barra.valor(botao));
        j.lerBotoesExibicao();
        redesenhar();
    }
    estado.selecao.pontosNotaveis.clear();
    mostrarPontosNotaveis(j, estado.selecao);
}

void desligarPontosNotaveis(JanelaPrincipal& j, SelecaoCroqui& selecao) {
    if (pressionado(j, "r28") || pressionado(j, "r27")) return;
    plataforma::BarraFerramentas& barra = j.tb(8);
    for (int i = 1; i <= barra.contar(); ++i)
        if (ehTipoEncaixe(barra.chave(i))) barra.definirValor(i, false);
    selecao.pontosNotaveis.clear();
    selecao.pontosNotaveisAtivos = 0;
    atualizarTela();
}

bool selecaoDeObjeto(int32_t resultado) {
    const std::string& ref = referenciaSelecionada;
    return resultado > 0 || (resultado == 0 && !ref.empty() && ref[0] != '(');
}

bool selecaoConcluida(const EstadoJanela& estado) {
    if (!janelaPrincipalExiste()) return false;
    return estado.selecao.confirmadaPeloOk ||
           (estado.interacao.estadoSelecao == 1 && referenciaSelecionada.empty());
}

int32_t pedirSelecao(EstadoJanela& estado, int32_t& mascara, ModoPrevia modo) {
    // The user picks among what the window shows: what the line stored so
    // far reaches the tree and the drawing first.
    publicarAlteracoes();
    // One request at a time: a command started from inside the wait does
    // not take the pick state of the request that waits.
    if (!janelaPrincipalExiste() || estado.selecao.selecaoEmCurso) {
        plataforma::emitirBip();
        return -1;
    }
    JanelaPrincipal& j = janelaPrincipal();
    plataforma::BarraFerramentas& auxiliar = j.tb(8);
    anguloForma = deslocamentoFormaX = deslocamentoFormaY = 0;
    // The snap bar takes the group bar's place while the request waits; an
    // immediate pick leaves the bars (and the sketch's size) as they are.
    const bool espera = modo != ModoPrevia::imediata;
    if (espera) {
        j.tb(0).definirVisivel(false);
        auxiliar.definirVisivel(true);
    }
    estado.selecao.mascaraTiposSelecao = mascara;
    estado.selecao.selecaoEmCurso = true;
    plataforma::Botao& listar = j.janela.botaoListar();
    const bool listarHabilitado = listar.habilitado();
    listar.definirHabilitado(false);
    plataforma::Botao& ok = j.janela.botaoOk();
    const std::string legendaOk = ok.legenda();
    const bool okHabilitado = ok.habilitado();
    int32_t resultado = 0;
    std::string distancia;
    if (!espera) {
        apagarTemporarios();
        procurarNoCursor(j, estado.selecao);
        confirmarSelecao(estado.interacao, estado.selecao);
        nomearDono(mascara, modo);
        if (elementoAtual.tipo != 0) resultado = 1;
    } else {
        if (mascara & 0x40) pressionar(j, "r22");
        // A command that repeats stores between its waits: what it stored
        // shows in the tree before the next pick, not when the command ends.
        j.janela.arvore().atualizarSeMudou();
        j.janela.definirTextoStatus(2, textoTipos(mascara));
        mostrarPontosNotaveis(j, estado.selecao);
        j.janela.definirTextoStatus(3, dicaModo(modo));
        if (!(mascara & (0x01 | 0x40 | 0x80))) habilitarPontosNotaveis(j, false);
        cursorElementos[0].inicio = 2;
        cursorElementos[0].tipo = static_cast<int32_t>(modo);
        cursorElementos[0].raio = 0;
        plataforma::definirCursor(plataforma::Cursor::cruz);
        j.janela.superficie().definirHabilitada(true);
        // While the request waits the confirm button takes the object under
        // the cursor; the pick record says afterwards whether it did.
        estado.selecao.confirmadaPeloOk = false;
        ok.definirLegenda("OK");
        esquecerEscolha(estado);
        estado.interacao.estadoSelecao = -1;
        // A program started or opened meanwhile (File > New, Open) ends the
        // wait as a cancel: no pick of the command waiting is made on it.
        const uint64_t programa = programasAbertos();
        const Perfil realceAntes = perfilRealcado;
        const int32_t realceAtivoAntes = realceAtivo;
        while (estado.interacao.estadoSelecao == -1) {
            estado.selecao.mascaraTiposSelecao = mascara;
            referenciaSelecionada.clear();
            // Also when the request waits again (a click ignored, a choice
            // list left), though the click on the sketch disabled it.
            ok.definirHabilitado(true);
            plataforma::esperarModal("selecao", "a pick on the sketch" + textoTipos(mascara), [&estado, programa] {
                return estado.interacao.estadoSelecao != -1 || programasAbertos() != programa;
            });
            if (programasAbertos() != programa) {
                elementoAtual = {};
                referenciaSelecionada.clear();
                resultado = -1;
                liberarBotoesPontosNotaveis(j);
                estado.interacao.estadoSelecao = 0;
                break;
            }
            terminarEsperaInterrompida(estado.interacao);
            if (pressionado(j, "r25") || pressionado(j, "r26")) {
                referenciaSelecionada.clear();
                if (!digitarCoordenadas(pressionado(j, "r25") ? EntradaCoordenadas::cartesianas : EntradaCoordenadas::polares)) {
                    resultado = -1;
                    estado.interacao.estadoSelecao = 0;
                    break;
                }
                if (!referenciaSelecionada.empty()) {
                    resultado = 1;
                    break;
                }
            }
            // A click beside every notable point is ignored while they are shown.
            if (estado.interacao.estadoSelecao == 0 && estado.selecao.pontosNotaveisAtivos != 0 && elementoAtual.tipo == 0 && !pressionado(j, "r28")) {
                estado.interacao.estadoSelecao = -1;
                continue;
            }
            if (estado.interacao.estadoSelecao == 0) {
                // The confirm button says "this one" or "done": it takes the
                // nearest object under the cursor and asks nothing.
                if (pressionado(j, "r30") && !estado.selecao.confirmadaPeloOk) {
                    if (numListaSelecao(estado.selecao) > 1) escolherCandidato(estado, realceAntes, realceAtivoAntes);
                } else {
                    confirmarSelecao(estado.interacao, estado.selecao);
                }
            }
            if (estado.interacao.estadoSelecao < 2 && estado.interacao.estadoSelecao != -1 && elementoAtual.tipo > 1 && pressionado(j, "r22"))
                passoIntersecao(j, estado, mascara);
            if (estado.interacao.estadoSelecao == 2) {
                resultado = -1;
                liberarBotoesPontosNotaveis(j);
                estado.interacao.estadoSelecao = 0;
                mascara = 0;
                break;
            }
            if (estado.interacao.estadoSelecao == -1) continue;
            if (elementoAtual.tipo != 0) resultado = 1;
            if (!pressionado(j, "r28") && (mascara & 0x01) && !passosEncaixe(j, estado.interacao, distancia)) {
                resultado = -1;
                estado.interacao.estadoSelecao = 0;
                break;
            }
        }
    }
    estado.selecao.mascaraTiposSelecao = 0;
    for (int painel = 2; painel <= 4; ++painel) j.janela.definirTextoStatus(painel, "");
    cursorElementos[0].tipo = 0;
    // The preview of the pick goes with it.
    if (espera) apagarTemporarios(0);
    if (espera) {
        auxiliar.definirVisivel(false);
        j.tb(0).definirVisivel(true);
        ok.definirLegenda(legendaOk);
        ok.definirHabilitado(okHabilitado);
    }
    // The list button comes back as the request found it.
    listar.definirHabilitado(listarHabilitado);
    habilitarPontosNotaveis(j, true);
    estado.selecao.selecaoEmCurso = false;
    plataforma::definirCursor(plataforma::Cursor::lapis);
    if (referenciaSelecionada.empty() || referenciaSelecionada[0] != 't') desligarPontosNotaveis(j, estado.selecao);
    if (pressionado(j, "r99")) {
        soltar(j, "r99");
        plataforma::BarraFerramentas& exibicao = j.tb(21);
        if (const int i = exibicao.indice("r13")) exibicao.definirValor(i, false);
        j.lerBotoesExibicao();
        redesenhar();
    }
    return resultado;
}


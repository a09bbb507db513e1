// The document tree's clicks: the emphasis of the object behind a node, its
// data in the information grid, and the pop-up menu of a node's commands
// (its statement shown or edited, hidden, centred, the NC listing at a
// cutting statement, cut statements switched off and on).
#include <utility>
#include <cstdint>
#include <string>
#include <vector>

#include "windows/app/technology/dialogos_tecnologia.h"
#include "windows/app/main/info_elemento.h"
#include "windows/app/main/estado_janela.h"
#include "windows/app/main/janela_principal.h"
#include "windows/app/main/selecao_janela.h"
#include "windows/app/sketch/redefinicao.h"
#include "windows/app/sketch/detalhes_janela.h"
#include "windows/app/main/tabela_comandos.h"
#include "windows/editor/execucao_programa.h"
#include "windows/editor/texto_programa.h"
#include "kernel/geometry/formatacao.h"
#include "statements/geometry/entrada_pontos.h"
#include "language/expressoes.h"
#include "language/linha.h"
#include "language/variaveis.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "vocabulary/palavras_tecnologia.h"
#include "model/documento.h"
#include "statements/output/escritor_iso.h"
#include "platform/widgets/caixas.h"
#include "kernel/profiles/perfis.h"
#include "texts/erros.h"
#include "texts/listas.h"
#include "texts/texto.h"
#include "drawing/desenho_cotas.h"
#include "drawing/detalhes_cursor.h"
#include "windows/view/ferramentas_vista.h"
#include "drawing/percursos_vista.h"
#include "drawing/redesenho.h"
#include "windows/view/selecao.h"
#include "texts/codigo_mensagem.h"

namespace {

// The number after the dimension keyword in a dimension node's key; 0 when
// the key holds none.
int32_t numeroDaCota(const std::string& chave) {
    const std::string& palavra = palavraChave(kw::COTA_DIM);
    const double n = lerNumeroInicial(chave.size() > palavra.size() ? chave.substr(palavra.size()) : "");
    return n >= 1 && n < 1e9 ? static_cast<int32_t>(n) : 0;
}

constexpr CodigoMensagem mensagemCorte{351};  // "Cut."

// The commands of the pop-up menu, by their row numbers.
enum ComandoArvore : int32_t {
    nenhum = 0,
    listar = 1,
    editar = 2,
    definicao = 3,
    esconder = 4,
    centrar = 5,
    listarDIN = 11,
    desAtivar = 12,
};

// The program line a node's link names, or null when it names no line of
// the program.
const RegistroLinha* linhaDoVinculo(const plataforma::VinculoNo& vinculo, int32_t* numero = nullptr) {
    using plataforma::TipoNo;
    if (vinculo.tipo != TipoNo::linhaGeometria && vinculo.tipo != TipoNo::linhaTecnologia) return nullptr;
    const int64_t n = vinculo.linha;
    const Programa& programa = documentoAtual.programa;
    if (!(n >= 1 && n <= programa.ultimaLinha && n < static_cast<int64_t>(programa.linhas.size()))) return nullptr;
    if (numero) *numero = static_cast<int32_t>(n);
    return &programa.linhas[static_cast<size_t>(n)];
}

void esvaziarRealce() {
    perfilRealcado.elementosAtivos = 0;
    perfilRealcado.flags = 0;
    realceAtivo = 0;
}

// Shows what the emphasis record holds (nothing once it is empty).
void mostrarRealce() {
    perfilRealcado.elementos.resize(static_cast<size_t>(std::max(perfilRealcado.elementosAtivos, 1)));
    realceAtivo = perfilRealcado.elementosAtivos != 0 ? 1 : 0;
    atualizarTela();
}

// A set's points, each followed by its full circle when the set has a radius.
void acrescentarConjunto(Perfil& destino, const ConjuntoPontos& c) {
    const int32_t n = std::min<int32_t>(c.numPontos, static_cast<int32_t>(c.pontos.size()));
    for (int32_t i = 0; i < n; ++i) destino.elementos.push_back(c.pontos[static_cast<size_t>(i)]);
    if (c.raioFuro != 0) {
        for (int32_t i = 0; i < n; ++i) {
            Elemento circulo = c.pontos[static_cast<size_t>(i)];
            circulo.tipo = tipoCirculo;
            circulo.raio = c.raioFuro;
            circulo.inicio = 0;
            circulo.fim = doisPiSistema;
            destino.elementos.push_back(circulo);
        }
    }
}

// The element of a point, line or circle table, or null when the number is
// not an element of it.
const Elemento* elementoDaTabela(const TabelaElementos& tabela, double n) {
    if (!(n >= 1 && n < static_cast<double>(tabela.size()))) return nullptr;
    const Elemento& e = tabela[static_cast<size_t>(n)];
    return e.numero != 0 && e.tipo != tipoVazio ? &e : nullptr;
}

// The search text of the NC listing for the cutting statement of line
// `numero`: the tool word's name, else "Cut." and the statement's number.
std::string textoProcuraListagem(const RegistroLinha& linha) {
    LinhaPrograma copia;
    copia.texto = linha.texto.vista();
    // A switched-off line is read as the statement it would be.
    if (!copia.texto.empty() && copia.texto[0] == '/') copia.texto = copia.texto.substr(1);
    analisarLinha(copia, false);
    const Token& primeiro = copia.token(1);
    if (primeiro.nome == obterPalavraTecnologia(kwt::FERR)) return "TOOLNAME";
    std::string texto = obterMensagemCorte(mensagemCorte);
    if (primeiro.valor < valorAusente) texto += " " + formatarNumero(primeiro.valor, "...9..");
    return texto;
}

bool comecaCom(const std::string& texto, const std::string& inicio) {
    return !inicio.empty() && texto.compare(0, inicio.size(), inicio) == 0;
}


}  // namespace

void JanelaPrincipal::tratarDuploCliqueArvore() { ok1Click(); }

void JanelaPrincipal::ok1Click() {
    plataforma::Botao& ok = janela.botaoOk();
    // Captioned "DEL" the button stands for a deletion the user has not
    // asked for: it does nothing.
    if (ok.legenda() == "DEL") return;
    esconderBarraAtual();
    estadoProprio.selecao.confirmadaPeloOk = false;
    if (estadoProprio.selecao.selecaoEmCurso) {
        // A pick waits: the object under the cursor ends it, and the flag
        // tells a selection list that the user confirmed that object alone.
        procurarNoCursor(*this, estadoProprio.selecao);
        confirmarSelecao(estadoProprio.interacao, estadoProprio.selecao);
        estadoProprio.selecao.confirmadaPeloOk = true;
        return;
    }
    // A detail view under the cursor is edited where it was found: its
    // inset or the zone it shows.
    if (const int32_t detalhe = detalheNoCursor(); detalhe != 0) {
        editarDetalhe(estadoProprio, detalhe);
        atualizarAposComando();
        return;
    }
    // A variable is edited in the variables window, with every other
    // variable beside it.
    if (editarVariavelSelecionada(estadoProprio)) return;
    plataforma::Arvore& arvore = estadoProprio.TreeView1;
    const int no = arvore.selecionado();
    // Geometry and the kind nodes are redefined through the dialog of their
    // line, a cutting statement through its own dialog; a switched-off
    // statement is switched on before it is edited.
    const plataforma::VinculoNo vinculo = arvore.vinculo(no);
    if (vinculo.tipo == plataforma::TipoNo::nenhum || vinculo.tipo == plataforma::TipoNo::linhaGeometria) {
        redefinirNoSelecionado(estadoProprio, 0);
        return;
    }
    if (vinculo.tipo == plataforma::TipoNo::linhaTecnologia && !comecaCom(arvore.texto(no), "/")) {
        confirmarDialogoTecnologia(estadoProprio, vinculo.linha);
        redesenharEsboco();
        atualizarAposComando();
    }
    // Any other node (a switched-off statement among them) has no edit: the
    // open bar is closed and nothing else happens.
}

void JanelaPrincipal::treeNodeClick(int no) {
    plataforma::Arvore& arvore = estadoProprio.TreeView1;
    const std::string chave = arvore.chave(no);
    plataforma::BarraRolagem& navegador = janela.barraRolagem();
    navegador.definirHabilitada(false);
    if (chave == "geo" || chave == "tec") return;
    evidenciarNodo(no);
    const std::string grupo = arvore.chave(arvore.pai(no));
    plataforma::Grade& grade = janela.grade();
    if (grupo == "p" || grupo == "l" || grupo == "c" || grupo == "layer" || grupo == "v" || grupo == "d")
        navegador.definirVisivel(false);
    if (grupo == "p" || grupo == "l" || grupo == "c") {
        if (perfilRealcado.elementosAtivos > 0) {
            const int i = tb(20).indice("r13");
            mostrarInfoElemento(grade, navegado, perfilRealcado.elementos[0], i != 0 && tb(20).valor(i));
        } else {
            grade.limpar();
        }
    } else if (grupo == "pf" || grupo == "cnj") {
        // The grid names the object browsed; the browser walks its elements
        // or points. A pick on the sketch that already named one element
        // keeps what the pick showed.
        navegador.definirHabilitada(true);
        navegador.definirVisivel(true);
        if (!(ultimoCliqueNoCroqui && referenciaSelecionada.find("(e") != std::string::npos)) {
            // A set's range is its points (the emphasis also holds their
            // hole circles).
            int32_t maximo = perfilRealcado.elementosAtivos - 1;
            if (grupo == "cnj") {
                const std::string& palavra = palavraChave(kw::ELEM_CONJ);
                const double n = lerNumeroInicial(chave.size() > palavra.size() ? chave.substr(palavra.size()) : "");
                const auto& conjuntos = documentoAtual.tabelaConjuntos;
                maximo = -1;
                if (n >= 1 && n < static_cast<double>(conjuntos.size())) {
                    const ConjuntoPontos& c = conjuntos[static_cast<size_t>(n)];
                    maximo = std::min<int32_t>(c.numPontos, static_cast<int32_t>(c.pontos.size())) - 1;
                }
            }
            mostrarNoNavegador(chave, maximo);
        }
    } else if (grupo == "v") {
        grade.limpar();
        const double n = lerNumeroInicial(chave.substr(1));
        const auto& variaveis = documentoAtual.tabelaVariaveis;
        if (n >= 1 && n < static_cast<double>(variaveis.size())) {
            const Variavel& v = variaveis[static_cast<size_t>(n)];
            grade.definirTexto(1, 0, v.textoArvore);
            // The value shown is the one the index between the display
            // text's brackets names, else the first.
            double indice = 1;
            const size_t abre = v.textoArvore.find('[');
            const size_t fecha = abre == std::string::npos ? std::string::npos : v.textoArvore.find(']', abre);
            if (fecha != std::string::npos) {
                std::string expressao = "(" + v.textoArvore.substr(abre + 1, fecha - abre - 1) + ")";
                if (avaliarExpressao(expressao, false) == 0) indice = lerValorDecimal(expressao);
            }
            if (indice >= 1 && indice < static_cast<double>(v.valores.size())) {
                const std::string guardado = v.valores[static_cast<size_t>(indice)];
                grade.definirTexto(1, 1, guardado);
                std::string valor = guardado;
                if (avaliarExpressao(valor, false) == 0 && valor != guardado) grade.definirTexto(2, 1, valor);
            }
        }
    } else if (grupo == "d") {
        mostrarInfoCota(grade, numeroDaCota(chave));
    } else if (grupo == "layer") {
        grade.limpar();
    } else if (comecaCom(chave, "t")) {
        // A cutting line's node: its tool's path, with the path's length.
        grade.limpar();
        grade.definirTexto(0, 0, arvore.texto(no));
        const double perimetro = localizarPerfilZero(arvore.texto(no));
        if (perimetro >= 0) grade.definirTexto(1, 1, formatarNumero(perimetro, "...0.."));
    } else {
        grade.limpar();
        janela.definirTextoStatus(1, "");
        esvaziarRealce();
        atualizarTela();
    }
    // A node of a kind the waiting pick accepts is the pick.
    if (estadoProprio.selecao.selecaoEmCurso && estadoProprio.interacao.estadoSelecao == -1 && estadoProprio.selecao.mascaraTiposSelecao == 0) {
        // A wait for a node of the tree itself: any node answers it.
        estadoProprio.interacao.estadoSelecao = 1;
    } else if (estadoProprio.selecao.selecaoEmCurso && estadoProprio.interacao.estadoSelecao == -1) {
        const int32_t bit = grupo == "p" ? 1 : grupo == "l" ? 2 : grupo == "c" ? 4 : grupo == "pf" ? 16 : grupo == "cnj" ? 32 : 0;
        if ((estadoProprio.selecao.mascaraTiposSelecao & bit) != 0 && perfilRealcado.elementosAtivos > 0 && !perfilRealcado.elementos.empty()) {
            elementoAtual = perfilRealcado.elementos[0];
            if (bit >= 16) elementoAtual.nome = chave;
            referenciaSelecionada = elementoAtual.nome;
            estadoProprio.interacao.estadoSelecao = 1;
        }
        atualizarTela();
    }
    gradeDoNo = conteudoGrade(grade);
}

void JanelaPrincipal::evidenciarNodo(int no) {
    plataforma::Arvore& arvore = estadoProprio.TreeView1;
    const std::string chave = arvore.chave(no);
    if (const RegistroLinha* linha = linhaDoVinculo(arvore.vinculo(no))) {
        janela.definirTextoStatus(1, linha->texto);
        textoDoStatus = linha->texto;
    }
    chaveNoMostrado = chave;
    janela.botaoOk().definirLegenda("EDIT");
    janela.botaoOk().definirHabilitado(true);
    janela.botaoListar().definirLegenda("LIST");
    janela.botaoListar().definirHabilitado(true);

    esvaziarRealce();
    perfilRealcado.elementos.clear();
    const std::string grupo = arvore.chave(arvore.pai(no));
    const Documento& doc = documentoAtual;
    if (grupo == "p" || grupo == "l" || grupo == "c") {
        const auto& tabela = grupo == "p" ? doc.tabelaPontos : grupo == "l" ? doc.tabelaLinhas : doc.tabelaCirculos;
        if (const Elemento* e = elementoDaTabela(tabela, lerNumeroInicial(chave.substr(1)))) {
            perfilRealcado.elementos.push_back(*e);
            perfilRealcado.elementosAtivos = 1;
        }
        mostrarRealce();
    } else if (grupo == "pf") {
        const double n = lerNumeroInicial(chave.substr(2));
        if (n >= 1 && n < static_cast<double>(doc.tabelaPerfis.size())) {
            perfilRealcado = doc.tabelaPerfis[static_cast<size_t>(n)];
            perfilRealcado.chave = chave;
        }
        mostrarRealce();
    } else if (grupo == "cnj") {
        const std::string& palavra = palavraChave(kw::ELEM_CONJ);
        const double n = lerNumeroInicial(chave.size() > palavra.size() ? chave.substr(palavra.size()) : "");
        if (n >= 1 && n < static_cast<double>(doc.tabelaConjuntos.size())) {
            acrescentarConjunto(perfilRealcado, doc.tabelaConjuntos[static_cast<size_t>(n)]);
            perfilRealcado.elementosAtivos = static_cast<int32_t>(perfilRealcado.elementos.size());
            perfilRealcado.chave = chave;
        }
        mostrarRealce();
    } else if (grupo == "layer") {
        janela.botaoOk().definirHabilitado(false);
        const double n = lerNumeroInicial(chave.substr(5));
        if (n >= 0 && n < 31 && ((doc.layersSelecionaveis >> static_cast<int>(n)) & 1)) {
            const int32_t layer = static_cast<int32_t>(n);
            for (const auto* tabela : {&doc.tabelaPontos, &doc.tabelaLinhas, &doc.tabelaCirculos})
                for (size_t i = 1; i < tabela->size(); ++i) {
                    const Elemento& e = (*tabela)[i];
                    if (e.numero != 0 && e.tipo != tipoVazio && e.layer == layer) perfilRealcado.elementos.push_back(e);
                }
            for (const auto [i, p] : std::as_const(doc.tabelaPerfis).faixa(1, static_cast<int64_t>(doc.tabelaPerfis.size()))) {
                if (p.elementosAtivos > 0 && p.layer == layer) {
                    perfilRealcado.elementosAtivos = static_cast<int32_t>(perfilRealcado.elementos.size());
                    juntarElementosPerfis(perfilRealcado, p);
                    perfilRealcado.elementos.resize(static_cast<size_t>(perfilRealcado.elementosAtivos));
                }
            }
            for (size_t i = 1; i < doc.tabelaConjuntos.size(); ++i) {
                const ConjuntoPontos& c = doc.tabelaConjuntos[i];
                if (c.numPontos > 0 && c.layer == layer) acrescentarConjunto(perfilRealcado, c);
            }
            perfilRealcado.elementosAtivos = static_cast<int32_t>(perfilRealcado.elementos.size());
        }
        mostrarRealce();
    } else if (grupo == "d") {
        evidenciarCota(numeroDaCota(chave));
    } else if (comecaCom(chave, "t")) {
        // A line without a path of its own leaves the sketch unmarked.
        if (!selecionarPerfilNome(chave)) mostrarRealce();
    } else {
        janela.botaoOk().definirHabilitado(false);
        janela.botaoListar().definirHabilitado(false);
        mostrarRealce();
    }
}

void JanelaPrincipal::treeNodeRightClick(int no) {
    // A right press on the tree cancels a waiting pick, and nothing more.
    if (estadoProprio.selecao.selecaoEmCurso) {
        estadoProprio.interacao.estadoSelecao = 2;
        return;
    }
    // The node under the pointer is the selected one: its object is
    // emphasised as by a left click, so that the commands act on what the
    // sketch marks.
    plataforma::Arvore& arvore = estadoProprio.TreeView1;
    treeNodeClick(no);
    if (arvore.chave(no) == "tec") arvore.definirVinculo(no, {plataforma::TipoNo::ramoTecnologia, 0});
    executarMenuAvulso(arvore.vinculo(arvore.selecionado()), 2);
    janela.arvore().atualizar();
}

void JanelaPrincipal::executarMenuAvulso(const plataforma::VinculoNo& vinculo, int32_t origem) {
    using plataforma::TipoNo;
    (void)origem;
    if (vinculo.tipo == TipoNo::nenhum) return;
    plataforma::Arvore& arvore = estadoProprio.TreeView1;
    const int no = arvore.selecionado();
    const bool tecnologia = vinculo.tipo == TipoNo::linhaTecnologia || vinculo.tipo == TipoNo::ramoTecnologia;
    int32_t escolha = nenhum;
    if (tecnologia) {
        if (vinculo.tipo != TipoNo::ramoTecnologia) {
            const bool corte = comecaCom(arvore.texto(no), obterPalavraTecnologia(kwt::CORTE));
            escolha = mostrarMenuParametro(!corte                               ? "ARVORE2"
                                           : arvore.imagem(no) == "barrado" ? "ARVORE22"
                                                                              : "ARVORE21");
        }
    } else {
        escolha = mostrarMenuParametro("ARVORE1");
    }

    switch (escolha) {
        case nenhum: janela.definirHabilitada(true); break;
        case listar: listarClick(); break;
        case editar: ok1Click(); break;
        case definicao: mostrarLinha(); break;
        case esconder: {
            // The node's own check goes off, as a click on its check box
            // would do it, so that a profile, set or layer hides whole.
            if (no < 0 || tecnologia) break;
            esvaziarRealce();
            if (arvore.marcado(no)) janela.arvore().clicarMarca(no);
            else redesenharEsboco();
            break;
        }
        case centrar:
            if (vinculo.tipo == TipoNo::linhaGeometria && centrarVistaPorNome(arvore.chave(no))) redesenharEsboco();
            break;
        case listarDIN: {
            const RegistroLinha* linha = linhaDoVinculo(vinculo);
            if (!linha) break;
            pedirListagemISO(textoProcuraListagem(*linha));
            break;
        }
        case desAtivar:
            if (desAtivarNodoSelecionado(no, "")) {
                executarPrograma(-1, true);
                redesenharEsboco();
                atualizarAposComando();
            }
            break;
        default: break;
    }
}

bool JanelaPrincipal::desAtivarNodoSelecionado(int no, const std::string& modoDado) {
    plataforma::Arvore& arvore = estadoProprio.TreeView1;
    if (!comecaCom(arvore.texto(no), obterPalavraTecnologia(kwt::CORTE))) return false;
    std::string modo = modoDado;
    if (modo.empty()) {
        const RegistroLinha* linha = linhaDoVinculo(arvore.vinculo(no));
        if (!linha) return false;
        modo = comecaCom(linha->texto, "/") ? "+" : "-";
    }
    bool mudou = false;
    const std::vector<int> filhos = arvore.filhos(no);
    if (!filhos.empty()) {
        for (int filho : filhos) mudou = desAtivarNodo(filho, modo) || mudou;
    } else if (arvore.pai(no) >= 0 && modo == "+") {
        // A cut switched on switches its tool statement on with it.
        mudou = desAtivarNodo(arvore.pai(no), modo);
    }
    return desAtivarNodo(no, modo) || mudou;
}

bool JanelaPrincipal::desAtivarNodo(int no, const std::string& modo) {
    plataforma::Arvore& arvore = estadoProprio.TreeView1;
    int32_t numero = 0;
    const RegistroLinha* linha = linhaDoVinculo(arvore.vinculo(no), &numero);
    if (!linha) return false;
    std::string texto = linha->texto;
    std::string textoNo = arvore.texto(no);
    if (modo == "-" && !comecaCom(texto, "/")) {
        texto = "/" + texto;
        textoNo = "/" + textoNo;
    } else if (modo == "+" && comecaCom(texto, "/")) {
        texto.erase(0, 1);
        if (comecaCom(textoNo, "/")) textoNo.erase(0, 1);
    } else {
        return false;
    }
    substituirLinhaNoEditor(numero, texto, true);
    // A program that may not be written keeps its line (and said so).
    if (ultimoErro.numeroErro != 0) return false;
    arvore.definirTexto(no, textoNo);
    return true;
}

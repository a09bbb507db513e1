// The main window's File menu and exit, its recent programs, and the
// drawing-exchange menu (imports and exports of drawings).
#include "windows/app/main/anuncio_comando.h"
#include "windows/app/main/janela_principal.h"

#include <cctype>
#include <string>

#include "language/interpretador.h"
#include "language/sistema.h"
#include "model/documento.h"
#include "platform/arquivos.h"
#include "platform/encerramento.h"
#include "platform/widgets/caixas.h"
#include "platform/widgets/inicio_programa.h"
#include "statements/exchange/conversao_dwg.h"
#include "statements/exchange/exportacao.h"
#include "statements/settings/tabela_maquinas.h"
#include "texts/marcas_mensagem.h"
#include "texts/erros.h"
#include "texts/listas.h"
#include "texts/mensagens_editor.h"
#include "texts/texto.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "windows/app/dialogs/dialogo_configuracao.h"
#include "windows/app/dialogs/dialogo_parametros.h"
#include "windows/app/main/tabela_comandos.h"
#include "statements/display/camadas_arvore.h"
#include "drawing/exibicao.h"
#include "statements/exchange/instrucao_dxf.h"
#include "drawing/transformacoes.h"
#include "drawing/zoom.h"
#include "statements/exchange/leitor_dxf.h"
#include "kernel/profiles/perfis.h"
#include "drawing/redesenho.h"
#include "statements/language/camadas.h"
#include "kernel/geometry/elementos.h"
#include "platform/widgets/cursor.h"
#include "texts/ini_sistema.h"
#include "windows/app/banks/nesting_externo_janela.h"
#include "windows/app/main/ambiente.h"
#include "windows/app/main/arquivos_recentes.h"
#include "windows/app/main/selecao_lista.h"
#include "windows/app/main/estado_janela.h"
#include "windows/app/printing/imagem_exportada.h"
#include "windows/app/technology/aba_tecnologia.h"
#include "windows/app/technology/dialogos_tecnologia.h"
#include "windows/editor/arquivos_sistema.h"
#include "windows/editor/editor_programa.h"
#include "windows/editor/execucao_programa.h"
#include "windows/editor/texto_programa.h"
#include "texts/codigo_mensagem.h"

namespace {

constexpr CodigoMensagem mensagemNaoHabilitada{37};
constexpr CodigoMensagem mensagemArquivoInexistente{744};
constexpr CodigoMensagem mensagemDXFGravado{3840}, mensagemCADINGravado{3846};

}  // namespace

namespace {

// One of the exchange menu's parameter tables, on answers the command owns.
bool pedirTabelaTroca(EstadoJanela& estado, const std::string& tabela, std::vector<std::string>& respostas) {
    std::string chave = tabela, mascara;
    return mostrarDialogoParametros(estado, chave, respostas, 0, mascara);
}

bool marcada(const std::vector<std::string>& r, size_t k) { return k < r.size() && !aparar(r[k]).empty(); }

// The export's file, asked in the drawings' folder under the export's own
// name; the import's remembered drawing stays as it was. False when cancelled.
bool escolherArquivoExportacao(const std::string& nomePadrao, std::string& arquivo) {
    ArquivosSessao& arquivos = arquivosSessao();
    const std::string lembrado = arquivos.nomeDXF;
    arquivos.nomeDXF = plataforma::juntarCaminho(pastaDesenhos(), nomePadrao);
    arquivos.showSave("3");
    arquivos.nomeDXF = lembrado;
    if (!arquivos.aceito || arquivos.nomeDoFile.empty()) return false;
    arquivo = arquivos.nomeDoFile;
    return true;
}

// While a drawing is read the pointer is busy and the status bar names the file.
class LeituraEmCurso {
public:
    LeituraEmCurso(JanelaPrincipal& janela, const std::string& arquivo) : janela_(janela) {
        anterior_ = janela_.janela.textoStatus(1);
        janela_.janela.definirTextoStatus(1, arquivo);
        cursor_ = plataforma::cursorAtual();
        plataforma::definirCursor(plataforma::Cursor::ocupado);
    }
    ~LeituraEmCurso() {
        plataforma::definirCursor(cursor_);
        janela_.janela.definirTextoStatus(1, anterior_);
    }
    LeituraEmCurso(const LeituraEmCurso&) = delete;
    LeituraEmCurso& operator=(const LeituraEmCurso&) = delete;

private:
    JanelaPrincipal& janela_;
    std::string anterior_;
    plataforma::Cursor cursor_;
};

// Reads a drawing for an expanding import onto the first free layer, made
// used, visible and current; gives the layer, the one current before, and
// what the reader answered.
struct DesenhoEmCamada {
    int32_t anterior, camada, bit;
    CodigoMensagem lido;
};
DesenhoEmCamada lerDesenhoEmCamadaPropria(const std::string& arquivo, bool semAnotacoes) {
    DesenhoEmCamada r{};
    r.anterior = documentoAtual.numeroLayerAtual;
    r.camada = obterPrimeiroLayerLivre();
    r.bit = 1 << r.camada;
    documentoAtual.layersUsados |= r.bit;
    documentoAtual.layersVisiveis |= r.bit;
    atualizarCamadasNaArvore(r.camada);
    r.lido = lerArquivoDXF(arquivo, true, semAnotacoes, true);
    return r;
}

// The expanding import of every object of a drawing: read onto a layer of
// its own, written into the program as its own statements, the layer emptied
// again and the program run, so that only the written lines remain.
void expandirDesenho(const std::string& arquivo, bool semAnotacoes) {
    const auto [anterior, camada, bit, lido] = lerDesenhoEmCamadaPropria(arquivo, semAnotacoes);
    documentoAtual.layersSelecionaveis &= ~bit;
    atualizarCamadasNaArvore(anterior);
    if (lido == 0) {
        int16_t tudo = 1;
        copiarGeometriaDXF(tudo);
    }
    apagarElementosDaLinha(marcaManterNumero);
    executarLinha(palavraChave(kw::DEL) + "," + palavraChave(kw::ELEM_PAG) + std::to_string(camada), ModoLinha::executar);
    documentoAtual.layersSelecionaveis = -1;
    tratarFimDeExecucao(true);
}

// The expanding import of the objects the user picks: the drawing is read
// onto a layer of its own, its objects made ordinary so that they can be
// picked, and only the picked ones written into the program.
void expandirSelecao(const std::string& arquivo, bool semAnotacoes) {
    const auto [anterior, camada, bit, lido] = lerDesenhoEmCamadaPropria(arquivo, semAnotacoes);
    if (lido == 0) promoverElementosTemporarios(true);
    documentoAtual.layersSelecionaveis &= ~bit;
    atualizarCamadasNaArvore(anterior);
    redesenhar();
    if (lido == 0) {
        tratarFimDeExecucao(true);
        int16_t tudo = 0;
        copiarGeometriaDXF(tudo);
    }
    apagarElementosDaLinha(marcaManterNumero);
    documentoAtual.layersSelecionaveis = -1;
}

// The chains of the element statements the import stored after line
// `linhasAntes`, written as comment lines naming their elements.
void agruparImportados(int32_t linhasAntes) {
    std::vector<ElementoAgrupado> lista;
    const Programa& programa = documentoAtual.programa;
    for (int32_t i = linhasAntes + 1; i <= programa.ultimaLinha; ++i) {
        const std::string& texto = programa.linhas[static_cast<size_t>(i)].texto;
        const std::string nome = maiusculas(aparar(texto.substr(0, texto.find(','))));
        for (int32_t tipo : {tipoReta, tipoCirculo}) {
            const std::string& palavra = palavraChave(kw::naLinhaDe(kw::ELEM_P, tipo));
            if (nome.size() <= palavra.size() || nome.compare(0, palavra.size(), palavra) != 0) continue;
            const std::string numero = nome.substr(palavra.size());
            if (numero.find_first_not_of("0123456789") != std::string::npos || numero.size() > 7) continue;
            const Elemento e = obterElementoPLC(tipo, std::stoi(numero), false);
            if (e.tipo != 0) lista.push_back({e, aparar(texto)});
        }
    }
    agruparElementosEmPerfis(obterPrimeiroIndiceLivre(tipoPerfil), lista, "pfDXF", true);
}

}  // namespace

// The external-geometry menu's import item (key "r0"): the file, then the
// options of the "DXF4" table; a DXF statement read at every run, or the
// drawing expanded into program lines (all of it or what the user selects).
// Any other key does nothing: there is nothing to restore here, the file
// dialog's folder and program name staying as they were.
void JanelaPrincipal::importarDXF(const std::string& chave) {
    if (chave != "r0") return;
    ArquivosSessao& arquivos = arquivosSessao();
    arquivos.ShowOpen("3");
    if (!arquivos.aceito || arquivos.nomeDoFile.empty()) return;
    arquivos.nomeDXF = arquivos.nomeDoFile;
    std::vector<std::string> r(6);
    r[1] = "\"" + arquivos.nomeDoFile + "\"";
    if (!pedirTabelaTroca(estadoProprio, "DXF4", r)) return;
    std::string nome = aparar(r[1]);
    if (nome.size() >= 2 && nome.front() == '"' && nome.back() == '"') nome = nome.substr(1, nome.size() - 2);
    if (maiusculas(nome).find(".DWG") != std::string::npos) {
        // The converter reports its own failure; its answer comes quoted.
        // While the converter works, the status bar says that Esc ends it.
        const auto avisar = [this](bool esperando) {
            janela.definirTextoStatus(4, esperando ? obterMensagemGeral(151) : std::string());
        };
        if (!converterDWG(nome, limiteConversaoDWGms, avisar)) return;
    } else {
        nome = "\"" + nome + "\"";
    }
    const LeituraEmCurso leitura(*this, nome);
    if (marcada(r, 2) || marcada(r, 3)) {
        // The layers other than the import's show in the inactive colour
        // (and stay out of the picks) from here on, as the settings' switch.
        opcoesCores.layersInativos = true;
        const int32_t linhasAntes = documentoAtual.programa.ultimaLinha;
        if (marcada(r, 2)) expandirDesenho(nome.substr(1, nome.size() - 2), marcada(r, 4));
        else expandirSelecao(nome.substr(1, nome.size() - 2), marcada(r, 4));
        // "Generate profile": the chains of the written elements, named.
        if (marcada(r, 5)) agruparImportados(linhasAntes);
        // The run gives back the view it found; the drawing is fitted
        // after it, so that the fresh import is what the sketch shows.
        executarPrograma(0, false);
        executarLinha(palavraChave(kw::VOT), ModoLinha::executar);
        return;
    }
    // Read at every run: without dimensions and texts unless asked for,
    // with profiles when asked for.
    std::string linha = palavraChave(kw::DXF) + ", " + nome;
    if (!marcada(r, 4)) linha += ", " + palavraChave(kw::NCT);
    if (marcada(r, 5)) linha += ", " + palavraChave(kw::GPF);
    executarLinha(linha, ModoLinha::gravar);
    executarLinha(palavraChave(kw::VOT), ModoLinha::executar);
    return;
}

// The drawing-exchange menu's items: each asks for its file, then for its
// options in its parameter table. A cancelled dialog ends the command
// without a word.
bool JanelaPrincipal::trocarDesenho(int32_t numero) {
    ArquivosSessao& arquivos = arquivosSessao();
    if (numero == 6) {
        arquivos.ShowOpen("5");
        if (!arquivos.aceito || arquivos.nomeDoFile.empty()) return true;
        const std::string nome = arquivos.nomeDoFile;
        arquivos.nomeISO = nome;
        std::vector<std::string> r(3);
        r[1] = "\"" + nome + "\"";
        if (!pedirTabelaTroca(estadoProprio, "ISOPF", r)) return true;
        // The statement names the file the open dialog chose.
        std::string linha = palavraChave(kw::ISOPF) + " \"" + nome + "\"";
        if (marcada(r, 2)) linha += ",Incre-1";
        const LeituraEmCurso leitura(*this, nome);
        executarLinha(linha, ModoLinha::gravar);
        executarLinha(palavraChave(kw::VOT), ModoLinha::executar);
        return true;
    }
    if (numero == 1) {
        importarDXF("r0");
        return true;
    }
    if (numero == 2) {
        // The DXF export: the file, then what goes into it (by default every
        // visible profile of the current layer and every visible line and
        // circle). No to the overwrite question asks for another name.
        std::vector<std::string> r(5);
        r[2] = r[4] = "#";
        std::string arquivo;
        if (!escolherArquivoExportacao("OUTPUT.DXF", arquivo)) return true;
        if (!pedirTabelaTroca(estadoProprio, "DXFOUT", r)) return true;
        PedidoExportacaoDXF pedido;
        pedido.perfis = aparar(r[1]);
        pedido.todosPerfis = marcada(r, 2);
        pedido.elementos = aparar(r[3]);
        pedido.todosElementos = marcada(r, 4);
        const std::string texto = textoExportacaoDXF(pedido);
        CodigoMensagem resultado = 0;
        while ((resultado = gravarExportacao(arquivo, texto)) == 7)
            if (!escolherArquivoExportacao("OUTPUT.DXF", arquivo)) return true;
        // What was written, and where: the export has no window of its own.
        if (resultado == 0) {
            const ContagemDXF c = contarEntidadesDXF(texto);
            anunciarNoStatus(preencherMarcas(obterMensagemGeral(mensagemDXFGravado),
                                                         {arquivoDaExportacao(arquivo), std::to_string(c.linhas),
                                                          std::to_string(c.arcos), std::to_string(c.circulos)}));
        }
        return true;
    }
    if (numero == 5) {
        // Automatic nesting by the external nesting program.
        encaixarComProgramaNesting(estadoProprio);
        return true;
    }
    return false;
}

// The drawing-program export (CADIN): `modo` 1 every visible profile of the
// current layer, 2 the profiles picked on the sketch (a cancel with nothing
// picked ends the command, OK with nothing picked says so and waits).
// Without a visible profile on the current layer it says so first.
void JanelaPrincipal::exportarDesenhoCADIN(bool escolhidos) {
    if (!existePerfilExportavel()) {
        exportarCADIN("", "T");  // says "Profile not existent."
        return;
    }
    std::string objetos = "T";
    if (escolhidos) {
        std::string lista;
        capturarListaParaAgir(estadoProprio, 16, lista, ModoPrevia::nenhuma, mensagemNadaNaLista);
        if (aparar(lista).empty()) return;
        objetos = lista;
    }
    for (;;) {
        std::string arquivo;
        if (!escolherArquivoExportacao("OUTPUT.TXT", arquivo)) return;
        int64_t registros = 0;
        const CodigoMensagem resultado = exportarCADIN(arquivo, objetos, &registros);
        if (resultado == 0)
            anunciarNoStatus(preencherMarcas(obterMensagemGeral(mensagemCADINGravado),
                                             {arquivoDaExportacao(arquivo), std::to_string(registros)}));
        if (resultado != 7) return;
    }
}

// ---------------------------------------------------------------- File menu and exit

void JanelaPrincipal::atualizarTitulo() { janela.definirTitulo(std::string(tituloSistema) + " - " + arquivosSessao().nomePROG); }

namespace {

// The question before New. Only an untitled program with lines asks (a
// program the user named is saved already): Yes saves it under a name the
// user chooses, No discards it (`descartar`); false when cancelled, and
// false too when Yes did not save it (the name dialog cancelled, or the
// file could not be written, which the save has said with its path): the
// program stays open as it was rather than be cleared unsaved.
constexpr CodigoMensagem mensagemNaoApaga{3700};

bool confirmarProgramaSemNome(const std::string& nome, bool& descartar) {
    descartar = false;
    if (!ehNomeSemNome(nome) || documentoAtual.programa.ultimaLinha <= 0) return true;
    // No deletes the file (a read-only one stays): the question says so.
    const std::string apaga = plataforma::somenteLeitura(nome) ? std::string() : "\n" + obterMensagemGeral(mensagemNaoApaga);
    const int resposta =
        plataforma::mostrarCaixa(obterMensagemEditor(1) + "\n\"" + nome + "\"\n" + obterMensagemEditor(2) + apaga,
                                 plataforma::Botoes::simNaoCancelar, plataforma::Icone::pergunta, tituloSistema);
    if (resposta == plataforma::respostaCancelar) return false;
    if (resposta == plataforma::respostaSim) return abrirArquivoPrograma(1) == 0;
    descartar = true;
    return true;
}

}  // namespace

void JanelaPrincipal::arquivoClick(const std::string& chave) {
    janela.definirHabilitada(false);
    EditorPrograma& editor = editorPrograma();
    if (chave == "r1") {
        // A new program starts from the starting view and the pencil (the
        // start-up's own New leaves the view the window has just set up).
        if (!tagAbertura.empty()) restaurarZoom();
        plataforma::definirCursor(plataforma::Cursor::lapis);
        interpretador.unidadeRegistrada = false;
        const std::string nome = arquivosSessao().nomePROG;
        bool descartar = false;
        const bool seguir = confirmarProgramaSemNome(nome, descartar);
        if (seguir && !tagAbertura.empty()) {
            // No discards the untitled program: its file goes (a read-only one
            // stays). The new program takes an untitled name whose file holds
            // nothing, so no other program's lines are ever replaced.
            // Its entry in the recent files goes with it.
            if (descartar && !plataforma::somenteLeitura(nome) && plataforma::removerArquivo(nome))
                retirarArquivoRecente(nome);
            editor.novoArquivo();
            linhasDesfeitas.clear();
            executarDoEditor(false);
        }
        // "Show at beginning": the technology of the new program, then its
        // sheet statement; a cancelled sheet asks for the technology again.
        while (seguir && mostrarTecnologiaNoInicio != 0) {
            botaoUsarPerfil().definirHabilitado(false);
            showTecnologia(estadoProprio);
            if (respostaConfiguracao != RespostaConfiguracao::confirmada || montarComandoPeca(estadoProprio)) break;
        }
        redesenharEsboco();
    } else if (chave == "r2") {
        interpretador.unidadeRegistrada = false;
        std::string nome;
        editor.abrirArquivo(nome);
        // The opened program is shown whole, not in the last one's view:
        // fitted to its drawing, unless its own statements set a view.
        if (editor.recemAberto || editor.modificado) {
            executarProgramaAberto();
        } else {
            restaurarZoom();
            enquadrarTudo();
            redesenhar();
        }
    } else if (chave == "r4") {
        abrirArquivoPrograma(1);
    } else if (chave == "r6") {
        janela.definirHabilitada(true);
        int32_t modo = 0;
        exportarImagem(estadoProprio.interacao, modo);
    } else if (chave == "r5") {
        janela.definirHabilitada(true);
        editor.modificado = false;
        sincronizarEditor();
        // A program the editor opened is shown as Open shows it.
        if (editor.modificado && editor.recemAberto) executarProgramaAberto();
        else if (editor.modificado) executarDoEditor(true);
        else selecionarTreeView2();
    } else {
        janela.definirHabilitada(true);
        reportarErro(mensagemNaoHabilitada, tb(11).dica(tb(11).indice(chave)), "", "", true);
    }
    atualizarTitulo();
    janela.definirHabilitada(true);
}

void JanelaPrincipal::fimClick() {
    // The end statement finishes the cutting output; the window then ends
    // the program, also while the cutting language that would end it is not
    // there. Inside a program called by MACRO the window stays.
    if (encerrando_) return;
    if (interpretador.executandoSubprograma) {
        executarFIM();
        return;
    }
    encerrando_ = true;
    executarFIM();
    // End always ends: an end statement that failed has said why in its box
    // (its output not written), and the program file holds every stored
    // line; going back to the window would only bring the same boxes again.
    // The program ends here rather than by leaving the event loop: a loop
    // told to leave outside its run would make every later modal wait
    // return at once.
    plataforma::encerrarPrograma(0);
}

void JanelaPrincipal::atualizarMenuRecentes() {
    for (int i = 1; i <= 8; ++i) {
        const int item = itensRecentes_[static_cast<size_t>(i)];
        if (!item) continue;
        janela.definirMenuVisivel(item, estadoProprio.mnuRecentFile[static_cast<size_t>(i)].Visible);
        janela.definirLegendaMenu(item, estadoProprio.mnuRecentFile[static_cast<size_t>(i)].Caption);
    }
    if (separadorRecentes_) janela.definirMenuVisivel(separadorRecentes_, estadoProprio.s2.Visible);
}

void JanelaPrincipal::mnuRecentFileClick(int32_t indice) {
    // The entry at the clicked place of the list as stored now.
    const ListaRecentes lista = lerArquivosRecentes();
    const std::string nome = indice >= 1 && indice <= 8 ? aparar(lista[static_cast<size_t>(indice) - 1]) : "";
    // A file that is gone keeps its entry: it may come back (a network
    // folder, a removable disk), and the list is the user's record of it.
    if (nome.empty() || !plataforma::existeArquivo(nome)) {
        reportarErro(mensagemArquivoInexistente, nome, "", "", true);
        return;
    }
    std::string aberto = nome;
    if (editorPrograma().abrirArquivo(aberto) == 0 && editorPrograma().recemAberto) {
        atualizarTitulo();
        executarProgramaAberto();
    }
    atualizarAposComando();
}

// The editor's program runs: the run that reloads the program file and hands
// a failing statement to the editor, step mode and the view kept across runs
// (the pass over the lines is the language's, language/execucao_linhas.h).
#include "windows/editor/execucao_programa.h"
#include "language/carga_programa.h"

#include "statements/technology/arquivos_trabalho.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "windows/app/main/estado_janela.h"
#include "windows/editor/arquivos_sistema.h"
#include "windows/editor/editor_programa.h"
#include "kernel/geometry/arvore_elementos.h"
#include "statements/display/arvore_documento.h"
#include "kernel/geometry/elementos.h"
#include "language/interpretador.h"
#include "language/interrupcao.h"
#include "vocabulary/palavras_chave.h"
#include "language/servicos_janelas.h"
#include "windows/editor/texto_programa.h"
#include "platform/widgets/aplicacao.h"
#include "platform/arquivos.h"
#include "platform/widgets/cursor.h"
#include "platform/widgets/formulario.h"
#include "platform/widgets/teclado.h"
#include "model/documento.h"
#include "model/vistas.h"
#include "drawing/redesenho.h"
#include "drawing/transformacoes.h"
#include "drawing/zoom.h"
#include "texts/erros.h"
#include "texts/texto.h"

bool redefinicaoEmCurso = false;
bool programaNaoCarregado = true;
VistaGuardada vistaGuardada;
std::function<void()> servicosExecucao::limparSessao;

namespace {

constexpr int teclaBotaoEsquerdo = 0x01;
constexpr int teclaBotaoDireito = 0x02;

// The state of the program file, to tell whether the editor changed it.
struct EstadoArquivo {
    std::string nome;
    bool existe = false;
    std::string conteudo;
    bool operator==(const EstadoArquivo&) const = default;
};

EstadoArquivo lerEstadoArquivo() {
    EstadoArquivo estado;
    estado.nome = arquivosSessao().nomePROG;
    estado.existe = plataforma::lerArquivoBytes(estado.nome, estado.conteudo);
    return estado;
}

void percorrerArvore(plataforma::Arvore& arvore, int no, std::vector<VistaGuardada::Marca>& marcas) {
    for (int filho : arvore.filhos(no)) {
        marcas.push_back({arvore.chave(filho), arvore.marcado(filho), !arvore.filhos(filho).empty()});
        percorrerArvore(arvore, filho, marcas);
    }
}

void mostrarArvore(bool visivel) {
    if (arvoreDocumento) arvoreDocumento->definirVisivel(visivel);
}

// The busy picture shown last (1 to 12; 0 before the first): it runs on
// from one run to the next.
int quadroOcupado = 0;

// The view as the last pass of a run over the program found it: a run that
// stops at a wrong line and starts again once the editor closes has the
// view of the failed pass redrawn behind the box and the editor, which the
// program did not choose.
Vista vistaAntesDaPassagem;

}  // namespace

CodigoMensagem executarPrograma(int32_t modo, bool guardarVista) {
    if (linhaCorrente.executandoPrograma) return 0;
    // Whatever leaves the run early (an error thrown through it) must not
    // leave the run flags set: every later run would return at once.
    struct LimparFlags {
        ~LimparFlags() {
            linhaCorrente.executandoPrograma = false;
            interpretador.modoPasso = false;
        }
    } limparFlags;
    EditorPrograma& editor = editorPrograma();
    ArquivosSessao& arquivos = arquivosSessao();
    CodigoMensagem resultado = 0;
    EstadoJanela& janela = estadoJanela();
    int32_t layersDoPasso = documentoAtual.layersVisiveis;

    for (;;) {
        linhaCorrente.executandoPrograma = true;
        limparTeclasPendentes();
        estadoParada = EstadoParada{};
        layersDoPasso = documentoAtual.layersVisiveis;
        if (guardarVista) guardarOuRestaurarVista(false);
        if (servicosExecucao::limparSessao) servicosExecucao::limparSessao();
        iniciarArquivosTrabalho();
        // Lines a statement stored and a save group still holds back belong
        // to the program the run reads from its file.
        salvarLinhasPendentes();
        const int32_t erroCarga = carregarPrograma(arquivos.nomePROG, documentoAtual.programa, editor.rtb);
        if (erroCarga != 0) {
            // A program that cannot be read ends the run as a failure; the
            // run flags are cleared below as after any run.
            reportarErro(607, arquivos.nomePROG, "", "", true);
            resultado = 607;
            break;
        }
        mostrarArvore(false);
        documentoAtual.layersVisiveis = 1;
        plataforma::definirCursor(plataforma::Cursor::ocupado);
        vistaAntesDaPassagem = vistaEmUso();

        CodigoMensagem resultadoPasso = 0;
        {
            // Once a second the pointer shows its next busy picture and the
            // stop key is polled, also while one long statement runs.
            plataforma::Temporizador relogio;
            relogio.aoDisparar = [] {
                quadroOcupado = quadroOcupado % 12 + 1;
                plataforma::definirQuadroCursorOcupado(quadroOcupado);
                verificarInterrupcaoAdiada();
            };
            relogio.ligar(1000);
            resultadoPasso = executarLinhasPrograma(modo, aguardarPasso);
        }
        // A stop confirmed as the last line ended stops nothing after the run.
        estadoParada.adiada = false;
        if (resultadoPasso != 0) resultado = resultadoPasso;

        plataforma::definirCursor(plataforma::Cursor::lapis);

        if (redefinicaoEmCurso || resultadoPasso == 0) break;
        // A confirmed stop ends the run with its failure.
        if (estadoParada.abortado) break;
        editor.modificado = false;
        const EstadoArquivo antes = lerEstadoArquivo();
        sincronizarEditor();
        // Running an unchanged program again would fail the same way for
        // ever: the editor closed without a change of the file ends the run.
        if (lerEstadoArquivo() == antes) break;
    }

    mostrarArvore(true);
    if (manterVista) documentoAtual.layersVisiveis = layersDoPasso;
    if (servicosEsboco::atualizarArvoreLayers) servicosEsboco::atualizarArvoreLayers(-1);
    plataforma::processarEventos();
    tratarFimDeExecucao(true);
    apagarElementosDaLinha(0);
    plataforma::definirCursor(plataforma::Cursor::lapis);
    linhaCorrente.executandoPrograma = false;
    ocultarProgresso();
    // Only the view this run saved comes back: a view saved by an earlier
    // run is one the user has left since (a zoom all, a pan).
    if (manterVista && guardarVista) restaurarVista();
    manterVista = true;
    editor.modificado = false;
    if (servicosEsboco::redesenhar) servicosEsboco::redesenhar();
    plataforma::definirCursor(plataforma::Cursor::lapis);
    if (janela.txtTeclado.Visible) janela.txtTeclado.SetFocus();
    return resultado;
}

void sincronizarEditor() {
    plataforma::definirCursor(plataforma::Cursor::lapis);
    EditorPrograma& editor = editorPrograma();
    const bool modificado = editor.modificado;
    const std::string& nome = arquivosSessao().nomePROG;
    if (!programaNaoCarregado && plataforma::existeArquivo(nome)) {
        int erro = editor.rtb.carregarArquivo(nome, plataforma::formatoRtf);
        if (erro == plataforma::erroFormatoInvalido) erro = editor.rtb.carregarArquivo(nome, plataforma::formatoTexto);
        if (erro != 0) return;
    }
    if (editor.ultimaPosicao >= 0) {
        editor.rtb.definirSelStart(editor.ultimaPosicao);
        editor.rtb.definirSelLength(editor.ultimoEvidenciado);
    }
    if (ultimoErro.numeroErro != 0 && !ultimoErro.textoErro1.empty()) {
        const size_t b = editor.rtb.texto().find(ultimoErro.textoErro1);
        if (b != std::string::npos) {
            editor.rtb.definirSelStart(static_cast<int32_t>(b));
            editor.rtb.definirSelLength(static_cast<int32_t>(ultimoErro.textoErro1.size()));
            plataforma::processarEventos();
            if (!ultimoErro.textoErro2.empty()) {
                const size_t c = editor.rtb.selText().find(ultimoErro.textoErro2);
                if (c != std::string::npos) {
                    editor.rtb.definirSelStart(static_cast<int32_t>(b + c));
                    editor.rtb.definirSelLength(static_cast<int32_t>(ultimoErro.textoErro2.size()));
                }
            }
        }
    }
    editor.modificado = modificado;
    editor.recemAberto = false;
    if (editor.WindowState == 1) editor.WindowState = 0;
    plataforma::definirCursor(plataforma::Cursor::lapis);
    editor.mostrarModal();
}

CodigoMensagem executarDoEditor(bool manter) {
    manterVista = manter;
    programaNaoCarregado = false;
    const CodigoMensagem resultado = executarPrograma(0, manter);
    editorPrograma().modificado = false;
    return resultado;
}

CodigoMensagem executarProgramaAberto() {
    restaurarZoom();
    vistaAntesDaPassagem = vistaEmUso();
    const CodigoMensagem resultado = executarDoEditor(false);
    const Vista inicial = vistaAntesDaPassagem;
    // The fit only measures the drawing: the picture is drawn again in the
    // view it chose, or the sketch keeps the run's picture in the old view
    // while everything drawn over it (a tree node's emphasis) takes the new.
    // A view the program's statements chose stays.
    if (vistaEmUso() == inicial) {
        enquadrarTudo();
        redesenhar();
    }
    return resultado;
}

void limparTeclasPendentes() {
    for (int tecla : {teclaBotaoEsquerdo, teclaBotaoDireito, plataforma::teclaEsc, plataforma::teclaEspaco,
                      plataforma::teclaEnter, plataforma::teclaF2, plataforma::teclaF3, plataforma::teclaF10})
        plataforma::lerTeclaAssincrona(tecla);
}

void aguardarPasso() {
    if (!interpretador.modoPasso) interpretador.modoPasso = plataforma::lerTeclaAssincrona(plataforma::teclaEspaco);
    if (!interpretador.modoPasso) return;
    // The key state is fed by window events, so the wait lets them run.
    auto esperarSoltar = [](int tecla) {
        while (plataforma::teclaPressionada(tecla)) {
            plataforma::processarEventos();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    };
    for (;;) {
        if (plataforma::lerTeclaAssincrona(plataforma::teclaEnter)) {
            esperarSoltar(plataforma::teclaEnter);
            interpretador.modoPasso = false;
            return;
        }
        if (plataforma::lerTeclaAssincrona(plataforma::teclaEsc)) {
            esperarSoltar(plataforma::teclaEsc);
            interpretador.modoPasso = false;
            return;
        }
        if (plataforma::lerTeclaAssincrona(plataforma::teclaEspaco)) {
            esperarSoltar(plataforma::teclaEspaco);
            return;
        }
        plataforma::processarEventos();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void guardarOuRestaurarVista(bool restaurar) {
    plataforma::Arvore* arvore = arvoreDocumento;
    if (!restaurar) {
        vistaGuardada.vista = vistas[0];
        vistaGuardada.marcas.clear();
        if (arvore) percorrerArvore(*arvore, -1, vistaGuardada.marcas);
        vistaGuardada.guardada = true;
        return;
    }
    if (!vistaGuardada.guardada) return;
    vistas[0] = vistaGuardada.vista;
    if (arvore)
        for (const VistaGuardada::Marca& m : vistaGuardada.marcas) {
            const int no = arvore->localizar(m.chave);
            // An empty branch's mark hid nothing: what the run put under it shows.
            if (!m.tinhaFilhos && no >= 0 && !arvore->filhos(no).empty()) continue;
            arvore->definirMarcado(no, m.marcado);
        }
    vistaGuardada.marcas.clear();
    vistaGuardada.guardada = false;
}

CodigoMensagem reprocessarPrograma() { return executarDoEditor(true); }

void restaurarVista() { guardarOuRestaurarVista(true); }

void tratarFimDeExecucao(bool) {}

// The program editor with a 100,000-line program: opening it (plain text and
// RTF) into the editor, opening it again unchanged, and typing into it with comment colouring on, which
// must stay per line (no whole-text recolouring per key press).
#include <benchmark/benchmark.h>

#include "ambiente_bench.h"
#include "windows/editor/janela_editor.h"
#include "windows/editor/regras_editor.h"
#include "platform/widgets/aplicacao.h"
#include "platform/widgets/janela_editor.h"
#include "platform/texto_rico.h"

namespace {

constexpr int linhasPrograma = 100000;

std::string programaGrande() {
    std::string texto;
    texto.reserve(static_cast<size_t>(linhasPrograma) * 24);
    for (int i = 1; i <= linhasPrograma; ++i)
        texto += "P" + std::to_string(i) + "=X" + std::to_string(i % 997) + ",Y5 'ponto\r\n";
    return texto;
}

// Each pass opens the other of two programs that differ in their first line,
// so that every open loads a program the editor does not hold yet (an
// unchanged program opened again is only compared with the editor's text:
// BM_ReabrirProgramaTexto).
void abrirPrograma(benchmark::State& estado, int formato, bool naJanela, bool mesmoArquivo = false) {
    const std::filesystem::path pasta = ambiente_bench::instalar();
    const std::string base = formato == plataforma::formatoRtf ? "grande_rtf" : "grande";
    const std::string nomes[2] = {(pasta / (base + ".kvc")).string(), (pasta / (base + "_2.kvc")).string()};
    for (int k = 0; k < 2; ++k) {
        plataforma::TextoRico fonte;
        fonte.definirTexto((k == 0 ? "P0=X0,Y0\r\n" : "P0=X1,Y0\r\n") + programaGrande());
        fonte.salvarArquivo(nomes[k], formato);
    }
    int64_t passo = 0;
    for (auto _ : estado) {
        std::string aberto = nomes[mesmoArquivo ? 0 : passo++ % 2];
        if (editorPrograma().abrirArquivo(aberto) != 0) estado.SkipWithError("open failed");
        if (naJanela) {
            // Into the window's text area, then until the window is idle.
            janelaEditor().carregarDocumento();
            plataforma::processarEventos();
        }
        benchmark::DoNotOptimize(editorPrograma().rtb.texto().size());
    }
    estado.counters["linhas"] = linhasPrograma;
}

void BM_AbrirProgramaTexto(benchmark::State& estado) { abrirPrograma(estado, plataforma::formatoTexto, false); }
void BM_AbrirProgramaRtf(benchmark::State& estado) { abrirPrograma(estado, plataforma::formatoRtf, false); }
void BM_AbrirNaJanelaTexto(benchmark::State& estado) { abrirPrograma(estado, plataforma::formatoTexto, true); }
void BM_AbrirNaJanelaRtf(benchmark::State& estado) { abrirPrograma(estado, plataforma::formatoRtf, true); }
BENCHMARK(BM_AbrirProgramaTexto)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AbrirProgramaRtf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AbrirNaJanelaTexto)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AbrirNaJanelaRtf)->Unit(benchmark::kMillisecond);
void BM_ReabrirProgramaTexto(benchmark::State& estado) { abrirPrograma(estado, plataforma::formatoTexto, false, true); }
BENCHMARK(BM_ReabrirProgramaTexto)->Unit(benchmark::kMillisecond);

// One key press in the middle of the text: the colouring rule looks at the
// caret's line only, then the character goes in.
void BM_DigitarComentarioNoMeio(benchmark::State& estado) {
    plataforma::TextoRico rtb;
    rtb.definirTexto(programaGrande());
    const auto meio = static_cast<int32_t>(rtb.texto().size() / 2);
    bool colorido = false;
    int64_t teclas = 0;
    for (auto _ : estado) {
        rtb.definirSelStart(meio);
        const char c = (teclas++ % 2) ? 'a' : '\'';
        colorirAoDigitar(rtb, c, true, colorido);
        rtb.definirSelText(std::string(1, c));
    }
    estado.SetItemsProcessed(teclas);
}
BENCHMARK(BM_DigitarComentarioNoMeio)->Unit(benchmark::kMicrosecond);

// The same key presses typed into the window's text area: the handlers, the
// caret line's colours pushed to the widget and the edit mirrored back.
void BM_DigitarNaJanela(benchmark::State& estado) {
    ambiente_bench::instalar();
    arquivosSessao().tipoDoArquivo = plataforma::formatoRtf;
    editorPrograma().rtb.definirTexto(programaGrande());
    plataforma::JanelaEditor& janela = janelaEditor();
    janela.carregarDocumento();
    const auto meio = static_cast<int32_t>(editorPrograma().rtb.texto().size() / 2);
    int64_t teclas = 0;
    for (auto _ : estado) {
        editorPrograma().rtb.definirSelStart(meio);
        janela.mostrarSelecao();
        janela.digitar((teclas++ % 2) ? "a" : "'");
    }
    estado.SetItemsProcessed(teclas);
}
BENCHMARK(BM_DigitarNaJanela)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return ambiente_bench::principal(argc, argv); }

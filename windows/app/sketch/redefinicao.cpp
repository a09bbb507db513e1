// Redefinition of an object through the dialog of the line that defined it:
// the tree node or the last statement chosen, the program run up to the line
// so that the geometry is as the line found it, the statement's table shown
// with its values, the line rewritten and the program run again.
#include "windows/app/sketch/redefinicao.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <utility>

#include "windows/app/dialogs/dialogo_configuracao.h"
#include "windows/app/dialogs/dialogo_parametros.h"
#include "windows/app/sketch/dialogos_perfis.h"
#include "windows/app/sketch/ferramentas_esboco_arcos.h"
#include "windows/app/main/estado_janela.h"
#include "windows/app/sketch/menu_formas.h"
#include "windows/editor/arquivos_sistema.h"
#include "windows/editor/execucao_programa.h"
#include "windows/editor/texto_programa.h"
#include "kernel/geometry/conjuntos.h"
#include "language/interpretador.h"
#include "language/linha.h"
#include "language/variaveis.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "model/documento.h"
#include "model/cota.h"
#include "windows/app/sketch/cotas_janela.h"
#include "windows/app/dialogs/dialogo_cota.h"
#include "platform/arquivos.h"
#include "platform/widgets/aplicacao.h"
#include "platform/widgets/janela_abas.h"
#include "platform/widgets/caixas.h"
#include "texts/caixa_erro.h"
#include "texts/erros.h"
#include "texts/listas.h"
#include "texts/texto.h"
#include "statements/display/camadas_arvore.h"
#include "drawing/redesenho.h"
#include "statements/display/visibilidade.h"
#include "texts/codigo_mensagem.h"

namespace {

constexpr ModoLinha modoSemGravar = ModoLinha::executar;
constexpr size_t numPartes = 33;

// The redefinition's flags, set for its whole span and cleared on every way out.
struct RedefinicaoEmCurso {
    RedefinicaoEmCurso() { redefinicaoEmCurso = true; }
    ~RedefinicaoEmCurso() {
        redefinicaoEmCurso = false;
        selecaoDeFerramenta = false;
    }
    RedefinicaoEmCurso(const RedefinicaoEmCurso&) = delete;
    RedefinicaoEmCurso& operator=(const RedefinicaoEmCurso&) = delete;
};

bool comecaCom(const std::string& texto, const std::string& inicio) {
    return !inicio.empty() && texto.compare(0, inicio.size(), inicio) == 0;
}

// Removes the letter that names an argument ("X10" becomes "10").
void tirarLetra(std::vector<std::string>& partes, size_t k) {
    if (k < partes.size() && !partes[k].empty()) partes[k].erase(0, 1);
}

std::string opcional(const std::string& prefixo, const std::string& parte) {
    return parte.empty() ? std::string() : prefixo + parte;
}

// The line's comment (from its first "'" outside quotes on), removed from it.
std::string cortarComentario(std::string& texto) {
    const size_t p = posicaoComentario(texto);
    if (p == std::string::npos) return {};
    std::string comentario = texto.substr(p);
    texto.erase(p);
    return comentario;
}

// Shows parameter table `tabela` with `partes` as its defaults.
bool pedirTabela(EstadoJanela& estado, const std::string& tabela, std::vector<std::string>& partes) {
    std::string chave = tabela;
    std::string mascara;
    return mostrarDialogoParametros(estado, chave, partes, 0, mascara);
}

void gravarLinha(int32_t numLinha, const std::string& novo, const std::string& comentario) {
    std::string texto = novo + comentario;
    substituirLinhaNoEditor(numLinha, texto, true);
}

// The statement the user gave last when trying it refused it: the next
// pass opens its dialog or text window with what was typed, not with the
// stored line, which the refusal left as it was.
std::string textoRecusado;

// A statement is tried before it is written: a failure has been reported,
// quoting the statement tried (where the refused value stands), and the
// line stays as it was, so the program file never holds a statement that
// did not run, not even while the error box is up.
ResultadoRedefinicao testarEGravar(int32_t numLinha, const std::string& novo, const std::string& comentario) {
    interpretador.linhaEmExecucao.texto = novo;
    linhaCorrente.linhaAtual.texto = novo;
    if (executarLinha(novo, modoSemGravar) != 0) {
        textoRecusado = novo;
        return ResultadoRedefinicao::recusada;
    }
    gravarLinha(numLinha, novo, comentario);
    return ResultadoRedefinicao::reescrita;
}

// Whether a part of a statement is an angle word ("A30", "A -5", "A(...)").
bool palavraDeAngulo(const std::string& parte) {
    const std::string p = maiusculas(aparar(parte));
    if (p.size() < 2 || p[0] != 'A') return false;
    const std::string resto = aparar(p.substr(1));
    return !resto.empty() && (std::isdigit(static_cast<unsigned char>(resto[0])) || resto[0] == '-' || resto[0] == '+' ||
                              resto[0] == '.' || resto[0] == '(' || resto[0] == '[');
}

// A dialog shows an angle the statement left out as 0; composed back, the
// statement keeps it left out while it is still 0, so a redefinition adds no
// word the user never wrote.
std::string semAnguloAcrescentado(const std::string& antes, const std::string& novo) {
    std::vector<std::string> partesAntes;
    for (size_t a = 0; a <= antes.size();) {
        const size_t b = std::min(antes.find(',', a), antes.size());
        partesAntes.push_back(antes.substr(a, b - a));
        a = b + 1;
    }
    if (std::any_of(partesAntes.begin(), partesAntes.end(), palavraDeAngulo)) return novo;
    std::string resultado;
    bool primeiro = true;
    for (size_t a = 0; a <= novo.size();) {
        const size_t b = std::min(novo.find(',', a), novo.size());
        const std::string parte = novo.substr(a, b - a);
        std::string compacta = maiusculas(parte);
        removerEspacos(compacta);
        if (primeiro || compacta != "A0") {
            if (!primeiro) resultado += ',';
            resultado += parte;
        }
        primeiro = false;
        a = b + 1;
    }
    return resultado;
}

// A statement composed from a dialog, tried and written as testarEGravar does.
ResultadoRedefinicao testarEGravarDoDialogo(int32_t numLinha, const std::string& instrucao, const std::string& novo,
                                            const std::string& comentario) {
    return testarEGravar(numLinha, semAnguloAcrescentado(instrucao, novo), comentario);
}

// Whether the last pass edited its line as text: a rewrite the run refused
// comes back in the same text window, whatever it now begins with.
bool editadaComoTexto = false;

// The statement edited as text (the window shows it without the line's
// comment), tried, then written in the line's place followed by that
// comment, once.
ResultadoRedefinicao editarComoTexto(int32_t numLinha, const std::string& instrucao, const std::string& comentario) {
    editadaComoTexto = true;
    std::string texto = instrucao;
    if (!editarLinha(texto)) return ResultadoRedefinicao::cancelada;
    return testarEGravar(numLinha, texto, comentario);
}

bool umDe(const std::string& codigo, std::initializer_list<const char*> codigos) {
    for (const char* c : codigos)
        if (codigo == c) return true;
    return false;
}

bool elementoPLC(char c) { return c == 'P' || c == 'L' || c == 'C'; }

// "C", two of P, L, C, then "R": the arcs tangent to two elements with a radius.
bool codigoCEER(const std::string& c) {
    return c.size() == 4 && c[0] == 'C' && elementoPLC(c[1]) && elementoPLC(c[2]) && c[3] == 'R';
}
// CPPP, CLLL, and "C", three of P, L, C, then "P": the arcs tangent to three.
bool codigoCEEE(const std::string& c) {
    if (c == "CPPP" || c == "CLLL") return true;
    return c.size() == 5 && c[0] == 'C' && elementoPLC(c[1]) && elementoPLC(c[2]) && elementoPLC(c[3]) && c[4] == 'P';
}

// The construction code of the element a statement's name names: points for
// "P", lines for "L", circles for "A" and "C"; empty when there is none.
std::string codigoDoElemento(const std::string& nome) {
    if (nome.size() < 2) return {};
    const TabelaElementos* tabela = nullptr;
    switch (nome[0]) {
        case 'P': tabela = &documentoAtual.tabelaPontos; break;
        case 'L': tabela = &documentoAtual.tabelaLinhas; break;
        case 'A':
        case 'C': tabela = &documentoAtual.tabelaCirculos; break;
        default: return {};
    }
    const double n = lerNumeroInicial(nome.substr(1));
    if (!(n >= 1 && n < static_cast<double>(tabela->size()))) return {};
    return (*tabela)[static_cast<size_t>(n)].definicao;
}

// The settings tab a kind or root node opens: -1 keeps the tab shown last.
int abaDoNo(const std::string& chave) {
    if (chave == "geo") return 0;
    if (chave == "d") return 1;
    if (chave == "p" || chave == "l" || chave == "c" || chave == "pf" || chave == "cnj") return 3;
    if (chave == "layer") return 4;
    return -1;
}

// Runs the program as executarPrograma does, its error boxes held back;
// the line the run stopped at, 0 when it ran through.
int32_t executarSemCaixas(int32_t modo, bool guardarVista) {
    SuspensaoCaixasDeErro semCaixas;
    if (executarPrograma(modo, guardarVista) == 0) return 0;
    return std::max<int32_t>(interpretador.numeroLinhaAtual, 1);
}

// The one box of a redefinition whose run stopped at line `parada`: the
// failure, where the program stops, and whether the edit is in the program.
void dizerParada(int32_t parada, bool gravada) {
    const RegistroErro erro = ultimoErro;
    const CodigoMensagem sobreEdicao{485, gravada ? 2 : 3};
    plataforma::mostrarCaixa(obterMensagemGeral(erro.numeroErro) + "\n" + erro.textoErro1 + "\n\n" +
                                 obterMensagemGeral(CodigoMensagem{485, 1}) + " " + std::to_string(parada) + ".\n" +
                                 obterMensagemGeral(sobreEdicao),
                             plataforma::Botoes::ok, plataforma::Icone::aviso, tituloSistema);
}

// Redefines program line n until the program runs with it.
void redefinirLinha(EstadoJanela& estado, int32_t n) {
    if (n < 1) return;
    selecaoDeFerramenta = true;
    editadaComoTexto = false;
    // The line as it was before the redefinition, for Undo: recorded at
    // every way out once the line has been rewritten.
    struct Desfazer {
        int32_t linha = 0;
        std::string antes;
        bool reescrita = false;
        ~Desfazer() {
            const Programa& programa = documentoAtual.programa;
            if (reescrita && linha >= 1 && linha <= programa.ultimaLinha)
                registrarEdicaoNoLugar(linha, antes, programa.linhas[static_cast<size_t>(linha)].texto);
        }
    } desfazer;
    // The program file as the redefinition found it: an edit the user gives
    // up (after a rewrite the run refused, or after a continued statement was
    // joined) puts it back byte for byte, and the run that follows rebuilds
    // the editor, the drawing and the tree from it.
    struct ArquivoAntes {
        std::string caminho, bytes;
        bool lido = false;
        void devolver() const {
            std::string agora;
            if (!lido || (plataforma::lerArquivoBytes(caminho, agora) && agora == bytes)) return;
            if (!plataforma::gravarArquivoAtomico(caminho, bytes)) reportarErro(607, caminho, "", "", true);
        }
    } arquivoAntes;
    textoRecusado.clear();
    salvarLinhasPendentes();
    arquivoAntes.caminho = arquivosSessao().nomePROG;
    arquivoAntes.lido = plataforma::lerArquivoBytes(arquivoAntes.caminho, arquivoAntes.bytes);
    RegistroErro salvo = ultimoErro;
    // Where a program that already failed stops before the edit: a failure
    // there after the edit is not the edit's.
    const int32_t paradaAntes = salvo.numeroErro != 0 ? executarSemCaixas(-1, false) : 0;
    for (;;) {
        Programa& programa = documentoAtual.programa;
        if (n > programa.ultimaLinha) n = programa.ultimaLinha;
        // Empty lines are skipped upwards.
        std::string anterior;
        for (;; --n) {
            if (n < 1) return;
            anterior = programa.linhas[static_cast<size_t>(n)].texto;
            std::string semEspacos = anterior;
            removerEspacos(semEspacos);
            if (!semEspacos.empty()) break;
        }
        std::string texto = juntarLinhasContinuadas(n);
        anterior = programa.linhas[static_cast<size_t>(n)].texto;
        if (desfazer.linha == 0) {
            desfazer.linha = n;
            desfazer.antes = anterior;
        }
        const std::string comentario = cortarComentario(texto);
        if (!textoRecusado.empty()) texto = std::exchange(textoRecusado, std::string());
        const std::string instrucao = texto;
        std::vector<std::string> partes(numPartes);
        std::string separadores;
        separarPartesLinha(texto, partes, separadores);
        if (partes.size() < numPartes) partes.resize(numPartes);
        for (std::string& p : partes) p = aparar(p);
        const std::string nome = maiusculas(partes[0]);

        // The code of the element as the whole program built it; after a
        // failed run the record may be stale, and the plain dialogs serve.
        std::string codigo;
        if (salvo.numeroErro == 0) codigo = codigoDoElemento(nome);

        // A dimension's record as the whole program built it (the run up to
        // the line below leaves it out).
        const std::string palavraDIM = palavraChave(kw::COTA_DIM);
        Cota cotaDaLinha;
        bool temCota = false;
        if (comecaCom(nome, palavraDIM)) {
            const double k = lerNumeroInicial(nome.substr(palavraDIM.size()));
            const Documento& d = documentoAtual;
            if (k >= 1 && k <= d.maiorNumeroCota && k < static_cast<double>(d.tabelaCotas.size())) {
                cotaDaLinha = d.tabelaCotas[static_cast<size_t>(k)];
                temCota = !cotaDaLinha.nome.empty();
            }
        }

        // The geometry as it was before the line ran.
        if (!painelSomenteInformacao) executarSemCaixas(n, true);
        if (n <= documentoAtual.programa.ultimaLinha &&
            documentoAtual.programa.linhas[static_cast<size_t>(n)].texto.empty())
            documentoAtual.programa.definirTexto(static_cast<size_t>(n), anterior);
        if (salvo.numeroErro != 0) ultimoErro = salvo;
        // Messages of the edit name the line redefined, not the last one run.
        interpretador.linhaEmExecucao.texto = anterior;
        linhaCorrente.linhaAtual.texto = anterior;
        interpretador.numeroLinhaAtual = n;

        ResultadoRedefinicao r = ResultadoRedefinicao::cancelada;
        const bool textoDeNovo = editadaComoTexto;
        editadaComoTexto = false;
        // The statements on profiles whose first word is their own keyword
        // (some begin with the letters of a point or profile name).
        bool (*editorProprio)(EstadoJanela&, const std::string&, std::string&) = nullptr;
        if (textoDeNovo) r = editarComoTexto(n, instrucao, comentario);
        else if (ehLinhaPFSTOP(instrucao)) editorProprio = editarLinhaPFSTOP;
        else if (ehLinhaPFSINC(instrucao)) editorProprio = editarLinhaPFSINC;
        else if (ehLinhaDoisPerfis(instrucao)) editorProprio = editarLinhaDoisPerfis;
        if (textoDeNovo) {
            // Edited above.
        } else if (editorProprio) {
            std::string novo;
            if (editorProprio(estado, instrucao, novo)) r = testarEGravarDoDialogo(n, instrucao, novo, comentario);
        } else if (comecaCom(nome, palavraChave(kw::ELEM_PF)) && ehLinhaDeForma(instrucao)) {
            // A standard shape opens its own dialog with the line's values;
            // a line the dialog cannot show whole is edited as its text.
            std::string novo;
            if (!linhaDeFormaRepresentavel(instrucao)) r = editarComoTexto(n, instrucao, comentario);
            else if (editarLinhaForma(estado, instrucao, novo)) r = testarEGravarDoDialogo(n, instrucao, novo, comentario);
        } else if (comecaCom(nome, palavraChave(kw::ELEM_PF)) && ehLinhaEntrada(instrucao)) {
            std::string novo;
            if (editarLinhaEPF(estado, instrucao, novo)) r = testarEGravarDoDialogo(n, instrucao, novo, comentario);
        } else if (comecaCom(nome, palavraChave(kw::ELEM_PF)) && ehLinhaSoma(instrucao)) {
            std::string novo;
            if (editarLinhaPFSUM(estado, instrucao, novo)) r = testarEGravarDoDialogo(n, instrucao, novo, comentario);
        } else if (comecaCom(nome, palavraChave(kw::ELEM_PF)) && ehLinhaCIL(instrucao)) {
            std::string novo;
            if (editarLinhaCIL(estado, instrucao, novo)) r = testarEGravarDoDialogo(n, instrucao, novo, comentario);
        } else if (comecaCom(nome, palavraChave(kw::ELEM_PF)) && ehLinhaRepeticao(instrucao)) {
            std::string novo;
            if (editarLinhaPFREP(estado, instrucao, novo)) r = testarEGravarDoDialogo(n, instrucao, novo, comentario);
        } else if (comecaCom(nome, palavraChave(kw::ELEM_CONJ))) {
            // A set opens its generator's dialog; one without a dialog is
            // edited as the statement's text.
            std::string novo;
            const int32_t resultado = gerarConjuntoPorComando(instrucao, novo);
            if (resultado == -1) {
                gravarLinha(n, novo, comentario);
                r = ResultadoRedefinicao::reescrita;
            } else if (resultado == 1) {
                r = editarComoTexto(n, instrucao, comentario);
            }
        } else if (comecaCom(nome, palavraChave(kw::ELEM_PF))) {
            // Other profile lines are edited as the statement's text.
            r = editarComoTexto(n, instrucao, comentario);
        } else if (comecaCom(nome, palavraChave(kw::COTA_DIM))) {
            if (temCota) {
                // Placed again; its text is asked in the dimension dialog
                // when the dialog is shown for each dimension, else it stays.
                // The line keeps its own name.
                parametrosTextoCota.comValor = true;
                std::string novo;
                if (confirmarCota(estado, cotaDaLinha, novo)) {
                    const size_t virgula = novo.find(',');
                    if (virgula != std::string::npos) novo = partes[0] + novo.substr(virgula);
                    gravarLinha(n, novo, comentario);
                    r = ResultadoRedefinicao::reescrita;
                }
            } else {
                // A dimension line whose record is missing is edited as text.
                r = editarComoTexto(n, instrucao, comentario);
            }
        } else if (comecaCom(nome, "P")) {
            r = redefinirPonto(estado, n, codigo, partes, comentario, instrucao);
        } else if (comecaCom(nome, "L")) {
            r = redefinirReta(estado, n, codigo, partes, comentario, instrucao);
        } else if (comecaCom(nome, "A") || comecaCom(nome, "C")) {
            r = redefinirCirculo(estado, n, codigo, partes, comentario, instrucao);
        }
        // Any other line (an origin, a text, a pocket statement) has no
        // dialog and is not edited: the program runs again as it stands.

        if (r == ResultadoRedefinicao::reescrita && n == desfazer.linha) desfazer.reescrita = true;
        if (r == ResultadoRedefinicao::cancelada) {
            // The program is whole again, unchanged; the redefinition ends
            // even when the program fails, so the user is never held in it.
            desfazer.reescrita = false;
            arquivoAntes.devolver();
            if (const int32_t parada = executarSemCaixas(-1, false)) dizerParada(parada, false);
            return;
        }
        salvo = ultimoErro;
        if (salvo.numeroErro != 0) continue;
        const int32_t parada = executarSemCaixas(-1, false);
        if (parada == 0) return;
        // A line before the edited one fails whatever the edit holds, and so
        // does a later one that failed the same way before: asking for the
        // edit again would only fail there again.
        if (parada < n || (parada != n && parada == paradaAntes)) {
            dizerParada(parada, true);
            return;
        }
        // The edited line, or one it feeds, fails: the dialog comes back
        // with the run's own error.
        reportarErro(ultimoErro.numeroErro, ultimoErro.textoErro1, ultimoErro.textoErro2, "", true);
        salvo = ultimoErro;
    }
}

}  // namespace

std::string juntarLinhasContinuadas(int32_t numLinha) {
    Programa& programa = documentoAtual.programa;
    if (numLinha < 1 || numLinha > programa.ultimaLinha) return {};
    std::string texto = programa.linhas[static_cast<size_t>(numLinha)].texto;
    std::string comentario = cortarComentario(texto);
    removerEspacos(texto);
    int32_t k = numLinha;
    while (!texto.empty() && texto.back() == '+' && k < programa.ultimaLinha) {
        texto.pop_back();
        ++k;
        texto += programa.linhas[static_cast<size_t>(k)].texto;
        const std::string outro = cortarComentario(texto);
        if (!outro.empty()) comentario = outro;
        removerEspacos(texto);
    }
    if (k > numLinha) {
        // The joined statement is written before its continuations leave,
        // in one save: the program file never holds half a statement.
        abrirGrupoGravacao();
        std::string juntada = texto + comentario;
        substituirLinhaNoEditor(numLinha, juntada, false);
        for (int32_t i = numLinha + 1; i <= k; ++i) {
            std::string vazia;
            substituirLinhaNoEditor(i, vazia, false);
        }
        fecharGrupoGravacao();
    }
    return texto + comentario;
}

bool editarVariavelSelecionada(EstadoJanela& estado) {
    plataforma::Arvore& arvore = estado.TreeView1;
    const int no = arvore.selecionado();
    if (no < 0) return false;
    const std::string chave = arvore.chave(no);
    const int pai = arvore.pai(no);
    if (chave == "geo" || chave == "tec" || pai < 0 || arvore.chave(pai) != "v") return false;
    mostrarVariaveis();
    return true;
}

int32_t redefinirNoSelecionado(EstadoJanela& estado, int32_t daBarra) {
    plataforma::Arvore& arvore = estado.TreeView1;
    const int no = arvore.selecionado();
    if (editarVariavelSelecionada(estado)) return 0;
    if (no < 0 && daBarra == 0) return 0;

    RedefinicaoEmCurso emCurso;
    if (daBarra != 0) {
        redefinirLinha(estado, documentoAtual.programa.ultimaLinha);
        return 0;
    }
    plataforma::processarEventos();
    const std::string chave = arvore.chave(no);
    const plataforma::VinculoNo vinculo = arvore.vinculo(no);
    if (vinculo.tipo == plataforma::TipoNo::nenhum) {
        const int aba = abaDoNo(chave);
        if (aba >= 0) janelaConfiguracao().definirAbaAtual(aba);
        mostrarDialogoConfiguracao(estado);
        redesenhar();
        return 0;
    }
    const int pai = arvore.pai(no);
    if (pai >= 0 && arvore.chave(pai) == "layer") {
        const double layer = lerNumeroInicial(chave.substr(5));
        if (layer >= 0 && layer <= 15) atualizarCamadasNaArvore(static_cast<int32_t>(layer));
        redesenhar();
        return 0;
    }
    const int64_t n = vinculo.linha;
    if (n >= 1 && n <= documentoAtual.programa.ultimaLinha) redefinirLinha(estado, static_cast<int32_t>(n));
    return 0;
}

ResultadoRedefinicao redefinirPonto(EstadoJanela& estado, int32_t numLinha, const std::string& codigo, std::vector<std::string>& p,
                                    const std::string& comentario, const std::string& instrucao) {
    if (p.size() < numPartes) p.resize(numPartes);
    std::string tabela, novo;
    if (codigo == "PXY") {
        tirarLetra(p, 1);
        tirarLetra(p, 2);
        if (!pedirTabela(estado, "PNT", p)) return ResultadoRedefinicao::cancelada;
        novo = p[0] + ", X " + p[1] + ", Y " + p[2];
    } else {
        if (codigo == "PPP") tabela = "PPP";
        else if (umDe(codigo, {"PPL", "PPC"})) tabela = "PPE";
        else if (umDe(codigo, {"PLL", "PLC", "PCL", "PCC"})) tabela = "PIN";
        else tabela = "PP";
        if (!pedirTabela(estado, tabela, p)) return ResultadoRedefinicao::cancelada;
        novo = tabela == "PP" ? p[0] + ", " + p[1] : p[0] + ", " + p[1] + ", " + p[2];
    }
    return testarEGravarDoDialogo(numLinha, instrucao, novo, comentario);
}

ResultadoRedefinicao redefinirReta(EstadoJanela& estado, int32_t numLinha, const std::string& codigo, std::vector<std::string>& p,
                                   const std::string& comentario, const std::string& instrucao) {
    if (p.size() < numPartes) p.resize(numPartes);
    std::string novo;
    const auto pedir = [&p, &estado](const std::string& tabela) { return pedirTabela(estado, tabela, p); };
    if (umDe(codigo, {"LLDLD", "LLDLA"})) {
        tirarLetra(p, 2);
        tirarLetra(p, 4);
        if (!pedir(codigo)) return ResultadoRedefinicao::cancelada;
        novo = p[0] + ", " + p[1] + opcional(", D", p[2]) + ", " + p[3] +
               opcional(codigo == "LLDLD" ? ", D" : ", A", p[4]);
    } else if (umDe(codigo, {"LLXYPP", "LLYXPP"})) {
        tirarLetra(p, 2);
        if (!pedir("LLDPP")) return ResultadoRedefinicao::cancelada;
        novo = p[0] + ", " + p[1] + (codigo == "LLXYPP" ? ", Y" : ", X") + p[2] + ", " + p[3] + ", " + p[4];
    } else if (umDe(codigo, {"LLD", "LLXD", "LLYD", "LLXY", "LLYX"})) {
        tirarLetra(p, 2);
        if (!pedir("LLD")) return ResultadoRedefinicao::cancelada;
        novo = p[0] + ", " + p[1] + ", D" + p[2];
    } else if (umDe(codigo, {"LPA", "LCA", "LPAL", "LCAL", "LPAD", "LCAD", "LPADL", "LCADL"})) {
        // The length and the reference line may be written in either order.
        if (comecaCom(maiusculas(p[3]), "L") || comecaCom(maiusculas(p[4]), "D")) std::swap(p[3], p[4]);
        tirarLetra(p, 2);
        if (p[2].empty()) p[2] = "0";
        tirarLetra(p, 3);
        if (!pedir("LTADL")) return ResultadoRedefinicao::cancelada;
        novo = p[0] + ", " + p[1] + ", A" + p[2] + opcional(", D", p[3]) + opcional(", ", p[4]);
    } else if (umDe(codigo, {"LPPA", "LCPA", "LPPAL", "LPCAL", "LCPAL"})) {
        tirarLetra(p, 3);
        if (p[3].empty()) p[3] = "0";
        if (!pedir("LTPAL")) return ResultadoRedefinicao::cancelada;
        novo = p[0] + ", " + p[1] + ", " + p[2] + ", A" + p[3] + opcional(", ", p[4]);
    } else if (umDe(codigo, {"LPPD", "LCPD"})) {
        tirarLetra(p, 3);
        if (!pedir("LTPD")) return ResultadoRedefinicao::cancelada;
        novo = p[0] + ", " + p[1] + ", " + p[2] + opcional(", D", p[3]);
    } else if (umDe(codigo, {"LPP", "LPC", "LCP", "LCC", "LLP", "LLC", "LLL"})) {
        const std::string tabela = umDe(codigo, {"LLP", "LLC"}) ? "LLT" : codigo == "LLL" ? "LLL" : "LTT";
        if (!pedir(tabela)) return ResultadoRedefinicao::cancelada;
        novo = p[0] + ", " + p[1] + ", " + p[2];
    } else {
        return editarComoTexto(numLinha, instrucao, comentario);
    }
    return testarEGravarDoDialogo(numLinha, instrucao, novo, comentario);
}

ResultadoRedefinicao redefinirCirculo(EstadoJanela& estado, int32_t numLinha, const std::string& codigo, std::vector<std::string>& p,
                                      const std::string& comentario, const std::string& instrucao) {
    if (p.size() < numPartes) p.resize(numPartes);
    const auto tirar = [&p](std::initializer_list<size_t> ks) {
        for (size_t k : ks) tirarLetra(p, k);
    };
    bool (*editor)(EstadoJanela&, std::vector<std::string>&, std::string&) = nullptr;
    if (codigo == "CCD") {
        tirar({2, 3, 4});
        editor = montarArcoCCD;
    } else if (umDe(codigo, {"CPP", "CPL", "CPC"})) {
        tirar({3, 4});
        editor = montarArcoCPE;
    } else if (codigo == "CXYR") {
        tirar({1, 2, 3, 4, 5});
        editor = montarArcoCXYR;
    } else if (codigo == "CPR") {
        tirar({2, 3, 4});
        editor = montarArcoCPR;
    } else if (codigoCEER(codigo)) {
        tirar({3});
        editor = montarArcoCEER;
    } else if (codigoCEEE(codigo)) {
        editor = montarArcoCEEE;
    } else {
        return editarComoTexto(numLinha, instrucao, comentario);
    }
    std::string novo;
    if (!editor(estado, p, novo)) return ResultadoRedefinicao::cancelada;
    return testarEGravarDoDialogo(numLinha, instrucao, novo, comentario);
}

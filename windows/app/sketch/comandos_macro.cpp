// The macro menu's statement commands: loops, conditions, external programs
// and the page statements, composed from keyword cells and the answers of
// their parameter tables.
#include "windows/app/sketch/comandos_macro.h"

#include <utility>
#include <vector>

#include "kernel/geometry/conjuntos.h"
#include "kernel/geometry/elementos.h"
#include "kernel/profiles/perfis.h"
#include "language/intervalos.h"
#include "language/linha.h"
#include "platform/widgets/caixas.h"
#include "platform/widgets/dialogos_comuns.h"
#include "texts/listas.h"
#include "windows/editor/janela_texto.h"

#include "windows/app/dialogs/dialogo_parametros.h"
#include "windows/app/main/tabela_comandos.h"
#include "windows/editor/arquivos_sistema.h"
#include "windows/editor/texto_programa.h"
#include "language/macro.h"
#include "language/variaveis.h"
#include "platform/arquivos.h"
#include "language/interpretador.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "model/documento.h"
#include "texts/erros.h"
#include "kernel/geometry/formatacao.h"
#include "texts/texto.h"
#include "texts/codigo_mensagem.h"
#include "language/leitura_valores.h"

namespace {

constexpr CodigoMensagem mensagemNaoHabilitada{37};
constexpr CodigoMensagem mensagemArquivoIlegivel{606};
constexpr CodigoMensagem mensagemArquivoNaoGravado{607};
constexpr CodigoMensagem perguntaSobrescrever{1202};

// The answers of table `chave` (answer k for row k), or false when cancelled.
bool pedir(EstadoJanela& estado, const std::string& chave, std::vector<std::string>& a) {
    a.assign(21, "");
    std::string k = chave, mascara;
    return mostrarDialogoParametros(estado, k, a, 0, mascara);
}

std::string pagina() { return palavraChave(kw::ELEM_PAG) + std::to_string(documentoAtual.numeroLayerAtual); }

// Runs the statement of a command in store mode; nothing when it has none.
void executarComposto(const std::string& instrucao) {
    if (!instrucao.empty()) executarLinha(instrucao, ModoLinha::gravar);
}

// The statement commands: each opens its dialog when it has one, ends
// without effect when it is cancelled, and runs its statement.
void iniciarRepeticaoMacro(EstadoJanela& estado) {
    std::vector<std::string> a;
    if (!pedir(estado, "REP", a)) return;
    // The variable and its start value are written together, as the loop reads them.
    executarComposto(palavraChave(kw::CTRL_REP) + ", " + a[1] + a[2] + " " + ", " + palavraChave(kw::CTRL_ATE) + a[3] +
                     ", " + palavraChave(kw::INC) + a[4]);
}
void finalizarRepeticaoMacro(EstadoJanela&) { executarComposto(palavraChave(kw::FREP)); }
void iniciarCondicaoMacro(EstadoJanela& estado) {
    std::vector<std::string> a;
    if (pedir(estado, "SE", a)) executarComposto(palavraChave(kw::SE) + a[1]);
}
void iniciarSenaoMacro(EstadoJanela&) { executarComposto(palavraChave(kw::SENAO)); }
void finalizarCondicaoMacro(EstadoJanela&) { executarComposto(palavraChave(kw::FSE)); }
void executarProgramaExternoDialogo(EstadoJanela& estado) {
    std::vector<std::string> a;
    if (!pedir(estado, "EXEC", a)) return;
    std::string t = palavraChave(kw::EXEC) + ", " + a[1];
    if (!a[2].empty()) t += ", " + a[2];
    const struct {
        size_t resposta;
        kw::Celula palavra;
    } partes[] = {{3, kw::BANPF_A}, {4, kw::BANPF_AI}, {5, kw::BANPF_DX}, {6, kw::BANPF_DY}, {7, kw::BANPF_RP}};
    for (const auto& p : partes)
        if (!a[p.resposta].empty()) t += ", " + palavraChave(p.palavra) + a[p.resposta];
    executarComposto(t);
}
void copiarParaPagina(EstadoJanela& estado) {
    std::vector<std::string> a;
    // Geometry on any page may be picked while the dialog shows.
    const int32_t mantida = documentoAtual.layersSelecionaveis;
    documentoAtual.layersSelecionaveis = -1;
    const bool confirmado = pedir(estado, "GEOMETRIA", a);
    documentoAtual.layersSelecionaveis = mantida;
    if (confirmado) executarComposto(palavraChave(kw::COPIAR) + (a[1].empty() ? "" : ", " + a[1]));
}
void moverParaPagina(EstadoJanela& estado) {
    std::vector<std::string> a;
    if (pedir(estado, "GEOMETRIA", a)) executarComposto(palavraChave(kw::MOVER) + ", " + pagina() + ", " + a[1]);
}
void deslocarOrigemPagina(EstadoJanela& estado) {
    std::vector<std::string> a;
    if (!pedir(estado, "OPAG", a) || (a[1].empty() && a[2].empty())) return;
    std::string t = palavraChave(kw::OPAG) + std::to_string(documentoAtual.numeroLayerAtual);
    if (!a[1].empty()) t += ", " + a[1];
    if (!a[2].empty()) t += ", " + palavraChave(kw::DXF_A) + a[2];
    executarComposto(t);
}
void cancelarGeometriaPagina(EstadoJanela&) { executarComposto(palavraChave(kw::CANC) + ", " + pagina()); }

// A parameter that the macro replaces by picked elements (written in braces).
bool ehMarcadorSelecao(const ParametroMacro& p) {
    return p.tipo.size() >= 2 && std::string("pSCE").find(p.tipo[1]) != std::string::npos;
}

// Runs a macro file chosen by the user: its declared parameters are asked in
// the panel, the MACRO statement composed from the answers runs, and it is
// stored after the macro's title; the panel then asks again until cancelled.
void executarMacro(EstadoJanela& estado) {
    ArquivosSessao& arquivos = arquivosSessao();
    arquivos.ShowOpen("2");
    if (!arquivos.aceito) return;
    const std::string caminho = arquivos.nomeDoFile;
    const std::string nome = caminho.substr(caminho.find_last_of("\\/") + 1);
    if (nome.empty() || !plataforma::existeArquivo(plataforma::caminhoNativo(caminho))) return;
    arquivos.nomeEXEC = caminho;
    arquivos.SetDir("2");
    std::string texto;
    if (!plataforma::lerArquivoTexto(plataforma::caminhoNativo(caminho), texto)) {
        reportarErro(mensagemArquivoIlegivel, caminho, "", "", true);
        return;
    }
    const CabecalhoMacro cabecalho = lerCabecalhoMacro(texto, nome);
    const std::string inicio = palavraChave(kw::MACRO_MACRO) + " = " + nome;
    if (cabecalho.parametros.empty()) {
        if (executarLinha(inicio, ModoLinha::executar) == 0) acrescentarLinhaPrograma(inicio);
        return;
    }
    // The dialog of the declared parameters is built at run time in section 0.
    SecaoComandos secao;
    secao.itens.push_back({0, nome, "", 0, 0, ""});
    std::vector<std::string> respostas{""};
    for (const ParametroMacro& p : cabecalho.parametros) {
        secao.itens.push_back({static_cast<int16_t>(secao.itens.size()), p.nome, p.tipo, 0, 0, p.dica});
        respostas.push_back(p.padrao);
    }
    refazerPosicaoDoIndice(secao);
    while (true) {
        tabelaComandos.secoes[0] = secao;
        std::string chave, mascara;
        if (!mostrarDialogoParametros(estado, chave, respostas, -99, mascara)) return;
        std::string instrucao = inicio;
        for (size_t i = 0; i < cabecalho.parametros.size(); ++i) {
            const ParametroMacro& p = cabecalho.parametros[i];
            const bool marcador = ehMarcadorSelecao(p);
            instrucao += ", " + p.nome + (marcador ? "{" : "(") + respostas[i + 1] + (marcador ? "}" : ")");
        }
        // A failing statement has said why; the panel asks again.
        if (executarLinha(instrucao, ModoLinha::executar) != 0) continue;
        if (!cabecalho.titulo.empty()) acrescentarLinhaPrograma("'" + cabecalho.titulo);
        acrescentarLinhaPrograma(instrucao);
    }
}

// A macro file chosen by the user shown in the text window; when it was
// changed there, the user is asked before it is written back in the format
// it was read in.
void editarMacro(EstadoJanela&) {
    ArquivosSessao& arquivos = arquivosSessao();
    arquivos.ShowOpen("2");
    if (!arquivos.aceito) return;
    const std::string caminho = arquivos.nomeDoFile;
    const std::string nativo = plataforma::caminhoNativo(caminho);
    if (!plataforma::existeArquivo(nativo)) return;
    arquivos.nomeEXEC = caminho;
    arquivos.SetDir("2");
    JanelaDeTexto& janela = janelaDeTexto();
    int32_t formato = plataforma::formatoRtf;
    int erro = janela.rtb.carregarArquivo(nativo, formato);
    if (erro == plataforma::erroFormatoInvalido) {
        formato = plataforma::formatoTexto;
        erro = janela.rtb.carregarArquivo(nativo, formato);
    }
    if (erro != 0) return;
    janela.Caption = "Orvane - " + caminho;
    janela.modificado = false;
    janela.preparar("MACRO");
    janela.modificado = false;
    janela.mostrarModal();
    if (!janela.modificado || !perguntarSimNaoMensagens(caminho)) return;
    if (janela.rtb.salvarArquivo(nativo, formato) != 0) reportarErro(mensagemArquivoNaoGravado, caminho, "", "", true);
}

// Picked geometry written as a program file of its own (points, lines and
// circles numbered from 1 in the file), for the EXEC statement; an existing
// file is replaced only after the user says so.
void criarProgramaExterno(EstadoJanela& estado) {
    std::vector<std::string> a;
    if (!pedir(estado, "GEOMETRIA", a)) return;
    const std::string proposto = plataforma::juntarCaminho(diretoriosSistema[1], std::string("OUT") + extensaoPrograma);
    std::string nome;
    for (;;) {
        nome.clear();
        if (!plataforma::escolherArquivoComum(true, proposto, nome) || aparar(nome).empty()) return;
        if (!plataforma::existeArquivo(plataforma::caminhoNativo(nome))) break;
        const int resposta = plataforma::mostrarCaixa(obterMensagemGeral(perguntaSobrescrever), plataforma::Botoes::simNao,
                                                      plataforma::Icone::pergunta, "Orvane");
        if (resposta == plataforma::respostaSim) break;
    }
    std::string selecao = a[1];
    if (recomporLinha(selecao, false)) return;
    std::vector<std::string> partes;
    std::string separadores;
    separarPartesLinha(selecao, partes, separadores);
    int32_t contadores[4] = {0, 0, 0, 0};
    const kw::Celula nomes[4] = {kw::ELEM_P, kw::ELEM_P, kw::ELEM_L, kw::ELEM_C};
    std::string conteudo;
    const auto escrever = [&](const Elemento& e) {
        if (e.tipo < 1 || e.tipo > 3) return;
        conteudo += palavraChave(nomes[e.tipo]) + std::to_string(++contadores[e.tipo]) + ", " + descreverElemento(e, 6) + "\r\n";
    };
    const Documento& d = documentoAtual;
    for (std::string parte : partes) {
        parte = aparar(parte);
        if (parte.empty()) continue;
        const std::string tipo = lerNomeAntesOperador(parte);
        const double valor = lerValorAposNome(parte);
        const int32_t n = valor >= 0 && valor < 1e9 ? static_cast<int32_t>(valor) : -1;
        if (n < 0) continue;
        if (tipo == palavraChave(kw::ELEM_PF)) {
            if (!existePerfil(n)) continue;
            const Perfil& p = std::as_const(d.tabelaPerfis)[static_cast<size_t>(n)];
            for (int32_t i = 0; i < p.elementosAtivos && static_cast<size_t>(i) < p.elementos.size(); ++i)
                escrever(p.elementos[static_cast<size_t>(i)]);
        } else if (tipo == palavraChave(kw::ELEM_CONJ)) {
            if (const std::vector<Elemento>* pontos = pontosDoConjunto(n))
                for (Elemento e : *pontos) {
                    e.tipo = tipoPonto;
                    escrever(e);
                }
        } else if (tipo == palavraChave(kw::ELEM_P) || tipo == palavraChave(kw::ELEM_L) ||
                   tipo == palavraChave(kw::ELEM_C)) {
            const int32_t t = tipo == palavraChave(kw::ELEM_P) ? 1 : tipo == palavraChave(kw::ELEM_L) ? 2 : 3;
            const Elemento e = obterElementoPLC(t, n, false);
            if (e.numero != 0) escrever(e);
        }
    }
    if (!plataforma::gravarArquivoAtomico(plataforma::caminhoNativo(nome), conteudo))
        reportarErro(mensagemArquivoNaoGravado, nome, "", "", true);
}

}  // namespace

void executarComandoMacro(EstadoJanela& estado, const std::string& chave) {
    static const std::pair<const char*, void (*)(EstadoJanela&)> comandos[] = {
        {"r1", executarMacro},
        {"r2", editarMacro},
        {"r3", iniciarRepeticaoMacro},
        {"r4", finalizarRepeticaoMacro},
        {"r5", iniciarCondicaoMacro},
        {"r6", iniciarSenaoMacro},
        {"r7", finalizarCondicaoMacro},
        {"r8", [](EstadoJanela&) { mostrarVariaveis(); }},
        {"r9", executarProgramaExternoDialogo},
        {"r10", copiarParaPagina},
        {"r11", moverParaPagina},
        {"r12", deslocarOrigemPagina},
        {"r13", cancelarGeometriaPagina},
        {"r14", criarProgramaExterno},
    };
    for (const auto& [chaveComando, comando] : comandos)
        if (chave == chaveComando) {
            comando(estado);
            return;
        }
}

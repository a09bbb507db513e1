// The technology statements composed from dialogs: each builder asks for its
// values, composes one line from the cutting keywords of the current
// language and stores it through the line interpreter, asking again while
// the statement is refused.
#include "windows/app/technology/dialogos_tecnologia.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "windows/app/technology/aba_tecnologia.h"
#include "windows/app/dialogs/dialogo_configuracao.h"
#include "windows/app/dialogs/dialogo_parametros.h"
#include "windows/app/dialogs/dialogos_valores.h"
#include "windows/app/sketch/redefinicao.h"
#include "windows/app/banks/visualizador_banco.h"
#include "windows/editor/execucao_programa.h"
#include "windows/editor/texto_programa.h"
#include "kernel/geometry/formatacao.h"
#include "language/interpretador.h"
#include "language/expressoes.h"
#include "language/intervalos.h"
#include "language/linha.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "vocabulary/palavras_tecnologia.h"
#include "model/documento.h"
#include "model/elemento.h"
#include "model/parametros_sistema.h"
#include "statements/nesting/banco_perfis.h"
#include "platform/widgets/controles.h"
#include "platform/widgets/dialogos_comuns.h"
#include "statements/settings/tabela_maquinas.h"
#include "statements/technology/estado_cl.h"
#include "statements/technology/mensagens_tecnologia.h"
#include "texts/erros.h"
#include "texts/listas.h"
#include "texts/texto.h"
#include "texts/codigo_mensagem.h"
#include "language/leitura_valores.h"

std::vector<std::string> respostasDialogo(51);
std::string comandoReeditado;

namespace {

constexpr CodigoMensagem mensagemNaoHabilitada{37};
constexpr CodigoMensagem mensagemFerramentaNaoDefinida{19};
constexpr CodigoMensagem mensagemChapaJaDefinida{600};
constexpr const char* separadorCorte = linhaSeparadoraGrupo;

std::vector<std::string>& respostasTecnologia() {
    if (respostasDialogo.size() < 51) respostasDialogo.resize(51);
    return respostasDialogo;
}

void esvaziar(size_t de, size_t ate) {
    auto& r = respostasTecnologia();
    for (size_t k = de; k <= ate && k < r.size(); ++k) r[k].clear();
}

std::string palavraTecnologia(kwt::Celula c) { return obterPalavraTecnologia(c); }

std::string tresDecimais(double valor) { return formatarNumero(valor, "...3.."); }

bool positivo(const std::string& texto) { return !texto.empty() && std::strtod(texto.c_str(), nullptr) > 0; }

// A loop radius or minimal angle as typed, kept when its value is above 0:
// the parenthesised parts are evaluated (an unbalanced one says so), and
// the text must then begin with a positive number.
bool expressaoPositiva(const std::string& texto) {
    if (aparar(texto).empty()) return false;
    std::string copia = texto;
    if (avaliarExpressao(copia, true) != 0) return false;
    return lerNumeroInicial(copia) > 0;
}

// The technology the dialogs propose: the machine and material selected in
// the cutting table, with the thickness row of the sheet in use however it
// was made (the sheet dialog or a typed statement): the material's row whose
// thickness is the sheet's. Before a sheet, or where the material has no
// row of the sheet's thickness, the row selected in the table. A selection
// outside the table gives empty names and zeros.
struct Tecnologia {
    std::string maquina, material;
    Espessura valores;
};
Tecnologia tecnologiaSelecionada() {
    Tecnologia t;
    if (const Maquina* m = maquinaSelecionada()) t.maquina = m->nome;
    if (const Material* m = materialSelecionado()) t.material = m->nome;
    if (const Espessura* e = espessuraParaChapa(estadoCorte.chapaDefinida > 0 ? estadoCorte.espessuraChapa : 0))
        t.valores = *e;
    return t;
}

// Shows the cutting table `tabela` on the answers `r` (the shared
// `respostasDialogo`, or a builder's own); false after a cancel, when slot 1
// holds ESC.
bool pedirParametrosComando(EstadoJanela& estado, const std::string& tabela, std::vector<std::string>& r) {
    std::string chave = tabela, mascara;
    return mostrarDialogoParametros(estado, chave, r, 1, mascara) && !(r.size() > 1 && r[1] == "\x1b");
}

// Stores `linha` in the program; false when the interpreter or the
// technology handler refused it (each has said why).
bool armazenar(const std::string& linha) {
    estadoErroTecnologia.erroTecnologia = 0;
    const bool aceita = executarLinha(linha, ModoLinha::gravar) == 0 && estadoErroTecnologia.erroTecnologia == 0;
    estadoErroTecnologia.erroTecnologia = 0;
    return aceita;
}

// Nothing moves before a tool: message 19, then the tool's dialog.
bool exigirFerramenta(EstadoJanela& estado) {
    if (!estadoCorte.chaveNoFerramenta.empty()) return true;
    mostrarErroTecnologia(mensagemFerramentaNaoDefinida, "", "");
    estadoErroTecnologia.erroTecnologia = 0;
    estadoErroTecnologia.subCodigoErroTecnologia = 0;
    return montarComandoFDEF(estado);
}

// The line a re-edit of the tree rewrites (0: none).
int32_t linhaReeditada = 0;

// The text of program line i, upper-cased, without its comment and trimmed.
std::string textoDaLinha(int32_t i) {
    std::string texto = documentoAtual.programa.linhas[static_cast<size_t>(i)].texto;
    const size_t comentario = posicaoComentario(texto);
    if (comentario != std::string::npos) texto.erase(comentario);
    return maiusculas(aparar(texto));
}

// The first number no cut statement of the program uses but the line being
// re-edited, whose own number is free for it again.
int32_t primeiroCorteLivre() {
    const std::string nome = maiusculas(palavraTecnologia(kwt::CORTE));
    std::vector<bool> usados(1);
    const Programa& programa = documentoAtual.programa;
    for (int32_t i = 1; i <= programa.ultimaLinha && static_cast<size_t>(i) < programa.linhas.size(); ++i) {
        if (i == linhaReeditada) continue;
        const std::string texto = textoDaLinha(i);
        if (nome.empty() || texto.compare(0, nome.size(), nome) != 0) continue;
        size_t fim = nome.size();
        while (fim < texto.size() && std::isdigit(static_cast<unsigned char>(texto[fim]))) ++fim;
        if (fim == nome.size() || fim - nome.size() > 6) continue;
        const size_t n = std::stoul(texto.substr(nome.size(), fim - nome.size()));
        if (usados.size() <= n) usados.resize(n + 1);
        usados[n] = true;
    }
    for (size_t n = 1; n < usados.size(); ++n)
        if (!usados[n]) return static_cast<int32_t>(n);
    return static_cast<int32_t>(std::max<size_t>(usados.size(), 1));
}

// Whether a process statement of the program ("n", "n, A") names cut `n`:
// such a cut keeps its number when it is re-edited.
bool processoNomeiaCorte(int32_t n) {
    const Programa& programa = documentoAtual.programa;
    for (int32_t i = 1; i <= programa.ultimaLinha && static_cast<size_t>(i) < programa.linhas.size(); ++i) {
        const std::string texto = textoDaLinha(i);
        const std::string primeiro = aparar(texto.substr(0, texto.find(',')));
        if (verificarNumero(primeiro) && std::lround(valorLiteralNumerico(primeiro)) == n) return true;
    }
    return false;
}

// A value as it follows its word in a statement: a number or a
// parenthesised expression as typed; any other expression in parentheses,
// so that the statement evaluates it.
std::string comoValor(const std::string& texto) {
    const std::string t = aparar(texto);
    if (verificarNumero(t) || (t.size() >= 2 && t.front() == '(' && t.back() == ')')) return t;
    return "(" + t + ")";
}

// The answers of a re-edit come from the stored statement; a new statement
// starts from the builder's defaults.
void iniciarRespostas(bool reedicao, size_t de, size_t ate) {
    if (!reedicao) esvaziar(de, ate);
}

// Runs a composed statement, or keeps it for the re-edit: true when it was
// accepted or kept.
bool concluir(const std::string& linha, bool reedicao) {
    if (reedicao) {
        comandoReeditado = linha;
        return true;
    }
    return armazenar(linha);
}

// The remnant of the remnant bank named `nome`, or null.
const Perfil* sobraDoBanco(const std::string& nome) {
    const BancoPerfis& slot = slotDoBanco(bancoSobras);
    const int32_t i = procurarNomeNaLista(nome, slot);
    if (i < 0 || i >= slot.numEntradas() || static_cast<size_t>(i) >= slot.perfis.size()) return nullptr;
    return &slot.perfis[static_cast<size_t>(i)];
}

// A remnant's label holds the technology it was cut with: machine,
// material, remnant name, thickness to piercing time, lead-in radius to
// price per kilogram. Parts that are missing or no number leave the value
// as the cutting table gave it.
void tecnologiaDaSobra(const Perfil& sobra, Tecnologia& t) {
    std::vector<std::string> partes;
    std::string separadores;
    separarPartesLinha(sobra.nome, partes, separadores);
    const auto parte = [&partes](size_t k) { return k < partes.size() ? aparar(partes[k]) : std::string(); };
    if (!parte(0).empty()) t.maquina = parte(0);
    if (!parte(1).empty()) t.material = parte(1);
    for (size_t k = 3; k <= 14; ++k) {
        const std::string texto = parte(k);
        if (texto.empty() || !verificarNumero(texto)) continue;
        // Parts 3 to 8 are values 0 to 5; parts 9 to 14 values 8 to 13.
        const size_t valor = k <= 8 ? k - 3 : k - 1;
        t.valores.valor(valor) = lerValorDecimal(texto);
    }
}

// The outline chosen in the technology choice: a drawn profile (its
// reference with the mark "*") or a remnant of the remnant bank (its name);
// null when none is chosen or it names nothing.
const Perfil* contornoEscolhido(std::string& referencia, bool& sobra) {
    referencia.clear();
    sobra = false;
    if (sobraDeChapa.empty()) return nullptr;
    std::string texto = sobraDeChapa;
    const bool perfil = texto.front() == '*' || texto.back() == '*';
    if (texto.front() == '*') texto.erase(0, 1);
    else if (texto.back() == '*') texto.pop_back();
    referencia = aparar(texto);
    if (!perfil) {
        sobra = true;
        return sobraDoBanco(referencia);
    }
    const std::string& pf = palavraChave(kw::ELEM_PF);
    const std::string maiuscula = maiusculas(referencia);
    if (maiuscula.compare(0, pf.size(), pf) != 0) return nullptr;
    const double n = lerNumeroInicial(maiuscula.substr(pf.size()));
    if (!(n >= 1 && n < static_cast<double>(documentoAtual.tabelaPerfis.size()))) return nullptr;
    const Perfil& p = std::as_const(documentoAtual.tabelaPerfis)[static_cast<size_t>(n)];
    return p.elementosAtivos > 0 ? &p : nullptr;
}

}  // namespace

bool montarAtribuicaoTecnologia(AtribuicaoTecnologia tipo, bool reedicao) {
    struct Forma {
        kwt::Celula palavra;
        CodigoMensagem mensagem;
    };
    static constexpr Forma formas[] = {{kwt::ID, 117}, {kwt::BM, 115}, {kwt::CE, 116}};
    const Forma& forma = formas[static_cast<size_t>(tipo)];
    auto& r = respostasTecnologia();
    if (!reedicao && tipo != AtribuicaoTecnologia::comandoEspecial) r[2].clear();
    while (true) {
        std::string resposta;
        if (!plataforma::mostrarEntrada(obterMensagemCorte(forma.mensagem), "Orvane", r[2], resposta)) return false;
        if (aparar(resposta).empty()) return false;
        if (concluir(palavraTecnologia(forma.palavra) + " = " + resposta, reedicao)) return true;
        r[2] = resposta;
    }
}

bool montarComandoFDEF(EstadoJanela& estado, bool reedicao) {
    auto& r = respostasTecnologia();
    iniciarRespostas(reedicao, 1, 20);
    const Tecnologia t = tecnologiaSelecionada();
    // A re-edited tool keeps the technology its process word names.
    if (!reedicao || r[1].empty()) r[1] = t.maquina;
    if (!reedicao) {
        r[5] = tresDecimais(t.valores.offset);
        if (t.valores.avanco > 0) r[6] = tresDecimais(t.valores.avanco);
        if (t.valores.potencia > 0) r[7] = tresDecimais(t.valores.potencia);
    }
    bool aceita = false;
    while (!aceita && pedirParametrosComando(estado, "FDEF", r)) {
        std::string linha = palavraTecnologia(kwt::FERR) + " = ";
        // The process follows the technology's name: laser, oxy-fuel,
        // plasma, water-jet; another name gives none.
        static constexpr kwt::Celula processos[] = {kwt::LASER, kwt::FERR_OXI, kwt::PLASMA, kwt::WATER};
        const std::string nome = maiusculas(r[1]);
        for (int i = 0; i < 4; ++i) {
            if (nome == maiusculas(obterMensagemCorte(static_cast<int32_t>(410 + i)))) {
                linha += palavraTecnologia(processos[i]);
                break;
            }
        }
        // The diameter is twice the kerf; a kerf that is no number goes as
        // typed, so that the statement says what is wrong with it.
        const double kerf = lerComprimento(r[5]);
        linha += " , " + palavraTecnologia(kwt::DIAM) + " " + (kerf == valorAusente ? r[5] : tresDecimais(2 * kerf));
        if (!r[6].empty()) linha += ", " + palavraTecnologia(kwt::FERR_AV) + " " + r[6];
        if (!r[7].empty()) linha += ", " + palavraTecnologia(kwt::POT) + " " + r[7];
        aceita = concluir(linha, reedicao);
    }
    esvaziar(1, 20);
    return aceita;
}

namespace {
// The feed and M-function statements: the keyword and the one value.
bool montarComandoValor(EstadoJanela& estado, const char* tabela, kwt::Celula instrucao, bool reedicao) {
    auto& r = respostasTecnologia();
    iniciarRespostas(reedicao, 0, 20);
    while (pedirParametrosComando(estado, tabela, r))
        if (concluir(palavraTecnologia(instrucao) + " " + r[1], reedicao)) return true;
    return false;
}
}  // namespace

bool montarComandoAVAN(EstadoJanela& estado, bool reedicao) { return montarComandoValor(estado, "AVAN", kwt::AV, reedicao); }
bool montarComandoINSM(EstadoJanela& estado, bool reedicao) { return montarComandoValor(estado, "INSM", kwt::M, reedicao); }

bool montarComandoPeca(EstadoJanela& estado, bool reedicao) {
    auto& r = respostasTecnologia();
    iniciarRespostas(reedicao, 1, 20);
    Tecnologia t = tecnologiaSelecionada();
    // The sheet's outline chosen in the technology choice: a remnant brings
    // the technology it was cut with.
    std::string referencia;
    bool sobra = false;
    const Perfil* contorno = reedicao ? nullptr : contornoEscolhido(referencia, sobra);
    if (!reedicao && !referencia.empty() && contorno == nullptr) {
        // A profile or remnant that is gone since it was chosen.
        reportarErro(sobra ? 601 : 61, referencia, "", "", true);
        esvaziar(1, 20);
        return false;
    }
    if (contorno && sobra) tecnologiaDaSobra(*contorno, t);
    if (!reedicao) {
        const Espessura& v = t.valores;
        r[1] = tresDecimais(v.espessura);
        if (contorno) {
            r[4] = referencia;
            r[2] = tresDecimais(std::fabs(contorno->xMax - contorno->xMin));
            r[3] = tresDecimais(std::fabs(contorno->yMax - contorno->yMin));
        } else {
            r[2] = tresDecimais(v.comprimentoChapa);
            r[3] = tresDecimais(v.larguraChapa);
        }
        r[6] = t.material;
        r[7] = tresDecimais(v.raioEntrada);
        r[8] = tresDecimais(v.margemChapa);
        r[9] = tresDecimais(v.quadrante);
        r[10] = tresDecimais(v.distanciaPecas);
    }
    while (true) {
        if (!pedirParametrosComando(estado, "PECA", r) || r[1].empty()) {
            esvaziar(1, 20);
            return false;
        }
        std::string linha = palavraTecnologia(kwt::CHAPA);
        if (!r[4].empty()) {
            // A remnant's bank is named first, so that a run finds it again.
            if (!reedicao && sobra && !slotDoBanco(bancoSobras).nomeArquivo.empty() &&
                !armazenar(palavraTecnologia(kwt::BANPF) + " = \"" + slotDoBanco(bancoSobras).nomeArquivo + "\""))
                continue;
            linha += ", " + palavraChave(kw::ELEM_PF) + " \"" + r[4] + "\"";
        }
        if (!r[6].empty()) linha += ", " + r[6];
        linha += ", " + palavraTecnologia(kwt::ESP) + " " + r[1];
        linha += ", " + palavraTecnologia(kwt::CHAPA_COMP) + " " + r[2];
        linha += ", " + palavraTecnologia(kwt::LARG) + " " + r[3];
        static constexpr std::pair<size_t, kwt::Celula> opcionais[] = {
            {7, kwt::CHAPA_R}, {8, kwt::CHAPA_M}, {9, kwt::Q}, {10, kwt::CHAPA_DEP}};
        for (const auto& [resposta, celula] : opcionais)
            if (positivo(r[resposta])) linha += ", " + palavraTecnologia(celula) + " " + r[resposta];
        if (reedicao) {
            // The tool and the refresh after the sheet are lines of their
            // own, already in the program.
            comandoReeditado = linha;
            esvaziar(1, 20);
            return true;
        }
        if (!armazenar(linha)) continue;
        const bool ferramenta = montarComandoFDEF(estado);
        // The whole sheet in view; a change of view is no line of the
        // program, so the zoom runs without being stored.
        executarLinha(palavraChave(kw::VOT), ModoLinha::executar);
        esvaziar(1, 20);
        return ferramenta;
    }
}

bool montarComandoOrigemCorte(EstadoJanela& estado, bool reedicao) {
    if (!reedicao && !exigirFerramenta(estado)) return false;
    auto& r = respostasTecnologia();
    iniciarRespostas(reedicao, 0, 20);
    while (pedirParametrosComando(estado, "ORIGEMCORTE", r)) {
        std::string linha = palavraTecnologia(kwt::ORCOR) + ", " + palavraTecnologia(kwt::PA) + r[1];
        if (!r[2].empty()) linha += ", " + palavraTecnologia(kwt::PR) + r[2];
        if (!r[3].empty()) linha += ", " + palavraTecnologia(kwt::ORCOR_A) + " " + r[3];
        if (concluir(linha, reedicao)) return true;
    }
    return false;
}

bool montarComandoPDEF(EstadoJanela& estado, bool reedicao) {
    auto& r = respostasTecnologia();
    iniciarRespostas(reedicao, 0, 40);
    bool aceita = false;
    while (!aceita && pedirParametrosComando(estado, "PDEF", r)) {
        std::string linha = palavraTecnologia(kwt::PDEF) + " " + r[1];
        if (!r[2].empty()) linha += ",  " + palavraTecnologia(kwt::PDEF_A) + " " + r[2];
        for (int32_t k = 3; k <= 6; ++k)
            if (!r[static_cast<size_t>(k)].empty())
                linha += ", " + palavraTecnologia(kwt::noGrupoDe(kwt::PDEF_A, k - 1)) + " " + r[static_cast<size_t>(k)];
        if (!r[7].empty()) linha += ", " + palavraTecnologia(kwt::UEL) + " 1";
        aceita = concluir(linha, reedicao);
    }
    esvaziar(0, 40);
    return aceita;
}

bool montarComandoREPT1(EstadoJanela& estado, bool reedicao) {
    auto& r = respostasTecnologia();
    iniciarRespostas(reedicao, 0, 20);
    while (pedirParametrosComando(estado, "REPT1", r)) {
        std::string linha = palavraTecnologia(kwt::RTEC) + ", " + palavraTecnologia(kwt::NREP) + r[1];
        if (!r[2].empty()) linha += ", X " + r[2];
        if (!r[3].empty()) linha += ", Y " + r[3];
        if (!r[4].empty()) linha += ", " + palavraTecnologia(kwt::ATE) + " " + r[4];
        if (!r[5].empty()) linha += ", " + palavraTecnologia(kwt::TAQUE) + " " + r[5];
        if (concluir(linha, reedicao)) return true;
    }
    return false;
}

bool montarComandoMovimento(EstadoJanela& estado, int32_t tipo, int32_t incremental, bool reedicao,
                            std::vector<std::string> respostasMovimento) {
    if ((tipo != 0 && tipo != 1) || (incremental != 0 && incremental != 1)) return false;
    // Rapid or working feed, absolute or incremental: table and keyword.
    static constexpr std::pair<const char*, kwt::Celula> formas[2][2] = {
        {{"MVR", kwt::MOVRAP}, {"MVRI", kwt::MOVRI}}, {{"MVT", kwt::MOVTRA}, {"MVTI", kwt::MOVTI}}};
    const auto& [tabela, instrucao] = formas[tipo][incremental];
    std::vector<std::string> r = reedicao ? std::move(respostasMovimento) : std::vector<std::string>{};
    r.resize(8);
    while (pedirParametrosComando(estado, tabela, r)) {
        std::string linha = palavraTecnologia(instrucao) + ", " + r[1];
        if (!r[2].empty()) linha += ", " + r[2];
        if (r.size() > 3 && !r[3].empty()) linha += ", " + palavraTecnologia(kwt::FERR_AV) + r[3];
        if (concluir(linha, reedicao)) return true;
    }
    return false;
}

bool montarComandoCortar(EstadoJanela& estado, bool reedicao, int32_t numeroReeditado) {
    auto& r = respostasTecnologia();
    if (!reedicao) {
        esvaziar(1, 40);
        const Tecnologia t = tecnologiaSelecionada();
        r[13] = r[14] = r[16] = "#";
        r[4] = tresDecimais(estadoCorte.diametroFerramenta / 2);
        r[7] = "1";
        r[10] = tresDecimais(t.valores.tempoFuracao);
        r[11] = tresDecimais(t.valores.tempoAquecimento);
        r[41] = "#";
        r[45] = tresDecimais(t.valores.raioEntrada != 0 ? t.valores.raioEntrada : estadoCorte.diametroFerramenta / 2);
        r[21] = "#";
        r[31] = "#";
    }
    const auto marcada = [&r](size_t k) { return !r[k].empty(); };
    while (true) {
        estadoErroTecnologia.subCodigoErroTecnologia = 0;
        if (!pedirParametrosComando(estado, "CORTAR", r)) return false;
        std::string argumentos;
        std::string perfis = maiusculas(r[1]);
        removerEspacos(perfis);
        if (!perfis.empty()) argumentos += "," + perfis;
        if (marcada(12)) argumentos += "," + palavraTecnologia(kwt::TODOS);
        // Without a profile there is nothing to cut: the panel asks again.
        if (argumentos.empty()) continue;
        // A continuous cut starts from an entry point of its own, stored
        // before the statement (a re-edit keeps the one it names).
        bool separado = false;
        if (marcada(28)) {
            std::string entrada = aparar(r[28]);
            const std::string& pe = palavraChave(kw::PE);
            if (!reedicao || maiusculas(entrada).compare(0, pe.size(), pe) != 0) {
                if (!reedicao) {
                    executarLinha(separadorCorte, ModoLinha::gravar);
                    separado = true;
                }
                const std::string nome = pe + std::to_string(documentoAtual.numPontosEntrada() + 1);
                if (!armazenar(nome + ", " + entrada)) {
                    if (separado) executarLinha(separadorCorte, ModoLinha::gravar);
                    continue;
                }
                entrada = nome;
            }
            r[28] = entrada;
            argumentos += "," + palavraTecnologia(kwt::CCONT) + "," + entrada;
        } else {
            const std::string ot = palavraTecnologia(kwt::OT);
            if (marcada(21)) argumentos += "," + ot + "0";
            else if (marcada(22)) argumentos += "," + ot + "-1";
            else if (marcada(23)) argumentos += "," + ot + "-2";
            else if (marcada(24))
                argumentos += "," + ot + tresDecimais(std::abs(std::strtod(r[24].c_str(), nullptr)));
            else if (marcada(25)) argumentos += "," + ot + "-3";
            else argumentos += "," + palavraTecnologia(kwt::NOT);
        }
        const std::string cc = palavraTecnologia(kwt::CC);
        if (marcada(31)) argumentos += "," + cc + "1";
        else if (marcada(32)) argumentos += "," + cc + "2";
        else if (marcada(33)) argumentos += "," + cc + "3";
        if (expressaoPositiva(r[35])) argumentos += "," + palavraTecnologia(kwt::RC) + comoValor(r[35]);
        if (expressaoPositiva(r[36])) argumentos += "," + palavraTecnologia(kwt::AC) + comoValor(r[36]);
        if (marcada(26)) argumentos += "," + palavraTecnologia(kwt::TPECA);
        argumentos = aparar(argumentos).substr(1);
        normalizarLinha(argumentos);

        // A re-edited cut takes the first free number, as a new one does,
        // unless a process statement refers to it by its number.
        const int32_t numero =
            reedicao && numeroReeditado > 0 && processoNomeiaCorte(numeroReeditado) ? numeroReeditado : primeiroCorteLivre();
        std::string linha = palavraTecnologia(kwt::CORTE) + std::to_string(numero) + " = " + argumentos;
        if (marcada(4)) linha += ", " + palavraTecnologia(kwt::MOV_OFFSET) + " " + r[4];
        if (marcada(5)) linha += ", " + palavraTecnologia(kwt::MOV_CORR) + (marcada(6) ? " " + r[6] : "");
        if (r[7] == "1") linha += ", " + palavraTecnologia(kwt::MOV_DIR);
        if (marcada(9) || marcada(15))
            linha += ", " + palavraTecnologia(kwt::FURA) + " " + r[10] + ", " + palavraTecnologia(kwt::TAQUE) + " " + r[11];
        if (marcada(15)) linha += ", " + palavraTecnologia(kwt::PREFURAR);
        if (marcada(13) && marcada(45)) {
            static constexpr kw::Celula entradas[] = {kw::ARCO, kw::GOTA, kw::MEIAGOTA, kw::RETA};
            for (size_t i = 0; i < 4; ++i) {
                if (!marcada(41 + i)) continue;
                linha += ", " + palavraChave(entradas[i]) + r[45];
                break;
            }
        }
        if (reedicao) {
            comandoReeditado = linha;
            return true;
        }
        // Both separators are stored whatever the statement does, so the
        // program never holds an open separator.
        if (!separado) executarLinha(separadorCorte, ModoLinha::gravar);
        const bool aceita = armazenar(linha);
        if (aceita && !r[17].empty()) executarLinha(palavraTecnologia(kwt::EXECPOS) + ", " + r[17], ModoLinha::executar);
        executarLinha(separadorCorte, ModoLinha::gravar);
        if (aceita) return true;
    }
}

bool montarComandoMarcar(EstadoJanela& estado) {
    auto& r = respostasTecnologia();
    esvaziar(1, 40);
    r[8] = "1";
    while (true) {
        estadoErroTecnologia.subCodigoErroTecnologia = 0;
        if (!pedirParametrosComando(estado, "MARCAR", r)) return false;
        std::string linha = palavraTecnologia(kwt::MARCA) + " = ";
        // The marking kind: pneumatic, else zinc, else the machine's own.
        if (!r[22].empty()) linha += " " + palavraTecnologia(kwt::PNEUMA) + ", ";
        else if (!r[21].empty()) linha += " " + palavraTecnologia(kwt::MARCA_OXI) + ", ";
        std::string argumentos;
        std::string perfis = maiusculas(r[2]);
        removerEspacos(perfis);
        if (!perfis.empty()) argumentos += "," + perfis;
        if (!r[9].empty()) argumentos += "," + palavraTecnologia(kwt::TODOS);
        if (!aparar(r[10]).empty()) argumentos += "," + aparar(r[10]);
        if (!r[11].empty()) argumentos += "," + palavraTecnologia(kwt::TM) + r[11];
        // Nothing to mark: the panel asks again.
        if (argumentos.empty()) continue;
        argumentos.erase(0, 1);
        normalizarLinha(argumentos);
        linha += argumentos;
        if (!r[5].empty()) linha += ", " + palavraTecnologia(kwt::MOV_OFFSET) + " " + r[5];
        if (!r[6].empty()) linha += ", " + palavraTecnologia(kwt::MOV_CORR) + (r[7].empty() ? "" : " " + r[7]);
        if (r[8] == "1") linha += ", " + palavraTecnologia(kwt::MOV_DIR);
        if (armazenar(linha)) return true;
    }
}

void executarBotaoTecnologia(EstadoJanela& estado, const std::string& chave) {
    if (chave == "r1") {
        montarAtribuicaoTecnologia(AtribuicaoTecnologia::identificacao);
    } else if (chave == "r2") {
        if (estadoCorte.chapaDefinida > 0) {
            mostrarErroTecnologia(mensagemChapaJaDefinida, "", "");
            estadoErroTecnologia.erroTecnologia = 0;
            return;
        }
        // The technology first: machine, material and thickness, or a drawn
        // profile as the sheet when there is one.
        botaoUsarPerfil().definirHabilitado(documentoAtual.maiorNumeroPerfil > 0);
        showTecnologia(estado);
        if (respostaConfiguracao == RespostaConfiguracao::confirmada) montarComandoPeca(estado);
    } else if (chave == "r3") {
        montarComandoPDEF(estado);
    } else if (chave == "r4") {
        montarComandoFDEF(estado);
    } else if (chave == "r5") {
        montarComandoAVAN(estado);
    } else if (chave == "r6") {
        montarAtribuicaoTecnologia(AtribuicaoTecnologia::blocoMaquina);
    } else if (chave == "r7") {
        montarComandoINSM(estado);
    } else if (chave == "r8") {
        montarAtribuicaoTecnologia(AtribuicaoTecnologia::comandoEspecial);
    } else if (chave == "r9") {
        montarComandoOrigemCorte(estado);
    }
}

bool executarBotaoCorte(EstadoJanela& estado, const std::string& chave) {
    if (chave == "r3" || chave == "r4") return true;
    if (chave != "r1" && chave != "r2" && !(chave >= "r5" && chave <= "r9" && chave.size() == 2)) return false;
    if (!exigirFerramenta(estado)) return true;
    if (chave == "r9") {
        // A catalogued part: its statement is stored and builds the part.
        const std::string instrucao = cortarPerfilCatalogado(estado);
        if (!instrucao.empty()) armazenar(instrucao);
    } else if (chave == "r1") {
        montarComandoCortar(estado);
    } else if (chave == "r2") {
        montarComandoMarcar(estado);
    } else {
        const int32_t n = chave[1] - '5';
        montarComandoMovimento(estado, n % 2, n / 2);
    }
    return true;
}

namespace {

// The comment (from the first "'" outside quotes on), cut off `texto`.
std::string separarComentario(std::string& texto) {
    const size_t p = posicaoComentario(texto);
    if (p == std::string::npos) return {};
    std::string comentario = texto.substr(p);
    texto.erase(p);
    return aparar(comentario).empty() ? std::string() : comentario;
}

// A value as written after its word: the quotes of a text taken off.
std::string valorEscrito(const Token& t) {
    std::string v = aparar(t.sufixo);
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    return v;
}

// How a re-edit of one statement ended.
enum class Reedicao { composta, cancelada, semDialogo };

// The answers of the cut dialog from a stored cut statement: every option
// of the statement is carried, so that confirming the dialog unchanged
// gives the same statement.
void respostasDoCorte(const LinhaPrograma& linha, std::vector<std::string>& r) {
    r[14] = r[16] = "#";
    static constexpr kw::Celula entradas[] = {kw::ARCO, kw::GOTA, kw::MEIAGOTA, kw::RETA};
    for (int32_t i = 2; i <= linha.tokensEmUso; ++i) {
        const Token& t = linha.token(i);
        const std::string& w = t.nome;
        const std::string v = valorEscrito(t);
        const auto eh = [&w](kwt::Celula c) { return !w.empty() && w == palavraTecnologia(c); };
        if (w == palavraChave(kw::ELEM_PF) || (w.size() > 1 && w[0] == '-' && w.substr(1) == palavraChave(kw::ELEM_PF))) {
            r[1] += aparar(t.texto) + ",";
        } else if (eh(kwt::TODOS)) {
            r[12] = "#";
        } else if (eh(kwt::TPECA)) {
            r[26] = "#";
        } else if (eh(kwt::OT)) {
            static constexpr std::pair<int, size_t> estrategias[] = {{0, 21}, {-1, 22}, {-2, 23}, {-3, 25}};
            bool achada = false;
            for (const auto& [valor, resposta] : estrategias)
                if (t.valor == valor) r[resposta] = "#", achada = true;
            if (!achada && t.valor > 0 && t.valor < valorAusente) r[24] = tresDecimais(t.valor);
        } else if (eh(kwt::CC)) {
            if (t.valor >= 1 && t.valor <= 3) r[30 + static_cast<size_t>(t.valor)] = "#";
        } else if (eh(kwt::RC)) {
            r[35] = v;
        } else if (eh(kwt::AC)) {
            r[36] = v;
        } else if (eh(kwt::CCONT)) {
            r[28] = "#";
        } else if (w == palavraChave(kw::PE) && r[28] == "#") {
            r[28] = aparar(t.texto);
        } else if (eh(kwt::MOV_OFFSET)) {
            r[4] = v;
        } else if (eh(kwt::MOV_CORR)) {
            r[5] = "#";
            r[6] = v;
        } else if (eh(kwt::MOV_DIR)) {
            r[7] = "1";
        } else if (w == "R") {
            r[13] = v;
        } else if (eh(kwt::FURA)) {
            r[9] = "#";
            r[10] = v;
        } else if (eh(kwt::TAQUE)) {
            r[9] = "#";
            r[11] = v;
        } else if (eh(kwt::PREFURAR)) {
            r[15] = "#";
        } else {
            for (size_t k = 0; k < 4; ++k) {
                if (w != palavraChave(entradas[k])) continue;
                r[41 + k] = r[13] = "#";
                r[45] = v;
            }
        }
    }
    if (!r[1].empty()) r[1].pop_back();
    // A statement that pierces before the cut pierces with both times.
    if (!r[15].empty()) r[9].clear();
}

// The answers of a repetition of the counted form with at most one position
// (X, Y, up to, heating, each once and in that order): false, with the
// answers empty, for any other form, which the dialog cannot hold.
bool respostasDaRepeticao(const LinhaPrograma& linha, std::vector<std::string>& r) {
    if (linha.token(1).valor < valorAusente || linha.tokensEmUso < 2 || linha.token(2).nome != palavraTecnologia(kwt::NREP))
        return false;
    const std::string nomes[] = {"X", "Y", palavraTecnologia(kwt::ATE), palavraTecnologia(kwt::TAQUE)};
    size_t proximo = 0;
    r[1] = valorEscrito(linha.token(2));
    for (int32_t i = 3; i <= linha.tokensEmUso; ++i) {
        const Token& t = linha.token(i);
        size_t k = proximo;
        while (k < 4 && t.nome != nomes[k]) ++k;
        if (k == 4 || valorEscrito(t).empty()) {
            esvaziar(0, 20);
            return false;
        }
        r[2 + k] = valorEscrito(t);
        proximo = k + 1;
    }
    return true;
}

// The dialog of the statement `linha` (its text `texto`) with its values;
// the composed statement is left in `comandoReeditado`.
Reedicao reeditarInstrucao(EstadoJanela& estado, const LinhaPrograma& linha, const std::string& texto, bool& semComentario) {
    auto& r = respostasTecnologia();
    const std::string& w = linha.token(1).nome;
    const auto eh = [&w](kwt::Celula c) { return !w.empty() && w == palavraTecnologia(c); };
    const auto resultado = [](bool composta) { return composta ? Reedicao::composta : Reedicao::cancelada; };
    const size_t igual = texto.find('=');
    const std::string depoisDoIgual = igual == std::string::npos ? std::string() : aparar(texto.substr(igual + 1));
    // Each option word of a statement and the answer it fills.
    const auto preencher = [&linha, &r](std::initializer_list<std::pair<std::string, size_t>> palavras) {
        for (int32_t i = 2; i <= linha.tokensEmUso; ++i) {
            const Token& t = linha.token(i);
            for (const auto& [nome, resposta] : palavras)
                if (!nome.empty() && t.nome == nome) r[resposta] = valorEscrito(t);
        }
    };
    semComentario = false;
    if (eh(kwt::ID) || eh(kwt::BM) || eh(kwt::CE)) {
        r[2] = depoisDoIgual;
        const AtribuicaoTecnologia tipo = eh(kwt::ID)   ? AtribuicaoTecnologia::identificacao
                                          : eh(kwt::BM) ? AtribuicaoTecnologia::blocoMaquina
                                                   : AtribuicaoTecnologia::comandoEspecial;
        return resultado(montarAtribuicaoTecnologia(tipo, true));
    }
    if (eh(kwt::CHAPA)) {
        // The sheet's material is its one word without a keyword.
        for (int32_t i = 2; i <= linha.tokensEmUso; ++i) {
            const Token& t = linha.token(i);
            bool conhecida = t.nome == palavraChave(kw::ELEM_PF);
            for (int32_t k = 1; k <= kwt::numero(kwt::CHAPA_DEP) && !conhecida; ++k)
                conhecida = t.nome == palavraTecnologia(kwt::noGrupoDe(kwt::MAT, k));
            if (!conhecida && r[6].empty()) r[6] = aparar(t.texto);
        }
        preencher({{palavraChave(kw::ELEM_PF), 4}, {palavraTecnologia(kwt::ESP), 1}, {palavraTecnologia(kwt::CHAPA_COMP), 2}, {palavraTecnologia(kwt::LARG), 3},
                   {palavraTecnologia(kwt::CHAPA_R), 7}, {palavraTecnologia(kwt::CHAPA_M), 8}, {palavraTecnologia(kwt::Q), 9}, {palavraTecnologia(kwt::CHAPA_DEP), 10}});
        semComentario = true;
        return resultado(montarComandoPeca(estado, true));
    }
    if (eh(kwt::PDEF)) {
        r[1] = valorEscrito(linha.token(1));
        preencher({{palavraTecnologia(kwt::PDEF_A), 2}, {palavraTecnologia(kwt::PDEF_R), 3}, {palavraTecnologia(kwt::PDEF_COMP), 4}, {palavraTecnologia(kwt::AVR), 5}, {palavraTecnologia(kwt::T), 6},
                   {palavraTecnologia(kwt::UEL), 7}});
        if (!r[7].empty() || std::any_of(linha.tokens.begin(), linha.tokens.end(),
                                         [](const Token& t) { return t.nome == palavraTecnologia(kwt::UEL); }))
            r[7] = "#";
        return resultado(montarComandoPDEF(estado, true));
    }
    if (eh(kwt::FERR)) {
        // The process word names the technology; the diameter is twice
        // the kerf.
        static constexpr kwt::Celula processos[] = {kwt::LASER, kwt::FERR_OXI, kwt::PLASMA, kwt::WATER};
        for (int32_t i = 2; i <= linha.tokensEmUso; ++i)
            for (int k = 0; k < 4; ++k)
                if (linha.token(i).nome == palavraTecnologia(processos[k]))
                    r[1] = obterMensagemCorte(static_cast<int32_t>(410 + k));
        preencher({{palavraTecnologia(kwt::FERR_AV), 6}, {palavraTecnologia(kwt::POT), 7}});
        for (int32_t i = 2; i <= linha.tokensEmUso; ++i)
            if (linha.token(i).nome == palavraTecnologia(kwt::DIAM) && linha.token(i).valor < valorAusente)
                r[5] = tresDecimais(linha.token(i).valor / 2 / parametrosSistema.fatorUnidade);
        return resultado(montarComandoFDEF(estado, true));
    }
    if (eh(kwt::AV) || eh(kwt::M)) {
        r[1] = valorEscrito(linha.token(1));
        return resultado(eh(kwt::AV) ? montarComandoAVAN(estado, true) : montarComandoINSM(estado, true));
    }
    if (eh(kwt::ORCOR)) {
        preencher({{palavraTecnologia(kwt::PA), 1}, {palavraTecnologia(kwt::PR), 2}, {palavraTecnologia(kwt::ORCOR_A), 3}});
        return resultado(montarComandoOrigemCorte(estado, true));
    }
    for (kwt::Celula movimento : {kwt::MOVTRA, kwt::MOVRAP, kwt::MOVTI, kwt::MOVRI}) {
        if (!eh(movimento)) continue;
        // Destination and inclination point (or the two increments), then
        // the feed.
        std::vector<std::string> m(8);
        size_t k = 1;
        for (int32_t i = 2; i <= linha.tokensEmUso; ++i) {
            const Token& t = linha.token(i);
            if (t.nome == palavraTecnologia(kwt::FERR_AV)) m[3] = valorEscrito(t);
            else if (k <= 2) m[k++] = aparar(t.texto);
        }
        const int32_t tipo = movimento == kwt::MOVTRA || movimento == kwt::MOVTI ? 1 : 0;
        const int32_t incremental = movimento == kwt::MOVTI || movimento == kwt::MOVRI ? 1 : 0;
        return resultado(montarComandoMovimento(estado, tipo, incremental, true, std::move(m)));
    }
    if (eh(kwt::CORTE)) {
        respostasDoCorte(linha, r);
        const double n = linha.token(1).valor;
        return resultado(montarComandoCortar(estado, true, n >= 1 && n < 1e6 ? static_cast<int32_t>(n) : 0));
    }
    if (eh(kwt::RTEC)) {
        // The dialog holds one position of the counted form: a repetition
        // with a level, another mode or several positions is edited as text.
        if (respostasDaRepeticao(linha, r)) return resultado(montarComandoREPT1(estado, true));
        std::string editado = texto;
        if (!editarLinha(editado)) return Reedicao::cancelada;
        comandoReeditado = aparar(editado);
        return Reedicao::composta;
    }
    return Reedicao::semDialogo;
}

}  // namespace

void confirmarDialogoTecnologia(EstadoJanela& estado, int64_t linha) {
    if (!(linha >= 1 && linha <= documentoAtual.programa.ultimaLinha)) return;
    const auto n = static_cast<int32_t>(linha);
    std::string instrucao = juntarLinhasContinuadas(n);
    // A failing run during the edit comes back here instead of opening the
    // editor; cleared on every way out.
    struct EmCurso {
        explicit EmCurso(int32_t linha) {
            redefinicaoEmCurso = true;
            linhaReeditada = linha;
        }
        ~EmCurso() {
            redefinicaoEmCurso = false;
            linhaReeditada = 0;
        }
        EmCurso(const EmCurso&) = delete;
        EmCurso& operator=(const EmCurso&) = delete;
    } emCurso(n);
    while (true) {
        esvaziar(0, 50);
        comandoReeditado.clear();
        std::string texto = instrucao;
        const std::string comentario = separarComentario(texto);
        LinhaPrograma linha;
        linha.texto = aparar(texto);
        analisarLinha(linha, false);
        // Every table as the statement found it.
        executarPrograma(n, true);
        bool semComentario = false;
        const Reedicao resultado = reeditarInstrucao(estado, linha, linha.texto, semComentario);
        if (resultado != Reedicao::composta || comandoReeditado.empty()) {
            // The program whole again as it stands (a statement without a
            // dialog of its own is left as it is); the edit ends even when
            // the program fails, so the user is never held in it.
            executarPrograma(-1, false);
            return;
        }
        std::string novo = comandoReeditado;
        if (!semComentario && !comentario.empty()) novo += " " + comentario;
        substituirLinhaNoEditor(n, novo, false);
        if (executarPrograma(-1, false) == 0) return;
        // The dialog again with what was last confirmed.
        instrucao = novo;
    }
}

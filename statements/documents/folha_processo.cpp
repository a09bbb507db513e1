// The process sheet's items, the PROC statement, deletion and restoration, the
// statement writers and the process-sheet files.
#include "statements/documents/folha_processo.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "kernel/geometry/formatacao.h"
#include "language/interpretador.h"
#include "language/parametros.h"
#include "language/variaveis.h"
#include "model/documento.h"
#include "platform/arquivos.h"
#include "texts/erros.h"
#include "texts/texto.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"

std::vector<ItemProcesso> itensProcesso;
std::vector<ItemProcesso> itensApagados;
EstadoFolhaProcesso estadoFolhaProcesso;

namespace {

constexpr CodigoMensagem mensagemErroSintaxe{113};
constexpr double ausente = 999999;
// The two backslashes that part a text argument into title and body.
const std::string separadorCorpo = "\\\\";

// Puts `valor` into the first of `campos` still not given; when all are
// taken it goes to the last one, so a further value overwrites it.
void preencherCoordenada(std::initializer_list<double*> campos, double valor) {
    for (double* c : campos) {
        if (*c == ausente) {
            *c = valor;
            return;
        }
    }
    *campos.end()[-1] = valor;
}

int32_t inteiro(double v) { return static_cast<int32_t>(std::lround(v)); }

// The text argument: quotes dropped, blanks trimmed, parted at the first "\\".
void lerTexto(const std::string& argumento, ItemProcesso& item) {
    std::string t = argumento.size() >= 2 ? argumento.substr(1, argumento.size() - 2) : std::string();
    t = aparar(t);
    const size_t corte = t.find(separadorCorpo);
    if (corte == std::string::npos) {
        item.titulo = t;
        item.texto.clear();
    } else {
        item.titulo = t.substr(0, corte);
        item.texto = t.substr(corte + separadorCorpo.size());
    }
}

// A body keeps its lines as "//": a line end from a text box becomes the
// separator (a CR before it goes with it, any other character stays).
std::string corpoEmUmaLinha(const std::string& texto) {
    std::string saida;
    for (char c : texto) {
        if (c == '\n') {
            if (!saida.empty() && saida.back() == '\r') saida.pop_back();
            saida += "//";
        } else {
            saida += c;
        }
    }
    return saida;
}

std::string inteiroTexto(double v) { return formatarValor(v, 0); }

// A ";" outside quotes starts a second statement on the line.
bool temSeparadorDeInstrucoes(const std::string& linha) {
    bool entreAspas = false;
    for (char c : linha) {
        if (c == '"') entreAspas = !entreAspas;
        else if (c == ';' && !entreAspas) return true;
    }
    return false;
}

}  // namespace

int32_t lerItemProcesso(LinhaPrograma& linha, ModoLinha modo) {
    ItemProcesso item;
    const int32_t linhaItens = kw::linha(kw::PROC);
    const int32_t linhaAtributos = kw::linha(kw::PROC_PG);
    for (int32_t k = 2; k <= linha.tokensEmUso; ++k) {
        Token token = linha.token(k);
        if (!token.texto.empty() && token.texto[0] == '"') {
            lerTexto(token.texto, item);
            continue;
        }
        int32_t linhaCelula = linhaItens;
        int32_t coluna = localizarColunaDaPalavra(token, linhaItens, false);
        if (coluna == 0 || coluna == kw::coluna(kw::PROC)) {
            linhaCelula = linhaAtributos;
            coluna = localizarColunaDaPalavra(token, linhaAtributos, false);
        }
        if (coluna == 0 || (linhaCelula == linhaItens && coluna == kw::coluna(kw::PROC))) {
            reportarErro(mensagemErroSintaxe, linha.texto, token.texto, "", true);
            return 1;
        }
        const kw::Celula celula = kw::celula(linhaCelula, coluna);
        // The view angles are taken as written, a missing value included.
        if (celula == kw::PROC_A) {
            item.rotacaoVista = token.valor;
            continue;
        }
        if (celula == kw::PROC_B) {
            item.inclinacaoVista = token.valor;
            continue;
        }
        if (!validarParametro(token, coluna, linhaCelula, true)) return 1;
        switch (celula) {
            case kw::PROC_X:
                preencherCoordenada({&item.x1, &item.x2, &item.xJanela1, &item.xJanela2}, token.valor);
                break;
            case kw::PROC_Y:
                preencherCoordenada({&item.y1, &item.y2, &item.yJanela1, &item.yJanela2}, token.valor);
                break;
            case kw::PROC_H: item.altura = token.valor; break;
            case kw::PROC_TXT: item.tipo = tipoItemProcesso::textoMoldurado; break;
            case kw::PROC_IMG: item.tipo = tipoItemProcesso::imagem; break;
            case kw::PROC_CLK:
                item.tipo = tipoItemProcesso::caixaClique;
                item.marcado = token.valor != 0;
                break;
            case kw::PROC_RET: item.tipo = tipoItemProcesso::retangulo; break;
            case kw::PROC_TIT: item.tipo = tipoItemProcesso::titulo; break;
            case kw::PROC_PAG: item.tipo = tipoItemProcesso::pagina; break;
            case kw::PROC_PG: item.pagina = inteiro(token.valor); break;
            case kw::PROC_COR: item.cor = inteiro(token.valor); break;
            default:
                reportarErro(mensagemErroSintaxe, linha.texto, token.texto, "", true);
                return 1;
        }
    }
    // A click box and a title are 5 mm squares at their first corner.
    if (item.tipo == tipoItemProcesso::caixaClique || item.tipo == tipoItemProcesso::titulo) {
        item.x2 = item.x1 + 5;
        item.y2 = item.y1 + 5;
    }
    item.linhaPrograma = modo != ModoLinha::executar ? interpretador.numeroLinhaAtual : 0;
    itensProcesso.push_back(std::move(item));
    return 0;
}

void apagarItemProcesso(int32_t n) {
    if (n < 1 || n > static_cast<int32_t>(itensProcesso.size())) return;
    const auto posicao = itensProcesso.begin() + (n - 1);
    itensApagados.push_back(*posicao);
    itensProcesso.erase(posicao);
}

void restaurarItemProcesso() {
    if (itensApagados.empty()) return;
    itensProcesso.push_back(std::move(itensApagados.back()));
    itensApagados.pop_back();
}

std::string comporInstrucaoProcesso(const ItemProcesso& item, bool paraPrograma) {
    const std::string x = ", " + palavraChave(kw::PROC_X), y = ", " + palavraChave(kw::PROC_Y);
    std::string s = palavraChave(kw::PROC) + ", ";
    s += palavraChave(kw::naLinhaDe(kw::PROC, item.tipo + 4));
    if (item.tipo == tipoItemProcesso::caixaClique) s += paraPrograma && item.marcado ? "-1" : "0";
    s += ", " + palavraChave(kw::PROC_PG) + inteiroTexto(item.pagina);
    s += ", " + palavraChave(kw::PROC_COR) + inteiroTexto(item.cor);
    s += x + inteiroTexto(item.x1) + y + inteiroTexto(item.y1);
    if (item.tipo != tipoItemProcesso::caixaClique && item.tipo != tipoItemProcesso::titulo)
        s += x + inteiroTexto(item.x2) + y + inteiroTexto(item.y2);
    std::string texto = item.titulo;
    if (paraPrograma && !item.texto.empty()) texto += separadorCorpo + corpoEmUmaLinha(item.texto);
    if (!texto.empty())
        s += ", " + palavraChave(kw::PROC_H) + formatarValor(item.altura, 1) + ", \"" + texto + "\"";
    if (paraPrograma && item.tipo == tipoItemProcesso::imagem) {
        s += x + inteiroTexto(item.xJanela1) + y + inteiroTexto(item.yJanela1);
        s += x + inteiroTexto(item.xJanela2) + y + inteiroTexto(item.yJanela2);
        s += ", " + palavraChave(kw::PROC_A) + inteiroTexto(item.rotacaoVista);
        s += ", " + palavraChave(kw::PROC_B) + inteiroTexto(item.inclinacaoVista);
    }
    return s;
}

namespace {

// Whether program line `n` holds an item statement (its first word PROC).
bool linhaDeItem(int32_t n) {
    const Programa& programa = documentoAtual.programa;
    if (n < 1 || n > programa.ultimaLinha || static_cast<size_t>(n) >= programa.linhas.size()) return false;
    const std::string& texto = programa.linhas[static_cast<size_t>(n)].texto;
    return maiusculas(aparar(texto.substr(0, texto.find(',')))) == palavraChave(kw::PROC);
}

}  // namespace

void escreverProcessoNoPrograma() {
    std::vector<ItemProcesso> copia = itensProcesso;
    std::unordered_set<int32_t> tomadas;
    for (ItemProcesso& item : copia)
        if (item.linhaPrograma == 0 || !linhaDeItem(item.linhaPrograma) || !tomadas.insert(item.linhaPrograma).second)
            item.linhaPrograma = 0;
    // Every item without a program line comes back from its own statement,
    // so it leaves the sheet first: the sheet ends with one item a statement.
    std::vector<ItemProcesso> mantidos;
    if (!copia.empty() && copia.front().linhaPrograma != 0)
        for (const ItemProcesso& item : copia)
            if (item.linhaPrograma != 0) mantidos.push_back(item);
    itensProcesso = std::move(mantidos);
    // The statements of items no longer on the sheet go first, from the
    // last line up; a removed line keeps its number, so the others stand.
    std::vector<int32_t> largadas;
    for (const int32_t n : estadoFolhaProcesso.linhasAoAbrir)
        if (!tomadas.count(n) && linhaDeItem(n)) largadas.push_back(n);
    std::sort(largadas.begin(), largadas.end());
    largadas.erase(std::unique(largadas.begin(), largadas.end()), largadas.end());
    if (servicosVariaveis::substituirLinhaDoPrograma)
        for (auto n = largadas.rbegin(); n != largadas.rend(); ++n) servicosVariaveis::substituirLinhaDoPrograma(*n, "");
    for (const ItemProcesso& item : copia) {
        const std::string instrucao = comporInstrucaoProcesso(item, true);
        if (item.linhaPrograma != 0) {
            if (servicosVariaveis::substituirLinhaDoPrograma)
                servicosVariaveis::substituirLinhaDoPrograma(item.linhaPrograma, instrucao);
        } else {
            executarLinha(instrucao, ModoLinha::gravar);
        }
    }
    estadoFolhaProcesso.linhasAoAbrir.assign(tomadas.begin(), tomadas.end());
}

bool lerArquivoFolhaProcesso(const std::string& caminho) {
    itensProcesso.clear();
    estadoFolhaProcesso.paginaProcesso = 0;
    std::string conteudo;
    if (!plataforma::existeArquivo(caminho) || !plataforma::lerArquivoTexto(caminho, conteudo)) return false;
    const std::string& proc = palavraChave(kw::PROC);
    for (const std::string& bruta : plataforma::separarLinhas(conteudo)) {
        const std::string linha = aparar(bruta);
        if (linha.empty()) continue;
        // A sheet file holds item statements only: anything else in it is
        // refused, never run, since opening a layout must not run commands.
        const std::string primeira = maiusculas(aparar(linha.substr(0, linha.find(','))));
        if (primeira != proc || temSeparadorDeInstrucoes(linha)) {
            reportarErro(mensagemErroSintaxe, linha, primeira, "", true);
            continue;
        }
        executarLinha(linha, ModoLinha::executar);
    }
    return true;
}

bool gravarArquivoFolhaProcesso(const std::string& caminho) {
    std::string conteudo;
    for (const ItemProcesso& item : itensProcesso) conteudo += comporInstrucaoProcesso(item, false) + "\r\n";
    return plataforma::gravarArquivoAtomico(caminho, conteudo);
}

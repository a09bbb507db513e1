// ISO program import: the reader of G, X, Y, I, J, U and V words, its
// reading of the whole text first, and the statements it gives run one by one.
#include "statements/exchange/importacao_iso.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <vector>

#include "statements/exchange/perfil_dxf.h"
#include "kernel/geometry/elementos.h"
#include "kernel/geometry/formatacao.h"
#include "model/documento.h"
#include "kernel/nucleo/nucleo_construcoes.h"
#include "vocabulary/celulas_palavras.h"
#include "language/interpretador.h"
#include "language/linhas_em_lote.h"
#include "language/servicos_janelas.h"
#include "vocabulary/palavras_chave.h"
#include "platform/arquivos.h"
#include "texts/erros.h"
#include "texts/texto.h"
#include "texts/codigo_mensagem.h"

namespace {

constexpr CodigoMensagem mensagemArquivoInexistente{744};
constexpr CodigoMensagem mensagemErroAbertura{2201};
constexpr CodigoMensagem mensagemConteudoInvalido{2203};
constexpr int32_t semCodigoModal = 999;

// A word's number: optional sign, digits and one decimal point, blanks
// inside skipped; reading stops at the first other character. False when no
// digit follows the letter or the number is too long to mean anything.
bool lerNumero(std::string_view linha, size_t pos, double& valor, bool& comPonto) {
    std::string numero;
    bool ponto = false;
    size_t digitos = 0;
    for (; pos < linha.size(); ++pos) {
        const char c = linha[pos];
        if (c == ' ' || c == '\t') continue;
        if ((c == '-' || c == '+') && numero.empty()) {
            numero += c;
        } else if (c >= '0' && c <= '9') {
            numero += c;
            if (++digitos > 30) return false;
        } else if (c == '.' && !ponto) {
            numero += c;
            ponto = true;
        } else {
            break;
        }
    }
    if (digitos == 0) return false;
    valor = std::strtod(numero.c_str(), nullptr);
    comPonto = ponto;
    return std::isfinite(valor);
}

// One move an ISO line gives, in the terms of the statement it becomes.
struct Movimento {
    enum Tipo { reta, arco, circulo } tipo = reta;
    double a = 0, b = 0, c = 0, d = 0, e = 0;  // reta: x1 y1 x2 y2; arco: xc yc r a1 a2; circulo: xc yc r
};

// The statement of a move, its number left as "#", written into `texto`.
void escreverMovimento(const Movimento& m, std::string& texto) {
    switch (m.tipo) {
        case Movimento::reta:
            texto = "L# = X" + formatarComprimento(m.a) + ", Y" + formatarComprimento(m.b) + ", X" +
                    formatarComprimento(m.c) + ", Y " + formatarComprimento(m.d);
            break;
        case Movimento::arco:
            texto = "A#= (" + formatarComprimento(m.a) + ", " + formatarComprimento(m.b) + "),R" +
                    formatarComprimento(m.c) + ",A" + formatarAngulo(m.d) + ",A" + formatarAngulo(m.e);
            break;
        case Movimento::circulo:
            texto = "C#= X" + formatarComprimento(m.a) + ", Y" + formatarComprimento(m.b) + ",R" +
                    formatarComprimento(m.c);
            break;
    }
}

// The reader's state between lines. The first contour is read from the
// state a new reader has; the second goes on from where the first ended.
struct LeitorISO {
    bool incremental = false;
    int32_t modal = semCodigoModal;
    double fator = 0;
    double x = 0, y = 0, i = 0, j = 0, u = 0, v = 0;
    bool houveUV = false;

    struct Danificado {};

    // The value of `letra`'s first word, multiplied by the factor; false
    // when the line has no such word.
    bool palavra(std::string_view linha, char letra, double& valor) {
        const size_t pos = linha.find(letra);
        if (pos == std::string_view::npos) return false;
        bool comPonto = false;
        if (!lerNumero(linha, pos + 1, valor, comPonto)) throw Danificado{};
        if (fator == 0 && (letra == 'X' || letra == 'Y'))
            fator = linha.find('.', pos + 1) != std::string_view::npos ? 1 : 0.001;
        valor *= fator;
        if (!(std::fabs(valor) <= limiteValorISO)) throw Danificado{};
        return true;
    }

    // One line of the text; the move it gives, if any, goes to `emitir`.
    template <class Emitir>
    void lerLinha(std::string_view linha, bool segundo, Emitir&& emitir) {
        if (linha.size() > limiteLinhaISO) throw Danificado{};
        // The comment goes first, so that a letter inside it is no word.
        if (const size_t p = linha.find('('); p != std::string_view::npos) linha = linha.substr(0, p);
        if (const size_t g = linha.find('G'); g != std::string_view::npos) {
            double valor = 0;
            bool comPonto = false;
            if (!lerNumero(linha, g + 1, valor, comPonto)) throw Danificado{};
            for (int32_t codigo : {0, 1, 2, 3, 92, 40, 41, 42})
                if (valor == codigo) modal = codigo;
        }
        double nx = x, ny = y, ni = i, nj = j, nu = u, nv = v;
        bool linhaUV = false;
        palavra(linha, 'X', nx);
        palavra(linha, 'Y', ny);
        if (palavra(linha, 'I', ni) && incremental) ni += x;
        if (palavra(linha, 'J', nj) && incremental) nj += y;
        if (palavra(linha, 'U', nu)) linhaUV = true;
        if (palavra(linha, 'V', nv)) linhaUV = true;
        if (linhaUV) houveUV = true;
        switch (modal) {
            case 1:
                if (nx != x || ny != y) {
                    if (!segundo) emitir(Movimento{Movimento::reta, x, y, nx, ny, 0});
                    else if (linhaUV) emitir(Movimento{Movimento::reta, x + u, y + v, nx + nu, ny + nv, 0});
                }
                break;
            case 2:
            case 3:
                if (!segundo) {
                    double r = std::hypot(nx - ni, ny - nj);
                    if (r > 0) {
                        if (modal == 2) r = -r;
                        if (nx != x || ny != y) {
                            double varredura = 0, angulo = 0;
                            calcularVarreduraArcoCoord(ni, nj, r, x, y, nx, ny, varredura, angulo);
                            emitir(Movimento{Movimento::arco, ni, nj, r, angulo, angulo + varredura});
                        } else {
                            emitir(Movimento{Movimento::circulo, ni, nj, r, 0, 0});
                        }
                    }
                    // A circular move acts only on its own line.
                    modal = semCodigoModal;
                }
                break;
            case 92:
                nu = nx;
                nv = ny;
                break;
            default:
                break;
        }
        x = nx, y = ny, i = ni, j = nj, u = nu, v = nv;
    }
};

// Calls `porLinha` with each line of `texto`, ends found as the program
// loader finds them; the 1-based number of the line being read is kept in
// `linhaLida`.
template <class PorLinha>
void percorrerLinhas(std::string_view texto, int64_t& linhaLida, PorLinha&& porLinha) {
    size_t inicio = 0;
    while (inicio < texto.size()) {
        const plataforma::FimDeLinha fim = plataforma::localizarFimDeLinha(texto, inicio);
        const std::string_view linha = texto.substr(inicio, fim.fim - inicio);
        const size_t proxima = fim.proxima == std::string_view::npos ? texto.size() : fim.proxima;
        ++linhaLida;
        porLinha(linha, proxima);
        inicio = proxima;
    }
}

// The ISO text in pieces of whole lines: a piece is given back to the
// system as soon as the statements it gives have run, so that the text
// and the geometry made from it are never held whole together.
constexpr size_t tamanhoPedacoISO = 1024 * 1024;

// What a reading of the whole text found, before anything runs.
struct ExameISO {
    int64_t linhaDanificada = 0;   // 1-based, 0 when whole
    int64_t quantos[4] = {0, 0, 0, 0};  // statements by element type
    int64_t instrucoes = 0;        // every statement, the comment and layer included
    bool houveUV = false;
    std::vector<std::string> pedacos;  // the text, in pieces of whole lines
};

int32_t tipoDoMovimento(const Movimento& m) { return m.tipo == Movimento::reta ? tipoReta : tipoCirculo; }

// Reads the whole text once, giving nothing: whether it is whole, how many
// statements of each type it gives, and, when asked, the text in pieces.
void examinarISO(const std::string& texto, bool centrosIncrementais, bool emPedacos, ExameISO& exame) {
    LeitorISO leitor;
    leitor.incremental = centrosIncrementais;
    int64_t linhaLida = 0;
    size_t inicioPedaco = 0;
    const auto contar = [&exame](const Movimento& m) {
        ++exame.quantos[tipoDoMovimento(m)];
        ++exame.instrucoes;
    };
    exame.instrucoes = 1;  // the comment naming the file
    try {
        percorrerLinhas(texto, linhaLida, [&](std::string_view linha, size_t proxima) {
            leitor.lerLinha(linha, false, contar);
            if (emPedacos && (proxima - inicioPedaco >= tamanhoPedacoISO || proxima == texto.size())) {
                exame.pedacos.emplace_back(texto, inicioPedaco, proxima - inicioPedaco);
                inicioPedaco = proxima;
            }
        });
        if (leitor.houveUV) {
            ++exame.instrucoes;  // the layer statement
            // The second contour, counted from its own first line.
            linhaLida = 0;
            percorrerLinhas(texto, linhaLida, [&](std::string_view linha, size_t) { leitor.lerLinha(linha, true, contar); });
        }
    } catch (const LeitorISO::Danificado&) {
        exame = ExameISO{};
        exame.linhaDanificada = linhaLida;
        return;
    }
    exame.houveUV = leitor.houveUV;
}

// Reads the text again, as the pieces of `exame`, handing each statement to
// `executar` in order: the comment naming the file, the first contour, and
// when U or V words were met the layer statement and the second contour on
// layer 1. A piece goes as soon as it is read, unless a second contour needs
// it again.
template <class Executar>
void gerarInstrucoes(ExameISO& exame, const std::string& arquivo, bool centrosIncrementais, Executar&& executar) {
    LeitorISO leitor;
    leitor.incremental = centrosIncrementais;
    std::string texto = "'" + arquivo;
    executar(texto, 0);
    const auto emitir = [&](const Movimento& m) {
        escreverMovimento(m, texto);
        executar(texto, tipoDoMovimento(m));
    };
    int64_t linhaLida = 0;
    for (std::string& pedaco : exame.pedacos) {
        percorrerLinhas(pedaco, linhaLida, [&](std::string_view linha, size_t) { leitor.lerLinha(linha, false, emitir); });
        if (!exame.houveUV) std::string().swap(pedaco);
    }
    if (!exame.houveUV) return;
    // The second contour is drawn on layer 1.
    texto = palavraChave(kw::ELEM_PAG) + "1";
    executar(texto, 0);
    for (std::string& pedaco : exame.pedacos) {
        percorrerLinhas(pedaco, linhaLida, [&](std::string_view linha, size_t) { leitor.lerLinha(linha, true, emitir); });
        std::string().swap(pedaco);
    }
}

}  // namespace

bool traduzirISO(const std::string& texto, const std::string& arquivo, bool centrosIncrementais,
                 std::vector<std::string>& instrucoes, int64_t& linhaDanificada) {
    instrucoes.clear();
    ExameISO exame;
    examinarISO(texto, centrosIncrementais, false, exame);
    linhaDanificada = exame.linhaDanificada;
    if (linhaDanificada != 0) return false;
    exame.pedacos.push_back(texto);
    instrucoes.reserve(static_cast<size_t>(exame.instrucoes));
    gerarInstrucoes(exame, arquivo, centrosIncrementais,
                    [&instrucoes](const std::string& instrucao, int32_t) { instrucoes.push_back(instrucao); });
    return true;
}

CodigoMensagem importarISO(const std::string& arquivo, bool centrosIncrementais) {
    const std::string caminho = plataforma::caminhoNativo(arquivo);
    if (!plataforma::existeArquivo(caminho)) {
        reportarErro(mensagemArquivoInexistente, interpretador.instrucaoEmExecucao, arquivo, "", true);
        return mensagemArquivoInexistente;
    }
    ExameISO exame;
    {
        std::string texto;
        std::error_code erro;
        const auto tamanho = std::filesystem::file_size(caminho, erro);
        if (erro || !plataforma::lerArquivoBytes(caminho, texto)) {
            reportarErro(mensagemErroAbertura, arquivo, "", "", true);
            return mensagemErroAbertura;
        }
        if (tamanho > limiteBytesISO) {
            reportarErro(mensagemConteudoInvalido, arquivo, std::to_string(tamanho), "", true);
            return mensagemConteudoInvalido;
        }
        // The whole text is read before the first statement runs: a damaged
        // file imports nothing.
        examinarISO(texto, centrosIncrementais, true, exame);
    }
    if (exame.linhaDanificada != 0) {
        reportarErro(mensagemConteudoInvalido, arquivo, std::to_string(exame.linhaDanificada), "", true);
        return mensagemConteudoInvalido;
    }
    // The lines are stored (outside a run): a read-only program refuses the
    // import as a whole, with one message, before anything is made; the lines
    // are then not checked one by one.
    const bool guardando = !linhaCorrente.executandoPrograma;
    if (guardando && servicosJanelas::recusarGravacaoSomenteLeitura && servicosJanelas::recusarGravacaoSomenteLeitura()) return 607;
    const SomenteLeituraVerificada verificada;
    // Room for the whole import at once: a table filled line by line would
    // otherwise be moved to larger storage many times over a big program.
    for (const int32_t tipo : {tipoReta, tipoCirculo}) {
        TabelaElementos& tabela = tabelaDeElementos(tipo);
        const int64_t preciso =
            std::min<int64_t>(maiorNumeroDeElementos(tipo) + exame.quantos[tipo], limiteElementos) + 1025;
        if (exame.quantos[tipo] > 0 && static_cast<size_t>(preciso) > tabela.capacity())
            tabela.reserve(static_cast<size_t>(preciso));
    }
    // Only lines stored outside a run become program lines.
    Programa& programa = documentoAtual.programa;
    if (guardando) programa.linhas.reserve(static_cast<size_t>(programa.ultimaLinha + exame.instrucoes) + 33);
    // The program file is written once for the whole import, and the
    // editor's text changed once; the window catches up at intervals.
    const GrupoDeGravacao gravacao;
    const LoteDeTexto lote;
    const LinhasEmLote emLote;
    gerarInstrucoes(exame, arquivo, centrosIncrementais, [](std::string& instrucao, int32_t tipo) {
        if (tipo != 0) instrucao.replace(1, 1, std::to_string(obterPrimeiroIndiceLivre(tipo)));
        // A statement the interpreter refuses was reported by it; the rest goes on.
        executarLinhaComposta(instrucao, ModoLinha::gravarComando);
    });
    return 0;
}

CodigoMensagem converterISOemGeometria(LinhaPrograma& linha) {
    // The file name is the quoted text after the keyword (ISOPF "name"),
    // wherever the tokenizer put it.
    const std::string arquivo = textoEntreAspas(linha.texto);
    if (arquivo.empty()) return 0;
    bool incremental = false;
    for (int32_t k = 2; k <= linha.tokensEmUso; ++k) {
        const double valor = linha.token(k).valor;
        if (valor != 0 && valor != valorAusente && linha.token(k).texto.find('"') == std::string::npos)
            incremental = true;
    }
    // Outside a run the lines and arcs read become program lines: they are
    // the drawing's record, and the line that imported them is not stored
    // as well (a rerun would draw the file's geometry twice, and once more
    // at every run). Only a line that is this statement alone gives way.
    // (compared without blanks: the statement's text is the line's as the
    // tokenizer writes it again, ", " for ",")
    const auto semBrancos = [](std::string t) {
        t.erase(std::remove_if(t.begin(), t.end(), [](char c) { return c == ' ' || c == '\t'; }), t.end());
        return t;
    };
    const bool linhaInteira = semBrancos(interpretador.linhaEmExecucao.texto) == semBrancos(linha.texto);
    const CodigoMensagem resultado = importarISO(arquivo, incremental);
    if (resultado == 0 && linhaInteira && !linhaCorrente.executandoPrograma) interpretador.linhaSubstituida = true;
    return resultado;
}

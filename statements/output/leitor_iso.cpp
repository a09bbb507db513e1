// The path reader: a simple word parser over the lines of the in-memory ISO
// program, the moves and tool entries it stores, and the path records.
#include "statements/output/leitor_iso.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "kernel/geometry/formatacao.h"
#include "kernel/nucleo/nucleo_construcoes.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "kernel/nucleo/tolerancias.h"
#include "language/interrupcao.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "model/parametros_sistema.h"
#include "statements/output/escritor_iso.h"
#include "statements/technology/estado_cl.h"
#include "texts/erros.h"
#include "texts/texto.h"
#include "texts/codigo_mensagem.h"

namespace {

constexpr CodigoMensagem mensagemConteudoInvalido{2203};
constexpr int32_t semCodigo = 999999;
constexpr int32_t corPercursos = 12;  // "Machined profiles" in the colour table
constexpr size_t nenhum = std::string_view::npos;
// The work-file records (an element, a tool, a placement) from which making
// the sketch's paths shows its progress.
constexpr int64_t registrosParaProgresso = 5000;

enum class Valor { lido, semNumero, foraDoLimite };

// The number after a word letter: blanks skipped, an optional sign, then a
// decimal number; reading stops at the first character that cannot continue
// it. No number reads as 0.
Valor lerNumeroEm(std::string_view t, size_t pos, double& valor) {
    valor = 0;
    while (pos < t.size() && (t[pos] == ' ' || t[pos] == '\t')) ++pos;
    if (pos < t.size() && t[pos] == '+') ++pos;
    const size_t inicio = pos;
    if (pos < t.size() && t[pos] == '-') ++pos;
    // A digit must start the number, or a point followed by one ("inf" and
    // "nan" are not numbers here).
    const bool digito = pos < t.size() && t[pos] >= '0' && t[pos] <= '9';
    const bool ponto = pos + 1 < t.size() && t[pos] == '.' && t[pos + 1] >= '0' && t[pos + 1] <= '9';
    if (!digito && !ponto) return Valor::semNumero;
    double v = 0;
    const std::errc erro = std::from_chars(t.data() + inicio, t.data() + t.size(), v).ec;
    if (erro == std::errc::result_out_of_range) return Valor::foraDoLimite;
    if (erro != std::errc()) return Valor::semNumero;
    if (!(std::fabs(v) <= limiteValorLeituraISO)) return Valor::foraDoLimite;
    valor = v;
    return Valor::lido;
}

// True when `pos` lies inside a parenthesised comment.
bool emComentario(std::string_view t, size_t pos) {
    const size_t abre = t.rfind('(', pos);
    if (abre == nenhum) return false;
    const size_t fecha = t.find(')', abre);
    return fecha == nenhum || fecha > pos;
}

// The letters the writer's blocks are made of (its word table), with the
// feed, speed, radius and program-number words of the dialect.
bool letraConhecida(char c) {
    switch (c) {
        case 'A': case 'B': case 'D': case 'F': case 'G': case 'H': case 'I': case 'J': case 'K':
        case 'M': case 'N': case 'O': case 'P': case 'Q': case 'R': case 'S': case 'T': case 'U':
        case 'V': case 'W': case 'X': case 'Y': case 'Z':
            return true;
        default:
            return false;
    }
}

// True when the line holds a character outside comments that is no word of
// the dialect: another letter (lower case included), a symbol, a control
// character or a byte beyond ASCII.
bool temPalavraDesconhecida(std::string_view t) {
    int32_t nivel = 0;
    for (const char c : t) {
        if (c == '(') {
            ++nivel;
        } else if (c == ')') {
            if (nivel > 0) --nivel;
        } else if (nivel == 0) {
            if (c >= 'A' && c <= 'Z') {
                if (!letraConhecida(c)) return true;
            } else if (!((c >= '0' && c <= '9') || c == ' ' || c == '\t' || c == '\r' || c == '+' || c == '-' ||
                         c == '.' || c == '%' || c == '/' || c == ';')) {
                return true;
            }
        }
    }
    return false;
}

bool letraMaiuscula(char c) { return c >= 'A' && c <= 'Z'; }

// A run of two capital letters outside comments.
bool temLetrasSeguidas(std::string_view t) {
    int32_t nivel = 0;
    for (size_t k = 0; k + 1 < t.size(); ++k) {
        if (t[k] == '(') ++nivel;
        else if (t[k] == ')' && nivel > 0) --nivel;
        else if (nivel == 0 && letraMaiuscula(t[k]) && letraMaiuscula(t[k + 1])) return true;
    }
    return false;
}

// A line of text the writer puts into the program: the identification line
// ("@ " and the text) or a block carrying a machine text ("N5 CHECK NOW").
// Such a line holds a run of capital letters outside comments; its letters
// are words of text, not of the dialect.
bool ehLinhaDeTexto(std::string_view t) {
    const size_t inicio = t.find_first_not_of(" \t");
    if (inicio != nenhum && t[inicio] == '@') return true;
    return temLetrasSeguidas(t);
}

// The first occurrence of `letra` that stands as a word: in a line of text a
// letter inside a run of letters ("X" of "NEXT") is text.
size_t procurarPalavra(std::string_view t, char letra, bool texto) {
    for (size_t pos = t.find(letra); pos != nenhum; pos = t.find(letra, pos + 1)) {
        if (!texto) return pos;
        const bool antes = pos > 0 && letraMaiuscula(t[pos - 1]);
        const bool depois = pos + 1 < t.size() && letraMaiuscula(t[pos + 1]);
        if (!antes && !depois) return pos;
    }
    return nenhum;
}

struct PontoISO {
    double x = 0, y = 0;
};

// A straight line from a to b in the element's line form.
Elemento retaEntre(const PontoISO& a, const PontoISO& b) {
    Elemento pa, pb, r;
    pa.tipo = pb.tipo = tipoPonto;
    pa.x = a.x;
    pa.y = a.y;
    pb.x = b.x;
    pb.y = b.y;
    criarRetaTangenteDoisCirculos(pa, pb, r);
    return r;
}

bool ehMovimento(int32_t codigo) {
    return (codigo >= 0 && codigo <= 3) || (codigo >= 40 && codigo <= 42) || codigo == 92;
}

// The reader's state for one call, from its start values.
struct Leitor {
    Leitor(GrupoLinhasISO& g, DanoLeituraISO& d, double nivel) : grupo(g), dano(d), nivelInferior(nivel) {}
    GrupoLinhasISO& grupo;
    DanoLeituraISO& dano;
    double nivelInferior;
    int32_t codigo = -1;
    int32_t lado = 0;
    double raioFerramenta = 0;
    // Start and end of the move, each with the copy in the lower plane that
    // follows it, and the arc centre.
    PontoISO inicio, fim, inicioUV, fimUV, centro;
    double nx = 0, ny = 0;  // compensation normal of the last move
    double tempo = 0;
    // Faults of the line being read.
    bool valorRuim = false;
    bool desconhecida = false;
    bool linhaDeTexto = false;

    // The value of `letra`'s first word into `valor`; false when the line has
    // none. A word without its number reads 0, as inside comments, tool
    // lines and lines of text; elsewhere that, and any value out of range,
    // spoils the line.
    bool palavra(std::string_view t, char letra, double& valor, bool semNumeroLido) {
        const size_t pos = procurarPalavra(t, letra, linhaDeTexto);
        if (pos == nenhum) return false;
        const Valor v = lerNumeroEm(t, pos + 1, valor);
        if (v == Valor::foraDoLimite) {
            ++dano.valoresForaDeLimite;
            valorRuim = true;
        } else if (v == Valor::semNumero && !semNumeroLido && !emComentario(t, pos)) {
            ++dano.valoresAusentes;
            valorRuim = true;
        }
        return true;
    }

    // The number after a label of the tool line, one character skipped
    // behind the label; false when the label is absent.
    bool rotulo(std::string_view t, std::string_view nome, double& valor) {
        const size_t pos = t.find(nome);
        if (pos == nenhum) return false;
        if (lerNumeroEm(t, pos + nome.size() + 1, valor) == Valor::foraDoLimite) {
            ++dano.valoresForaDeLimite;
            valorRuim = true;
        }
        return true;
    }

    void somarTempo(Elemento& e) {
        // A move before any tool line has no feed: it adds no time.
        if (grupo.ferramentas.empty() || !(grupo.ferramentas[0].avanco > 0)) return;
        tempo += calcularComprimentoDoElemento(e) / grupo.ferramentas[0].avanco;
    }

    void camposDoMovimento(Elemento& e) const {
        e.linhaOrigem = 0;
        e.definirZ(0);
        e.definirValorAuxiliar(0);
        e.xMin = raioFerramenta;
        e.xMax = nx * lado;
        e.yMin = lado;
        e.yMax = ny * lado;
    }

    // What one line says, read before anything changes.
    struct Lidos {
        bool temX = false, temY = false, temI = false, temJ = false;
        double x = 0, y = 0, i = 0, j = 0;
        bool temNumeroFerramenta = false;  // a T word with a D or M word after it
        double numeroFerramenta = 0;
        bool linhaFerramenta = false, temDiametro = false;
        FerramentaISO ferramenta;
        bool temM = false, temG = false;
        int32_t m = 0, g = 0;  // g -1: a letter follows the G
    };

    // What the last line read holds: its move (an empty element with the
    // line's code when it has none).
    MovimentoLidoISO lido;

    void ler(std::string_view t, int32_t indice);
    // A plain block given as its words (letters and the numbers their text
    // carries): the same reading as its text would have.
    void lerPalavras(const PalavraISO* palavras, int32_t quantidade, int32_t indice);
    // The tool line as its values: the tool, its feed and radius, the
    // position back at the origin and the rapid code; it makes no move.
    void lerFerramenta(const LinhaFerramentaISO& ferramenta, int32_t indice);
    // A comment carries no words: the line is read as one without any.
    void lerComentario(int32_t indice);
    // A block with a prefix or a text after its words: each letter's first
    // word, from the words and then from the text, which is read as the
    // reading of the whole line reads it (the text is the machine's).
    void lerBlocoComTexto(const PalavraISO* palavras, int32_t quantidade, std::string_view prefixo,
                          std::string_view texto, size_t tamanhoLinha, int32_t indice);
    void anotarLinha(int32_t indice) {
        ++dano.linhasDanificadas;
        if (dano.primeiraLinha == 0) dano.primeiraLinha = indice + 1;
    }
    void aplicar(const Lidos& l);
    void mover();
    void novaLinha() {
        lido.elemento = Elemento{};
        lido.elementoUV = Elemento{};
        lido.elemento.marca = semCodigo;
        lido.normalPropria = false;
    }
};

void Leitor::ler(std::string_view t, int32_t indice) {
    novaLinha();
    valorRuim = desconhecida = false;
    const auto anotar = [&] {
        ++dano.linhasDanificadas;
        if (dano.primeiraLinha == 0) dano.primeiraLinha = indice + 1;
    };
    if (t.size() > limiteLinhaLeituraISO) {
        ++dano.linhasLongas;
        anotar();
        return;
    }
    const size_t posFerramenta = t.find("TOOLNAME");
    const bool linhaFerramenta = posFerramenta != nenhum;
    linhaDeTexto = !linhaFerramenta && ehLinhaDeTexto(t);
    if (!linhaFerramenta && !linhaDeTexto && temPalavraDesconhecida(t)) {
        ++dano.palavrasDesconhecidas;
        desconhecida = true;
    }
    // Everything the line says is read before anything changes, so that a
    // line with a value that cannot be trusted is left out whole.
    Lidos l;
    l.linhaFerramenta = linhaFerramenta;
    l.temX = palavra(t, 'X', l.x, linhaFerramenta || linhaDeTexto);
    l.temY = palavra(t, 'Y', l.y, linhaFerramenta || linhaDeTexto);
    l.temI = palavra(t, 'I', l.i, linhaFerramenta || linhaDeTexto);
    l.temJ = palavra(t, 'J', l.j, linhaFerramenta || linhaDeTexto);
    FerramentaISO& ferramenta = l.ferramenta;
    bool& temDiametro = l.temDiametro;
    if (linhaFerramenta) {
        const size_t inicioNome = std::min(posFerramenta + 9, t.size());
        const size_t posCodigo = t.find("CODE", inicioNome);
        // Without "CODE" the name runs to the end of the line.
        ferramenta.nome = std::string(t.substr(inicioNome, posCodigo == nenhum ? nenhum : posCodigo - inicioNome));
        temDiametro = rotulo(t, "DIAM.", ferramenta.diametro);
        ferramenta.raio = ferramenta.diametro / 2;
        rotulo(t, "LENG.", ferramenta.comprimento);
        rotulo(t, " F.", ferramenta.avanco);
        // Not only a zero feed: a negative one would give a negative time.
        if (!(ferramenta.avanco > 0)) ferramenta.avanco = 100;
    }
    if (valorRuim || desconhecida) anotar();
    if (valorRuim) return;

    // The tool number of a T word outside comments.
    if (t.find('(') == nenhum) {
        const size_t posT = t.find('T');
        if (posT != nenhum) {
            size_t ate = t.find('D', posT);
            if (ate == nenhum) ate = t.find('M', posT);
            if (ate != nenhum) {
                l.temNumeroFerramenta = true;
                lerNumeroEm(t.substr(0, ate), posT + 1, l.numeroFerramenta);
            }
        }
    }
    if (const size_t posM = t.find('M'); posM != nenhum) {
        l.temM = true;
        l.m = lerInteiroInicial(std::string(t.substr(posM + 1)));
    }
    if (const size_t posG = t.find('G'); posG != nenhum) {
        const std::string resto(t.substr(posG + 1));
        l.temG = true;
        l.g = comecaComLetra(resto.substr(0, 1)) ? -1 : lerInteiroInicial(resto);
    }
    aplicar(l);
}

void Leitor::lerPalavras(const PalavraISO* palavras, int32_t quantidade, int32_t indice) {
    novaLinha();
    valorRuim = desconhecida = linhaDeTexto = false;
    // The first word of each letter counts, as the first occurrence of the
    // letter in the text; a value beyond the reader's limit leaves the line
    // out, as its text would.
    Lidos l;
    bool temT = false, temD = false;
    double t = 0;
    const auto tomar = [&](bool& tem, double& destino, double valor) {
        if (tem) return;
        tem = true;
        destino = valor;
        if (!(std::fabs(valor) <= limiteValorLeituraISO)) {
            ++dano.valoresForaDeLimite;
            valorRuim = true;
        }
    };
    double g = 0, m = 0;
    for (int32_t k = 0; k < quantidade; ++k) {
        const PalavraISO& p = palavras[k];
        switch (p.letra) {
            case 'X': tomar(l.temX, l.x, p.valor); break;
            case 'Y': tomar(l.temY, l.y, p.valor); break;
            case 'I': tomar(l.temI, l.i, p.valor); break;
            case 'J': tomar(l.temJ, l.j, p.valor); break;
            case 'T': if (!temT) temT = true, t = p.valor; break;
            case 'D': temD = true; break;
            case 'M': if (!l.temM) l.temM = true, m = p.valor; break;
            case 'G': if (!l.temG) l.temG = true, g = p.valor; break;
            default: break;
        }
    }
    if (valorRuim) {
        ++dano.linhasDanificadas;
        if (dano.primeiraLinha == 0) dano.primeiraLinha = indice + 1;
        return;
    }
    // The D and M words stand after the T word in a block.
    l.temNumeroFerramenta = temT && (temD || l.temM);
    l.numeroFerramenta = t;
    // The G and M words carry whole numbers (their masks keep no decimals).
    l.m = static_cast<int32_t>(m);
    l.g = static_cast<int32_t>(g);
    aplicar(l);
}

void Leitor::lerFerramenta(const LinhaFerramentaISO& f, int32_t indice) {
    novaLinha();
    valorRuim = desconhecida = linhaDeTexto = false;
    for (const double v : {f.diametro, f.comprimento, f.avanco})
        if (!(std::fabs(v) <= limiteValorLeituraISO)) {
            ++dano.valoresForaDeLimite;
            valorRuim = true;
        }
    if (valorRuim) {
        anotarLinha(indice);
        return;
    }
    FerramentaISO ferramenta;
    ferramenta.nome = f.nome;
    ferramenta.diametro = f.diametro;
    ferramenta.raio = f.diametro / 2;
    ferramenta.comprimento = f.comprimento;
    // Not only a zero feed: a negative one would give a negative time.
    ferramenta.avanco = f.avanco > 0 ? f.avanco : 100;
    codigo = 0;
    inicio = fim = inicioUV = fimUV = PontoISO{};
    grupo.ferramentas.assign(1, ferramenta);
    raioFerramenta = ferramenta.raio;
}

void Leitor::lerComentario(int32_t) {
    novaLinha();
    valorRuim = desconhecida = linhaDeTexto = false;
    aplicar(Lidos{});
}

void Leitor::lerBlocoComTexto(const PalavraISO* palavras, int32_t quantidade, std::string_view prefixo,
                              std::string_view texto, size_t tamanhoLinha, int32_t indice) {
    novaLinha();
    valorRuim = desconhecida = false;
    if (tamanhoLinha > limiteLinhaLeituraISO) {
        ++dano.linhasLongas;
        anotarLinha(indice);
        return;
    }
    // The line is the prefix, the words and the text: a letter's first
    // occurrence is its word when the block has one, else in the text.
    struct Primeira {
        bool tem = false;
        double valor = 0;
    };
    const auto primeira = [&](char letra) {
        for (int32_t k = 0; k < quantidade; ++k)
            if (palavras[k].letra == letra) return Primeira{true, palavras[k].valor};
        return Primeira{};
    };
    const bool comecaNoTexto = quantidade == 0 && prefixo.find_first_not_of(" \t") == nenhum;
    linhaDeTexto = comecaNoTexto ? ehLinhaDeTexto(texto) : temLetrasSeguidas(texto);
    if (!linhaDeTexto && temPalavraDesconhecida(texto)) {
        ++dano.palavrasDesconhecidas;
        desconhecida = true;
    }
    Lidos l;
    const auto coordenada = [&](char letra, bool& tem, double& valor) {
        const Primeira p = primeira(letra);
        if (!p.tem) {
            tem = palavra(texto, letra, valor, linhaDeTexto);
            return;
        }
        tem = true;
        valor = p.valor;
        if (!(std::fabs(valor) <= limiteValorLeituraISO)) {
            valor = 0;
            ++dano.valoresForaDeLimite;
            valorRuim = true;
        }
    };
    coordenada('X', l.temX, l.x);
    coordenada('Y', l.temY, l.y);
    coordenada('I', l.temI, l.i);
    coordenada('J', l.temJ, l.j);
    if (valorRuim || desconhecida) anotarLinha(indice);
    if (valorRuim) return;

    // The tool number of a T word outside comments, when a D or an M stands
    // after it.
    if (texto.find('(') == nenhum) {
        const Primeira t = primeira('T');
        if (t.tem) {
            if (primeira('D').tem || primeira('M').tem || texto.find_first_of("DM") != nenhum) {
                l.temNumeroFerramenta = true;
                l.numeroFerramenta = t.valor;
            }
        } else if (const size_t posT = texto.find('T'); posT != nenhum) {
            size_t ate = texto.find('D', posT);
            if (ate == nenhum) ate = texto.find('M', posT);
            if (ate != nenhum) {
                l.temNumeroFerramenta = true;
                lerNumeroEm(texto.substr(0, ate), posT + 1, l.numeroFerramenta);
            }
        }
    }
    if (const Primeira m = primeira('M'); m.tem) {
        l.temM = true;
        l.m = static_cast<int32_t>(m.valor);
    } else if (const size_t posM = texto.find('M'); posM != nenhum) {
        l.temM = true;
        l.m = lerInteiroInicial(std::string(texto.substr(posM + 1)));
    }
    if (const Primeira g = primeira('G'); g.tem) {
        l.temG = true;
        l.g = static_cast<int32_t>(g.valor);
    } else if (const size_t posG = texto.find('G'); posG != nenhum) {
        const std::string resto(texto.substr(posG + 1));
        l.temG = true;
        l.g = comecaComLetra(resto.substr(0, 1)) ? -1 : lerInteiroInicial(resto);
    }
    aplicar(l);
}

void Leitor::aplicar(const Lidos& l) {
    if (l.temNumeroFerramenta) {
        const double n = std::nearbyint(l.numeroFerramenta);
        if (n < 99 && n > grupo.maiorNumeroFerramenta) {
            grupo.maiorNumeroFerramenta = static_cast<int32_t>(n);
            grupo.ferramentas.resize(static_cast<size_t>(n) + 1);
        }
    }
    if (l.linhaFerramenta) {
        // The tool line sets the tool and makes no move, as when it is
        // handed over as its values: its labels and name are no words of
        // the dialect ("LENG." holds a G, "TOOLNAME" an M), and a rapid of
        // no length made of them would stand in the paths as a move.
        codigo = 0;
        inicio = fim = inicioUV = fimUV = PontoISO{};
        grupo.ferramentas.assign(1, l.ferramenta);
        if (l.temDiametro) raioFerramenta = l.ferramenta.raio;
        return;
    }
    if (l.temM) codigo = 100 + l.m;
    if (l.temG) codigo = l.g;
    if (codigo == 101 || codigo == 106 || codigo == 112) {
        lido.elemento.marca = codigo;
        return;
    }
    if (!ehMovimento(codigo)) return;
    if (l.temX) fim.x = fimUV.x = l.x;
    if (l.temY) fim.y = fimUV.y = l.y;
    if (l.temI) centro.x = l.i;
    if (l.temJ) centro.y = l.j;
    mover();
}

void Leitor::mover() {
    Elemento& e = lido.elemento;
    Elemento& uv = lido.elementoUV;
    // The points the move is made of, before the reader moves on.
    lido.inicioX = inicio.x;
    lido.inicioY = inicio.y;
    lido.fimX = fim.x;
    lido.fimY = fim.y;
    lido.inicioUVX = inicioUV.x;
    lido.inicioUVY = inicioUV.y;
    lido.raioFerramenta = raioFerramenta;
    const double dx = fim.x - inicio.x, dy = fim.y - inicio.y;
    const double d = std::sqrt(dx * dx + dy * dy);
    e = Elemento{};
    e.marca = codigo;
    e.tipo = tipoVazio;
    const double tolerancia = toleranciaGeometrica;
    switch (codigo) {
        case 92:
            e.tipo = tipoPonto;
            e.x = fim.x;
            e.y = fim.y;
            e.raio = 0;
            inicio = fim;
            break;
        case 0:
        case 1: {
            if (!(d > tolerancia)) break;
            nx = dy / d;
            ny = -dx / d;
            const int32_t marca = e.marca;
            e = retaEntre(inicio, fim);
            e.tipo = codigo == 0 ? 4 : tipoReta;
            e.marca = marca;
            camposDoMovimento(e);
            uv = retaEntre(inicioUV, fimUV);
            uv.tipo = tipoReta;
            uv.marca = marca;
            camposDoMovimento(uv);
            uv.definirValorAuxiliar(nivelInferior);
            inicio = fim;
            inicioUV = fimUV;
            somarTempo(e);
            break;
        }
        case 2:
        case 3: {
            double r = std::sqrt((fim.x - centro.x) * (fim.x - centro.x) + (fim.y - centro.y) * (fim.y - centro.y));
            if (codigo == 2) r = -r;
            double a1 = calcularAnguloDoVetor(inicio.x - centro.x, inicio.y - centro.y);
            double a2 = calcularAnguloDoVetor(fim.x - centro.x, fim.y - centro.y);
            normalizarAngulos(a1, a2, r);
            lido.normalPropria = std::fabs(r) > tolerancia;
            if (lido.normalPropria) {
                const double sinal = r < 0 ? -1 : 1;
                nx = sinal * std::cos(a2);
                ny = sinal * std::sin(a2);
            }
            e.tipo = tipoCirculo;
            e.x = centro.x;
            e.y = centro.y;
            e.raio = r;
            e.inicio = a1;
            e.fim = a2;
            camposDoMovimento(e);
            uv = e;
            inicio = fim;
            inicioUV = fimUV;
            somarTempo(e);
            break;
        }
        default:
            // 40, 41, 42: the side changes, no move is built; an end point
            // read on the line becomes the end of the next move.
            lado = codigo == 40 ? 0 : (codigo == 41 ? -1 : 1);
            e.yMin = 0;
            break;
    }
}

}  // namespace

double lerMovimentosISO(GrupoLinhasISO& grupo, double espessura, DanoLeituraISO& dano) {
    dano = DanoLeituraISO{};
    grupo.maiorNumeroFerramenta = 0;
    Leitor leitor(grupo, dano, -espessura);
    const int32_t n = grupo.contar();
    grupo.iniciarLeitura(-espessura);
    for (int32_t i = 0; i < n; ++i) {
        leitor.ler(grupo.texto(static_cast<size_t>(i)), i);
        grupo.guardarMovimento(static_cast<size_t>(i), leitor.lido);
    }
    return leitor.tempo;
}

namespace {

PercursoFerramenta novoRegistroPercurso(const std::string& chave, const std::string& prefixo,
                                        const std::string& sufixo) {
    PercursoFerramenta p;
    p.nome = "percurso";
    p.cor = parametrosSistema.coresSistema[corPercursos];
    p.chave = chave;
    p.definirNomes(prefixo, sufixo);
    return p;
}

bool ehMovimentoDoPercurso(int32_t codigo) { return codigo >= 0 && codigo <= 3; }

// The element names of a path: "(e", its index, ",", the profile word, "t)".
std::string prefixoNomePercurso() { return "(e"; }
std::string sufixoNomePercurso() { return "," + palavraChave(kw::ELEM_PF) + "t)"; }


bool comecaComParentese(std::string_view texto) {
    const size_t primeiro = texto.find_first_not_of(" \t");
    return primeiro != nenhum && texto[primeiro] == '(';
}

// The paths made while the writer walks the CL files: each line it makes is
// read at once, plain blocks from their words, and grouped as the second
// pass groups the lines of the program in memory.
class MontadorPercursos final : public ReceptorBlocosISO {
public:
    explicit MontadorPercursos(double espessura)
        : leitor_(grupo_, dano_, -espessura), prefixo_(prefixoNomePercurso()), sufixo_(sufixoNomePercurso()) {
        registros_.push_back(novoRegistroPercurso("", prefixo_, sufixo_));
    }

    void palavras(const PalavraISO* palavras, int32_t quantidade) override {
        leitor_.lerPalavras(palavras, quantidade, indice_++);
        juntar(leitor_.lido.elemento, false, std::string());
    }
    void linha(const std::string& texto) override {
        leitor_.ler(texto, indice_++);
        juntar(leitor_.lido.elemento, comecaComParentese(texto), aparar(texto));
    }
    void ferramenta(const LinhaFerramentaISO& ferramenta) override {
        leitor_.lerFerramenta(ferramenta, indice_++);
        juntar(leitor_.lido.elemento, false, std::string());
    }
    void comentario(std::string_view prefixo, std::string_view texto) override {
        leitor_.lerComentario(indice_++);
        // A skipped comment (behind its prefix) starts no path.
        std::string definicao(prefixo);
        definicao += texto;
        juntar(leitor_.lido.elemento, comecaComParentese(definicao), aparar(definicao));
    }
    void blocoComTexto(const PalavraISO* palavras, int32_t quantidade, std::string_view prefixo,
                       std::string_view texto, size_t tamanhoLinha) override {
        leitor_.lerBlocoComTexto(palavras, quantidade, prefixo, texto, tamanhoLinha, indice_++);
        // A machine text that is a comment of its own starts a path as one.
        const bool comentario = quantidade == 0 && prefixo.empty() && comecaComParentese(texto);
        juntar(leitor_.lido.elemento, comentario, std::string());
    }

    // A big program's walk shows its progress in whole percents and stops
    // on a confirmed F10 (outside a statement; inside one the stop raises
    // its error through here). A small one shows nothing: a redraw would
    // only flash the display.
    bool continuar(int64_t feito, int64_t total) override {
        if (total < registrosParaProgresso || feito < proximoAviso_) return true;
        proximoAviso_ = feito + std::max<int64_t>(1, total / 100);
        mostrouProgresso_ = true;
        // Repetitions visit records again: the display stops at the end.
        const auto limitar = [](int64_t v) { return static_cast<int32_t>(std::min<int64_t>(v, INT32_MAX)); };
        if (!atualizarProgresso(limitar(std::min(feito, total)), limitar(total), false)) return true;
        interrompido_ = true;
        return false;
    }
    bool mostrouProgresso() const { return mostrouProgresso_; }
    bool interrompido() const { return interrompido_; }

    std::vector<PercursoFerramenta>& registros() { return registros_; }
    const DanoLeituraISO& dano() const { return dano_; }
    double tempo() const { return leitor_.tempo; }

private:
    void juntar(const Elemento& e, bool comentario, std::string definicao) {
        if (comentario) chave_ = estadoCorte.chaveNoFerramenta;
        if (chave_ != registros_.back().chave) registros_.push_back(novoRegistroPercurso(chave_, prefixo_, sufixo_));
        if (!ehMovimentoDoPercurso(e.marca)) return;
        Elemento copia = e;
        copia.definicao = std::move(definicao);
        registros_.back().acrescentar(copia);
    }

    GrupoLinhasISO grupo_;
    DanoLeituraISO dano_;
    Leitor leitor_;
    std::string prefixo_, sufixo_, chave_;
    std::vector<PercursoFerramenta> registros_;
    int32_t indice_ = 0;
    int64_t proximoAviso_ = 0;
    bool mostrouProgresso_ = false, interrompido_ = false;
};

void reportarDano(const DanoLeituraISO& dano) {
    if (dano.linhasDanificadas > 0)
        reportarErro(mensagemConteudoInvalido, std::to_string(dano.primeiraLinha),
                     std::to_string(dano.linhasDanificadas), "ISO", true);
}

}  // namespace

void montarPercursosISO(const GrupoLinhasISO& grupo) {
    const int32_t n = grupo.contar();
    // The record a comment line starts holds at most the moves not yet
    // placed: room for them is made once, not by growing a record of a
    // million moves step by step (record 0 holds the few moves before the
    // first comment). Each move is its line: the records share the
    // program's lines rather than copy moves and texts.
    int64_t restantes = 0;
    for (int32_t i = 0; i < n; ++i)
        if (ehMovimentoDoPercurso(grupo.codigo(static_cast<size_t>(i)))) ++restantes;
    std::string chave;
    const std::string prefixo = prefixoNomePercurso(), sufixo = sufixoNomePercurso();
    estadoSaidaNC.percursos.assign(1, novoRegistroPercurso("", prefixo, sufixo));
    // The display shows whole percents: asking it every line would cost more
    // than the pass itself; the stop key is polled at the same steps.
    int32_t proximoAviso = 0;
    const int32_t passo = std::max(1, n / 100);
    for (int32_t i = 0; i < n; ++i) {
        if (i >= proximoAviso && n > 0) {
            proximoAviso = i + passo;
            if (atualizarProgresso(i, n, false)) break;
        }
        if (comecaComParentese(grupo.texto(static_cast<size_t>(i)))) chave = estadoCorte.chaveNoFerramenta;
        if (chave != estadoSaidaNC.percursos.back().chave) {
            estadoSaidaNC.percursos.push_back(novoRegistroPercurso(chave, prefixo, sufixo));
            estadoSaidaNC.percursos.back().reservar(static_cast<size_t>(restantes));
        }
        if (!ehMovimentoDoPercurso(grupo.codigo(static_cast<size_t>(i)))) continue;
        --restantes;
        estadoSaidaNC.percursos.back().acrescentarLinha(
            grupo, static_cast<size_t>(i));
    }
    // Nothing was shown for an empty program: a run's display stays.
    if (n > 0) atualizarProgresso(0, 0, false);
}

void lerProgramaISOEmMemoria() {
    DanoLeituraISO dano;
    GrupoLinhasISO& grupo = estadoSaidaNC.linhasISO[0];
    estadoSaidaNC.tempoDeCorte = lerMovimentosISO(grupo, estadoCorte.espessuraChapa, dano);
    reportarDano(dano);
    if (estadoSaidaNC.simulacaoAtiva) return;
    montarPercursosISO(grupo);
}

void lerPercursoISO() {
    if (!estadoCorte.saidaCLAberta && !estadoSaidaNC.linhasISODesatualizadas) return;
    estadoSaidaNC.tempoDeCorte = 0;
    estadoSaidaNC.linhasISO[0].linhasEmUso = 0;
    gerarProgramaISO(DestinoISO::listagem);
    estadoSaidaNC.linhasISODesatualizadas = false;
    lerProgramaISOEmMemoria();
}

void montarPercursosDoCL() {
    MontadorPercursos montador(estadoCorte.espessuraChapa);
    // The display is given back at the end unless a run holds it (a stop
    // confirmed during a statement has reset it already).
    const bool exibicaoLivre = !progressoTravado;
    percorrerProgramaISO(montador);
    if (exibicaoLivre && montador.mostrouProgresso()) atualizarProgresso(0, 0, false);
    estadoSaidaNC.tempoDeCorte = montador.tempo();
    reportarDano(montador.dano());
    estadoSaidaNC.percursos = std::move(montador.registros());
}

void atualizarPercursos() {
    if (!estadoCorte.saidaCLAberta) return;
    // While the 2D simulation runs its program in memory is refreshed as
    // before, and the paths it shows stay.
    if (estadoSaidaNC.simulacaoAtiva) {
        lerPercursoISO();
        return;
    }
    const bool comConteudo = estadoCorte.clComConteudo;
    montarPercursosDoCL();
    // The program in memory was not made: the simulations and the listing
    // make it afresh before they read it.
    if (comConteudo) estadoSaidaNC.linhasISODesatualizadas = true;
}

void limparLeituraISO() {
    estadoSaidaNC.tempoDeCorte = 0;
}

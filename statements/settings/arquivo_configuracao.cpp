// The edition settings file: the catalogue of its settings (label message,
// how each is written and read), the reader, the writer and the rewriting of
// one line.
#include "statements/settings/arquivo_configuracao.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <vector>

#include "model/elemento.h"
#include "kernel/geometry/formatacao.h"
#include "platform/arquivos.h"
#include "platform/fontes_glifos.h"
#include "kernel/nucleo/tolerancias.h"
#include "statements/settings/gravacao.h"
#include "model/parametros_sistema.h"
#include "texts/erros.h"
#include "texts/ini_sistema.h"
#include "texts/listas.h"
#include "texts/texto.h"
#include "texts/codigo_mensagem.h"
#include "language/leitura_valores.h"

namespace {

constexpr CodigoMensagem mensagemFimDaLeitura{2500};  // "ToolBar": nothing after it is read
// Base of the colour family: colour i takes its label from message 1000 + i, up to
// ultimaCorSistema.
constexpr CodigoMensagem mensagemPrimeiraCor{1000};
constexpr CodigoMensagem mensagemLayer{1050};
// This setting and mensagemOffsetAlivio are accepted by the reader but passed over when the whole
// file is written.
constexpr CodigoMensagem mensagemPassoAngular{1025};
constexpr CodigoMensagem mensagemOffsetAlivio{1044};
constexpr CodigoMensagem mensagemArquivoIlegivel{2201};

std::string textoMensagem(CodigoMensagem numero) { return aparar(obterMensagemGeral(numero)); }

// The label of a setting: its message's text before the first "=".
std::string rotuloDe(const std::string& textoMensagem) {
    // A message without "=" is its own label, since the search then returns npos and the whole
    // text is kept.
    return aparar(textoMensagem.substr(0, textoMensagem.find('=')));
}

// Case is ignored. An empty label matches nothing; otherwise a line starting with "=" would be
// taken for a setting whose message has no text.
bool mesmoRotulo(const std::string& chave, const std::string& rotulo) {
    return !rotulo.empty() && maiusculas(chave) == maiusculas(rotulo);
}

// A line: the message's text before its first ";", the value, and the rest of
// the message from that ";" on (its comment).
std::string montarLinha(const std::string& textoMensagem, const std::string& valor) {
    // With the message "AB= ;mm" and the value 5 the line is "AB= 5;mm". Line breaks are removed
    // from the value, since one inside it would split the setting over two lines.
    const size_t p = textoMensagem.find(';');
    const std::string limpo = semQuebrasDeLinha(valor);
    if (p == std::string::npos) return textoMensagem + limpo;
    return textoMensagem.substr(0, p) + limpo + textoMensagem.substr(p);
}

// The leading number of a value; false when the value does not begin with
// one (or it is beyond any double).
bool lerNumero(const std::string& valor, double& numero) {
    // Checks the start of the text before converting, so that a word is refused instead of being
    // taken as 0. A sign, spaces after it and a leading point are accepted, and text after the
    // number is ignored: "- .5 mm" passes, "mm 5" does not. The output may be overwritten even
    // when the result is false, so callers use it only on true.
    const std::string t = aparar(valor);
    size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    while (i < t.size() && t[i] == ' ') ++i;
    const bool digito = i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]));
    const bool pontoDigito = i + 1 < t.size() && t[i] == '.' && std::isdigit(static_cast<unsigned char>(t[i + 1]));
    if (!digito && !pontoDigito) return false;
    numero = lerNumeroInicial(t);
    return std::isfinite(numero);
}

// A fractional value is not refused; it is turned into an integer by arredondarInteiroLimitado.
// The output is left alone on failure.
bool lerInteiro(const std::string& valor, int32_t& inteiro) {
    double numero = 0;
    if (!lerNumero(valor, numero)) return false;
    inteiro = arredondarInteiroLimitado(numero);
    return true;
}

// Any number other than 0 means true, so the "-1" written by booleano and a "1" typed by hand read
// alike.
bool lerBooleano(const std::string& valor, bool& booleano) {
    double numero = 0;
    if (!lerNumero(valor, numero)) return false;
    booleano = numero != 0;
    return true;
}

// A length in the current unit or a grid step: an expression of the language
// whose value must be a positive number.
bool lerPositivo(double valorLido, double& destino) {
    // The target is assigned only after every test has passed, so a refused value leaves the
    // setting as it was.
    if (valorLido == valorAusente || !std::isfinite(valorLido) || valorLido <= 0) return false;
    destino = valorLido;
    return true;
}

std::string hexadecimal(int32_t cor) {
    // The cast to unsigned keeps a minus sign out of the text, and 32 bits need at most 8 digits.
    // There is no padding: 255 gives "FF".
    char texto[16];
    const auto r = std::to_chars(texto, texto + sizeof texto, static_cast<uint32_t>(cor), 16);
    std::string s(texto, r.ptr);
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// A colour in hexadecimal digits, 0 to FFFFFF.
bool lerCor(const std::string& valor, int32_t& cor) {
    const std::string t = aparar(valor);
    // Eight digits are the most that fit 32 bits, so longer text is refused at once. The whole
    // text must be consumed: "FF0G" fails, and so does "0xFF", because reading stops at the x.
    // "00FFFFFF" passes.
    if (t.empty() || t.size() > 8) return false;
    uint32_t numero = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), numero, 16);
    if (r.ec != std::errc() || r.ptr != t.data() + t.size() || numero > 0xFFFFFF) return false;
    cor = static_cast<int32_t>(numero);
    return true;
}

std::string booleano(bool valor) { return valor ? "-1" : "0"; }

// The text of a number held in a text box of the settings dialog, "padrao"
// when it reads as 0.
std::string textoOuPadrao(double valor, const char* mascara, const char* padrao) {
    // The zero test is made on the formatted text, not on the value, so a number too small for the
    // mask is also written as the default.
    const std::string texto = formatarNumero(valor, mascara);
    return lerNumeroInicial(texto) == 0 ? padrao : texto;
}

// A folder setting: taken only when the folder exists, in its native form; a
// separator at its end is dropped.
bool lerPasta(const std::string& valor, std::string& pasta) {
    std::string caminho = valor;
    // A folder that does not exist (any more) leaves the setting, silently.
    if (!existeDiretorioSistema(caminho)) return true;
    // A path of one character, such as "/", is kept whole; dropping its separator would leave
    // nothing.
    if (caminho.size() > 1 && (caminho.back() == '\\' || caminho.back() == '/')) caminho.pop_back();
    // A folder the file names in the Windows style is kept and shown native.
    pasta = plataforma::caminhoNativo(caminho);
    return true;
}

// One setting of the file. The message supplies both the label and the trailing comment, while
// `escrever` yields only the value that montarLinha sets between them. `ler` stores straight into
// the live setting.
struct Ajuste {
    CodigoMensagem mensagem;
    std::function<std::string()> escrever;
    // False when the value cannot be read; the setting is then unchanged.
    std::function<bool(const std::string&)> ler;
};

// The named settings in the order they are written; the colour and layer
// families follow the grid steps.
const std::vector<Ajuste>& ajustesNomeados() {
    // Built once, on the first call. The captured references stay valid after this initialiser
    // ends because they refer to the global settings themselves, so each call of `escrever` or
    // `ler` works on current values.
    static const std::vector<Ajuste> ajustes = [] {
        ParametrosSistema& p = parametrosSistema;
        EstiloCota& cota = p.estiloCota;
        FonteTexto& texto = p.fonteTexto;
        // The helpers leave the message number at 0, and `com` fills it in when the entry is added
        // to the list.
        auto comprimento = [](double& campo) {
            return Ajuste{0, [&campo] { return formatarComprimento(campo); },
                          [&campo](const std::string& v) { return lerPositivo(lerComprimento(v), campo); }};
        };
        // Grid steps are evaluated by avaliarNumero instead of lerComprimento, and written by the
        // matching formatarPassoGrade.
        auto passo = [](double& campo) {
            return Ajuste{0, [&campo] { return formatarPassoGrade(campo); },
                          [&campo](const std::string& v) { return lerPositivo(avaliarNumero(v), campo); }};
        };
        auto sinal = [](bool& campo) {
            return Ajuste{0, [&campo] { return booleano(campo); },
                          [&campo](const std::string& v) { return lerBooleano(v, campo); }};
        };
        // A face that is not installed here is replaced by the one the
        // system draws with instead, so the font boxes show what is used.
        auto fonte = [](std::string& campo) {
            return Ajuste{0, [&campo] { return campo; }, [&campo](const std::string& v) {
                              campo = plataforma::fonteInstalada(v);
                              return true;
                          }};
        };
        auto pasta = [](std::string& campo) {
            return Ajuste{0, [&campo] { return campo; },
                          [&campo](const std::string& v) { return lerPasta(v, campo); }};
        };
        auto com = [](CodigoMensagem mensagem, Ajuste a) {
            a.mensagem = mensagem;
            return a;
        };
        std::vector<Ajuste> lista;
        lista.push_back({1015, [] { return textoOuPadrao(toleranciaSistema, "...9..", "0.01"); },
                         [](const std::string& v) {
                             double t = 0;
                             if (!lerNumero(v, t)) return false;
                             // Zero and values above 1 are replaced, not refused: "0" and "1.5"
                             // both give 0.01, while "1" stays 1.
                             toleranciaSistema = t == 0 || t > 1 ? 0.01 : t;
                             return true;
                         }});
        lista.push_back({1020, [&p] { return p.fatorUnidade != 1 ? "1" : "0"; }, [&p](const std::string& v) {
                             int32_t unidade = 0;
                             if (!lerInteiro(v, unidade)) return false;
                             // Only 1 selects inches; any other number that can be read selects
                             // the factor 1.
                             const bool polegadas = unidade == 1;
                             p.fatorUnidade = polegadas ? 25.4 : 1;
                             // Changing the unit also resets both grid steps. Lines take effect in
                             // file order, so the unit has to stand before 1023 and 1024, whose
                             // own values then replace these; placed after them it would undo
                             // them.
                             p.passoGradeX = p.passoGradeY = polegadas ? 1 : 10;
                             return true;
                         }});
        lista.push_back({1021, [] { return textoOuPadrao(distanciaSeguranca, "...3..", "2"); },
                         [](const std::string& v) {
                             double d = 0;
                             if (!lerNumero(v, d)) return false;
                             distanciaSeguranca = d == 0 ? 2 : d;
                             return true;
                         }});
        lista.push_back({1022, [&p] { return p.fatorRaioDiametro != 1 ? "1" : "0"; }, [&p](const std::string& v) {
                             int32_t diametro = 0;
                             if (!lerInteiro(v, diametro)) return false;
                             // Here any integer other than 0 selects the factor 0.5, unlike the
                             // unit setting, where only 1 counts.
                             p.fatorRaioDiametro = diametro != 0 ? 0.5 : 1;
                             return true;
                         }});
        lista.push_back(com(1023, passo(p.passoGradeX)));
        // gravarArquivoConfiguracao writes the colour and layer lines directly after this entry.
        // Without an entry numbered 1024 in the list, neither family would be written.
        lista.push_back(com(1024, passo(p.passoGradeY)));
        lista.push_back(com(1030, fonte(cota.nome)));
        lista.push_back(com(1031, sinal(cota.negrito)));
        lista.push_back(com(1032, sinal(cota.italico)));
        lista.push_back({1033, [&cota] { return std::to_string(cota.alinhamento); }, [&cota](const std::string& v) {
                             int32_t a = 0;
                             // Values other than 0 and 1 are refused: the old alignment stays and
                             // the reader reports the line.
                             if (!lerInteiro(v, a) || (a != 0 && a != 1)) return false;
                             cota.alinhamento = a;
                             return true;
                         }});
        lista.push_back({1034, [&cota] { return std::to_string(cota.decimais); }, [&cota](const std::string& v) {
                             int32_t d = 0;
                             // From 0 to 15 decimals are accepted; anything else leaves the
                             // setting unchanged.
                             if (!lerInteiro(v, d) || d < 0 || d > 15) return false;
                             cota.decimais = d;
                             return true;
                         }});
        lista.push_back(com(1035, comprimento(cota.alturaTexto)));
        lista.push_back(com(1036, comprimento(cota.larguraSeta)));
        lista.push_back(com(1037, comprimento(cota.comprimentoSeta)));
        lista.push_back(com(1038, sinal(cota.unidirecional)));
        lista.push_back(com(1040, fonte(texto.nome)));
        lista.push_back(com(1041, sinal(texto.negrito)));
        lista.push_back(com(1042, sinal(texto.italico)));
        lista.push_back(com(1043, comprimento(texto.altura)));
        lista.push_back(com(1260, pasta(diretorioPROG)));
        lista.push_back(com(1261, pasta(diretorioEXEC)));
        lista.push_back(com(1262, pasta(diretorioDXF)));
        lista.push_back(com(1263, pasta(diretorioBMP)));
        lista.push_back(com(1264, pasta(diretorioISO)));
        lista.push_back({1259, [&p] { return formatarNumero(p.toleranciaGeometrica, "...9.."); },
                         [&p](const std::string& v) {
                             double t = 0;
                             if (!lerNumero(v, t)) return false;
                             // Takes the number as it stands, with no default put in place of 0 as
                             // is done for setting 1015.
                             p.toleranciaGeometrica = t;
                             return true;
                         }});
        // Read only: the written file keeps its line layout, which has no
        // place for them; a line added by hand sets them.
        lista.push_back({1025, [&p] { return formatarNumero(p.passoAngular, "...9.."); },
                         [&p](const std::string& v) {
                             double a = 0;
                             // Accepts angles above 0 up to and including 360.
                             if (!lerNumero(v, a) || !(a > 0) || a > 360) return false;
                             p.passoAngular = a;
                             return true;
                         }});
        lista.push_back({1044, [&p] { return formatarComprimento(p.offsetAlivio); }, [&p](const std::string& v) {
                             const double d = lerComprimento(v);
                             // Zero is a valid offset, which is why lerPositivo is not used here.
                             if (d == valorAusente || !std::isfinite(d) || d < 0) return false;
                             p.offsetAlivio = d;
                             return true;
                         }});
        return lista;
    }();
    return ajustes;
}

// The layer family's label for layer n: message 1050 with its "#" replaced
// by the two-digit number.
std::string textoLayer(int32_t n) {
    // Layer 7 puts "07" in place of the "#", and layer 12 puts "12". A message without "#" is
    // returned unchanged.
    std::string texto = textoMensagem(mensagemLayer);
    const std::string numero = (n < 10 ? "0" : "") + std::to_string(n);
    const size_t cerquilha = texto.find('#');
    if (cerquilha != std::string::npos) texto.replace(cerquilha, 1, numero);
    return texto;
}

// What the reader compares a key with for layer n: message 1050 cut before
// its "#", followed by the two-digit number.
std::string prefixoLayer(int32_t n) {
    // Must agree with textoLayer up to the end of the number, or lines written by this program
    // would not be recognised when read. Message text after the "#" plays no part in the
    // comparison.
    const std::string texto = textoMensagem(mensagemLayer);
    return texto.substr(0, texto.find('#')) + (n < 10 ? "0" : "") + std::to_string(n);
}

}  // namespace

std::string formatarPassoGrade(double valor) {
    // Fixed notation can need 309 digits for the largest doubles, hence the large buffer.
    char texto[400];
    const auto r = std::to_chars(texto, texto + sizeof texto, std::fabs(valor), std::chars_format::fixed);
    std::string s(texto, r.ptr);
    // The leading zero of a fraction is dropped and a sign place is put in front: 0.5 gives " .5",
    // -0.5 gives "-.5" and 10 gives " 10". A plain 0 keeps its digit.
    if (s.size() > 1 && s[0] == '0' && s[1] == '.') s.erase(0, 1);
    return (valor < 0 ? "-" : " ") + s;
}

// Builds the whole content from the settings in memory; nothing from an existing file goes into
// it. To change one line and keep the rest, gravarLinhaConfiguracao is the method to use.
bool gravarArquivoConfiguracao() {
    std::string conteudo;
    auto linha = [&](const std::string& texto) { conteudo += texto + "\r\n"; };
    const auto& ajustes = ajustesNomeados();
    const ParametrosSistema& p = parametrosSistema;
    for (const Ajuste& a : ajustes) {
        if (a.mensagem == mensagemPassoAngular || a.mensagem == mensagemOffsetAlivio) continue;
        linha(montarLinha(textoMensagem(a.mensagem), a.escrever()));
        // Only the entry for the second grid step goes on to the two families below.
        if (a.mensagem != 1024) continue;
        for (int32_t i = 0; i <= ultimaCorSistema; ++i) {
            const std::string texto = textoMensagem(mensagemPrimeiraCor + static_cast<int32_t>(i));
            if (texto.empty()) continue;
            const auto k = static_cast<size_t>(i);
            // The width follows the colour after a ";", and the message's own comment comes after
            // that. Colour 255 with width 3 gives "FF;3" before the comment; the reader cuts at
            // the first ";" and takes the leading number of the remainder as the width.
            linha(montarLinha(texto, hexadecimal(p.coresSistema[k]) + ";" + std::to_string(p.largurasSistema[k])));
        }
        for (int32_t n = 0; n <= ultimoLayerComCor; ++n)
            linha(montarLinha(textoLayer(n), hexadecimal(p.coresLayers[static_cast<size_t>(n)])));
    }
    linha("");
    return gravarArquivoDeAjustes(arquivoConfiguracao, conteudo);
}

void lerArquivoConfiguracao() {
    // Set before anything else, so that a file without this setting leaves 2 in force and a newly
    // created file is written with 2.
    distanciaSeguranca = 2;
    // With no file yet, one is created from the current settings, and there is nothing further to
    // read.
    if (!plataforma::existeArquivo(arquivoConfiguracao)) {
        gravarArquivoConfiguracao();
        return;
    }
    std::string conteudo;
    if (!plataforma::lerArquivoTexto(arquivoConfiguracao, conteudo)) {
        reportarErro(mensagemArquivoIlegivel, arquivoConfiguracao, "", "", true);
        return;
    }
    ParametrosSistema& p = parametrosSistema;
    const std::string rotuloFim = rotuloDe(textoMensagem(mensagemFimDaLeitura));
    std::vector<std::string> invalidas;
    for (const std::string& linha : plataforma::separarLinhas(conteudo)) {
        // The key ends at the first "=", so a value may contain another one. Lines without "=" are
        // passed over without a report.
        const size_t igual = linha.find('=');
        if (igual == std::string::npos) continue;
        const std::string chave = aparar(linha.substr(0, igual));
        const std::string resto = linha.substr(igual + 1);
        const size_t pontoVirgula = resto.find(';');
        const std::string valor = aparar(resto.substr(0, pontoVirgula));
        const std::string comentario = pontoVirgula == std::string::npos ? "" : aparar(resto.substr(pontoVirgula + 1));
        // Matching this label ends the reading; later lines are neither applied nor reported.
        if (mesmoRotulo(chave, rotuloFim)) break;

        // Named settings are tried first, then colours, then layers, and `achou` stops the later
        // searches. A key found nowhere leaves `lido` true, so unknown lines are ignored and only
        // recognised lines with unusable values are reported.
        bool achou = false, lido = true;
        for (const Ajuste& a : ajustesNomeados()) {
            if (!mesmoRotulo(chave, rotuloDe(textoMensagem(a.mensagem)))) continue;
            achou = true;
            lido = a.ler(valor);
            break;
        }
        for (int32_t i = 0; !achou && i <= ultimaCorSistema; ++i) {
            const std::string rotulo = rotuloDe(textoMensagem(mensagemPrimeiraCor + static_cast<int32_t>(i)));
            // Colour labels are compared exactly, case included, unlike the named settings.
            if (rotulo.empty() || chave != rotulo) continue;
            achou = true;
            const auto k = static_cast<size_t>(i);
            int32_t cor = 0, largura = 0;
            lido = lerCor(valor, cor);
            // Colour and width are judged separately. A bad colour followed by a width of 3 still
            // stores the width, yet the line is reported because `lido` stays false.
            if (lido) p.coresSistema[k] = cor;
            // The width stands in the comment; a line without one keeps it.
            if (comentario.empty()) break;
            // Widths from 0 to 100 are accepted; another number, or text that does not begin with
            // one, keeps the old width and marks the line as unreadable.
            if (lerInteiro(comentario, largura) && largura >= 0 && largura <= 100)
                p.largurasSistema[k] = largura;
            else
                lido = false;
        }
        for (int32_t n = 0; !achou && n <= ultimoLayerComCor; ++n) {
            const std::string prefixo = prefixoLayer(n);
            // Only the beginning of the key has to match, case included, so whatever follows the
            // layer number up to the "=" is free text.
            if (chave.compare(0, prefixo.size(), prefixo) != 0) continue;
            achou = true;
            int32_t cor = 0;
            lido = lerCor(valor, cor);
            if (lido) p.coresLayers[static_cast<size_t>(n)] = cor;
        }
        if (!lido) invalidas.push_back(linha);
    }
    // Reported once after the loop, so several bad lines are handed over together and the good
    // ones are already applied.
    relatarLinhasDeixadas(arquivoConfiguracao, invalidas);
}

// Replaces the first line carrying the setting's label and leaves the other lines as they are. It
// works on the file only: the setting in memory is not changed here. False is returned when the
// message is unusable, the file cannot be read or no line has the label.
bool gravarLinhaConfiguracao(CodigoMensagem mensagem, const std::string& valor) {
    const std::string texto = textoMensagem(mensagem);
    const std::string rotulo = rotuloDe(texto);
    // A message without "=" would produce a line that the reader passes over.
    if (rotulo.empty() || texto.find('=') == std::string::npos) return false;
    // When the file is missing it is written whole from memory and `valor` is not used, so the
    // caller must already have stored the new value in the settings.
    if (!plataforma::existeArquivo(arquivoConfiguracao)) return gravarArquivoConfiguracao();
    std::string conteudo;
    if (!plataforma::lerArquivoTexto(arquivoConfiguracao, conteudo)) {
        reportarErro(mensagemArquivoIlegivel, arquivoConfiguracao, "", "", true);
        return false;
    }
    // The line is rebuilt from the message, so a comment edited by hand on it is replaced by the
    // standard one.
    const std::string novaLinha = montarLinha(texto, valor);
    const std::string rotuloFim = rotuloDe(textoMensagem(mensagemFimDaLeitura));
    size_t inicio = 0;
    while (inicio < conteudo.size()) {
        size_t fim = conteudo.find_first_of("\r\n", inicio);
        if (fim == std::string::npos) fim = conteudo.size();
        const std::string linha = conteudo.substr(inicio, fim - inicio);
        const size_t igual = linha.find('=');
        if (igual != std::string::npos) {
            const std::string chave = aparar(linha.substr(0, igual));
            // What follows "ToolBar" is never read: a line there is no setting.
            if (mesmoRotulo(chave, rotuloFim)) break;
            if (mesmoRotulo(chave, rotulo)) {
                // The range stops before the line break, so the file's own line endings are kept.
                conteudo.replace(inicio, fim - inicio, novaLinha);
                return gravarArquivoDeAjustes(arquivoConfiguracao, conteudo);
            }
        }
        inicio = fim;
        // One carriage return and then one line feed are skipped, so "\r\n", "\n" and "\r" each
        // count as a single break. As `fim` is either at a break or at the end of the text, the
        // loop always moves forward.
        if (inicio < conteudo.size() && conteudo[inicio] == '\r') ++inicio;
        if (inicio < conteudo.size() && conteudo[inicio] == '\n') ++inicio;
    }
    // The label was not found before the end marker. The line is not appended, and the file stays
    // untouched.
    return false;
}

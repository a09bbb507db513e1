// The set-up plan document: the markers and their texts, the destination's
// name, the filling of an OpenDocument template in memory, and our own
// template.
#include "statements/documents/plano_montagem.h"

#include <charconv>

#include "platform/arquivos.h"
#include "texts/ini_sistema.h"
#include "texts/listas.h"
#include "texts/codigo_mensagem.h"

namespace {

// Trims blanks only; tabs and line ends at either side stay. For "  ab " the first kept index is 2
// and the last 3, so the length is 3 - 2 + 1 = 2. A text of blanks alone returns early, since
// substr from npos would throw.
std::string aparar(const std::string& s) {
    const size_t inicio = s.find_first_not_of(' ');
    if (inicio == std::string::npos) return "";
    return s.substr(inicio, s.find_last_not_of(' ') - inicio + 1);
}

// A text as the characters of an OpenDocument paragraph: markup escaped,
// line breaks and tabs as their elements, and runs of blanks kept (the
// format folds them into one otherwise).
std::string textoODF(const std::string& s) {
    std::string r;
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        switch (c) {
            case '&': r += "&amp;"; break;
            case '<': r += "&lt;"; break;
            case '>': r += "&gt;"; break;
            case '"': r += "&quot;"; break;
            case '\r':
                // A CR LF pair is one line end: its LF is skipped here, or it would add a second
                // break in the next round.
                if (i + 1 < s.size() && s[i + 1] == '\n') ++i;
                r += "<text:line-break/>";
                break;
            case '\n': r += "<text:line-break/>"; break;
            case '\t': r += "<text:tab/>"; break;
            case ' ': {
                // The whole run is taken at once. Three blanks give one plain blank and a text:s
                // element with a count of 2; a single blank gives no element.
                size_t fim = i;
                while (fim < s.size() && s[fim] == ' ') ++fim;
                r += ' ';
                if (fim - i > 1) r += "<text:s text:c=\"" + std::to_string(fim - i - 1) + "\"/>";
                // Stops on the last blank of the run, because the loop's own increment then moves
                // to the character after it.
                i = fim - 1;
                break;
            }
            // The cast to unsigned is needed where char is signed: the bytes of a multi-byte UTF-8
            // character would otherwise compare as negative and be dropped with the control
            // characters.
            default:
                // Control characters have no place in the format's text.
                if (static_cast<unsigned char>(c) >= 0x20) r += c;
                break;
        }
    }
    return r;
}

// The span of the document's body in content.xml (the whole text when the
// body element is missing).
void limitesCorpo(const std::string& xml, size_t& inicio, size_t& fim) {
    // The search text has no closing bracket, so a body tag with attributes is found too. The span
    // starts on the tag itself, which the walks below step over like any other tag.
    inicio = xml.find("<office:body");
    if (inicio == std::string::npos) inicio = 0;
    fim = xml.find("</office:body>", inicio);
    if (fim == std::string::npos) fim = xml.size();
}

// Replaces every occurrence of `marcador` in the character data between
// `inicio` and `fim` (never inside a tag); `fim` follows the changes.
void substituirNoTexto(std::string& xml, size_t inicio, size_t& fim, const std::string& marcador,
                       const std::string& novo) {
    // Alternates between a stretch of character data, from `pos` to the next "<", and a jump past
    // the ">" that ends the tag there. Both ends must follow each replacement, or the walk would
    // go on with positions of the old text.
    size_t pos = inicio;
    while (pos < fim) {
        size_t menor = xml.find('<', pos);
        if (menor == std::string::npos || menor > fim) menor = fim;
        size_t achado = xml.find(marcador, pos);
        // The marker has to end before the next tag begins. One that a template splits with
        // markup, such as a span around half of it, is therefore not recognised and stays as it
        // is.
        while (achado != std::string::npos && achado + marcador.size() <= menor) {
            xml.replace(achado, marcador.size(), novo);
            // The difference is unsigned and wraps when the new text is shorter, but adding it
            // wraps back to the right position: a 5-character marker replaced by 2 characters
            // moves an end of 100 to 97.
            const size_t delta = novo.size() - marcador.size();
            menor += delta;
            fim += delta;
            // Goes on after the inserted text, so a value that contains its own marker is not
            // replaced again without end.
            achado = xml.find(marcador, achado + novo.size());
        }
        if (menor >= fim) break;
        const size_t maior = xml.find('>', menor);
        if (maior == std::string::npos) break;
        pos = maior + 1;
    }
}

// The first occurrence of `marcador` in the character data of the span.
size_t acharNoTexto(const std::string& xml, size_t inicio, size_t fim, const std::string& marcador) {
    // The same walk as substituirNoTexto, without changes to the text, so the position returned
    // lies in character data and never within a tag. paragrafoEmVolta relies on that when it looks
    // for the next "<" from there.
    size_t pos = inicio;
    while (pos < fim) {
        size_t menor = xml.find('<', pos);
        if (menor == std::string::npos || menor > fim) menor = fim;
        const size_t achado = xml.find(marcador, pos);
        // A hit beyond the next tag is not accepted yet; it is searched for again from the stretch
        // of text it may belong to.
        if (achado != std::string::npos && achado + marcador.size() <= menor) return achado;
        if (menor >= fim) break;
        const size_t maior = xml.find('>', menor);
        if (maior == std::string::npos) break;
        pos = maior + 1;
    }
    return std::string::npos;
}

// The tag that starts at `menor`: its name, its end, whether it closes
// itself.
struct Etiqueta {
    // A closing tag keeps its slash in the name, as in "/text:p", which is how callers tell it
    // from an opening one.
    std::string nome;
    // One past the ">", so that a search can go on from it; npos means that the tag never ends,
    // and callers give up on that.
    size_t fim = std::string::npos;
    bool fechaSozinha = false;
};
Etiqueta lerEtiqueta(const std::string& xml, size_t menor) {
    Etiqueta e;
    const size_t maior = xml.find('>', menor);
    if (maior == std::string::npos) return e;
    size_t n = menor + 1;
    while (n < maior && xml[n] != ' ' && xml[n] != '\t' && xml[n] != '\n' && xml[n] != '\r' && xml[n] != '/') ++n;
    // The first loop stops at a slash, which for "</text:p>" is the very first character, so the
    // name is read on from behind it. For "<text:p/>" the slash comes after the name and the
    // result is "text:p".
    if (n == menor + 1 && xml[n] == '/') {
        ++n;
        while (n < maior && xml[n] != ' ' && xml[n] != '>') ++n;
    }
    e.nome = xml.substr(menor + 1, n - menor - 1);
    e.fim = maior + 1;
    e.fechaSozinha = maior > menor && xml[maior - 1] == '/';
    return e;
}

bool ehParagrafo(const std::string& nome) { return nome == "text:p" || nome == "text:h"; }

// The paragraph (or heading) that holds the position `alvo`: its start and
// the end of its closing tag; false when `alvo` lies in none.
bool paragrafoEmVolta(const std::string& xml, size_t inicio, size_t fim, size_t alvo, size_t& pInicio,
                      size_t& pFim) {
    // Starts of the paragraphs still open while walking up to `alvo`. A stack is needed because
    // paragraphs can nest, for instance in a text box anchored in another paragraph; the top is
    // then the innermost one around the position.
    std::vector<size_t> abertos;
    size_t pos = xml.find('<', inicio);
    while (pos != std::string::npos && pos < alvo) {
        const Etiqueta e = lerEtiqueta(xml, pos);
        if (e.fim == std::string::npos) return false;
        // A paragraph that closes itself holds nothing and has no closing tag to take it off the
        // stack again.
        if (ehParagrafo(e.nome) && !e.fechaSozinha) abertos.push_back(pos);
        else if (!e.nome.empty() && e.nome[0] == '/' && ehParagrafo(e.nome.substr(1)) && !abertos.empty())
            abertos.pop_back();
        pos = xml.find('<', e.fim);
    }
    if (abertos.empty()) return false;
    pInicio = abertos.back();
    // Counts the paragraph found above as open. A paragraph nested after `alvo` raises the count
    // to 2 and its closing tag brings it back to 1, so only the matching closing tag reaches 0 and
    // sets the end.
    int profundidade = 1;
    pos = xml.find('<', alvo);
    while (pos != std::string::npos && pos < fim) {
        const Etiqueta e = lerEtiqueta(xml, pos);
        if (e.fim == std::string::npos) return false;
        if (ehParagrafo(e.nome) && !e.fechaSozinha) ++profundidade;
        else if (!e.nome.empty() && e.nome[0] == '/' && ehParagrafo(e.nome.substr(1)) && --profundidade == 0) {
            pFim = e.fim;
            return true;
        }
        pos = xml.find('<', e.fim);
    }
    return false;
}

// The namespaces a picture paragraph needs, declared on the root element
// when the template lacks them.
void declararEspacos(std::string& xml) {
    const size_t raiz = xml.find("<office:document-content");
    if (raiz == std::string::npos) return;
    const size_t fimRaiz = xml.find('>', raiz);
    if (fimRaiz == std::string::npos) return;
    static const std::pair<const char*, const char*> espacos[] = {
        {"text", "urn:oasis:names:tc:opendocument:xmlns:text:1.0"},
        {"draw", "urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"},
        {"svg", "urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"},
        {"xlink", "http://www.w3.org/1999/xlink"},
    };
    std::string acrescimo;
    // Only the root's start tag is examined, and by prefix alone: a prefix already declared there
    // is left bound as the template has it.
    const std::string cabeca = xml.substr(raiz, fimRaiz - raiz);
    for (const auto& [prefixo, uri] : espacos)
        if (cabeca.find(std::string("xmlns:") + prefixo + "=") == std::string::npos)
            acrescimo += std::string(" xmlns:") + prefixo + "=\"" + uri + "\"";
    // On a root that closes itself the declarations must go before the slash, not between it and
    // the bracket.
    const size_t onde = xml[fimRaiz - 1] == '/' ? fimRaiz - 1 : fimRaiz;
    // This moves everything behind the root tag, so positions taken in the text earlier no longer
    // hold afterwards.
    xml.insert(onde, acrescimo);
}

// Centimetres with three decimals, whatever the locale says.
std::string centimetros(int pixels) {
    // to_chars writes no terminating zero, hence the string is built up to `r.ptr`. 96 pixels give
    // "2.540cm". The longest result for an int is far shorter than the buffer.
    char buffer[32];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, pixels * 2.54 / 96.0, std::chars_format::fixed, 3);
    return std::string(buffer, r.ptr) + "cm";
}

// Finds an entry by its exact name, or gives null. The pointer leads into the vector, so adding an
// entry to the package can invalidate it.
plataforma::EntradaPacote* entradaDoPacote(std::vector<plataforma::EntradaPacote>& pacote, const std::string& nome) {
    for (plataforma::EntradaPacote& e : pacote)
        if (e.nome == nome) return &e;
    return nullptr;
}

// The picture's link, its package entry and its manifest line all use this one path; they have to
// agree for the picture to be found.
const char* const caminhoImagem = "Pictures/plano.png";

}  // namespace

// The values are plain text here; preencherPlano escapes them. An empty value still has its pair,
// so its marker is removed from the plan instead of being printed. The text of the fourth box is
// given only while that box is ticked.
std::vector<std::pair<std::string, std::string>> marcadoresPlano(const EntradasPlano& e) {
    const auto x = [&](int k) { return std::string(e.calibre[k] ? "x" : ""); };
    return {
        {"@DES@", aparar(e.desenho)},
        {"@cliente@", aparar(e.cliente)},
        {"@PROG@", aparar(e.programa)},
        {"@ITEM@", aparar(e.item)},
        {"@FASE@", aparar(e.fase)},
        {"@DATA@", aparar(e.data)},
        {"@MATPRIMA@", aparar(e.materiaPrima)},
        {"@DIMENSAO@", aparar(e.dimensao)},
        {"@ZERO@", aparar(e.zero)},
        {"@X1@", x(0)},
        {"@X2@", x(1)},
        {"@X3@", x(2)},
        {"@X4@", x(3)},
        {"@OUTROS@", e.calibre[3] ? aparar(e.outros) : std::string()},
        {"@OP@", aparar(e.operador)},
        {"@MAQ@", aparar(e.maquina)},
        {"@DESC@", aparar(e.operacoes)},
    };
}

std::string destinoPlano(const std::string& nomePrograma) {
    const size_t ponto = plataforma::posicaoExtensao(nomePrograma);
    // "peca.nc" becomes "peca.odt" and "peca" becomes "peca.odt" as well; "peca.odt" ends as
    // "peca.odt.odt" by the step below.
    std::string destino = ponto == std::string::npos ? nomePrograma + ".odt" : nomePrograma.substr(0, ponto) + ".odt";
    // A program whose own extension is "odt" keeps its file: the plan goes
    // beside it under a longer name.
    if (destino == nomePrograma) destino += ".odt";
    return destino;
}

// Changes the package in place: first the texts, then the picture. It fails only when the package
// has no content.xml, and `motivo` is set only then.
bool preencherPlano(std::vector<plataforma::EntradaPacote>& pacote, const EntradasPlano& entradas,
                    const std::string& png, int largura, int altura, std::string& motivo) {
    plataforma::EntradaPacote* conteudo = entradaDoPacote(pacote, "content.xml");
    if (!conteudo) {
        motivo = obterMensagemGeral(CodigoMensagem{3749});
        return false;
    }
    std::string& xml = conteudo->dados;
    size_t inicio = 0, fim = 0;
    limitesCorpo(xml, inicio, fim);
    // `fim` is passed on from marker to marker, so after the loop it still marks the end of the
    // body although the text has grown or shrunk.
    for (const auto& [marcador, texto] : marcadoresPlano(entradas))
        substituirNoTexto(xml, inicio, fim, marcador, textoODF(texto));

    const size_t marca = acharNoTexto(xml, inicio, fim, marcadorImagemPlano);
    size_t pInicio = 0, pFim = 0;
    // A template without the picture's marker, or with it outside a paragraph, is a valid choice:
    // the texts are filled and no picture is added to the package.
    if (marca == std::string::npos || !paragrafoEmVolta(xml, inicio, fim, marca, pInicio, pFim)) return true;
    const Etiqueta abertura = lerEtiqueta(xml, pInicio);
    // The opening tag is copied as it stands, which keeps the paragraph's style, and the closing
    // tag takes the same name so that a heading stays a heading. Anything else in the paragraph
    // gives way to the picture, which sits in the line like a character.
    const std::string paragrafo =
        xml.substr(pInicio, abertura.fim - pInicio) + "<draw:frame draw:name=\"plano\" text:anchor-type=\"as-char\" " +
        "svg:width=\"" + centimetros(largura) + "\" svg:height=\"" + centimetros(altura) +
        "\" draw:z-index=\"0\"><draw:image xlink:href=\"" + caminhoImagem +
        "\" xlink:type=\"simple\" xlink:show=\"embed\" xlink:actuate=\"onLoad\"/></draw:frame></" + abertura.nome + ">";
    xml.replace(pInicio, pFim - pInicio, paragrafo);
    // Comes after the replacement because it shifts the text that `pInicio` and `pFim` point into.
    declararEspacos(xml);

    // A picture already stored under this path is overwritten, so the package does not get two
    // entries of one name. Adding an entry may move the others in memory: `xml` must not be used
    // from here on, and the manifest is looked up only afterwards.
    if (plataforma::EntradaPacote* imagem = entradaDoPacote(pacote, caminhoImagem)) imagem->dados = png;
    else pacote.push_back({caminhoImagem, png});
    if (plataforma::EntradaPacote* manifesto = entradaDoPacote(pacote, "META-INF/manifest.xml")) {
        std::string& m = manifesto->dados;
        // The path is searched with its quotes, so a longer path that contains it does not count,
        // and filling a package whose manifest already lists the picture adds no second line.
        if (m.find(std::string("\"") + caminhoImagem + "\"") == std::string::npos) {
            const size_t fimManifesto = m.rfind("</manifest:manifest>");
            if (fimManifesto != std::string::npos)
                m.insert(fimManifesto, std::string(" <manifest:file-entry manifest:full-path=\"") + caminhoImagem +
                                           "\" manifest:media-type=\"image/png\"/>\n");
        }
    }
    return true;
}

std::vector<plataforma::EntradaPacote> modeloPlanoPadrao() {
    // Labels come from the message texts and are escaped here, since they are joined straight into
    // the markup below.
    const auto m = [](CodigoMensagem numero) { return textoODF(obterMensagemGeral(numero)); };
    // Both arguments go in as markup, without escaping. The row with the four boxes depends on it:
    // its second argument carries line-break elements.
    const auto linha = [](const std::string& rotulo, const std::string& marcador) {
        return "<table:table-row><table:table-cell table:style-name=\"Celula\" office:value-type=\"string\">"
               "<text:p text:style-name=\"Rotulo\">" + rotulo + "</text:p></table:table-cell>"
               "<table:table-cell table:style-name=\"Celula\" office:value-type=\"string\">"
               "<text:p>" + marcador + "</text:p></table:table-cell></table:table-row>";
    };
    std::string tabela;
    tabela += linha(m(1601), "@DES@");
    tabela += linha(m(1602), "@cliente@");
    tabela += linha(m(1603), "@PROG@");
    tabela += linha(m({1603, 1}), "@ITEM@");
    tabela += linha(m(1604), "@FASE@");
    tabela += linha(m(1605), "@DATA@");
    tabela += linha(m(1606), "@MATPRIMA@");
    tabela += linha(m({1606, 1}), "@DIMENSAO@");
    tabela += linha(m(1607), "@ZERO@");
    tabela += linha(m(1614), "[@X1@] " + m(1609) + "<text:line-break/>[@X2@] " + m(1610) +
                                 "<text:line-break/>[@X3@] " + m(1611) + "<text:line-break/>[@X4@] " + m(1612) +
                                 ": @OUTROS@");
    tabela += linha(m(1618), "@OP@");
    tabela += linha(m(1619), "@MAQ@");
    tabela += linha(m(1620), "@DESC@");

    // Each marker stands unbroken in its stretch of text, as substituirNoTexto needs, and the
    // picture's has a paragraph to itself, since that whole paragraph is replaced. The root
    // already declares the four namespaces that declararEspacos looks for. The style names in the
    // body must match those defined above it.
    const std::string conteudo =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
        "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
        "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
        "xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\" "
        "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\" "
        "xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\" "
        "xmlns:xlink=\"http://www.w3.org/1999/xlink\" office:version=\"1.2\">\n"
        "<office:automatic-styles>"
        "<style:style style:name=\"Tabela\" style:family=\"table\"><style:table-properties style:width=\"17cm\" "
        "table:align=\"margins\"/></style:style>"
        "<style:style style:name=\"Coluna1\" style:family=\"table-column\"><style:table-column-properties "
        "style:column-width=\"5cm\"/></style:style>"
        "<style:style style:name=\"Coluna2\" style:family=\"table-column\"><style:table-column-properties "
        "style:column-width=\"12cm\"/></style:style>"
        "<style:style style:name=\"Celula\" style:family=\"table-cell\"><style:table-cell-properties "
        "fo:padding=\"0.1cm\" fo:border=\"0.5pt solid #000000\"/></style:style>"
        "<style:style style:name=\"Titulo\" style:family=\"paragraph\"><style:text-properties fo:font-size=\"16pt\" "
        "fo:font-weight=\"bold\"/></style:style>"
        "<style:style style:name=\"Rotulo\" style:family=\"paragraph\"><style:text-properties "
        "fo:font-weight=\"bold\"/></style:style>"
        "</office:automatic-styles>\n"
        "<office:body><office:text>"
        "<text:p text:style-name=\"Titulo\">" + m(1600) + "</text:p>"
        "<table:table table:name=\"Plano\" table:style-name=\"Tabela\">"
        "<table:table-column table:style-name=\"Coluna1\"/><table:table-column table:style-name=\"Coluna2\"/>" +
        tabela +
        "</table:table>"
        "<text:p text:style-name=\"Rotulo\">" + m(1608) + "</text:p>"
        "<text:p>@9999@</text:p>"
        "</office:text></office:body></office:document-content>\n";
    // Lists no picture, as the empty template has none; preencherPlano adds that line before the
    // closing tag when it stores one.
    const std::string manifesto =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" "
        "manifest:version=\"1.2\">\n"
        " <manifest:file-entry manifest:full-path=\"/\" manifest:media-type=\"application/vnd.oasis.opendocument.text\"/>\n"
        " <manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/>\n"
        "</manifest:manifest>\n";
    // The order counts: the OpenDocument format wants the mimetype entry first in the package.
    return {
        {"mimetype", "application/vnd.oasis.opendocument.text"},
        {"content.xml", conteudo},
        {"META-INF/manifest.xml", manifesto},
    };
}

bool instalarModeloPlano() {
    const std::string caminho = plataforma::juntarCaminho(diretoriosSistema[5], nomeModeloPlano);
    // A template already in place is left untouched, so changes a user made to it survive later
    // calls.
    if (plataforma::existeArquivo(caminho)) return true;
    std::string bytes, motivo;
    // The file is written only when the package could be built. Either failure gives false, and
    // the reason text is not passed on.
    return plataforma::montarPacoteZip(modeloPlanoPadrao(), bytes, motivo) &&
           plataforma::gravarArquivoAtomico(caminho, bytes);
}

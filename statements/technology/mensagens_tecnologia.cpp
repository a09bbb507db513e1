// The cutting language's message boxes and error signal.
#include "statements/technology/mensagens_tecnologia.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "kernel/geometry/elementos.h"
#include "language/interpretador.h"
#include "platform/interacao.h"
#include "texts/erros.h"
#include "texts/caixa_erro.h"
#include "texts/listas.h"
#include "texts/texto.h"
#include "vocabulary/palavras_tecnologia.h"


namespace {

// Builds the text of each box and shows it only if liberarCaixaDeErro allows. Errors also update
// estadoErroTecnologia, errosReportados and ultimoErro, whether or not a box appeared.
// sinalizarErroCL maps interpreter codes onto that path using the current line, while refused
// measures go through reportarErro instead.
std::string cabecalho(CodigoMensagem numero) { return numero > 0 ? obterMensagemCorte(numero) : std::string(); }

void mostrarCaixaTecnologia(const std::string& texto) {
    plataforma::interacao().mensagem(texto, plataforma::Icone::aviso, tituloSistema);
}

// A syntax error on a line whose first word is a statement word of another
// language only (a program written in Portuguese run in English): the box
// names that language. Empty otherwise.
std::string idiomaDaLinha(const std::string& linha) {
    std::string palavra;
    size_t i = linha.find_first_not_of(" \t");
    // The word ends at the first character that is neither a letter nor an underscore, so "
    // line_2 10" gives "LINE_". A blank line gives an empty word. The unsigned char casts matter
    // because the cctype functions are undefined for negative char values.
    while (i < linha.size() && (std::isalpha(static_cast<unsigned char>(linha[i])) || linha[i] == '_'))
        palavra += static_cast<char>(std::toupper(static_cast<unsigned char>(linha[i++])));
    const std::vector<int32_t> idiomas = idiomasDaPalavra(palavra);
    const std::string mensagem = obterMensagemGeral(CodigoMensagem{113, 1});
    if (idiomas.empty() || mensagem.empty()) return {};
    std::string nomes;
    for (int32_t lingua : idiomas) nomes += (nomes.empty() ? "" : ", ") + nomeDoIdioma(lingua);
    return mensagem + " " + nomes;
}

}  // namespace

void mostrarAvisoTecnologia(CodigoMensagem numero, const std::string& texto) {
    if (liberarCaixaDeErro()) mostrarCaixaTecnologia(cabecalho(numero) + "\n" + texto);
}

void mostrarErroTecnologia(CodigoMensagem numero, const std::string& texto1, const std::string& texto2) {
    if (liberarCaixaDeErro()) {
        // Only message 1, the syntax error, gets the language hint; here texto1 is taken to be the
        // offending program line.
        const std::string idiomaDasPalavras = numero == 1 ? idiomaDaLinha(texto1) : std::string();
        mostrarCaixaTecnologia(cabecalho(numero) + "\n" + texto1 + "\n" + texto2 +
                               (idiomaDasPalavras.empty() ? "" : "\n" + idiomaDasPalavras));
    }
    estadoErroTecnologia.erroTecnologia = 1;
    estadoErroTecnologia.subCodigoErroTecnologia = 1;
    ++errosReportados;
    ultimoErro.numeroErro = numero;
    ultimoErro.textoErro1 = texto1;
    ultimoErro.textoErro2 = texto2;
}

void sinalizarErroCL(int32_t codigo) {
    switch (codigo) {
        case 880: mostrarErroTecnologia(1, linhaCorrente.linhaAtual.texto, ""); break;
        case 890: mostrarErroTecnologia(2, linhaCorrente.linhaAtual.texto, ""); break;
        case 900:
        case 910:
            // The sub-code is copied into the argument before mostrarErroTecnologia resets it to
            // 1, so ultimoErro keeps the number that was shown.
            mostrarErroTecnologia(estadoErroTecnologia.subCodigoErroTecnologia, linhaCorrente.linhaAtual.texto, "");
            break;
        default: break;
    }
    // Needed for codes that reach default, which show no box and would otherwise leave the error
    // unset.
    estadoErroTecnologia.erroTecnologia = 1;
}

bool medidaTecnologiaAceitavel(double valor) {
    const double m = std::fabs(valor);
    // The sign is ignored: -0.0001 passes and 0.00005 fails. NaN fails every comparison and is
    // refused.
    return m == 0 || (m >= menorMedidaTecnologia && m <= limiteGrandezaGeometrica);
}

bool aceitarMedidaTecnologia(double valor, const std::string& texto) {
    if (medidaTecnologiaAceitavel(valor)) return true;
    reportarErro(51, linhaCorrente.linhaAtual.texto, texto, "", true);
    return false;
}

std::string textoDeValor(double valor) {
    char texto[40];
    std::snprintf(texto, sizeof texto, "%.10g", valor);
    return texto;
}

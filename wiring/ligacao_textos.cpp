// The platform's texts through the general message table.
#include "wiring/ligacao_textos.h"

#include "texts/listas.h"

// Turns each platform text into a fixed number of the general message table; the connected hook
// runs that mapping first and then looks the number up.
CodigoMensagem mensagemDoTextoPlataforma(plataforma::TextoPlataforma qual) {
    using plataforma::TextoPlataforma;
    // There is no default label, so a compiler with switch warnings on can name an enumerator that
    // has no case here.
    switch (qual) {
        case TextoPlataforma::caminhoNaoAbsoluto: return CodigoMensagem{3820};
        case TextoPlataforma::programaNaoExecutavel: return CodigoMensagem{3821};
        case TextoPlataforma::programaNaoIniciado: return CodigoMensagem{3822};
        case TextoPlataforma::documentoSemPrograma: return CodigoMensagem{3823};
        case TextoPlataforma::arquivoInexistente: return CodigoMensagem{3824};
        case TextoPlataforma::arquivoNaoAbre: return CodigoMensagem{3825};
        case TextoPlataforma::pacoteInvalido: return CodigoMensagem{3826};
        case TextoPlataforma::entradaIlegivel: return CodigoMensagem{3827};
        case TextoPlataforma::pacoteNaoMontado: return CodigoMensagem{3828};
        case TextoPlataforma::entradaNaoIncluida: return CodigoMensagem{3829};
        case TextoPlataforma::pacoteNaoRelido: return CodigoMensagem{3830};
        case TextoPlataforma::manualIlegivel: return CodigoMensagem{3831};
        case TextoPlataforma::compilacao: return CodigoMensagem{3832};
    }
    // Reached only by a value outside the cases above; the hook then looks up message 0.
    return CodigoMensagem{0};
}

void ligarTextosPlataforma() {
    // The lambda captures nothing, so it stays valid after this function returns.
    plataforma::servicosTextos::textoNoIdioma = [](plataforma::TextoPlataforma qual) {
        return obterMensagemGeral(mensagemDoTextoPlataforma(qual));
    };
}

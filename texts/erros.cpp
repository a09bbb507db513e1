// The error road.
#include "texts/erros.h"
#include "texts/caixa_erro.h"

#include "platform/interacao.h"
#include "texts/listas.h"
#include "texts/texto.h"

RegistroErro ultimoErro;
EstadoErroTecnologia estadoErroTecnologia;
uint64_t errosReportados = 0;

namespace {
int32_t profundidadeEscopoErro = 0;  // lines open, the outermost first
bool caixaDeErroMostrada = false;    // a box was shown for the open line
int32_t suspensoesCaixaErro = 0;     // SuspensaoCaixasDeErro alive
}  // namespace

SuspensaoCaixasDeErro::SuspensaoCaixasDeErro() { ++suspensoesCaixaErro; }
SuspensaoCaixasDeErro::~SuspensaoCaixasDeErro() { --suspensoesCaixaErro; }

EscopoCaixaDeErro::EscopoCaixaDeErro() {
    if (profundidadeEscopoErro++ == 0) caixaDeErroMostrada = false;
}
EscopoCaixaDeErro::~EscopoCaixaDeErro() { --profundidadeEscopoErro; }

void novaLinhaParaCaixaDeErro() { caixaDeErroMostrada = false; }

bool liberarCaixaDeErro() {
    if (suspensoesCaixaErro > 0) return false;
    if (profundidadeEscopoErro == 0) return true;
    if (caixaDeErroMostrada) return false;
    caixaDeErroMostrada = true;
    return true;
}

void reportarErro(CodigoMensagem numero, const std::string& textoA, const std::string& textoB,
                  const std::string& textoC, bool mostrar) {
    if (mostrar && liberarCaixaDeErro()) {
        // The head line is the prefix (as a rule empty, some statements give
        // their keyword), ": " and the message; without a prefix it is the
        // message alone, never a separator before nothing. With no message
        // number the head line is empty and the box begins with a blank line.
        const std::string mensagem = numero > 0 ? obterMensagemGeral(numero) : std::string();
        const std::string cabeca = numero > 0 && !textoC.empty() ? textoC + ": " + mensagem : mensagem;
        const std::string texto = cabeca + "\n" + textoA + "\n\n" + textoB;
        plataforma::interacao().mensagem(texto, plataforma::Icone::aviso, tituloSistema);
    }
    ++errosReportados;
    ultimoErro.numeroErro = numero;
    ultimoErro.textoErro1 = textoA;
    ultimoErro.textoErro2 = textoB;
    estadoErroTecnologia.erroTecnologia = 1;
}

void limparErro(const std::string& textoLinha) {
    ultimoErro.textoErro1 = textoLinha;
    ultimoErro.numeroErro = 0;
    ultimoErro.textoErro2.clear();
    estadoErroTecnologia.erroTecnologia = 0;
}

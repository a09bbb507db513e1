// The nesting menu and bar's keys and the command each one starts.
#include "windows/app/banks/menu_banco_perfis.h"

#include <cstdint>

#include "windows/app/banks/apagar_apos_separador.h"
#include "windows/app/banks/encaixe_interativo.h"
#include "windows/app/banks/informacao_encaixe_janela.h"
#include "windows/app/banks/nesting_externo_janela.h"
#include "windows/app/banks/sobra_chapa_janela.h"
#include "windows/app/banks/visualizador_banco.h"
#include "windows/app/sketch/multipla_escolha.h"
#include "windows/app/sketch/pontos_entrada_janela.h"

namespace {

// The keys of the placement edit and their modes: move, copy, repeat,
// delete, repeat a parametric part; -1 for any other key.
int32_t modoEncaixeDaTecla(const std::string& chave) {
    if (chave == "r8") return 0;
    if (chave == "r9") return 1;
    if (chave == "r10") return 3;
    if (chave == "r11") return 2;
    if (chave == "r15") return 4;
    return -1;
}

}  // namespace

bool executarMenuBancoPerfis(EstadoJanela& estado, const std::string& chave) {
    if (chave == "r1") mostrarBancoChapas();
    else if (chave == "r2") arquivarSobraDeChapa(estado);
    else if (chave == "r3") apagarArquivoSobras();
    else if (chave == "r4") mostrarBancoNesting();
    else if (chave == "r5") pedirRotacaoEspelhamentoSobra(ComandoSobra::rodar);
    else if (chave == "r6") pedirRotacaoEspelhamentoSobra(ComandoSobra::espelhar);
    else if (chave == "r7") moverPontosEntrada(estado);
    else if (chave == "r12") apagarLinhasAposSeparador(SecaoApagada::aplicacoes);
    else if (chave == "r13") apagarLinhasAposSeparador(SecaoApagada::cortes);
    else if (chave == "r14") encaixarComProgramaNesting(estado);
    else if (chave == "r16") mostrarInfoEncaixe();
    else if (chave == "r17") iniciarEncaixe(estado);
    else if (int32_t modo = modoEncaixeDaTecla(chave); modo >= 0) encaixarPerfilDoBanco(estado, modo);
    else return false;
    return true;
}

// The dimension text dialog: the text of the current dimension composed of a
// prefix, a type symbol, the value, a suffix and tolerances switched on and
// off, and the options the dimension tools read.
#pragma once
#include <string>

#include "platform/widgets/janela_abas.h"

// The dialog's settings, kept from one dimension to the next until the
// program ends. Written by the dialog and by the dimension tools' presets.
struct ParametrosTextoCota {
    std::string valor = "#";
    bool comValor = true;
    std::string prefixo;
    bool comPrefixo = false;
    std::string tipo;  // the type symbol
    bool comTipo = false;
    std::string sufixo;
    bool comSufixo = false;
    std::string toleranciaSuperior, toleranciaInferior;
    bool comTolerancia = false;
    bool confirmar = false;  // show the dialog for every new dimension
    bool nominal = false;    // show the expressions of texts as their values
};
extern ParametrosTextoCota parametrosTextoCota;

// Puts `texto` into the value (only "#" when it holds "#"), composes the
// text from the switched-on parts, stores it as the text of `cotaAtual` and
// returns it.
std::string montarTextoCota(const std::string& texto);

// The inputs' look by their check boxes, then the text composed from the
// value box (montarTextoCota), shown under the inputs.
void setarTextoCota();

// The value asked with the calculator, starting from the value box's text
// under the caption of the value's check box; unless the calculator is
// cancelled (or its line does not evaluate) the value box takes the text as
// typed and the text is composed again. A double click on the value box or
// on the composed text asks so: the dialog hides while the calculator is
// open and shows again afterwards.
void pegarValorCota();

// Shows the dialog modally on the text of `cotaAtual`, at the top-left
// corner of the drawing area; true after OK, the text then composed into
// `cotaAtual`; ESC or the close box leave it.
bool mostrarDialogoCota();

// The dialog's window and the numbers of its fields, for drivers.
plataforma::JanelaAbas& janelaDialogoCota();
enum class CampoCota { valor, comValor, prefixo, comPrefixo, tipo, comTipo, sufixo, comSufixo, superior, inferior,
                       comTolerancia, confirmar, nominal, expressao, imagem };
int campoDialogoCota(CampoCota campo);

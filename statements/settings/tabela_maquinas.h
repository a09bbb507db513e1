// The machine table: four cutting machines, their materials and, for each
// material, the cutting data of each sheet thickness.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The cutting data of one sheet thickness: fourteen numbers as typed (no unit
// factor), in this order; valor(i) reaches them by position.
struct Espessura {
    double espessura = 0;
    double offset = 0;
    double avanco = 0;
    double potencia = 0;
    double tempoAquecimento = 0;
    double tempoFuracao = 0;
    double comprimentoChapa = 0;
    double larguraChapa = 0;
    double raioEntrada = 0;
    double margemChapa = 0;
    double quadrante = 0;  // a newly inserted thickness gets 1
    double distanciaPecas = 0;
    double pesoPorM2 = 0;
    double precoPorKg = 0;

    static constexpr size_t numValores = 14;
    double& valor(size_t i);
    double valor(size_t i) const;
};

// The counts in use below are truths of their own, not the lists' sizes: a
// list keeps slots past its count (the settings dialog makes one ahead of an
// insertion and leaves one behind a deletion), and the machine file gives
// each count before its entries.
struct Material {
    std::string nome;
    int32_t espessurasEmUso = 0;             // thicknesses in use, the first of the list
    std::vector<Espessura> espessuras{1};    // may hold more slots than are in use
};

struct Maquina {
    std::string nome;
    int32_t materiaisEmUso = 0;              // materials in use, the first of the list
    std::vector<Material> materiais{1};      // may hold more slots than are in use
};

inline constexpr int32_t numSlotsMaquinas = 4;

struct TabelaMaquinas {
    int32_t ultimaMaquina = 0;  // the highest machine index the file holds (0 to 3)
    std::array<Maquina, numSlotsMaquinas> tabelaMaquinas;
    int32_t maquinaAtual = 0;
    int32_t materialAtual = 0;
    int32_t espessuraAtual = 0;  // -1 when none is selected
};

// The cutting table. Set to its defaults (definirMaquinasPadrao) at start-up
// and by the settings' defaults, filled from the machine file at every
// new-session reset, edited by the technology tab of the settings dialog.
extern TabelaMaquinas tabelaCorte;

// The selected machine, material and thickness of the cutting table, each
// null when its index lies outside the table (or what holds it is null).
Maquina* maquinaSelecionada();
Material* materialSelecionado();
Espessura* espessuraSelecionada();
// The thickness row for a sheet of thickness `espessuraChapa`: the selected
// material's row of that thickness, however the sheet was made; where the
// material has none (or the thickness is not above 0), the selected row.
const Espessura* espessuraParaChapa(double espessuraChapa);

// "Show at beginning": the New command asks for machine, material and
// thickness first. Kept in the machine file; 0 or 1.
extern int32_t mostrarTecnologiaNoInicio;

// The name of machine kind `k` (0 laser, 1 oxy-fuel, 2 plasma, 3 water-jet)
// in the program's language: cutting message 410 + k.
std::string nomeDoTipoDeMaquina(int32_t k);
// Four machines named by cutting messages 410 to 413, each with one empty
// material slot holding one thickness slot of zeros; nothing in use; the
// selection at 0.
void definirMaquinasPadrao();

// The defaults of the system settings (colours, widths, layer colours, fonts,
// dimension style, tolerances) and of the machine table. The settings
// dialog's DEFAULT uses it alone: the command tables are already those of the
// language, and rebuilding them would rebuild the menus under the command
// that is running.
void restaurarAjustesPadrao();

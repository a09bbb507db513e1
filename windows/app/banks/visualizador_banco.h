// The bank viewer: one modal window that shows a bank slot six entries to a
// page (catalogued profiles, the nesting parts of the program, sheet
// remnants), lets the user page, pick and confirm, and carries the bank
// commands (new bank, open, include geometry, delete, rename).
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "windows/app/main/estado_janela.h"

class JanelaBanco;

class VisualizadorBanco {
public:
    VisualizadorBanco();
    VisualizadorBanco(const VisualizadorBanco&) = delete;
    VisualizadorBanco& operator=(const VisualizadorBanco&) = delete;

    int32_t Pagina = 0;             // page shown, from 0
    int32_t selecionado = 999999;   // picked entry of the slot shown; 999999 none
    int32_t nPerfis = 0;            // entries of the slot shown
    int32_t tipoShow = 0;           // 0 the bank layout, -1 the nesting layout
    std::string nomeEscolhido;      // the chosen entry's name; "" when left

    // Show the bank of their kind modally and return the name chosen. The
    // remnant bank first lets the user choose a remnant file when the bank
    // folder holds one ("" when that choice is cancelled).
    std::string showBanco();
    std::string showChapas();
    std::string showNesting();

    void setarMostraPf();
    void executarOK();
    int32_t numeroDePerfisNoBanco() const;
    void desenharBancoDePerfis();
    void montarBancoNesting();
    void criarPecas();
    void mostrarParametrosDaSobra(int32_t k);

    // The window's events (the platform window calls them; drivers may too).
    void formActivate();
    void npagChange();
    void picClick(int32_t indice);
    void picKeyDown(int32_t indice, int32_t codigo);
    void picKeyPress(int32_t indice, int32_t caractere);
    void tbButtonClick(const std::string& chave);
    void txtTotalClick(int32_t indice);
    void lblAplClick(int32_t indice);
    void formQueryUnload();

    JanelaBanco& janela();
    // Back to the state of a first opening (page 1, cell 0, no remembered
    // angles or totals), for a fresh session of tests.
    void esquecerEstado();
    int32_t celulaAtual() const { return celulaAtual_; }
    const std::vector<double>& angulosEntradas() const { return angulosEntradas_; }

private:
    std::string mostrar();
    void limparDestaqueCelulas();
    void mostrarTotaisPagina();
    void guardarTotaisPagina();
    void restaurarTotais();
    void mudarPagina(int32_t delta);
    int32_t numeroDaPagina() const;

    int16_t celulaAtual_ = 0;
    std::vector<double> angulosEntradas_ = std::vector<double>(1);
    std::map<int32_t, int32_t> quantidadesGuardadas_;  // part number -> programmed total
    bool totaisGuardados_ = false;
    bool totaisAlterados_ = false;
    bool mudandoPagina_ = false;
    // What runs once the modal showing has ended (a command that shows the
    // nesting bank anew).
    std::function<std::string()> depois_;
};

// The one viewer, created on first use.
VisualizadorBanco& visualizadorBanco();

// The bank commands of the viewer, each on the slot of the current kind.
void criarNovoBanco();
// An empty bank of the current kind written at `caminho` (a full path with
// its extension), after the overwrite question when a file is there; true
// when written. A refused question or a failed write leaves the slot as it was.
bool criarBancoComNome(const std::string& caminho);
bool abrirArquivoBanco();
// "Save as": the bank shown written under a name chosen in the bank file
// dialog (which asks before overwriting), which the viewer then shows.
void salvarBancoComo();
void incluirPerfilNoBanco(EstadoJanela& estado);
void excluirPerfilDoBanco(int32_t indice);
void renomearPerfilDoBanco(int32_t indice);
// Places entry `indice` of the profile slot at picked points, one apply
// statement per pick, until a pick is cancelled; the picks wait on `estado`.
void aplicarPerfilDoBanco(EstadoJanela& estado, int32_t indice);
// Shows the apply parameters in the parameter table `chave` ("BANCO1",
// "NEST1", "NEST2") and, confirmed, reads the answers back into them; true
// when confirmed. A cancelled dialog leaves them as the filler set them.
bool editarParametrosAplicacao(EstadoJanela& estado, const std::string& chave);

// A part's programmed total set and rewritten into its statement in the
// program.
void alterarQuantidadePeca(int32_t peca, int32_t quantidade);

// The menu commands: the profile bank, the remnant bank, the nesting bank.
void mostrarBancoPerfis();
void mostrarBancoChapas();
void mostrarBancoNesting();
// Deletes a remnant bank file the user picks in the DB folder, after asking;
// the remnant slot keeps the entries it read (a later save writes them anew).
void apagarArquivoSobras();

// The profile definition command in the windows: the main window's bars,
// the emphasis and marks on the sketch, the picks, the selection and the
// pop-up menu that the chaining (statements/profiles/encadeamento_perfis.h)
// asks for.
#include "windows/app/sketch/definicao_perfil.h"

#include "model/selecao.h"
#include "platform/widgets/aplicacao.h"
#include "platform/widgets/caixas.h"
#include "texts/erros.h"
#include "texts/texto.h"
#include "windows/app/main/janela_principal.h"
#include "windows/app/main/selecao_janela.h"
#include "windows/app/main/selecao_lista.h"
#include "windows/app/main/tabela_comandos.h"
#include "windows/app/sketch/modificar_janela.h"
#include "windows/editor/texto_programa.h"
#include "drawing/caneta.h"
#include "drawing/desenho.h"
#include "drawing/redesenho.h"

namespace {

class JanelaDaDefinicao : public JanelaDefinicaoPerfil {
public:
    // The definition's picks wait on `estado`.
    explicit JanelaDaDefinicao(EstadoJanela& estado) : estado_(estado) {}
    bool existe() const override { return janelaPrincipalExiste(); }
    bool botao(int32_t grupo, const char* chave) const override {
        plataforma::BarraFerramentas* b = barra(grupo);
        const int i = b ? b->indice(chave) : 0;
        return i != 0 && b->valor(i);
    }
    void definirBotao(int32_t grupo, const char* chave, bool pressionado) override {
        plataforma::BarraFerramentas* b = barra(grupo);
        if (const int i = b ? b->indice(chave) : 0) b->definirValor(i, pressionado);
    }
    void habilitarBotao(int32_t grupo, const char* chave, bool habilitado) override {
        plataforma::BarraFerramentas* b = barra(grupo);
        if (const int i = b ? b->indice(chave) : 0) b->definirHabilitado(i, habilitado);
    }
    void mostrarNoTeclado(const std::string& linha) override {
        plataforma::CaixaLinha& teclado = janelaPrincipal().janela.caixaTeclado();
        if (!teclado.visivel()) return;
        teclado.definirTexto(linha);
        escreveuNoTeclado_ = true;
    }
    // Whatever the line holds once the command wrote there is the
    // command's: Enter would store a chain the user stored or dropped.
    void esvaziarTeclado() override {
        if (!escreveuNoTeclado_ || !janelaPrincipalExiste()) return;
        janelaPrincipal().janela.caixaTeclado().definirTexto("");
        escreveuNoTeclado_ = false;
    }
    void realcar(const Perfil& perfil) override {
        perfilRealcado = perfil;
        realceAtivo = perfil.elementosAtivos > 0 ? 1 : 0;
    }
    void esvaziarRealce() override {
        perfilRealcado.elementosAtivos = 0;
        realceAtivo = 0;
    }
    void marcarInicio(double x, double y) override { desenharPonto(x, y, 0, 3); }
    void refrescarImagem() override { ::atualizarTela(); }
    void desenharDeNovo() override { ::redesenhar(); }
    void enquadrar(const Elemento& elemento) override { enquadrarElemento(elemento); }
    void inibirPaleta() override { paletaModificarGeometria().Inibir(); }
    void restaurarPaleta() override { paletaModificarGeometria().restaurarPaleta(); }
    bool duploClique() const override { return janelaPrincipal().duploCliqueAtivo; }
    void esquecerDuploClique() override { janelaPrincipal().duploCliqueAtivo = false; }
    bool pedir(int32_t mascara) override { return pedirSelecao(estado_, mascara, ModoPrevia::nenhuma) >= 1; }
    bool confirmadoPeloOk() const override { return estado_.selecao.confirmadaPeloOk; }
    // The first pick is a window (its snap key pressed), then single picks
    // add and take out, a chain pulls in what is joined end to end, until a
    // pick is cancelled or OK ends a list that names something.
    std::string selecionarElementos() override {
        definirBotao(8, "r28", true);
        std::string lista;
        capturarListaParaAgir(estado_, 6, lista, ModoPrevia::nenhuma, mensagemNadaNaLista);
        definirBotao(8, "r28", false);
        return lista;
    }
    int32_t menu() override { return mostrarMenuParametro("PFDEF"); }
    void deixarEventosCorrer() override { plataforma::processarEventos(); }
    void informar(const std::string& texto) override {
        plataforma::mostrarCaixa(texto, plataforma::Botoes::ok, plataforma::Icone::informacao, tituloSistema);
    }
    uint64_t programa() const override { return programasAbertos(); }

private:
    EstadoJanela& estado_;
    bool escreveuNoTeclado_ = false;
    // Nothing without the main window (the drawing import runs without one).
    static plataforma::BarraFerramentas* barra(int32_t grupo) {
        return janelaPrincipalExiste() ? &janelaPrincipal().tb(grupo) : nullptr;
    }
};

}  // namespace

int32_t definirPerfilInterativo(EstadoJanela& estado, ModoDefinicaoPerfil modo, const std::string& lista) {
    JanelaDaDefinicao janela(estado);
    return executarDefinicaoPerfil(modo, lista, janela);
}

int32_t gerarPerfisDaGeometria(EstadoJanela& estado) {
    JanelaDaDefinicao janela(estado);
    return encadearGeometriaImportada(janela);
}

// The find dialog's window: the search and replacement texts, three option
// boxes and the ESC, forward and backward buttons, shown modally.
#pragma once
#include <functional>
#include <memory>
#include <string>

namespace plataforma {

class DialogoProcura {
public:
    DialogoProcura();
    ~DialogoProcura();
    DialogoProcura(const DialogoProcura&) = delete;
    DialogoProcura& operator=(const DialogoProcura&) = delete;

    struct Estado {
        std::string titulo;
        std::string legendas[3];  // whole word, match case, all instances
        std::string texto1, texto2;
        bool marcados[3] = {false, false, false};
        bool substituir = false;  // the replacement row shows
        bool anteriorHabilitado = true;
    };
    void definir(const Estado& estado);
    Estado ler() const;

    // The buttons: forward, backward, ESC (and the close box).
    std::function<void()> aoProximo, aoAnterior, aoEsc;

    void mostrarModal();  // returns when `fechar` runs
    void fechar();

private:
    struct Dados;
    std::unique_ptr<Dados> dados_;
};

}  // namespace plataforma

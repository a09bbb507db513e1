// What the file dialog shows of the file its name box names: a details line
// (size and dates) and a preview, the picture of a picture file or the text
// of any other file in the form found (rich text or plain text).
#pragma once
#include <cstdint>
#include <string>

#include "platform/widgets/controles.h"

// "12.3 KB - 05/03/2004 - 07/03/2004": the size (the low 32 bits taken as
// signed, in KB with one decimal, in MB with three from 1,024 KB on) and the
// creation and last-write dates.
std::string linhaDetalhesArquivo(int64_t tamanho, int diaCriacao, int mesCriacao, int anoCriacao, int diaEscrita,
                                 int mesEscrita, int anoEscrita);

struct PreviaArquivo {
    enum class Acao {
        limpar,  // nothing named: no details, both previews emptied
        manter,  // a folder or no exact file: the preview stays as it was
        figura,  // a picture file: the picture box shows (its picture when it loads)
        texto,   // any other file: the text box shows its text in the form found
    };
    Acao acao = Acao::limpar;
    std::string detalhes;
    bool figuraLida = false;            // figura: the file was read as a picture
    plataforma::Imagem imagem;          // figura: fitted to the box
    bool textoLido = false;             // texto: the file was read (else the box keeps its text)
    bool carregar = true;               // texto: false for a device name ("...CON"), never read
    std::string texto;                  // texto: what the box shows
    int32_t formato = 0;                // texto: 0 rich text, 1 plain text
};

// The details and preview for the name box text `nome`, the picture fitted
// into `largura` x `altura` pixels.
PreviaArquivo prepararPrevia(const std::string& nome, int largura, int altura);

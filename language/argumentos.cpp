// The table-driven reader of a statement's arguments.
#include "language/argumentos.h"

#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "language/parametros.h"

CodigoMensagem lerArgumentos(LinhaPrograma& linha, const std::vector<CampoArgumento>& campos, const RegrasArgumentos& regras) {
    // tokensEmUso is itself an index to read: with primeiro 3 and tokensEmUso 5, tokens 3, 4 and 5
    // are visited. The size test ends the walk early when the vector is shorter.
    for (int32_t k = regras.primeiro; k <= linha.tokensEmUso && static_cast<size_t>(k) < linha.tokens.size(); ++k) {
        Token& t = linha.tokens[static_cast<size_t>(k)];
        if (regras.antes) {
            // Having a value, not being nonzero, marks the token as taken, so a returned 0 skips
            // the table.
            if (const std::optional<CodigoMensagem> r = regras.antes(t)) {
                if (*r != 0) return *r;
                continue;
            }
        }
        const CampoArgumento* campo = nullptr;
        // Table order matters: when two cells match the same token, the earlier entry wins.
        for (const CampoArgumento& c : campos)
            if (ehPalavraChave(t, c.celula)) {
                campo = &c;
                break;
            }
        if (campo == nullptr) {
            // Unlike antes and validar, desconhecido is called untested, so the caller must set
            // it.
            if (const CodigoMensagem r = regras.desconhecido(t)) return r;
            continue;
        }
        if (regras.validar && !regras.validar(t, campo->celula)) return 1;
        if (const CodigoMensagem r = campo->ler(t)) return r;
    }
    return 0;
}

std::function<bool(Token&, kw::Celula)> validarPelaCelula(bool semVerificarExistencia) {
    return [semVerificarExistencia](Token& t, kw::Celula c) { return validarArgumento(t, c, semVerificarExistencia); };
}

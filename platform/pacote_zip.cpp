// Zip packages through libzip: the reading of a whole package and the
// building of one in a memory buffer.
#include "platform/pacote_zip.h"

#include <zip.h>

#include <cstdio>
#include <memory>

#include "platform/textos_plataforma.h"

namespace plataforma {

namespace {

// Why a package could not be opened, in the user's words: libzip's own
// texts are English, so its error code only chooses ours.
std::string motivoAbertura(int codigo, const std::string& caminho) {
    // A damaged package and one that uses unsupported compression or encryption get the same
    // answer; causes without a case of their own fall to the general one.
    switch (codigo) {
        case ZIP_ER_NOENT: return textoPlataforma(TextoPlataforma::arquivoInexistente, caminho);
        case ZIP_ER_NOZIP:
        case ZIP_ER_INCONS:
        case ZIP_ER_CRC:
        case ZIP_ER_COMPNOTSUPP:
        case ZIP_ER_ENCRNOTSUPP: return textoPlataforma(TextoPlataforma::pacoteInvalido, caminho);
        default: return textoPlataforma(TextoPlataforma::arquivoNaoAbre, caminho);
    }
}

}  // namespace

// Entries read before a failure stay in `entradas`, so the result must be checked before the list
// is used.
bool lerPacoteZip(const std::string& caminho, std::vector<EntradaPacote>& entradas, std::string& motivo) {
    entradas.clear();
    int codigo = 0;
    zip_t* pacote = zip_open(caminho.c_str(), ZIP_RDONLY, &codigo);
    if (!pacote) {
        motivo = motivoAbertura(codigo, caminho);
        return false;
    }
    const zip_int64_t n = zip_get_num_entries(pacote, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t dados;
        zip_stat_init(&dados);
        // The size must be known before reading, since the buffer is made to it in one step.
        if (zip_stat_index(pacote, static_cast<zip_uint64_t>(i), 0, &dados) != 0 || !(dados.valid & ZIP_STAT_NAME) ||
            !(dados.valid & ZIP_STAT_SIZE)) {
            motivo = textoPlataforma(TextoPlataforma::entradaIlegivel, caminho);
            zip_discard(pacote);
            return false;
        }
        EntradaPacote entrada;
        // The name belongs to the open package, so it is copied before the package is let go.
        entrada.nome = dados.name;
        entrada.dados.resize(static_cast<size_t>(dados.size));
        zip_file_t* arquivo = zip_fopen_index(pacote, static_cast<zip_uint64_t>(i), 0);
        // An entry that does not open counts as -1, which equals no size; the one comparison below
        // then covers a failed opening, a read error and a short read. An empty entry passes with
        // 0 = 0.
        const zip_int64_t lidos =
            arquivo ? zip_fread(arquivo, entrada.dados.data(), static_cast<zip_uint64_t>(entrada.dados.size())) : -1;
        if (arquivo) zip_fclose(arquivo);
        if (lidos != static_cast<zip_int64_t>(entrada.dados.size())) {
            motivo = textoPlataforma(TextoPlataforma::entradaIlegivel, caminho + ": " + entrada.nome);
            zip_discard(pacote);
            return false;
        }
        entradas.push_back(std::move(entrada));
    }
    // Nothing was changed, so the package is dropped without a closing that could write.
    zip_discard(pacote);
    return true;
}

bool montarPacoteZip(const std::vector<EntradaPacote>& entradas, std::string& bytes, std::string& motivo) {
    bytes.clear();
    zip_error_t erro;
    zip_error_init(&erro);
    zip_source_t* memoria = zip_source_buffer_create(nullptr, 0, 0, &erro);
    if (!memoria) {
        motivo = textoPlataforma(TextoPlataforma::pacoteNaoMontado);
        zip_error_fini(&erro);
        return false;
    }
    // On success the package takes over one reference to the buffer; on failure that reference is
    // still ours, hence the release below.
    zip_t* pacote = zip_open_from_source(memoria, ZIP_TRUNCATE, &erro);
    if (!pacote) {
        motivo = textoPlataforma(TextoPlataforma::pacoteNaoMontado);
        zip_error_fini(&erro);
        zip_source_free(memoria);
        return false;
    }
    zip_error_fini(&erro);
    // The buffer outlives the package's closing: its bytes are read after.
    zip_source_keep(memoria);
    // Drops the package with its own reference to the buffer, then the one kept above. It serves
    // only while the package is open; after a successful close, just the buffer is left to
    // release.
    const auto falhar = [&](const std::string& texto) {
        motivo = texto;
        zip_discard(pacote);
        zip_source_free(memoria);
        return false;
    };
    for (const EntradaPacote& entrada : entradas) {
        // The bytes are not copied and the final 0 leaves their ownership here. They are read when
        // the package closes, so `entradas` must stay unchanged until then.
        zip_source_t* fonte = zip_source_buffer(pacote, entrada.dados.data(), entrada.dados.size(), 0);
        if (!fonte) return falhar(textoPlataforma(TextoPlataforma::entradaNaoIncluida, entrada.nome));
        const zip_int64_t indice = zip_file_add(pacote, entrada.nome.c_str(), fonte, ZIP_FL_ENC_UTF_8);
        if (indice < 0) {
            // The package owns the source only once it was added; after a refusal, such as a
            // repeated name, it has to be released here.
            zip_source_free(fonte);
            return falhar(textoPlataforma(TextoPlataforma::entradaNaoIncluida, entrada.nome));
        }
        const zip_int32_t metodo = entrada.nome == "mimetype" ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
        if (zip_set_file_compression(pacote, static_cast<zip_uint64_t>(indice), metodo, 0) != 0)
            return falhar(textoPlataforma(TextoPlataforma::entradaNaoIncluida, entrada.nome));
    }
    // Compression and writing happen in this call, so errors in the data may first show here. A
    // failed close leaves the package open, which is why `falhar` may still discard it.
    if (zip_close(pacote) != 0) return falhar(textoPlataforma(TextoPlataforma::pacoteNaoMontado));
    // The package is written into the buffer: read it back whole.
    if (zip_source_open(memoria) < 0) {
        motivo = textoPlataforma(TextoPlataforma::pacoteNaoRelido);
        zip_source_free(memoria);
        return false;
    }
    // Going to the end and asking the position gives the size; the second seek returns to the
    // start for the read.
    zip_source_seek(memoria, 0, SEEK_END);
    const zip_int64_t tamanho = zip_source_tell(memoria);
    zip_source_seek(memoria, 0, SEEK_SET);
    bytes.resize(tamanho > 0 ? static_cast<size_t>(tamanho) : 0);
    const zip_int64_t lidos = bytes.empty() ? 0 : zip_source_read(memoria, bytes.data(), bytes.size());
    zip_source_close(memoria);
    zip_source_free(memoria);
    // A partial package is not handed back: the bytes are cleared along with the failure.
    if (lidos != static_cast<zip_int64_t>(bytes.size())) {
        motivo = textoPlataforma(TextoPlataforma::pacoteNaoRelido);
        bytes.clear();
        return false;
    }
    return true;
}

}  // namespace plataforma

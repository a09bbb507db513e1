// The old profile libraries (".IPF" index, ".PPF" points): their records read
// as outside input, the profiles rebuilt element by element, and the pending
// libraries of the DB folder converted into profile bank files.
#include "statements/nesting/biblioteca_antiga.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "kernel/geometry/elementos.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "platform/arquivos.h"
#include "texts/listas.h"
#include "texts/codigo_mensagem.h"
#include "texts/erros.h"
#include "texts/ini_sistema.h"
#include "texts/texto.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"

namespace {

// Heads the report of a library that could not be read; the detail comes from the reason text the
// reader fills in.
constexpr CodigoMensagem mensagemConteudoInvalido{2203};
// The two 16-bit integers of an index record start right after the name, at offsets 20 and 22,
// which makes up the 24 bytes of the record.
constexpr size_t tamanhoNomeBiblioteca = 20;

// Puts the value together byte by byte, so the result does not depend on the byte order of the
// machine. The caller must have checked that p and p + 1 lie in the string.
int16_t lerInteiro16(const std::string& b, size_t p) {
    const uint16_t v = static_cast<uint16_t>(static_cast<unsigned char>(b[p]) |
                                             (static_cast<unsigned char>(b[p + 1]) << 8));
    int16_t s;
    // Copying the bits keeps the sign: bytes FF FF give 65535 in v and -1 in s.
    std::memcpy(&s, &v, sizeof s);
    return s;
}

// Needs eight bytes from p on, which the record check guarantees for its caller; the bits are
// taken over as they are, so a NaN or an infinity can come out.
double lerDouble(const std::string& b, size_t p) {
    uint64_t v = 0;
    for (size_t k = 0; k < 8; ++k) v |= static_cast<uint64_t>(static_cast<unsigned char>(b[p + k])) << (8 * k);
    double d;
    std::memcpy(&d, &v, sizeof d);
    return d;
}

// Record `numero` (from 1) of a file of fixed records; false past its end.
bool registro(const std::string& arquivo, size_t tamanho, int64_t numero, size_t& inicio) {
    if (numero < 1) return false;
    // End of the record, one past its last byte: record 3 of 24 bytes ends at 72 and starts at 48.
    // An incomplete record at the end of the file is refused, and inicio is then left unset.
    const uint64_t fim = static_cast<uint64_t>(numero) * tamanho;
    if (fim > arquivo.size()) return false;
    inicio = static_cast<size_t>(fim - tamanho);
    return true;
}

struct RegistroPonto {
    int16_t tipo = 0;
    double valores[5] = {};
};

// Decodes one point record and checks it before its values reach any geometry. On a refused kind
// or value r is already filled, so callers must go by the result.
bool lerPonto(const std::string& pontos, int64_t numero, RegistroPonto& r, std::string& motivo) {
    size_t p = 0;
    if (!registro(pontos, bytesRegistroPontoBiblioteca, numero, p)) {
        motivo = obterMensagemGeral(CodigoMensagem{3734}) + " " + std::to_string(numero) + " " + obterMensagemGeral(CodigoMensagem{3735});
        return false;
    }
    r.tipo = lerInteiro16(pontos, p);
    // The values follow the two bytes of the kind, at offsets 2, 10, 18, 26 and 34; the last one
    // ends at 42, the record size.
    for (size_t k = 0; k < 5; ++k) r.valores[k] = lerDouble(pontos, p + 2 + 8 * k);
    if (r.tipo < 1 || r.tipo > 3) {
        motivo = obterMensagemGeral(CodigoMensagem{3734}) + " " + std::to_string(numero) + " " + obterMensagemGeral(CodigoMensagem{3736}) + " " + std::to_string(r.tipo);
        return false;
    }
    for (double v : r.valores)
        if (!std::isfinite(v) || std::fabs(v) > 1e9) {
            // The finite test is needed besides the limit, because a NaN compares false with 1e9
            // and would pass.
            motivo = obterMensagemGeral(CodigoMensagem{3734}) + " " + std::to_string(numero) + " " + obterMensagemGeral(CodigoMensagem{3737});
            return false;
        }
    return true;
}


// Stores the profile in the place of the spare record and adds a new spare to both arrays. In an
// empty bank i is 0: both grow to 2, the entry goes to 0 and numEntradas() becomes 1.
void fecharPerfil(BancoPerfis& banco, Perfil& perfil, const std::string& nome) {
    const size_t i = static_cast<size_t>(banco.numEntradas());
    banco.perfis.resize(i + 2);
    banco.nomes.resize(i + 2, std::string(tamanhoNomeBanco, ' '));
    perfil.elementosAtivos = static_cast<int32_t>(perfil.elementos.size());
    banco.perfis[i] = perfil;
    banco.nomes[i] = ajustarNomeBanco(nome);
    perfil = Perfil{};
    // The caller goes on filling the same object, so the next run must start with no elements.
    perfil.elementos.clear();
}

// Cuts at the first dot, so "PARTS.IPF" and "PARTS" name the same library.
std::string semExtensao(const std::string& nome) {
    std::string base = removerDiretorioDoNome(nome);
    if (const size_t ponto = base.find('.'); ponto != std::string::npos) base = base.substr(0, ponto);
    return base;
}

// The file of the DB folder named `base` with extension `extensao` in any case.
std::string arquivoDaBiblioteca(const std::string& base, const std::string& extensao) {
    const std::string pasta = diretoriosSistema[5];
    const std::string exato = plataforma::juntarCaminho(pasta, base + extensao);
    if (plataforma::existeArquivo(exato)) return exato;
    std::error_code erro;
    // If the folder cannot be opened, erro is set and the loop does not run; the exact path is
    // then returned, and the caller's existence test reports the file as missing.
    for (const auto& item : std::filesystem::directory_iterator(pasta, erro)) {
        const std::string n = item.path().filename().string();
        if (item.is_regular_file(erro) && maiusculas(n) == maiusculas(base + extensao)) return item.path().string();
    }
    return exato;
}

}  // namespace

bool importarBibliotecaAntiga(std::string& nome, int32_t& /*tipo*/, BancoPerfis& banco, std::string& motivo) {
    motivo.clear();
    // The one failure that leaves motivo empty.
    if (nome.empty()) return false;
    const std::string base = semExtensao(nome);
    const std::string indice = arquivoDaBiblioteca(base, ".IPF");
    const std::string pontos = arquivoDaBiblioteca(base, ".PPF");
    std::string bytesIndice, bytesPontos;
    if (!plataforma::existeArquivo(indice) || !plataforma::existeArquivo(pontos)) {
        motivo = obterMensagemGeral(CodigoMensagem{3738});
        return false;
    }
    if (!plataforma::lerArquivoBytes(indice, bytesIndice) || !plataforma::lerArquivoBytes(pontos, bytesPontos)) {
        motivo = obterMensagemGeral(CodigoMensagem{3739});
        return false;
    }
    size_t p = 0;
    if (!registro(bytesIndice, bytesRegistroIndiceBiblioteca, 1, p)) {
        motivo = obterMensagemGeral(CodigoMensagem{3740});
        return false;
    }
    // This count includes the header itself, so 2 is the least that holds a profile record; a
    // negative value is refused by the same test.
    const int32_t n = lerInteiro16(bytesIndice, p + tamanhoNomeBiblioteca);
    if (n < 2) {
        motivo = obterMensagemGeral(CodigoMensagem{3741}) + " " + std::to_string(n);
        return false;
    }
    // Everything is collected here and moved to banco at the very end, so a failure halfway
    // through cannot leave a partial bank behind.
    BancoPerfis lido;
    lido.perfis.assign(1, Perfil{});
    Perfil perfil;
    perfil.elementos.clear();
    std::string nomeAtual;
    Elemento anterior = criarPontoXY(0, 0);
    const std::string& palavraPF = palavraChave(kw::ELEM_PF);
    for (int32_t k = 2; k <= n; ++k) {
        // The header's count may exceed what the file holds, so each record is checked before it
        // is read.
        if (!registro(bytesIndice, bytesRegistroIndiceBiblioteca, k, p)) {
            motivo = obterMensagemGeral(CodigoMensagem{3741}) + " " + std::to_string(n) + ", " + obterMensagemGeral(CodigoMensagem{3742}) + " " +
                     std::to_string(bytesIndice.size() / bytesRegistroIndiceBiblioteca);
            return false;
        }
        const std::string nomeRegistro = bytesIndice.substr(p, tamanhoNomeBiblioteca);
        const int32_t primeiro = lerInteiro16(bytesIndice, p + tamanhoNomeBiblioteca);
        const int32_t quantos = lerInteiro16(bytesIndice, p + tamanhoNomeBiblioteca + 2);
        if (quantos < 0) {
            motivo = obterMensagemGeral(CodigoMensagem{3743}) + " " + std::to_string(k) + ", " + obterMensagemGeral(CodigoMensagem{3744}) + " " + std::to_string(quantos);
            return false;
        }
        // Names are compared with all their 20 bytes, blanks included. With names A, A, B in
        // records 2 to 4, A is closed at record 4 with the elements of two records. A name that
        // returns after another one makes a second entry.
        if (!nomeAtual.empty() && nomeAtual != nomeRegistro) {
            fecharPerfil(lido, perfil, nomeAtual);
            nomeAtual = nomeRegistro;
        } else if (nomeAtual.empty()) {
            nomeAtual = nomeRegistro;
        }
        RegistroPonto r;
        if (!lerPonto(bytesPontos, primeiro, r, motivo)) return false;
        // The first record is read here only for its end point, which is also the start of its own
        // element when the loop reads it again.
        anterior = criarPontoXY(r.valores[3], r.valores[4]);
        // Both ends count: first record 10 and count 3 read records 10 to 13, four elements, and a
        // count of 0 still gives one.
        for (int64_t i = primeiro; i <= static_cast<int64_t>(primeiro) + quantos; ++i) {
            if (!lerPonto(bytesPontos, i, r, motivo)) return false;
            Elemento e;
            e.tipo = r.tipo;
            e.x = r.valores[0];
            e.y = r.valores[1];
            e.raio = r.valores[2];
            const Elemento fim = criarPontoXY(r.valores[3], r.valores[4]);
            // An element's start is not stored: it is the end point of the record before it, so
            // the records must be read in order.
            ajustarLimiteDoElemento(1, e, anterior, true);
            ajustarLimiteDoElemento(2, e, fim, true);
            // Elements of one index record share a label, and numbering does not restart with a
            // new entry: record 4 gives PF3 even where it opens one.
            e.nome = palavraPF + std::to_string(k - 1);
            perfil.elementos.push_back(e);
            anterior = fim;
        }
    }
    // A run is closed by the next name, so the last one has to be closed here.
    if (!nomeAtual.empty()) fecharPerfil(lido, perfil, nomeAtual);
    banco = std::move(lido);
    return true;
}

int32_t importarBibliotecasPendentes() {
    const std::string pasta = diretoriosSistema[5];
    std::vector<std::string> indices;
    std::error_code erro;
    // The names are gathered before any work, since the loop below renames, removes and creates
    // files in this same folder.
    for (const auto& item : std::filesystem::directory_iterator(pasta, erro)) {
        const std::string n = item.path().filename().string();
        if (item.is_regular_file(erro) && n.size() > 4 && maiusculas(n.substr(n.size() - 4)) == ".IPF")
            indices.push_back(n);
    }
    // Folder order is unspecified; sorting makes the order of conversion, and so the numbered
    // names, repeatable.
    std::sort(indices.begin(), indices.end());
    int32_t convertidas = 0;
    const int32_t tipoAnterior = tipoDeBanco;
    for (std::string nome : indices) {
        const std::string base = semExtensao(nome);
        const std::string indice = plataforma::juntarCaminho(pasta, nome);
        BancoPerfis banco;
        int32_t tipo = 0;
        std::string motivo;
        if (!importarBibliotecaAntiga(nome, tipo, banco, motivo)) {
            // Kept aside under another name: not offered again, not lost.
            std::filesystem::rename(indice, indice + ".bad", erro);
            reportarErro(mensagemConteudoInvalido, nome, motivo, "", true);
            continue;
        }
        // A bank already stored under the library's name stays as it is.
        std::string destino = base + ".kgf";
        // With "X.kgf" and "X_2.kgf" present the result is "X_3.kgf".
        for (int32_t k = 2; plataforma::existeArquivo(caminhoBanco(destino)); ++k)
            destino = base + "_" + std::to_string(k) + ".kgf";
        banco.nomeArquivo = destino;
        // The bank writer takes the kind from this global, so it is set just for the call and
        // restored before the result is looked at, also when the write fails.
        tipoDeBanco = bancoCatalogo;
        const bool gravado = gravarArquivoBanco(banco);
        tipoDeBanco = tipoAnterior;
        // A failed write ends the whole run, unlike an unreadable library: this one and those
        // after it keep their files and are found again by the next call.
        if (!gravado) break;
        // The old files go only once the new bank is written.
        plataforma::removerArquivo(indice);
        plataforma::removerArquivo(arquivoDaBiblioteca(base, ".PPF"));
        ++convertidas;
    }
    return convertidas;
}

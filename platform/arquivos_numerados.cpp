// Numbered binary files over the C library's streams, random files through
// a few blocks held in memory per number.
#include "platform/arquivos_numerados.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/arquivos.h"

namespace plataforma {

namespace {

struct FechaArquivo {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// A block of a random file held in memory: read whole from the disk
// (`carregado`), or holding only the records written into it (the changed
// bytes `sujoDe`..`sujoAte`), so that appending costs no read. Its bytes
// outside those are not cleared when it is taken over: only a load reads
// them, and the load fills the whole block.
struct Bloco {
    int64_t inicio = -1;
    std::unique_ptr<char[]> dados;
    int64_t capacidade = 0;  // the bytes `dados` holds
    int64_t tamanho = 0;     // the bytes of the file it stands for
    bool carregado = false;
    int64_t sujoDe = 0, sujoAte = 0;  // empty when equal
    uint64_t uso = 0;                 // the least recently used block goes first
    bool sujo() const { return sujoAte > sujoDe; }
};

struct ArquivoAberto {
    std::unique_ptr<std::FILE, FechaArquivo> fluxo;
    AcessoArquivo acesso = AcessoArquivo::aleatorio;
    int32_t tamanhoRegistro = 0;
    std::string caminho;
    dev_t dispositivo = 0;
    ino_t inode = 0;
    // Records of a random file go through blocks held in memory: written
    // back when another block takes the place (with the changed blocks that
    // run on from it), at a flush and at the close, so that a run of records
    // costs one system call for many blocks, not one a record. Several
    // blocks, because the cut reads a profile's records in one place of PRF3
    // while it appends the working copy's at the end.
    // A file open under two numbers at once goes straight to the disk
    // instead, so that each number sees what the other wrote.
    bool compartilhado = false;
    std::vector<Bloco> blocos;
    uint64_t relogio = 0;
    size_t ultimoBloco = 0;           // the block the last record went to or came from
    size_t blocoAnterior = 0;         // the block in that role before it
    int64_t tamanhoDoBloco = 0;       // tamanhoBloco, fixed from the open on
    int64_t ultimaCarga = -1;         // where the last block read from the disk starts
    int64_t tamanhoDisco = -1;        // -1: not known yet
    bool falhou = false;              // a write-back failed: every later use fails
    // Room on the disk taken ahead of the file's end (its length unchanged),
    // up to `reservadoAte`: see reservarAdiante.
    int64_t reservadoAte = 0;
    bool semReserva = false;  // the file system refused it once: not asked again
};

bool fechar(ArquivoAberto& a);

// The files still open when the process ends normally are closed with what
// they hold written back.
struct TabelaArquivos {
    // The memory of the blocks that closed files held, for the next files
    // to take: a program that opens and closes its work files again and
    // again would otherwise have the allocator give those pages back to the
    // system and fault them in anew. Declared first, it outlives the
    // closes below.
    std::vector<std::unique_ptr<char[]>> reserva;
    std::array<ArquivoAberto, maiorNumeroArquivo + 1> arquivos;
    ~TabelaArquivos() {
        for (ArquivoAberto& a : arquivos) {
            a.compartilhado = false;  // no look back into the table being destroyed
            fechar(a);
        }
    }
};

TabelaArquivos& criarTabela() {
    static TabelaArquivos tabela;
    return tabela;
}

// The table is asked at every record: the guard of its creation is passed
// once, not at every call.
TabelaArquivos* tabelaCriada = nullptr;
[[gnu::always_inline]] inline TabelaArquivos& tabelaInteira() {
    if (tabelaCriada == nullptr) [[unlikely]]
        tabelaCriada = &criarTabela();
    return *tabelaCriada;
}

std::array<ArquivoAberto, maiorNumeroArquivo + 1>& tabela() { return tabelaInteira().arquivos; }

ArquivoAberto* abertoSob(int32_t numero) {
    if (numero < 1 || numero > maiorNumeroArquivo) return nullptr;
    ArquivoAberto& a = tabela()[static_cast<size_t>(numero)];
    return a.fluxo ? &a : nullptr;
}

int64_t tamanhoFluxo(std::FILE* f) {
    if (std::fseek(f, 0, SEEK_END) != 0) return -1;
    return std::ftell(f);
}

int64_t tamanhoDescritor(int descritor) {
    struct stat estado {};
    if (fstat(descritor, &estado) != 0) return -1;
    return static_cast<int64_t>(estado.st_size);
}

bool gravarEm(int descritor, const char* dados, size_t tamanho, int64_t posicao) {
    while (tamanho > 0) {
        const ssize_t feitos = pwrite(descritor, dados, tamanho, static_cast<off_t>(posicao));
        if (feitos < 0 && errno == EINTR) continue;
        if (feitos <= 0) return false;
        dados += feitos;
        tamanho -= static_cast<size_t>(feitos);
        posicao += feitos;
    }
    return true;
}

// Reads up to `tamanho` bytes; the count read (short at the file's end), -1 on an error.
int64_t lerAte(int descritor, char* dados, size_t tamanho, int64_t posicao) {
    int64_t total = 0;
    while (tamanho > 0) {
        const ssize_t lidos = pread(descritor, dados, tamanho, static_cast<off_t>(posicao));
        if (lidos < 0 && errno == EINTR) continue;
        if (lidos < 0) return -1;
        if (lidos == 0) break;
        dados += lidos;
        tamanho -= static_cast<size_t>(lidos);
        posicao += lidos;
        total += lidos;
    }
    return total;
}

// Moves the `n` parts of a vectored read or write past the `feitos` bytes a
// call moved: the parts done are left behind, the first one not done starts
// at its first byte not moved.
void avancarPartes(iovec*& partes, size_t& n, size_t feitos) {
    while (n > 0 && feitos > 0) {
        const size_t tirar = std::min(feitos, partes->iov_len);
        partes->iov_base = static_cast<char*>(partes->iov_base) + tirar;
        partes->iov_len -= tirar;
        feitos -= tirar;
        if (partes->iov_len == 0) {
            ++partes;
            --n;
        }
    }
}

// Reads up to `tamanho` bytes into the `n` parts in turn; the count read
// (short at the file's end), -1 on an error.
int64_t lerEmPartes(int descritor, iovec* partes, size_t n, int64_t tamanho, int64_t posicao) {
    int64_t total = 0;
    while (n > 0 && total < tamanho) {
        const ssize_t lidos = preadv(descritor, partes, static_cast<int>(n), static_cast<off_t>(posicao + total));
        if (lidos < 0 && errno == EINTR) continue;
        if (lidos < 0) return -1;
        if (lidos == 0) break;
        total += lidos;
        avancarPartes(partes, n, static_cast<size_t>(lidos));
    }
    return std::min(total, tamanho);
}

constexpr int64_t bytesPorBloco = 16 * 1024;
constexpr size_t blocosPorArquivo = 64;

int64_t tamanhoBloco(const ArquivoAberto& a) {
    return std::max<int64_t>(1, bytesPorBloco / a.tamanhoRegistro) * a.tamanhoRegistro;
}

int descritorDe(const ArquivoAberto& a) { return fileno(a.fluxo.get()); }

// Gives `b` room for `tamanho` bytes: a block of the usual size takes its
// memory from what closed files gave back when there is some.
void dimensionar(Bloco& b, int64_t tamanho) {
    b.tamanho = tamanho;
    if (b.capacidade >= tamanho) return;
    std::vector<std::unique_ptr<char[]>>& reserva = tabelaInteira().reserva;
    if (tamanho <= bytesPorBloco && !reserva.empty()) {
        b.dados = std::move(reserva.back());
        reserva.pop_back();
        b.capacidade = bytesPorBloco;
        return;
    }
    b.capacidade = std::max(tamanho, bytesPorBloco);
    b.dados = std::make_unique_for_overwrite<char[]>(static_cast<size_t>(b.capacidade));
}

// Makes `b` the empty place of the block at `inicio`, `tamanho` bytes long.
void ocupar(Bloco& b, int64_t inicio, int64_t tamanho, uint64_t uso) {
    b.inicio = inicio;
    dimensionar(b, tamanho);
    b.carregado = false;
    b.sujoDe = b.sujoAte = 0;
    b.uso = uso;
}

// Gives the memory of the blocks of a file that lets them go to the next
// files (as much as two files' worth).
void devolverBlocos(ArquivoAberto& a) {
    std::vector<std::unique_ptr<char[]>>& reserva = tabelaInteira().reserva;
    for (Bloco& b : a.blocos)
        if (b.capacidade == bytesPorBloco && reserva.size() < 2 * blocosPorArquivo) reserva.push_back(std::move(b.dados));
    a.blocos.clear();
}

bool conhecerTamanho(ArquivoAberto& a) {
    if (a.tamanhoDisco < 0) a.tamanhoDisco = tamanhoDescritor(descritorDe(a));
    return a.tamanhoDisco >= 0;
}

// The file's length as its readers will see it: the disk's and what the
// held blocks add past it.
int64_t tamanhoLogico(const ArquivoAberto& a) {
    int64_t tamanho = a.tamanhoDisco;
    for (const Bloco& b : a.blocos)
        if (b.sujo()) tamanho = std::max(tamanho, b.inicio + b.sujoAte);
    return tamanho;
}

// A file that grows past the blocks it holds has its room on the disk taken
// a stretch ahead of what is written, its length left as it is: the file
// system then writes into room it already holds, which costs the writer less
// than room found for every page it appends. The room past the end is given
// back at the close. A file system that cannot do it, or has no room for a
// stretch, is simply written as before: the write reports a full disk.
void reservarAdiante(ArquivoAberto& a, int64_t posicao, int64_t fim) {
    constexpr int64_t trecho = 8 * 1024 * 1024;
    if (a.semReserva || fim <= a.reservadoAte || !conhecerTamanho(a) || fim <= a.tamanhoDisco) return;
    const int64_t de = std::max(a.reservadoAte, posicao);
    const int64_t ate = (fim / trecho + 1) * trecho;
    if (fallocate(descritorDe(a), FALLOC_FL_KEEP_SIZE, static_cast<off_t>(de), static_cast<off_t>(ate - de)) == 0)
        a.reservadoAte = ate;
    else
        a.semReserva = true;
}

// Gives back the room taken past the file's end: cut to its own length, the
// file keeps every byte. Room that cannot be given back is lost on the disk
// until the file is next emptied, never in the file.
void devolverReserva(ArquivoAberto& a) {
    if (a.reservadoAte == 0) return;
    a.reservadoAte = 0;
    const int descritor = descritorDe(a);
    if (const int64_t tamanho = tamanhoDescritor(descritor); tamanho >= 0)
        (void)ftruncate(descritor, static_cast<off_t>(tamanho));
}

// Writes the changed bytes of `n` held blocks whose changed bytes follow
// one another on the disk (each run ending where the next one's begins) in
// one system call: a file written record after record costs one call for
// many blocks, where a call a block costs more in the kernel than the copy.
bool gravarSeguidos(ArquivoAberto& a, Bloco* const* blocos, size_t n) {
    if (a.falhou) return false;
    std::array<iovec, blocosPorArquivo> partes{};
    size_t total = 0;
    for (size_t i = 0; i < n; ++i) {
        partes[i] = {blocos[i]->dados.get() + blocos[i]->sujoDe, static_cast<size_t>(blocos[i]->sujoAte - blocos[i]->sujoDe)};
        total += partes[i].iov_len;
    }
    // Records past the end leave zero bytes between (the file system fills the gap).
    int64_t posicao = blocos[0]->inicio + blocos[0]->sujoDe;
    const int64_t fim = posicao + static_cast<int64_t>(total);
    iovec* parte = partes.data();
    size_t restantes = n;
    while (restantes > 0) {
        const ssize_t feitos = pwritev(descritorDe(a), parte, static_cast<int>(restantes), static_cast<off_t>(posicao));
        if (feitos < 0 && errno == EINTR) continue;
        if (feitos <= 0) {
            a.falhou = true;
            return false;
        }
        posicao += feitos;
        // A short write goes on from the first byte not written.
        avancarPartes(parte, restantes, static_cast<size_t>(feitos));
    }
    if (a.tamanhoDisco >= 0) a.tamanhoDisco = std::max(a.tamanhoDisco, fim);
    for (size_t i = 0; i < n; ++i) blocos[i]->sujoDe = blocos[i]->sujoAte = 0;
    return true;
}

// Writes the changed bytes of a held block back. A failure stays with the
// file, so that the next write, flush or close reports it.
bool gravarBloco(ArquivoAberto& a, Bloco& b) {
    if (a.falhou) return false;
    if (!b.sujo()) return true;
    Bloco* const um = &b;
    return gravarSeguidos(a, &um, 1);
}

// The block the last record went to or came from, if any.
const Bloco* blocoEmUso(const ArquivoAberto& a) {
    return a.ultimoBloco < a.blocos.size() ? &a.blocos[a.ultimoBloco] : nullptr;
}

// Whether the changed bytes of `b` go on where those of `a` end.
bool seguem(const Bloco& a, const Bloco& b) {
    return a.sujo() && b.sujo() && a.inicio + a.sujoAte == b.inicio + b.sujoDe;
}

// The changed blocks in the order of their place in the file.
size_t blocosSujosEmOrdem(ArquivoAberto& a, std::array<Bloco*, blocosPorArquivo>& ordem) {
    size_t n = 0;
    for (Bloco& b : a.blocos)
        if (b.sujo()) ordem[n++] = &b;
    std::sort(ordem.begin(), ordem.begin() + static_cast<std::ptrdiff_t>(n),
              [](const Bloco* x, const Bloco* y) { return x->inicio < y->inicio; });
    return n;
}

// Writes a held block back before its place is taken, with the changed
// blocks before and after it whose bytes run on from its own: a file
// appended to record after record reaches the disk in calls of many blocks.
// The block in use now is left out: the next records go on filling it.
bool gravarComVizinhos(ArquivoAberto& a, Bloco& b) {
    if (!b.sujo()) return !a.falhou;
    std::array<Bloco*, blocosPorArquivo> ordem{};
    const size_t n = blocosSujosEmOrdem(a, ordem);
    const Bloco* emUso = blocoEmUso(a);
    size_t de = static_cast<size_t>(std::find(ordem.begin(), ordem.begin() + static_cast<std::ptrdiff_t>(n), &b) -
                                    ordem.begin());
    size_t ate = de + 1;
    while (de > 0 && ordem[de - 1] != emUso && seguem(*ordem[de - 1], *ordem[de])) --de;
    while (ate < n && ordem[ate] != emUso && seguem(*ordem[ate - 1], *ordem[ate])) ++ate;
    // Only a file grown past the blocks it holds takes room ahead: one
    // written at its flush or close (a file opened for one call) does not.
    reservarAdiante(a, ordem[de]->inicio + ordem[de]->sujoDe, ordem[ate - 1]->inicio + ordem[ate - 1]->sujoAte);
    if (!gravarSeguidos(a, ordem.data() + de, ate - de)) return false;
    // The blocks written back with it are those the writer has left behind:
    // their places go next, before blocks read ahead and not read yet.
    for (size_t i = de; i < ate; ++i) ordem[i]->uso = 0;
    return true;
}

// Writes the held blocks back and forgets them and the known length: the
// file may be changed from outside before the next use.
bool esquecerBlocos(ArquivoAberto& a) {
    bool gravado = !a.falhou;
    std::array<Bloco*, blocosPorArquivo> ordem{};
    const size_t n = blocosSujosEmOrdem(a, ordem);
    for (size_t de = 0; de < n;) {
        size_t ate = de + 1;
        while (ate < n && seguem(*ordem[ate - 1], *ordem[ate])) ++ate;
        if (!gravarSeguidos(a, ordem.data() + de, ate - de)) gravado = false;
        de = ate;
    }
    devolverBlocos(a);
    a.tamanhoDisco = -1;
    return gravado && !a.falhou;
}

// Makes the block at place `i` the one in use, the one before it kept as
// the other one asked first.
inline void usarBloco(ArquivoAberto& a, size_t i) {
    if (i == a.ultimoBloco) return;
    a.blocoAnterior = a.ultimoBloco;
    a.ultimoBloco = i;
}

// The held block at place `i` when it holds the byte at `posicao`, taken
// into use; else null.
[[gnu::always_inline]] inline Bloco* blocoSeContem(ArquivoAberto& a, size_t i, int64_t posicao) {
    if (i >= a.blocos.size()) return nullptr;
    Bloco& b = a.blocos[i];
    if (b.inicio < 0 || posicao < b.inicio || posicao - b.inicio >= a.tamanhoDoBloco) return nullptr;
    b.uso = ++a.relogio;
    usarBloco(a, i);
    return &b;
}

// blocoDe past the two blocks asked first.
[[gnu::noinline]] Bloco* blocoProcurado(ArquivoAberto& a, int64_t posicao) {
    const int64_t tamanho = a.tamanhoDoBloco;
    const int64_t inicio = posicao / tamanho * tamanho;
    Bloco* escolhido = nullptr;
    for (Bloco& b : a.blocos)
        if (b.inicio == inicio) {
            b.uso = ++a.relogio;
            usarBloco(a, static_cast<size_t>(&b - a.blocos.data()));
            return &b;
        }
    if (a.blocos.size() < blocosPorArquivo) {
        // Room for every block at once: the places handed out stay put.
        a.blocos.reserve(blocosPorArquivo);
        escolhido = &a.blocos.emplace_back();
    } else {
        escolhido = &*std::min_element(a.blocos.begin(), a.blocos.end(),
                                       [](const Bloco& x, const Bloco& y) { return x.uso < y.uso; });
        if (!gravarComVizinhos(a, *escolhido)) return nullptr;
    }
    ocupar(*escolhido, inicio, tamanho, ++a.relogio);
    usarBloco(a, static_cast<size_t>(escolhido - a.blocos.data()));
    return escolhido;
}

// The held block that holds the byte at `posicao`, or a new place for it
// (the least recently used block written back and taken over); null when
// that fails. A run of records falls in the block the last one used, and
// records read at one place of a file while others are written at its end
// go back and forth between two: those two are asked first, by the range
// each holds, with no division and no call.
[[gnu::always_inline]] inline Bloco* blocoDe(ArquivoAberto& a, int64_t posicao) {
    if (Bloco* b = blocoSeContem(a, a.ultimoBloco, posicao)) return b;
    if (Bloco* b = blocoSeContem(a, a.blocoAnterior, posicao)) return b;
    return blocoProcurado(a, posicao);
}

// The places of the blocks that follow `b` on the disk, for reading them
// with it: only while they are not held, lie before the disk's end and a
// free place or a held block without changes (neither `b` nor the one in
// use) can take them. Each place taken starts empty.
size_t lugaresSeguintes(ArquivoAberto& a, const Bloco& b, std::array<Bloco*, blocosPorArquivo>& lugares) {
    constexpr size_t maximo = 8;  // blocks read ahead in one call
    size_t n = 0;
    for (int64_t inicio = b.inicio + b.tamanho; n < maximo && inicio < a.tamanhoDisco; inicio += b.tamanho) {
        if (std::any_of(a.blocos.begin(), a.blocos.end(), [&](const Bloco& h) { return h.inicio == inicio; })) break;
        Bloco* lugar = nullptr;
        if (a.blocos.size() < blocosPorArquivo) {
            lugar = &a.blocos.emplace_back();
        } else {
            const Bloco* emUso = blocoEmUso(a);
            const auto tomados = lugares.begin() + static_cast<std::ptrdiff_t>(n);
            for (Bloco& h : a.blocos)
                if (!h.sujo() && &h != &b && &h != emUso && (lugar == nullptr || h.uso < lugar->uso) &&
                    std::find(lugares.begin(), tomados, &h) == tomados)
                    lugar = &h;
            if (lugar == nullptr) break;
        }
        ocupar(*lugar, inicio, b.tamanho, b.uso);
        lugares[n++] = lugar;
    }
    return n;
}

// Reads a held block whole from the disk, its changed bytes written there
// first (zero bytes past the file's end, as the file system fills a gap).
// A block read just after the one read before it (a file read in order)
// brings the blocks that follow it in the same call.
bool carregarBloco(ArquivoAberto& a, Bloco& b) {
    if (!gravarBloco(a, b) || !conhecerTamanho(a)) return false;
    std::array<Bloco*, blocosPorArquivo> lugares{};
    lugares[0] = &b;
    size_t n = 1;
    if (a.ultimaCarga >= 0 && b.inicio == a.ultimaCarga + b.tamanho) {
        std::array<Bloco*, blocosPorArquivo> seguintes{};
        const size_t m = lugaresSeguintes(a, b, seguintes);
        std::copy(seguintes.begin(), seguintes.begin() + static_cast<std::ptrdiff_t>(m), lugares.begin() + 1);
        n += m;
    }
    int64_t lidos = 0;
    if (b.inicio < a.tamanhoDisco) {
        const int64_t tamanho = std::min(static_cast<int64_t>(n) * b.tamanho, a.tamanhoDisco - b.inicio);
        std::array<iovec, blocosPorArquivo> partes{};
        for (size_t i = 0; i < n; ++i) partes[i] = {lugares[i]->dados.get(), static_cast<size_t>(b.tamanho)};
        lidos = lerEmPartes(descritorDe(a), partes.data(), n, tamanho, b.inicio);
        if (lidos < 0) {
            for (size_t i = 1; i < n; ++i) lugares[i]->inicio = -1;  // the places read ahead hold nothing
            return false;
        }
    }
    for (size_t i = 0; i < n; ++i) {
        Bloco& l = *lugares[i];
        const int64_t aqui = std::clamp<int64_t>(lidos - static_cast<int64_t>(i) * b.tamanho, 0, b.tamanho);
        std::memset(l.dados.get() + aqui, 0, static_cast<size_t>(b.tamanho - aqui));
        l.carregado = true;
    }
    a.ultimaCarga = lugares[n - 1]->inicio;
    return true;
}

// Flushes a file's pending bytes to the disk; false when they could not all be written.
bool descarregar(ArquivoAberto& a) {
    if (a.acesso == AcessoArquivo::aleatorio) return esquecerBlocos(a);
    if (std::fflush(a.fluxo.get()) != 0) a.falhou = true;
    return !a.falhou;
}

bool fechar(ArquivoAberto& a) {
    if (!a.fluxo) return true;
    bool feito = descarregar(a);
    devolverReserva(a);
    if (std::fclose(a.fluxo.release()) != 0) feito = false;
    const dev_t dispositivo = a.dispositivo;
    const ino_t inode = a.inode;
    const bool compartilhado = a.compartilhado;
    a = ArquivoAberto{};
    // The one number left on a shared file holds its blocks again.
    if (compartilhado) {
        ArquivoAberto* unico = nullptr;
        int restantes = 0;
        for (ArquivoAberto& outro : tabela())
            if (outro.fluxo && outro.dispositivo == dispositivo && outro.inode == inode) {
                unico = &outro;
                ++restantes;
            }
        if (restantes == 1) unico->compartilhado = false;
    }
    return feito;
}

}  // namespace

bool abrirArquivoNumerado(int32_t numero, const std::string& caminho, AcessoArquivo acesso, int32_t tamanhoRegistro) {
    if (numero < 1 || numero > maiorNumeroArquivo) return false;
    fecharArquivoNumerado(numero);
    if (acesso == AcessoArquivo::aleatorio && tamanhoRegistro < 1) return false;
    const std::string nativo = caminhoNativo(caminho);
    std::FILE* f = nullptr;
    if (acesso == AcessoArquivo::saida) {
        f = std::fopen(nativo.c_str(), "wb");
    } else if (acesso == AcessoArquivo::acrescimo) {
        f = std::fopen(nativo.c_str(), "ab");
    } else {
        // Random access keeps the records an existing file holds.
        f = std::fopen(nativo.c_str(), "r+b");
        if (!f) f = std::fopen(nativo.c_str(), "w+b");
    }
    if (!f) return false;
    ArquivoAberto& a = tabela()[static_cast<size_t>(numero)];
    a.fluxo.reset(f);
    a.acesso = acesso;
    a.tamanhoRegistro = tamanhoRegistro;
    if (acesso == AcessoArquivo::aleatorio) a.tamanhoDoBloco = tamanhoBloco(a);
    a.caminho = caminho;
    struct stat estado {};
    if (fstat(fileno(f), &estado) == 0) {
        a.dispositivo = estado.st_dev;
        a.inode = estado.st_ino;
    }
    // The same file under another number: both go straight to the disk from
    // now on, the other's held block written back first.
    for (ArquivoAberto& outro : tabela()) {
        if (&outro == &a || !outro.fluxo || outro.dispositivo != a.dispositivo || outro.inode != a.inode) continue;
        descarregar(outro);
        outro.compartilhado = true;
        a.compartilhado = true;
    }
    return true;
}

bool fecharArquivoNumerado(int32_t numero) {
    ArquivoAberto* a = abertoSob(numero);
    return a == nullptr || fechar(*a);
}

bool fecharTodosArquivosNumerados() {
    bool feito = true;
    for (ArquivoAberto& a : tabela())
        if (!fechar(a)) feito = false;
    return feito;
}

bool descarregarArquivosNumerados(std::string* caminhoFalho) {
    bool feito = true;
    for (ArquivoAberto& a : tabela()) {
        if (!a.fluxo || descarregar(a)) continue;
        if (feito && caminhoFalho != nullptr) *caminhoFalho = a.caminho;
        feito = false;
    }
    return feito;
}

bool arquivoNumeradoAberto(int32_t numero) { return abertoSob(numero) != nullptr; }

bool arquivoNumeradoSemFalha(int32_t numero) {
    const ArquivoAberto* a = abertoSob(numero);
    return a != nullptr && !a->falhou;
}

std::string caminhoArquivoNumerado(int32_t numero) {
    const ArquivoAberto* a = abertoSob(numero);
    return a ? a->caminho : std::string();
}

int32_t numeroArquivoLivre() {
    for (int32_t n = 1; n <= maiorNumeroArquivo; ++n)
        if (!abertoSob(n)) return n;
    return 0;
}

bool gravarRegistroNumerado(int32_t numero, int32_t registro, std::string_view dados) {
    ArquivoAberto* a = abertoSob(numero);
    if (!a || a->acesso != AcessoArquivo::aleatorio || registro < 1 || a->falhou) return false;
    const int64_t tamanho = a->tamanhoRegistro;
    const int64_t posicao = static_cast<int64_t>(registro - 1) * tamanho;
    const size_t copiados = std::min(dados.size(), static_cast<size_t>(tamanho));
    if (a->compartilhado) {
        std::string bytes(dados);
        bytes.resize(static_cast<size_t>(tamanho), '\0');
        // Records past the end leave zero bytes between (the file system fills the gap).
        return gravarEm(descritorDe(*a), bytes.data(), bytes.size(), posicao);
    }
    Bloco* b = blocoDe(*a, posicao);
    if (b == nullptr) return false;
    const int64_t dentro = posicao - b->inicio;
    // A record apart from the changed bytes of a block not read whole
    // would leave unknown bytes between: those go to the disk first.
    if (!b->carregado && b->sujo() && (dentro > b->sujoAte || dentro + tamanho < b->sujoDe) && !gravarBloco(*a, *b))
        return false;
    // Padded with zero bytes to the record length, cut when longer.
    char* destino = b->dados.get() + dentro;
    std::memcpy(destino, dados.data(), copiados);
    if (copiados < static_cast<size_t>(tamanho)) std::memset(destino + copiados, 0, static_cast<size_t>(tamanho) - copiados);
    if (!b->sujo()) {
        b->sujoDe = dentro;
        b->sujoAte = dentro + tamanho;
    } else {
        b->sujoDe = std::min(b->sujoDe, dentro);
        b->sujoAte = std::max(b->sujoAte, dentro + tamanho);
    }
    return true;
}

bool lerRegistroNumerado(int32_t numero, int32_t registro, char* destino, size_t tamanhoDestino) {
    ArquivoAberto* a = abertoSob(numero);
    if (!a || a->acesso != AcessoArquivo::aleatorio || registro < 1 || a->falhou) return false;
    const int64_t tamanho = a->tamanhoRegistro;
    if (static_cast<int64_t>(tamanhoDestino) != tamanho) return false;
    const int64_t inicio = static_cast<int64_t>(registro - 1) * tamanho;
    if (a->compartilhado) {
        const int64_t noDisco = tamanhoDescritor(descritorDe(*a));
        if (noDisco < 0 || inicio + tamanho > noDisco) return false;
        return lerAte(descritorDe(*a), destino, tamanhoDestino, inicio) == tamanho;
    }
    // The held blocks are looked at only for a record past the disk's end.
    if (!conhecerTamanho(*a) || (inicio + tamanho > a->tamanhoDisco && inicio + tamanho > tamanhoLogico(*a)))
        return false;
    Bloco* b = blocoDe(*a, inicio);
    if (b == nullptr) return false;
    const int64_t dentro = inicio - b->inicio;
    const bool escrito = b->sujo() && dentro >= b->sujoDe && dentro + tamanho <= b->sujoAte;
    if (!b->carregado && !escrito && !carregarBloco(*a, *b)) return false;
    std::memcpy(destino, b->dados.get() + dentro, tamanhoDestino);
    return true;
}

bool lerRegistroNumerado(int32_t numero, int32_t registro, std::string& dados) {
    dados.clear();
    const ArquivoAberto* a = abertoSob(numero);
    if (!a || a->acesso != AcessoArquivo::aleatorio) return false;
    dados.resize(static_cast<size_t>(a->tamanhoRegistro));
    if (lerRegistroNumerado(numero, registro, dados.data(), dados.size())) return true;
    dados.clear();
    return false;
}

int64_t contarRegistrosNumerados(int32_t numero) {
    ArquivoAberto* a = abertoSob(numero);
    if (!a) return -1;
    int64_t tamanho = -1;
    if (a->acesso != AcessoArquivo::aleatorio)
        tamanho = tamanhoFluxo(a->fluxo.get());
    else if (a->compartilhado)
        tamanho = tamanhoDescritor(descritorDe(*a));
    else if (conhecerTamanho(*a))
        tamanho = tamanhoLogico(*a);
    if (tamanho < 0) return -1;
    return a->tamanhoRegistro > 0 ? tamanho / a->tamanhoRegistro : tamanho;
}

// Stream output goes through the stream's buffer: flushed when full, at a
// flush of the numbered files and at the close, where a failure is reported.
bool gravarBytesNumerados(int32_t numero, const std::string& bytes) {
    ArquivoAberto* a = abertoSob(numero);
    if (!a || a->acesso == AcessoArquivo::aleatorio || a->falhou) return false;
    if (std::fwrite(bytes.data(), 1, bytes.size(), a->fluxo.get()) == bytes.size()) return true;
    a->falhou = true;
    return false;
}

ArquivoNumeradoTemporario::ArquivoNumeradoTemporario(const std::string& caminho, AcessoArquivo acesso,
                                                     int32_t tamanhoRegistro) {
    const int32_t livre = numeroArquivoLivre();
    if (livre > 0 && abrirArquivoNumerado(livre, caminho, acesso, tamanhoRegistro)) numero_ = livre;
}

ArquivoNumeradoTemporario::~ArquivoNumeradoTemporario() {
    if (numero_ > 0) fecharArquivoNumerado(numero_);
}

}  // namespace plataforma

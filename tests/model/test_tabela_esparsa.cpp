// The sparse table against a plain ordered map kept beside it: random runs of
// every operation (reads, const reads, writes, resizes, gives back, clears,
// copies, moves, walks, ranges, the highest held number, the journal), with
// numbers dense, scattered, on page edges, at 0 and near INT32_MAX. After
// each step the whole table, its walks both ways and the references kept to
// its entries must agree with the model.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/tabela_esparsa.h"

namespace {

// What the table must do, written the plain way.
struct Modelo {
    std::map<int32_t, int64_t> valores;
    size_t tamanho = 0;
    // Starts true because a new table's first journal take must report that everything changed,
    // before a single entry was written.
    bool tudo = true;
    std::vector<int32_t> notadas;
    std::set<int32_t> jaNotadas;

    // The single entries are dropped here because the "everything" flag already covers them. The
    // set goes with the list, so a number can be noted afresh after the next take.
    void notarTudo() {
        tudo = true;
        notadas.clear();
        jaNotadas.clear();
    }
    // Keeps only the first reach of a number, in reach order: reaching 255, 256, 255 leaves 255,
    // 256. While everything counts as changed, nothing is added.
    void notar(int32_t k) {
        if (!tudo && jaNotadas.insert(k).second) notadas.push_back(k);
    }
    // Stands for non-const access: it stretches the size to hold i, notes the number and creates a
    // zero entry if there was none. Reaching 9 in an empty model gives size 10 with one entry
    // held.
    int64_t& alcancar(size_t i) {
        if (i >= tamanho) tamanho = i + 1;
        notar(static_cast<int32_t>(i));
        return valores[static_cast<int32_t>(i)];
    }
    int64_t ler(size_t i) const {
        const auto it = valores.find(static_cast<int32_t>(i));
        return i < tamanho && it != valores.end() ? it->second : 0;
    }
    // Only a real shrink drops entries and notes everything. Growing, or keeping the same size,
    // moves the size alone and makes no entries, so the new numbers read as 0.
    void redimensionar(size_t n) {
        if (n < tamanho) {
            notarTudo();
            valores.erase(valores.lower_bound(static_cast<int32_t>(std::min<size_t>(n, INT32_MAX))), valores.end());
        }
        tamanho = n;
    }
};

// Where the numbers of one run fall.
enum class Numeros { densos, espalhados, bordas, extremos, misturados };

struct Caso {
    const char* nome;
    Numeros numeros;
    uint32_t semente;
};

// One engine feeds each draw of a run, so a seed replays the same steps. Adding, removing or
// reordering a draw changes everything that follows it for that seed.
class Gerador {
public:
    Gerador(Numeros numeros, uint32_t semente) : numeros_(numeros), aleatorio_(semente) {}
    int64_t inteiro(int64_t de, int64_t ate) { return std::uniform_int_distribution<int64_t>(de, ate)(aleatorio_); }
    bool chance(int pct) { return inteiro(1, 100) <= pct; }
    int32_t numero() {
        Numeros n = numeros_;
        // Picks a fresh pattern for each number. The cast relies on the four plain patterns being
        // values 0 to 3 of the enum, with misturados last.
        if (n == Numeros::misturados) n = static_cast<Numeros>(inteiro(0, 3));
        switch (n) {
            case Numeros::densos:
                return static_cast<int32_t>(inteiro(0, 1500));
            case Numeros::espalhados:
                return static_cast<int32_t>(inteiro(0, 1'000'000));
            case Numeros::bordas:
                // Lands within two of a multiple of 256: a draw of 3 gives 766 to 770. The max
                // lifts the negative results around multiple 0 up to 0.
                return static_cast<int32_t>(std::max<int64_t>(0, 256 * inteiro(0, 300) + inteiro(-2, 2)));
            default: {
                // Half the draws fall in 0 to 3 and half in the last 601 numbers up to INT32_MAX,
                // so both ends of the range are used in one table.
                const int64_t v = chance(50) ? inteiro(0, 3) : INT32_MAX - inteiro(0, 600);
                return static_cast<int32_t>(v);
            }
        }
    }

private:
    Numeros numeros_;
    std::mt19937 aleatorio_;
};

// Takes the table as const so that checking neither makes entries nor adds to the journal. A
// failed ASSERT leaves only this function, which is why rodar tests for a fatal failure after
// calling it.
template <bool ComDiario>
void conferir(const TabelaEsparsa<int64_t, ComDiario>& t, const Modelo& m, const std::string& onde) {
    SCOPED_TRACE(onde);
    ASSERT_EQ(t.size(), m.tamanho);
    // The size and the number of held entries are separate counts: a table whose only write was to
    // 999998 has size 999999 and holds one entry.
    ASSERT_EQ(t.guardadas(), m.valores.size());
    std::vector<std::pair<int32_t, int64_t>> esperado(m.valores.begin(), m.valores.end());
    std::vector<std::pair<int32_t, int64_t>> visto;
    for (const auto& [numero, valor] : t.presentes()) visto.emplace_back(numero, valor);
    ASSERT_EQ(visto, esperado);
    std::vector<int64_t> valores;
    // Walking the table itself gives the values of held entries only, in ascending order of
    // number; the gaps are skipped, not given as zeros.
    for (const int64_t v : t) valores.push_back(v);
    std::vector<int64_t> valoresEsperados;
    for (const auto& [k, v] : esperado) valoresEsperados.push_back(v);
    ASSERT_EQ(valores, valoresEsperados);
    // The same walk backwards from the end.
    std::vector<int32_t> para_tras;
    for (auto it = t.end(); it != t.begin();) para_tras.push_back((--it).numero());
    std::vector<int32_t> esperadoTras;
    for (auto it = esperado.rbegin(); it != esperado.rend(); ++it) esperadoTras.push_back(it->first);
    ASSERT_EQ(para_tras, esperadoTras);
    for (const auto& [k, v] : esperado) {
        ASSERT_TRUE(t.guardada(static_cast<size_t>(k))) << k;
        ASSERT_EQ(t[static_cast<size_t>(k)], v) << k;
    }
}

// Taking the changes also resets the journal, so the model is reset with it and both start
// gathering again from the same point.
template <bool ComDiario>
void conferirDiario(TabelaEsparsa<int64_t, ComDiario>& t, Modelo& m) {
    bool tudo = false;
    // The -7 is a leftover for the call to remove: both expected lists lack it, so a table that
    // appended to the vector would fail.
    std::vector<int32_t> entradas{-7};
    t.tomarAlteracoes(tudo, entradas);
    if constexpr (ComDiario) {
        EXPECT_EQ(tudo, m.tudo);
        EXPECT_EQ(entradas, m.tudo ? std::vector<int32_t>{} : m.notadas);
    }
    m.tudo = false;
    m.notadas.clear();
    m.jaNotadas.clear();
}

// Applies each random step to the table and to the model, then compares the two in full. A new
// operation must update the model's values, size and notes together, and drop any kept reference
// whose entry it may remove.
template <bool ComDiario>
void rodar(const Caso& caso, int passos) {
    using Tabela = TabelaEsparsa<int64_t, ComDiario>;
    Gerador g(caso.numeros, caso.semente);
    Tabela t;
    Modelo m;
    // References taken to entries, checked while others come and go.
    std::vector<std::pair<int32_t, int64_t*>> referencias;
    const auto soltarReferencias = [&] { referencias.clear(); };
    // Written values come from a rising counter, so an entry that is stale or stored under the
    // wrong number shows up as a different value.
    int64_t proximoValor = 1;

    for (int passo = 0; passo < passos; ++passo) {
        // Operations 20 and 21 have no case of their own and fall to the default; writes take four
        // of the 22 outcomes, so the table tends to fill.
        const int op = static_cast<int>(g.inteiro(0, 21));
        const int32_t k = g.numero();
        const size_t i = static_cast<size_t>(k);
        std::string nome = "step " + std::to_string(passo) + " op " + std::to_string(op) + " number " + std::to_string(k);
        switch (op) {
            case 0:
            case 1:
            case 2:
            case 3: {  // write
                const int64_t v = proximoValor++;
                t[i] = v;
                m.alcancar(i) = v;
                // The comma puts both actions under the if. Taking the address reaches the entry a
                // second time, and the model does the same; as the number was just noted, the
                // journal must not list it twice.
                if (g.chance(30)) referencias.emplace_back(k, &t[i]), m.notar(k);
                break;
            }
            case 4: {  // read through a non-const table: makes the entry
                const int64_t lido = t[i];
                EXPECT_EQ(lido, m.alcancar(i)) << nome;
                break;
            }
            case 5:
            case 6: {  // const reads make nothing
                const Tabela& c = t;
                EXPECT_EQ(c[i], m.ler(i)) << nome;
                EXPECT_EQ(c.guardada(i), i < m.tamanho && m.valores.count(k) != 0) << nome;
                // The size decides whether at throws, not whether an entry is held: a number below
                // the size without an entry reads as 0.
                if (i >= m.tamanho) EXPECT_THROW((void)c.at(i), std::out_of_range) << nome;
                else EXPECT_EQ(c.at(i), m.ler(i)) << nome;
                break;
            }
            case 7: {  // resize, mostly near a held number
                // The largest size is INT32_MAX + 1, the one needed to hold number INT32_MAX. The
                // sum is done in 64 bits, so k = INT32_MAX plus 3 is clamped and does not
                // overflow.
                const int64_t n = std::clamp<int64_t>(k + g.inteiro(-3, 3), 0, int64_t{INT32_MAX} + 1);
                t.resize(static_cast<size_t>(n));
                m.redimensionar(static_cast<size_t>(n));
                soltarReferencias();
                break;
            }
            case 8: {  // resize up with a value
                const size_t n = m.tamanho + static_cast<size_t>(g.inteiro(0, 300));
                if (n > size_t{INT32_MAX}) break;
                const int64_t v = proximoValor++;
                const size_t antes = m.tamanho;
                t.resize(n, v);
                m.redimensionar(n);
                // Unlike a plain resize, each new number gets a held entry. From size 10 to 13,
                // numbers 10, 11 and 12 are reached in that order, which is also the order the
                // journal must give.
                for (size_t j = antes; j < n; ++j) m.alcancar(j) = v;
                break;
            }
            case 9:
            case 10: {  // give an entry back
                t.apagar(i);
                // Giving back a number that is not held changes nothing and notes nothing. The
                // size stays as it was even when the last entry goes.
                if (i < m.tamanho && m.valores.count(k) != 0) {
                    m.notarTudo();
                    m.valores.erase(k);
                }
                // Must follow the removal: the check after the switch looks each kept number up
                // with at, which throws if the model no longer holds it.
                std::erase_if(referencias, [&](const auto& r) { return r.first == k; });
                break;
            }
            case 11: {  // ranges and the highest number held
                // One draw in ten puts a limit at or beyond the int32_t range, to exercise 64-bit
                // limits. The others lie around k and may cross, for example from k + 10 to k -
                // 10, which must give an empty range.
                const int64_t de = g.chance(10) ? g.inteiro(INT32_MIN - int64_t{5}, -1) : k + g.inteiro(-300, 10);
                const int64_t ate = g.chance(10) ? int64_t{INT32_MAX} + g.inteiro(0, 5) : k + g.inteiro(-10, 700);
                std::vector<std::pair<int32_t, int64_t>> esperado, visto;
                // Crossed limits are ruled out before clamping. From INT32_MAX + 10 to INT32_MAX +
                // 2, both would clamp to INT32_MAX and wrongly match an entry there.
                if (ate >= de) {
                    const int64_t a = std::clamp<int64_t>(de, INT32_MIN, INT32_MAX);
                    const int64_t b = std::clamp<int64_t>(ate, INT32_MIN, INT32_MAX);
                    for (const auto& [n, v] : m.valores)
                        if (n >= a && n <= b) esperado.emplace_back(n, v);
                }
                for (const auto& [n, v] : std::as_const(t).faixa(de, ate)) visto.emplace_back(n, v);
                EXPECT_EQ(visto, esperado) << nome << " range " << de << ".." << ate;
                // The map is walked in ascending order, so the last number not above the limit is
                // the highest. It stays -1 when nothing qualifies or the limit is negative.
                int32_t maior = -1;
                if (ate >= 0)
                    for (const auto& [n, v] : m.valores)
                        if (n <= ate) maior = n;
                EXPECT_EQ(t.maiorGuardada(ate), maior) << nome << " up to " << ate;
                if (g.chance(30)) {  // the same range reached for writing notes everything
                    for (auto&& item : t.faixa(de, ate)) item.valor += 1000;
                    // Noted whether or not the range held an entry: asking for it through a
                    // non-const table is enough.
                    m.notarTudo();
                    for (auto& [n, v] : m.valores)
                        if (ate >= de && n >= std::clamp<int64_t>(de, INT32_MIN, INT32_MAX) &&
                            n <= std::clamp<int64_t>(ate, INT32_MIN, INT32_MAX))
                            v += 1000;
                }
                break;
            }
            case 12: {  // a non-const walk writes and notes everything
                for (auto&& item : t.presentes()) item.valor += 1;
                m.notarTudo();
                for (auto& [n, v] : m.valores) v += 1;
                if (g.chance(50)) {
                    // The plain iterators must write through as well. This takes back the 1 just
                    // added, and the model needs no second note because everything is already
                    // marked.
                    for (int64_t& v : t) v -= 1;
                    for (auto& [n, v] : m.valores) v -= 1;
                }
                break;
            }
            case 13:
            case 14: {  // the journal
                conferirDiario(t, m);
                break;
            }
            case 15: {  // a copy is deep and starts all new; assigning it back notes everything
                Tabela copia(t);
                conferir(copia, m, nome + " copy");
                if (!m.valores.empty()) {
                    const size_t primeira = static_cast<size_t>(m.valores.begin()->first);
                    copia[primeira] += 5;
                    EXPECT_EQ(std::as_const(t)[primeira], m.valores.begin()->second) << nome;
                }
                bool tudo = false;
                std::vector<int32_t> entradas;
                // This also empties the copy's journal before the copy may be assigned back, so
                // the "everything" expected of t afterwards has to come from the assignment and
                // not from the copy's own state.
                copia.tomarAlteracoes(tudo, entradas);
                if constexpr (ComDiario) {
                    EXPECT_TRUE(tudo) << nome;
                }
                if (g.chance(50)) {
                    t = copia;
                    // Carries over the 5 added to the copy's first entry, which t receives with
                    // the assignment.
                    if (!m.valores.empty()) m.valores.begin()->second += 5;
                    m.notarTudo();
                    soltarReferencias();
                }
                break;
            }
            case 16: {  // moves: the source is left empty and all new
                Tabela levada(std::move(t));
                conferir(Tabela(), Modelo(), nome + " moved from");
                EXPECT_EQ(t.size(), 0u);
                EXPECT_EQ(t.guardadas(), 0u);
                t[3] = 9;  // the moved-from table works again
                EXPECT_EQ(std::as_const(t)[3], 9);
                // Moving back must discard the entry just written at 3 and restore the old size
                // and entries, since the model keeps its values and only notes everything.
                t = std::move(levada);
                m.notarTudo();
                EXPECT_EQ(levada.size(), 0u);
                EXPECT_EQ(levada.guardadas(), 0u);
                break;  // the nodes moved with the table: references stay good
            }
            case 17: {  // clear or assign, rarely
                if (g.chance(25)) {
                    t.clear();
                    m.notarTudo();
                    m.valores.clear();
                    m.tamanho = 0;
                } else if (g.chance(10)) {
                    const size_t n = static_cast<size_t>(g.inteiro(0, 600));
                    t.assign(n, 77);
                    m.notarTudo();
                    m.valores.clear();
                    m.tamanho = 0;
                    for (size_t j = 0; j < n; ++j) m.alcancar(j) = 77;
                } else {
                    // Neither draw hit, so nothing changed and the kept references remain usable;
                    // this leaves the switch before they are dropped.
                    break;
                }
                soltarReferencias();
                break;
            }
            case 18: {  // push, emplace and pop at the end
                // The new entry takes the old size as its number, so the size must still be below
                // INT32_MAX. With size 5, the push makes entry 5 and size 6.
                if (m.tamanho >= size_t{INT32_MAX}) break;
                const int64_t v = proximoValor++;
                if (g.chance(50)) t.push_back(v);
                else EXPECT_EQ(t.emplace_back(v), v);
                m.alcancar(m.tamanho) = v;
                if (g.chance(40)) {
                    t.pop_back();
                    // A pop is a shrink by one, so it notes everything, overriding the single note
                    // the push just made.
                    m.redimensionar(m.tamanho - 1);
                    soltarReferencias();
                }
                break;
            }
            case 19: {  // back and front reach their entries
                if (m.tamanho == 0) break;
                // Non-const back and front make their entries if absent: with size 10 and nothing
                // held, back creates 9 and front creates 0. Both sides reach back first, so the
                // journal order agrees.
                EXPECT_EQ(t.back(), m.alcancar(m.tamanho - 1)) << nome;
                EXPECT_EQ(t.front(), m.alcancar(0)) << nome;
                break;
            }
            default: {  // room without entries
                t.crescer(i);
                // The size is raised to at least i and never lowered; no entry is made and nothing
                // is noted.
                m.tamanho = std::max(m.tamanho, i);
                break;
            }
        }
        // Kept pointers must still see the model's current value, which holds only if entries stay
        // where they are while others are added or removed.
        for (const auto& [numero, ref] : referencias) {
            ASSERT_EQ(*ref, m.valores.at(numero)) << nome << ": a reference to " << numero << " went bad";
        }
        conferir(t, m, nome);
        if (::testing::Test::HasFatalFailure()) return;
    }
    // Compares the notes gathered since the last journal step, which would otherwise go unchecked.
    conferirDiario(t, m);
}

const Caso casos[] = {
    {"densos", Numeros::densos, 1},         {"densos2", Numeros::densos, 2},
    {"espalhados", Numeros::espalhados, 3}, {"espalhados2", Numeros::espalhados, 4},
    {"bordas", Numeros::bordas, 5},         {"bordas2", Numeros::bordas, 6},
    {"extremos", Numeros::extremos, 7},     {"misturados", Numeros::misturados, 8},
    {"misturados2", Numeros::misturados, 9},
};

TEST(TabelaEsparsa, AgreesWithAnOrderedMapUnderRandomOperations) {
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        rodar<true>(c, 700);
        if (HasFatalFailure()) return;
        // No draw depends on the table, so this replays the first 300 steps of the run above on a
        // table without a journal.
        rodar<false>(c, 300);
        if (HasFatalFailure()) return;
    }
}

// A table of strings: copies are deep, moves leave the source empty, the
// journal says each entry reached once in the order reached.
TEST(TabelaEsparsa, CopiesOwnTheirEntriesAndTheJournalKeepsFirstReachOrder) {
    TabelaEsparsa<std::string, true> t;
    bool tudo = false;
    std::vector<int32_t> entradas;
    // Takes the initial "everything" state away; until that is done, single entries would not be
    // listed.
    t.tomarAlteracoes(tudo, entradas);
    EXPECT_TRUE(tudo);
    // Numbers 255 and 999998 come twice: each must gain a second "x" but appear once in the
    // journal, at its first place.
    for (const int32_t k : {999'998, 255, 256, 0, 255, INT32_MAX - 1, 999'998}) t[static_cast<size_t>(k)] += "x";
    t.tomarAlteracoes(tudo, entradas);
    EXPECT_FALSE(tudo);
    EXPECT_EQ(entradas, (std::vector<int32_t>{999'998, 255, 256, 0, INT32_MAX - 1}));
    // The const view matters: reading through t itself would note 255 and break the empty journal
    // expected further down.
    EXPECT_EQ(std::as_const(t)[255], "xx");
    TabelaEsparsa<std::string, true> copia = t;
    copia[255] = "changed";
    EXPECT_EQ(std::as_const(t)[255], "xx");
    t.tomarAlteracoes(tudo, entradas);
    EXPECT_FALSE(tudo);
    EXPECT_TRUE(entradas.empty());  // the copy noted nothing in its source
    // The limit is one below the held 999998, so the answer must jump back over the gap to 256.
    EXPECT_EQ(t.maiorGuardada(999'997), 256);
    EXPECT_EQ(t.maiorGuardada(INT64_MAX), INT32_MAX - 1);
    EXPECT_EQ(std::as_const(t)[size_t{INT32_MAX} + 5], "");  // past every held number
    EXPECT_EQ(t.guardadas(), 5u);
}

// Numbers spread over many pages, dropped, then written again far apart:
// every entry written must read back, whichever way its page is found.
TEST(TabelaEsparsa, EntriesReadBackAfterTheTableShrankAndGrewAgain) {
    TabelaEsparsa<int64_t> t;
    for (int64_t ronda = 0; ronda < 3; ++ronda) {
        // Puts one entry in each of 400 blocks of 256 numbers, shifted by the round: round 1
        // writes 1, 257, 513 and so on.
        for (int64_t p = 0; p < 400; ++p) t[static_cast<size_t>(p * 256 + ronda)] = p + ronda;
        EXPECT_EQ(t.guardadas(), 400u);
        // Round 0 drops everything, round 1 keeps only number 1, and round 2 keeps 2 and 258, so
        // the writes that follow meet both an empty table and a partly kept one.
        t.resize(static_cast<size_t>(ronda * 256));
        // The blocks are visited out of order, and block 5000 lies far past the earlier ones. Each
        // value is its own number, so a read from the wrong place shows at once.
        for (const int64_t k : {150 * 256 + 7, 399 * 256, 5000 * 256 + 255, 1, 64 * 256}) t[static_cast<size_t>(k)] = k;
        for (const int64_t k : {150 * 256 + 7, 399 * 256, 5000 * 256 + 255, 1, 64 * 256}) {
            EXPECT_EQ(std::as_const(t)[static_cast<size_t>(k)], k) << k;
            EXPECT_TRUE(t.guardada(static_cast<size_t>(k))) << k;
        }
        // Empties the table so that the next round's count of 400 includes no leftovers.
        t.clear();
    }
}

}  // namespace

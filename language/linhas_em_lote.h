// The mark of a statement that runs many lines of its own (an import), so
// that the line interpreter lets the window catch up at intervals.
#pragma once
#include <cstdint>

// While one lives, a statement is running many lines of its own (an
// import): after each of them the window catches up only every few
// milliseconds, as during a run, instead of at once.
class LinhasEmLote {
public:
    LinhasEmLote() { ++ativas; }
    ~LinhasEmLote() { --ativas; }
    LinhasEmLote(const LinhasEmLote&) = delete;
    LinhasEmLote& operator=(const LinhasEmLote&) = delete;
    static inline int32_t ativas = 0;
};

// Stand-in for a sketch-subsystem service the language needs before that
// subsystem exists: the existence test of a numbered element. Named "...Local"
// so that it can be replaced by the owning subsystem's routine in one place.
#pragma once
#include <cstdint>
#include <string>

// True when object |numero| of the kind named by the keyword (P, L, C, PF, the
// set keyword) exists and is in use. Points, lines and circles are read from
// their tables; profiles and sets have no tables yet, so none exists.
bool existeElementoLocal(const std::string& palavra, int32_t numero);

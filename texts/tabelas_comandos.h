// The general row table's fixed order of sections, and a check that every row
// of the data files belongs to one of them.
#pragma once
#include <string>
#include <vector>

// Keys of the rows of the data files (any language) that name no section of
// the general row table: such rows are never loaded. Empty when all is well.
std::vector<std::string> chavesSemSecao();

// Reads the names a shared object exports: the defined global and weak
// symbols of its dynamic symbol table. Used to check that a plug-in exports
// exactly its four records and nothing else.
#pragma once

#include <string>
#include <vector>

namespace host {

bool exportedSymbols(const std::string& path, std::vector<std::string>& names, std::string& error);

}  // namespace host

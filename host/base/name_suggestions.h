// "Did you mean" for a name that is not found: the known name nearest to
// it, letters compared without regard to case, when it is near enough to be
// a slip of the keyboard rather than another name altogether.
#pragma once

#include <string>
#include <vector>

namespace host {

// The nearest of `known` to `word` by edits (a letter added, dropped or
// changed, two neighbours swapped), when at most a third of the word's letters (and at least one)
// differ; "" when none is that near.
std::string nearestName(const std::string& word, const std::vector<std::string>& known);

// "; did you mean NAME?" for the nearest name, or "".
std::string didYouMean(const std::string& word, const std::vector<std::string>& known);

}  // namespace host

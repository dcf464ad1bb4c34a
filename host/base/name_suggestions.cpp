/*
 * Finds the known name closest to a mistyped one by filling a table of edit distances for each
 * candidate and keeping the smallest. didYouMean turns the answer of nearestName into the tail of
 * a message, which is empty when no name is near enough.
 */
#include "host/base/name_suggestions.h"

#include <algorithm>
#include <cctype>

namespace host {

namespace {

// Names longer than this are not compared: no panel or gauge name is.
constexpr size_t kLongestCompared = 256;

// The casts matter: tolower is undefined for a negative char other than EOF.
bool sameLetter(char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

// Edits from a to b: a letter added, dropped or changed, or two neighbours
// swapped.
size_t editDistance(const std::string& a, const std::string& b) {
    // d[i][j] is the cost of turning the first i letters of a into the first j letters of b, so
    // the answer ends up in the last cell.
    std::vector<std::vector<size_t>> d(a.size() + 1, std::vector<size_t>(b.size() + 1));
    for (size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
    for (size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        for (size_t j = 1; j <= b.size(); ++j) {
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (sameLetter(a[i - 1], b[j - 1]) ? 0 : 1)});
            // A swap costs 1 instead of two changes: for "atl" and "alt", d[3][3] becomes d[1][1]
            // + 1 = 1.
            if (i > 1 && j > 1 && sameLetter(a[i - 1], b[j - 2]) && sameLetter(a[i - 2], b[j - 1])) {
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
            }
        }
    }
    return d[a.size()][b.size()];
}

}  // namespace

std::string nearestName(const std::string& word, const std::vector<std::string>& known) {
    if (word.empty() || word.size() > kLongestCompared) return "";
    // The division rounds down: 5 letters allow 1 edit, 9 allow 3.
    const size_t allowed = std::max<size_t>(1, word.size() / 3);
    std::string best;
    size_t bestDistance = allowed + 1;
    for (const std::string& name : known) {
        if (name.size() > kLongestCompared) continue;
        const size_t d = editDistance(word, name);
        // Ties go to the name that sorts first, so the order of known does not matter. A name at
        // allowed + 1 cannot get in by a tie, because no string sorts before the empty best.
        if (d < bestDistance || (d == bestDistance && name < best)) {
            best = name;
            bestDistance = d;
        }
    }
    return bestDistance <= allowed ? best : "";
}

std::string didYouMean(const std::string& word, const std::vector<std::string>& known) {
    const std::string nearest = nearestName(word, known);
    return nearest.empty() ? "" : "; did you mean " + nearest + "?";
}

}  // namespace host

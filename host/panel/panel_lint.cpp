/*
 * Checks the geometry of a loaded panel and describes what it finds, without changing the panel.
 * lintPanel runs a check per window, one per placement and one per pair of placements, all adding
 * to one list, which it then sorts by line. Gauge checks work in design units and the screen check
 * in fractions; both ignore differences within kSlack.
 */
#include "host/panel/panel_lint.h"

#include <algorithm>
#include <cstdio>

namespace host {

namespace {

// Design units are read from text as decimals; a rounding crumb is no finding.
constexpr double kSlack = 1e-6;

// To a tenth of a design unit, without a trailing ".0".
std::string number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", v);
    std::string s = text;
    // 12.0 becomes "12" and 12.34 becomes "12.3". A tiny negative such as -0.04 prints as "-0.0",
    // is cut to "-0", and is then returned as "0".
    if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
    return s == "-0" ? "0" : s;
}

// A fraction of the screen, to three places.
std::string fraction(double v) {
    char text[32];
    // Three significant digits: 0.98765 prints as 0.988 and 0.012345 as 0.0123.
    std::snprintf(text, sizeof text, "%.3g", v);
    return text;
}

std::string windowName(const PanelWindow& w) {
    char text[16];
    std::snprintf(text, sizeof text, "window%02d", w.section.number);
    return text;
}

// Dereferences p.gauge, so the placement must have one.
std::string placementName(const PanelPlacement& p) {
    char text[16];
    std::snprintf(text, sizeof text, "gauge%02d", p.number);
    return text + std::string(" (") + p.gauge->name() + ")";
}

// p.window is an index into panel.windows(). Each side is tested by itself, so one gauge may pass
// several. In a window 1024 wide, a gauge at x 1000 with width 64 ends at 1064 and gives "right by
// 40".
void outside(const Panel& panel, const PanelPlacement& p, std::vector<LintFinding>& out) {
    const PanelWindow& w = panel.windows()[size_t(p.window)];
    const Rect& r = p.design;
    std::vector<std::string> sides;
    if (r.x < -kSlack) sides.push_back("left by " + number(-r.x));
    if (r.y < -kSlack) sides.push_back("top by " + number(-r.y));
    if (r.x + r.width > w.width + kSlack) sides.push_back("right by " + number(r.x + r.width - w.width));
    if (r.y + r.height > w.height + kSlack) sides.push_back("bottom by " + number(r.y + r.height - w.height));
    if (sides.empty()) return;
    std::string where;
    // Joins the sides as a phrase, with commas and a final "and": "left by 1, top by 2 and right
    // by 3".
    for (size_t i = 0; i < sides.size(); ++i) where += (i == 0 ? "" : i + 1 == sides.size() ? " and " : ", ") + sides[i];
    out.push_back({Severity::Warning, p.line,
                   placementName(p) + " at " + number(r.x) + "," + number(r.y) + " size " + number(r.width) + " x " +
                       number(r.height) + " reaches outside " + windowName(w) + " (" + number(w.width) + " x " +
                       number(w.height) + ") past its " + where + " design units; that part is not drawn"});
}

void overlaps(const Panel& panel, std::vector<LintFinding>& out) {
    const std::vector<PanelPlacement>& ps = panel.placements();
    for (size_t i = 0; i < ps.size(); ++i) {
        // Scans all placements, not just those before i, because which one counts as later depends
        // on the line number; the index only breaks ties.
        for (size_t j = 0; j < ps.size(); ++j) {
            const PanelPlacement& a = ps[i];
            const PanelPlacement& b = ps[j];
            // Each pair once, reported at the later line.
            if (a.window != b.window || !(b.line < a.line || (b.line == a.line && j < i))) continue;
            // The nearer right edge minus the farther left edge: spans 0 to 100 and 80 to 130
            // share 100 - 80 = 20. The result is negative when they are apart and 0 when they only
            // touch, so neither case is reported.
            const double w = std::min(a.design.x + a.design.width, b.design.x + b.design.width) -
                             std::max(a.design.x, b.design.x);
            const double h = std::min(a.design.y + a.design.height, b.design.y + b.design.height) -
                             std::max(a.design.y, b.design.y);
            if (w <= kSlack || h <= kSlack) continue;
            out.push_back({Severity::Warning, a.line,
                           placementName(a) + " overlaps " + placementName(b) + " (line " + std::to_string(b.line) +
                               ") by " + number(w) + " x " + number(h) + " design units; the one drawn later covers it"});
        }
    }
}

void offScreen(const PanelWindow& w, std::vector<LintFinding>& out) {
    const auto& pos = w.section.windowPos;
    if (!pos) return;
    // Without window_size only the position itself is tested. Left and top need no test for values
    // from the panel file reader, which refuses a negative window_pos.
    const auto size = w.section.windowSize.value_or(std::pair{0.0, 0.0});
    std::vector<std::string> sides;
    // Position 0.6 with size 0.5 ends at 1.1, reported as "right edge by 0.1".
    if (pos->first + size.first > 1 + kSlack) sides.push_back("right edge by " + fraction(pos->first + size.first - 1));
    if (pos->second + size.second > 1 + kSlack) sides.push_back("bottom edge by " + fraction(pos->second + size.second - 1));
    if (sides.empty()) return;
    out.push_back({Severity::Warning, w.section.line,
                   windowName(w) + ": window_pos=" + fraction(pos->first) + "," + fraction(pos->second) +
                       (w.section.windowSize ? " with window_size=" + fraction(size.first) + "," + fraction(size.second)
                                             : std::string()) +
                       " puts it past the screen's " + (sides.size() == 2 ? sides[0] + " and " + sides[1] : sides[0]) +
                       " (fractions of the screen)"});
}

}  // namespace

std::vector<LintFinding> lintPanel(const Panel& panel) {
    std::vector<LintFinding> out;
    for (const PanelWindow& w : panel.windows()) offScreen(w, out);
    for (const PanelPlacement& p : panel.placements()) outside(panel, p, out);
    overlaps(panel, out);
    // The stable sort keeps findings on the same line in the order of the checks above, so a
    // gauge's "outside" comes before its overlaps.
    std::stable_sort(out.begin(), out.end(), [](const LintFinding& a, const LintFinding& b) { return a.line < b.line; });
    return out;
}

}  // namespace host

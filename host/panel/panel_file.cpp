/*
 * Turns panel text into a PanelFile in one pass, line by line. parsePanelFile cuts the text at
 * newlines and feeds a Reader, whose current section decides which handler gets each KEY=VALUE
 * pair. Windows and titles collect in maps keyed by number, since a title may come before or after
 * its window. finish() joins them and moves the windows to the output, so it must run once, after
 * the last line. Handlers report a bad line through error(), which logs and counts it, and reading
 * goes on with the next line.
 */
#include "host/panel/panel_file.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "host/base/files.h"
#include "host/base/quoting.h"
#include "host/base/numbers.h"
#include "host/core/module.h"

namespace host {

namespace {

// The result is a view into the caller's text, not a copy. Stripping '\r' matters because lines
// are cut at '\n' alone, so a CRLF file leaves one at the end of each line.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

std::string lower(std::string_view s) {
    std::string out(s);
    // The cast is needed because std::tolower is undefined for negative values, which a plain char
    // may hold for bytes above 127.
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The text before a `//` or `;` comment.
std::string_view withoutComment(std::string_view line) {
    // npos is the largest size_t, so min() picks the earlier marker and gives npos only when both
    // are absent. There is no quoting: a marker inside a value cuts the value there.
    size_t cut = std::min(line.find("//"), line.find(';'));
    return cut == std::string_view::npos ? line : line.substr(0, cut);
}

// Returns at least one field, even for empty input, so callers may read fields[0] unchecked. Empty
// fields are kept: "10,,5" gives "10", "" and "5", and a trailing comma adds an empty last field.
std::vector<std::string_view> splitFields(std::string_view s) {
    std::vector<std::string_view> fields;
    for (;;) {
        size_t comma = s.find(',');
        fields.push_back(trim(s.substr(0, comma)));
        if (comma == std::string_view::npos) return fields;
        s.remove_prefix(comma + 1);
    }
}

// "window07" -> 7, "gauge12" -> 12 (prefix already lower case); -1 otherwise.
int numberedName(std::string_view name, std::string_view prefix) {
    // Allows one to four digits after the prefix, so "window7" and "window0007" both mean 7, while
    // "window" and "window12345" are refused. The digit check below also refuses signs and inner
    // spaces, as in "window 01".
    if (name.size() <= prefix.size() || name.size() > prefix.size() + 4 || name.substr(0, prefix.size()) != prefix) {
        return -1;
    }
    int n = -1;
    std::string_view digits = name.substr(prefix.size());
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return -1;
    parseInt(digits, n);
    return n;
}

std::string twoDigits(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

// Holds references to the path, log and output, which must outlive it. Results reach the output
// partly at once (navaids, tints, unknown keys) and partly in finish() (windows with their
// titles).
class Reader {
public:
    Reader(const std::string& path, Log& log, PanelFile& out) : path_(path), log_(log), out_(out) {}

    void line(std::string_view raw, int number) {
        line_ = number;
        std::string_view text = trim(withoutComment(raw));
        if (text.empty()) return;
        // Tested before the search for "=", so a header that contains "=" still goes to section().
        if (text.front() == '[') return section(text);
        // Splits at the first "=", so the value may itself contain more of them.
        size_t eq = text.find('=');
        // "Window01]": a header that lost its "[". Its lines would otherwise
        // land in the section before it, so they are skipped with it.
        if (eq == std::string_view::npos && text.back() == ']') {
            where_ = Where::Skipped;
            return error("section header " + quote(std::string(text)) +
                         " has no opening \"[\"; the lines up to the next section are skipped");
        }
        // Comes before the section switch, so a line without "=" counts as an error even within a
        // skipped section.
        if (eq == std::string_view::npos) {
            return error("expected KEY=VALUE, found " + quote(std::string(text)));
        }
        // Keys lose their case for matching; values keep theirs, as they hold titles and file
        // names.
        const std::string key = lower(trim(text.substr(0, eq)));
        const std::string_view value = trim(text.substr(eq + 1));
        switch (where_) {
            case Where::Nowhere:
                return error(quote(key) + " is outside any [WindowNN] section; ignored");
            // Silent, because the header that led here has already been logged.
            case Where::Skipped: return;
            case Where::Titles: return title(key, value);
            case Where::Radio: return radio(key, value);
            case Where::Colour: return colour(key, value);
            case Where::Window: return setting(key, value);
        }
    }

    void finish() {
        // A title without a window is only a warning and does not raise the error count. An orphan
        // title creates no window, since find() is used rather than operator[].
        for (const auto& [number, title] : titles_) {
            auto it = windows_.find(number);
            if (it == windows_.end()) {
                log_.warning(path_ + ":" + std::to_string(title.second) + ": window" + twoDigits(number) +
                             " has a title but no [Window" + twoDigits(number) + "] section");
            } else {
                it->second.title = title.first;
            }
        }
        for (const PanelFile::UnknownKey& u : out_.unknownKeys) {
            std::string also;
            for (size_t i = 1; i < u.lines.size(); ++i) {
                also += (i == 1 ? "" : ", ") + std::to_string(u.lines[i]);
            }
            log_.info(path_ + ":" + std::to_string(u.lines.front()) + ": " + quote(u.key) +
                      " is not a window setting panelhost knows; ignored" +
                      (also.empty() ? "" : " (also on line" + std::string(u.lines.size() > 2 ? "s " : " ") + also + ")"));
        }
        // The map yields windows in number order, whatever their order in the text; gauges were
        // appended in text order and are sorted here. The windows are moved out, so no line may be
        // read after this.
        for (auto& [number, window] : windows_) {
            std::stable_sort(window.gauges.begin(), window.gauges.end(),
                             [](const PanelGaugeLine& a, const PanelGaugeLine& b) { return a.number < b.number; });
            out_.windows.push_back(std::move(window));
        }
    }

    int errors() const { return errors_; }

private:
    // Line of the accepted navaids= entry; 0 means none yet.
    int navaidsLine_ = 0;
    enum class Where { Nowhere, Skipped, Titles, Window, Radio, Colour };

    // Uses line_, so it fits only problems on the line being read. finish() logs with stored line
    // numbers instead.
    void error(const std::string& message) {
        ++errors_;
        log_.error(path_ + ":" + std::to_string(line_) + ": " + message);
    }

    void section(std::string_view text) {
        // A lone "[" also ends up here, because its last character is not "]". Past this point the
        // text has at least two characters, so size() - 2 below cannot wrap around.
        if (text.back() != ']') {
            where_ = Where::Skipped;
            return error("section header " + quote(std::string(text)) +
                         " has no closing \"]\"; the lines up to the next section are skipped");
        }
        const std::string name = lower(trim(text.substr(1, text.size() - 2)));
        if (name == "window titles") {
            where_ = Where::Titles;
            return;
        }
        if (name == "radio") {
            where_ = Where::Radio;
            return;
        }
        if (name == "color" || name == "colour") {
            where_ = Where::Colour;
            return;
        }
        // Any other section name, including the empty one in "[]", is logged as info and not
        // counted as an error.
        const int number = numberedName(name, "window");
        if (number < 0) {
            where_ = Where::Skipped;
            log_.info(path_ + ":" + std::to_string(line_) + ": section " + std::string(text) +
                      " is not used by panelhost; its lines are ignored");
            return;
        }
        // Compared by number, so [Window1] and [Window01] clash. The first section stays as it was
        // read.
        if (auto it = windows_.find(number); it != windows_.end()) {
            where_ = Where::Skipped;
            return error("second [Window" + twoDigits(number) + "] section (the first is at line " +
                         std::to_string(it->second.line) + "); its lines are skipped");
        }
        where_ = Where::Window;
        // std::map does not move its elements on insertion, so this pointer stays valid while
        // later windows are added.
        window_ = &windows_[number];
        window_->number = number;
        window_->line = line_;
        // Repeats are tracked per window; without this, file= in a second window would be refused
        // as a duplicate.
        seenKeys_.clear();
    }

    // [Radio]: the settings of the radio world.
    void radio(const std::string& key, std::string_view value) {
        if (key != "navaids") return error("[Radio] holds navaids=FILE, found \"" + key + "\"");
        if (navaidsLine_ > 0) {
            return error("navaids is given twice (first at line " + std::to_string(navaidsLine_) + "); this line is ignored");
        }
        // Checked before navaidsLine_ is set, so an empty entry does not block a later line that
        // gives a name.
        if (value.empty()) return error("navaids: give the navaid file's name");
        navaidsLine_ = line_;
        out_.navaids = value;
    }

    // [Color]: day=, night= and luminous= tints.
    void colour(const std::string& key, std::string_view value) {
        // Points at the optional to fill, so the checks below serve all three keys. `*tint` then
        // asks whether that tint already has a value.
        std::optional<std::array<int, 3>>* tint = key == "day"        ? &out_.dayTint
                                                  : key == "night"    ? &out_.nightTint
                                                  : key == "luminous" ? &out_.luminousTint
                                                                      : nullptr;
        if (!tint) return error("[Color] holds day=, night= and luminous=R,G,B lines, found " + quote(key));
        if (*tint) return error(key + " is given twice in [Color]; this line is ignored");
        // Parsed into a local first, so a bad line leaves the tint unset and a later one may still
        // give it: after day=300,0,0 fails, day=255,0,0 is accepted.
        std::array<int, 3> rgb{};
        if (!rgbValue(value, rgb)) {
            return error(key + ": expected red,green,blue from 0 to 255, found " + quote(std::string(value)));
        }
        *tint = rgb;
    }

    // Needs exactly three fields. On failure rgb may be partly overwritten, so callers pass a
    // temporary and copy it only on success.
    static bool rgbValue(std::string_view value, std::array<int, 3>& rgb) {
        auto fields = splitFields(value);
        bool ok = fields.size() == 3;
        for (size_t i = 0; ok && i < 3; ++i) ok = parseInt(fields[i], rgb[i]) && rgb[i] >= 0 && rgb[i] <= 255;
        return ok;
    }

    void title(const std::string& key, std::string_view value) {
        const int number = numberedName(key, "window");
        if (number < 0) return error("[Window Titles] holds windowNN=title lines, found " + quote(key));
        if (auto it = titles_.find(number); it != titles_.end()) {
            return error(key + " is given twice (first at line " + std::to_string(it->second.second) +
                         "); this line is ignored");
        }
        // The line is kept with the title for the repeat message above and the warning in
        // finish(). An empty title is accepted.
        titles_[number] = {std::string(value), line_};
    }

    // False (after an error) when the key was already given in this window.
    bool firstTime(const std::string& key) {
        // emplace() leaves an existing entry alone, so the message can name the first line. The
        // key is recorded before its value is checked: a correct line after a faulty one is still
        // refused as a repeat.
        auto [it, inserted] = seenKeys_.emplace(key, line_);
        if (!inserted) {
            error(key + " is given twice (first at line " + std::to_string(it->second) + "); this line is ignored");
        }
        return inserted;
    }

    // On failure `a` or `b` may already have changed, so callers must not use them then.
    bool numberPair(std::string_view value, double& a, double& b) {
        auto fields = splitFields(value);
        return fields.size() == 2 && parseDecimal(fields[0], a) && parseDecimal(fields[1], b);
    }

    // Needs window_ to be set, which section() does whenever it enters Where::Window. A value is
    // stored only after its checks pass, so a refused line leaves the field at its default.
    void setting(const std::string& key, std::string_view value) {
        PanelWindowSection& w = *window_;
        const std::string found = " found " + quote(std::string(value));
        if (int number = numberedName(key, "gauge"); number >= 0) return gauge(key, number, value);
        if (key == "file") {
            if (!firstTime(key)) return;
            if (value.empty()) return error("file: give the background picture's file name");
            w.file = value;
            w.fileLine = line_;
        } else if (key == "size_mm") {
            if (!firstTime(key)) return;
            auto fields = splitFields(value);
            double width = 0, height = 0;
            // The height is optional: "1024" sets only widthMm and leaves heightMm empty, while
            // "1024,768" sets both. If either number is bad, neither is stored.
            if (fields.size() > 2 || !parseDecimal(fields[0], width) || width <= 0 ||
                (fields.size() == 2 && (!parseDecimal(fields[1], height) || height <= 0))) {
                return error("size_mm: expected width[,height] in design units above 0," + found);
            }
            w.widthMm = width;
            if (fields.size() == 2) w.heightMm = height;
        } else if (key == "position") {
            if (!firstTime(key)) return;
            int position = -1;
            if (!parseInt(value, position) || position < 0 || position > 8) {
                return error("position: expected a screen anchor from 0 (top left) to 8 (bottom right)," + found);
            }
            w.position = position;
        } else if (key == "visible") {
            if (!firstTime(key)) return;
            if (value != "0" && value != "1") return error("visible: expected 0 or 1," + found);
            w.visible = value == "1";
        } else if (key == "ident") {
            if (!firstTime(key)) return;
            if (value.empty()) return error("ident: give the window's identifier");
            w.ident = value;
        } else if (key == "window_size") {
            if (!firstTime(key)) return;
            double a = 0, b = 0;
            if (!numberPair(value, a, b) || a <= 0 || a > 1 || b <= 0 || b > 1) {
                return error("window_size: expected width,height as fractions of the screen above 0 and at most 1," +
                             found);
            }
            w.windowSize = std::pair{a, b};
        } else if (key == "window_pos") {
            if (!firstTime(key)) return;
            double a = 0, b = 0;
            if (!numberPair(value, a, b) || a < 0 || a > 1 || b < 0 || b > 1) {
                return error("window_pos: expected x,y as fractions of the screen from 0 to 1," + found);
            }
            w.windowPos = std::pair{a, b};
        } else if (key == "background_color") {
            if (!firstTime(key)) return;
            std::array<int, 3> rgb{};
            if (!rgbValue(value, rgb)) return error("background_color: expected red,green,blue from 0 to 255," + found);
            w.backgroundColour = rgb;
        } else {
            // Noted once per key, at the end, with every line it is on.
            auto it = std::find_if(out_.unknownKeys.begin(), out_.unknownKeys.end(),
                                   [&](const PanelFile::UnknownKey& u) { return u.key == key; });
            // insert() returns an iterator to the new entry, which stays usable even if the vector
            // reallocated. Unknown keys skip firstTime(), so repeating one is no error.
            if (it == out_.unknownKeys.end()) it = out_.unknownKeys.insert(out_.unknownKeys.end(), {key, {}});
            it->lines.push_back(line_);
        }
    }

    // Builds the gauge in a local and appends it only after every check, so a refused line does
    // not use up its number and a later line may take it.
    void gauge(const std::string& key, int number, std::string_view value) {
        PanelWindowSection& w = *window_;
        for (const PanelGaugeLine& g : w.gauges) {
            if (g.number == number) {
                return error(key + " is given twice (first at line " + std::to_string(g.line) +
                             "); this line is skipped");
            }
        }
        auto fields = splitFields(value);
        if (fields.size() < 3 || fields.size() > 5) {
            return error(key + ": expected module!gauge, x, y[, width[, height]], found " + quote(std::string(value)));
        }
        PanelGaugeLine g;
        g.number = number;
        g.line = line_;
        const std::string_view name = fields[0];
        const size_t bang = name.find('!');
        // Without "!", bang is npos, so substr() takes the whole field as the module and the gauge
        // name stays empty.
        g.module = trim(name.substr(0, bang));
        if (bang != std::string_view::npos) g.gauge = trim(name.substr(bang + 1));
        const size_t extension = std::strlen(kPluginExtension);
        // The strict ">" keeps a name that consists of the extension alone. Only the tail of the
        // module name is lowercased for the test, so kPluginExtension must itself be lower case to
        // match.
        if (g.module.size() > extension && lower(g.module.substr(g.module.size() - extension)) == kPluginExtension) {
            g.module.resize(g.module.size() - extension);
        }
        if (g.module.empty()) return error(key + ": the module name before \"!\" is missing");
        if (g.module.find_first_of("/\\") != std::string::npos) {
            return error(key + ": module " + quote(g.module) + " must be a plug-in file name without folders");
        }
        if (bang != std::string_view::npos && g.gauge.empty()) {
            return error(key + ": the gauge name after \"!\" is missing");
        }
        const char* names[] = {"x", "y", "width", "height"};
        double numbers[4] = {0, 0, 0, 0};
        // Field i fills numbers[i - 1], as field 0 is the name. For "clock!face, 10, 20, 64", x is
        // 10, y is 20 and width is 64, while height stays unset. x and y may be negative; width
        // and height must be above 0.
        for (size_t i = 1; i < fields.size(); ++i) {
            if (!parseDecimal(fields[i], numbers[i - 1])) {
                return error(key + ": " + names[i - 1] + " " + quote(std::string(fields[i])) + " is not a number");
            }
            if (i >= 3 && numbers[i - 1] <= 0) return error(key + ": " + names[i - 1] + " must be above 0");
        }
        g.x = numbers[0];
        g.y = numbers[1];
        if (fields.size() >= 4) g.width = numbers[2];
        if (fields.size() >= 5) g.height = numbers[3];
        w.gauges.push_back(std::move(g));
    }

    const std::string& path_;
    Log& log_;
    PanelFile& out_;
    int line_ = 0;
    int errors_ = 0;
    Where where_ = Where::Nowhere;
    PanelWindowSection* window_ = nullptr;
    std::map<int, PanelWindowSection> windows_;
    std::map<int, std::pair<std::string, int>> titles_;   // number -> (title, line)
    std::map<std::string, int> seenKeys_;                  // key -> line, in the current window
};

}  // namespace

int parsePanelFile(std::string_view text, const std::string& path, Log& log, PanelFile& out) {
    out = PanelFile{};
    out.path = path;
    // Drops a UTF-8 byte order mark, which would otherwise stick to the first line and keep its
    // "[" from being seen.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    Reader reader(path, log, out);
    int number = 0;
    while (!text.empty() || number == 0) {
        const size_t end = text.find('\n');
        reader.line(text.substr(0, end), ++number);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    reader.finish();
    return reader.errors();
}

// Parse errors do not make this false; they go to *errors. When the read fails, neither out nor
// *errors is touched.
bool readPanelFile(const std::string& path, Log& log, PanelFile& out, int* errors) {
    std::string text, why;
    if (!readWholeFile(path, kMaxPanelFileBytes, text, why)) {
        // The folder hint depends on the exact wording that readWholeFile puts in `why`.
        log.error(path + ": the panel file " + why + (why == "is a folder" ? "; give the panel file inside it" : ""));
        return false;
    }
    const int n = parsePanelFile(text, path, log, out);
    if (errors) *errors = n;
    return true;
}

}  // namespace host

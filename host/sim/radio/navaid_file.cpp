/*
 * Loads navigation stations from a navaid file, plain or gzipped. readNavaids reads the whole
 * file, unpacks it if needed and gives the text to parseNavaids, which checks the two header lines
 * in order and then hands each record line to one Reader. Faults have two weights: a malformed
 * record is logged, counted and skipped, while a bad header or a damaged stream rejects the file.
 * The caller's list grows only once the file has been accepted.
 */
#include "host/sim/radio/navaid_file.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <zlib.h>

#include "host/base/files.h"

namespace host::radio {

namespace {

// The version of the format whose columns this reader knows.
constexpr std::string_view kVersion = "810";
// The name may hold spaces, so only the first eight columns are split as words and the ninth is
// what remains of the line.
constexpr size_t kColumns = 9;   // CODE LAT LON ELEV FREQ RANGE EXTRA IDENT NAME

// The carriage return counts as blank, so lines ending in CR LF read like those ending in LF.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Splits a line into its first `count` words and the rest of the line (the
// name, which may hold spaces). Returns how many words were found.
size_t splitColumns(std::string_view line, std::string_view* words, size_t count, std::string_view& rest) {
    size_t found = 0;
    size_t i = 0;
    while (found < count) {
        while (i < line.size() && isBlank(line[i])) ++i;
        if (i == line.size()) break;
        const size_t start = i;
        while (i < line.size() && !isBlank(line[i])) ++i;
        words[found++] = line.substr(start, i - start);
    }
    // With too few words, i stands at the end of the line and the rest is simply empty.
    rest = trim(line.substr(i));
    return found;
}

bool number(std::string_view text, double& out) {
    // from_chars takes a minus sign but no plus sign, so the plus is removed first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The number must use up the whole word, so "12x" fails. from_chars also reads "inf" and
    // "nan", which isfinite turns away.
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

bool whole(std::string_view text, int32_t& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Codes 10 and 11 are left out. This must agree with NavaidKind, because record casts the code to
// it without another check.
bool knownKind(int32_t code) { return (code >= 2 && code <= 9) || code == 12 || code == 13; }

class Reader {
public:
    Reader(const std::string& path, Log& log, std::vector<Navaid>& out) : path_(path), log_(log), out_(out) {}

    // One record line; false (after logging) when it is malformed.
    void record(std::string_view line, int number) {
        // Set before any check, since bad puts it into its message.
        line_ = number;
        std::string_view w[kColumns - 1];
        std::string_view name;
        const size_t found = splitColumns(line, w, kColumns - 1, name);
        if (found < kColumns - 1 || name.empty()) {
            // The name counts as one column, so eight words without a name are reported as 8.
            return bad("too few columns (" + std::to_string(found + (name.empty() ? 0 : 1)) +
                       "); a station has CODE LAT LON ELEV FREQ RANGE EXTRA IDENT NAME");
        }
        int32_t code = 0;
        if (!whole(w[0], code)) return bad("the row code \"" + std::string(w[0]) + "\" is not a whole number");
        if (!knownKind(code)) return bad("row code " + std::to_string(code) + " is not a navaid of version 810");
        Navaid n;
        n.kind = NavaidKind(code);
        double frequency = 0, extra = 0;
        // The chain stops at the first column that fails, so a line gets one message and is
        // counted once.
        if (!column(w[1], "latitude", n.latitude) || !column(w[2], "longitude", n.longitude) ||
            !column(w[3], "elevation", n.elevationFt) || !column(w[4], "frequency", frequency) ||
            !column(w[5], "range", n.rangeNm) || !column(w[6], "seventh column", extra)) {
            return;
        }
        if (std::fabs(n.latitude) > 90) return bad("latitude " + std::string(w[1]) + " is outside -90 to 90");
        if (std::fabs(n.longitude) > 180) return bad("longitude " + std::string(w[2]) + " is outside -180 to 180");
        if (n.rangeNm < 0) return bad("range " + std::string(w[5]) + " is negative");
        // A marker's frequency column must be a number but is not kept; the station's frequency
        // stays 0.
        if (isMarker(n.kind)) {
            n.course = extra;
        } else {
            // Read as a double, so "11680.0" passes and "11680.5" does not. The upper limit keeps
            // the cast to int32_t in range.
            if (!(frequency >= 1) || frequency != std::floor(frequency) || frequency > 1e6) {
                return bad("frequency " + std::string(w[4]) + " is not a whole number above 0");
            }
            n.frequency = int32_t(frequency);
        }
        switch (n.kind) {
            case NavaidKind::Vor: n.variation = extra; break;
            case NavaidKind::Localizer:
            case NavaidKind::LocalizerOnly: n.course = extra; break;
            case NavaidKind::Glideslope:
                // Angle and course share one number: 300350 gives floor(300.35) = 300, so 3.00
                // degrees, and the remaining 350 is the course. A bare course such as 350 gives
                // angle 0 and is refused below.
                n.glideslopeAngle = std::floor(extra / 1000.0) / 100.0;
                n.course = extra - std::floor(extra / 1000.0) * 1000.0;
                if (!(n.glideslopeAngle > 0) || n.glideslopeAngle >= 90) {
                    return bad("glideslope \"" + std::string(w[6]) + "\" has no angle (angle x 100000 + course)");
                }
                break;
            case NavaidKind::Dme:
            case NavaidKind::StandaloneDme: n.biasNm = extra; break;
            default: break;
        }
        n.ident = std::string(w[7]);
        n.name = std::string(name);
        // Reached only when every check has passed, so the list never holds a half-filled station.
        out_.push_back(std::move(n));
    }

    int badLines() const { return badLines_; }

private:
    // Logs the failure itself, so the caller has only to return.
    bool column(std::string_view text, const char* what, double& out) {
        if (number(text, out)) return true;
        bad(std::string("the ") + what + " \"" + std::string(text) + "\" is not a number");
        return false;
    }

    void bad(const std::string& message) {
        ++badLines_;
        log_.error(path_ + ":" + std::to_string(line_) + ": " + message + "; line skipped");
    }

    const std::string& path_;
    Log& log_;
    std::vector<Navaid>& out_;
    int line_ = 0;
    int badLines_ = 0;
};

}  // namespace

NavaidFileResult parseNavaids(std::string_view text, const std::string& path, Log& log, std::vector<Navaid>& out) {
    NavaidFileResult result;
    Reader reader(path, log, out);
    // Header: "I" or "A" (the byte order mark of the file's origin), then the
    // version line, before any record.
    enum { Origin, Version, Records } stage = Origin;
    int number = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view raw = text.substr(0, end);
        // The last line may lack a newline; then all that is left is taken and the loop ends.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Counted before blank lines are skipped, so that messages give the line's true place in
        // the file.
        ++number;
        const std::string_view line = trim(raw);
        if (line.empty()) continue;
        if (stage == Origin) {
            if (line != "I" && line != "A") {
                log.error(path + ":" + std::to_string(number) +
                          ": not a navaid file: it starts with \"" + std::string(line.substr(0, 40)) +
                          "\", where nav.dat starts with a line \"I\" or \"A\" and its version line");
                return result;
            }
            stage = Version;
            continue;
        }
        if (stage == Version) {
            // Only the first word is compared, as more text may follow the version on its line.
            const std::string_view version = line.substr(0, line.find_first_of(" \t"));
            if (version != kVersion) {
                log.error(path + ":" + std::to_string(number) + ": navaid data of version \"" +
                          std::string(version.substr(0, 20)) + "\"; this reader reads version 810");
                return result;
            }
            stage = Records;
            result.accepted = true;
            continue;
        }
        // A line of just 99 ends the records; nothing after it is read.
        if (line == "99") break;
        reader.record(line, number);
    }
    if (stage != Records) {
        log.error(path + ": not a navaid file: it ends before the version line");
        return result;
    }
    // Bad records do not take back the acceptance, even if no station was read.
    result.badLines = reader.badLines();
    return result;
}

bool looksGzipped(std::string_view bytes) {
    // Where char is signed, 0x8b would be negative and never match without the cast.
    return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0x1f &&
           static_cast<unsigned char>(bytes[1]) == 0x8b;
}

bool gunzip(std::string_view compressed, std::string& out, std::string& why) {
    out.clear();
    if (!looksGzipped(compressed)) {
        why = "not a gzip stream";
        return false;
    }
    z_stream z{};
    // Adding 16 to the window size makes zlib expect a gzip header and trailer instead of its own
    // format.
    if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK) {
        why = "cannot start decompressing";
        return false;
    }
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
    z.avail_in = uInt(compressed.size());
    char buffer[1 << 16];
    int status = Z_OK;
    for (;;) {
        z.next_out = reinterpret_cast<Bytef*>(buffer);
        z.avail_out = sizeof buffer;
        status = inflate(&z, Z_NO_FLUSH);
        // Appended before the status is looked at, because the round that ends the stream can
        // still deliver bytes.
        out.append(buffer, sizeof buffer - z.avail_out);
        // Tested after every round, so a small file that unpacks enormously is stopped at most one
        // buffer past the limit.
        if (out.size() > kMaxNavaidFileBytes) {
            why = "it unpacks to more than the " + std::to_string(kMaxNavaidFileBytes >> 20) + " MiB a navaid file may be";
            inflateEnd(&z);
            out.clear();
            return false;
        }
        if (status == Z_STREAM_END) {
            // A further member follows: go on with it; trailing zero padding ends the file.
            if (z.avail_in == 0) break;
            const std::string_view rest(reinterpret_cast<const char*>(z.next_in), z.avail_in);
            if (rest.find_first_not_of('\0') == std::string_view::npos) break;
            if (!looksGzipped(rest)) {
                why = "data after the end of the gzip stream";
                inflateEnd(&z);
                out.clear();
                return false;
            }
            // The reset keeps the input position, so the next member continues where the last one
            // ended and its bytes join the same output.
            inflateReset(&z);
            continue;
        }
        if (status == Z_OK) continue;
        // No progress and no input left means that the data stopped before the stream's end mark.
        if (status == Z_BUF_ERROR && z.avail_in == 0) {
            why = "the gzip stream is truncated: it ends before its end";
        } else {
            why = std::string("the gzip stream is damaged (") + (z.msg ? z.msg : "inflate failed") + ")";
        }
        inflateEnd(&z);
        out.clear();
        return false;
    }
    inflateEnd(&z);
    return true;
}

bool readNavaids(const std::string& path, Log& log, std::vector<Navaid>& out) {
    std::string text, problem;
    if (!readWholeFile(path, kMaxNavaidFileBytes, text, problem)) {
        log.error(path + ": the navaid file " + problem);
        return false;
    }
    // The content decides, not the file's name.
    if (looksGzipped(text)) {
        std::string plain, why;
        if (!gunzip(text, plain, why)) {
            log.error(path + ": " + why + "; no stations loaded from it");
            return false;
        }
        text = std::move(plain);
    }
    // Stations gather in a list of their own, so a refused file leaves the caller's list as it was
    // and an accepted one adds to the stations already there.
    std::vector<Navaid> read;
    if (!parseNavaids(text, path, log, read).accepted) return false;
    out.insert(out.end(), std::make_move_iterator(read.begin()), std::make_move_iterator(read.end()));
    return true;
}

}  // namespace host::radio

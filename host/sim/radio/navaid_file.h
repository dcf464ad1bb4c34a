// Reading navaid files: the widely used nav.dat text, version 810, plain or
// gzip-compressed. One station a line,
//
//   CODE LAT LON ELEV_FT FREQ RANGE_NM EXTRA IDENT NAME...
//
// after a first line "I" (or "A") and a version line starting "810"; a line
// "99" ends the data. CODE is a NavaidKind; FREQ is kHz for an NDB, MHz x 100
// otherwise, 0 for markers; EXTRA is a VOR's slaved variation, a localizer's
// or marker's true course, a glideslope's angle x 100000 plus its course, a
// DME's bias in nautical miles.
//
// A malformed line (too few columns, a number that does not parse, a
// position off the Earth, a frequency of 0, a negative range, an unknown
// code) is logged as "FILE:LINE: what is wrong" and skipped; the rest loads.
// A file that is not navaid data, or a gzip stream that ends early, is
// refused with one error and nothing of it is kept.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/base/log.h"
#include "host/sim/radio/navaid.h"

namespace host::radio {

struct NavaidFileResult {
    bool accepted = false;    // the text is navaid data (stations may still be 0)
    int badLines = 0;         // lines logged and skipped
};

// Parses the text of a navaid file, appending its stations to `out`. `path`
// names the file in messages.
NavaidFileResult parseNavaids(std::string_view text, const std::string& path, Log& log, std::vector<Navaid>& out);

// Decompresses a whole gzip file (one member or several). False, with the
// reason in `why`, when the data is not gzip or ends before its end.
bool gunzip(std::string_view compressed, std::string& out, std::string& why);

// True when the bytes start as a gzip stream does.
bool looksGzipped(std::string_view bytes);

// Reads a navaid file, plain or gzip. False (after one error naming the
// file) when it cannot be read, is not navaid data or is a broken gzip
// stream; `out` is then left as it was.
bool readNavaids(const std::string& path, Log& log, std::vector<Navaid>& out);

}  // namespace host::radio

// The artwork program of a deliverable:
//
//   artgen OUT_DIR OUT_CPP [--bitmap NUMBER=FILE]... [--wave NUMBER=FILE]...
//
// Runs the deliverable's drawModuleArtwork(), writes each resource it draws
// into OUT_DIR as a file to look at, adds the finished bitmap and wave files
// given (checked, at their numbers), and writes OUT_CPP, a source that embeds
// every resource and exports them as the module's ResourceDirectory.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "art/artwork.h"
#include "art/resource_files.h"
#include "platform/resources.h"

namespace {

std::runtime_error ioError(const std::string& what, const std::string& path) {
    return std::runtime_error("cannot " + what + " " + path + ": " + std::strerror(errno));
}

void writeFile(const std::string& path, const void* data, size_t size) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) throw ioError("create", path);
    const bool written = std::fwrite(data, 1, size, f) == size;
    const int savedErrno = errno;
    if (std::fclose(f) != 0 || !written) {
        if (!written) errno = savedErrno;
        throw ioError("write", path);
    }
}

// A C++ string literal for a resource type: the two the host knows by macro,
// any other as a plain literal (Artwork keeps types to letters, digits and '_').
std::string typeExpression(const std::string& type) {
    if (type == RESOURCE_BITMAP) return "RESOURCE_BITMAP";
    if (type == RESOURCE_WAVE) return "RESOURCE_WAVE";
    return "\"" + type + "\"";
}

// Plain hex initialisers, sixteen to a line: quick for the compiler to parse
// even for bitmaps of a few hundred kilobytes.
void appendBytes(std::string& out, const std::vector<uint8_t>& bytes) {
    static const char digits[] = "0123456789abcdef";
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char item[] = {'0', 'x', digits[bytes[i] >> 4], digits[bytes[i] & 0xF], ','};
        out.append(item, sizeof item);
        if (i % 16 == 15 || i + 1 == bytes.size()) out += '\n';
    }
}

std::string resourceSource(const art::Artwork& artwork) {
    const auto& resources = artwork.resources();
    size_t total = 0;
    for (const auto& r : resources) total += r.bytes.size();

    std::string out;
    out.reserve(total * 5 + total / 16 + 4096);
    out += "// Written by the artwork program: the module's embedded resources. Do not edit.\n";
    out += "#include \"platform/resources.h\"\n\n";
    for (size_t i = 0; i < resources.size(); ++i) {
        const auto& r = resources[i];
        out += "// " + r.type + " " + std::to_string(r.number) + " (" + r.fileName + "), " +
               std::to_string(r.bytes.size()) + " bytes\n";
        // A C++ array cannot be empty; an empty resource keeps one unused byte.
        const size_t length = r.bytes.empty() ? 1 : r.bytes.size();
        out += "alignas(8) static const unsigned char resource_" + std::to_string(i) + "[" + std::to_string(length) +
               "] = {\n";
        if (r.bytes.empty())
            out += "0x00,\n";
        else
            appendBytes(out, r.bytes);
        out += "};\n\n";
    }

    out += "static const ResourceEntry entries[] = {\n";
    for (size_t i = 0; i < resources.size(); ++i) {
        const auto& r = resources[i];
        out += "    {" + typeExpression(r.type) + ", " + std::to_string(r.number) + "u, " +
               std::to_string(r.bytes.size()) + "u, resource_" + std::to_string(i) + "},\n";
    }
    // Same reason: with no resources the table keeps one entry that count excludes.
    if (resources.empty()) out += "    {nullptr, 0u, 0u, nullptr},\n";
    out += "};\n\n";
    out += "extern \"C\" __attribute__((visibility(\"default\"))) const ModuleResources ResourceDirectory = {" +
           std::to_string(resources.size()) + "u, entries};\n";
    return out;
}

// Written under a temporary name and renamed into place, so an interrupted run
// never leaves a half-written source for the next build to compile.
void writeAtomically(const std::string& path, const std::string& content) {
    const std::string temporary = path + ".tmp." + std::to_string(::getpid());
    try {
        writeFile(temporary, content.data(), content.size());
    } catch (...) {
        std::remove(temporary.c_str());
        throw;
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        const std::runtime_error error = ioError("rename " + temporary + " to", path);
        std::remove(temporary.c_str());
        throw error;
    }
}

struct ResourceFile {
    bool bitmap = true;  // else a wave
    uint32_t number = 0;
    std::string path;
};

// "1000=face.bmp"; false when it is not a resource number, '=' and a path.
bool parseResourceFile(const std::string& text, bool bitmap, ResourceFile& out) {
    const size_t equals = text.find('=');
    if (equals == 0 || equals == std::string::npos || equals + 1 == text.size()) return false;
    const std::string number = text.substr(0, equals);
    if (number.size() > 5 || number.find_first_not_of("0123456789") != std::string::npos) return false;
    out = {bitmap, uint32_t(std::stoul(number)), text.substr(equals + 1)};
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<ResourceFile> files;
    bool usable = argc >= 3 && argc % 2 == 1;
    for (int i = 3; usable && i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        ResourceFile file;
        usable = (option == "--bitmap" || option == "--wave") &&
                 parseResourceFile(argv[i + 1], option == "--bitmap", file);
        if (usable) files.push_back(file);
    }
    if (!usable) {
        std::fprintf(stderr, "usage: %s OUT_DIR OUT_CPP [--bitmap NUMBER=FILE]... [--wave NUMBER=FILE]...\n",
                     argc > 0 ? argv[0] : "artgen");
        return 2;
    }
    const std::filesystem::path outDir = argv[1];
    const std::string outCpp = argv[2];
    try {
        art::Artwork artwork;
        drawModuleArtwork(artwork);

        std::error_code ec;
        std::filesystem::create_directories(outDir, ec);
        if (ec) throw std::runtime_error("cannot create " + outDir.string() + ": " + ec.message());
        for (const auto& r : artwork.resources())
            writeFile((outDir / r.fileName).string(), r.bytes.data(), r.bytes.size());
        // Finished files are files to look at already: they are not copied.
        for (const ResourceFile& f : files) {
            if (f.bitmap)
                art::addBitmapFile(artwork, f.number, f.path);
            else
                art::addWaveFile(artwork, f.number, f.path);
        }

        writeAtomically(outCpp, resourceSource(artwork));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
        return 1;
    }
    return 0;
}

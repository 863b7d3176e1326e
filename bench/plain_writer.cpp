// The baseline of a whole batch run: a plain C++ program that does the work
// of "qelinfo generate junktick" without formatting, path mapping or
// catalogue walk. It reads both input files whole, as the program must, then
// writes ready-made bytes (a manifest that cli_bench recorded from a run of
// the program): for each area banner it probes the file with access() and,
// where it is missing, makes every directory level with mkdir() and writes
// it with fopen/fwrite/fclose; then it writes the output file the same way.
//
//   plain_writer MANIFEST      (in the working directory of the inputs)
//
// Manifest: the base directory, a line; then per file its path, a line, its
// size, a line, and its bytes. The last file is the output, written always.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

std::string slurp(const char* path) {
    std::string bytes;
    std::FILE* file = std::fopen(path, "rb");
    if (!file) return bytes;
    char buffer[65536];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        bytes.append(buffer, n);
    std::fclose(file);
    return bytes;
}

bool line(std::string_view& text, std::string_view& out) {
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) return false;
    out = text.substr(0, end);
    text.remove_prefix(end + 1);
    return true;
}

void writeFile(const std::string& path, std::string_view bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return;
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const std::string config = slurp("VuzEduv.CFG");
    const std::string catalogue = slurp("QelAreas.DAT");
    if (config.empty() || catalogue.empty()) return 3;
    const std::string manifest = slurp(argv[1]);
    std::string_view rest = manifest, base, path, size;
    if (!line(rest, base)) return 2;
    ::mkdir(std::string(base).c_str(), 0777);
    while (line(rest, path) && line(rest, size)) {
        const std::size_t length = std::strtoul(std::string(size).c_str(), nullptr, 10);
        const std::string_view bytes = rest.substr(0, length);
        rest.remove_prefix(bytes.size());
        const std::string file(path);
        const bool output = rest.empty();
        if (!output && ::access(file.c_str(), R_OK) == 0) continue;
        for (std::size_t slash = base.size() + 1;
             (slash = file.find('/', slash)) != std::string::npos; ++slash)
            ::mkdir(file.substr(0, slash).c_str(), 0777);
        writeFile(file, bytes);
    }
    return 0;
}

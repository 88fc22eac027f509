// Writes the documents made from the option rows: the man page (from its hand-written part) and
// the bash, zsh and fish completions. Run by the build:
//   habcalc_documents MAN_PAGE_TEMPLATE VERSION OUTPUT_DIR
// writes OUTPUT_DIR/habcalc.1 and OUTPUT_DIR/completions/{habcalc.bash,_habcalc,habcalc.fish}.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "cli/option_documents.h"

namespace {

namespace fs = std::filesystem;

bool readWhole(const fs::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    text = contents.str();
    return in.good() || in.eof();
}

bool writeWhole(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
        std::cerr << "habcalc_documents: could not write " << path.string() << '\n';
    }
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: habcalc_documents MAN_PAGE_TEMPLATE VERSION OUTPUT_DIR\n";
        return 2;
    }
    std::string page;
    if (!readWhole(argv[1], page)) {
        std::cerr << "habcalc_documents: could not read " << argv[1] << '\n';
        return 1;
    }
    const fs::path output = argv[3];
    std::error_code ignored;  // a folder that could not be made fails the writes below
    fs::create_directories(output / "completions", ignored);
    const bool written =
        writeWhole(output / "habcalc.1", habcalc::manPage(page, argv[2])) &&
        writeWhole(output / "completions/habcalc.bash", habcalc::bashCompletion()) &&
        writeWhole(output / "completions/_habcalc", habcalc::zshCompletion()) &&
        writeWhole(output / "completions/habcalc.fish", habcalc::fishCompletion());
    return written ? 0 : 1;
}

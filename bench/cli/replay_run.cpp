// Writes a recorded transcript to standard output and recorded report files into the working
// directory, line by line with a flush each, as the calculator does, and nothing else. Timing it
// beside the calculator shows what a run costs beyond starting a process and writing its output.
//
// Usage: replay_run DIR, where DIR holds stdout.txt, output.csv and output.txt.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace {

void replay(std::istream& recorded, std::ostream& out) {
    std::string line;
    while (std::getline(recorded, line)) {
        out << line << std::endl;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: replay_run DIR" << std::endl;
        return 2;
    }
    const std::filesystem::path recorded = argv[1];
    std::ifstream transcript(recorded / "stdout.txt");
    replay(transcript, std::cout);
    for (const char* report : {"output.csv", "output.txt"}) {
        std::ifstream in(recorded / report);
        std::ofstream out(report, std::ios::trunc);
        replay(in, out);
    }
    return 0;
}

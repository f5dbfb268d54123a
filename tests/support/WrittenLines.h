// The lines a program started by a test writes to a file, waited for.
#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace tx::test {

// The lines of `file`, once `expected` came or after five seconds.
inline std::vector<std::string> WrittenLines(const std::filesystem::path& file, size_t expected) {
    std::vector<std::string> lines;
    for (int i = 0; i < 100 && lines.size() < expected; ++i) {
        lines.clear();
        std::ifstream log(file);
        for (std::string line; std::getline(log, line);)
            lines.push_back(line);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return lines;
}

} // namespace tx::test

// Test support: the files of the JSON parsing test suite kept in tests/data (y_ valid JSON, n_
// not, i_ left to the parser).
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo::testing {

struct SuiteFile {
    std::string name;
    std::string text;
};

/// The files whose names start with `prefix`, sorted so failures read the same on every run.
inline std::vector<SuiteFile> JsonSuiteFiles(std::string_view prefix) {
    namespace fs = std::filesystem;
    std::vector<SuiteFile> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(RUVO_TEST_DATA_DIR "/json-test-suite")) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() || entry.path().extension() != ".json" || !name.starts_with(prefix)) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files.push_back({name, std::string(std::istreambuf_iterator<char>(in), {})});
    }
    std::sort(files.begin(), files.end(), [](const SuiteFile& a, const SuiteFile& b) { return a.name < b.name; });
    return files;
}

}  // namespace ruvo::testing

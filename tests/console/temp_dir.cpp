#include "temp_dir.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

TempDir::TempDir() {
    // A new folder of a random name (create_directory fails on one that exists), with the
    // standard library alone, so that the suites built for Windows use it too.
    std::random_device seed;
    std::mt19937_64 random(seed());
    const auto base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        char name[32];
        std::snprintf(name, sizeof name, "console-test-%012llx",
                      static_cast<unsigned long long>(random() & 0xFFFFFFFFFFFFull));
        const auto candidate = base / name;
        std::error_code error;
        if (std::filesystem::create_directory(candidate, error)) {
            path_ = candidate.generic_string();
            return;
        }
    }
    throw std::runtime_error("no temporary folder could be made below " + base.string());
}

TempDir::~TempDir() {
    if (!previous_cwd_.empty()) std::filesystem::current_path(previous_cwd_);
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void TempDir::AddFile(const std::string& name, const std::string& content) const {
    std::ofstream(path_ + "/" + name, std::ios::binary) << content;
}

void TempDir::AddFolder(const std::string& name) const {
    std::filesystem::create_directories(path_ + "/" + name);
}

std::string TempDir::Read(const std::string& name) const {
    std::ifstream in(path_ + "/" + name, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

void TempDir::Enter() {
    previous_cwd_ = std::filesystem::current_path().string();
    std::filesystem::current_path(path_);
}

#include "temp_dir.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "console-test-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = buffer.data();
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

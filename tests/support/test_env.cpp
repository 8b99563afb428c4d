#include "support/test_env.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace testenv {

const std::string& tempDir() {
  static const std::string dir = [] {
    std::string templ = (std::filesystem::temp_directory_path() / "lmvtest-XXXXXX").string();
    char* made = mkdtemp(templ.data());
    std::string d = made ? std::string(made) : std::string("/tmp");
    return d + "/";
  }();
  return dir;
}

std::string tempPath(const std::string& name) { return tempDir() + name; }

std::string sourceDir() {
#ifdef LMV_SOURCE_DIR
  return std::string(LMV_SOURCE_DIR) + "/";
#else
  return "./";
#endif
}

std::string dataDir() {
#ifdef LMV_DATA_DIR
  return std::string(LMV_DATA_DIR) + "/";
#else
  return "./";
#endif
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  return static_cast<bool>(out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())));
}

}  // namespace testenv

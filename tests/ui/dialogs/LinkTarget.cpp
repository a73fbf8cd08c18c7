// Stands in for a web browser: `LinkTarget FILE ADDRESS` adds the address to the file as a line.
#include <filesystem>
#include <fstream>

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) return 2;
  std::ofstream(std::filesystem::path(argv[1]), std::ios::app)
      << std::filesystem::path(argv[2]).string() << '\n';
  return 0;
}

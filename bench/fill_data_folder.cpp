// Fills the folder named on the command line for bench/startup.py.
#include <cstdio>

#include "full_folder.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: fill_data_folder FOLDER\n", stderr);
    return 2;
  }
  qm::bench::FillFolder(argv[1]);
  return 0;
}

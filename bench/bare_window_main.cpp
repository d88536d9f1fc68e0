// The smallest SDL program that shows a frame: the yardstick for starting up and for memory.
//   plumfall-bench-bare first-frame   prints a line once the first frame is shown
//   plumfall-bench-bare peak-memory   prints the peak resident bytes after the first frame

#include <cstdio>
#include <cstring>

#include "bare_sdl.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  plumfall::bench::BareWindow window;
  window.PresentEmpty();
  if (std::strcmp(argv[1], "first-frame") == 0) {
    std::puts("shown");
  } else if (std::strcmp(argv[1], "peak-memory") == 0) {
    std::printf("%zu\n", plumfall::bench::PeakResidentBytes());
  } else {
    return 2;
  }
  std::fflush(stdout);
  return 0;
}

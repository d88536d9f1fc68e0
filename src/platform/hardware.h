#pragma once
// What the device reports about itself.

namespace plumfall {

struct HardwareInfo {
  // Starts with this machine's memory and no density.
  HardwareInfo();

  int systemMemoryMb = 0;
  // 0 when unknown.
  float screenDpi = 0;
};

// The hardware of this run. A phone's shell, or a test, writes it.
[[nodiscard]] HardwareInfo& Hardware();

}  // namespace plumfall

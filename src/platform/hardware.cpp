/*
 * Works out the physical memory when a HardwareInfo is constructed, and hands out one shared,
 * writable instance.
 */
#include "platform/hardware.h"

#include <unistd.h>

#include <cstdint>

#include "base/app_static.h"

namespace plumfall {
namespace {

constexpr int64_t kBytesPerMb = 1 << 20;

AppStatic<HardwareInfo> hardware;

}  // namespace

// Multiplied in 64 bits: 2097152 pages of 4096 bytes give 8192.
HardwareInfo::HardwareInfo()
    : systemMemoryMb(static_cast<int>(int64_t{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGESIZE) / kBytesPerMb)) {}

HardwareInfo& Hardware() { return *hardware; }

}  // namespace plumfall

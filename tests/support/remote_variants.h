#pragma once
// The two sets of remote values that the long runs of play are made under: the packaged ones, and every remote
// feature on (the gates, every ad format, the promotions, the event log).

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace plumfall {

struct Remote {
  const char* name;
  // A settings file that replaces the packaged remote values, or nothing.
  const char* settings;
};

inline void PrintTo(const Remote& remote, std::ostream* out) { *out << remote.name; }

inline constexpr Remote kRemotes[] = {
    {"Packaged", ""},
    {"EveryFeatureOn", R"({"remoteConfig": "RemoteConfig/everything"})"},
};

// For INSTANTIATE_TEST_SUITE_P, which names each run after its remote values.
inline std::string RemoteName(const testing::TestParamInfo<Remote>& info) { return info.param.name; }

}  // namespace plumfall

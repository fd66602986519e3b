#pragma once
// A work folder for quorvel-cli runs, with an output folder "out" inside it.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "cli_process.hpp"
#include "support/fakes.hpp"

namespace quorvel::testing {

class CliTest : public ::testing::Test {
  protected:
    CliTest() { std::filesystem::create_directory(Out()); }

    CliRun Cli(const std::vector<std::string>& arguments,
               const std::map<std::string, std::string>& environment = {}) {
        return RunCli(arguments, work.path(), environment);
    }
    std::filesystem::path Out() const { return work.path() / "out"; }
    std::filesystem::path Work(const std::string& name) const { return work.path() / name; }
    std::vector<std::uint8_t> OutBytes(const std::string& name) const {
        return ReadBytes(Out() / name);
    }
    // Everything in the output folder, hidden files included.
    std::vector<std::string> OutNames() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Out())) {
            const std::u8string name = entry.path().filename().u8string();
            names.emplace_back(name.begin(), name.end());  // UTF-8 on every system
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    // Writes a profile into the work folder and returns its name.
    std::string Profile(const std::string& text, const std::string& name = "profile.toml") {
        WriteText(Work(name), text);
        return name;
    }

    TempFolder work;
};

using Names = std::vector<std::string>;

}  // namespace quorvel::testing

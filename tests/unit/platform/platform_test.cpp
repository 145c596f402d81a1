#include "platform/platform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The test program itself, by whole path, however it was started.
TEST(OwnProgramPath, NamesThisProgramsFile) {
  std::filesystem::path self = platform::OwnProgramPath();
  EXPECT_TRUE(self.is_absolute()) << self;
  EXPECT_TRUE(std::filesystem::is_regular_file(self)) << self;
  EXPECT_NE(self.filename().string().find("frame_tests"), std::string::npos) << self;
}

#ifndef _WIN32
// Sets the locale variables for one test and puts them back after it.
class CLocaleVariables {
 public:
  CLocaleVariables() {
    for (const char* name : kNames) {
      const char* value = std::getenv(name);
      m_saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  ~CLocaleVariables() {
    for (const auto& [name, value] : m_saved) Set(name.c_str(), value ? value->c_str() : nullptr);
  }
  CLocaleVariables(const CLocaleVariables&) = delete;
  CLocaleVariables& operator=(const CLocaleVariables&) = delete;

  static void Set(const char* name, const char* value) {
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }

  static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

// The first of LC_ALL, LC_MESSAGES and LANG that is set and not empty
// decides; Japanese by its language part, English for every other.
TEST(UserLanguage, TheFirstLocaleVariableSetDecides) {
  using platform::Language;
  struct CCase {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    Language expected;
  } cases[] = {
      {nullptr, nullptr, "ja_JP.UTF-8", Language::kJapanese},
      {nullptr, nullptr, "ja", Language::kJapanese},
      {nullptr, nullptr, "ja_JP.eucJP@mod", Language::kJapanese},
      {nullptr, nullptr, "en_US.UTF-8", Language::kEnglish},
      {nullptr, nullptr, "C", Language::kEnglish},
      {nullptr, nullptr, nullptr, Language::kEnglish},
      {nullptr, nullptr, "jam", Language::kEnglish},  // no language "ja"
      {nullptr, "ja_JP.UTF-8", "en_US.UTF-8", Language::kJapanese},
      {"C", "ja_JP.UTF-8", "ja_JP.UTF-8", Language::kEnglish},
      {"ja_JP.UTF-8", "C", "C", Language::kJapanese},
      {"", "", "ja_JP.UTF-8", Language::kJapanese},  // set but empty counts as not set
  };
  CLocaleVariables restore;
  for (const CCase& c : cases) {
    CLocaleVariables::Set("LC_ALL", c.lcAll);
    CLocaleVariables::Set("LC_MESSAGES", c.lcMessages);
    CLocaleVariables::Set("LANG", c.lang);
    EXPECT_EQ(platform::UserLanguage(), c.expected)
        << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-") << " " << (c.lang ? c.lang : "-");
  }
}

TEST(RunProgram, ArgumentsStatusAndStandardError) {
  // Each argument arrives as it is: no shell sees the command line.
  platform::CProgramRun run =
      platform::RunProgram("/bin/sh", {"-c", "printf '%s|' \"$@\" >&2; exit 3", "sh", "a b", "$HOME;*", ""}, "");
  EXPECT_TRUE(run.started);
  EXPECT_EQ(run.exitStatus, 3);
  EXPECT_EQ(run.errorText, "a b|$HOME;*||");
}

TEST(RunProgram, RunsInTheGivenFolder) {
  platform::CProgramRun run = platform::RunProgram("/bin/sh", {"-c", "pwd >&2"}, "/");
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.errorText, "/\n");
}

TEST(RunProgram, AProgramThatCannotStart) {
  EXPECT_FALSE(platform::RunProgram("/no/such/program", {}, "").started);
  EXPECT_FALSE(platform::RunProgram("/bin/sh", {"-c", "true"}, "/no/such/folder").started);
}
#endif

}  // namespace

#pragma once
// A world for driving the game without a screen: a scripted Ui that records every message
// box and answers from a script, a fixed clock, a seeded random and a temporary folder.
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/game/game_state.h"

namespace qm::test {

struct Shown {
  std::string text;
  std::string title;
  Icon icon;
  Buttons buttons;
};

// The answer to a message box: OK boxes are acknowledged, the others take the next
// scripted answer (No, or Cancel for an OK/Cancel box, when the script has run out).
inline Answer NextAnswer(std::deque<Answer>& script, Buttons buttons) {
  if (buttons == Buttons::Ok) return Answer::Ok;
  if (script.empty()) return buttons == Buttons::OkCancel ? Answer::Cancel : Answer::No;
  const Answer a = script.front();
  script.pop_front();
  return a;
}

class ScriptedUi : public Ui {
 public:
  std::vector<Shown> messages;
  std::deque<Answer> answers;  // answers to Yes/No and OK/Cancel boxes, in order
  int beeps = 0;
  int screenTwips = 1024 * 15;
  bool quit = false;

  // Called with each message box while it is open (a test lets time pass there).
  std::function<void(const Shown&)> whileOpen;

  Answer Message(const std::string& text, const std::string& title, Icon icon,
                 Buttons buttons) override {
    messages.push_back({text, title, icon, buttons});
    if (whileOpen) whileOpen(messages.back());
    return NextAnswer(answers, buttons);
  }
  std::deque<std::string> inputs;  // answers to input boxes, in order ("" when run out)
  std::vector<std::string> prompts;
  std::vector<std::string> shownTexts;  // the text each input box opened with
  std::string Input(const std::string& prompt, const std::string&, const std::string& text) override {
    prompts.push_back(prompt);
    shownTexts.push_back(text);
    if (inputs.empty()) return "";
    std::string a = inputs.front();
    inputs.pop_front();
    return a;
  }
  void Beep() override { ++beeps; }
  void ShowWindow(WindowId, bool) override {}
  void EnableWindow(WindowId, bool) override {}
  std::vector<WindowId> printed;  // the windows sent to the printer, in order
  void PrintWindow(WindowId w) override { printed.push_back(w); }
  void StateChanged() override {}
  int ScreenWidthTwips() const override { return screenTwips; }
  void Quit() override { quit = true; }

  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const auto& m : messages) out.push_back(m.text);
    return out;
  }
};

// Time stands still until a test moves it on.
class FixedClock : public Clock {
 public:
  double now = 12 * 3600;
  double monotonic = 1000;
  double Now() const override { return now; }
  double Monotonic() const override { return monotonic; }
  void Advance(double seconds) {
    now += seconds;
    monotonic += seconds;
  }
};

// Deterministic numbers: a seeded generator, or a fixed script of draws when one is given.
class SeededRandom : public Random {
 public:
  explicit SeededRandom(unsigned seed = 7) : engine_(seed) {}
  std::deque<double> script;
  double Next() override {
    if (!script.empty()) {
      const double r = script.front();
      script.pop_front();
      return r;
    }
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
  }
  void Reseed() override {}

 private:
  std::mt19937 engine_;
};

class TempFolder {
 public:
  TempFolder() {
    static int counter = 0;
    path_ = std::filesystem::temp_directory_path() /
            ("quillmere-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline std::string ReadBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

inline void WriteBytes(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

inline std::filesystem::path Fixture(const std::string& name) {
  return std::filesystem::path(QM_FIXTURES) / name;
}

inline void CopyFixture(const std::string& name, const std::filesystem::path& folder) {
  std::filesystem::copy_file(Fixture(name), folder / name,
                             std::filesystem::copy_options::overwrite_existing);
  std::filesystem::permissions(folder / name, std::filesystem::perms::owner_read |
                                                  std::filesystem::perms::owner_write);
}

// Writes fail once a file would grow past `bytes`, as they do on a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    oldHandler_ = ::signal(SIGXFSZ, SIG_IGN);
    rlimit lim = old_;
    lim.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &lim);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    ::signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit old_{};
  sighandler_t oldHandler_;
};

// What a folder holds, without following links: each name with its kind, and a regular
// file's bytes, a link's target.
inline std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder) {
  std::map<std::string, std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(folder)) {
    const auto st = e.symlink_status();
    std::string what = std::to_string(static_cast<int>(st.type())) + ":";
    if (st.type() == std::filesystem::file_type::regular) what += ReadBytes(e.path());
    if (st.type() == std::filesystem::file_type::symlink) {
      what += std::filesystem::read_symlink(e.path()).string();
    }
    out[e.path().filename().string()] = what;
  }
  return out;
}

// Everything a test needs to run the game on a temporary folder.
struct World {
  ScriptedUi ui;
  FixedClock clock;
  SeededRandom random;
  TempFolder folder;
  Game game{ui, clock, random, Folders{folder.path(), folder.path() / "A"}};
};

}  // namespace qm::test

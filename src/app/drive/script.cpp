/*
 * Turns one line of text into one action on the driver, the monkey or the preferences. Execute
 * splits off the first word, finds the table row whose usage begins with it, and calls that row's
 * function with an Arguments that holds the rest of the line. The function takes its words from
 * the left and leaves anything to print in output_, which Execute moves out as its answer.
 * Malformed arguments, unknown commands and absent preferences all leave as a DriveError.
 */
#include "app/drive/script.h"

#include "app/drive/interface_probe.h"
#include "base/format.h"
#include "base/text.h"
#include "platform/preferences.h"

namespace plumfall {
namespace {

// About thirty years: far enough for any clock test, and safe in every later calculation.
constexpr double kLargestNumber = 1e9;

// Both halves are views into the given text and live no longer than it does. Without a blank the
// search gives npos, which the minimum brings down to the size, so "tree" splits into "tree" and
// an empty rest.
std::pair<std::string_view, std::string_view> SplitFirstWord(std::string_view text) {
  const size_t end = std::min(text.find_first_of(" \t"), text.size());
  return {text.substr(0, end), Trim(text.substr(end))};
}

std::string PreferenceText(std::string_view key) {
  const PreferenceValue* value = Prefs().Find(key);
  if (!value) throw DriveError(Format("there is no preference \"{}\"", key));
  return std::visit([](const auto& held) { return Format("{}\n", held); }, *value);
}

// Quotes make a text. Otherwise a key keeps its type, and a new one takes the narrowest that fits.
void SetPreference(std::string_view key, std::string_view text) {
  // A lone quote mark both starts and ends with one, so the size check is what keeps it from
  // counting as an empty quoted text.
  if (text.size() >= 2 && text.starts_with('"') && text.ends_with('"')) {
    return Prefs().SetString(key, text.substr(1, text.size() - 2));
  }
  const PreferenceValue* old = Prefs().Find(key);
  if (old && std::holds_alternative<std::string>(*old)) return Prefs().SetString(key, text);
  const bool wasFloat = old && std::holds_alternative<float>(*old);
  // Under a new key 7 becomes an int, but over an old float it skips this line and is stored as a
  // float below.
  if (const auto whole = ParseInt(text); whole && !wasFloat) return Prefs().SetInt(key, *whole);
  // A number too long for an int is a time stamp, and the game keeps those as text.
  if (const auto real = ParseFloat(text); real && (wasFloat || !ParseLong(text))) return Prefs().SetFloat(key, *real);
  // Whatever does not read as a number ends here as text, even when the key held a number before.
  Prefs().SetString(key, text);
}

}  // namespace

// The rest of a command's line, taken from the left. Whatever does not fit throws the command's usage.
class Script::Arguments {
 public:
  Arguments(std::string_view text, std::string_view usage) : rest_(text), usage_(usage) {}

  [[nodiscard]] bool IsEmpty() const { return rest_.empty(); }
  // Looks at the next word without taking it, so that tap can choose between a position and a
  // name.
  [[nodiscard]] bool StartsWithNumber() const { return ParseDouble(SplitFirstWord(rest_).first).has_value(); }

  std::string_view Word() {
    Expect(!IsEmpty());
    const auto [word, rest] = SplitFirstWord(rest_);
    rest_ = rest;
    return word;
  }

  // Takes all that is left with its inner blanks, so the names and texts read this way may hold
  // spaces.
  std::string_view Rest() {
    Expect(!IsEmpty());
    return std::exchange(rest_, {});
  }

  double Number() {
    const std::optional<double> number = ParseDouble(Word());
    // The limit is on the size and not the sign: -3 passes here, as the clock command needs, and
    // LongSeconds refuses it. A NaN fails too, because its comparison is false.
    Expect(number && std::abs(*number) <= kLargestNumber);
    return *number;
  }

  // In full precision, for the clocks.
  double LongSeconds() {
    const double seconds = Number();
    Expect(seconds >= 0);
    return seconds;
  }

  float Seconds() { return static_cast<float>(LongSeconds()); }

  // Only an absent number gives the default; one that does not parse still throws the usage.
  float Patience() { return IsEmpty() ? Driver::kPatienceSeconds : Seconds(); }
  // A braced list is evaluated from left to right, so X is taken before Y. The arguments of a
  // plain function call have no such order.
  Vec2 Position() { return {static_cast<float>(Number()), static_cast<float>(Number())}; }

  void Expect(bool condition) const {
    if (!condition) throw DriveError(Format("usage: {}", usage_));
  }

 private:
  std::string_view rest_;
  std::string_view usage_;
};

// The first word of the usage is also the command's name, because Execute matches on it. The
// function is a plain pointer, so the table's lambdas capture nothing and get the script as an
// argument.
struct Script::Command {
  std::string_view usage;
  std::string_view meaning;
  void (*run)(Script& script, Arguments& arguments);
};

std::span<const Script::Command> Script::Commands() {
  static constexpr Command kCommands[] = {
      {"wait S", "run S seconds of frames", [](Script& s, Arguments& a) { s.driver_.Wait(a.Seconds()); }},
      {"await NAME [S]", "run until the object is visible; fail after S seconds (30)",
       [](Script& s, Arguments& a) {
         // Taken in a statement of its own, since the arguments of one call may be evaluated in
         // any order and each read uses up words. The name is a single word here because a
         // patience may follow it.
         const std::string_view name = a.Word();
         s.driver_.Await(name, a.Patience());
       }},
      {"tap NAME | tap X Y", "tap an object, which must be visible and uncovered, or a position",
       [](Script& s, Arguments& a) { a.StartsWithNumber() ? s.driver_.TapAt(a.Position()) : s.driver_.Tap(a.Rest()); }},
      {"press NAME [S]", "run until the object is uncovered and still, then tap it",
       [](Script& s, Arguments& a) {
         const std::string_view name = a.Word();
         s.driver_.TapWhenReady(name, a.Patience());
       }},
      {"drag X1 Y1 X2 Y2", "press, move and release",
       [](Script& s, Arguments& a) {
         // The start must be read before the end, for the same reason as the names above.
         const Vec2 from = a.Position();
         s.driver_.Drag(from, a.Position());
       }},
      {"type TEXT", "type into the focused field", [](Script& s, Arguments& a) { s.driver_.Type(a.Rest()); }},
      {"tree", "print the visible objects: name, [left top width height], text",
       [](Script& s, Arguments&) { s.output_ = DescribeInterface(); }},
      {"pref KEY [VALUE]", "print or set a plain preference; quote a value to store it as text",
       [](Script& s, Arguments& a) {
         const std::string_view key = a.Word();
         if (!a.IsEmpty()) return SetPreference(key, a.Rest());
         s.output_ = PreferenceText(key);
       }},
      {"clock +S", "move the wall clock, either way",
       [](Script& s, Arguments& a) { s.driver_.WallClock().ShiftWallClock(a.Number()); }},
      {"minimize S", "minimise the window while S seconds pass with no frame, then restore it",
       [](Script& s, Arguments& a) { s.driver_.MinimizeFor(a.LongSeconds()); }},
      {"sleep S", "let the machine sleep while S seconds pass with no frame and no notice, then run a frame",
       [](Script& s, Arguments& a) { s.driver_.SleepFor(a.LongSeconds()); }},
      {"restart", "quit and start again on the same data folder", [](Script& s, Arguments&) { s.driver_.Restart(); }},
      {"monkey S", "S seconds of seeded random play", [](Script& s, Arguments& a) { s.monkey_.Play(a.Seconds()); }},
      {"shot FILE", "write the frame as a PNG", [](Script& s, Arguments& a) { s.driver_.Shot(std::string(a.Rest())); }},
  };
  return kCommands;
}

std::string Script::Execute(std::string_view line) {
  const auto [name, rest] = SplitFirstWord(Trim(line));
  if (name.empty() || name.starts_with('#')) return {};

  for (const Command& command : Commands()) {
    if (SplitFirstWord(command.usage).first != name) continue;
    Arguments arguments(rest, command.usage);
    command.run(*this, arguments);
    // Only after the run is it known how many words the command took. "wait 1 2" therefore waits
    // one second and then throws its usage.
    arguments.Expect(arguments.IsEmpty());
    return std::exchange(output_, {});
  }
  throw DriveError(Format("unknown command \"{}\" (see --help)", name));
}

std::string Script::Help() {
  std::string help = "Commands, one to a line on standard input:\n";
  // The longest usage, "tap NAME | tap X Y", has 18 characters; one of more than 22 would push its
  // meaning out of the column.
  for (const Command& command : Commands()) help += Format("  {:<22}{}\n", command.usage, command.meaning);
  return help +
         "Positions are canvas units (1080 across) from the top left. A NAME may be a path such as\n"
         "UIContinue/btnClose, and may end in #N for the Nth visible match.";
}

}  // namespace plumfall

/*
 * Turns command-line words into simulation runs and a folder of reports. runTool parses the
 * arguments, simulates the chosen styles one after another, builds the table once for both the
 * file and the console, and passes the results to writeOutputs. Bad arguments travel as a thrown
 * BadArgument, caught around parse alone, while output failures come back as false with the reason
 * in `why`. StagedFiles keeps the results under temporary names until commit renames them, so an
 * early return leaves the clean-up to its destructor.
 */
#include "cli.h"

#include "population.h"
#include "report.h"

#include <charconv>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <unistd.h>

namespace balance {
namespace {

namespace fs = std::filesystem;

constexpr int kWriteFailed = 1;
constexpr int kBadArguments = 2;
constexpr const char* kUsage =
    "usage: fryer-balance [--styles NAME,...] [--players N] [--days N] [--seed N]\n"
    "                     [--threads N] [--out FOLDER] [--list]\n";

struct Arguments {
  std::vector<PlayStyle> styles;
  RunOptions run;
  fs::path out = "balance-out";
  bool list = false;
};

struct BadArgument {
  std::string message;
};

// The whole text must be the number: "12x" stops from_chars at the x, short of `end`, and is
// refused, as are an empty text, a leading plus or space, and a value too large for long long. A
// minus sign passes here and is left to countOf's range.
std::optional<long long> wholeNumber(const std::string& text) {
  long long value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

// Both bounds are inclusive. The casts to int in parse lose nothing only because the `most` given
// there fits an int.
long long countOf(const std::string& option, const std::string& text, long long least,
                  long long most) {
  const std::optional<long long> value = wholeNumber(text);
  if (!value) throw BadArgument{option + " takes a whole number, not \"" + text + "\""};
  if (*value < least || *value > most) {
    throw BadArgument{option + " must lie between " + std::to_string(least) + " and " +
                      std::to_string(most) + ", not " + text};
  }
  return *value;
}

std::string knownStyles() {
  std::string names;
  for (const PlayStyle& style : playStyles()) names += (names.empty() ? "" : ", ") + style.name;
  // The soak style is added by hand, since playStyleNamed answers to it but playStyles() leaves it
  // out.
  return names + ", soak";
}

std::vector<PlayStyle> stylesOf(const std::string& list) {
  std::vector<PlayStyle> styles;
  std::size_t start = 0;
  // With `<=` a trailing comma still counts: "casual," has size 7 and start becomes 7, so an empty
  // name is looked up and refused. Plain "casual" moves start to 7, past its size of 6, and ends
  // the loop. A name given twice is kept twice.
  while (start <= list.size()) {
    const std::size_t comma = std::min(list.find(',', start), list.size());
    const std::string name = list.substr(start, comma - start);
    const std::optional<PlayStyle> style = playStyleNamed(name);
    if (!style) {
      throw BadArgument{"unknown play style \"" + name + "\" (known: " + knownStyles() + ")"};
    }
    styles.push_back(*style);
    start = comma + 1;
  }
  return styles;
}

Arguments parse(const std::vector<std::string>& args) {
  Arguments parsed;
  // The default is set before the loop, so --styles replaces the whole list, and the last of
  // several --styles wins.
  parsed.styles = playStyles();
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& option = args[i];
    if (option == "--list") {
      // Parsing goes on after --list, so a bad option behind it still ends in the usage message.
      parsed.list = true;
      continue;
    }
    if (i + 1 >= args.size()) throw BadArgument{"unknown option or missing value: " + option};
    const std::string& value = args[++i];
    if (option == "--styles") {
      parsed.styles = stylesOf(value);
    } else if (option == "--players") {
      parsed.run.players = int(countOf(option, value, 1, 10'000'000));
    } else if (option == "--days") {
      parsed.run.days = int(countOf(option, value, 1, 100'000));
    } else if (option == "--seed") {
      parsed.run.seed = uint64_t(countOf(option, value, 0, std::numeric_limits<long long>::max()));
    } else if (option == "--threads") {
      parsed.run.threads = int(countOf(option, value, 0, 4096));
    } else if (option == "--out") {
      parsed.out = value;
    } else {
      throw BadArgument{"unknown option: " + option};
    }
  }
  return parsed;
}

/// Files written under temporary names in one folder and renamed together at the end; the
/// temporary files of a run given up are removed.
class StagedFiles {
 public:
  explicit StagedFiles(fs::path folder) : folder_(std::move(folder)) {}
  ~StagedFiles() {
    // The error_code overload keeps a failed removal from throwing out of the destructor. After a
    // commit that failed midway, some temporary names no longer exist, which does no harm here.
    std::error_code ignored;
    for (const auto& [temporary, final] : staged_) fs::remove(temporary, ignored);
  }
  StagedFiles(const StagedFiles&) = delete;
  StagedFiles& operator=(const StagedFiles&) = delete;

  /// The temporary path `name` is to be written to.
  fs::path stage(const std::string& name) {
    // The temporary file shares the final one's folder, so the rename need not cross file systems.
    // The process id keeps two runs into one folder apart.
    const fs::path temporary = folder_ / ("." + name + ".partial-" + std::to_string(::getpid()));
    // Recorded before anything is written, so a half-written file is removed as well.
    staged_.emplace_back(temporary, folder_ / name);
    return temporary;
  }

  bool writeText(const std::string& name, const std::string& text, std::string& why) {
    const fs::path path = stage(name);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    // Closing flushes what is still buffered, so a disk that fills up at the end shows in the
    // stream state tested next.
    file.close();
    if (file) return true;
    why = "cannot write " + path.string();
    return false;
  }

  /// Renames every staged file to its name; when one cannot take its place, none is left
  /// there under its final name.
  bool commit(std::string& why) {
    // All targets are checked before the first rename, so a folder in the way of the last file
    // stops the commit while no target has been touched.
    for (const auto& [temporary, final] : staged_) {
      std::error_code error;
      if (fs::is_directory(final, error)) {
        why = "cannot replace the folder " + final.string();
        return false;
      }
    }
    for (std::size_t i = 0; i < staged_.size(); ++i) {
      std::error_code error;
      fs::rename(staged_[i].first, staged_[i].second, error);
      if (error) {
        // The message is put together first, because the removals below reuse `error`.
        why = "cannot rename " + staged_[i].first.string() + " to " + staged_[i].second.string() +
              ": " + error.message();
        for (std::size_t done = 0; done < i; ++done) fs::remove(staged_[done].second, error);
        return false;
      }
    }
    // Forgetting the pairs leaves the destructor nothing to remove.
    staged_.clear();
    return true;
  }

 private:
  fs::path folder_;
  std::vector<std::pair<fs::path, fs::path>> staged_;
};

bool writeOutputs(const std::vector<Population>& populations, const fs::path& folder,
                  const std::string& table, std::string& why) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error || !fs::is_directory(folder)) {
    why =
        "cannot make the output folder " + folder.string() + (error ? ": " + error.message() : "");
    return false;
  }
  StagedFiles files(folder);
  if (!files.writeText("balance.csv", csvOf(populations), why)) return false;
  if (!files.writeText("table.md", table, why)) return false;
  for (const Plot& plot : plots()) {
    const fs::path path = files.stage(plot.fileName);
    const bool drawn = drawPlot(populations, plot, path, why);
    if (!drawn) {
      why = "cannot write " + path.string() + ": " + why;
      // Both ways out of the plotting loop release the fonts; the returns above it come before the
      // first plot.
      releasePlotFonts();
      return false;
    }
  }
  releasePlotFonts();
  return files.commit(why);
}

}  // namespace

int runTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Arguments parsed;
  try {
    parsed = parse(args);
  } catch (const BadArgument& bad) {
    err << "fryer-balance: " << bad.message << "\n" << kUsage;
    return kBadArguments;
  }
  if (parsed.list) {
    for (const PlayStyle& style : playStyles())
      out << style.name << ": " << style.description << "\n";
    return 0;
  }
  // The clock covers the simulations only, not the table or the plots.
  const auto began = std::chrono::steady_clock::now();
  std::vector<Population> populations;
  for (const PlayStyle& style : parsed.styles) populations.push_back(simulate(style, parsed.run));
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  const std::string table = tableOf(populations);
  std::string why;
  if (!writeOutputs(populations, parsed.out, table, why)) {
    err << "fryer-balance: " << why << "; nothing was written\n";
    return kWriteFailed;
  }
  out << table << "\n"
      << populations.size() << " styles x " << parsed.run.players << " players x "
      << parsed.run.days << " days in " << seconds << " s; written to " << parsed.out.string()
      << "\n";
  return 0;
}

}  // namespace balance

// What one harvest costs the store: three counters and the 420-byte slot array changed, then
// committed, with 200 keys stored. Beside it, the usual alternative of keeping preferences in
// one XML-like text file that is rewritten and fsync'd whole on every change. And what a commit
// costs the frame when another program holds the file.

#include "engine/kv_store.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kStoredKeys = 200;

std::filesystem::path scratchFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "bench-store-XXXXXX").string();
  return ::mkdtemp(pattern.data());
}

std::string keyName(int i) { return "UD_BENCH_KEY_" + std::to_string(i); }

void fillWithTypicalKeys(engine::KvStore& store) {
  for (int i = 0; i < kStoredKeys - 4; ++i) {
    if (i % 3 == 0) {
      store.setInt(keyName(i), i);
    } else if (i % 3 == 1) {
      store.setString(keyName(i), std::to_string(1700000000 + i));
    } else {
      store.setBytes(keyName(i), std::vector<uint8_t>(88, static_cast<uint8_t>(i)));
    }
  }
}

void harvest(engine::KvStore& store, int n) {
  store.setInt("UD_A_POINT", 1000 + n);
  store.setInt("UD_AMERICAN", n);
  store.setInt("UD_A_HISTORY", 5000 + n);
  store.setBytes("UD_FRYER_SLOT_INFO", std::vector<uint8_t>(420, static_cast<uint8_t>(n)));
}

void BM_StoreHarvestCommit(benchmark::State& state) {
  const auto folder = scratchFolder();
  engine::KvStore store;
  store.open((folder / "store.sqlite").string());
  fillWithTypicalKeys(store);
  harvest(store, 0);
  store.commit();
  int n = 1;
  for (auto _ : state) {
    harvest(store, n++);
    if (!store.commit()) state.SkipWithError("commit failed");
  }
  store.close();
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StoreHarvestCommit)->Unit(benchmark::kMicrosecond);

// How long a frame's commit keeps the main thread while another program holds the file's
// write lock: the commit gives up and the harvest waits in memory for a later frame.
void BM_StoreCommitOnAHeldFile(benchmark::State& state) {
  const auto folder = scratchFolder();
  const std::string path = (folder / "store.sqlite").string();
  engine::KvStore store;
  store.open(path);
  fillWithTypicalKeys(store);
  store.commit();
  sqlite3* holder = nullptr;
  sqlite3_open(path.c_str(), &holder);
  sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  int n = 1;
  for (auto _ : state) {
    harvest(store, n++);
    if (store.commit()) state.SkipWithError("the held file was written");
  }
  sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
  store.close();
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StoreCommitOnAHeldFile)->Unit(benchmark::kMillisecond);

// --- Baseline: the whole map as one text file, written beside the old one, fsync'd, renamed.

struct TextEntry {
  std::string key;
  std::string type;
  std::string value;
};

std::string hex(const std::vector<uint8_t>& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (uint8_t b : bytes) {
    text.push_back(digits[b >> 4]);
    text.push_back(digits[b & 15]);
  }
  return text;
}

std::vector<TextEntry> typicalEntries() {
  std::vector<TextEntry> entries;
  for (int i = 0; i < kStoredKeys - 4; ++i) {
    if (i % 3 == 0) {
      entries.push_back({keyName(i), "integer", std::to_string(i)});
    } else if (i % 3 == 1) {
      entries.push_back({keyName(i), "string", std::to_string(1700000000 + i)});
    } else {
      entries.push_back({keyName(i), "data", hex(std::vector<uint8_t>(88, uint8_t(i)))});
    }
  }
  for (const char* key : {"UD_A_POINT", "UD_AMERICAN", "UD_A_HISTORY", "UD_FRYER_SLOT_INFO"}) {
    entries.push_back({key, "integer", "0"});
  }
  return entries;
}

bool rewriteWholeFile(const std::filesystem::path& path, const std::vector<TextEntry>& entries) {
  std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map>\n";
  for (const auto& e : entries) {
    text += "  <" + e.type + " name=\"" + e.key + "\">" + e.value + "</" + e.type + ">\n";
  }
  text += "</map>\n";
  const std::string temporary = path.string() + ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
                  ::fsync(fd) == 0;
  ::close(fd);
  return ok && std::rename(temporary.c_str(), path.c_str()) == 0;
}

// Such stores save on every set: a harvest is four rewrites (argument 4). Argument 1 is the
// same file written once per harvest, as if its changes were gathered first.
void BM_WholeFileRewrite(benchmark::State& state) {
  const auto rewrites = state.range(0);
  const auto folder = scratchFolder();
  const auto path = folder / "prefs.xml";
  auto entries = typicalEntries();
  const std::size_t first = entries.size() - 4;
  int n = 1;
  for (auto _ : state) {
    entries[first].value = std::to_string(1000 + n);
    entries[first + 1].value = std::to_string(n);
    entries[first + 2].value = std::to_string(5000 + n);
    entries[first + 3] = {"UD_FRYER_SLOT_INFO", "data",
                          hex(std::vector<uint8_t>(420, static_cast<uint8_t>(n)))};
    ++n;
    for (int64_t change = 0; change < rewrites; ++change) {
      if (!rewriteWholeFile(path, entries)) state.SkipWithError("write failed");
    }
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_WholeFileRewrite)->Arg(4)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

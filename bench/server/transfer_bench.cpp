// The transfer service's cost at the deployment's Argon2id cost: one password hash, and one
// whole transfer (make, see, hold, confirm: three hashes) on SQLite, on one core.
#include "server/transfer/password_hasher.h"
#include "server/transfer/sql_database.h"
#include "server/transfer/transfer_service.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <unistd.h>

namespace {

using nlohmann::json;

void BM_PasswordHashAtDeploymentCost(benchmark::State& state) {
  PasswordHasher hasher(PasswordHasher::Cost{}, 1);
  // Hashed once, outside the timing. Each round then verifies, which has to compute the password's
  // hash afresh to compare it, so one round costs one hash.
  const auto encoded = hasher.hash("fry-2027");
  for (auto _ : state) benchmark::DoNotOptimize(hasher.verify(*encoded, "fry-2027"));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PasswordHashAtDeploymentCost)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WholeTransferOnSqlite(benchmark::State& state) {
  // The process id in the name keeps two runs at the same time from sharing a database file.
  const auto folder =
      std::filesystem::temp_directory_path() / ("bench-transfer-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::string error;
  auto database = openSqliteDatabase((folder / "transfers.sqlite").string(), error);
  TransferService::Settings settings;
  // Every round comes from the same address, so both limits per address are raised to 1 << 30,
  // about a thousand million, to keep them from ending the run.
  settings.triesPerAddress = 1 << 30;
  settings.issuesPerAddress = 1 << 30;
  // The service reads this variable through the lambda. It never changes, so no time passes for
  // the service however long the benchmark runs.
  int64_t now = 1800000000;
  TransferService service(*database, settings, [&now] { return now; });
  const json snapshot{{"version", 1},
                      {"values", {{"UD_A_POINT", {{"type", "integer"}, {"value", 4321}}}}}};
  const std::string issue = json{{"password", "fry-2027"}, {"snapshot", snapshot}}.dump();
  const std::string reservation(64, 'a');
  for (auto _ : state) {
    const auto made = service.handle("/transfer/issue", issue, "10.0.0.1");
    // The code is known only from the answer to the first request, and the three requests after it
    // must carry it. The reservation sent to reserve is sent again to confirm.
    const std::string code = json::parse(made.body)["code"];
    const json take{{"code", code}, {"password", "fry-2027"}, {"reservation", reservation}};
    service.handle("/transfer/peek", take.dump(), "10.0.0.1");
    service.handle("/transfer/reserve", take.dump(), "10.0.0.1");
    const auto done = service.handle(
        "/transfer/confirm", json{{"code", code}, {"reservation", reservation}}.dump(), "10.0.0.1");
    if (done.status != 200) state.SkipWithError("a transfer did not complete");
  }
  state.SetItemsProcessed(state.iterations());
  database.reset();
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_WholeTransferOnSqlite)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

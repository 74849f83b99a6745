// Reading a web page's text: a terms page of the size the game shows, and a small page of
// markup that a tree builder would need gigabytes for, read as plain text instead.
#include "html_text.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::string termsPage() {
  std::string html = "<html><head><title>利用規約</title></head><body><h1>利用規約</h1>";
  for (int article = 1; article <= 40; ++article) {
    html += "<h2>第" + std::to_string(article) + "条</h2>";
    for (int p = 0; p < 3; ++p) {
      html +=
          "<p>本規約は、利用者が本アプリを利用する際の条件を定めるものです。"
          "<a href=\"/apps/faq.html\">よくある質問</a>もご覧ください。</p>";
    }
    html += "<ul><li>一つ目の項目</li><li>二つ目の項目</li></ul>";
  }
  return html + "</body></html>";
}

void BM_ReadTermsPage(benchmark::State& state) {
  const std::string html = termsPage();
  for (auto _ : state) benchmark::DoNotOptimize(engine::readHtmlText(html));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(html.size()));
  state.counters["page_kib"] = static_cast<double>(html.size()) / 1024;
}
BENCHMARK(BM_ReadTermsPage)->Unit(benchmark::kMillisecond);

// 3000 bold elements never closed, one per paragraph: about 40 KiB that a tree builder
// expands to some 4.5 million elements.
void BM_ReadCostlyMarkup(benchmark::State& state) {
  std::string html;
  for (int i = 0; i < 3000; ++i) html += "<b id=" + std::to_string(i) + "><p>x";
  for (auto _ : state) benchmark::DoNotOptimize(engine::readHtmlText(html));
  state.counters["page_kib"] = static_cast<double>(html.size()) / 1024;
}
BENCHMARK(BM_ReadCostlyMarkup)->Unit(benchmark::kMillisecond);

}  // namespace

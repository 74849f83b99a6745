/*
 * Picks the Japanese player texts for a store problem from one table: a reason for what went wrong
 * and advice on what to do next.
 */
#include "state/store_problem_texts.h"

#include <array>

namespace StoreProblemText {
namespace {

using Kind = engine::StoreProblem::Kind;

struct Words {
  Kind kind;
  const char* reason;
  const char* advice;
};

// Names the button by its label, so the two have to agree.
constexpr const char* kStartAnew =
    "「新しく始める」を押すと、このファイルは\n日付つきの名前で残したまま、\n最初から始めます。";
constexpr const char* kRetry = "原因を取りのぞいてから、\n「もう一度」を押してください。";

// clang-format off
constexpr std::array kWords{
  Words{Kind::Damaged,     "セーブデータのファイルが\n壊れています。", kStartAnew},
  Words{Kind::ForeignData, "セーブデータの場所に、このゲームの\nものではないファイルがあります。",
        kStartAnew},
  Words{Kind::NotAFile,    "セーブデータの場所に、フォルダなど\nファイルでないものがあります。",
        kStartAnew},
  Words{Kind::ReadOnly,    "セーブデータのフォルダに\n書き込むことができません。", kRetry},
  Words{Kind::DiskFull,    "ディスクに空きがないため、\nセーブデータを書き込めません。", kRetry},
  Words{Kind::Busy,        "ほかのプログラムが\nセーブデータを使っています。", kRetry},
  Words{Kind::InUse,       "同じセーブデータで、このゲームが\nもう一つ起動しています。",
        "もう一つのゲームを終了してから、\n「もう一度」を押してください。"},
  Words{Kind::Failed,      "セーブデータを\n開くことができません。", kRetry},
};
// clang-format on

const Words& wordsFor(Kind kind) {
  for (const Words& words : kWords) {
    if (words.kind == kind) return words;
  }
  // A kind without a row gets the texts of the last one, so the Failed row has to stay at the end.
  return kWords.back();
}

}  // namespace

// Points to a string literal, so the caller must not free it and may keep it.
const char* reason(Kind kind) { return wordsFor(kind).reason; }

const char* advice(Kind kind) { return wordsFor(kind).advice; }

}  // namespace StoreProblemText

// Expectations on the state of the engine's widgets: the picture a node shows, where a slider
// stands, which page a page view shows.
#include "command_sets.h"
#include "command_support.h"
#include "engine/page_view.h"
#include "engine/slider.h"
#include "session.h"

#include <cmath>
#include <string>

namespace harness {
namespace {

// The comparison with this margin is inclusive, for values that drift through float arithmetic.
// Asking for 0.5 holds at 0.5004, which is 0.0004 away, and fails at 0.502, which is 0.002 away.
constexpr double kSliderTolerance = 1e-3;

// Covers two failures, a node that is not found and a node of another type, and in both the caller
// must return `problem` when it gets null. A default Outcome is Held, so a null result with
// `problem` left unset would make the line pass. Subclasses of Widget are accepted, since the cast
// is dynamic.
template <class Widget>
Widget* widgetOrProblem(Session& session, const std::string& name, const char* kind,
                        Outcome& problem) {
  engine::Node* node = nodeOrProblem(session, name, problem);
  if (node == nullptr) return nullptr;
  auto* widget = dynamic_cast<Widget*>(node);
  if (widget == nullptr) {
    problem = Outcome::error("\"" + name + "\" is a " + node->className() + ", not a " + kind);
  }
  return widget;
}

Outcome expectPicture(Session& session, const Arguments& args) {
  Outcome problem;
  engine::Node* node = nodeOrProblem(session, args.text(0), problem);
  if (node == nullptr) return problem;
  const std::string shown = node->textureName();
  // The comparison uses the raw name. An empty one is replaced only in the report, where it would
  // otherwise show as nothing.
  return Outcome::check(shown == args.text(1), args.text(1), shown.empty() ? "no picture" : shown);
}

Outcome expectSlider(Session& session, const Arguments& args) {
  Outcome problem;
  auto* slider = widgetOrProblem<engine::Slider>(session, args.text(0), "Slider", problem);
  if (slider == nullptr) return problem;
  const double value = slider->value();
  return Outcome::check(std::fabs(value - args.number(1)) <= kSliderTolerance,
                        numberText(args.number(1)), numberText(value));
}

Outcome expectPage(Session& session, const Arguments& args) {
  Outcome problem;
  auto* pages = widgetOrProblem<engine::PageView>(session, args.text(0), "PageView", problem);
  if (pages == nullptr) return problem;
  // Scenarios count pages from 1 and the widget from 0, so index 2 of 5 pages reads "page 3 of 5".
  const std::string found = "page " + std::to_string(pages->currentPageIndex() + 1) + " of " +
                            std::to_string(pages->pageCount());
  const std::string expected = "page " + std::to_string(args.integer(1)) + " of " +
                               (args.has(2) ? std::to_string(args.integer(2)) : "any");
  const bool samePage = pages->currentPageIndex() + 1 == args.integer(1);
  // Without PAGES the count is not compared, and the expectation reads "page 3 of any".
  const bool sameCount = !args.has(2) || pages->pageCount() == args.integer(2);
  return Outcome::check(samePage && sameCount, expected, found);
}

}  // namespace

void addWidgetStateCommands(CommandTable& table) {
  table.add({"expect picture",
             {word("NAME"), word("FILE")},
             expectPicture,
             "the node NAME shows the picture FILE now"});
  table.add({"expect slider",
             {word("NAME"), number("VALUE")},
             expectSlider,
             "the slider NAME stands at VALUE (to 1e-3)"});
  // The handlers read arguments by their position in this list, so the optional one stays last, at
  // index 2.
  table.add({"expect page",
             {word("NAME"), count("N"), optional(count("PAGES"))},
             expectPage,
             "the page view NAME shows page N (from 1), of PAGES pages when given"});
}

}  // namespace harness

/*
 * Turns recorded populations into percentile bands and writes them as CSV, as a Markdown table or
 * as PNG plots. The CSV and the plots both get their numbers from bandOf, while the table takes
 * percentiles of the first days through dayCell. A plot is made in two passes: the bands of the
 * styles come first, because the scale of the shared canvas depends on their highest value, and
 * the drawing follows. The font caches are released separately, once plotting is over.
 */
#include "report.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <fontconfig/fontconfig.h>
#include <limits>
#include <sstream>

namespace balance {
namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 600;
constexpr double kLeft = 80;
constexpr double kRight = 30;
constexpr double kTop = 50;
constexpr double kBottom = 60;
constexpr double kBandAlpha = 0.22;

struct Colour {
  double r, g, b;
};
constexpr Colour kColours[] = {
    {0.12, 0.47, 0.71}, {0.84, 0.15, 0.16}, {0.17, 0.63, 0.17}, {0.58, 0.40, 0.74}};

/// Nearest-rank percentile of sorted values.
template <class T>
T percentile(const std::vector<T>& sorted, double q) {
  // The rank is rounded to the nearest index: of 1000 values, q = 0.1 gives 99.9 and so index 100,
  // q = 0.5 gives 499.5 and so index 500. The vector must not be empty, since size() - 1 is
  // unsigned and would wrap.
  return sorted[std::size_t(std::lround(q * double(sorted.size() - 1)))];
}

/// A round step for about `count` ticks over [0, top].
double tickStep(double top, int count) {
  // For top = 365 and count = 10, raw is 36.5 and magnitude 10; 10 and 20 are too small, so the
  // step is 50. Raising top to at least 1 keeps the logarithm finite.
  const double raw = std::max(top, 1.0) / count;
  const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  for (double factor : {1.0, 2.0, 5.0, 10.0}) {
    if (raw <= factor * magnitude) return factor * magnitude;
  }
  // Reached only if rounding in the logarithm leaves raw just above 10 * magnitude.
  return 10 * magnitude;
}

std::string numberText(double value) {
  std::ostringstream text;
  text << std::llround(value);
  return text.str();
}

// Ten players with days 3, 3, 4, 5, 6, 7, 8, 9 and two kNever over 365 days give "7 (3 - > 365)":
// ranks 5, 1 and 8 of the sorted days. The vector is a copy, so the caller's order is kept.
std::string dayCell(std::vector<int> days, int horizon) {
  for (int& day : days) {
    // kNever is -1 and would sort before day 1; the largest int puts these players last, as the
    // slowest.
    if (day == kNever) day = std::numeric_limits<int>::max();
  }
  std::sort(days.begin(), days.end());
  auto shown = [horizon](int day) {
    return day == std::numeric_limits<int>::max() ? "> " + std::to_string(horizon)
                                                  : std::to_string(day);
  };
  return shown(percentile(days, 0.5)) + " (" + shown(percentile(days, 0.1)) + " - " +
         shown(percentile(days, 0.9)) + ")";
}

class Canvas {
 public:
  // Limits below 1 are raised to 1 so that x() and y() do not divide by zero. cr_ is made from
  // surface_, so surface_ must stay declared before it.
  Canvas(double xMax, double yMax)
      : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight)),
        cr_(cairo_create(surface_)),
        xMax_(std::max(xMax, 1.0)),
        yMax_(std::max(yMax, 1.0)) {
    // A new ARGB32 surface is transparent; without this the plot would have no white ground.
    cairo_set_source_rgb(cr_, 1, 1, 1);
    cairo_paint(cr_);
    cairo_select_font_face(cr_, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  }
  ~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
  }
  // The destructor releases both cairo handles, so a copy would release them twice.
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  double x(double day) const { return kLeft + day / xMax_ * (kWidth - kLeft - kRight); }
  // Cairo's y grows downwards, hence the subtraction: value 0 lies at 540 and yMax_ at 50.
  double y(double value) const {
    return kHeight - kBottom - value / yMax_ * (kHeight - kTop - kBottom);
  }

  // alignX is the share of the text's width that lies left of atX: 0 starts there, 0.5 centres and
  // 1 ends there. atY is the baseline. The call leaves the source colour changed, so later drawing
  // has to set its own.
  void text(double atX, double atY, const std::string& words, double size, double alignX) {
    cairo_set_source_rgb(cr_, 0.1, 0.1, 0.1);
    cairo_set_font_size(cr_, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr_, words.c_str(), &extents);
    cairo_move_to(cr_, atX - extents.width * alignX, atY);
    cairo_show_text(cr_, words.c_str());
  }

  void axes(const std::string& title) {
    text(kWidth / 2.0, 30, title, 18, 0.5);
    text(kWidth / 2.0, kHeight - 18, "day", 13, 0.5);
    cairo_set_line_width(cr_, 1);
    const double xStep = tickStep(xMax_, 10);
    // The small slack keeps the last tick when the repeated additions end slightly above xMax_.
    for (double day = 0; day <= xMax_ + 1e-9; day += xStep) {
      line(x(day), y(0), x(day), y(0) + 5, 0.2);
      text(x(day), y(0) + 20, numberText(day), 11, 0.5);
    }
    const double yStep = tickStep(yMax_, 8);
    for (double value = 0; value <= yMax_ + 1e-9; value += yStep) {
      line(x(0), y(value), x(xMax_), y(value), 0.88);
      text(x(0) - 8, y(value) + 4, numberText(value), 11, 1.0);
    }
    line(x(0), y(0), x(xMax_), y(0), 0.2);
    line(x(0), y(0), x(0), y(yMax_), 0.2);
  }

  // The outline runs along p90 from the first day to the last and returns along p10, which
  // encloses the area between them. The median is stroked afterwards so that it lies on top of the
  // fill.
  void band(const std::vector<Band>& days, Colour colour) {
    cairo_new_path(cr_);
    for (std::size_t d = 0; d < days.size(); ++d)
      cairo_line_to(cr_, x(double(d + 1)), y(days[d].p90));
    // Counts down to 0 and stops there; testing before the decrement suits the unsigned index.
    for (std::size_t d = days.size(); d-- > 0;)
      cairo_line_to(cr_, x(double(d + 1)), y(days[d].p10));
    cairo_close_path(cr_);
    cairo_set_source_rgba(cr_, colour.r, colour.g, colour.b, kBandAlpha);
    cairo_fill(cr_);
    cairo_new_path(cr_);
    for (std::size_t d = 0; d < days.size(); ++d) {
      cairo_line_to(cr_, x(double(d + 1)), y(days[d].median));
    }
    cairo_set_source_rgb(cr_, colour.r, colour.g, colour.b);
    cairo_set_line_width(cr_, 2);
    cairo_stroke(cr_);
  }

  void legendEntry(int index, const std::string& name, Colour colour) {
    const double top = kTop + 10 + index * 20;
    cairo_set_source_rgb(cr_, colour.r, colour.g, colour.b);
    cairo_rectangle(cr_, kLeft + 15, top, 24, 10);
    cairo_fill(cr_);
    text(kLeft + 46, top + 10, name, 12, 0);
  }

  bool write(const std::filesystem::path& path, std::string& why) {
    cairo_surface_flush(surface_);
    const cairo_status_t status = cairo_surface_write_to_png(surface_, path.c_str());
    if (status == CAIRO_STATUS_SUCCESS) return true;
    // The caller's text is changed only on failure.
    why = cairo_status_to_string(status);
    return false;
  }

 private:
  void line(double x0, double y0, double x1, double y1, double grey) {
    cairo_set_source_rgb(cr_, grey, grey, grey);
    cairo_move_to(cr_, x0, y0);
    cairo_line_to(cr_, x1, y1);
    cairo_stroke(cr_);
  }

  cairo_surface_t* surface_;
  cairo_t* cr_;
  double xMax_;
  double yMax_;
};

}  // namespace

Band bandOf(const Population& population, Metric metric, int day) {
  // Needs at least one player, as percentile does. The sort works on this local copy, so the
  // recorded player order stays as it is.
  std::vector<int64_t> values(std::size_t(population.players));
  for (int p = 0; p < population.players; ++p) {
    values[std::size_t(p)] = population.value(metric, day, p);
  }
  std::sort(values.begin(), values.end());
  return {double(percentile(values, 0.1)), double(percentile(values, 0.5)),
          double(percentile(values, 0.9))};
}

std::string csvOf(const std::vector<Population>& populations) {
  std::ostringstream csv;
  csv << "style,day,metric,p10,median,p90\n";
  for (const Population& population : populations) {
    for (int day = 0; day < population.days; ++day) {
      for (int m = 0; m < kMetricCount; ++m) {
        const Band band = bandOf(population, Metric(m), day);
        // The day is written from 1, matching the days in the table.
        csv << population.style.name << ',' << day + 1 << ',' << metricName(Metric(m)) << ','
            << band.p10 << ',' << band.median << ',' << band.p90 << '\n';
      }
    }
  }
  return csv.str();
}

std::string tableOf(const std::vector<Population>& populations) {
  std::ostringstream table;
  table << "| days to (median, 10th - 90th percentile) |";
  for (const Population& population : populations) table << ' ' << population.style.name << " |";
  table << "\n|---|";
  for (std::size_t i = 0; i < populations.size(); ++i) table << "---|";
  table << '\n';
  for (int event = 0; event < kEventCount; ++event) {
    table << "| " << eventName(event) << " |";
    for (const Population& population : populations) {
      std::vector<int> days;
      for (const auto& first : population.firstDays) days.push_back(first[std::size_t(event)]);
      table << ' ' << dayCell(days, population.days) << " |";
    }
    table << '\n';
  }
  return table.str();
}

const std::vector<Plot>& plots() {
  static const std::vector<Plot> all = {
      {Metric::Level, "level.png", "LEVEL by day"},
      {Metric::Collection, "collection.png", "Characters collected (of 88) by day"},
      {Metric::Wallpapers, "wallpapers.png", "Wallpapers unlocked (of 20) by day"},
      {Metric::Earned, "apoint_earned.png", "A-POINT earned, all told, by day"},
      {Metric::Spent, "apoint_spent.png", "A-POINT spent on seeds, all told, by day"},
  };
  return all;
}

bool drawPlot(const std::vector<Population>& populations, const Plot& plot,
              const std::filesystem::path& path, std::string& why) {
  std::vector<std::vector<Band>> bands;
  // Starting at 1 leaves a usable scale when there are no days or the values are all 0.
  double xMax = 1;
  double yMax = 1;
  for (const Population& population : populations) {
    std::vector<Band> days;
    for (int day = 0; day < population.days; ++day) {
      days.push_back(bandOf(population, plot.metric, day));
      yMax = std::max(yMax, days.back().p90);
    }
    xMax = std::max(xMax, double(population.days));
    bands.push_back(std::move(days));
  }
  // The 5% of headroom keeps the highest p90 off the top edge.
  Canvas canvas(xMax, yMax * 1.05);
  canvas.axes(plot.title);
  constexpr std::size_t kColourCount = std::size(kColours);
  for (std::size_t i = 0; i < bands.size(); ++i) {
    // Colours repeat after four styles: the fifth gets the first colour again.
    canvas.band(bands[i], kColours[i % kColourCount]);
    canvas.legendEntry(int(i), populations[i].style.name + ": " + populations[i].style.description,
                       kColours[i % kColourCount]);
  }
  return canvas.write(path, why);
}

void releasePlotFonts() {
  // Call this after the last Canvas is gone, since cairo's static data may be reset only when no
  // cairo object is in use. Cairo goes first because its cached fonts can still hold fontconfig
  // data.
  cairo_debug_reset_static_data();
  FcFini();
}

}  // namespace balance

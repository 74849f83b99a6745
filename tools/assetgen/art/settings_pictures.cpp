/*
 * Draws the settings artwork with cairo and binds each drawing to a file name pattern. Small
 * painters build a switch, a slider bar and a slider thumb at the asked size, working from back to
 * front so that later shapes cover earlier ones. Headings and captions pass their text on to
 * shared lettering helpers. The rules' lambdas take the size, and where needed a matched word,
 * from the PictureAsk.
 */
#include "art/settings_pictures.h"

#include "art/canvas.h"
#include "art/lettering.h"
#include "art/shapes.h"

namespace art {

namespace {

// The track is drawn twice: a darker copy 3 px lower shows as a lip under the real one. At height
// 48, h is 40, the track is 37 high and the knob radius is 37 / 2 - 4 = 14.5.
void toggle(cairo_t* cr, double width, double height, bool on) {
  const double inset = 4;
  const double h = height - 2 * inset;
  const Colour track = on ? ink::kGreen : Colour::hex(0xb8b2aa);
  roundedRect(cr, inset, inset + 3, width - 2 * inset, h - 3, h / 2);
  fillPath(cr, track.darker(0.3));
  roundedRect(cr, inset, inset, width - 2 * inset, h - 3, h / 2);
  fillGradientOutlined(cr, inset, inset + h, track.lighter(0.2), track, 3);
  const double knob = (h - 3) / 2 - 4;
  const double knobX = on ? width - inset - knob - 6 : inset + knob + 6;
  circle(cr, knobX, inset + (h - 3) / 2 + 2, knob);
  fillPath(cr, Colour{0, 0, 0, 0.2});
  circle(cr, knobX, inset + (h - 3) / 2, knob);
  fillGradientOutlined(cr, inset, inset + h, ink::kWhite, Colour::hex(0xe8e2da), 3);
  TextStyle style;
  style.size = h * 0.46;
  style.fill = ink::kWhite;
  style.outline = track.darker(0.45);
  style.outlineWidth = 2.2;
  style.weight = 0.8;
  // The word is centred in the part of the track that the knob leaves free. At 100 x 48 that part
  // is 92 - 29 = 63 wide, so ON sits at 4 + 31.5 = 35.5 and OFF at 64.5.
  const double textX = on ? inset + (width - 2 * inset - 2 * knob) / 2
                          : width - inset - (width - 2 * inset - 2 * knob) / 2;
  drawText(cr, on ? "ON" : "OFF", textX, inset + (h - 3) / 2, style);
}

void sliderBar(cairo_t* cr, double width, double height, bool filled) {
  const double inset = 2;
  roundedRect(cr, inset, inset, width - 2 * inset, height - 2 * inset, (height - 2 * inset) / 2);
  if (filled) {
    fillGradientOutlined(cr, inset, height - inset, ink::kYellow, ink::kOrange, 2.5);
    gloss(cr, inset + 6, inset + 1, width - 2 * inset - 12, height * 0.35, 4, 0.5);
  } else {
    fillGradientOutlined(cr, inset, height - inset, Colour::hex(0xb8b0a6), Colour::hex(0xe8e2da),
                         2.5);
  }
}

void sliderThumb(cairo_t* cr, double width, double height) {
  const double r = width / 2 - 3;
  circle(cr, width / 2, height / 2 + 2, r);
  fillPath(cr, Colour{0, 0, 0, 0.25});
  circle(cr, width / 2, height / 2, r);
  fillGradientOutlined(cr, 0, height, Colour::hex(0xffe08a), ink::kBatterDark, 3);
  ellipse(cr, width / 2 - r * 0.35, height / 2 - r * 0.4, r * 0.3, r * 0.2);
  fillPath(cr, Colour{1, 1, 1, 0.7});
  const double cx = width / 2;
  const double cy = height / 2 + 2;
  ellipse(cr, cx, cy + 3, 5, 4);
  // The two middle dots, where dx * dx is 4, sit 2 px higher than the outer two, where it is 36.
  // They join the pad's path, so one fill paints them all.
  for (const double dx : {-6.0, -2.0, 2.0, 6.0}) {
    circle(cr, cx + dx, cy - 4 - (dx * dx < 9 ? 2 : 0), 2);
  }
  fillPath(cr, ink::kOutline.withAlpha(0.7));
}

// The lambda keeps the text pointer, not a copy of the characters, so the text must outlive the
// rule; string literals do.
PictureRule heading(const char* pattern, const char* text, Colour colour) {
  return rule(pattern, [text, colour](cairo_t* cr, const PictureAsk& ask) {
    drawHeadingPlate(cr, ask.width, ask.height, text, colour);
  });
}

PictureRule caption(const char* pattern, const char* text) {
  return rule(pattern, [text](cairo_t* cr, const PictureAsk& ask) {
    drawCaption(cr, ask.width, ask.height, text);
  });
}

}  // namespace

PictureRules settingsPictures() {
  return {
      heading(R"(set_up/setup\.png)", "設定", ink::kGreen),
      heading(R"(setup_tuchi\.png)", "通知設定", ink::kOrange),
      heading(R"(sound_vibration/setup_soundvib\.png)", "サウンド・バイブ", ink::kBlue),
      caption(R"(tuchi\.png)", "通知"),
      caption(R"(se\.png)", "サウンド"),
      caption(R"(sound_vibration/se\.png)", "音量"),
      caption(R"(sound_vibration/vibration\.png)", "バイブレーション"),
      rule(R"((sound_vibration/)?(on|off)\.png)",
           [](cairo_t* cr, const PictureAsk& ask) {
             // The optional folder takes group 1, so the state is in group 2 with or without it.
             toggle(cr, ask.width, ask.height, ask.word(2) == "on");
           }),
      rule(R"(sound_vibration/sprig_slider(Track|Progress)-hd\.png)",
           [](cairo_t* cr, const PictureAsk& ask) {
             sliderBar(cr, ask.width, ask.height, ask.word(1) == "Progress");
           }),
      rule(R"(sound_vibration/sprig_sliderThumb-hd\.png)",
           [](cairo_t* cr, const PictureAsk& ask) { sliderThumb(cr, ask.width, ask.height); }),
  };
}

}  // namespace art

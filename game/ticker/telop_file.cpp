#include "ticker/telop_file.h"

#include <tinyxml2.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace {

using CaptionField = std::string kCaption::*;

constexpr std::array<std::pair<const char*, CaptionField>, 4> kFieldsByElementName = {{
    {"string", &kCaption::string},
    {"color", &kCaption::color},
    {"speed", &kCaption::speed},
    {"url", &kCaption::url},
}};

void readField(const tinyxml2::XMLElement& element, kCaption& caption) {
  for (const auto& [name, field] : kFieldsByElementName) {
    if (std::strcmp(element.Name(), name) != 0) continue;
    const char* text = element.GetText();
    caption.*field = text != nullptr ? text : "";
    return;
  }
}

kCaption readCaption(const tinyxml2::XMLElement& item) {
  kCaption caption;
  for (const tinyxml2::XMLElement* child = item.FirstChildElement(); child != nullptr;
       child = child->NextSiblingElement()) {
    readField(*child, caption);
  }
  return caption;
}

}  // namespace

std::optional<std::vector<kCaption>> readTelopFile(std::string_view xml) {
  tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
  if (xml.empty() || document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
    return std::nullopt;
  }
  const tinyxml2::XMLElement* first = document.FirstChildElement();
  const tinyxml2::XMLElement* list = first != nullptr ? first->NextSiblingElement() : nullptr;
  if (list == nullptr) return std::nullopt;
  std::vector<kCaption> captions;
  for (const tinyxml2::XMLElement* item = list->FirstChildElement(); item != nullptr;
       item = item->NextSiblingElement()) {
    captions.push_back(readCaption(*item));
  }
  return captions;
}

std::vector<kCaption> parseTelopCaptions(std::string_view xml) {
  return readTelopFile(xml).value_or(std::vector<kCaption>{});
}

bool noCaptionHasText(const std::vector<kCaption>& captions) {
  return std::all_of(captions.begin(), captions.end(),
                     [](const kCaption& caption) { return caption.string.empty(); });
}

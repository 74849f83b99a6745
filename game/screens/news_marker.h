#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The news page's change marker: the text from the first `meta name="changed"` of the page up
/// to, not including, the first "/>" after it (the rest of the tag with its content, so any
/// change of the tag changes the marker). Nothing when the page has no such tag or the tag is
/// never closed. Reads only inside `body`, whatever bytes it holds.
std::optional<std::string> findNewsMarker(std::string_view body);

#pragma once

#include <filesystem>
#include <optional>
#include <string>

// How the browser build's files are answered, as deploy/nginx.conf answers them: a file named
// after its content's hash may be kept for a year, everything else is asked for again and
// revalidated by its entity tag, and a client that takes gzip gets the build's compressed copy.
namespace web_file_caching {

/// "NAME.<16 hex digits>.EXT", as the build names the files that never change.
bool isContentHashed(const std::string& requestPath);
std::string cacheControl(const std::string& requestPath);
/// The tag nginx gives a file: its time of change and size, in hex; nothing for a file that
/// cannot be looked at.
std::optional<std::string> entityTag(const std::filesystem::path& file);
/// True when an If-None-Match header names `tag` (weakly compared, as for a GET) or is "*".
bool matches(const std::string& ifNoneMatch, const std::string& tag);
/// True when `copy` was written after `file` (a copy older than its file is stale).
bool isCopyOf(const std::filesystem::path& copy, const std::filesystem::path& file);
/// True when an Accept-Encoding header takes gzip.
bool takesGzip(const std::string& acceptEncoding);

}  // namespace web_file_caching

#pragma once

#include <cstddef>
#include <string>

namespace engine {

/// A file's bytes mapped read-only into memory for as long as the object lives. Pages are
/// read when first touched and shared with the system's file cache, so a large file costs
/// only what is used of it.
class MappedFile {
 public:
  /// Empty (data() null) when the file cannot be opened or mapped.
  explicit MappedFile(const std::string& path);
  ~MappedFile();
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  const void* data() const { return data_; }
  std::size_t size() const { return size_; }

 private:
  void* data_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace engine

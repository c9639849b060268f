#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The package and the writable folder. Usable from any thread.
namespace engine::files {

/// Folders of the package in which a relative path is looked for, in this order and before the package's root.
void setSearchPaths(std::vector<std::string> folders);
std::vector<std::string> getSearchPaths();

/// The full path of an existing file, from a relative or a full path; empty when there is none. Logs nothing.
std::string find(const std::string& path);
bool exists(const std::string& path);
/// Nothing when the file cannot be read. Logs nothing.
std::optional<std::string> read(const std::string& path);

/// Ends with a slash.
std::string getWritablePath();
/// Writes the file whole or not at all. A failure is logged.
[[nodiscard]] bool write(const std::string& fullPath, std::string_view bytes);
/// True when the file is gone afterwards.
bool remove(const std::string& fullPath);

} // namespace engine::files

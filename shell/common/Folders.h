#pragma once

#include <string>

/// The folders that a host hands to the engine. What cannot be had throws `std::runtime_error` with a line for the
/// user.
namespace shell {

/// The folder of the running program.
std::string getProgramFolder();
/// The folder `package` beside the running program.
std::string getDefaultPackageFolder();

/// The full path of a package that has been built.
std::string requirePackage(const std::string& folder);
/// Checks that the package's pictures and tables are as long as when they were built. The game can do without any
/// other file, but a child would be stuck at a button or a tool that is not there.
void requireWholePicturesAndTables(const std::string& package);
/// The full path of a folder that can be written to, which is made if need be.
std::string requireWritableFolder(const std::string& folder);

/// A new, empty folder that goes, with everything in it, when this object does.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& getPath() const { return path; }

private:
    std::string path;
};

} // namespace shell

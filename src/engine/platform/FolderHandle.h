#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace dusk {

/// A folder held open, whose files are reached through it and never by path: they follow the folder where it is
/// moved, and go nowhere once it is removed, even where another folder is made in its place. Names are plain file
/// names of this folder.
class FolderHandle {
public:
    /// What `Read` found.
    struct Contents {
        std::string bytes;
        /// The file's size, also where it is too large to be read.
        std::uintmax_t size = 0;
        /// `no_such_file_or_directory` for a missing file, and `file_too_large` for one of more bytes than asked.
        std::error_code error;
    };

    /// Opens `folder`, which is not made; `Error` tells why where it cannot be opened.
    explicit FolderHandle(const std::filesystem::path& folder);
    /// Another handle of the same open folder, which stays held while either lives.
    FolderHandle Duplicate() const;
    FolderHandle(FolderHandle&& other) noexcept;
    FolderHandle& operator=(FolderHandle&& other) noexcept;
    ~FolderHandle();

    /// -1 where the folder could not be opened.
    int Descriptor() const { return mDescriptor; }
    std::error_code Error() const { return mError; }

    /// The whole file `name`, if it holds at most `longest` bytes. Anything other than a file, such as a pipe or a
    /// folder, is not read.
    Contents Read(std::string_view name, std::uintmax_t longest) const;
    /// Replaces the whole file `name` in one step: a reader finds the old bytes or the new ones. On failure the old
    /// file stays.
    std::error_code Write(std::string_view name, std::string_view bytes) const;
    std::error_code Remove(std::string_view name) const;

private:
    FolderHandle() = default;

    int mDescriptor = -1;
    std::error_code mError;
};

}  // namespace dusk

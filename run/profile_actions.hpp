#pragma once
// Save settings... and Open settings... of the editors. An editor knows how to make its file
// and how to show a file's values; what a profile is, the desktop program decides above the
// editors and hands in through EditorContext.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

class FileStore;

struct ShownPassword {
    std::string_view name;  // the field's name in a profile: "password", "gprsPassword", ...
    std::u16string text;
};

// What an editor offers to a profile.
class ProfileEditor {
  public:
    virtual ~ProfileEditor() = default;
    // menu.dat, setup.dat or smtp.dat.
    virtual std::u16string_view FileName() const = 0;
    // Makes the file as Generate would, with Generate's checks and messages, into files under
    // folder; false (after the message) when a value is refused. Says nothing when made.
    virtual bool MakeFile(FileStore& files, const std::u16string& folder) = 0;
    // Shows the values of a file as Read shows them, with Read's rules and messages; shownPath
    // names the file in those messages, and note goes under Read's message. The password
    // fields named in `passwords` show those texts instead of the file's (a profile that
    // leaves a password out keeps what the field showed). False when the file was refused.
    virtual bool ShowFile(std::span<const std::uint8_t> bytes, std::u16string_view shownPath,
                          std::u16string_view note, std::span<const ShownPassword> passwords) = 0;
    // The editor's password fields and what each shows.
    virtual std::vector<ShownPassword> PasswordsShown() const = 0;
};

class ProfileActions {
  public:
    virtual ~ProfileActions() = default;
    virtual void Save(ProfileEditor& editor) = 0;
    virtual void Open(ProfileEditor& editor) = 0;
};

}  // namespace quorvel

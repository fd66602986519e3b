/*
 * Saves an editor's settings as one part of a profile file and opens a profile's part into an
 * editor. Both ways pass through a camera file made in a memory store: Save has the editor make it
 * and turns it into profile text, Open makes it from the profile and hands its bytes to the
 * editor. The editor's file name selects the section, through one table of parts. In Save, what to
 * keep of an existing file is settled before the text is made, and the real file is written last.
 */
#include "app/editor_profiles.hpp"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <vector>

#include "app/profile_folder.hpp"
#include "app/stored_preferences.hpp"
#include "catalogue/model_catalogue.hpp"
#include "common/files/memory_file_store.hpp"
#include "common/message_patterns.hpp"
#include "common/messages.hpp"
#include "common/services/file_store.hpp"
#include "common/services/message_sink.hpp"
#include "common/services/profile_store.hpp"
#include "common/utf.hpp"
#include "inspection/card_files.hpp"
#include "profile/profile_error_text.hpp"
#include "profile/profile_file.hpp"
#include "profile/profile_generation.hpp"
#include "profile/profile_merging.hpp"
#include "profile/profile_reading.hpp"
#include "profile/profile_saving.hpp"
#include "profile/profile_texts.hpp"

namespace quorvel {

namespace {

// Where a file is made in memory; no path of it is ever shown.
constexpr std::u16string_view kMadeFolder = u"profile";

// Stands in for a messaging password that a profile leaves out while the profile's file is
// made in memory: it passes Generate's checks of every password field, and the field then
// shows its own text again, so it reaches no file, field or message.
constexpr std::u16string_view kStandInPassword = u"stand-in";

// Accepts both separators; a path without one is returned whole.
std::u16string FileNameOf(const std::u16string& path) {
    const auto slash = path.find_last_of(u"/\\");
    return slash == std::u16string::npos ? path : path.substr(slash + 1);
}

// Each part of a profile: its section, its file and the question before it is replaced.
struct ProfilePart {
    std::string_view section;
    std::u16string_view file;
    ProfileText replace;
};
// The section names must match those tested in HoldsSection and KeepOnlySection. The order here is
// also the order in which the note of Open names the files it does not show.
constexpr ProfilePart kParts[] = {
    {"menu", u"menu.dat", ProfileText::ReplaceMenuPart},
    {"mms", u"setup.dat", ProfileText::ReplaceMmsPart},
    {"smtp", u"smtp.dat", ProfileText::ReplaceSmtpPart},
};

// A name that is not in the table falls back to the first part, the menu, so the reference is
// valid for any input.
const ProfilePart& PartOfFile(std::u16string_view fileName) {
    for (const ProfilePart& part : kParts) {
        if (part.file == fileName) return part;
    }
    return kParts[0];
}

std::u16string_view FileOfSection(std::string_view section) {
    for (const ProfilePart& part : kParts) {
        if (part.section == section) return part.file;
    }
    return {};
}

// Any section other than menu and mms is answered as smtp, so callers must pass a name from the
// table.
bool HoldsSection(const GenerationRequest& request, std::string_view section) {
    if (section == "menu") return request.menu.has_value();
    if (section == "mms") return request.mms.has_value();
    return request.smtp.has_value();
}

std::u16string FileList(const std::vector<std::string_view>& sections, Language language) {
    std::u16string list;
    for (std::string_view section : sections) {
        if (!list.empty()) list += PatternText(MessagePattern::ListSeparator, language);
        list += FileOfSection(section);
    }
    return list;
}

// Keeps only the section the editor shows; the others are named in the note.
std::u16string KeepOnlySection(GenerationRequest& request, std::string_view section,
                               Language language) {
    // Collected before the resets below, because HoldsSection looks at the very members they
    // empty.
    std::vector<std::string_view> others;
    for (const ProfilePart& part : kParts) {
        if (part.section != section && HoldsSection(request, part.section)) {
            others.push_back(part.section);
        }
    }
    if (section != "menu") request.menu.reset();
    if (section != "mms") request.mms.reset();
    if (section != "smtp") request.smtp.reset();
    return FileList(others, language);
}

// A view into the vector, not a copy: it is valid only while the vector lives and stays unchanged.
std::string_view AsText(const std::vector<std::uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

Outcome<std::string, EditorProfiles::SaveStopped> EditorProfiles::WhatToKeep(
    const std::u16string& path, const ProfileEditor& editor) {
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::path(path), ec)) return std::string();
    const std::u16string notSaved = ProfileMessage(ProfileText::ProfileNotSaved, language(), path);
    const ReadOutcome old = services_.files.ReadFile(path);
    if (!old) {
        ShowMessage(services_.messages, notSaved, FileErrorMessage(old.failure(), language()));
        return Failed{SaveStopped{}};
    }
    // An empty file is treated like no file: there is nothing to lose, so no question is asked.
    if (old.value().empty()) return std::string();
    const std::u16string fileName = FileNameOf(path);
    const std::optional<ExistingProfile> existing = ExistingProfileOf(AsText(old.value()));
    if (!existing) {
        if (services_.store.Confirm(
                ProfileMessage(ProfileText::ReplaceNotAProfile, language(), fileName))) {
            return std::string();
        }
        return Failed{SaveStopped{}};
    }
    const int model = services_.app.modelIndex();
    // Comes before the question about the part, so another model's profile is refused outright and
    // the user is not asked to agree to something that cannot be done.
    if (existing->model != model) {
        ShowMessage(services_.messages, notSaved,
                    ProfileMessage(ProfileText::OtherModelsProfile, language(),
                                   ModelOf(existing->model).listEntry, ModelOf(model).listEntry));
        return Failed{SaveStopped{}};
    }
    const ProfilePart& part = PartOfFile(editor.FileName());
    // The question is asked only if the profile already holds this section. Adding a missing part,
    // such as smtp to a profile with menu alone, replaces nothing and goes ahead without one.
    const bool holdsPart = std::find(existing->parts.begin(), existing->parts.end(),
                                     part.section) != existing->parts.end();
    if (holdsPart && !services_.store.Confirm(ProfileMessage(part.replace, language(), fileName))) {
        return Failed{SaveStopped{}};
    }
    // Copied into a string because the bytes behind the view end with this function.
    return std::string(AsText(old.value()));
}

void EditorProfiles::Save(ProfileEditor& editor) {
    MemoryFileStore made;
    // The file is made before a path is asked for, so settings that cannot be made into a file end
    // the save without a file dialog.
    if (!editor.MakeFile(made, std::u16string(kMadeFolder))) return;
    const auto path = services_.store.PickFileToSave(SuggestedProfile(
        services_.app.lastProfile(), services_.configuration.userFolders, editor.FileName()));
    if (!path || path->empty()) return;
    const Outcome<std::string, SaveStopped> keeping = WhatToKeep(*path, editor);
    if (!keeping) return;
    const std::string& kept = keeping.value();
    const std::vector<ShownPassword> passwords = editor.PasswordsShown();
    // Whether to include passwords is asked only if the editor shows one that is not empty;
    // otherwise the answer is No without a question.
    const bool showsPassword = std::any_of(passwords.begin(), passwords.end(),
                                           [](const ShownPassword& p) { return !p.text.empty(); });
    const bool withPasswords = showsPassword && services_.store.Confirm(ProfileMessage(
                                                    ProfileText::IncludePasswords, language()));
    const auto profile = ProfileOfGeneratedFiles(made, services_.app.modelIndex(),
                                                 services_.configuration, withPasswords);
    const std::u16string notSaved = ProfileMessage(ProfileText::ProfileNotSaved, language(), *path);
    if (!profile) {
        ShowMessage(services_.messages, notSaved, FromUtf8(profile.failure()));
        return;
    }
    const std::string_view section = PartOfFile(editor.FileName()).section;
    std::string text = profile.value().text;
    // Starts with this part's password and is widened below by one in the kept parts. Saving a
    // part without a password beside a part that keeps one therefore still asks WriteProfileFile
    // for an owner-only file.
    bool ownerOnly = profile.value().holdsPassword;
    std::vector<std::string_view> holds{section};
    // Declared outside the block because holds is filled with views from its parts and is still
    // read for the last message.
    std::optional<MergedProfile> merged;
    // An empty text means that nothing is kept, and the new part alone becomes the profile.
    if (!kept.empty()) {
        merged = MergeProfilePart(kept, text, section);
        if (!merged) {  // the file was read as a profile a moment ago
            ShowMessage(services_.messages, notSaved);
            return;
        }
        text = merged->text;
        ownerOnly = ownerOnly || merged->keptPassword;
        holds.assign(merged->parts.begin(), merged->parts.end());
    }
    // Until here the function has written into the memory store alone, so the earlier returns
    // leave the chosen file as it was.
    const FileOutcome written = WriteProfileFile(services_.files, *path, text, ownerOnly);
    if (!written) {
        ShowMessage(services_.messages, notSaved, FileErrorMessage(written.failure(), language()));
        return;
    }
    // Remembered only after the write succeeded; a save that fails or is given up leaves the last
    // profile unchanged.
    RememberLastProfile(services_.app, services_.preferences, *path);
    ShowMessage(services_.messages, ProfileMessage(ProfileText::ProfileSaved, language(), *path),
                ProfileMessage(ProfileText::ProfileHolds, language(), FileList(holds, language())));
}

void EditorProfiles::Open(ProfileEditor& editor) {
    const auto path = services_.store.PickFileToOpen(
        ProfileToOpen(services_.app.lastProfile(), services_.configuration.userFolders));
    if (!path || path->empty()) return;
    // Unlike in Save, the path is remembered before the file is read, so a profile that proves
    // unusable is remembered too.
    RememberLastProfile(services_.app, services_.preferences, *path);
    const std::u16string unusable = ProfileMessage(ProfileText::ProfileUnusable, language(), *path);
    const ReadOutcome text = services_.files.ReadFile(*path);
    if (!text) {
        ShowMessage(services_.messages, unusable, FileErrorReason(text.failure(), language()));
        return;
    }
    // A password the profile leaves out (it names a variable in its place) keeps what the
    // field shows: the file is made with a stand-in, and the field shows its own text instead
    // of the stand-in. Another section's is never made here and only has to be a valid value.
    const std::string_view section = PartOfFile(editor.FileName()).section;
    const std::vector<ShownPassword> shown = editor.PasswordsShown();
    std::vector<ShownPassword> keptPasswords;
    // Does two jobs when asked for a password: it supplies a value to make the file with, and it
    // notes in keptPasswords which of the editor's fields must keep their own text. It holds
    // references to locals, so it must not be used after this function.
    const PasswordSource standIn = [&](std::string_view fromSection, std::string_view field,
                                       std::string_view) -> std::optional<std::u16string> {
        const bool menu = fromSection == "menu";
        if (fromSection == section) {
            // Matched by field name; a password the editor does not show still gets a value but is
            // not noted as kept.
            for (const ShownPassword& password : shown) {
                if (password.name == field) keptPasswords.push_back(password);
            }
            return menu ? services_.configuration.defaultWirelessPassword
                        : std::u16string(kStandInPassword);
        }
        return menu ? services_.configuration.defaultWirelessPassword : std::u16string();
    };
    // keptPasswords is filled during this call, through standIn, so it must not be read before it.
    const auto read = ReadProfile(AsText(text.value()), ToUtf8(*path),
                                  services_.configuration.defaultWirelessPassword, standIn);
    if (!read) {
        ShowMessage(services_.messages, unusable, ProfileErrorText(read.failure(), language()));
        return;
    }
    GenerationRequest request = read.value();
    // Must come before the other sections are removed and the file is made: it ensures that the
    // request still has a section to make, on which the use of the first outcome below relies.
    if (!HoldsSection(request, section)) {
        ShowMessage(services_.messages, ProfileMessage(ProfileText::NoSettingsForEditor, language(),
                                                       *path, editor.FileName()));
        return;
    }
    const Language messageLanguage = language();
    const std::u16string others = KeepOnlySection(request, section, messageLanguage);
    MemoryFileStore made;
    // With the other sections removed, a value in them that Generate would refuse cannot stop this
    // one from being shown.
    const std::vector<SectionOutcome> sections = StageRequestedFiles(
        request, services_.configuration, services_.clock, std::u16string(kMadeFolder), made);
    if (const SectionOutcome* failed = FirstFailedSection(sections)) {
        ShowMessage(services_.messages, unusable,
                    GenerateOutcomeText(failed->outcome, language()).text);
        return;
    }
    std::u16string note;
    // Either part of the note may be missing; the line break is added only between two, and with
    // neither the note is empty.
    if (!keptPasswords.empty()) note = ProfileMessage(ProfileText::PasswordsKept, language());
    if (!others.empty()) {
        if (!note.empty()) note += u"\n";
        note += ProfileMessage(ProfileText::OtherFilesNotShown, language(), others);
    }
    // The first outcome belongs to the editor's section, the only one left in the request, and its
    // path finds the bytes in the memory store. The user's own path is passed beside them, so the
    // made folder name stays out of sight.
    editor.ShowFile(made.BytesOf(sections.front().outcome.path), *path, note, keptPasswords);
}

}  // namespace quorvel

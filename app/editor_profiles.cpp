#include "app/editor_profiles.hpp"

#include <algorithm>
#include <string_view>
#include <vector>

#include "common/files/memory_file_store.hpp"
#include "common/message_rows.hpp"
#include "common/messages.hpp"
#include "common/services/file_store.hpp"
#include "common/services/message_sink.hpp"
#include "common/services/settings_file_store.hpp"
#include "common/utf.hpp"
#include "profile/card_files.hpp"
#include "profile/profile_file.hpp"
#include "profile/profile_generation.hpp"
#include "profile/profile_saving.hpp"
#include "profile/profile_texts.hpp"
#include "profile/settings_file.hpp"

namespace quorvel {

namespace {

// Where a file is made in memory; no path of it is ever shown.
constexpr std::u16string_view kMadeFolder = u"profile";

std::u16string FolderOf(const std::u16string& path) {
    const auto slash = path.find_last_of(u"/\\");
    return slash == std::u16string::npos ? std::u16string() : path.substr(0, slash + 1);
}

// "menu.dat" -> "menu.toml", in the folder of the last profile.
std::u16string SuggestedProfile(const std::u16string& lastProfile, std::u16string_view fileName) {
    const std::u16string_view stem = fileName.substr(0, fileName.find(u'.'));
    return FolderOf(lastProfile) + std::u16string(stem) + u".toml";
}

// The settings file's name for each section; the file kinds in the order of a profile.
constexpr std::string_view kSections[] = {"menu", "mms", "smtp"};
constexpr std::u16string_view kSectionFiles[] = {u"menu.dat", u"setup.dat", u"smtp.dat"};

std::string_view SectionOfFile(std::u16string_view fileName) {
    for (std::size_t i = 0; i < std::size(kSections); ++i) {
        if (kSectionFiles[i] == fileName) return kSections[i];
    }
    return {};
}

bool HoldsSection(const GenerationRequest& request, std::string_view section) {
    if (section == "menu") return request.menu.has_value();
    if (section == "mms") return request.mms.has_value();
    return request.smtp.has_value();
}

// Keeps only the section the editor shows; the others are named in the note.
std::u16string KeepOnlySection(GenerationRequest& request, std::string_view section,
                               MessageLanguage language) {
    std::u16string others;
    for (std::size_t i = 0; i < std::size(kSections); ++i) {
        if (kSections[i] == section || !HoldsSection(request, kSections[i])) continue;
        if (!others.empty()) others += PatternText(MessagePattern::ListSeparator, language);
        others += kSectionFiles[i];
    }
    if (section != "menu") request.menu.reset();
    if (section != "mms") request.mms.reset();
    if (section != "smtp") request.smtp.reset();
    return others;
}

std::string_view AsText(const std::vector<std::uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

void EditorProfiles::Save(ProfileEditor& editor) {
    MemoryFileStore made;
    if (!editor.MakeFile(made, std::u16string(kMadeFolder))) return;
    const auto path =
        services_.store.PickFileToSave(SuggestedProfile(lastProfile_, editor.FileName()));
    if (!path || path->empty()) return;
    const std::vector<ShownPassword> passwords = editor.PasswordsShown();
    const bool showsPassword = std::any_of(passwords.begin(), passwords.end(),
                                           [](const ShownPassword& p) { return !p.text.empty(); });
    const bool withPasswords = showsPassword && services_.store.Confirm(ProfileMessage(
                                                    ProfileText::IncludePasswords, language()));
    const auto profile = ProfileOfGeneratedFiles(made, services_.app.modelIndex(),
                                                 services_.settings, withPasswords);
    const std::u16string notSaved = ProfileMessage(ProfileText::ProfileNotSaved, language(), *path);
    if (!profile) {
        ShowMessage(services_.messages, notSaved, FromUtf8(profile.failure()));
        return;
    }
    const SavedProfile& saved = profile.value();
    const FileOutcome written =
        WriteProfileFile(services_.files, *path, saved.text, saved.holdsPassword);
    if (!written) {
        ShowMessage(services_.messages, notSaved,
                    FileErrorMessage(written.failure(), MessageLanguageOf(language())));
        return;
    }
    lastProfile_ = *path;
    ShowMessage(services_.messages, ProfileMessage(ProfileText::ProfileSaved, language(), *path));
}

void EditorProfiles::Open(ProfileEditor& editor) {
    const auto path = services_.store.PickFileToOpen(lastProfile_);
    if (!path || path->empty()) return;
    lastProfile_ = *path;
    const std::u16string unusable = ProfileMessage(ProfileText::ProfileUnusable, language(), *path);
    const ReadOutcome text = services_.files.ReadFile(*path);
    if (!text) {
        ShowMessage(services_.messages, unusable, FromUtf8(text.failure().reason));
        return;
    }
    // A password the profile leaves out keeps what the editor shows; another section's is
    // never made here and only has to be a valid value.
    const std::string_view section = SectionOfFile(editor.FileName());
    bool passwordKept = false;
    const PasswordSource shown = [&](std::string_view fromSection, std::string_view field,
                                     std::string_view) -> std::optional<std::u16string> {
        if (fromSection != section) {
            return fromSection == "menu" ? services_.settings.defaultWirelessPassword
                                         : std::u16string();
        }
        passwordKept = true;
        for (const ShownPassword& password : editor.PasswordsShown()) {
            if (password.name == field) return password.text;
        }
        return std::u16string();
    };
    const auto read = ReadSettings(AsText(text.value()), ToUtf8(*path),
                                   services_.settings.defaultWirelessPassword, shown);
    if (!read) {
        ShowMessage(services_.messages, unusable, FromUtf8(read.failure()));
        return;
    }
    GenerationRequest request = read.value();
    if (!HoldsSection(request, section)) {
        ShowMessage(services_.messages, ProfileMessage(ProfileText::NoSettingsForEditor, language(),
                                                       *path, editor.FileName()));
        return;
    }
    const MessageLanguage messageLanguage = MessageLanguageOf(language());
    const std::u16string others = KeepOnlySection(request, section, messageLanguage);
    MemoryFileStore made;
    const std::vector<SectionOutcome> sections = StageRequestedFiles(
        request, services_.settings, services_.clock, std::u16string(kMadeFolder), made);
    if (const SectionOutcome* failed = FirstFailedSection(sections)) {
        ShowMessage(services_.messages, unusable, failed->outcome.message);
        return;
    }
    std::u16string note;
    if (passwordKept) note = ProfileMessage(ProfileText::PasswordsKept, language());
    if (!others.empty()) {
        if (!note.empty()) note += u"\n";
        note += ProfileMessage(ProfileText::OtherFilesNotShown, language(), others);
    }
    editor.ShowFile(made.BytesOf(sections.front().outcome.path), *path, note);
}

}  // namespace quorvel

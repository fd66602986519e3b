/*
 * Makes the files a request asks for, without a folder dialog or message boxes.
 * StageRequestedFiles settles the clock, puts it into one EditorContext with a picker and a
 * message sink that do nothing, and runs the generate function of each requested kind with it.
 * Each result is kept as a SectionOutcome, and FirstFailedSection then tells the caller whether
 * one of them failed.
 */
#include "profile/profile_generation.hpp"

#include "camera/factory_settings.hpp"
#include "camera/menu_file.hpp"
#include "camera/menu_record.hpp"
#include "common/services/clock.hpp"
#include "common/services/folder_picker.hpp"
#include "common/services/message_sink.hpp"
#include "mms/mms_file.hpp"
#include "run/editor_context.hpp"
#include "smtp/smtp_file.hpp"

namespace quorvel {

namespace {

// The folder is given; nothing asks for one.
class NoFolderPicker : public FolderPicker {
  public:
    std::optional<std::u16string> PickFolder(const std::u16string& /*startFolder*/,
                                             std::u16string_view /*title*/) override {
        return std::nullopt;
    }
};

// The generate functions return their messages; they show none.
class NoMessages : public MessageSink {
  public:
    void Show(MessageKind /*kind*/, std::u16string_view /*text*/,
              std::u16string_view /*detail*/) override {}
};

GenerateOutcome GenerateMenu(const EditorContext& ctx, const MenuRequest& menu, int model,
                             const std::u16string& folder) {
    const CameraEditorClass editor = CameraEditorFor(model);
    // Both branches make the same kind of file; a factory one gets its values from
    // FactorySettings, which is still given the settings read from the profile.
    if (!menu.factory) {
        return GenerateMenuFile(ctx, menu.settings, editor, MenuContent::Settings, folder);
    }
    const CameraSettings factory =
        FactorySettings(editor, model, menu.settings, ctx.configuration.defaultWirelessPassword);
    return GenerateMenuFile(ctx, factory, editor, MenuContent::Factory, folder);
}

}  // namespace

std::vector<SectionOutcome> StageRequestedFiles(const GenerationRequest& request,
                                                const ProgramConfiguration& program,
                                                const ClockSource& clock,
                                                const std::u16string& folder, StagedFiles& staged) {
    AppState app = request.App();
    NoMessages messages;
    NoFolderPicker folders;
    // Filled once before the context is built, so the sections share one moment.
    CapturedClock captured;
    if (request.clock) {
        captured = *request.clock;
    } else {
        CaptureClock(captured, clock);
    }
    const EditorContext ctx{app, messages, folders, clock, captured, staged, program};
    // A failed section does not stop the later ones, so the list can hold several failures.
    std::vector<SectionOutcome> sections;
    const int model = request.model;
    if (request.menu)
        sections.push_back(
            {"menu", kMenuFileName, GenerateMenu(ctx, *request.menu, model, folder)});
    if (request.mms) {
        sections.push_back(
            {"mms", kMmsFileName,
             GenerateMmsFile(ctx, *request.mms, MmsVariantOf(MmsEditorFor(model)), model, folder)});
    }
    if (request.smtp) {
        sections.push_back({"smtp", kSmtpFileName,
                            GenerateSmtpFile(ctx, *request.smtp, SmtpEditorFor(model), folder)});
    }
    return sections;
}

// The pointer leads into the caller's vector and lasts only while that vector is alive and
// unchanged.
const SectionOutcome* FirstFailedSection(const std::vector<SectionOutcome>& sections) {
    for (const SectionOutcome& section : sections) {
        if (!section.outcome) return &section;
    }
    return nullptr;
}

}  // namespace quorvel

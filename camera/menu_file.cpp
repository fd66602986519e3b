/*
 * Turns settings into menu.dat: the class's variant chooses the record and the message, the record
 * is written through the context's files, and the write result becomes the outcome.
 */
#include "camera/menu_file.hpp"

#include <utility>

#include "camera/camera_editor_variants.hpp"
#include "camera/menu_record.hpp"
#include "common/files/output_path.hpp"

namespace quorvel {

GenerateOutcome GenerateMenuFile(const EditorContext& ctx, const CameraSettings& settings,
                                 CameraEditorClass editor, MenuContent content,
                                 std::u16string_view folder) {
    const CameraVariant& variant = VariantOf(editor);
    const bool factory = content == MenuContent::Factory;
    // Without a fixed record, Factory encodes the settings as passed, so the caller must already
    // have reset them.
    const RecordBlock record =
        factory && variant.fixedFactoryRecord
            ? FixedFactoryRecord()
            : EncodeMenuRecord(editor, settings, ctx.capturedClock, ctx.app.FileLanguageByte(),
                               ctx.app.TvModeByte());
    std::u16string path = OutputPath(folder, kMenuFileName);
    const FileOutcome written = ctx.files.WriteFile(path, record);
    // The path is moved only here, after the write has used it.
    return OutcomeOfWrite(written, std::move(path),
                          factory ? variant.factoryMessage : variant.generatedMessage);
}

}  // namespace quorvel

// quorvel-cli models: the model table, for scripts and for curious users.

#include <memory>
#include "cli/argument_parser.hpp"

#include "catalogue/model_catalogue.hpp"
#include "cli/commands.hpp"
#include "cli/console.hpp"
#include "cli/exit_codes.hpp"
#include "cli/inspection_output.hpp"
#include "common/utf.hpp"

namespace quorvel::cli {

namespace {

// A template so that the optional editors of both messaging columns can share it, whatever their
// types.
template <typename Editor>
std::string ClassOrNone(const std::optional<Editor>& editor) {
    return editor ? ToUtf8(ClassName(*editor)) : std::string("-");
}

// Pads to width but always leaves at least one space, so neighbouring columns cannot run together.
// "index" at width 6 gets one space; a text of 16 bytes at width 16 becomes 17 and shifts the rest
// of its row. Lengths are counted in UTF-8 bytes, not in characters shown.
std::string Column(std::string text, std::size_t width) {
    text.resize(std::max(width, text.size() + 1), ' ');
    return text;
}

int RunModels(bool asJson) {
    Json models = Json::array();
    if (!asJson) {
        PrintLine(Column("index", 6) + Column("model", 16) + Column("editor title", 15) +
                  Column("camera menu", 20) + Column("MMS", 15) + "SMTP");
    }
    // Model numbers start at 1, so the last one is kModelCount itself.
    for (int index = 1; index <= kModelCount; ++index) {
        const ModelRow& row = ModelOf(index);
        if (asJson) {
            // A missing editor is null here, where the table shows "-", so a script need not know
            // the placeholder.
            models.push_back({{"index", index},
                              {"name", ToUtf8(row.listEntry)},
                              {"editorTitle", ToUtf8(row.editorTitle)},
                              {"camera", ToUtf8(ClassName(row.camera))},
                              {"mms", row.mms ? Json(ToUtf8(ClassName(*row.mms))) : nullptr},
                              {"smtp", row.smtp ? Json(ToUtf8(ClassName(*row.smtp))) : nullptr}});
            continue;
        }
        PrintLine(Column(std::to_string(index), 6) + Column(ToUtf8(row.listEntry), 16) +
                  Column(ToUtf8(row.editorTitle), 15) + Column(ToUtf8(ClassName(row.camera)), 20) +
                  Column(ClassOrNone(row.mms), 15) + ClassOrNone(row.smtp));
    }
    // The array is printed once it is complete, while table rows go out one by one.
    if (asJson) PrintLine(JsonText(models, 2));
    return kExitOk;
}

}  // namespace

void AddModelsCommand(CLI::App& program, int& exitCode) {
    // Shared with the callback, which runs during parsing, after this function has returned.
    auto asJson = std::make_shared<bool>(false);
    CLI::App* command = program.add_subcommand(
        "models", "Lists the 17 models with the editor of each file kind (- : the model has none)");
    command->add_flag("--json", *asJson, "Print JSON");
    command->callback([asJson, &exitCode] { exitCode = RunModels(*asJson); });
}

}  // namespace quorvel::cli

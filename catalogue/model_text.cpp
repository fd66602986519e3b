/*
 * Builds the texts that name models and editor classes, and finds a model from such a text. The
 * models of a class are not stored but gathered by asking the catalogue about each index, so they
 * follow its table. NamedClass gathers them, and ClassText passes the result to Text for the
 * wording.
 */
#include "catalogue/model_text.hpp"

#include "common/option_matching.hpp"
#include "common/utf.hpp"

namespace quorvel {

namespace {

template <typename Editor, typename EditorOf>
ClassNamed ClassWithModels(Editor editor, EditorOf editorOf, bool (*available)(int)) {
    ClassNamed named{ToUtf8(ClassName(editor)), {}};
    for (int model = 1; model <= kModelCount; ++model) {
        // The availability test is needed because SmtpEditorFor falls back to CQuorvelKASmtp:
        // without it, models 1, 2, 11, 12 and 14 would be listed beside 3, 5, 6 and 9.
        if (available(model) && editorOf(model) == editor) named.models.push_back(model);
    }
    return named;
}

std::string Text(const ClassNamed& named) {
    return named.name + (named.models.size() == 1 ? " (model " : " (models ") +
           JoinNumbers(named.models) + ")";
}

bool Always(int /*model*/) {
    return true;
}

}  // namespace

std::string ModelText(int model) {
    return "model " + std::to_string(model) + " (" + ToUtf8(ModelOf(model).listEntry) + ")";
}

ClassNamed NamedClass(CameraEditorClass editor) {
    return ClassWithModels(editor, CameraEditorFor, Always);
}

ClassNamed NamedClass(SmtpEditorClass editor) {
    return ClassWithModels(editor, SmtpEditorFor, IsSmtpAvailable);
}

std::string ClassText(CameraEditorClass editor) {
    return Text(NamedClass(editor));
}

std::string ClassText(SmtpEditorClass editor) {
    return Text(NamedClass(editor));
}

std::vector<int> ModelsOf(CameraEditorClass editor) {
    std::vector<int> models;
    for (int model = 1; model <= kModelCount; ++model) {
        if (CameraEditorFor(model) == editor) models.push_back(model);
    }
    return models;
}

std::optional<int> ModelFromText(std::string_view text) {
    for (int model = 1; model <= kModelCount; ++model) {
        // The number must be spelled as to_string writes it: "8" is model 8, but "08" does not
        // count as an index.
        if (text == std::to_string(model) || SameName(ModelOf(model).listEntry, FromUtf8(text))) {
            return model;
        }
    }
    return std::nullopt;
}

std::string JoinNumbers(const std::vector<int>& numbers) {
    std::string text;
    for (int n : numbers) {
        if (!text.empty()) text += ", ";
        text += std::to_string(n);
    }
    return text;
}

}  // namespace quorvel

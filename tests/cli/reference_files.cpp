/*
 * Runs the desktop program's own editor and generation functions in a fake environment and returns
 * the bytes they write, as the reference for the command line. Each file function builds a fresh
 * environment and temporary folder, passes the run state through Prepare, and reads the result
 * back before the folder goes out of scope. MenuSection serves the other side and writes the same
 * settings as profile text.
 */
#include "reference_files.hpp"

#include <gtest/gtest.h>

#include "camera/camera_editor_variants.hpp"
#include "camera/camera_fields.hpp"
#include "camera/camera_menu_editor.hpp"
#include "common/utf.hpp"
#include "mms/mms_file.hpp"
#include "smtp/smtp_file.hpp"
#include "support/fakes.hpp"

namespace quorvel::testing {

namespace {

void Prepare(FakeEditorEnvironment& env, const RunState& state) {
    env.app = AppState(state.chineseSystem);
    env.app.RestoreLanguage(static_cast<std::uint32_t>(state.language));
    // The model number counts from 1 and SelectModel from 0, so model 14 is selected as 13. The
    // assignment of a new AppState has to stay first, because it replaces the whole state and
    // would discard the language, model and TV mode.
    env.app.SelectModel(state.model - 1);
    env.app.SetTvMode(state.tvMode);
}

std::string Digits(int value) {
    return std::to_string(value);
}

}  // namespace

std::vector<std::uint8_t> CameraEditorFile(const RunState& state, const CameraSettings& target,
                                           bool pressDefault) {
    FakeEditorEnvironment env;
    TempFolder folder;
    Prepare(env, state);
    CameraMenuEditor editor(env.Context());
    // Queued before the click on Select, which takes it as the chosen folder, so that menu.dat
    // lands in the temporary folder.
    env.folders.answers.push_back(folder.text());
    EXPECT_TRUE(editor.UserClicks(kIdSelect));
    // Choices first: the switches unlock the numbers they govern.
    for (const ChoiceControl& choice : ChoiceControlsOf(editor.variant())) {
        const int value = *IntField(target, choice.field, choice.element);
        if (editor.control(choice.id).selection != value) {
            EXPECT_TRUE(editor.UserChooses(choice.id, value)) << choice.id;
        }
    }
    for (const NumberControl& number : NumberControlsOf(editor.variant())) {
        const std::u16string text = FromUtf8(Digits(*IntField(target, number.field)));
        if (editor.control(number.id).text != text) {
            EXPECT_TRUE(editor.UserTypes(number.id, text)) << number.id;
        }
    }
    // A password id of 0 marks a class without a password field.
    if (editor.variant().passwordId != 0) {
        EXPECT_TRUE(editor.UserTypes(editor.variant().passwordId, target.wirelessPassword));
    }
    EXPECT_TRUE(editor.UserClicks(pressDefault ? kIdDefault : 1));
    return ReadBytes(folder.path() / "menu.dat");
}

std::vector<std::uint8_t> CoreMmsFile(const RunState& state, const MmsSettings& settings) {
    FakeEditorEnvironment env;
    TempFolder folder;
    Prepare(env, state);
    MmsSettings s = settings;
    s.outputFolder = folder.text();
    if (!GenerateMmsFile(env.Context(), s, MmsVariantOf(MmsEditorFor(state.model)), state.model,
                         s.outputFolder)) {
        return {};
    }
    return ReadBytes(folder.path() / "setup.dat");
}

std::vector<std::uint8_t> CoreSmtpFile(const RunState& state, const SmtpSettings& settings) {
    FakeEditorEnvironment env;
    TempFolder folder;
    Prepare(env, state);
    SmtpSettings s = settings;
    s.outputFolder = folder.text();
    if (!GenerateSmtpFile(env.Context(), s, SmtpEditorFor(state.model), s.outputFolder)) return {};
    return ReadBytes(folder.path() / "smtp.dat");
}

std::string MenuSection(int model, const CameraSettings& settings) {
    std::string text = "[menu]\n";
    for (const CameraFieldDescription& info : MenuFileFieldsOf(model)) {
        const std::string value = ToUtf8(info.getText(settings));
        // Text goes between quotes without escaping, so it must hold no quote or backslash;
        // choices and numbers stand bare.
        text +=
            info.name + " = " + (info.kind == FieldKind::Text ? "\"" + value + "\"" : value) + "\n";
    }
    return text;
}

}  // namespace quorvel::testing

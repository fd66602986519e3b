/*
 * Builds the about box whole in the constructor: each text is made for the message language given
 * there, and the addends line comes from the program configuration.
 */
#include "app/about_box_model.hpp"

#include "app/program_version.hpp"
#include "common/about_box_texts.hpp"

namespace quorvel {

AboutBoxModel::AboutBoxModel(MessageSink& messages, Language messageLanguage,
                             const ProgramConfiguration& configuration)
    : DialogModel(messages, messageLanguage) {
    SetTitle(AboutBoxTextOf(AboutBoxText::Title, messageLanguage));
    AddControl(
        Control{.id = kAboutYearLine,
                .kind = ControlKind::Static,
                .text = AboutBoxTextOf(AboutBoxText::YearLine, messageLanguage, kProgramVersion)});
    AddControl(Control{.id = kAboutWebAddress,
                       .kind = ControlKind::Static,
                       .text = std::u16string(kMakerWebAddress)});
    // A file written with a configured addend is accepted only by cameras that expect it.
    const std::u16string addends =
        ConfiguredAddendsText(ConfiguredAddends(configuration), messageLanguage);
    // The control is added even when no addend is configured and is merely hidden, so its id is in
    // the model either way. ConfiguredAddendsText decides this alone: an empty text hides the
    // line.
    AddControl(Control{.id = kAboutConfiguredAddends,
                       .kind = ControlKind::Static,
                       .text = addends,
                       .visible = !addends.empty()});
    AddControl(Control{.id = kIdOk,
                       .kind = ControlKind::Button,
                       .text = AboutBoxTextOf(AboutBoxText::Ok, messageLanguage)});
    // Refers to the button by the id it was added with just above.
    SetDefaultButton(kIdOk);
}

}  // namespace quorvel

#include "app/about_box_model.hpp"

#include "app/program_version.hpp"

namespace quorvel {

AboutBoxModel::AboutBoxModel(MessageSink& messages, MessageLanguage messageLanguage)
    : DialogModel(messages, messageLanguage) {
    SetTitle(std::u16string(kAboutBoxTitle));
    std::u16string yearLine = u"Quorvel Setup ";
    yearLine += kProgramVersion;
    yearLine += u", (C) 2026";
    AddControl(Control{.id = kAboutYearLine, .kind = ControlKind::Static, .text = yearLine});
    AddControl(Control{.id = kAboutWebAddress,
                       .kind = ControlKind::Static,
                       .text = std::u16string(kMakerWebAddress)});
    AddControl(Control{.id = kIdOk, .kind = ControlKind::Button, .text = u"OK"});
    SetDefaultButton(kIdOk);
}

}  // namespace quorvel

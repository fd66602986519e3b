/*
 * Turns the front end's services into the main window model and the setup editors. The constructor
 * gathers profile handling, the optional mail check and the services into one context, and each
 * editor is opened on that same context. Opening a window needs no further setup.
 */
#include "app/program_windows.hpp"

#include "camera/camera_menu_editor.hpp"
#include "catalogue/model_catalogue.hpp"
#include "mms/mms_editor.hpp"
#include "smtp/smtp_editor.hpp"

namespace quorvel {

// The parameter is moved from first, so the later initializers read services_. context_ stores the
// address of profiles_, so this object must stay in place while editors use the context.
ProgramWindows::ProgramWindows(ShellServices services)
    : services_(std::move(services)),
      profiles_({services_.app, services_.preferences, services_.messages, services_.profiles,
                 services_.files, services_.clock, services_.configuration}),
      context_{
          services_.app,           services_.messages, services_.folders,       services_.clock,
          services_.capturedClock, services_.files,    services_.configuration, &profiles_,
          services_.cards} {
    if (services_.mailChecks != nullptr) {
        mailCheck_.emplace(MailCheckServices{services_.app, services_.messages, services_.profiles,
                                             services_.runner, *services_.mailChecks});
        // Set only after emplace, because the pointer refers to the flow held inside the optional.
        context_.mailCheck = &*mailCheck_;
    }
}

std::unique_ptr<MainWindowModel> ProgramWindows::OpenMainWindow() {
    return std::make_unique<MainWindowModel>(MainWindowServices{
        services_.app, services_.preferences, services_.messages, services_.links, services_.runner,
        services_.profiles, services_.folders, services_.files, services_.clock,
        services_.configuration, services_.cards});
}

OpenedEditor ProgramWindows::OpenEditor(SetupChoice choice) {
    // Read at each call, so an editor opened after a model change gets the new model's dialog
    // template.
    const int model = services_.app.modelIndex();
    switch (choice) {
        case SetupChoice::Camera:
            return {OpenCameraEditor(context_), DialogTemplateOf(CameraEditorFor(model))};
        case SetupChoice::Mms:
            return {OpenMmsEditor(context_), DialogTemplateOf(MmsEditorFor(model))};
        case SetupChoice::Smtp:
            return {OpenSmtpEditor(context_), DialogTemplateOf(SmtpEditorFor(model))};
    }
    // Reached only by a value outside the three choices; the result is then an empty OpenedEditor.
    return {};
}

}  // namespace quorvel

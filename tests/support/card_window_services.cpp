/*
 * Prepares stored preferences and a temporary card whose MENU.DAT holds one encoded menu record,
 * then gathers the fakes into the services of a main window.
 */
#include "support/card_window_services.hpp"

#include "camera/camera_options.hpp"
#include "camera/menu_record.hpp"
#include "catalogue/model_catalogue.hpp"

namespace quorvel::testing {

CardWindowServices::CardWindowServices() {
    store.keyExists = true;
    store.numbers = {{"language", 2}, {"model", 1}};
    CapturedClock captured;
    captured.year = 2024;
    captured.month = 1;
    captured.day = 1;
    // Camera, settings and capture time are all fixed values, so tests can count on the same card
    // each run.
    const RecordBlock record =
        EncodeMenuRecord(CameraEditorFor(14), InitialSettings(14, u"9947"), captured, 2, 0);
    WriteBytes(card.path() / "MENU.DAT", {record.begin(), record.end()});
}

MainWindowServices CardWindowServices::Services(LinkOpener& links, DialogRunner& runner) {
    return MainWindowServices{app,     store, messages, links,         runner, profiles,
                              folders, files, clock,    configuration, watch};
}

}  // namespace quorvel::testing

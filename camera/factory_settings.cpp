/*
 * Builds the settings that a reset leaves behind, from a table with one row per editor class and a
 * short list of models that differ from their class. FactorySettings copies the current settings,
 * overwrites what goes back for every class, and lets the row decide the rest. A value can be kept
 * in two ways: by kKept for a number, or by a false flag for a group of fields.
 */
#include "camera/factory_settings.hpp"

#include <algorithm>
#include <iterator>

namespace quorvel {
namespace {

using C = CameraEditorClass;

constexpr int kKept = -1;  // the value stays as the user set it (or the class has no such field)

struct FactoryRow {
    CameraEditorClass editor;
    int imageSize;
    int videoSize;
    int sidePir;
    int beepSound;
    bool resetIntervalValue;
    bool resetTimer2Times;
    bool resetDateFormat;
    bool resetWireless;
};

// clang-format off
constexpr FactoryRow kFactory[] = {
    // class               image video sidePir beep   interval timer2 dateFmt wireless
    {C::CQuorvelCameraMenu, 1,    1,    1,      kKept, true,    true,  false,  false},
    {C::CQuorvelKBMenu,     0,    1,    1,      1,     true,    true,  true,   false},
    {C::CQuorvelKDMenu,     0,    0,    kKept,  kKept, false,   false, false,  false},
    {C::CQuorvelKFMenu,     0,    0,    kKept,  kKept, false,   false, false,  false},
    {C::CQuorvelKJMenu,     1,    1,    1,      kKept, true,    true,  true,   false},
    {C::CQuorvelKLMenu,     1,    0,    kKept,  kKept, true,    true,  true,   true},
};

struct SidePirException {
    int modelIndex;
    int sidePir;
};

// Quorvel KH2 leaves the factory with its side sensor off.
constexpr SidePirException kSidePirExceptions[] = {
    {10, 0},
};
// clang-format on

const FactoryRow& RowOf(CameraEditorClass editor) {
    // The search result is dereferenced without a test for the end, so a class must have its row
    // in kFactory before it is passed in.
    return *std::find_if(std::begin(kFactory), std::end(kFactory),
                         [editor](const FactoryRow& row) { return row.editor == editor; });
}

// A kept value wins over the exception list, which is searched only when the class resets the
// field. For model 10 a row with 1 therefore gives 0, while a row with kKept still gives kKept.
int FactorySidePir(const FactoryRow& row, int modelIndex) {
    if (row.sidePir == kKept) return kKept;
    for (const SidePirException& e : kSidePirExceptions) {
        if (e.modelIndex == modelIndex) return e.sidePir;
    }
    return row.sidePir;
}

void Reset(int& value, int factory) {
    if (factory != kKept) value = factory;
}

}  // namespace

CameraSettings FactorySettings(CameraEditorClass editor, int modelIndex,
                               const CameraSettings& current,
                               std::u16string_view defaultWirelessPassword) {
    const FactoryRow& row = RowOf(editor);
    // Starting from a copy is what keeps the fields not assigned below, the date format of a class
    // without that reset among them.
    CameraSettings s = current;
    s.cameraMode = 0;
    s.imageSize = row.imageSize;
    s.videoSize = row.videoSize;
    s.pictureNumber = 0;
    s.timeStamp = 0;  // "On"
    s.senseLevel = 0;
    Reset(s.sidePir, FactorySidePir(row, modelIndex));
    s.videoLengthSeconds = 10;
    s.intervalUnit = 1;  // "Min"
    // The unit has already become minutes, so a kept value changes its meaning: 30 seconds in a
    // class that keeps the number comes out as 30 minutes.
    if (row.resetIntervalValue) s.intervalValue = 1;
    // A kept value of 0 seconds is no interval in minutes: the camera takes 1..60 then.
    if (s.intervalValue < 1) s.intervalValue = 1;
    s.timer1Switch = 0;
    s.timer1StartHour = s.timer1StartMinute = s.timer1StopHour = s.timer1StopMinute = 0;
    s.timer2Switch = 0;
    if (row.resetTimer2Times) {
        s.timer2StartHour = s.timer2StartMinute = s.timer2StopHour = s.timer2StopMinute = 0;
    }
    s.timeLapseSwitch = 1;  // "Off"
    s.timeLapseHours = s.timeLapseMinutes = s.timeLapseSeconds = 0;
    s.serialSwitch = 0;
    s.serialCharacters = {0, 0, 0, 0};
    if (row.resetDateFormat) s.dateFormat = 0;
    Reset(s.beepSound, row.beepSound);
    if (row.resetWireless) {
        s.wirelessSwitch = 0;
        s.wirelessPassword = std::u16string(defaultWirelessPassword);
    }
    return s;
}

}  // namespace quorvel

#include "ui/templates/camera_layout.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "camera/camera_editor_variants.hpp"
#include "common/dialog/control.hpp"

namespace quorvel {

namespace {

// Dialog units. Widths are sized for the longest text of the 15 languages.
constexpr int kMargin = 3;           // dialog edge to the frames
constexpr int kColumnGap = 3;        // between the two columns of the grid
constexpr int kPad = 2;              // frame edge to its contents
constexpr int kLeftLabelWidth = 64;  // the label column of the left frames and the rows below
constexpr int kRightLabelWidth = 65;
constexpr int kLabelGap = 2;  // label to its value
constexpr int kControlHeight = 13;
constexpr int kButtonHeight = 14;
constexpr int kCaptionHeight = 9;  // a line of the dialog font is 8
constexpr int kSwitchWidth = 46;   // an Off/On list; short lists keep room for small fonts
constexpr int kTwoDigits = 18;     // a number field of hours, minutes or seconds
constexpr int kColonWidth = 5;
constexpr int kCaptionWidth = kTwoDigits + kColonWidth;  // "Hour", "Min", "dakika" over a field
constexpr int kLowerGap = 2;                             // between the frames below the grid
constexpr int kShortFrame = 18;                          // Set Clock, Serial No.
constexpr int kTallFrame = 27;                           // a row of fields with captions above them
constexpr int kCaptionTop = 2;                           // frame edge to the captions
constexpr int kButtonWidth = 64;
constexpr int kButtonGap = 12;
constexpr int kBottomMargin = 4;   // under the buttons
constexpr int kProfileRowGap = 3;  // between the two rows of buttons
// Read sits at the end of the folder row, so it reads the folder shown beside it.
constexpr int kReadButtonRoom = kButtonWidth + 3;

enum class CameraCellShape {
    Empty,
    Choice,           // label, drop-down list
    NumberWithUnit,   // label, number field, unit label ("Video Length" [10] "Sec")
    ListAndField,     // label, list, field ("Interval" [Min] [1], "Wireless PWD" [Off] [9947])
    CoordinateBlock,  // the longitude and latitude rows with their captions
};

// One setting of the grid. A frame id of 0 gets a plain frame that is no control.
struct CameraCell {
    CameraCellShape shape = CameraCellShape::Empty;
    int frame = 0;
    int label = 0;
    int first = 0;
    int second = 0;
    int rowSpan = 1;
};

// The shape follows from the controls: a second value that is a label is a unit.
CameraCell CellOf(const GridCell& cell, const std::vector<LabelControl>& labels,
                  int coordinateRows) {
    switch (cell.kind) {
        case CellKind::Empty:
            return {};
        case CellKind::CoordinateBlock:
            return {
                CameraCellShape::CoordinateBlock, cell.frameId, cell.labelId, 0, 0, coordinateRows};
        case CellKind::Setting:
            break;
    }
    const auto [first, second] = cell.valueIds;
    if (second == 0) return {CameraCellShape::Choice, cell.frameId, cell.labelId, first};
    const bool unit = std::any_of(labels.begin(), labels.end(),
                                  [second](const LabelControl& l) { return l.id == second; });
    return {unit ? CameraCellShape::NumberWithUnit : CameraCellShape::ListAndField, cell.frameId,
            cell.labelId, first, second};
}

struct Builder {
    DialogTemplate& out;

    void Place(int id, int x, int y, int width, int height) {
        if (id != 0) out.places.push_back({id, {x, y, width, height}});
    }
    void Frame(int id, int x, int y, int width, int height) {
        if (id != 0) {
            Place(id, x, y, width, height);
        } else {
            out.frames.push_back({x, y, width, height});
        }
    }
    void Colon(int x, int y) { out.texts.push_back({{x, y, kColonWidth, kControlHeight}, u":"}); }
    // A caption centred above a field of the given width.
    void CaptionOver(int id, int fieldX, int fieldWidth, int y) {
        Place(id, fieldX - (kCaptionWidth - fieldWidth) / 2, y, kCaptionWidth, kCaptionHeight);
    }
};

// Where the label and the value of a frame go.
struct Cell {
    int x;  // the frame
    int y;
    int width;
    int height;
    int labelWidth = kLeftLabelWidth;
    int valueX() const { return x + kPad + labelWidth + kLabelGap; }
    int valueEnd() const { return x + width - kPad; }
    int controlY() const { return y + (height - kControlHeight) / 2; }
};

void PlaceSetting(Builder& b, const CameraCell& setting, const Cell& cell) {
    const int y = cell.controlY();
    const int valueX = cell.valueX();
    const int valueWidth = cell.valueEnd() - valueX;
    b.Frame(setting.frame, cell.x, cell.y, cell.width, cell.height);
    b.Place(setting.label, cell.x + kPad, y, cell.labelWidth, kControlHeight);
    switch (setting.shape) {
        case CameraCellShape::Choice:
            b.Place(setting.first, valueX, y, valueWidth, kControlHeight);
            break;
        case CameraCellShape::NumberWithUnit: {
            constexpr int kNumberWidth = 24;
            b.Place(setting.first, valueX, y, kNumberWidth, kControlHeight);
            b.Place(setting.second, valueX + kNumberWidth + 2, y, valueWidth - kNumberWidth - 2,
                    kControlHeight);
            break;
        }
        case CameraCellShape::ListAndField:
            b.Place(setting.first, valueX, y, kSwitchWidth, kControlHeight);
            b.Place(setting.second, valueX + kSwitchWidth + 1, y, valueWidth - kSwitchWidth - 1,
                    kControlHeight);
            break;
        case CameraCellShape::Empty:
        case CameraCellShape::CoordinateBlock:
            break;
    }
}

// "Coordinate" on the first line, the column captions on the second, then the longitude and
// the latitude row.
void PlaceCoordinates(Builder& b, std::span<const CoordinateControls> rows, const Cell& cell) {
    constexpr int kRowLabel = 45;
    constexpr int kDirection = 46;
    constexpr int kDegrees = 31;
    constexpr int kMinutes = 23;
    const int columns[4] = {kDirection, kDegrees, kMinutes, kMinutes};
    b.Frame(0, cell.x, cell.y, cell.width, cell.height);
    const int left = cell.x + kPad;
    // "Coordinate" heads the row labels, on the line of the column captions.
    const int captionY = cell.y + kCaptionTop;
    b.Place(kIdCoordinateCaptions[0], left, captionY, kRowLabel, kCaptionHeight);
    const int firstRowY = captionY + kCaptionHeight + 1;
    const auto rowY = [firstRowY](std::size_t row) {
        return firstRowY + static_cast<int>(row) * (kControlHeight + 2);
    };
    for (std::size_t row = 0; row < rows.size(); ++row) {
        b.Place(rows[row].labelId, left, rowY(row), kRowLabel, kControlHeight);
    }
    int x = left + kRowLabel + 1;
    for (int column = 0; column < 4; ++column) {
        b.Place(kIdCoordinateCaptions[column + 1], x, captionY, columns[column], kCaptionHeight);
        for (std::size_t row = 0; row < rows.size(); ++row) {
            const CoordinateControls& r = rows[row];
            const int fields[4] = {r.directionId, r.degreesId, r.minutesId, r.secondsId};
            b.Place(fields[column], x, rowY(row), columns[column], kControlHeight);
        }
        x += columns[column] + 1;
    }
}

// The x of the parts of the rows below the grid, from the value column of the frames.
struct LowerColumns {
    int value;  // switch lists, the clock text, the folder
    int startLabel() const { return value + kSwitchWidth + 4; }
    int startHour() const { return value + 85; }
    int startMinute() const { return startHour() + kTwoDigits + kColonWidth; }
    int stopLabel() const { return startMinute() + kTwoDigits + 4; }
    int stopHour() const { return value + 160; }
    int stopMinute() const { return stopHour() + kTwoDigits + kColonWidth; }
    int end() const { return stopMinute() + kTwoDigits; }
};

void PlaceTimer(Builder& b, const TimerControls& timer, const Cell& frame, const LowerColumns& at) {
    b.Frame(0, frame.x, frame.y, frame.width, frame.height);
    const int captionY = frame.y + kCaptionTop;
    const int y = captionY + kCaptionHeight + 1;
    b.Place(timer.labelId, frame.x + kPad, y, kLeftLabelWidth, kControlHeight);
    b.Place(timer.switchId, at.value, y, kSwitchWidth, kControlHeight);
    b.Place(timer.startLabelId, at.startLabel(), y, at.startHour() - at.startLabel() - 1,
            kControlHeight);
    b.Place(timer.stopLabelId, at.stopLabel(), y, at.stopHour() - at.stopLabel() - 1,
            kControlHeight);
    const int fields[4] = {timer.startHourId, timer.startMinuteId, timer.stopHourId,
                           timer.stopMinuteId};
    const int captions[4] = {timer.startHourCaptionId, timer.startMinuteCaptionId,
                             timer.stopHourCaptionId, timer.stopMinuteCaptionId};
    const int xs[4] = {at.startHour(), at.startMinute(), at.stopHour(), at.stopMinute()};
    for (int i = 0; i < 4; ++i) {
        b.Place(fields[i], xs[i], y, kTwoDigits, kControlHeight);
        b.CaptionOver(captions[i], xs[i], kTwoDigits, captionY);
    }
    b.Colon(at.startHour() + kTwoDigits, y);
    b.Colon(at.stopHour() + kTwoDigits, y);
}

void PlaceLowerRows(Builder& b, const CameraLayout& layout, const CameraVariant& variant, int top) {
    const int x = kMargin;
    const int width = layout.width - 2 * kMargin;
    const LowerColumns at{x + kPad + kLeftLabelWidth + kLabelGap};

    // Set Clock: the clock text and Get Time.
    Cell clock{x, top, width, kShortFrame};
    b.Frame(0, clock.x, clock.y, clock.width, clock.height);
    b.Place(kIdSetClockLabel, x + kPad, clock.controlY(), kLeftLabelWidth, kControlHeight);
    b.Place(kIdSetClock, at.value, clock.controlY(), at.stopLabel() - 4 - at.value, kControlHeight);
    b.Place(kIdGetTime, at.stopLabel(), clock.controlY() - 1, at.end() - at.stopLabel(),
            kButtonHeight + 1);
    top += kShortFrame + kLowerGap;

    PlaceTimer(b, variant.timer1, {x, top, width, kTallFrame}, at);
    top += kTallFrame + kLowerGap;
    PlaceTimer(b, variant.timer2, {x, top, width, kTallFrame}, at);
    top += kTallFrame + kLowerGap;

    // Serial No.: the switch and the four characters under the timer fields.
    Cell serial{x, top, width, kShortFrame};
    b.Frame(0, serial.x, serial.y, serial.width, serial.height);
    b.Place(kIdSerialLabel, x + kPad, serial.controlY(), kLeftLabelWidth, kControlHeight);
    b.Place(kIdSerialSwitch, at.value, serial.controlY(), kSwitchWidth, kControlHeight);
    constexpr int kCharacterWidth = 26;
    const int step = (at.end() - at.startHour() - kCharacterWidth) / 3;
    for (int i = 0; i < 4; ++i) {
        b.Place(kIdSerialCharacters[i], at.startHour() + i * step, serial.controlY(),
                kCharacterWidth, kControlHeight);
    }
    top += kShortFrame + kLowerGap;

    // Time Lapse: hours : minutes : seconds with their captions.
    Cell lapse{x, top, width, kTallFrame};
    b.Frame(0, lapse.x, lapse.y, lapse.width, lapse.height);
    const int captionY = top + kCaptionTop;
    const int y = captionY + kCaptionHeight + 1;
    b.Place(kIdTimeLapseLabel, x + kPad, y, kLeftLabelWidth, kControlHeight);
    b.Place(kIdTimeLapseSwitch, at.value, y, kSwitchWidth, kControlHeight);
    for (int i = 0; i < 3; ++i) {
        const int fieldX = at.startHour() + i * (kTwoDigits + kColonWidth);
        b.Place(kIdTimeLapseFields[i], fieldX, y, kTwoDigits, kControlHeight);
        b.CaptionOver(kIdTimeLapseCaptions[i], fieldX, kTwoDigits, captionY);
        if (i < 2) b.Colon(fieldX + kTwoDigits, y);
    }
    top += kTallFrame;

    // Select, the folder and Read, then Generate, Default and Exit, centred, and the profile
    // buttons at the bottom.
    const int folderY = top + 4;
    b.Place(kIdSelect, x, folderY - 1, kPad + kLeftLabelWidth, kButtonHeight + 1);
    b.Place(kIdFolder, at.value, folderY, x + width - at.value - kReadButtonRoom, kControlHeight);
    b.Place(kIdRead, x + width - kButtonWidth, folderY - 1, kButtonWidth, kButtonHeight + 1);
    const int buttonsY = folderY + kControlHeight + 3;
    const int buttonsX = (layout.width - 3 * kButtonWidth - 2 * kButtonGap) / 2;
    const int buttons[3] = {kIdOk, kIdDefault, kIdCancel};
    for (int i = 0; i < 3; ++i) {
        b.Place(buttons[i], buttonsX + i * (kButtonWidth + kButtonGap), buttonsY, kButtonWidth,
                kButtonHeight);
    }
    // Save settings... and Open settings... under them, as wide together as the row above.
    const int profilesY = buttonsY + kButtonHeight + kProfileRowGap;
    const int profileWidth = (3 * kButtonWidth + 2 * kButtonGap - kButtonGap) / 2;
    b.Place(kIdSaveSettings, buttonsX, profilesY, profileWidth, kButtonHeight);
    b.Place(kIdOpenSettings, buttonsX + profileWidth + kButtonGap, profilesY, profileWidth,
            kButtonHeight);
    b.out.height = profilesY + kButtonHeight + kBottomMargin;
}

}  // namespace

DialogTemplate BuildCameraTemplate(const CameraLayout& layout) {
    const CameraVariant& variant = VariantOf(layout.editor);
    const std::vector<LabelControl> labels = LabelControlsOf(variant);
    DialogTemplate out;
    out.number = DialogTemplateOf(layout.editor);
    out.width = layout.width;
    Builder b{out};

    const int leftWidth =
        layout.leftColumn != 0 ? layout.leftColumn : (layout.width - 2 * kMargin - kColumnGap) / 2;
    const int rightX = kMargin + leftWidth + kColumnGap;
    const int rightWidth = layout.width - kMargin - rightX;
    // Each column stacks its settings; a row's left setting comes before its right one, which
    // is the order of the Tab key.
    struct Placed {
        int row;
        int side;
        CameraCell cell;
    };
    std::vector<Placed> placed;
    const std::span<const GridCell> columns[2] = {variant.grid.left, variant.grid.right};
    for (int side = 0; side < 2; ++side) {
        int row = 0;
        for (const GridCell& gridCell : columns[side]) {
            const CameraCell cell = CellOf(gridCell, labels, layout.coordinateRows);
            placed.push_back({row, side, cell});
            row += cell.rowSpan;
        }
    }
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed& a, const Placed& b) { return a.row < b.row; });
    int gridEnd = 0;
    for (const auto& [row, side, setting] : placed) {
        if (setting.shape == CameraCellShape::Empty) continue;
        const int y = kMargin + row * layout.rowPitch;
        const int height = (setting.rowSpan - 1) * layout.rowPitch + layout.frameHeight;
        const Cell cell{side == 0 ? kMargin : rightX, y, side == 0 ? leftWidth : rightWidth, height,
                        side == 0 ? kLeftLabelWidth : kRightLabelWidth};
        if (setting.shape == CameraCellShape::CoordinateBlock) {
            PlaceCoordinates(b, variant.coordinates, cell);
        } else {
            PlaceSetting(b, setting, cell);
        }
        gridEnd = std::max(gridEnd, y + height);
    }
    PlaceLowerRows(b, layout, variant, gridEnd + kLowerGap);
    return out;
}

}  // namespace quorvel

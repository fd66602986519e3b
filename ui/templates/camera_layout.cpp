#include "ui/templates/camera_layout.hpp"

#include <algorithm>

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
constexpr int kCaptionHeight = 10;
constexpr int kSwitchWidth = 46;  // an Off/On list; short lists keep room for small fonts
constexpr int kTwoDigits = 18;    // a number field of hours, minutes or seconds
constexpr int kColonWidth = 4;
constexpr int kCaptionWidth = 22;  // "Hour" / "Min" / "Sec" above a two-digit field
constexpr int kLowerGap = 3;       // between the frames below the grid
constexpr int kShortFrame = 22;    // Set Clock, Serial No.
constexpr int kTallFrame = 34;     // a row of fields with captions above them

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
        case CameraCellShape::UnitAndNumber:
        case CameraCellShape::SwitchAndField:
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
void PlaceCoordinates(Builder& b, const CameraCoordinateBlock& block, const Cell& cell) {
    constexpr int kRowLabel = 39;
    constexpr int kDirection = 46;
    constexpr int kDegrees = 29;
    constexpr int kMinutes = 22;
    const int columns[4] = {kDirection, kDegrees, kMinutes, kMinutes};
    b.Frame(0, cell.x, cell.y, cell.width, cell.height);
    const int left = cell.x + kPad;
    b.Place(block.title, left, cell.y + 3, cell.width - 2 * kPad, kCaptionHeight);
    const int captionY = cell.y + 3 + kCaptionHeight + 1;
    const int rowY[2] = {captionY + kCaptionHeight + 1,
                         captionY + kCaptionHeight + 1 + kControlHeight + 3};
    const std::array<int, 5>* rows[2] = {&block.longitude, &block.latitude};
    for (int row = 0; row < 2; ++row) {
        b.Place((*rows[row])[0], left, rowY[row], kRowLabel, kControlHeight);
    }
    int x = left + kRowLabel + 1;
    for (int column = 0; column < 4; ++column) {
        b.Place(block.captions[column], x, captionY, columns[column], kCaptionHeight);
        for (int row = 0; row < 2; ++row) {
            b.Place((*rows[row])[column + 1], x, rowY[row], columns[column], kControlHeight);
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

void PlaceTimer(Builder& b, const CameraTimerRow& timer, const Cell& frame,
                const LowerColumns& at) {
    b.Frame(0, frame.x, frame.y, frame.width, frame.height);
    const int captionY = frame.y + 3;
    const int y = captionY + kCaptionHeight + 1;
    b.Place(timer.label, frame.x + kPad, y, kLeftLabelWidth, kControlHeight);
    b.Place(timer.switchList, at.value, y, kSwitchWidth, kControlHeight);
    b.Place(timer.startLabel, at.startLabel(), y, at.startHour() - at.startLabel() - 1,
            kControlHeight);
    b.Place(timer.stopLabel, at.stopLabel(), y, at.stopHour() - at.stopLabel() - 1, kControlHeight);
    const int fields[4] = {timer.startHour, timer.startMinute, timer.stopHour, timer.stopMinute};
    const int xs[4] = {at.startHour(), at.startMinute(), at.stopHour(), at.stopMinute()};
    for (int i = 0; i < 4; ++i) {
        b.Place(fields[i], xs[i], y, kTwoDigits, kControlHeight);
        b.CaptionOver(timer.captions[i], xs[i], kTwoDigits, captionY);
    }
    b.Colon(at.startHour() + kTwoDigits, y);
    b.Colon(at.stopHour() + kTwoDigits, y);
}

void PlaceLowerRows(Builder& b, const CameraLayout& layout, int top) {
    const int x = kMargin;
    const int width = layout.width - 2 * kMargin;
    const LowerColumns at{x + kPad + kLeftLabelWidth + kLabelGap};

    // Set Clock: the clock text and Get Time.
    Cell clock{x, top, width, kShortFrame};
    b.Frame(0, clock.x, clock.y, clock.width, clock.height);
    b.Place(1018, x + kPad, clock.controlY(), kLeftLabelWidth, kControlHeight);
    b.Place(1030, at.value, clock.controlY(), at.stopLabel() - 4 - at.value, kControlHeight);
    b.Place(1031, at.stopLabel(), clock.controlY() - 1, at.end() - at.stopLabel(),
            kButtonHeight + 1);
    top += kShortFrame + kLowerGap;

    PlaceTimer(b, layout.timer1, {x, top, width, kTallFrame}, at);
    top += kTallFrame + kLowerGap;
    PlaceTimer(b, layout.timer2, {x, top, width, kTallFrame}, at);
    top += kTallFrame + kLowerGap;

    // Serial No.: the switch and the four characters under the timer fields.
    Cell serial{x, top, width, kShortFrame};
    b.Frame(0, serial.x, serial.y, serial.width, serial.height);
    b.Place(1021, x + kPad, serial.controlY(), kLeftLabelWidth, kControlHeight);
    b.Place(1032, at.value, serial.controlY(), kSwitchWidth, kControlHeight);
    constexpr int kCharacterWidth = 26;
    const int step = (at.end() - at.startHour() - kCharacterWidth) / 3;
    const int characters[4] = {1034, 1035, 1036, 1037};
    for (int i = 0; i < 4; ++i) {
        b.Place(characters[i], at.startHour() + i * step, serial.controlY(), kCharacterWidth,
                kControlHeight);
    }
    top += kShortFrame + kLowerGap;

    // Time Lapse: hours : minutes : seconds with their captions.
    Cell lapse{x, top, width, kTallFrame};
    b.Frame(0, lapse.x, lapse.y, lapse.width, lapse.height);
    const int captionY = top + 3;
    const int y = captionY + kCaptionHeight + 1;
    b.Place(1020, x + kPad, y, kLeftLabelWidth, kControlHeight);
    b.Place(1033, at.value, y, kSwitchWidth, kControlHeight);
    const int fields[3] = {1038, 1039, 1040};
    const int captions[3] = {1126, 1127, 1128};
    for (int i = 0; i < 3; ++i) {
        const int fieldX = at.startHour() + i * (kTwoDigits + kColonWidth);
        b.Place(fields[i], fieldX, y, kTwoDigits, kControlHeight);
        b.CaptionOver(captions[i], fieldX, kTwoDigits, captionY);
        if (i < 2) b.Colon(fieldX + kTwoDigits, y);
    }
    top += kTallFrame;

    // Select and the folder, then Read, Generate, Default and Exit at the bottom, centred.
    const int folderY = top + 6;
    b.Place(1057, x, folderY - 1, kPad + kLeftLabelWidth, kButtonHeight + 1);
    b.Place(1064, at.value, folderY, x + width - at.value, kControlHeight);
    constexpr int kButtonWidth = 64;
    constexpr int kButtonGap = 6;
    const int buttonsY = layout.height - 7 - kButtonHeight;
    const int buttons[4] = {kIdRead, 1, 1062, 2};
    const int buttonsX = (layout.width - 4 * kButtonWidth - 3 * kButtonGap) / 2;
    for (int i = 0; i < 4; ++i) {
        b.Place(buttons[i], buttonsX + i * (kButtonWidth + kButtonGap), buttonsY, kButtonWidth,
                kButtonHeight);
    }
}

}  // namespace

DialogTemplate BuildCameraTemplate(const CameraLayout& layout) {
    DialogTemplate out;
    out.number = layout.number;
    out.width = layout.width;
    out.height = layout.height;
    Builder b{out};

    const int leftWidth =
        layout.leftColumn != 0 ? layout.leftColumn : (layout.width - 2 * kMargin - kColumnGap) / 2;
    const int rightX = kMargin + leftWidth + kColumnGap;
    const int rightWidth = layout.width - kMargin - rightX;
    int gridEnd = 0;
    for (int row = 0; row < static_cast<int>(layout.rows.size()); ++row) {
        const int shift = row < static_cast<int>(layout.rowShift.size()) ? layout.rowShift[row] : 0;
        const int y = kMargin + row * layout.rowPitch + shift;
        const CameraCell* cells[2] = {&layout.rows[row].left, &layout.rows[row].right};
        for (int side = 0; side < 2; ++side) {
            const CameraCell& setting = *cells[side];
            if (setting.shape == CameraCellShape::Empty) continue;
            const int height = (setting.rowSpan - 1) * layout.rowPitch + layout.frameHeight;
            const Cell cell{side == 0 ? kMargin : rightX, y, side == 0 ? leftWidth : rightWidth,
                            height, side == 0 ? kLeftLabelWidth : kRightLabelWidth};
            if (setting.shape == CameraCellShape::CoordinateBlock) {
                PlaceCoordinates(b, layout.coordinates, cell);
            } else {
                PlaceSetting(b, setting, cell);
            }
            gridEnd = std::max(gridEnd, y + height);
        }
    }
    PlaceLowerRows(b, layout, gridEnd + kLowerGap);
    return out;
}

}  // namespace quorvel

/*
 * Builds the list that ties each field of a camera editor to the ids of the captions naming it.
 * FieldNamesOf walks the two grid columns, the coordinate rows, both timers, the serial number and
 * the time lapse fields of one variant. It appends one entry per field, with the caption ids
 * ordered from the general label to the particular caption.
 */
#include "camera/camera_field_names.hpp"

#include <algorithm>

namespace quorvel {

namespace {

void AddGrid(std::vector<FieldNames>& out, std::span<const GridCell> column,
             const std::vector<LabelControl>& labels) {
    // A cell's second id may be a caption and not a field; looking it up among the variant's own
    // labels tells the two apart.
    const auto isLabel = [&labels](int id) {
        return std::any_of(labels.begin(), labels.end(),
                           [id](const LabelControl& l) { return l.id == id; });
    };
    for (const GridCell& cell : column) {
        if (cell.kind != CellKind::Setting) continue;
        const auto [first, second] = cell.valueIds;
        // An id of 0 marks an empty place in the cell.
        if (first != 0) out.push_back({first, {cell.labelId}});
        // "Sec" after Video Length is a unit, no field. A field after a list is named by the
        // list's entry too, so that the two differ: "Interval Min", "Wireless PWD On".
        if (second != 0 && !isLabel(second)) out.push_back({second, {cell.labelId, first}});
    }
}

void AddTimer(std::vector<FieldNames>& out, const TimerControls& t) {
    out.push_back({t.switchId, {t.labelId}});
    out.push_back({t.startHourId, {t.labelId, t.startLabelId, t.startHourCaptionId}});
    out.push_back({t.startMinuteId, {t.labelId, t.startLabelId, t.startMinuteCaptionId}});
    out.push_back({t.stopHourId, {t.labelId, t.stopLabelId, t.stopHourCaptionId}});
    out.push_back({t.stopMinuteId, {t.labelId, t.stopLabelId, t.stopMinuteCaptionId}});
}

}  // namespace

std::vector<FieldNames> FieldNamesOf(const CameraVariant& variant) {
    std::vector<FieldNames> out;
    const std::vector<LabelControl> labels = LabelControlsOf(variant);
    AddGrid(out, variant.grid.left, labels);
    AddGrid(out, variant.grid.right, labels);
    for (const CoordinateControls& row : variant.coordinates) {
        const int fields[4] = {row.directionId, row.degreesId, row.minutesId, row.secondsId};
        for (int column = 0; column < 4; ++column) {
            // The captions are offset by one from the fields: the direction takes caption 1 and
            // the seconds take caption 4. Caption 0 names no field here.
            out.push_back({fields[column], {row.labelId, kIdCoordinateCaptions[column + 1]}});
        }
    }
    out.push_back({kIdSetClock, {kIdSetClockLabel}});
    AddTimer(out, variant.timer1);
    AddTimer(out, variant.timer2);
    out.push_back({kIdSerialSwitch, {kIdSerialLabel}});
    for (std::size_t i = 0; i < kIdSerialCharacters.size(); ++i) {
        // Places count from 1 because a position of 0 means the field has none, so the four
        // characters get 1 to 4.
        out.push_back({kIdSerialCharacters[i], {kIdSerialLabel}, static_cast<int>(i) + 1});
    }
    out.push_back({kIdTimeLapseSwitch, {kIdTimeLapseLabel}});
    for (std::size_t i = 0; i < kIdTimeLapseFields.size(); ++i) {
        out.push_back({kIdTimeLapseFields[i], {kIdTimeLapseLabel, kIdTimeLapseCaptions[i]}});
    }
    return out;
}

}  // namespace quorvel

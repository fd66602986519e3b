/*
 * Finds the encoder inputs that reproduce a menu record by treating the encoder as a black box.
 * LayoutOf builds a model's layout once: the probes, the bytes each one moves, and groups of
 * probes that share bytes. DecodeMenuRecord then searches each group with ReadGroup, sets the
 * values found on a base input and encodes the whole to list the bytes that differ. Groups own
 * disjoint bytes, so each can be read without regard to the others. Layouts and learnt groups are
 * cached without a lock, so calls must not run at the same time.
 */
#include "cli/menu_record_decoder.hpp"

#include <algorithm>
#include <functional>
#include <map>
#include <numeric>
#include <optional>

#include "camera/camera_fields.hpp"
#include "camera/camera_options.hpp"
#include "camera/menu_record.hpp"
#include "catalogue/model_catalogue.hpp"

namespace quorvel::cli {

namespace {

// Bytes 56..59 hold the CRC and CR LF, which are checked on their own.
constexpr std::size_t kSettingBytes = 56;
constexpr std::size_t kSerialLength = 4;
constexpr int kSerialCodes = 36;
constexpr int kByteValues = 256;
// Combinations a reading tries before it learns every combination of the group.
constexpr std::size_t kQuickTries = 32;

// One input of the encoder and the values it can take.
struct Probe {
    std::string name;  // the field name; empty for the clock, language and TV mode
    std::vector<int> candidates;
    std::function<void(MenuInput&, int)> set;
};

// Probes whose bytes overlap (the interval unit and value share one byte) are read together.
struct ProbeGroup {
    std::vector<std::size_t> probes;
    // Ascending byte offsets. The keys of allValues list their bytes in this same order.
    std::vector<std::size_t> positions;
    // Every combination by the bytes it writes, learnt once a reading had to search long.
    mutable std::optional<std::map<std::vector<std::uint8_t>, std::vector<int>>> allValues;
};

struct MenuLayout {
    int model = 1;
    MenuInput base;
    std::vector<Probe> probes;
    std::vector<ProbeGroup> groups;
    std::vector<std::string> unstoredFields;
};

std::vector<int> Span(int first, int last) {
    std::vector<int> values(static_cast<std::size_t>(last - first + 1));
    std::iota(values.begin(), values.end(), first);
    return values;
}

RecordBlock Encode(int model, const MenuInput& input) {
    return EncodeMenuRecord(CameraEditorFor(model), input.settings, input.clock, input.languageByte,
                            input.tvModeByte);
}

// Values an input keeps while another is probed, and also what a reading falls back to where
// nothing matches. tvModeByte stays at its default 0.
MenuInput BaseInput(int model) {
    MenuInput base;
    base.settings = InitialSettings(model, u"0000");
    base.clock = CapturedClock{30, 20, 10, 7, 5, 2014};
    base.languageByte = 2;
    return base;
}

// Month, day, time, language and TV mode take every byte value, not just sensible ones, so that an
// impossible date such as month 200 can be read back as it stands. The year is limited to the
// camera's range.
void AddClockProbes(std::vector<Probe>& probes) {
    const auto bytes = Span(0, kByteValues - 1);
    probes.push_back({"", Span(kFirstCameraYear, kLastCameraYear),
                      [](MenuInput& in, int v) { in.clock.year = v; }});
    probes.push_back({"", bytes, [](MenuInput& in, int v) { in.clock.month = v; }});
    probes.push_back({"", bytes, [](MenuInput& in, int v) { in.clock.day = v; }});
    probes.push_back({"", bytes, [](MenuInput& in, int v) { in.clock.hour = v; }});
    probes.push_back({"", bytes, [](MenuInput& in, int v) { in.clock.minute = v; }});
    probes.push_back({"", bytes, [](MenuInput& in, int v) { in.clock.second = v; }});
    probes.push_back(
        {"", bytes, [](MenuInput& in, int v) { in.languageByte = static_cast<std::uint8_t>(v); }});
    probes.push_back(
        {"", bytes, [](MenuInput& in, int v) { in.tvModeByte = static_cast<std::uint8_t>(v); }});
}

// Text fields other than the two handled here get no probe, so they are neither read nor reported
// as unstored. The setters keep copies of field and k, as they are called after the loops have
// ended.
void AddFieldProbes(int model, std::vector<Probe>& probes) {
    for (const CameraFieldDescription& field : MenuFileFieldsOf(model)) {
        if (field.kind != FieldKind::Text) {
            probes.push_back({field.name, Span(field.min, field.max),
                              [field](MenuInput& in, int v) { field.setInt(in.settings, v); }});
        } else if (field.name == FieldName(CameraField::SerialCharacters)) {
            for (std::size_t k = 0; k < kSerialLength; ++k) {
                probes.push_back({field.name, Span(0, kSerialCodes - 1), [k](MenuInput& in, int v) {
                                      in.settings.serialCharacters[k] = v;
                                  }});
            }
        } else if (field.name == FieldName(CameraField::WirelessPassword)) {
            // Four digits; the base password is "0000", so each probe moves one digit.
            for (std::size_t k = 0; k < static_cast<std::size_t>(kWirelessPasswordLength); ++k) {
                probes.push_back({field.name, Span(0, 9), [k](MenuInput& in, int v) {
                                      in.settings.wirelessPassword[k] =
                                          static_cast<char16_t>(u'0' + v);
                                  }});
            }
        }
    }
}

// The bytes a probe moves, from a few of its values: enough to find them, and a byte it
// moves only for other values would show up as a difference when the reading is checked.
std::vector<std::size_t> MovedBytes(int model, const MenuInput& base, const Probe& probe) {
    // CRC bytes 56 and 57 stay out of the comparison: they change along with the settings and
    // would tie unrelated probes into one group.
    const RecordBlock baseBytes = Encode(model, base);
    const std::size_t n = probe.candidates.size();
    std::vector<bool> moved(kSettingBytes, false);
    // For 256 candidates this tries positions 0, 1, 128 and 255. One candidate may equal the base
    // value and move nothing, which is why several are tried. With n = 0, n - 1 wraps to a huge
    // number and the check below skips it.
    for (std::size_t at : {std::size_t{0}, std::size_t{1}, n / 2, n - 1}) {
        if (at >= n) continue;
        MenuInput input = base;
        probe.set(input, probe.candidates[at]);
        const RecordBlock bytes = Encode(model, input);
        for (std::size_t i = 0; i < kSettingBytes; ++i) {
            moved[i] = moved[i] || bytes[i] != baseBytes[i];
        }
    }
    std::vector<std::size_t> positions;
    for (std::size_t i = 0; i < kSettingBytes; ++i) {
        if (moved[i]) positions.push_back(i);
    }
    return positions;
}

// The first combination of the group's values, in candidate order, that writes the record's
// bytes at the group's positions; nothing when none does.
std::optional<std::vector<int>> ReadGroup(int model, const MenuLayout& layout,
                                          const ProbeGroup& group, const RecordBlock& record) {
    std::vector<std::uint8_t> wanted;
    for (std::size_t p : group.positions) wanted.push_back(record[p]);
    // Once the group is learnt, a lookup replaces the search. The map was stored after a full run,
    // so a missing key means no combination writes these bytes.
    if (group.allValues) {
        const auto found = group.allValues->find(wanted);
        if (found == group.allValues->end()) return std::nullopt;
        return found->second;
    }
    std::map<std::vector<std::uint8_t>, std::vector<int>> tried;
    std::optional<std::vector<int>> match;
    std::vector<std::size_t> at(group.probes.size(), 0);
    while (true) {
        MenuInput input = layout.base;
        std::vector<int> values;
        for (std::size_t i = 0; i < group.probes.size(); ++i) {
            const Probe& probe = layout.probes[group.probes[i]];
            values.push_back(probe.candidates[at[i]]);
            probe.set(input, values.back());
        }
        const RecordBlock bytes = Encode(model, input);
        std::vector<std::uint8_t> written;
        for (std::size_t p : group.positions) written.push_back(bytes[p]);
        if (!match && written == wanted) {
            // Usual values come early; after a long search, learn the whole group instead.
            if (tried.size() < kQuickTries) return values;
            match = values;
        }
        // emplace keeps the first combination for a byte pattern, so a later lookup gives the same
        // answer as the search in candidate order. Repeated patterns do not add to tried.size(),
        // which counts distinct ones against kQuickTries.
        tried.emplace(std::move(written), std::move(values));

        // Counts up like an odometer, first probe fastest. Sizes 3 and 2 give (0,0), (1,0), (2,0),
        // (0,1), (1,1), (2,1); then every position wraps to 0, i reaches the end and the loop
        // stops.
        std::size_t i = 0;
        for (; i < at.size(); ++i) {
            if (++at[i] < layout.probes[group.probes[i]].candidates.size()) break;
            at[i] = 0;
        }
        if (i == at.size()) break;
    }
    group.allValues = std::move(tried);
    return match;
}

std::size_t Root(std::vector<std::size_t>& parent, std::size_t p) {
    while (parent[p] != p) p = parent[p] = parent[parent[p]];
    return p;
}

// Joins probes that move a common byte, directly or through others. If probe 8 moves byte 20 and
// probe 9 moves bytes 20 and 21, then 9 is joined to 8 and the group {8, 9} gets bytes 20 and 21.
void GroupProbes(int model, MenuLayout& layout) {
    const std::size_t count = layout.probes.size();
    std::vector<std::vector<std::size_t>> moved;
    for (const Probe& probe : layout.probes) moved.push_back(MovedBytes(model, layout.base, probe));

    std::vector<std::size_t> parent(count);
    std::iota(parent.begin(), parent.end(), std::size_t{0});
    std::vector<std::optional<std::size_t>> ownerOfByte(kSettingBytes);
    for (std::size_t p = 0; p < count; ++p) {
        for (std::size_t position : moved[p]) {
            if (!ownerOfByte[position]) {
                ownerOfByte[position] = p;
            } else {
                parent[Root(parent, p)] = Root(parent, *ownerOfByte[position]);
            }
        }
    }
    // Roots are read after the last merge, as a merge can change the root of probes already
    // handled.
    std::map<std::size_t, ProbeGroup> byRoot;
    for (std::size_t p = 0; p < count; ++p) {
        // A probe that moves nothing has no bytes to read it from. Named ones are reported, once
        // per probe, so a text field can appear several times.
        if (moved[p].empty()) {
            if (!layout.probes[p].name.empty())
                layout.unstoredFields.push_back(layout.probes[p].name);
            continue;
        }
        byRoot[Root(parent, p)].probes.push_back(p);
    }
    for (std::size_t position = 0; position < kSettingBytes; ++position) {
        if (ownerOfByte[position]) {
            byRoot[Root(parent, *ownerOfByte[position])].positions.push_back(position);
        }
    }
    for (auto& [root, group] : byRoot) layout.groups.push_back(std::move(group));
}

const MenuLayout& LayoutOf(int model) {
    static std::map<int, MenuLayout> layouts;
    auto found = layouts.find(model);
    if (found != layouts.end()) return found->second;
    MenuLayout layout;
    layout.model = model;
    layout.base = BaseInput(model);
    AddClockProbes(layout.probes);
    AddFieldProbes(model, layout.probes);
    GroupProbes(model, layout);
    // References into a std::map stay valid when other models are added later, so callers may keep
    // the result.
    return layouts.emplace(model, std::move(layout)).first->second;
}

}  // namespace

// An invalid model is read as model 1, and decoded.model says so.
DecodedMenu DecodeMenuRecord(const RecordBlock& record, int model) {
    if (!IsValidModelIndex(model)) model = 1;
    const MenuLayout& layout = LayoutOf(model);
    DecodedMenu decoded;
    decoded.model = model;
    decoded.input = layout.base;
    decoded.unstoredFields = layout.unstoredFields;
    for (const ProbeGroup& group : layout.groups) {
        const auto values = ReadGroup(model, layout, group, record);
        if (!values) continue;  // shows up as a difference below
        for (std::size_t i = 0; i < group.probes.size(); ++i) {
            layout.probes[group.probes[i]].set(decoded.input, (*values)[i]);
        }
    }
    // Comparing all 56 bytes, not just the grouped ones, also catches bytes that no probe moves,
    // such as a constant the model writes differently.
    const RecordBlock expected = Encode(model, decoded.input);
    for (std::size_t i = 0; i < kSettingBytes; ++i) {
        if (record[i] != expected[i]) decoded.differences.push_back({i, record[i], expected[i]});
    }
    return decoded;
}

}  // namespace quorvel::cli

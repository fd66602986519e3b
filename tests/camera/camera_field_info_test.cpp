/*
 * Checks the descriptions that CameraFieldsOf builds for an editor class and a model, and the
 * typed access they give to a CameraSettings. A test fetches the list, looks a description up by
 * name with Find, then inspects its kind, options and limits, or passes it a settings object to
 * read or change. The settings object is the only state that changes. Refused input must leave it
 * as it was, so the tests read it again after each group of bad values.
 */
#include "camera/camera_field_info.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "camera/camera_options.hpp"

namespace quorvel {
namespace {

using C = CameraEditorClass;
using Owned = std::vector<std::u16string>;

// Returns a reference into the caller's vector, so a list used beyond one expression must be kept
// in a local, as kj and kl are. A missing name throws, which fails the test instead of
// dereferencing end().
const CameraFieldInfo& Find(const std::vector<CameraFieldInfo>& fields, std::string_view name) {
    const auto it = std::find_if(fields.begin(), fields.end(),
                                 [name](const CameraFieldInfo& f) { return f.name == name; });
    if (it == fields.end()) throw std::runtime_error("no field " + std::string(name));
    return *it;
}

bool Has(const std::vector<CameraFieldInfo>& fields, std::string_view name) {
    return std::any_of(fields.begin(), fields.end(),
                       [name](const CameraFieldInfo& f) { return f.name == name; });
}

TEST(CameraFieldInfoTest, DescribesEachClassByFieldName) {
    const auto kj = CameraFieldsOf(C::CQuorvelKJMenu, 11);
    // The two counts must agree, so a setting listed for the class but left undescribed shows up
    // here.
    EXPECT_EQ(kj.size(), SettingsOf(C::CQuorvelKJMenu).size());
    EXPECT_TRUE(Has(kj, "longitudeDegrees"));
    EXPECT_FALSE(Has(kj, "wirelessPassword"));
    EXPECT_FALSE(Has(CameraFieldsOf(C::CQuorvelKDMenu, 6), "sidePir"));

    const CameraFieldInfo& timeStamp = Find(kj, "timeStamp");
    EXPECT_EQ(timeStamp.kind, CameraFieldKind::Choice);
    EXPECT_EQ(timeStamp.options, (Owned{u"On", u"Off"}));
    EXPECT_EQ(Find(kj, "timer1Switch").options, (Owned{u"Off", u"On"}));
    EXPECT_EQ(Find(kj, "longitudeDirection").options, (Owned{u"E", u"W"}));
    EXPECT_EQ(Find(kj, "imageSize").options, (Owned{u"5MP", u"12MP"}));
    // For a choice, max is the last valid index, not a count: two sizes give 1.
    EXPECT_EQ(Find(kj, "imageSize").max, 1);

    const CameraFieldInfo& degrees = Find(kj, "latitudeDegrees");
    EXPECT_EQ(degrees.kind, CameraFieldKind::Number);
    EXPECT_EQ(degrees.min, 0);
    EXPECT_EQ(degrees.max, 90);
    EXPECT_EQ(Find(kj, "videoLengthSeconds").min, 1);

    // The image list follows the model inside the generic class.
    EXPECT_EQ(Find(CameraFieldsOf(C::CQuorvelCameraMenu, 5), "imageSize").options,
              (Owned{u"12MP", u"5MP", u"1.3MP"}));
}

TEST(CameraFieldInfoTest, ReadsAndWritesValuesByName) {
    const auto kl = CameraFieldsOf(C::CQuorvelKLMenu, 14);
    CameraSettings s = InitialSettings(14, u"9947");

    EXPECT_TRUE(Find(kl, "videoLengthSeconds").SetText(s, u"45"));
    EXPECT_EQ(s.videoLengthSeconds, 45);
    // One past the accepted limit and non-numeric text are both refused, and 45 survives both.
    EXPECT_FALSE(Find(kl, "videoLengthSeconds").SetText(s, u"61"));
    EXPECT_FALSE(Find(kl, "videoLengthSeconds").SetText(s, u"abc"));
    EXPECT_EQ(s.videoLengthSeconds, 45);
    EXPECT_EQ(Find(kl, "videoLengthSeconds").GetText(s), u"45");

    // A choice is stored as an index, so with three date formats 2 is the last one and 3 is
    // refused.
    EXPECT_TRUE(Find(kl, "dateFormat").SetInt(s, 2));
    EXPECT_FALSE(Find(kl, "dateFormat").SetInt(s, 3));
    EXPECT_EQ(Find(kl, "dateFormat").GetInt(s), 2);

    EXPECT_TRUE(Find(kl, "wirelessPassword").SetText(s, u"12"));
    EXPECT_FALSE(Find(kl, "wirelessPassword").SetText(s, u"12345"));
    EXPECT_FALSE(Find(kl, "wirelessPassword").SetText(s, u"1a"));
    EXPECT_EQ(Find(kl, "wirelessPassword").GetText(s), u"12");

    EXPECT_TRUE(Find(kl, "serialCharacters").SetText(s, u"Z09A"));
    // Each character becomes its index in the digits-then-letters list: Z is 35, 0 is 0, 9 is 9
    // and A is 10. Lower case and a text of three characters are refused whole, without a partial
    // write.
    EXPECT_EQ(s.serialCharacters, (std::array<int, 4>{35, 0, 9, 10}));
    EXPECT_EQ(Find(kl, "serialCharacters").GetText(s), u"Z09A");
    EXPECT_FALSE(Find(kl, "serialCharacters").SetText(s, u"z09A"));
    EXPECT_FALSE(Find(kl, "serialCharacters").SetText(s, u"Z09"));
    EXPECT_EQ(s.serialCharacters, (std::array<int, 4>{35, 0, 9, 10}));

    EXPECT_TRUE(Find(kl, "outputFolder").SetText(s, u"/media/card"));
    EXPECT_EQ(s.outputFolder, u"/media/card");
}

}  // namespace
}  // namespace quorvel

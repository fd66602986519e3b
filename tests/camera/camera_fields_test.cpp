/*
 * Exercises CameraFieldDescription, through which a setting is found by name and then read or
 * written without knowing its member in CameraSettings. CameraFieldsOf supplies the list for a
 * class and a model, and Find picks one entry from it. The option texts come from a call that
 * takes the current settings, while kind, min and max are plain values. The setters report success
 * as a bool, and a refusal must not alter the settings.
 */
#include "camera/camera_fields.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "camera/camera_options.hpp"

namespace quorvel {
namespace {

using C = CameraEditorClass;
using Owned = std::vector<std::u16string>;

// The result points into the vector passed in. With a temporary list it may be used only within
// the same full expression, as the imageSize check on CQuorvelCameraMenu does.
const CameraFieldDescription& Find(const std::vector<CameraFieldDescription>& fields,
                                   std::string_view name) {
    const auto it =
        std::find_if(fields.begin(), fields.end(),
                     [name](const CameraFieldDescription& f) { return f.name == name; });
    if (it == fields.end()) throw std::runtime_error("no field " + std::string(name));
    return *it;
}

// Answers by bool where Find would throw, so the absence of a field can be checked too.
bool Has(const std::vector<CameraFieldDescription>& fields, std::string_view name) {
    return std::any_of(fields.begin(), fields.end(),
                       [name](const CameraFieldDescription& f) { return f.name == name; });
}

TEST(CameraFieldsTest, DescribesEachClassByFieldName) {
    const CameraSettings s0;  // the lists here do not depend on other settings
    const auto kj = CameraFieldsOf(C::CQuorvelKJMenu, 11);
    EXPECT_EQ(kj.size(), SettingsOf(C::CQuorvelKJMenu).size());
    EXPECT_TRUE(Has(kj, "longitudeDegrees"));
    EXPECT_FALSE(Has(kj, "wirelessPassword"));
    EXPECT_FALSE(Has(CameraFieldsOf(C::CQuorvelKDMenu, 6), "sidePir"));

    const CameraFieldDescription& timeStamp = Find(kj, "timeStamp");
    EXPECT_EQ(timeStamp.kind, FieldKind::Choice);
    // The order matters because the stored value is the position: 0 means On for timeStamp but Off
    // for timer1Switch.
    EXPECT_EQ(timeStamp.options(s0), (Owned{u"On", u"Off"}));
    EXPECT_EQ(Find(kj, "timer1Switch").options(s0), (Owned{u"Off", u"On"}));
    EXPECT_EQ(Find(kj, "longitudeDirection").options(s0), (Owned{u"E", u"W"}));
    EXPECT_EQ(Find(kj, "imageSize").options(s0), (Owned{u"5MP", u"12MP"}));
    EXPECT_EQ(Find(kj, "imageSize").max, 1);

    const CameraFieldDescription& degrees = Find(kj, "latitudeDegrees");
    EXPECT_EQ(degrees.kind, FieldKind::Number);
    // For a number, min and max bound the value itself, here 0 to 90 degrees, whereas for
    // imageSize above max is an index.
    EXPECT_EQ(degrees.min, 0);
    EXPECT_EQ(degrees.max, 90);
    EXPECT_EQ(Find(kj, "videoLengthSeconds").min, 1);

    // The image list follows the model inside the generic class.
    EXPECT_EQ(Find(CameraFieldsOf(C::CQuorvelCameraMenu, 5), "imageSize").options(s0),
              (Owned{u"12MP", u"5MP", u"1.3MP"}));
}

TEST(CameraFieldsTest, ReadsAndWritesValuesByName) {
    const auto kl = CameraFieldsOf(C::CQuorvelKLMenu, 14);
    CameraSettings s = InitialSettings(14, u"9947");

    EXPECT_TRUE(Find(kl, "videoLengthSeconds").setText(s, u"45"));
    EXPECT_EQ(s.videoLengthSeconds, 45);
    // 61 lies outside the range and abc is no number. Both return false, and the length set before
    // them stays at 45.
    EXPECT_FALSE(Find(kl, "videoLengthSeconds").setText(s, u"61"));
    EXPECT_FALSE(Find(kl, "videoLengthSeconds").setText(s, u"abc"));
    EXPECT_EQ(s.videoLengthSeconds, 45);
    EXPECT_EQ(Find(kl, "videoLengthSeconds").getText(s), u"45");

    EXPECT_TRUE(Find(kl, "dateFormat").setInt(s, 2));
    EXPECT_FALSE(Find(kl, "dateFormat").setInt(s, 3));
    EXPECT_EQ(Find(kl, "dateFormat").getInt(s), 2);

    EXPECT_TRUE(Find(kl, "wirelessPassword").setText(s, u"12"));
    // Five characters are too many and a letter is not a digit. The shorter password 12 is
    // accepted and reads back without padding.
    EXPECT_FALSE(Find(kl, "wirelessPassword").setText(s, u"12345"));
    EXPECT_FALSE(Find(kl, "wirelessPassword").setText(s, u"1a"));
    EXPECT_EQ(Find(kl, "wirelessPassword").getText(s), u"12");

    EXPECT_TRUE(Find(kl, "serialCharacters").setText(s, u"Z09A"));
    EXPECT_EQ(s.serialCharacters, (std::array<int, 4>{35, 0, 9, 10}));
    EXPECT_EQ(Find(kl, "serialCharacters").getText(s), u"Z09A");
    EXPECT_FALSE(Find(kl, "serialCharacters").setText(s, u"z09A"));
    EXPECT_FALSE(Find(kl, "serialCharacters").setText(s, u"Z09"));
    // Still the indexes of Z09A, which shows that neither refused text changed even one of the
    // four positions.
    EXPECT_EQ(s.serialCharacters, (std::array<int, 4>{35, 0, 9, 10}));

    EXPECT_TRUE(Find(kl, "outputFolder").setText(s, u"/media/card"));
    EXPECT_EQ(s.outputFolder, u"/media/card");
}

}  // namespace
}  // namespace quorvel

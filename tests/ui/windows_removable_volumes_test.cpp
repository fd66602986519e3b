// The removable drives of Windows, run by scripts/test-windows-volumes under Wine: the script
// declares drive R: a floppy (so DRIVE_REMOVABLE) over an empty folder and names the letter in
// QUORVEL_TEST_REMOVABLE_DRIVE.
#include <gtest/gtest.h>

#if defined(_WIN32)

#include <cstdlib>
#include <fstream>

#include "app/card_contents.hpp"
#include "camera/menu_record.hpp"
#include "ui/platform/windows_removable_volumes.hpp"

namespace quorvel {
namespace {

TEST(WindowsVolumes, ListsOnlyDrivesWithARemovableMedium) {
    // C: is a fixed disk on every Windows and under Wine: it is never listed.
    for (const RemovableVolume& volume : WindowsRemovableVolumes().Mounted()) {
        EXPECT_NE(volume.place, u"C:");
        EXPECT_EQ(volume.place.size(), 2u);
        EXPECT_EQ(volume.root.u16string(), volume.place + u"\\");
    }
}

TEST(WindowsVolumes, DISABLED_TheDeclaredRemovableDriveShowsItsCard) {
    const char* letter = std::getenv("QUORVEL_TEST_REMOVABLE_DRIVE");
    ASSERT_NE(letter, nullptr);
    const std::u16string place{static_cast<char16_t>(letter[0]), u':'};
    // The factory record, as a camera leaves it on its card.
    const RecordBlock record = FixedFactoryRecord();
    std::ofstream(std::filesystem::path(place + u"\\MENU.DAT"), std::ios::binary)
        .write(reinterpret_cast<const char*>(record.data()),
               static_cast<std::streamsize>(record.size()));
    const std::vector<CardContents> cards = InspectCards(WindowsRemovableVolumes());
    ASSERT_EQ(cards.size(), 1u);
    const CardContents& card = cards.front();
    EXPECT_EQ(card.volume.place, place);
    EXPECT_FALSE(card.volume.fileSystem.empty());
    EXPECT_GT(card.volume.size, 0u);
    EXPECT_EQ(card.files, std::vector<CardFileKind>{CardFileKind::Menu});
    EXPECT_EQ(card.menuModels, (std::vector<int>{2, 4, 6, 7, 8, 9, 10, 11, 12, 14}));
}

}  // namespace
}  // namespace quorvel

#endif  // _WIN32

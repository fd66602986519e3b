// The removable volumes of Linux read from a fixture of the system's tables: the mounts of
// proc/self/mountinfo, the disks of sys/block and the labels of dev/disk/by-label.
#include <gtest/gtest.h>

#if defined(__linux__)

#include <fstream>

#include "app/card_contents.hpp"
#include "camera/menu_record.hpp"
#include "support/fakes.hpp"
#include "ui/platform/linux_removable_volumes.hpp"

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

void WriteText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

class LinuxVolumesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const fs::path root = system.path();
        WriteText(root / "proc/self/mountinfo",
                  // the system disk
                  "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
                  "23 22 0:21 / /run/user/1000 rw - tmpfs tmpfs rw\n"
                  // a card in a USB reader, a partition of a removable disk
                  "40 22 8:17 / /media/ann/CAM1 rw,nosuid shared:2 - vfat /dev/sdb1 rw\n"
                  // the built-in reader's disk is not removable, but the desktop mounted it
                  // for the user; a blank in a mount point is written \\040
                  "41 22 179:1 / /run/media/ann/NO\\040NAME rw - exfat /dev/mmcblk0p1 rw\n"
                  // a removable disk without partitions
                  "42 22 8:32 / /mnt/usb rw - vfat /dev/sdc rw\n"
                  // a folder of the card mounted again elsewhere, and the card once more
                  "43 22 8:17 /DCIM /home/ann/photos rw - vfat /dev/sdb1 rw\n"
                  "44 22 8:17 / /mnt/again rw - vfat /dev/sdb1 rw\n"
                  // a network share in the user's media folder, and another user's disk
                  "45 22 0:50 / /media/ann/share rw - cifs //server/share rw\n"
                  "46 22 8:49 / /media/bob/STICK rw - vfat /dev/sdd1 rw\n"
                  // a line cut short
                  "47 22 8:65 / /media/ann/BROKEN rw\n");
        WriteText(root / "sys/block/sda/removable", "0\n");
        fs::create_directories(root / "sys/block/sda/sda1");
        WriteText(root / "sys/block/sdb/removable", "1\n");
        fs::create_directories(root / "sys/block/sdb/sdb1");
        WriteText(root / "sys/block/mmcblk0/removable", "0\n");
        fs::create_directories(root / "sys/block/mmcblk0/mmcblk0p1");
        WriteText(root / "sys/block/sdc/removable", "1\n");
        WriteText(root / "sys/block/sdd/removable", "0\n");
        fs::create_directories(root / "sys/block/sdd/sdd1");
        fs::create_directories(root / "dev/disk/by-label");
        fs::create_symlink("../../sdb1", root / "dev/disk/by-label/TRAIL\\x20CAM");
        fs::create_symlink("../../sda1", root / "dev/disk/by-label/system");
        // The card's mount point, with the file its camera wrote.
        fs::create_directories(root / "media/ann/CAM1");
        const RecordBlock record = FixedFactoryRecord();
        testing::WriteBytes(root / "media/ann/CAM1/MENU.DAT", {record.begin(), record.end()});
    }

    TempFolder system;
};

TEST_F(LinuxVolumesTest, ListsTheRemovableMountsAndTheUsersMediaFolders) {
    const LinuxRemovableVolumes volumes(system.path(), "ann");
    const std::vector<RemovableVolume> found = volumes.Mounted();
    ASSERT_EQ(found.size(), 3u);

    EXPECT_EQ(found[0].place, u"/media/ann/CAM1");
    EXPECT_EQ(found[0].root, system.path() / "media/ann/CAM1");
    EXPECT_EQ(found[0].label, u"TRAIL CAM");  // from dev/disk/by-label
    EXPECT_EQ(found[0].fileSystem, u"FAT");
    EXPECT_GT(found[0].size, 0u);  // the mount point exists: the size of its file system

    EXPECT_EQ(found[1].place, u"/run/media/ann/NO NAME");
    EXPECT_EQ(found[1].label, u"NO NAME");  // no label: the mount point's name
    EXPECT_EQ(found[1].fileSystem, u"exFAT");
    EXPECT_EQ(found[1].size, 0u);  // its mount point is not in the fixture: not known

    EXPECT_EQ(found[2].place, u"/mnt/usb");
    EXPECT_EQ(found[2].label, u"usb");
}

// Another user's media folder is not this user's: its disk counts only when removable.
TEST_F(LinuxVolumesTest, EachUserSeesTheRemovableDisksAndOnlyHisOwnMediaFolder) {
    const std::vector<RemovableVolume> found =
        LinuxRemovableVolumes(system.path(), "bob").Mounted();
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].place, u"/media/ann/CAM1");
    EXPECT_EQ(found[1].place, u"/mnt/usb");
    EXPECT_EQ(found[2].place, u"/media/bob/STICK");
    // No user name: the removable disks only.
    EXPECT_EQ(LinuxRemovableVolumes(system.path(), "").Mounted().size(), 2u);
}

TEST_F(LinuxVolumesTest, TheCardShowsWhatItsMenuDatFits) {
    const LinuxRemovableVolumes volumes(system.path(), "ann");
    const std::vector<CardContents> cards = InspectCards(volumes);
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(cards[0].files, std::vector<CardFileKind>{CardFileKind::Menu});
    EXPECT_EQ(cards[0].menuModels, (std::vector<int>{2, 4, 6, 7, 8, 9, 10, 11, 12, 14}));
    EXPECT_TRUE(cards[1].files.empty());
}

TEST(LinuxVolumes, NoTablesNoVolumes) {
    TempFolder empty;
    EXPECT_TRUE(LinuxRemovableVolumes(empty.path(), "ann").Mounted().empty());
}

}  // namespace
}  // namespace quorvel

#endif  // __linux__

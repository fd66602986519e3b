// The cards in the real widgets: the main window's list shows a card and its model, follows a
// card inserted while it is open, and the folder picker starts on the card with every card in
// its side bar. The folder dialog is answered from a timer, so nothing blocks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include "common/services/link_opener.hpp"
#include "app/main_window_model.hpp"
#include "offscreen_application.hpp"
#include "support/card_window_services.hpp"
#include "ui/dialog/dialog_widget.hpp"
#include "ui/platform/qt_folder_picker.hpp"
#include "ui/platform/qt_text.hpp"
#include "ui/templates/dialog_templates.hpp"
#include "widget_script_runner.hpp"

namespace quorvel {
namespace {

using namespace quorvel::testing;

class IgnoredLinks : public LinkOpener {
  public:
    bool Open(std::u16string_view /*address*/) override { return true; }
};

QStringList Entries(const QListWidget& list) {
    QStringList entries;
    for (int i = 0; i < list.count(); ++i) entries.append(list.item(i)->text());
    return entries;
}

class CardListGuiTest : public ::testing::Test, public CardWindowServices {
  protected:
    void SetUp() override { EnsureOffscreenApplication(); }
    RemovableVolume Card() const {
        return {card.path(), u"E:", u"CAM1", std::uint64_t{7945689497}, u"FAT32"};
    }

    IgnoredLinks links;
    WidgetScriptRunner runner;
};

TEST_F(CardListGuiTest, TheMainWindowShowsTheCardsAndFollowsThem) {
    MainWindowModel model(Services(links, runner));
    DialogWidget window(model, TemplateFor(kMainWindowTemplate));
    window.show();
    auto* list = qobject_cast<QListWidget*>(window.ControlWidget(kCardList));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->accessibleName(), QStringLiteral("Memory cards"));
    EXPECT_EQ(Entries(*list), QStringList{QStringLiteral("No memory card found")});

    // A card inserted while the window is open appears at the next look.
    volumes->volumes = {Card()};
    watch.LookOnce();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return list->count() == 1 && list->item(0)->text() != "No memory card found"; },
        5000));
    EXPECT_EQ(Entries(*list), QStringList{QString::fromUtf8("CAM1 (E:) · 7.4 GB · FAT32\n"
                                                            "menu.dat (Quorvel KL)")});
    // The entry's lines are all in view.
    EXPECT_GE(list->viewport()->height(), list->visualItemRect(list->item(0)).height());
}

// What the folder dialog showed when it opened; it is then cancelled.
struct SeenFolderDialog {
    bool seen = false;
    QString directory;
    QList<QUrl> sidebar;
};

SeenFolderDialog CancelFolderDialog(QtFolderPicker& picker, const std::u16string& start,
                                    std::optional<std::u16string>& chosen) {
    SeenFolderDialog seen;
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || seen.seen) return;
        seen = {true, dialog->directory().absolutePath(), dialog->sidebarUrls()};
        dialog->reject();
    });
    watch.start();
    chosen = picker.PickFolder(start);
    return seen;
}

TEST_F(CardListGuiTest, TheFolderPickerStartsOnTheCardAndOffersEveryCard) {
    EnsureOffscreenApplication();
    TempFolder second;
    TempFolder home;
    ListedCards cards;
    cards.Insert(Card());
    QtFolderPicker picker(cards);
    std::optional<std::u16string> chosen;
    const QString cardFolder = ToQString(card.path().u16string());

    SeenFolderDialog seen = CancelFolderDialog(picker, home.text(), chosen);
    ASSERT_TRUE(seen.seen);
    EXPECT_EQ(QDir(seen.directory), QDir(cardFolder));
    EXPECT_TRUE(seen.sidebar.contains(QUrl::fromLocalFile(cardFolder)));
    EXPECT_EQ(chosen, std::nullopt);

    // Two cards: the folder stays, and both cards are offered.
    cards.Insert({second.path(), u"F:", u"CAM2"});
    seen = CancelFolderDialog(picker, home.text(), chosen);
    ASSERT_TRUE(seen.seen);
    EXPECT_EQ(QDir(seen.directory), QDir(ToQString(home.text())));
    EXPECT_TRUE(seen.sidebar.contains(QUrl::fromLocalFile(cardFolder)));
    EXPECT_TRUE(seen.sidebar.contains(QUrl::fromLocalFile(ToQString(second.path().u16string()))));
}

TEST(SidebarPlaces, AddsEachCardOnceAfterTheDialogsOwnPlaces) {
    const QUrl home = QUrl::fromLocalFile(QStringLiteral("/home/ann"));
    const QUrl card = QUrl::fromLocalFile(QStringLiteral("/media/ann/CAM1"));
    const std::vector<RemovableVolume> cards{{std::filesystem::path("/media/ann/CAM1")},
                                             {std::filesystem::path("/media/ann/CAM1")}};
    EXPECT_EQ(SidebarPlaces({home}, cards), (QList<QUrl>{home, card}));
    EXPECT_EQ(SidebarPlaces({home, card}, {}), (QList<QUrl>{home, card}));
}

}  // namespace
}  // namespace quorvel

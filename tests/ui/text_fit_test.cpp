// Every text of every dialog fits its control in all 15 languages: labels, button captions,
// frame titles, the texts of the fields and every entry of every drop-down list, also after
// each entry of each list was chosen (lists that change with other choices, such as the
// operators of each country, are seen that way).
#include <gtest/gtest.h>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTextLayout>
#include <sstream>

#include "common/labels.hpp"
#include "common/services/message_sink.hpp"
#include "offscreen_application.hpp"
#include "ui/dialog/dialog_widget.hpp"
#include "ui/platform/qt_text.hpp"
#include "ui/templates/dialog_templates.hpp"
#include "ui/tools/missing_glyphs.hpp"
#include "ui/tools/sample_dialogs.hpp"
#include "ui/tools/text_fit.hpp"

namespace quorvel {
namespace {

using quorvel::testing::kCjkFontFamily;

class TextFitTest : public ::testing::Test {
  protected:
    void SetUp() override { quorvel::testing::EnsureOffscreenApplication(); }
};

std::string Describe(int number, Language language, const std::vector<TextMisfit>& misfits) {
    std::ostringstream out;
    for (const TextMisfit& misfit : misfits) {
        out << "template " << number << " (" << ToQString(DialogClassName(number)).toStdString()
            << ") " << LanguageCode(language) << ": control " << misfit.id << " \""
            << misfit.text.toStdString() << "\" needs " << misfit.needed << " pixels, has "
            << misfit.available << "\n";
    }
    return out.str();
}

// What a dialog shows as text; a choice that changes none of it needs no new measuring.
std::vector<std::u16string> ShownTexts(const DialogModel& model) {
    std::vector<std::u16string> texts;
    for (const Control& control : model.controls()) {
        texts.push_back(control.visible ? control.text : u"");
        for (const std::u16string& item : control.items) texts.push_back(item);
    }
    return texts;
}

// The families that actually draw a text with the application font.
QStringList FamiliesDrawing(const QString& text) {
    QTextLayout layout(text, QApplication::font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QList<quint32> glyphs = run.glyphIndexes();
        const bool allDrawn =
            std::all_of(glyphs.begin(), glyphs.end(), [](quint32 glyph) { return glyph != 0; });
        families.append(allDrawn ? run.rawFont().familyName() : QStringLiteral("<missing>"));
    }
    return families;
}

// Without the CJK font every Chinese and Japanese glyph would be an empty box of some width,
// and the measurements below would mean nothing.
TEST_F(TextFitTest, ChineseAndJapaneseAreDrawnWithRealGlyphs) {
    ASSERT_TRUE(QFontDatabase::families().contains(kCjkFontFamily))
        << "install fonts-wqy-microhei (scripts/setup)";
    EXPECT_EQ(FamiliesDrawing(QStringLiteral("生成配置文件")), QStringList{kCjkFontFamily});
    EXPECT_EQ(FamiliesDrawing(QStringLiteral("ファイル作成")), QStringList{kCjkFontFamily});
}

// The dialog renderer reports texts drawn as boxes; it must see the difference.
TEST_F(TextFitTest, TextsWithoutAGlyphAreFound) {
    const QFont font = QApplication::font();
    EXPECT_TRUE(DrawsEveryCharacter(QStringLiteral("Время съёмки 生成配置文件 ファイル"), font));
    // Ethiopic, which none of the fonts the setup installs has.
    EXPECT_FALSE(DrawsEveryCharacter(QStringLiteral("Mode ") + QChar(0x1200), font));
}

// The program draws with the desktop's font. Besides the font of this machine, the texts must
// fit with a CJK font for every script (a Chinese desktop) and with a small font, where the
// fixed frame and arrow of a list take a larger share of it.
struct FontCase {
    const char* name;
    QFont (*font)();
};

const FontCase kFontCases[] = {
    {"SystemFont", [] { return QApplication::font(); }},
    {"CjkDesktopFont",
     [] {
         QFont font = QApplication::font();
         font.setFamilies({kCjkFontFamily});
         return font;
     }},
    {"SmallSystemFont",
     [] {
         QFont font = QApplication::font();
         font.setPointSizeF(font.pointSizeF() - 1);
         return font;
     }},
};

class EveryTextFits : public ::testing::TestWithParam<FontCase> {
  protected:
    void SetUp() override {
        quorvel::testing::EnsureOffscreenApplication();
        original_ = QApplication::font();
        QApplication::setFont(GetParam().font());
    }
    void TearDown() override { QApplication::setFont(original_); }

  private:
    QFont original_;
};

INSTANTIATE_TEST_SUITE_P(Fonts, EveryTextFits, ::testing::ValuesIn(kFontCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(EveryTextFits, InEveryDialogAndLanguage) {
    for (const int number : TemplateNumbers()) {
        for (const Language language : kAllLanguages) {
            SampleRun run(language, SampleModelFor(number));
            const std::unique_ptr<DialogModel> model = run.Open(number);
            ASSERT_NE(model, nullptr) << number;
            DialogWidget dialog(*model, TemplateFor(number));
            dialog.show();
            std::vector<TextMisfit> misfits = FindTextMisfits(*model, dialog);

            std::vector<int> lists;
            for (const Control& control : model->controls()) {
                if (control.kind == ControlKind::DropDown) lists.push_back(control.id);
            }
            std::vector<std::u16string> measured = ShownTexts(*model);
            for (const int list : lists) {
                for (int entry = 0; entry < static_cast<int>(model->control(list).items.size());
                     ++entry) {
                    if (!model->IsRunning() || !model->UserChooses(list, entry)) continue;
                    std::vector<std::u16string> shown = ShownTexts(*model);
                    if (shown == measured) continue;
                    measured = std::move(shown);
                    dialog.Render();
                    for (const TextMisfit& misfit : FindTextMisfits(*model, dialog)) {
                        const bool known = std::any_of(
                            misfits.begin(), misfits.end(), [&misfit](const TextMisfit& seen) {
                                return seen.id == misfit.id && seen.text == misfit.text;
                            });
                        if (!known) misfits.push_back(misfit);
                    }
                }
            }
            EXPECT_TRUE(misfits.empty()) << Describe(number, language, misfits);
        }
    }
}

// The check itself: a label, a button, a frame title and a list entry that are too wide for
// their controls are all found, and nothing is found once the controls are wide enough.
class WideTexts : public DialogModel {
  public:
    explicit WideTexts(MessageSink& messages) : DialogModel(messages, Language::English) {
        const std::u16string wide = u"Чувствительность сенсора 生成配置文件";
        AddControl({.id = 1, .kind = ControlKind::Static, .text = wide});
        AddControl({.id = 2, .kind = ControlKind::Button, .text = wide});
        AddControl({.id = 3, .kind = ControlKind::GroupBox, .text = wide});
        AddControl(
            {.id = 4, .kind = ControlKind::DropDown, .items = {u"Off", wide}, .selection = 0});
        AddControl({.id = 5, .kind = ControlKind::Edit, .text = u"2014/05/07 10:20:30"});
    }
};

class NoMessages : public MessageSink {
  public:
    void Show(MessageKind, std::u16string_view, std::u16string_view) override {}
};

DialogTemplate WideTextsLayout(int controlWidth) {
    return DialogTemplate{.number = 1,
                          .width = controlWidth + 10,
                          .height = 120,
                          .places = {{1, {5, 5, controlWidth, 12}},
                                     {2, {5, 20, controlWidth, 14}},
                                     {3, {5, 38, controlWidth, 30}},
                                     {4, {5, 72, controlWidth, 13}},
                                     {5, {5, 90, controlWidth, 13}}}};
}

TEST_F(TextFitTest, TextsWiderThanTheirControlsAreFound) {
    NoMessages messages;
    WideTexts model(messages);

    const DialogTemplate narrow = WideTextsLayout(40);
    DialogWidget cramped(model, narrow);
    std::vector<int> ids;
    for (const TextMisfit& misfit : FindTextMisfits(model, cramped)) {
        ids.push_back(misfit.id);
        EXPECT_GT(misfit.needed, misfit.available);
    }
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4, 5}));

    const DialogTemplate wide = WideTextsLayout(220);
    DialogWidget roomy(model, wide);
    EXPECT_EQ(Describe(1, Language::English, FindTextMisfits(model, roomy)), "");
}

}  // namespace
}  // namespace quorvel

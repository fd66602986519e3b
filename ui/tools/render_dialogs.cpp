// quorvel-render-dialogs OUTDIR: renders every dialog of the program and every message box
// (each message with sample values) in every interface language to PNG files, for looking at
// them, and lists every text that does not fit its control, every text with a character that
// no font can draw (an empty box), every message box that cuts its title or text, and every
// window too big for a 1024x600 screen with a panel (1000 x 560 pixels with the title bar). Runs
// without a display (QT_QPA_PLATFORM=offscreen) or with the system's own platform (Windows).
//
// Exit status: 0 when everything fits, 2 when something does not, 1 when the files cannot be
// written.

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <cstdio>
#include <vector>

#include "common/labels.hpp"
#include "common/message_samples.hpp"
#include "ui/dialog/dialog_units.hpp"
#include "ui/dialog/dialog_widget.hpp"
#include "ui/platform/message_box_sink.hpp"
#include "ui/platform/qt_text.hpp"
#include "ui/program_icon.hpp"
#include "ui/templates/dialog_templates.hpp"
#include "ui/tools/message_box_fit.hpp"
#include "ui/tools/missing_glyphs.hpp"
#include "ui/tools/sample_dialogs.hpp"
#include "ui/tools/sample_windows.hpp"
#include "ui/tools/text_fit.hpp"

namespace {

using namespace quorvel;

constexpr int kTitleBarHeight = DialogWidget::kTitleBarHeight;
constexpr int kMaxWindowWidth = 1000;
constexpr int kMaxWindowHeight = 560;
constexpr int kIconSize = 16;

// The window as a desktop shows it: a title bar with the icon and the title over the dialog.
QPixmap WithTitleBar(const QWidget& window) {
    const QPixmap body = const_cast<QWidget&>(window).grab();
    QPixmap framed(body.width() + 2, body.height() + kTitleBarHeight + 1);
    framed.fill(QColor(45, 58, 79));
    QPainter painter(&framed);
    const int iconTop = (kTitleBarHeight - kIconSize) / 2;
    painter.drawPixmap(6, iconTop, window.windowIcon().pixmap(kIconSize, kIconSize));
    painter.setPen(Qt::white);
    QFont bold = window.font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.drawText(QRect(6 + kIconSize + 6, 0, body.width(), kTitleBarHeight),
                     Qt::AlignVCenter | Qt::AlignLeft, window.windowTitle());
    painter.drawPixmap(1, kTitleBarHeight, body);
    return framed;
}

// The report is UTF-8 on every system (qPrintable would use Windows' ANSI code page).
QByteArray Utf8(const QString& text) {
    return text.toUtf8();
}

QString FileName(int templateNumber, Language language) {
    return QStringLiteral("%1-%2-%3.png")
        .arg(templateNumber)
        .arg(ToQString(DialogClassName(templateNumber)))
        .arg(ToQString(LanguageCode(language)));
}

QString LanguageText(Language language) {
    return ToQString(LanguageCode(language));
}

// Every message in every language as the real box shows it; returns how many do not fit.
int RenderMessages(const QDir& out, const std::vector<Language>& languages, int& written) {
    int misfitCount = 0;
    for (const Language language : languages) {
        const std::vector<MessageSample> samples = MessageSamples(language);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const MessageSample& sample = samples[i];
            QMessageBox box;
            PrepareMessageBox(box, sample.framework ? MessageKind::Framework : MessageKind::Brand,
                              sample.text, sample.detail);
            box.show();
            QApplication::processEvents();
            const QString name = QStringLiteral("message-%1-%2.png")
                                     .arg(LanguageText(language))
                                     .arg(i, 3, 10, QLatin1Char('0'));
            if (!WithTitleBar(box).save(out.filePath(name))) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(out.filePath(name)));
                return -1;
            }
            ++written;
            for (const QString& misfit : FindMessageBoxMisfits(
                     box, QSize(kMaxWindowWidth, kMaxWindowHeight), kTitleBarHeight)) {
                ++misfitCount;
                std::printf("%s (%s): %s\n", Utf8(name).constData(), sample.name.c_str(),
                            Utf8(misfit).constData());
            }
            box.hide();
        }
    }
    return misfitCount;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    // Every language, or the one a translator checks ("de").
    std::vector<Language> languages;
    for (const Language language : kAllLanguages) {
        if (arguments.size() == 2 || LanguageText(language) == arguments.value(2)) {
            languages.push_back(language);
        }
    }
    if (arguments.size() < 2 || arguments.size() > 3 || languages.empty()) {
        std::fprintf(stderr, "usage: quorvel-render-dialogs OUTDIR [LANGUAGE: zh, en, de, ...]\n");
        return 1;
    }
    const QDir out(arguments[1]);
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(arguments[1]));
        return 1;
    }

    int written = 0;
    int misfitCount = 0;
    for (const int number : TemplateNumbers()) {
        for (const Language language : languages) {
            const bool shown =
                ShowSampleWindow(number, language, [&](DialogModel& model, DialogWidget& dialog) {
                    const QString name = FileName(number, language);
                    if (!WithTitleBar(dialog).save(out.filePath(name))) {
                        std::fprintf(stderr, "cannot write %s\n", qPrintable(out.filePath(name)));
                        return false;
                    }
                    ++written;
                    const DialogTemplate& layout = TemplateFor(number);
                    const QSize size =
                        DialogUnits(dialog.font()).ToPixels(layout.width, layout.height);
                    const int windowHeight = size.height() + kTitleBarHeight;
                    if (size.width() > kMaxWindowWidth || windowHeight > kMaxWindowHeight) {
                        ++misfitCount;
                        std::printf("%s: the window is %d x %d pixels with its title bar\n",
                                    Utf8(name).constData(), size.width(), windowHeight);
                    }
                    for (const TextMisfit& misfit : FindTextMisfits(model, dialog)) {
                        ++misfitCount;
                        std::printf("%s: control %d \"%s\" needs %d pixels, has %d\n",
                                    Utf8(name).constData(), misfit.id,
                                    Utf8(misfit.text).constData(), misfit.needed, misfit.available);
                    }
                    for (const MissingGlyphs& boxes : FindMissingGlyphs(model, dialog)) {
                        ++misfitCount;
                        std::printf("%s: control %d \"%s\" has characters no font draws\n",
                                    Utf8(name).constData(), boxes.id, Utf8(boxes.text).constData());
                    }
                    return true;
                });
            if (!shown) return 1;
        }
    }
    const int messageMisfits = RenderMessages(out, languages, written);
    if (messageMisfits < 0) return 1;
    misfitCount += messageMisfits;
    std::printf("%d dialogs and message boxes written to %s; %d texts or windows do not fit\n",
                written, Utf8(out.absolutePath()).constData(), misfitCount);
    return misfitCount == 0 ? 0 : 2;
}

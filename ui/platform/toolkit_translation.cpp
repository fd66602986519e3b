/*
 * Keeps Qt's own texts in the interface language with a single QTranslator that is loaded anew at
 * each change. The constructor calls Follow once and then filters the application's events, so
 * that Follow runs again ahead of input and returns at once while the language is unchanged.
 * loadedCode_ records a successful installation; Follow and the destructor go by it when removing
 * the translator.
 */
#include "ui/platform/toolkit_translation.hpp"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QStringList>

#include "catalogue/language_catalogue.hpp"
#include "run/app_state.hpp"
#include "ui/platform/qt_text.hpp"

namespace quorvel {

namespace {

bool IsInputEvent(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ContextMenu:
        case QEvent::Shortcut:
            return true;
        default:
            return false;
    }
}

// A program delivered as a folder (Windows) carries the translations beside it; an installed
// one finds the system's.
QStringList TranslationFolders() {
    return {QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
}

}  // namespace

QString ToolkitLanguageCode(Language language) {
    if (language == Language::English) return {};
    // Qt names its Chinese translation by the territory too.
    if (language == Language::Chinese) return QStringLiteral("zh_CN");
    return ToQString(LanguageOf(language).code);
}

ToolkitTranslation::ToolkitTranslation(const AppState& app) : app_(app) {
    Follow();
    QCoreApplication::instance()->installEventFilter(this);
}

ToolkitTranslation::~ToolkitTranslation() {
    if (!loadedCode_.isEmpty()) QCoreApplication::removeTranslator(&translator_);
}

void ToolkitTranslation::Follow() {
    const Language language = app_.language();
    if (language == followedLanguage_) return;
    // Noted before the search, so a language without a translation is not looked up again at each
    // key press.
    followedLanguage_ = language;
    // The one translator is reused, so the old language is taken out before loading; for English
    // it ends there.
    if (!loadedCode_.isEmpty()) QCoreApplication::removeTranslator(&translator_);
    loadedCode_.clear();
    const QString code = ToolkitLanguageCode(language);
    if (code.isEmpty()) return;
    // "qtbase_zh_CN" falls back to "qtbase_zh"; a language without a translation stays English.
    for (const QString& folder : TranslationFolders()) {
        if (translator_.load(QStringLiteral("qtbase_") + code, folder)) {
            if (QCoreApplication::installTranslator(&translator_)) loadedCode_ = code;
            return;
        }
    }
}

bool ToolkitTranslation::eventFilter(QObject* watched, QEvent* event) {
    // Installing a translator itself sends a LanguageChange event through this filter; it is no
    // input event, so Follow is not entered again.
    if (IsInputEvent(event->type())) Follow();
    // The base class returns false, so the event still reaches its receiver.
    return QObject::eventFilter(watched, event);
}

}  // namespace quorvel

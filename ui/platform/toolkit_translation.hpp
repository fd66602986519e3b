#pragma once
// The toolkit's own texts (the buttons of message boxes, the folder dialog, the context menus
// of edits) in the interface language, where the system has Qt's translation of them. The
// language can change at any moment in the main window, so the translation follows it before
// every input event is handled: whatever that event opens already speaks the new language.

#include <QObject>
#include <QString>
#include <QTranslator>
#include <optional>

#include "common/language.hpp"

namespace quorvel {

class AppState;

// The name of Qt's translation of an interface language ("de", "zh_CN"); empty for English,
// which needs none.
QString ToolkitLanguageCode(Language language);

class ToolkitTranslation final : public QObject {
  public:
    // Watches the application's input events from now on; needs a running QApplication.
    explicit ToolkitTranslation(const AppState& app);
    ~ToolkitTranslation() override;

    // Loads the translation of the current language, unless it is the one loaded.
    void Follow();
    // The code of the loaded translation; empty when the toolkit speaks English.
    QString LoadedCode() const { return loadedCode_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    const AppState& app_;
    QTranslator translator_;
    std::optional<Language> followedLanguage_;  // none before the first event
    QString loadedCode_;
};

}  // namespace quorvel

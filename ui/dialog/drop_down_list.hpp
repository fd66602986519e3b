#pragma once
// A drop-down list that also tells when its open list was closed without a choice (clicked
// away or escaped), which some dialogs treat as a user event of its own.

#include <QComboBox>

namespace quorvel {

class DropDownList : public QComboBox {
    Q_OBJECT

  public:
    explicit DropDownList(QWidget* parent = nullptr);

    void showPopup() override;
    void hidePopup() override;

  signals:
    void dismissed();

  private:
    bool open_ = false;
    bool chosen_ = false;
};

}  // namespace quorvel

#pragma once
// The layout both SMTP editor dialogs share. The KB class adds the SMTP Status list and
// numbers a few controls differently.

#include "ui/dialog/dialog_template.hpp"

namespace quorvel {

struct SmtpLayoutIds {
    int number;
    int statusLabel;  // 0: no SMTP Status setting
    int statusList;
    int smsRemoteLabel;
    int smsRemoteList;
    int gprsGroup;
    int smsGroup;
    int phoneLabel;
    int phoneEdit;
};

DialogTemplate SmtpLayout(const SmtpLayoutIds& ids);

}  // namespace quorvel

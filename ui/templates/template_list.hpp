#pragma once
// The layout data files, one function per dialog template.

#include "ui/dialog/dialog_template.hpp"

namespace quorvel {

const DialogTemplate& AboutBoxTemplate();    // CAboutDlg
const DialogTemplate& MainWindowTemplate();  // CSetupDlg
const DialogTemplate& CameraMenuTemplate();  // CQuorvelCameraMenu
const DialogTemplate& KbMenuTemplate();      // CQuorvelKBMenu
const DialogTemplate& KdMenuTemplate();      // CQuorvelKDMenu
const DialogTemplate& KfMenuTemplate();      // CQuorvelKFMenu
const DialogTemplate& KjMenuTemplate();      // CQuorvelKJMenu
const DialogTemplate& KlMenuTemplate();      // CQuorvelKLMenu
const DialogTemplate& MmsTemplate();         // CQuorvelMMS
const DialogTemplate& KbMmsTemplate();       // CQuorvelKBMMS
const DialogTemplate& KaSmtpTemplate();      // CQuorvelKASmtp
const DialogTemplate& KbSmtpTemplate();      // CQuorvelKBSmtp

}  // namespace quorvel

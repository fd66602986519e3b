#pragma once
// The layout data files, one function per dialog template.

#include "ui/dialog/dialog_template.hpp"

namespace quorvel {

const DialogTemplate& AboutBoxTemplate();    // 100, CAboutDlg
const DialogTemplate& MainWindowTemplate();  // 102, CSetupDlg
const DialogTemplate& CameraMenuTemplate();  // 129, CQuorvelCameraMenu
const DialogTemplate& KbMenuTemplate();      // 140, CQuorvelKBMenu
const DialogTemplate& KdMenuTemplate();      // 148, CQuorvelKDMenu
const DialogTemplate& KfMenuTemplate();      // 157, CQuorvelKFMenu
const DialogTemplate& KjMenuTemplate();      // 149, CQuorvelKJMenu
const DialogTemplate& KlMenuTemplate();      // 163, CQuorvelKLMenu
const DialogTemplate& MmsTemplate();         // 130, CQuorvelMMS
const DialogTemplate& KbMmsTemplate();       // 142, CQuorvelKBMMS
const DialogTemplate& KaSmtpTemplate();      // 147, CQuorvelKASmtp
const DialogTemplate& KbSmtpTemplate();      // 143, CQuorvelKBSmtp

}  // namespace quorvel

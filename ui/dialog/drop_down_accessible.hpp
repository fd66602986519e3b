#pragma once
// What a screen reader is told about a drop-down list: its name is the label it carries (its
// accessible name), its value the current entry. Qt's own interface for lists names a list by
// its current entry on Linux, where it leaves the label to a relation that the dialogs do not
// set up, so a user hears "On" and cannot tell which setting it is.

namespace quorvel {

// Makes every DropDownList use this interface; calling it again does nothing.
void InstallDropDownAccessible();

}  // namespace quorvel

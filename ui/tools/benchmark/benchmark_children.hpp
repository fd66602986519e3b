#pragma once
// The windows the start-up benchmark launches, each in a fresh process that prints on its
// standard output when it pressed a button ("pressed <ns>") and when the measured window was
// first painted ("shown <ns>"), then closes everything and exits.

#include "app/main_window_model.hpp"

// How many controls of each kind a window has, so that a bare dialog can match it.
struct ControlCounts {
    int statics = 0;
    int edits = 0;
    int lists = 0;
    int buttons = 0;
    int groups = 0;
};

// The program up to its main window.
int RunProgramChild(int argc, char** argv);
// The program up to the editor of one setup button, for the given model: the main window is
// painted, the model chosen and the button pressed; the editor's first paint is measured. Also
// prints "controls <statics> <edits> <lists> <buttons> <groups>" of the editor.
int RunEditorChild(int argc, char** argv, quorvel::SetupChoice choice, int modelIndex);
// A bare Qt dialog with the main window's controls.
int RunBareChild(int argc, char** argv);
// The bare dialog, then on a pressed button a bare Qt dialog with the given controls.
int RunBareEditorChild(int argc, char** argv, const ControlCounts& counts);

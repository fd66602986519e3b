/* Reads and drives the windows of another program, as a user would: what its visible windows
 * say, and a click on one of their buttons. scripts/test-windows-installer-pages walks the
 * installer's and the uninstaller's pages with it under Wine, in a virtual display.
 *
 *   installer_window show TEXT     waits (60 s at most) for a visible window that shows TEXT
 *                                  somewhere, prints every text of that window, one a line
 *                                  ("class|text", the window's title first), and exits 0
 *   installer_window click LABEL   waits for an enabled button labelled LABEL ("&" left out)
 *                                  and clicks it
 *   installer_window checked LABEL prints 1 or 0: whether that check box is ticked
 *   installer_window close TITLE   waits for a visible window titled exactly TITLE and closes
 *                                  it, as its close box does
 *
 * Texts are written in UTF-8; the exit status is 1 when nothing was found in time. */
#define WIN32_LEAN_AND_MEAN
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <wchar.h>
#include <windows.h>

enum { kTextLength = 4096, kWaitSteps = 600, kStepMs = 100 };

/* The text of a window of another process; WM_GETTEXT is carried across processes. */
static void TextOf(HWND window, wchar_t* text) {
    DWORD_PTR copied = 0;
    text[0] = L'\0';
    if (!SendMessageTimeoutW(window, WM_GETTEXT, kTextLength, (LPARAM)text, SMTO_ABORTIFHUNG, 2000,
                             &copied)) {
        text[0] = L'\0';
    }
    text[kTextLength - 1] = L'\0';
}

/* The label as a user reads it: without the "&" that marks the access key. */
static void Label(const wchar_t* text, wchar_t* label) {
    for (; *text; ++text) {
        if (*text != L'&') *label++ = *text;
    }
    *label = L'\0';
}

static void Print(const wchar_t* kind, const wchar_t* text) {
    char line[4 * kTextLength];
    wchar_t both[2 * kTextLength];
    _snwprintf(both, 2 * kTextLength, L"%ls|%ls", kind, text);
    both[2 * kTextLength - 1] = L'\0';
    /* One line per text: a line break inside it becomes a blank. */
    for (wchar_t* c = both; *c; ++c) {
        if (*c == L'\r' || *c == L'\n') *c = L' ';
    }
    WideCharToMultiByte(CP_UTF8, 0, both, -1, line, sizeof line, NULL, NULL);
    printf("%s\n", line);
}

enum Match { kShown, kButton, kTitle };

struct Search {
    const wchar_t* wanted;
    enum Match match;
    HWND found;
};

static BOOL CALLBACK ChildShows(HWND child, LPARAM data) {
    struct Search* search = (struct Search*)data;
    wchar_t text[kTextLength];
    wchar_t label[kTextLength];
    wchar_t kind[64];
    if (!IsWindowVisible(child)) return TRUE;
    GetClassNameW(child, kind, 64);
    if (search->match == kButton && (_wcsicmp(kind, L"Button") != 0 || !IsWindowEnabled(child))) {
        return TRUE;
    }
    TextOf(child, text);
    Label(text, label);
    if (search->match == kButton ? wcscmp(label, search->wanted) == 0
                                 : wcsstr(text, search->wanted) != NULL) {
        search->found = child;
        return FALSE;
    }
    return TRUE;
}

/* A visible top-level window of which some child shows the text. */
static BOOL CALLBACK WindowShows(HWND window, LPARAM data) {
    struct Search* search = (struct Search*)data;
    wchar_t title[kTextLength];
    if (!IsWindowVisible(window)) return TRUE;
    if (search->match != kButton) {
        TextOf(window, title);
        if (search->match == kTitle ? wcscmp(title, search->wanted) == 0
                                    : wcsstr(title, search->wanted) != NULL) {
            search->found = window;
            return FALSE;
        }
        if (search->match == kTitle) return TRUE;
    }
    EnumChildWindows(window, ChildShows, data);
    if (search->found && search->match == kShown) search->found = window;
    return search->found == NULL;
}

static HWND Await(const wchar_t* wanted, enum Match match) {
    for (int step = 0; step < kWaitSteps; ++step) {
        struct Search search = {wanted, match, NULL};
        EnumWindows(WindowShows, (LPARAM)&search);
        if (search.found) return search.found;
        Sleep(kStepMs);
    }
    return NULL;
}

static BOOL CALLBACK PrintChild(HWND child, LPARAM unused) {
    wchar_t text[kTextLength];
    wchar_t kind[64];
    (void)unused;
    if (!IsWindowVisible(child)) return TRUE;
    GetClassNameW(child, kind, 64);
    TextOf(child, text);
    if (text[0]) Print(kind, text);
    return TRUE;
}

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: installer_window show|click|checked|close TEXT\n");
        return 2;
    }
    const wchar_t* command = argv[1];
    if (wcscmp(command, L"show") == 0) {
        wchar_t title[kTextLength];
        HWND window = Await(argv[2], kShown);
        if (!window) return 1;
        Sleep(300); /* the page drawn whole, its texts all set */
        TextOf(window, title);
        Print(L"title", title);
        EnumChildWindows(window, PrintChild, 0);
        return 0;
    }
    if (wcscmp(command, L"close") == 0) {
        HWND window = Await(argv[2], kTitle);
        return window && PostMessageW(window, WM_CLOSE, 0, 0) ? 0 : 1;
    }
    if (wcscmp(command, L"click") != 0 && wcscmp(command, L"checked") != 0) return 2;
    HWND button = Await(argv[2], kButton);
    if (!button) return 1;
    if (wcscmp(command, L"checked") == 0) {
        LRESULT state = 0;
        SendMessageTimeoutW(button, BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, 2000, (PDWORD_PTR)&state);
        printf("%d\n", state == BST_CHECKED ? 1 : 0);
        return 0;
    }
    /* Posted: a click that opens a modal box must not hold this program up. */
    return PostMessageW(button, BM_CLICK, 0, 0) ? 0 : 1;
}

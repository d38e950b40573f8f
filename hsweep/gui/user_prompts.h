// The window's questions, notices and file choosers. Message boxes carry the caption
// "Hostsweep"; file choosers take their filters in the form "Text (*.ext)".
#pragma once

#include <QString>
#include <QStringList>

#include "file_folders.h"

class QWidget;

namespace hsweep::gui {

// Yes and No, No the default, information icon; true for Yes.
bool AskYesNo(QWidget* parent, const QString& text);
// OK only, information icon.
void Inform(QWidget* parent, const QString& text);
// An error the user must see (a file that cannot be written, ...).
void ShowError(QWidget* parent, const QString& text);

// The text of a message box as rich text in which addresses and commands ("https://...",
// "xdg-settings") are never broken across lines. A reader of the box's text removes the
// invisible U+2060 joiners to get the plain text back.
QString UnbrokenWords(const QString& text);

// A file chosen in the standard dialog, which opens in the folders' start folder and tells
// them the choice; empty when the user cancels. Asking before an existing file is overwritten
// is left to the caller.
QString ChooseSaveFile(QWidget* parent, const QString& title, const QStringList& filters,
                       ui::TFileFolders& folders);
QString ChooseOpenFile(QWidget* parent, const QString& title, const QStringList& filters,
                       ui::TFileFolders& folders);

// Adds the extension unless the name already ends in it exactly, then asks before an existing
// file is replaced; empty when the user says No.
QString ConfirmedTarget(QWidget* parent, const QString& chosen, const QString& extension);

}  // namespace hsweep::gui

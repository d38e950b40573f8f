// The window's questions, notices and file choosers. Message boxes carry the caption
// "Hostsweep"; file choosers take their filters in the form "Text (*.ext)".
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace hsweep::gui {

inline constexpr const char* kCaption = "Hostsweep";

// Yes and No, No the default, information icon; true for Yes.
bool AskYesNo(QWidget* parent, const QString& text);
// OK only, information icon.
void Inform(QWidget* parent, const QString& text);
// An error the user must see (a file that cannot be written, ...).
void ShowError(QWidget* parent, const QString& text);

// A file chosen in the standard dialog; empty when the user cancels. Asking before an
// existing file is overwritten is left to the caller.
QString ChooseSaveFile(QWidget* parent, const QString& title, const QStringList& filters);
QString ChooseOpenFile(QWidget* parent, const QString& title, const QStringList& filters);

// Adds the extension unless the name already ends in it exactly, then asks before an existing
// file is replaced; empty when the user says No.
QString ConfirmedTarget(QWidget* parent, const QString& chosen, const QString& extension);

}  // namespace hsweep::gui

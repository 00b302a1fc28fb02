// The text of the files by which a Linux desktop knows how to start the program.
#pragma once

#include <QStringList>

namespace veltora {

inline constexpr const char* desktopEntryName = "veltora.desktop";

/// The line that starts `executable`, whatever characters its path holds.
QString execLineOf(const QString& executable);

/// An entry for the program, with these further lines.
QByteArray desktopEntryWith(const QStringList& lines);

} // namespace veltora

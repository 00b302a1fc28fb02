// What the code editor is asked to show for a profile: its final configuration, or its own file to edit.
#pragma once

#include "base/provider/container.h"
#include "proxies/proxies_screens.h"

namespace veltora {

/// Read-only; the text is generated once the page has shown its first frame.
CodeEditorRequest profilePreviewRequest(Container* container, Profile profile);

/// Closes the editor with the text only once the core has accepted it. Leaving with other text asks whether to keep
/// it, which is then checked in the same way.
CodeEditorRequest profileFileEditorRequest(Container* container, Id profileId, QString title, QString text);

/// Whether the content is one that only the core may read, which is never shown as text.
bool isProtectedContent(Container& container, const QByteArray& bytes);

} // namespace veltora

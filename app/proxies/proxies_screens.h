// How other screens open the screens of this layer. `context` is any object of the screen that asks; each task ends
// when its screen is closed.
#pragma once

#include "base/ids.h"
#include "base/task.h"
#include "storage/records/profile.h"
#include "storage/records/runtime_enums.h"

#include <functional>

namespace veltora {

Task<> openNodeSelection(const QObject* context);
Task<> openChainProxySettings(const QObject* context);

/// What the code editor shows, and what it does with the text. The page stores nothing itself.
struct CodeEditorRequest {
    /// Shown in the title field, which takes at most 20 characters; its hint is "Unnamed".
    QString title;
    /// None while the opener still makes it: `load` then gives it, once the page has shown its first frame. Until
    /// then a loading layer covers the editor; the text that arrives starts the undo history afresh.
    std::optional<QString> content;
    std::function<Task<QString>()> load;
    /// The first one colours the text; none leaves it plain.
    QList<Language> languages;
    /// Offers "Import from URL" and "Import from file" in the menu, on a page that can save.
    bool importEnabled = false;
    bool titleEditable = false;
    /// None makes the page read-only. It is given an object of the page, through which it may close the page with a
    /// result (`closeRoute(page, result)`), and the title and text. Save is offered while either differs from what
    /// the page opened with; saving leaves the page open unless this closes it.
    std::function<Task<>(const QObject* page, QString title, QString text)> onSave;
    /// Asked before the page closes; the page stays on anything but true. An answer that comes after the page has
    /// gone does nothing.
    std::function<Task<bool>(const QObject* page, QString title, QString text)> onCloseRequest;
};

/// Yields what `onSave` closed the page with; an invalid variant when the user left it.
Task<QVariant> openCodeEditor(const QObject* context, CodeEditorRequest request);

/// The final configuration of the profile, read-only.
Task<> openProfilePreview(const QObject* context, Profile profile);
Task<> openProfileOverride(const QObject* context, Id profileId);
/// The pages that edit a profile's overrides read its id from `profileIdScope`; these open them for one.
Task<> openProxyGroups(const QObject* context, Id profileId);
Task<> openCustomRules(const QObject* context, Id profileId);
/// The global added rules.
Task<> openAddedRules(const QObject* context);
/// Without a profile the scripts are only managed; with one, the profile's script can also be chosen.
Task<> openScripts(const QObject* context, std::optional<Id> profileId);
/// The proxy and rule providers that the running core reports.
Task<> openProviders(const QObject* context);

/// Lists the updates that failed, each under its label with its reason, above every page, so that it is seen also
/// once the user has left the page that started them.
Task<> showUpdateFailures(const QObject* context, QList<UpdatingMessage> failures);

} // namespace veltora

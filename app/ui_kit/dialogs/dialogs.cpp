/*
 * Opens the kit's QML dialogs by file name and turns their answers into typed optionals. The show
 * functions pack their arguments into a property map for answerOf, which awaits showAppDialog and
 * converts the result. None stays distinct from a real answer such as false, 0 or an empty text.
 */
#include "ui_kit/dialogs/dialogs.h"

#include "base/text.h"
#include "l10n/messages.h"
#include "ui_kit/kit_engine.h"
#include "ui_kit/navigation/navigation.h"
#include "ui_kit/window_user_interface.h"

namespace veltora {
namespace {

// Takes `file` and `properties` by value, since the coroutine's frame has to keep them while the
// dialog is open.
template <class T>
Task<std::optional<T>> answerOf(const QObject* context, QString file, QVariantMap properties) {
    const QVariant answer = co_await showAppDialog(context, {"Kit/dialogs/" + file, properties});
    // T has to match what the dialog file answers: for a valid answer that does not convert,
    // value<T>() gives a default such as false or 0, not none.
    co_return answer.isValid() ? std::optional(answer.value<T>()) : std::nullopt;
}

} // namespace

Task<std::optional<bool>> showConfirmDialog(const QObject* context, Confirmation confirmation) {
    QVariantMap properties{{"text", confirmation.text}, {"offersCancel", confirmation.offersCancel}};
    for (const auto& [name, text] :
         {std::pair("title", confirmation.title), std::pair("confirmText", confirmation.confirmText),
          std::pair("cancelText", confirmation.cancelText)}) {
        // An empty text sets no property, so the dialog file's own value for it stands.
        if (!text.isEmpty()) {
            properties[name] = text;
        }
    }
    return answerOf<bool>(context, "ConfirmDialog.qml", properties);
}

Task<> openExternalLinkConfirmed(const QObject* context, QString address) {
    const Confirmation question{.text = elidedInMiddle(address, shownAddressLength),
                                .title = messages::externalLink(),
                                .confirmText = messages::go()};
    // False and none both fail this test. What opens is the whole address, not the elided one in
    // the question.
    if (co_await showConfirmDialog(context, question) == true) {
        KitEngine::of(context).userInterface().openLinkExternally(address);
    }
}

Task<std::optional<QString>> showTextInputDialog(const QObject* context, TextInput input) {
    // Once `context` is destroyed, `owner` is null: the rule is no longer called and the text
    // counts as accepted.
    Validator validator([owner = QPointer(context), rule = input.validator](const QString& text) {
        return owner && rule ? rule(text) : QString();
    });
    // Has to be awaited here: the dialog holds a pointer to `validator`, which lives in this
    // coroutine's frame. `offersReset` tells a missing reset value from an empty one, which
    // value_or makes look alike.
    co_return co_await answerOf<QString>(context, "TextInputDialog.qml",
                                         {{"title", input.title},
                                          {"text", input.text},
                                          {"label", input.label},
                                          {"validator", QVariant::fromValue(&validator)},
                                          {"maximumLength", input.maximumLength},
                                          {"acceptsDigitsOnly", input.acceptsDigitsOnly},
                                          {"isAddress", input.isAddress},
                                          {"validatesOnLeave", input.validatesOnLeave},
                                          {"offersReset", input.resetValue.has_value()},
                                          {"resetValue", input.resetValue.value_or(QString())}});
}

Task<std::optional<int>> showOptionsDialog(const QObject* context, QString title, QStringList options,
                                           int currentIndex) {
    return answerOf<int>(context, "OptionsDialog.qml",
                         {{"title", title}, {"options", options}, {"currentIndex", currentIndex}});
}

} // namespace veltora

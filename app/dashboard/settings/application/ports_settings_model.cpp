#include "dashboard/settings/application/ports_settings_model.h"

#include "l10n/messages.h"
#include "state/settings.h"
#include "ui_kit/dialogs/dialogs.h"
#include "ui_kit/navigation/navigation.h"

namespace veltora {
namespace {

constexpr int lowestPort = 1024;
constexpr int highestPort = 49151;
constexpr int resetMixedPort = 7890;

constexpr std::array ports{&PatchClashConfig::mixedPort, &PatchClashConfig::port, &PatchClashConfig::socksPort,
                           &PatchClashConfig::redirPort, &PatchClashConfig::tproxyPort};

QString labelOf(qsizetype index) {
    const std::array labels{messages::mixedPort(), messages::port(), messages::socksPort(), messages::redirPort(),
                            messages::tproxyPort()};
    return labels.at(index);
}

std::optional<int> numberOf(const QString& text) {
    bool isNumber = false;
    const int number = text.trimmed().toInt(&isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}

} // namespace

QString portError(qsizetype index, const QStringList& texts, bool isShown) {
    const QString label = labelOf(index);
    if (texts.value(index).trimmed().isEmpty()) {
        return messages::emptyTip(label);
    }
    const auto number = numberOf(texts.value(index));
    if (!number) {
        return messages::numberTip(label);
    }
    // A port out of sight is only read; whatever the user has not seen is stored as it came. An extra port of 0 is
    // one that the core does not open, so it has no range and shares its 0 with the others.
    if (!isShown || (index != 0 && *number == 0)) {
        return {};
    }
    if (*number < lowestPort || *number > highestPort) {
        return messages::portTip(label);
    }
    // Compared as numbers, so that a leading zero cannot put one port in two places.
    for (qsizetype other = 0; other < texts.size(); ++other) {
        if (other != index && numberOf(texts[other]) == number) {
            return messages::portConflictTip();
        }
    }
    return {};
}

void PortsSettingsModel::submit(const QStringList& texts, bool isExpanded) {
    if (texts.size() != ports.size()) {
        return;
    }
    for (qsizetype index = 0; index < texts.size(); ++index) {
        if (!portError(index, texts, index == 0 || isExpanded).isEmpty()) {
            return;
        }
    }
    container().update(patchClashConfigProvider, [&](PatchClashConfig& settings) {
        for (qsizetype index = 0; index < texts.size(); ++index) {
            settings.*ports.at(index) = *numberOf(texts[index]);
        }
    });
    closeRoute(this);
}

QStringList PortsSettingsModel::initialTexts() const {
    if (m_initialTexts.isEmpty()) {
        const PatchClashConfig& settings = container().read(patchClashConfigProvider);
        for (const auto member : ports) {
            m_initialTexts << QString::number(settings.*member);
        }
    }
    return m_initialTexts;
}

Task<> PortsSettingsModel::reset() {
    if (co_await showConfirmDialog(this, {.text = messages::resetTip()}) != true) {
        co_return;
    }
    container().update(patchClashConfigProvider, [](PatchClashConfig& settings) {
        for (const auto member : ports) {
            settings.*member = 0;
        }
        settings.mixedPort = resetMixedPort;
    });
    closeRoute(this);
}

} // namespace veltora

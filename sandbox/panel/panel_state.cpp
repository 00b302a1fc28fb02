#include "sandbox_panel/panel_state.h"

#include <QUuid>

namespace veltora::sandbox {

Account* PanelState::accountWhere(const std::function<bool(const Account&)>& matches) {
    const auto found = std::ranges::find_if(accounts, matches);
    return found == accounts.end() ? nullptr : &*found;
}

Account* PanelState::account(const QString& email) {
    return accountWhere([&](const Account& each) { return each.email.compare(email, Qt::CaseInsensitive) == 0; });
}

QString randomToken() {
    return QUuid::createUuid().toString(QUuid::Id128);
}

const json::value& itemWith(const json::array& items, std::string_view key, const json::value& value) {
    static const json::value none;
    const auto* found =
        std::ranges::find_if(items, [&](const json::value& item) { return member(item, key) == value; });
    return found == items.end() ? none : *found;
}

} // namespace veltora::sandbox

#include "state/page_state.h"

namespace veltora {
namespace {

constexpr ProviderOptions released{.lifetime = Lifetime::released};

} // namespace

const Family<State<bool>, LoadingTag> loadingProvider{"loadingProvider", false};
const Family<State<bool>, QString> isUpdatingProvider{"isUpdatingProvider", false, released};
const Family<State<QString>, QueryTag> queryProvider{"queryProvider", QString(), released};
const Family<State<QSet<QString>>, QString> itemsProvider{
    "itemsProvider", QSet<QString>(), {.lifetime = Lifetime::released, .changeRule = ChangeRule::always}};
const Family<State<QVariant>, QString> itemProvider{"itemProvider", QVariant(), released};

QString profileUpdatingKey(Id profileId) {
    return "profile_" + QString::number(profileId);
}

Subscription raiseFlag(Container& container, const State<bool>& flag) {
    // The flag must outlast a row that scrolls out of view and stops watching it.
    const auto keepsItAlive = std::make_shared<Subscription>(container.listen(flag, [] {}));
    container.set(flag, true);
    return Subscription([alive = QPointer(&container), flag, keepsItAlive] {
        if (alive) {
            alive->set(flag, false);
        }
    });
}

} // namespace veltora

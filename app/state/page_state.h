// The small cells that pages share with the actions behind them: what is busy, what is typed and what is selected.
#pragma once

#include "base/ids.h"
#include "base/provider/container.h"
#include "base/provider/family.h"
#include "storage/records/runtime_enums.h"

#include <QVariant>

namespace veltora {

extern const Family<State<bool>, LoadingTag> loadingProvider;
/// By the name of what is being updated, such as `profileUpdatingKey` gives it.
extern const Family<State<bool>, QString> isUpdatingProvider;
extern const Family<State<QString>, QueryTag> queryProvider;
/// The selection of one list, and the value that one editor works on, by a key of the page's choice.
extern const Family<State<QSet<QString>>, QString> itemsProvider;
extern const Family<State<QVariant>, QString> itemProvider;

QString profileUpdatingKey(Id profileId);

/// Holds a flag up until the subscription is dropped.
Subscription raiseFlag(Container& container, const State<bool>& flag);

} // namespace veltora
